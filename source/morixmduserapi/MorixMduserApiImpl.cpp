/*
 * Adapts the alternate market-data API onto one engine object: each operation is forwarded to the
 * engine, and the login and logout requests are first copied into engine records on the stack. The
 * object registers itself as the engine's callback object, so engine callbacks arrive on the
 * reactor thread. There each one is converted record by record into stack locals of the alternate
 * types and passed to the application's callback object, or dropped while none is registered.
 * RegisterSpi and the callbacks share only the atomic callback pointer, and Release, called
 * outside a callback, ends both the engine and this object.
 */
#include "morixmduserapi/MorixMduserApiImpl.h"

#include "morixmduserapi/MorixRecordConvert.h"
#include "vimboapi/zenquserapi/RequestFields.h"
#include "vimboapi/zenquserapi/UserApiImplBase.h"

namespace tavir_wux {

namespace {

// The engine's result for a request without its record.
constexpr int kNoRecord = -1;

// The alternate records hold fewer characters of an id than the engine's: an id that the
// engine would take whole still comes back to the application cut, as another name.
constexpr size_t kInstrumentIDSize = sizeof(CMorixFtdcSpecificInstrumentField::InstrumentID);

// The alternate form of an engine record for one call: absent stays absent.
template <class From, class To>
To* Converted(const From* from, To& to) {
  // Returns null for a null source without touching to; otherwise it fills to and returns its
  // address, which lives only as long as the caller's local record, that is, for the one callback.
  if (from == nullptr) return nullptr;
  ToMorixRecord(*from, to);
  return &to;
}

}  // namespace

// Until RegisterSpi is called the stored callback pointer is null, so anything the engine reports
// before then is dropped.
CMorixMduserApiImpl::CMorixMduserApiImpl(CZenqFtdcUserApi* engine) : m_pUserSpi(nullptr), m_pEngine(engine) {
  m_pEngine->RegisterSpi(this);
}

void CMorixMduserApiImpl::Release() {
  // From a callback the engine refuses and goes on calling this object, which stays too.
  if (CFtdcUserApiImplBase::RefuseReleaseInCallback(m_pEngine)) return;
  // The engine's release joins its reactor thread, so no callback comes after it.
  m_pEngine->Release();
  m_pEngine = nullptr;
  delete this;
}

void CMorixMduserApiImpl::Init() { m_pEngine->Init(); }

int CMorixMduserApiImpl::Join() { return m_pEngine->Join(); }

const char* CMorixMduserApiImpl::GetTradingDay() { return m_pEngine->GetTradingDay(); }

void CMorixMduserApiImpl::RegisterFront(const char* pszFrontAddress) { m_pEngine->RegisterFront(pszFrontAddress); }

void CMorixMduserApiImpl::RegisterNameServer(const char* pszNsAddress, const char* pszUserInfo) {
  m_pEngine->RegisterNameServer(pszNsAddress, pszUserInfo);
}

void CMorixMduserApiImpl::ReservedCallA() {}

// A release store, paired with the acquire load in UserSpi, so the reactor thread sees the
// callback object fully built when it sees the pointer.
void CMorixMduserApiImpl::RegisterSpi(CMorixFtdcMdSpi* pSpi) { m_pUserSpi.store(pSpi, std::memory_order_release); }

int CMorixMduserApiImpl::SubMarketData(char* ppInstrumentID[], int nCount) {
  // The list reaches the engine only when TextsFit accepts it at the alternate record's width of
  // 31 bytes; otherwise -1 is returned and nothing is sent.
  if (!TextsFit(ppInstrumentID, nCount, kInstrumentIDSize)) return -1;
  return m_pEngine->SubMarketData(ppInstrumentID, nCount);
}

int CMorixMduserApiImpl::UnSubMarketData(char* ppInstrumentID[], int nCount) {
  if (!TextsFit(ppInstrumentID, nCount, kInstrumentIDSize)) return -1;
  return m_pEngine->UnSubMarketData(ppInstrumentID, nCount);
}

int CMorixMduserApiImpl::ReservedCallB() { return 0; }

int CMorixMduserApiImpl::ReservedCallC() { return 0; }

int CMorixMduserApiImpl::ReqUserLogin(CMorixFtdcReqUserLoginField* pReqUserLogin, int nRequestID) {
  // Nothing to convert: refused as the engine refuses a request without its record.
  if (pReqUserLogin == nullptr) return kNoRecord;
  // A stack record that ToEngineRecord clears first, so engine members with no alternate
  // counterpart go out as zero.
  CFTDZenqReqUserLoginField login;
  ToEngineRecord(*pReqUserLogin, login);
  return m_pEngine->ReqUserLogin(&login, nRequestID);
}

int CMorixMduserApiImpl::ReqUserLogout(CMorixFtdcUserLogoutField* pUserLogout, int nRequestID) {
  if (pUserLogout == nullptr) return kNoRecord;
  CFTDZenqReqUserLogoutField logout;
  ToEngineRecord(*pUserLogout, logout);
  return m_pEngine->ReqUserLogout(&logout, nRequestID);
}

void CMorixMduserApiImpl::OnFrontConnected() {
  if (CMorixFtdcMdSpi* spi = UserSpi()) spi->OnFrontConnected();
}

void CMorixMduserApiImpl::OnFrontDisconnected(int nReason) {
  if (CMorixFtdcMdSpi* spi = UserSpi()) spi->OnFrontDisconnected(nReason);
}

void CMorixMduserApiImpl::OnHeartBeatWarning(int nTimeLapse) {
  if (CMorixFtdcMdSpi* spi = UserSpi()) spi->OnHeartBeatWarning(nTimeLapse);
}

void CMorixMduserApiImpl::OnRspError(CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  // Loaded once per callback, so a RegisterSpi that races with it affects only the next callback;
  // with no callback object nothing is converted.
  CMorixFtdcMdSpi* spi = UserSpi();
  if (spi == nullptr) return;
  CMorixFtdcRspInfoField info;
  // A null engine record reaches the application as null, not as a cleared record.
  spi->OnRspError(Converted(pRspInfo, info), nRequestID, bIsLast);
}

void CMorixMduserApiImpl::OnRspUserLogin(CFTDZenqRspUserLoginField* pRspUserLogin, CFTDZenqRspInfoField* pRspInfo,
                                         int nRequestID, bool bIsLast) {
  CMorixFtdcMdSpi* spi = UserSpi();
  if (spi == nullptr) return;
  CMorixFtdcRspUserLoginField login;
  CMorixFtdcRspInfoField info;
  spi->OnRspUserLogin(Converted(pRspUserLogin, login), Converted(pRspInfo, info), nRequestID, bIsLast);
}

void CMorixMduserApiImpl::OnRspUserLogout(CFTDZenqRspUserLogoutField* pRspUserLogout, CFTDZenqRspInfoField* pRspInfo,
                                          int nRequestID, bool bIsLast) {
  CMorixFtdcMdSpi* spi = UserSpi();
  if (spi == nullptr) return;
  CMorixFtdcUserLogoutField logout;
  CMorixFtdcRspInfoField info;
  spi->OnRspUserLogout(Converted(pRspUserLogout, logout), Converted(pRspInfo, info), nRequestID, bIsLast);
}

void CMorixMduserApiImpl::OnRtnDepthMarketData(CFTDZenqDepthMarketDataField* pDepthMarketData) {
  CMorixFtdcMdSpi* spi = UserSpi();
  if (spi == nullptr) return;
  CMorixFtdcDepthMarketDataField depth;
  // While a callback object is registered, each tick is copied field by field into a fresh stack
  // record, once per callback.
  spi->OnRtnDepthMarketData(Converted(pDepthMarketData, depth));
}

void CMorixMduserApiImpl::OnRspSubMarketData(CFTDZenqSpecificInstrumentField* pSpecificInstrument,
                                             CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  CMorixFtdcMdSpi* spi = UserSpi();
  if (spi == nullptr) return;
  CMorixFtdcSpecificInstrumentField instrument;
  CMorixFtdcRspInfoField info;
  spi->OnRspSubMarketData(Converted(pSpecificInstrument, instrument), Converted(pRspInfo, info), nRequestID, bIsLast);
}

void CMorixMduserApiImpl::OnRspUnSubMarketData(CFTDZenqSpecificInstrumentField* pSpecificInstrument,
                                               CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  CMorixFtdcMdSpi* spi = UserSpi();
  if (spi == nullptr) return;
  CMorixFtdcSpecificInstrumentField instrument;
  CMorixFtdcRspInfoField info;
  spi->OnRspUnSubMarketData(Converted(pSpecificInstrument, instrument), Converted(pRspInfo, info), nRequestID,
                            bIsLast);
}

}  // namespace tavir_wux

// The UDP and multicast flags are ignored. The flow path goes to the engine with kind "MduserApi",
// and the returned engine belongs to the new object, which Release ends.
CMorixFtdcMdApi* CMorixFtdcMdApi::CreateFtdcMdApi(const char* pszFlowPath, bool /*bIsUsingUdp*/,
                                                  bool /*bIsMulticast*/) {
  using tavir_wux::CZenqFtdcUserApi;
  return new tavir_wux::CMorixMduserApiImpl(CZenqFtdcUserApi::CreateFtdcUserApi(pszFlowPath, "MduserApi", false));
}
