#include "vimboapi/zenquserapi/RequestFields.h"

#include <algorithm>
#include <cstring>

#include "datastruct/DateUtil.h"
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

const int kResume = 1;

// The count a topic resumes from: its received count when its flow is of the trading day
// of dayPhase, else 0; without a day (dayPhase null), 0 for any flow. Phase 0 is no login's
// day: its count may number any day's topic, and a login answer of a dated day moves the
// flow to that day at 0. Under a day that is no date (undatedDay) the stored count is
// asked: an answer of such a day moves no flow, and the count stays right. The phase is
// read before the count: the login hook moves it only together with a count of 0.
int32_t ResumeCount(CFtdcUserSubscriber* subscriber, const uint16_t* dayPhase, bool undatedDay) {
  if (CFlow* flow = subscriber->GetFlow()) {
    const uint16_t phase = flow->GetCommPhaseNo();
    if (!undatedDay && (phase == 0 || dayPhase == nullptr || phase != *dayPhase)) {
      return 0;
    }
  }
  return subscriber->GetReceivedCount();
}

}  // namespace

void AddDisseminationFields(CFTDCPackage* package, const std::map<uint16_t, CFtdcUserSubscriber*>& subscribers,
                            const char* tradingDay) {
  uint16_t phase = 0;
  const uint16_t* dayPhase = CResumeRecord::DayPhaseOf(tradingDay, &phase) ? &phase : nullptr;
  const bool undatedDay = dayPhase == nullptr && tradingDay != nullptr && tradingDay[0] != '\0';
  int32_t sequenceNo = 0;
  for (const auto& entry : subscribers) {
    CFtdcUserSubscriber* subscriber = entry.second;
    switch (subscriber->GetResumeType()) {
      case 0:
        sequenceNo = 0;
        break;
      case kResume:
        sequenceNo = ResumeCount(subscriber, dayPhase, undatedDay);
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

void LoginTradingDay(const char* recordDay, const std::map<uint16_t, CFtdcUserSubscriber*>& subscribers, char* day) {
  std::memset(day, 0, 9);
  std::strncpy(day, recordDay, 8);
  if (day[0] != '\0') {
    return;
  }
  // Phase 0 is no login's day: a flow that no dated login has moved yet.
  uint16_t latest = 0;
  for (const auto& entry : subscribers) {
    CFlow* flow = entry.second->GetFlow();
    if (entry.second->GetResumeType() == kResume && flow != nullptr) {
      latest = std::max(latest, flow->GetCommPhaseNo());
    }
  }
  DaysToDate(latest, day);
}

void LoginTradingDay(const CResumeRecord& record, const std::map<uint16_t, CFtdcUserSubscriber*>& subscribers,
                     char* day, int32_t* dataCenter) {
  // Read as one pair: the login hook may be replacing both on the reactor thread.
  char recordDay[9];
  int32_t recordDataCenter = 0;
  record.Get(recordDay, &recordDataCenter);
  LoginTradingDay(recordDay, subscribers, day);
  if (dataCenter != nullptr) {
    *dataCenter = recordDataCenter;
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
