// Request and response log lines, written to real files and compared byte for byte.

#include "vimboapi/zenquserapi/UserApiLog.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cfloat>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ftdfield/FtdData.h"
#include "startup/WuxRegister.h"
#include "support/TempDir.h"

using namespace tavir_wux;

namespace {

const time_t CLOCK = 1797210307;              // 2026-12-14 01:05:07 UTC
const char STAMP[] = "20261214 09:05:07";     // the same instant in the test's zone, UTC+8

// Opens the file in binary mode so the comparison sees the exact bytes written, with no newline
// translation; a file that cannot be opened reads as an empty string.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// strncpy with the member's full width pads the rest of the member with NULs; a text of N bytes or
// more fills the member with no terminating NUL.
template <size_t N>
void SetText(char (&member)[N], const char* text) {
  strncpy(member, text, N);
}

// The dictionary is registered once for the whole suite. Each test gets its own temporary
// directory and a fixed time zone, so every stamp is predictable.
class UserApiLogTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { CWuxRegister::Init(); }

  // Remembers whether TZ was set at all, so TearDown can restore either the old value or its
  // absence.
  void SetUp() override {
    const char* zone = getenv("TZ");
    m_bHadZone = zone != nullptr;
    if (m_bHadZone) {
      m_SavedZone = zone;
    }
    // Local time is what the lines show: a zone away from UTC shows the conversion.
    setenv("TZ", "CST-8", 1);
    // tzset makes the C library reread TZ; without it, local-time conversion could keep using the
    // zone it had already loaded. In POSIX notation "CST-8" is eight hours east of UTC.
    tzset();
  }

