#include "multinetwork/MultiCommon.h"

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

}  // namespace tavir_wux
