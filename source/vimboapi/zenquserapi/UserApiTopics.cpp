// Topic subscriptions. The subscriber map and the topic flows are read on the reactor
// thread (new sessions, the login hook, topic packages) and by logins under m_ApiMutex,
// so a subscription changes them on the reactor thread and under m_ApiMutex: made before
// Init it runs at once, made later it waits for the reactor thread. A topic subscribed
// while a session is up is followed on it like one subscribed before the session.
#include <cstdio>
#include <map>
#include <string>

#include "event/Reactor.h"
#include "session/FTDCSession.h"
#include "vimboapi/zenquserapi/ReactorTask.h"
#include "vimboapi/zenquserapi/UserApiImplBase.h"
#include "vimboapi/zenquserapi/UserFlow.h"
#include "vimboapi/zenquserapi/UserSubscriber.h"

namespace tavir_wux {

namespace {

const int kRestart = 0;
const int kQuick = 2;

// The flow of a named topic persists unless the subscription that creates it asks for a
// restart or only new packages.
bool Persists(TResumeType resumeType) { return resumeType != kRestart && resumeType != kQuick; }

typedef std::map<uint16_t, CFtdcUserSubscriber*> TSubscriberMap;

// A topic's subscriber, made at its first subscription; a later one changes only the
// resume type (the first flow and store-sequence flag stay).
CFtdcUserSubscriber* AddSubscriber(CFtdcUserApiImplBase* api, TSubscriberMap& subscribers, bool& subscribed,
                                   uint16_t topic, CUserFlow* flow, TResumeType resumeType, bool storeSequence) {
  subscribed = true;
  CFtdcUserSubscriber*& subscriber = subscribers[topic];
  if (subscriber == nullptr) {
    subscriber = new CFtdcUserSubscriber(api, flow, topic, storeSequence);
  }
  subscriber->SetResumeType(resumeType);
  return subscriber;
}

// The flow of a topic subscribed by number, named by the number in eight hex digits;
// always persisting. Made once per number.
CUserFlow* CreateTopicFlow(CTopicFlowMap* map, const std::string& flowPath, unsigned long topic) {
  if (CFlow** flow = map->Find(topic)) {
    return static_cast<CUserFlow*>(*flow);
  }
  char name[16];
  std::snprintf(name, sizeof(name), "%08lx", topic & 0xFFFFFFFFUL);
  CUserFlow* flow = new CUserFlow(name, flowPath.c_str(), true, true);
  map->Insert(topic, flow);
  return flow;
}

}  // namespace

void CFtdcUserApiImplBase::FollowOnSession(CFtdcUserSubscriber* subscriber) {
  CSessionMap* sessions = GetSessionMap();
  for (auto it = sessions->begin(); it != sessions->end(); ++it) {
    // A series the session already follows (a topic subscribed again) stays as it is.
    static_cast<CFTDCSession*>(*it)->RegisterSubscriber(subscriber);
  }
  // The login hook moved the other topics into the day of the session's login; this one
  // joins them, so that its count file holds the day its count numbers.
  if (m_nSessionPhase >= 0) {
    subscriber->MoveIntoTradingDay(static_cast<uint16_t>(m_nSessionPhase));
  }
}

void CFtdcUserApiImplBase::SubscribeTopic(unsigned int nTopicID, TResumeType nResumeType) {
  CReactorTask::Run(m_pReactor, [&] {
    CLockGuard guard(&m_ApiMutex);
    CUserFlow* flow = CreateTopicFlow(m_pTopicFlowMap, m_FlowPath, nTopicID);
    FollowOnSession(
        AddSubscriber(this, m_Subscribers, m_bSubscribed, static_cast<uint16_t>(nTopicID), flow, nResumeType, true));
  });
}

#define WUX_SUBSCRIBE_NAMED(method, topic, name, member)                                         \
  void CFtdcUserApiImplBase::method(TResumeType nResumeType) {                                   \
    CReactorTask::Run(m_pReactor, [&] {                                                          \
      CLockGuard guard(&m_ApiMutex);                                                             \
      if (member == nullptr) {                                                                   \
        member = new CUserFlow(name, m_FlowPath.c_str(), true, Persists(nResumeType));           \
      }                                                                                          \
      FollowOnSession(                                                                           \
          AddSubscriber(this, m_Subscribers, m_bSubscribed, topic, member, nResumeType, false)); \
    });                                                                                          \
  }

WUX_SUBSCRIBE_NAMED(SubscribePrivateTopic, 2, "Private", m_pPrivateFlow)
WUX_SUBSCRIBE_NAMED(SubscribePublicTopic, 3, "Public", m_pPublicFlow)
WUX_SUBSCRIBE_NAMED(SubscribeUserTopic, 5, "User", m_pUserFlow)
WUX_SUBSCRIBE_NAMED(SubscribeForQuote, 6, "ForQuote", m_pForQuoteFlow)

#undef WUX_SUBSCRIBE_NAMED

}  // namespace tavir_wux
