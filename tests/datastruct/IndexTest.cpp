/*
 * Tests CIndex, a balanced binary tree of object pointers ordered by a caller's compare function,
 * and CStorage, which keeps its own copies of records and enters each copy into every index.
 * CheckTree walks the tree and checks each node's parent link, that its child heights differ by at
 * most one, and that its height is one more than its taller child; it also collects the objects in
 * order. Equal keys must come out in insertion order, and SearchFirstEqual must return the one
 * added first. A compare result outside -1..1 and an eleventh storage index each end the process,
 * which is checked in a child.
 */
#include "datastruct/Index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "datastruct/Storage.h"
#include "support/ChildProcess.h"

using namespace tavir_wux;

namespace {

struct Rec {
  int key;
  int tag;  // not compared: tells equal records apart
};

// Returns exactly -1, 0 or 1, the only results the index accepts, as the design-error test shows.
int CompareRec(const void* a, const void* b) {
  int x = static_cast<const Rec*>(a)->key;
  int y = static_cast<const Rec*>(b)->key;
  return x < y ? -1 : (x > y ? 1 : 0);
}

// Walks the tree, checking links, heights and balance; appends the records in order.
int CheckTree(const CIndexNode* node, const CIndexNode* parent, std::vector<const Rec*>* out) {
  // An empty subtree has height 0, so a leaf must have height 1.
  if (node == nullptr) return 0;
  EXPECT_EQ(node->parent, parent);
  int hl = CheckTree(node->left, node, out);
  out->push_back(static_cast<const Rec*>(node->pObject));
  int hr = CheckTree(node->right, node, out);
  EXPECT_LE(std::abs(hl - hr), 1) << "unbalanced at key " << static_cast<const Rec*>(node->pObject)->key;
  EXPECT_EQ(node->height, std::max(hl, hr) + 1);
  return node->height;
}

// Also runs every balance check; an empty index gives an empty list.
std::vector<const Rec*> InOrder(const CIndex& index) {
  std::vector<const Rec*> out;
  CheckTree(index.GetRoot(), nullptr, &out);
  return out;
}

}  // namespace

TEST(Index, AscendingInsertsBuildABalancedTree) {
  std::vector<Rec> recs;
  for (int i = 1; i <= 7; ++i) recs.push_back({i, 0});
  CIndex index(CompareRec);
  for (Rec& r : recs) index.AddNode(&r);
  ASSERT_NE(index.GetRoot(), nullptr);
  // Seven ascending inserts must end as a full tree: root 4, height 3.
  EXPECT_EQ(static_cast<Rec*>(index.GetRoot()->pObject)->key, 4);
  EXPECT_EQ(index.GetRoot()->height, 3);
  std::vector<const Rec*> order = InOrder(index);
  ASSERT_EQ(order.size(), 7u);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(order[i], &recs[i]);
}

TEST(Index, StaysBalancedAndOrderedWithDuplicatesInInsertionOrder) {
  // Every rotation kind: ascending, descending, zig-zag and random runs with many equal keys.
  std::vector<std::vector<int>> runs = {{}, {}, {}, {}};
  for (int i = 0; i < 300; ++i) {
    runs[0].push_back(i);
    runs[1].push_back(300 - i);
    // Zig-zag: odd i give small rising keys, and even i give falling keys near 1000.
    runs[2].push_back(i % 2 ? i : 1000 - i);
  }
  std::mt19937 rng(12345);
  // Only 50 distinct keys among 2000 records, so most keys repeat many times.
  for (int i = 0; i < 2000; ++i) runs[3].push_back(static_cast<int>(rng() % 50));

  for (size_t r = 0; r < runs.size(); ++r) {
    SCOPED_TRACE("run " + std::to_string(r));
    std::vector<Rec> recs;
    for (size_t i = 0; i < runs[r].size(); ++i) recs.push_back({runs[r][i], static_cast<int>(i)});
    CIndex index(CompareRec);
    for (Rec& rec : recs) index.AddNode(&rec);

    std::vector<const Rec*> expected;
    for (const Rec& rec : recs) expected.push_back(&rec);
    // stable_sort keeps equal keys in insertion order, which is the order the index must produce.
    std::stable_sort(expected.begin(), expected.end(),
                     [](const Rec* a, const Rec* b) { return a->key < b->key; });
    EXPECT_EQ(InOrder(index), expected);

    // The first equal record found is always the one added first.
    for (int key : {0, 25, 49, 150, 999}) {
      Rec probe{key, -1};
      const Rec* want = nullptr;
      for (const Rec& rec : recs) {
        if (rec.key == key) {
          want = &rec;
          break;
        }
      }
      // 999 is in no run, so null is expected for it.
      CIndexNode* got = index.SearchFirstEqual(&probe);
      EXPECT_EQ(got ? got->pObject : nullptr, want) << key;
    }
  }
}

