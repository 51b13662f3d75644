// Every response, return and error-return handler of the engine against the test front:
// the callback, its arguments, the last flag, the null-record call, the package brackets,
// the log lines and their order against the callback; unknown and request TIDs dropped.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/TempDir.h"
#include "testfront/TestFront.h"
#include "vimboapi/zenquserapi/CallRecorder.h"
#include "vimboapi/zenquserapi/EngineTestSupport.h"

namespace {

using namespace enginetest;

// One row of the handler table in UserApiTable.inc. The slot doubles as the fill seed and the
// source of the request id. The mode is the table's own argument turned into a string, which the
// tests compare against "instrument", "certificate" and "undispatched" to skip rows.
struct THandlerRow {
  int slot;
  std::string name;
  uint32_t tid;
  const CFieldDescribe* describe;  // null: response information only
  std::string mode;
};

// Each of these four builders defines one table macro and then includes the table. The row's name
// and mode come out as strings through #, and the describe pointer comes from the type's
// m_Describe.
std::vector<THandlerRow> Responses() {
  std::vector<THandlerRow> rows;
#define USERSPI_RESPONSE(slot, name, tid, T, mode) rows.push_back({slot, #name, tid, &T::m_Describe, #mode});
#include "UserApiTable.inc"
  return rows;
}
std::vector<THandlerRow> InfoOnly() {
  std::vector<THandlerRow> rows;
// Information-only rows carry no record type, so their describe stays null and every call they
// cause must have no record.
#define USERSPI_INFO(slot, name, tid) rows.push_back({slot, #name, tid, nullptr, ""});
#include "UserApiTable.inc"
  return rows;
}
std::vector<THandlerRow> Returns() {
  std::vector<THandlerRow> rows;
#define USERSPI_RETURN(slot, name, tid, T, mode) rows.push_back({slot, #name, tid, &T::m_Describe, #mode});
#include "UserApiTable.inc"
  return rows;
}
std::vector<THandlerRow> ErrorReturns() {
  std::vector<THandlerRow> rows;
#define USERSPI_ERROR_RETURN(slot, name, tid, T) rows.push_back({slot, #name, tid, &T::m_Describe, ""});
#include "UserApiTable.inc"
  return rows;
}

// A field of the row's type holding the pattern of seed.
TTestField FilledField(const CFieldDescribe& describe, int seed) {
  // The record buffer is sized by the describe's m_nStructSize and zeroed before FillRecord writes
  // the seed's pattern. Tests pass the seeds slot and slot+1, so the two records of one package
  // can be told apart.
  TTestField field;
  field.describe = &describe;
  field.record.assign(describe.m_nStructSize, '\0');
  FillRecord(describe, &field.record[0], seed);
  return field;
}

// Wraps an information field as a TTestField so it can stand between records in a package's field
// list.
TTestField RspInfo(int errorId, const char* message) {
  CFTDZenqRspInfoField info;
  info.ErrorID = errorId;
  strcpy(info.ErrorMsg, message);
  return TTestField::Of(info);
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every test starts from a connected engine. SetUp waits for the connection callback and the
// front's accepted socket, then records the call count in start_. Later checks then see only the
// calls the pushed packages cause.
class EngineHandlers : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_ = MakeEngine(dir_.Path() + "/", "TraderApi");
    engine_->RegisterSpi(&spi_);
    // A 60 s delay keeps any reconnection round out of the test's lifetime, so no extra connection
    // callbacks appear among the recorded calls.
    engine_->SetReconnectDelay(60000);
    ASSERT_EQ(engine_->OpenResponseLog(log_.c_str()), 0);
    engine_->RegisterFront(front_.Location().c_str());
    engine_->Init();
    ASSERT_TRUE(spi_.WaitForCalls(1));
    ASSERT_TRUE(front_.WaitForLive(1));  // the front accepts on its own thread
    start_ = spi_.Count();
  }
  void TearDown() override { engine_->Release(); }

