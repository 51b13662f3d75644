// Test support: a session factory that makes FTDC sessions the way the engine does (group
// flush, an optional heartbeat time-out, flows and handlers given by the test) and records
// every callback. Reactor thread of its factory (the test thread when stepped).
#pragma once

#include <functional>
#include <vector>

#include "ftdprotocol/FtdcPackage.h"
#include "ftdprotocol/FtdcRspCallback.h"
#include "session/FTDCSession.h"
#include "session/SessionFactory.h"
#include "session/SessionTestSupport.h"
#include "xmpprotocol/XMPProtocol.h"

namespace wuxtest {

struct Disconnection {
  tavir_wux::CSession* session;  // gone by the time the test reads it: compare only
  int reason;
};

struct Warning {
  tavir_wux::CSession* session;
  int event;
  int param;
};

class TestSessionFactory : public tavir_wux::CSessionFactory {
 public:
  TestSessionFactory(tavir_wux::CReactor* reactor, int maxSessions) : CSessionFactory(reactor, maxSessions) {}

  tavir_wux::CSession* CreateSession(tavir_wux::CChannel* channel, int value) override {
    values.push_back(value);
    if (refuse > 0) {
      --refuse;
      return nullptr;
    }
    auto* session = new tavir_wux::CFTDCSession(GetReactor(), channel);
    session->GetXMPProtocol()->SetHeartbeatClock(heartbeatClock);
    session->SetTcpSendNoDelayFlag(tavir_wux::NO_DELAY_GROUP);
    if (heartbeatTimeout > 0) session->SetHeartbeatTimeout(heartbeatTimeout);
    if (prepare) prepare(session);
    return session;
  }
  void OnSessionConnected(tavir_wux::CSession* session) override {
    CSessionFactory::OnSessionConnected(session);
    connected.push_back(session);
  }
  void OnSessionDisconnected(tavir_wux::CSession* session, int reason) override {
    CSessionFactory::OnSessionDisconnected(session, reason);
    disconnected.push_back({session, reason});
    if (disconnectionsSeen != nullptr) ++*disconnectionsSeen;
  }
  void OnSessionWarning(tavir_wux::CSession* session, int event, int param) override {
    warnings.push_back({session, event, param});
  }

  // The live session of the last connection (the factory's map), or null.
  tavir_wux::CFTDCSession* Live() {
    if (connected.empty()) return nullptr;
    tavir_wux::CSession** found = GetSessionMap()->Find(connected.back()->GetSessionID());
    return found != nullptr ? static_cast<tavir_wux::CFTDCSession*>(*found) : nullptr;
  }

  TestHeartbeatClock* heartbeatClock = nullptr;  // not owned; null: the monotonic clock
  int heartbeatTimeout = 0;
  int refuse = 0;  // so many CreateSession calls return null first
  int* disconnectionsSeen = nullptr;  // not owned; counts past the factory's life
  std::function<void(tavir_wux::CFTDCSession*)> prepare;
  std::vector<int> values;
  std::vector<tavir_wux::CSession*> connected;
  std::vector<Disconnection> disconnected;
  std::vector<Warning> warnings;
};

// Records every package handed to it, as header fields and bytes.
class RecordingRspHandler : public tavir_wux::CFtdcRspCallback {
 public:
  struct Received {
    uint8_t type;
    uint32_t tid;
    std::string bytes;
  };
  int HandleResponse(tavir_wux::CFTDCPackage* package, tavir_wux::CFTDCSession*) override {
    const tavir_wux::TFTDCHeader* header = package->GetFTDCHeader();
    received.push_back({header->Type, header->GetTransactionId(), std::string(package->Address(), package->Length())});
    return result;
  }
  std::vector<Received> received;
  int result = 0;
};

}  // namespace wuxtest
