/*
 * Adds heartbeats to the multicast session through one reactor timer per side. On the sender, the
 * timer sends a header-only package each cycle. On the receiver, the timer checks and clears a
 * flag that every arriving package sets, and reports a timeout when the flag stayed clear for a
 * whole cycle. Heartbeat packages are taken out before the base delivery, so they reach
 * OnHeartbeat whatever the delivery switch says.
 */
#include "session/MulticastSessionExtend.h"

#include "event/EventMonitor.h"
#include "event/Reactor.h"
#include "ftdprotocol/FTDCProtocol.h"
#include "network/NetworkFactory.h"
#include "network/ServerBase.h"
#include "network/ServiceName.h"

namespace tavir_wux {

CMulticastSessionExtend::CMulticastSessionExtend(CReactor* reactor, CChannel* channel, bool server, int tag,
                                                 int cycleMs)
    : CMulticastSession(reactor, channel, tag),
      m_bServer(server),
      m_bReceived(false),
      m_nCycleTime(cycleMs),
      m_bHeartbeat(false) {
  // The heartbeat package gets its own buffer here, which the destructor releases.
  m_HeartbeatPackage.ConstructAllocate(4000, 1000);
  if (cycleMs > 0) {
    // With cycleMs <= 0 no timer is armed and m_bHeartbeat stays false, so OnTimer returns at
    // once.
    SetTimer(server ? kHeartbeatTimer : kWatchTimer, cycleMs);
    m_bHeartbeat = true;
  }
  CEventMonitor::ReportEvent(LOG_INFO, "wux_frame",
                             "MultiSession [%s], enable heartbeat [%s]. sessionid [0x%08x], nCycleTime [%d]ms",
                             server ? "server" : "client", m_bHeartbeat ? "true" : "false", m_nSessionID, m_nCycleTime);
}

CMulticastSessionExtend::~CMulticastSessionExtend() { m_HeartbeatPackage.ReleaseBuffer(); }

int CMulticastSessionExtend::HandlePackage(CPackage* package, CProtocol* from) {
  if (from != m_pFTDCProtocol) {
    return 0;
  }
  // Set before the heartbeat test, so heartbeats alone keep the watch from reporting a timeout.
  m_bReceived = true;
  CFTDCPackage* ftdc = static_cast<CFTDCPackage*>(package);
  if (ftdc->GetFTDCHeader()->GetTransactionId() == FTDC_HEARTBEAT_TID) {
    if (m_pPackageHandler != nullptr) {
      m_pPackageHandler->OnHeartbeat(ftdc);
    }
    return 0;
  }
  return CMulticastSession::HandlePackage(package, from);
}

void CMulticastSessionExtend::OnTimer(int timerId) {
  if (!m_bHeartbeat) {
    return;
  }
  if (timerId == kHeartbeatTimer && m_bServer) {
    m_HeartbeatPackage.PreparePackage(FTDC_HEARTBEAT_TID, FTDC_CHAIN_LAST);
    m_pFTDCProtocol->Send(&m_HeartbeatPackage, nullptr);
  } else if (timerId == kWatchTimer && !m_bServer) {
    // Example, with a 1000 ms cycle: a package at 300 ms sets the flag and the tick at 1000 ms
    // clears it. If nothing arrives before 2000 ms, that tick finds the flag clear and reports.
    // Each further silent tick reports again.
    if (m_bReceived) {
      m_bReceived = false;
    } else if (m_pPackageHandler != nullptr) {
      m_pPackageHandler->OnHeartbeatTimeout();
    }
  }
}

CMulticastClientApi* CreateMulticastClient(CReactor* reactor, const char* location, int tag, int cycleMs) {
  CServiceName name(location);
  CServerBase* listener = CNetworkFactory::GetInstance()->CreateServer(&name);
  CChannel* channel = listener->Accept();
  // The datagram listeners keep their own copy of the name and hand their one socket to
  // the channel, so neither is needed once the channel exists.
  delete listener;
  // false makes this the receiving side, so the constructor arms the watch timer, not the
  // heartbeat timer.
  CMulticastSessionExtend* session = new CMulticastSessionExtend(reactor, channel, false, tag, cycleMs);
  reactor->RegisterIO(session);
  return session;
}

}  // namespace tavir_wux
