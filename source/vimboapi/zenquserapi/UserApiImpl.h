// Generated from tools/userapi/userapi.txt by tools/userapi/generate.py; do not edit.
//
// Internal to the libraries. CFtdcUserApiImpl: the engine that the factory creates. It adds
// to CFtdcUserApiImplBase every request method (slots 25 to 124), the dispatcher and
// the response, return and error-return handlers; of its own it holds only the mark of
// a certificate whose pieces overran their limit.
//
// Threads: request methods on application threads, under m_ApiMutex from the package's
// preparation to its log line; DispatchPackage, HandleResponse and every handler on the
// engine's reactor thread, without an engine lock, so callbacks may make requests.
// Request methods whose table mode is login or cert are declared here and defined with
// the logins and the certification requests.
#pragma once

#include <cstdint>
#include <string>

#include "ftdfield/FtdData.h"
#include "vimboapi/zenquserapi/UserApiImplBase.h"

namespace tavir_wux {

class CFTDCSession;

class CFtdcUserApiImpl : public CFtdcUserApiImplBase {
 public:
  CFtdcUserApiImpl(const char* flowPath, const char* apiKind, CReactor* reactor, bool submitLocalInfo);
  ~CFtdcUserApiImpl() override;

  // Requests: 0 queued; -1 no session, a full flow, a null record or a password that
  // cannot be converted; -2 too many unanswered; -3 a per-second limit; -4 not certified.
  int RegisterDSProxyUserCert(CFTDZenqDSProxyCheckUserInfoField* pDSProxyCheckUserInfo, CFTDZenqDSProxyUserCertInField* pDSProxyUserCertIn, CFTDZenqDSProxyUserCertOutField* pDSProxyUserCertOut) override;
  int ReqUserLogout(CFTDZenqReqUserLogoutField* pReqUserLogout, int nRequestID) override;
  int ReqUserPasswordUpdate(CFTDZenqUserPasswordUpdateField* pUserPasswordUpdate, int nRequestID) override;
  int ReqForceUserExit(CFTDZenqForceUserExitField* pForceUserExit, int nRequestID) override;
  int ReqForceUserLogout(CFTDZenqForceUserExitField* pForceUserExit, int nRequestID) override;
  int ReqDumpMemDb(CFTDZenqMemDbField* pMemDb, int nRequestID) override;
  int ReqSettlementInfoConfirm(CFTDZenqInputSettlementInfoConfirmField* pInputSettlementInfoConfirm, int nRequestID) override;
  int ReqMsgNotifyConfirm(CFTDZenqInputMsgNotifyConfirmField* pInputMsgNotifyConfirm, int nRequestID) override;
  int ReqOrderInsert(CFTDZenqInputOrderField* pInputOrder, int nRequestID) override;
  int ReqOrderAction(CFTDZenqOrderActionField* pOrderAction, int nRequestID) override;
  int ReqQuoteInsert(CFTDZenqInputQuoteField* pInputQuote, int nRequestID) override;
  int ReqQuoteAction(CFTDZenqQuoteActionField* pQuoteAction, int nRequestID) override;
  int ReqForQuote(CFTDZenqReqForQuoteField* pReqForQuote, int nRequestID) override;
  int ReqMarginCombAction(CFTDZenqInputMarginCombActionField* pInputMarginCombAction, int nRequestID) override;
  int ReqQryOrder(CFTDZenqQryOrderField* pQryOrder, int nRequestID) override;
  int ReqQryTrade(CFTDZenqQryTradeField* pQryTrade, int nRequestID) override;
  int ReqQryUserInvestor(CFTDZenqQryUserInvestorField* pQryUserInvestor, int nRequestID) override;
  int ReqQryTradingCode(CFTDZenqQryTradingCodeField* pQryTradingCode, int nRequestID) override;
  int ReqQryInvestorAccount(CFTDZenqQryInvestorAccountField* pQryInvestorAccount, int nRequestID) override;
  int ReqQryInstrument(CFTDZenqQryInstrumentField* pQryInstrument, int nRequestID) override;
  int ReqQryExchange(CFTDZenqQryExchangeField* pQryExchange, int nRequestID) override;
  int ReqQryInvestorPosition(CFTDZenqQryInvestorPositionField* pQryInvestorPosition, int nRequestID) override;
  int ReqSubscribeTopic(CFTDZenqDisseminationField* pDissemination, int nRequestID) override;
  int ReqQryComplianceParam(CFTDZenqQryComplianceParamField* pQryComplianceParam, int nRequestID) override;
  int ReqQryTopic(CFTDZenqDisseminationField* pDissemination, int nRequestID) override;
  int ReqQryInvestorFee(CFTDZenqQryInvestorFeeField* pQryInvestorFee, int nRequestID) override;
  int ReqQryInvestorMargin(CFTDZenqQryInvestorMarginField* pQryInvestorMargin, int nRequestID) override;
  int ReqQryInvestorCombPosition(CFTDZenqQryInvestorCombPositionField* pQryInvestorCombPosition, int nRequestID) override;
  int ReqQryInvestorLegPosition(CFTDZenqQryInvestorLegPositionField* pQryInvestorLegPosition, int nRequestID) override;
  int ReqQryInstrumentGroup(CFTDZenqQryZenqInstrumentGroupField* pQryZenqInstrumentGroup, int nRequestID) override;
  int ReqQryClientMarginCombType(CFTDZenqQryClientMarginCombTypeField* pQryClientMarginCombType, int nRequestID) override;
  int ReqExecOrderInsert(CFTDZenqInputExecOrderField* pInputExecOrder, int nRequestID) override;
  int ReqExecOrderAction(CFTDZenqInputExecOrderActionField* pInputExecOrderAction, int nRequestID) override;
  int ReqQrySettlementInfoConfirm(CFTDZenqInputSettlementInfoConfirmField* pInputSettlementInfoConfirm, int nRequestID) override;
  int ReqQryZenqMarginCombinationLeg(CFTDQryZenqMarginCombinationLegField* pQryZenqMarginCombinationLeg, int nRequestID) override;
  int ReqQryOrderFailed(CFTDZenqQryOrderFailedField* pQryOrderFailed, int nRequestID) override;
  int ReqQryMsgNotify(CFTDAPIZenqQryInputMsgNotifyField* pAPIZenqQryInputMsgNotify, int nRequestID) override;
  int ReqQryInvestorPositionDetail(CFTDZenqReqQryInvestorPositionDetailField* pReqQryInvestorPositionDetail, int nRequestID) override;
  int ReqQryInvestorPositionCombDetail(CFTDZenqReqQryInvestorPositionCombDetailField* pReqQryInvestorPositionCombDetail, int nRequestID) override;
  int ReqSubMarketData(CFTDZenqSpecificInstrumentField* pSpecificInstrument, int nRequestID) override;
  int ReqUnSubMarketData(CFTDZenqSpecificInstrumentField* pSpecificInstrument, int nRequestID) override;
  int ReqQryInvestor(CFTDZenqQryInvestorField* pQryInvestor, int nRequestID) override;
  int ReqQrySystemTime(CFTDZenqReqQrySystemTimeField* pReqQrySystemTime, int nRequestID) override;
  int ReqGetMarketTopic(CFTDZenqReqMarketTopicField* pReqMarketTopic, int nRequestID) override;
  int ReqQryMarginPrefParam(CFTDZenqReqQryMarginPrefParamField* pReqQryMarginPrefParam, int nRequestID) override;
  int ReqDSUserCertification(CFTDZenqDSUserInfoField* pDSUserInfo, int nRequestID) override;
  int ReqDSProxySubmitInfo(CFTDZenqDSProxySubmitDataField* pDSProxySubmitData, int nRequestID) override;
  int ReqDSOfflineInfo(CFTDZenqDSOfflineInfoField* pDSOfflineInfo, int nRequestID) override;
  int ReqSetInvestorTradingRight(CFTDZenqInvestorTradingRightField* pInvestorTradingRight, int nRequestID) override;
  int ReqQryInvestorTradingRight(CFTDZenqQryInvestorTradingRightField* pQryInvestorTradingRight, int nRequestID) override;
  int ReqForwardRiskWarning(CFTDZenqRiskWarningField* pRiskWarning, int nRequestID) override;
  int ReqQuerySettlementInfo(CFTDZenqSettlementQryReqField* pSettlementQryReq, int nRequestID) override;
  int ReqTradingAccountPasswordUpdate(CFTDZenqTradingAccountPasswordUpdateReqField* pTradingAccountPasswordUpdateReq, int nRequestID) override;
  int ReqQueryEWarrantOffset(CFTDZenqEWarrantOffsetFieldReqField* pEWarrantOffsetFieldReq, int nRequestID) override;
  int ReqQueryTransferSeria(CFTDZenqTransferSerialFieldReqField* pTransferSerialFieldReq, int nRequestID) override;
  int ReqQueryAccountRegister(CFTDZenqAccountregisterReqField* pAccountregisterReq, int nRequestID) override;
  int ReqFromBankToFutureByFuture(CFTDZenqTransferFieldReqField* pTransferFieldReq, int nRequestID) override;
  int ReqFromFutureToBankByFuture(CFTDZenqTransferFieldReqField* pTransferFieldReq, int nRequestID) override;
  int ReqQueryBankAccountMoneyByFuture(CFTDZenqAccountFieldReqField* pAccountFieldReq, int nRequestID) override;
  int ReqSignUpAccountByFuture(CFTDZenqSignUpOrCancleAccountReqFieldField* pSignUpOrCancleAccountReqField, int nRequestID) override;
  int ReqCancleAccountByFuture(CFTDZenqSignUpOrCancleAccountReqFieldField* pSignUpOrCancleAccountReqField, int nRequestID) override;
  int ReqQuerySignUpOrCancleAccountStatus(CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField* pQuerySignUpOrCancleAccountStatusReqField, int nRequestID) override;
  int ReqChangeAccountByFuture(CFTDZenqChangeAccountReqFieldField* pChangeAccountReqField, int nRequestID) override;
  int ReqQueryMaxOrderVolume(CFTDZenqReqQueryMaxOrderVolumeField* pReqQueryMaxOrderVolume, int nRequestID) override;
  int ReqQueryContractBank(CFTDZenqQryContractBankReqField* pQryContractBankReq, int nRequestID) override;
  int ReqQryPartAccount(CFTDZenqQryPartAccountField* pQryPartAccount, int nRequestID) override;
  int ReqSendRiskNotify(CFTDZenqRiskNotifyField* pRiskNotify, int nRequestID) override;
  int ReqAgentBindInvestor(CFTDZenqAgentBindInvestorField* pAgentBindInvestor, int nRequestID) override;
  int ReqQryCreditLimit(CFTDZenqQryCreditLimitField* pQryCreditLimit, int nRequestID) override;
  int ReqOpenSimTradeAccount(CFTDZenqSimTradeAccountInfoField* pSimTradeAccountInfo, int nRequestID) override;
  int ReqCheckOpenSimTradeAccount(CFTDZenqSimTradeAccountInfoField* pSimTradeAccountInfo, int nRequestID) override;
  int ReqCFMMCTradingAccountKey(CFTDZenqCFMMCTradingAccountKeyReqField* pCFMMCTradingAccountKeyReq, int nRequestID) override;
  int ReqQryEnableRtnMoneyPositoinChange(CFTDZenqEnableRtnMoneyPositoinChangeField* pEnableRtnMoneyPositoinChange, int nRequestID) override;
  int ReqQueryHisOrder(CFTDZenqQryHisOrderField* pQryHisOrder, int nRequestID) override;
  int ReqQueryHisTrade(CFTDZenqQryHisTradeField* pQryHisTrade, int nRequestID) override;
  int ReqCurrencyPledge(CFTDZenqCurrencyPledgeField* pCurrencyPledge, int nRequestID) override;
  int ReqDropOrder(CFTDZenqDropOrderField* pDropOrder, int nRequestID) override;
  int ReqExQryOrder(CFTDZenqApiExQryOrderField* pApiExQryOrder, int nRequestID) override;
  int ReqFrozenInvestor(CFTDZenqSyncFrozenInvestorField* pSyncFrozenInvestor, int nRequestID) override;
  int ReqExecSelfCloseInsert(CFTDZenqInputExecSelfCloseField* pInputExecSelfClose, int nRequestID) override;
  int ReqExecSelfCloseAction(CFTDZenqInputExecSelfCloseActionField* pInputExecSelfCloseAction, int nRequestID) override;
  int ReqQrySpotPrevClosePrice(CFTDZenqQrySpotPrevClosePriceField* pQrySpotPrevClosePrice, int nRequestID) override;
  int ReqQryOptionTradeCost(CFTDZenqQryOptionTradeCostField* pQryOptionTradeCost, int nRequestID) override;
  int ReqQryCombAction(CFTDZenqQryInputCombActionField* pQryInputCombAction, int nRequestID) override;
  int ReqQryProduct(CFTDZenqQryProductField* pQryProduct, int nRequestID) override;
  int ReqQryExecSelfClose(CFTDZenqQryExecSelfCloseField* pQryExecSelfClose, int nRequestID) override;
  int ReqMarginCombCancel(CFTDZenqAPIInputMarginCombCancelField* pAPIInputMarginCombCancel, int nRequestID) override;
  int ReqQryMarginCombCancel(CFTDZenqAPIInputMarginCombCancelField* pAPIInputMarginCombCancel, int nRequestID) override;
  int ReqAdminOrderInsert(CFTDZenqReqAdminOrderInsertField* pReqAdminOrderInsert, int nRequestID) override;
  int ReqChangeCenter(CFTDZenqReqChangeCenterField* pReqChangeCenter, int nRequestID) override;
  int ReqQryTradeCenter(CFTDZenqQryTradeCenterField* pQryTradeCenter, int nRequestID) override;
  int ReqParkedOrderInsert(CFTDZenqParkedOrderInsertField* pParkedOrderInsert, int nRequestID) override;
  int ReqParkedOrderAction(CFTDZenqParkedOrderActionField* pParkedOrderAction, int nRequestID) override;
  int ReqQryParkedOrder(CFTDZenqQryParkedOrderField* pQryParkedOrder, int nRequestID) override;
  int ReqConditionalOrderInsert(CFTDZenqConditionalOrderInsertField* pConditionalOrderInsert, int nRequestID) override;
  int ReqConditionalOrderAction(CFTDZenqConditionalOrderActionField* pConditionalOrderAction, int nRequestID) override;
  int ReqQryConditionalOrder(CFTDZenqQryConditionalOrderField* pQryConditionalOrder, int nRequestID) override;
  int ReqQueryHisTransferSerial(CFTDZenqHisTransferSerialFieldReqField* pHisTransferSerialFieldReq, int nRequestID) override;
  int ReqQryQuote(CFTDZenqQryQuoteField* pQryQuote, int nRequestID) override;
  int ReqQryExecOrder(CFTDZenqQryExecOrderField* pQryExecOrder, int nRequestID) override;

