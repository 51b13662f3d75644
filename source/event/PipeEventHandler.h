// CPipeEventHandler: the wake-up pipe of a reactor. Owns both ends of a loopback TCP
// connection; the reactor watches the receiving end, and Notify (any thread) writes one
// byte into the sending end so that a waiting reactor wakes at once. Made and initialised
// while the reactor thread does not run; deleted after it has been joined. Does not own
// the reactor.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>

#include "event/EventHandler.h"

namespace tavir_wux {

class CReactor;

class CPipeEventHandler : public CEventHandler {
 public:
  // createNow: create the connection and register at once; failure stops the process.
  CPipeEventHandler(CReactor* reactor, bool createNow);
  // Closes both sockets; the base then takes the handler off the reactor.
  ~CPipeEventHandler() override;

  // Creates the connection and registers with the reactor; true at once when created
  // already. False, with both sockets closed, when the connection cannot be made.
  bool Init();

  // Reactor thread: takes one notification byte.
  int HandleInput() override;
  void GetIds(int* readId, int* writeId) override;
  // Any thread: wakes the reactor. Writes at most one unread byte, and none during a
  // burst of more than 40 notifications per millisecond of the reactor's clock.
  virtual void Notify();

 protected:
  // Makes the connected pair; prints the error line and returns false on failure (the
  // caller closes a receiving socket already accepted).
  bool CreatePipe(int* receivingSocket, int* sendingSocket);
  // Test seam: the listener is bound to port and our own connection is not started yet.
  virtual void OnListening(int port) { (void)port; }

 private:
  CReactor* m_pPipeReactor;  // not owned; the base's reactor
  int m_nReceivingSocket;    // owned; -1 when none
  int m_nSendingSocket;      // owned; -1 when none
  std::mutex m_NotifyLock;   // guards the window fields and orders concurrent writes
  uint32_t m_nWindowStart;   // reactor millisecond count at which the window began
  int32_t m_nWindowCount;    // notifications in the window
  bool m_bSendingEnabled;
  char m_Buffer[10];  // a read lands here (reactor thread only)
  bool m_bCreated;
  // Written by notifying threads and by the reactor thread respectively; each reads both.
  std::atomic<uint32_t> m_nBytesSent;
  std::atomic<uint32_t> m_nBytesReceived;
};

}  // namespace tavir_wux
