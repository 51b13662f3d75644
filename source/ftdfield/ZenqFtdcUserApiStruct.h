// Generated from tools/ftdfield/dictionary.txt by tools/ftdfield/generate.py; do not edit.
//
// Public. The records of the API libraries: plain structs with members in declaration
// order, natural alignment and host byte order. A record is all zero when constructed,
// apart from the members that have a default. Usable from any thread; owns nothing.
#pragma once

#include <cstdint>
#include <cstring>

#ifndef ZENQ_FTD_RECORD_DESCRIBE
#define ZENQ_FTD_RECORD_DESCRIBE(index)
#endif

// 0x3002: system user login response
struct CFTDZenqRspUserLoginField {
  CFTDZenqRspUserLoginField();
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
  ZENQ_FTD_RECORD_DESCRIBE(0)
};

inline CFTDZenqRspUserLoginField::CFTDZenqRspUserLoginField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3003: user logout request
struct CFTDZenqReqUserLogoutField {
  CFTDZenqReqUserLogoutField();
  char BrokerID[11];
  char UserID[16];
  ZENQ_FTD_RECORD_DESCRIBE(1)
};

inline CFTDZenqReqUserLogoutField::CFTDZenqReqUserLogoutField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3004: user logout response
struct CFTDZenqRspUserLogoutField {
  CFTDZenqRspUserLogoutField();
  char BrokerID[11];
  char UserID[16];
  ZENQ_FTD_RECORD_DESCRIBE(2)
};

inline CFTDZenqRspUserLogoutField::CFTDZenqRspUserLogoutField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3005: forced user exit
struct CFTDZenqForceUserExitField {
  CFTDZenqForceUserExitField();
  char BrokerID[11];
  char UserID[16];
  ZENQ_FTD_RECORD_DESCRIBE(3)
};

inline CFTDZenqForceUserExitField::CFTDZenqForceUserExitField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3006: user password change
struct CFTDZenqUserPasswordUpdateField {
  CFTDZenqUserPasswordUpdateField();
  char BrokerID[11];
  char UserID[16];
  char OldPassword[41];
  char NewPassword[41];
  ZENQ_FTD_RECORD_DESCRIBE(4)
};

inline CFTDZenqUserPasswordUpdateField::CFTDZenqUserPasswordUpdateField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3007: order input
struct CFTDZenqInputOrderField {
  CFTDZenqInputOrderField();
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
  ZENQ_FTD_RECORD_DESCRIBE(5)
};

inline CFTDZenqInputOrderField::CFTDZenqInputOrderField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3008: order action
struct CFTDZenqOrderActionField {
  CFTDZenqOrderActionField();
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
  ZENQ_FTD_RECORD_DESCRIBE(6)
};

inline CFTDZenqOrderActionField::CFTDZenqOrderActionField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3009: memory table export
struct CFTDZenqMemDbField {
  CFTDZenqMemDbField();
  char MemTableName[61];
  ZENQ_FTD_RECORD_DESCRIBE(7)
};

inline CFTDZenqMemDbField::CFTDZenqMemDbField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3001: response information
struct CFTDZenqRspInfoField {
  CFTDZenqRspInfoField();
  int32_t ErrorID;
  char ErrorMsg[81];
  ZENQ_FTD_RECORD_DESCRIBE(8)
};

inline CFTDZenqRspInfoField::CFTDZenqRspInfoField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x300A: order query
struct CFTDZenqQryOrderField {
  CFTDZenqQryOrderField();
  char BrokerID[11];
  char UserID[16];
  char ExchangeID[11];
  char InvestorID[19];
  char OrderSysID[31];
  char InstrumentID[41];
  char OrderStatus;
  char OrderType;
  char ClientID[19];
  ZENQ_FTD_RECORD_DESCRIBE(9)
};

inline CFTDZenqQryOrderField::CFTDZenqQryOrderField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x300B: trade query
struct CFTDZenqQryTradeField {
  CFTDZenqQryTradeField();
  char BrokerID[11];
  char UserID[16];
  char ExchangeID[11];
  char InvestorID[19];
  char TradeID[21];
  char InstrumentID[41];
  char ClientID[19];
  ZENQ_FTD_RECORD_DESCRIBE(10)
};

inline CFTDZenqQryTradeField::CFTDZenqQryTradeField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x300C: instrument query
struct CFTDZenqQryInstrumentField {
  CFTDZenqQryInstrumentField();
  char ExchangeID[11];
  char ProductID[13];
  char InstrumentID[41];
  char ProductClass;
  ZENQ_FTD_RECORD_DESCRIBE(11)
};

inline CFTDZenqQryInstrumentField::CFTDZenqQryInstrumentField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x300D: instrument query response
struct CFTDZenqRspInstrumentField {
  CFTDZenqRspInstrumentField();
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
  ZENQ_FTD_RECORD_DESCRIBE(12)
};

inline CFTDZenqRspInstrumentField::CFTDZenqRspInstrumentField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
  DeliveryYear = 1900;
  DeliveryMonth = 1;
}

// 0x300E: instrument status
struct CFTDZenqInstrumentStatusField {
  CFTDZenqInstrumentStatusField();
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
  ZENQ_FTD_RECORD_DESCRIBE(13)
};

inline CFTDZenqInstrumentStatusField::CFTDZenqInstrumentStatusField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
  DeliveryYear = 1900;
  DeliveryMonth = 1;
}

// 0x300F: investor funds query
struct CFTDZenqQryInvestorAccountField {
  CFTDZenqQryInvestorAccountField();
  char BrokerID[11];
  char UserID[16];
  char InvestorID[19];
  ZENQ_FTD_RECORD_DESCRIBE(14)
};

inline CFTDZenqQryInvestorAccountField::CFTDZenqQryInvestorAccountField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3010: investor funds response
struct CFTDZenqRspInvestorAccountField {
  CFTDZenqRspInvestorAccountField();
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
  ZENQ_FTD_RECORD_DESCRIBE(15)
};

inline CFTDZenqRspInvestorAccountField::CFTDZenqRspInvestorAccountField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3011: available investors query
struct CFTDZenqQryUserInvestorField {
  CFTDZenqQryUserInvestorField();
  char BrokerID[11];
  char UserID[16];
  ZENQ_FTD_RECORD_DESCRIBE(16)
};

inline CFTDZenqQryUserInvestorField::CFTDZenqQryUserInvestorField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3012: available investor
struct CFTDZenqRspUserInvestorField {
  CFTDZenqRspUserInvestorField();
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
  ZENQ_FTD_RECORD_DESCRIBE(17)
};

inline CFTDZenqRspUserInvestorField::CFTDZenqRspUserInvestorField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3013: trading code query
struct CFTDZenqQryTradingCodeField {
  CFTDZenqQryTradingCodeField();
  char BrokerID[11];
  char UserID[16];
  char InvestorID[19];
  char ExchangeID[11];
  char ClientID[19];
  ZENQ_FTD_RECORD_DESCRIBE(18)
};

inline CFTDZenqQryTradingCodeField::CFTDZenqQryTradingCodeField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3014: trading code query
struct CFTDZenqRspTradingCodeField {
  CFTDZenqRspTradingCodeField();
  char BrokerID[11];
  char ExchangeID[11];
  char InvestorID[19];
  char ClientID[19];
  char ClientRight;
  char ClientHedgeFlag;
  char IsActive;
  ZENQ_FTD_RECORD_DESCRIBE(19)
};

inline CFTDZenqRspTradingCodeField::CFTDZenqRspTradingCodeField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3015: exchange query request
struct CFTDZenqQryExchangeField {
  CFTDZenqQryExchangeField();
  char ExchangeID[11];
  ZENQ_FTD_RECORD_DESCRIBE(20)
};

inline CFTDZenqQryExchangeField::CFTDZenqQryExchangeField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3016: exchange query response
struct CFTDZenqRspExchangeField {
  CFTDZenqRspExchangeField();
  char ExchangeID[11];
  char ExchangeName[31];
  ZENQ_FTD_RECORD_DESCRIBE(21)
};

inline CFTDZenqRspExchangeField::CFTDZenqRspExchangeField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3017: investor position query request
struct CFTDZenqQryInvestorPositionField {
  CFTDZenqQryInvestorPositionField();
  char BrokerID[11];
  char UserID[16];
  char ExchangeID[11];
  char InvestorID[19];
  char InstrumentID[41];
  char ClientID[19];
  ZENQ_FTD_RECORD_DESCRIBE(22)
};

inline CFTDZenqQryInvestorPositionField::CFTDZenqQryInvestorPositionField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3018: investor position query response
struct CFTDZenqRspInvestorPositionField {
  CFTDZenqRspInvestorPositionField();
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
  ZENQ_FTD_RECORD_DESCRIBE(23)
};

inline CFTDZenqRspInvestorPositionField::CFTDZenqRspInvestorPositionField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3019: compliance parameter query request
struct CFTDZenqQryComplianceParamField {
  CFTDZenqQryComplianceParamField();
  char BrokerID[11];
  char UserID[16];
  char InvestorID[19];
  char ExchangeID[11];
  char ClientID[19];
  ZENQ_FTD_RECORD_DESCRIBE(24)
};

inline CFTDZenqQryComplianceParamField::CFTDZenqQryComplianceParamField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x301A: compliance parameter query response
struct CFTDZenqRspComplianceParamField {
  CFTDZenqRspComplianceParamField();
  char BrokerID[11];
  char InvestorID[19];
  char ExchangeID[11];
  char ClientID[19];
  int32_t DailyMaxOrder;
  int32_t DailyMaxOrderAction;
  int32_t DailyMaxErrorOrder;
  int32_t DailyMaxOrderVolume;
  int32_t DailyMaxOrderActionVolume;
  ZENQ_FTD_RECORD_DESCRIBE(25)
};

