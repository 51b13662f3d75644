/*
 * Picks the TCP listener or connector for a service name whose channel is "tcp" and hands every
 * other name to CNetworkFactory's own create calls. It also keeps one process-wide instance, made
 * on first request and deleted on demand, both under one mutex.
 */
#include "tcpnetwork/TcpNetworkFactory.h"

#include <cstring>
#include <mutex>

#include "network/ServiceName.h"
#include "tcpnetwork/TcpClient.h"
#include "tcpnetwork/TcpServer.h"

namespace tavir_wux {

namespace {

std::mutex g_InstanceLock;                      // guards g_pInstance
CTcpNetworkFactory* g_pInstance = nullptr;      // owned; deleted in DestroyInstance only

}  // namespace

CServerBase* CTcpNetworkFactory::CreateServer(CServiceName* name) {
  if (strcmp(name->GetChannel(), "tcp") == 0) return new CTcpServer(name);
  return CNetworkFactory::CreateServer(name);
}

CClientBase* CTcpNetworkFactory::CreateClient(CServiceName* name) {
  if (strcmp(name->GetChannel(), "tcp") == 0) return new CTcpClient();
  return CNetworkFactory::CreateClient(name);
}

CTcpNetworkFactory* CTcpNetworkFactory::GetInstance() {
  std::lock_guard<std::mutex> guard(g_InstanceLock);
  // Made lazily under the lock, so two first callers cannot both create an instance.
  if (g_pInstance == nullptr) g_pInstance = new CTcpNetworkFactory();
  return g_pInstance;
}

void CTcpNetworkFactory::DestroyInstance() {
  std::lock_guard<std::mutex> guard(g_InstanceLock);
  delete g_pInstance;
  g_pInstance = nullptr;
}

}  // namespace tavir_wux
