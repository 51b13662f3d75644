// The handlers with steps of their own, and what the common paths do with unusual
// fields, driven with packages made in memory: the instrument query's differences, the
// certificate pieces, dissemination, the response path's routing and login hook, short,
// long and overrunning fields. The test thread stands in for the reactor thread (the
// engine is not started).
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/TempDir.h"
#include "vimboapi/zenquserapi/CallRecorder.h"
#include "vimboapi/zenquserapi/EngineTestSupport.h"
#include "vimboapi/zenquserapi/PackageBuilder.h"
#include "vimboapi/zenquserapi/UserSubscriber.h"

namespace {

using namespace enginetest;

// "本地认证失败", GBK.
const char kLocalCertificationFailed[] = "\xb1\xbe\xb5\xd8\xc8\xcf\xd6\xa4\xca\xa7\xb0\xdc";

struct EnginePeek : CFtdcUserApiImplBase {
  static std::atomic<bool>& SubmitLocalInfo(CFtdcUserApiImplBase* engine) {
    return engine->*(&EnginePeek::m_bSubmitLocalInfo);
  }
};

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

size_t LineCount(const std::string& text) { return static_cast<size_t>(std::count(text.begin(), text.end(), '\n')); }

CFTDZenqRspInfoField Info(int errorId, const char* message = "") {
  CFTDZenqRspInfoField info;
  info.ErrorID = errorId;
  strcpy(info.ErrorMsg, message);
  return info;
}

class EngineSpecialHandlers : public ::testing::Test {
 protected:
  void SetUp() override {
    base_ = MakeEngine(dir_.Path() + "/", "TraderApi");
    engine_ = static_cast<CFtdcUserApiImpl*>(base_);
    ASSERT_EQ(engine_->OpenResponseLog(log_.c_str()), 0);
  }
  void TearDown() override { engine_->Release(); }
  void Respond(PackageBuilder& package) { engine_->HandleResponse(package.Get(), nullptr); }

