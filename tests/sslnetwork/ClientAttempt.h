// Test support: one connect through a TLS network factory, keeping what the connector said;
// a short handshake bound.
// Test thread; the factory must outlive the attempt's channel only as the system's does
// (it need not: connections keep their own context).
#pragma once

#include <memory>
#include <string>

#include "network/Channel.h"
#include "network/ClientBase.h"
#include "network/ServiceName.h"
#include "sslnetwork/SslHandshake.h"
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

// A short handshake bound for the life of the scope, instead of waiting 5 s.
class ScopedHandshakeTimeout {
 public:
  explicit ScopedHandshakeTimeout(int milliseconds) { tavir_wux::CSslHandshake::SetTimeout(milliseconds); }
  ~ScopedHandshakeTimeout() { tavir_wux::CSslHandshake::SetTimeout(5000); }
};

}  // namespace ssltest