  // Hands a received package to the handler of its TID; other TIDs are dropped.
  void DispatchPackage(CFTDCPackage* package, uint16_t topic) override;
  // The login with its own dissemination and symbol fields, sent as they are.
  using CFtdcUserApiImplBase::ReqProxyUserLogin;
  virtual int ReqProxyUserLogin(CFTDZenqReqProxyUserLoginField* pReqProxyUserLogin,
                                CFTDZenqDisseminationField* pDissemination,
                                CFTDZenqQiltSymbolField* pQiltSymbol, int nRequestID);
  // Every package of a session that no subscriber takes: the login hook, then dispatch
  // (market data with its topic from the request-id word).
  int HandleResponse(CFTDCPackage* package, CFTDCSession* session) override;

  // Dissemination: sets the received counts of the subscribed topics it names.
  void HandleDissemination(CFTDCPackage* package, uint16_t topic);
  // Depth market data as differences: merged into the depth store and delivered.
  void HandleDeltaMarketData(CFTDCPackage* package, uint16_t topic);

  // The certificate text joined so far (reactor thread; for tests).
  const std::string& GetCertificateText() const { return m_CertRspData; }
  // The base the instrument query differences are added to (reactor thread; for tests).
  const CFTDZenqRspInstrumentField& GetInstrumentBase() const { return m_LastInstrument; }

