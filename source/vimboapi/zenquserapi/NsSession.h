// Internal to the user API engine. CNsSession: one exchange with a name server, its
// packages straight on the channel (CNsProtocol, no header of its own, on the channel
// protocol). It hands each whole package to its CNsSessionCallback and tells it when it
// ends, so that the owner never keeps a pointer to a session that is gone. Reactor thread
// of the session only; deletes itself once its end has been reported, like every session.
// Owns its protocol layer; does not own the callback.
#pragma once

#include "channelprotocol/Protocol.h"
#include "session/Session.h"
#include "vimboapi/zenquserapi/NsPackage.h"

namespace tavir_wux {

class CNsSession;

// Malformed bytes from the name server: the session disconnects with this reason.
constexpr int NS_EVENT_MALFORMED = 0xB001;

class CNsSessionCallback {
 public:
  virtual int HandleNsPackage(CPackage* package, CNsSession* session) = 0;
  // The session has ended (reason: what ended it) and is deleted right after this.
  virtual void OnNsSessionEnded(CNsSession* session, int reason) = 0;
  virtual ~CNsSessionCallback() = default;
};

class CNsProtocol : public CProtocol {
 public:
  explicit CNsProtocol(CReactor* reactor);
  // Sends NS_EVENT_MALFORMED to the session.
  int OnError(CPackage* package) override;
};

class CNsSession : public CSession, public CProtocolCallback {
 public:
  CNsSession(CReactor* reactor, CChannel* channel);
  ~CNsSession() override;

  void SetNsSessionCallback(CNsSessionCallback* callback) { m_pNsCallback = callback; }
  // Sends the package and writes it out at once; negative when it could not be queued.
  int SendNsPackage(CPackage* package);

  // NS_EVENT_MALFORMED disconnects with that reason; the rest as a session.
  int HandleEvent(int id, uint32_t dw, void* param) override;
  // A whole package from the session's own layer goes to the callback.
  int HandlePackage(CPackage* package, CProtocol* from) override;
  void OnDisconnected(int reason) override;

  static constexpr int kReceiveBufferSize = CNsPackage::kMaxLength;

 private:
  CNsProtocol* m_pNsProtocol;           // owned
  CNsSessionCallback* m_pNsCallback;  // not owned; null until set
};

}  // namespace tavir_wux
