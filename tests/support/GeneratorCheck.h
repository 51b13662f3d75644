// Test support for the tests that compare generated files with their generator: finding
// the source tree and running a generator's --check. Test thread only; owns nothing.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace wuxtest {

// The source tree, from the build directory's cache that CTest names in WUX_BUILD_DIR
// (source paths are compiled relative, so a file's own name does not lead there); empty
// when there is none.
inline std::string SourceDirFromBuild() {
  if (const char* build = std::getenv("WUX_BUILD_DIR")) {
    std::ifstream cache(std::string(build) + "/CMakeCache.txt");
    const std::string key = "CMAKE_HOME_DIRECTORY:INTERNAL=";
    for (std::string line; std::getline(cache, line);) {
      if (line.compare(0, key.size(), key) == 0) return line.substr(key.size());
    }
  }
  return std::string();
}

inline bool HavePython() { return std::system("python3 -c '' >/dev/null 2>&1") == 0; }

// Runs `python3 <sourceDir>/<generator> --check` and returns its wait status (0: every
// generated file is current), with what it printed in output; -1 when it cannot start.
inline int RunGeneratorCheck(const std::string& sourceDir, const std::string& generator, std::string* output) {
  const std::string command = "python3 '" + sourceDir + "/" + generator + "' --check 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) {
    *output = "cannot run: " + command;
    return -1;
  }
  char buffer[512];
  while (std::fgets(buffer, sizeof(buffer), pipe) != nullptr) *output += buffer;
  return pclose(pipe);
}

}  // namespace wuxtest
