/*
 * Tests of CProtocol's receive pass and send path, using a small framing of upper id, body length
 * and body. CTlvPackage decodes that framing, and CTlvProtocol writes it in front of what an upper
 * pushes. CRecorder and CCallbackRecorder record what is handed up or pushed down. Each receive
 * test attaches uppers by id, feeds an Input package to HandlePackage, and checks what was handed
 * up, what stayed in the input and the result. Send tests attach lowers and check that each one
 * receives the framed bytes.
 */
#include "channelprotocol/Protocol.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "event/SelectReactor.h"
#include "support/ReportRecorder.h"

using namespace tavir_wux;

namespace {

// A test framing: upper id, body length (0xFF marks a malformed header), body.
class CTlvPackage : public CPackage {
 public:
  // The byte is read as unsigned so that ids above 127 stay positive; an empty view gives -1.
  int GetUpperId() override { return Length() > 0 ? static_cast<unsigned char>(m_pHead[0]) : -1; }
  // Returns -1 when more bytes are needed, -7 for a malformed header, else the whole frame length.
  // For example, "\x03\x02ab" gives a body of 2, so it returns 4 with the tail at head + 4.
  int ValidPackage() override {
    if (Length() < 2) return -1;
    unsigned char body = static_cast<unsigned char>(m_pHead[1]);
    if (body == 0xFF) return -7;
    if (Length() < 2 + body) return -1;
    m_nHeaderLength = 2;
    m_pTail = m_pHead + 2 + body;  // a stream decoder's package ends with itself
    return 2 + body;
  }
};

std::string View(CPackage* package) { return std::string(package->Address(), package->Length()); }

// A layer of the test framing.
class CTlvProtocol : public CProtocol {
 public:
  // The reserve of 2 is the room for the two header bytes that Push writes in front of the body.
  explicit CTlvProtocol(CReactor* reactor) : CProtocol(reactor, 2, new CTlvPackage(), new CTlvPackage()) {}
  int Push(CPackage* package, CProtocol* upper) override {
    // Sharing the upper's buffer lets the header go into its reserve, so the body is never copied
    // and the upper's own view keeps its head.
    m_pSendPackage->Attach(package);
    char* header = m_pSendPackage->Push(2);
    header[0] = static_cast<char>(upper->GetProtocolId());
    // The length is one byte, just as the decoder reads it back.
    header[1] = static_cast<char>(package->Length());
    int result = Send(m_pSendPackage, upper);
    // Letting go of the shared buffer after the send means this layer holds no reference between
    // calls.
    m_pSendPackage->ReleaseBuffer();
    return result;
  }
  int OnError(CPackage* package) override {
    errors.push_back(View(package));
    return 0;
  }
  std::vector<std::string> errors;
};

// Records what reaches it from below (and answers result), or what is pushed into it.
class CRecorder : public CProtocol {
 public:
  // With no packages of its own it neither decodes nor frames. Its reserve is added to the header
  // reserve of any layer that attaches it as a lower.
  explicit CRecorder(CReactor* reactor, int reserve = 0) : CProtocol(reactor, reserve, nullptr, nullptr) {}
  int HandlePackage(CPackage* package, CProtocol* from) override {
    got.push_back(View(package));
    source = from;
    // Answers the result at the index of this hand-up and repeats the last result once the list
    // runs out. With {0, 5}, the first hand-up gets 0 and the second and any later ones get 5.
    return results.empty() ? 0 : results[got.size() - 1 < results.size() ? got.size() - 1 : results.size() - 1];
  }
  int Push(CPackage* package, CProtocol*) override {
    pushed.push_back(View(package));
    return 0;
  }
  std::vector<std::string> got;
  std::vector<std::string> pushed;
  std::vector<int> results;
  CProtocol* source = nullptr;
};

class CCallbackRecorder : public CProtocolCallback {
 public:
  int HandlePackage(CPackage* package, CProtocol*) override {
    got.push_back(View(package));
    return 0;
  }
  std::vector<std::string> got;
};

// An input package over a fresh buffer holding bytes.
struct Input {
  // Leaves 16 bytes of header room, then opens the buffer empty and appends, so the view holds
  // exactly the given bytes.
  explicit Input(const std::string& bytes) {
    package.ConstructAllocate(static_cast<int>(bytes.size()), 16);
    package.AllocateMax();
    package.Truncate(0);
    package.AppendData(bytes.data(), static_cast<int>(bytes.size()));
  }
  CPackage package;
};

// For example, Frame(3, "ab") is the bytes 3, 2, 'a', 'b'.
std::string Frame(char id, const std::string& body) { return std::string{id, static_cast<char>(body.size())} + body; }

class ProtocolTest : public ::testing::Test {
 protected:
  CSelectReactor reactor{true};
};

}  // namespace

