// Internal to the user API engine. CFtdcUserSubscriber: the receiver of one sequence series
// (topic) of the engine's sessions. It counts the packages of its series, hands each to the
// engine's dispatcher and, for a subscribed topic, records it in the topic's flow. The
// request subscribers of topics 1 and 4 also hold the flow control of the dialog and query
// flows: the send times of unanswered requests and the count of the current second.
//
// Threads: the FTDC operations (SetCommPhaseNo, GetSequenceSeries, HandleMessage) run on
// the engine's reactor thread; GetReceivedCount also on application threads (logins and
// subscriptions read the count). CheckFlowControl runs on application threads under the
// engine mutex; ResetFlowControl and SetLimits on either. The flow-control
// state sits under m_Mutex, which is never held while the engine or a flow is called.
// Owns nothing: neither the topic flow nor the engine.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>

#include "event/Mutex.h"
#include "ftdprotocol/FTDCSubscriber.h"

namespace tavir_wux {

class CClockSource;
class CFlow;
class CFtdcUserApiImplBase;

class CFtdcUserSubscriber : public CFTDCSubscriber {
 public:
  // flow: the topic's flow, null for the request topics 1 and 4. storeSequence: the flow
  // records each package's own sequence number instead of the package.
  CFtdcUserSubscriber(CFtdcUserApiImplBase* api, CFlow* flow, uint16_t topicId, bool storeSequence);
  ~CFtdcUserSubscriber() override;

  void SetCommPhaseNo(uint16_t phase) override;
  // Reactor thread. Moves a subscribed topic into the phase of a login's trading day; the
  // request topics 1 and 4 count their connection's answers, which no day restarts.
  void MoveIntoTradingDay(uint16_t phase);
  uint16_t GetSequenceSeries() override { return m_nTopicID; }
  int GetReceivedCount() override;
  int HandleMessage(CFTDCPackage* package) override;
  virtual uint16_t GetTopicID() { return m_nTopicID; }

  // 0 when a request may go, -2 too many unanswered, -3 the per-second limit. Records the
  // request as unanswered when it goes in the normal phase.
  int CheckFlowControl();
  void ResetFlowControl(bool startPhase);
  // Takes back what the last CheckFlowControl recorded (the unanswered entry and its place
  // in the second), for a request that was then not queued (its flow refused it): it was
  // never sent and will never be answered.
  void CancelLastRequest();
  // Installs announced limits and starts a start period at the current second.
  void SetLimits(int maxPerSecond, int maxUnfinished, int unlimitSeconds, int unlimitNumber);

  void SetReceivedCount(int count) { m_nReceivedCount.store(count); }
  // Reactor thread. A new connection begins: nothing of the topic has been delivered on it.
  void BeginConnection() { m_bDeliveredOnConnection = false; }
  // Reactor thread. Whether a package of the topic reached the engine on this connection.
  bool DeliveredOnConnection() const { return m_bDeliveredOnConnection; }
  int GetResumeType() const { return m_nResumeType; }
  void SetResumeType(int resumeType) { m_nResumeType = resumeType; }
  CFlow* GetFlow() const { return m_pFlow; }

  // Test seam: the clock that flow control reads whole seconds from (the system's by
  // default; not owned, must outlive the subscriber).
  void SetClock(CClockSource* clock);

  // Read by tests and the engine; each takes the lock.
  int GetInFlightCount();
  bool IsStartPhase();

 private:
  int64_t NowSeconds();

  CFlow* m_pFlow;  // not owned; the topic's flow, null for topics 1 and 4
  uint16_t m_nTopicID;
  // Written on the reactor thread, read by logins and subscriptions on application threads.
  std::atomic<int32_t> m_nReceivedCount;
  uint16_t m_nCommPhaseNo;   // reactor thread only
  CFtdcUserApiImplBase* m_pApi;  // not owned; the engine outlives its subscribers
  int32_t m_nResumeType;
  uint32_t m_nQueryTimeout;  // topic 4 only
  std::deque<int64_t> m_InFlight;  // send times of unanswered requests, oldest first
  uint32_t m_nSecondCount;
  int64_t m_tLimitClock;  // start phase: when limits were installed; normal: the second counted
  bool m_bStartPhase;
  CMutex m_Mutex;  // guards m_InFlight, m_nSecondCount, m_tLimitClock, m_bStartPhase, the limits
                   // below and m_pClock
  int32_t m_nMaxPerSecond;
  int32_t m_nMaxUnfinished;
  int32_t m_nUnlimitSeconds;
  int32_t m_nUnlimitNumber;
  bool m_bStoreSequence;
  bool m_bLastRecorded;    // the last CheckFlowControl recorded its request; under m_Mutex
  bool m_bDeliveredOnConnection;  // reactor thread only
  CClockSource* m_pClock;  // not owned
};

}  // namespace tavir_wux
