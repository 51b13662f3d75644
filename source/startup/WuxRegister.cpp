#include "startup/WuxRegister.h"

#include <cstdio>

#include "event/EventMonitor.h"
#include "event/Logger.h"
#include "event/Thread.h"
#include "ftdfield/FTDCPackageDefineMap.h"
#include "ftdfield/FtdData.h"
#include "ftdfield/OldFtdData.h"
#include "ftdprotocol/FieldDescribeMap.h"
#include "multinetwork/MultiNetworkFactory.h"
#include "network/NetworkFactory.h"
#include "network/SocketInit.h"
#include "platform/Sleep.h"
#include "session/StaticConnectReactor.h"
#include "sslnetwork/SslNetworkFactory.h"
#include "startup/DSUserApiAdapter.h"
#include "startup/FrameworkThreads.h"
#include "tcpnetwork/TcpNetworkFactory.h"
#include "udpnetwork/UdpNetworkFactory.h"

namespace tavir_wux {

namespace {

typedef void (*ExitStep)();

// Each step arranges its exit right after it made its object, so that the exit steps
// run in exactly the reverse order of creation whatever the steps are.
const int kMaxExitSteps = 16;
ExitStep g_ExitSteps[kMaxExitSteps];
int g_nExitSteps = 0;
bool g_bStarted = false;
const int kExitGraceMs = 50;

CSocketInit* g_pSocketInit = nullptr;  // owned; made and freed by its steps

void AtExit(ExitStep step) { g_ExitSteps[g_nExitSteps++] = step; }

void ExitEventMonitor() {
  delete g_pEventMonitor;
  g_pEventMonitor = nullptr;
  CMonitorIndex::DestroyIndexList();
}

void ExitSocketInit() {
  delete g_pSocketInit;
  g_pSocketInit = nullptr;
}

}  // namespace

void CWuxRegister::Init() {
  if (g_bStarted) {
    return;
  }
  g_bStarted = true;

  // 1. The current field types; the first registration's registry goes last at exit.
  GetFieldDescribeMap();
  AtExit(&DestroyFieldDescribeMap);
  RegisterFtdFields();
  // 2. The package catalogue.
  InitPackageDefineMap();
  AtExit(&ExitPackageDefineMap);
  // 3. The legacy field types.
  RegisterOldFtdFields();
  // 4. The terminal-information adapter, before any engine can exist.
  CDSUserApiAdapter::GetInstance();
  AtExit(&CDSUserApiAdapter::DestroyInstance);
  // 5. The event monitor.
  g_pEventMonitor = new CEventMonitor("", "", "");
  AtExit(&ExitEventMonitor);
  // 6. The thread-table mutex.
  CreateThreadTableMutex();
  AtExit(&DestroyThreadTableMutex);
  // 7. The static connect reactor; its thread starts with the first factory that uses it.
  CreateStaticConnectReactor();
  AtExit(&DestroyStaticConnectReactor);
  // 8. The standard-output logger.
  CreateStdLogger();
  AtExit(&DestroyStdLogger);
  // 9. Sockets start-up.
  g_pSocketInit = new CSocketInit();
  AtExit(&ExitSocketInit);
  // 10. The TLS factory, with the TLS library's initialisation.
  CNetworkFactory::Register(CSslNetworkFactory::GetInstance());
  AtExit(&CSslNetworkFactory::DestroyInstance);
  // 11. The start-up line.
  printf("CWuxRegister.....Init...\n");
  fflush(stdout);
  // 12. The default factory is fixed data; at exit the chain falls back to it alone.
  AtExit(&CNetworkFactory::ResetChain);
  // 13 to 15. The TCP, UDP and multicast factories, each at the head of the chain.
  CNetworkFactory::Register(CTcpNetworkFactory::GetInstance());
  AtExit(&CTcpNetworkFactory::DestroyInstance);
  CNetworkFactory::Register(CUdpNetworkFactory::GetInstance());
  AtExit(&CUdpNetworkFactory::DestroyInstance);
  CNetworkFactory::Register(CMultiNetworkFactory::GetInstance());
  AtExit(&CMultiNetworkFactory::DestroyInstance);
}

void CWuxRegister::Exit() {
  if (!g_bStarted) {
    return;
  }
  // On Linux the exit runs at process exit too, where threads of an application that
  // never released its API objects may still use these objects. A thread that ended just
  // before its owner joined it may stay listed a moment longer: it gets a short grace.
  int running = CountOtherFrameworkThreads();
  for (int i = 0; i < kExitGraceMs && running != 0; ++i) {
    platform::SleepMs(1);
    running = CountOtherFrameworkThreads();
  }
  if (running != 0) {
    return;
  }
  while (g_nExitSteps > 0) {
    g_ExitSteps[--g_nExitSteps]();
  }
  g_bStarted = false;
}

bool CWuxRegister::IsStarted() { return g_bStarted; }

}  // namespace tavir_wux
