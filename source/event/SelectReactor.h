// CSelectReactor: the concrete reactor. Each pass waits (poll, so any descriptor number
// works) up to the select time-out for readiness of the registered handlers' sockets and
// delivers it; with nothing to watch it sleeps instead. Reactor thread only, like its base.
#pragma once

#include <unordered_map>
#include <vector>

#include <poll.h>

#include "event/Reactor.h"

namespace tavir_wux {

// Process-wide settings; nothing changes them. The longest wait of a pass in microseconds,
// and what a pass with no socket to watch does: 1 sleeps the time-out, 2 sleeps 1 ms.
extern int g_SelectTimeoutMicros;
extern int g_SelectIdleMode;

class CSelectReactor : public CReactor {
 public:
  // noWait: never wait nor sleep (every reactor of the libraries is made without it;
  // tests that step a reactor with RunOnePass use it).
  explicit CSelectReactor(bool noWait = false, CClockSource* clock = nullptr);
  ~CSelectReactor() override;

  void DispatchIOs() override;

 private:
  // Unlinks removed entries and collects the sockets to watch; false when there is none.
  bool PrepareIds();
  // Index into m_PollFds of a watched socket, -1 when it is not watched.
  int FindPollFd(int socket) const;

  bool m_bNoWait;
  std::vector<pollfd> m_PollFds;             // one entry per watched socket
  std::unordered_map<int, int> m_PollIndex;  // socket -> index into m_PollFds
};

}  // namespace tavir_wux
