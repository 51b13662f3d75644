/*
 * Tests how CServiceName splits a location string into channel, host, port, path and an IPv6 flag.
 * Locations with a missing or out-of-range port still parse, but they print a warning line on
 * standard output. CaptureStdout collects that line by pointing descriptor 1 at a temporary file
 * while one call runs. Locations the parser rejects end the process, so they run in a child
 * process whose output is checked.
 */
#include "network/ServiceName.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "support/ChildProcess.h"
#include "support/TempDir.h"

using namespace tavir_wux;

namespace {

// The warning's fixed prefix, compared byte for byte; the location and a newline follow it.
const char kInvalidPortLine[] = "Invalid port\xA3\xA1 ServiceName string: ";

// What the process printed on standard output while body ran.
template <typename Body>
std::string CaptureStdout(Body body) {
  wuxtest::TempDir dir;
  std::string path = dir.File("stdout");
  // Flushing first keeps output that was already buffered out of the capture file.
  fflush(stdout);
  // Keeps a copy of the real standard output so it can be restored afterwards.
  int saved = dup(1);
  // Opened for reading and writing so the same stream can be rewound and read back.
  FILE* file = fopen(path.c_str(), "w+");
  dup2(fileno(file), 1);
  body();
  // Pushes out whatever body printed through stdio before descriptor 1 is restored.
  fflush(stdout);
  dup2(saved, 1);
  close(saved);
  std::string text;
  rewind(file);
  char buffer[512];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
  fclose(file);
  return text;
}

struct ParseCase {
  const char* location;
  // When true, a location with no port or with port 0 prints no warning.
  bool allowAnyPort;
  const char* channel;
  const char* host;
  int port;
  const char* path;
  bool ipv6;
  bool invalidPortLine;
};

}  // namespace

TEST(ServiceName, ParsesLocations) {
  const ParseCase cases[] = {
      {"tcp://127.0.0.1:8000", false, "tcp", "127.0.0.1", 8000, "", false, false},
      {"tcp://127.0.0.1:8000/abc", false, "tcp", "127.0.0.1", 8000, "abc", false, false},
      {"tcp://127.0.0.1:8000/a/b", false, "tcp", "127.0.0.1", 8000, "a/b", false, false},
      {"tcp://127.0.0.1/abc", false, "tcp", "127.0.0.1", 0, "abc", false, true},
      {"tcp://127.0.0.1", false, "tcp", "127.0.0.1", 0, "", false, true},
      {"tcp://127.0.0.1", true, "tcp", "127.0.0.1", 0, "", false, false},
      {"tcp://127.0.0.1:0", true, "tcp", "127.0.0.1", 0, "", false, false},
      {"tcp://h:80x", false, "tcp", "h", 80, "", false, false},
      {"tcp://h:x", false, "tcp", "h", 0, "", false, true},
      {"tcp://h: 42", false, "tcp", "h", 42, "", false, false},
      // Outside 1-65535 a port reads 0, never its low 16 bits.
      {"tcp://h:-7", false, "tcp", "h", 0, "", false, true},
      {"tcp://h:-1", false, "tcp", "h", 0, "", false, true},
      {"tcp://h:65535", false, "tcp", "h", 65535, "", false, false},
      {"tcp://h:65536", false, "tcp", "h", 0, "", false, true},
      {"tcp://h:70000/p", false, "tcp", "h", 0, "p", false, true},
      {"tcp://h:99999", false, "tcp", "h", 0, "", false, true},
      {"tcp://h:4294967297", false, "tcp", "h", 0, "", false, true},
      {"tcp://h:99999999999999999999", false, "tcp", "h", 0, "", false, true},
      {"tcp://fe80::1:65536", false, "tcp", "fe80::1", 0, "", true, true},
      {"tcp://h:", false, "tcp", "h", 0, "", false, true},
      {"tcp://:9000", false, "tcp", "", 9000, "", false, false},
      {"tcp://", false, "tcp", "", 0, "", false, true},
      {"127.0.0.1", false, "127.0.0.1", "", 0, "", false, false},
      {"TCP://127.0.0.1:80", false, "TCP", "127.0.0.1", 80, "", false, false},
      {"multi://10.1.1@239.1.2.3:5000", false, "multi", "10.1.1@239.1.2.3", 5000, "", false, false},
      {"tcp://fe80::1:8000", false, "tcp", "fe80::1", 8000, "", true, false},
      {"tcp://[::1]:8000", false, "tcp", "[::1]", 8000, "", true, false},
      {"tcp://::1", false, "tcp", ":", 1, "", true, false},
      {"multi://::1@ff02::1:7000", false, "multi", "::1@ff02::1", 7000, "", true, false},
      // A '/' met first from the end cuts there; the IPv6 form carries no path.
      {"tcp://fe80::1:8000/abc", false, "tcp", "fe80::1:8000", 0, "", true, true},
  };
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(c.location);
    CServiceName* name = nullptr;
    // The object is built inside the capture so only its constructor's output is collected, and
    // the pointer keeps it alive for the checks below.
    std::string printed = CaptureStdout([&] { name = new CServiceName(c.location, c.allowAnyPort); });
    EXPECT_STREQ(name->GetLocation(), c.location);
    EXPECT_STREQ(name->GetChannel(), c.channel);
    EXPECT_STREQ(name->GetHost(), c.host);
    EXPECT_EQ(name->GetPort(), c.port);
    EXPECT_STREQ(name->GetPath(), c.path);
    EXPECT_EQ(name->IsIPv6(), c.ipv6);
    // The expected output is either the prefix, the whole location and a newline, or nothing at
    // all.
    EXPECT_EQ(printed, c.invalidPortLine ? std::string(kInvalidPortLine) + c.location + "\n" : "");
    delete name;
  }
}

