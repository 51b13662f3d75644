// Framework-internal. Choosing the local multicast interface from the text before "@" in
// a "multi" location, cutting that host part, and the socket both ends start from. Used
// by the multicast client and server on the thread that sets them up; owns nothing.
#pragma once

#include <string>

namespace tavir_wux {

// Fills out (at most size bytes, always terminated) with the first local IPv4 address
// whose text begins with prefix, and returns out; null when none does. The match is on
// text: "10.1.1" also selects 10.1.10.3 when the system lists it first; an empty prefix
// selects the first address. A list that cannot be read stops the process.
char* GetLocalHostIp(const char* prefix, char* out, int size);

// The same for IPv6: compares the first address of each interface that has one, and on a
// match also stores the interface index through index. Null when nothing matches or the
// list cannot be read.
char* GetIpv6InterfaceIndex(const char* prefix, char* out, int size, int* index);

// Copies host into *copy, prints the "pLocation" line and cuts the copy at the first '@':
// the interface prefix is copy->c_str(), the group text the returned pointer into *copy.
// Null when the host has no '@' (the caller stops the process).
const char* SplitMulticastHost(const char* host, std::string* copy);

// A new UDP socket of family (AF_INET or AF_INET6) with address reuse on, receiving only
// the groups joined on it. The caller owns it; -1 when none could be made (the caller's
// next option then fails).
int OpenMulticastSocket(int family);

}  // namespace tavir_wux
