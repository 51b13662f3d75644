/*
 * Drives CFTDCProtocol stacked on a channel layer over a socket pair, and once on the full
 * four-layer session stack. Peer bytes enter through the channel layer's HandleInput. Packages on
 * a subscribed series reach TestSubscriber strictly in sequence, and the rest reach
 * ResponseRecorder. Publish and PublishSend send CCachedFlow contents, which are read back from
 * the peer and decoded by Parse. MakeFtdc and MakePloxar build current and early-revision
 * packages, and Inspect reads the header and first field body of a delivered package. The fixture
 * lowers the channel cache block count to 10 during each test and restores 1000 afterwards.
 */
#include "ftdprotocol/FTDCProtocol.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "channelprotocol/ChannelProtocol.h"
#include "channelprotocol/ProtocolTestSupport.h"
#include "channelprotocol/SocketPairChannel.h"
#include "compressprotocol/CompressProtocol.h"
#include "compressprotocol/CompressUtil.h"
#include "event/SelectReactor.h"
#include "flow/CachedFlow.h"
#include "ftdprotocol/FTDCPubEndPoint.h"
#include "ftdprotocol/FTDCSubEndPoint.h"
#include "ftdprotocol/FTDCSubscriber.h"
#include "ftdprotocol/FtdcPackage.h"
#include "xmpprotocol/XMPProtocol.h"

using namespace tavir_wux;
using wuxtest::Bytes;

namespace {

// The TID given to every test package unless another is passed.
const uint32_t kTid = 0x00001234;

// A version-10 FTDC package with one field whose body is text.
Bytes MakeFtdc(uint16_t series, uint32_t number, const std::string& text, uint32_t tid = kTid) {
  CFTDCPackage package;
  package.ConstructAllocate(4000, 1000);
  // The header is prepared first, then series, number and request id are set on it, then one field
  // 0x0101 is added with the text as its body. MakePackage completes the package before its bytes
  // are copied out.
  TFTDCHeader* header = package.PreparePackage(tid, FTDC_CHAIN_LAST);
  header->SetSequenceSeries(series);
  header->SetSequenceNumber(number);
  header->SetRequestId(77);
  char* body = package.AddField(0x0101, static_cast<uint16_t>(text.size()));
  memcpy(body, text.data(), text.size());
  package.MakePackage();
  const unsigned char* p = reinterpret_cast<const unsigned char*>(package.Address());
  return Bytes(p, p + package.Length());
}

// The same content under a 20-byte header of the early (ploxar) revision.
Bytes MakePloxar(uint16_t series, uint32_t number, const std::string& text) {
  Bytes ftdc = MakeFtdc(series, number, text);
  // Drops the 32-byte current header and keeps the field header and body, which are placed
  // unchanged under the 20-byte early header.
  Bytes content(ftdc.begin() + 32, ftdc.end());
  Bytes b(20 + content.size(), 0);
  // Early header as built here: version 1 at byte 0, chain at 1, series at 2-3, TID at 4-7, number
  // at 8-11, field count at 13, content length at 14-15, and zeros elsewhere. For "old peer", the
  // content length is 4 + 8 = 12.
  b[0] = 1;
  b[1] = FTDC_CHAIN_LAST;
  uint16_t s = htons(series);
  memcpy(&b[2], &s, 2);
  uint32_t t = htonl(kTid);
  memcpy(&b[4], &t, 4);
  uint32_t n = htonl(number);
  memcpy(&b[8], &n, 4);
  b[13] = 1;  // one field
  uint16_t c = htons(static_cast<uint16_t>(content.size()));
  memcpy(&b[14], &c, 2);
  std::copy(content.begin(), content.end(), b.begin() + 20);
  return b;
}

struct Seen {
  uint8_t version;
  uint8_t type;
  uint16_t series;
  uint32_t number;
  std::string text;  // the first field's body
};

Seen Inspect(CFTDCPackage* package) {
  TFTDCHeader* h = package->GetFTDCHeader();
  // Content starts HeaderLength bytes past the header. Its first 4 bytes are the field header,
  // whose bytes 2-3 hold the body length big-endian. Content shorter than 4 bytes leaves the text
  // empty.
  const unsigned char* content = reinterpret_cast<const unsigned char*>(h) + h->HeaderLength;
  std::string text;
  if (h->GetContentLength() >= 4) {
    int length = (content[2] << 8) | content[3];
    text.assign(reinterpret_cast<const char*>(content) + 4, length);
  }
  return {h->Version, h->Type, h->GetSequenceSeries(), h->GetSequenceNumber(), text};
}

// Wire bytes of one sent FTDC package.
Seen Parse(const Bytes& b) {
  // Reads the sent current header at fixed offsets: version at 0, type at 1, series at 6-7, number
  // at 12-15. The first field's body length is at 34-35 and its body starts at 36.
  Seen s{b[0], b[1], static_cast<uint16_t>((b[6] << 8) | b[7]),
         static_cast<uint32_t>((b[12] << 24) | (b[13] << 16) | (b[14] << 8) | b[15]), ""};
  if (b.size() >= 36) s.text.assign(b.begin() + 36, b.begin() + 36 + ((b[34] << 8) | b[35]));
  return s;
}

class TestSubscriber : public CFTDCSubscriber {
 public:
  // The count is how many packages of the series were already received, so the next number
  // accepted is count + 1.
  TestSubscriber(uint16_t series, int count) : m_nSeries(series), m_nCount(count) {}
  void SetCommPhaseNo(uint16_t) override {}
  uint16_t GetSequenceSeries() override { return m_nSeries; }
  int GetReceivedCount() override { return m_nCount; }
  // Each delivered package raises the count, so the protocol's next expected number moves with it.
  int HandleMessage(CFTDCPackage* package) override {
    got.push_back(Inspect(package));
    ++m_nCount;
    return 0;
  }
  std::vector<Seen> got;