inline CFTDZenqRspComplianceParamField::CFTDZenqRspComplianceParamField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x301B: user query
struct CFTDZenqQryUserField {
  CFTDZenqQryUserField();
  char StartUserID[16];
  char EndUserID[16];
  ZENQ_FTD_RECORD_DESCRIBE(26)
};

inline CFTDZenqQryUserField::CFTDZenqQryUserField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x301C: user
struct CFTDZenqUserField {
  CFTDZenqUserField();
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
  ZENQ_FTD_RECORD_DESCRIBE(27)
};

inline CFTDZenqUserField::CFTDZenqUserField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x301D: investor fee rate query
struct CFTDZenqQryInvestorFeeField {
  CFTDZenqQryInvestorFeeField();
  char BrokerID[11];
  char UserID[16];
  char InvestorID[19];
  char ExchangeID[11];
  char InstrumentID[41];
  char ClientID[19];
  char HedgeFlag;
  char Direction;
  ZENQ_FTD_RECORD_DESCRIBE(28)
};

inline CFTDZenqQryInvestorFeeField::CFTDZenqQryInvestorFeeField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x301E: investor fee rate
struct CFTDZenqInvestorFeeField {
  CFTDZenqInvestorFeeField();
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
  ZENQ_FTD_RECORD_DESCRIBE(29)
};

inline CFTDZenqInvestorFeeField::CFTDZenqInvestorFeeField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x301F: investor margin rate query
struct CFTDZenqQryInvestorMarginField {
  CFTDZenqQryInvestorMarginField();
  char BrokerID[11];
  char UserID[16];
  char InvestorID[19];
  char ExchangeID[11];
  char InstrumentID[41];
  char ClientID[19];
  char HedgeFlag;
  ZENQ_FTD_RECORD_DESCRIBE(30)
};

inline CFTDZenqQryInvestorMarginField::CFTDZenqQryInvestorMarginField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3020: investor margin rate
struct CFTDZenqInvestorMarginField {
  CFTDZenqInvestorMarginField();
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
  ZENQ_FTD_RECORD_DESCRIBE(31)
};

inline CFTDZenqInvestorMarginField::CFTDZenqInvestorMarginField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3021: settlement statement confirmation request
struct CFTDZenqInputSettlementInfoConfirmField {
  CFTDZenqInputSettlementInfoConfirmField();
  char BrokerID[11];
  char InvestorID[19];
  ZENQ_FTD_RECORD_DESCRIBE(32)
};

inline CFTDZenqInputSettlementInfoConfirmField::CFTDZenqInputSettlementInfoConfirmField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3022: settlement statement confirmation response
struct CFTDZenqSettlementInfoConfirmField {
  CFTDZenqSettlementInfoConfirmField();
  char BrokerID[11];
  char InvestorID[19];
  char UserProductInfo[41];
  char ConfirmDate[9];
  char ConfirmTime[9];
  char IPAddress[46];
  char MacAddress[21];
  ZENQ_FTD_RECORD_DESCRIBE(33)
};

inline CFTDZenqSettlementInfoConfirmField::CFTDZenqSettlementInfoConfirmField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3023: message confirmation request
struct CFTDZenqInputMsgNotifyConfirmField {
  CFTDZenqInputMsgNotifyConfirmField();
  char BrokerID[11];
  char InvestorID[19];
  char MsgNumber[27];
  ZENQ_FTD_RECORD_DESCRIBE(34)
};

inline CFTDZenqInputMsgNotifyConfirmField::CFTDZenqInputMsgNotifyConfirmField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3024: message confirmation response
struct CFTDZenqMsgNotifyConfirmField {
  CFTDZenqMsgNotifyConfirmField();
  char BrokerID[11];
  char InvestorID[19];
  char MsgNumber[27];
  char ConfirmDate[9];
  char ConfirmTime[9];
  char IPAddress[46];
  char MacAddress[21];
  ZENQ_FTD_RECORD_DESCRIBE(35)
};

inline CFTDZenqMsgNotifyConfirmField::CFTDZenqMsgNotifyConfirmField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3025: system user login request
struct CFTDZenqReqUserLoginField {
  CFTDZenqReqUserLoginField();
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
  ZENQ_FTD_RECORD_DESCRIBE(36)
};

inline CFTDZenqReqUserLoginField::CFTDZenqReqUserLoginField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3028: system user login request
struct CFTDZenqReqProxyUserLoginField {
  CFTDZenqReqProxyUserLoginField();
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
  ZENQ_FTD_RECORD_DESCRIBE(37)
};

inline CFTDZenqReqProxyUserLoginField::CFTDZenqReqProxyUserLoginField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3030: trade
struct CFTDZenqTradeField {
  CFTDZenqTradeField();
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
  ZENQ_FTD_RECORD_DESCRIBE(38)
};

inline CFTDZenqTradeField::CFTDZenqTradeField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3031: order
struct CFTDZenqOrderField {
  CFTDZenqOrderField();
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
  ZENQ_FTD_RECORD_DESCRIBE(39)
};

inline CFTDZenqOrderField::CFTDZenqOrderField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3032: data flow rollback
struct CFTDZenqFlowMessageCancelField {
  CFTDZenqFlowMessageCancelField();
  int32_t SequenceSeries;
  char TradingDay[9];
  int32_t DataCenterID;
  int32_t StartSequenceNo;
  int32_t EndSequenceNo;
  ZENQ_FTD_RECORD_DESCRIBE(40)
};

inline CFTDZenqFlowMessageCancelField::CFTDZenqFlowMessageCancelField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3033: information dissemination
struct CFTDZenqDisseminationField {
  CFTDZenqDisseminationField();
  int32_t SequenceSeries;
  int32_t SequenceNo;
  ZENQ_FTD_RECORD_DESCRIBE(41)
};

inline CFTDZenqDisseminationField::CFTDZenqDisseminationField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3034: deposit and withdrawal result
struct CFTDZenqInvestorAccountDepositResField {
  CFTDZenqInvestorAccountDepositResField();
  char BrokerID[11];
  char UserID[16];
  char InvestorID[19];
  char AccountID[13];
  char AccountSeqNo[21];
  double Amount;
  char AmountDirection;
  double Available;
  double Balance;
  ZENQ_FTD_RECORD_DESCRIBE(42)
};

inline CFTDZenqInvestorAccountDepositResField::CFTDZenqInvestorAccountDepositResField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3035: quote input
struct CFTDZenqInputQuoteField {
  CFTDZenqInputQuoteField();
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
  ZENQ_FTD_RECORD_DESCRIBE(43)
};

inline CFTDZenqInputQuoteField::CFTDZenqInputQuoteField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3036: quote notification
struct CFTDZenqRtnQuoteField {
  CFTDZenqRtnQuoteField();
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
  ZENQ_FTD_RECORD_DESCRIBE(44)
};

inline CFTDZenqRtnQuoteField::CFTDZenqRtnQuoteField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3037: quote action
struct CFTDZenqQuoteActionField {
  CFTDZenqQuoteActionField();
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
  ZENQ_FTD_RECORD_DESCRIBE(45)
};

inline CFTDZenqQuoteActionField::CFTDZenqQuoteActionField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3038: request for quote
struct CFTDZenqReqForQuoteField {
  CFTDZenqReqForQuoteField();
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
  ZENQ_FTD_RECORD_DESCRIBE(46)
};

inline CFTDZenqReqForQuoteField::CFTDZenqReqForQuoteField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3041: market data base attributes
struct CFTDZenqMarketDataBaseField {
  CFTDZenqMarketDataBaseField();
  char TradingDay[9];
  char SettlementGroupID[9];
  int32_t SettlementID;
  double PreSettlementPrice;
  double PreClosePrice;
  double PreOpenInterest;
  double PreDelta;
  ZENQ_FTD_RECORD_DESCRIBE(47)
};

inline CFTDZenqMarketDataBaseField::CFTDZenqMarketDataBaseField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3042: market data static attributes
struct CFTDZenqMarketDataStaticField {
  CFTDZenqMarketDataStaticField();
  double OpenPrice;
  double HighestPrice;
  double LowestPrice;
  double ClosePrice;
  double UpperLimitPrice;
  double LowerLimitPrice;
  double SettlementPrice;
  double CurrDelta;
  ZENQ_FTD_RECORD_DESCRIBE(48)
};

inline CFTDZenqMarketDataStaticField::CFTDZenqMarketDataStaticField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3043: market data last trade attributes
struct CFTDZenqMarketDataLastMatchField {
  CFTDZenqMarketDataLastMatchField();
  double LastPrice;
  int32_t Volume;
  double Turnover;
  double OpenInterest;
  ZENQ_FTD_RECORD_DESCRIBE(49)
};

inline CFTDZenqMarketDataLastMatchField::CFTDZenqMarketDataLastMatchField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3045: market data best price attributes
struct CFTDZenqMarketDataBestPriceField {
  CFTDZenqMarketDataBestPriceField();
  double BidPrice1;
  int32_t BidVolume1;
  double AskPrice1;
  int32_t AskVolume1;
  ZENQ_FTD_RECORD_DESCRIBE(50)
};

inline CFTDZenqMarketDataBestPriceField::CFTDZenqMarketDataBestPriceField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3046: market data bid levels two and three attributes
struct CFTDZenqMarketDataBid23Field {
  CFTDZenqMarketDataBid23Field();
  double BidPrice2;
  int32_t BidVolume2;
  double BidPrice3;
  int32_t BidVolume3;
  ZENQ_FTD_RECORD_DESCRIBE(51)
};

inline CFTDZenqMarketDataBid23Field::CFTDZenqMarketDataBid23Field() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3047: market data ask levels two and three attributes
struct CFTDZenqMarketDataAsk23Field {
  CFTDZenqMarketDataAsk23Field();
  double AskPrice2;
  int32_t AskVolume2;
  double AskPrice3;
  int32_t AskVolume3;
  ZENQ_FTD_RECORD_DESCRIBE(52)
};

