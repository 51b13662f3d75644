/*
 * Loads each delivered library with dlopen, alone or all three together, locally or globally, and
 * checks its exports, its start-up and its unloading. The tests that look at printed output or at
 * threads run in a child from RunInChild, whose standard output and standard error come back as
 * text. Each child starts without the libraries loaded, so it sees their start-up on its own. The
 * start-up line and the framework thread count are what tell one start-up from none, or from two.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/ChildProcess.h"
#include "support/ProcessProbe.h"
#include "support/SharedLibraries.h"

namespace {

using wuxtest::kLibraries;
using wuxtest::LibraryPath;
using wuxtest::CountFrameworkThreads;

// Each library's start-up prints this on standard output when it is loaded, so the number of
// copies counts the start-ups that ran.
const std::string kStartUpLine = "CWuxRegister.....Init...\n";

int Occurrences(const std::string& text, const std::string& part) {
  int n = 0;
  // The search resumes at at + 1, so overlapping matches count: "aa" in "aaa" gives 2, and no
  // match gives 0.
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

}  // namespace

TEST(Deliverables, AllThreeLoadTogetherGlobally) {
  void* handles[3];
  for (int i = 0; i < 3; ++i) {
    // With RTLD_GLOBAL each library's exports join the global scope, so the later loads run with
    // the earlier ones' symbols already visible.
    handles[i] = dlopen(LibraryPath(kLibraries[i]).c_str(), RTLD_NOW | RTLD_GLOBAL);
    ASSERT_NE(handles[i], nullptr) << dlerror();
  }
  for (void* h : handles) dlclose(h);
}

TEST(Deliverables, FrameworkSymbolsAreNotExported) {
  for (const char* lib : kLibraries) {
    void* h = dlopen(LibraryPath(lib).c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(h, nullptr) << dlerror();
    // A lookup through the handle finds only exported names, so null means this framework name is
    // kept inside the library.
    EXPECT_EQ(dlsym(h, "_ZN9tavir_wux13g_ReportSinkE"), nullptr);
    EXPECT_EQ(dlsym(h, "_ZN9tavir_wux12CEventMonitor11ReportEventEiPKcS2_z"), nullptr);
    dlclose(h);
  }
}

TEST(Deliverables, EachLibraryPrintsItsStartUpLineOnceAndStartsNoThread) {
  for (const char* lib : kLibraries) {
    SCOPED_TRACE(lib);
    wuxtest::ChildResult result = wuxtest::RunInChild([lib] {
      // Counted inside the child, so the parent's threads play no part; both counts must be 0.
      int before = CountFrameworkThreads();
      void* first = dlopen(LibraryPath(lib).c_str(), RTLD_NOW | RTLD_LOCAL);
      if (first == nullptr) fprintf(stderr, "%s\n", dlerror());
      // Opening the same path again must return the same handle without starting the library a
      // second time, so the line is expected once.
      void* second = dlopen(LibraryPath(lib).c_str(), RTLD_NOW | RTLD_LOCAL);
      int after = CountFrameworkThreads();
      // loaded=1 only when both opens succeeded and returned the same handle.
      fprintf(stderr, "loaded=%d threads before=%d after=%d\n", first != nullptr && second == first, before, after);
    });
    EXPECT_TRUE(result.exited);
    EXPECT_EQ(result.out, kStartUpLine) << "the line, once, and nothing else";
    EXPECT_NE(result.err.find("loaded=1 threads before=0 after=0\n"), std::string::npos) << result.err;
  }
}

TEST(Deliverables, ThreeLibrariesLoadedGloballyEachRunTheirOwnStartUp) {
  for (int mode : {RTLD_LOCAL, RTLD_GLOBAL}) {
    SCOPED_TRACE(mode == RTLD_GLOBAL ? "global" : "local");
    wuxtest::ChildResult result = wuxtest::RunInChild([mode] {
      for (const char* lib : kLibraries) {
        if (dlopen(LibraryPath(lib).c_str(), RTLD_NOW | mode) == nullptr) fprintf(stderr, "%s\n", dlerror());
      }
    });
    EXPECT_TRUE(result.exited);
    EXPECT_EQ(result.err, "");
    // A library whose start-up state were bound to another's would see it done and print nothing.
    EXPECT_EQ(result.out, kStartUpLine + kStartUpLine + kStartUpLine);
  }
}

// The leak checker of the sanitizer build sees what the unload left behind; every build
// sees that a library loaded again starts up afresh.
TEST(Deliverables, UnloadingFreesWhatStartUpMade) {
  for (const char* lib : kLibraries) {
    SCOPED_TRACE(lib);
    wuxtest::ChildResult result = wuxtest::RunInChild([lib] {
      for (int round = 0; round < 2; ++round) {
        void* h = dlopen(LibraryPath(lib).c_str(), RTLD_NOW | RTLD_LOCAL);
        if (h == nullptr || dlclose(h) != 0) fprintf(stderr, "%s\n", dlerror());
      }
      fflush(stdout);
      fprintf(stderr, "leaks=%d\n", wuxtest::LeakCount());
    });
    EXPECT_TRUE(result.exited);
    // Exactly two: one start-up per round shows that the unload ended the library's start-up state
    // and that the second load started afresh.
    EXPECT_EQ(Occurrences(result.out, kStartUpLine), 2);
    EXPECT_NE(result.err.find("leaks=0\n"), std::string::npos) << result.err;
  }
}
