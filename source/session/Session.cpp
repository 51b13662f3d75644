/*
 * Implements the base session. The constructor stacks the channel protocol on the channel, and
 * input, output and ids pass straight to that protocol. Disconnection runs in two steps:
 * Disconnect closes the channel and posts an event to the session itself, and when the reactor
 * delivers that event the callback is told and the session deletes itself.
 */
#include "session/Session.h"

#include <atomic>
#include <ctime>

#include "channelprotocol/ChannelProtocol.h"
#include "event/EventMonitor.h"
#include "event/FatalError.h"
#include "network/Channel.h"
#include "session/SessionCallback.h"

namespace tavir_wux {

namespace {

std::atomic<uint32_t> g_nSessionCounter{0};

}  // namespace

uint32_t CSession::NextSessionID() {
  // fetch_add returns the old value, so the first session gets counter 1. At time t its id is (t
  // << 16) + 1. The 32-bit shift keeps only the low 16 bits of the time, and a counter above 65535
  // carries into those time bits.
  uint32_t counter = g_nSessionCounter.fetch_add(1) + 1;
  return (static_cast<uint32_t>(time(nullptr)) << 16) + counter;
}

CSession::CSession(CReactor* reactor, CChannel* channel, int packageSize)
    : CEventHandler(reactor), m_nSessionID(NextSessionID()), m_pChannel(channel), m_pCallback(nullptr) {
  if (channel == nullptr) {
    DesignError("CXTPControl can't use NULL channel");
  }
  m_pChannelProtocol = new CChannelProtocol(reactor, channel, packageSize);
  m_pChannelProtocol->SetSession(this);
}

CSession::~CSession() {
  // The channel protocol is deleted while the channel it was built on still exists.
  delete m_pChannelProtocol;
  m_pChannel->Disconnect();
  delete m_pChannel;
}

int CSession::HandleInput() { return m_pChannelProtocol->HandleInput(); }

int CSession::HandleOutput() { return m_pChannelProtocol->HandleOutput(); }

void CSession::GetIds(int* readId, int* writeId) { m_pChannelProtocol->GetIds(readId, writeId); }

int CSession::HandleEvent(int id, uint32_t dw, void* /*param*/) {
  switch (id) {
    case EVENT_CHANNEL_READ_ERROR:
    case EVENT_CHANNEL_WRITE_ERROR:
      Disconnect(id);
      break;
    case EVENT_SESSION_DISCONNECTED:
      // OnDisconnected is virtual, so the derived sessions' overrides run here before the
      // deletion.
      OnDisconnected(static_cast<int>(dw));
      // The other disconnection events still queued for this session leave the queue with
      // it, so the callback hears of the first disconnection only.
      delete this;
      break;
    default:
      break;
  }
  return 0;
}

int CSession::Disconnect(int reason) {
  // Only the orderly reason flushes; an error reason closes at once, without sending what the
  // cache holds.
  if (reason == 0) {
    int result = m_pChannelProtocol->Flush();
    if (result < 0) {
      // The flush has sent the write error, which disconnected the session already.
      return result;
    }
  }
  m_pChannel->Disconnect();
  // The session is not deleted here but when the reactor delivers this event, so the caller may
  // still use it after Disconnect returns.
  PostEvent(EVENT_SESSION_DISCONNECTED, static_cast<uint32_t>(reason), nullptr);
  return 0;
}

void CSession::OnDisconnected(int reason) {
  if (m_pCallback != nullptr) {
    m_pCallback->OnSessionDisconnected(this, reason);
  }
}

void CSession::EnableTcpSendNoDelay() {
  m_pChannelProtocol->EnableSendNoDelay();
  CEventMonitor::ReportEvent(LOG_INFO, "wux_frame", "EnableTcpSendNoDelay, SessionID[0x%08x]", m_nSessionID);
}

}  // namespace tavir_wux