 private:
  uint16_t m_nSeries;
  int m_nCount;
};

// What reaches the session's side of the layer (its package callback).
class ResponseRecorder : public CProtocolCallback {
 public:
  int HandlePackage(CPackage* package, CProtocol*) override {
    got.push_back(Inspect(static_cast<CFTDCPackage*>(package)));
    return 0;
  }
  std::vector<Seen> got;
};

// A flow of n packages of series 0 with texts "p0", "p1"...
struct TestFlow {
  // The packages go in with series 0 and number 0. The published copies carry the end point's
  // series and numbers, as the publishing tests show.
  explicit TestFlow(int n, const std::string& prefix = "p") : flow(false, 0, 16384, 1) {
    for (int i = 0; i < n; ++i) {
      Bytes b = MakeFtdc(0, 0, prefix + std::to_string(i));
      flow.Append(b.data(), static_cast<int>(b.size()));
    }
  }
  CCachedFlow flow;
};

// channel layer and FTDC layer (id 0) over a socket pair, as a multicast session stacks
// them; datagrams carry one package each.
class FtdcStack : public ::testing::Test {
 protected:
  FtdcStack() { Build(CHANNEL_DATAGRAM); }
  ~FtdcStack() override {
    Teardown();
    CChannelProtocol::SetCacheBlockCount(1000);
  }
  // Build tears down first, so a test can rebuild the stack for streams. Teardown frees the FTDC
  // layer, then the channel layer, then the socket pair, each before what it sits on.
  void Build(int type) {
    Teardown();
    CChannelProtocol::SetCacheBlockCount(10);
    pair.reset(new wuxtest::SocketPair(type));
    channelLayer.reset(new CChannelProtocol(&reactor, pair->channel, 4352));
    channelLayer->SetSession(&session);
    ftdc.reset(new CFTDCProtocol(&reactor));
    ftdc->AttachLower(channelLayer.get(), 0);
    ftdc->SetSession(&session);
    ftdc->SetPackageCallback(&responses);
  }
  void Teardown() {
    ftdc.reset();
    channelLayer.reset();
    pair.reset();
  }
  // Returns the channel layer's HandleInput result, which carries the FTDC layer's failures as
  // negative values.
  int PeerSends(const Bytes& datagram) {
    EXPECT_TRUE(pair->PeerWrite(datagram));
    return channelLayer->HandleInput();
  }
  // Reads the peer until an empty read and decodes every package sent.
  std::vector<Seen> PeerReadsAll() {
    std::vector<Seen> all;
    for (Bytes b = pair->PeerRead(); !b.empty(); b = pair->PeerRead()) all.push_back(Parse(b));
    return all;
  }

