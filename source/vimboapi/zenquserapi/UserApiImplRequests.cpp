// Generated from tools/userapi/userapi.txt by tools/userapi/generate.py; do not edit.
//
// The request methods of the common and password-update paths: TID, record type, flow.
#include "vimboapi/zenquserapi/UserApiImpl.h"
#include "vimboapi/zenquserapi/UserApiImplPaths.h"

namespace tavir_wux {

int CFtdcUserApiImpl::ReqUserLogout(CFTDZenqReqUserLogoutField* pReqUserLogout, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqUserLogout", 0x5003, pReqUserLogout, CFTDZenqReqUserLogoutField::m_Describe, REQUEST_FLOW_DIALOG, nRequestID);
}

int CFtdcUserApiImpl::ReqUserPasswordUpdate(CFTDZenqUserPasswordUpdateField* pUserPasswordUpdate, int nRequestID) {
  return SendPasswordUpdate("CFtdcUserApiImpl::ReqUserPasswordUpdate", 0x5005, pUserPasswordUpdate, &CFTDZenqUserPasswordUpdateField::UserID, nRequestID);
}

int CFtdcUserApiImpl::ReqForceUserExit(CFTDZenqForceUserExitField* pForceUserExit, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqForceUserExit", 0x5007, pForceUserExit, CFTDZenqForceUserExitField::m_Describe, REQUEST_FLOW_DIALOG, nRequestID);
}

int CFtdcUserApiImpl::ReqForceUserLogout(CFTDZenqForceUserExitField* pForceUserExit, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqForceUserLogout", 0x5009, pForceUserExit, CFTDZenqForceUserExitField::m_Describe, REQUEST_FLOW_DIALOG, nRequestID);
}

int CFtdcUserApiImpl::ReqDumpMemDb(CFTDZenqMemDbField* pMemDb, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqDumpMemDb", 0x501B, pMemDb, CFTDZenqMemDbField::m_Describe, REQUEST_FLOW_DIALOG, nRequestID);
}

int CFtdcUserApiImpl::ReqSettlementInfoConfirm(CFTDZenqInputSettlementInfoConfirmField* pInputSettlementInfoConfirm, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqSettlementInfoConfirm", 0x501C, pInputSettlementInfoConfirm, CFTDZenqInputSettlementInfoConfirmField::m_Describe, REQUEST_FLOW_DIALOG, nRequestID);
}

int CFtdcUserApiImpl::ReqMsgNotifyConfirm(CFTDZenqInputMsgNotifyConfirmField* pInputMsgNotifyConfirm, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqMsgNotifyConfirm", 0x501E, pInputMsgNotifyConfirm, CFTDZenqInputMsgNotifyConfirmField::m_Describe, REQUEST_FLOW_DIALOG, nRequestID);
}

int CFtdcUserApiImpl::ReqOrderInsert(CFTDZenqInputOrderField* pInputOrder, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqOrderInsert", 0x5020, pInputOrder, CFTDZenqInputOrderField::m_Describe, REQUEST_FLOW_DIALOG, nRequestID);
}

int CFtdcUserApiImpl::ReqOrderAction(CFTDZenqOrderActionField* pOrderAction, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqOrderAction", 0x5022, pOrderAction, CFTDZenqOrderActionField::m_Describe, REQUEST_FLOW_DIALOG, nRequestID);
}

int CFtdcUserApiImpl::ReqQuoteInsert(CFTDZenqInputQuoteField* pInputQuote, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqQuoteInsert", 0x5024, pInputQuote, CFTDZenqInputQuoteField::m_Describe, REQUEST_FLOW_DIALOG, nRequestID);
}

int CFtdcUserApiImpl::ReqQuoteAction(CFTDZenqQuoteActionField* pQuoteAction, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqQuoteAction", 0x5026, pQuoteAction, CFTDZenqQuoteActionField::m_Describe, REQUEST_FLOW_DIALOG, nRequestID);
}

int CFtdcUserApiImpl::ReqForQuote(CFTDZenqReqForQuoteField* pReqForQuote, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqForQuote", 0x5028, pReqForQuote, CFTDZenqReqForQuoteField::m_Describe, REQUEST_FLOW_DIALOG, nRequestID);
}

int CFtdcUserApiImpl::ReqMarginCombAction(CFTDZenqInputMarginCombActionField* pInputMarginCombAction, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqMarginCombAction", 0x502A, pInputMarginCombAction, CFTDZenqInputMarginCombActionField::m_Describe, REQUEST_FLOW_DIALOG, nRequestID);
}

int CFtdcUserApiImpl::ReqQryOrder(CFTDZenqQryOrderField* pQryOrder, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqQryOrder", 0x5041, pQryOrder, CFTDZenqQryOrderField::m_Describe, REQUEST_FLOW_QUERY, nRequestID);
}

int CFtdcUserApiImpl::ReqQryTrade(CFTDZenqQryTradeField* pQryTrade, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqQryTrade", 0x5043, pQryTrade, CFTDZenqQryTradeField::m_Describe, REQUEST_FLOW_QUERY, nRequestID);
}

int CFtdcUserApiImpl::ReqQryUserInvestor(CFTDZenqQryUserInvestorField* pQryUserInvestor, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqQryUserInvestor", 0x5045, pQryUserInvestor, CFTDZenqQryUserInvestorField::m_Describe, REQUEST_FLOW_QUERY, nRequestID);
}

int CFtdcUserApiImpl::ReqQryTradingCode(CFTDZenqQryTradingCodeField* pQryTradingCode, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqQryTradingCode", 0x5047, pQryTradingCode, CFTDZenqQryTradingCodeField::m_Describe, REQUEST_FLOW_QUERY, nRequestID);
}

int CFtdcUserApiImpl::ReqQryInvestorAccount(CFTDZenqQryInvestorAccountField* pQryInvestorAccount, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqQryInvestorAccount", 0x5049, pQryInvestorAccount, CFTDZenqQryInvestorAccountField::m_Describe, REQUEST_FLOW_QUERY, nRequestID);
}

int CFtdcUserApiImpl::ReqQryInstrument(CFTDZenqQryInstrumentField* pQryInstrument, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqQryInstrument", 0x504B, pQryInstrument, CFTDZenqQryInstrumentField::m_Describe, REQUEST_FLOW_QUERY, nRequestID);
}

int CFtdcUserApiImpl::ReqQryExchange(CFTDZenqQryExchangeField* pQryExchange, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqQryExchange", 0x504D, pQryExchange, CFTDZenqQryExchangeField::m_Describe, REQUEST_FLOW_QUERY, nRequestID);
}

int CFtdcUserApiImpl::ReqQryInvestorPosition(CFTDZenqQryInvestorPositionField* pQryInvestorPosition, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqQryInvestorPosition", 0x504F, pQryInvestorPosition, CFTDZenqQryInvestorPositionField::m_Describe, REQUEST_FLOW_QUERY, nRequestID);
}

int CFtdcUserApiImpl::ReqSubscribeTopic(CFTDZenqDisseminationField* pDissemination, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqSubscribeTopic", 0x5051, pDissemination, CFTDZenqDisseminationField::m_Describe, REQUEST_FLOW_DIALOG, nRequestID);
}

int CFtdcUserApiImpl::ReqQryComplianceParam(CFTDZenqQryComplianceParamField* pQryComplianceParam, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqQryComplianceParam", 0x5053, pQryComplianceParam, CFTDZenqQryComplianceParamField::m_Describe, REQUEST_FLOW_QUERY, nRequestID);
}

int CFtdcUserApiImpl::ReqQryTopic(CFTDZenqDisseminationField* pDissemination, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqQryTopic", 0x5055, pDissemination, CFTDZenqDisseminationField::m_Describe, REQUEST_FLOW_QUERY, nRequestID);
}

int CFtdcUserApiImpl::ReqQryInvestorFee(CFTDZenqQryInvestorFeeField* pQryInvestorFee, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqQryInvestorFee", 0x5059, pQryInvestorFee, CFTDZenqQryInvestorFeeField::m_Describe, REQUEST_FLOW_QUERY, nRequestID);
}

int CFtdcUserApiImpl::ReqQryInvestorMargin(CFTDZenqQryInvestorMarginField* pQryInvestorMargin, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqQryInvestorMargin", 0x5061, pQryInvestorMargin, CFTDZenqQryInvestorMarginField::m_Describe, REQUEST_FLOW_QUERY, nRequestID);
}

int CFtdcUserApiImpl::ReqQryInvestorCombPosition(CFTDZenqQryInvestorCombPositionField* pQryInvestorCombPosition, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqQryInvestorCombPosition", 0x5063, pQryInvestorCombPosition, CFTDZenqQryInvestorCombPositionField::m_Describe, REQUEST_FLOW_QUERY, nRequestID);
}

int CFtdcUserApiImpl::ReqQryInvestorLegPosition(CFTDZenqQryInvestorLegPositionField* pQryInvestorLegPosition, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqQryInvestorLegPosition", 0x5065, pQryInvestorLegPosition, CFTDZenqQryInvestorLegPositionField::m_Describe, REQUEST_FLOW_QUERY, nRequestID);
}

int CFtdcUserApiImpl::ReqQryInstrumentGroup(CFTDZenqQryZenqInstrumentGroupField* pQryZenqInstrumentGroup, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqQryInstrumentGroup", 0x5067, pQryZenqInstrumentGroup, CFTDZenqQryZenqInstrumentGroupField::m_Describe, REQUEST_FLOW_QUERY, nRequestID);
}

int CFtdcUserApiImpl::ReqQryClientMarginCombType(CFTDZenqQryClientMarginCombTypeField* pQryClientMarginCombType, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqQryClientMarginCombType", 0x5069, pQryClientMarginCombType, CFTDZenqQryClientMarginCombTypeField::m_Describe, REQUEST_FLOW_QUERY, nRequestID);
}

int CFtdcUserApiImpl::ReqExecOrderInsert(CFTDZenqInputExecOrderField* pInputExecOrder, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqExecOrderInsert", 0x506B, pInputExecOrder, CFTDZenqInputExecOrderField::m_Describe, REQUEST_FLOW_DIALOG, nRequestID);
}

int CFtdcUserApiImpl::ReqExecOrderAction(CFTDZenqInputExecOrderActionField* pInputExecOrderAction, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqExecOrderAction", 0x506D, pInputExecOrderAction, CFTDZenqInputExecOrderActionField::m_Describe, REQUEST_FLOW_DIALOG, nRequestID);
}

int CFtdcUserApiImpl::ReqQrySettlementInfoConfirm(CFTDZenqInputSettlementInfoConfirmField* pInputSettlementInfoConfirm, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqQrySettlementInfoConfirm", 0x7003, pInputSettlementInfoConfirm, CFTDZenqInputSettlementInfoConfirmField::m_Describe, REQUEST_FLOW_QUERY, nRequestID);
}

int CFtdcUserApiImpl::ReqQryZenqMarginCombinationLeg(CFTDQryZenqMarginCombinationLegField* pQryZenqMarginCombinationLeg, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqQryZenqMarginCombinationLeg", 0x7005, pQryZenqMarginCombinationLeg, CFTDQryZenqMarginCombinationLegField::m_Describe, REQUEST_FLOW_QUERY, nRequestID);
}

int CFtdcUserApiImpl::ReqQryOrderFailed(CFTDZenqQryOrderFailedField* pQryOrderFailed, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqQryOrderFailed", 0x7007, pQryOrderFailed, CFTDZenqQryOrderFailedField::m_Describe, REQUEST_FLOW_QUERY, nRequestID);
}

int CFtdcUserApiImpl::ReqQryMsgNotify(CFTDAPIZenqQryInputMsgNotifyField* pAPIZenqQryInputMsgNotify, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqQryMsgNotify", 0x7009, pAPIZenqQryInputMsgNotify, CFTDAPIZenqQryInputMsgNotifyField::m_Describe, REQUEST_FLOW_QUERY, nRequestID);
}

int CFtdcUserApiImpl::ReqQryInvestorPositionDetail(CFTDZenqReqQryInvestorPositionDetailField* pReqQryInvestorPositionDetail, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqQryInvestorPositionDetail", 0x700B, pReqQryInvestorPositionDetail, CFTDZenqReqQryInvestorPositionDetailField::m_Describe, REQUEST_FLOW_QUERY, nRequestID);
}

int CFtdcUserApiImpl::ReqQryInvestorPositionCombDetail(CFTDZenqReqQryInvestorPositionCombDetailField* pReqQryInvestorPositionCombDetail, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqQryInvestorPositionCombDetail", 0x700D, pReqQryInvestorPositionCombDetail, CFTDZenqReqQryInvestorPositionCombDetailField::m_Describe, REQUEST_FLOW_QUERY, nRequestID);
}

int CFtdcUserApiImpl::ReqSubMarketData(CFTDZenqSpecificInstrumentField* pSpecificInstrument, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqSubMarketData", 0x5072, pSpecificInstrument, CFTDZenqSpecificInstrumentField::m_Describe, REQUEST_FLOW_DIALOG, nRequestID);
}

int CFtdcUserApiImpl::ReqUnSubMarketData(CFTDZenqSpecificInstrumentField* pSpecificInstrument, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqUnSubMarketData", 0x5074, pSpecificInstrument, CFTDZenqSpecificInstrumentField::m_Describe, REQUEST_FLOW_DIALOG, nRequestID);
}

int CFtdcUserApiImpl::ReqQryInvestor(CFTDZenqQryInvestorField* pQryInvestor, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqQryInvestor", 0x5077, pQryInvestor, CFTDZenqQryInvestorField::m_Describe, REQUEST_FLOW_QUERY, nRequestID);
}

int CFtdcUserApiImpl::ReqQrySystemTime(CFTDZenqReqQrySystemTimeField* pReqQrySystemTime, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqQrySystemTime", 0x5080, pReqQrySystemTime, CFTDZenqReqQrySystemTimeField::m_Describe, REQUEST_FLOW_QUERY, nRequestID);
}

int CFtdcUserApiImpl::ReqGetMarketTopic(CFTDZenqReqMarketTopicField* pReqMarketTopic, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqGetMarketTopic", 0x5082, pReqMarketTopic, CFTDZenqReqMarketTopicField::m_Describe, REQUEST_FLOW_DIALOG, nRequestID);
}

int CFtdcUserApiImpl::ReqQryMarginPrefParam(CFTDZenqReqQryMarginPrefParamField* pReqQryMarginPrefParam, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqQryMarginPrefParam", 0x5086, pReqQryMarginPrefParam, CFTDZenqReqQryMarginPrefParamField::m_Describe, REQUEST_FLOW_QUERY, nRequestID);
}

int CFtdcUserApiImpl::ReqSetInvestorTradingRight(CFTDZenqInvestorTradingRightField* pInvestorTradingRight, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqSetInvestorTradingRight", 0x5105, pInvestorTradingRight, CFTDZenqInvestorTradingRightField::m_Describe, REQUEST_FLOW_DIALOG, nRequestID);
}

int CFtdcUserApiImpl::ReqQryInvestorTradingRight(CFTDZenqQryInvestorTradingRightField* pQryInvestorTradingRight, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqQryInvestorTradingRight", 0x5107, pQryInvestorTradingRight, CFTDZenqQryInvestorTradingRightField::m_Describe, REQUEST_FLOW_QUERY, nRequestID);
}

int CFtdcUserApiImpl::ReqForwardRiskWarning(CFTDZenqRiskWarningField* pRiskWarning, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqForwardRiskWarning", 0x510B, pRiskWarning, CFTDZenqRiskWarningField::m_Describe, REQUEST_FLOW_DIALOG, nRequestID);
}

int CFtdcUserApiImpl::ReqQuerySettlementInfo(CFTDZenqSettlementQryReqField* pSettlementQryReq, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqQuerySettlementInfo", 0x5118, pSettlementQryReq, CFTDZenqSettlementQryReqField::m_Describe, REQUEST_FLOW_QUERY, nRequestID);
}

int CFtdcUserApiImpl::ReqTradingAccountPasswordUpdate(CFTDZenqTradingAccountPasswordUpdateReqField* pTradingAccountPasswordUpdateReq, int nRequestID) {
  return SendPasswordUpdate("CFtdcUserApiImpl::ReqTradingAccountPasswordUpdate", 0x5120, pTradingAccountPasswordUpdateReq, &CFTDZenqTradingAccountPasswordUpdateReqField::InvestorID, nRequestID);
}

int CFtdcUserApiImpl::ReqQueryEWarrantOffset(CFTDZenqEWarrantOffsetFieldReqField* pEWarrantOffsetFieldReq, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqQueryEWarrantOffset", 0x5124, pEWarrantOffsetFieldReq, CFTDZenqEWarrantOffsetFieldReqField::m_Describe, REQUEST_FLOW_DIALOG, nRequestID);
}

int CFtdcUserApiImpl::ReqQueryTransferSeria(CFTDZenqTransferSerialFieldReqField* pTransferSerialFieldReq, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqQueryTransferSeria", 0x5126, pTransferSerialFieldReq, CFTDZenqTransferSerialFieldReqField::m_Describe, REQUEST_FLOW_QUERY, nRequestID);
}

int CFtdcUserApiImpl::ReqQueryAccountRegister(CFTDZenqAccountregisterReqField* pAccountregisterReq, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqQueryAccountRegister", 0x5128, pAccountregisterReq, CFTDZenqAccountregisterReqField::m_Describe, REQUEST_FLOW_QUERY, nRequestID);
}

int CFtdcUserApiImpl::ReqFromBankToFutureByFuture(CFTDZenqTransferFieldReqField* pTransferFieldReq, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqFromBankToFutureByFuture", 0x5132, pTransferFieldReq, CFTDZenqTransferFieldReqField::m_Describe, REQUEST_FLOW_YQFLOW, nRequestID);
}

int CFtdcUserApiImpl::ReqFromFutureToBankByFuture(CFTDZenqTransferFieldReqField* pTransferFieldReq, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqFromFutureToBankByFuture", 0x5136, pTransferFieldReq, CFTDZenqTransferFieldReqField::m_Describe, REQUEST_FLOW_YQFLOW, nRequestID);
}

int CFtdcUserApiImpl::ReqQueryBankAccountMoneyByFuture(CFTDZenqAccountFieldReqField* pAccountFieldReq, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqQueryBankAccountMoneyByFuture", 0x513E, pAccountFieldReq, CFTDZenqAccountFieldReqField::m_Describe, REQUEST_FLOW_QUERY, nRequestID);
}

int CFtdcUserApiImpl::ReqSignUpAccountByFuture(CFTDZenqSignUpOrCancleAccountReqFieldField* pSignUpOrCancleAccountReqField, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqSignUpAccountByFuture", 0x5152, pSignUpOrCancleAccountReqField, CFTDZenqSignUpOrCancleAccountReqFieldField::m_Describe, REQUEST_FLOW_YQFLOW, nRequestID);
}

int CFtdcUserApiImpl::ReqCancleAccountByFuture(CFTDZenqSignUpOrCancleAccountReqFieldField* pSignUpOrCancleAccountReqField, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqCancleAccountByFuture", 0x5154, pSignUpOrCancleAccountReqField, CFTDZenqSignUpOrCancleAccountReqFieldField::m_Describe, REQUEST_FLOW_YQFLOW, nRequestID);
}

int CFtdcUserApiImpl::ReqQuerySignUpOrCancleAccountStatus(CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField* pQuerySignUpOrCancleAccountStatusReqField, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqQuerySignUpOrCancleAccountStatus", 0x5156, pQuerySignUpOrCancleAccountStatusReqField, CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField::m_Describe, REQUEST_FLOW_QUERY, nRequestID);
}

int CFtdcUserApiImpl::ReqChangeAccountByFuture(CFTDZenqChangeAccountReqFieldField* pChangeAccountReqField, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqChangeAccountByFuture", 0x5158, pChangeAccountReqField, CFTDZenqChangeAccountReqFieldField::m_Describe, REQUEST_FLOW_YQFLOW, nRequestID);
}

int CFtdcUserApiImpl::ReqQueryMaxOrderVolume(CFTDZenqReqQueryMaxOrderVolumeField* pReqQueryMaxOrderVolume, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqQueryMaxOrderVolume", 0x5161, pReqQueryMaxOrderVolume, CFTDZenqReqQueryMaxOrderVolumeField::m_Describe, REQUEST_FLOW_DIALOG, nRequestID);
}

int CFtdcUserApiImpl::ReqQueryContractBank(CFTDZenqQryContractBankReqField* pQryContractBankReq, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqQueryContractBank", 0x5163, pQryContractBankReq, CFTDZenqQryContractBankReqField::m_Describe, REQUEST_FLOW_DIALOG, nRequestID);
}

int CFtdcUserApiImpl::ReqQryPartAccount(CFTDZenqQryPartAccountField* pQryPartAccount, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqQryPartAccount", 0x52A0, pQryPartAccount, CFTDZenqQryPartAccountField::m_Describe, REQUEST_FLOW_QUERY, nRequestID);
}

int CFtdcUserApiImpl::ReqSendRiskNotify(CFTDZenqRiskNotifyField* pRiskNotify, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqSendRiskNotify", 0x52A2, pRiskNotify, CFTDZenqRiskNotifyField::m_Describe, REQUEST_FLOW_DIALOG, nRequestID);
}

int CFtdcUserApiImpl::ReqAgentBindInvestor(CFTDZenqAgentBindInvestorField* pAgentBindInvestor, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqAgentBindInvestor", 0x52A4, pAgentBindInvestor, CFTDZenqAgentBindInvestorField::m_Describe, REQUEST_FLOW_DIALOG, nRequestID);
}

int CFtdcUserApiImpl::ReqQryCreditLimit(CFTDZenqQryCreditLimitField* pQryCreditLimit, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqQryCreditLimit", 0x52A6, pQryCreditLimit, CFTDZenqQryCreditLimitField::m_Describe, REQUEST_FLOW_QUERY, nRequestID);
}

int CFtdcUserApiImpl::ReqOpenSimTradeAccount(CFTDZenqSimTradeAccountInfoField* pSimTradeAccountInfo, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqOpenSimTradeAccount", 0x5300, pSimTradeAccountInfo, CFTDZenqSimTradeAccountInfoField::m_Describe, REQUEST_FLOW_DIALOG, nRequestID);
}

int CFtdcUserApiImpl::ReqCheckOpenSimTradeAccount(CFTDZenqSimTradeAccountInfoField* pSimTradeAccountInfo, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqCheckOpenSimTradeAccount", 0x5302, pSimTradeAccountInfo, CFTDZenqSimTradeAccountInfoField::m_Describe, REQUEST_FLOW_DIALOG, nRequestID);
}

int CFtdcUserApiImpl::ReqCFMMCTradingAccountKey(CFTDZenqCFMMCTradingAccountKeyReqField* pCFMMCTradingAccountKeyReq, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqCFMMCTradingAccountKey", 0x5400, pCFMMCTradingAccountKeyReq, CFTDZenqCFMMCTradingAccountKeyReqField::m_Describe, REQUEST_FLOW_DIALOG, nRequestID);
}

int CFtdcUserApiImpl::ReqQryEnableRtnMoneyPositoinChange(CFTDZenqEnableRtnMoneyPositoinChangeField* pEnableRtnMoneyPositoinChange, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqQryEnableRtnMoneyPositoinChange", 0x5415, pEnableRtnMoneyPositoinChange, CFTDZenqEnableRtnMoneyPositoinChangeField::m_Describe, REQUEST_FLOW_QUERY, nRequestID);
}

int CFtdcUserApiImpl::ReqQueryHisOrder(CFTDZenqQryHisOrderField* pQryHisOrder, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqQueryHisOrder", 0x5500, pQryHisOrder, CFTDZenqQryHisOrderField::m_Describe, REQUEST_FLOW_QUERY, nRequestID);
}

int CFtdcUserApiImpl::ReqQueryHisTrade(CFTDZenqQryHisTradeField* pQryHisTrade, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqQueryHisTrade", 0x5502, pQryHisTrade, CFTDZenqQryHisTradeField::m_Describe, REQUEST_FLOW_QUERY, nRequestID);
}

int CFtdcUserApiImpl::ReqCurrencyPledge(CFTDZenqCurrencyPledgeField* pCurrencyPledge, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqCurrencyPledge", 0x5504, pCurrencyPledge, CFTDZenqCurrencyPledgeField::m_Describe, REQUEST_FLOW_DIALOG, nRequestID);
}

int CFtdcUserApiImpl::ReqDropOrder(CFTDZenqDropOrderField* pDropOrder, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqDropOrder", 0x5506, pDropOrder, CFTDZenqDropOrderField::m_Describe, REQUEST_FLOW_DIALOG, nRequestID);
}

int CFtdcUserApiImpl::ReqExQryOrder(CFTDZenqApiExQryOrderField* pApiExQryOrder, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqExQryOrder", 0x5508, pApiExQryOrder, CFTDZenqApiExQryOrderField::m_Describe, REQUEST_FLOW_DIALOG, nRequestID);
}

int CFtdcUserApiImpl::ReqFrozenInvestor(CFTDZenqSyncFrozenInvestorField* pSyncFrozenInvestor, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqFrozenInvestor", 0x550A, pSyncFrozenInvestor, CFTDZenqSyncFrozenInvestorField::m_Describe, REQUEST_FLOW_DIALOG, nRequestID);
}

int CFtdcUserApiImpl::ReqExecSelfCloseInsert(CFTDZenqInputExecSelfCloseField* pInputExecSelfClose, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqExecSelfCloseInsert", 0x550F, pInputExecSelfClose, CFTDZenqInputExecSelfCloseField::m_Describe, REQUEST_FLOW_DIALOG, nRequestID);
}

int CFtdcUserApiImpl::ReqExecSelfCloseAction(CFTDZenqInputExecSelfCloseActionField* pInputExecSelfCloseAction, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqExecSelfCloseAction", 0x5512, pInputExecSelfCloseAction, CFTDZenqInputExecSelfCloseActionField::m_Describe, REQUEST_FLOW_DIALOG, nRequestID);
}

int CFtdcUserApiImpl::ReqQrySpotPrevClosePrice(CFTDZenqQrySpotPrevClosePriceField* pQrySpotPrevClosePrice, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqQrySpotPrevClosePrice", 0x5517, pQrySpotPrevClosePrice, CFTDZenqQrySpotPrevClosePriceField::m_Describe, REQUEST_FLOW_QUERY, nRequestID);
}

int CFtdcUserApiImpl::ReqQryOptionTradeCost(CFTDZenqQryOptionTradeCostField* pQryOptionTradeCost, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqQryOptionTradeCost", 0x5519, pQryOptionTradeCost, CFTDZenqQryOptionTradeCostField::m_Describe, REQUEST_FLOW_QUERY, nRequestID);
}

int CFtdcUserApiImpl::ReqQryCombAction(CFTDZenqQryInputCombActionField* pQryInputCombAction, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqQryCombAction", 0x5521, pQryInputCombAction, CFTDZenqQryInputCombActionField::m_Describe, REQUEST_FLOW_QUERY, nRequestID);
}

int CFtdcUserApiImpl::ReqQryProduct(CFTDZenqQryProductField* pQryProduct, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqQryProduct", 0x5523, pQryProduct, CFTDZenqQryProductField::m_Describe, REQUEST_FLOW_QUERY, nRequestID);
}

int CFtdcUserApiImpl::ReqQryExecSelfClose(CFTDZenqQryExecSelfCloseField* pQryExecSelfClose, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqQryExecSelfClose", 0x5527, pQryExecSelfClose, CFTDZenqQryExecSelfCloseField::m_Describe, REQUEST_FLOW_QUERY, nRequestID);
}

int CFtdcUserApiImpl::ReqMarginCombCancel(CFTDZenqAPIInputMarginCombCancelField* pAPIInputMarginCombCancel, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqMarginCombCancel", 0x5529, pAPIInputMarginCombCancel, CFTDZenqAPIInputMarginCombCancelField::m_Describe, REQUEST_FLOW_DIALOG, nRequestID);
}

int CFtdcUserApiImpl::ReqQryMarginCombCancel(CFTDZenqAPIInputMarginCombCancelField* pAPIInputMarginCombCancel, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqQryMarginCombCancel", 0x552B, pAPIInputMarginCombCancel, CFTDZenqAPIInputMarginCombCancelField::m_Describe, REQUEST_FLOW_QUERY, nRequestID);
}

int CFtdcUserApiImpl::ReqAdminOrderInsert(CFTDZenqReqAdminOrderInsertField* pReqAdminOrderInsert, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqAdminOrderInsert", 0x552D, pReqAdminOrderInsert, CFTDZenqReqAdminOrderInsertField::m_Describe, REQUEST_FLOW_DIALOG, nRequestID);
}

int CFtdcUserApiImpl::ReqChangeCenter(CFTDZenqReqChangeCenterField* pReqChangeCenter, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqChangeCenter", 0x5530, pReqChangeCenter, CFTDZenqReqChangeCenterField::m_Describe, REQUEST_FLOW_DIALOG, nRequestID);
}

int CFtdcUserApiImpl::ReqQryTradeCenter(CFTDZenqQryTradeCenterField* pQryTradeCenter, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqQryTradeCenter", 0x5532, pQryTradeCenter, CFTDZenqQryTradeCenterField::m_Describe, REQUEST_FLOW_QUERY, nRequestID);
}

int CFtdcUserApiImpl::ReqParkedOrderInsert(CFTDZenqParkedOrderInsertField* pParkedOrderInsert, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqParkedOrderInsert", 0x5536, pParkedOrderInsert, CFTDZenqParkedOrderInsertField::m_Describe, REQUEST_FLOW_DIALOG, nRequestID);
}

int CFtdcUserApiImpl::ReqParkedOrderAction(CFTDZenqParkedOrderActionField* pParkedOrderAction, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqParkedOrderAction", 0x5538, pParkedOrderAction, CFTDZenqParkedOrderActionField::m_Describe, REQUEST_FLOW_DIALOG, nRequestID);
}

int CFtdcUserApiImpl::ReqQryParkedOrder(CFTDZenqQryParkedOrderField* pQryParkedOrder, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqQryParkedOrder", 0x553A, pQryParkedOrder, CFTDZenqQryParkedOrderField::m_Describe, REQUEST_FLOW_QUERY, nRequestID);
}

int CFtdcUserApiImpl::ReqConditionalOrderInsert(CFTDZenqConditionalOrderInsertField* pConditionalOrderInsert, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqConditionalOrderInsert", 0x553C, pConditionalOrderInsert, CFTDZenqConditionalOrderInsertField::m_Describe, REQUEST_FLOW_DIALOG, nRequestID);
}

int CFtdcUserApiImpl::ReqConditionalOrderAction(CFTDZenqConditionalOrderActionField* pConditionalOrderAction, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqConditionalOrderAction", 0x553E, pConditionalOrderAction, CFTDZenqConditionalOrderActionField::m_Describe, REQUEST_FLOW_DIALOG, nRequestID);
}

int CFtdcUserApiImpl::ReqQryConditionalOrder(CFTDZenqQryConditionalOrderField* pQryConditionalOrder, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqQryConditionalOrder", 0x5540, pQryConditionalOrder, CFTDZenqQryConditionalOrderField::m_Describe, REQUEST_FLOW_QUERY, nRequestID);
}

int CFtdcUserApiImpl::ReqQueryHisTransferSerial(CFTDZenqHisTransferSerialFieldReqField* pHisTransferSerialFieldReq, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqQueryHisTransferSerial", 0x5544, pHisTransferSerialFieldReq, CFTDZenqHisTransferSerialFieldReqField::m_Describe, REQUEST_FLOW_QUERY, nRequestID);
}

int CFtdcUserApiImpl::ReqQryQuote(CFTDZenqQryQuoteField* pQryQuote, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqQryQuote", 0x554D, pQryQuote, CFTDZenqQryQuoteField::m_Describe, REQUEST_FLOW_QUERY, nRequestID);
}

int CFtdcUserApiImpl::ReqQryExecOrder(CFTDZenqQryExecOrderField* pQryExecOrder, int nRequestID) {
  return SendRecordRequest("CFtdcUserApiImpl::ReqQryExecOrder", 0x554F, pQryExecOrder, CFTDZenqQryExecOrderField::m_Describe, REQUEST_FLOW_QUERY, nRequestID);
}

}  // namespace tavir_wux
