// The proxy login of the implementation class: three records sent as they are, without
// completion, certification check or terminal information.
#include "vimboapi/zenquserapi/UserApiImpl.h"

namespace tavir_wux {

namespace {

// Message type written into the header of the proxy login request package.
const uint32_t kTidProxyUserLogin = 0x550c;

// A null record adds nothing, so each of the three records may be left out. When AddField returns
// null the record is not written, and the package is still sent without it.
void AddRecord(CFTDCPackage* package, const CFieldDescribe& describe, const void* record) {
  if (record == nullptr) {
    return;
  }
  char* body = package->AddField(describe.m_FieldID, static_cast<uint16_t>(describe.m_nStreamSize));
  if (body != nullptr) {
    describe.StructToStream(record, body, false);
  }
}

}  // namespace

int CFtdcUserApiImpl::ReqProxyUserLogin(CFTDZenqReqProxyUserLoginField* pReqProxyUserLogin,
                                        CFTDZenqDisseminationField* pDissemination,
                                        CFTDZenqQiltSymbolField* pQiltSymbol, int nRequestID) {
  // m_ReqPackage is shared by every request of the engine. The lock stays held from preparing it
  // through sending it, so no other thread can rebuild it in between.
  CLockGuard guard(&m_ApiMutex);
  m_ReqPackage.PreparePackage(kTidProxyUserLogin, FTDC_CHAIN_LAST)
      ->SetRequestId(static_cast<uint32_t>(nRequestID));
  AddRecord(&m_ReqPackage, CFTDZenqReqProxyUserLoginField::m_Describe, pReqProxyUserLogin);
  AddRecord(&m_ReqPackage, CFTDZenqDisseminationField::m_Describe, pDissemination);
  AddRecord(&m_ReqPackage, CFTDZenqQiltSymbolField::m_Describe, pQiltSymbol);
  int result = SendToDiaglogFlow();
  // Each record given is logged after the send, with the send's result. A request refused by flow
  // control (-2 or -3) or finding no flow (-1) is logged too.
  const char* name = "CFtdcUserApiImpl::ReqProxyUserLogin";
  if (pReqProxyUserLogin != nullptr) {
    WriteRequestLog(name, pReqProxyUserLogin, &CFTDZenqReqProxyUserLoginField::m_Describe, nRequestID, result);
  }
  if (pDissemination != nullptr) {
    WriteRequestLog(name, pDissemination, &CFTDZenqDisseminationField::m_Describe, nRequestID, result);
  }
  if (pQiltSymbol != nullptr) {
    WriteRequestLog(name, pQiltSymbol, &CFTDZenqQiltSymbolField::m_Describe, nRequestID, result);
  }
  return result;
}

}  // namespace tavir_wux
