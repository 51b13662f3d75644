#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

std::string LibraryPath(const char* name) {
  const char* dir = getenv("WUX_BUILD_DIR");
  return std::string(dir ? dir : ".") + "/lib" + name + ".so";
}

const char* const kLibraries[] = {"ZENQtraderapiVQ", "ZENQmduserapiVQ", "morixmduserapiVQ"};

}  // namespace

TEST(Deliverables, AllThreeLoadTogetherGlobally) {
  void* handles[3];
  for (int i = 0; i < 3; ++i) {
    handles[i] = dlopen(LibraryPath(kLibraries[i]).c_str(), RTLD_NOW | RTLD_GLOBAL);
    ASSERT_NE(handles[i], nullptr) << dlerror();
  }
  for (void* h : handles) dlclose(h);
}

TEST(Deliverables, FrameworkSymbolsAreNotExported) {
  for (const char* lib : kLibraries) {
    void* h = dlopen(LibraryPath(lib).c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(h, nullptr) << dlerror();
    EXPECT_EQ(dlsym(h, "_ZN9tavir_wux13g_ReportSinkE"), nullptr);
    EXPECT_EQ(dlsym(h, "_ZN9tavir_wux12CEventMonitor11ReportEventEiPKcS2_z"), nullptr);
    dlclose(h);
  }
}