inline CFTDZenqMarketDataAsk23Field::CFTDZenqMarketDataAsk23Field() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3048: market data bid levels four and five attributes
struct CFTDZenqMarketDataBid45Field {
  CFTDZenqMarketDataBid45Field();
  double BidPrice4;
  int32_t BidVolume4;
  double BidPrice5;
  int32_t BidVolume5;
  ZENQ_FTD_RECORD_DESCRIBE(53)
};

inline CFTDZenqMarketDataBid45Field::CFTDZenqMarketDataBid45Field() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3049: market data ask levels four and five attributes
struct CFTDZenqMarketDataAsk45Field {
  CFTDZenqMarketDataAsk45Field();
  double AskPrice4;
  int32_t AskVolume4;
  double AskPrice5;
  int32_t AskVolume5;
  ZENQ_FTD_RECORD_DESCRIBE(54)
};

inline CFTDZenqMarketDataAsk45Field::CFTDZenqMarketDataAsk45Field() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3050: market data update time attributes
struct CFTDZenqMarketDataUpdateTimeField {
  CFTDZenqMarketDataUpdateTimeField();
  char InstrumentID[41];
  char UpdateTime[9];
  int32_t UpdateMillisec;
  char ActionDay[9];
  ZENQ_FTD_RECORD_DESCRIBE(55)
};

inline CFTDZenqMarketDataUpdateTimeField::CFTDZenqMarketDataUpdateTimeField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3051: depth market data
struct CFTDZenqDepthMarketDataField {
  CFTDZenqDepthMarketDataField();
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
  ZENQ_FTD_RECORD_DESCRIBE(56)
};

inline CFTDZenqDepthMarketDataField::CFTDZenqDepthMarketDataField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3052: information on a subscribed instrument
struct CFTDZenqSpecificInstrumentField {
  CFTDZenqSpecificInstrumentField();
  char InstrumentID[41];
  ZENQ_FTD_RECORD_DESCRIBE(57)
};

inline CFTDZenqSpecificInstrumentField::CFTDZenqSpecificInstrumentField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3053: multicast channel heartbeat
struct CFTDZenqMultiChannelHeartBeatField {
  CFTDZenqMultiChannelHeartBeatField();
  int32_t ZenqMultiChannelHeartBeatTimeOut;
  ZENQ_FTD_RECORD_DESCRIBE(58)
};

inline CFTDZenqMultiChannelHeartBeatField::CFTDZenqMultiChannelHeartBeatField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3054: market data subscription number request
struct CFTDZenqReqMarketTopicField {
  CFTDZenqReqMarketTopicField();
  char ExchangeID[11];
  ZENQ_FTD_RECORD_DESCRIBE(59)
};

inline CFTDZenqReqMarketTopicField::CFTDZenqReqMarketTopicField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3055: market data subscription number response
struct CFTDZenqRspMarketTopicField {
  CFTDZenqRspMarketTopicField();
  char ExchangeID[11];
  int32_t TopicID;
  ZENQ_FTD_RECORD_DESCRIBE(60)
};

inline CFTDZenqRspMarketTopicField::CFTDZenqRspMarketTopicField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3056: price band attributes
struct CFTDZenqMarketDataBandingField {
  CFTDZenqMarketDataBandingField();
  double BandingUpperPrice;
  double BandingLowerPrice;
  double ReferencePrice;
  ZENQ_FTD_RECORD_DESCRIBE(61)
};

inline CFTDZenqMarketDataBandingField::CFTDZenqMarketDataBandingField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3204: combination request
struct CFTDZenqInputMarginCombActionField {
  CFTDZenqInputMarginCombActionField();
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
  ZENQ_FTD_RECORD_DESCRIBE(62)
};

inline CFTDZenqInputMarginCombActionField::CFTDZenqInputMarginCombActionField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3205: trading code combined position query
struct CFTDZenqQryInvestorCombPositionField {
  CFTDZenqQryInvestorCombPositionField();
  char BrokerID[11];
  char ExchangeID[11];
  char InvestorID[19];
  char HedgeFlag;
  char CombInstrumentID[41];
  char ClientID[19];
  ZENQ_FTD_RECORD_DESCRIBE(63)
};

inline CFTDZenqQryInvestorCombPositionField::CFTDZenqQryInvestorCombPositionField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3206: trading code combined position query response
struct CFTDZenqRspInvestorCombPositionField {
  CFTDZenqRspInvestorCombPositionField();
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
  ZENQ_FTD_RECORD_DESCRIBE(64)
};

inline CFTDZenqRspInvestorCombPositionField::CFTDZenqRspInvestorCombPositionField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3207: combination rule
struct CFTDZenqMarginCombinationLegField {
  CFTDZenqMarginCombinationLegField();
  char ExchangeID[11];
  char CombInstrumentID[41];
  int32_t LegID;
  char LegInstrumentID[41];
  char Direction;
  int32_t LegMultiple;
  int32_t Priority;
  ZENQ_FTD_RECORD_DESCRIBE(65)
};

inline CFTDZenqMarginCombinationLegField::CFTDZenqMarginCombinationLegField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
  LegMultiple = 1;
}

// 0x3208: trading code single-leg position query
struct CFTDZenqQryInvestorLegPositionField {
  CFTDZenqQryInvestorLegPositionField();
  char BrokerID[11];
  char ExchangeID[11];
  char InvestorID[19];
  char HedgeFlag;
  char LegInstrumentID[41];
  char ClientID[19];
  ZENQ_FTD_RECORD_DESCRIBE(66)
};

inline CFTDZenqQryInvestorLegPositionField::CFTDZenqQryInvestorLegPositionField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3209: trading code single-leg position query response
struct CFTDZenqRspInvestorLegPositionField {
  CFTDZenqRspInvestorLegPositionField();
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
  ZENQ_FTD_RECORD_DESCRIBE(67)
};

inline CFTDZenqRspInvestorLegPositionField::CFTDZenqRspInvestorLegPositionField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x320A: instrument group information query
struct CFTDZenqQryZenqInstrumentGroupField {
  CFTDZenqQryZenqInstrumentGroupField();
  char ExchangeID[11];
  char BrokerID[11];
  char InstrumentID[41];
  ZENQ_FTD_RECORD_DESCRIBE(68)
};

inline CFTDZenqQryZenqInstrumentGroupField::CFTDZenqQryZenqInstrumentGroupField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x320B: instrument group information query response
struct CFTDZenqRspInstrumentGroupField {
  CFTDZenqRspInstrumentGroupField();
  char ExchangeID[11];
  char BrokerID[11];
  char InstrumentID[41];
  char InstrumentGroupID[31];
  ZENQ_FTD_RECORD_DESCRIBE(69)
};

inline CFTDZenqRspInstrumentGroupField::CFTDZenqRspInstrumentGroupField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x320C: combination margin type query
struct CFTDZenqQryClientMarginCombTypeField {
  CFTDZenqQryClientMarginCombTypeField();
  char ExchangeID[11];
  char BrokerID[11];
  char InvestorID[19];
  char HedgeFlag;
  char InstrumentGroupID[31];
  ZENQ_FTD_RECORD_DESCRIBE(70)
};

inline CFTDZenqQryClientMarginCombTypeField::CFTDZenqQryClientMarginCombTypeField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x320D: combination margin type query response
struct CFTDZenqRspClientMarginCombTypeField {
  CFTDZenqRspClientMarginCombTypeField();
  char ExchangeID[11];
  char BrokerID[11];
  char ParticipantID[11];
  char ClientID[19];
  char InstrumentGroupID[31];
  char MarginCombType;
  ZENQ_FTD_RECORD_DESCRIBE(71)
};

inline CFTDZenqRspClientMarginCombTypeField::CFTDZenqRspClientMarginCombTypeField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x320E: investor information query
struct CFTDZenqQryInvestorField {
  CFTDZenqQryInvestorField();
  char BrokerID[11];
  char UserID[16];
  char InvestorID[19];
  ZENQ_FTD_RECORD_DESCRIBE(72)
};

inline CFTDZenqQryInvestorField::CFTDZenqQryInvestorField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x320F: investor information query response
struct CFTDZenqRspInvestorField {
  CFTDZenqRspInvestorField();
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
  ZENQ_FTD_RECORD_DESCRIBE(73)
};

inline CFTDZenqRspInvestorField::CFTDZenqRspInvestorField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3250: system time
struct CFTDZenqReqQrySystemTimeField {
  CFTDZenqReqQrySystemTimeField();
  char ExchangeID[11];
  ZENQ_FTD_RECORD_DESCRIBE(74)
};

inline CFTDZenqReqQrySystemTimeField::CFTDZenqReqQrySystemTimeField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3251: system time
struct CFTDZenqRspQrySystemTimeField {
  CFTDZenqRspQrySystemTimeField();
  char ExchangeID[11];
  char SystemTime[9];
  ZENQ_FTD_RECORD_DESCRIBE(75)
};

inline CFTDZenqRspQrySystemTimeField::CFTDZenqRspQrySystemTimeField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3252: combination rule query request
struct CFTDQryZenqMarginCombinationLegField {
  CFTDQryZenqMarginCombinationLegField();
  char ExchangeID[11];
  char CombInstrumentID[41];
  int32_t LegID;
  char LegInstrumentID[41];
  char Direction;
  ZENQ_FTD_RECORD_DESCRIBE(76)
};

inline CFTDQryZenqMarginCombinationLegField::CFTDQryZenqMarginCombinationLegField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3305: investor trading right query
struct CFTDZenqQryInvestorTradingRightField {
  CFTDZenqQryInvestorTradingRightField();
  char InvestorID[19];
  ZENQ_FTD_RECORD_DESCRIBE(77)
};

