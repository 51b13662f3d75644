// Framework-internal. The process-wide network factory for the channel name "multi".
// Created and registered by the ordered start-up (GetInstance, then
// CNetworkFactory::Register) and destroyed at unload (DestroyInstance); read-only between.
#pragma once

#include "network/NetworkFactory.h"

namespace tavir_wux {

class CMultiNetworkFactory : public CNetworkFactory {
 public:
  CMultiNetworkFactory() = default;
  ~CMultiNetworkFactory() override = default;

  // A new CMultiServer for "multi" (bound and joined at once); other names go along the chain.
  CServerBase* CreateServer(CServiceName* name) override;
  // A new CMultiClient for "multi"; other names go along the chain.
  CClientBase* CreateClient(CServiceName* name) override;

  // The process-wide instance, created by the first call.
  static CMultiNetworkFactory* GetInstance();
  static void DestroyInstance();
};

}  // namespace tavir_wux
