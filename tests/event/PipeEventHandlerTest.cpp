#include "event/PipeEventHandler.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "event/ClockSource.h"
#include "event/EventMonitor.h"
#include "event/SelectReactor.h"
#include "support/ChildProcess.h"
#include "support/SocketProbe.h"

using namespace tavir_wux;

namespace {

int ReceivingSocket(CPipeEventHandler& pipe) {
  int readId = 0;
  int writeId = 0;
  pipe.GetIds(&readId, &writeId);
  return readId;
}

bool Pending(int fd) {
  pollfd p{fd, POLLIN, 0};
  return poll(&p, 1, 0) == 1 && (p.revents & POLLIN);
}

// Takes the eventfd's count (what the reactor would read): 0 when nothing is pending.
uint64_t TakeCount(int fd) {
  uint64_t count = 0;
  return read(fd, &count, sizeof count) == static_cast<ssize_t>(sizeof count) ? count : 0;
}

// A stepped reactor on a manual clock with an initialised pipe.
struct SteppedPipe {
  CManualClockSource clock{1700000000u, 0};
  CSelectReactor reactor{true, &clock};
  CPipeEventHandler pipe{&reactor, false};
  int receiving = -1;
  SteppedPipe() {
    if (pipe.Init()) receiving = ReceivingSocket(pipe);
  }
  // Moves the reactor's clock to start + ms (and lets it read what is pending).
  void PassAt(uint32_t ms) {
    clock.Set(1700000000u + ms / 1000u, static_cast<int32_t>(ms % 1000u));
    reactor.RunOnePass();
  }
};

}  // namespace

TEST(PipeEventHandler, InitCreatesOneEventfdOnceSilentlyAndRegistersIt) {
  wuxtest::ChildResult r = wuxtest::RunInChild([] {
    CSelectReactor reactor(true);
    CPipeEventHandler pipe(&reactor, false);
    int before = ReceivingSocket(pipe);
    bool first = pipe.Init();
    int socket = ReceivingSocket(pipe);
    bool second = pipe.Init();
    char link[64] = {0};
    std::string path = "/proc/self/fd/" + std::to_string(socket);
    ssize_t n = readlink(path.c_str(), link, sizeof link - 1);
    printf("before=%d init=%d,%d same=%d kind=%s nonblocking=%d\n", before, first, second,
           socket == ReceivingSocket(pipe), n > 0 ? link : "?", (fcntl(socket, F_GETFL) & O_NONBLOCK) != 0);
  });
  ASSERT_TRUE(r.exited);
  EXPECT_EQ(r.status, 0);
  // Nothing else is printed: no location line, no listener.
  EXPECT_EQ(r.out, "before=0 init=1,1 same=1 kind=anon_inode:[eventfd] nonblocking=1\n");
}

TEST(PipeEventHandler, AtMostOneNotificationIsPendingAndTheNextNotifyAfterTheReadAddsOneAgain) {
  SteppedPipe s;
  ASSERT_GE(s.receiving, 0);
  s.pipe.Notify();
  s.pipe.Notify();
  EXPECT_TRUE(s.reactor.GetWakeupFlag());
  ASSERT_TRUE(wuxtest::WaitReadable(s.receiving));
  EXPECT_TRUE(Pending(s.receiving));
  s.PassAt(1);  // the reactor reads it
  EXPECT_FALSE(Pending(s.receiving));
  s.pipe.Notify();
  s.pipe.Notify();
  EXPECT_EQ(TakeCount(s.receiving), 1u);
}

TEST(PipeEventHandler, ABurstAboveFortyPerMillisecondSwitchesWritingOffUntilACalmerWindow) {
  struct Case {
    int burst;             // notifications while the clock is at most start + 15
    bool writesAtStart16;  // does the next one (at start + 16) write?
  };
  // 700 + 1 > 40 * 16 = 640; 639 + 1 is not.
  for (Case c : {Case{700, false}, Case{639, true}}) {
    SteppedPipe s;
    ASSERT_GE(s.receiving, 0);
    s.PassAt(0);
    for (int i = 0; i < c.burst; ++i) {
      s.pipe.Notify();
      if (i == c.burst / 2) {
        ASSERT_TRUE(wuxtest::WaitReadable(s.receiving));
        s.PassAt(15);  // reads the first byte; the window goes on
      }
    }
    ASSERT_TRUE(wuxtest::WaitReadable(s.receiving));  // the first notification after that read wrote
    s.PassAt(16);
    ASSERT_FALSE(Pending(s.receiving));
    s.pipe.Notify();
    if (c.writesAtStart16) {
      ASSERT_TRUE(wuxtest::WaitReadable(s.receiving)) << c.burst;
      continue;
    }
    EXPECT_FALSE(Pending(s.receiving)) << "switched off";
    s.PassAt(20);
    s.pipe.Notify();  // same window: still off
    EXPECT_FALSE(Pending(s.receiving));
    s.PassAt(33);
    s.pipe.Notify();  // closes a calm window (2 in 17 ms): writes again
    ASSERT_TRUE(wuxtest::WaitReadable(s.receiving));
    EXPECT_TRUE(Pending(s.receiving));
  }
}

