// Internal to the framework. CSessionCallback: what a session tells its owner. The session
// factory implements it (and the user API engine on top of it); every call comes on the
// session's reactor thread. The callback does not own the session it is told about.
#pragma once

namespace tavir_wux {

class CSession;

class CSessionCallback {
 public:
  // Called by the session factory itself once the session is registered.
  virtual void OnSessionConnected(CSession* session) = 0;
  // The session's last call: it deletes itself right after this returns.
  virtual void OnSessionDisconnected(CSession* session, int reason) = 0;
  // A condition that does not end the session (the heartbeat warning: event 0x2101 with
  // the seconds of silence as param).
  virtual void OnSessionWarning(CSession* session, int event, int param) = 0;
  virtual ~CSessionCallback() = default;
};

}  // namespace tavir_wux
