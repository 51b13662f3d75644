// The generated dictionary sources are what the generator makes of the table today.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "DictionaryTable.h"

TEST(GeneratedSources, MatchTheTable) {
  if (system("python3 -c '' >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "python3 is not available";
  }
  std::string command = "python3 '" + ftdtest::SourceDir() + "/tools/ftdfield/generate.py' --check 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char buffer[512];
  while (fgets(buffer, sizeof(buffer), pipe) != nullptr) {
    output += buffer;
  }
  int status = pclose(pipe);
  EXPECT_EQ(status, 0) << output;
}
