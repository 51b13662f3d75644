/*
 * Holds the process-wide reporting settings and the registry of monitor indexes, and formats
 * reports for the installed sink. The index list is created lazily under its own creation mutex
 * and guarded by a second mutex for its entries. Constructors add to the list, destructors remove
 * from it, and DestroyIndexList frees it. ReportEvent reads only the globals, formats into a stack
 * buffer and hands the text to the sink.
 */
#include "event/EventMonitor.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace tavir_wux {

CEventSink* g_ReportSink = nullptr;
int g_ReportSinkLevel = 0;
bool g_ReportCategoryOnly = false;
CEventMonitor* g_pEventMonitor = nullptr;

namespace {

struct IndexList {
  std::mutex lock;  // guards entries
  std::vector<CMonitorIndex*> entries;
};

std::mutex g_IndexListCreation;  // guards g_pIndexList itself
IndexList* g_pIndexList = nullptr;

IndexList* GetIndexList() {
  std::lock_guard<std::mutex> guard(g_IndexListCreation);
  if (g_pIndexList == nullptr) {
    g_pIndexList = new IndexList;
  }
  return g_pIndexList;
}

}  // namespace

CMonitorIndex::CMonitorIndex() {
  IndexList* list = GetIndexList();
  std::lock_guard<std::mutex> guard(list->lock);
  list->entries.push_back(this);
}

// Creates the list when needed but does not enter this object in it; CEventMonitor is built this
// way.
CMonitorIndex::CMonitorIndex(NoEntry) { GetIndexList(); }

CMonitorIndex::~CMonitorIndex() {
  IndexList* list;
  {
    std::lock_guard<std::mutex> guard(g_IndexListCreation);
    list = g_pIndexList;
  }
  // After DestroyIndexList there is no list to leave.
  if (list == nullptr) {
    return;
  }
  std::lock_guard<std::mutex> guard(list->lock);
  for (auto it = list->entries.begin(); it != list->entries.end(); ++it) {
    if (*it == this) {
      list->entries.erase(it);
      break;
    }
  }
}

int CMonitorIndex::GetIndexCount() {
  std::lock_guard<std::mutex> guard(g_IndexListCreation);
  if (g_pIndexList == nullptr) {
    return 0;
  }
  std::lock_guard<std::mutex> inner(g_pIndexList->lock);
  return static_cast<int>(g_pIndexList->entries.size());
}

void CMonitorIndex::DestroyIndexList() {
  std::lock_guard<std::mutex> guard(g_IndexListCreation);
  delete g_pIndexList;
  g_pIndexList = nullptr;
}

CEventMonitor::CEventMonitor(const char* a, const char* b, const char* c)
    : CMonitorIndex(NoEntry{}),
      m_pText1(a),
      m_pText2(b),
      m_pText3(c),
      m_LevelNames{"LOG_NONE", "LOG_EMERGENCY", "LOG_CRITICAL", "LOG_ERROR", "LOG_WARNING", "LOG_INFO",
                   "LOG_DEBUG"} {}

CEventMonitor::~CEventMonitor() = default;

void CEventMonitor::ReportEvent(int level, const char* category, const char* format, ...) {
  CEventSink* sink = g_ReportSink;
  if (sink == nullptr || level > g_ReportSinkLevel) {
    return;
  }
  char buffer[4096];
  // snprintf returns the length it wanted, which can exceed the buffer for a long category; the
  // test below then skips the message.
  int used = g_ReportCategoryOnly ? snprintf(buffer, sizeof buffer, "%s ", category)
                                  : snprintf(buffer, sizeof buffer, "%s %d ", category, level);
  if (used < 0) {
    used = 0;
    buffer[0] = '\0';
  }
  if (used < static_cast<int>(sizeof buffer) - 1) {
    va_list args;
    va_start(args, format);
    vsnprintf(buffer + used, sizeof buffer - static_cast<size_t>(used), format, args);
    va_end(args);
  }
  // Keeps the text terminated in every case, including when the message was skipped.
  buffer[sizeof buffer - 1] = '\0';
  sink->Report("event", level, buffer, false);
}

}  // namespace tavir_wux
