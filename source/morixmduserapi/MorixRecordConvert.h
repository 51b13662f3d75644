// Internal to the alternate market-data library. The passing of the alternate records to
// and from the engine's records: the login and logout requests on their way to the engine,
// the response information, logout and login responses, subscribed instruments and depth
// market data on their way to the application. Members go by name; texts of equal width
// are copied whole, a narrower source is zero-filled to the destination's width, and a
// wider source is cut so that the destination always ends with a terminator. Every
// destination is cleared first, so nothing of its earlier content remains. Any thread;
// owns nothing.
#pragma once

#include "morixmduserapi/MorixFtdcUserApiStruct.h"

struct CFTDZenqReqUserLoginField;
struct CFTDZenqReqUserLogoutField;
struct CFTDZenqRspInfoField;
struct CFTDZenqRspUserLogoutField;
struct CFTDZenqSpecificInstrumentField;
struct CFTDZenqRspUserLoginField;
struct CFTDZenqDepthMarketDataField;

namespace tavir_wux {

// Alternate to engine. ReservedInfo is not read; the engine members that have no
// alternate counterpart stay zero.
void ToEngineRecord(const CMorixFtdcReqUserLoginField& from, CFTDZenqReqUserLoginField& to);
void ToEngineRecord(const CMorixFtdcUserLogoutField& from, CFTDZenqReqUserLogoutField& to);

// Engine to alternate. The engine members that have no alternate counterpart are dropped.
void ToMorixRecord(const CFTDZenqRspInfoField& from, CMorixFtdcRspInfoField& to);
void ToMorixRecord(const CFTDZenqRspUserLogoutField& from, CMorixFtdcUserLogoutField& to);
void ToMorixRecord(const CFTDZenqSpecificInstrumentField& from,
                   CMorixFtdcSpecificInstrumentField& to);
void ToMorixRecord(const CFTDZenqRspUserLoginField& from, CMorixFtdcRspUserLoginField& to);
// ExchangeInstrumentID takes the engine's InstrumentID as well.
void ToMorixRecord(const CFTDZenqDepthMarketDataField& from, CMorixFtdcDepthMarketDataField& to);

}  // namespace tavir_wux
