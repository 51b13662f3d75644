#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "network/Channel.h"
#include "network/ServiceName.h"
#include "support/ChannelProbe.h"
#include "support/ChildProcess.h"
#include "support/ReportRecorder.h"
#include "support/SocketProbe.h"
#include "support/UdpProbe.h"
#include "udpnetwork/UdpChannel.h"
#include "udpnetwork/UdpClient.h"
#include "udpnetwork/UdpNetworkFactory.h"
#include "udpnetwork/UdpServer.h"

using namespace tavir_wux;

namespace {

using wuxtest::BoundUdpSocket;
using wuxtest::FreePortPair;

void SendFrom(int socket, int port, const std::string& data) { ASSERT_TRUE(wuxtest::SendTo(socket, port, data)); }

using wuxtest::ReadReady;

std::string Location(int port) { return "udp://127.0.0.1:" + std::to_string(port); }

class UdpPair : public ::testing::Test {
 protected:
  void SetUp() override {
    port = FreePortPair();
    // A non-positive port stops the fixture before any socket is created.
    ASSERT_GT(port, 0);
    name.reset(new CServiceName(Location(port).c_str()));
    server.reset(new CUdpServer(name.get()));
    // Accept is called only here; a second call returns null, so the fixture owns the server's
    // only channel.
    serverChannel.reset(server->Accept());
    // The temporary CUdpClient is destroyed at the end of this statement, while the channel it
    // returned lives on in clientChannel.
    clientChannel.reset(CUdpClient().Connect(name.get()));
    ASSERT_TRUE(serverChannel && clientChannel);
  }

  int port = 0;
  std::unique_ptr<CServiceName> name;
  std::unique_ptr<CUdpServer> server;
  std::unique_ptr<CChannel> serverChannel;
  std::unique_ptr<CChannel> clientChannel;
};

}  // namespace

TEST_F(UdpPair, ServerAndClientUseAdjacentPorts) {
  EXPECT_EQ(wuxtest::LocalPort(serverChannel->GetId()), port);
  EXPECT_EQ(wuxtest::LocalPort(clientChannel->GetId()), port + 1);
  for (CChannel* c : {serverChannel.get(), clientChannel.get()}) {
    EXPECT_EQ(c->GetType(), CHANNEL_DATAGRAM);
    // Both sockets are non-blocking, so Read on an empty socket returns at once, as the 0 further
    // down shows.
    EXPECT_NE(fcntl(c->GetId(), F_GETFL) & O_NONBLOCK, 0);
    EXPECT_STREQ(c->GetLocalName(), "");
  }
}

TEST_F(UdpPair, DatagramsTravelBothWaysAndNameTheirSender) {
  // No sender yet.
  EXPECT_STREQ(serverChannel->GetRemoteName(), "0.0.0.0");
  // Until a datagram arrives, the remote address is all zero, so the port and IP both read 0.
  EXPECT_EQ(serverChannel->GetRemotePort(), 0);
  EXPECT_EQ(serverChannel->GetRemoteIp(), 0u);
  char buffer[256];
  EXPECT_EQ(serverChannel->Read(sizeof buffer, buffer), 0);

  ASSERT_EQ(clientChannel->Write(5, "hello"), 5);
  ASSERT_EQ(ReadReady(serverChannel.get(), buffer, sizeof buffer), 5);
  EXPECT_EQ(std::string(buffer, 5), "hello");
  EXPECT_STREQ(serverChannel->GetRemoteName(), "127.0.0.1");
  EXPECT_EQ(serverChannel->GetRemotePort(), port + 1);
  EXPECT_EQ(serverChannel->GetRemoteIp(), htonl(INADDR_LOOPBACK));

  // The server replies to the remote it last read from, so this write only reaches the client
  // after the read above.
  ASSERT_EQ(serverChannel->Write(4, "back"), 4);
  ASSERT_EQ(ReadReady(clientChannel.get(), buffer, sizeof buffer), 4);
  EXPECT_EQ(std::string(buffer, 4), "back");
  EXPECT_EQ(clientChannel->GetRemotePort(), port);
}

TEST_F(UdpPair, AnySenderIsReadAndBecomesTheRemote) {
  int stranger = BoundUdpSocket(0);
  SendFrom(stranger, port, "from elsewhere");
  char buffer[256];
  // 14 is the length of "from elsewhere"; a datagram from any address is read and repoints the
  // remote to its sender.
  ASSERT_EQ(ReadReady(serverChannel.get(), buffer, sizeof buffer), 14);
  EXPECT_EQ(serverChannel->GetRemotePort(), wuxtest::LocalPort(stranger));
  close(stranger);
}

// With a 64-byte buffer, the empty datagram and the 200-byte one are each reported with their size
// and skipped, and the next datagram, "fits", is still delivered.
TEST_F(UdpPair, EmptyAndOversizeDatagramsAreDroppedAndTheChannelKeepsReceiving) {
  wuxtest::ReportRecorder reports;
  int stranger = BoundUdpSocket(0);
  SendFrom(stranger, port, "");
  SendFrom(stranger, port, std::string(200, 'x'));
  SendFrom(stranger, port, "fits");
  char buffer[64];
  std::string got;
  ASSERT_NO_FATAL_FAILURE(wuxtest::ReadFirstContent(serverChannel.get(), buffer, sizeof buffer, &got));
  EXPECT_EQ(got, "fits");
  EXPECT_TRUE(serverChannel->IsConnected());
  EXPECT_EQ(reports.Matching("discarded"),
            (std::vector<std::string>{"wux_frame 4 CUdpChannel discarded a datagram of 0 bytes (buffer 64)",
                                      "wux_frame 4 CUdpChannel discarded a datagram of 200 bytes (buffer 64)"}));
  close(stranger);
}

