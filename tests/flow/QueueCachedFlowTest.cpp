/*
 * Tests for CQueueCachedFlow, a cached flow that tracks the last node read. When its first
 * constructor argument is true, it drops nodes already read as new nodes are appended. The tests
 * show that each append drops at most ten read nodes and never the last one read, that a zero-copy
 * read counts only the node before the one handed out, and that truncation, phase changes and
 * clearing pull the last read id back.
 */
#include "flow/QueueCachedFlow.h"

#include <gtest/gtest.h>

#include <string>

#include "flow/FlowTestSupport.h"

using namespace tavir_wux;
using flowtest::Append;
using flowtest::Node;

namespace {

// Copying ids from through to, inclusive, marks each of them as read.
void CopyOut(CQueueCachedFlow& flow, int from, int to) {
  char buffer[64];
  for (int id = from; id <= to; ++id) ASSERT_GE(flow.Get(id, buffer, sizeof buffer), 0) << id;
}

}  // namespace

TEST(QueueCachedFlow, PopReadDropsAtMostTenReadNodesPerAppendAndNeverTheLastRead) {
  CQueueCachedFlow flow(true, 0, 256, 2);
  for (int i = 0; i < 30; ++i) Append(flow, "node" + std::to_string(i));
  CopyOut(flow, 0, 24);
  EXPECT_EQ(flow.GetLastReadId(), 24);

  // The last read id is 24. Each append drops up to ten read nodes, so the first kept id goes 0,
  // 10, 20, then stops at 24, the last node read.
  const int keptAfter[] = {10, 20, 24, 24};
  for (int kept : keptAfter) {
    Append(flow, "more");
    EXPECT_EQ(flow.GetFirstKeptId(), kept);
  }
  EXPECT_EQ(Node(flow, 23), "<none>");
  EXPECT_EQ(Node(flow, 24), "node24");
  EXPECT_EQ(Node(flow, 29), "node29");
  EXPECT_EQ(flow.GetCount(), 34);
}

TEST(QueueCachedFlow, ZeroCopyReadKeepsTheNodeItGaveOut) {
  CQueueCachedFlow flow(true, 0, 256, 0);
  for (int i = 0; i < 5; ++i) Append(flow, "n" + std::to_string(i));
  void* address = nullptr;
  // Handing out node 3 in place records only id 2 as read, so node 3 and its address survive the
  // next append.
  ASSERT_EQ(flow.GetNodeAddress(3, &address), 2);
  EXPECT_EQ(flow.GetLastReadId(), 2);  // node 3 is still being looked at
  Append(flow, "n5");
  EXPECT_EQ(flow.GetFirstKeptId(), 2);
  EXPECT_EQ(std::string(static_cast<char*>(address), 2), "n3");

  // A failed read leaves the last read id unchanged.
  EXPECT_LT(flow.GetNodeAddress(0, &address), 0);  // a failed read records nothing
  EXPECT_EQ(flow.GetLastReadId(), 2);
}

TEST(QueueCachedFlow, WithoutPopReadNothingIsDropped) {
  CQueueCachedFlow flow(false, 0, 256, 0);
  for (int i = 0; i < 5; ++i) Append(flow, "n" + std::to_string(i));
  CopyOut(flow, 0, 4);
  for (int i = 0; i < 5; ++i) Append(flow, "m");
  EXPECT_EQ(flow.GetFirstKeptId(), 0);
  EXPECT_EQ(Node(flow, 0), "n0");
}

TEST(QueueCachedFlow, LastReadIdFollowsTruncationClearingAndPhase) {
  CQueueCachedFlow flow(true, 0, 256, 0);
  for (int i = 0; i < 10; ++i) Append(flow, "n" + std::to_string(i));
  CopyOut(flow, 0, 8);
  // Truncating to 5 removes ids 5 to 8, so the last read id falls to 4. Truncating to 7, above the
  // count, fails and changes nothing.
  EXPECT_TRUE(flow.Truncate(5));
  EXPECT_EQ(flow.GetLastReadId(), 4);
  EXPECT_FALSE(flow.Truncate(7));
  EXPECT_EQ(flow.GetLastReadId(), 4);

  flow.SetCommPhaseNo(3);
  // A phase change clears the flow, so no node has been read: -1.
  EXPECT_EQ(flow.GetLastReadId(), -1);
  EXPECT_EQ(flow.GetCount(), 0);

  Append(flow, "a");
  CopyOut(flow, 0, 0);
  EXPECT_TRUE(flow.Truncate(0));
  EXPECT_EQ(flow.GetLastReadId(), -1);
}
