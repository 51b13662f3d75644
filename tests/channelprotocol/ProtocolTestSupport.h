// Test support for the protocol layers: a stand-in session that records the events its
// layers send, the shared report recorder, and an upper layer that consumes and records
// every byte. One test thread.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "channelprotocol/Protocol.h"
#include "event/EventHandler.h"
#include "support/ReportRecorder.h"

namespace wuxtest {

struct RecordedEvent {
  int id;
  uint32_t dw;
  void* param;
};

// Records events; onEvent, when set, runs inside HandleEvent (a session reacting).
class EventRecorder : public tavir_wux::CEventHandler {
 public:
  explicit EventRecorder(tavir_wux::CReactor* reactor) : CEventHandler(reactor) {}
  int HandleEvent(int id, uint32_t dw, void* param) override {
    events.push_back({id, dw, param});
    if (onEvent) onEvent(id);
    return 0;
  }
  std::vector<int> Ids() const {
    std::vector<int> ids;
    for (const auto& e : events) ids.push_back(e.id);
    return ids;
  }
  std::vector<RecordedEvent> events;
  std::function<void(int)> onEvent;
};

// Collects the packages handed to it (as bytes) and answers result.
class PackageSink : public tavir_wux::CProtocolCallback {
 public:
  int HandlePackage(tavir_wux::CPackage* package, tavir_wux::CProtocol* from) override {
    packages.emplace_back(package->Address(), package->Length());
    source = from;
    return result;
  }
  std::string All() const {
    std::string all;
    for (const auto& p : packages) all += p;
    return all;
  }
  std::vector<std::string> packages;
  tavir_wux::CProtocol* source = nullptr;
  int result = 0;
};

// An upper layer that takes every byte handed up as one package and gives it to sink.
class ConsumingUpper : public tavir_wux::CProtocol {
 public:
  explicit ConsumingUpper(tavir_wux::CReactor* reactor) : CProtocol(reactor, 0, new tavir_wux::CPackage(), nullptr) {
    SetPackageCallback(&sink);
  }
  PackageSink sink;
};

// An upper layer that records what is handed up and consumes nothing.
class HoldingUpper : public tavir_wux::CProtocol {
 public:
  explicit HoldingUpper(tavir_wux::CReactor* reactor) : CProtocol(reactor, 0, nullptr, nullptr) {}
  int HandlePackage(tavir_wux::CPackage* package, tavir_wux::CProtocol* from) override {
    return sink.HandlePackage(package, from);
  }
  PackageSink sink;
};

}  // namespace wuxtest
