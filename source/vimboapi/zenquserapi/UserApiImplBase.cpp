#include "vimboapi/zenquserapi/UserApiImplBase.h"

#include <sys/stat.h>

#include <climits>
#include <cstring>

#include "channelprotocol/ChannelProtocol.h"
#include "event/ClockSource.h"
#include "event/FatalError.h"
#include "event/PipeEventHandler.h"
#include "event/Reactor.h"
#include "platform/ProcessIds.h"
#include "session/FTDCSession.h"
#include "sslnetwork/SslNetworkFactory.h"
#include "xmpprotocol/XMPProtocol.h"
#include "startup/DSUserApiAdapter.h"
#include "vimboapi/zenquserapi/UserApiLog.h"
#include "vimboapi/zenquserapi/UserDialogFlow.h"
#include "vimboapi/zenquserapi/UserFlow.h"
#include "vimboapi/zenquserapi/UserSubscriber.h"

namespace tavir_wux {

namespace {

const uint16_t kDialogTopic = 1;
const uint16_t kQueryTopic = 4;
const int kFlowPathBuffer = 2048;  // the path with its closing separator, and the NUL
const int kHeartbeatWarningEvent = 0x2101;

}  // namespace

CFtdcUserApiImplBase::CFtdcUserApiImplBase(const char* flowPath, const char* apiKind, CReactor* reactor,
                                           bool submitLocalInfo)
    : CNsSessionFactory(reactor, 1, apiKind),
      m_pUserSpi(nullptr),
      m_fpRequestLog(nullptr),
      m_fpResponseLog(nullptr),
      m_pDSAdapter(nullptr),
      m_bSubmitLocalInfo(submitLocalInfo),
      m_pDialogFlow(nullptr),
      m_pQueryFlow(nullptr),
      m_pPrivateFlow(nullptr),
      m_pUserFlow(nullptr),
      m_pPublicFlow(nullptr),
      m_pForQuoteFlow(nullptr),
      m_bMultiChannel(false),
      m_pMultiHandler(nullptr),
      m_pMultiSession(nullptr),
      m_pTopicFlowMap(nullptr),
      m_nSessionID(0),
      m_FlowPath(flowPath),
      m_nHeartbeatTimeout(10),
      m_ResumeRecord(flowPath, apiKind, "resume.con"),
      m_bSubscribed(false),
      m_ApiKind(apiKind),
      m_pPipeHandler(nullptr),
      m_bInited(false),
      m_pFlowControlClock(CSystemClockSource::Instance()),
      m_pHeartbeatClock(nullptr) {
  m_ReqPackage.ConstructAllocate(4000, 1000);
  memset(m_DSUserInfo, 0, sizeof m_DSUserInfo);
  m_Subscribers[kDialogTopic] = new CFtdcUserSubscriber(this, nullptr, kDialogTopic, false);
  m_Subscribers[kQueryTopic] = new CFtdcUserSubscriber(this, nullptr, kQueryTopic, false);
  m_pTopicFlowMap = new CTopicFlowMap(53);
  m_pDSAdapter = CDSUserApiAdapter::GetInstance();
  m_FlowRateLimits["YQFLOW"] = TFlowRateLimit{1, 0, 0};

  if (!CreateFlowPath(flowPath)) {
    printf("create flow path [%s] failed !\n", flowPath);
    fflush(stdout);
    EmergencyExit("Create flow path failed !");
  }
  SetRandomStart(true);
  CChannelProtocol::SetCacheBlockCount(10);
}

CFtdcUserApiImplBase::~CFtdcUserApiImplBase() {
  for (auto& entry : m_Subscribers) {
    delete entry.second;
  }
  m_Subscribers.clear();
  delete m_pDialogFlow;
  delete m_pQueryFlow;
  delete m_pPrivateFlow;
  delete m_pUserFlow;
  delete m_pPublicFlow;
  delete m_pForQuoteFlow;
  for (CTopicFlowMap::iterator it = m_pTopicFlowMap->begin(); it != m_pTopicFlowMap->end(); ++it) {
    delete *it;
  }
  delete m_pTopicFlowMap;
  if (m_fpRequestLog != nullptr) {
    fclose(m_fpRequestLog);
  }
  if (m_fpResponseLog != nullptr) {
    fclose(m_fpResponseLog);
  }
}

// --- Life cycle

void CFtdcUserApiImplBase::Init() {
  if (m_bInited.exchange(true)) {
    return;
  }
  CPipeEventHandler* pipe = new CPipeEventHandler(m_pReactor, false);
  if (!pipe->Init()) {
    printf("Warning: Init pipe for threadID [%ld] failed. Which one will be slowly !",
           static_cast<long>(platform::CurrentThreadId()));
    fflush(stdout);
    delete pipe;
    pipe = nullptr;
  }
  // Written before the reactor thread starts, read only by it afterwards.
  m_pPipeHandler = pipe;
  m_pReactor->SetName("api");
  m_pReactor->Create();
  // The first round runs on the reactor thread (the factory sends it there).
  Start();
}

int CFtdcUserApiImplBase::Join() { return m_pReactor->Join() ? 1 : 0; }

void CFtdcUserApiImplBase::Release() {
  if (m_pReactor->IsCurrentThread()) {
    // Waiting for the reactor thread here would wait for ourselves for ever.
    printf("Warning: Release called from a callback is ignored; call it from another thread.\n");
    fflush(stdout);
    return;
  }
  SetReconnect(false);
  m_pReactor->Stop(0);
  m_pReactor->Join();
  // The loop has ended: the sessions are flushed and closed without a callback.
  Stop();
  CReactor* reactor = m_pReactor;
  CPipeEventHandler* pipe = m_pPipeHandler;
  delete this;
  delete pipe;
  delete reactor;
}

// --- Configuration

void CFtdcUserApiImplBase::RegisterFront(const char* pszFrontAddress) {
  CSessionFactory::RegisterFront(pszFrontAddress, 0);
}

void CFtdcUserApiImplBase::RegisterFrontAlias(const char* pszFrontAddress) { RegisterFront(pszFrontAddress); }

void CFtdcUserApiImplBase::RegisterNameServer(const char* pszNsAddress, const char* pszUserInfo) {
  CNsSessionFactory::RegisterNameServer(pszNsAddress, pszUserInfo);
}

void CFtdcUserApiImplBase::RegisterSpi(CZenqFtdcUserSpi* pSpi) { m_pUserSpi = pSpi; }

int CFtdcUserApiImplBase::RegisterCertificateFile(const char* pszCertFileName, const char* pszKeyFileName,
                                                  const char* pszCaFileName, const char* pszKeyFilePassword) {
  return CSslNetworkFactory::GetInstance()->SetCertificate(true, pszCertFileName, pszKeyFileName, pszCaFileName,
                                                            pszKeyFilePassword);
}

void CFtdcUserApiImplBase::SetHeartbeatTimeout(unsigned int timeout) {
  // The session takes a signed count: a larger one would turn negative and end as the
  // shortest time-out.
  m_nHeartbeatTimeout = timeout > static_cast<unsigned int>(INT_MAX) ? INT_MAX : static_cast<int>(timeout);
}

int CFtdcUserApiImplBase::OpenRequestLog(const char* pszReqLogFileName) {
  if (m_fpRequestLog != nullptr) {
    fclose(m_fpRequestLog);
  }
  m_fpRequestLog = OpenUserApiLog(pszReqLogFileName);
  return m_fpRequestLog != nullptr ? 0 : -1;
}

int CFtdcUserApiImplBase::OpenResponseLog(const char* pszRspLogFileName) {
  if (m_fpResponseLog != nullptr) {
    fclose(m_fpResponseLog);
  }
  m_fpResponseLog = OpenUserApiLog(pszRspLogFileName);
  return m_fpResponseLog != nullptr ? 0 : -1;
}

void CFtdcUserApiImplBase::WriteRequestLog(const char* operation, const void* record, const CFieldDescribe* describe,
                                           int requestId, int result) {
  if (m_fpRequestLog == nullptr) {
    return;
  }
  WriteRequestLogLine(m_fpRequestLog, static_cast<time_t>(m_pReactor->GetClockSeconds()), operation, record, describe,
                      requestId, result);
}

void CFtdcUserApiImplBase::WriteResponseLog(const char* operation, const CFTDZenqRspInfoField* rspInfo,
                                            const void* recordOrName, const CFieldDescribe* describe, int requestId,
                                            bool isLast) {
  if (m_fpResponseLog == nullptr) {
    return;
  }
  WriteResponseLogLine(m_fpResponseLog, static_cast<time_t>(m_pReactor->GetClockSeconds()), operation, rspInfo,
                       recordOrName, describe, requestId, isLast);
}

// --- The flow directory

bool CFtdcUserApiImplBase::CreateFlowPath(const char* path) {
  while (*path == ' ') {
    ++path;
  }
  if (*path == '\0') {
    return true;
  }
  size_t length = strlen(path);
  bool closed = path[length - 1] == '/';
  // A longer path is one that cannot be created: it is never cut.
  if (length + (closed ? 0 : 1) >= static_cast<size_t>(kFlowPathBuffer)) {
    return false;
  }
  char buffer[kFlowPathBuffer];
  memcpy(buffer, path, length);
  if (!closed) {
    buffer[length++] = '/';
  }
  buffer[length] = '\0';
  return MakeDirectories(buffer);
}

bool CFtdcUserApiImplBase::MakeDirectories(const char* path) {
  size_t length = strlen(path);
  if (length >= static_cast<size_t>(kFlowPathBuffer)) {
    return false;
  }
  char prefix[kFlowPathBuffer];
  for (size_t i = 1; i < length; ++i) {
    if (path[i] != '/') {
      continue;
    }
    memcpy(prefix, path, i);
    prefix[i] = '\0';
    struct stat info;
    if (stat(prefix, &info) != 0 && mkdir(prefix, 0755) != 0) {
      return false;
    }
  }
  return true;
}

// --- Sessions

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
  CFtdcUserDialogFlow* dialogFlow;
  CFtdcUserDialogFlow* queryFlow;
  {
    // From here on a request finds no flow and returns -1, also one made by the callback.
    CLockGuard guard(&m_ApiMutex);
    m_nSessionID.store(0);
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

// --- The request path

CFtdcUserSubscriber* CFtdcUserApiImplBase::GetSubscriber(uint16_t topic) {
  auto it = m_Subscribers.find(topic);
  return it != m_Subscribers.end() ? it->second : nullptr;
}

void CFtdcUserApiImplBase::SetFlowControlClock(CClockSource* clock) {
  CLockGuard guard(&m_ApiMutex);
  m_pFlowControlClock = clock;
  for (auto& entry : m_Subscribers) {
    entry.second->SetClock(clock);
  }
}

int64_t CFtdcUserApiImplBase::NowSeconds() {
  uint32_t seconds = 0;
  int32_t millis = 0;
  m_pFlowControlClock->ReadClock(&seconds, &millis);
  return seconds;
}

int CFtdcUserApiImplBase::AppendRequest(CFtdcUserDialogFlow* flow, CFtdcUserSubscriber* subscriber) {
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

int CFtdcUserApiImplBase::SendToDiaglogFlow() {
  CLockGuard guard(&m_ApiMutex);
  if (m_pDialogFlow == nullptr) {
    return -1;
  }
  CFtdcUserSubscriber* subscriber = GetSubscriber(kDialogTopic);
  int result = subscriber->CheckFlowControl();
  if (result != 0) {
    return result;
  }
  return AppendRequest(m_pDialogFlow, subscriber);
}

int CFtdcUserApiImplBase::SendToQueryFlow() {
  CLockGuard guard(&m_ApiMutex);
  if (m_pQueryFlow == nullptr) {
    return -1;
  }
  CFtdcUserSubscriber* subscriber = GetSubscriber(kQueryTopic);
  int result = subscriber->CheckFlowControl();
  if (result != 0) {
    return result;
  }
  return AppendRequest(m_pQueryFlow, subscriber);
}

int CFtdcUserApiImplBase::SendToNamedFlow(const char* flowName) {
  CLockGuard guard(&m_ApiMutex);
  if (m_pDialogFlow == nullptr) {
    return -1;
  }
  auto it = m_FlowRateLimits.find(flowName);
  if (it != m_FlowRateLimits.end()) {
    TFlowRateLimit& limit = it->second;
    int64_t now = NowSeconds();
    if (now == limit.CurrentSecond) {
      if (limit.Count >= limit.MaxPerSecond) {
        return -3;
      }
      ++limit.Count;
    } else {
      limit.CurrentSecond = now;
      limit.Count = 1;
    }
  }
  return AppendRequest(m_pDialogFlow, nullptr);
}

void CFtdcUserApiImplBase::SetApiReqLimit(CFTDZenqApiReqLimitField* limits) {
  GetSubscriber(kDialogTopic)
      ->SetLimits(limits->TradeMaxPerSec, limits->TradeUnFinishPerSec, limits->TradeUnlimitSec,
                  limits->TradeUnlimitNum);
  GetSubscriber(kQueryTopic)
      ->SetLimits(limits->QueryMaxPerSec, limits->QueryUnFinishPerSec, limits->QueryUnlimitSec,
                  limits->QueryUnlimitNum);
}

}  // namespace tavir_wux
