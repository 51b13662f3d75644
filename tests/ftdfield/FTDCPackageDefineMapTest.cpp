#include "ftdfield/FTDCPackageDefineMap.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "DictionaryTable.h"
#include "ftdfield/FtdData.h"

using namespace ftdtest;

// Every row stands in table order and each field use names the right description.
TEST(FTDCPackageDefineMap, TableRowsFollowTheCatalogue) {
  LoadDictionary();
  const DictionaryTable& table = Table();
  std::map<std::string, const tavir_wux::CFieldDescribe*> describes;
  for (const RecordType& t : RecordTypes()) {
    describes[t.name] = t.describe;
  }
  ASSERT_EQ(g_PackageDefineCount, 272);
  ASSERT_EQ(table.packages.size(), 272u);
  std::set<const tavir_wux::CFieldDescribe*> used;
  for (int i = 0; i < g_PackageDefineCount; ++i) {
    const TPackageDefine& row = g_PackageDefineTable[i];
    const TablePackage& want = table.packages[i];
    SCOPED_TRACE(testing::Message() << "TID 0x" << std::hex << want.tid);
    EXPECT_EQ(row.TID, want.tid);
    ASSERT_EQ(row.FieldUseCount, static_cast<int>(want.uses.size()));
    for (int u = 0; u < row.FieldUseCount; ++u) {
      const TFieldUse& use = row.FieldUses[u];
      const TableField& field = table.fields[table.byName.at(want.uses[u].field)];
      EXPECT_EQ(use.FieldID, field.fieldId);
      EXPECT_EQ(use.FieldDescribe, describes.at(field.name));
      EXPECT_EQ(use.FieldDescribe->m_FieldID, use.FieldID);
      EXPECT_EQ(use.MinOccur, want.uses[u].minOccur);
      EXPECT_EQ(use.MaxOccur, want.uses[u].maxOccur);
      used.insert(use.FieldDescribe);
    }
  }
  // 19 of the 209 record types travel in no package, the legacy ones among them.
  EXPECT_EQ(used.size(), 190u);
  EXPECT_EQ(used.count(&CFTDZenqFirstPackageField::m_Describe), 0u);
  EXPECT_EQ(used.count(&CFTDZenqDSAppInfoField::m_Describe), 0u);
}

// The shape of the catalogue as it is known: counts of field uses per package and of
// occurrence ranges, and the response information closing every response.
TEST(FTDCPackageDefineMap, CatalogueFigures) {
  std::map<int, int> usesPerPackage;
  std::map<std::pair<int, int>, int> ranges;
  for (int i = 0; i < g_PackageDefineCount; ++i) {
    const TPackageDefine& row = g_PackageDefineTable[i];
    ++usesPerPackage[row.FieldUseCount];
    for (int u = 0; u < row.FieldUseCount; ++u) {
      ++ranges[{row.FieldUses[u].MinOccur, row.FieldUses[u].MaxOccur}];
    }
  }
  EXPECT_EQ(usesPerPackage, (std::map<int, int>{{1, 144}, {2, 124}, {3, 3}, {11, 1}}));
  EXPECT_EQ(ranges, (std::map<std::pair<int, int>, int>{{{1, 1}, 312}, {{1, 1000}, 78}, {{0, 1}, 13}, {{0, 1000}, 9}}));

  const DictionaryTable& table = Table();
  for (const TablePackage& p : table.packages) {
    bool answer = p.kind == "response" || p.kind == "error-return";
    bool closesWithInfo = p.uses.back().field == "CFTDZenqRspInfoField";
    EXPECT_EQ(answer, closesWithInfo) << std::hex << p.tid;
  }
  EXPECT_EQ(g_PackageDefineTable[0].TID, 0x5000u);
  EXPECT_EQ(g_PackageDefineTable[271].TID, 0x5550u);
}

// Rows go in table order at the head of their bucket (TID mod 53): each TID finds its
// own row and every chain lists its rows in reverse table order.
TEST(FTDCPackageDefineMap, MapHoldsEveryRowInReverseTableOrderPerBucket) {
  LoadDictionary();
  ASSERT_NE(g_PackageDefineMap, nullptr);
  EXPECT_EQ(g_PackageDefineMap->GetCount(), 272);
  EXPECT_EQ(g_PackageDefineMap->GetBucketCount(), 53);
  for (int i = 0; i < g_PackageDefineCount; ++i) {
    TPackageDefine** found = g_PackageDefineMap->Find(g_PackageDefineTable[i].TID);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(*found, &g_PackageDefineTable[i]);
  }
  std::map<unsigned long, std::vector<const TPackageDefine*>> chains;
  unsigned long lastBucket = 0;
  for (auto it = g_PackageDefineMap->begin(); it != g_PackageDefineMap->end(); ++it) {
    unsigned long bucket = it.Key() % 53;
    EXPECT_GE(bucket, lastBucket);
    EXPECT_EQ(it.Key(), (*it)->TID);
    lastBucket = bucket;
    chains[bucket].push_back(*it);
  }
  EXPECT_EQ(chains.size(), 53u);
  for (const auto& chain : chains) {
    EXPECT_GE(chain.second.size(), 4u);
    EXPECT_LE(chain.second.size(), 8u);
    for (size_t i = 1; i < chain.second.size(); ++i) {
      EXPECT_LT(chain.second[i], chain.second[i - 1]) << "bucket " << chain.first;
    }
  }
  // One chain written out: the catalogue's own order (0x7001.. after 0x506F) shows in it.
  std::vector<unsigned> bucket1;
  for (const TPackageDefine* row : chains[1]) {
    bucket1.push_back(row->TID);
  }
  EXPECT_EQ(bucket1, (std::vector<unsigned>{0x554D, 0x5518, 0x5129, 0x7002, 0x5055, 0x5020}));
}

TEST(FTDCPackageDefineMap, EmptyCountGivesEmptyBuckets) {
  for (int count : {0, -1}) {
    CFTDCPackageDefineMap map(g_PackageDefineTable, count);
    EXPECT_EQ(map.GetCount(), 0);
    EXPECT_EQ(map.GetBucketCount(), 53);
    EXPECT_TRUE(map.begin() == map.end());
  }
}

TEST(FTDCPackageDefineMap, ExitDestroysTheProcessWideMapAndInitBuildsItAgain) {
  LoadDictionary();
  ExitPackageDefineMap();
  EXPECT_EQ(g_PackageDefineMap, nullptr);
  InitPackageDefineMap();
  ASSERT_NE(g_PackageDefineMap, nullptr);
  EXPECT_EQ(g_PackageDefineMap->GetCount(), 272);
}
