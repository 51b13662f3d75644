// The common request path: a prepared request package appended to a request flow of the
// session under flow control. Application threads, under the engine mutex.
#include "event/ClockSource.h"
#include "vimboapi/zenquserapi/UserApiImplBase.h"
#include "vimboapi/zenquserapi/UserDialogFlow.h"
#include "vimboapi/zenquserapi/UserSubscriber.h"

namespace tavir_wux {

namespace {

const uint16_t kDialogTopic = 1;
const uint16_t kQueryTopic = 4;

}  // namespace

// Null for a topic with no subscriber. CheckRequest and SetApiReqLimit use the result without a
// null check, so they rely on topics 1 and 4 having subscribers.
CFtdcUserSubscriber* CFtdcUserApiImplBase::GetSubscriber(uint16_t topic) {
  auto it = m_Subscribers.find(topic);
  return it != m_Subscribers.end() ? it->second : nullptr;
}

// One clock serves the engine's named-flow limits and the flow control of every subscriber in the
// map now. A subscriber added later keeps its own clock.
void CFtdcUserApiImplBase::SetFlowControlClock(CClockSource* clock) {
  CLockGuard guard(&m_ApiMutex);
  m_pFlowControlClock = clock;
  for (auto& entry : m_Subscribers) {
    entry.second->SetClock(clock);
  }
}

// Milliseconds are dropped, so every rate window is one whole clock second: 10.999 and 11.000 fall
// in different windows.
int64_t CFtdcUserApiImplBase::NowSeconds() {
  uint32_t seconds = 0;
  int32_t millis = 0;
  m_pFlowControlClock->ReadClock(&seconds, &millis);
  return seconds;
}

int CFtdcUserApiImplBase::AppendRequest(CFtdcUserDialogFlow* flow, CFtdcUserSubscriber* subscriber) {
  // Finishes the package last prepared in m_ReqPackage; the caller holds m_ApiMutex.
  m_ReqPackage.MakePackage();
  if (flow->Append(m_ReqPackage.Address(), m_ReqPackage.Length()) < 0) {
    // Never sent, so never answered: it must not count as unanswered.
    if (subscriber != nullptr) {
      subscriber->CancelLastRequest();
    }
    return -1;
  }
  return 0;
}

// Returns -1 while no session has its flows, else the subscriber's verdict: 0, -2 or -3. A passing
// check has already recorded the request as in flight, which is why a failed append must cancel
// it.
int CFtdcUserApiImplBase::CheckRequest(CFtdcUserDialogFlow* flow, uint16_t topic) {
  if (flow == nullptr) {
    return -1;
  }
  return GetSubscriber(topic)->CheckFlowControl();
}

int CFtdcUserApiImplBase::SendRequest(CFtdcUserDialogFlow* flow, uint16_t topic) {
  int result = CheckRequest(flow, topic);
  if (result != 0) {
    return result;
  }
  return AppendRequest(flow, GetSubscriber(topic));
}

int CFtdcUserApiImplBase::SendToDiaglogFlow() {
  CLockGuard guard(&m_ApiMutex);
  return SendRequest(m_pDialogFlow, kDialogTopic);
}

int CFtdcUserApiImplBase::SendToQueryFlow() {
  CLockGuard guard(&m_ApiMutex);
  return SendRequest(m_pQueryFlow, kQueryTopic);
}

// Copies the finished bytes into m_HeldPackages, so that m_ReqPackage can be prepared again for
// the next package of the same request.
void CFtdcUserApiImplBase::HoldRequestPackage() {
  CLockGuard guard(&m_ApiMutex);
  m_ReqPackage.MakePackage();
  m_HeldPackages.emplace_back(m_ReqPackage.Address(), static_cast<size_t>(m_ReqPackage.Length()));
}

int CFtdcUserApiImplBase::SendHeldRequest() {
  CLockGuard guard(&m_ApiMutex);
  std::vector<std::string> packages;
  // Taking the held packages first empties the list, so a refused request leaves nothing behind to
  // be sent with the next one. Flow control counts the whole request once, however many packages
  // it has.
  packages.swap(m_HeldPackages);
  int result = CheckRequest(m_pDialogFlow, kDialogTopic);
  if (result != 0) {
    return result;
  }
  if (m_pDialogFlow->AppendAll(packages) < 0) {
    // Never sent, so never answered: it must not count as unanswered.
    GetSubscriber(kDialogTopic)->CancelLastRequest();
    return -1;
  }
  return 0;
}

// Named flows are limited per second by name only, and a name with no entry in m_FlowRateLimits is
// unlimited. With MaxPerSecond 2, three calls in second 100 give 0, 0 and -3; a call in second 101
// starts the count again at 1.
int CFtdcUserApiImplBase::SendToNamedFlow(const char* flowName) {
  CLockGuard guard(&m_ApiMutex);
  if (m_pDialogFlow == nullptr) {
    return -1;
  }
  TFlowRateLimit* limit = nullptr;
  auto it = m_FlowRateLimits.find(flowName);
  if (it != m_FlowRateLimits.end()) {
    limit = &it->second;
    int64_t now = NowSeconds();
    if (now == limit->CurrentSecond) {
      if (limit->Count >= limit->MaxPerSecond) {
        return -3;
      }
      ++limit->Count;
    } else {
      limit->CurrentSecond = now;
      limit->Count = 1;
    }
  }
  // Null subscriber: a named-flow request passes no subscriber flow control and records nothing to
  // cancel.
  if (AppendRequest(m_pDialogFlow, nullptr) < 0) {
    // Never sent: it takes no place in its second.
    if (limit != nullptr) {
      --limit->Count;
    }
    return -1;
  }
  return 0;
}

// Each topic takes its four values. SetLimits restarts that topic's start phase from now.
void CFtdcUserApiImplBase::SetApiReqLimit(CFTDZenqApiReqLimitField* limits) {
  GetSubscriber(kDialogTopic)
      ->SetLimits(limits->TradeMaxPerSec, limits->TradeUnFinishPerSec, limits->TradeUnlimitSec,
                  limits->TradeUnlimitNum);
  GetSubscriber(kQueryTopic)
      ->SetLimits(limits->QueryMaxPerSec, limits->QueryUnFinishPerSec, limits->QueryUnlimitSec,
                  limits->QueryUnlimitNum);
}

}  // namespace tavir_wux
