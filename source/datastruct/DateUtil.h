// Any thread; no shared state. Month names and day numbers of YYYYMMDD date texts, as
// the engine derives the communication phase of its topics from a trading day.
#pragma once

namespace tavir_wux {

// 1 to 12 for a text whose first three characters name a month ("Jan".."Dec", any
// letter case); 0 otherwise. Reads at most three characters.
int MonthNameToNumber(const char* name);

bool IsLeapYear(int year);
// The days of month (1-12) of year, 29 for a leap year's February.
int DaysInMonth(int year, int month);

// Day number of a YYYYMMDD text, 1 January 1980 being day 1. Each of the three pieces is
// read as a decimal number (leading blanks, optional sign, digits); a piece cut short by
// the end of the text reads only what is there, and a missing piece counts as 0.
int DateToDays(const char* date);

// The YYYYMMDD text of day number days (1 being 1 January 1980) into date, 9 bytes with
// the NUL; false, leaving date as it was, for a day number below 1.
bool DaysToDate(int days, char* date);

}  // namespace tavir_wux
