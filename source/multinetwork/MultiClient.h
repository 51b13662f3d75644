// Framework-internal. The "multi" connector: binds the group port + 1, joins the group on
// the local interface named before "@" and returns a channel sending to the group port.
// Made for one connect on the connecting thread; every set-up failure stops the process.
// The socket belongs to the channel it returns.
#pragma once

#include <string>

#include "network/ClientBase.h"

namespace tavir_wux {

class CMultiChannel;

class CMultiClient : public CClientBase {
 public:
  CMultiClient();
  ~CMultiClient() override;

  // IPv6 form when the service name is flagged so, else IPv4.
  CChannel* Connect(CServiceName* name) override;

 protected:
  CMultiChannel* ConnectV4(CServiceName* name);
  CMultiChannel* ConnectV6(CServiceName* name);

 private:
  std::string m_HostCopy;     // the host part, cut at '@'
  const char* m_pGroup;       // into m_HostCopy
  char m_LocalAddress[50];
};

}  // namespace tavir_wux
