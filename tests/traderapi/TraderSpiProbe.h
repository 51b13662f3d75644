// Generated from tools/traderapi/traderapi.txt by tools/traderapi/generate.py; do not edit.
//
// For the tests: CallEngineCallback makes engine callback `slot` with null records,
// zero numbers and a true last flag; CRecordingTraderSpi records the slot of every
// trader callback it receives.
#pragma once

#include <functional>

#include "vimboapi/zenquserapi/ZenqFtdcUserSpi.h"
#include "traderapi/ZenqFtdcTraderApi.h"

namespace tradertest {

inline void CallEngineCallback(tavir_wux::CZenqFtdcUserSpi* spi, int slot) {
  switch (slot) {
    case 0: spi->OnFrontConnected(); break;
    case 1: spi->OnQryFrontConnected(); break;
    case 2: spi->OnFrontDisconnected(0); break;
    case 3: spi->OnQryFrontDisconnected(0); break;
    case 4: spi->OnHeartBeatWarning(0); break;
    case 5: spi->OnPackageStart(0, 0); break;
    case 6: spi->OnPackageEnd(0, 0); break;
    case 7: spi->OnRspError(nullptr, 0, true); break;
    case 8: spi->OnRspUserLogin(nullptr, nullptr, 0, true); break;
    case 9: spi->OnRspUserLogout(nullptr, nullptr, 0, true); break;
    case 10: spi->OnRspUserPasswordUpdate(nullptr, nullptr, 0, true); break;
    case 11: spi->OnRspForceUserExit(nullptr, nullptr, 0, true); break;
    case 12: spi->OnRspForceUserLogout(nullptr, nullptr, 0, true); break;
    case 13: spi->OnRspSettlementInfoConfirm(nullptr, nullptr, 0, true); break;
    case 14: spi->OnRspMsgNotifyConfirm(nullptr, nullptr, 0, true); break;
    case 15: spi->OnRspOrderInsert(nullptr, nullptr, 0, true); break;
    case 16: spi->OnRspOrderAction(nullptr, nullptr, 0, true); break;
    case 17: spi->OnRspQuoteInsert(nullptr, nullptr, 0, true); break;
    case 18: spi->OnRspQuoteAction(nullptr, nullptr, 0, true); break;
    case 19: spi->OnRspForQuote(nullptr, nullptr, 0, true); break;
    case 20: spi->OnRspMarginCombAction(nullptr, nullptr, 0, true); break;
    case 21: spi->OnRtnFlowMessageCancel(nullptr); break;
    case 22: spi->OnRtnTrade(nullptr); break;
    case 23: spi->OnRtnOrder(nullptr); break;
    case 24: spi->OnErrRtnOrderInsert(nullptr, nullptr); break;
    case 25: spi->OnErrRtnOrderAction(nullptr, nullptr); break;
    case 26: spi->OnRtnInstrumentStatus(nullptr); break;
    case 27: spi->OnRtnInvestorAccountDeposit(nullptr); break;
    case 28: spi->OnRtnQuote(nullptr); break;
    case 29: spi->OnErrRtnQuoteInsert(nullptr, nullptr); break;
    case 30: spi->OnErrRtnQuoteAction(nullptr, nullptr); break;
    case 31: spi->OnRtnForQuote(nullptr); break;
    case 32: spi->OnRtnMarginCombAction(nullptr); break;
    case 33: spi->OnRspQueryUserLogin(nullptr, nullptr, 0, true); break;
    case 34: spi->OnRspQryOrder(nullptr, nullptr, 0, true); break;
    case 35: spi->OnRspQryTrade(nullptr, nullptr, 0, true); break;
    case 36: spi->OnRspQryUserInvestor(nullptr, nullptr, 0, true); break;
    case 37: spi->OnRspQryTradingCode(nullptr, nullptr, 0, true); break;
    case 38: spi->OnRspQryInvestorAccount(nullptr, nullptr, 0, true); break;
    case 39: spi->OnRspQryInstrument(nullptr, nullptr, 0, true); break;
    case 40: spi->OnRspQryExchange(nullptr, nullptr, 0, true); break;
    case 41: spi->OnRspQryInvestorPosition(nullptr, nullptr, 0, true); break;
    case 42: spi->OnRspSubscribeTopic(nullptr, nullptr, 0, true); break;
    case 43: spi->OnRspQryComplianceParam(nullptr, nullptr, 0, true); break;
    case 44: spi->OnRspQryTopic(nullptr, nullptr, 0, true); break;
    case 45: spi->OnRspQryInvestorFee(nullptr, nullptr, 0, true); break;
    case 46: spi->OnRspQryInvestorMargin(nullptr, nullptr, 0, true); break;
    case 47: spi->OnRspQryInvestorCombPosition(nullptr, nullptr, 0, true); break;
    case 48: spi->OnRspQryInvestorLegPosition(nullptr, nullptr, 0, true); break;
    case 49: spi->OnRspQryInstrumentGroup(nullptr, nullptr, 0, true); break;
    case 50: spi->OnRspQryClientMarginCombType(nullptr, nullptr, 0, true); break;
    case 51: spi->OnRspExecOrderInsert(nullptr, nullptr, 0, true); break;
    case 52: spi->OnRspExecOrderAction(nullptr, nullptr, 0, true); break;
    case 53: spi->OnRtnExecOrder(nullptr); break;
    case 54: spi->OnErrRtnExecOrderInsert(nullptr, nullptr); break;
    case 55: spi->OnErrRtnExecOrderAction(nullptr, nullptr); break;
    case 56: spi->OnRspQrySettlementInfoConfirm(nullptr, nullptr, 0, true); break;
    case 57: spi->OnRspQryZenqMarginCombinationLeg(nullptr, nullptr, 0, true); break;
    case 58: spi->OnRspQryOrderFailed(nullptr, nullptr, 0, true); break;
    case 59: spi->OnRspQryMsgNotify(nullptr, nullptr, 0, true); break;
    case 60: spi->OnRspQryInvestorPositionDetail(nullptr, nullptr, 0, true); break;
    case 61: spi->OnRspQryInvestorPositionCombDetail(nullptr, nullptr, 0, true); break;
    case 62: spi->OnRtnDepthMarketData(nullptr); break;
    case 63: spi->OnRspSubMarketData(nullptr, nullptr, 0, true); break;
    case 64: spi->OnRspUnSubMarketData(nullptr, nullptr, 0, true); break;
    case 65: spi->OnRtnMultiChannelHeartBeat(nullptr); break;
    case 66: spi->OnRspQryInvestor(nullptr, nullptr, 0, true); break;
    case 67: spi->OnRspQrySystemTime(nullptr, nullptr, 0, true); break;
    case 68: spi->OnRspGetMarketTopic(nullptr, nullptr, 0, true); break;
    case 69: spi->OnRspQryMarginPrefParam(nullptr, nullptr, 0, true); break;
    case 70: spi->OnRspDSUserCertification(nullptr, nullptr, 0, true); break;
    case 71: spi->OnRspDSProxySubmitInfo(nullptr, 0, true); break;
    case 72: spi->OnRspDSOfflineInfo(nullptr, 0, true); break;
    case 73: spi->OnRspSetInvestorTradingRight(nullptr, nullptr, 0, true); break;
    case 74: spi->OnRspQryInvestorTradingRight(nullptr, nullptr, 0, true); break;
    case 75: spi->OnRspForwardRiskWarning(nullptr, nullptr, 0, true); break;
    case 76: spi->OnRtnRiskWarningConfirmation(nullptr); break;
    case 77: spi->OnRtnOrderInsert(nullptr); break;
    case 78: spi->OnRtnOrderAction(nullptr); break;
    case 79: spi->OnRtnMarginTemplateChange(nullptr); break;
    case 80: spi->OnRtnInvestorMarginTemplateChange(nullptr); break;
    case 81: spi->OnRtnFeeTemplateChange(nullptr); break;
    case 82: spi->OnRtnInvestorFeeTemplateChange(nullptr); break;
    case 83: spi->OnRtnRiskNotify(nullptr); break;
    case 84: spi->OnRspQuerySettlementInfo(nullptr, nullptr, 0, true); break;
    case 85: spi->OnRspTradingAccountPasswordUpdate(nullptr, nullptr, 0, true); break;
    case 86: spi->OnRspQueryEWarrantOffset(nullptr, nullptr, 0, true); break;
    case 87: spi->OnRspQueryTransferSeriaOffset(nullptr, nullptr, 0, true); break;
    case 88: spi->OnRspQueryAccountRegister(nullptr, nullptr, 0, true); break;
    case 89: spi->OnRspFromBankToFutureByFuture(nullptr, nullptr, 0, true); break;
    case 90: spi->OnRtnFromBankToFutureByFuture(nullptr); break;
    case 91: spi->OnRspFromFutureToBankByFuture(nullptr, nullptr, 0, true); break;
    case 92: spi->OnRtnFromFutureToBankByFuture(nullptr); break;
    case 93: spi->OnRtnFromFutureToBankByBank(nullptr); break;
    case 94: spi->OnErrRtnFromFutureToBankByBank(nullptr, nullptr); break;
    case 95: spi->OnRtnFromBankToFutureByBank(nullptr); break;
    case 96: spi->OnErrRtnFromBankToFutureByBank(nullptr, nullptr); break;
    case 97: spi->OnRspQueryBankAccountMoneyByFuture(nullptr, nullptr, 0, true); break;
    case 98: spi->OnRtnQueryBankBalanceByFuture(nullptr); break;
    case 99: spi->OnRtnOpenAccountByBank(nullptr); break;
    case 100: spi->OnRtnCancelAccountByBank(nullptr); break;
    case 101: spi->OnRspFromBankToFutureByBank(nullptr, nullptr, 0, true); break;
    case 102: spi->OnRspFromFutureToBankByBank(nullptr, nullptr, 0, true); break;
    case 103: spi->OnRtnFromBankToFutureByJSD(nullptr); break;
    case 104: spi->OnRtnFromFutureToBankByJSD(nullptr); break;
    case 105: spi->OnRtnTransferInvestorAccountChanged(nullptr); break;
    case 106: spi->OnRspSignUpAccountByFuture(nullptr, nullptr, 0, true); break;
    case 107: spi->OnRspCancleAccountByFuture(nullptr, nullptr, 0, true); break;
    case 108: spi->OnRspQuerySignUpOrCancleAccountStatus(nullptr, nullptr, 0, true); break;
    case 109: spi->OnRspChangeAccountByFuture(nullptr, nullptr, 0, true); break;
    case 110: spi->OnRtnTransferInvestorMoneyChanged(nullptr); break;
    case 111: spi->OnRspQueryMaxOrderVolume(nullptr, nullptr, 0, true); break;
    case 112: spi->OnRspQueryContractBank(nullptr, nullptr, 0, true); break;
    case 113: spi->OnRspQryPartAccount(nullptr, nullptr, 0, true); break;
    case 114: spi->OnRspSendRiskNotify(nullptr, nullptr, 0, true); break;
    case 115: spi->OnRspAgentBindInvestor(nullptr, nullptr, 0, true); break;
    case 116: spi->OnRspQryCreditLimit(nullptr, nullptr, 0, true); break;
    case 117: spi->OnRspOpenSimTradeAccount(nullptr, nullptr, 0, true); break;
    case 118: spi->OnRspCheckOpenSimTradeAccount(nullptr, nullptr, 0, true); break;
    case 119: spi->OnRspCFMMCTradingAccountKey(nullptr, nullptr, 0, true); break;
    case 120: spi->OnRtnMsgNotify(nullptr); break;
    case 121: spi->OnRtnClientPositionChange(nullptr); break;
    case 122: spi->OnRtnInvestorAccountChange(nullptr); break;
    case 123: spi->OnRspQryEnableRtnMoneyPositoinChange(nullptr, 0, true); break;
    case 124: spi->OnRspOrderInsertAccept(nullptr, nullptr, 0, true); break;
    case 125: spi->OnRspOrderActionAccept(nullptr, nullptr, 0, true); break;
    case 126: spi->OnRspQuoteInsertAccept(nullptr, nullptr, 0, true); break;
    case 127: spi->OnRspQuoteActionAccept(nullptr, nullptr, 0, true); break;
    case 128: spi->OnRspForQuoteAccept(nullptr, nullptr, 0, true); break;
    case 129: spi->OnRspExecOrderInsertAccept(nullptr, nullptr, 0, true); break;
    case 130: spi->OnRspExecOrderActionAccept(nullptr, nullptr, 0, true); break;
    case 131: spi->OnRtnClientPositionChangeMD(nullptr); break;
    case 132: spi->OnRtnInvestorAccountChangeMD(nullptr); break;
    case 133: spi->OnRspQueryHisOrder(nullptr, nullptr, 0, true); break;
    case 134: spi->OnRspQueryHisTrade(nullptr, nullptr, 0, true); break;
    case 135: spi->OnRspCurrencyPledge(nullptr, nullptr, 0, true); break;
    case 136: spi->OnRspDropOrder(nullptr, nullptr, 0, true); break;
    case 137: spi->OnRspExQryOrder(nullptr, nullptr, 0, true); break;
    case 138: spi->OnRspApiReqLimit(nullptr, nullptr, 0, true); break;
    case 139: spi->OnErrRtnForQuote(nullptr, nullptr); break;
    case 140: spi->OnErrRtnMarginCombAction(nullptr, nullptr); break;
    case 141: spi->OnRspExecSelfCloseInsert(nullptr, nullptr, 0, true); break;
    case 142: spi->OnErrRtnExecSelfCloseInsert(nullptr, nullptr); break;
    case 143: spi->OnRspExecSelfCloseAction(nullptr, nullptr, 0, true); break;
    case 144: spi->OnErrRtnExecSelfCloseAction(nullptr, nullptr); break;
    case 145: spi->OnRspExecSelfCloseInsertAccept(nullptr, nullptr, 0, true); break;
    case 146: spi->OnRspExecSelfCloseActionAccept(nullptr, nullptr, 0, true); break;
    case 147: spi->OnRspQrySpotClosePrice(nullptr, nullptr, 0, true); break;
    case 148: spi->OnRspQryOptionTradeCost(nullptr, nullptr, 0, true); break;
    case 149: spi->OnRspQryCombAction(nullptr, nullptr, 0, true); break;
    case 150: spi->OnRspQryProduct(nullptr, nullptr, 0, true); break;
    case 151: spi->OnRtnProductStatus(nullptr); break;
    case 152: spi->OnRtnExecSelfClose(nullptr); break;
    case 153: spi->OnRspExecSelfClose(nullptr, nullptr, 0, true); break;
    case 154: spi->OnRspMarginCombCancel(nullptr, nullptr, 0, true); break;
    case 155: spi->OnRspQryMarginCombCancel(nullptr, nullptr, 0, true); break;
    case 156: spi->OnRspAdminOrderInsert(nullptr, nullptr, 0, true); break;
    case 157: spi->OnRspMarginCombActionAccept(nullptr, nullptr, 0, true); break;
    case 158: spi->OnRspChangeCenter(nullptr, nullptr, 0, true); break;
    case 159: spi->OnRspQryTradeCenter(nullptr, nullptr, 0, true); break;
    case 160: spi->OnRspMarginCombCancelAccept(nullptr, nullptr, 0, true); break;
    case 161: spi->OnErrRtnMarginCombCancel(nullptr, nullptr); break;
    case 162: spi->OnRspParkedOrderInsert(nullptr, nullptr, 0, true); break;
    case 163: spi->OnRspParkedOrderAction(nullptr, nullptr, 0, true); break;
    case 164: spi->OnRspQryParkedOrder(nullptr, nullptr, 0, true); break;
    case 165: spi->OnRspConditionalOrderInsert(nullptr, nullptr, 0, true); break;
    case 166: spi->OnRspConditionalOrderAction(nullptr, nullptr, 0, true); break;
    case 167: spi->OnRspQryConditionalOrder(nullptr, nullptr, 0, true); break;
    case 168: spi->OnRtnParkedOrder(nullptr); break;
    case 169: spi->OnRtnConditionalOrder(nullptr); break;
    case 170: spi->OnRspQueryHisTransferSerial(nullptr, nullptr, 0, true); break;
    case 171: spi->OnRspQryQuote(nullptr, nullptr, 0, true); break;
    case 172: spi->OnRspQryExecOrder(nullptr, nullptr, 0, true); break;
  }
}

class CRecordingTraderSpi : public CZenqFtdcTraderSpi {
 public:
  explicit CRecordingTraderSpi(std::function<void(int)> record) : m_Record(std::move(record)) {}
  void OnFrontConnected() override { m_Record(0); }
  void OnQryFrontConnected() override { m_Record(1); }
  void OnFrontDisconnected(int) override { m_Record(2); }
  void OnQryFrontDisconnected(int) override { m_Record(3); }
  void OnHeartBeatWarning(int) override { m_Record(4); }
  void OnPackageStart(int, int) override { m_Record(5); }
  void OnPackageEnd(int, int) override { m_Record(6); }
  void OnRspError(CFTDZenqRspInfoField*, int, bool) override { m_Record(7); }
  void OnRspUserLogin(CFTDZenqRspUserLoginField*, CFTDZenqRspInfoField*, int, bool) override { m_Record(8); }
  void OnRspUserLogout(CFTDZenqRspUserLogoutField*, CFTDZenqRspInfoField*, int, bool) override { m_Record(9); }
  void OnRspUserPasswordUpdate(CFTDZenqUserPasswordUpdateField*, CFTDZenqRspInfoField*, int, bool) override { m_Record(10); }
  void OnRspSettlementInfoConfirm(CFTDZenqSettlementInfoConfirmField*, CFTDZenqRspInfoField*, int, bool) override { m_Record(11); }
  void OnRspMsgNotifyConfirm(CFTDZenqMsgNotifyConfirmField*, CFTDZenqRspInfoField*, int, bool) override { m_Record(12); }
  void OnRspOrderInsert(CFTDZenqInputOrderField*, CFTDZenqRspInfoField*, int, bool) override { m_Record(13); }
  void OnRspOrderAction(CFTDZenqOrderActionField*, CFTDZenqRspInfoField*, int, bool) override { m_Record(14); }
  void OnRspQuoteInsert(CFTDZenqInputQuoteField*, CFTDZenqRspInfoField*, int, bool) override { m_Record(15); }
  void OnRspQuoteAction(CFTDZenqQuoteActionField*, CFTDZenqRspInfoField*, int, bool) override { m_Record(16); }
  void OnRspForQuote(CFTDZenqReqForQuoteField*, CFTDZenqRspInfoField*, int, bool) override { m_Record(17); }
  void OnRspMarginCombAction(CFTDZenqInputMarginCombActionField*, CFTDZenqRspInfoField*, int, bool) override { m_Record(18); }
  void OnRtnFlowMessageCancel(CFTDZenqFlowMessageCancelField*) override { m_Record(19); }
  void OnRtnTrade(CFTDZenqTradeField*) override { m_Record(20); }
  void OnRtnOrder(CFTDZenqOrderField*) override { m_Record(21); }
  void OnErrRtnOrderInsert(CFTDZenqInputOrderField*, CFTDZenqRspInfoField*) override { m_Record(22); }
  void OnErrRtnOrderAction(CFTDZenqOrderActionField*, CFTDZenqRspInfoField*) override { m_Record(23); }
  void OnRtnInvestorAccountDeposit(CFTDZenqInvestorAccountDepositResField*) override { m_Record(24); }
  void OnRtnQuote(CFTDZenqRtnQuoteField*) override { m_Record(25); }
  void OnErrRtnQuoteInsert(CFTDZenqInputQuoteField*, CFTDZenqRspInfoField*) override { m_Record(26); }
  void OnErrRtnQuoteAction(CFTDZenqQuoteActionField*, CFTDZenqRspInfoField*) override { m_Record(27); }
  void OnRtnForQuote(CFTDZenqReqForQuoteField*) override { m_Record(28); }
  void OnRtnMarginCombAction(CFTDZenqInputMarginCombActionField*) override { m_Record(29); }
  void OnRspQueryUserLogin(CFTDZenqRspUserLoginField*, CFTDZenqRspInfoField*, int, bool) override { m_Record(30); }
  void OnRspQryOrder(CFTDZenqOrderField*, CFTDZenqRspInfoField*, int, bool) override { m_Record(31); }
  void OnRspQryTrade(CFTDZenqTradeField*, CFTDZenqRspInfoField*, int, bool) override { m_Record(32); }
  void OnRspQryUserInvestor(CFTDZenqRspUserInvestorField*, CFTDZenqRspInfoField*, int, bool) override { m_Record(33); }
  void OnRspQryTradingCode(CFTDZenqRspTradingCodeField*, CFTDZenqRspInfoField*, int, bool) override { m_Record(34); }
  void OnRspQryInvestorAccount(CFTDZenqRspInvestorAccountField*, CFTDZenqRspInfoField*, int, bool) override { m_Record(35); }
  void OnRspQryInstrument(CFTDZenqRspInstrumentField*, CFTDZenqRspInfoField*, int, bool) override { m_Record(36); }
  void OnRspQryExchange(CFTDZenqRspExchangeField*, CFTDZenqRspInfoField*, int, bool) override { m_Record(37); }
  void OnRspQryInvestorPosition(CFTDZenqRspInvestorPositionField*, CFTDZenqRspInfoField*, int, bool) override { m_Record(38); }
  void OnRspQryComplianceParam(CFTDZenqRspComplianceParamField*, CFTDZenqRspInfoField*, int, bool) override { m_Record(39); }
  void OnRspQryInvestorFee(CFTDZenqInvestorFeeField*, CFTDZenqRspInfoField*, int, bool) override { m_Record(40); }
  void OnRspQryInvestorMargin(CFTDZenqInvestorMarginField*, CFTDZenqRspInfoField*, int, bool) override { m_Record(41); }
  void OnRspQryInvestorCombPosition(CFTDZenqRspInvestorCombPositionField*, CFTDZenqRspInfoField*, int, bool) override { m_Record(42); }
  void OnRspQryInstrumentGroup(CFTDZenqRspInstrumentGroupField*, CFTDZenqRspInfoField*, int, bool) override { m_Record(43); }
  void OnRspQryClientMarginCombType(CFTDZenqRspClientMarginCombTypeField*, CFTDZenqRspInfoField*, int, bool) override { m_Record(44); }
  void OnRspExecOrderInsert(CFTDZenqInputExecOrderField*, CFTDZenqRspInfoField*, int, bool) override { m_Record(45); }
  void OnRspExecOrderAction(CFTDZenqInputExecOrderActionField*, CFTDZenqRspInfoField*, int, bool) override { m_Record(46); }
  void OnRtnExecOrder(CFTDZenqExecOrderField*) override { m_Record(47); }
  void OnErrRtnExecOrderInsert(CFTDZenqInputExecOrderField*, CFTDZenqRspInfoField*) override { m_Record(48); }
  void OnErrRtnExecOrderAction(CFTDZenqInputExecOrderActionField*, CFTDZenqRspInfoField*) override { m_Record(49); }
  void OnRspQrySettlementInfoConfirm(CFTDZenqSettlementInfoConfirmField*, CFTDZenqRspInfoField*, int, bool) override { m_Record(50); }
  void OnRspQryOrderFailed(CFTDZenqOrderInsertFailedField*, CFTDZenqRspInfoField*, int, bool) override { m_Record(51); }
  void OnRspQryInvestorPositionDetail(CFTDZenqRspQryInvestorPositionDetailField*, CFTDZenqRspInfoField*, int, bool) override { m_Record(52); }
  void OnRspQryInvestorPositionCombDetail(CFTDZenqRspQryInvestorPositionCombDetailField*, CFTDZenqRspInfoField*, int, bool) override { m_Record(53); }
  void OnRspQrySystemTime(CFTDZenqRspQrySystemTimeField*, CFTDZenqRspInfoField*, int, bool) override { m_Record(54); }
  void OnRspQryMarginPrefParam(CFTDZenqRspQryMarginPrefParamField*, CFTDZenqRspInfoField*, int, bool) override { m_Record(55); }
  void OnRspDSUserCertification(CFTDZenqDSUserCertRspDataField*, CFTDZenqRspInfoField*, int, bool) override { m_Record(56); }
  void OnRspDSProxySubmitInfo(CFTDZenqRspInfoField*, int, bool) override { m_Record(57); }
  void OnRspQuerySettlementInfo(CFTDZenqSettlementRspField*, CFTDZenqRspInfoField*, int, bool) override { m_Record(58); }
  void OnRspTradingAccountPasswordUpdate(CFTDZenqTradingAccountPasswordUpdateRspField*, CFTDZenqRspInfoField*, int, bool) override { m_Record(59); }
  void OnRspQueryTransferSeriaOffset(CFTDZenqTransferSerialFieldRspField*, CFTDZenqRspInfoField*, int, bool) override { m_Record(60); }
  void OnRspQueryAccountRegister(CFTDZenqAccountregisterRspField*, CFTDZenqRspInfoField*, int, bool) override { m_Record(61); }
  void OnRspFromBankToFutureByFuture(CFTDZenqTransferFieldReqField*, CFTDZenqRspInfoField*, int, bool) override { m_Record(62); }
  void OnRtnFromBankToFutureByFuture(CFTDZenqTransferFieldReqField*) override { m_Record(63); }
  void OnRspFromFutureToBankByFuture(CFTDZenqTransferFieldReqField*, CFTDZenqRspInfoField*, int, bool) override { m_Record(64); }
  void OnRtnFromFutureToBankByFuture(CFTDZenqTransferFieldReqField*) override { m_Record(65); }
  void OnRtnFromFutureToBankByBank(CFTDZenqTransferFieldReqField*) override { m_Record(66); }
  void OnRtnFromBankToFutureByBank(CFTDZenqTransferFieldReqField*) override { m_Record(67); }
  void OnRspQueryBankAccountMoneyByFuture(CFTDZenqAccountFieldRspField*, CFTDZenqRspInfoField*, int, bool) override { m_Record(68); }
  void OnRtnQueryBankBalanceByFuture(CFTDZenqAccountFieldRtnField*) override { m_Record(69); }
  void OnRtnOpenAccountByBank(CFTDZenqSignUpOrCancleAccountRspFieldField*) override { m_Record(70); }
  void OnRtnCancelAccountByBank(CFTDZenqSignUpOrCancleAccountRspFieldField*) override { m_Record(71); }
  void OnRspFromBankToFutureByBank(CFTDZenqTransferFieldReqField*, CFTDZenqRspInfoField*, int, bool) override { m_Record(72); }
  void OnRspFromFutureToBankByBank(CFTDZenqTransferFieldReqField*, CFTDZenqRspInfoField*, int, bool) override { m_Record(73); }
  void OnRtnFromBankToFutureByJSD(CFTDZenqJSDMoneyField*) override { m_Record(74); }
  void OnRtnFromFutureToBankByJSD(CFTDZenqJSDMoneyField*) override { m_Record(75); }
  void OnRtnTransferInvestorAccountChanged(CFTDZenqTransferFieldReqField*) override { m_Record(76); }
  void OnRspSignUpAccountByFuture(CFTDZenqSignUpOrCancleAccountRspFieldField*, CFTDZenqRspInfoField*, int, bool) override { m_Record(77); }
  void OnRspCancleAccountByFuture(CFTDZenqSignUpOrCancleAccountRspFieldField*, CFTDZenqRspInfoField*, int, bool) override { m_Record(78); }
  void OnRspQuerySignUpOrCancleAccountStatus(CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField*, CFTDZenqRspInfoField*, int, bool) override { m_Record(79); }
  void OnRspChangeAccountByFuture(CFTDZenqChangeAccountRspFieldField*, CFTDZenqRspInfoField*, int, bool) override { m_Record(80); }
  void OnRtnTransferInvestorMoneyChanged(CFTDZenqSyncMoneyTransferField*) override { m_Record(81); }
  void OnRspQueryMaxOrderVolume(CFTDZenqRspQueryMaxOrderVolumeField*, CFTDZenqRspInfoField*, int, bool) override { m_Record(82); }
  void OnRspQueryContractBank(CFTDZenqQryContractBankRspField*, CFTDZenqRspInfoField*, int, bool) override { m_Record(83); }
  void OnRspOpenSimTradeAccount(CFTDZenqSimTradeAccountInfoField*, CFTDZenqRspInfoField*, int, bool) override { m_Record(84); }
  void OnRspCheckOpenSimTradeAccount(CFTDZenqSimTradeAccountInfoField*, CFTDZenqRspInfoField*, int, bool) override { m_Record(85); }
  void OnRspCFMMCTradingAccountKey(CFTDZenqCFMMCTradingAccountKeyRspField*, CFTDZenqRspInfoField*, int, bool) override { m_Record(86); }
  void OnRtnMsgNotify(CFTDZenqMsgNotifyField*) override { m_Record(87); }
  void OnRtnClientPositionChange(CFTDZenqClientPositionChangeField*) override { m_Record(88); }
  void OnRtnInvestorAccountChange(CFTDZenqInvestorAccountChangeField*) override { m_Record(89); }
  void OnRspQryEnableRtnMoneyPositoinChange(CFTDZenqRspInfoField*, int, bool) override { m_Record(90); }
  void OnRspOrderInsertAccept(CFTDZenqInputOrderField*, CFTDZenqRspInfoField*, int, bool) override { m_Record(91); }
  void OnRspOrderActionAccept(CFTDZenqOrderActionField*, CFTDZenqRspInfoField*, int, bool) override { m_Record(92); }
  void OnRspQuoteInsertAccept(CFTDZenqInputQuoteField*, CFTDZenqRspInfoField*, int, bool) override { m_Record(93); }
  void OnRspQuoteActionAccept(CFTDZenqQuoteActionField*, CFTDZenqRspInfoField*, int, bool) override { m_Record(94); }
  void OnRspForQuoteAccept(CFTDZenqReqForQuoteField*, CFTDZenqRspInfoField*, int, bool) override { m_Record(95); }
  void OnRspExecOrderInsertAccept(CFTDZenqInputExecOrderField*, CFTDZenqRspInfoField*, int, bool) override { m_Record(96); }
  void OnRspExecOrderActionAccept(CFTDZenqInputExecOrderActionField*, CFTDZenqRspInfoField*, int, bool) override { m_Record(97); }
  void OnRtnClientPositionChangeMD(CFTDZenqClientPositionProfitChangeField*) override { m_Record(98); }
  void OnRtnInvestorAccountChangeMD(CFTDZenqInvestorAccountProfitChangeField*) override { m_Record(99); }
  void OnRspQueryHisOrder(CFTDZenqOrderField*, CFTDZenqRspInfoField*, int, bool) override { m_Record(100); }
  void OnRspQueryHisTrade(CFTDZenqTradeField*, CFTDZenqRspInfoField*, int, bool) override { m_Record(101); }
  void OnRspCurrencyPledge(CFTDZenqCurrencyPledgeField*, CFTDZenqRspInfoField*, int, bool) override { m_Record(102); }
  void OnErrRtnForQuote(CFTDZenqReqForQuoteField*, CFTDZenqRspInfoField*) override { m_Record(103); }
  void OnErrRtnMarginCombAction(CFTDZenqInputMarginCombActionField*, CFTDZenqRspInfoField*) override { m_Record(104); }
  void OnRspExecSelfCloseInsert(CFTDZenqExecSelfCloseField*, CFTDZenqRspInfoField*, int, bool) override { m_Record(105); }
  void OnErrRtnExecSelfCloseInsert(CFTDZenqExecSelfCloseField*, CFTDZenqRspInfoField*) override { m_Record(106); }
  void OnRspExecSelfCloseAction(CFTDZenqExecSelfCloseActionField*, CFTDZenqRspInfoField*, int, bool) override { m_Record(107); }
  void OnErrRtnExecSelfCloseAction(CFTDZenqExecSelfCloseActionField*, CFTDZenqRspInfoField*) override { m_Record(108); }
  void OnRspExecSelfCloseInsertAccept(CFTDZenqExecSelfCloseField*, CFTDZenqRspInfoField*, int, bool) override { m_Record(109); }
  void OnRspExecSelfCloseActionAccept(CFTDZenqExecSelfCloseActionField*, CFTDZenqRspInfoField*, int, bool) override { m_Record(110); }
  void OnRspQrySpotClosePrice(CFTDZenqSportClosePriceField*, CFTDZenqRspInfoField*, int, bool) override { m_Record(111); }
  void OnRspQryOptionTradeCost(CFTDZenqOptionTradeCostField*, CFTDZenqRspInfoField*, int, bool) override { m_Record(112); }
  void OnRspQryCombAction(CFTDZenqQryCombActionField*, CFTDZenqRspInfoField*, int, bool) override { m_Record(113); }
  void OnRspQryProduct(CFTDZenqProductField*, CFTDZenqRspInfoField*, int, bool) override { m_Record(114); }
  void OnRtnProductStatus(CFTDZenqProductStatusField*) override { m_Record(115); }
  void OnRtnExecSelfClose(CFTDZenqExecSelfCloseField*) override { m_Record(116); }
  void OnRspExecSelfClose(CFTDZenqExecSelfCloseField*, CFTDZenqRspInfoField*, int, bool) override { m_Record(117); }
  void OnRspMarginCombCancel(CFTDZenqAPIMarginCombCancelField*, CFTDZenqRspInfoField*, int, bool) override { m_Record(118); }
  void OnRspMarginCombActionAccept(CFTDZenqInputMarginCombActionField*, CFTDZenqRspInfoField*, int, bool) override { m_Record(119); }
  void OnRspChangeCenter(CFTDZenqRspChangeCenterField*, CFTDZenqRspInfoField*, int, bool) override { m_Record(120); }
  void OnRspQryTradeCenter(CFTDZenqRspTradeCenterField*, CFTDZenqRspInfoField*, int, bool) override { m_Record(121); }
  void OnRspMarginCombCancelAccept(CFTDZenqAPIInputMarginCombCancelField*, CFTDZenqRspInfoField*, int, bool) override { m_Record(122); }
  void OnErrRtnMarginCombCancel(CFTDZenqAPIMarginCombCancelField*, CFTDZenqRspInfoField*) override { m_Record(123); }
  void OnRspParkedOrderInsert(CFTDZenqParkedOrderInsertField*, CFTDZenqRspInfoField*, int, bool) override { m_Record(124); }
  void OnRspParkedOrderAction(CFTDZenqParkedOrderActionField*, CFTDZenqRspInfoField*, int, bool) override { m_Record(125); }
  void OnRspQryParkedOrder(CFTDZenqParkedOrderField*, CFTDZenqRspInfoField*, int, bool) override { m_Record(126); }
  void OnRspConditionalOrderInsert(CFTDZenqConditionalOrderInsertField*, CFTDZenqRspInfoField*, int, bool) override { m_Record(127); }
  void OnRspConditionalOrderAction(CFTDZenqConditionalOrderActionField*, CFTDZenqRspInfoField*, int, bool) override { m_Record(128); }
  void OnRspQryConditionalOrder(CFTDZenqConditionalOrderField*, CFTDZenqRspInfoField*, int, bool) override { m_Record(129); }
  void OnRtnParkedOrder(CFTDZenqParkedOrderField*) override { m_Record(130); }
  void OnRtnConditionalOrder(CFTDZenqConditionalOrderField*) override { m_Record(131); }
  void OnRspQueryHisTransferSerial(CFTDZenqHisTransferSerialFieldRspField*, CFTDZenqRspInfoField*, int, bool) override { m_Record(132); }
  void OnRspQryQuote(CFTDZenqQuoteField*, CFTDZenqRspInfoField*, int, bool) override { m_Record(133); }
  void OnRspQryExecOrder(CFTDZenqExecOrderField*, CFTDZenqRspInfoField*, int, bool) override { m_Record(134); }

 private:
  std::function<void(int)> m_Record;
};

}  // namespace tradertest
