/*
 * Tests a stream channel's logging and connection state over a Unix socket pair, and the helper
 * that prints socket addresses. The fixture gives one socket end to PairChannel, whose hooks talk
 * to that socket and count how often they are reached, while the test drives the other end
 * directly. Log output is read back through ParseLog, which splits the bytes into fixed headers
 * and payloads so tests can compare record types, data, socket ids and timestamps. WatchingFlow
 * checks the order in which one record reaches the log file and the attached flow.
 */
#include "network/Channel.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "flow/CachedFlow.h"
#include "support/RealtimeSeconds.h"
#include "support/TempDir.h"

using namespace tavir_wux;

namespace {

// A stream channel over one end of a socket pair, counting the calls that reach the
// socket.
class PairChannel : public CChannel {
 public:
  // Wraps an already open descriptor; the tests expect the channel to start connected, with GetId
  // returning this descriptor for every hook to use.
  explicit PairChannel(int socket) : CChannel(CHANNEL_STREAM, socket) {}
  // While the channel is still connected, this Disconnect closes the socket through DisconnectImp;
  // a channel that has already ended, as in the failed-check test, leaves its descriptor for the
  // test to close.
  ~PairChannel() override { Disconnect(); }

  // Hook call counters; tests compare them with the public calls made to show which calls never
  // reached the socket.
  int reads = 0;
  int writes = 0;
  int closes = 0;
  // Value CheckConnectionImp returns; setting it false makes the next connection check fail.
  bool usable = true;

