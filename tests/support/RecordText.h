// Test support: filling the fixed-width text members of records. Any thread; owns nothing.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace wuxtest {

// Copies text into the member, filling it whole when the text is as long (no terminator).
template <size_t N>
void SetText(char (&member)[N], const char* text) {
  std::memset(member, 0, N);
  std::memcpy(member, text, std::min(N, std::strlen(text)));
}

}  // namespace wuxtest
