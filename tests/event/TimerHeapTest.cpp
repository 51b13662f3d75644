#include "event/TimerHeap.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "event/EventHandler.h"

using namespace tavir_wux;

namespace {

// Records its firings; may act on the heap from inside OnTimer.
class Recorder : public CEventHandler {
 public:
  explicit Recorder(std::vector<std::pair<Recorder*, int>>* log) : CEventHandler(nullptr), m_pLog(log) {}
  void OnTimer(int timerId) override {
    m_pLog->push_back({this, timerId});
    if (onTimer) onTimer(timerId);
  }
  std::function<void(int)> onTimer;

 private:
  std::vector<std::pair<Recorder*, int>>* m_pLog;
};

class TimerHeapTest : public ::testing::Test {
 protected:
  // Fires the heap at base + relative.
  void CheckAt(uint32_t relative) { heap.CheckTimer(base + relative); }
  int Fired(Recorder* who, int id) const {
    int n = 0;
    for (const auto& entry : log) n += entry.first == who && entry.second == id;
    return n;
  }

  uint32_t base = 5000;
  CTimerHeap heap{base};
  std::vector<std::pair<Recorder*, int>> log;
  Recorder a{&log};
  Recorder b{&log};
};

}  // namespace

TEST_F(TimerHeapTest, ALateCheckFiresOnceAndTheNextExpiryCountsFromThatCheck) {
  heap.RegisterTimer(&a, 1, 1000);
  const std::pair<uint32_t, int> steps[] = {
      {999, 0}, {2500, 1}, {2600, 1}, {3499, 1}, {3500, 2}, {3500, 2}, {4500, 3},
  };
  for (const auto& step : steps) {
    CheckAt(step.first);
    EXPECT_EQ(Fired(&a, 1), step.second) << "check at " << step.first;
  }
}

TEST_F(TimerHeapTest, RemoveById0SilencesAllTimersOfTheHandlerOtherwiseOnlyThatId) {
  heap.RegisterTimer(&a, 1, 100);
  heap.RegisterTimer(&a, 2, 100);
  heap.RegisterTimer(&a, 3, 100);
  heap.RegisterTimer(&b, 2, 100);
  heap.RemoveTimer(&a, 2);
  CheckAt(100);
  EXPECT_EQ(log.size(), 3u);
  EXPECT_EQ(Fired(&a, 2), 0);
  EXPECT_EQ(Fired(&b, 2), 1);

  heap.RemoveTimer(&a, 0);
  log.clear();
  CheckAt(200);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(Fired(&b, 2), 1);
  // The removed nodes are dropped when they come due.
  EXPECT_EQ(heap.GetNodeCount(), 1u);
}

TEST_F(TimerHeapTest, DailyRebaseMovesExpiriesAndFiresOverdueTimersInTheSameCheck) {
  heap.RegisterTimer(&a, 1, 86400500);  // due at 86,400,500
  heap.RegisterTimer(&b, 1, 86400000);  // due at 86,400,000: overdue at the check
  CheckAt(86400001);
  EXPECT_EQ(Fired(&a, 1), 0);
  EXPECT_EQ(Fired(&b, 1), 1);
  // a now expires at 499 relative to the new base (old base + 86,400,001).
  uint32_t newBase = base + 86400001u;
  heap.CheckTimer(newBase + 498);
  EXPECT_EQ(Fired(&a, 1), 0);
  heap.CheckTimer(newBase + 499);
  EXPECT_EQ(Fired(&a, 1), 1);
}

TEST_F(TimerHeapTest, MillisecondCountWrapNeedsNoSpecialCase) {
  base = 0xFFFFFF00u;
  CTimerHeap wrapping(base);
  wrapping.RegisterTimer(&a, 1, 1000);
  wrapping.CheckTimer(base + 999);  // still below the wrap
  EXPECT_EQ(Fired(&a, 1), 0);
  wrapping.CheckTimer(base + 1000);  // past the wrap: a small count
  EXPECT_EQ(Fired(&a, 1), 1);
  EXPECT_LT(base + 1000, base);
}

TEST_F(TimerHeapTest, DueOnlyWhenATimerWaitsThatWasDueAtTheLastCheck) {
  EXPECT_FALSE(heap.IsTimerDue(base));
  heap.RegisterTimer(&a, 1, 100);
  CheckAt(50);
  EXPECT_FALSE(heap.IsTimerDue(base + 50));
  // A timer that became due during a wait is not seen before the next check.
  EXPECT_FALSE(heap.IsTimerDue(base + 150));
  CheckAt(150);
  EXPECT_FALSE(heap.IsTimerDue(base + 150)) << "fired and re-armed";
}

TEST_F(TimerHeapTest, EachTimerFiresAtMostOncePerCheckEvenWithInterval0) {
  heap.RegisterTimer(&a, 1, 0);
  heap.RegisterTimer(&b, 1, 10);
  CheckAt(10);
  EXPECT_EQ(Fired(&a, 1), 1);
  EXPECT_EQ(Fired(&b, 1), 1);
  CheckAt(10);
  EXPECT_EQ(Fired(&a, 1), 2);
  EXPECT_EQ(Fired(&b, 1), 1);
}

TEST_F(TimerHeapTest, AHandlerMayRemoveTimersInsideOnTimer) {
  heap.RegisterTimer(&a, 1, 100);
  heap.RegisterTimer(&b, 1, 100);
  heap.RegisterTimer(&b, 2, 100);
  // Whichever fires first silences b entirely, and a removes itself.
  a.onTimer = [this](int) {
    heap.RemoveTimer(&a, 1);
    heap.RemoveTimer(&b, 0);
  };
  b.onTimer = [this](int) {
    heap.RemoveTimer(&b, 0);
    heap.RemoveTimer(&a, 0);
  };
  CheckAt(100);
  ASSERT_EQ(log.size(), 1u);
  CheckAt(1000);
  EXPECT_EQ(log.size(), 1u);
  EXPECT_EQ(heap.GetNodeCount(), 0u);
}
