#include "traderapi/TraderApiImpl.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "traderapi/OpenFilesLimit.h"
#include "vimboapi/zenquserapi/UserApiImplBase.h"

namespace tavir_wux {

namespace {

// The stream limit that Init asks for.
constexpr int kOpenFilesWanted = 2048;

// Both login requests begin with the same members, so the same data is saved from either.
static_assert(sizeof(CFTDZenqReqProxyUserLoginField::UserID) == sizeof(CFTDZenqReqUserLoginField::UserID) &&
                  sizeof(CFTDZenqReqProxyUserLoginField::BrokerID) == sizeof(CFTDZenqReqUserLoginField::BrokerID) &&
                  sizeof(CFTDZenqReqProxyUserLoginField::Password) == sizeof(CFTDZenqReqUserLoginField::Password),
              "login request members");

}  // namespace

CFtdcTraderApiImpl::CFtdcTraderApiImpl(CZenqFtdcUserApi* tradeApi, CZenqFtdcUserApi* queryApi)
    : CFtdcTraderApiRouting(tradeApi, queryApi),
      m_bQueryFrontConnected(false),
      m_bTradeLoggedIn(false),
      m_bQueryLoggedIn(false),
      m_bQueryLoginSent(false),
      m_nQueryConnection(0) {
  memset(&m_SavedLoginInfo, 0, sizeof(m_SavedLoginInfo));
  m_pTradeApi->RegisterSpi(this);
  m_pQueryApi->RegisterSpi(this);
}

void CFtdcTraderApiImpl::Release() {
  // From a callback of either engine: that engine refuses (with its warning) and goes on
  // calling this object, so neither engine nor the object may go.
  //
  // A refused call may meet a Release of the application's thread. The engines are asked
  // in the reverse order of their release: on the query thread the query engine answers
  // before the trade engine, which the other thread may be deleting, is looked at; on the
  // trade thread both still stand, as the trade engine's release waits for this callback.
  // The pointers are never cleared, so no thread reads one that another writes.
  for (CZenqFtdcUserApi* engine : {m_pQueryApi, m_pTradeApi}) {
    if (CFtdcUserApiImplBase::RefuseReleaseInCallback(engine)) return;
  }
  m_pTradeApi->Release();
  m_pQueryApi->Release();
  delete this;
}

void CFtdcTraderApiImpl::Init() {
  printf("maxstdio is %d\n", RaiseOpenFilesLimit(kOpenFilesWanted));
  fflush(stdout);
  m_pTradeApi->Init();
  m_pQueryApi->Init();
}

void CFtdcTraderApiImpl::RegisterSpi(CZenqFtdcTraderSpi* pSpi) { m_pUserSpi.store(pSpi, std::memory_order_release); }

int CFtdcTraderApiImpl::OpenLogPair(int (CZenqFtdcUserApi::*open)(const char*), const char* name) {
  // The derived names live until the end of each full expression, past the call.
  (m_pTradeApi->*open)(name == nullptr ? nullptr : (std::string(name) + "_trade").c_str());
  (m_pQueryApi->*open)(name == nullptr ? nullptr : (std::string(name) + "_qry").c_str());
  return 1;
}

int CFtdcTraderApiImpl::OpenRequestLog(const char* pszReqLogFileName) {
  return OpenLogPair(&CZenqFtdcUserApi::OpenRequestLog, pszReqLogFileName);
}

int CFtdcTraderApiImpl::OpenResponseLog(const char* pszRspLogFileName) {
  return OpenLogPair(&CZenqFtdcUserApi::OpenResponseLog, pszRspLogFileName);
}

template <class TLoginRecord>
void CFtdcTraderApiImpl::SaveLoginData(const TLoginRecord* record, int requestId) {
  std::lock_guard<std::mutex> lock(m_LoginMutex);
  memcpy(m_SavedLoginInfo.UserID, record->UserID, sizeof(m_SavedLoginInfo.UserID));
  memcpy(m_SavedLoginInfo.BrokerID, record->BrokerID, sizeof(m_SavedLoginInfo.BrokerID));
  memcpy(m_SavedLoginInfo.Password, record->Password, sizeof(m_SavedLoginInfo.Password));
  m_SavedLoginInfo.RequestID = requestId;
}

int CFtdcTraderApiImpl::ReqUserLogin(CFTDZenqReqUserLoginField* pReqUserLogin, int nRequestID) {
  if (pReqUserLogin != nullptr) SaveLoginData(pReqUserLogin, nRequestID);
  return m_pTradeApi->ReqUserLogin(pReqUserLogin, nRequestID);
}

int CFtdcTraderApiImpl::ReqProxyUserLogin(CFTDZenqReqProxyUserLoginField* pReqProxyUserLogin, int nRequestID) {
  if (pReqProxyUserLogin != nullptr) SaveLoginData(pReqProxyUserLogin, nRequestID);
  return m_pTradeApi->ReqProxyUserLogin(pReqProxyUserLogin, nRequestID);
}

bool CFtdcTraderApiImpl::Succeeded(const void* record, const CFTDZenqRspInfoField* info) {
  return record != nullptr && info != nullptr && info->ErrorID == 0;
}

void CFtdcTraderApiImpl::TryQueryUserLogin() {
  CFTDZenqReqUserLoginField login;  // every member cleared; the engine fills what it needs
  int requestId;
  uint32_t connection;
  {
    std::lock_guard<std::mutex> lock(m_LoginMutex);
    if (m_bQueryLoggedIn || m_bQueryLoginSent || !m_bQueryFrontConnected || !m_bTradeLoggedIn) return;
    m_bQueryLoginSent = true;
    memcpy(login.UserID, m_SavedLoginInfo.UserID, sizeof(login.UserID));
    memcpy(login.Password, m_SavedLoginInfo.Password, sizeof(login.Password));
    memcpy(login.BrokerID, m_SavedLoginInfo.BrokerID, sizeof(login.BrokerID));
    requestId = m_SavedLoginInfo.RequestID;
    connection = m_nQueryConnection;
  }
  if (m_pQueryApi->ReqQueryUserLogin(&login, requestId) != 0) {
    // Not sent: the next trade login response or query connection tries again.
    std::lock_guard<std::mutex> lock(m_LoginMutex);
    if (connection == m_nQueryConnection) m_bQueryLoginSent = false;
  }
}

void CFtdcTraderApiImpl::OnRspUserLogin(CFTDZenqRspUserLoginField* pRspUserLogin, CFTDZenqRspInfoField* pRspInfo,
                                        int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspUserLogin(pRspUserLogin, pRspInfo, nRequestID, bIsLast);
  if (Succeeded(pRspUserLogin, pRspInfo)) {
    std::lock_guard<std::mutex> lock(m_LoginMutex);
    memcpy(m_SavedLoginInfo.TradingDay, pRspUserLogin->TradingDay, sizeof(m_SavedLoginInfo.TradingDay));
    m_bTradeLoggedIn = true;
  }
  TryQueryUserLogin();
}

void CFtdcTraderApiImpl::OnQryFrontConnected() {
  printf("connected with qryfront\n");
  {
    std::lock_guard<std::mutex> lock(m_LoginMutex);
    m_bQueryFrontConnected = true;
    m_bQueryLoginSent = false;
    ++m_nQueryConnection;
  }
  TryQueryUserLogin();
}

void CFtdcTraderApiImpl::OnRspQueryUserLogin(CFTDZenqRspUserLoginField* pRspUserLogin, CFTDZenqRspInfoField* pRspInfo,
                                             int nRequestID, bool bIsLast) {
  {
    std::lock_guard<std::mutex> lock(m_LoginMutex);
    if (Succeeded(pRspUserLogin, pRspInfo)) {
      m_bQueryLoggedIn = true;
      // The application sees the trade login's trading day on both connections.
      memcpy(pRspUserLogin->TradingDay, m_SavedLoginInfo.TradingDay, sizeof(pRspUserLogin->TradingDay));
    } else {
      m_bQueryLoginSent = false;
    }
  }
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspQueryUserLogin(pRspUserLogin, pRspInfo, nRequestID, bIsLast);
}

void CFtdcTraderApiImpl::OnFrontDisconnected(int nReason) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnFrontDisconnected(nReason);
  std::lock_guard<std::mutex> lock(m_LoginMutex);
  m_bTradeLoggedIn = false;
}