  // The ceiling of a joined certificate text, whatever the pieces announce.
  static constexpr size_t MAX_CERTIFICATE_TEXT = 256 * 1024;

 private:
  enum TRequestFlow { REQUEST_FLOW_DIALOG, REQUEST_FLOW_QUERY, REQUEST_FLOW_YQFLOW };
  typedef void (CFtdcUserApiImpl::*THandler)(CFTDCPackage* package, uint16_t topic);
  struct TDispatchEntry {
    uint32_t tid;
    THandler handler;
  };
  static const TDispatchEntry s_DispatchTable[];
  static const size_t s_DispatchTableSize;

  // The common request path: one field of the record's type, sent on the flow, logged.
  int SendRecordRequest(const char* name, uint32_t tid, const void* record, const CFieldDescribe& describe,
                        TRequestFlow flow, int nRequestID);
  // The password-update path: both passwords converted on a private copy, keyed by key.
  template <class T, size_t N>
  int SendPasswordUpdate(const char* name, uint32_t tid, const T* record, char const (T::*key)[N],
                         int nRequestID);

  // The generic handler paths (UserApiImplPaths.h).
  template <class T>
  void RespondRecords(CFTDCPackage* package, const char* name, const char* parameter,
                      void (CZenqFtdcUserSpi::*callback)(T*, CFTDZenqRspInfoField*, int, bool),
                      void (CFtdcUserApiImpl::*prepare)(T&) = nullptr);
  void RespondInfoOnly(CFTDCPackage* package,
                       void (CZenqFtdcUserSpi::*callback)(CFTDZenqRspInfoField*, int, bool));
  template <class T>
  void ReturnRecords(CFTDCPackage* package, uint16_t topic, const char* name,
                     void (CZenqFtdcUserSpi::*callback)(T*),
                     void (CFtdcUserApiImpl::*store)(const T&, uint16_t) = nullptr);
  template <class T>
  void ReturnErrors(CFTDCPackage* package, uint16_t topic, const char* name,
                    void (CZenqFtdcUserSpi::*callback)(T*, CFTDZenqRspInfoField*));

