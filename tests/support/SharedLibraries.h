// Test support: the three shared libraries the build delivers, found in the build
// directory wherever a test program is started, with or without CTest. Any thread.
#pragma once

#include <cstdlib>
#include <string>

namespace wuxtest {

const char* const kLibraries[] = {"ZENQtraderapiVQ", "ZENQmduserapiVQ", "morixmduserapiVQ"};

// The folder of the libraries: WUX_BUILD_DIR when set (an override), else the build
// directory compiled into the tests, else (a program built without it) the current one.
inline std::string LibraryDir() {
  if (const char* dir = getenv("WUX_BUILD_DIR")) return dir;
#ifdef WUX_LIBRARY_DIR
  return WUX_LIBRARY_DIR;
#else
  return ".";
#endif
}

// The file of the library with this name.
inline std::string LibraryPath(const char* name) { return LibraryDir() + "/lib" + name + ".so"; }

}  // namespace wuxtest
