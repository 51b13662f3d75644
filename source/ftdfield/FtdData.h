// Generated from tools/ftdfield/dictionary.txt by tools/ftdfield/generate.py; do not edit.
//
// The current FTD field records: plain structs (natural alignment, host byte order) that
// the engine and the public interfaces use as records, each with its static description
// m_Describe. Records may be used from any thread. The descriptions are built on the
// loading thread by RegisterFtdFields() during start-up and are read-only afterwards.
#pragma once

#include <cstdint>
#include <cstring>

#include "ftdfield/FtdDescribeSlot.h"
#include "ftdprotocol/FieldDescribe.h"

// The descriptions of the records below, in registration order.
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

// 0x3002: system user login response
struct CFTDZenqRspUserLoginField {
  CFTDZenqRspUserLoginField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[0].m_Describe;
  char TradingDay[9];
  char BrokerID[11];
  char UserID[16];
  char LoginTime[9];
  char ExchangeTime[9];
  char MaxOrderLocalID[21];
  char TradingSystemName[61];
  int32_t DataCenterID;
  int32_t PrivateFlowSize;
  int32_t UserFlowSize;
  char ActionDay[9];
  char VimboVersion[21];
  int32_t VimboLifeCycle;
  int32_t SessionID;
  int32_t FrontID;
};

inline CFTDZenqRspUserLoginField::CFTDZenqRspUserLoginField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3003: user logout request
struct CFTDZenqReqUserLogoutField {
  CFTDZenqReqUserLogoutField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[1].m_Describe;
  char BrokerID[11];
  char UserID[16];
};

inline CFTDZenqReqUserLogoutField::CFTDZenqReqUserLogoutField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3004: user logout response
struct CFTDZenqRspUserLogoutField {
  CFTDZenqRspUserLogoutField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[2].m_Describe;
  char BrokerID[11];
  char UserID[16];
};

inline CFTDZenqRspUserLogoutField::CFTDZenqRspUserLogoutField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3005: forced user exit
struct CFTDZenqForceUserExitField {
  CFTDZenqForceUserExitField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[3].m_Describe;
  char BrokerID[11];
  char UserID[16];
};

inline CFTDZenqForceUserExitField::CFTDZenqForceUserExitField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3006: user password change
struct CFTDZenqUserPasswordUpdateField {
  CFTDZenqUserPasswordUpdateField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[4].m_Describe;
  char BrokerID[11];
  char UserID[16];
  char OldPassword[41];
  char NewPassword[41];
};

inline CFTDZenqUserPasswordUpdateField::CFTDZenqUserPasswordUpdateField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3007: order input
struct CFTDZenqInputOrderField {
  CFTDZenqInputOrderField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[5].m_Describe;
  char BrokerID[11];
  char ExchangeID[11];
  char OrderSysID[31];
  char InvestorID[19];
  char UserID[16];
  int32_t SeatNo;
  char InstrumentID[41];
  char UserOrderLocalID[21];
  char OrderPriceType;
  char Direction;
  char OffsetFlag;
  char HedgeFlag;
  double LimitPrice;
  int32_t Volume;
  char TimeCondition;
  char GTDDate[9];
  char VolumeCondition;
  int32_t MinVolume;
  double StopPrice;
  char ForceCloseReason;
  int32_t IsAutoSuspend;
  char BusinessUnit[21];
  char UserCustom[65];
  int32_t BusinessLocalID;
  char ActionDay[9];
  char ArbiType;
  char ClientID[19];
  int32_t SessionID;
  int32_t FrontID;
};

inline CFTDZenqInputOrderField::CFTDZenqInputOrderField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3008: order action
struct CFTDZenqOrderActionField {
  CFTDZenqOrderActionField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[6].m_Describe;
  char ExchangeID[11];
  char OrderSysID[31];
  char BrokerID[11];
  char InvestorID[19];
  char UserID[16];
  char UserOrderActionLocalID[21];
  char UserOrderLocalID[21];
  char ActionFlag;
  double LimitPrice;
  int32_t VolumeChange;
  int32_t BusinessLocalID;
  char ClientID[19];
  int32_t SessionID;
  int32_t FrontID;
  char InstrumentID[41];
};

inline CFTDZenqOrderActionField::CFTDZenqOrderActionField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3009: memory table export
struct CFTDZenqMemDbField {
  CFTDZenqMemDbField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[7].m_Describe;
  char MemTableName[61];
};

inline CFTDZenqMemDbField::CFTDZenqMemDbField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3001: response information
struct CFTDZenqRspInfoField {
  CFTDZenqRspInfoField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[8].m_Describe;
  int32_t ErrorID;
  char ErrorMsg[81];
};

inline CFTDZenqRspInfoField::CFTDZenqRspInfoField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x300A: order query
struct CFTDZenqQryOrderField {
  CFTDZenqQryOrderField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[9].m_Describe;
  char BrokerID[11];
  char UserID[16];
  char ExchangeID[11];
  char InvestorID[19];
  char OrderSysID[31];
  char InstrumentID[41];
  char OrderStatus;
  char OrderType;
  char ClientID[19];
};

inline CFTDZenqQryOrderField::CFTDZenqQryOrderField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x300B: trade query
struct CFTDZenqQryTradeField {
  CFTDZenqQryTradeField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[10].m_Describe;
  char BrokerID[11];
  char UserID[16];
  char ExchangeID[11];
  char InvestorID[19];
  char TradeID[21];
  char InstrumentID[41];
  char ClientID[19];
};

inline CFTDZenqQryTradeField::CFTDZenqQryTradeField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x300C: instrument query
struct CFTDZenqQryInstrumentField {
  CFTDZenqQryInstrumentField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[11].m_Describe;
  char ExchangeID[11];
  char ProductID[13];
  char InstrumentID[41];
  char ProductClass;
};

inline CFTDZenqQryInstrumentField::CFTDZenqQryInstrumentField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x300D: instrument query response
struct CFTDZenqRspInstrumentField {
  CFTDZenqRspInstrumentField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[12].m_Describe;
  char ExchangeID[11];
  char ProductID[13];
  char ProductName[41];
  char InstrumentID[41];
  char InstrumentName[21];
  int32_t DeliveryYear;
  int32_t DeliveryMonth;
  int32_t MaxLimitOrderVolume;
  int32_t MinLimitOrderVolume;
  int32_t MaxMarketOrderVolume;
  int32_t MinMarketOrderVolume;
  int32_t VolumeMultiple;
  double PriceTick;
  char Currency;
  int32_t LongPosLimit;
  int32_t ShortPosLimit;
  double LowerLimitPrice;
  double UpperLimitPrice;
  double PreSettlementPrice;
  char InstrumentStatus;
  char CreateDate[9];
  char OpenDate[9];
  char ExpireDate[9];
  char StartDelivDate[9];
  char EndDelivDate[9];
  double BasisPrice;
  int32_t IsTrading;
  char UnderlyingInstrID[41];
  int32_t UnderlyingMultiple;
  char PositionType;
  double StrikePrice;
  char OptionsType;
  char CurrencyID[5];
  char ArbiType;
  char InstrumentID_1[41];
  char Direction_1;
  double Ratio_1;
  char InstrumentID_2[41];
  char Direction_2;
  double Ratio_2;
  int32_t AllowDelivPersonOpen;
  char ProductClass;
  char Serial[31];
};

inline CFTDZenqRspInstrumentField::CFTDZenqRspInstrumentField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
  DeliveryYear = 1900;
  DeliveryMonth = 1;
}

// 0x300E: instrument status
struct CFTDZenqInstrumentStatusField {
  CFTDZenqInstrumentStatusField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[13].m_Describe;
  char ExchangeID[11];
  char ProductID[13];
  char ProductName[41];
  char InstrumentID[41];
  char InstrumentName[21];
  int32_t DeliveryYear;
  int32_t DeliveryMonth;
  int32_t MaxLimitOrderVolume;
  int32_t MinLimitOrderVolume;
  int32_t MaxMarketOrderVolume;
  int32_t MinMarketOrderVolume;
  int32_t VolumeMultiple;
  double PriceTick;
  char Currency;
  int32_t LongPosLimit;
  int32_t ShortPosLimit;
  double LowerLimitPrice;
  double UpperLimitPrice;
  double PreSettlementPrice;
  char InstrumentStatus;
  char CreateDate[9];
  char OpenDate[9];
  char ExpireDate[9];
  char StartDelivDate[9];
  char EndDelivDate[9];
  double BasisPrice;
  int32_t IsTrading;
  char UnderlyingInstrID[41];
  int32_t UnderlyingMultiple;
  char PositionType;
  double StrikePrice;
  char OptionsType;
  char CurrencyID[5];
  char ArbiType;
  char InstrumentID_1[41];
  char Direction_1;
  double Ratio_1;
  char InstrumentID_2[41];
  char Direction_2;
  double Ratio_2;
  char EnterDate[9];
  char ProductClass;
};

inline CFTDZenqInstrumentStatusField::CFTDZenqInstrumentStatusField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
  DeliveryYear = 1900;
  DeliveryMonth = 1;
}

// 0x300F: investor funds query
struct CFTDZenqQryInvestorAccountField {
  CFTDZenqQryInvestorAccountField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[14].m_Describe;
  char BrokerID[11];
  char UserID[16];
  char InvestorID[19];
};

inline CFTDZenqQryInvestorAccountField::CFTDZenqQryInvestorAccountField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3010: investor funds response
struct CFTDZenqRspInvestorAccountField {
  CFTDZenqRspInvestorAccountField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[15].m_Describe;
  char BrokerID[11];
  char InvestorID[19];
  char AccountID[13];
  double PreBalance;
  double Deposit;
  double Withdraw;
  double FrozenMargin;
  double FrozenFee;
  double FrozenPremium;
  double Fee;
  double CloseProfit;
  double PositionProfit;
  double Available;
  double LongFrozenMargin;
  double ShortFrozenMargin;
  double LongMargin;
  double ShortMargin;
  double ReleaseMargin;
  double DynamicRights;
  double TodayInOut;
  double Margin;
  double Premium;
  double Risk;
  double PreAvailable;
  int32_t TotalFrozenPos;
  double OtherFee;
  double Balance;
  double Mortgage;
  char Currency[5];
  char TradingStatus;
  char MoneyStatus;
  double PreCurrencyPledge;
  double CurrencyPledgeIn;
  double CurrencyPledgeOut;
  double CurrencyExchangeIn;
  double CurrencyExchangeOut;
  double FrozenMoney;
  double MinGuarntee;
  double WithdrawRatioAllowed;
  double DeliveryMargin;
  double WithdrawAllowed;
  double PreDepositEnd;
  double PreCurrencyPledgeOut;
  double CurrencyUnPledgeIn;
  double CurrencyUnPledgeOut;
  char HasPosOrTrade;
  double PositionProfitByDeal;
  double CloseProfitByDeal;
  char MoneyCalcCfg[21];
  double ExchangeOutFrozenMoney;
  double ExchangeOpenFrozenMoney;
  double MarginExchange;
  double LongMarginExchange;
  double ShortMarginExchange;
  double ReleaseMarginExchange;
  double DeliveryMarginExchange;
  double LongOptionMarketValue;
  double ShortOptionMarketValue;
  double MarketValue;
  double TotalFrozen;
  double PremiumIn;
  double PremiumOut;
  double FrozenExecFee;
};

inline CFTDZenqRspInvestorAccountField::CFTDZenqRspInvestorAccountField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3011: available investors query
struct CFTDZenqQryUserInvestorField {
  CFTDZenqQryUserInvestorField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[16].m_Describe;
  char BrokerID[11];
  char UserID[16];
};

inline CFTDZenqQryUserInvestorField::CFTDZenqQryUserInvestorField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3012: available investor
struct CFTDZenqRspUserInvestorField {
  CFTDZenqRspUserInvestorField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[17].m_Describe;
  char BrokerID[11];
  char UserID[16];
  char InvestorID[19];
  char GrantFuncSet;
  char InvestorName[31];
  char InstituteCode[41];
  char Department[41];
  char ClientStatus;
  char IdentifiedCardNo[51];
  char IdentifiedCardType[16];
  char TradingRight;
  char InvestorType;
  char DelegatePassword[41];
  char TradePassword[41];
  char MobilePhone[18];
  char OpenAccountDate[9];
  char Phone[18];
  int32_t IsActive;
  char Address[66];
};

inline CFTDZenqRspUserInvestorField::CFTDZenqRspUserInvestorField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3013: trading code query
struct CFTDZenqQryTradingCodeField {
  CFTDZenqQryTradingCodeField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[18].m_Describe;
  char BrokerID[11];
  char UserID[16];
  char InvestorID[19];
  char ExchangeID[11];
  char ClientID[19];
};

inline CFTDZenqQryTradingCodeField::CFTDZenqQryTradingCodeField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3014: trading code query
struct CFTDZenqRspTradingCodeField {
  CFTDZenqRspTradingCodeField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[19].m_Describe;
  char BrokerID[11];
  char ExchangeID[11];
  char InvestorID[19];
  char ClientID[19];
  char ClientRight;
  char ClientHedgeFlag;
  char IsActive;
};

inline CFTDZenqRspTradingCodeField::CFTDZenqRspTradingCodeField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3015: exchange query request
struct CFTDZenqQryExchangeField {
  CFTDZenqQryExchangeField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[20].m_Describe;
  char ExchangeID[11];
};

inline CFTDZenqQryExchangeField::CFTDZenqQryExchangeField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3016: exchange query response
struct CFTDZenqRspExchangeField {
  CFTDZenqRspExchangeField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[21].m_Describe;
  char ExchangeID[11];
  char ExchangeName[31];
};

inline CFTDZenqRspExchangeField::CFTDZenqRspExchangeField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3017: investor position query request
struct CFTDZenqQryInvestorPositionField {
  CFTDZenqQryInvestorPositionField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[22].m_Describe;
  char BrokerID[11];
  char UserID[16];
  char ExchangeID[11];
  char InvestorID[19];
  char InstrumentID[41];
  char ClientID[19];
};

inline CFTDZenqQryInvestorPositionField::CFTDZenqQryInvestorPositionField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3018: investor position query response
struct CFTDZenqRspInvestorPositionField {
  CFTDZenqRspInvestorPositionField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[23].m_Describe;
  char BrokerID[11];
  char ExchangeID[11];
  char InvestorID[19];
  char InstrumentID[41];
  char ClientID[19];
  char Direction;
  char HedgeFlag;
  double PreSettlementPrice;
  int32_t PrePosition;
  int32_t Position;
  int32_t OpenPosition;
  int32_t ClosePosition;
  int32_t LegPosition;
  int32_t CombPosition;
  int32_t YdPositionRemain;
  int32_t TodayPositionRemain;
  int32_t FrozenOpenPosition;
  int32_t FrozenClosingPosition;
  int32_t FrozenClosingYdPosition;
  int32_t FrozenClosingTodayPosition;
  int32_t FrozenExecPosition;
  int32_t FrozenAbandonExecPosition;
  double UsedMargin;
  double FrozenMargin;
  double LegUsedMargin;
  double LegFrozenMargin;
  double CombUsedMargin;
  double CombFrozenMargin;
  double UsedMarginExchange;
  double LegUsedMarginExchange;
  double CombUsedMarginExchange;
  double PositionCostByDeal;
  double PositionCostBySettl;
  double PositionProfitPrice;
  double CloseProfitBySettl;
  double CloseProfitByDeal;
  double PositionProfitBySettl;
  double PositionProfitByDeal;
  char Currency[5];
  double OptMarketValue;
  double TASPositionCost;
  int32_t TASPosition;
  double InOutTheMoneyValue;
  int32_t TodayFrozenExecPosition;
  int32_t YdFrozenExecPosition;
  int32_t TodayFrozenAbandonExecPosition;
  int32_t YdFrozenAbandonExecPosition;
};

