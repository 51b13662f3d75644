// The exported members of the trader interface other than the factory.
// The records with their descriptions come before the public header (see FtdData.h).
#include "ftdfield/FtdData.h"
#include "traderapi/ZenqFtdcTraderApi.h"

#include "traderapi/TraderVersion.h"

// Both constructors only install the interface's table: there is nothing to copy.
CZenqFtdcTraderApi::CZenqFtdcTraderApi() {}

CZenqFtdcTraderApi::CZenqFtdcTraderApi(const CZenqFtdcTraderApi&) : CZenqFtdcTraderApi() {}

CZenqFtdcTraderApi& CZenqFtdcTraderApi::operator=(const CZenqFtdcTraderApi&) { return *this; }

CZenqFtdcTraderApi::~CZenqFtdcTraderApi() {}

const char* CZenqFtdcTraderApi::GetVersion(int& nMajorVersion, int& nMinorVersion) {
  nMajorVersion = tavir_wux::kMajorVersion;
  nMinorVersion = tavir_wux::kMinorVersion;
  return tavir_wux::TraderVersion();
}
