/*
 * Exercises CCacheList, a byte queue kept in fixed-size blocks. PushBack appends each message
 * whole, into the tail block or into another block, and never splits it. GetData exposes
 * contiguous bytes of the head block, up to the length asked. PopFront drains them and moves an
 * emptied head either to the free list or, with release set, frees it. The constructor's second
 * argument pre-fills the free list, and a ReportRecorder captures the report for refused data. The
 * last test checks order and content against a deque model under random pushes and piecemeal
 * reads.
 */
#include "datastruct/CacheList.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <deque>
#include <random>
#include <string>
#include <vector>

#include "support/ReportRecorder.h"

using namespace tavir_wux;

namespace {

class CacheListTest : public ::testing::Test {
 protected:
  wuxtest::ReportRecorder sink;
};

// Reads the second field of /proc/self/statm, the resident page count, and converts it to
// kilobytes with the page size; it gives a negative value when the file cannot be opened or
// parsed.
long ResidentKb() {
  long pages = 0;
  long resident = 0;
  FILE* statm = fopen("/proc/self/statm", "r");
  if (statm == nullptr) return -1;
  if (fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = -1;
  fclose(statm);
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// GetData takes the wanted length by pointer and writes back how many bytes it gives, so the
// string is built from that count; it is empty when there is no data.
std::string Head(CCacheList& list, int ask) {
  char* data = list.GetData(&ask);
  return data ? std::string(data, ask) : std::string();
}

}  // namespace

TEST_F(CacheListTest, EmptyListHasNoData) {
  CCacheList list(64, 2);
  EXPECT_TRUE(list.IsEmpty());
  int len = 64;
  EXPECT_EQ(list.GetData(&len), nullptr);
  EXPECT_EQ(list.PopFront(10, false), 0);
  EXPECT_EQ(list.GetBlockCount(), 2);
  EXPECT_EQ(list.GetFreeCount(), 2);
}

TEST_F(CacheListTest, PreallocatedBlocksCostNoMemoryUntilWritten) {
  long before = ResidentKb();
  ASSERT_GT(before, 0);
  CCacheList list(32768, 1000);  // the send cache at the load-time setting: 32 MB if filled
  long after = ResidentKb();
  // 1000 blocks of 32768 bytes may raise resident memory by less than 4096 KB, so building the
  // list must not touch the blocks' pages.
  EXPECT_LT(after - before, 4096) << "kilobytes resident after building the list";
  std::string big(32768, 'b');
  for (int i = 0; i < 3; ++i) ASSERT_NE(list.PushBack(big.data(), 32768), nullptr);
  EXPECT_EQ(list.GetFreeCount(), 998);
  EXPECT_EQ(Head(list, 5), "bbbbb");
}

TEST_F(CacheListTest, ABlockHoldsExactlyItsSizeAndLongerBytesAreRefused) {
  CCacheList list(64, 0);
  std::string full(64, 'f');
  char* at = list.PushBack(full.data(), 64);
  ASSERT_NE(at, nullptr);
  EXPECT_EQ(std::string(at, 64), full);

  std::string tooLong(65, 'x');
  // 65 bytes fit no 64-byte block, so PushBack returns null and reports instead of splitting them.
  EXPECT_EQ(list.PushBack(tooLong.data(), 65), nullptr);
  ASSERT_EQ(sink.Texts().size(), 1u);
  EXPECT_EQ(sink.Texts()[0], "wux_frame 3 CacheList:PushBack, Data lost as it is too big, dataLen[65], bufferLen[64]!!!");
  EXPECT_EQ(list.GetBlockCount(), 0);  // no block was taken for it
  EXPECT_EQ(Head(list, 100), full);
  EXPECT_EQ(list.PushBack("x", -1), nullptr);
}

TEST_F(CacheListTest, RefusedBytesDoNotHideLaterOnesBehindADrainedHead) {
  CCacheList list(16, 1);
  list.PushBack("abc", 3);
  EXPECT_EQ(list.PopFront(3, false), 3);  // the only block is drained
  std::string tooLong(17, 'x');
  // The refused push comes while the only block is drained. The next push must still land where
  // GetData looks, so IsEmpty turns false and the head shows "later".
  EXPECT_EQ(list.PushBack(tooLong.data(), 17), nullptr);
  ASSERT_NE(list.PushBack("later", 5), nullptr);
  EXPECT_FALSE(list.IsEmpty());
  EXPECT_EQ(Head(list, 16), "later");
}

TEST_F(CacheListTest, AppendsShareABlockUntilOneDoesNotFitAndAreNeverSplit) {
  CCacheList list(10, 0);
  char* a = list.PushBack("1234", 4);
  char* b = list.PushBack("5678", 4);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(b, a + 4);
  char* c = list.PushBack("abc", 3);  // 2 bytes left: goes whole into a new block
  ASSERT_NE(c, nullptr);
  EXPECT_NE(c, b + 4);
  EXPECT_EQ(list.GetBlockCount(), 1);

  EXPECT_EQ(Head(list, 100), "12345678");  // one block at a time
  // PopFront stops at the end of the head block: asked for 100 bytes, it removes 8. The drained
  // head has a successor, so it goes to the free list.
  EXPECT_EQ(list.PopFront(100, false), 8);
  EXPECT_EQ(Head(list, 100), "abc");
  EXPECT_EQ(list.GetFreeCount(), 1);
}

TEST_F(CacheListTest, GetDataCutsToTheLengthAsked) {
  CCacheList list(16384, 0);
  std::string bytes(9216, '\0');
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
  list.PushBack(bytes.data(), 9216);
  int len = 8192;
  char* first = list.GetData(&len);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(len, 8192);
  EXPECT_EQ(std::string(first, len), bytes.substr(0, 8192));
  EXPECT_EQ(list.PopFront(8192, false), 8192);
  len = 8192;
  char* rest = list.GetData(&len);
  // The remaining bytes follow in the same block right after the popped ones, and len is cut from
  // 8192 to the 1024 that are left.
  EXPECT_EQ(rest, first + 8192);
  EXPECT_EQ(len, 1024);
  EXPECT_EQ(std::string(rest, len), bytes.substr(8192));
}

TEST_F(CacheListTest, DrainedBlocksAreReusedBeforeNewOnesAreAllocated) {
  CCacheList list(8, 0);
  list.PushBack("aaaaaaaa", 8);
  list.PushBack("bbbbbbbb", 8);
  EXPECT_EQ(list.GetBlockCount(), 1);
  EXPECT_EQ(list.PopFront(8, false), 8);  // head drained with a successor
  EXPECT_EQ(list.GetFreeCount(), 1);
  list.PushBack("cccccccc", 8);
  EXPECT_EQ(list.GetFreeCount(), 0);
  EXPECT_EQ(list.GetBlockCount(), 1);  // taken from the free list

  // The last block stays in place when drained and takes new bytes from its start.
  list.PopFront(8, false);
  list.PopFront(8, false);
  EXPECT_TRUE(list.IsEmpty());
  EXPECT_NE(list.PushBack("dddddddd", 8), nullptr);
  EXPECT_EQ(list.GetBlockCount(), 1);
}

TEST_F(CacheListTest, ReleasingPopFreesBlocksBeyondTheKeepLimit) {
  const int mib = 1048576;
  CCacheList list(mib, 1);
  // The counter moves by one per MiB block allocated or freed here: 1 at first, 3 after two new
  // blocks, 2 after one is freed.
  const int* memory = list.GetMemoryCounter();
  EXPECT_EQ(*memory, 1);  // a block's record adds a little to each MiB block
  std::string block(mib, 'm');
  // Four 1 MiB messages take four blocks: the list's first block, the preallocated free one and
  // two new ones.
  for (int i = 0; i < 4; ++i) list.PushBack(block.data(), mib);
  EXPECT_EQ(list.GetBlockCount(), 3);  // one from the free list, two new
  EXPECT_EQ(*memory, 3);

  EXPECT_EQ(list.PopFront(mib, true), mib);  // free list below its limit: kept
  EXPECT_EQ(list.GetFreeCount(), 1);
  EXPECT_EQ(list.PopFront(mib, true), mib);  // at the limit: freed
  EXPECT_EQ(list.GetFreeCount(), 1);
  EXPECT_EQ(list.GetBlockCount(), 2);
  EXPECT_EQ(*memory, 2);

  EXPECT_EQ(list.PopFront(mib, false), mib);  // without release every block is kept
  EXPECT_EQ(list.GetFreeCount(), 2);
  EXPECT_EQ(list.GetBlockCount(), 2);
}

TEST_F(CacheListTest, ClearKeepsOneEmptyBlockAndFreesTheRestForReuse) {
  CCacheList list(4, 0);
  for (const char* s : {"aaaa", "bbbb", "cccc", "dddd"}) list.PushBack(s, 4);
  EXPECT_EQ(list.GetBlockCount(), 3);
  // The head block stays, and the other three go to the free list while GetBlockCount still counts
  // them, so the refill allocates nothing.
  list.Clear();
  EXPECT_TRUE(list.IsEmpty());
  EXPECT_EQ(list.GetFreeCount(), 3);
  EXPECT_EQ(list.GetBlockCount(), 3);
  for (const char* s : {"eeee", "ffff", "gggg", "hhhh"}) list.PushBack(s, 4);
  EXPECT_EQ(list.GetBlockCount(), 3);  // nothing new allocated
  EXPECT_EQ(Head(list, 4), "eeee");
}

TEST_F(CacheListTest, BytesComeOutInOrderAndIntactUnderMixedUse) {
  // Reference model: the messages still in the list, oldest first.
  std::mt19937 rng(7);
  // The test runs once keeping drained blocks and once releasing them; with release on, the free
  // list must never grow past its limit of 2.
  for (bool release : {false, true}) {
    CCacheList list(100, 2);
    std::deque<std::string> pending;
    int serial = 0;
    size_t bytes = 0;  // in pending
    for (int step = 0; step < 10000; ++step) {
      if (rng() % 3 != 0) {
        // Lengths run from 0 to 100, so zero-length messages and messages that fill a 100-byte
        // block exactly both occur; every push must succeed.
        int len = static_cast<int>(rng() % 101);
        std::string msg(len, '\0');
        for (int i = 0; i < len; ++i) msg[i] = static_cast<char>(serial * 31 + i);
        ++serial;
        char* at = list.PushBack(msg.data(), len);
        ASSERT_NE(at, nullptr);
        pending.push_back(msg);
        bytes += msg.size();
      } else if (!pending.empty()) {
        // A consumer takes the front message, in as many pieces as the list gives.
        std::string want = pending.front();
        pending.pop_front();
        bytes -= want.size();
        std::string got;
        while (got.size() < want.size()) {
          int len = static_cast<int>(rng() % 64) + 1;
          // Each read is clamped to what is left of the front message, so the consumer never reads
          // into the next message.
          if (len > static_cast<int>(want.size() - got.size())) len = static_cast<int>(want.size() - got.size());
          char* data = list.GetData(&len);
          ASSERT_NE(data, nullptr) << "step " << step;
          got.append(data, len);
          ASSERT_EQ(list.PopFront(len, release), len);
        }
        ASSERT_EQ(got, want) << "step " << step;
      }
      if (release) {
        ASSERT_LE(list.GetFreeCount(), 2);
      }
      // IsEmpty must agree with the model's byte count, so a list that holds only zero-length
      // messages counts as empty.
      ASSERT_EQ(list.IsEmpty(), bytes == 0) << "step " << step;
    }
  }
}