TEST(Index, FirstOfThreeEqualRecordsIsTheOneAddedFirst) {
  Rec a{5, 1}, b{5, 2}, c{5, 3}, low{1, 0}, high{9, 0};
  CIndex index(CompareRec);
  // The equal records a, b and c are added with other keys between them; the search must still
  // reach a.
  for (Rec* r : {&low, &a, &high, &b, &c}) index.AddNode(r);
  Rec probe{5, 0};
  CIndexNode* node = index.SearchFirstEqual(&probe);
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->pObject, &a);
  probe.key = 6;
  EXPECT_EQ(index.SearchFirstEqual(&probe), nullptr);
}

TEST(Index, EmptyAndClearedIndexesFindNothing) {
  CIndex index(CompareRec);
  Rec probe{1, 0};
  EXPECT_EQ(index.SearchFirstEqual(&probe), nullptr);
  Rec r1{1, 0}, r2{2, 0};
  index.AddNode(&r1);
  index.AddNode(&r2);
  index.Clear();
  EXPECT_EQ(index.GetRoot(), nullptr);
  EXPECT_EQ(index.SearchFirstEqual(&probe), nullptr);
  index.AddNode(&r2);
  probe.key = 2;
  ASSERT_NE(index.SearchFirstEqual(&probe), nullptr);
  EXPECT_EQ(index.SearchFirstEqual(&probe)->pObject, &r2);
}

TEST(Index, AComparisonOutsideMinusOneToOneStopsTheSearch) {
  wuxtest::ChildResult r = wuxtest::RunInChild([] {
    // Any comparison with this comparator returns 2, which is out of range.
    CIndex index([](const void*, const void*) { return 2; });
    Rec rec{1, 0};
    index.AddNode(&rec);
    index.SearchFirstEqual(&rec);
  });
  EXPECT_TRUE(r.exited);
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find("DesignError:Invalid compare result in line "), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("of file source/datastruct/Index\n"), std::string::npos) << r.out;
}

namespace {

int CompareTag(const void* a, const void* b) {
  int x = static_cast<const Rec*>(a)->tag;
  int y = static_cast<const Rec*>(b)->tag;
  return x < y ? -1 : (x > y ? 1 : 0);
}

// Index 0 orders records by key and index 1 by tag.
class RecStorage : public CStorage<Rec> {
 public:
  RecStorage() {
    AddIndex(new CIndex(CompareRec));
    AddIndex(new CIndex(CompareTag));
  }
};

}  // namespace

TEST(Storage, AddKeepsAStableCopyFoundThroughEveryIndex) {
  RecStorage store;
  Rec arg{42, 7};
  // Add returns the stored copy, and that pointer must stay valid as 5000 more records are added.
  Rec* stored = store.Add(arg);
  EXPECT_NE(stored, &arg);
  arg.key = 0;  // the stored copy does not follow the argument
  EXPECT_EQ(stored->key, 42);

  for (int i = 0; i < 5000; ++i) store.Add(Rec{i, 1000 + i});
  EXPECT_EQ(stored->key, 42);  // still valid after many more records
  EXPECT_EQ(store.GetCount(), 5001);

  Rec byKey{42, 0};
  Rec byTag{0, 7};
  ASSERT_NE(store.GetIndex(0)->SearchFirstEqual(&byKey), nullptr);
  EXPECT_EQ(store.GetIndex(0)->SearchFirstEqual(&byKey)->pObject, stored);  // added before {42, 1042}
  ASSERT_NE(store.GetIndex(1)->SearchFirstEqual(&byTag), nullptr);
  EXPECT_EQ(store.GetIndex(1)->SearchFirstEqual(&byTag)->pObject, stored);
}

TEST(Storage, ClearEmptiesRecordsAndIndexesButKeepsThem) {
  RecStorage store;
  for (int i = 0; i < 10; ++i) store.Add(Rec{i, i});
  store.Clear();
  EXPECT_EQ(store.GetCount(), 0);
  EXPECT_EQ(store.GetIndexCount(), 2);
  Rec probe{3, 3};
  EXPECT_EQ(store.GetIndex(0)->SearchFirstEqual(&probe), nullptr);
  EXPECT_EQ(store.GetIndex(1)->SearchFirstEqual(&probe), nullptr);

  Rec* again = store.Add(Rec{3, 3});
  ASSERT_NE(store.GetIndex(0)->SearchFirstEqual(&probe), nullptr);
  EXPECT_EQ(store.GetIndex(0)->SearchFirstEqual(&probe)->pObject, again);
}

TEST(Storage, AnEleventhIndexIsADesignError) {
  wuxtest::ChildResult r = wuxtest::RunInChild([] {
    CStorage<Rec> store;
    // Adding 11 indexes must end the child with the too-many-indexes message.
    for (int i = 0; i < 11; ++i) store.AddIndex(new CIndex(CompareRec));
  });
  EXPECT_TRUE(r.exited);
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.out.find("DesignError:Too many storage indexes"), std::string::npos) << r.out;
}
