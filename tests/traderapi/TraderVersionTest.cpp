// The trader library's version text and its build-date form.
#include <gtest/gtest.h>

#include <cstring>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "ftdfield/FtdData.h"
#include "traderapi/TraderVersion.h"
#include "traderapi/ZenqFtdcTraderApi.h"

using tavir_wux::FormatTraderVersion;

// GetVersion stores 1 and 12 in its two out parameters and returns text ending in the build date
// as yyyymmdd, a dot and hh:mm:ss. The pattern accepts either a space or 0-3 as the first digit of
// the day.
TEST(TraderVersion, GetVersionGivesOneTextWithTheBuildDateAndTime) {
  int major = 0;
  int minor = 0;
  const char* first = CZenqFtdcTraderApi::GetVersion(major, minor);
  EXPECT_EQ(major, 1);
  EXPECT_EQ(minor, 12);
  EXPECT_TRUE(std::regex_match(first, std::regex(R"(Win Vimbo_Allsegment_V1\.12\.r1_20\d{2}(0[1-9]|1[0-2])[ 0-3]\d\.\d\d:\d\d:\d\d)")))
      << first;
  int again = 0;
  // EXPECT_EQ on two const char* compares pointers, so a second call must return the very same
  // stored text, not just equal text.
  EXPECT_EQ(CZenqFtdcTraderApi::GetVersion(again, again), first);
}

// Eight threads call at once and each copies the text into its own slot; every copy must equal the
// first, so no caller may see a partly written text.
TEST(TraderVersion, CallsFromManyThreadsAtOnceSeeTheSameWholeText) {
  std::vector<std::thread> threads;
  std::vector<std::string> texts(8);
  for (size_t i = 0; i < texts.size(); ++i) {
    threads.emplace_back([&texts, i] {
      int major, minor;
      texts[i] = CZenqFtdcTraderApi::GetVersion(major, minor);
    });
  }
  for (std::thread& t : threads) t.join();
  for (const std::string& text : texts) EXPECT_EQ(text, texts[0]);
}

// Dates take the "Mmm dd yyyy" form. The month name matches in any case ("feb", "DEC"), a double
// space before a one-digit day still yields "03", and an unknown name such as "Foo" yields month
// 00.
TEST(TraderVersion, BuildDateForms) {
  struct Case {
    const char* date;
    const char* expected;
  } cases[] = {
      {"Feb  3 2021", "Win Vimbo_Allsegment_V1.12.r1_20210203.06:39:18"},
      {"feb 3 2021", "Win Vimbo_Allsegment_V1.12.r1_20210203.06:39:18"},
      {"DEC 31 1999", "Win Vimbo_Allsegment_V1.12.r1_19991231.06:39:18"},
      {"Foo 12 2024", "Win Vimbo_Allsegment_V1.12.r1_20240012.06:39:18"},
  };
  for (const Case& c : cases) {
    char buffer[1024];
    FormatTraderVersion(buffer, sizeof(buffer), c.date, "06:39:18");
    EXPECT_STREQ(buffer, c.expected) << c.date;
  }
}

// The return value is the length of the full text, while an 8-byte buffer receives only its first
// 7 characters plus a terminator.
TEST(TraderVersion, ASmallBufferIsCutAndTerminated) {
  char buffer[8];
  memset(buffer, 'x', sizeof(buffer));
  int full = FormatTraderVersion(buffer, sizeof(buffer), "Feb  3 2021", "06:39:18");
  EXPECT_EQ(full, static_cast<int>(strlen("Win Vimbo_Allsegment_V1.12.r1_20210203.06:39:18")));
  EXPECT_STREQ(buffer, "Win Vim");
}
