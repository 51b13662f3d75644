// Internal to the libraries. CFtdcUserApiImplBase: the engine behind every public interface.
// It owns a reactor and, after Init, its reactor thread "api", on which all network work,
// timers, reconnection and every callback run. It is its own session factory: it keeps at
// most one session and reconnects after a loss. Requests are made on application threads
// and only queue packages on the session's request flows.
//
// Threads: the factory, the configuration calls, Init, Join, Release and the requests run on
// application threads; the session operations and every callback on the reactor thread.
// Locks: m_ApiMutex (recursive) is held by a request from the preparation of its package to
// its log line; inside it the request takes a subscriber's mutex, then a flow's, one after
// the other. The reactor thread never takes m_ApiMutex while it holds another lock, and makes
// no callback under it.
// Ownership: owns its reactor (deleted by Release), the wake-up pipe, the request flows, the
// topic flows, the subscribers, the logs; not the callback object nor the adapter.
#pragma once

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "datastruct/HashMap.h"
#include "event/Mutex.h"
#include "ftdfield/FtdData.h"
#include "ftdprotocol/FtdcPackage.h"
#include "ftdprotocol/FtdcRspCallback.h"
#include "vimboapi/zenquserapi/NsSessionFactory.h"
#include "vimboapi/zenquserapi/ResumeRecord.h"
#include "vimboapi/zenquserapi/TopicDepthMarketDataStorage.h"
#include "vimboapi/zenquserapi/ZenqFtdcUserApi.h"

class CDSUserApiAdapter;

namespace tavir_wux {

class CClockSource;
class CFlow;
class CFtdcUserDialogFlow;
class CFtdcUserSubscriber;
class CHeartbeatClock;
class CMDMultiPackageHandler;
class CMulticastClientApi;
class CPipeEventHandler;
class CUserFlow;

// A named rate limit of the dialog flow.
struct TFlowRateLimit {
  int32_t MaxPerSecond;
  int64_t CurrentSecond;  // the second counted; 0 at first
  int32_t Count;          // requests let through in that second
};

typedef CHashMap<unsigned long, CFlow*, HashInt> CTopicFlowMap;

class CFtdcUserApiImplBase : public CZenqFtdcUserApi, public CNsSessionFactory, public CFtdcRspCallback {
 public:
  // The engine continues the request interface's table: these two come first, at 125 and
  // 126 of it.
  virtual void DispatchPackage(CFTDCPackage* package, uint16_t topic) = 0;
  virtual bool ReqDSSubmitLocalSystemInfo(int nRequestID);

  // Creates the flow directory (an orderly stop of the process when it cannot) and the
  // request subscribers; nothing runs or connects yet. reactor: owned from now on.
  CFtdcUserApiImplBase(const char* flowPath, const char* apiKind, CReactor* reactor, bool submitLocalInfo);
  ~CFtdcUserApiImplBase() override;

  // --- Life cycle and configuration (slots 0-21).
  // Ends the engine: no further callback; the session, if any, is flushed and closed. On
  // the engine's own thread (from a callback) it prints a warning and does nothing.
  void Release() override;
  // When the calling thread is engine's reactor thread, that is, inside one of its
  // callbacks, has engine refuse a Release there (its warning) and returns true; false,
  // doing nothing, on any other thread or for any other implementation of the request
  // interface. For the objects that own engines, which must refuse their own Release
  // there as well. Any thread.
  static bool RefuseReleaseInCallback(CZenqFtdcUserApi* engine);
  // Starts the reactor thread and the first connection round; a second call does nothing.
  void Init() override;
  // 0 after waiting for the reactor thread to end; 1 at once when none runs.
  int Join() override;
  const char* GetTradingDay() override;
  void EnableMultiChannel(bool bEnable) override;
  void RegisterMultiChannelFront(const char* pszFrontAddress) override;
  void RegisterFront(const char* pszFrontAddress) override;
  void RegisterFrontAlias(const char* pszFrontAddress) override;
  void RegisterNameServer(const char* pszNsAddress, const char* pszUserInfo) override;
  void RegisterSpi(CZenqFtdcUserSpi* pSpi) override;
  int RegisterCertificateFile(const char* pszCertFileName, const char* pszKeyFileName, const char* pszCaFileName,
                              const char* pszKeyFilePassword) override;
  void SubscribeTopic(unsigned int nTopicID, TResumeType nResumeType) override;
  void SubscribePrivateTopic(TResumeType nResumeType) override;
  void SubscribePublicTopic(TResumeType nResumeType) override;
  void SubscribeUserTopic(TResumeType nResumeType) override;
  void SubscribeForQuote(TResumeType nResumeType) override;
  int SubMarketData(char* ppInstrumentID[], int nCount) override;
  int UnSubMarketData(char* ppInstrumentID[], int nCount) override;
  int GetMarketTopic(const char* pszExchangeID) override;
  // Seconds above INT_MAX are taken as INT_MAX.
  void SetHeartbeatTimeout(unsigned int timeout) override;
  // 0 when the log is open, -1 when the file cannot be opened.
  int OpenRequestLog(const char* pszReqLogFileName) override;
  int OpenResponseLog(const char* pszRspLogFileName) override;
  int ReqUserLogin(CFTDZenqReqUserLoginField* pReqUserLogin, int nRequestID) override;
  int ReqProxyUserLogin(CFTDZenqReqProxyUserLoginField* pReqProxyUserLogin, int nRequestID) override;
  int ReqQueryUserLogin(CFTDZenqReqUserLoginField* pReqUserLogin, int nRequestID) override;