  wuxtest::TempDir dir_;
  std::string log_ = dir_.File("rsp.log");
  CallRecorder spi_;
  CFtdcUserApiImplBase* base_ = nullptr;
  CFtdcUserApiImpl* engine_ = nullptr;
};

// --- Instrument query differences.

// base + difference, byte by byte over the members (the instrument record has padding).
void AddTo(CFTDZenqRspInstrumentField& base, const CFTDZenqRspInstrumentField& difference) {
  const CFieldDescribe& describe = CFTDZenqRspInstrumentField::m_Describe;
  for (int m = 0; m < describe.m_nMemberCount; ++m) {
    for (int i = 0; i < describe.m_Members[m].m_nSize; ++i) {
      int at = describe.m_Members[m].m_nStructOffset + i;
      reinterpret_cast<unsigned char*>(&base)[at] += reinterpret_cast<const unsigned char*>(&difference)[at];
    }
  }
}

// A difference of arbitrary bytes: doubles that are no number at all (a signalling NaN),
// numbers that carry from byte to byte when added as integers.
CFTDZenqRspInstrumentField Difference(int seed) {
  CFTDZenqRspInstrumentField difference = Filled<CFTDZenqRspInstrumentField>(seed);
  const uint64_t signalling = 0x7FF0000000000001ull + static_cast<uint64_t>(seed);
  memcpy(&difference.PriceTick, &signalling, sizeof signalling);
  const uint64_t ones = 0x00FF00FF00FF00FFull;
  memcpy(&difference.StrikePrice, &ones, sizeof ones);
  difference.DeliveryYear = 0x01FF01FF;
  return difference;
}

TEST_F(EngineSpecialHandlers, InstrumentRecordsAreDifferencesToThePreviousOne) {
  engine_->RegisterSpi(&spi_);
  CFTDZenqRspInstrumentField base;  // the engine's first base: DeliveryYear 1900, DeliveryMonth 1
  CFTDZenqFirstPackageField first;
  first.IsFirstPackage = '1';
  CFTDZenqFirstPackageField notFirst;
  notFirst.IsFirstPackage = '0';

  // Without a mark the first record adds to the default record; a mark '0' clears nothing.
  std::vector<CFTDZenqRspInstrumentField> expected;
  PackageBuilder p0(0x504C, FTDC_CHAIN_LAST);
  p0.Add(notFirst).Add(Difference(1));
  AddTo(base, Difference(1));
  expected.push_back(base);
  Respond(p0);
  // A first-package mark, wherever it stands, starts again from zero; the differences
  // continue across packages and responses.
  PackageBuilder p1(0x504C, FTDC_CHAIN_CONTINUE);
  p1.Add(Difference(2)).Add(first).Add(Difference(3));
  base = CFTDZenqRspInstrumentField();
  memset(static_cast<void*>(&base), 0, sizeof base);
  AddTo(base, Difference(2));
  expected.push_back(base);
  AddTo(base, Difference(3));
  expected.push_back(base);
  Respond(p1);
  PackageBuilder p2(0x504C, FTDC_CHAIN_LAST);
  p2.Add(Info(0)).Add(Difference(4));
  AddTo(base, Difference(4));
  expected.push_back(base);
  Respond(p2);

  std::vector<TCall> calls = spi_.Calls();
  ASSERT_EQ(calls.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(calls[i].name, "OnRspQryInstrument");
    EXPECT_EQ(calls[i].record, Image(expected[i])) << "record " << i;
  }
  EXPECT_TRUE(calls[0].last);
  EXPECT_FALSE(calls[1].last);
  EXPECT_FALSE(calls[2].last);
  EXPECT_TRUE(calls[3].last);
  EXPECT_EQ(Image(engine_->GetInstrumentBase()), Image(expected.back()));
}

TEST_F(EngineSpecialHandlers, InstrumentBaseAdvancesWithoutACallbackObject) {
  CFTDZenqFirstPackageField first;
  first.IsFirstPackage = '1';
  CFTDZenqRspInstrumentField whole = Filled<CFTDZenqRspInstrumentField>(7);
  strcpy(whole.InstrumentID, "IF2401");
  PackageBuilder p1(0x504C, FTDC_CHAIN_CONTINUE);
  p1.Add(first).Add(whole);  // from zero, the first difference is the record itself
  Respond(p1);

  CFTDZenqRspInstrumentField next = whole;
  strcpy(next.InstrumentID, "IF2402");
  next.VolumeMultiple = 300;
  CFTDZenqRspInstrumentField difference;
  const CFieldDescribe& describe = CFTDZenqRspInstrumentField::m_Describe;
  for (int m = 0; m < describe.m_nMemberCount; ++m) {
    for (int i = 0; i < describe.m_Members[m].m_nSize; ++i) {
      int at = describe.m_Members[m].m_nStructOffset + i;
      reinterpret_cast<unsigned char*>(&difference)[at] = static_cast<unsigned char>(
          reinterpret_cast<unsigned char*>(&next)[at] - reinterpret_cast<unsigned char*>(&whole)[at]);
    }
  }
  engine_->RegisterSpi(&spi_);
  PackageBuilder p2(0x504C, FTDC_CHAIN_LAST);
  p2.Add(difference);
  Respond(p2);

  std::vector<TCall> calls = spi_.Calls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].record, Image(next));
  // The line of the undelivered record shows it whole, not its difference.
  std::string log = ReadFile(log_);
  EXPECT_NE(log.find("IsLast[0],,RspInfo is NULL,[CFTDZenqRspInstrumentField,ExchangeID,"), std::string::npos);
  EXPECT_NE(log.find(",InstrumentID,IF2401,"), std::string::npos) << log;
  EXPECT_NE(log.find(",InstrumentID,IF2402,"), std::string::npos) << log;
}

// --- Certificate pieces.

CFTDZenqDSUserCertRspDataField Piece(int current, int total, char fill, size_t length = 800, char mode = '2') {
  CFTDZenqDSUserCertRspDataField piece;
  strcpy(piece.AppID, "app");
  piece.AppIDType = mode;
  memset(piece.UserCertRspData, fill, length);
  piece.TotalNum = total;
  piece.CurrentNum = current;
  return piece;
}

