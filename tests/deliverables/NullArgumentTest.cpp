// Null arguments at the public operations of the three libraries that take a text or an
// array, as an application loads them: nothing is thrown and nothing crashes. A null text
// does what the empty text does, a stop of the process included (an empty front location
// stops it by design); a null log name opens nothing; a null array with a positive count
// is refused with -1 and sends nothing; a null entry of an array is an empty instrument.
// Each case runs in a child, in a fresh current directory.
#include <dirent.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "deliverables/LibraryObjects.h"
#include "startup/WuxRegister.h"
#include "support/CallbackLog.h"
#include "support/ChildProcess.h"
#include "support/TempDir.h"

namespace {

using tavir_wux::CTestFront;
using tavir_wux::TReceivedPackage;
using wuxtest::CallbackLog;
using wuxtest::kChildWaitMs;

constexpr uint32_t kTidReqUserLogout = 0x5003;
// A name server nobody listens to: registering it connects nothing before Init.
const char kNameServer[] = "tcp://127.0.0.1:1";
const char kFlowPath[] = "flow/";

void Report(const char* what, int value) { fprintf(stderr, "%s %d\n", what, value); }

// The entries of the current directory, sorted: what the call created there.
void ReportFiles() {
  std::vector<std::string> names;
  if (DIR* dir = opendir(".")) {
    while (dirent* entry = readdir(dir)) {
      std::string name = entry->d_name;
      if (name != "." && name != "..") names.push_back(name);
    }
    closedir(dir);
  }
  std::sort(names.begin(), names.end());
  std::string line = "files:";
  for (const std::string& name : names) line += " " + name;
  fprintf(stderr, "%s\n", line.c_str());
}

class CMdSpi : public CZenqFtdcMduserSpi {
 public:
  void OnFrontConnected() override { log.Add("connected"); }
  void OnRspUserLogin(CFTDZenqRspUserLoginField*, CFTDZenqRspInfoField*, int, bool) override { log.Add("login"); }
  CallbackLog log;
};

class CMorixSpi : public CMorixFtdcMdSpi {
 public:
  void OnFrontConnected() override { log.Add("connected"); }
  void OnRspUserLogin(CMorixFtdcRspUserLoginField*, CMorixFtdcRspInfoField*, int, bool) override { log.Add("login"); }
  CallbackLog log;
};

// A market-data object of either library, logged in at a test front; released at the end
// of the scope.
template <class TApi, class TSpi, class TLogin, class TLogout>
class CLoggedIn {
 public:
  explicit CLoggedIn(TApi* api) : m_pApi(api) {
    wuxtest::AnswerLogins(&m_Front);
    m_pApi->RegisterSpi(&m_Spi);
    m_pApi->RegisterFront(m_Front.Location().c_str());
    m_pApi->Init();
    TLogin login = wuxtest::LoginRecord<TLogin>();
    if (!m_Spi.log.WaitFor("connected", 1, kChildWaitMs) || m_pApi->ReqUserLogin(&login, 1) != 0 ||
        !m_Spi.log.WaitFor("login", 1, kChildWaitMs)) {
      fprintf(stderr, "not logged in\n");
    }
  }
  ~CLoggedIn() { m_pApi->Release(); }
  TApi* operator->() const { return m_pApi; }

  // Reports the packages of tid that reached the front, each as its instruments: a
  // logout sent behind them on the same flow shows that everything sent before it has
  // arrived.
  void ReportSent(uint32_t tid) {
    TLogout logout{};
    m_pApi->ReqUserLogout(&logout, 2);
    if (!m_Front.WaitForTid(kTidReqUserLogout, nullptr, kChildWaitMs)) fprintf(stderr, "no logout\n");
    std::string line = "sent:";
    for (const TReceivedPackage& package : m_Front.Requests()) {
      if (package.tid != tid) continue;
      line += " (";
      CFTDZenqSpecificInstrumentField instrument;
      for (int i = 0; package.Get(&instrument, i); ++i) line += std::string("[") + instrument.InstrumentID + "]";
      line += ")";
    }
    fprintf(stderr, "%s\n", line.c_str());
  }

