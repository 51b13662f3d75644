// Any thread. The socket operations the framework needs beyond plain BSD calls: -1 is "no
// socket" (0 is a valid descriptor), sends never raise SIGPIPE, readiness waits use poll,
// and the socket error code is errno.
#pragma once

#include <sys/socket.h>

#include <cstddef>

namespace tavir_wux {
namespace platform {

constexpr int kNoSocket = -1;

// Readiness kinds for WaitSocket.
enum : int {
  kSocketReadable = 1,
  kSocketWritable = 2,
};

// socket() and accept() whose result is never descriptor 0. The reactor reads an id of 0
// as "nothing to watch", so a socket that landed on 0 (a host that closed its standard
// input) would never be served; it is moved to the lowest free descriptor above 0.
int OpenSocket(int domain, int type, int protocol);
int AcceptSocket(int listener, sockaddr* address, socklen_t* addressLength);

// Switches the socket to non-blocking mode, trying again while the call is interrupted.
bool SetNonBlocking(int socket);

// Closes the socket; kNoSocket is ignored.
void CloseSocket(int socket);

// send with MSG_NOSIGNAL, resumed after interruptions: bytes sent, or -1 (see SocketError).
int SendNoSignal(int socket, const void* data, size_t length);

// Waits at most timeoutMs (negative: no limit) until the socket is ready for one of the
// kinds asked (a bit set of kSocketReadable/kSocketWritable). Returns the kinds that are
// ready (an error or hang-up counts as both), 0 when the time ran out, -1 when the wait
// failed. Interrupted waits resume with the time left.
int WaitSocket(int socket, int kinds, int timeoutMs);

// The error code of the last failed socket call on this thread.
int SocketError();

// The pending error of the socket (SO_ERROR), 0 when there is none.
int PendingSocketError(int socket);

}  // namespace platform
}  // namespace tavir_wux