inline CFTDZenqQryInvestorTradingRightField::CFTDZenqQryInvestorTradingRightField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3306: investor trading right
struct CFTDZenqInvestorTradingRightField {
  CFTDZenqInvestorTradingRightField();
  char InvestorID[19];
  char TradingRight;
  ZENQ_FTD_RECORD_DESCRIBE(78)
};

inline CFTDZenqInvestorTradingRightField::CFTDZenqInvestorTradingRightField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3307: seat available funds query
struct CFTDZenqQrySeatAvailableMoneyField {
  CFTDZenqQrySeatAvailableMoneyField();
  char ExchangeID[11];
  char SeatID[13];
  ZENQ_FTD_RECORD_DESCRIBE(79)
};

inline CFTDZenqQrySeatAvailableMoneyField::CFTDZenqQrySeatAvailableMoneyField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3308: seat available funds
struct CFTDZenqSeatAvailableMoneyField {
  CFTDZenqSeatAvailableMoneyField();
  char ExchangeID[11];
  char SeatID[13];
  double Available;
  ZENQ_FTD_RECORD_DESCRIBE(80)
};

inline CFTDZenqSeatAvailableMoneyField::CFTDZenqSeatAvailableMoneyField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3309: margin template change
struct CFTDZenqMarginTemplateChangeField {
  CFTDZenqMarginTemplateChangeField();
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
  ZENQ_FTD_RECORD_DESCRIBE(81)
};

inline CFTDZenqMarginTemplateChangeField::CFTDZenqMarginTemplateChangeField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x330A: investor margin template change
struct CFTDZenqInvestorMarginTemplateChangeField {
  CFTDZenqInvestorMarginTemplateChangeField();
  char InvestorID[19];
  char MarginTemplateNo[101];
  ZENQ_FTD_RECORD_DESCRIBE(82)
};

inline CFTDZenqInvestorMarginTemplateChangeField::CFTDZenqInvestorMarginTemplateChangeField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x330B: fee template change
struct CFTDZenqFeeTemplateChangeField {
  CFTDZenqFeeTemplateChangeField();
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
  ZENQ_FTD_RECORD_DESCRIBE(83)
};

inline CFTDZenqFeeTemplateChangeField::CFTDZenqFeeTemplateChangeField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x330C: client fee template change
struct CFTDZenqInvestorFeeTemplateChangeField {
  CFTDZenqInvestorFeeTemplateChangeField();
  char InvestorID[19];
  char FeeTemplateNo[101];
  ZENQ_FTD_RECORD_DESCRIBE(84)
};

inline CFTDZenqInvestorFeeTemplateChangeField::CFTDZenqInvestorFeeTemplateChangeField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x330D: risk warning message
struct CFTDZenqRiskWarningField {
  CFTDZenqRiskWarningField();
  char RiskWarningNo[16];
  char InvestorID[19];
  char RiskWarningType;
  int32_t NeedConfirmation;
  char Abstract[101];
  char Content[501];
  ZENQ_FTD_RECORD_DESCRIBE(85)
};

inline CFTDZenqRiskWarningField::CFTDZenqRiskWarningField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x330E: risk warning message response
struct CFTDZenqRspRiskWarningField {
  CFTDZenqRspRiskWarningField();
  char RiskWarningNo[16];
  char InvestorID[19];
  ZENQ_FTD_RECORD_DESCRIBE(86)
};

inline CFTDZenqRspRiskWarningField::CFTDZenqRspRiskWarningField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x330F: risk warning message confirmation
struct CFTDZenqRiskWarningConfirmationField {
  CFTDZenqRiskWarningConfirmationField();
  char ExchangeID[11];
  char BrokerID[11];
  char UserID[16];
  char InvestorID[19];
  char RiskWarningNo[16];
  char IPAddress[46];
  char MacAddress[21];
  ZENQ_FTD_RECORD_DESCRIBE(87)
};

inline CFTDZenqRiskWarningConfirmationField::CFTDZenqRiskWarningConfirmationField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3310: risk notification
struct CFTDZenqRiskNotifyField {
  CFTDZenqRiskNotifyField();
  char BrokerID[11];
  char SerialNo[31];
  char UserID[16];
  char InvestorID[19];
  char RiskStatus;
  char RiskNotifyWay;
  char RiskNotifyContent[501];
  char CommandDate[9];
  char CommandTime[9];
  ZENQ_FTD_RECORD_DESCRIBE(88)
};

inline CFTDZenqRiskNotifyField::CFTDZenqRiskNotifyField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3311: agent order entry: bind investor
struct CFTDZenqAgentBindInvestorField {
  CFTDZenqAgentBindInvestorField();
  char BrokerID[11];
  char UserID[16];
  char InvestorID[19];
  int32_t BindFlag;
  ZENQ_FTD_RECORD_DESCRIBE(89)
};

inline CFTDZenqAgentBindInvestorField::CFTDZenqAgentBindInvestorField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3350: margin monitoring system broker trading account key request
struct CFTDZenqCFMMCTradingAccountKeyReqField {
  CFTDZenqCFMMCTradingAccountKeyReqField();
  char BrokerID[11];
  char InvestorID[19];
  ZENQ_FTD_RECORD_DESCRIBE(90)
};

inline CFTDZenqCFMMCTradingAccountKeyReqField::CFTDZenqCFMMCTradingAccountKeyReqField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3351: margin monitoring system broker trading account key response
struct CFTDZenqCFMMCTradingAccountKeyRspField {
  CFTDZenqCFMMCTradingAccountKeyRspField();
  char BrokerID[11];
  char ParticipantID[11];
  char AccountID[13];
  int32_t KeyID;
  char CurrentKey[22];
  ZENQ_FTD_RECORD_DESCRIBE(91)
};

inline CFTDZenqCFMMCTradingAccountKeyRspField::CFTDZenqCFMMCTradingAccountKeyRspField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3352: investor settlement result query request
struct CFTDZenqSettlementQryReqField {
  CFTDZenqSettlementQryReqField();
  char BrokerID[11];
  char InvestorID[19];
  char TradingDay[9];
  char SettlementType;
  char StartDay[9];
  char EndDay[9];
  ZENQ_FTD_RECORD_DESCRIBE(92)
};

inline CFTDZenqSettlementQryReqField::CFTDZenqSettlementQryReqField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3353: investor settlement result query response
struct CFTDZenqSettlementRspField {
  CFTDZenqSettlementRspField();
  char TradingDay[9];
  int32_t SettlementID;
  char BrokerID[11];
  char InvestorID[19];
  int32_t SequenceNo;
  char Content[501];
  ZENQ_FTD_RECORD_DESCRIBE(93)
};

inline CFTDZenqSettlementRspField::CFTDZenqSettlementRspField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3354: trading account password update request
struct CFTDZenqTradingAccountPasswordUpdateReqField {
  CFTDZenqTradingAccountPasswordUpdateReqField();
  char BrokerID[11];
  char InvestorID[19];
  char OldPassword[41];
  char NewPassword[41];
  char LogBrokerID[11];
  char LogUserID[16];
  ZENQ_FTD_RECORD_DESCRIBE(94)
};

inline CFTDZenqTradingAccountPasswordUpdateReqField::CFTDZenqTradingAccountPasswordUpdateReqField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3355: trading account password update request response
struct CFTDZenqTradingAccountPasswordUpdateRspField {
  CFTDZenqTradingAccountPasswordUpdateRspField();
  char BrokerID[11];
  char InvestorID[19];
  char OldPassword[41];
  char NewPassword[41];
  char LogBrokerID[11];
  char LogUserID[16];
  ZENQ_FTD_RECORD_DESCRIBE(95)
};

inline CFTDZenqTradingAccountPasswordUpdateRspField::CFTDZenqTradingAccountPasswordUpdateRspField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3358: warehouse receipt offset information query request
struct CFTDZenqEWarrantOffsetFieldReqField {
  CFTDZenqEWarrantOffsetFieldReqField();
  char BrokerID[11];
  char InvestorID[19];
  char ExchangeID[11];
  char InstrumentID[41];
  ZENQ_FTD_RECORD_DESCRIBE(96)
};

inline CFTDZenqEWarrantOffsetFieldReqField::CFTDZenqEWarrantOffsetFieldReqField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3359: warehouse receipt offset information query response
struct CFTDZenqEWarrantOffsetFieldRspField {
  CFTDZenqEWarrantOffsetFieldRspField();
  char BrokerID[11];
  char InvestorID[19];
  char ExchangeID[11];
  char InstrumentID[41];
  char Direction;
  char HedgeFlag;
  int32_t Volume;
  ZENQ_FTD_RECORD_DESCRIBE(97)
};

inline CFTDZenqEWarrantOffsetFieldRspField::CFTDZenqEWarrantOffsetFieldRspField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x335A: transfer serial query request
struct CFTDZenqTransferSerialFieldReqField {
  CFTDZenqTransferSerialFieldReqField();
  char BrokerID[11];
  char UserID[16];
  char AccountID[13];
  char BankID[11];
  char StartDay[9];
  char EndDay[9];
  ZENQ_FTD_RECORD_DESCRIBE(98)
};

inline CFTDZenqTransferSerialFieldReqField::CFTDZenqTransferSerialFieldReqField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x335B: transfer serial query response response
struct CFTDZenqTransferSerialFieldRspField {
  CFTDZenqTransferSerialFieldRspField();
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
  ZENQ_FTD_RECORD_DESCRIBE(99)
};

inline CFTDZenqTransferSerialFieldRspField::CFTDZenqTransferSerialFieldRspField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x335C: bank-futures contract relation query
struct CFTDZenqAccountregisterReqField {
  CFTDZenqAccountregisterReqField();
  char BrokerID[11];
  char UserID[16];
  char InvestorID[19];
  char BankID[11];
  ZENQ_FTD_RECORD_DESCRIBE(100)
};

