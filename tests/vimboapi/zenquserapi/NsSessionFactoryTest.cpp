// The name-server phase of a whole engine against the loopback test name server and test
// front: the request bytes, the front list and symbol taken from the answer, and every
// faulty server (split, malformed, oversize, silent, closing, refusing) ending in exactly
// one pass over the fronts.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "session/ConnecterManager.h"
#include "support/RecordText.h"
#include "support/TempDir.h"
#include "testfront/TestFront.h"
#include "testfront/TestNameServer.h"
#include "vimboapi/zenquserapi/EngineTestSupport.h"
#include "vimboapi/zenquserapi/NsPackage.h"

namespace {

using namespace enginetest;

std::string Number(uint32_t v) {
  std::string s(4, '\0');
  s[0] = static_cast<char>(v >> 24);
  s[1] = static_cast<char>(v >> 16);
  s[2] = static_cast<char>(v >> 8);
  s[3] = static_cast<char>(v);
  return s;
}

std::string Text(const std::string& t) { return Number(static_cast<uint32_t>(t.size() + 1)) + t + '\0'; }

class NameServerPhase : public ::testing::Test {
 protected:
  void TearDown() override {
    if (engine_ != nullptr) engine_->Release();
  }
  void Make(const char* kind = "TraderApi") {
    engine_ = MakeEngine(dir_.Path() + "/", kind);
    engine_->SetReconnectDelay(20);
    engine_->RegisterSpi(&spi_);
  }
  // Waits until the engine's session to the front is up.
  bool WaitConnected() { return front_.WaitForLive(1) && spi_.WaitForEvents(1); }