inline CFTDZenqRspInvestorPositionField::CFTDZenqRspInvestorPositionField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3019: compliance parameter query request
struct CFTDZenqQryComplianceParamField {
  CFTDZenqQryComplianceParamField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[24].m_Describe;
  char BrokerID[11];
  char UserID[16];
  char InvestorID[19];
  char ExchangeID[11];
  char ClientID[19];
};

inline CFTDZenqQryComplianceParamField::CFTDZenqQryComplianceParamField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x301A: compliance parameter query response
struct CFTDZenqRspComplianceParamField {
  CFTDZenqRspComplianceParamField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[25].m_Describe;
  char BrokerID[11];
  char InvestorID[19];
  char ExchangeID[11];
  char ClientID[19];
  int32_t DailyMaxOrder;
  int32_t DailyMaxOrderAction;
  int32_t DailyMaxErrorOrder;
  int32_t DailyMaxOrderVolume;
  int32_t DailyMaxOrderActionVolume;
};

inline CFTDZenqRspComplianceParamField::CFTDZenqRspComplianceParamField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x301B: user query
struct CFTDZenqQryUserField {
  CFTDZenqQryUserField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[26].m_Describe;
  char StartUserID[16];
  char EndUserID[16];
};

inline CFTDZenqQryUserField::CFTDZenqQryUserField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x301C: user
struct CFTDZenqUserField {
  CFTDZenqUserField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[27].m_Describe;
  char BrokerID[11];
  char UserID[16];
  char Password[41];
  char IsActive;
  char UserName[31];
  char UserType;
  char Department[41];
  char GrantFuncSet;
  int32_t CenterNO;
  char MultiPointEnable;
  char FirstLoginFlag;
  char SetUserID[16];
  char CommandDate[9];
  char CommandTime[9];
};

inline CFTDZenqUserField::CFTDZenqUserField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x301D: investor fee rate query
struct CFTDZenqQryInvestorFeeField {
  CFTDZenqQryInvestorFeeField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[28].m_Describe;
  char BrokerID[11];
  char UserID[16];
  char InvestorID[19];
  char ExchangeID[11];
  char InstrumentID[41];
  char ClientID[19];
  char HedgeFlag;
  char Direction;
};

inline CFTDZenqQryInvestorFeeField::CFTDZenqQryInvestorFeeField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x301E: investor fee rate
struct CFTDZenqInvestorFeeField {
  CFTDZenqInvestorFeeField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[29].m_Describe;
  char BrokerID[11];
  char ClientID[19];
  char ExchangeID[11];
  char InstrumentID[41];
  char ProductID[13];
  double OpenFeeRate;
  double OpenFeeAmt;
  double OffsetFeeRate;
  double OffsetFeeAmt;
  double OTFeeRate;
  double OTFeeAmt;
  double ExecFeeRate;
  double ExecFeeAmt;
  double PerOrderAmt;
  double PerCancelAmt;
  char HedgeFlag;
  double ShortOpenFeeRate;
  double ShortOpenFeeAmt;
  char Direction;
};

inline CFTDZenqInvestorFeeField::CFTDZenqInvestorFeeField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x301F: investor margin rate query
struct CFTDZenqQryInvestorMarginField {
  CFTDZenqQryInvestorMarginField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[30].m_Describe;
  char BrokerID[11];
  char UserID[16];
  char InvestorID[19];
  char ExchangeID[11];
  char InstrumentID[41];
  char ClientID[19];
  char HedgeFlag;
};

inline CFTDZenqQryInvestorMarginField::CFTDZenqQryInvestorMarginField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3020: investor margin rate
struct CFTDZenqInvestorMarginField {
  CFTDZenqInvestorMarginField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[31].m_Describe;
  char BrokerID[11];
  char ClientID[19];
  char ExchangeID[11];
  char InstrumentID[41];
  char ProductID[13];
  double LongMarginRate;
  double LongMarginAmt;
  double ShortMarginRate;
  double ShortMarginAmt;
  char HedgeFlag;
  double LongMarginRateExchange;
  double LongMarginAmtExchange;
  double ShortMarginRateExchange;
  double ShortMarginAmtExchange;
};

inline CFTDZenqInvestorMarginField::CFTDZenqInvestorMarginField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3021: settlement statement confirmation request
struct CFTDZenqInputSettlementInfoConfirmField {
  CFTDZenqInputSettlementInfoConfirmField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[32].m_Describe;
  char BrokerID[11];
  char InvestorID[19];
};

inline CFTDZenqInputSettlementInfoConfirmField::CFTDZenqInputSettlementInfoConfirmField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3022: settlement statement confirmation response
struct CFTDZenqSettlementInfoConfirmField {
  CFTDZenqSettlementInfoConfirmField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[33].m_Describe;
  char BrokerID[11];
  char InvestorID[19];
  char UserProductInfo[41];
  char ConfirmDate[9];
  char ConfirmTime[9];
  char IPAddress[46];
  char MacAddress[21];
};

inline CFTDZenqSettlementInfoConfirmField::CFTDZenqSettlementInfoConfirmField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3023: message confirmation request
struct CFTDZenqInputMsgNotifyConfirmField {
  CFTDZenqInputMsgNotifyConfirmField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[34].m_Describe;
  char BrokerID[11];
  char InvestorID[19];
  char MsgNumber[27];
};

inline CFTDZenqInputMsgNotifyConfirmField::CFTDZenqInputMsgNotifyConfirmField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3024: message confirmation response
struct CFTDZenqMsgNotifyConfirmField {
  CFTDZenqMsgNotifyConfirmField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[35].m_Describe;
  char BrokerID[11];
  char InvestorID[19];
  char MsgNumber[27];
  char ConfirmDate[9];
  char ConfirmTime[9];
  char IPAddress[46];
  char MacAddress[21];
};

inline CFTDZenqMsgNotifyConfirmField::CFTDZenqMsgNotifyConfirmField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3025: system user login request
struct CFTDZenqReqUserLoginField {
  CFTDZenqReqUserLoginField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[36].m_Describe;
  char TradingDay[9];
  char UserID[16];
  char BrokerID[11];
  char Password[41];
  char UserProductInfo[41];
  char InterfaceProductInfo[41];
  char ProtocolInfo[41];
  char IPAddress[46];
  char MacAddress[21];
  int32_t DataCenterID;
  int32_t UserProductFileSize;
  char Authenticate2Type;
  char Authenticate2Password[41];
  char TerminalCode[41];
};

inline CFTDZenqReqUserLoginField::CFTDZenqReqUserLoginField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3028: system user login request
struct CFTDZenqReqProxyUserLoginField {
  CFTDZenqReqProxyUserLoginField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[37].m_Describe;
  char TradingDay[9];
  char UserID[16];
  char BrokerID[11];
  char Password[41];
  char UserProductInfo[41];
  char InterfaceProductInfo[41];
  char ProtocolInfo[41];
  char IPAddress[46];
  char MacAddress[21];
  int32_t DataCenterID;
  int32_t UserProductFileSize;
  char Authenticate2Type;
  char Authenticate2Password[41];
  char TerminalCode[41];
  char AppID[31];
  char TerminalPubNetIP[40];
  char TerminalPubNetPort[6];
  char TerminalLoginTime[20];
  char ExceptionFlag;
  char RelayID[31];
  char TerminalSystemData[801];
};

inline CFTDZenqReqProxyUserLoginField::CFTDZenqReqProxyUserLoginField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3030: trade
struct CFTDZenqTradeField {
  CFTDZenqTradeField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[38].m_Describe;
  char BrokerID[11];
  char ExchangeID[11];
  char TradingDay[9];
  char ParticipantID[11];
  char SeatID[13];
  char InvestorID[19];
  char ClientID[19];
  char UserID[16];
  char OrderUserID[16];
  char TradeID[21];
  char OrderSysID[31];
  char UserOrderLocalID[21];
  char InstrumentID[41];
  char Direction;
  char OffsetFlag;
  char HedgeFlag;
  double TradePrice;
  int32_t TradeVolume;
  char TradeTime[9];
  char ClearingPartID[11];
  double UsedFee;
  double UsedMargin;
  double Premium;
  int32_t Position;
  double PositionCost;
  double Available;
  double Margin;
  double FrozenMargin;
  int32_t BusinessLocalID;
  char ActionDay[9];
  char ArbiType;
  char ArbiInstrumentID[41];
  double CloseProfit;
  double CloseProfitByDeal;
  char TradeType;
  char AccountID[13];
  char OrderLocalID[13];
  double UsedMarginExchange;
  double MarginExchange;
};

inline CFTDZenqTradeField::CFTDZenqTradeField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3031: order
struct CFTDZenqOrderField {
  CFTDZenqOrderField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[39].m_Describe;
  char BrokerID[11];
  char ExchangeID[11];
  char OrderSysID[31];
  char InvestorID[19];
  char UserID[16];
  int32_t SeatNo;
  char InstrumentID[41];
  char UserOrderLocalID[21];
  char OrderPriceType;
  char Direction;
  char OffsetFlag;
  char HedgeFlag;
  double LimitPrice;
  int32_t Volume;
  char TimeCondition;
  char GTDDate[9];
  char VolumeCondition;
  int32_t MinVolume;
  double StopPrice;
  char ForceCloseReason;
  int32_t IsAutoSuspend;
  char BusinessUnit[21];
  char UserCustom[65];
  int32_t BusinessLocalID;
  char ActionDay[9];
  char ArbiType;
  char TradingDay[9];
  char ParticipantID[11];
  char OrderUserID[16];
  char ClientID[19];
  char SeatID[13];
  char InsertTime[9];
  char OrderLocalID[13];
  char OrderSource;
  char OrderStatus;
  char CancelTime[9];
  char CancelUserID[16];
  int32_t VolumeTraded;
  int32_t VolumeRemain;
  char OrderType;
  char DeliveryFlag;
  char InsertTimeExchange[9];
  int32_t SessionID;
  int32_t FrontID;
};

inline CFTDZenqOrderField::CFTDZenqOrderField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3032: data flow rollback
struct CFTDZenqFlowMessageCancelField {
  CFTDZenqFlowMessageCancelField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[40].m_Describe;
  int32_t SequenceSeries;
  char TradingDay[9];
  int32_t DataCenterID;
  int32_t StartSequenceNo;
  int32_t EndSequenceNo;
};

inline CFTDZenqFlowMessageCancelField::CFTDZenqFlowMessageCancelField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3033: information dissemination
struct CFTDZenqDisseminationField {
  CFTDZenqDisseminationField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[41].m_Describe;
  int32_t SequenceSeries;
  int32_t SequenceNo;
};

inline CFTDZenqDisseminationField::CFTDZenqDisseminationField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3034: deposit and withdrawal result
struct CFTDZenqInvestorAccountDepositResField {
  CFTDZenqInvestorAccountDepositResField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[42].m_Describe;
  char BrokerID[11];
  char UserID[16];
  char InvestorID[19];
  char AccountID[13];
  char AccountSeqNo[21];
  double Amount;
  char AmountDirection;
  double Available;
  double Balance;
};

inline CFTDZenqInvestorAccountDepositResField::CFTDZenqInvestorAccountDepositResField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3035: quote input
struct CFTDZenqInputQuoteField {
  CFTDZenqInputQuoteField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[43].m_Describe;
  char BrokerID[11];
  char ExchangeID[11];
  char InvestorID[19];
  char UserID[16];
  char InstrumentID[41];
  char Direction;
  char QuoteSysID[31];
  char UserQuoteLocalID[21];
  char QuoteLocalID[13];
  int32_t BidVolume;
  char BidOffsetFlag;
  char BidHedgeFlag;
  double BidPrice;
  int32_t AskVolume;
  char AskOffsetFlag;
  char AskHedgeFlag;
  double AskPrice;
  char BusinessUnit[21];
  char UserCustom[65];
  char BidUserOrderLocalID[21];
  char AskUserOrderLocalID[21];
  char BidOrderLocalID[13];
  char AskOrderLocalID[13];
  char ReqForQuoteID[31];
  int32_t StandByTime;
  char ClientID[19];
  int32_t SessionID;
  int32_t FrontID;
};

inline CFTDZenqInputQuoteField::CFTDZenqInputQuoteField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3036: quote notification
struct CFTDZenqRtnQuoteField {
  CFTDZenqRtnQuoteField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[44].m_Describe;
  char BrokerID[11];
  char ExchangeID[11];
  char InvestorID[19];
  char UserID[16];
  char InstrumentID[41];
  char Direction;
  char QuoteSysID[31];
  char UserQuoteLocalID[21];
  char QuoteLocalID[13];
  int32_t BidVolume;
  char BidOffsetFlag;
  char BidHedgeFlag;
  double BidPrice;
  int32_t AskVolume;
  char AskOffsetFlag;
  char AskHedgeFlag;
  double AskPrice;
  char BusinessUnit[21];
  char UserCustom[65];
  char BidUserOrderLocalID[21];
  char AskUserOrderLocalID[21];
  char BidOrderLocalID[13];
  char AskOrderLocalID[13];
  char ReqForQuoteID[31];
  int32_t StandByTime;
  char BidOrderSysID[31];
  char AskOrderSysID[31];
  char QuoteStatus;
  char InsertTime[9];
  char CancelTime[9];
  char TradeTime[9];
  char ClientID[19];
  char InsertTimeExchange[9];
  int32_t SessionID;
  int32_t FrontID;
};

inline CFTDZenqRtnQuoteField::CFTDZenqRtnQuoteField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3037: quote action
struct CFTDZenqQuoteActionField {
  CFTDZenqQuoteActionField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[45].m_Describe;
  char BrokerID[11];
  char ExchangeID[11];
  char InvestorID[19];
  char UserID[16];
  char QuoteSysID[31];
  char UserQuoteLocalID[21];
  char UserQuoteActionLocalID[21];
  char ActionFlag;
  char BusinessUnit[21];
  char UserCustom[65];
  char Direction;
  char ClientID[19];
  int32_t SessionID;
  int32_t FrontID;
  char InstrumentID[41];
};

inline CFTDZenqQuoteActionField::CFTDZenqQuoteActionField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3038: request for quote
struct CFTDZenqReqForQuoteField {
  CFTDZenqReqForQuoteField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[46].m_Describe;
  char ReqForQuoteID[31];
  char BrokerID[11];
  char ExchangeID[11];
  char InvestorID[19];
  char UserID[16];
  char InstrumentID[41];
  char Direction;
  char TradingDay[9];
  char ReqForQuoteTime[9];
  char ClientID[19];
};

inline CFTDZenqReqForQuoteField::CFTDZenqReqForQuoteField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3041: market data base attributes
struct CFTDZenqMarketDataBaseField {
  CFTDZenqMarketDataBaseField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[47].m_Describe;
  char TradingDay[9];
  char SettlementGroupID[9];
  int32_t SettlementID;
  double PreSettlementPrice;
  double PreClosePrice;
  double PreOpenInterest;
  double PreDelta;
};

inline CFTDZenqMarketDataBaseField::CFTDZenqMarketDataBaseField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3042: market data static attributes
struct CFTDZenqMarketDataStaticField {
  CFTDZenqMarketDataStaticField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[48].m_Describe;
  double OpenPrice;
  double HighestPrice;
  double LowestPrice;
  double ClosePrice;
  double UpperLimitPrice;
  double LowerLimitPrice;
  double SettlementPrice;
  double CurrDelta;
};

inline CFTDZenqMarketDataStaticField::CFTDZenqMarketDataStaticField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3043: market data last trade attributes
struct CFTDZenqMarketDataLastMatchField {
  CFTDZenqMarketDataLastMatchField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[49].m_Describe;
  double LastPrice;
  int32_t Volume;
  double Turnover;
  double OpenInterest;
};

