/*
 * Tests CEventQueue. Posted records go into a fixed-size ring, and synchronous nodes go on a
 * separate list that PeekEvent empties before the ring. ClearHandler clears the handler of queued
 * records while leaving them in place. DrainAll peeks until the queue is empty, and each PeekEvent
 * removes the record it returns.
 */
#include "event/EventQueue.h"

#include <gtest/gtest.h>

#include <vector>

#include "event/EventHandler.h"

using namespace tavir_wux;

namespace {

// Fake handler addresses, used here only as distinct values to compare.
CEventHandler* const kA = reinterpret_cast<CEventHandler*>(0x1000);
CEventHandler* const kB = reinterpret_cast<CEventHandler*>(0x2000);

// Collects records in the order PeekEvent hands them out, which empties the queue.
std::vector<CEventRecord> DrainAll(CEventQueue& queue) {
  std::vector<CEventRecord> records;
  CEventRecord record;
  while (queue.PeekEvent(&record)) records.push_back(record);
  return records;
}

}  // namespace

TEST(EventQueue, RingHoldsOneEntryLessThanItsSizeAndWrapsAround) {
  CEventQueue queue(4096);
  for (int i = 0; i < 4095; ++i) {
    ASSERT_TRUE(queue.PostEvent(kA, i, 0, nullptr)) << i;
  }
  // A size of 4096 accepts 4095 records; the next post is refused.
  EXPECT_FALSE(queue.PostEvent(kA, 9999, 0, nullptr));
  CEventRecord record;
  ASSERT_TRUE(queue.PeekEvent(&record));
  EXPECT_EQ(record.id, 0);
  // Taking out one record frees exactly one slot, and the ring is full again after one post.
  EXPECT_TRUE(queue.PostEvent(kA, 4095, 0, nullptr));
  EXPECT_FALSE(queue.PostEvent(kA, 9999, 0, nullptr));
  // Everything comes out in order across the wrap, and nothing else.
  std::vector<CEventRecord> rest = DrainAll(queue);
  ASSERT_EQ(rest.size(), 4095u);
  // Record 0 was already taken, so the rest run from 1 to 4095, including 4095, which was written
  // across the end of the ring.
  for (int i = 0; i < 4095; ++i) EXPECT_EQ(rest[static_cast<size_t>(i)].id, i + 1);
  EXPECT_TRUE(queue.IsEmpty());
}

TEST(EventQueue, SynchronousEventsOvertakePostedOnesAndKeepTheirOrder) {
  CEventQueue queue(8);
  int param = 0;
  queue.PostEvent(kA, 1, 11, &param);
  queue.PostEvent(kA, 2, 12, nullptr);
  queue.PostEvent(kB, 3, 13, nullptr);
  CSyncEventNode first;
  // The fields are handler, id, dw, param and sync, in that order, as the checks below read them.
  first.event = CEventRecord{kB, 100, 0, nullptr, nullptr};
  CSyncEventNode second;
  second.event = CEventRecord{kA, 101, 0, nullptr, nullptr};
  queue.SendEvent(&first);
  queue.SendEvent(&second);
  EXPECT_FALSE(queue.IsEmpty());

  std::vector<CEventRecord> records = DrainAll(queue);
  ASSERT_EQ(records.size(), 5u);
  // Both sent nodes come out ahead of all three posted records, in the order they were sent, and
  // each record points back to its node through sync.
  EXPECT_EQ(records[0].id, 100);
  EXPECT_EQ(records[0].sync, &first);
  EXPECT_EQ(records[1].id, 101);
  EXPECT_EQ(records[1].sync, &second);
  EXPECT_EQ(records[2].id, 1);
  EXPECT_EQ(records[2].dw, 11u);
  EXPECT_EQ(records[2].param, &param);
  EXPECT_EQ(records[2].sync, nullptr);
  EXPECT_EQ(records[3].id, 2);
  EXPECT_EQ(records[4].id, 3);
  EXPECT_TRUE(queue.IsEmpty());

  // The list is usable again after it ran empty.
  queue.SendEvent(&first);
  // Sending a node again after the list ran empty must queue it once more.
  EXPECT_EQ(DrainAll(queue).size(), 1u);
}

TEST(EventQueue, ClearHandlerNullsOnlyThatHandlersRecordsAndKeepsThemQueued) {
  CEventQueue queue(4);
  // Wrap the ring first so that the pending range crosses the end.
  for (int i = 0; i < 3; ++i) queue.PostEvent(kB, -1, 0, nullptr);
  DrainAll(queue);
  queue.PostEvent(kA, 1, 0, nullptr);
  queue.PostEvent(kB, 2, 0, nullptr);
  queue.PostEvent(kA, 3, 7, nullptr);
  CSyncEventNode node;
  node.event = CEventRecord{kA, 4, 0, nullptr, nullptr};
  queue.SendEvent(&node);

  // The sent node of kA also loses its handler but keeps its sync pointer, so a waiting sender can
  // still be answered.
  queue.ClearHandler(kA);
  std::vector<CEventRecord> records = DrainAll(queue);
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[0].id, 4);
  EXPECT_EQ(records[0].handler, nullptr);
  EXPECT_EQ(records[0].sync, &node);
  EXPECT_EQ(records[1].id, 1);
  EXPECT_EQ(records[1].handler, nullptr);
  EXPECT_EQ(records[2].id, 2);
  EXPECT_EQ(records[2].handler, kB);
  EXPECT_EQ(records[3].id, 3);
  EXPECT_EQ(records[3].handler, nullptr);
  // Only the handler is cleared; id and dw stay as they were posted.
  EXPECT_EQ(records[3].dw, 7u);
}
