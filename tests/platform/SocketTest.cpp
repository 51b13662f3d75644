/*
 * Tests the thin socket wrappers in platform/Socket.h on loopback stream pairs and in a child
 * process. It covers sending without SIGPIPE, the readiness mask that WaitSocket returns, and the
 * error codes from SocketError and PendingSocketError. It also checks non-blocking mode and the
 * rule that no wrapper hands out descriptor 0.
 */
#include "platform/Socket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "support/ChildProcess.h"
#include "support/LoopbackPair.h"
#include "support/SocketProbe.h"

using namespace tavir_wux::platform;

TEST(Socket, SendToAClosedPeerFailsWithoutSignal) {
  // This test thread does not block SIGPIPE: a plain send would end the process.
  wuxtest::LoopbackPair pair;
  ASSERT_GE(pair.b, 0);
  close(pair.b);
  pair.b = kNoSocket;
  char byte = 0;
  int result = 0;
  // Bounded at 100 sends; the first failed send ends the loop.
  for (int i = 0; i < 100 && result >= 0; ++i) {
    // The first send may still be accepted; the one after the peer's reset fails.
    result = SendNoSignal(pair.a, &byte, 1);
    // A short wait lets the peer's reset arrive before the next try, so few rounds are needed.
    if (result >= 0) WaitSocket(pair.a, kSocketReadable, 1000);
  }
  EXPECT_EQ(result, -1);
  // Either code can appear, depending on how far the reset has been processed when the failing
  // send runs.
  EXPECT_TRUE(SocketError() == EPIPE || SocketError() == ECONNRESET) << SocketError();
}

TEST(Socket, WaitReportsTheKindsThatAreReady) {
  wuxtest::LoopbackPair pair;
  ASSERT_GE(pair.b, 0);
  // A zero timeout checks once and returns at once.
  EXPECT_EQ(WaitSocket(pair.b, kSocketReadable, 0), 0);
  // The result is a mask of the kinds that are ready, so asking for both on an idle new connection
  // yields writable only.
  EXPECT_EQ(WaitSocket(pair.b, kSocketReadable | kSocketWritable, 0), kSocketWritable);
  ASSERT_EQ(SendNoSignal(pair.a, "x", 1), 1);
  EXPECT_EQ(WaitSocket(pair.b, kSocketReadable, 5000), kSocketReadable);
  shutdown(pair.a, SHUT_WR);
  char buffer[4];
  ASSERT_EQ(recv(pair.b, buffer, sizeof buffer, 0), 1);
  // An orderly close by the peer reads as readable (the read then returns 0).
  EXPECT_EQ(WaitSocket(pair.b, kSocketReadable, 5000), kSocketReadable);
  EXPECT_EQ(recv(pair.b, buffer, sizeof buffer, 0), 0);
  EXPECT_EQ(WaitSocket(-5, kSocketReadable, 0), 0) << "a negative descriptor is ignored by poll";
}

TEST(Socket, WaitOnAClosedDescriptorFails) {
  int s = socket(AF_INET, SOCK_STREAM, 0);
  close(s);
  // A closed descriptor makes WaitSocket fail with -1 and leave EBADF for SocketError. The
  // negative descriptor above, by contrast, counts as nothing ready.
  EXPECT_EQ(WaitSocket(s, kSocketReadable, 1000), -1);
  EXPECT_EQ(SocketError(), EBADF);
}

TEST(Socket, NonBlockingConnectReportsItsFailureThroughThePendingError) {
  int s = socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_TRUE(SetNonBlocking(s));
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<uint16_t>(wuxtest::RefusingPort()));
  int result = connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
  // On loopback a refused connect may fail at once or report EINPROGRESS; both branches accept
  // only ECONNREFUSED as the outcome.
  if (result != 0 && errno == EINPROGRESS) {
    EXPECT_NE(WaitSocket(s, kSocketWritable, 5000), 0);
    // Once the socket turns writable, the connect outcome is read from the socket's pending error.
    EXPECT_EQ(PendingSocketError(s), ECONNREFUSED);
  } else {
    EXPECT_EQ(errno, ECONNREFUSED);
  }
  CloseSocket(s);
}

TEST(Socket, NonBlockingReadReturnsAtOnce) {
  wuxtest::LoopbackPair pair;
  ASSERT_TRUE(SetNonBlocking(pair.b));
  char byte;
  // With no data queued, the non-blocking recv fails at once instead of waiting.
  EXPECT_EQ(recv(pair.b, &byte, 1, 0), -1);
  EXPECT_TRUE(errno == EAGAIN || errno == EWOULDBLOCK);
  // An invalid descriptor makes SetNonBlocking return false.
  EXPECT_FALSE(SetNonBlocking(-1));
  CloseSocket(kNoSocket);  // ignored
}

TEST(Socket, NoSocketEverLandsOnDescriptorZero) {
  // With standard input closed, socket() and accept() would hand out descriptor 0, which
  // the reactor treats as "nothing to watch".
  wuxtest::ChildResult r = wuxtest::RunInChild([] {
    // Freeing descriptor 0 makes it the lowest free number, which a plain socket() or accept()
    // would return next.
    close(0);
    int listener = tavir_wux::platform::OpenSocket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(listener, 1) != 0 ||
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      printf("setup failed\n");
      return;
    }
    int client = tavir_wux::platform::OpenSocket(AF_INET, SOCK_STREAM, 0);
    if (connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
      printf("connect failed\n");
      return;
    }
    int accepted = tavir_wux::platform::AcceptSocket(listener, nullptr, nullptr);
    // Prints 1 for each socket numbered above 0, and 1 if descriptor 0 is still closed afterwards;
    // the parent compares the whole line.
    printf("%d %d %d %d\n", listener > 0, client > 0, accepted > 0, fcntl(0, F_GETFD) == -1);
  });
  EXPECT_EQ(r.out, "1 1 1 1\n");
}
