// Creates and releases a market-data API object and an alternate one: prints the version
// and "released" for each.
#include <cstdio>

#include "ZenqFtdcMduserApi.h"

void RunMorix(const char* flowPath);

class QuietSpi : public CZenqFtdcMduserSpi {};

int main(int argc, char** argv) {
  const char* flowPath = argc > 1 ? argv[1] : "./";
  int major = 0;
  int minor = 0;
  const char* version = CZenqFtdcMduserApi::GetVersion(major, minor);
  std::printf("md version %s %d.%d\n", version, major, minor);
  QuietSpi spi;
  CZenqFtdcMduserApi* api = CZenqFtdcMduserApi::CreateFtdcMduserApi(flowPath);
  api->RegisterSpi(&spi);
  CFTDZenqDepthMarketDataField depth;  // a record of the installed records header
  std::printf("depth record of %zu bytes\n", sizeof(depth));
  api->Release();
  std::printf("md released\n");
  RunMorix(flowPath);
  return 0;
}
