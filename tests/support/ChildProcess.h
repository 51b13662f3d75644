// Test support: runs a piece of code in a forked child and collects what it printed.
// Any thread of a test may use it; the child must not return into GoogleTest.
#pragma once

#include <functional>
#include <string>

namespace wuxtest {

struct ChildResult {
  bool exited = false;    // ended through exit/_exit (not a signal)
  int status = -1;        // exit status when exited, else the signal number
  std::string out;        // everything written to standard output
  std::string err;        // everything written to standard error
};

// Forks; in the child, standard output and error go to pipes, body runs, then the child
// ends with _exit(0) unless body ended the process itself. Waits at most timeoutMs for
// the child (it is killed after that and the result shows the signal).
ChildResult RunInChild(const std::function<void()>& body, int timeoutMs = 20000);

}  // namespace wuxtest
