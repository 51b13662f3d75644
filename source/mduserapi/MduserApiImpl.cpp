/*
 * Adapts the engine to the market-data interface in both directions. Calls from the application go
 * straight to the engine, and its results come back unchanged, with no checks or locks added here.
 * The engine calls back into this same object, which registers as the engine's callback target
 * when it is constructed. Each callback is handed to whatever application callback object the
 * atomic pointer holds at that moment, or dropped when it holds none. Release ends the engine
 * first and then the object.
 */
#include "mduserapi/MduserApiImpl.h"

#include "vimboapi/zenquserapi/UserApiImplBase.h"

namespace tavir_wux {

// Registering here, before any RegisterSpi, means callbacks that arrive while no application
// object is set are dropped by the null checks below.
CFtdcMduserApiImpl::CFtdcMduserApiImpl(CZenqFtdcUserApi* engine) : m_pEngine(engine), m_pUserSpi(nullptr) {
  m_pEngine->RegisterSpi(this);
}

void CFtdcMduserApiImpl::Release() {
  // From a callback the engine refuses and goes on calling this object, which stays too.
  if (CFtdcUserApiImplBase::RefuseReleaseInCallback(m_pEngine)) return;
  // The engine's release joins its reactor thread, so no callback comes after it.
  m_pEngine->Release();
  m_pEngine = nullptr;
  // Allowed because the destructor is protected. The engine is already released, so the destructor
  // has nothing left to end, and the caller's pointer must not be used afterwards.
  delete this;
}

void CFtdcMduserApiImpl::Init() { m_pEngine->Init(); }

int CFtdcMduserApiImpl::Join() { return m_pEngine->Join(); }

// Any non-zero value enables: 2 or -1 become true, and only 0 disables.
void CFtdcMduserApiImpl::EnableMultiChannel(int bEnable) { m_pEngine->EnableMultiChannel(bEnable != 0); }

void CFtdcMduserApiImpl::RegisterMultiChannelFront(const char* pszFrontAddress) {
  m_pEngine->RegisterMultiChannelFront(pszFrontAddress);
}

const char* CFtdcMduserApiImpl::GetTradingDay() { return m_pEngine->GetTradingDay(); }

void CFtdcMduserApiImpl::RegisterFront(const char* pszFrontAddress) { m_pEngine->RegisterFront(pszFrontAddress); }

void CFtdcMduserApiImpl::RegisterNameServer(const char* pszNsAddress, const char* pszUserInfo) {
  m_pEngine->RegisterNameServer(pszNsAddress, pszUserInfo);
}

// The release store pairs with the acquire load in UserSpi. The reactor thread that picks up the
// pointer therefore also sees the application object's state as it was written before registering.
void CFtdcMduserApiImpl::RegisterSpi(CZenqFtdcMduserSpi* pSpi) { m_pUserSpi.store(pSpi, std::memory_order_release); }

void CFtdcMduserApiImpl::SubscribeTopic(unsigned int nTopicID, TResumeType nResumeType) {
  m_pEngine->SubscribeTopic(nTopicID, nResumeType);
}

// No check here: the array, count and result pass to and from the engine unchanged.
int CFtdcMduserApiImpl::SubMarketData(char* ppInstrumentID[], int nCount) {
  return m_pEngine->SubMarketData(ppInstrumentID, nCount);
}

int CFtdcMduserApiImpl::UnSubMarketData(char* ppInstrumentID[], int nCount) {
  return m_pEngine->UnSubMarketData(ppInstrumentID, nCount);
}

int CFtdcMduserApiImpl::GetMarketTopic(const char* pszExchangeID) { return m_pEngine->GetMarketTopic(pszExchangeID); }

void CFtdcMduserApiImpl::SetHeartbeatTimeout(unsigned int timeout) { m_pEngine->SetHeartbeatTimeout(timeout); }

int CFtdcMduserApiImpl::ReqUserLogin(CFTDZenqReqUserLoginField* pReqUserLogin, int nRequestID) {
  return m_pEngine->ReqUserLogin(pReqUserLogin, nRequestID);
}

int CFtdcMduserApiImpl::ReqUserLogout(CFTDZenqReqUserLogoutField* pReqUserLogout, int nRequestID) {
  return m_pEngine->ReqUserLogout(pReqUserLogout, nRequestID);
}

// Each callback loads the pointer once into a local. The null check and the call then see the same
// object even if RegisterSpi swaps it in between.
void CFtdcMduserApiImpl::OnFrontConnected() {
  if (CZenqFtdcMduserSpi* spi = UserSpi()) spi->OnFrontConnected();
}

void CFtdcMduserApiImpl::OnFrontDisconnected(int nReason) {
  if (CZenqFtdcMduserSpi* spi = UserSpi()) spi->OnFrontDisconnected(nReason);
}

void CFtdcMduserApiImpl::OnHeartBeatWarning(int nTimeLapse) {
  if (CZenqFtdcMduserSpi* spi = UserSpi()) spi->OnHeartBeatWarning(nTimeLapse);
}

void CFtdcMduserApiImpl::OnPackageStart(int nTopicID, int nSequenceNo) {
  if (CZenqFtdcMduserSpi* spi = UserSpi()) spi->OnPackageStart(nTopicID, nSequenceNo);
}

void CFtdcMduserApiImpl::OnPackageEnd(int nTopicID, int nSequenceNo) {
  if (CZenqFtdcMduserSpi* spi = UserSpi()) spi->OnPackageEnd(nTopicID, nSequenceNo);
}

void CFtdcMduserApiImpl::OnRspError(CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcMduserSpi* spi = UserSpi()) spi->OnRspError(pRspInfo, nRequestID, bIsLast);
}

