// The trader API object as the factory makes it: which engine callbacks reach which slot
// of the application's callback object, the generated sources against their table, and
// the lines the object prints.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "TraderFronts.h"
#include "TraderSpiProbe.h"
#include "support/ChildProcess.h"
#include "support/GeneratorCheck.h"

namespace tradertest {
namespace {

// One row of the callback table: the engine's callback slot, its name for failure traces, and the
// trader slot it should reach, or -1 when the object drops it.
struct TCallbackRoute {
  int engineSlot;
  const char* name;
  int traderSlot;  // -1: dropped
};

// Each TRADER_CALLBACK row of the included table expands to an initializer {slot, "name", trader},
// so this array holds exactly the table's rows in the table's order.
const TCallbackRoute kCallbackRoutes[] = {
#define TRADER_CALLBACK(slot, name, trader) {slot, #name, trader},
#include "TraderApiTable.inc"
};

// Reads the object's first word as a pointer to its table of function pointers and returns entry
// `slot` cast to Function. It relies on that layout and on the object being passed as the first
// argument, as an application built against the header would call it.
template <typename Function>
Function SlotOf(void* object, int slot) {
  void** table = *static_cast<void***>(object);
  return reinterpret_cast<Function>(table[slot]);
}

class TraderApiObjectTest : public ::testing::Test {
 protected:
  // Runs once for the suite, before the factory makes any object.
  static void SetUpTestSuite() { tavir_wux::CWuxRegister::Init(); }
  void SetUp() override {
    m_pApi = CZenqFtdcTraderApi::CreateFtdcTraderApi((m_Dir.Path() + "/").c_str());
    // The engines hold the object's inner callback part; the test calls it as they do.
    m_pInner = static_cast<tavir_wux::CFtdcTraderApiImpl*>(m_pApi);
  }
  // Release ends the object, and m_pInner points into it, so neither may be used after this.
  void TearDown() override { m_pApi->Release(); }

