// Every request method of the engine against the test front: TID, series, record on the
// wire, request id, result and request-log line; the password updates, the shared
// bank-futures limit and the results that an announced request limit drives.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/TempDir.h"
#include "testfront/TestFront.h"
#include "vimboapi/zenquserapi/CallRecorder.h"
#include "vimboapi/zenquserapi/EngineTestSupport.h"
#include "vimboapi/zenquserapi/PasswordConvert.h"

namespace {

using namespace enginetest;

// One row per request method of the table. slot seeds the record and forms the request id (slot *
// 1000 + 7). flow and mode are the table's tokens turned into text. call casts the untyped record
// to the row's type and calls the method with it.
struct TRequestRow {
  int slot;
  std::string name;
  uint32_t tid;
  const CFieldDescribe* describe;
  std::string flow;
  std::string mode;
  std::function<int(CZenqFtdcUserApi*, void*, int)> call;
};

// Every request method that sends its one record itself (the logins and the
// certification requests have tests of their own).
std::vector<TRequestRow> RecordRequests() {
  std::vector<TRequestRow> rows;
// Expands once for each entry of UserApiTable.inc and skips entries whose mode is login or cert.
// Stringizing keeps the method name for the log regex and gives flow and mode as text for the
// comparisons below.
#define USERAPI_REQUEST(slot, name, tid, T, flow, mode)                                                        \
  if (std::string(#mode) != "login" && std::string(#mode) != "cert") {                                      \
    rows.push_back({slot, #name, tid, &T::m_Describe, #flow, #mode,                                          \
                    [](CZenqFtdcUserApi* api, void* record, int id) { return api->name(static_cast<T*>(record), id); }}); \
  }
#include "UserApiTable.inc"
  // Rows come out in table order, and the log checks rely on that order matching the order of the
  // calls.
  return rows;
}

// A record image of the row's type: zero, then filled from seed (passwords short enough
// to convert).
struct TRecordBuffer {
  // alignas(8) lets the bytes be cast to any record type. The buffer must be at least as large as
  // every m_nStructSize, because Fill and the comparisons read that many bytes.
  alignas(8) char bytes[2048] = {};
  // Zeroes the buffer, lets FillRecord seed it, then puts "Secret1" into each member whose name
  // contains "Password". Converting methods can then accept the record, and the log check can look
  // for that text.
  void Fill(const CFieldDescribe& describe, int seed) {
    memset(bytes, 0, sizeof bytes);
    FillRecord(describe, bytes, seed);
    // The substring match covers both OldPassword and NewPassword, and any other member with
    // Password in its name.
    for (int m = 0; m < describe.m_nMemberCount; ++m) {
      const TFieldMember& member = describe.m_Members[m];
      if (strstr(member.m_szName, "Password") != nullptr) {
        strcpy(bytes + member.m_nStructOffset, "Secret1");
      }
    }
  }
};

// Reads the whole file unchanged. A file that cannot be opened gives an empty string.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Splits on newlines. A trailing newline adds no empty last element, so the count equals the
// number of lines written.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class EngineRequestTable : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_ = MakeEngine(dir_.Path() + "/", "TraderApi");
    engine_->SetFlowControlClock(&clock_);
    engine_->RegisterSpi(&spi_);
    engine_->SetReconnectDelay(60000);
    // The log opens before any request, so calls made without a session still get their lines.
    ASSERT_EQ(engine_->OpenRequestLog(log_.c_str()), 0);
  }
  void TearDown() override { engine_->Release(); }
  // The front is registered here and not in SetUp, so a test that never calls Connect has no front
  // at all. The two waits make sure both the engine's first callback and the front's side of the
  // session exist before any request.
  void Connect() {
    engine_->RegisterFront(front_.Location().c_str());
    engine_->Init();
    ASSERT_TRUE(spi_.WaitForCalls(1));
    ASSERT_TRUE(front_.WaitForLive(1));  // the front accepts on its own thread
  }

  wuxtest::TempDir dir_;
  // Initialised from dir_, so dir_ must stay declared above this member; members are built in
  // declaration order.
  std::string log_ = dir_.File("req.log");
  CTestFront front_;
  // Advance takes milliseconds in these tests, so Advance(1000) moves the flow control one second.
  CManualClockSource clock_{1700000000u};
  CallRecorder spi_;
  CFtdcUserApiImplBase* engine_ = nullptr;
};