  // Puts the zone back even when the test failed, so later tests in the process see the
  // environment they started with.
  void TearDown() override {
    if (m_bHadZone) {
      setenv("TZ", m_SavedZone.c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

  // Writes through a log opened on path and closes it again.
  template <class Write>
  void WithLog(const std::string& path, Write write) {
    // An ASSERT failure here returns only from this helper: write is then skipped and the test
    // body goes on.
    FILE* file = OpenUserApiLog(path.c_str());
    ASSERT_NE(file, nullptr);
    write(file);
    fclose(file);
  }

  wuxtest::TempDir m_Dir;
  bool m_bHadZone = false;
  std::string m_SavedZone;
};

// The members of one dumped record "[Type,Name,value,...]", whose values hold no comma.
std::map<std::string, std::string> DumpedMembers(const std::string& line, const std::string& type) {
  std::map<std::string, std::string> members;
  const size_t open = line.find("[" + type + ",");
  const size_t close = line.rfind(']');
  if (open == std::string::npos || close == std::string::npos || close < open) {
    return members;
  }
  std::vector<std::string> parts;
  std::stringstream body(line.substr(open + 1, close - open - 1));
  std::string part;
  while (std::getline(body, part, ',')) {
    parts.push_back(part);
  }
  // getline yields no field after a final comma. For "[T,A,1,B,]" the body "T,A,1,B," splits into
  // T, A, 1, B, and this adds the empty value so that B maps to "".
  if (!body.str().empty() && body.str().back() == ',') {
    parts.push_back("");
  }
  // A member name seen twice keeps its last value, so a size check on the map also catches
  // duplicate names.
  for (size_t i = 1; i + 1 < parts.size(); i += 2) {
    members[parts[i]] = parts[i + 1];
  }
  return members;
}

// A member named like a password or a key: "...Password", "...PassWord", "...Pwd1" and
// the like, "...Key".
bool NamedAsASecret(const std::string& name) {
  const auto endsWith = [&](const std::string& end) {
    return name.size() >= end.size() &&
           name.compare(name.size() - end.size(), end.size(), end) == 0;
  };
  if (endsWith("Password") || endsWith("PassWord") || endsWith("Key")) {
    return true;
  }
  // For "AccountPwd1" the last byte is a digit and the three bytes before it are "Pwd", so it
  // matches. A plain "Pwd" ending or "AuthCode" does not match.
  return name.size() > 4 && isdigit(static_cast<unsigned char>(name.back())) &&
         name.compare(name.size() - 4, 3, "Pwd") == 0;
}

// Fills every text member of a record with 'x', every number with 7.
void FillRecord(void* record, const CFieldDescribe& describe) {
  // Offsets and sizes come from the describe, so this works for any record type without knowing
  // its layout.
  char* at = static_cast<char*>(record);
  for (int i = 0; i < describe.m_nMemberCount; ++i) {
    const TFieldMember& member = describe.m_Members[i];
    char* place = at + member.m_nStructOffset;
    if (member.m_nType == MT_CHARS) {
      // The last byte of each text member is left untouched; the callers zero the buffer, so it
      // stays a terminator. A one-byte member still gets one 'x', so every filled text member
      // prints as non-empty.
      memset(place, 'x', member.m_nSize > 1 ? member.m_nSize - 1 : 1);
    } else if (member.m_nType == MT_INT32) {
      const int32_t value = 7;
      memcpy(place, &value, sizeof(value));
    } else if (member.m_nType == MT_DOUBLE) {
      const double value = 7;
      memcpy(place, &value, sizeof(value));
    }
  }
}

// Members not set here are expected to appear as empty text or 0 in the dump.
TEST_F(UserApiLogTest, RequestLineOfAnOrderHoldsTheWholeRecord) {
  CFTDZenqInputOrderField order;
  SetText(order.BrokerID, "0001");
  SetText(order.InvestorID, "inv01");
  SetText(order.InstrumentID, "cu2701");
  order.Direction = '0';
  order.LimitPrice = 68250.5;
  order.Volume = 3;
  order.TimeCondition = '3';
  order.VolumeCondition = '1';
  order.ForceCloseReason = '0';
  const std::string path = m_Dir.File("req.log");
  WithLog(path, [&](FILE* file) {
    // The two numbers after the operation name are written in this order right after it. The
    // second call is one second later, which moves the stamp to 09:05:08.
    WriteRequestLogLine(file, CLOCK, "CFtdcUserApiImpl::ReqOrderInsert", &order,
                        &CFTDZenqInputOrderField::m_Describe, 7, 0);
    WriteRequestLogLine(file, CLOCK + 1, "CFtdcUserApiImpl::ReqOrderInsert", &order,
                        &CFTDZenqInputOrderField::m_Describe, -8, -1);
  });
  const std::string dump =
      "[CFTDZenqInputOrderField,BrokerID,0001,ExchangeID,,OrderSysID,,InvestorID,inv01,"
      "UserID,,SeatNo,0,InstrumentID,cu2701,UserOrderLocalID,,OrderPriceType,,Direction,0,"
      "OffsetFlag,,HedgeFlag,,LimitPrice,68250.500000,Volume,3,TimeCondition,3,GTDDate,,"
      "VolumeCondition,1,MinVolume,0,StopPrice,0.000000,ForceCloseReason,0,IsAutoSuspend,0,"
      "BusinessUnit,,UserCustom,,BusinessLocalID,0,ActionDay,,ArbiType,,ClientID,,"
      "SessionID,0,FrontID,0]";
  // A request line puts a comma and a space after the stamp. A response line has no space there.
  EXPECT_EQ(ReadFile(path),
            std::string(STAMP) + ", CFtdcUserApiImpl::ReqOrderInsert,7,0," + dump + "\n" +
                "20261214 09:05:08, CFtdcUserApiImpl::ReqOrderInsert,-8,-1," + dump + "\n");
}

TEST_F(UserApiLogTest, ResponseLinesWithAndWithoutInformationAndRecord) {
  CFTDZenqUserPasswordUpdateField update;
  SetText(update.BrokerID, "0001");
  SetText(update.UserID, "u1");
  SetText(update.OldPassword, "old-secret");
  SetText(update.NewPassword, "new-secret");
  CFTDZenqRspInfoField success;
  CFTDZenqRspInfoField failure;
  failure.ErrorID = -22;
  SetText(failure.ErrorMsg, "\xB4\xED\xCE\xF3");  // GBK bytes pass through unchanged
  // A message from the wire that fills its member without a NUL, followed by other bytes:
  // the record's padding and what lies behind the record hold no NUL either, so only the
  // member's width ends the message.
  struct {
    CFTDZenqRspInfoField info;
    char after[16];
  } unterminated;
  // ErrorID takes 4 bytes, so this proves there are bytes after ErrorMsg inside the record. The
  // 'Z' fill then shows that reading stops at the member's width and not at the next NUL.
  static_assert(sizeof(CFTDZenqRspInfoField) > 4 + sizeof(unterminated.info.ErrorMsg),
                "the record has padding behind the message");
  memset(static_cast<void*>(&unterminated), 'Z', sizeof(unterminated));
  unterminated.info.ErrorID = 5;
  memset(unterminated.info.ErrorMsg, 'm', sizeof(unterminated.info.ErrorMsg));

  const std::string path = m_Dir.File("rsp.log");
  WithLog(path, [&](FILE* file) {
    // With a null response information record, the error number field is empty and "RspInfo is
    // NULL" follows. With no describe, the text passed in the record's place is written followed
    // by " NULL".
    WriteResponseLogLine(file, CLOCK, "CFtdcUserApiImpl::OnRspQryOrder", nullptr, "pOrder",
                         nullptr, 12, true);
    WriteResponseLogLine(file, CLOCK, "CFtdcUserApiImpl::OnRspUserPasswordUpdate", &success,
                         &update, &CFTDZenqUserPasswordUpdateField::m_Describe, 0, false);
    WriteResponseLogLine(file, CLOCK, "CFtdcUserApiImpl::OnRspUserPasswordUpdate", &failure,
                         "pUserPasswordUpdate", nullptr, 3, true);
    WriteResponseLogLine(file, CLOCK, "CFtdcUserApiImpl::OnRtnOrder", &unterminated.info,
                         "pOrder", nullptr, 4, true);
  });
  const std::string head = std::string(STAMP) + ",CFtdcUserApiImpl::";
  // Both passwords were set, yet the dump shows them empty while BrokerID and UserID keep their
  // values.
  EXPECT_EQ(ReadFile(path),
            head + "OnRspQryOrder,12,IsLast[1],,RspInfo is NULL,pOrder NULL\n" +
                head +
                "OnRspUserPasswordUpdate,0,IsLast[0],0,,[CFTDZenqUserPasswordUpdateField,"
                "BrokerID,0001,UserID,u1,OldPassword,,NewPassword,]\n" +
                head +
                "OnRspUserPasswordUpdate,3,IsLast[1],-22,\xB4\xED\xCE\xF3,"
                "pUserPasswordUpdate NULL\n" +
                head + "OnRtnOrder,4,IsLast[1],5," + std::string(81, 'm') + ",pOrder NULL\n");
}

// The first three values cover a number at the largest double, a control character, and text that
// fills its member exactly.
TEST_F(UserApiLogTest, UnsetAndUnprintableValues) {
  CFTDZenqInputOrderField order;
  order.LimitPrice = DBL_MAX;
  order.StopPrice = -1.5;
  order.OffsetFlag = '\x07';
  order.HedgeFlag = '1';
  order.SeatNo = -1;
  memset(order.UserCustom, 'c', sizeof(order.UserCustom));  // no NUL: cut at the width
  const std::string path = m_Dir.File("req.log");
  WithLog(path, [&](FILE* file) {
    WriteRequestLogLine(file, CLOCK, "CFtdcUserApiImpl::ReqOrderInsert", &order,
                        &CFTDZenqInputOrderField::m_Describe, 1, 0);
  });
  std::map<std::string, std::string> members =
      DumpedMembers(ReadFile(path), "CFTDZenqInputOrderField");
  // DBL_MAX is shown as empty, as is an unset character (Direction) or one below the printable
  // range (OffsetFlag).
  EXPECT_EQ(members["LimitPrice"], "");
  EXPECT_EQ(members["StopPrice"], "-1.500000");
  EXPECT_EQ(members["OffsetFlag"], "");
  EXPECT_EQ(members["Direction"], "");
  EXPECT_EQ(members["HedgeFlag"], "1");
  // -1 in the 32-bit member is printed as its unsigned value, 2^32 - 1.
  EXPECT_EQ(members["SeatNo"], "4294967295");
  EXPECT_EQ(members["UserCustom"], std::string(sizeof(order.UserCustom), 'c'));
}

// Every record that holds a secret shows it empty in both logs and every other member
// with its value.
TEST_F(UserApiLogTest, SecretsAreEmptyInBothLogs) {
  // Each case pairs one record layout with the exact names that must come out empty; FillRecord
  // gives all other members a value.
  struct Case {
    const CFieldDescribe* describe;
    size_t size;
    std::set<std::string> secrets;
  };
  const std::vector<Case> cases = {
      {&CFTDZenqUserPasswordUpdateField::m_Describe, sizeof(CFTDZenqUserPasswordUpdateField),
       {"OldPassword", "NewPassword"}},
      {&CFTDZenqTradingAccountPasswordUpdateReqField::m_Describe,
       sizeof(CFTDZenqTradingAccountPasswordUpdateReqField), {"OldPassword", "NewPassword"}},
      {&CFTDZenqTransferFieldReqField::m_Describe, sizeof(CFTDZenqTransferFieldReqField),
       {"BankAccountPwd1", "BankAccountPwd2", "AccountPwd1", "AccountPwd2"}},
      {&CFTDZenqChangeAccountReqFieldField::m_Describe,
       sizeof(CFTDZenqChangeAccountReqFieldField),
       {"OldBankAccountPwd1", "OldBankAccountPwd2", "NewBankAccountPwd1",
        "NewBankAccountPwd2", "AccountPwd1", "AccountPwd2"}},
      {&CFTDZenqSimTradeAccountInfoField::m_Describe, sizeof(CFTDZenqSimTradeAccountInfoField),
       {"PassWord"}},
      {&CFTDZenqReqUserLoginField::m_Describe, sizeof(CFTDZenqReqUserLoginField),
       {"Password", "Authenticate2Password"}},
      // Response records whose secrets go by other names.
      {&CFTDZenqRspUserInvestorField::m_Describe, sizeof(CFTDZenqRspUserInvestorField),
       {"DelegatePassword", "TradePassword"}},
      {&CFTDZenqRspInvestorField::m_Describe, sizeof(CFTDZenqRspInvestorField),
       {"DelegatePassword", "TradePassword"}},
      {&CFTDZenqCFMMCTradingAccountKeyRspField::m_Describe,
       sizeof(CFTDZenqCFMMCTradingAccountKeyRspField), {"CurrentKey"}},
      {&CFTDZenqDSUserInfoField::m_Describe, sizeof(CFTDZenqDSUserInfoField), {"AuthCode"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.describe->m_szTypeName);
    // The buffer is zeroed to the record's exact size, so padding and the last byte of each text
    // member hold NUL.
    std::vector<char> record(c.size, 0);
    FillRecord(record.data(), *c.describe);
    const std::string path = m_Dir.File(std::string(c.describe->m_szTypeName) + ".log");
    WithLog(path, [&](FILE* file) {
      WriteRequestLogLine(file, CLOCK, "CFtdcUserApiImpl::ReqAny", record.data(), c.describe,
                          1, 0);
      WriteResponseLogLine(file, CLOCK, "CFtdcUserApiImpl::OnRspAny", nullptr, record.data(),
                           c.describe, 1, true);
    });
    std::istringstream lines(ReadFile(path));
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) {
      ++count;
      std::map<std::string, std::string> members = DumpedMembers(line, c.describe->m_szTypeName);
      // Equal counts mean every member was dumped once. The split is reliable because the filler
      // values contain no comma.
      ASSERT_EQ(members.size(), static_cast<size_t>(c.describe->m_nMemberCount));
      for (const auto& member : members) {
        if (c.secrets.count(member.first) != 0) {
          EXPECT_EQ(member.second, "") << member.first;
        } else {
          // A non-secret member printed empty would mean the value was lost, not hidden, because
          // FillRecord gave it a value.
          EXPECT_NE(member.second, "") << member.first;
        }
      }
    }
    // One request line and one response line were written, and both are checked.
    EXPECT_EQ(count, 2);
  }
}

// A sweep over the whole dictionary: no text member named like a password or a key is
// ever written with its value.
TEST_F(UserApiLogTest, NoMemberNamedAsASecretIsWritten) {
  std::set<std::string> secretsSeen;
  for (const TFtdDescribeSlot& slot : g_FtdDescribes) {
    const CFieldDescribe& describe = slot.m_Describe;
    std::vector<char> record(describe.m_nStructSize, 0);
    FillRecord(record.data(), describe);
    const std::string path = m_Dir.File("sweep.log");
    // Opening a log appends (see the reopening test), so the file is removed first to leave
    // exactly one record's line in it.
    remove(path.c_str());
    WithLog(path, [&](FILE* file) {
      WriteResponseLogLine(file, CLOCK, "CFtdcUserApiImpl::OnRtnAny", nullptr, record.data(),
                           &describe, 0, true);
    });
    std::map<std::string, std::string> members =
        DumpedMembers(ReadFile(path), describe.m_szTypeName);
    for (int i = 0; i < describe.m_nMemberCount; ++i) {
      const TFieldMember& member = describe.m_Members[i];
      // Only text members can hold a password or key, so numeric members with such names are not
      // checked.
      if (member.m_nType == MT_CHARS && NamedAsASecret(member.m_szName)) {
        secretsSeen.insert(member.m_szName);
        EXPECT_EQ(members[member.m_szName], "")
            << describe.m_szTypeName << "::" << member.m_szName;
      }
    }
  }
  // Proves that the sweep actually met these names; otherwise a naming rule that matched nothing
  // would let the test pass without checking anything.
  for (const char* name : {"Password", "NewBankAccountPwd2", "DelegatePassword", "TradePassword",
                           "CurrentKey"}) {
    EXPECT_EQ(secretsSeen.count(name), 1u) << name;
  }
}

TEST_F(UserApiLogTest, ReopeningAppendsAndAnUnusablePathGivesNoFile) {
  CFTDZenqRspInfoField info;
  const std::string path = m_Dir.File("twice.log");
  WithLog(path, [&](FILE* file) {
    WriteResponseLogLine(file, CLOCK, "A::B", &info, "pX", nullptr, 1, true);
  });
  WithLog(path, [&](FILE* file) {
    WriteResponseLogLine(file, CLOCK, "A::C", &info, "pY", nullptr, 2, false);
  });
  // The second open appended after the first line instead of truncating the file.
  EXPECT_EQ(ReadFile(path), std::string(STAMP) + ",A::B,1,IsLast[1],0,,pX NULL\n" + STAMP +
                                ",A::C,2,IsLast[0],0,,pY NULL\n");
  EXPECT_EQ(OpenUserApiLog(m_Dir.File("missing/dir/x.log").c_str()), nullptr);
  // A path that names an existing directory cannot be opened as a log, so no file is returned.
  EXPECT_EQ(OpenUserApiLog(m_Dir.Path().c_str()), nullptr);
}

// Application threads write request lines while another thread writes response lines,
// through two handles on one file (both logs given the same name); lines longer than a
// stdio buffer still land whole.
TEST_F(UserApiLogTest, ConcurrentLinesNeverInterleave) {
  // The expected dump holds 4096 'q', longer than a usual stdio buffer, so a line written in
  // pieces would show up as torn.
  CFTDZenqDSProxyUserCertOutField big;
  memset(big.UserCertRspInfo, 'q', sizeof(big.UserCertRspInfo) - 1);
  big.UserCertRspInfoLen = 4096;
  CFTDZenqUserPasswordUpdateField small;
  SetText(small.UserID, "u1");
  const std::string path = m_Dir.File("shared.log");
  // The two handles are independent streams with their own buffers, so lines stay whole only if
  // each one reaches the file as a single unit.
  FILE* requestLog = OpenUserApiLog(path.c_str());
  FILE* responseLog = OpenUserApiLog(path.c_str());
  ASSERT_NE(requestLog, nullptr);
  ASSERT_NE(responseLog, nullptr);
  const int LINES = 200;
  std::vector<std::thread> threads;
  for (int t = 0; t < 3; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < LINES; ++i) {
        WriteRequestLogLine(requestLog, CLOCK, "R::Big", &big,
                            &CFTDZenqDSProxyUserCertOutField::m_Describe, 1, 0);
        WriteRequestLogLine(requestLog, CLOCK, "R::Small", &small,
                            &CFTDZenqUserPasswordUpdateField::m_Describe, 2, 0);
      }
    });
  }
  threads.emplace_back([&] {
    for (int i = 0; i < 2 * LINES; ++i) {
      WriteResponseLogLine(responseLog, CLOCK, "S::Big", nullptr, &big,
                           &CFTDZenqDSProxyUserCertOutField::m_Describe, 3, true);
    }
  });
  for (std::thread& thread : threads) {
    thread.join();
  }
  fclose(requestLog);
  fclose(responseLog);

