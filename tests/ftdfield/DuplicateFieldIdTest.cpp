// A second registration under a FieldID already registered stops the process.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "DictionaryTable.h"
#include "event/EventMonitor.h"
#include "ftdfield/FtdData.h"
#include "ftdfield/OldFtdData.h"
#include "ftdprotocol/FieldDescribeMap.h"
#include "support/ChildProcess.h"
#include "support/GeneratorCheck.h"

using namespace ftdtest;

namespace {

// Prints each report and what the registry holds at that moment (the process stops right
// after the report).
class PrintingSink : public tavir_wux::CEventSink {
 public:
  // Keeps the FieldID whose second registration is expected and the description that must still be
  // the one the registry finds under it.
  PrintingSink(unsigned fieldId, const tavir_wux::CFieldDescribe* first)
      : CEventSink("dup", 1), fieldId_(fieldId), first_(first) {}

 protected:
  // Runs for each report while the child still lives, so the registry count and lookup show the
  // state after the second registration was refused.
  int Deliver(const char*, int, const char*, int, const char* text, bool) override {
    auto& registry = tavir_wux::GetFieldDescribeMap();
    auto* found = registry.Find(fieldId_);
    printf("report<%s> registered=%d first-stays=%d\n", text, registry.GetCount(),
           found != nullptr && *found == first_);
    // The flush pushes the line out before the child stops, so it reaches the captured output that
    // r.out is compared with.
    fflush(stdout);
    return 0;
  }

 private:
  unsigned fieldId_;
  const tavir_wux::CFieldDescribe* first_;
};

// The line of REGISTER_FIELD(type) in a generated source.
int RegistrationLine(const std::string& file, const std::string& type) {
  // Reads the generated source line by line and returns the 1-based number of the first line
  // holding "REGISTER_FIELD(type);". An unreadable file fails the first getline, so the result is
  // -1, as it is when no line matches.
  std::ifstream in(wuxtest::SourceDir() + "/" + file + ".cpp");
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (line.find("REGISTER_FIELD(" + type + ");") != std::string::npos) {
      return number;
    }
  }
  return -1;
}

}  // namespace

TEST(DuplicateFieldId, SecondRegistrationPrintsTheLineAndStops) {
  struct Case {
    void (*registerAgain)();
    const char* type;
    unsigned fieldId;
    const tavir_wux::CFieldDescribe* first;
    const char* file;
  };
  const Case cases[] = {
      {RegisterField_CFTDZenqRspInfoField, "CFTDZenqRspInfoField", 0x3001, &CFTDZenqRspInfoField::m_Describe,
       "source/ftdfield/FtdData"},
      {RegisterField_CFTDZenqReqUserLoginOldField, "CFTDZenqReqUserLoginOldField", 0x9002,
       &CFTDZenqReqUserLoginOldField::m_Describe, "source/ftdfield/OldFtdData"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    int line = RegistrationLine(c.file, c.type);
    ASSERT_GT(line, 0);
    // The lambda runs in a child process. The stop ends only that child, and the parent checks its
    // exit and output. LoadDictionary makes the first registration, then the sink is installed at
    // LOG_DEBUG, then the second registration is made. "not stopped" is absent from the expected
    // output.
    wuxtest::ChildResult r = wuxtest::RunInChild([&c] {
      LoadDictionary();
      // The sink is static so that it outlives the lambda's frame while g_ReportSink points at it.
      static PrintingSink sink(c.fieldId, c.first);
      tavir_wux::g_ReportSink = &sink;
      tavir_wux::g_ReportSinkLevel = tavir_wux::LOG_DEBUG;
      c.registerAgain();
      printf("not stopped\n");
    });
    char duplicate[96];
    // The FieldID is printed as eight hex digits, so 0x3001 appears as 0x00003001.
    snprintf(duplicate, sizeof(duplicate), "INFO: REGISTER_FIELD, type [ftd], duplicate FieldID [0x%08x]\n", c.fieldId);
    // registered=209 shows the count unchanged by the refused registration, and first-stays=1
    // shows that the earlier description still answers the FieldID.
    std::string report = "report<EmergencyExit 1 :INFO: duplicate FieldID in REGISTER_FIELD in line " +
                         std::to_string(line) + " of file " + c.file + "\n> registered=209 first-stays=1\n";
    EXPECT_TRUE(r.exited);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, duplicate + report);
  }
}