  // The reactor is declared before the session that takes its address. The destructor's Teardown
  // frees the stack before these members go.
  CSelectReactor reactor{true};
  wuxtest::EventRecorder session{&reactor};
  ResponseRecorder responses;
  std::unique_ptr<wuxtest::SocketPair> pair;
  std::unique_ptr<CChannelProtocol> channelLayer;
  std::unique_ptr<CFTDCProtocol> ftdc;
};

}  // namespace

TEST_F(FtdcStack, SubscribedSeriesIsDeliveredStrictlyInSequence) {
  TestSubscriber subscriber(2, 5);
  ftdc->RegisterSubscriber(&subscriber);
  struct Step {
    uint32_t number;
    int result;
    uint32_t countAfter;
  };
  // Count 5 takes 6; numbers at or below the count were received before and are dropped.
  const std::vector<Step> steps = {{6, 0, 6}, {6, 0, 6}, {5, 0, 6}, {1, 0, 6}, {7, 0, 7}, {8, 0, 8}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.number);
    EXPECT_EQ(PeerSends(MakeFtdc(2, s.number, "n" + std::to_string(s.number))), s.result);
    EXPECT_EQ(subscriber.GetReceivedCount(), static_cast<int>(s.countAfter));
  }
  ASSERT_EQ(subscriber.got.size(), 3u);
  EXPECT_EQ(subscriber.got[0].text, "n6");
  EXPECT_EQ(subscriber.got[2].text, "n8");
  EXPECT_TRUE(session.events.empty());
  EXPECT_TRUE(responses.got.empty());
}

TEST_F(FtdcStack, GapInASubscribedSeriesEndsTheConnection) {
  TestSubscriber subscriber(2, 5);
  ftdc->RegisterSubscriber(&subscriber);
  // The session answers as an FTDC session does: its disconnection clears the end points.
  session.onEvent = [this](int id) {
    // Clearing the end points inside the error event mirrors a session disconnecting.
    if (id == EVENT_FTDC_PROTOCOL_ERROR) ftdc->Clear();
  };
  wuxtest::ReportRecorder reports;
  // With count 5 the next number must be 6, so 7 is a gap: HandleInput returns a negative value
  // and the error event fires.
  EXPECT_LT(PeerSends(MakeFtdc(2, 7, "too early")), 0);
  EXPECT_EQ(session.Ids(), std::vector<int>{EVENT_FTDC_PROTOCOL_ERROR});
  EXPECT_EQ(session.events[0].param, ftdc.get());
  EXPECT_TRUE(subscriber.got.empty());
  EXPECT_EQ(subscriber.GetReceivedCount(), 5) << "the next login resumes from the count";
  EXPECT_TRUE(reports.Contains("sequence gap"));
  EXPECT_EQ(ftdc->GetSubEndPoint(2), nullptr);

  // After the clear the series is no longer subscribed: its packages are responses.
  PeerSends(MakeFtdc(2, 6, "after clear"));
  ASSERT_EQ(responses.got.size(), 1u);
  EXPECT_EQ(responses.got[0].text, "after clear");
  // Registered again, it resumes from its count.
  ftdc->RegisterSubscriber(&subscriber);
  PeerSends(MakeFtdc(2, 6, "resumed"));
  ASSERT_EQ(subscriber.got.size(), 1u);
  EXPECT_EQ(subscriber.got[0].text, "resumed");
}

TEST_F(FtdcStack, UnsubscribedSeriesGoesToTheResponseHandlerWithItsHeader) {
  TestSubscriber subscriber(2, 0);
  ftdc->RegisterSubscriber(&subscriber);
  TestSubscriber second(2, 100);
  // A second subscriber for series 2 is ignored, so only the first one receives.
  ftdc->RegisterSubscriber(&second);  // the first subscriber of a series stays
  // Series 1 has no subscriber, so this package goes to the response handler with its header
  // intact.
  PeerSends(MakeFtdc(1, 0, "response"));
  PeerSends(MakeFtdc(2, 1, "topic"));
  ASSERT_EQ(responses.got.size(), 1u);
  EXPECT_EQ(responses.got[0].version, FTDC_VERSION);
  EXPECT_EQ(responses.got[0].series, 1);
  EXPECT_EQ(responses.got[0].text, "response");
  ASSERT_EQ(subscriber.got.size(), 1u);
  EXPECT_TRUE(second.got.empty());
}

