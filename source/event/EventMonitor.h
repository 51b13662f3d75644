// Any thread. Reporting: every part of the framework reports through
// CEventMonitor::ReportEvent; a report reaches the installed sink (none by default) only
// when its level passes the sink's threshold, so a dropped report costs one test.
// Do not include <syslog.h> beside this header: it defines macros with the level names.
#pragma once

#include <string>
#include <vector>

namespace tavir_wux {

enum : int {
  LOG_NONE = 0,
  LOG_EMERGENCY = 1,
  LOG_CRITICAL = 2,
  LOG_ERROR = 3,
  LOG_WARNING = 4,
  LOG_INFO = 5,
  LOG_DEBUG = 6,
};

// Receiver of formatted reports. The framework calls Report, which puts the sink's name
// and id in front and passes the report to Deliver. Must accept calls from many threads.
class CEventSink {
 public:
  CEventSink(const char* name, int id) : m_Name(name ? name : ""), m_nId(id) {}
  virtual ~CEventSink() = default;
  int Report(const char* kind, int level, const char* text, bool flag) {
    return Deliver(m_Name.c_str(), m_nId, kind, level, text, flag);
  }

 protected:
  virtual int Deliver(const char* sinkName, int sinkId, const char* kind, int level, const char* text,
                      bool flag) = 0;

 private:
  std::string m_Name;  // owned
  int m_nId;
};

// Process-wide reporting settings; fixed at load, nothing in the libraries changes them.
// Tests install a sink through them.
extern CEventSink* g_ReportSink;
extern int g_ReportSinkLevel;
extern bool g_ReportCategoryOnly;

class IMonitorIndex {
 public:
  virtual ~IMonitorIndex() = default;
  virtual void ReportIndex() = 0;
};

// Entered in a process-wide list (guarded by its own lock) when made, taken out when
// destroyed. The list is created by the first construction.
class CMonitorIndex : public IMonitorIndex {
 public:
  CMonitorIndex();
  ~CMonitorIndex() override;
  // Number of entries in the list (0 when it does not exist).
  static int GetIndexCount();
  // Frees the list at unload; later constructions create it again.
  static void DestroyIndexList();

 protected:
  struct NoEntry {};
  explicit CMonitorIndex(NoEntry);
};

class CEventMonitor : public CMonitorIndex {
 public:
  CEventMonitor(const char* a, const char* b, const char* c);
  ~CEventMonitor() override;
  void ReportIndex() override {}

  // Formats "%s %d " (category, level) or "%s " (category only) and the message into a
  // 4096-byte buffer (cut at 4095 characters) and hands it to the sink as kind "event".
  // Reads no field of any monitor object, so it may run before the monitor exists.
  static void ReportEvent(int level, const char* category, const char* format, ...)
      __attribute__((format(printf, 3, 4)));

  const std::vector<std::string>& GetLevelNames() const { return m_LevelNames; }
  // The three texts given to the constructor (not copied).
  const char* GetText(int index) const { return index == 0 ? m_pText1 : index == 1 ? m_pText2 : m_pText3; }

 private:
  const char* m_pText1;  // not owned
  const char* m_pText2;  // not owned
  const char* m_pText3;  // not owned
  std::vector<std::string> m_LevelNames;
};

// The process-wide monitor, created at load and destroyed at unload.
extern CEventMonitor* g_pEventMonitor;

}  // namespace tavir_wux
