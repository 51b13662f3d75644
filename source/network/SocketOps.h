// Framework-internal. What the channel kinds share beyond platform/Socket.h. Any thread.
#pragma once

#include <cerrno>

namespace tavir_wux {

// Whether a socket error code means "nothing can be done now without blocking". A
// non-blocking call interrupted by a signal has done nothing either.
inline bool IsWouldBlock(int error) { return error == EAGAIN || error == EWOULDBLOCK || error == EINTR; }

}  // namespace tavir_wux
