/*
 * Sits between the channel layer and the upper protocols: it adds a header to each outgoing upper
 * package and takes its own type-0 control packages out of the receive path. Pop, Push and the
 * send helpers all record times on the heartbeat clock. The one-second timer compares those times
 * with the send interval, the warning time and the receive time-out. A peer's heartbeat-time-out
 * tag always sets the send interval. When negotiation is on, the tag can also change the local
 * time-out and is answered with the interval this side wants.
 */
#include "xmpprotocol/XMPProtocol.h"

#include "event/EventDispatcher.h"
#include "event/EventMonitor.h"
#include "event/FatalError.h"
#include "event/Reactor.h"

namespace tavir_wux {

namespace {

uint32_t ReadBigEndian32(const uint8_t* p) {
  return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
         (static_cast<uint32_t>(p[2]) << 8) | p[3];
}

}  // namespace

CXMPProtocol::CXMPProtocol(CReactor* reactor, CHeartbeatClock* clock)
    : CProtocol(reactor, 133, new CXMPPackage(), new CXMPPackage()),
      m_pClock(clock),
      m_nSendInterval(60),
      m_nReceiveTimeout(120),
      m_nWarningTime(80),
      m_bNegotiation(false) {
  m_pXmpRecv = static_cast<CXMPPackage*>(m_pRecvPackage);
  m_pXmpSend = static_cast<CXMPPackage*>(m_pSendPackage);
  // All three timers start at construction, so a layer that never receives still times out one
  // receive time-out after creation.
  m_nLastSendTime = m_nLastReceiveTime = m_nLastWarningTime = Now();
  m_nLastReceiveWall = m_nLastWarningWall = WallNow();
  // Timer 1 every 1000 ms; OnTimer ignores every other id.
  SetTimer(1, 1000);
}

CXMPProtocol::~CXMPProtocol() = default;

uint32_t CXMPProtocol::Now() {
  return m_pClock != nullptr ? m_pClock->GetSeconds() : GetReactor()->GetMonotonicSeconds();
}

uint32_t CXMPProtocol::WallNow() { return GetReactor()->GetClockSeconds(); }

void CXMPProtocol::SetHeartbeatClock(CHeartbeatClock* clock) {
  m_pClock = clock;
  // Wall-clock times are left alone because they are only printed in reports.
  m_nLastSendTime = m_nLastReceiveTime = m_nLastWarningTime = Now();
}

void CXMPProtocol::SendSessionEvent(int id, uint32_t dw) {
  if (GetSession() != nullptr) GetSession()->SendEvent(id, dw, this);
}

int CXMPProtocol::Push(CPackage* package, CProtocol* upper) {
  m_pXmpSend->Attach(package);
  // Any extension pointer left from earlier bytes is dropped, so this frame carries no extension
  // and gets type = upper id.
  m_pXmpSend->ClearHeader();
  uint8_t* header = m_pXmpSend->EncodeHeader(m_pXmpSend->Push(XMP_HEADER_LENGTH));
  header[0] = static_cast<uint8_t>(upper != nullptr ? upper->GetProtocolId() : 0);
  m_nLastSendTime = Now();
  int result = Send(m_pXmpSend, upper);
  // The send package only borrows the caller's buffer for this one send and is detached again
  // before the return.
  m_pXmpSend->ReleaseBuffer();
  m_pXmpSend->ClearHeader();
  return result;
}

int CXMPProtocol::Pop(CPackage* package) {
  // Any received package counts as life, including ones passed upward and ones ignored below.
  m_nLastReceiveTime = m_nLastWarningTime = Now();
  m_nLastReceiveWall = m_nLastWarningWall = WallNow();
  // Only the layer's own receive package is decoded here; anything else is handed on.
  CXMPPackage* xmp = package == m_pXmpRecv ? m_pXmpRecv : nullptr;
  const uint8_t* extension = xmp != nullptr ? xmp->GetExtension() : nullptr;
  if (xmp == nullptr || xmp->GetHeader()[0] != 0 || extension == nullptr ||
      extension[0] != XMP_TAG_HEARTBEAT_TIMEOUT) {
    return CProtocol::Pop(package);
  }
  // The data must lie inside the extension the header announced.
  int extLength = xmp->GetHeader()[1];
  int dataLength = extension[1];
  // A malformed tag is swallowed (returns 0) rather than passed upward.
  if (dataLength != 4 || 2 + dataLength > extLength) return 0;
  uint32_t seconds = ReadBigEndian32(extension + 2);
  m_nSendInterval = seconds;
  if (!m_bNegotiation) return 0;
  // Example: the peer sends 10, so the time-out becomes 34 and the warning time 17. The answer
  // asks for (34 - 1) / 3 = 11 seconds.
  uint32_t timeout = 3 * seconds + 4;
  if (timeout == m_nReceiveTimeout) return 0;
  m_nReceiveTimeout = timeout < 4 ? 4 : timeout;
  m_nWarningTime = timeout / 2;
  // Answering only when the value changed stops the two sides from echoing the same value back and
  // forth.
  SendHeartbeatTimeout((m_nReceiveTimeout - 1) / 3);
  return 0;
}

int CXMPProtocol::OnError(CPackage* /*package*/) {
  SendSessionEvent(EVENT_XMP_PROTOCOL_ERROR, 0);
  return 0;
}

void CXMPProtocol::SetHeartbeatTimeout(unsigned int seconds) {
  if (seconds == m_nReceiveTimeout) return;
  // Example: 120 gives warning 60 and requests keep-alives every 39 seconds; 2 is raised to a
  // time-out of 4 and requests 1.
  m_nReceiveTimeout = seconds < 4 ? 4 : seconds;
  m_nWarningTime = seconds / 2;
  SendHeartbeatTimeout((m_nReceiveTimeout - 1) / 3);
}

int CXMPProtocol::SendHeartbeatTimeout(uint32_t seconds) {
  uint8_t data[4] = {static_cast<uint8_t>(seconds >> 24), static_cast<uint8_t>(seconds >> 16),
                     static_cast<uint8_t>(seconds >> 8), static_cast<uint8_t>(seconds)};
  return SendControl(XMP_TAG_HEARTBEAT_TIMEOUT, data, sizeof(data));
}

int CXMPProtocol::SendControl(uint8_t tag, const void* data, uint8_t length) {
  CXMPPackage package;
  package.ConstructAllocate(length, GetHeaderReserve());
  package.EncodeExtHeader(tag, data, length);
  package.EncodeHeader(package.Push(XMP_HEADER_LENGTH));
  m_nLastSendTime = Now();
  return Send(&package, nullptr);
}

void CXMPProtocol::OnTimer(int timerId) {
  if (timerId != 1) return;
  uint32_t now = Now();
  uint32_t wallNow = WallNow();
  // Unsigned subtraction keeps the difference right even when the 32-bit clock wraps.
  if (now - m_nLastReceiveTime > m_nReceiveTimeout) {
    CEventMonitor::ReportEvent(LOG_INFO, "wux_frame", "Heartbeat Receive Timeout, CurrentTime=%lu LastTime=%lu\n",
                               static_cast<unsigned long>(wallNow), static_cast<unsigned long>(m_nLastReceiveWall));
    SendSessionEvent(EVENT_XMP_HEARTBEAT_TIMEOUT, 0);
    // After a time-out no keep-alive or warning is sent in the same tick.
    return;
  }
  if (now - m_nLastSendTime >= m_nSendInterval) {
    if (SendControl(XMP_TAG_KEEPALIVE, nullptr, 0) < 0) {
      SendSessionEvent(EVENT_XMP_HEARTBEAT_SEND_ERROR, 0);
      return;
    }
  }
  uint32_t silence = now - m_nLastWarningTime;
  if (silence > m_nWarningTime) {
    CEventMonitor::ReportEvent(LOG_INFO, "wux_frame", "Heartbeat Receive Warning, CurrentTime=%lu LastTime=%lu\n",
                               static_cast<unsigned long>(wallNow), static_cast<unsigned long>(m_nLastWarningWall));
    SendSessionEvent(EVENT_XMP_HEARTBEAT_WARNING, silence);
    // Resetting only the warning mark repeats the warning every warning time of further silence,
    // while the receive time-out still counts from the last receive.
    m_nLastWarningTime = now;
    m_nLastWarningWall = wallNow;
  }
}

}  // namespace tavir_wux
