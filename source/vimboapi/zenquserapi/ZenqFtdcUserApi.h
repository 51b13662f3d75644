// Generated from tools/userapi/userapi.txt by tools/userapi/generate.py; do not edit.
//
// Internal to the three libraries. The engine's request interface: the only way in
// which the public interfaces reach an engine, by slot. Every operation is pure; an
// engine is never deleted through this interface (Release ends it). Request methods
// return 0 when the package is queued, -1 to -4 otherwise; they may be called from any
// thread and read the caller's record only during the call.
#pragma once

#include "ftdfield/FtdData.h"
#include "vimboapi/zenquserapi/ZenqFtdcUserSpi.h"

namespace tavir_wux {

// Resume type of a topic subscription: 0 restart, 1 resume, 2 quick.
typedef int TResumeType;

class CZenqFtdcUserApi {
 public:
  // Creates an engine of the kind ("TraderApi", "QryApi", "MduserApi", "RiskQryApi")
  // with its flow directory; the caller ends it with Release.
  static CZenqFtdcUserApi* CreateFtdcUserApi(const char* flowPath, const char* kind, bool submit);

  virtual void Release() = 0;  // 0
  virtual void Init() = 0;  // 1
  virtual int Join() = 0;  // 2
  virtual const char* GetTradingDay() = 0;  // 3
  virtual void EnableMultiChannel(bool bEnable) = 0;  // 4
  virtual void RegisterMultiChannelFront(const char* pszFrontAddress) = 0;  // 5
  virtual void RegisterFront(const char* pszFrontAddress) = 0;  // 6
  virtual void RegisterFrontAlias(const char* pszFrontAddress) = 0;  // 7
  virtual void RegisterNameServer(const char* pszNsAddress, const char* pszUserInfo) = 0;  // 8
  virtual void RegisterSpi(CZenqFtdcUserSpi* pSpi) = 0;  // 9
  virtual int RegisterCertificateFile(const char* pszCertFileName, const char* pszKeyFileName, const char* pszCaFileName, const char* pszKeyFilePassword) = 0;  // 10
  virtual void SubscribeTopic(unsigned int nTopicID, TResumeType nResumeType) = 0;  // 11
  virtual void SubscribePrivateTopic(TResumeType nResumeType) = 0;  // 12
  virtual void SubscribePublicTopic(TResumeType nResumeType) = 0;  // 13
  virtual void SubscribeUserTopic(TResumeType nResumeType) = 0;  // 14
  virtual void SubscribeForQuote(TResumeType nResumeType) = 0;  // 15
  virtual int SubMarketData(char* ppInstrumentID[], int nCount) = 0;  // 16
  virtual int UnSubMarketData(char* ppInstrumentID[], int nCount) = 0;  // 17
  virtual int GetMarketTopic(const char* pszExchangeID) = 0;  // 18
  virtual void SetHeartbeatTimeout(unsigned int timeout) = 0;  // 19
  virtual int OpenRequestLog(const char* pszReqLogFileName) = 0;  // 20
  virtual int OpenResponseLog(const char* pszRspLogFileName) = 0;  // 21
  virtual int ReqUserLogin(CFTDZenqReqUserLoginField* pReqUserLogin, int nRequestID) = 0;  // 22
  virtual int ReqProxyUserLogin(CFTDZenqReqProxyUserLoginField* pReqProxyUserLogin, int nRequestID) = 0;  // 23
  virtual int ReqQueryUserLogin(CFTDZenqReqUserLoginField* pReqUserLogin, int nRequestID) = 0;  // 24
  virtual int RegisterDSProxyUserCert(CFTDZenqDSProxyCheckUserInfoField* pDSProxyCheckUserInfo, CFTDZenqDSProxyUserCertInField* pDSProxyUserCertIn, CFTDZenqDSProxyUserCertOutField* pDSProxyUserCertOut) = 0;  // 25
  virtual int ReqUserLogout(CFTDZenqReqUserLogoutField* pReqUserLogout, int nRequestID) = 0;  // 26
  virtual int ReqUserPasswordUpdate(CFTDZenqUserPasswordUpdateField* pUserPasswordUpdate, int nRequestID) = 0;  // 27
  virtual int ReqForceUserExit(CFTDZenqForceUserExitField* pForceUserExit, int nRequestID) = 0;  // 28
  virtual int ReqForceUserLogout(CFTDZenqForceUserExitField* pForceUserExit, int nRequestID) = 0;  // 29
  virtual int ReqDumpMemDb(CFTDZenqMemDbField* pMemDb, int nRequestID) = 0;  // 30
  virtual int ReqSettlementInfoConfirm(CFTDZenqInputSettlementInfoConfirmField* pInputSettlementInfoConfirm, int nRequestID) = 0;  // 31
  virtual int ReqMsgNotifyConfirm(CFTDZenqInputMsgNotifyConfirmField* pInputMsgNotifyConfirm, int nRequestID) = 0;  // 32
  virtual int ReqOrderInsert(CFTDZenqInputOrderField* pInputOrder, int nRequestID) = 0;  // 33
  virtual int ReqOrderAction(CFTDZenqOrderActionField* pOrderAction, int nRequestID) = 0;  // 34
  virtual int ReqQuoteInsert(CFTDZenqInputQuoteField* pInputQuote, int nRequestID) = 0;  // 35
  virtual int ReqQuoteAction(CFTDZenqQuoteActionField* pQuoteAction, int nRequestID) = 0;  // 36
  virtual int ReqForQuote(CFTDZenqReqForQuoteField* pReqForQuote, int nRequestID) = 0;  // 37
  virtual int ReqMarginCombAction(CFTDZenqInputMarginCombActionField* pInputMarginCombAction, int nRequestID) = 0;  // 38
  virtual int ReqQryOrder(CFTDZenqQryOrderField* pQryOrder, int nRequestID) = 0;  // 39
  virtual int ReqQryTrade(CFTDZenqQryTradeField* pQryTrade, int nRequestID) = 0;  // 40
  virtual int ReqQryUserInvestor(CFTDZenqQryUserInvestorField* pQryUserInvestor, int nRequestID) = 0;  // 41
  virtual int ReqQryTradingCode(CFTDZenqQryTradingCodeField* pQryTradingCode, int nRequestID) = 0;  // 42
  virtual int ReqQryInvestorAccount(CFTDZenqQryInvestorAccountField* pQryInvestorAccount, int nRequestID) = 0;  // 43
  virtual int ReqQryInstrument(CFTDZenqQryInstrumentField* pQryInstrument, int nRequestID) = 0;  // 44
  virtual int ReqQryExchange(CFTDZenqQryExchangeField* pQryExchange, int nRequestID) = 0;  // 45
  virtual int ReqQryInvestorPosition(CFTDZenqQryInvestorPositionField* pQryInvestorPosition, int nRequestID) = 0;  // 46
  virtual int ReqSubscribeTopic(CFTDZenqDisseminationField* pDissemination, int nRequestID) = 0;  // 47
  virtual int ReqQryComplianceParam(CFTDZenqQryComplianceParamField* pQryComplianceParam, int nRequestID) = 0;  // 48
  virtual int ReqQryTopic(CFTDZenqDisseminationField* pDissemination, int nRequestID) = 0;  // 49
  virtual int ReqQryInvestorFee(CFTDZenqQryInvestorFeeField* pQryInvestorFee, int nRequestID) = 0;  // 50
  virtual int ReqQryInvestorMargin(CFTDZenqQryInvestorMarginField* pQryInvestorMargin, int nRequestID) = 0;  // 51
  virtual int ReqQryInvestorCombPosition(CFTDZenqQryInvestorCombPositionField* pQryInvestorCombPosition, int nRequestID) = 0;  // 52
  virtual int ReqQryInvestorLegPosition(CFTDZenqQryInvestorLegPositionField* pQryInvestorLegPosition, int nRequestID) = 0;  // 53
  virtual int ReqQryInstrumentGroup(CFTDZenqQryZenqInstrumentGroupField* pQryZenqInstrumentGroup, int nRequestID) = 0;  // 54
  virtual int ReqQryClientMarginCombType(CFTDZenqQryClientMarginCombTypeField* pQryClientMarginCombType, int nRequestID) = 0;  // 55
  virtual int ReqExecOrderInsert(CFTDZenqInputExecOrderField* pInputExecOrder, int nRequestID) = 0;  // 56
  virtual int ReqExecOrderAction(CFTDZenqInputExecOrderActionField* pInputExecOrderAction, int nRequestID) = 0;  // 57
  virtual int ReqQrySettlementInfoConfirm(CFTDZenqInputSettlementInfoConfirmField* pInputSettlementInfoConfirm, int nRequestID) = 0;  // 58
  virtual int ReqQryZenqMarginCombinationLeg(CFTDQryZenqMarginCombinationLegField* pQryZenqMarginCombinationLeg, int nRequestID) = 0;  // 59
  virtual int ReqQryOrderFailed(CFTDZenqQryOrderFailedField* pQryOrderFailed, int nRequestID) = 0;  // 60
  virtual int ReqQryMsgNotify(CFTDAPIZenqQryInputMsgNotifyField* pAPIZenqQryInputMsgNotify, int nRequestID) = 0;  // 61
  virtual int ReqQryInvestorPositionDetail(CFTDZenqReqQryInvestorPositionDetailField* pReqQryInvestorPositionDetail, int nRequestID) = 0;  // 62
  virtual int ReqQryInvestorPositionCombDetail(CFTDZenqReqQryInvestorPositionCombDetailField* pReqQryInvestorPositionCombDetail, int nRequestID) = 0;  // 63
  virtual int ReqSubMarketData(CFTDZenqSpecificInstrumentField* pSpecificInstrument, int nRequestID) = 0;  // 64
  virtual int ReqUnSubMarketData(CFTDZenqSpecificInstrumentField* pSpecificInstrument, int nRequestID) = 0;  // 65
  virtual int ReqQryInvestor(CFTDZenqQryInvestorField* pQryInvestor, int nRequestID) = 0;  // 66
  virtual int ReqQrySystemTime(CFTDZenqReqQrySystemTimeField* pReqQrySystemTime, int nRequestID) = 0;  // 67
  virtual int ReqGetMarketTopic(CFTDZenqReqMarketTopicField* pReqMarketTopic, int nRequestID) = 0;  // 68
  virtual int ReqQryMarginPrefParam(CFTDZenqReqQryMarginPrefParamField* pReqQryMarginPrefParam, int nRequestID) = 0;  // 69
  virtual int ReqDSUserCertification(CFTDZenqDSUserInfoField* pDSUserInfo, int nRequestID) = 0;  // 70
  virtual int ReqDSProxySubmitInfo(CFTDZenqDSProxySubmitDataField* pDSProxySubmitData, int nRequestID) = 0;  // 71
  virtual int ReqDSOfflineInfo(CFTDZenqDSOfflineInfoField* pDSOfflineInfo, int nRequestID) = 0;  // 72
  virtual int ReqSetInvestorTradingRight(CFTDZenqInvestorTradingRightField* pInvestorTradingRight, int nRequestID) = 0;  // 73
  virtual int ReqQryInvestorTradingRight(CFTDZenqQryInvestorTradingRightField* pQryInvestorTradingRight, int nRequestID) = 0;  // 74
  virtual int ReqForwardRiskWarning(CFTDZenqRiskWarningField* pRiskWarning, int nRequestID) = 0;  // 75
  virtual int ReqQuerySettlementInfo(CFTDZenqSettlementQryReqField* pSettlementQryReq, int nRequestID) = 0;  // 76
  virtual int ReqTradingAccountPasswordUpdate(CFTDZenqTradingAccountPasswordUpdateReqField* pTradingAccountPasswordUpdateReq, int nRequestID) = 0;  // 77
  virtual int ReqQueryEWarrantOffset(CFTDZenqEWarrantOffsetFieldReqField* pEWarrantOffsetFieldReq, int nRequestID) = 0;  // 78
  virtual int ReqQueryTransferSeria(CFTDZenqTransferSerialFieldReqField* pTransferSerialFieldReq, int nRequestID) = 0;  // 79
  virtual int ReqQueryAccountRegister(CFTDZenqAccountregisterReqField* pAccountregisterReq, int nRequestID) = 0;  // 80
  virtual int ReqFromBankToFutureByFuture(CFTDZenqTransferFieldReqField* pTransferFieldReq, int nRequestID) = 0;  // 81
  virtual int ReqFromFutureToBankByFuture(CFTDZenqTransferFieldReqField* pTransferFieldReq, int nRequestID) = 0;  // 82
  virtual int ReqQueryBankAccountMoneyByFuture(CFTDZenqAccountFieldReqField* pAccountFieldReq, int nRequestID) = 0;  // 83
  virtual int ReqSignUpAccountByFuture(CFTDZenqSignUpOrCancleAccountReqFieldField* pSignUpOrCancleAccountReqField, int nRequestID) = 0;  // 84
  virtual int ReqCancleAccountByFuture(CFTDZenqSignUpOrCancleAccountReqFieldField* pSignUpOrCancleAccountReqField, int nRequestID) = 0;  // 85
  virtual int ReqQuerySignUpOrCancleAccountStatus(CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField* pQuerySignUpOrCancleAccountStatusReqField, int nRequestID) = 0;  // 86
  virtual int ReqChangeAccountByFuture(CFTDZenqChangeAccountReqFieldField* pChangeAccountReqField, int nRequestID) = 0;  // 87
  virtual int ReqQueryMaxOrderVolume(CFTDZenqReqQueryMaxOrderVolumeField* pReqQueryMaxOrderVolume, int nRequestID) = 0;  // 88
  virtual int ReqQueryContractBank(CFTDZenqQryContractBankReqField* pQryContractBankReq, int nRequestID) = 0;  // 89
  virtual int ReqQryPartAccount(CFTDZenqQryPartAccountField* pQryPartAccount, int nRequestID) = 0;  // 90
  virtual int ReqSendRiskNotify(CFTDZenqRiskNotifyField* pRiskNotify, int nRequestID) = 0;  // 91
  virtual int ReqAgentBindInvestor(CFTDZenqAgentBindInvestorField* pAgentBindInvestor, int nRequestID) = 0;  // 92
  virtual int ReqQryCreditLimit(CFTDZenqQryCreditLimitField* pQryCreditLimit, int nRequestID) = 0;  // 93
  virtual int ReqOpenSimTradeAccount(CFTDZenqSimTradeAccountInfoField* pSimTradeAccountInfo, int nRequestID) = 0;  // 94
  virtual int ReqCheckOpenSimTradeAccount(CFTDZenqSimTradeAccountInfoField* pSimTradeAccountInfo, int nRequestID) = 0;  // 95
  virtual int ReqCFMMCTradingAccountKey(CFTDZenqCFMMCTradingAccountKeyReqField* pCFMMCTradingAccountKeyReq, int nRequestID) = 0;  // 96
  virtual int ReqQryEnableRtnMoneyPositoinChange(CFTDZenqEnableRtnMoneyPositoinChangeField* pEnableRtnMoneyPositoinChange, int nRequestID) = 0;  // 97
  virtual int ReqQueryHisOrder(CFTDZenqQryHisOrderField* pQryHisOrder, int nRequestID) = 0;  // 98
  virtual int ReqQueryHisTrade(CFTDZenqQryHisTradeField* pQryHisTrade, int nRequestID) = 0;  // 99
  virtual int ReqCurrencyPledge(CFTDZenqCurrencyPledgeField* pCurrencyPledge, int nRequestID) = 0;  // 100
  virtual int ReqDropOrder(CFTDZenqDropOrderField* pDropOrder, int nRequestID) = 0;  // 101
  virtual int ReqExQryOrder(CFTDZenqApiExQryOrderField* pApiExQryOrder, int nRequestID) = 0;  // 102
  virtual int ReqFrozenInvestor(CFTDZenqSyncFrozenInvestorField* pSyncFrozenInvestor, int nRequestID) = 0;  // 103
  virtual int ReqExecSelfCloseInsert(CFTDZenqInputExecSelfCloseField* pInputExecSelfClose, int nRequestID) = 0;  // 104
  virtual int ReqExecSelfCloseAction(CFTDZenqInputExecSelfCloseActionField* pInputExecSelfCloseAction, int nRequestID) = 0;  // 105
  virtual int ReqQrySpotPrevClosePrice(CFTDZenqQrySpotPrevClosePriceField* pQrySpotPrevClosePrice, int nRequestID) = 0;  // 106
  virtual int ReqQryOptionTradeCost(CFTDZenqQryOptionTradeCostField* pQryOptionTradeCost, int nRequestID) = 0;  // 107
  virtual int ReqQryCombAction(CFTDZenqQryInputCombActionField* pQryInputCombAction, int nRequestID) = 0;  // 108
  virtual int ReqQryProduct(CFTDZenqQryProductField* pQryProduct, int nRequestID) = 0;  // 109
  virtual int ReqQryExecSelfClose(CFTDZenqQryExecSelfCloseField* pQryExecSelfClose, int nRequestID) = 0;  // 110
  virtual int ReqMarginCombCancel(CFTDZenqAPIInputMarginCombCancelField* pAPIInputMarginCombCancel, int nRequestID) = 0;  // 111
  virtual int ReqQryMarginCombCancel(CFTDZenqAPIInputMarginCombCancelField* pAPIInputMarginCombCancel, int nRequestID) = 0;  // 112
  virtual int ReqAdminOrderInsert(CFTDZenqReqAdminOrderInsertField* pReqAdminOrderInsert, int nRequestID) = 0;  // 113
  virtual int ReqChangeCenter(CFTDZenqReqChangeCenterField* pReqChangeCenter, int nRequestID) = 0;  // 114
  virtual int ReqQryTradeCenter(CFTDZenqQryTradeCenterField* pQryTradeCenter, int nRequestID) = 0;  // 115
  virtual int ReqParkedOrderInsert(CFTDZenqParkedOrderInsertField* pParkedOrderInsert, int nRequestID) = 0;  // 116
  virtual int ReqParkedOrderAction(CFTDZenqParkedOrderActionField* pParkedOrderAction, int nRequestID) = 0;  // 117
  virtual int ReqQryParkedOrder(CFTDZenqQryParkedOrderField* pQryParkedOrder, int nRequestID) = 0;  // 118
  virtual int ReqConditionalOrderInsert(CFTDZenqConditionalOrderInsertField* pConditionalOrderInsert, int nRequestID) = 0;  // 119
  virtual int ReqConditionalOrderAction(CFTDZenqConditionalOrderActionField* pConditionalOrderAction, int nRequestID) = 0;  // 120
  virtual int ReqQryConditionalOrder(CFTDZenqQryConditionalOrderField* pQryConditionalOrder, int nRequestID) = 0;  // 121
  virtual int ReqQueryHisTransferSerial(CFTDZenqHisTransferSerialFieldReqField* pHisTransferSerialFieldReq, int nRequestID) = 0;  // 122
  virtual int ReqQryQuote(CFTDZenqQryQuoteField* pQryQuote, int nRequestID) = 0;  // 123
  virtual int ReqQryExecOrder(CFTDZenqQryExecOrderField* pQryExecOrder, int nRequestID) = 0;  // 124

 protected:
  ~CZenqFtdcUserApi() = default;
};

}  // namespace tavir_wux
