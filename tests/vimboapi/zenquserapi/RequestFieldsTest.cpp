// The dissemination entries on their own: the order in which a type-1 entry reads its
// flow, against a login answer that moves the flow between two reads.
#include "vimboapi/zenquserapi/RequestFields.h"

#include <gtest/gtest.h>

#include <map>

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