TEST_F(EngineRequestTable, EveryMethodSendsItsRecordWithItsTidOnItsSeries) {
  Connect();
  std::vector<TRequestRow> rows = RecordRequests();
  // Counts the rows that are left after skipping logins and certification. Any change to the
  // table's entries changes this number.
  ASSERT_EQ(rows.size(), 96u);
  std::map<uint32_t, std::string> sent;  // request id -> the caller's record after the call
  for (const TRequestRow& row : rows) {
    SCOPED_TRACE(row.name);
    // Rows of that flow share one request per second. Moving a second before each one keeps any of
    // them from being refused.
    if (row.flow == "yqflow") clock_.Advance(1000);  // one per second, shared by the five
    TRecordBuffer record;
    record.Fill(*row.describe, row.slot);
    // The image taken before the call serves twice: to show the method left the caller's record
    // unchanged, and as the expected record on the wire.
    std::string before(record.bytes, row.describe->m_nStructSize);
    // Ids stay unique as long as slots do. They key both maps and the regex below.
    int requestId = row.slot * 1000 + 7;
    ASSERT_EQ(row.call(engine_, record.bytes, requestId), 0);
    EXPECT_EQ(std::string(record.bytes, row.describe->m_nStructSize), before) << "the caller's record is read only";
    sent[static_cast<uint32_t>(requestId)] = before;
  }
  ASSERT_TRUE(front_.WaitForRequests(rows.size()));

  std::map<uint32_t, TReceivedPackage> received;
  std::map<uint16_t, uint32_t> lastSequence;
  for (const TReceivedPackage& package : front_.Requests()) {
    // lastSequence starts each series at 0, so the first package must carry 1, and each later one
    // must carry one more, in arrival order.
    EXPECT_EQ(package.sequenceNo, ++lastSequence[package.series]) << "numbered per series from 1";
    received[package.requestId] = package;
  }
  for (const TRequestRow& row : rows) {
    SCOPED_TRACE(row.name);
    uint32_t requestId = static_cast<uint32_t>(row.slot * 1000 + 7);
    ASSERT_EQ(received.count(requestId), 1u);
    const TReceivedPackage& package = received[requestId];
    EXPECT_EQ(package.tid, row.tid);
    // Only the query flow goes on series 4; every other flow, yqflow included, goes on series 1.
    EXPECT_EQ(package.series, row.flow == "query" ? 4 : 1);
    EXPECT_EQ(package.chain, FTDC_CHAIN_LAST);
    ASSERT_EQ(package.fields.size(), 1u);
    EXPECT_EQ(package.fields[0].id, row.describe->m_FieldID);
    // The body length follows m_nStreamSize, which can differ from the in-memory size
    // m_nStructSize.
    EXPECT_EQ(package.fields[0].body.size(), static_cast<size_t>(row.describe->m_nStreamSize));
    TRecordBuffer decoded;
    ASSERT_TRUE(package.GetField(*row.describe, decoded.bytes));
    std::string expected = sent[requestId];
    // The wire carries converted passwords. So the expected image takes those members from the
    // decoded bytes, for example bytes [offset, offset + size) of OldPassword. Every other byte
    // must still equal the caller's.
    if (row.mode.compare(0, 9, "password=") == 0) {
      // Compared in the password tests; here everything else must be the caller's.
      for (const char* member : {"OldPassword", "NewPassword"}) {
        for (int m = 0; m < row.describe->m_nMemberCount; ++m) {
          const TFieldMember& place = row.describe->m_Members[m];
          if (strcmp(place.m_szName, member) == 0) {
            expected.replace(place.m_nStructOffset, place.m_nSize, decoded.bytes + place.m_nStructOffset,
                             place.m_nSize);
          }
        }
      }
    }
    // Compares the whole in-memory image, padding included, because both buffers start zeroed.
    EXPECT_EQ(std::string(decoded.bytes, row.describe->m_nStructSize), expected);
  }

  // One line per request, in call order, with its result and record.
  std::vector<std::string> lines = Lines(ReadFile(log_));
  // Exactly one line per call, in the same order as the rows.
  ASSERT_EQ(lines.size(), rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(rows[i].name);
    // The line holds the timestamp, a comma and a space, the method name, the request id, result
    // 0, then the record in brackets starting with its type name.
    std::regex head("^[0-9]{8} [0-9]{2}:[0-9]{2}:[0-9]{2}, CFtdcUserApiImpl::" + rows[i].name + "," +
                    std::to_string(rows[i].slot * 1000 + 7) + ",0,\\[" + rows[i].describe->m_szTypeName +
                    ",.*\\]$");
    EXPECT_TRUE(std::regex_match(lines[i], head)) << lines[i];
    if (rows[i].mode.compare(0, 9, "password=") == 0) {
      // Each password member must be logged empty: its name is followed at once by a comma or the
      // closing bracket.
      for (const char* member : {",OldPassword,[,\\]]", ",NewPassword,[,\\]]"}) {
        EXPECT_TRUE(std::regex_search(lines[i], std::regex(member))) << lines[i];
      }
      // The plain password never reaches the log.
      EXPECT_EQ(lines[i].find("Secret1"), std::string::npos) << lines[i];
    }
  }
}