inline CFTDZenqAccountregisterReqField::CFTDZenqAccountregisterReqField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x335D: bank-futures contract relation query response
struct CFTDZenqAccountregisterRspField {
  CFTDZenqAccountregisterRspField();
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
  ZENQ_FTD_RECORD_DESCRIBE(101)
};

inline CFTDZenqAccountregisterRspField::CFTDZenqAccountregisterRspField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3360: transfer request
struct CFTDZenqTransferFieldReqField {
  CFTDZenqTransferFieldReqField();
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
  ZENQ_FTD_RECORD_DESCRIBE(102)
};

inline CFTDZenqTransferFieldReqField::CFTDZenqTransferFieldReqField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3361: account information query request
struct CFTDZenqAccountFieldReqField {
  CFTDZenqAccountFieldReqField();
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
  ZENQ_FTD_RECORD_DESCRIBE(103)
};

inline CFTDZenqAccountFieldReqField::CFTDZenqAccountFieldReqField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3362: account information query request response
struct CFTDZenqAccountFieldRspField {
  CFTDZenqAccountFieldRspField();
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
  ZENQ_FTD_RECORD_DESCRIBE(104)
};

inline CFTDZenqAccountFieldRspField::CFTDZenqAccountFieldRspField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3363: account information query notification
struct CFTDZenqAccountFieldRtnField {
  CFTDZenqAccountFieldRtnField();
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
  ZENQ_FTD_RECORD_DESCRIBE(105)
};

inline CFTDZenqAccountFieldRtnField::CFTDZenqAccountFieldRtnField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3365: bank-futures account opening or closing request information
struct CFTDZenqSignUpOrCancleAccountReqFieldField {
  CFTDZenqSignUpOrCancleAccountReqFieldField();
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
  ZENQ_FTD_RECORD_DESCRIBE(106)
};

inline CFTDZenqSignUpOrCancleAccountReqFieldField::CFTDZenqSignUpOrCancleAccountReqFieldField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3366: bank-futures bank account change information
struct CFTDZenqChangeAccountReqFieldField {
  CFTDZenqChangeAccountReqFieldField();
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
  ZENQ_FTD_RECORD_DESCRIBE(107)
};

inline CFTDZenqChangeAccountReqFieldField::CFTDZenqChangeAccountReqFieldField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3367: bank-futures bank account change response
struct CFTDZenqChangeAccountRspFieldField {
  CFTDZenqChangeAccountRspFieldField();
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
  ZENQ_FTD_RECORD_DESCRIBE(108)
};

inline CFTDZenqChangeAccountRspFieldField::CFTDZenqChangeAccountRspFieldField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x336A: transfer notification
struct CFTDZenqTransferFieldRtnField {
  CFTDZenqTransferFieldRtnField();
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
  ZENQ_FTD_RECORD_DESCRIBE(109)
};

inline CFTDZenqTransferFieldRtnField::CFTDZenqTransferFieldRtnField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x336B: transfer notification
struct CFTDZenqJSDMoneyField {
  CFTDZenqJSDMoneyField();
  char UserID[16];
  char BrokerID[11];
  char InvestorID[19];
  char AccountID[13];
  char BankID[11];
  double TradeAmount;
  char FrozenRefrence[19];
  int32_t JSDSerial;
  ZENQ_FTD_RECORD_DESCRIBE(110)
};

inline CFTDZenqJSDMoneyField::CFTDZenqJSDMoneyField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x336C: bank-futures account opening or closing response notification information
struct CFTDZenqSignUpOrCancleAccountRspFieldField {
  CFTDZenqSignUpOrCancleAccountRspFieldField();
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
  ZENQ_FTD_RECORD_DESCRIBE(111)
};

inline CFTDZenqSignUpOrCancleAccountRspFieldField::CFTDZenqSignUpOrCancleAccountRspFieldField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x336D: bank contract status query request
struct CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField {
  CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField();
  char UserID[16];
  char InvestorID[19];
  char BrokerID[11];
  char AccountID[13];
  char BankID[10];
  char BankAccount[34];
  char CurrencyID[5];
  ZENQ_FTD_RECORD_DESCRIBE(112)
};

inline CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField::CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x336E: bank contract status query response
struct CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField {
  CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField();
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
  ZENQ_FTD_RECORD_DESCRIBE(113)
};

inline CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField::CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x336F: funds movement notification
struct CFTDZenqSyncMoneyTransferField {
  CFTDZenqSyncMoneyTransferField();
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
  ZENQ_FTD_RECORD_DESCRIBE(114)
};

inline CFTDZenqSyncMoneyTransferField::CFTDZenqSyncMoneyTransferField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3370: contracted bank query request
struct CFTDZenqQryContractBankReqField {
  CFTDZenqQryContractBankReqField();
  char BrokerID[11];
  char BankID[10];
  ZENQ_FTD_RECORD_DESCRIBE(115)
};

inline CFTDZenqQryContractBankReqField::CFTDZenqQryContractBankReqField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3371: contracted bank query response
struct CFTDZenqQryContractBankRspField {
  CFTDZenqQryContractBankRspField();
  char BrokerID[11];
  char BankID[10];
  char BankName[66];
  ZENQ_FTD_RECORD_DESCRIBE(116)
};

inline CFTDZenqQryContractBankRspField::CFTDZenqQryContractBankRspField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3429: exercise input
struct CFTDZenqInputExecOrderField {
  CFTDZenqInputExecOrderField();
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
  ZENQ_FTD_RECORD_DESCRIBE(117)
};

inline CFTDZenqInputExecOrderField::CFTDZenqInputExecOrderField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x342A: exercise action input
struct CFTDZenqInputExecOrderActionField {
  CFTDZenqInputExecOrderActionField();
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
  ZENQ_FTD_RECORD_DESCRIBE(118)
};

inline CFTDZenqInputExecOrderActionField::CFTDZenqInputExecOrderActionField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x342B: exercise notification
struct CFTDZenqExecOrderField {
  CFTDZenqExecOrderField();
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
  ZENQ_FTD_RECORD_DESCRIBE(119)
};

inline CFTDZenqExecOrderField::CFTDZenqExecOrderField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x342E: margin preference parameter query request
struct CFTDZenqReqQryMarginPrefParamField {
  CFTDZenqReqQryMarginPrefParamField();
  char BrokerID[11];
  char ExchangeID[11];
  char HedgeFlag;
  char CombInstrumentID[81];
  char CombInstrumentName[81];
  ZENQ_FTD_RECORD_DESCRIBE(120)
};

inline CFTDZenqReqQryMarginPrefParamField::CFTDZenqReqQryMarginPrefParamField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x342F: margin preference parameter query response
struct CFTDZenqRspQryMarginPrefParamField {
  CFTDZenqRspQryMarginPrefParamField();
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
  ZENQ_FTD_RECORD_DESCRIBE(121)
};

inline CFTDZenqRspQryMarginPrefParamField::CFTDZenqRspQryMarginPrefParamField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
  LegMultiple = 1;
}

// 0x3430: look-through supervision client information
struct CFTDZenqDSUserInfoField {
  CFTDZenqDSUserInfoField();
  char AppID[31];
  char AuthCode[17];
  char EncryptType;
  ZENQ_FTD_RECORD_DESCRIBE(122)
};

inline CFTDZenqDSUserInfoField::CFTDZenqDSUserInfoField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3431: look-through supervision client certification request information
struct CFTDZenqDSUserCertReqDataField {
  CFTDZenqDSUserCertReqDataField();
  char AppID[31];
  char UserCertReqData[801];
  int32_t TotalNum;
  int32_t CurrentNum;
  ZENQ_FTD_RECORD_DESCRIBE(123)
};

inline CFTDZenqDSUserCertReqDataField::CFTDZenqDSUserCertReqDataField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3432: look-through supervision client certification response information
struct CFTDZenqDSUserCertRspDataField {
  CFTDZenqDSUserCertRspDataField();
  char AppID[31];
  char AppIDType;
  char UserCertRspData[801];
  int32_t TotalNum;
  int32_t CurrentNum;
  ZENQ_FTD_RECORD_DESCRIBE(124)
};

inline CFTDZenqDSUserCertRspDataField::CFTDZenqDSUserCertRspDataField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3433: look-through supervision client information collected data
struct CFTDZenqDSLocalSystemDataField {
  CFTDZenqDSLocalSystemDataField();
  char AppID[31];
  char ExceptionFlag;
  char LocalSystemData[801];
  ZENQ_FTD_RECORD_DESCRIBE(125)
};

inline CFTDZenqDSLocalSystemDataField::CFTDZenqDSLocalSystemDataField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3434: look-through supervision relay check of client information
struct CFTDZenqDSProxyCheckUserInfoField {
  CFTDZenqDSProxyCheckUserInfoField();
  char AppID[31];
  char AuthCode[17];
  char EncryptType;
  ZENQ_FTD_RECORD_DESCRIBE(126)
};

inline CFTDZenqDSProxyCheckUserInfoField::CFTDZenqDSProxyCheckUserInfoField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3436: look-through supervision terminal certification information received at a relay
struct CFTDZenqDSProxyUserCertInField {
  CFTDZenqDSProxyUserCertInField();
  char UserCertReqInfo[4097];
  ZENQ_FTD_RECORD_DESCRIBE(127)
};

inline CFTDZenqDSProxyUserCertInField::CFTDZenqDSProxyUserCertInField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3437: look-through supervision terminal certification reply at a relay
struct CFTDZenqDSProxyUserCertOutField {
  CFTDZenqDSProxyUserCertOutField();
  char UserCertRspInfo[4097];
  int32_t UserCertRspInfoLen;
  ZENQ_FTD_RECORD_DESCRIBE(128)
};

