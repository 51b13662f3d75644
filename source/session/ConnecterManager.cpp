/*
 * Keeps the owned front list and an index into it. ConnectNext moves the index to the next front
 * without a channel and posts EVENT_TRY_CONNECT to the manager's own reactor. There, HandleEvent
 * connects through the network factory and posts the channel, or null, back to the session factory
 * as EVENT_CHANNEL_CONNECTED. Passing the end of the list sends EVENT_CONNECT_ROUND_DONE to the
 * factory, and a lost channel frees its front and posts the same event.
 */
#include "session/ConnecterManager.h"

#include <algorithm>
#include <ctime>

#include "event/EventMonitor.h"
#include "network/Channel.h"
#include "network/NetworkFactory.h"
#include "platform/ThreadRandom.h"
#include "session/Connecter.h"
#include "session/SessionFactory.h"

namespace tavir_wux {

CConnecterManager::CConnecterManager(CReactor* reactor, CSessionFactory* factory)
    : CEventHandler(reactor), m_pFactory(factory), m_nCurrent(-1) {}

CConnecterManager::~CConnecterManager() { Clear(); }

void CConnecterManager::AddConnecter(CConnecter* connecter) { m_Connecters.push_back(connecter); }

void CConnecterManager::Clear() {
  for (CConnecter* connecter : m_Connecters) {
    delete connecter;
  }
  m_Connecters.clear();
  m_nCurrent = -1;
}

int CConnecterManager::ConnectNext() {
  // The index is -1 when idle, so the first call tries index 0, and fronts holding a channel are
  // skipped. For example, with three fronts, front 1 connected and current at 0, the next call
  // tries 2 and the one after ends the round.
  ++m_nCurrent;
  const int count = static_cast<int>(m_Connecters.size());
  for (; m_nCurrent < count; ++m_nCurrent) {
    CConnecter* connecter = m_Connecters[m_nCurrent];
    if (connecter->GetChannel() == nullptr) {
      PostEvent(EVENT_TRY_CONNECT, 0, connecter);
      return m_nCurrent;
    }
  }
  m_nCurrent = -1;
  // Called on the factory's thread: the factory handles it at once.
  m_pFactory->SendEvent(EVENT_CONNECT_ROUND_DONE, 0, this);
  return -1;
}

void CConnecterManager::Rotate(int k) {
  const int count = static_cast<int>(m_Connecters.size());
  if (count == 0) {
    return;
  }
  k %= count;
  // Rotates right by k: fronts A B C D with k of 1 become D A B C.
  std::rotate(m_Connecters.begin(), m_Connecters.end() - k, m_Connecters.end());
}

void CConnecterManager::RotateAtRandom() {
  const int count = static_cast<int>(m_Connecters.size());
  if (count == 0) {
    return;
  }
  // The seed is the time in whole seconds, so two calls within one second pick the same rotation.
  platform::ThreadRandomSeed(static_cast<uint32_t>(time(nullptr)));
  Rotate(platform::ThreadRandomNext() % count);
}

void CConnecterManager::Restart(bool random) {
  if (random) {
    RotateAtRandom();
  }
  m_nCurrent = -1;
  ConnectNext();
}

void CConnecterManager::SetCurrentChannel(CChannel* channel) {
  // Ignored when idle or when the index lies past the list.
  if (m_nCurrent >= 0 && m_nCurrent < static_cast<int>(m_Connecters.size())) {
    m_Connecters[m_nCurrent]->SetChannel(channel);
  }
}

void CConnecterManager::ForgetChannel(CChannel* channel) {
  for (CConnecter* connecter : m_Connecters) {
    if (connecter->GetChannel() == channel) {
      connecter->SetChannel(nullptr);
    }
  }
}

void CConnecterManager::OnChannelLost(CChannel* channel) {
  ForgetChannel(channel);
  // Posted rather than sent as in ConnectNext, so the factory takes it in turn from its queue.
  m_pFactory->PostEvent(EVENT_CONNECT_ROUND_DONE, 0, this);
}

int CConnecterManager::HandleEvent(int id, uint32_t /*dw*/, void* param) {
  if (id == EVENT_TRY_CONNECT) {
    CConnecter* connecter = static_cast<CConnecter*>(param);
    // A front cleared while its attempt waited in the queue is gone: nothing to try.
    if (std::find(m_Connecters.begin(), m_Connecters.end(), connecter) != m_Connecters.end()) {
      TryConnect(connecter);
    }
  }
  return 0;
}

void CConnecterManager::TryConnect(CConnecter* connecter) {
  CServiceName* name = connecter->GetServiceName();
  CChannel* channel = CNetworkFactory::GetInstance()->Connect(name);
  if (channel != nullptr) {
    CEventMonitor::ReportEvent(LOG_INFO, "Connect", "Connect to %s:%d", name->GetHost(), name->GetPort());
  } else {
    CEventMonitor::ReportEvent(LOG_INFO, "Connect", "Connect to %s:%d Error", name->GetHost(), name->GetPort());
  }
  // dw carries the front's value to the factory. A null channel is posted too, so the factory also
  // learns of a failed attempt.
  if (!m_pFactory->PostEvent(EVENT_CHANNEL_CONNECTED, static_cast<uint32_t>(connecter->GetValue()), channel) &&
      channel != nullptr) {
    // The factory's queue is full: the channel would be lost open.
    channel->Disconnect();
    delete channel;
  }
}

}  // namespace tavir_wux
