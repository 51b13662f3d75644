/*
 * Exercises the socket helpers from network/SocketOps.h against real loopback sockets.
 * ReceiveDatagram is tested on a non-blocking UDP pair, SocketWriteResult on hand-made send
 * results, and BindWildcard for both IPv4 and IPv6. A ReportRecorder captures the report lines the
 * helpers emit, so each test can compare those lines whole.
 */
#include "network/SocketOps.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "event/EventMonitor.h"
#include "support/ReportRecorder.h"
#include "support/SocketProbe.h"

using namespace tavir_wux;

namespace {

// A non-blocking UDP socket bound to a free loopback port.
int LoopbackUdp(int* port) {
  // The socket is non-blocking so that ReceiveDatagram returns at once on an empty queue instead
  // of stalling the test.
  int s = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // sin_port is still zero from the value-initialisation, so the system chooses the port;
  // getsockname then reads the chosen port back for the caller.
  bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t length = sizeof address;
  getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
  *port = ntohs(address.sin_port);
  return s;
}

void SendTo(int from, int port, const std::string& data) {
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  to.sin_port = htons(static_cast<uint16_t>(port));
  ASSERT_EQ(sendto(from, data.data(), data.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to),
            static_cast<ssize_t>(data.size()));
}

}  // namespace

TEST(SocketOps, DatagramsAreTakenWholeAndStraysDroppedWithTheirSender) {
  wuxtest::ReportRecorder reports;
  int receiverPort = 0, senderPort = 0;
  int receiver = LoopbackUdp(&receiverPort);
  int sender = LoopbackUdp(&senderPort);
  char buffer[16];
  sockaddr_storage from;
  // 99 is a sentinel: the first call must overwrite it with 0, showing that nothing was taken and
  // there is no sender.
  socklen_t length = 99;

  // Nothing has been sent yet, so the non-blocking receive finds an empty queue and returns 0.
  EXPECT_EQ(ReceiveDatagram(receiver, sizeof buffer, buffer, "CTestChannel", &from, &length), 0);
  EXPECT_EQ(length, 0u) << "nothing taken, no sender";

  // Three datagrams go against a 16-byte buffer. The empty one and the 40-byte one are each
  // discarded with a report and a result of 0, while the 4-byte "fits" is returned with its length
  // 4.
  SendTo(sender, receiverPort, "");
  SendTo(sender, receiverPort, std::string(40, 'x'));
  SendTo(sender, receiverPort, "fits");
  struct Step {
    int result;
    const char* report;
  } steps[] = {
      {0, "wux_frame 4 CTestChannel discarded a datagram of 0 bytes (buffer 16)"},
      {0, "wux_frame 4 CTestChannel discarded a datagram of 40 bytes (buffer 16)"},
      {4, nullptr},
  };
  for (const Step& step : steps) {
    reports.Clear();
    // Loopback delivery is not instant and the socket does not block, so each step first waits
    // until a datagram is readable.
    ASSERT_TRUE(wuxtest::WaitReadable(receiver));
    // Cleared each round so the next assertion proves the sender address was filled in for this
    // datagram, including the discarded ones.
    length = 0;
    EXPECT_EQ(ReceiveDatagram(receiver, sizeof buffer, buffer, "CTestChannel", &from, &length), step.result);
    ASSERT_EQ(length, sizeof(sockaddr_in)) << "a dropped datagram names its sender too";
    EXPECT_EQ(ntohs(reinterpret_cast<sockaddr_in*>(&from)->sin_port), senderPort);
    if (step.report == nullptr) {
      EXPECT_TRUE(reports.Texts().empty());
    } else {
      EXPECT_EQ(reports.Texts(), std::vector<std::string>{step.report});
    }
  }
  // Only the last, accepted datagram leaves its bytes in the buffer.
  EXPECT_EQ(std::string(buffer, 4), "fits");
  close(receiver);
  close(sender);
}

TEST(SocketOps, WriteResults) {
  wuxtest::ReportRecorder reports;
  // A positive count passes through unchanged and zero bytes becomes -1. A -1 with EAGAIN or EINTR
  // becomes 0, meaning try again. None of these four cases produces a report.
  EXPECT_EQ(SocketWriteResult(7, LOG_WARNING), 7);
  EXPECT_EQ(SocketWriteResult(0, LOG_WARNING), -1) << "nothing sent is a failure";
  errno = EAGAIN;
  EXPECT_EQ(SocketWriteResult(-1, LOG_WARNING), 0);
  errno = EINTR;
  EXPECT_EQ(SocketWriteResult(-1, LOG_WARNING), 0);
  EXPECT_TRUE(reports.Texts().empty());

  // A real failure: a send to a closed peer, reported at the level asked for.
  int pair[2];
  // Closing one end of a stream pair makes a send on the other end fail with EPIPE; MSG_NOSIGNAL
  // keeps that failure from raising SIGPIPE.
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
  close(pair[1]);
  EXPECT_EQ(SocketWriteResult(send(pair[0], "x", 1, MSG_NOSIGNAL), LOG_CRITICAL), -1);
  EXPECT_EQ(SocketWriteResult(send(pair[0], "x", 1, MSG_NOSIGNAL), LOG_WARNING), -1);
  close(pair[0]);
  // The digit after the prefix follows the level passed in: 2 for LOG_CRITICAL and 4 for
  // LOG_WARNING. Each line ends with the EPIPE number.
  EXPECT_EQ(reports.Texts(), (std::vector<std::string>{"wux_frame 2 GET_LAST_SOCK_ERROR()=" + std::to_string(EPIPE),
                                                        "wux_frame 4 GET_LAST_SOCK_ERROR()=" + std::to_string(EPIPE)}));
}

TEST(SocketOps, BindWildcardTakesThePortIn16Bits) {
  for (int family : {AF_INET, AF_INET6}) {
    SCOPED_TRACE(family == AF_INET ? "IPv4" : "IPv6");
    int s = socket(family, SOCK_DGRAM, 0);
    // GTEST_SKIP ends the whole test here; by then the IPv4 round has already passed.
    if (s < 0 && family == AF_INET6) GTEST_SKIP() << "no IPv6 on this machine";
    ASSERT_GE(s, 0);
    // 65536 is port 0: the system picks one.
    ASSERT_TRUE(BindWildcard(s, family, 65536));
    int picked = wuxtest::LocalPort(s);
    EXPECT_NE(picked, 0);
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
    // Confirms the socket was bound with the family that was asked for.
    EXPECT_EQ(address.ss_family, family);

    // The same port again, without address reuse, is refused.
    int again = socket(family, SOCK_DGRAM, 0);
    // A refused bind comes back as false rather than ending the test or the process.
    EXPECT_FALSE(BindWildcard(again, family, picked));
    close(again);
    close(s);
  }
}