inline CFTDZenqDSProxyUserCertOutField::CFTDZenqDSProxyUserCertOutField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3435: look-through supervision relay submitted information
struct CFTDZenqDSProxySubmitDataField {
  CFTDZenqDSProxySubmitDataField();
  char AppID[31];
  char TerminalPubNetIP[40];
  char TerminalPubNetPort[6];
  char TerminalLoginTime[20];
  char ExceptionFlag;
  char RelayID[31];
  char TerminalSystemData[801];
  ZENQ_FTD_RECORD_DESCRIBE(129)
};

inline CFTDZenqDSProxySubmitDataField::CFTDZenqDSProxySubmitDataField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3438: look-through supervision offline-entrusted client information
struct CFTDZenqDSOfflineInfoField {
  CFTDZenqDSOfflineInfoField();
  char AppID[31];
  char InvestorID[19];
  char InvestorTel[21];
  ZENQ_FTD_RECORD_DESCRIBE(130)
};

inline CFTDZenqDSOfflineInfoField::CFTDZenqDSOfflineInfoField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3439: look-through supervision information, used to streamline the login flow
struct CFTDZenqDSAppInfoField {
  CFTDZenqDSAppInfoField();
  char AppID[31];
  char AppIDType;
  char LocalInfoHash[65];
  int32_t IsToSubmitProxyDSLocalInfo;
  ZENQ_FTD_RECORD_DESCRIBE(131)
};

inline CFTDZenqDSAppInfoField::CFTDZenqDSAppInfoField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x350A: trading code combination margin type
struct CFTDZenqClientMarginCombTypeField {
  CFTDZenqClientMarginCombTypeField();
  char ExchangeID[11];
  char BrokerID[11];
  char ParticipantID[11];
  char ClientID[19];
  char InstrumentGroupID[31];
  char MarginCombType;
  ZENQ_FTD_RECORD_DESCRIBE(132)
};

inline CFTDZenqClientMarginCombTypeField::CFTDZenqClientMarginCombTypeField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x350B: exchange compliance parameters
struct CFTDZenqComplianceParamField {
  CFTDZenqComplianceParamField();
  char BrokerID[11];
  char InvestorID[19];
  char ExchangeID[11];
  char ClientID[19];
  int32_t DailyMaxOrder;
  int32_t DailyMaxOrderAction;
  int32_t DailyMaxErrorOrder;
  int32_t DailyMaxOrderVolume;
  int32_t DailyMaxOrderActionVolume;
  ZENQ_FTD_RECORD_DESCRIBE(133)
};

inline CFTDZenqComplianceParamField::CFTDZenqComplianceParamField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x350E: trading code single-leg position
struct CFTDZenqClientLegPositionField {
  CFTDZenqClientLegPositionField();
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
  ZENQ_FTD_RECORD_DESCRIBE(134)
};

inline CFTDZenqClientLegPositionField::CFTDZenqClientLegPositionField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x350F: position trade details
struct CFTDZenqPositionDealDetailsField {
  CFTDZenqPositionDealDetailsField();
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
  ZENQ_FTD_RECORD_DESCRIBE(135)
};

inline CFTDZenqPositionDealDetailsField::CFTDZenqPositionDealDetailsField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3510: system status
struct CFTDZenqSystemStatusField {
  CFTDZenqSystemStatusField();
  char ExchangeID[11];
  char TradingDay[9];
  char SystemStatus;
  ZENQ_FTD_RECORD_DESCRIBE(136)
};

inline CFTDZenqSystemStatusField::CFTDZenqSystemStatusField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3512: member funds query
struct CFTDZenqQryPartAccountField {
  CFTDZenqQryPartAccountField();
  char ExchangeID[11];
  char ParticipantID[11];
  ZENQ_FTD_RECORD_DESCRIBE(137)
};

inline CFTDZenqQryPartAccountField::CFTDZenqQryPartAccountField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3513: member funds
struct CFTDZenqPartAccountField {
  CFTDZenqPartAccountField();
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
  ZENQ_FTD_RECORD_DESCRIBE(138)
};

inline CFTDZenqPartAccountField::CFTDZenqPartAccountField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3514: credit limit query query
struct CFTDZenqQryCreditLimitField {
  CFTDZenqQryCreditLimitField();
  char ExchangeID[11];
  char ParticipantID[11];
  char ClearingPartID[11];
  ZENQ_FTD_RECORD_DESCRIBE(139)
};

inline CFTDZenqQryCreditLimitField::CFTDZenqQryCreditLimitField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3515: credit limit query
struct CFTDZenqCreditLimitField {
  CFTDZenqCreditLimitField();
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
  ZENQ_FTD_RECORD_DESCRIBE(140)
};

inline CFTDZenqCreditLimitField::CFTDZenqCreditLimitField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3600: simulated trading account information
struct CFTDZenqSimTradeAccountInfoField {
  CFTDZenqSimTradeAccountInfoField();
  char CustomerName[52];
  char IdentifiedCardNo[51];
  char MobilePhone[42];
  char EMail[42];
  char PassWord[41];
  char UserID[16];
  ZENQ_FTD_RECORD_DESCRIBE(141)
};

inline CFTDZenqSimTradeAccountInfoField::CFTDZenqSimTradeAccountInfoField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3610: message notification
struct CFTDZenqMsgNotifyField {
  CFTDZenqMsgNotifyField();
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
  ZENQ_FTD_RECORD_DESCRIBE(142)
};

inline CFTDZenqMsgNotifyField::CFTDZenqMsgNotifyField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3611: historical order query
struct CFTDZenqQryHisOrderField {
  CFTDZenqQryHisOrderField();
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
  ZENQ_FTD_RECORD_DESCRIBE(143)
};

inline CFTDZenqQryHisOrderField::CFTDZenqQryHisOrderField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3612: historical trade query
struct CFTDZenqQryHisTradeField {
  CFTDZenqQryHisTradeField();
  char BrokerID[11];
  char UserID[16];
  char ExchangeID[11];
  char InvestorID[19];
  char TradeID[21];
  char InstrumentID[41];
  char ClientID[19];
  char BeginDate[9];
  char EndDate[9];
  ZENQ_FTD_RECORD_DESCRIBE(144)
};

inline CFTDZenqQryHisTradeField::CFTDZenqQryHisTradeField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3613: funds change
struct CFTDZenqInvestorAccountChangeField {
  CFTDZenqInvestorAccountChangeField();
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
  ZENQ_FTD_RECORD_DESCRIBE(145)
};

inline CFTDZenqInvestorAccountChangeField::CFTDZenqInvestorAccountChangeField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3614: position change
struct CFTDZenqClientPositionChangeField {
  CFTDZenqClientPositionChangeField();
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
  ZENQ_FTD_RECORD_DESCRIBE(146)
};

inline CFTDZenqClientPositionChangeField::CFTDZenqClientPositionChangeField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3615: allow position change notification
struct CFTDZenqEnableRtnMoneyPositoinChangeField {
  CFTDZenqEnableRtnMoneyPositoinChangeField();
  int32_t TradeMoneyChangeFlag;
  int32_t MDMoneyChangeFlag;
  int32_t TradePositiioinChangeFlag;
  int32_t MDPositiioinChangeFlag;
  ZENQ_FTD_RECORD_DESCRIBE(147)
};

inline CFTDZenqEnableRtnMoneyPositoinChangeField::CFTDZenqEnableRtnMoneyPositoinChangeField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3616: currency pledge
struct CFTDZenqCurrencyPledgeField {
  CFTDZenqCurrencyPledgeField();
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
  ZENQ_FTD_RECORD_DESCRIBE(148)
};

inline CFTDZenqCurrencyPledgeField::CFTDZenqCurrencyPledgeField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3617: failed order query request
struct CFTDZenqQryOrderFailedField {
  CFTDZenqQryOrderFailedField();
  char BrokerID[11];
  char UserID[16];
  char ExchangeID[11];
  char InvestorID[19];
  char UserOrderLocalID[21];
  char InstrumentID[41];
  char OrderType;
  char ClientID[19];
  ZENQ_FTD_RECORD_DESCRIBE(149)
};

inline CFTDZenqQryOrderFailedField::CFTDZenqQryOrderFailedField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3618: failed order query response
struct CFTDZenqOrderInsertFailedField {
  CFTDZenqOrderInsertFailedField();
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
  ZENQ_FTD_RECORD_DESCRIBE(150)
};

inline CFTDZenqOrderInsertFailedField::CFTDZenqOrderInsertFailedField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3619: void order action
struct CFTDZenqDropOrderField {
  CFTDZenqDropOrderField();
  char ExchangeID[11];
  char BrokerID[11];
  char InvestorID[19];
  char UserID[16];
  char OrderLocalID[13];
  char Direction;
  char SeatID[13];
  ZENQ_FTD_RECORD_DESCRIBE(151)
};

inline CFTDZenqDropOrderField::CFTDZenqDropOrderField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x361A: exchange order query
struct CFTDZenqApiExQryOrderField {
  CFTDZenqApiExQryOrderField();
  char BrokerID[11];
  char ExchangeID[11];
  char ParticipantID[11];
  char OrderSysID[31];
  char InstrumentID[41];
  char ClientID[19];
  char SeatID[13];
  ZENQ_FTD_RECORD_DESCRIBE(152)
};

inline CFTDZenqApiExQryOrderField::CFTDZenqApiExQryOrderField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x361B: freeze and unfreeze
struct CFTDZenqSyncFrozenInvestorField {
  CFTDZenqSyncFrozenInvestorField();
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
  ZENQ_FTD_RECORD_DESCRIBE(153)
};

inline CFTDZenqSyncFrozenInvestorField::CFTDZenqSyncFrozenInvestorField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x361C: maximum order volume query request
struct CFTDZenqReqQueryMaxOrderVolumeField {
  CFTDZenqReqQueryMaxOrderVolumeField();
  char BrokerID[11];
  char InvestorID[19];
  char ClientID[19];
  char ExchangeID[11];
  char InstrumentID[41];
  char Direction;
  char HedgeFlag;
  char OffsetFlag;
  double Price;
  ZENQ_FTD_RECORD_DESCRIBE(154)
};

