// Market-data demo: logs in, subscribes three instruments and prints the depth market data
// that arrives, the first snapshot of each and then its changes, as whole records.
//   md_demo FRONT MARKET_TOPIC FLOW_DIR/
// Callbacks arrive on the library's thread, so the demo's callback object hands what the
// main thread waits for over a mutex.
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <set>
#include <string>

#include "ZenqFtdcMduserApi.h"

class DemoSpi : public CZenqFtdcMduserSpi {
 public:
  void OnFrontConnected() override { Done("connected"); }
  void OnFrontDisconnected(int reason) override { printf("disconnected, reason %d\n", reason); }
  void OnRspUserLogin(CFTDZenqRspUserLoginField* login, CFTDZenqRspInfoField* info, int, bool) override {
    if (Failed("login", info) || login == nullptr) return;
    printf("logged in: user %s, broker %s, trading day %s\n", login->UserID, login->BrokerID, login->TradingDay);
    Done("login");
  }
  void OnRspSubMarketData(CFTDZenqSpecificInstrumentField* instrument, CFTDZenqRspInfoField* info, int,
                          bool) override {
    if (Failed("subscription", info) || instrument == nullptr) return;
    printf("subscribed %s\n", instrument->InstrumentID);
  }
  void OnRtnDepthMarketData(CFTDZenqDepthMarketDataField* depth) override {
    printf("%s %s.%03d last %.2f volume %d bid %.2f x %d ask %.2f x %d\n", depth->InstrumentID, depth->UpdateTime,
           depth->UpdateMillisec, depth->LastPrice, depth->Volume, depth->BidPrice1, depth->BidVolume1,
           depth->AskPrice1, depth->AskVolume1);
    std::lock_guard<std::mutex> lock(m_Mutex);
    ++m_Records[depth->InstrumentID];
    m_Done.notify_all();
  }
  void OnRspError(CFTDZenqRspInfoField* info, int, bool) override { Failed("request", info); }

  // Waits at most five seconds for the step; false (and a line) when it did not come.
  bool Wait(const std::string& step) {
    std::unique_lock<std::mutex> lock(m_Mutex);
    if (m_Done.wait_for(lock, std::chrono::seconds(5), [&] { return m_Steps.count(step) != 0; })) return true;
    printf("no %s within 5 s\n", step.c_str());
    return false;
  }
  // Waits at most five seconds until each of count instruments has had records records.
  bool WaitForRecords(size_t count, int records) {
    std::unique_lock<std::mutex> lock(m_Mutex);
    bool done = m_Done.wait_for(lock, std::chrono::seconds(5), [&] {
      size_t complete = 0;
      for (const auto& entry : m_Records) complete += entry.second >= records;
      return complete >= count;
    });
    if (!done) printf("not enough market data within 5 s\n");
    return done;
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

  std::mutex m_Mutex;  // guards m_Steps and m_Records
  std::condition_variable m_Done;
  std::set<std::string> m_Steps;
  std::map<std::string, int> m_Records;
};

template <size_t N>
void Set(char (&member)[N], const char* text) {
  snprintf(member, N, "%s", text);
}

int main(int argc, char** argv) {
  if (argc != 4) {
    fprintf(stderr, "usage: md_demo FRONT MARKET_TOPIC FLOW_DIR/\n");
    return 2;
  }
  setvbuf(stdout, nullptr, _IOLBF, 0);
  int major = 0;
  int minor = 0;
  const char* version = CZenqFtdcMduserApi::GetVersion(major, minor);
  printf("market-data library %s (%d.%d)\n", version, major, minor);
  DemoSpi spi;
  CZenqFtdcMduserApi* api = CZenqFtdcMduserApi::CreateFtdcMduserApi(argv[3]);
  api->RegisterSpi(&spi);
  api->RegisterFront(argv[1]);
  // The market topic from its start: a fresh flow directory has none of it yet.
  api->SubscribeTopic(static_cast<unsigned int>(strtoul(argv[2], nullptr, 10)), 0);
  api->Init();

  bool ok = spi.Wait("connected");
  CFTDZenqReqUserLoginField login;
  Set(login.BrokerID, "9999");
  Set(login.UserID, "demo");
  Set(login.Password, "demo-password");
  ok = ok && api->ReqUserLogin(&login, 1) == 0 && spi.Wait("login");

  char cu[] = "cu2501";
  char al[] = "al2502";
  char ag[] = "ag2512";
  char* instruments[] = {cu, al, ag};
  // A snapshot of each, then two rounds of changes (one every 500 ms).
  ok = ok && api->SubMarketData(instruments, 3) == 0 && spi.WaitForRecords(3, 3);

  api->Release();
  printf(ok ? "market-data demo done\n" : "market-data demo failed\n");
  return ok ? 0 : 1;
}
