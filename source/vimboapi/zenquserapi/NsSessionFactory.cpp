#include "vimboapi/zenquserapi/NsSessionFactory.h"

namespace tavir_wux {

CNsSessionFactory::CNsSessionFactory(CReactor* reactor, int maxSessions, const char* apiKind)
    : CSessionFactory(reactor, maxSessions), m_bNsPhase(false), m_NsApiKind(apiKind) {
  SetRandomStart(false);
}

CNsSessionFactory::~CNsSessionFactory() = default;

void CNsSessionFactory::RegisterNameServer(const char* location, const char* clientInfo) {
  (void)location;
  m_NsClientInfo = clientInfo != nullptr ? clientInfo : "";
}

}  // namespace tavir_wux
