// Framework-internal. What the channel kinds share beyond platform/Socket.h. Any thread;
// the functions own nothing.
#pragma once

#include <sys/socket.h>
#include <sys/types.h>

#include <cerrno>

namespace tavir_wux {

// Whether a socket error code means "nothing can be done now without blocking". A
// non-blocking call interrupted by a signal has done nothing either.
inline bool IsWouldBlock(int error) { return error == EAGAIN || error == EWOULDBLOCK || error == EINTR; }

// What a channel's write returns for the result of a non-blocking send just made: the bytes
// sent (> 0); 0 when the send would block; -1 when nothing was sent or the socket failed,
// a failure being reported at failureLevel as "GET_LAST_SOCK_ERROR()=<code>". Call it
// straight after the send, while the error code is still the send's.
int SocketWriteResult(ssize_t sent, int failureLevel);

// Takes one datagram from the non-blocking socket into buffer. Returns its length (> 0);
// 0 when none waits, or when the datagram was empty or larger than size: such a datagram
// is dropped and reported (a warning naming channelName) and the channel stays usable;
// -1 when the socket failed. *senderLength is the length of the sender's address stored
// in *sender when a datagram was taken, dropped or not, and 0 otherwise.
int ReceiveDatagram(int socket, int size, char* buffer, const char* channelName, sockaddr_storage* sender,
                    socklen_t* senderLength);

// Binds the socket to the wildcard address of family (AF_INET or AF_INET6) at port, taken
// in 16 bits. False when the bind fails (the caller's fatal form names its own file).
bool BindWildcard(int socket, int family, int port);

}  // namespace tavir_wux