TEST(ServiceName, InvalidPortLineIsGbkBytes) {
  // Building a name with no port prints the warning, and the object is destroyed before the
  // capture ends.
  std::string printed = CaptureStdout([] { CServiceName name("tcp://10.0.0.1"); });
  const std::string expected =
      "Invalid port\xA3\xA1 ServiceName string: tcp://10.0.0.1\n";
  EXPECT_EQ(printed, expected);
  // The exclamation mark is the two GBK bytes, not a UTF-8 sequence.
  EXPECT_EQ(printed.find("\xEF\xBC\x81"), std::string::npos);
}

TEST(ServiceName, ListenerPortIsWrittenBack) {
  CServiceName name("tcp://127.0.0.1:0", true);
  // SetPort replaces the parsed port but leaves the location text as it was given.
  name.SetPort(41234);
  EXPECT_EQ(name.GetPort(), 41234);
  EXPECT_STREQ(name.GetLocation(), "tcp://127.0.0.1:0");
}

TEST(ServiceName, MalformedLocationsStopTheProcess) {
  struct Case {
    const char* location;
    const char* line;
  };
  // Null and empty locations give a DesignError; each RuntimeError case holds a ':' that is not
  // followed by "//".
  const Case cases[] = {
      {nullptr, "DesignError:empty location for service name in line "},
      {"", "DesignError:empty location for service name in line "},
      {"tcp:/127.0.0.1:80", "RuntimeError:Invalid location in line "},
      {"tcp:127.0.0.1:80", "RuntimeError:Invalid location in line "},
      {"tcp:", "RuntimeError:Invalid location in line "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.location ? c.location : "(null)");
    wuxtest::ChildResult r = wuxtest::RunInChild([&] { CServiceName name(c.location); });
    EXPECT_TRUE(r.exited);
    EXPECT_NE(r.status, 0);
    // rfind from position 0 checks that the output starts with the expected line.
    EXPECT_EQ(r.out.rfind(c.line, 0), 0u) << r.out;
    EXPECT_NE(r.out.find(" of file source/network/ServiceName\n"), std::string::npos) << r.out;
  }
}
