// Test support: filling and reading the fixed-width text members of records. Any thread; owns nothing.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>

namespace wuxtest {

// Copies text into the member, filling it whole when the text is as long (no terminator).
template <size_t N>
void SetText(char (&member)[N], const char* text) {
  std::memset(member, 0, N);
  std::memcpy(member, text, std::min(N, std::strlen(text)));
}

// The member's text: its bytes up to the first terminator or its end.
template <size_t N>
std::string Text(const char (&member)[N]) {
  return std::string(member, strnlen(member, N));
}

}  // namespace wuxtest
