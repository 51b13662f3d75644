// The engine's sessions: one per connection to a front, with the request flows that live
// as long as it does, and the connection callbacks. Reactor thread.
#include "session/FTDCSession.h"
#include "vimboapi/zenquserapi/UserApiImplBase.h"
#include "vimboapi/zenquserapi/UserDialogFlow.h"
#include "vimboapi/zenquserapi/UserSubscriber.h"
#include "xmpprotocol/XMPProtocol.h"

namespace tavir_wux {

namespace {

const uint16_t kDialogTopic = 1;
const uint16_t kQueryTopic = 4;
const int kHeartbeatWarningEvent = 0x2101;

}  // namespace

bool CFtdcUserApiImplBase::IsQueryKind() const { return m_ApiKind == "QryApi" || m_ApiKind == "RiskQryApi"; }

int CFtdcUserApiImplBase::HandleEvent(int id, uint32_t dw, void* param) {
  return CNsSessionFactory::HandleEvent(id, dw, param);
}

CSession* CFtdcUserApiImplBase::CreateSession(CChannel* channel, int value) {
  (void)value;
  CFTDCSession* session = new CFTDCSession(m_pReactor, channel);
  CFtdcUserDialogFlow* dialogFlow = new CFtdcUserDialogFlow(true, 10000, 16384, 10);
  CFtdcUserDialogFlow* queryFlow = new CFtdcUserDialogFlow(true, 10000, 16384, 100);
  // Observers are attached before application threads can append.
  if (m_pPipeHandler != nullptr) {
    dialogFlow->AttachObserver(m_pPipeHandler);
    queryFlow->AttachObserver(m_pPipeHandler);
  }
  {
    CLockGuard guard(&m_ApiMutex);
    delete m_pDialogFlow;
    m_pDialogFlow = dialogFlow;
    delete m_pQueryFlow;
    m_pQueryFlow = queryFlow;
  }
  session->Publish(dialogFlow, kDialogTopic, 0);
  session->Publish(queryFlow, kQueryTopic, 0);
  for (auto& entry : m_Subscribers) {
    entry.second->BeginConnection();
    session->RegisterSubscriber(entry.second);
  }
  session->RegisterRspHandler(this);
  if (m_pHeartbeatClock != nullptr) {
    session->GetXMPProtocol()->SetHeartbeatClock(m_pHeartbeatClock);
  }
  int heartbeat = m_nHeartbeatTimeout;
  if (heartbeat != 0) {
    session->SetHeartbeatTimeout(heartbeat);
  }
  return session;
}

void CFtdcUserApiImplBase::OnSessionConnected(CSession* session) {
  static_cast<CFTDCSession*>(session)->SetTcpSendNoDelayFlag(NO_DELAY_GROUP);
  CFtdcUserSubscriber* requestSubscribers[] = {GetSubscriber(kDialogTopic), GetSubscriber(kQueryTopic)};
  for (CFtdcUserSubscriber* subscriber : requestSubscribers) {
    subscriber->ResetFlowControl(true);
  }
  for (CFtdcUserSubscriber* subscriber : requestSubscribers) {
    if (subscriber->GetFlow() != nullptr) {
      subscriber->GetFlow()->Truncate(0);
    }
    subscriber->SetReceivedCount(0);
  }
  m_nSessionID.store(session->GetSessionID());
  CNsSessionFactory::OnSessionConnected(session);
  if (m_pUserSpi != nullptr) {
    if (IsQueryKind()) {
      m_pUserSpi->OnQryFrontConnected();
    } else {
      m_pUserSpi->OnFrontConnected();
    }
  }
}

void CFtdcUserApiImplBase::OnSessionDisconnected(CSession* session, int reason) {
  CNsSessionFactory::OnSessionDisconnected(session, reason);
  m_nSessionPhase = -1;
  CFtdcUserDialogFlow* dialogFlow;
  CFtdcUserDialogFlow* queryFlow;
  {
    // From here on a request finds no flow and returns -1, also one made by the callback.
    CLockGuard guard(&m_ApiMutex);
    m_nSessionID.store(0);
    m_bLoginAnswerAwaited = false;
    dialogFlow = m_pDialogFlow;
    queryFlow = m_pQueryFlow;
    m_pDialogFlow = nullptr;
    m_pQueryFlow = nullptr;
    m_DepthStorage.Clear();
  }
  // No engine lock is held during the callback: it may request on another engine whose
  // own disconnection callback requests on this one.
  if (m_pUserSpi != nullptr) {
    if (IsQueryKind()) {
      m_pUserSpi->OnQryFrontDisconnected(reason);
    } else {
      m_pUserSpi->OnFrontDisconnected(reason);
    }
  }
  // The ended session's unsent packages go with their flows.
  delete dialogFlow;
  delete queryFlow;
}

void CFtdcUserApiImplBase::OnSessionWarning(CSession* session, int event, int param) {
  (void)session;
  if (event == kHeartbeatWarningEvent && m_pUserSpi != nullptr) {
    m_pUserSpi->OnHeartBeatWarning(param);
  }
}

}  // namespace tavir_wux
