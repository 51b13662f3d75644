#include "datastruct/OpenFile.h"

#include <string>

namespace tavir_wux {

FILE* OpenFileNormalized(const char* path, const char* mode) {
  if (path == nullptr || mode == nullptr) {
    return nullptr;
  }
  std::string normalized(path);
  for (char& c : normalized) {
    if (c == '\\' || c == '/' || c == '$') {
      c = '/';
    }
  }
  return fopen(normalized.c_str(), mode);
}

}  // namespace tavir_wux
