#include "ftdfield/FTDCPackageDefineMap.h"

namespace {

const int PACKAGE_DEFINE_BUCKETS = 53;

}  // namespace

CFTDCPackageDefineMap* g_PackageDefineMap = nullptr;

CFTDCPackageDefineMap::CFTDCPackageDefineMap(TPackageDefine* table, int count)
    : tavir_wux::CHashMap<unsigned long, TPackageDefine*, tavir_wux::HashInt>(PACKAGE_DEFINE_BUCKETS) {
  for (int i = 0; i < count; ++i) {
    Insert(table[i].TID, &table[i]);
  }
}

CFTDCPackageDefineMap::~CFTDCPackageDefineMap() = default;

void InitPackageDefineMap() {
  if (g_PackageDefineMap == nullptr) {
    g_PackageDefineMap = new CFTDCPackageDefineMap(g_PackageDefineTable, g_PackageDefineCount);
  }
}

void ExitPackageDefineMap() {
  delete g_PackageDefineMap;
  g_PackageDefineMap = nullptr;
}
