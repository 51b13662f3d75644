// Internal to the framework. An integer-keyed hash map with a fixed number of buckets
// and chained entries; it never rehashes. Used by one thread at a time (its owner's);
// nothing here locks. Owns its nodes (recycled through a free list, released as a whole
// by Clear and the destructor); does not own what the values point to.
#pragma once

#include <deque>

#include "event/FatalError.h"

namespace tavir_wux {

// Hashes an integer key to its own unsigned value.
struct HashInt {
  template <class K>
  unsigned long operator()(K key) const {
    return static_cast<unsigned long>(key);
  }
};

template <class K, class V, class H = HashInt>
class CHashMap {
  struct Node {
    K key;
    V value;
    Node* next;
  };

 public:
  // Visits every entry bucket by bucket from bucket 0, each chain from its head (the
  // entry inserted last first). Erasing during the walk invalidates it.
  class iterator {
   public:
    iterator() : m_pMap(nullptr), m_nBucket(0), m_pNode(nullptr) {}
    K Key() const { return m_pNode->key; }
    V& Value() const { return m_pNode->value; }
    V& operator*() const { return m_pNode->value; }
    iterator& operator++() {
      m_pNode = m_pNode->next;
      if (m_pNode == nullptr) {
        m_pNode = m_pMap->FirstFrom(m_nBucket + 1, &m_nBucket);
      }
      return *this;
    }
    bool operator==(const iterator& other) const { return m_pNode == other.m_pNode; }
    bool operator!=(const iterator& other) const { return m_pNode != other.m_pNode; }

   private:
    friend class CHashMap;
    iterator(const CHashMap* map, int bucket, Node* node) : m_pMap(map), m_nBucket(bucket), m_pNode(node) {}
    const CHashMap* m_pMap;  // not owned
    int m_nBucket;
    Node* m_pNode;  // null at the end
  };

  explicit CHashMap(int bucketCount) : m_pBuckets(nullptr), m_pFree(nullptr), m_nBucketCount(bucketCount), m_nCount(0) {
    if (bucketCount <= 0) {
      DesignError("Invalid hash map bucket count");
    }
    m_pBuckets = new Node*[bucketCount]();
  }
  virtual ~CHashMap() { delete[] m_pBuckets; }
  CHashMap(const CHashMap&) = delete;
  CHashMap& operator=(const CHashMap&) = delete;

  // Adds an entry in front of its bucket's chain; an entry of the same key stays behind
  // it (Find then gives the new one).
  void Insert(const K& key, const V& value) {
    Node** bucket = &m_pBuckets[Bucket(key)];
    Node* node = m_pFree;
    if (node != nullptr) {
      m_pFree = node->next;
    } else {
      m_Pool.push_back(Node());
      node = &m_Pool.back();
    }
    node->key = key;
    node->value = value;
    node->next = *bucket;
    *bucket = node;
    ++m_nCount;
  }

  // The value of the first entry of key in its chain, or null. Valid until that entry
  // is erased or the map cleared.
  V* Find(const K& key) const {
    for (Node* node = m_pBuckets[Bucket(key)]; node != nullptr; node = node->next) {
      if (node->key == key) {
        return &node->value;
      }
    }
    return nullptr;
  }

  // Takes the first entry of key out of its chain; false when there is none.
  bool Erase(const K& key) {
    Node** link = &m_pBuckets[Bucket(key)];
    for (Node* node = *link; node != nullptr; link = &node->next, node = node->next) {
      if (node->key == key) {
        *link = node->next;
        node->next = m_pFree;
        m_pFree = node;
        --m_nCount;
        return true;
      }
    }
    return false;
  }

  // Empties every bucket and releases the nodes; the values are left alone.
  void Clear() {
    for (int i = 0; i < m_nBucketCount; ++i) {
      m_pBuckets[i] = nullptr;
    }
    m_Pool.clear();
    m_Pool.shrink_to_fit();
    m_pFree = nullptr;
    m_nCount = 0;
  }

  int GetCount() const { return m_nCount; }
  int GetBucketCount() const { return m_nBucketCount; }

  iterator begin() const {
    int bucket = 0;
    Node* node = FirstFrom(0, &bucket);
    return iterator(this, bucket, node);
  }
  iterator end() const { return iterator(this, m_nBucketCount, nullptr); }

 private:
  int Bucket(const K& key) const {
    return static_cast<int>(m_Hash(key) % static_cast<unsigned long>(m_nBucketCount));
  }
  // The head of the first non-empty bucket from `from` on, or null; *bucket names it.
  Node* FirstFrom(int from, int* bucket) const {
    for (int i = from; i < m_nBucketCount; ++i) {
      if (m_pBuckets[i] != nullptr) {
        *bucket = i;
        return m_pBuckets[i];
      }
    }
    *bucket = m_nBucketCount;
    return nullptr;
  }

  H m_Hash;
  Node** m_pBuckets;     // owned; freed in the destructor only
  std::deque<Node> m_Pool;  // every node ever handed out; only grows until Clear
  Node* m_pFree;         // erased nodes, linked through next
  int m_nBucketCount;
  int m_nCount;
};

}  // namespace tavir_wux