inline CFTDZenqMarketDataLastMatchField::CFTDZenqMarketDataLastMatchField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3045: market data best price attributes
struct CFTDZenqMarketDataBestPriceField {
  CFTDZenqMarketDataBestPriceField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[50].m_Describe;
  double BidPrice1;
  int32_t BidVolume1;
  double AskPrice1;
  int32_t AskVolume1;
};

inline CFTDZenqMarketDataBestPriceField::CFTDZenqMarketDataBestPriceField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3046: market data bid levels two and three attributes
struct CFTDZenqMarketDataBid23Field {
  CFTDZenqMarketDataBid23Field();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[51].m_Describe;
  double BidPrice2;
  int32_t BidVolume2;
  double BidPrice3;
  int32_t BidVolume3;
};

inline CFTDZenqMarketDataBid23Field::CFTDZenqMarketDataBid23Field() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3047: market data ask levels two and three attributes
struct CFTDZenqMarketDataAsk23Field {
  CFTDZenqMarketDataAsk23Field();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[52].m_Describe;
  double AskPrice2;
  int32_t AskVolume2;
  double AskPrice3;
  int32_t AskVolume3;
};

inline CFTDZenqMarketDataAsk23Field::CFTDZenqMarketDataAsk23Field() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3048: market data bid levels four and five attributes
struct CFTDZenqMarketDataBid45Field {
  CFTDZenqMarketDataBid45Field();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[53].m_Describe;
  double BidPrice4;
  int32_t BidVolume4;
  double BidPrice5;
  int32_t BidVolume5;
};

inline CFTDZenqMarketDataBid45Field::CFTDZenqMarketDataBid45Field() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3049: market data ask levels four and five attributes
struct CFTDZenqMarketDataAsk45Field {
  CFTDZenqMarketDataAsk45Field();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[54].m_Describe;
  double AskPrice4;
  int32_t AskVolume4;
  double AskPrice5;
  int32_t AskVolume5;
};

inline CFTDZenqMarketDataAsk45Field::CFTDZenqMarketDataAsk45Field() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3050: market data update time attributes
struct CFTDZenqMarketDataUpdateTimeField {
  CFTDZenqMarketDataUpdateTimeField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[55].m_Describe;
  char InstrumentID[41];
  char UpdateTime[9];
  int32_t UpdateMillisec;
  char ActionDay[9];
};

inline CFTDZenqMarketDataUpdateTimeField::CFTDZenqMarketDataUpdateTimeField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3051: depth market data
struct CFTDZenqDepthMarketDataField {
  CFTDZenqDepthMarketDataField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[56].m_Describe;
  char TradingDay[9];
  char SettlementGroupID[9];
  int32_t SettlementID;
  double PreSettlementPrice;
  double PreClosePrice;
  double PreOpenInterest;
  double PreDelta;
  double OpenPrice;
  double HighestPrice;
  double LowestPrice;
  double ClosePrice;
  double UpperLimitPrice;
  double LowerLimitPrice;
  double SettlementPrice;
  double CurrDelta;
  double LastPrice;
  int32_t Volume;
  double Turnover;
  double OpenInterest;
  double BidPrice1;
  int32_t BidVolume1;
  double AskPrice1;
  int32_t AskVolume1;
  double BidPrice2;
  int32_t BidVolume2;
  double BidPrice3;
  int32_t BidVolume3;
  double AskPrice2;
  int32_t AskVolume2;
  double AskPrice3;
  int32_t AskVolume3;
  double BidPrice4;
  int32_t BidVolume4;
  double BidPrice5;
  int32_t BidVolume5;
  double AskPrice4;
  int32_t AskVolume4;
  double AskPrice5;
  int32_t AskVolume5;
  char InstrumentID[41];
  char UpdateTime[9];
  int32_t UpdateMillisec;
  char ActionDay[9];
  double HisHighestPrice;
  double HisLowestPrice;
  int32_t LatestVolume;
  int32_t InitVolume;
  int32_t ChangeVolume;
  int32_t BidImplyVolume;
  int32_t AskImplyVolume;
  double AvgPrice;
  char ArbiType;
  char InstrumentID_1[41];
  char InstrumentID_2[41];
  char InstrumentName[41];
  int32_t TotalBidVolume;
  int32_t TotalAskVolume;
  double BandingUpperPrice;
  double BandingLowerPrice;
  double ReferencePrice;
  char ExchangeID[11];
};

inline CFTDZenqDepthMarketDataField::CFTDZenqDepthMarketDataField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3052: information on a subscribed instrument
struct CFTDZenqSpecificInstrumentField {
  CFTDZenqSpecificInstrumentField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[57].m_Describe;
  char InstrumentID[41];
};

inline CFTDZenqSpecificInstrumentField::CFTDZenqSpecificInstrumentField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3053: multicast channel heartbeat
struct CFTDZenqMultiChannelHeartBeatField {
  CFTDZenqMultiChannelHeartBeatField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[58].m_Describe;
  int32_t ZenqMultiChannelHeartBeatTimeOut;
};

inline CFTDZenqMultiChannelHeartBeatField::CFTDZenqMultiChannelHeartBeatField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3054: market data subscription number request
struct CFTDZenqReqMarketTopicField {
  CFTDZenqReqMarketTopicField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[59].m_Describe;
  char ExchangeID[11];
};

inline CFTDZenqReqMarketTopicField::CFTDZenqReqMarketTopicField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3055: market data subscription number response
struct CFTDZenqRspMarketTopicField {
  CFTDZenqRspMarketTopicField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[60].m_Describe;
  char ExchangeID[11];
  int32_t TopicID;
};

inline CFTDZenqRspMarketTopicField::CFTDZenqRspMarketTopicField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3056: price band attributes
struct CFTDZenqMarketDataBandingField {
  CFTDZenqMarketDataBandingField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[61].m_Describe;
  double BandingUpperPrice;
  double BandingLowerPrice;
  double ReferencePrice;
};

inline CFTDZenqMarketDataBandingField::CFTDZenqMarketDataBandingField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3204: combination request
struct CFTDZenqInputMarginCombActionField {
  CFTDZenqInputMarginCombActionField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[62].m_Describe;
  char BrokerID[11];
  char ExchangeID[11];
  char UserID[16];
  char InvestorID[19];
  char HedgeFlag;
  char UserActionLocalID[21];
  char CombInstrumentID[81];
  int32_t CombVolume;
  char CombDirection;
  char ActionLocalID[13];
  char OrderSysID[31];
  char CombActionStatus;
  char Direction;
  char ClientID[19];
};

inline CFTDZenqInputMarginCombActionField::CFTDZenqInputMarginCombActionField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3205: trading code combined position query
struct CFTDZenqQryInvestorCombPositionField {
  CFTDZenqQryInvestorCombPositionField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[63].m_Describe;
  char BrokerID[11];
  char ExchangeID[11];
  char InvestorID[19];
  char HedgeFlag;
  char CombInstrumentID[41];
  char ClientID[19];
};

inline CFTDZenqQryInvestorCombPositionField::CFTDZenqQryInvestorCombPositionField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3206: trading code combined position query response
struct CFTDZenqRspInvestorCombPositionField {
  CFTDZenqRspInvestorCombPositionField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[64].m_Describe;
  char BrokerID[11];
  char ExchangeID[11];
  char Direction;
  char InvestorID[19];
  char HedgeFlag;
  char ClientID[19];
  char CombInstrumentID[41];
  char Leg1InstrumentID[41];
  char Leg2InstrumentID[41];
  int32_t CombPosition;
  int32_t CombFrozenPosition;
  double CombFreeMargin;
  double CombFreeMarginExchange;
};

inline CFTDZenqRspInvestorCombPositionField::CFTDZenqRspInvestorCombPositionField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3207: combination rule
struct CFTDZenqMarginCombinationLegField {
  CFTDZenqMarginCombinationLegField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[65].m_Describe;
  char ExchangeID[11];
  char CombInstrumentID[41];
  int32_t LegID;
  char LegInstrumentID[41];
  char Direction;
  int32_t LegMultiple;
  int32_t Priority;
};

inline CFTDZenqMarginCombinationLegField::CFTDZenqMarginCombinationLegField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
  LegMultiple = 1;
}

// 0x3208: trading code single-leg position query
struct CFTDZenqQryInvestorLegPositionField {
  CFTDZenqQryInvestorLegPositionField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[66].m_Describe;
  char BrokerID[11];
  char ExchangeID[11];
  char InvestorID[19];
  char HedgeFlag;
  char LegInstrumentID[41];
  char ClientID[19];
};

inline CFTDZenqQryInvestorLegPositionField::CFTDZenqQryInvestorLegPositionField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3209: trading code single-leg position query response
struct CFTDZenqRspInvestorLegPositionField {
  CFTDZenqRspInvestorLegPositionField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[67].m_Describe;
  char BrokerID[11];
  char ExchangeID[11];
  char InvestorID[19];
  char HedgeFlag;
  char ClientID[19];
  char InstrumentID[41];
  int32_t LongPosition;
  int32_t ShortPosition;
  double LongMargin;
  double ShortMargin;
  int32_t LongFrozenPosition;
  int32_t ShortFrozenPosition;
  double LongFrozenMargin;
  double ShortFrozenMargin;
  double LongMarginExchange;
  double ShortMarginExchange;
};

inline CFTDZenqRspInvestorLegPositionField::CFTDZenqRspInvestorLegPositionField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x320A: instrument group information query
struct CFTDZenqQryZenqInstrumentGroupField {
  CFTDZenqQryZenqInstrumentGroupField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[68].m_Describe;
  char ExchangeID[11];
  char BrokerID[11];
  char InstrumentID[41];
};

inline CFTDZenqQryZenqInstrumentGroupField::CFTDZenqQryZenqInstrumentGroupField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x320B: instrument group information query response
struct CFTDZenqRspInstrumentGroupField {
  CFTDZenqRspInstrumentGroupField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[69].m_Describe;
  char ExchangeID[11];
  char BrokerID[11];
  char InstrumentID[41];
  char InstrumentGroupID[31];
};

inline CFTDZenqRspInstrumentGroupField::CFTDZenqRspInstrumentGroupField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x320C: combination margin type query
struct CFTDZenqQryClientMarginCombTypeField {
  CFTDZenqQryClientMarginCombTypeField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[70].m_Describe;
  char ExchangeID[11];
  char BrokerID[11];
  char InvestorID[19];
  char HedgeFlag;
  char InstrumentGroupID[31];
};

inline CFTDZenqQryClientMarginCombTypeField::CFTDZenqQryClientMarginCombTypeField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x320D: combination margin type query response
struct CFTDZenqRspClientMarginCombTypeField {
  CFTDZenqRspClientMarginCombTypeField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[71].m_Describe;
  char ExchangeID[11];
  char BrokerID[11];
  char ParticipantID[11];
  char ClientID[19];
  char InstrumentGroupID[31];
  char MarginCombType;
};

inline CFTDZenqRspClientMarginCombTypeField::CFTDZenqRspClientMarginCombTypeField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x320E: investor information query
struct CFTDZenqQryInvestorField {
  CFTDZenqQryInvestorField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[72].m_Describe;
  char BrokerID[11];
  char UserID[16];
  char InvestorID[19];
};

inline CFTDZenqQryInvestorField::CFTDZenqQryInvestorField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x320F: investor information query response
struct CFTDZenqRspInvestorField {
  CFTDZenqRspInvestorField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[73].m_Describe;
  char BrokerID[11];
  char InvestorID[19];
  char InvestorName[31];
  char InstituteCode[41];
  char Department[41];
  char ClientStatus;
  char IdentifiedCardNo[51];
  char IdentifiedCardType[16];
  char TradingRight;
  char InvestorType;
  char DelegatePassword[41];
  char TradePassword[41];
  char MobilePhone[18];
  char OpenAccountDate[9];
  char Phone[18];
  int32_t IsActive;
  char Address[66];
};

inline CFTDZenqRspInvestorField::CFTDZenqRspInvestorField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3250: system time
struct CFTDZenqReqQrySystemTimeField {
  CFTDZenqReqQrySystemTimeField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[74].m_Describe;
  char ExchangeID[11];
};

inline CFTDZenqReqQrySystemTimeField::CFTDZenqReqQrySystemTimeField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3251: system time
struct CFTDZenqRspQrySystemTimeField {
  CFTDZenqRspQrySystemTimeField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[75].m_Describe;
  char ExchangeID[11];
  char SystemTime[9];
};

inline CFTDZenqRspQrySystemTimeField::CFTDZenqRspQrySystemTimeField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3252: combination rule query request
struct CFTDQryZenqMarginCombinationLegField {
  CFTDQryZenqMarginCombinationLegField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[76].m_Describe;
  char ExchangeID[11];
  char CombInstrumentID[41];
  int32_t LegID;
  char LegInstrumentID[41];
  char Direction;
};

inline CFTDQryZenqMarginCombinationLegField::CFTDQryZenqMarginCombinationLegField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3305: investor trading right query
struct CFTDZenqQryInvestorTradingRightField {
  CFTDZenqQryInvestorTradingRightField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[77].m_Describe;
  char InvestorID[19];
};

inline CFTDZenqQryInvestorTradingRightField::CFTDZenqQryInvestorTradingRightField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3306: investor trading right
struct CFTDZenqInvestorTradingRightField {
  CFTDZenqInvestorTradingRightField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[78].m_Describe;
  char InvestorID[19];
  char TradingRight;
};

inline CFTDZenqInvestorTradingRightField::CFTDZenqInvestorTradingRightField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3307: seat available funds query
struct CFTDZenqQrySeatAvailableMoneyField {
  CFTDZenqQrySeatAvailableMoneyField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[79].m_Describe;
  char ExchangeID[11];
  char SeatID[13];
};

inline CFTDZenqQrySeatAvailableMoneyField::CFTDZenqQrySeatAvailableMoneyField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3308: seat available funds
struct CFTDZenqSeatAvailableMoneyField {
  CFTDZenqSeatAvailableMoneyField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[80].m_Describe;
  char ExchangeID[11];
  char SeatID[13];
  double Available;
};

inline CFTDZenqSeatAvailableMoneyField::CFTDZenqSeatAvailableMoneyField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3309: margin template change
struct CFTDZenqMarginTemplateChangeField {
  CFTDZenqMarginTemplateChangeField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[81].m_Describe;
  char MarginTemplateNo[101];
  char MarginTemplateName[41];
  char ExchangeID[11];
  char ProductID[13];
  char InstrumentID[41];
  char HedgeFlag;
  double LongMarginRate;
  double LongMarginAmt;
  double ShortMarginRate;
  double ShortMarginAmt;
  double ExtraMarginRate;
  double ExtraMarginAmt;
  char ProductClass;
};

inline CFTDZenqMarginTemplateChangeField::CFTDZenqMarginTemplateChangeField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x330A: investor margin template change
struct CFTDZenqInvestorMarginTemplateChangeField {
  CFTDZenqInvestorMarginTemplateChangeField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[82].m_Describe;
  char InvestorID[19];
  char MarginTemplateNo[101];
};

inline CFTDZenqInvestorMarginTemplateChangeField::CFTDZenqInvestorMarginTemplateChangeField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x330B: fee template change
struct CFTDZenqFeeTemplateChangeField {
  CFTDZenqFeeTemplateChangeField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[83].m_Describe;
  char FeeTemplateNo[101];
  char FeeTemplateName[41];
  char ExchangeID[11];
  char ProductID[13];
  char InstrumentID[41];
  char HedgeFlag;
  double OpenFeeRate;
  double OpenFeeAmt;
  double OffsetFeeRate;
  double OffsetFeeAmt;
  double OTFeeRate;
  double OTFeeAmt;
  double ExecFeeRate;
  double ExecFeeAmt;
  double PerOrderAmt;
  double PerCancelAmt;
  char ProductClass;
};

