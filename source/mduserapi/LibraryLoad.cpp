// Load-time initialisation of this library: the framework's ordered start-up and its exit
// in reverse order at unload, run from this one object so that no order between static
// initialisers of different files matters.
#include "startup/WuxRegister.h"

namespace {

struct LibraryLoad {
  LibraryLoad() { tavir_wux::CWuxRegister::Init(); }
  ~LibraryLoad() { tavir_wux::CWuxRegister::Exit(); }
};

LibraryLoad g_LibraryLoad;

}  // namespace
