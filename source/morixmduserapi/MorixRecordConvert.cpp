/*
 * Copies records between the alternate and engine layouts member by member, by name, never by
 * offset. Each conversion first zeroes its whole destination, then copies texts through CopyText
 * and assigns numbers one by one. CopyText's rule depends only on the two array widths, chosen at
 * compile time.
 */
#include "morixmduserapi/MorixRecordConvert.h"

#include <cstddef>
#include <cstring>

#include "ftdfield/FtdData.h"

namespace tavir_wux {

namespace {

// One text member into another; the widths decide the rule.
template <size_t N, size_t M>
void CopyText(char (&to)[N], const char (&from)[M]) {
  // Equal widths: all N bytes are copied, including any after the terminator, so a text that fills
  // the array stays unterminated as it was.
  if constexpr (M == N) {
    memcpy(to, from, N);
  } else if constexpr (M < N) {
    // Nothing beyond the source member is read.
    memcpy(to, from, M);
    // For example, a 9-byte source into a 13-byte member copies 9 bytes and zeroes the last 4.
    memset(to + M, 0, N - M);
  } else {
    // Wider source: only the first N bytes are taken, and if no zero byte is among them the last
    // becomes one. A 40-character text into a 31-byte member therefore arrives as its first 30
    // characters.
    memcpy(to, from, N);
    if (memchr(to, '\0', N) == nullptr) {
      to[N - 1] = '\0';
    }
  }
}

template <class Record>
void Clear(Record& record) {
  // Zeroes every byte, padding included, so whatever the stack held before never reaches the
  // engine or the application.
  memset(static_cast<void*>(&record), 0, sizeof(record));
}

}  // namespace

void ToEngineRecord(const CMorixFtdcReqUserLoginField& from, CFTDZenqReqUserLoginField& to) {
  // Cleared first because the engine record has members this one lacks; ReservedInfo is skipped.
  Clear(to);
  CopyText(to.TradingDay, from.TradingDay);
  CopyText(to.UserID, from.UserID);
  CopyText(to.BrokerID, from.BrokerID);
  CopyText(to.Password, from.Password);
  CopyText(to.UserProductInfo, from.UserProductInfo);
  CopyText(to.InterfaceProductInfo, from.InterfaceProductInfo);
  CopyText(to.ProtocolInfo, from.ProtocolInfo);
  CopyText(to.IPAddress, from.IPAddress);
  CopyText(to.MacAddress, from.MacAddress);
}

void ToEngineRecord(const CMorixFtdcUserLogoutField& from, CFTDZenqReqUserLogoutField& to) {
  Clear(to);
  CopyText(to.BrokerID, from.BrokerID);
  CopyText(to.UserID, from.UserID);
}

void ToMorixRecord(const CFTDZenqRspInfoField& from, CMorixFtdcRspInfoField& to) {
  Clear(to);
  to.ErrorID = from.ErrorID;
  CopyText(to.ErrorMsg, from.ErrorMsg);
}

void ToMorixRecord(const CFTDZenqRspUserLogoutField& from, CMorixFtdcUserLogoutField& to) {
  Clear(to);
  CopyText(to.BrokerID, from.BrokerID);
  CopyText(to.UserID, from.UserID);
}

void ToMorixRecord(const CFTDZenqSpecificInstrumentField& from,
                   CMorixFtdcSpecificInstrumentField& to) {
  Clear(to);
  CopyText(to.InstrumentID, from.InstrumentID);
}

void ToMorixRecord(const CFTDZenqRspUserLoginField& from, CMorixFtdcRspUserLoginField& to) {
  Clear(to);
  CopyText(to.TradingDay, from.TradingDay);
  CopyText(to.LoginTime, from.LoginTime);
  CopyText(to.BrokerID, from.BrokerID);
  CopyText(to.UserID, from.UserID);
  CopyText(to.TradingSystemName, from.TradingSystemName);
}

void ToMorixRecord(const CFTDZenqDepthMarketDataField& from, CMorixFtdcDepthMarketDataField& to) {
  Clear(to);
  CopyText(to.TradingDay, from.TradingDay);
  CopyText(to.InstrumentID, from.InstrumentID);
  CopyText(to.ExchangeID, from.ExchangeID);
  // Both members take the engine's InstrumentID, each cut to its own 31 bytes.
  CopyText(to.ExchangeInstrumentID, from.InstrumentID);
  CopyText(to.UpdateTime, from.UpdateTime);
  CopyText(to.ActionDay, from.ActionDay);
  // Numbers by name: the engine keeps the book levels in another order.
  to.LastPrice = from.LastPrice;
  to.PreSettlementPrice = from.PreSettlementPrice;
  to.PreClosePrice = from.PreClosePrice;
  to.PreOpenInterest = from.PreOpenInterest;
  to.OpenPrice = from.OpenPrice;
  to.HighestPrice = from.HighestPrice;
  to.LowestPrice = from.LowestPrice;
  to.Volume = from.Volume;
  to.Turnover = from.Turnover;
  to.OpenInterest = from.OpenInterest;
  to.ClosePrice = from.ClosePrice;
  to.SettlementPrice = from.SettlementPrice;
  to.UpperLimitPrice = from.UpperLimitPrice;
  to.LowerLimitPrice = from.LowerLimitPrice;
  to.PreDelta = from.PreDelta;
  to.CurrDelta = from.CurrDelta;
  to.UpdateMillisec = from.UpdateMillisec;
  to.BidPrice1 = from.BidPrice1;
  to.BidVolume1 = from.BidVolume1;
  to.AskPrice1 = from.AskPrice1;
  to.AskVolume1 = from.AskVolume1;
  to.BidPrice2 = from.BidPrice2;
  to.BidVolume2 = from.BidVolume2;
  to.AskPrice2 = from.AskPrice2;
  to.AskVolume2 = from.AskVolume2;
  to.BidPrice3 = from.BidPrice3;
  to.BidVolume3 = from.BidVolume3;
  to.AskPrice3 = from.AskPrice3;
  to.AskVolume3 = from.AskVolume3;
  to.BidPrice4 = from.BidPrice4;
  to.BidVolume4 = from.BidVolume4;
  to.AskPrice4 = from.AskPrice4;
  to.AskVolume4 = from.AskVolume4;
  to.BidPrice5 = from.BidPrice5;
  to.BidVolume5 = from.BidVolume5;
  to.AskPrice5 = from.AskPrice5;
  to.AskVolume5 = from.AskVolume5;
  to.AvgPrice = from.AvgPrice;
}

}  // namespace tavir_wux
