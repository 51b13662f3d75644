#include "testfront/TestExchange.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "ftdfield/FtdData.h"
#include "startup/WuxRegister.h"
#include "testfront/ExchangeStart.h"
#include "testfront/RawClient.h"
#include "testfront/TestFront.h"

using namespace tavir_wux;
using namespace wuxtest;

namespace {

// One received package: header words and fields, cut by hand from a plain frame.
struct Package {
  uint16_t series = 0;
  char chain = 0;
  uint32_t tid = 0, sequenceNo = 0, requestId = 0;
  std::vector<std::pair<uint16_t, std::string>> fields;

  template <class T>
  bool Get(T* record, int nth = 0) const {
    for (const auto& field : fields) {
      if (field.first == T::m_Describe.m_FieldID && nth-- == 0) {
        T::m_Describe.StreamToStructPartial(record, field.second.data(), false, static_cast<int>(field.second.size()));
        return true;
      }
    }
    return false;
  }
};

template <class T>
std::string Field(const T& record) {
  std::string body(static_cast<size_t>(T::m_Describe.m_nStreamSize), '\0');
  T::m_Describe.StructToStream(&record, &body[0], false);
  return FieldBytes(T::m_Describe.m_FieldID, body);
}

template <class T>
T Add(const T& base, const T& delta) {
  T sum;
  const unsigned char* a = reinterpret_cast<const unsigned char*>(&base);
  const unsigned char* d = reinterpret_cast<const unsigned char*>(&delta);
  unsigned char* s = reinterpret_cast<unsigned char*>(&sum);
  for (size_t i = 0; i < sizeof(T); ++i) s[i] = static_cast<unsigned char>(a[i] + d[i]);
  return sum;
}

class TestExchangeTest : public ::testing::Test {
 public:
  static void SetUpTestSuite() { CWuxRegister::Init(); }

  Package Next() { return Next(&client); }
  static Package Next(RawClient* from) {
    Package package;
    WireFrame frame;
    EXPECT_TRUE(from->ReadFrame(&frame));
    if (frame.content.size() < 34) return package;
    const std::string ftdc = frame.content.substr(2);
    package.chain = ftdc[3];
    package.series = ReadBe16(ftdc, 6);
    package.tid = ReadBe32(ftdc, 8);
    package.sequenceNo = ReadBe32(ftdc, 12);
    package.requestId = ReadBe32(ftdc, 16);
    for (size_t at = 32; at + 4 <= ftdc.size();) {
      uint16_t id = ReadBe16(ftdc, at);
      uint16_t length = ReadBe16(ftdc, at + 2);
      package.fields.emplace_back(id, ftdc.substr(at + 4, length));
      at += 4 + length;
    }
    return package;
  }

  void Request(uint32_t tid, uint32_t requestId, const std::string& fields, char chain = 'L', uint16_t series = 1) {
    Request(&client, tid, requestId, fields, chain, series);
  }
  void Request(RawClient* to, uint32_t tid, uint32_t requestId, const std::string& fields, char chain = 'L',
               uint16_t series = 1) {
    ASSERT_TRUE(to->Send(XmpFrame(FtdcBytes('\0', chain, series, tid, ++sent, requestId, fields))));
  }