  // Pushes the packages, then waits for the calls they must cause.
  std::vector<TCall> PushAndWait(const std::vector<TTestPackage>& packages, size_t calls) {
    // Packages go out in order. The wait is for start_ + calls in total. Every call recorded since
    // start_ is returned and start_ moves past all of them, so surplus calls also show up in the
    // callers' size checks.
    for (const TTestPackage& package : packages) EXPECT_TRUE(front_.Push(package));
    EXPECT_TRUE(spi_.WaitForCalls(start_ + calls));
    std::vector<TCall> got = spi_.CallsFrom(start_);
    start_ += got.size();
    return got;
  }

  wuxtest::TempDir dir_;
  std::string log_ = dir_.File("rsp.log");
  CTestFront front_;
  CallRecorder spi_;
  CFtdcUserApiImplBase* engine_ = nullptr;
  size_t start_ = 0;
};

// The error id is compared only when information is expected. The record is compared byte for byte
// against the field's image.
void ExpectCall(const TCall& call, const std::string& name, const TTestField* record, bool hasInfo, int errorId,
                int requestId, bool last) {
  EXPECT_EQ(call.name, name);
  EXPECT_EQ(call.hasRecord, record != nullptr);
  if (record != nullptr) {
    EXPECT_EQ(call.record, record->record);
  }
  EXPECT_EQ(call.hasInfo, hasInfo);
  if (hasInfo) {
    EXPECT_EQ(call.errorId, errorId);
  }
  EXPECT_EQ(call.requestId, requestId);
  EXPECT_EQ(call.last, last);
}

// Each row yields three calls: two record calls, then one null-record call. Take slot 5: the
// records package has request id 51, and its two records both carry error 16, because the first
// information field applies to both and 17 never shows. The info-only package uses request id -5.
TEST_F(EngineHandlers, EveryResponseDeliversItsRecordsThenTheNullRecordCall) {
  std::vector<TTestPackage> packages;
  std::vector<THandlerRow> rows;
  for (const THandlerRow& row : Responses()) {
    // Differences and certificate pieces have tests of their own.
    if (row.mode == "instrument" || row.mode == "certificate") continue;
    rows.push_back(row);
    // Two records with the information between them, on the dialog series, marked last.
    TTestPackage records(row.tid, 1, FTDC_CHAIN_LAST);
    // With echoing off, the package carries the request id set on the next line rather than one
    // taken from a request.
    records.echoRequestId = false;
    records.requestId = static_cast<uint32_t>(row.slot * 10 + 1);
    records.fields = {FilledField(*row.describe, row.slot), RspInfo(16, "refused"),
                      FilledField(*row.describe, row.slot + 1), RspInfo(17, "second")};
    packages.push_back(records);
    // Information only, not the last package: one call with no record, last all the same.
    TTestPackage empty(row.tid, 1, FTDC_CHAIN_CONTINUE);
    empty.echoRequestId = false;
    empty.requestId = static_cast<uint32_t>(-row.slot);
    empty.fields = {RspInfo(0, "")};
    packages.push_back(empty);
  }
  // This is the count left after the instrument and certificate rows are skipped.
  ASSERT_EQ(rows.size(), 108u);
  std::vector<TCall> calls = PushAndWait(packages, rows.size() * 3);
  ASSERT_EQ(calls.size(), rows.size() * 3);
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(rows[i].name);
    const TTestPackage& records = packages[i * 2];
    int requestId = rows[i].slot * 10 + 1;
    ExpectCall(calls[i * 3], rows[i].name, &records.fields[0], true, 16, requestId, false);
    ExpectCall(calls[i * 3 + 1], rows[i].name, &records.fields[2], true, 16, requestId, true);
    ExpectCall(calls[i * 3 + 2], rows[i].name, nullptr, true, 0, -rows[i].slot, true);
  }
}

