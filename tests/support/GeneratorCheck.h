// Test support for the tests that compare generated files with their generator: finding
// the source tree and running a generator's --check. Test thread only; owns nothing.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace wuxtest {

// The source tree, as the build names it: the tables and generators are found wherever
// the test program is started, with or without CTest.
#ifndef WUX_SOURCE_DIR
#error "the build defines WUX_SOURCE_DIR for the tests"
#endif
inline std::string SourceDir() { return WUX_SOURCE_DIR; }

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
