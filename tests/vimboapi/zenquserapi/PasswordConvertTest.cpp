// Password conversion: vectors worked out by hand on rules simple enough to follow, the
// checks and their order, the build's configured rules, and the first use from many
// threads at once in a fresh process.

#include "vimboapi/zenquserapi/PasswordConvert.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "support/ChildProcess.h"

using namespace tavir_wux;

namespace configured {
#ifdef WUX_PASSWORD_CONVERT_CONFIG
#include WUX_PASSWORD_CONVERT_CONFIG
#else
#include "vimboapi/zenquserapi/PasswordConvertConfig.inc"
#endif
}  // namespace configured

namespace {

const char NOT_INITIALISED[] =
    "\xC3\xDC\xC2\xEB\xD7\xAA\xBB\xBB\xB9\xE6\xD4\xF2\xCE\xB4\xBD\xF8\xD0\xD0\xB3\xF5\xCA\xBC"
    "\xBB\xAF";
const char EMPTY[] =
    "\xBF\xCD\xBB\xA7\xBA\xC5\xBB\xF2\xC3\xDC\xC2\xEB\xC3\xF7\xCE\xC4\xCE\xAA\xBF\xD5";
const char TOO_LONG[] =
    "\xBF\xCD\xBB\xA7\xBA\xC5\xBB\xF2\xC3\xDC\xC2\xEB\xC3\xF7\xCE\xC4\xCC\xAB\xB3\xA4";
const char WRONG_TYPE[] = "\xC3\xDC\xC2\xEB\xC0\xE0\xD0\xCD\xB4\xED\xCE\xF3";
const char NOT_PRINTABLE[] =
    "\xBF\xCD\xBB\xA7\xC3\xDC\xC2\xEB\xD6\xBB\xC4\xDC\xB0\xFC\xBA\xAC\xBF\xC9\xBC\xFB\xD7\xD6"
    "\xB7\xFB";

// The printable characters in code order.
std::string InOrder() {
  std::string characters;
  for (char c = 0x21; c <= 0x7E; ++c) {
    characters += c;
  }
  return characters;
}

// Over the characters in code order, rows 0 to 8 move a character up by their row number
// (row 0 keeps it), wrapping from '~' to '!'; row 9 triples its column (the code - 0x21).
// Every row is one-to-one, so the table adds up to 10 times the sum of 0x21..0x7E.
const int SHIFT_STARTS[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 0};
const int SHIFT_STEPS[10] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 3};
const int SHIFT_SUM = 74730;

const CPasswordConvertRule& ShiftRule() {
  static const std::string characters = InOrder();
  static const CPasswordConvertRule rule(characters.c_str(), SHIFT_STARTS, SHIFT_STEPS,
                                         SHIFT_SUM);
  return rule;
}

TEST(PasswordConvertTest, GcdAndLcm) {
  struct Case {
    unsigned int a, b, gcd, lcm;
  };
  for (const Case& c : std::vector<Case>{{12, 18, 6, 36},
                                         {30, 29, 1, 870},
                                         {4, 6, 2, 12},
                                         {7, 7, 7, 7},
                                         {0, 5, 5, 0},
                                         {5, 0, 5, 0},
                                         {0, 0, 0, 0}}) {
    EXPECT_EQ(Gcd(c.a, c.b), c.gcd) << c.a << "," << c.b;
    EXPECT_EQ(Lcm(c.a, c.b), c.lcm) << c.a << "," << c.b;
  }
}

