// Any thread. Where a dispatcher's clock reads the time: the system's wall clock by default;
// tests give a dispatcher a CManualClockSource to drive heartbeats, reconnection and timers
// without sleeping. A source given to a dispatcher must outlive it.
#pragma once

#include <atomic>
#include <cstdint>

namespace tavir_wux {

class CClockSource {
 public:
  virtual ~CClockSource() = default;
  // Seconds since 1970 (cut to 32 bits) and the millisecond within that second.
  virtual void ReadClock(uint32_t* seconds, int32_t* millis) = 0;
};

// The system's wall clock.
class CSystemClockSource : public CClockSource {
 public:
  void ReadClock(uint32_t* seconds, int32_t* millis) override;
  // The process-wide instance dispatchers use when given none.
  static CSystemClockSource* Instance();
};

// A clock that moves only when told to. Any thread may move it; a dispatcher sees the new
// time at its next clock refresh (every pass).
class CManualClockSource : public CClockSource {
 public:
  // Starts at seconds and millis (0..999).
  explicit CManualClockSource(uint32_t seconds = 1000000000u, int32_t millis = 0);
  void ReadClock(uint32_t* seconds, int32_t* millis) override;
  void Set(uint32_t seconds, int32_t millis);
  void Advance(uint32_t milliseconds);

 private:
  std::atomic<uint64_t> m_nMillis;  // milliseconds since 1970
};

}  // namespace tavir_wux
