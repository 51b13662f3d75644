// Release called from a callback, in each library as an application loads it: the call is
// refused with the warning line and the object goes on working (a login is answered into
// the same callback object), then a Release from the application's thread ends it and the
// process exits cleanly. The trader object has two engines, so it is tried from the
// threads of both, and from a query callback that calls it again and again while the
// application's thread releases the object. Each case runs in a child with its own fronts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "deliverables/LibraryObjects.h"
#include "startup/WuxRegister.h"
#include "support/CallbackLog.h"
#include "support/ChildProcess.h"
#include "support/TempDir.h"

namespace {

using tavir_wux::CTestFront;
using tavir_wux::TTestPackage;
using wuxtest::CallbackLog;
using wuxtest::kChildWaitMs;

const char kWarning[] = "Warning: Release called from a callback is ignored; call it from another thread.\n";

// One API object driven through one face: its callbacks are lines of log ("connected",
// "error", "login", "query login"); at the first callback named releaseOn the application
// calls Release in the callback and logs "released in NAME" once the call has returned.
class CScenarioApi {
 public:
  virtual ~CScenarioApi() = default;
  // Registers the callback object and the fronts, then Init.
  virtual void Start(const std::string& front, const std::string& queryFront) = 0;
  virtual int Login(int requestId) = 0;
  virtual void Release() = 0;

  void Seen(const std::string& name) {
    log.Add(name);
    if (name == releaseOn && !m_bReleased) {
      m_bReleased = true;  // only this callback's thread reads it
      if (keepReleasing) {
        log.Add("releasing in " + name);
        do Release();
        while (keepReleasing());
      } else {
        Release();
      }
      log.Add("released in " + name);
    }
  }

  CallbackLog log;
  std::string releaseOn;
  // When set, the callback named releaseOn calls Release until this says stop.
  std::function<bool()> keepReleasing;

 private:
  bool m_bReleased = false;
};

class CTraderScenario : public CScenarioApi, public CZenqFtdcTraderSpi {
 public:
  explicit CTraderScenario(const char* flowPath) : m_pApi(wuxtest::CreateTrader(flowPath)) {}
  void Start(const std::string& front, const std::string& queryFront) override {
    m_pApi->RegisterSpi(this);
    m_pApi->RegisterFront(front.c_str());
    m_pApi->RegisterQryFront(queryFront.c_str());
    m_pApi->Init();
  }
  int Login(int requestId) override {
    CFTDZenqReqUserLoginField login = wuxtest::LoginRecord<CFTDZenqReqUserLoginField>();
    return m_pApi->ReqUserLogin(&login, requestId);
  }
  void Release() override { m_pApi->Release(); }

  void OnFrontConnected() override { Seen("connected"); }
  void OnRspError(CFTDZenqRspInfoField*, int, bool) override { Seen("error"); }
  void OnRspUserLogin(CFTDZenqRspUserLoginField*, CFTDZenqRspInfoField*, int, bool) override { Seen("login"); }
  void OnRspQueryUserLogin(CFTDZenqRspUserLoginField*, CFTDZenqRspInfoField*, int, bool) override {
    Seen("query login");
  }

 private:
  CZenqFtdcTraderApi* m_pApi;  // ended by Release
};

// The two market-data libraries differ only in their types.
template <class TApi, class TSpi, class TLogin, class TRspLogin, class TRspInfo>
class CMarketScenario : public CScenarioApi, public TSpi {
 public:
  explicit CMarketScenario(TApi* api) : m_pApi(api) {}
  void Start(const std::string& front, const std::string&) override {
    m_pApi->RegisterSpi(this);
    m_pApi->RegisterFront(front.c_str());
    m_pApi->Init();
  }
  int Login(int requestId) override {
    TLogin login = wuxtest::LoginRecord<TLogin>();
    return m_pApi->ReqUserLogin(&login, requestId);
  }
  void Release() override { m_pApi->Release(); }

  void OnFrontConnected() override { Seen("connected"); }
  void OnRspError(TRspInfo*, int, bool) override { Seen("error"); }
  void OnRspUserLogin(TRspLogin*, TRspInfo*, int, bool) override { Seen("login"); }

