// Internal to the user API engine. Runs a piece of work on a reactor's thread: any thread
// may call Run, which returns once the work has run there (at once when called on that
// thread, or while the reactor's loop does not run). Used by the calls that application
// threads may make after Init but that change what only the reactor thread reads. Owns
// nothing.
#pragma once

#include <functional>

namespace tavir_wux {

class CReactor;

class CReactorTask {
 public:
  static void Run(CReactor* reactor, const std::function<void()>& work);
};

}  // namespace tavir_wux
