// Generated from tools/traderapi/traderapi.txt by tools/traderapi/generate.py; do not edit.
//
// Internal to the trader library. The generated part of the trader API object: every
// operation that goes unchanged to its engine, every engine callback that goes unchanged
// to the application, and the members they use. What the table marks own is written by
// hand in CFtdcTraderApiImpl. Operations run on the caller's thread and take no lock of
// their own; callbacks run on the calling engine's reactor thread.
#pragma once

#include <atomic>

// The engine interfaces bring the records with their descriptions; they come first.
#include "vimboapi/zenquserapi/ZenqFtdcUserApi.h"
#include "traderapi/ZenqFtdcTraderApi.h"

namespace tavir_wux {

class CFtdcTraderApiRouting : public CZenqFtdcTraderApi, public CZenqFtdcUserSpi {
 public:
  int Join() override;
  const char* GetTradingDay() override;
  void RegisterFront(const char* pszFrontAddress) override;
  void RegisterQryFront(const char* pszFrontAddress) override;
  void RegisterNameServer(const char* pszNsAddress, const char* pszUserInfo) override;
  int RegisterCertificateFile(const char* pszCertFileName, const char* pszKeyFileName, const char* pszCaFileName, const char* pszKeyFilePassword) override;
  void SubscribePrivateTopic(TResumeType nResumeType) override;
  void SubscribePublicTopic(TResumeType nResumeType) override;
  void SubscribeUserTopic(TResumeType nResumeType) override;
  void SubscribeForQuote(TResumeType nResumeType) override;
  void SetHeartbeatTimeout(unsigned int timeout) override;
  int RegisterDSProxyUserCert(CFTDZenqDSProxyCheckUserInfoField* pDSProxyCheckUserInfo, CFTDZenqDSProxyUserCertInField* pDSProxyUserCertIn, CFTDZenqDSProxyUserCertOutField* pDSProxyUserCertOut) override;
  int ReqUserLogout(CFTDZenqReqUserLogoutField* pReqUserLogout, int nRequestID) override;
  int ReqUserPasswordUpdate(CFTDZenqUserPasswordUpdateField* pUserPasswordUpdate, int nRequestID) override;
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
  int ReqQryComplianceParam(CFTDZenqQryComplianceParamField* pQryComplianceParam, int nRequestID) override;
  int ReqQryInvestorFee(CFTDZenqQryInvestorFeeField* pQryInvestorFee, int nRequestID) override;
  int ReqQryInvestorMargin(CFTDZenqQryInvestorMarginField* pQryInvestorMargin, int nRequestID) override;
  int ReqQryInvestorCombPosition(CFTDZenqQryInvestorCombPositionField* pQryInvestorCombPosition, int nRequestID) override;
  int ReqQryInstrumentGroup(CFTDZenqQryZenqInstrumentGroupField* pQryZenqInstrumentGroup, int nRequestID) override;
  int ReqQryClientMarginCombType(CFTDZenqQryClientMarginCombTypeField* pQryClientMarginCombType, int nRequestID) override;
  int ReqExecOrderInsert(CFTDZenqInputExecOrderField* pInputExecOrder, int nRequestID) override;
  int ReqExecOrderAction(CFTDZenqInputExecOrderActionField* pInputExecOrderAction, int nRequestID) override;
  int ReqQrySettlementInfoConfirm(CFTDZenqInputSettlementInfoConfirmField* pInputSettlementInfoConfirm, int nRequestID) override;
  int ReqQryOrderFailed(CFTDZenqQryOrderFailedField* pQryOrderFailed, int nRequestID) override;
  int ReqQryInvestorPositionDetail(CFTDZenqReqQryInvestorPositionDetailField* pReqQryInvestorPositionDetail, int nRequestID) override;
  int ReqQryInvestorPositionCombDetail(CFTDZenqReqQryInvestorPositionCombDetailField* pReqQryInvestorPositionCombDetail, int nRequestID) override;
  int ReqQrySystemTime(CFTDZenqReqQrySystemTimeField* pReqQrySystemTime, int nRequestID) override;
  int ReqQryMarginPrefParam(CFTDZenqReqQryMarginPrefParamField* pReqQryMarginPrefParam, int nRequestID) override;
  int ReqDSUserCertification(CFTDZenqDSUserInfoField* pDSUserInfo, int nRequestID) override;
  int ReqDSProxySubmitInfo(CFTDZenqDSProxySubmitDataField* pDSProxySubmitData, int nRequestID) override;
  int ReqQuerySettlementInfo(CFTDZenqSettlementQryReqField* pSettlementQryReq, int nRequestID) override;
  int ReqTradingAccountPasswordUpdate(CFTDZenqTradingAccountPasswordUpdateReqField* pTradingAccountPasswordUpdateReq, int nRequestID) override;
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
  int ReqOpenSimTradeAccount(CFTDZenqSimTradeAccountInfoField* pSimTradeAccountInfo, int nRequestID) override;
  int ReqCheckOpenSimTradeAccount(CFTDZenqSimTradeAccountInfoField* pSimTradeAccountInfo, int nRequestID) override;
  int ReqCFMMCTradingAccountKey(CFTDZenqCFMMCTradingAccountKeyReqField* pCFMMCTradingAccountKeyReq, int nRequestID) override;
  int ReqQryEnableRtnMoneyPositoinChange(CFTDZenqEnableRtnMoneyPositoinChangeField* pEnableRtnMoneyPositoinChange, int nRequestID) override;
  int ReqQueryHisOrder(CFTDZenqQryHisOrderField* pQryHisOrder, int nRequestID) override;
  int ReqQueryHisTrade(CFTDZenqQryHisTradeField* pQryHisTrade, int nRequestID) override;
  int ReqCurrencyPledge(CFTDZenqCurrencyPledgeField* pCurrencyPledge, int nRequestID) override;
  int ReqExecSelfCloseInsert(CFTDZenqInputExecSelfCloseField* pInputExecSelfClose, int nRequestID) override;
  int ReqExecSelfCloseAction(CFTDZenqInputExecSelfCloseActionField* pInputExecSelfCloseAction, int nRequestID) override;
  int ReqQrySpotPrevClosePrice(CFTDZenqQrySpotPrevClosePriceField* pQrySpotPrevClosePrice, int nRequestID) override;
  int ReqQryOptionTradeCost(CFTDZenqQryOptionTradeCostField* pQryOptionTradeCost, int nRequestID) override;
  int ReqQryCombAction(CFTDZenqQryInputCombActionField* pQryInputCombAction, int nRequestID) override;
  int ReqQryProduct(CFTDZenqQryProductField* pQryProduct, int nRequestID) override;
  int ReqQryExecSelfClose(CFTDZenqQryExecSelfCloseField* pQryExecSelfClose, int nRequestID) override;
  int ReqMarginCombCancel(CFTDZenqAPIInputMarginCombCancelField* pAPIInputMarginCombCancel, int nRequestID) override;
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