 private:
  CTestFront m_Front;
  TSpi m_Spi;
  TApi* m_pApi;  // ended by Release
};

using CLoggedInMduser = CLoggedIn<CZenqFtdcMduserApi, CMdSpi, CFTDZenqReqUserLoginField, CFTDZenqReqUserLogoutField>;
using CLoggedInMorix = CLoggedIn<CMorixFtdcMdApi, CMorixSpi, CMorixFtdcReqUserLoginField, CMorixFtdcUserLogoutField>;

struct TNullCase {
  std::string name;
  // Makes the call with text as the argument under test: null, and for a case that
  // compares, the empty text too. A case of an array ignores it.
  std::function<void(const char* text)> call;
  // What the case ends with: 0 when it returns, 1 when the process stops by design.
  int exitStatus;
  // Null: with null the case does exactly what it does with the empty text (the same
  // exit, the same output). Otherwise what the child reports on standard error.
  const char* reported;
  // With reported: what standard output ends with (the libraries' own lines).
  const char* printedLast = "";
};

// The objects made for the operations other than the factories.
CZenqFtdcTraderApi* Trader() { return wuxtest::CreateTrader(kFlowPath); }
CZenqFtdcMduserApi* Mduser() { return wuxtest::CreateMduser(kFlowPath); }
CMorixFtdcMdApi* Morix() { return wuxtest::CreateMorix(kFlowPath); }

char g_Instrument[] = "a";

const TNullCase kTextCases[] = {
    // The trader library.
    {"TraderCreateFtdcTraderApi",
     [](const char* text) {
       CZenqFtdcTraderApi* api = wuxtest::CreateTrader(text);
       api->Init();
       api->Release();
       ReportFiles();
     },
     0, nullptr},
    {"TraderRegisterFront", [](const char* text) { Trader()->RegisterFront(text); }, 1, nullptr},
    {"TraderRegisterQryFront", [](const char* text) { Trader()->RegisterQryFront(text); }, 1, nullptr},
    {"TraderRegisterNameServerLocation", [](const char* text) { Trader()->RegisterNameServer(text, "user"); }, 1,
     nullptr},
    {"TraderRegisterNameServerUserInfo",
     [](const char* text) {
       CZenqFtdcTraderApi* api = Trader();
       api->RegisterNameServer(kNameServer, text);
       api->Release();
     },
     0, nullptr},
    {"TraderRegisterCertificateFileCertificate",
     [](const char* text) { Report("result", Trader()->RegisterCertificateFile(text, "k.pem", "ca.pem", "pw")); }, 0,
     nullptr},
    {"TraderRegisterCertificateFileKey",
     [](const char* text) { Report("result", Trader()->RegisterCertificateFile("c.pem", text, "ca.pem", "pw")); }, 0,
     nullptr},
    {"TraderRegisterCertificateFileCa",
     [](const char* text) { Report("result", Trader()->RegisterCertificateFile("c.pem", "k.pem", text, "pw")); }, 0,
     nullptr},
    {"TraderRegisterCertificateFilePassword",
     [](const char* text) { Report("result", Trader()->RegisterCertificateFile("c.pem", "k.pem", "ca.pem", text)); },
     0, nullptr},
    // A log name that cannot be opened: the trader object returns 1 all the same.
    {"TraderOpenRequestLog",
     [](const char* text) {
       Report("result", Trader()->OpenRequestLog(text));
       ReportFiles();
     },
     0, "result 1\nfiles: flow\n", "Can't open request log file []\nCan't open request log file []\n"},
    {"TraderOpenResponseLog",
     [](const char* text) {
       Report("result", Trader()->OpenResponseLog(text));
       ReportFiles();
     },
     0, "result 1\nfiles: flow\n"},

    // The market-data library.
    {"MduserCreateFtdcMduserApi",
     [](const char* text) {
       CZenqFtdcMduserApi* api = wuxtest::CreateMduser(text);
       api->Init();
       api->Release();
       ReportFiles();
     },
     0, nullptr},
    {"MduserRegisterFront", [](const char* text) { Mduser()->RegisterFront(text); }, 1, nullptr},
    {"MduserRegisterNameServerLocation", [](const char* text) { Mduser()->RegisterNameServer(text, "user"); }, 1,
     nullptr},
    {"MduserRegisterNameServerUserInfo",
     [](const char* text) {
       CZenqFtdcMduserApi* api = Mduser();
       api->RegisterNameServer(kNameServer, text);
       api->Release();
     },
     0, nullptr},
    {"MduserRegisterMultiChannelFront",
     [](const char* text) {
       CZenqFtdcMduserApi* api = Mduser();
       api->EnableMultiChannel(1);
       api->RegisterMultiChannelFront(text);
     },
     1, nullptr},
    {"MduserGetMarketTopic",
     [](const char* text) {
       CLoggedInMduser api(Mduser());
       Report("result", api->GetMarketTopic(text));
     },
     0, nullptr},

    // The alternate market-data library.
    {"MorixCreateFtdcMdApi",
     [](const char* text) {
       CMorixFtdcMdApi* api = wuxtest::CreateMorix(text);
       api->Init();
       api->Release();
       ReportFiles();
     },
     0, nullptr},
    {"MorixRegisterFront", [](const char* text) { Morix()->RegisterFront(text); }, 1, nullptr},
    {"MorixRegisterNameServerLocation", [](const char* text) { Morix()->RegisterNameServer(text, "user"); }, 1,
     nullptr},
    {"MorixRegisterNameServerUserInfo",
     [](const char* text) {
       CMorixFtdcMdApi* api = Morix();
       api->RegisterNameServer(kNameServer, text);
       api->Release();
     },
     0, nullptr},
};

// The array cases of a market-data library: a null array and a null entry, for a
// subscription and its cancellation.
template <class TLoggedIn, class TApi>
std::vector<TNullCase> ArrayCases(const std::string& library, TApi* (*make)()) {
  struct TArrayCall {
    const char* name;
    int (TApi::*call)(char* ppInstrumentID[], int nCount);
    uint32_t tid;
    bool nullArray;
    const char* reported;
  };
  const TArrayCall calls[] = {
      {"SubMarketDataNullArray", &TApi::SubMarketData, wuxtest::kTidReqSubMarketData, true, "result -1\nsent:\n"},
      {"UnSubMarketDataNullArray", &TApi::UnSubMarketData, wuxtest::kTidReqUnSubMarketData, true,
       "result -1\nsent:\n"},
      {"SubMarketDataNullEntry", &TApi::SubMarketData, wuxtest::kTidReqSubMarketData, false,
       "result 0\nsent: ([a][]) ()\n"},
      {"UnSubMarketDataNullEntry", &TApi::UnSubMarketData, wuxtest::kTidReqUnSubMarketData, false,
       "result 0\nsent: ([a][])\n"},
  };
  std::vector<TNullCase> cases;
  for (const TArrayCall& c : calls) {
    cases.push_back({library + c.name,
                     [make, c](const char*) {
                       TLoggedIn api(make());
                       char* ids[] = {g_Instrument, nullptr};
                       Report("result", (api.operator->()->*c.call)(c.nullArray ? nullptr : ids, 2));
                       api.ReportSent(c.tid);
                     },
                     0, c.reported});
  }
  return cases;
}

std::vector<TNullCase> NullCases() {
  std::vector<TNullCase> cases(std::begin(kTextCases), std::end(kTextCases));
  for (const std::vector<TNullCase>& more :
       {ArrayCases<CLoggedInMduser>("Mduser", Mduser), ArrayCases<CLoggedInMorix>("Morix", Morix)}) {
    cases.insert(cases.end(), more.begin(), more.end());
  }
  return cases;
}

void PrintTo(const TNullCase& c, std::ostream* out) { *out << c.name; }

// The libraries' output without what differs from run to run: the numbers of the threads
// that announce themselves, and the line of the test front's thread, which comes at any
// place among them.
std::string LibraryOutput(const std::string& text) {
  std::string kept = std::regex_replace(text, std::regex(".*name\\[\\.testfront\\]\n"), "");
  return std::regex_replace(kept, std::regex("ThreadId\\[[0-9]+\\]"), "ThreadId[]");
}

wuxtest::ChildResult RunCase(const TNullCase& c, const char* text) {
  wuxtest::TempDir dir;
  wuxtest::ChildResult result = wuxtest::RunInChild([&] {
    if (chdir(dir.Path().c_str()) != 0) return;
    tavir_wux::CWuxRegister::Init();  // the test fronts' framework, before any library's
    // The child must not go back into the test runner: what a library throws ends it here.
    try {
      c.call(text);
    } catch (const std::exception& e) {
      fprintf(stderr, "exception: %s\n", e.what());
      fflush(stderr);
      _exit(3);
    }
  });
  result.out = LibraryOutput(result.out);
  return result;
}

class NullArgument : public ::testing::TestWithParam<TNullCase> {};

TEST_P(NullArgument, NeitherThrowsNorCrashes) {
  const TNullCase& c = GetParam();
  wuxtest::ChildResult withNull = RunCase(c, nullptr);
  ASSERT_TRUE(withNull.exited) << "signal " << withNull.status << "\n" << withNull.out << withNull.err;
  EXPECT_EQ(withNull.status, c.exitStatus) << withNull.out << withNull.err;
  if (c.reported != nullptr) {
    EXPECT_EQ(withNull.err, c.reported);
    const std::string last = c.printedLast;
    EXPECT_TRUE(withNull.out.size() >= last.size() &&
                withNull.out.compare(withNull.out.size() - last.size(), last.size(), last) == 0)
        << withNull.out;
    return;
  }
  wuxtest::ChildResult withEmpty = RunCase(c, "");
  EXPECT_TRUE(withEmpty.exited);
  EXPECT_EQ(withEmpty.status, c.exitStatus);
  EXPECT_EQ(withNull.out, withEmpty.out);
  EXPECT_EQ(withNull.err, withEmpty.err);
}

INSTANTIATE_TEST_SUITE_P(PublicOperations, NullArgument, ::testing::ValuesIn(NullCases()),
                         [](const ::testing::TestParamInfo<TNullCase>& info) { return info.param.name; });

}  // namespace
