// Generated from tools/userapi/userapi.txt by tools/userapi/generate.py; do not edit.
//
// Internal to the three libraries. The engine's callback interface, called on the
// engine's reactor thread; every callback does nothing unless overridden. Records
// passed to a callback live only for the call. The engine never deletes the object.
#pragma once

#include "ftdfield/FtdData.h"

namespace tavir_wux {

class CZenqFtdcUserSpi {
 public:
  virtual void OnFrontConnected() {}  // 0
  virtual void OnQryFrontConnected() {}  // 1
  virtual void OnFrontDisconnected(int /*nReason*/) {}  // 2
  virtual void OnQryFrontDisconnected(int /*nReason*/) {}  // 3
  virtual void OnHeartBeatWarning(int /*nTimeLapse*/) {}  // 4
  virtual void OnPackageStart(int /*nTopicID*/, int /*nSequenceNo*/) {}  // 5
  virtual void OnPackageEnd(int /*nTopicID*/, int /*nSequenceNo*/) {}  // 6
  virtual void OnRspError(CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 7
  virtual void OnRspUserLogin(CFTDZenqRspUserLoginField* /*pRspUserLogin*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 8
  virtual void OnRspUserLogout(CFTDZenqRspUserLogoutField* /*pRspUserLogout*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 9
  virtual void OnRspUserPasswordUpdate(CFTDZenqUserPasswordUpdateField* /*pUserPasswordUpdate*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 10
  virtual void OnRspForceUserExit(CFTDZenqForceUserExitField* /*pForceUserExit*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 11
  virtual void OnRspForceUserLogout(CFTDZenqForceUserExitField* /*pForceUserExit*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 12
  virtual void OnRspSettlementInfoConfirm(CFTDZenqSettlementInfoConfirmField* /*pSettlementInfoConfirm*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 13
  virtual void OnRspMsgNotifyConfirm(CFTDZenqMsgNotifyConfirmField* /*pMsgNotifyConfirm*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 14
  virtual void OnRspOrderInsert(CFTDZenqInputOrderField* /*pInputOrder*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 15
  virtual void OnRspOrderAction(CFTDZenqOrderActionField* /*pOrderAction*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 16
  virtual void OnRspQuoteInsert(CFTDZenqInputQuoteField* /*pInputQuote*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 17
  virtual void OnRspQuoteAction(CFTDZenqQuoteActionField* /*pQuoteAction*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 18
  virtual void OnRspForQuote(CFTDZenqReqForQuoteField* /*pReqForQuote*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 19
  virtual void OnRspMarginCombAction(CFTDZenqInputMarginCombActionField* /*pInputMarginCombAction*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 20
  virtual void OnRtnFlowMessageCancel(CFTDZenqFlowMessageCancelField* /*pFlowMessageCancel*/) {}  // 21
  virtual void OnRtnTrade(CFTDZenqTradeField* /*pTrade*/) {}  // 22
  virtual void OnRtnOrder(CFTDZenqOrderField* /*pOrder*/) {}  // 23
  virtual void OnErrRtnOrderInsert(CFTDZenqInputOrderField* /*pInputOrder*/, CFTDZenqRspInfoField* /*pRspInfo*/) {}  // 24
  virtual void OnErrRtnOrderAction(CFTDZenqOrderActionField* /*pOrderAction*/, CFTDZenqRspInfoField* /*pRspInfo*/) {}  // 25
  virtual void OnRtnInstrumentStatus(CFTDZenqInstrumentStatusField* /*pInstrumentStatus*/) {}  // 26
  virtual void OnRtnInvestorAccountDeposit(CFTDZenqInvestorAccountDepositResField* /*pInvestorAccountDepositRes*/) {}  // 27
  virtual void OnRtnQuote(CFTDZenqRtnQuoteField* /*pRtnQuote*/) {}  // 28
  virtual void OnErrRtnQuoteInsert(CFTDZenqInputQuoteField* /*pInputQuote*/, CFTDZenqRspInfoField* /*pRspInfo*/) {}  // 29
  virtual void OnErrRtnQuoteAction(CFTDZenqQuoteActionField* /*pQuoteAction*/, CFTDZenqRspInfoField* /*pRspInfo*/) {}  // 30
  virtual void OnRtnForQuote(CFTDZenqReqForQuoteField* /*pReqForQuote*/) {}  // 31
  virtual void OnRtnMarginCombAction(CFTDZenqInputMarginCombActionField* /*pInputMarginCombAction*/) {}  // 32
  virtual void OnRspQueryUserLogin(CFTDZenqRspUserLoginField* /*pRspUserLogin*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 33
  virtual void OnRspQryOrder(CFTDZenqOrderField* /*pOrder*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 34
  virtual void OnRspQryTrade(CFTDZenqTradeField* /*pTrade*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 35
  virtual void OnRspQryUserInvestor(CFTDZenqRspUserInvestorField* /*pRspUserInvestor*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 36
  virtual void OnRspQryTradingCode(CFTDZenqRspTradingCodeField* /*pRspTradingCode*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 37
  virtual void OnRspQryInvestorAccount(CFTDZenqRspInvestorAccountField* /*pRspInvestorAccount*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 38
  virtual void OnRspQryInstrument(CFTDZenqRspInstrumentField* /*pRspInstrument*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 39
  virtual void OnRspQryExchange(CFTDZenqRspExchangeField* /*pRspExchange*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 40
  virtual void OnRspQryInvestorPosition(CFTDZenqRspInvestorPositionField* /*pRspInvestorPosition*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 41
  virtual void OnRspSubscribeTopic(CFTDZenqDisseminationField* /*pDissemination*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 42
  virtual void OnRspQryComplianceParam(CFTDZenqRspComplianceParamField* /*pRspComplianceParam*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 43
  virtual void OnRspQryTopic(CFTDZenqDisseminationField* /*pDissemination*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 44
  virtual void OnRspQryInvestorFee(CFTDZenqInvestorFeeField* /*pInvestorFee*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 45
  virtual void OnRspQryInvestorMargin(CFTDZenqInvestorMarginField* /*pInvestorMargin*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 46
  virtual void OnRspQryInvestorCombPosition(CFTDZenqRspInvestorCombPositionField* /*pRspInvestorCombPosition*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 47
  virtual void OnRspQryInvestorLegPosition(CFTDZenqRspInvestorLegPositionField* /*pRspInvestorLegPosition*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 48
  virtual void OnRspQryInstrumentGroup(CFTDZenqRspInstrumentGroupField* /*pRspInstrumentGroup*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 49
  virtual void OnRspQryClientMarginCombType(CFTDZenqRspClientMarginCombTypeField* /*pRspClientMarginCombType*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 50
  virtual void OnRspExecOrderInsert(CFTDZenqInputExecOrderField* /*pInputExecOrder*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 51
  virtual void OnRspExecOrderAction(CFTDZenqInputExecOrderActionField* /*pInputExecOrderAction*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 52
  virtual void OnRtnExecOrder(CFTDZenqExecOrderField* /*pExecOrder*/) {}  // 53
  virtual void OnErrRtnExecOrderInsert(CFTDZenqInputExecOrderField* /*pInputExecOrder*/, CFTDZenqRspInfoField* /*pRspInfo*/) {}  // 54
  virtual void OnErrRtnExecOrderAction(CFTDZenqInputExecOrderActionField* /*pInputExecOrderAction*/, CFTDZenqRspInfoField* /*pRspInfo*/) {}  // 55
  virtual void OnRspQrySettlementInfoConfirm(CFTDZenqSettlementInfoConfirmField* /*pSettlementInfoConfirm*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 56
  virtual void OnRspQryZenqMarginCombinationLeg(CFTDZenqMarginCombinationLegField* /*pMarginCombinationLeg*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 57
  virtual void OnRspQryOrderFailed(CFTDZenqOrderInsertFailedField* /*pOrderInsertFailed*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 58
  virtual void OnRspQryMsgNotify(CFTDZenqRspQryMsgNotifyField* /*pRspQryMsgNotify*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 59
  virtual void OnRspQryInvestorPositionDetail(CFTDZenqRspQryInvestorPositionDetailField* /*pRspQryInvestorPositionDetail*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 60
  virtual void OnRspQryInvestorPositionCombDetail(CFTDZenqRspQryInvestorPositionCombDetailField* /*pRspQryInvestorPositionCombDetail*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 61
  virtual void OnRtnDepthMarketData(CFTDZenqDepthMarketDataField* /*pDepthMarketData*/) {}  // 62
  virtual void OnRspSubMarketData(CFTDZenqSpecificInstrumentField* /*pSpecificInstrument*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 63
  virtual void OnRspUnSubMarketData(CFTDZenqSpecificInstrumentField* /*pSpecificInstrument*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 64
  virtual void OnRtnMultiChannelHeartBeat(CFTDZenqMultiChannelHeartBeatField* /*pMultiChannelHeartBeat*/) {}  // 65
  virtual void OnRspQryInvestor(CFTDZenqRspInvestorField* /*pRspInvestor*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 66
  virtual void OnRspQrySystemTime(CFTDZenqRspQrySystemTimeField* /*pRspQrySystemTime*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 67
  virtual void OnRspGetMarketTopic(CFTDZenqRspMarketTopicField* /*pRspMarketTopic*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 68
  virtual void OnRspQryMarginPrefParam(CFTDZenqRspQryMarginPrefParamField* /*pRspQryMarginPrefParam*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 69
  virtual void OnRspDSUserCertification(CFTDZenqDSUserCertRspDataField* /*pDSUserCertRspData*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 70
  virtual void OnRspDSProxySubmitInfo(CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 71
  virtual void OnRspDSOfflineInfo(CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 72
  virtual void OnRspSetInvestorTradingRight(CFTDZenqInvestorTradingRightField* /*pInvestorTradingRight*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 73
  virtual void OnRspQryInvestorTradingRight(CFTDZenqInvestorTradingRightField* /*pInvestorTradingRight*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 74
  virtual void OnRspForwardRiskWarning(CFTDZenqRspRiskWarningField* /*pRspRiskWarning*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 75
  virtual void OnRtnRiskWarningConfirmation(CFTDZenqRiskWarningConfirmationField* /*pRiskWarningConfirmation*/) {}  // 76
  virtual void OnRtnOrderInsert(CFTDZenqInputOrderField* /*pInputOrder*/) {}  // 77
  virtual void OnRtnOrderAction(CFTDZenqOrderActionField* /*pOrderAction*/) {}  // 78
  virtual void OnRtnMarginTemplateChange(CFTDZenqMarginTemplateChangeField* /*pMarginTemplateChange*/) {}  // 79
  virtual void OnRtnInvestorMarginTemplateChange(CFTDZenqInvestorMarginTemplateChangeField* /*pInvestorMarginTemplateChange*/) {}  // 80
  virtual void OnRtnFeeTemplateChange(CFTDZenqFeeTemplateChangeField* /*pFeeTemplateChange*/) {}  // 81
  virtual void OnRtnInvestorFeeTemplateChange(CFTDZenqInvestorFeeTemplateChangeField* /*pInvestorFeeTemplateChange*/) {}  // 82
  virtual void OnRtnRiskNotify(CFTDZenqRiskNotifyField* /*pRiskNotify*/) {}  // 83
  virtual void OnRspQuerySettlementInfo(CFTDZenqSettlementRspField* /*pSettlementRsp*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 84
  virtual void OnRspTradingAccountPasswordUpdate(CFTDZenqTradingAccountPasswordUpdateRspField* /*pTradingAccountPasswordUpdateRsp*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 85
  virtual void OnRspQueryEWarrantOffset(CFTDZenqEWarrantOffsetFieldRspField* /*pEWarrantOffsetFieldRsp*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 86
  virtual void OnRspQueryTransferSeriaOffset(CFTDZenqTransferSerialFieldRspField* /*pTransferSerialFieldRsp*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 87
  virtual void OnRspQueryAccountRegister(CFTDZenqAccountregisterRspField* /*pAccountregisterRsp*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 88
  virtual void OnRspFromBankToFutureByFuture(CFTDZenqTransferFieldReqField* /*pTransferFieldReq*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 89
  virtual void OnRtnFromBankToFutureByFuture(CFTDZenqTransferFieldReqField* /*pTransferFieldReq*/) {}  // 90
  virtual void OnRspFromFutureToBankByFuture(CFTDZenqTransferFieldReqField* /*pTransferFieldReq*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 91
  virtual void OnRtnFromFutureToBankByFuture(CFTDZenqTransferFieldReqField* /*pTransferFieldReq*/) {}  // 92
  virtual void OnRtnFromFutureToBankByBank(CFTDZenqTransferFieldReqField* /*pTransferFieldReq*/) {}  // 93
  virtual void OnErrRtnFromFutureToBankByBank(CFTDZenqTransferFieldReqField* /*pTransferFieldReq*/, CFTDZenqRspInfoField* /*pRspInfo*/) {}  // 94
  virtual void OnRtnFromBankToFutureByBank(CFTDZenqTransferFieldReqField* /*pTransferFieldReq*/) {}  // 95
  virtual void OnErrRtnFromBankToFutureByBank(CFTDZenqTransferFieldReqField* /*pTransferFieldReq*/, CFTDZenqRspInfoField* /*pRspInfo*/) {}  // 96
  virtual void OnRspQueryBankAccountMoneyByFuture(CFTDZenqAccountFieldRspField* /*pAccountFieldRsp*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 97
  virtual void OnRtnQueryBankBalanceByFuture(CFTDZenqAccountFieldRtnField* /*pAccountFieldRtn*/) {}  // 98
  virtual void OnRtnOpenAccountByBank(CFTDZenqSignUpOrCancleAccountRspFieldField* /*pSignUpOrCancleAccountRspField*/) {}  // 99
  virtual void OnRtnCancelAccountByBank(CFTDZenqSignUpOrCancleAccountRspFieldField* /*pSignUpOrCancleAccountRspField*/) {}  // 100
  virtual void OnRspFromBankToFutureByBank(CFTDZenqTransferFieldReqField* /*pTransferFieldReq*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 101
  virtual void OnRspFromFutureToBankByBank(CFTDZenqTransferFieldReqField* /*pTransferFieldReq*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 102
  virtual void OnRtnFromBankToFutureByJSD(CFTDZenqJSDMoneyField* /*pJSDMoney*/) {}  // 103
  virtual void OnRtnFromFutureToBankByJSD(CFTDZenqJSDMoneyField* /*pJSDMoney*/) {}  // 104
  virtual void OnRtnTransferInvestorAccountChanged(CFTDZenqTransferFieldReqField* /*pTransferFieldReq*/) {}  // 105
  virtual void OnRspSignUpAccountByFuture(CFTDZenqSignUpOrCancleAccountRspFieldField* /*pSignUpOrCancleAccountRspField*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 106
  virtual void OnRspCancleAccountByFuture(CFTDZenqSignUpOrCancleAccountRspFieldField* /*pSignUpOrCancleAccountRspField*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 107
  virtual void OnRspQuerySignUpOrCancleAccountStatus(CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField* /*pQuerySignUpOrCancleAccountStatusRspField*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 108
  virtual void OnRspChangeAccountByFuture(CFTDZenqChangeAccountRspFieldField* /*pChangeAccountRspField*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 109
  virtual void OnRtnTransferInvestorMoneyChanged(CFTDZenqSyncMoneyTransferField* /*pSyncMoneyTransfer*/) {}  // 110
  virtual void OnRspQueryMaxOrderVolume(CFTDZenqRspQueryMaxOrderVolumeField* /*pRspQueryMaxOrderVolume*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 111
  virtual void OnRspQueryContractBank(CFTDZenqQryContractBankRspField* /*pQryContractBankRsp*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 112
  virtual void OnRspQryPartAccount(CFTDZenqPartAccountField* /*pPartAccount*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 113
  virtual void OnRspSendRiskNotify(CFTDZenqRiskNotifyField* /*pRiskNotify*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 114
  virtual void OnRspAgentBindInvestor(CFTDZenqAgentBindInvestorField* /*pAgentBindInvestor*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 115
  virtual void OnRspQryCreditLimit(CFTDZenqCreditLimitField* /*pCreditLimit*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 116
  virtual void OnRspOpenSimTradeAccount(CFTDZenqSimTradeAccountInfoField* /*pSimTradeAccountInfo*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 117
  virtual void OnRspCheckOpenSimTradeAccount(CFTDZenqSimTradeAccountInfoField* /*pSimTradeAccountInfo*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 118
  virtual void OnRspCFMMCTradingAccountKey(CFTDZenqCFMMCTradingAccountKeyRspField* /*pCFMMCTradingAccountKeyRsp*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 119
  virtual void OnRtnMsgNotify(CFTDZenqMsgNotifyField* /*pMsgNotify*/) {}  // 120
  virtual void OnRtnClientPositionChange(CFTDZenqClientPositionChangeField* /*pClientPositionChange*/) {}  // 121
  virtual void OnRtnInvestorAccountChange(CFTDZenqInvestorAccountChangeField* /*pInvestorAccountChange*/) {}  // 122
  virtual void OnRspQryEnableRtnMoneyPositoinChange(CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 123
  virtual void OnRspOrderInsertAccept(CFTDZenqInputOrderField* /*pInputOrder*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 124
  virtual void OnRspOrderActionAccept(CFTDZenqOrderActionField* /*pOrderAction*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 125
  virtual void OnRspQuoteInsertAccept(CFTDZenqInputQuoteField* /*pInputQuote*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 126
  virtual void OnRspQuoteActionAccept(CFTDZenqQuoteActionField* /*pQuoteAction*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 127
  virtual void OnRspForQuoteAccept(CFTDZenqReqForQuoteField* /*pReqForQuote*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 128
  virtual void OnRspExecOrderInsertAccept(CFTDZenqInputExecOrderField* /*pInputExecOrder*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 129
  virtual void OnRspExecOrderActionAccept(CFTDZenqInputExecOrderActionField* /*pInputExecOrderAction*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 130
  virtual void OnRtnClientPositionChangeMD(CFTDZenqClientPositionProfitChangeField* /*pClientPositionProfitChange*/) {}  // 131
  virtual void OnRtnInvestorAccountChangeMD(CFTDZenqInvestorAccountProfitChangeField* /*pInvestorAccountProfitChange*/) {}  // 132
  virtual void OnRspQueryHisOrder(CFTDZenqOrderField* /*pOrder*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 133
  virtual void OnRspQueryHisTrade(CFTDZenqTradeField* /*pTrade*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 134
  virtual void OnRspCurrencyPledge(CFTDZenqCurrencyPledgeField* /*pCurrencyPledge*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 135
  virtual void OnRspDropOrder(CFTDZenqDropOrderField* /*pDropOrder*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 136
  virtual void OnRspExQryOrder(CFTDZenqOrderField* /*pOrder*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 137
  virtual void OnRspApiReqLimit(CFTDZenqApiReqLimitField* /*pApiReqLimit*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 138
  virtual void OnErrRtnForQuote(CFTDZenqReqForQuoteField* /*pReqForQuote*/, CFTDZenqRspInfoField* /*pRspInfo*/) {}  // 139
  virtual void OnErrRtnMarginCombAction(CFTDZenqInputMarginCombActionField* /*pInputMarginCombAction*/, CFTDZenqRspInfoField* /*pRspInfo*/) {}  // 140
  virtual void OnRspExecSelfCloseInsert(CFTDZenqExecSelfCloseField* /*pExecSelfClose*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 141
  virtual void OnErrRtnExecSelfCloseInsert(CFTDZenqExecSelfCloseField* /*pExecSelfClose*/, CFTDZenqRspInfoField* /*pRspInfo*/) {}  // 142
  virtual void OnRspExecSelfCloseAction(CFTDZenqExecSelfCloseActionField* /*pExecSelfCloseAction*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 143
  virtual void OnErrRtnExecSelfCloseAction(CFTDZenqExecSelfCloseActionField* /*pExecSelfCloseAction*/, CFTDZenqRspInfoField* /*pRspInfo*/) {}  // 144
  virtual void OnRspExecSelfCloseInsertAccept(CFTDZenqExecSelfCloseField* /*pExecSelfClose*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 145
  virtual void OnRspExecSelfCloseActionAccept(CFTDZenqExecSelfCloseActionField* /*pExecSelfCloseAction*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 146
  virtual void OnRspQrySpotClosePrice(CFTDZenqSportClosePriceField* /*pSportClosePrice*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 147
  virtual void OnRspQryOptionTradeCost(CFTDZenqOptionTradeCostField* /*pOptionTradeCost*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 148
  virtual void OnRspQryCombAction(CFTDZenqQryCombActionField* /*pQryCombAction*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 149
  virtual void OnRspQryProduct(CFTDZenqProductField* /*pProduct*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 150
  virtual void OnRtnProductStatus(CFTDZenqProductStatusField* /*pProductStatus*/) {}  // 151
  virtual void OnRtnExecSelfClose(CFTDZenqExecSelfCloseField* /*pExecSelfClose*/) {}  // 152
  virtual void OnRspExecSelfClose(CFTDZenqExecSelfCloseField* /*pExecSelfClose*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 153
  virtual void OnRspMarginCombCancel(CFTDZenqAPIMarginCombCancelField* /*pAPIMarginCombCancel*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 154
  virtual void OnRspQryMarginCombCancel(CFTDZenqAPIMarginCombCancelField* /*pAPIMarginCombCancel*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 155
  virtual void OnRspAdminOrderInsert(CFTDZenqRspAdminOrderInsertField* /*pRspAdminOrderInsert*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 156
  virtual void OnRspMarginCombActionAccept(CFTDZenqInputMarginCombActionField* /*pInputMarginCombAction*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 157
  virtual void OnRspChangeCenter(CFTDZenqRspChangeCenterField* /*pRspChangeCenter*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 158
  virtual void OnRspQryTradeCenter(CFTDZenqRspTradeCenterField* /*pRspTradeCenter*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 159
  virtual void OnRspMarginCombCancelAccept(CFTDZenqAPIInputMarginCombCancelField* /*pAPIInputMarginCombCancel*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 160
  virtual void OnErrRtnMarginCombCancel(CFTDZenqAPIMarginCombCancelField* /*pAPIMarginCombCancel*/, CFTDZenqRspInfoField* /*pRspInfo*/) {}  // 161
  virtual void OnRspParkedOrderInsert(CFTDZenqParkedOrderInsertField* /*pParkedOrderInsert*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 162
  virtual void OnRspParkedOrderAction(CFTDZenqParkedOrderActionField* /*pParkedOrderAction*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 163
  virtual void OnRspQryParkedOrder(CFTDZenqParkedOrderField* /*pParkedOrder*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 164
  virtual void OnRspConditionalOrderInsert(CFTDZenqConditionalOrderInsertField* /*pConditionalOrderInsert*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 165
  virtual void OnRspConditionalOrderAction(CFTDZenqConditionalOrderActionField* /*pConditionalOrderAction*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 166
  virtual void OnRspQryConditionalOrder(CFTDZenqConditionalOrderField* /*pConditionalOrder*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 167
  virtual void OnRtnParkedOrder(CFTDZenqParkedOrderField* /*pParkedOrder*/) {}  // 168
  virtual void OnRtnConditionalOrder(CFTDZenqConditionalOrderField* /*pConditionalOrder*/) {}  // 169
  virtual void OnRspQueryHisTransferSerial(CFTDZenqHisTransferSerialFieldRspField* /*pHisTransferSerialFieldRsp*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 170
  virtual void OnRspQryQuote(CFTDZenqQuoteField* /*pQuote*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 171
  virtual void OnRspQryExecOrder(CFTDZenqExecOrderField* /*pExecOrder*/, CFTDZenqRspInfoField* /*pRspInfo*/, int /*nRequestID*/, bool /*bIsLast*/) {}  // 172

 protected:
  ~CZenqFtdcUserSpi() = default;
};

}  // namespace tavir_wux
