#include "vimboapi/zenquserapi/RequestFields.h"

#include <cstring>

#include "ftdfield/FtdData.h"
#include "vimboapi/zenquserapi/UserSubscriber.h"

namespace tavir_wux {

bool AddRecord(CFTDCPackage* package, const CFieldDescribe& describe, const void* record) {
  char* body = package->AddField(describe.m_FieldID, static_cast<uint16_t>(describe.m_nStreamSize));
  if (body == nullptr) {
    return false;
  }
  describe.StructToStream(record, body, false);
  return true;
}

void AddDisseminationFields(CFTDCPackage* package, const std::map<uint16_t, CFtdcUserSubscriber*>& subscribers) {
  int32_t sequenceNo = 0;
  for (const auto& entry : subscribers) {
    CFtdcUserSubscriber* subscriber = entry.second;
    switch (subscriber->GetResumeType()) {
      case 0:
        sequenceNo = 0;
        break;
      case 1:
        sequenceNo = subscriber->GetReceivedCount();
        break;
      case 2:
        sequenceNo = -1;
        break;
      default:  // an undefined type repeats the entry before it
        break;
    }
    CFTDZenqDisseminationField dissemination;
    dissemination.SequenceSeries = entry.first;
    dissemination.SequenceNo = sequenceNo;
    AddRecord(package, CFTDZenqDisseminationField::m_Describe, &dissemination);
  }
}

bool TextsFit(const char* const texts[], int count, size_t size) {
  if (texts == nullptr) {
    return true;
  }
  for (int i = 0; i < count; ++i) {
    if (texts[i] != nullptr && strnlen(texts[i], size) == size) {
      return false;
    }
  }
  return true;
}

}  // namespace tavir_wux
