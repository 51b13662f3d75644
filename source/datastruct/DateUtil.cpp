/*
 * Converts between YYYYMMDD texts and day numbers counted from 1 January 1980, by summing whole
 * years and then whole months under the Gregorian leap-year rule. Month names map through a fixed
 * table compared on their first three letters.
 */
#include "datastruct/DateUtil.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>

namespace tavir_wux {

namespace {

struct MonthRow {
  const char* name;
  int number;
};

const MonthRow kMonths[12] = {
    {"Jan", 1}, {"Feb", 2}, {"Mar", 3}, {"Apr", 4},  {"May", 5},  {"Jun", 6},
    {"Jul", 7}, {"Aug", 8}, {"Sep", 9}, {"Oct", 10}, {"Nov", 11}, {"Dec", 12},
};

const int kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Decimal value of the piece [from, from + count) of text, never reading past its end.
int ReadPiece(const char* text, int from, int count) {
  char piece[8] = {0};
  // strnlen stops at from + count, so a short text is never read past its NUL, and the zeroed
  // 8-byte piece stays terminated for atoi.
  int available = static_cast<int>(strnlen(text, from + count));
  if (available <= from) {
    return 0;
  }
  memcpy(piece, text + from, available - from);
  return atoi(piece);
}

}  // namespace

int MonthNameToNumber(const char* name) {
  if (name == nullptr || strnlen(name, 3) < 3) {
    return 0;
  }
  for (const MonthRow& row : kMonths) {
    if (strncasecmp(name, row.name, 3) == 0) {
      return row.number;
    }
  }
  return 0;
}

bool IsLeapYear(int year) { return year % 400 == 0 || (year % 4 == 0 && year % 100 != 0); }

int DaysInMonth(int year, int month) {
  return kMonthDays[month - 1] + (month == 2 && IsLeapYear(year) ? 1 : 0);
}

int DateToDays(const char* date) {
  if (date == nullptr) {
    date = "";
  }
  int year = ReadPiece(date, 0, 4);
  int month = ReadPiece(date, 4, 2);
  int day = ReadPiece(date, 6, 2);

  int days = 0;
  // "19810301" gives 366 for 1980, then 31 + 28 for January and February 1981, plus 1: day 426.
  for (int y = 1980; y < year; ++y) {
    days += IsLeapYear(y) ? 366 : 365;
  }
  for (int m = 1; m < month && m <= 12; ++m) {
    days += DaysInMonth(year, m);
  }
  return days + day;
}

bool DaysToDate(int days, char* date) {
  if (days < 1) {
    return false;
  }
  int year = 1980;
  // DaysToDate(426) takes off 366 for 1980, leaving 60 in 1981; January then takes 31 and February
  // 28, leaving 1 March.
  for (int length = 365 + IsLeapYear(year); days > length; length = 365 + IsLeapYear(year)) {
    days -= length;
    ++year;
  }
  int month = 1;
  for (; days > DaysInMonth(year, month); ++month) {
    days -= DaysInMonth(year, month);
  }
  std::snprintf(date, 9, "%04d%02d%02d", year % 10000, month % 100, days % 100);
  return true;
}

}  // namespace tavir_wux