inline CFTDZenqFeeTemplateChangeField::CFTDZenqFeeTemplateChangeField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x330C: client fee template change
struct CFTDZenqInvestorFeeTemplateChangeField {
  CFTDZenqInvestorFeeTemplateChangeField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[84].m_Describe;
  char InvestorID[19];
  char FeeTemplateNo[101];
};

inline CFTDZenqInvestorFeeTemplateChangeField::CFTDZenqInvestorFeeTemplateChangeField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x330D: risk warning message
struct CFTDZenqRiskWarningField {
  CFTDZenqRiskWarningField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[85].m_Describe;
  char RiskWarningNo[16];
  char InvestorID[19];
  char RiskWarningType;
  int32_t NeedConfirmation;
  char Abstract[101];
  char Content[501];
};

inline CFTDZenqRiskWarningField::CFTDZenqRiskWarningField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x330E: risk warning message response
struct CFTDZenqRspRiskWarningField {
  CFTDZenqRspRiskWarningField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[86].m_Describe;
  char RiskWarningNo[16];
  char InvestorID[19];
};

inline CFTDZenqRspRiskWarningField::CFTDZenqRspRiskWarningField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x330F: risk warning message confirmation
struct CFTDZenqRiskWarningConfirmationField {
  CFTDZenqRiskWarningConfirmationField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[87].m_Describe;
  char ExchangeID[11];
  char BrokerID[11];
  char UserID[16];
  char InvestorID[19];
  char RiskWarningNo[16];
  char IPAddress[46];
  char MacAddress[21];
};

inline CFTDZenqRiskWarningConfirmationField::CFTDZenqRiskWarningConfirmationField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3310: risk notification
struct CFTDZenqRiskNotifyField {
  CFTDZenqRiskNotifyField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[88].m_Describe;
  char BrokerID[11];
  char SerialNo[31];
  char UserID[16];
  char InvestorID[19];
  char RiskStatus;
  char RiskNotifyWay;
  char RiskNotifyContent[501];
  char CommandDate[9];
  char CommandTime[9];
};

inline CFTDZenqRiskNotifyField::CFTDZenqRiskNotifyField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3311: agent order entry: bind investor
struct CFTDZenqAgentBindInvestorField {
  CFTDZenqAgentBindInvestorField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[89].m_Describe;
  char BrokerID[11];
  char UserID[16];
  char InvestorID[19];
  int32_t BindFlag;
};

inline CFTDZenqAgentBindInvestorField::CFTDZenqAgentBindInvestorField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3350: margin monitoring system broker trading account key request
struct CFTDZenqCFMMCTradingAccountKeyReqField {
  CFTDZenqCFMMCTradingAccountKeyReqField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[90].m_Describe;
  char BrokerID[11];
  char InvestorID[19];
};

inline CFTDZenqCFMMCTradingAccountKeyReqField::CFTDZenqCFMMCTradingAccountKeyReqField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3351: margin monitoring system broker trading account key response
struct CFTDZenqCFMMCTradingAccountKeyRspField {
  CFTDZenqCFMMCTradingAccountKeyRspField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[91].m_Describe;
  char BrokerID[11];
  char ParticipantID[11];
  char AccountID[13];
  int32_t KeyID;
  char CurrentKey[22];
};

inline CFTDZenqCFMMCTradingAccountKeyRspField::CFTDZenqCFMMCTradingAccountKeyRspField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3352: investor settlement result query request
struct CFTDZenqSettlementQryReqField {
  CFTDZenqSettlementQryReqField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[92].m_Describe;
  char BrokerID[11];
  char InvestorID[19];
  char TradingDay[9];
  char SettlementType;
  char StartDay[9];
  char EndDay[9];
};

inline CFTDZenqSettlementQryReqField::CFTDZenqSettlementQryReqField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3353: investor settlement result query response
struct CFTDZenqSettlementRspField {
  CFTDZenqSettlementRspField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[93].m_Describe;
  char TradingDay[9];
  int32_t SettlementID;
  char BrokerID[11];
  char InvestorID[19];
  int32_t SequenceNo;
  char Content[501];
};

inline CFTDZenqSettlementRspField::CFTDZenqSettlementRspField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3354: trading account password update request
struct CFTDZenqTradingAccountPasswordUpdateReqField {
  CFTDZenqTradingAccountPasswordUpdateReqField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[94].m_Describe;
  char BrokerID[11];
  char InvestorID[19];
  char OldPassword[41];
  char NewPassword[41];
  char LogBrokerID[11];
  char LogUserID[16];
};

inline CFTDZenqTradingAccountPasswordUpdateReqField::CFTDZenqTradingAccountPasswordUpdateReqField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3355: trading account password update request response
struct CFTDZenqTradingAccountPasswordUpdateRspField {
  CFTDZenqTradingAccountPasswordUpdateRspField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[95].m_Describe;
  char BrokerID[11];
  char InvestorID[19];
  char OldPassword[41];
  char NewPassword[41];
  char LogBrokerID[11];
  char LogUserID[16];
};

inline CFTDZenqTradingAccountPasswordUpdateRspField::CFTDZenqTradingAccountPasswordUpdateRspField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3358: warehouse receipt offset information query request
struct CFTDZenqEWarrantOffsetFieldReqField {
  CFTDZenqEWarrantOffsetFieldReqField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[96].m_Describe;
  char BrokerID[11];
  char InvestorID[19];
  char ExchangeID[11];
  char InstrumentID[41];
};

inline CFTDZenqEWarrantOffsetFieldReqField::CFTDZenqEWarrantOffsetFieldReqField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3359: warehouse receipt offset information query response
struct CFTDZenqEWarrantOffsetFieldRspField {
  CFTDZenqEWarrantOffsetFieldRspField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[97].m_Describe;
  char BrokerID[11];
  char InvestorID[19];
  char ExchangeID[11];
  char InstrumentID[41];
  char Direction;
  char HedgeFlag;
  int32_t Volume;
};

inline CFTDZenqEWarrantOffsetFieldRspField::CFTDZenqEWarrantOffsetFieldRspField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x335A: transfer serial query request
struct CFTDZenqTransferSerialFieldReqField {
  CFTDZenqTransferSerialFieldReqField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[98].m_Describe;
  char BrokerID[11];
  char UserID[16];
  char AccountID[13];
  char BankID[11];
  char StartDay[9];
  char EndDay[9];
};

inline CFTDZenqTransferSerialFieldReqField::CFTDZenqTransferSerialFieldReqField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x335B: transfer serial query response response
struct CFTDZenqTransferSerialFieldRspField {
  CFTDZenqTransferSerialFieldRspField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[99].m_Describe;
  int32_t PlateSerial;
  char TradeDate[9];
  char TradingDay[9];
  char TradeTime[9];
  char TradeCode[8];
  int32_t SessionID;
  char BankID[11];
  char BankBrchID[19];
  char BankAccType;
  char BankAccount[42];
  char BankSerial[14];
  char BrokerID[11];
  char BrokerBranchID[32];
  char FutureAccType;
  char AccountID[13];
  char InvestorID[19];
  char FutureSerial[19];
  char TransferSource[4];
  char TransferDirection[3];
  char IdCardType;
  char IdentifiedCardNo[51];
  char CurrencyID[5];
  double TradeAmount;
  double CustFee;
  double BrokerFee;
  char AvailabilityFlag;
  char OperatorCode[18];
  char BankNewAccount[42];
  char RtnCode[21];
  char RtnMsg[51];
};

inline CFTDZenqTransferSerialFieldRspField::CFTDZenqTransferSerialFieldRspField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x335C: bank-futures contract relation query
struct CFTDZenqAccountregisterReqField {
  CFTDZenqAccountregisterReqField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[100].m_Describe;
  char BrokerID[11];
  char UserID[16];
  char InvestorID[19];
  char BankID[11];
};

inline CFTDZenqAccountregisterReqField::CFTDZenqAccountregisterReqField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x335D: bank-futures contract relation query response
struct CFTDZenqAccountregisterRspField {
  CFTDZenqAccountregisterRspField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[101].m_Describe;
  char TradeDate[9];
  char BankID[11];
  char BankBrchID[19];
  char BankAccount[42];
  char BrokerID[11];
  char InvestorID[19];
  char AccountID[13];
  char IdCardType;
  char IdentifiedCardNo[51];
  char CustomerName[52];
  char CurrencyID[5];
  char OpenOrDestroy;
  char RegDate[9];
  char OutDate[9];
  int32_t TID;
  char CustType;
  char BankAccType;
};

inline CFTDZenqAccountregisterRspField::CFTDZenqAccountregisterRspField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3360: transfer request
struct CFTDZenqTransferFieldReqField {
  CFTDZenqTransferFieldReqField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[102].m_Describe;
  char TradeCode[3];
  char TradeSource[3];
  char BankType[3];
  char BankID[10];
  char BankBrchID[10];
  char BrokerType[3];
  char BrokerID[11];
  char BrokerBranchID[10];
  char TradeDate[10];
  char TradeTime[10];
  char SendSourceSerial[34];
  char SendSourceReletedSerial[34];
  char ResendFlag[3];
  char TransferDirFlag[3];
  char CurrencyID[5];
  char CustomerName[34];
  char IdCardType[4];
  char IdentifiedCardNo[34];
  char CustType[3];
  char OrganCustNo[27];
  char BankAccount[34];
  char BankAccountType[4];
  char BankBranchID[10];
  char BankAccountPwdType1[3];
  char BankAccountPwdEnc1[3];
  char BankAccountPwd1[34];
  char BankAccountPwdType2[3];
  char BankAccountPwdEnc2[3];
  char BankAccountPwd2[34];
  char AccountID[13];
  char AccountType[4];
  char AccountPwdType1[3];
  char AccountPwdEnc1[3];
  char AccountPwd1[34];
  char AccountPwdType2[3];
  char AccountPwdEnc2[3];
  char AccountPwd2[34];
  char Digest[130];
  double TradeAmount;
  double CurrentBalance;
  double UsableBalance;
  double WithdrawableBalance;
  char TradingDay[10];
  char UserID[16];
  char InvestorID[19];
  char RevReference[34];
};

inline CFTDZenqTransferFieldReqField::CFTDZenqTransferFieldReqField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3361: account information query request
struct CFTDZenqAccountFieldReqField {
  CFTDZenqAccountFieldReqField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[103].m_Describe;
  char TradeCode[3];
  char TradeSource[3];
  char BankType[3];
  char BankID[10];
  char BankBrchID[10];
  char BrokerType[3];
  char BrokerID[11];
  char UserID[16];
  char InvestorID[19];
  char BrokerBranchID[10];
  char TradeDate[10];
  char TradeTime[10];
  char SendSourceSerial[34];
  char SendSourceReletedSerial[34];
  char CurrencyID[5];
  char CustomerName[34];
  char IdCardType[4];
  char IdentifiedCardNo[34];
  char CustType[3];
  char OrganCustNo[27];
  char BankAccount[34];
  char BankAccountType[4];
  char BankBranchID[10];
  char BankAccountPwdType1[3];
  char BankAccountPwdEnc1[3];
  char BankAccountPwd1[34];
  char BankAccountPwdType2[3];
  char BankAccountPwdEnc2[3];
  char BankAccountPwd2[34];
  char AccountID[13];
  char AccountType[4];
  char AccountPwdType1[3];
  char AccountPwdEnc1[3];
  char AccountPwd1[34];
  char AccountPwdType2[3];
  char AccountPwdEnc2[3];
  char AccountPwd2[34];
  char Digest[130];
  char TradingDay[10];
};

inline CFTDZenqAccountFieldReqField::CFTDZenqAccountFieldReqField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3362: account information query request response
struct CFTDZenqAccountFieldRspField {
  CFTDZenqAccountFieldRspField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[104].m_Describe;
  char TradeCode[3];
  char TradeSource[3];
  char BankType[3];
  char BankID[10];
  char BankBrchID[10];
  char BrokerType[3];
  char BrokerID[11];
  char UserID[16];
  char InvestorID[19];
  char BrokerBranchID[10];
  char TradeDate[10];
  char TradeTime[10];
  char SendSourceSerial[34];
  char SendSourceReletedSerial[34];
  char CurrencyID[5];
  char CustomerName[34];
  char IdCardType[4];
  char IdentifiedCardNo[34];
  char CustType[3];
  char OrganCustNo[27];
  char BankAccount[34];
  char BankAccountType[4];
  char BankBranchID[10];
  char BankAccountPwdType1[3];
  char BankAccountPwdEnc1[3];
  char BankAccountPwd1[34];
  char BankAccountPwdType2[3];
  char BankAccountPwdEnc2[3];
  char BankAccountPwd2[34];
  char AccountID[13];
  char AccountType[4];
  char AccountPwdType1[3];
  char AccountPwdEnc1[3];
  char AccountPwd1[34];
  char AccountPwdType2[3];
  char AccountPwdEnc2[3];
  char AccountPwd2[34];
  char Digest[130];
  char TradingDay[10];
  char LogBrokerID[11];
  char LogUserID[16];
  double CurrentBalance;
  double UsableBalance;
  double WithdrawableBalance;
  double FrozenBalance;
};

inline CFTDZenqAccountFieldRspField::CFTDZenqAccountFieldRspField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3363: account information query notification
struct CFTDZenqAccountFieldRtnField {
  CFTDZenqAccountFieldRtnField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[105].m_Describe;
  char TradeCode[3];
  char TradeSource[3];
  char BankType[3];
  char BankID[10];
  char BankBrchID[10];
  char BrokerType[3];
  char BrokerID[11];
  char UserID[16];
  char InvestorID[19];
  char BrokerBranchID[10];
  char TradeDate[10];
  char TradeTime[10];
  char SendSourceSerial[34];
  char SendSourceReletedSerial[34];
  char CurrencyID[5];
  char CustomerName[34];
  char IdCardType[4];
  char IdentifiedCardNo[34];
  char CustType[3];
  char OrganCustNo[27];
  char BankAccount[34];
  char BankAccountType[4];
  char BankBranchID[10];
  char BankAccountPwdType1[3];
  char BankAccountPwdEnc1[3];
  char BankAccountPwd1[34];
  char BankAccountPwdType2[3];
  char BankAccountPwdEnc2[3];
  char BankAccountPwd2[34];
  char AccountID[13];
  char AccountType[4];
  char AccountPwdType1[3];
  char AccountPwdEnc1[3];
  char AccountPwd1[34];
  char AccountPwdType2[3];
  char AccountPwdEnc2[3];
  char AccountPwd2[34];
  char Digest[130];
  char TradingDay[10];
  char LogBrokerID[11];
  char LogUserID[16];
  double BankUseAmount;
  double BankFetchAmount;
};

inline CFTDZenqAccountFieldRtnField::CFTDZenqAccountFieldRtnField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3365: bank-futures account opening or closing request information
struct CFTDZenqSignUpOrCancleAccountReqFieldField {
  CFTDZenqSignUpOrCancleAccountReqFieldField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[106].m_Describe;
  char TradeCode[3];
  char TradeSource[3];
  char BankType[3];
  char BankID[10];
  char BankBrchID[10];
  char BrokerType[3];
  char BrokerID[11];
  char BrokerBranchID[10];
  char TradeDate[10];
  char TradeTime[10];
  char SendSourceSerial[34];
  char SendSourceReletedSerial[34];
  char CurrencyID[5];
  char CustomerName[34];
  char IdCardType[4];
  char IdentifiedCardNo[34];
  char CustType[3];
  char OrganCustNo[27];
  char BankAccount[34];
  char BankAccountType[4];
  char BankBranchID[10];
  char BankAccountPwdType1[3];
  char BankAccountPwdEnc1[3];
  char BankAccountPwd1[34];
  char BankAccountPwdType2[3];
  char BankAccountPwdEnc2[3];
  char BankAccountPwd2[34];
  char AccountID[13];
  char AccountType[4];
  char AccountPwdType1[3];
  char AccountPwdEnc1[3];
  char AccountPwd1[34];
  char AccountPwdType2[3];
  char AccountPwdEnc2[3];
  char AccountPwd2[34];
  char Digest[130];
  char TradingDay[10];
  char UserID[16];
  char InvestorID[19];
  char Gender[3];
  char CountryCode[5];
  char Address[66];
  char ZipCode[10];
  char Telephone[18];
  char MobilePhone[18];
  char Fax[18];
  char EMail[66];
  char Bp[18];
  char BankAccountName[66];
  char BankAccountStatus[3];
  char BankAccountRegisterDate[10];
  char BankAccountValidDate[10];
  char AccountName[66];
  char AccountStatus[3];
  char AccountRegisterDate[10];
  char AccountValidDate[10];
  char CashExCode[3];
  char BookSeq[34];
  double CurrentBalance;
};

