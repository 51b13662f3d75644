// Internal to the framework. CXMPProtocol is the framing layer of the FTDC sessions: it
// cuts the byte stream of the channel layer into XMP packages, hands each to the upper
// layer its type names, frames what the layers above send, and keeps the connection
// alive: keep-alives after a quiet send interval, a warning event after a silence longer
// than the warning time and a time-out event after one longer than the receive time-out.
// Silence is measured on a monotonic clock, so a step of the wall clock changes nothing;
// reports print wall-clock times. Reactor thread of its session only. Owns its two
// packages; does not own the heartbeat clock it is given.
#pragma once

#include <cstdint>

#include "channelprotocol/Protocol.h"
#include "xmpprotocol/XMPPackage.h"

namespace tavir_wux {

// Events the layer sends to its session (the layer itself as parameter).
constexpr int32_t EVENT_XMP_HEARTBEAT_TIMEOUT = 0x2001;
constexpr int32_t EVENT_XMP_HEARTBEAT_SEND_ERROR = 0x2002;
constexpr int32_t EVENT_XMP_PROTOCOL_ERROR = 0x2003;
// dw: the seconds of silence.
constexpr int32_t EVENT_XMP_HEARTBEAT_WARNING = 0x2101;

// Where the heartbeat check reads elapsed time: whole seconds of a clock that never goes
// back. Tests give a layer their own to step time without waiting; a layer given none
// reads its reactor's monotonic seconds, refreshed once per pass.
class CHeartbeatClock {
 public:
  virtual ~CHeartbeatClock() = default;
  virtual uint32_t GetSeconds() = 0;
};

class CXMPProtocol : public CProtocol {
 public:
  explicit CXMPProtocol(CReactor* reactor, CHeartbeatClock* clock = nullptr);
  ~CXMPProtocol() override;

  int Push(CPackage* package, CProtocol* upper) override;
  int Pop(CPackage* package) override;
  // Sends the protocol-error event to the session; 0.
  int OnError(CPackage* package) override;
  // Timer 1, every second: time-out, keep-alive and warning checks.
  void OnTimer(int timerId) override;

  // Sets the receive time-out (at least 4) and the warning time (half of seconds) and asks
  // the peer for keep-alives every (time-out - 1) / 3 seconds. The current time-out again
  // changes nothing and sends nothing.
  void SetHeartbeatTimeout(unsigned int seconds);
  // When on, a peer's heartbeat-time-out tag also sets the local time-out and is answered.
  // Off by default; nothing in the libraries turns it on.
  void EnableNegotiation(bool on) { m_bNegotiation = on; }
  // Replaces the heartbeat clock (not owned; null for the reactor's monotonic seconds) and
  // restarts every interval from its current reading.
  void SetHeartbeatClock(CHeartbeatClock* clock);

  uint32_t GetSendInterval() const { return m_nSendInterval; }
  uint32_t GetHeartbeatTimeout() const { return m_nReceiveTimeout; }
  uint32_t GetWarningTime() const { return m_nWarningTime; }

 private:
  uint32_t Now();
  uint32_t WallNow();
  // Builds one of the layer's own packages (type 0, an extension, no content) and sends
  // it; the result of Send.
  int SendControl(uint8_t tag, const void* data, uint8_t length);
  int SendHeartbeatTimeout(uint32_t seconds);
  void SendSessionEvent(int id, uint32_t dw);

  CXMPPackage* m_pXmpRecv;  // == m_pRecvPackage, typed
  CXMPPackage* m_pXmpSend;  // == m_pSendPackage, typed
  CHeartbeatClock* m_pClock;  // not owned; null: the reactor's monotonic seconds
  // Heartbeat-clock seconds; differences are taken in unsigned 32-bit arithmetic.
  uint32_t m_nLastSendTime;
  uint32_t m_nLastReceiveTime;
  uint32_t m_nLastWarningTime;
  // Wall-clock seconds of the same moments, for the reports only.
  uint32_t m_nLastReceiveWall;
  uint32_t m_nLastWarningWall;
  uint32_t m_nSendInterval;
  uint32_t m_nReceiveTimeout;
  uint32_t m_nWarningTime;
  bool m_bNegotiation;
};

}  // namespace tavir_wux
