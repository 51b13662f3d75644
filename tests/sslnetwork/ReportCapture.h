// Test support: collects the framework's reports while it lives (it is the report sink,
// at every level). Any thread may report; one capture at a time.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "event/EventMonitor.h"

namespace ssltest {

class ReportCapture : public tavir_wux::CEventSink {
 public:
  ReportCapture() : CEventSink("test", 0) {
    m_pSavedSink = tavir_wux::g_ReportSink;
    m_nSavedLevel = tavir_wux::g_ReportSinkLevel;
    tavir_wux::g_ReportSinkLevel = tavir_wux::LOG_DEBUG;
    tavir_wux::g_ReportSink = this;
  }
  ~ReportCapture() override {
    tavir_wux::g_ReportSink = m_pSavedSink;
    tavir_wux::g_ReportSinkLevel = m_nSavedLevel;
  }

  std::vector<std::string> Texts() {
    std::lock_guard<std::mutex> guard(m_Lock);
    return m_Texts;
  }

  // The reports that contain part.
  std::vector<std::string> Matching(const std::string& part) {
    std::vector<std::string> found;
    for (const std::string& text : Texts()) {
      if (text.find(part) != std::string::npos) found.push_back(text);
    }
    return found;
  }

 protected:
  int Deliver(const char*, int, const char*, int, const char* text, bool) override {
    std::lock_guard<std::mutex> guard(m_Lock);
    m_Texts.push_back(text);
    return 0;
  }

 private:
  tavir_wux::CEventSink* m_pSavedSink;
  int m_nSavedLevel;
  std::mutex m_Lock;  // guards m_Texts
  std::vector<std::string> m_Texts;
};

}  // namespace ssltest