  // The steps of the special handlers.
  void InstallRequestLimits(CFTDZenqApiReqLimitField& limits);
  void AddInstrumentDifference(CFTDZenqRspInstrumentField& record);
  void StoreDepthMarketData(const CFTDZenqDepthMarketDataField& record, uint16_t topic);

  // Handlers: each takes a received package and its topic.
  void OnRspError(CFTDCPackage* package, uint16_t topic);
  void OnRspUserLogin(CFTDCPackage* package, uint16_t topic);
  void OnRspUserLogout(CFTDCPackage* package, uint16_t topic);
  void OnRspUserPasswordUpdate(CFTDCPackage* package, uint16_t topic);
  void OnRspForceUserExit(CFTDCPackage* package, uint16_t topic);
  void OnRspForceUserLogout(CFTDCPackage* package, uint16_t topic);
  void OnRspSettlementInfoConfirm(CFTDCPackage* package, uint16_t topic);
  void OnRspMsgNotifyConfirm(CFTDCPackage* package, uint16_t topic);
  void OnRspOrderInsert(CFTDCPackage* package, uint16_t topic);
  void OnRspOrderAction(CFTDCPackage* package, uint16_t topic);
  void OnRspQuoteInsert(CFTDCPackage* package, uint16_t topic);
  void OnRspQuoteAction(CFTDCPackage* package, uint16_t topic);
  void OnRspForQuote(CFTDCPackage* package, uint16_t topic);
  void OnRspMarginCombAction(CFTDCPackage* package, uint16_t topic);
  void OnRtnFlowMessageCancel(CFTDCPackage* package, uint16_t topic);
  void OnRtnTrade(CFTDCPackage* package, uint16_t topic);
  void OnRtnOrder(CFTDCPackage* package, uint16_t topic);
  void OnErrRtnOrderInsert(CFTDCPackage* package, uint16_t topic);
  void OnErrRtnOrderAction(CFTDCPackage* package, uint16_t topic);
  void OnRtnInvestorAccountDeposit(CFTDCPackage* package, uint16_t topic);
  void OnRtnQuote(CFTDCPackage* package, uint16_t topic);
  void OnErrRtnQuoteInsert(CFTDCPackage* package, uint16_t topic);
  void OnErrRtnQuoteAction(CFTDCPackage* package, uint16_t topic);
  void OnRtnForQuote(CFTDCPackage* package, uint16_t topic);
  void OnRtnMarginCombAction(CFTDCPackage* package, uint16_t topic);
  void OnRspQueryUserLogin(CFTDCPackage* package, uint16_t topic);
  void OnRspQryOrder(CFTDCPackage* package, uint16_t topic);
  void OnRspQryTrade(CFTDCPackage* package, uint16_t topic);
  void OnRspQryUserInvestor(CFTDCPackage* package, uint16_t topic);
  void OnRspQryTradingCode(CFTDCPackage* package, uint16_t topic);
  void OnRspQryInvestorAccount(CFTDCPackage* package, uint16_t topic);
  void OnRspQryInstrument(CFTDCPackage* package, uint16_t topic);
  void OnRspQryExchange(CFTDCPackage* package, uint16_t topic);
  void OnRspQryInvestorPosition(CFTDCPackage* package, uint16_t topic);
  void OnRspSubscribeTopic(CFTDCPackage* package, uint16_t topic);
  void OnRspQryComplianceParam(CFTDCPackage* package, uint16_t topic);
  void OnRspQryTopic(CFTDCPackage* package, uint16_t topic);
  void OnRspQryInvestorFee(CFTDCPackage* package, uint16_t topic);
  void OnRspQryInvestorMargin(CFTDCPackage* package, uint16_t topic);
  void OnRspQryInvestorCombPosition(CFTDCPackage* package, uint16_t topic);
  void OnRspQryInvestorLegPosition(CFTDCPackage* package, uint16_t topic);
  void OnRspQryInstrumentGroup(CFTDCPackage* package, uint16_t topic);
  void OnRspQryClientMarginCombType(CFTDCPackage* package, uint16_t topic);
  void OnRspExecOrderInsert(CFTDCPackage* package, uint16_t topic);
  void OnRspExecOrderAction(CFTDCPackage* package, uint16_t topic);
  void OnRtnExecOrder(CFTDCPackage* package, uint16_t topic);
  void OnErrRtnExecOrderInsert(CFTDCPackage* package, uint16_t topic);
  void OnErrRtnExecOrderAction(CFTDCPackage* package, uint16_t topic);
  void OnRspQrySettlementInfoConfirm(CFTDCPackage* package, uint16_t topic);
  void OnRspQryZenqMarginCombinationLeg(CFTDCPackage* package, uint16_t topic);
  void OnRspQryOrderFailed(CFTDCPackage* package, uint16_t topic);
  void OnRspQryMsgNotify(CFTDCPackage* package, uint16_t topic);
  void OnRspQryInvestorPositionDetail(CFTDCPackage* package, uint16_t topic);
  void OnRspQryInvestorPositionCombDetail(CFTDCPackage* package, uint16_t topic);
  void OnRtnDepthMarketData(CFTDCPackage* package, uint16_t topic);
  void OnRspSubMarketData(CFTDCPackage* package, uint16_t topic);
  void OnRspUnSubMarketData(CFTDCPackage* package, uint16_t topic);
  void OnRtnMultiChannelHeartBeat(CFTDCPackage* package, uint16_t topic);
  void OnRspQryInvestor(CFTDCPackage* package, uint16_t topic);
  void OnRspQrySystemTime(CFTDCPackage* package, uint16_t topic);
  void OnRspGetMarketTopic(CFTDCPackage* package, uint16_t topic);
  void OnRspQryMarginPrefParam(CFTDCPackage* package, uint16_t topic);
  void OnRspDSUserCertification(CFTDCPackage* package, uint16_t topic);
  void OnRspDSProxySubmitInfo(CFTDCPackage* package, uint16_t topic);
  void OnRspDSOfflineInfo(CFTDCPackage* package, uint16_t topic);
  void OnRspSetInvestorTradingRight(CFTDCPackage* package, uint16_t topic);
  void OnRspQryInvestorTradingRight(CFTDCPackage* package, uint16_t topic);
  void OnRspForwardRiskWarning(CFTDCPackage* package, uint16_t topic);
  void OnRtnRiskWarningConfirmation(CFTDCPackage* package, uint16_t topic);
  void OnRtnOrderInsert(CFTDCPackage* package, uint16_t topic);
  void OnRtnOrderAction(CFTDCPackage* package, uint16_t topic);
  void OnRtnMarginTemplateChange(CFTDCPackage* package, uint16_t topic);
  void OnRtnInvestorMarginTemplateChange(CFTDCPackage* package, uint16_t topic);
  void OnRtnFeeTemplateChange(CFTDCPackage* package, uint16_t topic);
  void OnRtnInvestorFeeTemplateChange(CFTDCPackage* package, uint16_t topic);
  void OnRtnRiskNotify(CFTDCPackage* package, uint16_t topic);
  void OnRspQuerySettlementInfo(CFTDCPackage* package, uint16_t topic);
  void OnRspTradingAccountPasswordUpdate(CFTDCPackage* package, uint16_t topic);
  void OnRspQueryEWarrantOffset(CFTDCPackage* package, uint16_t topic);
  void OnRspQueryTransferSeriaOffset(CFTDCPackage* package, uint16_t topic);
  void OnRspQueryAccountRegister(CFTDCPackage* package, uint16_t topic);
  void OnRspFromBankToFutureByFuture(CFTDCPackage* package, uint16_t topic);
  void OnRtnFromBankToFutureByFuture(CFTDCPackage* package, uint16_t topic);
  void OnRspFromFutureToBankByFuture(CFTDCPackage* package, uint16_t topic);
  void OnRtnFromFutureToBankByFuture(CFTDCPackage* package, uint16_t topic);
  void OnRtnFromFutureToBankByBank(CFTDCPackage* package, uint16_t topic);
  void OnErrRtnFromFutureToBankByBank(CFTDCPackage* package, uint16_t topic);
  void OnRtnFromBankToFutureByBank(CFTDCPackage* package, uint16_t topic);
  void OnErrRtnFromBankToFutureByBank(CFTDCPackage* package, uint16_t topic);
  void OnRspQueryBankAccountMoneyByFuture(CFTDCPackage* package, uint16_t topic);
  void OnRtnQueryBankBalanceByFuture(CFTDCPackage* package, uint16_t topic);
  void OnRtnOpenAccountByBank(CFTDCPackage* package, uint16_t topic);
  void OnRtnCancelAccountByBank(CFTDCPackage* package, uint16_t topic);
  void OnRspFromBankToFutureByBank(CFTDCPackage* package, uint16_t topic);
  void OnRspFromFutureToBankByBank(CFTDCPackage* package, uint16_t topic);
  void OnRtnFromBankToFutureByJSD(CFTDCPackage* package, uint16_t topic);
  void OnRtnFromFutureToBankByJSD(CFTDCPackage* package, uint16_t topic);
  void OnRtnTransferInvestorAccountChanged(CFTDCPackage* package, uint16_t topic);
  void OnRspSignUpAccountByFuture(CFTDCPackage* package, uint16_t topic);
  void OnRspCancleAccountByFuture(CFTDCPackage* package, uint16_t topic);
  void OnRspQuerySignUpOrCancleAccountStatus(CFTDCPackage* package, uint16_t topic);
  void OnRspChangeAccountByFuture(CFTDCPackage* package, uint16_t topic);
  void OnRtnTransferInvestorMoneyChanged(CFTDCPackage* package, uint16_t topic);
  void OnRspQueryMaxOrderVolume(CFTDCPackage* package, uint16_t topic);
  void OnRspQueryContractBank(CFTDCPackage* package, uint16_t topic);
  void OnRspQryPartAccount(CFTDCPackage* package, uint16_t topic);
  void OnRspSendRiskNotify(CFTDCPackage* package, uint16_t topic);
  void OnRspAgentBindInvestor(CFTDCPackage* package, uint16_t topic);
  void OnRspQryCreditLimit(CFTDCPackage* package, uint16_t topic);
  void OnRspOpenSimTradeAccount(CFTDCPackage* package, uint16_t topic);
  void OnRspCheckOpenSimTradeAccount(CFTDCPackage* package, uint16_t topic);
  void OnRspCFMMCTradingAccountKey(CFTDCPackage* package, uint16_t topic);
  void OnRtnMsgNotify(CFTDCPackage* package, uint16_t topic);
  void OnRtnClientPositionChange(CFTDCPackage* package, uint16_t topic);
  void OnRtnInvestorAccountChange(CFTDCPackage* package, uint16_t topic);
  void OnRspQryEnableRtnMoneyPositoinChange(CFTDCPackage* package, uint16_t topic);
  void OnRspOrderInsertAccept(CFTDCPackage* package, uint16_t topic);
  void OnRspOrderActionAccept(CFTDCPackage* package, uint16_t topic);
  void OnRspQuoteInsertAccept(CFTDCPackage* package, uint16_t topic);
  void OnRspQuoteActionAccept(CFTDCPackage* package, uint16_t topic);
  void OnRspForQuoteAccept(CFTDCPackage* package, uint16_t topic);
  void OnRspExecOrderInsertAccept(CFTDCPackage* package, uint16_t topic);
  void OnRspExecOrderActionAccept(CFTDCPackage* package, uint16_t topic);
  void OnRtnClientPositionChangeMD(CFTDCPackage* package, uint16_t topic);
  void OnRtnInvestorAccountChangeMD(CFTDCPackage* package, uint16_t topic);
  void OnRspQueryHisOrder(CFTDCPackage* package, uint16_t topic);
  void OnRspQueryHisTrade(CFTDCPackage* package, uint16_t topic);
  void OnRspCurrencyPledge(CFTDCPackage* package, uint16_t topic);
  void OnRspDropOrder(CFTDCPackage* package, uint16_t topic);
  void OnRspExQryOrder(CFTDCPackage* package, uint16_t topic);
  void OnRspApiReqLimit(CFTDCPackage* package, uint16_t topic);
  void OnErrRtnForQuote(CFTDCPackage* package, uint16_t topic);
  void OnErrRtnMarginCombAction(CFTDCPackage* package, uint16_t topic);
  void OnRspExecSelfCloseInsert(CFTDCPackage* package, uint16_t topic);
  void OnErrRtnExecSelfCloseInsert(CFTDCPackage* package, uint16_t topic);
  void OnRspExecSelfCloseAction(CFTDCPackage* package, uint16_t topic);
  void OnErrRtnExecSelfCloseAction(CFTDCPackage* package, uint16_t topic);
  void OnRspExecSelfCloseInsertAccept(CFTDCPackage* package, uint16_t topic);
  void OnRspExecSelfCloseActionAccept(CFTDCPackage* package, uint16_t topic);
  void OnRspQrySpotClosePrice(CFTDCPackage* package, uint16_t topic);
  void OnRspQryOptionTradeCost(CFTDCPackage* package, uint16_t topic);
  void OnRspQryCombAction(CFTDCPackage* package, uint16_t topic);
  void OnRspQryProduct(CFTDCPackage* package, uint16_t topic);
  void OnRtnProductStatus(CFTDCPackage* package, uint16_t topic);
  void OnRtnExecSelfClose(CFTDCPackage* package, uint16_t topic);
  void OnRspExecSelfClose(CFTDCPackage* package, uint16_t topic);
  void OnRspMarginCombCancel(CFTDCPackage* package, uint16_t topic);
  void OnRspQryMarginCombCancel(CFTDCPackage* package, uint16_t topic);
  void OnRspAdminOrderInsert(CFTDCPackage* package, uint16_t topic);
  void OnRspMarginCombActionAccept(CFTDCPackage* package, uint16_t topic);
  void OnRspChangeCenter(CFTDCPackage* package, uint16_t topic);
  void OnRspQryTradeCenter(CFTDCPackage* package, uint16_t topic);
  void OnRspMarginCombCancelAccept(CFTDCPackage* package, uint16_t topic);
  void OnErrRtnMarginCombCancel(CFTDCPackage* package, uint16_t topic);
  void OnRspParkedOrderInsert(CFTDCPackage* package, uint16_t topic);
  void OnRspParkedOrderAction(CFTDCPackage* package, uint16_t topic);
  void OnRspQryParkedOrder(CFTDCPackage* package, uint16_t topic);
  void OnRspConditionalOrderInsert(CFTDCPackage* package, uint16_t topic);
  void OnRspConditionalOrderAction(CFTDCPackage* package, uint16_t topic);
  void OnRspQryConditionalOrder(CFTDCPackage* package, uint16_t topic);
  void OnRtnParkedOrder(CFTDCPackage* package, uint16_t topic);
  void OnRtnConditionalOrder(CFTDCPackage* package, uint16_t topic);
  void OnRspQueryHisTransferSerial(CFTDCPackage* package, uint16_t topic);
  void OnRspQryQuote(CFTDCPackage* package, uint16_t topic);
  void OnRspQryExecOrder(CFTDCPackage* package, uint16_t topic);

  // A certificate answered as failed because its pieces overran their limit; its
  // further pieces are ignored up to its last (reactor thread).
  bool m_bCertificateOverflow = false;
};

}  // namespace tavir_wux
