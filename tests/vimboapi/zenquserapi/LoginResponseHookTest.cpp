// The login hook on its own, over real resume and sequence files: which answers move the
// resume record and the topic phases, and which leave them (and are still for dispatch).
#include "vimboapi/zenquserapi/LoginResponseHook.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>

#include "datastruct/DateUtil.h"
#include "ftdfield/FtdData.h"
#include "ftdprotocol/FtdcPackage.h"
#include "support/TempDir.h"
#include "vimboapi/zenquserapi/ResumeRecord.h"
#include "vimboapi/zenquserapi/TopicsFiles.h"
#include "vimboapi/zenquserapi/UserFlow.h"
#include "vimboapi/zenquserapi/UserSubscriber.h"

using namespace tavir_wux;
using topicstest::ReadAll;

namespace {

// Serializes record into a new field of the package, using the field id and stream size from the
// record's description; the cast narrows the size to the 16 bits AddField takes.
template <class T>
void Add(CFTDCPackage* package, const T& record) {
  const CFieldDescribe& d = T::m_Describe;
  d.StructToStream(&record, package->AddField(d.m_FieldID, static_cast<uint16_t>(d.m_nStreamSize)), false);
}

// Each test gets a fresh directory, so the resume file starts as 1,,0 with no trading day, and
// Private.con starts at phase 0 holding four entries.
class LoginHook : public testing::Test {
 protected:
  static void SetUpTestSuite() { topicstest::StartFramework(); }
  void SetUp() override {
    path_ = dir_.Path() + "/";
    record_.reset(new CResumeRecord(path_.c_str(), "TraderApi", "resume.con"));
    flow_.reset(new CUserFlow("Private", path_.c_str(), true, true));
    // Four entries make a restart visible: the flow line reads phase 0, count 4 until a login
    // answer moves the phase and sets the count back to 0.
    for (int i = 0; i < 4; ++i) flow_->Append(nullptr, 0);
    dialog_.reset(new CFtdcUserSubscriber(nullptr, nullptr, 1, false));
    private_.reset(new CFtdcUserSubscriber(nullptr, flow_.get(), 2, false));
    // The hook finds the subscribers by topic id; only the topic 2 subscriber has a flow behind
    // it.
    subscribers_ = {{1, dialog_.get()}, {2, private_.get()}};
    package_.ConstructAllocate(4000, 100);
  }
  // A login answer with the record and response information asked for.
  void Answer(uint32_t tid, const char* day, int dataCenter, bool withRecord, bool withInfo, int errorId) {
    package_.PreparePackage(tid, FTDC_CHAIN_LAST);
    if (withRecord) {
      CFTDZenqRspUserLoginField login;
      // Copies at most one byte less than TradingDay holds; an empty day copies nothing and leaves
      // the field as constructed.
      std::memcpy(login.TradingDay, day, strnlen(day, sizeof(login.TradingDay) - 1));
      login.DataCenterID = dataCenter;
      Add(&package_, login);
    }
    if (withInfo) {
      CFTDZenqRspInfoField info;
      info.ErrorID = errorId;
      Add(&package_, info);
    }
    package_.MakePackage();
  }
  // Formats a line as Private.con holds it, with the phase in five columns and the count in ten:
  // FlowLine(0, 4) gives four spaces, 0, a comma, nine spaces, 4 and a newline.
  std::string FlowLine(int phase, int count) {
    char line[32];
    std::snprintf(line, sizeof(line), "%5d,%10d\n", phase, count);
    return line;
  }

  wuxtest::TempDir dir_;
  std::string path_;
  std::unique_ptr<CResumeRecord> record_;
  std::unique_ptr<CUserFlow> flow_;
  std::unique_ptr<CFtdcUserSubscriber> dialog_, private_;
  std::map<uint16_t, CFtdcUserSubscriber*> subscribers_;
  CFTDCPackage package_;
};

}  // namespace

TEST_F(LoginHook, OnlyAWholeSuccessfulAnswerWithARealDateMovesAnything) {
  struct Case {
    const char* what;
    uint32_t tid;
    const char* day;
    bool record, info;
    int error;
    const char* resume;
  } cases[] = {
      {"no login record", 0x5002, "20261214", false, true, 0, "1,,0\n"},
      {"no response information", 0x5002, "20261214", true, false, 0, "1,,0\n"},
      {"refused", 0x5002, "20261214", true, true, 3, "1,,0\n"},
      {"another TID", 0x5003, "20261214", true, true, 0, "1,,0\n"},
      // Taken into the record as the front sent it, but no phase comes of it.
      {"not a date", 0x5002, "20261340", true, true, 0, "1,20261340,9\n"},
      {"empty day", 0x5040, "", true, true, 0, "1,,9\n"},
  };
  // The cases share one fixture, so each resume expectation is the file after that case: not a
  // date rewrites it to 1,20261340,9, then empty day under TID 0x5040 clears the day but keeps
  // data centre 9.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Answer(c.tid, c.day, 9, c.record, c.info, c.error);
    // Whatever the hook prints is captured and dropped.
    testing::internal::CaptureStdout();
    EXPECT_FALSE(ApplyLoginResponse(&package_, record_.get(), subscribers_));
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(ReadAll(dir_.File("TraderApiresume.con")), c.resume);
    EXPECT_EQ(ReadAll(dir_.File("Private.con")), FlowLine(0, 4));
  }
}

TEST_F(LoginHook, NewDayRestartsTheTopicsAndTheSameDayKeepsThem) {
  Answer(0x5002, "20261214", 1, true, true, 0);
  ASSERT_TRUE(ApplyLoginResponse(&package_, record_.get(), subscribers_));
  // The phase is the date's day number, so the next calendar day gives day1 + 1 below.
  const int day1 = DateToDays("20261214");
  EXPECT_EQ(ReadAll(dir_.File("TraderApiresume.con")), "1,20261214,1\n");
  EXPECT_EQ(ReadAll(dir_.File("Private.con")), FlowLine(day1, 0));

  // Two more entries, so keeping the count on the same day shows as 2 and a restart on the next
  // day as 0.
  flow_->Append(nullptr, 0);
  flow_->Append(nullptr, 0);
  // The same day from another data centre: the record is rewritten, the count kept.
  Answer(0x5040, "20261214", 2, true, true, 0);
  ASSERT_TRUE(ApplyLoginResponse(&package_, record_.get(), subscribers_));
  EXPECT_EQ(ReadAll(dir_.File("TraderApiresume.con")), "1,20261214,2\n");
  EXPECT_EQ(ReadAll(dir_.File("Private.con")), FlowLine(day1, 2));

  Answer(0x5002, "20261215", 2, true, true, 0);
  ASSERT_TRUE(ApplyLoginResponse(&package_, record_.get(), subscribers_));
  EXPECT_EQ(ReadAll(dir_.File("Private.con")), FlowLine(day1 + 1, 0));
  EXPECT_STREQ(record_->GetTradingDay(), "20261215");
}
