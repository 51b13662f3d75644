// Internal to the framework. CSession: one live connection, a connected channel with the
// channel protocol at the bottom of its stack. Derived sessions stack their layers on the
// channel protocol. Reactor thread of the session only (construction, input, output,
// events, deletion); Disconnect with reason 0 may also run on the thread that stops the
// owner once the reactor thread has ended. Owns its channel and its channel protocol;
// does not own its callback. Deletes itself once its disconnection has been reported.
#pragma once

#include <cstdint>

#include "event/EventHandler.h"

namespace tavir_wux {

class CChannel;
class CChannelProtocol;
class CReactor;
class CSessionCallback;

// Posted by a session to itself when it disconnects; dw is the reason.
constexpr int32_t EVENT_SESSION_DISCONNECTED = 0x1003;

class CSession : public CEventHandler {
 public:
  // A null channel stops the process. packageSize: the channel protocol's receive buffer.
  CSession(CReactor* reactor, CChannel* channel, int packageSize);
  // Deletes the channel protocol, closes and deletes the channel.
  ~CSession() override;

  int HandleInput() override;
  int HandleOutput() override;
  // Channel read and write errors disconnect; EVENT_SESSION_DISCONNECTED reports the
  // disconnection and deletes the session. Other ids are ignored. Returns 0.
  int HandleEvent(int id, uint32_t dw, void* param) override;
  void GetIds(int* readId, int* writeId) override;

  // Closes the channel and posts EVENT_SESSION_DISCONNECTED with the reason; the session
  // is reported and deleted when the reactor delivers it. Reason 0 (orderly) first
  // flushes the send cache; a failing flush has already disconnected the session with
  // the write error, and its negative result is returned.
  virtual int Disconnect(int reason);
  // Tells the callback, when one is set.
  virtual void OnDisconnected(int reason);

  // Every later push of the channel protocol is written at once.
  void EnableTcpSendNoDelay();

  uint32_t GetSessionID() const { return m_nSessionID; }
  CChannel* GetChannel() const { return m_pChannel; }
  CChannelProtocol* GetChannelProtocol() const { return m_pChannelProtocol; }
  CSessionCallback* GetCallback() const { return m_pCallback; }
  void SetCallback(CSessionCallback* callback) { m_pCallback = callback; }

  // The id rule: the time in seconds shifted left by 16 plus a process-wide counter that
  // is incremented atomically (sessions are made on the reactor threads of many owners).
  static uint32_t NextSessionID();

 protected:
  uint32_t m_nSessionID;
  CChannel* m_pChannel;                  // owned; never null
  CChannelProtocol* m_pChannelProtocol;  // owned
  CSessionCallback* m_pCallback;         // not owned; the factory outlives its sessions
};

}  // namespace tavir_wux
