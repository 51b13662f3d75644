// Test support: a log of callbacks as lines of text, written on any thread (a reactor's)
// and read and awaited on the test's. Every wait is bounded.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

namespace wuxtest {

class CallbackLog {
 public:
  void Add(const std::string& line) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Lines.push_back(line);
    m_Changed.notify_all();
  }
  std::vector<std::string> Lines() const {
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Lines;
  }
  void Clear() {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Lines.clear();
  }
  // Waits until a line starting with prefix has come count times; false on time-out.
  bool WaitFor(const std::string& prefix, size_t count = 1, int timeoutMs = 5000) {
    std::unique_lock<std::mutex> lock(m_Mutex);
    return m_Changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return CountLocked(prefix) >= count; });
  }
  size_t Count(const std::string& prefix) const {
    std::lock_guard<std::mutex> lock(m_Mutex);
    return CountLocked(prefix);
  }
  // The lines that start with prefix, in order.
  std::vector<std::string> Matching(const std::string& prefix) const {
    std::lock_guard<std::mutex> lock(m_Mutex);
    std::vector<std::string> found;
    for (const std::string& line : m_Lines) {
      if (line.compare(0, prefix.size(), prefix) == 0) found.push_back(line);
    }
    return found;
  }

 private:
  size_t CountLocked(const std::string& prefix) const {
    size_t n = 0;
    for (const std::string& line : m_Lines) n += line.compare(0, prefix.size(), prefix) == 0;
    return n;
  }

  mutable std::mutex m_Mutex;  // guards m_Lines
  std::condition_variable m_Changed;
  std::vector<std::string> m_Lines;
};

}  // namespace wuxtest
