#include "datastruct/OpenFile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "support/ChildProcess.h"
#include "support/PseudoTerminal.h"
#include "support/TempDir.h"

using namespace tavir_wux;

namespace {

const char* const kModes[] = {"rb", "r+b", "wb", "w+b", "ab"};

std::string ReadAll(const std::string& path) {
  std::string text;
  FILE* f = fopen(path.c_str(), "rb");
  if (f == nullptr) {
    return "<missing>";
  }
  char buffer[256];
  size_t n;
  while ((n = fread(buffer, 1, sizeof(buffer), f)) > 0) {
    text.append(buffer, n);
  }
  fclose(f);
  return text;
}

// For a child's output: "opened", or "null" with errno's name when it is ENXIO.
void PrintOpenOutcome(const std::string& path, const char* mode) {
  if (OpenFileNormalized(path.c_str(), mode) != nullptr) {
    printf("opened\n");
  } else {
    printf("null, errno %s\n", errno == ENXIO ? "ENXIO" : std::to_string(errno).c_str());
  }
}

}  // namespace

TEST(OpenFileNormalized, BackslashSlashAndDollarAreSeparators) {
  wuxtest::TempDir dir;
  ASSERT_EQ(mkdir(dir.File("flow").c_str(), 0700), 0);
  const std::string forms[] = {dir.Path() + "/flow/a.con", dir.Path() + "\\flow$a.con", dir.Path() + "$flow\\a.con"};
  int written = 0;
  for (const std::string& form : forms) {
    FILE* f = OpenFileNormalized(form.c_str(), "ab");
    ASSERT_NE(f, nullptr) << form;
    fputc('0' + written++, f);
    fclose(f);
  }
  EXPECT_EQ(ReadAll(dir.File("flow/a.con")), "012");
}

TEST(OpenFileNormalized, MissingFileGivesNull) {
  wuxtest::TempDir dir;
  EXPECT_EQ(OpenFileNormalized(dir.File("nothing/here.con").c_str(), "rb"), nullptr);
  EXPECT_EQ(OpenFileNormalized(dir.File("absent.con").c_str(), "r+b"), nullptr);
}

TEST(OpenFileNormalized, LongPathsAreNotCut) {
  // Two topic files whose paths agree in their first 200 characters must stay apart.
  wuxtest::TempDir dir;
  std::string deep = dir.Path();
  while (deep.size() < 230) {
    deep += "/dddddddddddddddddddddddddddddd";
    ASSERT_EQ(mkdir(deep.c_str(), 0700), 0);
  }
  std::string first = deep + "/TraderApiDialog.con";
  std::string second = deep + "/TraderApiPrivate.con";
  ASSERT_GT(first.size(), 200u);
  for (const std::string& path : {first, second}) {
    FILE* f = OpenFileNormalized(path.c_str(), "wb");
    ASSERT_NE(f, nullptr) << path;
    fputs(path.c_str() + deep.size(), f);
    fclose(f);
  }
  EXPECT_EQ(ReadAll(first), "/TraderApiDialog.con");
  EXPECT_EQ(ReadAll(second), "/TraderApiPrivate.con");
}

// A FIFO in place of a flow file or log is refused at once in every mode, whether or not
// its other end is open, and stays a FIFO. fopen would wait in open() for the other end
// (read-only, write-only) or return a stream whose first read waits (read-write), so the
// open runs in a child: a wait shows as a child killed at the bound.
TEST(OpenFileNormalized, FifoIsRefusedInEveryModeWithoutWaiting) {
  for (bool otherEndOpen : {false, true}) {
    for (const char* mode : kModes) {
      SCOPED_TRACE(std::string(mode) + (otherEndOpen ? ", other end open" : ", nobody at the other end"));
      wuxtest::TempDir dir;
      const std::string fifo = dir.File("Private.con");
      ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
      wuxtest::ChildResult result = wuxtest::RunInChild(
          [&] {
            // Read-write never waits on Linux, and holds both a reader and a writer.
            if (otherEndOpen && open(fifo.c_str(), O_RDWR) < 0) {
              printf("other end not opened\n");
              return;
            }
            PrintOpenOutcome(fifo, mode);
          },
          5000);
      EXPECT_TRUE(result.exited) << "signal " << result.status;
      EXPECT_EQ(result.out, "null, errno ENXIO\n");
      struct stat info;
      ASSERT_EQ(lstat(fifo.c_str(), &info), 0);
      EXPECT_TRUE(S_ISFIFO(info.st_mode));
    }
  }
}

