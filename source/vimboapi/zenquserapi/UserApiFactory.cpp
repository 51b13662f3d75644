#include "event/SelectReactor.h"
#include "session/StaticConnectReactor.h"
#include "vimboapi/zenquserapi/UserApiImpl.h"

namespace tavir_wux {

CZenqFtdcUserApi* CZenqFtdcUserApi::CreateFtdcUserApi(const char* flowPath, const char* kind, bool submit) {
  // No flow path is the empty one: the current directory.
  if (flowPath == nullptr) {
    flowPath = "";
  }
  // Every engine connects on its own reactor thread, so that a slow connect of one engine
  // never holds up another.
  SetStaticConnectReactor(false, false, -1);
  CSelectReactor* reactor = new CSelectReactor(false);
  return new CFtdcUserApiImpl(flowPath, kind, reactor, submit);
}

}  // namespace tavir_wux
