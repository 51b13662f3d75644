// The flow directory of an engine: every missing level created, '/' separating them.
#include <sys/stat.h>

#include <cstring>

#include "vimboapi/zenquserapi/UserApiImplBase.h"

namespace tavir_wux {

namespace {

const int kFlowPathBuffer = 2048;  // the path with its closing separator, and the NUL

}  // namespace

bool CFtdcUserApiImplBase::CreateFlowPath(const char* path) {
  while (*path == ' ') {
    ++path;
  }
  if (*path == '\0') {
    return true;
  }
  size_t length = strlen(path);
  bool closed = path[length - 1] == '/';
  // A longer path is one that cannot be created: it is never cut.
  if (length + (closed ? 0 : 1) >= static_cast<size_t>(kFlowPathBuffer)) {
    return false;
  }
  char buffer[kFlowPathBuffer];
  memcpy(buffer, path, length);
  if (!closed) {
    buffer[length++] = '/';
  }
  buffer[length] = '\0';
  return MakeDirectories(buffer);
}

bool CFtdcUserApiImplBase::MakeDirectories(const char* path) {
  size_t length = strlen(path);
  if (length >= static_cast<size_t>(kFlowPathBuffer)) {
    return false;
  }
  char prefix[kFlowPathBuffer];
  for (size_t i = 1; i < length; ++i) {
    if (path[i] != '/') {
      continue;
    }
    memcpy(prefix, path, i);
    prefix[i] = '\0';
    struct stat info;
    if (stat(prefix, &info) != 0 && mkdir(prefix, 0755) != 0) {
      return false;
    }
  }
  return true;
}

}  // namespace tavir_wux
