// Generated from tools/traderapi/traderapi.txt by tools/traderapi/generate.py; do not edit.
//
// Public. The trader library's interface. An application creates the trader API object
// with CZenqFtdcTraderApi::CreateFtdcTraderApi, registers its CZenqFtdcTraderSpi, fronts
// and topic subscriptions, calls Init, trades and queries through the operations (from
// any thread) and ends the object with Release, never with delete. The object runs two
// connections, trading and query, each on a thread of its own: callbacks arrive on both
// threads, at the same time. Records passed to a callback live only for the call. A null
// text argument is taken as the empty text, except a log name (see OpenRequestLog).
#pragma once

#include "ZenqFtdcUserApiStruct.h"

#ifndef WUX_EXPORT
#define WUX_EXPORT __attribute__((visibility("default")))
#endif

// Resume type of a topic subscription: 0 restart, 1 resume, 2 quick (see
// SubscribePrivateTopic).
typedef int TResumeType;

// The application's callback object. Every callback does nothing unless overridden.
// The library never deletes it; it must outlive the trader API object's Release.
// OnQryFrontConnected and OnQryFrontDisconnected are never called.
class CZenqFtdcTraderSpi {
 public:
  virtual void OnFrontConnected() {}  // 0
  virtual void OnQryFrontConnected() {}  // 1
  // The trading connection ended; the library connects again by itself, and after
  // OnFrontConnected the application logs in again. nReason says why:
  //   0x1001  reading failed: the front closed or reset the connection;
  //   0x1002  writing to the connection failed;
  //   0x2001  nothing came from the front for the heartbeat time-out;
  //   0x2002  a keep-alive could not be sent; not given by this library, where a
  //           failed send ends as 0x1002;
  //   0x2003  malformed XMP framing from the front;
  //   0xA001  a malformed FTDC package, or a gap in a topic's sequence numbers.
  // No other reason comes. Release ends the connection without this callback. The
  // callback is the trading connection's only: the query connection ends for the same
  // reasons, its heartbeat time-out included, with no callback, only the printed line
  // "disconnected with qryfront,reason=N" (N in decimal: 8193 for 0x2001). Requests not
  // yet taken by the front are lost (see ReqUserLogin).
  virtual void OnFrontDisconnected(int /*nReason*/) {}  // 2
  virtual void OnQryFrontDisconnected(int /*nReason*/) {}  // 3
  // nTimeLapse: the seconds nothing came from the front on either connection, counted
  // since its last package or its previous warning (see SetHeartbeatTimeout); the
  // connection stays.
  virtual void OnHeartBeatWarning(int /*nTimeLapse*/) {}  // 4
  virtual void OnPackageStart(int /*nTopicID*/, int /*nSequenceNo*/) {}  // 5
  virtual void OnPackageEnd(int /*nTopicID*/, int /*nSequenceNo*/) {}  // 6
  virtual void OnRspError(CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 7
  virtual void OnRspUserLogin(CFTDZenqRspUserLoginField* /*pRspUserLogin*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 8
  virtual void OnRspUserLogout(CFTDZenqRspUserLogoutField* /*pRspUserLogout*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 9
  virtual void OnRspUserPasswordUpdate(CFTDZenqUserPasswordUpdateField* /*pUserPasswordUpdate*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 10
  virtual void OnRspSettlementInfoConfirm(CFTDZenqSettlementInfoConfirmField* /*pSettlementInfoConfirm*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 11
  virtual void OnRspMsgNotifyConfirm(CFTDZenqMsgNotifyConfirmField* /*pMsgNotifyConfirm*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 12
  virtual void OnRspOrderInsert(CFTDZenqInputOrderField* /*pInputOrder*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 13
  virtual void OnRspOrderAction(CFTDZenqOrderActionField* /*pOrderAction*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 14
  virtual void OnRspQuoteInsert(CFTDZenqInputQuoteField* /*pInputQuote*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 15
  virtual void OnRspQuoteAction(CFTDZenqQuoteActionField* /*pQuoteAction*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 16
  virtual void OnRspForQuote(CFTDZenqReqForQuoteField* /*pReqForQuote*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 17
  virtual void OnRspMarginCombAction(CFTDZenqInputMarginCombActionField* /*pInputMarginCombAction*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 18
  virtual void OnRtnFlowMessageCancel(CFTDZenqFlowMessageCancelField* /*pFlowMessageCancel*/) {}  // 19
  virtual void OnRtnTrade(CFTDZenqTradeField* /*pTrade*/) {}  // 20
  virtual void OnRtnOrder(CFTDZenqOrderField* /*pOrder*/) {}  // 21
  virtual void OnErrRtnOrderInsert(CFTDZenqInputOrderField* /*pInputOrder*/, CFTDZenqRspInfoField* /*pRspInfo*/) {}  // 22
  virtual void OnErrRtnOrderAction(CFTDZenqOrderActionField* /*pOrderAction*/, CFTDZenqRspInfoField* /*pRspInfo*/) {}  // 23
  virtual void OnRtnInvestorAccountDeposit(CFTDZenqInvestorAccountDepositResField* /*pInvestorAccountDepositRes*/) {}  // 24
  virtual void OnRtnQuote(CFTDZenqRtnQuoteField* /*pRtnQuote*/) {}  // 25
  virtual void OnErrRtnQuoteInsert(CFTDZenqInputQuoteField* /*pInputQuote*/, CFTDZenqRspInfoField* /*pRspInfo*/) {}  // 26
  virtual void OnErrRtnQuoteAction(CFTDZenqQuoteActionField* /*pQuoteAction*/, CFTDZenqRspInfoField* /*pRspInfo*/) {}  // 27
  virtual void OnRtnForQuote(CFTDZenqReqForQuoteField* /*pReqForQuote*/) {}  // 28
  virtual void OnRtnMarginCombAction(CFTDZenqInputMarginCombActionField* /*pInputMarginCombAction*/) {}  // 29
  virtual void OnRspQueryUserLogin(CFTDZenqRspUserLoginField* /*pRspUserLogin*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 30
  virtual void OnRspQryOrder(CFTDZenqOrderField* /*pOrder*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 31
  virtual void OnRspQryTrade(CFTDZenqTradeField* /*pTrade*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 32
  virtual void OnRspQryUserInvestor(CFTDZenqRspUserInvestorField* /*pRspUserInvestor*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 33
  virtual void OnRspQryTradingCode(CFTDZenqRspTradingCodeField* /*pRspTradingCode*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 34
  virtual void OnRspQryInvestorAccount(CFTDZenqRspInvestorAccountField* /*pRspInvestorAccount*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 35
  virtual void OnRspQryInstrument(CFTDZenqRspInstrumentField* /*pRspInstrument*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 36
  virtual void OnRspQryExchange(CFTDZenqRspExchangeField* /*pRspExchange*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 37
  virtual void OnRspQryInvestorPosition(CFTDZenqRspInvestorPositionField* /*pRspInvestorPosition*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 38
  virtual void OnRspQryComplianceParam(CFTDZenqRspComplianceParamField* /*pRspComplianceParam*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 39
  virtual void OnRspQryInvestorFee(CFTDZenqInvestorFeeField* /*pInvestorFee*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 40
  virtual void OnRspQryInvestorMargin(CFTDZenqInvestorMarginField* /*pInvestorMargin*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 41
  virtual void OnRspQryInvestorCombPosition(CFTDZenqRspInvestorCombPositionField* /*pRspInvestorCombPosition*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 42
  virtual void OnRspQryInstrumentGroup(CFTDZenqRspInstrumentGroupField* /*pRspInstrumentGroup*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 43
  virtual void OnRspQryClientMarginCombType(CFTDZenqRspClientMarginCombTypeField* /*pRspClientMarginCombType*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 44
  virtual void OnRspExecOrderInsert(CFTDZenqInputExecOrderField* /*pInputExecOrder*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 45
  virtual void OnRspExecOrderAction(CFTDZenqInputExecOrderActionField* /*pInputExecOrderAction*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 46
  virtual void OnRtnExecOrder(CFTDZenqExecOrderField* /*pExecOrder*/) {}  // 47
  virtual void OnErrRtnExecOrderInsert(CFTDZenqInputExecOrderField* /*pInputExecOrder*/, CFTDZenqRspInfoField* /*pRspInfo*/) {}  // 48
  virtual void OnErrRtnExecOrderAction(CFTDZenqInputExecOrderActionField* /*pInputExecOrderAction*/, CFTDZenqRspInfoField* /*pRspInfo*/) {}  // 49
  virtual void OnRspQrySettlementInfoConfirm(CFTDZenqSettlementInfoConfirmField* /*pSettlementInfoConfirm*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 50
  virtual void OnRspQryOrderFailed(CFTDZenqOrderInsertFailedField* /*pOrderInsertFailed*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 51
  virtual void OnRspQryInvestorPositionDetail(CFTDZenqRspQryInvestorPositionDetailField* /*pRspQryInvestorPositionDetail*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 52
  virtual void OnRspQryInvestorPositionCombDetail(CFTDZenqRspQryInvestorPositionCombDetailField* /*pRspQryInvestorPositionCombDetail*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 53
  virtual void OnRspQrySystemTime(CFTDZenqRspQrySystemTimeField* /*pRspQrySystemTime*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 54
  virtual void OnRspQryMarginPrefParam(CFTDZenqRspQryMarginPrefParamField* /*pRspQryMarginPrefParam*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 55
  virtual void OnRspDSUserCertification(CFTDZenqDSUserCertRspDataField* /*pDSUserCertRspData*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 56
  virtual void OnRspDSProxySubmitInfo(CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 57
  virtual void OnRspQuerySettlementInfo(CFTDZenqSettlementRspField* /*pSettlementRsp*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 58
  virtual void OnRspTradingAccountPasswordUpdate(CFTDZenqTradingAccountPasswordUpdateRspField* /*pTradingAccountPasswordUpdateRsp*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 59
  virtual void OnRspQueryTransferSeriaOffset(CFTDZenqTransferSerialFieldRspField* /*pTransferSerialFieldRsp*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 60
  virtual void OnRspQueryAccountRegister(CFTDZenqAccountregisterRspField* /*pAccountregisterRsp*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 61
  virtual void OnRspFromBankToFutureByFuture(CFTDZenqTransferFieldReqField* /*pTransferFieldReq*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 62
  virtual void OnRtnFromBankToFutureByFuture(CFTDZenqTransferFieldReqField* /*pTransferFieldReq*/) {}  // 63
  virtual void OnRspFromFutureToBankByFuture(CFTDZenqTransferFieldReqField* /*pTransferFieldReq*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 64
  virtual void OnRtnFromFutureToBankByFuture(CFTDZenqTransferFieldReqField* /*pTransferFieldReq*/) {}  // 65
  virtual void OnRtnFromFutureToBankByBank(CFTDZenqTransferFieldReqField* /*pTransferFieldReq*/) {}  // 66
  virtual void OnRtnFromBankToFutureByBank(CFTDZenqTransferFieldReqField* /*pTransferFieldReq*/) {}  // 67
  virtual void OnRspQueryBankAccountMoneyByFuture(CFTDZenqAccountFieldRspField* /*pAccountFieldRsp*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 68
  virtual void OnRtnQueryBankBalanceByFuture(CFTDZenqAccountFieldRtnField* /*pAccountFieldRtn*/) {}  // 69
  virtual void OnRtnOpenAccountByBank(CFTDZenqSignUpOrCancleAccountRspFieldField* /*pSignUpOrCancleAccountRspField*/) {}  // 70
  virtual void OnRtnCancelAccountByBank(CFTDZenqSignUpOrCancleAccountRspFieldField* /*pSignUpOrCancleAccountRspField*/) {}  // 71
  virtual void OnRspFromBankToFutureByBank(CFTDZenqTransferFieldReqField* /*pTransferFieldReq*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 72
  virtual void OnRspFromFutureToBankByBank(CFTDZenqTransferFieldReqField* /*pTransferFieldReq*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 73
  virtual void OnRtnFromBankToFutureByJSD(CFTDZenqJSDMoneyField* /*pJSDMoney*/) {}  // 74
  virtual void OnRtnFromFutureToBankByJSD(CFTDZenqJSDMoneyField* /*pJSDMoney*/) {}  // 75
  virtual void OnRtnTransferInvestorAccountChanged(CFTDZenqTransferFieldReqField* /*pTransferFieldReq*/) {}  // 76
  virtual void OnRspSignUpAccountByFuture(CFTDZenqSignUpOrCancleAccountRspFieldField* /*pSignUpOrCancleAccountRspField*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 77
  virtual void OnRspCancleAccountByFuture(CFTDZenqSignUpOrCancleAccountRspFieldField* /*pSignUpOrCancleAccountRspField*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 78
  virtual void OnRspQuerySignUpOrCancleAccountStatus(CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField* /*pQuerySignUpOrCancleAccountStatusRspField*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 79
  virtual void OnRspChangeAccountByFuture(CFTDZenqChangeAccountRspFieldField* /*pChangeAccountRspField*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 80
  virtual void OnRtnTransferInvestorMoneyChanged(CFTDZenqSyncMoneyTransferField* /*pSyncMoneyTransfer*/) {}  // 81
  virtual void OnRspQueryMaxOrderVolume(CFTDZenqRspQueryMaxOrderVolumeField* /*pRspQueryMaxOrderVolume*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 82
  virtual void OnRspQueryContractBank(CFTDZenqQryContractBankRspField* /*pQryContractBankRsp*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 83
  virtual void OnRspOpenSimTradeAccount(CFTDZenqSimTradeAccountInfoField* /*pSimTradeAccountInfo*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 84
  virtual void OnRspCheckOpenSimTradeAccount(CFTDZenqSimTradeAccountInfoField* /*pSimTradeAccountInfo*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 85
  virtual void OnRspCFMMCTradingAccountKey(CFTDZenqCFMMCTradingAccountKeyRspField* /*pCFMMCTradingAccountKeyRsp*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 86
  virtual void OnRtnMsgNotify(CFTDZenqMsgNotifyField* /*pMsgNotify*/) {}  // 87
  virtual void OnRtnClientPositionChange(CFTDZenqClientPositionChangeField* /*pClientPositionChange*/) {}  // 88
  virtual void OnRtnInvestorAccountChange(CFTDZenqInvestorAccountChangeField* /*pInvestorAccountChange*/) {}  // 89
  virtual void OnRspQryEnableRtnMoneyPositoinChange(CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 90
  virtual void OnRspOrderInsertAccept(CFTDZenqInputOrderField* /*pInputOrder*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 91
  virtual void OnRspOrderActionAccept(CFTDZenqOrderActionField* /*pOrderAction*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 92
  virtual void OnRspQuoteInsertAccept(CFTDZenqInputQuoteField* /*pInputQuote*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 93
  virtual void OnRspQuoteActionAccept(CFTDZenqQuoteActionField* /*pQuoteAction*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 94
  virtual void OnRspForQuoteAccept(CFTDZenqReqForQuoteField* /*pReqForQuote*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 95
  virtual void OnRspExecOrderInsertAccept(CFTDZenqInputExecOrderField* /*pInputExecOrder*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 96
  virtual void OnRspExecOrderActionAccept(CFTDZenqInputExecOrderActionField* /*pInputExecOrderAction*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 97
  virtual void OnRtnClientPositionChangeMD(CFTDZenqClientPositionProfitChangeField* /*pClientPositionProfitChange*/) {}  // 98
  virtual void OnRtnInvestorAccountChangeMD(CFTDZenqInvestorAccountProfitChangeField* /*pInvestorAccountProfitChange*/) {}  // 99
  virtual void OnRspQueryHisOrder(CFTDZenqOrderField* /*pOrder*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 100
  virtual void OnRspQueryHisTrade(CFTDZenqTradeField* /*pTrade*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 101
  virtual void OnRspCurrencyPledge(CFTDZenqCurrencyPledgeField* /*pCurrencyPledge*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 102
  virtual void OnErrRtnForQuote(CFTDZenqReqForQuoteField* /*pReqForQuote*/, CFTDZenqRspInfoField* /*pRspInfo*/) {}  // 103
  virtual void OnErrRtnMarginCombAction(CFTDZenqInputMarginCombActionField* /*pInputMarginCombAction*/, CFTDZenqRspInfoField* /*pRspInfo*/) {}  // 104
  virtual void OnRspExecSelfCloseInsert(CFTDZenqExecSelfCloseField* /*pExecSelfClose*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 105
  virtual void OnErrRtnExecSelfCloseInsert(CFTDZenqExecSelfCloseField* /*pExecSelfClose*/, CFTDZenqRspInfoField* /*pRspInfo*/) {}  // 106
  virtual void OnRspExecSelfCloseAction(CFTDZenqExecSelfCloseActionField* /*pExecSelfCloseAction*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 107
  virtual void OnErrRtnExecSelfCloseAction(CFTDZenqExecSelfCloseActionField* /*pExecSelfCloseAction*/, CFTDZenqRspInfoField* /*pRspInfo*/) {}  // 108
  virtual void OnRspExecSelfCloseInsertAccept(CFTDZenqExecSelfCloseField* /*pExecSelfClose*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 109
  virtual void OnRspExecSelfCloseActionAccept(CFTDZenqExecSelfCloseActionField* /*pExecSelfCloseAction*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 110
  virtual void OnRspQrySpotClosePrice(CFTDZenqSportClosePriceField* /*pSportClosePrice*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 111
  virtual void OnRspQryOptionTradeCost(CFTDZenqOptionTradeCostField* /*pOptionTradeCost*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 112
  virtual void OnRspQryCombAction(CFTDZenqQryCombActionField* /*pQryCombAction*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 113
  virtual void OnRspQryProduct(CFTDZenqProductField* /*pProduct*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 114
  virtual void OnRtnProductStatus(CFTDZenqProductStatusField* /*pProductStatus*/) {}  // 115
  virtual void OnRtnExecSelfClose(CFTDZenqExecSelfCloseField* /*pExecSelfClose*/) {}  // 116
  virtual void OnRspExecSelfClose(CFTDZenqExecSelfCloseField* /*pExecSelfClose*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 117
  virtual void OnRspMarginCombCancel(CFTDZenqAPIMarginCombCancelField* /*pAPIMarginCombCancel*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 118
  virtual void OnRspMarginCombActionAccept(CFTDZenqInputMarginCombActionField* /*pInputMarginCombAction*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 119
  virtual void OnRspChangeCenter(CFTDZenqRspChangeCenterField* /*pRspChangeCenter*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 120
  virtual void OnRspQryTradeCenter(CFTDZenqRspTradeCenterField* /*pRspTradeCenter*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 121
  virtual void OnRspMarginCombCancelAccept(CFTDZenqAPIInputMarginCombCancelField* /*pAPIInputMarginCombCancel*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 122
  virtual void OnErrRtnMarginCombCancel(CFTDZenqAPIMarginCombCancelField* /*pAPIMarginCombCancel*/, CFTDZenqRspInfoField* /*pRspInfo*/) {}  // 123
  virtual void OnRspParkedOrderInsert(CFTDZenqParkedOrderInsertField* /*pParkedOrderInsert*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 124
  virtual void OnRspParkedOrderAction(CFTDZenqParkedOrderActionField* /*pParkedOrderAction*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 125
  virtual void OnRspQryParkedOrder(CFTDZenqParkedOrderField* /*pParkedOrder*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 126
  virtual void OnRspConditionalOrderInsert(CFTDZenqConditionalOrderInsertField* /*pConditionalOrderInsert*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 127
  virtual void OnRspConditionalOrderAction(CFTDZenqConditionalOrderActionField* /*pConditionalOrderAction*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 128
  virtual void OnRspQryConditionalOrder(CFTDZenqConditionalOrderField* /*pConditionalOrder*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 129
  virtual void OnRtnParkedOrder(CFTDZenqParkedOrderField* /*pParkedOrder*/) {}  // 130
  virtual void OnRtnConditionalOrder(CFTDZenqConditionalOrderField* /*pConditionalOrder*/) {}  // 131
  virtual void OnRspQueryHisTransferSerial(CFTDZenqHisTransferSerialFieldRspField* /*pHisTransferSerialFieldRsp*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 132
  virtual void OnRspQryQuote(CFTDZenqQuoteField* /*pQuote*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 133
  virtual void OnRspQryExecOrder(CFTDZenqExecOrderField* /*pExecOrder*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 134

 protected:
  ~CZenqFtdcTraderSpi() = default;
};

class WUX_EXPORT CZenqFtdcTraderApi {
 public:
  // Creates the trader API object with its two connections, which keep their files
  // (resume records, topic sequence files) in the flow directory pszFlowPath (null or
  // empty: the current directory). End the path with '/' ("flow/"): the directory is
  // created and every file goes inside it. Without the '/' ("flow") the directory is
  // created and the resume records go inside it, but the topic sequence files go
  // beside it, named with its last part as a prefix ("flowPrivate.con"), as earlier
  // runs stored them: clearing the directory leaves them and their counts. A flow path
  // that cannot be created stops the process, by design.
  static CZenqFtdcTraderApi* CreateFtdcTraderApi(const char* pszFlowPath);
  // The version text with the library's build date and time; major 1, minor 12.
  static const char* GetVersion(int& nMajorVersion, int& nMinorVersion);

  CZenqFtdcTraderApi();
  CZenqFtdcTraderApi(const CZenqFtdcTraderApi& other);
  CZenqFtdcTraderApi& operator=(const CZenqFtdcTraderApi& other);

  // Ends the object. Made in a callback it is refused with a warning and does nothing:
  // call it from another thread.
  virtual void Release() = 0;  // 0
  virtual void Init() = 0;  // 1
  // Waits until the trading connection's thread ends, which only a Release from another
  // thread does, and returns 0; before Init, or in a callback of the trading connection,
  // it returns 1 at once. The query connection's thread is not waited for.
  virtual int Join() = 0;  // 2
  virtual const char* GetTradingDay() = 0;  // 3
  // A location names its host by a numeric address, "tcp://127.0.0.1:17001" (IPv6
  // without brackets: "tcp://::1:17001"), and a port of 1-65535. A host name
  // ("localhost", a DNS name) or an empty host never connects: the library tries again
  // every 5 seconds and no callback comes. By design, an empty or malformed location
  // stops the process here, and an unknown channel or a port that is missing, 0 or outside
  // 1-65535 (announced by an "Invalid port" line when registered) when the library
  // connects to it. All of this holds for RegisterQryFront and RegisterNameServer too.
  virtual void RegisterFront(const char* pszFrontAddress) = 0;  // 4
  // The query connection's front: without it the query operations (ReqQry* and ReqQuery*
  // but ReqQueryMaxOrderVolume, which goes on the trading connection) return -1. The
  // object logs the query connection in by itself after the trading login succeeds (and
  // again after each reconnection): send queries after OnRspQueryUserLogin, as one sent
  // in OnRspUserLogin may reach the front before that login, which a front may refuse.
  virtual void RegisterQryFront(const char* pszFrontAddress) = 0;  // 5
  virtual void RegisterNameServer(const char* pszNsAddress, const char* pszUserInfo) = 0;  // 6
  virtual void RegisterSpi(CZenqFtdcTraderSpi* pSpi) = 0;  // 7
  virtual int RegisterCertificateFile(const char* pszCertFileName, const char* pszKeyFileName, const char* pszCaFileName, const char* pszKeyFilePassword) = 0;  // 8
  // The resume type says where each login, on every connection, asks the topic to start
  // (the same for the other three subscriptions):
  //   0 restart: from the topic's start, reconnections included, so a running application
  //     receives the day's returns again after each reconnection;
  //   1 resume: after the count last received, which the flow directory keeps, so a
  //     restarted application resumes too. Only type 1 keeps it: after a run of type 0 or
  //     2 the next type-1 run is sent again what came since the last type-1 run. A count
  //     of another trading day than the last login's asks from the start;
  //   2 quick: only packages newer than the login.
  // A topic sequence file that cannot be opened in the flow directory stops the process,
  // by design.
  virtual void SubscribePrivateTopic(TResumeType nResumeType) = 0;  // 9
  virtual void SubscribePublicTopic(TResumeType nResumeType) = 0;  // 10
  virtual void SubscribeUserTopic(TResumeType nResumeType) = 0;  // 11
  virtual void SubscribeForQuote(TResumeType nResumeType) = 0;  // 12
  // The heartbeat time-out in seconds (10 by default) for each connection, trading and
  // query, made after the call; a connection already made keeps its own. A connection
  // from which nothing came for longer is ended with 0x2001: the trading connection
  // with OnFrontDisconnected, the query connection with its printed line (see
  // OnFrontDisconnected). Below 4 the time-out is 4, and the keep-alives asked of the
  // front follow the raised value. OnHeartBeatWarning comes once nothing came for more
  // than half the value given (rounded down, taken before the raise to 4), and again
  // after each further such stretch: 1 gives a warning after every silent second, even
  // on a healthy connection; 2 and 3 give one after more than 1 second. 0 leaves a
  // connection its framing's own: 120 seconds, a warning after 80, and the front is not
  // asked for keep-alives.
  virtual void SetHeartbeatTimeout(unsigned int timeout) = 0;  // 13
  // Each of the two opens one log per connection, NAME_trade (trading) and NAME_qry
  // (query), appended to, the names taken from the current directory (not the flow
  // path), and returns 1 whether they opened or not; ReqUserLogin is not written to the
  // request log. The empty name opens "_trade" and "_qry". A null name opens nothing and
  // closes the logs a former call opened, as does a name that cannot be opened (for the
  // request log each connection then prints "Can't open request log file [...]").
  virtual int OpenRequestLog(const char* pszReqLogFileName) = 0;  // 14
  virtual int OpenResponseLog(const char* pszRspLogFileName) = 0;  // 15
  virtual int RegisterDSProxyUserCert(CFTDZenqDSProxyCheckUserInfoField* pDSProxyCheckUserInfo, CFTDZenqDSProxyUserCertInField* pDSProxyUserCertIn, CFTDZenqDSProxyUserCertOutField* pDSProxyUserCertOut) = 0;  // 16
  // The requests, from here to the end, return 0: sent (queued for the front); -1: not
  // sent, for want of a session (before the first connection, between connections), on
  // a null record, when the flow refused it (it holds at most 10,000 packages not yet
  // sent) or when a password could not be converted;
  // -2: too many requests unanswered; -3: the per-second limit reached; -4: an operation
  // that needs a certified application (ReqProxyUserLogin, ReqDSProxySubmitInfo and
  // RegisterDSProxyUserCert, before the answer to ReqDSUserCertification certified it),
  // or ReqDSUserCertification when it cannot prepare its certificate. -2 and -3 come
  // only once the front has announced its request limits and the start period it gives
  // has passed; the five bank-futures requests (ReqFromBankToFutureByFuture,
  // ReqFromFutureToBankByFuture, ReqSignUpAccountByFuture, ReqCancleAccountByFuture,
  // ReqChangeAccountByFuture) share a limit of their own, one a second, beyond which
  // they return -3.
  // A request that returned 0 waits in its connection's queue: if the connection drops
  // before the front has taken it, it is lost with the connection, never sent again and
  // never answered, and OnFrontDisconnected is all the application learns of it. After
  // logging in again, query the orders (ReqQryOrder) to learn which requests reached the
  // front.
  // Text members of the request records (InstrumentID[41] and the like) are
  // NUL-terminated within their size. One filled to its last byte goes out whole, with no
  // terminator, and the front's answer may carry it back unterminated: read the texts of
  // a response record within their size.
  // ReqUserLogin converts the password before sending and returns -1, sending nothing,
  // for an empty user id and for a password that is empty, longer than 30 characters or
  // holds anything but the 94 printable ASCII characters '!' to '~': a space, a control
  // character or a byte of another encoding gives -1.
  virtual int ReqUserLogin(CFTDZenqReqUserLoginField* pReqUserLogin, int nRequestID) = 0;  // 17
  virtual int ReqUserLogout(CFTDZenqReqUserLogoutField* pReqUserLogout, int nRequestID) = 0;  // 18
  virtual int ReqUserPasswordUpdate(CFTDZenqUserPasswordUpdateField* pUserPasswordUpdate, int nRequestID) = 0;  // 19
  virtual int ReqSettlementInfoConfirm(CFTDZenqInputSettlementInfoConfirmField* pInputSettlementInfoConfirm, int nRequestID) = 0;  // 20
  virtual int ReqMsgNotifyConfirm(CFTDZenqInputMsgNotifyConfirmField* pInputMsgNotifyConfirm, int nRequestID) = 0;  // 21
  virtual int ReqOrderInsert(CFTDZenqInputOrderField* pInputOrder, int nRequestID) = 0;  // 22
  virtual int ReqOrderAction(CFTDZenqOrderActionField* pOrderAction, int nRequestID) = 0;  // 23
  virtual int ReqQuoteInsert(CFTDZenqInputQuoteField* pInputQuote, int nRequestID) = 0;  // 24
  virtual int ReqQuoteAction(CFTDZenqQuoteActionField* pQuoteAction, int nRequestID) = 0;  // 25
  virtual int ReqForQuote(CFTDZenqReqForQuoteField* pReqForQuote, int nRequestID) = 0;  // 26
  virtual int ReqMarginCombAction(CFTDZenqInputMarginCombActionField* pInputMarginCombAction, int nRequestID) = 0;  // 27
  virtual int ReqQryOrder(CFTDZenqQryOrderField* pQryOrder, int nRequestID) = 0;  // 28
  virtual int ReqQryTrade(CFTDZenqQryTradeField* pQryTrade, int nRequestID) = 0;  // 29
  virtual int ReqQryUserInvestor(CFTDZenqQryUserInvestorField* pQryUserInvestor, int nRequestID) = 0;  // 30
  virtual int ReqQryTradingCode(CFTDZenqQryTradingCodeField* pQryTradingCode, int nRequestID) = 0;  // 31
  virtual int ReqQryInvestorAccount(CFTDZenqQryInvestorAccountField* pQryInvestorAccount, int nRequestID) = 0;  // 32
  virtual int ReqQryInstrument(CFTDZenqQryInstrumentField* pQryInstrument, int nRequestID) = 0;  // 33
  virtual int ReqQryExchange(CFTDZenqQryExchangeField* pQryExchange, int nRequestID) = 0;  // 34
  virtual int ReqQryInvestorPosition(CFTDZenqQryInvestorPositionField* pQryInvestorPosition, int nRequestID) = 0;  // 35
  virtual int ReqQryComplianceParam(CFTDZenqQryComplianceParamField* pQryComplianceParam, int nRequestID) = 0;  // 36
  virtual int ReqQryInvestorFee(CFTDZenqQryInvestorFeeField* pQryInvestorFee, int nRequestID) = 0;  // 37
  virtual int ReqQryInvestorMargin(CFTDZenqQryInvestorMarginField* pQryInvestorMargin, int nRequestID) = 0;  // 38
  virtual int ReqQryInvestorCombPosition(CFTDZenqQryInvestorCombPositionField* pQryInvestorCombPosition, int nRequestID) = 0;  // 39
  virtual int ReqQryInstrumentGroup(CFTDZenqQryZenqInstrumentGroupField* pQryZenqInstrumentGroup, int nRequestID) = 0;  // 40
  virtual int ReqQryClientMarginCombType(CFTDZenqQryClientMarginCombTypeField* pQryClientMarginCombType, int nRequestID) = 0;  // 41
  virtual int ReqExecOrderInsert(CFTDZenqInputExecOrderField* pInputExecOrder, int nRequestID) = 0;  // 42
  virtual int ReqExecOrderAction(CFTDZenqInputExecOrderActionField* pInputExecOrderAction, int nRequestID) = 0;  // 43
  virtual int ReqQrySettlementInfoConfirm(CFTDZenqInputSettlementInfoConfirmField* pInputSettlementInfoConfirm, int nRequestID) = 0;  // 44
  virtual int ReqQryOrderFailed(CFTDZenqQryOrderFailedField* pQryOrderFailed, int nRequestID) = 0;  // 45
  virtual int ReqQryInvestorPositionDetail(CFTDZenqReqQryInvestorPositionDetailField* pReqQryInvestorPositionDetail, int nRequestID) = 0;  // 46
  virtual int ReqQryInvestorPositionCombDetail(CFTDZenqReqQryInvestorPositionCombDetailField* pReqQryInvestorPositionCombDetail, int nRequestID) = 0;  // 47
  virtual int ReqQrySystemTime(CFTDZenqReqQrySystemTimeField* pReqQrySystemTime, int nRequestID) = 0;  // 48
  virtual int ReqQryMarginPrefParam(CFTDZenqReqQryMarginPrefParamField* pReqQryMarginPrefParam, int nRequestID) = 0;  // 49
  virtual int ReqDSUserCertification(CFTDZenqDSUserInfoField* pDSUserInfo, int nRequestID) = 0;  // 50
  virtual int ReqDSProxySubmitInfo(CFTDZenqDSProxySubmitDataField* pDSProxySubmitData, int nRequestID) = 0;  // 51
  virtual int ReqQuerySettlementInfo(CFTDZenqSettlementQryReqField* pSettlementQryReq, int nRequestID) = 0;  // 52
  virtual int ReqTradingAccountPasswordUpdate(CFTDZenqTradingAccountPasswordUpdateReqField* pTradingAccountPasswordUpdateReq, int nRequestID) = 0;  // 53
  virtual int ReqQueryTransferSeria(CFTDZenqTransferSerialFieldReqField* pTransferSerialFieldReq, int nRequestID) = 0;  // 54
  virtual int ReqQueryAccountRegister(CFTDZenqAccountregisterReqField* pAccountregisterReq, int nRequestID) = 0;  // 55
  virtual int ReqFromBankToFutureByFuture(CFTDZenqTransferFieldReqField* pTransferFieldReq, int nRequestID) = 0;  // 56
  virtual int ReqFromFutureToBankByFuture(CFTDZenqTransferFieldReqField* pTransferFieldReq, int nRequestID) = 0;  // 57
  virtual int ReqQueryBankAccountMoneyByFuture(CFTDZenqAccountFieldReqField* pAccountFieldReq, int nRequestID) = 0;  // 58
  virtual int ReqSignUpAccountByFuture(CFTDZenqSignUpOrCancleAccountReqFieldField* pSignUpOrCancleAccountReqField, int nRequestID) = 0;  // 59
  virtual int ReqCancleAccountByFuture(CFTDZenqSignUpOrCancleAccountReqFieldField* pSignUpOrCancleAccountReqField, int nRequestID) = 0;  // 60
  virtual int ReqQuerySignUpOrCancleAccountStatus(CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField* pQuerySignUpOrCancleAccountStatusReqField, int nRequestID) = 0;  // 61
  virtual int ReqChangeAccountByFuture(CFTDZenqChangeAccountReqFieldField* pChangeAccountReqField, int nRequestID) = 0;  // 62
  virtual int ReqQueryMaxOrderVolume(CFTDZenqReqQueryMaxOrderVolumeField* pReqQueryMaxOrderVolume, int nRequestID) = 0;  // 63
  virtual int ReqQueryContractBank(CFTDZenqQryContractBankReqField* pQryContractBankReq, int nRequestID) = 0;  // 64
  virtual int ReqOpenSimTradeAccount(CFTDZenqSimTradeAccountInfoField* pSimTradeAccountInfo, int nRequestID) = 0;  // 65
  virtual int ReqCheckOpenSimTradeAccount(CFTDZenqSimTradeAccountInfoField* pSimTradeAccountInfo, int nRequestID) = 0;  // 66
  virtual int ReqCFMMCTradingAccountKey(CFTDZenqCFMMCTradingAccountKeyReqField* pCFMMCTradingAccountKeyReq, int nRequestID) = 0;  // 67
  virtual int ReqQryEnableRtnMoneyPositoinChange(CFTDZenqEnableRtnMoneyPositoinChangeField* pEnableRtnMoneyPositoinChange, int nRequestID) = 0;  // 68
  virtual int ReqQueryHisOrder(CFTDZenqQryHisOrderField* pQryHisOrder, int nRequestID) = 0;  // 69
  virtual int ReqQueryHisTrade(CFTDZenqQryHisTradeField* pQryHisTrade, int nRequestID) = 0;  // 70
  virtual int ReqCurrencyPledge(CFTDZenqCurrencyPledgeField* pCurrencyPledge, int nRequestID) = 0;  // 71
  virtual int ReqProxyUserLogin(CFTDZenqReqProxyUserLoginField* pReqProxyUserLogin, int nRequestID) = 0;  // 72
  virtual int ReqExecSelfCloseInsert(CFTDZenqInputExecSelfCloseField* pInputExecSelfClose, int nRequestID) = 0;  // 73
  virtual int ReqExecSelfCloseAction(CFTDZenqInputExecSelfCloseActionField* pInputExecSelfCloseAction, int nRequestID) = 0;  // 74
  virtual int ReqQrySpotPrevClosePrice(CFTDZenqQrySpotPrevClosePriceField* pQrySpotPrevClosePrice, int nRequestID) = 0;  // 75
  virtual int ReqQryOptionTradeCost(CFTDZenqQryOptionTradeCostField* pQryOptionTradeCost, int nRequestID) = 0;  // 76
  virtual int ReqQryCombAction(CFTDZenqQryInputCombActionField* pQryInputCombAction, int nRequestID) = 0;  // 77
  virtual int ReqQryProduct(CFTDZenqQryProductField* pQryProduct, int nRequestID) = 0;  // 78
  virtual int ReqQryExecSelfClose(CFTDZenqQryExecSelfCloseField* pQryExecSelfClose, int nRequestID) = 0;  // 79
  virtual int ReqMarginCombCancel(CFTDZenqAPIInputMarginCombCancelField* pAPIInputMarginCombCancel, int nRequestID) = 0;  // 80
  virtual int ReqChangeCenter(CFTDZenqReqChangeCenterField* pReqChangeCenter, int nRequestID) = 0;  // 81
  virtual int ReqQryTradeCenter(CFTDZenqQryTradeCenterField* pQryTradeCenter, int nRequestID) = 0;  // 82
  virtual int ReqParkedOrderInsert(CFTDZenqParkedOrderInsertField* pParkedOrderInsert, int nRequestID) = 0;  // 83
  virtual int ReqParkedOrderAction(CFTDZenqParkedOrderActionField* pParkedOrderAction, int nRequestID) = 0;  // 84
  virtual int ReqQryParkedOrder(CFTDZenqQryParkedOrderField* pQryParkedOrder, int nRequestID) = 0;  // 85
  virtual int ReqConditionalOrderInsert(CFTDZenqConditionalOrderInsertField* pConditionalOrderInsert, int nRequestID) = 0;  // 86
  virtual int ReqConditionalOrderAction(CFTDZenqConditionalOrderActionField* pConditionalOrderAction, int nRequestID) = 0;  // 87
  virtual int ReqQryConditionalOrder(CFTDZenqQryConditionalOrderField* pQryConditionalOrder, int nRequestID) = 0;  // 88
  virtual int ReqQueryHisTransferSerial(CFTDZenqHisTransferSerialFieldReqField* pHisTransferSerialFieldReq, int nRequestID) = 0;  // 89
  virtual int ReqQryQuote(CFTDZenqQryQuoteField* pQryQuote, int nRequestID) = 0;  // 90
  virtual int ReqQryExecOrder(CFTDZenqQryExecOrderField* pQryExecOrder, int nRequestID) = 0;  // 91

 protected:
  ~CZenqFtdcTraderApi();
};
