// libFuzzer target: a front location text as an application registers it, cut into
// channel, host, port and path, and a multicast host part cut at its '@'. Texts that stop
// the process by design (empty, or a ':' not followed by "//") are skipped. The parts
// must lie inside the name's own copy and the location must come back as it was given.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "multinetwork/MultiCommon.h"
#include "network/ServiceName.h"

using namespace tavir_wux;

namespace {

void Check(bool condition) {
  if (!condition) abort();
}

// Whether the text stops the process by design.
bool Stops(const std::string& text) {
  if (text.empty()) return true;
  size_t colon = text.find(':');
  return colon != std::string::npos && text.compare(colon + 1, 2, "//") != 0;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Port and location lines go to standard output; the fuzzer reports on standard error.
  if (freopen("/dev/null", "w", stdout) == nullptr) abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const bool anyPort = (data[0] & 1) != 0;
  std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  text.resize(strlen(text.c_str()));  // as a C text: up to the first NUL
  if (Stops(text)) return 0;
  CServiceName name(text.c_str(), anyPort);
  Check(text == name.GetLocation());
  std::string channel = name.GetChannel();
  std::string host = name.GetHost();
  std::string path = name.GetPath();
  Check(channel.size() <= text.size() && host.size() <= text.size() && path.size() <= text.size());
  Check(text.compare(0, channel.size(), channel) == 0);
  if (text.find(':') == std::string::npos) Check(channel == text && host.empty() && name.GetPort() == 0);
  Check(name.IsIPv6() == (std::count(text.begin(), text.end(), ':') >= 3));

  std::string copy;
  const char* group = SplitMulticastHost(host.c_str(), &copy);
  if (group != nullptr) {
    Check(group > copy.c_str() && group <= copy.c_str() + copy.size());
    Check(std::string(copy.c_str()) + "@" + group == host);
  } else {
    Check(host.find('@') == std::string::npos);
  }
  return 0;
}
