// The two market-data libraries as an application loads them: each exports its interface
// class (constructors, destructor, copy assignment, table, static functions) and nothing
// of its implementation, the engine or the other interfaces; the factories and the
// version work through the loaded library.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mduserapi/ZenqFtdcMduserApi.h"
#include "morixmduserapi/MorixFtdcMdApi.h"
#include "support/SharedLibraries.h"
#include "support/TempDir.h"

namespace {

using wuxtest::LibraryPath;

// Constructors and destructor by their base-object forms: an abstract class is never a
// complete object, and some compilers emit no complete-object constructor for it.

struct TExports {
  // The name given to LibraryPath to find the file.
  const char* library;
  // Names that a lookup through this library's handle must find.
  std::vector<const char*> exported;
  // Names that the same lookup must not find: what stands behind the interface, and the factories
  // of the other libraries.
  std::vector<const char*> hidden;
};

// One entry for each market-data library; the trader library is not checked here.
const TExports kExports[] = {
    {"ZENQmduserapiVQ",
     {"_ZN18CZenqFtdcMduserApi19CreateFtdcMduserApiEPKc", "_ZN18CZenqFtdcMduserApi10GetVersionERiS0_",
      "_ZN18CZenqFtdcMduserApiC2Ev", "_ZN18CZenqFtdcMduserApiC2ERKS_", "_ZN18CZenqFtdcMduserApiD2Ev",
      "_ZN18CZenqFtdcMduserApiaSERKS_", "_ZTV18CZenqFtdcMduserApi"},
     {"_ZTVN9tavir_wux18CFtdcMduserApiImplE", "_ZN9tavir_wux16CZenqFtdcUserApi17CreateFtdcUserApiEPKcS2_b",
      "_ZN18CZenqFtdcTraderApi19CreateFtdcTraderApiEPKc", "_ZN15CMorixFtdcMdApi15CreateFtdcMdApiEPKcbb"}},
    {"morixmduserapiVQ",
     {"_ZN15CMorixFtdcMdApi15CreateFtdcMdApiEPKcbb", "_ZN15CMorixFtdcMdApiC2Ev", "_ZN15CMorixFtdcMdApiC2ERKS_",
      "_ZN15CMorixFtdcMdApiD2Ev", "_ZN15CMorixFtdcMdApiaSERKS_", "_ZTV15CMorixFtdcMdApi"},
     {"_ZTVN9tavir_wux19CMorixMduserApiImplE", "_ZN9tavir_wux16CZenqFtdcUserApi17CreateFtdcUserApiEPKcS2_b",
      "_ZN9tavir_wux13ToMorixRecordERK28CFTDZenqDepthMarketDataFieldR30CMorixFtdcDepthMarketDataField",
      "_ZN18CZenqFtdcMduserApi19CreateFtdcMduserApiEPKc"}},
};

TEST(MarketDataExports, EachLibraryExportsItsInterfaceAndNothingOfWhatStandsBehindIt) {
  for (const TExports& library : kExports) {
    SCOPED_TRACE(library.library);
    // A lookup through the handle searches this library and those it loads, so a hidden name found
    // anywhere there fails the check.
    void* h = dlopen(LibraryPath(library.library).c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(h, nullptr) << dlerror();
    // The failure message names the symbol, so the test shows which export is missing or which
    // hidden name leaked.
    for (const char* symbol : library.exported) EXPECT_NE(dlsym(h, symbol), nullptr) << symbol;
    for (const char* symbol : library.hidden) EXPECT_EQ(dlsym(h, symbol), nullptr) << symbol;
    dlclose(h);
  }
}

// The functions are looked up directly rather than through LibraryFactory, so a missing name fails
// an assertion instead of ending the process.
TEST(MarketDataExports, FactoriesAndVersionWorkThroughTheLoadedLibraries) {
  wuxtest::TempDir dir;
  const std::string flowPath = dir.Path() + "/";

  void* md = dlopen(LibraryPath("ZENQmduserapiVQ").c_str(), RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(md, nullptr) << dlerror();
  // The pointer types match the signatures the looked-up names stand for: a version function that
  // fills two ints and returns text, and a factory taking the flow path.
  typedef const char* (*TGetVersion)(int&, int&);
  typedef CZenqFtdcMduserApi* (*TCreateMd)(const char*);
  TGetVersion getVersion = reinterpret_cast<TGetVersion>(dlsym(md, "_ZN18CZenqFtdcMduserApi10GetVersionERiS0_"));
  TCreateMd createMd = reinterpret_cast<TCreateMd>(dlsym(md, "_ZN18CZenqFtdcMduserApi19CreateFtdcMduserApiEPKc"));
  ASSERT_NE(getVersion, nullptr);
  ASSERT_NE(createMd, nullptr);
  int major = 0;
  int minor = 0;
  // The call returns the text and writes both numbers through its reference arguments; all three
  // are compared exactly.
  EXPECT_STREQ(getVersion(major, minor), "Win Vimbo_Allsegment_V1.12.r1");
  EXPECT_EQ(major, 1);
  EXPECT_EQ(minor, 12);
  // The flow path is the temporary folder with a trailing slash, so anything the object writes
  // there goes away with dir.
  CZenqFtdcMduserApi* api = createMd(flowPath.c_str());
  ASSERT_NE(api, nullptr);
  // Released before dlclose, because the object's code lives in the library that is about to be
  // unloaded.
  api->Release();
  dlclose(md);

  void* morix = dlopen(LibraryPath("morixmduserapiVQ").c_str(), RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(morix, nullptr) << dlerror();
  typedef CMorixFtdcMdApi* (*TCreateMorix)(const char*, bool, bool);
  TCreateMorix createMorix = reinterpret_cast<TCreateMorix>(dlsym(morix, "_ZN15CMorixFtdcMdApi15CreateFtdcMdApiEPKcbb"));
  ASSERT_NE(createMorix, nullptr);
  // The last flag is true here, unlike the false, false of CreateMorix, so this test reaches the
  // factory with a combination the other tests do not use.
  CMorixFtdcMdApi* alternate = createMorix(flowPath.c_str(), false, true);
  ASSERT_NE(alternate, nullptr);
  // A fresh object from this factory is expected to return 0 from this call.
  EXPECT_EQ(alternate->ReservedCallB(), 0);
  alternate->Release();
  dlclose(morix);
}

}  // namespace
