// Any thread. The trader library's version text: the system's version with the library's
// build date and time. No state but the text, built once.
#pragma once

#include <cstddef>

namespace tavir_wux {

// The system's version text, the same in every login.
extern const char kSystemVersion[];
constexpr int kMajorVersion = 1;
constexpr int kMinorVersion = 12;

// Writes "<system version>_<yyyymmdd>.<time>" into buffer (at most size bytes, always
// terminated when size > 0) from a build date in the form "Feb  3 2021" and a build time
// "06:39:18". A month name that is not known gives 00. Returns what snprintf returns.
int FormatTraderVersion(char* buffer, size_t size, const char* buildDate, const char* buildTime);

// The text for this library's build, built on the first call; the same pointer always.
const char* TraderVersion();

}  // namespace tavir_wux