TEST_F(EngineSpecialHandlers, CertificatePiecesAreJoinedAndAFailedRegistrationAnswered) {
  engine_->RegisterSpi(&spi_);
  for (int current = 1; current <= 3; ++current) {
    PackageBuilder piece(0x5091);
    piece.RequestId(6).Add(Piece(current, 3, static_cast<char>('a' + current), current == 3 ? 10 : 800));
    Respond(piece);
    if (current < 3) {
      EXPECT_EQ(spi_.Count(), 0u) << "no callback before the last piece";
    }
  }
  EXPECT_EQ(LineCount(ReadFile(log_)), 3u);
  std::vector<TCall> calls = spi_.Calls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_TRUE(calls[0].hasRecord);
  EXPECT_TRUE(calls[0].last);
  EXPECT_EQ(calls[0].requestId, 6);
  // This text is no certificate: registration fails and is answered as such, also
  // where the package had no information field; the text stays until a new piece 1.
  EXPECT_TRUE(calls[0].hasInfo);
  EXPECT_EQ(calls[0].errorId, -1);
  EXPECT_EQ(calls[0].errorMsg, kLocalCertificationFailed);
  EXPECT_EQ(engine_->GetCertificateText(), std::string(800, 'b') + std::string(800, 'c') + std::string(10, 'd'));
}

TEST_F(EngineSpecialHandlers, CertificateTextNeverOutgrowsItsAnnouncedPieces) {
  engine_->RegisterSpi(&spi_);
  // Two pieces announced, pieces numbered 1, 3, 4 arrive: the third would pass the
  // announced size. It is answered as a failed registration at once, the text dropped,
  // and the rest of that certificate, up to its last piece, ignored.
  for (int current : {1, 3, 4, 5, 2}) {
    PackageBuilder piece(0x5091);
    piece.Add(Piece(current, 2, 'x'));
    Respond(piece);
  }
  std::vector<TCall> calls = spi_.Calls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].errorId, -1);
  EXPECT_EQ(calls[0].errorMsg, kLocalCertificationFailed);
  EXPECT_EQ(engine_->GetCertificateText(), "");
  // A new certificate starts afresh.
  PackageBuilder again(0x5091);
  again.Add(Piece(1, 1, 'y', 20));
  Respond(again);
  ASSERT_EQ(spi_.Count(), 2u);
  EXPECT_EQ(engine_->GetCertificateText(), std::string(20, 'y'));
}

TEST_F(EngineSpecialHandlers, CertificateTextStopsAtItsCeiling) {
  engine_->RegisterSpi(&spi_);
  const int total = 1000000;  // announces far more than the ceiling allows
  const size_t limit = CFtdcUserApiImpl::MAX_CERTIFICATE_TEXT;
  const int overflowing = static_cast<int>(limit / 800) + 1;
  for (int current = 1; current <= overflowing + 2; ++current) {
    PackageBuilder piece(0x5091);
    piece.Add(Piece(current, total, 'z'));
    Respond(piece);
    ASSERT_LE(engine_->GetCertificateText().size(), limit);
    ASSERT_EQ(spi_.Count(), current < overflowing ? 0u : 1u) << "piece " << current;
  }
  EXPECT_EQ(spi_.Calls()[0].errorId, -1);
}

TEST_F(EngineSpecialHandlers, CertificateAnswersWithoutPieces) {
  engine_->RegisterSpi(&spi_);
  EnginePeek::SubmitLocalInfo(base_) = true;
  PackageBuilder first(0x5091);
  first.Add(Piece(1, 2, 'q'));
  Respond(first);
  // A refusal is passed on at once, after one line, and changes nothing.
  PackageBuilder refused(0x5091);
  refused.Add(Info(33, "no")).Add(Piece(2, 2, 'r'));
  Respond(refused);
  // The answer to the short request switches the submission before logins.
  CFTDZenqDSAppInfoField appInfo;
  appInfo.IsToSubmitProxyDSLocalInfo = 0;
  PackageBuilder shortAnswer(0x5091);
  shortAnswer.Add(Piece(1, 1, 's', 5)).Add(appInfo);
  Respond(shortAnswer);
  EXPECT_FALSE(EnginePeek::SubmitLocalInfo(base_));
  // No piece at all: a call with no record and no line.
  PackageBuilder none(0x5091);
  none.Add(Info(0));
  Respond(none);

  std::vector<TCall> calls = spi_.Calls();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].errorId, 33);
  EXPECT_EQ(calls[1].errorId, 0);
  EXPECT_FALSE(calls[1].hasInfo);
  EXPECT_TRUE(calls[1].hasRecord);
  EXPECT_FALSE(calls[2].hasRecord);
  EXPECT_TRUE(calls[2].last);
  EXPECT_EQ(engine_->GetCertificateText(), std::string(800, 'q'));
  // first piece, refusal, short answer and its information record.
  EXPECT_EQ(LineCount(ReadFile(log_)), 4u);
}

