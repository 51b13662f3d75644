// Test support: one connect through a TLS network factory, keeping what the connector said.
// Test thread; the factory must outlive the attempt's channel only as the system's does
// (it need not: connections keep their own context).
#pragma once

#include <memory>
#include <string>

#include "network/Channel.h"
#include "network/ClientBase.h"
#include "network/ServiceName.h"
#include "sslnetwork/SslNetworkFactory.h"

namespace ssltest {

struct ClientAttempt {
  std::unique_ptr<tavir_wux::CChannel> channel;
  std::string error;  // the connector's last error; empty on success
};

inline ClientAttempt ConnectThrough(tavir_wux::CSslNetworkFactory& factory, const std::string& location) {
  tavir_wux::CServiceName name(location.c_str());
  std::unique_ptr<tavir_wux::CClientBase> client(factory.CreateClient(&name));
  ClientAttempt attempt;
  attempt.channel.reset(client->Connect(&name));
  if (attempt.channel == nullptr && client->GetLastError() != nullptr) attempt.error = client->GetLastError();
  return attempt;
}

// The common name a channel keeps, or "(null)".
inline std::string CommonNameOf(tavir_wux::CChannel* channel) {
  const char* name = channel->GetCommonName();
  return name != nullptr ? name : "(null)";
}

}  // namespace ssltest
