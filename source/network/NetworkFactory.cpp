#include "network/NetworkFactory.h"

#include <atomic>
#include <new>

#include "event/FatalError.h"
#include "network/ClientBase.h"

namespace tavir_wux {

namespace {

// The end of the chain. It lives in static storage and is never destroyed, so a lookup
// that comes late in the unload never meets a destroyed object, and nothing is left on the
// heap once the library is unloaded.
CNetworkFactory* DefaultFactory() {
  alignas(CNetworkFactory) static unsigned char storage[sizeof(CNetworkFactory)];
  static CNetworkFactory* const factory = new (storage) CNetworkFactory();
  return factory;
}

// Written while the library loads or unloads (no other framework thread exists then).
std::atomic<CNetworkFactory*> g_pChainHead{nullptr};

}  // namespace

CServerBase* CNetworkFactory::CreateServer(CServiceName* name) {
  if (m_pNext == nullptr) {
    RuntimeError("Unknown channel in CServiceName");
  }
  return m_pNext->CreateServer(name);
}

CClientBase* CNetworkFactory::CreateClient(CServiceName* name) {
  if (m_pNext == nullptr) {
    RuntimeError("Unknown channel in CServiceName");
  }
  return m_pNext->CreateClient(name);
}

CChannel* CNetworkFactory::Connect(CServiceName* name) {
  CClientBase* client = CreateClient(name);
  if (client == nullptr) return nullptr;
  CChannel* channel = client->Connect(name);
  delete client;
  return channel;
}

CNetworkFactory* CNetworkFactory::GetInstance() {
  CNetworkFactory* head = g_pChainHead.load(std::memory_order_acquire);
  return head != nullptr ? head : DefaultFactory();
}

void CNetworkFactory::Register(CNetworkFactory* factory) {
  factory->m_pNext = GetInstance();
  g_pChainHead.store(factory, std::memory_order_release);
}

void CNetworkFactory::ResetChain() { g_pChainHead.store(nullptr, std::memory_order_release); }

}  // namespace tavir_wux
