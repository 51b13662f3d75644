// Public. The records of the alternate market-data interface: plain structs of character
// arrays, 32-bit signed integers and doubles in declaration order, with natural alignment
// and host byte order. A character array holds a text ended by a zero byte unless the text
// fills the whole array. Usable from any thread; owns nothing.
//
// Unlike the records of the other two libraries, which clear themselves, these have no
// constructor: a local "CMorixFtdcReqUserLoginField login;" leaves every member holding
// whatever bytes were there, and a request sends them (valgrind reports them). Clear a
// record before use: value-initialise it ("CMorixFtdcReqUserLoginField login{};" or
// "= {}", which zeroes every member) or memset it to 0.
#pragma once

#include <cstdint>

// Response information.
struct CMorixFtdcRspInfoField {
  int32_t ErrorID;  // 0 for success
  char ErrorMsg[81];
};

// Logout request and logout response.
struct CMorixFtdcUserLogoutField {
  char BrokerID[11];
  char UserID[16];
};

// Instrument of a subscription response.
struct CMorixFtdcSpecificInstrumentField {
  char InstrumentID[31];
};

// Login request.
struct CMorixFtdcReqUserLoginField {
  char TradingDay[9];
  char BrokerID[11];
  char UserID[16];
  char Password[41];
  char UserProductInfo[11];
  char InterfaceProductInfo[11];
  char ProtocolInfo[11];
  char MacAddress[21];
  char ReservedInfo[41];  // not read by the library
  char IPAddress[46];
};

// Login response.
struct CMorixFtdcRspUserLoginField {
  char TradingDay[9];
  char LoginTime[9];
  char BrokerID[11];
  char UserID[16];
  char TradingSystemName[41];
};

// Depth market data.
struct CMorixFtdcDepthMarketDataField {
  char TradingDay[9];
  char InstrumentID[31];
  char ExchangeID[9];
  char ExchangeInstrumentID[31];
  double LastPrice;
  double PreSettlementPrice;
  double PreClosePrice;
  double PreOpenInterest;
  double OpenPrice;
  double HighestPrice;
  double LowestPrice;
  int32_t Volume;
  double Turnover;
  double OpenInterest;
  double ClosePrice;
  double SettlementPrice;
  double UpperLimitPrice;
  double LowerLimitPrice;
  double PreDelta;
  double CurrDelta;
  char UpdateTime[9];
  int32_t UpdateMillisec;
  double BidPrice1;
  int32_t BidVolume1;
  double AskPrice1;
  int32_t AskVolume1;
  double BidPrice2;
  int32_t BidVolume2;
  double AskPrice2;
  int32_t AskVolume2;
  double BidPrice3;
  int32_t BidVolume3;
  double AskPrice3;
  int32_t AskVolume3;
  double BidPrice4;
  int32_t BidVolume4;
  double AskPrice4;
  int32_t AskVolume4;
  double BidPrice5;
  int32_t BidVolume5;
  double AskPrice5;
  int32_t AskVolume5;
  double AvgPrice;
  char ActionDay[9];
};
