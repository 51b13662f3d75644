// Generated from tools/traderapi/traderapi.txt by tools/traderapi/generate.py; do not edit.
//
// Internal to the trader library. The generated part of the trader API object: every

#include "traderapi/TraderApiRouting.h"

namespace tavir_wux {

CFtdcTraderApiRouting::CFtdcTraderApiRouting(CZenqFtdcUserApi* tradeApi, CZenqFtdcUserApi* queryApi)
    : m_pTradeApi(tradeApi), m_pQueryApi(queryApi), m_pUserSpi(nullptr) {}

int CFtdcTraderApiRouting::Join() {
  return m_pTradeApi->Join();
}

const char* CFtdcTraderApiRouting::GetTradingDay() {
  return m_pTradeApi->GetTradingDay();
}

void CFtdcTraderApiRouting::RegisterFront(const char* pszFrontAddress) {
  m_pTradeApi->RegisterFront(pszFrontAddress);
}

void CFtdcTraderApiRouting::RegisterQryFront(const char* pszFrontAddress) {
  m_pQueryApi->RegisterFront(pszFrontAddress);
}

void CFtdcTraderApiRouting::RegisterNameServer(const char* pszNsAddress, const char* pszUserInfo) {
  m_pTradeApi->RegisterNameServer(pszNsAddress, pszUserInfo);
  m_pQueryApi->RegisterNameServer(pszNsAddress, pszUserInfo);
}

int CFtdcTraderApiRouting::RegisterCertificateFile(const char* pszCertFileName, const char* pszKeyFileName, const char* pszCaFileName, const char* pszKeyFilePassword) {
  return m_pTradeApi->RegisterCertificateFile(pszCertFileName, pszKeyFileName, pszCaFileName, pszKeyFilePassword);
}

void CFtdcTraderApiRouting::SubscribePrivateTopic(TResumeType nResumeType) {
  m_pTradeApi->SubscribePrivateTopic(nResumeType);
}

void CFtdcTraderApiRouting::SubscribePublicTopic(TResumeType nResumeType) {
  m_pTradeApi->SubscribePublicTopic(nResumeType);
}

void CFtdcTraderApiRouting::SubscribeUserTopic(TResumeType nResumeType) {
  m_pTradeApi->SubscribeUserTopic(nResumeType);
}

void CFtdcTraderApiRouting::SubscribeForQuote(TResumeType nResumeType) {
  m_pTradeApi->SubscribeForQuote(nResumeType);
}

void CFtdcTraderApiRouting::SetHeartbeatTimeout(unsigned int timeout) {
  m_pTradeApi->SetHeartbeatTimeout(timeout);
  m_pQueryApi->SetHeartbeatTimeout(timeout);
}

int CFtdcTraderApiRouting::RegisterDSProxyUserCert(CFTDZenqDSProxyCheckUserInfoField* pDSProxyCheckUserInfo, CFTDZenqDSProxyUserCertInField* pDSProxyUserCertIn, CFTDZenqDSProxyUserCertOutField* pDSProxyUserCertOut) {
  return m_pTradeApi->RegisterDSProxyUserCert(pDSProxyCheckUserInfo, pDSProxyUserCertIn, pDSProxyUserCertOut);
}

int CFtdcTraderApiRouting::ReqUserLogout(CFTDZenqReqUserLogoutField* pReqUserLogout, int nRequestID) {
  return m_pTradeApi->ReqUserLogout(pReqUserLogout, nRequestID);
}

int CFtdcTraderApiRouting::ReqUserPasswordUpdate(CFTDZenqUserPasswordUpdateField* pUserPasswordUpdate, int nRequestID) {
  return m_pTradeApi->ReqUserPasswordUpdate(pUserPasswordUpdate, nRequestID);
}

int CFtdcTraderApiRouting::ReqSettlementInfoConfirm(CFTDZenqInputSettlementInfoConfirmField* pInputSettlementInfoConfirm, int nRequestID) {
  return m_pTradeApi->ReqSettlementInfoConfirm(pInputSettlementInfoConfirm, nRequestID);
}

int CFtdcTraderApiRouting::ReqMsgNotifyConfirm(CFTDZenqInputMsgNotifyConfirmField* pInputMsgNotifyConfirm, int nRequestID) {
  return m_pTradeApi->ReqMsgNotifyConfirm(pInputMsgNotifyConfirm, nRequestID);
}

int CFtdcTraderApiRouting::ReqOrderInsert(CFTDZenqInputOrderField* pInputOrder, int nRequestID) {
  return m_pTradeApi->ReqOrderInsert(pInputOrder, nRequestID);
}

int CFtdcTraderApiRouting::ReqOrderAction(CFTDZenqOrderActionField* pOrderAction, int nRequestID) {
  return m_pTradeApi->ReqOrderAction(pOrderAction, nRequestID);
}

int CFtdcTraderApiRouting::ReqQuoteInsert(CFTDZenqInputQuoteField* pInputQuote, int nRequestID) {
  return m_pTradeApi->ReqQuoteInsert(pInputQuote, nRequestID);
}

int CFtdcTraderApiRouting::ReqQuoteAction(CFTDZenqQuoteActionField* pQuoteAction, int nRequestID) {
  return m_pTradeApi->ReqQuoteAction(pQuoteAction, nRequestID);
}

int CFtdcTraderApiRouting::ReqForQuote(CFTDZenqReqForQuoteField* pReqForQuote, int nRequestID) {
  return m_pTradeApi->ReqForQuote(pReqForQuote, nRequestID);
}

int CFtdcTraderApiRouting::ReqMarginCombAction(CFTDZenqInputMarginCombActionField* pInputMarginCombAction, int nRequestID) {
  return m_pTradeApi->ReqMarginCombAction(pInputMarginCombAction, nRequestID);
}

int CFtdcTraderApiRouting::ReqQryOrder(CFTDZenqQryOrderField* pQryOrder, int nRequestID) {
  return m_pQueryApi->ReqQryOrder(pQryOrder, nRequestID);
}

int CFtdcTraderApiRouting::ReqQryTrade(CFTDZenqQryTradeField* pQryTrade, int nRequestID) {
  return m_pQueryApi->ReqQryTrade(pQryTrade, nRequestID);
}

int CFtdcTraderApiRouting::ReqQryUserInvestor(CFTDZenqQryUserInvestorField* pQryUserInvestor, int nRequestID) {
  return m_pQueryApi->ReqQryUserInvestor(pQryUserInvestor, nRequestID);
}

int CFtdcTraderApiRouting::ReqQryTradingCode(CFTDZenqQryTradingCodeField* pQryTradingCode, int nRequestID) {
  return m_pQueryApi->ReqQryTradingCode(pQryTradingCode, nRequestID);
}

int CFtdcTraderApiRouting::ReqQryInvestorAccount(CFTDZenqQryInvestorAccountField* pQryInvestorAccount, int nRequestID) {
  return m_pQueryApi->ReqQryInvestorAccount(pQryInvestorAccount, nRequestID);
}

int CFtdcTraderApiRouting::ReqQryInstrument(CFTDZenqQryInstrumentField* pQryInstrument, int nRequestID) {
  return m_pQueryApi->ReqQryInstrument(pQryInstrument, nRequestID);
}

int CFtdcTraderApiRouting::ReqQryExchange(CFTDZenqQryExchangeField* pQryExchange, int nRequestID) {
  return m_pQueryApi->ReqQryExchange(pQryExchange, nRequestID);
}

int CFtdcTraderApiRouting::ReqQryInvestorPosition(CFTDZenqQryInvestorPositionField* pQryInvestorPosition, int nRequestID) {
  return m_pQueryApi->ReqQryInvestorPosition(pQryInvestorPosition, nRequestID);
}

int CFtdcTraderApiRouting::ReqQryComplianceParam(CFTDZenqQryComplianceParamField* pQryComplianceParam, int nRequestID) {
  return m_pQueryApi->ReqQryComplianceParam(pQryComplianceParam, nRequestID);
}

int CFtdcTraderApiRouting::ReqQryInvestorFee(CFTDZenqQryInvestorFeeField* pQryInvestorFee, int nRequestID) {
  return m_pQueryApi->ReqQryInvestorFee(pQryInvestorFee, nRequestID);
}

int CFtdcTraderApiRouting::ReqQryInvestorMargin(CFTDZenqQryInvestorMarginField* pQryInvestorMargin, int nRequestID) {
  return m_pQueryApi->ReqQryInvestorMargin(pQryInvestorMargin, nRequestID);
}

int CFtdcTraderApiRouting::ReqQryInvestorCombPosition(CFTDZenqQryInvestorCombPositionField* pQryInvestorCombPosition, int nRequestID) {
  return m_pQueryApi->ReqQryInvestorCombPosition(pQryInvestorCombPosition, nRequestID);
}

int CFtdcTraderApiRouting::ReqQryInstrumentGroup(CFTDZenqQryZenqInstrumentGroupField* pQryZenqInstrumentGroup, int nRequestID) {
  return m_pQueryApi->ReqQryInstrumentGroup(pQryZenqInstrumentGroup, nRequestID);
}

int CFtdcTraderApiRouting::ReqQryClientMarginCombType(CFTDZenqQryClientMarginCombTypeField* pQryClientMarginCombType, int nRequestID) {
  return m_pQueryApi->ReqQryClientMarginCombType(pQryClientMarginCombType, nRequestID);
}

int CFtdcTraderApiRouting::ReqExecOrderInsert(CFTDZenqInputExecOrderField* pInputExecOrder, int nRequestID) {
  return m_pTradeApi->ReqExecOrderInsert(pInputExecOrder, nRequestID);
}

int CFtdcTraderApiRouting::ReqExecOrderAction(CFTDZenqInputExecOrderActionField* pInputExecOrderAction, int nRequestID) {
  return m_pTradeApi->ReqExecOrderAction(pInputExecOrderAction, nRequestID);
}

int CFtdcTraderApiRouting::ReqQrySettlementInfoConfirm(CFTDZenqInputSettlementInfoConfirmField* pInputSettlementInfoConfirm, int nRequestID) {
  return m_pQueryApi->ReqQrySettlementInfoConfirm(pInputSettlementInfoConfirm, nRequestID);
}

int CFtdcTraderApiRouting::ReqQryOrderFailed(CFTDZenqQryOrderFailedField* pQryOrderFailed, int nRequestID) {
  return m_pQueryApi->ReqQryOrderFailed(pQryOrderFailed, nRequestID);
}

int CFtdcTraderApiRouting::ReqQryInvestorPositionDetail(CFTDZenqReqQryInvestorPositionDetailField* pReqQryInvestorPositionDetail, int nRequestID) {
  return m_pQueryApi->ReqQryInvestorPositionDetail(pReqQryInvestorPositionDetail, nRequestID);
}

int CFtdcTraderApiRouting::ReqQryInvestorPositionCombDetail(CFTDZenqReqQryInvestorPositionCombDetailField* pReqQryInvestorPositionCombDetail, int nRequestID) {
  return m_pQueryApi->ReqQryInvestorPositionCombDetail(pReqQryInvestorPositionCombDetail, nRequestID);
}

int CFtdcTraderApiRouting::ReqQrySystemTime(CFTDZenqReqQrySystemTimeField* pReqQrySystemTime, int nRequestID) {
  return m_pQueryApi->ReqQrySystemTime(pReqQrySystemTime, nRequestID);
}

int CFtdcTraderApiRouting::ReqQryMarginPrefParam(CFTDZenqReqQryMarginPrefParamField* pReqQryMarginPrefParam, int nRequestID) {
  return m_pQueryApi->ReqQryMarginPrefParam(pReqQryMarginPrefParam, nRequestID);
}

int CFtdcTraderApiRouting::ReqDSUserCertification(CFTDZenqDSUserInfoField* pDSUserInfo, int nRequestID) {
  return m_pTradeApi->ReqDSUserCertification(pDSUserInfo, nRequestID);
}

int CFtdcTraderApiRouting::ReqDSProxySubmitInfo(CFTDZenqDSProxySubmitDataField* pDSProxySubmitData, int nRequestID) {
  return m_pTradeApi->ReqDSProxySubmitInfo(pDSProxySubmitData, nRequestID);
}

int CFtdcTraderApiRouting::ReqQuerySettlementInfo(CFTDZenqSettlementQryReqField* pSettlementQryReq, int nRequestID) {
  return m_pQueryApi->ReqQuerySettlementInfo(pSettlementQryReq, nRequestID);
}

int CFtdcTraderApiRouting::ReqTradingAccountPasswordUpdate(CFTDZenqTradingAccountPasswordUpdateReqField* pTradingAccountPasswordUpdateReq, int nRequestID) {
  return m_pTradeApi->ReqTradingAccountPasswordUpdate(pTradingAccountPasswordUpdateReq, nRequestID);
}

int CFtdcTraderApiRouting::ReqQueryTransferSeria(CFTDZenqTransferSerialFieldReqField* pTransferSerialFieldReq, int nRequestID) {
  return m_pQueryApi->ReqQueryTransferSeria(pTransferSerialFieldReq, nRequestID);
}

int CFtdcTraderApiRouting::ReqQueryAccountRegister(CFTDZenqAccountregisterReqField* pAccountregisterReq, int nRequestID) {
  return m_pQueryApi->ReqQueryAccountRegister(pAccountregisterReq, nRequestID);
}

int CFtdcTraderApiRouting::ReqFromBankToFutureByFuture(CFTDZenqTransferFieldReqField* pTransferFieldReq, int nRequestID) {
  return m_pTradeApi->ReqFromBankToFutureByFuture(pTransferFieldReq, nRequestID);
}

int CFtdcTraderApiRouting::ReqFromFutureToBankByFuture(CFTDZenqTransferFieldReqField* pTransferFieldReq, int nRequestID) {
  return m_pTradeApi->ReqFromFutureToBankByFuture(pTransferFieldReq, nRequestID);
}

int CFtdcTraderApiRouting::ReqQueryBankAccountMoneyByFuture(CFTDZenqAccountFieldReqField* pAccountFieldReq, int nRequestID) {
  return m_pQueryApi->ReqQueryBankAccountMoneyByFuture(pAccountFieldReq, nRequestID);
}

int CFtdcTraderApiRouting::ReqSignUpAccountByFuture(CFTDZenqSignUpOrCancleAccountReqFieldField* pSignUpOrCancleAccountReqField, int nRequestID) {
  return m_pTradeApi->ReqSignUpAccountByFuture(pSignUpOrCancleAccountReqField, nRequestID);
}

int CFtdcTraderApiRouting::ReqCancleAccountByFuture(CFTDZenqSignUpOrCancleAccountReqFieldField* pSignUpOrCancleAccountReqField, int nRequestID) {
  return m_pTradeApi->ReqCancleAccountByFuture(pSignUpOrCancleAccountReqField, nRequestID);
}

int CFtdcTraderApiRouting::ReqQuerySignUpOrCancleAccountStatus(CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField* pQuerySignUpOrCancleAccountStatusReqField, int nRequestID) {
  return m_pQueryApi->ReqQuerySignUpOrCancleAccountStatus(pQuerySignUpOrCancleAccountStatusReqField, nRequestID);
}

int CFtdcTraderApiRouting::ReqChangeAccountByFuture(CFTDZenqChangeAccountReqFieldField* pChangeAccountReqField, int nRequestID) {
  return m_pTradeApi->ReqChangeAccountByFuture(pChangeAccountReqField, nRequestID);
}

int CFtdcTraderApiRouting::ReqQueryMaxOrderVolume(CFTDZenqReqQueryMaxOrderVolumeField* pReqQueryMaxOrderVolume, int nRequestID) {
  return m_pTradeApi->ReqQueryMaxOrderVolume(pReqQueryMaxOrderVolume, nRequestID);
}

int CFtdcTraderApiRouting::ReqQueryContractBank(CFTDZenqQryContractBankReqField* pQryContractBankReq, int nRequestID) {
  return m_pQueryApi->ReqQueryContractBank(pQryContractBankReq, nRequestID);
}

int CFtdcTraderApiRouting::ReqOpenSimTradeAccount(CFTDZenqSimTradeAccountInfoField* pSimTradeAccountInfo, int nRequestID) {
  return m_pTradeApi->ReqOpenSimTradeAccount(pSimTradeAccountInfo, nRequestID);
}

int CFtdcTraderApiRouting::ReqCheckOpenSimTradeAccount(CFTDZenqSimTradeAccountInfoField* pSimTradeAccountInfo, int nRequestID) {
  return m_pTradeApi->ReqCheckOpenSimTradeAccount(pSimTradeAccountInfo, nRequestID);
}

int CFtdcTraderApiRouting::ReqCFMMCTradingAccountKey(CFTDZenqCFMMCTradingAccountKeyReqField* pCFMMCTradingAccountKeyReq, int nRequestID) {
  return m_pTradeApi->ReqCFMMCTradingAccountKey(pCFMMCTradingAccountKeyReq, nRequestID);
}

int CFtdcTraderApiRouting::ReqQryEnableRtnMoneyPositoinChange(CFTDZenqEnableRtnMoneyPositoinChangeField* pEnableRtnMoneyPositoinChange, int nRequestID) {
  return m_pQueryApi->ReqQryEnableRtnMoneyPositoinChange(pEnableRtnMoneyPositoinChange, nRequestID);
}

int CFtdcTraderApiRouting::ReqQueryHisOrder(CFTDZenqQryHisOrderField* pQryHisOrder, int nRequestID) {
  return m_pQueryApi->ReqQueryHisOrder(pQryHisOrder, nRequestID);
}

int CFtdcTraderApiRouting::ReqQueryHisTrade(CFTDZenqQryHisTradeField* pQryHisTrade, int nRequestID) {
  return m_pQueryApi->ReqQueryHisTrade(pQryHisTrade, nRequestID);
}

int CFtdcTraderApiRouting::ReqCurrencyPledge(CFTDZenqCurrencyPledgeField* pCurrencyPledge, int nRequestID) {
  return m_pTradeApi->ReqCurrencyPledge(pCurrencyPledge, nRequestID);
}

int CFtdcTraderApiRouting::ReqExecSelfCloseInsert(CFTDZenqInputExecSelfCloseField* pInputExecSelfClose, int nRequestID) {
  return m_pTradeApi->ReqExecSelfCloseInsert(pInputExecSelfClose, nRequestID);
}

int CFtdcTraderApiRouting::ReqExecSelfCloseAction(CFTDZenqInputExecSelfCloseActionField* pInputExecSelfCloseAction, int nRequestID) {
  return m_pTradeApi->ReqExecSelfCloseAction(pInputExecSelfCloseAction, nRequestID);
}

int CFtdcTraderApiRouting::ReqQrySpotPrevClosePrice(CFTDZenqQrySpotPrevClosePriceField* pQrySpotPrevClosePrice, int nRequestID) {
  return m_pQueryApi->ReqQrySpotPrevClosePrice(pQrySpotPrevClosePrice, nRequestID);
}

int CFtdcTraderApiRouting::ReqQryOptionTradeCost(CFTDZenqQryOptionTradeCostField* pQryOptionTradeCost, int nRequestID) {
  return m_pQueryApi->ReqQryOptionTradeCost(pQryOptionTradeCost, nRequestID);
}

int CFtdcTraderApiRouting::ReqQryCombAction(CFTDZenqQryInputCombActionField* pQryInputCombAction, int nRequestID) {
  return m_pQueryApi->ReqQryCombAction(pQryInputCombAction, nRequestID);
}

int CFtdcTraderApiRouting::ReqQryProduct(CFTDZenqQryProductField* pQryProduct, int nRequestID) {
  return m_pQueryApi->ReqQryProduct(pQryProduct, nRequestID);
}

int CFtdcTraderApiRouting::ReqQryExecSelfClose(CFTDZenqQryExecSelfCloseField* pQryExecSelfClose, int nRequestID) {
  return m_pQueryApi->ReqQryExecSelfClose(pQryExecSelfClose, nRequestID);
}

int CFtdcTraderApiRouting::ReqMarginCombCancel(CFTDZenqAPIInputMarginCombCancelField* pAPIInputMarginCombCancel, int nRequestID) {
  return m_pTradeApi->ReqMarginCombCancel(pAPIInputMarginCombCancel, nRequestID);
}

int CFtdcTraderApiRouting::ReqChangeCenter(CFTDZenqReqChangeCenterField* pReqChangeCenter, int nRequestID) {
  return m_pTradeApi->ReqChangeCenter(pReqChangeCenter, nRequestID);
}

int CFtdcTraderApiRouting::ReqQryTradeCenter(CFTDZenqQryTradeCenterField* pQryTradeCenter, int nRequestID) {
  return m_pQueryApi->ReqQryTradeCenter(pQryTradeCenter, nRequestID);
}

int CFtdcTraderApiRouting::ReqParkedOrderInsert(CFTDZenqParkedOrderInsertField* pParkedOrderInsert, int nRequestID) {
  return m_pTradeApi->ReqParkedOrderInsert(pParkedOrderInsert, nRequestID);
}

int CFtdcTraderApiRouting::ReqParkedOrderAction(CFTDZenqParkedOrderActionField* pParkedOrderAction, int nRequestID) {
  return m_pTradeApi->ReqParkedOrderAction(pParkedOrderAction, nRequestID);
}

int CFtdcTraderApiRouting::ReqQryParkedOrder(CFTDZenqQryParkedOrderField* pQryParkedOrder, int nRequestID) {
  return m_pQueryApi->ReqQryParkedOrder(pQryParkedOrder, nRequestID);
}

int CFtdcTraderApiRouting::ReqConditionalOrderInsert(CFTDZenqConditionalOrderInsertField* pConditionalOrderInsert, int nRequestID) {
  return m_pTradeApi->ReqConditionalOrderInsert(pConditionalOrderInsert, nRequestID);
}

int CFtdcTraderApiRouting::ReqConditionalOrderAction(CFTDZenqConditionalOrderActionField* pConditionalOrderAction, int nRequestID) {
  return m_pTradeApi->ReqConditionalOrderAction(pConditionalOrderAction, nRequestID);
}

int CFtdcTraderApiRouting::ReqQryConditionalOrder(CFTDZenqQryConditionalOrderField* pQryConditionalOrder, int nRequestID) {
  return m_pQueryApi->ReqQryConditionalOrder(pQryConditionalOrder, nRequestID);
}

int CFtdcTraderApiRouting::ReqQueryHisTransferSerial(CFTDZenqHisTransferSerialFieldReqField* pHisTransferSerialFieldReq, int nRequestID) {
  return m_pQueryApi->ReqQueryHisTransferSerial(pHisTransferSerialFieldReq, nRequestID);
}

int CFtdcTraderApiRouting::ReqQryQuote(CFTDZenqQryQuoteField* pQryQuote, int nRequestID) {
  return m_pQueryApi->ReqQryQuote(pQryQuote, nRequestID);
}

int CFtdcTraderApiRouting::ReqQryExecOrder(CFTDZenqQryExecOrderField* pQryExecOrder, int nRequestID) {
  return m_pQueryApi->ReqQryExecOrder(pQryExecOrder, nRequestID);
}

void CFtdcTraderApiRouting::OnFrontConnected() {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnFrontConnected();
}

void CFtdcTraderApiRouting::OnHeartBeatWarning(int nTimeLapse) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnHeartBeatWarning(nTimeLapse);
}

