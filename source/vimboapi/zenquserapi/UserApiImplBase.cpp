/*
 * Builds, starts, stops and configures the engine, and writes its request and response logs. The
 * constructor makes the request subscribers for the dialog and query topics, the topic-flow map
 * and the named rate limit, and ends the process if the flow directory cannot be made. Init makes
 * the wake-up pipe, starts the reactor thread and calls Start. Release, from an application
 * thread, stops reconnection, stops and joins the reactor, calls Stop, then deletes the engine,
 * the pipe and the reactor in that order. Log lines are written only while their file is open,
 * stamped with the reactor clock's seconds.
 */
#include "vimboapi/zenquserapi/UserApiImplBase.h"

#include <climits>
#include <cstring>

#include "channelprotocol/ChannelProtocol.h"
#include "event/ClockSource.h"
#include "event/FatalError.h"
#include "event/PipeEventHandler.h"
#include "event/Reactor.h"
#include "platform/ProcessIds.h"
#include "sslnetwork/SslNetworkFactory.h"
#include "startup/DSUserApiAdapter.h"
#include "vimboapi/zenquserapi/UserApiLog.h"
#include "vimboapi/zenquserapi/UserDialogFlow.h"
#include "vimboapi/zenquserapi/UserFlow.h"
#include "vimboapi/zenquserapi/UserSubscriber.h"

namespace tavir_wux {

namespace {

// Keys of the two request subscribers the constructor always makes; the destructor deletes every
// m_Subscribers entry, these two included.
const uint16_t kDialogTopic = 1;
const uint16_t kQueryTopic = 4;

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
      m_nSessionPhase(-1),
      m_bLoginAnswerAwaited(false),
      m_AwaitedLoginDay(),
      m_ApiKind(apiKind),
      m_pPipeHandler(nullptr),
      m_bInited(false),
      m_pFlowControlClock(CSystemClockSource::Instance()),
      m_pHeartbeatClock(nullptr) {
  // The one request package, reused by every request under m_ApiMutex, is allocated once here.
  m_ReqPackage.ConstructAllocate(4000, 1000);
  memset(m_DSUserInfo, 0, sizeof m_DSUserInfo);
  m_Subscribers[kDialogTopic] = new CFtdcUserSubscriber(this, nullptr, kDialogTopic, false);
  m_Subscribers[kQueryTopic] = new CFtdcUserSubscriber(this, nullptr, kQueryTopic, false);
  m_pTopicFlowMap = new CTopicFlowMap(53);
  m_pDSAdapter = CDSUserApiAdapter::GetInstance();
  // MaxPerSecond 1, CurrentSecond 0 (no second counted yet), Count 0: the named flow lets one
  // request through per second.
  m_FlowRateLimits["YQFLOW"] = TFlowRateLimit{1, 0, 0};

  // EmergencyExit follows the message, so a constructed engine always has its flow directory.
  if (!CreateFlowPath(flowPath)) {
    printf("create flow path [%s] failed !\n", flowPath);
    fflush(stdout);
    EmergencyExit("Create flow path failed !");
  }
  SetRandomStart(true);
  CChannelProtocol::SetCacheBlockCount(10);
}

CFtdcUserApiImplBase::~CFtdcUserApiImplBase() {
  // Subscribers and flows are owned, so each is deleted here; flows made per session may already
  // be null, which delete accepts.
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
  // Every flow held in the map is owned and deleted before the map itself.
  for (CTopicFlowMap::iterator it = m_pTopicFlowMap->begin(); it != m_pTopicFlowMap->end(); ++it) {
    delete *it;
  }
  delete m_pTopicFlowMap;
  // Either log may never have been opened, so only an open one is closed.
  if (m_fpRequestLog != nullptr) {
    fclose(m_fpRequestLog);
  }
  if (m_fpResponseLog != nullptr) {
    fclose(m_fpResponseLog);
  }
}

// --- Life cycle

void CFtdcUserApiImplBase::Init() {
  // exchange returns the earlier value: the first caller gets false and continues, and any later
  // or concurrent call gets true and returns.
  if (m_bInited.exchange(true)) {
    return;
  }
  CPipeEventHandler* pipe = new CPipeEventHandler(m_pReactor, false);
  // A pipe that fails to initialise is dropped, and the engine runs with a null m_pPipeHandler.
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
  // Reconnection is switched off before the loop stops, so a lost session does not start another
  // connection round.
  SetReconnect(false);
  m_pReactor->Stop(0);
  // After Join the reactor thread has ended, so no callback can run while the engine is being
  // deleted.
  m_pReactor->Join();
  // The loop has ended: the sessions are flushed and closed without a callback.
  Stop();
  // Members cannot be read after delete this, so the pipe and reactor pointers are copied first;
  // the reactor goes last because the engine and pipe were made on it.
  CReactor* reactor = m_pReactor;
  CPipeEventHandler* pipe = m_pPipeHandler;
  delete this;
  delete pipe;
  delete reactor;
}

bool CFtdcUserApiImplBase::RefuseReleaseInCallback(CZenqFtdcUserApi* engine) {
  // Any other implementation of the request interface casts to null and gets false.
  const CFtdcUserApiImplBase* base = dynamic_cast<const CFtdcUserApiImplBase*>(engine);
  if (base == nullptr || !base->m_pReactor->IsCurrentThread()) return false;
  // On the reactor thread this Release takes the warning branch and returns without deleting
  // anything.
  engine->Release();  // refused, with the warning
  return true;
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
  // No name is the empty one, which names no file.
  if (pszReqLogFileName == nullptr) {
    pszReqLogFileName = "";
  }
  // An earlier log is closed first; if the new file then fails to open, the pointer is null, the
  // log stays closed and -1 is returned.
  if (m_fpRequestLog != nullptr) {
    fclose(m_fpRequestLog);
  }
  m_fpRequestLog = OpenUserApiLog(pszReqLogFileName);
  if (m_fpRequestLog == nullptr) {
    printf("Can't open request log file [%s]\n", pszReqLogFileName);
    fflush(stdout);
    return -1;
  }
  return 0;
}

int CFtdcUserApiImplBase::OpenResponseLog(const char* pszRspLogFileName) {
  if (pszRspLogFileName == nullptr) {
    pszRspLogFileName = "";
  }
  if (m_fpResponseLog != nullptr) {
    fclose(m_fpResponseLog);
  }
  m_fpResponseLog = OpenUserApiLog(pszRspLogFileName);
  // Unlike the request log, a failure here prints nothing.
  return m_fpResponseLog != nullptr ? 0 : -1;
}

void CFtdcUserApiImplBase::WriteRequestLog(const char* operation, const void* record, const CFieldDescribe* describe,
                                           int requestId, int result) {
  if (m_fpRequestLog == nullptr) {
    return;
  }
  // The reactor clock's seconds are converted to time_t for the line's time stamp.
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

}  // namespace tavir_wux
