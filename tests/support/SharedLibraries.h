// Test support: the three shared libraries the build delivers, found in the build
// directory the test runner names (WUX_BUILD_DIR), else in the current one. Any thread.
#pragma once

#include <cstdlib>
#include <string>

namespace wuxtest {

const char* const kLibraries[] = {"ZENQtraderapiVQ", "ZENQmduserapiVQ", "morixmduserapiVQ"};

// The file of the library with this name.
inline std::string LibraryPath(const char* name) {
  const char* dir = getenv("WUX_BUILD_DIR");
  return std::string(dir ? dir : ".") + "/lib" + name + ".so";
}

}  // namespace wuxtest
