// Any thread. Keeps SIGPIPE away from the host: framework threads block it, and sockets are
// written with MSG_NOSIGNAL. No process-wide handler is ever installed.
#pragma once

#include <signal.h>

namespace tavir_wux {
namespace platform {

// Blocks SIGPIPE for the calling thread only.
void BlockSigpipeInThisThread();

// Blocks SIGPIPE on the calling thread for its lifetime and then restores the previous
// mask; a thread started inside the scope inherits the blocked mask from its first
// instruction on.
class ScopedSigpipeBlock {
 public:
  ScopedSigpipeBlock();
  ~ScopedSigpipeBlock();
  ScopedSigpipeBlock(const ScopedSigpipeBlock&) = delete;
  ScopedSigpipeBlock& operator=(const ScopedSigpipeBlock&) = delete;

 private:
  sigset_t m_Saved;
};

}  // namespace platform
}  // namespace tavir_wux
