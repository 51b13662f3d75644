/*
 * Stacks the name-server protocol on a session's channel protocol: CNsProtocol frames packages
 * with CNsPackage, and CNsSession sends them, hands received ones to its callback and ends the
 * connection on bad framing. A malformed package is posted as NS_EVENT_MALFORMED, and HandleEvent
 * then disconnects with that reason, outside the protocol's error path.
 */
#include "vimboapi/zenquserapi/NsSession.h"

#include "channelprotocol/ChannelProtocol.h"

namespace tavir_wux {

CNsProtocol::CNsProtocol(CReactor* reactor) : CProtocol(reactor, 0, new CNsPackage(), nullptr) {}

int CNsProtocol::OnError(CPackage*) {
  // Without a session there is nowhere to post, so the error is dropped.
  if (CEventHandler* session = GetSession()) {
    session->PostEvent(NS_EVENT_MALFORMED, 0, nullptr);
  }
  return 0;
}

CNsSession::CNsSession(CReactor* reactor, CChannel* channel)
    : CSession(reactor, channel, kReceiveBufferSize), m_pNsCallback(nullptr) {
  m_pNsProtocol = new CNsProtocol(reactor);
  m_pNsProtocol->SetSession(this);
  m_pNsProtocol->AttachLower(m_pChannelProtocol, 0);
  m_pNsProtocol->SetPackageCallback(this);
}

// Deletes only the protocol made here; the channel protocol is not deleted.
CNsSession::~CNsSession() { delete m_pNsProtocol; }

int CNsSession::SendNsPackage(CPackage* package) {
  // Each package is flushed at once, and a failure of either the send or the flush gives -1.
  if (m_pNsProtocol->Send(package, nullptr) < 0) {
    return -1;
  }
  return m_pChannelProtocol->Flush() < 0 ? -1 : 0;
}

int CNsSession::HandleEvent(int id, uint32_t dw, void* param) {
  if (id == NS_EVENT_MALFORMED) {
    Disconnect(NS_EVENT_MALFORMED);
    return 0;
  }
  return CSession::HandleEvent(id, dw, param);
}

int CNsSession::HandlePackage(CPackage* package, CProtocol* from) {
  // Packages from other protocols, or any package while no callback is set, are dropped with 0.
  if (from != m_pNsProtocol || m_pNsCallback == nullptr) {
    return 0;
  }
  return m_pNsCallback->HandleNsPackage(package, this);
}

void CNsSession::OnDisconnected(int reason) {
  // The base session handles the disconnect before the callback hears of it.
  CSession::OnDisconnected(reason);
  if (m_pNsCallback != nullptr) {
    m_pNsCallback->OnNsSessionEnded(this, reason);
  }
}

}  // namespace tavir_wux
