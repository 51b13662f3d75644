// Test support for the test exchange: start times for its clock seam, in local time.
#pragma once

#include <chrono>
#include <ctime>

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

}  // namespace wuxtest
