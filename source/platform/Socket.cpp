/*
 * Thin wrappers over socket, fcntl, send, poll and getsockopt that retry on EINTR and keep the
 * POSIX convention of -1 with errno set, which SocketError reads back.
 */
#include "platform/Socket.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "platform/Clock.h"

namespace tavir_wux {
namespace platform {

namespace {

// A failed socket() gives -1, which is returned unchanged. For 0, F_DUPFD copies the descriptor to
// the lowest free one of at least 1 and closes 0. errno is saved around close, so a failed copy
// still reports the copy's error.
int AwayFromZero(int descriptor) {
  if (descriptor != 0) {
    return descriptor;
  }
  int moved = fcntl(descriptor, F_DUPFD, 1);
  int savedError = errno;
  close(descriptor);
  errno = savedError;
  return moved;
}

}  // namespace

int OpenSocket(int domain, int type, int protocol) { return AwayFromZero(socket(domain, type, protocol)); }

int AcceptSocket(int listener, sockaddr* address, socklen_t* addressLength) {
  return AwayFromZero(accept(listener, address, addressLength));
}

bool SetNonBlocking(int socket) {
  int flags;
  do {
    flags = fcntl(socket, F_GETFL, 0);
  } while (flags < 0 && errno == EINTR);
  if (flags < 0) {
    return false;
  }
  int result;
  do {
    result = fcntl(socket, F_SETFL, flags | O_NONBLOCK);
  } while (result < 0 && errno == EINTR);
  return result == 0;
}

void CloseSocket(int socket) {
  if (socket != kNoSocket) {
    // Not retried on EINTR: on Linux the descriptor is gone either way.
    close(socket);
  }
}

int SendNoSignal(int socket, const void* data, size_t length) {
  ssize_t sent;
  do {
    sent = send(socket, data, length, MSG_NOSIGNAL);
  } while (sent < 0 && errno == EINTR);
  return static_cast<int>(sent);
}

int WaitSocket(int socket, int kinds, int timeoutMs) {
  pollfd fd{};
  fd.fd = socket;
  fd.events = static_cast<short>(((kinds & kSocketReadable) ? POLLIN : 0) | ((kinds & kSocketWritable) ? POLLOUT : 0));
  // The deadline is on the monotonic clock, so wall-clock jumps do not change the wait. For
  // example, a timeoutMs of 500 interrupted after 200 ms polls again with 300.
  uint64_t deadline = timeoutMs >= 0 ? MonotonicMillis() + static_cast<uint64_t>(timeoutMs) : 0;
  for (;;) {
    int wait = -1;
    if (timeoutMs >= 0) {
      uint64_t now = MonotonicMillis();
      wait = now >= deadline ? 0 : static_cast<int>(deadline - now);
    }
    int result = poll(&fd, 1, wait);
    if (result < 0 && errno == EINTR) {
      continue;
    }
    // 0 means the time ran out; -1 is a poll failure other than EINTR, with errno set.
    if (result <= 0) {
      return result;
    }
    if (fd.revents & POLLNVAL) {
      errno = EBADF;
      return -1;
    }
    int ready = 0;
    // An error or hang-up marks both kinds ready, so a caller waiting only to write still wakes
    // and meets the failure on its next call.
    if (fd.revents & (POLLERR | POLLHUP)) {
      ready = kSocketReadable | kSocketWritable;
    }
    if (fd.revents & POLLIN) ready |= kSocketReadable;
    if (fd.revents & POLLOUT) ready |= kSocketWritable;
    // Masked with kinds, so an error seen while asking for readable alone returns kSocketReadable
    // only.
    return ready & kinds;
  }
}

int SocketError() { return errno; }

int PendingSocketError(int socket) {
  int error = 0;
  socklen_t length = sizeof error;
  if (getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &length) != 0) {
    return errno;
  }
  return error;
}

}  // namespace platform
}  // namespace tavir_wux
