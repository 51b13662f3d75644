// The generated dictionary sources are what the generator makes of the table today.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/GeneratorCheck.h"

TEST(GeneratedSources, MatchTheTable) {
  if (!wuxtest::HavePython()) {
    GTEST_SKIP() << "python3 is not available";
  }
  std::string output;
  EXPECT_EQ(wuxtest::RunGeneratorCheck(wuxtest::SourceDir(), "tools/ftdfield/generate.py", &output), 0) << output;
}