inline CFTDZenqSignUpOrCancleAccountReqFieldField::CFTDZenqSignUpOrCancleAccountReqFieldField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3366: bank-futures bank account change information
struct CFTDZenqChangeAccountReqFieldField {
  CFTDZenqChangeAccountReqFieldField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[107].m_Describe;
  char TradeCode[3];
  char TradeSource[3];
  char BankType[3];
  char BankID[10];
  char BankBrchID[10];
  char BrokerType[3];
  char BrokerID[11];
  char BrokerBranchID[10];
  char TradeDate[10];
  char TradeTime[10];
  char SendSourceSerial[34];
  char SendSourceReletedSerial[34];
  char CurrencyID[5];
  char CustomerName[34];
  char IdCardType[4];
  char IdentifiedCardNo[34];
  char CustType[3];
  char OrganCustNo[27];
  char OldBankAccount[34];
  char OldBankAccountType[4];
  char OldBankBranchID[10];
  char OldBankAccountPwdType1[3];
  char OldBankAccountPwdEnc1[3];
  char OldBankAccountPwd1[34];
  char OldBankAccountPwdType2[3];
  char OldBankAccountPwdEnc2[3];
  char OldBankAccountPwd2[34];
  char OldBankAccountName[66];
  char OldBankAccountStatus[3];
  char OldBankAccountRegisterDate[10];
  char OldBankAccountValidDate[10];
  char NewBankAccount[34];
  char NewBankAccountType[4];
  char NewBankBranchID[10];
  char NewBankAccountPwdType1[3];
  char NewBankAccountPwdEnc1[3];
  char NewBankAccountPwd1[34];
  char NewBankAccountPwdType2[3];
  char NewBankAccountPwdEnc2[3];
  char NewBankAccountPwd2[34];
  char NewBankAccountName[66];
  char NewBankAccountStatus[3];
  char NewBankAccountRegisterDate[10];
  char NewBankAccountValidDate[10];
  char AccountID[13];
  char AccountType[4];
  char AccountPwdType1[3];
  char AccountPwdEnc1[3];
  char AccountPwd1[34];
  char AccountPwdType2[3];
  char AccountPwdEnc2[3];
  char AccountPwd2[34];
  char TradingDay[10];
  char UserID[16];
  char InvestorID[19];
  char Gender[3];
  char CountryCode[5];
  char Address[66];
  char ZipCode[10];
  char Telephone[18];
  char MobilePhone[18];
  char Fax[18];
  char EMail[66];
  char Bp[18];
  char AccountName[66];
  char AccountStatus[3];
  char AccountRegisterDate[10];
  char AccountValidDate[10];
  char CashExCode[3];
};

inline CFTDZenqChangeAccountReqFieldField::CFTDZenqChangeAccountReqFieldField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3367: bank-futures bank account change response
struct CFTDZenqChangeAccountRspFieldField {
  CFTDZenqChangeAccountRspFieldField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[108].m_Describe;
  char TradeCode[3];
  char TradeSource[3];
  char BankType[3];
  char BankID[10];
  char BankBrchID[10];
  char BrokerType[3];
  char BrokerID[11];
  char BrokerBranchID[10];
  char TradeDate[10];
  char TradeTime[10];
  char SendSourceSerial[34];
  char SendSourceReletedSerial[34];
  char CurrencyID[5];
  char BankAccount[34];
  char BankAccountType[4];
  char BankBranchID[10];
  char BankAccountPwdType1[3];
  char BankAccountPwdEnc1[3];
  char BankAccountPwd1[34];
  char BankAccountPwdType2[3];
  char BankAccountPwdEnc2[3];
  char BankAccountPwd2[34];
  char AccountID[13];
  char AccountType[4];
  char AccountPwdType1[3];
  char AccountPwdEnc1[3];
  char AccountPwd1[34];
  char AccountPwdType2[3];
  char AccountPwdEnc2[3];
  char AccountPwd2[34];
  char Digest[130];
  char TradingDay[10];
  char UserID[16];
  char InvestorID[19];
};

inline CFTDZenqChangeAccountRspFieldField::CFTDZenqChangeAccountRspFieldField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x336A: transfer notification
struct CFTDZenqTransferFieldRtnField {
  CFTDZenqTransferFieldRtnField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[109].m_Describe;
  char TradeCode[3];
  char TradeSource[3];
  char BankType[3];
  char BankID[10];
  char BankBrchID[10];
  char BrokerType[3];
  char BrokerID[11];
  char BrokerBranchID[10];
  char TradeDate[10];
  char TradeTime[10];
  char SendSourceSerial[34];
  char SendSourceReletedSerial[34];
  char ResendFlag[3];
  char TransferDirFlag[3];
  char CurrencyID[5];
  char CustomerName[34];
  char IdCardType[4];
  char IdentifiedCardNo[34];
  char CustType[3];
  char OrganCustNo[27];
  char BankAccount[34];
  char BankAccountType[4];
  char BankBranchID[10];
  char BankAccountPwdType1[3];
  char BankAccountPwdEnc1[3];
  char BankAccountPwd1[34];
  char BankAccountPwdType2[3];
  char BankAccountPwdEnc2[3];
  char BankAccountPwd2[34];
  char AccountID[13];
  char AccountType[4];
  char AccountPwdType1[3];
  char AccountPwdEnc1[3];
  char AccountPwd1[34];
  char AccountPwdType2[3];
  char AccountPwdEnc2[3];
  char AccountPwd2[34];
  char Digest[130];
  double TradeAmount;
  double CurrentBalance;
  double UsableBalance;
  double WithdrawableBalance;
  char TradingDay[10];
  char UserID[16];
  char InvestorID[19];
  char RevReference[34];
  char LogBrokerID[11];
  char LogUserID[16];
  char SecondSerial[34];
};

inline CFTDZenqTransferFieldRtnField::CFTDZenqTransferFieldRtnField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x336B: transfer notification
struct CFTDZenqJSDMoneyField {
  CFTDZenqJSDMoneyField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[110].m_Describe;
  char UserID[16];
  char BrokerID[11];
  char InvestorID[19];
  char AccountID[13];
  char BankID[11];
  double TradeAmount;
  char FrozenRefrence[19];
  int32_t JSDSerial;
};

inline CFTDZenqJSDMoneyField::CFTDZenqJSDMoneyField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x336C: bank-futures account opening or closing response notification information
struct CFTDZenqSignUpOrCancleAccountRspFieldField {
  CFTDZenqSignUpOrCancleAccountRspFieldField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[111].m_Describe;
  char TradeCode[3];
  char TradeSource[3];
  char BankType[3];
  char BankID[10];
  char BankBrchID[10];
  char BrokerType[3];
  char BrokerID[11];
  char BrokerBranchID[10];
  char TradeDate[10];
  char TradeTime[10];
  char SendSourceSerial[34];
  char SendSourceReletedSerial[34];
  char CurrencyID[5];
  char CustomerName[34];
  char IdCardType[4];
  char IdentifiedCardNo[34];
  char CustType[3];
  char OrganCustNo[27];
  char BankAccount[34];
  char BankAccountType[4];
  char BankBranchID[10];
  char BankAccountPwdType1[3];
  char BankAccountPwdEnc1[3];
  char BankAccountPwd1[34];
  char BankAccountPwdType2[3];
  char BankAccountPwdEnc2[3];
  char BankAccountPwd2[34];
  char AccountID[13];
  char AccountType[4];
  char AccountPwdType1[3];
  char AccountPwdEnc1[3];
  char AccountPwd1[34];
  char AccountPwdType2[3];
  char AccountPwdEnc2[3];
  char AccountPwd2[34];
  char Digest[130];
  char TradingDay[10];
  char UserID[16];
  char InvestorID[19];
  char CashExCode[3];
  double CurrentBalance;
};

inline CFTDZenqSignUpOrCancleAccountRspFieldField::CFTDZenqSignUpOrCancleAccountRspFieldField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x336D: bank contract status query request
struct CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField {
  CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[112].m_Describe;
  char UserID[16];
  char InvestorID[19];
  char BrokerID[11];
  char AccountID[13];
  char BankID[10];
  char BankAccount[34];
  char CurrencyID[5];
};

inline CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField::CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x336E: bank contract status query response
struct CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField {
  CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[113].m_Describe;
  char UserID[16];
  char InvestorID[19];
  char BrokerID[11];
  char AccountID[13];
  char BankID[10];
  char BankAccount[34];
  char OpenAccountDate[10];
  char CancleAccountDate[10];
  char SignUPOrCancleStatus[10];
  char SignUPOrCancleRtnCode[10];
  char SignUPOrCancleRtnMsg[34];
  char CurrencyID[5];
};

inline CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField::CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x336F: funds movement notification
struct CFTDZenqSyncMoneyTransferField {
  CFTDZenqSyncMoneyTransferField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[114].m_Describe;
  char BrokerID[11];
  char AccountID[13];
  char BankID[10];
  char BankAccount[34];
  char Currency[5];
  double Amount;
  char SyncTransMoneyEvent;
  char TradeCode[3];
  char TradeSource;
  char TransSerialNo[34];
  char SecondSerialNo[34];
  char UserID[16];
  char Date[9];
  char Time[9];
};

inline CFTDZenqSyncMoneyTransferField::CFTDZenqSyncMoneyTransferField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3370: contracted bank query request
struct CFTDZenqQryContractBankReqField {
  CFTDZenqQryContractBankReqField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[115].m_Describe;
  char BrokerID[11];
  char BankID[10];
};

inline CFTDZenqQryContractBankReqField::CFTDZenqQryContractBankReqField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3371: contracted bank query response
struct CFTDZenqQryContractBankRspField {
  CFTDZenqQryContractBankRspField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[116].m_Describe;
  char BrokerID[11];
  char BankID[10];
  char BankName[66];
};

inline CFTDZenqQryContractBankRspField::CFTDZenqQryContractBankRspField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3429: exercise input
struct CFTDZenqInputExecOrderField {
  CFTDZenqInputExecOrderField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[117].m_Describe;
  char BrokerID[11];
  char ExchangeID[11];
  char OrderSysID[31];
  char InvestorID[19];
  char UserID[16];
  char InstrumentID[41];
  char UserOrderLocalID[21];
  char OrderType;
  char DeliveryFlag;
  char HedgeFlag;
  int32_t Volume;
  char UserCustom[65];
  char ActionDay[9];
  int32_t BusinessLocalID;
  char BusinessUnit[21];
  char OffsetFlag;
  int32_t SessionID;
  int32_t FrontID;
  char ClientID[19];
};

inline CFTDZenqInputExecOrderField::CFTDZenqInputExecOrderField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x342A: exercise action input
struct CFTDZenqInputExecOrderActionField {
  CFTDZenqInputExecOrderActionField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[118].m_Describe;
  char ExchangeID[11];
  char OrderSysID[31];
  char BrokerID[11];
  char InvestorID[19];
  char UserID[16];
  char UserOrderActionLocalID[21];
  char UserOrderLocalID[21];
  char ActionFlag;
  int32_t VolumeChange;
  int32_t BusinessLocalID;
  char OrderType;
  int32_t SessionID;
  int32_t FrontID;
  char ClientID[19];
  char InstrumentID[41];
};

inline CFTDZenqInputExecOrderActionField::CFTDZenqInputExecOrderActionField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x342B: exercise notification
struct CFTDZenqExecOrderField {
  CFTDZenqExecOrderField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[119].m_Describe;
  char BrokerID[11];
  char ExchangeID[11];
  char OrderSysID[31];
  char InvestorID[19];
  char UserID[16];
  char InstrumentID[41];
  char UserOrderLocalID[21];
  char OrderType;
  char DeliveryFlag;
  char HedgeFlag;
  int32_t Volume;
  char UserCustom[65];
  char ActionDay[9];
  int32_t BusinessLocalID;
  char BusinessUnit[21];
  char TradingDay[9];
  char ParticipantID[11];
  char OrderUserID[16];
  char ClientID[19];
  char SeatID[13];
  char InsertTime[9];
  char OrderLocalID[13];
  char OrderSource;
  char OrderStatus;
  char CancelTime[9];
  char CancelUserID[16];
  char InsertTimeExchange[9];
  char OffsetFlag;
  int32_t SessionID;
  int32_t FrontID;
};

inline CFTDZenqExecOrderField::CFTDZenqExecOrderField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x342E: margin preference parameter query request
struct CFTDZenqReqQryMarginPrefParamField {
  CFTDZenqReqQryMarginPrefParamField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[120].m_Describe;
  char BrokerID[11];
  char ExchangeID[11];
  char HedgeFlag;
  char CombInstrumentID[81];
  char CombInstrumentName[81];
};

inline CFTDZenqReqQryMarginPrefParamField::CFTDZenqReqQryMarginPrefParamField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x342F: margin preference parameter query response
struct CFTDZenqRspQryMarginPrefParamField {
  CFTDZenqRspQryMarginPrefParamField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[121].m_Describe;
  char BrokerID[11];
  char ExchangeID[11];
  char HedgeFlag;
  char CombInstrumentID[81];
  char CombInstrumentName[81];
  char CombType;
  char Leg1InstrumentID[41];
  char Leg1ProductID[13];
  char Leg1Direction;
  char Leg1HedgeFlag;
  double Leg1SettlementPrice;
  char Leg2InstrumentID[41];
  char Leg2ProductID[13];
  char Leg2Direction;
  char Leg2HedgeFlag;
  double Leg2SettlementPrice;
  int32_t Priority;
  char TradeEna;
  int32_t LegMultiple;
  double MarginAdjRatio;
  char Leg1ProductClass;
  char Leg2ProductClass;
};

inline CFTDZenqRspQryMarginPrefParamField::CFTDZenqRspQryMarginPrefParamField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
  LegMultiple = 1;
}

// 0x3430: look-through supervision client information
struct CFTDZenqDSUserInfoField {
  CFTDZenqDSUserInfoField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[122].m_Describe;
  char AppID[31];
  char AuthCode[17];
  char EncryptType;
};

inline CFTDZenqDSUserInfoField::CFTDZenqDSUserInfoField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3431: look-through supervision client certification request information
struct CFTDZenqDSUserCertReqDataField {
  CFTDZenqDSUserCertReqDataField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[123].m_Describe;
  char AppID[31];
  char UserCertReqData[801];
  int32_t TotalNum;
  int32_t CurrentNum;
};

inline CFTDZenqDSUserCertReqDataField::CFTDZenqDSUserCertReqDataField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3432: look-through supervision client certification response information
struct CFTDZenqDSUserCertRspDataField {
  CFTDZenqDSUserCertRspDataField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[124].m_Describe;
  char AppID[31];
  char AppIDType;
  char UserCertRspData[801];
  int32_t TotalNum;
  int32_t CurrentNum;
};

