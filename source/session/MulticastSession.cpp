/*
 * Builds the multicast stack by setting the FTDC layer straight on the channel protocol that the
 * base session made. It routes what that layer reports: received packages go to the registered
 * handler, and the disconnection goes to the session callback and then to the handler. Sends go
 * down through the same layer.
 */
#include "session/MulticastSession.h"

#include "channelprotocol/ChannelProtocol.h"
#include "ftdprotocol/FTDCProtocol.h"
#include "ftdprotocol/FtdcPackage.h"

namespace tavir_wux {

CMulticastSession::CMulticastSession(CReactor* reactor, CChannel* channel, int tag)
    : CSession(reactor, channel, kPackageSize), m_pPackageHandler(nullptr), m_nTag(tag), m_bDelivery(true) {
  m_pFTDCProtocol = new CFTDCProtocol(reactor);
  m_pFTDCProtocol->AttachLower(m_pChannelProtocol, 0);
  m_pFTDCProtocol->SetSession(this);
  m_pFTDCProtocol->SetPackageCallback(this);
}

CMulticastSession::~CMulticastSession() { delete m_pFTDCProtocol; }

int CMulticastSession::HandlePackage(CPackage* package, CProtocol* from) {
  // A package from any layer other than this session's FTDC layer is dropped as well, with the
  // result 0.
  if (!m_bDelivery || from != m_pFTDCProtocol || m_pPackageHandler == nullptr) {
    return 0;
  }
  return m_pPackageHandler->HandlePackage(static_cast<CFTDCPackage*>(package), this, m_nTag);
}

void CMulticastSession::OnDisconnected(int reason) {
  // The base tells the session callback first; the handler hears of it second, while the session
  // still exists.
  CSession::OnDisconnected(reason);
  if (m_pPackageHandler != nullptr) {
    m_pPackageHandler->OnSessionDisconnected(this, reason);
  }
}

int CMulticastSession::SendPackage(CPackage* package) { return m_pFTDCProtocol->Send(package, nullptr); }

}  // namespace tavir_wux
