// The alternate records: their layouts, and every conversion to and from the engine's
// records (texts whole, zero-filled or cut with a terminator; numbers by name).

#include "morixmduserapi/MorixRecordConvert.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "ftdfield/FtdData.h"

using namespace tavir_wux;

namespace {

// Fills a whole record with a byte, so that a member left alone shows.
template <class Record>
void Soil(Record& record, unsigned char byte = 0xA5) {
  // The default byte 0xA5 is neither zero nor a letter, so a member the conversion skips differs
  // from both a zero-filled and a copied text.
  memset(static_cast<void*>(&record), byte, sizeof(record));
}

// The member's bytes as a string of its full width.
template <size_t N>
std::string Bytes(const char (&member)[N]) {
  // Takes all N bytes, zeros and leftovers after a terminator included, so a comparison sees the
  // padding and not only the C-string prefix.
  return std::string(member, N);
}

// A text padded with zeros to width N.
std::string Padded(const std::string& text, size_t width) {
  // resize also cuts a text longer than width; Padded("api", 41) gives "api" followed by 38 zero
  // bytes.
  std::string padded = text;
  padded.resize(width, '\0');
  return padded;
}

// Zero-fills the member, then copies at most N bytes: a text of N or more characters fills the
// member with no terminator.
template <size_t N>
void Put(char (&member)[N], const std::string& text) {
  memset(member, 0, N);
  memcpy(member, text.data(), text.size() < N ? text.size() : N);
}

// Letters cycle a to z, so Letters(30) is the alphabet followed by "abcd"; i = 26 wraps back to
// 'a'.
std::string Letters(size_t count) {
  std::string text;
  for (size_t i = 0; i < count; ++i) {
    text += static_cast<char>('a' + i % 26);
  }
  return text;
}

// Sizes and offsets are pinned as plain numbers, so any change to the alternate declarations that
// moves a member fails here.
TEST(MorixRecordConvertTest, LayoutsOfThePublicRecords) {
  // Two records share the engine's layout.
  EXPECT_EQ(sizeof(CMorixFtdcRspInfoField), sizeof(CFTDZenqRspInfoField));
  EXPECT_EQ(offsetof(CMorixFtdcRspInfoField, ErrorMsg), offsetof(CFTDZenqRspInfoField, ErrorMsg));
  EXPECT_EQ(sizeof(CMorixFtdcUserLogoutField), sizeof(CFTDZenqRspUserLogoutField));
  // The same alternate logout record is converted both to the engine's request and from its
  // response, so its size is checked against one and its member offset against the other.
  EXPECT_EQ(offsetof(CMorixFtdcUserLogoutField, UserID),
            offsetof(CFTDZenqReqUserLogoutField, UserID));
  // 31 bytes, the instrument text width that the depth record's InstrumentID is padded to below.
  EXPECT_EQ(sizeof(CMorixFtdcSpecificInstrumentField), 31u);
  EXPECT_EQ(sizeof(CMorixFtdcReqUserLoginField), 218u);
  EXPECT_EQ(offsetof(CMorixFtdcReqUserLoginField, ReservedInfo), 131u);
  EXPECT_EQ(offsetof(CMorixFtdcReqUserLoginField, IPAddress), 172u);
  EXPECT_EQ(sizeof(CMorixFtdcRspUserLoginField), 86u);
  EXPECT_EQ(offsetof(CMorixFtdcRspUserLoginField, TradingSystemName), 45u);
  // Depth market data, natural alignment worked out by hand.
  EXPECT_EQ(offsetof(CMorixFtdcDepthMarketDataField, ExchangeInstrumentID), 49u);
  // ExchangeInstrumentID starts at 49 and takes 31 bytes, ending at 80, which is already a
  // multiple of 8, so LastPrice follows with no padding.
  EXPECT_EQ(offsetof(CMorixFtdcDepthMarketDataField, LastPrice), 80u);
  EXPECT_EQ(offsetof(CMorixFtdcDepthMarketDataField, Volume), 136u);
  EXPECT_EQ(offsetof(CMorixFtdcDepthMarketDataField, Turnover), 144u);
  EXPECT_EQ(offsetof(CMorixFtdcDepthMarketDataField, UpdateTime), 208u);
  EXPECT_EQ(offsetof(CMorixFtdcDepthMarketDataField, UpdateMillisec), 220u);
  EXPECT_EQ(offsetof(CMorixFtdcDepthMarketDataField, BidPrice1), 224u);
  EXPECT_EQ(offsetof(CMorixFtdcDepthMarketDataField, AskVolume2), 280u);
  EXPECT_EQ(offsetof(CMorixFtdcDepthMarketDataField, AvgPrice), 384u);
  EXPECT_EQ(offsetof(CMorixFtdcDepthMarketDataField, ActionDay), 392u);
  // 408 is a multiple of 8, the alignment of the doubles in the record.
  EXPECT_EQ(sizeof(CMorixFtdcDepthMarketDataField), 408u);
}

TEST(MorixRecordConvertTest, LoginRequestToTheEngine) {
  CMorixFtdcReqUserLoginField from;
  Soil(from, 'R');  // every byte not written below is 'R'
  Put(from.TradingDay, "20261214");
  Put(from.BrokerID, "0001");
  Put(from.UserID, "u01");
  Put(from.Password, "secret");
  memcpy(from.UserProductInfo, "ABCDEFGHIJK", 11);  // full width, no terminator
  Put(from.InterfaceProductInfo, "api");
  Put(from.ProtocolInfo, "FTDC");
  Put(from.MacAddress, "00:11:22:33:44:55");
  Put(from.ReservedInfo, "reserved");
  Put(from.IPAddress, "192.0.2.7");
  // Soiled with 0xA5 so a member the conversion must zero but leaves alone shows as 0xA5 bytes.
  CFTDZenqReqUserLoginField to;
  Soil(to);
  ToEngineRecord(from, to);

  // Bytes compares whole widths, so equality means these members are equally wide on both sides
  // and every byte, zero padding included, is carried over.
  EXPECT_EQ(Bytes(to.TradingDay), Bytes(from.TradingDay));
  EXPECT_EQ(Bytes(to.BrokerID), Bytes(from.BrokerID));
  EXPECT_EQ(Bytes(to.UserID), Bytes(from.UserID));
  EXPECT_EQ(Bytes(to.Password), Bytes(from.Password));
  EXPECT_EQ(Bytes(to.IPAddress), Bytes(from.IPAddress));
  EXPECT_EQ(Bytes(to.MacAddress), Bytes(from.MacAddress));
  // Widened from 11 to 41: the 11 characters, then zeros; the next alternate member does
  // not leak in.
  EXPECT_EQ(Bytes(to.UserProductInfo), Padded("ABCDEFGHIJK", 41));
  // These are widened like UserProductInfo: the text, then zeros up to 41.
  EXPECT_EQ(Bytes(to.InterfaceProductInfo), Padded("api", 41));
  EXPECT_EQ(Bytes(to.ProtocolInfo), Padded("FTDC", 41));
  // No alternate counterpart: zero, whatever ReservedInfo holds.
  EXPECT_EQ(to.DataCenterID, 0);
  EXPECT_EQ(to.UserProductFileSize, 0);
  EXPECT_EQ(to.Authenticate2Type, '\0');
  EXPECT_EQ(Bytes(to.Authenticate2Password), std::string(41, '\0'));
  EXPECT_EQ(Bytes(to.TerminalCode), std::string(41, '\0'));
  // The whole engine record is searched, padding included, so ReservedInfo's text reaching any
  // byte of it would show.
  const std::string all(reinterpret_cast<const char*>(&to), sizeof(to));
  EXPECT_EQ(all.find("reserved"), std::string::npos);
}

TEST(MorixRecordConvertTest, RecordsOfTheSameLayoutAreCopied) {
  CMorixFtdcUserLogoutField logout;
  Soil(logout, 'L');  // full width, no terminators: copied as they are
  Put(logout.UserID, "u01");
  CFTDZenqReqUserLogoutField request;
  Soil(request);
  ToEngineRecord(logout, request);
  // Eleven 'L' bytes with no terminator arrive unchanged: same-layout records are copied, not cut.
  EXPECT_EQ(Bytes(request.BrokerID), std::string(11, 'L'));
  EXPECT_EQ(Bytes(request.UserID), Padded("u01", 16));

  CFTDZenqRspUserLogoutField response;
  Put(response.BrokerID, "0001");
  // All 16 bytes filled with no terminator, to show the full width comes back.
  memcpy(response.UserID, "0123456789abcdef", 16);
  CMorixFtdcUserLogoutField back;
  Soil(back);
  ToMorixRecord(response, back);
  EXPECT_EQ(Bytes(back.BrokerID), Padded("0001", 11));
  EXPECT_EQ(Bytes(back.UserID), "0123456789abcdef");

  CFTDZenqRspInfoField info;
  info.ErrorID = -3;
  // Letters(80) fills the engine's ErrorMsg with one terminator left; the alternate side must hold
  // those 80 letters followed by one zero.
  Put(info.ErrorMsg, Letters(80));  // the longest message arrives unchanged
  CMorixFtdcRspInfoField alternate;
  Soil(alternate);
  ToMorixRecord(info, alternate);
  EXPECT_EQ(alternate.ErrorID, -3);
  EXPECT_EQ(Bytes(alternate.ErrorMsg), Padded(Letters(80), 81));
}

// Narrowing: a text shorter than the destination arrives whole, a longer one is cut to
// the destination's width - 1 characters and a terminator.
TEST(MorixRecordConvertTest, TextsCutToTheAlternateWidths) {
  struct Case {
    size_t length;    // characters of the engine's text (41 fills the member, no terminator)
    size_t arriving;  // characters that arrive
  };
  // The engine's text is 41 wide and the alternate's 31: up to 30 characters arrive whole, and
  // from 31 on the text is cut to 30 plus a terminator, e.g. 35 gives 30. The 41 case has no
  // terminator in the source at all.
  const std::vector<Case> cases = {
      {0, 0}, {1, 1}, {30, 30}, {31, 30}, {35, 30}, {40, 30}, {41, 30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    CFTDZenqSpecificInstrumentField instrument;
    Soil(instrument, 'i');
    // At full width memcpy is used, so the source holds no terminator.
    if (c.length < sizeof(instrument.InstrumentID)) {
      Put(instrument.InstrumentID, Letters(c.length));
    } else {
      memcpy(instrument.InstrumentID, Letters(c.length).data(), c.length);
    }
    CMorixFtdcSpecificInstrumentField alternate;
    Soil(alternate);
    ToMorixRecord(instrument, alternate);
    // Building a string from the array reads to the first zero; since the record was soiled with
    // 0xA5, a match shows the cut text is followed by a terminator.
    EXPECT_EQ(std::string(alternate.InstrumentID), Letters(c.arriving));

    CFTDZenqDepthMarketDataField depth;
    // The depth record's InstrumentID gets the same bytes, so one source text is checked against
    // both alternate members it feeds.
    memcpy(depth.InstrumentID, instrument.InstrumentID, sizeof(depth.InstrumentID));
    CMorixFtdcDepthMarketDataField market;
    Soil(market);
    ToMorixRecord(depth, market);
    EXPECT_EQ(std::string(market.InstrumentID), Letters(c.arriving));
    EXPECT_EQ(std::string(market.ExchangeInstrumentID), Letters(c.arriving));
  }

  // The exchange, from 11 to 9; the trading-system name, from 61 to 41.
  struct Other {
    std::string text;
    std::string arriving;
  };
  // ExchangeID goes from 11 to 9 wide: 8 characters fit, and 10 are cut to 8.
  const std::vector<Other> exchanges = {
      {"SHFE", "SHFE"}, {"ABCDEFGH", "ABCDEFGH"}, {"ABCDEFGHIJ", "ABCDEFGH"}};
  for (const Other& c : exchanges) {
    CFTDZenqDepthMarketDataField depth;
    Put(depth.ExchangeID, c.text);
    CMorixFtdcDepthMarketDataField market;
    Soil(market);
    ToMorixRecord(depth, market);
    EXPECT_EQ(std::string(market.ExchangeID), c.arriving);
  }
  // TradingSystemName goes from 61 to 41: 40 characters fit, and 41 or 60 are cut to 40.
  const std::vector<Other> names = {
      {Letters(40), Letters(40)}, {Letters(41), Letters(40)}, {Letters(60), Letters(40)}};
  for (const Other& c : names) {
    CFTDZenqRspUserLoginField login;
    Put(login.TradingSystemName, c.text);
    CMorixFtdcRspUserLoginField alternate;
    Soil(alternate);
    ToMorixRecord(login, alternate);
    EXPECT_EQ(std::string(alternate.TradingSystemName), c.arriving);
  }
}

TEST(MorixRecordConvertTest, LoginResponseToTheApplication) {
  CFTDZenqRspUserLoginField login;
  Put(login.TradingDay, "20261214");
  Put(login.LoginTime, "09:05:07");
  Put(login.BrokerID, "0001");
  Put(login.UserID, "u01");
  Put(login.ExchangeTime, "09:05:06");
  Put(login.TradingSystemName, "system");
  login.SessionID = 77;
  CMorixFtdcRspUserLoginField alternate;
  Soil(alternate);
  ToMorixRecord(login, alternate);
  EXPECT_EQ(Bytes(alternate.TradingDay), Bytes(login.TradingDay));
  EXPECT_EQ(Bytes(alternate.LoginTime), Bytes(login.LoginTime));
  EXPECT_EQ(Bytes(alternate.BrokerID), Bytes(login.BrokerID));
  EXPECT_EQ(Bytes(alternate.UserID), Bytes(login.UserID));
  // The 6-character name arrives zero-padded to the alternate's 41 bytes.
  EXPECT_EQ(Bytes(alternate.TradingSystemName), Padded("system", 41));
}

// Each number of the engine's record gets a value of its own; every alternate number must
// hold the value of the engine member of its name, whatever the order of the members.
TEST(MorixRecordConvertTest, DepthNumbersGoByName) {
  CFTDZenqDepthMarketDataField depth;
  Put(depth.TradingDay, "20261214");
  Put(depth.UpdateTime, "09:05:07");
  Put(depth.ActionDay, "20261215");
  Put(depth.InstrumentID, "cu2701");
  Put(depth.ExchangeID, "SHFE");
  depth.PreSettlementPrice = 1.5;
  depth.PreClosePrice = 2.5;
  depth.PreOpenInterest = 3.5;
  depth.PreDelta = 4.5;
  depth.OpenPrice = 5.5;
  depth.HighestPrice = 6.5;
  depth.LowestPrice = 7.5;
  depth.ClosePrice = DBL_MAX;  // the mark of a value not set passes unchanged
  depth.UpperLimitPrice = 9.5;
  depth.LowerLimitPrice = 10.5;
  depth.SettlementPrice = 11.5;
  depth.CurrDelta = -12.5;
  depth.LastPrice = 13.5;
  depth.Volume = 14;
  depth.Turnover = 15.5;
  depth.OpenInterest = 16.5;
  // Book values encode their place: bid level n is n*100 + 1 (price n*100 + 1.25) and ask is n*100
  // + 2 (price n*100 + 2.25). They are assigned out of level order, so a conversion going by
  // position rather than by name shows.
  depth.BidPrice1 = 101.25;
  depth.BidVolume1 = 101;
  depth.AskPrice1 = 102.25;
  depth.AskVolume1 = 102;
  depth.BidPrice2 = 201.25;
  depth.BidVolume2 = 201;
  depth.BidPrice3 = 301.25;
  depth.BidVolume3 = 301;
  depth.AskPrice2 = 202.25;
  depth.AskVolume2 = 202;
  depth.AskPrice3 = 302.25;
  depth.AskVolume3 = 302;
  depth.BidPrice4 = 401.25;
  depth.BidVolume4 = 401;
  depth.BidPrice5 = 501.25;
  depth.BidVolume5 = 501;
  depth.AskPrice4 = 402.25;
  depth.AskVolume4 = 402;
  depth.AskPrice5 = 502.25;
  depth.AskVolume5 = -502;
  depth.UpdateMillisec = 500;
  depth.AvgPrice = 17.5;
  depth.HisHighestPrice = 99;
  depth.TotalBidVolume = 99;
  CMorixFtdcDepthMarketDataField market;
  Soil(market);
  ToMorixRecord(depth, market);

  EXPECT_EQ(Bytes(market.TradingDay), Bytes(depth.TradingDay));
  EXPECT_EQ(Bytes(market.UpdateTime), Bytes(depth.UpdateTime));
  EXPECT_EQ(Bytes(market.ActionDay), Bytes(depth.ActionDay));
  EXPECT_EQ(Bytes(market.InstrumentID), Padded("cu2701", 31));
  EXPECT_EQ(Bytes(market.ExchangeInstrumentID), Padded("cu2701", 31));
  EXPECT_EQ(Bytes(market.ExchangeID), Padded("SHFE", 9));
  EXPECT_EQ(market.LastPrice, 13.5);
  EXPECT_EQ(market.PreSettlementPrice, 1.5);
  EXPECT_EQ(market.PreClosePrice, 2.5);
  EXPECT_EQ(market.PreOpenInterest, 3.5);
  EXPECT_EQ(market.OpenPrice, 5.5);
  EXPECT_EQ(market.HighestPrice, 6.5);
  EXPECT_EQ(market.LowestPrice, 7.5);
  EXPECT_EQ(market.Volume, 14);
  EXPECT_EQ(market.Turnover, 15.5);
  EXPECT_EQ(market.OpenInterest, 16.5);
  EXPECT_EQ(market.ClosePrice, DBL_MAX);
  EXPECT_EQ(market.SettlementPrice, 11.5);
  EXPECT_EQ(market.UpperLimitPrice, 9.5);
  EXPECT_EQ(market.LowerLimitPrice, 10.5);
  EXPECT_EQ(market.PreDelta, 4.5);
  EXPECT_EQ(market.CurrDelta, -12.5);
  EXPECT_EQ(market.UpdateMillisec, 500);
  // Gathered into arrays indexed by level - 1 so that one loop checks all five levels.
  const double bidPrices[] = {market.BidPrice1, market.BidPrice2, market.BidPrice3,
                              market.BidPrice4, market.BidPrice5};
  const int32_t bidVolumes[] = {market.BidVolume1, market.BidVolume2, market.BidVolume3,
                                market.BidVolume4, market.BidVolume5};
  const double askPrices[] = {market.AskPrice1, market.AskPrice2, market.AskPrice3,
                              market.AskPrice4, market.AskPrice5};
  const int32_t askVolumes[] = {market.AskVolume1, market.AskVolume2, market.AskVolume3,
                                market.AskVolume4, market.AskVolume5 * -1};
  for (int level = 1; level <= 5; ++level) {
    SCOPED_TRACE(level);
    // For level 3: bid 301.25/301, ask 302.25/302; values ending in .25 are exact in binary, so
    // exact equality holds.
    EXPECT_EQ(bidPrices[level - 1], level * 100 + 1.25);
    EXPECT_EQ(bidVolumes[level - 1], level * 100 + 1);
    EXPECT_EQ(askPrices[level - 1], level * 100 + 2.25);
    EXPECT_EQ(askVolumes[level - 1], level * 100 + 2);
  }
  EXPECT_EQ(market.AvgPrice, 17.5);
}

}  // namespace
