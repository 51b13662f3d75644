/*
 * Opens outgoing TCP connections. An IPv4 name is connected by numeric address and any other
 * through getaddrinfo; both paths hand a non-blocking socket to FinishConnect. FinishConnect waits
 * up to the process-wide timeout for a pending connect, confirms it with getpeername and wraps the
 * socket in a channel through CreateChannel. On failure it closes the socket, returns null and
 * leaves the reason in m_pLastError. A socket that cannot be created or made non-blocking goes to
 * ChannelError instead.
 */
#include "tcpnetwork/TcpClient.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "event/EventMonitor.h"
#include "event/FatalError.h"
#include "network/ServiceName.h"
#include "platform/Socket.h"
#include "tcpnetwork/TcpChannel.h"

namespace tavir_wux {

namespace {

const char kTimeoutText[] = "Can not connect to CServer due to timeout";
const char kFailedText[] = "Can not connect to CServer";

// Shared by every client in the process and read at each connect, so a change applies to
// connections started after it.
std::atomic<int> g_nConnectTimeoutMs{5000};

void MakeNonBlocking(int socket, const char* function) {
  if (!platform::SetNonBlocking(socket)) {
    printf("wux_frame, CTcpClient::%s, ioctl error. errorno [%d]\n", function, platform::SocketError());
    fflush(stdout);
    ChannelError("Can not set FIONBIO for socket");
  }
}

}  // namespace

CTcpClient::CTcpClient() { m_ErrorText[0] = '\0'; }

CTcpClient::~CTcpClient() = default;

void CTcpClient::SetConnectTimeout(int milliseconds) { g_nConnectTimeoutMs.store(milliseconds); }

int CTcpClient::GetConnectTimeout() { return g_nConnectTimeoutMs.load(); }

CChannel* CTcpClient::Connect(CServiceName* name) {
  return name->IsIPv6() ? ConnectV6(name) : ConnectV4(name);
}

CChannel* CTcpClient::CreateChannel(int socket) { return new CTcpChannel(socket); }

CChannel* CTcpClient::ConnectV4(CServiceName* name) {
  int sock = platform::OpenSocket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  if (sock < 0) {
    ChannelError("Can not create socket for tcp CClient");
  }
  int on = 1;
  setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  MakeNonBlocking(sock, "tavir_wux::CTcpClient::ConnectV4");
  if (name->GetPort() == 0) {
    DesignError("Invalid port");
  }
  sockaddr_in peer;
  memset(&peer, 0, sizeof peer);
  peer.sin_family = AF_INET;
  peer.sin_port = htons(static_cast<uint16_t>(name->GetPort()));
  // Only a numeric IPv4 address names a host here; a host name gives no usable address
  // and the connect fails.
  peer.sin_addr.s_addr = inet_addr(name->GetHost());
  bool connected = connect(sock, reinterpret_cast<sockaddr*>(&peer), sizeof peer) == 0;
  return FinishConnect(sock, connected);
}

CChannel* CTcpClient::ConnectV6(CServiceName* name) {
  if (name->GetPort() == 0) {
    DesignError("Invalid port");
  }
  char portText[16];
  snprintf(portText, sizeof portText, "%d", name->GetPort());
  addrinfo hints;
  memset(&hints, 0, sizeof hints);
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  // AF_UNSPEC lets the name resolve to IPv4 as well as IPv6 addresses; only the first result is
  // tried.
  int rc = getaddrinfo(name->GetHost(), portText, &hints, &found);
  if (rc != 0) {
    // Resolution runs again at every reconnection; a failure there is a failed connect,
    // so the next front or the next pass is tried instead of stopping the process.
    snprintf(m_ErrorText, sizeof m_ErrorText, "getaddrinfo error: %s", gai_strerror(rc));
    CEventMonitor::ReportEvent(LOG_ERROR, "wux_frame", "CTcpClient::ConnectV6 %s: %s", name->GetLocation(),
                               m_ErrorText);
    m_pLastError = m_ErrorText;
    return nullptr;
  }
  // The socket is opened with the family, type and protocol of that first address.
  int sock = platform::OpenSocket(found->ai_family, found->ai_socktype, found->ai_protocol);
  if (sock < 0) {
    ChannelError("Can not create socket for tcp CClient");
  }
  int on = 1;
  setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  MakeNonBlocking(sock, "tavir_wux::CTcpClient::ConnectV6");
  bool connected = connect(sock, found->ai_addr, found->ai_addrlen) == 0;
  // The result list is freed right after connect, because only the socket is needed from here on.
  freeaddrinfo(found);
  return FinishConnect(sock, connected);
}

CChannel* CTcpClient::FinishConnect(int socket, bool connected) {
  if (!connected) {
    int error = platform::SocketError();
    // A connect that failed at once (refused address, no route) needs no wait.
    int ready = (error == EINPROGRESS || error == EINTR)
                    ? platform::WaitSocket(socket, platform::kSocketWritable, GetConnectTimeout())
                    : -1;
    // A WaitSocket result of 0 is taken as the timeout and a negative one as failure. With the
    // default 5000 ms, a peer that never answers gives kTimeoutText after five seconds.
    if (ready == 0) {
      platform::CloseSocket(socket);
      m_pLastError = kTimeoutText;
      return nullptr;
    }
    sockaddr_storage peer;
    socklen_t length = sizeof peer;
    // Writable is not connected: getpeername tells a made connection from a refused one.
    if (ready < 0 || getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &length) != 0) {
      platform::CloseSocket(socket);
      m_pLastError = kFailedText;
      return nullptr;
    }
  }
  // Both an immediate and a confirmed connect clear the last error, so m_pLastError always
  // describes the latest attempt.
  m_pLastError = nullptr;
  return CreateChannel(socket);
}

}  // namespace tavir_wux
