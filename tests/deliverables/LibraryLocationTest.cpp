// Where the tests find the delivered libraries: a test program started by hand, from any
// folder and without the test runner's WUX_BUILD_DIR, loads the libraries of its build;
// a library or factory that cannot be found ends the child with a line naming it, never
// with a call through null. Each case runs in a child.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>

#include "deliverables/LibraryObjects.h"
#include "support/ChildProcess.h"
#include "support/SharedLibraries.h"
#include "support/TempDir.h"

namespace {

using wuxtest::kLibraries;
using wuxtest::LibraryPath;

TEST(LibraryLocation, EveryLibraryLoadsFromAnotherFolderWithoutTheRunnersVariable) {
  wuxtest::TempDir elsewhere;
  wuxtest::ChildResult result = wuxtest::RunInChild([&elsewhere] {
    unsetenv("WUX_BUILD_DIR");
    if (chdir(elsewhere.Path().c_str()) != 0) fprintf(stderr, "no chdir\n");
    for (const char* lib : kLibraries) {
      if (dlopen(LibraryPath(lib).c_str(), RTLD_NOW | RTLD_LOCAL) == nullptr) fprintf(stderr, "%s\n", dlerror());
    }
  });
  EXPECT_TRUE(result.exited) << "signal " << result.status;
  EXPECT_EQ(result.err, "");
}

struct TMissingCase {
  const char* name;
  // What the child makes and uses, as a test does.
  std::function<void()> use;
  // Set: WUX_BUILD_DIR names an empty folder.
  bool emptyOverride;
  // What the line on standard error names.
  const char* named;
};

const TMissingCase kMissingCases[] = {
    {"LibraryOutsideTheOverriddenFolder", [] { wuxtest::CreateMduser("flow/")->Release(); }, true,
     "/libZENQmduserapiVQ.so"},
    {"UnknownLibrary", [] { wuxtest::LibraryFactory<void (*)()>("nosuchlibraryVQ", "Create")(); }, false,
     "/libnosuchlibraryVQ.so"},
    {"UnknownFactory", [] { wuxtest::LibraryFactory<void (*)()>("ZENQtraderapiVQ", "NoSuchFactory")(); }, false,
     "NoSuchFactory"},
};

void PrintTo(const TMissingCase& c, std::ostream* out) { *out << c.name; }

class MissingLibrary : public ::testing::TestWithParam<TMissingCase> {};

TEST_P(MissingLibrary, EndsTheChildWithALineNamingIt) {
  const TMissingCase& c = GetParam();
  wuxtest::TempDir empty;
  wuxtest::ChildResult result = wuxtest::RunInChild([&] {
    if (c.emptyOverride) setenv("WUX_BUILD_DIR", empty.Path().c_str(), 1);
    if (chdir(empty.Path().c_str()) != 0) fprintf(stderr, "no chdir\n");
    c.use();
    fprintf(stderr, "used\n");
  });
  ASSERT_TRUE(result.exited) << "signal " << result.status << "\n" << result.err;
  EXPECT_EQ(result.status, wuxtest::kNoLibraryStatus) << result.err;
  EXPECT_EQ(result.err.rfind("cannot use library ", 0), 0u) << result.err;
  EXPECT_NE(result.err.find(c.named), std::string::npos) << result.err;
}

INSTANTIATE_TEST_SUITE_P(Helpers, MissingLibrary, ::testing::ValuesIn(kMissingCases),
                         [](const ::testing::TestParamInfo<TMissingCase>& info) { return info.param.name; });

}  // namespace