inline CFTDZenqDSUserCertRspDataField::CFTDZenqDSUserCertRspDataField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3433: look-through supervision client information collected data
struct CFTDZenqDSLocalSystemDataField {
  CFTDZenqDSLocalSystemDataField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[125].m_Describe;
  char AppID[31];
  char ExceptionFlag;
  char LocalSystemData[801];
};

inline CFTDZenqDSLocalSystemDataField::CFTDZenqDSLocalSystemDataField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3434: look-through supervision relay check of client information
struct CFTDZenqDSProxyCheckUserInfoField {
  CFTDZenqDSProxyCheckUserInfoField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[126].m_Describe;
  char AppID[31];
  char AuthCode[17];
  char EncryptType;
};

inline CFTDZenqDSProxyCheckUserInfoField::CFTDZenqDSProxyCheckUserInfoField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3436: look-through supervision terminal certification information received at a relay
struct CFTDZenqDSProxyUserCertInField {
  CFTDZenqDSProxyUserCertInField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[127].m_Describe;
  char UserCertReqInfo[4097];
};

inline CFTDZenqDSProxyUserCertInField::CFTDZenqDSProxyUserCertInField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3437: look-through supervision terminal certification reply at a relay
struct CFTDZenqDSProxyUserCertOutField {
  CFTDZenqDSProxyUserCertOutField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[128].m_Describe;
  char UserCertRspInfo[4097];
  int32_t UserCertRspInfoLen;
};

inline CFTDZenqDSProxyUserCertOutField::CFTDZenqDSProxyUserCertOutField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3435: look-through supervision relay submitted information
struct CFTDZenqDSProxySubmitDataField {
  CFTDZenqDSProxySubmitDataField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[129].m_Describe;
  char AppID[31];
  char TerminalPubNetIP[40];
  char TerminalPubNetPort[6];
  char TerminalLoginTime[20];
  char ExceptionFlag;
  char RelayID[31];
  char TerminalSystemData[801];
};

inline CFTDZenqDSProxySubmitDataField::CFTDZenqDSProxySubmitDataField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3438: look-through supervision offline-entrusted client information
struct CFTDZenqDSOfflineInfoField {
  CFTDZenqDSOfflineInfoField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[130].m_Describe;
  char AppID[31];
  char InvestorID[19];
  char InvestorTel[21];
};

inline CFTDZenqDSOfflineInfoField::CFTDZenqDSOfflineInfoField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3439: look-through supervision information, used to streamline the login flow
struct CFTDZenqDSAppInfoField {
  CFTDZenqDSAppInfoField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[131].m_Describe;
  char AppID[31];
  char AppIDType;
  char LocalInfoHash[65];
  int32_t IsToSubmitProxyDSLocalInfo;
};

inline CFTDZenqDSAppInfoField::CFTDZenqDSAppInfoField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x350A: trading code combination margin type
struct CFTDZenqClientMarginCombTypeField {
  CFTDZenqClientMarginCombTypeField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[132].m_Describe;
  char ExchangeID[11];
  char BrokerID[11];
  char ParticipantID[11];
  char ClientID[19];
  char InstrumentGroupID[31];
  char MarginCombType;
};

inline CFTDZenqClientMarginCombTypeField::CFTDZenqClientMarginCombTypeField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x350B: exchange compliance parameters
struct CFTDZenqComplianceParamField {
  CFTDZenqComplianceParamField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[133].m_Describe;
  char BrokerID[11];
  char InvestorID[19];
  char ExchangeID[11];
  char ClientID[19];
  int32_t DailyMaxOrder;
  int32_t DailyMaxOrderAction;
  int32_t DailyMaxErrorOrder;
  int32_t DailyMaxOrderVolume;
  int32_t DailyMaxOrderActionVolume;
};

inline CFTDZenqComplianceParamField::CFTDZenqComplianceParamField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x350E: trading code single-leg position
struct CFTDZenqClientLegPositionField {
  CFTDZenqClientLegPositionField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[134].m_Describe;
  char BrokerID[11];
  char ExchangeID[11];
  char InvestorID[19];
  char HedgeFlag;
  char ClientID[19];
  char InstrumentID[41];
  int32_t LongPosition;
  int32_t ShortPosition;
  double LongMargin;
  double ShortMargin;
  int32_t LongFrozenPosition;
  int32_t ShortFrozenPosition;
  double LongFrozenMargin;
  double ShortFrozenMargin;
  double LongMarginExchange;
  double ShortMarginExchange;
};

inline CFTDZenqClientLegPositionField::CFTDZenqClientLegPositionField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x350F: position trade details
struct CFTDZenqPositionDealDetailsField {
  CFTDZenqPositionDealDetailsField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[135].m_Describe;
  char BrokerID[11];
  char ExchangeID[11];
  char ClientID[19];
  char TradeID[21];
  char CombTradeID[21];
  char CombInstrumentID[81];
  char InstrumentID[41];
  char Direction;
  char InvestorID[19];
  char HedgeFlag;
  int32_t Position;
  double UsedMargin;
  int32_t FrozenPosition;
  double DealPrice;
  char ArbiType;
  char CombDirection;
};

inline CFTDZenqPositionDealDetailsField::CFTDZenqPositionDealDetailsField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3510: system status
struct CFTDZenqSystemStatusField {
  CFTDZenqSystemStatusField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[136].m_Describe;
  char ExchangeID[11];
  char TradingDay[9];
  char SystemStatus;
};

inline CFTDZenqSystemStatusField::CFTDZenqSystemStatusField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3512: member funds query
struct CFTDZenqQryPartAccountField {
  CFTDZenqQryPartAccountField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[137].m_Describe;
  char ExchangeID[11];
  char ParticipantID[11];
};

inline CFTDZenqQryPartAccountField::CFTDZenqQryPartAccountField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3513: member funds
struct CFTDZenqPartAccountField {
  CFTDZenqPartAccountField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[138].m_Describe;
  char ExchangeID[11];
  char ParticipantID[11];
  double PreBalance;
  double CurrMargin;
  double CloseProfit;
  double Premium;
  double Deposit;
  double Withdraw;
  double Balance;
  double Available;
  char AccountID[13];
  double FrozenMargin;
  double FrozenPremium;
  double BaseReserve;
};

inline CFTDZenqPartAccountField::CFTDZenqPartAccountField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3514: credit limit query query
struct CFTDZenqQryCreditLimitField {
  CFTDZenqQryCreditLimitField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[139].m_Describe;
  char ExchangeID[11];
  char ParticipantID[11];
  char ClearingPartID[11];
};

inline CFTDZenqQryCreditLimitField::CFTDZenqQryCreditLimitField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3515: credit limit query
struct CFTDZenqCreditLimitField {
  CFTDZenqCreditLimitField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[140].m_Describe;
  char ExchangeID[11];
  char TradingDay[9];
  char SettlementGroupID[9];
  int32_t SettlementID;
  double PreBalance;
  double CurrMargin;
  double CloseProfit;
  double Premium;
  double Deposit;
  double Withdraw;
  double Balance;
  double Available;
  char ParticipantID[11];
  char ClearingPartID[11];
  double FrozenMargin;
  double FrozenPremium;
};

inline CFTDZenqCreditLimitField::CFTDZenqCreditLimitField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3600: simulated trading account information
struct CFTDZenqSimTradeAccountInfoField {
  CFTDZenqSimTradeAccountInfoField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[141].m_Describe;
  char CustomerName[52];
  char IdentifiedCardNo[51];
  char MobilePhone[42];
  char EMail[42];
  char PassWord[41];
  char UserID[16];
};

inline CFTDZenqSimTradeAccountInfoField::CFTDZenqSimTradeAccountInfoField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3610: message notification
struct CFTDZenqMsgNotifyField {
  CFTDZenqMsgNotifyField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[142].m_Describe;
  char Range;
  char BrokerID[11];
  char UserID[16];
  char InvestorID[19];
  char ReSend;
  char Source;
  char MsgContent[501];
  char MsgNumber[27];
  char CommandDate[9];
  char CommandTime[9];
  char MsgSubject[65];
};

inline CFTDZenqMsgNotifyField::CFTDZenqMsgNotifyField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3611: historical order query
struct CFTDZenqQryHisOrderField {
  CFTDZenqQryHisOrderField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[143].m_Describe;
  char BrokerID[11];
  char UserID[16];
  char ExchangeID[11];
  char InvestorID[19];
  char OrderSysID[31];
  char InstrumentID[41];
  char OrderStatus;
  char OrderType;
  char ClientID[19];
  char BeginDate[9];
  char EndDate[9];
};

inline CFTDZenqQryHisOrderField::CFTDZenqQryHisOrderField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3612: historical trade query
struct CFTDZenqQryHisTradeField {
  CFTDZenqQryHisTradeField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[144].m_Describe;
  char BrokerID[11];
  char UserID[16];
  char ExchangeID[11];
  char InvestorID[19];
  char TradeID[21];
  char InstrumentID[41];
  char ClientID[19];
  char BeginDate[9];
  char EndDate[9];
};

inline CFTDZenqQryHisTradeField::CFTDZenqQryHisTradeField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3613: funds change
struct CFTDZenqInvestorAccountChangeField {
  CFTDZenqInvestorAccountChangeField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[145].m_Describe;
  char BrokerID[11];
  char InvestorID[19];
  char AccountID[13];
  double PreBalance;
  double Deposit;
  double Withdraw;
  double FrozenMargin;
  double FrozenFee;
  double FrozenPremium;
  double Fee;
  double CloseProfit;
  double PositionProfit;
  double Available;
  double LongFrozenMargin;
  double ShortFrozenMargin;
  double LongMargin;
  double ShortMargin;
  double ReleaseMargin;
  double DynamicRights;
  double TodayInOut;
  double Margin;
  double Premium;
  double Risk;
  double PreAvailable;
  int32_t TotalFrozenPos;
  double OtherFee;
  double Balance;
  double Mortgage;
  char Currency[5];
  char TradingStatus;
  char MoneyStatus;
  double PreCurrencyPledge;
  double CurrencyPledgeIn;
  double CurrencyPledgeOut;
  double CurrencyExchangeIn;
  double CurrencyExchangeOut;
  double FrozenMoney;
  double MinGuarntee;
  double WithdrawRatioAllowed;
  double DeliveryMargin;
  double WithdrawAllowed;
  double PreDepositEnd;
  double PreCurrencyPledgeOut;
  double CurrencyUnPledgeIn;
  double CurrencyUnPledgeOut;
  char UserID[16];
  char HasPosOrTrade;
  double PositionProfitByDeal;
  double CloseProfitByDeal;
  char MoneyCalcCfg[21];
  double ExchangeOutFrozenMoney;
  double ExchangeOpenFrozenMoney;
  double MarginExchange;
  double LongMarginExchange;
  double ShortMarginExchange;
  double ReleaseMarginExchange;
  double DeliveryMarginExchange;
  double LongOptionMarketValue;
  double ShortOptionMarketValue;
  double MarketValue;
  double TotalFrozen;
  double PremiumIn;
  double PremiumOut;
  double FrozenExecFee;
};

inline CFTDZenqInvestorAccountChangeField::CFTDZenqInvestorAccountChangeField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3614: position change
struct CFTDZenqClientPositionChangeField {
  CFTDZenqClientPositionChangeField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[146].m_Describe;
  char BrokerID[11];
  char ExchangeID[11];
  char InvestorID[19];
  char InstrumentID[41];
  char ClientID[19];
  char Direction;
  char HedgeFlag;
  double PreSettlementPrice;
  int32_t PrePosition;
  int32_t Position;
  int32_t OpenPosition;
  int32_t ClosePosition;
  int32_t LegPosition;
  int32_t CombPosition;
  int32_t YdPositionRemain;
  int32_t TodayPositionRemain;
  int32_t FrozenOpenPosition;
  int32_t FrozenClosingPosition;
  int32_t FrozenClosingYdPosition;
  int32_t FrozenClosingTodayPosition;
  int32_t FrozenExecPosition;
  int32_t FrozenAbandonExecPosition;
  double UsedMargin;
  double FrozenMargin;
  double LegUsedMargin;
  double LegFrozenMargin;
  double CombUsedMargin;
  double CombFrozenMargin;
  double UsedMarginExchange;
  double LegUsedMarginExchange;
  double CombUsedMarginExchange;
  double PositionCostByDeal;
  double PositionCostBySettl;
  double PositionProfitPrice;
  double CloseProfitBySettl;
  double CloseProfitByDeal;
  double PositionProfitBySettl;
  double PositionProfitByDeal;
  char Currency[5];
  double OptMarketValue;
  double TASPositionCost;
  int32_t TASPosition;
  double InOutTheMoneyValue;
  char UserID[16];
  int32_t TodayFrozenExecPosition;
  int32_t YdFrozenExecPosition;
  int32_t TodayFrozenAbandonExecPosition;
  int32_t YdFrozenAbandonExecPosition;
};

inline CFTDZenqClientPositionChangeField::CFTDZenqClientPositionChangeField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3615: allow position change notification
struct CFTDZenqEnableRtnMoneyPositoinChangeField {
  CFTDZenqEnableRtnMoneyPositoinChangeField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[147].m_Describe;
  int32_t TradeMoneyChangeFlag;
  int32_t MDMoneyChangeFlag;
  int32_t TradePositiioinChangeFlag;
  int32_t MDPositiioinChangeFlag;
};

inline CFTDZenqEnableRtnMoneyPositoinChangeField::CFTDZenqEnableRtnMoneyPositoinChangeField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3616: currency pledge
struct CFTDZenqCurrencyPledgeField {
  CFTDZenqCurrencyPledgeField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[148].m_Describe;
  char BrokerID[11];
  char AccountID[13];
  char AccountSeqNo[21];
  char SrcCurrency[5];
  double SrcAmount;
  char DestCurrency[5];
  double DestAmount;
  char Action;
  char TradingDay[9];
  char TradingTime[9];
};

inline CFTDZenqCurrencyPledgeField::CFTDZenqCurrencyPledgeField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3617: failed order query request
struct CFTDZenqQryOrderFailedField {
  CFTDZenqQryOrderFailedField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[149].m_Describe;
  char BrokerID[11];
  char UserID[16];
  char ExchangeID[11];
  char InvestorID[19];
  char UserOrderLocalID[21];
  char InstrumentID[41];
  char OrderType;
  char ClientID[19];
};

inline CFTDZenqQryOrderFailedField::CFTDZenqQryOrderFailedField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3618: failed order query response
struct CFTDZenqOrderInsertFailedField {
  CFTDZenqOrderInsertFailedField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[150].m_Describe;
  char BrokerID[11];
  char ExchangeID[11];
  char OrderSysID[31];
  char InvestorID[19];
  char UserID[16];
  int32_t SeatNo;
  char InstrumentID[41];
  char UserOrderLocalID[21];
  char OrderPriceType;
  char Direction;
  char OffsetFlag;
  char HedgeFlag;
  double LimitPrice;
  int32_t Volume;
  char TimeCondition;
  char GTDDate[9];
  char VolumeCondition;
  int32_t MinVolume;
  double StopPrice;
  char ForceCloseReason;
  int32_t IsAutoSuspend;
  char BusinessUnit[21];
  char UserCustom[65];
  int32_t BusinessLocalID;
  char ActionDay[9];
  char ArbiType;
  char TradingDay[9];
  char ParticipantID[11];
  char OrderUserID[16];
  char ClientID[19];
  char SeatID[13];
  char InsertTime[9];
  char OrderLocalID[13];
  char OrderSource;
  char OrderStatus;
  char CancelTime[9];
  char CancelUserID[16];
  int32_t VolumeTraded;
  int32_t VolumeRemain;
  char OrderType;
  char DeliveryFlag;
  char ErrorMsg[81];
};

