// Test support: records the framework's reports while it lives. It installs itself as the
// report sink at every level and puts back the sink and level it found when it goes.
// Any thread may report; one recorder at a time.
#pragma once

#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "event/EventMonitor.h"

namespace wuxtest {

struct RecordedReport {
  int level;
  std::string text;
};

class ReportRecorder : public tavir_wux::CEventSink {
 public:
  ReportRecorder()
      : CEventSink("test", 0), m_pSavedSink(tavir_wux::g_ReportSink), m_nSavedLevel(tavir_wux::g_ReportSinkLevel) {
    tavir_wux::g_ReportSinkLevel = tavir_wux::LOG_DEBUG;
    tavir_wux::g_ReportSink = this;
  }
  ~ReportRecorder() override {
    tavir_wux::g_ReportSink = m_pSavedSink;
    tavir_wux::g_ReportSinkLevel = m_nSavedLevel;
  }
  ReportRecorder(const ReportRecorder&) = delete;
  ReportRecorder& operator=(const ReportRecorder&) = delete;

  std::vector<RecordedReport> Reports() const {
    std::lock_guard<std::mutex> guard(m_Lock);
    return m_Reports;
  }

  std::vector<std::string> Texts() const {
    std::lock_guard<std::mutex> guard(m_Lock);
    std::vector<std::string> texts;
    for (const RecordedReport& report : m_Reports) texts.push_back(report.text);
    return texts;
  }

  // The reports whose text contains part.
  std::vector<std::string> Matching(const std::string& part) const {
    std::vector<std::string> found;
    for (const std::string& text : Texts()) {
      if (text.find(part) != std::string::npos) found.push_back(text);
    }
    return found;
  }

  bool Contains(const std::string& part) const { return !Matching(part).empty(); }

  // How many reports' texts contain part.
  int Count(const std::string& part) const { return static_cast<int>(Matching(part).size()); }

  void Clear() {
    std::lock_guard<std::mutex> guard(m_Lock);
    m_Reports.clear();
  }

 protected:
  int Deliver(const char*, int, const char*, int level, const char* text, bool) override {
    std::lock_guard<std::mutex> guard(m_Lock);
    m_Reports.push_back({level, text});
    return 0;
  }

 private:
  tavir_wux::CEventSink* m_pSavedSink;  // not owned; installed again by the destructor
  int m_nSavedLevel;
  mutable std::mutex m_Lock;  // guards m_Reports
  std::vector<RecordedReport> m_Reports;
};

// For a forked child: from now on every report's text goes to standard error on a line of
// its own, so that fatal forms which print nothing can be told apart. The sink stays
// installed until the child ends.
inline void ReportToStderr() {
  struct StderrSink : tavir_wux::CEventSink {
    StderrSink() : CEventSink("child", 0) {}
    int Deliver(const char*, int, const char*, int, const char* text, bool) override {
      fprintf(stderr, "%s\n", text);
      return 0;
    }
  };
  tavir_wux::g_ReportSink = new StderrSink();
  tavir_wux::g_ReportSinkLevel = tavir_wux::LOG_DEBUG;
}

}  // namespace wuxtest
