// Test support for the topic, resume and depth tests: whole-file reads and writes, topic
// sequence files' records and the one-time start-up of the field descriptions.
#pragma once

#include <cstdio>
#include <string>

#include "startup/WuxRegister.h"

namespace topicstest {

inline std::string ReadAll(const std::string& path) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) {
    return "<missing>";
  }
  std::string text;
  char buffer[256];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof(buffer), f)) > 0) {
    text.append(buffer, n);
  }
  std::fclose(f);
  return text;
}

inline void WriteAll(const std::string& path, const std::string& text) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (f != nullptr) {
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
  }
}

// A topic sequence file's record as the library writes it; count is written as given, so
// that a test can store a damaged one.
inline std::string CountFileText(int phase, const std::string& count) {
  char line[128];
  std::snprintf(line, sizeof(line), "%5d,%10s\n", phase, count.c_str());
  return line;
}

inline std::string CountFileText(int phase, int count) { return CountFileText(phase, std::to_string(count)); }

// The phase and count of a topic sequence file; both -1 when it cannot be read.
struct CountFile {
  int phase = -1;
  int count = -1;
};

inline CountFile ReadCountFile(const std::string& path) {
  CountFile stored;
  FILE* f = std::fopen(path.c_str(), "r");
  if (f != nullptr) {
    if (std::fscanf(f, "%d,%d", &stored.phase, &stored.count) != 2) stored = CountFile();
    std::fclose(f);
  }
  return stored;
}

// Field descriptions are built by the library's start-up; a second call does nothing.
inline void StartFramework() { tavir_wux::CWuxRegister::Init(); }

}  // namespace topicstest
