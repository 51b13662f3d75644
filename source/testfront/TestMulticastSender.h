// Test tooling, never linked into a library. CTestMulticastSender: sends FTDC packages to
// a multicast group over the framework's multicast sending side, one package per datagram
// without framing: depth-market-data snapshots (TID 0x5071, the topic in the low 16 bits
// of the request id), any other package a test wants a receiver to ignore, and the
// header-only heartbeats (TID 0x10000001), on demand or every cycle.
//
// Threads: runs its own reactor thread, started by the constructor and joined by the
// destructor; every public method may be called from any thread. Owns its session.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "testfront/TestFront.h"

struct CFTDZenqDepthMarketDataField;

namespace tavir_wux {

constexpr uint32_t kTidRtnDepthMarketData = 0x5071;

class CTestMulticastSender {
 public:
  // location: the receivers' "multi://interface@group:port"; the sender joins the group on
  // the interface and sends to group:port (it binds port + 1). heartbeatCycleMs: a
  // heartbeat every cycle; 0: heartbeats only by SendHeartbeat. A location that cannot
  // be set up stops the process, as the framework does.
  explicit CTestMulticastSender(const std::string& location, int heartbeatCycleMs = 0);
  ~CTestMulticastSender();
  CTestMulticastSender(const CTestMulticastSender&) = delete;
  CTestMulticastSender& operator=(const CTestMulticastSender&) = delete;

  // One snapshot package of the records on topic; false when the datagram did not go.
  bool SendSnapshot(uint16_t topic, const std::vector<CFTDZenqDepthMarketDataField>& records,
                    uint32_t sequenceNo = 0);
  // Any package with the topic in the low 16 bits of its request id (the package's own
  // request id is not used).
  bool SendPackage(const TTestPackage& package, uint16_t topic);
  bool SendHeartbeat();

 private:
  class CImpl;
  std::unique_ptr<CImpl> m_pImpl;
};

}  // namespace tavir_wux
