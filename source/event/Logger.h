// Any thread. CLogger, the abstract logger, and CStdLogger, which writes to standard output
// under its own lock so that lines of several threads do not interleave. One CStdLogger
// per library, reached through g_pLogger, made and destroyed by the ordered start-up and
// exit; nothing in the libraries writes through it. Also the two syslog-style formatters.
#pragma once

#include <cstddef>
#include <cstdio>
#include <mutex>

namespace tavir_wux {

class CLogger {
 public:
  // Writes one formatted message as it is (no time, no line end added). level is free
  // for the implementation; the standard-output logger ignores it.
  virtual void Output(int level, const char* format, ...) __attribute__((format(printf, 3, 4))) = 0;
  virtual ~CLogger() = default;
};

class CStdLogger : public CLogger {
 public:
  void Output(int level, const char* format, ...) override __attribute__((format(printf, 3, 4)));

 private:
  std::mutex m_Lock;  // held for the write and the flush
};

// The process-wide logger; null until CreateStdLogger.
extern CLogger* g_pLogger;
void CreateStdLogger();
void DestroyStdLogger();

// One line "<local time %b %d %H:%M:%S> text1 text2 number1[number2]: text3 text4\n" to the
// file or into the buffer (terminated). unused is not read. Return the count of characters
// written, or a negative value on failure (for the buffer: also when the line does not fit).
int FormatSyslogToFile(FILE* file, const char* text1, const char* text2, int number1, int number2,
                       const char* text3, const void* unused, const char* text4);
int FormatSyslogToBuffer(char* buffer, int size, const char* text1, const char* text2, int number1, int number2,
                         const char* text3, const void* unused, const char* text4);

}  // namespace tavir_wux
