#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "network/Channel.h"
#include "network/ServiceName.h"
#include "platform/NetworkInterfaces.h"
#include "support/ChildProcess.h"
#include "support/ReportRecorder.h"
#include "support/SocketProbe.h"
#include "support/TempDir.h"
#include "tcpnetwork/TcpChannel.h"
#include "tcpnetwork/TcpClient.h"
#include "tcpnetwork/TcpNetworkFactory.h"
#include "tcpnetwork/TcpServer.h"

using namespace tavir_wux;

namespace {

// The next connection on the listener, waiting for it to arrive (bounded, not timed).
std::unique_ptr<CChannel> AcceptOne(CTcpServer& server) {
  // Accept on the non-blocking listener returns null when nothing is queued yet, so the wait comes
  // first; null here means five seconds passed without a connection.
  if (!wuxtest::WaitReadable(server.GetId())) return nullptr;
  return std::unique_ptr<CChannel>(server.Accept());
}

std::string Location(const char* host, int port) { return std::string("tcp://") + host + ":" + std::to_string(port); }

bool IsNonBlocking(int socket) { return (fcntl(socket, F_GETFL) & O_NONBLOCK) != 0; }

// Probes whether ::1 can be bound, so the IPv6 test skips instead of failing on machines without
// IPv6 loopback.
bool LoopbackIPv6Usable() {
  int s = socket(AF_INET6, SOCK_STREAM, 0);
  if (s < 0) return false;
  sockaddr_in6 a{};
  a.sin6_family = AF_INET6;
  a.sin6_addr = in6addr_loopback;
  bool ok = bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
  close(s);
  return ok;
}

// A port on which nothing listens right now.
int ClosedPort() {
  // The listener lives only inside this function, so the returned port was just handed out by the
  // system and has no listener once the function returns.
  CServiceName name("tcp://127.0.0.1:0", true);
  CTcpServer server(&name);
  return name.GetPort();
}

class TcpLoopback : public ::testing::Test {
 protected:
  void SetUp() override {
    // With port 0 and true, the server binds a free port and writes it back into listenName, from
    // which port is read next.
    listenName.reset(new CServiceName("tcp://127.0.0.1:0", true));
    server.reset(new CTcpServer(listenName.get()));
    port = listenName->GetPort();
  }
  // Each call uses a fresh client; the channel is null when the connect fails and is owned by the
  // caller.
  std::unique_ptr<CChannel> ConnectTo(const std::string& location) {
    CServiceName name(location.c_str());
    CTcpClient client;
    return std::unique_ptr<CChannel>(client.Connect(&name));
  }

  std::unique_ptr<CServiceName> listenName;
  std::unique_ptr<CTcpServer> server;
  int port = 0;
};

}  // namespace

TEST_F(TcpLoopback, ListenerOnPortZeroWritesTheChosenPortBack) {
  EXPECT_GT(port, 0);
  EXPECT_TRUE(IsNonBlocking(server->GetId()));
  // LocalPort asks the socket itself, so this proves the port written back is the one actually
  // bound.
  EXPECT_EQ(wuxtest::LocalPort(server->GetId()), port);
}

TEST_F(TcpLoopback, ConnectedChannelsKnowBothEnds) {
  std::unique_ptr<CChannel> client = ConnectTo(Location("127.0.0.1", port));
  ASSERT_NE(client, nullptr);
  std::unique_ptr<CChannel> accepted = AcceptOne(*server);
  ASSERT_NE(accepted, nullptr);

  EXPECT_EQ(client->GetType(), CHANNEL_STREAM);
  EXPECT_STREQ(client->GetRemoteName(), "127.0.0.1");
  EXPECT_EQ(client->GetRemotePort(), port);
  EXPECT_STREQ(client->GetLocalName(), "127.0.0.1");
  EXPECT_STREQ(accepted->GetRemoteName(), "127.0.0.1");
  // The accepted end's remote port is the client's ephemeral local port, read from the client's
  // own socket.
  EXPECT_EQ(accepted->GetRemotePort(), wuxtest::LocalPort(client->GetId()));
  EXPECT_EQ(client->GetRemoteIp(), 0u);
  EXPECT_EQ(client->GetCommonName(), nullptr);
  // Both ends must come out non-blocking with TCP_NODELAY set, whether made by connect or by
  // accept.
  for (CChannel* c : {client.get(), accepted.get()}) {
    EXPECT_TRUE(IsNonBlocking(c->GetId()));
    int noDelay = 0;
    socklen_t length = sizeof noDelay;
    getsockopt(c->GetId(), IPPROTO_TCP, TCP_NODELAY, &noDelay, &length);
    EXPECT_NE(noDelay, 0);
  }
}