 private:
  TApi* m_pApi;  // ended by Release
};

using CMduserScenario = CMarketScenario<CZenqFtdcMduserApi, CZenqFtdcMduserSpi, CFTDZenqReqUserLoginField,
                                        CFTDZenqRspUserLoginField, CFTDZenqRspInfoField>;
using CMorixScenario = CMarketScenario<CMorixFtdcMdApi, CMorixFtdcMdSpi, CMorixFtdcReqUserLoginField,
                                       CMorixFtdcRspUserLoginField, CMorixFtdcRspInfoField>;

struct TReleaseCase {
  const char* name;
  std::function<CScenarioApi*(const char* flowPath)> make;
  // The callback that calls Release: "connected" comes from the trading (or market-data)
  // engine; "error" is pushed by the query front, so it comes from the trader's query engine.
  const char* releaseOn;
  bool trader;  // a query front too, whose login follows the trading login
  // The callback calls Release again and again while the application's thread releases
  // the object.
  bool race = false;
};

const TReleaseCase kReleaseCases[] = {
    {"TraderOnTradeEngineThread", [](const char* p) -> CScenarioApi* { return new CTraderScenario(p); },
     "connected", true},
    {"TraderOnQueryEngineThread", [](const char* p) -> CScenarioApi* { return new CTraderScenario(p); }, "error",
     true},
    {"Mduser", [](const char* p) -> CScenarioApi* { return new CMduserScenario(wuxtest::CreateMduser(p)); },
     "connected", false},
    {"Morix", [](const char* p) -> CScenarioApi* { return new CMorixScenario(wuxtest::CreateMorix(p)); },
     "connected", false},
    // The application's thread releases the trade engine first: the refused calls on the
    // query thread go on after it has been deleted.
    {"TraderOnQueryEngineThreadWhileTheApplicationReleases",
     [](const char* p) -> CScenarioApi* { return new CTraderScenario(p); }, "query login", true, true},
};

// Refused calls made after the trade engine's connection has ended, which comes just
// before the engine is deleted: enough to reach well past its deletion.
constexpr int kReleasesAfterTheTradeEngine = 2000;

// What a case's child runs on: a trading (or market-data) front and a query front that
// answer logins, and the object made for the case, not yet started.
struct TScenario {
  explicit TScenario(const TReleaseCase& c) : api(c.make((dir.Path() + "/").c_str())) {
    wuxtest::AnswerLogins(&front);
    wuxtest::AnswerLogins(&queryFront, true);
    api->releaseOn = c.releaseOn;
  }
  bool registered = (tavir_wux::CWuxRegister::Init(), true);  // the fronts' framework, first
  wuxtest::TempDir dir;
  CTestFront front;
  CTestFront queryFront;
  std::unique_ptr<CScenarioApi> api;
};

// The child's steps; each step that is reached is reported on standard error.
void RunScenario(const TReleaseCase& c) {
  TScenario s(c);
  CTestFront& queryFront = s.queryFront;
  CScenarioApi* api = s.api.get();
  api->Start(s.front.Location(), queryFront.Location());
  if (!api->log.WaitFor("connected", 1, kChildWaitMs)) return;
  if (std::string(c.releaseOn) == "error") {
    if (!queryFront.WaitForLive(1, kChildWaitMs)) return;
    queryFront.Push(TTestPackage(wuxtest::kTidRspError, 0).Add(CFTDZenqRspInfoField()));
  }
  if (!api->log.WaitFor(std::string("released in ") + c.releaseOn, 1, kChildWaitMs)) return;
  fprintf(stderr, "release in a callback returned\n");
  if (api->Login(1) != 0) return;
  if (!api->log.WaitFor("login", 1, kChildWaitMs)) return;
  // The trading login starts the query connection's login: the query engine answers too.
  if (c.trader && !api->log.WaitFor("query login", 1, kChildWaitMs)) return;
  fprintf(stderr, "login answered\n");
  api->Release();
  fprintf(stderr, "released\n");
}

// The race's steps: the trading login starts the query login, whose callback calls
// Release until the application's Release, made meanwhile, has ended the trade engine.
void RunRaceScenario(const TReleaseCase& c) {
  TScenario s(c);
  CScenarioApi* api = s.api.get();
  int after = 0;  // the query thread's only
  api->keepReleasing = [&s, &after] {
    return s.front.LiveCount() != 0 || ++after < kReleasesAfterTheTradeEngine;
  };
  api->Start(s.front.Location(), s.queryFront.Location());
  if (!api->log.WaitFor("connected", 1, kChildWaitMs) || !s.queryFront.WaitForLive(1, kChildWaitMs)) return;
  if (api->Login(1) != 0) return;
  if (!api->log.WaitFor(std::string("releasing in ") + c.releaseOn, 1, kChildWaitMs)) return;
  fprintf(stderr, "releasing in a callback\n");
  api->Release();  // returns once the callback has stopped calling
  fprintf(stderr, "released\n");
}

void PrintTo(const TReleaseCase& c, std::ostream* out) { *out << c.name; }

class ReleaseInCallback : public ::testing::TestWithParam<TReleaseCase> {};

TEST_P(ReleaseInCallback, IsRefusedWithTheWarningAndTheObjectWorksOnUntilReleasedFromTheApplication) {
  const TReleaseCase& c = GetParam();
  wuxtest::ChildResult result = wuxtest::RunInChild([&c] {
    if (c.race) {
      RunRaceScenario(c);
    } else {
      RunScenario(c);
    }
    fflush(stdout);
    fflush(stderr);
    exit(0);  // exit-time checks (the leak checker) run
  });
  EXPECT_TRUE(result.exited) << "signal " << result.status << "\n" << result.err;
  EXPECT_EQ(result.status, 0) << result.err;
  size_t first = result.out.find(kWarning);
  EXPECT_NE(first, std::string::npos) << result.out;
  if (c.race) {
    EXPECT_EQ(result.err, "releasing in a callback\nreleased\n");
  } else {
    EXPECT_EQ(result.err, "release in a callback returned\nlogin answered\nreleased\n");
    EXPECT_EQ(result.out.find(kWarning, first + 1), std::string::npos) << "once only:\n" << result.out;
  }
}

INSTANTIATE_TEST_SUITE_P(Libraries, ReleaseInCallback, ::testing::ValuesIn(kReleaseCases),
                         [](const ::testing::TestParamInfo<TReleaseCase>& info) { return info.param.name; });

}  // namespace
