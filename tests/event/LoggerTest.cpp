/*
 * Checks that the standard-output logger is made only once, writes each message whole and
 * unchanged while several threads log at once, and clears the global pointer when destroyed. It
 * also checks that the syslog formatters produce one timestamped line, into a buffer or into a
 * file.
 */
#include "event/Logger.h"

#include <gtest/gtest.h>

#include <cstring>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "support/ChildProcess.h"
#include "support/TempDir.h"

using namespace tavir_wux;

TEST(Logger, StandardOutputLoggerWritesWholeMessagesAsGiven) {
  // Runs in a child process, so its standard output lands in r.out and the global logger's
  // lifetime is kept apart from other tests.
  wuxtest::ChildResult r = wuxtest::RunInChild([] {
    CreateStdLogger();
    CLogger* first = g_pLogger;
    CreateStdLogger();
    if (g_pLogger != first) printf("made twice\n");
    std::vector<std::thread> writers;
    for (int t = 0; t < 4; ++t) {
      writers.emplace_back([t] {
        for (int i = 0; i < 200; ++i) g_pLogger->Output(0, "[%d:%03d]", t, i);
      });
    }
    for (std::thread& w : writers) w.join();
    g_pLogger->Output(5, "%s", "end");
    DestroyStdLogger();
    if (g_pLogger != nullptr) printf("not cleared\n");
  });
  ASSERT_TRUE(r.exited);
  EXPECT_EQ(r.status, 0);
  // No line ends are added, and messages of different threads never interleave.
  std::regex whole(R"(^(\[[0-3]:\d{3}\])+end$)");
  EXPECT_TRUE(std::regex_match(r.out, whole)) << r.out.substr(0, 200);
  // Four threads times 200 messages of seven characters each, as in "[2:017]", plus the three
  // characters of "end", gives 5603 bytes.
  EXPECT_EQ(r.out.size(), 800u * 7u + 3u);
}

TEST(Logger, SyslogLineToBufferAndFile) {
  // The two text pieces are joined by one blank, and the null piece between them leaves no trace
  // in the line.
  const std::regex line(R"(^[A-Z][a-z]{2} \d{2} \d{2}:\d{2}:\d{2} host prog 12\[34\]: text3 text4\n$)");
  char buffer[256];
  int length = FormatSyslogToBuffer(buffer, sizeof buffer, "host", "prog", 12, 34, "text3", nullptr, "text4");
  ASSERT_GT(length, 0);
  EXPECT_EQ(static_cast<size_t>(length), strlen(buffer));
  EXPECT_TRUE(std::regex_match(std::string(buffer), line)) << buffer;

  char small[20];
  // Twenty bytes cannot hold the line, so the result is negative, yet the buffer still holds the
  // first 19 characters and a terminator.
  EXPECT_LT(FormatSyslogToBuffer(small, sizeof small, "host", "prog", 12, 34, "text3", nullptr, "text4"), 0);
  EXPECT_EQ(strlen(small), sizeof small - 1) << "cut and terminated";

  wuxtest::TempDir dir;
  FILE* file = fopen(dir.File("log").c_str(), "w+");
  ASSERT_NE(file, nullptr);
  int written = FormatSyslogToFile(file, "host", "prog", 12, 34, "text3", nullptr, "text4");
  rewind(file);
  char read[256] = {};
  size_t got = fread(read, 1, sizeof read - 1, file);
  fclose(file);
  // The count returned is exactly what the file holds after rewinding.
  EXPECT_EQ(static_cast<size_t>(written), got);
  EXPECT_TRUE(std::regex_match(std::string(read), line)) << read;
}
