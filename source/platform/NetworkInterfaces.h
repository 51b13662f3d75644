// Any thread. The machine's own interface addresses (getifaddrs), standing in for the
// adapter list and the host name's address list: the framework picks the local multicast
// interface from them, and the engine reports the addresses at login. Returns copies; owns
// nothing.
#pragma once

#include <string>
#include <vector>

namespace tavir_wux {
namespace platform {

struct InterfaceAddress {
  std::string interfaceName;  // "eth0"
  unsigned interfaceIndex;    // if_nametoindex; 0 when unknown
  int family;                 // AF_INET or AF_INET6
  std::string address;        // numeric text, without a scope suffix
  bool loopback;
};

// The IPv4 or IPv6 (family) addresses of the interfaces that are up, in the system's
// order, except that loopback addresses come after all others: an application that
// names no interface gets a real one, as the host name's address list would give it.
// False when the list cannot be read.
bool GetInterfaceAddresses(int family, std::vector<InterfaceAddress>* out);

}  // namespace platform
}  // namespace tavir_wux