  const std::string bigDump = "[CFTDZenqDSProxyUserCertOutField,UserCertRspInfo," +
                              std::string(4096, 'q') + ",UserCertRspInfoLen,4096]";
  // Three writer threads each write 200 lines of each request kind, giving 600 of each. The
  // response thread writes 400 lines.
  const std::map<std::string, int> expected = {
      {std::string(STAMP) + ", R::Big,1,0," + bigDump, 3 * LINES},
      {std::string(STAMP) +
           ", R::Small,2,0,[CFTDZenqUserPasswordUpdateField,BrokerID,,UserID,u1,"
           "OldPassword,,NewPassword,]",
       3 * LINES},
      {std::string(STAMP) + ",S::Big,3,IsLast[1],,RspInfo is NULL," + bigDump, 2 * LINES},
  };
  std::map<std::string, int> seen;
  std::istringstream lines(ReadFile(path));
  std::string line;
  int other = 0;
  // A torn, merged or altered line matches none of the three expected texts and is counted as
  // other.
  while (std::getline(lines, line)) {
    if (expected.count(line) != 0) {
      ++seen[line];
    } else {
      ++other;
    }
  }
  EXPECT_EQ(other, 0);
  // Map equality also shows that no line was lost, not just that none was torn.
  EXPECT_EQ(seen, expected);
}

}  // namespace
