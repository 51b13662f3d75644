/*
 * Follows one topic series of a session. It counts what arrives, in its flow or in
 * m_nReceivedCount, and hands each package to the engine. For the request topics 1 and 4 it also
 * applies flow control. CheckFlowControl runs before a request is appended and records it in
 * m_InFlight; CancelLastRequest undoes that record when the append fails; HandleMessage removes
 * the oldest entry when a last-in-chain answer arrives. Limits start in a start phase that lets
 * every request through until the unlimited period after SetLimits has run out.
 */
#include "vimboapi/zenquserapi/UserSubscriber.h"

#include <cstdio>

#include "event/ClockSource.h"
#include "flow/Flow.h"
#include "ftdprotocol/FtdcPackage.h"
#include "vimboapi/zenquserapi/UserApiImplBase.h"

namespace tavir_wux {

namespace {

const uint16_t kDialogTopic = 1;
const uint16_t kQueryTopic = 4;

bool IsRequestTopic(uint16_t topic) { return topic == kDialogTopic || topic == kQueryTopic; }

}  // namespace

CFtdcUserSubscriber::CFtdcUserSubscriber(CFtdcUserApiImplBase* api, CFlow* flow, uint16_t topicId,
                                         bool storeSequence)
    : m_pFlow(flow),
      m_nTopicID(topicId),
      m_nReceivedCount(0),
      m_nCommPhaseNo(0),
      m_pApi(api),
      m_nResumeType(1),
      m_nQueryTimeout(0),
      m_nSecondCount(0),
      m_tLimitClock(0),
      m_bStartPhase(true),
      m_nMaxPerSecond(0),
      m_nMaxUnfinished(0),
      m_nUnlimitSeconds(0),
      m_nUnlimitNumber(0),
      m_bStoreSequence(storeSequence),
      m_bLastRecorded(false),
      m_bDeliveredOnConnection(false),
      m_pClock(CSystemClockSource::Instance()) {
  // Defaults before any SetLimits: the dialog topic allows 500 per second and 200 unanswered; the
  // query topic allows 1 and 1, with 30 seconds before an unanswered query stops counting. Other
  // topics keep zeros, and CheckFlowControl never limits them.
  if (topicId == kDialogTopic) {
    m_nMaxPerSecond = 500;
    m_nMaxUnfinished = 200;
    m_nUnlimitSeconds = 60;
  } else if (topicId == kQueryTopic) {
    m_nMaxPerSecond = 1;
    m_nMaxUnfinished = 1;
    m_nUnlimitSeconds = 60;
    m_nQueryTimeout = 30;
  }
  // With m_tLimitClock at 0, every request passes until SetLimits starts the clock.
  ResetFlowControl(true);
}

CFtdcUserSubscriber::~CFtdcUserSubscriber() = default;

void CFtdcUserSubscriber::SetClock(CClockSource* clock) {
  CLockGuard guard(&m_Mutex);
  m_pClock = clock;
}

int64_t CFtdcUserSubscriber::NowSeconds() {
  uint32_t seconds = 0;
  int32_t millis = 0;
  m_pClock->ReadClock(&seconds, &millis);
  return seconds;
}

void CFtdcUserSubscriber::SetCommPhaseNo(uint16_t phase) {
  if (m_pFlow != nullptr) {
    m_pFlow->SetCommPhaseNo(phase);
  }
  // The flow resets its own count. The received count is reset only when the phase really changes,
  // so setting the same phase again loses nothing.
  if (phase != m_nCommPhaseNo) {
    m_nReceivedCount.store(0);
    m_nCommPhaseNo = phase;
  }
}

void CFtdcUserSubscriber::MoveIntoTradingDay(uint16_t phase) {
  // Request topics keep their phase; only the other topics move into the trading day.
  if (!IsRequestTopic(m_nTopicID)) {
    SetCommPhaseNo(phase);
  }
}

int CFtdcUserSubscriber::GetReceivedCount() {
  // A topic with a flow reports the flow's count; m_nReceivedCount is used only when there is no
  // flow.
  return m_pFlow != nullptr ? m_pFlow->GetCount() : m_nReceivedCount.load();
}

int CFtdcUserSubscriber::HandleMessage(CFTDCPackage* package) {
  m_bDeliveredOnConnection = true;
  {
    CLockGuard guard(&m_Mutex);
    // Every last package of the series answers the oldest request still waited for.
    if (IsRequestTopic(m_nTopicID) && package->GetFTDCHeader()->Chain == FTDC_CHAIN_LAST && !m_InFlight.empty()) {
      m_InFlight.pop_front();
    }
  }
  // Without the lock: the application's callbacks may make requests.
  if (m_pApi != nullptr) {
    m_pApi->DispatchPackage(package, m_nTopicID);
  }
  // Sequence-storing topics take the package's sequence number as their count, so a resend sets it
  // rather than adding to it. Other topics count one per package.
  if (m_bStoreSequence) {
    int32_t sequenceNo = static_cast<int32_t>(package->GetFTDCHeader()->GetSequenceNumber());
    // The topic flow takes the number as its count and records it in its file.
    if (m_pFlow != nullptr) {
      m_pFlow->Truncate(sequenceNo);
    }
    m_nReceivedCount.store(sequenceNo);
  } else {
    if (m_pFlow != nullptr) {
      m_pFlow->Append(package->Address(), package->Length());
    }
    m_nReceivedCount.fetch_add(1);
  }
  return 0;
}

int CFtdcUserSubscriber::CheckFlowControl() {
  if (!IsRequestTopic(m_nTopicID)) {
    return 0;
  }
  CLockGuard guard(&m_Mutex);
  m_bLastRecorded = false;
  int64_t now = NowSeconds();
  // Start phase. After SetLimits at time 100 with 60 unlimited seconds, requests pass until 161,
  // when the phase ends. Start-phase requests are never recorded, so m_bLastRecorded stays false
  // and there is nothing to cancel.
  if (m_bStartPhase) {
    if (m_tLimitClock == 0) {
      return 0;
    }
    if (now - m_tLimitClock > m_nUnlimitSeconds) {
      // The request that ends the start period passes uncounted.
      ResetFlowControl(false);
    }
    return 0;
  }
  // Unsigned, so that a negative limit never refuses.
  if (m_nMaxUnfinished != 0 && m_InFlight.size() >= static_cast<uint32_t>(m_nMaxUnfinished)) {
    if (m_nTopicID == kDialogTopic) {
      printf("normal phase trade unfinished reject \n");
      return -2;
    }
    // Example: a query is sent at 100 and not answered. At 130 a new one is refused (30 <= 30); at
    // 131 the old one is dropped and the new one goes on to the per-second check.
    if (now - m_InFlight.front() <= static_cast<int64_t>(m_nQueryTimeout)) {
      printf("normal phase qry unfinished reject \n");
      return -2;
    }
    // That query is no longer waited for.
    m_InFlight.pop_front();
  }
  if (now == m_tLimitClock) {
    // A limit of 0 means no per-second limit.
    if (m_nMaxPerSecond != 0 && m_nSecondCount >= static_cast<uint32_t>(m_nMaxPerSecond)) {
      printf("normal phase per-sec reject \n");
      return -3;
    }
    ++m_nSecondCount;
  } else {
    m_nSecondCount = 1;
    m_tLimitClock = now;
  }
  // Records the send time; HandleMessage pops entries from the front in answer order, and the
  // query timeout is judged by the front entry's time.
  m_InFlight.push_back(now);
  m_bLastRecorded = true;
  return 0;
}

void CFtdcUserSubscriber::CancelLastRequest() {
  CLockGuard guard(&m_Mutex);
  // Only a request this check recorded is undone, and at most once, since the flag is cleared
  // below.
  if (m_bLastRecorded) {
    // An answer may have taken the entry in between; the count is what matters.
    if (!m_InFlight.empty()) {
      m_InFlight.pop_back();
    }
    // The check counted it in the second it recorded (only a check moves that second).
    --m_nSecondCount;
  }
  m_bLastRecorded = false;
}

// Clears every count and the clock. A reset to the normal phase (false) starts with no requests in
// flight.
void CFtdcUserSubscriber::ResetFlowControl(bool startPhase) {
  CLockGuard guard(&m_Mutex);
  m_nSecondCount = 0;
  m_tLimitClock = 0;
  m_InFlight.clear();
  m_bStartPhase = startPhase;
  m_bLastRecorded = false;
}

void CFtdcUserSubscriber::SetLimits(int maxPerSecond, int maxUnfinished, int unlimitSeconds, int unlimitNumber) {
  CLockGuard guard(&m_Mutex);
  m_nMaxPerSecond = maxPerSecond;
  m_nMaxUnfinished = maxUnfinished;
  m_nUnlimitSeconds = unlimitSeconds;
  m_nUnlimitNumber = unlimitNumber;
  ResetFlowControl(true);
  // Starts the start phase at now, so the new limits apply only once the unlimited seconds have
  // passed.
  m_tLimitClock = NowSeconds();
}

int CFtdcUserSubscriber::GetInFlightCount() {
  CLockGuard guard(&m_Mutex);
  return static_cast<int>(m_InFlight.size());
}

bool CFtdcUserSubscriber::IsStartPhase() {
  CLockGuard guard(&m_Mutex);
  return m_bStartPhase;
}

}  // namespace tavir_wux
