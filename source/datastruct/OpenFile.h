// Any thread. Opens a file of the flow directory whatever separators its path was
// written with.
#pragma once

#include <cstdio>

namespace tavir_wux {

// Opens path with the C library's fopen after turning every '\\', '/' and '$' into '/'.
// The whole path is opened, however long. Returns null when it cannot be opened.
FILE* OpenFileNormalized(const char* path, const char* mode);

}  // namespace tavir_wux