// --- Request-limit announcements.

TEST_F(EngineSpecialHandlers, AnnouncedLimitsAreInstalledWithoutACallbackObject) {
  CManualClockSource clock(1700000000u);
  engine_->SetFlowControlClock(&clock);
  CFTDZenqApiReqLimitField limits;
  limits.TradeMaxPerSec = 1;
  limits.TradeUnlimitSec = 0;
  limits.QueryMaxPerSec = 2;
  limits.QueryUnlimitSec = 0;
  PackageBuilder package(0x550B);
  package.Add(Info(9, "whatever the information says")).Add(limits);
  Respond(package);
  clock.Advance(1000);
  for (uint16_t topic : {1, 4}) {
    CFtdcUserSubscriber* subscriber = engine_->GetSubscriber(topic);
    EXPECT_EQ(subscriber->CheckFlowControl(), 0) << "ends the start period";
    int passed = 0;
    while (subscriber->CheckFlowControl() == 0 && passed < 10) ++passed;
    EXPECT_EQ(passed, topic == 1 ? 1 : 2) << "topic " << topic;
  }
  EXPECT_NE(ReadFile(log_).find("CFtdcUserApiImpl::OnRspApiReqLimit,0,IsLast[0],9,"), std::string::npos);
}

// --- Dissemination, routing and the login hook.

TEST_F(EngineSpecialHandlers, DisseminationSetsTheCountsOfSubscribedTopics) {
  engine_->RegisterSpi(&spi_);
  CFTDZenqDisseminationField dialog;
  dialog.SequenceSeries = 0x10001;  // the topic is the low 16 bits
  dialog.SequenceNo = 5;
  CFTDZenqDisseminationField query;
  query.SequenceSeries = 4;
  query.SequenceNo = 17;
  CFTDZenqDisseminationField unknown;
  unknown.SequenceSeries = 99;
  unknown.SequenceNo = 3;
  PackageBuilder package(0x5031);
  package.Series(0).Add(dialog).Add(unknown).Add(query);
  Respond(package);
  EXPECT_EQ(engine_->GetSubscriber(1)->GetReceivedCount(), 5);
  EXPECT_EQ(engine_->GetSubscriber(4)->GetReceivedCount(), 17);
  EXPECT_EQ(engine_->GetSubscriber(99), nullptr);
  EXPECT_EQ(spi_.Count(), 0u);
  EXPECT_EQ(ReadFile(log_), "");
}

TEST_F(EngineSpecialHandlers, ResponsePathTopics) {
  engine_->RegisterSpi(&spi_);
  PackageBuilder depth(0x5071);
  depth.Series(5, 40).RequestId(0xABCD0003).Add(Filled<CFTDZenqDepthMarketDataField>(1));
  Respond(depth);
  PackageBuilder trade(0x5032);
  trade.Series(6, 41).RequestId(0x00000003).Add(Filled<CFTDZenqTradeField>(1));
  Respond(trade);
  // Differences of a topic without a subscriber go straight to the depth store.
  CFTDZenqDepthMarketDataField delta;
  strcpy(delta.InstrumentID, "IF2401");
  PackageBuilder deltas(0x5070);
  deltas.Series(0, 42).RequestId(0x00000007).Add(delta);
  Respond(deltas);
  std::vector<TCall> calls = spi_.Calls();
  ASSERT_EQ(calls.size(), 9u);
  EXPECT_EQ(calls[0].topic, 3) << "market data: the low 16 bits of the request-id word";
  EXPECT_EQ(calls[0].sequenceNo, 40);
  EXPECT_EQ(calls[3].topic, 6) << "anything else: its series";
  EXPECT_EQ(calls[6].topic, 7);
  EXPECT_EQ(calls[7].name, "OnRtnDepthMarketData");
}

