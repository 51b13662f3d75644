/*
 * Picks the UDP server or client when the channel name is "udp" and passes every other name to
 * CNetworkFactory, and keeps one lazily created process-wide instance. GetInstance and
 * DestroyInstance both take g_InstanceLock, so creation and deletion cannot interleave.
 */
#include "udpnetwork/UdpNetworkFactory.h"

#include <cstring>
#include <mutex>

#include "network/ServiceName.h"
#include "udpnetwork/UdpClient.h"
#include "udpnetwork/UdpServer.h"

namespace tavir_wux {

namespace {

std::mutex g_InstanceLock;                      // guards g_pInstance
CUdpNetworkFactory* g_pInstance = nullptr;      // owned; deleted in DestroyInstance only

}  // namespace

CServerBase* CUdpNetworkFactory::CreateServer(CServiceName* name) {
  // strcmp is an exact, case-sensitive match: "UDP" goes to the base factory.
  if (strcmp(name->GetChannel(), "udp") == 0) return new CUdpServer(name);
  return CNetworkFactory::CreateServer(name);
}

CClientBase* CUdpNetworkFactory::CreateClient(CServiceName* name) {
  if (strcmp(name->GetChannel(), "udp") == 0) return new CUdpClient();
  return CNetworkFactory::CreateClient(name);
}

CUdpNetworkFactory* CUdpNetworkFactory::GetInstance() {
  std::lock_guard<std::mutex> guard(g_InstanceLock);
  if (g_pInstance == nullptr) g_pInstance = new CUdpNetworkFactory();
  return g_pInstance;
}

void CUdpNetworkFactory::DestroyInstance() {
  std::lock_guard<std::mutex> guard(g_InstanceLock);
  delete g_pInstance;
  // Reset so that a second DestroyInstance deletes null, which does nothing, and the next
  // GetInstance builds a fresh instance.
  g_pInstance = nullptr;
}

}  // namespace tavir_wux
