/*
 * Tests CUserFlow, a package counter that, when persisting, keeps a phase number and a count in a
 * "<name>.con" text file under the flow path. Each test builds a flow in a fresh temporary
 * directory with its reuse and persist flags, drives Append, Truncate and SetCommPhaseNo, then
 * reads the file back as exact text: a phase right-aligned to five characters, a comma, a count
 * right-aligned to ten, and a newline. The fatal cases run in a child process, so their exit does
 * not end the test run.
 */
#include "vimboapi/zenquserapi/UserFlow.h"

#include <gtest/gtest.h>

#include <string>

#include "support/ChildProcess.h"
#include "support/TempDir.h"
#include "vimboapi/zenquserapi/TopicsFiles.h"

using namespace tavir_wux;
using topicstest::ReadAll;
using topicstest::WriteAll;

namespace {

// The trailing slash puts the file at dir/<name>.con; a path without one is used as a prefix of
// the file name instead.
std::string FlowPath(const wuxtest::TempDir& dir) { return dir.Path() + "/"; }

}  // namespace

TEST(UserFlow, PersistingFlowWritesSeventeenBytesAfterEveryChange) {
  wuxtest::TempDir dir;
  CUserFlow flow("Private", FlowPath(dir).c_str(), true, true);
  // The file is written at construction, before any package, with phase 0 and count 0.
  EXPECT_EQ(ReadAll(dir.File("Private.con")), "    0,         0\n");
  // Append returns the new package's id, counting from 0, and the file text follows each call.
  EXPECT_EQ(flow.Append(nullptr, 0), 0);
  EXPECT_EQ(flow.Append(nullptr, 0), 1);
  EXPECT_EQ(flow.Append(nullptr, 0), 2);
  EXPECT_EQ(flow.GetCount(), 3);
  EXPECT_EQ(ReadAll(dir.File("Private.con")), "    0,         3\n");

  // A store-sequence subscriber moves the count to a package's own number.
  EXPECT_TRUE(flow.Truncate(1234567890));
  // Ten digits fill the count field exactly, so no padding remains.
  EXPECT_EQ(ReadAll(dir.File("Private.con")), "    0,1234567890\n");
  EXPECT_EQ(*flow.GetCountPointer(), 1234567890);
}

TEST(UserFlow, RestartResumesFromTheFileAndANewPhaseStartsAgainAtZero) {
  wuxtest::TempDir dir;
  {
    CUserFlow flow("Public", FlowPath(dir).c_str(), true, true);
    flow.SetCommPhaseNo(17000);
    for (int i = 0; i < 5; ++i) flow.Append(nullptr, 0);
  }
  EXPECT_EQ(ReadAll(dir.File("Public.con")), "17000,         5\n");

  // A second flow on the same file with reuse on reads phase and count back from it.
  CUserFlow again("Public", FlowPath(dir).c_str(), true, true);
  EXPECT_EQ(again.GetCount(), 5);
  EXPECT_EQ(again.GetCommPhaseNo(), 17000);
  // The same phase (a second login of the day) keeps the count.
  again.SetCommPhaseNo(17000);
  EXPECT_EQ(again.GetCount(), 5);
  EXPECT_EQ(ReadAll(dir.File("Public.con")), "17000,         5\n");
  // The next trading day starts over.
  again.SetCommPhaseNo(17001);
  EXPECT_EQ(again.GetCount(), 0);
  EXPECT_EQ(ReadAll(dir.File("Public.con")), "17001,         0\n");
}

// 40000 is above 32767 but within 16 bits unsigned; it must be read back as 40000, not as a
// negative value.
TEST(UserFlow, PhaseAboveSignedSixteenBitsSurvivesARestart) {
  wuxtest::TempDir dir;
  {
    CUserFlow flow("User", FlowPath(dir).c_str(), true, true);
    flow.SetCommPhaseNo(40000);
    flow.Append(nullptr, 0);
  }
  CUserFlow again("User", FlowPath(dir).c_str(), true, true);
  EXPECT_EQ(again.GetCommPhaseNo(), 40000);
  EXPECT_EQ(again.GetCount(), 1);
}

