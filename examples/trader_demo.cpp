// Trading demo: logs in, queries instruments and the trading account, inserts one order
// and prints every callback as a line.   trader_demo TRADE_FRONT QUERY_FRONT FLOW_DIR/
// Callbacks arrive on the library's two threads (trading and query), so the demo's
// callback object hands what the main thread waits for over a mutex.
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "ZenqFtdcTraderApi.h"

class DemoSpi : public CZenqFtdcTraderSpi {
 public:
  void OnFrontConnected() override { Done("connected"); }
  void OnFrontDisconnected(int reason) override { printf("disconnected, reason %d\n", reason); }
  void OnRspUserLogin(CFTDZenqRspUserLoginField* login, CFTDZenqRspInfoField* info, int, bool) override {
    if (Failed("login", info) || login == nullptr) return;
    printf("logged in: user %s, broker %s, trading day %s\n", login->UserID, login->BrokerID, login->TradingDay);
    Done("login");
  }
  // The query connection logs in by itself after the login above.
  void OnRspQueryUserLogin(CFTDZenqRspUserLoginField* login, CFTDZenqRspInfoField* info, int, bool) override {
    if (Failed("query login", info) || login == nullptr) return;
    printf("query connection logged in: trading day %s\n", login->TradingDay);
  }
  void OnRspQryInstrument(CFTDZenqRspInstrumentField* instrument, CFTDZenqRspInfoField* info, int, bool last) override {
    if (Failed("instruments", info)) return;
    if (instrument != nullptr) {
      printf("instrument %s on %s: tick %g, multiple %d\n", instrument->InstrumentID, instrument->ExchangeID,
             instrument->PriceTick, instrument->VolumeMultiple);
    }
    if (last) Done("instruments");
  }
  void OnRspQryInvestorAccount(CFTDZenqRspInvestorAccountField* account, CFTDZenqRspInfoField* info, int,
                               bool last) override {
    if (Failed("account", info)) return;
    if (account != nullptr) printf("account %s: balance %.2f, available %.2f\n", account->AccountID,
                                   account->Balance, account->Available);
    if (last) Done("account");
  }
  void OnRspOrderInsert(CFTDZenqInputOrderField* order, CFTDZenqRspInfoField* info, int, bool) override {
    if (Failed("order insert", info) || order == nullptr) return;
    printf("order accepted: %s %d @ %g, local id %s\n", order->InstrumentID, order->Volume, order->LimitPrice,
           order->UserOrderLocalID);
    Done("order response");
  }
  void OnRtnOrder(CFTDZenqOrderField* order) override {
    printf("order return: system id %s, status %c, remaining %d\n", order->OrderSysID, order->OrderStatus,
           order->VolumeRemain);
    Done("order return");
  }
  void OnRspError(CFTDZenqRspInfoField* info, int, bool) override { Failed("request", info); }

  // Waits at most five seconds for the step; false (and a line) when it did not come.
  bool Wait(const std::string& step) {
    std::unique_lock<std::mutex> lock(m_Mutex);
    if (m_Done.wait_for(lock, std::chrono::seconds(5), [&] { return m_Steps.count(step) != 0; })) return true;
    printf("no %s within 5 s\n", step.c_str());
    return false;
  }

 private:
  bool Failed(const char* what, CFTDZenqRspInfoField* info) {
    if (info == nullptr || info->ErrorID == 0) return false;
    printf("%s failed: %d %s\n", what, info->ErrorID, info->ErrorMsg);
    return true;
  }
  void Done(const std::string& step) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Steps.insert(step);
    m_Done.notify_all();
  }

  std::mutex m_Mutex;  // guards m_Steps
  std::condition_variable m_Done;
  std::set<std::string> m_Steps;
};

template <size_t N>
void Set(char (&member)[N], const char* text) {
  snprintf(member, N, "%s", text);
}

int main(int argc, char** argv) {
  if (argc != 4) {
    fprintf(stderr, "usage: trader_demo TRADE_FRONT QUERY_FRONT FLOW_DIR/\n");
    return 2;
  }
  setvbuf(stdout, nullptr, _IOLBF, 0);
  // A real front expects the application to be certified (ReqDSUserCertification) before the
  // first login; the local test front has no certification service.
  printf("not certified: the terminal-information failure lines at login are expected here\n");
  DemoSpi spi;
  CZenqFtdcTraderApi* api = CZenqFtdcTraderApi::CreateFtdcTraderApi(argv[3]);
  api->RegisterSpi(&spi);
  api->RegisterFront(argv[1]);
  api->RegisterQryFront(argv[2]);
  api->SubscribePrivateTopic(2);  // order returns: new ones only
  api->Init();

  bool ok = spi.Wait("connected");
  CFTDZenqReqUserLoginField login;
  Set(login.BrokerID, "9999");
  Set(login.UserID, "demo");
  Set(login.Password, "demo-password");
  ok = ok && api->ReqUserLogin(&login, 1) == 0 && spi.Wait("login");

  CFTDZenqQryInstrumentField instruments;
  for (int tries = 0; ok && api->ReqQryInstrument(&instruments, 2) != 0 && tries < 50; ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the query connection is not up yet
  }
  ok = ok && spi.Wait("instruments");
  CFTDZenqQryInvestorAccountField account;
  Set(account.BrokerID, "9999");
  Set(account.InvestorID, "demo");
  ok = ok && api->ReqQryInvestorAccount(&account, 3) == 0 && spi.Wait("account");

  CFTDZenqInputOrderField order;
  Set(order.BrokerID, "9999");
  Set(order.InvestorID, "demo");
  Set(order.UserID, "demo");
  Set(order.ExchangeID, "SHFE");
  Set(order.InstrumentID, "cu2501");
  Set(order.UserOrderLocalID, "1");
  order.OrderPriceType = '2';  // limit price
  order.Direction = '0';       // buy
  order.OffsetFlag = '0';      // open
  order.HedgeFlag = '1';       // speculation
  order.LimitPrice = 71000;
  order.Volume = 2;
  order.TimeCondition = '3';    // good for the day
  order.VolumeCondition = '1';  // any volume
  ok = ok && api->ReqOrderInsert(&order, 4) == 0 && spi.Wait("order response") && spi.Wait("order return");

  api->Release();
  printf(ok ? "demo done\n" : "demo failed\n");
  return ok ? 0 : 1;
}
