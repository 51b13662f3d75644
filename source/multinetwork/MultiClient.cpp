/*
 * Builds a multicast channel from a service name whose host reads "local-prefix@group", and
 * Connect chooses the IPv4 or IPv6 path. Each path opens a socket, sets the hop limit, binds the
 * wildcard address at port + 1 and splits the host. It then finds the local address beginning with
 * the prefix, joins the group on that interface and sets it as the outgoing one. Finally it hands
 * the socket to a new CMultiChannel that sends to group:port. The group pointer points into the
 * stored host copy, so it stays valid only until the next Connect.
 */
#include "multinetwork/MultiClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstdio>

#include "event/FatalError.h"
#include "multinetwork/MultiChannel.h"
#include "multinetwork/MultiCommon.h"
#include "network/ServiceName.h"
#include "network/SocketOps.h"

namespace tavir_wux {

CMultiClient::CMultiClient() : m_pGroup(nullptr) { m_LocalAddress[0] = '\0'; }

CMultiClient::~CMultiClient() = default;

CChannel* CMultiClient::Connect(CServiceName* name) { return name->IsIPv6() ? ConnectV6(name) : ConnectV4(name); }

CMultiChannel* CMultiClient::ConnectV4(CServiceName* name) {
  int sock = OpenMulticastSocket(AF_INET);
  // IP_MULTICAST_TTL takes one byte, hence an unsigned char of length 1; 255 allows the largest
  // number of router hops.
  unsigned char ttl = 255;
  if (setsockopt(sock, IPPROTO_IP, IP_MULTICAST_TTL, &ttl, 1) != 0) {
    ChannelError("set TTL failed");
  }
  // For service port 20000 the socket binds 20001 and the channel sends to the group at 20000.
  if (!BindWildcard(sock, AF_INET, name->GetPort() + 1)) {
    ChannelError("multi bind fail");
  }
  m_pGroup = SplitMulticastHost(name->GetHost(), &m_HostCopy);
  if (m_pGroup == nullptr) {
    ChannelError("parse hostip failed");
  }
  // The first IPv4 interface address that begins with the prefix; the same address serves as the
  // join interface and the outgoing interface.
  if (GetLocalHostIp(m_HostCopy.c_str(), m_LocalAddress, sizeof m_LocalAddress) == nullptr) {
    RuntimeError("get hostip failed");
  }
  printf("local ip address:%s\n", m_LocalAddress);
  in_addr group;
  group.s_addr = inet_addr(m_pGroup);
  printf("bind to multiaddr:%s\n", inet_ntoa(group));
  fflush(stdout);
  ip_mreq membership;
  membership.imr_multiaddr = group;
  membership.imr_interface.s_addr = inet_addr(m_LocalAddress);
  if (setsockopt(sock, IPPROTO_IP, IP_ADD_MEMBERSHIP, &membership, sizeof membership) != 0) {
    ChannelError("set ip to imr_interface failed");
  }
  setsockopt(sock, IPPROTO_IP, IP_MULTICAST_IF, &membership.imr_interface, sizeof membership.imr_interface);
  CMultiChannel* channel = new CMultiChannel(sock, m_pGroup, name->GetPort());
  channel->SetAddressTexts(m_pGroup);
  return channel;
}

CMultiChannel* CMultiClient::ConnectV6(CServiceName* name) {
  int sock = OpenMulticastSocket(AF_INET6);
  int hops = 255;
  if (setsockopt(sock, IPPROTO_IPV6, IPV6_MULTICAST_HOPS, &hops, sizeof hops) != 0) {
    ChannelError("set TTL failed");
  }
  if (!BindWildcard(sock, AF_INET6, name->GetPort() + 1)) {
    ChannelError("multi bind fail");
  }
  m_pGroup = SplitMulticastHost(name->GetHost(), &m_HostCopy);
  if (m_pGroup == nullptr) {
    ChannelError("parse hostip failed");
  }
  int index = -1;
  // Only each interface's first IPv6 address is compared with the prefix; the matching interface's
  // index is used both to join and to send.
  if (GetIpv6InterfaceIndex(m_HostCopy.c_str(), m_LocalAddress, sizeof m_LocalAddress, &index) == nullptr) {
    RuntimeError("get hostip failed");
  }
  printf("local ipv6 address:%s\n", m_LocalAddress);
  ipv6_mreq membership;
  if (inet_pton(AF_INET6, m_pGroup, &membership.ipv6mr_multiaddr) <= 0) {
    ChannelError("rong multicast IP address");
  }
  char groupText[INET6_ADDRSTRLEN];
  inet_ntop(AF_INET6, &membership.ipv6mr_multiaddr, groupText, sizeof groupText);
  printf("bind to multiaddr:%s\n", groupText);
  fflush(stdout);
  membership.ipv6mr_interface = static_cast<unsigned>(index);
  if (setsockopt(sock, IPPROTO_IPV6, IPV6_JOIN_GROUP, &membership, sizeof membership) != 0) {
    ChannelError("set ip to imr_interface failed");
  }
  unsigned interfaceIndex = static_cast<unsigned>(index);
  if (setsockopt(sock, IPPROTO_IPV6, IPV6_MULTICAST_IF, &interfaceIndex, sizeof interfaceIndex) != 0) {
    perror("Setting local interface error");
    ChannelError("Setting local interface error");
  }
  CMultiChannel* channel = new CMultiChannel(sock, m_pGroup, name->GetPort());
  channel->SetAddressTexts(m_pGroup);
  return channel;
}

}  // namespace tavir_wux
