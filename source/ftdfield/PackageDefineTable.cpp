// Generated from tools/ftdfield/dictionary.txt by tools/ftdfield/generate.py; do not edit.

#include "ftdfield/FTDCPackageDefineMap.h"

#include "ftdfield/FtdData.h"

static TFieldUse kUses_5000[] = {
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_5001[] = {
    {0x3025, &CFTDZenqReqUserLoginField::m_Describe, 1, 1},
    {0x3033, &CFTDZenqDisseminationField::m_Describe, 0, 1000},
    {0x3700, &CFTDZenqQiltSymbolField::m_Describe, 0, 1},
};
static TFieldUse kUses_5002[] = {
    {0x3002, &CFTDZenqRspUserLoginField::m_Describe, 1, 1000},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_5003[] = {
    {0x3003, &CFTDZenqReqUserLogoutField::m_Describe, 1, 1},
};
static TFieldUse kUses_5004[] = {
    {0x3004, &CFTDZenqRspUserLogoutField::m_Describe, 1, 1},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_5005[] = {
    {0x3006, &CFTDZenqUserPasswordUpdateField::m_Describe, 1, 1},
};
static TFieldUse kUses_5006[] = {
    {0x3006, &CFTDZenqUserPasswordUpdateField::m_Describe, 1, 1},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_5007[] = {
    {0x3005, &CFTDZenqForceUserExitField::m_Describe, 1, 1},
};
static TFieldUse kUses_5008[] = {
    {0x3005, &CFTDZenqForceUserExitField::m_Describe, 1, 1},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_5009[] = {
    {0x3005, &CFTDZenqForceUserExitField::m_Describe, 1, 1},
};
static TFieldUse kUses_500A[] = {
    {0x3005, &CFTDZenqForceUserExitField::m_Describe, 1, 1},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_501B[] = {
    {0x3009, &CFTDZenqMemDbField::m_Describe, 1, 1},
};
static TFieldUse kUses_501C[] = {
    {0x3021, &CFTDZenqInputSettlementInfoConfirmField::m_Describe, 1, 1},
};
static TFieldUse kUses_501D[] = {
    {0x3022, &CFTDZenqSettlementInfoConfirmField::m_Describe, 1, 1},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_501E[] = {
    {0x3023, &CFTDZenqInputMsgNotifyConfirmField::m_Describe, 1, 1},
};
static TFieldUse kUses_501F[] = {
    {0x3024, &CFTDZenqMsgNotifyConfirmField::m_Describe, 1, 1},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_5020[] = {
    {0x3007, &CFTDZenqInputOrderField::m_Describe, 1, 1},
};
static TFieldUse kUses_5021[] = {
    {0x3007, &CFTDZenqInputOrderField::m_Describe, 1, 1},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_5022[] = {
    {0x3008, &CFTDZenqOrderActionField::m_Describe, 1, 1000},
};
static TFieldUse kUses_5023[] = {
    {0x3008, &CFTDZenqOrderActionField::m_Describe, 1, 1000},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1000},
};
static TFieldUse kUses_5024[] = {
    {0x3035, &CFTDZenqInputQuoteField::m_Describe, 1, 1},
};
static TFieldUse kUses_5025[] = {
    {0x3035, &CFTDZenqInputQuoteField::m_Describe, 1, 1},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_5026[] = {
    {0x3037, &CFTDZenqQuoteActionField::m_Describe, 1, 1},
};
static TFieldUse kUses_5027[] = {
    {0x3037, &CFTDZenqQuoteActionField::m_Describe, 1, 1},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_5028[] = {
    {0x3038, &CFTDZenqReqForQuoteField::m_Describe, 1, 1},
};
static TFieldUse kUses_5029[] = {
    {0x3038, &CFTDZenqReqForQuoteField::m_Describe, 1, 1},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_502A[] = {
    {0x3204, &CFTDZenqInputMarginCombActionField::m_Describe, 1, 1},
};
static TFieldUse kUses_502B[] = {
    {0x3204, &CFTDZenqInputMarginCombActionField::m_Describe, 1, 1},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_5030[] = {
    {0x3032, &CFTDZenqFlowMessageCancelField::m_Describe, 0, 1000},
};
static TFieldUse kUses_5031[] = {
    {0x3033, &CFTDZenqDisseminationField::m_Describe, 0, 1000},
};
static TFieldUse kUses_5032[] = {
    {0x3030, &CFTDZenqTradeField::m_Describe, 1, 1},
};
static TFieldUse kUses_5033[] = {
    {0x3031, &CFTDZenqOrderField::m_Describe, 1, 1},
};
static TFieldUse kUses_5034[] = {
    {0x3007, &CFTDZenqInputOrderField::m_Describe, 1, 1},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_5035[] = {
    {0x3008, &CFTDZenqOrderActionField::m_Describe, 1, 1},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_5036[] = {
    {0x300E, &CFTDZenqInstrumentStatusField::m_Describe, 1, 1000},
};
static TFieldUse kUses_5037[] = {
    {0x3034, &CFTDZenqInvestorAccountDepositResField::m_Describe, 1, 1},
};
static TFieldUse kUses_5038[] = {
    {0x3036, &CFTDZenqRtnQuoteField::m_Describe, 1, 1},
};
static TFieldUse kUses_5039[] = {
    {0x3035, &CFTDZenqInputQuoteField::m_Describe, 1, 1},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_503A[] = {
    {0x3037, &CFTDZenqQuoteActionField::m_Describe, 1, 1},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_503B[] = {
    {0x3038, &CFTDZenqReqForQuoteField::m_Describe, 1, 1},
};
static TFieldUse kUses_503D[] = {
    {0x3204, &CFTDZenqInputMarginCombActionField::m_Describe, 1, 1},
};
static TFieldUse kUses_503F[] = {
    {0x3025, &CFTDZenqReqUserLoginField::m_Describe, 1, 1},
    {0x3033, &CFTDZenqDisseminationField::m_Describe, 0, 1000},
};
static TFieldUse kUses_5040[] = {
    {0x3002, &CFTDZenqRspUserLoginField::m_Describe, 1, 1000},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_5041[] = {
    {0x300A, &CFTDZenqQryOrderField::m_Describe, 1, 1},
};
static TFieldUse kUses_5042[] = {
    {0x3031, &CFTDZenqOrderField::m_Describe, 1, 1000},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1000},
};
static TFieldUse kUses_5043[] = {
    {0x300B, &CFTDZenqQryTradeField::m_Describe, 1, 1},
};
static TFieldUse kUses_5044[] = {
    {0x3030, &CFTDZenqTradeField::m_Describe, 1, 1000},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1000},
};
static TFieldUse kUses_5045[] = {
    {0x3011, &CFTDZenqQryUserInvestorField::m_Describe, 1, 1},
};
static TFieldUse kUses_5046[] = {
    {0x3012, &CFTDZenqRspUserInvestorField::m_Describe, 1, 1000},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1000},
};
static TFieldUse kUses_5047[] = {
    {0x3013, &CFTDZenqQryTradingCodeField::m_Describe, 1, 1},
};
static TFieldUse kUses_5048[] = {
    {0x3014, &CFTDZenqRspTradingCodeField::m_Describe, 1, 1000},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1000},
};
static TFieldUse kUses_5049[] = {
    {0x300F, &CFTDZenqQryInvestorAccountField::m_Describe, 1, 1},
};
static TFieldUse kUses_504A[] = {
    {0x3010, &CFTDZenqRspInvestorAccountField::m_Describe, 1, 1000},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1000},
};
static TFieldUse kUses_504B[] = {
    {0x300C, &CFTDZenqQryInstrumentField::m_Describe, 1, 1},
};
static TFieldUse kUses_504C[] = {
    {0x300D, &CFTDZenqRspInstrumentField::m_Describe, 1, 1000},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1000},
};
static TFieldUse kUses_504D[] = {
    {0x3015, &CFTDZenqQryExchangeField::m_Describe, 1, 1},
};
static TFieldUse kUses_504E[] = {
    {0x3016, &CFTDZenqRspExchangeField::m_Describe, 1, 1000},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1000},
};
static TFieldUse kUses_504F[] = {
    {0x3017, &CFTDZenqQryInvestorPositionField::m_Describe, 1, 1},
};
static TFieldUse kUses_5050[] = {
    {0x3018, &CFTDZenqRspInvestorPositionField::m_Describe, 1, 1000},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1000},
};
static TFieldUse kUses_5051[] = {
    {0x3033, &CFTDZenqDisseminationField::m_Describe, 0, 1000},
};
static TFieldUse kUses_5052[] = {
    {0x3033, &CFTDZenqDisseminationField::m_Describe, 0, 1000},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_5053[] = {
    {0x3019, &CFTDZenqQryComplianceParamField::m_Describe, 1, 1},
};
static TFieldUse kUses_5054[] = {
    {0x301A, &CFTDZenqRspComplianceParamField::m_Describe, 1, 1000},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1000},
};
static TFieldUse kUses_5055[] = {
    {0x3033, &CFTDZenqDisseminationField::m_Describe, 1, 1},
};
static TFieldUse kUses_5056[] = {
    {0x3033, &CFTDZenqDisseminationField::m_Describe, 1, 1},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_5059[] = {
    {0x301D, &CFTDZenqQryInvestorFeeField::m_Describe, 1, 1},
};
static TFieldUse kUses_5060[] = {
    {0x301E, &CFTDZenqInvestorFeeField::m_Describe, 1, 1000},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_5061[] = {
    {0x301F, &CFTDZenqQryInvestorMarginField::m_Describe, 1, 1},
};
static TFieldUse kUses_5062[] = {
    {0x3020, &CFTDZenqInvestorMarginField::m_Describe, 1, 1000},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_5063[] = {
    {0x3205, &CFTDZenqQryInvestorCombPositionField::m_Describe, 1, 1},
};
static TFieldUse kUses_5064[] = {
    {0x3206, &CFTDZenqRspInvestorCombPositionField::m_Describe, 1, 1000},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_5065[] = {
    {0x3208, &CFTDZenqQryInvestorLegPositionField::m_Describe, 1, 1},
};
static TFieldUse kUses_5066[] = {
    {0x3209, &CFTDZenqRspInvestorLegPositionField::m_Describe, 1, 1000},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_5067[] = {
    {0x320A, &CFTDZenqQryZenqInstrumentGroupField::m_Describe, 1, 1},
};
static TFieldUse kUses_5068[] = {
    {0x320B, &CFTDZenqRspInstrumentGroupField::m_Describe, 1, 1000},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_5069[] = {
    {0x320C, &CFTDZenqQryClientMarginCombTypeField::m_Describe, 1, 1},
};
static TFieldUse kUses_506A[] = {
    {0x320D, &CFTDZenqRspClientMarginCombTypeField::m_Describe, 1, 1000},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_506B[] = {
    {0x3429, &CFTDZenqInputExecOrderField::m_Describe, 1, 1},
};
static TFieldUse kUses_506C[] = {
    {0x3429, &CFTDZenqInputExecOrderField::m_Describe, 1, 1},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_506D[] = {
    {0x342A, &CFTDZenqInputExecOrderActionField::m_Describe, 1, 1},
};
static TFieldUse kUses_506E[] = {
    {0x342A, &CFTDZenqInputExecOrderActionField::m_Describe, 1, 1},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_506F[] = {
    {0x342B, &CFTDZenqExecOrderField::m_Describe, 1, 1},
};
static TFieldUse kUses_7001[] = {
    {0x3429, &CFTDZenqInputExecOrderField::m_Describe, 1, 1},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_7002[] = {
    {0x342A, &CFTDZenqInputExecOrderActionField::m_Describe, 1, 1},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_7003[] = {
    {0x3021, &CFTDZenqInputSettlementInfoConfirmField::m_Describe, 1, 1},
};
static TFieldUse kUses_7004[] = {
    {0x3022, &CFTDZenqSettlementInfoConfirmField::m_Describe, 1, 1000},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1000},
};
static TFieldUse kUses_7005[] = {
    {0x3252, &CFTDQryZenqMarginCombinationLegField::m_Describe, 1, 1},
};
static TFieldUse kUses_7006[] = {
    {0x3207, &CFTDZenqMarginCombinationLegField::m_Describe, 1, 1000},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_7007[] = {
    {0x3617, &CFTDZenqQryOrderFailedField::m_Describe, 1, 1},
};
static TFieldUse kUses_7008[] = {
    {0x3618, &CFTDZenqOrderInsertFailedField::m_Describe, 1, 1000},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1000},
};
static TFieldUse kUses_7009[] = {
    {0x361E, &CFTDAPIZenqQryInputMsgNotifyField::m_Describe, 1, 1},
};
static TFieldUse kUses_700A[] = {
    {0x361F, &CFTDZenqRspQryMsgNotifyField::m_Describe, 0, 1000},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_700B[] = {
    {0x3620, &CFTDZenqReqQryInvestorPositionDetailField::m_Describe, 1, 1},
};
static TFieldUse kUses_700C[] = {
    {0x3622, &CFTDZenqRspQryInvestorPositionDetailField::m_Describe, 1, 1000},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1000},
};
static TFieldUse kUses_700D[] = {
    {0x3621, &CFTDZenqReqQryInvestorPositionCombDetailField::m_Describe, 1, 1},
};
static TFieldUse kUses_700E[] = {
    {0x3623, &CFTDZenqRspQryInvestorPositionCombDetailField::m_Describe, 1, 1000},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1000},
};
static TFieldUse kUses_5070[] = {
    {0x3041, &CFTDZenqMarketDataBaseField::m_Describe, 0, 1},
    {0x3042, &CFTDZenqMarketDataStaticField::m_Describe, 0, 1},
    {0x3043, &CFTDZenqMarketDataLastMatchField::m_Describe, 0, 1},
    {0x3045, &CFTDZenqMarketDataBestPriceField::m_Describe, 0, 1},
    {0x3046, &CFTDZenqMarketDataBid23Field::m_Describe, 0, 1},
    {0x3047, &CFTDZenqMarketDataAsk23Field::m_Describe, 0, 1},
    {0x3048, &CFTDZenqMarketDataBid45Field::m_Describe, 0, 1},
    {0x3049, &CFTDZenqMarketDataAsk45Field::m_Describe, 0, 1},
    {0x3050, &CFTDZenqMarketDataUpdateTimeField::m_Describe, 1, 1},
    {0x3056, &CFTDZenqMarketDataBandingField::m_Describe, 0, 1},
    {0x3646, &CFTDZenqMarketExchangeIDField::m_Describe, 0, 1},
};
static TFieldUse kUses_5071[] = {
    {0x3051, &CFTDZenqDepthMarketDataField::m_Describe, 1, 1000},
};
static TFieldUse kUses_5072[] = {
    {0x3052, &CFTDZenqSpecificInstrumentField::m_Describe, 1, 1000},
};
static TFieldUse kUses_5073[] = {
    {0x3052, &CFTDZenqSpecificInstrumentField::m_Describe, 1, 1000},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_5074[] = {
    {0x3052, &CFTDZenqSpecificInstrumentField::m_Describe, 1, 1000},
};
static TFieldUse kUses_5075[] = {
    {0x3052, &CFTDZenqSpecificInstrumentField::m_Describe, 1, 1000},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_5076[] = {
    {0x3053, &CFTDZenqMultiChannelHeartBeatField::m_Describe, 0, 1},
};
static TFieldUse kUses_5077[] = {
    {0x320E, &CFTDZenqQryInvestorField::m_Describe, 1, 1},
};
static TFieldUse kUses_5078[] = {
    {0x320F, &CFTDZenqRspInvestorField::m_Describe, 1, 1000},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_5080[] = {
    {0x3250, &CFTDZenqReqQrySystemTimeField::m_Describe, 1, 1},
};
static TFieldUse kUses_5081[] = {
    {0x3251, &CFTDZenqRspQrySystemTimeField::m_Describe, 1, 1},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_5082[] = {
    {0x3054, &CFTDZenqReqMarketTopicField::m_Describe, 1, 1},
};
static TFieldUse kUses_5083[] = {
    {0x3055, &CFTDZenqRspMarketTopicField::m_Describe, 1, 1000},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_5086[] = {
    {0x342E, &CFTDZenqReqQryMarginPrefParamField::m_Describe, 1, 1},
};
static TFieldUse kUses_5087[] = {
    {0x342F, &CFTDZenqRspQryMarginPrefParamField::m_Describe, 0, 1000},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_5090[] = {
    {0x3430, &CFTDZenqDSUserInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_5091[] = {
    {0x3432, &CFTDZenqDSUserCertRspDataField::m_Describe, 1, 1000},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_5092[] = {
    {0x3433, &CFTDZenqDSLocalSystemDataField::m_Describe, 1, 1},
};
static TFieldUse kUses_5093[] = {
    {0x3435, &CFTDZenqDSProxySubmitDataField::m_Describe, 1, 1},
};
static TFieldUse kUses_5094[] = {
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_5095[] = {
    {0x3434, &CFTDZenqDSProxyCheckUserInfoField::m_Describe, 1, 1},
    {0x3436, &CFTDZenqDSProxyUserCertInField::m_Describe, 1, 1},
    {0x3437, &CFTDZenqDSProxyUserCertOutField::m_Describe, 1, 1},
};
static TFieldUse kUses_5096[] = {
    {0x3438, &CFTDZenqDSOfflineInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_5097[] = {
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_5105[] = {
    {0x3306, &CFTDZenqInvestorTradingRightField::m_Describe, 1, 1},
};
static TFieldUse kUses_5106[] = {
    {0x3306, &CFTDZenqInvestorTradingRightField::m_Describe, 1, 1},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_5107[] = {
    {0x3305, &CFTDZenqQryInvestorTradingRightField::m_Describe, 1, 1},
};
static TFieldUse kUses_5108[] = {
    {0x3306, &CFTDZenqInvestorTradingRightField::m_Describe, 1, 1},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_510B[] = {
    {0x330D, &CFTDZenqRiskWarningField::m_Describe, 1, 1},
};
static TFieldUse kUses_510C[] = {
    {0x330E, &CFTDZenqRspRiskWarningField::m_Describe, 1, 1},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_510D[] = {
    {0x330F, &CFTDZenqRiskWarningConfirmationField::m_Describe, 1, 1},
};
static TFieldUse kUses_510E[] = {
    {0x3007, &CFTDZenqInputOrderField::m_Describe, 1, 1},
};
static TFieldUse kUses_5110[] = {
    {0x3008, &CFTDZenqOrderActionField::m_Describe, 1, 1},
};
static TFieldUse kUses_5112[] = {
    {0x3309, &CFTDZenqMarginTemplateChangeField::m_Describe, 1, 1},
};
static TFieldUse kUses_5113[] = {
    {0x330A, &CFTDZenqInvestorMarginTemplateChangeField::m_Describe, 1, 1},
};
static TFieldUse kUses_5114[] = {
    {0x330B, &CFTDZenqFeeTemplateChangeField::m_Describe, 1, 1},
};
static TFieldUse kUses_5115[] = {
    {0x330C, &CFTDZenqInvestorFeeTemplateChangeField::m_Describe, 1, 1},
};
static TFieldUse kUses_5116[] = {
    {0x3310, &CFTDZenqRiskNotifyField::m_Describe, 1, 1},
};
static TFieldUse kUses_5118[] = {
    {0x3352, &CFTDZenqSettlementQryReqField::m_Describe, 1, 1},
};
static TFieldUse kUses_5119[] = {
    {0x3353, &CFTDZenqSettlementRspField::m_Describe, 1, 1000},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_5120[] = {
    {0x3354, &CFTDZenqTradingAccountPasswordUpdateReqField::m_Describe, 1, 1},
};
static TFieldUse kUses_5121[] = {
    {0x3355, &CFTDZenqTradingAccountPasswordUpdateRspField::m_Describe, 1, 1},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_5124[] = {
    {0x3358, &CFTDZenqEWarrantOffsetFieldReqField::m_Describe, 1, 1},
};
static TFieldUse kUses_5125[] = {
    {0x3359, &CFTDZenqEWarrantOffsetFieldRspField::m_Describe, 1, 1},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_5126[] = {
    {0x335A, &CFTDZenqTransferSerialFieldReqField::m_Describe, 1, 1},
};
static TFieldUse kUses_5127[] = {
    {0x335B, &CFTDZenqTransferSerialFieldRspField::m_Describe, 1, 1},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_5128[] = {
    {0x335C, &CFTDZenqAccountregisterReqField::m_Describe, 1, 1},
};
static TFieldUse kUses_5129[] = {
    {0x335D, &CFTDZenqAccountregisterRspField::m_Describe, 1, 1},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_5132[] = {
    {0x3360, &CFTDZenqTransferFieldReqField::m_Describe, 1, 1},
};
static TFieldUse kUses_5133[] = {
    {0x3360, &CFTDZenqTransferFieldReqField::m_Describe, 1, 1},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_5134[] = {
    {0x3360, &CFTDZenqTransferFieldReqField::m_Describe, 1, 1},
};
static TFieldUse kUses_5136[] = {
    {0x3360, &CFTDZenqTransferFieldReqField::m_Describe, 1, 1},
};
static TFieldUse kUses_5137[] = {
    {0x3360, &CFTDZenqTransferFieldReqField::m_Describe, 1, 1},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_5138[] = {
    {0x3360, &CFTDZenqTransferFieldReqField::m_Describe, 1, 1},
};
static TFieldUse kUses_513A[] = {
    {0x3360, &CFTDZenqTransferFieldReqField::m_Describe, 1, 1},
};
static TFieldUse kUses_513B[] = {
    {0x3360, &CFTDZenqTransferFieldReqField::m_Describe, 1, 1},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_513C[] = {
    {0x3360, &CFTDZenqTransferFieldReqField::m_Describe, 1, 1},
};
static TFieldUse kUses_513D[] = {
    {0x3360, &CFTDZenqTransferFieldReqField::m_Describe, 1, 1},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_513E[] = {
    {0x3361, &CFTDZenqAccountFieldReqField::m_Describe, 1, 1},
};
static TFieldUse kUses_513F[] = {
    {0x3362, &CFTDZenqAccountFieldRspField::m_Describe, 1, 1},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_5140[] = {
    {0x3363, &CFTDZenqAccountFieldRtnField::m_Describe, 1, 1},
};
static TFieldUse kUses_514A[] = {
    {0x336C, &CFTDZenqSignUpOrCancleAccountRspFieldField::m_Describe, 1, 1},
};
static TFieldUse kUses_514B[] = {
    {0x336C, &CFTDZenqSignUpOrCancleAccountRspFieldField::m_Describe, 1, 1},
};
static TFieldUse kUses_514D[] = {
    {0x3360, &CFTDZenqTransferFieldReqField::m_Describe, 1, 1},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_514E[] = {
    {0x3360, &CFTDZenqTransferFieldReqField::m_Describe, 1, 1},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_514F[] = {
    {0x336B, &CFTDZenqJSDMoneyField::m_Describe, 1, 1},
};
static TFieldUse kUses_5150[] = {
    {0x336B, &CFTDZenqJSDMoneyField::m_Describe, 1, 1},
};
static TFieldUse kUses_5151[] = {
    {0x3360, &CFTDZenqTransferFieldReqField::m_Describe, 1, 1},
};
static TFieldUse kUses_5152[] = {
    {0x3365, &CFTDZenqSignUpOrCancleAccountReqFieldField::m_Describe, 1, 1},
};
static TFieldUse kUses_5153[] = {
    {0x336C, &CFTDZenqSignUpOrCancleAccountRspFieldField::m_Describe, 1, 1},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_5154[] = {
    {0x3365, &CFTDZenqSignUpOrCancleAccountReqFieldField::m_Describe, 1, 1},
};
static TFieldUse kUses_5155[] = {
    {0x336C, &CFTDZenqSignUpOrCancleAccountRspFieldField::m_Describe, 1, 1},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_5156[] = {
    {0x336D, &CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField::m_Describe, 1, 1},
};
static TFieldUse kUses_5157[] = {
    {0x336E, &CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField::m_Describe, 1, 1},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_5158[] = {
    {0x3366, &CFTDZenqChangeAccountReqFieldField::m_Describe, 1, 1},
};
static TFieldUse kUses_5159[] = {
    {0x3367, &CFTDZenqChangeAccountRspFieldField::m_Describe, 1, 1},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_5160[] = {
    {0x336F, &CFTDZenqSyncMoneyTransferField::m_Describe, 1, 1},
};
static TFieldUse kUses_5161[] = {
    {0x361C, &CFTDZenqReqQueryMaxOrderVolumeField::m_Describe, 1, 1},
};
static TFieldUse kUses_5162[] = {
    {0x361D, &CFTDZenqRspQueryMaxOrderVolumeField::m_Describe, 1, 1},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_5163[] = {
    {0x3370, &CFTDZenqQryContractBankReqField::m_Describe, 1, 1},
};
static TFieldUse kUses_5164[] = {
    {0x3371, &CFTDZenqQryContractBankRspField::m_Describe, 1, 1},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_52A0[] = {
    {0x3512, &CFTDZenqQryPartAccountField::m_Describe, 1, 1},
};
static TFieldUse kUses_52A1[] = {
    {0x3513, &CFTDZenqPartAccountField::m_Describe, 1, 1},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_52A2[] = {
    {0x3310, &CFTDZenqRiskNotifyField::m_Describe, 1, 1},
};
static TFieldUse kUses_52A3[] = {
    {0x3310, &CFTDZenqRiskNotifyField::m_Describe, 1, 1},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_52A4[] = {
    {0x3311, &CFTDZenqAgentBindInvestorField::m_Describe, 1, 1},
};
static TFieldUse kUses_52A5[] = {
    {0x3311, &CFTDZenqAgentBindInvestorField::m_Describe, 1, 1},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_52A6[] = {
    {0x3514, &CFTDZenqQryCreditLimitField::m_Describe, 1, 1},
};
static TFieldUse kUses_52A7[] = {
    {0x3515, &CFTDZenqCreditLimitField::m_Describe, 1, 1},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_5300[] = {
    {0x3600, &CFTDZenqSimTradeAccountInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_5301[] = {
    {0x3600, &CFTDZenqSimTradeAccountInfoField::m_Describe, 1, 1},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_5302[] = {
    {0x3600, &CFTDZenqSimTradeAccountInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_5303[] = {
    {0x3600, &CFTDZenqSimTradeAccountInfoField::m_Describe, 1, 1},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_5400[] = {
    {0x3350, &CFTDZenqCFMMCTradingAccountKeyReqField::m_Describe, 1, 1},
};
static TFieldUse kUses_5401[] = {
    {0x3351, &CFTDZenqCFMMCTradingAccountKeyRspField::m_Describe, 1, 1},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_5412[] = {
    {0x3610, &CFTDZenqMsgNotifyField::m_Describe, 1, 1000},
};
static TFieldUse kUses_5413[] = {
    {0x3614, &CFTDZenqClientPositionChangeField::m_Describe, 1, 1000},
};
static TFieldUse kUses_5414[] = {
    {0x3613, &CFTDZenqInvestorAccountChangeField::m_Describe, 1, 1000},
};
static TFieldUse kUses_5415[] = {
    {0x3615, &CFTDZenqEnableRtnMoneyPositoinChangeField::m_Describe, 1, 1},
};
static TFieldUse kUses_5416[] = {
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_5417[] = {
    {0x3007, &CFTDZenqInputOrderField::m_Describe, 1, 1},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_5418[] = {
    {0x3008, &CFTDZenqOrderActionField::m_Describe, 1, 1},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_5419[] = {
    {0x3035, &CFTDZenqInputQuoteField::m_Describe, 1, 1},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_541A[] = {
    {0x3037, &CFTDZenqQuoteActionField::m_Describe, 1, 1},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_541B[] = {
    {0x3038, &CFTDZenqReqForQuoteField::m_Describe, 1, 1},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_541C[] = {
    {0x3429, &CFTDZenqInputExecOrderField::m_Describe, 1, 1},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_541D[] = {
    {0x342A, &CFTDZenqInputExecOrderActionField::m_Describe, 1, 1},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_541E[] = {
    {0x363C, &CFTDZenqClientPositionProfitChangeField::m_Describe, 1, 1000},
};
static TFieldUse kUses_541F[] = {
    {0x363B, &CFTDZenqInvestorAccountProfitChangeField::m_Describe, 1, 1000},
};
static TFieldUse kUses_5500[] = {
    {0x3611, &CFTDZenqQryHisOrderField::m_Describe, 1, 1},
};
static TFieldUse kUses_5501[] = {
    {0x3031, &CFTDZenqOrderField::m_Describe, 1, 1000},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_5502[] = {
    {0x3612, &CFTDZenqQryHisTradeField::m_Describe, 1, 1},
};
static TFieldUse kUses_5503[] = {
    {0x3030, &CFTDZenqTradeField::m_Describe, 1, 1000},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_5504[] = {
    {0x3616, &CFTDZenqCurrencyPledgeField::m_Describe, 1, 1},
};
static TFieldUse kUses_5505[] = {
    {0x3616, &CFTDZenqCurrencyPledgeField::m_Describe, 1, 1000},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_5506[] = {
    {0x3619, &CFTDZenqDropOrderField::m_Describe, 1, 1},
};
static TFieldUse kUses_5507[] = {
    {0x3619, &CFTDZenqDropOrderField::m_Describe, 1, 1000},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_5508[] = {
    {0x361A, &CFTDZenqApiExQryOrderField::m_Describe, 1, 1},
};
static TFieldUse kUses_5509[] = {
    {0x3031, &CFTDZenqOrderField::m_Describe, 1, 1000},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_550A[] = {
    {0x361B, &CFTDZenqSyncFrozenInvestorField::m_Describe, 1, 1},
};
static TFieldUse kUses_550B[] = {
    {0x3624, &CFTDZenqApiReqLimitField::m_Describe, 1, 1},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_550C[] = {
    {0x3028, &CFTDZenqReqProxyUserLoginField::m_Describe, 1, 1},
    {0x3033, &CFTDZenqDisseminationField::m_Describe, 0, 1000},
    {0x3700, &CFTDZenqQiltSymbolField::m_Describe, 0, 1},
};
static TFieldUse kUses_550D[] = {
    {0x3038, &CFTDZenqReqForQuoteField::m_Describe, 1, 1},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_550E[] = {
    {0x3204, &CFTDZenqInputMarginCombActionField::m_Describe, 1, 1},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_550F[] = {
    {0x3625, &CFTDZenqInputExecSelfCloseField::m_Describe, 1, 1},
};
static TFieldUse kUses_5510[] = {
    {0x3626, &CFTDZenqExecSelfCloseField::m_Describe, 1, 1},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_5511[] = {
    {0x3626, &CFTDZenqExecSelfCloseField::m_Describe, 1, 1},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_5512[] = {
    {0x3627, &CFTDZenqInputExecSelfCloseActionField::m_Describe, 1, 1},
};
static TFieldUse kUses_5513[] = {
    {0x3628, &CFTDZenqExecSelfCloseActionField::m_Describe, 1, 1},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_5514[] = {
    {0x3628, &CFTDZenqExecSelfCloseActionField::m_Describe, 1, 1},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_5515[] = {
    {0x3626, &CFTDZenqExecSelfCloseField::m_Describe, 1, 1},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_5516[] = {
    {0x3628, &CFTDZenqExecSelfCloseActionField::m_Describe, 1, 1},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_5517[] = {
    {0x3629, &CFTDZenqQrySpotPrevClosePriceField::m_Describe, 1, 1},
};
static TFieldUse kUses_5518[] = {
    {0x3630, &CFTDZenqSportClosePriceField::m_Describe, 1, 1},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_5519[] = {
    {0x3631, &CFTDZenqQryOptionTradeCostField::m_Describe, 1, 1},
};
static TFieldUse kUses_5520[] = {
    {0x3632, &CFTDZenqOptionTradeCostField::m_Describe, 1, 1},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_5521[] = {
    {0x3633, &CFTDZenqQryInputCombActionField::m_Describe, 1, 1},
};
static TFieldUse kUses_5522[] = {
    {0x3634, &CFTDZenqQryCombActionField::m_Describe, 1, 1000},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_5523[] = {
    {0x3635, &CFTDZenqQryProductField::m_Describe, 1, 1},
};
static TFieldUse kUses_5524[] = {
    {0x3636, &CFTDZenqProductField::m_Describe, 1, 1000},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_5525[] = {
    {0x3637, &CFTDZenqProductStatusField::m_Describe, 1, 1000},
};
static TFieldUse kUses_5526[] = {
    {0x3626, &CFTDZenqExecSelfCloseField::m_Describe, 1, 1000},
};
static TFieldUse kUses_5527[] = {
    {0x3638, &CFTDZenqQryExecSelfCloseField::m_Describe, 1, 1},
};
static TFieldUse kUses_5528[] = {
    {0x3626, &CFTDZenqExecSelfCloseField::m_Describe, 1, 1000},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_5529[] = {
    {0x3639, &CFTDZenqAPIInputMarginCombCancelField::m_Describe, 1, 1},
};
static TFieldUse kUses_552A[] = {
    {0x363A, &CFTDZenqAPIMarginCombCancelField::m_Describe, 1, 1},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_552B[] = {
    {0x3639, &CFTDZenqAPIInputMarginCombCancelField::m_Describe, 1, 1},
};
static TFieldUse kUses_552C[] = {
    {0x363A, &CFTDZenqAPIMarginCombCancelField::m_Describe, 1, 1000},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_552D[] = {
    {0x363D, &CFTDZenqReqAdminOrderInsertField::m_Describe, 1, 1},
};
static TFieldUse kUses_552E[] = {
    {0x363E, &CFTDZenqRspAdminOrderInsertField::m_Describe, 1, 1000},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_552F[] = {
    {0x3204, &CFTDZenqInputMarginCombActionField::m_Describe, 1, 1},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_5530[] = {
    {0x3640, &CFTDZenqReqChangeCenterField::m_Describe, 1, 1},
};
static TFieldUse kUses_5531[] = {
    {0x3641, &CFTDZenqRspChangeCenterField::m_Describe, 1, 1000},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_5532[] = {
    {0x3642, &CFTDZenqQryTradeCenterField::m_Describe, 1, 1},
};
static TFieldUse kUses_5533[] = {
    {0x3643, &CFTDZenqRspTradeCenterField::m_Describe, 1, 1000},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1000},
};
static TFieldUse kUses_5534[] = {
    {0x3639, &CFTDZenqAPIInputMarginCombCancelField::m_Describe, 1, 1},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_5535[] = {
    {0x363A, &CFTDZenqAPIMarginCombCancelField::m_Describe, 1, 1},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_5536[] = {
    {0x3647, &CFTDZenqParkedOrderInsertField::m_Describe, 1, 1},
};
static TFieldUse kUses_5537[] = {
    {0x3647, &CFTDZenqParkedOrderInsertField::m_Describe, 1, 1000},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_5538[] = {
    {0x3649, &CFTDZenqParkedOrderActionField::m_Describe, 1, 1},
};
static TFieldUse kUses_5539[] = {
    {0x3649, &CFTDZenqParkedOrderActionField::m_Describe, 1, 1000},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_553A[] = {
    {0x364B, &CFTDZenqQryParkedOrderField::m_Describe, 1, 1},
};
static TFieldUse kUses_553B[] = {
    {0x364C, &CFTDZenqParkedOrderField::m_Describe, 1, 1000},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_553C[] = {
    {0x3648, &CFTDZenqConditionalOrderInsertField::m_Describe, 1, 1},
};
static TFieldUse kUses_553D[] = {
    {0x3648, &CFTDZenqConditionalOrderInsertField::m_Describe, 1, 1000},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_553E[] = {
    {0x364A, &CFTDZenqConditionalOrderActionField::m_Describe, 1, 1},
};
static TFieldUse kUses_553F[] = {
    {0x364A, &CFTDZenqConditionalOrderActionField::m_Describe, 1, 1000},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_5540[] = {
    {0x364D, &CFTDZenqQryConditionalOrderField::m_Describe, 1, 1},
};
static TFieldUse kUses_5541[] = {
    {0x364E, &CFTDZenqConditionalOrderField::m_Describe, 1, 1000},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_5542[] = {
    {0x364C, &CFTDZenqParkedOrderField::m_Describe, 1, 1000},
};
static TFieldUse kUses_5543[] = {
    {0x364E, &CFTDZenqConditionalOrderField::m_Describe, 1, 1000},
};
static TFieldUse kUses_5544[] = {
    {0x3702, &CFTDZenqHisTransferSerialFieldReqField::m_Describe, 1, 1},
};
static TFieldUse kUses_5545[] = {
    {0x3703, &CFTDZenqHisTransferSerialFieldRspField::m_Describe, 1, 1},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_554D[] = {
    {0x3655, &CFTDZenqQryQuoteField::m_Describe, 1, 1},
};
static TFieldUse kUses_554E[] = {
    {0x3656, &CFTDZenqQuoteField::m_Describe, 1, 1000},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};
static TFieldUse kUses_554F[] = {
    {0x364F, &CFTDZenqQryExecOrderField::m_Describe, 1, 1},
};
static TFieldUse kUses_5550[] = {
    {0x342B, &CFTDZenqExecOrderField::m_Describe, 1, 1000},
    {0x3001, &CFTDZenqRspInfoField::m_Describe, 1, 1},
};

TPackageDefine g_PackageDefineTable[] = {
    {0x5000, 1, kUses_5000},  // response OnRspError
    {0x5001, 3, kUses_5001},  // request ReqUserLogin
    {0x5002, 2, kUses_5002},  // response OnRspUserLogin
    {0x5003, 1, kUses_5003},  // request ReqUserLogout
    {0x5004, 2, kUses_5004},  // response OnRspUserLogout
    {0x5005, 1, kUses_5005},  // request ReqUserPasswordUpdate
    {0x5006, 2, kUses_5006},  // response OnRspUserPasswordUpdate
    {0x5007, 1, kUses_5007},  // request ReqForceUserExit
    {0x5008, 2, kUses_5008},  // response OnRspForceUserExit
    {0x5009, 1, kUses_5009},  // request ReqForceUserLogout
    {0x500A, 2, kUses_500A},  // response OnRspForceUserLogout
    {0x501B, 1, kUses_501B},  // request ReqDumpMemDb
    {0x501C, 1, kUses_501C},  // request ReqSettlementInfoConfirm
    {0x501D, 2, kUses_501D},  // response OnRspSettlementInfoConfirm
    {0x501E, 1, kUses_501E},  // request ReqMsgNotifyConfirm
    {0x501F, 2, kUses_501F},  // response OnRspMsgNotifyConfirm
    {0x5020, 1, kUses_5020},  // request ReqOrderInsert
    {0x5021, 2, kUses_5021},  // response OnRspOrderInsert
    {0x5022, 1, kUses_5022},  // request ReqOrderAction
    {0x5023, 2, kUses_5023},  // response OnRspOrderAction
    {0x5024, 1, kUses_5024},  // request ReqQuoteInsert
    {0x5025, 2, kUses_5025},  // response OnRspQuoteInsert
    {0x5026, 1, kUses_5026},  // request ReqQuoteAction
    {0x5027, 2, kUses_5027},  // response OnRspQuoteAction
    {0x5028, 1, kUses_5028},  // request ReqForQuote
    {0x5029, 2, kUses_5029},  // response OnRspForQuote
    {0x502A, 1, kUses_502A},  // request ReqMarginCombAction
    {0x502B, 2, kUses_502B},  // response OnRspMarginCombAction
    {0x5030, 1, kUses_5030},  // return OnRtnFlowMessageCancel
    {0x5031, 1, kUses_5031},  // return HandleDissemination
    {0x5032, 1, kUses_5032},  // return OnRtnTrade
    {0x5033, 1, kUses_5033},  // return OnRtnOrder
    {0x5034, 2, kUses_5034},  // error-return OnErrRtnOrderInsert
    {0x5035, 2, kUses_5035},  // error-return OnErrRtnOrderAction
    {0x5036, 1, kUses_5036},  // return OnRtnInstrumentStatus
    {0x5037, 1, kUses_5037},  // return OnRtnInvestorAccountDeposit
    {0x5038, 1, kUses_5038},  // return OnRtnQuote
    {0x5039, 2, kUses_5039},  // error-return OnErrRtnQuoteInsert
    {0x503A, 2, kUses_503A},  // error-return OnErrRtnQuoteAction
    {0x503B, 1, kUses_503B},  // return OnRtnForQuote
    {0x503D, 1, kUses_503D},  // return OnRtnMarginCombAction
    {0x503F, 2, kUses_503F},  // request ReqQueryUserLogin
    {0x5040, 2, kUses_5040},  // response OnRspQueryUserLogin
    {0x5041, 1, kUses_5041},  // request ReqQryOrder
    {0x5042, 2, kUses_5042},  // response OnRspQryOrder
    {0x5043, 1, kUses_5043},  // request ReqQryTrade
    {0x5044, 2, kUses_5044},  // response OnRspQryTrade
    {0x5045, 1, kUses_5045},  // request ReqQryUserInvestor
    {0x5046, 2, kUses_5046},  // response OnRspQryUserInvestor
    {0x5047, 1, kUses_5047},  // request ReqQryTradingCode
    {0x5048, 2, kUses_5048},  // response OnRspQryTradingCode
    {0x5049, 1, kUses_5049},  // request ReqQryInvestorAccount
    {0x504A, 2, kUses_504A},  // response OnRspQryInvestorAccount
    {0x504B, 1, kUses_504B},  // request ReqQryInstrument
    {0x504C, 2, kUses_504C},  // response OnRspQryInstrument
    {0x504D, 1, kUses_504D},  // request ReqQryExchange
    {0x504E, 2, kUses_504E},  // response OnRspQryExchange
    {0x504F, 1, kUses_504F},  // request ReqQryInvestorPosition
    {0x5050, 2, kUses_5050},  // response OnRspQryInvestorPosition
    {0x5051, 1, kUses_5051},  // request ReqSubscribeTopic
    {0x5052, 2, kUses_5052},  // response OnRspSubscribeTopic
    {0x5053, 1, kUses_5053},  // request ReqQryComplianceParam
    {0x5054, 2, kUses_5054},  // response OnRspQryComplianceParam
    {0x5055, 1, kUses_5055},  // request ReqQryTopic
    {0x5056, 2, kUses_5056},  // response OnRspQryTopic
    {0x5059, 1, kUses_5059},  // request ReqQryInvestorFee
    {0x5060, 2, kUses_5060},  // response OnRspQryInvestorFee
    {0x5061, 1, kUses_5061},  // request ReqQryInvestorMargin
    {0x5062, 2, kUses_5062},  // response OnRspQryInvestorMargin
    {0x5063, 1, kUses_5063},  // request ReqQryInvestorCombPosition
    {0x5064, 2, kUses_5064},  // response OnRspQryInvestorCombPosition
    {0x5065, 1, kUses_5065},  // request ReqQryInvestorLegPosition
    {0x5066, 2, kUses_5066},  // response OnRspQryInvestorLegPosition
    {0x5067, 1, kUses_5067},  // request ReqQryInstrumentGroup
    {0x5068, 2, kUses_5068},  // response OnRspQryInstrumentGroup
    {0x5069, 1, kUses_5069},  // request ReqQryClientMarginCombType
    {0x506A, 2, kUses_506A},  // response OnRspQryClientMarginCombType
    {0x506B, 1, kUses_506B},  // request ReqExecOrderInsert
    {0x506C, 2, kUses_506C},  // response OnRspExecOrderInsert
    {0x506D, 1, kUses_506D},  // request ReqExecOrderAction
    {0x506E, 2, kUses_506E},  // response OnRspExecOrderAction
    {0x506F, 1, kUses_506F},  // return OnRtnExecOrder
    {0x7001, 2, kUses_7001},  // error-return OnErrRtnExecOrderInsert
    {0x7002, 2, kUses_7002},  // error-return OnErrRtnExecOrderAction
    {0x7003, 1, kUses_7003},  // request ReqQrySettlementInfoConfirm
    {0x7004, 2, kUses_7004},  // response OnRspQrySettlementInfoConfirm
    {0x7005, 1, kUses_7005},  // request ReqQryZenqMarginCombinationLeg
    {0x7006, 2, kUses_7006},  // response OnRspQryZenqMarginCombinationLeg
    {0x7007, 1, kUses_7007},  // request ReqQryOrderFailed
    {0x7008, 2, kUses_7008},  // response OnRspQryOrderFailed
    {0x7009, 1, kUses_7009},  // request ReqQryMsgNotify
    {0x700A, 2, kUses_700A},  // response OnRspQryMsgNotify
    {0x700B, 1, kUses_700B},  // request ReqQryInvestorPositionDetail
    {0x700C, 2, kUses_700C},  // response OnRspQryInvestorPositionDetail
    {0x700D, 1, kUses_700D},  // request ReqQryInvestorPositionCombDetail
    {0x700E, 2, kUses_700E},  // response OnRspQryInvestorPositionCombDetail
    {0x5070, 11, kUses_5070},  // return HandleDeltaMarketData
    {0x5071, 1, kUses_5071},  // return OnRtnDepthMarketData
    {0x5072, 1, kUses_5072},  // request ReqSubMarketData,SubMarketData
    {0x5073, 2, kUses_5073},  // response OnRspSubMarketData
    {0x5074, 1, kUses_5074},  // request ReqUnSubMarketData,UnSubMarketData
    {0x5075, 2, kUses_5075},  // response OnRspUnSubMarketData
    {0x5076, 1, kUses_5076},  // return OnRtnMultiChannelHeartBeat
    {0x5077, 1, kUses_5077},  // request ReqQryInvestor
    {0x5078, 2, kUses_5078},  // response OnRspQryInvestor
    {0x5080, 1, kUses_5080},  // request ReqQrySystemTime
    {0x5081, 2, kUses_5081},  // response OnRspQrySystemTime
    {0x5082, 1, kUses_5082},  // request GetMarketTopic,ReqGetMarketTopic
    {0x5083, 2, kUses_5083},  // response OnRspGetMarketTopic
    {0x5086, 1, kUses_5086},  // request ReqQryMarginPrefParam
    {0x5087, 2, kUses_5087},  // response OnRspQryMarginPrefParam
    {0x5090, 1, kUses_5090},  // request ReqDSUserCertification
    {0x5091, 2, kUses_5091},  // response OnRspDSUserCertification
    {0x5092, 1, kUses_5092},  // request ReqDSSubmitLocalSystemInfo
    {0x5093, 1, kUses_5093},  // request ReqDSProxySubmitInfo
    {0x5094, 1, kUses_5094},  // response OnRspDSProxySubmitInfo
    {0x5095, 3, kUses_5095},  // - -
    {0x5096, 1, kUses_5096},  // request ReqDSOfflineInfo
    {0x5097, 1, kUses_5097},  // response OnRspDSOfflineInfo
    {0x5105, 1, kUses_5105},  // request ReqSetInvestorTradingRight
    {0x5106, 2, kUses_5106},  // response OnRspSetInvestorTradingRight
    {0x5107, 1, kUses_5107},  // request ReqQryInvestorTradingRight
    {0x5108, 2, kUses_5108},  // response OnRspQryInvestorTradingRight
    {0x510B, 1, kUses_510B},  // request ReqForwardRiskWarning
    {0x510C, 2, kUses_510C},  // response OnRspForwardRiskWarning
    {0x510D, 1, kUses_510D},  // return OnRtnRiskWarningConfirmation
    {0x510E, 1, kUses_510E},  // return OnRtnOrderInsert
    {0x5110, 1, kUses_5110},  // return OnRtnOrderAction
    {0x5112, 1, kUses_5112},  // return OnRtnMarginTemplateChange
    {0x5113, 1, kUses_5113},  // return OnRtnInvestorMarginTemplateChange
    {0x5114, 1, kUses_5114},  // return OnRtnFeeTemplateChange
    {0x5115, 1, kUses_5115},  // return OnRtnInvestorFeeTemplateChange
    {0x5116, 1, kUses_5116},  // return OnRtnRiskNotify
    {0x5118, 1, kUses_5118},  // request ReqQuerySettlementInfo
    {0x5119, 2, kUses_5119},  // response OnRspQuerySettlementInfo
    {0x5120, 1, kUses_5120},  // request ReqTradingAccountPasswordUpdate
    {0x5121, 2, kUses_5121},  // response OnRspTradingAccountPasswordUpdate
    {0x5124, 1, kUses_5124},  // request ReqQueryEWarrantOffset
    {0x5125, 2, kUses_5125},  // response OnRspQueryEWarrantOffset
    {0x5126, 1, kUses_5126},  // request ReqQueryTransferSeria
    {0x5127, 2, kUses_5127},  // response OnRspQueryTransferSeriaOffset
    {0x5128, 1, kUses_5128},  // request ReqQueryAccountRegister
    {0x5129, 2, kUses_5129},  // response OnRspQueryAccountRegister
    {0x5132, 1, kUses_5132},  // request ReqFromBankToFutureByFuture
    {0x5133, 2, kUses_5133},  // response OnRspFromBankToFutureByFuture
    {0x5134, 1, kUses_5134},  // return OnRtnFromBankToFutureByFuture
    {0x5136, 1, kUses_5136},  // request ReqFromFutureToBankByFuture
    {0x5137, 2, kUses_5137},  // response OnRspFromFutureToBankByFuture
    {0x5138, 1, kUses_5138},  // return OnRtnFromFutureToBankByFuture
    {0x513A, 1, kUses_513A},  // return OnRtnFromFutureToBankByBank
    {0x513B, 2, kUses_513B},  // error-return OnErrRtnFromFutureToBankByBank
    {0x513C, 1, kUses_513C},  // return OnRtnFromBankToFutureByBank
    {0x513D, 2, kUses_513D},  // error-return OnErrRtnFromBankToFutureByBank
    {0x513E, 1, kUses_513E},  // request ReqQueryBankAccountMoneyByFuture
    {0x513F, 2, kUses_513F},  // response OnRspQueryBankAccountMoneyByFuture
    {0x5140, 1, kUses_5140},  // return OnRtnQueryBankBalanceByFuture
    {0x514A, 1, kUses_514A},  // return OnRtnOpenAccountByBank
    {0x514B, 1, kUses_514B},  // return OnRtnCancelAccountByBank
    {0x514D, 2, kUses_514D},  // response OnRspFromBankToFutureByBank
    {0x514E, 2, kUses_514E},  // response OnRspFromFutureToBankByBank
    {0x514F, 1, kUses_514F},  // return OnRtnFromBankToFutureByJSD
    {0x5150, 1, kUses_5150},  // return OnRtnFromFutureToBankByJSD
    {0x5151, 1, kUses_5151},  // return OnRtnTransferInvestorAccountChanged
    {0x5152, 1, kUses_5152},  // request ReqSignUpAccountByFuture
    {0x5153, 2, kUses_5153},  // response OnRspSignUpAccountByFuture
    {0x5154, 1, kUses_5154},  // request ReqCancleAccountByFuture
    {0x5155, 2, kUses_5155},  // response OnRspCancleAccountByFuture
    {0x5156, 1, kUses_5156},  // request ReqQuerySignUpOrCancleAccountStatus
    {0x5157, 2, kUses_5157},  // response OnRspQuerySignUpOrCancleAccountStatus
    {0x5158, 1, kUses_5158},  // request ReqChangeAccountByFuture
    {0x5159, 2, kUses_5159},  // response OnRspChangeAccountByFuture
    {0x5160, 1, kUses_5160},  // return OnRtnTransferInvestorMoneyChanged
    {0x5161, 1, kUses_5161},  // request ReqQueryMaxOrderVolume
    {0x5162, 2, kUses_5162},  // response OnRspQueryMaxOrderVolume
    {0x5163, 1, kUses_5163},  // request ReqQueryContractBank
    {0x5164, 2, kUses_5164},  // response OnRspQueryContractBank
    {0x52A0, 1, kUses_52A0},  // request ReqQryPartAccount
    {0x52A1, 2, kUses_52A1},  // response OnRspQryPartAccount
    {0x52A2, 1, kUses_52A2},  // request ReqSendRiskNotify
    {0x52A3, 2, kUses_52A3},  // response OnRspSendRiskNotify
    {0x52A4, 1, kUses_52A4},  // request ReqAgentBindInvestor
    {0x52A5, 2, kUses_52A5},  // response OnRspAgentBindInvestor
    {0x52A6, 1, kUses_52A6},  // request ReqQryCreditLimit
    {0x52A7, 2, kUses_52A7},  // response OnRspQryCreditLimit
    {0x5300, 1, kUses_5300},  // request ReqOpenSimTradeAccount
    {0x5301, 2, kUses_5301},  // response OnRspOpenSimTradeAccount
    {0x5302, 1, kUses_5302},  // request ReqCheckOpenSimTradeAccount
    {0x5303, 2, kUses_5303},  // response OnRspCheckOpenSimTradeAccount
    {0x5400, 1, kUses_5400},  // request ReqCFMMCTradingAccountKey
    {0x5401, 2, kUses_5401},  // response OnRspCFMMCTradingAccountKey
    {0x5412, 1, kUses_5412},  // return OnRtnMsgNotify
    {0x5413, 1, kUses_5413},  // return OnRtnClientPositionChange
    {0x5414, 1, kUses_5414},  // return OnRtnInvestorAccountChange
    {0x5415, 1, kUses_5415},  // request ReqQryEnableRtnMoneyPositoinChange
    {0x5416, 1, kUses_5416},  // response OnRspQryEnableRtnMoneyPositoinChange
    {0x5417, 2, kUses_5417},  // response OnRspOrderInsertAccept
    {0x5418, 2, kUses_5418},  // response OnRspOrderActionAccept
    {0x5419, 2, kUses_5419},  // response OnRspQuoteInsertAccept
    {0x541A, 2, kUses_541A},  // response OnRspQuoteActionAccept
    {0x541B, 2, kUses_541B},  // response OnRspForQuoteAccept
    {0x541C, 2, kUses_541C},  // response OnRspExecOrderInsertAccept
    {0x541D, 2, kUses_541D},  // response OnRspExecOrderActionAccept
    {0x541E, 1, kUses_541E},  // return OnRtnClientPositionChangeMD
    {0x541F, 1, kUses_541F},  // return OnRtnInvestorAccountChangeMD
    {0x5500, 1, kUses_5500},  // request ReqQueryHisOrder
    {0x5501, 2, kUses_5501},  // response OnRspQueryHisOrder
    {0x5502, 1, kUses_5502},  // request ReqQueryHisTrade
    {0x5503, 2, kUses_5503},  // response OnRspQueryHisTrade
    {0x5504, 1, kUses_5504},  // request ReqCurrencyPledge
    {0x5505, 2, kUses_5505},  // response OnRspCurrencyPledge
    {0x5506, 1, kUses_5506},  // request ReqDropOrder
    {0x5507, 2, kUses_5507},  // response OnRspDropOrder
    {0x5508, 1, kUses_5508},  // request ReqExQryOrder
    {0x5509, 2, kUses_5509},  // response OnRspExQryOrder
    {0x550A, 1, kUses_550A},  // request ReqFrozenInvestor
    {0x550B, 2, kUses_550B},  // response OnRspApiReqLimit
    {0x550C, 3, kUses_550C},  // request ReqProxyUserLogin
    {0x550D, 2, kUses_550D},  // error-return OnErrRtnForQuote
    {0x550E, 2, kUses_550E},  // error-return OnErrRtnMarginCombAction
    {0x550F, 1, kUses_550F},  // request ReqExecSelfCloseInsert
    {0x5510, 2, kUses_5510},  // response OnRspExecSelfCloseInsert
    {0x5511, 2, kUses_5511},  // error-return OnErrRtnExecSelfCloseInsert
    {0x5512, 1, kUses_5512},  // request ReqExecSelfCloseAction
    {0x5513, 2, kUses_5513},  // response OnRspExecSelfCloseAction
    {0x5514, 2, kUses_5514},  // error-return OnErrRtnExecSelfCloseAction
    {0x5515, 2, kUses_5515},  // response OnRspExecSelfCloseInsertAccept
    {0x5516, 2, kUses_5516},  // response OnRspExecSelfCloseActionAccept
    {0x5517, 1, kUses_5517},  // request ReqQrySpotPrevClosePrice
    {0x5518, 2, kUses_5518},  // response OnRspQrySpotClosePrice
    {0x5519, 1, kUses_5519},  // request ReqQryOptionTradeCost
    {0x5520, 2, kUses_5520},  // response OnRspQryOptionTradeCost
    {0x5521, 1, kUses_5521},  // request ReqQryCombAction
    {0x5522, 2, kUses_5522},  // response OnRspQryCombAction
    {0x5523, 1, kUses_5523},  // request ReqQryProduct
    {0x5524, 2, kUses_5524},  // response OnRspQryProduct
    {0x5525, 1, kUses_5525},  // return OnRtnProductStatus
    {0x5526, 1, kUses_5526},  // return OnRtnExecSelfClose
    {0x5527, 1, kUses_5527},  // request ReqQryExecSelfClose
    {0x5528, 2, kUses_5528},  // response OnRspExecSelfClose
    {0x5529, 1, kUses_5529},  // request ReqMarginCombCancel
    {0x552A, 2, kUses_552A},  // response OnRspMarginCombCancel
    {0x552B, 1, kUses_552B},  // request ReqQryMarginCombCancel
    {0x552C, 2, kUses_552C},  // response OnRspQryMarginCombCancel
    {0x552D, 1, kUses_552D},  // request ReqAdminOrderInsert
    {0x552E, 2, kUses_552E},  // response OnRspAdminOrderInsert
    {0x552F, 2, kUses_552F},  // response OnRspMarginCombActionAccept
    {0x5530, 1, kUses_5530},  // request ReqChangeCenter
    {0x5531, 2, kUses_5531},  // response OnRspChangeCenter
    {0x5532, 1, kUses_5532},  // request ReqQryTradeCenter
    {0x5533, 2, kUses_5533},  // response OnRspQryTradeCenter
    {0x5534, 2, kUses_5534},  // response OnRspMarginCombCancelAccept
    {0x5535, 2, kUses_5535},  // error-return OnErrRtnMarginCombCancel
    {0x5536, 1, kUses_5536},  // request ReqParkedOrderInsert
    {0x5537, 2, kUses_5537},  // response OnRspParkedOrderInsert
    {0x5538, 1, kUses_5538},  // request ReqParkedOrderAction
    {0x5539, 2, kUses_5539},  // response OnRspParkedOrderAction
    {0x553A, 1, kUses_553A},  // request ReqQryParkedOrder
    {0x553B, 2, kUses_553B},  // response OnRspQryParkedOrder
    {0x553C, 1, kUses_553C},  // request ReqConditionalOrderInsert
    {0x553D, 2, kUses_553D},  // response OnRspConditionalOrderInsert
    {0x553E, 1, kUses_553E},  // request ReqConditionalOrderAction
    {0x553F, 2, kUses_553F},  // response OnRspConditionalOrderAction
    {0x5540, 1, kUses_5540},  // request ReqQryConditionalOrder
    {0x5541, 2, kUses_5541},  // response OnRspQryConditionalOrder
    {0x5542, 1, kUses_5542},  // return OnRtnParkedOrder
    {0x5543, 1, kUses_5543},  // return OnRtnConditionalOrder
    {0x5544, 1, kUses_5544},  // request ReqQueryHisTransferSerial
    {0x5545, 2, kUses_5545},  // response OnRspQueryHisTransferSerial
    {0x554D, 1, kUses_554D},  // request ReqQryQuote
    {0x554E, 2, kUses_554E},  // response OnRspQryQuote
    {0x554F, 1, kUses_554F},  // request ReqQryExecOrder
    {0x5550, 2, kUses_5550},  // response OnRspQryExecOrder
};

const int g_PackageDefineCount = static_cast<int>(sizeof(g_PackageDefineTable) / sizeof(g_PackageDefineTable[0]));
static_assert(sizeof(g_PackageDefineTable) / sizeof(g_PackageDefineTable[0]) == 272, "catalogue rows");
