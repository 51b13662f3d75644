// Test support for the trader API object against two test fronts, one trading and one
// query front, on loopback. The fixture builds the object on engines of its own making,
// so that it can reach their test seams (reconnection delay, flow-control clock), and
// releases it at the end. Test thread only, apart from the callback object.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "event/ClockSource.h"
#include "startup/WuxRegister.h"
#include "support/RecordText.h"
#include "support/TempDir.h"
#include "testfront/TestFront.h"
#include "traderapi/TraderApiImpl.h"
#include "vimboapi/zenquserapi/UserApiImplBase.h"

namespace tradertest {

using tavir_wux::CFtdcTraderApiImpl;
using tavir_wux::CFtdcUserApiImplBase;
using tavir_wux::CTestFront;
using tavir_wux::CZenqFtdcUserApi;
using tavir_wux::TReceivedPackage;
using tavir_wux::TTestPackage;

constexpr uint32_t kTidReqUserLogin = 0x5001;
constexpr uint32_t kTidRspUserLogin = 0x5002;
constexpr uint32_t kTidReqQueryUserLogin = 0x503F;
constexpr uint32_t kTidRspQueryUserLogin = 0x5040;
constexpr uint32_t kTidRspError = 0x5000;
constexpr int kWaitMs = 5000;

using wuxtest::SetText;
using wuxtest::Text;

// Polls condition every millisecond for at most timeoutMs.
template <typename Condition>
bool WaitUntil(Condition condition, int timeoutMs = 10000) {
  for (int i = 0; i < timeoutMs; ++i) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return condition();
}

inline CFTDZenqRspInfoField RspInfo(int errorId) {
  CFTDZenqRspInfoField info;
  info.ErrorID = errorId;
  return info;
}

inline CFTDZenqRspUserLoginField RspUserLogin(const char* tradingDay) {
  CFTDZenqRspUserLoginField login;
  SetText(login.TradingDay, tradingDay);
  SetText(login.UserID, "u1");
  SetText(login.BrokerID, "b1");
  return login;
}

// The application's callback object: counts each callback by name and keeps the last
// login answers. Called on both reactor threads.
class CRecordingSpi : public CZenqFtdcTraderSpi {
 public:
  // Runs on the trade engine's thread after each OnFrontConnected is counted.
  std::function<void()> m_OnFrontConnected;

  void OnFrontConnected() override {
    Count("OnFrontConnected");
    if (m_OnFrontConnected) m_OnFrontConnected();
  }
  void OnQryFrontConnected() override { Count("OnQryFrontConnected"); }
  void OnFrontDisconnected(int) override { Count("OnFrontDisconnected"); }
  void OnQryFrontDisconnected(int) override { Count("OnQryFrontDisconnected"); }
  void OnRspError(CFTDZenqRspInfoField*, int, bool) override { Count("OnRspError"); }
  void OnRspUserLogin(CFTDZenqRspUserLoginField*, CFTDZenqRspInfoField*, int, bool) override {
    Count("OnRspUserLogin");
  }
  void OnRspUserLogout(CFTDZenqRspUserLogoutField*, CFTDZenqRspInfoField*, int, bool) override {
    Count("OnRspUserLogout");
  }
  void OnRspQueryUserLogin(CFTDZenqRspUserLoginField* login, CFTDZenqRspInfoField* info, int requestId,
                           bool) override {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_QueryLoginTradingDay = login != nullptr ? std::string(login->TradingDay) : "(none)";
    m_nQueryLoginError = info != nullptr ? info->ErrorID : -1;
    m_nQueryLoginRequestId = requestId;
    ++m_Counts["OnRspQueryUserLogin"];
    m_Changed.notify_all();
  }
  void OnRspQryOrder(CFTDZenqOrderField*, CFTDZenqRspInfoField*, int, bool) override { Count("OnRspQryOrder"); }

  int CountOf(const std::string& name) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Counts[name];
  }
  bool WaitCount(const std::string& name, int count, int timeoutMs = kWaitMs) {
    std::unique_lock<std::mutex> lock(m_Mutex);
    return m_Changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                              [&] { return m_Counts[name] >= count; });
  }
  std::string QueryLoginTradingDay() {
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_QueryLoginTradingDay;
  }
  int QueryLoginError() {
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_nQueryLoginError;
  }
  int QueryLoginRequestId() {
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_nQueryLoginRequestId;
  }

 private:
  void Count(const char* name) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    ++m_Counts[name];
    m_Changed.notify_all();
  }

  std::mutex m_Mutex;  // guards everything below
  std::condition_variable m_Changed;
  std::map<std::string, int> m_Counts;
  std::string m_QueryLoginTradingDay;
  int m_nQueryLoginError = -2;
  int m_nQueryLoginRequestId = -1;
};

class TraderFrontsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { tavir_wux::CWuxRegister::Init(); }

  void SetUp() override {
    std::string flowPath = m_Dir.Path() + "/";
    m_pTradeEngine = CZenqFtdcUserApi::CreateFtdcUserApi(flowPath.c_str(), "TraderApi", true);
    m_pQueryEngine = MakeQueryEngine(flowPath);
    for (CZenqFtdcUserApi* engine : {m_pTradeEngine, m_pQueryEngine}) {
      CFtdcUserApiImplBase* base = static_cast<CFtdcUserApiImplBase*>(engine);
      base->SetReconnectDelay(20);
      base->SetFlowControlClock(&m_Clock);
    }
    m_pApi = new CFtdcTraderApiImpl(m_pTradeEngine, m_pQueryEngine);
    m_pApi->RegisterSpi(&m_Spi);
    m_pApi->RegisterFront(m_TradeFront.Location().c_str());
    m_pApi->RegisterQryFront(m_QueryFront.Location().c_str());
  }

  void TearDown() override {
    if (m_pApi != nullptr) m_pApi->Release();
  }

  // The query engine the object is built on: the factory's, unless a test puts its own.
  virtual CZenqFtdcUserApi* MakeQueryEngine(const std::string& flowPath) {
    return CZenqFtdcUserApi::CreateFtdcUserApi(flowPath.c_str(), "QryApi", false);
  }

  // The trade front answers every login with success and the trading day, then with an
  // error response: when the application sees that, the login's steps on the trade
  // engine's thread are over.
  void AnswerTradeLogins(const char* tradingDay = "20261214") {
    m_TradeFront.Answer(kTidReqUserLogin, {TTestPackage(kTidRspUserLogin, 0).Add(RspUserLogin(tradingDay)).Add(RspInfo(0)),
                                           TTestPackage(kTidRspError, 0).Add(RspInfo(0))});
  }
  // The query front answers the query login with the given error and trading day.
  void AnswerQueryLogins(int errorId = 0, const char* tradingDay = "20991231") {
    m_QueryFront.Answer(kTidReqQueryUserLogin,
                        {TTestPackage(kTidRspQueryUserLogin, 0).Add(RspUserLogin(tradingDay)).Add(RspInfo(errorId))});
  }

  int Login(const char* user, const char* broker, const char* password, int requestId) {
    CFTDZenqReqUserLoginField login;
    SetText(login.UserID, user);
    SetText(login.BrokerID, broker);
    SetText(login.Password, password);
    return m_pApi->ReqUserLogin(&login, requestId);
  }

  void InitAndConnectBoth() {
    m_pApi->Init();
    ASSERT_TRUE(m_Spi.WaitCount("OnFrontConnected", 1));
    ASSERT_TRUE(m_QueryFront.WaitForLive(1));
    // The front counts the connection before the query engine has taken it for its session
    // and can send on it.
    CFtdcUserApiImplBase* query = static_cast<CFtdcUserApiImplBase*>(m_pQueryEngine);
    ASSERT_TRUE(WaitUntil([query] { return query->GetCurrentSessionID() != 0; }));
  }

  // Query logins the query front received so far; first makes sure that whatever the
  // query engine sent before now has arrived (a query goes out behind it on the query flow).
  int QueryLoginsReceived() {
    CFTDZenqQryOrderField query;
    size_t before = CountTid(m_QueryFront, 0x5041);
    // Refused (-1) while the query engine's session is not yet up: try again.
    bool sent = false;
    for (int i = 0; i < 500 && !sent; ++i) {
      sent = m_pApi->ReqQryOrder(&query, 999) == 0;
      if (!sent) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(sent) << "the query connection never came up";
    for (int i = 0; i < 500 && CountTid(m_QueryFront, 0x5041) == before; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return static_cast<int>(CountTid(m_QueryFront, kTidReqQueryUserLogin));
  }

  static size_t CountTid(const CTestFront& front, uint32_t tid) {
    size_t n = 0;
    for (const TReceivedPackage& p : front.Requests()) n += p.tid == tid;
    return n;
  }

  wuxtest::TempDir m_Dir;
  tavir_wux::CManualClockSource m_Clock;
  CTestFront m_TradeFront;
  CTestFront m_QueryFront;
  CRecordingSpi m_Spi;
  CZenqFtdcUserApi* m_pTradeEngine = nullptr;  // owned by m_pApi
  CZenqFtdcUserApi* m_pQueryEngine = nullptr;  // owned by m_pApi
  CFtdcTraderApiImpl* m_pApi = nullptr;        // owned; ended by Release
};

}  // namespace tradertest
