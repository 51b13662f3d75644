#include "vimboapi/zenquserapi/RequestFields.h"

#include <cstring>

#include "flow/Flow.h"
#include "ftdfield/FtdData.h"
#include "vimboapi/zenquserapi/ResumeRecord.h"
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

namespace {

// The count a topic resumes from: its received count, or 0 when its flow is of another
// trading day than dayPhase (null: unknown). The phase is read before the count: the
// login hook moves it only together with a count of 0.
int32_t ResumeCount(CFtdcUserSubscriber* subscriber, const uint16_t* dayPhase) {
  CFlow* flow = subscriber->GetFlow();
  if (dayPhase != nullptr && flow != nullptr && flow->GetCommPhaseNo() != *dayPhase) {
    return 0;
  }
  return subscriber->GetReceivedCount();
}

}  // namespace

void AddDisseminationFields(CFTDCPackage* package, const std::map<uint16_t, CFtdcUserSubscriber*>& subscribers,
                            const CResumeRecord& resumeRecord) {
  uint16_t phase = 0;
  const uint16_t* dayPhase = resumeRecord.GetTradingDayPhase(&phase) ? &phase : nullptr;
  int32_t sequenceNo = 0;
  for (const auto& entry : subscribers) {
    CFtdcUserSubscriber* subscriber = entry.second;
    switch (subscriber->GetResumeType()) {
      case 0:
        sequenceNo = 0;
        break;
      case 1:
        sequenceNo = ResumeCount(subscriber, dayPhase);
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