  // --- Session factory and sessions (reactor thread).
  int HandleEvent(int id, uint32_t dw, void* param) override;
  CSession* CreateSession(CChannel* channel, int value) override;
  void OnSessionConnected(CSession* session) override;
  void OnSessionDisconnected(CSession* session, int reason) override;
  void OnSessionWarning(CSession* session, int event, int param) override;

  // --- The request path, for the request methods: under m_ApiMutex, with m_ReqPackage
  // prepared (PreparePackage, request id, fields). 0 when queued; -1 no session or the flow
  // refused; -2 too many unanswered; -3 the per-second limit.
  int SendToDiaglogFlow();
  int SendToQueryFlow();
  // The dialog flow under a named rate limit ("YQFLOW": one per second).
  int SendToNamedFlow(const char* flowName);
  // A dialog-flow request sent in several packages is one request to flow control: each
  // HoldRequestPackage keeps the finished m_ReqPackage, and SendHeldRequest checks the
  // request once and queues every held package, or none of them (same results).
  void HoldRequestPackage();
  int SendHeldRequest();
  // Announced limits (reactor thread, from the limit response).
  void SetApiReqLimit(CFTDZenqApiReqLimitField* limits);

  // --- The logs: one line per request result and per response callback; nothing when the
  // log is not open. Time stamps read the reactor's clock.
  void WriteRequestLog(const char* operation, const void* record, const CFieldDescribe* describe, int requestId,
                       int result);
  void WriteResponseLog(const char* operation, const CFTDZenqRspInfoField* rspInfo, const void* recordOrName,
                        const CFieldDescribe* describe, int requestId, bool isLast);

  // --- For the engine's own parts and tests.
  // Directory creation: true when the chain exists or was made.
  static bool CreateFlowPath(const char* path);
  static bool MakeDirectories(const char* path);
  CFtdcUserSubscriber* GetSubscriber(uint16_t topic);
  const std::string& GetApiKind() const { return m_ApiKind; }
  const std::string& GetFlowPath() const { return m_FlowPath; }
  int GetHeartbeatTimeout() const { return m_nHeartbeatTimeout.load(); }
  uint32_t GetCurrentSessionID() const { return m_nSessionID.load(); }
  CZenqFtdcUserSpi* GetSpi() const { return m_pUserSpi; }
  // Test seams: the clock that flow control and the named rate limit read whole seconds
  // from (not owned; outlives the engine); the delay before the next connection round.
  void SetFlowControlClock(CClockSource* clock);
  void SetReconnectDelay(int milliseconds) { SetReconnectInterval(milliseconds); }
  // Test seam, before Init: the clock of the heartbeat checks of every later session (not
  // owned; outlives the engine).
  void SetHeartbeatClock(CHeartbeatClock* clock) { m_pHeartbeatClock = clock; }

