#include "vimboapi/zenquserapi/TopicDepthMarketDataStorage.h"

#include <cstring>

#include "ftdprotocol/FtdcPackage.h"
#include "vimboapi/zenquserapi/ZenqFtdcUserSpi.h"

namespace tavir_wux {

namespace {

const int kInstrumentKeyLength = 40;
const double kZeroBand = 1e-9;

// The first 40 characters of id, NUL-filled to the member's width.
void SetInstrumentKey(char (&to)[41], const char* id) {
  std::memset(to, 0, sizeof(to));
  if (id != nullptr) {
    std::memcpy(to, id, strnlen(id, kInstrumentKeyLength));
  }
}

}  // namespace

void AddBytesModulo256(unsigned char* to, const unsigned char* add, size_t length) {
  // Sixteen lanes of unsigned bytes: each lane wraps on its own.
  typedef unsigned char TLanes __attribute__((vector_size(16)));
  size_t k = 0;
  for (; k + sizeof(TLanes) <= length; k += sizeof(TLanes)) {
    TLanes a;
    TLanes b;
    std::memcpy(&a, to + k, sizeof(a));
    std::memcpy(&b, add + k, sizeof(b));
    a += b;
    std::memcpy(to + k, &a, sizeof(a));
  }
  // Eight bytes in one word: the low seven bits of each byte are added with the top bits
  // cleared, so no carry leaves a byte; the top bits are then set by their sum modulo 2.
  const uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
  for (; k + 8 <= length; k += 8) {
    uint64_t a;
    uint64_t b;
    std::memcpy(&a, to + k, 8);
    std::memcpy(&b, add + k, 8);
    uint64_t sum = ((a & kLow7) + (b & kLow7)) ^ ((a ^ b) & ~kLow7);
    std::memcpy(to + k, &sum, 8);
  }
  for (; k < length; ++k) {
    to[k] = static_cast<unsigned char>(to[k] + add[k]);
  }
}

void CopyDepthMarketData(CFTDZenqDepthMarketDataField* to, const CFTDZenqDepthMarketDataField& from) {
  const CFieldDescribe& describe = CFTDZenqDepthMarketDataField::m_Describe;
  char* target = reinterpret_cast<char*>(to);
  const char* source = reinterpret_cast<const char*>(&from);
  for (int i = 0; i < describe.m_nMemberCount; ++i) {
    const TFieldMember& member = describe.m_Members[i];
    char* t = target + member.m_nStructOffset;
    const char* s = source + member.m_nStructOffset;
    switch (member.m_nType) {
      case MT_CHARS:
        if (member.m_nSize == 1) {
          *t = *s;
        } else {
          int n = 0;
          while (n < member.m_nSize - 1 && s[n] != 0) {
            ++n;
          }
          std::memcpy(t, s, n);
          std::memset(t + n, 0, member.m_nSize - n);
        }
        break;
      case MT_DOUBLE: {
        double value;
        std::memcpy(&value, s, sizeof(value));
        // NaN compares false both ways and so is copied as it is.
        if (value > -kZeroBand && value < kZeroBand) {
          value = 0.0;
        }
        std::memcpy(t, &value, sizeof(value));
        break;
      }
      case MT_INT32:
        std::memcpy(t, s, 4);
        break;
      default:
        break;
    }
  }
}

bool CTopicDepthMarketDataStorage::TKey::operator==(const TKey& other) const {
  return topic == other.topic && std::memcmp(id, other.id, sizeof(id)) == 0;
}

size_t CTopicDepthMarketDataStorage::TKeyHash::operator()(const TKey& key) const {
  uint64_t h = key.topic;
  for (size_t i = 0; i < sizeof(key.id); i += 8) {
    uint64_t word;
    std::memcpy(&word, key.id + i, 8);
    h = (h ^ word) * 0x9E3779B97F4A7C15ULL;
    h ^= h >> 29;
  }
  return static_cast<size_t>(h);
}

CTopicDepthMarketDataStorage::TKey CTopicDepthMarketDataStorage::MakeKey(uint16_t topic, const char* instrumentId) {
  TKey key;
  key.topic = topic;
  std::memset(key.id, 0, sizeof(key.id));
  if (instrumentId != nullptr) {
    std::memcpy(key.id, instrumentId, strnlen(instrumentId, kInstrumentKeyLength));
  }
  return key;
}

CTopicDepthMarketDataField* CTopicDepthMarketDataStorage::Find(uint16_t topic, const char* instrumentId) {
  auto found = m_Index.find(MakeKey(topic, instrumentId));
  return found == m_Index.end() ? nullptr : found->second;
}

CTopicDepthMarketDataField* CTopicDepthMarketDataStorage::Add(const CTopicDepthMarketDataField& record) {
  CTopicDepthMarketDataField copy;
  std::memset(static_cast<void*>(&copy), 0, sizeof(copy));
  CopyDepthMarketData(&copy.Field, record.Field);
  copy.Topic = record.Topic;
  m_Records.push_back(copy);
  CTopicDepthMarketDataField* stored = &m_Records.back();
  // A second record of a stored key stays reachable by address only, as in an ordered
  // index that finds the first of its equals.
  m_Index.emplace(MakeKey(stored->Topic, stored->Field.InstrumentID), stored);
  return stored;
}

void CTopicDepthMarketDataStorage::Clear() {
  m_Index.clear();
  m_Records.clear();
}

CTopicDepthMarketDataField* CTopicDepthMarketDataStorage::FindOrCreate(uint16_t topic, const char* instrumentId) {
  CTopicDepthMarketDataField* stored = Find(topic, instrumentId);
  if (stored == nullptr) {
    CTopicDepthMarketDataField fresh;
    std::memset(static_cast<void*>(&fresh), 0, sizeof(fresh));
    SetInstrumentKey(fresh.Field.InstrumentID, instrumentId);
    fresh.Topic = topic;
    stored = Add(fresh);
  }
  return stored;
}

void CTopicDepthMarketDataStorage::UpdateDepthMarketData(const CFTDZenqDepthMarketDataField& received,
                                                         uint16_t topic) {
  // The received id may fill all 41 bytes; the key takes at most 40 of them.
  char id[41];
  std::memcpy(id, received.InstrumentID, kInstrumentKeyLength);
  id[kInstrumentKeyLength] = 0;
  CTopicDepthMarketDataField* stored = FindOrCreate(topic, id);
  CopyDepthMarketData(&stored->Field, received);
}

void CTopicDepthMarketDataStorage::MergeDelta(const char* body, int length, uint16_t topic,
                                              CFTDZenqDepthMarketDataField* merged) {
  CFTDZenqDepthMarketDataField delta;  // cleared, alignment gaps included
  const CFieldDescribe& describe = CFTDZenqDepthMarketDataField::m_Describe;
  if (length >= describe.m_nStreamSize) {
    describe.StreamToStruct(&delta, body, false);
  } else {
    describe.StreamToStructPartial(&delta, body, false, length);
  }
  char id[41];
  std::memcpy(id, delta.InstrumentID, kInstrumentKeyLength);
  id[kInstrumentKeyLength] = 0;

  CTopicDepthMarketDataField* stored = FindOrCreate(topic, id);
  // Byte by byte as integers: a double's bytes are arbitrary bit patterns here.
  AddBytesModulo256(reinterpret_cast<unsigned char*>(&stored->Field), reinterpret_cast<const unsigned char*>(&delta),
                    sizeof(CFTDZenqDepthMarketDataField));
  // The id is the key, not a difference.
  SetInstrumentKey(stored->Field.InstrumentID, id);
  stored->Topic = topic;
  std::memcpy(static_cast<void*>(merged), static_cast<const void*>(&stored->Field), sizeof(*merged));
}

void CTopicDepthMarketDataStorage::HandleDeltaMarketData(CFTDCPackage* package, uint16_t topic,
                                                         CZenqFtdcUserSpi* spi) {
  const int sequenceNo = static_cast<int>(package->GetFTDCHeader()->GetSequenceNumber());
  if (spi != nullptr) {
    spi->OnPackageStart(topic, sequenceNo);
  }
  const CFieldDescribe& describe = CFTDZenqDepthMarketDataField::m_Describe;
  const char* begin = package->Address() + package->GetFieldSetHeaderLength();
  CFieldSetIterator it(begin, package->Address() + package->Length(), &describe);
  for (; it.HasField(); it.Next()) {
    CFTDZenqDepthMarketDataField merged;
    MergeDelta(it.m_pCurrent, it.m_nLength, topic, &merged);
    if (spi != nullptr) {
      spi->OnRtnDepthMarketData(&merged);
    }
  }
  if (spi != nullptr) {
    spi->OnPackageEnd(topic, sequenceNo);
  }
}

}  // namespace tavir_wux
