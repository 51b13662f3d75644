// The flow directory of an engine: every missing level created, '/' separating them.
#include <sys/stat.h>

#include <string>

#include "vimboapi/zenquserapi/UserApiImplBase.h"

namespace tavir_wux {

bool CFtdcUserApiImplBase::CreateFlowPath(const char* path) {
  while (*path == ' ') {
    ++path;
  }
  if (*path == '\0') {
    return true;
  }
  // The path is never cut: its only limits are the system's.
  std::string closed(path);
  if (closed.back() != '/') {
    closed += '/';
  }
  return MakeDirectories(closed.c_str());
}

bool CFtdcUserApiImplBase::MakeDirectories(const char* path) {
  const std::string whole(path);
  for (size_t i = whole.find('/', 1); i != std::string::npos; i = whole.find('/', i + 1)) {
    const std::string prefix = whole.substr(0, i);
    struct stat info;
    if (stat(prefix.c_str(), &info) != 0 && mkdir(prefix.c_str(), 0755) != 0) {
      return false;
    }
  }
  return true;
}

}  // namespace tavir_wux