// SO_REUSEADDR is what lets a second client bind port+1 again in
// ClientsOfOneLocationShareTheirPort.
TEST_F(UdpPair, BothSidesShareTheirPortAndMayBroadcast) {
  for (CChannel* c : {serverChannel.get(), clientChannel.get()}) {
    for (int option : {SO_REUSEADDR, SO_BROADCAST}) {
      int value = 0;
      socklen_t length = sizeof value;
      ASSERT_EQ(getsockopt(c->GetId(), SOL_SOCKET, option, &value, &length), 0);
      EXPECT_NE(value, 0) << (option == SO_REUSEADDR ? "SO_REUSEADDR" : "SO_BROADCAST");
    }
  }
}

// A zero-length write returns -1 instead of sending an empty datagram.
TEST_F(UdpPair, WritingNothingFails) { EXPECT_EQ(clientChannel->Write(0, ""), -1); }

TEST_F(UdpPair, ServerHandsOutOneChannelAndWatchesNothing) {
  EXPECT_EQ(server->Accept(), nullptr);
  EXPECT_EQ(server->GetId(), -1);
  // A second server on the same location is built while the fixture's sockets still hold the
  // ports, and it too reports id -1.
  CServiceName again(Location(port).c_str());
  CUdpServer fresh(&again);
  EXPECT_EQ(fresh.GetId(), -1);
}

TEST_F(UdpPair, ClientsOfOneLocationShareTheirPort) {
  std::unique_ptr<CChannel> second(CUdpClient().Connect(name.get()));
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(wuxtest::LocalPort(second->GetId()), port + 1);
}

// Port+1 would be 65536, which does not fit in 16 bits; the test only asks for a working socket
// with some non-zero local port.
TEST(UdpClient, HighestPortWrapsToAnyPort) {
  CServiceName name("udp://127.0.0.1:65535");
  std::unique_ptr<CChannel> channel(CUdpClient().Connect(&name));
  ASSERT_NE(channel, nullptr);
  EXPECT_NE(wuxtest::LocalPort(channel->GetId()), 0);
}

TEST(UdpNetworkFactory, ServesUdpOnly) {
  int port = FreePortPair();
  // ResetChain clears the registered factories so only the UDP factory answers; it is reset again
  // at the end so later tests start empty.
  CNetworkFactory::ResetChain();
  CNetworkFactory::Register(CUdpNetworkFactory::GetInstance());
  CServiceName name(Location(port).c_str());
  std::unique_ptr<CServerBase> server(CNetworkFactory::GetInstance()->CreateServer(&name));
  ASSERT_NE(server, nullptr);
  std::unique_ptr<CChannel> client(CNetworkFactory::GetInstance()->Connect(&name));
  EXPECT_NE(client, nullptr);
  // The UDP factory does not know a tcp location, and CreateClient raises a runtime error that
  // ends the process, so it runs in a child and the message is searched in the child's output.
  wuxtest::ChildResult r = wuxtest::RunInChild([] {
    CServiceName tcp("tcp://127.0.0.1:1");
    CNetworkFactory::GetInstance()->CreateClient(&tcp);
  });
  EXPECT_NE(r.out.find("RuntimeError:Unknown channel in CServiceName"), std::string::npos) << r.out;
  CNetworkFactory::ResetChain();
}

TEST(UdpFatal, PortHeldWithoutReuseStopsTheProcess) {
  int port = FreePortPair();
  // Sockets bound without address reuse keep both ports of the location.
  int held = BoundUdpSocket(port);
  // With both ports held, each case must end the child with a non-zero status before "not stopped"
  // is printed, leaving stdout empty and stderr starting with the bind error and naming the source
  // file.
  int heldNext = BoundUdpSocket(port + 1);
  ASSERT_TRUE(held >= 0 && heldNext >= 0);
  const std::string location = Location(port);
  struct Case {
    std::function<void(CServiceName*)> body;
    const char* file;
  };
  const Case cases[] = {
      {[](CServiceName* n) { CUdpServer server(n); }, " of file source/udpnetwork/UdpServer"},
      {[](CServiceName* n) { CUdpClient().Connect(n); }, " of file source/udpnetwork/UdpClient"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    wuxtest::ChildResult r = wuxtest::RunInChild([&] {
      // Reports go to stderr so that r.err can be matched.
      wuxtest::ReportToStderr();
      CServiceName name(location.c_str());
      c.body(&name);
      printf("not stopped\n");
    });
    EXPECT_TRUE(r.exited);
    EXPECT_NE(r.status, 0);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err.rfind("ChannelError 1 udp bind fail in line ", 0), 0u) << r.err;
    EXPECT_NE(r.err.find(c.file), std::string::npos) << r.err;
  }
  close(held);
  close(heldNext);
}
