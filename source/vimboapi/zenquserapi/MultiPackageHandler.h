// Internal to the user API engine. CMDMultiPackageHandler: the engine's multicast market
// data. It owns the engine's multicast session, which it opens and closes on the engine's
// reactor thread, and receives the session's packages and heartbeat time-outs there:
// snapshots go to the engine's dispatcher, silence becomes a heartbeat warning of 60000.
// Owned by its engine and deleted by it once the reactor thread has ended; does not own
// the engine.
#pragma once

#include "session/MulticastApi.h"

namespace tavir_wux {

class CFtdcUserApiImplBase;
class CFTDCPackage;
class CMulticastSessionExtend;
class CReactor;

class CMDMultiPackageHandler : public CMDMultiSessionCallback {
 public:
  CMDMultiPackageHandler(CFtdcUserApiImplBase* api, CReactor* reactor);
  // Closes the session: on the reactor thread or once its loop has ended.
  ~CMDMultiPackageHandler() override;
  CMDMultiPackageHandler(const CMDMultiPackageHandler&) = delete;
  CMDMultiPackageHandler& operator=(const CMDMultiPackageHandler&) = delete;

  // Any thread. Replaces the session by one on location (tag 0, the heartbeat cycle),
  // created on the reactor thread. A location that cannot be opened stops the process.
  // Returns the new session.
  CMulticastClientApi* Open(const char* location);

  // Reactor thread. Snapshots (0x5071) are dispatched under the topic in the low 16 bits
  // of the request-id word; everything else is ignored. Returns 0.
  int HandlePackage(CFTDCPackage* package, CMulticastClientApi* from, int tag) override;
  void OnHeartbeatTimeout() override;
  void OnSessionDisconnected(CMulticastClientApi* from, int reason) override;

  // The receive watch: one check per cycle, a warning after a cycle without packages.
  static const int kHeartbeatCycleMs = 60000;
  static const int kWarningTimeLapse = 60000;

  // Test seam for the 60 s cycle: one watch check now, on the reactor thread. Does
  // nothing without a session.
  void RunHeartbeatCheck();

 private:
  void CloseSession();

  CFtdcUserApiImplBase* m_pApi;          // not owned; the engine owns this handler
  CReactor* m_pReactor;                  // not owned; the engine's
  CMulticastSessionExtend* m_pSession;   // owned; reactor thread only; null when none
};

}  // namespace tavir_wux