TEST_F(FtdcStack, EarlyRevisionPackageReachesTheSubscriberConverted) {
  TestSubscriber subscriber(3, 6);
  ftdc->RegisterSubscriber(&subscriber);
  // With count 6, number 7 is in sequence. The package arrives converted to FTDC_VERSION with type
  // FTDC_TYPE_EARLY_CLIENT.
  EXPECT_EQ(PeerSends(MakePloxar(3, 7, "old peer")), 0);
  ASSERT_EQ(subscriber.got.size(), 1u);
  EXPECT_EQ(subscriber.got[0].version, FTDC_VERSION);
  EXPECT_EQ(subscriber.got[0].type, FTDC_TYPE_EARLY_CLIENT);
  EXPECT_EQ(subscriber.got[0].number, 7u);
  EXPECT_EQ(subscriber.got[0].text, "old peer");
  // Out of sequence in the early revision is a gap too.
  EXPECT_LT(PeerSends(MakePloxar(3, 9, "gap")), 0);
  EXPECT_EQ(session.Ids(), std::vector<int>{EVENT_FTDC_PROTOCOL_ERROR});
}

TEST_F(FtdcStack, MalformedPackageIsAProtocolError) {
  Bytes bad = MakeFtdc(1, 0, "body");
  bad[5] += 1;  // content length one more than present
  // The layer answers -2, raises the protocol error event and delivers nothing.
  EXPECT_EQ(PeerSends(bad), -2);
  EXPECT_EQ(session.Ids(), std::vector<int>{EVENT_FTDC_PROTOCOL_ERROR});
  EXPECT_TRUE(responses.got.empty());
}

TEST_F(FtdcStack, PublishingNumbersFromOneInPassesOfForty) {
  TestFlow flow(100);
  // Series 1, starting at flow position 0. Each PublishSend pass sends up to 40 packages (40, 40,
  // 20, then 0 for 100), numbered from 1 in flow order.
  ftdc->Publish(&flow.flow, 1, 0, false);
  std::vector<size_t> passes;
  std::vector<Seen> sent;
  for (int pass = 0; pass < 4; ++pass) {
    ftdc->PublishSend(false, nullptr);
    std::vector<Seen> got = PeerReadsAll();
    passes.push_back(got.size());
    sent.insert(sent.end(), got.begin(), got.end());
  }
  EXPECT_EQ(passes, (std::vector<size_t>{40, 40, 20, 0}));
  for (size_t i = 0; i < sent.size(); ++i) {
    EXPECT_EQ(sent[i].number, i + 1);
    EXPECT_EQ(sent[i].series, 1);
    EXPECT_EQ(sent[i].text, "p" + std::to_string(i));
  }
  // New packages go out in the next pass.
  Bytes more = MakeFtdc(0, 0, "p100");
  flow.flow.Append(more.data(), static_cast<int>(more.size()));
  ftdc->PublishSend(false, nullptr);
  std::vector<Seen> last = PeerReadsAll();
  ASSERT_EQ(last.size(), 1u);
  // The appended package is flow position 100, so it goes out numbered 101.
  EXPECT_EQ(last[0].number, 101u);
}

TEST_F(FtdcStack, PublishingAgainMovesTheEndPointAndKeepsItsFlow) {
  TestFlow first(20, "a");
  TestFlow other(20, "b");
  // Starting at position 10 skips a0 to a9. The first package sent is a10, numbered 11: the number
  // is the flow position plus 1.
  ftdc->Publish(&first.flow, 1, 10, false);
  ftdc->PublishSend(false, nullptr);
  std::vector<Seen> sent = PeerReadsAll();
  ASSERT_EQ(sent.size(), 10u);
  EXPECT_EQ(sent[0].text, "a10");
  EXPECT_EQ(sent[0].number, 11u);

  // Publishing series 1 again keeps the first flow and its current-revision format but moves the
  // position back to 5, so a5 to a19, 15 packages, are sent again.
  ftdc->Publish(&other.flow, 1, 5, true);
  EXPECT_EQ(ftdc->GetPubEndPoint(1)->GetFlow(), &first.flow);
  ftdc->PublishSend(false, nullptr);
  sent = PeerReadsAll();
  ASSERT_EQ(sent.size(), 15u);
  EXPECT_EQ(sent[0].text, "a5");
  EXPECT_EQ(sent[0].version, FTDC_VERSION) << "the old-session value of a second publish is not used";
}