TEST_F(EngineSpecialHandlers, IncompleteLoginAnswersReachTheApplicationAndKeepTheTradingDay) {
  engine_->RegisterSpi(&spi_);
  CFTDZenqRspUserLoginField login;
  strcpy(login.TradingDay, "20240102");
  login.DataCenterID = 2;
  PackageBuilder noInfo(0x5002);
  noInfo.Add(login);
  Respond(noInfo);
  PackageBuilder noRecord(0x5040);
  noRecord.Add(Info(0));
  Respond(noRecord);
  EXPECT_STRNE(engine_->GetTradingDay(), "20240102") << "an incomplete answer moves nothing";

  CFTDZenqRspUserLoginField refusedLogin = login;
  strcpy(refusedLogin.TradingDay, "20990101");
  PackageBuilder refused(0x5002);
  refused.Add(Info(3, "bad")).Add(refusedLogin);
  Respond(refused);
  EXPECT_STRNE(engine_->GetTradingDay(), "20990101");

  PackageBuilder good(0x5040);
  good.Add(login).Add(Info(0));
  Respond(good);
  EXPECT_STREQ(engine_->GetTradingDay(), "20240102");
  std::vector<TCall> calls = spi_.Calls();
  ASSERT_EQ(calls.size(), 4u) << "no login answer is swallowed";
  EXPECT_EQ(calls[0].name, "OnRspUserLogin");
  EXPECT_FALSE(calls[0].hasInfo);
  EXPECT_EQ(calls[1].name, "OnRspQueryUserLogin");
  EXPECT_FALSE(calls[1].hasRecord);
  EXPECT_EQ(calls[2].name, "OnRspUserLogin");
  EXPECT_EQ(calls[2].errorId, 3);
  EXPECT_EQ(calls[3].name, "OnRspQueryUserLogin");
}

// --- Fields that are short, long or claim more than the package holds.

TEST_F(EngineSpecialHandlers, ShortLongAndOverrunningFields) {
  engine_->RegisterSpi(&spi_);
  CFTDZenqRspExchangeField exchange;
  strcpy(exchange.ExchangeID, "SHFE");
  strcpy(exchange.ExchangeName, "Shanghai");
  const uint16_t id = CFTDZenqRspExchangeField::m_Describe.m_FieldID;
  const std::string wire = WireOf(exchange);

  PackageBuilder package(0x504E);
  package.Bytes(FieldBytes(id, wire.substr(0, 11)))            // an older, shorter version
      .Bytes(FieldBytes(id, wire + std::string(9, 'z')))       // a newer, longer one
      .Bytes(FieldBytes(id, ""))                               // empty: a cleared record
      .Bytes(FieldBytes(id, wire.substr(0, 20), 500))          // claims more than there is
      .Bytes(FieldBytes(id, wire));                            // never seen
  Respond(package);

  CFTDZenqRspExchangeField shortRecord;
  strcpy(shortRecord.ExchangeID, "SHFE");
  std::vector<TCall> calls = spi_.Calls();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].record, Image(shortRecord));
  EXPECT_EQ(calls[1].record, Image(exchange));
  EXPECT_EQ(calls[2].record, Image(CFTDZenqRspExchangeField()));
  EXPECT_FALSE(calls[1].last);
  EXPECT_TRUE(calls[2].last) << "the last record seen in a package marked 'L'";

  // A field header cut by the package's end: nothing of the type is seen.
  PackageBuilder cut(0x504E);
  cut.Bytes(FieldBytes(id, wire).substr(0, 3));
  Respond(cut);
  ASSERT_EQ(spi_.Count(), 4u);
  EXPECT_FALSE(spi_.Calls()[3].hasRecord);
}

}  // namespace
