// Join of each library's object, as an application loads it: before Init and in a
// callback (of the trader's trading connection) it returns 1 at once instead of waiting
// for a thread that has not started or that is making the call. Each case runs in a child.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <ostream>
#include <string>

#include "deliverables/LibraryObjects.h"
#include "startup/WuxRegister.h"
#include "support/CallbackLog.h"
#include "support/ChildProcess.h"
#include "support/TempDir.h"

namespace {

using wuxtest::CallbackLog;

// Joins in OnFrontConnected and logs the result.
template <class TApi, class TSpi>
class CJoiningSpi : public TSpi {
 public:
  void OnFrontConnected() override { log.Add("in a callback " + std::to_string(api->Join())); }
  TApi* api = nullptr;
  CallbackLog log;
};

// Reports Join before Init, then in the first callback, on standard error.
template <class TApi, class TSpi>
void JoinAround(TApi* api) {
  tavir_wux::CTestFront front;
  CJoiningSpi<TApi, TSpi> spi;
  spi.api = api;
  fprintf(stderr, "before Init %d\n", api->Join());
  api->RegisterSpi(&spi);
  api->RegisterFront(front.Location().c_str());
  api->Init();
  if (spi.log.WaitFor("in a callback", 1, wuxtest::kChildWaitMs)) fprintf(stderr, "%s\n", spi.log.Lines()[0].c_str());
  api->Release();
}

struct TJoinCase {
  const char* name;
  std::function<void(const char* flowPath)> run;
};

const TJoinCase kJoinCases[] = {
    {"Trader",
     [](const char* p) { JoinAround<CZenqFtdcTraderApi, CZenqFtdcTraderSpi>(wuxtest::CreateTrader(p)); }},
    {"Mduser",
     [](const char* p) { JoinAround<CZenqFtdcMduserApi, CZenqFtdcMduserSpi>(wuxtest::CreateMduser(p)); }},
    {"Morix", [](const char* p) { JoinAround<CMorixFtdcMdApi, CMorixFtdcMdSpi>(wuxtest::CreateMorix(p)); }},
};

void PrintTo(const TJoinCase& c, std::ostream* out) { *out << c.name; }

class Join : public ::testing::TestWithParam<TJoinCase> {};

TEST_P(Join, ReturnsOneAtOnceBeforeInitAndInACallback) {
  const TJoinCase& c = GetParam();
  wuxtest::TempDir dir;
  wuxtest::ChildResult result = wuxtest::RunInChild([&] {
    tavir_wux::CWuxRegister::Init();  // the front's framework
    c.run((dir.Path() + "/").c_str());
  });
  ASSERT_TRUE(result.exited) << "signal " << result.status << "\n" << result.err;
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(result.err, "before Init 1\nin a callback 1\n");
}

INSTANTIATE_TEST_SUITE_P(Libraries, Join, ::testing::ValuesIn(kJoinCases),
                         [](const ::testing::TestParamInfo<TJoinCase>& info) { return info.param.name; });

}  // namespace
