/*
 * Tests for the channel layer, run against a socket pair whose channel end records the sizes of
 * the reads and writes it is asked for. Each can also be set to short writes, pending input or
 * zero-length reads. A fixture builds a fresh layer over a new pair with a recording session above
 * it, and the tests check three things: what reaches the peer, which read/write ids the layer asks
 * to be watched, and which events reach the session. Stream cases cover caching, 8192-byte write
 * pieces, blocking and short writes, and block limits. Datagram cases cover immediate writes and
 * one package per datagram.
 */
#include "channelprotocol/ChannelProtocol.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "channelprotocol/ProtocolTestSupport.h"
#include "channelprotocol/SocketPairChannel.h"
#include "event/ClockSource.h"
#include "event/SelectReactor.h"

using namespace tavir_wux;
using wuxtest::Bytes;

namespace {

std::string Pattern(size_t n, unsigned seed) {
  std::string s(n, '\0');
  // Bytes follow (i * 31 + seed) mod 256, so pieces with different seeds differ and any lost,
  // doubled or reordered byte shows up in the comparisons.
  for (size_t i = 0; i < n; ++i) s[i] = static_cast<char>((i * 31 + seed) & 0xFF);
  return s;
}

std::string AsString(const Bytes& b) { return std::string(b.begin(), b.end()); }

// A package over a fresh buffer holding bytes.
struct Input {
  // Room for exactly the bytes is allocated, then the view is emptied and the bytes appended, so
  // the package views just these bytes.
  explicit Input(const std::string& bytes) {
    package.ConstructAllocate(static_cast<int>(bytes.size()), 0);
    package.AllocateMax();
    package.Truncate(0);
    package.AppendData(bytes.data(), static_cast<int>(bytes.size()));
  }
  CPackage package;
};

// A channel layer over one end of a socket pair, with a recording session above it.
class ChannelLayer : public ::testing::Test {
 protected:
  // As the engine does: ten pre-allocated cache blocks instead of a thousand.
  ChannelLayer() { CChannelProtocol::SetCacheBlockCount(10); }
  // The count is process-wide, so it is put back for tests outside this fixture.
  ~ChannelLayer() override { CChannelProtocol::SetCacheBlockCount(1000); }
  // 4358 is the default package size the fixture's layer uses.
  void Build(int type, int packageSize = 4358) {
    pair.reset(new wuxtest::SocketPair(type));
    layer.reset(new CChannelProtocol(&reactor, pair->channel, packageSize));
    layer->SetSession(&session);
  }
  void TearDown() override {
    // The layer goes first because it uses the pair's channel.
    layer.reset();
    pair.reset();
  }
  CSelectReactor reactor{true};
  wuxtest::EventRecorder session{&reactor};
  std::unique_ptr<wuxtest::SocketPair> pair;
  std::unique_ptr<CChannelProtocol> layer;
};

}  // namespace

TEST_F(ChannelLayer, StreamSendWaitsForAFlushUnlessNoDelay) {
  Build(CHANNEL_STREAM);
  Input first("first");
  EXPECT_EQ(layer->Push(&first.package, nullptr), 0);
  // A stream push only fills the cache; nothing is written before a flush.
  EXPECT_TRUE(pair->PeerRead().empty());
  int readId = 0, writeId = 0;
  layer->GetIds(&readId, &writeId);
  EXPECT_EQ(readId, pair->channel->GetId());
  EXPECT_EQ(writeId, pair->channel->GetId()) << "watched for writing while the cache holds bytes";

  EXPECT_EQ(layer->Flush(), 0);
  EXPECT_EQ(AsString(pair->PeerRead()), "first");
  layer->GetIds(&readId, &writeId);
  // Once the cache is empty, the layer stops asking to be watched for writing.
  EXPECT_EQ(writeId, 0);

  layer->EnableSendNoDelay();
  Input second("second");
  EXPECT_EQ(layer->Push(&second.package, nullptr), 0);
  EXPECT_EQ(AsString(pair->PeerRead()), "second");
}