  CTestFront front;
  // Started at midnight: its topics are numbered from 1.
  CTestExchange exchange{&front, 100, LocalTime(0, 0, 0)};
  RawClient client{front.Port()};
  uint32_t sent = 0;
};

TEST_F(TestExchangeTest, PlaysLoginOrderAndMarketDataOnTheirSeriesAndTopics) {
  CFTDZenqReqUserLoginField login;
  strcpy(login.UserID, "u1");
  strcpy(login.BrokerID, "b1");
  CFTDZenqDisseminationField privateTopic, marketTopic;
  privateTopic.SequenceSeries = 2;
  marketTopic.SequenceSeries = 100;
  // The market topic is followed from the subscription on.
  Request(0x5001, 1, Field(privateTopic) + Field(login));

  Package p = Next();
  EXPECT_EQ(p.tid, 0x5002u);
  EXPECT_EQ(p.series, 0);
  EXPECT_EQ(p.requestId, 1u);
  CFTDZenqRspUserLoginField rsp;
  ASSERT_TRUE(p.Get(&rsp));
  EXPECT_STREQ(rsp.UserID, "u1");
  EXPECT_STREQ(rsp.BrokerID, "b1");
  EXPECT_EQ(strlen(rsp.TradingDay), 8u);
  CFTDZenqRspInfoField info;
  ASSERT_TRUE(p.Get(&info));
  EXPECT_EQ(info.ErrorID, 0);
  p = Next();
  EXPECT_EQ(p.tid, 0x550Bu);
  EXPECT_EQ(p.series, 1);
  EXPECT_EQ(p.sequenceNo, 1u);

  CFTDZenqInputOrderField order;
  strcpy(order.InstrumentID, "cu2501");
  strcpy(order.UserOrderLocalID, "7");
  order.Volume = 3;
  order.LimitPrice = 71000;
  Request(0x5020, 2, Field(order));
  p = Next();
  EXPECT_EQ(p.tid, 0x5021u);
  EXPECT_EQ(p.series, 1);
  EXPECT_EQ(p.sequenceNo, 2u);
  EXPECT_EQ(p.requestId, 2u);
  p = Next();
  EXPECT_EQ(p.tid, 0x5033u);
  EXPECT_EQ(p.series, 2);
  EXPECT_EQ(p.sequenceNo, 1u);
  CFTDZenqOrderField rtn;
  ASSERT_TRUE(p.Get(&rtn));
  EXPECT_STREQ(rtn.InstrumentID, "cu2501");
  EXPECT_STREQ(rtn.OrderSysID, "1");
  EXPECT_STREQ(rtn.OrderLocalID, "7");
  EXPECT_EQ(rtn.VolumeRemain, 3);
  EXPECT_EQ(rtn.LimitPrice, 71000);

  CFTDZenqSpecificInstrumentField instrument;
  strcpy(instrument.InstrumentID, "cu2501");
  Request(0x5072, 0, Field(instrument), 'C');
  privateTopic.SequenceNo = 1;  // the client's counts: the return above is not sent again
  Request(0x5072, 0, Field(privateTopic) + Field(marketTopic));
  p = Next();
  EXPECT_EQ(p.tid, 0x5073u);
  EXPECT_EQ(p.series, 1);
  // The snapshot to the subscriber alone, on the response path.
  p = Next();
  EXPECT_EQ(p.tid, 0x5071u);
  EXPECT_EQ(p.series, 0);
  EXPECT_EQ(p.sequenceNo, 0u);
  EXPECT_EQ(p.requestId, 100u) << "market data names its topic in the request id";
  CFTDZenqDepthMarketDataField snapshot;
  ASSERT_TRUE(p.Get(&snapshot));
  EXPECT_STREQ(snapshot.InstrumentID, "cu2501");
  // The market topic is followed from its end, whatever the count.
  p = Next();
  EXPECT_EQ(p.tid, 0x5031u);
  EXPECT_EQ(p.series, 0);
  CFTDZenqDisseminationField end;
  ASSERT_TRUE(p.Get(&end));
  EXPECT_EQ(end.SequenceSeries, 100);
  EXPECT_EQ(end.SequenceNo, 0);
  EXPECT_EQ(p.fields.size(), 1u) << "the private topic resumes from its count unannounced";

  exchange.Tick();
  p = Next();
  EXPECT_EQ(p.tid, 0x5070u);
  EXPECT_EQ(p.series, 100);
  EXPECT_EQ(p.sequenceNo, 1u);
  EXPECT_EQ(p.requestId, 100u);
  CFTDZenqDepthMarketDataField delta;
  ASSERT_TRUE(p.Get(&delta));
  EXPECT_STREQ(delta.InstrumentID, "cu2501") << "the key travels as it is";
  CFTDZenqDepthMarketDataField merged = Add(snapshot, delta);
  memcpy(merged.InstrumentID, delta.InstrumentID, sizeof merged.InstrumentID);
  EXPECT_EQ(merged.Volume, snapshot.Volume + 1);
  EXPECT_EQ(merged.LastPrice, snapshot.LastPrice + 5);
  EXPECT_EQ(merged.AskPrice1, merged.LastPrice + 5);
  EXPECT_STREQ(merged.TradingDay, snapshot.TradingDay);
}

CFTDZenqSpecificInstrumentField Instrument(const std::string& id) {
  CFTDZenqSpecificInstrumentField instrument;
  strcpy(instrument.InstrumentID, id.c_str());
  return instrument;
}

// The next packages are one chain of responses of tid: one per instrument, in order,
// only the last one marked last.
void ExpectChain(RawClient* client, uint32_t tid, const std::vector<std::string>& ids) {
  for (size_t i = 0; i < ids.size(); ++i) {
    SCOPED_TRACE("response " + std::to_string(i));
    Package p = TestExchangeTest::Next(client);
    ASSERT_EQ(p.tid, tid);
    EXPECT_EQ(p.series, 1);
    EXPECT_EQ(p.chain, i + 1 == ids.size() ? 'L' : 'C');
    CFTDZenqSpecificInstrumentField instrument;
    ASSERT_TRUE(p.Get(&instrument));
    EXPECT_EQ(instrument.InstrumentID, ids[i]);
    CFTDZenqRspInfoField info;
    ASSERT_TRUE(p.Get(&info));
    EXPECT_EQ(info.ErrorID, 0);
  }
}

// A subscription comes as packages of at most 88 instruments and a closing package with
// topic counts only; an unsubscription as packages of instruments, the last one marked
// last. Each request is answered once its last package came, as one chain.
TEST_F(TestExchangeTest, AnswersEachSubscriptionAndUnsubscriptionAsOneChain) {
  CFTDZenqDisseminationField marketTopic;
  marketTopic.SequenceSeries = 100;
  for (size_t count : {1, 3, 88, 100}) {
    SCOPED_TRACE(std::to_string(count) + " instruments");
    std::vector<std::string> ids;
    for (size_t i = 0; i < count; ++i) ids.push_back("n" + std::to_string(count) + "x" + std::to_string(i));
    for (uint32_t tid : {0x5072u, 0x5074u}) {
      std::string fields;
      for (size_t i = 0; i < count; ++i) {
        fields += Field(Instrument(ids[i]));
        if ((i + 1) % 88 != 0 && i + 1 != count) continue;
        Request(tid, 0, fields, tid == 0x5074 && i + 1 == count ? 'L' : 'C');
        fields.clear();
      }
      if (tid == 0x5072) Request(tid, 0, Field(marketTopic), 'L');
      ASSERT_NO_FATAL_FAILURE(ExpectChain(&client, tid + 1, ids));
      if (tid == 0x5074) continue;
      for (const std::string& id : ids) {
        Package p = Next();
        ASSERT_EQ(p.tid, 0x5071u);
        CFTDZenqDepthMarketDataField snapshot;
        ASSERT_TRUE(p.Get(&snapshot));
        EXPECT_EQ(snapshot.InstrumentID, id);
      }
      EXPECT_EQ(Next().tid, 0x5031u) << "the market topic, followed from its end";
    }
  }
  EXPECT_EQ(exchange.MarketsHeld(), 0u);

  // Requests without instruments: one response each all the same, marked last.
  Request(0x5072, 0, "", 'C');
  Request(0x5072, 0, Field(marketTopic), 'L');
  Request(0x5074, 0, "", 'L');
  for (uint32_t tid : {0x5073u, 0x5031u, 0x5075u}) {
    Package p = Next();
    ASSERT_EQ(p.tid, tid);
    if (tid == 0x5031) continue;
    EXPECT_EQ(p.chain, 'L');
    ASSERT_EQ(p.fields.size(), 1u) << "the response information alone";
    CFTDZenqRspInfoField info;
    EXPECT_TRUE(p.Get(&info));
  }

  // Each connection's packages make its own request.
  RawClient other(front.Port());
  const size_t received = front.RequestCount();
  Request(0x5072, 0, Field(Instrument("a1")), 'C');
  ASSERT_TRUE(front.WaitForRequests(received + 1));
  Request(&other, 0x5072, 0, Field(Instrument("b1")), 'C');
  Request(&other, 0x5072, 0, "", 'L');
  ASSERT_NO_FATAL_FAILURE(ExpectChain(&other, 0x5073, {"b1"}));
  Request(0x5072, 0, "", 'L');
  ASSERT_NO_FATAL_FAILURE(ExpectChain(&client, 0x5073, {"a1"}));
}

// A request whose connection ends before its last package goes with the connection;
// another connection's request in the middle of its packages goes on.
TEST_F(TestExchangeTest, RequestsCutShortByTheirConnectionsEndGoWithIt) {
  Request(0x5072, 0, Field(Instrument("a1")), 'C');
  {
    RawClient leaving(front.Port());
    Request(&leaving, 0x5072, 0, Field(Instrument("b1")), 'C');
    Request(&leaving, 0x5074, 0, Field(Instrument("b2")), 'C');
    ASSERT_TRUE(front.WaitForRequests(3));
    EXPECT_EQ(exchange.RequestsGathered(), 3u);
  }
  ASSERT_TRUE(front.WaitForLive(1));
  front.Run([] {});  // the end hook follows the count on the front's thread
  EXPECT_EQ(exchange.RequestsGathered(), 1u);
  Request(0x5072, 0, "", 'L');
  ASSERT_NO_FATAL_FAILURE(ExpectChain(&client, 0x5073, {"a1"}));
  EXPECT_EQ(Next().tid, 0x5071u);
  EXPECT_EQ(exchange.RequestsGathered(), 0u);
}

// A market goes with its last follower only: a connection that unsubscribes a name it
// does not follow (or no longer does) leaves the followers' market as it is.
TEST_F(TestExchangeTest, UnsubscribingANameNotFollowedLeavesOthersMarket) {
  struct Case {
    const char* label;
    std::vector<std::string> subscribed;                    // by the other connection first
    std::vector<std::vector<std::string>> unsubscriptions;  // then, one request each
    size_t markets;                                         // held after them
  };
  const Case cases[] = {
      {"never subscribed anything", {}, {{"cu2501"}}, 1},
      {"follows another instrument", {"al2502"}, {{"cu2501"}}, 2},
      {"unsubscribed it before", {"cu2501", "al2502"}, {{"cu2501"}, {"cu2501"}}, 2},
      {"names it twice in one request", {"cu2501"}, {{"cu2501", "cu2501"}}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    CTestFront caseFront;
    CTestExchange caseExchange(&caseFront, 100);
    // Subscribes ids in one package; first: the snapshot of the first of them.
    auto subscribe = [this](RawClient* by, const std::vector<std::string>& ids, CFTDZenqDepthMarketDataField* first) {
      std::string fields;
      for (const std::string& id : ids) fields += Field(Instrument(id));
      Request(by, 0x5072, 0, fields);
      ASSERT_NO_FATAL_FAILURE(ExpectChain(by, 0x5073, ids));
      for (size_t i = 0; i < ids.size(); ++i) {
        Package p = Next(by);
        ASSERT_EQ(p.tid, 0x5071u);
        if (i == 0) {
          ASSERT_TRUE(p.Get(first));
        }
      }
    };
    RawClient follower(caseFront.Port()), other(caseFront.Port());
    CFTDZenqDepthMarketDataField snapshot, ignored;
    ASSERT_NO_FATAL_FAILURE(subscribe(&follower, {"cu2501"}, &snapshot));
    if (!c.subscribed.empty()) {
      ASSERT_NO_FATAL_FAILURE(subscribe(&other, c.subscribed, &ignored));
    }
    for (const std::vector<std::string>& ids : c.unsubscriptions) {
      std::string fields;
      for (const std::string& id : ids) fields += Field(Instrument(id));
      Request(&other, 0x5074, 0, fields);
      ASSERT_NO_FATAL_FAILURE(ExpectChain(&other, 0x5075, ids));
    }
    EXPECT_EQ(caseExchange.MarketsHeld(), c.markets);

    // The follower still gets the market's changes: the one of this tick comes before the
    // answer to its next request.
    caseExchange.Tick();
    Request(&follower, 0x5074, 0, "");
    Package p = Next(&follower);
    ASSERT_EQ(p.tid, 0x5070u) << "no change after the other's unsubscription";
    CFTDZenqDepthMarketDataField delta;
    ASSERT_TRUE(p.Get(&delta));
    EXPECT_STREQ(delta.InstrumentID, "cu2501");
    EXPECT_EQ(Add(snapshot, delta).Volume, 1);
    EXPECT_EQ(Next(&follower).tid, 0x5075u);

    // The market went on, not made afresh.
    RawClient later(caseFront.Port());
    CFTDZenqDepthMarketDataField laterSnapshot;
    ASSERT_NO_FATAL_FAILURE(subscribe(&later, {"cu2501"}, &laterSnapshot));
    EXPECT_EQ(laterSnapshot.Volume, 1);
  }
}

// The local date (YYYYMMDD) or time (HH:MM:SS) of at.
std::string Local(std::chrono::system_clock::time_point at, const char* format) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(at);
  std::tm local;
  localtime_r(&seconds, &local);
  char text[16];
  std::strftime(text, sizeof text, format, &local);
  return text;
}

// What every depth record of a market must hold, however long the run. The open interest
// moves one per trade with the price, from 1000 at 10000: within 801-1199 while bid and ask
// stay within the limits.
::testing::AssertionResult Sound(const CFTDZenqDepthMarketDataField& d, double highest, double lowest) {
  if (d.LowerLimitPrice <= d.BidPrice1 && d.BidPrice1 < d.LastPrice && d.LastPrice < d.AskPrice1 &&
      d.AskPrice1 <= d.UpperLimitPrice && 801 <= d.OpenInterest && d.OpenInterest <= 1199 &&
      d.HighestPrice == highest && d.LowestPrice == lowest) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "limits " << d.LowerLimitPrice << "-" << d.UpperLimitPrice << " bid "
                                       << d.BidPrice1 << " last " << d.LastPrice << " ask " << d.AskPrice1
                                       << " open interest " << d.OpenInterest << " highest " << d.HighestPrice
                                       << " (" << highest << ") lowest " << d.LowestPrice << " (" << lowest << ")";
}

// Five hours of ticks every 500 ms, through the tick's clock, from a run started before
// midnight: the market stays within its limits and every record carries the run's trading
// day and the time of its change to the millisecond.
TEST_F(TestExchangeTest, MarketStaysSoundThroughALongDayAcrossMidnight) {
  CTestFront dayFront;
  CTestExchange day(&dayFront, 100, LocalTime(21, 0, 0, -1));
  RawClient dayClient(dayFront.Port());
  Request(&dayClient, 0x5001, 1, Field(CFTDZenqReqUserLoginField()));
  Package p = Next(&dayClient);
  CFTDZenqRspUserLoginField login;
  ASSERT_TRUE(p.Get(&login));
  const std::string tradingDay = login.TradingDay;
  EXPECT_EQ(tradingDay, Local(LocalTime(21, 0, 0, -1), "%Y%m%d"));
  EXPECT_EQ(Next(&dayClient).tid, 0x550Bu);

  Request(&dayClient, 0x5072, 0, Field(Instrument("cu2501")), 'C');
  Request(&dayClient, 0x5072, 0, "", 'L');
  EXPECT_EQ(Next(&dayClient).tid, 0x5073u);
  p = Next(&dayClient);
  CFTDZenqDepthMarketDataField depth;
  ASSERT_TRUE(p.Get(&depth));
  EXPECT_EQ(depth.TradingDay, tradingDay) << "made today, in yesterday's trading day";
  double highest = depth.LastPrice, lowest = depth.LastPrice;
  ASSERT_TRUE(Sound(depth, highest, lowest));
  double leastInterest = depth.OpenInterest, mostInterest = depth.OpenInterest;

  constexpr int kTicks = 5 * 3600 * 2;
  const auto start = LocalTime(22, 0, 0, -1);
  for (int i = 1; i <= kTicks; ++i) {
    const auto at = start + std::chrono::milliseconds(500 * i);
    day.Tick(at);
    p = Next(&dayClient);
    CFTDZenqDepthMarketDataField delta;
    ASSERT_TRUE(p.Get(&delta)) << "tick " << i;
    depth = Add(depth, delta);
    memcpy(depth.InstrumentID, delta.InstrumentID, sizeof depth.InstrumentID);
    highest = std::max(highest, depth.LastPrice);
    lowest = std::min(lowest, depth.LastPrice);
    leastInterest = std::min(leastInterest, depth.OpenInterest);
    mostInterest = std::max(mostInterest, depth.OpenInterest);
    ASSERT_TRUE(Sound(depth, highest, lowest)) << "tick " << i;
    ASSERT_EQ(depth.Volume, i);
    ASSERT_EQ(depth.TradingDay, tradingDay) << "tick " << i;
    ASSERT_EQ(depth.ActionDay, Local(at, "%Y%m%d")) << "tick " << i;
    ASSERT_EQ(depth.UpdateTime, Local(at, "%H:%M:%S")) << "tick " << i;
    ASSERT_EQ(depth.UpdateMillisec, i % 2 == 0 ? 0 : 500) << "tick " << i;
  }
  // It went to either limit and back, and the open interest to either end of its range.
  EXPECT_LT(lowest, depth.LowerLimitPrice + 100);
  EXPECT_GT(highest, depth.UpperLimitPrice - 100);
  EXPECT_EQ(leastInterest, 801);
  EXPECT_EQ(mostInterest, 1199);
  EXPECT_NE(depth.ActionDay, tradingDay) << "the day changed";
}

TEST_F(TestExchangeTest, AnswersQueriesOnTheQuerySeriesWithInstrumentsAsDifferences) {
  CFTDZenqReqUserLoginField login;
  strcpy(login.UserID, "q1");
  Request(0x503F, 4, Field(login));
  Package p = Next();
  EXPECT_EQ(p.tid, 0x5040u) << "the query connection's login, without limits";
  EXPECT_EQ(p.series, 0);
  CFTDZenqRspUserLoginField rsp;
  ASSERT_TRUE(p.Get(&rsp));
  EXPECT_STREQ(rsp.UserID, "q1");

  CFTDZenqQryInstrumentField query;
  Request(0x504B, 5, Field(query));
  p = Next();
  EXPECT_EQ(p.tid, 0x504Cu);
  EXPECT_EQ(p.series, 4);
  EXPECT_EQ(p.sequenceNo, 1u);
  CFTDZenqFirstPackageField mark;
  ASSERT_TRUE(p.Get(&mark));
  EXPECT_EQ(mark.IsFirstPackage, '1');
  CFTDZenqRspInstrumentField first, delta;
  ASSERT_TRUE(p.Get(&first, 0));
  ASSERT_TRUE(p.Get(&delta, 1));
  EXPECT_STREQ(first.InstrumentID, "cu2501");
  CFTDZenqRspInstrumentField second = Add(first, delta);
  EXPECT_STREQ(second.InstrumentID, "al2502");
  EXPECT_EQ(second.PriceTick, 5);

  CFTDZenqQryInvestorAccountField account;
  strcpy(account.InvestorID, "i1");
  Request(0x5049, 6, Field(account));
  p = Next();
  EXPECT_EQ(p.tid, 0x504Au);
  EXPECT_EQ(p.series, 4);
  EXPECT_EQ(p.sequenceNo, 2u);
  CFTDZenqRspInvestorAccountField balance;
  ASSERT_TRUE(p.Get(&balance));
  EXPECT_STREQ(balance.InvestorID, "i1");
  EXPECT_EQ(balance.Available, 1000000);
}

TEST_F(TestExchangeTest, RefusesUnplayedRequestsWithTheirOwnResponseOnTheirSeries) {
  struct Case {
    const char* label;
    uint32_t tid;
    uint16_t series;
    uint32_t responseTid;
  };
  const Case cases[] = {
      {"order action", 0x5022, 1, 0x5023},
      {"order query", 0x5041, 4, 0x5042},
      {"system time", 0x5080, 4, 0x5081},
      {"fee query: its response is the next package, not the next TID", 0x5059, 4, 0x5060},
      {"no response of its own", 0x501B, 1, 0x5000},
      {"followed by the request-limit announcement", 0x550A, 1, 0x5000},
      {"on no flow: the plain response path", 0x5022, 0, 0x5023},
  };
  CFTDZenqQryOrderField query;
  uint32_t requestId = 10;
  uint32_t numbered[5] = {};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Not requests: no answer, and the next frame is the answer to the request.
    Request(0x5023, 99, "", 'L', c.series);
    Request(0x7777, 99, "", 'L', c.series);
    // One answer per request, after its last package.
    Request(c.tid, ++requestId, Field(query), 'C', c.series);
    Request(c.tid, requestId, Field(query), 'L', c.series);
    Package p = Next();
    EXPECT_EQ(p.tid, c.responseTid);
    EXPECT_EQ(p.series, c.series);
    EXPECT_EQ(p.chain, 'L');
    EXPECT_EQ(p.requestId, requestId);
    EXPECT_EQ(p.sequenceNo, c.series == 0 ? 0u : ++numbered[c.series]);
    ASSERT_EQ(p.fields.size(), 1u) << "the error alone";
    CFTDZenqRspInfoField info;
    ASSERT_TRUE(p.Get(&info));
    EXPECT_EQ(info.ErrorID, kExchangeErrorNotSupported);
    EXPECT_STREQ(info.ErrorMsg, "not supported by the test front");
  }
}

}  // namespace