void CFtdcTraderApiRouting::OnPackageStart(int nTopicID, int nSequenceNo) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnPackageStart(nTopicID, nSequenceNo);
}

void CFtdcTraderApiRouting::OnPackageEnd(int nTopicID, int nSequenceNo) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnPackageEnd(nTopicID, nSequenceNo);
}

void CFtdcTraderApiRouting::OnRspError(CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspError(pRspInfo, nRequestID, bIsLast);
}

void CFtdcTraderApiRouting::OnRspUserPasswordUpdate(CFTDZenqUserPasswordUpdateField* pUserPasswordUpdate, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspUserPasswordUpdate(pUserPasswordUpdate, pRspInfo, nRequestID, bIsLast);
}

void CFtdcTraderApiRouting::OnRspSettlementInfoConfirm(CFTDZenqSettlementInfoConfirmField* pSettlementInfoConfirm, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspSettlementInfoConfirm(pSettlementInfoConfirm, pRspInfo, nRequestID, bIsLast);
}

void CFtdcTraderApiRouting::OnRspMsgNotifyConfirm(CFTDZenqMsgNotifyConfirmField* pMsgNotifyConfirm, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspMsgNotifyConfirm(pMsgNotifyConfirm, pRspInfo, nRequestID, bIsLast);
}

