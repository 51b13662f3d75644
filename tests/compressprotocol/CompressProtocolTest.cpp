/*
 * Checks the compression layer inside a three-layer stack built over a datagram socket pair. Each
 * package carries a two-byte header: the upper layer's id, then the compression method. Received
 * datagrams are expanded by that method and handed to the layer with that id. Sent packages are
 * compressed by the method registered for the sending layer, but only when the result is shorter.
 * A failed expansion is reported and dropped without holding up later input, and a missing header
 * reserve ends the process, which the test runs in a child.
 */
#include "compressprotocol/CompressProtocol.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "channelprotocol/ChannelProtocol.h"
#include "channelprotocol/ProtocolTestSupport.h"
#include "channelprotocol/SocketPairChannel.h"
#include "event/SelectReactor.h"
#include "support/ChildProcess.h"

using namespace tavir_wux;
using wuxtest::Bytes;

namespace {

// Lays a package out as the compression layer reads it: for example, Package(1, 6, {0xFF, 0x03})
// gives 01 06 FF 03.
Bytes Package(unsigned char upperId, unsigned char method, const Bytes& body) {
  Bytes b(2 + body.size());
  b[0] = upperId;
  b[1] = method;
  std::copy(body.begin(), body.end(), b.begin() + 2);
  return b;
}

// n runs of 254 zero bytes by FF.
Bytes FFRuns(int n) {
  Bytes b;
  // Each FF FE pair expands to 0xFE = 254 zeros, so FFRuns(40) stands for 10160 zeros, past the
  // 8192-byte limit the failure test needs.
  for (int i = 0; i < n; ++i) {
    b.push_back(0xFF);
    b.push_back(0xFE);
  }
  return b;
}

std::string AsString(const Bytes& b) { return std::string(b.begin(), b.end()); }

// channel layer (datagram: one compression package per datagram), compression layer (id
// 0) and an upper layer (id 1), over a datagram socket pair.
class CompressStack : public ::testing::Test {
 protected:
  CompressStack() {
    // Set before the channel layer is built, and the destructor restores 1000 for later tests. The
    // upper layer is attached as id 1, the id every test package carries.
    CChannelProtocol::SetCacheBlockCount(10);
    channelLayer.reset(new CChannelProtocol(&reactor, pair.channel, 4352));
    compress.reset(new CCompressProtocol(&reactor));
    compress->AttachLower(channelLayer.get(), 0);
    upper.reset(new wuxtest::ConsumingUpper(&reactor));
    upper->AttachLower(compress.get(), 1);
  }
  ~CompressStack() override {
    upper.reset();
    compress.reset();
    channelLayer.reset();
    CChannelProtocol::SetCacheBlockCount(1000);
  }
  int PeerSends(const Bytes& datagram) {
    EXPECT_TRUE(pair.PeerWrite(datagram));
    return channelLayer->HandleInput();
  }
  // The upper layer sends body down; the datagram that leaves.
  Bytes UpperSends(const Bytes& body) {
    // The second argument is the compression layer's header reserve, the room in front of the body
    // that its two-byte header needs. AllocateMax followed by Truncate(0) leaves an empty data
    // area for the body.
    CPackage package;
    package.ConstructAllocate(static_cast<int>(body.size()), compress->GetHeaderReserve());
    package.AllocateMax();
    package.Truncate(0);
    package.AppendData(body.data(), static_cast<int>(body.size()));
    EXPECT_EQ(compress->Push(&package, upper.get()), 0);
    return pair.PeerRead();
  }
  std::vector<std::string>& Received() { return upper->sink.packages; }

  CSelectReactor reactor{true};
  wuxtest::SocketPair pair{CHANNEL_DATAGRAM};
  std::unique_ptr<CChannelProtocol> channelLayer;
  std::unique_ptr<CCompressProtocol> compress;
  std::unique_ptr<wuxtest::ConsumingUpper> upper;
};

}  // namespace

