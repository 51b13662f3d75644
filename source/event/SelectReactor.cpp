/*
 * Runs one reactor pass. PrepareIds rebuilds the pollfd array from the handlers' read and write
 * sockets. DispatchIOs then waits on that array with ppoll (or sleeps), refreshes the clock, and
 * walks the handler list, delivering input before output. A socket used by several handlers gets
 * one pollfd whose events are merged.
 */
#include "event/SelectReactor.h"

#include <time.h>

#include "event/EventHandler.h"
#include "platform/Sleep.h"

namespace tavir_wux {

int g_SelectTimeoutMicros = 10000;
int g_SelectIdleMode = 1;

namespace {

constexpr short kReadReady = POLLIN | POLLPRI | POLLHUP | POLLERR;
constexpr short kWriteReady = POLLOUT | POLLHUP | POLLERR;

}  // namespace

CSelectReactor::CSelectReactor(bool noWait, CClockSource* clock) : CReactor(clock), m_bNoWait(noWait) {}

CSelectReactor::~CSelectReactor() = default;

int CSelectReactor::FindPollFd(int socket) const {
  auto it = m_PollIndex.find(socket);
  return it == m_PollIndex.end() ? -1 : it->second;
}

bool CSelectReactor::PrepareIds() {
  if (m_bDirty) {
    m_IOList.remove(nullptr);
    m_bDirty = false;
  }
  m_PollFds.clear();
  m_PollIndex.clear();
  for (CEventHandler* handler : m_IOList) {
    int readId = 0;
    int writeId = 0;
    handler->GetIds(&readId, &writeId);
    const int ids[2] = {readId, writeId};
    const short events[2] = {POLLIN, POLLOUT};
    for (int k = 0; k < 2; ++k) {
      // Ids of 0 or below are not watched; DispatchIOs treats a negative id as ready on every
      // delivering pass.
      if (ids[k] <= 0) {
        continue;
      }
      int index = FindPollFd(ids[k]);
      if (index < 0) {
        index = static_cast<int>(m_PollFds.size());
        m_PollIndex.emplace(ids[k], index);
        m_PollFds.push_back(pollfd{ids[k], 0, 0});
      }
      // Example: one handler reads socket 7 and another writes it, giving one entry with POLLIN
      // and POLLOUT.
      m_PollFds[static_cast<size_t>(index)].events |= events[k];
    }
  }
  return !m_PollFds.empty();
}

void CSelectReactor::DispatchIOs() {
  AssertLoopOwner();
  // With work pending, the wait is zero so that the loop turns again at once.
  int timeoutMicros = HasWork() ? 0 : g_SelectTimeoutMicros;
  bool anyReady = false;
  if (!PrepareIds()) {
    if (!m_bNoWait) {
      // Mode 2 sleeps 1 ms; otherwise the time-out in milliseconds is used, which is 10 for 10000
      // microseconds and 0 when there is work.
      platform::SleepMs(g_SelectIdleMode == 2 ? 1 : timeoutMicros / 1000);
    }
  } else {
    timespec timeout{0, 0};
    if (!m_bNoWait) {
      timeout.tv_sec = timeoutMicros / 1000000;
      // Example: 10000 microseconds gives 0 s and 10000000 ns.
      timeout.tv_nsec = static_cast<long>(timeoutMicros % 1000000) * 1000L;
    }
    // An interrupted or failed wait counts as nothing ready. A socket closed behind the
    // reactor's back (POLLNVAL) is not ready either.
    if (ppoll(m_PollFds.data(), m_PollFds.size(), &timeout, nullptr) > 0) {
      for (const pollfd& fd : m_PollFds) {
        if (fd.revents & (kReadReady | POLLOUT)) {
          anyReady = true;
          break;
        }
      }
    }
  }
  // The clock is refreshed after every pass, whether or not anything was ready.
  RefreshClock();
  if (!anyReady) {
    return;
  }
  // Entries appended during the walk are reached too; removed ones are skipped.
  for (auto it = m_IOList.begin(); it != m_IOList.end(); ++it) {
    CEventHandler* handler = *it;
    if (handler == nullptr) {
      continue;
    }
    int readId = 0;
    int writeId = 0;
    handler->GetIds(&readId, &writeId);
    // A negative id makes the handler's input run on every pass in which any socket was ready.
    bool readReady = readId < 0;
    if (readId > 0) {
      int index = FindPollFd(readId);
      // Readiness counts only when reading was asked for on that socket.
      readReady = index >= 0 && (m_PollFds[static_cast<size_t>(index)].events & POLLIN) &&
                  (m_PollFds[static_cast<size_t>(index)].revents & kReadReady);
    }
    if (readReady) {
      handler->HandleInput();
    }
    if (*it != handler) {
      continue;  // removed (or destroyed) during its input
    }
    bool writeReady = writeId < 0;
    if (writeId > 0) {
      int index = FindPollFd(writeId);
      writeReady = index >= 0 && (m_PollFds[static_cast<size_t>(index)].events & POLLOUT) &&
                   (m_PollFds[static_cast<size_t>(index)].revents & kWriteReady);
    }
    if (writeReady) {
      handler->HandleOutput();
    }
  }
}

}  // namespace tavir_wux
