// Internal to the framework. CMulticastSessionExtend: a multicast session with heartbeats.
// The sending side sends a header-only heartbeat package every cycle; the receiving side
// tells its handler when a whole cycle passed without any package (heartbeat or data).
// Reactor thread of the session only. Owns its heartbeat package.
#pragma once

#include <cstdint>

#include "ftdprotocol/FtdcPackage.h"
#include "session/MulticastSession.h"

namespace tavir_wux {

// The transaction id that marks a heartbeat package.
constexpr uint32_t FTDC_HEARTBEAT_TID = 0x10000001;

class CMulticastSessionExtend : public CMulticastSession {
 public:
  // cycleMs <= 0: no heartbeat and no watch.
  CMulticastSessionExtend(CReactor* reactor, CChannel* channel, bool server, int tag, int cycleMs);
  ~CMulticastSessionExtend() override;

  // Marks the session as alive; heartbeats go to OnHeartbeat, the rest as in the base.
  int HandlePackage(CPackage* package, CProtocol* from) override;
  // Timer 1: the sender's heartbeat. Timer 2: the receiver's watch.
  void OnTimer(int timerId) override;

  int GetCycleTime() const { return m_nCycleTime; }

  // Timer ids.
  static constexpr int kHeartbeatTimer = 1;
  static constexpr int kWatchTimer = 2;

 private:
  CFTDCPackage m_HeartbeatPackage;
  bool m_bServer;
  bool m_bReceived;  // a package arrived since the last watch tick
  int m_nCycleTime;
  bool m_bHeartbeat;
};

// A receiving session with heartbeat watch for a location ("multi://if@group:port"),
// registered with the reactor; the caller registers its package handler on the result.
// Runs before the reactor's loop starts or on its thread. A malformed location, a channel
// name that no network factory serves and a listener that cannot be set up stop the
// process.
CMulticastClientApi* CreateMulticastClient(CReactor* reactor, const char* location, int tag, int cycleMs);

}  // namespace tavir_wux