void CFtdcTraderApiRouting::OnRspOrderInsert(CFTDZenqInputOrderField* pInputOrder, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspOrderInsert(pInputOrder, pRspInfo, nRequestID, bIsLast);
}

void CFtdcTraderApiRouting::OnRspOrderAction(CFTDZenqOrderActionField* pOrderAction, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspOrderAction(pOrderAction, pRspInfo, nRequestID, bIsLast);
}

void CFtdcTraderApiRouting::OnRspQuoteInsert(CFTDZenqInputQuoteField* pInputQuote, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspQuoteInsert(pInputQuote, pRspInfo, nRequestID, bIsLast);
}

void CFtdcTraderApiRouting::OnRspQuoteAction(CFTDZenqQuoteActionField* pQuoteAction, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspQuoteAction(pQuoteAction, pRspInfo, nRequestID, bIsLast);
}

void CFtdcTraderApiRouting::OnRspForQuote(CFTDZenqReqForQuoteField* pReqForQuote, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspForQuote(pReqForQuote, pRspInfo, nRequestID, bIsLast);
}

void CFtdcTraderApiRouting::OnRspMarginCombAction(CFTDZenqInputMarginCombActionField* pInputMarginCombAction, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspMarginCombAction(pInputMarginCombAction, pRspInfo, nRequestID, bIsLast);
}

