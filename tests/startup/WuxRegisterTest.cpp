/*
 * Tests library start-up and exit, CWuxRegister::Init and Exit, each in a forked child because
 * they change state for the whole process. That state covers the factory chain, the global monitor
 * and logger, the thread-table mutex, the connect reactor, the adapter and the field and package
 * maps. Chain and PrintState turn this state into text, and each test matches what the child
 * printed. The tests cover repeated Init, Exit undoing everything, an unknown channel scheme
 * ending the process, Exit holding back while another framework thread runs, how threads are
 * counted, and freeing the TLS context.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <string>

#include "event/EventMonitor.h"
#include "event/Logger.h"
#include "event/Thread.h"
#include "ftdfield/FTDCPackageDefineMap.h"
#include "ftdprotocol/FieldDescribeMap.h"
#include "multinetwork/MultiNetworkFactory.h"
#include "network/ClientBase.h"
#include "network/NetworkFactory.h"
#include "network/ServiceName.h"
#include "platform/Sleep.h"
#include "session/StaticConnectReactor.h"
#include "sslnetwork/SslNetworkFactory.h"
#include "startup/DSUserApiAdapter.h"
#include "startup/FrameworkThreads.h"
#include "startup/WuxRegister.h"
#include "support/ChildProcess.h"
#include "support/ProcessProbe.h"
#include "tcpnetwork/TcpNetworkFactory.h"
#include "udpnetwork/UdpNetworkFactory.h"

using namespace tavir_wux;
using wuxtest::ChildResult;
using wuxtest::RunInChild;
using wuxtest::CountFrameworkThreads;

namespace {

// The chain from its head, by the factories' names.
std::string Chain() {
  // Walks GetNext from the head and names each factory by comparing it with every singleton.
  // Anything unmatched prints as "default".
  std::string names;
  for (CNetworkFactory* f = CNetworkFactory::GetInstance(); f != nullptr; f = f->GetNext()) {
    if (!names.empty()) names += ",";
    if (f == CMultiNetworkFactory::GetInstance()) names += "multi";
    else if (f == CUdpNetworkFactory::GetInstance()) names += "udp";
    else if (f == CTcpNetworkFactory::GetInstance()) names += "tcp";
    else if (f == CSslNetworkFactory::GetInstance()) names += "ssl";
    else names += "default";
  }
  return names;
}

// What the start-up made, one line.
void PrintState(const char* when) {
  // Pointers print as 1 or 0 for present or absent. packages prints -1 when the package map does
  // not exist.
  printf("%s: chain=%s monitor=%d logger=%d threadMutex=%d connectReactor=%d started=%d adapter=%d fields=%d "
         "packages=%d frameworkThreads=%d\n",
         when, Chain().c_str(), g_pEventMonitor != nullptr, g_pLogger != nullptr, GetThreadTableMutex() != nullptr,
         StaticConnectReactorExists(), IsStaticConnectReactorStarted(), CDSUserApiAdapter::Exists(),
         GetFieldDescribeMap().GetCount(), g_PackageDefineMap != nullptr ? g_PackageDefineMap->GetCount() : -1,
         CountFrameworkThreads());
}

// The banner appears only once before "loaded", so a second Init does nothing more. After Exit the
// chain is just "default" and every global is gone. A new Init must rebuild exactly the first
// state.
TEST(WuxRegister, StartUpMakesEveryObjectPrintsOneLineAndExitUndoesIt) {
  ChildResult result = RunInChild([] {
    CWuxRegister::Init();
    CWuxRegister::Init();
    PrintState("loaded");
    CWuxRegister::Exit();
    // The chain is read before the registry would be made again by the state line.
    printf("unloaded: chain=%s monitor=%d logger=%d threadMutex=%d connectReactor=%d adapter=%d packages=%d\n",
           Chain().c_str(), g_pEventMonitor != nullptr, g_pLogger != nullptr, GetThreadTableMutex() != nullptr,
           StaticConnectReactorExists(), CDSUserApiAdapter::Exists(), g_PackageDefineMap != nullptr);
    CWuxRegister::Init();
    PrintState("again");
    CWuxRegister::Exit();
  });
  EXPECT_TRUE(result.exited);
  EXPECT_EQ(result.status, 0);
  // The "loaded" and "again" lines share this text, so re-initialisation must give identical
  // counts and an unstarted reactor.
  const std::string loaded =
      "chain=multi,udp,tcp,ssl,default monitor=1 logger=1 threadMutex=1 connectReactor=1 started=0 adapter=1 "
      "fields=209 packages=272 frameworkThreads=0\n";
  EXPECT_EQ(result.out, "CWuxRegister.....Init...\n"
                        "loaded: " + loaded +
                        "unloaded: chain=default monitor=0 logger=0 threadMutex=0 connectReactor=0 adapter=0 "
                        "packages=0\n"
                        "CWuxRegister.....Init...\n"
                        "again: " + loaded);
}

// Connect with a scheme that no factory in the chain serves prints a RuntimeError line and ends
// the process. The nonzero status and the missing "survived" line show the call never returned.
TEST(WuxRegister, AChannelNameNoFactoryServesStopsTheProcess) {
  ChildResult result = RunInChild([] {
    CWuxRegister::Init();
    CServiceName name("bogus://127.0.0.1:4000");
    CNetworkFactory::GetInstance()->Connect(&name);
    printf("survived\n");
  });
  EXPECT_TRUE(result.exited);
  EXPECT_NE(result.status, 0);
  EXPECT_NE(result.out.find("RuntimeError:Unknown channel in CServiceName in line "), std::string::npos) << result.out;
  EXPECT_EQ(result.out.find("survived"), std::string::npos);
}

// A framework thread that spins, checking release about every millisecond, until the test lets it
// end.
class ParkedThread : public CThread {
 public:
  void Run() override {
    while (!release.load()) platform::SleepMs(1);
  }
  std::atomic<bool> release{false};
};

// At process exit the exit steps run while threads of an application that never released
// its API objects may still use what start-up made: then nothing is destroyed.
TEST(WuxRegister, ExitLeavesEverythingWhileAFrameworkThreadRuns) {
  ChildResult result = RunInChild([] {
    CWuxRegister::Init();
    ParkedThread thread;
    thread.SetName("api");
    thread.Create();
    while (CountOtherFrameworkThreads() == 0) platform::SleepMs(1);
    // With the "api" thread alive, Exit leaves the library started and the monitor in place. The
    // second Exit, after the thread has been joined and dropped from the count, tears everything
    // down.
    CWuxRegister::Exit();
    printf("with thread: started=%d monitor=%d\n", CWuxRegister::IsStarted(), g_pEventMonitor != nullptr);
    thread.release = true;
    thread.Join();
    while (CountOtherFrameworkThreads() != 0) platform::SleepMs(1);
    CWuxRegister::Exit();
    printf("after join: started=%d monitor=%d\n", CWuxRegister::IsStarted(), g_pEventMonitor != nullptr);
  });
  EXPECT_TRUE(result.exited);
  EXPECT_NE(result.out.find("with thread: started=1 monitor=1\nafter join: started=0 monitor=0\n"), std::string::npos)
      << result.out;
}

TEST(WuxRegister, OnlyFrameworkThreadsCount) {
  // Both CThread objects count, named or not. The child's own thread does not, since before must
  // be 0.
  ChildResult result = RunInChild([] {
    ParkedThread named;
    named.SetName("con");
    ParkedThread unnamed;
    int before = CountOtherFrameworkThreads();
    named.Create();
    unnamed.Create();
    int during = 0;
    // Each wait is bounded at 5000 polls of about 1 ms. The last count seen is kept, so a failure
    // prints the actual number.
    for (int i = 0; i < 5000 && (during = CountOtherFrameworkThreads()) != 2; ++i) platform::SleepMs(1);
    named.release = true;
    unnamed.release = true;
    named.Join();
    unnamed.Join();
    // A thread that ended before its join leaves the system's list a moment later.
    int after = 0;
    for (int i = 0; i < 5000 && (after = CountOtherFrameworkThreads()) != 0; ++i) platform::SleepMs(1);
    printf("before=%d during=%d after=%d\n", before, during, after);
  });
  EXPECT_NE(result.out.find("before=0 during=2 after=0\n"), std::string::npos) << result.out;
}

// Unloading after TLS was used frees its context too; the leak checker of the sanitizer
// build sees whatever the exit left behind.
TEST(WuxRegister, ExitFreesWhatStartUpAndATlsClientMade) {
  // CreateClient on an ssl name makes the TLS factory build its context. Deleting the client
  // leaves the context in place (context=1), so Exit is what must free it.
  ChildResult result = RunInChild([] {
    CWuxRegister::Init();
    CServiceName name("ssl://127.0.0.1:4000");
    delete CNetworkFactory::GetInstance()->CreateClient(&name);
    printf("context=%d\n", CSslNetworkFactory::GetInstance()->PeekContext() != nullptr);
    CWuxRegister::Exit();
    printf("leaks=%d\n", wuxtest::LeakCount());
  });
  EXPECT_TRUE(result.exited);
  EXPECT_NE(result.out.find("context=1\n"), std::string::npos) << result.out;
  // Standard error is appended so that a failure also shows what the child wrote there.
  EXPECT_NE(result.out.find("leaks=0\n"), std::string::npos) << result.out << result.err;
}

}  // namespace
