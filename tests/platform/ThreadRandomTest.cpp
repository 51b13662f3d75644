/*
 * Checks that ThreadRandomSeed and ThreadRandomNext keep their state per thread and stay in range.
 * It also checks that WallClockNow matches the C library's seconds and that MonotonicMillis does
 * not go backwards between two reads.
 */
#include "platform/ThreadRandom.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/Clock.h"
#include "support/RealtimeSeconds.h"

using namespace tavir_wux::platform;

namespace {

std::vector<int> Draw(int count) {
  std::vector<int> numbers;
  for (int i = 0; i < count; ++i) numbers.push_back(ThreadRandomNext());
  return numbers;
}

}  // namespace

TEST(ThreadRandom, EachThreadHasItsOwnSequence) {
  ThreadRandomSeed(42);
  std::vector<int> expected = Draw(50);

  // 25 draws, then another thread's seed and 1000 draws, then 25 more draws must equal one
  // unbroken run of 50 from seed 42.
  ThreadRandomSeed(42);
  std::vector<int> first = Draw(25);
  // Another thread seeding and drawing in between must not shift this thread's sequence.
  std::thread other([] {
    ThreadRandomSeed(7);
    Draw(1000);
  });
  other.join();
  std::vector<int> second = Draw(25);
  first.insert(first.end(), second.begin(), second.end());
  EXPECT_EQ(first, expected);
}

TEST(ThreadRandom, UnseededThreadsStartAlikeAndStayInRange) {
  std::vector<int> a;
  std::vector<int> b;
  // Both threads start without a seed, so equal sequences show that every thread begins from the
  // same default state.
  std::thread([&a] { a = Draw(1000); }).join();
  std::thread([&b] { b = Draw(1000); }).join();
  EXPECT_EQ(a, b);
  bool varied = false;
  for (int n : a) {
    ASSERT_GE(n, 0);
    ASSERT_LE(n, kThreadRandomMax);
    varied = varied || n != a[0];
  }
  EXPECT_TRUE(varied);
}

TEST(Clock, WallClockAgreesWithTheCLibrary) {
  time_t before = wuxtest::RealtimeSeconds();
  WallTime now = WallClockNow();
  time_t after = wuxtest::RealtimeSeconds();
  // The seconds must fall inside the window read just before and after.
  EXPECT_GE(now.seconds, static_cast<int64_t>(before));
  EXPECT_LE(now.seconds, static_cast<int64_t>(after));
  EXPECT_GE(now.millis, 0);
  EXPECT_LE(now.millis, 999);
  uint64_t m1 = MonotonicMillis();
  uint64_t m2 = MonotonicMillis();
  EXPECT_LE(m1, m2);
}
