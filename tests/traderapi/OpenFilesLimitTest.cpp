// The open-files limit that the trader library raises at Init, in a child process each.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdio>

#include "support/ChildProcess.h"
#include "traderapi/OpenFilesLimit.h"

namespace {

// Sets the child's limits to (soft, hard), raises to 2048 and prints "soft hard" after.
wuxtest::ChildResult RaiseFrom(rlim_t soft, rlim_t hard) {
  return wuxtest::RunInChild([soft, hard] {
    struct rlimit limit = {soft, hard};
    if (setrlimit(RLIMIT_NOFILE, &limit) != 0) {
      printf("setrlimit refused\n");
      return;
    }
    int result = tavir_wux::RaiseOpenFilesLimit(2048);
    getrlimit(RLIMIT_NOFILE, &limit);
    printf("%d %llu %llu\n", result, static_cast<unsigned long long>(limit.rlim_cur),
           static_cast<unsigned long long>(limit.rlim_max));
  });
}

}  // namespace

TEST(OpenFilesLimit, RaisedToTheWantedLimitWithinTheHardLimit) {
  struct rlimit now;
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &now), 0);
  if (now.rlim_max != RLIM_INFINITY && now.rlim_max < 4096) GTEST_SKIP() << "hard limit below 4096";
  struct Case {
    rlim_t soft, hard;
    const char* expected;
  } cases[] = {
      {256, 4096, "2048 2048 4096\n"},    // below: raised to the wanted limit
      {256, 1500, "1500 1500 1500\n"},    // the hard limit caps the raise
      {3000, 4096, "3000 3000 4096\n"},   // already higher: left alone
      {2048, 2048, "2048 2048 2048\n"},
  };
  for (const Case& c : cases) {
    wuxtest::ChildResult result = RaiseFrom(c.soft, c.hard);
    EXPECT_TRUE(result.exited);
    EXPECT_EQ(result.out, c.expected) << c.soft << "/" << c.hard;
  }
}
