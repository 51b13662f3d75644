#include "vimboapi/zenquserapi/ReactorTask.h"

#include "event/EventHandler.h"
#include "event/Reactor.h"

namespace tavir_wux {

namespace {

const int kRunWorkEvent = 0x7E01;

// Bound to no reactor, so that it may be made and destroyed on any thread; the reactor
// is handed it by SendEvent.
class CWorkHandler : public CEventHandler {
 public:
  CWorkHandler() : CEventHandler(nullptr) {}
  int HandleEvent(int id, uint32_t, void* param) override {
    if (id == kRunWorkEvent) {
      (*static_cast<const std::function<void()>*>(param))();
    }
    return 0;
  }
};

}  // namespace

void CReactorTask::Run(CReactor* reactor, const std::function<void()>& work) {
  // A sent event waits for its handling, so the handler may live on this stack.
  CWorkHandler handler;
  reactor->SendEvent(&handler, kRunWorkEvent, 0, const_cast<std::function<void()>*>(&work));
}

}  // namespace tavir_wux