TEST_F(EngineHandlers, ResponseLastFlagAndInformationByPackage) {
  const CFieldDescribe& describe = CFTDZenqOrderField::m_Describe;
  // The CONTINUE package's two records both get last false. The LAST package's single record gets
  // last true. The trailing CONTINUE package holds only information, yet its null-record call is
  // still marked last.
  TTestPackage first(0x5042, 4, FTDC_CHAIN_CONTINUE);  // more packages follow
  first.fields = {FilledField(describe, 1), FilledField(describe, 2)};
  TTestPackage last(0x5042, 4, FTDC_CHAIN_LAST);
  last.fields = {FilledField(describe, 3)};
  TTestPackage continued(0x5042, 4, FTDC_CHAIN_CONTINUE);  // only information, not last
  continued.fields = {RspInfo(5, "x")};
  std::vector<TCall> calls = PushAndWait({first, last, continued}, 4);
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_FALSE(calls[0].last);
  EXPECT_FALSE(calls[0].hasInfo) << "no information field: null";
  EXPECT_FALSE(calls[1].last) << "a 'C' package never ends the response";
  EXPECT_TRUE(calls[2].last);
  // first.fields is never empty, so this always compares against the LAST package's record.
  EXPECT_EQ(calls[2].record, first.fields.size() ? last.fields[0].record : "");
  EXPECT_FALSE(calls[3].hasRecord);
  EXPECT_TRUE(calls[3].last);
}

// Each row yields six calls: a bracketed package with two records, then a bracketed empty package.
// Series 9 has no subscriber, so the topic is 9. For market-data rows the topic is the low 16 bits
// of the request-id word, and 0x00120009 & 0xFFFF is also 9. Return calls never carry the
// information field.
TEST_F(EngineHandlers, EveryReturnIsBracketedWithItsTopicAndSequenceNumber) {
  std::vector<TTestPackage> packages;
  std::vector<THandlerRow> rows;
  for (const THandlerRow& row : Returns()) {
    if (row.mode == "undispatched") continue;
    rows.push_back(row);
    // Series 9 has no subscriber: the topic is the series, or for market data the low
    // 16 bits of the request-id word.
    TTestPackage records(row.tid, 9, FTDC_CHAIN_CONTINUE);
    records.echoRequestId = false;
    records.requestId = 0x00120009;
    records.sequenceNo = static_cast<uint32_t>(500 + row.slot);
    records.fields = {FilledField(*row.describe, row.slot), RspInfo(1, "ignored"),
                      FilledField(*row.describe, row.slot + 1)};
    packages.push_back(records);
    TTestPackage empty(row.tid, 9);
    empty.echoRequestId = false;
    empty.requestId = 0x00340009;
    empty.sequenceNo = static_cast<uint32_t>(900 + row.slot);
    packages.push_back(empty);
  }
  // This is the count left after the undispatched rows are skipped.
  ASSERT_EQ(rows.size(), 38u);
  std::vector<TCall> calls = PushAndWait(packages, rows.size() * 6);
  ASSERT_EQ(calls.size(), rows.size() * 6);
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(rows[i].name);
    const TCall* c = &calls[i * 6];
    EXPECT_EQ(c[0].name, "OnPackageStart");
    EXPECT_EQ(c[0].topic, 9);
    EXPECT_EQ(c[0].sequenceNo, 500 + rows[i].slot);
    EXPECT_EQ(c[1].name, rows[i].name);
    EXPECT_EQ(c[1].record, packages[i * 2].fields[0].record);
    EXPECT_EQ(c[2].name, rows[i].name);
    EXPECT_EQ(c[2].record, packages[i * 2].fields[2].record);
    EXPECT_FALSE(c[1].hasInfo || c[2].hasInfo);
    EXPECT_EQ(c[3].name, "OnPackageEnd");
    EXPECT_EQ(c[3].topic, 9);
    EXPECT_EQ(c[3].sequenceNo, 500 + rows[i].slot);
    // A return package without a record: the brackets and nothing between them.
    EXPECT_EQ(c[4].name, "OnPackageStart");
    EXPECT_EQ(c[4].sequenceNo, 900 + rows[i].slot);
    EXPECT_EQ(c[5].name, "OnPackageEnd");
  }
}

