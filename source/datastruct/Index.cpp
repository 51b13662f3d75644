/*
 * Keeps records in an AVL tree whose nodes live in a deque, so adding a node never moves nodes
 * already handed out. AddNode descends by the comparison and then rebalances upward from the new
 * leaf's parent, using rotations that keep the in-order sequence. SearchFirstEqual walks down from
 * the root. Clear drops every node at once, after which node pointers returned earlier must not be
 * used.
 */
#include "datastruct/Index.h"

#include "event/FatalError.h"

namespace tavir_wux {

namespace {

int Height(const CIndexNode* node) { return node == nullptr ? 0 : node->height; }

void UpdateHeight(CIndexNode* node) {
  int hl = Height(node->left);
  int hr = Height(node->right);
  node->height = (hl > hr ? hl : hr) + 1;
}

}  // namespace

CIndex::CIndex(TCompareFunc compare) : m_Compare(compare), m_pRoot(nullptr) {}

CIndex::~CIndex() = default;

CIndexNode* CIndex::AddNode(void* object) {
  m_Nodes.push_back(CIndexNode{object, nullptr, nullptr, nullptr, 1});
  CIndexNode* node = &m_Nodes.back();
  if (m_pRoot == nullptr) {
    m_pRoot = node;
    return node;
  }
  CIndexNode* parent = m_pRoot;
  for (;;) {
    // Equal records go right, so they stay after those added before them.
    CIndexNode** child = m_Compare(object, parent->pObject) < 0 ? &parent->left : &parent->right;
    if (*child == nullptr) {
      *child = node;
      node->parent = parent;
      break;
    }
    parent = *child;
  }
  Rebalance(parent);
  return node;
}

CIndexNode* CIndex::SearchFirstEqual(const void* key) const {
  CIndexNode* candidate = nullptr;
  CIndexNode* node = m_pRoot;
  while (node != nullptr) {
    // The record is compared against the key: -1 means the record orders before the key, so the
    // search goes right.
    switch (m_Compare(node->pObject, key)) {
      case -1:
        node = node->right;
        break;
      case 0:
        // Earlier equal records lie to the left.
        candidate = node;
        node = node->left;
        break;
      case 1:
        node = node->left;
        break;
      default:
        DesignError("Invalid compare result");
    }
  }
  return candidate;
}

void CIndex::Clear() {
  m_pRoot = nullptr;
  m_Nodes.clear();
  m_Nodes.shrink_to_fit();
}

void CIndex::ReplaceChild(CIndexNode* parent, CIndexNode* from, CIndexNode* to) {
  if (parent == nullptr) {
    m_pRoot = to;
  } else if (parent->left == from) {
    parent->left = to;
  } else {
    parent->right = to;
  }
}

CIndexNode* CIndex::RotateRight(CIndexNode* node) {
  CIndexNode* left = node->left;
  node->left = left->right;
  if (left->right != nullptr) {
    left->right->parent = node;
  }
  // ReplaceChild runs while node->parent still names the old parent, because it finds the link to
  // redirect through that parent; a null parent makes left the root.
  ReplaceChild(node->parent, node, left);
  left->parent = node->parent;
  left->right = node;
  node->parent = left;
  UpdateHeight(node);
  UpdateHeight(left);
  return left;
}

CIndexNode* CIndex::RotateLeft(CIndexNode* node) {
  CIndexNode* right = node->right;
  node->right = right->left;
  if (right->left != nullptr) {
    right->left->parent = node;
  }
  ReplaceChild(node->parent, node, right);
  right->parent = node->parent;
  right->left = node;
  node->parent = right;
  UpdateHeight(node);
  UpdateHeight(right);
  return right;
}

void CIndex::Rebalance(CIndexNode* node) {
  while (node != nullptr) {
    int hl = Height(node->left);
    int hr = Height(node->right);
    CIndexNode* parent = node->parent;
    if (hl - hr < 2 && hr - hl < 2) {
      int height = (hl > hr ? hl : hr) + 1;
      // A balanced node whose height did not change leaves every ancestor's height unchanged, so
      // the walk can stop here.
      if (height == node->height) {
        return;
      }
      node->height = height;
    } else if (hl > hr) {
      CIndexNode* left = node->left;
      // Left-right case: the left child leans right, so it is rotated left first, and one right
      // rotation then balances the node. Inserting 1, 2, 3 makes node 1 right-heavy by two with a
      // right child that leans right, so only RotateLeft(1) runs and 2 becomes the root.
      if (Height(left->left) < Height(left->right)) {
        RotateLeft(left);
      }
      RotateRight(node);
    } else {
      CIndexNode* right = node->right;
      if (Height(right->right) < Height(right->left)) {
        RotateRight(right);
      }
      RotateLeft(node);
    }
    node = parent;
  }
}

}  // namespace tavir_wux
