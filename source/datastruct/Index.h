// Internal to the framework. An ordered index (AVL tree) over records the caller owns,
// ordered by a caller-supplied comparison; equal records stay in insertion order. Used by
// one thread at a time; nothing here locks. Owns its nodes (released as a whole by Clear
// and the destructor), not the records.
#pragma once

#include <deque>

namespace tavir_wux {

// Compares two records: exactly -1 (first orders before second), 0 or 1.
typedef int (*TCompareFunc)(const void* first, const void* second);

struct CIndexNode {
  void* pObject;  // the record; not owned
  CIndexNode* parent;
  CIndexNode* left;
  CIndexNode* right;
  int height;  // a leaf has 1, an absent child counts 0
};

class CIndex {
 public:
  explicit CIndex(TCompareFunc compare);
  virtual ~CIndex();
  CIndex(const CIndex&) = delete;
  CIndex& operator=(const CIndex&) = delete;

  // Inserts the record after every record that compares equal to it.
  CIndexNode* AddNode(void* object);
  // The first node in order whose record compares equal to key (a record of the same
  // type with the compared fields filled in), or null. A comparison result other than
  // -1, 0 or 1 is a design error.
  CIndexNode* SearchFirstEqual(const void* key) const;
  void Clear();

  CIndexNode* GetRoot() const { return m_pRoot; }

 private:
  void Rebalance(CIndexNode* node);
  CIndexNode* RotateRight(CIndexNode* node);
  CIndexNode* RotateLeft(CIndexNode* node);
  void ReplaceChild(CIndexNode* parent, CIndexNode* from, CIndexNode* to);

  std::deque<CIndexNode> m_Nodes;  // every node of the tree
  TCompareFunc m_Compare;
  CIndexNode* m_pRoot;  // null when empty
};

}  // namespace tavir_wux