TEST_F(TcpLoopback, FactoryChainServesTcp) {
  // The factory chain is global state shared by every test, so it is reset before registering the
  // TCP factory and again at the end, leaving no registration behind.
  CNetworkFactory::ResetChain();
  CNetworkFactory::Register(CTcpNetworkFactory::GetInstance());
  CServiceName name(Location("127.0.0.1", port).c_str());
  std::unique_ptr<CChannel> client(CNetworkFactory::GetInstance()->Connect(&name));
  EXPECT_NE(client, nullptr);
  // Accepting proves the factory's connect reached this fixture's listener.
  EXPECT_NE(AcceptOne(*server), nullptr);

  CServiceName other("tcp://127.0.0.1:0", true);
  std::unique_ptr<CServerBase> listener(CNetworkFactory::GetInstance()->CreateServer(&other));
  ASSERT_NE(listener, nullptr);
  EXPECT_NE(other.GetPort(), 0);
  CNetworkFactory::ResetChain();
}

TEST_F(TcpLoopback, BytesFlowAndAClosedPeerReadsAsClosed) {
  std::unique_ptr<CChannel> client = ConnectTo(Location("127.0.0.1", port));
  std::unique_ptr<CChannel> accepted = AcceptOne(*server);
  ASSERT_TRUE(client && accepted);

  char buffer[64];
  // A non-blocking stream with nothing pending reads as 0, keeping -1 for a closed peer as checked
  // at the end.
  EXPECT_EQ(accepted->Read(sizeof buffer, buffer), 0);  // nothing pending
  ASSERT_EQ(client->Write(4, "ping"), 4);
  // Bounds the wait for the loopback delivery, which the read right after would otherwise race.
  ASSERT_TRUE(wuxtest::WaitReadable(accepted->GetId()));
  ASSERT_EQ(accepted->Read(sizeof buffer, buffer), 4);
  EXPECT_EQ(std::string(buffer, 4), "ping");

  // Destroying a connected channel closes its socket and logs the disconnection.
  wuxtest::TempDir dir;
  std::string path = dir.File("log");
  FILE* log = fopen(path.c_str(), "wb");
  // The log is attached before reset so the destruction writes its disconnect record; the FILE
  // stays the test's and is closed only after the channel is gone.
  client->AttachLogFile(log);
  client.reset();
  fclose(log);
  FILE* in = fopen(path.c_str(), "rb");
  // The log must hold exactly one header-sized record whose kind sits in bytes 12 and 13 high byte
  // first, e.g. bytes 0x01 and 0x02 would read as 258, and nothing after it.
  unsigned char header[CHANNEL_LOG_HEADER_SIZE];
  ASSERT_EQ(fread(header, 1, sizeof header, in), sizeof header);
  EXPECT_EQ(header[12] * 256 + header[13], CHANNEL_LOG_DISCONNECT);
  EXPECT_EQ(fgetc(in), EOF);
  fclose(in);

  ASSERT_TRUE(wuxtest::WaitReadable(accepted->GetId()));
  // After the peer closed, Read gives -1 rather than 0, which tells a closed stream from an empty
  // one.
  EXPECT_EQ(accepted->Read(sizeof buffer, buffer), -1);
}

