/*
 * Implements the standard-output logger, the create and destroy pair for g_pLogger, and two
 * formatters sharing one syslog-style line that begins with the local time.
 */
#include "event/Logger.h"

#include <cstdarg>
#include <ctime>

namespace tavir_wux {

CLogger* g_pLogger = nullptr;

namespace {

void FormatNow(char (&text)[100]) {
  time_t now = time(nullptr);
  tm local;
  // If either call fails, the time field is left empty and the line is still written.
  if (localtime_r(&now, &local) == nullptr || strftime(text, sizeof text, "%b %d %H:%M:%S", &local) == 0) {
    text[0] = '\0';
  }
}

constexpr const char* kSyslogLine = "%s %s %s %d[%d]: %s %s\n";

}  // namespace

void CStdLogger::Output(int, const char* format, ...) {
  std::lock_guard<std::mutex> guard(m_Lock);
  va_list args;
  va_start(args, format);
  vprintf(format, args);
  va_end(args);
  fflush(stdout);
}

void CreateStdLogger() {
  // A second call keeps the existing logger; there is no lock around the check.
  if (g_pLogger == nullptr) {
    g_pLogger = new CStdLogger;
  }
}

void DestroyStdLogger() {
  delete g_pLogger;
  g_pLogger = nullptr;
}

int FormatSyslogToFile(FILE* file, const char* text1, const char* text2, int number1, int number2,
                       const char* text3, const void*, const char* text4) {
  char now[100];
  FormatNow(now);
  return fprintf(file, kSyslogLine, now, text1, text2, number1, number2, text3, text4);
}

int FormatSyslogToBuffer(char* buffer, int size, const char* text1, const char* text2, int number1, int number2,
                         const char* text3, const void*, const char* text4) {
  if (buffer == nullptr || size <= 0) {
    return -1;
  }
  char now[100];
  FormatNow(now);
  int length = snprintf(buffer, static_cast<size_t>(size), kSyslogLine, now, text1, text2, number1, number2, text3,
                        text4);
  // snprintf returns the length the whole line needs, so a length of size or more means it was cut
  // short; for example, size 10 and length 12 give -1.
  return length < size ? length : -1;
}

}  // namespace tavir_wux