TEST_F(EngineRequestTable, ExactBytesOfAQueryRequest) {
  Connect();
  CFTDZenqQryExchangeField query;
  strcpy(query.ExchangeID, "SHFE");
  ASSERT_EQ(engine_->ReqQryExchange(&query, 0x01020304), 0);
  TReceivedPackage package;
  ASSERT_TRUE(front_.WaitForTid(0x504D, &package));
  const unsigned char expected[] = {
      0x0a, 0x00, 0x20, 'L',  0x00, 0x0f,                          // version, type, header length, chain, content
      0x00, 0x04,                                                  // series 4: the query flow
      0x00, 0x00, 0x50, 0x4d,                                      // TID
      0x00, 0x00, 0x00, 0x01,                                      // first package of the series
      0x01, 0x02, 0x03, 0x04,                                      // request id
      0,    0,    0,    0,    0, 0, 0, 0, 0, 0, 0, 0,              // further words
      0x30, 0x15, 0x00, 0x0b,                                      // field id, length 11
      'S',  'H',  'F',  'E',  0, 0, 0, 0, 0, 0, 0};                // ExchangeID at its full width
  // The whole raw package must match byte for byte, so any change to the header words or to the
  // field's padded width breaks this test.
  EXPECT_EQ(package.raw, std::string(reinterpret_cast<const char*>(expected), sizeof expected));
}

TEST_F(EngineRequestTable, WithoutASessionEveryMethodReturnsMinusOneAndLogsIt) {
  std::vector<TRequestRow> rows = RecordRequests();
  for (const TRequestRow& row : rows) {
    TRecordBuffer record;
    record.Fill(*row.describe, row.slot);
    // No Connect ran, so there is no session: every method returns -1 and still writes a log line.
    EXPECT_EQ(row.call(engine_, record.bytes, 5), -1) << row.name;
  }
  std::vector<std::string> lines = Lines(ReadFile(log_));
  ASSERT_EQ(lines.size(), rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    // The comma and space before the method name match the request log's format. The id 5 and the
    // result -1 follow it.
    EXPECT_NE(lines[i].find(", CFtdcUserApiImpl::" + rows[i].name + ",5,-1,["), std::string::npos) << lines[i];
  }
}

TEST_F(EngineRequestTable, ANullRecordIsRefusedAtOnceWithNothingSentOrLogged) {
  Connect();
  for (const TRequestRow& row : RecordRequests()) {
    // A null record is refused before anything else. The one query after it proves the front and
    // the log work, so both counts of 1 come from that query alone.
    EXPECT_EQ(row.call(engine_, nullptr, 9), -1) << row.name;
  }
  CFTDZenqQryExchangeField query;
  ASSERT_EQ(engine_->ReqQryExchange(&query, 10), 0);
  ASSERT_TRUE(front_.WaitForTid(0x504D));
  EXPECT_EQ(front_.RequestCount(), 1u);
  EXPECT_EQ(Lines(ReadFile(log_)).size(), 1u);
}