 protected:
  // The "QryApi" and "RiskQryApi" kinds report connection through the query callbacks.
  bool IsQueryKind() const;
  int64_t NowSeconds();
  // Appends the finished request package to flow; the flow-control entry is taken back when
  // the flow refuses it.
  int AppendRequest(CFtdcUserDialogFlow* flow, CFtdcUserSubscriber* subscriber);
  // The flow control of a request about to go on flow: -1 without a session, else the
  // topic's check, which records the request when it passes.
  int CheckRequest(CFtdcUserDialogFlow* flow, uint16_t topic);
  // The finished request package on flow under the flow control of topic; under m_ApiMutex.
  int SendRequest(CFtdcUserDialogFlow* flow, uint16_t topic);
  // Reactor thread, or before Init. A subscriber made or subscribed again while a session
  // is up: the session follows its series from its count, and after the session's login
  // was answered its flow is moved into that login's phase.
  void FollowOnSession(CFtdcUserSubscriber* subscriber);
  // Under m_ApiMutex. A login's send result, passed on; a queued login's trading day is
  // kept until its answer.
  int NoteLoginSent(const CFTDZenqReqUserLoginField& login, int result);

  CZenqFtdcUserSpi* m_pUserSpi;  // not owned; set before Init
  CFTDCPackage m_ReqPackage;     // under m_ApiMutex
  std::vector<std::string> m_HeldPackages;  // under m_ApiMutex; the request being held
  CMutex m_ApiMutex;  // guards m_ReqPackage, the request flow pointers, m_FlowRateLimits and
                      // the log writes of requests
  FILE* m_fpRequestLog;   // owned; set before Init
  FILE* m_fpResponseLog;  // owned; set before Init
  std::string m_CertRspData;
  CDSUserApiAdapter* m_pDSAdapter;  // not owned; process-wide
  char m_DSUserInfo[64];
  // Written by the certificate handler on the reactor thread, read by logins on
  // application threads.
  std::atomic<bool> m_bSubmitLocalInfo;
  CFTDZenqRspInstrumentField m_LastInstrument;  // reactor thread
  CFtdcUserDialogFlow* m_pDialogFlow;  // owned; under m_ApiMutex; exists while a session does
  CFtdcUserDialogFlow* m_pQueryFlow;   // owned; under m_ApiMutex; exists while a session does
  CUserFlow* m_pPrivateFlow;  // owned
  CUserFlow* m_pUserFlow;     // owned
  CUserFlow* m_pPublicFlow;   // owned
  CUserFlow* m_pForQuoteFlow;  // owned
  bool m_bMultiChannel;
  CMDMultiPackageHandler* m_pMultiHandler;  // owned
  CMulticastClientApi* m_pMultiSession;     // not owned; the reactor's
  std::map<uint16_t, CFtdcUserSubscriber*> m_Subscribers;  // owned; topics 1 and 4 always
  CTopicFlowMap* m_pTopicFlowMap;                          // owned, with its flows
  std::atomic<uint32_t> m_nSessionID;  // 0 while there is no session
  std::string m_FlowPath;  // as the factory received it
  std::atomic<int> m_nHeartbeatTimeout;  // read by the reactor thread for each new session
  CTopicDepthMarketDataStorage m_DepthStorage;
  CResumeRecord m_ResumeRecord;
  bool m_bSubscribed;
  // The phase of the trading day of the current session's answered login; -1 while there
  // is no session (the engine keeps one at most, so its end clears it) or its login was
  // not answered with a date. Reactor thread only.
  int32_t m_nSessionPhase;
  // While the current session's login waits for its answer: the trading day it carried,
  // by which the front judges the counts of a market-data subscription sent meanwhile.
  // Set when a login is queued; cleared by any login answer and by the session's end.
  // Under m_ApiMutex.
  bool m_bLoginAnswerAwaited;
  char m_AwaitedLoginDay[9];
  std::string m_ApiKind;
  CPipeEventHandler* m_pPipeHandler;  // owned; made by Init
  std::map<std::string, TFlowRateLimit> m_FlowRateLimits;  // under m_ApiMutex

 private:
  std::atomic<bool> m_bInited;  // Init has run once
  CClockSource* m_pFlowControlClock;  // not owned; under m_ApiMutex
  CHeartbeatClock* m_pHeartbeatClock;  // not owned; null for the sessions' own
};

}  // namespace tavir_wux
