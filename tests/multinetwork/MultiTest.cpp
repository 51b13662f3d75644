/*
 * Exercises the multicast transport: the helpers that choose a local IPv4 address or IPv6
 * interface by text prefix and split a "prefix@group" host, then server and client channels joined
 * over a real group. The MulticastPair fixture builds, in order, the service name, the server, the
 * server's one channel and the client's channel, and every test on it reads or writes through that
 * pair. Set-up failures stop the process, so the pair is built only after a plain-socket probe
 * shows the machine carries the needed multicast; otherwise the test is skipped. The printing,
 * fatal and wrap-around cases run the set-up in a child process and compare its standard output
 * and error text.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <net/if.h>
#include <poll.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "multinetwork/MultiChannel.h"
#include "multinetwork/MultiClient.h"
#include "multinetwork/MultiCommon.h"
#include "multinetwork/MultiNetworkFactory.h"
#include "multinetwork/MultiServer.h"
#include "network/ServiceName.h"
#include "platform/NetworkInterfaces.h"
#include "support/ChannelProbe.h"
#include "support/ChildProcess.h"
#include "support/ReportRecorder.h"
#include "support/SocketProbe.h"
#include "support/UdpProbe.h"

using namespace tavir_wux;

namespace {

// Channels of both sides bind to every address, so free ports are looked for there.
int FreePortPair() { return wuxtest::FreePortPair(wuxtest::kAnyAddress); }

// Each test passes its own n, and the probe uses 200.
std::string Group(int n) { return wuxtest::ProcessGroup(n); }

// The channels' set-up stops the process when it cannot join, so the real pair is tried
// only after this has found that the machine carries loopback multicast at all.
bool LoopbackMulticastWorks() {
  // A function-local static runs the probe once per process; later calls reuse the answer.
  static const bool works = wuxtest::LoopbackMulticastWorks(Group(200));
  return works;
}

// GTEST_SKIP returns from the enclosing function, so the macro serves only in void bodies such as
// tests and SetUp.
#define REQUIRE_LOOPBACK_MULTICAST()                                                          \
  if (!LoopbackMulticastWorks()) {                                                            \
    GTEST_SKIP() << "this kernel does not carry IPv4 multicast on the loopback interface"; \
  }

bool HasIPv6Loopback() {
  std::vector<platform::InterfaceAddress> addresses;
  platform::GetInterfaceAddresses(AF_INET6, &addresses);
  for (const platform::InterfaceAddress& a : addresses) {
    // Only the exact text "::1" counts.
    if (a.address == "::1") return true;
  }
  return false;
}

using wuxtest::ReadReady;

std::string Location(const std::string& host, int port) { return "multi://" + host + ":" + std::to_string(port); }

}  // namespace

TEST(MultiCommon, LocalIPv4AddressIsChosenByTextPrefix) {
  std::vector<platform::InterfaceAddress> addresses;
  ASSERT_TRUE(platform::GetInterfaceAddresses(AF_INET, &addresses));
  ASSERT_FALSE(addresses.empty());
  // The first address that begins with the text, in the list's order.
  auto firstBeginningWith = [&](const std::string& prefix) -> std::string {
    for (const auto& a : addresses) {
      if (a.address.compare(0, prefix.size(), prefix) == 0) return a.address;
    }
    return "";
  };
  // From an exact address down to one character, then the empty prefix, then a prefix no interface
  // here carries.
  const char* prefixes[] = {"127.0.0.1", "127.0", "12", "1", "", "203.0.113.250"};
  for (const char* prefix : prefixes) {
    SCOPED_TRACE(prefix);
    char out[50];
    const char* chosen = GetLocalHostIp(prefix, out, sizeof out);
    std::string expected = firstBeginningWith(prefix);
    // No match yields nullptr; a match returns out itself, so the pointer is compared with out.
    if (expected.empty()) {
      EXPECT_EQ(chosen, nullptr);
    } else {
      ASSERT_EQ(chosen, out);
      EXPECT_EQ(std::string(out), expected);
    }
  }
  // Loopback comes last, so an empty prefix names a real interface where there is one.
  char out[50];
  EXPECT_EQ(std::string(GetLocalHostIp("", out, sizeof out)), addresses.front().address);
  EXPECT_TRUE(!addresses.front().loopback || addresses.size() == 1 || addresses.back().loopback);
}

TEST(MultiCommon, AddressTextIsBoundedByItsPlace) {
  char out[8];
  memset(out, '#', sizeof out);
  // "127.0.0.1" does not fit in 4 bytes: the cut text is compared and does not match.
  EXPECT_EQ(GetLocalHostIp("127.0.0.1", out, 4), nullptr);
  // "127" and a terminator fill the 4-byte place; out[4] keeping its '#' shows nothing was written
  // beyond it.
  EXPECT_EQ(out[3], '\0');
  EXPECT_EQ(out[4], '#');
}

TEST(MultiCommon, IPv6InterfaceIsChosenByItsFirstAddress) {
  if (!HasIPv6Loopback()) GTEST_SKIP() << "no IPv6 loopback address on this machine";
  char out[50];
  int index = -1;
  // A match fills both the address text and the interface index.
  ASSERT_NE(GetIpv6InterfaceIndex("::1", out, sizeof out, &index), nullptr);
  EXPECT_STREQ(out, "::1");
  // Compared with the index of the interface named "lo", where "::1" lives.
  EXPECT_EQ(index, static_cast<int>(if_nametoindex("lo")));
  index = -1;
  // An address no interface has gives nullptr and leaves index at its -1.
  EXPECT_EQ(GetIpv6InterfaceIndex("2001:db8:ffff::", out, sizeof out, &index), nullptr);
  EXPECT_EQ(index, -1);
}

TEST(MultiCommon, IPv6AddressTextIsBoundedByItsPlace) {
  std::vector<platform::InterfaceAddress> addresses;
  platform::GetInterfaceAddresses(AF_INET6, &addresses);
  if (addresses.empty()) GTEST_SKIP() << "no IPv6 address on this machine";
  // An interface's address text has at least three characters: each interface's first
  // one is cut to fit the 3-byte place and so matches nothing, and the bytes after the
  // place stay as they were (the array is large enough that an unbounded copy shows here
  // rather than as a crash).
  char out[64];
  memset(out, '#', sizeof out);
  int index = -1;
  EXPECT_EQ(GetIpv6InterfaceIndex(addresses.front().address.c_str(), out, 3, &index), nullptr);
  EXPECT_EQ(index, -1);
  EXPECT_EQ(out[2], '\0');
  EXPECT_EQ(out[3], '#');
}

TEST(MultiCommon, HostPartSplitsAtTheFirstAt) {
  struct Case {
    const char* host;
    const char* prefix;
    const char* group;  // null: no '@'
  };
  // The split is at the first '@', so "a@b@c" leaves "b@c" as the group; an empty prefix is
  // allowed; IPv6 colons do not disturb it; a host with no '@' yields nullptr.
  const Case cases[] = {
      {"10.1.1@239.1.2.3", "10.1.1", "239.1.2.3"},
      {"@239.1.2.3", "", "239.1.2.3"},
      {"a@b@c", "a", "b@c"},
      {"::1@ff02::1", "::1", "ff02::1"},
      {"239.1.2.3", nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.host);
    std::string copy;
    const char* group = SplitMulticastHost(c.host, &copy);
    if (c.group == nullptr) {
      EXPECT_EQ(group, nullptr);
    } else {
      ASSERT_NE(group, nullptr);
      EXPECT_STREQ(copy.c_str(), c.prefix);
      EXPECT_STREQ(group, c.group);
    }
  }
}

TEST(MultiChannel, AddressTextsAreCutToTheirPlaces) {
  int s = socket(AF_INET, SOCK_DGRAM, 0);
  CMultiChannel channel(s, "127.0.0.1", 5000);
  channel.SetAddressTexts("239.1.2.3");
  EXPECT_STREQ(channel.GetRemoteName(), "239.1.2.3:5000");
  // A 300-character group keeps only its first 99 characters in the remote name.
  const std::string longGroup(300, 'g');
  channel.SetAddressTexts(longGroup.c_str());
  EXPECT_EQ(std::string(channel.GetRemoteName()), longGroup.substr(0, 99));
  // After that text the remote port and IP read as zero.
  EXPECT_EQ(channel.GetRemotePort(), 0);
  EXPECT_EQ(channel.GetRemoteIp(), 0u);
  EXPECT_EQ(channel.GetType(), CHANNEL_DATAGRAM);
  int size = 0;
  socklen_t length = sizeof size;
  getsockopt(s, SOL_SOCKET, SO_RCVBUF, &size, &length);
  EXPECT_GT(size, 0);
}

class MulticastPair : public ::testing::Test {
 protected:
  // Name, server, server channel, client channel are made in this order; members are destroyed in
  // reverse declaration order, so both channels and the server go before the name they were built
  // from.
  void SetUp() override {
    REQUIRE_LOOPBACK_MULTICAST();
    port = FreePortPair();
    ASSERT_GT(port, 0);
    group = Group(1);
    name.reset(new CServiceName(Location("127.0.0.1@" + group, port).c_str()));
    server.reset(new CMultiServer(name.get()));
    serverChannel.reset(server->Accept());
    clientChannel.reset(CMultiClient().Connect(name.get()));
    ASSERT_TRUE(serverChannel && clientChannel);
  }

  int port = 0;
  std::string group;
  std::unique_ptr<CServiceName> name;
  std::unique_ptr<CMultiServer> server;
  std::unique_ptr<CChannel> serverChannel;
  std::unique_ptr<CChannel> clientChannel;
};

TEST_F(MulticastPair, ClientSendsToTheGroupPortAndServerToTheNext) {
  // Server bound to the location's port, client to the next one, and each sends to the other's
  // port on the group.
  EXPECT_EQ(wuxtest::LocalPort(serverChannel->GetId()), port);
  EXPECT_EQ(wuxtest::LocalPort(clientChannel->GetId()), port + 1);
  EXPECT_EQ(std::string(serverChannel->GetRemoteName()), group + ":" + std::to_string(port + 1));
  EXPECT_EQ(std::string(clientChannel->GetRemoteName()), group + ":" + std::to_string(port));

  char buffer[256];
  // Read returns 0 with nothing waiting.
  EXPECT_EQ(serverChannel->Read(sizeof buffer, buffer), 0);
  ASSERT_EQ(clientChannel->Write(11, "market data"), 11);
  ASSERT_EQ(ReadReady(serverChannel.get(), buffer, sizeof buffer), 11);
  EXPECT_EQ(std::string(buffer, 11), "market data");

  ASSERT_EQ(serverChannel->Write(4, "back"), 4);
  ASSERT_EQ(ReadReady(clientChannel.get(), buffer, sizeof buffer), 4);
  EXPECT_EQ(std::string(buffer, 4), "back");
}

// The receiver keeps its datagrams near (10 hops), the sender reaches far (255); both
// send through the chosen interface and share their port with other processes.
TEST_F(MulticastPair, EachSideSetsItsHopLimitInterfaceAndBuffers) {
  struct Expected {
    CChannel* channel;
    int ttl;
  };
  for (const Expected& e : {Expected{serverChannel.get(), 10}, Expected{clientChannel.get(), 255}}) {
    SCOPED_TRACE(e.ttl);
    const int s = e.channel->GetId();
    int value = 0;
    socklen_t length = sizeof value;
    ASSERT_EQ(getsockopt(s, IPPROTO_IP, IP_MULTICAST_TTL, &value, &length), 0);
    EXPECT_EQ(value, e.ttl);
    in_addr interface{};
    length = sizeof interface;
    ASSERT_EQ(getsockopt(s, IPPROTO_IP, IP_MULTICAST_IF, &interface, &length), 0);
    EXPECT_EQ(interface.s_addr, htonl(INADDR_LOOPBACK));
    value = 0;
    length = sizeof value;
    getsockopt(s, SOL_SOCKET, SO_REUSEADDR, &value, &length);
    EXPECT_NE(value, 0);
    // The system caps the 1 MB asked for; a fresh socket asking the same gets the same.
    int probe = socket(AF_INET, SOCK_DGRAM, 0);
    const int asked = 1048576;
    for (int option : {SO_RCVBUF, SO_SNDBUF}) {
      int expected = 0;
      setsockopt(probe, SOL_SOCKET, option, &asked, sizeof asked);
      length = sizeof expected;
      getsockopt(probe, SOL_SOCKET, option, &expected, &length);
      value = 0;
      length = sizeof value;
      getsockopt(s, SOL_SOCKET, option, &value, &length);
      EXPECT_EQ(value, expected) << (option == SO_RCVBUF ? "SO_RCVBUF" : "SO_SNDBUF");
    }
    close(probe);
  }
}

TEST_F(MulticastPair, ServerHandsOutOneChannelAndWatchesNothing) {
  // The server hands out its one channel on the first Accept; later ones give nullptr, and with no
  // descriptor of its own (-1) there is nothing to poll.
  EXPECT_EQ(server->Accept(), nullptr);
  EXPECT_EQ(server->GetId(), -1);
}

TEST_F(MulticastPair, EmptyAndOversizeDatagramsAreDroppedAndMarketDataGoesOn) {
  wuxtest::ReportRecorder reports;
  // A zero-length datagram, then one of 300 bytes, larger than the 64-byte buffer read below.
  clientChannel->Write(0, "");
  const std::string big(300, 'x');
  ASSERT_EQ(clientChannel->Write(static_cast<int>(big.size()), big.data()), 300);
  ASSERT_EQ(clientChannel->Write(4, "tick"), 4);
  char buffer[64];
  std::string got;
  // got holds the first content read, after whatever the drops leave behind.
  ASSERT_NO_FATAL_FAILURE(wuxtest::ReadFirstContent(serverChannel.get(), buffer, sizeof buffer, &got));
  EXPECT_EQ(got, "tick");
  EXPECT_TRUE(serverChannel->IsConnected());
  // The report names the dropped size (300) and the reader's buffer (64).
  EXPECT_TRUE(reports.Contains("wux_frame 4 CMultiChannel discarded a datagram of 300 bytes (buffer 64)"));
}

TEST_F(MulticastPair, ReceiverHearsOnlyTheGroupItJoined) {
  // A second location on the same port with another group.
  const std::string otherGroup = Group(2);
  CServiceName otherName(Location("127.0.0.1@" + otherGroup, port).c_str());
  std::unique_ptr<CChannel> otherClient(CMultiClient().Connect(&otherName));
  ASSERT_NE(otherClient, nullptr);
  ASSERT_EQ(otherClient->Write(5, "other"), 5);
  ASSERT_EQ(clientChannel->Write(4, "ours"), 4);
  char buffer[64];
  int n = ReadReady(serverChannel.get(), buffer, sizeof buffer);
  ASSERT_GT(n, 0);
  EXPECT_EQ(std::string(buffer, static_cast<size_t>(n)), "ours");
}

namespace {

// An interface-local IPv6 group of this test process: it never leaves the machine.
std::string GroupV6(int n) {
  char text[64];
  // ff11:: is interface-local scope; the low 16 bits of the process id keep parallel test
  // processes apart, e.g. n = 1 and pid 0x12345 give "ff11::1:2345".
  snprintf(text, sizeof text, "ff11::%x:%x", n, static_cast<unsigned>(getpid()) & 0xffff);
  return text;
}

// The first address of an interface other than loopback on which a datagram sent to an
// IPv6 group reaches a member of it, with that interface's index; empty when there is
// none. The channels' set-up stops the process when it cannot join, so this is tried
// with plain sockets first.
std::string IPv6MulticastInterface(unsigned* index) {
  std::vector<platform::InterfaceAddress> addresses;
  platform::GetInterfaceAddresses(AF_INET6, &addresses);
  std::vector<std::string> seen;
  for (const platform::InterfaceAddress& a : addresses) {
    bool first = true;
    // Only an interface's first address is tried; later ones of the same name are skipped.
    for (const std::string& name : seen) first = first && name != a.interfaceName;
    seen.push_back(a.interfaceName);
    if (!first || a.loopback || a.interfaceIndex == 0) continue;
    int member = socket(AF_INET6, SOCK_DGRAM, 0);
    int sender = socket(AF_INET6, SOCK_DGRAM, 0);
    sockaddr_in6 local{};
    local.sin6_family = AF_INET6;
    ipv6_mreq membership{};
    inet_pton(AF_INET6, GroupV6(200).c_str(), &membership.ipv6mr_multiaddr);
    membership.ipv6mr_interface = a.interfaceIndex;
    sockaddr_in6 to{};
    to.sin6_family = AF_INET6;
    to.sin6_addr = membership.ipv6mr_multiaddr;
    bool works = false;
    if (bind(member, reinterpret_cast<sockaddr*>(&local), sizeof local) == 0 &&
        setsockopt(member, IPPROTO_IPV6, IPV6_JOIN_GROUP, &membership, sizeof membership) == 0 &&
        setsockopt(sender, IPPROTO_IPV6, IPV6_MULTICAST_IF, &a.interfaceIndex, sizeof a.interfaceIndex) == 0) {
      to.sin6_port = htons(static_cast<uint16_t>(wuxtest::LocalPort(member)));
      pollfd entry = {member, POLLIN, 0};
      // The datagram must arrive within one second.
      works = sendto(sender, "probe", 5, 0, reinterpret_cast<sockaddr*>(&to), sizeof to) == 5 &&
              poll(&entry, 1, 1000) == 1;
    }
    // Both sockets are closed whether or not the probe worked.
    close(member);
    close(sender);
    if (works) {
      *index = a.interfaceIndex;
      return a.address;
    }
  }
  return "";
}

}  // namespace

TEST(MulticastIPv6, PairSetsItsHopLimitsAndInterfaceAndCarriesDatagrams) {
  unsigned index = 0;
  const std::string address = IPv6MulticastInterface(&index);
  if (address.empty()) GTEST_SKIP() << "no interface here carries IPv6 multicast to its own members";
  const int port = FreePortPair();
  const std::string group = GroupV6(1);
  CServiceName name(Location(address + "@" + group, port).c_str());
  ASSERT_TRUE(name.IsIPv6());
  CMultiServer server(&name);
  std::unique_ptr<CChannel> serverChannel(server.Accept());
  std::unique_ptr<CChannel> clientChannel(CMultiClient().Connect(&name));
  ASSERT_TRUE(serverChannel && clientChannel);

  struct Expected {
    CChannel* channel;
    int hops;
    int port;  // bound
    std::string remote;
  };
  // As over IPv4: the server keeps hops at 10 and binds the location's port, the client reaches
  // 255 and binds the next one.
  const Expected sides[] = {
      {serverChannel.get(), 10, port, group + ":" + std::to_string(port + 1)},
      {clientChannel.get(), 255, port + 1, group + ":" + std::to_string(port)},
  };
  for (const Expected& e : sides) {
    SCOPED_TRACE(e.hops);
    const int s = e.channel->GetId();
    int value = 0;
    socklen_t length = sizeof value;
    ASSERT_EQ(getsockopt(s, IPPROTO_IPV6, IPV6_MULTICAST_HOPS, &value, &length), 0);
    EXPECT_EQ(value, e.hops);
    unsigned interface = 0;
    length = sizeof interface;
    ASSERT_EQ(getsockopt(s, IPPROTO_IPV6, IPV6_MULTICAST_IF, &interface, &length), 0);
    // Both sides send through the interface the probe found.
    EXPECT_EQ(interface, index);
    EXPECT_EQ(wuxtest::LocalPort(s), e.port);
    EXPECT_EQ(std::string(e.channel->GetRemoteName()), e.remote);
  }

  char buffer[64];
  ASSERT_EQ(clientChannel->Write(4, "tick"), 4);
  ASSERT_EQ(ReadReady(serverChannel.get(), buffer, sizeof buffer), 4);
  EXPECT_EQ(std::string(buffer, 4), "tick");
  ASSERT_EQ(serverChannel->Write(4, "back"), 4);
  ASSERT_EQ(ReadReady(clientChannel.get(), buffer, sizeof buffer), 4);
  EXPECT_EQ(std::string(buffer, 4), "back");
}

TEST(MulticastSetUp, PrintsItsProgressLines) {
  REQUIRE_LOOPBACK_MULTICAST();
  int port = FreePortPair();
  const std::string group = Group(3);
  const std::string location = Location("127.0.0.1@" + group, port);
  // Run in a child so its standard output can be captured and compared exactly.
  wuxtest::ChildResult r = wuxtest::RunInChild([&] {
    CServiceName name(location.c_str());
    CMultiServer server(&name);
    // The channels are deleted at once; only the printed set-up lines matter.
    delete server.Accept();
    delete CMultiClient().Connect(&name);
  });
  EXPECT_TRUE(r.exited);
  EXPECT_EQ(r.status, 0);
  // The server prints its location and the group it binds; the client also prints the local
  // address it chose, between the two.
  EXPECT_EQ(r.out, "pLocation 127.0.0.1@" + group + "\nbind to multiaddr:" + group + "\npLocation 127.0.0.1@" + group +
                       "\nlocal ip address:127.0.0.1\nbind to multiaddr:" + group + "\n");
}

TEST(MulticastSetUp, HighestGroupPortWrapsToZero) {
  REQUIRE_LOOPBACK_MULTICAST();
  const std::string group = Group(4);
  // The client binds port + 1, which wraps 65535 to 0, so the system picks any free port, shown as
  // non-zero.
  CServiceName name(Location("127.0.0.1@" + group, 65535).c_str());
  std::unique_ptr<CChannel> client(CMultiClient().Connect(&name));
  ASSERT_NE(client, nullptr);
  EXPECT_NE(wuxtest::LocalPort(client->GetId()), 0);
  // Bound once and released to learn that 65535 is free before the server tries it.
  int heldHighest = wuxtest::BoundUdpSocket(65535, wuxtest::kAnyAddress);
  if (heldHighest < 0) return;  // someone else holds 65535; the server side cannot be tried
  close(heldHighest);
  CMultiServer server(&name);
  std::unique_ptr<CChannel> channel(server.Accept());
  // The server sends to the port after its own, which wraps to 0.
  EXPECT_EQ(std::string(channel->GetRemoteName()), group + ":0");
}

TEST(MulticastNetworkFactory, ServesMulti) {
  REQUIRE_LOOPBACK_MULTICAST();
  int port = FreePortPair();
  // The chain is reset before and after, so this registration does not reach other tests.
  CNetworkFactory::ResetChain();
  CNetworkFactory::Register(CMultiNetworkFactory::GetInstance());
  CServiceName name(Location("127.0.0.1@" + Group(5), port).c_str());
  std::unique_ptr<CServerBase> server(CNetworkFactory::GetInstance()->CreateServer(&name));
  ASSERT_NE(server, nullptr);
  std::unique_ptr<CChannel> channel(server->Accept());
  EXPECT_NE(channel, nullptr);
  std::unique_ptr<CChannel> client(CNetworkFactory::GetInstance()->Connect(&name));
  EXPECT_NE(client, nullptr);
  CNetworkFactory::ResetChain();
}

TEST(MulticastFatal, SetUpFailuresStopTheProcess) {
  int port = FreePortPair();
  // A 300-character prefix, longer than any address text.
  const std::string longPrefix(300, '1');
  struct Case {
    std::string host;
    bool ipv6;
    bool client;
    std::string printed;   // standard output, exactly
    std::string reported;  // beginning of the fatal report
    const char* file;
  };
  // No '@' fails the parse; a prefix matching no interface fails the address lookup, and only the
  // client prints a "RuntimeError:" line on standard output before stopping.
  std::vector<Case> cases = {
      {"239.1.2.3", false, true, "pLocation 239.1.2.3\n", "ChannelError 1 parse hostip failed in line ",
       "MultiClient"},
      {"239.1.2.3", false, false, "pLocation 239.1.2.3\n", "ChannelError 1 parse hostip failed in line ",
       "MultiServer"},
      {"203.0.113.250@239.1.2.3", false, true, "pLocation 203.0.113.250@239.1.2.3\nRuntimeError:get hostip failed",
       "RuntimeError 1 get hostip failed in line ", "MultiClient"},
      {"203.0.113.250@239.1.2.3", false, false, "pLocation 203.0.113.250@239.1.2.3\n",
       "ChannelError 1 get hostip failed in line ", "MultiServer"},
      // An interface text far longer than any address place ends cleanly.
      {longPrefix + "@239.1.2.3", false, true, "pLocation " + longPrefix + "@239.1.2.3\nRuntimeError:get hostip failed",
       "RuntimeError 1 get hostip failed in line ", "MultiClient"},
  };
  // With "::1" present the interface is found, so the failure moves on to the group text
  // "nonsense"; the client prints its chosen address before stopping, the server does not.
  if (HasIPv6Loopback()) {
    const int lo = static_cast<int>(if_nametoindex("lo"));
    const std::string chosen = "pLocation ::1@nonsense\nipv6:::1 index:" + std::to_string(lo) + "\n";
    cases.push_back({"::1@nonsense", true, true, chosen + "local ipv6 address:::1\n",
                     "ChannelError 1 rong multicast IP address in line ", "MultiClient"});
    cases.push_back({"::1@nonsense", true, false, chosen, "ChannelError 1 rong multicast IP address in line ",
                     "MultiServer"});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.host + (c.client ? " client" : " server"));
    const std::string location = Location(c.host, port);
    wuxtest::ChildResult r = wuxtest::RunInChild([&] {
      wuxtest::ReportToStderr();
      CServiceName name(location.c_str());
      ASSERT_EQ(name.IsIPv6(), c.ipv6);
      if (c.client) {
        CMultiClient().Connect(&name);
      } else {
        CMultiServer server(&name);
      }
      // Printed only if set-up returns; it would break the exact output match, and the status must
      // be non-zero.
      printf("not stopped\n");
    });
    EXPECT_TRUE(r.exited);
    EXPECT_NE(r.status, 0);
    if (c.printed.find("RuntimeError:") != std::string::npos) {
      // rfind(text, 0) == 0 tests for a prefix, since more follows the RuntimeError line on
      // standard output.
      EXPECT_EQ(r.out.rfind(c.printed, 0), 0u) << r.out;
    } else {
      EXPECT_EQ(r.out, c.printed);
    }
    EXPECT_EQ(r.err.rfind(c.reported, 0), 0u) << r.err;
    // The report must name the source file of the side that stopped.
    EXPECT_NE(r.err.find(std::string(" of file source/multinetwork/") + c.file), std::string::npos) << r.err;
  }
}
