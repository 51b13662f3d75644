#include "datastruct/OpenFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "support/TempDir.h"

using namespace tavir_wux;

namespace {

std::string ReadAll(const std::string& path) {
  std::string text;
  FILE* f = fopen(path.c_str(), "rb");
  if (f == nullptr) {
    return "<missing>";
  }
  char buffer[256];
  size_t n;
  while ((n = fread(buffer, 1, sizeof(buffer), f)) > 0) {
    text.append(buffer, n);
  }
  fclose(f);
  return text;
}

}  // namespace

TEST(OpenFileNormalized, BackslashSlashAndDollarAreSeparators) {
  wuxtest::TempDir dir;
  ASSERT_EQ(mkdir(dir.File("flow").c_str(), 0700), 0);
  const std::string forms[] = {dir.Path() + "/flow/a.con", dir.Path() + "\\flow$a.con", dir.Path() + "$flow\\a.con"};
  int written = 0;
  for (const std::string& form : forms) {
    FILE* f = OpenFileNormalized(form.c_str(), "ab");
    ASSERT_NE(f, nullptr) << form;
    fputc('0' + written++, f);
    fclose(f);
  }
  EXPECT_EQ(ReadAll(dir.File("flow/a.con")), "012");
}

TEST(OpenFileNormalized, MissingFileGivesNull) {
  wuxtest::TempDir dir;
  EXPECT_EQ(OpenFileNormalized(dir.File("nothing/here.con").c_str(), "rb"), nullptr);
  EXPECT_EQ(OpenFileNormalized(dir.File("absent.con").c_str(), "r+b"), nullptr);
}

TEST(OpenFileNormalized, LongPathsAreNotCut) {
  // Two topic files whose paths agree in their first 200 characters must stay apart.
  wuxtest::TempDir dir;
  std::string deep = dir.Path();
  while (deep.size() < 230) {
    deep += "/dddddddddddddddddddddddddddddd";
    ASSERT_EQ(mkdir(deep.c_str(), 0700), 0);
  }
  std::string first = deep + "/TraderApiDialog.con";
  std::string second = deep + "/TraderApiPrivate.con";
  ASSERT_GT(first.size(), 200u);
  for (const std::string& path : {first, second}) {
    FILE* f = OpenFileNormalized(path.c_str(), "wb");
    ASSERT_NE(f, nullptr) << path;
    fputs(path.c_str() + deep.size(), f);
    fclose(f);
  }
  EXPECT_EQ(ReadAll(first), "/TraderApiDialog.con");
  EXPECT_EQ(ReadAll(second), "/TraderApiPrivate.con");
}
