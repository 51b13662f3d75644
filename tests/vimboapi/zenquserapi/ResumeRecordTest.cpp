/*
 * Tests the resume record kept in a flow directory: a file named by directory, kind and suffix
 * that holds a valid flag, a trading day and a data-centre ID. The constructor reads the file and
 * rewrites it as a fresh record when the text is damaged. Update writes the file only when a value
 * changes, and GetTradingDay and Get may be read from another thread while a writer updates the
 * record. TradingDayPhase turns an eight-digit date into a day number.
 */
#include "vimboapi/zenquserapi/ResumeRecord.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>

#include "datastruct/DateUtil.h"
#include "support/TempDir.h"
#include "vimboapi/zenquserapi/TopicsFiles.h"

using namespace tavir_wux;
using topicstest::ReadAll;
using topicstest::WriteAll;

TEST(ResumeRecord, FreshRecordIsWrittenBesideAPathWithoutSeparator) {
  wuxtest::TempDir dir;
  // The separator is added before the kind (the directory itself holds the file).
  CResumeRecord record(dir.Path().c_str(), "TraderApi", "resume.con");
  // A fresh record is written as valid flag 1, an empty day and data centre 0.
  EXPECT_EQ(ReadAll(dir.File("TraderApiresume.con")), "1,,0\n");
  EXPECT_STREQ(record.GetTradingDay(), "");
  EXPECT_EQ(record.GetDataCenterID(), 0);
}

TEST(ResumeRecord, ValidFileIsKeptAndDamagedOnesAreReset) {
  // The file is kept only when it holds exactly three comma-separated fields and the flag is 1;
  // anything else is rewritten as the fresh text.
  struct Case {
    const char* stored;
    const char* after;
    const char* day;
    int dataCenter;
  } cases[] = {
      {"1,20261214,7\n", "1,20261214,7\n", "20261214", 7},
      {"1,2026121499,3", "1,2026121499,3", "20261214", 3},  // day cut to 8 characters
      {"1,20261214,7,9\n", "1,,0\n", "", 0},                // four fields
      {"0,20261214,7\n", "1,,0\n", "", 0},                  // valid flag 0
      {"", "1,,0\n", "", 0},                                // empty
      {"1,20261214\n", "1,,0\n", "", 0},                    // two fields
  };
  for (const Case& c : cases) {
    wuxtest::TempDir dir;
    WriteAll(dir.File("MduserApiresume.con"), c.stored);
    // The trailing slash, unlike the path in the fresh-record test, leads to the same file name.
    CResumeRecord record((dir.Path() + "/").c_str(), "MduserApi", "resume.con");
    EXPECT_EQ(ReadAll(dir.File("MduserApiresume.con")), c.after) << c.stored;
    EXPECT_STREQ(record.GetTradingDay(), c.day) << c.stored;
    EXPECT_EQ(record.GetDataCenterID(), c.dataCenter) << c.stored;
  }
}

TEST(ResumeRecord, MissingDirectoryKeepsTheRecordInMemory) {
  wuxtest::TempDir dir;
  // The directory "later/" does not exist, so nothing is written. Update still changes the values
  // in memory and returns true, while Save returns false.
  CResumeRecord record(dir.File("later/").c_str(), "QryApi", "resume.con");
  EXPECT_EQ(ReadAll(dir.File("later/QryApiresume.con")), "<missing>");
  EXPECT_TRUE(record.Update("20261214", 2));
  EXPECT_STREQ(record.GetTradingDay(), "20261214");
  EXPECT_FALSE(record.Save());
}