TEST_F(FtdcStack, OldSessionEndPointSendsTheEarlyRevision) {
  TestFlow flow(1);
  // The true argument makes this end point send the early revision. The 26 bytes are the 20-byte
  // header, the 4-byte field header and the 2 bytes of "p0".
  ftdc->Publish(&flow.flow, 4, 0, true);
  ftdc->PublishSend(false, nullptr);
  Bytes b = pair->PeerRead();
  ASSERT_EQ(b.size(), 20u + 4 + 2);
  EXPECT_EQ(b[0], 1) << "early version";
  EXPECT_EQ((b[2] << 8) | b[3], 4) << "series";
  EXPECT_EQ((b[8] << 24) | (b[9] << 16) | (b[10] << 8) | b[11], 1) << "number";
  EXPECT_EQ((b[12] << 8) | b[13], 1) << "field count";
  EXPECT_EQ((b[14] << 8) | b[15], 6) << "content length";
}

TEST_F(FtdcStack, PublishPassFlushesAfterEachEndPointThatSent) {
  Build(CHANNEL_STREAM);
  TestFlow dialog(2), query(1);
  ftdc->Publish(&dialog.flow, 1, 0, false);
  ftdc->Publish(&query.flow, 4, 0, false);
  // Each package is the 32-byte header plus the 4-byte field header plus a 2-byte text: 38 bytes.
  // On the second pass series 1 has one new package (38 bytes) and series 4 has two (76 bytes).
  const int dialogBytes = 2 * (32 + 4 + 2);
  const int queryBytes = 32 + 4 + 2;

  // Without the flush flag the bytes stay in the channel layer. The explicit Flush and the peer
  // read clear them before the next pass.
  ftdc->PublishSend(false, channelLayer.get());
  EXPECT_TRUE(pair->channel->writesAsked.empty()) << "without the flush flag the bytes wait";
  channelLayer->Flush();
  pair->PeerRead();

  Bytes more = MakeFtdc(0, 0, "p2");
  dialog.flow.Append(more.data(), static_cast<int>(more.size()));
  query.flow.Append(more.data(), static_cast<int>(more.size()));
  query.flow.Append(more.data(), static_cast<int>(more.size()));
  pair->channel->writesAsked.clear();
  ftdc->PublishSend(true, channelLayer.get());
  // Series 1 is flushed before series 4 is published.
  EXPECT_EQ(pair->channel->writesAsked, (std::vector<int>{dialogBytes / 2, 2 * queryBytes}));

  // A pass that sends nothing flushes nothing.
  CPackage pending;
  // A 3-byte package is left waiting in the channel layer. Since neither flow has anything new,
  // the pass flushes nothing and the package stays unsent.
  pending.ConstructAllocate(3, 0);
  pending.AllocateMax();
  channelLayer->Push(&pending, nullptr);
  pair->channel->writesAsked.clear();
  ftdc->PublishSend(true, channelLayer.get());
  EXPECT_TRUE(pair->channel->writesAsked.empty());
}

TEST_F(FtdcStack, DisconnectionInsideAPublishPassIsSafe) {
  Build(CHANNEL_STREAM);
  // The test expects the write to the closed peer to fail inside PublishSend, where the clearing
  // handler then runs.
  channelLayer->EnableSendNoDelay();
  TestFlow dialog(5), query(5);
  ftdc->Publish(&dialog.flow, 1, 0, false);
  ftdc->Publish(&query.flow, 4, 0, false);
  // The first write fails; the session's disconnection clears the end points at once.
  session.onEvent = [this](int id) {
    if (id == EVENT_CHANNEL_WRITE_ERROR) ftdc->Clear();
  };
  pair->ClosePeer();
  ftdc->PublishSend(true, channelLayer.get());
  EXPECT_EQ(session.Ids(), std::vector<int>{EVENT_CHANNEL_WRITE_ERROR}) << "the pass stopped at the failure";
  EXPECT_EQ(ftdc->GetPubEndPoint(1), nullptr);
  EXPECT_EQ(ftdc->GetPubEndPoint(4), nullptr);
  // With both end points cleared, a further pass sends nothing and raises no second event.
  ftdc->PublishSend(true, channelLayer.get());
  EXPECT_EQ(session.events.size(), 1u);
}