 protected:
  // Maps recv onto the channel's read results: a positive count is data, 0 means nothing is
  // pending (EAGAIN on the non-blocking recv), and -1 means the peer closed (recv returned 0) or
  // another error occurred.
  int ReadImp(int size, char* buffer) override {
    ++reads;
    ssize_t n = recv(GetId(), buffer, static_cast<size_t>(size), MSG_DONTWAIT);
    if (n > 0) return static_cast<int>(n);
    if (n == 0) return -1;
    return errno == EAGAIN ? 0 : -1;
  }
  // A zero-byte send and a failed send both give -1; MSG_NOSIGNAL keeps a write to a closed peer
  // from raising SIGPIPE.
  int WriteImp(int length, const char* data) override {
    ++writes;
    ssize_t n = send(GetId(), data, static_cast<size_t>(length), MSG_DONTWAIT | MSG_NOSIGNAL);
    return n > 0 ? static_cast<int>(n) : -1;
  }
  bool AvailableImp() override { return true; }
  // The test expects Disconnect to pass this false result through.
  bool DisconnectImp() override {
    ++closes;
    close(GetId());
    return false;
  }
  bool CheckConnectionImp() override { return usable; }
};

struct Record {
  uint32_t socket;
  uint32_t seconds;
  uint32_t millis;
  uint16_t type;
  std::string data;
};

// Reads four bytes as a big-endian value, e.g. 00 00 01 02 gives 258.
uint32_t Big32(const unsigned char* p) {
  return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

// Walks back-to-back records, each a CHANNEL_LOG_HEADER_SIZE header followed by data. The header
// holds the socket, seconds and milliseconds as 32-bit big-endian values at offsets 0, 4 and 8,
// then the type and data length as 16-bit values at 12 and 14. A "hello" write takes 16 + 5 = 21
// bytes, so the next header starts at 21.
std::vector<Record> ParseLog(const std::string& bytes) {
  std::vector<Record> records;
  size_t at = 0;
  while (at + CHANNEL_LOG_HEADER_SIZE <= bytes.size()) {
    const unsigned char* h = reinterpret_cast<const unsigned char*>(bytes.data() + at);
    Record r{Big32(h), Big32(h + 4), Big32(h + 8), uint16_t((h[12] << 8) | h[13]), ""};
    uint16_t length = uint16_t((h[14] << 8) | h[15]);
    at += CHANNEL_LOG_HEADER_SIZE;
    r.data = bytes.substr(at, length);
    at += length;
    records.push_back(r);
  }
  // A partial trailing header leaves bytes unread, and a length that runs past the end pushes at
  // beyond the size; either case fails here.
  EXPECT_EQ(at, bytes.size()) << "trailing bytes in the channel log";
  return records;
}

std::string ReadFile(const std::string& path) {
  std::string text;
  FILE* f = fopen(path.c_str(), "rb");
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
  fclose(f);
  return text;
}

class ChannelOverPair : public ::testing::Test {
 protected:
  void SetUp() override {
    // fds[0] becomes the channel's socket, and fds[1] stays with the test as the peer.
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
    channel = new PairChannel(fds[0]);
  }
  void TearDown() override {
    delete channel;
    // A test that closes the peer itself sets fds[1] to -1 so it is not closed twice.
    if (fds[1] >= 0) close(fds[1]);
  }
  int fds[2] = {-1, -1};
  PairChannel* channel = nullptr;
};

}  // namespace

TEST_F(ChannelOverPair, EveryOperationLeavesItsRecordInTheLogFile) {
  wuxtest::TempDir dir;
  std::string path = dir.File("channel.log");
  FILE* log = fopen(path.c_str(), "wb");
  channel->AttachLogFile(log);
  // Bounds for the timestamps; every record's seconds must fall between this value and the one
  // taken after the calls.
  time_t before = wuxtest::RealtimeSeconds();

  char buffer[64];
  EXPECT_EQ(channel->Write(5, "hello"), 5);
  // Nothing has been sent yet, so ReadImp returns 0, and the log gets a read record with empty
  // data.
  EXPECT_EQ(channel->Read(sizeof buffer, buffer), 0);  // nothing pending
  ASSERT_EQ(send(fds[1], "abc", 3, 0), 3);
  EXPECT_EQ(channel->Read(sizeof buffer, buffer), 3);
  close(fds[1]);
  fds[1] = -1;
  // recv returns 0 once the peer is closed, which ReadImp turns into -1.
  EXPECT_EQ(channel->Read(sizeof buffer, buffer), -1);  // peer closed
  // The read and write after this point are logged as closed-channel records instead of being
  // passed to the hooks.
  EXPECT_FALSE(channel->Disconnect());
  EXPECT_EQ(channel->Read(sizeof buffer, buffer), -1);
  EXPECT_EQ(channel->Write(3, "xyz"), -1);
  EXPECT_FALSE(channel->Disconnect());  // a second disconnect logs nothing

  time_t after = wuxtest::RealtimeSeconds();
  fclose(log);
  // Detaches the closed stream before the fixture deletes the channel.
  channel->AttachLogFile(nullptr);

  // After the disconnect nothing reached the socket.
  EXPECT_EQ(channel->reads, 3);
  // Only the "hello" write reached WriteImp.
  EXPECT_EQ(channel->writes, 1);
  EXPECT_EQ(channel->closes, 1);

  std::vector<Record> records = ParseLog(ReadFile(path));
  // Eight calls give seven records. A -1 read on a connected channel is logged as READ_ERROR, and
  // one on a disconnected channel as READ_CLOSED.
  const std::vector<std::pair<uint16_t, std::string>> expected = {
      {CHANNEL_LOG_WRITE, "hello"},
      {CHANNEL_LOG_READ, ""},                 // read that would block
      {CHANNEL_LOG_READ, "abc"},
      {CHANNEL_LOG_READ_ERROR, ""},
      {CHANNEL_LOG_DISCONNECT, ""},
      {CHANNEL_LOG_READ_CLOSED, ""},
      {CHANNEL_LOG_WRITE_CLOSED, ""},
  };
  ASSERT_EQ(records.size(), expected.size());
  for (size_t i = 0; i < records.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(records[i].type, expected[i].first);
    EXPECT_EQ(records[i].data, expected[i].second);
    // Every record, even one logged after the close, carries the channel's descriptor.
    EXPECT_EQ(records[i].socket, static_cast<uint32_t>(fds[0]));
    EXPECT_GE(records[i].seconds, static_cast<uint32_t>(before));
    EXPECT_LE(records[i].seconds, static_cast<uint32_t>(after));
    // millis holds only the part below one second.
    EXPECT_LT(records[i].millis, 1000u);
  }
}

namespace {

// A flow that notes, at each append, how long the channel's log file already was.
class WatchingFlow : public CCachedFlow {
 public:
  // Keeps the channel's log file so each Append can sample its position with ftell.
  explicit WatchingFlow(FILE* file) : CCachedFlow(false, 100, 4096, 1), m_pFile(file) {}
  int Append(const void* data, int length) override {
    fileSizeAtAppend.push_back(ftell(m_pFile));
    return CCachedFlow::Append(data, length);
  }
  std::string Message(int id) {
    char buffer[4096];
    int n = Get(id, buffer, sizeof buffer);
    // Get reports a negative length for a message it cannot return, which becomes an empty string
    // here.
    return n < 0 ? "" : std::string(buffer, static_cast<size_t>(n));
  }
  std::vector<long> fileSizeAtAppend;

