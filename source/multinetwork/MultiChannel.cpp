/*
 * Wraps an already opened multicast socket as a datagram channel. The constructor makes the socket
 * non-blocking, sizes its buffers and resolves the group and port once into a stored address.
 * WriteImp sends each datagram there with sendto, ReadImp takes one datagram through
 * ReceiveDatagram, and DisconnectImp closes the socket. SetAddressTexts is called after
 * construction to fill the name that GetRemoteName returns.
 */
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
  // AF_UNSPEC lets the group be an IPv4 or IPv6 literal or a name; a failure stops the process
  // before found is read.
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

// The group text holds at most 99 characters: a longer group is cut there, and the remote name is
// cut again at 99.
void CMultiChannel::SetAddressTexts(const char* group) {
  snprintf(m_GroupText, sizeof m_GroupText, "%s", group);
  // Cut to its fixed place when too long; the destination was resolved from the full text.
  std::string remote = std::string(m_GroupText) + ":" + std::to_string(m_nPort);
  snprintf(m_RemoteName, sizeof m_RemoteName, "%s", remote.c_str());
}

int CMultiChannel::ReadImp(int size, char* buffer) {
  sockaddr_storage sender;
  socklen_t length = 0;
  // The sender's address is not kept.
  return ReceiveDatagram(GetId(), size, buffer, "CMultiChannel", &sender, &length);
}

int CMultiChannel::WriteImp(int length, const char* data) {
  // MSG_NOSIGNAL keeps a send failure from raising SIGPIPE.
  return SocketWriteResult(sendto(GetId(), data, static_cast<size_t>(length), MSG_NOSIGNAL,
                                  reinterpret_cast<const sockaddr*>(&m_Destination), m_nDestinationLength),
                           LOG_CRITICAL);
}

bool CMultiChannel::DisconnectImp() {
  platform::CloseSocket(GetId());
  return false;
}

}  // namespace tavir_wux