// Each row yields seven calls. Both records of the first package carry error 22, because the
// second information field (23) is ignored. The package with only information gives one
// null-record call with error 24. Error returns report request id 0 and last false.
TEST_F(EngineHandlers, EveryErrorReturnCarriesTheFirstInformation) {
  std::vector<TTestPackage> packages;
  std::vector<THandlerRow> rows = ErrorReturns();
  for (const THandlerRow& row : rows) {
    // On series 0 the sequence number is set to the slot, so each package's brackets can be
    // matched to its row.
    TTestPackage records(row.tid, 0);
    records.sequenceNo = static_cast<uint32_t>(row.slot);
    records.fields = {FilledField(*row.describe, row.slot), RspInfo(22, "no"), RspInfo(23, "later"),
                      FilledField(*row.describe, row.slot + 1)};
    packages.push_back(records);
    TTestPackage empty(row.tid, 0);
    empty.fields = {RspInfo(24, "only")};
    packages.push_back(empty);
  }
  ASSERT_EQ(rows.size(), 13u);
  std::vector<TCall> calls = PushAndWait(packages, rows.size() * 7);
  ASSERT_EQ(calls.size(), rows.size() * 7);
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(rows[i].name);
    const TCall* c = &calls[i * 7];
    EXPECT_EQ(c[0].name, "OnPackageStart");
    EXPECT_EQ(c[0].topic, 0);
    EXPECT_EQ(c[0].sequenceNo, rows[i].slot);
    ExpectCall(c[1], rows[i].name, &packages[i * 2].fields[0], true, 22, 0, false);
    ExpectCall(c[2], rows[i].name, &packages[i * 2].fields[3], true, 22, 0, false);
    EXPECT_EQ(c[3].name, "OnPackageEnd");
    EXPECT_EQ(c[4].name, "OnPackageStart");
    ExpectCall(c[5], rows[i].name, nullptr, true, 24, 0, false);
    EXPECT_EQ(c[6].name, "OnPackageEnd");
  }
}

// Only the first information field reaches the callback: error 31, "msg". A package with no fields
// at all still gives a call, with no information, request id 77 and last true, even though the
// chain mark is CONTINUE.
TEST_F(EngineHandlers, InformationOnlyResponses) {
  std::vector<TTestPackage> packages;
  std::vector<THandlerRow> rows = InfoOnly();
  for (const THandlerRow& row : rows) {
    TTestPackage info(row.tid, 1, FTDC_CHAIN_CONTINUE);
    info.echoRequestId = false;
    info.requestId = static_cast<uint32_t>(row.slot);
    info.fields = {RspInfo(31, "msg"), RspInfo(32, "not this")};
    packages.push_back(info);
    TTestPackage none(row.tid, 0, FTDC_CHAIN_CONTINUE);
    none.echoRequestId = false;
    none.requestId = 77;
    packages.push_back(none);
  }
  ASSERT_EQ(rows.size(), 4u);
  std::vector<TCall> calls = PushAndWait(packages, rows.size() * 2);
  ASSERT_EQ(calls.size(), rows.size() * 2);
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(rows[i].name);
    ExpectCall(calls[i * 2], rows[i].name, nullptr, true, 31, rows[i].slot, true);
    EXPECT_EQ(calls[i * 2].errorMsg, "msg");
    ExpectCall(calls[i * 2 + 1], rows[i].name, nullptr, false, 0, 77, true);
  }
  EXPECT_EQ(ReadFile(log_), "") << "no log line for these four";
}

// The known 0x5000 package goes last and acts as a marker. Once its single OnRspError call
// arrives, the six packages before it have been handled without a call or a log line. This relies
// on the packages being handled in the order they were pushed.
TEST_F(EngineHandlers, UnknownAndRequestTidsAreDropped) {
  std::vector<TTestPackage> packages;
  for (uint32_t tid : {0x5020u, 0x5001u, 0x5036u, 0x0000u, 0x7003u, 0xFFFFFFFFu}) {
    TTestPackage package(tid, 0);
    package.fields = {RspInfo(1, "x"), TTestField::Of(Filled<CFTDZenqOrderField>(1))};
    packages.push_back(package);
  }
  TTestPackage known(0x5000, 0);
  packages.push_back(known);
  std::vector<TCall> calls = PushAndWait(packages, 1);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].name, "OnRspError");
  EXPECT_EQ(ReadFile(log_), "");
}