  wuxtest::TempDir m_Dir;
  CZenqFtdcTraderApi* m_pApi = nullptr;
  tavir_wux::CZenqFtdcUserSpi* m_pInner = nullptr;
};

}  // namespace

// For each table row it calls the engine callback alone and expects exactly that row's trader
// slot, or nothing when the row is dropped or belongs to the query connection.
TEST_F(TraderApiObjectTest, EachEngineCallbackReachesItsTraderSlotOrNone) {
  std::vector<int> received;
  CRecordingTraderSpi spi([&received](int slot) { received.push_back(slot); });
  m_pApi->RegisterSpi(&spi);
  int forwarded = 0;
  for (const TCallbackRoute& route : kCallbackRoutes) {
    SCOPED_TRACE(route.name);
    received.clear();
    CallEngineCallback(m_pInner, route.engineSlot);
    // The query connection's events stay with the object.
    bool own = route.engineSlot == 1 || route.engineSlot == 3;
    std::vector<int> expected;
    // For example, a row with engine slot 3 expects nothing whatever its trader slot, and a row
    // with trader slot -1 also expects nothing.
    if (route.traderSlot >= 0 && !own) expected.push_back(route.traderSlot);
    EXPECT_EQ(received, expected);
    // The bool adds 1 for each row that should reach the application.
    forwarded += !expected.empty();
  }
  EXPECT_EQ(forwarded, 133);  // 135 trader slots, of which the two query-connection ones stay unused
}

// The first pass runs with no callback object registered and must simply drop every call. The
// second pass shows that registering nullptr after a real object unregisters it.
TEST_F(TraderApiObjectTest, WithoutACallbackObjectEveryCallbackIsDropped) {
  for (const TCallbackRoute& route : kCallbackRoutes) CallEngineCallback(m_pInner, route.engineSlot);
  std::vector<int> received;
  CRecordingTraderSpi spi([&received](int slot) { received.push_back(slot); });
  m_pApi->RegisterSpi(&spi);
  m_pApi->RegisterSpi(nullptr);
  for (const TCallbackRoute& route : kCallbackRoutes) CallEngineCallback(m_pInner, route.engineSlot);
  EXPECT_TRUE(received.empty());
}

// An application compiled against the header reaches the callbacks by slot.
TEST_F(TraderApiObjectTest, TraderCallbackSlotsAreInTableOrder) {
  int received = -1;
  CRecordingTraderSpi spi([&received](int slot) { received = slot; });
  CZenqFtdcTraderSpi* base = &spi;
  SlotOf<void (*)(CZenqFtdcTraderSpi*)>(base, 0)(base);
  EXPECT_EQ(received, 0);  // OnFrontConnected
  // The function type has to match the slot's parameters: slot 2 takes the int reason.
  SlotOf<void (*)(CZenqFtdcTraderSpi*, int)>(base, 2)(base, 1);
  EXPECT_EQ(received, 2);  // OnFrontDisconnected
  SlotOf<void (*)(CZenqFtdcTraderSpi*, void*, void*, int, bool)>(base, 30)(base, nullptr, nullptr, 0, true);
  EXPECT_EQ(received, 30);  // OnRspQueryUserLogin
  SlotOf<void (*)(CZenqFtdcTraderSpi*, void*, void*, int, bool)>(base, 134)(base, nullptr, nullptr, 0, true);
  EXPECT_EQ(received, 134);  // OnRspQryExecOrder
}

TEST(TraderGeneratedSources, MatchTheTable) {
  if (!wuxtest::HavePython()) GTEST_SKIP() << "python3 is not available";
  std::string output;
  // On a nonzero exit the generator's output is printed with the failure.
  EXPECT_EQ(wuxtest::RunGeneratorCheck(wuxtest::SourceDir(), "tools/traderapi/generate.py", &output), 0) << output;
}

// Standard output shows the stream limit at Init and the query connection's events; the
// application never hears of the latter.
TEST(TraderApiOutput, LimitLineAndQueryConnectionLines) {
  struct rlimit limit;
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limit), 0);
  // The limit the object should report is the hard limit capped at 2048: a hard limit of 4096
  // gives 2048, 1024 gives 1024, and unlimited gives 2048.
  rlim_t expected = limit.rlim_max == RLIM_INFINITY || limit.rlim_max >= 2048 ? 2048 : limit.rlim_max;
  // It runs in a child process, so the lowered limit and the captured stdout and stderr stay out
  // of the test process.
  wuxtest::ChildResult result = wuxtest::RunInChild([] {
    struct rlimit low;
    getrlimit(RLIMIT_NOFILE, &low);
    // Lowering the soft limit to 1000 first means the reported value can only come from the object
    // raising it.
    low.rlim_cur = 1000;
    setrlimit(RLIMIT_NOFILE, &low);
    tavir_wux::CWuxRegister::Init();
    wuxtest::TempDir dir;
    CTestFront tradeFront;
    CTestFront queryFront;
    tradeFront.Answer(kTidReqUserLogin, {TTestPackage(kTidRspUserLogin, 0).Add(RspUserLogin("20261214")).Add(RspInfo(0))});
    CRecordingSpi spi;
    CZenqFtdcTraderApi* api = CZenqFtdcTraderApi::CreateFtdcTraderApi((dir.Path() + "/").c_str());
    // A 20 ms reconnection delay lets the query engine reconnect quickly after the front drops it.
    static_cast<CFtdcUserApiImplBase*>(static_cast<tavir_wux::CFtdcTraderApiImpl*>(api)->QueryEngine())
        ->SetReconnectDelay(20);
    api->RegisterSpi(&spi);
    api->RegisterFront(tradeFront.Location().c_str());
    api->RegisterQryFront(queryFront.Location().c_str());
    api->Init();
    spi.WaitCount("OnFrontConnected", 1);
    CFTDZenqReqUserLoginField login;
    SetText(login.UserID, "u1");
    SetText(login.BrokerID, "b1");
    SetText(login.Password, "pw");
    api->ReqUserLogin(&login, 1);
    // The query login shows the query connection's session is up before the front drops it.
    queryFront.WaitForTid(kTidReqQueryUserLogin);
    queryFront.Disconnect();
    // The login on the new connection comes after its connection line.
    for (int i = 0; i < 500; ++i) {
      int logins = 0;
      for (const TReceivedPackage& p : queryFront.Requests()) logins += p.tid == kTidReqQueryUserLogin;
      if (logins == 2) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    api->Release();
    // Flushes stdout so the object's lines come before the summary line and are all captured.
    fflush(stdout);
    fprintf(stderr, "application saw %d query connections and %d query disconnections\n",
            spi.CountOf("OnQryFrontConnected"), spi.CountOf("OnQryFrontDisconnected"));
  });
  EXPECT_TRUE(result.exited);
  EXPECT_NE(result.out.find("maxstdio is " + std::to_string(expected) + "\n"), std::string::npos) << result.out;
  size_t first = result.out.find("connected with qryfront\n");
  size_t drop = result.out.find("disconnected with qryfront,reason=");
  ASSERT_NE(first, std::string::npos) << result.out;
  ASSERT_NE(drop, std::string::npos) << result.out;
  // Searching after the drop requires a second connection line, which only a reconnection prints.
  EXPECT_NE(result.out.find("connected with qryfront\n", drop + 1), std::string::npos) << result.out;
  EXPECT_NE(result.err.find("application saw 0 query connections and 0 query disconnections"), std::string::npos)
      << result.err;
}

}  // namespace tradertest
