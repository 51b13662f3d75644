// Test support for the deliverables: the three API objects made by the factories of the
// loaded libraries, as an application makes them, and a test front that answers their
// logins. For a forked child (tests/support/ChildProcess.h): a library stays loaded until
// the child ends; the front starts a thread, which the parent must not have at a fork.
#pragma once

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <string>

// The records with their descriptions come before the public headers (see FtdData.h).
#include "ftdfield/FtdData.h"
#include "mduserapi/ZenqFtdcMduserApi.h"
#include "morixmduserapi/MorixFtdcMdApi.h"
#include "support/RecordText.h"
#include "support/SharedLibraries.h"
#include "testfront/TestFront.h"
#include "traderapi/ZenqFtdcTraderApi.h"

namespace wuxtest {

constexpr uint32_t kTidRspError = 0x5000;
constexpr uint32_t kTidReqUserLogin = 0x5001;
constexpr uint32_t kTidRspUserLogin = 0x5002;
constexpr uint32_t kTidReqQueryUserLogin = 0x503F;
constexpr uint32_t kTidRspQueryUserLogin = 0x5040;
constexpr uint32_t kTidReqSubMarketData = 0x5072;
constexpr uint32_t kTidReqUnSubMarketData = 0x5074;
// Bound of every wait of a child: generous, as the sanitizer builds are slow.
constexpr int kChildWaitMs = 15000;

// How a child ends when a library or its factory cannot be found.
constexpr int kNoLibraryStatus = 97;

// The factory of library, found by its exported name; the library stays loaded. When the
// library or the name cannot be found, the child says which on standard error and ends
// with kNoLibraryStatus: the test fails naming the file instead of calling through null.
template <class TFactory>
TFactory LibraryFactory(const char* library, const char* symbol) {
  const std::string path = LibraryPath(library);
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  void* factory = handle != nullptr ? dlsym(handle, symbol) : nullptr;
  if (factory == nullptr) {
    const char* error = dlerror();
    fprintf(stderr, "cannot use library %s (%s): %s\n", library, path.c_str(), error != nullptr ? error : symbol);
    fflush(stdout);
    fflush(stderr);
    _exit(kNoLibraryStatus);
  }
  return reinterpret_cast<TFactory>(factory);
}

inline CZenqFtdcTraderApi* CreateTrader(const char* flowPath) {
  return LibraryFactory<CZenqFtdcTraderApi* (*)(const char*)>(
      "ZENQtraderapiVQ", "_ZN18CZenqFtdcTraderApi19CreateFtdcTraderApiEPKc")(flowPath);
}

inline CZenqFtdcMduserApi* CreateMduser(const char* flowPath) {
  return LibraryFactory<CZenqFtdcMduserApi* (*)(const char*)>(
      "ZENQmduserapiVQ", "_ZN18CZenqFtdcMduserApi19CreateFtdcMduserApiEPKc")(flowPath);
}

inline CMorixFtdcMdApi* CreateMorix(const char* flowPath) {
  return LibraryFactory<CMorixFtdcMdApi* (*)(const char*, bool, bool)>(
      "morixmduserapiVQ", "_ZN15CMorixFtdcMdApi15CreateFtdcMdApiEPKcbb")(flowPath, false, false);
}

// Answers every login of front with success (trading day 20261214), as a trade or
// market-data front does, or every query login, as a query front does.
inline void AnswerLogins(tavir_wux::CTestFront* front, bool queryFront = false) {
  CFTDZenqRspUserLoginField login;
  SetText(login.TradingDay, "20261214");
  SetText(login.UserID, "u1");
  SetText(login.BrokerID, "b1");
  CFTDZenqRspInfoField info;
  front->Answer(queryFront ? kTidReqQueryUserLogin : kTidReqUserLogin,
                {tavir_wux::TTestPackage(queryFront ? kTidRspQueryUserLogin : kTidRspUserLogin, 0)
                     .Add(login)
                     .Add(info)});
}

// The login record every test sends.
template <class TLoginRecord>
TLoginRecord LoginRecord() {
  TLoginRecord login{};  // every member cleared
  SetText(login.UserID, "u1");
  SetText(login.BrokerID, "b1");
  SetText(login.Password, "secret");
  return login;
}

}  // namespace wuxtest