TEST_F(TcpLoopback, WriteToAVanishedPeerFailsWithoutSignal) {
  wuxtest::ReportRecorder sink;
  std::unique_ptr<CChannel> client = ConnectTo(Location("127.0.0.1", port));
  std::unique_ptr<CChannel> accepted = AcceptOne(*server);
  ASSERT_TRUE(client && accepted);
  // Closing the accepted end leaves the client holding a socket whose peer is gone.
  accepted.reset();

  // The first send after the close draws a reset; a later one fails with EPIPE, which
  // must come back as -1 and never as SIGPIPE.
  int result = 0;
  // Writes may still succeed until the reset arrives, so they repeat up to 100 times until one
  // returns negative; WaitReadable between them lets the reset come back without a fixed sleep.
  for (int i = 0; i < 100 && result >= 0; ++i) {
    result = client->Write(5, "hello");
    wuxtest::WaitReadable(client->GetId());
  }
  const std::vector<std::string> texts = sink.Texts();
  EXPECT_EQ(result, -1);
  ASSERT_FALSE(texts.empty());
  // rfind at position 0 returns 0 only when the last report begins with the socket-error prefix.
  EXPECT_EQ(texts.back().rfind("wux_frame 4 GET_LAST_SOCK_ERROR()=", 0), 0u) << texts.back();
}

// With no pending connection the non-blocking listener must give null at once rather than block.
TEST_F(TcpLoopback, AcceptWithNothingWaitingReturnsNull) { EXPECT_EQ(server->Accept(), nullptr); }

TEST_F(TcpLoopback, ListenerOnLoopbackTakesLoopbackOnlyAndEmptyHostTakesEvery) {
  std::vector<platform::InterfaceAddress> addresses;
  platform::GetInterfaceAddresses(AF_INET, &addresses);
  // The first IPv4 address stands for the machine's own; when the list is empty or it is loopback
  // there is no other address to reach, so the test skips.
  if (addresses.empty() || addresses.front().loopback) {
    GTEST_SKIP() << "no IPv4 address besides loopback on this machine";
  }
  const std::string own = addresses.front().address;
  CTcpClient client;
  CServiceName viaOwn(Location(own.c_str(), port).c_str());
  EXPECT_EQ(client.Connect(&viaOwn), nullptr);
  EXPECT_STREQ(client.GetLastError(), "Can not connect to CServer");

  // An empty host binds every address, so the own address now connects.
  CServiceName anyName("tcp://:0", true);
  CTcpServer any(&anyName);
  std::unique_ptr<CChannel> channel = ConnectTo(Location(own.c_str(), anyName.GetPort()));
  ASSERT_NE(channel, nullptr);
  EXPECT_EQ(channel->GetRemoteName(), own);
  EXPECT_NE(AcceptOne(any), nullptr);
}

