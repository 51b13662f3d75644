// CPipeEventHandler: the wake-up pipe of a reactor. Owns an eventfd that the reactor
// watches; Notify (any thread) adds one to it so that a waiting reactor wakes at once.
// Made and initialised while the reactor thread does not run; deleted after it has been
// joined. Does not own the reactor.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>

#include "event/EventHandler.h"

namespace tavir_wux {

class CReactor;

class CPipeEventHandler : public CEventHandler {
 public:
  // createNow: create the eventfd and register at once; failure stops the process.
  CPipeEventHandler(CReactor* reactor, bool createNow);
  // Closes the eventfd; the base then takes the handler off the reactor.
  ~CPipeEventHandler() override;

  // Creates the eventfd and registers with the reactor; true at once when created
  // already. False, after printing the error line, when it cannot be created.
  bool Init();

  // Reactor thread: takes the pending notification.
  int HandleInput() override;
  void GetIds(int* readId, int* writeId) override;
  // Any thread: wakes the reactor. Leaves at most one notification pending, and adds
  // none during a burst of more than 40 notifications per millisecond of the reactor's
  // clock.
  virtual void Notify();

 private:
  // The eventfd, or -1 after printing the error line.
  static int CreatePipe();

  CReactor* m_pPipeReactor;  // not owned; the base's reactor
  int m_nEventFd;            // owned; -1 when none
  std::mutex m_NotifyLock;   // guards the window fields and orders concurrent writes
  uint32_t m_nWindowStart;   // reactor millisecond count at which the window began
  int32_t m_nWindowCount;    // notifications in the window
  bool m_bSendingEnabled;
  bool m_bCreated;
  // Written by notifying threads and by the reactor thread respectively; each reads both.
  std::atomic<uint32_t> m_nBytesSent;
  std::atomic<uint32_t> m_nBytesReceived;
};

}  // namespace tavir_wux
