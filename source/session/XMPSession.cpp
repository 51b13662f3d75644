/*
 * Builds a session whose XMP layer sits on the channel protocol that CSession creates, and turns
 * the layer's failure events into disconnects. The constructor points the layer back at the
 * session; all other events go to CSession.
 */
#include "session/XMPSession.h"

#include "channelprotocol/ChannelProtocol.h"
#include "event/EventMonitor.h"
#include "xmpprotocol/XMPProtocol.h"

namespace tavir_wux {

CXMPSession::CXMPSession(CReactor* reactor, CChannel* channel) : CSession(reactor, channel, kPackageSize) {
  m_pXMPProtocol = new CXMPProtocol(reactor);
  // m_pChannelProtocol comes from the CSession constructor, so it already exists here.
  m_pXMPProtocol->AttachLower(m_pChannelProtocol, 0);
  m_pXMPProtocol->SetSession(this);
}

CXMPSession::~CXMPSession() { delete m_pXMPProtocol; }

int CXMPSession::HandleEvent(int id, uint32_t dw, void* param) {
  switch (id) {
    case EVENT_XMP_HEARTBEAT_TIMEOUT:
    case EVENT_XMP_HEARTBEAT_SEND_ERROR:
    case EVENT_XMP_PROTOCOL_ERROR:
      // The event id becomes the disconnect reason.
      Disconnect(id);
      return 0;
    default:
      return CSession::HandleEvent(id, dw, param);
  }
}

void CXMPSession::SetHeartbeatTimeout(int seconds) {
  m_pXMPProtocol->SetHeartbeatTimeout(static_cast<unsigned int>(seconds));
  CEventMonitor::ReportEvent(LOG_INFO, "wux_frame", "XMPSession::SetHeartbeatTimeout[%d]s, SessionID[0x%08x]", seconds,
                             m_nSessionID);
}

}  // namespace tavir_wux
