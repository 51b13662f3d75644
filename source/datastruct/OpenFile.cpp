#include "datastruct/OpenFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace tavir_wux {

namespace {

// Closes fd and gives null, keeping error in errno.
FILE* Refuse(int fd, int error) {
  close(fd);
  errno = error;
  return nullptr;
}

// The stream of an open descriptor; null, with fd closed, when none can be made.
FILE* StreamOf(int fd, const char* mode) {
  FILE* file = fdopen(fd, mode);
  return file != nullptr ? file : Refuse(fd, errno);
}

}  // namespace

FILE* OpenFileNoFifo(const char* path, const char* mode) {
  if (path == nullptr || mode == nullptr) {
    return nullptr;
  }
  const bool update = std::strchr(mode, '+') != nullptr;
  int flags;
  switch (mode[0]) {
    case 'r':
      flags = update ? O_RDWR : O_RDONLY;
      break;
    case 'w':
      flags = (update ? O_RDWR : O_WRONLY) | O_CREAT | O_TRUNC;
      break;
    case 'a':
      flags = (update ? O_RDWR : O_WRONLY) | O_CREAT | O_APPEND;
      break;
    default:
      errno = EINVAL;
      return nullptr;
  }
  // Without O_NONBLOCK, opening a FIFO waits for its other end. With it, opening one for
  // writing fails with ENXIO while nobody reads, and opening one otherwise succeeds at
  // once, so that fstat can tell it from a file. O_NOCTTY: a terminal opened (even to be
  // refused) never becomes the controlling terminal of a session leader that has none.
  const int fd = open(path, flags | O_NONBLOCK | O_NOCTTY, 0666);
  if (fd < 0) {
    return nullptr;
  }
  struct stat info;
  if (fstat(fd, &info) != 0) {
    return Refuse(fd, errno);
  }
  if (S_ISFIFO(info.st_mode)) {
    return Refuse(fd, ENXIO);
  }
  // Reading a terminal waits for input that may never come (a pseudo-terminal master such
  // as /dev/ptmx has none), so the modes that read refuse one as a FIFO; a log written to
  // a terminal opens as with fopen.
  if ((mode[0] == 'r' || update) && S_ISCHR(info.st_mode) && isatty(fd)) {
    return Refuse(fd, ENXIO);
  }
  // The stream waits where fopen's would (a terminal, a device).
  const int status = fcntl(fd, F_GETFL);
  if (status < 0 || fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0) {
    return Refuse(fd, errno);
  }
  return StreamOf(fd, mode);
}

FILE* OpenFileForReading(const char* path) {
  if (path == nullptr) {
    return nullptr;
  }
  const int fd = open(path, O_RDONLY | O_NOCTTY);
  return fd < 0 ? nullptr : StreamOf(fd, "rb");
}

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
  return OpenFileNoFifo(normalized.c_str(), mode);
}

}  // namespace tavir_wux
