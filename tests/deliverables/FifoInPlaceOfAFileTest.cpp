// A FIFO in place of a file that the three libraries, as an application loads them, open
// before Init: a resume record, a topic's count file, a log. Nobody opens its other end,
// so opening it as a file would wait for ever; instead the run ends with the outcome of
// that file when it cannot be opened: a resume record is passed over, a log prints what
// it prints and is not written, a count file stops the process with its message. Each
// case runs in a child, in a fresh current directory with the flow directory "flow/"; a
// wait shows as a child killed at the bound.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "deliverables/LibraryObjects.h"
#include "support/ChildProcess.h"
#include "support/PseudoTerminal.h"
#include "support/TempDir.h"

namespace {

const char kFlowPath[] = "flow/";
const char kCountFileMessage[] = "RuntimeError:can not open CFlow file";

struct TFifoCase {
  std::string name;
  // The file made a FIFO, from the run's current directory.
  const char* fifo;
  // Creates the library object, uses it up to Init, calls Init and Release.
  std::function<void()> run;
  // True when the run stops the process by design.
  bool stops;
  // The lines of the libraries' diagnostics (see Diagnostics) the run prints.
  std::vector<std::string> printed;
};

void PrintTo(const TFifoCase& c, std::ostream* out) { *out << c.name; }

template <class TApi>
void InitAndRelease(TApi* api) {
  api->Init();
  api->Release();
  fprintf(stderr, "released\n");
}

void Trader(const std::function<void(CZenqFtdcTraderApi*)>& use) {
  CZenqFtdcTraderApi* api = wuxtest::CreateTrader(kFlowPath);
  use(api);
  InitAndRelease(api);
}

const TFifoCase kCases[] = {
    {"TraderResumeRecord", "flow/TraderApiresume.con", [] { Trader([](CZenqFtdcTraderApi*) {}); }, false, {}},
    {"QueryResumeRecord", "flow/QryApiresume.con", [] { Trader([](CZenqFtdcTraderApi*) {}); }, false, {}},
    {"PrivateTopicCountFile", "flow/Private.con",
     [] { Trader([](CZenqFtdcTraderApi* api) { api->SubscribePrivateTopic(static_cast<TResumeType>(1)); }); }, true,
     {kCountFileMessage}},
    {"TraderRequestLog", "req.log_trade",
     [] { Trader([](CZenqFtdcTraderApi* api) { api->OpenRequestLog("req.log"); }); }, false,
     {"Can't open request log file [req.log_trade]"}},
    {"TraderResponseLog", "rsp.log_trade",
     [] { Trader([](CZenqFtdcTraderApi* api) { api->OpenResponseLog("rsp.log"); }); }, false, {}},
    {"MduserResumeRecord", "flow/MduserApiresume.con", [] { InitAndRelease(wuxtest::CreateMduser(kFlowPath)); },
     false, {}},
    {"MduserTopicCountFile", "flow/0000000a.con",
     [] {
       CZenqFtdcMduserApi* api = wuxtest::CreateMduser(kFlowPath);
       api->SubscribeTopic(10, static_cast<TResumeType>(1));
       InitAndRelease(api);
     },
     true, {kCountFileMessage}},
    {"MorixResumeRecord", "flow/MduserApiresume.con", [] { InitAndRelease(wuxtest::CreateMorix(kFlowPath)); }, false,
     {}},
};

// The lines of standard output that say a file could not be opened or that stop the
// process, without the source line a stop names.
std::vector<std::string> Diagnostics(const std::string& out) {
  std::vector<std::string> lines;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("Can't open", 0) == 0 || line.rfind("RuntimeError:", 0) == 0 ||
        line.rfind("DesignError:", 0) == 0) {
      lines.push_back(line.substr(0, line.find(" in line ")));
    }
  }
  return lines;
}

class FifoInPlaceOfAFile : public ::testing::TestWithParam<TFifoCase> {};