void CFtdcTraderApiRouting::OnRtnFlowMessageCancel(CFTDZenqFlowMessageCancelField* pFlowMessageCancel) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRtnFlowMessageCancel(pFlowMessageCancel);
}

void CFtdcTraderApiRouting::OnRtnTrade(CFTDZenqTradeField* pTrade) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRtnTrade(pTrade);
}

void CFtdcTraderApiRouting::OnRtnOrder(CFTDZenqOrderField* pOrder) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRtnOrder(pOrder);
}

void CFtdcTraderApiRouting::OnErrRtnOrderInsert(CFTDZenqInputOrderField* pInputOrder, CFTDZenqRspInfoField* pRspInfo) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnErrRtnOrderInsert(pInputOrder, pRspInfo);
}

void CFtdcTraderApiRouting::OnErrRtnOrderAction(CFTDZenqOrderActionField* pOrderAction, CFTDZenqRspInfoField* pRspInfo) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnErrRtnOrderAction(pOrderAction, pRspInfo);
}

void CFtdcTraderApiRouting::OnRtnInvestorAccountDeposit(CFTDZenqInvestorAccountDepositResField* pInvestorAccountDepositRes) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRtnInvestorAccountDeposit(pInvestorAccountDepositRes);
}

void CFtdcTraderApiRouting::OnRtnQuote(CFTDZenqRtnQuoteField* pRtnQuote) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRtnQuote(pRtnQuote);
}

