// Generated from tools/ftdfield/dictionary.txt by tools/ftdfield/generate.py; do not edit.
//
// The current FTD field records as the framework sees them: the public records of
// ZenqFtdcUserApiStruct.h, each with its static description m_Describe. Records may be used
// from any thread. The descriptions are built on the loading thread by
// RegisterFtdFields() during start-up and are read-only afterwards. Inside the libraries
// this header comes before any public header, so that no file sees the records
// without their descriptions.
#pragma once

#include <cstdint>
#include <cstring>

#include "ftdfield/FtdDescribeSlot.h"
#include "ftdprotocol/FieldDescribe.h"

// The descriptions of the records, in registration order.
extern TFtdDescribeSlot g_FtdDescribes[205];

// Builds and registers the description of every current record, in dictionary order.
// Start-up only; a FieldID already registered stops the process.
void RegisterFtdFields();

// One registration step per record, called by RegisterFtdFields in this order.
void RegisterField_CFTDZenqRspUserLoginField();
void RegisterField_CFTDZenqReqUserLogoutField();
void RegisterField_CFTDZenqRspUserLogoutField();
void RegisterField_CFTDZenqForceUserExitField();
void RegisterField_CFTDZenqUserPasswordUpdateField();
void RegisterField_CFTDZenqInputOrderField();
void RegisterField_CFTDZenqOrderActionField();
void RegisterField_CFTDZenqMemDbField();
void RegisterField_CFTDZenqRspInfoField();
void RegisterField_CFTDZenqQryOrderField();
void RegisterField_CFTDZenqQryTradeField();
void RegisterField_CFTDZenqQryInstrumentField();
void RegisterField_CFTDZenqRspInstrumentField();
void RegisterField_CFTDZenqInstrumentStatusField();
void RegisterField_CFTDZenqQryInvestorAccountField();
void RegisterField_CFTDZenqRspInvestorAccountField();
void RegisterField_CFTDZenqQryUserInvestorField();
void RegisterField_CFTDZenqRspUserInvestorField();
void RegisterField_CFTDZenqQryTradingCodeField();
void RegisterField_CFTDZenqRspTradingCodeField();
void RegisterField_CFTDZenqQryExchangeField();
void RegisterField_CFTDZenqRspExchangeField();
void RegisterField_CFTDZenqQryInvestorPositionField();
void RegisterField_CFTDZenqRspInvestorPositionField();
void RegisterField_CFTDZenqQryComplianceParamField();
void RegisterField_CFTDZenqRspComplianceParamField();
void RegisterField_CFTDZenqQryUserField();
void RegisterField_CFTDZenqUserField();
void RegisterField_CFTDZenqQryInvestorFeeField();
void RegisterField_CFTDZenqInvestorFeeField();
void RegisterField_CFTDZenqQryInvestorMarginField();
void RegisterField_CFTDZenqInvestorMarginField();
void RegisterField_CFTDZenqInputSettlementInfoConfirmField();
void RegisterField_CFTDZenqSettlementInfoConfirmField();
void RegisterField_CFTDZenqInputMsgNotifyConfirmField();
void RegisterField_CFTDZenqMsgNotifyConfirmField();
void RegisterField_CFTDZenqReqUserLoginField();
void RegisterField_CFTDZenqReqProxyUserLoginField();
void RegisterField_CFTDZenqTradeField();
void RegisterField_CFTDZenqOrderField();
void RegisterField_CFTDZenqFlowMessageCancelField();
void RegisterField_CFTDZenqDisseminationField();
void RegisterField_CFTDZenqInvestorAccountDepositResField();
void RegisterField_CFTDZenqInputQuoteField();
void RegisterField_CFTDZenqRtnQuoteField();
void RegisterField_CFTDZenqQuoteActionField();
void RegisterField_CFTDZenqReqForQuoteField();
void RegisterField_CFTDZenqMarketDataBaseField();
void RegisterField_CFTDZenqMarketDataStaticField();
void RegisterField_CFTDZenqMarketDataLastMatchField();
void RegisterField_CFTDZenqMarketDataBestPriceField();
void RegisterField_CFTDZenqMarketDataBid23Field();
void RegisterField_CFTDZenqMarketDataAsk23Field();
void RegisterField_CFTDZenqMarketDataBid45Field();
void RegisterField_CFTDZenqMarketDataAsk45Field();
void RegisterField_CFTDZenqMarketDataUpdateTimeField();
void RegisterField_CFTDZenqDepthMarketDataField();
void RegisterField_CFTDZenqSpecificInstrumentField();
void RegisterField_CFTDZenqMultiChannelHeartBeatField();
void RegisterField_CFTDZenqReqMarketTopicField();
void RegisterField_CFTDZenqRspMarketTopicField();
void RegisterField_CFTDZenqMarketDataBandingField();
void RegisterField_CFTDZenqInputMarginCombActionField();
void RegisterField_CFTDZenqQryInvestorCombPositionField();
void RegisterField_CFTDZenqRspInvestorCombPositionField();
void RegisterField_CFTDZenqMarginCombinationLegField();
void RegisterField_CFTDZenqQryInvestorLegPositionField();
void RegisterField_CFTDZenqRspInvestorLegPositionField();
void RegisterField_CFTDZenqQryZenqInstrumentGroupField();
void RegisterField_CFTDZenqRspInstrumentGroupField();
void RegisterField_CFTDZenqQryClientMarginCombTypeField();
void RegisterField_CFTDZenqRspClientMarginCombTypeField();
void RegisterField_CFTDZenqQryInvestorField();
void RegisterField_CFTDZenqRspInvestorField();
void RegisterField_CFTDZenqReqQrySystemTimeField();
void RegisterField_CFTDZenqRspQrySystemTimeField();
void RegisterField_CFTDQryZenqMarginCombinationLegField();
void RegisterField_CFTDZenqQryInvestorTradingRightField();
void RegisterField_CFTDZenqInvestorTradingRightField();
void RegisterField_CFTDZenqQrySeatAvailableMoneyField();
void RegisterField_CFTDZenqSeatAvailableMoneyField();
void RegisterField_CFTDZenqMarginTemplateChangeField();
void RegisterField_CFTDZenqInvestorMarginTemplateChangeField();
void RegisterField_CFTDZenqFeeTemplateChangeField();
void RegisterField_CFTDZenqInvestorFeeTemplateChangeField();
void RegisterField_CFTDZenqRiskWarningField();
void RegisterField_CFTDZenqRspRiskWarningField();
void RegisterField_CFTDZenqRiskWarningConfirmationField();
void RegisterField_CFTDZenqRiskNotifyField();
void RegisterField_CFTDZenqAgentBindInvestorField();
void RegisterField_CFTDZenqCFMMCTradingAccountKeyReqField();
void RegisterField_CFTDZenqCFMMCTradingAccountKeyRspField();
void RegisterField_CFTDZenqSettlementQryReqField();
void RegisterField_CFTDZenqSettlementRspField();
void RegisterField_CFTDZenqTradingAccountPasswordUpdateReqField();
void RegisterField_CFTDZenqTradingAccountPasswordUpdateRspField();
void RegisterField_CFTDZenqEWarrantOffsetFieldReqField();
void RegisterField_CFTDZenqEWarrantOffsetFieldRspField();
void RegisterField_CFTDZenqTransferSerialFieldReqField();
void RegisterField_CFTDZenqTransferSerialFieldRspField();
void RegisterField_CFTDZenqAccountregisterReqField();
void RegisterField_CFTDZenqAccountregisterRspField();
void RegisterField_CFTDZenqTransferFieldReqField();
void RegisterField_CFTDZenqAccountFieldReqField();
void RegisterField_CFTDZenqAccountFieldRspField();
void RegisterField_CFTDZenqAccountFieldRtnField();
void RegisterField_CFTDZenqSignUpOrCancleAccountReqFieldField();
void RegisterField_CFTDZenqChangeAccountReqFieldField();
void RegisterField_CFTDZenqChangeAccountRspFieldField();
void RegisterField_CFTDZenqTransferFieldRtnField();
void RegisterField_CFTDZenqJSDMoneyField();
void RegisterField_CFTDZenqSignUpOrCancleAccountRspFieldField();
void RegisterField_CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField();
void RegisterField_CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField();
void RegisterField_CFTDZenqSyncMoneyTransferField();
void RegisterField_CFTDZenqQryContractBankReqField();
void RegisterField_CFTDZenqQryContractBankRspField();
void RegisterField_CFTDZenqInputExecOrderField();
void RegisterField_CFTDZenqInputExecOrderActionField();
void RegisterField_CFTDZenqExecOrderField();
void RegisterField_CFTDZenqReqQryMarginPrefParamField();
void RegisterField_CFTDZenqRspQryMarginPrefParamField();
void RegisterField_CFTDZenqDSUserInfoField();
void RegisterField_CFTDZenqDSUserCertReqDataField();
void RegisterField_CFTDZenqDSUserCertRspDataField();
void RegisterField_CFTDZenqDSLocalSystemDataField();
void RegisterField_CFTDZenqDSProxyCheckUserInfoField();
void RegisterField_CFTDZenqDSProxyUserCertInField();
void RegisterField_CFTDZenqDSProxyUserCertOutField();
void RegisterField_CFTDZenqDSProxySubmitDataField();
void RegisterField_CFTDZenqDSOfflineInfoField();
void RegisterField_CFTDZenqDSAppInfoField();
void RegisterField_CFTDZenqClientMarginCombTypeField();
void RegisterField_CFTDZenqComplianceParamField();
void RegisterField_CFTDZenqClientLegPositionField();
void RegisterField_CFTDZenqPositionDealDetailsField();
void RegisterField_CFTDZenqSystemStatusField();
void RegisterField_CFTDZenqQryPartAccountField();
void RegisterField_CFTDZenqPartAccountField();
void RegisterField_CFTDZenqQryCreditLimitField();
void RegisterField_CFTDZenqCreditLimitField();
void RegisterField_CFTDZenqSimTradeAccountInfoField();
void RegisterField_CFTDZenqMsgNotifyField();
void RegisterField_CFTDZenqQryHisOrderField();
void RegisterField_CFTDZenqQryHisTradeField();
void RegisterField_CFTDZenqInvestorAccountChangeField();
void RegisterField_CFTDZenqClientPositionChangeField();
void RegisterField_CFTDZenqEnableRtnMoneyPositoinChangeField();
void RegisterField_CFTDZenqCurrencyPledgeField();
void RegisterField_CFTDZenqQryOrderFailedField();
void RegisterField_CFTDZenqOrderInsertFailedField();
void RegisterField_CFTDZenqDropOrderField();
void RegisterField_CFTDZenqApiExQryOrderField();
void RegisterField_CFTDZenqSyncFrozenInvestorField();
void RegisterField_CFTDZenqReqQueryMaxOrderVolumeField();
void RegisterField_CFTDZenqRspQueryMaxOrderVolumeField();
void RegisterField_CFTDAPIZenqQryInputMsgNotifyField();
void RegisterField_CFTDZenqRspQryMsgNotifyField();
void RegisterField_CFTDZenqReqQryInvestorPositionDetailField();
void RegisterField_CFTDZenqReqQryInvestorPositionCombDetailField();
void RegisterField_CFTDZenqRspQryInvestorPositionDetailField();
void RegisterField_CFTDZenqRspQryInvestorPositionCombDetailField();
void RegisterField_CFTDZenqApiReqLimitField();
void RegisterField_CFTDZenqInputExecSelfCloseField();
void RegisterField_CFTDZenqExecSelfCloseField();
void RegisterField_CFTDZenqInputExecSelfCloseActionField();
void RegisterField_CFTDZenqExecSelfCloseActionField();
void RegisterField_CFTDZenqQrySpotPrevClosePriceField();
void RegisterField_CFTDZenqSportClosePriceField();
void RegisterField_CFTDZenqQryOptionTradeCostField();
void RegisterField_CFTDZenqOptionTradeCostField();
void RegisterField_CFTDZenqQryInputCombActionField();
void RegisterField_CFTDZenqQryCombActionField();
void RegisterField_CFTDZenqQryProductField();
void RegisterField_CFTDZenqProductField();
void RegisterField_CFTDZenqProductStatusField();
void RegisterField_CFTDZenqQryExecSelfCloseField();
void RegisterField_CFTDZenqAPIInputMarginCombCancelField();
void RegisterField_CFTDZenqAPIMarginCombCancelField();
void RegisterField_CFTDZenqInvestorAccountProfitChangeField();
void RegisterField_CFTDZenqClientPositionProfitChangeField();
void RegisterField_CFTDZenqReqAdminOrderInsertField();
void RegisterField_CFTDZenqRspAdminOrderInsertField();
void RegisterField_CFTDZenqEnableRtnMoneyPositoinChangeOldField();
void RegisterField_CFTDZenqReqChangeCenterField();
void RegisterField_CFTDZenqRspChangeCenterField();
void RegisterField_CFTDZenqQryTradeCenterField();
void RegisterField_CFTDZenqRspTradeCenterField();
void RegisterField_CFTDZenqFirstPackageField();
void RegisterField_CFTDZenqMarketExchangeIDField();
void RegisterField_CFTDZenqParkedOrderInsertField();
void RegisterField_CFTDZenqConditionalOrderInsertField();
void RegisterField_CFTDZenqParkedOrderActionField();
void RegisterField_CFTDZenqConditionalOrderActionField();
void RegisterField_CFTDZenqQryParkedOrderField();
void RegisterField_CFTDZenqParkedOrderField();
void RegisterField_CFTDZenqQryConditionalOrderField();
void RegisterField_CFTDZenqConditionalOrderField();
void RegisterField_CFTDZenqQryExecOrderField();
void RegisterField_CFTDZenqQryQuoteField();
void RegisterField_CFTDZenqQuoteField();
void RegisterField_CFTDZenqQiltSymbolField();
void RegisterField_CFTDZenqMarketAppendField();
void RegisterField_CFTDZenqHisTransferSerialFieldReqField();
void RegisterField_CFTDZenqHisTransferSerialFieldRspField();

#ifdef ZENQ_FTD_RECORD_DESCRIBE
#error "ZenqFtdcUserApiStruct.h was included before ftdfield/FtdData.h"
#endif
#define ZENQ_FTD_RECORD_DESCRIBE(index) \
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[index].m_Describe;
#include "ZenqFtdcUserApiStruct.h"
