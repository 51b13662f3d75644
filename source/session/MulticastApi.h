// Internal to the framework. The faces of a multicast session: what a receiver holds
// (CMulticastClientApi), what a sender holds (CMulticastServerApi), and the package
// handler a receiver registers (CMDMultiSessionCallback). Every call on a face belongs to
// the session's reactor thread, but for the handler's registration, which the creator
// makes before the reactor reads.
#pragma once

namespace tavir_wux {

class CFTDCPackage;
class CMulticastClientApi;
class CPackage;

class CMDMultiSessionCallback {
 public:
  // Every received package but a heartbeat, while delivery is on. The package belongs to
  // the session and is valid for the call only.
  virtual int HandlePackage(CFTDCPackage* package, CMulticastClientApi* from, int tag) = 0;
  // Every received heartbeat package, whatever the delivery.
  virtual void OnHeartbeat(CFTDCPackage* package) { (void)package; }
  // A whole cycle passed without any package; the session stays.
  virtual void OnHeartbeatTimeout() = 0;
  // The session has ended (reason: the event that ended it) and is deleted right after
  // this returns: the owner drops its pointer to from here.
  virtual void OnSessionDisconnected(CMulticastClientApi* from, int reason) {
    (void)from;
    (void)reason;
  }
  virtual ~CMDMultiSessionCallback() = default;
};

class CMulticastClientApi {
 public:
  // Replaces any earlier handler; not owned.
  virtual void RegisterPackageHandler(CMDMultiSessionCallback* handler) = 0;
  virtual ~CMulticastClientApi() = default;
};

class CMulticastServerApi {
 public:
  // One package, one datagram; the FTDC layer's send result.
  virtual int SendPackage(CPackage* package) = 0;
  virtual void SuspendDelivery() = 0;
  virtual void ResumeDelivery() = 0;
  virtual int GetTag() = 0;
  virtual ~CMulticastServerApi() = default;
};

}  // namespace tavir_wux