TEST(ResumeRecord, UpdateRewritesOnlyOnChangeAndHandedOutTextsStayIntact) {
  wuxtest::TempDir dir;
  std::string path = dir.Path() + "/";
  // first keeps the day text handed out for the first day; after the day changes it is read again
  // and must still hold the old day.
  const char* first;
  {
    CResumeRecord record(path.c_str(), "TraderApi", "resume.con");
    EXPECT_TRUE(record.Update("20261214", 1));
    first = record.GetTradingDay();
    EXPECT_EQ(ReadAll(dir.File("TraderApiresume.con")), "1,20261214,1\n");

    // Same values: the file is not touched (a changed file would show the marker gone).
    WriteAll(dir.File("TraderApiresume.con"), "marker");
    EXPECT_FALSE(record.Update("20261214", 1));
    EXPECT_EQ(ReadAll(dir.File("TraderApiresume.con")), "marker");

    // Another data centre alone rewrites it.
    EXPECT_TRUE(record.Update("20261214", 2));
    EXPECT_EQ(ReadAll(dir.File("TraderApiresume.con")), "1,20261214,2\n");

    // A new day is a new text; the one handed out before still reads the old day.
    EXPECT_TRUE(record.Update("20261215", 2));
    EXPECT_STREQ(first, "20261214");
    EXPECT_STREQ(record.GetTradingDay(), "20261215");
  }
  // A new record on the same path reads back the last values written, so each changing Update
  // reached the file.
  CResumeRecord restarted(path.c_str(), "TraderApi", "resume.con");
  EXPECT_STREQ(restarted.GetTradingDay(), "20261215");
  EXPECT_EQ(restarted.GetDataCenterID(), 2);
}

// The writer alternates between two day and data-centre pairs 300 times. The reader counts any day
// text that is neither value, and any Get pair mixed from two updates.
TEST(ResumeRecord, ReadersNeverSeeATornTextOrAMixedPair) {
  wuxtest::TempDir dir;
  CResumeRecord record((dir.Path() + "/").c_str(), "TraderApi", "resume.con");
  record.Update("20261214", 1);
  std::atomic<bool> stop{false};
  std::thread writer([&] {
    for (int i = 0; i < 300; ++i) {
      if (i % 2 == 0) {
        record.Update("20270101", 2);
      } else {
        record.Update("20261214", 1);
      }
    }
    stop = true;
  });
  int bad = 0;
  int reads = 0;
  // The reader keeps reading until the writer has finished and at least 100 reads are done.
  while (!stop || reads < 100) {
    const char* day = record.GetTradingDay();
    if (std::strcmp(day, "20261214") != 0 && std::strcmp(day, "20270101") != 0) ++bad;
    // Eight digits plus the terminator.
    char pairDay[9];
    int32_t dataCenter;
    record.Get(pairDay, &dataCenter);
    bool consistent = (std::strcmp(pairDay, "20261214") == 0 && dataCenter == 1) ||
                      (std::strcmp(pairDay, "20270101") == 0 && dataCenter == 2);
    if (!consistent) ++bad;
    ++reads;
  }
  writer.join();
  EXPECT_EQ(bad, 0);
}

// The cases show the range of accepted dates: leap days are checked (20240229 accepted, 20230229
// refused), month 13, day 0 and April 31 are refused, and the earliest date is 19800101, with
// 19791231 refused.
TEST(ResumeRecord, PhaseOnlyForEightDigitsOfARealDate) {
  struct Case {
    const char* day;
    bool valid;
  } cases[] = {
      {"20261214", true}, {"20240229", true},  {"19800101", true},  {"", false},
      {"2026121", false}, {"2026121x", false}, {"20261301", false}, {"20261200", false},
      {"20230229", false}, {"20260431", false}, {"19791231", false}, {" 2026121", false},
  };
  for (const Case& c : cases) {
    uint16_t phase = 7;
    // An invalid day prints a message containing "is not a date", while a valid one prints
    // nothing.
    testing::internal::CaptureStdout();
    bool valid = CResumeRecord::TradingDayPhase(c.day, &phase);
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(valid, c.valid) << c.day;
    if (c.valid) {
      EXPECT_EQ(phase, static_cast<uint16_t>(DateToDays(c.day))) << c.day;
      EXPECT_EQ(out, "");
    } else {
      // On failure the phase keeps the 7 it held before the call.
      EXPECT_EQ(phase, 7) << c.day;
      EXPECT_NE(out.find("is not a date"), std::string::npos) << c.day;
    }
  }
}