TEST_F(TcpLoopback, FailedConnectsGiveNullWithTheirReason) {
  struct Case {
    std::string location;
    const char* error;  // prefix of the last error
  };
  const Case cases[] = {
      {Location("127.0.0.1", ClosedPort()), "Can not connect to CServer"},
      // The plain form takes numeric IPv4 only: a host name never connects, even where a
      // listener waits.
      {Location("localhost", port), "Can not connect to CServer"},
      {Location("", port), "Can not connect to CServer"},
      // Name resolution runs at every connect of the IPv6 form; failing it is a failed
      // connect, not a stop.
      {"tcp://no:such:host:" + std::to_string(port), "getaddrinfo error: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.location);
    // Each location is tried twice with a new name and client, so a failure must leave nothing
    // that changes the second attempt's result or message.
    for (int attempt = 0; attempt < 2; ++attempt) {
      CServiceName name(c.location.c_str());
      CTcpClient client;
      EXPECT_EQ(client.Connect(&name), nullptr);
      ASSERT_NE(client.GetLastError(), nullptr);
      EXPECT_EQ(std::string(client.GetLastError()).rfind(c.error, 0), 0u) << client.GetLastError();
    }
  }
  // No attempt, including localhost and the empty host on the live port, may have reached the
  // fixture's listener.
  EXPECT_EQ(server->Accept(), nullptr);
}

TEST(TcpClient, PeerThatNeverAnswersTimesOut) {
  // A listener whose queue is full drops further handshakes, so the connect stays pending.
  int listener = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  // The listener is never accepted from; the four non-blocking connects below fill its queue
  // before the client under test tries.
  ASSERT_EQ(listen(listener, 0), 0);
  int port = wuxtest::LocalPort(listener);
  address.sin_port = htons(static_cast<uint16_t>(port));
  std::vector<int> fillers;
  for (int i = 0; i < 4; ++i) {
    int s = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
    fillers.push_back(s);
  }

  // The connect timeout is shared by every client, so the old value is restored right after the
  // connect, before any expectation runs.
  int saved = CTcpClient::GetConnectTimeout();
  CTcpClient::SetConnectTimeout(300);
  CServiceName name(Location("127.0.0.1", port).c_str());
  CTcpClient client;
  CChannel* channel = client.Connect(&name);
  CTcpClient::SetConnectTimeout(saved);
  EXPECT_EQ(channel, nullptr);
  EXPECT_STREQ(client.GetLastError(), "Can not connect to CServer due to timeout");
  // Deleting null does nothing; this only frees a channel if the connect unexpectedly succeeded.
  delete channel;
  for (int s : fillers) close(s);
  close(listener);
}

TEST(TcpIPv6, LoopbackAndDualStackListeners) {
  if (!LoopbackIPv6Usable()) GTEST_SKIP() << "no IPv6 loopback on this machine";
  // The port follows the last colon, so ::1:0 names host ::1 and port 0, just as :::0 below names
  // host ::.
  CServiceName v6Name("tcp://::1:0", true);
  ASSERT_TRUE(v6Name.IsIPv6());
  CTcpServer v6(&v6Name);
  ASSERT_GT(v6Name.GetPort(), 0);
  CServiceName target(("tcp://::1:" + std::to_string(v6Name.GetPort())).c_str());
  CTcpClient client;
  std::unique_ptr<CChannel> channel(client.Connect(&target));
  ASSERT_NE(channel, nullptr);
  EXPECT_STREQ(channel->GetRemoteName(), "::1");
  EXPECT_EQ(channel->GetRemotePort(), v6Name.GetPort());
  std::unique_ptr<CChannel> accepted = AcceptOne(v6);
  ASSERT_NE(accepted, nullptr);
  EXPECT_STREQ(accepted->GetLocalName(), "::1");

  // An IPv6 wildcard listener reached over IPv4 names the peer in dotted form.
  CServiceName anyName("tcp://:::0", true);
  ASSERT_STREQ(anyName.GetHost(), "::");
  CTcpServer any(&anyName);
  CServiceName v4(Location("127.0.0.1", anyName.GetPort()).c_str());
  // The same client object connects again, here over IPv4 to the wildcard IPv6 listener.
  std::unique_ptr<CChannel> v4Channel(client.Connect(&v4));
  ASSERT_NE(v4Channel, nullptr);
  std::unique_ptr<CChannel> mapped = AcceptOne(any);
  ASSERT_NE(mapped, nullptr);
  EXPECT_STREQ(mapped->GetRemoteName(), "127.0.0.1");
  EXPECT_STREQ(mapped->GetLocalName(), "127.0.0.1");
}

TEST(TcpFatal, SetUpFailuresStopTheProcess) {
  CServiceName busyName("tcp://127.0.0.1:0", true);
  // Held for the whole test so its port is busy when the third case binds it.
  CTcpServer busy(&busyName);
  const std::string busyLocation = Location("127.0.0.1", busyName.GetPort());
  struct Case {
    std::function<void()> body;
    const char* printed;   // on standard output; null: nothing but what the test prints
    const char* reported;  // the fatal report, on standard error
  };
  const Case cases[] = {
      {[] {
         CServiceName name("tcp://127.0.0.1");
         CTcpClient().Connect(&name);
       },
       "Invalid port\xA3\xA1 ServiceName string: tcp://127.0.0.1\n"
       "DesignError:Invalid port in line ",
       "DesignError 1 Invalid port in line "},
      {[] {
         // Port 0 is taken for a listener but stops a connect with the same design error as a
         // missing port.
         CServiceName name("tcp://::1:0", true);
         CTcpClient().Connect(&name);
       },
       "DesignError:Invalid port in line ", "DesignError 1 Invalid port in line "},
      {[&] {
         CServiceName name(busyLocation.c_str());
         CTcpServer second(&name);
       },
       nullptr, "ChannelError 1 Can not bind port for tcp CServer in line "},
      {[] {
         // An address no interface of this machine carries.
         CServiceName name("tcp://203.0.113.7:4000");
         CTcpServer foreign(&name);
       },
       nullptr, "ChannelError 1 Can not bind port for tcp CServer in line "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reported);
    // Each case runs in a forked child so the stop ends only the child; "not stopped" on standard
    // output would mark a case whose body returned.
    wuxtest::ChildResult r = wuxtest::RunInChild([&] {
      wuxtest::ReportToStderr();
      c.body();
      printf("not stopped\n");
    });
    EXPECT_TRUE(r.exited);
    EXPECT_NE(r.status, 0);
    if (c.printed) {
      // printed is a prefix of the child's standard output; null requires empty output, so even
      // "not stopped" fails the case.
      EXPECT_EQ(r.out.rfind(c.printed, 0), 0u) << r.out;
    } else {
      EXPECT_EQ(r.out, "");
    }
    EXPECT_EQ(r.err.rfind(c.reported, 0), 0u) << r.err;
    // Design errors come from the client's source and channel errors from the server's, so the
    // reported text picks which file name must appear.
    const char* file = strstr(c.reported, "Design") ? " of file source/tcpnetwork/TcpClient"
                                                    : " of file source/tcpnetwork/TcpServer";
    EXPECT_NE(r.err.find(file), std::string::npos) << r.err;
  }
}

// A port beyond 1-65535 names no port: it is never taken modulo 65536. Connecting stops
// as for a location without a port, and the port it would wrap to sees no connection.
TEST(TcpFatal, PortOutsideTheRangeNeverReachesTheWrappedPort) {
  CServiceName listenName("tcp://127.0.0.1:0", true);
  CTcpServer listener(&listenName);
  const long port = listenName.GetPort();
  // With the listener on port P, each written port would land on P if reduced modulo 65536; for P
  // = 40000 they are 105536, 236608 and -25536.
  for (long written : {port + 65536, port + 3 * 65536, port - 65536}) {
    const std::string location = "tcp://127.0.0.1:" + std::to_string(written);
    SCOPED_TRACE(location);
    wuxtest::ChildResult r = wuxtest::RunInChild([&] {
      CServiceName name(location.c_str());
      // Connect is expected to stop the child; the delete and the print run only if it returns.
      delete CTcpNetworkFactory::GetInstance()->Connect(&name);
      printf("not stopped\n");
    });
    EXPECT_TRUE(r.exited);
    EXPECT_NE(r.status, 0);
    const std::string printed = "Invalid port\xA3\xA1 ServiceName string: " + location + "\nDesignError:Invalid port";
    EXPECT_EQ(r.out.rfind(printed, 0), 0u) << r.out;
    // A connection made by the child would wait on the listener now.
    pollfd pending = {listener.GetId(), POLLIN, 0};
    // A zero-timeout poll returns 0 only when no connection is queued, showing the child never
    // reached port P.
    EXPECT_EQ(poll(&pending, 1, 0), 0);
  }
}
