// Internal to the framework. A store of records copied in by value with up to ten
// CIndex indexes over the stored copies. Used by one thread at a time (its owner guards
// it); nothing here locks. Owns its records and the indexes added to it. Stored records
// never move while they are in the store, so indexes keep their addresses.
#pragma once

#include <deque>

#include "datastruct/Index.h"
#include "event/FatalError.h"

namespace tavir_wux {

template <class T>
class CStorage {
 public:
  enum { MAX_INDEX_COUNT = 10 };

  CStorage() : m_nIndexCount(0), m_pIndexes() {}
  virtual ~CStorage() {
    m_Records.clear();
    for (int i = 0; i < m_nIndexCount; ++i) {
      delete m_pIndexes[i];
    }
  }
  CStorage(const CStorage&) = delete;
  CStorage& operator=(const CStorage&) = delete;

  // Puts an index in the next slot; the store deletes it. Owners add their indexes
  // right after construction, while the store is empty.
  void AddIndex(CIndex* index) {
    if (m_nIndexCount >= MAX_INDEX_COUNT) {
      DesignError("Too many storage indexes");
    }
    m_pIndexes[m_nIndexCount++] = index;
  }
  CIndex* GetIndex(int i) const { return i >= 0 && i < m_nIndexCount ? m_pIndexes[i] : nullptr; }
  int GetIndexCount() const { return m_nIndexCount; }

  // Stores a copy, enters it in every index and returns the stored copy's address.
  T* Add(const T& record) {
    m_Records.push_back(record);
    T* stored = &m_Records.back();
    for (int i = 0; i < m_nIndexCount; ++i) {
      m_pIndexes[i]->AddNode(stored);
    }
    return stored;
  }

  // Empties the records, then every index; the indexes stay in place.
  void Clear() {
    m_Records.clear();
    for (int i = 0; i < m_nIndexCount; ++i) {
      m_pIndexes[i]->Clear();
    }
  }

  int GetCount() const { return static_cast<int>(m_Records.size()); }

 private:
  int m_nIndexCount;
  CIndex* m_pIndexes[MAX_INDEX_COUNT];  // the first m_nIndexCount owned; deleted in the destructor only
  std::deque<T> m_Records;
};

}  // namespace tavir_wux