  void OnFrontConnected() override;
  void OnHeartBeatWarning(int nTimeLapse) override;
  void OnPackageStart(int nTopicID, int nSequenceNo) override;
  void OnPackageEnd(int nTopicID, int nSequenceNo) override;
  void OnRspError(CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;
  void OnRspUserPasswordUpdate(CFTDZenqUserPasswordUpdateField* pUserPasswordUpdate, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;
  void OnRspSettlementInfoConfirm(CFTDZenqSettlementInfoConfirmField* pSettlementInfoConfirm, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;
  void OnRspMsgNotifyConfirm(CFTDZenqMsgNotifyConfirmField* pMsgNotifyConfirm, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;
  void OnRspOrderInsert(CFTDZenqInputOrderField* pInputOrder, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;
  void OnRspOrderAction(CFTDZenqOrderActionField* pOrderAction, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;
  void OnRspQuoteInsert(CFTDZenqInputQuoteField* pInputQuote, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;
  void OnRspQuoteAction(CFTDZenqQuoteActionField* pQuoteAction, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;
  void OnRspForQuote(CFTDZenqReqForQuoteField* pReqForQuote, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;
  void OnRspMarginCombAction(CFTDZenqInputMarginCombActionField* pInputMarginCombAction, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;
  void OnRtnFlowMessageCancel(CFTDZenqFlowMessageCancelField* pFlowMessageCancel) override;
  void OnRtnTrade(CFTDZenqTradeField* pTrade) override;
  void OnRtnOrder(CFTDZenqOrderField* pOrder) override;
  void OnErrRtnOrderInsert(CFTDZenqInputOrderField* pInputOrder, CFTDZenqRspInfoField* pRspInfo) override;
  void OnErrRtnOrderAction(CFTDZenqOrderActionField* pOrderAction, CFTDZenqRspInfoField* pRspInfo) override;
  void OnRtnInvestorAccountDeposit(CFTDZenqInvestorAccountDepositResField* pInvestorAccountDepositRes) override;
  void OnRtnQuote(CFTDZenqRtnQuoteField* pRtnQuote) override;
  void OnErrRtnQuoteInsert(CFTDZenqInputQuoteField* pInputQuote, CFTDZenqRspInfoField* pRspInfo) override;
  void OnErrRtnQuoteAction(CFTDZenqQuoteActionField* pQuoteAction, CFTDZenqRspInfoField* pRspInfo) override;
  void OnRtnForQuote(CFTDZenqReqForQuoteField* pReqForQuote) override;
  void OnRtnMarginCombAction(CFTDZenqInputMarginCombActionField* pInputMarginCombAction) override;
  void OnRspQryOrder(CFTDZenqOrderField* pOrder, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;
  void OnRspQryTrade(CFTDZenqTradeField* pTrade, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;
  void OnRspQryUserInvestor(CFTDZenqRspUserInvestorField* pRspUserInvestor, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;
  void OnRspQryTradingCode(CFTDZenqRspTradingCodeField* pRspTradingCode, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;
  void OnRspQryInvestorAccount(CFTDZenqRspInvestorAccountField* pRspInvestorAccount, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;
  void OnRspQryInstrument(CFTDZenqRspInstrumentField* pRspInstrument, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;
  void OnRspQryExchange(CFTDZenqRspExchangeField* pRspExchange, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;
  void OnRspQryInvestorPosition(CFTDZenqRspInvestorPositionField* pRspInvestorPosition, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;
  void OnRspQryComplianceParam(CFTDZenqRspComplianceParamField* pRspComplianceParam, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;
  void OnRspQryInvestorFee(CFTDZenqInvestorFeeField* pInvestorFee, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;
  void OnRspQryInvestorMargin(CFTDZenqInvestorMarginField* pInvestorMargin, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;
  void OnRspQryInvestorCombPosition(CFTDZenqRspInvestorCombPositionField* pRspInvestorCombPosition, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;
  void OnRspQryInstrumentGroup(CFTDZenqRspInstrumentGroupField* pRspInstrumentGroup, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;
  void OnRspQryClientMarginCombType(CFTDZenqRspClientMarginCombTypeField* pRspClientMarginCombType, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;
  void OnRspExecOrderInsert(CFTDZenqInputExecOrderField* pInputExecOrder, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;
  void OnRspExecOrderAction(CFTDZenqInputExecOrderActionField* pInputExecOrderAction, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;
  void OnRtnExecOrder(CFTDZenqExecOrderField* pExecOrder) override;
  void OnErrRtnExecOrderInsert(CFTDZenqInputExecOrderField* pInputExecOrder, CFTDZenqRspInfoField* pRspInfo) override;
  void OnErrRtnExecOrderAction(CFTDZenqInputExecOrderActionField* pInputExecOrderAction, CFTDZenqRspInfoField* pRspInfo) override;
  void OnRspQrySettlementInfoConfirm(CFTDZenqSettlementInfoConfirmField* pSettlementInfoConfirm, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;
  void OnRspQryOrderFailed(CFTDZenqOrderInsertFailedField* pOrderInsertFailed, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;
  void OnRspQryInvestorPositionDetail(CFTDZenqRspQryInvestorPositionDetailField* pRspQryInvestorPositionDetail, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;
  void OnRspQryInvestorPositionCombDetail(CFTDZenqRspQryInvestorPositionCombDetailField* pRspQryInvestorPositionCombDetail, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;
  void OnRspQrySystemTime(CFTDZenqRspQrySystemTimeField* pRspQrySystemTime, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;
  void OnRspQryMarginPrefParam(CFTDZenqRspQryMarginPrefParamField* pRspQryMarginPrefParam, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;
  void OnRspDSUserCertification(CFTDZenqDSUserCertRspDataField* pDSUserCertRspData, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;
  void OnRspDSProxySubmitInfo(CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;
  void OnRspQuerySettlementInfo(CFTDZenqSettlementRspField* pSettlementRsp, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;
  void OnRspTradingAccountPasswordUpdate(CFTDZenqTradingAccountPasswordUpdateRspField* pTradingAccountPasswordUpdateRsp, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;
  void OnRspQueryTransferSeriaOffset(CFTDZenqTransferSerialFieldRspField* pTransferSerialFieldRsp, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;
  void OnRspQueryAccountRegister(CFTDZenqAccountregisterRspField* pAccountregisterRsp, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;
  void OnRspFromBankToFutureByFuture(CFTDZenqTransferFieldReqField* pTransferFieldReq, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;
  void OnRtnFromBankToFutureByFuture(CFTDZenqTransferFieldReqField* pTransferFieldReq) override;
  void OnRspFromFutureToBankByFuture(CFTDZenqTransferFieldReqField* pTransferFieldReq, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;
  void OnRtnFromFutureToBankByFuture(CFTDZenqTransferFieldReqField* pTransferFieldReq) override;
  void OnRtnFromFutureToBankByBank(CFTDZenqTransferFieldReqField* pTransferFieldReq) override;
  void OnRtnFromBankToFutureByBank(CFTDZenqTransferFieldReqField* pTransferFieldReq) override;
  void OnRspQueryBankAccountMoneyByFuture(CFTDZenqAccountFieldRspField* pAccountFieldRsp, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;
  void OnRtnQueryBankBalanceByFuture(CFTDZenqAccountFieldRtnField* pAccountFieldRtn) override;
  void OnRtnOpenAccountByBank(CFTDZenqSignUpOrCancleAccountRspFieldField* pSignUpOrCancleAccountRspField) override;
  void OnRtnCancelAccountByBank(CFTDZenqSignUpOrCancleAccountRspFieldField* pSignUpOrCancleAccountRspField) override;
  void OnRspFromBankToFutureByBank(CFTDZenqTransferFieldReqField* pTransferFieldReq, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;
  void OnRspFromFutureToBankByBank(CFTDZenqTransferFieldReqField* pTransferFieldReq, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;
  void OnRtnFromBankToFutureByJSD(CFTDZenqJSDMoneyField* pJSDMoney) override;
  void OnRtnFromFutureToBankByJSD(CFTDZenqJSDMoneyField* pJSDMoney) override;
  void OnRtnTransferInvestorAccountChanged(CFTDZenqTransferFieldReqField* pTransferFieldReq) override;
  void OnRspSignUpAccountByFuture(CFTDZenqSignUpOrCancleAccountRspFieldField* pSignUpOrCancleAccountRspField, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;
  void OnRspCancleAccountByFuture(CFTDZenqSignUpOrCancleAccountRspFieldField* pSignUpOrCancleAccountRspField, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;
  void OnRspQuerySignUpOrCancleAccountStatus(CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField* pQuerySignUpOrCancleAccountStatusRspField, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;
  void OnRspChangeAccountByFuture(CFTDZenqChangeAccountRspFieldField* pChangeAccountRspField, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;
  void OnRtnTransferInvestorMoneyChanged(CFTDZenqSyncMoneyTransferField* pSyncMoneyTransfer) override;
  void OnRspQueryMaxOrderVolume(CFTDZenqRspQueryMaxOrderVolumeField* pRspQueryMaxOrderVolume, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;
  void OnRspQueryContractBank(CFTDZenqQryContractBankRspField* pQryContractBankRsp, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;
  void OnRspOpenSimTradeAccount(CFTDZenqSimTradeAccountInfoField* pSimTradeAccountInfo, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;
  void OnRspCheckOpenSimTradeAccount(CFTDZenqSimTradeAccountInfoField* pSimTradeAccountInfo, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;
  void OnRspCFMMCTradingAccountKey(CFTDZenqCFMMCTradingAccountKeyRspField* pCFMMCTradingAccountKeyRsp, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;
  void OnRtnMsgNotify(CFTDZenqMsgNotifyField* pMsgNotify) override;
  void OnRtnClientPositionChange(CFTDZenqClientPositionChangeField* pClientPositionChange) override;
  void OnRtnInvestorAccountChange(CFTDZenqInvestorAccountChangeField* pInvestorAccountChange) override;
  void OnRspQryEnableRtnMoneyPositoinChange(CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;
  void OnRspOrderInsertAccept(CFTDZenqInputOrderField* pInputOrder, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;
  void OnRspOrderActionAccept(CFTDZenqOrderActionField* pOrderAction, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;
  void OnRspQuoteInsertAccept(CFTDZenqInputQuoteField* pInputQuote, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;
  void OnRspQuoteActionAccept(CFTDZenqQuoteActionField* pQuoteAction, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;
  void OnRspForQuoteAccept(CFTDZenqReqForQuoteField* pReqForQuote, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;
  void OnRspExecOrderInsertAccept(CFTDZenqInputExecOrderField* pInputExecOrder, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;
  void OnRspExecOrderActionAccept(CFTDZenqInputExecOrderActionField* pInputExecOrderAction, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;
  void OnRtnClientPositionChangeMD(CFTDZenqClientPositionProfitChangeField* pClientPositionProfitChange) override;
  void OnRtnInvestorAccountChangeMD(CFTDZenqInvestorAccountProfitChangeField* pInvestorAccountProfitChange) override;
  void OnRspQueryHisOrder(CFTDZenqOrderField* pOrder, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;
  void OnRspQueryHisTrade(CFTDZenqTradeField* pTrade, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;
  void OnRspCurrencyPledge(CFTDZenqCurrencyPledgeField* pCurrencyPledge, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;
  void OnErrRtnForQuote(CFTDZenqReqForQuoteField* pReqForQuote, CFTDZenqRspInfoField* pRspInfo) override;
  void OnErrRtnMarginCombAction(CFTDZenqInputMarginCombActionField* pInputMarginCombAction, CFTDZenqRspInfoField* pRspInfo) override;
  void OnRspExecSelfCloseInsert(CFTDZenqExecSelfCloseField* pExecSelfClose, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;
  void OnErrRtnExecSelfCloseInsert(CFTDZenqExecSelfCloseField* pExecSelfClose, CFTDZenqRspInfoField* pRspInfo) override;
  void OnRspExecSelfCloseAction(CFTDZenqExecSelfCloseActionField* pExecSelfCloseAction, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;
  void OnErrRtnExecSelfCloseAction(CFTDZenqExecSelfCloseActionField* pExecSelfCloseAction, CFTDZenqRspInfoField* pRspInfo) override;
  void OnRspExecSelfCloseInsertAccept(CFTDZenqExecSelfCloseField* pExecSelfClose, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;
  void OnRspExecSelfCloseActionAccept(CFTDZenqExecSelfCloseActionField* pExecSelfCloseAction, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;
  void OnRspQrySpotClosePrice(CFTDZenqSportClosePriceField* pSportClosePrice, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;
  void OnRspQryOptionTradeCost(CFTDZenqOptionTradeCostField* pOptionTradeCost, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;
  void OnRspQryCombAction(CFTDZenqQryCombActionField* pQryCombAction, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;
  void OnRspQryProduct(CFTDZenqProductField* pProduct, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;
  void OnRtnProductStatus(CFTDZenqProductStatusField* pProductStatus) override;
  void OnRtnExecSelfClose(CFTDZenqExecSelfCloseField* pExecSelfClose) override;
  void OnRspExecSelfClose(CFTDZenqExecSelfCloseField* pExecSelfClose, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;
  void OnRspMarginCombCancel(CFTDZenqAPIMarginCombCancelField* pAPIMarginCombCancel, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;
  void OnRspMarginCombActionAccept(CFTDZenqInputMarginCombActionField* pInputMarginCombAction, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;
  void OnRspChangeCenter(CFTDZenqRspChangeCenterField* pRspChangeCenter, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;
  void OnRspQryTradeCenter(CFTDZenqRspTradeCenterField* pRspTradeCenter, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;
  void OnRspMarginCombCancelAccept(CFTDZenqAPIInputMarginCombCancelField* pAPIInputMarginCombCancel, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;
  void OnErrRtnMarginCombCancel(CFTDZenqAPIMarginCombCancelField* pAPIMarginCombCancel, CFTDZenqRspInfoField* pRspInfo) override;
  void OnRspParkedOrderInsert(CFTDZenqParkedOrderInsertField* pParkedOrderInsert, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;
  void OnRspParkedOrderAction(CFTDZenqParkedOrderActionField* pParkedOrderAction, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;
  void OnRspQryParkedOrder(CFTDZenqParkedOrderField* pParkedOrder, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;
  void OnRspConditionalOrderInsert(CFTDZenqConditionalOrderInsertField* pConditionalOrderInsert, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;
  void OnRspConditionalOrderAction(CFTDZenqConditionalOrderActionField* pConditionalOrderAction, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;
  void OnRspQryConditionalOrder(CFTDZenqConditionalOrderField* pConditionalOrder, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;
  void OnRtnParkedOrder(CFTDZenqParkedOrderField* pParkedOrder) override;
  void OnRtnConditionalOrder(CFTDZenqConditionalOrderField* pConditionalOrder) override;
  void OnRspQueryHisTransferSerial(CFTDZenqHisTransferSerialFieldRspField* pHisTransferSerialFieldRsp, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;
  void OnRspQryQuote(CFTDZenqQuoteField* pQuote, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;
  void OnRspQryExecOrder(CFTDZenqExecOrderField* pExecOrder, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override;

 protected:
  // Takes both engines, which stay owned by the object (released by Release).
  CFtdcTraderApiRouting(CZenqFtdcUserApi* tradeApi, CZenqFtdcUserApi* queryApi);
  virtual ~CFtdcTraderApiRouting() = default;

  // The application's callback object, or null before RegisterSpi.
  CZenqFtdcTraderSpi* UserSpi() const { return m_pUserSpi.load(std::memory_order_acquire); }

  CZenqFtdcUserApi* m_pTradeApi;  // owned; kind "TraderApi"; released by Release only
  CZenqFtdcUserApi* m_pQueryApi;  // owned; kind "QryApi"; released by Release only
  // Not owned. Written by RegisterSpi, read on both reactor threads.
  std::atomic<CZenqFtdcTraderSpi*> m_pUserSpi;
};

}  // namespace tavir_wux