TEST_F(CompressStack, ReceivedPackagesByMethod) {
  struct Case {
    const char* name;
    Bytes datagram;
    std::vector<std::string> delivered;
  };
  // E3 means three zeros and E0 escapes the next byte, so 41 E3 E0 E5 gives 41 00 00 00 E5. FF n
  // means n zeros, so FF FE FF 2E gives 254 + 46 = 300. Method 5 goes up unchanged. Id 9 has no
  // layer, and one byte is no full header, so neither delivers anything.
  const std::vector<Case> cases = {
      {"plain", Package(1, 0, {'a', 'b', 'c'}), {"abc"}},
      {"zero-run E0", Package(1, 3, {0x41, 0xE3, 0xE0, 0xE5}), {std::string("\x41\0\0\0\xE5", 5)}},
      {"zero-run FF", Package(1, 6, {0x41, 0xFF, 0x03, 0xE5}), {std::string("\x41\0\0\0\xE5", 5)}},
      {"sixteen zeros by E0", Package(1, 3, {0xEF, 0xE1}), {std::string(16, '\0')}},
      {"300 zeros by FF", Package(1, 6, {0xFF, 0xFE, 0xFF, 0x2E}), {std::string(300, '\0')}},
      {"unknown method 5 goes up unexpanded", Package(1, 5, {0xFF, 0x03}), {"\xFF\x03"}},
      {"no layer of that id", Package(9, 0, {'x'}), {}},
      {"shorter than a header", Bytes{1}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Received().clear();
    EXPECT_EQ(PeerSends(c.datagram), 0);
    EXPECT_EQ(Received(), c.delivered);
  }
}

TEST_F(CompressStack, FailedExpansionIsDroppedAndTheInputMovesOn) {
  struct Case {
    const char* name;
    Bytes body;
    unsigned char method;
  };
  // 600 EF bytes stand for 600 × 15 = 9000 zeros, past 8192. An escape as the last byte has
  // nothing after it to escape.
  const std::vector<Case> cases = {
      {"E0 escape as the last byte", {0x41, 0xE0}, 3},
      {"FF escape as the last byte", {0x41, 0xFF}, 6},
      {"E0 expansion beyond 8192 bytes", Bytes(600, 0xEF), 3},
      {"FF expansion beyond 8192 bytes", FFRuns(40), 6},
  };
  wuxtest::ReportRecorder reports;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Received().clear();
    EXPECT_EQ(PeerSends(Package(1, c.method, c.body)), 0);
    EXPECT_TRUE(Received().empty()) << "never handed up";
    // The next package arrives: nothing stalls behind the failed one.
    EXPECT_EQ(PeerSends(Package(1, 0, {'o', 'k'})), 0);
    EXPECT_EQ(Received(), std::vector<std::string>{"ok"});
  }
  EXPECT_TRUE(reports.Contains("expansion failed"));

  // Straight into the layer: the failed package is consumed like any other.
  Bytes both = Package(1, 3, {0x41, 0xE0});
  CPackage input;
  input.ConstructAllocate(static_cast<int>(both.size()), 0);
  input.AllocateMax();
  input.Truncate(0);
  input.AppendData(both.data(), static_cast<int>(both.size()));
  // Even with a null second argument, HandlePackage returns 0 and leaves the input at length 0,
  // consumed.
  EXPECT_EQ(compress->HandlePackage(&input, nullptr), 0);
  EXPECT_EQ(input.Length(), 0);
}

TEST_F(CompressStack, SentPackagesByConfiguredMethod) {
  const Bytes zeros = {0x41, 0, 0, 0, 0xE5};
  EXPECT_EQ(UpperSends(zeros), Package(1, 0, zeros)) << "no method configured: plain";

  compress->AddCompressMethod(COMPRESS_METHOD_ZERO_RUN_E0, 7);
  EXPECT_EQ(UpperSends(zeros), Package(1, 0, zeros)) << "a method of another layer";

  compress->AddCompressMethod(COMPRESS_METHOD_ZERO_RUN_FF, 1);
  compress->AddCompressMethod(COMPRESS_METHOD_ZERO_RUN_E0, 1);  // the first pair decides
  // FF was registered first for id 1, so it is used: 5 bytes shrink to 4. With FF, abc stays 3
  // bytes and FF 00 00 grows to FF FF 00 00, so both go out plain as method 0.
  EXPECT_EQ(UpperSends(zeros), Package(1, 6, {0x41, 0xFF, 0x03, 0xE5}));
  EXPECT_EQ(UpperSends({'a', 'b', 'c'}), Package(1, 0, {'a', 'b', 'c'})) << "not shorter: plain";
  EXPECT_EQ(UpperSends({0xFF, 0, 0}), Package(1, 0, {0xFF, 0, 0})) << "longer: plain";
}

TEST_F(CompressStack, CompressedPackagesComeBackAsTheySent) {
  compress->AddCompressMethod(COMPRESS_METHOD_ZERO_RUN_E0, 1);
  Bytes record(4000, 0);
  // The marked bytes run from E0 to FF, so some need the E0 escape. Each 36-zero gap becomes EF EF
  // E6 (15 + 15 + 6), so the wire is far shorter than 4000 bytes.
  for (size_t i = 0; i < record.size(); i += 37) record[i] = static_cast<unsigned char>(0xE0 + i % 32);
  Bytes wire = UpperSends(record);
  ASSERT_EQ(wire[1], COMPRESS_METHOD_ZERO_RUN_E0);
  EXPECT_LT(wire.size(), record.size());
  EXPECT_EQ(PeerSends(wire), 0);
  EXPECT_EQ(Received(), std::vector<std::string>{AsString(record)});
}

TEST(CompressHeader, NoHeaderRoomStopsTheProcess) {
  // A 1-byte reserve is less than the two-byte header, so EncodeHeader ends the process. Running
  // it in a child lets the test read the exit status and output.
  wuxtest::ChildResult r = wuxtest::RunInChild([] {
    wuxtest::ReportToStderr();
    CCompressPackage package;
    package.ConstructAllocate(4, 1);
    package.AllocateMax();
    package.EncodeHeader(1, COMPRESS_METHOD_NONE);
  });
  EXPECT_TRUE(r.exited);
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "") << "the emergency form prints nothing";
  EXPECT_NE(r.err.find("EmergencyExit 1 :[uxw_frame] Error: EncodeHeader, pBuf is NULL ! in line "), std::string::npos)
      << r.err;
  EXPECT_NE(r.err.find(" of file source/compressprotocol/CompressPackage"), std::string::npos) << r.err;
}
