#include "datastruct/DateUtil.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace tavir_wux;

TEST(MonthNameToNumber, FirstThreeLettersInAnyCase) {
  struct Case {
    const char* text;
    int number;
  } cases[] = {
      {"Jan", 1}, {"feb", 2},  {"FEB", 2},     {"February", 2}, {"mAr", 3}, {"Dec", 12}, {"december", 12},
      {"Fe", 0},  {"", 0},     {"Febx", 2},    {"Xyz", 0},      {"Ja", 0},  {"J\0n", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MonthNameToNumber(c.text), c.number) << "'" << c.text << "'";
  }
}

TEST(MonthNameToNumber, ReadsNoMoreThanThreeCharacters) {
  // A name at the very end of a page-sized allocation would fault on a fourth read under
  // the address sanitizer; a 3-byte unterminated array shows the same.
  const char name[3] = {'o', 'C', 'T'};
  EXPECT_EQ(MonthNameToNumber(name), 10);
}

TEST(IsLeapYear, GregorianRule) {
  EXPECT_TRUE(IsLeapYear(1980));
  EXPECT_TRUE(IsLeapYear(2000));
  EXPECT_TRUE(IsLeapYear(2024));
  EXPECT_FALSE(IsLeapYear(1900));
  EXPECT_FALSE(IsLeapYear(2100));
  EXPECT_FALSE(IsLeapYear(2023));
}

TEST(DateToDays, DayNumbersFromFirstJanuary1980) {
  struct Case {
    const char* date;
    int days;
  } cases[] = {
      {"19800101", 1},    {"19800229", 60},   {"19800301", 61},   {"19810101", 367},  {"20000301", 7366},
      {"19000301", 60},   {"19801231", 366},  {"19811231", 731},  {"21000301", 43890}, {"20240229", 16131},
      {"19801301", 367},  // months beyond the twelfth add nothing more
      {"1980 101", 1},    // a piece is read like atoi: blanks skipped
      {"198001010000", 1},  // characters after the eighth are ignored
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DateToDays(c.date), c.days) << c.date;
  }
}

// The inverse of DateToDays over every day from 1980 to past the last 16-bit phase.
TEST(DaysToDate, InverseOfDateToDays) {
  char date[9];
  for (int days = 1; days <= 70000; ++days) {
    ASSERT_TRUE(DaysToDate(days, date));
    ASSERT_EQ(strlen(date), 8u);
    ASSERT_EQ(DateToDays(date), days) << date;
  }
  const struct {
    int days;
    const char* date;
  } cases[] = {{1, "19800101"}, {60, "19800229"}, {366, "19801231"}, {16131, "20240229"}, {17151, "20261215"}};
  for (const auto& c : cases) {
    ASSERT_TRUE(DaysToDate(c.days, date));
    EXPECT_STREQ(date, c.date) << c.days;
  }
  std::strcpy(date, "kept");
  EXPECT_FALSE(DaysToDate(0, date));
  EXPECT_FALSE(DaysToDate(-5, date));
  EXPECT_STREQ(date, "kept");
}

TEST(DateToDays, ShortTextStopsAtItsEndAndMissingPiecesCountZero) {
  struct Case {
    const char* date;
    int days;
  } cases[] = {
      {"", 0},        {"1980", 0},  {"19800", 0},  {"198002", 31}, {"1980021", 32},
      {"1981", 366},  {"19", 0},    {"2", 0},
  };
  for (const Case& c : cases) {
    // Copied into an exact-size heap block so that a read past the terminator is caught
    // by the address sanitizer.
    size_t size = strlen(c.date) + 1;
    char* exact = new char[size];
    memcpy(exact, c.date, size);
    EXPECT_EQ(DateToDays(exact), c.days) << "'" << c.date << "'";
    delete[] exact;
  }
}