// A terminal in place of a flow file or resume record would be read for input that never
// comes (a pseudo-terminal's master has none; its slave, none while nobody writes to the
// master): the modes that read refuse it as a FIFO, the others open it, as a log written
// to a terminal does. Run in a child, so that the test process gains no controlling
// terminal.
TEST(OpenFileNormalized, TerminalIsRefusedInTheModesThatRead) {
  wuxtest::PseudoTerminal terminal;
  if (!terminal.Ok()) {
    GTEST_SKIP() << "no pseudo-terminal here";
  }
  wuxtest::TempDir dir;
  const std::string masterLink = dir.File("Private.con");
  const std::string slaveLink = dir.File("0000000a.con");
  ASSERT_EQ(symlink("/dev/ptmx", masterLink.c_str()), 0);
  ASSERT_EQ(symlink(terminal.SlavePath().c_str(), slaveLink.c_str()), 0);
  for (const std::string& path : {masterLink, slaveLink}) {
    for (const char* mode : kModes) {
      SCOPED_TRACE(path + " " + mode);
      wuxtest::ChildResult result = wuxtest::RunInChild(
          [&] {
            PrintOpenOutcome(path, mode);
          },
          5000);
      EXPECT_TRUE(result.exited) << "signal " << result.status;
      const bool reads = mode[0] == 'r' || std::string(mode).find('+') != std::string::npos;
      EXPECT_EQ(result.out, reads ? "null, errno ENXIO\n" : "opened\n");
    }
  }
}

// A daemon leads its session without a controlling terminal. Opening a terminal's slave
// would make it the daemon's (in the modes that read, even where the open is then
// refused), and the terminal's hang-up would then end the daemon with SIGHUP. Neither
// opener gives a terminal that role, in any mode.
TEST(OpenFileNoFifo, TerminalNeverBecomesTheControllingTerminal) {
  struct Opener {
    std::string name;
    std::function<FILE*(const std::string&)> open;
  };
  std::vector<Opener> openers;
  for (const char* mode : kModes) {
    openers.push_back({mode, [mode](const std::string& path) { return OpenFileNormalized(path.c_str(), mode); }});
  }
  openers.push_back({"for reading", [](const std::string& path) { return OpenFileForReading(path.c_str()); }});
  for (const Opener& opener : openers) {
    SCOPED_TRACE(opener.name);
    wuxtest::PseudoTerminal terminal;
    if (!terminal.Ok()) {
      GTEST_SKIP() << "no pseudo-terminal here";
    }
    wuxtest::TempDir dir;
    const std::string link = dir.File("TraderApiresume.con");
    ASSERT_EQ(symlink(terminal.SlavePath().c_str(), link.c_str()), 0);
    wuxtest::ChildResult result = wuxtest::RunInChild(
        [&] {
          if (!wuxtest::LeadNewSession()) {
            printf("no session of its own\n");
            return;
          }
          opener.open(link);
          printf("%s\n", wuxtest::ControllingTerminalState());
        },
        5000);
    EXPECT_TRUE(result.exited) << "signal " << result.status;
    EXPECT_EQ(result.out, "no controlling terminal\n");
  }
}

// A link to /dev/null stands for a file that keeps nothing: it opens in every mode, reads
// as empty, takes writes, and gives a blocking stream as fopen's is.
TEST(OpenFileNormalized, LinkToDevNullOpensInEveryMode) {
  wuxtest::TempDir dir;
  const std::string link = dir.File("Private.con");
  ASSERT_EQ(symlink("/dev/null", link.c_str()), 0);
  for (const char* mode : kModes) {
    SCOPED_TRACE(mode);
    FILE* file = OpenFileNormalized(link.c_str(), mode);
    ASSERT_NE(file, nullptr) << errno;
    EXPECT_EQ(fcntl(fileno(file), F_GETFL) & O_NONBLOCK, 0);
    if (mode[0] == 'r' && mode[1] != '+') {
      EXPECT_EQ(fgetc(file), EOF);
    } else {
      EXPECT_GT(fputs("    0,         0\n", file), 0);
      EXPECT_EQ(fflush(file), 0);
    }
    EXPECT_EQ(fclose(file), 0);
  }
  char target[32] = {};
  ASSERT_GT(readlink(link.c_str(), target, sizeof(target) - 1), 0);
  EXPECT_STREQ(target, "/dev/null");
}

