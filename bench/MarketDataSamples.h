// Shared by the framework benchmarks: the field descriptions a plain program must build
// itself, a sample depth-market-data record, and a subscriber that decodes each package
// of series 3 into that record and counts it. Benchmark thread only.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>

#include "ftdfield/FtdData.h"
#include "ftdprotocol/FTDCSubscriber.h"
#include "ftdprotocol/FtdcPackage.h"

namespace benchsupport {

// The libraries build the descriptions at load; a plain program does it here once.
inline void EnsureDescriptions() {
  if (CFTDZenqDepthMarketDataField::m_Describe.m_nMemberCount == 0) RegisterFtdFields();
}

inline CFTDZenqDepthMarketDataField SampleMarketData() {
  CFTDZenqDepthMarketDataField md;
  strcpy(md.TradingDay, "20250611");
  strcpy(md.InstrumentID, "rb2510");
  strcpy(md.ExchangeID, "SHFE");
  strcpy(md.UpdateTime, "10:15:03");
  md.LastPrice = 3456.0;
  md.BidPrice1 = 3455.0;
  md.AskPrice1 = 3457.0;
  md.BidVolume1 = 12;
  md.AskVolume1 = 30;
  md.Volume = 123456;
  md.OpenInterest = 654321.0;
  md.UpperLimitPrice = 3800.0;
  md.LowerLimitPrice = 3100.0;
  return md;
}

class CMarketDataSubscriber : public tavir_wux::CFTDCSubscriber {
 public:
  void SetCommPhaseNo(uint16_t) override {}
  uint16_t GetSequenceSeries() override { return 3; }
  int GetReceivedCount() override { return count; }
  int HandleMessage(tavir_wux::CFTDCPackage* package) override {
    CFTDZenqDepthMarketDataField md;
    if (package->GetSingleField(&CFTDZenqDepthMarketDataField::m_Describe, &md) > 0) ++decoded;
    benchmark::DoNotOptimize(md);
    ++count;
    return 0;
  }
  int count = 0;
  int64_t decoded = 0;
};

}  // namespace benchsupport
