// Test support for the topic, resume and depth tests: whole-file reads and writes and the
// one-time start-up of the field descriptions.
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

// Field descriptions are built by the library's start-up; a second call does nothing.
inline void StartFramework() { tavir_wux::CWuxRegister::Init(); }

}  // namespace topicstest
