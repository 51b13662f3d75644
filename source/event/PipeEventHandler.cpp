/*
 * Implements the reactor's wake-up eventfd: Notify adds one to the counter from any thread, and
 * HandleInput, on the reactor thread, reads it back to zero. The sent and received tallies let
 * Notify skip a write while one is still unread, and a per-window count stops writes during
 * bursts.
 */
#include "event/PipeEventHandler.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "event/EventMonitor.h"
#include "event/FatalError.h"
#include "event/Reactor.h"

namespace tavir_wux {

CPipeEventHandler::CPipeEventHandler(CReactor* reactor, bool createNow)
    : CEventHandler(reactor),
      m_pPipeReactor(reactor),
      m_nEventFd(-1),
      m_nWindowStart(reactor->GetMilliCount()),
      m_nWindowCount(0),
      m_bSendingEnabled(true),
      m_bCreated(createNow),
      m_nBytesSent(0),
      m_nBytesReceived(0) {
  if (createNow) {
    m_nEventFd = CreatePipe();
    if (m_nEventFd < 0) {
      RuntimeError("Create Pipe failed !");
    }
    // After registration the reactor watches the eventfd, which GetIds reports as the read socket.
    m_pPipeReactor->RegisterIO(this);
  }
}

CPipeEventHandler::~CPipeEventHandler() {
  if (m_nEventFd >= 0) {
    close(m_nEventFd);
  }
}

bool CPipeEventHandler::Init() {
  if (m_bCreated) {
    return true;
  }
  m_nEventFd = CreatePipe();
  if (m_nEventFd < 0) {
    return false;
  }
  m_bCreated = true;
  m_pPipeReactor->RegisterIO(this);
  return true;
}

int CPipeEventHandler::CreatePipe() {
  int fd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
  if (fd < 0) {
    // Not fatal here: the caller decides.
    printf("RuntimeError:%s in line %d of file %s\n", "create pipe_server failed!!", __LINE__, WUX_FILE);
    fflush(nullptr);
  }
  return fd;
}

// A negative fd is reported as 0, which the reactor does not watch; there is never a write socket.
void CPipeEventHandler::GetIds(int* readId, int* writeId) {
  *readId = m_nEventFd < 0 ? 0 : m_nEventFd;
  *writeId = 0;
}

int CPipeEventHandler::HandleInput() {
  uint64_t pending = 0;
  ssize_t got;
  do {
    // An eventfd read returns the whole counter and resets it, so one read takes every pending
    // notification.
    got = read(m_nEventFd, &pending, sizeof pending);
  } while (got < 0 && errno == EINTR);
  if (got == static_cast<ssize_t>(sizeof pending)) {
    // Adding the counter brings received level with sent, which lets Notify write again.
    m_nBytesReceived.fetch_add(static_cast<uint32_t>(pending));
    return 0;
  }
  int error = errno;
  CEventMonitor::ReportEvent(LOG_ERROR, "Pipe", "read notify error from pipe ret=%d last error=%d",
                             static_cast<int>(got), error);
  // errno is restored because perror reads it after the report.
  errno = error;
  perror("READ::");
  return 0;
}

void CPipeEventHandler::Notify() {
  m_pPipeReactor->SetWakeupFlag(true);
  std::unique_lock<std::mutex> guard(m_NotifyLock);
  uint32_t count = static_cast<uint32_t>(++m_nWindowCount);
  uint32_t now = m_pPipeReactor->GetMilliCount();
  int32_t elapsed = static_cast<int32_t>(now - m_nWindowStart);
  // Example: 800 notifications in a window of 16 ms exceed 40 x 16 = 640, so writing stays off
  // until a later window stays under that rate.
  if (elapsed > 15) {
    m_nWindowStart = now;
    m_nWindowCount = 0;
    // A burst: the reactor is busy and collects the work without being woken.
    if (count > 40u * static_cast<uint32_t>(elapsed)) {
      m_bSendingEnabled = false;
      return;
    }
    m_bSendingEnabled = true;
  }
  if (!m_bSendingEnabled) {
    return;
  }
  // A notification is still pending: the reactor will wake anyway. (Wrap-safe difference.)
  if (static_cast<int32_t>(m_nBytesSent.load() - m_nBytesReceived.load()) > 0) {
    return;
  }
  const uint64_t one = 1;
  ssize_t sent = write(m_nEventFd, &one, sizeof one);
  if (sent == static_cast<ssize_t>(sizeof one)) {
    m_nBytesSent.fetch_add(1);
    return;
  }
  int error = errno;
  // The lock is dropped before the report so that other notifiers are not held up by it.
  guard.unlock();
  CEventMonitor::ReportEvent(LOG_ERROR, "Pipe", "write notify error to pipe ret=%d last error=%d",
                             static_cast<int>(sent), error);
  errno = error;
  perror("write::");
}

}  // namespace tavir_wux
