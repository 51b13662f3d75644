/*
 * Tests a scriptable test front over raw TCP, checking its wire bytes byte for byte. Each test
 * builds a CTestFront, connects RawClient sockets to its port and sends hand-built XMP/FTDC
 * frames. It then compares what comes back with frames built by the same helpers. The front is set
 * up before clients connect: answer scripts, topics, filters and keep flags. Test code calls
 * WaitForLive or WaitForRequests before acting on a connection or a request, because the front
 * handles sockets on its own side. Connections are numbered from 1 in the order they are accepted.
 */
#include "testfront/TestFront.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "compressprotocol/CompressUtil.h"
#include "ftdfield/FtdData.h"
#include "startup/WuxRegister.h"
#include "support/CallbackLog.h"
#include "testfront/RawClient.h"

using namespace tavir_wux;
using namespace wuxtest;

namespace {

class TestFrontTest : public ::testing::Test {
 public:
  // Registers the framework's field descriptions once for the suite; TTestPackage::Add and
  // TReceivedPackage::Get rely on them.
  static void SetUpTestSuite() { CWuxRegister::Init(); }
};

// The response-information body as written on the wire: error id, then 81 bytes of text.
std::string RspInfoBody(uint32_t errorId, const std::string& text) {
  // The text is padded with NULs to exactly 81 bytes, so text must be at most 81 bytes long. For
  // "hi" the body is 4 + 2 + 79 = 85 bytes.
  return Be32(errorId) + text + std::string(81 - text.size(), '\0');
}

// Builds the record that the front encodes as field 0x3001, whose bytes RspInfoBody writes by
// hand.
CFTDZenqRspInfoField RspInfo(int32_t errorId, const char* text) {
  CFTDZenqRspInfoField info;
  info.ErrorID = errorId;
  // Copies at most sizeof ErrorMsg - 1 bytes, so the copy never writes the message's last byte.
  strncpy(info.ErrorMsg, text, sizeof info.ErrorMsg - 1);
  return info;
}

// The header values the tests check; FtdcBytes takes them in the order series, tid, sequence
// number, request id, after the chain byte.
struct FtdcView {
  uint16_t series;
  uint32_t tid;
  uint32_t sequenceNo;
  uint32_t requestId;
};

// The FTDC header fields of a plain data frame, read by hand.
FtdcView View(const WireFrame& frame) {
  // A frame's content starts with two bytes, the first 0x01 and the second the compression method.
  // The FTDC header follows, and its fields are read at fixed big-endian offsets.
  const std::string ftdc = frame.content.substr(2);
  return {ReadBe16(ftdc, 6), ReadBe32(ftdc, 8), ReadBe32(ftdc, 12), ReadBe32(ftdc, 16)};
}

TEST_F(TestFrontTest, AnswersByScriptWithHandWrittenBytesAndRecordsTheRequest) {
  CTestFront front;
  CFTDZenqApiReqLimitField limits;
  // Eight distinct values, so a swapped field in the 0x550B/0x3624 package shows up in limitBody's
  // 1..8 order.
  limits.TradeMaxPerSec = 1;
  limits.QueryMaxPerSec = 2;
  limits.TradeUnFinishPerSec = 3;
  limits.QueryUnFinishPerSec = 4;
  limits.TradeUnlimitSec = 5;
  limits.QueryUnlimitSec = 6;
  limits.TradeUnlimitNum = 7;
  limits.QueryUnlimitNum = 8;
  // FTDC_CHAIN_CONTINUE is the 'C' chain byte in the third expected frame.
  TTestPackage unechoed(0x1234, 1, FTDC_CHAIN_CONTINUE);
  // With echoing off, the package keeps request id 99 instead of taking the request's 7.
  unechoed.echoRequestId = false;
  unechoed.requestId = 99;
  // All three packages are sent in list order for each request with tid 0x5001. Series 0 is
  // unnumbered (sequence 0), so the two series-1 packages become 1 and 2 on this connection.
  front.Answer(0x5001, {TTestPackage(0x5002, 0).Add(RspInfo(42, "bad")), CTestFront::ReqLimitPackage(limits, 1),
                        unechoed});
  // The front listens on the loopback interface, on the port it reports.
  EXPECT_EQ(front.Location(), "tcp://127.0.0.1:" + std::to_string(front.Port()));

  RawClient client(front.Port());
  ASSERT_TRUE(client.Connected());
  const std::string request =
      FtdcBytes('\0', 'L', 1, 0x5001, 1, 7, FieldBytes(0x3001, RspInfoBody(1, "hi")));
  ASSERT_TRUE(client.Send(XmpFrame(request)));

  std::string limitBody = Hex("00000001 00000002 00000003 00000004 00000005 00000006 00000007 00000008");
  const std::string expected =
      XmpFrame(FtdcBytes('\0', 'L', 0, 0x5002, 0, 7, FieldBytes(0x3001, RspInfoBody(42, "bad")))) +
      XmpFrame(FtdcBytes('\0', 'L', 1, 0x550B, 1, 7, FieldBytes(0x3624, limitBody))) +
      XmpFrame(FtdcBytes('\0', 'C', 1, 0x1234, 2, 99, ""));
  // Reads until all three frames have arrived, then compares the whole byte stream so that order
  // and framing are checked too.
  ASSERT_TRUE(client.ReadAtLeast(expected.size()));
  EXPECT_EQ(client.wire, expected);

  // The request is recorded after its answers go out, so this wait is needed even though the
  // answers were already read.
  ASSERT_TRUE(front.WaitForRequests(1));
  std::vector<TReceivedPackage> requests = front.Requests();
  ASSERT_EQ(requests.size(), 1u);
  const TReceivedPackage& got = requests[0];
  // The first accepted connection is number 1.
  EXPECT_EQ(got.connection, 1);
  EXPECT_EQ(got.tid, 0x5001u);
  EXPECT_EQ(got.series, 1);
  EXPECT_EQ(got.sequenceNo, 1u);
  EXPECT_EQ(got.requestId, 7u);
  EXPECT_EQ(got.chain, 'L');
  // raw holds the FTDC bytes without the XMP framing.
  EXPECT_EQ(got.raw, request);
  ASSERT_EQ(got.fields.size(), 1u);
  EXPECT_EQ(got.CountField(0x3001), 1);
  CFTDZenqRspInfoField info;
  ASSERT_TRUE(got.Get(&info));
  EXPECT_EQ(info.ErrorID, 1);
  EXPECT_STREQ(info.ErrorMsg, "hi");
  // Index 1 asks for a second 0x3001 field, and the request has only one.
  EXPECT_FALSE(got.Get(&info, 1));
}

TEST_F(TestFrontTest, AnswersTheHeartbeatTagAndTakesTheIntervalAskedFor) {
  CTestFront front;
  RawClient client(front.Port());
  // Keep-alives every 3 s asked of the front: its time-out becomes 13 s, and it asks for
  // keep-alives every (13 - 1) / 3 = 4 s in return.
  ASSERT_TRUE(client.Send(Hex("00 06 00 00 07 04 00 00 00 03")));
  const std::string answer = Hex("00 06 00 00 07 04 00 00 00 04");
  ASSERT_TRUE(client.ReadAtLeast(answer.size()));
  EXPECT_EQ(client.wire, answer);
}

// method is the byte the front writes as the second content byte. expand is the matching
// decompressor, or null when the body goes out as is.
struct CompressCase {
  uint8_t method;
  int (*expand)(const char*, unsigned int, char*, unsigned int*);
};

class TestFrontCompressTest : public TestFrontTest, public ::testing::WithParamInterface<CompressCase> {};

TEST_P(TestFrontCompressTest, SendsWithTheChosenMethod) {
  const CompressCase c = GetParam();
  // The second constructor argument picks the compression method applied to outgoing data frames.
  CTestFront front(0, c.method);
  front.Answer(0x5001, {TTestPackage(0x5002, 0).Add(RspInfo(42, "bad"))});
  RawClient client(front.Port());
  const std::string request = FtdcBytes('\0', 'L', 1, 0x5001, 1, 7, FieldBytes(0x3001, RspInfoBody(1, "hi")));
  ASSERT_TRUE(client.Send(XmpFrame(request)));

  WireFrame frame;
  ASSERT_TRUE(client.ReadFrame(&frame));
  // Type 2 is the frame type XmpFrame-wrapped data arrives in here.
  ASSERT_EQ(frame.type, 2);
  ASSERT_GE(frame.content.size(), 2u);
  EXPECT_EQ(frame.content[0], '\x01');
  EXPECT_EQ(static_cast<uint8_t>(frame.content[1]), c.method);
  const std::string plain = FtdcBytes('\0', 'L', 0, 0x5002, 0, 7, FieldBytes(0x3001, RspInfoBody(42, "bad")));
  std::string body = frame.content.substr(2);
  if (c.expand != nullptr) {
    // A compressed body must be shorter than the plain one: the 81-byte text padding is mostly NUL
    // bytes.
    EXPECT_LT(body.size(), plain.size());
    char expanded[4096];
    // length goes in as the buffer size and comes back as the expanded size.
    unsigned int length = sizeof expanded;
    ASSERT_EQ(c.expand(body.data(), static_cast<unsigned int>(body.size()), expanded, &length), 0);
    body.assign(expanded, length);
  }
  EXPECT_EQ(body, plain);
}

INSTANTIATE_TEST_SUITE_P(Methods, TestFrontCompressTest,
                         ::testing::Values(CompressCase{0, nullptr},
                                           CompressCase{3, &CompressUtil::DecompressZeroRunE0},
                                           CompressCase{6, &CompressUtil::DecompressZeroRunFF}),
                         [](const ::testing::TestParamInfo<CompressCase>& info) {
                           // Gives the cases readable names: Method0, Method3 and Method6.
                           return "Method" + std::to_string(info.param.method);
                         });

TEST_F(TestFrontTest, NumbersPushesPerConnectionAndSeries) {
  CTestFront front;
  RawClient first(front.Port());
  // Waiting between the two connects fixes which client is connection 1 and which is connection 2.
  ASSERT_TRUE(front.WaitForLive(1));
  RawClient second(front.Port());
  ASSERT_TRUE(front.WaitForLive(2));

  TTestPackage query(0x77, 4);
  TTestPackage gap(0x78, 4);
  // A sequence number set on the package is sent as given instead of the next number in the
  // series.
  gap.sequenceNo = 10;
  TTestPackage unnumbered(0x79, 0);
  ASSERT_TRUE(front.Push(query, 1));
  ASSERT_TRUE(front.Push(query, 1));
  ASSERT_TRUE(front.Push(gap, 1));
  ASSERT_TRUE(front.Push(unnumbered, 1));
  // Without a connection number, Push goes to the most recently accepted connection.
  ASSERT_TRUE(front.Push(query));  // the latest connection: the second

  struct Expected {
    uint16_t series;
    uint32_t tid;
    uint32_t sequenceNo;
  };
  // Series 4 counts 1, 2 on the first connection. The gap package keeps its 10, and series 0
  // always carries 0.
  const Expected onFirst[] = {{4, 0x77, 1}, {4, 0x77, 2}, {4, 0x78, 10}, {0, 0x79, 0}};
  for (const Expected& e : onFirst) {
    WireFrame frame;
    ASSERT_TRUE(first.ReadFrame(&frame));
    FtdcView v = View(frame);
    EXPECT_EQ(v.series, e.series);
    EXPECT_EQ(v.tid, e.tid);
    EXPECT_EQ(v.sequenceNo, e.sequenceNo);
  }
  WireFrame frame;
  ASSERT_TRUE(second.ReadFrame(&frame));
  // The second connection's series 4 is counted apart from the first's.
  EXPECT_EQ(View(frame).sequenceNo, 1u) << "each connection numbers from 1";

  // Only connections 1 and 2 exist, so Push reports failure.
  EXPECT_FALSE(front.Push(query, 3)) << "no such connection";
}

TEST_F(TestFrontTest, TopicResumesFromTheCountALoginNamesAfterTheAnswers) {
  CTestFront front;
  // Topic 7's first package is numbered 5, so the three pushes return 5, 6 and 7.
  front.CreateTopic(7, 5);
  for (uint32_t tid = 0x100; tid < 0x103; ++tid) EXPECT_EQ(front.PushTopic(TTestPackage(tid, 7)), tid - 0x100 + 5);
  // The login answer: every 0x5001 request gets one 0x5002 package on series 0.
  front.Answer(0x5001, {TTestPackage(0x5002, 0)});

  RawClient client(front.Port());
  // Topic 7 counted up to 5; topic 9 is not one of the front's and is ignored.
  const std::string dissemination = FieldBytes(0x3033, Be32(7) + Be32(5)) + FieldBytes(0x3033, Be32(9) + Be32(0));
  // A login whose 0x3033 fields name a topic and the count the client already has makes the
  // connection a follower of that topic.
  ASSERT_TRUE(client.Send(XmpFrame(FtdcBytes('\0', 'L', 1, 0x5001, 1, 1, dissemination))));
  // Only after the request is recorded is the connection known to follow topic 7. Pushing before
  // this point could miss it.
  ASSERT_TRUE(front.WaitForRequests(1));
  // Number 8 goes live to the follower, after the kept 6 and 7.
  EXPECT_EQ(front.PushTopic(TTestPackage(0x103, 7)), 8u);

  // The answer comes first, then the kept packages after count 5, then the live one. Topic
  // packages carry their topic as series and request id 0.
  const FtdcView expected[] = {{0, 0x5002, 0, 1}, {7, 0x101, 6, 0}, {7, 0x102, 7, 0}, {7, 0x103, 8, 0}};
  for (const FtdcView& e : expected) {
    WireFrame frame;
    ASSERT_TRUE(client.ReadFrame(&frame));
    FtdcView v = View(frame);
    EXPECT_EQ(v.series, e.series);
    EXPECT_EQ(v.tid, e.tid);
    EXPECT_EQ(v.sequenceNo, e.sequenceNo);
    EXPECT_EQ(v.requestId, e.requestId);
  }

  // A second connection follows by the test's word, from the start of the topic.
  RawClient late(front.Port());
  ASSERT_TRUE(front.WaitForLive(2));
  // Count 0 on a topic starting at 5 sends every kept package, 5 through 8.
  ASSERT_TRUE(front.FollowTopic(7, 0));
  for (uint32_t sequenceNo = 5; sequenceNo <= 8; ++sequenceNo) {
    WireFrame frame;
    ASSERT_TRUE(late.ReadFrame(&frame));
    EXPECT_EQ(View(frame).sequenceNo, sequenceNo);
  }

  // A count of -1 asks for new packages only; the topic's count comes first, so that the
  // client takes package 9 for the next one and not for a gap.
  RawClient quick(front.Port());
  // Be32(0xffffffff) is a count of -1 as a signed 32-bit value.
  ASSERT_TRUE(quick.Send(XmpFrame(FtdcBytes('\0', 'L', 1, 0x5001, 1, 2, FieldBytes(0x3033, Be32(7) + Be32(0xffffffff))))));
  ASSERT_TRUE(front.WaitForRequests(2));
  EXPECT_EQ(front.PushTopic(TTestPackage(0x104, 7)), 9u);
  WireFrame frame;
  ASSERT_TRUE(quick.ReadFrame(&frame));
  EXPECT_EQ(View(frame).tid, 0x5002u);
  ASSERT_TRUE(quick.ReadFrame(&frame));
  // The dissemination package (tid 0x5031) carries topic 7 and its current count 8, with series,
  // sequence and request id all 0.
  EXPECT_EQ(frame.content, std::string("\x01\x00", 2) + FtdcBytes('\0', 'L', 0, 0x5031, 0, 0,
                                                                  FieldBytes(0x3033, Be32(7) + Be32(8))));
  ASSERT_TRUE(quick.ReadFrame(&frame));
  EXPECT_EQ(View(frame).tid, 0x104u);
  EXPECT_EQ(View(frame).sequenceNo, 9u);
}

// A topic of changes (market data) started at its end whatever the count, and filtered per
// connection: followers get every package in the topic's numbering, emptied of what the
// filter drops; others get what it keeps on series 0 with the package's own request id.
TEST_F(TestFrontTest, FilteredTopicStartsAtItsEndAndKeepsItsNumberingForFollowersOnly) {
  CTestFront front;
  // kAtEnd: a new follower starts after the topic's last package, whatever count it names.
  front.CreateTopic(7, 1, TTopicStart::kAtEnd);
  // Package 1 is pushed before anyone follows. The follower is never sent it.
  front.PushTopic(TTestPackage(0x100, 7));
  front.Answer(0x5001, {TTestPackage(0x5002, 0)});
  front.FilterTopic(7, [](int connection, const TTestField& field) {
    CFTDZenqRspInfoField info;
    // The filter reads the field's stored record bytes back into the struct to get at its ErrorID.
    memcpy(static_cast<void*>(&info), field.record.data(), sizeof info);
    return info.ErrorID == connection;  // connection n takes the fields of error n
  });

  RawClient follower(front.Port());
  ASSERT_TRUE(follower.Send(XmpFrame(FtdcBytes('\0', 'L', 1, 0x5001, 1, 1, FieldBytes(0x3033, Be32(7) + Be32(0))))));
  ASSERT_TRUE(front.WaitForRequests(1));
  RawClient other(front.Port());
  // The second client logs in with no topic, so it is connection 2 and does not follow topic 7.
  ASSERT_TRUE(front.WaitForLive(2));

  // Market data names its topic in the request id.
  auto topicPackage = [] {
    // The topic number 7 is put in the request id by hand, so echoing must be off.
    TTestPackage package(0x5070, 7);
    package.echoRequestId = false;
    package.requestId = 7;
    return package;
  };
  // The first package holds fields for errors 1 and 2, so each connection keeps one of them.
  EXPECT_EQ(front.PushTopic(topicPackage().Add(RspInfo(1, "a")).Add(RspInfo(2, "b"))), 2u);
  EXPECT_EQ(front.PushTopic(topicPackage().Add(RspInfo(2, "c"))), 3u);

  WireFrame frame;
  ASSERT_TRUE(follower.ReadFrame(&frame));
  EXPECT_EQ(View(frame).tid, 0x5002u);
  ASSERT_TRUE(follower.ReadFrame(&frame));
  EXPECT_EQ(frame.content, std::string("\x01\x00", 2) + FtdcBytes('\0', 'L', 0, 0x5031, 0, 0,
                                                                  FieldBytes(0x3033, Be32(7) + Be32(1))))
      << "from the end, not from package 1";
  ASSERT_TRUE(follower.ReadFrame(&frame));
  EXPECT_EQ(frame.content, std::string("\x01\x00", 2) + FtdcBytes('\0', 'L', 7, 0x5070, 2, 7,
                                                                  FieldBytes(0x3001, RspInfoBody(1, "a"))));
  ASSERT_TRUE(follower.ReadFrame(&frame));
  // Package 3 has only an error-2 field, so connection 1 gets it with no fields rather than
  // skipping number 3.
  EXPECT_EQ(frame.content, std::string("\x01\x00", 2) + FtdcBytes('\0', 'L', 7, 0x5070, 3, 7, ""))
      << "nothing kept, yet no gap";

  // Each with its number in the topic.
  for (const auto& expected : {std::make_pair(2u, "b"), std::make_pair(3u, "c")}) {
    ASSERT_TRUE(other.ReadFrame(&frame));
    FtdcView v = View(frame);
    EXPECT_EQ(v.series, 0);
    EXPECT_EQ(v.tid, 0x5070u);
    EXPECT_EQ(v.sequenceNo, expected.first);
    EXPECT_EQ(v.requestId, 7u);
    // Skips the 2-byte prefix and the 32-byte FTDC header to compare only the kept field.
    EXPECT_EQ(frame.content.substr(2 + 32), FieldBytes(0x3001, RspInfoBody(2, expected.second)));
  }
}

// A count before a topic's first package: the exact front sends from the first package as
// it is (a gap to a client that counts); a topic resuming from first tells the client
// where it starts first, and so it does for a count beyond its last package, which the
// exact front waits for. Counts within the topic are resumed alike.
TEST_F(TestFrontTest, CountOutsideTheTopicIsToldWhereTheTopicStartsWhenAsked) {
  struct Case {
    TTopicStart start;
    int32_t count;
    // Dissemination packages are listed as 0 because real topic numbers start at 1000 in these
    // cases.
    std::vector<uint32_t> numbers;  // of the packages sent; 0: the dissemination package
  };
  // Topic packages are 1000 and 1001. A count of 999 is exactly "nothing yet", and 1001 is "all of
  // them". The announced count is always 999, the topic's first number minus one.
  const Case cases[] = {
      {TTopicStart::kAfterCount, 5, {1000, 1001}},
      {TTopicStart::kAfterCountFromFirst, 5, {0, 1000, 1001}},
      {TTopicStart::kAfterCountFromFirst, 0, {0, 1000, 1001}},
      {TTopicStart::kAfterCountFromFirst, 999, {1000, 1001}},
      {TTopicStart::kAfterCountFromFirst, 1000, {1001}},
      {TTopicStart::kAfterCountFromFirst, 1001, {}},
      {TTopicStart::kAfterCount, 1002, {}},
      {TTopicStart::kAfterCountFromFirst, 1002, {0, 1000, 1001}},
      {TTopicStart::kAfterCountFromFirst, 2000000000, {0, 1000, 1001}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("count " + std::to_string(c.count));
    CTestFront front;
    // Each case gets a fresh front, so its numbering and state start anew.
    front.CreateTopic(7, 1000, c.start);
    front.PushTopic(TTestPackage(0x100, 7));
    front.PushTopic(TTestPackage(0x100, 7));
    RawClient client(front.Port());
    ASSERT_TRUE(front.WaitForLive(1));
    // Following from the test side takes the same count rules as a login.
    ASSERT_TRUE(front.FollowTopic(7, c.count));
    // Pushed on series 0 after the follow, so it arrives after whatever the follow sent. Reading
    // it next proves nothing else was sent.
    ASSERT_TRUE(front.Push(TTestPackage(0x9999, 0)));  // the end marker
    for (uint32_t number : c.numbers) {
      WireFrame frame;
      ASSERT_TRUE(client.ReadFrame(&frame));
      if (number == 0) {
        EXPECT_EQ(frame.content, std::string("\x01\x00", 2) + FtdcBytes('\0', 'L', 0, 0x5031, 0, 0,
                                                                        FieldBytes(0x3033, Be32(7) + Be32(999))));
      } else {
        EXPECT_EQ(View(frame).series, 7);
        EXPECT_EQ(View(frame).sequenceNo, number);
      }
    }
    WireFrame frame;
    ASSERT_TRUE(client.ReadFrame(&frame));
    EXPECT_EQ(View(frame).tid, 0x9999u) << "nothing more";
  }
}

// A topic that starts at its end sends each package to its followers and keeps none; one
// that resumes from counts keeps them all.
TEST_F(TestFrontTest, TopicStartingAtItsEndKeepsNoPackages) {
  CTestFront front;
  front.CreateTopic(7, 1, TTopicStart::kAtEnd);
  // Topic 8 uses CreateTopic's defaults and is the kept contrast to topic 7.
  front.CreateTopic(8);
  RawClient follower(front.Port());
  ASSERT_TRUE(front.WaitForLive(1));
  ASSERT_TRUE(front.FollowTopic(7, 0));
  const uint32_t kPushes = 200;
  for (uint32_t i = 1; i <= kPushes; ++i) {
    ASSERT_EQ(front.PushTopic(TTestPackage(0x100, 7)), i);
    // Pushes to topic 8 are interleaved with topic 7's to show that keeping is per topic.
    front.PushTopic(TTestPackage(0x100, 8));
  }
  EXPECT_EQ(front.TopicKept(7), 0u);
  EXPECT_EQ(front.TopicKept(8), kPushes);

  WireFrame frame;
  ASSERT_TRUE(follower.ReadFrame(&frame));
  // The follower joined when the topic was empty, so it first gets the dissemination package, then
  // each live push from 1.
  EXPECT_EQ(View(frame).tid, 0x5031u);
  for (uint32_t sequenceNo = 1; sequenceNo <= kPushes; ++sequenceNo) {
    ASSERT_TRUE(follower.ReadFrame(&frame));
    ASSERT_EQ(View(frame).sequenceNo, sequenceNo);
  }
  // A later follower starts at the end all the same.
  RawClient late(front.Port());
  ASSERT_TRUE(front.WaitForLive(2));
  ASSERT_TRUE(front.FollowTopic(7, 0));
  // The late follower's dissemination package must name 200 even though nothing was kept.
  EXPECT_EQ(front.PushTopic(TTestPackage(0x101, 7)), kPushes + 1);
  ASSERT_TRUE(late.ReadFrame(&frame));
  EXPECT_EQ(frame.content, std::string("\x01\x00", 2) + FtdcBytes('\0', 'L', 0, 0x5031, 0, 0,
                                                                  FieldBytes(0x3033, Be32(7) + Be32(kPushes))));
  ASSERT_TRUE(late.ReadFrame(&frame));
  EXPECT_EQ(View(frame).sequenceNo, kPushes + 1);
}

// A kept package goes to a later follower as it went to the live one, fields and header
// alike, and through the topic's filter once it has one.
TEST_F(TestFrontTest, KeptTopicPackagesGoToLaterFollowersAsTheyWentLive) {
  CTestFront front;
  front.CreateTopic(8);
  RawClient live(front.Port());
  ASSERT_TRUE(front.WaitForLive(1));
  ASSERT_TRUE(front.FollowTopic(8, 0));
  // A continued chain, a fixed request id and two fields, so every header and field byte is
  // checked on replay.
  TTestPackage package(0x100, 8, FTDC_CHAIN_CONTINUE);
  package.echoRequestId = false;
  package.requestId = 77;
  CFTDZenqDisseminationField dissemination;
  dissemination.SequenceSeries = 5;
  // A dissemination field inside a topic package is sent as plain field 0x3033, like any other
  // field.
  dissemination.SequenceNo = 6;
  EXPECT_EQ(front.PushTopic(package.Add(RspInfo(3, "x")).Add(dissemination)), 1u);

  const std::string info = FieldBytes(0x3001, RspInfoBody(3, "x"));
  const std::string whole =
      std::string("\x01\x00", 2) + FtdcBytes('\0', 'C', 8, 0x100, 1, 77, info + FieldBytes(0x3033, Be32(5) + Be32(6)));
  WireFrame frame;
  ASSERT_TRUE(live.ReadFrame(&frame));
  EXPECT_EQ(frame.content, whole);

  RawClient later(front.Port());
  ASSERT_TRUE(front.WaitForLive(2));
  // Count 0 replays kept package 1, byte for byte as it went live.
  ASSERT_TRUE(front.FollowTopic(8, 0));
  ASSERT_TRUE(later.ReadFrame(&frame));
  EXPECT_EQ(frame.content, whole);

  front.FilterTopic(8, [](int, const TTestField& field) {
    // Keeps only fields whose description is the response-info one. The filter is added after the
    // package was kept, yet it still applies on replay.
    return field.describe == &CFTDZenqRspInfoField::m_Describe;
  });
  RawClient filtered(front.Port());
  ASSERT_TRUE(front.WaitForLive(3));
  ASSERT_TRUE(front.FollowTopic(8, 0));
  ASSERT_TRUE(filtered.ReadFrame(&frame));
  // The replay drops the dissemination field and keeps the header unchanged.
  EXPECT_EQ(frame.content, std::string("\x01\x00", 2) + FtdcBytes('\0', 'C', 8, 0x100, 1, 77, info));
}

// Received packages are answered whether kept or not; kept, they are there to read.
TEST_F(TestFrontTest, ReceivedPackagesAreKeptOnlyWhileAsked) {
  CTestFront front;
  front.Answer(0x5020, {TTestPackage(0x5021, 1)});
  // Requests are still answered while not kept. Only recording them is switched off.
  front.KeepReceived(false);
  RawClient client(front.Port());
  for (uint32_t sequenceNo = 1; sequenceNo <= 3; ++sequenceNo) {
    if (sequenceNo == 3) {
      // Run waits until the front has run the given function. That puts a barrier after request
      // 2's handling, so the flag cannot change before request 2 is recorded or dropped.
      front.Run([] {});  // the one before is through: it was recorded or not after its answer
      front.KeepReceived(true);
    }
    ASSERT_TRUE(client.Send(XmpFrame(FtdcBytes('\0', 'L', 1, 0x5020, sequenceNo, sequenceNo, ""))));
    WireFrame frame;
    ASSERT_TRUE(client.ReadFrame(&frame));
    EXPECT_EQ(View(frame).tid, 0x5021u);
    // The answer echoes each request's id: 1, 2, 3.
    EXPECT_EQ(View(frame).requestId, sequenceNo);
  }
  ASSERT_TRUE(front.WaitForRequests(1));
  const std::vector<TReceivedPackage> requests = front.Requests();
  ASSERT_EQ(requests.size(), 1u);
  // Only request 3 came in while keeping was on.
  EXPECT_EQ(requests[0].sequenceNo, 3u);
}

// What a connection leaves when it ends: its state always goes (and the end hook hears of
// it); its received packages and reason stay only while the front keeps them.
class TestFrontEndTest : public TestFrontTest, public ::testing::WithParamInterface<bool> {};

TEST_P(TestFrontEndTest, EndedConnectionsStateGoesUnlessKept) {
  const bool keep = GetParam();
  CTestFront front;
  // Keeping ended connections is the default; the false case turns it off.
  if (!keep) front.KeepEndedConnections(false);
  CallbackLog ends;
  // Records each ended connection number; the hook is called with the connection's number.
  front.AtConnectionEnd([&ends](int connection) { ends.Add("ended " + std::to_string(connection)); });
  front.CreateTopic(7);
  front.PushTopic(TTestPackage(0x100, 7));
  front.Answer(0x5001, {TTestPackage(0x5002, 1)});

  RawClient leaving(front.Port());
  RawClient staying(front.Port());
  const std::string login = FieldBytes(0x3033, Be32(7) + Be32(0));
  // Both clients log in as followers of topic 7 from count 0. Waiting between sends fixes their
  // connection numbers as 1 and 2.
  ASSERT_TRUE(leaving.Send(XmpFrame(FtdcBytes('\0', 'L', 1, 0x5001, 1, 1, login))));
  ASSERT_TRUE(front.WaitForRequests(1));
  ASSERT_TRUE(staying.Send(XmpFrame(FtdcBytes('\0', 'L', 1, 0x5001, 1, 2, login))));
  ASSERT_TRUE(front.WaitForRequests(2));
  // ConnectionsHeld counts connections whose state the front holds.
  EXPECT_EQ(front.ConnectionsHeld(), 2u);

  leaving.Close();
  // The hook runs after the connection stopped counting as live.
  ASSERT_TRUE(ends.WaitFor("ended"));
  EXPECT_EQ(ends.Lines(), std::vector<std::string>{"ended 1"});
  EXPECT_EQ(front.LiveCount(), 1);
  EXPECT_EQ(front.ConnectionsHeld(), 1u);
  std::vector<int> connections;
  for (const TReceivedPackage& request : front.Requests()) connections.push_back(request.connection);
  // Connection 1's recorded request survives its end only when kept.
  EXPECT_EQ(connections, keep ? (std::vector<int>{1, 2}) : (std::vector<int>{2}));
  // 0x1001 is the reason recorded when the client closed its side. It is dropped with the
  // connection when not kept.
  EXPECT_EQ(front.DisconnectReasons(), keep ? std::vector<int>{0x1001} : std::vector<int>{});

  // The one left is served as before.
  EXPECT_EQ(front.PushTopic(TTestPackage(0x101, 7)), 2u);
  // Connection 2 read nothing yet, so it gets its login answer, kept package 1 and the new package
  // 2, in that order.
  for (uint32_t expected : {0x5002u, 0x100u, 0x101u}) {
    WireFrame frame;
    ASSERT_TRUE(staying.ReadFrame(&frame));
    EXPECT_EQ(View(frame).tid, expected);
  }
  // ends is destroyed before front, so the hook that refers to it is removed first.
  front.AtConnectionEnd(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Keeping, TestFrontEndTest, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& info) {
  return info.param ? std::string("Kept") : std::string("NotKept");
});

TEST_F(TestFrontTest, ScriptFunctionAnswersFromTheRequest) {
  CTestFront front;
  // The script builds answers from each request. Here the response tid is the request's plus one,
  // and ErrorID is raised by one.
  front.AnswerWith(0x5020, [](const TReceivedPackage& request) {
    CFTDZenqRspInfoField info;
    request.Get(&info);
    info.ErrorID += 1;
    return std::vector<TTestPackage>{TTestPackage(request.tid + 1, 1).Add(info)};
  });
  RawClient client(front.Port());
  ASSERT_TRUE(client.Send(XmpFrame(FtdcBytes('\0', 'L', 1, 0x5020, 1, 3, FieldBytes(0x3001, RspInfoBody(4, "x"))))));
  // The answer echoes request id 3 and is the first package on series 1, so its sequence is 1.
  const std::string expected = XmpFrame(FtdcBytes('\0', 'L', 1, 0x5021, 1, 3, FieldBytes(0x3001, RspInfoBody(5, "x"))));
  ASSERT_TRUE(client.ReadAtLeast(expected.size()));
  EXPECT_EQ(client.wire, expected);

  // Removes every answer script, including AnswerWith ones.
  front.ClearScript();
  ASSERT_TRUE(client.Send(XmpFrame(FtdcBytes('\0', 'L', 1, 0x5020, 2, 4, ""))));
  ASSERT_TRUE(front.WaitForRequests(2));
  // RequestCount counts recorded requests without copying them.
  EXPECT_EQ(front.RequestCount(), 2u);
  // Answers go before the request is recorded, so the marker pushed now is next on the
  // wire unless the cleared script still answered.
  ASSERT_TRUE(front.Push(TTestPackage(0x9999, 0)));
  // Drops the already-checked first answer from the buffer so that ReadFrame starts at the next
  // frame.
  client.wire.erase(0, expected.size());
  WireFrame frame;
  ASSERT_TRUE(client.ReadFrame(&frame));
  EXPECT_EQ(View(frame).tid, 0x9999u) << "no script, no answer";
  front.ClearRequests();
  // ClearRequests empties the record.
  EXPECT_EQ(front.RequestCount(), 0u);
}

TEST_F(TestFrontTest, DropsRefusesStopsAndAcceptsAgain) {
  CTestFront front;
  RawClient first(front.Port());
  RawClient second(front.Port());
  ASSERT_TRUE(front.WaitForConnections(2));
  // Connection counts accepted sockets; live counts those still open.
  ASSERT_TRUE(front.WaitForLive(2));

  ASSERT_TRUE(front.Disconnect(1));
  EXPECT_FALSE(front.Disconnect(1)) << "already dropped";
  // Disconnect closes the socket on the front's side; the client sees the close.
  EXPECT_TRUE(first.WaitClosed());
  ASSERT_TRUE(front.WaitForLive(1));
  second.Close();
  ASSERT_TRUE(front.WaitForLive(0));
  // Reasons are listed in the order the connections ended: the front's drop first, then the
  // client's close.
  EXPECT_EQ(front.DisconnectReasons(), (std::vector<int>{kReasonDroppedByFront, 0x1001}));

  front.SetRefusing(true);
  RawClient refused(front.Port());
  ASSERT_TRUE(refused.Connected()) << "the system accepts; the front closes at once";
  EXPECT_TRUE(refused.WaitClosed());
  // A refused socket is closed at once and is not counted as a connection.
  EXPECT_EQ(front.ConnectionCount(), 2);
  front.SetRefusing(false);

  front.SetAccepting(false);
  RawClient stopped(front.Port());
  // With accepting off, the listening socket does not take connections, so the connect fails.
  EXPECT_FALSE(stopped.Connected());

  front.SetAccepting(true);
  RawClient again(front.Port());
  ASSERT_TRUE(again.Connected());
  // A third connection, counted after the refusal was not.
  ASSERT_TRUE(front.WaitForConnections(3));
  ASSERT_TRUE(front.WaitForLive(1));
  // Closes every live connection from the front's side.
  front.DisconnectAll();
  EXPECT_TRUE(again.WaitClosed());
  ASSERT_TRUE(front.WaitForLive(0));
}

TEST_F(TestFrontTest, PushesFromManyThreadsWhileAnsweringStayInOneNumbering) {
  CTestFront front;
  front.Answer(0x5020, {TTestPackage(0x5021, 1)});
  RawClient client(front.Port());
  ASSERT_TRUE(front.WaitForLive(1));

  const int kThreads = 4, kPushes = 50, kRequests = 20;
  std::vector<std::thread> pushers;
  for (int t = 0; t < kThreads; ++t) {
    pushers.emplace_back([&front] {
      // Pushes go to the latest connection, which is the only one here, all on series 1.
      for (int i = 0; i < kPushes; ++i) front.Push(TTestPackage(0x6000, 1));
    });
  }
  for (uint32_t i = 1; i <= kRequests; ++i) {
    ASSERT_TRUE(client.Send(XmpFrame(FtdcBytes('\0', 'L', 1, 0x5020, i, i, ""))));
  }
  for (std::thread& t : pushers) t.join();
  ASSERT_TRUE(front.WaitForRequests(kRequests));

  int answers = 0;
  // 4 × 50 pushes plus 20 answers must arrive as series-1 sequence numbers 1 through 220, with no
  // gap or repeat.
  for (uint32_t expected = 1; expected <= kThreads * kPushes + kRequests; ++expected) {
    WireFrame frame;
    ASSERT_TRUE(client.ReadFrame(&frame)) << expected;
    FtdcView v = View(frame);
    ASSERT_EQ(v.series, 1);
    ASSERT_EQ(v.sequenceNo, expected);
    if (v.tid == 0x5021) {
      // Answers keep request order among themselves, so their request ids go 1, 2, … 20.
      EXPECT_EQ(v.requestId, static_cast<uint32_t>(++answers));
    }
  }
  EXPECT_EQ(answers, kRequests);
}

}  // namespace
