// The FTDC package catalogue: which field types each package type (TID) carries, in
// which order and how often. g_PackageDefineTable is constant data; g_PackageDefineMap
// indexes it by TID. Built by InitPackageDefineMap() on the loading thread during start-up
// and destroyed by ExitPackageDefineMap() at unload; read-only in between, from any thread.
// The map owns its nodes, never the table rows.
#pragma once

#include <cstdint>

#include "datastruct/HashMap.h"
#include "ftdprotocol/FieldDescribe.h"

// One field type a package may carry.
struct TFieldUse {
  uint32_t FieldID;
  tavir_wux::CFieldDescribe* FieldDescribe;  // the field type's m_Describe; not owned
  int32_t MinOccur;                          // 0 or 1
  int32_t MaxOccur;                          // 1 or 1000
};

// One package type of the catalogue.
struct TPackageDefine {
  uint32_t TID;
  int32_t FieldUseCount;
  TFieldUse* FieldUses;  // FieldUseCount entries; fixed data, not owned
};

// TID -> catalogue row, 53 buckets. Rows go in table order, each at the head of its
// bucket's chain, so a chain lists its rows in reverse table order. Duplicate TIDs are not
// looked for. The table must outlive the map.
class CFTDCPackageDefineMap : public tavir_wux::CHashMap<unsigned long, TPackageDefine*, tavir_wux::HashInt> {
 public:
  CFTDCPackageDefineMap(TPackageDefine* table, int count);
  ~CFTDCPackageDefineMap() override;
};

// The catalogue rows in their fixed order, and how many there are.
extern TPackageDefine g_PackageDefineTable[];
extern const int g_PackageDefineCount;

// The process-wide catalogue: null before InitPackageDefineMap() and after
// ExitPackageDefineMap().
extern CFTDCPackageDefineMap* g_PackageDefineMap;

// Start-up step: builds g_PackageDefineMap from every row of g_PackageDefineTable. Runs
// after RegisterFtdFields() and before RegisterOldFtdFields().
void InitPackageDefineMap();
// Unload step: destroys g_PackageDefineMap (the rows are fixed data and stay).
void ExitPackageDefineMap();
