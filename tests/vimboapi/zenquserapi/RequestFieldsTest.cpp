// The dissemination entries on their own: the order in which a type-1 entry reads its
// flow, against a login answer that moves the flow between two reads. The trading day a
// subscribed login carries.
#include "vimboapi/zenquserapi/RequestFields.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "datastruct/DateUtil.h"
#include "ftdfield/FtdData.h"
#include "ftdprotocol/FtdcPackage.h"
#include "vimboapi/zenquserapi/TopicsFiles.h"
#include "vimboapi/zenquserapi/UserFlow.h"
#include "vimboapi/zenquserapi/UserSubscriber.h"

using namespace tavir_wux;

namespace {

// A flow in memory whose count read is followed at once by the login hook's move into
// movedTo, as when a login answer arrives on the reactor thread between two reads of a
// login on the application's thread.
class FlowMovedByItsCountRead final : public CUserFlow {
 public:
  FlowMovedByItsCountRead(uint16_t phase, int count, uint16_t movedTo)
      : CUserFlow("Private", "", true, false), m_nMovedTo(movedTo) {
    SetCommPhaseNo(phase);
    Truncate(count);
  }
  int GetCount() override {
    const int count = CUserFlow::GetCount();
    SetCommPhaseNo(m_nMovedTo);
    return count;
  }

 private:
  const uint16_t m_nMovedTo;
};

}  // namespace

// The phase is read before the count: yesterday's count is never asked under today's
// phase. Read the other way round, the entry asked 500, which the front takes as today's.
TEST(DisseminationFields, PhaseIsReadBeforeTheCount) {
  topicstest::StartFramework();
  const uint16_t today = static_cast<uint16_t>(DateToDays("20261215"));
  FlowMovedByItsCountRead flow(today - 1, 500, today);
  CFtdcUserSubscriber subscriber(nullptr, &flow, 2, false);
  subscriber.SetResumeType(1);
  const std::map<uint16_t, CFtdcUserSubscriber*> subscribers{{2, &subscriber}};

  CFTDCPackage package;
  package.ConstructAllocate(4000, 100);
  package.PreparePackage(0x5001, FTDC_CHAIN_LAST);
  AddDisseminationFields(&package, subscribers, "20261215");
  CFTDZenqDisseminationField entry;
  ASSERT_GT(package.GetSingleField(&CFTDZenqDisseminationField::m_Describe, &entry), 0);
  EXPECT_EQ(entry.SequenceSeries, 2);
  EXPECT_EQ(entry.SequenceNo, 0);
}

// A record's day is carried as is; without one, the latest day of the type-1 flows, a
// flow of count 0 included (its count is that day's), phase 0 being no day.
TEST(LoginTradingDay, RecordDayElseLatestDayOfTheTypeOneFlows) {
  topicstest::StartFramework();
  struct Topic {
    int resumeType;
    const char* day;  // the flow's phase as a date, "" for phase 0
    int count;
  };
  struct Case {
    const char* recordDay;
    std::vector<Topic> topics;  // topics 1, 2, ... in this order
    const char* expected;
  } cases[] = {
      {"20261214", {{1, "20261215", 5}}, "20261214"},
      {"", {{1, "20261214", 5}, {1, "20261215", 5}, {1, "20261213", 5}}, "20261215"},
      {"", {{1, "20261214", 5}, {0, "20261215", 5}}, "20261214"},
      {"", {{2, "20261215", 5}, {1, "20261214", 5}}, "20261214"},
      {"", {{1, "20261214", 5}, {1, "20261215", 0}}, "20261215"},
      {"", {{1, "", 0}}, ""},
      {"", {{0, "20261215", 5}, {2, "20261215", 5}}, ""},
      {"", {}, ""},
  };
  for (const Case& c : cases) {
    std::vector<std::unique_ptr<CUserFlow>> flows;
    std::vector<std::unique_ptr<CFtdcUserSubscriber>> owned;
    std::map<uint16_t, CFtdcUserSubscriber*> subscribers;
    std::string trace = std::string("record \"") + c.recordDay + "\", topics";
    for (const Topic& t : c.topics) {
      trace += " (type " + std::to_string(t.resumeType) + ", \"" + t.day + "\", " + std::to_string(t.count) + ")";
      flows.push_back(std::make_unique<CUserFlow>("Topic", "", true, false));
      flows.back()->SetCommPhaseNo(t.day[0] != '\0' ? static_cast<uint16_t>(DateToDays(t.day)) : 0);
      flows.back()->Truncate(t.count);
      const uint16_t topic = static_cast<uint16_t>(flows.size());
      owned.push_back(std::make_unique<CFtdcUserSubscriber>(nullptr, flows.back().get(), topic, false));
      owned.back()->SetResumeType(t.resumeType);
      subscribers[topic] = owned.back().get();
    }
    SCOPED_TRACE(trace);
    char day[9];
    std::memset(day, 'x', sizeof day);
    LoginTradingDay(c.recordDay, subscribers, day);
    EXPECT_STREQ(day, c.expected);
  }
}
