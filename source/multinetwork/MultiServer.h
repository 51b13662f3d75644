// Framework-internal. The "multi" receiver: binds the group port on the any-address,
// joins the group on the local interface named before "@" (at construction; failures
// stop the process) and hands out one channel on that socket, sending to the group port
// + 1. Used on the thread that made it. Owns its own parsed copy of the service name; the
// socket belongs to the channel once handed out (an unhanded socket is closed with the
// server).
#pragma once

#include <string>

#include "network/ServerBase.h"

namespace tavir_wux {

class CServiceName;

class CMultiServer : public CServerBase {
 public:
  explicit CMultiServer(CServiceName* name);
  ~CMultiServer() override;

  // The one channel on the first call, null afterwards.
  CChannel* Accept() override;
  // Nothing to watch for connections: -1.
  int GetId() override { return -1; }

 protected:
  void ListenV4();
  void ListenV6();

 private:
  int m_nSocket;              // owned until handed out
  CServiceName* m_pOwnName;   // owned; deleted in the destructor only
  bool m_bHandedOut;
  std::string m_HostCopy;     // the host part, cut at '@'
  const char* m_pGroup;       // into m_HostCopy
  char m_LocalAddress[50];
};

}  // namespace tavir_wux
