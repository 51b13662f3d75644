/*
 * Tests how CEventMonitor::ReportEvent passes reports to the globally installed sink, filtered by
 * the level threshold and formatted according to the category-only flag. RecordingSink keeps every
 * Deliver call so the tests can look at it. The SinkInstalled fixture sets the three globals
 * before each test and resets them afterwards, so tests without the fixture start with no sink.
 * Other tests cover the CMonitorIndex count, the file name kept by CDesignError, and fatal error
 * forms, which run in a child process because they end it.
 */
#include "event/EventMonitor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "event/Errors.h"
#include "event/FatalError.h"
#include "support/ChildProcess.h"

using namespace tavir_wux;

namespace {

// One Deliver call, copied into strings so it stays valid after the call returns.
struct Delivered {
  std::string sinkName;
  int sinkId;
  std::string kind;
  int level;
  std::string text;
  bool flag;
};

class RecordingSink : public CEventSink {
 public:
  // The name "test" and id 7 must come back as sinkName and sinkId in every delivery.
  RecordingSink() : CEventSink("test", 7) {}
  std::vector<Delivered> got;

 protected:
  int Deliver(const char* name, int id, const char* kind, int level, const char* text, bool flag) override {
    got.push_back({name, id, kind, level, text, flag});
    return 0;
  }
};

class SinkInstalled : public ::testing::Test {
 protected:
  void SetUp() override {
    g_ReportSink = &sink;
    g_ReportSinkLevel = LOG_ERROR;
    g_ReportCategoryOnly = false;
  }
  // The reset matters to NoSinkDropsReportsWithoutReadingArguments, which asserts that no sink is
  // installed.
  void TearDown() override {
    g_ReportSink = nullptr;
    g_ReportSinkLevel = 0;
    g_ReportCategoryOnly = false;
  }
  RecordingSink sink;
};

}  // namespace

TEST(EventMonitor, NoSinkDropsReportsWithoutReadingArguments) {
  ASSERT_EQ(g_ReportSink, nullptr);
  // A %s with a bad pointer would crash if the report were formatted.
  CEventMonitor::ReportEvent(LOG_EMERGENCY, "wux_frame", "%s", reinterpret_cast<const char*>(1));
}

TEST_F(SinkInstalled, ThresholdPassesOnlyLevelsUpToIt) {
  for (int level = 0; level <= 6; ++level) {
    // With the threshold at LOG_ERROR (3), the levels 0 to 3 pass and 4 to 6 are dropped, so 4 of
    // the 7 reports arrive. A lower number means a more severe level.
    CEventMonitor::ReportEvent(level, "Connect", "n=%d", level);
  }
  ASSERT_EQ(sink.got.size(), 4u);
  for (int level = 0; level <= 3; ++level) {
    EXPECT_EQ(sink.got[level].level, level);
  }
}

TEST_F(SinkInstalled, TextFormHasCategoryAndLevelUnlessCategoryOnly) {
  g_ReportSinkLevel = LOG_DEBUG;
  CEventMonitor::ReportEvent(LOG_INFO, "Connect", "front %s", "tcp://x:1");
  g_ReportCategoryOnly = true;
  CEventMonitor::ReportEvent(LOG_INFO, "Connect", "front %s", "tcp://x:1");
  ASSERT_EQ(sink.got.size(), 2u);
  // The full form is category, level number (LOG_INFO is 5) and message. With the category-only
  // flag the number is left out.
  EXPECT_EQ(sink.got[0].text, "Connect 5 front tcp://x:1");
  EXPECT_EQ(sink.got[0].kind, "event");
  EXPECT_EQ(sink.got[0].sinkName, "test");
  EXPECT_EQ(sink.got[0].sinkId, 7);
  EXPECT_FALSE(sink.got[0].flag);
  EXPECT_EQ(sink.got[1].text, "Connect front tcp://x:1");
}

TEST_F(SinkInstalled, LongTextIsCutAt4095) {
  std::string big(5000, 'x');
  CEventMonitor::ReportEvent(LOG_ERROR, "wux_frame", "%s", big.c_str());
  ASSERT_EQ(sink.got.size(), 1u);
  // The cap covers the whole text: the 12-character prefix "wux_frame 3 " plus 4083 of the 5000
  // message characters.
  EXPECT_EQ(sink.got[0].text.size(), 4095u);
  EXPECT_EQ(sink.got[0].text.substr(0, 12), "wux_frame 3 ");
}

TEST(EventMonitor, MonitorIndexListTracksEntriesButNotTheMonitor) {
  int before = CMonitorIndex::GetIndexCount();
  {
    struct Index : CMonitorIndex {
      void ReportIndex() override {}
    } a;
    // Building a monitor must not change the count; only the Index entry a adds 1, and the count
    // falls back once a leaves scope.
    CEventMonitor monitor("", "", "");
    EXPECT_EQ(CMonitorIndex::GetIndexCount(), before + 1);
    EXPECT_EQ(monitor.GetLevelNames().size(), 7u);
    EXPECT_EQ(monitor.GetLevelNames()[6], "LOG_DEBUG");
  }
  EXPECT_EQ(CMonitorIndex::GetIndexCount(), before);
}

TEST(EventMonitor, DesignErrorKeepsItsOwnFileName) {
  char file[32] = "source/a";
  CDesignError error("m", file, 3);
  // Changing the caller's buffer afterwards shows that the error kept its own copy of the name.
  file[0] = 'X';
  EXPECT_STREQ(error.GetFile(), "source/a");
  EXPECT_EQ(error.GetLine(), 3);
}

TEST(FatalForms, PrintLineAndStopWithFailureStatus) {
  struct Case {
    void (*raise)();
    const char* printedPrefix;  // nullptr: prints nothing
  };
  const Case cases[] = {
      {[] { RuntimeError("Can not init socket"); }, "RuntimeError:Can not init socket in line "},
      {[] { DesignError("Empty location"); }, "DesignError:Empty location in line "},
      {[] { ChannelError("bind failed"); }, nullptr},
      {[] { EmergencyExit("Error early revision !!"); }, nullptr},
  };
  for (const Case& c : cases) {
    // Each case runs in a child, because raising one of these forms ends the process.
    wuxtest::ChildResult r = wuxtest::RunInChild([&] {
      // An exit-time destructor must not run.
      static struct AtExit {
        ~AtExit() { printf("unload ran\n"); }
      } atExit;
      (void)atExit;
      c.raise();
    });
    EXPECT_TRUE(r.exited);
    EXPECT_NE(r.status, 0);
    if (c.printedPrefix) {
      EXPECT_EQ(r.out.rfind(c.printedPrefix, 0), 0u) << r.out;
      EXPECT_NE(r.out.find(" of file tests/event/EventMonitorTest\n"), std::string::npos) << r.out;
    } else {
      // An exact empty match also shows that the AtExit destructor did not run, since it would
      // print "unload ran".
      EXPECT_EQ(r.out, "");
    }
  }
}
