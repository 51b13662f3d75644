// Test support for the test exchange: the demos' login record, and a trade engine as its
// client, as the trading library runs it, logging its connection, login and order-return
// callbacks. Made without terminal information, which the engine reports on standard
// output when it cannot submit it, and reconnecting at once. Callbacks on the engine's
// thread; the rest on the test's.
#pragma once

#include <string>

#include "ftdfield/FtdData.h"
#include "support/CallbackLog.h"
#include "support/RecordText.h"
#include "vimboapi/zenquserapi/UserApiImplBase.h"

namespace wuxtest {

// The demos' login, in the record of either interface.
template <class TLogin>
TLogin DemoLogin() {
  TLogin login{};
  SetText(login.BrokerID, "9999");
  SetText(login.UserID, "demo");
  SetText(login.Password, "demo-password");
  return login;
}

// An order the exchange fills: one lot of cu2501 at 71000 for the demos' investor.
inline CFTDZenqInputOrderField ExchangeOrder(const char* localId) {
  CFTDZenqInputOrderField order;
  SetText(order.BrokerID, "9999");
  SetText(order.InvestorID, "demo");
  SetText(order.InstrumentID, "cu2501");
  SetText(order.UserOrderLocalID, localId);
  order.LimitPrice = 71000;
  order.Volume = 1;
  return order;
}

class ExchangeTrader final : public tavir_wux::CZenqFtdcUserSpi {
 public:
  // Follows the private topic with resumeType (2 by default: new packages only).
  ExchangeTrader(const std::string& flowPath, const std::string& front, int resumeType = 2) {
    m_pApi = tavir_wux::CZenqFtdcUserApi::CreateFtdcUserApi(flowPath.c_str(), "TraderApi", false);
    static_cast<tavir_wux::CFtdcUserApiImplBase*>(m_pApi)->SetReconnectDelay(20);
    m_pApi->RegisterSpi(this);
    m_pApi->RegisterFront(front.c_str());
    m_pApi->SubscribePrivateTopic(resumeType);
    m_pApi->Init();
  }
  ~ExchangeTrader() { m_pApi->Release(); }

  // Logs in with the demos' user on the nth connection.
  void LogIn(size_t nth = 1) {
    ASSERT_TRUE(log.WaitFor("connected", nth));
    CFTDZenqReqUserLoginField login = DemoLogin<CFTDZenqReqUserLoginField>();
    ASSERT_EQ(m_pApi->ReqUserLogin(&login, 1), 0);
    ASSERT_TRUE(log.WaitFor("login 0", nth));
  }
  void InsertOrder(const char* localId) {
    CFTDZenqInputOrderField order = ExchangeOrder(localId);
    ASSERT_EQ(m_pApi->ReqOrderInsert(&order, 2), 0);
  }

  void OnFrontConnected() override { log.Add("connected"); }
  void OnFrontDisconnected(int) override { log.Add("disconnected"); }
  void OnRspUserLogin(CFTDZenqRspUserLoginField*, CFTDZenqRspInfoField* info, int, bool) override {
    log.Add("login " + std::to_string(info == nullptr ? -1 : info->ErrorID));
  }
  void OnRtnOrder(CFTDZenqOrderField* order) override {
    log.Add(std::string("return ") + order->OrderSysID + " " + order->OrderLocalID);
  }

  CallbackLog log;

 private:
  tavir_wux::CZenqFtdcUserApi* m_pApi;  // owned; ended by Release
};

}  // namespace wuxtest
