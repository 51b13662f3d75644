#include "event/TimerHeap.h"

#include "event/EventHandler.h"

namespace tavir_wux {

namespace {
constexpr uint32_t kOneDayMs = 86400000u;
}  // namespace

CTimerHeap::CTimerHeap(uint32_t now) : m_nRelativeTime(0), m_nBase(now), m_nNextOrder(0) {}

void CTimerHeap::RegisterTimer(CEventHandler* handler, int timerId, int interval) {
  push(CTimerHeapNode{handler, timerId, interval, m_nRelativeTime + static_cast<uint32_t>(interval), m_nNextOrder++});
}

void CTimerHeap::RemoveTimer(CEventHandler* handler, int timerId) {
  // Nulled in place: the order does not change, so the heap needs no repair.
  for (CTimerHeapNode& node : c) {
    if (node.handler == handler && (timerId == 0 || node.timerId == timerId)) {
      node.handler = nullptr;
    }
  }
}

void CTimerHeap::Rebase(uint32_t now) {
  m_nRelativeTime = now - m_nBase;
  if (m_nRelativeTime <= kOneDayMs) {
    return;
  }
  std::vector<CTimerHeapNode> nodes;
  nodes.reserve(c.size());
  while (!empty()) {
    CTimerHeapNode node = top();
    pop();
    node.expire = node.expire > m_nRelativeTime ? node.expire - m_nRelativeTime : 0;
    nodes.push_back(node);
  }
  for (const CTimerHeapNode& node : nodes) {
    push(node);
  }
  m_nBase += m_nRelativeTime;
  m_nRelativeTime = 0;
}

void CTimerHeap::CheckTimer(uint32_t now) {
  Rebase(now);
  // A node re-armed (or added) during this check expires at the relative time at the
  // earliest and, by its order, after every node that was due when the check began; so
  // stopping at the first such node fires each timer at most once, even one of interval 0.
  const uint64_t firstOfThisCheck = m_nNextOrder;
  while (!empty() && top().expire <= m_nRelativeTime && top().order < firstOfThisCheck) {
    CTimerHeapNode node = top();
    pop();
    if (node.handler == nullptr) {
      continue;
    }
    node.expire = m_nRelativeTime + static_cast<uint32_t>(node.interval);
    node.order = m_nNextOrder++;
    push(node);
    node.handler->OnTimer(node.timerId);
  }
}

bool CTimerHeap::IsTimerDue(uint32_t) { return !empty() && top().expire <= m_nRelativeTime; }

}  // namespace tavir_wux
