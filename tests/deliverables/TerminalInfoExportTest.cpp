/*
 * Checks that each shared library in the test list loads, exports the three hashing functions, a
 * function named getPrivateDecrypt and the API factory, and that nm finds no other symbols of the
 * component among its dynamic exports. The first test calls the functions through dlsym pointers
 * typed by the aliases below and makes an API object through the factory. The second test reads
 * nm's demangled listing of each library and looks at it line by line.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "deepsupervise/DeepSuperviseUserApi.h"
#include "support/SharedLibraries.h"

namespace {

using wuxtest::kLibraries;
using wuxtest::LibraryPath;

// The mangled name under which dlsym finds the factory; it must match the library's export byte
// for byte.
const char kFactory[] = "_ZN20tavir_deep_supervise21CDeepSuperviseUserApi26CreateDeepSuperviseUserApiEv";
// SHA-256 of "abc" (FIPS 180-2).
const char kSha256Abc[] = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";

using EncodeSha256 = bool (*)(const char*, const char*, char*, int);
using EncodeDBPasswd = void (*)(const char*, char*, int);
using CompareSaltSha256 = bool (*)(const char*, const char*);
using Factory = tavir_deep_supervise::CDeepSuperviseUserApi* (*)();

}  // namespace

TEST(TerminalInfoExports, EveryLibraryServesTheFunctionsAndTheFactory) {
  for (const char* lib : kLibraries) {
    // RTLD_NOW makes an unresolved symbol fail here rather than on a later call. RTLD_LOCAL keeps
    // one library's symbols out of the global scope, so a later library in the loop cannot resolve
    // against them.
    void* h = dlopen(LibraryPath(lib).c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(h, nullptr) << dlerror();
    auto encodeSha256 = reinterpret_cast<EncodeSha256>(dlsym(h, "encodeSha256"));
    auto encodeDBPasswd = reinterpret_cast<EncodeDBPasswd>(dlsym(h, "encodeDBPasswd"));
    auto compareSaltSha256 = reinterpret_cast<CompareSaltSha256>(dlsym(h, "compareSaltSha256"));
    auto factory = reinterpret_cast<Factory>(dlsym(h, kFactory));
    ASSERT_NE(encodeSha256, nullptr) << lib;
    ASSERT_NE(encodeDBPasswd, nullptr) << lib;
    ASSERT_NE(compareSaltSha256, nullptr) << lib;
    ASSERT_NE(dlsym(h, "getPrivateDecrypt"), nullptr) << lib;
    ASSERT_NE(factory, nullptr) << lib;

    char sha[65] = {0};
    // The two inputs are expected to be hashed as one joined text: "ab" + "c" gives the digest of
    // "abc", 64 hex digits plus the terminator in 65 bytes.
    ASSERT_TRUE(encodeSha256("ab", "c", sha, sizeof(sha))) << lib;
    EXPECT_STREQ(sha, kSha256Abc) << lib;
    char db[43] = {0};
    // Only the round trip is checked: compareSaltSha256 must accept the pair that encodeDBPasswd
    // produced from the same digest.
    encodeDBPasswd(sha, db, sizeof(db));
    EXPECT_TRUE(compareSaltSha256(sha, db)) << lib;

    tavir_deep_supervise::CDeepSuperviseUserApi* api = factory();
    ASSERT_NE(api, nullptr) << lib;
    char version[64];
    EXPECT_EQ(api->GetVersionInfo(version, sizeof(version)), 34) << lib;
    // rfind with position 0 can only match at the start, so this checks that the version text
    // begins with the prefix.
    EXPECT_EQ(std::string(version).rfind("Vimbo_DS_1.02.00_", 0), 0u) << version;
    delete api;
    // Closed only after delete, because the object's code lives inside the library.
    dlclose(h);
  }
}

TEST(TerminalInfoExports, NothingElseOfTheComponentIsExported) {
  for (const char* lib : kLibraries) {
    std::string command = "nm -D --defined-only -C " + LibraryPath(lib) + " 2>/dev/null";
    FILE* nm = popen(command.c_str(), "r");
    ASSERT_NE(nm, nullptr);
    std::string all;
    char line[4096];
    int functions = 0;
    while (fgets(line, sizeof(line), nm) != nullptr) {
      std::string symbol(line);
      all += symbol;
      for (const char* name : {" encodeSha256\n", " encodeDBPasswd\n", " compareSaltSha256\n", " getPrivateDecrypt\n"}) {
        // Matching the space before the name and the newline after it counts only exact names, so
        // a symbol such as encodeSha256Ex is not counted.
        if (symbol.size() > strlen(name) && symbol.compare(symbol.size() - strlen(name), strlen(name), name) == 0) {
          ++functions;
        }
      }
      if (symbol.find("tavir_deep_supervise") == std::string::npos) continue;
      // Only the interface class: its members, vtable and type information.
      bool interface = symbol.find("tavir_deep_supervise::CDeepSuperviseUserApi::") != std::string::npos ||
                       symbol.find("for tavir_deep_supervise::CDeepSuperviseUserApi\n") != std::string::npos;
      EXPECT_TRUE(interface) << lib << ": " << symbol;
    }
    pclose(nm);
    // stderr goes to /dev/null, so a failed nm shows up only as empty output, and with no lines
    // the checks in the loop would pass by default.
    ASSERT_FALSE(all.empty()) << "nm produced nothing for " << LibraryPath(lib);
    EXPECT_EQ(functions, 4) << lib;
    EXPECT_NE(all.find("vtable for tavir_deep_supervise::CDeepSuperviseUserApi\n"), std::string::npos) << lib;
  }
}
