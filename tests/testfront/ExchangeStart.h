// Test support for the test exchange: start times for its clock seam, in local time, and
// a front with the exchange played on it from such a time.
#pragma once

#include <chrono>
#include <ctime>

#include "testfront/TestExchange.h"
#include "testfront/TestFront.h"

namespace wuxtest {

// Today (dayOffset days later; -1: yesterday) at the local time given.
inline std::chrono::system_clock::time_point LocalTime(int hour, int minute, int second, int dayOffset = 0) {
  std::time_t now = std::time(nullptr);
  std::tm local;
  localtime_r(&now, &local);
  local.tm_mday += dayOffset;
  local.tm_hour = hour;
  local.tm_min = minute;
  local.tm_sec = second;
  local.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

// One front (on port; 0: one the system chooses) and the exchange played on it, started
// at start, with market topic 100.
struct ExchangeRun {
  ExchangeRun(int port, std::chrono::system_clock::time_point start) : front(port), exchange(&front, 100, start) {}
  tavir_wux::CTestFront front;
  tavir_wux::CTestExchange exchange;
};

}  // namespace wuxtest
