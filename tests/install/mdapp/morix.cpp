// The alternate interface in a file of its own: its header needs nothing else.
#include <cstdio>

#include "MorixFtdcMdApi.h"

class QuietMorixSpi : public CMorixFtdcMdSpi {};

void RunMorix(const char* flowPath) {
  QuietMorixSpi spi;
  CMorixFtdcMdApi* api = CMorixFtdcMdApi::CreateFtdcMdApi(flowPath, false, false);
  api->RegisterSpi(&spi);
  std::printf("alternate depth record of %zu bytes\n", sizeof(CMorixFtdcDepthMarketDataField));
  api->Release();
  std::printf("morix released\n");
}
