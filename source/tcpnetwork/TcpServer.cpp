/*
 * Opens a listening TCP socket at construction, by the IPv4 or IPv6 path the service name selects,
 * and turns each accepted socket into a channel through the overridable CreateChannel. Both paths
 * set address reuse, bind, make the socket non-blocking and listen, and report each failing step
 * to ChannelError. When the name's port is 0, the port the system picked is read back into the
 * name.
 */
#include "tcpnetwork/TcpServer.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstdio>
#include <cstring>

#include "event/FatalError.h"
#include "network/ServiceName.h"
#include "network/SocketOps.h"
#include "platform/Socket.h"
#include "tcpnetwork/TcpChannel.h"

namespace tavir_wux {

namespace {

constexpr int kBacklog = 5;

}  // namespace

CTcpServer::CTcpServer(CServiceName* name) : CServerBase(name), m_nSocket(-1) {
  if (name->IsIPv6()) {
    ListenV6(name);
  } else {
    ListenV4(name);
  }
}

CTcpServer::~CTcpServer() { platform::CloseSocket(m_nSocket); }

CChannel* CTcpServer::Accept() {
  // The socket is non-blocking, so with no pending connection this fails at once and null is
  // returned instead of waiting.
  int sock = platform::AcceptSocket(m_nSocket, nullptr, nullptr);
  if (sock < 0) return nullptr;
  return CreateChannel(sock);
}

CChannel* CTcpServer::CreateChannel(int socket) { return new CTcpChannel(socket); }

void CTcpServer::ListenV4(CServiceName* name) {
  m_nSocket = platform::OpenSocket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  if (m_nSocket < 0) {
    ChannelError("Can not create socket for tcp CServer");
  }
  int on = 1;
  // Lets a restarted listener bind the same port while its old connections linger; the result is
  // not checked.
  setsockopt(m_nSocket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  sockaddr_in local;
  memset(&local, 0, sizeof local);
  local.sin_family = AF_INET;
  local.sin_port = htons(static_cast<uint16_t>(name->GetPort()));
  // An empty host binds every local interface; otherwise the host must be numeric dotted IPv4,
  // since inet_addr does not resolve names.
  local.sin_addr.s_addr = name->GetHost()[0] == '\0' ? htonl(INADDR_ANY) : inet_addr(name->GetHost());
  if (bind(m_nSocket, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0) {
    ChannelError("Can not bind port for tcp CServer");
  }
  if (!platform::SetNonBlocking(m_nSocket)) {
    ChannelError("Can not set FIONBIO for socket");
  }
  if (listen(m_nSocket, kBacklog) != 0) {
    ChannelError("Server can not listen");
  }
  // Port 0 asked the system to choose, e.g. bind picks 40123; getsockname reads it back so the
  // service name then carries 40123.
  if (name->GetPort() == 0) {
    socklen_t length = sizeof local;
    if (getsockname(m_nSocket, reinterpret_cast<sockaddr*>(&local), &length) != 0) {
      RuntimeError("getsockname failed...");
    }
    name->SetPort(ntohs(local.sin_port));
  }
}

void CTcpServer::ListenV6(CServiceName* name) {
  char portText[16];
  snprintf(portText, sizeof portText, "%d", name->GetPort());
  addrinfo hints;
  memset(&hints, 0, sizeof hints);
  hints.ai_flags = AI_PASSIVE;
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  // An empty host becomes "::", the IPv6 any address; with AF_UNSPEC the lookup may also return
  // IPv4 results.
  const char* host = name->GetHost()[0] == '\0' ? "::" : name->GetHost();
  int rc = getaddrinfo(host, portText, &hints, &found);
  if (rc != 0) {
    // A listener that cannot resolve its own address is a set-up failure, fatal as every
    // other one.
    char message[512];
    snprintf(message, sizeof message, "getaddrinfo error: %s", gai_strerror(rc));
    ChannelError(message);
  }
  // Only the first lookup result is tried.
  m_nSocket = platform::OpenSocket(found->ai_family, found->ai_socktype, found->ai_protocol);
  if (m_nSocket < 0) {
    ChannelError("Can not create socket for tcp CServer");
  }
  int on = 1;
  setsockopt(m_nSocket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  if (bind(m_nSocket, found->ai_addr, found->ai_addrlen) != 0) {
    ChannelError("Can not bind port for tcp CServer");
  }
  if (!platform::SetNonBlocking(m_nSocket)) {
    ChannelError("Can not set FIONBIO for socket");
  }
  if (listen(m_nSocket, kBacklog) != 0) {
    ChannelError("Server can not listen");
  }
  freeaddrinfo(found);
  if (name->GetPort() == 0) {
    sockaddr_storage local;
    socklen_t length = sizeof local;
    if (getsockname(m_nSocket, reinterpret_cast<sockaddr*>(&local), &length) != 0) {
      RuntimeError("getsockname failed...");
    }
    int port = 0;
    // The bound family depends on which lookup result was used, so the port is read from the
    // matching address layout.
    if (local.ss_family == AF_INET) {
      port = ntohs(reinterpret_cast<sockaddr_in*>(&local)->sin_port);
    } else if (local.ss_family == AF_INET6) {
      port = ntohs(reinterpret_cast<sockaddr_in6*>(&local)->sin6_port);
    }
    name->SetPort(port);
  }
}

}  // namespace tavir_wux
