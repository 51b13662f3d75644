// Market data: instrument subscriptions, the market topic of an exchange and multicast.
#include <cstring>

#include "vimboapi/zenquserapi/MultiPackageHandler.h"
#include "vimboapi/zenquserapi/RequestFields.h"
#include "vimboapi/zenquserapi/UserApiImplBase.h"
#include "vimboapi/zenquserapi/UserSubscriber.h"

namespace tavir_wux {

namespace {

const uint32_t kTidSubMarketData = 0x5072;
const uint32_t kTidUnSubMarketData = 0x5074;
const uint32_t kTidGetMarketTopic = 0x5082;
const size_t kInstrumentIDSize = sizeof(CFTDZenqSpecificInstrumentField::InstrumentID);

// Instruments go in 'C' packages of as many fields as fit (88), each full one held for the
// request; the last one stays in package for the caller to finish. Under m_ApiMutex.
void HoldInstrumentPackages(CFtdcUserApiImplBase* api, CFTDCPackage* package, uint32_t tid, char* ppInstrumentID[],
                            int nCount) {
  package->PreparePackage(tid, FTDC_CHAIN_CONTINUE);
  for (int i = 0; i < nCount; ++i) {
    CFTDZenqSpecificInstrumentField instrument;
    if (ppInstrumentID[i] != nullptr) {
      std::strncpy(instrument.InstrumentID, ppInstrumentID[i], sizeof(instrument.InstrumentID) - 1);
    }
    if (!AddRecord(package, CFTDZenqSpecificInstrumentField::m_Describe, &instrument)) {
      api->HoldRequestPackage();
      package->PreparePackage(tid, FTDC_CHAIN_CONTINUE);
      AddRecord(package, CFTDZenqSpecificInstrumentField::m_Describe, &instrument);
    }
  }
}

}  // namespace

// Each call is one request, however many packages it takes: sent whole or not at all.
// An id longer than the record holds is refused before anything is prepared or counted.
int CFtdcUserApiImplBase::SubMarketData(char* ppInstrumentID[], int nCount) {
  if ((ppInstrumentID == nullptr && nCount > 0) || !TextsFit(ppInstrumentID, nCount, kInstrumentIDSize)) {
    return -1;
  }
  CLockGuard guard(&m_ApiMutex);
  HoldInstrumentPackages(this, &m_ReqPackage, kTidSubMarketData, ppInstrumentID, nCount);
  HoldRequestPackage();
  m_ReqPackage.PreparePackage(kTidSubMarketData, FTDC_CHAIN_LAST);
  // The counts are judged by the day the front judges them by: while the session's login
  // waits for its answer, the day it carried (the topics subscribed since may name other
  // days); otherwise the day a login would carry now.
  char tradingDay[9];
  if (m_bLoginAnswerAwaited) {
    std::memcpy(tradingDay, m_AwaitedLoginDay, sizeof(tradingDay));
  } else {
    LoginTradingDay(m_ResumeRecord, m_Subscribers, tradingDay);
  }
  AddDisseminationFields(&m_ReqPackage, m_Subscribers, tradingDay);
  HoldRequestPackage();
  return SendHeldRequest();
}

int CFtdcUserApiImplBase::UnSubMarketData(char* ppInstrumentID[], int nCount) {
  if ((ppInstrumentID == nullptr && nCount > 0) || !TextsFit(ppInstrumentID, nCount, kInstrumentIDSize)) {
    return -1;
  }
  CLockGuard guard(&m_ApiMutex);
  HoldInstrumentPackages(this, &m_ReqPackage, kTidUnSubMarketData, ppInstrumentID, nCount);
  m_ReqPackage.GetFTDCHeader()->Chain = FTDC_CHAIN_LAST;
  HoldRequestPackage();
  return SendHeldRequest();
}

int CFtdcUserApiImplBase::GetMarketTopic(const char* pszExchangeID) {
  if (!TextsFit(&pszExchangeID, 1, sizeof(CFTDZenqReqMarketTopicField::ExchangeID))) {
    return -1;
  }
  CLockGuard guard(&m_ApiMutex);
  m_ReqPackage.PreparePackage(kTidGetMarketTopic, FTDC_CHAIN_LAST);
  CFTDZenqReqMarketTopicField request;
  if (pszExchangeID != nullptr) {
    std::strncpy(request.ExchangeID, pszExchangeID, sizeof(request.ExchangeID) - 1);
  }
  AddRecord(&m_ReqPackage, CFTDZenqReqMarketTopicField::m_Describe, &request);
  return SendToDiaglogFlow();
}

// The handler lives in the session-factory part, which deletes it with its session
// when the engine goes; m_pMultiHandler and m_pMultiSession stay unused.
void CFtdcUserApiImplBase::EnableMultiChannel(bool bEnable) {
  m_bMultiChannel = bEnable;
  // One handler for the engine's life, owning the session: a later call leaves nothing
  // behind that nobody frees.
  if (GetMultiChannel() == nullptr) {
    SetMultiChannel(new CMDMultiPackageHandler(this, m_pReactor));
  }
}

void CFtdcUserApiImplBase::RegisterMultiChannelFront(const char* pszFrontAddress) {
  if (!m_bMultiChannel || GetMultiChannel() == nullptr) {
    return;
  }
  // Opened on the reactor thread; a second front replaces the first session.
  GetMultiChannel()->Open(pszFrontAddress);
}

}  // namespace tavir_wux