// On a regular file, present or missing, every mode does what fopen's does: the same
// opening or not, the same text read, the same file left (truncated by "w", appended to
// by "a", made 0666 less the umask) and the same descriptor flags (no close-on-exec, no
// non-blocking mode).
TEST(OpenFileNormalized, RegularFilesOpenAsWithFopen) {
  struct Outcome {
    bool opened = false;
    std::string read;
    std::string left;
    int permissions = -1;
    int statusFlags = -1;
    int descriptorFlags = -1;
  };
  auto use = [](FILE* file, const char* mode, const std::string& path) {
    Outcome outcome;
    outcome.opened = file != nullptr;
    if (file != nullptr) {
      outcome.statusFlags = fcntl(fileno(file), F_GETFL) & (O_ACCMODE | O_APPEND | O_NONBLOCK);
      outcome.descriptorFlags = fcntl(fileno(file), F_GETFD);
      if (mode[0] == 'r' || mode[1] == '+' || mode[2] == '+') {
        char buffer[64] = {};
        outcome.read = std::string(buffer, fread(buffer, 1, 3, file));
        fseek(file, 0, SEEK_CUR);  // a read followed by a write needs a positioning between
      }
      if (mode[0] != 'r' || mode[1] == '+') {
        fputs("new", file);
      }
      fclose(file);
    }
    outcome.left = ReadAll(path);
    struct stat info;
    if (stat(path.c_str(), &info) == 0) {
      outcome.permissions = static_cast<int>(info.st_mode & 07777);
    }
    return outcome;
  };
  for (bool present : {false, true}) {
    for (const char* mode : {"rb", "r+b", "wb", "w+b", "ab", "a+b"}) {
      SCOPED_TRACE(std::string(mode) + (present ? ", file present" : ", file missing"));
      wuxtest::TempDir dir;
      const std::string ours = dir.File("ours.con");
      const std::string theirs = dir.File("theirs.con");
      if (present) {
        for (const std::string& path : {ours, theirs}) {
          FILE* file = fopen(path.c_str(), "wb");
          ASSERT_NE(file, nullptr);
          fputs("old record", file);
          fclose(file);
          ASSERT_EQ(chmod(path.c_str(), 0640), 0);
        }
      }
      const Outcome expected = use(fopen(theirs.c_str(), mode), mode, theirs);
      const Outcome got = use(OpenFileNormalized(ours.c_str(), mode), mode, ours);
      EXPECT_EQ(got.opened, expected.opened);
      EXPECT_EQ(got.read, expected.read);
      EXPECT_EQ(got.left, expected.left);
      EXPECT_EQ(got.permissions, expected.permissions);
      EXPECT_EQ(got.statusFlags, expected.statusFlags);
      EXPECT_EQ(got.descriptorFlags, expected.descriptorFlags);
    }
  }
}

namespace {

// Sets the process's umask for its lifetime.
class ScopedUmask {
 public:
  explicit ScopedUmask(mode_t mask) : before_(umask(mask)) {}
  ~ScopedUmask() { umask(before_); }
  ScopedUmask(const ScopedUmask&) = delete;
  ScopedUmask& operator=(const ScopedUmask&) = delete;

 private:
  mode_t before_;
};

// A file's permission bits in octal, "0644"; "<missing>" when there is no such file.
std::string Permissions(const std::string& path) {
  struct stat info;
  if (stat(path.c_str(), &info) != 0) {
    return "<missing>";
  }
  char text[8];
  snprintf(text, sizeof(text), "%04o", static_cast<unsigned>(info.st_mode & 07777));
  return text;
}

}  // namespace

// A file that an append makes (a log, a count file) gets 0666 less the umask, as fopen's
// and as one made by "w": under an open umask others may read it, under a closed one not.
TEST(OpenFileNoFifo, NewFilesGetFopensPermissionsUnderEveryUmask) {
  for (mode_t mask : {0000, 0002, 0022, 0027, 0077}) {
    for (const char* mode : {"a", "a+", "ab", "a+b", "w", "w+"}) {
      char trace[32];
      snprintf(trace, sizeof(trace), "%s, umask %04o", mode, static_cast<unsigned>(mask));
      SCOPED_TRACE(trace);
      char made[8];
      snprintf(made, sizeof(made), "%04o", static_cast<unsigned>(0666 & ~mask));
      wuxtest::TempDir dir;
      const std::string ours = dir.File("ours.con");
      const std::string theirs = dir.File("theirs.con");
      {
        ScopedUmask scoped(mask);
        FILE* file = fopen(theirs.c_str(), mode);
        ASSERT_NE(file, nullptr);
        fclose(file);
        file = OpenFileNoFifo(ours.c_str(), mode);
        ASSERT_NE(file, nullptr) << errno;
        fclose(file);
      }
      EXPECT_EQ(Permissions(theirs), made);
      EXPECT_EQ(Permissions(ours), Permissions(theirs));
    }
  }
}