void CFtdcTraderApiRouting::OnErrRtnQuoteInsert(CFTDZenqInputQuoteField* pInputQuote, CFTDZenqRspInfoField* pRspInfo) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnErrRtnQuoteInsert(pInputQuote, pRspInfo);
}

void CFtdcTraderApiRouting::OnErrRtnQuoteAction(CFTDZenqQuoteActionField* pQuoteAction, CFTDZenqRspInfoField* pRspInfo) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnErrRtnQuoteAction(pQuoteAction, pRspInfo);
}

void CFtdcTraderApiRouting::OnRtnForQuote(CFTDZenqReqForQuoteField* pReqForQuote) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRtnForQuote(pReqForQuote);
}

void CFtdcTraderApiRouting::OnRtnMarginCombAction(CFTDZenqInputMarginCombActionField* pInputMarginCombAction) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRtnMarginCombAction(pInputMarginCombAction);
}

void CFtdcTraderApiRouting::OnRspQryOrder(CFTDZenqOrderField* pOrder, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspQryOrder(pOrder, pRspInfo, nRequestID, bIsLast);
}

void CFtdcTraderApiRouting::OnRspQryTrade(CFTDZenqTradeField* pTrade, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspQryTrade(pTrade, pRspInfo, nRequestID, bIsLast);
}

void CFtdcTraderApiRouting::OnRspQryUserInvestor(CFTDZenqRspUserInvestorField* pRspUserInvestor, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspQryUserInvestor(pRspUserInvestor, pRspInfo, nRequestID, bIsLast);
}

void CFtdcTraderApiRouting::OnRspQryTradingCode(CFTDZenqRspTradingCodeField* pRspTradingCode, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspQryTradingCode(pRspTradingCode, pRspInfo, nRequestID, bIsLast);
}

void CFtdcTraderApiRouting::OnRspQryInvestorAccount(CFTDZenqRspInvestorAccountField* pRspInvestorAccount, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspQryInvestorAccount(pRspInvestorAccount, pRspInfo, nRequestID, bIsLast);
}

void CFtdcTraderApiRouting::OnRspQryInstrument(CFTDZenqRspInstrumentField* pRspInstrument, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspQryInstrument(pRspInstrument, pRspInfo, nRequestID, bIsLast);
}

void CFtdcTraderApiRouting::OnRspQryExchange(CFTDZenqRspExchangeField* pRspExchange, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspQryExchange(pRspExchange, pRspInfo, nRequestID, bIsLast);
}

void CFtdcTraderApiRouting::OnRspQryInvestorPosition(CFTDZenqRspInvestorPositionField* pRspInvestorPosition, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspQryInvestorPosition(pRspInvestorPosition, pRspInfo, nRequestID, bIsLast);
}

void CFtdcTraderApiRouting::OnRspQryComplianceParam(CFTDZenqRspComplianceParamField* pRspComplianceParam, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspQryComplianceParam(pRspComplianceParam, pRspInfo, nRequestID, bIsLast);
}

void CFtdcTraderApiRouting::OnRspQryInvestorFee(CFTDZenqInvestorFeeField* pInvestorFee, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspQryInvestorFee(pInvestorFee, pRspInfo, nRequestID, bIsLast);
}

void CFtdcTraderApiRouting::OnRspQryInvestorMargin(CFTDZenqInvestorMarginField* pInvestorMargin, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspQryInvestorMargin(pInvestorMargin, pRspInfo, nRequestID, bIsLast);
}

void CFtdcTraderApiRouting::OnRspQryInvestorCombPosition(CFTDZenqRspInvestorCombPositionField* pRspInvestorCombPosition, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspQryInvestorCombPosition(pRspInvestorCombPosition, pRspInfo, nRequestID, bIsLast);
}

void CFtdcTraderApiRouting::OnRspQryInstrumentGroup(CFTDZenqRspInstrumentGroupField* pRspInstrumentGroup, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspQryInstrumentGroup(pRspInstrumentGroup, pRspInfo, nRequestID, bIsLast);
}

void CFtdcTraderApiRouting::OnRspQryClientMarginCombType(CFTDZenqRspClientMarginCombTypeField* pRspClientMarginCombType, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspQryClientMarginCombType(pRspClientMarginCombType, pRspInfo, nRequestID, bIsLast);
}

void CFtdcTraderApiRouting::OnRspExecOrderInsert(CFTDZenqInputExecOrderField* pInputExecOrder, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspExecOrderInsert(pInputExecOrder, pRspInfo, nRequestID, bIsLast);
}

void CFtdcTraderApiRouting::OnRspExecOrderAction(CFTDZenqInputExecOrderActionField* pInputExecOrderAction, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspExecOrderAction(pInputExecOrderAction, pRspInfo, nRequestID, bIsLast);
}

void CFtdcTraderApiRouting::OnRtnExecOrder(CFTDZenqExecOrderField* pExecOrder) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRtnExecOrder(pExecOrder);
}

void CFtdcTraderApiRouting::OnErrRtnExecOrderInsert(CFTDZenqInputExecOrderField* pInputExecOrder, CFTDZenqRspInfoField* pRspInfo) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnErrRtnExecOrderInsert(pInputExecOrder, pRspInfo);
}

void CFtdcTraderApiRouting::OnErrRtnExecOrderAction(CFTDZenqInputExecOrderActionField* pInputExecOrderAction, CFTDZenqRspInfoField* pRspInfo) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnErrRtnExecOrderAction(pInputExecOrderAction, pRspInfo);
}

void CFtdcTraderApiRouting::OnRspQrySettlementInfoConfirm(CFTDZenqSettlementInfoConfirmField* pSettlementInfoConfirm, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspQrySettlementInfoConfirm(pSettlementInfoConfirm, pRspInfo, nRequestID, bIsLast);
}

void CFtdcTraderApiRouting::OnRspQryOrderFailed(CFTDZenqOrderInsertFailedField* pOrderInsertFailed, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspQryOrderFailed(pOrderInsertFailed, pRspInfo, nRequestID, bIsLast);
}

void CFtdcTraderApiRouting::OnRspQryInvestorPositionDetail(CFTDZenqRspQryInvestorPositionDetailField* pRspQryInvestorPositionDetail, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspQryInvestorPositionDetail(pRspQryInvestorPositionDetail, pRspInfo, nRequestID, bIsLast);
}

