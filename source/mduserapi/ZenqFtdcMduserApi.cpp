// The exported members of the market-data interface other than the factory.
// The records with their descriptions come before the public header (see FtdData.h).
#include "ftdfield/FtdData.h"
#include "mduserapi/ZenqFtdcMduserApi.h"
#include "vimboapi/zenquserapi/SystemVersion.h"

namespace {

constexpr int kMajorVersion = 1;
constexpr int kMinorVersion = 12;

}  // namespace

// Both constructors only install the interface's table: there is nothing to copy.
CZenqFtdcMduserApi::CZenqFtdcMduserApi() {}

CZenqFtdcMduserApi::CZenqFtdcMduserApi(const CZenqFtdcMduserApi&) : CZenqFtdcMduserApi() {}

CZenqFtdcMduserApi& CZenqFtdcMduserApi::operator=(const CZenqFtdcMduserApi&) { return *this; }

CZenqFtdcMduserApi::~CZenqFtdcMduserApi() {}

const char* CZenqFtdcMduserApi::GetVersion(int& nMajorVersion, int& nMinorVersion) {
  nMajorVersion = kMajorVersion;
  nMinorVersion = kMinorVersion;
  return tavir_wux::kSystemVersion;  // constant, without build date or time
}
