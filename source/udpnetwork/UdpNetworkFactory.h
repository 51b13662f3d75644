// Framework-internal. The process-wide network factory for the channel name "udp".
// Created and registered by the ordered start-up (GetInstance, then
// CNetworkFactory::Register) and destroyed at unload (DestroyInstance); read-only between.
#pragma once

#include "network/NetworkFactory.h"

namespace tavir_wux {

class CUdpNetworkFactory : public CNetworkFactory {
 public:
  CUdpNetworkFactory() = default;
  ~CUdpNetworkFactory() override = default;

  // A new CUdpServer for "udp" (bound at once); other names go along the chain.
  CServerBase* CreateServer(CServiceName* name) override;
  // A new CUdpClient for "udp"; other names go along the chain.
  CClientBase* CreateClient(CServiceName* name) override;

  // The process-wide instance, created by the first call.
  static CUdpNetworkFactory* GetInstance();
  static void DestroyInstance();
};

}  // namespace tavir_wux
