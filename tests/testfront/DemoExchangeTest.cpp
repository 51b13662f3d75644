// zenq_testfront's front and exchange serving client after client: traders that send
// orders and market-data clients that subscribe come and go, and the front keeps nothing
// of them but the returns of their orders on the private topic, which resuming clients
// ask for.
#include "testfront/DemoExchange.h"

#include <gtest/gtest.h>

#include <string>

#include "ftdfield/FtdData.h"
#include "startup/WuxRegister.h"
#include "support/TempDir.h"
#include "testfront/ExchangeTrader.h"
#include "testfront/RawClient.h"

namespace {

using tavir_wux::CDemoExchange;
using tavir_wux::kExchangePrivateTopic;
using namespace wuxtest;

class DemoExchangeTest : public ::testing::Test {
 public:
  static void SetUpTestSuite() { tavir_wux::CWuxRegister::Init(); }
};

TEST_F(DemoExchangeTest, KeepsNothingOfClientsThatCameAndWentButTheirOrderReturns) {
  CDemoExchange demo(0, 0, 100);
  TempDir flow;
  constexpr int kRuns = 3;
  for (int run = 1; run <= kRuns; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    const std::string id = std::to_string(run);
    ExchangeTrader trader(flow.Path() + "/", demo.Front().Location());
    trader.LogIn();
    trader.InsertOrder(id.c_str());
    ASSERT_TRUE(trader.log.WaitFor("return " + id));

    // A market-data client subscribes (one instrument, then the topic counts) and goes.
    RawClient market(demo.Front().Port());
    CFTDZenqSpecificInstrumentField instrument;
    SetText(instrument.InstrumentID, "cu2501");
    std::string body(static_cast<size_t>(CFTDZenqSpecificInstrumentField::m_Describe.m_nStreamSize), '\0');
    CFTDZenqSpecificInstrumentField::m_Describe.StructToStream(&instrument, &body[0], false);
    ASSERT_TRUE(market.Send(XmpFrame(FtdcBytes('\0', 'C', 1, 0x5072, 1, 0, FieldBytes(0x3052, body)))));
    ASSERT_TRUE(market.Send(XmpFrame(FtdcBytes('\0', 'L', 1, 0x5072, 2, 0, ""))));
    for (uint32_t tid : {0x5073u, 0x5071u}) {
      WireFrame frame;
      ASSERT_TRUE(market.ReadFrame(&frame));
      EXPECT_EQ(ReadBe32(frame.content, 2 + 8), tid);
    }
    demo.Exchange().Tick();
    EXPECT_EQ(demo.Front().RequestCount(), 0u) << "nothing kept of live clients either";
  }

  ASSERT_TRUE(demo.Front().WaitForLive(0));
  demo.Front().Run([] {});  // the end hooks follow the count on the front's thread
  EXPECT_EQ(demo.Front().ConnectionsHeld(), 0u);
  EXPECT_EQ(demo.Front().RequestCount(), 0u);
  EXPECT_TRUE(demo.Front().DisconnectReasons().empty());
  EXPECT_EQ(demo.Exchange().SubscribedConnections(), 0u);
  EXPECT_EQ(demo.Exchange().MarketsHeld(), 0u);
  EXPECT_EQ(demo.Front().TopicKept(kExchangePrivateTopic), static_cast<size_t>(kRuns));
}

}  // namespace