// The converted text as the request must carry it: conversion, the mark, cut to 40.
std::string Converted(const std::string& key, const std::string& password) {
  std::string converted;
  std::string error;
  EXPECT_TRUE(ConvertPassword(key, password, 1, converted, error)) << error;
  // Appends the mark, then cuts to 40 characters. A 38-character conversion gives 42 characters,
  // and the last two characters of the mark are dropped.
  return (converted + "<!C>").substr(0, 40);
}

TEST_F(EngineRequestTable, PasswordUpdatesCarryBothPasswordsConvertedUnderTheirKey) {
  Connect();
  CFTDZenqUserPasswordUpdateField user;
  strcpy(user.BrokerID, "9999");
  strcpy(user.UserID, "u001");
  strcpy(user.OldPassword, "old-Pass1");
  strcpy(user.NewPassword, "new-Pass22");
  // This copy shows the conversion happens on the engine's side and not in the caller's record.
  CFTDZenqUserPasswordUpdateField userBefore = user;
  ASSERT_EQ(engine_->ReqUserPasswordUpdate(&user, 1), 0);
  EXPECT_EQ(Image(user), Image(userBefore));

  CFTDZenqTradingAccountPasswordUpdateReqField account;
  strcpy(account.InvestorID, "inv7");
  strcpy(account.LogUserID, "u001");
  strcpy(account.OldPassword, std::string(30, 'x').c_str());  // the longest that converts
  strcpy(account.NewPassword, "n");
  ASSERT_EQ(engine_->ReqTradingAccountPasswordUpdate(&account, 2), 0);

  TReceivedPackage package;
  ASSERT_TRUE(front_.WaitForTid(0x5005, &package));
  CFTDZenqUserPasswordUpdateField wire;
  ASSERT_TRUE(package.Get(&wire));
  // The user password update is converted under UserID. The account update is converted under
  // InvestorID, not LogUserID.
  EXPECT_EQ(std::string(wire.OldPassword), Converted("u001", "old-Pass1"));
  EXPECT_EQ(std::string(wire.NewPassword), Converted("u001", "new-Pass22"));
  EXPECT_EQ(std::string(wire.UserID), "u001");

  ASSERT_TRUE(front_.WaitForTid(0x5120, &package));
  CFTDZenqTradingAccountPasswordUpdateReqField accountWire;
  ASSERT_TRUE(package.Get(&accountWire));
  EXPECT_EQ(std::string(accountWire.OldPassword), Converted("inv7", std::string(30, 'x')));
  EXPECT_EQ(std::string(accountWire.NewPassword), Converted("inv7", "n"));
  // The converted text is at most 40 characters, so the terminator sits at index 40.
  EXPECT_EQ(accountWire.OldPassword[40], '\0');
}

TEST_F(EngineRequestTable, APasswordThatCannotBeConvertedStopsTheRequest) {
  Connect();
  // Too long (the new one, then the old one), and empty.
  std::vector<std::pair<std::string, std::string>> passwords = {
      {"x", std::string(31, 'n')}, {std::string(35, 'o'), "y"}, {"", "y"}};
  for (const auto& pair : passwords) {
    CFTDZenqUserPasswordUpdateField user;
    strcpy(user.UserID, "u001");
    // strncpy with size - 1 never writes past the member, even for the 31- and 35-character
    // inputs.
    strncpy(user.OldPassword, pair.first.c_str(), sizeof(user.OldPassword) - 1);
    strncpy(user.NewPassword, pair.second.c_str(), sizeof(user.NewPassword) - 1);
    EXPECT_EQ(engine_->ReqUserPasswordUpdate(&user, 3), -1) << pair.first << " / " << pair.second;
  }
  CFTDZenqQryExchangeField query;
  ASSERT_EQ(engine_->ReqQryExchange(&query, 4), 0);
  ASSERT_TRUE(front_.WaitForTid(0x504D));
  EXPECT_EQ(front_.RequestCount(), 1u);
  // Unlike a refusal for lack of a session, a failed conversion leaves no line in the log.
  EXPECT_EQ(Lines(ReadFile(log_)).size(), 1u) << "a refused conversion writes no line";
}