inline CFTDZenqReqQueryMaxOrderVolumeField::CFTDZenqReqQueryMaxOrderVolumeField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x361D: maximum order volume query response
struct CFTDZenqRspQueryMaxOrderVolumeField {
  CFTDZenqRspQueryMaxOrderVolumeField();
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
  ZENQ_FTD_RECORD_DESCRIBE(155)
};

inline CFTDZenqRspQueryMaxOrderVolumeField::CFTDZenqRspQueryMaxOrderVolumeField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x361E: message query request
struct CFTDAPIZenqQryInputMsgNotifyField {
  CFTDAPIZenqQryInputMsgNotifyField();
  char BrokerID[11];
  char InvestorID[19];
  char MsgNumber[27];
  ZENQ_FTD_RECORD_DESCRIBE(156)
};

inline CFTDAPIZenqQryInputMsgNotifyField::CFTDAPIZenqQryInputMsgNotifyField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x361F: message query response
struct CFTDZenqRspQryMsgNotifyField {
  CFTDZenqRspQryMsgNotifyField();
  char BrokerID[11];
  char UserID[16];
  char InvestorID[19];
  char MsgContent[501];
  char MsgNumber[27];
  ZENQ_FTD_RECORD_DESCRIBE(157)
};

inline CFTDZenqRspQryMsgNotifyField::CFTDZenqRspQryMsgNotifyField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3620: position detail query request
struct CFTDZenqReqQryInvestorPositionDetailField {
  CFTDZenqReqQryInvestorPositionDetailField();
  char BrokerID[11];
  char ExchangeID[11];
  char UserID[16];
  char InvestorID[19];
  char InstrumentID[41];
  char ClientID[19];
  ZENQ_FTD_RECORD_DESCRIBE(158)
};

inline CFTDZenqReqQryInvestorPositionDetailField::CFTDZenqReqQryInvestorPositionDetailField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3621: combined position detail query request
struct CFTDZenqReqQryInvestorPositionCombDetailField {
  CFTDZenqReqQryInvestorPositionCombDetailField();
  char BrokerID[11];
  char ExchangeID[11];
  char UserID[16];
  char InvestorID[19];
  char CombInstrumentID[81];
  char ClientID[19];
  ZENQ_FTD_RECORD_DESCRIBE(159)
};

inline CFTDZenqReqQryInvestorPositionCombDetailField::CFTDZenqReqQryInvestorPositionCombDetailField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3622: position detail query request response
struct CFTDZenqRspQryInvestorPositionDetailField {
  CFTDZenqRspQryInvestorPositionDetailField();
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
  ZENQ_FTD_RECORD_DESCRIBE(160)
};

inline CFTDZenqRspQryInvestorPositionDetailField::CFTDZenqRspQryInvestorPositionDetailField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3623: position combination detail query request response
struct CFTDZenqRspQryInvestorPositionCombDetailField {
  CFTDZenqRspQryInvestorPositionCombDetailField();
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
  ZENQ_FTD_RECORD_DESCRIBE(161)
};

inline CFTDZenqRspQryInvestorPositionCombDetailField::CFTDZenqRspQryInvestorPositionCombDetailField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3624: API flow-limit parameters
struct CFTDZenqApiReqLimitField {
  CFTDZenqApiReqLimitField();
  int32_t TradeMaxPerSec;
  int32_t QueryMaxPerSec;
  int32_t TradeUnFinishPerSec;
  int32_t QueryUnFinishPerSec;
  int32_t TradeUnlimitSec;
  int32_t QueryUnlimitSec;
  int32_t TradeUnlimitNum;
  int32_t QueryUnlimitNum;
  ZENQ_FTD_RECORD_DESCRIBE(162)
};

inline CFTDZenqApiReqLimitField::CFTDZenqApiReqLimitField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3625: option hedge setting input request
struct CFTDZenqInputExecSelfCloseField {
  CFTDZenqInputExecSelfCloseField();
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
  ZENQ_FTD_RECORD_DESCRIBE(163)
};

inline CFTDZenqInputExecSelfCloseField::CFTDZenqInputExecSelfCloseField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3626: option hedge setting input response
struct CFTDZenqExecSelfCloseField {
  CFTDZenqExecSelfCloseField();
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
  ZENQ_FTD_RECORD_DESCRIBE(164)
};

inline CFTDZenqExecSelfCloseField::CFTDZenqExecSelfCloseField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3627: option hedge setting input cancel request
struct CFTDZenqInputExecSelfCloseActionField {
  CFTDZenqInputExecSelfCloseActionField();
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
  ZENQ_FTD_RECORD_DESCRIBE(165)
};

inline CFTDZenqInputExecSelfCloseActionField::CFTDZenqInputExecSelfCloseActionField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3628: option hedge setting input cancel response
struct CFTDZenqExecSelfCloseActionField {
  CFTDZenqExecSelfCloseActionField();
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
  ZENQ_FTD_RECORD_DESCRIBE(166)
};

inline CFTDZenqExecSelfCloseActionField::CFTDZenqExecSelfCloseActionField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3629: spot underlying previous day's close price query request
struct CFTDZenqQrySpotPrevClosePriceField {
  CFTDZenqQrySpotPrevClosePriceField();
  char BrokerID[11];
  char ExchangeID[11];
  char ProductID[13];
  char ProductClass;
  ZENQ_FTD_RECORD_DESCRIBE(167)
};

inline CFTDZenqQrySpotPrevClosePriceField::CFTDZenqQrySpotPrevClosePriceField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3630: spot underlying previous day's close price query response
struct CFTDZenqSportClosePriceField {
  CFTDZenqSportClosePriceField();
  char BrokerID[11];
  char ExchangeID[11];
  char ProductID[13];
  char TradingDay[9];
  char UnderlyingInstrID[41];
  double PreClosePrice;
  char ProductClass;
  ZENQ_FTD_RECORD_DESCRIBE(168)
};

inline CFTDZenqSportClosePriceField::CFTDZenqSportClosePriceField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3631: option trade cost query request
struct CFTDZenqQryOptionTradeCostField {
  CFTDZenqQryOptionTradeCostField();
  char BrokerID[11];
  char UserID[16];
  char InvestorID[19];
  char ExchangeID[11];
  char InstrumentID[41];
  char HedgeFlag;
  double InputPrice;
  double UnderlyingPrice;
  ZENQ_FTD_RECORD_DESCRIBE(169)
};

inline CFTDZenqQryOptionTradeCostField::CFTDZenqQryOptionTradeCostField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3632: option trade cost query response
struct CFTDZenqOptionTradeCostField {
  CFTDZenqOptionTradeCostField();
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
  ZENQ_FTD_RECORD_DESCRIBE(170)
};

inline CFTDZenqOptionTradeCostField::CFTDZenqOptionTradeCostField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3633: combination and split request query request
struct CFTDZenqQryInputCombActionField {
  CFTDZenqQryInputCombActionField();
  char BrokerID[11];
  char ExchangeID[11];
  char UserID[16];
  char InvestorID[19];
  char HedgeFlag;
  char CombInstrumentID[81];
  char CombDirection;
  char Direction;
  char ClientID[19];
  ZENQ_FTD_RECORD_DESCRIBE(171)
};

inline CFTDZenqQryInputCombActionField::CFTDZenqQryInputCombActionField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3634: combination and split request query response
struct CFTDZenqQryCombActionField {
  CFTDZenqQryCombActionField();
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
  ZENQ_FTD_RECORD_DESCRIBE(172)
};

inline CFTDZenqQryCombActionField::CFTDZenqQryCombActionField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3635: product information query request
struct CFTDZenqQryProductField {
  CFTDZenqQryProductField();
  char BrokerID[11];
  char ExchangeID[11];
  char ProductID[13];
  char ProductClass;
  char ProductType;
  ZENQ_FTD_RECORD_DESCRIBE(173)
};

inline CFTDZenqQryProductField::CFTDZenqQryProductField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3636: product information query response
struct CFTDZenqProductField {
  CFTDZenqProductField();
  char BrokerID[11];
  char ExchangeID[11];
  char ProductID[13];
  char ProductClass;
  char ProductType;
  char ProductName[41];
  char ProductStatus;
  char Currency[5];
  int32_t VolumeMultiple;
  ZENQ_FTD_RECORD_DESCRIBE(174)
};

inline CFTDZenqProductField::CFTDZenqProductField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3637: product status push interface
struct CFTDZenqProductStatusField {
  CFTDZenqProductStatusField();
  char BrokerID[11];
  char ExchangeID[11];
  char ProductID[13];
  char ProductName[41];
  char ProductStatus;
  char Currency[5];
  char ProductClass;
  int32_t VolumeMultiple;
  char ProductType;
  ZENQ_FTD_RECORD_DESCRIBE(175)
};

inline CFTDZenqProductStatusField::CFTDZenqProductStatusField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3638: option hedge setting query interface
struct CFTDZenqQryExecSelfCloseField {
  CFTDZenqQryExecSelfCloseField();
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
  ZENQ_FTD_RECORD_DESCRIBE(176)
};

inline CFTDZenqQryExecSelfCloseField::CFTDZenqQryExecSelfCloseField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3639: combination request cancel
struct CFTDZenqAPIInputMarginCombCancelField {
  CFTDZenqAPIInputMarginCombCancelField();
  char BrokerID[11];
  char ExchangeID[11];
  char OrderSysID[31];
  char InvestorID[19];
  char UserID[16];
  char CancelUserActionLocalID[21];
  char CombInstrumentID[81];
  char ClientID[19];
  ZENQ_FTD_RECORD_DESCRIBE(177)
};

