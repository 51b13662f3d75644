#include "testfront/TestExchange.h"

#include <gtest/gtest.h>

#include <cstring>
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

  Package Next() {
    Package package;
    WireFrame frame;
    EXPECT_TRUE(client.ReadFrame(&frame));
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
    ASSERT_TRUE(client.Send(XmpFrame(FtdcBytes('\0', chain, series, tid, ++sent, requestId, fields))));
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