TEST_F(ProtocolTest, ReceivePassHandsUpWholePackagesAndKeepsTheRest) {
  CTlvProtocol layer(&reactor);
  CRecorder upper(&reactor);
  upper.AttachLower(&layer, 3);
  upper.results = {0, 5};
  // The third chunk announces 4 body bytes but carries 2, so the decoder asks for more and the
  // pass stops there.
  Input input(Frame(3, "ab") + Frame(3, "cde") + std::string("\x03\x04xy", 4));
  EXPECT_EQ(layer.HandlePackage(&input.package, nullptr), 5) << "the last hand-up's result";
  EXPECT_EQ(upper.got, (std::vector<std::string>{"ab", "cde"}));
  EXPECT_EQ(upper.source, &layer);
  EXPECT_EQ(View(&input.package), std::string("\x03\x04xy", 4)) << "the half package waits for more bytes";

  Input empty("");
  EXPECT_EQ(layer.HandlePackage(&empty.package, nullptr), 0);
  EXPECT_EQ(upper.got.size(), 2u);
}

TEST_F(ProtocolTest, NegativeHandUpLeavesThePackageAtTheHead) {
  CTlvProtocol layer(&reactor);
  CRecorder upper(&reactor);
  upper.AttachLower(&layer, 3);
  upper.results = {0, -1};
  Input input(Frame(3, "a") + Frame(3, "b") + Frame(3, "c"));
  // The -1 from the second hand-up ends the pass before that frame is popped, so it stays at the
  // head.
  EXPECT_EQ(layer.HandlePackage(&input.package, nullptr), -1);
  EXPECT_EQ(View(&input.package), Frame(3, "b") + Frame(3, "c"));
}

TEST_F(ProtocolTest, UnclaimedPackagesGoToTheCallbackWithTheirHeaderOrVanish) {
  CTlvProtocol layer(&reactor);
  CRecorder upper(&reactor);
  upper.AttachLower(&layer, 3);
  // No upper is attached for id 9.
  Input first(Frame(9, "xy") + Frame(3, "z"));
  EXPECT_EQ(layer.HandlePackage(&first.package, nullptr), 0);
  EXPECT_EQ(upper.got, std::vector<std::string>{"z"}) << "an unclaimed package without callback vanishes";
  EXPECT_EQ(first.package.Length(), 0);

  CCallbackRecorder callback;
  layer.SetPackageCallback(&callback);
  Input second(Frame(9, "xy"));
  layer.HandlePackage(&second.package, nullptr);
  EXPECT_EQ(callback.got, std::vector<std::string>{Frame(9, "xy")});
}

TEST_F(ProtocolTest, FirstAttachedUpperOfAnIdWins) {
  CTlvProtocol layer(&reactor);
  CRecorder a(&reactor), b(&reactor), c(&reactor);
  a.AttachLower(&layer, 1);
  b.AttachLower(&layer, 2);
  // Same id as b, but attached later.
  c.AttachLower(&layer, 2);
  Input input(Frame(2, "p") + Frame(1, "q"));
  layer.HandlePackage(&input.package, nullptr);
  EXPECT_EQ(a.got, std::vector<std::string>{"q"});
  EXPECT_EQ(b.got, std::vector<std::string>{"p"});
  EXPECT_TRUE(c.got.empty());
}

TEST_F(ProtocolTest, MalformedInputEndsThePassThroughOnError) {
  CTlvProtocol layer(&reactor);
  CRecorder upper(&reactor);
  upper.AttachLower(&layer, 3);
  // A length byte of 0xFF makes the decoder return -7, which becomes the pass result after one
  // OnError call.
  Input input(Frame(3, "a") + std::string("\x03\xFF", 2) + Frame(3, "b"));
  EXPECT_EQ(layer.HandlePackage(&input.package, nullptr), -7);
  EXPECT_EQ(upper.got, std::vector<std::string>{"a"});
  ASSERT_EQ(layer.errors.size(), 1u);
}

