// Internal to the trader library. The trader API object: the generated routing and
// forwarding of CFtdcTraderApiRouting plus what is written by hand: the life cycle, the
// callback registration, the paired log files and the automatic login of the query
// connection. Operations run on the application's threads; callbacks on the two engines'
// reactor threads, at the same time. Owns both engines (released by Release); does not
// own the application's callback object.
#pragma once

#include <cstdint>
#include <mutex>

#include "traderapi/TraderApiRouting.h"

namespace tavir_wux {

class CFtdcTraderApiImpl : public CFtdcTraderApiRouting {
 public:
  // Takes both engines; registers the object's inner callback part with each.
  CFtdcTraderApiImpl(CZenqFtdcUserApi* tradeApi, CZenqFtdcUserApi* queryApi);

  void Release() override;
  void Init() override;
  void RegisterSpi(CZenqFtdcTraderSpi* pSpi) override;
  int OpenRequestLog(const char* pszReqLogFileName) override;
  int OpenResponseLog(const char* pszRspLogFileName) override;
  int ReqUserLogin(CFTDZenqReqUserLoginField* pReqUserLogin, int nRequestID) override;
  int ReqProxyUserLogin(CFTDZenqReqProxyUserLoginField* pReqProxyUserLogin, int nRequestID) override;

  void OnQryFrontConnected() override;
  void OnFrontDisconnected(int nReason) override;
  void OnQryFrontDisconnected(int nReason) override;
  void OnRspUserLogin(CFTDZenqRspUserLoginField* pRspUserLogin, CFTDZenqRspInfoField* pRspInfo, int nRequestID,
                      bool bIsLast) override;
  void OnRspUserLogout(CFTDZenqRspUserLogoutField* pRspUserLogout, CFTDZenqRspInfoField* pRspInfo, int nRequestID,
                       bool bIsLast) override;
  void OnRspQueryUserLogin(CFTDZenqRspUserLoginField* pRspUserLogin, CFTDZenqRspInfoField* pRspInfo, int nRequestID,
                           bool bIsLast) override;

  // For tests, which reach the engines' own seams.
  CZenqFtdcUserApi* TradeEngine() const { return m_pTradeApi; }
  CZenqFtdcUserApi* QueryEngine() const { return m_pQueryApi; }

 protected:
  ~CFtdcTraderApiImpl() override = default;

 private:
  // What the application's last login request and last successful trade login response
  // gave; each text as wide as the record members it comes from and goes to.
  struct TSavedLoginInfo {
    char UserID[sizeof(CFTDZenqReqUserLoginField::UserID)];
    char BrokerID[sizeof(CFTDZenqReqUserLoginField::BrokerID)];
    char Password[sizeof(CFTDZenqReqUserLoginField::Password)];  // in memory only
    int32_t RequestID;
    char TradingDay[sizeof(CFTDZenqRspUserLoginField::TradingDay)];
  };

  template <class TLoginRecord>
  void SaveLoginData(const TLoginRecord* record, int requestId);
  // Opens one log per engine as NAME_trade and NAME_qry, by the engine operation open;
  // no name gives no derived names, and each engine is told of a log it cannot open.
  int OpenLogPair(int (CZenqFtdcUserApi::*open)(const char*), const char* name);
  // Sends the query connection's login when the trade login stands, the query front is
  // connected and no query login is out or done on this connection.
  void TryQueryUserLogin();
  static bool Succeeded(const void* record, const CFTDZenqRspInfoField* info);

  // Guards the flags and the saved record below; never held while an engine or the
  // application is called (engines call back under their own locks).
  std::mutex m_LoginMutex;
  bool m_bQueryFrontConnected;
  bool m_bTradeLoggedIn;
  bool m_bQueryLoggedIn;
  // A query login was sent on the current query connection and has not failed: a second
  // event before its response sends none.
  bool m_bQueryLoginSent;
  // Counts query connections, so that a refused send clears only its own connection's mark.
  uint32_t m_nQueryConnection;
  TSavedLoginInfo m_SavedLoginInfo;
};

}  // namespace tavir_wux
