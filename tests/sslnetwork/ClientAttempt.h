// Test support: one connect through a TLS network factory, keeping what the connector said;
// a short handshake bound.
// Test thread; the factory must outlive the attempt's channel only as the system's does
// (it need not: connections keep their own context).
#pragma once

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "network/Channel.h"
#include "network/ClientBase.h"
#include "network/ServiceName.h"
#include "sslnetwork/SslClient.h"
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

// The client the factory makes for location, run on a socket connected here to port on
// 127.0.0.1: the client's own TCP connect takes numeric addresses only, so this is how a
// front located by a DNS name reaches the handshake and its host check.
inline ClientAttempt HandshakeAsLocated(tavir_wux::CSslNetworkFactory& factory, const std::string& location,
                                        int port) {
  tavir_wux::CServiceName name(location.c_str());
  std::unique_ptr<tavir_wux::CClientBase> client(factory.CreateClient(&name));
  ClientAttempt attempt;
  int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    close(socket);
    attempt.error = "(no connection)";
    return attempt;
  }
  fcntl(socket, F_SETFL, fcntl(socket, F_GETFL) | O_NONBLOCK);
  // The factory makes a TLS client for an "ssl" location.
  attempt.channel.reset(static_cast<tavir_wux::CSslClient*>(client.get())->CreateChannel(socket));
  if (attempt.channel == nullptr && client->GetLastError() != nullptr) attempt.error = client->GetLastError();
  return attempt;
}

// The common name a channel keeps, or "(null)".
inline std::string CommonNameOf(tavir_wux::CChannel* channel) {
  const char* name = channel->GetCommonName();
  return name != nullptr ? name : "(null)";
}

// How long a child running a handshake under a bound of a few hundred milliseconds may
// take: many times the bound, and far below the minutes a peer trickling a record holds a
// handshake whose bound is re-armed at every wait.
constexpr int kBoundedHandshakeChildMs = 10000;

// A short handshake bound for the life of the scope, instead of waiting 5 s.
class ScopedHandshakeTimeout {
 public:
  explicit ScopedHandshakeTimeout(int milliseconds) { tavir_wux::CSslHandshake::SetTimeout(milliseconds); }
  ~ScopedHandshakeTimeout() { tavir_wux::CSslHandshake::SetTimeout(5000); }
};

}  // namespace ssltest