TEST_F(EngineHandlers, LogLinesAndTheirPlaceAroundTheCallback) {
  // Returns are logged before their callback, error returns after it: count the lines of
  // the callback's own name while it runs.
  std::vector<std::string> seen;
  // While each order callback runs, the hook counts the log lines already written under that
  // callback's name. Take the return's first record: one line is already written, so the record
  // was logged before the call. The error return's first record shows 0, so it is logged after.
  spi_.SetOnCall([&](const TCall& call) {
    if (call.name != "OnRtnOrder" && call.name != "OnErrRtnOrderInsert") return;
    std::string log = ReadFile(log_);
    size_t lines = 0;
    for (size_t at = log.find("::" + call.name + ","); at != std::string::npos;
         at = log.find("::" + call.name + ",", at + 1)) {
      ++lines;
    }
    seen.push_back(call.name + " " + std::to_string(lines));
  });
  TTestPackage order(0x5033, 0);
  order.fields = {TTestField::Of(Filled<CFTDZenqOrderField>(1)), TTestField::Of(Filled<CFTDZenqOrderField>(2))};
  TTestPackage error(0x5034, 0);
  error.fields = {TTestField::Of(Filled<CFTDZenqInputOrderField>(1)),
                  TTestField::Of(Filled<CFTDZenqInputOrderField>(2))};
  // Responses without a record name their record parameter.
  std::vector<TTestPackage> packages = {order, error};
  // These three information-only responses carry request id 3. Their log lines name the missing
  // record parameter, for example "pRspUserLogin NULL".
  for (uint32_t tid : {0x5002u, 0x5042u, 0x5153u}) {
    TTestPackage empty(tid, 1);
    empty.echoRequestId = false;
    empty.requestId = 3;
    empty.fields = {RspInfo(0, "")};
    packages.push_back(empty);
  }
  TTestPackage noInfo(0x5044, 1);
  packages.push_back(noInfo);
  // A null-record response is logged after its callback: the call of a last package,
  // which writes no line, comes after that line.
  packages.push_back(TTestPackage(0x5000, 0));
  // The 13 calls are four for the bracketed order return, four for the bracketed error return,
  // three null-record responses, one for the empty 0x5044 package and one for the 0x5000 marker.
  PushAndWait(packages, 13);
  // The hook is cleared before the log is read again, so nothing else is added to seen.
  spi_.SetOnCall(nullptr);
  EXPECT_EQ(seen, (std::vector<std::string>{"OnRtnOrder 1", "OnRtnOrder 2", "OnErrRtnOrderInsert 0",
                                            "OnErrRtnOrderInsert 1"}));

  std::string log = ReadFile(log_);
  EXPECT_NE(log.find(",CFtdcUserApiImpl::OnRtnOrder,0,IsLast[1],,RspInfo is NULL,[CFTDZenqOrderField,"),
            std::string::npos);
  EXPECT_NE(log.find(",CFtdcUserApiImpl::OnErrRtnOrderInsert,0,IsLast[0],,RspInfo is NULL,[CFTDZenqInputOrderField,"),
            std::string::npos);
  EXPECT_NE(log.find(",CFtdcUserApiImpl::OnErrRtnOrderInsert,0,IsLast[1],"), std::string::npos);
  EXPECT_NE(log.find(",CFtdcUserApiImpl::OnRspUserLogin,3,IsLast[1],0,,pRspUserLogin NULL\n"), std::string::npos);
  EXPECT_NE(log.find(",CFtdcUserApiImpl::OnRspQryOrder,3,IsLast[1],0,,pOrder NULL\n"), std::string::npos);
  EXPECT_NE(log.find(",CFtdcUserApiImpl::OnRspSignUpAccountByFuture,3,IsLast[1],0,,pSignUpOrCancleAccountRspField NULL\n"),
            std::string::npos);
  // The empty 0x5044 package has neither information nor a record, so its line shows both "RspInfo
  // is NULL" and "pTrade NULL".
  EXPECT_NE(log.find(",IsLast[1],,RspInfo is NULL,pTrade NULL\n"), std::string::npos);
}

}  // namespace