void CFtdcTraderApiRouting::OnRspQryInvestorPositionCombDetail(CFTDZenqRspQryInvestorPositionCombDetailField* pRspQryInvestorPositionCombDetail, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspQryInvestorPositionCombDetail(pRspQryInvestorPositionCombDetail, pRspInfo, nRequestID, bIsLast);
}

void CFtdcTraderApiRouting::OnRspQrySystemTime(CFTDZenqRspQrySystemTimeField* pRspQrySystemTime, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspQrySystemTime(pRspQrySystemTime, pRspInfo, nRequestID, bIsLast);
}

void CFtdcTraderApiRouting::OnRspQryMarginPrefParam(CFTDZenqRspQryMarginPrefParamField* pRspQryMarginPrefParam, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspQryMarginPrefParam(pRspQryMarginPrefParam, pRspInfo, nRequestID, bIsLast);
}

void CFtdcTraderApiRouting::OnRspDSUserCertification(CFTDZenqDSUserCertRspDataField* pDSUserCertRspData, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspDSUserCertification(pDSUserCertRspData, pRspInfo, nRequestID, bIsLast);
}

void CFtdcTraderApiRouting::OnRspDSProxySubmitInfo(CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspDSProxySubmitInfo(pRspInfo, nRequestID, bIsLast);
}

void CFtdcTraderApiRouting::OnRspQuerySettlementInfo(CFTDZenqSettlementRspField* pSettlementRsp, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspQuerySettlementInfo(pSettlementRsp, pRspInfo, nRequestID, bIsLast);
}

void CFtdcTraderApiRouting::OnRspTradingAccountPasswordUpdate(CFTDZenqTradingAccountPasswordUpdateRspField* pTradingAccountPasswordUpdateRsp, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspTradingAccountPasswordUpdate(pTradingAccountPasswordUpdateRsp, pRspInfo, nRequestID, bIsLast);
}

void CFtdcTraderApiRouting::OnRspQueryTransferSeriaOffset(CFTDZenqTransferSerialFieldRspField* pTransferSerialFieldRsp, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspQueryTransferSeriaOffset(pTransferSerialFieldRsp, pRspInfo, nRequestID, bIsLast);
}

void CFtdcTraderApiRouting::OnRspQueryAccountRegister(CFTDZenqAccountregisterRspField* pAccountregisterRsp, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspQueryAccountRegister(pAccountregisterRsp, pRspInfo, nRequestID, bIsLast);
}

void CFtdcTraderApiRouting::OnRspFromBankToFutureByFuture(CFTDZenqTransferFieldReqField* pTransferFieldReq, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspFromBankToFutureByFuture(pTransferFieldReq, pRspInfo, nRequestID, bIsLast);
}

void CFtdcTraderApiRouting::OnRtnFromBankToFutureByFuture(CFTDZenqTransferFieldReqField* pTransferFieldReq) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRtnFromBankToFutureByFuture(pTransferFieldReq);
}

void CFtdcTraderApiRouting::OnRspFromFutureToBankByFuture(CFTDZenqTransferFieldReqField* pTransferFieldReq, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspFromFutureToBankByFuture(pTransferFieldReq, pRspInfo, nRequestID, bIsLast);
}

void CFtdcTraderApiRouting::OnRtnFromFutureToBankByFuture(CFTDZenqTransferFieldReqField* pTransferFieldReq) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRtnFromFutureToBankByFuture(pTransferFieldReq);
}

void CFtdcTraderApiRouting::OnRtnFromFutureToBankByBank(CFTDZenqTransferFieldReqField* pTransferFieldReq) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRtnFromFutureToBankByBank(pTransferFieldReq);
}

void CFtdcTraderApiRouting::OnRtnFromBankToFutureByBank(CFTDZenqTransferFieldReqField* pTransferFieldReq) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRtnFromBankToFutureByBank(pTransferFieldReq);
}

void CFtdcTraderApiRouting::OnRspQueryBankAccountMoneyByFuture(CFTDZenqAccountFieldRspField* pAccountFieldRsp, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspQueryBankAccountMoneyByFuture(pAccountFieldRsp, pRspInfo, nRequestID, bIsLast);
}

void CFtdcTraderApiRouting::OnRtnQueryBankBalanceByFuture(CFTDZenqAccountFieldRtnField* pAccountFieldRtn) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRtnQueryBankBalanceByFuture(pAccountFieldRtn);
}

void CFtdcTraderApiRouting::OnRtnOpenAccountByBank(CFTDZenqSignUpOrCancleAccountRspFieldField* pSignUpOrCancleAccountRspField) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRtnOpenAccountByBank(pSignUpOrCancleAccountRspField);
}

void CFtdcTraderApiRouting::OnRtnCancelAccountByBank(CFTDZenqSignUpOrCancleAccountRspFieldField* pSignUpOrCancleAccountRspField) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRtnCancelAccountByBank(pSignUpOrCancleAccountRspField);
}

void CFtdcTraderApiRouting::OnRspFromBankToFutureByBank(CFTDZenqTransferFieldReqField* pTransferFieldReq, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspFromBankToFutureByBank(pTransferFieldReq, pRspInfo, nRequestID, bIsLast);
}

void CFtdcTraderApiRouting::OnRspFromFutureToBankByBank(CFTDZenqTransferFieldReqField* pTransferFieldReq, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspFromFutureToBankByBank(pTransferFieldReq, pRspInfo, nRequestID, bIsLast);
}

void CFtdcTraderApiRouting::OnRtnFromBankToFutureByJSD(CFTDZenqJSDMoneyField* pJSDMoney) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRtnFromBankToFutureByJSD(pJSDMoney);
}

void CFtdcTraderApiRouting::OnRtnFromFutureToBankByJSD(CFTDZenqJSDMoneyField* pJSDMoney) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRtnFromFutureToBankByJSD(pJSDMoney);
}

void CFtdcTraderApiRouting::OnRtnTransferInvestorAccountChanged(CFTDZenqTransferFieldReqField* pTransferFieldReq) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRtnTransferInvestorAccountChanged(pTransferFieldReq);
}

void CFtdcTraderApiRouting::OnRspSignUpAccountByFuture(CFTDZenqSignUpOrCancleAccountRspFieldField* pSignUpOrCancleAccountRspField, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspSignUpAccountByFuture(pSignUpOrCancleAccountRspField, pRspInfo, nRequestID, bIsLast);
}

void CFtdcTraderApiRouting::OnRspCancleAccountByFuture(CFTDZenqSignUpOrCancleAccountRspFieldField* pSignUpOrCancleAccountRspField, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspCancleAccountByFuture(pSignUpOrCancleAccountRspField, pRspInfo, nRequestID, bIsLast);
}

void CFtdcTraderApiRouting::OnRspQuerySignUpOrCancleAccountStatus(CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField* pQuerySignUpOrCancleAccountStatusRspField, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspQuerySignUpOrCancleAccountStatus(pQuerySignUpOrCancleAccountStatusRspField, pRspInfo, nRequestID, bIsLast);
}

