/*
 * Tests the test multicast sender from two receiving sides. One is a raw UDP socket joined to the
 * group, which checks each datagram's bytes. The other is the framework's multicast client, driven
 * by a select reactor, which must accept snapshots and heartbeats. The fixture picks a group and a
 * free port per test and skips the suite where loopback multicast does not work. A test joins the
 * group before creating the sender, so no datagram is sent before a member listens.
 */
#include "testfront/TestMulticastSender.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "event/SelectReactor.h"
#include "ftdfield/FtdData.h"
#include "ftdprotocol/FtdcPackage.h"
#include "session/MulticastSessionExtend.h"
#include "startup/WuxRegister.h"
#include "support/UdpProbe.h"
#include "testfront/RawClient.h"

using namespace tavir_wux;
using namespace wuxtest;

namespace {

// A 12-byte header followed by 20 zero bytes: a 32-byte datagram with no fields.
const std::string kHeartbeat = Hex("0a 00 20 4c 00 00 00 00 10 00 00 01") + std::string(20, '\0');

CFTDZenqDepthMarketDataField Depth(const char* instrument, double lastPrice, int32_t volume) {
  CFTDZenqDepthMarketDataField record;
  strncpy(record.InstrumentID, instrument, sizeof record.InstrumentID - 1);
  record.LastPrice = lastPrice;
  record.Volume = volume;
  return record;
}

class TestMulticastSenderTest : public ::testing::Test {
 public:
  static void SetUpTestSuite() { CWuxRegister::Init(); }
  void SetUp() override {
    // The argument 91 is passed to ProcessGroup, and the group address it returns is used for this
    // test.
    group = ProcessGroup(91);
    if (!LoopbackMulticastWorks(group)) GTEST_SKIP() << "no IPv4 multicast on the loopback interface here";
    // The sender is given this port through location, and Join binds the member socket to it.
    port = FreePortPair();
    ASSERT_GT(port, 0);
    location = "multi://127.0.0.1@" + group + ":" + std::to_string(port);
  }
  void TearDown() override {
    // member stays -1 in tests that never call Join.
    if (member >= 0) close(member);
  }

  // A raw member of the group on the port, written for the test.
  void Join() {
    member = BoundUdpSocket(port, kAnyAddress);
    ASSERT_GE(member, 0);
    ip_mreq membership{};
    membership.imr_multiaddr.s_addr = inet_addr(group.c_str());
    // Joins on the loopback interface, where the sender's address in location lies.
    membership.imr_interface.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(setsockopt(member, IPPROTO_IP, IP_ADD_MEMBERSHIP, &membership, sizeof membership), 0);
  }

  std::string group;
  std::string location;
  int port = 0;
  int member = -1;
};

TEST_F(TestMulticastSenderTest, SnapshotsAndHeartbeatsAreBareFtdcDatagramsWithTheTopicInTheRequestId) {
  Join();
  CTestMulticastSender sender(location);
  CFTDZenqDepthMarketDataField first = Depth("cu2501", 71230.5, 12);
  CFTDZenqDepthMarketDataField second = Depth("al2502", 19000, 3);
  // Snapshot for topic 5 with sequence number 9: tid 0x5071, series 0, sequence 9 and request id
  // 5, with one field per record in the order given.
  ASSERT_TRUE(sender.SendSnapshot(5, {first, second}, 9));
  ASSERT_TRUE(sender.SendHeartbeat());
  TTestPackage delta(0x5070, 0);
  delta.Add(first);
  ASSERT_TRUE(sender.SendPackage(delta, 0x1234));

  const CFieldDescribe& d = CFTDZenqDepthMarketDataField::m_Describe;
  std::string fields;
  for (const CFTDZenqDepthMarketDataField* record : {&first, &second}) {
    std::string body(static_cast<size_t>(d.m_nStreamSize), '\0');
    // Encodes each record with the field description, the same way the sender does, to build the
    // expected field bytes.
    d.StructToStream(record, &body[0], false);
    fields += FieldBytes(d.m_FieldID, body);
  }
  EXPECT_EQ(ReceiveFrom(member, 5000), FtdcBytes('\0', 'L', 0, 0x5071, 9, 5, fields));
  EXPECT_EQ(ReceiveFrom(member, 5000), kHeartbeat);
  std::string deltaDatagram = ReceiveFrom(member, 5000);
  ASSERT_GE(deltaDatagram.size(), 32u);
  // Bytes 4 and 5 are copied from the datagram itself, so they are left unchecked. The rest of the
  // header must show tid 0x5070, sequence 0 and request id 0x1234.
  EXPECT_EQ(deltaDatagram.substr(0, 20), Hex("0a 00 20 4c") + deltaDatagram.substr(4, 2) + Hex("0000 00005070 00000000 00001234"));
}

TEST_F(TestMulticastSenderTest, HeartbeatsEveryCycleWhenOneIsGiven) {
  Join();
  // With a cycle given, the sender sends heartbeats without being asked; two in a row are awaited.
  CTestMulticastSender sender(location, 10);
  for (int i = 0; i < 2; ++i) EXPECT_EQ(ReceiveFrom(member, 5000), kHeartbeat);
}

// A receiver that records what the framework's multicast receiving side hands it.
class Recorder : public CMDMultiSessionCallback {
 public:
  int HandlePackage(CFTDCPackage* package, CMulticastClientApi*, int) override {
    tids.push_back(package->GetFTDCHeader()->GetTransactionId());
    // Only the low 16 bits of the request id are kept as the topic.
    topics.push_back(package->GetFTDCHeader()->GetRequestId() & 0xffff);
    CFTDZenqDepthMarketDataField record;
    // Instruments are recorded only from packages that carry a depth field.
    if (package->GetSingleField(&CFTDZenqDepthMarketDataField::m_Describe, &record) > 0) {
      instruments.push_back(record.InstrumentID);
    }
    return 0;
  }
  void OnHeartbeat(CFTDCPackage*) override { ++heartbeats; }
  void OnHeartbeatTimeout() override {}
  std::vector<uint32_t> tids;
  std::vector<uint32_t> topics;
  std::vector<std::string> instruments;
  int heartbeats = 0;
};

TEST_F(TestMulticastSenderTest, TheFrameworksReceiverTakesSnapshotsAndHeartbeats) {
  CSelectReactor reactor(true);
  Recorder recorder;
  // The receiver is created and registered before the sender exists, so it is already listening
  // when the first datagrams go out.
  CMulticastClientApi* receiver = CreateMulticastClient(&reactor, location.c_str(), 0, 60000);
  receiver->RegisterPackageHandler(&recorder);
  CTestMulticastSender sender(location);
  ASSERT_TRUE(sender.SendSnapshot(7, {Depth("cu2501", 1, 1)}));
  ASSERT_TRUE(sender.SendHeartbeat());

  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // Runs the reactor in 1 ms steps until both a package and a heartbeat arrived, giving up after 5
  // seconds.
  while ((recorder.tids.empty() || recorder.heartbeats == 0) && std::chrono::steady_clock::now() < deadline) {
    reactor.RunOnePass();
    poll(nullptr, 0, 1);
  }
  ASSERT_EQ(recorder.tids, std::vector<uint32_t>{0x5071});
  EXPECT_EQ(recorder.topics, std::vector<uint32_t>{7});
  EXPECT_EQ(recorder.instruments, std::vector<std::string>{"cu2501"});
  EXPECT_EQ(recorder.heartbeats, 1);
  // The client is deleted through its session type.
  delete dynamic_cast<CMulticastSessionExtend*>(receiver);
}

}  // namespace
