// Internal to the user API engine. CNsSessionFactory: the engine's session factory, a
// framework session factory that knows the engine kind and can ask name servers for the
// front list before a round. The name-server phase is off until name servers are
// registered. Same threads and ownership as CSessionFactory.
#pragma once

#include <string>

#include "session/SessionFactory.h"

namespace tavir_wux {

class CNsSessionFactory : public CSessionFactory {
 public:
  // The random start of the front list is off; the engine switches it on again.
  CNsSessionFactory(CReactor* reactor, int maxSessions, const char* apiKind);
  ~CNsSessionFactory() override;

  // Before Init.
  void RegisterNameServer(const char* location, const char* clientInfo);

  const std::string& GetNsApiKind() const { return m_NsApiKind; }
  bool IsNsPhase() const { return m_bNsPhase; }

 protected:
  bool m_bNsPhase;  // reactor thread once started
  std::string m_NsApiKind;
  std::string m_NsClientInfo;
};

}  // namespace tavir_wux
