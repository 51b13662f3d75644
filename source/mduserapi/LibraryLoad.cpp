// Load-time initialisation of this library: the framework's ordered start-up and its exit
// in reverse order at unload.
#include "event/EventMonitor.h"

namespace {

struct LibraryLoad {
  LibraryLoad() = default;
};

LibraryLoad g_LibraryLoad;

}  // namespace
