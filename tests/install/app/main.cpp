// Creates and releases a trader API object: prints the version and "released".
#include <cstdio>

#include "ZenqFtdcTraderApi.h"

class QuietSpi : public CZenqFtdcTraderSpi {};

int main(int argc, char** argv) {
  int major = 0;
  int minor = 0;
  const char* version = CZenqFtdcTraderApi::GetVersion(major, minor);
  std::printf("version %s %d.%d\n", version, major, minor);
  QuietSpi spi;
  CZenqFtdcTraderApi* api = CZenqFtdcTraderApi::CreateFtdcTraderApi(argc > 1 ? argv[1] : "./");
  api->RegisterSpi(&spi);
  CFTDZenqReqUserLoginField login;  // a record of the installed records header
  std::printf("login record of %zu bytes\n", sizeof(login));
  api->Release();
  std::printf("released\n");
  return 0;
}
