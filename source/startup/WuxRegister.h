// Internal to the library. CWuxRegister: the ordered start-up of a library's process-wide
// objects and their exit in exactly the reverse order. Each deliverable calls Init once
// from its load-time initialisation and Exit from its unload; nothing else calls them.
// Loading thread only (start-up runs before any framework thread exists). Owns nothing
// itself: each step's object is owned by its own component.
#pragma once

namespace tavir_wux {

class CWuxRegister {
 public:
  // Field registrations, package catalogue, terminal-information adapter, event monitor,
  // thread-table mutex, static connect reactor (thread not started), standard-output
  // logger, sockets start-up, TLS factory, the start-up line, then the TCP, UDP and
  // multicast factories. A second call while started does nothing.
  static void Init();
  // The exit steps of every step that ran, last first. Skipped as a whole while other
  // framework threads still run (an application that never released its API objects, at
  // process exit): the objects they use then stay for the rest of the process.
  static void Exit();
  static bool IsStarted();
};

}  // namespace tavir_wux
