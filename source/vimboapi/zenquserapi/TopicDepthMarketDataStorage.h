// Internal to the user API engine. Reactor thread only (snapshot handling, delta merge
// and the clearing at disconnection all run there); nothing here locks. The last depth
// market data of every (topic, instrument) pair the engine has received, so that deltas
// can be merged into full records. Owns its records and its one index.
#pragma once

#include <cstdint>

#include "datastruct/Storage.h"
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

// Orders by topic, then by InstrumentID as unsigned bytes up to the first NUL (at most
// 40 characters: the key never reaches the member's last byte).
int CompareTopicDepthMarketData(const void* first, const void* second);

// The normalising copy: texts cut to their size minus one and NUL-filled, numbers
// copied, doubles within 1e-9 of zero written as +0.0. The topic is not copied.
void CopyDepthMarketData(CFTDZenqDepthMarketDataField* to, const CFTDZenqDepthMarketDataField& from);

class CTopicDepthMarketDataStorage : public CStorage<CTopicDepthMarketDataField> {
 public:
  CTopicDepthMarketDataStorage();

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

 private:
  CTopicDepthMarketDataField* FindOrCreate(uint16_t topic, const char* instrumentId);
};

}  // namespace tavir_wux
