/*
 * Tests CHashMap with 32-bit keys bucketed by HashInt into 53 buckets, through Find, Insert,
 * Erase, Clear and iteration. Insert puts a node at the front of its bucket's chain without
 * replacing an equal key, so Find and Erase both reach the newest entry. Iteration walks buckets
 * in ascending order and each chain newest first; in the expected orders, keys equal modulo 53
 * share a bucket. The next Insert reuses an erased node. A bucket count below one ends the process
 * with a design error, which is checked in a child process.
 */
#include "datastruct/HashMap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/ChildProcess.h"

using namespace tavir_wux;

namespace {

typedef CHashMap<uint32_t, const char*, HashInt> TMap;

// Collects keys in iteration order, so a test can compare them with the bucket and chain order it
// expects.
std::vector<uint32_t> Keys(const TMap& map) {
  std::vector<uint32_t> keys;
  for (TMap::iterator it = map.begin(); it != map.end(); ++it) keys.push_back(it.Key());
  return keys;
}

}  // namespace

TEST(HashMap, EmptyMapFindsNothingAndIteratesNothing) {
  TMap map(53);
  EXPECT_EQ(map.GetCount(), 0);
  EXPECT_EQ(map.Find(0), nullptr);
  EXPECT_TRUE(map.begin() == map.end());
  EXPECT_FALSE(map.Erase(7));
}

// Equal keys are not merged: two inserts of 7 make the count 2.
TEST(HashMap, SameKeyTwiceShadowsUntilErased) {
  TMap map(53);
  map.Insert(7, "first");
  map.Insert(7, "second");
  EXPECT_EQ(map.GetCount(), 2);
  ASSERT_NE(map.Find(7), nullptr);
  EXPECT_STREQ(*map.Find(7), "second");
  EXPECT_TRUE(map.Erase(7));  // takes the entry inserted last
  EXPECT_EQ(map.GetCount(), 1);
  ASSERT_NE(map.Find(7), nullptr);
  EXPECT_STREQ(*map.Find(7), "first");
  EXPECT_TRUE(map.Erase(7));
  EXPECT_EQ(map.Find(7), nullptr);
  EXPECT_EQ(map.GetCount(), 0);
}

TEST(HashMap, KeysSharingABucketAreKeptApart) {
  struct Case {
    uint32_t a, b;
  };
  // Each pair lands in one bucket of 53; the last uses the top of the 32-bit range.
  const Case cases[] = {{1, 54}, {0, 53}, {52, 105}, {0xFFFFFFFFu, 0xFFFFFFFFu - 53}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.a) + "/" + std::to_string(c.b));
    for (bool eraseFirst : {true, false}) {
      TMap map(53);
      map.Insert(c.a, "a");
      map.Insert(c.b, "b");
      ASSERT_NE(map.Find(c.a), nullptr);
      ASSERT_NE(map.Find(c.b), nullptr);
      EXPECT_STREQ(*map.Find(c.a), "a");
      EXPECT_STREQ(*map.Find(c.b), "b");
      EXPECT_EQ(Keys(map), (std::vector<uint32_t>{c.b, c.a}));  // one chain, newest first

      uint32_t gone = eraseFirst ? c.a : c.b;
      uint32_t kept = eraseFirst ? c.b : c.a;
      EXPECT_TRUE(map.Erase(gone));
      EXPECT_EQ(map.Find(gone), nullptr);
      ASSERT_NE(map.Find(kept), nullptr);
      EXPECT_STREQ(*map.Find(kept), eraseFirst ? "b" : "a");
      EXPECT_EQ(Keys(map), std::vector<uint32_t>{kept});
    }
  }
}

TEST(HashMap, IterationGoesBucketByBucketNewestFirstInAChain) {
  TMap map(53);
  for (uint32_t key : {0u, 53u, 1u}) map.Insert(key, "v");
  // 0 and 53 share bucket 0, and 53 is newer, so it comes first; 1 follows from bucket 1.
  EXPECT_EQ(Keys(map), (std::vector<uint32_t>{53, 0, 1}));

  TMap more(53);
  for (uint32_t key : {52u, 105u, 3u, 0u, 56u, 106u}) more.Insert(key, "v");
  // 106 and 0 share bucket 0, with 106 newest; 56 and 3 share bucket 3, and 105 and 52 share
  // bucket 52, each listed newest first.
  EXPECT_EQ(Keys(more), (std::vector<uint32_t>{106, 0, 56, 3, 105, 52}));
}

TEST(HashMap, ErasingAnAbsentKeyChangesNothing) {
  TMap map(53);
  for (uint32_t key : {5u, 58u, 111u, 6u}) map.Insert(key, "v");
  std::vector<uint32_t> before = Keys(map);
  // 164 falls in bucket 5 with 5, 58 and 111, so Erase walks the whole chain there and finds
  // nothing; 7 and 0 fall in empty buckets.
  for (uint32_t absent : {164u, 7u, 0u}) {
    EXPECT_FALSE(map.Erase(absent)) << absent;
  }
  EXPECT_EQ(map.GetCount(), 4);
  EXPECT_EQ(Keys(map), before);
}

TEST(HashMap, ErasedNodesAreReusedBeforeTheMapGrows) {
  TMap map(53);
  map.Insert(1, "one");
  map.Insert(2, "two");
  // The value slot's address identifies the node. After 2 is erased, inserting 300 into another
  // bucket must give back the same slot from Find.
  const char** slot = map.Find(2);
  ASSERT_TRUE(map.Erase(2));
  map.Insert(300, "three hundred");  // another bucket, same recycled node
  EXPECT_EQ(map.Find(300), slot);
  EXPECT_STREQ(*slot, "three hundred");
  EXPECT_STREQ(*map.Find(1), "one");
}

TEST(HashMap, ClearEmptiesEverythingAndTheMapStaysUsable) {
  TMap map(53);
  for (uint32_t key = 0; key < 200; ++key) map.Insert(key, "v");
  map.Erase(17);
  map.Clear();
  EXPECT_EQ(map.GetCount(), 0);
  EXPECT_EQ(map.Find(0), nullptr);
  EXPECT_TRUE(map.begin() == map.end());
  map.Insert(17, "again");
  EXPECT_STREQ(*map.Find(17), "again");
  EXPECT_EQ(map.GetCount(), 1);
}

TEST(HashMap, OwnerDeletesValuesWhileIteratingThenClears) {
  // The way protocols tear down their end-point maps: the map owns no value.
  CHashMap<uint16_t, std::string*, HashInt> map(53);
  // 65535 is the top of the 16-bit key range, and 1 and 54 share a bucket.
  for (uint16_t series : {1, 2, 4, 54, 65535}) map.Insert(series, new std::string(std::to_string(series)));
  int seen = 0;
  for (auto it = map.begin(); it != map.end(); ++it) {
    EXPECT_EQ(*it.Value(), std::to_string(it.Key()));
    delete *it;
    ++seen;
  }
  EXPECT_EQ(seen, 5);
  map.Clear();
  EXPECT_EQ(map.GetCount(), 0);
}

TEST(HashMap, ABucketCountBelowOneIsADesignError) {
  // Runs in a child because the design error ends the process with status 1 after printing the
  // message checked below.
  wuxtest::ChildResult r = wuxtest::RunInChild([] { TMap map(0); });
  EXPECT_TRUE(r.exited);
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find("DesignError:Invalid hash map bucket count in line "), std::string::npos) << r.out;
}
