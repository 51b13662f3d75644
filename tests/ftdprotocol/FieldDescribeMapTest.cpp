/*
 * Checks that GetFieldDescribeMap gives every thread the same registry, that Find locates
 * describes by field ID in its 53 buckets even when two IDs collide, and that
 * DestroyFieldDescribeMap drops the registry.
 */
#include "ftdprotocol/FieldDescribeMap.h"

#include <gtest/gtest.h>

#include <thread>

using namespace tavir_wux;

TEST(FieldDescribeMap, OneRegistryUntilItIsDestroyed) {
  static CFieldDescribe first(0x3001, 8, "CFirstField", "first");
  static CFieldDescribe second(0x3036, 8, "CSecondField", "second");  // 0x3036 = 0x3001 + 53: same bucket

  CFieldDescribeMap* seen[2] = {nullptr, nullptr};
  std::thread a([&] { seen[0] = &GetFieldDescribeMap(); });
  std::thread b([&] { seen[1] = &GetFieldDescribeMap(); });
  a.join();
  b.join();
  ASSERT_EQ(seen[0], seen[1]);
  CFieldDescribeMap& map = GetFieldDescribeMap();
  EXPECT_EQ(&map, seen[0]);
  EXPECT_EQ(map.GetBucketCount(), 53);

  map.Insert(first.m_FieldID, &first);
  map.Insert(second.m_FieldID, &second);
  ASSERT_NE(map.Find(0x3001), nullptr);
  EXPECT_EQ(*map.Find(0x3001), &first);
  EXPECT_EQ(*map.Find(0x3036), &second);
  EXPECT_EQ(map.Find(0x3002), nullptr);

  DestroyFieldDescribeMap();
  EXPECT_EQ(GetFieldDescribeMap().GetCount(), 0) << "a later use starts a new registry";
  // The second destroy removes the empty registry that the check above created, so later tests
  // start without one.
  DestroyFieldDescribeMap();
}
