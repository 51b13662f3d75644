/*
 * Builds the multicast receiving socket at construction and hands it out once as a channel. The
 * constructor picks the IPv4 or IPv6 path from the parsed name. Each path opens the socket, sets
 * the hop limit, binds the port on the any-address, splits the host at '@', finds the local
 * interface by prefix, selects it for sending and joins the group on it. Every failing step goes
 * to ChannelError.
 */
#include "multinetwork/MultiServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstdio>

#include "event/FatalError.h"
#include "multinetwork/MultiChannel.h"
#include "multinetwork/MultiCommon.h"
#include "network/ServiceName.h"
#include "network/SocketOps.h"
#include "platform/Socket.h"

namespace tavir_wux {

// Parses its own copy of the location, so the host, port and group text do not depend on the
// caller's name. The base still keeps the caller's pointer.
CMultiServer::CMultiServer(CServiceName* name)
    : CServerBase(name),
      m_nSocket(-1),
      m_pOwnName(new CServiceName(name->GetLocation())),
      m_bHandedOut(false),
      m_pGroup(nullptr) {
  m_LocalAddress[0] = '\0';
  if (m_pOwnName->IsIPv6()) {
    ListenV6();
  } else {
    ListenV4();
  }
}

CMultiServer::~CMultiServer() {
  // After Accept the channel owns the socket, so only a socket that was never handed out is closed
  // here.
  if (!m_bHandedOut) platform::CloseSocket(m_nSocket);
  delete m_pOwnName;
}

CChannel* CMultiServer::Accept() {
  // The socket backs exactly one channel. Later calls return null, and the flag also keeps the
  // destructor from closing the handed-out socket.
  if (m_bHandedOut) return nullptr;
  m_bHandedOut = true;
  // Sends go to the location's port + 1: a location on port 5000 receives on 5000 and its channel
  // sends to 5001.
  CMultiChannel* channel = new CMultiChannel(m_nSocket, m_pGroup, static_cast<uint16_t>(m_pOwnName->GetPort() + 1));
  channel->SetAddressTexts(m_pGroup);
  return channel;
}

void CMultiServer::ListenV4() {
  m_bHandedOut = false;
  m_nSocket = OpenMulticastSocket(AF_INET);
  int ttl = 10;
  if (setsockopt(m_nSocket, IPPROTO_IP, IP_MULTICAST_TTL, &ttl, sizeof ttl) != 0) {
    ChannelError("set TTL failed");
  }
  // Binds the any-address rather than the group address. Which groups arrive is decided by the
  // membership joined below.
  if (!BindWildcard(m_nSocket, AF_INET, m_pOwnName->GetPort())) {
    ChannelError("bind fail");
  }
  m_pGroup = SplitMulticastHost(m_pOwnName->GetHost(), &m_HostCopy);
  if (m_pGroup == nullptr) {
    ChannelError("parse hostip failed");
  }
  if (GetLocalHostIp(m_HostCopy.c_str(), m_LocalAddress, sizeof m_LocalAddress) == nullptr) {
    ChannelError("get hostip failed");
  }
  in_addr interface;
  // One local address serves both as the outgoing interface and as the interface of the join, so
  // sending and receiving use the same interface.
  interface.s_addr = inet_addr(m_LocalAddress);
  if (setsockopt(m_nSocket, IPPROTO_IP, IP_MULTICAST_IF, &interface, sizeof interface) != 0) {
    ChannelError("setsockopt error,join IP_MULTICAST_IF failed");
  }
  in_addr group;
  group.s_addr = inet_addr(m_pGroup);
  printf("bind to multiaddr:%s\n", inet_ntoa(group));
  fflush(stdout);
  ip_mreq membership;
  membership.imr_multiaddr = group;
  membership.imr_interface = interface;
  if (setsockopt(m_nSocket, IPPROTO_IP, IP_ADD_MEMBERSHIP, &membership, sizeof membership) != 0) {
    ChannelError("setsockopt error,join multicast failed");
  }
}

void CMultiServer::ListenV6() {
  m_bHandedOut = false;
  m_nSocket = OpenMulticastSocket(AF_INET6);
  int hops = 10;
  if (setsockopt(m_nSocket, IPPROTO_IPV6, IPV6_MULTICAST_HOPS, &hops, sizeof hops) != 0) {
    ChannelError("set TTL failed");
  }
  if (!BindWildcard(m_nSocket, AF_INET6, m_pOwnName->GetPort())) {
    ChannelError("bind fail");
  }
  m_pGroup = SplitMulticastHost(m_pOwnName->GetHost(), &m_HostCopy);
  if (m_pGroup == nullptr) {
    ChannelError("parse hostip failed");
  }
  // Starts at -1 and is overwritten only when an interface matches the prefix.
  int index = -1;
  if (GetIpv6InterfaceIndex(m_HostCopy.c_str(), m_LocalAddress, sizeof m_LocalAddress, &index) == nullptr) {
    ChannelError("get hostip failed");
  }
  ipv6_mreq membership;
  if (inet_pton(AF_INET6, m_pGroup, &membership.ipv6mr_multiaddr) <= 0) {
    ChannelError("rong multicast IP address");
  }
  // The IPv6 calls name the interface by its index, not by an address as the IPv4 path does.
  unsigned interfaceIndex = static_cast<unsigned>(index);
  if (setsockopt(m_nSocket, IPPROTO_IPV6, IPV6_MULTICAST_IF, &interfaceIndex, sizeof interfaceIndex) != 0) {
    perror("Setting local interface error");
    ChannelError("setsockopt error,join IP_MULTICAST_IF failed");
  }
  char groupText[INET6_ADDRSTRLEN];
  inet_ntop(AF_INET6, &membership.ipv6mr_multiaddr, groupText, sizeof groupText);
  printf("bind to multiaddr:%s\n", groupText);
  fflush(stdout);
  membership.ipv6mr_interface = interfaceIndex;
  if (setsockopt(m_nSocket, IPPROTO_IPV6, IPV6_JOIN_GROUP, &membership, sizeof membership) != 0) {
    ChannelError("setsockopt error,join multicast failed");
  }
}

}  // namespace tavir_wux
