/*
 * Opens a pseudo-terminal master, grants and unlocks its slave, and sets the slave raw; the
 * slave's path is kept only when every step succeeds, so Ok() reflects the whole chain. The two
 * free functions serve a forked child: starting its own session and reporting whether it still has
 * a controlling terminal.
 */
#include "support/PseudoTerminal.h"

#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

namespace wuxtest {

PseudoTerminal::PseudoTerminal() : master_(posix_openpt(O_RDWR | O_NOCTTY)) {
  if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) {
    return;
  }
  // On a master, the terminal attributes are the slave's.
  termios mode;
  if (tcgetattr(master_, &mode) != 0) {
    return;
  }
  cfmakeraw(&mode);
  // VMIN and VTIME both 0 make a read of the slave return at once with whatever is queued,
  // possibly nothing.
  mode.c_cc[VMIN] = 0;
  mode.c_cc[VTIME] = 0;
  const char* name = ptsname(master_);
  if (tcsetattr(master_, TCSANOW, &mode) == 0 && name != nullptr) {
    slave_ = name;
  }
}

PseudoTerminal::~PseudoTerminal() {
  if (master_ >= 0) {
    close(master_);
  }
}

bool LeadNewSession() { return setsid() >= 0; }

const char* ControllingTerminalState() {
  const int fd = open("/dev/tty", O_RDWR | O_NOCTTY);
  if (fd < 0) {
    return "no controlling terminal";
  }
  close(fd);
  return "controlling terminal";
}

}  // namespace wuxtest