TEST(PasswordConvertTest, VectorsWorkedOutByHand) {
  ASSERT_TRUE(ShiftRule().IsReady());
  struct Case {
    std::string userId, password, converted;
  };
  const std::vector<Case> cases = {
      {"0", "Pass!", "Pass!"},  // row 0 keeps every character
      {"1", "abc", "bcd"},
      {"1", "~}", "!~"},  // wraps from the last printable to the first
      // Two key bytes on three characters: six steps, every position moved by 1 and by 2.
      {"12", "abc", "def"},
      // Four key bytes on six characters: twelve steps; positions 0, 2 and 4 take the
      // rows 1 and 3, positions 1, 3 and 5 the rows 2 and 4.
      {"1234", "aaaaaa", "egegeg"},
      // Replacements apply in key order, each to the result of the one before:
      // '#' is column 2; row 9 gives column 6, then row 1 column 7 ...
      {"91", "#", "("},
      // ... and the other way round row 1 gives column 3, then row 9 column 9.
      {"19", "#", "*"},
      // A byte that is not a digit selects the row of its value modulo 10, high bytes
      // taken as 0..255.
      {"A", "a", "f"},      // 65
      {"\xC9", "a", "b"},   // 201
      {"\xFF", "a", "f"},   // 255
      // 30 key bytes on 29 characters: 870 steps, each position moved 30 times by 1,
      // from column 64 to column 94 = 0.
      {std::string(30, '1'), std::string(29, 'a'), std::string(29, '!')},
  };
  for (const Case& c : cases) {
    std::string converted = "stale";
    std::string error = "stale";
    EXPECT_TRUE(ShiftRule().Convert(c.userId, c.password, 1, converted, error)) << c.userId;
    EXPECT_EQ(converted, c.converted) << c.userId << " " << c.password;
    EXPECT_EQ(error, "");
  }
}

TEST(PasswordConvertTest, ChecksInTheirOrder) {
  const std::string id31(31, '1');
  const std::string text31(31, 'a');
  struct Case {
    std::string userId, password;
    unsigned int type;
    const char* error;
  };
  const std::vector<Case> cases = {
      {"", "a", 1, EMPTY},
      {"u", "", 5, EMPTY},  // the lengths come before the type
      {"", text31, 1, EMPTY},
      {id31, "a", 1, TOO_LONG},
      {"u", text31, 1, TOO_LONG},
      {id31, "a b", 7, TOO_LONG},  // the length comes before the type and the characters
      {"u", "a", 3, WRONG_TYPE},
      {"u", "a b", 3, WRONG_TYPE},
      {"u", "a b", 1, NOT_PRINTABLE},
      {"u", "a\tb", 0, NOT_PRINTABLE},
      {"u", "ab\x7F", 1, NOT_PRINTABLE},
      {"u", "\x80", 1, NOT_PRINTABLE},
      {"u", "pass\xC3\xDC", 2, NOT_PRINTABLE},
  };
  for (const Case& c : cases) {
    std::string converted = "stale";
    std::string error = "stale";
    EXPECT_FALSE(ShiftRule().Convert(c.userId, c.password, c.type, converted, error))
        << c.userId << " " << c.password << " " << c.type;
    EXPECT_EQ(error, c.error) << c.userId << " " << c.password << " " << c.type;
    EXPECT_EQ(converted, "");
  }
  // At the limits everything passes: 30 bytes each, types 0 and 2, a control character
  // in the user id (only the password must be printable).
  std::string converted;
  std::string error;
  EXPECT_TRUE(ShiftRule().Convert(std::string(30, '\x01'), std::string(30, '~'), 2, converted,
                                  error));
  EXPECT_EQ(converted.size(), 30u);
  EXPECT_TRUE(ShiftRule().Convert("u", "!", 0, converted, error));
}

TEST(PasswordConvertTest, RefusedRulesFailEveryConversion) {
  const std::string inOrder = InOrder();
  // A checksum off by one.
  const CPasswordConvertRule wrongSum(inOrder.c_str(), SHIFT_STARTS, SHIFT_STEPS, SHIFT_SUM + 1);
  // A list with a control character in place of '!', with the sum that it generates.
  std::string withControl = inOrder;
  withControl[0] = '\x01';
  const CPasswordConvertRule unprintable(withControl.c_str(), SHIFT_STARTS, SHIFT_STEPS,
                                         SHIFT_SUM - 10 * (0x21 - 0x01));
  for (const CPasswordConvertRule* rule : {&wrongSum, &unprintable}) {
    EXPECT_FALSE(rule->IsReady());
    std::string converted = "stale";
    std::string error;
    // Not initialised is reported first, before any check of the input.
    EXPECT_FALSE(rule->Convert("", "a b", 9, converted, error));
    EXPECT_EQ(error, NOT_INITIALISED);
    EXPECT_FALSE(rule->Convert("u", "abc", 1, converted, error));
    EXPECT_EQ(error, NOT_INITIALISED);
    EXPECT_EQ(converted, "");
  }
}