// The stack of an FTDC session: channel layer, XMP (id 0), compression (id 2) and FTDC
// (id 1), over a stream socket pair.
TEST(FtdcSessionStack, HeaderRoomAndBytesThroughAllFourLayers) {
  CSelectReactor reactor(true);
  CChannelProtocol::SetCacheBlockCount(10);
  {
    wuxtest::SocketPair pair(CHANNEL_STREAM);
    wuxtest::EventRecorder session(&reactor);
    ResponseRecorder responses;
    CChannelProtocol channelLayer(&reactor, pair.channel, 4358);
    CXMPProtocol xmp(&reactor);
    xmp.AttachLower(&channelLayer, 0);
    CCompressProtocol compress(&reactor);
    compress.AttachLower(&xmp, 2);
    CFTDCProtocol ftdc(&reactor);
    ftdc.AttachLower(&compress, 1);
    ftdc.SetSession(&session);
    ftdc.SetPackageCallback(&responses);
    // Each layer's reserve adds its own header to the one below: XMP 133, compression 2 more for
    // 135, and FTDC 32 more for 167.
    EXPECT_EQ(channelLayer.GetHeaderReserve(), 0);
    EXPECT_EQ(xmp.GetHeaderReserve(), 133);
    EXPECT_EQ(compress.GetHeaderReserve(), 135);
    EXPECT_EQ(ftdc.GetHeaderReserve(), 167);

    // Sent: XMP type 2 with the content length, compression upper id 1 and method 0, then
    // the FTDC package numbered 1 on series 1.
    TestFlow flow(1);
    ftdc.Publish(&flow.flow, 1, 0, false);
    ftdc.PublishSend(true, &channelLayer);
    Bytes ftdcBytes = MakeFtdc(1, 1, "p0");
    // The XMP frame has type 2 with the length in its fourth byte, where 2 covers the compression
    // header. The compression header is upper id 1 and method 0, followed by the unchanged FTDC
    // package.
    Bytes expected = {0x02, 0x00, 0x00, static_cast<unsigned char>(2 + ftdcBytes.size()), 0x01, 0x00};
    expected.insert(expected.end(), ftdcBytes.begin(), ftdcBytes.end());
    EXPECT_EQ(pair.PeerRead(), expected);

    // Received: a keep-alive, then a package compressed with zero-run E0 on a subscribed
    // series, then a plain response.
    TestSubscriber subscriber(3, 0);
    ftdc.RegisterSubscriber(&subscriber);
    Bytes topic = MakeFtdc(3, 1, "topic");
    std::vector<char> packed(2 * topic.size());
    unsigned int packedLength = static_cast<unsigned int>(packed.size());
    CompressUtil::CompressZeroRunE0(reinterpret_cast<const char*>(topic.data()), static_cast<unsigned int>(topic.size()),
                                    packed.data(), &packedLength);
    // Packing must really shrink the package, or the compressed path would not be exercised. The
    // buffer is given twice the input size.
    ASSERT_LT(packedLength, topic.size());
    Bytes wire = {0x00, 0x02, 0x00, 0x00, 0x05, 0x00};
    // Method byte 3 marks the body as packed with CompressZeroRunE0. The compression layer must
    // unpack it before FTDC sees the topic package.
    wire.insert(wire.end(), {0x02, 0x00, 0x00, static_cast<unsigned char>(2 + packedLength), 0x01, 0x03});
    wire.insert(wire.end(), packed.begin(), packed.begin() + packedLength);
    Bytes response = MakeFtdc(0, 0, "response");
    wire.insert(wire.end(), {0x02, 0x00, 0x00, static_cast<unsigned char>(2 + response.size()), 0x01, 0x00});
    wire.insert(wire.end(), response.begin(), response.end());
    ASSERT_TRUE(pair.PeerWrite(wire));
    EXPECT_EQ(channelLayer.HandleInput(), 0);
    ASSERT_EQ(subscriber.got.size(), 1u);
    EXPECT_EQ(subscriber.got[0].text, "topic");
    ASSERT_EQ(responses.got.size(), 1u);
    EXPECT_EQ(responses.got[0].text, "response");
    EXPECT_TRUE(session.events.empty());
  }
  // The cache block count is restored only after the inner scope has destroyed the stack built on
  // it.
  CChannelProtocol::SetCacheBlockCount(1000);
}