TEST(PipeEventHandler, AFailedReadIsReportedOnEveryPass) {
  wuxtest::ChildResult r = wuxtest::RunInChild([] {
    struct Sink : CEventSink {
      Sink() : CEventSink("t", 0) {}
      int Deliver(const char*, int, const char*, int, const char* text, bool) override {
        printf("report=%s\n", text);
        return 0;
      }
    } sink;
    g_ReportSink = &sink;
    g_ReportSinkLevel = LOG_ERROR;
    CSelectReactor reactor(true);
    CPipeEventHandler pipe(&reactor, false);
    if (!pipe.Init()) return;
    // The eventfd's number now names a socket whose peer has gone: always readable, and
    // every read returns 0.
    int receiving = ReceivingSocket(pipe);
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0) return;
    close(ends[1]);
    dup2(ends[0], receiving);
    close(ends[0]);
    wuxtest::WaitReadable(receiving);
    reactor.RunOnePass();
    reactor.RunOnePass();
    fflush(stderr);
  });
  ASSERT_TRUE(r.exited);
  EXPECT_EQ(r.status, 0);
  const std::string report = "report=Pipe 3 read notify error from pipe ret=0 last error=";
  size_t first = r.out.find(report);
  ASSERT_NE(first, std::string::npos) << r.out;
  EXPECT_NE(r.out.find(report, first + 1), std::string::npos) << r.out;
  size_t line = r.err.find("READ::: ");
  ASSERT_EQ(line, 0u) << r.err;
  EXPECT_NE(r.err.find("\nREAD::: ", line + 1), std::string::npos) << r.err;
}

TEST(PipeEventHandler, CreationFailuresPrintTheirLineAndAreFatalOnlyWhenCreatedAtOnce) {
  struct Case {
    int extraDescriptors;  // how many new descriptors the process may still open
    bool createNow;
    const char* error;
  };
  const Case cases[] = {
      {0, false, "create pipe_server failed!!"},
      {0, true, "create pipe_server failed!!"},
  };
  for (const Case& c : cases) {
    wuxtest::ChildResult r = wuxtest::RunInChild([&] {
      CSelectReactor reactor(true);
      {
        // One whole creation first: the sanitizers' type checks need descriptors of their
        // own the first time they see a call, and there will be none to spare below.
        CPipeEventHandler warmUp(&reactor, false);
        warmUp.Init();
      }
      int lowestFree = dup(0);
      close(lowestFree);
      rlimit saved;
      getrlimit(RLIMIT_NOFILE, &saved);
      rlimit limit{static_cast<rlim_t>(lowestFree + c.extraDescriptors), saved.rlim_max};
      setrlimit(RLIMIT_NOFILE, &limit);
      if (c.createNow) {
        CPipeEventHandler pipe(&reactor, true);
        printf("survived\n");
      } else {
        CPipeEventHandler pipe(&reactor, false);
        bool created = pipe.Init();
        setrlimit(RLIMIT_NOFILE, &saved);
        printf("init=%d ids=%d\n", created, ReceivingSocket(pipe));
      }
    });
    ASSERT_TRUE(r.exited) << c.error;
    std::string line = std::string("RuntimeError:") + c.error + " in line ";
    size_t at = r.out.find(line);
    ASSERT_NE(at, std::string::npos) << r.out << r.err;
    EXPECT_NE(r.out.find(" of file source/event/PipeEventHandler\n", at), std::string::npos) << r.out;
    if (c.createNow) {
      EXPECT_NE(r.status, 0);
      EXPECT_NE(r.out.find("RuntimeError:Create Pipe failed ! in line "), std::string::npos) << r.out;
      EXPECT_EQ(r.out.find("survived"), std::string::npos);
    } else {
      EXPECT_EQ(r.status, 0) << r.err;
      EXPECT_NE(r.out.find("init=0 ids=0\n"), std::string::npos) << r.out;
    }
  }
}

TEST(PipeEventHandler, ConcurrentNotifiersNeverLeaveMoreThanOneNotificationPending) {
  CSelectReactor reactor;
  CPipeEventHandler* pipe = new CPipeEventHandler(&reactor, false);
  ASSERT_TRUE(pipe->Init());
  int receiving = ReceivingSocket(*pipe);
  ASSERT_TRUE(reactor.Create());
  std::vector<std::thread> notifiers;
  for (int t = 0; t < 4; ++t) {
    notifiers.emplace_back([pipe] {
      for (int i = 0; i < 2000; ++i) pipe->Notify();
    });
  }
  for (std::thread& n : notifiers) n.join();
  reactor.Stop(0);
  reactor.Join();
  EXPECT_LE(TakeCount(receiving), 1u);
  delete pipe;
  EXPECT_EQ(fcntl(receiving, F_GETFD), -1) << "the pipe closes its eventfd";
}
