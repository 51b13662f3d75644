#include "vimboapi/zenquserapi/UserDialogFlow.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace tavir_wux {
namespace {

// A small node limit shows the refusal without 10000 appends.
TEST(UserDialogFlow, FullFlowRefusesTheNewPackageAndKeepsTheWaitingOnes) {
  CFtdcUserDialogFlow flow(true, 3, 16384, 1);
  const char* packages[] = {"one", "two", "three"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(i, flow.Append(packages[i], static_cast<int>(strlen(packages[i]) + 1)));
  }
  EXPECT_EQ(-1, flow.Append("four", 5));
  EXPECT_EQ(3, flow.GetCount());

  char buffer[16];
  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(static_cast<int>(strlen(packages[i]) + 1), flow.Get(i, buffer, sizeof buffer));
    EXPECT_STREQ(packages[i], buffer);
  }
  // Reading made room again; ids go on from the count.
  EXPECT_EQ(3, flow.Append("four", 5));
  EXPECT_EQ(4, flow.GetCount());
}

TEST(UserDialogFlow, ReadPackagesLeaveMemory) {
  CFtdcUserDialogFlow flow(true, 10000, 16384, 1);
  char buffer[64];
  for (int i = 0; i < 100; ++i) {
    ASSERT_EQ(i, flow.Append("package", 8));
    ASSERT_EQ(8, flow.Get(i, buffer, sizeof buffer));
    // Only the packages not read yet are kept.
    EXPECT_EQ(i + 1, flow.GetFirstKeptId());
  }
}

TEST(UserDialogFlow, TruncateMovesTheCount) {
  CFtdcUserDialogFlow flow(true, 10000, 16384, 1);
  for (int i = 0; i < 5; ++i) flow.Append("x", 1);
  EXPECT_TRUE(flow.Truncate(0));
  EXPECT_EQ(0, flow.GetCount());
  EXPECT_EQ(0, flow.Append("y", 1));
}

// Writers under the flow's lock, a reader polling the lock-free count: every package
// arrives once and in order per writer (the sanitizer build checks the locking).
TEST(UserDialogFlow, ConcurrentWritersAndReaderSeeEveryPackage) {
  CFtdcUserDialogFlow flow(true, 10000, 16384, 2);
  const int kPerWriter = 2000;
  std::vector<std::thread> writers;
  for (int w = 0; w < 2; ++w) {
    writers.emplace_back([&flow, w] {
      for (int i = 0; i < kPerWriter; ++i) {
        int value[2] = {w, i};
        while (flow.Append(value, sizeof value) < 0) std::this_thread::yield();
      }
    });
  }
  int next[2] = {0, 0};
  int read = 0;
  while (read < 2 * kPerWriter) {
    if (read < flow.GetCount()) {
      int value[2];
      ASSERT_EQ(static_cast<int>(sizeof value), flow.Get(read, value, sizeof value));
      ASSERT_EQ(next[value[0]], value[1]);
      ++next[value[0]];
      ++read;
    } else {
      std::this_thread::yield();
    }
  }
  for (auto& t : writers) t.join();
}

}  // namespace
}  // namespace tavir_wux
