// Internal to the user API engine. Reactor thread only (snapshot handling, delta merge
// and the clearing at disconnection all run there); nothing here locks. The last depth
// market data of every (topic, instrument) pair the engine has received, so that deltas
// can be merged into full records. Owns its records and their hash index.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <unordered_map>

#include "ftdfield/FtdData.h"

namespace tavir_wux {

class CFTDCPackage;
class CZenqFtdcUserSpi;

// A stored record: the depth market data followed by its topic. A member, not a base:
// a derived struct could place the topic in the record's tail padding, inside the 600
// bytes that deltas are added to.
struct CTopicDepthMarketDataField {
  CFTDZenqDepthMarketDataField Field;
  uint16_t Topic;
};

static_assert(sizeof(CFTDZenqDepthMarketDataField) == 600, "the merged image is 600 bytes");
static_assert(sizeof(CTopicDepthMarketDataField) == 608, "a stored record is 608 bytes");

// to[k] += add[k] modulo 256 for every k below length, each byte on its own (no carry
// into its neighbour). Vectorised; the result is exactly the byte-by-byte one.
void AddBytesModulo256(unsigned char* to, const unsigned char* add, size_t length);

// The normalising copy: texts cut to their size minus one and NUL-filled, numbers
// copied, doubles within 1e-9 of zero written as +0.0. The topic is not copied.
void CopyDepthMarketData(CFTDZenqDepthMarketDataField* to, const CFTDZenqDepthMarketDataField& from);

class CTopicDepthMarketDataStorage {
 public:
  CTopicDepthMarketDataStorage() = default;
  CTopicDepthMarketDataStorage(const CTopicDepthMarketDataStorage&) = delete;
  CTopicDepthMarketDataStorage& operator=(const CTopicDepthMarketDataStorage&) = delete;

  // The stored record of (topic, first 40 characters of instrumentId), or null. A null
  // id stands for the empty one.
  CTopicDepthMarketDataField* Find(uint16_t topic, const char* instrumentId);

  // Stores a new record: the normalising copy of the record's depth part and its topic.
  CTopicDepthMarketDataField* Add(const CTopicDepthMarketDataField& record);

  // A snapshot: creates the (topic, instrument) record when there is none and copies the
  // received record into it with the normalising copy.
  void UpdateDepthMarketData(const CFTDZenqDepthMarketDataField& received, uint16_t topic);

  // A delta field of length bytes (its wire body): decoded into a zeroed record, so the
  // members a short field lacks add nothing, and added byte by byte, modulo 256 and
  // without carry, into the stored record of (topic, its InstrumentID), which starts all
  // zero when there is none. merged receives the stored record as it then is.
  void MergeDelta(const char* body, int length, uint16_t topic, CFTDZenqDepthMarketDataField* merged);

  // A delta package (0x5070): every depth-market-data field merged in order and each
  // merged record delivered, bracketed by package start and end with the header's
  // sequence number; other fields are ignored. Callbacks only when spi is set.
  void HandleDeltaMarketData(CFTDCPackage* package, uint16_t topic, CZenqFtdcUserSpi* spi);

  // Forgets every record (at a disconnection).
  void Clear();
  int GetCount() const { return static_cast<int>(m_Records.size()); }

 private:
  // (topic, first 40 characters of the id up to its NUL, NUL-filled): two keys are equal
  // exactly when the topics and the ids' first 40 characters are.
  struct TKey {
    uint16_t topic;
    char id[40];
    bool operator==(const TKey& other) const;
  };
  struct TKeyHash {
    size_t operator()(const TKey& key) const;
  };
  static TKey MakeKey(uint16_t topic, const char* instrumentId);

  CTopicDepthMarketDataField* FindOrCreate(uint16_t topic, const char* instrumentId);

  std::deque<CTopicDepthMarketDataField> m_Records;  // never move while stored
  std::unordered_map<TKey, CTopicDepthMarketDataField*, TKeyHash> m_Index;  // into m_Records
};

}  // namespace tavir_wux
