// Internal to the framework. CXMPSession: a session with XMP framing and heartbeats on its
// channel protocol. Heartbeat time-out, keep-alive send failure and malformed framing
// disconnect it with the event id as reason; the heartbeat warning is ignored here.
// Reactor thread of the session only. Owns its XMP layer.
#pragma once

#include "session/Session.h"

namespace tavir_wux {

class CXMPProtocol;

class CXMPSession : public CSession {
 public:
  CXMPSession(CReactor* reactor, CChannel* channel);
  ~CXMPSession() override;

  int HandleEvent(int id, uint32_t dw, void* param) override;

  // Receive time-out, warning time and the keep-alive interval asked of the peer.
  void SetHeartbeatTimeout(int seconds);

  CXMPProtocol* GetXMPProtocol() const { return m_pXMPProtocol; }

  // The channel protocol's receive buffer of every XMP-framed session.
  static constexpr int kPackageSize = 4358;

 protected:
  CXMPProtocol* m_pXMPProtocol;  // owned
};

}  // namespace tavir_wux
