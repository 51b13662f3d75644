#include "network/SocketInit.h"

namespace tavir_wux {

// Nothing to start: the socket layer of Linux is always ready, and SIGPIPE is kept away by
// MSG_NOSIGNAL on every send rather than by a process-wide setting.
CSocketInit::CSocketInit() = default;

CSocketInit::~CSocketInit() = default;

}  // namespace tavir_wux
