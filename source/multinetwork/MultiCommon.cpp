#include "multinetwork/MultiCommon.h"
#include "platform/Socket.h"

#include <netinet/in.h>
#include <sys/socket.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "event/FatalError.h"
#include "platform/NetworkInterfaces.h"

namespace tavir_wux {

namespace {

bool BeginsWith(const char* text, const char* prefix) { return strncmp(text, prefix, strlen(prefix)) == 0; }

}  // namespace

char* GetLocalHostIp(const char* prefix, char* out, int size) {
  std::vector<platform::InterfaceAddress> addresses;
  // The machine's own addresses stand in for the host name's list: on Linux the host name
  // often resolves to 127.0.1.1 only.
  if (!platform::GetInterfaceAddresses(AF_INET, &addresses)) {
    ChannelError("gethostbyname error");
  }
  for (const platform::InterfaceAddress& a : addresses) {
    snprintf(out, static_cast<size_t>(size), "%s", a.address.c_str());
    if (BeginsWith(out, prefix)) return out;
  }
  return nullptr;
}

char* GetIpv6InterfaceIndex(const char* prefix, char* out, int size, int* index) {
  std::vector<platform::InterfaceAddress> addresses;
  if (!platform::GetInterfaceAddresses(AF_INET6, &addresses)) return nullptr;
  std::vector<std::string> seen;  // interfaces whose first address was compared
  for (const platform::InterfaceAddress& a : addresses) {
    bool first = true;
    for (const std::string& name : seen) {
      if (name == a.interfaceName) first = false;
    }
    if (!first) continue;  // only the first address of each interface counts
    seen.push_back(a.interfaceName);
    snprintf(out, static_cast<size_t>(size), "%s", a.address.c_str());
    if (BeginsWith(out, prefix)) {
      *index = static_cast<int>(a.interfaceIndex);
      printf("ipv6:%s index:%d\n", out, *index);
      fflush(stdout);
      return out;
    }
  }
  return nullptr;
}

const char* SplitMulticastHost(const char* host, std::string* copy) {
  copy->assign(host);
  printf("pLocation %s\n", copy->c_str());
  fflush(stdout);
  size_t at = copy->find('@');
  if (at == std::string::npos) return nullptr;
  (*copy)[at] = '\0';
  return copy->c_str() + at + 1;
}

int OpenMulticastSocket(int family) {
  int sock = platform::OpenSocket(family, SOCK_DGRAM, 0);
  int on = 1;
  setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  // Without this a socket bound to the port also receives every other group joined on
  // the host for that port.
  int off = 0;
  if (family == AF_INET6) {
#ifdef IPV6_MULTICAST_ALL
    setsockopt(sock, IPPROTO_IPV6, IPV6_MULTICAST_ALL, &off, sizeof off);
#endif
  } else {
    setsockopt(sock, IPPROTO_IP, IP_MULTICAST_ALL, &off, sizeof off);
  }
  return sock;
}

}  // namespace tavir_wux