inline CFTDZenqOrderInsertFailedField::CFTDZenqOrderInsertFailedField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3619: void order action
struct CFTDZenqDropOrderField {
  CFTDZenqDropOrderField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[151].m_Describe;
  char ExchangeID[11];
  char BrokerID[11];
  char InvestorID[19];
  char UserID[16];
  char OrderLocalID[13];
  char Direction;
  char SeatID[13];
};

inline CFTDZenqDropOrderField::CFTDZenqDropOrderField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x361A: exchange order query
struct CFTDZenqApiExQryOrderField {
  CFTDZenqApiExQryOrderField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[152].m_Describe;
  char BrokerID[11];
  char ExchangeID[11];
  char ParticipantID[11];
  char OrderSysID[31];
  char InstrumentID[41];
  char ClientID[19];
  char SeatID[13];
};

inline CFTDZenqApiExQryOrderField::CFTDZenqApiExQryOrderField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x361B: freeze and unfreeze
struct CFTDZenqSyncFrozenInvestorField {
  CFTDZenqSyncFrozenInvestorField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[153].m_Describe;
  char BrokerID[11];
  char UserID[16];
  char InvestorID[19];
  char PasswordType;
  char FrozenReason;
  char FrozenAction;
  char SeqNo[31];
  char OperateSource[21];
  char OperateDest[21];
  char Operator[52];
  char Date[9];
  char Time[9];
};

inline CFTDZenqSyncFrozenInvestorField::CFTDZenqSyncFrozenInvestorField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x361C: maximum order volume query request
struct CFTDZenqReqQueryMaxOrderVolumeField {
  CFTDZenqReqQueryMaxOrderVolumeField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[154].m_Describe;
  char BrokerID[11];
  char InvestorID[19];
  char ClientID[19];
  char ExchangeID[11];
  char InstrumentID[41];
  char Direction;
  char HedgeFlag;
  char OffsetFlag;
  double Price;
};

inline CFTDZenqReqQueryMaxOrderVolumeField::CFTDZenqReqQueryMaxOrderVolumeField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x361D: maximum order volume query response
struct CFTDZenqRspQueryMaxOrderVolumeField {
  CFTDZenqRspQueryMaxOrderVolumeField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[155].m_Describe;
  char BrokerID[11];
  char InvestorID[19];
  char ClientID[19];
  char ExchangeID[11];
  char InstrumentID[41];
  char Direction;
  char HedgeFlag;
  char OffsetFlag;
  double Price;
  int32_t MaxVolume;
};

inline CFTDZenqRspQueryMaxOrderVolumeField::CFTDZenqRspQueryMaxOrderVolumeField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x361E: message query request
struct CFTDAPIZenqQryInputMsgNotifyField {
  CFTDAPIZenqQryInputMsgNotifyField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[156].m_Describe;
  char BrokerID[11];
  char InvestorID[19];
  char MsgNumber[27];
};

inline CFTDAPIZenqQryInputMsgNotifyField::CFTDAPIZenqQryInputMsgNotifyField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x361F: message query response
struct CFTDZenqRspQryMsgNotifyField {
  CFTDZenqRspQryMsgNotifyField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[157].m_Describe;
  char BrokerID[11];
  char UserID[16];
  char InvestorID[19];
  char MsgContent[501];
  char MsgNumber[27];
};

inline CFTDZenqRspQryMsgNotifyField::CFTDZenqRspQryMsgNotifyField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3620: position detail query request
struct CFTDZenqReqQryInvestorPositionDetailField {
  CFTDZenqReqQryInvestorPositionDetailField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[158].m_Describe;
  char BrokerID[11];
  char ExchangeID[11];
  char UserID[16];
  char InvestorID[19];
  char InstrumentID[41];
  char ClientID[19];
};

inline CFTDZenqReqQryInvestorPositionDetailField::CFTDZenqReqQryInvestorPositionDetailField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3621: combined position detail query request
struct CFTDZenqReqQryInvestorPositionCombDetailField {
  CFTDZenqReqQryInvestorPositionCombDetailField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[159].m_Describe;
  char BrokerID[11];
  char ExchangeID[11];
  char UserID[16];
  char InvestorID[19];
  char CombInstrumentID[81];
  char ClientID[19];
};

inline CFTDZenqReqQryInvestorPositionCombDetailField::CFTDZenqReqQryInvestorPositionCombDetailField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3622: position detail query request response
struct CFTDZenqRspQryInvestorPositionDetailField {
  CFTDZenqRspQryInvestorPositionDetailField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[160].m_Describe;
  char BrokerID[11];
  char ExchangeID[11];
  char ClientID[19];
  char InstrumentID[41];
  char PositionType;
  char CombInstrumentID[81];
  char CombType;
  int32_t Priority;
  char Direction;
  char HedgeFlag;
  char TradeID[21];
  char OpenDate[9];
  char OpenTime[9];
  double DealPrice;
  double PreSettlementPrice;
  char YestodayPosType;
  int32_t Position;
  double LegUsedMargin;
  double LegMarginToUse;
  int32_t LegID;
  char CombTradeID[21];
  int32_t ClosePosition;
  double CloseAmount;
  double LegUsedMarginExchange;
  double LegMarginToUseExchange;
  double CloseProfitBySettl;
  double CloseProfitByDeal;
  double PositionProfitBySettl;
  double PositionProfitByDeal;
};

inline CFTDZenqRspQryInvestorPositionDetailField::CFTDZenqRspQryInvestorPositionDetailField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3623: position combination detail query request response
struct CFTDZenqRspQryInvestorPositionCombDetailField {
  CFTDZenqRspQryInvestorPositionCombDetailField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[161].m_Describe;
  char BrokerID[11];
  char ExchangeID[11];
  char ClientID[19];
  char InstrumentID[41];
  char CombInstrumentID[81];
  int32_t LegID;
  char Direction;
  char HedgeFlag;
  char TradeID[21];
  char OpenDate[9];
  char OpenTime[9];
  double DealPrice;
  double PreSettlementPrice;
  char CombTradeID[21];
  char CombType;
  int32_t Priority;
  int32_t CombPosition;
  double CombUsedMargin;
  double CombMarginToUse;
  double CombUsedMarginExchange;
  double CombMarginToUseExchange;
  double CloseProfitBySettl;
  double CloseProfitByDeal;
  double PositionProfitBySettl;
  double PositionProfitByDeal;
};

inline CFTDZenqRspQryInvestorPositionCombDetailField::CFTDZenqRspQryInvestorPositionCombDetailField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3624: API flow-limit parameters
struct CFTDZenqApiReqLimitField {
  CFTDZenqApiReqLimitField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[162].m_Describe;
  int32_t TradeMaxPerSec;
  int32_t QueryMaxPerSec;
  int32_t TradeUnFinishPerSec;
  int32_t QueryUnFinishPerSec;
  int32_t TradeUnlimitSec;
  int32_t QueryUnlimitSec;
  int32_t TradeUnlimitNum;
  int32_t QueryUnlimitNum;
};

inline CFTDZenqApiReqLimitField::CFTDZenqApiReqLimitField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3625: option hedge setting input request
struct CFTDZenqInputExecSelfCloseField {
  CFTDZenqInputExecSelfCloseField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[163].m_Describe;
  char BrokerID[11];
  char ExchangeID[11];
  char UserID[16];
  char InvestorID[19];
  char InstrumentID[41];
  char UserSelfCloseLocalID[21];
  char SelfCloseFlag;
  char HedgeFlag;
  int32_t Volume;
  char BusinessUnit[21];
  char Currency[5];
  char ClientID[19];
};

inline CFTDZenqInputExecSelfCloseField::CFTDZenqInputExecSelfCloseField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3626: option hedge setting input response
struct CFTDZenqExecSelfCloseField {
  CFTDZenqExecSelfCloseField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[164].m_Describe;
  char BrokerID[11];
  char ExchangeID[11];
  char UserID[16];
  char InvestorID[19];
  char InstrumentID[41];
  char UserSelfCloseLocalID[21];
  char SelfCloseFlag;
  char HedgeFlag;
  int32_t Volume;
  char BusinessUnit[21];
  char Currency[5];
  int32_t SessionID;
  int32_t FrontID;
  char SubmitStatus;
  char TradingDay[9];
  char SelfCloseSysID[21];
  char InsertDate[9];
  char InsertTime[9];
  char InsertTimeExchange[9];
  char CancelTime[9];
  char ExecResult;
  char ActiveFlag;
  char ClientID[19];
};

inline CFTDZenqExecSelfCloseField::CFTDZenqExecSelfCloseField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3627: option hedge setting input cancel request
struct CFTDZenqInputExecSelfCloseActionField {
  CFTDZenqInputExecSelfCloseActionField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[165].m_Describe;
  char BrokerID[11];
  char ExchangeID[11];
  char UserID[16];
  char InvestorID[19];
  char InstrumentID[41];
  char HedgeFlag;
  char UserSelfCloseActionLocalID[21];
  char SelfCloseSysID[21];
  int32_t SessionID;
  int32_t FrontID;
  char UserSelfCloseLocalID[21];
  char SelfCloseFlag;
  char ClientID[19];
};

inline CFTDZenqInputExecSelfCloseActionField::CFTDZenqInputExecSelfCloseActionField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3628: option hedge setting input cancel response
struct CFTDZenqExecSelfCloseActionField {
  CFTDZenqExecSelfCloseActionField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[166].m_Describe;
  char BrokerID[11];
  char ExchangeID[11];
  char UserID[16];
  char InvestorID[19];
  char InstrumentID[41];
  char HedgeFlag;
  char UserSelfCloseActionLocalID[21];
  char SelfCloseSysID[21];
  int32_t SessionID;
  int32_t FrontID;
  char UserSelfCloseLocalID[21];
  char SelfCloseFlag;
  int32_t Volume;
  char SubmitStatus;
  char TradingDay[9];
  char InsertDate[9];
  char InsertTime[9];
  char InsertTimeExchange[9];
  char CancelTime[9];
  char ExecResult;
  char ActiveFlag;
  char ClientID[19];
};

inline CFTDZenqExecSelfCloseActionField::CFTDZenqExecSelfCloseActionField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3629: spot underlying previous day's close price query request
struct CFTDZenqQrySpotPrevClosePriceField {
  CFTDZenqQrySpotPrevClosePriceField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[167].m_Describe;
  char BrokerID[11];
  char ExchangeID[11];
  char ProductID[13];
  char ProductClass;
};

inline CFTDZenqQrySpotPrevClosePriceField::CFTDZenqQrySpotPrevClosePriceField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3630: spot underlying previous day's close price query response
struct CFTDZenqSportClosePriceField {
  CFTDZenqSportClosePriceField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[168].m_Describe;
  char BrokerID[11];
  char ExchangeID[11];
  char ProductID[13];
  char TradingDay[9];
  char UnderlyingInstrID[41];
  double PreClosePrice;
  char ProductClass;
};

inline CFTDZenqSportClosePriceField::CFTDZenqSportClosePriceField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3631: option trade cost query request
struct CFTDZenqQryOptionTradeCostField {
  CFTDZenqQryOptionTradeCostField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[169].m_Describe;
  char BrokerID[11];
  char UserID[16];
  char InvestorID[19];
  char ExchangeID[11];
  char InstrumentID[41];
  char HedgeFlag;
  double InputPrice;
  double UnderlyingPrice;
};

inline CFTDZenqQryOptionTradeCostField::CFTDZenqQryOptionTradeCostField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3632: option trade cost query response
struct CFTDZenqOptionTradeCostField {
  CFTDZenqOptionTradeCostField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[170].m_Describe;
  char BrokerID[11];
  char UserID[16];
  char InvestorID[19];
  char ExchangeID[11];
  char InstrumentID[41];
  char HedgeFlag;
  double InputPrice;
  double UnderlyingPrice;
  double FixedMargin;
  double MiniMargin;
  double Premium;
  double FixedMarginExchange;
  double MiniMarginExchange;
};

inline CFTDZenqOptionTradeCostField::CFTDZenqOptionTradeCostField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3633: combination and split request query request
struct CFTDZenqQryInputCombActionField {
  CFTDZenqQryInputCombActionField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[171].m_Describe;
  char BrokerID[11];
  char ExchangeID[11];
  char UserID[16];
  char InvestorID[19];
  char HedgeFlag;
  char CombInstrumentID[81];
  char CombDirection;
  char Direction;
  char ClientID[19];
};

inline CFTDZenqQryInputCombActionField::CFTDZenqQryInputCombActionField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3634: combination and split request query response
struct CFTDZenqQryCombActionField {
  CFTDZenqQryCombActionField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[172].m_Describe;
  char BrokerID[11];
  char ExchangeID[11];
  char UserID[16];
  char InvestorID[19];
  char HedgeFlag;
  char CombInstrumentID[81];
  char CombDirection;
  char Direction;
  int32_t CombVolume;
  char ActionLocalID[13];
  char OrderSysID[31];
  char CombActionStatus;
  char ClientID[19];
};

inline CFTDZenqQryCombActionField::CFTDZenqQryCombActionField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3635: product information query request
struct CFTDZenqQryProductField {
  CFTDZenqQryProductField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[173].m_Describe;
  char BrokerID[11];
  char ExchangeID[11];
  char ProductID[13];
  char ProductClass;
  char ProductType;
};

inline CFTDZenqQryProductField::CFTDZenqQryProductField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3636: product information query response
struct CFTDZenqProductField {
  CFTDZenqProductField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[174].m_Describe;
  char BrokerID[11];
  char ExchangeID[11];
  char ProductID[13];
  char ProductClass;
  char ProductType;
  char ProductName[41];
  char ProductStatus;
  char Currency[5];
  int32_t VolumeMultiple;
};

inline CFTDZenqProductField::CFTDZenqProductField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3637: product status push interface
struct CFTDZenqProductStatusField {
  CFTDZenqProductStatusField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[175].m_Describe;
  char BrokerID[11];
  char ExchangeID[11];
  char ProductID[13];
  char ProductName[41];
  char ProductStatus;
  char Currency[5];
  char ProductClass;
  int32_t VolumeMultiple;
  char ProductType;
};

inline CFTDZenqProductStatusField::CFTDZenqProductStatusField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3638: option hedge setting query interface
struct CFTDZenqQryExecSelfCloseField {
  CFTDZenqQryExecSelfCloseField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[176].m_Describe;
  char BrokerID[11];
  char ExchangeID[11];
  char UserID[16];
  char InvestorID[19];
  char InstrumentID[41];
  char ActiveFlag;
  char SelfCloseFlag;
  char InsertTimeStart[9];
  char InsertTimeEnd[9];
  char ClientID[19];
};

inline CFTDZenqQryExecSelfCloseField::CFTDZenqQryExecSelfCloseField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3639: combination request cancel
struct CFTDZenqAPIInputMarginCombCancelField {
  CFTDZenqAPIInputMarginCombCancelField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[177].m_Describe;
  char BrokerID[11];
  char ExchangeID[11];
  char OrderSysID[31];
  char InvestorID[19];
  char UserID[16];
  char CancelUserActionLocalID[21];
  char CombInstrumentID[81];
  char ClientID[19];
};

inline CFTDZenqAPIInputMarginCombCancelField::CFTDZenqAPIInputMarginCombCancelField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x363A: combination request cancel response
struct CFTDZenqAPIMarginCombCancelField {
  CFTDZenqAPIMarginCombCancelField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[178].m_Describe;
  char BrokerID[11];
  char ExchangeID[11];
  char OrderSysID[31];
  char InvestorID[19];
  char UserID[16];
  char CancelUserActionLocalID[21];
  char CombInstrumentID[81];
  char ClientID[19];
  char HedgeFlag;
  char Direction;
  char CombDirection;
  int32_t CombVolume;
  char CombActionStatus;
};

