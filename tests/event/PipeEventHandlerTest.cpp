#include "event/PipeEventHandler.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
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

int Unread(int socket) {
  int count = -1;
  ioctl(socket, FIONREAD, &count);
  return count;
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

TEST(PipeEventHandler, CreationPrintsTheChosenPortOnceAndRegistersTheReceivingEnd) {
  wuxtest::ChildResult r = wuxtest::RunInChild([] {
    CSelectReactor reactor(true);
    CPipeEventHandler pipe(&reactor, false);
    bool first = pipe.Init();
    bool second = pipe.Init();
    int socket = ReceivingSocket(pipe);
    printf("init=%d,%d port=%d pid=%d\n", first, second, wuxtest::LocalPort(socket), static_cast<int>(getpid()));
  });
  ASSERT_TRUE(r.exited);
  EXPECT_EQ(r.status, 0);
  int port = 0;
  int pid = 0;
  size_t at = r.out.find("init=1,1 port=");
  ASSERT_NE(at, std::string::npos) << r.out;
  ASSERT_EQ(sscanf(r.out.c_str() + at, "init=1,1 port=%d pid=%d", &port, &pid), 2);
  EXPECT_NE(port, 0);
  EXPECT_EQ(r.out, "pSvc=tcp://127.0.0.1:" + std::to_string(port) + " getpid=" + std::to_string(pid) + "\n" +
                       r.out.substr(at));
}

TEST(PipeEventHandler, AtMostOneByteIsUnreadAndTheNextNotifyAfterTheReadWritesAgain) {
  SteppedPipe s;
  ASSERT_GE(s.receiving, 0);
  s.pipe.Notify();
  s.pipe.Notify();
  EXPECT_TRUE(s.reactor.GetWakeupFlag());
  ASSERT_TRUE(wuxtest::WaitReadable(s.receiving));
  EXPECT_EQ(Unread(s.receiving), 1);
  s.PassAt(1);  // the reactor reads it
  EXPECT_EQ(Unread(s.receiving), 0);
  s.pipe.Notify();
  ASSERT_TRUE(wuxtest::WaitReadable(s.receiving));
  EXPECT_EQ(Unread(s.receiving), 1);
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
    ASSERT_EQ(Unread(s.receiving), 0);
    s.pipe.Notify();
    if (c.writesAtStart16) {
      ASSERT_TRUE(wuxtest::WaitReadable(s.receiving)) << c.burst;
      continue;
    }
    EXPECT_EQ(Unread(s.receiving), 0) << "switched off";
    s.PassAt(20);
    s.pipe.Notify();  // same window: still off
    EXPECT_EQ(Unread(s.receiving), 0);
    s.PassAt(33);
    s.pipe.Notify();  // closes a calm window (2 in 17 ms): writes again
    ASSERT_TRUE(wuxtest::WaitReadable(s.receiving));
    EXPECT_EQ(Unread(s.receiving), 1);
  }
}

TEST(PipeEventHandler, AClosedSendingEndIsReportedOnEveryPass) {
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
    // The sending end is the descriptor whose local address is the receiving end's peer.
    int receiving = ReceivingSocket(pipe);
    sockaddr_in peer{};
    socklen_t length = sizeof peer;
    getpeername(receiving, reinterpret_cast<sockaddr*>(&peer), &length);
    for (int fd = 0; fd < 1024; ++fd) {
      sockaddr_in local{};
      socklen_t localLength = sizeof local;
      if (fd != receiving && getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localLength) == 0 &&
          local.sin_family == AF_INET && local.sin_port == peer.sin_port && local.sin_addr.s_addr == peer.sin_addr.s_addr) {
        shutdown(fd, SHUT_WR);
      }
    }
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

TEST(PipeEventHandler, AConnectionFromAnotherProcessIsRefusedAndOursAccepted) {
  // A stranger reaches the listener before our own connection is started.
  struct Raced : CPipeEventHandler {
    using CPipeEventHandler::CPipeEventHandler;
    int stranger = -1;
    void OnListening(int port) override {
      stranger = socket(AF_INET, SOCK_STREAM, 0);
      sockaddr_in address{};
      address.sin_family = AF_INET;
      address.sin_port = htons(static_cast<uint16_t>(port));
      address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
      connect(stranger, reinterpret_cast<sockaddr*>(&address), sizeof address);
    }
  };
  CManualClockSource clock;
  CSelectReactor reactor(true, &clock);
  Raced pipe(&reactor, false);
  ASSERT_TRUE(pipe.Init());
  ASSERT_GE(pipe.stranger, 0);
  int receiving = ReceivingSocket(pipe);

  sockaddr_in peer{};
  socklen_t length = sizeof peer;
  ASSERT_EQ(getpeername(receiving, reinterpret_cast<sockaddr*>(&peer), &length), 0);
  EXPECT_NE(ntohs(peer.sin_port), wuxtest::LocalPort(pipe.stranger));
  // The stranger was accepted and closed at once.
  ASSERT_TRUE(wuxtest::WaitReadable(pipe.stranger));
  char byte;
  EXPECT_EQ(recv(pipe.stranger, &byte, 1, 0), 0);
  close(pipe.stranger);

  pipe.Notify();
  ASSERT_TRUE(wuxtest::WaitReadable(receiving));
  EXPECT_EQ(Unread(receiving), 1);
}

TEST(PipeEventHandler, CreationFailuresPrintTheirLineAndAreFatalOnlyWhenCreatedAtOnce) {
  struct Case {
    int extraDescriptors;  // how many new descriptors the process may still open
    bool createNow;
    const char* error;
  };
  const Case cases[] = {
      {0, false, "create pipe_server failed!!"},
      {1, false, "Can not create socket for Pipe"},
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

TEST(PipeEventHandler, ConcurrentNotifiersNeverLeaveMoreThanOneByteUnread) {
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
  EXPECT_LE(Unread(receiving), 1);
  delete pipe;
  EXPECT_EQ(fcntl(receiving, F_GETFD), -1) << "the pipe closes its sockets";
}