void CFtdcTraderApiRouting::OnRspChangeAccountByFuture(CFTDZenqChangeAccountRspFieldField* pChangeAccountRspField, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspChangeAccountByFuture(pChangeAccountRspField, pRspInfo, nRequestID, bIsLast);
}

void CFtdcTraderApiRouting::OnRtnTransferInvestorMoneyChanged(CFTDZenqSyncMoneyTransferField* pSyncMoneyTransfer) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRtnTransferInvestorMoneyChanged(pSyncMoneyTransfer);
}

void CFtdcTraderApiRouting::OnRspQueryMaxOrderVolume(CFTDZenqRspQueryMaxOrderVolumeField* pRspQueryMaxOrderVolume, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspQueryMaxOrderVolume(pRspQueryMaxOrderVolume, pRspInfo, nRequestID, bIsLast);
}

void CFtdcTraderApiRouting::OnRspQueryContractBank(CFTDZenqQryContractBankRspField* pQryContractBankRsp, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspQueryContractBank(pQryContractBankRsp, pRspInfo, nRequestID, bIsLast);
}

void CFtdcTraderApiRouting::OnRspOpenSimTradeAccount(CFTDZenqSimTradeAccountInfoField* pSimTradeAccountInfo, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspOpenSimTradeAccount(pSimTradeAccountInfo, pRspInfo, nRequestID, bIsLast);
}

void CFtdcTraderApiRouting::OnRspCheckOpenSimTradeAccount(CFTDZenqSimTradeAccountInfoField* pSimTradeAccountInfo, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspCheckOpenSimTradeAccount(pSimTradeAccountInfo, pRspInfo, nRequestID, bIsLast);
}

void CFtdcTraderApiRouting::OnRspCFMMCTradingAccountKey(CFTDZenqCFMMCTradingAccountKeyRspField* pCFMMCTradingAccountKeyRsp, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspCFMMCTradingAccountKey(pCFMMCTradingAccountKeyRsp, pRspInfo, nRequestID, bIsLast);
}

void CFtdcTraderApiRouting::OnRtnMsgNotify(CFTDZenqMsgNotifyField* pMsgNotify) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRtnMsgNotify(pMsgNotify);
}

void CFtdcTraderApiRouting::OnRtnClientPositionChange(CFTDZenqClientPositionChangeField* pClientPositionChange) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRtnClientPositionChange(pClientPositionChange);
}

void CFtdcTraderApiRouting::OnRtnInvestorAccountChange(CFTDZenqInvestorAccountChangeField* pInvestorAccountChange) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRtnInvestorAccountChange(pInvestorAccountChange);
}

void CFtdcTraderApiRouting::OnRspQryEnableRtnMoneyPositoinChange(CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspQryEnableRtnMoneyPositoinChange(pRspInfo, nRequestID, bIsLast);
}

void CFtdcTraderApiRouting::OnRspOrderInsertAccept(CFTDZenqInputOrderField* pInputOrder, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspOrderInsertAccept(pInputOrder, pRspInfo, nRequestID, bIsLast);
}

void CFtdcTraderApiRouting::OnRspOrderActionAccept(CFTDZenqOrderActionField* pOrderAction, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspOrderActionAccept(pOrderAction, pRspInfo, nRequestID, bIsLast);
}

void CFtdcTraderApiRouting::OnRspQuoteInsertAccept(CFTDZenqInputQuoteField* pInputQuote, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspQuoteInsertAccept(pInputQuote, pRspInfo, nRequestID, bIsLast);
}

void CFtdcTraderApiRouting::OnRspQuoteActionAccept(CFTDZenqQuoteActionField* pQuoteAction, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspQuoteActionAccept(pQuoteAction, pRspInfo, nRequestID, bIsLast);
}

void CFtdcTraderApiRouting::OnRspForQuoteAccept(CFTDZenqReqForQuoteField* pReqForQuote, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspForQuoteAccept(pReqForQuote, pRspInfo, nRequestID, bIsLast);
}

void CFtdcTraderApiRouting::OnRspExecOrderInsertAccept(CFTDZenqInputExecOrderField* pInputExecOrder, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspExecOrderInsertAccept(pInputExecOrder, pRspInfo, nRequestID, bIsLast);
}

void CFtdcTraderApiRouting::OnRspExecOrderActionAccept(CFTDZenqInputExecOrderActionField* pInputExecOrderAction, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspExecOrderActionAccept(pInputExecOrderAction, pRspInfo, nRequestID, bIsLast);
}

void CFtdcTraderApiRouting::OnRtnClientPositionChangeMD(CFTDZenqClientPositionProfitChangeField* pClientPositionProfitChange) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRtnClientPositionChangeMD(pClientPositionProfitChange);
}

void CFtdcTraderApiRouting::OnRtnInvestorAccountChangeMD(CFTDZenqInvestorAccountProfitChangeField* pInvestorAccountProfitChange) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRtnInvestorAccountChangeMD(pInvestorAccountProfitChange);
}

void CFtdcTraderApiRouting::OnRspQueryHisOrder(CFTDZenqOrderField* pOrder, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspQueryHisOrder(pOrder, pRspInfo, nRequestID, bIsLast);
}

void CFtdcTraderApiRouting::OnRspQueryHisTrade(CFTDZenqTradeField* pTrade, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspQueryHisTrade(pTrade, pRspInfo, nRequestID, bIsLast);
}

void CFtdcTraderApiRouting::OnRspCurrencyPledge(CFTDZenqCurrencyPledgeField* pCurrencyPledge, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspCurrencyPledge(pCurrencyPledge, pRspInfo, nRequestID, bIsLast);
}

void CFtdcTraderApiRouting::OnErrRtnForQuote(CFTDZenqReqForQuoteField* pReqForQuote, CFTDZenqRspInfoField* pRspInfo) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnErrRtnForQuote(pReqForQuote, pRspInfo);
}

void CFtdcTraderApiRouting::OnErrRtnMarginCombAction(CFTDZenqInputMarginCombActionField* pInputMarginCombAction, CFTDZenqRspInfoField* pRspInfo) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnErrRtnMarginCombAction(pInputMarginCombAction, pRspInfo);
}

void CFtdcTraderApiRouting::OnRspExecSelfCloseInsert(CFTDZenqExecSelfCloseField* pExecSelfClose, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspExecSelfCloseInsert(pExecSelfClose, pRspInfo, nRequestID, bIsLast);
}

void CFtdcTraderApiRouting::OnErrRtnExecSelfCloseInsert(CFTDZenqExecSelfCloseField* pExecSelfClose, CFTDZenqRspInfoField* pRspInfo) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnErrRtnExecSelfCloseInsert(pExecSelfClose, pRspInfo);
}