inline CFTDZenqAPIMarginCombCancelField::CFTDZenqAPIMarginCombCancelField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x363B: funds floating profit and loss change
struct CFTDZenqInvestorAccountProfitChangeField {
  CFTDZenqInvestorAccountProfitChangeField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[179].m_Describe;
  char BrokerID[11];
  char InvestorID[19];
  char AccountID[13];
  char Currency[5];
  double Margin;
  double LongMargin;
  double ShortMargin;
  double LongOptionMarketValue;
  double ShortOptionMarketValue;
  double MarketValue;
  double WithdrawAllowed;
  double Risk;
  double DynamicRights;
  double Available;
  double PositionProfit;
  double PositionProfitByDeal;
  char UserID[16];
};

inline CFTDZenqInvestorAccountProfitChangeField::CFTDZenqInvestorAccountProfitChangeField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x363C: position floating profit and loss change
struct CFTDZenqClientPositionProfitChangeField {
  CFTDZenqClientPositionProfitChangeField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[180].m_Describe;
  char BrokerID[11];
  char InvestorID[19];
  char ClientID[19];
  char InstrumentID[41];
  char Direction;
  char HedgeFlag;
  char ExchangeID[11];
  char Currency[5];
  double UsedMargin;
  double LegUsedMargin;
  double CombUsedMargin;
  double PositionProfitBySettl;
  double PositionProfitByDeal;
  double OptMarketValue;
  double TASPositionCost;
  int32_t TASPosition;
  double InOutTheMoneyValue;
  char UserID[16];
};

inline CFTDZenqClientPositionProfitChangeField::CFTDZenqClientPositionProfitChangeField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x363D: administrative order
struct CFTDZenqReqAdminOrderInsertField {
  CFTDZenqReqAdminOrderInsertField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[181].m_Describe;
  char ExchangeID[11];
  char InstrumentID[41];
  char AdminOrderCommand;
  char ClearingPartID[11];
  char ParticipantID[11];
  double Amount;
  char SettlementGroupID[9];
};

inline CFTDZenqReqAdminOrderInsertField::CFTDZenqReqAdminOrderInsertField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x363E: administrative order request
struct CFTDZenqRspAdminOrderInsertField {
  CFTDZenqRspAdminOrderInsertField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[182].m_Describe;
  char ExchangeID[11];
  char InstrumentID[41];
  char AdminOrderCommand;
  char ClearingPartID[11];
  char ParticipantID[11];
  double Amount;
  char SettlementGroupID[9];
};

inline CFTDZenqRspAdminOrderInsertField::CFTDZenqRspAdminOrderInsertField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x363F: allow position change notification
struct CFTDZenqEnableRtnMoneyPositoinChangeOldField {
  CFTDZenqEnableRtnMoneyPositoinChangeOldField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[183].m_Describe;
  int32_t Enable;
};

inline CFTDZenqEnableRtnMoneyPositoinChangeOldField::CFTDZenqEnableRtnMoneyPositoinChangeOldField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3640: switch trading centre request
struct CFTDZenqReqChangeCenterField {
  CFTDZenqReqChangeCenterField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[184].m_Describe;
  char BrokerID[11];
  char UserID[16];
  int32_t NewCenterID;
  int32_t OldCenterID;
  char InvestorID[19];
};

inline CFTDZenqReqChangeCenterField::CFTDZenqReqChangeCenterField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3641: switch trading centre response
struct CFTDZenqRspChangeCenterField {
  CFTDZenqRspChangeCenterField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[185].m_Describe;
  char BrokerID[11];
  char UserID[16];
  int32_t NewCenterID;
  int32_t OldCenterID;
  char InvestorID[19];
};

inline CFTDZenqRspChangeCenterField::CFTDZenqRspChangeCenterField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3642: trading centre query request
struct CFTDZenqQryTradeCenterField {
  CFTDZenqQryTradeCenterField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[186].m_Describe;
  char BrokerID[11];
  char InvestorID[19];
  char UserID[16];
};

inline CFTDZenqQryTradeCenterField::CFTDZenqQryTradeCenterField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3643: trading centre query response
struct CFTDZenqRspTradeCenterField {
  CFTDZenqRspTradeCenterField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[187].m_Describe;
  char BrokerID[11];
  char InvestorID[19];
  char UserID[16];
  int32_t CenterID;
  int32_t IsBelonged;
  int32_t IsLoggedin;
  char CenterInfo[201];
};

inline CFTDZenqRspTradeCenterField::CFTDZenqRspTradeCenterField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3645: first package flag
struct CFTDZenqFirstPackageField {
  CFTDZenqFirstPackageField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[188].m_Describe;
  char IsFirstPackage;
};

inline CFTDZenqFirstPackageField::CFTDZenqFirstPackageField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3646: exchange id of the market data
struct CFTDZenqMarketExchangeIDField {
  CFTDZenqMarketExchangeIDField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[189].m_Describe;
  char ExchangeID[11];
};

inline CFTDZenqMarketExchangeIDField::CFTDZenqMarketExchangeIDField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3647: parked order insert
struct CFTDZenqParkedOrderInsertField {
  CFTDZenqParkedOrderInsertField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[190].m_Describe;
  char BrokerID[11];
  char ExchangeID[11];
  char InvestorID[19];
  char UserID[16];
  int32_t SeatNo;
  char InstrumentID[41];
  char UserOrderLocalID[21];
  char OrderPriceType;
  char Direction;
  char OffsetFlag;
  char HedgeFlag;
  double LimitPrice;
  int32_t Volume;
  char TimeCondition;
  char GTDDate[9];
  char VolumeCondition;
  int32_t MinVolume;
  double StopPrice;
  char ForceCloseReason;
  int32_t IsAutoSuspend;
  char BusinessUnit[21];
  char UserCustom[65];
  int32_t BusinessLocalID;
  char ActionDay[9];
  char ArbiType;
  char ClientID[19];
  int32_t SessionID;
  int32_t FrontID;
  char ParkedOrderStatus;
};

inline CFTDZenqParkedOrderInsertField::CFTDZenqParkedOrderInsertField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3648: conditional order insert
struct CFTDZenqConditionalOrderInsertField {
  CFTDZenqConditionalOrderInsertField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[191].m_Describe;
  char BrokerID[11];
  char ExchangeID[11];
  char InvestorID[19];
  char UserID[16];
  int32_t SeatNo;
  char InstrumentID[41];
  char UserOrderLocalID[21];
  char OrderPriceType;
  char Direction;
  char OffsetFlag;
  char HedgeFlag;
  double LimitPrice;
  int32_t Volume;
  char TimeCondition;
  char GTDDate[9];
  char VolumeCondition;
  int32_t MinVolume;
  double StopPrice;
  char ForceCloseReason;
  int32_t IsAutoSuspend;
  char BusinessUnit[21];
  char UserCustom[65];
  int32_t BusinessLocalID;
  char ActionDay[9];
  char ArbiType;
  char ClientID[19];
  int32_t SessionID;
  int32_t FrontID;
  char ConditionalOrderStatus;
};

inline CFTDZenqConditionalOrderInsertField::CFTDZenqConditionalOrderInsertField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3649: parked order cancel
struct CFTDZenqParkedOrderActionField {
  CFTDZenqParkedOrderActionField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[192].m_Describe;
  char ExchangeID[11];
  char BrokerID[11];
  char InvestorID[19];
  char UserID[16];
  char UserOrderActionLocalID[21];
  char UserOrderLocalID[21];
  int32_t BusinessLocalID;
  char ClientID[19];
  int32_t SessionID;
  int32_t FrontID;
  char InstrumentID[41];
};

inline CFTDZenqParkedOrderActionField::CFTDZenqParkedOrderActionField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x364A: conditional order cancel
struct CFTDZenqConditionalOrderActionField {
  CFTDZenqConditionalOrderActionField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[193].m_Describe;
  char ExchangeID[11];
  char BrokerID[11];
  char InvestorID[19];
  char UserID[16];
  char UserOrderActionLocalID[21];
  char UserOrderLocalID[21];
  int32_t BusinessLocalID;
  char ClientID[19];
  int32_t SessionID;
  int32_t FrontID;
  char InstrumentID[41];
};

inline CFTDZenqConditionalOrderActionField::CFTDZenqConditionalOrderActionField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x364B: parked order query request
struct CFTDZenqQryParkedOrderField {
  CFTDZenqQryParkedOrderField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[194].m_Describe;
  char BrokerID[11];
  char UserID[16];
  char ExchangeID[11];
  char InvestorID[19];
  char UserOrderLocalID[21];
  char InstrumentID[41];
  char ParkedOrderStatus;
  char Direction;
  char ClientID[19];
  int32_t SessionID;
  int32_t FrontID;
};

inline CFTDZenqQryParkedOrderField::CFTDZenqQryParkedOrderField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x364C: parked order query response
struct CFTDZenqParkedOrderField {
  CFTDZenqParkedOrderField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[195].m_Describe;
  char BrokerID[11];
  char ExchangeID[11];
  char InvestorID[19];
  char UserID[16];
  int32_t SeatNo;
  char InstrumentID[41];
  char UserOrderLocalID[21];
  char OrderPriceType;
  char Direction;
  char OffsetFlag;
  char HedgeFlag;
  double LimitPrice;
  int32_t Volume;
  char TimeCondition;
  char GTDDate[9];
  char VolumeCondition;
  int32_t MinVolume;
  double StopPrice;
  char ForceCloseReason;
  int32_t IsAutoSuspend;
  char BusinessUnit[21];
  char UserCustom[65];
  int32_t BusinessLocalID;
  char ActionDay[9];
  char ArbiType;
  char ClientID[19];
  int32_t SessionID;
  int32_t FrontID;
  char ParkedOrderStatus;
  char UserOrderActionLocalID[21];
  char InsertTime[9];
  char CancelTime[9];
};

inline CFTDZenqParkedOrderField::CFTDZenqParkedOrderField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x364D: conditional order query request
struct CFTDZenqQryConditionalOrderField {
  CFTDZenqQryConditionalOrderField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[196].m_Describe;
  char BrokerID[11];
  char UserID[16];
  char ExchangeID[11];
  char InvestorID[19];
  char UserOrderLocalID[21];
  char InstrumentID[41];
  char ConditionalOrderStatus;
  char Direction;
  char ClientID[19];
  int32_t SessionID;
  int32_t FrontID;
};

inline CFTDZenqQryConditionalOrderField::CFTDZenqQryConditionalOrderField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x364E: conditional order query response
struct CFTDZenqConditionalOrderField {
  CFTDZenqConditionalOrderField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[197].m_Describe;
  char BrokerID[11];
  char ExchangeID[11];
  char InvestorID[19];
  char UserID[16];
  int32_t SeatNo;
  char InstrumentID[41];
  char UserOrderLocalID[21];
  char OrderPriceType;
  char Direction;
  char OffsetFlag;
  char HedgeFlag;
  double LimitPrice;
  int32_t Volume;
  char TimeCondition;
  char GTDDate[9];
  char VolumeCondition;
  int32_t MinVolume;
  double StopPrice;
  char ForceCloseReason;
  int32_t IsAutoSuspend;
  char BusinessUnit[21];
  char UserCustom[65];
  int32_t BusinessLocalID;
  char ActionDay[9];
  char ArbiType;
  char ClientID[19];
  int32_t SessionID;
  int32_t FrontID;
  char ConditionalOrderStatus;
  char UserOrderActionLocalID[21];
  char InsertTime[9];
  char CancelTime[9];
};

inline CFTDZenqConditionalOrderField::CFTDZenqConditionalOrderField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x364F: exercise query request
struct CFTDZenqQryExecOrderField {
  CFTDZenqQryExecOrderField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[198].m_Describe;
  char BrokerID[11];
  char UserID[16];
  char ExchangeID[11];
  char InvestorID[19];
  char OrderSysID[31];
  char InstrumentID[41];
  char OrderStatus;
  char OrderType;
  char ClientID[19];
};

inline CFTDZenqQryExecOrderField::CFTDZenqQryExecOrderField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3655: quote query request
struct CFTDZenqQryQuoteField {
  CFTDZenqQryQuoteField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[199].m_Describe;
  char BrokerID[11];
  char UserID[16];
  char InvestorID[19];
  char ExchangeID[11];
  char InstrumentID[41];
  char QuoteStatus;
  char Direction;
  char QuoteSysID[31];
  char ClientID[19];
};

inline CFTDZenqQryQuoteField::CFTDZenqQryQuoteField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3656: quote query response
struct CFTDZenqQuoteField {
  CFTDZenqQuoteField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[200].m_Describe;
  char BrokerID[11];
  char ExchangeID[11];
  char InvestorID[19];
  char UserID[16];
  char InstrumentID[41];
  char Direction;
  char QuoteSysID[31];
  char UserQuoteLocalID[21];
  char QuoteLocalID[13];
  int32_t BidVolume;
  char BidOffsetFlag;
  char BidHedgeFlag;
  double BidPrice;
  int32_t AskVolume;
  char AskOffsetFlag;
  char AskHedgeFlag;
  double AskPrice;
  char BusinessUnit[21];
  char UserCustom[65];
  char BidUserOrderLocalID[21];
  char AskUserOrderLocalID[21];
  char BidOrderLocalID[13];
  char AskOrderLocalID[13];
  char ReqForQuoteID[31];
  int32_t StandByTime;
  char BidOrderSysID[31];
  char AskOrderSysID[31];
  char QuoteStatus;
  char InsertTime[9];
  char CancelTime[9];
  char TradeTime[9];
  char ClientID[19];
  char InsertTimeExchange[9];
  char ParticipantID[11];
  char SeatID[13];
  char AccountID[13];
  char TradingDay[9];
  char ClearingPartID[11];
  char IPAddress[46];
  char MacAddress[21];
  char UserProductInfo[41];
  int32_t SessionID;
  int32_t FrontID;
};

inline CFTDZenqQuoteField::CFTDZenqQuoteField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3700: Qilt symbol information
struct CFTDZenqQiltSymbolField {
  CFTDZenqQiltSymbolField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[201].m_Describe;
  char QiltSymbol[51];
};

inline CFTDZenqQiltSymbolField::CFTDZenqQiltSymbolField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3701: market data appended field
struct CFTDZenqMarketAppendField {
  CFTDZenqMarketAppendField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[202].m_Describe;
  double AvgPrice;
};

inline CFTDZenqMarketAppendField::CFTDZenqMarketAppendField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3702: historical transfer serial query request
struct CFTDZenqHisTransferSerialFieldReqField {
  CFTDZenqHisTransferSerialFieldReqField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[203].m_Describe;
  char BrokerID[11];
  char UserID[16];
  char AccountID[13];
  char BankID[11];
  char StartDay[9];
  char EndDay[9];
};

inline CFTDZenqHisTransferSerialFieldReqField::CFTDZenqHisTransferSerialFieldReqField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3703: historical transfer serial query response response
struct CFTDZenqHisTransferSerialFieldRspField {
  CFTDZenqHisTransferSerialFieldRspField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_FtdDescribes[204].m_Describe;
  int32_t PlateSerial;
  char TradeDate[9];
  char TradingDay[9];
  char TradeTime[9];
  char TradeCode[8];
  int32_t SessionID;
  char BankID[11];
  char BankBrchID[19];
  char BankAccType;
  char BankAccount[42];
  char BankSerial[14];
  char BrokerID[11];
  char BrokerBranchID[32];
  char FutureAccType;
  char AccountID[13];
  char InvestorID[19];
  char FutureSerial[19];
  char TransferSource[4];
  char TransferDirection[3];
  char IdCardType;
  char IdentifiedCardNo[51];
  char CurrencyID[5];
  double TradeAmount;
  double CustFee;
  double BrokerFee;
  char AvailabilityFlag;
  char OperatorCode[18];
  char BankNewAccount[42];
  char RtnCode[21];
  char RtnMsg[51];
};

inline CFTDZenqHisTransferSerialFieldRspField::CFTDZenqHisTransferSerialFieldRspField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}