  wuxtest::TempDir dir_;
  CTestNameServer ns_;
  CTestFront front_;
  RecordingSpi spi_;
  CFtdcUserApiImplBase* engine_ = nullptr;
};

TEST_F(NameServerPhase, RequestBytesThenTheAnsweredFrontsAndSymbol) {
  Make("TraderApi");
  ns_.SetResponse(CTestNameServer::Response("\r\n" + front_.Location() + "\r\n\r\n" + front_.Location(), "SYM-1"));
  engine_->RegisterNameServer(ns_.Location().c_str(), "client-a");
  engine_->Init();
  ASSERT_TRUE(ns_.WaitForRequests(1));
  TNsRequest request = ns_.Requests()[0];
  std::string expected = Number(0x1FFF0000) + Number(10) + std::string("Vimbo API", 9) + '\0' + Text("client-a") +
                         Number(6) + std::string("trade") + '\0';
  EXPECT_EQ(testing::PrintToString(request.raw), testing::PrintToString(expected));
  ASSERT_TRUE(WaitConnected());
  EXPECT_EQ(engine_->GetNsSymbol(), "SYM-1");
  // Two fronts, the empty runs skipped.
  EXPECT_EQ(engine_->GetConnecterManager()->GetConnecterCount(), 2);
  // The symbol goes out with the login.
  CFTDZenqReqUserLoginField login;
  std::strcpy(login.UserID, "u");
  std::strcpy(login.Password, "p");
  ASSERT_EQ(0, engine_->ReqUserLogin(&login, 1));
  TReceivedPackage p;
  ASSERT_TRUE(front_.WaitForTid(0x5001, &p));
  CFTDZenqQiltSymbolField symbol;
  ASSERT_TRUE(p.Get(&symbol));
  EXPECT_STREQ(symbol.QiltSymbol, "SYM-1");
}

TEST_F(NameServerPhase, KindWords) {
  struct Case {
    const char* kind;
    const char* word;
  } cases[] = {{"QryApi", "qry"}, {"MduserApi", "md"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    CTestNameServer ns;
    ns.SetResponse(CTestNameServer::Response(front_.Location(), "s"));
    CFtdcUserApiImplBase* engine = MakeEngine(dir_.Path() + "/", c.kind);
    engine->RegisterNameServer(ns.Location().c_str(), "");
    engine->Init();
    ASSERT_TRUE(ns.WaitForRequests(1));
    EXPECT_EQ(ns.Requests()[0].kind, c.word);
    EXPECT_EQ(ns.Requests()[0].client, "");
    engine->Release();
  }
}

TEST_F(NameServerPhase, OtherKindsTryTheirFrontsFirstAndSendAnEmptyWord) {
  Make("RiskQryApi");
  front_.SetAccepting(false);
  ns_.SetResponse(CTestNameServer::Response(front_.Location(), "s"));
  engine_->RegisterNameServer(ns_.Location().c_str(), "c");
  engine_->RegisterFront(front_.Location().c_str());
  engine_->Init();
  // The failed front pass leads to the name server.
  ASSERT_TRUE(ns_.WaitForRequests(1));
  EXPECT_EQ(ns_.Requests()[0].kind, "");
  EXPECT_EQ(ns_.Requests()[0].raw.substr(ns_.Requests()[0].raw.size() - 5), Number(1) + '\0');
  front_.SetAccepting(true);
  ASSERT_TRUE(WaitConnected());
}

TEST_F(NameServerPhase, SplitAnswerIsTakenOnceWhole) {
  Make();
  std::string response = CTestNameServer::Response(front_.Location(), "split");
  ns_.SetResponse(response);
  ns_.SetSplit({3, 10, response.size() - 1});
  engine_->RegisterNameServer(ns_.Location().c_str(), "c");
  engine_->Init();
  ASSERT_TRUE(ns_.WaitForRequests(1));
  for (int i = 0; i < 3; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(front_.ConnectionCount(), 0);
    ASSERT_TRUE(ns_.SendNextPiece());
  }
  ASSERT_TRUE(WaitConnected());
  EXPECT_EQ(engine_->GetNsSymbol(), "split");
}

// The largest response that fits the receive buffer (4096 bytes in all) is taken whole;
// one byte more is malformed (the framing cases below).
TEST_F(NameServerPhase, ResponseFillingTheReceiveBufferIsTaken) {
  Make();
  const std::string symbol = "full";
  std::string fronts = front_.Location();
  fronts += std::string(4096 - 12 - (symbol.size() + 1) - (fronts.size() + 1), '\n');
  std::string response = CTestNameServer::Response(fronts, symbol);
  ASSERT_EQ(response.size(), 4096u);
  ns_.SetResponse(response);
  engine_->RegisterNameServer(ns_.Location().c_str(), "c");
  engine_->Init();
  ASSERT_TRUE(WaitConnected());
  EXPECT_EQ(engine_->GetNsSymbol(), symbol);
  EXPECT_EQ(engine_->GetConnecterManager()->GetConnecterCount(), 1);
}

// Every faulty name server ends its exchange; the engine goes on to its registered fronts
// at once, exactly once, and keeps no symbol.
TEST_F(NameServerPhase, FaultyServersFallBackToTheFrontsOnce) {
  std::string front = front_.Location();
  struct Case {
    const char* what;
    CTestNameServer::TMode mode;
    std::string response;
    bool refuse;
  } cases[] = {
      {"len2 0", CTestNameServer::NS_ANSWER, Number(0x2FFF0000) + Text("tcp://1.2.3.4:1") + Number(0), false},
      {"len1 4089", CTestNameServer::NS_ANSWER, Number(0x2FFF0000) + Number(4089) + std::string(4089, 'a'), false},
      {"too long to receive", CTestNameServer::NS_ANSWER,
       Number(0x2FFF0000) + Text(std::string(3000, 'a')) + Text(std::string(1100, 'b')), false},
      {"wrong magic", CTestNameServer::NS_ANSWER, Number(0x3FFF0000) + Text("x") + Text("y"), false},
      {"silent", CTestNameServer::NS_SILENT, "", false},
      {"closing", CTestNameServer::NS_CLOSE, "", false},
      {"refusing", CTestNameServer::NS_ANSWER, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CTestNameServer ns;
    CTestFront front;
    RecordingSpi spi;
    ns.SetMode(c.mode);
    ns.SetResponse(c.response);
    ns.SetAccepting(!c.refuse);
    CFtdcUserApiImplBase* engine = MakeEngine(dir_.Path() + "/", "TraderApi");
    engine->SetReconnectDelay(60000);  // a second round would come too late to be seen
    engine->SetNsResponseTimeout(50);
    engine->RegisterSpi(&spi);
    engine->RegisterNameServer(ns.Location().c_str(), "c");
    engine->RegisterFront(front.Location().c_str());
    engine->Init();
    EXPECT_TRUE(front.WaitForLive(1));
    EXPECT_TRUE(spi.WaitForEvents(1));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(front.ConnectionCount(), 1);
    EXPECT_EQ(engine->GetNsSymbol(), "");
    EXPECT_LE(ns.ConnectionCount(), 1);
    engine->Release();
  }
}

TEST_F(NameServerPhase, BadLocationsInTheAnswerAreSkipped) {
  Make();
  ns_.SetResponse(CTestNameServer::Response("garbage\r\nhttp://x:1\r\ntcp:/x\r\n" + front_.Location(), "s"));
  engine_->RegisterNameServer(ns_.Location().c_str(), "c");
  testing::internal::CaptureStdout();
  engine_->Init();
  bool connected = WaitConnected();
  std::string out = testing::internal::GetCapturedStdout();
  ASSERT_TRUE(connected);
  EXPECT_EQ(engine_->GetConnecterManager()->GetConnecterCount(), 1);
  EXPECT_NE(out.find("[garbage] is malformed"), std::string::npos) << out;
  EXPECT_NE(out.find("[tcp:/x] is malformed"), std::string::npos) << out;
}

TEST_F(NameServerPhase, SecondServerAskedWithTheLastClientTextAfterTheFirstFails) {
  Make();
  CTestNameServer closing;
  closing.SetMode(CTestNameServer::NS_CLOSE);
  ns_.SetResponse(CTestNameServer::Response(front_.Location(), "s"));
  engine_->RegisterNameServer(closing.Location().c_str(), "first");
  engine_->RegisterNameServer(ns_.Location().c_str(), "second");
  engine_->Init();
  // The pass starts at a random rotation: the first asked may answer at once; otherwise
  // the failed first leads, through the fronts (none), to a new pass a moment later.
  ASSERT_TRUE(WaitConnected());
  ASSERT_TRUE(ns_.WaitForRequests(1));
  EXPECT_EQ(ns_.Requests()[0].client, "second");
  for (const TNsRequest& r : closing.Requests()) EXPECT_EQ(r.client, "second");
}

TEST_F(NameServerPhase, ClientTextIsCutToFitTheRequest) {
  Make("MduserApi");
  ns_.SetResponse(CTestNameServer::Response(front_.Location(), "s"));
  engine_->RegisterNameServer(ns_.Location().c_str(), std::string(5000, 'c').c_str());
  engine_->Init();
  ASSERT_TRUE(ns_.WaitForRequests(1));
  TNsRequest r = ns_.Requests()[0];
  EXPECT_TRUE(r.wellFormed);
  EXPECT_EQ(r.raw.size(), 4096u);
  EXPECT_EQ(r.kind, "md");
  ASSERT_TRUE(WaitConnected());
}

TEST_F(NameServerPhase, LostSessionAsksAgainAndTheNewListReplacesTheOld) {
  Make();
  CTestFront second;
  ns_.SetResponse(CTestNameServer::Response(front_.Location(), "one"));
  engine_->RegisterNameServer(ns_.Location().c_str(), "c");
  engine_->Init();
  ASSERT_TRUE(WaitConnected());
  ns_.SetResponse(CTestNameServer::Response(second.Location(), "two"));
  front_.SetAccepting(false);
  front_.DisconnectAll();
  ASSERT_TRUE(ns_.WaitForRequests(2));
  ASSERT_TRUE(second.WaitForLive(1));
  ASSERT_TRUE(spi_.WaitForEvents(3));
  EXPECT_EQ(engine_->GetNsSymbol(), "two");
  EXPECT_EQ(engine_->GetConnecterManager()->GetConnecterCount(), 1);
}

// A thread logs in again and again while a lost session leads to a second name-server
// pass with a new symbol: every login carries the old or the new symbol whole (the
// thread sanitizer build checks that the symbol is handed over under its lock).
TEST_F(NameServerPhase, LoginsDuringASecondPassCarryTheOldOrTheNewSymbolWhole) {
  Make();
  CTestFront second;
  const std::string oldSymbol = "OLD-" + std::string(40, 'o');
  const std::string newSymbol = "NEW-" + std::string(46, 'n');
  ns_.SetResponse(CTestNameServer::Response(front_.Location(), oldSymbol));
  engine_->RegisterNameServer(ns_.Location().c_str(), "c");
  engine_->Init();
  ASSERT_TRUE(WaitConnected());
  std::atomic<bool> stop{false};
  std::thread logins([&] {
    CFTDZenqReqUserLoginField login;
    std::strcpy(login.UserID, "u");
    std::strcpy(login.Password, "p");
    for (int i = 1; !stop.load(); ++i) {
      engine_->ReqUserLogin(&login, i);
      std::this_thread::yield();
    }
  });
  // The second pass starts once logins with the old symbol have reached the first front,
  // and the thread goes on until logins reach the front of the new answer.
  bool ok = front_.WaitForTid(0x5001, nullptr, 20000);
  if (ok) {
    ns_.SetResponse(CTestNameServer::Response(second.Location(), newSymbol));
    front_.SetAccepting(false);
    front_.DisconnectAll();
    ok = ns_.WaitForRequests(2, 20000) && second.WaitForTid(0x5001, nullptr, 20000);
  }
  stop = true;
  logins.join();
  ASSERT_TRUE(ok);
  EXPECT_EQ(engine_->GetNsSymbol(), newSymbol);
  struct Side {
    CTestFront* front;
    const std::string* symbol;
  } sides[] = {{&front_, &oldSymbol}, {&second, &newSymbol}};
  for (const Side& side : sides) {
    int count = 0;
    for (const TReceivedPackage& p : side.front->Requests()) {
      if (p.tid != 0x5001) continue;
      ++count;
      CFTDZenqQiltSymbolField symbol;
      ASSERT_TRUE(p.Get(&symbol));
      // The new symbol is taken before the new session has its flows, and the old
      // session's flows are gone before the name server is asked again.
      EXPECT_EQ(wuxtest::Text(symbol.QiltSymbol), *side.symbol);
    }
    EXPECT_GT(count, 0);
  }
}

// The framing check on its own: lengths, terminators and the receive buffer's bound.
TEST(NsPackage, FramingOfResponsesAndRequests) {
  struct Case {
    const char* what;
    std::string bytes;
    int expected;
  } cases[] = {
      {"whole response", Number(0x2FFF0000) + Text("tcp://a:1") + Text("s"), 12 + 10 + 2},
      {"empty front text", Number(0x2FFF0000) + Number(0) + Text("s"), 14},
      {"three bytes", Number(0x2FFF0000).substr(0, 3), -1},
      {"bad magic", Number(0x12345678) + Number(0), -2},
      {"front text unterminated", Number(0x2FFF0000) + Number(2) + "ab" + Text("s"), -2},
      {"symbol unterminated", Number(0x2FFF0000) + Number(0) + Number(2) + "ab", -2},
      {"symbol still coming", Number(0x2FFF0000) + Number(0) + Number(5) + "ab", -1},
      {"len2 0", Number(0x2FFF0000) + Number(0) + Number(0) + "xxxx", -2},
      {"len1 4089", Number(0x2FFF0000) + Number(4089) + "xxxxx", -2},
      {"len1 near 2^32", Number(0x2FFF0000) + Number(0xFFFFFFF0u) + "xxxxxxxx", -2},
      {"beyond the buffer", Number(0x2FFF0000) + Number(4000) + std::string(4000, '\0') + Number(88), -2},
      {"whole request", Number(0x1FFF0000) + Text("Vimbo API") + Text("c") + Text("md"), 4 + 14 + 6 + 7},
      {"request text unterminated", Number(0x1FFF0000) + Text("Vimbo API") + Number(1) + "c" + Text("md"), -2},
      {"request still coming", Number(0x1FFF0000) + Text("Vimbo API") + Number(3), -1},
  };
  for (const Case& c : cases) {
    std::string bytes = c.bytes + "trailing";
    if (c.expected < 0) bytes = c.bytes;
    tavir_wux::CNsPackage package;
    package.BindData(&bytes[0], static_cast<int>(bytes.size()));
    EXPECT_EQ(package.ValidPackage(), c.expected) << c.what;
    if (c.expected > 0) {
      EXPECT_EQ(package.Length(), c.expected) << c.what;
    }
  }
}

}  // namespace
