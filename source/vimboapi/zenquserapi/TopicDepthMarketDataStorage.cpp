#include "vimboapi/zenquserapi/TopicDepthMarketDataStorage.h"

#include <cstring>

#include "datastruct/Index.h"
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

int CompareTopicDepthMarketData(const void* first, const void* second) {
  const CTopicDepthMarketDataField* a = static_cast<const CTopicDepthMarketDataField*>(first);
  const CTopicDepthMarketDataField* b = static_cast<const CTopicDepthMarketDataField*>(second);
  if (a->Topic != b->Topic) {
    return a->Topic < b->Topic ? -1 : 1;
  }
  const unsigned char* x = reinterpret_cast<const unsigned char*>(a->Field.InstrumentID);
  const unsigned char* y = reinterpret_cast<const unsigned char*>(b->Field.InstrumentID);
  // A stored key always ends within the member; the bound keeps a received one honest.
  for (size_t i = 0; i < sizeof(a->Field.InstrumentID); ++i) {
    if (x[i] != y[i]) {
      return x[i] < y[i] ? -1 : 1;
    }
    if (x[i] == 0) {
      break;
    }
  }
  return 0;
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

CTopicDepthMarketDataStorage::CTopicDepthMarketDataStorage() {
  AddIndex(new CIndex(&CompareTopicDepthMarketData));
}

CTopicDepthMarketDataField* CTopicDepthMarketDataStorage::Find(uint16_t topic, const char* instrumentId) {
  CTopicDepthMarketDataField key;
  key.Topic = topic;
  SetInstrumentKey(key.Field.InstrumentID, instrumentId);
  CIndexNode* node = GetIndex(0)->SearchFirstEqual(&key);
  return node == nullptr ? nullptr : static_cast<CTopicDepthMarketDataField*>(node->pObject);
}

CTopicDepthMarketDataField* CTopicDepthMarketDataStorage::Add(const CTopicDepthMarketDataField& record) {
  CTopicDepthMarketDataField copy;
  std::memset(static_cast<void*>(&copy), 0, sizeof(copy));
  CopyDepthMarketData(&copy.Field, record.Field);
  copy.Topic = record.Topic;
  return CStorage<CTopicDepthMarketDataField>::Add(copy);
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
  unsigned char* to = reinterpret_cast<unsigned char*>(&stored->Field);
  const unsigned char* add = reinterpret_cast<const unsigned char*>(&delta);
  for (size_t k = 0; k < sizeof(CFTDZenqDepthMarketDataField); ++k) {
    to[k] = static_cast<unsigned char>(to[k] + add[k]);
  }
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