TEST_P(FifoInPlaceOfAFile, RunEndsWithTheFilesOutcome) {
  const TFifoCase& c = GetParam();
  wuxtest::TempDir dir;
  ASSERT_EQ(mkdir(dir.File("flow").c_str(), 0755), 0);
  const std::string fifo = dir.File(c.fifo);
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);

  wuxtest::ChildResult result = wuxtest::RunInChild(
      [&] {
        if (chdir(dir.Path().c_str()) != 0) return;
        c.run();
      },
      wuxtest::kChildWaitMs);
  ASSERT_TRUE(result.exited) << "signal " << result.status << "\n" << result.out << result.err;
  EXPECT_EQ(result.status, c.stops ? 1 : 0) << result.out << result.err;
  EXPECT_EQ(result.err, c.stops ? "" : "released\n");
  EXPECT_EQ(Diagnostics(result.out), c.printed) << result.out;
  struct stat info;
  ASSERT_EQ(lstat(fifo.c_str(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

INSTANTIATE_TEST_SUITE_P(LibraryFiles, FifoInPlaceOfAFile, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<TFifoCase>& info) { return info.param.name; });

// A count file linked to a pseudo-terminal's master, which gives nothing to read: the
// subscription once waited for ever; the run now stops as for a FIFO.
TEST(TerminalInPlaceOfACountFile, RunStopsAsForAFifo) {
  wuxtest::TempDir dir;
  ASSERT_EQ(mkdir(dir.File("flow").c_str(), 0755), 0);
  ASSERT_EQ(symlink("/dev/ptmx", dir.File("flow/0000000a.con").c_str()), 0);
  wuxtest::ChildResult result = wuxtest::RunInChild(
      [&] {
        if (chdir(dir.Path().c_str()) != 0) return;
        CZenqFtdcMduserApi* api = wuxtest::CreateMduser(kFlowPath);
        api->SubscribeTopic(10, static_cast<TResumeType>(1));
        InitAndRelease(api);
      },
      wuxtest::kChildWaitMs);
  ASSERT_TRUE(result.exited) << "signal " << result.status << "\n" << result.out << result.err;
  EXPECT_EQ(result.status, 1) << result.out << result.err;
  EXPECT_EQ(Diagnostics(result.out), std::vector<std::string>{kCountFileMessage}) << result.out;
}

// A daemon (a process that leads its session without a controlling terminal) whose
// resume record or log is a link to a terminal's slave: the terminal, opened to be
// refused for reading or to be written, never becomes the daemon's controlling terminal,
// whose hang-up would end it with SIGHUP. A count file on a terminal stops the process,
// so its two opens are tried in the open helper's tests.
TEST(TerminalInPlaceOfAFile, DaemonGainsNoControllingTerminal) {
  for (const TFifoCase& c : kCases) {
    if (c.stops) continue;
    SCOPED_TRACE(c.name);
    wuxtest::PseudoTerminal terminal;
    if (!terminal.Ok()) {
      GTEST_SKIP() << "no pseudo-terminal here";
    }
    wuxtest::TempDir dir;
    ASSERT_EQ(mkdir(dir.File("flow").c_str(), 0755), 0);
    ASSERT_EQ(symlink(terminal.SlavePath().c_str(), dir.File(c.fifo).c_str()), 0);
    wuxtest::ChildResult result = wuxtest::RunInChild(
        [&] {
          if (chdir(dir.Path().c_str()) != 0 || !wuxtest::LeadNewSession()) return;
          c.run();
          fprintf(stderr, "%s\n", wuxtest::ControllingTerminalState());
        },
        wuxtest::kChildWaitMs);
    ASSERT_TRUE(result.exited) << "signal " << result.status << "\n" << result.out << result.err;
    EXPECT_EQ(result.err, "released\nno controlling terminal\n") << result.out;
  }
}

}  // namespace