inline CFTDZenqAPIInputMarginCombCancelField::CFTDZenqAPIInputMarginCombCancelField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x363A: combination request cancel response
struct CFTDZenqAPIMarginCombCancelField {
  CFTDZenqAPIMarginCombCancelField();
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
  ZENQ_FTD_RECORD_DESCRIBE(178)
};

inline CFTDZenqAPIMarginCombCancelField::CFTDZenqAPIMarginCombCancelField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x363B: funds floating profit and loss change
struct CFTDZenqInvestorAccountProfitChangeField {
  CFTDZenqInvestorAccountProfitChangeField();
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
  ZENQ_FTD_RECORD_DESCRIBE(179)
};

inline CFTDZenqInvestorAccountProfitChangeField::CFTDZenqInvestorAccountProfitChangeField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x363C: position floating profit and loss change
struct CFTDZenqClientPositionProfitChangeField {
  CFTDZenqClientPositionProfitChangeField();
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
  ZENQ_FTD_RECORD_DESCRIBE(180)
};

inline CFTDZenqClientPositionProfitChangeField::CFTDZenqClientPositionProfitChangeField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x363D: administrative order
struct CFTDZenqReqAdminOrderInsertField {
  CFTDZenqReqAdminOrderInsertField();
  char ExchangeID[11];
  char InstrumentID[41];
  char AdminOrderCommand;
  char ClearingPartID[11];
  char ParticipantID[11];
  double Amount;
  char SettlementGroupID[9];
  ZENQ_FTD_RECORD_DESCRIBE(181)
};

inline CFTDZenqReqAdminOrderInsertField::CFTDZenqReqAdminOrderInsertField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x363E: administrative order request
struct CFTDZenqRspAdminOrderInsertField {
  CFTDZenqRspAdminOrderInsertField();
  char ExchangeID[11];
  char InstrumentID[41];
  char AdminOrderCommand;
  char ClearingPartID[11];
  char ParticipantID[11];
  double Amount;
  char SettlementGroupID[9];
  ZENQ_FTD_RECORD_DESCRIBE(182)
};

inline CFTDZenqRspAdminOrderInsertField::CFTDZenqRspAdminOrderInsertField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x363F: allow position change notification
struct CFTDZenqEnableRtnMoneyPositoinChangeOldField {
  CFTDZenqEnableRtnMoneyPositoinChangeOldField();
  int32_t Enable;
  ZENQ_FTD_RECORD_DESCRIBE(183)
};

inline CFTDZenqEnableRtnMoneyPositoinChangeOldField::CFTDZenqEnableRtnMoneyPositoinChangeOldField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3640: switch trading centre request
struct CFTDZenqReqChangeCenterField {
  CFTDZenqReqChangeCenterField();
  char BrokerID[11];
  char UserID[16];
  int32_t NewCenterID;
  int32_t OldCenterID;
  char InvestorID[19];
  ZENQ_FTD_RECORD_DESCRIBE(184)
};

inline CFTDZenqReqChangeCenterField::CFTDZenqReqChangeCenterField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3641: switch trading centre response
struct CFTDZenqRspChangeCenterField {
  CFTDZenqRspChangeCenterField();
  char BrokerID[11];
  char UserID[16];
  int32_t NewCenterID;
  int32_t OldCenterID;
  char InvestorID[19];
  ZENQ_FTD_RECORD_DESCRIBE(185)
};

inline CFTDZenqRspChangeCenterField::CFTDZenqRspChangeCenterField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3642: trading centre query request
struct CFTDZenqQryTradeCenterField {
  CFTDZenqQryTradeCenterField();
  char BrokerID[11];
  char InvestorID[19];
  char UserID[16];
  ZENQ_FTD_RECORD_DESCRIBE(186)
};

inline CFTDZenqQryTradeCenterField::CFTDZenqQryTradeCenterField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3643: trading centre query response
struct CFTDZenqRspTradeCenterField {
  CFTDZenqRspTradeCenterField();
  char BrokerID[11];
  char InvestorID[19];
  char UserID[16];
  int32_t CenterID;
  int32_t IsBelonged;
  int32_t IsLoggedin;
  char CenterInfo[201];
  ZENQ_FTD_RECORD_DESCRIBE(187)
};

inline CFTDZenqRspTradeCenterField::CFTDZenqRspTradeCenterField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3645: first package flag
struct CFTDZenqFirstPackageField {
  CFTDZenqFirstPackageField();
  char IsFirstPackage;
  ZENQ_FTD_RECORD_DESCRIBE(188)
};

inline CFTDZenqFirstPackageField::CFTDZenqFirstPackageField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3646: exchange id of the market data
struct CFTDZenqMarketExchangeIDField {
  CFTDZenqMarketExchangeIDField();
  char ExchangeID[11];
  ZENQ_FTD_RECORD_DESCRIBE(189)
};

inline CFTDZenqMarketExchangeIDField::CFTDZenqMarketExchangeIDField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3647: parked order insert
struct CFTDZenqParkedOrderInsertField {
  CFTDZenqParkedOrderInsertField();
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
  ZENQ_FTD_RECORD_DESCRIBE(190)
};

inline CFTDZenqParkedOrderInsertField::CFTDZenqParkedOrderInsertField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3648: conditional order insert
struct CFTDZenqConditionalOrderInsertField {
  CFTDZenqConditionalOrderInsertField();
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
  ZENQ_FTD_RECORD_DESCRIBE(191)
};

inline CFTDZenqConditionalOrderInsertField::CFTDZenqConditionalOrderInsertField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3649: parked order cancel
struct CFTDZenqParkedOrderActionField {
  CFTDZenqParkedOrderActionField();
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
  ZENQ_FTD_RECORD_DESCRIBE(192)
};

inline CFTDZenqParkedOrderActionField::CFTDZenqParkedOrderActionField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x364A: conditional order cancel
struct CFTDZenqConditionalOrderActionField {
  CFTDZenqConditionalOrderActionField();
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
  ZENQ_FTD_RECORD_DESCRIBE(193)
};

inline CFTDZenqConditionalOrderActionField::CFTDZenqConditionalOrderActionField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x364B: parked order query request
struct CFTDZenqQryParkedOrderField {
  CFTDZenqQryParkedOrderField();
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
  ZENQ_FTD_RECORD_DESCRIBE(194)
};

inline CFTDZenqQryParkedOrderField::CFTDZenqQryParkedOrderField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x364C: parked order query response
struct CFTDZenqParkedOrderField {
  CFTDZenqParkedOrderField();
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
  ZENQ_FTD_RECORD_DESCRIBE(195)
};

inline CFTDZenqParkedOrderField::CFTDZenqParkedOrderField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x364D: conditional order query request
struct CFTDZenqQryConditionalOrderField {
  CFTDZenqQryConditionalOrderField();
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
  ZENQ_FTD_RECORD_DESCRIBE(196)
};

inline CFTDZenqQryConditionalOrderField::CFTDZenqQryConditionalOrderField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x364E: conditional order query response
struct CFTDZenqConditionalOrderField {
  CFTDZenqConditionalOrderField();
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
  ZENQ_FTD_RECORD_DESCRIBE(197)
};

inline CFTDZenqConditionalOrderField::CFTDZenqConditionalOrderField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x364F: exercise query request
struct CFTDZenqQryExecOrderField {
  CFTDZenqQryExecOrderField();
  char BrokerID[11];
  char UserID[16];
  char ExchangeID[11];
  char InvestorID[19];
  char OrderSysID[31];
  char InstrumentID[41];
  char OrderStatus;
  char OrderType;
  char ClientID[19];
  ZENQ_FTD_RECORD_DESCRIBE(198)
};

inline CFTDZenqQryExecOrderField::CFTDZenqQryExecOrderField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3655: quote query request
struct CFTDZenqQryQuoteField {
  CFTDZenqQryQuoteField();
  char BrokerID[11];
  char UserID[16];
  char InvestorID[19];
  char ExchangeID[11];
  char InstrumentID[41];
  char QuoteStatus;
  char Direction;
  char QuoteSysID[31];
  char ClientID[19];
  ZENQ_FTD_RECORD_DESCRIBE(199)
};

inline CFTDZenqQryQuoteField::CFTDZenqQryQuoteField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3656: quote query response
struct CFTDZenqQuoteField {
  CFTDZenqQuoteField();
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
  ZENQ_FTD_RECORD_DESCRIBE(200)
};

inline CFTDZenqQuoteField::CFTDZenqQuoteField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3700: Qilt symbol information
struct CFTDZenqQiltSymbolField {
  CFTDZenqQiltSymbolField();
  char QiltSymbol[51];
  ZENQ_FTD_RECORD_DESCRIBE(201)
};

inline CFTDZenqQiltSymbolField::CFTDZenqQiltSymbolField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3701: market data appended field
struct CFTDZenqMarketAppendField {
  CFTDZenqMarketAppendField();
  double AvgPrice;
  ZENQ_FTD_RECORD_DESCRIBE(202)
};

inline CFTDZenqMarketAppendField::CFTDZenqMarketAppendField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3702: historical transfer serial query request
struct CFTDZenqHisTransferSerialFieldReqField {
  CFTDZenqHisTransferSerialFieldReqField();
  char BrokerID[11];
  char UserID[16];
  char AccountID[13];
  char BankID[11];
  char StartDay[9];
  char EndDay[9];
  ZENQ_FTD_RECORD_DESCRIBE(203)
};

inline CFTDZenqHisTransferSerialFieldReqField::CFTDZenqHisTransferSerialFieldReqField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x3703: historical transfer serial query response response
struct CFTDZenqHisTransferSerialFieldRspField {
  CFTDZenqHisTransferSerialFieldRspField();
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
  ZENQ_FTD_RECORD_DESCRIBE(204)
};

inline CFTDZenqHisTransferSerialFieldRspField::CFTDZenqHisTransferSerialFieldRspField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}
