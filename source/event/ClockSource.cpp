#include "event/ClockSource.h"

#include "platform/Clock.h"

#include <new>

namespace tavir_wux {

void CSystemClockSource::ReadClock(uint32_t* seconds, int32_t* millis) {
  platform::WallTime now = platform::WallClockNow();
  *seconds = static_cast<uint32_t>(now.seconds);
  *millis = now.millis;
}

CSystemClockSource* CSystemClockSource::Instance() {
  // Stateless, so one object serves every dispatcher. Static storage, never destroyed:
  // a dispatcher still running at exit keeps a valid clock.
  alignas(CSystemClockSource) static unsigned char storage[sizeof(CSystemClockSource)];
  static CSystemClockSource* const instance = new (storage) CSystemClockSource;
  return instance;
}

CManualClockSource::CManualClockSource(uint32_t seconds, int32_t millis) { Set(seconds, millis); }

void CManualClockSource::ReadClock(uint32_t* seconds, int32_t* millis) {
  uint64_t now = m_nMillis.load();
  *seconds = static_cast<uint32_t>(now / 1000u);
  *millis = static_cast<int32_t>(now % 1000u);
}

void CManualClockSource::Set(uint32_t seconds, int32_t millis) {
  m_nMillis.store(static_cast<uint64_t>(seconds) * 1000u + static_cast<uint64_t>(millis));
}

void CManualClockSource::Advance(uint32_t milliseconds) { m_nMillis.fetch_add(milliseconds); }

}  // namespace tavir_wux