void CFtdcTraderApiRouting::OnRspExecSelfCloseAction(CFTDZenqExecSelfCloseActionField* pExecSelfCloseAction, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspExecSelfCloseAction(pExecSelfCloseAction, pRspInfo, nRequestID, bIsLast);
}

void CFtdcTraderApiRouting::OnErrRtnExecSelfCloseAction(CFTDZenqExecSelfCloseActionField* pExecSelfCloseAction, CFTDZenqRspInfoField* pRspInfo) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnErrRtnExecSelfCloseAction(pExecSelfCloseAction, pRspInfo);
}

void CFtdcTraderApiRouting::OnRspExecSelfCloseInsertAccept(CFTDZenqExecSelfCloseField* pExecSelfClose, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspExecSelfCloseInsertAccept(pExecSelfClose, pRspInfo, nRequestID, bIsLast);
}

void CFtdcTraderApiRouting::OnRspExecSelfCloseActionAccept(CFTDZenqExecSelfCloseActionField* pExecSelfCloseAction, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspExecSelfCloseActionAccept(pExecSelfCloseAction, pRspInfo, nRequestID, bIsLast);
}

void CFtdcTraderApiRouting::OnRspQrySpotClosePrice(CFTDZenqSportClosePriceField* pSportClosePrice, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspQrySpotClosePrice(pSportClosePrice, pRspInfo, nRequestID, bIsLast);
}

void CFtdcTraderApiRouting::OnRspQryOptionTradeCost(CFTDZenqOptionTradeCostField* pOptionTradeCost, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspQryOptionTradeCost(pOptionTradeCost, pRspInfo, nRequestID, bIsLast);
}

void CFtdcTraderApiRouting::OnRspQryCombAction(CFTDZenqQryCombActionField* pQryCombAction, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspQryCombAction(pQryCombAction, pRspInfo, nRequestID, bIsLast);
}

void CFtdcTraderApiRouting::OnRspQryProduct(CFTDZenqProductField* pProduct, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspQryProduct(pProduct, pRspInfo, nRequestID, bIsLast);
}

void CFtdcTraderApiRouting::OnRtnProductStatus(CFTDZenqProductStatusField* pProductStatus) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRtnProductStatus(pProductStatus);
}

void CFtdcTraderApiRouting::OnRtnExecSelfClose(CFTDZenqExecSelfCloseField* pExecSelfClose) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRtnExecSelfClose(pExecSelfClose);
}

void CFtdcTraderApiRouting::OnRspExecSelfClose(CFTDZenqExecSelfCloseField* pExecSelfClose, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspExecSelfClose(pExecSelfClose, pRspInfo, nRequestID, bIsLast);
}

void CFtdcTraderApiRouting::OnRspMarginCombCancel(CFTDZenqAPIMarginCombCancelField* pAPIMarginCombCancel, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspMarginCombCancel(pAPIMarginCombCancel, pRspInfo, nRequestID, bIsLast);
}

void CFtdcTraderApiRouting::OnRspMarginCombActionAccept(CFTDZenqInputMarginCombActionField* pInputMarginCombAction, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspMarginCombActionAccept(pInputMarginCombAction, pRspInfo, nRequestID, bIsLast);
}

void CFtdcTraderApiRouting::OnRspChangeCenter(CFTDZenqRspChangeCenterField* pRspChangeCenter, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspChangeCenter(pRspChangeCenter, pRspInfo, nRequestID, bIsLast);
}

void CFtdcTraderApiRouting::OnRspQryTradeCenter(CFTDZenqRspTradeCenterField* pRspTradeCenter, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspQryTradeCenter(pRspTradeCenter, pRspInfo, nRequestID, bIsLast);
}

void CFtdcTraderApiRouting::OnRspMarginCombCancelAccept(CFTDZenqAPIInputMarginCombCancelField* pAPIInputMarginCombCancel, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspMarginCombCancelAccept(pAPIInputMarginCombCancel, pRspInfo, nRequestID, bIsLast);
}

void CFtdcTraderApiRouting::OnErrRtnMarginCombCancel(CFTDZenqAPIMarginCombCancelField* pAPIMarginCombCancel, CFTDZenqRspInfoField* pRspInfo) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnErrRtnMarginCombCancel(pAPIMarginCombCancel, pRspInfo);
}

void CFtdcTraderApiRouting::OnRspParkedOrderInsert(CFTDZenqParkedOrderInsertField* pParkedOrderInsert, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspParkedOrderInsert(pParkedOrderInsert, pRspInfo, nRequestID, bIsLast);
}

void CFtdcTraderApiRouting::OnRspParkedOrderAction(CFTDZenqParkedOrderActionField* pParkedOrderAction, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspParkedOrderAction(pParkedOrderAction, pRspInfo, nRequestID, bIsLast);
}

void CFtdcTraderApiRouting::OnRspQryParkedOrder(CFTDZenqParkedOrderField* pParkedOrder, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspQryParkedOrder(pParkedOrder, pRspInfo, nRequestID, bIsLast);
}

void CFtdcTraderApiRouting::OnRspConditionalOrderInsert(CFTDZenqConditionalOrderInsertField* pConditionalOrderInsert, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspConditionalOrderInsert(pConditionalOrderInsert, pRspInfo, nRequestID, bIsLast);
}

void CFtdcTraderApiRouting::OnRspConditionalOrderAction(CFTDZenqConditionalOrderActionField* pConditionalOrderAction, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspConditionalOrderAction(pConditionalOrderAction, pRspInfo, nRequestID, bIsLast);
}

void CFtdcTraderApiRouting::OnRspQryConditionalOrder(CFTDZenqConditionalOrderField* pConditionalOrder, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspQryConditionalOrder(pConditionalOrder, pRspInfo, nRequestID, bIsLast);
}

void CFtdcTraderApiRouting::OnRtnParkedOrder(CFTDZenqParkedOrderField* pParkedOrder) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRtnParkedOrder(pParkedOrder);
}

void CFtdcTraderApiRouting::OnRtnConditionalOrder(CFTDZenqConditionalOrderField* pConditionalOrder) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRtnConditionalOrder(pConditionalOrder);
}

void CFtdcTraderApiRouting::OnRspQueryHisTransferSerial(CFTDZenqHisTransferSerialFieldRspField* pHisTransferSerialFieldRsp, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspQueryHisTransferSerial(pHisTransferSerialFieldRsp, pRspInfo, nRequestID, bIsLast);
}

void CFtdcTraderApiRouting::OnRspQryQuote(CFTDZenqQuoteField* pQuote, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspQryQuote(pQuote, pRspInfo, nRequestID, bIsLast);
}

void CFtdcTraderApiRouting::OnRspQryExecOrder(CFTDZenqExecOrderField* pExecOrder, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) {
  if (CZenqFtdcTraderSpi* spi = UserSpi()) spi->OnRspQryExecOrder(pExecOrder, pRspInfo, nRequestID, bIsLast);
}

}  // namespace tavir_wux