TEST_F(ChannelLayer, WritesAreCutToEightKilobytesAndEndAtAShortWrite) {
  struct Case {
    const char* name;
    size_t packageSize;
    int writeLimit;
    std::vector<int> firstFlush;
    std::vector<int> secondFlush;
  };
  const std::vector<Case> cases = {
      {"9 KiB at the head", 9216, INT_MAX, {8192, 1024}, {}},
      {"partial write of 3000", 8192, 3000, {8192}, {5192}},
      {"a block exactly", 32768, INT_MAX, {8192, 8192, 8192, 8192}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Build(CHANNEL_STREAM);
    pair->channel->writeLimit = c.writeLimit;
    std::string data = Pattern(c.packageSize, 7);
    Input input(data);
    ASSERT_EQ(layer->Push(&input.package, nullptr), 0);
    layer->Flush();
    EXPECT_EQ(pair->channel->writesAsked, c.firstFlush);
    pair->channel->writesAsked.clear();
    layer->Flush();
    if (!c.secondFlush.empty()) {
      EXPECT_EQ(pair->channel->writesAsked.front(), c.secondFlush.front());
    }
    pair->channel->writeLimit = INT_MAX;
    while (!layer->IsSendCacheEmpty()) layer->Flush();
    EXPECT_EQ(AsString(pair->PeerRead()), data) << "every byte once, in order";
    // The layer is rebuilt for each case so no cache or limit carries over.
    TearDown();
  }
}

TEST_F(ChannelLayer, FlushThatWouldBlockResumesFromTheSameByte) {
  Build(CHANNEL_STREAM);
  // The channel side is filled first, so the layer's writes would block from the start.
  size_t filler = pair->FillChannelSide();
  std::string data;
  // Six pieces of 30000 bytes (180000 in all) stay cached behind the full socket.
  for (unsigned i = 0; i < 6; ++i) {
    std::string piece = Pattern(30000, i);
    Input input(piece);
    ASSERT_EQ(layer->Push(&input.package, nullptr), 0);
    data += piece;
  }
  EXPECT_EQ(layer->Flush(), 0) << "a write that would block is no failure";
  EXPECT_FALSE(layer->IsSendCacheEmpty());

  std::string received;
  // Reading and flushing in turn lets the layer resume; the filler bytes come first on the wire.
  while (received.size() < filler + data.size()) {
    Bytes got = pair->PeerRead();
    received += AsString(got);
    layer->Flush();
  }
  EXPECT_EQ(received.substr(filler), data);
  EXPECT_TRUE(session.events.empty());
}

TEST_F(ChannelLayer, PackageLargerThanABlockIsReportedAsNotSent) {
  wuxtest::ReportRecorder reports;
  Build(CHANNEL_STREAM);
  // 32769 bytes is one more than a 32768-byte cache block.
  Input big(Pattern(32769, 1));
  EXPECT_EQ(layer->Push(&big.package, nullptr), -1);
  EXPECT_TRUE(reports.Contains("Data lost"));
  Input after("after");
  EXPECT_EQ(layer->Push(&after.package, nullptr), 0);
  layer->Flush();
  // The lost package leaves no partial bytes in the cache.
  EXPECT_EQ(AsString(pair->PeerRead()), "after") << "nothing of the lost package went out";
}

TEST_F(ChannelLayer, DisconnectedChannelIsNotWatchedAndNotWritten) {
  Build(CHANNEL_STREAM);
  Input input("pending");
  layer->Push(&input.package, nullptr);
  pair->channel->Disconnect();
  // Both ids start at 7 so the test can see they are overwritten with 0.
  int readId = 7, writeId = 7;
  layer->GetIds(&readId, &writeId);
  EXPECT_EQ(readId, 0);
  EXPECT_EQ(writeId, 0);
  EXPECT_EQ(layer->Flush(), 0);
  // Flush returns 0 but asks the disconnected channel for no write.
  EXPECT_TRUE(pair->channel->writesAsked.empty());
}

TEST_F(ChannelLayer, DatagramWritesAtOnceWithoutCacheOrTimer) {
  ASSERT_TRUE(reactor.GetEventQueue()->IsEmpty());
  Build(CHANNEL_DATAGRAM);
  EXPECT_TRUE(reactor.GetEventQueue()->IsEmpty()) << "no flush timer was requested";
  Input input("datagram");
  EXPECT_EQ(layer->Push(&input.package, nullptr), 0);
  EXPECT_EQ(AsString(pair->PeerRead()), "datagram");
  int readId = 0, writeId = 0;
  layer->GetIds(&readId, &writeId);
  EXPECT_EQ(writeId, 0);

  pair->channel->writeLimit = 3;
  // Fewer bytes written than the 8 of the datagram make the push fail, and no event is sent for
  // it.
  EXPECT_EQ(layer->Push(&input.package, nullptr), -1) << "a short datagram write fails";
  EXPECT_TRUE(session.events.empty());

  Build(CHANNEL_STREAM);
  // The earlier check was on an empty queue, so the queued item here comes from the stream layer's
  // timer request.
  EXPECT_FALSE(reactor.GetEventQueue()->IsEmpty()) << "a stream layer flushes on a timer";
}

TEST_F(ChannelLayer, ReadAndWriteFailuresReachTheSession) {
  Build(CHANNEL_STREAM);
  wuxtest::ConsumingUpper upper(&reactor);
  upper.AttachLower(layer.get(), 0);
  Input input("unsent");
  layer->Push(&input.package, nullptr);
  pair->ClosePeer();

  // The peer is closed, so the flush fails.
  EXPECT_LT(layer->Flush(), 0);
  ASSERT_EQ(session.Ids(), std::vector<int>{EVENT_CHANNEL_WRITE_ERROR});
  // The event carries the failing layer as its parameter.
  EXPECT_EQ(session.events[0].param, layer.get());
  EXPECT_FALSE(layer->IsSendCacheEmpty()) << "the unwritten bytes stay";

  EXPECT_EQ(layer->HandleInput(), -1);
  EXPECT_EQ(session.Ids(), (std::vector<int>{EVENT_CHANNEL_WRITE_ERROR, EVENT_CHANNEL_READ_ERROR}));
}

TEST_F(ChannelLayer, StreamBytesReachTheUpperLayerAcrossReads) {
  Build(CHANNEL_STREAM);
  wuxtest::HoldingUpper upper(&reactor);
  upper.AttachLower(layer.get(), 0);
  reactor.RegisterIO(layer.get());
  ASSERT_TRUE(pair->PeerWrite(Bytes{'a', 'b', 'c'}));
  // One reactor pass handles the input readiness of the registered layer.
  reactor.RunOnePass();
  ASSERT_EQ(upper.sink.packages, std::vector<std::string>{"abc"});
  // Unconsumed bytes stay in front of the next read.
  ASSERT_TRUE(pair->PeerWrite(Bytes{'d'}));
  reactor.RunOnePass();
  // HoldingUpper keeps what it is given, so the next read is appended to the bytes already held.
  EXPECT_EQ(upper.sink.packages.back(), "abcd");

  // Output readiness drives the flush of the cache.
  Input input("out");
  layer->Push(&input.package, nullptr);
  // Because the cache holds bytes, the layer is also watched for writing, and this pass flushes
  // it.
  reactor.RunOnePass();
  EXPECT_EQ(AsString(pair->PeerRead()), "out");
  reactor.RemoveIO(layer.get());
}

TEST_F(ChannelLayer, ReceivePackageLeftFullIsAReadErrorNotASpin) {
  // A plain socket reads a 0-byte read as the peer closing, which would hide a missing
  // check; the TLS channel answers it with 0, "nothing now", and the loop would end quietly
  // with the package still full.
  for (bool emptyReadIsNothing : {false, true}) {
    SCOPED_TRACE(emptyReadIsNothing ? "empty read answers 0" : "plain socket");
    // Packages of 64 bytes, with 100 bytes waiting, so the first read fills the receive package.
    Build(CHANNEL_STREAM, 64);
    pair->channel->emptyReadIsNothing = emptyReadIsNothing;
    session.events.clear();
    wuxtest::HoldingUpper upper(&reactor);
    upper.AttachLower(layer.get(), 0);
    ASSERT_TRUE(pair->PeerWrite(Bytes(100, 'z')));
    EXPECT_EQ(layer->HandleInput(), -1);
    EXPECT_EQ(session.Ids(), std::vector<int>{EVENT_CHANNEL_READ_ERROR});
    EXPECT_EQ(upper.sink.packages.back().size(), 64u);
    // One read of 64 bytes was asked for; after it the full package is reported as an error
    // instead of asking for 0 bytes.
    EXPECT_EQ(pair->channel->readsAsked, std::vector<int>{64}) << "no read of 0 bytes is asked";
    TearDown();
  }
}

TEST_F(ChannelLayer, InputHeldInsideTheChannelIsDrainedWithoutWaiting) {
  for (bool pending : {false, true}) {
    SCOPED_TRACE(pending ? "channel reports pending input" : "plain channel");
    // Packages of 1000 bytes against 12000 waiting bytes.
    Build(CHANNEL_STREAM, 1000);
    pair->channel->reportPending = pending;
    wuxtest::ConsumingUpper upper(&reactor);
    upper.AttachLower(layer.get(), 0);
    std::string data = Pattern(12 * 1000, 3);
    ASSERT_TRUE(pair->PeerWrite(Bytes(data.begin(), data.end())));
    EXPECT_EQ(layer->HandleInput(), 0);
    if (pending) {
      EXPECT_EQ(upper.sink.All(), data);
    } else {
      // Without pending input a plain channel stops after eight reads, 8 × 1000 bytes; the rest
      // waits for the next input event.
      EXPECT_EQ(upper.sink.All(), data.substr(0, 8 * 1000)) << "eight reads per input event";
    }
    TearDown();
  }
}

TEST_F(ChannelLayer, AShortReadOfAPlainStreamEndsTheReadsButNotOfAChannelKeepingInput) {
  struct Case {
    bool keepsInput;
    size_t bytes;
    std::vector<int> reads;
  };
  const Case cases[] = {
      {false, 300, {300}},             // no read that could only return EAGAIN
      {false, 1500, {1000, 500}},      // a full read goes on
      {true, 300, {300, 0}},           // TLS-like: reads until nothing comes
      {true, 1500, {1000, 500, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.bytes) + (c.keepsInput ? " keeping input" : " plain"));
    Build(CHANNEL_STREAM, 1000);
    pair->channel->reportPending = c.keepsInput;
    wuxtest::ConsumingUpper upper(&reactor);
    upper.AttachLower(layer.get(), 0);
    std::string data = Pattern(c.bytes, 5);
    ASSERT_TRUE(pair->PeerWrite(Bytes(data.begin(), data.end())));
    EXPECT_EQ(layer->HandleInput(), 0);
    EXPECT_EQ(pair->channel->readResults, c.reads);
    EXPECT_EQ(upper.sink.All(), data);
    TearDown();
  }
}

TEST_F(ChannelLayer, DatagramReadDropsWhatTheUpperLayerLeft) {
  Build(CHANNEL_DATAGRAM, 4352);
  wuxtest::HoldingUpper upper(&reactor);
  upper.AttachLower(layer.get(), 0);
  ASSERT_TRUE(pair->PeerWrite(Bytes{'1', '2'}));
  ASSERT_TRUE(pair->PeerWrite(Bytes{'3'}));
  // One input event reads both datagrams.
  EXPECT_EQ(layer->HandleInput(), 0);
  // The held "12" is dropped before the next datagram, so the upper layer sees "3" alone, not
  // "123".
  EXPECT_EQ(upper.sink.packages, (std::vector<std::string>{"12", "3"}));
}

TEST(ChannelLayerTimer, CachedBytesLeaveAtTheOneSecondTimer) {
  // A manual clock lets the test step reactor time without waiting.
  CManualClockSource clock(1700000000u, 0);
  CSelectReactor reactor(true, &clock);
  CChannelProtocol::SetCacheBlockCount(10);
  {
    wuxtest::SocketPair pair(CHANNEL_STREAM);
    CChannelProtocol layer(&reactor, pair.channel, 4358);
    reactor.RunOnePass();  // takes the timer request
    Input input("by timer");
    layer.Push(&input.package, nullptr);
    // 999 keeps the clock short of the one-second flush timer, so nothing leaves yet.
    clock.Advance(999);
    reactor.RunOnePass();
    EXPECT_TRUE(pair.PeerRead().empty());
    // 1009 in all passes the timer, and the cached bytes go out.
    clock.Advance(10);
    reactor.RunOnePass();
    EXPECT_EQ(AsString(pair.PeerRead()), "by timer");
  }
  // Restores the process-wide count the fixture would otherwise restore.
  CChannelProtocol::SetCacheBlockCount(1000);
}

TEST_F(ChannelLayer, FlushWritesAtMostEightPiecesAndNeverAcrossBlocks) {
  Build(CHANNEL_STREAM);
  // 20000 bytes fill most of a 32 KB block; the next package does not fit behind them and
  // opens a block of its own.
  std::string data;
  for (unsigned i = 0; i < 6; ++i) {
    std::string piece = Pattern(20000, i);
    Input input(piece);
    ASSERT_EQ(layer->Push(&input.package, nullptr), 0);
    data += piece;
  }
  // Each 20000-byte piece leaves as 8192, 8192 and 20000 - 16384 = 3616, and no write joins two
  // blocks.
  const int rest = 20000 - 2 * 8192;
  ASSERT_EQ(layer->Flush(), 0);
  // The eighth write ends the flush partway through the third piece.
  EXPECT_EQ(pair->channel->writesAsked, (std::vector<int>{8192, 8192, rest, 8192, 8192, rest, 8192, 8192}));
  std::string received = AsString(pair->PeerRead());
  // 6 × 8192 + 2 × 3616 = 56384 bytes after the first flush.
  EXPECT_EQ(received.size(), 6u * 8192 + 2 * rest);
  pair->channel->writesAsked.clear();
  ASSERT_EQ(layer->Flush(), 0);
  // The second flush starts with the 3616 rest of the third piece and again stops after eight
  // writes.
  EXPECT_EQ(pair->channel->writesAsked, (std::vector<int>{rest, 8192, 8192, rest, 8192, 8192, rest, 8192}));
  while (!layer->IsSendCacheEmpty()) {
    received += AsString(pair->PeerRead());
    layer->Flush();
  }
  // The last flush's bytes are read after the cache has become empty.
  received += AsString(pair->PeerRead());
  EXPECT_EQ(received, data) << "every byte once, in order";
  EXPECT_TRUE(session.events.empty());
}