TEST_F(EngineRequestTable, BankFuturesRequestsShareOneRequestPerSecond) {
  Connect();
  CFTDZenqTransferFieldReqField transfer;
  CFTDZenqSignUpOrCancleAccountReqFieldField signUp;
  CFTDZenqChangeAccountReqFieldField change;
  EXPECT_EQ(engine_->ReqFromBankToFutureByFuture(&transfer, 1), 0);
  // The bank-futures methods share one request per second: the first takes the second's place and
  // the next two return -3. Only requests 1, 4 and 5 reach the front.
  EXPECT_EQ(engine_->ReqFromFutureToBankByFuture(&transfer, 2), -3);
  EXPECT_EQ(engine_->ReqSignUpAccountByFuture(&signUp, 3), -3);
  // Other dialog requests are not held by that limit.
  CFTDZenqInputOrderField order;
  EXPECT_EQ(engine_->ReqOrderInsert(&order, 4), 0);
  clock_.Advance(1000);
  EXPECT_EQ(engine_->ReqChangeAccountByFuture(&change, 5), 0);
  EXPECT_EQ(engine_->ReqCancleAccountByFuture(&signUp, 6), -3);
  ASSERT_TRUE(front_.WaitForRequests(3));
  std::vector<std::string> lines = Lines(ReadFile(log_));
  // Rate-limit refusals are logged with their result, so all six calls have lines.
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_NE(lines[1].find("ReqFromFutureToBankByFuture,2,-3,"), std::string::npos) << lines[1];
}

// For the first 5 seconds nothing is limited. After that the first order ends the start period
// uncounted, two more fit under TradeMaxPerSec, and the third gets -3. For queries the first ends
// the start period, one unanswered query is allowed, and the next gets -2.
TEST_F(EngineRequestTable, AnnouncedLimitsDriveTheResults) {
  Connect();
  CFTDZenqApiReqLimitField limits;
  limits.TradeMaxPerSec = 2;
  limits.TradeUnFinishPerSec = 0;
  limits.TradeUnlimitSec = 5;
  limits.QueryMaxPerSec = 0;
  limits.QueryUnFinishPerSec = 1;
  limits.QueryUnlimitSec = 5;
  // The count is taken before the push, so the wait finishes only on the callback for this
  // announcement.
  size_t calls = spi_.Count();
  ASSERT_TRUE(front_.Push(CTestFront::ReqLimitPackage(limits, 0)));
  ASSERT_TRUE(spi_.WaitForCalls(calls + 1));
  EXPECT_EQ(spi_.Calls().back().name, "OnRspApiReqLimit");

  CFTDZenqInputOrderField order;
  CFTDZenqQryOrderField query;
  for (int i = 0; i < 10; ++i) EXPECT_EQ(engine_->ReqOrderInsert(&order, i), 0) << "start period";
  clock_.Advance(6000);
  EXPECT_EQ(engine_->ReqOrderInsert(&order, 20), 0) << "ends the start period uncounted";
  EXPECT_EQ(engine_->ReqOrderInsert(&order, 21), 0);
  EXPECT_EQ(engine_->ReqOrderInsert(&order, 22), 0);
  EXPECT_EQ(engine_->ReqOrderInsert(&order, 23), -3);
  EXPECT_EQ(engine_->ReqQryOrder(&query, 24), 0) << "ends the query start period";
  EXPECT_EQ(engine_->ReqQryOrder(&query, 25), 0);
  EXPECT_EQ(engine_->ReqQryOrder(&query, 26), -2);

  // A new announcement starts a new start period.
  calls = spi_.Count();
  // A repeated announcement restarts the start period. Orders and a query that were just refused
  // pass again with no clock movement.
  ASSERT_TRUE(front_.Push(CTestFront::ReqLimitPackage(limits, 0)));
  ASSERT_TRUE(spi_.WaitForCalls(calls + 1));
  EXPECT_EQ(engine_->ReqOrderInsert(&order, 27), 0);
  EXPECT_EQ(engine_->ReqOrderInsert(&order, 28), 0);
  EXPECT_EQ(engine_->ReqOrderInsert(&order, 29), 0);
  EXPECT_EQ(engine_->ReqQryOrder(&query, 30), 0);
}

}  // namespace
