// Generated from tools/userapi/userapi.txt by tools/userapi/generate.py; do not edit.
//
// The response, return and error-return handlers without further steps, and the
// dispatch table of every handled TID in ascending order.
#include "vimboapi/zenquserapi/UserApiImpl.h"
#include "vimboapi/zenquserapi/UserApiImplPaths.h"

namespace tavir_wux {

void CFtdcUserApiImpl::OnRspError(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondInfoOnly(package, &CZenqFtdcUserSpi::OnRspError);
}

void CFtdcUserApiImpl::OnRspUserLogin(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqRspUserLoginField>(package, "CFtdcUserApiImpl::OnRspUserLogin", "pRspUserLogin", &CZenqFtdcUserSpi::OnRspUserLogin);
}

void CFtdcUserApiImpl::OnRspUserLogout(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqRspUserLogoutField>(package, "CFtdcUserApiImpl::OnRspUserLogout", "pRspUserLogout", &CZenqFtdcUserSpi::OnRspUserLogout);
}

void CFtdcUserApiImpl::OnRspUserPasswordUpdate(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqUserPasswordUpdateField>(package, "CFtdcUserApiImpl::OnRspUserPasswordUpdate", "pUserPasswordUpdate", &CZenqFtdcUserSpi::OnRspUserPasswordUpdate);
}

void CFtdcUserApiImpl::OnRspForceUserExit(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqForceUserExitField>(package, "CFtdcUserApiImpl::OnRspForceUserExit", "pForceUserExit", &CZenqFtdcUserSpi::OnRspForceUserExit);
}

void CFtdcUserApiImpl::OnRspForceUserLogout(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqForceUserExitField>(package, "CFtdcUserApiImpl::OnRspForceUserLogout", "pForceUserExit", &CZenqFtdcUserSpi::OnRspForceUserLogout);
}

void CFtdcUserApiImpl::OnRspSettlementInfoConfirm(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqSettlementInfoConfirmField>(package, "CFtdcUserApiImpl::OnRspSettlementInfoConfirm", "pSettlementInfoConfirm", &CZenqFtdcUserSpi::OnRspSettlementInfoConfirm);
}

void CFtdcUserApiImpl::OnRspMsgNotifyConfirm(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqMsgNotifyConfirmField>(package, "CFtdcUserApiImpl::OnRspMsgNotifyConfirm", "pMsgNotifyConfirm", &CZenqFtdcUserSpi::OnRspMsgNotifyConfirm);
}

void CFtdcUserApiImpl::OnRspOrderInsert(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqInputOrderField>(package, "CFtdcUserApiImpl::OnRspOrderInsert", "pInputOrder", &CZenqFtdcUserSpi::OnRspOrderInsert);
}

void CFtdcUserApiImpl::OnRspOrderAction(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqOrderActionField>(package, "CFtdcUserApiImpl::OnRspOrderAction", "pOrderAction", &CZenqFtdcUserSpi::OnRspOrderAction);
}

void CFtdcUserApiImpl::OnRspQuoteInsert(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqInputQuoteField>(package, "CFtdcUserApiImpl::OnRspQuoteInsert", "pInputQuote", &CZenqFtdcUserSpi::OnRspQuoteInsert);
}

void CFtdcUserApiImpl::OnRspQuoteAction(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqQuoteActionField>(package, "CFtdcUserApiImpl::OnRspQuoteAction", "pQuoteAction", &CZenqFtdcUserSpi::OnRspQuoteAction);
}

void CFtdcUserApiImpl::OnRspForQuote(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqReqForQuoteField>(package, "CFtdcUserApiImpl::OnRspForQuote", "pReqForQuote", &CZenqFtdcUserSpi::OnRspForQuote);
}

void CFtdcUserApiImpl::OnRspMarginCombAction(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqInputMarginCombActionField>(package, "CFtdcUserApiImpl::OnRspMarginCombAction", "pInputMarginCombAction", &CZenqFtdcUserSpi::OnRspMarginCombAction);
}

void CFtdcUserApiImpl::OnRtnFlowMessageCancel(CFTDCPackage* package, uint16_t topic) {
  ReturnRecords<CFTDZenqFlowMessageCancelField>(package, topic, "CFtdcUserApiImpl::OnRtnFlowMessageCancel", &CZenqFtdcUserSpi::OnRtnFlowMessageCancel);
}

void CFtdcUserApiImpl::OnRtnTrade(CFTDCPackage* package, uint16_t topic) {
  ReturnRecords<CFTDZenqTradeField>(package, topic, "CFtdcUserApiImpl::OnRtnTrade", &CZenqFtdcUserSpi::OnRtnTrade);
}

void CFtdcUserApiImpl::OnRtnOrder(CFTDCPackage* package, uint16_t topic) {
  ReturnRecords<CFTDZenqOrderField>(package, topic, "CFtdcUserApiImpl::OnRtnOrder", &CZenqFtdcUserSpi::OnRtnOrder);
}

void CFtdcUserApiImpl::OnErrRtnOrderInsert(CFTDCPackage* package, uint16_t topic) {
  ReturnErrors<CFTDZenqInputOrderField>(package, topic, "CFtdcUserApiImpl::OnErrRtnOrderInsert", &CZenqFtdcUserSpi::OnErrRtnOrderInsert);
}

void CFtdcUserApiImpl::OnErrRtnOrderAction(CFTDCPackage* package, uint16_t topic) {
  ReturnErrors<CFTDZenqOrderActionField>(package, topic, "CFtdcUserApiImpl::OnErrRtnOrderAction", &CZenqFtdcUserSpi::OnErrRtnOrderAction);
}

void CFtdcUserApiImpl::OnRtnInvestorAccountDeposit(CFTDCPackage* package, uint16_t topic) {
  ReturnRecords<CFTDZenqInvestorAccountDepositResField>(package, topic, "CFtdcUserApiImpl::OnRtnInvestorAccountDeposit", &CZenqFtdcUserSpi::OnRtnInvestorAccountDeposit);
}

void CFtdcUserApiImpl::OnRtnQuote(CFTDCPackage* package, uint16_t topic) {
  ReturnRecords<CFTDZenqRtnQuoteField>(package, topic, "CFtdcUserApiImpl::OnRtnQuote", &CZenqFtdcUserSpi::OnRtnQuote);
}

void CFtdcUserApiImpl::OnErrRtnQuoteInsert(CFTDCPackage* package, uint16_t topic) {
  ReturnErrors<CFTDZenqInputQuoteField>(package, topic, "CFtdcUserApiImpl::OnErrRtnQuoteInsert", &CZenqFtdcUserSpi::OnErrRtnQuoteInsert);
}

void CFtdcUserApiImpl::OnErrRtnQuoteAction(CFTDCPackage* package, uint16_t topic) {
  ReturnErrors<CFTDZenqQuoteActionField>(package, topic, "CFtdcUserApiImpl::OnErrRtnQuoteAction", &CZenqFtdcUserSpi::OnErrRtnQuoteAction);
}

void CFtdcUserApiImpl::OnRtnForQuote(CFTDCPackage* package, uint16_t topic) {
  ReturnRecords<CFTDZenqReqForQuoteField>(package, topic, "CFtdcUserApiImpl::OnRtnForQuote", &CZenqFtdcUserSpi::OnRtnForQuote);
}

void CFtdcUserApiImpl::OnRtnMarginCombAction(CFTDCPackage* package, uint16_t topic) {
  ReturnRecords<CFTDZenqInputMarginCombActionField>(package, topic, "CFtdcUserApiImpl::OnRtnMarginCombAction", &CZenqFtdcUserSpi::OnRtnMarginCombAction);
}

void CFtdcUserApiImpl::OnRspQueryUserLogin(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqRspUserLoginField>(package, "CFtdcUserApiImpl::OnRspQueryUserLogin", "pRspUserLogin", &CZenqFtdcUserSpi::OnRspQueryUserLogin);
}

void CFtdcUserApiImpl::OnRspQryOrder(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqOrderField>(package, "CFtdcUserApiImpl::OnRspQryOrder", "pOrder", &CZenqFtdcUserSpi::OnRspQryOrder);
}

void CFtdcUserApiImpl::OnRspQryTrade(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqTradeField>(package, "CFtdcUserApiImpl::OnRspQryTrade", "pTrade", &CZenqFtdcUserSpi::OnRspQryTrade);
}

void CFtdcUserApiImpl::OnRspQryUserInvestor(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqRspUserInvestorField>(package, "CFtdcUserApiImpl::OnRspQryUserInvestor", "pRspUserInvestor", &CZenqFtdcUserSpi::OnRspQryUserInvestor);
}

void CFtdcUserApiImpl::OnRspQryTradingCode(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqRspTradingCodeField>(package, "CFtdcUserApiImpl::OnRspQryTradingCode", "pRspTradingCode", &CZenqFtdcUserSpi::OnRspQryTradingCode);
}

void CFtdcUserApiImpl::OnRspQryInvestorAccount(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqRspInvestorAccountField>(package, "CFtdcUserApiImpl::OnRspQryInvestorAccount", "pRspInvestorAccount", &CZenqFtdcUserSpi::OnRspQryInvestorAccount);
}

void CFtdcUserApiImpl::OnRspQryExchange(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqRspExchangeField>(package, "CFtdcUserApiImpl::OnRspQryExchange", "pRspExchange", &CZenqFtdcUserSpi::OnRspQryExchange);
}

void CFtdcUserApiImpl::OnRspQryInvestorPosition(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqRspInvestorPositionField>(package, "CFtdcUserApiImpl::OnRspQryInvestorPosition", "pRspInvestorPosition", &CZenqFtdcUserSpi::OnRspQryInvestorPosition);
}

void CFtdcUserApiImpl::OnRspSubscribeTopic(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqDisseminationField>(package, "CFtdcUserApiImpl::OnRspSubscribeTopic", "pDissemination", &CZenqFtdcUserSpi::OnRspSubscribeTopic);
}

void CFtdcUserApiImpl::OnRspQryComplianceParam(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqRspComplianceParamField>(package, "CFtdcUserApiImpl::OnRspQryComplianceParam", "pRspComplianceParam", &CZenqFtdcUserSpi::OnRspQryComplianceParam);
}

void CFtdcUserApiImpl::OnRspQryTopic(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqDisseminationField>(package, "CFtdcUserApiImpl::OnRspQryTopic", "pDissemination", &CZenqFtdcUserSpi::OnRspQryTopic);
}

void CFtdcUserApiImpl::OnRspQryInvestorFee(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqInvestorFeeField>(package, "CFtdcUserApiImpl::OnRspQryInvestorFee", "pInvestorFee", &CZenqFtdcUserSpi::OnRspQryInvestorFee);
}

void CFtdcUserApiImpl::OnRspQryInvestorMargin(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqInvestorMarginField>(package, "CFtdcUserApiImpl::OnRspQryInvestorMargin", "pInvestorMargin", &CZenqFtdcUserSpi::OnRspQryInvestorMargin);
}

void CFtdcUserApiImpl::OnRspQryInvestorCombPosition(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqRspInvestorCombPositionField>(package, "CFtdcUserApiImpl::OnRspQryInvestorCombPosition", "pRspInvestorCombPosition", &CZenqFtdcUserSpi::OnRspQryInvestorCombPosition);
}

void CFtdcUserApiImpl::OnRspQryInvestorLegPosition(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqRspInvestorLegPositionField>(package, "CFtdcUserApiImpl::OnRspQryInvestorLegPosition", "pRspInvestorLegPosition", &CZenqFtdcUserSpi::OnRspQryInvestorLegPosition);
}

void CFtdcUserApiImpl::OnRspQryInstrumentGroup(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqRspInstrumentGroupField>(package, "CFtdcUserApiImpl::OnRspQryInstrumentGroup", "pRspInstrumentGroup", &CZenqFtdcUserSpi::OnRspQryInstrumentGroup);
}

void CFtdcUserApiImpl::OnRspQryClientMarginCombType(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqRspClientMarginCombTypeField>(package, "CFtdcUserApiImpl::OnRspQryClientMarginCombType", "pRspClientMarginCombType", &CZenqFtdcUserSpi::OnRspQryClientMarginCombType);
}

void CFtdcUserApiImpl::OnRspExecOrderInsert(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqInputExecOrderField>(package, "CFtdcUserApiImpl::OnRspExecOrderInsert", "pInputExecOrder", &CZenqFtdcUserSpi::OnRspExecOrderInsert);
}

void CFtdcUserApiImpl::OnRspExecOrderAction(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqInputExecOrderActionField>(package, "CFtdcUserApiImpl::OnRspExecOrderAction", "pInputExecOrderAction", &CZenqFtdcUserSpi::OnRspExecOrderAction);
}

void CFtdcUserApiImpl::OnRtnExecOrder(CFTDCPackage* package, uint16_t topic) {
  ReturnRecords<CFTDZenqExecOrderField>(package, topic, "CFtdcUserApiImpl::OnRtnExecOrder", &CZenqFtdcUserSpi::OnRtnExecOrder);
}

void CFtdcUserApiImpl::OnErrRtnExecOrderInsert(CFTDCPackage* package, uint16_t topic) {
  ReturnErrors<CFTDZenqInputExecOrderField>(package, topic, "CFtdcUserApiImpl::OnErrRtnExecOrderInsert", &CZenqFtdcUserSpi::OnErrRtnExecOrderInsert);
}

void CFtdcUserApiImpl::OnErrRtnExecOrderAction(CFTDCPackage* package, uint16_t topic) {
  ReturnErrors<CFTDZenqInputExecOrderActionField>(package, topic, "CFtdcUserApiImpl::OnErrRtnExecOrderAction", &CZenqFtdcUserSpi::OnErrRtnExecOrderAction);
}

void CFtdcUserApiImpl::OnRspQrySettlementInfoConfirm(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqSettlementInfoConfirmField>(package, "CFtdcUserApiImpl::OnRspQrySettlementInfoConfirm", "pSettlementInfoConfirm", &CZenqFtdcUserSpi::OnRspQrySettlementInfoConfirm);
}

void CFtdcUserApiImpl::OnRspQryZenqMarginCombinationLeg(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqMarginCombinationLegField>(package, "CFtdcUserApiImpl::OnRspQryZenqMarginCombinationLeg", "pMarginCombinationLeg", &CZenqFtdcUserSpi::OnRspQryZenqMarginCombinationLeg);
}

void CFtdcUserApiImpl::OnRspQryOrderFailed(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqOrderInsertFailedField>(package, "CFtdcUserApiImpl::OnRspQryOrderFailed", "pOrderInsertFailed", &CZenqFtdcUserSpi::OnRspQryOrderFailed);
}

void CFtdcUserApiImpl::OnRspQryMsgNotify(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqRspQryMsgNotifyField>(package, "CFtdcUserApiImpl::OnRspQryMsgNotify", "pRspQryMsgNotify", &CZenqFtdcUserSpi::OnRspQryMsgNotify);
}

void CFtdcUserApiImpl::OnRspQryInvestorPositionDetail(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqRspQryInvestorPositionDetailField>(package, "CFtdcUserApiImpl::OnRspQryInvestorPositionDetail", "pRspQryInvestorPositionDetail", &CZenqFtdcUserSpi::OnRspQryInvestorPositionDetail);
}

void CFtdcUserApiImpl::OnRspQryInvestorPositionCombDetail(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqRspQryInvestorPositionCombDetailField>(package, "CFtdcUserApiImpl::OnRspQryInvestorPositionCombDetail", "pRspQryInvestorPositionCombDetail", &CZenqFtdcUserSpi::OnRspQryInvestorPositionCombDetail);
}

void CFtdcUserApiImpl::OnRspSubMarketData(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqSpecificInstrumentField>(package, "CFtdcUserApiImpl::OnRspSubMarketData", "pSpecificInstrument", &CZenqFtdcUserSpi::OnRspSubMarketData);
}

void CFtdcUserApiImpl::OnRspUnSubMarketData(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqSpecificInstrumentField>(package, "CFtdcUserApiImpl::OnRspUnSubMarketData", "pSpecificInstrument", &CZenqFtdcUserSpi::OnRspUnSubMarketData);
}

void CFtdcUserApiImpl::OnRtnMultiChannelHeartBeat(CFTDCPackage* package, uint16_t topic) {
  ReturnRecords<CFTDZenqMultiChannelHeartBeatField>(package, topic, "CFtdcUserApiImpl::OnRtnMultiChannelHeartBeat", &CZenqFtdcUserSpi::OnRtnMultiChannelHeartBeat);
}

void CFtdcUserApiImpl::OnRspQryInvestor(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqRspInvestorField>(package, "CFtdcUserApiImpl::OnRspQryInvestor", "pRspInvestor", &CZenqFtdcUserSpi::OnRspQryInvestor);
}

void CFtdcUserApiImpl::OnRspQrySystemTime(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqRspQrySystemTimeField>(package, "CFtdcUserApiImpl::OnRspQrySystemTime", "pRspQrySystemTime", &CZenqFtdcUserSpi::OnRspQrySystemTime);
}

void CFtdcUserApiImpl::OnRspGetMarketTopic(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqRspMarketTopicField>(package, "CFtdcUserApiImpl::OnRspGetMarketTopic", "pRspMarketTopic", &CZenqFtdcUserSpi::OnRspGetMarketTopic);
}

void CFtdcUserApiImpl::OnRspQryMarginPrefParam(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqRspQryMarginPrefParamField>(package, "CFtdcUserApiImpl::OnRspQryMarginPrefParam", "pRspQryMarginPrefParam", &CZenqFtdcUserSpi::OnRspQryMarginPrefParam);
}

void CFtdcUserApiImpl::OnRspDSProxySubmitInfo(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondInfoOnly(package, &CZenqFtdcUserSpi::OnRspDSProxySubmitInfo);
}

void CFtdcUserApiImpl::OnRspDSOfflineInfo(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondInfoOnly(package, &CZenqFtdcUserSpi::OnRspDSOfflineInfo);
}

void CFtdcUserApiImpl::OnRspSetInvestorTradingRight(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqInvestorTradingRightField>(package, "CFtdcUserApiImpl::OnRspSetInvestorTradingRight", "pInvestorTradingRight", &CZenqFtdcUserSpi::OnRspSetInvestorTradingRight);
}

void CFtdcUserApiImpl::OnRspQryInvestorTradingRight(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqInvestorTradingRightField>(package, "CFtdcUserApiImpl::OnRspQryInvestorTradingRight", "pInvestorTradingRight", &CZenqFtdcUserSpi::OnRspQryInvestorTradingRight);
}

void CFtdcUserApiImpl::OnRspForwardRiskWarning(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqRspRiskWarningField>(package, "CFtdcUserApiImpl::OnRspForwardRiskWarning", "pRspRiskWarning", &CZenqFtdcUserSpi::OnRspForwardRiskWarning);
}

void CFtdcUserApiImpl::OnRtnRiskWarningConfirmation(CFTDCPackage* package, uint16_t topic) {
  ReturnRecords<CFTDZenqRiskWarningConfirmationField>(package, topic, "CFtdcUserApiImpl::OnRtnRiskWarningConfirmation", &CZenqFtdcUserSpi::OnRtnRiskWarningConfirmation);
}

void CFtdcUserApiImpl::OnRtnOrderInsert(CFTDCPackage* package, uint16_t topic) {
  ReturnRecords<CFTDZenqInputOrderField>(package, topic, "CFtdcUserApiImpl::OnRtnOrderInsert", &CZenqFtdcUserSpi::OnRtnOrderInsert);
}

void CFtdcUserApiImpl::OnRtnOrderAction(CFTDCPackage* package, uint16_t topic) {
  ReturnRecords<CFTDZenqOrderActionField>(package, topic, "CFtdcUserApiImpl::OnRtnOrderAction", &CZenqFtdcUserSpi::OnRtnOrderAction);
}

void CFtdcUserApiImpl::OnRtnMarginTemplateChange(CFTDCPackage* package, uint16_t topic) {
  ReturnRecords<CFTDZenqMarginTemplateChangeField>(package, topic, "CFtdcUserApiImpl::OnRtnMarginTemplateChange", &CZenqFtdcUserSpi::OnRtnMarginTemplateChange);
}

void CFtdcUserApiImpl::OnRtnInvestorMarginTemplateChange(CFTDCPackage* package, uint16_t topic) {
  ReturnRecords<CFTDZenqInvestorMarginTemplateChangeField>(package, topic, "CFtdcUserApiImpl::OnRtnInvestorMarginTemplateChange", &CZenqFtdcUserSpi::OnRtnInvestorMarginTemplateChange);
}

void CFtdcUserApiImpl::OnRtnFeeTemplateChange(CFTDCPackage* package, uint16_t topic) {
  ReturnRecords<CFTDZenqFeeTemplateChangeField>(package, topic, "CFtdcUserApiImpl::OnRtnFeeTemplateChange", &CZenqFtdcUserSpi::OnRtnFeeTemplateChange);
}

void CFtdcUserApiImpl::OnRtnInvestorFeeTemplateChange(CFTDCPackage* package, uint16_t topic) {
  ReturnRecords<CFTDZenqInvestorFeeTemplateChangeField>(package, topic, "CFtdcUserApiImpl::OnRtnInvestorFeeTemplateChange", &CZenqFtdcUserSpi::OnRtnInvestorFeeTemplateChange);
}

void CFtdcUserApiImpl::OnRtnRiskNotify(CFTDCPackage* package, uint16_t topic) {
  ReturnRecords<CFTDZenqRiskNotifyField>(package, topic, "CFtdcUserApiImpl::OnRtnRiskNotify", &CZenqFtdcUserSpi::OnRtnRiskNotify);
}

void CFtdcUserApiImpl::OnRspQuerySettlementInfo(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqSettlementRspField>(package, "CFtdcUserApiImpl::OnRspQuerySettlementInfo", "pSettlementRsp", &CZenqFtdcUserSpi::OnRspQuerySettlementInfo);
}

void CFtdcUserApiImpl::OnRspTradingAccountPasswordUpdate(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqTradingAccountPasswordUpdateRspField>(package, "CFtdcUserApiImpl::OnRspTradingAccountPasswordUpdate", "pTradingAccountPasswordUpdateRsp", &CZenqFtdcUserSpi::OnRspTradingAccountPasswordUpdate);
}

void CFtdcUserApiImpl::OnRspQueryEWarrantOffset(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqEWarrantOffsetFieldRspField>(package, "CFtdcUserApiImpl::OnRspQueryEWarrantOffset", "pEWarrantOffsetFieldRsp", &CZenqFtdcUserSpi::OnRspQueryEWarrantOffset);
}

void CFtdcUserApiImpl::OnRspQueryTransferSeriaOffset(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqTransferSerialFieldRspField>(package, "CFtdcUserApiImpl::OnRspQueryTransferSeriaOffset", "pTransferSerialFieldRsp", &CZenqFtdcUserSpi::OnRspQueryTransferSeriaOffset);
}

void CFtdcUserApiImpl::OnRspQueryAccountRegister(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqAccountregisterRspField>(package, "CFtdcUserApiImpl::OnRspQueryAccountRegister", "pAccountregisterRsp", &CZenqFtdcUserSpi::OnRspQueryAccountRegister);
}

void CFtdcUserApiImpl::OnRspFromBankToFutureByFuture(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqTransferFieldReqField>(package, "CFtdcUserApiImpl::OnRspFromBankToFutureByFuture", "pTransferFieldReq", &CZenqFtdcUserSpi::OnRspFromBankToFutureByFuture);
}

void CFtdcUserApiImpl::OnRtnFromBankToFutureByFuture(CFTDCPackage* package, uint16_t topic) {
  ReturnRecords<CFTDZenqTransferFieldReqField>(package, topic, "CFtdcUserApiImpl::OnRtnFromBankToFutureByFuture", &CZenqFtdcUserSpi::OnRtnFromBankToFutureByFuture);
}

void CFtdcUserApiImpl::OnRspFromFutureToBankByFuture(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqTransferFieldReqField>(package, "CFtdcUserApiImpl::OnRspFromFutureToBankByFuture", "pTransferFieldReq", &CZenqFtdcUserSpi::OnRspFromFutureToBankByFuture);
}

void CFtdcUserApiImpl::OnRtnFromFutureToBankByFuture(CFTDCPackage* package, uint16_t topic) {
  ReturnRecords<CFTDZenqTransferFieldReqField>(package, topic, "CFtdcUserApiImpl::OnRtnFromFutureToBankByFuture", &CZenqFtdcUserSpi::OnRtnFromFutureToBankByFuture);
}

void CFtdcUserApiImpl::OnRtnFromFutureToBankByBank(CFTDCPackage* package, uint16_t topic) {
  ReturnRecords<CFTDZenqTransferFieldReqField>(package, topic, "CFtdcUserApiImpl::OnRtnFromFutureToBankByBank", &CZenqFtdcUserSpi::OnRtnFromFutureToBankByBank);
}

void CFtdcUserApiImpl::OnErrRtnFromFutureToBankByBank(CFTDCPackage* package, uint16_t topic) {
  ReturnErrors<CFTDZenqTransferFieldReqField>(package, topic, "CFtdcUserApiImpl::OnErrRtnFromFutureToBankByBank", &CZenqFtdcUserSpi::OnErrRtnFromFutureToBankByBank);
}

void CFtdcUserApiImpl::OnRtnFromBankToFutureByBank(CFTDCPackage* package, uint16_t topic) {
  ReturnRecords<CFTDZenqTransferFieldReqField>(package, topic, "CFtdcUserApiImpl::OnRtnFromBankToFutureByBank", &CZenqFtdcUserSpi::OnRtnFromBankToFutureByBank);
}

void CFtdcUserApiImpl::OnErrRtnFromBankToFutureByBank(CFTDCPackage* package, uint16_t topic) {
  ReturnErrors<CFTDZenqTransferFieldReqField>(package, topic, "CFtdcUserApiImpl::OnErrRtnFromBankToFutureByBank", &CZenqFtdcUserSpi::OnErrRtnFromBankToFutureByBank);
}

void CFtdcUserApiImpl::OnRspQueryBankAccountMoneyByFuture(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqAccountFieldRspField>(package, "CFtdcUserApiImpl::OnRspQueryBankAccountMoneyByFuture", "pAccountFieldRsp", &CZenqFtdcUserSpi::OnRspQueryBankAccountMoneyByFuture);
}

void CFtdcUserApiImpl::OnRtnQueryBankBalanceByFuture(CFTDCPackage* package, uint16_t topic) {
  ReturnRecords<CFTDZenqAccountFieldRtnField>(package, topic, "CFtdcUserApiImpl::OnRtnQueryBankBalanceByFuture", &CZenqFtdcUserSpi::OnRtnQueryBankBalanceByFuture);
}

void CFtdcUserApiImpl::OnRtnOpenAccountByBank(CFTDCPackage* package, uint16_t topic) {
  ReturnRecords<CFTDZenqSignUpOrCancleAccountRspFieldField>(package, topic, "CFtdcUserApiImpl::OnRtnOpenAccountByBank", &CZenqFtdcUserSpi::OnRtnOpenAccountByBank);
}

void CFtdcUserApiImpl::OnRtnCancelAccountByBank(CFTDCPackage* package, uint16_t topic) {
  ReturnRecords<CFTDZenqSignUpOrCancleAccountRspFieldField>(package, topic, "CFtdcUserApiImpl::OnRtnCancelAccountByBank", &CZenqFtdcUserSpi::OnRtnCancelAccountByBank);
}

void CFtdcUserApiImpl::OnRspFromBankToFutureByBank(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqTransferFieldReqField>(package, "CFtdcUserApiImpl::OnRspFromBankToFutureByBank", "pTransferFieldReq", &CZenqFtdcUserSpi::OnRspFromBankToFutureByBank);
}

void CFtdcUserApiImpl::OnRspFromFutureToBankByBank(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqTransferFieldReqField>(package, "CFtdcUserApiImpl::OnRspFromFutureToBankByBank", "pTransferFieldReq", &CZenqFtdcUserSpi::OnRspFromFutureToBankByBank);
}

void CFtdcUserApiImpl::OnRtnFromBankToFutureByJSD(CFTDCPackage* package, uint16_t topic) {
  ReturnRecords<CFTDZenqJSDMoneyField>(package, topic, "CFtdcUserApiImpl::OnRtnFromBankToFutureByJSD", &CZenqFtdcUserSpi::OnRtnFromBankToFutureByJSD);
}

void CFtdcUserApiImpl::OnRtnFromFutureToBankByJSD(CFTDCPackage* package, uint16_t topic) {
  ReturnRecords<CFTDZenqJSDMoneyField>(package, topic, "CFtdcUserApiImpl::OnRtnFromFutureToBankByJSD", &CZenqFtdcUserSpi::OnRtnFromFutureToBankByJSD);
}

void CFtdcUserApiImpl::OnRtnTransferInvestorAccountChanged(CFTDCPackage* package, uint16_t topic) {
  ReturnRecords<CFTDZenqTransferFieldReqField>(package, topic, "CFtdcUserApiImpl::OnRtnTransferInvestorAccountChanged", &CZenqFtdcUserSpi::OnRtnTransferInvestorAccountChanged);
}

void CFtdcUserApiImpl::OnRspSignUpAccountByFuture(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqSignUpOrCancleAccountRspFieldField>(package, "CFtdcUserApiImpl::OnRspSignUpAccountByFuture", "pSignUpOrCancleAccountRspField", &CZenqFtdcUserSpi::OnRspSignUpAccountByFuture);
}

void CFtdcUserApiImpl::OnRspCancleAccountByFuture(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqSignUpOrCancleAccountRspFieldField>(package, "CFtdcUserApiImpl::OnRspCancleAccountByFuture", "pSignUpOrCancleAccountRspField", &CZenqFtdcUserSpi::OnRspCancleAccountByFuture);
}

void CFtdcUserApiImpl::OnRspQuerySignUpOrCancleAccountStatus(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField>(package, "CFtdcUserApiImpl::OnRspQuerySignUpOrCancleAccountStatus", "pQuerySignUpOrCancleAccountStatusRspField", &CZenqFtdcUserSpi::OnRspQuerySignUpOrCancleAccountStatus);
}

void CFtdcUserApiImpl::OnRspChangeAccountByFuture(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqChangeAccountRspFieldField>(package, "CFtdcUserApiImpl::OnRspChangeAccountByFuture", "pChangeAccountRspField", &CZenqFtdcUserSpi::OnRspChangeAccountByFuture);
}

void CFtdcUserApiImpl::OnRtnTransferInvestorMoneyChanged(CFTDCPackage* package, uint16_t topic) {
  ReturnRecords<CFTDZenqSyncMoneyTransferField>(package, topic, "CFtdcUserApiImpl::OnRtnTransferInvestorMoneyChanged", &CZenqFtdcUserSpi::OnRtnTransferInvestorMoneyChanged);
}

void CFtdcUserApiImpl::OnRspQueryMaxOrderVolume(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqRspQueryMaxOrderVolumeField>(package, "CFtdcUserApiImpl::OnRspQueryMaxOrderVolume", "pRspQueryMaxOrderVolume", &CZenqFtdcUserSpi::OnRspQueryMaxOrderVolume);
}

void CFtdcUserApiImpl::OnRspQueryContractBank(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqQryContractBankRspField>(package, "CFtdcUserApiImpl::OnRspQueryContractBank", "pQryContractBankRsp", &CZenqFtdcUserSpi::OnRspQueryContractBank);
}

void CFtdcUserApiImpl::OnRspQryPartAccount(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqPartAccountField>(package, "CFtdcUserApiImpl::OnRspQryPartAccount", "pPartAccount", &CZenqFtdcUserSpi::OnRspQryPartAccount);
}

void CFtdcUserApiImpl::OnRspSendRiskNotify(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqRiskNotifyField>(package, "CFtdcUserApiImpl::OnRspSendRiskNotify", "pRiskNotify", &CZenqFtdcUserSpi::OnRspSendRiskNotify);
}

void CFtdcUserApiImpl::OnRspAgentBindInvestor(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqAgentBindInvestorField>(package, "CFtdcUserApiImpl::OnRspAgentBindInvestor", "pAgentBindInvestor", &CZenqFtdcUserSpi::OnRspAgentBindInvestor);
}

void CFtdcUserApiImpl::OnRspQryCreditLimit(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqCreditLimitField>(package, "CFtdcUserApiImpl::OnRspQryCreditLimit", "pCreditLimit", &CZenqFtdcUserSpi::OnRspQryCreditLimit);
}

void CFtdcUserApiImpl::OnRspOpenSimTradeAccount(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqSimTradeAccountInfoField>(package, "CFtdcUserApiImpl::OnRspOpenSimTradeAccount", "pSimTradeAccountInfo", &CZenqFtdcUserSpi::OnRspOpenSimTradeAccount);
}

void CFtdcUserApiImpl::OnRspCheckOpenSimTradeAccount(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqSimTradeAccountInfoField>(package, "CFtdcUserApiImpl::OnRspCheckOpenSimTradeAccount", "pSimTradeAccountInfo", &CZenqFtdcUserSpi::OnRspCheckOpenSimTradeAccount);
}

void CFtdcUserApiImpl::OnRspCFMMCTradingAccountKey(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqCFMMCTradingAccountKeyRspField>(package, "CFtdcUserApiImpl::OnRspCFMMCTradingAccountKey", "pCFMMCTradingAccountKeyRsp", &CZenqFtdcUserSpi::OnRspCFMMCTradingAccountKey);
}

void CFtdcUserApiImpl::OnRtnMsgNotify(CFTDCPackage* package, uint16_t topic) {
  ReturnRecords<CFTDZenqMsgNotifyField>(package, topic, "CFtdcUserApiImpl::OnRtnMsgNotify", &CZenqFtdcUserSpi::OnRtnMsgNotify);
}

void CFtdcUserApiImpl::OnRtnClientPositionChange(CFTDCPackage* package, uint16_t topic) {
  ReturnRecords<CFTDZenqClientPositionChangeField>(package, topic, "CFtdcUserApiImpl::OnRtnClientPositionChange", &CZenqFtdcUserSpi::OnRtnClientPositionChange);
}

void CFtdcUserApiImpl::OnRtnInvestorAccountChange(CFTDCPackage* package, uint16_t topic) {
  ReturnRecords<CFTDZenqInvestorAccountChangeField>(package, topic, "CFtdcUserApiImpl::OnRtnInvestorAccountChange", &CZenqFtdcUserSpi::OnRtnInvestorAccountChange);
}

void CFtdcUserApiImpl::OnRspQryEnableRtnMoneyPositoinChange(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondInfoOnly(package, &CZenqFtdcUserSpi::OnRspQryEnableRtnMoneyPositoinChange);
}

void CFtdcUserApiImpl::OnRspOrderInsertAccept(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqInputOrderField>(package, "CFtdcUserApiImpl::OnRspOrderInsertAccept", "pInputOrder", &CZenqFtdcUserSpi::OnRspOrderInsertAccept);
}

void CFtdcUserApiImpl::OnRspOrderActionAccept(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqOrderActionField>(package, "CFtdcUserApiImpl::OnRspOrderActionAccept", "pOrderAction", &CZenqFtdcUserSpi::OnRspOrderActionAccept);
}

void CFtdcUserApiImpl::OnRspQuoteInsertAccept(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqInputQuoteField>(package, "CFtdcUserApiImpl::OnRspQuoteInsertAccept", "pInputQuote", &CZenqFtdcUserSpi::OnRspQuoteInsertAccept);
}

void CFtdcUserApiImpl::OnRspQuoteActionAccept(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqQuoteActionField>(package, "CFtdcUserApiImpl::OnRspQuoteActionAccept", "pQuoteAction", &CZenqFtdcUserSpi::OnRspQuoteActionAccept);
}

void CFtdcUserApiImpl::OnRspForQuoteAccept(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqReqForQuoteField>(package, "CFtdcUserApiImpl::OnRspForQuoteAccept", "pReqForQuote", &CZenqFtdcUserSpi::OnRspForQuoteAccept);
}

void CFtdcUserApiImpl::OnRspExecOrderInsertAccept(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqInputExecOrderField>(package, "CFtdcUserApiImpl::OnRspExecOrderInsertAccept", "pInputExecOrder", &CZenqFtdcUserSpi::OnRspExecOrderInsertAccept);
}

void CFtdcUserApiImpl::OnRspExecOrderActionAccept(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqInputExecOrderActionField>(package, "CFtdcUserApiImpl::OnRspExecOrderActionAccept", "pInputExecOrderAction", &CZenqFtdcUserSpi::OnRspExecOrderActionAccept);
}

void CFtdcUserApiImpl::OnRtnClientPositionChangeMD(CFTDCPackage* package, uint16_t topic) {
  ReturnRecords<CFTDZenqClientPositionProfitChangeField>(package, topic, "CFtdcUserApiImpl::OnRtnClientPositionChangeMD", &CZenqFtdcUserSpi::OnRtnClientPositionChangeMD);
}

void CFtdcUserApiImpl::OnRtnInvestorAccountChangeMD(CFTDCPackage* package, uint16_t topic) {
  ReturnRecords<CFTDZenqInvestorAccountProfitChangeField>(package, topic, "CFtdcUserApiImpl::OnRtnInvestorAccountChangeMD", &CZenqFtdcUserSpi::OnRtnInvestorAccountChangeMD);
}

void CFtdcUserApiImpl::OnRspQueryHisOrder(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqOrderField>(package, "CFtdcUserApiImpl::OnRspQueryHisOrder", "pOrder", &CZenqFtdcUserSpi::OnRspQueryHisOrder);
}

void CFtdcUserApiImpl::OnRspQueryHisTrade(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqTradeField>(package, "CFtdcUserApiImpl::OnRspQueryHisTrade", "pTrade", &CZenqFtdcUserSpi::OnRspQueryHisTrade);
}

void CFtdcUserApiImpl::OnRspCurrencyPledge(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqCurrencyPledgeField>(package, "CFtdcUserApiImpl::OnRspCurrencyPledge", "pCurrencyPledge", &CZenqFtdcUserSpi::OnRspCurrencyPledge);
}

void CFtdcUserApiImpl::OnRspDropOrder(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqDropOrderField>(package, "CFtdcUserApiImpl::OnRspDropOrder", "pDropOrder", &CZenqFtdcUserSpi::OnRspDropOrder);
}

void CFtdcUserApiImpl::OnRspExQryOrder(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqOrderField>(package, "CFtdcUserApiImpl::OnRspExQryOrder", "pOrder", &CZenqFtdcUserSpi::OnRspExQryOrder);
}

void CFtdcUserApiImpl::OnErrRtnForQuote(CFTDCPackage* package, uint16_t topic) {
  ReturnErrors<CFTDZenqReqForQuoteField>(package, topic, "CFtdcUserApiImpl::OnErrRtnForQuote", &CZenqFtdcUserSpi::OnErrRtnForQuote);
}

void CFtdcUserApiImpl::OnErrRtnMarginCombAction(CFTDCPackage* package, uint16_t topic) {
  ReturnErrors<CFTDZenqInputMarginCombActionField>(package, topic, "CFtdcUserApiImpl::OnErrRtnMarginCombAction", &CZenqFtdcUserSpi::OnErrRtnMarginCombAction);
}

void CFtdcUserApiImpl::OnRspExecSelfCloseInsert(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqExecSelfCloseField>(package, "CFtdcUserApiImpl::OnRspExecSelfCloseInsert", "pExecSelfClose", &CZenqFtdcUserSpi::OnRspExecSelfCloseInsert);
}

void CFtdcUserApiImpl::OnErrRtnExecSelfCloseInsert(CFTDCPackage* package, uint16_t topic) {
  ReturnErrors<CFTDZenqExecSelfCloseField>(package, topic, "CFtdcUserApiImpl::OnErrRtnExecSelfCloseInsert", &CZenqFtdcUserSpi::OnErrRtnExecSelfCloseInsert);
}

void CFtdcUserApiImpl::OnRspExecSelfCloseAction(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqExecSelfCloseActionField>(package, "CFtdcUserApiImpl::OnRspExecSelfCloseAction", "pExecSelfCloseAction", &CZenqFtdcUserSpi::OnRspExecSelfCloseAction);
}

void CFtdcUserApiImpl::OnErrRtnExecSelfCloseAction(CFTDCPackage* package, uint16_t topic) {
  ReturnErrors<CFTDZenqExecSelfCloseActionField>(package, topic, "CFtdcUserApiImpl::OnErrRtnExecSelfCloseAction", &CZenqFtdcUserSpi::OnErrRtnExecSelfCloseAction);
}

void CFtdcUserApiImpl::OnRspExecSelfCloseInsertAccept(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqExecSelfCloseField>(package, "CFtdcUserApiImpl::OnRspExecSelfCloseInsertAccept", "pExecSelfClose", &CZenqFtdcUserSpi::OnRspExecSelfCloseInsertAccept);
}

void CFtdcUserApiImpl::OnRspExecSelfCloseActionAccept(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqExecSelfCloseActionField>(package, "CFtdcUserApiImpl::OnRspExecSelfCloseActionAccept", "pExecSelfCloseAction", &CZenqFtdcUserSpi::OnRspExecSelfCloseActionAccept);
}

void CFtdcUserApiImpl::OnRspQrySpotClosePrice(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqSportClosePriceField>(package, "CFtdcUserApiImpl::OnRspQrySpotClosePrice", "pSportClosePrice", &CZenqFtdcUserSpi::OnRspQrySpotClosePrice);
}

void CFtdcUserApiImpl::OnRspQryOptionTradeCost(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqOptionTradeCostField>(package, "CFtdcUserApiImpl::OnRspQryOptionTradeCost", "pOptionTradeCost", &CZenqFtdcUserSpi::OnRspQryOptionTradeCost);
}

void CFtdcUserApiImpl::OnRspQryCombAction(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqQryCombActionField>(package, "CFtdcUserApiImpl::OnRspQryCombAction", "pQryCombAction", &CZenqFtdcUserSpi::OnRspQryCombAction);
}

void CFtdcUserApiImpl::OnRspQryProduct(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqProductField>(package, "CFtdcUserApiImpl::OnRspQryProduct", "pProduct", &CZenqFtdcUserSpi::OnRspQryProduct);
}

void CFtdcUserApiImpl::OnRtnProductStatus(CFTDCPackage* package, uint16_t topic) {
  ReturnRecords<CFTDZenqProductStatusField>(package, topic, "CFtdcUserApiImpl::OnRtnProductStatus", &CZenqFtdcUserSpi::OnRtnProductStatus);
}

void CFtdcUserApiImpl::OnRtnExecSelfClose(CFTDCPackage* package, uint16_t topic) {
  ReturnRecords<CFTDZenqExecSelfCloseField>(package, topic, "CFtdcUserApiImpl::OnRtnExecSelfClose", &CZenqFtdcUserSpi::OnRtnExecSelfClose);
}

void CFtdcUserApiImpl::OnRspExecSelfClose(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqExecSelfCloseField>(package, "CFtdcUserApiImpl::OnRspExecSelfClose", "pExecSelfClose", &CZenqFtdcUserSpi::OnRspExecSelfClose);
}

void CFtdcUserApiImpl::OnRspMarginCombCancel(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqAPIMarginCombCancelField>(package, "CFtdcUserApiImpl::OnRspMarginCombCancel", "pAPIMarginCombCancel", &CZenqFtdcUserSpi::OnRspMarginCombCancel);
}

void CFtdcUserApiImpl::OnRspQryMarginCombCancel(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqAPIMarginCombCancelField>(package, "CFtdcUserApiImpl::OnRspQryMarginCombCancel", "pAPIMarginCombCancel", &CZenqFtdcUserSpi::OnRspQryMarginCombCancel);
}

void CFtdcUserApiImpl::OnRspAdminOrderInsert(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqRspAdminOrderInsertField>(package, "CFtdcUserApiImpl::OnRspAdminOrderInsert", "pRspAdminOrderInsert", &CZenqFtdcUserSpi::OnRspAdminOrderInsert);
}

void CFtdcUserApiImpl::OnRspMarginCombActionAccept(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqInputMarginCombActionField>(package, "CFtdcUserApiImpl::OnRspMarginCombActionAccept", "pInputMarginCombAction", &CZenqFtdcUserSpi::OnRspMarginCombActionAccept);
}

void CFtdcUserApiImpl::OnRspChangeCenter(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqRspChangeCenterField>(package, "CFtdcUserApiImpl::OnRspChangeCenter", "pRspChangeCenter", &CZenqFtdcUserSpi::OnRspChangeCenter);
}

void CFtdcUserApiImpl::OnRspQryTradeCenter(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqRspTradeCenterField>(package, "CFtdcUserApiImpl::OnRspQryTradeCenter", "pRspTradeCenter", &CZenqFtdcUserSpi::OnRspQryTradeCenter);
}

void CFtdcUserApiImpl::OnRspMarginCombCancelAccept(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqAPIInputMarginCombCancelField>(package, "CFtdcUserApiImpl::OnRspMarginCombCancelAccept", "pAPIInputMarginCombCancel", &CZenqFtdcUserSpi::OnRspMarginCombCancelAccept);
}

void CFtdcUserApiImpl::OnErrRtnMarginCombCancel(CFTDCPackage* package, uint16_t topic) {
  ReturnErrors<CFTDZenqAPIMarginCombCancelField>(package, topic, "CFtdcUserApiImpl::OnErrRtnMarginCombCancel", &CZenqFtdcUserSpi::OnErrRtnMarginCombCancel);
}

void CFtdcUserApiImpl::OnRspParkedOrderInsert(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqParkedOrderInsertField>(package, "CFtdcUserApiImpl::OnRspParkedOrderInsert", "pParkedOrderInsert", &CZenqFtdcUserSpi::OnRspParkedOrderInsert);
}

void CFtdcUserApiImpl::OnRspParkedOrderAction(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqParkedOrderActionField>(package, "CFtdcUserApiImpl::OnRspParkedOrderAction", "pParkedOrderAction", &CZenqFtdcUserSpi::OnRspParkedOrderAction);
}

void CFtdcUserApiImpl::OnRspQryParkedOrder(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqParkedOrderField>(package, "CFtdcUserApiImpl::OnRspQryParkedOrder", "pParkedOrder", &CZenqFtdcUserSpi::OnRspQryParkedOrder);
}

void CFtdcUserApiImpl::OnRspConditionalOrderInsert(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqConditionalOrderInsertField>(package, "CFtdcUserApiImpl::OnRspConditionalOrderInsert", "pConditionalOrderInsert", &CZenqFtdcUserSpi::OnRspConditionalOrderInsert);
}

void CFtdcUserApiImpl::OnRspConditionalOrderAction(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqConditionalOrderActionField>(package, "CFtdcUserApiImpl::OnRspConditionalOrderAction", "pConditionalOrderAction", &CZenqFtdcUserSpi::OnRspConditionalOrderAction);
}

void CFtdcUserApiImpl::OnRspQryConditionalOrder(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqConditionalOrderField>(package, "CFtdcUserApiImpl::OnRspQryConditionalOrder", "pConditionalOrder", &CZenqFtdcUserSpi::OnRspQryConditionalOrder);
}

void CFtdcUserApiImpl::OnRtnParkedOrder(CFTDCPackage* package, uint16_t topic) {
  ReturnRecords<CFTDZenqParkedOrderField>(package, topic, "CFtdcUserApiImpl::OnRtnParkedOrder", &CZenqFtdcUserSpi::OnRtnParkedOrder);
}

void CFtdcUserApiImpl::OnRtnConditionalOrder(CFTDCPackage* package, uint16_t topic) {
  ReturnRecords<CFTDZenqConditionalOrderField>(package, topic, "CFtdcUserApiImpl::OnRtnConditionalOrder", &CZenqFtdcUserSpi::OnRtnConditionalOrder);
}

void CFtdcUserApiImpl::OnRspQueryHisTransferSerial(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqHisTransferSerialFieldRspField>(package, "CFtdcUserApiImpl::OnRspQueryHisTransferSerial", "pHisTransferSerialFieldRsp", &CZenqFtdcUserSpi::OnRspQueryHisTransferSerial);
}

void CFtdcUserApiImpl::OnRspQryQuote(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqQuoteField>(package, "CFtdcUserApiImpl::OnRspQryQuote", "pQuote", &CZenqFtdcUserSpi::OnRspQryQuote);
}

void CFtdcUserApiImpl::OnRspQryExecOrder(CFTDCPackage* package, uint16_t /*topic*/) {
  RespondRecords<CFTDZenqExecOrderField>(package, "CFtdcUserApiImpl::OnRspQryExecOrder", "pExecOrder", &CZenqFtdcUserSpi::OnRspQryExecOrder);
}

const CFtdcUserApiImpl::TDispatchEntry CFtdcUserApiImpl::s_DispatchTable[] = {
    {0x5000, &CFtdcUserApiImpl::OnRspError},
    {0x5002, &CFtdcUserApiImpl::OnRspUserLogin},
    {0x5004, &CFtdcUserApiImpl::OnRspUserLogout},
    {0x5006, &CFtdcUserApiImpl::OnRspUserPasswordUpdate},
    {0x5008, &CFtdcUserApiImpl::OnRspForceUserExit},
    {0x500A, &CFtdcUserApiImpl::OnRspForceUserLogout},
    {0x501D, &CFtdcUserApiImpl::OnRspSettlementInfoConfirm},
    {0x501F, &CFtdcUserApiImpl::OnRspMsgNotifyConfirm},
    {0x5021, &CFtdcUserApiImpl::OnRspOrderInsert},
    {0x5023, &CFtdcUserApiImpl::OnRspOrderAction},
    {0x5025, &CFtdcUserApiImpl::OnRspQuoteInsert},
    {0x5027, &CFtdcUserApiImpl::OnRspQuoteAction},
    {0x5029, &CFtdcUserApiImpl::OnRspForQuote},
    {0x502B, &CFtdcUserApiImpl::OnRspMarginCombAction},
    {0x5030, &CFtdcUserApiImpl::OnRtnFlowMessageCancel},
    {0x5031, &CFtdcUserApiImpl::HandleDissemination},
    {0x5032, &CFtdcUserApiImpl::OnRtnTrade},
    {0x5033, &CFtdcUserApiImpl::OnRtnOrder},
    {0x5034, &CFtdcUserApiImpl::OnErrRtnOrderInsert},
    {0x5035, &CFtdcUserApiImpl::OnErrRtnOrderAction},
    {0x5037, &CFtdcUserApiImpl::OnRtnInvestorAccountDeposit},
    {0x5038, &CFtdcUserApiImpl::OnRtnQuote},
    {0x5039, &CFtdcUserApiImpl::OnErrRtnQuoteInsert},
    {0x503A, &CFtdcUserApiImpl::OnErrRtnQuoteAction},
    {0x503B, &CFtdcUserApiImpl::OnRtnForQuote},
    {0x503D, &CFtdcUserApiImpl::OnRtnMarginCombAction},
    {0x5040, &CFtdcUserApiImpl::OnRspQueryUserLogin},
    {0x5042, &CFtdcUserApiImpl::OnRspQryOrder},
    {0x5044, &CFtdcUserApiImpl::OnRspQryTrade},
    {0x5046, &CFtdcUserApiImpl::OnRspQryUserInvestor},
    {0x5048, &CFtdcUserApiImpl::OnRspQryTradingCode},
    {0x504A, &CFtdcUserApiImpl::OnRspQryInvestorAccount},
    {0x504C, &CFtdcUserApiImpl::OnRspQryInstrument},
    {0x504E, &CFtdcUserApiImpl::OnRspQryExchange},
    {0x5050, &CFtdcUserApiImpl::OnRspQryInvestorPosition},
    {0x5052, &CFtdcUserApiImpl::OnRspSubscribeTopic},
    {0x5054, &CFtdcUserApiImpl::OnRspQryComplianceParam},
    {0x5056, &CFtdcUserApiImpl::OnRspQryTopic},
    {0x5060, &CFtdcUserApiImpl::OnRspQryInvestorFee},
    {0x5062, &CFtdcUserApiImpl::OnRspQryInvestorMargin},
    {0x5064, &CFtdcUserApiImpl::OnRspQryInvestorCombPosition},
    {0x5066, &CFtdcUserApiImpl::OnRspQryInvestorLegPosition},
    {0x5068, &CFtdcUserApiImpl::OnRspQryInstrumentGroup},
    {0x506A, &CFtdcUserApiImpl::OnRspQryClientMarginCombType},
    {0x506C, &CFtdcUserApiImpl::OnRspExecOrderInsert},
    {0x506E, &CFtdcUserApiImpl::OnRspExecOrderAction},
    {0x506F, &CFtdcUserApiImpl::OnRtnExecOrder},
    {0x5070, &CFtdcUserApiImpl::HandleDeltaMarketData},
    {0x5071, &CFtdcUserApiImpl::OnRtnDepthMarketData},
    {0x5073, &CFtdcUserApiImpl::OnRspSubMarketData},
    {0x5075, &CFtdcUserApiImpl::OnRspUnSubMarketData},
    {0x5076, &CFtdcUserApiImpl::OnRtnMultiChannelHeartBeat},
    {0x5078, &CFtdcUserApiImpl::OnRspQryInvestor},
    {0x5081, &CFtdcUserApiImpl::OnRspQrySystemTime},
    {0x5083, &CFtdcUserApiImpl::OnRspGetMarketTopic},
    {0x5087, &CFtdcUserApiImpl::OnRspQryMarginPrefParam},
    {0x5091, &CFtdcUserApiImpl::OnRspDSUserCertification},
    {0x5094, &CFtdcUserApiImpl::OnRspDSProxySubmitInfo},
    {0x5097, &CFtdcUserApiImpl::OnRspDSOfflineInfo},
    {0x5106, &CFtdcUserApiImpl::OnRspSetInvestorTradingRight},
    {0x5108, &CFtdcUserApiImpl::OnRspQryInvestorTradingRight},
    {0x510C, &CFtdcUserApiImpl::OnRspForwardRiskWarning},
    {0x510D, &CFtdcUserApiImpl::OnRtnRiskWarningConfirmation},
    {0x510E, &CFtdcUserApiImpl::OnRtnOrderInsert},
    {0x5110, &CFtdcUserApiImpl::OnRtnOrderAction},
    {0x5112, &CFtdcUserApiImpl::OnRtnMarginTemplateChange},
    {0x5113, &CFtdcUserApiImpl::OnRtnInvestorMarginTemplateChange},
    {0x5114, &CFtdcUserApiImpl::OnRtnFeeTemplateChange},
    {0x5115, &CFtdcUserApiImpl::OnRtnInvestorFeeTemplateChange},
    {0x5116, &CFtdcUserApiImpl::OnRtnRiskNotify},
    {0x5119, &CFtdcUserApiImpl::OnRspQuerySettlementInfo},
    {0x5121, &CFtdcUserApiImpl::OnRspTradingAccountPasswordUpdate},
    {0x5125, &CFtdcUserApiImpl::OnRspQueryEWarrantOffset},
    {0x5127, &CFtdcUserApiImpl::OnRspQueryTransferSeriaOffset},
    {0x5129, &CFtdcUserApiImpl::OnRspQueryAccountRegister},
    {0x5133, &CFtdcUserApiImpl::OnRspFromBankToFutureByFuture},
    {0x5134, &CFtdcUserApiImpl::OnRtnFromBankToFutureByFuture},
    {0x5137, &CFtdcUserApiImpl::OnRspFromFutureToBankByFuture},
    {0x5138, &CFtdcUserApiImpl::OnRtnFromFutureToBankByFuture},
    {0x513A, &CFtdcUserApiImpl::OnRtnFromFutureToBankByBank},
    {0x513B, &CFtdcUserApiImpl::OnErrRtnFromFutureToBankByBank},
    {0x513C, &CFtdcUserApiImpl::OnRtnFromBankToFutureByBank},
    {0x513D, &CFtdcUserApiImpl::OnErrRtnFromBankToFutureByBank},
    {0x513F, &CFtdcUserApiImpl::OnRspQueryBankAccountMoneyByFuture},
    {0x5140, &CFtdcUserApiImpl::OnRtnQueryBankBalanceByFuture},
    {0x514A, &CFtdcUserApiImpl::OnRtnOpenAccountByBank},
    {0x514B, &CFtdcUserApiImpl::OnRtnCancelAccountByBank},
    {0x514D, &CFtdcUserApiImpl::OnRspFromBankToFutureByBank},
    {0x514E, &CFtdcUserApiImpl::OnRspFromFutureToBankByBank},
    {0x514F, &CFtdcUserApiImpl::OnRtnFromBankToFutureByJSD},
    {0x5150, &CFtdcUserApiImpl::OnRtnFromFutureToBankByJSD},
    {0x5151, &CFtdcUserApiImpl::OnRtnTransferInvestorAccountChanged},
    {0x5153, &CFtdcUserApiImpl::OnRspSignUpAccountByFuture},
    {0x5155, &CFtdcUserApiImpl::OnRspCancleAccountByFuture},
    {0x5157, &CFtdcUserApiImpl::OnRspQuerySignUpOrCancleAccountStatus},
    {0x5159, &CFtdcUserApiImpl::OnRspChangeAccountByFuture},
    {0x5160, &CFtdcUserApiImpl::OnRtnTransferInvestorMoneyChanged},
    {0x5162, &CFtdcUserApiImpl::OnRspQueryMaxOrderVolume},
    {0x5164, &CFtdcUserApiImpl::OnRspQueryContractBank},
    {0x52A1, &CFtdcUserApiImpl::OnRspQryPartAccount},
    {0x52A3, &CFtdcUserApiImpl::OnRspSendRiskNotify},
    {0x52A5, &CFtdcUserApiImpl::OnRspAgentBindInvestor},
    {0x52A7, &CFtdcUserApiImpl::OnRspQryCreditLimit},
    {0x5301, &CFtdcUserApiImpl::OnRspOpenSimTradeAccount},
    {0x5303, &CFtdcUserApiImpl::OnRspCheckOpenSimTradeAccount},
    {0x5401, &CFtdcUserApiImpl::OnRspCFMMCTradingAccountKey},
    {0x5412, &CFtdcUserApiImpl::OnRtnMsgNotify},
    {0x5413, &CFtdcUserApiImpl::OnRtnClientPositionChange},
    {0x5414, &CFtdcUserApiImpl::OnRtnInvestorAccountChange},
    {0x5416, &CFtdcUserApiImpl::OnRspQryEnableRtnMoneyPositoinChange},
    {0x5417, &CFtdcUserApiImpl::OnRspOrderInsertAccept},
    {0x5418, &CFtdcUserApiImpl::OnRspOrderActionAccept},
    {0x5419, &CFtdcUserApiImpl::OnRspQuoteInsertAccept},
    {0x541A, &CFtdcUserApiImpl::OnRspQuoteActionAccept},
    {0x541B, &CFtdcUserApiImpl::OnRspForQuoteAccept},
    {0x541C, &CFtdcUserApiImpl::OnRspExecOrderInsertAccept},
    {0x541D, &CFtdcUserApiImpl::OnRspExecOrderActionAccept},
    {0x541E, &CFtdcUserApiImpl::OnRtnClientPositionChangeMD},
    {0x541F, &CFtdcUserApiImpl::OnRtnInvestorAccountChangeMD},
    {0x5501, &CFtdcUserApiImpl::OnRspQueryHisOrder},
    {0x5503, &CFtdcUserApiImpl::OnRspQueryHisTrade},
    {0x5505, &CFtdcUserApiImpl::OnRspCurrencyPledge},
    {0x5507, &CFtdcUserApiImpl::OnRspDropOrder},
    {0x5509, &CFtdcUserApiImpl::OnRspExQryOrder},
    {0x550B, &CFtdcUserApiImpl::OnRspApiReqLimit},
    {0x550D, &CFtdcUserApiImpl::OnErrRtnForQuote},
    {0x550E, &CFtdcUserApiImpl::OnErrRtnMarginCombAction},
    {0x5510, &CFtdcUserApiImpl::OnRspExecSelfCloseInsert},
    {0x5511, &CFtdcUserApiImpl::OnErrRtnExecSelfCloseInsert},
    {0x5513, &CFtdcUserApiImpl::OnRspExecSelfCloseAction},
    {0x5514, &CFtdcUserApiImpl::OnErrRtnExecSelfCloseAction},
    {0x5515, &CFtdcUserApiImpl::OnRspExecSelfCloseInsertAccept},
    {0x5516, &CFtdcUserApiImpl::OnRspExecSelfCloseActionAccept},
    {0x5518, &CFtdcUserApiImpl::OnRspQrySpotClosePrice},
    {0x5520, &CFtdcUserApiImpl::OnRspQryOptionTradeCost},
    {0x5522, &CFtdcUserApiImpl::OnRspQryCombAction},
    {0x5524, &CFtdcUserApiImpl::OnRspQryProduct},
    {0x5525, &CFtdcUserApiImpl::OnRtnProductStatus},
    {0x5526, &CFtdcUserApiImpl::OnRtnExecSelfClose},
    {0x5528, &CFtdcUserApiImpl::OnRspExecSelfClose},
    {0x552A, &CFtdcUserApiImpl::OnRspMarginCombCancel},
    {0x552C, &CFtdcUserApiImpl::OnRspQryMarginCombCancel},
    {0x552E, &CFtdcUserApiImpl::OnRspAdminOrderInsert},
    {0x552F, &CFtdcUserApiImpl::OnRspMarginCombActionAccept},
    {0x5531, &CFtdcUserApiImpl::OnRspChangeCenter},
    {0x5533, &CFtdcUserApiImpl::OnRspQryTradeCenter},
    {0x5534, &CFtdcUserApiImpl::OnRspMarginCombCancelAccept},
    {0x5535, &CFtdcUserApiImpl::OnErrRtnMarginCombCancel},
    {0x5537, &CFtdcUserApiImpl::OnRspParkedOrderInsert},
    {0x5539, &CFtdcUserApiImpl::OnRspParkedOrderAction},
    {0x553B, &CFtdcUserApiImpl::OnRspQryParkedOrder},
    {0x553D, &CFtdcUserApiImpl::OnRspConditionalOrderInsert},
    {0x553F, &CFtdcUserApiImpl::OnRspConditionalOrderAction},
    {0x5541, &CFtdcUserApiImpl::OnRspQryConditionalOrder},
    {0x5542, &CFtdcUserApiImpl::OnRtnParkedOrder},
    {0x5543, &CFtdcUserApiImpl::OnRtnConditionalOrder},
    {0x5545, &CFtdcUserApiImpl::OnRspQueryHisTransferSerial},
    {0x554E, &CFtdcUserApiImpl::OnRspQryQuote},
    {0x5550, &CFtdcUserApiImpl::OnRspQryExecOrder},
    {0x7001, &CFtdcUserApiImpl::OnErrRtnExecOrderInsert},
    {0x7002, &CFtdcUserApiImpl::OnErrRtnExecOrderAction},
    {0x7004, &CFtdcUserApiImpl::OnRspQrySettlementInfoConfirm},
    {0x7006, &CFtdcUserApiImpl::OnRspQryZenqMarginCombinationLeg},
    {0x7008, &CFtdcUserApiImpl::OnRspQryOrderFailed},
    {0x700A, &CFtdcUserApiImpl::OnRspQryMsgNotify},
    {0x700C, &CFtdcUserApiImpl::OnRspQryInvestorPositionDetail},
    {0x700E, &CFtdcUserApiImpl::OnRspQryInvestorPositionCombDetail},
};

const size_t CFtdcUserApiImpl::s_DispatchTableSize = sizeof(s_DispatchTable) / sizeof(s_DispatchTable[0]);

}  // namespace tavir_wux
