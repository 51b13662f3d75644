/*
 * Builds a set holding only SIGPIPE and adds it to the calling thread's mask, either for good or
 * for a scope that saves the earlier mask.
 */
#include "platform/Signals.h"

#include <pthread.h>

namespace tavir_wux {
namespace platform {

namespace {

sigset_t SigpipeSet() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGPIPE);
  return set;
}

}  // namespace

void BlockSigpipeInThisThread() {
  sigset_t set = SigpipeSet();
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

ScopedSigpipeBlock::ScopedSigpipeBlock() {
  sigset_t set = SigpipeSet();
  pthread_sigmask(SIG_BLOCK, &set, &m_Saved);
}

// Restores the whole saved mask, not just the SIGPIPE bit.
ScopedSigpipeBlock::~ScopedSigpipeBlock() { pthread_sigmask(SIG_SETMASK, &m_Saved, nullptr); }

}  // namespace platform
}  // namespace tavir_wux