TEST(UserFlow, UnreadableOrDamagedFilesAreRewrittenWithWhatWasSound) {
  struct Case {
    const char* stored;
    const char* rewritten;
    int count;
  } cases[] = {
      {"12345", "12345,         0\n", 0},                 // phase only, no comma
      {"garbage\n", "    0,         0\n", 0},             // nothing readable
      {"", "    0,         0\n", 0},                      // empty file
      {"    7,        42\n", "    7,        42\n", 42},  // intact: left as it is
      {"65535,2147483647\n", "65535,2147483647\n", 2147483647},  // the widest: intact
      // A count the library never writes: negative, or beyond 32 bits, which would be read
      // back negative; the phase stays and the longer text goes.
      {"    7,        -1\n", "    7,         0\n", 0},
      {"    7,2147483648\n", "    7,         0\n", 0},
      {"    7,4294967295\n", "    7,         0\n", 0},
      {"    7,99999999999999999999999999999999\n", "    7,         0\n", 0},
      // A phase beyond 16 bits, or negative, is damaged as a whole.
      {"65536,        42\n", "    0,         0\n", 0},
      {"   -1,        42\n", "    0,         0\n", 0},
  };
  // Each case gets its own directory, so no file is carried over from the case before it.
  for (const Case& c : cases) {
    wuxtest::TempDir dir;
    WriteAll(dir.File("ForQuote.con"), c.stored);
    CUserFlow flow("ForQuote", FlowPath(dir).c_str(), true, true);
    EXPECT_EQ(ReadAll(dir.File("ForQuote.con")), c.rewritten) << c.stored;
    EXPECT_EQ(flow.GetCount(), c.count) << c.stored;
  }
}

TEST(UserFlow, WithoutReuseTheStoredCountIsDiscarded) {
  wuxtest::TempDir dir;
  WriteAll(dir.File("Private.con"), "    3,        99\n");
  // With reuse off, both the stored phase 3 and the count 99 are dropped and the file is rewritten
  // as zeros.
  CUserFlow flow("Private", FlowPath(dir).c_str(), false, true);
  EXPECT_EQ(flow.GetCount(), 0);
  EXPECT_EQ(ReadAll(dir.File("Private.con")), "    0,         0\n");
}

TEST(UserFlow, NonPersistingFlowCountsInMemoryOnly) {
  wuxtest::TempDir dir;
  CUserFlow flow("Private", FlowPath(dir).c_str(), true, false);
  flow.Append(nullptr, 0);
  flow.Append(nullptr, 0);
  EXPECT_EQ(flow.GetCount(), 2);
  EXPECT_TRUE(flow.Truncate(7));
  // A phase change from 0 to 3 resets the count to 0, overwriting the 7 set by Truncate.
  flow.SetCommPhaseNo(3);
  EXPECT_EQ(flow.GetCount(), 0);
  // A non-persisting flow never creates its file; ReadAll returns "<missing>" for an absent one.
  EXPECT_EQ(ReadAll(dir.File("Private.con")), "<missing>");
}

TEST(UserFlow, FlowPathWithoutSeparatorPrefixesTheFileName) {
  wuxtest::TempDir dir;
  CUserFlow flow("0000000a", (dir.Path() + "/flow").c_str(), true, true);
  EXPECT_EQ(ReadAll(dir.File("flow0000000a.con")), "    0,         0\n");
}

TEST(UserFlow, FatalForms) {
  wuxtest::TempDir dir;
  std::string missing = dir.Path() + "/no/such/dir/";
  // A directory that does not exist makes the constructor end the process with the quoted message.
  wuxtest::ChildResult open = wuxtest::RunInChild([&] { CUserFlow flow("Private", missing.c_str(), true, true); });
  // The check passes if the child was killed or exited with a non-zero status.
  EXPECT_FALSE(open.exited && open.status == 0);
  EXPECT_NE(open.out.find("can not open CFlow file"), std::string::npos) << open.out;

  std::string path = FlowPath(dir);
  // Get on a non-persisting flow ends the process instead of returning a result.
  wuxtest::ChildResult get = wuxtest::RunInChild([&] {
    CUserFlow flow("Private", path.c_str(), true, false);
    char buffer[8];
    flow.Get(0, buffer, sizeof(buffer));
  });
  EXPECT_FALSE(get.exited && get.status == 0);
  EXPECT_NE(get.out.find("Can't use this function - CUserFlow::Get"), std::string::npos) << get.out;
}