void CFtdcTraderApiImpl::OnQryFrontDisconnected(int nReason) {
  printf("disconnected with qryfront,reason=%d\n", nReason);
  std::lock_guard<std::mutex> lock(m_LoginMutex);
  m_bQueryFrontConnected = false;
  m_bQueryLoggedIn = false;
  m_bQueryLoginSent = false;
}

void CFtdcTraderApiImpl::OnRspUserLogout(CFTDZenqRspUserLogoutField* pRspUserLogout, CFTDZenqRspInfoField* pRspInfo,
                                         int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspUserLogout(pRspUserLogout, pRspInfo, nRequestID, bIsLast);
  std::lock_guard<std::mutex> lock(m_LoginMutex);
  m_bTradeLoggedIn = false;
}

}  // namespace tavir_wux

CZenqFtdcTraderApi* CZenqFtdcTraderApi::CreateFtdcTraderApi(const char* pszFlowPath) {
  using tavir_wux::CZenqFtdcUserApi;
  CZenqFtdcUserApi* tradeApi = CZenqFtdcUserApi::CreateFtdcUserApi(pszFlowPath, "TraderApi", true);
  CZenqFtdcUserApi* queryApi = CZenqFtdcUserApi::CreateFtdcUserApi(pszFlowPath, "QryApi", false);
  return new tavir_wux::CFtdcTraderApiImpl(tradeApi, queryApi);
}