 private:
  FILE* m_pFile;
};

}  // namespace

TEST_F(ChannelOverPair, LogFlowGetsHeaderAndDataAsTwoMessagesAfterTheFile) {
  wuxtest::TempDir dir;
  std::string path = dir.File("channel.log");
  FILE* log = fopen(path.c_str(), "wb");
  WatchingFlow flow(log);
  channel->AttachLogFile(log);
  channel->AttachLogFlow(&flow);

  const std::string payload(100, 'p');
  ASSERT_EQ(channel->Write(100, payload.data()), 100);
  EXPECT_FALSE(channel->Disconnect());
  channel->AttachLogFile(nullptr);
  channel->AttachLogFlow(nullptr);
  fclose(log);

  // Write: a 16-byte header then the data; disconnect: a header alone.
  ASSERT_EQ(flow.GetCount(), 3);
  // Joined, the three messages give header, payload and header, which parse as the write record
  // followed by the disconnect record.
  std::vector<Record> fromFlow = ParseLog(flow.Message(0) + flow.Message(1) + flow.Message(2));
  ASSERT_EQ(flow.Message(0).size(), 16u);
  EXPECT_EQ(flow.Message(1), payload);
  ASSERT_EQ(fromFlow.size(), 2u);
  EXPECT_EQ(fromFlow[0].type, CHANNEL_LOG_WRITE);
  EXPECT_EQ(fromFlow[1].type, CHANNEL_LOG_DISCONNECT);

  // Each record reached the file, flushed, before it reached the flow.
  std::vector<long> expected = {16 + 100, 16 + 100, 16 + 100 + 16};
  // Both appends for the write see 116 bytes already in the file (a 16-byte header plus 100 data
  // bytes), and the disconnect header sees 116 + 16 = 132.
  EXPECT_EQ(flow.fileSizeAtAppend, expected);
  std::vector<Record> fromFile = ParseLog(ReadFile(path));
  ASSERT_EQ(fromFile.size(), 2u);
  EXPECT_EQ(fromFile[0].data, payload);
}

TEST_F(ChannelOverPair, FailedConnectionCheckEndsTheChannelWithoutClosing) {
  EXPECT_TRUE(channel->Available());
  EXPECT_TRUE(channel->CheckConnection());
  channel->usable = false;
  // After a failed check, the channel is unconnected and Available reports false, even though
  // AvailableImp would return true.
  EXPECT_FALSE(channel->CheckConnection());
  EXPECT_FALSE(channel->IsConnected());
  EXPECT_FALSE(channel->Available());
  char buffer[8];
  EXPECT_EQ(channel->Read(sizeof buffer, buffer), -1);
  // The read is refused before ReadImp is called.
  EXPECT_EQ(channel->reads, 0);
  // Disconnect of a channel that is no longer connected does nothing.
  EXPECT_FALSE(channel->Disconnect());
  EXPECT_EQ(channel->closes, 0);
  // The destructor's Disconnect does nothing on this unconnected channel, so the test closes the
  // socket itself.
  close(fds[0]);
}

// A channel built only from a descriptor reports empty names, port 0, address 0 and no common
// name.
TEST_F(ChannelOverPair, BaseGettersDescribeNoPeer) {
  EXPECT_STREQ(channel->GetRemoteName(), "");
  EXPECT_EQ(channel->GetRemotePort(), 0);
  EXPECT_EQ(channel->GetRemoteIp(), 0u);
  EXPECT_STREQ(channel->GetLocalName(), "");
  EXPECT_EQ(channel->GetCommonName(), nullptr);
  EXPECT_EQ(channel->GetId(), fds[0]);
  EXPECT_EQ(channel->GetType(), CHANNEL_STREAM);
  EXPECT_FALSE(channel->HasPendingInput());
}

TEST(SockAddrToText, PrintsIPv4AndIPv6AndUnmapsIPv4InIPv6) {
  struct Case {
    int family;
    const char* address;
    uint16_t port;
    const char* text;
  };
  // The last case is an IPv4-mapped IPv6 address, which is printed as plain IPv4; ports are stored
  // in network order and must come back in host order.
  const Case cases[] = {
      {AF_INET, "127.0.0.1", 8000, "127.0.0.1"},
      {AF_INET, "0.0.0.0", 0, "0.0.0.0"},
      {AF_INET6, "::1", 443, "::1"},
      {AF_INET6, "fe80::1:2", 65535, "fe80::1:2"},
      {AF_INET6, "::ffff:10.1.2.3", 17, "10.1.2.3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    sockaddr_storage storage;
    // Zeroing leaves every field not set below, such as the IPv6 scope id, at zero.
    memset(&storage, 0, sizeof storage);
    if (c.family == AF_INET) {
      sockaddr_in* a = reinterpret_cast<sockaddr_in*>(&storage);
      a->sin_family = AF_INET;
      a->sin_port = htons(c.port);
      inet_pton(AF_INET, c.address, &a->sin_addr);
    } else {
      sockaddr_in6* a = reinterpret_cast<sockaddr_in6*>(&storage);
      a->sin6_family = AF_INET6;
      a->sin6_port = htons(c.port);
      inet_pton(AF_INET6, c.address, &a->sin6_addr);
    }
    std::string text;
    int port = -1;
    ASSERT_TRUE(SockAddrToText(reinterpret_cast<sockaddr*>(&storage), &text, &port));
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(port, c.port);
  }

  sockaddr_storage other;
  memset(&other, 0, sizeof other);
  other.ss_family = AF_UNIX;
  std::string text = "kept";
  int port = 9;
  // For a family other than IPv4 or IPv6, the helper returns false and leaves both outputs as they
  // were.
  EXPECT_FALSE(SockAddrToText(reinterpret_cast<sockaddr*>(&other), &text, &port));
  EXPECT_EQ(text, "kept");
  EXPECT_EQ(port, 9);
}