TEST_F(ProtocolTest, DecoderClaimingAnEmptyPackageCannotHangThePass) {
  class CZeroLayer : public CProtocol {
   public:
    class CZeroPackage : public CPackage {
      int ValidPackage() override { return 0; }
    };
    explicit CZeroLayer(CReactor* r) : CProtocol(r, 0, new CZeroPackage(), nullptr) {}
  } layer(&reactor);
  Input input("abc");
  // A decoder that claims 0 bytes of a non-empty input would make no progress, and the pass
  // returns -2 instead.
  EXPECT_EQ(layer.HandlePackage(&input.package, nullptr), -2);
}

TEST_F(ProtocolTest, SendMakesThePackageAndPushesIntoEveryLowerInOrder) {
  CRecorder lowA(&reactor, 10), lowB(&reactor, 20);
  CTlvProtocol layer(&reactor);
  layer.AttachLower(&lowA, 4);
  layer.AttachLower(&lowB, 4);
  // The lower is listed only once, but its reserve of 10 is added a second time.
  layer.AttachLower(&lowA, 4);  // not listed twice, but counted again
  // 2 of the layer's own plus 10, 20 and 10 from the lowers gives 42.
  EXPECT_EQ(layer.GetHeaderReserve(), 2 + 10 + 20 + 10);
  EXPECT_EQ(layer.GetLowers().size(), 2u);

  CRecorder top(&reactor);
  top.AttachLower(&layer, 6);
  Input body("hello");
  EXPECT_EQ(layer.Push(&body.package, &top), 0);
  EXPECT_EQ(lowA.pushed, std::vector<std::string>{Frame(6, "hello")});
  EXPECT_EQ(lowB.pushed, std::vector<std::string>{Frame(6, "hello")});
  EXPECT_EQ(View(&body.package), "hello") << "the upper's view is left as it was";
}

TEST_F(ProtocolTest, DestroyedUpperIsNoLongerReachedEvenBesideOneOfTheSameId) {
  CTlvProtocol layer(&reactor);
  CRecorder first(&reactor);
  first.AttachLower(&layer, 3);
  {
    CRecorder second(&reactor);
    second.AttachLower(&layer, 3);
    CRecorder third(&reactor);
    third.AttachLower(&layer, 5);
  }
  Input input(Frame(3, "a") + Frame(5, "b"));
  EXPECT_EQ(layer.HandlePackage(&input.package, nullptr), 0);
  EXPECT_EQ(first.got, std::vector<std::string>{"a"});

  // A detached upper is not reached either.
  first.DetachLower(&layer);
  Input again(Frame(3, "c"));
  layer.HandlePackage(&again.package, nullptr);
  EXPECT_EQ(first.got.size(), 1u);
}

TEST_F(ProtocolTest, DecoderClaimingMoreThanTheInputEndsThePassWithAReport) {
  // A decoder that announces one byte more than it was given.
  class CGreedyLayer : public CProtocol {
   public:
    class CGreedyPackage : public CPackage {
      // For "abc" this claims 4 bytes, one more than the input holds.
      int ValidPackage() override { return Length() + 1; }
    };
    explicit CGreedyLayer(CReactor* r) : CProtocol(r, 0, new CGreedyPackage(), nullptr) {}
    int OnError(CPackage* package) override {
      errors.push_back(View(package));
      return 0;
    }
    std::vector<std::string> errors;
  } layer(&reactor);
  CCallbackRecorder callback;
  layer.SetPackageCallback(&callback);
  wuxtest::ReportRecorder reports;
  Input input("abc");
  EXPECT_EQ(layer.HandlePackage(&input.package, nullptr), -2);
  // The callback sees the bytes before the pop fails, and the -2 follows.
  EXPECT_EQ(callback.got, std::vector<std::string>{"abc"}) << "handed up before the pop";
  EXPECT_EQ(layer.errors, std::vector<std::string>{"abc"}) << "the input is left as it was";
  std::vector<wuxtest::RecordedReport> found;
  for (const auto& report : reports.Reports()) {
    if (report.text.find("CProtocol::") != std::string::npos) found.push_back(report);
  }
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].level, LOG_CRITICAL);
  // len[4] is the claimed length and PackageLen[3] the length of the input.
  EXPECT_NE(found[0].text.find("CProtocol::tavir_wux::CProtocol::HandlePackage, Package pop failed, handle error "
                               "package, len[4], PackageLen[3] !"),
            std::string::npos)
      << found[0].text;
}