void CFtdcMduserApiImpl::OnRspUserLogin(CFTDZenqRspUserLoginField* pRspUserLogin, CFTDZenqRspInfoField* pRspInfo,
                                        int nRequestID, bool bIsLast) {
  if (CZenqFtdcMduserSpi* spi = UserSpi()) spi->OnRspUserLogin(pRspUserLogin, pRspInfo, nRequestID, bIsLast);
}

void CFtdcMduserApiImpl::OnRspUserLogout(CFTDZenqRspUserLogoutField* pRspUserLogout, CFTDZenqRspInfoField* pRspInfo,
                                         int nRequestID, bool bIsLast) {
  if (CZenqFtdcMduserSpi* spi = UserSpi()) spi->OnRspUserLogout(pRspUserLogout, pRspInfo, nRequestID, bIsLast);
}

void CFtdcMduserApiImpl::OnRtnDepthMarketData(CFTDZenqDepthMarketDataField* pDepthMarketData) {
  if (CZenqFtdcMduserSpi* spi = UserSpi()) spi->OnRtnDepthMarketData(pDepthMarketData);
}

void CFtdcMduserApiImpl::OnRspSubMarketData(CFTDZenqSpecificInstrumentField* pSpecificInstrument,
                                            CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcMduserSpi* spi = UserSpi()) spi->OnRspSubMarketData(pSpecificInstrument, pRspInfo, nRequestID, bIsLast);
}

void CFtdcMduserApiImpl::OnRspUnSubMarketData(CFTDZenqSpecificInstrumentField* pSpecificInstrument,
                                              CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcMduserSpi* spi = UserSpi()) {
    spi->OnRspUnSubMarketData(pSpecificInstrument, pRspInfo, nRequestID, bIsLast);
  }
}

void CFtdcMduserApiImpl::OnRspGetMarketTopic(CFTDZenqRspMarketTopicField* pRspMarketTopic,
                                             CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcMduserSpi* spi = UserSpi()) spi->OnRspGetMarketTopic(pRspMarketTopic, pRspInfo, nRequestID, bIsLast);
}

}  // namespace tavir_wux

CZenqFtdcMduserApi* CZenqFtdcMduserApi::CreateFtdcMduserApi(const char* pszFlowPath) {
  using tavir_wux::CZenqFtdcUserApi;
  // The engine is made first and handed to the constructor, which registers with it. The new
  // object owns the engine until Release.
  return new tavir_wux::CFtdcMduserApiImpl(CZenqFtdcUserApi::CreateFtdcUserApi(pszFlowPath, "MduserApi", false));
}
