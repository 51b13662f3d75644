/*
 * Walks the getifaddrs list once, keeping entries of the asked family that are up and whose
 * address converts to numeric text. It then moves loopback entries behind all others while keeping
 * the order within each group.
 */
#include "platform/NetworkInterfaces.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>

namespace tavir_wux {
namespace platform {

bool GetInterfaceAddresses(int family, std::vector<InterfaceAddress>* out) {
  out->clear();
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  for (ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
    // Entries with no address, or an address of another family, are skipped.
    if (entry->ifa_addr == nullptr || entry->ifa_addr->sa_family != family) continue;
    if ((entry->ifa_flags & IFF_UP) == 0) continue;
    // The address bytes sit at different places in sockaddr_in and sockaddr_in6, so the pointer is
    // chosen by family.
    const void* raw = family == AF_INET
                          ? static_cast<const void*>(&reinterpret_cast<sockaddr_in*>(entry->ifa_addr)->sin_addr)
                          : static_cast<const void*>(&reinterpret_cast<sockaddr_in6*>(entry->ifa_addr)->sin6_addr);
    char text[INET6_ADDRSTRLEN];
    if (inet_ntop(family, raw, text, sizeof text) == nullptr) continue;
    InterfaceAddress item;
    item.interfaceName = entry->ifa_name != nullptr ? entry->ifa_name : "";
    item.interfaceIndex = entry->ifa_name != nullptr ? if_nametoindex(entry->ifa_name) : 0;
    item.family = family;
    item.address = text;
    item.loopback = (entry->ifa_flags & IFF_LOOPBACK) != 0;
    out->push_back(item);
  }
  // The list is freed before the partition, which is fine because every item already holds its own
  // string copies.
  freeifaddrs(list);
  std::stable_partition(out->begin(), out->end(), [](const InterfaceAddress& a) { return !a.loopback; });
  return true;
}

}  // namespace platform
}  // namespace tavir_wux
