/*
 * Drives a session owner's connections. A connecter manager on the connect reactor tries the
 * fronts one by one and reports each outcome as an event. The factory turns each new channel into
 * a session through CreateSession, registers it, and keeps it in a map by id. Rounds start from
 * the reconnect timer, from Start and from SetReconnect; the last two go through SendEvent, so the
 * round state is only touched on the reactor thread. EVENT_CONNECT_ROUND_DONE arms the timer for
 * the next round, and a lost session frees its front in the manager.
 */
#include "session/SessionFactory.h"

#include <ctime>

#include "event/EventMonitor.h"
#include "event/Reactor.h"
#include "event/SelectReactor.h"
#include "network/Channel.h"
#include "platform/ThreadRandom.h"
#include "session/Connecter.h"
#include "session/ConnecterManager.h"
#include "session/Session.h"
#include "session/StaticConnectReactor.h"

namespace tavir_wux {

namespace {

// The bucket count of the session map.
const int kSessionBuckets = 53;
const int kReconnectTimer = 1;

}  // namespace

CSessionFactory::CSessionFactory(CReactor* reactor, int maxSessions)
    : CEventHandler(reactor),
      m_nMaxSessions(maxSessions),
      m_bRandomStart(true),
      m_bReconnect(true),
      m_nReconnectInterval(5000),
      m_SessionMap(kSessionBuckets) {
  // Seeds the random source of the constructing thread with the current time.
  platform::ThreadRandomSeed(static_cast<uint32_t>(time(nullptr)));
  // The choice is made once, here; changing the static reactor's switch later does not move this
  // factory.
  m_pConnectReactor = IsStaticConnectReactorOn() ? static_cast<CReactor*>(GetStaticConnectReactor()) : reactor;
  m_pConnecterManager = new CConnecterManager(m_pConnectReactor, this);
}

CSessionFactory::~CSessionFactory() {
  // With the switch cleared, the OnTimer call only kills the timer: its round test then returns
  // before any connect.
  m_bReconnect = false;
  OnTimer(kReconnectTimer);
  for (CSessionMap::iterator it = m_SessionMap.begin(); it != m_SessionMap.end(); ++it) {
    (*it)->Disconnect(0);
  }
  delete m_pConnecterManager;
  // Their disconnection events leave the queue with them: no callback follows.
  for (CSessionMap::iterator it = m_SessionMap.begin(); it != m_SessionMap.end(); ++it) {
    delete *it;
  }
  m_SessionMap.Clear();
}

void CSessionFactory::RegisterFront(const char* location, int value) {
  m_pConnecterManager->AddConnecter(new CConnecter(location, value));
}

void CSessionFactory::ClearFronts() { m_pConnecterManager->Clear(); }

void CSessionFactory::SetReconnect(bool reconnect) {
  // The round's state and the timer belong to the reactor thread.
  SendEvent(EVENT_FACTORY_SET_RECONNECT, reconnect ? 1 : 0, nullptr);
}

void CSessionFactory::Start() {
  if (IsStaticConnectReactorOn()) {
    StartStaticConnectReactor();
  }
  SendEvent(EVENT_FACTORY_START_ROUND, 0, nullptr);
}

void CSessionFactory::Stop() {
  // Same order as the destructor: clear the switch, kill the timer through OnTimer, then
  // disconnect each session. The sessions stay in the map until their disconnection events are
  // delivered.
  m_bReconnect = false;
  OnTimer(kReconnectTimer);
  for (CSessionMap::iterator it = m_SessionMap.begin(); it != m_SessionMap.end(); ++it) {
    (*it)->Disconnect(0);
  }
}

void CSessionFactory::OnTimer(int timerId) {
  if (timerId != kReconnectTimer) {
    return;
  }
  // The timer fires once per arming.
  KillTimer(kReconnectTimer);
  // Example: with a maximum of 1 and one live session, with reconnect off, or with a round still
  // connecting, nothing starts.
  if (m_SessionMap.GetCount() >= m_nMaxSessions || !m_bReconnect || m_pConnecterManager->IsConnecting()) {
    return;
  }
  if (m_bRandomStart) {
    m_pConnecterManager->RotateAtRandom();
  }
  // The round starts from the manager's reset state, after the optional rotation of the fronts.
  m_pConnecterManager->Reset();
  m_pConnecterManager->ConnectNext();
}

int CSessionFactory::HandleEvent(int id, uint32_t dw, void* param) {
  switch (id) {
    case EVENT_CHANNEL_CONNECTED: {
      CChannel* channel = static_cast<CChannel*>(param);
      // A null channel is a failed attempt: nothing is made, but the round still goes on or ends
      // below.
      if (channel != nullptr) {
        m_pConnecterManager->SetCurrentChannel(channel);
        OnChannelCreated(channel, static_cast<int>(dw));
      }
      // While the factory is short of sessions and reconnect is on, the next front is tried;
      // otherwise the round is reset.
      if (m_SessionMap.GetCount() < m_nMaxSessions && m_bReconnect) {
        m_pConnecterManager->ConnectNext();
      } else {
        m_pConnecterManager->Reset();
      }
      break;
    }
    case EVENT_CONNECT_ROUND_DONE:
      SetTimer(kReconnectTimer, m_nReconnectInterval);
      break;
    case EVENT_FACTORY_START_ROUND:
      OnTimer(kReconnectTimer);
      break;
    case EVENT_FACTORY_SET_RECONNECT:
      // dw is 0 or 1. Turning reconnect on checks for a round at once; turning it off makes
      // OnTimer kill a waiting timer and return.
      m_bReconnect = dw != 0;
      OnTimer(kReconnectTimer);
      break;
    case EVENT_CHANNEL_ACCEPTED: {
      CChannel* channel = static_cast<CChannel*>(param);
      // Accepted channels count against the same maximum. Above it the channel is closed and
      // deleted here, and there is no front to free.
      if (m_SessionMap.GetCount() < m_nMaxSessions) {
        OnChannelCreated(channel, static_cast<int>(dw));
      } else {
        channel->Disconnect();
        delete channel;
      }
      break;
    }
    default:
      break;
  }
  return 0;
}

void CSessionFactory::DiscardChannel(CChannel* channel) {
  // Freed, or the front would look busy to every later round.
  m_pConnecterManager->ForgetChannel(channel);
  channel->Disconnect();
  delete channel;
}

void CSessionFactory::OnChannelCreated(CChannel* channel, int value) {
  // A stopping reactor gets no new sessions; the channel is discarded as if it had been refused.
  if (m_pReactor->IsStopping()) {
    DiscardChannel(channel);
    return;
  }
  CSession* session = CreateSession(channel, value);
  if (session == nullptr) {
    DiscardChannel(channel);
    return;
  }
  // The session is registered for input and output before its callback is set and before it enters
  // the map.
  m_pReactor->RegisterIO(session);
  session->SetCallback(this);
  // Through the callback, so that the owner's override hears of it.
  static_cast<CSessionCallback*>(this)->OnSessionConnected(session);
}

void CSessionFactory::OnSessionConnected(CSession* session) {
  CEventMonitor::ReportEvent(LOG_INFO, "Connect", "Session 0x%08x Connected, IP=%s", session->GetSessionID(),
                             session->GetChannel()->GetRemoteName());
  // The map entry is made only here, so an owner override that does not call this leaves the
  // session out of the map and out of the count.
  m_SessionMap.Insert(session->GetSessionID(), session);
}

void CSessionFactory::OnSessionDisconnected(CSession* session, int reason) {
  CEventMonitor::ReportEvent(LOG_INFO, "Connect", "Session 0x%08x Disconnected, reason = [0x%08x], IP=%s",
                             session->GetSessionID(), static_cast<unsigned>(reason),
                             session->GetChannel()->GetRemoteName());
  m_SessionMap.Erase(session->GetSessionID());
  // The front the channel came from is freed in the manager before the session deletes itself, so
  // a later round can use it again.
  m_pConnecterManager->OnChannelLost(session->GetChannel());
}

}  // namespace tavir_wux
