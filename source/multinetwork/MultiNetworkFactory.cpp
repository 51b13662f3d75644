/*
 * Sends the channel name "multi" to the multicast listener and connector and passes every other
 * name to the base class, which hands it to the next factory in the chain. The single process-wide
 * instance is created by the first GetInstance call and deleted by DestroyInstance, both under one
 * mutex.
 */
#include "multinetwork/MultiNetworkFactory.h"

#include <cstring>
#include <mutex>

#include "network/ServiceName.h"
#include "multinetwork/MultiClient.h"
#include "multinetwork/MultiServer.h"

namespace tavir_wux {

namespace {

std::mutex g_InstanceLock;                      // guards g_pInstance
CMultiNetworkFactory* g_pInstance = nullptr;      // owned; deleted in DestroyInstance only

}  // namespace

CServerBase* CMultiNetworkFactory::CreateServer(CServiceName* name) {
  if (strcmp(name->GetChannel(), "multi") == 0) return new CMultiServer(name);
  return CNetworkFactory::CreateServer(name);
}

CClientBase* CMultiNetworkFactory::CreateClient(CServiceName* name) {
  if (strcmp(name->GetChannel(), "multi") == 0) return new CMultiClient();
  return CNetworkFactory::CreateClient(name);
}

CMultiNetworkFactory* CMultiNetworkFactory::GetInstance() {
  std::lock_guard<std::mutex> guard(g_InstanceLock);
  if (g_pInstance == nullptr) g_pInstance = new CMultiNetworkFactory();
  return g_pInstance;
}

void CMultiNetworkFactory::DestroyInstance() {
  std::lock_guard<std::mutex> guard(g_InstanceLock);
  // Deleting the instance does not take it out of a chain it was registered in; the base
  // destructor does nothing, and only ResetChain makes the default factory the head again.
  delete g_pInstance;
  g_pInstance = nullptr;
}

}  // namespace tavir_wux
