// Test support: a pseudo-terminal whose slave a test puts in place of a file, and the
// controlling-terminal state of a forked child that leads a session of its own, as a
// daemon does after setsid. Made on the test's thread before the fork; closed with the
// object.
#pragma once

#include <string>

namespace wuxtest {

class PseudoTerminal {
 public:
  // A master whose slave is unlocked, raw and read without waiting: a read of the slave
  // gives what was written to the master, or nothing at once. Ok() is false where the
  // system has no pseudo-terminals.
  PseudoTerminal();
  ~PseudoTerminal();
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;

  bool Ok() const { return !slave_.empty(); }
  const std::string& SlavePath() const { return slave_; }

 private:
  int master_;  // owned; -1 when none
  std::string slave_;
};

// In a forked child: makes it the leader of a new session, with no controlling terminal.
bool LeadNewSession();

// For a child's output: "controlling terminal" when the process has one, else
// "no controlling terminal".
const char* ControllingTerminalState();

}  // namespace wuxtest
