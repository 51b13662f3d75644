// Test support for engine scenarios: engines made as the factory makes them (optionally on
// manual clocks), a callback object that records what it is told and can act inside the
// callbacks, and requests sent through the engine's common request path. Any test thread.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "event/ClockSource.h"
#include "event/SelectReactor.h"
#include "ftdprotocol/FtdcPackage.h"
#include "session/StaticConnectReactor.h"
#include "startup/WuxRegister.h"
#include "support/CallbackLog.h"
#include "vimboapi/zenquserapi/UserApiImpl.h"
#include "vimboapi/zenquserapi/UserApiImplBase.h"
#include "xmpprotocol/XMPProtocol.h"

namespace enginetest {

using namespace tavir_wux;

// The process-wide start-up of a library, once per test process.
inline void StartUp() {
  static bool done = false;
  if (done) return;
  done = true;
  CWuxRegister::Init();
  SetStaticConnectReactor(false, false, -1);
}

// An engine as the factory makes it; on a reactor with the given clock when one is given.
inline CFtdcUserApiImplBase* MakeEngine(const std::string& flowPath, const char* kind = "TraderApi",
                                        CClockSource* reactorClock = nullptr) {
  StartUp();
  if (reactorClock == nullptr) {
    return static_cast<CFtdcUserApiImplBase*>(CZenqFtdcUserApi::CreateFtdcUserApi(flowPath.c_str(), kind, false));
  }
  return new CFtdcUserApiImpl(flowPath.c_str(), kind, new CSelectReactor(false, reactorClock), false);
}

// A heartbeat clock the test moves from its own thread.
class SteppedHeartbeatClock : public CHeartbeatClock {
 public:
  uint32_t GetSeconds() override { return seconds.load(); }
  std::atomic<uint32_t> seconds{100000};
};

// Waits up to timeoutMs for done() under the lock.
template <class Lock, class Pred>
bool WaitFor(std::condition_variable& cv, Lock& lock, Pred done, int timeoutMs = 5000) {
  return cv.wait_for(lock, std::chrono::milliseconds(timeoutMs), done);
}

// Records the connection callbacks; hooks run inside them on the reactor thread.
class RecordingSpi : public tavir_wux::CZenqFtdcUserSpi {
 public:
  virtual ~RecordingSpi() = default;
  void OnFrontConnected() override { Record("connected", onConnected); }
  void OnQryFrontConnected() override { Record("qry-connected", onConnected); }
  void OnFrontDisconnected(int nReason) override { Record("disconnected " + Hex(nReason), onDisconnected); }
  void OnQryFrontDisconnected(int nReason) override {
    Record("qry-disconnected " + Hex(nReason), onDisconnected);
  }
  void OnHeartBeatWarning(int nTimeLapse) override {
    Record("warning " + std::to_string(nTimeLapse), std::function<void()>());
  }

  // Waits until count events were recorded; false on time-out.
  bool WaitForEvents(size_t count, int timeoutMs = 5000) { return m_Log.WaitFor("", count, timeoutMs); }
  std::vector<std::string> Events() { return m_Log.Lines(); }

  // Set before Init; run on the reactor thread inside the callback.
  std::function<void()> onConnected;
  std::function<void()> onDisconnected;

  static std::string Hex(int value) {
    char text[16];
    snprintf(text, sizeof text, "0x%x", static_cast<unsigned>(value));
    return text;
  }

 private:
  void Record(const std::string& event, const std::function<void()>& hook) {
    if (hook) hook();
    m_Log.Add(event);
  }

  wuxtest::CallbackLog m_Log;
};

// Instrument ids as SubMarketData takes them: prefix0 .. prefix<count - 1> and the
// pointers to them. Not copied: the pointers point into its own names.
struct InstrumentIds {
  InstrumentIds(const std::string& prefix, int count) {
    for (int i = 0; i < count; ++i) names.push_back(prefix + std::to_string(i));
    for (std::string& name : names) pointers.push_back(&name[0]);
  }
  InstrumentIds(const InstrumentIds&) = delete;
  InstrumentIds& operator=(const InstrumentIds&) = delete;
  char** Data() { return pointers.data(); }

  std::vector<std::string> names;
  std::vector<char*> pointers;
};

enum class Flow { Dialog, Query, Named };

// Reaches the request package and the engine mutex, as the request methods do.
struct RequestPath : CFtdcUserApiImplBase {
  // A request of tid with one 4-byte field (id 0x0001) holding value, sent as the request
  // methods send theirs: under the engine mutex from preparation to the send.
  static int Send(CFtdcUserApiImplBase* engine, Flow flow, uint32_t tid, int requestId, uint32_t value = 0) {
    CMutex& mutex = engine->*(&RequestPath::m_ApiMutex);
    CFTDCPackage& package = engine->*(&RequestPath::m_ReqPackage);
    CLockGuard guard(&mutex);
    package.PreparePackage(tid, FTDC_CHAIN_LAST)->SetRequestId(static_cast<uint32_t>(requestId));
    char* body = package.AddField(0x0001, 4);
    uint32_t wire = htonl(value);
    memcpy(body, &wire, 4);
    switch (flow) {
      case Flow::Dialog:
        return engine->SendToDiaglogFlow();
      case Flow::Query:
        return engine->SendToQueryFlow();
      case Flow::Named:
        return engine->SendToNamedFlow("YQFLOW");
    }
    return -100;
  }
};

}  // namespace enginetest
