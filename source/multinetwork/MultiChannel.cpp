#include "multinetwork/MultiChannel.h"

#include <netdb.h>
#include <netinet/in.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "event/EventMonitor.h"
#include "event/FatalError.h"
#include "network/SocketOps.h"
#include "platform/Socket.h"

namespace tavir_wux {

namespace {

constexpr int kSocketBufferSize = 1048576;

}  // namespace

CMultiChannel::CMultiChannel(int socket, const char* group, int port)
    : CChannel(CHANNEL_DATAGRAM, socket), m_nDestinationLength(0), m_nPort(static_cast<uint16_t>(port)) {
  memset(&m_Destination, 0, sizeof m_Destination);
  m_GroupText[0] = '\0';
  m_RemoteName[0] = '\0';
  if (!platform::SetNonBlocking(socket)) {
    ChannelError("Can not set FIONBIO");
  }
  int size = kSocketBufferSize;
  if (setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &size, sizeof size) != 0) {
    ChannelError("Can not setsockopt revbuf");
  }
  if (setsockopt(socket, SOL_SOCKET, SO_SNDBUF, &size, sizeof size) != 0) {
    ChannelError("Can not setsockopt sndbuf");
  }
  char portText[16];
  snprintf(portText, sizeof portText, "%d", m_nPort);
  addrinfo hints;
  memset(&hints, 0, sizeof hints);
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_DGRAM;
  hints.ai_protocol = IPPROTO_UDP;
  addrinfo* found = nullptr;
  int rc = getaddrinfo(group, portText, &hints, &found);
  if (rc != 0) {
    char message[512];
    snprintf(message, sizeof message, "getaddrinfo error: %s", gai_strerror(rc));
    ChannelError(message);
  }
  // A copy of the first result, so the list need not stay allocated.
  memcpy(&m_Destination, found->ai_addr, found->ai_addrlen);
  m_nDestinationLength = found->ai_addrlen;
  freeaddrinfo(found);
}

CMultiChannel::~CMultiChannel() { Disconnect(); }

void CMultiChannel::SetAddressTexts(const char* group) {
  snprintf(m_GroupText, sizeof m_GroupText, "%s", group);
  // Cut to its fixed place when too long; the destination was resolved from the full text.
  std::string remote = std::string(m_GroupText) + ":" + std::to_string(m_nPort);
  snprintf(m_RemoteName, sizeof m_RemoteName, "%s", remote.c_str());
}

int CMultiChannel::ReadImp(int size, char* buffer) {
  sockaddr_storage sender;
  socklen_t length = sizeof sender;
  // MSG_TRUNC makes the result the datagram's full length, so a datagram cut to the
  // buffer is seen as such.
  ssize_t n = recvfrom(GetId(), buffer, static_cast<size_t>(size), MSG_TRUNC, reinterpret_cast<sockaddr*>(&sender),
                       &length);
  if (n < 0) {
    int error = platform::SocketError();
    return (IsWouldBlock(error) || error == 0) ? 0 : -1;
  }
  if (n == 0 || n > size) {
    // A stray empty or oversize datagram on the group must not end the market data: drop
    // it and keep receiving.
    CEventMonitor::ReportEvent(LOG_WARNING, "wux_frame", "CMultiChannel discarded a datagram of %ld bytes (buffer %d)",
                               static_cast<long>(n), size);
    return 0;
  }
  return static_cast<int>(n);
}

int CMultiChannel::WriteImp(int length, const char* data) {
  ssize_t n = sendto(GetId(), data, static_cast<size_t>(length), MSG_NOSIGNAL,
                     reinterpret_cast<const sockaddr*>(&m_Destination), m_nDestinationLength);
  if (n > 0) return static_cast<int>(n);
  if (n == 0) return -1;
  int error = platform::SocketError();
  if (IsWouldBlock(error)) return 0;
  CEventMonitor::ReportEvent(LOG_CRITICAL, "wux_frame", "GET_LAST_SOCK_ERROR()=%d", error);
  return -1;
}

bool CMultiChannel::DisconnectImp() {
  platform::CloseSocket(GetId());
  return false;
}

}  // namespace tavir_wux
