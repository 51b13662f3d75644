// Framework-internal. The process-wide network factory for the channel name "tcp".
// Created and registered by the ordered start-up (GetInstance, then
// CNetworkFactory::Register) and destroyed at unload (DestroyInstance); read-only between.
#pragma once

#include "network/NetworkFactory.h"

namespace tavir_wux {

class CTcpNetworkFactory : public CNetworkFactory {
 public:
  CTcpNetworkFactory() = default;
  ~CTcpNetworkFactory() override = default;

  // A new CTcpServer for "tcp" (listening at once); other names go along the chain.
  CServerBase* CreateServer(CServiceName* name) override;
  // A new CTcpClient for "tcp"; other names go along the chain.
  CClientBase* CreateClient(CServiceName* name) override;

  // The process-wide instance, created by the first call.
  static CTcpNetworkFactory* GetInstance();
  // Destroys the instance (a later GetInstance makes a new one).
  static void DestroyInstance();
};

}  // namespace tavir_wux
