// Any thread. Opens the files the libraries keep (topic sequence files, resume records,
// request and response logs) without ever waiting: a FIFO put in place of such a file
// is refused as a file that cannot be opened, where fopen would wait for its other end,
// for ever, and so is a terminal to be read. No file opened here, a terminal refused or
// written included, becomes the process's controlling terminal (a daemon that leads its
// session without one would gain it, and its hang-up). Owns nothing: the caller closes
// the stream with fclose.
#pragma once

#include <cstdio>

namespace tavir_wux {

// What fopen(path, mode) does, for a mode of 'r', 'w' or 'a' followed by '+' and 'b' in
// any order (truncation, appending, new files 0666 less the umask, a blocking stream),
// except that a FIFO gives null at once with errno ENXIO, whether or not its other end is
// open, and so does a terminal in a mode that reads ('r' or '+'). Anything else that opens
// (a link to /dev/null among them, a terminal for writing) opens as with fopen.
FILE* OpenFileNoFifo(const char* path, const char* mode);

// What fopen(path, "rb") does, waiting where it waits (a FIFO, a terminal), except that a
// terminal does not become the controlling terminal. For files named by settings and
// callers, such as key files. Null for a null path.
FILE* OpenFileForReading(const char* path);

// OpenFileNoFifo after turning every '\\', '/' and '$' into '/'. The whole path is
// opened, however long. Returns null when it cannot be opened.
FILE* OpenFileNormalized(const char* path, const char* mode);

}  // namespace tavir_wux