TEST(PasswordConvertTest, NegativeStartsAndStepsWrapIntoTheList) {
  const std::string inOrder = InOrder();
  const int starts[10] = {-1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  const int steps[10] = {1, -1, 1, 1, 1, 1, 1, 1, 1, 1};
  // Row 0 moves every character down by one, row 1 mirrors the list: both one-to-one.
  const CPasswordConvertRule rule(inOrder.c_str(), starts, steps, SHIFT_SUM);
  ASSERT_TRUE(rule.IsReady());
  std::string converted;
  std::string error;
  EXPECT_TRUE(rule.Convert("0", "!b", 1, converted, error));
  EXPECT_EQ(converted, "~a");
  EXPECT_TRUE(rule.Convert("1", "!\"~", 1, converted, error));
  EXPECT_EQ(converted, "!~\"");
}

// The process-wide rules are those of the build's configuration: a one-byte digit key
// selects the row of that digit, and row r holds at column k the configured character
// at (start r + k * step r) modulo 94.
TEST(PasswordConvertTest, ProcessRulesComeFromTheConfiguration) {
  ASSERT_TRUE(InitPasswordConvertRule());
  for (int row = 0; row < 10; ++row) {
    for (int column : {0, 1, 46, 93}) {
      const std::string userId(1, static_cast<char>('0' + row));
      const std::string password(1, static_cast<char>(0x21 + column));
      const long long at =
          ((configured::PASSWORD_ROW_STARTS[row] +
            static_cast<long long>(column) * configured::PASSWORD_ROW_STEPS[row]) % 94 + 94) % 94;
      std::string converted;
      std::string error;
      EXPECT_TRUE(ConvertPassword(userId, password, 1, converted, error));
      EXPECT_EQ(converted, std::string(1, configured::PASSWORD_CHARACTERS[at]))
          << "row " << row << " column " << column;
    }
  }
  std::string first;
  std::string again;
  std::string error;
  ASSERT_TRUE(ConvertPassword("1234567", "S3cret~!", 1, first, error));
  ASSERT_TRUE(ConvertPassword("1234567", "S3cret~!", 1, again, error));
  EXPECT_EQ(first, again);
  EXPECT_EQ(first.size(), 8u);
  for (char c : first) {
    EXPECT_TRUE(c >= 0x21 && c <= 0x7E);
  }
}

// Run only in a fresh process (below), where it is the first use of the process-wide
// rules: threads released together all convert at once.
TEST(PasswordConvertTest, DISABLED_FirstUseFromManyThreads) {
  const int THREADS = 8;
  std::atomic<int> ready(0);
  std::vector<std::string> results(THREADS);
  std::vector<std::thread> threads;
  for (int t = 0; t < THREADS; ++t) {
    threads.emplace_back([&, t] {
      ready.fetch_add(1);
      while (ready.load() < THREADS) {
        std::this_thread::yield();
      }
      std::string error;
      ConvertPassword("20261214", "Tr4de!ng", 1, results[t], error);
    });
  }
  for (std::thread& thread : threads) {
    thread.join();
  }
  std::string expected;
  std::string error;
  ASSERT_TRUE(ConvertPassword("20261214", "Tr4de!ng", 1, expected, error));
  for (const std::string& result : results) {
    EXPECT_EQ(result, expected);
  }
}

TEST(PasswordConvertTest, FirstUseFromManyThreadsInAFreshProcess) {
  char self[4096];
  const ssize_t length = readlink("/proc/self/exe", self, sizeof(self) - 1);
  ASSERT_GT(length, 0);
  self[length] = '\0';
  wuxtest::ChildResult result = wuxtest::RunInChild([&] {
    execl(self, self, "--gtest_also_run_disabled_tests",
          "--gtest_filter=PasswordConvertTest.DISABLED_FirstUseFromManyThreads",
          static_cast<char*>(nullptr));
    _exit(127);
  });
  EXPECT_TRUE(result.exited);
  EXPECT_EQ(result.status, 0) << result.out << result.err;
  EXPECT_NE(result.out.find("[  PASSED  ] 1 test"), std::string::npos) << result.out;
  EXPECT_EQ(result.err.find("ThreadSanitizer"), std::string::npos) << result.err;
}

}  // namespace
