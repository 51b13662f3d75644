// Generated from tools/ftdfield/dictionary.txt by tools/ftdfield/generate.py; do not edit.

#include "ftdfield/FtdData.h"

#include <cstddef>

#include "ftdfield/FtdFieldRegister.h"

using tavir_wux::CFieldDescribe;
using tavir_wux::MT_CHARS;
using tavir_wux::MT_DOUBLE;
using tavir_wux::MT_INT32;

// Every FieldID of the dictionary, current and legacy: no two may be equal.
static constexpr uint16_t kAllFieldIds[] = {
    0x3002, 0x3003, 0x3004, 0x3005, 0x3006, 0x3007, 0x3008, 0x3009, 0x3001, 0x300A,
    0x300B, 0x300C, 0x300D, 0x300E, 0x300F, 0x3010, 0x3011, 0x3012, 0x3013, 0x3014,
    0x3015, 0x3016, 0x3017, 0x3018, 0x3019, 0x301A, 0x301B, 0x301C, 0x301D, 0x301E,
    0x301F, 0x3020, 0x3021, 0x3022, 0x3023, 0x3024, 0x3025, 0x3028, 0x3030, 0x3031,
    0x3032, 0x3033, 0x3034, 0x3035, 0x3036, 0x3037, 0x3038, 0x3041, 0x3042, 0x3043,
    0x3045, 0x3046, 0x3047, 0x3048, 0x3049, 0x3050, 0x3051, 0x3052, 0x3053, 0x3054,
    0x3055, 0x3056, 0x3204, 0x3205, 0x3206, 0x3207, 0x3208, 0x3209, 0x320A, 0x320B,
    0x320C, 0x320D, 0x320E, 0x320F, 0x3250, 0x3251, 0x3252, 0x3305, 0x3306, 0x3307,
    0x3308, 0x3309, 0x330A, 0x330B, 0x330C, 0x330D, 0x330E, 0x330F, 0x3310, 0x3311,
    0x3350, 0x3351, 0x3352, 0x3353, 0x3354, 0x3355, 0x3358, 0x3359, 0x335A, 0x335B,
    0x335C, 0x335D, 0x3360, 0x3361, 0x3362, 0x3363, 0x3365, 0x3366, 0x3367, 0x336A,
    0x336B, 0x336C, 0x336D, 0x336E, 0x336F, 0x3370, 0x3371, 0x3429, 0x342A, 0x342B,
    0x342E, 0x342F, 0x3430, 0x3431, 0x3432, 0x3433, 0x3434, 0x3436, 0x3437, 0x3435,
    0x3438, 0x3439, 0x350A, 0x350B, 0x350E, 0x350F, 0x3510, 0x3512, 0x3513, 0x3514,
    0x3515, 0x3600, 0x3610, 0x3611, 0x3612, 0x3613, 0x3614, 0x3615, 0x3616, 0x3617,
    0x3618, 0x3619, 0x361A, 0x361B, 0x361C, 0x361D, 0x361E, 0x361F, 0x3620, 0x3621,
    0x3622, 0x3623, 0x3624, 0x3625, 0x3626, 0x3627, 0x3628, 0x3629, 0x3630, 0x3631,
    0x3632, 0x3633, 0x3634, 0x3635, 0x3636, 0x3637, 0x3638, 0x3639, 0x363A, 0x363B,
    0x363C, 0x363D, 0x363E, 0x363F, 0x3640, 0x3641, 0x3642, 0x3643, 0x3645, 0x3646,
    0x3647, 0x3648, 0x3649, 0x364A, 0x364B, 0x364C, 0x364D, 0x364E, 0x364F, 0x3655,
    0x3656, 0x3700, 0x3701, 0x3702, 0x3703, 0x9000, 0x9001, 0x9002, 0x9003,
};
static_assert(FtdFieldIdsDistinct(kAllFieldIds), "duplicate FieldID in the dictionary");

TFtdDescribeSlot g_FtdDescribes[205];

// ---- CFTDZenqRspUserLoginField (0x3002)
static constexpr TFtdMemberSpec kMembers_CFTDZenqRspUserLoginField[] = {
    {MT_CHARS, offsetof(CFTDZenqRspUserLoginField, TradingDay), sizeof(CFTDZenqRspUserLoginField::TradingDay), "TradingDay"},
    {MT_CHARS, offsetof(CFTDZenqRspUserLoginField, BrokerID), sizeof(CFTDZenqRspUserLoginField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqRspUserLoginField, UserID), sizeof(CFTDZenqRspUserLoginField::UserID), "UserID"},
    {MT_CHARS, offsetof(CFTDZenqRspUserLoginField, LoginTime), sizeof(CFTDZenqRspUserLoginField::LoginTime), "LoginTime"},
    {MT_CHARS, offsetof(CFTDZenqRspUserLoginField, ExchangeTime), sizeof(CFTDZenqRspUserLoginField::ExchangeTime), "ExchangeTime"},
    {MT_CHARS, offsetof(CFTDZenqRspUserLoginField, MaxOrderLocalID), sizeof(CFTDZenqRspUserLoginField::MaxOrderLocalID), "MaxOrderLocalID"},
    {MT_CHARS, offsetof(CFTDZenqRspUserLoginField, TradingSystemName), sizeof(CFTDZenqRspUserLoginField::TradingSystemName), "TradingSystemName"},
    {MT_INT32, offsetof(CFTDZenqRspUserLoginField, DataCenterID), sizeof(CFTDZenqRspUserLoginField::DataCenterID), "DataCenterID"},
    {MT_INT32, offsetof(CFTDZenqRspUserLoginField, PrivateFlowSize), sizeof(CFTDZenqRspUserLoginField::PrivateFlowSize), "PrivateFlowSize"},
    {MT_INT32, offsetof(CFTDZenqRspUserLoginField, UserFlowSize), sizeof(CFTDZenqRspUserLoginField::UserFlowSize), "UserFlowSize"},
    {MT_CHARS, offsetof(CFTDZenqRspUserLoginField, ActionDay), sizeof(CFTDZenqRspUserLoginField::ActionDay), "ActionDay"},
    {MT_CHARS, offsetof(CFTDZenqRspUserLoginField, VimboVersion), sizeof(CFTDZenqRspUserLoginField::VimboVersion), "VimboVersion"},
    {MT_INT32, offsetof(CFTDZenqRspUserLoginField, VimboLifeCycle), sizeof(CFTDZenqRspUserLoginField::VimboLifeCycle), "VimboLifeCycle"},
    {MT_INT32, offsetof(CFTDZenqRspUserLoginField, SessionID), sizeof(CFTDZenqRspUserLoginField::SessionID), "SessionID"},
    {MT_INT32, offsetof(CFTDZenqRspUserLoginField, FrontID), sizeof(CFTDZenqRspUserLoginField::FrontID), "FrontID"},
};
static_assert(sizeof(CFTDZenqRspUserLoginField) == 192, "CFTDZenqRspUserLoginField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqRspUserLoginField) == 190, "CFTDZenqRspUserLoginField wire size");
static_assert(offsetof(CFTDZenqRspUserLoginField, TradingDay) == 0, "CFTDZenqRspUserLoginField::TradingDay struct offset");
static_assert(offsetof(CFTDZenqRspUserLoginField, BrokerID) == 9, "CFTDZenqRspUserLoginField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqRspUserLoginField, UserID) == 20, "CFTDZenqRspUserLoginField::UserID struct offset");
static_assert(offsetof(CFTDZenqRspUserLoginField, LoginTime) == 36, "CFTDZenqRspUserLoginField::LoginTime struct offset");
static_assert(offsetof(CFTDZenqRspUserLoginField, ExchangeTime) == 45, "CFTDZenqRspUserLoginField::ExchangeTime struct offset");
static_assert(offsetof(CFTDZenqRspUserLoginField, MaxOrderLocalID) == 54, "CFTDZenqRspUserLoginField::MaxOrderLocalID struct offset");
static_assert(offsetof(CFTDZenqRspUserLoginField, TradingSystemName) == 75, "CFTDZenqRspUserLoginField::TradingSystemName struct offset");
static_assert(offsetof(CFTDZenqRspUserLoginField, DataCenterID) == 136, "CFTDZenqRspUserLoginField::DataCenterID struct offset");
static_assert(offsetof(CFTDZenqRspUserLoginField, PrivateFlowSize) == 140, "CFTDZenqRspUserLoginField::PrivateFlowSize struct offset");
static_assert(offsetof(CFTDZenqRspUserLoginField, UserFlowSize) == 144, "CFTDZenqRspUserLoginField::UserFlowSize struct offset");
static_assert(offsetof(CFTDZenqRspUserLoginField, ActionDay) == 148, "CFTDZenqRspUserLoginField::ActionDay struct offset");
static_assert(offsetof(CFTDZenqRspUserLoginField, VimboVersion) == 157, "CFTDZenqRspUserLoginField::VimboVersion struct offset");
static_assert(offsetof(CFTDZenqRspUserLoginField, VimboLifeCycle) == 180, "CFTDZenqRspUserLoginField::VimboLifeCycle struct offset");
static_assert(offsetof(CFTDZenqRspUserLoginField, SessionID) == 184, "CFTDZenqRspUserLoginField::SessionID struct offset");
static_assert(offsetof(CFTDZenqRspUserLoginField, FrontID) == 188, "CFTDZenqRspUserLoginField::FrontID struct offset");

static void DescribeMembers_CFTDZenqRspUserLoginField() {
  DescribeFtdMembers(CFTDZenqRspUserLoginField::m_Describe, kMembers_CFTDZenqRspUserLoginField);
  REGISTER_FIELD(CFTDZenqRspUserLoginField);
}

void RegisterField_CFTDZenqRspUserLoginField() {
  BuildFtdDescribe(&CFTDZenqRspUserLoginField::m_Describe, 0x3002, sizeof(CFTDZenqRspUserLoginField), "CFTDZenqRspUserLoginField",
                   "\xCF\xB5\xCD\xB3\xD3\xC3\xBB\xA7\xB5\xC7\xC2\xBC\xD3\xA6\xB4\xF0", DescribeMembers_CFTDZenqRspUserLoginField);
}

// ---- CFTDZenqReqUserLogoutField (0x3003)
static constexpr TFtdMemberSpec kMembers_CFTDZenqReqUserLogoutField[] = {
    {MT_CHARS, offsetof(CFTDZenqReqUserLogoutField, BrokerID), sizeof(CFTDZenqReqUserLogoutField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqReqUserLogoutField, UserID), sizeof(CFTDZenqReqUserLogoutField::UserID), "UserID"},
};
static_assert(sizeof(CFTDZenqReqUserLogoutField) == 27, "CFTDZenqReqUserLogoutField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqReqUserLogoutField) == 27, "CFTDZenqReqUserLogoutField wire size");
static_assert(offsetof(CFTDZenqReqUserLogoutField, BrokerID) == 0, "CFTDZenqReqUserLogoutField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqReqUserLogoutField, UserID) == 11, "CFTDZenqReqUserLogoutField::UserID struct offset");

static void DescribeMembers_CFTDZenqReqUserLogoutField() {
  DescribeFtdMembers(CFTDZenqReqUserLogoutField::m_Describe, kMembers_CFTDZenqReqUserLogoutField);
  REGISTER_FIELD(CFTDZenqReqUserLogoutField);
}

void RegisterField_CFTDZenqReqUserLogoutField() {
  BuildFtdDescribe(&CFTDZenqReqUserLogoutField::m_Describe, 0x3003, sizeof(CFTDZenqReqUserLogoutField), "CFTDZenqReqUserLogoutField",
                   "\xD3\xC3\xBB\xA7\xB5\xC7\xB3\xF6\xC7\xEB\xC7\xF3", DescribeMembers_CFTDZenqReqUserLogoutField);
}

// ---- CFTDZenqRspUserLogoutField (0x3004)
static constexpr TFtdMemberSpec kMembers_CFTDZenqRspUserLogoutField[] = {
    {MT_CHARS, offsetof(CFTDZenqRspUserLogoutField, BrokerID), sizeof(CFTDZenqRspUserLogoutField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqRspUserLogoutField, UserID), sizeof(CFTDZenqRspUserLogoutField::UserID), "UserID"},
};
static_assert(sizeof(CFTDZenqRspUserLogoutField) == 27, "CFTDZenqRspUserLogoutField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqRspUserLogoutField) == 27, "CFTDZenqRspUserLogoutField wire size");
static_assert(offsetof(CFTDZenqRspUserLogoutField, BrokerID) == 0, "CFTDZenqRspUserLogoutField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqRspUserLogoutField, UserID) == 11, "CFTDZenqRspUserLogoutField::UserID struct offset");

static void DescribeMembers_CFTDZenqRspUserLogoutField() {
  DescribeFtdMembers(CFTDZenqRspUserLogoutField::m_Describe, kMembers_CFTDZenqRspUserLogoutField);
  REGISTER_FIELD(CFTDZenqRspUserLogoutField);
}

void RegisterField_CFTDZenqRspUserLogoutField() {
  BuildFtdDescribe(&CFTDZenqRspUserLogoutField::m_Describe, 0x3004, sizeof(CFTDZenqRspUserLogoutField), "CFTDZenqRspUserLogoutField",
                   "\xD3\xC3\xBB\xA7\xB5\xC7\xB3\xF6\xCF\xEC\xD3\xA6", DescribeMembers_CFTDZenqRspUserLogoutField);
}

// ---- CFTDZenqForceUserExitField (0x3005)
static constexpr TFtdMemberSpec kMembers_CFTDZenqForceUserExitField[] = {
    {MT_CHARS, offsetof(CFTDZenqForceUserExitField, BrokerID), sizeof(CFTDZenqForceUserExitField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqForceUserExitField, UserID), sizeof(CFTDZenqForceUserExitField::UserID), "UserID"},
};
static_assert(sizeof(CFTDZenqForceUserExitField) == 27, "CFTDZenqForceUserExitField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqForceUserExitField) == 27, "CFTDZenqForceUserExitField wire size");
static_assert(offsetof(CFTDZenqForceUserExitField, BrokerID) == 0, "CFTDZenqForceUserExitField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqForceUserExitField, UserID) == 11, "CFTDZenqForceUserExitField::UserID struct offset");

static void DescribeMembers_CFTDZenqForceUserExitField() {
  DescribeFtdMembers(CFTDZenqForceUserExitField::m_Describe, kMembers_CFTDZenqForceUserExitField);
  REGISTER_FIELD(CFTDZenqForceUserExitField);
}

void RegisterField_CFTDZenqForceUserExitField() {
  BuildFtdDescribe(&CFTDZenqForceUserExitField::m_Describe, 0x3005, sizeof(CFTDZenqForceUserExitField), "CFTDZenqForceUserExitField",
                   "\xC7\xBF\xD6\xC6\xD3\xC3\xBB\xA7\xCD\xCB\xB3\xF6", DescribeMembers_CFTDZenqForceUserExitField);
}

// ---- CFTDZenqUserPasswordUpdateField (0x3006)
static constexpr TFtdMemberSpec kMembers_CFTDZenqUserPasswordUpdateField[] = {
    {MT_CHARS, offsetof(CFTDZenqUserPasswordUpdateField, BrokerID), sizeof(CFTDZenqUserPasswordUpdateField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqUserPasswordUpdateField, UserID), sizeof(CFTDZenqUserPasswordUpdateField::UserID), "UserID"},
    {MT_CHARS, offsetof(CFTDZenqUserPasswordUpdateField, OldPassword), sizeof(CFTDZenqUserPasswordUpdateField::OldPassword), "OldPassword"},
    {MT_CHARS, offsetof(CFTDZenqUserPasswordUpdateField, NewPassword), sizeof(CFTDZenqUserPasswordUpdateField::NewPassword), "NewPassword"},
};
static_assert(sizeof(CFTDZenqUserPasswordUpdateField) == 109, "CFTDZenqUserPasswordUpdateField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqUserPasswordUpdateField) == 109, "CFTDZenqUserPasswordUpdateField wire size");
static_assert(offsetof(CFTDZenqUserPasswordUpdateField, BrokerID) == 0, "CFTDZenqUserPasswordUpdateField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqUserPasswordUpdateField, UserID) == 11, "CFTDZenqUserPasswordUpdateField::UserID struct offset");
static_assert(offsetof(CFTDZenqUserPasswordUpdateField, OldPassword) == 27, "CFTDZenqUserPasswordUpdateField::OldPassword struct offset");
static_assert(offsetof(CFTDZenqUserPasswordUpdateField, NewPassword) == 68, "CFTDZenqUserPasswordUpdateField::NewPassword struct offset");

static void DescribeMembers_CFTDZenqUserPasswordUpdateField() {
  DescribeFtdMembers(CFTDZenqUserPasswordUpdateField::m_Describe, kMembers_CFTDZenqUserPasswordUpdateField);
  REGISTER_FIELD(CFTDZenqUserPasswordUpdateField);
}

void RegisterField_CFTDZenqUserPasswordUpdateField() {
  BuildFtdDescribe(&CFTDZenqUserPasswordUpdateField::m_Describe, 0x3006, sizeof(CFTDZenqUserPasswordUpdateField), "CFTDZenqUserPasswordUpdateField",
                   "\xD3\xC3\xBB\xA7\xBF\xDA\xC1\xEE\xD0\xDE\xB8\xC4", DescribeMembers_CFTDZenqUserPasswordUpdateField);
}

// ---- CFTDZenqInputOrderField (0x3007)
static constexpr TFtdMemberSpec kMembers_CFTDZenqInputOrderField[] = {
    {MT_CHARS, offsetof(CFTDZenqInputOrderField, BrokerID), sizeof(CFTDZenqInputOrderField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqInputOrderField, ExchangeID), sizeof(CFTDZenqInputOrderField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqInputOrderField, OrderSysID), sizeof(CFTDZenqInputOrderField::OrderSysID), "OrderSysID"},
    {MT_CHARS, offsetof(CFTDZenqInputOrderField, InvestorID), sizeof(CFTDZenqInputOrderField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqInputOrderField, UserID), sizeof(CFTDZenqInputOrderField::UserID), "UserID"},
    {MT_INT32, offsetof(CFTDZenqInputOrderField, SeatNo), sizeof(CFTDZenqInputOrderField::SeatNo), "SeatNo"},
    {MT_CHARS, offsetof(CFTDZenqInputOrderField, InstrumentID), sizeof(CFTDZenqInputOrderField::InstrumentID), "InstrumentID"},
    {MT_CHARS, offsetof(CFTDZenqInputOrderField, UserOrderLocalID), sizeof(CFTDZenqInputOrderField::UserOrderLocalID), "UserOrderLocalID"},
    {MT_CHARS, offsetof(CFTDZenqInputOrderField, OrderPriceType), sizeof(CFTDZenqInputOrderField::OrderPriceType), "OrderPriceType"},
    {MT_CHARS, offsetof(CFTDZenqInputOrderField, Direction), sizeof(CFTDZenqInputOrderField::Direction), "Direction"},
    {MT_CHARS, offsetof(CFTDZenqInputOrderField, OffsetFlag), sizeof(CFTDZenqInputOrderField::OffsetFlag), "OffsetFlag"},
    {MT_CHARS, offsetof(CFTDZenqInputOrderField, HedgeFlag), sizeof(CFTDZenqInputOrderField::HedgeFlag), "HedgeFlag"},
    {MT_DOUBLE, offsetof(CFTDZenqInputOrderField, LimitPrice), sizeof(CFTDZenqInputOrderField::LimitPrice), "LimitPrice"},
    {MT_INT32, offsetof(CFTDZenqInputOrderField, Volume), sizeof(CFTDZenqInputOrderField::Volume), "Volume"},
    {MT_CHARS, offsetof(CFTDZenqInputOrderField, TimeCondition), sizeof(CFTDZenqInputOrderField::TimeCondition), "TimeCondition"},
    {MT_CHARS, offsetof(CFTDZenqInputOrderField, GTDDate), sizeof(CFTDZenqInputOrderField::GTDDate), "GTDDate"},
    {MT_CHARS, offsetof(CFTDZenqInputOrderField, VolumeCondition), sizeof(CFTDZenqInputOrderField::VolumeCondition), "VolumeCondition"},
    {MT_INT32, offsetof(CFTDZenqInputOrderField, MinVolume), sizeof(CFTDZenqInputOrderField::MinVolume), "MinVolume"},
    {MT_DOUBLE, offsetof(CFTDZenqInputOrderField, StopPrice), sizeof(CFTDZenqInputOrderField::StopPrice), "StopPrice"},
    {MT_CHARS, offsetof(CFTDZenqInputOrderField, ForceCloseReason), sizeof(CFTDZenqInputOrderField::ForceCloseReason), "ForceCloseReason"},
    {MT_INT32, offsetof(CFTDZenqInputOrderField, IsAutoSuspend), sizeof(CFTDZenqInputOrderField::IsAutoSuspend), "IsAutoSuspend"},
    {MT_CHARS, offsetof(CFTDZenqInputOrderField, BusinessUnit), sizeof(CFTDZenqInputOrderField::BusinessUnit), "BusinessUnit"},
    {MT_CHARS, offsetof(CFTDZenqInputOrderField, UserCustom), sizeof(CFTDZenqInputOrderField::UserCustom), "UserCustom"},
    {MT_INT32, offsetof(CFTDZenqInputOrderField, BusinessLocalID), sizeof(CFTDZenqInputOrderField::BusinessLocalID), "BusinessLocalID"},
    {MT_CHARS, offsetof(CFTDZenqInputOrderField, ActionDay), sizeof(CFTDZenqInputOrderField::ActionDay), "ActionDay"},
    {MT_CHARS, offsetof(CFTDZenqInputOrderField, ArbiType), sizeof(CFTDZenqInputOrderField::ArbiType), "ArbiType"},
    {MT_CHARS, offsetof(CFTDZenqInputOrderField, ClientID), sizeof(CFTDZenqInputOrderField::ClientID), "ClientID"},
    {MT_INT32, offsetof(CFTDZenqInputOrderField, SessionID), sizeof(CFTDZenqInputOrderField::SessionID), "SessionID"},
    {MT_INT32, offsetof(CFTDZenqInputOrderField, FrontID), sizeof(CFTDZenqInputOrderField::FrontID), "FrontID"},
};
static_assert(sizeof(CFTDZenqInputOrderField) == 344, "CFTDZenqInputOrderField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqInputOrderField) == 325, "CFTDZenqInputOrderField wire size");
static_assert(offsetof(CFTDZenqInputOrderField, BrokerID) == 0, "CFTDZenqInputOrderField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqInputOrderField, ExchangeID) == 11, "CFTDZenqInputOrderField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqInputOrderField, OrderSysID) == 22, "CFTDZenqInputOrderField::OrderSysID struct offset");
static_assert(offsetof(CFTDZenqInputOrderField, InvestorID) == 53, "CFTDZenqInputOrderField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqInputOrderField, UserID) == 72, "CFTDZenqInputOrderField::UserID struct offset");
static_assert(offsetof(CFTDZenqInputOrderField, SeatNo) == 88, "CFTDZenqInputOrderField::SeatNo struct offset");
static_assert(offsetof(CFTDZenqInputOrderField, InstrumentID) == 92, "CFTDZenqInputOrderField::InstrumentID struct offset");
static_assert(offsetof(CFTDZenqInputOrderField, UserOrderLocalID) == 133, "CFTDZenqInputOrderField::UserOrderLocalID struct offset");
static_assert(offsetof(CFTDZenqInputOrderField, OrderPriceType) == 154, "CFTDZenqInputOrderField::OrderPriceType struct offset");
static_assert(offsetof(CFTDZenqInputOrderField, Direction) == 155, "CFTDZenqInputOrderField::Direction struct offset");
static_assert(offsetof(CFTDZenqInputOrderField, OffsetFlag) == 156, "CFTDZenqInputOrderField::OffsetFlag struct offset");
static_assert(offsetof(CFTDZenqInputOrderField, HedgeFlag) == 157, "CFTDZenqInputOrderField::HedgeFlag struct offset");
static_assert(offsetof(CFTDZenqInputOrderField, LimitPrice) == 160, "CFTDZenqInputOrderField::LimitPrice struct offset");
static_assert(offsetof(CFTDZenqInputOrderField, Volume) == 168, "CFTDZenqInputOrderField::Volume struct offset");
static_assert(offsetof(CFTDZenqInputOrderField, TimeCondition) == 172, "CFTDZenqInputOrderField::TimeCondition struct offset");
static_assert(offsetof(CFTDZenqInputOrderField, GTDDate) == 173, "CFTDZenqInputOrderField::GTDDate struct offset");
static_assert(offsetof(CFTDZenqInputOrderField, VolumeCondition) == 182, "CFTDZenqInputOrderField::VolumeCondition struct offset");
static_assert(offsetof(CFTDZenqInputOrderField, MinVolume) == 184, "CFTDZenqInputOrderField::MinVolume struct offset");
static_assert(offsetof(CFTDZenqInputOrderField, StopPrice) == 192, "CFTDZenqInputOrderField::StopPrice struct offset");
static_assert(offsetof(CFTDZenqInputOrderField, ForceCloseReason) == 200, "CFTDZenqInputOrderField::ForceCloseReason struct offset");
static_assert(offsetof(CFTDZenqInputOrderField, IsAutoSuspend) == 204, "CFTDZenqInputOrderField::IsAutoSuspend struct offset");
static_assert(offsetof(CFTDZenqInputOrderField, BusinessUnit) == 208, "CFTDZenqInputOrderField::BusinessUnit struct offset");
static_assert(offsetof(CFTDZenqInputOrderField, UserCustom) == 229, "CFTDZenqInputOrderField::UserCustom struct offset");
static_assert(offsetof(CFTDZenqInputOrderField, BusinessLocalID) == 296, "CFTDZenqInputOrderField::BusinessLocalID struct offset");
static_assert(offsetof(CFTDZenqInputOrderField, ActionDay) == 300, "CFTDZenqInputOrderField::ActionDay struct offset");
static_assert(offsetof(CFTDZenqInputOrderField, ArbiType) == 309, "CFTDZenqInputOrderField::ArbiType struct offset");
static_assert(offsetof(CFTDZenqInputOrderField, ClientID) == 310, "CFTDZenqInputOrderField::ClientID struct offset");
static_assert(offsetof(CFTDZenqInputOrderField, SessionID) == 332, "CFTDZenqInputOrderField::SessionID struct offset");
static_assert(offsetof(CFTDZenqInputOrderField, FrontID) == 336, "CFTDZenqInputOrderField::FrontID struct offset");

static void DescribeMembers_CFTDZenqInputOrderField() {
  DescribeFtdMembers(CFTDZenqInputOrderField::m_Describe, kMembers_CFTDZenqInputOrderField);
  REGISTER_FIELD(CFTDZenqInputOrderField);
}

void RegisterField_CFTDZenqInputOrderField() {
  BuildFtdDescribe(&CFTDZenqInputOrderField::m_Describe, 0x3007, sizeof(CFTDZenqInputOrderField), "CFTDZenqInputOrderField",
                   "\xCA\xE4\xC8\xEB\xB1\xA8\xB5\xA5", DescribeMembers_CFTDZenqInputOrderField);
}

// ---- CFTDZenqOrderActionField (0x3008)
static constexpr TFtdMemberSpec kMembers_CFTDZenqOrderActionField[] = {
    {MT_CHARS, offsetof(CFTDZenqOrderActionField, ExchangeID), sizeof(CFTDZenqOrderActionField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqOrderActionField, OrderSysID), sizeof(CFTDZenqOrderActionField::OrderSysID), "OrderSysID"},
    {MT_CHARS, offsetof(CFTDZenqOrderActionField, BrokerID), sizeof(CFTDZenqOrderActionField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqOrderActionField, InvestorID), sizeof(CFTDZenqOrderActionField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqOrderActionField, UserID), sizeof(CFTDZenqOrderActionField::UserID), "UserID"},
    {MT_CHARS, offsetof(CFTDZenqOrderActionField, UserOrderActionLocalID), sizeof(CFTDZenqOrderActionField::UserOrderActionLocalID), "UserOrderActionLocalID"},
    {MT_CHARS, offsetof(CFTDZenqOrderActionField, UserOrderLocalID), sizeof(CFTDZenqOrderActionField::UserOrderLocalID), "UserOrderLocalID"},
    {MT_CHARS, offsetof(CFTDZenqOrderActionField, ActionFlag), sizeof(CFTDZenqOrderActionField::ActionFlag), "ActionFlag"},
    {MT_DOUBLE, offsetof(CFTDZenqOrderActionField, LimitPrice), sizeof(CFTDZenqOrderActionField::LimitPrice), "LimitPrice"},
    {MT_INT32, offsetof(CFTDZenqOrderActionField, VolumeChange), sizeof(CFTDZenqOrderActionField::VolumeChange), "VolumeChange"},
    {MT_INT32, offsetof(CFTDZenqOrderActionField, BusinessLocalID), sizeof(CFTDZenqOrderActionField::BusinessLocalID), "BusinessLocalID"},
    {MT_CHARS, offsetof(CFTDZenqOrderActionField, ClientID), sizeof(CFTDZenqOrderActionField::ClientID), "ClientID"},
    {MT_INT32, offsetof(CFTDZenqOrderActionField, SessionID), sizeof(CFTDZenqOrderActionField::SessionID), "SessionID"},
    {MT_INT32, offsetof(CFTDZenqOrderActionField, FrontID), sizeof(CFTDZenqOrderActionField::FrontID), "FrontID"},
    {MT_CHARS, offsetof(CFTDZenqOrderActionField, InstrumentID), sizeof(CFTDZenqOrderActionField::InstrumentID), "InstrumentID"},
};
static_assert(sizeof(CFTDZenqOrderActionField) == 224, "CFTDZenqOrderActionField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqOrderActionField) == 215, "CFTDZenqOrderActionField wire size");
static_assert(offsetof(CFTDZenqOrderActionField, ExchangeID) == 0, "CFTDZenqOrderActionField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqOrderActionField, OrderSysID) == 11, "CFTDZenqOrderActionField::OrderSysID struct offset");
static_assert(offsetof(CFTDZenqOrderActionField, BrokerID) == 42, "CFTDZenqOrderActionField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqOrderActionField, InvestorID) == 53, "CFTDZenqOrderActionField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqOrderActionField, UserID) == 72, "CFTDZenqOrderActionField::UserID struct offset");
static_assert(offsetof(CFTDZenqOrderActionField, UserOrderActionLocalID) == 88, "CFTDZenqOrderActionField::UserOrderActionLocalID struct offset");
static_assert(offsetof(CFTDZenqOrderActionField, UserOrderLocalID) == 109, "CFTDZenqOrderActionField::UserOrderLocalID struct offset");
static_assert(offsetof(CFTDZenqOrderActionField, ActionFlag) == 130, "CFTDZenqOrderActionField::ActionFlag struct offset");
static_assert(offsetof(CFTDZenqOrderActionField, LimitPrice) == 136, "CFTDZenqOrderActionField::LimitPrice struct offset");
static_assert(offsetof(CFTDZenqOrderActionField, VolumeChange) == 144, "CFTDZenqOrderActionField::VolumeChange struct offset");
static_assert(offsetof(CFTDZenqOrderActionField, BusinessLocalID) == 148, "CFTDZenqOrderActionField::BusinessLocalID struct offset");
static_assert(offsetof(CFTDZenqOrderActionField, ClientID) == 152, "CFTDZenqOrderActionField::ClientID struct offset");
static_assert(offsetof(CFTDZenqOrderActionField, SessionID) == 172, "CFTDZenqOrderActionField::SessionID struct offset");
static_assert(offsetof(CFTDZenqOrderActionField, FrontID) == 176, "CFTDZenqOrderActionField::FrontID struct offset");
static_assert(offsetof(CFTDZenqOrderActionField, InstrumentID) == 180, "CFTDZenqOrderActionField::InstrumentID struct offset");

static void DescribeMembers_CFTDZenqOrderActionField() {
  DescribeFtdMembers(CFTDZenqOrderActionField::m_Describe, kMembers_CFTDZenqOrderActionField);
  REGISTER_FIELD(CFTDZenqOrderActionField);
}

void RegisterField_CFTDZenqOrderActionField() {
  BuildFtdDescribe(&CFTDZenqOrderActionField::m_Describe, 0x3008, sizeof(CFTDZenqOrderActionField), "CFTDZenqOrderActionField",
                   "\xB1\xA8\xB5\xA5\xB2\xD9\xD7\xF7", DescribeMembers_CFTDZenqOrderActionField);
}

// ---- CFTDZenqMemDbField (0x3009)
static constexpr TFtdMemberSpec kMembers_CFTDZenqMemDbField[] = {
    {MT_CHARS, offsetof(CFTDZenqMemDbField, MemTableName), sizeof(CFTDZenqMemDbField::MemTableName), "MemTableName"},
};
static_assert(sizeof(CFTDZenqMemDbField) == 61, "CFTDZenqMemDbField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqMemDbField) == 61, "CFTDZenqMemDbField wire size");
static_assert(offsetof(CFTDZenqMemDbField, MemTableName) == 0, "CFTDZenqMemDbField::MemTableName struct offset");

static void DescribeMembers_CFTDZenqMemDbField() {
  DescribeFtdMembers(CFTDZenqMemDbField::m_Describe, kMembers_CFTDZenqMemDbField);
  REGISTER_FIELD(CFTDZenqMemDbField);
}

void RegisterField_CFTDZenqMemDbField() {
  BuildFtdDescribe(&CFTDZenqMemDbField::m_Describe, 0x3009, sizeof(CFTDZenqMemDbField), "CFTDZenqMemDbField",
                   "\xC4\xDA\xB4\xE6\xB1\xED\xB5\xBC\xB3\xF6", DescribeMembers_CFTDZenqMemDbField);
}

// ---- CFTDZenqRspInfoField (0x3001)
static constexpr TFtdMemberSpec kMembers_CFTDZenqRspInfoField[] = {
    {MT_INT32, offsetof(CFTDZenqRspInfoField, ErrorID), sizeof(CFTDZenqRspInfoField::ErrorID), "ErrorID"},
    {MT_CHARS, offsetof(CFTDZenqRspInfoField, ErrorMsg), sizeof(CFTDZenqRspInfoField::ErrorMsg), "ErrorMsg"},
};
static_assert(sizeof(CFTDZenqRspInfoField) == 88, "CFTDZenqRspInfoField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqRspInfoField) == 85, "CFTDZenqRspInfoField wire size");
static_assert(offsetof(CFTDZenqRspInfoField, ErrorID) == 0, "CFTDZenqRspInfoField::ErrorID struct offset");
static_assert(offsetof(CFTDZenqRspInfoField, ErrorMsg) == 4, "CFTDZenqRspInfoField::ErrorMsg struct offset");

static void DescribeMembers_CFTDZenqRspInfoField() {
  DescribeFtdMembers(CFTDZenqRspInfoField::m_Describe, kMembers_CFTDZenqRspInfoField);
  REGISTER_FIELD(CFTDZenqRspInfoField);
}

void RegisterField_CFTDZenqRspInfoField() {
  BuildFtdDescribe(&CFTDZenqRspInfoField::m_Describe, 0x3001, sizeof(CFTDZenqRspInfoField), "CFTDZenqRspInfoField",
                   "\xCF\xEC\xD3\xA6\xD0\xC5\xCF\xA2", DescribeMembers_CFTDZenqRspInfoField);
}

// ---- CFTDZenqQryOrderField (0x300A)
static constexpr TFtdMemberSpec kMembers_CFTDZenqQryOrderField[] = {
    {MT_CHARS, offsetof(CFTDZenqQryOrderField, BrokerID), sizeof(CFTDZenqQryOrderField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqQryOrderField, UserID), sizeof(CFTDZenqQryOrderField::UserID), "UserID"},
    {MT_CHARS, offsetof(CFTDZenqQryOrderField, ExchangeID), sizeof(CFTDZenqQryOrderField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqQryOrderField, InvestorID), sizeof(CFTDZenqQryOrderField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqQryOrderField, OrderSysID), sizeof(CFTDZenqQryOrderField::OrderSysID), "OrderSysID"},
    {MT_CHARS, offsetof(CFTDZenqQryOrderField, InstrumentID), sizeof(CFTDZenqQryOrderField::InstrumentID), "InstrumentID"},
    {MT_CHARS, offsetof(CFTDZenqQryOrderField, OrderStatus), sizeof(CFTDZenqQryOrderField::OrderStatus), "OrderStatus"},
    {MT_CHARS, offsetof(CFTDZenqQryOrderField, OrderType), sizeof(CFTDZenqQryOrderField::OrderType), "OrderType"},
    {MT_CHARS, offsetof(CFTDZenqQryOrderField, ClientID), sizeof(CFTDZenqQryOrderField::ClientID), "ClientID"},
};
static_assert(sizeof(CFTDZenqQryOrderField) == 150, "CFTDZenqQryOrderField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqQryOrderField) == 150, "CFTDZenqQryOrderField wire size");
static_assert(offsetof(CFTDZenqQryOrderField, BrokerID) == 0, "CFTDZenqQryOrderField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqQryOrderField, UserID) == 11, "CFTDZenqQryOrderField::UserID struct offset");
static_assert(offsetof(CFTDZenqQryOrderField, ExchangeID) == 27, "CFTDZenqQryOrderField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqQryOrderField, InvestorID) == 38, "CFTDZenqQryOrderField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqQryOrderField, OrderSysID) == 57, "CFTDZenqQryOrderField::OrderSysID struct offset");
static_assert(offsetof(CFTDZenqQryOrderField, InstrumentID) == 88, "CFTDZenqQryOrderField::InstrumentID struct offset");
static_assert(offsetof(CFTDZenqQryOrderField, OrderStatus) == 129, "CFTDZenqQryOrderField::OrderStatus struct offset");
static_assert(offsetof(CFTDZenqQryOrderField, OrderType) == 130, "CFTDZenqQryOrderField::OrderType struct offset");
static_assert(offsetof(CFTDZenqQryOrderField, ClientID) == 131, "CFTDZenqQryOrderField::ClientID struct offset");

static void DescribeMembers_CFTDZenqQryOrderField() {
  DescribeFtdMembers(CFTDZenqQryOrderField::m_Describe, kMembers_CFTDZenqQryOrderField);
  REGISTER_FIELD(CFTDZenqQryOrderField);
}

void RegisterField_CFTDZenqQryOrderField() {
  BuildFtdDescribe(&CFTDZenqQryOrderField::m_Describe, 0x300A, sizeof(CFTDZenqQryOrderField), "CFTDZenqQryOrderField",
                   "\xB1\xA8\xB5\xA5\xB2\xE9\xD1\xAF", DescribeMembers_CFTDZenqQryOrderField);
}

// ---- CFTDZenqQryTradeField (0x300B)
static constexpr TFtdMemberSpec kMembers_CFTDZenqQryTradeField[] = {
    {MT_CHARS, offsetof(CFTDZenqQryTradeField, BrokerID), sizeof(CFTDZenqQryTradeField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqQryTradeField, UserID), sizeof(CFTDZenqQryTradeField::UserID), "UserID"},
    {MT_CHARS, offsetof(CFTDZenqQryTradeField, ExchangeID), sizeof(CFTDZenqQryTradeField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqQryTradeField, InvestorID), sizeof(CFTDZenqQryTradeField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqQryTradeField, TradeID), sizeof(CFTDZenqQryTradeField::TradeID), "TradeID"},
    {MT_CHARS, offsetof(CFTDZenqQryTradeField, InstrumentID), sizeof(CFTDZenqQryTradeField::InstrumentID), "InstrumentID"},
    {MT_CHARS, offsetof(CFTDZenqQryTradeField, ClientID), sizeof(CFTDZenqQryTradeField::ClientID), "ClientID"},
};
static_assert(sizeof(CFTDZenqQryTradeField) == 138, "CFTDZenqQryTradeField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqQryTradeField) == 138, "CFTDZenqQryTradeField wire size");
static_assert(offsetof(CFTDZenqQryTradeField, BrokerID) == 0, "CFTDZenqQryTradeField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqQryTradeField, UserID) == 11, "CFTDZenqQryTradeField::UserID struct offset");
static_assert(offsetof(CFTDZenqQryTradeField, ExchangeID) == 27, "CFTDZenqQryTradeField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqQryTradeField, InvestorID) == 38, "CFTDZenqQryTradeField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqQryTradeField, TradeID) == 57, "CFTDZenqQryTradeField::TradeID struct offset");
static_assert(offsetof(CFTDZenqQryTradeField, InstrumentID) == 78, "CFTDZenqQryTradeField::InstrumentID struct offset");
static_assert(offsetof(CFTDZenqQryTradeField, ClientID) == 119, "CFTDZenqQryTradeField::ClientID struct offset");

static void DescribeMembers_CFTDZenqQryTradeField() {
  DescribeFtdMembers(CFTDZenqQryTradeField::m_Describe, kMembers_CFTDZenqQryTradeField);
  REGISTER_FIELD(CFTDZenqQryTradeField);
}

void RegisterField_CFTDZenqQryTradeField() {
  BuildFtdDescribe(&CFTDZenqQryTradeField::m_Describe, 0x300B, sizeof(CFTDZenqQryTradeField), "CFTDZenqQryTradeField",
                   "\xB3\xC9\xBD\xBB\xB2\xE9\xD1\xAF", DescribeMembers_CFTDZenqQryTradeField);
}

// ---- CFTDZenqQryInstrumentField (0x300C)
static constexpr TFtdMemberSpec kMembers_CFTDZenqQryInstrumentField[] = {
    {MT_CHARS, offsetof(CFTDZenqQryInstrumentField, ExchangeID), sizeof(CFTDZenqQryInstrumentField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqQryInstrumentField, ProductID), sizeof(CFTDZenqQryInstrumentField::ProductID), "ProductID"},
    {MT_CHARS, offsetof(CFTDZenqQryInstrumentField, InstrumentID), sizeof(CFTDZenqQryInstrumentField::InstrumentID), "InstrumentID"},
    {MT_CHARS, offsetof(CFTDZenqQryInstrumentField, ProductClass), sizeof(CFTDZenqQryInstrumentField::ProductClass), "ProductClass"},
};
static_assert(sizeof(CFTDZenqQryInstrumentField) == 66, "CFTDZenqQryInstrumentField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqQryInstrumentField) == 66, "CFTDZenqQryInstrumentField wire size");
static_assert(offsetof(CFTDZenqQryInstrumentField, ExchangeID) == 0, "CFTDZenqQryInstrumentField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqQryInstrumentField, ProductID) == 11, "CFTDZenqQryInstrumentField::ProductID struct offset");
static_assert(offsetof(CFTDZenqQryInstrumentField, InstrumentID) == 24, "CFTDZenqQryInstrumentField::InstrumentID struct offset");
static_assert(offsetof(CFTDZenqQryInstrumentField, ProductClass) == 65, "CFTDZenqQryInstrumentField::ProductClass struct offset");

static void DescribeMembers_CFTDZenqQryInstrumentField() {
  DescribeFtdMembers(CFTDZenqQryInstrumentField::m_Describe, kMembers_CFTDZenqQryInstrumentField);
  REGISTER_FIELD(CFTDZenqQryInstrumentField);
}

void RegisterField_CFTDZenqQryInstrumentField() {
  BuildFtdDescribe(&CFTDZenqQryInstrumentField::m_Describe, 0x300C, sizeof(CFTDZenqQryInstrumentField), "CFTDZenqQryInstrumentField",
                   "\xBA\xCF\xD4\xBC\xB2\xE9\xD1\xAF", DescribeMembers_CFTDZenqQryInstrumentField);
}

// ---- CFTDZenqRspInstrumentField (0x300D)
static constexpr TFtdMemberSpec kMembers_CFTDZenqRspInstrumentField[] = {
    {MT_CHARS, offsetof(CFTDZenqRspInstrumentField, ExchangeID), sizeof(CFTDZenqRspInstrumentField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqRspInstrumentField, ProductID), sizeof(CFTDZenqRspInstrumentField::ProductID), "ProductID"},
    {MT_CHARS, offsetof(CFTDZenqRspInstrumentField, ProductName), sizeof(CFTDZenqRspInstrumentField::ProductName), "ProductName"},
    {MT_CHARS, offsetof(CFTDZenqRspInstrumentField, InstrumentID), sizeof(CFTDZenqRspInstrumentField::InstrumentID), "InstrumentID"},
    {MT_CHARS, offsetof(CFTDZenqRspInstrumentField, InstrumentName), sizeof(CFTDZenqRspInstrumentField::InstrumentName), "InstrumentName"},
    {MT_INT32, offsetof(CFTDZenqRspInstrumentField, DeliveryYear), sizeof(CFTDZenqRspInstrumentField::DeliveryYear), "DeliveryYear"},
    {MT_INT32, offsetof(CFTDZenqRspInstrumentField, DeliveryMonth), sizeof(CFTDZenqRspInstrumentField::DeliveryMonth), "DeliveryMonth"},
    {MT_INT32, offsetof(CFTDZenqRspInstrumentField, MaxLimitOrderVolume), sizeof(CFTDZenqRspInstrumentField::MaxLimitOrderVolume), "MaxLimitOrderVolume"},
    {MT_INT32, offsetof(CFTDZenqRspInstrumentField, MinLimitOrderVolume), sizeof(CFTDZenqRspInstrumentField::MinLimitOrderVolume), "MinLimitOrderVolume"},
    {MT_INT32, offsetof(CFTDZenqRspInstrumentField, MaxMarketOrderVolume), sizeof(CFTDZenqRspInstrumentField::MaxMarketOrderVolume), "MaxMarketOrderVolume"},
    {MT_INT32, offsetof(CFTDZenqRspInstrumentField, MinMarketOrderVolume), sizeof(CFTDZenqRspInstrumentField::MinMarketOrderVolume), "MinMarketOrderVolume"},
    {MT_INT32, offsetof(CFTDZenqRspInstrumentField, VolumeMultiple), sizeof(CFTDZenqRspInstrumentField::VolumeMultiple), "VolumeMultiple"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInstrumentField, PriceTick), sizeof(CFTDZenqRspInstrumentField::PriceTick), "PriceTick"},
    {MT_CHARS, offsetof(CFTDZenqRspInstrumentField, Currency), sizeof(CFTDZenqRspInstrumentField::Currency), "Currency"},
    {MT_INT32, offsetof(CFTDZenqRspInstrumentField, LongPosLimit), sizeof(CFTDZenqRspInstrumentField::LongPosLimit), "LongPosLimit"},
    {MT_INT32, offsetof(CFTDZenqRspInstrumentField, ShortPosLimit), sizeof(CFTDZenqRspInstrumentField::ShortPosLimit), "ShortPosLimit"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInstrumentField, LowerLimitPrice), sizeof(CFTDZenqRspInstrumentField::LowerLimitPrice), "LowerLimitPrice"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInstrumentField, UpperLimitPrice), sizeof(CFTDZenqRspInstrumentField::UpperLimitPrice), "UpperLimitPrice"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInstrumentField, PreSettlementPrice), sizeof(CFTDZenqRspInstrumentField::PreSettlementPrice), "PreSettlementPrice"},
    {MT_CHARS, offsetof(CFTDZenqRspInstrumentField, InstrumentStatus), sizeof(CFTDZenqRspInstrumentField::InstrumentStatus), "InstrumentStatus"},
    {MT_CHARS, offsetof(CFTDZenqRspInstrumentField, CreateDate), sizeof(CFTDZenqRspInstrumentField::CreateDate), "CreateDate"},
    {MT_CHARS, offsetof(CFTDZenqRspInstrumentField, OpenDate), sizeof(CFTDZenqRspInstrumentField::OpenDate), "OpenDate"},
    {MT_CHARS, offsetof(CFTDZenqRspInstrumentField, ExpireDate), sizeof(CFTDZenqRspInstrumentField::ExpireDate), "ExpireDate"},
    {MT_CHARS, offsetof(CFTDZenqRspInstrumentField, StartDelivDate), sizeof(CFTDZenqRspInstrumentField::StartDelivDate), "StartDelivDate"},
    {MT_CHARS, offsetof(CFTDZenqRspInstrumentField, EndDelivDate), sizeof(CFTDZenqRspInstrumentField::EndDelivDate), "EndDelivDate"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInstrumentField, BasisPrice), sizeof(CFTDZenqRspInstrumentField::BasisPrice), "BasisPrice"},
    {MT_INT32, offsetof(CFTDZenqRspInstrumentField, IsTrading), sizeof(CFTDZenqRspInstrumentField::IsTrading), "IsTrading"},
    {MT_CHARS, offsetof(CFTDZenqRspInstrumentField, UnderlyingInstrID), sizeof(CFTDZenqRspInstrumentField::UnderlyingInstrID), "UnderlyingInstrID"},
    {MT_INT32, offsetof(CFTDZenqRspInstrumentField, UnderlyingMultiple), sizeof(CFTDZenqRspInstrumentField::UnderlyingMultiple), "UnderlyingMultiple"},
    {MT_CHARS, offsetof(CFTDZenqRspInstrumentField, PositionType), sizeof(CFTDZenqRspInstrumentField::PositionType), "PositionType"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInstrumentField, StrikePrice), sizeof(CFTDZenqRspInstrumentField::StrikePrice), "StrikePrice"},
    {MT_CHARS, offsetof(CFTDZenqRspInstrumentField, OptionsType), sizeof(CFTDZenqRspInstrumentField::OptionsType), "OptionsType"},
    {MT_CHARS, offsetof(CFTDZenqRspInstrumentField, CurrencyID), sizeof(CFTDZenqRspInstrumentField::CurrencyID), "CurrencyID"},
    {MT_CHARS, offsetof(CFTDZenqRspInstrumentField, ArbiType), sizeof(CFTDZenqRspInstrumentField::ArbiType), "ArbiType"},
    {MT_CHARS, offsetof(CFTDZenqRspInstrumentField, InstrumentID_1), sizeof(CFTDZenqRspInstrumentField::InstrumentID_1), "InstrumentID_1"},
    {MT_CHARS, offsetof(CFTDZenqRspInstrumentField, Direction_1), sizeof(CFTDZenqRspInstrumentField::Direction_1), "Direction_1"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInstrumentField, Ratio_1), sizeof(CFTDZenqRspInstrumentField::Ratio_1), "Ratio_1"},
    {MT_CHARS, offsetof(CFTDZenqRspInstrumentField, InstrumentID_2), sizeof(CFTDZenqRspInstrumentField::InstrumentID_2), "InstrumentID_2"},
    {MT_CHARS, offsetof(CFTDZenqRspInstrumentField, Direction_2), sizeof(CFTDZenqRspInstrumentField::Direction_2), "Direction_2"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInstrumentField, Ratio_2), sizeof(CFTDZenqRspInstrumentField::Ratio_2), "Ratio_2"},
    {MT_INT32, offsetof(CFTDZenqRspInstrumentField, AllowDelivPersonOpen), sizeof(CFTDZenqRspInstrumentField::AllowDelivPersonOpen), "AllowDelivPersonOpen"},
    {MT_CHARS, offsetof(CFTDZenqRspInstrumentField, ProductClass), sizeof(CFTDZenqRspInstrumentField::ProductClass), "ProductClass"},
    {MT_CHARS, offsetof(CFTDZenqRspInstrumentField, Serial), sizeof(CFTDZenqRspInstrumentField::Serial), "Serial"},
};
static_assert(sizeof(CFTDZenqRspInstrumentField) == 488, "CFTDZenqRspInstrumentField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqRspInstrumentField) == 451, "CFTDZenqRspInstrumentField wire size");
static_assert(offsetof(CFTDZenqRspInstrumentField, ExchangeID) == 0, "CFTDZenqRspInstrumentField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqRspInstrumentField, ProductID) == 11, "CFTDZenqRspInstrumentField::ProductID struct offset");
static_assert(offsetof(CFTDZenqRspInstrumentField, ProductName) == 24, "CFTDZenqRspInstrumentField::ProductName struct offset");
static_assert(offsetof(CFTDZenqRspInstrumentField, InstrumentID) == 65, "CFTDZenqRspInstrumentField::InstrumentID struct offset");
static_assert(offsetof(CFTDZenqRspInstrumentField, InstrumentName) == 106, "CFTDZenqRspInstrumentField::InstrumentName struct offset");
static_assert(offsetof(CFTDZenqRspInstrumentField, DeliveryYear) == 128, "CFTDZenqRspInstrumentField::DeliveryYear struct offset");
static_assert(offsetof(CFTDZenqRspInstrumentField, DeliveryMonth) == 132, "CFTDZenqRspInstrumentField::DeliveryMonth struct offset");
static_assert(offsetof(CFTDZenqRspInstrumentField, MaxLimitOrderVolume) == 136, "CFTDZenqRspInstrumentField::MaxLimitOrderVolume struct offset");
static_assert(offsetof(CFTDZenqRspInstrumentField, MinLimitOrderVolume) == 140, "CFTDZenqRspInstrumentField::MinLimitOrderVolume struct offset");
static_assert(offsetof(CFTDZenqRspInstrumentField, MaxMarketOrderVolume) == 144, "CFTDZenqRspInstrumentField::MaxMarketOrderVolume struct offset");
static_assert(offsetof(CFTDZenqRspInstrumentField, MinMarketOrderVolume) == 148, "CFTDZenqRspInstrumentField::MinMarketOrderVolume struct offset");
static_assert(offsetof(CFTDZenqRspInstrumentField, VolumeMultiple) == 152, "CFTDZenqRspInstrumentField::VolumeMultiple struct offset");
static_assert(offsetof(CFTDZenqRspInstrumentField, PriceTick) == 160, "CFTDZenqRspInstrumentField::PriceTick struct offset");
static_assert(offsetof(CFTDZenqRspInstrumentField, Currency) == 168, "CFTDZenqRspInstrumentField::Currency struct offset");
static_assert(offsetof(CFTDZenqRspInstrumentField, LongPosLimit) == 172, "CFTDZenqRspInstrumentField::LongPosLimit struct offset");
static_assert(offsetof(CFTDZenqRspInstrumentField, ShortPosLimit) == 176, "CFTDZenqRspInstrumentField::ShortPosLimit struct offset");
static_assert(offsetof(CFTDZenqRspInstrumentField, LowerLimitPrice) == 184, "CFTDZenqRspInstrumentField::LowerLimitPrice struct offset");
static_assert(offsetof(CFTDZenqRspInstrumentField, UpperLimitPrice) == 192, "CFTDZenqRspInstrumentField::UpperLimitPrice struct offset");
static_assert(offsetof(CFTDZenqRspInstrumentField, PreSettlementPrice) == 200, "CFTDZenqRspInstrumentField::PreSettlementPrice struct offset");
static_assert(offsetof(CFTDZenqRspInstrumentField, InstrumentStatus) == 208, "CFTDZenqRspInstrumentField::InstrumentStatus struct offset");
static_assert(offsetof(CFTDZenqRspInstrumentField, CreateDate) == 209, "CFTDZenqRspInstrumentField::CreateDate struct offset");
static_assert(offsetof(CFTDZenqRspInstrumentField, OpenDate) == 218, "CFTDZenqRspInstrumentField::OpenDate struct offset");
static_assert(offsetof(CFTDZenqRspInstrumentField, ExpireDate) == 227, "CFTDZenqRspInstrumentField::ExpireDate struct offset");
static_assert(offsetof(CFTDZenqRspInstrumentField, StartDelivDate) == 236, "CFTDZenqRspInstrumentField::StartDelivDate struct offset");
static_assert(offsetof(CFTDZenqRspInstrumentField, EndDelivDate) == 245, "CFTDZenqRspInstrumentField::EndDelivDate struct offset");
static_assert(offsetof(CFTDZenqRspInstrumentField, BasisPrice) == 256, "CFTDZenqRspInstrumentField::BasisPrice struct offset");
static_assert(offsetof(CFTDZenqRspInstrumentField, IsTrading) == 264, "CFTDZenqRspInstrumentField::IsTrading struct offset");
static_assert(offsetof(CFTDZenqRspInstrumentField, UnderlyingInstrID) == 268, "CFTDZenqRspInstrumentField::UnderlyingInstrID struct offset");
static_assert(offsetof(CFTDZenqRspInstrumentField, UnderlyingMultiple) == 312, "CFTDZenqRspInstrumentField::UnderlyingMultiple struct offset");
static_assert(offsetof(CFTDZenqRspInstrumentField, PositionType) == 316, "CFTDZenqRspInstrumentField::PositionType struct offset");
static_assert(offsetof(CFTDZenqRspInstrumentField, StrikePrice) == 320, "CFTDZenqRspInstrumentField::StrikePrice struct offset");
static_assert(offsetof(CFTDZenqRspInstrumentField, OptionsType) == 328, "CFTDZenqRspInstrumentField::OptionsType struct offset");
static_assert(offsetof(CFTDZenqRspInstrumentField, CurrencyID) == 329, "CFTDZenqRspInstrumentField::CurrencyID struct offset");
static_assert(offsetof(CFTDZenqRspInstrumentField, ArbiType) == 334, "CFTDZenqRspInstrumentField::ArbiType struct offset");
static_assert(offsetof(CFTDZenqRspInstrumentField, InstrumentID_1) == 335, "CFTDZenqRspInstrumentField::InstrumentID_1 struct offset");
static_assert(offsetof(CFTDZenqRspInstrumentField, Direction_1) == 376, "CFTDZenqRspInstrumentField::Direction_1 struct offset");
static_assert(offsetof(CFTDZenqRspInstrumentField, Ratio_1) == 384, "CFTDZenqRspInstrumentField::Ratio_1 struct offset");
static_assert(offsetof(CFTDZenqRspInstrumentField, InstrumentID_2) == 392, "CFTDZenqRspInstrumentField::InstrumentID_2 struct offset");
static_assert(offsetof(CFTDZenqRspInstrumentField, Direction_2) == 433, "CFTDZenqRspInstrumentField::Direction_2 struct offset");
static_assert(offsetof(CFTDZenqRspInstrumentField, Ratio_2) == 440, "CFTDZenqRspInstrumentField::Ratio_2 struct offset");
static_assert(offsetof(CFTDZenqRspInstrumentField, AllowDelivPersonOpen) == 448, "CFTDZenqRspInstrumentField::AllowDelivPersonOpen struct offset");
static_assert(offsetof(CFTDZenqRspInstrumentField, ProductClass) == 452, "CFTDZenqRspInstrumentField::ProductClass struct offset");
static_assert(offsetof(CFTDZenqRspInstrumentField, Serial) == 453, "CFTDZenqRspInstrumentField::Serial struct offset");

static void DescribeMembers_CFTDZenqRspInstrumentField() {
  DescribeFtdMembers(CFTDZenqRspInstrumentField::m_Describe, kMembers_CFTDZenqRspInstrumentField);
  REGISTER_FIELD(CFTDZenqRspInstrumentField);
}

void RegisterField_CFTDZenqRspInstrumentField() {
  BuildFtdDescribe(&CFTDZenqRspInstrumentField::m_Describe, 0x300D, sizeof(CFTDZenqRspInstrumentField), "CFTDZenqRspInstrumentField",
                   "\xBA\xCF\xD4\xBC\xB2\xE9\xD1\xAF\xD3\xA6\xB4\xF0", DescribeMembers_CFTDZenqRspInstrumentField);
}

// ---- CFTDZenqInstrumentStatusField (0x300E)
static constexpr TFtdMemberSpec kMembers_CFTDZenqInstrumentStatusField[] = {
    {MT_CHARS, offsetof(CFTDZenqInstrumentStatusField, ExchangeID), sizeof(CFTDZenqInstrumentStatusField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqInstrumentStatusField, ProductID), sizeof(CFTDZenqInstrumentStatusField::ProductID), "ProductID"},
    {MT_CHARS, offsetof(CFTDZenqInstrumentStatusField, ProductName), sizeof(CFTDZenqInstrumentStatusField::ProductName), "ProductName"},
    {MT_CHARS, offsetof(CFTDZenqInstrumentStatusField, InstrumentID), sizeof(CFTDZenqInstrumentStatusField::InstrumentID), "InstrumentID"},
    {MT_CHARS, offsetof(CFTDZenqInstrumentStatusField, InstrumentName), sizeof(CFTDZenqInstrumentStatusField::InstrumentName), "InstrumentName"},
    {MT_INT32, offsetof(CFTDZenqInstrumentStatusField, DeliveryYear), sizeof(CFTDZenqInstrumentStatusField::DeliveryYear), "DeliveryYear"},
    {MT_INT32, offsetof(CFTDZenqInstrumentStatusField, DeliveryMonth), sizeof(CFTDZenqInstrumentStatusField::DeliveryMonth), "DeliveryMonth"},
    {MT_INT32, offsetof(CFTDZenqInstrumentStatusField, MaxLimitOrderVolume), sizeof(CFTDZenqInstrumentStatusField::MaxLimitOrderVolume), "MaxLimitOrderVolume"},
    {MT_INT32, offsetof(CFTDZenqInstrumentStatusField, MinLimitOrderVolume), sizeof(CFTDZenqInstrumentStatusField::MinLimitOrderVolume), "MinLimitOrderVolume"},
    {MT_INT32, offsetof(CFTDZenqInstrumentStatusField, MaxMarketOrderVolume), sizeof(CFTDZenqInstrumentStatusField::MaxMarketOrderVolume), "MaxMarketOrderVolume"},
    {MT_INT32, offsetof(CFTDZenqInstrumentStatusField, MinMarketOrderVolume), sizeof(CFTDZenqInstrumentStatusField::MinMarketOrderVolume), "MinMarketOrderVolume"},
    {MT_INT32, offsetof(CFTDZenqInstrumentStatusField, VolumeMultiple), sizeof(CFTDZenqInstrumentStatusField::VolumeMultiple), "VolumeMultiple"},
    {MT_DOUBLE, offsetof(CFTDZenqInstrumentStatusField, PriceTick), sizeof(CFTDZenqInstrumentStatusField::PriceTick), "PriceTick"},
    {MT_CHARS, offsetof(CFTDZenqInstrumentStatusField, Currency), sizeof(CFTDZenqInstrumentStatusField::Currency), "Currency"},
    {MT_INT32, offsetof(CFTDZenqInstrumentStatusField, LongPosLimit), sizeof(CFTDZenqInstrumentStatusField::LongPosLimit), "LongPosLimit"},
    {MT_INT32, offsetof(CFTDZenqInstrumentStatusField, ShortPosLimit), sizeof(CFTDZenqInstrumentStatusField::ShortPosLimit), "ShortPosLimit"},
    {MT_DOUBLE, offsetof(CFTDZenqInstrumentStatusField, LowerLimitPrice), sizeof(CFTDZenqInstrumentStatusField::LowerLimitPrice), "LowerLimitPrice"},
    {MT_DOUBLE, offsetof(CFTDZenqInstrumentStatusField, UpperLimitPrice), sizeof(CFTDZenqInstrumentStatusField::UpperLimitPrice), "UpperLimitPrice"},
    {MT_DOUBLE, offsetof(CFTDZenqInstrumentStatusField, PreSettlementPrice), sizeof(CFTDZenqInstrumentStatusField::PreSettlementPrice), "PreSettlementPrice"},
    {MT_CHARS, offsetof(CFTDZenqInstrumentStatusField, InstrumentStatus), sizeof(CFTDZenqInstrumentStatusField::InstrumentStatus), "InstrumentStatus"},
    {MT_CHARS, offsetof(CFTDZenqInstrumentStatusField, CreateDate), sizeof(CFTDZenqInstrumentStatusField::CreateDate), "CreateDate"},
    {MT_CHARS, offsetof(CFTDZenqInstrumentStatusField, OpenDate), sizeof(CFTDZenqInstrumentStatusField::OpenDate), "OpenDate"},
    {MT_CHARS, offsetof(CFTDZenqInstrumentStatusField, ExpireDate), sizeof(CFTDZenqInstrumentStatusField::ExpireDate), "ExpireDate"},
    {MT_CHARS, offsetof(CFTDZenqInstrumentStatusField, StartDelivDate), sizeof(CFTDZenqInstrumentStatusField::StartDelivDate), "StartDelivDate"},
    {MT_CHARS, offsetof(CFTDZenqInstrumentStatusField, EndDelivDate), sizeof(CFTDZenqInstrumentStatusField::EndDelivDate), "EndDelivDate"},
    {MT_DOUBLE, offsetof(CFTDZenqInstrumentStatusField, BasisPrice), sizeof(CFTDZenqInstrumentStatusField::BasisPrice), "BasisPrice"},
    {MT_INT32, offsetof(CFTDZenqInstrumentStatusField, IsTrading), sizeof(CFTDZenqInstrumentStatusField::IsTrading), "IsTrading"},
    {MT_CHARS, offsetof(CFTDZenqInstrumentStatusField, UnderlyingInstrID), sizeof(CFTDZenqInstrumentStatusField::UnderlyingInstrID), "UnderlyingInstrID"},
    {MT_INT32, offsetof(CFTDZenqInstrumentStatusField, UnderlyingMultiple), sizeof(CFTDZenqInstrumentStatusField::UnderlyingMultiple), "UnderlyingMultiple"},
    {MT_CHARS, offsetof(CFTDZenqInstrumentStatusField, PositionType), sizeof(CFTDZenqInstrumentStatusField::PositionType), "PositionType"},
    {MT_DOUBLE, offsetof(CFTDZenqInstrumentStatusField, StrikePrice), sizeof(CFTDZenqInstrumentStatusField::StrikePrice), "StrikePrice"},
    {MT_CHARS, offsetof(CFTDZenqInstrumentStatusField, OptionsType), sizeof(CFTDZenqInstrumentStatusField::OptionsType), "OptionsType"},
    {MT_CHARS, offsetof(CFTDZenqInstrumentStatusField, CurrencyID), sizeof(CFTDZenqInstrumentStatusField::CurrencyID), "CurrencyID"},
    {MT_CHARS, offsetof(CFTDZenqInstrumentStatusField, ArbiType), sizeof(CFTDZenqInstrumentStatusField::ArbiType), "ArbiType"},
    {MT_CHARS, offsetof(CFTDZenqInstrumentStatusField, InstrumentID_1), sizeof(CFTDZenqInstrumentStatusField::InstrumentID_1), "InstrumentID_1"},
    {MT_CHARS, offsetof(CFTDZenqInstrumentStatusField, Direction_1), sizeof(CFTDZenqInstrumentStatusField::Direction_1), "Direction_1"},
    {MT_DOUBLE, offsetof(CFTDZenqInstrumentStatusField, Ratio_1), sizeof(CFTDZenqInstrumentStatusField::Ratio_1), "Ratio_1"},
    {MT_CHARS, offsetof(CFTDZenqInstrumentStatusField, InstrumentID_2), sizeof(CFTDZenqInstrumentStatusField::InstrumentID_2), "InstrumentID_2"},
    {MT_CHARS, offsetof(CFTDZenqInstrumentStatusField, Direction_2), sizeof(CFTDZenqInstrumentStatusField::Direction_2), "Direction_2"},
    {MT_DOUBLE, offsetof(CFTDZenqInstrumentStatusField, Ratio_2), sizeof(CFTDZenqInstrumentStatusField::Ratio_2), "Ratio_2"},
    {MT_CHARS, offsetof(CFTDZenqInstrumentStatusField, EnterDate), sizeof(CFTDZenqInstrumentStatusField::EnterDate), "EnterDate"},
    {MT_CHARS, offsetof(CFTDZenqInstrumentStatusField, ProductClass), sizeof(CFTDZenqInstrumentStatusField::ProductClass), "ProductClass"},
};
static_assert(sizeof(CFTDZenqInstrumentStatusField) == 464, "CFTDZenqInstrumentStatusField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqInstrumentStatusField) == 425, "CFTDZenqInstrumentStatusField wire size");
static_assert(offsetof(CFTDZenqInstrumentStatusField, ExchangeID) == 0, "CFTDZenqInstrumentStatusField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqInstrumentStatusField, ProductID) == 11, "CFTDZenqInstrumentStatusField::ProductID struct offset");
static_assert(offsetof(CFTDZenqInstrumentStatusField, ProductName) == 24, "CFTDZenqInstrumentStatusField::ProductName struct offset");
static_assert(offsetof(CFTDZenqInstrumentStatusField, InstrumentID) == 65, "CFTDZenqInstrumentStatusField::InstrumentID struct offset");
static_assert(offsetof(CFTDZenqInstrumentStatusField, InstrumentName) == 106, "CFTDZenqInstrumentStatusField::InstrumentName struct offset");
static_assert(offsetof(CFTDZenqInstrumentStatusField, DeliveryYear) == 128, "CFTDZenqInstrumentStatusField::DeliveryYear struct offset");
static_assert(offsetof(CFTDZenqInstrumentStatusField, DeliveryMonth) == 132, "CFTDZenqInstrumentStatusField::DeliveryMonth struct offset");
static_assert(offsetof(CFTDZenqInstrumentStatusField, MaxLimitOrderVolume) == 136, "CFTDZenqInstrumentStatusField::MaxLimitOrderVolume struct offset");
static_assert(offsetof(CFTDZenqInstrumentStatusField, MinLimitOrderVolume) == 140, "CFTDZenqInstrumentStatusField::MinLimitOrderVolume struct offset");
static_assert(offsetof(CFTDZenqInstrumentStatusField, MaxMarketOrderVolume) == 144, "CFTDZenqInstrumentStatusField::MaxMarketOrderVolume struct offset");
static_assert(offsetof(CFTDZenqInstrumentStatusField, MinMarketOrderVolume) == 148, "CFTDZenqInstrumentStatusField::MinMarketOrderVolume struct offset");
static_assert(offsetof(CFTDZenqInstrumentStatusField, VolumeMultiple) == 152, "CFTDZenqInstrumentStatusField::VolumeMultiple struct offset");
static_assert(offsetof(CFTDZenqInstrumentStatusField, PriceTick) == 160, "CFTDZenqInstrumentStatusField::PriceTick struct offset");
static_assert(offsetof(CFTDZenqInstrumentStatusField, Currency) == 168, "CFTDZenqInstrumentStatusField::Currency struct offset");
static_assert(offsetof(CFTDZenqInstrumentStatusField, LongPosLimit) == 172, "CFTDZenqInstrumentStatusField::LongPosLimit struct offset");
static_assert(offsetof(CFTDZenqInstrumentStatusField, ShortPosLimit) == 176, "CFTDZenqInstrumentStatusField::ShortPosLimit struct offset");
static_assert(offsetof(CFTDZenqInstrumentStatusField, LowerLimitPrice) == 184, "CFTDZenqInstrumentStatusField::LowerLimitPrice struct offset");
static_assert(offsetof(CFTDZenqInstrumentStatusField, UpperLimitPrice) == 192, "CFTDZenqInstrumentStatusField::UpperLimitPrice struct offset");
static_assert(offsetof(CFTDZenqInstrumentStatusField, PreSettlementPrice) == 200, "CFTDZenqInstrumentStatusField::PreSettlementPrice struct offset");
static_assert(offsetof(CFTDZenqInstrumentStatusField, InstrumentStatus) == 208, "CFTDZenqInstrumentStatusField::InstrumentStatus struct offset");
static_assert(offsetof(CFTDZenqInstrumentStatusField, CreateDate) == 209, "CFTDZenqInstrumentStatusField::CreateDate struct offset");
static_assert(offsetof(CFTDZenqInstrumentStatusField, OpenDate) == 218, "CFTDZenqInstrumentStatusField::OpenDate struct offset");
static_assert(offsetof(CFTDZenqInstrumentStatusField, ExpireDate) == 227, "CFTDZenqInstrumentStatusField::ExpireDate struct offset");
static_assert(offsetof(CFTDZenqInstrumentStatusField, StartDelivDate) == 236, "CFTDZenqInstrumentStatusField::StartDelivDate struct offset");
static_assert(offsetof(CFTDZenqInstrumentStatusField, EndDelivDate) == 245, "CFTDZenqInstrumentStatusField::EndDelivDate struct offset");
static_assert(offsetof(CFTDZenqInstrumentStatusField, BasisPrice) == 256, "CFTDZenqInstrumentStatusField::BasisPrice struct offset");
static_assert(offsetof(CFTDZenqInstrumentStatusField, IsTrading) == 264, "CFTDZenqInstrumentStatusField::IsTrading struct offset");
static_assert(offsetof(CFTDZenqInstrumentStatusField, UnderlyingInstrID) == 268, "CFTDZenqInstrumentStatusField::UnderlyingInstrID struct offset");
static_assert(offsetof(CFTDZenqInstrumentStatusField, UnderlyingMultiple) == 312, "CFTDZenqInstrumentStatusField::UnderlyingMultiple struct offset");
static_assert(offsetof(CFTDZenqInstrumentStatusField, PositionType) == 316, "CFTDZenqInstrumentStatusField::PositionType struct offset");
static_assert(offsetof(CFTDZenqInstrumentStatusField, StrikePrice) == 320, "CFTDZenqInstrumentStatusField::StrikePrice struct offset");
static_assert(offsetof(CFTDZenqInstrumentStatusField, OptionsType) == 328, "CFTDZenqInstrumentStatusField::OptionsType struct offset");
static_assert(offsetof(CFTDZenqInstrumentStatusField, CurrencyID) == 329, "CFTDZenqInstrumentStatusField::CurrencyID struct offset");
static_assert(offsetof(CFTDZenqInstrumentStatusField, ArbiType) == 334, "CFTDZenqInstrumentStatusField::ArbiType struct offset");
static_assert(offsetof(CFTDZenqInstrumentStatusField, InstrumentID_1) == 335, "CFTDZenqInstrumentStatusField::InstrumentID_1 struct offset");
static_assert(offsetof(CFTDZenqInstrumentStatusField, Direction_1) == 376, "CFTDZenqInstrumentStatusField::Direction_1 struct offset");
static_assert(offsetof(CFTDZenqInstrumentStatusField, Ratio_1) == 384, "CFTDZenqInstrumentStatusField::Ratio_1 struct offset");
static_assert(offsetof(CFTDZenqInstrumentStatusField, InstrumentID_2) == 392, "CFTDZenqInstrumentStatusField::InstrumentID_2 struct offset");
static_assert(offsetof(CFTDZenqInstrumentStatusField, Direction_2) == 433, "CFTDZenqInstrumentStatusField::Direction_2 struct offset");
static_assert(offsetof(CFTDZenqInstrumentStatusField, Ratio_2) == 440, "CFTDZenqInstrumentStatusField::Ratio_2 struct offset");
static_assert(offsetof(CFTDZenqInstrumentStatusField, EnterDate) == 448, "CFTDZenqInstrumentStatusField::EnterDate struct offset");
static_assert(offsetof(CFTDZenqInstrumentStatusField, ProductClass) == 457, "CFTDZenqInstrumentStatusField::ProductClass struct offset");

static void DescribeMembers_CFTDZenqInstrumentStatusField() {
  DescribeFtdMembers(CFTDZenqInstrumentStatusField::m_Describe, kMembers_CFTDZenqInstrumentStatusField);
  REGISTER_FIELD(CFTDZenqInstrumentStatusField);
}

void RegisterField_CFTDZenqInstrumentStatusField() {
  BuildFtdDescribe(&CFTDZenqInstrumentStatusField::m_Describe, 0x300E, sizeof(CFTDZenqInstrumentStatusField), "CFTDZenqInstrumentStatusField",
                   "\xBA\xCF\xD4\xBC\xD7\xB4\xCC\xAC", DescribeMembers_CFTDZenqInstrumentStatusField);
}

// ---- CFTDZenqQryInvestorAccountField (0x300F)
static constexpr TFtdMemberSpec kMembers_CFTDZenqQryInvestorAccountField[] = {
    {MT_CHARS, offsetof(CFTDZenqQryInvestorAccountField, BrokerID), sizeof(CFTDZenqQryInvestorAccountField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqQryInvestorAccountField, UserID), sizeof(CFTDZenqQryInvestorAccountField::UserID), "UserID"},
    {MT_CHARS, offsetof(CFTDZenqQryInvestorAccountField, InvestorID), sizeof(CFTDZenqQryInvestorAccountField::InvestorID), "InvestorID"},
};
static_assert(sizeof(CFTDZenqQryInvestorAccountField) == 46, "CFTDZenqQryInvestorAccountField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqQryInvestorAccountField) == 46, "CFTDZenqQryInvestorAccountField wire size");
static_assert(offsetof(CFTDZenqQryInvestorAccountField, BrokerID) == 0, "CFTDZenqQryInvestorAccountField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqQryInvestorAccountField, UserID) == 11, "CFTDZenqQryInvestorAccountField::UserID struct offset");
static_assert(offsetof(CFTDZenqQryInvestorAccountField, InvestorID) == 27, "CFTDZenqQryInvestorAccountField::InvestorID struct offset");

static void DescribeMembers_CFTDZenqQryInvestorAccountField() {
  DescribeFtdMembers(CFTDZenqQryInvestorAccountField::m_Describe, kMembers_CFTDZenqQryInvestorAccountField);
  REGISTER_FIELD(CFTDZenqQryInvestorAccountField);
}

void RegisterField_CFTDZenqQryInvestorAccountField() {
  BuildFtdDescribe(&CFTDZenqQryInvestorAccountField::m_Describe, 0x300F, sizeof(CFTDZenqQryInvestorAccountField), "CFTDZenqQryInvestorAccountField",
                   "\xCD\xB6\xD7\xCA\xD5\xDF\xD7\xCA\xBD\xF0\xB2\xE9\xD1\xAF", DescribeMembers_CFTDZenqQryInvestorAccountField);
}

// ---- CFTDZenqRspInvestorAccountField (0x3010)
static constexpr TFtdMemberSpec kMembers_CFTDZenqRspInvestorAccountField[] = {
    {MT_CHARS, offsetof(CFTDZenqRspInvestorAccountField, BrokerID), sizeof(CFTDZenqRspInvestorAccountField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqRspInvestorAccountField, InvestorID), sizeof(CFTDZenqRspInvestorAccountField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqRspInvestorAccountField, AccountID), sizeof(CFTDZenqRspInvestorAccountField::AccountID), "AccountID"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInvestorAccountField, PreBalance), sizeof(CFTDZenqRspInvestorAccountField::PreBalance), "PreBalance"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInvestorAccountField, Deposit), sizeof(CFTDZenqRspInvestorAccountField::Deposit), "Deposit"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInvestorAccountField, Withdraw), sizeof(CFTDZenqRspInvestorAccountField::Withdraw), "Withdraw"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInvestorAccountField, FrozenMargin), sizeof(CFTDZenqRspInvestorAccountField::FrozenMargin), "FrozenMargin"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInvestorAccountField, FrozenFee), sizeof(CFTDZenqRspInvestorAccountField::FrozenFee), "FrozenFee"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInvestorAccountField, FrozenPremium), sizeof(CFTDZenqRspInvestorAccountField::FrozenPremium), "FrozenPremium"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInvestorAccountField, Fee), sizeof(CFTDZenqRspInvestorAccountField::Fee), "Fee"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInvestorAccountField, CloseProfit), sizeof(CFTDZenqRspInvestorAccountField::CloseProfit), "CloseProfit"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInvestorAccountField, PositionProfit), sizeof(CFTDZenqRspInvestorAccountField::PositionProfit), "PositionProfit"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInvestorAccountField, Available), sizeof(CFTDZenqRspInvestorAccountField::Available), "Available"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInvestorAccountField, LongFrozenMargin), sizeof(CFTDZenqRspInvestorAccountField::LongFrozenMargin), "LongFrozenMargin"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInvestorAccountField, ShortFrozenMargin), sizeof(CFTDZenqRspInvestorAccountField::ShortFrozenMargin), "ShortFrozenMargin"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInvestorAccountField, LongMargin), sizeof(CFTDZenqRspInvestorAccountField::LongMargin), "LongMargin"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInvestorAccountField, ShortMargin), sizeof(CFTDZenqRspInvestorAccountField::ShortMargin), "ShortMargin"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInvestorAccountField, ReleaseMargin), sizeof(CFTDZenqRspInvestorAccountField::ReleaseMargin), "ReleaseMargin"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInvestorAccountField, DynamicRights), sizeof(CFTDZenqRspInvestorAccountField::DynamicRights), "DynamicRights"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInvestorAccountField, TodayInOut), sizeof(CFTDZenqRspInvestorAccountField::TodayInOut), "TodayInOut"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInvestorAccountField, Margin), sizeof(CFTDZenqRspInvestorAccountField::Margin), "Margin"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInvestorAccountField, Premium), sizeof(CFTDZenqRspInvestorAccountField::Premium), "Premium"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInvestorAccountField, Risk), sizeof(CFTDZenqRspInvestorAccountField::Risk), "Risk"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInvestorAccountField, PreAvailable), sizeof(CFTDZenqRspInvestorAccountField::PreAvailable), "PreAvailable"},
    {MT_INT32, offsetof(CFTDZenqRspInvestorAccountField, TotalFrozenPos), sizeof(CFTDZenqRspInvestorAccountField::TotalFrozenPos), "TotalFrozenPos"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInvestorAccountField, OtherFee), sizeof(CFTDZenqRspInvestorAccountField::OtherFee), "OtherFee"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInvestorAccountField, Balance), sizeof(CFTDZenqRspInvestorAccountField::Balance), "Balance"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInvestorAccountField, Mortgage), sizeof(CFTDZenqRspInvestorAccountField::Mortgage), "Mortgage"},
    {MT_CHARS, offsetof(CFTDZenqRspInvestorAccountField, Currency), sizeof(CFTDZenqRspInvestorAccountField::Currency), "Currency"},
    {MT_CHARS, offsetof(CFTDZenqRspInvestorAccountField, TradingStatus), sizeof(CFTDZenqRspInvestorAccountField::TradingStatus), "TradingStatus"},
    {MT_CHARS, offsetof(CFTDZenqRspInvestorAccountField, MoneyStatus), sizeof(CFTDZenqRspInvestorAccountField::MoneyStatus), "MoneyStatus"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInvestorAccountField, PreCurrencyPledge), sizeof(CFTDZenqRspInvestorAccountField::PreCurrencyPledge), "PreCurrencyPledge"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInvestorAccountField, CurrencyPledgeIn), sizeof(CFTDZenqRspInvestorAccountField::CurrencyPledgeIn), "CurrencyPledgeIn"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInvestorAccountField, CurrencyPledgeOut), sizeof(CFTDZenqRspInvestorAccountField::CurrencyPledgeOut), "CurrencyPledgeOut"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInvestorAccountField, CurrencyExchangeIn), sizeof(CFTDZenqRspInvestorAccountField::CurrencyExchangeIn), "CurrencyExchangeIn"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInvestorAccountField, CurrencyExchangeOut), sizeof(CFTDZenqRspInvestorAccountField::CurrencyExchangeOut), "CurrencyExchangeOut"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInvestorAccountField, FrozenMoney), sizeof(CFTDZenqRspInvestorAccountField::FrozenMoney), "FrozenMoney"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInvestorAccountField, MinGuarntee), sizeof(CFTDZenqRspInvestorAccountField::MinGuarntee), "MinGuarntee"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInvestorAccountField, WithdrawRatioAllowed), sizeof(CFTDZenqRspInvestorAccountField::WithdrawRatioAllowed), "WithdrawRatioAllowed"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInvestorAccountField, DeliveryMargin), sizeof(CFTDZenqRspInvestorAccountField::DeliveryMargin), "DeliveryMargin"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInvestorAccountField, WithdrawAllowed), sizeof(CFTDZenqRspInvestorAccountField::WithdrawAllowed), "WithdrawAllowed"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInvestorAccountField, PreDepositEnd), sizeof(CFTDZenqRspInvestorAccountField::PreDepositEnd), "PreDepositEnd"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInvestorAccountField, PreCurrencyPledgeOut), sizeof(CFTDZenqRspInvestorAccountField::PreCurrencyPledgeOut), "PreCurrencyPledgeOut"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInvestorAccountField, CurrencyUnPledgeIn), sizeof(CFTDZenqRspInvestorAccountField::CurrencyUnPledgeIn), "CurrencyUnPledgeIn"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInvestorAccountField, CurrencyUnPledgeOut), sizeof(CFTDZenqRspInvestorAccountField::CurrencyUnPledgeOut), "CurrencyUnPledgeOut"},
    {MT_CHARS, offsetof(CFTDZenqRspInvestorAccountField, HasPosOrTrade), sizeof(CFTDZenqRspInvestorAccountField::HasPosOrTrade), "HasPosOrTrade"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInvestorAccountField, PositionProfitByDeal), sizeof(CFTDZenqRspInvestorAccountField::PositionProfitByDeal), "PositionProfitByDeal"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInvestorAccountField, CloseProfitByDeal), sizeof(CFTDZenqRspInvestorAccountField::CloseProfitByDeal), "CloseProfitByDeal"},
    {MT_CHARS, offsetof(CFTDZenqRspInvestorAccountField, MoneyCalcCfg), sizeof(CFTDZenqRspInvestorAccountField::MoneyCalcCfg), "MoneyCalcCfg"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInvestorAccountField, ExchangeOutFrozenMoney), sizeof(CFTDZenqRspInvestorAccountField::ExchangeOutFrozenMoney), "ExchangeOutFrozenMoney"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInvestorAccountField, ExchangeOpenFrozenMoney), sizeof(CFTDZenqRspInvestorAccountField::ExchangeOpenFrozenMoney), "ExchangeOpenFrozenMoney"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInvestorAccountField, MarginExchange), sizeof(CFTDZenqRspInvestorAccountField::MarginExchange), "MarginExchange"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInvestorAccountField, LongMarginExchange), sizeof(CFTDZenqRspInvestorAccountField::LongMarginExchange), "LongMarginExchange"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInvestorAccountField, ShortMarginExchange), sizeof(CFTDZenqRspInvestorAccountField::ShortMarginExchange), "ShortMarginExchange"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInvestorAccountField, ReleaseMarginExchange), sizeof(CFTDZenqRspInvestorAccountField::ReleaseMarginExchange), "ReleaseMarginExchange"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInvestorAccountField, DeliveryMarginExchange), sizeof(CFTDZenqRspInvestorAccountField::DeliveryMarginExchange), "DeliveryMarginExchange"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInvestorAccountField, LongOptionMarketValue), sizeof(CFTDZenqRspInvestorAccountField::LongOptionMarketValue), "LongOptionMarketValue"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInvestorAccountField, ShortOptionMarketValue), sizeof(CFTDZenqRspInvestorAccountField::ShortOptionMarketValue), "ShortOptionMarketValue"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInvestorAccountField, MarketValue), sizeof(CFTDZenqRspInvestorAccountField::MarketValue), "MarketValue"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInvestorAccountField, TotalFrozen), sizeof(CFTDZenqRspInvestorAccountField::TotalFrozen), "TotalFrozen"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInvestorAccountField, PremiumIn), sizeof(CFTDZenqRspInvestorAccountField::PremiumIn), "PremiumIn"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInvestorAccountField, PremiumOut), sizeof(CFTDZenqRspInvestorAccountField::PremiumOut), "PremiumOut"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInvestorAccountField, FrozenExecFee), sizeof(CFTDZenqRspInvestorAccountField::FrozenExecFee), "FrozenExecFee"},
};
static_assert(sizeof(CFTDZenqRspInvestorAccountField) == 528, "CFTDZenqRspInvestorAccountField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqRspInvestorAccountField) == 508, "CFTDZenqRspInvestorAccountField wire size");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, BrokerID) == 0, "CFTDZenqRspInvestorAccountField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, InvestorID) == 11, "CFTDZenqRspInvestorAccountField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, AccountID) == 30, "CFTDZenqRspInvestorAccountField::AccountID struct offset");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, PreBalance) == 48, "CFTDZenqRspInvestorAccountField::PreBalance struct offset");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, Deposit) == 56, "CFTDZenqRspInvestorAccountField::Deposit struct offset");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, Withdraw) == 64, "CFTDZenqRspInvestorAccountField::Withdraw struct offset");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, FrozenMargin) == 72, "CFTDZenqRspInvestorAccountField::FrozenMargin struct offset");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, FrozenFee) == 80, "CFTDZenqRspInvestorAccountField::FrozenFee struct offset");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, FrozenPremium) == 88, "CFTDZenqRspInvestorAccountField::FrozenPremium struct offset");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, Fee) == 96, "CFTDZenqRspInvestorAccountField::Fee struct offset");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, CloseProfit) == 104, "CFTDZenqRspInvestorAccountField::CloseProfit struct offset");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, PositionProfit) == 112, "CFTDZenqRspInvestorAccountField::PositionProfit struct offset");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, Available) == 120, "CFTDZenqRspInvestorAccountField::Available struct offset");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, LongFrozenMargin) == 128, "CFTDZenqRspInvestorAccountField::LongFrozenMargin struct offset");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, ShortFrozenMargin) == 136, "CFTDZenqRspInvestorAccountField::ShortFrozenMargin struct offset");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, LongMargin) == 144, "CFTDZenqRspInvestorAccountField::LongMargin struct offset");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, ShortMargin) == 152, "CFTDZenqRspInvestorAccountField::ShortMargin struct offset");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, ReleaseMargin) == 160, "CFTDZenqRspInvestorAccountField::ReleaseMargin struct offset");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, DynamicRights) == 168, "CFTDZenqRspInvestorAccountField::DynamicRights struct offset");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, TodayInOut) == 176, "CFTDZenqRspInvestorAccountField::TodayInOut struct offset");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, Margin) == 184, "CFTDZenqRspInvestorAccountField::Margin struct offset");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, Premium) == 192, "CFTDZenqRspInvestorAccountField::Premium struct offset");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, Risk) == 200, "CFTDZenqRspInvestorAccountField::Risk struct offset");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, PreAvailable) == 208, "CFTDZenqRspInvestorAccountField::PreAvailable struct offset");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, TotalFrozenPos) == 216, "CFTDZenqRspInvestorAccountField::TotalFrozenPos struct offset");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, OtherFee) == 224, "CFTDZenqRspInvestorAccountField::OtherFee struct offset");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, Balance) == 232, "CFTDZenqRspInvestorAccountField::Balance struct offset");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, Mortgage) == 240, "CFTDZenqRspInvestorAccountField::Mortgage struct offset");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, Currency) == 248, "CFTDZenqRspInvestorAccountField::Currency struct offset");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, TradingStatus) == 253, "CFTDZenqRspInvestorAccountField::TradingStatus struct offset");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, MoneyStatus) == 254, "CFTDZenqRspInvestorAccountField::MoneyStatus struct offset");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, PreCurrencyPledge) == 256, "CFTDZenqRspInvestorAccountField::PreCurrencyPledge struct offset");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, CurrencyPledgeIn) == 264, "CFTDZenqRspInvestorAccountField::CurrencyPledgeIn struct offset");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, CurrencyPledgeOut) == 272, "CFTDZenqRspInvestorAccountField::CurrencyPledgeOut struct offset");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, CurrencyExchangeIn) == 280, "CFTDZenqRspInvestorAccountField::CurrencyExchangeIn struct offset");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, CurrencyExchangeOut) == 288, "CFTDZenqRspInvestorAccountField::CurrencyExchangeOut struct offset");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, FrozenMoney) == 296, "CFTDZenqRspInvestorAccountField::FrozenMoney struct offset");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, MinGuarntee) == 304, "CFTDZenqRspInvestorAccountField::MinGuarntee struct offset");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, WithdrawRatioAllowed) == 312, "CFTDZenqRspInvestorAccountField::WithdrawRatioAllowed struct offset");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, DeliveryMargin) == 320, "CFTDZenqRspInvestorAccountField::DeliveryMargin struct offset");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, WithdrawAllowed) == 328, "CFTDZenqRspInvestorAccountField::WithdrawAllowed struct offset");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, PreDepositEnd) == 336, "CFTDZenqRspInvestorAccountField::PreDepositEnd struct offset");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, PreCurrencyPledgeOut) == 344, "CFTDZenqRspInvestorAccountField::PreCurrencyPledgeOut struct offset");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, CurrencyUnPledgeIn) == 352, "CFTDZenqRspInvestorAccountField::CurrencyUnPledgeIn struct offset");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, CurrencyUnPledgeOut) == 360, "CFTDZenqRspInvestorAccountField::CurrencyUnPledgeOut struct offset");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, HasPosOrTrade) == 368, "CFTDZenqRspInvestorAccountField::HasPosOrTrade struct offset");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, PositionProfitByDeal) == 376, "CFTDZenqRspInvestorAccountField::PositionProfitByDeal struct offset");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, CloseProfitByDeal) == 384, "CFTDZenqRspInvestorAccountField::CloseProfitByDeal struct offset");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, MoneyCalcCfg) == 392, "CFTDZenqRspInvestorAccountField::MoneyCalcCfg struct offset");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, ExchangeOutFrozenMoney) == 416, "CFTDZenqRspInvestorAccountField::ExchangeOutFrozenMoney struct offset");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, ExchangeOpenFrozenMoney) == 424, "CFTDZenqRspInvestorAccountField::ExchangeOpenFrozenMoney struct offset");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, MarginExchange) == 432, "CFTDZenqRspInvestorAccountField::MarginExchange struct offset");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, LongMarginExchange) == 440, "CFTDZenqRspInvestorAccountField::LongMarginExchange struct offset");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, ShortMarginExchange) == 448, "CFTDZenqRspInvestorAccountField::ShortMarginExchange struct offset");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, ReleaseMarginExchange) == 456, "CFTDZenqRspInvestorAccountField::ReleaseMarginExchange struct offset");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, DeliveryMarginExchange) == 464, "CFTDZenqRspInvestorAccountField::DeliveryMarginExchange struct offset");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, LongOptionMarketValue) == 472, "CFTDZenqRspInvestorAccountField::LongOptionMarketValue struct offset");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, ShortOptionMarketValue) == 480, "CFTDZenqRspInvestorAccountField::ShortOptionMarketValue struct offset");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, MarketValue) == 488, "CFTDZenqRspInvestorAccountField::MarketValue struct offset");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, TotalFrozen) == 496, "CFTDZenqRspInvestorAccountField::TotalFrozen struct offset");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, PremiumIn) == 504, "CFTDZenqRspInvestorAccountField::PremiumIn struct offset");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, PremiumOut) == 512, "CFTDZenqRspInvestorAccountField::PremiumOut struct offset");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, FrozenExecFee) == 520, "CFTDZenqRspInvestorAccountField::FrozenExecFee struct offset");

static void DescribeMembers_CFTDZenqRspInvestorAccountField() {
  DescribeFtdMembers(CFTDZenqRspInvestorAccountField::m_Describe, kMembers_CFTDZenqRspInvestorAccountField);
  REGISTER_FIELD(CFTDZenqRspInvestorAccountField);
}

void RegisterField_CFTDZenqRspInvestorAccountField() {
  BuildFtdDescribe(&CFTDZenqRspInvestorAccountField::m_Describe, 0x3010, sizeof(CFTDZenqRspInvestorAccountField), "CFTDZenqRspInvestorAccountField",
                   "\xCD\xB6\xD7\xCA\xD5\xDF\xD7\xCA\xBD\xF0\xD3\xA6\xB4\xF0", DescribeMembers_CFTDZenqRspInvestorAccountField);
}

// ---- CFTDZenqQryUserInvestorField (0x3011)
static constexpr TFtdMemberSpec kMembers_CFTDZenqQryUserInvestorField[] = {
    {MT_CHARS, offsetof(CFTDZenqQryUserInvestorField, BrokerID), sizeof(CFTDZenqQryUserInvestorField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqQryUserInvestorField, UserID), sizeof(CFTDZenqQryUserInvestorField::UserID), "UserID"},
};
static_assert(sizeof(CFTDZenqQryUserInvestorField) == 27, "CFTDZenqQryUserInvestorField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqQryUserInvestorField) == 27, "CFTDZenqQryUserInvestorField wire size");
static_assert(offsetof(CFTDZenqQryUserInvestorField, BrokerID) == 0, "CFTDZenqQryUserInvestorField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqQryUserInvestorField, UserID) == 11, "CFTDZenqQryUserInvestorField::UserID struct offset");

static void DescribeMembers_CFTDZenqQryUserInvestorField() {
  DescribeFtdMembers(CFTDZenqQryUserInvestorField::m_Describe, kMembers_CFTDZenqQryUserInvestorField);
  REGISTER_FIELD(CFTDZenqQryUserInvestorField);
}

void RegisterField_CFTDZenqQryUserInvestorField() {
  BuildFtdDescribe(&CFTDZenqQryUserInvestorField::m_Describe, 0x3011, sizeof(CFTDZenqQryUserInvestorField), "CFTDZenqQryUserInvestorField",
                   "\xBF\xC9\xD3\xC3\xCD\xB6\xD7\xCA\xD5\xDF\xB2\xE9\xD1\xAF", DescribeMembers_CFTDZenqQryUserInvestorField);
}

// ---- CFTDZenqRspUserInvestorField (0x3012)
static constexpr TFtdMemberSpec kMembers_CFTDZenqRspUserInvestorField[] = {
    {MT_CHARS, offsetof(CFTDZenqRspUserInvestorField, BrokerID), sizeof(CFTDZenqRspUserInvestorField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqRspUserInvestorField, UserID), sizeof(CFTDZenqRspUserInvestorField::UserID), "UserID"},
    {MT_CHARS, offsetof(CFTDZenqRspUserInvestorField, InvestorID), sizeof(CFTDZenqRspUserInvestorField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqRspUserInvestorField, GrantFuncSet), sizeof(CFTDZenqRspUserInvestorField::GrantFuncSet), "GrantFuncSet"},
    {MT_CHARS, offsetof(CFTDZenqRspUserInvestorField, InvestorName), sizeof(CFTDZenqRspUserInvestorField::InvestorName), "InvestorName"},
    {MT_CHARS, offsetof(CFTDZenqRspUserInvestorField, InstituteCode), sizeof(CFTDZenqRspUserInvestorField::InstituteCode), "InstituteCode"},
    {MT_CHARS, offsetof(CFTDZenqRspUserInvestorField, Department), sizeof(CFTDZenqRspUserInvestorField::Department), "Department"},
    {MT_CHARS, offsetof(CFTDZenqRspUserInvestorField, ClientStatus), sizeof(CFTDZenqRspUserInvestorField::ClientStatus), "ClientStatus"},
    {MT_CHARS, offsetof(CFTDZenqRspUserInvestorField, IdentifiedCardNo), sizeof(CFTDZenqRspUserInvestorField::IdentifiedCardNo), "IdentifiedCardNo"},
    {MT_CHARS, offsetof(CFTDZenqRspUserInvestorField, IdentifiedCardType), sizeof(CFTDZenqRspUserInvestorField::IdentifiedCardType), "IdentifiedCardType"},
    {MT_CHARS, offsetof(CFTDZenqRspUserInvestorField, TradingRight), sizeof(CFTDZenqRspUserInvestorField::TradingRight), "TradingRight"},
    {MT_CHARS, offsetof(CFTDZenqRspUserInvestorField, InvestorType), sizeof(CFTDZenqRspUserInvestorField::InvestorType), "InvestorType"},
    {MT_CHARS, offsetof(CFTDZenqRspUserInvestorField, DelegatePassword), sizeof(CFTDZenqRspUserInvestorField::DelegatePassword), "DelegatePassword"},
    {MT_CHARS, offsetof(CFTDZenqRspUserInvestorField, TradePassword), sizeof(CFTDZenqRspUserInvestorField::TradePassword), "TradePassword"},
    {MT_CHARS, offsetof(CFTDZenqRspUserInvestorField, MobilePhone), sizeof(CFTDZenqRspUserInvestorField::MobilePhone), "MobilePhone"},
    {MT_CHARS, offsetof(CFTDZenqRspUserInvestorField, OpenAccountDate), sizeof(CFTDZenqRspUserInvestorField::OpenAccountDate), "OpenAccountDate"},
    {MT_CHARS, offsetof(CFTDZenqRspUserInvestorField, Phone), sizeof(CFTDZenqRspUserInvestorField::Phone), "Phone"},
    {MT_INT32, offsetof(CFTDZenqRspUserInvestorField, IsActive), sizeof(CFTDZenqRspUserInvestorField::IsActive), "IsActive"},
    {MT_CHARS, offsetof(CFTDZenqRspUserInvestorField, Address), sizeof(CFTDZenqRspUserInvestorField::Address), "Address"},
};
static_assert(sizeof(CFTDZenqRspUserInvestorField) == 432, "CFTDZenqRspUserInvestorField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqRspUserInvestorField) == 427, "CFTDZenqRspUserInvestorField wire size");
static_assert(offsetof(CFTDZenqRspUserInvestorField, BrokerID) == 0, "CFTDZenqRspUserInvestorField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqRspUserInvestorField, UserID) == 11, "CFTDZenqRspUserInvestorField::UserID struct offset");
static_assert(offsetof(CFTDZenqRspUserInvestorField, InvestorID) == 27, "CFTDZenqRspUserInvestorField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqRspUserInvestorField, GrantFuncSet) == 46, "CFTDZenqRspUserInvestorField::GrantFuncSet struct offset");
static_assert(offsetof(CFTDZenqRspUserInvestorField, InvestorName) == 47, "CFTDZenqRspUserInvestorField::InvestorName struct offset");
static_assert(offsetof(CFTDZenqRspUserInvestorField, InstituteCode) == 78, "CFTDZenqRspUserInvestorField::InstituteCode struct offset");
static_assert(offsetof(CFTDZenqRspUserInvestorField, Department) == 119, "CFTDZenqRspUserInvestorField::Department struct offset");
static_assert(offsetof(CFTDZenqRspUserInvestorField, ClientStatus) == 160, "CFTDZenqRspUserInvestorField::ClientStatus struct offset");
static_assert(offsetof(CFTDZenqRspUserInvestorField, IdentifiedCardNo) == 161, "CFTDZenqRspUserInvestorField::IdentifiedCardNo struct offset");
static_assert(offsetof(CFTDZenqRspUserInvestorField, IdentifiedCardType) == 212, "CFTDZenqRspUserInvestorField::IdentifiedCardType struct offset");
static_assert(offsetof(CFTDZenqRspUserInvestorField, TradingRight) == 228, "CFTDZenqRspUserInvestorField::TradingRight struct offset");
static_assert(offsetof(CFTDZenqRspUserInvestorField, InvestorType) == 229, "CFTDZenqRspUserInvestorField::InvestorType struct offset");
static_assert(offsetof(CFTDZenqRspUserInvestorField, DelegatePassword) == 230, "CFTDZenqRspUserInvestorField::DelegatePassword struct offset");
static_assert(offsetof(CFTDZenqRspUserInvestorField, TradePassword) == 271, "CFTDZenqRspUserInvestorField::TradePassword struct offset");
static_assert(offsetof(CFTDZenqRspUserInvestorField, MobilePhone) == 312, "CFTDZenqRspUserInvestorField::MobilePhone struct offset");
static_assert(offsetof(CFTDZenqRspUserInvestorField, OpenAccountDate) == 330, "CFTDZenqRspUserInvestorField::OpenAccountDate struct offset");
static_assert(offsetof(CFTDZenqRspUserInvestorField, Phone) == 339, "CFTDZenqRspUserInvestorField::Phone struct offset");
static_assert(offsetof(CFTDZenqRspUserInvestorField, IsActive) == 360, "CFTDZenqRspUserInvestorField::IsActive struct offset");
static_assert(offsetof(CFTDZenqRspUserInvestorField, Address) == 364, "CFTDZenqRspUserInvestorField::Address struct offset");

static void DescribeMembers_CFTDZenqRspUserInvestorField() {
  DescribeFtdMembers(CFTDZenqRspUserInvestorField::m_Describe, kMembers_CFTDZenqRspUserInvestorField);
  REGISTER_FIELD(CFTDZenqRspUserInvestorField);
}

void RegisterField_CFTDZenqRspUserInvestorField() {
  BuildFtdDescribe(&CFTDZenqRspUserInvestorField::m_Describe, 0x3012, sizeof(CFTDZenqRspUserInvestorField), "CFTDZenqRspUserInvestorField",
                   "\xBF\xC9\xD3\xC3\xCD\xB6\xD7\xCA\xD5\xDF", DescribeMembers_CFTDZenqRspUserInvestorField);
}

// ---- CFTDZenqQryTradingCodeField (0x3013)
static constexpr TFtdMemberSpec kMembers_CFTDZenqQryTradingCodeField[] = {
    {MT_CHARS, offsetof(CFTDZenqQryTradingCodeField, BrokerID), sizeof(CFTDZenqQryTradingCodeField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqQryTradingCodeField, UserID), sizeof(CFTDZenqQryTradingCodeField::UserID), "UserID"},
    {MT_CHARS, offsetof(CFTDZenqQryTradingCodeField, InvestorID), sizeof(CFTDZenqQryTradingCodeField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqQryTradingCodeField, ExchangeID), sizeof(CFTDZenqQryTradingCodeField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqQryTradingCodeField, ClientID), sizeof(CFTDZenqQryTradingCodeField::ClientID), "ClientID"},
};
static_assert(sizeof(CFTDZenqQryTradingCodeField) == 76, "CFTDZenqQryTradingCodeField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqQryTradingCodeField) == 76, "CFTDZenqQryTradingCodeField wire size");
static_assert(offsetof(CFTDZenqQryTradingCodeField, BrokerID) == 0, "CFTDZenqQryTradingCodeField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqQryTradingCodeField, UserID) == 11, "CFTDZenqQryTradingCodeField::UserID struct offset");
static_assert(offsetof(CFTDZenqQryTradingCodeField, InvestorID) == 27, "CFTDZenqQryTradingCodeField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqQryTradingCodeField, ExchangeID) == 46, "CFTDZenqQryTradingCodeField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqQryTradingCodeField, ClientID) == 57, "CFTDZenqQryTradingCodeField::ClientID struct offset");

static void DescribeMembers_CFTDZenqQryTradingCodeField() {
  DescribeFtdMembers(CFTDZenqQryTradingCodeField::m_Describe, kMembers_CFTDZenqQryTradingCodeField);
  REGISTER_FIELD(CFTDZenqQryTradingCodeField);
}

void RegisterField_CFTDZenqQryTradingCodeField() {
  BuildFtdDescribe(&CFTDZenqQryTradingCodeField::m_Describe, 0x3013, sizeof(CFTDZenqQryTradingCodeField), "CFTDZenqQryTradingCodeField",
                   "\xBD\xBB\xD2\xD7\xB1\xE0\xC2\xEB\xB2\xE9\xD1\xAF", DescribeMembers_CFTDZenqQryTradingCodeField);
}

// ---- CFTDZenqRspTradingCodeField (0x3014)
static constexpr TFtdMemberSpec kMembers_CFTDZenqRspTradingCodeField[] = {
    {MT_CHARS, offsetof(CFTDZenqRspTradingCodeField, BrokerID), sizeof(CFTDZenqRspTradingCodeField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqRspTradingCodeField, ExchangeID), sizeof(CFTDZenqRspTradingCodeField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqRspTradingCodeField, InvestorID), sizeof(CFTDZenqRspTradingCodeField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqRspTradingCodeField, ClientID), sizeof(CFTDZenqRspTradingCodeField::ClientID), "ClientID"},
    {MT_CHARS, offsetof(CFTDZenqRspTradingCodeField, ClientRight), sizeof(CFTDZenqRspTradingCodeField::ClientRight), "ClientRight"},
    {MT_CHARS, offsetof(CFTDZenqRspTradingCodeField, ClientHedgeFlag), sizeof(CFTDZenqRspTradingCodeField::ClientHedgeFlag), "ClientHedgeFlag"},
    {MT_CHARS, offsetof(CFTDZenqRspTradingCodeField, IsActive), sizeof(CFTDZenqRspTradingCodeField::IsActive), "IsActive"},
};
static_assert(sizeof(CFTDZenqRspTradingCodeField) == 63, "CFTDZenqRspTradingCodeField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqRspTradingCodeField) == 63, "CFTDZenqRspTradingCodeField wire size");
static_assert(offsetof(CFTDZenqRspTradingCodeField, BrokerID) == 0, "CFTDZenqRspTradingCodeField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqRspTradingCodeField, ExchangeID) == 11, "CFTDZenqRspTradingCodeField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqRspTradingCodeField, InvestorID) == 22, "CFTDZenqRspTradingCodeField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqRspTradingCodeField, ClientID) == 41, "CFTDZenqRspTradingCodeField::ClientID struct offset");
static_assert(offsetof(CFTDZenqRspTradingCodeField, ClientRight) == 60, "CFTDZenqRspTradingCodeField::ClientRight struct offset");
static_assert(offsetof(CFTDZenqRspTradingCodeField, ClientHedgeFlag) == 61, "CFTDZenqRspTradingCodeField::ClientHedgeFlag struct offset");
static_assert(offsetof(CFTDZenqRspTradingCodeField, IsActive) == 62, "CFTDZenqRspTradingCodeField::IsActive struct offset");

static void DescribeMembers_CFTDZenqRspTradingCodeField() {
  DescribeFtdMembers(CFTDZenqRspTradingCodeField::m_Describe, kMembers_CFTDZenqRspTradingCodeField);
  REGISTER_FIELD(CFTDZenqRspTradingCodeField);
}

void RegisterField_CFTDZenqRspTradingCodeField() {
  BuildFtdDescribe(&CFTDZenqRspTradingCodeField::m_Describe, 0x3014, sizeof(CFTDZenqRspTradingCodeField), "CFTDZenqRspTradingCodeField",
                   "\xBD\xBB\xD2\xD7\xB1\xE0\xC2\xEB\xB2\xE9\xD1\xAF", DescribeMembers_CFTDZenqRspTradingCodeField);
}

// ---- CFTDZenqQryExchangeField (0x3015)
static constexpr TFtdMemberSpec kMembers_CFTDZenqQryExchangeField[] = {
    {MT_CHARS, offsetof(CFTDZenqQryExchangeField, ExchangeID), sizeof(CFTDZenqQryExchangeField::ExchangeID), "ExchangeID"},
};
static_assert(sizeof(CFTDZenqQryExchangeField) == 11, "CFTDZenqQryExchangeField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqQryExchangeField) == 11, "CFTDZenqQryExchangeField wire size");
static_assert(offsetof(CFTDZenqQryExchangeField, ExchangeID) == 0, "CFTDZenqQryExchangeField::ExchangeID struct offset");

static void DescribeMembers_CFTDZenqQryExchangeField() {
  DescribeFtdMembers(CFTDZenqQryExchangeField::m_Describe, kMembers_CFTDZenqQryExchangeField);
  REGISTER_FIELD(CFTDZenqQryExchangeField);
}

void RegisterField_CFTDZenqQryExchangeField() {
  BuildFtdDescribe(&CFTDZenqQryExchangeField::m_Describe, 0x3015, sizeof(CFTDZenqQryExchangeField), "CFTDZenqQryExchangeField",
                   "\xBD\xBB\xD2\xD7\xCB\xF9\xB2\xE9\xD1\xAF\xC7\xEB\xC7\xF3", DescribeMembers_CFTDZenqQryExchangeField);
}

// ---- CFTDZenqRspExchangeField (0x3016)
static constexpr TFtdMemberSpec kMembers_CFTDZenqRspExchangeField[] = {
    {MT_CHARS, offsetof(CFTDZenqRspExchangeField, ExchangeID), sizeof(CFTDZenqRspExchangeField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqRspExchangeField, ExchangeName), sizeof(CFTDZenqRspExchangeField::ExchangeName), "ExchangeName"},
};
static_assert(sizeof(CFTDZenqRspExchangeField) == 42, "CFTDZenqRspExchangeField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqRspExchangeField) == 42, "CFTDZenqRspExchangeField wire size");
static_assert(offsetof(CFTDZenqRspExchangeField, ExchangeID) == 0, "CFTDZenqRspExchangeField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqRspExchangeField, ExchangeName) == 11, "CFTDZenqRspExchangeField::ExchangeName struct offset");

static void DescribeMembers_CFTDZenqRspExchangeField() {
  DescribeFtdMembers(CFTDZenqRspExchangeField::m_Describe, kMembers_CFTDZenqRspExchangeField);
  REGISTER_FIELD(CFTDZenqRspExchangeField);
}

void RegisterField_CFTDZenqRspExchangeField() {
  BuildFtdDescribe(&CFTDZenqRspExchangeField::m_Describe, 0x3016, sizeof(CFTDZenqRspExchangeField), "CFTDZenqRspExchangeField",
                   "\xBD\xBB\xD2\xD7\xCB\xF9\xB2\xE9\xD1\xAF\xD3\xA6\xB4\xF0", DescribeMembers_CFTDZenqRspExchangeField);
}

// ---- CFTDZenqQryInvestorPositionField (0x3017)
static constexpr TFtdMemberSpec kMembers_CFTDZenqQryInvestorPositionField[] = {
    {MT_CHARS, offsetof(CFTDZenqQryInvestorPositionField, BrokerID), sizeof(CFTDZenqQryInvestorPositionField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqQryInvestorPositionField, UserID), sizeof(CFTDZenqQryInvestorPositionField::UserID), "UserID"},
    {MT_CHARS, offsetof(CFTDZenqQryInvestorPositionField, ExchangeID), sizeof(CFTDZenqQryInvestorPositionField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqQryInvestorPositionField, InvestorID), sizeof(CFTDZenqQryInvestorPositionField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqQryInvestorPositionField, InstrumentID), sizeof(CFTDZenqQryInvestorPositionField::InstrumentID), "InstrumentID"},
    {MT_CHARS, offsetof(CFTDZenqQryInvestorPositionField, ClientID), sizeof(CFTDZenqQryInvestorPositionField::ClientID), "ClientID"},
};
static_assert(sizeof(CFTDZenqQryInvestorPositionField) == 117, "CFTDZenqQryInvestorPositionField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqQryInvestorPositionField) == 117, "CFTDZenqQryInvestorPositionField wire size");
static_assert(offsetof(CFTDZenqQryInvestorPositionField, BrokerID) == 0, "CFTDZenqQryInvestorPositionField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqQryInvestorPositionField, UserID) == 11, "CFTDZenqQryInvestorPositionField::UserID struct offset");
static_assert(offsetof(CFTDZenqQryInvestorPositionField, ExchangeID) == 27, "CFTDZenqQryInvestorPositionField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqQryInvestorPositionField, InvestorID) == 38, "CFTDZenqQryInvestorPositionField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqQryInvestorPositionField, InstrumentID) == 57, "CFTDZenqQryInvestorPositionField::InstrumentID struct offset");
static_assert(offsetof(CFTDZenqQryInvestorPositionField, ClientID) == 98, "CFTDZenqQryInvestorPositionField::ClientID struct offset");

static void DescribeMembers_CFTDZenqQryInvestorPositionField() {
  DescribeFtdMembers(CFTDZenqQryInvestorPositionField::m_Describe, kMembers_CFTDZenqQryInvestorPositionField);
  REGISTER_FIELD(CFTDZenqQryInvestorPositionField);
}

void RegisterField_CFTDZenqQryInvestorPositionField() {
  BuildFtdDescribe(&CFTDZenqQryInvestorPositionField::m_Describe, 0x3017, sizeof(CFTDZenqQryInvestorPositionField), "CFTDZenqQryInvestorPositionField",
                   "\xCD\xB6\xD7\xCA\xD5\xDF\xB3\xD6\xB2\xD6\xB2\xE9\xD1\xAF\xC7\xEB\xC7\xF3", DescribeMembers_CFTDZenqQryInvestorPositionField);
}

// ---- CFTDZenqRspInvestorPositionField (0x3018)
static constexpr TFtdMemberSpec kMembers_CFTDZenqRspInvestorPositionField[] = {
    {MT_CHARS, offsetof(CFTDZenqRspInvestorPositionField, BrokerID), sizeof(CFTDZenqRspInvestorPositionField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqRspInvestorPositionField, ExchangeID), sizeof(CFTDZenqRspInvestorPositionField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqRspInvestorPositionField, InvestorID), sizeof(CFTDZenqRspInvestorPositionField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqRspInvestorPositionField, InstrumentID), sizeof(CFTDZenqRspInvestorPositionField::InstrumentID), "InstrumentID"},
    {MT_CHARS, offsetof(CFTDZenqRspInvestorPositionField, ClientID), sizeof(CFTDZenqRspInvestorPositionField::ClientID), "ClientID"},
    {MT_CHARS, offsetof(CFTDZenqRspInvestorPositionField, Direction), sizeof(CFTDZenqRspInvestorPositionField::Direction), "Direction"},
    {MT_CHARS, offsetof(CFTDZenqRspInvestorPositionField, HedgeFlag), sizeof(CFTDZenqRspInvestorPositionField::HedgeFlag), "HedgeFlag"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInvestorPositionField, PreSettlementPrice), sizeof(CFTDZenqRspInvestorPositionField::PreSettlementPrice), "PreSettlementPrice"},
    {MT_INT32, offsetof(CFTDZenqRspInvestorPositionField, PrePosition), sizeof(CFTDZenqRspInvestorPositionField::PrePosition), "PrePosition"},
    {MT_INT32, offsetof(CFTDZenqRspInvestorPositionField, Position), sizeof(CFTDZenqRspInvestorPositionField::Position), "Position"},
    {MT_INT32, offsetof(CFTDZenqRspInvestorPositionField, OpenPosition), sizeof(CFTDZenqRspInvestorPositionField::OpenPosition), "OpenPosition"},
    {MT_INT32, offsetof(CFTDZenqRspInvestorPositionField, ClosePosition), sizeof(CFTDZenqRspInvestorPositionField::ClosePosition), "ClosePosition"},
    {MT_INT32, offsetof(CFTDZenqRspInvestorPositionField, LegPosition), sizeof(CFTDZenqRspInvestorPositionField::LegPosition), "LegPosition"},
    {MT_INT32, offsetof(CFTDZenqRspInvestorPositionField, CombPosition), sizeof(CFTDZenqRspInvestorPositionField::CombPosition), "CombPosition"},
    {MT_INT32, offsetof(CFTDZenqRspInvestorPositionField, YdPositionRemain), sizeof(CFTDZenqRspInvestorPositionField::YdPositionRemain), "YdPositionRemain"},
    {MT_INT32, offsetof(CFTDZenqRspInvestorPositionField, TodayPositionRemain), sizeof(CFTDZenqRspInvestorPositionField::TodayPositionRemain), "TodayPositionRemain"},
    {MT_INT32, offsetof(CFTDZenqRspInvestorPositionField, FrozenOpenPosition), sizeof(CFTDZenqRspInvestorPositionField::FrozenOpenPosition), "FrozenOpenPosition"},
    {MT_INT32, offsetof(CFTDZenqRspInvestorPositionField, FrozenClosingPosition), sizeof(CFTDZenqRspInvestorPositionField::FrozenClosingPosition), "FrozenClosingPosition"},
    {MT_INT32, offsetof(CFTDZenqRspInvestorPositionField, FrozenClosingYdPosition), sizeof(CFTDZenqRspInvestorPositionField::FrozenClosingYdPosition), "FrozenClosingYdPosition"},
    {MT_INT32, offsetof(CFTDZenqRspInvestorPositionField, FrozenClosingTodayPosition), sizeof(CFTDZenqRspInvestorPositionField::FrozenClosingTodayPosition), "FrozenClosingTodayPosition"},
    {MT_INT32, offsetof(CFTDZenqRspInvestorPositionField, FrozenExecPosition), sizeof(CFTDZenqRspInvestorPositionField::FrozenExecPosition), "FrozenExecPosition"},
    {MT_INT32, offsetof(CFTDZenqRspInvestorPositionField, FrozenAbandonExecPosition), sizeof(CFTDZenqRspInvestorPositionField::FrozenAbandonExecPosition), "FrozenAbandonExecPosition"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInvestorPositionField, UsedMargin), sizeof(CFTDZenqRspInvestorPositionField::UsedMargin), "UsedMargin"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInvestorPositionField, FrozenMargin), sizeof(CFTDZenqRspInvestorPositionField::FrozenMargin), "FrozenMargin"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInvestorPositionField, LegUsedMargin), sizeof(CFTDZenqRspInvestorPositionField::LegUsedMargin), "LegUsedMargin"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInvestorPositionField, LegFrozenMargin), sizeof(CFTDZenqRspInvestorPositionField::LegFrozenMargin), "LegFrozenMargin"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInvestorPositionField, CombUsedMargin), sizeof(CFTDZenqRspInvestorPositionField::CombUsedMargin), "CombUsedMargin"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInvestorPositionField, CombFrozenMargin), sizeof(CFTDZenqRspInvestorPositionField::CombFrozenMargin), "CombFrozenMargin"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInvestorPositionField, UsedMarginExchange), sizeof(CFTDZenqRspInvestorPositionField::UsedMarginExchange), "UsedMarginExchange"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInvestorPositionField, LegUsedMarginExchange), sizeof(CFTDZenqRspInvestorPositionField::LegUsedMarginExchange), "LegUsedMarginExchange"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInvestorPositionField, CombUsedMarginExchange), sizeof(CFTDZenqRspInvestorPositionField::CombUsedMarginExchange), "CombUsedMarginExchange"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInvestorPositionField, PositionCostByDeal), sizeof(CFTDZenqRspInvestorPositionField::PositionCostByDeal), "PositionCostByDeal"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInvestorPositionField, PositionCostBySettl), sizeof(CFTDZenqRspInvestorPositionField::PositionCostBySettl), "PositionCostBySettl"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInvestorPositionField, PositionProfitPrice), sizeof(CFTDZenqRspInvestorPositionField::PositionProfitPrice), "PositionProfitPrice"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInvestorPositionField, CloseProfitBySettl), sizeof(CFTDZenqRspInvestorPositionField::CloseProfitBySettl), "CloseProfitBySettl"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInvestorPositionField, CloseProfitByDeal), sizeof(CFTDZenqRspInvestorPositionField::CloseProfitByDeal), "CloseProfitByDeal"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInvestorPositionField, PositionProfitBySettl), sizeof(CFTDZenqRspInvestorPositionField::PositionProfitBySettl), "PositionProfitBySettl"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInvestorPositionField, PositionProfitByDeal), sizeof(CFTDZenqRspInvestorPositionField::PositionProfitByDeal), "PositionProfitByDeal"},
    {MT_CHARS, offsetof(CFTDZenqRspInvestorPositionField, Currency), sizeof(CFTDZenqRspInvestorPositionField::Currency), "Currency"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInvestorPositionField, OptMarketValue), sizeof(CFTDZenqRspInvestorPositionField::OptMarketValue), "OptMarketValue"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInvestorPositionField, TASPositionCost), sizeof(CFTDZenqRspInvestorPositionField::TASPositionCost), "TASPositionCost"},
    {MT_INT32, offsetof(CFTDZenqRspInvestorPositionField, TASPosition), sizeof(CFTDZenqRspInvestorPositionField::TASPosition), "TASPosition"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInvestorPositionField, InOutTheMoneyValue), sizeof(CFTDZenqRspInvestorPositionField::InOutTheMoneyValue), "InOutTheMoneyValue"},
    {MT_INT32, offsetof(CFTDZenqRspInvestorPositionField, TodayFrozenExecPosition), sizeof(CFTDZenqRspInvestorPositionField::TodayFrozenExecPosition), "TodayFrozenExecPosition"},
    {MT_INT32, offsetof(CFTDZenqRspInvestorPositionField, YdFrozenExecPosition), sizeof(CFTDZenqRspInvestorPositionField::YdFrozenExecPosition), "YdFrozenExecPosition"},
    {MT_INT32, offsetof(CFTDZenqRspInvestorPositionField, TodayFrozenAbandonExecPosition), sizeof(CFTDZenqRspInvestorPositionField::TodayFrozenAbandonExecPosition), "TodayFrozenAbandonExecPosition"},
    {MT_INT32, offsetof(CFTDZenqRspInvestorPositionField, YdFrozenAbandonExecPosition), sizeof(CFTDZenqRspInvestorPositionField::YdFrozenAbandonExecPosition), "YdFrozenAbandonExecPosition"},
};
static_assert(sizeof(CFTDZenqRspInvestorPositionField) == 352, "CFTDZenqRspInvestorPositionField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqRspInvestorPositionField) == 344, "CFTDZenqRspInvestorPositionField wire size");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, BrokerID) == 0, "CFTDZenqRspInvestorPositionField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, ExchangeID) == 11, "CFTDZenqRspInvestorPositionField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, InvestorID) == 22, "CFTDZenqRspInvestorPositionField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, InstrumentID) == 41, "CFTDZenqRspInvestorPositionField::InstrumentID struct offset");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, ClientID) == 82, "CFTDZenqRspInvestorPositionField::ClientID struct offset");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, Direction) == 101, "CFTDZenqRspInvestorPositionField::Direction struct offset");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, HedgeFlag) == 102, "CFTDZenqRspInvestorPositionField::HedgeFlag struct offset");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, PreSettlementPrice) == 104, "CFTDZenqRspInvestorPositionField::PreSettlementPrice struct offset");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, PrePosition) == 112, "CFTDZenqRspInvestorPositionField::PrePosition struct offset");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, Position) == 116, "CFTDZenqRspInvestorPositionField::Position struct offset");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, OpenPosition) == 120, "CFTDZenqRspInvestorPositionField::OpenPosition struct offset");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, ClosePosition) == 124, "CFTDZenqRspInvestorPositionField::ClosePosition struct offset");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, LegPosition) == 128, "CFTDZenqRspInvestorPositionField::LegPosition struct offset");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, CombPosition) == 132, "CFTDZenqRspInvestorPositionField::CombPosition struct offset");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, YdPositionRemain) == 136, "CFTDZenqRspInvestorPositionField::YdPositionRemain struct offset");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, TodayPositionRemain) == 140, "CFTDZenqRspInvestorPositionField::TodayPositionRemain struct offset");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, FrozenOpenPosition) == 144, "CFTDZenqRspInvestorPositionField::FrozenOpenPosition struct offset");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, FrozenClosingPosition) == 148, "CFTDZenqRspInvestorPositionField::FrozenClosingPosition struct offset");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, FrozenClosingYdPosition) == 152, "CFTDZenqRspInvestorPositionField::FrozenClosingYdPosition struct offset");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, FrozenClosingTodayPosition) == 156, "CFTDZenqRspInvestorPositionField::FrozenClosingTodayPosition struct offset");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, FrozenExecPosition) == 160, "CFTDZenqRspInvestorPositionField::FrozenExecPosition struct offset");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, FrozenAbandonExecPosition) == 164, "CFTDZenqRspInvestorPositionField::FrozenAbandonExecPosition struct offset");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, UsedMargin) == 168, "CFTDZenqRspInvestorPositionField::UsedMargin struct offset");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, FrozenMargin) == 176, "CFTDZenqRspInvestorPositionField::FrozenMargin struct offset");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, LegUsedMargin) == 184, "CFTDZenqRspInvestorPositionField::LegUsedMargin struct offset");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, LegFrozenMargin) == 192, "CFTDZenqRspInvestorPositionField::LegFrozenMargin struct offset");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, CombUsedMargin) == 200, "CFTDZenqRspInvestorPositionField::CombUsedMargin struct offset");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, CombFrozenMargin) == 208, "CFTDZenqRspInvestorPositionField::CombFrozenMargin struct offset");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, UsedMarginExchange) == 216, "CFTDZenqRspInvestorPositionField::UsedMarginExchange struct offset");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, LegUsedMarginExchange) == 224, "CFTDZenqRspInvestorPositionField::LegUsedMarginExchange struct offset");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, CombUsedMarginExchange) == 232, "CFTDZenqRspInvestorPositionField::CombUsedMarginExchange struct offset");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, PositionCostByDeal) == 240, "CFTDZenqRspInvestorPositionField::PositionCostByDeal struct offset");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, PositionCostBySettl) == 248, "CFTDZenqRspInvestorPositionField::PositionCostBySettl struct offset");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, PositionProfitPrice) == 256, "CFTDZenqRspInvestorPositionField::PositionProfitPrice struct offset");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, CloseProfitBySettl) == 264, "CFTDZenqRspInvestorPositionField::CloseProfitBySettl struct offset");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, CloseProfitByDeal) == 272, "CFTDZenqRspInvestorPositionField::CloseProfitByDeal struct offset");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, PositionProfitBySettl) == 280, "CFTDZenqRspInvestorPositionField::PositionProfitBySettl struct offset");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, PositionProfitByDeal) == 288, "CFTDZenqRspInvestorPositionField::PositionProfitByDeal struct offset");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, Currency) == 296, "CFTDZenqRspInvestorPositionField::Currency struct offset");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, OptMarketValue) == 304, "CFTDZenqRspInvestorPositionField::OptMarketValue struct offset");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, TASPositionCost) == 312, "CFTDZenqRspInvestorPositionField::TASPositionCost struct offset");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, TASPosition) == 320, "CFTDZenqRspInvestorPositionField::TASPosition struct offset");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, InOutTheMoneyValue) == 328, "CFTDZenqRspInvestorPositionField::InOutTheMoneyValue struct offset");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, TodayFrozenExecPosition) == 336, "CFTDZenqRspInvestorPositionField::TodayFrozenExecPosition struct offset");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, YdFrozenExecPosition) == 340, "CFTDZenqRspInvestorPositionField::YdFrozenExecPosition struct offset");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, TodayFrozenAbandonExecPosition) == 344, "CFTDZenqRspInvestorPositionField::TodayFrozenAbandonExecPosition struct offset");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, YdFrozenAbandonExecPosition) == 348, "CFTDZenqRspInvestorPositionField::YdFrozenAbandonExecPosition struct offset");

static void DescribeMembers_CFTDZenqRspInvestorPositionField() {
  DescribeFtdMembers(CFTDZenqRspInvestorPositionField::m_Describe, kMembers_CFTDZenqRspInvestorPositionField);
  REGISTER_FIELD(CFTDZenqRspInvestorPositionField);
}

void RegisterField_CFTDZenqRspInvestorPositionField() {
  BuildFtdDescribe(&CFTDZenqRspInvestorPositionField::m_Describe, 0x3018, sizeof(CFTDZenqRspInvestorPositionField), "CFTDZenqRspInvestorPositionField",
                   "\xCD\xB6\xD7\xCA\xD5\xDF\xB3\xD6\xB2\xD6\xB2\xE9\xD1\xAF\xD3\xA6\xB4\xF0", DescribeMembers_CFTDZenqRspInvestorPositionField);
}

// ---- CFTDZenqQryComplianceParamField (0x3019)
static constexpr TFtdMemberSpec kMembers_CFTDZenqQryComplianceParamField[] = {
    {MT_CHARS, offsetof(CFTDZenqQryComplianceParamField, BrokerID), sizeof(CFTDZenqQryComplianceParamField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqQryComplianceParamField, UserID), sizeof(CFTDZenqQryComplianceParamField::UserID), "UserID"},
    {MT_CHARS, offsetof(CFTDZenqQryComplianceParamField, InvestorID), sizeof(CFTDZenqQryComplianceParamField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqQryComplianceParamField, ExchangeID), sizeof(CFTDZenqQryComplianceParamField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqQryComplianceParamField, ClientID), sizeof(CFTDZenqQryComplianceParamField::ClientID), "ClientID"},
};
static_assert(sizeof(CFTDZenqQryComplianceParamField) == 76, "CFTDZenqQryComplianceParamField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqQryComplianceParamField) == 76, "CFTDZenqQryComplianceParamField wire size");
static_assert(offsetof(CFTDZenqQryComplianceParamField, BrokerID) == 0, "CFTDZenqQryComplianceParamField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqQryComplianceParamField, UserID) == 11, "CFTDZenqQryComplianceParamField::UserID struct offset");
static_assert(offsetof(CFTDZenqQryComplianceParamField, InvestorID) == 27, "CFTDZenqQryComplianceParamField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqQryComplianceParamField, ExchangeID) == 46, "CFTDZenqQryComplianceParamField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqQryComplianceParamField, ClientID) == 57, "CFTDZenqQryComplianceParamField::ClientID struct offset");

static void DescribeMembers_CFTDZenqQryComplianceParamField() {
  DescribeFtdMembers(CFTDZenqQryComplianceParamField::m_Describe, kMembers_CFTDZenqQryComplianceParamField);
  REGISTER_FIELD(CFTDZenqQryComplianceParamField);
}

void RegisterField_CFTDZenqQryComplianceParamField() {
  BuildFtdDescribe(&CFTDZenqQryComplianceParamField::m_Describe, 0x3019, sizeof(CFTDZenqQryComplianceParamField), "CFTDZenqQryComplianceParamField",
                   "\xBA\xCF\xB9\xE6\xB2\xCE\xCA\xFD\xB2\xE9\xD1\xAF\xC7\xEB\xC7\xF3", DescribeMembers_CFTDZenqQryComplianceParamField);
}

// ---- CFTDZenqRspComplianceParamField (0x301A)
static constexpr TFtdMemberSpec kMembers_CFTDZenqRspComplianceParamField[] = {
    {MT_CHARS, offsetof(CFTDZenqRspComplianceParamField, BrokerID), sizeof(CFTDZenqRspComplianceParamField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqRspComplianceParamField, InvestorID), sizeof(CFTDZenqRspComplianceParamField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqRspComplianceParamField, ExchangeID), sizeof(CFTDZenqRspComplianceParamField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqRspComplianceParamField, ClientID), sizeof(CFTDZenqRspComplianceParamField::ClientID), "ClientID"},
    {MT_INT32, offsetof(CFTDZenqRspComplianceParamField, DailyMaxOrder), sizeof(CFTDZenqRspComplianceParamField::DailyMaxOrder), "DailyMaxOrder"},
    {MT_INT32, offsetof(CFTDZenqRspComplianceParamField, DailyMaxOrderAction), sizeof(CFTDZenqRspComplianceParamField::DailyMaxOrderAction), "DailyMaxOrderAction"},
    {MT_INT32, offsetof(CFTDZenqRspComplianceParamField, DailyMaxErrorOrder), sizeof(CFTDZenqRspComplianceParamField::DailyMaxErrorOrder), "DailyMaxErrorOrder"},
    {MT_INT32, offsetof(CFTDZenqRspComplianceParamField, DailyMaxOrderVolume), sizeof(CFTDZenqRspComplianceParamField::DailyMaxOrderVolume), "DailyMaxOrderVolume"},
    {MT_INT32, offsetof(CFTDZenqRspComplianceParamField, DailyMaxOrderActionVolume), sizeof(CFTDZenqRspComplianceParamField::DailyMaxOrderActionVolume), "DailyMaxOrderActionVolume"},
};
static_assert(sizeof(CFTDZenqRspComplianceParamField) == 80, "CFTDZenqRspComplianceParamField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqRspComplianceParamField) == 80, "CFTDZenqRspComplianceParamField wire size");
static_assert(offsetof(CFTDZenqRspComplianceParamField, BrokerID) == 0, "CFTDZenqRspComplianceParamField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqRspComplianceParamField, InvestorID) == 11, "CFTDZenqRspComplianceParamField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqRspComplianceParamField, ExchangeID) == 30, "CFTDZenqRspComplianceParamField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqRspComplianceParamField, ClientID) == 41, "CFTDZenqRspComplianceParamField::ClientID struct offset");
static_assert(offsetof(CFTDZenqRspComplianceParamField, DailyMaxOrder) == 60, "CFTDZenqRspComplianceParamField::DailyMaxOrder struct offset");
static_assert(offsetof(CFTDZenqRspComplianceParamField, DailyMaxOrderAction) == 64, "CFTDZenqRspComplianceParamField::DailyMaxOrderAction struct offset");
static_assert(offsetof(CFTDZenqRspComplianceParamField, DailyMaxErrorOrder) == 68, "CFTDZenqRspComplianceParamField::DailyMaxErrorOrder struct offset");
static_assert(offsetof(CFTDZenqRspComplianceParamField, DailyMaxOrderVolume) == 72, "CFTDZenqRspComplianceParamField::DailyMaxOrderVolume struct offset");
static_assert(offsetof(CFTDZenqRspComplianceParamField, DailyMaxOrderActionVolume) == 76, "CFTDZenqRspComplianceParamField::DailyMaxOrderActionVolume struct offset");

static void DescribeMembers_CFTDZenqRspComplianceParamField() {
  DescribeFtdMembers(CFTDZenqRspComplianceParamField::m_Describe, kMembers_CFTDZenqRspComplianceParamField);
  REGISTER_FIELD(CFTDZenqRspComplianceParamField);
}

void RegisterField_CFTDZenqRspComplianceParamField() {
  BuildFtdDescribe(&CFTDZenqRspComplianceParamField::m_Describe, 0x301A, sizeof(CFTDZenqRspComplianceParamField), "CFTDZenqRspComplianceParamField",
                   "\xBA\xCF\xB9\xE6\xB2\xCE\xCA\xFD\xB2\xE9\xD1\xAF\xD3\xA6\xB4\xF0", DescribeMembers_CFTDZenqRspComplianceParamField);
}

// ---- CFTDZenqQryUserField (0x301B)
static constexpr TFtdMemberSpec kMembers_CFTDZenqQryUserField[] = {
    {MT_CHARS, offsetof(CFTDZenqQryUserField, StartUserID), sizeof(CFTDZenqQryUserField::StartUserID), "StartUserID"},
    {MT_CHARS, offsetof(CFTDZenqQryUserField, EndUserID), sizeof(CFTDZenqQryUserField::EndUserID), "EndUserID"},
};
static_assert(sizeof(CFTDZenqQryUserField) == 32, "CFTDZenqQryUserField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqQryUserField) == 32, "CFTDZenqQryUserField wire size");
static_assert(offsetof(CFTDZenqQryUserField, StartUserID) == 0, "CFTDZenqQryUserField::StartUserID struct offset");
static_assert(offsetof(CFTDZenqQryUserField, EndUserID) == 16, "CFTDZenqQryUserField::EndUserID struct offset");

static void DescribeMembers_CFTDZenqQryUserField() {
  DescribeFtdMembers(CFTDZenqQryUserField::m_Describe, kMembers_CFTDZenqQryUserField);
  REGISTER_FIELD(CFTDZenqQryUserField);
}

void RegisterField_CFTDZenqQryUserField() {
  BuildFtdDescribe(&CFTDZenqQryUserField::m_Describe, 0x301B, sizeof(CFTDZenqQryUserField), "CFTDZenqQryUserField",
                   "\xD3\xC3\xBB\xA7\xB2\xE9\xD1\xAF", DescribeMembers_CFTDZenqQryUserField);
}

// ---- CFTDZenqUserField (0x301C)
static constexpr TFtdMemberSpec kMembers_CFTDZenqUserField[] = {
    {MT_CHARS, offsetof(CFTDZenqUserField, BrokerID), sizeof(CFTDZenqUserField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqUserField, UserID), sizeof(CFTDZenqUserField::UserID), "UserID"},
    {MT_CHARS, offsetof(CFTDZenqUserField, Password), sizeof(CFTDZenqUserField::Password), "Password"},
    {MT_CHARS, offsetof(CFTDZenqUserField, IsActive), sizeof(CFTDZenqUserField::IsActive), "IsActive"},
    {MT_CHARS, offsetof(CFTDZenqUserField, UserName), sizeof(CFTDZenqUserField::UserName), "UserName"},
    {MT_CHARS, offsetof(CFTDZenqUserField, UserType), sizeof(CFTDZenqUserField::UserType), "UserType"},
    {MT_CHARS, offsetof(CFTDZenqUserField, Department), sizeof(CFTDZenqUserField::Department), "Department"},
    {MT_CHARS, offsetof(CFTDZenqUserField, GrantFuncSet), sizeof(CFTDZenqUserField::GrantFuncSet), "GrantFuncSet"},
    {MT_INT32, offsetof(CFTDZenqUserField, CenterNO), sizeof(CFTDZenqUserField::CenterNO), "CenterNO"},
    {MT_CHARS, offsetof(CFTDZenqUserField, MultiPointEnable), sizeof(CFTDZenqUserField::MultiPointEnable), "MultiPointEnable"},
    {MT_CHARS, offsetof(CFTDZenqUserField, FirstLoginFlag), sizeof(CFTDZenqUserField::FirstLoginFlag), "FirstLoginFlag"},
    {MT_CHARS, offsetof(CFTDZenqUserField, SetUserID), sizeof(CFTDZenqUserField::SetUserID), "SetUserID"},
    {MT_CHARS, offsetof(CFTDZenqUserField, CommandDate), sizeof(CFTDZenqUserField::CommandDate), "CommandDate"},
    {MT_CHARS, offsetof(CFTDZenqUserField, CommandTime), sizeof(CFTDZenqUserField::CommandTime), "CommandTime"},
};
static_assert(sizeof(CFTDZenqUserField) == 184, "CFTDZenqUserField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqUserField) == 183, "CFTDZenqUserField wire size");
static_assert(offsetof(CFTDZenqUserField, BrokerID) == 0, "CFTDZenqUserField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqUserField, UserID) == 11, "CFTDZenqUserField::UserID struct offset");
static_assert(offsetof(CFTDZenqUserField, Password) == 27, "CFTDZenqUserField::Password struct offset");
static_assert(offsetof(CFTDZenqUserField, IsActive) == 68, "CFTDZenqUserField::IsActive struct offset");
static_assert(offsetof(CFTDZenqUserField, UserName) == 69, "CFTDZenqUserField::UserName struct offset");
static_assert(offsetof(CFTDZenqUserField, UserType) == 100, "CFTDZenqUserField::UserType struct offset");
static_assert(offsetof(CFTDZenqUserField, Department) == 101, "CFTDZenqUserField::Department struct offset");
static_assert(offsetof(CFTDZenqUserField, GrantFuncSet) == 142, "CFTDZenqUserField::GrantFuncSet struct offset");
static_assert(offsetof(CFTDZenqUserField, CenterNO) == 144, "CFTDZenqUserField::CenterNO struct offset");
static_assert(offsetof(CFTDZenqUserField, MultiPointEnable) == 148, "CFTDZenqUserField::MultiPointEnable struct offset");
static_assert(offsetof(CFTDZenqUserField, FirstLoginFlag) == 149, "CFTDZenqUserField::FirstLoginFlag struct offset");
static_assert(offsetof(CFTDZenqUserField, SetUserID) == 150, "CFTDZenqUserField::SetUserID struct offset");
static_assert(offsetof(CFTDZenqUserField, CommandDate) == 166, "CFTDZenqUserField::CommandDate struct offset");
static_assert(offsetof(CFTDZenqUserField, CommandTime) == 175, "CFTDZenqUserField::CommandTime struct offset");

static void DescribeMembers_CFTDZenqUserField() {
  DescribeFtdMembers(CFTDZenqUserField::m_Describe, kMembers_CFTDZenqUserField);
  REGISTER_FIELD(CFTDZenqUserField);
}

void RegisterField_CFTDZenqUserField() {
  BuildFtdDescribe(&CFTDZenqUserField::m_Describe, 0x301C, sizeof(CFTDZenqUserField), "CFTDZenqUserField",
                   "\xD3\xC3\xBB\xA7", DescribeMembers_CFTDZenqUserField);
}

// ---- CFTDZenqQryInvestorFeeField (0x301D)
static constexpr TFtdMemberSpec kMembers_CFTDZenqQryInvestorFeeField[] = {
    {MT_CHARS, offsetof(CFTDZenqQryInvestorFeeField, BrokerID), sizeof(CFTDZenqQryInvestorFeeField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqQryInvestorFeeField, UserID), sizeof(CFTDZenqQryInvestorFeeField::UserID), "UserID"},
    {MT_CHARS, offsetof(CFTDZenqQryInvestorFeeField, InvestorID), sizeof(CFTDZenqQryInvestorFeeField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqQryInvestorFeeField, ExchangeID), sizeof(CFTDZenqQryInvestorFeeField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqQryInvestorFeeField, InstrumentID), sizeof(CFTDZenqQryInvestorFeeField::InstrumentID), "InstrumentID"},
    {MT_CHARS, offsetof(CFTDZenqQryInvestorFeeField, ClientID), sizeof(CFTDZenqQryInvestorFeeField::ClientID), "ClientID"},
    {MT_CHARS, offsetof(CFTDZenqQryInvestorFeeField, HedgeFlag), sizeof(CFTDZenqQryInvestorFeeField::HedgeFlag), "HedgeFlag"},
    {MT_CHARS, offsetof(CFTDZenqQryInvestorFeeField, Direction), sizeof(CFTDZenqQryInvestorFeeField::Direction), "Direction"},
};
static_assert(sizeof(CFTDZenqQryInvestorFeeField) == 119, "CFTDZenqQryInvestorFeeField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqQryInvestorFeeField) == 119, "CFTDZenqQryInvestorFeeField wire size");
static_assert(offsetof(CFTDZenqQryInvestorFeeField, BrokerID) == 0, "CFTDZenqQryInvestorFeeField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqQryInvestorFeeField, UserID) == 11, "CFTDZenqQryInvestorFeeField::UserID struct offset");
static_assert(offsetof(CFTDZenqQryInvestorFeeField, InvestorID) == 27, "CFTDZenqQryInvestorFeeField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqQryInvestorFeeField, ExchangeID) == 46, "CFTDZenqQryInvestorFeeField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqQryInvestorFeeField, InstrumentID) == 57, "CFTDZenqQryInvestorFeeField::InstrumentID struct offset");
static_assert(offsetof(CFTDZenqQryInvestorFeeField, ClientID) == 98, "CFTDZenqQryInvestorFeeField::ClientID struct offset");
static_assert(offsetof(CFTDZenqQryInvestorFeeField, HedgeFlag) == 117, "CFTDZenqQryInvestorFeeField::HedgeFlag struct offset");
static_assert(offsetof(CFTDZenqQryInvestorFeeField, Direction) == 118, "CFTDZenqQryInvestorFeeField::Direction struct offset");

static void DescribeMembers_CFTDZenqQryInvestorFeeField() {
  DescribeFtdMembers(CFTDZenqQryInvestorFeeField::m_Describe, kMembers_CFTDZenqQryInvestorFeeField);
  REGISTER_FIELD(CFTDZenqQryInvestorFeeField);
}

void RegisterField_CFTDZenqQryInvestorFeeField() {
  BuildFtdDescribe(&CFTDZenqQryInvestorFeeField::m_Describe, 0x301D, sizeof(CFTDZenqQryInvestorFeeField), "CFTDZenqQryInvestorFeeField",
                   "\xCD\xB6\xD7\xCA\xD5\xDF\xCA\xD6\xD0\xF8\xB7\xD1\xC2\xCA\xB2\xE9\xD1\xAF", DescribeMembers_CFTDZenqQryInvestorFeeField);
}

// ---- CFTDZenqInvestorFeeField (0x301E)
static constexpr TFtdMemberSpec kMembers_CFTDZenqInvestorFeeField[] = {
    {MT_CHARS, offsetof(CFTDZenqInvestorFeeField, BrokerID), sizeof(CFTDZenqInvestorFeeField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqInvestorFeeField, ClientID), sizeof(CFTDZenqInvestorFeeField::ClientID), "ClientID"},
    {MT_CHARS, offsetof(CFTDZenqInvestorFeeField, ExchangeID), sizeof(CFTDZenqInvestorFeeField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqInvestorFeeField, InstrumentID), sizeof(CFTDZenqInvestorFeeField::InstrumentID), "InstrumentID"},
    {MT_CHARS, offsetof(CFTDZenqInvestorFeeField, ProductID), sizeof(CFTDZenqInvestorFeeField::ProductID), "ProductID"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorFeeField, OpenFeeRate), sizeof(CFTDZenqInvestorFeeField::OpenFeeRate), "OpenFeeRate"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorFeeField, OpenFeeAmt), sizeof(CFTDZenqInvestorFeeField::OpenFeeAmt), "OpenFeeAmt"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorFeeField, OffsetFeeRate), sizeof(CFTDZenqInvestorFeeField::OffsetFeeRate), "OffsetFeeRate"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorFeeField, OffsetFeeAmt), sizeof(CFTDZenqInvestorFeeField::OffsetFeeAmt), "OffsetFeeAmt"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorFeeField, OTFeeRate), sizeof(CFTDZenqInvestorFeeField::OTFeeRate), "OTFeeRate"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorFeeField, OTFeeAmt), sizeof(CFTDZenqInvestorFeeField::OTFeeAmt), "OTFeeAmt"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorFeeField, ExecFeeRate), sizeof(CFTDZenqInvestorFeeField::ExecFeeRate), "ExecFeeRate"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorFeeField, ExecFeeAmt), sizeof(CFTDZenqInvestorFeeField::ExecFeeAmt), "ExecFeeAmt"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorFeeField, PerOrderAmt), sizeof(CFTDZenqInvestorFeeField::PerOrderAmt), "PerOrderAmt"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorFeeField, PerCancelAmt), sizeof(CFTDZenqInvestorFeeField::PerCancelAmt), "PerCancelAmt"},
    {MT_CHARS, offsetof(CFTDZenqInvestorFeeField, HedgeFlag), sizeof(CFTDZenqInvestorFeeField::HedgeFlag), "HedgeFlag"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorFeeField, ShortOpenFeeRate), sizeof(CFTDZenqInvestorFeeField::ShortOpenFeeRate), "ShortOpenFeeRate"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorFeeField, ShortOpenFeeAmt), sizeof(CFTDZenqInvestorFeeField::ShortOpenFeeAmt), "ShortOpenFeeAmt"},
    {MT_CHARS, offsetof(CFTDZenqInvestorFeeField, Direction), sizeof(CFTDZenqInvestorFeeField::Direction), "Direction"},
};
static_assert(sizeof(CFTDZenqInvestorFeeField) == 208, "CFTDZenqInvestorFeeField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqInvestorFeeField) == 193, "CFTDZenqInvestorFeeField wire size");
static_assert(offsetof(CFTDZenqInvestorFeeField, BrokerID) == 0, "CFTDZenqInvestorFeeField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqInvestorFeeField, ClientID) == 11, "CFTDZenqInvestorFeeField::ClientID struct offset");
static_assert(offsetof(CFTDZenqInvestorFeeField, ExchangeID) == 30, "CFTDZenqInvestorFeeField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqInvestorFeeField, InstrumentID) == 41, "CFTDZenqInvestorFeeField::InstrumentID struct offset");
static_assert(offsetof(CFTDZenqInvestorFeeField, ProductID) == 82, "CFTDZenqInvestorFeeField::ProductID struct offset");
static_assert(offsetof(CFTDZenqInvestorFeeField, OpenFeeRate) == 96, "CFTDZenqInvestorFeeField::OpenFeeRate struct offset");
static_assert(offsetof(CFTDZenqInvestorFeeField, OpenFeeAmt) == 104, "CFTDZenqInvestorFeeField::OpenFeeAmt struct offset");
static_assert(offsetof(CFTDZenqInvestorFeeField, OffsetFeeRate) == 112, "CFTDZenqInvestorFeeField::OffsetFeeRate struct offset");
static_assert(offsetof(CFTDZenqInvestorFeeField, OffsetFeeAmt) == 120, "CFTDZenqInvestorFeeField::OffsetFeeAmt struct offset");
static_assert(offsetof(CFTDZenqInvestorFeeField, OTFeeRate) == 128, "CFTDZenqInvestorFeeField::OTFeeRate struct offset");
static_assert(offsetof(CFTDZenqInvestorFeeField, OTFeeAmt) == 136, "CFTDZenqInvestorFeeField::OTFeeAmt struct offset");
static_assert(offsetof(CFTDZenqInvestorFeeField, ExecFeeRate) == 144, "CFTDZenqInvestorFeeField::ExecFeeRate struct offset");
static_assert(offsetof(CFTDZenqInvestorFeeField, ExecFeeAmt) == 152, "CFTDZenqInvestorFeeField::ExecFeeAmt struct offset");
static_assert(offsetof(CFTDZenqInvestorFeeField, PerOrderAmt) == 160, "CFTDZenqInvestorFeeField::PerOrderAmt struct offset");
static_assert(offsetof(CFTDZenqInvestorFeeField, PerCancelAmt) == 168, "CFTDZenqInvestorFeeField::PerCancelAmt struct offset");
static_assert(offsetof(CFTDZenqInvestorFeeField, HedgeFlag) == 176, "CFTDZenqInvestorFeeField::HedgeFlag struct offset");
static_assert(offsetof(CFTDZenqInvestorFeeField, ShortOpenFeeRate) == 184, "CFTDZenqInvestorFeeField::ShortOpenFeeRate struct offset");
static_assert(offsetof(CFTDZenqInvestorFeeField, ShortOpenFeeAmt) == 192, "CFTDZenqInvestorFeeField::ShortOpenFeeAmt struct offset");
static_assert(offsetof(CFTDZenqInvestorFeeField, Direction) == 200, "CFTDZenqInvestorFeeField::Direction struct offset");

static void DescribeMembers_CFTDZenqInvestorFeeField() {
  DescribeFtdMembers(CFTDZenqInvestorFeeField::m_Describe, kMembers_CFTDZenqInvestorFeeField);
  REGISTER_FIELD(CFTDZenqInvestorFeeField);
}

void RegisterField_CFTDZenqInvestorFeeField() {
  BuildFtdDescribe(&CFTDZenqInvestorFeeField::m_Describe, 0x301E, sizeof(CFTDZenqInvestorFeeField), "CFTDZenqInvestorFeeField",
                   "\xCD\xB6\xD7\xCA\xD5\xDF\xCA\xD6\xD0\xF8\xB7\xD1\xC2\xCA", DescribeMembers_CFTDZenqInvestorFeeField);
}

// ---- CFTDZenqQryInvestorMarginField (0x301F)
static constexpr TFtdMemberSpec kMembers_CFTDZenqQryInvestorMarginField[] = {
    {MT_CHARS, offsetof(CFTDZenqQryInvestorMarginField, BrokerID), sizeof(CFTDZenqQryInvestorMarginField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqQryInvestorMarginField, UserID), sizeof(CFTDZenqQryInvestorMarginField::UserID), "UserID"},
    {MT_CHARS, offsetof(CFTDZenqQryInvestorMarginField, InvestorID), sizeof(CFTDZenqQryInvestorMarginField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqQryInvestorMarginField, ExchangeID), sizeof(CFTDZenqQryInvestorMarginField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqQryInvestorMarginField, InstrumentID), sizeof(CFTDZenqQryInvestorMarginField::InstrumentID), "InstrumentID"},
    {MT_CHARS, offsetof(CFTDZenqQryInvestorMarginField, ClientID), sizeof(CFTDZenqQryInvestorMarginField::ClientID), "ClientID"},
    {MT_CHARS, offsetof(CFTDZenqQryInvestorMarginField, HedgeFlag), sizeof(CFTDZenqQryInvestorMarginField::HedgeFlag), "HedgeFlag"},
};
static_assert(sizeof(CFTDZenqQryInvestorMarginField) == 118, "CFTDZenqQryInvestorMarginField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqQryInvestorMarginField) == 118, "CFTDZenqQryInvestorMarginField wire size");
static_assert(offsetof(CFTDZenqQryInvestorMarginField, BrokerID) == 0, "CFTDZenqQryInvestorMarginField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqQryInvestorMarginField, UserID) == 11, "CFTDZenqQryInvestorMarginField::UserID struct offset");
static_assert(offsetof(CFTDZenqQryInvestorMarginField, InvestorID) == 27, "CFTDZenqQryInvestorMarginField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqQryInvestorMarginField, ExchangeID) == 46, "CFTDZenqQryInvestorMarginField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqQryInvestorMarginField, InstrumentID) == 57, "CFTDZenqQryInvestorMarginField::InstrumentID struct offset");
static_assert(offsetof(CFTDZenqQryInvestorMarginField, ClientID) == 98, "CFTDZenqQryInvestorMarginField::ClientID struct offset");
static_assert(offsetof(CFTDZenqQryInvestorMarginField, HedgeFlag) == 117, "CFTDZenqQryInvestorMarginField::HedgeFlag struct offset");

static void DescribeMembers_CFTDZenqQryInvestorMarginField() {
  DescribeFtdMembers(CFTDZenqQryInvestorMarginField::m_Describe, kMembers_CFTDZenqQryInvestorMarginField);
  REGISTER_FIELD(CFTDZenqQryInvestorMarginField);
}

void RegisterField_CFTDZenqQryInvestorMarginField() {
  BuildFtdDescribe(&CFTDZenqQryInvestorMarginField::m_Describe, 0x301F, sizeof(CFTDZenqQryInvestorMarginField), "CFTDZenqQryInvestorMarginField",
                   "\xCD\xB6\xD7\xCA\xD5\xDF\xB1\xA3\xD6\xA4\xBD\xF0\xC2\xCA\xB2\xE9\xD1\xAF", DescribeMembers_CFTDZenqQryInvestorMarginField);
}

// ---- CFTDZenqInvestorMarginField (0x3020)
static constexpr TFtdMemberSpec kMembers_CFTDZenqInvestorMarginField[] = {
    {MT_CHARS, offsetof(CFTDZenqInvestorMarginField, BrokerID), sizeof(CFTDZenqInvestorMarginField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqInvestorMarginField, ClientID), sizeof(CFTDZenqInvestorMarginField::ClientID), "ClientID"},
    {MT_CHARS, offsetof(CFTDZenqInvestorMarginField, ExchangeID), sizeof(CFTDZenqInvestorMarginField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqInvestorMarginField, InstrumentID), sizeof(CFTDZenqInvestorMarginField::InstrumentID), "InstrumentID"},
    {MT_CHARS, offsetof(CFTDZenqInvestorMarginField, ProductID), sizeof(CFTDZenqInvestorMarginField::ProductID), "ProductID"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorMarginField, LongMarginRate), sizeof(CFTDZenqInvestorMarginField::LongMarginRate), "LongMarginRate"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorMarginField, LongMarginAmt), sizeof(CFTDZenqInvestorMarginField::LongMarginAmt), "LongMarginAmt"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorMarginField, ShortMarginRate), sizeof(CFTDZenqInvestorMarginField::ShortMarginRate), "ShortMarginRate"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorMarginField, ShortMarginAmt), sizeof(CFTDZenqInvestorMarginField::ShortMarginAmt), "ShortMarginAmt"},
    {MT_CHARS, offsetof(CFTDZenqInvestorMarginField, HedgeFlag), sizeof(CFTDZenqInvestorMarginField::HedgeFlag), "HedgeFlag"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorMarginField, LongMarginRateExchange), sizeof(CFTDZenqInvestorMarginField::LongMarginRateExchange), "LongMarginRateExchange"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorMarginField, LongMarginAmtExchange), sizeof(CFTDZenqInvestorMarginField::LongMarginAmtExchange), "LongMarginAmtExchange"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorMarginField, ShortMarginRateExchange), sizeof(CFTDZenqInvestorMarginField::ShortMarginRateExchange), "ShortMarginRateExchange"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorMarginField, ShortMarginAmtExchange), sizeof(CFTDZenqInvestorMarginField::ShortMarginAmtExchange), "ShortMarginAmtExchange"},
};
static_assert(sizeof(CFTDZenqInvestorMarginField) == 168, "CFTDZenqInvestorMarginField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqInvestorMarginField) == 160, "CFTDZenqInvestorMarginField wire size");
static_assert(offsetof(CFTDZenqInvestorMarginField, BrokerID) == 0, "CFTDZenqInvestorMarginField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqInvestorMarginField, ClientID) == 11, "CFTDZenqInvestorMarginField::ClientID struct offset");
static_assert(offsetof(CFTDZenqInvestorMarginField, ExchangeID) == 30, "CFTDZenqInvestorMarginField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqInvestorMarginField, InstrumentID) == 41, "CFTDZenqInvestorMarginField::InstrumentID struct offset");
static_assert(offsetof(CFTDZenqInvestorMarginField, ProductID) == 82, "CFTDZenqInvestorMarginField::ProductID struct offset");
static_assert(offsetof(CFTDZenqInvestorMarginField, LongMarginRate) == 96, "CFTDZenqInvestorMarginField::LongMarginRate struct offset");
static_assert(offsetof(CFTDZenqInvestorMarginField, LongMarginAmt) == 104, "CFTDZenqInvestorMarginField::LongMarginAmt struct offset");
static_assert(offsetof(CFTDZenqInvestorMarginField, ShortMarginRate) == 112, "CFTDZenqInvestorMarginField::ShortMarginRate struct offset");
static_assert(offsetof(CFTDZenqInvestorMarginField, ShortMarginAmt) == 120, "CFTDZenqInvestorMarginField::ShortMarginAmt struct offset");
static_assert(offsetof(CFTDZenqInvestorMarginField, HedgeFlag) == 128, "CFTDZenqInvestorMarginField::HedgeFlag struct offset");
static_assert(offsetof(CFTDZenqInvestorMarginField, LongMarginRateExchange) == 136, "CFTDZenqInvestorMarginField::LongMarginRateExchange struct offset");
static_assert(offsetof(CFTDZenqInvestorMarginField, LongMarginAmtExchange) == 144, "CFTDZenqInvestorMarginField::LongMarginAmtExchange struct offset");
static_assert(offsetof(CFTDZenqInvestorMarginField, ShortMarginRateExchange) == 152, "CFTDZenqInvestorMarginField::ShortMarginRateExchange struct offset");
static_assert(offsetof(CFTDZenqInvestorMarginField, ShortMarginAmtExchange) == 160, "CFTDZenqInvestorMarginField::ShortMarginAmtExchange struct offset");

static void DescribeMembers_CFTDZenqInvestorMarginField() {
  DescribeFtdMembers(CFTDZenqInvestorMarginField::m_Describe, kMembers_CFTDZenqInvestorMarginField);
  REGISTER_FIELD(CFTDZenqInvestorMarginField);
}

void RegisterField_CFTDZenqInvestorMarginField() {
  BuildFtdDescribe(&CFTDZenqInvestorMarginField::m_Describe, 0x3020, sizeof(CFTDZenqInvestorMarginField), "CFTDZenqInvestorMarginField",
                   "\xCD\xB6\xD7\xCA\xD5\xDF\xB1\xA3\xD6\xA4\xBD\xF0\xC2\xCA", DescribeMembers_CFTDZenqInvestorMarginField);
}

// ---- CFTDZenqInputSettlementInfoConfirmField (0x3021)
static constexpr TFtdMemberSpec kMembers_CFTDZenqInputSettlementInfoConfirmField[] = {
    {MT_CHARS, offsetof(CFTDZenqInputSettlementInfoConfirmField, BrokerID), sizeof(CFTDZenqInputSettlementInfoConfirmField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqInputSettlementInfoConfirmField, InvestorID), sizeof(CFTDZenqInputSettlementInfoConfirmField::InvestorID), "InvestorID"},
};
static_assert(sizeof(CFTDZenqInputSettlementInfoConfirmField) == 30, "CFTDZenqInputSettlementInfoConfirmField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqInputSettlementInfoConfirmField) == 30, "CFTDZenqInputSettlementInfoConfirmField wire size");
static_assert(offsetof(CFTDZenqInputSettlementInfoConfirmField, BrokerID) == 0, "CFTDZenqInputSettlementInfoConfirmField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqInputSettlementInfoConfirmField, InvestorID) == 11, "CFTDZenqInputSettlementInfoConfirmField::InvestorID struct offset");

static void DescribeMembers_CFTDZenqInputSettlementInfoConfirmField() {
  DescribeFtdMembers(CFTDZenqInputSettlementInfoConfirmField::m_Describe, kMembers_CFTDZenqInputSettlementInfoConfirmField);
  REGISTER_FIELD(CFTDZenqInputSettlementInfoConfirmField);
}

void RegisterField_CFTDZenqInputSettlementInfoConfirmField() {
  BuildFtdDescribe(&CFTDZenqInputSettlementInfoConfirmField::m_Describe, 0x3021, sizeof(CFTDZenqInputSettlementInfoConfirmField), "CFTDZenqInputSettlementInfoConfirmField",
                   "\xBD\xE1\xCB\xE3\xB5\xA5\xC8\xB7\xC8\xCF\xC7\xEB\xC7\xF3", DescribeMembers_CFTDZenqInputSettlementInfoConfirmField);
}

// ---- CFTDZenqSettlementInfoConfirmField (0x3022)
static constexpr TFtdMemberSpec kMembers_CFTDZenqSettlementInfoConfirmField[] = {
    {MT_CHARS, offsetof(CFTDZenqSettlementInfoConfirmField, BrokerID), sizeof(CFTDZenqSettlementInfoConfirmField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqSettlementInfoConfirmField, InvestorID), sizeof(CFTDZenqSettlementInfoConfirmField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqSettlementInfoConfirmField, UserProductInfo), sizeof(CFTDZenqSettlementInfoConfirmField::UserProductInfo), "UserProductInfo"},
    {MT_CHARS, offsetof(CFTDZenqSettlementInfoConfirmField, ConfirmDate), sizeof(CFTDZenqSettlementInfoConfirmField::ConfirmDate), "ConfirmDate"},
    {MT_CHARS, offsetof(CFTDZenqSettlementInfoConfirmField, ConfirmTime), sizeof(CFTDZenqSettlementInfoConfirmField::ConfirmTime), "ConfirmTime"},
    {MT_CHARS, offsetof(CFTDZenqSettlementInfoConfirmField, IPAddress), sizeof(CFTDZenqSettlementInfoConfirmField::IPAddress), "IPAddress"},
    {MT_CHARS, offsetof(CFTDZenqSettlementInfoConfirmField, MacAddress), sizeof(CFTDZenqSettlementInfoConfirmField::MacAddress), "MacAddress"},
};
static_assert(sizeof(CFTDZenqSettlementInfoConfirmField) == 156, "CFTDZenqSettlementInfoConfirmField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqSettlementInfoConfirmField) == 156, "CFTDZenqSettlementInfoConfirmField wire size");
static_assert(offsetof(CFTDZenqSettlementInfoConfirmField, BrokerID) == 0, "CFTDZenqSettlementInfoConfirmField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqSettlementInfoConfirmField, InvestorID) == 11, "CFTDZenqSettlementInfoConfirmField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqSettlementInfoConfirmField, UserProductInfo) == 30, "CFTDZenqSettlementInfoConfirmField::UserProductInfo struct offset");
static_assert(offsetof(CFTDZenqSettlementInfoConfirmField, ConfirmDate) == 71, "CFTDZenqSettlementInfoConfirmField::ConfirmDate struct offset");
static_assert(offsetof(CFTDZenqSettlementInfoConfirmField, ConfirmTime) == 80, "CFTDZenqSettlementInfoConfirmField::ConfirmTime struct offset");
static_assert(offsetof(CFTDZenqSettlementInfoConfirmField, IPAddress) == 89, "CFTDZenqSettlementInfoConfirmField::IPAddress struct offset");
static_assert(offsetof(CFTDZenqSettlementInfoConfirmField, MacAddress) == 135, "CFTDZenqSettlementInfoConfirmField::MacAddress struct offset");

static void DescribeMembers_CFTDZenqSettlementInfoConfirmField() {
  DescribeFtdMembers(CFTDZenqSettlementInfoConfirmField::m_Describe, kMembers_CFTDZenqSettlementInfoConfirmField);
  REGISTER_FIELD(CFTDZenqSettlementInfoConfirmField);
}

void RegisterField_CFTDZenqSettlementInfoConfirmField() {
  BuildFtdDescribe(&CFTDZenqSettlementInfoConfirmField::m_Describe, 0x3022, sizeof(CFTDZenqSettlementInfoConfirmField), "CFTDZenqSettlementInfoConfirmField",
                   "\xBD\xE1\xCB\xE3\xB5\xA5\xC8\xB7\xC8\xCF\xCF\xEC\xD3\xA6", DescribeMembers_CFTDZenqSettlementInfoConfirmField);
}

// ---- CFTDZenqInputMsgNotifyConfirmField (0x3023)
static constexpr TFtdMemberSpec kMembers_CFTDZenqInputMsgNotifyConfirmField[] = {
    {MT_CHARS, offsetof(CFTDZenqInputMsgNotifyConfirmField, BrokerID), sizeof(CFTDZenqInputMsgNotifyConfirmField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqInputMsgNotifyConfirmField, InvestorID), sizeof(CFTDZenqInputMsgNotifyConfirmField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqInputMsgNotifyConfirmField, MsgNumber), sizeof(CFTDZenqInputMsgNotifyConfirmField::MsgNumber), "MsgNumber"},
};
static_assert(sizeof(CFTDZenqInputMsgNotifyConfirmField) == 57, "CFTDZenqInputMsgNotifyConfirmField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqInputMsgNotifyConfirmField) == 57, "CFTDZenqInputMsgNotifyConfirmField wire size");
static_assert(offsetof(CFTDZenqInputMsgNotifyConfirmField, BrokerID) == 0, "CFTDZenqInputMsgNotifyConfirmField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqInputMsgNotifyConfirmField, InvestorID) == 11, "CFTDZenqInputMsgNotifyConfirmField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqInputMsgNotifyConfirmField, MsgNumber) == 30, "CFTDZenqInputMsgNotifyConfirmField::MsgNumber struct offset");

static void DescribeMembers_CFTDZenqInputMsgNotifyConfirmField() {
  DescribeFtdMembers(CFTDZenqInputMsgNotifyConfirmField::m_Describe, kMembers_CFTDZenqInputMsgNotifyConfirmField);
  REGISTER_FIELD(CFTDZenqInputMsgNotifyConfirmField);
}

void RegisterField_CFTDZenqInputMsgNotifyConfirmField() {
  BuildFtdDescribe(&CFTDZenqInputMsgNotifyConfirmField::m_Describe, 0x3023, sizeof(CFTDZenqInputMsgNotifyConfirmField), "CFTDZenqInputMsgNotifyConfirmField",
                   "\xCF\xFB\xCF\xA2\xC8\xB7\xC8\xCF\xC7\xEB\xC7\xF3", DescribeMembers_CFTDZenqInputMsgNotifyConfirmField);
}

// ---- CFTDZenqMsgNotifyConfirmField (0x3024)
static constexpr TFtdMemberSpec kMembers_CFTDZenqMsgNotifyConfirmField[] = {
    {MT_CHARS, offsetof(CFTDZenqMsgNotifyConfirmField, BrokerID), sizeof(CFTDZenqMsgNotifyConfirmField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqMsgNotifyConfirmField, InvestorID), sizeof(CFTDZenqMsgNotifyConfirmField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqMsgNotifyConfirmField, MsgNumber), sizeof(CFTDZenqMsgNotifyConfirmField::MsgNumber), "MsgNumber"},
    {MT_CHARS, offsetof(CFTDZenqMsgNotifyConfirmField, ConfirmDate), sizeof(CFTDZenqMsgNotifyConfirmField::ConfirmDate), "ConfirmDate"},
    {MT_CHARS, offsetof(CFTDZenqMsgNotifyConfirmField, ConfirmTime), sizeof(CFTDZenqMsgNotifyConfirmField::ConfirmTime), "ConfirmTime"},
    {MT_CHARS, offsetof(CFTDZenqMsgNotifyConfirmField, IPAddress), sizeof(CFTDZenqMsgNotifyConfirmField::IPAddress), "IPAddress"},
    {MT_CHARS, offsetof(CFTDZenqMsgNotifyConfirmField, MacAddress), sizeof(CFTDZenqMsgNotifyConfirmField::MacAddress), "MacAddress"},
};
static_assert(sizeof(CFTDZenqMsgNotifyConfirmField) == 142, "CFTDZenqMsgNotifyConfirmField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqMsgNotifyConfirmField) == 142, "CFTDZenqMsgNotifyConfirmField wire size");
static_assert(offsetof(CFTDZenqMsgNotifyConfirmField, BrokerID) == 0, "CFTDZenqMsgNotifyConfirmField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqMsgNotifyConfirmField, InvestorID) == 11, "CFTDZenqMsgNotifyConfirmField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqMsgNotifyConfirmField, MsgNumber) == 30, "CFTDZenqMsgNotifyConfirmField::MsgNumber struct offset");
static_assert(offsetof(CFTDZenqMsgNotifyConfirmField, ConfirmDate) == 57, "CFTDZenqMsgNotifyConfirmField::ConfirmDate struct offset");
static_assert(offsetof(CFTDZenqMsgNotifyConfirmField, ConfirmTime) == 66, "CFTDZenqMsgNotifyConfirmField::ConfirmTime struct offset");
static_assert(offsetof(CFTDZenqMsgNotifyConfirmField, IPAddress) == 75, "CFTDZenqMsgNotifyConfirmField::IPAddress struct offset");
static_assert(offsetof(CFTDZenqMsgNotifyConfirmField, MacAddress) == 121, "CFTDZenqMsgNotifyConfirmField::MacAddress struct offset");

static void DescribeMembers_CFTDZenqMsgNotifyConfirmField() {
  DescribeFtdMembers(CFTDZenqMsgNotifyConfirmField::m_Describe, kMembers_CFTDZenqMsgNotifyConfirmField);
  REGISTER_FIELD(CFTDZenqMsgNotifyConfirmField);
}

void RegisterField_CFTDZenqMsgNotifyConfirmField() {
  BuildFtdDescribe(&CFTDZenqMsgNotifyConfirmField::m_Describe, 0x3024, sizeof(CFTDZenqMsgNotifyConfirmField), "CFTDZenqMsgNotifyConfirmField",
                   "\xCF\xFB\xCF\xA2\xC8\xB7\xC8\xCF\xCF\xEC\xD3\xA6", DescribeMembers_CFTDZenqMsgNotifyConfirmField);
}

// ---- CFTDZenqReqUserLoginField (0x3025)
static constexpr TFtdMemberSpec kMembers_CFTDZenqReqUserLoginField[] = {
    {MT_CHARS, offsetof(CFTDZenqReqUserLoginField, TradingDay), sizeof(CFTDZenqReqUserLoginField::TradingDay), "TradingDay"},
    {MT_CHARS, offsetof(CFTDZenqReqUserLoginField, UserID), sizeof(CFTDZenqReqUserLoginField::UserID), "UserID"},
    {MT_CHARS, offsetof(CFTDZenqReqUserLoginField, BrokerID), sizeof(CFTDZenqReqUserLoginField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqReqUserLoginField, Password), sizeof(CFTDZenqReqUserLoginField::Password), "Password"},
    {MT_CHARS, offsetof(CFTDZenqReqUserLoginField, UserProductInfo), sizeof(CFTDZenqReqUserLoginField::UserProductInfo), "UserProductInfo"},
    {MT_CHARS, offsetof(CFTDZenqReqUserLoginField, InterfaceProductInfo), sizeof(CFTDZenqReqUserLoginField::InterfaceProductInfo), "InterfaceProductInfo"},
    {MT_CHARS, offsetof(CFTDZenqReqUserLoginField, ProtocolInfo), sizeof(CFTDZenqReqUserLoginField::ProtocolInfo), "ProtocolInfo"},
    {MT_CHARS, offsetof(CFTDZenqReqUserLoginField, IPAddress), sizeof(CFTDZenqReqUserLoginField::IPAddress), "IPAddress"},
    {MT_CHARS, offsetof(CFTDZenqReqUserLoginField, MacAddress), sizeof(CFTDZenqReqUserLoginField::MacAddress), "MacAddress"},
    {MT_INT32, offsetof(CFTDZenqReqUserLoginField, DataCenterID), sizeof(CFTDZenqReqUserLoginField::DataCenterID), "DataCenterID"},
    {MT_INT32, offsetof(CFTDZenqReqUserLoginField, UserProductFileSize), sizeof(CFTDZenqReqUserLoginField::UserProductFileSize), "UserProductFileSize"},
    {MT_CHARS, offsetof(CFTDZenqReqUserLoginField, Authenticate2Type), sizeof(CFTDZenqReqUserLoginField::Authenticate2Type), "Authenticate2Type"},
    {MT_CHARS, offsetof(CFTDZenqReqUserLoginField, Authenticate2Password), sizeof(CFTDZenqReqUserLoginField::Authenticate2Password), "Authenticate2Password"},
    {MT_CHARS, offsetof(CFTDZenqReqUserLoginField, TerminalCode), sizeof(CFTDZenqReqUserLoginField::TerminalCode), "TerminalCode"},
};
static_assert(sizeof(CFTDZenqReqUserLoginField) == 360, "CFTDZenqReqUserLoginField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqReqUserLoginField) == 358, "CFTDZenqReqUserLoginField wire size");
static_assert(offsetof(CFTDZenqReqUserLoginField, TradingDay) == 0, "CFTDZenqReqUserLoginField::TradingDay struct offset");
static_assert(offsetof(CFTDZenqReqUserLoginField, UserID) == 9, "CFTDZenqReqUserLoginField::UserID struct offset");
static_assert(offsetof(CFTDZenqReqUserLoginField, BrokerID) == 25, "CFTDZenqReqUserLoginField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqReqUserLoginField, Password) == 36, "CFTDZenqReqUserLoginField::Password struct offset");
static_assert(offsetof(CFTDZenqReqUserLoginField, UserProductInfo) == 77, "CFTDZenqReqUserLoginField::UserProductInfo struct offset");
static_assert(offsetof(CFTDZenqReqUserLoginField, InterfaceProductInfo) == 118, "CFTDZenqReqUserLoginField::InterfaceProductInfo struct offset");
static_assert(offsetof(CFTDZenqReqUserLoginField, ProtocolInfo) == 159, "CFTDZenqReqUserLoginField::ProtocolInfo struct offset");
static_assert(offsetof(CFTDZenqReqUserLoginField, IPAddress) == 200, "CFTDZenqReqUserLoginField::IPAddress struct offset");
static_assert(offsetof(CFTDZenqReqUserLoginField, MacAddress) == 246, "CFTDZenqReqUserLoginField::MacAddress struct offset");
static_assert(offsetof(CFTDZenqReqUserLoginField, DataCenterID) == 268, "CFTDZenqReqUserLoginField::DataCenterID struct offset");
static_assert(offsetof(CFTDZenqReqUserLoginField, UserProductFileSize) == 272, "CFTDZenqReqUserLoginField::UserProductFileSize struct offset");
static_assert(offsetof(CFTDZenqReqUserLoginField, Authenticate2Type) == 276, "CFTDZenqReqUserLoginField::Authenticate2Type struct offset");
static_assert(offsetof(CFTDZenqReqUserLoginField, Authenticate2Password) == 277, "CFTDZenqReqUserLoginField::Authenticate2Password struct offset");
static_assert(offsetof(CFTDZenqReqUserLoginField, TerminalCode) == 318, "CFTDZenqReqUserLoginField::TerminalCode struct offset");

static void DescribeMembers_CFTDZenqReqUserLoginField() {
  DescribeFtdMembers(CFTDZenqReqUserLoginField::m_Describe, kMembers_CFTDZenqReqUserLoginField);
  REGISTER_FIELD(CFTDZenqReqUserLoginField);
}

void RegisterField_CFTDZenqReqUserLoginField() {
  BuildFtdDescribe(&CFTDZenqReqUserLoginField::m_Describe, 0x3025, sizeof(CFTDZenqReqUserLoginField), "CFTDZenqReqUserLoginField",
                   "\xCF\xB5\xCD\xB3\xD3\xC3\xBB\xA7\xB5\xC7\xC2\xBC\xC7\xEB\xC7\xF3", DescribeMembers_CFTDZenqReqUserLoginField);
}

// ---- CFTDZenqReqProxyUserLoginField (0x3028)
static constexpr TFtdMemberSpec kMembers_CFTDZenqReqProxyUserLoginField[] = {
    {MT_CHARS, offsetof(CFTDZenqReqProxyUserLoginField, TradingDay), sizeof(CFTDZenqReqProxyUserLoginField::TradingDay), "TradingDay"},
    {MT_CHARS, offsetof(CFTDZenqReqProxyUserLoginField, UserID), sizeof(CFTDZenqReqProxyUserLoginField::UserID), "UserID"},
    {MT_CHARS, offsetof(CFTDZenqReqProxyUserLoginField, BrokerID), sizeof(CFTDZenqReqProxyUserLoginField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqReqProxyUserLoginField, Password), sizeof(CFTDZenqReqProxyUserLoginField::Password), "Password"},
    {MT_CHARS, offsetof(CFTDZenqReqProxyUserLoginField, UserProductInfo), sizeof(CFTDZenqReqProxyUserLoginField::UserProductInfo), "UserProductInfo"},
    {MT_CHARS, offsetof(CFTDZenqReqProxyUserLoginField, InterfaceProductInfo), sizeof(CFTDZenqReqProxyUserLoginField::InterfaceProductInfo), "InterfaceProductInfo"},
    {MT_CHARS, offsetof(CFTDZenqReqProxyUserLoginField, ProtocolInfo), sizeof(CFTDZenqReqProxyUserLoginField::ProtocolInfo), "ProtocolInfo"},
    {MT_CHARS, offsetof(CFTDZenqReqProxyUserLoginField, IPAddress), sizeof(CFTDZenqReqProxyUserLoginField::IPAddress), "IPAddress"},
    {MT_CHARS, offsetof(CFTDZenqReqProxyUserLoginField, MacAddress), sizeof(CFTDZenqReqProxyUserLoginField::MacAddress), "MacAddress"},
    {MT_INT32, offsetof(CFTDZenqReqProxyUserLoginField, DataCenterID), sizeof(CFTDZenqReqProxyUserLoginField::DataCenterID), "DataCenterID"},
    {MT_INT32, offsetof(CFTDZenqReqProxyUserLoginField, UserProductFileSize), sizeof(CFTDZenqReqProxyUserLoginField::UserProductFileSize), "UserProductFileSize"},
    {MT_CHARS, offsetof(CFTDZenqReqProxyUserLoginField, Authenticate2Type), sizeof(CFTDZenqReqProxyUserLoginField::Authenticate2Type), "Authenticate2Type"},
    {MT_CHARS, offsetof(CFTDZenqReqProxyUserLoginField, Authenticate2Password), sizeof(CFTDZenqReqProxyUserLoginField::Authenticate2Password), "Authenticate2Password"},
    {MT_CHARS, offsetof(CFTDZenqReqProxyUserLoginField, TerminalCode), sizeof(CFTDZenqReqProxyUserLoginField::TerminalCode), "TerminalCode"},
    {MT_CHARS, offsetof(CFTDZenqReqProxyUserLoginField, AppID), sizeof(CFTDZenqReqProxyUserLoginField::AppID), "AppID"},
    {MT_CHARS, offsetof(CFTDZenqReqProxyUserLoginField, TerminalPubNetIP), sizeof(CFTDZenqReqProxyUserLoginField::TerminalPubNetIP), "TerminalPubNetIP"},
    {MT_CHARS, offsetof(CFTDZenqReqProxyUserLoginField, TerminalPubNetPort), sizeof(CFTDZenqReqProxyUserLoginField::TerminalPubNetPort), "TerminalPubNetPort"},
    {MT_CHARS, offsetof(CFTDZenqReqProxyUserLoginField, TerminalLoginTime), sizeof(CFTDZenqReqProxyUserLoginField::TerminalLoginTime), "TerminalLoginTime"},
    {MT_CHARS, offsetof(CFTDZenqReqProxyUserLoginField, ExceptionFlag), sizeof(CFTDZenqReqProxyUserLoginField::ExceptionFlag), "ExceptionFlag"},
    {MT_CHARS, offsetof(CFTDZenqReqProxyUserLoginField, RelayID), sizeof(CFTDZenqReqProxyUserLoginField::RelayID), "RelayID"},
    {MT_CHARS, offsetof(CFTDZenqReqProxyUserLoginField, TerminalSystemData), sizeof(CFTDZenqReqProxyUserLoginField::TerminalSystemData), "TerminalSystemData"},
};
static_assert(sizeof(CFTDZenqReqProxyUserLoginField) == 1292, "CFTDZenqReqProxyUserLoginField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqReqProxyUserLoginField) == 1288, "CFTDZenqReqProxyUserLoginField wire size");
static_assert(offsetof(CFTDZenqReqProxyUserLoginField, TradingDay) == 0, "CFTDZenqReqProxyUserLoginField::TradingDay struct offset");
static_assert(offsetof(CFTDZenqReqProxyUserLoginField, UserID) == 9, "CFTDZenqReqProxyUserLoginField::UserID struct offset");
static_assert(offsetof(CFTDZenqReqProxyUserLoginField, BrokerID) == 25, "CFTDZenqReqProxyUserLoginField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqReqProxyUserLoginField, Password) == 36, "CFTDZenqReqProxyUserLoginField::Password struct offset");
static_assert(offsetof(CFTDZenqReqProxyUserLoginField, UserProductInfo) == 77, "CFTDZenqReqProxyUserLoginField::UserProductInfo struct offset");
static_assert(offsetof(CFTDZenqReqProxyUserLoginField, InterfaceProductInfo) == 118, "CFTDZenqReqProxyUserLoginField::InterfaceProductInfo struct offset");
static_assert(offsetof(CFTDZenqReqProxyUserLoginField, ProtocolInfo) == 159, "CFTDZenqReqProxyUserLoginField::ProtocolInfo struct offset");
static_assert(offsetof(CFTDZenqReqProxyUserLoginField, IPAddress) == 200, "CFTDZenqReqProxyUserLoginField::IPAddress struct offset");
static_assert(offsetof(CFTDZenqReqProxyUserLoginField, MacAddress) == 246, "CFTDZenqReqProxyUserLoginField::MacAddress struct offset");
static_assert(offsetof(CFTDZenqReqProxyUserLoginField, DataCenterID) == 268, "CFTDZenqReqProxyUserLoginField::DataCenterID struct offset");
static_assert(offsetof(CFTDZenqReqProxyUserLoginField, UserProductFileSize) == 272, "CFTDZenqReqProxyUserLoginField::UserProductFileSize struct offset");
static_assert(offsetof(CFTDZenqReqProxyUserLoginField, Authenticate2Type) == 276, "CFTDZenqReqProxyUserLoginField::Authenticate2Type struct offset");
static_assert(offsetof(CFTDZenqReqProxyUserLoginField, Authenticate2Password) == 277, "CFTDZenqReqProxyUserLoginField::Authenticate2Password struct offset");
static_assert(offsetof(CFTDZenqReqProxyUserLoginField, TerminalCode) == 318, "CFTDZenqReqProxyUserLoginField::TerminalCode struct offset");
static_assert(offsetof(CFTDZenqReqProxyUserLoginField, AppID) == 359, "CFTDZenqReqProxyUserLoginField::AppID struct offset");
static_assert(offsetof(CFTDZenqReqProxyUserLoginField, TerminalPubNetIP) == 390, "CFTDZenqReqProxyUserLoginField::TerminalPubNetIP struct offset");
static_assert(offsetof(CFTDZenqReqProxyUserLoginField, TerminalPubNetPort) == 430, "CFTDZenqReqProxyUserLoginField::TerminalPubNetPort struct offset");
static_assert(offsetof(CFTDZenqReqProxyUserLoginField, TerminalLoginTime) == 436, "CFTDZenqReqProxyUserLoginField::TerminalLoginTime struct offset");
static_assert(offsetof(CFTDZenqReqProxyUserLoginField, ExceptionFlag) == 456, "CFTDZenqReqProxyUserLoginField::ExceptionFlag struct offset");
static_assert(offsetof(CFTDZenqReqProxyUserLoginField, RelayID) == 457, "CFTDZenqReqProxyUserLoginField::RelayID struct offset");
static_assert(offsetof(CFTDZenqReqProxyUserLoginField, TerminalSystemData) == 488, "CFTDZenqReqProxyUserLoginField::TerminalSystemData struct offset");

static void DescribeMembers_CFTDZenqReqProxyUserLoginField() {
  DescribeFtdMembers(CFTDZenqReqProxyUserLoginField::m_Describe, kMembers_CFTDZenqReqProxyUserLoginField);
  REGISTER_FIELD(CFTDZenqReqProxyUserLoginField);
}

void RegisterField_CFTDZenqReqProxyUserLoginField() {
  BuildFtdDescribe(&CFTDZenqReqProxyUserLoginField::m_Describe, 0x3028, sizeof(CFTDZenqReqProxyUserLoginField), "CFTDZenqReqProxyUserLoginField",
                   "\xCF\xB5\xCD\xB3\xD3\xC3\xBB\xA7\xB5\xC7\xC2\xBC\xC7\xEB\xC7\xF3", DescribeMembers_CFTDZenqReqProxyUserLoginField);
}

// ---- CFTDZenqTradeField (0x3030)
static constexpr TFtdMemberSpec kMembers_CFTDZenqTradeField[] = {
    {MT_CHARS, offsetof(CFTDZenqTradeField, BrokerID), sizeof(CFTDZenqTradeField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqTradeField, ExchangeID), sizeof(CFTDZenqTradeField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqTradeField, TradingDay), sizeof(CFTDZenqTradeField::TradingDay), "TradingDay"},
    {MT_CHARS, offsetof(CFTDZenqTradeField, ParticipantID), sizeof(CFTDZenqTradeField::ParticipantID), "ParticipantID"},
    {MT_CHARS, offsetof(CFTDZenqTradeField, SeatID), sizeof(CFTDZenqTradeField::SeatID), "SeatID"},
    {MT_CHARS, offsetof(CFTDZenqTradeField, InvestorID), sizeof(CFTDZenqTradeField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqTradeField, ClientID), sizeof(CFTDZenqTradeField::ClientID), "ClientID"},
    {MT_CHARS, offsetof(CFTDZenqTradeField, UserID), sizeof(CFTDZenqTradeField::UserID), "UserID"},
    {MT_CHARS, offsetof(CFTDZenqTradeField, OrderUserID), sizeof(CFTDZenqTradeField::OrderUserID), "OrderUserID"},
    {MT_CHARS, offsetof(CFTDZenqTradeField, TradeID), sizeof(CFTDZenqTradeField::TradeID), "TradeID"},
    {MT_CHARS, offsetof(CFTDZenqTradeField, OrderSysID), sizeof(CFTDZenqTradeField::OrderSysID), "OrderSysID"},
    {MT_CHARS, offsetof(CFTDZenqTradeField, UserOrderLocalID), sizeof(CFTDZenqTradeField::UserOrderLocalID), "UserOrderLocalID"},
    {MT_CHARS, offsetof(CFTDZenqTradeField, InstrumentID), sizeof(CFTDZenqTradeField::InstrumentID), "InstrumentID"},
    {MT_CHARS, offsetof(CFTDZenqTradeField, Direction), sizeof(CFTDZenqTradeField::Direction), "Direction"},
    {MT_CHARS, offsetof(CFTDZenqTradeField, OffsetFlag), sizeof(CFTDZenqTradeField::OffsetFlag), "OffsetFlag"},
    {MT_CHARS, offsetof(CFTDZenqTradeField, HedgeFlag), sizeof(CFTDZenqTradeField::HedgeFlag), "HedgeFlag"},
    {MT_DOUBLE, offsetof(CFTDZenqTradeField, TradePrice), sizeof(CFTDZenqTradeField::TradePrice), "TradePrice"},
    {MT_INT32, offsetof(CFTDZenqTradeField, TradeVolume), sizeof(CFTDZenqTradeField::TradeVolume), "TradeVolume"},
    {MT_CHARS, offsetof(CFTDZenqTradeField, TradeTime), sizeof(CFTDZenqTradeField::TradeTime), "TradeTime"},
    {MT_CHARS, offsetof(CFTDZenqTradeField, ClearingPartID), sizeof(CFTDZenqTradeField::ClearingPartID), "ClearingPartID"},
    {MT_DOUBLE, offsetof(CFTDZenqTradeField, UsedFee), sizeof(CFTDZenqTradeField::UsedFee), "UsedFee"},
    {MT_DOUBLE, offsetof(CFTDZenqTradeField, UsedMargin), sizeof(CFTDZenqTradeField::UsedMargin), "UsedMargin"},
    {MT_DOUBLE, offsetof(CFTDZenqTradeField, Premium), sizeof(CFTDZenqTradeField::Premium), "Premium"},
    {MT_INT32, offsetof(CFTDZenqTradeField, Position), sizeof(CFTDZenqTradeField::Position), "Position"},
    {MT_DOUBLE, offsetof(CFTDZenqTradeField, PositionCost), sizeof(CFTDZenqTradeField::PositionCost), "PositionCost"},
    {MT_DOUBLE, offsetof(CFTDZenqTradeField, Available), sizeof(CFTDZenqTradeField::Available), "Available"},
    {MT_DOUBLE, offsetof(CFTDZenqTradeField, Margin), sizeof(CFTDZenqTradeField::Margin), "Margin"},
    {MT_DOUBLE, offsetof(CFTDZenqTradeField, FrozenMargin), sizeof(CFTDZenqTradeField::FrozenMargin), "FrozenMargin"},
    {MT_INT32, offsetof(CFTDZenqTradeField, BusinessLocalID), sizeof(CFTDZenqTradeField::BusinessLocalID), "BusinessLocalID"},
    {MT_CHARS, offsetof(CFTDZenqTradeField, ActionDay), sizeof(CFTDZenqTradeField::ActionDay), "ActionDay"},
    {MT_CHARS, offsetof(CFTDZenqTradeField, ArbiType), sizeof(CFTDZenqTradeField::ArbiType), "ArbiType"},
    {MT_CHARS, offsetof(CFTDZenqTradeField, ArbiInstrumentID), sizeof(CFTDZenqTradeField::ArbiInstrumentID), "ArbiInstrumentID"},
    {MT_DOUBLE, offsetof(CFTDZenqTradeField, CloseProfit), sizeof(CFTDZenqTradeField::CloseProfit), "CloseProfit"},
    {MT_DOUBLE, offsetof(CFTDZenqTradeField, CloseProfitByDeal), sizeof(CFTDZenqTradeField::CloseProfitByDeal), "CloseProfitByDeal"},
    {MT_CHARS, offsetof(CFTDZenqTradeField, TradeType), sizeof(CFTDZenqTradeField::TradeType), "TradeType"},
    {MT_CHARS, offsetof(CFTDZenqTradeField, AccountID), sizeof(CFTDZenqTradeField::AccountID), "AccountID"},
    {MT_CHARS, offsetof(CFTDZenqTradeField, OrderLocalID), sizeof(CFTDZenqTradeField::OrderLocalID), "OrderLocalID"},
    {MT_DOUBLE, offsetof(CFTDZenqTradeField, UsedMarginExchange), sizeof(CFTDZenqTradeField::UsedMarginExchange), "UsedMarginExchange"},
    {MT_DOUBLE, offsetof(CFTDZenqTradeField, MarginExchange), sizeof(CFTDZenqTradeField::MarginExchange), "MarginExchange"},
};
static_assert(sizeof(CFTDZenqTradeField) == 464, "CFTDZenqTradeField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqTradeField) == 448, "CFTDZenqTradeField wire size");
static_assert(offsetof(CFTDZenqTradeField, BrokerID) == 0, "CFTDZenqTradeField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqTradeField, ExchangeID) == 11, "CFTDZenqTradeField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqTradeField, TradingDay) == 22, "CFTDZenqTradeField::TradingDay struct offset");
static_assert(offsetof(CFTDZenqTradeField, ParticipantID) == 31, "CFTDZenqTradeField::ParticipantID struct offset");
static_assert(offsetof(CFTDZenqTradeField, SeatID) == 42, "CFTDZenqTradeField::SeatID struct offset");
static_assert(offsetof(CFTDZenqTradeField, InvestorID) == 55, "CFTDZenqTradeField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqTradeField, ClientID) == 74, "CFTDZenqTradeField::ClientID struct offset");
static_assert(offsetof(CFTDZenqTradeField, UserID) == 93, "CFTDZenqTradeField::UserID struct offset");
static_assert(offsetof(CFTDZenqTradeField, OrderUserID) == 109, "CFTDZenqTradeField::OrderUserID struct offset");
static_assert(offsetof(CFTDZenqTradeField, TradeID) == 125, "CFTDZenqTradeField::TradeID struct offset");
static_assert(offsetof(CFTDZenqTradeField, OrderSysID) == 146, "CFTDZenqTradeField::OrderSysID struct offset");
static_assert(offsetof(CFTDZenqTradeField, UserOrderLocalID) == 177, "CFTDZenqTradeField::UserOrderLocalID struct offset");
static_assert(offsetof(CFTDZenqTradeField, InstrumentID) == 198, "CFTDZenqTradeField::InstrumentID struct offset");
static_assert(offsetof(CFTDZenqTradeField, Direction) == 239, "CFTDZenqTradeField::Direction struct offset");
static_assert(offsetof(CFTDZenqTradeField, OffsetFlag) == 240, "CFTDZenqTradeField::OffsetFlag struct offset");
static_assert(offsetof(CFTDZenqTradeField, HedgeFlag) == 241, "CFTDZenqTradeField::HedgeFlag struct offset");
static_assert(offsetof(CFTDZenqTradeField, TradePrice) == 248, "CFTDZenqTradeField::TradePrice struct offset");
static_assert(offsetof(CFTDZenqTradeField, TradeVolume) == 256, "CFTDZenqTradeField::TradeVolume struct offset");
static_assert(offsetof(CFTDZenqTradeField, TradeTime) == 260, "CFTDZenqTradeField::TradeTime struct offset");
static_assert(offsetof(CFTDZenqTradeField, ClearingPartID) == 269, "CFTDZenqTradeField::ClearingPartID struct offset");
static_assert(offsetof(CFTDZenqTradeField, UsedFee) == 280, "CFTDZenqTradeField::UsedFee struct offset");
static_assert(offsetof(CFTDZenqTradeField, UsedMargin) == 288, "CFTDZenqTradeField::UsedMargin struct offset");
static_assert(offsetof(CFTDZenqTradeField, Premium) == 296, "CFTDZenqTradeField::Premium struct offset");
static_assert(offsetof(CFTDZenqTradeField, Position) == 304, "CFTDZenqTradeField::Position struct offset");
static_assert(offsetof(CFTDZenqTradeField, PositionCost) == 312, "CFTDZenqTradeField::PositionCost struct offset");
static_assert(offsetof(CFTDZenqTradeField, Available) == 320, "CFTDZenqTradeField::Available struct offset");
static_assert(offsetof(CFTDZenqTradeField, Margin) == 328, "CFTDZenqTradeField::Margin struct offset");
static_assert(offsetof(CFTDZenqTradeField, FrozenMargin) == 336, "CFTDZenqTradeField::FrozenMargin struct offset");
static_assert(offsetof(CFTDZenqTradeField, BusinessLocalID) == 344, "CFTDZenqTradeField::BusinessLocalID struct offset");
static_assert(offsetof(CFTDZenqTradeField, ActionDay) == 348, "CFTDZenqTradeField::ActionDay struct offset");
static_assert(offsetof(CFTDZenqTradeField, ArbiType) == 357, "CFTDZenqTradeField::ArbiType struct offset");
static_assert(offsetof(CFTDZenqTradeField, ArbiInstrumentID) == 358, "CFTDZenqTradeField::ArbiInstrumentID struct offset");
static_assert(offsetof(CFTDZenqTradeField, CloseProfit) == 400, "CFTDZenqTradeField::CloseProfit struct offset");
static_assert(offsetof(CFTDZenqTradeField, CloseProfitByDeal) == 408, "CFTDZenqTradeField::CloseProfitByDeal struct offset");
static_assert(offsetof(CFTDZenqTradeField, TradeType) == 416, "CFTDZenqTradeField::TradeType struct offset");
static_assert(offsetof(CFTDZenqTradeField, AccountID) == 417, "CFTDZenqTradeField::AccountID struct offset");
static_assert(offsetof(CFTDZenqTradeField, OrderLocalID) == 430, "CFTDZenqTradeField::OrderLocalID struct offset");
static_assert(offsetof(CFTDZenqTradeField, UsedMarginExchange) == 448, "CFTDZenqTradeField::UsedMarginExchange struct offset");
static_assert(offsetof(CFTDZenqTradeField, MarginExchange) == 456, "CFTDZenqTradeField::MarginExchange struct offset");

static void DescribeMembers_CFTDZenqTradeField() {
  DescribeFtdMembers(CFTDZenqTradeField::m_Describe, kMembers_CFTDZenqTradeField);
  REGISTER_FIELD(CFTDZenqTradeField);
}

void RegisterField_CFTDZenqTradeField() {
  BuildFtdDescribe(&CFTDZenqTradeField::m_Describe, 0x3030, sizeof(CFTDZenqTradeField), "CFTDZenqTradeField",
                   "\xB3\xC9\xBD\xBB", DescribeMembers_CFTDZenqTradeField);
}

// ---- CFTDZenqOrderField (0x3031)
static constexpr TFtdMemberSpec kMembers_CFTDZenqOrderField[] = {
    {MT_CHARS, offsetof(CFTDZenqOrderField, BrokerID), sizeof(CFTDZenqOrderField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqOrderField, ExchangeID), sizeof(CFTDZenqOrderField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqOrderField, OrderSysID), sizeof(CFTDZenqOrderField::OrderSysID), "OrderSysID"},
    {MT_CHARS, offsetof(CFTDZenqOrderField, InvestorID), sizeof(CFTDZenqOrderField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqOrderField, UserID), sizeof(CFTDZenqOrderField::UserID), "UserID"},
    {MT_INT32, offsetof(CFTDZenqOrderField, SeatNo), sizeof(CFTDZenqOrderField::SeatNo), "SeatNo"},
    {MT_CHARS, offsetof(CFTDZenqOrderField, InstrumentID), sizeof(CFTDZenqOrderField::InstrumentID), "InstrumentID"},
    {MT_CHARS, offsetof(CFTDZenqOrderField, UserOrderLocalID), sizeof(CFTDZenqOrderField::UserOrderLocalID), "UserOrderLocalID"},
    {MT_CHARS, offsetof(CFTDZenqOrderField, OrderPriceType), sizeof(CFTDZenqOrderField::OrderPriceType), "OrderPriceType"},
    {MT_CHARS, offsetof(CFTDZenqOrderField, Direction), sizeof(CFTDZenqOrderField::Direction), "Direction"},
    {MT_CHARS, offsetof(CFTDZenqOrderField, OffsetFlag), sizeof(CFTDZenqOrderField::OffsetFlag), "OffsetFlag"},
    {MT_CHARS, offsetof(CFTDZenqOrderField, HedgeFlag), sizeof(CFTDZenqOrderField::HedgeFlag), "HedgeFlag"},
    {MT_DOUBLE, offsetof(CFTDZenqOrderField, LimitPrice), sizeof(CFTDZenqOrderField::LimitPrice), "LimitPrice"},
    {MT_INT32, offsetof(CFTDZenqOrderField, Volume), sizeof(CFTDZenqOrderField::Volume), "Volume"},
    {MT_CHARS, offsetof(CFTDZenqOrderField, TimeCondition), sizeof(CFTDZenqOrderField::TimeCondition), "TimeCondition"},
    {MT_CHARS, offsetof(CFTDZenqOrderField, GTDDate), sizeof(CFTDZenqOrderField::GTDDate), "GTDDate"},
    {MT_CHARS, offsetof(CFTDZenqOrderField, VolumeCondition), sizeof(CFTDZenqOrderField::VolumeCondition), "VolumeCondition"},
    {MT_INT32, offsetof(CFTDZenqOrderField, MinVolume), sizeof(CFTDZenqOrderField::MinVolume), "MinVolume"},
    {MT_DOUBLE, offsetof(CFTDZenqOrderField, StopPrice), sizeof(CFTDZenqOrderField::StopPrice), "StopPrice"},
    {MT_CHARS, offsetof(CFTDZenqOrderField, ForceCloseReason), sizeof(CFTDZenqOrderField::ForceCloseReason), "ForceCloseReason"},
    {MT_INT32, offsetof(CFTDZenqOrderField, IsAutoSuspend), sizeof(CFTDZenqOrderField::IsAutoSuspend), "IsAutoSuspend"},
    {MT_CHARS, offsetof(CFTDZenqOrderField, BusinessUnit), sizeof(CFTDZenqOrderField::BusinessUnit), "BusinessUnit"},
    {MT_CHARS, offsetof(CFTDZenqOrderField, UserCustom), sizeof(CFTDZenqOrderField::UserCustom), "UserCustom"},
    {MT_INT32, offsetof(CFTDZenqOrderField, BusinessLocalID), sizeof(CFTDZenqOrderField::BusinessLocalID), "BusinessLocalID"},
    {MT_CHARS, offsetof(CFTDZenqOrderField, ActionDay), sizeof(CFTDZenqOrderField::ActionDay), "ActionDay"},
    {MT_CHARS, offsetof(CFTDZenqOrderField, ArbiType), sizeof(CFTDZenqOrderField::ArbiType), "ArbiType"},
    {MT_CHARS, offsetof(CFTDZenqOrderField, TradingDay), sizeof(CFTDZenqOrderField::TradingDay), "TradingDay"},
    {MT_CHARS, offsetof(CFTDZenqOrderField, ParticipantID), sizeof(CFTDZenqOrderField::ParticipantID), "ParticipantID"},
    {MT_CHARS, offsetof(CFTDZenqOrderField, OrderUserID), sizeof(CFTDZenqOrderField::OrderUserID), "OrderUserID"},
    {MT_CHARS, offsetof(CFTDZenqOrderField, ClientID), sizeof(CFTDZenqOrderField::ClientID), "ClientID"},
    {MT_CHARS, offsetof(CFTDZenqOrderField, SeatID), sizeof(CFTDZenqOrderField::SeatID), "SeatID"},
    {MT_CHARS, offsetof(CFTDZenqOrderField, InsertTime), sizeof(CFTDZenqOrderField::InsertTime), "InsertTime"},
    {MT_CHARS, offsetof(CFTDZenqOrderField, OrderLocalID), sizeof(CFTDZenqOrderField::OrderLocalID), "OrderLocalID"},
    {MT_CHARS, offsetof(CFTDZenqOrderField, OrderSource), sizeof(CFTDZenqOrderField::OrderSource), "OrderSource"},
    {MT_CHARS, offsetof(CFTDZenqOrderField, OrderStatus), sizeof(CFTDZenqOrderField::OrderStatus), "OrderStatus"},
    {MT_CHARS, offsetof(CFTDZenqOrderField, CancelTime), sizeof(CFTDZenqOrderField::CancelTime), "CancelTime"},
    {MT_CHARS, offsetof(CFTDZenqOrderField, CancelUserID), sizeof(CFTDZenqOrderField::CancelUserID), "CancelUserID"},
    {MT_INT32, offsetof(CFTDZenqOrderField, VolumeTraded), sizeof(CFTDZenqOrderField::VolumeTraded), "VolumeTraded"},
    {MT_INT32, offsetof(CFTDZenqOrderField, VolumeRemain), sizeof(CFTDZenqOrderField::VolumeRemain), "VolumeRemain"},
    {MT_CHARS, offsetof(CFTDZenqOrderField, OrderType), sizeof(CFTDZenqOrderField::OrderType), "OrderType"},
    {MT_CHARS, offsetof(CFTDZenqOrderField, DeliveryFlag), sizeof(CFTDZenqOrderField::DeliveryFlag), "DeliveryFlag"},
    {MT_CHARS, offsetof(CFTDZenqOrderField, InsertTimeExchange), sizeof(CFTDZenqOrderField::InsertTimeExchange), "InsertTimeExchange"},
    {MT_INT32, offsetof(CFTDZenqOrderField, SessionID), sizeof(CFTDZenqOrderField::SessionID), "SessionID"},
    {MT_INT32, offsetof(CFTDZenqOrderField, FrontID), sizeof(CFTDZenqOrderField::FrontID), "FrontID"},
};
static_assert(sizeof(CFTDZenqOrderField) == 456, "CFTDZenqOrderField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqOrderField) == 442, "CFTDZenqOrderField wire size");
static_assert(offsetof(CFTDZenqOrderField, BrokerID) == 0, "CFTDZenqOrderField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqOrderField, ExchangeID) == 11, "CFTDZenqOrderField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqOrderField, OrderSysID) == 22, "CFTDZenqOrderField::OrderSysID struct offset");
static_assert(offsetof(CFTDZenqOrderField, InvestorID) == 53, "CFTDZenqOrderField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqOrderField, UserID) == 72, "CFTDZenqOrderField::UserID struct offset");
static_assert(offsetof(CFTDZenqOrderField, SeatNo) == 88, "CFTDZenqOrderField::SeatNo struct offset");
static_assert(offsetof(CFTDZenqOrderField, InstrumentID) == 92, "CFTDZenqOrderField::InstrumentID struct offset");
static_assert(offsetof(CFTDZenqOrderField, UserOrderLocalID) == 133, "CFTDZenqOrderField::UserOrderLocalID struct offset");
static_assert(offsetof(CFTDZenqOrderField, OrderPriceType) == 154, "CFTDZenqOrderField::OrderPriceType struct offset");
static_assert(offsetof(CFTDZenqOrderField, Direction) == 155, "CFTDZenqOrderField::Direction struct offset");
static_assert(offsetof(CFTDZenqOrderField, OffsetFlag) == 156, "CFTDZenqOrderField::OffsetFlag struct offset");
static_assert(offsetof(CFTDZenqOrderField, HedgeFlag) == 157, "CFTDZenqOrderField::HedgeFlag struct offset");
static_assert(offsetof(CFTDZenqOrderField, LimitPrice) == 160, "CFTDZenqOrderField::LimitPrice struct offset");
static_assert(offsetof(CFTDZenqOrderField, Volume) == 168, "CFTDZenqOrderField::Volume struct offset");
static_assert(offsetof(CFTDZenqOrderField, TimeCondition) == 172, "CFTDZenqOrderField::TimeCondition struct offset");
static_assert(offsetof(CFTDZenqOrderField, GTDDate) == 173, "CFTDZenqOrderField::GTDDate struct offset");
static_assert(offsetof(CFTDZenqOrderField, VolumeCondition) == 182, "CFTDZenqOrderField::VolumeCondition struct offset");
static_assert(offsetof(CFTDZenqOrderField, MinVolume) == 184, "CFTDZenqOrderField::MinVolume struct offset");
static_assert(offsetof(CFTDZenqOrderField, StopPrice) == 192, "CFTDZenqOrderField::StopPrice struct offset");
static_assert(offsetof(CFTDZenqOrderField, ForceCloseReason) == 200, "CFTDZenqOrderField::ForceCloseReason struct offset");
static_assert(offsetof(CFTDZenqOrderField, IsAutoSuspend) == 204, "CFTDZenqOrderField::IsAutoSuspend struct offset");
static_assert(offsetof(CFTDZenqOrderField, BusinessUnit) == 208, "CFTDZenqOrderField::BusinessUnit struct offset");
static_assert(offsetof(CFTDZenqOrderField, UserCustom) == 229, "CFTDZenqOrderField::UserCustom struct offset");
static_assert(offsetof(CFTDZenqOrderField, BusinessLocalID) == 296, "CFTDZenqOrderField::BusinessLocalID struct offset");
static_assert(offsetof(CFTDZenqOrderField, ActionDay) == 300, "CFTDZenqOrderField::ActionDay struct offset");
static_assert(offsetof(CFTDZenqOrderField, ArbiType) == 309, "CFTDZenqOrderField::ArbiType struct offset");
static_assert(offsetof(CFTDZenqOrderField, TradingDay) == 310, "CFTDZenqOrderField::TradingDay struct offset");
static_assert(offsetof(CFTDZenqOrderField, ParticipantID) == 319, "CFTDZenqOrderField::ParticipantID struct offset");
static_assert(offsetof(CFTDZenqOrderField, OrderUserID) == 330, "CFTDZenqOrderField::OrderUserID struct offset");
static_assert(offsetof(CFTDZenqOrderField, ClientID) == 346, "CFTDZenqOrderField::ClientID struct offset");
static_assert(offsetof(CFTDZenqOrderField, SeatID) == 365, "CFTDZenqOrderField::SeatID struct offset");
static_assert(offsetof(CFTDZenqOrderField, InsertTime) == 378, "CFTDZenqOrderField::InsertTime struct offset");
static_assert(offsetof(CFTDZenqOrderField, OrderLocalID) == 387, "CFTDZenqOrderField::OrderLocalID struct offset");
static_assert(offsetof(CFTDZenqOrderField, OrderSource) == 400, "CFTDZenqOrderField::OrderSource struct offset");
static_assert(offsetof(CFTDZenqOrderField, OrderStatus) == 401, "CFTDZenqOrderField::OrderStatus struct offset");
static_assert(offsetof(CFTDZenqOrderField, CancelTime) == 402, "CFTDZenqOrderField::CancelTime struct offset");
static_assert(offsetof(CFTDZenqOrderField, CancelUserID) == 411, "CFTDZenqOrderField::CancelUserID struct offset");
static_assert(offsetof(CFTDZenqOrderField, VolumeTraded) == 428, "CFTDZenqOrderField::VolumeTraded struct offset");
static_assert(offsetof(CFTDZenqOrderField, VolumeRemain) == 432, "CFTDZenqOrderField::VolumeRemain struct offset");
static_assert(offsetof(CFTDZenqOrderField, OrderType) == 436, "CFTDZenqOrderField::OrderType struct offset");
static_assert(offsetof(CFTDZenqOrderField, DeliveryFlag) == 437, "CFTDZenqOrderField::DeliveryFlag struct offset");
static_assert(offsetof(CFTDZenqOrderField, InsertTimeExchange) == 438, "CFTDZenqOrderField::InsertTimeExchange struct offset");
static_assert(offsetof(CFTDZenqOrderField, SessionID) == 448, "CFTDZenqOrderField::SessionID struct offset");
static_assert(offsetof(CFTDZenqOrderField, FrontID) == 452, "CFTDZenqOrderField::FrontID struct offset");

static void DescribeMembers_CFTDZenqOrderField() {
  DescribeFtdMembers(CFTDZenqOrderField::m_Describe, kMembers_CFTDZenqOrderField);
  REGISTER_FIELD(CFTDZenqOrderField);
}

void RegisterField_CFTDZenqOrderField() {
  BuildFtdDescribe(&CFTDZenqOrderField::m_Describe, 0x3031, sizeof(CFTDZenqOrderField), "CFTDZenqOrderField",
                   "\xB1\xA8\xB5\xA5", DescribeMembers_CFTDZenqOrderField);
}

// ---- CFTDZenqFlowMessageCancelField (0x3032)
static constexpr TFtdMemberSpec kMembers_CFTDZenqFlowMessageCancelField[] = {
    {MT_INT32, offsetof(CFTDZenqFlowMessageCancelField, SequenceSeries), sizeof(CFTDZenqFlowMessageCancelField::SequenceSeries), "SequenceSeries"},
    {MT_CHARS, offsetof(CFTDZenqFlowMessageCancelField, TradingDay), sizeof(CFTDZenqFlowMessageCancelField::TradingDay), "TradingDay"},
    {MT_INT32, offsetof(CFTDZenqFlowMessageCancelField, DataCenterID), sizeof(CFTDZenqFlowMessageCancelField::DataCenterID), "DataCenterID"},
    {MT_INT32, offsetof(CFTDZenqFlowMessageCancelField, StartSequenceNo), sizeof(CFTDZenqFlowMessageCancelField::StartSequenceNo), "StartSequenceNo"},
    {MT_INT32, offsetof(CFTDZenqFlowMessageCancelField, EndSequenceNo), sizeof(CFTDZenqFlowMessageCancelField::EndSequenceNo), "EndSequenceNo"},
};
static_assert(sizeof(CFTDZenqFlowMessageCancelField) == 28, "CFTDZenqFlowMessageCancelField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqFlowMessageCancelField) == 25, "CFTDZenqFlowMessageCancelField wire size");
static_assert(offsetof(CFTDZenqFlowMessageCancelField, SequenceSeries) == 0, "CFTDZenqFlowMessageCancelField::SequenceSeries struct offset");
static_assert(offsetof(CFTDZenqFlowMessageCancelField, TradingDay) == 4, "CFTDZenqFlowMessageCancelField::TradingDay struct offset");
static_assert(offsetof(CFTDZenqFlowMessageCancelField, DataCenterID) == 16, "CFTDZenqFlowMessageCancelField::DataCenterID struct offset");
static_assert(offsetof(CFTDZenqFlowMessageCancelField, StartSequenceNo) == 20, "CFTDZenqFlowMessageCancelField::StartSequenceNo struct offset");
static_assert(offsetof(CFTDZenqFlowMessageCancelField, EndSequenceNo) == 24, "CFTDZenqFlowMessageCancelField::EndSequenceNo struct offset");

static void DescribeMembers_CFTDZenqFlowMessageCancelField() {
  DescribeFtdMembers(CFTDZenqFlowMessageCancelField::m_Describe, kMembers_CFTDZenqFlowMessageCancelField);
  REGISTER_FIELD(CFTDZenqFlowMessageCancelField);
}

void RegisterField_CFTDZenqFlowMessageCancelField() {
  BuildFtdDescribe(&CFTDZenqFlowMessageCancelField::m_Describe, 0x3032, sizeof(CFTDZenqFlowMessageCancelField), "CFTDZenqFlowMessageCancelField",
                   "\xCA\xFD\xBE\xDD\xC1\xF7\xBB\xD8\xCD\xCB", DescribeMembers_CFTDZenqFlowMessageCancelField);
}

// ---- CFTDZenqDisseminationField (0x3033)
static constexpr TFtdMemberSpec kMembers_CFTDZenqDisseminationField[] = {
    {MT_INT32, offsetof(CFTDZenqDisseminationField, SequenceSeries), sizeof(CFTDZenqDisseminationField::SequenceSeries), "SequenceSeries"},
    {MT_INT32, offsetof(CFTDZenqDisseminationField, SequenceNo), sizeof(CFTDZenqDisseminationField::SequenceNo), "SequenceNo"},
};
static_assert(sizeof(CFTDZenqDisseminationField) == 8, "CFTDZenqDisseminationField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqDisseminationField) == 8, "CFTDZenqDisseminationField wire size");
static_assert(offsetof(CFTDZenqDisseminationField, SequenceSeries) == 0, "CFTDZenqDisseminationField::SequenceSeries struct offset");
static_assert(offsetof(CFTDZenqDisseminationField, SequenceNo) == 4, "CFTDZenqDisseminationField::SequenceNo struct offset");

static void DescribeMembers_CFTDZenqDisseminationField() {
  DescribeFtdMembers(CFTDZenqDisseminationField::m_Describe, kMembers_CFTDZenqDisseminationField);
  REGISTER_FIELD(CFTDZenqDisseminationField);
}

void RegisterField_CFTDZenqDisseminationField() {
  BuildFtdDescribe(&CFTDZenqDisseminationField::m_Describe, 0x3033, sizeof(CFTDZenqDisseminationField), "CFTDZenqDisseminationField",
                   "\xD0\xC5\xCF\xA2\xB7\xD6\xB7\xA2", DescribeMembers_CFTDZenqDisseminationField);
}

// ---- CFTDZenqInvestorAccountDepositResField (0x3034)
static constexpr TFtdMemberSpec kMembers_CFTDZenqInvestorAccountDepositResField[] = {
    {MT_CHARS, offsetof(CFTDZenqInvestorAccountDepositResField, BrokerID), sizeof(CFTDZenqInvestorAccountDepositResField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqInvestorAccountDepositResField, UserID), sizeof(CFTDZenqInvestorAccountDepositResField::UserID), "UserID"},
    {MT_CHARS, offsetof(CFTDZenqInvestorAccountDepositResField, InvestorID), sizeof(CFTDZenqInvestorAccountDepositResField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqInvestorAccountDepositResField, AccountID), sizeof(CFTDZenqInvestorAccountDepositResField::AccountID), "AccountID"},
    {MT_CHARS, offsetof(CFTDZenqInvestorAccountDepositResField, AccountSeqNo), sizeof(CFTDZenqInvestorAccountDepositResField::AccountSeqNo), "AccountSeqNo"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorAccountDepositResField, Amount), sizeof(CFTDZenqInvestorAccountDepositResField::Amount), "Amount"},
    {MT_CHARS, offsetof(CFTDZenqInvestorAccountDepositResField, AmountDirection), sizeof(CFTDZenqInvestorAccountDepositResField::AmountDirection), "AmountDirection"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorAccountDepositResField, Available), sizeof(CFTDZenqInvestorAccountDepositResField::Available), "Available"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorAccountDepositResField, Balance), sizeof(CFTDZenqInvestorAccountDepositResField::Balance), "Balance"},
};
static_assert(sizeof(CFTDZenqInvestorAccountDepositResField) == 112, "CFTDZenqInvestorAccountDepositResField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqInvestorAccountDepositResField) == 105, "CFTDZenqInvestorAccountDepositResField wire size");
static_assert(offsetof(CFTDZenqInvestorAccountDepositResField, BrokerID) == 0, "CFTDZenqInvestorAccountDepositResField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountDepositResField, UserID) == 11, "CFTDZenqInvestorAccountDepositResField::UserID struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountDepositResField, InvestorID) == 27, "CFTDZenqInvestorAccountDepositResField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountDepositResField, AccountID) == 46, "CFTDZenqInvestorAccountDepositResField::AccountID struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountDepositResField, AccountSeqNo) == 59, "CFTDZenqInvestorAccountDepositResField::AccountSeqNo struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountDepositResField, Amount) == 80, "CFTDZenqInvestorAccountDepositResField::Amount struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountDepositResField, AmountDirection) == 88, "CFTDZenqInvestorAccountDepositResField::AmountDirection struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountDepositResField, Available) == 96, "CFTDZenqInvestorAccountDepositResField::Available struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountDepositResField, Balance) == 104, "CFTDZenqInvestorAccountDepositResField::Balance struct offset");

static void DescribeMembers_CFTDZenqInvestorAccountDepositResField() {
  DescribeFtdMembers(CFTDZenqInvestorAccountDepositResField::m_Describe, kMembers_CFTDZenqInvestorAccountDepositResField);
  REGISTER_FIELD(CFTDZenqInvestorAccountDepositResField);
}

void RegisterField_CFTDZenqInvestorAccountDepositResField() {
  BuildFtdDescribe(&CFTDZenqInvestorAccountDepositResField::m_Describe, 0x3034, sizeof(CFTDZenqInvestorAccountDepositResField), "CFTDZenqInvestorAccountDepositResField",
                   "\xB3\xF6\xC8\xEB\xBD\xF0\xBD\xE1\xB9\xFB", DescribeMembers_CFTDZenqInvestorAccountDepositResField);
}

// ---- CFTDZenqInputQuoteField (0x3035)
static constexpr TFtdMemberSpec kMembers_CFTDZenqInputQuoteField[] = {
    {MT_CHARS, offsetof(CFTDZenqInputQuoteField, BrokerID), sizeof(CFTDZenqInputQuoteField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqInputQuoteField, ExchangeID), sizeof(CFTDZenqInputQuoteField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqInputQuoteField, InvestorID), sizeof(CFTDZenqInputQuoteField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqInputQuoteField, UserID), sizeof(CFTDZenqInputQuoteField::UserID), "UserID"},
    {MT_CHARS, offsetof(CFTDZenqInputQuoteField, InstrumentID), sizeof(CFTDZenqInputQuoteField::InstrumentID), "InstrumentID"},
    {MT_CHARS, offsetof(CFTDZenqInputQuoteField, Direction), sizeof(CFTDZenqInputQuoteField::Direction), "Direction"},
    {MT_CHARS, offsetof(CFTDZenqInputQuoteField, QuoteSysID), sizeof(CFTDZenqInputQuoteField::QuoteSysID), "QuoteSysID"},
    {MT_CHARS, offsetof(CFTDZenqInputQuoteField, UserQuoteLocalID), sizeof(CFTDZenqInputQuoteField::UserQuoteLocalID), "UserQuoteLocalID"},
    {MT_CHARS, offsetof(CFTDZenqInputQuoteField, QuoteLocalID), sizeof(CFTDZenqInputQuoteField::QuoteLocalID), "QuoteLocalID"},
    {MT_INT32, offsetof(CFTDZenqInputQuoteField, BidVolume), sizeof(CFTDZenqInputQuoteField::BidVolume), "BidVolume"},
    {MT_CHARS, offsetof(CFTDZenqInputQuoteField, BidOffsetFlag), sizeof(CFTDZenqInputQuoteField::BidOffsetFlag), "BidOffsetFlag"},
    {MT_CHARS, offsetof(CFTDZenqInputQuoteField, BidHedgeFlag), sizeof(CFTDZenqInputQuoteField::BidHedgeFlag), "BidHedgeFlag"},
    {MT_DOUBLE, offsetof(CFTDZenqInputQuoteField, BidPrice), sizeof(CFTDZenqInputQuoteField::BidPrice), "BidPrice"},
    {MT_INT32, offsetof(CFTDZenqInputQuoteField, AskVolume), sizeof(CFTDZenqInputQuoteField::AskVolume), "AskVolume"},
    {MT_CHARS, offsetof(CFTDZenqInputQuoteField, AskOffsetFlag), sizeof(CFTDZenqInputQuoteField::AskOffsetFlag), "AskOffsetFlag"},
    {MT_CHARS, offsetof(CFTDZenqInputQuoteField, AskHedgeFlag), sizeof(CFTDZenqInputQuoteField::AskHedgeFlag), "AskHedgeFlag"},
    {MT_DOUBLE, offsetof(CFTDZenqInputQuoteField, AskPrice), sizeof(CFTDZenqInputQuoteField::AskPrice), "AskPrice"},
    {MT_CHARS, offsetof(CFTDZenqInputQuoteField, BusinessUnit), sizeof(CFTDZenqInputQuoteField::BusinessUnit), "BusinessUnit"},
    {MT_CHARS, offsetof(CFTDZenqInputQuoteField, UserCustom), sizeof(CFTDZenqInputQuoteField::UserCustom), "UserCustom"},
    {MT_CHARS, offsetof(CFTDZenqInputQuoteField, BidUserOrderLocalID), sizeof(CFTDZenqInputQuoteField::BidUserOrderLocalID), "BidUserOrderLocalID"},
    {MT_CHARS, offsetof(CFTDZenqInputQuoteField, AskUserOrderLocalID), sizeof(CFTDZenqInputQuoteField::AskUserOrderLocalID), "AskUserOrderLocalID"},
    {MT_CHARS, offsetof(CFTDZenqInputQuoteField, BidOrderLocalID), sizeof(CFTDZenqInputQuoteField::BidOrderLocalID), "BidOrderLocalID"},
    {MT_CHARS, offsetof(CFTDZenqInputQuoteField, AskOrderLocalID), sizeof(CFTDZenqInputQuoteField::AskOrderLocalID), "AskOrderLocalID"},
    {MT_CHARS, offsetof(CFTDZenqInputQuoteField, ReqForQuoteID), sizeof(CFTDZenqInputQuoteField::ReqForQuoteID), "ReqForQuoteID"},
    {MT_INT32, offsetof(CFTDZenqInputQuoteField, StandByTime), sizeof(CFTDZenqInputQuoteField::StandByTime), "StandByTime"},
    {MT_CHARS, offsetof(CFTDZenqInputQuoteField, ClientID), sizeof(CFTDZenqInputQuoteField::ClientID), "ClientID"},
    {MT_INT32, offsetof(CFTDZenqInputQuoteField, SessionID), sizeof(CFTDZenqInputQuoteField::SessionID), "SessionID"},
    {MT_INT32, offsetof(CFTDZenqInputQuoteField, FrontID), sizeof(CFTDZenqInputQuoteField::FrontID), "FrontID"},
};
static_assert(sizeof(CFTDZenqInputQuoteField) == 424, "CFTDZenqInputQuoteField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqInputQuoteField) == 408, "CFTDZenqInputQuoteField wire size");
static_assert(offsetof(CFTDZenqInputQuoteField, BrokerID) == 0, "CFTDZenqInputQuoteField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqInputQuoteField, ExchangeID) == 11, "CFTDZenqInputQuoteField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqInputQuoteField, InvestorID) == 22, "CFTDZenqInputQuoteField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqInputQuoteField, UserID) == 41, "CFTDZenqInputQuoteField::UserID struct offset");
static_assert(offsetof(CFTDZenqInputQuoteField, InstrumentID) == 57, "CFTDZenqInputQuoteField::InstrumentID struct offset");
static_assert(offsetof(CFTDZenqInputQuoteField, Direction) == 98, "CFTDZenqInputQuoteField::Direction struct offset");
static_assert(offsetof(CFTDZenqInputQuoteField, QuoteSysID) == 99, "CFTDZenqInputQuoteField::QuoteSysID struct offset");
static_assert(offsetof(CFTDZenqInputQuoteField, UserQuoteLocalID) == 130, "CFTDZenqInputQuoteField::UserQuoteLocalID struct offset");
static_assert(offsetof(CFTDZenqInputQuoteField, QuoteLocalID) == 151, "CFTDZenqInputQuoteField::QuoteLocalID struct offset");
static_assert(offsetof(CFTDZenqInputQuoteField, BidVolume) == 164, "CFTDZenqInputQuoteField::BidVolume struct offset");
static_assert(offsetof(CFTDZenqInputQuoteField, BidOffsetFlag) == 168, "CFTDZenqInputQuoteField::BidOffsetFlag struct offset");
static_assert(offsetof(CFTDZenqInputQuoteField, BidHedgeFlag) == 169, "CFTDZenqInputQuoteField::BidHedgeFlag struct offset");
static_assert(offsetof(CFTDZenqInputQuoteField, BidPrice) == 176, "CFTDZenqInputQuoteField::BidPrice struct offset");
static_assert(offsetof(CFTDZenqInputQuoteField, AskVolume) == 184, "CFTDZenqInputQuoteField::AskVolume struct offset");
static_assert(offsetof(CFTDZenqInputQuoteField, AskOffsetFlag) == 188, "CFTDZenqInputQuoteField::AskOffsetFlag struct offset");
static_assert(offsetof(CFTDZenqInputQuoteField, AskHedgeFlag) == 189, "CFTDZenqInputQuoteField::AskHedgeFlag struct offset");
static_assert(offsetof(CFTDZenqInputQuoteField, AskPrice) == 192, "CFTDZenqInputQuoteField::AskPrice struct offset");
static_assert(offsetof(CFTDZenqInputQuoteField, BusinessUnit) == 200, "CFTDZenqInputQuoteField::BusinessUnit struct offset");
static_assert(offsetof(CFTDZenqInputQuoteField, UserCustom) == 221, "CFTDZenqInputQuoteField::UserCustom struct offset");
static_assert(offsetof(CFTDZenqInputQuoteField, BidUserOrderLocalID) == 286, "CFTDZenqInputQuoteField::BidUserOrderLocalID struct offset");
static_assert(offsetof(CFTDZenqInputQuoteField, AskUserOrderLocalID) == 307, "CFTDZenqInputQuoteField::AskUserOrderLocalID struct offset");
static_assert(offsetof(CFTDZenqInputQuoteField, BidOrderLocalID) == 328, "CFTDZenqInputQuoteField::BidOrderLocalID struct offset");
static_assert(offsetof(CFTDZenqInputQuoteField, AskOrderLocalID) == 341, "CFTDZenqInputQuoteField::AskOrderLocalID struct offset");
static_assert(offsetof(CFTDZenqInputQuoteField, ReqForQuoteID) == 354, "CFTDZenqInputQuoteField::ReqForQuoteID struct offset");
static_assert(offsetof(CFTDZenqInputQuoteField, StandByTime) == 388, "CFTDZenqInputQuoteField::StandByTime struct offset");
static_assert(offsetof(CFTDZenqInputQuoteField, ClientID) == 392, "CFTDZenqInputQuoteField::ClientID struct offset");
static_assert(offsetof(CFTDZenqInputQuoteField, SessionID) == 412, "CFTDZenqInputQuoteField::SessionID struct offset");
static_assert(offsetof(CFTDZenqInputQuoteField, FrontID) == 416, "CFTDZenqInputQuoteField::FrontID struct offset");

static void DescribeMembers_CFTDZenqInputQuoteField() {
  DescribeFtdMembers(CFTDZenqInputQuoteField::m_Describe, kMembers_CFTDZenqInputQuoteField);
  REGISTER_FIELD(CFTDZenqInputQuoteField);
}

void RegisterField_CFTDZenqInputQuoteField() {
  BuildFtdDescribe(&CFTDZenqInputQuoteField::m_Describe, 0x3035, sizeof(CFTDZenqInputQuoteField), "CFTDZenqInputQuoteField",
                   "\xB1\xA8\xBC\xDB\xC2\xBC\xC8\xEB", DescribeMembers_CFTDZenqInputQuoteField);
}

// ---- CFTDZenqRtnQuoteField (0x3036)
static constexpr TFtdMemberSpec kMembers_CFTDZenqRtnQuoteField[] = {
    {MT_CHARS, offsetof(CFTDZenqRtnQuoteField, BrokerID), sizeof(CFTDZenqRtnQuoteField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqRtnQuoteField, ExchangeID), sizeof(CFTDZenqRtnQuoteField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqRtnQuoteField, InvestorID), sizeof(CFTDZenqRtnQuoteField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqRtnQuoteField, UserID), sizeof(CFTDZenqRtnQuoteField::UserID), "UserID"},
    {MT_CHARS, offsetof(CFTDZenqRtnQuoteField, InstrumentID), sizeof(CFTDZenqRtnQuoteField::InstrumentID), "InstrumentID"},
    {MT_CHARS, offsetof(CFTDZenqRtnQuoteField, Direction), sizeof(CFTDZenqRtnQuoteField::Direction), "Direction"},
    {MT_CHARS, offsetof(CFTDZenqRtnQuoteField, QuoteSysID), sizeof(CFTDZenqRtnQuoteField::QuoteSysID), "QuoteSysID"},
    {MT_CHARS, offsetof(CFTDZenqRtnQuoteField, UserQuoteLocalID), sizeof(CFTDZenqRtnQuoteField::UserQuoteLocalID), "UserQuoteLocalID"},
    {MT_CHARS, offsetof(CFTDZenqRtnQuoteField, QuoteLocalID), sizeof(CFTDZenqRtnQuoteField::QuoteLocalID), "QuoteLocalID"},
    {MT_INT32, offsetof(CFTDZenqRtnQuoteField, BidVolume), sizeof(CFTDZenqRtnQuoteField::BidVolume), "BidVolume"},
    {MT_CHARS, offsetof(CFTDZenqRtnQuoteField, BidOffsetFlag), sizeof(CFTDZenqRtnQuoteField::BidOffsetFlag), "BidOffsetFlag"},
    {MT_CHARS, offsetof(CFTDZenqRtnQuoteField, BidHedgeFlag), sizeof(CFTDZenqRtnQuoteField::BidHedgeFlag), "BidHedgeFlag"},
    {MT_DOUBLE, offsetof(CFTDZenqRtnQuoteField, BidPrice), sizeof(CFTDZenqRtnQuoteField::BidPrice), "BidPrice"},
    {MT_INT32, offsetof(CFTDZenqRtnQuoteField, AskVolume), sizeof(CFTDZenqRtnQuoteField::AskVolume), "AskVolume"},
    {MT_CHARS, offsetof(CFTDZenqRtnQuoteField, AskOffsetFlag), sizeof(CFTDZenqRtnQuoteField::AskOffsetFlag), "AskOffsetFlag"},
    {MT_CHARS, offsetof(CFTDZenqRtnQuoteField, AskHedgeFlag), sizeof(CFTDZenqRtnQuoteField::AskHedgeFlag), "AskHedgeFlag"},
    {MT_DOUBLE, offsetof(CFTDZenqRtnQuoteField, AskPrice), sizeof(CFTDZenqRtnQuoteField::AskPrice), "AskPrice"},
    {MT_CHARS, offsetof(CFTDZenqRtnQuoteField, BusinessUnit), sizeof(CFTDZenqRtnQuoteField::BusinessUnit), "BusinessUnit"},
    {MT_CHARS, offsetof(CFTDZenqRtnQuoteField, UserCustom), sizeof(CFTDZenqRtnQuoteField::UserCustom), "UserCustom"},
    {MT_CHARS, offsetof(CFTDZenqRtnQuoteField, BidUserOrderLocalID), sizeof(CFTDZenqRtnQuoteField::BidUserOrderLocalID), "BidUserOrderLocalID"},
    {MT_CHARS, offsetof(CFTDZenqRtnQuoteField, AskUserOrderLocalID), sizeof(CFTDZenqRtnQuoteField::AskUserOrderLocalID), "AskUserOrderLocalID"},
    {MT_CHARS, offsetof(CFTDZenqRtnQuoteField, BidOrderLocalID), sizeof(CFTDZenqRtnQuoteField::BidOrderLocalID), "BidOrderLocalID"},
    {MT_CHARS, offsetof(CFTDZenqRtnQuoteField, AskOrderLocalID), sizeof(CFTDZenqRtnQuoteField::AskOrderLocalID), "AskOrderLocalID"},
    {MT_CHARS, offsetof(CFTDZenqRtnQuoteField, ReqForQuoteID), sizeof(CFTDZenqRtnQuoteField::ReqForQuoteID), "ReqForQuoteID"},
    {MT_INT32, offsetof(CFTDZenqRtnQuoteField, StandByTime), sizeof(CFTDZenqRtnQuoteField::StandByTime), "StandByTime"},
    {MT_CHARS, offsetof(CFTDZenqRtnQuoteField, BidOrderSysID), sizeof(CFTDZenqRtnQuoteField::BidOrderSysID), "BidOrderSysID"},
    {MT_CHARS, offsetof(CFTDZenqRtnQuoteField, AskOrderSysID), sizeof(CFTDZenqRtnQuoteField::AskOrderSysID), "AskOrderSysID"},
    {MT_CHARS, offsetof(CFTDZenqRtnQuoteField, QuoteStatus), sizeof(CFTDZenqRtnQuoteField::QuoteStatus), "QuoteStatus"},
    {MT_CHARS, offsetof(CFTDZenqRtnQuoteField, InsertTime), sizeof(CFTDZenqRtnQuoteField::InsertTime), "InsertTime"},
    {MT_CHARS, offsetof(CFTDZenqRtnQuoteField, CancelTime), sizeof(CFTDZenqRtnQuoteField::CancelTime), "CancelTime"},
    {MT_CHARS, offsetof(CFTDZenqRtnQuoteField, TradeTime), sizeof(CFTDZenqRtnQuoteField::TradeTime), "TradeTime"},
    {MT_CHARS, offsetof(CFTDZenqRtnQuoteField, ClientID), sizeof(CFTDZenqRtnQuoteField::ClientID), "ClientID"},
    {MT_CHARS, offsetof(CFTDZenqRtnQuoteField, InsertTimeExchange), sizeof(CFTDZenqRtnQuoteField::InsertTimeExchange), "InsertTimeExchange"},
    {MT_INT32, offsetof(CFTDZenqRtnQuoteField, SessionID), sizeof(CFTDZenqRtnQuoteField::SessionID), "SessionID"},
    {MT_INT32, offsetof(CFTDZenqRtnQuoteField, FrontID), sizeof(CFTDZenqRtnQuoteField::FrontID), "FrontID"},
};
static_assert(sizeof(CFTDZenqRtnQuoteField) == 520, "CFTDZenqRtnQuoteField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqRtnQuoteField) == 507, "CFTDZenqRtnQuoteField wire size");
static_assert(offsetof(CFTDZenqRtnQuoteField, BrokerID) == 0, "CFTDZenqRtnQuoteField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqRtnQuoteField, ExchangeID) == 11, "CFTDZenqRtnQuoteField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqRtnQuoteField, InvestorID) == 22, "CFTDZenqRtnQuoteField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqRtnQuoteField, UserID) == 41, "CFTDZenqRtnQuoteField::UserID struct offset");
static_assert(offsetof(CFTDZenqRtnQuoteField, InstrumentID) == 57, "CFTDZenqRtnQuoteField::InstrumentID struct offset");
static_assert(offsetof(CFTDZenqRtnQuoteField, Direction) == 98, "CFTDZenqRtnQuoteField::Direction struct offset");
static_assert(offsetof(CFTDZenqRtnQuoteField, QuoteSysID) == 99, "CFTDZenqRtnQuoteField::QuoteSysID struct offset");
static_assert(offsetof(CFTDZenqRtnQuoteField, UserQuoteLocalID) == 130, "CFTDZenqRtnQuoteField::UserQuoteLocalID struct offset");
static_assert(offsetof(CFTDZenqRtnQuoteField, QuoteLocalID) == 151, "CFTDZenqRtnQuoteField::QuoteLocalID struct offset");
static_assert(offsetof(CFTDZenqRtnQuoteField, BidVolume) == 164, "CFTDZenqRtnQuoteField::BidVolume struct offset");
static_assert(offsetof(CFTDZenqRtnQuoteField, BidOffsetFlag) == 168, "CFTDZenqRtnQuoteField::BidOffsetFlag struct offset");
static_assert(offsetof(CFTDZenqRtnQuoteField, BidHedgeFlag) == 169, "CFTDZenqRtnQuoteField::BidHedgeFlag struct offset");
static_assert(offsetof(CFTDZenqRtnQuoteField, BidPrice) == 176, "CFTDZenqRtnQuoteField::BidPrice struct offset");
static_assert(offsetof(CFTDZenqRtnQuoteField, AskVolume) == 184, "CFTDZenqRtnQuoteField::AskVolume struct offset");
static_assert(offsetof(CFTDZenqRtnQuoteField, AskOffsetFlag) == 188, "CFTDZenqRtnQuoteField::AskOffsetFlag struct offset");
static_assert(offsetof(CFTDZenqRtnQuoteField, AskHedgeFlag) == 189, "CFTDZenqRtnQuoteField::AskHedgeFlag struct offset");
static_assert(offsetof(CFTDZenqRtnQuoteField, AskPrice) == 192, "CFTDZenqRtnQuoteField::AskPrice struct offset");
static_assert(offsetof(CFTDZenqRtnQuoteField, BusinessUnit) == 200, "CFTDZenqRtnQuoteField::BusinessUnit struct offset");
static_assert(offsetof(CFTDZenqRtnQuoteField, UserCustom) == 221, "CFTDZenqRtnQuoteField::UserCustom struct offset");
static_assert(offsetof(CFTDZenqRtnQuoteField, BidUserOrderLocalID) == 286, "CFTDZenqRtnQuoteField::BidUserOrderLocalID struct offset");
static_assert(offsetof(CFTDZenqRtnQuoteField, AskUserOrderLocalID) == 307, "CFTDZenqRtnQuoteField::AskUserOrderLocalID struct offset");
static_assert(offsetof(CFTDZenqRtnQuoteField, BidOrderLocalID) == 328, "CFTDZenqRtnQuoteField::BidOrderLocalID struct offset");
static_assert(offsetof(CFTDZenqRtnQuoteField, AskOrderLocalID) == 341, "CFTDZenqRtnQuoteField::AskOrderLocalID struct offset");
static_assert(offsetof(CFTDZenqRtnQuoteField, ReqForQuoteID) == 354, "CFTDZenqRtnQuoteField::ReqForQuoteID struct offset");
static_assert(offsetof(CFTDZenqRtnQuoteField, StandByTime) == 388, "CFTDZenqRtnQuoteField::StandByTime struct offset");
static_assert(offsetof(CFTDZenqRtnQuoteField, BidOrderSysID) == 392, "CFTDZenqRtnQuoteField::BidOrderSysID struct offset");
static_assert(offsetof(CFTDZenqRtnQuoteField, AskOrderSysID) == 423, "CFTDZenqRtnQuoteField::AskOrderSysID struct offset");
static_assert(offsetof(CFTDZenqRtnQuoteField, QuoteStatus) == 454, "CFTDZenqRtnQuoteField::QuoteStatus struct offset");
static_assert(offsetof(CFTDZenqRtnQuoteField, InsertTime) == 455, "CFTDZenqRtnQuoteField::InsertTime struct offset");
static_assert(offsetof(CFTDZenqRtnQuoteField, CancelTime) == 464, "CFTDZenqRtnQuoteField::CancelTime struct offset");
static_assert(offsetof(CFTDZenqRtnQuoteField, TradeTime) == 473, "CFTDZenqRtnQuoteField::TradeTime struct offset");
static_assert(offsetof(CFTDZenqRtnQuoteField, ClientID) == 482, "CFTDZenqRtnQuoteField::ClientID struct offset");
static_assert(offsetof(CFTDZenqRtnQuoteField, InsertTimeExchange) == 501, "CFTDZenqRtnQuoteField::InsertTimeExchange struct offset");
static_assert(offsetof(CFTDZenqRtnQuoteField, SessionID) == 512, "CFTDZenqRtnQuoteField::SessionID struct offset");
static_assert(offsetof(CFTDZenqRtnQuoteField, FrontID) == 516, "CFTDZenqRtnQuoteField::FrontID struct offset");

static void DescribeMembers_CFTDZenqRtnQuoteField() {
  DescribeFtdMembers(CFTDZenqRtnQuoteField::m_Describe, kMembers_CFTDZenqRtnQuoteField);
  REGISTER_FIELD(CFTDZenqRtnQuoteField);
}

void RegisterField_CFTDZenqRtnQuoteField() {
  BuildFtdDescribe(&CFTDZenqRtnQuoteField::m_Describe, 0x3036, sizeof(CFTDZenqRtnQuoteField), "CFTDZenqRtnQuoteField",
                   "\xB1\xA8\xBC\xDB\xCD\xA8\xD6\xAA", DescribeMembers_CFTDZenqRtnQuoteField);
}

// ---- CFTDZenqQuoteActionField (0x3037)
static constexpr TFtdMemberSpec kMembers_CFTDZenqQuoteActionField[] = {
    {MT_CHARS, offsetof(CFTDZenqQuoteActionField, BrokerID), sizeof(CFTDZenqQuoteActionField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqQuoteActionField, ExchangeID), sizeof(CFTDZenqQuoteActionField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqQuoteActionField, InvestorID), sizeof(CFTDZenqQuoteActionField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqQuoteActionField, UserID), sizeof(CFTDZenqQuoteActionField::UserID), "UserID"},
    {MT_CHARS, offsetof(CFTDZenqQuoteActionField, QuoteSysID), sizeof(CFTDZenqQuoteActionField::QuoteSysID), "QuoteSysID"},
    {MT_CHARS, offsetof(CFTDZenqQuoteActionField, UserQuoteLocalID), sizeof(CFTDZenqQuoteActionField::UserQuoteLocalID), "UserQuoteLocalID"},
    {MT_CHARS, offsetof(CFTDZenqQuoteActionField, UserQuoteActionLocalID), sizeof(CFTDZenqQuoteActionField::UserQuoteActionLocalID), "UserQuoteActionLocalID"},
    {MT_CHARS, offsetof(CFTDZenqQuoteActionField, ActionFlag), sizeof(CFTDZenqQuoteActionField::ActionFlag), "ActionFlag"},
    {MT_CHARS, offsetof(CFTDZenqQuoteActionField, BusinessUnit), sizeof(CFTDZenqQuoteActionField::BusinessUnit), "BusinessUnit"},
    {MT_CHARS, offsetof(CFTDZenqQuoteActionField, UserCustom), sizeof(CFTDZenqQuoteActionField::UserCustom), "UserCustom"},
    {MT_CHARS, offsetof(CFTDZenqQuoteActionField, Direction), sizeof(CFTDZenqQuoteActionField::Direction), "Direction"},
    {MT_CHARS, offsetof(CFTDZenqQuoteActionField, ClientID), sizeof(CFTDZenqQuoteActionField::ClientID), "ClientID"},
    {MT_INT32, offsetof(CFTDZenqQuoteActionField, SessionID), sizeof(CFTDZenqQuoteActionField::SessionID), "SessionID"},
    {MT_INT32, offsetof(CFTDZenqQuoteActionField, FrontID), sizeof(CFTDZenqQuoteActionField::FrontID), "FrontID"},
    {MT_CHARS, offsetof(CFTDZenqQuoteActionField, InstrumentID), sizeof(CFTDZenqQuoteActionField::InstrumentID), "InstrumentID"},
};
static_assert(sizeof(CFTDZenqQuoteActionField) == 292, "CFTDZenqQuoteActionField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqQuoteActionField) == 286, "CFTDZenqQuoteActionField wire size");
static_assert(offsetof(CFTDZenqQuoteActionField, BrokerID) == 0, "CFTDZenqQuoteActionField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqQuoteActionField, ExchangeID) == 11, "CFTDZenqQuoteActionField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqQuoteActionField, InvestorID) == 22, "CFTDZenqQuoteActionField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqQuoteActionField, UserID) == 41, "CFTDZenqQuoteActionField::UserID struct offset");
static_assert(offsetof(CFTDZenqQuoteActionField, QuoteSysID) == 57, "CFTDZenqQuoteActionField::QuoteSysID struct offset");
static_assert(offsetof(CFTDZenqQuoteActionField, UserQuoteLocalID) == 88, "CFTDZenqQuoteActionField::UserQuoteLocalID struct offset");
static_assert(offsetof(CFTDZenqQuoteActionField, UserQuoteActionLocalID) == 109, "CFTDZenqQuoteActionField::UserQuoteActionLocalID struct offset");
static_assert(offsetof(CFTDZenqQuoteActionField, ActionFlag) == 130, "CFTDZenqQuoteActionField::ActionFlag struct offset");
static_assert(offsetof(CFTDZenqQuoteActionField, BusinessUnit) == 131, "CFTDZenqQuoteActionField::BusinessUnit struct offset");
static_assert(offsetof(CFTDZenqQuoteActionField, UserCustom) == 152, "CFTDZenqQuoteActionField::UserCustom struct offset");
static_assert(offsetof(CFTDZenqQuoteActionField, Direction) == 217, "CFTDZenqQuoteActionField::Direction struct offset");
static_assert(offsetof(CFTDZenqQuoteActionField, ClientID) == 218, "CFTDZenqQuoteActionField::ClientID struct offset");
static_assert(offsetof(CFTDZenqQuoteActionField, SessionID) == 240, "CFTDZenqQuoteActionField::SessionID struct offset");
static_assert(offsetof(CFTDZenqQuoteActionField, FrontID) == 244, "CFTDZenqQuoteActionField::FrontID struct offset");
static_assert(offsetof(CFTDZenqQuoteActionField, InstrumentID) == 248, "CFTDZenqQuoteActionField::InstrumentID struct offset");

static void DescribeMembers_CFTDZenqQuoteActionField() {
  DescribeFtdMembers(CFTDZenqQuoteActionField::m_Describe, kMembers_CFTDZenqQuoteActionField);
  REGISTER_FIELD(CFTDZenqQuoteActionField);
}

void RegisterField_CFTDZenqQuoteActionField() {
  BuildFtdDescribe(&CFTDZenqQuoteActionField::m_Describe, 0x3037, sizeof(CFTDZenqQuoteActionField), "CFTDZenqQuoteActionField",
                   "\xB1\xA8\xBC\xDB\xB2\xD9\xD7\xF7", DescribeMembers_CFTDZenqQuoteActionField);
}

// ---- CFTDZenqReqForQuoteField (0x3038)
static constexpr TFtdMemberSpec kMembers_CFTDZenqReqForQuoteField[] = {
    {MT_CHARS, offsetof(CFTDZenqReqForQuoteField, ReqForQuoteID), sizeof(CFTDZenqReqForQuoteField::ReqForQuoteID), "ReqForQuoteID"},
    {MT_CHARS, offsetof(CFTDZenqReqForQuoteField, BrokerID), sizeof(CFTDZenqReqForQuoteField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqReqForQuoteField, ExchangeID), sizeof(CFTDZenqReqForQuoteField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqReqForQuoteField, InvestorID), sizeof(CFTDZenqReqForQuoteField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqReqForQuoteField, UserID), sizeof(CFTDZenqReqForQuoteField::UserID), "UserID"},
    {MT_CHARS, offsetof(CFTDZenqReqForQuoteField, InstrumentID), sizeof(CFTDZenqReqForQuoteField::InstrumentID), "InstrumentID"},
    {MT_CHARS, offsetof(CFTDZenqReqForQuoteField, Direction), sizeof(CFTDZenqReqForQuoteField::Direction), "Direction"},
    {MT_CHARS, offsetof(CFTDZenqReqForQuoteField, TradingDay), sizeof(CFTDZenqReqForQuoteField::TradingDay), "TradingDay"},
    {MT_CHARS, offsetof(CFTDZenqReqForQuoteField, ReqForQuoteTime), sizeof(CFTDZenqReqForQuoteField::ReqForQuoteTime), "ReqForQuoteTime"},
    {MT_CHARS, offsetof(CFTDZenqReqForQuoteField, ClientID), sizeof(CFTDZenqReqForQuoteField::ClientID), "ClientID"},
};
static_assert(sizeof(CFTDZenqReqForQuoteField) == 167, "CFTDZenqReqForQuoteField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqReqForQuoteField) == 167, "CFTDZenqReqForQuoteField wire size");
static_assert(offsetof(CFTDZenqReqForQuoteField, ReqForQuoteID) == 0, "CFTDZenqReqForQuoteField::ReqForQuoteID struct offset");
static_assert(offsetof(CFTDZenqReqForQuoteField, BrokerID) == 31, "CFTDZenqReqForQuoteField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqReqForQuoteField, ExchangeID) == 42, "CFTDZenqReqForQuoteField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqReqForQuoteField, InvestorID) == 53, "CFTDZenqReqForQuoteField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqReqForQuoteField, UserID) == 72, "CFTDZenqReqForQuoteField::UserID struct offset");
static_assert(offsetof(CFTDZenqReqForQuoteField, InstrumentID) == 88, "CFTDZenqReqForQuoteField::InstrumentID struct offset");
static_assert(offsetof(CFTDZenqReqForQuoteField, Direction) == 129, "CFTDZenqReqForQuoteField::Direction struct offset");
static_assert(offsetof(CFTDZenqReqForQuoteField, TradingDay) == 130, "CFTDZenqReqForQuoteField::TradingDay struct offset");
static_assert(offsetof(CFTDZenqReqForQuoteField, ReqForQuoteTime) == 139, "CFTDZenqReqForQuoteField::ReqForQuoteTime struct offset");
static_assert(offsetof(CFTDZenqReqForQuoteField, ClientID) == 148, "CFTDZenqReqForQuoteField::ClientID struct offset");

static void DescribeMembers_CFTDZenqReqForQuoteField() {
  DescribeFtdMembers(CFTDZenqReqForQuoteField::m_Describe, kMembers_CFTDZenqReqForQuoteField);
  REGISTER_FIELD(CFTDZenqReqForQuoteField);
}

void RegisterField_CFTDZenqReqForQuoteField() {
  BuildFtdDescribe(&CFTDZenqReqForQuoteField::m_Describe, 0x3038, sizeof(CFTDZenqReqForQuoteField), "CFTDZenqReqForQuoteField",
                   "\xD1\xAF\xBC\xDB\xC7\xEB\xC7\xF3", DescribeMembers_CFTDZenqReqForQuoteField);
}

// ---- CFTDZenqMarketDataBaseField (0x3041)
static constexpr TFtdMemberSpec kMembers_CFTDZenqMarketDataBaseField[] = {
    {MT_CHARS, offsetof(CFTDZenqMarketDataBaseField, TradingDay), sizeof(CFTDZenqMarketDataBaseField::TradingDay), "TradingDay"},
    {MT_CHARS, offsetof(CFTDZenqMarketDataBaseField, SettlementGroupID), sizeof(CFTDZenqMarketDataBaseField::SettlementGroupID), "SettlementGroupID"},
    {MT_INT32, offsetof(CFTDZenqMarketDataBaseField, SettlementID), sizeof(CFTDZenqMarketDataBaseField::SettlementID), "SettlementID"},
    {MT_DOUBLE, offsetof(CFTDZenqMarketDataBaseField, PreSettlementPrice), sizeof(CFTDZenqMarketDataBaseField::PreSettlementPrice), "PreSettlementPrice"},
    {MT_DOUBLE, offsetof(CFTDZenqMarketDataBaseField, PreClosePrice), sizeof(CFTDZenqMarketDataBaseField::PreClosePrice), "PreClosePrice"},
    {MT_DOUBLE, offsetof(CFTDZenqMarketDataBaseField, PreOpenInterest), sizeof(CFTDZenqMarketDataBaseField::PreOpenInterest), "PreOpenInterest"},
    {MT_DOUBLE, offsetof(CFTDZenqMarketDataBaseField, PreDelta), sizeof(CFTDZenqMarketDataBaseField::PreDelta), "PreDelta"},
};
static_assert(sizeof(CFTDZenqMarketDataBaseField) == 56, "CFTDZenqMarketDataBaseField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqMarketDataBaseField) == 54, "CFTDZenqMarketDataBaseField wire size");
static_assert(offsetof(CFTDZenqMarketDataBaseField, TradingDay) == 0, "CFTDZenqMarketDataBaseField::TradingDay struct offset");
static_assert(offsetof(CFTDZenqMarketDataBaseField, SettlementGroupID) == 9, "CFTDZenqMarketDataBaseField::SettlementGroupID struct offset");
static_assert(offsetof(CFTDZenqMarketDataBaseField, SettlementID) == 20, "CFTDZenqMarketDataBaseField::SettlementID struct offset");
static_assert(offsetof(CFTDZenqMarketDataBaseField, PreSettlementPrice) == 24, "CFTDZenqMarketDataBaseField::PreSettlementPrice struct offset");
static_assert(offsetof(CFTDZenqMarketDataBaseField, PreClosePrice) == 32, "CFTDZenqMarketDataBaseField::PreClosePrice struct offset");
static_assert(offsetof(CFTDZenqMarketDataBaseField, PreOpenInterest) == 40, "CFTDZenqMarketDataBaseField::PreOpenInterest struct offset");
static_assert(offsetof(CFTDZenqMarketDataBaseField, PreDelta) == 48, "CFTDZenqMarketDataBaseField::PreDelta struct offset");

static void DescribeMembers_CFTDZenqMarketDataBaseField() {
  DescribeFtdMembers(CFTDZenqMarketDataBaseField::m_Describe, kMembers_CFTDZenqMarketDataBaseField);
  REGISTER_FIELD(CFTDZenqMarketDataBaseField);
}

void RegisterField_CFTDZenqMarketDataBaseField() {
  BuildFtdDescribe(&CFTDZenqMarketDataBaseField::m_Describe, 0x3041, sizeof(CFTDZenqMarketDataBaseField), "CFTDZenqMarketDataBaseField",
                   "\xD0\xD0\xC7\xE9\xBB\xF9\xB4\xA1\xCA\xF4\xD0\xD4", DescribeMembers_CFTDZenqMarketDataBaseField);
}

// ---- CFTDZenqMarketDataStaticField (0x3042)
static constexpr TFtdMemberSpec kMembers_CFTDZenqMarketDataStaticField[] = {
    {MT_DOUBLE, offsetof(CFTDZenqMarketDataStaticField, OpenPrice), sizeof(CFTDZenqMarketDataStaticField::OpenPrice), "OpenPrice"},
    {MT_DOUBLE, offsetof(CFTDZenqMarketDataStaticField, HighestPrice), sizeof(CFTDZenqMarketDataStaticField::HighestPrice), "HighestPrice"},
    {MT_DOUBLE, offsetof(CFTDZenqMarketDataStaticField, LowestPrice), sizeof(CFTDZenqMarketDataStaticField::LowestPrice), "LowestPrice"},
    {MT_DOUBLE, offsetof(CFTDZenqMarketDataStaticField, ClosePrice), sizeof(CFTDZenqMarketDataStaticField::ClosePrice), "ClosePrice"},
    {MT_DOUBLE, offsetof(CFTDZenqMarketDataStaticField, UpperLimitPrice), sizeof(CFTDZenqMarketDataStaticField::UpperLimitPrice), "UpperLimitPrice"},
    {MT_DOUBLE, offsetof(CFTDZenqMarketDataStaticField, LowerLimitPrice), sizeof(CFTDZenqMarketDataStaticField::LowerLimitPrice), "LowerLimitPrice"},
    {MT_DOUBLE, offsetof(CFTDZenqMarketDataStaticField, SettlementPrice), sizeof(CFTDZenqMarketDataStaticField::SettlementPrice), "SettlementPrice"},
    {MT_DOUBLE, offsetof(CFTDZenqMarketDataStaticField, CurrDelta), sizeof(CFTDZenqMarketDataStaticField::CurrDelta), "CurrDelta"},
};
static_assert(sizeof(CFTDZenqMarketDataStaticField) == 64, "CFTDZenqMarketDataStaticField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqMarketDataStaticField) == 64, "CFTDZenqMarketDataStaticField wire size");
static_assert(offsetof(CFTDZenqMarketDataStaticField, OpenPrice) == 0, "CFTDZenqMarketDataStaticField::OpenPrice struct offset");
static_assert(offsetof(CFTDZenqMarketDataStaticField, HighestPrice) == 8, "CFTDZenqMarketDataStaticField::HighestPrice struct offset");
static_assert(offsetof(CFTDZenqMarketDataStaticField, LowestPrice) == 16, "CFTDZenqMarketDataStaticField::LowestPrice struct offset");
static_assert(offsetof(CFTDZenqMarketDataStaticField, ClosePrice) == 24, "CFTDZenqMarketDataStaticField::ClosePrice struct offset");
static_assert(offsetof(CFTDZenqMarketDataStaticField, UpperLimitPrice) == 32, "CFTDZenqMarketDataStaticField::UpperLimitPrice struct offset");
static_assert(offsetof(CFTDZenqMarketDataStaticField, LowerLimitPrice) == 40, "CFTDZenqMarketDataStaticField::LowerLimitPrice struct offset");
static_assert(offsetof(CFTDZenqMarketDataStaticField, SettlementPrice) == 48, "CFTDZenqMarketDataStaticField::SettlementPrice struct offset");
static_assert(offsetof(CFTDZenqMarketDataStaticField, CurrDelta) == 56, "CFTDZenqMarketDataStaticField::CurrDelta struct offset");

static void DescribeMembers_CFTDZenqMarketDataStaticField() {
  DescribeFtdMembers(CFTDZenqMarketDataStaticField::m_Describe, kMembers_CFTDZenqMarketDataStaticField);
  REGISTER_FIELD(CFTDZenqMarketDataStaticField);
}

void RegisterField_CFTDZenqMarketDataStaticField() {
  BuildFtdDescribe(&CFTDZenqMarketDataStaticField::m_Describe, 0x3042, sizeof(CFTDZenqMarketDataStaticField), "CFTDZenqMarketDataStaticField",
                   "\xD0\xD0\xC7\xE9\xBE\xB2\xCC\xAC\xCA\xF4\xD0\xD4", DescribeMembers_CFTDZenqMarketDataStaticField);
}

// ---- CFTDZenqMarketDataLastMatchField (0x3043)
static constexpr TFtdMemberSpec kMembers_CFTDZenqMarketDataLastMatchField[] = {
    {MT_DOUBLE, offsetof(CFTDZenqMarketDataLastMatchField, LastPrice), sizeof(CFTDZenqMarketDataLastMatchField::LastPrice), "LastPrice"},
    {MT_INT32, offsetof(CFTDZenqMarketDataLastMatchField, Volume), sizeof(CFTDZenqMarketDataLastMatchField::Volume), "Volume"},
    {MT_DOUBLE, offsetof(CFTDZenqMarketDataLastMatchField, Turnover), sizeof(CFTDZenqMarketDataLastMatchField::Turnover), "Turnover"},
    {MT_DOUBLE, offsetof(CFTDZenqMarketDataLastMatchField, OpenInterest), sizeof(CFTDZenqMarketDataLastMatchField::OpenInterest), "OpenInterest"},
};
static_assert(sizeof(CFTDZenqMarketDataLastMatchField) == 32, "CFTDZenqMarketDataLastMatchField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqMarketDataLastMatchField) == 28, "CFTDZenqMarketDataLastMatchField wire size");
static_assert(offsetof(CFTDZenqMarketDataLastMatchField, LastPrice) == 0, "CFTDZenqMarketDataLastMatchField::LastPrice struct offset");
static_assert(offsetof(CFTDZenqMarketDataLastMatchField, Volume) == 8, "CFTDZenqMarketDataLastMatchField::Volume struct offset");
static_assert(offsetof(CFTDZenqMarketDataLastMatchField, Turnover) == 16, "CFTDZenqMarketDataLastMatchField::Turnover struct offset");
static_assert(offsetof(CFTDZenqMarketDataLastMatchField, OpenInterest) == 24, "CFTDZenqMarketDataLastMatchField::OpenInterest struct offset");

static void DescribeMembers_CFTDZenqMarketDataLastMatchField() {
  DescribeFtdMembers(CFTDZenqMarketDataLastMatchField::m_Describe, kMembers_CFTDZenqMarketDataLastMatchField);
  REGISTER_FIELD(CFTDZenqMarketDataLastMatchField);
}

void RegisterField_CFTDZenqMarketDataLastMatchField() {
  BuildFtdDescribe(&CFTDZenqMarketDataLastMatchField::m_Describe, 0x3043, sizeof(CFTDZenqMarketDataLastMatchField), "CFTDZenqMarketDataLastMatchField",
                   "\xD0\xD0\xC7\xE9\xD7\xEE\xD0\xC2\xB3\xC9\xBD\xBB\xCA\xF4\xD0\xD4", DescribeMembers_CFTDZenqMarketDataLastMatchField);
}

// ---- CFTDZenqMarketDataBestPriceField (0x3045)
static constexpr TFtdMemberSpec kMembers_CFTDZenqMarketDataBestPriceField[] = {
    {MT_DOUBLE, offsetof(CFTDZenqMarketDataBestPriceField, BidPrice1), sizeof(CFTDZenqMarketDataBestPriceField::BidPrice1), "BidPrice1"},
    {MT_INT32, offsetof(CFTDZenqMarketDataBestPriceField, BidVolume1), sizeof(CFTDZenqMarketDataBestPriceField::BidVolume1), "BidVolume1"},
    {MT_DOUBLE, offsetof(CFTDZenqMarketDataBestPriceField, AskPrice1), sizeof(CFTDZenqMarketDataBestPriceField::AskPrice1), "AskPrice1"},
    {MT_INT32, offsetof(CFTDZenqMarketDataBestPriceField, AskVolume1), sizeof(CFTDZenqMarketDataBestPriceField::AskVolume1), "AskVolume1"},
};
static_assert(sizeof(CFTDZenqMarketDataBestPriceField) == 32, "CFTDZenqMarketDataBestPriceField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqMarketDataBestPriceField) == 24, "CFTDZenqMarketDataBestPriceField wire size");
static_assert(offsetof(CFTDZenqMarketDataBestPriceField, BidPrice1) == 0, "CFTDZenqMarketDataBestPriceField::BidPrice1 struct offset");
static_assert(offsetof(CFTDZenqMarketDataBestPriceField, BidVolume1) == 8, "CFTDZenqMarketDataBestPriceField::BidVolume1 struct offset");
static_assert(offsetof(CFTDZenqMarketDataBestPriceField, AskPrice1) == 16, "CFTDZenqMarketDataBestPriceField::AskPrice1 struct offset");
static_assert(offsetof(CFTDZenqMarketDataBestPriceField, AskVolume1) == 24, "CFTDZenqMarketDataBestPriceField::AskVolume1 struct offset");

static void DescribeMembers_CFTDZenqMarketDataBestPriceField() {
  DescribeFtdMembers(CFTDZenqMarketDataBestPriceField::m_Describe, kMembers_CFTDZenqMarketDataBestPriceField);
  REGISTER_FIELD(CFTDZenqMarketDataBestPriceField);
}

void RegisterField_CFTDZenqMarketDataBestPriceField() {
  BuildFtdDescribe(&CFTDZenqMarketDataBestPriceField::m_Describe, 0x3045, sizeof(CFTDZenqMarketDataBestPriceField), "CFTDZenqMarketDataBestPriceField",
                   "\xD0\xD0\xC7\xE9\xD7\xEE\xD3\xC5\xBC\xDB\xCA\xF4\xD0\xD4", DescribeMembers_CFTDZenqMarketDataBestPriceField);
}

// ---- CFTDZenqMarketDataBid23Field (0x3046)
static constexpr TFtdMemberSpec kMembers_CFTDZenqMarketDataBid23Field[] = {
    {MT_DOUBLE, offsetof(CFTDZenqMarketDataBid23Field, BidPrice2), sizeof(CFTDZenqMarketDataBid23Field::BidPrice2), "BidPrice2"},
    {MT_INT32, offsetof(CFTDZenqMarketDataBid23Field, BidVolume2), sizeof(CFTDZenqMarketDataBid23Field::BidVolume2), "BidVolume2"},
    {MT_DOUBLE, offsetof(CFTDZenqMarketDataBid23Field, BidPrice3), sizeof(CFTDZenqMarketDataBid23Field::BidPrice3), "BidPrice3"},
    {MT_INT32, offsetof(CFTDZenqMarketDataBid23Field, BidVolume3), sizeof(CFTDZenqMarketDataBid23Field::BidVolume3), "BidVolume3"},
};
static_assert(sizeof(CFTDZenqMarketDataBid23Field) == 32, "CFTDZenqMarketDataBid23Field struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqMarketDataBid23Field) == 24, "CFTDZenqMarketDataBid23Field wire size");
static_assert(offsetof(CFTDZenqMarketDataBid23Field, BidPrice2) == 0, "CFTDZenqMarketDataBid23Field::BidPrice2 struct offset");
static_assert(offsetof(CFTDZenqMarketDataBid23Field, BidVolume2) == 8, "CFTDZenqMarketDataBid23Field::BidVolume2 struct offset");
static_assert(offsetof(CFTDZenqMarketDataBid23Field, BidPrice3) == 16, "CFTDZenqMarketDataBid23Field::BidPrice3 struct offset");
static_assert(offsetof(CFTDZenqMarketDataBid23Field, BidVolume3) == 24, "CFTDZenqMarketDataBid23Field::BidVolume3 struct offset");

static void DescribeMembers_CFTDZenqMarketDataBid23Field() {
  DescribeFtdMembers(CFTDZenqMarketDataBid23Field::m_Describe, kMembers_CFTDZenqMarketDataBid23Field);
  REGISTER_FIELD(CFTDZenqMarketDataBid23Field);
}

void RegisterField_CFTDZenqMarketDataBid23Field() {
  BuildFtdDescribe(&CFTDZenqMarketDataBid23Field::m_Describe, 0x3046, sizeof(CFTDZenqMarketDataBid23Field), "CFTDZenqMarketDataBid23Field",
                   "\xD0\xD0\xC7\xE9\xC9\xEA\xC2\xF2\xB6\xFE\xA1\xA2\xC8\xFD\xCA\xF4\xD0\xD4", DescribeMembers_CFTDZenqMarketDataBid23Field);
}

// ---- CFTDZenqMarketDataAsk23Field (0x3047)
static constexpr TFtdMemberSpec kMembers_CFTDZenqMarketDataAsk23Field[] = {
    {MT_DOUBLE, offsetof(CFTDZenqMarketDataAsk23Field, AskPrice2), sizeof(CFTDZenqMarketDataAsk23Field::AskPrice2), "AskPrice2"},
    {MT_INT32, offsetof(CFTDZenqMarketDataAsk23Field, AskVolume2), sizeof(CFTDZenqMarketDataAsk23Field::AskVolume2), "AskVolume2"},
    {MT_DOUBLE, offsetof(CFTDZenqMarketDataAsk23Field, AskPrice3), sizeof(CFTDZenqMarketDataAsk23Field::AskPrice3), "AskPrice3"},
    {MT_INT32, offsetof(CFTDZenqMarketDataAsk23Field, AskVolume3), sizeof(CFTDZenqMarketDataAsk23Field::AskVolume3), "AskVolume3"},
};
static_assert(sizeof(CFTDZenqMarketDataAsk23Field) == 32, "CFTDZenqMarketDataAsk23Field struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqMarketDataAsk23Field) == 24, "CFTDZenqMarketDataAsk23Field wire size");
static_assert(offsetof(CFTDZenqMarketDataAsk23Field, AskPrice2) == 0, "CFTDZenqMarketDataAsk23Field::AskPrice2 struct offset");
static_assert(offsetof(CFTDZenqMarketDataAsk23Field, AskVolume2) == 8, "CFTDZenqMarketDataAsk23Field::AskVolume2 struct offset");
static_assert(offsetof(CFTDZenqMarketDataAsk23Field, AskPrice3) == 16, "CFTDZenqMarketDataAsk23Field::AskPrice3 struct offset");
static_assert(offsetof(CFTDZenqMarketDataAsk23Field, AskVolume3) == 24, "CFTDZenqMarketDataAsk23Field::AskVolume3 struct offset");

static void DescribeMembers_CFTDZenqMarketDataAsk23Field() {
  DescribeFtdMembers(CFTDZenqMarketDataAsk23Field::m_Describe, kMembers_CFTDZenqMarketDataAsk23Field);
  REGISTER_FIELD(CFTDZenqMarketDataAsk23Field);
}

void RegisterField_CFTDZenqMarketDataAsk23Field() {
  BuildFtdDescribe(&CFTDZenqMarketDataAsk23Field::m_Describe, 0x3047, sizeof(CFTDZenqMarketDataAsk23Field), "CFTDZenqMarketDataAsk23Field",
                   "\xD0\xD0\xC7\xE9\xC9\xEA\xC2\xF4\xB6\xFE\xA1\xA2\xC8\xFD\xCA\xF4\xD0\xD4", DescribeMembers_CFTDZenqMarketDataAsk23Field);
}

// ---- CFTDZenqMarketDataBid45Field (0x3048)
static constexpr TFtdMemberSpec kMembers_CFTDZenqMarketDataBid45Field[] = {
    {MT_DOUBLE, offsetof(CFTDZenqMarketDataBid45Field, BidPrice4), sizeof(CFTDZenqMarketDataBid45Field::BidPrice4), "BidPrice4"},
    {MT_INT32, offsetof(CFTDZenqMarketDataBid45Field, BidVolume4), sizeof(CFTDZenqMarketDataBid45Field::BidVolume4), "BidVolume4"},
    {MT_DOUBLE, offsetof(CFTDZenqMarketDataBid45Field, BidPrice5), sizeof(CFTDZenqMarketDataBid45Field::BidPrice5), "BidPrice5"},
    {MT_INT32, offsetof(CFTDZenqMarketDataBid45Field, BidVolume5), sizeof(CFTDZenqMarketDataBid45Field::BidVolume5), "BidVolume5"},
};
static_assert(sizeof(CFTDZenqMarketDataBid45Field) == 32, "CFTDZenqMarketDataBid45Field struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqMarketDataBid45Field) == 24, "CFTDZenqMarketDataBid45Field wire size");
static_assert(offsetof(CFTDZenqMarketDataBid45Field, BidPrice4) == 0, "CFTDZenqMarketDataBid45Field::BidPrice4 struct offset");
static_assert(offsetof(CFTDZenqMarketDataBid45Field, BidVolume4) == 8, "CFTDZenqMarketDataBid45Field::BidVolume4 struct offset");
static_assert(offsetof(CFTDZenqMarketDataBid45Field, BidPrice5) == 16, "CFTDZenqMarketDataBid45Field::BidPrice5 struct offset");
static_assert(offsetof(CFTDZenqMarketDataBid45Field, BidVolume5) == 24, "CFTDZenqMarketDataBid45Field::BidVolume5 struct offset");

static void DescribeMembers_CFTDZenqMarketDataBid45Field() {
  DescribeFtdMembers(CFTDZenqMarketDataBid45Field::m_Describe, kMembers_CFTDZenqMarketDataBid45Field);
  REGISTER_FIELD(CFTDZenqMarketDataBid45Field);
}

void RegisterField_CFTDZenqMarketDataBid45Field() {
  BuildFtdDescribe(&CFTDZenqMarketDataBid45Field::m_Describe, 0x3048, sizeof(CFTDZenqMarketDataBid45Field), "CFTDZenqMarketDataBid45Field",
                   "\xD0\xD0\xC7\xE9\xC9\xEA\xC2\xF2\xCB\xC4\xA1\xA2\xCE\xE5\xCA\xF4\xD0\xD4", DescribeMembers_CFTDZenqMarketDataBid45Field);
}

// ---- CFTDZenqMarketDataAsk45Field (0x3049)
static constexpr TFtdMemberSpec kMembers_CFTDZenqMarketDataAsk45Field[] = {
    {MT_DOUBLE, offsetof(CFTDZenqMarketDataAsk45Field, AskPrice4), sizeof(CFTDZenqMarketDataAsk45Field::AskPrice4), "AskPrice4"},
    {MT_INT32, offsetof(CFTDZenqMarketDataAsk45Field, AskVolume4), sizeof(CFTDZenqMarketDataAsk45Field::AskVolume4), "AskVolume4"},
    {MT_DOUBLE, offsetof(CFTDZenqMarketDataAsk45Field, AskPrice5), sizeof(CFTDZenqMarketDataAsk45Field::AskPrice5), "AskPrice5"},
    {MT_INT32, offsetof(CFTDZenqMarketDataAsk45Field, AskVolume5), sizeof(CFTDZenqMarketDataAsk45Field::AskVolume5), "AskVolume5"},
};
static_assert(sizeof(CFTDZenqMarketDataAsk45Field) == 32, "CFTDZenqMarketDataAsk45Field struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqMarketDataAsk45Field) == 24, "CFTDZenqMarketDataAsk45Field wire size");
static_assert(offsetof(CFTDZenqMarketDataAsk45Field, AskPrice4) == 0, "CFTDZenqMarketDataAsk45Field::AskPrice4 struct offset");
static_assert(offsetof(CFTDZenqMarketDataAsk45Field, AskVolume4) == 8, "CFTDZenqMarketDataAsk45Field::AskVolume4 struct offset");
static_assert(offsetof(CFTDZenqMarketDataAsk45Field, AskPrice5) == 16, "CFTDZenqMarketDataAsk45Field::AskPrice5 struct offset");
static_assert(offsetof(CFTDZenqMarketDataAsk45Field, AskVolume5) == 24, "CFTDZenqMarketDataAsk45Field::AskVolume5 struct offset");

static void DescribeMembers_CFTDZenqMarketDataAsk45Field() {
  DescribeFtdMembers(CFTDZenqMarketDataAsk45Field::m_Describe, kMembers_CFTDZenqMarketDataAsk45Field);
  REGISTER_FIELD(CFTDZenqMarketDataAsk45Field);
}

void RegisterField_CFTDZenqMarketDataAsk45Field() {
  BuildFtdDescribe(&CFTDZenqMarketDataAsk45Field::m_Describe, 0x3049, sizeof(CFTDZenqMarketDataAsk45Field), "CFTDZenqMarketDataAsk45Field",
                   "\xD0\xD0\xC7\xE9\xC9\xEA\xC2\xF4\xCB\xC4\xA1\xA2\xCE\xE5\xCA\xF4\xD0\xD4", DescribeMembers_CFTDZenqMarketDataAsk45Field);
}

// ---- CFTDZenqMarketDataUpdateTimeField (0x3050)
static constexpr TFtdMemberSpec kMembers_CFTDZenqMarketDataUpdateTimeField[] = {
    {MT_CHARS, offsetof(CFTDZenqMarketDataUpdateTimeField, InstrumentID), sizeof(CFTDZenqMarketDataUpdateTimeField::InstrumentID), "InstrumentID"},
    {MT_CHARS, offsetof(CFTDZenqMarketDataUpdateTimeField, UpdateTime), sizeof(CFTDZenqMarketDataUpdateTimeField::UpdateTime), "UpdateTime"},
    {MT_INT32, offsetof(CFTDZenqMarketDataUpdateTimeField, UpdateMillisec), sizeof(CFTDZenqMarketDataUpdateTimeField::UpdateMillisec), "UpdateMillisec"},
    {MT_CHARS, offsetof(CFTDZenqMarketDataUpdateTimeField, ActionDay), sizeof(CFTDZenqMarketDataUpdateTimeField::ActionDay), "ActionDay"},
};
static_assert(sizeof(CFTDZenqMarketDataUpdateTimeField) == 68, "CFTDZenqMarketDataUpdateTimeField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqMarketDataUpdateTimeField) == 63, "CFTDZenqMarketDataUpdateTimeField wire size");
static_assert(offsetof(CFTDZenqMarketDataUpdateTimeField, InstrumentID) == 0, "CFTDZenqMarketDataUpdateTimeField::InstrumentID struct offset");
static_assert(offsetof(CFTDZenqMarketDataUpdateTimeField, UpdateTime) == 41, "CFTDZenqMarketDataUpdateTimeField::UpdateTime struct offset");
static_assert(offsetof(CFTDZenqMarketDataUpdateTimeField, UpdateMillisec) == 52, "CFTDZenqMarketDataUpdateTimeField::UpdateMillisec struct offset");
static_assert(offsetof(CFTDZenqMarketDataUpdateTimeField, ActionDay) == 56, "CFTDZenqMarketDataUpdateTimeField::ActionDay struct offset");

static void DescribeMembers_CFTDZenqMarketDataUpdateTimeField() {
  DescribeFtdMembers(CFTDZenqMarketDataUpdateTimeField::m_Describe, kMembers_CFTDZenqMarketDataUpdateTimeField);
  REGISTER_FIELD(CFTDZenqMarketDataUpdateTimeField);
}

void RegisterField_CFTDZenqMarketDataUpdateTimeField() {
  BuildFtdDescribe(&CFTDZenqMarketDataUpdateTimeField::m_Describe, 0x3050, sizeof(CFTDZenqMarketDataUpdateTimeField), "CFTDZenqMarketDataUpdateTimeField",
                   "\xD0\xD0\xC7\xE9\xB8\xFC\xD0\xC2\xCA\xB1\xBC\xE4\xCA\xF4\xD0\xD4", DescribeMembers_CFTDZenqMarketDataUpdateTimeField);
}

// ---- CFTDZenqDepthMarketDataField (0x3051)
static constexpr TFtdMemberSpec kMembers_CFTDZenqDepthMarketDataField[] = {
    {MT_CHARS, offsetof(CFTDZenqDepthMarketDataField, TradingDay), sizeof(CFTDZenqDepthMarketDataField::TradingDay), "TradingDay"},
    {MT_CHARS, offsetof(CFTDZenqDepthMarketDataField, SettlementGroupID), sizeof(CFTDZenqDepthMarketDataField::SettlementGroupID), "SettlementGroupID"},
    {MT_INT32, offsetof(CFTDZenqDepthMarketDataField, SettlementID), sizeof(CFTDZenqDepthMarketDataField::SettlementID), "SettlementID"},
    {MT_DOUBLE, offsetof(CFTDZenqDepthMarketDataField, PreSettlementPrice), sizeof(CFTDZenqDepthMarketDataField::PreSettlementPrice), "PreSettlementPrice"},
    {MT_DOUBLE, offsetof(CFTDZenqDepthMarketDataField, PreClosePrice), sizeof(CFTDZenqDepthMarketDataField::PreClosePrice), "PreClosePrice"},
    {MT_DOUBLE, offsetof(CFTDZenqDepthMarketDataField, PreOpenInterest), sizeof(CFTDZenqDepthMarketDataField::PreOpenInterest), "PreOpenInterest"},
    {MT_DOUBLE, offsetof(CFTDZenqDepthMarketDataField, PreDelta), sizeof(CFTDZenqDepthMarketDataField::PreDelta), "PreDelta"},
    {MT_DOUBLE, offsetof(CFTDZenqDepthMarketDataField, OpenPrice), sizeof(CFTDZenqDepthMarketDataField::OpenPrice), "OpenPrice"},
    {MT_DOUBLE, offsetof(CFTDZenqDepthMarketDataField, HighestPrice), sizeof(CFTDZenqDepthMarketDataField::HighestPrice), "HighestPrice"},
    {MT_DOUBLE, offsetof(CFTDZenqDepthMarketDataField, LowestPrice), sizeof(CFTDZenqDepthMarketDataField::LowestPrice), "LowestPrice"},
    {MT_DOUBLE, offsetof(CFTDZenqDepthMarketDataField, ClosePrice), sizeof(CFTDZenqDepthMarketDataField::ClosePrice), "ClosePrice"},
    {MT_DOUBLE, offsetof(CFTDZenqDepthMarketDataField, UpperLimitPrice), sizeof(CFTDZenqDepthMarketDataField::UpperLimitPrice), "UpperLimitPrice"},
    {MT_DOUBLE, offsetof(CFTDZenqDepthMarketDataField, LowerLimitPrice), sizeof(CFTDZenqDepthMarketDataField::LowerLimitPrice), "LowerLimitPrice"},
    {MT_DOUBLE, offsetof(CFTDZenqDepthMarketDataField, SettlementPrice), sizeof(CFTDZenqDepthMarketDataField::SettlementPrice), "SettlementPrice"},
    {MT_DOUBLE, offsetof(CFTDZenqDepthMarketDataField, CurrDelta), sizeof(CFTDZenqDepthMarketDataField::CurrDelta), "CurrDelta"},
    {MT_DOUBLE, offsetof(CFTDZenqDepthMarketDataField, LastPrice), sizeof(CFTDZenqDepthMarketDataField::LastPrice), "LastPrice"},
    {MT_INT32, offsetof(CFTDZenqDepthMarketDataField, Volume), sizeof(CFTDZenqDepthMarketDataField::Volume), "Volume"},
    {MT_DOUBLE, offsetof(CFTDZenqDepthMarketDataField, Turnover), sizeof(CFTDZenqDepthMarketDataField::Turnover), "Turnover"},
    {MT_DOUBLE, offsetof(CFTDZenqDepthMarketDataField, OpenInterest), sizeof(CFTDZenqDepthMarketDataField::OpenInterest), "OpenInterest"},
    {MT_DOUBLE, offsetof(CFTDZenqDepthMarketDataField, BidPrice1), sizeof(CFTDZenqDepthMarketDataField::BidPrice1), "BidPrice1"},
    {MT_INT32, offsetof(CFTDZenqDepthMarketDataField, BidVolume1), sizeof(CFTDZenqDepthMarketDataField::BidVolume1), "BidVolume1"},
    {MT_DOUBLE, offsetof(CFTDZenqDepthMarketDataField, AskPrice1), sizeof(CFTDZenqDepthMarketDataField::AskPrice1), "AskPrice1"},
    {MT_INT32, offsetof(CFTDZenqDepthMarketDataField, AskVolume1), sizeof(CFTDZenqDepthMarketDataField::AskVolume1), "AskVolume1"},
    {MT_DOUBLE, offsetof(CFTDZenqDepthMarketDataField, BidPrice2), sizeof(CFTDZenqDepthMarketDataField::BidPrice2), "BidPrice2"},
    {MT_INT32, offsetof(CFTDZenqDepthMarketDataField, BidVolume2), sizeof(CFTDZenqDepthMarketDataField::BidVolume2), "BidVolume2"},
    {MT_DOUBLE, offsetof(CFTDZenqDepthMarketDataField, BidPrice3), sizeof(CFTDZenqDepthMarketDataField::BidPrice3), "BidPrice3"},
    {MT_INT32, offsetof(CFTDZenqDepthMarketDataField, BidVolume3), sizeof(CFTDZenqDepthMarketDataField::BidVolume3), "BidVolume3"},
    {MT_DOUBLE, offsetof(CFTDZenqDepthMarketDataField, AskPrice2), sizeof(CFTDZenqDepthMarketDataField::AskPrice2), "AskPrice2"},
    {MT_INT32, offsetof(CFTDZenqDepthMarketDataField, AskVolume2), sizeof(CFTDZenqDepthMarketDataField::AskVolume2), "AskVolume2"},
    {MT_DOUBLE, offsetof(CFTDZenqDepthMarketDataField, AskPrice3), sizeof(CFTDZenqDepthMarketDataField::AskPrice3), "AskPrice3"},
    {MT_INT32, offsetof(CFTDZenqDepthMarketDataField, AskVolume3), sizeof(CFTDZenqDepthMarketDataField::AskVolume3), "AskVolume3"},
    {MT_DOUBLE, offsetof(CFTDZenqDepthMarketDataField, BidPrice4), sizeof(CFTDZenqDepthMarketDataField::BidPrice4), "BidPrice4"},
    {MT_INT32, offsetof(CFTDZenqDepthMarketDataField, BidVolume4), sizeof(CFTDZenqDepthMarketDataField::BidVolume4), "BidVolume4"},
    {MT_DOUBLE, offsetof(CFTDZenqDepthMarketDataField, BidPrice5), sizeof(CFTDZenqDepthMarketDataField::BidPrice5), "BidPrice5"},
    {MT_INT32, offsetof(CFTDZenqDepthMarketDataField, BidVolume5), sizeof(CFTDZenqDepthMarketDataField::BidVolume5), "BidVolume5"},
    {MT_DOUBLE, offsetof(CFTDZenqDepthMarketDataField, AskPrice4), sizeof(CFTDZenqDepthMarketDataField::AskPrice4), "AskPrice4"},
    {MT_INT32, offsetof(CFTDZenqDepthMarketDataField, AskVolume4), sizeof(CFTDZenqDepthMarketDataField::AskVolume4), "AskVolume4"},
    {MT_DOUBLE, offsetof(CFTDZenqDepthMarketDataField, AskPrice5), sizeof(CFTDZenqDepthMarketDataField::AskPrice5), "AskPrice5"},
    {MT_INT32, offsetof(CFTDZenqDepthMarketDataField, AskVolume5), sizeof(CFTDZenqDepthMarketDataField::AskVolume5), "AskVolume5"},
    {MT_CHARS, offsetof(CFTDZenqDepthMarketDataField, InstrumentID), sizeof(CFTDZenqDepthMarketDataField::InstrumentID), "InstrumentID"},
    {MT_CHARS, offsetof(CFTDZenqDepthMarketDataField, UpdateTime), sizeof(CFTDZenqDepthMarketDataField::UpdateTime), "UpdateTime"},
    {MT_INT32, offsetof(CFTDZenqDepthMarketDataField, UpdateMillisec), sizeof(CFTDZenqDepthMarketDataField::UpdateMillisec), "UpdateMillisec"},
    {MT_CHARS, offsetof(CFTDZenqDepthMarketDataField, ActionDay), sizeof(CFTDZenqDepthMarketDataField::ActionDay), "ActionDay"},
    {MT_DOUBLE, offsetof(CFTDZenqDepthMarketDataField, HisHighestPrice), sizeof(CFTDZenqDepthMarketDataField::HisHighestPrice), "HisHighestPrice"},
    {MT_DOUBLE, offsetof(CFTDZenqDepthMarketDataField, HisLowestPrice), sizeof(CFTDZenqDepthMarketDataField::HisLowestPrice), "HisLowestPrice"},
    {MT_INT32, offsetof(CFTDZenqDepthMarketDataField, LatestVolume), sizeof(CFTDZenqDepthMarketDataField::LatestVolume), "LatestVolume"},
    {MT_INT32, offsetof(CFTDZenqDepthMarketDataField, InitVolume), sizeof(CFTDZenqDepthMarketDataField::InitVolume), "InitVolume"},
    {MT_INT32, offsetof(CFTDZenqDepthMarketDataField, ChangeVolume), sizeof(CFTDZenqDepthMarketDataField::ChangeVolume), "ChangeVolume"},
    {MT_INT32, offsetof(CFTDZenqDepthMarketDataField, BidImplyVolume), sizeof(CFTDZenqDepthMarketDataField::BidImplyVolume), "BidImplyVolume"},
    {MT_INT32, offsetof(CFTDZenqDepthMarketDataField, AskImplyVolume), sizeof(CFTDZenqDepthMarketDataField::AskImplyVolume), "AskImplyVolume"},
    {MT_DOUBLE, offsetof(CFTDZenqDepthMarketDataField, AvgPrice), sizeof(CFTDZenqDepthMarketDataField::AvgPrice), "AvgPrice"},
    {MT_CHARS, offsetof(CFTDZenqDepthMarketDataField, ArbiType), sizeof(CFTDZenqDepthMarketDataField::ArbiType), "ArbiType"},
    {MT_CHARS, offsetof(CFTDZenqDepthMarketDataField, InstrumentID_1), sizeof(CFTDZenqDepthMarketDataField::InstrumentID_1), "InstrumentID_1"},
    {MT_CHARS, offsetof(CFTDZenqDepthMarketDataField, InstrumentID_2), sizeof(CFTDZenqDepthMarketDataField::InstrumentID_2), "InstrumentID_2"},
    {MT_CHARS, offsetof(CFTDZenqDepthMarketDataField, InstrumentName), sizeof(CFTDZenqDepthMarketDataField::InstrumentName), "InstrumentName"},
    {MT_INT32, offsetof(CFTDZenqDepthMarketDataField, TotalBidVolume), sizeof(CFTDZenqDepthMarketDataField::TotalBidVolume), "TotalBidVolume"},
    {MT_INT32, offsetof(CFTDZenqDepthMarketDataField, TotalAskVolume), sizeof(CFTDZenqDepthMarketDataField::TotalAskVolume), "TotalAskVolume"},
    {MT_DOUBLE, offsetof(CFTDZenqDepthMarketDataField, BandingUpperPrice), sizeof(CFTDZenqDepthMarketDataField::BandingUpperPrice), "BandingUpperPrice"},
    {MT_DOUBLE, offsetof(CFTDZenqDepthMarketDataField, BandingLowerPrice), sizeof(CFTDZenqDepthMarketDataField::BandingLowerPrice), "BandingLowerPrice"},
    {MT_DOUBLE, offsetof(CFTDZenqDepthMarketDataField, ReferencePrice), sizeof(CFTDZenqDepthMarketDataField::ReferencePrice), "ReferencePrice"},
    {MT_CHARS, offsetof(CFTDZenqDepthMarketDataField, ExchangeID), sizeof(CFTDZenqDepthMarketDataField::ExchangeID), "ExchangeID"},
};
static_assert(sizeof(CFTDZenqDepthMarketDataField) == 600, "CFTDZenqDepthMarketDataField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqDepthMarketDataField) == 540, "CFTDZenqDepthMarketDataField wire size");
static_assert(offsetof(CFTDZenqDepthMarketDataField, TradingDay) == 0, "CFTDZenqDepthMarketDataField::TradingDay struct offset");
static_assert(offsetof(CFTDZenqDepthMarketDataField, SettlementGroupID) == 9, "CFTDZenqDepthMarketDataField::SettlementGroupID struct offset");
static_assert(offsetof(CFTDZenqDepthMarketDataField, SettlementID) == 20, "CFTDZenqDepthMarketDataField::SettlementID struct offset");
static_assert(offsetof(CFTDZenqDepthMarketDataField, PreSettlementPrice) == 24, "CFTDZenqDepthMarketDataField::PreSettlementPrice struct offset");
static_assert(offsetof(CFTDZenqDepthMarketDataField, PreClosePrice) == 32, "CFTDZenqDepthMarketDataField::PreClosePrice struct offset");
static_assert(offsetof(CFTDZenqDepthMarketDataField, PreOpenInterest) == 40, "CFTDZenqDepthMarketDataField::PreOpenInterest struct offset");
static_assert(offsetof(CFTDZenqDepthMarketDataField, PreDelta) == 48, "CFTDZenqDepthMarketDataField::PreDelta struct offset");
static_assert(offsetof(CFTDZenqDepthMarketDataField, OpenPrice) == 56, "CFTDZenqDepthMarketDataField::OpenPrice struct offset");
static_assert(offsetof(CFTDZenqDepthMarketDataField, HighestPrice) == 64, "CFTDZenqDepthMarketDataField::HighestPrice struct offset");
static_assert(offsetof(CFTDZenqDepthMarketDataField, LowestPrice) == 72, "CFTDZenqDepthMarketDataField::LowestPrice struct offset");
static_assert(offsetof(CFTDZenqDepthMarketDataField, ClosePrice) == 80, "CFTDZenqDepthMarketDataField::ClosePrice struct offset");
static_assert(offsetof(CFTDZenqDepthMarketDataField, UpperLimitPrice) == 88, "CFTDZenqDepthMarketDataField::UpperLimitPrice struct offset");
static_assert(offsetof(CFTDZenqDepthMarketDataField, LowerLimitPrice) == 96, "CFTDZenqDepthMarketDataField::LowerLimitPrice struct offset");
static_assert(offsetof(CFTDZenqDepthMarketDataField, SettlementPrice) == 104, "CFTDZenqDepthMarketDataField::SettlementPrice struct offset");
static_assert(offsetof(CFTDZenqDepthMarketDataField, CurrDelta) == 112, "CFTDZenqDepthMarketDataField::CurrDelta struct offset");
static_assert(offsetof(CFTDZenqDepthMarketDataField, LastPrice) == 120, "CFTDZenqDepthMarketDataField::LastPrice struct offset");
static_assert(offsetof(CFTDZenqDepthMarketDataField, Volume) == 128, "CFTDZenqDepthMarketDataField::Volume struct offset");
static_assert(offsetof(CFTDZenqDepthMarketDataField, Turnover) == 136, "CFTDZenqDepthMarketDataField::Turnover struct offset");
static_assert(offsetof(CFTDZenqDepthMarketDataField, OpenInterest) == 144, "CFTDZenqDepthMarketDataField::OpenInterest struct offset");
static_assert(offsetof(CFTDZenqDepthMarketDataField, BidPrice1) == 152, "CFTDZenqDepthMarketDataField::BidPrice1 struct offset");
static_assert(offsetof(CFTDZenqDepthMarketDataField, BidVolume1) == 160, "CFTDZenqDepthMarketDataField::BidVolume1 struct offset");
static_assert(offsetof(CFTDZenqDepthMarketDataField, AskPrice1) == 168, "CFTDZenqDepthMarketDataField::AskPrice1 struct offset");
static_assert(offsetof(CFTDZenqDepthMarketDataField, AskVolume1) == 176, "CFTDZenqDepthMarketDataField::AskVolume1 struct offset");
static_assert(offsetof(CFTDZenqDepthMarketDataField, BidPrice2) == 184, "CFTDZenqDepthMarketDataField::BidPrice2 struct offset");
static_assert(offsetof(CFTDZenqDepthMarketDataField, BidVolume2) == 192, "CFTDZenqDepthMarketDataField::BidVolume2 struct offset");
static_assert(offsetof(CFTDZenqDepthMarketDataField, BidPrice3) == 200, "CFTDZenqDepthMarketDataField::BidPrice3 struct offset");
static_assert(offsetof(CFTDZenqDepthMarketDataField, BidVolume3) == 208, "CFTDZenqDepthMarketDataField::BidVolume3 struct offset");
static_assert(offsetof(CFTDZenqDepthMarketDataField, AskPrice2) == 216, "CFTDZenqDepthMarketDataField::AskPrice2 struct offset");
static_assert(offsetof(CFTDZenqDepthMarketDataField, AskVolume2) == 224, "CFTDZenqDepthMarketDataField::AskVolume2 struct offset");
static_assert(offsetof(CFTDZenqDepthMarketDataField, AskPrice3) == 232, "CFTDZenqDepthMarketDataField::AskPrice3 struct offset");
static_assert(offsetof(CFTDZenqDepthMarketDataField, AskVolume3) == 240, "CFTDZenqDepthMarketDataField::AskVolume3 struct offset");
static_assert(offsetof(CFTDZenqDepthMarketDataField, BidPrice4) == 248, "CFTDZenqDepthMarketDataField::BidPrice4 struct offset");
static_assert(offsetof(CFTDZenqDepthMarketDataField, BidVolume4) == 256, "CFTDZenqDepthMarketDataField::BidVolume4 struct offset");
static_assert(offsetof(CFTDZenqDepthMarketDataField, BidPrice5) == 264, "CFTDZenqDepthMarketDataField::BidPrice5 struct offset");
static_assert(offsetof(CFTDZenqDepthMarketDataField, BidVolume5) == 272, "CFTDZenqDepthMarketDataField::BidVolume5 struct offset");
static_assert(offsetof(CFTDZenqDepthMarketDataField, AskPrice4) == 280, "CFTDZenqDepthMarketDataField::AskPrice4 struct offset");
static_assert(offsetof(CFTDZenqDepthMarketDataField, AskVolume4) == 288, "CFTDZenqDepthMarketDataField::AskVolume4 struct offset");
static_assert(offsetof(CFTDZenqDepthMarketDataField, AskPrice5) == 296, "CFTDZenqDepthMarketDataField::AskPrice5 struct offset");
static_assert(offsetof(CFTDZenqDepthMarketDataField, AskVolume5) == 304, "CFTDZenqDepthMarketDataField::AskVolume5 struct offset");
static_assert(offsetof(CFTDZenqDepthMarketDataField, InstrumentID) == 308, "CFTDZenqDepthMarketDataField::InstrumentID struct offset");
static_assert(offsetof(CFTDZenqDepthMarketDataField, UpdateTime) == 349, "CFTDZenqDepthMarketDataField::UpdateTime struct offset");
static_assert(offsetof(CFTDZenqDepthMarketDataField, UpdateMillisec) == 360, "CFTDZenqDepthMarketDataField::UpdateMillisec struct offset");
static_assert(offsetof(CFTDZenqDepthMarketDataField, ActionDay) == 364, "CFTDZenqDepthMarketDataField::ActionDay struct offset");
static_assert(offsetof(CFTDZenqDepthMarketDataField, HisHighestPrice) == 376, "CFTDZenqDepthMarketDataField::HisHighestPrice struct offset");
static_assert(offsetof(CFTDZenqDepthMarketDataField, HisLowestPrice) == 384, "CFTDZenqDepthMarketDataField::HisLowestPrice struct offset");
static_assert(offsetof(CFTDZenqDepthMarketDataField, LatestVolume) == 392, "CFTDZenqDepthMarketDataField::LatestVolume struct offset");
static_assert(offsetof(CFTDZenqDepthMarketDataField, InitVolume) == 396, "CFTDZenqDepthMarketDataField::InitVolume struct offset");
static_assert(offsetof(CFTDZenqDepthMarketDataField, ChangeVolume) == 400, "CFTDZenqDepthMarketDataField::ChangeVolume struct offset");
static_assert(offsetof(CFTDZenqDepthMarketDataField, BidImplyVolume) == 404, "CFTDZenqDepthMarketDataField::BidImplyVolume struct offset");
static_assert(offsetof(CFTDZenqDepthMarketDataField, AskImplyVolume) == 408, "CFTDZenqDepthMarketDataField::AskImplyVolume struct offset");
static_assert(offsetof(CFTDZenqDepthMarketDataField, AvgPrice) == 416, "CFTDZenqDepthMarketDataField::AvgPrice struct offset");
static_assert(offsetof(CFTDZenqDepthMarketDataField, ArbiType) == 424, "CFTDZenqDepthMarketDataField::ArbiType struct offset");
static_assert(offsetof(CFTDZenqDepthMarketDataField, InstrumentID_1) == 425, "CFTDZenqDepthMarketDataField::InstrumentID_1 struct offset");
static_assert(offsetof(CFTDZenqDepthMarketDataField, InstrumentID_2) == 466, "CFTDZenqDepthMarketDataField::InstrumentID_2 struct offset");
static_assert(offsetof(CFTDZenqDepthMarketDataField, InstrumentName) == 507, "CFTDZenqDepthMarketDataField::InstrumentName struct offset");
static_assert(offsetof(CFTDZenqDepthMarketDataField, TotalBidVolume) == 548, "CFTDZenqDepthMarketDataField::TotalBidVolume struct offset");
static_assert(offsetof(CFTDZenqDepthMarketDataField, TotalAskVolume) == 552, "CFTDZenqDepthMarketDataField::TotalAskVolume struct offset");
static_assert(offsetof(CFTDZenqDepthMarketDataField, BandingUpperPrice) == 560, "CFTDZenqDepthMarketDataField::BandingUpperPrice struct offset");
static_assert(offsetof(CFTDZenqDepthMarketDataField, BandingLowerPrice) == 568, "CFTDZenqDepthMarketDataField::BandingLowerPrice struct offset");
static_assert(offsetof(CFTDZenqDepthMarketDataField, ReferencePrice) == 576, "CFTDZenqDepthMarketDataField::ReferencePrice struct offset");
static_assert(offsetof(CFTDZenqDepthMarketDataField, ExchangeID) == 584, "CFTDZenqDepthMarketDataField::ExchangeID struct offset");

static void DescribeMembers_CFTDZenqDepthMarketDataField() {
  DescribeFtdMembers(CFTDZenqDepthMarketDataField::m_Describe, kMembers_CFTDZenqDepthMarketDataField);
  REGISTER_FIELD(CFTDZenqDepthMarketDataField);
}

void RegisterField_CFTDZenqDepthMarketDataField() {
  BuildFtdDescribe(&CFTDZenqDepthMarketDataField::m_Describe, 0x3051, sizeof(CFTDZenqDepthMarketDataField), "CFTDZenqDepthMarketDataField",
                   "\xC9\xEE\xB6\xC8\xD0\xD0\xC7\xE9", DescribeMembers_CFTDZenqDepthMarketDataField);
}

// ---- CFTDZenqSpecificInstrumentField (0x3052)
static constexpr TFtdMemberSpec kMembers_CFTDZenqSpecificInstrumentField[] = {
    {MT_CHARS, offsetof(CFTDZenqSpecificInstrumentField, InstrumentID), sizeof(CFTDZenqSpecificInstrumentField::InstrumentID), "InstrumentID"},
};
static_assert(sizeof(CFTDZenqSpecificInstrumentField) == 41, "CFTDZenqSpecificInstrumentField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqSpecificInstrumentField) == 41, "CFTDZenqSpecificInstrumentField wire size");
static_assert(offsetof(CFTDZenqSpecificInstrumentField, InstrumentID) == 0, "CFTDZenqSpecificInstrumentField::InstrumentID struct offset");

static void DescribeMembers_CFTDZenqSpecificInstrumentField() {
  DescribeFtdMembers(CFTDZenqSpecificInstrumentField::m_Describe, kMembers_CFTDZenqSpecificInstrumentField);
  REGISTER_FIELD(CFTDZenqSpecificInstrumentField);
}

void RegisterField_CFTDZenqSpecificInstrumentField() {
  BuildFtdDescribe(&CFTDZenqSpecificInstrumentField::m_Describe, 0x3052, sizeof(CFTDZenqSpecificInstrumentField), "CFTDZenqSpecificInstrumentField",
                   "\xB6\xA9\xD4\xC4\xBA\xCF\xD4\xBC\xB5\xC4\xCF\xE0\xB9\xD8\xD0\xC5\xCF\xA2", DescribeMembers_CFTDZenqSpecificInstrumentField);
}

// ---- CFTDZenqMultiChannelHeartBeatField (0x3053)
static constexpr TFtdMemberSpec kMembers_CFTDZenqMultiChannelHeartBeatField[] = {
    {MT_INT32, offsetof(CFTDZenqMultiChannelHeartBeatField, ZenqMultiChannelHeartBeatTimeOut), sizeof(CFTDZenqMultiChannelHeartBeatField::ZenqMultiChannelHeartBeatTimeOut), "ZenqMultiChannelHeartBeatTimeOut"},
};
static_assert(sizeof(CFTDZenqMultiChannelHeartBeatField) == 4, "CFTDZenqMultiChannelHeartBeatField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqMultiChannelHeartBeatField) == 4, "CFTDZenqMultiChannelHeartBeatField wire size");
static_assert(offsetof(CFTDZenqMultiChannelHeartBeatField, ZenqMultiChannelHeartBeatTimeOut) == 0, "CFTDZenqMultiChannelHeartBeatField::ZenqMultiChannelHeartBeatTimeOut struct offset");

static void DescribeMembers_CFTDZenqMultiChannelHeartBeatField() {
  DescribeFtdMembers(CFTDZenqMultiChannelHeartBeatField::m_Describe, kMembers_CFTDZenqMultiChannelHeartBeatField);
  REGISTER_FIELD(CFTDZenqMultiChannelHeartBeatField);
}

void RegisterField_CFTDZenqMultiChannelHeartBeatField() {
  BuildFtdDescribe(&CFTDZenqMultiChannelHeartBeatField::m_Describe, 0x3053, sizeof(CFTDZenqMultiChannelHeartBeatField), "CFTDZenqMultiChannelHeartBeatField",
                   "\xB6\xE0\xB2\xA5\xCD\xA8\xB5\xC0\xD0\xC4\xCC\xF8", DescribeMembers_CFTDZenqMultiChannelHeartBeatField);
}

// ---- CFTDZenqReqMarketTopicField (0x3054)
static constexpr TFtdMemberSpec kMembers_CFTDZenqReqMarketTopicField[] = {
    {MT_CHARS, offsetof(CFTDZenqReqMarketTopicField, ExchangeID), sizeof(CFTDZenqReqMarketTopicField::ExchangeID), "ExchangeID"},
};
static_assert(sizeof(CFTDZenqReqMarketTopicField) == 11, "CFTDZenqReqMarketTopicField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqReqMarketTopicField) == 11, "CFTDZenqReqMarketTopicField wire size");
static_assert(offsetof(CFTDZenqReqMarketTopicField, ExchangeID) == 0, "CFTDZenqReqMarketTopicField::ExchangeID struct offset");

static void DescribeMembers_CFTDZenqReqMarketTopicField() {
  DescribeFtdMembers(CFTDZenqReqMarketTopicField::m_Describe, kMembers_CFTDZenqReqMarketTopicField);
  REGISTER_FIELD(CFTDZenqReqMarketTopicField);
}

void RegisterField_CFTDZenqReqMarketTopicField() {
  BuildFtdDescribe(&CFTDZenqReqMarketTopicField::m_Describe, 0x3054, sizeof(CFTDZenqReqMarketTopicField), "CFTDZenqReqMarketTopicField",
                   "\xBB\xF1\xC8\xA1\xD0\xD0\xC7\xE9\xB6\xA9\xD4\xC4\xBA\xC5\xC7\xEB\xC7\xF3", DescribeMembers_CFTDZenqReqMarketTopicField);
}

// ---- CFTDZenqRspMarketTopicField (0x3055)
static constexpr TFtdMemberSpec kMembers_CFTDZenqRspMarketTopicField[] = {
    {MT_CHARS, offsetof(CFTDZenqRspMarketTopicField, ExchangeID), sizeof(CFTDZenqRspMarketTopicField::ExchangeID), "ExchangeID"},
    {MT_INT32, offsetof(CFTDZenqRspMarketTopicField, TopicID), sizeof(CFTDZenqRspMarketTopicField::TopicID), "TopicID"},
};
static_assert(sizeof(CFTDZenqRspMarketTopicField) == 16, "CFTDZenqRspMarketTopicField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqRspMarketTopicField) == 15, "CFTDZenqRspMarketTopicField wire size");
static_assert(offsetof(CFTDZenqRspMarketTopicField, ExchangeID) == 0, "CFTDZenqRspMarketTopicField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqRspMarketTopicField, TopicID) == 12, "CFTDZenqRspMarketTopicField::TopicID struct offset");

static void DescribeMembers_CFTDZenqRspMarketTopicField() {
  DescribeFtdMembers(CFTDZenqRspMarketTopicField::m_Describe, kMembers_CFTDZenqRspMarketTopicField);
  REGISTER_FIELD(CFTDZenqRspMarketTopicField);
}

void RegisterField_CFTDZenqRspMarketTopicField() {
  BuildFtdDescribe(&CFTDZenqRspMarketTopicField::m_Describe, 0x3055, sizeof(CFTDZenqRspMarketTopicField), "CFTDZenqRspMarketTopicField",
                   "\xBB\xF1\xC8\xA1\xD0\xD0\xC7\xE9\xB6\xA9\xD4\xC4\xBA\xC5\xD3\xA6\xB4\xF0", DescribeMembers_CFTDZenqRspMarketTopicField);
}

// ---- CFTDZenqMarketDataBandingField (0x3056)
static constexpr TFtdMemberSpec kMembers_CFTDZenqMarketDataBandingField[] = {
    {MT_DOUBLE, offsetof(CFTDZenqMarketDataBandingField, BandingUpperPrice), sizeof(CFTDZenqMarketDataBandingField::BandingUpperPrice), "BandingUpperPrice"},
    {MT_DOUBLE, offsetof(CFTDZenqMarketDataBandingField, BandingLowerPrice), sizeof(CFTDZenqMarketDataBandingField::BandingLowerPrice), "BandingLowerPrice"},
    {MT_DOUBLE, offsetof(CFTDZenqMarketDataBandingField, ReferencePrice), sizeof(CFTDZenqMarketDataBandingField::ReferencePrice), "ReferencePrice"},
};
static_assert(sizeof(CFTDZenqMarketDataBandingField) == 24, "CFTDZenqMarketDataBandingField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqMarketDataBandingField) == 24, "CFTDZenqMarketDataBandingField wire size");
static_assert(offsetof(CFTDZenqMarketDataBandingField, BandingUpperPrice) == 0, "CFTDZenqMarketDataBandingField::BandingUpperPrice struct offset");
static_assert(offsetof(CFTDZenqMarketDataBandingField, BandingLowerPrice) == 8, "CFTDZenqMarketDataBandingField::BandingLowerPrice struct offset");
static_assert(offsetof(CFTDZenqMarketDataBandingField, ReferencePrice) == 16, "CFTDZenqMarketDataBandingField::ReferencePrice struct offset");

static void DescribeMembers_CFTDZenqMarketDataBandingField() {
  DescribeFtdMembers(CFTDZenqMarketDataBandingField::m_Describe, kMembers_CFTDZenqMarketDataBandingField);
  REGISTER_FIELD(CFTDZenqMarketDataBandingField);
}

void RegisterField_CFTDZenqMarketDataBandingField() {
  BuildFtdDescribe(&CFTDZenqMarketDataBandingField::m_Describe, 0x3056, sizeof(CFTDZenqMarketDataBandingField), "CFTDZenqMarketDataBandingField",
                   "\xB2\xA8\xB6\xAF\xB4\xF8\xCA\xF4\xD0\xD4", DescribeMembers_CFTDZenqMarketDataBandingField);
}

// ---- CFTDZenqInputMarginCombActionField (0x3204)
static constexpr TFtdMemberSpec kMembers_CFTDZenqInputMarginCombActionField[] = {
    {MT_CHARS, offsetof(CFTDZenqInputMarginCombActionField, BrokerID), sizeof(CFTDZenqInputMarginCombActionField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqInputMarginCombActionField, ExchangeID), sizeof(CFTDZenqInputMarginCombActionField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqInputMarginCombActionField, UserID), sizeof(CFTDZenqInputMarginCombActionField::UserID), "UserID"},
    {MT_CHARS, offsetof(CFTDZenqInputMarginCombActionField, InvestorID), sizeof(CFTDZenqInputMarginCombActionField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqInputMarginCombActionField, HedgeFlag), sizeof(CFTDZenqInputMarginCombActionField::HedgeFlag), "HedgeFlag"},
    {MT_CHARS, offsetof(CFTDZenqInputMarginCombActionField, UserActionLocalID), sizeof(CFTDZenqInputMarginCombActionField::UserActionLocalID), "UserActionLocalID"},
    {MT_CHARS, offsetof(CFTDZenqInputMarginCombActionField, CombInstrumentID), sizeof(CFTDZenqInputMarginCombActionField::CombInstrumentID), "CombInstrumentID"},
    {MT_INT32, offsetof(CFTDZenqInputMarginCombActionField, CombVolume), sizeof(CFTDZenqInputMarginCombActionField::CombVolume), "CombVolume"},
    {MT_CHARS, offsetof(CFTDZenqInputMarginCombActionField, CombDirection), sizeof(CFTDZenqInputMarginCombActionField::CombDirection), "CombDirection"},
    {MT_CHARS, offsetof(CFTDZenqInputMarginCombActionField, ActionLocalID), sizeof(CFTDZenqInputMarginCombActionField::ActionLocalID), "ActionLocalID"},
    {MT_CHARS, offsetof(CFTDZenqInputMarginCombActionField, OrderSysID), sizeof(CFTDZenqInputMarginCombActionField::OrderSysID), "OrderSysID"},
    {MT_CHARS, offsetof(CFTDZenqInputMarginCombActionField, CombActionStatus), sizeof(CFTDZenqInputMarginCombActionField::CombActionStatus), "CombActionStatus"},
    {MT_CHARS, offsetof(CFTDZenqInputMarginCombActionField, Direction), sizeof(CFTDZenqInputMarginCombActionField::Direction), "Direction"},
    {MT_CHARS, offsetof(CFTDZenqInputMarginCombActionField, ClientID), sizeof(CFTDZenqInputMarginCombActionField::ClientID), "ClientID"},
};
static_assert(sizeof(CFTDZenqInputMarginCombActionField) == 232, "CFTDZenqInputMarginCombActionField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqInputMarginCombActionField) == 230, "CFTDZenqInputMarginCombActionField wire size");
static_assert(offsetof(CFTDZenqInputMarginCombActionField, BrokerID) == 0, "CFTDZenqInputMarginCombActionField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqInputMarginCombActionField, ExchangeID) == 11, "CFTDZenqInputMarginCombActionField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqInputMarginCombActionField, UserID) == 22, "CFTDZenqInputMarginCombActionField::UserID struct offset");
static_assert(offsetof(CFTDZenqInputMarginCombActionField, InvestorID) == 38, "CFTDZenqInputMarginCombActionField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqInputMarginCombActionField, HedgeFlag) == 57, "CFTDZenqInputMarginCombActionField::HedgeFlag struct offset");
static_assert(offsetof(CFTDZenqInputMarginCombActionField, UserActionLocalID) == 58, "CFTDZenqInputMarginCombActionField::UserActionLocalID struct offset");
static_assert(offsetof(CFTDZenqInputMarginCombActionField, CombInstrumentID) == 79, "CFTDZenqInputMarginCombActionField::CombInstrumentID struct offset");
static_assert(offsetof(CFTDZenqInputMarginCombActionField, CombVolume) == 160, "CFTDZenqInputMarginCombActionField::CombVolume struct offset");
static_assert(offsetof(CFTDZenqInputMarginCombActionField, CombDirection) == 164, "CFTDZenqInputMarginCombActionField::CombDirection struct offset");
static_assert(offsetof(CFTDZenqInputMarginCombActionField, ActionLocalID) == 165, "CFTDZenqInputMarginCombActionField::ActionLocalID struct offset");
static_assert(offsetof(CFTDZenqInputMarginCombActionField, OrderSysID) == 178, "CFTDZenqInputMarginCombActionField::OrderSysID struct offset");
static_assert(offsetof(CFTDZenqInputMarginCombActionField, CombActionStatus) == 209, "CFTDZenqInputMarginCombActionField::CombActionStatus struct offset");
static_assert(offsetof(CFTDZenqInputMarginCombActionField, Direction) == 210, "CFTDZenqInputMarginCombActionField::Direction struct offset");
static_assert(offsetof(CFTDZenqInputMarginCombActionField, ClientID) == 211, "CFTDZenqInputMarginCombActionField::ClientID struct offset");

static void DescribeMembers_CFTDZenqInputMarginCombActionField() {
  DescribeFtdMembers(CFTDZenqInputMarginCombActionField::m_Describe, kMembers_CFTDZenqInputMarginCombActionField);
  REGISTER_FIELD(CFTDZenqInputMarginCombActionField);
}

void RegisterField_CFTDZenqInputMarginCombActionField() {
  BuildFtdDescribe(&CFTDZenqInputMarginCombActionField::m_Describe, 0x3204, sizeof(CFTDZenqInputMarginCombActionField), "CFTDZenqInputMarginCombActionField",
                   "\xC9\xEA\xC7\xEB\xD7\xE9\xBA\xCF", DescribeMembers_CFTDZenqInputMarginCombActionField);
}

// ---- CFTDZenqQryInvestorCombPositionField (0x3205)
static constexpr TFtdMemberSpec kMembers_CFTDZenqQryInvestorCombPositionField[] = {
    {MT_CHARS, offsetof(CFTDZenqQryInvestorCombPositionField, BrokerID), sizeof(CFTDZenqQryInvestorCombPositionField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqQryInvestorCombPositionField, ExchangeID), sizeof(CFTDZenqQryInvestorCombPositionField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqQryInvestorCombPositionField, InvestorID), sizeof(CFTDZenqQryInvestorCombPositionField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqQryInvestorCombPositionField, HedgeFlag), sizeof(CFTDZenqQryInvestorCombPositionField::HedgeFlag), "HedgeFlag"},
    {MT_CHARS, offsetof(CFTDZenqQryInvestorCombPositionField, CombInstrumentID), sizeof(CFTDZenqQryInvestorCombPositionField::CombInstrumentID), "CombInstrumentID"},
    {MT_CHARS, offsetof(CFTDZenqQryInvestorCombPositionField, ClientID), sizeof(CFTDZenqQryInvestorCombPositionField::ClientID), "ClientID"},
};
static_assert(sizeof(CFTDZenqQryInvestorCombPositionField) == 102, "CFTDZenqQryInvestorCombPositionField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqQryInvestorCombPositionField) == 102, "CFTDZenqQryInvestorCombPositionField wire size");
static_assert(offsetof(CFTDZenqQryInvestorCombPositionField, BrokerID) == 0, "CFTDZenqQryInvestorCombPositionField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqQryInvestorCombPositionField, ExchangeID) == 11, "CFTDZenqQryInvestorCombPositionField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqQryInvestorCombPositionField, InvestorID) == 22, "CFTDZenqQryInvestorCombPositionField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqQryInvestorCombPositionField, HedgeFlag) == 41, "CFTDZenqQryInvestorCombPositionField::HedgeFlag struct offset");
static_assert(offsetof(CFTDZenqQryInvestorCombPositionField, CombInstrumentID) == 42, "CFTDZenqQryInvestorCombPositionField::CombInstrumentID struct offset");
static_assert(offsetof(CFTDZenqQryInvestorCombPositionField, ClientID) == 83, "CFTDZenqQryInvestorCombPositionField::ClientID struct offset");

static void DescribeMembers_CFTDZenqQryInvestorCombPositionField() {
  DescribeFtdMembers(CFTDZenqQryInvestorCombPositionField::m_Describe, kMembers_CFTDZenqQryInvestorCombPositionField);
  REGISTER_FIELD(CFTDZenqQryInvestorCombPositionField);
}

void RegisterField_CFTDZenqQryInvestorCombPositionField() {
  BuildFtdDescribe(&CFTDZenqQryInvestorCombPositionField::m_Describe, 0x3205, sizeof(CFTDZenqQryInvestorCombPositionField), "CFTDZenqQryInvestorCombPositionField",
                   "\xBD\xBB\xD2\xD7\xB1\xE0\xC2\xEB\xD7\xE9\xBA\xCF\xB3\xD6\xB2\xD6\xB2\xE9\xD1\xAF", DescribeMembers_CFTDZenqQryInvestorCombPositionField);
}

// ---- CFTDZenqRspInvestorCombPositionField (0x3206)
static constexpr TFtdMemberSpec kMembers_CFTDZenqRspInvestorCombPositionField[] = {
    {MT_CHARS, offsetof(CFTDZenqRspInvestorCombPositionField, BrokerID), sizeof(CFTDZenqRspInvestorCombPositionField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqRspInvestorCombPositionField, ExchangeID), sizeof(CFTDZenqRspInvestorCombPositionField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqRspInvestorCombPositionField, Direction), sizeof(CFTDZenqRspInvestorCombPositionField::Direction), "Direction"},
    {MT_CHARS, offsetof(CFTDZenqRspInvestorCombPositionField, InvestorID), sizeof(CFTDZenqRspInvestorCombPositionField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqRspInvestorCombPositionField, HedgeFlag), sizeof(CFTDZenqRspInvestorCombPositionField::HedgeFlag), "HedgeFlag"},
    {MT_CHARS, offsetof(CFTDZenqRspInvestorCombPositionField, ClientID), sizeof(CFTDZenqRspInvestorCombPositionField::ClientID), "ClientID"},
    {MT_CHARS, offsetof(CFTDZenqRspInvestorCombPositionField, CombInstrumentID), sizeof(CFTDZenqRspInvestorCombPositionField::CombInstrumentID), "CombInstrumentID"},
    {MT_CHARS, offsetof(CFTDZenqRspInvestorCombPositionField, Leg1InstrumentID), sizeof(CFTDZenqRspInvestorCombPositionField::Leg1InstrumentID), "Leg1InstrumentID"},
    {MT_CHARS, offsetof(CFTDZenqRspInvestorCombPositionField, Leg2InstrumentID), sizeof(CFTDZenqRspInvestorCombPositionField::Leg2InstrumentID), "Leg2InstrumentID"},
    {MT_INT32, offsetof(CFTDZenqRspInvestorCombPositionField, CombPosition), sizeof(CFTDZenqRspInvestorCombPositionField::CombPosition), "CombPosition"},
    {MT_INT32, offsetof(CFTDZenqRspInvestorCombPositionField, CombFrozenPosition), sizeof(CFTDZenqRspInvestorCombPositionField::CombFrozenPosition), "CombFrozenPosition"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInvestorCombPositionField, CombFreeMargin), sizeof(CFTDZenqRspInvestorCombPositionField::CombFreeMargin), "CombFreeMargin"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInvestorCombPositionField, CombFreeMarginExchange), sizeof(CFTDZenqRspInvestorCombPositionField::CombFreeMarginExchange), "CombFreeMarginExchange"},
};
static_assert(sizeof(CFTDZenqRspInvestorCombPositionField) == 216, "CFTDZenqRspInvestorCombPositionField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqRspInvestorCombPositionField) == 209, "CFTDZenqRspInvestorCombPositionField wire size");
static_assert(offsetof(CFTDZenqRspInvestorCombPositionField, BrokerID) == 0, "CFTDZenqRspInvestorCombPositionField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqRspInvestorCombPositionField, ExchangeID) == 11, "CFTDZenqRspInvestorCombPositionField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqRspInvestorCombPositionField, Direction) == 22, "CFTDZenqRspInvestorCombPositionField::Direction struct offset");
static_assert(offsetof(CFTDZenqRspInvestorCombPositionField, InvestorID) == 23, "CFTDZenqRspInvestorCombPositionField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqRspInvestorCombPositionField, HedgeFlag) == 42, "CFTDZenqRspInvestorCombPositionField::HedgeFlag struct offset");
static_assert(offsetof(CFTDZenqRspInvestorCombPositionField, ClientID) == 43, "CFTDZenqRspInvestorCombPositionField::ClientID struct offset");
static_assert(offsetof(CFTDZenqRspInvestorCombPositionField, CombInstrumentID) == 62, "CFTDZenqRspInvestorCombPositionField::CombInstrumentID struct offset");
static_assert(offsetof(CFTDZenqRspInvestorCombPositionField, Leg1InstrumentID) == 103, "CFTDZenqRspInvestorCombPositionField::Leg1InstrumentID struct offset");
static_assert(offsetof(CFTDZenqRspInvestorCombPositionField, Leg2InstrumentID) == 144, "CFTDZenqRspInvestorCombPositionField::Leg2InstrumentID struct offset");
static_assert(offsetof(CFTDZenqRspInvestorCombPositionField, CombPosition) == 188, "CFTDZenqRspInvestorCombPositionField::CombPosition struct offset");
static_assert(offsetof(CFTDZenqRspInvestorCombPositionField, CombFrozenPosition) == 192, "CFTDZenqRspInvestorCombPositionField::CombFrozenPosition struct offset");
static_assert(offsetof(CFTDZenqRspInvestorCombPositionField, CombFreeMargin) == 200, "CFTDZenqRspInvestorCombPositionField::CombFreeMargin struct offset");
static_assert(offsetof(CFTDZenqRspInvestorCombPositionField, CombFreeMarginExchange) == 208, "CFTDZenqRspInvestorCombPositionField::CombFreeMarginExchange struct offset");

static void DescribeMembers_CFTDZenqRspInvestorCombPositionField() {
  DescribeFtdMembers(CFTDZenqRspInvestorCombPositionField::m_Describe, kMembers_CFTDZenqRspInvestorCombPositionField);
  REGISTER_FIELD(CFTDZenqRspInvestorCombPositionField);
}

void RegisterField_CFTDZenqRspInvestorCombPositionField() {
  BuildFtdDescribe(&CFTDZenqRspInvestorCombPositionField::m_Describe, 0x3206, sizeof(CFTDZenqRspInvestorCombPositionField), "CFTDZenqRspInvestorCombPositionField",
                   "\xBD\xBB\xD2\xD7\xB1\xE0\xC2\xEB\xD7\xE9\xBA\xCF\xB3\xD6\xB2\xD6\xB2\xE9\xD1\xAF\xD3\xA6\xB4\xF0", DescribeMembers_CFTDZenqRspInvestorCombPositionField);
}

// ---- CFTDZenqMarginCombinationLegField (0x3207)
static constexpr TFtdMemberSpec kMembers_CFTDZenqMarginCombinationLegField[] = {
    {MT_CHARS, offsetof(CFTDZenqMarginCombinationLegField, ExchangeID), sizeof(CFTDZenqMarginCombinationLegField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqMarginCombinationLegField, CombInstrumentID), sizeof(CFTDZenqMarginCombinationLegField::CombInstrumentID), "CombInstrumentID"},
    {MT_INT32, offsetof(CFTDZenqMarginCombinationLegField, LegID), sizeof(CFTDZenqMarginCombinationLegField::LegID), "LegID"},
    {MT_CHARS, offsetof(CFTDZenqMarginCombinationLegField, LegInstrumentID), sizeof(CFTDZenqMarginCombinationLegField::LegInstrumentID), "LegInstrumentID"},
    {MT_CHARS, offsetof(CFTDZenqMarginCombinationLegField, Direction), sizeof(CFTDZenqMarginCombinationLegField::Direction), "Direction"},
    {MT_INT32, offsetof(CFTDZenqMarginCombinationLegField, LegMultiple), sizeof(CFTDZenqMarginCombinationLegField::LegMultiple), "LegMultiple"},
    {MT_INT32, offsetof(CFTDZenqMarginCombinationLegField, Priority), sizeof(CFTDZenqMarginCombinationLegField::Priority), "Priority"},
};
static_assert(sizeof(CFTDZenqMarginCombinationLegField) == 108, "CFTDZenqMarginCombinationLegField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqMarginCombinationLegField) == 106, "CFTDZenqMarginCombinationLegField wire size");
static_assert(offsetof(CFTDZenqMarginCombinationLegField, ExchangeID) == 0, "CFTDZenqMarginCombinationLegField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqMarginCombinationLegField, CombInstrumentID) == 11, "CFTDZenqMarginCombinationLegField::CombInstrumentID struct offset");
static_assert(offsetof(CFTDZenqMarginCombinationLegField, LegID) == 52, "CFTDZenqMarginCombinationLegField::LegID struct offset");
static_assert(offsetof(CFTDZenqMarginCombinationLegField, LegInstrumentID) == 56, "CFTDZenqMarginCombinationLegField::LegInstrumentID struct offset");
static_assert(offsetof(CFTDZenqMarginCombinationLegField, Direction) == 97, "CFTDZenqMarginCombinationLegField::Direction struct offset");
static_assert(offsetof(CFTDZenqMarginCombinationLegField, LegMultiple) == 100, "CFTDZenqMarginCombinationLegField::LegMultiple struct offset");
static_assert(offsetof(CFTDZenqMarginCombinationLegField, Priority) == 104, "CFTDZenqMarginCombinationLegField::Priority struct offset");

static void DescribeMembers_CFTDZenqMarginCombinationLegField() {
  DescribeFtdMembers(CFTDZenqMarginCombinationLegField::m_Describe, kMembers_CFTDZenqMarginCombinationLegField);
  REGISTER_FIELD(CFTDZenqMarginCombinationLegField);
}

void RegisterField_CFTDZenqMarginCombinationLegField() {
  BuildFtdDescribe(&CFTDZenqMarginCombinationLegField::m_Describe, 0x3207, sizeof(CFTDZenqMarginCombinationLegField), "CFTDZenqMarginCombinationLegField",
                   "\xD7\xE9\xBA\xCF\xB9\xE6\xD4\xF2", DescribeMembers_CFTDZenqMarginCombinationLegField);
}

// ---- CFTDZenqQryInvestorLegPositionField (0x3208)
static constexpr TFtdMemberSpec kMembers_CFTDZenqQryInvestorLegPositionField[] = {
    {MT_CHARS, offsetof(CFTDZenqQryInvestorLegPositionField, BrokerID), sizeof(CFTDZenqQryInvestorLegPositionField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqQryInvestorLegPositionField, ExchangeID), sizeof(CFTDZenqQryInvestorLegPositionField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqQryInvestorLegPositionField, InvestorID), sizeof(CFTDZenqQryInvestorLegPositionField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqQryInvestorLegPositionField, HedgeFlag), sizeof(CFTDZenqQryInvestorLegPositionField::HedgeFlag), "HedgeFlag"},
    {MT_CHARS, offsetof(CFTDZenqQryInvestorLegPositionField, LegInstrumentID), sizeof(CFTDZenqQryInvestorLegPositionField::LegInstrumentID), "LegInstrumentID"},
    {MT_CHARS, offsetof(CFTDZenqQryInvestorLegPositionField, ClientID), sizeof(CFTDZenqQryInvestorLegPositionField::ClientID), "ClientID"},
};
static_assert(sizeof(CFTDZenqQryInvestorLegPositionField) == 102, "CFTDZenqQryInvestorLegPositionField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqQryInvestorLegPositionField) == 102, "CFTDZenqQryInvestorLegPositionField wire size");
static_assert(offsetof(CFTDZenqQryInvestorLegPositionField, BrokerID) == 0, "CFTDZenqQryInvestorLegPositionField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqQryInvestorLegPositionField, ExchangeID) == 11, "CFTDZenqQryInvestorLegPositionField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqQryInvestorLegPositionField, InvestorID) == 22, "CFTDZenqQryInvestorLegPositionField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqQryInvestorLegPositionField, HedgeFlag) == 41, "CFTDZenqQryInvestorLegPositionField::HedgeFlag struct offset");
static_assert(offsetof(CFTDZenqQryInvestorLegPositionField, LegInstrumentID) == 42, "CFTDZenqQryInvestorLegPositionField::LegInstrumentID struct offset");
static_assert(offsetof(CFTDZenqQryInvestorLegPositionField, ClientID) == 83, "CFTDZenqQryInvestorLegPositionField::ClientID struct offset");

static void DescribeMembers_CFTDZenqQryInvestorLegPositionField() {
  DescribeFtdMembers(CFTDZenqQryInvestorLegPositionField::m_Describe, kMembers_CFTDZenqQryInvestorLegPositionField);
  REGISTER_FIELD(CFTDZenqQryInvestorLegPositionField);
}

void RegisterField_CFTDZenqQryInvestorLegPositionField() {
  BuildFtdDescribe(&CFTDZenqQryInvestorLegPositionField::m_Describe, 0x3208, sizeof(CFTDZenqQryInvestorLegPositionField), "CFTDZenqQryInvestorLegPositionField",
                   "\xBD\xBB\xD2\xD7\xB1\xE0\xC2\xEB\xB5\xA5\xCD\xC8\xB3\xD6\xB2\xD6\xB2\xE9\xD1\xAF", DescribeMembers_CFTDZenqQryInvestorLegPositionField);
}

// ---- CFTDZenqRspInvestorLegPositionField (0x3209)
static constexpr TFtdMemberSpec kMembers_CFTDZenqRspInvestorLegPositionField[] = {
    {MT_CHARS, offsetof(CFTDZenqRspInvestorLegPositionField, BrokerID), sizeof(CFTDZenqRspInvestorLegPositionField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqRspInvestorLegPositionField, ExchangeID), sizeof(CFTDZenqRspInvestorLegPositionField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqRspInvestorLegPositionField, InvestorID), sizeof(CFTDZenqRspInvestorLegPositionField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqRspInvestorLegPositionField, HedgeFlag), sizeof(CFTDZenqRspInvestorLegPositionField::HedgeFlag), "HedgeFlag"},
    {MT_CHARS, offsetof(CFTDZenqRspInvestorLegPositionField, ClientID), sizeof(CFTDZenqRspInvestorLegPositionField::ClientID), "ClientID"},
    {MT_CHARS, offsetof(CFTDZenqRspInvestorLegPositionField, InstrumentID), sizeof(CFTDZenqRspInvestorLegPositionField::InstrumentID), "InstrumentID"},
    {MT_INT32, offsetof(CFTDZenqRspInvestorLegPositionField, LongPosition), sizeof(CFTDZenqRspInvestorLegPositionField::LongPosition), "LongPosition"},
    {MT_INT32, offsetof(CFTDZenqRspInvestorLegPositionField, ShortPosition), sizeof(CFTDZenqRspInvestorLegPositionField::ShortPosition), "ShortPosition"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInvestorLegPositionField, LongMargin), sizeof(CFTDZenqRspInvestorLegPositionField::LongMargin), "LongMargin"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInvestorLegPositionField, ShortMargin), sizeof(CFTDZenqRspInvestorLegPositionField::ShortMargin), "ShortMargin"},
    {MT_INT32, offsetof(CFTDZenqRspInvestorLegPositionField, LongFrozenPosition), sizeof(CFTDZenqRspInvestorLegPositionField::LongFrozenPosition), "LongFrozenPosition"},
    {MT_INT32, offsetof(CFTDZenqRspInvestorLegPositionField, ShortFrozenPosition), sizeof(CFTDZenqRspInvestorLegPositionField::ShortFrozenPosition), "ShortFrozenPosition"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInvestorLegPositionField, LongFrozenMargin), sizeof(CFTDZenqRspInvestorLegPositionField::LongFrozenMargin), "LongFrozenMargin"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInvestorLegPositionField, ShortFrozenMargin), sizeof(CFTDZenqRspInvestorLegPositionField::ShortFrozenMargin), "ShortFrozenMargin"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInvestorLegPositionField, LongMarginExchange), sizeof(CFTDZenqRspInvestorLegPositionField::LongMarginExchange), "LongMarginExchange"},
    {MT_DOUBLE, offsetof(CFTDZenqRspInvestorLegPositionField, ShortMarginExchange), sizeof(CFTDZenqRspInvestorLegPositionField::ShortMarginExchange), "ShortMarginExchange"},
};
static_assert(sizeof(CFTDZenqRspInvestorLegPositionField) == 168, "CFTDZenqRspInvestorLegPositionField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqRspInvestorLegPositionField) == 166, "CFTDZenqRspInvestorLegPositionField wire size");
static_assert(offsetof(CFTDZenqRspInvestorLegPositionField, BrokerID) == 0, "CFTDZenqRspInvestorLegPositionField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqRspInvestorLegPositionField, ExchangeID) == 11, "CFTDZenqRspInvestorLegPositionField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqRspInvestorLegPositionField, InvestorID) == 22, "CFTDZenqRspInvestorLegPositionField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqRspInvestorLegPositionField, HedgeFlag) == 41, "CFTDZenqRspInvestorLegPositionField::HedgeFlag struct offset");
static_assert(offsetof(CFTDZenqRspInvestorLegPositionField, ClientID) == 42, "CFTDZenqRspInvestorLegPositionField::ClientID struct offset");
static_assert(offsetof(CFTDZenqRspInvestorLegPositionField, InstrumentID) == 61, "CFTDZenqRspInvestorLegPositionField::InstrumentID struct offset");
static_assert(offsetof(CFTDZenqRspInvestorLegPositionField, LongPosition) == 104, "CFTDZenqRspInvestorLegPositionField::LongPosition struct offset");
static_assert(offsetof(CFTDZenqRspInvestorLegPositionField, ShortPosition) == 108, "CFTDZenqRspInvestorLegPositionField::ShortPosition struct offset");
static_assert(offsetof(CFTDZenqRspInvestorLegPositionField, LongMargin) == 112, "CFTDZenqRspInvestorLegPositionField::LongMargin struct offset");
static_assert(offsetof(CFTDZenqRspInvestorLegPositionField, ShortMargin) == 120, "CFTDZenqRspInvestorLegPositionField::ShortMargin struct offset");
static_assert(offsetof(CFTDZenqRspInvestorLegPositionField, LongFrozenPosition) == 128, "CFTDZenqRspInvestorLegPositionField::LongFrozenPosition struct offset");
static_assert(offsetof(CFTDZenqRspInvestorLegPositionField, ShortFrozenPosition) == 132, "CFTDZenqRspInvestorLegPositionField::ShortFrozenPosition struct offset");
static_assert(offsetof(CFTDZenqRspInvestorLegPositionField, LongFrozenMargin) == 136, "CFTDZenqRspInvestorLegPositionField::LongFrozenMargin struct offset");
static_assert(offsetof(CFTDZenqRspInvestorLegPositionField, ShortFrozenMargin) == 144, "CFTDZenqRspInvestorLegPositionField::ShortFrozenMargin struct offset");
static_assert(offsetof(CFTDZenqRspInvestorLegPositionField, LongMarginExchange) == 152, "CFTDZenqRspInvestorLegPositionField::LongMarginExchange struct offset");
static_assert(offsetof(CFTDZenqRspInvestorLegPositionField, ShortMarginExchange) == 160, "CFTDZenqRspInvestorLegPositionField::ShortMarginExchange struct offset");

static void DescribeMembers_CFTDZenqRspInvestorLegPositionField() {
  DescribeFtdMembers(CFTDZenqRspInvestorLegPositionField::m_Describe, kMembers_CFTDZenqRspInvestorLegPositionField);
  REGISTER_FIELD(CFTDZenqRspInvestorLegPositionField);
}

void RegisterField_CFTDZenqRspInvestorLegPositionField() {
  BuildFtdDescribe(&CFTDZenqRspInvestorLegPositionField::m_Describe, 0x3209, sizeof(CFTDZenqRspInvestorLegPositionField), "CFTDZenqRspInvestorLegPositionField",
                   "\xBD\xBB\xD2\xD7\xB1\xE0\xC2\xEB\xB5\xA5\xCD\xC8\xB3\xD6\xB2\xD6\xB2\xE9\xD1\xAF\xD3\xA6\xB4\xF0", DescribeMembers_CFTDZenqRspInvestorLegPositionField);
}

// ---- CFTDZenqQryZenqInstrumentGroupField (0x320A)
static constexpr TFtdMemberSpec kMembers_CFTDZenqQryZenqInstrumentGroupField[] = {
    {MT_CHARS, offsetof(CFTDZenqQryZenqInstrumentGroupField, ExchangeID), sizeof(CFTDZenqQryZenqInstrumentGroupField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqQryZenqInstrumentGroupField, BrokerID), sizeof(CFTDZenqQryZenqInstrumentGroupField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqQryZenqInstrumentGroupField, InstrumentID), sizeof(CFTDZenqQryZenqInstrumentGroupField::InstrumentID), "InstrumentID"},
};
static_assert(sizeof(CFTDZenqQryZenqInstrumentGroupField) == 63, "CFTDZenqQryZenqInstrumentGroupField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqQryZenqInstrumentGroupField) == 63, "CFTDZenqQryZenqInstrumentGroupField wire size");
static_assert(offsetof(CFTDZenqQryZenqInstrumentGroupField, ExchangeID) == 0, "CFTDZenqQryZenqInstrumentGroupField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqQryZenqInstrumentGroupField, BrokerID) == 11, "CFTDZenqQryZenqInstrumentGroupField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqQryZenqInstrumentGroupField, InstrumentID) == 22, "CFTDZenqQryZenqInstrumentGroupField::InstrumentID struct offset");

static void DescribeMembers_CFTDZenqQryZenqInstrumentGroupField() {
  DescribeFtdMembers(CFTDZenqQryZenqInstrumentGroupField::m_Describe, kMembers_CFTDZenqQryZenqInstrumentGroupField);
  REGISTER_FIELD(CFTDZenqQryZenqInstrumentGroupField);
}

void RegisterField_CFTDZenqQryZenqInstrumentGroupField() {
  BuildFtdDescribe(&CFTDZenqQryZenqInstrumentGroupField::m_Describe, 0x320A, sizeof(CFTDZenqQryZenqInstrumentGroupField), "CFTDZenqQryZenqInstrumentGroupField",
                   "\xB2\xE9\xD1\xAF\xBA\xCF\xD4\xBC\xD7\xE9\xD0\xC5\xCF\xA2", DescribeMembers_CFTDZenqQryZenqInstrumentGroupField);
}

// ---- CFTDZenqRspInstrumentGroupField (0x320B)
static constexpr TFtdMemberSpec kMembers_CFTDZenqRspInstrumentGroupField[] = {
    {MT_CHARS, offsetof(CFTDZenqRspInstrumentGroupField, ExchangeID), sizeof(CFTDZenqRspInstrumentGroupField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqRspInstrumentGroupField, BrokerID), sizeof(CFTDZenqRspInstrumentGroupField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqRspInstrumentGroupField, InstrumentID), sizeof(CFTDZenqRspInstrumentGroupField::InstrumentID), "InstrumentID"},
    {MT_CHARS, offsetof(CFTDZenqRspInstrumentGroupField, InstrumentGroupID), sizeof(CFTDZenqRspInstrumentGroupField::InstrumentGroupID), "InstrumentGroupID"},
};
static_assert(sizeof(CFTDZenqRspInstrumentGroupField) == 94, "CFTDZenqRspInstrumentGroupField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqRspInstrumentGroupField) == 94, "CFTDZenqRspInstrumentGroupField wire size");
static_assert(offsetof(CFTDZenqRspInstrumentGroupField, ExchangeID) == 0, "CFTDZenqRspInstrumentGroupField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqRspInstrumentGroupField, BrokerID) == 11, "CFTDZenqRspInstrumentGroupField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqRspInstrumentGroupField, InstrumentID) == 22, "CFTDZenqRspInstrumentGroupField::InstrumentID struct offset");
static_assert(offsetof(CFTDZenqRspInstrumentGroupField, InstrumentGroupID) == 63, "CFTDZenqRspInstrumentGroupField::InstrumentGroupID struct offset");

static void DescribeMembers_CFTDZenqRspInstrumentGroupField() {
  DescribeFtdMembers(CFTDZenqRspInstrumentGroupField::m_Describe, kMembers_CFTDZenqRspInstrumentGroupField);
  REGISTER_FIELD(CFTDZenqRspInstrumentGroupField);
}

void RegisterField_CFTDZenqRspInstrumentGroupField() {
  BuildFtdDescribe(&CFTDZenqRspInstrumentGroupField::m_Describe, 0x320B, sizeof(CFTDZenqRspInstrumentGroupField), "CFTDZenqRspInstrumentGroupField",
                   "\xBA\xCF\xD4\xBC\xD7\xE9\xD0\xC5\xCF\xA2\xB2\xE9\xD1\xAF\xD3\xA6\xB4\xF0", DescribeMembers_CFTDZenqRspInstrumentGroupField);
}

// ---- CFTDZenqQryClientMarginCombTypeField (0x320C)
static constexpr TFtdMemberSpec kMembers_CFTDZenqQryClientMarginCombTypeField[] = {
    {MT_CHARS, offsetof(CFTDZenqQryClientMarginCombTypeField, ExchangeID), sizeof(CFTDZenqQryClientMarginCombTypeField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqQryClientMarginCombTypeField, BrokerID), sizeof(CFTDZenqQryClientMarginCombTypeField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqQryClientMarginCombTypeField, InvestorID), sizeof(CFTDZenqQryClientMarginCombTypeField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqQryClientMarginCombTypeField, HedgeFlag), sizeof(CFTDZenqQryClientMarginCombTypeField::HedgeFlag), "HedgeFlag"},
    {MT_CHARS, offsetof(CFTDZenqQryClientMarginCombTypeField, InstrumentGroupID), sizeof(CFTDZenqQryClientMarginCombTypeField::InstrumentGroupID), "InstrumentGroupID"},
};
static_assert(sizeof(CFTDZenqQryClientMarginCombTypeField) == 73, "CFTDZenqQryClientMarginCombTypeField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqQryClientMarginCombTypeField) == 73, "CFTDZenqQryClientMarginCombTypeField wire size");
static_assert(offsetof(CFTDZenqQryClientMarginCombTypeField, ExchangeID) == 0, "CFTDZenqQryClientMarginCombTypeField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqQryClientMarginCombTypeField, BrokerID) == 11, "CFTDZenqQryClientMarginCombTypeField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqQryClientMarginCombTypeField, InvestorID) == 22, "CFTDZenqQryClientMarginCombTypeField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqQryClientMarginCombTypeField, HedgeFlag) == 41, "CFTDZenqQryClientMarginCombTypeField::HedgeFlag struct offset");
static_assert(offsetof(CFTDZenqQryClientMarginCombTypeField, InstrumentGroupID) == 42, "CFTDZenqQryClientMarginCombTypeField::InstrumentGroupID struct offset");

static void DescribeMembers_CFTDZenqQryClientMarginCombTypeField() {
  DescribeFtdMembers(CFTDZenqQryClientMarginCombTypeField::m_Describe, kMembers_CFTDZenqQryClientMarginCombTypeField);
  REGISTER_FIELD(CFTDZenqQryClientMarginCombTypeField);
}

void RegisterField_CFTDZenqQryClientMarginCombTypeField() {
  BuildFtdDescribe(&CFTDZenqQryClientMarginCombTypeField::m_Describe, 0x320C, sizeof(CFTDZenqQryClientMarginCombTypeField), "CFTDZenqQryClientMarginCombTypeField",
                   "\xB2\xE9\xD1\xAF\xD7\xE9\xBA\xCF\xB1\xA3\xD6\xA4\xBD\xF0\xC0\xE0\xD0\xCD", DescribeMembers_CFTDZenqQryClientMarginCombTypeField);
}

// ---- CFTDZenqRspClientMarginCombTypeField (0x320D)
static constexpr TFtdMemberSpec kMembers_CFTDZenqRspClientMarginCombTypeField[] = {
    {MT_CHARS, offsetof(CFTDZenqRspClientMarginCombTypeField, ExchangeID), sizeof(CFTDZenqRspClientMarginCombTypeField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqRspClientMarginCombTypeField, BrokerID), sizeof(CFTDZenqRspClientMarginCombTypeField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqRspClientMarginCombTypeField, ParticipantID), sizeof(CFTDZenqRspClientMarginCombTypeField::ParticipantID), "ParticipantID"},
    {MT_CHARS, offsetof(CFTDZenqRspClientMarginCombTypeField, ClientID), sizeof(CFTDZenqRspClientMarginCombTypeField::ClientID), "ClientID"},
    {MT_CHARS, offsetof(CFTDZenqRspClientMarginCombTypeField, InstrumentGroupID), sizeof(CFTDZenqRspClientMarginCombTypeField::InstrumentGroupID), "InstrumentGroupID"},
    {MT_CHARS, offsetof(CFTDZenqRspClientMarginCombTypeField, MarginCombType), sizeof(CFTDZenqRspClientMarginCombTypeField::MarginCombType), "MarginCombType"},
};
static_assert(sizeof(CFTDZenqRspClientMarginCombTypeField) == 84, "CFTDZenqRspClientMarginCombTypeField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqRspClientMarginCombTypeField) == 84, "CFTDZenqRspClientMarginCombTypeField wire size");
static_assert(offsetof(CFTDZenqRspClientMarginCombTypeField, ExchangeID) == 0, "CFTDZenqRspClientMarginCombTypeField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqRspClientMarginCombTypeField, BrokerID) == 11, "CFTDZenqRspClientMarginCombTypeField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqRspClientMarginCombTypeField, ParticipantID) == 22, "CFTDZenqRspClientMarginCombTypeField::ParticipantID struct offset");
static_assert(offsetof(CFTDZenqRspClientMarginCombTypeField, ClientID) == 33, "CFTDZenqRspClientMarginCombTypeField::ClientID struct offset");
static_assert(offsetof(CFTDZenqRspClientMarginCombTypeField, InstrumentGroupID) == 52, "CFTDZenqRspClientMarginCombTypeField::InstrumentGroupID struct offset");
static_assert(offsetof(CFTDZenqRspClientMarginCombTypeField, MarginCombType) == 83, "CFTDZenqRspClientMarginCombTypeField::MarginCombType struct offset");

static void DescribeMembers_CFTDZenqRspClientMarginCombTypeField() {
  DescribeFtdMembers(CFTDZenqRspClientMarginCombTypeField::m_Describe, kMembers_CFTDZenqRspClientMarginCombTypeField);
  REGISTER_FIELD(CFTDZenqRspClientMarginCombTypeField);
}

void RegisterField_CFTDZenqRspClientMarginCombTypeField() {
  BuildFtdDescribe(&CFTDZenqRspClientMarginCombTypeField::m_Describe, 0x320D, sizeof(CFTDZenqRspClientMarginCombTypeField), "CFTDZenqRspClientMarginCombTypeField",
                   "\xD7\xE9\xBA\xCF\xB1\xA3\xD6\xA4\xBD\xF0\xC0\xE0\xD0\xCD\xB2\xE9\xD1\xAF\xD3\xA6\xB4\xF0", DescribeMembers_CFTDZenqRspClientMarginCombTypeField);
}

// ---- CFTDZenqQryInvestorField (0x320E)
static constexpr TFtdMemberSpec kMembers_CFTDZenqQryInvestorField[] = {
    {MT_CHARS, offsetof(CFTDZenqQryInvestorField, BrokerID), sizeof(CFTDZenqQryInvestorField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqQryInvestorField, UserID), sizeof(CFTDZenqQryInvestorField::UserID), "UserID"},
    {MT_CHARS, offsetof(CFTDZenqQryInvestorField, InvestorID), sizeof(CFTDZenqQryInvestorField::InvestorID), "InvestorID"},
};
static_assert(sizeof(CFTDZenqQryInvestorField) == 46, "CFTDZenqQryInvestorField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqQryInvestorField) == 46, "CFTDZenqQryInvestorField wire size");
static_assert(offsetof(CFTDZenqQryInvestorField, BrokerID) == 0, "CFTDZenqQryInvestorField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqQryInvestorField, UserID) == 11, "CFTDZenqQryInvestorField::UserID struct offset");
static_assert(offsetof(CFTDZenqQryInvestorField, InvestorID) == 27, "CFTDZenqQryInvestorField::InvestorID struct offset");

static void DescribeMembers_CFTDZenqQryInvestorField() {
  DescribeFtdMembers(CFTDZenqQryInvestorField::m_Describe, kMembers_CFTDZenqQryInvestorField);
  REGISTER_FIELD(CFTDZenqQryInvestorField);
}

void RegisterField_CFTDZenqQryInvestorField() {
  BuildFtdDescribe(&CFTDZenqQryInvestorField::m_Describe, 0x320E, sizeof(CFTDZenqQryInvestorField), "CFTDZenqQryInvestorField",
                   "\xB2\xE9\xD1\xAF\xCD\xB6\xD7\xCA\xD5\xDF\xD0\xC5\xCF\xA2", DescribeMembers_CFTDZenqQryInvestorField);
}

// ---- CFTDZenqRspInvestorField (0x320F)
static constexpr TFtdMemberSpec kMembers_CFTDZenqRspInvestorField[] = {
    {MT_CHARS, offsetof(CFTDZenqRspInvestorField, BrokerID), sizeof(CFTDZenqRspInvestorField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqRspInvestorField, InvestorID), sizeof(CFTDZenqRspInvestorField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqRspInvestorField, InvestorName), sizeof(CFTDZenqRspInvestorField::InvestorName), "InvestorName"},
    {MT_CHARS, offsetof(CFTDZenqRspInvestorField, InstituteCode), sizeof(CFTDZenqRspInvestorField::InstituteCode), "InstituteCode"},
    {MT_CHARS, offsetof(CFTDZenqRspInvestorField, Department), sizeof(CFTDZenqRspInvestorField::Department), "Department"},
    {MT_CHARS, offsetof(CFTDZenqRspInvestorField, ClientStatus), sizeof(CFTDZenqRspInvestorField::ClientStatus), "ClientStatus"},
    {MT_CHARS, offsetof(CFTDZenqRspInvestorField, IdentifiedCardNo), sizeof(CFTDZenqRspInvestorField::IdentifiedCardNo), "IdentifiedCardNo"},
    {MT_CHARS, offsetof(CFTDZenqRspInvestorField, IdentifiedCardType), sizeof(CFTDZenqRspInvestorField::IdentifiedCardType), "IdentifiedCardType"},
    {MT_CHARS, offsetof(CFTDZenqRspInvestorField, TradingRight), sizeof(CFTDZenqRspInvestorField::TradingRight), "TradingRight"},
    {MT_CHARS, offsetof(CFTDZenqRspInvestorField, InvestorType), sizeof(CFTDZenqRspInvestorField::InvestorType), "InvestorType"},
    {MT_CHARS, offsetof(CFTDZenqRspInvestorField, DelegatePassword), sizeof(CFTDZenqRspInvestorField::DelegatePassword), "DelegatePassword"},
    {MT_CHARS, offsetof(CFTDZenqRspInvestorField, TradePassword), sizeof(CFTDZenqRspInvestorField::TradePassword), "TradePassword"},
    {MT_CHARS, offsetof(CFTDZenqRspInvestorField, MobilePhone), sizeof(CFTDZenqRspInvestorField::MobilePhone), "MobilePhone"},
    {MT_CHARS, offsetof(CFTDZenqRspInvestorField, OpenAccountDate), sizeof(CFTDZenqRspInvestorField::OpenAccountDate), "OpenAccountDate"},
    {MT_CHARS, offsetof(CFTDZenqRspInvestorField, Phone), sizeof(CFTDZenqRspInvestorField::Phone), "Phone"},
    {MT_INT32, offsetof(CFTDZenqRspInvestorField, IsActive), sizeof(CFTDZenqRspInvestorField::IsActive), "IsActive"},
    {MT_CHARS, offsetof(CFTDZenqRspInvestorField, Address), sizeof(CFTDZenqRspInvestorField::Address), "Address"},
};
static_assert(sizeof(CFTDZenqRspInvestorField) == 412, "CFTDZenqRspInvestorField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqRspInvestorField) == 410, "CFTDZenqRspInvestorField wire size");
static_assert(offsetof(CFTDZenqRspInvestorField, BrokerID) == 0, "CFTDZenqRspInvestorField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqRspInvestorField, InvestorID) == 11, "CFTDZenqRspInvestorField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqRspInvestorField, InvestorName) == 30, "CFTDZenqRspInvestorField::InvestorName struct offset");
static_assert(offsetof(CFTDZenqRspInvestorField, InstituteCode) == 61, "CFTDZenqRspInvestorField::InstituteCode struct offset");
static_assert(offsetof(CFTDZenqRspInvestorField, Department) == 102, "CFTDZenqRspInvestorField::Department struct offset");
static_assert(offsetof(CFTDZenqRspInvestorField, ClientStatus) == 143, "CFTDZenqRspInvestorField::ClientStatus struct offset");
static_assert(offsetof(CFTDZenqRspInvestorField, IdentifiedCardNo) == 144, "CFTDZenqRspInvestorField::IdentifiedCardNo struct offset");
static_assert(offsetof(CFTDZenqRspInvestorField, IdentifiedCardType) == 195, "CFTDZenqRspInvestorField::IdentifiedCardType struct offset");
static_assert(offsetof(CFTDZenqRspInvestorField, TradingRight) == 211, "CFTDZenqRspInvestorField::TradingRight struct offset");
static_assert(offsetof(CFTDZenqRspInvestorField, InvestorType) == 212, "CFTDZenqRspInvestorField::InvestorType struct offset");
static_assert(offsetof(CFTDZenqRspInvestorField, DelegatePassword) == 213, "CFTDZenqRspInvestorField::DelegatePassword struct offset");
static_assert(offsetof(CFTDZenqRspInvestorField, TradePassword) == 254, "CFTDZenqRspInvestorField::TradePassword struct offset");
static_assert(offsetof(CFTDZenqRspInvestorField, MobilePhone) == 295, "CFTDZenqRspInvestorField::MobilePhone struct offset");
static_assert(offsetof(CFTDZenqRspInvestorField, OpenAccountDate) == 313, "CFTDZenqRspInvestorField::OpenAccountDate struct offset");
static_assert(offsetof(CFTDZenqRspInvestorField, Phone) == 322, "CFTDZenqRspInvestorField::Phone struct offset");
static_assert(offsetof(CFTDZenqRspInvestorField, IsActive) == 340, "CFTDZenqRspInvestorField::IsActive struct offset");
static_assert(offsetof(CFTDZenqRspInvestorField, Address) == 344, "CFTDZenqRspInvestorField::Address struct offset");

static void DescribeMembers_CFTDZenqRspInvestorField() {
  DescribeFtdMembers(CFTDZenqRspInvestorField::m_Describe, kMembers_CFTDZenqRspInvestorField);
  REGISTER_FIELD(CFTDZenqRspInvestorField);
}

void RegisterField_CFTDZenqRspInvestorField() {
  BuildFtdDescribe(&CFTDZenqRspInvestorField::m_Describe, 0x320F, sizeof(CFTDZenqRspInvestorField), "CFTDZenqRspInvestorField",
                   "\xCD\xB6\xD7\xCA\xD5\xDF\xD0\xC5\xCF\xA2\xB2\xE9\xD1\xAF\xD3\xA6\xB4\xF0", DescribeMembers_CFTDZenqRspInvestorField);
}

// ---- CFTDZenqReqQrySystemTimeField (0x3250)
static constexpr TFtdMemberSpec kMembers_CFTDZenqReqQrySystemTimeField[] = {
    {MT_CHARS, offsetof(CFTDZenqReqQrySystemTimeField, ExchangeID), sizeof(CFTDZenqReqQrySystemTimeField::ExchangeID), "ExchangeID"},
};
static_assert(sizeof(CFTDZenqReqQrySystemTimeField) == 11, "CFTDZenqReqQrySystemTimeField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqReqQrySystemTimeField) == 11, "CFTDZenqReqQrySystemTimeField wire size");
static_assert(offsetof(CFTDZenqReqQrySystemTimeField, ExchangeID) == 0, "CFTDZenqReqQrySystemTimeField::ExchangeID struct offset");

static void DescribeMembers_CFTDZenqReqQrySystemTimeField() {
  DescribeFtdMembers(CFTDZenqReqQrySystemTimeField::m_Describe, kMembers_CFTDZenqReqQrySystemTimeField);
  REGISTER_FIELD(CFTDZenqReqQrySystemTimeField);
}

void RegisterField_CFTDZenqReqQrySystemTimeField() {
  BuildFtdDescribe(&CFTDZenqReqQrySystemTimeField::m_Describe, 0x3250, sizeof(CFTDZenqReqQrySystemTimeField), "CFTDZenqReqQrySystemTimeField",
                   "\xCF\xB5\xCD\xB3\xCA\xB1\xBC\xE4", DescribeMembers_CFTDZenqReqQrySystemTimeField);
}

// ---- CFTDZenqRspQrySystemTimeField (0x3251)
static constexpr TFtdMemberSpec kMembers_CFTDZenqRspQrySystemTimeField[] = {
    {MT_CHARS, offsetof(CFTDZenqRspQrySystemTimeField, ExchangeID), sizeof(CFTDZenqRspQrySystemTimeField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqRspQrySystemTimeField, SystemTime), sizeof(CFTDZenqRspQrySystemTimeField::SystemTime), "SystemTime"},
};
static_assert(sizeof(CFTDZenqRspQrySystemTimeField) == 20, "CFTDZenqRspQrySystemTimeField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqRspQrySystemTimeField) == 20, "CFTDZenqRspQrySystemTimeField wire size");
static_assert(offsetof(CFTDZenqRspQrySystemTimeField, ExchangeID) == 0, "CFTDZenqRspQrySystemTimeField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqRspQrySystemTimeField, SystemTime) == 11, "CFTDZenqRspQrySystemTimeField::SystemTime struct offset");

static void DescribeMembers_CFTDZenqRspQrySystemTimeField() {
  DescribeFtdMembers(CFTDZenqRspQrySystemTimeField::m_Describe, kMembers_CFTDZenqRspQrySystemTimeField);
  REGISTER_FIELD(CFTDZenqRspQrySystemTimeField);
}

void RegisterField_CFTDZenqRspQrySystemTimeField() {
  BuildFtdDescribe(&CFTDZenqRspQrySystemTimeField::m_Describe, 0x3251, sizeof(CFTDZenqRspQrySystemTimeField), "CFTDZenqRspQrySystemTimeField",
                   "\xCF\xB5\xCD\xB3\xCA\xB1\xBC\xE4", DescribeMembers_CFTDZenqRspQrySystemTimeField);
}

// ---- CFTDQryZenqMarginCombinationLegField (0x3252)
static constexpr TFtdMemberSpec kMembers_CFTDQryZenqMarginCombinationLegField[] = {
    {MT_CHARS, offsetof(CFTDQryZenqMarginCombinationLegField, ExchangeID), sizeof(CFTDQryZenqMarginCombinationLegField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDQryZenqMarginCombinationLegField, CombInstrumentID), sizeof(CFTDQryZenqMarginCombinationLegField::CombInstrumentID), "CombInstrumentID"},
    {MT_INT32, offsetof(CFTDQryZenqMarginCombinationLegField, LegID), sizeof(CFTDQryZenqMarginCombinationLegField::LegID), "LegID"},
    {MT_CHARS, offsetof(CFTDQryZenqMarginCombinationLegField, LegInstrumentID), sizeof(CFTDQryZenqMarginCombinationLegField::LegInstrumentID), "LegInstrumentID"},
    {MT_CHARS, offsetof(CFTDQryZenqMarginCombinationLegField, Direction), sizeof(CFTDQryZenqMarginCombinationLegField::Direction), "Direction"},
};
static_assert(sizeof(CFTDQryZenqMarginCombinationLegField) == 100, "CFTDQryZenqMarginCombinationLegField struct size");
static_assert(FtdWireSize(kMembers_CFTDQryZenqMarginCombinationLegField) == 98, "CFTDQryZenqMarginCombinationLegField wire size");
static_assert(offsetof(CFTDQryZenqMarginCombinationLegField, ExchangeID) == 0, "CFTDQryZenqMarginCombinationLegField::ExchangeID struct offset");
static_assert(offsetof(CFTDQryZenqMarginCombinationLegField, CombInstrumentID) == 11, "CFTDQryZenqMarginCombinationLegField::CombInstrumentID struct offset");
static_assert(offsetof(CFTDQryZenqMarginCombinationLegField, LegID) == 52, "CFTDQryZenqMarginCombinationLegField::LegID struct offset");
static_assert(offsetof(CFTDQryZenqMarginCombinationLegField, LegInstrumentID) == 56, "CFTDQryZenqMarginCombinationLegField::LegInstrumentID struct offset");
static_assert(offsetof(CFTDQryZenqMarginCombinationLegField, Direction) == 97, "CFTDQryZenqMarginCombinationLegField::Direction struct offset");

static void DescribeMembers_CFTDQryZenqMarginCombinationLegField() {
  DescribeFtdMembers(CFTDQryZenqMarginCombinationLegField::m_Describe, kMembers_CFTDQryZenqMarginCombinationLegField);
  REGISTER_FIELD(CFTDQryZenqMarginCombinationLegField);
}

void RegisterField_CFTDQryZenqMarginCombinationLegField() {
  BuildFtdDescribe(&CFTDQryZenqMarginCombinationLegField::m_Describe, 0x3252, sizeof(CFTDQryZenqMarginCombinationLegField), "CFTDQryZenqMarginCombinationLegField",
                   "\xD7\xE9\xBA\xCF\xB9\xE6\xD4\xF2\xB2\xE9\xD1\xAF\xC7\xEB\xC7\xF3", DescribeMembers_CFTDQryZenqMarginCombinationLegField);
}

// ---- CFTDZenqQryInvestorTradingRightField (0x3305)
static constexpr TFtdMemberSpec kMembers_CFTDZenqQryInvestorTradingRightField[] = {
    {MT_CHARS, offsetof(CFTDZenqQryInvestorTradingRightField, InvestorID), sizeof(CFTDZenqQryInvestorTradingRightField::InvestorID), "InvestorID"},
};
static_assert(sizeof(CFTDZenqQryInvestorTradingRightField) == 19, "CFTDZenqQryInvestorTradingRightField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqQryInvestorTradingRightField) == 19, "CFTDZenqQryInvestorTradingRightField wire size");
static_assert(offsetof(CFTDZenqQryInvestorTradingRightField, InvestorID) == 0, "CFTDZenqQryInvestorTradingRightField::InvestorID struct offset");

static void DescribeMembers_CFTDZenqQryInvestorTradingRightField() {
  DescribeFtdMembers(CFTDZenqQryInvestorTradingRightField::m_Describe, kMembers_CFTDZenqQryInvestorTradingRightField);
  REGISTER_FIELD(CFTDZenqQryInvestorTradingRightField);
}

void RegisterField_CFTDZenqQryInvestorTradingRightField() {
  BuildFtdDescribe(&CFTDZenqQryInvestorTradingRightField::m_Describe, 0x3305, sizeof(CFTDZenqQryInvestorTradingRightField), "CFTDZenqQryInvestorTradingRightField",
                   "\xCD\xB6\xD7\xCA\xD5\xDF\xBD\xBB\xD2\xD7\xC8\xA8\xCF\xDE\xB2\xE9\xD1\xAF", DescribeMembers_CFTDZenqQryInvestorTradingRightField);
}

// ---- CFTDZenqInvestorTradingRightField (0x3306)
static constexpr TFtdMemberSpec kMembers_CFTDZenqInvestorTradingRightField[] = {
    {MT_CHARS, offsetof(CFTDZenqInvestorTradingRightField, InvestorID), sizeof(CFTDZenqInvestorTradingRightField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqInvestorTradingRightField, TradingRight), sizeof(CFTDZenqInvestorTradingRightField::TradingRight), "TradingRight"},
};
static_assert(sizeof(CFTDZenqInvestorTradingRightField) == 20, "CFTDZenqInvestorTradingRightField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqInvestorTradingRightField) == 20, "CFTDZenqInvestorTradingRightField wire size");
static_assert(offsetof(CFTDZenqInvestorTradingRightField, InvestorID) == 0, "CFTDZenqInvestorTradingRightField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqInvestorTradingRightField, TradingRight) == 19, "CFTDZenqInvestorTradingRightField::TradingRight struct offset");

static void DescribeMembers_CFTDZenqInvestorTradingRightField() {
  DescribeFtdMembers(CFTDZenqInvestorTradingRightField::m_Describe, kMembers_CFTDZenqInvestorTradingRightField);
  REGISTER_FIELD(CFTDZenqInvestorTradingRightField);
}

void RegisterField_CFTDZenqInvestorTradingRightField() {
  BuildFtdDescribe(&CFTDZenqInvestorTradingRightField::m_Describe, 0x3306, sizeof(CFTDZenqInvestorTradingRightField), "CFTDZenqInvestorTradingRightField",
                   "\xCD\xB6\xD7\xCA\xD5\xDF\xBD\xBB\xD2\xD7\xC8\xA8\xCF\xDE", DescribeMembers_CFTDZenqInvestorTradingRightField);
}

// ---- CFTDZenqQrySeatAvailableMoneyField (0x3307)
static constexpr TFtdMemberSpec kMembers_CFTDZenqQrySeatAvailableMoneyField[] = {
    {MT_CHARS, offsetof(CFTDZenqQrySeatAvailableMoneyField, ExchangeID), sizeof(CFTDZenqQrySeatAvailableMoneyField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqQrySeatAvailableMoneyField, SeatID), sizeof(CFTDZenqQrySeatAvailableMoneyField::SeatID), "SeatID"},
};
static_assert(sizeof(CFTDZenqQrySeatAvailableMoneyField) == 24, "CFTDZenqQrySeatAvailableMoneyField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqQrySeatAvailableMoneyField) == 24, "CFTDZenqQrySeatAvailableMoneyField wire size");
static_assert(offsetof(CFTDZenqQrySeatAvailableMoneyField, ExchangeID) == 0, "CFTDZenqQrySeatAvailableMoneyField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqQrySeatAvailableMoneyField, SeatID) == 11, "CFTDZenqQrySeatAvailableMoneyField::SeatID struct offset");

static void DescribeMembers_CFTDZenqQrySeatAvailableMoneyField() {
  DescribeFtdMembers(CFTDZenqQrySeatAvailableMoneyField::m_Describe, kMembers_CFTDZenqQrySeatAvailableMoneyField);
  REGISTER_FIELD(CFTDZenqQrySeatAvailableMoneyField);
}

void RegisterField_CFTDZenqQrySeatAvailableMoneyField() {
  BuildFtdDescribe(&CFTDZenqQrySeatAvailableMoneyField::m_Describe, 0x3307, sizeof(CFTDZenqQrySeatAvailableMoneyField), "CFTDZenqQrySeatAvailableMoneyField",
                   "\xCF\xAF\xCE\xBB\xBF\xC9\xD3\xC3\xD7\xCA\xBD\xF0\xB2\xE9\xD1\xAF", DescribeMembers_CFTDZenqQrySeatAvailableMoneyField);
}

// ---- CFTDZenqSeatAvailableMoneyField (0x3308)
static constexpr TFtdMemberSpec kMembers_CFTDZenqSeatAvailableMoneyField[] = {
    {MT_CHARS, offsetof(CFTDZenqSeatAvailableMoneyField, ExchangeID), sizeof(CFTDZenqSeatAvailableMoneyField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqSeatAvailableMoneyField, SeatID), sizeof(CFTDZenqSeatAvailableMoneyField::SeatID), "SeatID"},
    {MT_DOUBLE, offsetof(CFTDZenqSeatAvailableMoneyField, Available), sizeof(CFTDZenqSeatAvailableMoneyField::Available), "Available"},
};
static_assert(sizeof(CFTDZenqSeatAvailableMoneyField) == 32, "CFTDZenqSeatAvailableMoneyField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqSeatAvailableMoneyField) == 32, "CFTDZenqSeatAvailableMoneyField wire size");
static_assert(offsetof(CFTDZenqSeatAvailableMoneyField, ExchangeID) == 0, "CFTDZenqSeatAvailableMoneyField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqSeatAvailableMoneyField, SeatID) == 11, "CFTDZenqSeatAvailableMoneyField::SeatID struct offset");
static_assert(offsetof(CFTDZenqSeatAvailableMoneyField, Available) == 24, "CFTDZenqSeatAvailableMoneyField::Available struct offset");

static void DescribeMembers_CFTDZenqSeatAvailableMoneyField() {
  DescribeFtdMembers(CFTDZenqSeatAvailableMoneyField::m_Describe, kMembers_CFTDZenqSeatAvailableMoneyField);
  REGISTER_FIELD(CFTDZenqSeatAvailableMoneyField);
}

void RegisterField_CFTDZenqSeatAvailableMoneyField() {
  BuildFtdDescribe(&CFTDZenqSeatAvailableMoneyField::m_Describe, 0x3308, sizeof(CFTDZenqSeatAvailableMoneyField), "CFTDZenqSeatAvailableMoneyField",
                   "\xCF\xAF\xCE\xBB\xBF\xC9\xD3\xC3\xD7\xCA\xBD\xF0", DescribeMembers_CFTDZenqSeatAvailableMoneyField);
}

// ---- CFTDZenqMarginTemplateChangeField (0x3309)
static constexpr TFtdMemberSpec kMembers_CFTDZenqMarginTemplateChangeField[] = {
    {MT_CHARS, offsetof(CFTDZenqMarginTemplateChangeField, MarginTemplateNo), sizeof(CFTDZenqMarginTemplateChangeField::MarginTemplateNo), "MarginTemplateNo"},
    {MT_CHARS, offsetof(CFTDZenqMarginTemplateChangeField, MarginTemplateName), sizeof(CFTDZenqMarginTemplateChangeField::MarginTemplateName), "MarginTemplateName"},
    {MT_CHARS, offsetof(CFTDZenqMarginTemplateChangeField, ExchangeID), sizeof(CFTDZenqMarginTemplateChangeField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqMarginTemplateChangeField, ProductID), sizeof(CFTDZenqMarginTemplateChangeField::ProductID), "ProductID"},
    {MT_CHARS, offsetof(CFTDZenqMarginTemplateChangeField, InstrumentID), sizeof(CFTDZenqMarginTemplateChangeField::InstrumentID), "InstrumentID"},
    {MT_CHARS, offsetof(CFTDZenqMarginTemplateChangeField, HedgeFlag), sizeof(CFTDZenqMarginTemplateChangeField::HedgeFlag), "HedgeFlag"},
    {MT_DOUBLE, offsetof(CFTDZenqMarginTemplateChangeField, LongMarginRate), sizeof(CFTDZenqMarginTemplateChangeField::LongMarginRate), "LongMarginRate"},
    {MT_DOUBLE, offsetof(CFTDZenqMarginTemplateChangeField, LongMarginAmt), sizeof(CFTDZenqMarginTemplateChangeField::LongMarginAmt), "LongMarginAmt"},
    {MT_DOUBLE, offsetof(CFTDZenqMarginTemplateChangeField, ShortMarginRate), sizeof(CFTDZenqMarginTemplateChangeField::ShortMarginRate), "ShortMarginRate"},
    {MT_DOUBLE, offsetof(CFTDZenqMarginTemplateChangeField, ShortMarginAmt), sizeof(CFTDZenqMarginTemplateChangeField::ShortMarginAmt), "ShortMarginAmt"},
    {MT_DOUBLE, offsetof(CFTDZenqMarginTemplateChangeField, ExtraMarginRate), sizeof(CFTDZenqMarginTemplateChangeField::ExtraMarginRate), "ExtraMarginRate"},
    {MT_DOUBLE, offsetof(CFTDZenqMarginTemplateChangeField, ExtraMarginAmt), sizeof(CFTDZenqMarginTemplateChangeField::ExtraMarginAmt), "ExtraMarginAmt"},
    {MT_CHARS, offsetof(CFTDZenqMarginTemplateChangeField, ProductClass), sizeof(CFTDZenqMarginTemplateChangeField::ProductClass), "ProductClass"},
};
static_assert(sizeof(CFTDZenqMarginTemplateChangeField) == 264, "CFTDZenqMarginTemplateChangeField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqMarginTemplateChangeField) == 257, "CFTDZenqMarginTemplateChangeField wire size");
static_assert(offsetof(CFTDZenqMarginTemplateChangeField, MarginTemplateNo) == 0, "CFTDZenqMarginTemplateChangeField::MarginTemplateNo struct offset");
static_assert(offsetof(CFTDZenqMarginTemplateChangeField, MarginTemplateName) == 101, "CFTDZenqMarginTemplateChangeField::MarginTemplateName struct offset");
static_assert(offsetof(CFTDZenqMarginTemplateChangeField, ExchangeID) == 142, "CFTDZenqMarginTemplateChangeField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqMarginTemplateChangeField, ProductID) == 153, "CFTDZenqMarginTemplateChangeField::ProductID struct offset");
static_assert(offsetof(CFTDZenqMarginTemplateChangeField, InstrumentID) == 166, "CFTDZenqMarginTemplateChangeField::InstrumentID struct offset");
static_assert(offsetof(CFTDZenqMarginTemplateChangeField, HedgeFlag) == 207, "CFTDZenqMarginTemplateChangeField::HedgeFlag struct offset");
static_assert(offsetof(CFTDZenqMarginTemplateChangeField, LongMarginRate) == 208, "CFTDZenqMarginTemplateChangeField::LongMarginRate struct offset");
static_assert(offsetof(CFTDZenqMarginTemplateChangeField, LongMarginAmt) == 216, "CFTDZenqMarginTemplateChangeField::LongMarginAmt struct offset");
static_assert(offsetof(CFTDZenqMarginTemplateChangeField, ShortMarginRate) == 224, "CFTDZenqMarginTemplateChangeField::ShortMarginRate struct offset");
static_assert(offsetof(CFTDZenqMarginTemplateChangeField, ShortMarginAmt) == 232, "CFTDZenqMarginTemplateChangeField::ShortMarginAmt struct offset");
static_assert(offsetof(CFTDZenqMarginTemplateChangeField, ExtraMarginRate) == 240, "CFTDZenqMarginTemplateChangeField::ExtraMarginRate struct offset");
static_assert(offsetof(CFTDZenqMarginTemplateChangeField, ExtraMarginAmt) == 248, "CFTDZenqMarginTemplateChangeField::ExtraMarginAmt struct offset");
static_assert(offsetof(CFTDZenqMarginTemplateChangeField, ProductClass) == 256, "CFTDZenqMarginTemplateChangeField::ProductClass struct offset");

static void DescribeMembers_CFTDZenqMarginTemplateChangeField() {
  DescribeFtdMembers(CFTDZenqMarginTemplateChangeField::m_Describe, kMembers_CFTDZenqMarginTemplateChangeField);
  REGISTER_FIELD(CFTDZenqMarginTemplateChangeField);
}

void RegisterField_CFTDZenqMarginTemplateChangeField() {
  BuildFtdDescribe(&CFTDZenqMarginTemplateChangeField::m_Describe, 0x3309, sizeof(CFTDZenqMarginTemplateChangeField), "CFTDZenqMarginTemplateChangeField",
                   "\xB1\xA3\xD6\xA4\xBD\xF0\xC4\xA3\xB0\xE5\xB1\xE4\xB8\xFC", DescribeMembers_CFTDZenqMarginTemplateChangeField);
}

// ---- CFTDZenqInvestorMarginTemplateChangeField (0x330A)
static constexpr TFtdMemberSpec kMembers_CFTDZenqInvestorMarginTemplateChangeField[] = {
    {MT_CHARS, offsetof(CFTDZenqInvestorMarginTemplateChangeField, InvestorID), sizeof(CFTDZenqInvestorMarginTemplateChangeField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqInvestorMarginTemplateChangeField, MarginTemplateNo), sizeof(CFTDZenqInvestorMarginTemplateChangeField::MarginTemplateNo), "MarginTemplateNo"},
};
static_assert(sizeof(CFTDZenqInvestorMarginTemplateChangeField) == 120, "CFTDZenqInvestorMarginTemplateChangeField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqInvestorMarginTemplateChangeField) == 120, "CFTDZenqInvestorMarginTemplateChangeField wire size");
static_assert(offsetof(CFTDZenqInvestorMarginTemplateChangeField, InvestorID) == 0, "CFTDZenqInvestorMarginTemplateChangeField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqInvestorMarginTemplateChangeField, MarginTemplateNo) == 19, "CFTDZenqInvestorMarginTemplateChangeField::MarginTemplateNo struct offset");

static void DescribeMembers_CFTDZenqInvestorMarginTemplateChangeField() {
  DescribeFtdMembers(CFTDZenqInvestorMarginTemplateChangeField::m_Describe, kMembers_CFTDZenqInvestorMarginTemplateChangeField);
  REGISTER_FIELD(CFTDZenqInvestorMarginTemplateChangeField);
}

void RegisterField_CFTDZenqInvestorMarginTemplateChangeField() {
  BuildFtdDescribe(&CFTDZenqInvestorMarginTemplateChangeField::m_Describe, 0x330A, sizeof(CFTDZenqInvestorMarginTemplateChangeField), "CFTDZenqInvestorMarginTemplateChangeField",
                   "\xCD\xB6\xD7\xCA\xD5\xDF\xB1\xA3\xD6\xA4\xBD\xF0\xC4\xA3\xB0\xE5\xB1\xE4\xB8\xFC", DescribeMembers_CFTDZenqInvestorMarginTemplateChangeField);
}

// ---- CFTDZenqFeeTemplateChangeField (0x330B)
static constexpr TFtdMemberSpec kMembers_CFTDZenqFeeTemplateChangeField[] = {
    {MT_CHARS, offsetof(CFTDZenqFeeTemplateChangeField, FeeTemplateNo), sizeof(CFTDZenqFeeTemplateChangeField::FeeTemplateNo), "FeeTemplateNo"},
    {MT_CHARS, offsetof(CFTDZenqFeeTemplateChangeField, FeeTemplateName), sizeof(CFTDZenqFeeTemplateChangeField::FeeTemplateName), "FeeTemplateName"},
    {MT_CHARS, offsetof(CFTDZenqFeeTemplateChangeField, ExchangeID), sizeof(CFTDZenqFeeTemplateChangeField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqFeeTemplateChangeField, ProductID), sizeof(CFTDZenqFeeTemplateChangeField::ProductID), "ProductID"},
    {MT_CHARS, offsetof(CFTDZenqFeeTemplateChangeField, InstrumentID), sizeof(CFTDZenqFeeTemplateChangeField::InstrumentID), "InstrumentID"},
    {MT_CHARS, offsetof(CFTDZenqFeeTemplateChangeField, HedgeFlag), sizeof(CFTDZenqFeeTemplateChangeField::HedgeFlag), "HedgeFlag"},
    {MT_DOUBLE, offsetof(CFTDZenqFeeTemplateChangeField, OpenFeeRate), sizeof(CFTDZenqFeeTemplateChangeField::OpenFeeRate), "OpenFeeRate"},
    {MT_DOUBLE, offsetof(CFTDZenqFeeTemplateChangeField, OpenFeeAmt), sizeof(CFTDZenqFeeTemplateChangeField::OpenFeeAmt), "OpenFeeAmt"},
    {MT_DOUBLE, offsetof(CFTDZenqFeeTemplateChangeField, OffsetFeeRate), sizeof(CFTDZenqFeeTemplateChangeField::OffsetFeeRate), "OffsetFeeRate"},
    {MT_DOUBLE, offsetof(CFTDZenqFeeTemplateChangeField, OffsetFeeAmt), sizeof(CFTDZenqFeeTemplateChangeField::OffsetFeeAmt), "OffsetFeeAmt"},
    {MT_DOUBLE, offsetof(CFTDZenqFeeTemplateChangeField, OTFeeRate), sizeof(CFTDZenqFeeTemplateChangeField::OTFeeRate), "OTFeeRate"},
    {MT_DOUBLE, offsetof(CFTDZenqFeeTemplateChangeField, OTFeeAmt), sizeof(CFTDZenqFeeTemplateChangeField::OTFeeAmt), "OTFeeAmt"},
    {MT_DOUBLE, offsetof(CFTDZenqFeeTemplateChangeField, ExecFeeRate), sizeof(CFTDZenqFeeTemplateChangeField::ExecFeeRate), "ExecFeeRate"},
    {MT_DOUBLE, offsetof(CFTDZenqFeeTemplateChangeField, ExecFeeAmt), sizeof(CFTDZenqFeeTemplateChangeField::ExecFeeAmt), "ExecFeeAmt"},
    {MT_DOUBLE, offsetof(CFTDZenqFeeTemplateChangeField, PerOrderAmt), sizeof(CFTDZenqFeeTemplateChangeField::PerOrderAmt), "PerOrderAmt"},
    {MT_DOUBLE, offsetof(CFTDZenqFeeTemplateChangeField, PerCancelAmt), sizeof(CFTDZenqFeeTemplateChangeField::PerCancelAmt), "PerCancelAmt"},
    {MT_CHARS, offsetof(CFTDZenqFeeTemplateChangeField, ProductClass), sizeof(CFTDZenqFeeTemplateChangeField::ProductClass), "ProductClass"},
};
static_assert(sizeof(CFTDZenqFeeTemplateChangeField) == 296, "CFTDZenqFeeTemplateChangeField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqFeeTemplateChangeField) == 289, "CFTDZenqFeeTemplateChangeField wire size");
static_assert(offsetof(CFTDZenqFeeTemplateChangeField, FeeTemplateNo) == 0, "CFTDZenqFeeTemplateChangeField::FeeTemplateNo struct offset");
static_assert(offsetof(CFTDZenqFeeTemplateChangeField, FeeTemplateName) == 101, "CFTDZenqFeeTemplateChangeField::FeeTemplateName struct offset");
static_assert(offsetof(CFTDZenqFeeTemplateChangeField, ExchangeID) == 142, "CFTDZenqFeeTemplateChangeField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqFeeTemplateChangeField, ProductID) == 153, "CFTDZenqFeeTemplateChangeField::ProductID struct offset");
static_assert(offsetof(CFTDZenqFeeTemplateChangeField, InstrumentID) == 166, "CFTDZenqFeeTemplateChangeField::InstrumentID struct offset");
static_assert(offsetof(CFTDZenqFeeTemplateChangeField, HedgeFlag) == 207, "CFTDZenqFeeTemplateChangeField::HedgeFlag struct offset");
static_assert(offsetof(CFTDZenqFeeTemplateChangeField, OpenFeeRate) == 208, "CFTDZenqFeeTemplateChangeField::OpenFeeRate struct offset");
static_assert(offsetof(CFTDZenqFeeTemplateChangeField, OpenFeeAmt) == 216, "CFTDZenqFeeTemplateChangeField::OpenFeeAmt struct offset");
static_assert(offsetof(CFTDZenqFeeTemplateChangeField, OffsetFeeRate) == 224, "CFTDZenqFeeTemplateChangeField::OffsetFeeRate struct offset");
static_assert(offsetof(CFTDZenqFeeTemplateChangeField, OffsetFeeAmt) == 232, "CFTDZenqFeeTemplateChangeField::OffsetFeeAmt struct offset");
static_assert(offsetof(CFTDZenqFeeTemplateChangeField, OTFeeRate) == 240, "CFTDZenqFeeTemplateChangeField::OTFeeRate struct offset");
static_assert(offsetof(CFTDZenqFeeTemplateChangeField, OTFeeAmt) == 248, "CFTDZenqFeeTemplateChangeField::OTFeeAmt struct offset");
static_assert(offsetof(CFTDZenqFeeTemplateChangeField, ExecFeeRate) == 256, "CFTDZenqFeeTemplateChangeField::ExecFeeRate struct offset");
static_assert(offsetof(CFTDZenqFeeTemplateChangeField, ExecFeeAmt) == 264, "CFTDZenqFeeTemplateChangeField::ExecFeeAmt struct offset");
static_assert(offsetof(CFTDZenqFeeTemplateChangeField, PerOrderAmt) == 272, "CFTDZenqFeeTemplateChangeField::PerOrderAmt struct offset");
static_assert(offsetof(CFTDZenqFeeTemplateChangeField, PerCancelAmt) == 280, "CFTDZenqFeeTemplateChangeField::PerCancelAmt struct offset");
static_assert(offsetof(CFTDZenqFeeTemplateChangeField, ProductClass) == 288, "CFTDZenqFeeTemplateChangeField::ProductClass struct offset");

static void DescribeMembers_CFTDZenqFeeTemplateChangeField() {
  DescribeFtdMembers(CFTDZenqFeeTemplateChangeField::m_Describe, kMembers_CFTDZenqFeeTemplateChangeField);
  REGISTER_FIELD(CFTDZenqFeeTemplateChangeField);
}

void RegisterField_CFTDZenqFeeTemplateChangeField() {
  BuildFtdDescribe(&CFTDZenqFeeTemplateChangeField::m_Describe, 0x330B, sizeof(CFTDZenqFeeTemplateChangeField), "CFTDZenqFeeTemplateChangeField",
                   "\xCA\xD6\xD0\xF8\xB7\xD1\xC4\xA3\xB0\xE5\xB1\xE4\xB8\xFC", DescribeMembers_CFTDZenqFeeTemplateChangeField);
}

// ---- CFTDZenqInvestorFeeTemplateChangeField (0x330C)
static constexpr TFtdMemberSpec kMembers_CFTDZenqInvestorFeeTemplateChangeField[] = {
    {MT_CHARS, offsetof(CFTDZenqInvestorFeeTemplateChangeField, InvestorID), sizeof(CFTDZenqInvestorFeeTemplateChangeField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqInvestorFeeTemplateChangeField, FeeTemplateNo), sizeof(CFTDZenqInvestorFeeTemplateChangeField::FeeTemplateNo), "FeeTemplateNo"},
};
static_assert(sizeof(CFTDZenqInvestorFeeTemplateChangeField) == 120, "CFTDZenqInvestorFeeTemplateChangeField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqInvestorFeeTemplateChangeField) == 120, "CFTDZenqInvestorFeeTemplateChangeField wire size");
static_assert(offsetof(CFTDZenqInvestorFeeTemplateChangeField, InvestorID) == 0, "CFTDZenqInvestorFeeTemplateChangeField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqInvestorFeeTemplateChangeField, FeeTemplateNo) == 19, "CFTDZenqInvestorFeeTemplateChangeField::FeeTemplateNo struct offset");

static void DescribeMembers_CFTDZenqInvestorFeeTemplateChangeField() {
  DescribeFtdMembers(CFTDZenqInvestorFeeTemplateChangeField::m_Describe, kMembers_CFTDZenqInvestorFeeTemplateChangeField);
  REGISTER_FIELD(CFTDZenqInvestorFeeTemplateChangeField);
}

void RegisterField_CFTDZenqInvestorFeeTemplateChangeField() {
  BuildFtdDescribe(&CFTDZenqInvestorFeeTemplateChangeField::m_Describe, 0x330C, sizeof(CFTDZenqInvestorFeeTemplateChangeField), "CFTDZenqInvestorFeeTemplateChangeField",
                   "\xBF\xCD\xBB\xA7\xCA\xD6\xD0\xF8\xB7\xD1\xC4\xA3\xB0\xE5\xB1\xE4\xB8\xFC", DescribeMembers_CFTDZenqInvestorFeeTemplateChangeField);
}

// ---- CFTDZenqRiskWarningField (0x330D)
static constexpr TFtdMemberSpec kMembers_CFTDZenqRiskWarningField[] = {
    {MT_CHARS, offsetof(CFTDZenqRiskWarningField, RiskWarningNo), sizeof(CFTDZenqRiskWarningField::RiskWarningNo), "RiskWarningNo"},
    {MT_CHARS, offsetof(CFTDZenqRiskWarningField, InvestorID), sizeof(CFTDZenqRiskWarningField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqRiskWarningField, RiskWarningType), sizeof(CFTDZenqRiskWarningField::RiskWarningType), "RiskWarningType"},
    {MT_INT32, offsetof(CFTDZenqRiskWarningField, NeedConfirmation), sizeof(CFTDZenqRiskWarningField::NeedConfirmation), "NeedConfirmation"},
    {MT_CHARS, offsetof(CFTDZenqRiskWarningField, Abstract), sizeof(CFTDZenqRiskWarningField::Abstract), "Abstract"},
    {MT_CHARS, offsetof(CFTDZenqRiskWarningField, Content), sizeof(CFTDZenqRiskWarningField::Content), "Content"},
};
static_assert(sizeof(CFTDZenqRiskWarningField) == 644, "CFTDZenqRiskWarningField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqRiskWarningField) == 642, "CFTDZenqRiskWarningField wire size");
static_assert(offsetof(CFTDZenqRiskWarningField, RiskWarningNo) == 0, "CFTDZenqRiskWarningField::RiskWarningNo struct offset");
static_assert(offsetof(CFTDZenqRiskWarningField, InvestorID) == 16, "CFTDZenqRiskWarningField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqRiskWarningField, RiskWarningType) == 35, "CFTDZenqRiskWarningField::RiskWarningType struct offset");
static_assert(offsetof(CFTDZenqRiskWarningField, NeedConfirmation) == 36, "CFTDZenqRiskWarningField::NeedConfirmation struct offset");
static_assert(offsetof(CFTDZenqRiskWarningField, Abstract) == 40, "CFTDZenqRiskWarningField::Abstract struct offset");
static_assert(offsetof(CFTDZenqRiskWarningField, Content) == 141, "CFTDZenqRiskWarningField::Content struct offset");

static void DescribeMembers_CFTDZenqRiskWarningField() {
  DescribeFtdMembers(CFTDZenqRiskWarningField::m_Describe, kMembers_CFTDZenqRiskWarningField);
  REGISTER_FIELD(CFTDZenqRiskWarningField);
}

void RegisterField_CFTDZenqRiskWarningField() {
  BuildFtdDescribe(&CFTDZenqRiskWarningField::m_Describe, 0x330D, sizeof(CFTDZenqRiskWarningField), "CFTDZenqRiskWarningField",
                   "\xB7\xE7\xCF\xD5\xCC\xE1\xCA\xBE\xCF\xFB\xCF\xA2", DescribeMembers_CFTDZenqRiskWarningField);
}

// ---- CFTDZenqRspRiskWarningField (0x330E)
static constexpr TFtdMemberSpec kMembers_CFTDZenqRspRiskWarningField[] = {
    {MT_CHARS, offsetof(CFTDZenqRspRiskWarningField, RiskWarningNo), sizeof(CFTDZenqRspRiskWarningField::RiskWarningNo), "RiskWarningNo"},
    {MT_CHARS, offsetof(CFTDZenqRspRiskWarningField, InvestorID), sizeof(CFTDZenqRspRiskWarningField::InvestorID), "InvestorID"},
};
static_assert(sizeof(CFTDZenqRspRiskWarningField) == 35, "CFTDZenqRspRiskWarningField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqRspRiskWarningField) == 35, "CFTDZenqRspRiskWarningField wire size");
static_assert(offsetof(CFTDZenqRspRiskWarningField, RiskWarningNo) == 0, "CFTDZenqRspRiskWarningField::RiskWarningNo struct offset");
static_assert(offsetof(CFTDZenqRspRiskWarningField, InvestorID) == 16, "CFTDZenqRspRiskWarningField::InvestorID struct offset");

static void DescribeMembers_CFTDZenqRspRiskWarningField() {
  DescribeFtdMembers(CFTDZenqRspRiskWarningField::m_Describe, kMembers_CFTDZenqRspRiskWarningField);
  REGISTER_FIELD(CFTDZenqRspRiskWarningField);
}

void RegisterField_CFTDZenqRspRiskWarningField() {
  BuildFtdDescribe(&CFTDZenqRspRiskWarningField::m_Describe, 0x330E, sizeof(CFTDZenqRspRiskWarningField), "CFTDZenqRspRiskWarningField",
                   "\xB7\xE7\xCF\xD5\xCC\xE1\xCA\xBE\xCF\xFB\xCF\xA2\xD3\xA6\xB4\xF0", DescribeMembers_CFTDZenqRspRiskWarningField);
}

// ---- CFTDZenqRiskWarningConfirmationField (0x330F)
static constexpr TFtdMemberSpec kMembers_CFTDZenqRiskWarningConfirmationField[] = {
    {MT_CHARS, offsetof(CFTDZenqRiskWarningConfirmationField, ExchangeID), sizeof(CFTDZenqRiskWarningConfirmationField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqRiskWarningConfirmationField, BrokerID), sizeof(CFTDZenqRiskWarningConfirmationField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqRiskWarningConfirmationField, UserID), sizeof(CFTDZenqRiskWarningConfirmationField::UserID), "UserID"},
    {MT_CHARS, offsetof(CFTDZenqRiskWarningConfirmationField, InvestorID), sizeof(CFTDZenqRiskWarningConfirmationField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqRiskWarningConfirmationField, RiskWarningNo), sizeof(CFTDZenqRiskWarningConfirmationField::RiskWarningNo), "RiskWarningNo"},
    {MT_CHARS, offsetof(CFTDZenqRiskWarningConfirmationField, IPAddress), sizeof(CFTDZenqRiskWarningConfirmationField::IPAddress), "IPAddress"},
    {MT_CHARS, offsetof(CFTDZenqRiskWarningConfirmationField, MacAddress), sizeof(CFTDZenqRiskWarningConfirmationField::MacAddress), "MacAddress"},
};
static_assert(sizeof(CFTDZenqRiskWarningConfirmationField) == 140, "CFTDZenqRiskWarningConfirmationField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqRiskWarningConfirmationField) == 140, "CFTDZenqRiskWarningConfirmationField wire size");
static_assert(offsetof(CFTDZenqRiskWarningConfirmationField, ExchangeID) == 0, "CFTDZenqRiskWarningConfirmationField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqRiskWarningConfirmationField, BrokerID) == 11, "CFTDZenqRiskWarningConfirmationField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqRiskWarningConfirmationField, UserID) == 22, "CFTDZenqRiskWarningConfirmationField::UserID struct offset");
static_assert(offsetof(CFTDZenqRiskWarningConfirmationField, InvestorID) == 38, "CFTDZenqRiskWarningConfirmationField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqRiskWarningConfirmationField, RiskWarningNo) == 57, "CFTDZenqRiskWarningConfirmationField::RiskWarningNo struct offset");
static_assert(offsetof(CFTDZenqRiskWarningConfirmationField, IPAddress) == 73, "CFTDZenqRiskWarningConfirmationField::IPAddress struct offset");
static_assert(offsetof(CFTDZenqRiskWarningConfirmationField, MacAddress) == 119, "CFTDZenqRiskWarningConfirmationField::MacAddress struct offset");

static void DescribeMembers_CFTDZenqRiskWarningConfirmationField() {
  DescribeFtdMembers(CFTDZenqRiskWarningConfirmationField::m_Describe, kMembers_CFTDZenqRiskWarningConfirmationField);
  REGISTER_FIELD(CFTDZenqRiskWarningConfirmationField);
}

void RegisterField_CFTDZenqRiskWarningConfirmationField() {
  BuildFtdDescribe(&CFTDZenqRiskWarningConfirmationField::m_Describe, 0x330F, sizeof(CFTDZenqRiskWarningConfirmationField), "CFTDZenqRiskWarningConfirmationField",
                   "\xB7\xE7\xCF\xD5\xCC\xE1\xCA\xBE\xCF\xFB\xCF\xA2\xC8\xB7\xC8\xCF", DescribeMembers_CFTDZenqRiskWarningConfirmationField);
}

// ---- CFTDZenqRiskNotifyField (0x3310)
static constexpr TFtdMemberSpec kMembers_CFTDZenqRiskNotifyField[] = {
    {MT_CHARS, offsetof(CFTDZenqRiskNotifyField, BrokerID), sizeof(CFTDZenqRiskNotifyField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqRiskNotifyField, SerialNo), sizeof(CFTDZenqRiskNotifyField::SerialNo), "SerialNo"},
    {MT_CHARS, offsetof(CFTDZenqRiskNotifyField, UserID), sizeof(CFTDZenqRiskNotifyField::UserID), "UserID"},
    {MT_CHARS, offsetof(CFTDZenqRiskNotifyField, InvestorID), sizeof(CFTDZenqRiskNotifyField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqRiskNotifyField, RiskStatus), sizeof(CFTDZenqRiskNotifyField::RiskStatus), "RiskStatus"},
    {MT_CHARS, offsetof(CFTDZenqRiskNotifyField, RiskNotifyWay), sizeof(CFTDZenqRiskNotifyField::RiskNotifyWay), "RiskNotifyWay"},
    {MT_CHARS, offsetof(CFTDZenqRiskNotifyField, RiskNotifyContent), sizeof(CFTDZenqRiskNotifyField::RiskNotifyContent), "RiskNotifyContent"},
    {MT_CHARS, offsetof(CFTDZenqRiskNotifyField, CommandDate), sizeof(CFTDZenqRiskNotifyField::CommandDate), "CommandDate"},
    {MT_CHARS, offsetof(CFTDZenqRiskNotifyField, CommandTime), sizeof(CFTDZenqRiskNotifyField::CommandTime), "CommandTime"},
};
static_assert(sizeof(CFTDZenqRiskNotifyField) == 598, "CFTDZenqRiskNotifyField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqRiskNotifyField) == 598, "CFTDZenqRiskNotifyField wire size");
static_assert(offsetof(CFTDZenqRiskNotifyField, BrokerID) == 0, "CFTDZenqRiskNotifyField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqRiskNotifyField, SerialNo) == 11, "CFTDZenqRiskNotifyField::SerialNo struct offset");
static_assert(offsetof(CFTDZenqRiskNotifyField, UserID) == 42, "CFTDZenqRiskNotifyField::UserID struct offset");
static_assert(offsetof(CFTDZenqRiskNotifyField, InvestorID) == 58, "CFTDZenqRiskNotifyField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqRiskNotifyField, RiskStatus) == 77, "CFTDZenqRiskNotifyField::RiskStatus struct offset");
static_assert(offsetof(CFTDZenqRiskNotifyField, RiskNotifyWay) == 78, "CFTDZenqRiskNotifyField::RiskNotifyWay struct offset");
static_assert(offsetof(CFTDZenqRiskNotifyField, RiskNotifyContent) == 79, "CFTDZenqRiskNotifyField::RiskNotifyContent struct offset");
static_assert(offsetof(CFTDZenqRiskNotifyField, CommandDate) == 580, "CFTDZenqRiskNotifyField::CommandDate struct offset");
static_assert(offsetof(CFTDZenqRiskNotifyField, CommandTime) == 589, "CFTDZenqRiskNotifyField::CommandTime struct offset");

static void DescribeMembers_CFTDZenqRiskNotifyField() {
  DescribeFtdMembers(CFTDZenqRiskNotifyField::m_Describe, kMembers_CFTDZenqRiskNotifyField);
  REGISTER_FIELD(CFTDZenqRiskNotifyField);
}

void RegisterField_CFTDZenqRiskNotifyField() {
  BuildFtdDescribe(&CFTDZenqRiskNotifyField::m_Describe, 0x3310, sizeof(CFTDZenqRiskNotifyField), "CFTDZenqRiskNotifyField",
                   "\xB7\xE7\xCF\xD5\xCD\xA8\xD6\xAA", DescribeMembers_CFTDZenqRiskNotifyField);
}

// ---- CFTDZenqAgentBindInvestorField (0x3311)
static constexpr TFtdMemberSpec kMembers_CFTDZenqAgentBindInvestorField[] = {
    {MT_CHARS, offsetof(CFTDZenqAgentBindInvestorField, BrokerID), sizeof(CFTDZenqAgentBindInvestorField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqAgentBindInvestorField, UserID), sizeof(CFTDZenqAgentBindInvestorField::UserID), "UserID"},
    {MT_CHARS, offsetof(CFTDZenqAgentBindInvestorField, InvestorID), sizeof(CFTDZenqAgentBindInvestorField::InvestorID), "InvestorID"},
    {MT_INT32, offsetof(CFTDZenqAgentBindInvestorField, BindFlag), sizeof(CFTDZenqAgentBindInvestorField::BindFlag), "BindFlag"},
};
static_assert(sizeof(CFTDZenqAgentBindInvestorField) == 52, "CFTDZenqAgentBindInvestorField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqAgentBindInvestorField) == 50, "CFTDZenqAgentBindInvestorField wire size");
static_assert(offsetof(CFTDZenqAgentBindInvestorField, BrokerID) == 0, "CFTDZenqAgentBindInvestorField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqAgentBindInvestorField, UserID) == 11, "CFTDZenqAgentBindInvestorField::UserID struct offset");
static_assert(offsetof(CFTDZenqAgentBindInvestorField, InvestorID) == 27, "CFTDZenqAgentBindInvestorField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqAgentBindInvestorField, BindFlag) == 48, "CFTDZenqAgentBindInvestorField::BindFlag struct offset");

static void DescribeMembers_CFTDZenqAgentBindInvestorField() {
  DescribeFtdMembers(CFTDZenqAgentBindInvestorField::m_Describe, kMembers_CFTDZenqAgentBindInvestorField);
  REGISTER_FIELD(CFTDZenqAgentBindInvestorField);
}

void RegisterField_CFTDZenqAgentBindInvestorField() {
  BuildFtdDescribe(&CFTDZenqAgentBindInvestorField::m_Describe, 0x3311, sizeof(CFTDZenqAgentBindInvestorField), "CFTDZenqAgentBindInvestorField",
                   "\xB4\xFA\xBF\xCD\xCF\xC2\xB5\xA5\xB0\xF3\xB6\xA8\xCD\xB6\xD7\xCA\xD5\xDF ", DescribeMembers_CFTDZenqAgentBindInvestorField);
}

// ---- CFTDZenqCFMMCTradingAccountKeyReqField (0x3350)
static constexpr TFtdMemberSpec kMembers_CFTDZenqCFMMCTradingAccountKeyReqField[] = {
    {MT_CHARS, offsetof(CFTDZenqCFMMCTradingAccountKeyReqField, BrokerID), sizeof(CFTDZenqCFMMCTradingAccountKeyReqField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqCFMMCTradingAccountKeyReqField, InvestorID), sizeof(CFTDZenqCFMMCTradingAccountKeyReqField::InvestorID), "InvestorID"},
};
static_assert(sizeof(CFTDZenqCFMMCTradingAccountKeyReqField) == 30, "CFTDZenqCFMMCTradingAccountKeyReqField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqCFMMCTradingAccountKeyReqField) == 30, "CFTDZenqCFMMCTradingAccountKeyReqField wire size");
static_assert(offsetof(CFTDZenqCFMMCTradingAccountKeyReqField, BrokerID) == 0, "CFTDZenqCFMMCTradingAccountKeyReqField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqCFMMCTradingAccountKeyReqField, InvestorID) == 11, "CFTDZenqCFMMCTradingAccountKeyReqField::InvestorID struct offset");

static void DescribeMembers_CFTDZenqCFMMCTradingAccountKeyReqField() {
  DescribeFtdMembers(CFTDZenqCFMMCTradingAccountKeyReqField::m_Describe, kMembers_CFTDZenqCFMMCTradingAccountKeyReqField);
  REGISTER_FIELD(CFTDZenqCFMMCTradingAccountKeyReqField);
}

void RegisterField_CFTDZenqCFMMCTradingAccountKeyReqField() {
  BuildFtdDescribe(&CFTDZenqCFMMCTradingAccountKeyReqField::m_Describe, 0x3350, sizeof(CFTDZenqCFMMCTradingAccountKeyReqField), "CFTDZenqCFMMCTradingAccountKeyReqField",
                   "\xB1\xA3\xD6\xA4\xBD\xF0\xBC\xE0\xB9\xDC\xCF\xB5\xCD\xB3\xBE\xAD\xBC\xCD\xB9\xAB\xCB\xBE\xD7\xCA\xBD\xF0\xD5\xCB\xBB\xA7\xC3\xDC\xD4\xBF\xC7\xEB\xC7\xF3", DescribeMembers_CFTDZenqCFMMCTradingAccountKeyReqField);
}

// ---- CFTDZenqCFMMCTradingAccountKeyRspField (0x3351)
static constexpr TFtdMemberSpec kMembers_CFTDZenqCFMMCTradingAccountKeyRspField[] = {
    {MT_CHARS, offsetof(CFTDZenqCFMMCTradingAccountKeyRspField, BrokerID), sizeof(CFTDZenqCFMMCTradingAccountKeyRspField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqCFMMCTradingAccountKeyRspField, ParticipantID), sizeof(CFTDZenqCFMMCTradingAccountKeyRspField::ParticipantID), "ParticipantID"},
    {MT_CHARS, offsetof(CFTDZenqCFMMCTradingAccountKeyRspField, AccountID), sizeof(CFTDZenqCFMMCTradingAccountKeyRspField::AccountID), "AccountID"},
    {MT_INT32, offsetof(CFTDZenqCFMMCTradingAccountKeyRspField, KeyID), sizeof(CFTDZenqCFMMCTradingAccountKeyRspField::KeyID), "KeyID"},
    {MT_CHARS, offsetof(CFTDZenqCFMMCTradingAccountKeyRspField, CurrentKey), sizeof(CFTDZenqCFMMCTradingAccountKeyRspField::CurrentKey), "CurrentKey"},
};
static_assert(sizeof(CFTDZenqCFMMCTradingAccountKeyRspField) == 64, "CFTDZenqCFMMCTradingAccountKeyRspField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqCFMMCTradingAccountKeyRspField) == 61, "CFTDZenqCFMMCTradingAccountKeyRspField wire size");
static_assert(offsetof(CFTDZenqCFMMCTradingAccountKeyRspField, BrokerID) == 0, "CFTDZenqCFMMCTradingAccountKeyRspField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqCFMMCTradingAccountKeyRspField, ParticipantID) == 11, "CFTDZenqCFMMCTradingAccountKeyRspField::ParticipantID struct offset");
static_assert(offsetof(CFTDZenqCFMMCTradingAccountKeyRspField, AccountID) == 22, "CFTDZenqCFMMCTradingAccountKeyRspField::AccountID struct offset");
static_assert(offsetof(CFTDZenqCFMMCTradingAccountKeyRspField, KeyID) == 36, "CFTDZenqCFMMCTradingAccountKeyRspField::KeyID struct offset");
static_assert(offsetof(CFTDZenqCFMMCTradingAccountKeyRspField, CurrentKey) == 40, "CFTDZenqCFMMCTradingAccountKeyRspField::CurrentKey struct offset");

static void DescribeMembers_CFTDZenqCFMMCTradingAccountKeyRspField() {
  DescribeFtdMembers(CFTDZenqCFMMCTradingAccountKeyRspField::m_Describe, kMembers_CFTDZenqCFMMCTradingAccountKeyRspField);
  REGISTER_FIELD(CFTDZenqCFMMCTradingAccountKeyRspField);
}

void RegisterField_CFTDZenqCFMMCTradingAccountKeyRspField() {
  BuildFtdDescribe(&CFTDZenqCFMMCTradingAccountKeyRspField::m_Describe, 0x3351, sizeof(CFTDZenqCFMMCTradingAccountKeyRspField), "CFTDZenqCFMMCTradingAccountKeyRspField",
                   "\xB1\xA3\xD6\xA4\xBD\xF0\xBC\xE0\xB9\xDC\xCF\xB5\xCD\xB3\xBE\xAD\xBC\xCD\xB9\xAB\xCB\xBE\xD7\xCA\xBD\xF0\xD5\xCB\xBB\xA7\xC3\xDC\xD4\xBF\xD3\xA6\xB4\xF0", DescribeMembers_CFTDZenqCFMMCTradingAccountKeyRspField);
}

// ---- CFTDZenqSettlementQryReqField (0x3352)
static constexpr TFtdMemberSpec kMembers_CFTDZenqSettlementQryReqField[] = {
    {MT_CHARS, offsetof(CFTDZenqSettlementQryReqField, BrokerID), sizeof(CFTDZenqSettlementQryReqField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqSettlementQryReqField, InvestorID), sizeof(CFTDZenqSettlementQryReqField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqSettlementQryReqField, TradingDay), sizeof(CFTDZenqSettlementQryReqField::TradingDay), "TradingDay"},
    {MT_CHARS, offsetof(CFTDZenqSettlementQryReqField, SettlementType), sizeof(CFTDZenqSettlementQryReqField::SettlementType), "SettlementType"},
    {MT_CHARS, offsetof(CFTDZenqSettlementQryReqField, StartDay), sizeof(CFTDZenqSettlementQryReqField::StartDay), "StartDay"},
    {MT_CHARS, offsetof(CFTDZenqSettlementQryReqField, EndDay), sizeof(CFTDZenqSettlementQryReqField::EndDay), "EndDay"},
};
static_assert(sizeof(CFTDZenqSettlementQryReqField) == 58, "CFTDZenqSettlementQryReqField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqSettlementQryReqField) == 58, "CFTDZenqSettlementQryReqField wire size");
static_assert(offsetof(CFTDZenqSettlementQryReqField, BrokerID) == 0, "CFTDZenqSettlementQryReqField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqSettlementQryReqField, InvestorID) == 11, "CFTDZenqSettlementQryReqField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqSettlementQryReqField, TradingDay) == 30, "CFTDZenqSettlementQryReqField::TradingDay struct offset");
static_assert(offsetof(CFTDZenqSettlementQryReqField, SettlementType) == 39, "CFTDZenqSettlementQryReqField::SettlementType struct offset");
static_assert(offsetof(CFTDZenqSettlementQryReqField, StartDay) == 40, "CFTDZenqSettlementQryReqField::StartDay struct offset");
static_assert(offsetof(CFTDZenqSettlementQryReqField, EndDay) == 49, "CFTDZenqSettlementQryReqField::EndDay struct offset");

static void DescribeMembers_CFTDZenqSettlementQryReqField() {
  DescribeFtdMembers(CFTDZenqSettlementQryReqField::m_Describe, kMembers_CFTDZenqSettlementQryReqField);
  REGISTER_FIELD(CFTDZenqSettlementQryReqField);
}

void RegisterField_CFTDZenqSettlementQryReqField() {
  BuildFtdDescribe(&CFTDZenqSettlementQryReqField::m_Describe, 0x3352, sizeof(CFTDZenqSettlementQryReqField), "CFTDZenqSettlementQryReqField",
                   "\xB2\xE9\xD1\xAF\xCD\xB6\xD7\xCA\xD5\xDF\xBD\xE1\xCB\xE3\xBD\xE1\xB9\xFB\xC7\xEB\xC7\xF3", DescribeMembers_CFTDZenqSettlementQryReqField);
}

// ---- CFTDZenqSettlementRspField (0x3353)
static constexpr TFtdMemberSpec kMembers_CFTDZenqSettlementRspField[] = {
    {MT_CHARS, offsetof(CFTDZenqSettlementRspField, TradingDay), sizeof(CFTDZenqSettlementRspField::TradingDay), "TradingDay"},
    {MT_INT32, offsetof(CFTDZenqSettlementRspField, SettlementID), sizeof(CFTDZenqSettlementRspField::SettlementID), "SettlementID"},
    {MT_CHARS, offsetof(CFTDZenqSettlementRspField, BrokerID), sizeof(CFTDZenqSettlementRspField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqSettlementRspField, InvestorID), sizeof(CFTDZenqSettlementRspField::InvestorID), "InvestorID"},
    {MT_INT32, offsetof(CFTDZenqSettlementRspField, SequenceNo), sizeof(CFTDZenqSettlementRspField::SequenceNo), "SequenceNo"},
    {MT_CHARS, offsetof(CFTDZenqSettlementRspField, Content), sizeof(CFTDZenqSettlementRspField::Content), "Content"},
};
static_assert(sizeof(CFTDZenqSettlementRspField) == 556, "CFTDZenqSettlementRspField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqSettlementRspField) == 548, "CFTDZenqSettlementRspField wire size");
static_assert(offsetof(CFTDZenqSettlementRspField, TradingDay) == 0, "CFTDZenqSettlementRspField::TradingDay struct offset");
static_assert(offsetof(CFTDZenqSettlementRspField, SettlementID) == 12, "CFTDZenqSettlementRspField::SettlementID struct offset");
static_assert(offsetof(CFTDZenqSettlementRspField, BrokerID) == 16, "CFTDZenqSettlementRspField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqSettlementRspField, InvestorID) == 27, "CFTDZenqSettlementRspField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqSettlementRspField, SequenceNo) == 48, "CFTDZenqSettlementRspField::SequenceNo struct offset");
static_assert(offsetof(CFTDZenqSettlementRspField, Content) == 52, "CFTDZenqSettlementRspField::Content struct offset");

static void DescribeMembers_CFTDZenqSettlementRspField() {
  DescribeFtdMembers(CFTDZenqSettlementRspField::m_Describe, kMembers_CFTDZenqSettlementRspField);
  REGISTER_FIELD(CFTDZenqSettlementRspField);
}

void RegisterField_CFTDZenqSettlementRspField() {
  BuildFtdDescribe(&CFTDZenqSettlementRspField::m_Describe, 0x3353, sizeof(CFTDZenqSettlementRspField), "CFTDZenqSettlementRspField",
                   "\xB2\xE9\xD1\xAF\xCD\xB6\xD7\xCA\xD5\xDF\xBD\xE1\xCB\xE3\xBD\xE1\xB9\xFB\xD3\xA6\xB4\xF0", DescribeMembers_CFTDZenqSettlementRspField);
}

// ---- CFTDZenqTradingAccountPasswordUpdateReqField (0x3354)
static constexpr TFtdMemberSpec kMembers_CFTDZenqTradingAccountPasswordUpdateReqField[] = {
    {MT_CHARS, offsetof(CFTDZenqTradingAccountPasswordUpdateReqField, BrokerID), sizeof(CFTDZenqTradingAccountPasswordUpdateReqField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqTradingAccountPasswordUpdateReqField, InvestorID), sizeof(CFTDZenqTradingAccountPasswordUpdateReqField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqTradingAccountPasswordUpdateReqField, OldPassword), sizeof(CFTDZenqTradingAccountPasswordUpdateReqField::OldPassword), "OldPassword"},
    {MT_CHARS, offsetof(CFTDZenqTradingAccountPasswordUpdateReqField, NewPassword), sizeof(CFTDZenqTradingAccountPasswordUpdateReqField::NewPassword), "NewPassword"},
    {MT_CHARS, offsetof(CFTDZenqTradingAccountPasswordUpdateReqField, LogBrokerID), sizeof(CFTDZenqTradingAccountPasswordUpdateReqField::LogBrokerID), "LogBrokerID"},
    {MT_CHARS, offsetof(CFTDZenqTradingAccountPasswordUpdateReqField, LogUserID), sizeof(CFTDZenqTradingAccountPasswordUpdateReqField::LogUserID), "LogUserID"},
};
static_assert(sizeof(CFTDZenqTradingAccountPasswordUpdateReqField) == 139, "CFTDZenqTradingAccountPasswordUpdateReqField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqTradingAccountPasswordUpdateReqField) == 139, "CFTDZenqTradingAccountPasswordUpdateReqField wire size");
static_assert(offsetof(CFTDZenqTradingAccountPasswordUpdateReqField, BrokerID) == 0, "CFTDZenqTradingAccountPasswordUpdateReqField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqTradingAccountPasswordUpdateReqField, InvestorID) == 11, "CFTDZenqTradingAccountPasswordUpdateReqField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqTradingAccountPasswordUpdateReqField, OldPassword) == 30, "CFTDZenqTradingAccountPasswordUpdateReqField::OldPassword struct offset");
static_assert(offsetof(CFTDZenqTradingAccountPasswordUpdateReqField, NewPassword) == 71, "CFTDZenqTradingAccountPasswordUpdateReqField::NewPassword struct offset");
static_assert(offsetof(CFTDZenqTradingAccountPasswordUpdateReqField, LogBrokerID) == 112, "CFTDZenqTradingAccountPasswordUpdateReqField::LogBrokerID struct offset");
static_assert(offsetof(CFTDZenqTradingAccountPasswordUpdateReqField, LogUserID) == 123, "CFTDZenqTradingAccountPasswordUpdateReqField::LogUserID struct offset");

static void DescribeMembers_CFTDZenqTradingAccountPasswordUpdateReqField() {
  DescribeFtdMembers(CFTDZenqTradingAccountPasswordUpdateReqField::m_Describe, kMembers_CFTDZenqTradingAccountPasswordUpdateReqField);
  REGISTER_FIELD(CFTDZenqTradingAccountPasswordUpdateReqField);
}

void RegisterField_CFTDZenqTradingAccountPasswordUpdateReqField() {
  BuildFtdDescribe(&CFTDZenqTradingAccountPasswordUpdateReqField::m_Describe, 0x3354, sizeof(CFTDZenqTradingAccountPasswordUpdateReqField), "CFTDZenqTradingAccountPasswordUpdateReqField",
                   "\xD7\xCA\xBD\xF0\xD5\xCB\xBB\xA7\xBF\xDA\xC1\xEE\xB8\xFC\xD0\xC2\xC7\xEB\xC7\xF3", DescribeMembers_CFTDZenqTradingAccountPasswordUpdateReqField);
}

// ---- CFTDZenqTradingAccountPasswordUpdateRspField (0x3355)
static constexpr TFtdMemberSpec kMembers_CFTDZenqTradingAccountPasswordUpdateRspField[] = {
    {MT_CHARS, offsetof(CFTDZenqTradingAccountPasswordUpdateRspField, BrokerID), sizeof(CFTDZenqTradingAccountPasswordUpdateRspField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqTradingAccountPasswordUpdateRspField, InvestorID), sizeof(CFTDZenqTradingAccountPasswordUpdateRspField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqTradingAccountPasswordUpdateRspField, OldPassword), sizeof(CFTDZenqTradingAccountPasswordUpdateRspField::OldPassword), "OldPassword"},
    {MT_CHARS, offsetof(CFTDZenqTradingAccountPasswordUpdateRspField, NewPassword), sizeof(CFTDZenqTradingAccountPasswordUpdateRspField::NewPassword), "NewPassword"},
    {MT_CHARS, offsetof(CFTDZenqTradingAccountPasswordUpdateRspField, LogBrokerID), sizeof(CFTDZenqTradingAccountPasswordUpdateRspField::LogBrokerID), "LogBrokerID"},
    {MT_CHARS, offsetof(CFTDZenqTradingAccountPasswordUpdateRspField, LogUserID), sizeof(CFTDZenqTradingAccountPasswordUpdateRspField::LogUserID), "LogUserID"},
};
static_assert(sizeof(CFTDZenqTradingAccountPasswordUpdateRspField) == 139, "CFTDZenqTradingAccountPasswordUpdateRspField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqTradingAccountPasswordUpdateRspField) == 139, "CFTDZenqTradingAccountPasswordUpdateRspField wire size");
static_assert(offsetof(CFTDZenqTradingAccountPasswordUpdateRspField, BrokerID) == 0, "CFTDZenqTradingAccountPasswordUpdateRspField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqTradingAccountPasswordUpdateRspField, InvestorID) == 11, "CFTDZenqTradingAccountPasswordUpdateRspField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqTradingAccountPasswordUpdateRspField, OldPassword) == 30, "CFTDZenqTradingAccountPasswordUpdateRspField::OldPassword struct offset");
static_assert(offsetof(CFTDZenqTradingAccountPasswordUpdateRspField, NewPassword) == 71, "CFTDZenqTradingAccountPasswordUpdateRspField::NewPassword struct offset");
static_assert(offsetof(CFTDZenqTradingAccountPasswordUpdateRspField, LogBrokerID) == 112, "CFTDZenqTradingAccountPasswordUpdateRspField::LogBrokerID struct offset");
static_assert(offsetof(CFTDZenqTradingAccountPasswordUpdateRspField, LogUserID) == 123, "CFTDZenqTradingAccountPasswordUpdateRspField::LogUserID struct offset");

static void DescribeMembers_CFTDZenqTradingAccountPasswordUpdateRspField() {
  DescribeFtdMembers(CFTDZenqTradingAccountPasswordUpdateRspField::m_Describe, kMembers_CFTDZenqTradingAccountPasswordUpdateRspField);
  REGISTER_FIELD(CFTDZenqTradingAccountPasswordUpdateRspField);
}

void RegisterField_CFTDZenqTradingAccountPasswordUpdateRspField() {
  BuildFtdDescribe(&CFTDZenqTradingAccountPasswordUpdateRspField::m_Describe, 0x3355, sizeof(CFTDZenqTradingAccountPasswordUpdateRspField), "CFTDZenqTradingAccountPasswordUpdateRspField",
                   "\xD7\xCA\xBD\xF0\xD5\xCB\xBB\xA7\xBF\xDA\xC1\xEE\xB8\xFC\xD0\xC2\xC7\xEB\xC7\xF3\xCF\xEC\xD3\xA6", DescribeMembers_CFTDZenqTradingAccountPasswordUpdateRspField);
}

// ---- CFTDZenqEWarrantOffsetFieldReqField (0x3358)
static constexpr TFtdMemberSpec kMembers_CFTDZenqEWarrantOffsetFieldReqField[] = {
    {MT_CHARS, offsetof(CFTDZenqEWarrantOffsetFieldReqField, BrokerID), sizeof(CFTDZenqEWarrantOffsetFieldReqField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqEWarrantOffsetFieldReqField, InvestorID), sizeof(CFTDZenqEWarrantOffsetFieldReqField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqEWarrantOffsetFieldReqField, ExchangeID), sizeof(CFTDZenqEWarrantOffsetFieldReqField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqEWarrantOffsetFieldReqField, InstrumentID), sizeof(CFTDZenqEWarrantOffsetFieldReqField::InstrumentID), "InstrumentID"},
};
static_assert(sizeof(CFTDZenqEWarrantOffsetFieldReqField) == 82, "CFTDZenqEWarrantOffsetFieldReqField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqEWarrantOffsetFieldReqField) == 82, "CFTDZenqEWarrantOffsetFieldReqField wire size");
static_assert(offsetof(CFTDZenqEWarrantOffsetFieldReqField, BrokerID) == 0, "CFTDZenqEWarrantOffsetFieldReqField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqEWarrantOffsetFieldReqField, InvestorID) == 11, "CFTDZenqEWarrantOffsetFieldReqField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqEWarrantOffsetFieldReqField, ExchangeID) == 30, "CFTDZenqEWarrantOffsetFieldReqField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqEWarrantOffsetFieldReqField, InstrumentID) == 41, "CFTDZenqEWarrantOffsetFieldReqField::InstrumentID struct offset");

static void DescribeMembers_CFTDZenqEWarrantOffsetFieldReqField() {
  DescribeFtdMembers(CFTDZenqEWarrantOffsetFieldReqField::m_Describe, kMembers_CFTDZenqEWarrantOffsetFieldReqField);
  REGISTER_FIELD(CFTDZenqEWarrantOffsetFieldReqField);
}

void RegisterField_CFTDZenqEWarrantOffsetFieldReqField() {
  BuildFtdDescribe(&CFTDZenqEWarrantOffsetFieldReqField::m_Describe, 0x3358, sizeof(CFTDZenqEWarrantOffsetFieldReqField), "CFTDZenqEWarrantOffsetFieldReqField",
                   "\xB2\xE9\xD1\xAF\xB2\xD6\xB5\xA5\xD5\xDB\xB5\xD6\xD0\xC5\xCF\xA2\xC7\xEB\xC7\xF3", DescribeMembers_CFTDZenqEWarrantOffsetFieldReqField);
}

// ---- CFTDZenqEWarrantOffsetFieldRspField (0x3359)
static constexpr TFtdMemberSpec kMembers_CFTDZenqEWarrantOffsetFieldRspField[] = {
    {MT_CHARS, offsetof(CFTDZenqEWarrantOffsetFieldRspField, BrokerID), sizeof(CFTDZenqEWarrantOffsetFieldRspField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqEWarrantOffsetFieldRspField, InvestorID), sizeof(CFTDZenqEWarrantOffsetFieldRspField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqEWarrantOffsetFieldRspField, ExchangeID), sizeof(CFTDZenqEWarrantOffsetFieldRspField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqEWarrantOffsetFieldRspField, InstrumentID), sizeof(CFTDZenqEWarrantOffsetFieldRspField::InstrumentID), "InstrumentID"},
    {MT_CHARS, offsetof(CFTDZenqEWarrantOffsetFieldRspField, Direction), sizeof(CFTDZenqEWarrantOffsetFieldRspField::Direction), "Direction"},
    {MT_CHARS, offsetof(CFTDZenqEWarrantOffsetFieldRspField, HedgeFlag), sizeof(CFTDZenqEWarrantOffsetFieldRspField::HedgeFlag), "HedgeFlag"},
    {MT_INT32, offsetof(CFTDZenqEWarrantOffsetFieldRspField, Volume), sizeof(CFTDZenqEWarrantOffsetFieldRspField::Volume), "Volume"},
};
static_assert(sizeof(CFTDZenqEWarrantOffsetFieldRspField) == 88, "CFTDZenqEWarrantOffsetFieldRspField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqEWarrantOffsetFieldRspField) == 88, "CFTDZenqEWarrantOffsetFieldRspField wire size");
static_assert(offsetof(CFTDZenqEWarrantOffsetFieldRspField, BrokerID) == 0, "CFTDZenqEWarrantOffsetFieldRspField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqEWarrantOffsetFieldRspField, InvestorID) == 11, "CFTDZenqEWarrantOffsetFieldRspField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqEWarrantOffsetFieldRspField, ExchangeID) == 30, "CFTDZenqEWarrantOffsetFieldRspField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqEWarrantOffsetFieldRspField, InstrumentID) == 41, "CFTDZenqEWarrantOffsetFieldRspField::InstrumentID struct offset");
static_assert(offsetof(CFTDZenqEWarrantOffsetFieldRspField, Direction) == 82, "CFTDZenqEWarrantOffsetFieldRspField::Direction struct offset");
static_assert(offsetof(CFTDZenqEWarrantOffsetFieldRspField, HedgeFlag) == 83, "CFTDZenqEWarrantOffsetFieldRspField::HedgeFlag struct offset");
static_assert(offsetof(CFTDZenqEWarrantOffsetFieldRspField, Volume) == 84, "CFTDZenqEWarrantOffsetFieldRspField::Volume struct offset");

static void DescribeMembers_CFTDZenqEWarrantOffsetFieldRspField() {
  DescribeFtdMembers(CFTDZenqEWarrantOffsetFieldRspField::m_Describe, kMembers_CFTDZenqEWarrantOffsetFieldRspField);
  REGISTER_FIELD(CFTDZenqEWarrantOffsetFieldRspField);
}

void RegisterField_CFTDZenqEWarrantOffsetFieldRspField() {
  BuildFtdDescribe(&CFTDZenqEWarrantOffsetFieldRspField::m_Describe, 0x3359, sizeof(CFTDZenqEWarrantOffsetFieldRspField), "CFTDZenqEWarrantOffsetFieldRspField",
                   "\xB2\xE9\xD1\xAF\xB2\xD6\xB5\xA5\xD5\xDB\xB5\xD6\xD0\xC5\xCF\xA2\xCF\xEC\xD3\xA6", DescribeMembers_CFTDZenqEWarrantOffsetFieldRspField);
}

// ---- CFTDZenqTransferSerialFieldReqField (0x335A)
static constexpr TFtdMemberSpec kMembers_CFTDZenqTransferSerialFieldReqField[] = {
    {MT_CHARS, offsetof(CFTDZenqTransferSerialFieldReqField, BrokerID), sizeof(CFTDZenqTransferSerialFieldReqField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqTransferSerialFieldReqField, UserID), sizeof(CFTDZenqTransferSerialFieldReqField::UserID), "UserID"},
    {MT_CHARS, offsetof(CFTDZenqTransferSerialFieldReqField, AccountID), sizeof(CFTDZenqTransferSerialFieldReqField::AccountID), "AccountID"},
    {MT_CHARS, offsetof(CFTDZenqTransferSerialFieldReqField, BankID), sizeof(CFTDZenqTransferSerialFieldReqField::BankID), "BankID"},
    {MT_CHARS, offsetof(CFTDZenqTransferSerialFieldReqField, StartDay), sizeof(CFTDZenqTransferSerialFieldReqField::StartDay), "StartDay"},
    {MT_CHARS, offsetof(CFTDZenqTransferSerialFieldReqField, EndDay), sizeof(CFTDZenqTransferSerialFieldReqField::EndDay), "EndDay"},
};
static_assert(sizeof(CFTDZenqTransferSerialFieldReqField) == 69, "CFTDZenqTransferSerialFieldReqField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqTransferSerialFieldReqField) == 69, "CFTDZenqTransferSerialFieldReqField wire size");
static_assert(offsetof(CFTDZenqTransferSerialFieldReqField, BrokerID) == 0, "CFTDZenqTransferSerialFieldReqField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqTransferSerialFieldReqField, UserID) == 11, "CFTDZenqTransferSerialFieldReqField::UserID struct offset");
static_assert(offsetof(CFTDZenqTransferSerialFieldReqField, AccountID) == 27, "CFTDZenqTransferSerialFieldReqField::AccountID struct offset");
static_assert(offsetof(CFTDZenqTransferSerialFieldReqField, BankID) == 40, "CFTDZenqTransferSerialFieldReqField::BankID struct offset");
static_assert(offsetof(CFTDZenqTransferSerialFieldReqField, StartDay) == 51, "CFTDZenqTransferSerialFieldReqField::StartDay struct offset");
static_assert(offsetof(CFTDZenqTransferSerialFieldReqField, EndDay) == 60, "CFTDZenqTransferSerialFieldReqField::EndDay struct offset");

static void DescribeMembers_CFTDZenqTransferSerialFieldReqField() {
  DescribeFtdMembers(CFTDZenqTransferSerialFieldReqField::m_Describe, kMembers_CFTDZenqTransferSerialFieldReqField);
  REGISTER_FIELD(CFTDZenqTransferSerialFieldReqField);
}

void RegisterField_CFTDZenqTransferSerialFieldReqField() {
  BuildFtdDescribe(&CFTDZenqTransferSerialFieldReqField::m_Describe, 0x335A, sizeof(CFTDZenqTransferSerialFieldReqField), "CFTDZenqTransferSerialFieldReqField",
                   "\xB2\xE9\xD1\xAF\xD7\xAA\xD5\xCA\xC1\xF7\xCB\xAE\xC7\xEB\xC7\xF3", DescribeMembers_CFTDZenqTransferSerialFieldReqField);
}

// ---- CFTDZenqTransferSerialFieldRspField (0x335B)
static constexpr TFtdMemberSpec kMembers_CFTDZenqTransferSerialFieldRspField[] = {
    {MT_INT32, offsetof(CFTDZenqTransferSerialFieldRspField, PlateSerial), sizeof(CFTDZenqTransferSerialFieldRspField::PlateSerial), "PlateSerial"},
    {MT_CHARS, offsetof(CFTDZenqTransferSerialFieldRspField, TradeDate), sizeof(CFTDZenqTransferSerialFieldRspField::TradeDate), "TradeDate"},
    {MT_CHARS, offsetof(CFTDZenqTransferSerialFieldRspField, TradingDay), sizeof(CFTDZenqTransferSerialFieldRspField::TradingDay), "TradingDay"},
    {MT_CHARS, offsetof(CFTDZenqTransferSerialFieldRspField, TradeTime), sizeof(CFTDZenqTransferSerialFieldRspField::TradeTime), "TradeTime"},
    {MT_CHARS, offsetof(CFTDZenqTransferSerialFieldRspField, TradeCode), sizeof(CFTDZenqTransferSerialFieldRspField::TradeCode), "TradeCode"},
    {MT_INT32, offsetof(CFTDZenqTransferSerialFieldRspField, SessionID), sizeof(CFTDZenqTransferSerialFieldRspField::SessionID), "SessionID"},
    {MT_CHARS, offsetof(CFTDZenqTransferSerialFieldRspField, BankID), sizeof(CFTDZenqTransferSerialFieldRspField::BankID), "BankID"},
    {MT_CHARS, offsetof(CFTDZenqTransferSerialFieldRspField, BankBrchID), sizeof(CFTDZenqTransferSerialFieldRspField::BankBrchID), "BankBrchID"},
    {MT_CHARS, offsetof(CFTDZenqTransferSerialFieldRspField, BankAccType), sizeof(CFTDZenqTransferSerialFieldRspField::BankAccType), "BankAccType"},
    {MT_CHARS, offsetof(CFTDZenqTransferSerialFieldRspField, BankAccount), sizeof(CFTDZenqTransferSerialFieldRspField::BankAccount), "BankAccount"},
    {MT_CHARS, offsetof(CFTDZenqTransferSerialFieldRspField, BankSerial), sizeof(CFTDZenqTransferSerialFieldRspField::BankSerial), "BankSerial"},
    {MT_CHARS, offsetof(CFTDZenqTransferSerialFieldRspField, BrokerID), sizeof(CFTDZenqTransferSerialFieldRspField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqTransferSerialFieldRspField, BrokerBranchID), sizeof(CFTDZenqTransferSerialFieldRspField::BrokerBranchID), "BrokerBranchID"},
    {MT_CHARS, offsetof(CFTDZenqTransferSerialFieldRspField, FutureAccType), sizeof(CFTDZenqTransferSerialFieldRspField::FutureAccType), "FutureAccType"},
    {MT_CHARS, offsetof(CFTDZenqTransferSerialFieldRspField, AccountID), sizeof(CFTDZenqTransferSerialFieldRspField::AccountID), "AccountID"},
    {MT_CHARS, offsetof(CFTDZenqTransferSerialFieldRspField, InvestorID), sizeof(CFTDZenqTransferSerialFieldRspField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqTransferSerialFieldRspField, FutureSerial), sizeof(CFTDZenqTransferSerialFieldRspField::FutureSerial), "FutureSerial"},
    {MT_CHARS, offsetof(CFTDZenqTransferSerialFieldRspField, TransferSource), sizeof(CFTDZenqTransferSerialFieldRspField::TransferSource), "TransferSource"},
    {MT_CHARS, offsetof(CFTDZenqTransferSerialFieldRspField, TransferDirection), sizeof(CFTDZenqTransferSerialFieldRspField::TransferDirection), "TransferDirection"},
    {MT_CHARS, offsetof(CFTDZenqTransferSerialFieldRspField, IdCardType), sizeof(CFTDZenqTransferSerialFieldRspField::IdCardType), "IdCardType"},
    {MT_CHARS, offsetof(CFTDZenqTransferSerialFieldRspField, IdentifiedCardNo), sizeof(CFTDZenqTransferSerialFieldRspField::IdentifiedCardNo), "IdentifiedCardNo"},
    {MT_CHARS, offsetof(CFTDZenqTransferSerialFieldRspField, CurrencyID), sizeof(CFTDZenqTransferSerialFieldRspField::CurrencyID), "CurrencyID"},
    {MT_DOUBLE, offsetof(CFTDZenqTransferSerialFieldRspField, TradeAmount), sizeof(CFTDZenqTransferSerialFieldRspField::TradeAmount), "TradeAmount"},
    {MT_DOUBLE, offsetof(CFTDZenqTransferSerialFieldRspField, CustFee), sizeof(CFTDZenqTransferSerialFieldRspField::CustFee), "CustFee"},
    {MT_DOUBLE, offsetof(CFTDZenqTransferSerialFieldRspField, BrokerFee), sizeof(CFTDZenqTransferSerialFieldRspField::BrokerFee), "BrokerFee"},
    {MT_CHARS, offsetof(CFTDZenqTransferSerialFieldRspField, AvailabilityFlag), sizeof(CFTDZenqTransferSerialFieldRspField::AvailabilityFlag), "AvailabilityFlag"},
    {MT_CHARS, offsetof(CFTDZenqTransferSerialFieldRspField, OperatorCode), sizeof(CFTDZenqTransferSerialFieldRspField::OperatorCode), "OperatorCode"},
    {MT_CHARS, offsetof(CFTDZenqTransferSerialFieldRspField, BankNewAccount), sizeof(CFTDZenqTransferSerialFieldRspField::BankNewAccount), "BankNewAccount"},
    {MT_CHARS, offsetof(CFTDZenqTransferSerialFieldRspField, RtnCode), sizeof(CFTDZenqTransferSerialFieldRspField::RtnCode), "RtnCode"},
    {MT_CHARS, offsetof(CFTDZenqTransferSerialFieldRspField, RtnMsg), sizeof(CFTDZenqTransferSerialFieldRspField::RtnMsg), "RtnMsg"},
};
static_assert(sizeof(CFTDZenqTransferSerialFieldRspField) == 456, "CFTDZenqTransferSerialFieldRspField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqTransferSerialFieldRspField) == 446, "CFTDZenqTransferSerialFieldRspField wire size");
static_assert(offsetof(CFTDZenqTransferSerialFieldRspField, PlateSerial) == 0, "CFTDZenqTransferSerialFieldRspField::PlateSerial struct offset");
static_assert(offsetof(CFTDZenqTransferSerialFieldRspField, TradeDate) == 4, "CFTDZenqTransferSerialFieldRspField::TradeDate struct offset");
static_assert(offsetof(CFTDZenqTransferSerialFieldRspField, TradingDay) == 13, "CFTDZenqTransferSerialFieldRspField::TradingDay struct offset");
static_assert(offsetof(CFTDZenqTransferSerialFieldRspField, TradeTime) == 22, "CFTDZenqTransferSerialFieldRspField::TradeTime struct offset");
static_assert(offsetof(CFTDZenqTransferSerialFieldRspField, TradeCode) == 31, "CFTDZenqTransferSerialFieldRspField::TradeCode struct offset");
static_assert(offsetof(CFTDZenqTransferSerialFieldRspField, SessionID) == 40, "CFTDZenqTransferSerialFieldRspField::SessionID struct offset");
static_assert(offsetof(CFTDZenqTransferSerialFieldRspField, BankID) == 44, "CFTDZenqTransferSerialFieldRspField::BankID struct offset");
static_assert(offsetof(CFTDZenqTransferSerialFieldRspField, BankBrchID) == 55, "CFTDZenqTransferSerialFieldRspField::BankBrchID struct offset");
static_assert(offsetof(CFTDZenqTransferSerialFieldRspField, BankAccType) == 74, "CFTDZenqTransferSerialFieldRspField::BankAccType struct offset");
static_assert(offsetof(CFTDZenqTransferSerialFieldRspField, BankAccount) == 75, "CFTDZenqTransferSerialFieldRspField::BankAccount struct offset");
static_assert(offsetof(CFTDZenqTransferSerialFieldRspField, BankSerial) == 117, "CFTDZenqTransferSerialFieldRspField::BankSerial struct offset");
static_assert(offsetof(CFTDZenqTransferSerialFieldRspField, BrokerID) == 131, "CFTDZenqTransferSerialFieldRspField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqTransferSerialFieldRspField, BrokerBranchID) == 142, "CFTDZenqTransferSerialFieldRspField::BrokerBranchID struct offset");
static_assert(offsetof(CFTDZenqTransferSerialFieldRspField, FutureAccType) == 174, "CFTDZenqTransferSerialFieldRspField::FutureAccType struct offset");
static_assert(offsetof(CFTDZenqTransferSerialFieldRspField, AccountID) == 175, "CFTDZenqTransferSerialFieldRspField::AccountID struct offset");
static_assert(offsetof(CFTDZenqTransferSerialFieldRspField, InvestorID) == 188, "CFTDZenqTransferSerialFieldRspField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqTransferSerialFieldRspField, FutureSerial) == 207, "CFTDZenqTransferSerialFieldRspField::FutureSerial struct offset");
static_assert(offsetof(CFTDZenqTransferSerialFieldRspField, TransferSource) == 226, "CFTDZenqTransferSerialFieldRspField::TransferSource struct offset");
static_assert(offsetof(CFTDZenqTransferSerialFieldRspField, TransferDirection) == 230, "CFTDZenqTransferSerialFieldRspField::TransferDirection struct offset");
static_assert(offsetof(CFTDZenqTransferSerialFieldRspField, IdCardType) == 233, "CFTDZenqTransferSerialFieldRspField::IdCardType struct offset");
static_assert(offsetof(CFTDZenqTransferSerialFieldRspField, IdentifiedCardNo) == 234, "CFTDZenqTransferSerialFieldRspField::IdentifiedCardNo struct offset");
static_assert(offsetof(CFTDZenqTransferSerialFieldRspField, CurrencyID) == 285, "CFTDZenqTransferSerialFieldRspField::CurrencyID struct offset");
static_assert(offsetof(CFTDZenqTransferSerialFieldRspField, TradeAmount) == 296, "CFTDZenqTransferSerialFieldRspField::TradeAmount struct offset");
static_assert(offsetof(CFTDZenqTransferSerialFieldRspField, CustFee) == 304, "CFTDZenqTransferSerialFieldRspField::CustFee struct offset");
static_assert(offsetof(CFTDZenqTransferSerialFieldRspField, BrokerFee) == 312, "CFTDZenqTransferSerialFieldRspField::BrokerFee struct offset");
static_assert(offsetof(CFTDZenqTransferSerialFieldRspField, AvailabilityFlag) == 320, "CFTDZenqTransferSerialFieldRspField::AvailabilityFlag struct offset");
static_assert(offsetof(CFTDZenqTransferSerialFieldRspField, OperatorCode) == 321, "CFTDZenqTransferSerialFieldRspField::OperatorCode struct offset");
static_assert(offsetof(CFTDZenqTransferSerialFieldRspField, BankNewAccount) == 339, "CFTDZenqTransferSerialFieldRspField::BankNewAccount struct offset");
static_assert(offsetof(CFTDZenqTransferSerialFieldRspField, RtnCode) == 381, "CFTDZenqTransferSerialFieldRspField::RtnCode struct offset");
static_assert(offsetof(CFTDZenqTransferSerialFieldRspField, RtnMsg) == 402, "CFTDZenqTransferSerialFieldRspField::RtnMsg struct offset");

static void DescribeMembers_CFTDZenqTransferSerialFieldRspField() {
  DescribeFtdMembers(CFTDZenqTransferSerialFieldRspField::m_Describe, kMembers_CFTDZenqTransferSerialFieldRspField);
  REGISTER_FIELD(CFTDZenqTransferSerialFieldRspField);
}

void RegisterField_CFTDZenqTransferSerialFieldRspField() {
  BuildFtdDescribe(&CFTDZenqTransferSerialFieldRspField::m_Describe, 0x335B, sizeof(CFTDZenqTransferSerialFieldRspField), "CFTDZenqTransferSerialFieldRspField",
                   "\xB2\xE9\xD1\xAF\xD7\xAA\xD5\xCA\xC1\xF7\xCB\xAE\xCF\xEC\xD3\xA6\xCF\xEC\xD3\xA6", DescribeMembers_CFTDZenqTransferSerialFieldRspField);
}

// ---- CFTDZenqAccountregisterReqField (0x335C)
static constexpr TFtdMemberSpec kMembers_CFTDZenqAccountregisterReqField[] = {
    {MT_CHARS, offsetof(CFTDZenqAccountregisterReqField, BrokerID), sizeof(CFTDZenqAccountregisterReqField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqAccountregisterReqField, UserID), sizeof(CFTDZenqAccountregisterReqField::UserID), "UserID"},
    {MT_CHARS, offsetof(CFTDZenqAccountregisterReqField, InvestorID), sizeof(CFTDZenqAccountregisterReqField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqAccountregisterReqField, BankID), sizeof(CFTDZenqAccountregisterReqField::BankID), "BankID"},
};
static_assert(sizeof(CFTDZenqAccountregisterReqField) == 57, "CFTDZenqAccountregisterReqField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqAccountregisterReqField) == 57, "CFTDZenqAccountregisterReqField wire size");
static_assert(offsetof(CFTDZenqAccountregisterReqField, BrokerID) == 0, "CFTDZenqAccountregisterReqField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqAccountregisterReqField, UserID) == 11, "CFTDZenqAccountregisterReqField::UserID struct offset");
static_assert(offsetof(CFTDZenqAccountregisterReqField, InvestorID) == 27, "CFTDZenqAccountregisterReqField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqAccountregisterReqField, BankID) == 46, "CFTDZenqAccountregisterReqField::BankID struct offset");

static void DescribeMembers_CFTDZenqAccountregisterReqField() {
  DescribeFtdMembers(CFTDZenqAccountregisterReqField::m_Describe, kMembers_CFTDZenqAccountregisterReqField);
  REGISTER_FIELD(CFTDZenqAccountregisterReqField);
}

void RegisterField_CFTDZenqAccountregisterReqField() {
  BuildFtdDescribe(&CFTDZenqAccountregisterReqField::m_Describe, 0x335C, sizeof(CFTDZenqAccountregisterReqField), "CFTDZenqAccountregisterReqField",
                   "\xB2\xE9\xD1\xAF\xD2\xF8\xC6\xDA\xC7\xA9\xD4\xBC\xB9\xD8\xCF\xB5", DescribeMembers_CFTDZenqAccountregisterReqField);
}

// ---- CFTDZenqAccountregisterRspField (0x335D)
static constexpr TFtdMemberSpec kMembers_CFTDZenqAccountregisterRspField[] = {
    {MT_CHARS, offsetof(CFTDZenqAccountregisterRspField, TradeDate), sizeof(CFTDZenqAccountregisterRspField::TradeDate), "TradeDate"},
    {MT_CHARS, offsetof(CFTDZenqAccountregisterRspField, BankID), sizeof(CFTDZenqAccountregisterRspField::BankID), "BankID"},
    {MT_CHARS, offsetof(CFTDZenqAccountregisterRspField, BankBrchID), sizeof(CFTDZenqAccountregisterRspField::BankBrchID), "BankBrchID"},
    {MT_CHARS, offsetof(CFTDZenqAccountregisterRspField, BankAccount), sizeof(CFTDZenqAccountregisterRspField::BankAccount), "BankAccount"},
    {MT_CHARS, offsetof(CFTDZenqAccountregisterRspField, BrokerID), sizeof(CFTDZenqAccountregisterRspField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqAccountregisterRspField, InvestorID), sizeof(CFTDZenqAccountregisterRspField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqAccountregisterRspField, AccountID), sizeof(CFTDZenqAccountregisterRspField::AccountID), "AccountID"},
    {MT_CHARS, offsetof(CFTDZenqAccountregisterRspField, IdCardType), sizeof(CFTDZenqAccountregisterRspField::IdCardType), "IdCardType"},
    {MT_CHARS, offsetof(CFTDZenqAccountregisterRspField, IdentifiedCardNo), sizeof(CFTDZenqAccountregisterRspField::IdentifiedCardNo), "IdentifiedCardNo"},
    {MT_CHARS, offsetof(CFTDZenqAccountregisterRspField, CustomerName), sizeof(CFTDZenqAccountregisterRspField::CustomerName), "CustomerName"},
    {MT_CHARS, offsetof(CFTDZenqAccountregisterRspField, CurrencyID), sizeof(CFTDZenqAccountregisterRspField::CurrencyID), "CurrencyID"},
    {MT_CHARS, offsetof(CFTDZenqAccountregisterRspField, OpenOrDestroy), sizeof(CFTDZenqAccountregisterRspField::OpenOrDestroy), "OpenOrDestroy"},
    {MT_CHARS, offsetof(CFTDZenqAccountregisterRspField, RegDate), sizeof(CFTDZenqAccountregisterRspField::RegDate), "RegDate"},
    {MT_CHARS, offsetof(CFTDZenqAccountregisterRspField, OutDate), sizeof(CFTDZenqAccountregisterRspField::OutDate), "OutDate"},
    {MT_INT32, offsetof(CFTDZenqAccountregisterRspField, TID), sizeof(CFTDZenqAccountregisterRspField::TID), "TID"},
    {MT_CHARS, offsetof(CFTDZenqAccountregisterRspField, CustType), sizeof(CFTDZenqAccountregisterRspField::CustType), "CustType"},
    {MT_CHARS, offsetof(CFTDZenqAccountregisterRspField, BankAccType), sizeof(CFTDZenqAccountregisterRspField::BankAccType), "BankAccType"},
};
static_assert(sizeof(CFTDZenqAccountregisterRspField) == 260, "CFTDZenqAccountregisterRspField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqAccountregisterRspField) == 258, "CFTDZenqAccountregisterRspField wire size");
static_assert(offsetof(CFTDZenqAccountregisterRspField, TradeDate) == 0, "CFTDZenqAccountregisterRspField::TradeDate struct offset");
static_assert(offsetof(CFTDZenqAccountregisterRspField, BankID) == 9, "CFTDZenqAccountregisterRspField::BankID struct offset");
static_assert(offsetof(CFTDZenqAccountregisterRspField, BankBrchID) == 20, "CFTDZenqAccountregisterRspField::BankBrchID struct offset");
static_assert(offsetof(CFTDZenqAccountregisterRspField, BankAccount) == 39, "CFTDZenqAccountregisterRspField::BankAccount struct offset");
static_assert(offsetof(CFTDZenqAccountregisterRspField, BrokerID) == 81, "CFTDZenqAccountregisterRspField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqAccountregisterRspField, InvestorID) == 92, "CFTDZenqAccountregisterRspField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqAccountregisterRspField, AccountID) == 111, "CFTDZenqAccountregisterRspField::AccountID struct offset");
static_assert(offsetof(CFTDZenqAccountregisterRspField, IdCardType) == 124, "CFTDZenqAccountregisterRspField::IdCardType struct offset");
static_assert(offsetof(CFTDZenqAccountregisterRspField, IdentifiedCardNo) == 125, "CFTDZenqAccountregisterRspField::IdentifiedCardNo struct offset");
static_assert(offsetof(CFTDZenqAccountregisterRspField, CustomerName) == 176, "CFTDZenqAccountregisterRspField::CustomerName struct offset");
static_assert(offsetof(CFTDZenqAccountregisterRspField, CurrencyID) == 228, "CFTDZenqAccountregisterRspField::CurrencyID struct offset");
static_assert(offsetof(CFTDZenqAccountregisterRspField, OpenOrDestroy) == 233, "CFTDZenqAccountregisterRspField::OpenOrDestroy struct offset");
static_assert(offsetof(CFTDZenqAccountregisterRspField, RegDate) == 234, "CFTDZenqAccountregisterRspField::RegDate struct offset");
static_assert(offsetof(CFTDZenqAccountregisterRspField, OutDate) == 243, "CFTDZenqAccountregisterRspField::OutDate struct offset");
static_assert(offsetof(CFTDZenqAccountregisterRspField, TID) == 252, "CFTDZenqAccountregisterRspField::TID struct offset");
static_assert(offsetof(CFTDZenqAccountregisterRspField, CustType) == 256, "CFTDZenqAccountregisterRspField::CustType struct offset");
static_assert(offsetof(CFTDZenqAccountregisterRspField, BankAccType) == 257, "CFTDZenqAccountregisterRspField::BankAccType struct offset");

static void DescribeMembers_CFTDZenqAccountregisterRspField() {
  DescribeFtdMembers(CFTDZenqAccountregisterRspField::m_Describe, kMembers_CFTDZenqAccountregisterRspField);
  REGISTER_FIELD(CFTDZenqAccountregisterRspField);
}

void RegisterField_CFTDZenqAccountregisterRspField() {
  BuildFtdDescribe(&CFTDZenqAccountregisterRspField::m_Describe, 0x335D, sizeof(CFTDZenqAccountregisterRspField), "CFTDZenqAccountregisterRspField",
                   "\xB2\xE9\xD1\xAF\xD2\xF8\xC6\xDA\xC7\xA9\xD4\xBC\xB9\xD8\xCF\xB5\xCF\xEC\xD3\xA6", DescribeMembers_CFTDZenqAccountregisterRspField);
}

// ---- CFTDZenqTransferFieldReqField (0x3360)
static constexpr TFtdMemberSpec kMembers_CFTDZenqTransferFieldReqField[] = {
    {MT_CHARS, offsetof(CFTDZenqTransferFieldReqField, TradeCode), sizeof(CFTDZenqTransferFieldReqField::TradeCode), "TradeCode"},
    {MT_CHARS, offsetof(CFTDZenqTransferFieldReqField, TradeSource), sizeof(CFTDZenqTransferFieldReqField::TradeSource), "TradeSource"},
    {MT_CHARS, offsetof(CFTDZenqTransferFieldReqField, BankType), sizeof(CFTDZenqTransferFieldReqField::BankType), "BankType"},
    {MT_CHARS, offsetof(CFTDZenqTransferFieldReqField, BankID), sizeof(CFTDZenqTransferFieldReqField::BankID), "BankID"},
    {MT_CHARS, offsetof(CFTDZenqTransferFieldReqField, BankBrchID), sizeof(CFTDZenqTransferFieldReqField::BankBrchID), "BankBrchID"},
    {MT_CHARS, offsetof(CFTDZenqTransferFieldReqField, BrokerType), sizeof(CFTDZenqTransferFieldReqField::BrokerType), "BrokerType"},
    {MT_CHARS, offsetof(CFTDZenqTransferFieldReqField, BrokerID), sizeof(CFTDZenqTransferFieldReqField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqTransferFieldReqField, BrokerBranchID), sizeof(CFTDZenqTransferFieldReqField::BrokerBranchID), "BrokerBranchID"},
    {MT_CHARS, offsetof(CFTDZenqTransferFieldReqField, TradeDate), sizeof(CFTDZenqTransferFieldReqField::TradeDate), "TradeDate"},
    {MT_CHARS, offsetof(CFTDZenqTransferFieldReqField, TradeTime), sizeof(CFTDZenqTransferFieldReqField::TradeTime), "TradeTime"},
    {MT_CHARS, offsetof(CFTDZenqTransferFieldReqField, SendSourceSerial), sizeof(CFTDZenqTransferFieldReqField::SendSourceSerial), "SendSourceSerial"},
    {MT_CHARS, offsetof(CFTDZenqTransferFieldReqField, SendSourceReletedSerial), sizeof(CFTDZenqTransferFieldReqField::SendSourceReletedSerial), "SendSourceReletedSerial"},
    {MT_CHARS, offsetof(CFTDZenqTransferFieldReqField, ResendFlag), sizeof(CFTDZenqTransferFieldReqField::ResendFlag), "ResendFlag"},
    {MT_CHARS, offsetof(CFTDZenqTransferFieldReqField, TransferDirFlag), sizeof(CFTDZenqTransferFieldReqField::TransferDirFlag), "TransferDirFlag"},
    {MT_CHARS, offsetof(CFTDZenqTransferFieldReqField, CurrencyID), sizeof(CFTDZenqTransferFieldReqField::CurrencyID), "CurrencyID"},
    {MT_CHARS, offsetof(CFTDZenqTransferFieldReqField, CustomerName), sizeof(CFTDZenqTransferFieldReqField::CustomerName), "CustomerName"},
    {MT_CHARS, offsetof(CFTDZenqTransferFieldReqField, IdCardType), sizeof(CFTDZenqTransferFieldReqField::IdCardType), "IdCardType"},
    {MT_CHARS, offsetof(CFTDZenqTransferFieldReqField, IdentifiedCardNo), sizeof(CFTDZenqTransferFieldReqField::IdentifiedCardNo), "IdentifiedCardNo"},
    {MT_CHARS, offsetof(CFTDZenqTransferFieldReqField, CustType), sizeof(CFTDZenqTransferFieldReqField::CustType), "CustType"},
    {MT_CHARS, offsetof(CFTDZenqTransferFieldReqField, OrganCustNo), sizeof(CFTDZenqTransferFieldReqField::OrganCustNo), "OrganCustNo"},
    {MT_CHARS, offsetof(CFTDZenqTransferFieldReqField, BankAccount), sizeof(CFTDZenqTransferFieldReqField::BankAccount), "BankAccount"},
    {MT_CHARS, offsetof(CFTDZenqTransferFieldReqField, BankAccountType), sizeof(CFTDZenqTransferFieldReqField::BankAccountType), "BankAccountType"},
    {MT_CHARS, offsetof(CFTDZenqTransferFieldReqField, BankBranchID), sizeof(CFTDZenqTransferFieldReqField::BankBranchID), "BankBranchID"},
    {MT_CHARS, offsetof(CFTDZenqTransferFieldReqField, BankAccountPwdType1), sizeof(CFTDZenqTransferFieldReqField::BankAccountPwdType1), "BankAccountPwdType1"},
    {MT_CHARS, offsetof(CFTDZenqTransferFieldReqField, BankAccountPwdEnc1), sizeof(CFTDZenqTransferFieldReqField::BankAccountPwdEnc1), "BankAccountPwdEnc1"},
    {MT_CHARS, offsetof(CFTDZenqTransferFieldReqField, BankAccountPwd1), sizeof(CFTDZenqTransferFieldReqField::BankAccountPwd1), "BankAccountPwd1"},
    {MT_CHARS, offsetof(CFTDZenqTransferFieldReqField, BankAccountPwdType2), sizeof(CFTDZenqTransferFieldReqField::BankAccountPwdType2), "BankAccountPwdType2"},
    {MT_CHARS, offsetof(CFTDZenqTransferFieldReqField, BankAccountPwdEnc2), sizeof(CFTDZenqTransferFieldReqField::BankAccountPwdEnc2), "BankAccountPwdEnc2"},
    {MT_CHARS, offsetof(CFTDZenqTransferFieldReqField, BankAccountPwd2), sizeof(CFTDZenqTransferFieldReqField::BankAccountPwd2), "BankAccountPwd2"},
    {MT_CHARS, offsetof(CFTDZenqTransferFieldReqField, AccountID), sizeof(CFTDZenqTransferFieldReqField::AccountID), "AccountID"},
    {MT_CHARS, offsetof(CFTDZenqTransferFieldReqField, AccountType), sizeof(CFTDZenqTransferFieldReqField::AccountType), "AccountType"},
    {MT_CHARS, offsetof(CFTDZenqTransferFieldReqField, AccountPwdType1), sizeof(CFTDZenqTransferFieldReqField::AccountPwdType1), "AccountPwdType1"},
    {MT_CHARS, offsetof(CFTDZenqTransferFieldReqField, AccountPwdEnc1), sizeof(CFTDZenqTransferFieldReqField::AccountPwdEnc1), "AccountPwdEnc1"},
    {MT_CHARS, offsetof(CFTDZenqTransferFieldReqField, AccountPwd1), sizeof(CFTDZenqTransferFieldReqField::AccountPwd1), "AccountPwd1"},
    {MT_CHARS, offsetof(CFTDZenqTransferFieldReqField, AccountPwdType2), sizeof(CFTDZenqTransferFieldReqField::AccountPwdType2), "AccountPwdType2"},
    {MT_CHARS, offsetof(CFTDZenqTransferFieldReqField, AccountPwdEnc2), sizeof(CFTDZenqTransferFieldReqField::AccountPwdEnc2), "AccountPwdEnc2"},
    {MT_CHARS, offsetof(CFTDZenqTransferFieldReqField, AccountPwd2), sizeof(CFTDZenqTransferFieldReqField::AccountPwd2), "AccountPwd2"},
    {MT_CHARS, offsetof(CFTDZenqTransferFieldReqField, Digest), sizeof(CFTDZenqTransferFieldReqField::Digest), "Digest"},
    {MT_DOUBLE, offsetof(CFTDZenqTransferFieldReqField, TradeAmount), sizeof(CFTDZenqTransferFieldReqField::TradeAmount), "TradeAmount"},
    {MT_DOUBLE, offsetof(CFTDZenqTransferFieldReqField, CurrentBalance), sizeof(CFTDZenqTransferFieldReqField::CurrentBalance), "CurrentBalance"},
    {MT_DOUBLE, offsetof(CFTDZenqTransferFieldReqField, UsableBalance), sizeof(CFTDZenqTransferFieldReqField::UsableBalance), "UsableBalance"},
    {MT_DOUBLE, offsetof(CFTDZenqTransferFieldReqField, WithdrawableBalance), sizeof(CFTDZenqTransferFieldReqField::WithdrawableBalance), "WithdrawableBalance"},
    {MT_CHARS, offsetof(CFTDZenqTransferFieldReqField, TradingDay), sizeof(CFTDZenqTransferFieldReqField::TradingDay), "TradingDay"},
    {MT_CHARS, offsetof(CFTDZenqTransferFieldReqField, UserID), sizeof(CFTDZenqTransferFieldReqField::UserID), "UserID"},
    {MT_CHARS, offsetof(CFTDZenqTransferFieldReqField, InvestorID), sizeof(CFTDZenqTransferFieldReqField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqTransferFieldReqField, RevReference), sizeof(CFTDZenqTransferFieldReqField::RevReference), "RevReference"},
};
static_assert(sizeof(CFTDZenqTransferFieldReqField) == 728, "CFTDZenqTransferFieldReqField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqTransferFieldReqField) == 720, "CFTDZenqTransferFieldReqField wire size");
static_assert(offsetof(CFTDZenqTransferFieldReqField, TradeCode) == 0, "CFTDZenqTransferFieldReqField::TradeCode struct offset");
static_assert(offsetof(CFTDZenqTransferFieldReqField, TradeSource) == 3, "CFTDZenqTransferFieldReqField::TradeSource struct offset");
static_assert(offsetof(CFTDZenqTransferFieldReqField, BankType) == 6, "CFTDZenqTransferFieldReqField::BankType struct offset");
static_assert(offsetof(CFTDZenqTransferFieldReqField, BankID) == 9, "CFTDZenqTransferFieldReqField::BankID struct offset");
static_assert(offsetof(CFTDZenqTransferFieldReqField, BankBrchID) == 19, "CFTDZenqTransferFieldReqField::BankBrchID struct offset");
static_assert(offsetof(CFTDZenqTransferFieldReqField, BrokerType) == 29, "CFTDZenqTransferFieldReqField::BrokerType struct offset");
static_assert(offsetof(CFTDZenqTransferFieldReqField, BrokerID) == 32, "CFTDZenqTransferFieldReqField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqTransferFieldReqField, BrokerBranchID) == 43, "CFTDZenqTransferFieldReqField::BrokerBranchID struct offset");
static_assert(offsetof(CFTDZenqTransferFieldReqField, TradeDate) == 53, "CFTDZenqTransferFieldReqField::TradeDate struct offset");
static_assert(offsetof(CFTDZenqTransferFieldReqField, TradeTime) == 63, "CFTDZenqTransferFieldReqField::TradeTime struct offset");
static_assert(offsetof(CFTDZenqTransferFieldReqField, SendSourceSerial) == 73, "CFTDZenqTransferFieldReqField::SendSourceSerial struct offset");
static_assert(offsetof(CFTDZenqTransferFieldReqField, SendSourceReletedSerial) == 107, "CFTDZenqTransferFieldReqField::SendSourceReletedSerial struct offset");
static_assert(offsetof(CFTDZenqTransferFieldReqField, ResendFlag) == 141, "CFTDZenqTransferFieldReqField::ResendFlag struct offset");
static_assert(offsetof(CFTDZenqTransferFieldReqField, TransferDirFlag) == 144, "CFTDZenqTransferFieldReqField::TransferDirFlag struct offset");
static_assert(offsetof(CFTDZenqTransferFieldReqField, CurrencyID) == 147, "CFTDZenqTransferFieldReqField::CurrencyID struct offset");
static_assert(offsetof(CFTDZenqTransferFieldReqField, CustomerName) == 152, "CFTDZenqTransferFieldReqField::CustomerName struct offset");
static_assert(offsetof(CFTDZenqTransferFieldReqField, IdCardType) == 186, "CFTDZenqTransferFieldReqField::IdCardType struct offset");
static_assert(offsetof(CFTDZenqTransferFieldReqField, IdentifiedCardNo) == 190, "CFTDZenqTransferFieldReqField::IdentifiedCardNo struct offset");
static_assert(offsetof(CFTDZenqTransferFieldReqField, CustType) == 224, "CFTDZenqTransferFieldReqField::CustType struct offset");
static_assert(offsetof(CFTDZenqTransferFieldReqField, OrganCustNo) == 227, "CFTDZenqTransferFieldReqField::OrganCustNo struct offset");
static_assert(offsetof(CFTDZenqTransferFieldReqField, BankAccount) == 254, "CFTDZenqTransferFieldReqField::BankAccount struct offset");
static_assert(offsetof(CFTDZenqTransferFieldReqField, BankAccountType) == 288, "CFTDZenqTransferFieldReqField::BankAccountType struct offset");
static_assert(offsetof(CFTDZenqTransferFieldReqField, BankBranchID) == 292, "CFTDZenqTransferFieldReqField::BankBranchID struct offset");
static_assert(offsetof(CFTDZenqTransferFieldReqField, BankAccountPwdType1) == 302, "CFTDZenqTransferFieldReqField::BankAccountPwdType1 struct offset");
static_assert(offsetof(CFTDZenqTransferFieldReqField, BankAccountPwdEnc1) == 305, "CFTDZenqTransferFieldReqField::BankAccountPwdEnc1 struct offset");
static_assert(offsetof(CFTDZenqTransferFieldReqField, BankAccountPwd1) == 308, "CFTDZenqTransferFieldReqField::BankAccountPwd1 struct offset");
static_assert(offsetof(CFTDZenqTransferFieldReqField, BankAccountPwdType2) == 342, "CFTDZenqTransferFieldReqField::BankAccountPwdType2 struct offset");
static_assert(offsetof(CFTDZenqTransferFieldReqField, BankAccountPwdEnc2) == 345, "CFTDZenqTransferFieldReqField::BankAccountPwdEnc2 struct offset");
static_assert(offsetof(CFTDZenqTransferFieldReqField, BankAccountPwd2) == 348, "CFTDZenqTransferFieldReqField::BankAccountPwd2 struct offset");
static_assert(offsetof(CFTDZenqTransferFieldReqField, AccountID) == 382, "CFTDZenqTransferFieldReqField::AccountID struct offset");
static_assert(offsetof(CFTDZenqTransferFieldReqField, AccountType) == 395, "CFTDZenqTransferFieldReqField::AccountType struct offset");
static_assert(offsetof(CFTDZenqTransferFieldReqField, AccountPwdType1) == 399, "CFTDZenqTransferFieldReqField::AccountPwdType1 struct offset");
static_assert(offsetof(CFTDZenqTransferFieldReqField, AccountPwdEnc1) == 402, "CFTDZenqTransferFieldReqField::AccountPwdEnc1 struct offset");
static_assert(offsetof(CFTDZenqTransferFieldReqField, AccountPwd1) == 405, "CFTDZenqTransferFieldReqField::AccountPwd1 struct offset");
static_assert(offsetof(CFTDZenqTransferFieldReqField, AccountPwdType2) == 439, "CFTDZenqTransferFieldReqField::AccountPwdType2 struct offset");
static_assert(offsetof(CFTDZenqTransferFieldReqField, AccountPwdEnc2) == 442, "CFTDZenqTransferFieldReqField::AccountPwdEnc2 struct offset");
static_assert(offsetof(CFTDZenqTransferFieldReqField, AccountPwd2) == 445, "CFTDZenqTransferFieldReqField::AccountPwd2 struct offset");
static_assert(offsetof(CFTDZenqTransferFieldReqField, Digest) == 479, "CFTDZenqTransferFieldReqField::Digest struct offset");
static_assert(offsetof(CFTDZenqTransferFieldReqField, TradeAmount) == 616, "CFTDZenqTransferFieldReqField::TradeAmount struct offset");
static_assert(offsetof(CFTDZenqTransferFieldReqField, CurrentBalance) == 624, "CFTDZenqTransferFieldReqField::CurrentBalance struct offset");
static_assert(offsetof(CFTDZenqTransferFieldReqField, UsableBalance) == 632, "CFTDZenqTransferFieldReqField::UsableBalance struct offset");
static_assert(offsetof(CFTDZenqTransferFieldReqField, WithdrawableBalance) == 640, "CFTDZenqTransferFieldReqField::WithdrawableBalance struct offset");
static_assert(offsetof(CFTDZenqTransferFieldReqField, TradingDay) == 648, "CFTDZenqTransferFieldReqField::TradingDay struct offset");
static_assert(offsetof(CFTDZenqTransferFieldReqField, UserID) == 658, "CFTDZenqTransferFieldReqField::UserID struct offset");
static_assert(offsetof(CFTDZenqTransferFieldReqField, InvestorID) == 674, "CFTDZenqTransferFieldReqField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqTransferFieldReqField, RevReference) == 693, "CFTDZenqTransferFieldReqField::RevReference struct offset");

static void DescribeMembers_CFTDZenqTransferFieldReqField() {
  DescribeFtdMembers(CFTDZenqTransferFieldReqField::m_Describe, kMembers_CFTDZenqTransferFieldReqField);
  REGISTER_FIELD(CFTDZenqTransferFieldReqField);
}

void RegisterField_CFTDZenqTransferFieldReqField() {
  BuildFtdDescribe(&CFTDZenqTransferFieldReqField::m_Describe, 0x3360, sizeof(CFTDZenqTransferFieldReqField), "CFTDZenqTransferFieldReqField",
                   "\xD7\xAA\xD5\xCB\xC7\xEB\xC7\xF3", DescribeMembers_CFTDZenqTransferFieldReqField);
}

// ---- CFTDZenqAccountFieldReqField (0x3361)
static constexpr TFtdMemberSpec kMembers_CFTDZenqAccountFieldReqField[] = {
    {MT_CHARS, offsetof(CFTDZenqAccountFieldReqField, TradeCode), sizeof(CFTDZenqAccountFieldReqField::TradeCode), "TradeCode"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldReqField, TradeSource), sizeof(CFTDZenqAccountFieldReqField::TradeSource), "TradeSource"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldReqField, BankType), sizeof(CFTDZenqAccountFieldReqField::BankType), "BankType"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldReqField, BankID), sizeof(CFTDZenqAccountFieldReqField::BankID), "BankID"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldReqField, BankBrchID), sizeof(CFTDZenqAccountFieldReqField::BankBrchID), "BankBrchID"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldReqField, BrokerType), sizeof(CFTDZenqAccountFieldReqField::BrokerType), "BrokerType"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldReqField, BrokerID), sizeof(CFTDZenqAccountFieldReqField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldReqField, UserID), sizeof(CFTDZenqAccountFieldReqField::UserID), "UserID"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldReqField, InvestorID), sizeof(CFTDZenqAccountFieldReqField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldReqField, BrokerBranchID), sizeof(CFTDZenqAccountFieldReqField::BrokerBranchID), "BrokerBranchID"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldReqField, TradeDate), sizeof(CFTDZenqAccountFieldReqField::TradeDate), "TradeDate"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldReqField, TradeTime), sizeof(CFTDZenqAccountFieldReqField::TradeTime), "TradeTime"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldReqField, SendSourceSerial), sizeof(CFTDZenqAccountFieldReqField::SendSourceSerial), "SendSourceSerial"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldReqField, SendSourceReletedSerial), sizeof(CFTDZenqAccountFieldReqField::SendSourceReletedSerial), "SendSourceReletedSerial"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldReqField, CurrencyID), sizeof(CFTDZenqAccountFieldReqField::CurrencyID), "CurrencyID"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldReqField, CustomerName), sizeof(CFTDZenqAccountFieldReqField::CustomerName), "CustomerName"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldReqField, IdCardType), sizeof(CFTDZenqAccountFieldReqField::IdCardType), "IdCardType"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldReqField, IdentifiedCardNo), sizeof(CFTDZenqAccountFieldReqField::IdentifiedCardNo), "IdentifiedCardNo"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldReqField, CustType), sizeof(CFTDZenqAccountFieldReqField::CustType), "CustType"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldReqField, OrganCustNo), sizeof(CFTDZenqAccountFieldReqField::OrganCustNo), "OrganCustNo"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldReqField, BankAccount), sizeof(CFTDZenqAccountFieldReqField::BankAccount), "BankAccount"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldReqField, BankAccountType), sizeof(CFTDZenqAccountFieldReqField::BankAccountType), "BankAccountType"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldReqField, BankBranchID), sizeof(CFTDZenqAccountFieldReqField::BankBranchID), "BankBranchID"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldReqField, BankAccountPwdType1), sizeof(CFTDZenqAccountFieldReqField::BankAccountPwdType1), "BankAccountPwdType1"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldReqField, BankAccountPwdEnc1), sizeof(CFTDZenqAccountFieldReqField::BankAccountPwdEnc1), "BankAccountPwdEnc1"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldReqField, BankAccountPwd1), sizeof(CFTDZenqAccountFieldReqField::BankAccountPwd1), "BankAccountPwd1"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldReqField, BankAccountPwdType2), sizeof(CFTDZenqAccountFieldReqField::BankAccountPwdType2), "BankAccountPwdType2"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldReqField, BankAccountPwdEnc2), sizeof(CFTDZenqAccountFieldReqField::BankAccountPwdEnc2), "BankAccountPwdEnc2"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldReqField, BankAccountPwd2), sizeof(CFTDZenqAccountFieldReqField::BankAccountPwd2), "BankAccountPwd2"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldReqField, AccountID), sizeof(CFTDZenqAccountFieldReqField::AccountID), "AccountID"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldReqField, AccountType), sizeof(CFTDZenqAccountFieldReqField::AccountType), "AccountType"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldReqField, AccountPwdType1), sizeof(CFTDZenqAccountFieldReqField::AccountPwdType1), "AccountPwdType1"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldReqField, AccountPwdEnc1), sizeof(CFTDZenqAccountFieldReqField::AccountPwdEnc1), "AccountPwdEnc1"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldReqField, AccountPwd1), sizeof(CFTDZenqAccountFieldReqField::AccountPwd1), "AccountPwd1"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldReqField, AccountPwdType2), sizeof(CFTDZenqAccountFieldReqField::AccountPwdType2), "AccountPwdType2"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldReqField, AccountPwdEnc2), sizeof(CFTDZenqAccountFieldReqField::AccountPwdEnc2), "AccountPwdEnc2"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldReqField, AccountPwd2), sizeof(CFTDZenqAccountFieldReqField::AccountPwd2), "AccountPwd2"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldReqField, Digest), sizeof(CFTDZenqAccountFieldReqField::Digest), "Digest"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldReqField, TradingDay), sizeof(CFTDZenqAccountFieldReqField::TradingDay), "TradingDay"},
};
static_assert(sizeof(CFTDZenqAccountFieldReqField) == 648, "CFTDZenqAccountFieldReqField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqAccountFieldReqField) == 648, "CFTDZenqAccountFieldReqField wire size");
static_assert(offsetof(CFTDZenqAccountFieldReqField, TradeCode) == 0, "CFTDZenqAccountFieldReqField::TradeCode struct offset");
static_assert(offsetof(CFTDZenqAccountFieldReqField, TradeSource) == 3, "CFTDZenqAccountFieldReqField::TradeSource struct offset");
static_assert(offsetof(CFTDZenqAccountFieldReqField, BankType) == 6, "CFTDZenqAccountFieldReqField::BankType struct offset");
static_assert(offsetof(CFTDZenqAccountFieldReqField, BankID) == 9, "CFTDZenqAccountFieldReqField::BankID struct offset");
static_assert(offsetof(CFTDZenqAccountFieldReqField, BankBrchID) == 19, "CFTDZenqAccountFieldReqField::BankBrchID struct offset");
static_assert(offsetof(CFTDZenqAccountFieldReqField, BrokerType) == 29, "CFTDZenqAccountFieldReqField::BrokerType struct offset");
static_assert(offsetof(CFTDZenqAccountFieldReqField, BrokerID) == 32, "CFTDZenqAccountFieldReqField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqAccountFieldReqField, UserID) == 43, "CFTDZenqAccountFieldReqField::UserID struct offset");
static_assert(offsetof(CFTDZenqAccountFieldReqField, InvestorID) == 59, "CFTDZenqAccountFieldReqField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqAccountFieldReqField, BrokerBranchID) == 78, "CFTDZenqAccountFieldReqField::BrokerBranchID struct offset");
static_assert(offsetof(CFTDZenqAccountFieldReqField, TradeDate) == 88, "CFTDZenqAccountFieldReqField::TradeDate struct offset");
static_assert(offsetof(CFTDZenqAccountFieldReqField, TradeTime) == 98, "CFTDZenqAccountFieldReqField::TradeTime struct offset");
static_assert(offsetof(CFTDZenqAccountFieldReqField, SendSourceSerial) == 108, "CFTDZenqAccountFieldReqField::SendSourceSerial struct offset");
static_assert(offsetof(CFTDZenqAccountFieldReqField, SendSourceReletedSerial) == 142, "CFTDZenqAccountFieldReqField::SendSourceReletedSerial struct offset");
static_assert(offsetof(CFTDZenqAccountFieldReqField, CurrencyID) == 176, "CFTDZenqAccountFieldReqField::CurrencyID struct offset");
static_assert(offsetof(CFTDZenqAccountFieldReqField, CustomerName) == 181, "CFTDZenqAccountFieldReqField::CustomerName struct offset");
static_assert(offsetof(CFTDZenqAccountFieldReqField, IdCardType) == 215, "CFTDZenqAccountFieldReqField::IdCardType struct offset");
static_assert(offsetof(CFTDZenqAccountFieldReqField, IdentifiedCardNo) == 219, "CFTDZenqAccountFieldReqField::IdentifiedCardNo struct offset");
static_assert(offsetof(CFTDZenqAccountFieldReqField, CustType) == 253, "CFTDZenqAccountFieldReqField::CustType struct offset");
static_assert(offsetof(CFTDZenqAccountFieldReqField, OrganCustNo) == 256, "CFTDZenqAccountFieldReqField::OrganCustNo struct offset");
static_assert(offsetof(CFTDZenqAccountFieldReqField, BankAccount) == 283, "CFTDZenqAccountFieldReqField::BankAccount struct offset");
static_assert(offsetof(CFTDZenqAccountFieldReqField, BankAccountType) == 317, "CFTDZenqAccountFieldReqField::BankAccountType struct offset");
static_assert(offsetof(CFTDZenqAccountFieldReqField, BankBranchID) == 321, "CFTDZenqAccountFieldReqField::BankBranchID struct offset");
static_assert(offsetof(CFTDZenqAccountFieldReqField, BankAccountPwdType1) == 331, "CFTDZenqAccountFieldReqField::BankAccountPwdType1 struct offset");
static_assert(offsetof(CFTDZenqAccountFieldReqField, BankAccountPwdEnc1) == 334, "CFTDZenqAccountFieldReqField::BankAccountPwdEnc1 struct offset");
static_assert(offsetof(CFTDZenqAccountFieldReqField, BankAccountPwd1) == 337, "CFTDZenqAccountFieldReqField::BankAccountPwd1 struct offset");
static_assert(offsetof(CFTDZenqAccountFieldReqField, BankAccountPwdType2) == 371, "CFTDZenqAccountFieldReqField::BankAccountPwdType2 struct offset");
static_assert(offsetof(CFTDZenqAccountFieldReqField, BankAccountPwdEnc2) == 374, "CFTDZenqAccountFieldReqField::BankAccountPwdEnc2 struct offset");
static_assert(offsetof(CFTDZenqAccountFieldReqField, BankAccountPwd2) == 377, "CFTDZenqAccountFieldReqField::BankAccountPwd2 struct offset");
static_assert(offsetof(CFTDZenqAccountFieldReqField, AccountID) == 411, "CFTDZenqAccountFieldReqField::AccountID struct offset");
static_assert(offsetof(CFTDZenqAccountFieldReqField, AccountType) == 424, "CFTDZenqAccountFieldReqField::AccountType struct offset");
static_assert(offsetof(CFTDZenqAccountFieldReqField, AccountPwdType1) == 428, "CFTDZenqAccountFieldReqField::AccountPwdType1 struct offset");
static_assert(offsetof(CFTDZenqAccountFieldReqField, AccountPwdEnc1) == 431, "CFTDZenqAccountFieldReqField::AccountPwdEnc1 struct offset");
static_assert(offsetof(CFTDZenqAccountFieldReqField, AccountPwd1) == 434, "CFTDZenqAccountFieldReqField::AccountPwd1 struct offset");
static_assert(offsetof(CFTDZenqAccountFieldReqField, AccountPwdType2) == 468, "CFTDZenqAccountFieldReqField::AccountPwdType2 struct offset");
static_assert(offsetof(CFTDZenqAccountFieldReqField, AccountPwdEnc2) == 471, "CFTDZenqAccountFieldReqField::AccountPwdEnc2 struct offset");
static_assert(offsetof(CFTDZenqAccountFieldReqField, AccountPwd2) == 474, "CFTDZenqAccountFieldReqField::AccountPwd2 struct offset");
static_assert(offsetof(CFTDZenqAccountFieldReqField, Digest) == 508, "CFTDZenqAccountFieldReqField::Digest struct offset");
static_assert(offsetof(CFTDZenqAccountFieldReqField, TradingDay) == 638, "CFTDZenqAccountFieldReqField::TradingDay struct offset");

static void DescribeMembers_CFTDZenqAccountFieldReqField() {
  DescribeFtdMembers(CFTDZenqAccountFieldReqField::m_Describe, kMembers_CFTDZenqAccountFieldReqField);
  REGISTER_FIELD(CFTDZenqAccountFieldReqField);
}

void RegisterField_CFTDZenqAccountFieldReqField() {
  BuildFtdDescribe(&CFTDZenqAccountFieldReqField::m_Describe, 0x3361, sizeof(CFTDZenqAccountFieldReqField), "CFTDZenqAccountFieldReqField",
                   "\xB2\xE9\xD1\xAF\xD5\xCB\xBB\xA7\xD0\xC5\xCF\xA2\xC7\xEB\xC7\xF3", DescribeMembers_CFTDZenqAccountFieldReqField);
}

// ---- CFTDZenqAccountFieldRspField (0x3362)
static constexpr TFtdMemberSpec kMembers_CFTDZenqAccountFieldRspField[] = {
    {MT_CHARS, offsetof(CFTDZenqAccountFieldRspField, TradeCode), sizeof(CFTDZenqAccountFieldRspField::TradeCode), "TradeCode"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldRspField, TradeSource), sizeof(CFTDZenqAccountFieldRspField::TradeSource), "TradeSource"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldRspField, BankType), sizeof(CFTDZenqAccountFieldRspField::BankType), "BankType"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldRspField, BankID), sizeof(CFTDZenqAccountFieldRspField::BankID), "BankID"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldRspField, BankBrchID), sizeof(CFTDZenqAccountFieldRspField::BankBrchID), "BankBrchID"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldRspField, BrokerType), sizeof(CFTDZenqAccountFieldRspField::BrokerType), "BrokerType"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldRspField, BrokerID), sizeof(CFTDZenqAccountFieldRspField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldRspField, UserID), sizeof(CFTDZenqAccountFieldRspField::UserID), "UserID"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldRspField, InvestorID), sizeof(CFTDZenqAccountFieldRspField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldRspField, BrokerBranchID), sizeof(CFTDZenqAccountFieldRspField::BrokerBranchID), "BrokerBranchID"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldRspField, TradeDate), sizeof(CFTDZenqAccountFieldRspField::TradeDate), "TradeDate"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldRspField, TradeTime), sizeof(CFTDZenqAccountFieldRspField::TradeTime), "TradeTime"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldRspField, SendSourceSerial), sizeof(CFTDZenqAccountFieldRspField::SendSourceSerial), "SendSourceSerial"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldRspField, SendSourceReletedSerial), sizeof(CFTDZenqAccountFieldRspField::SendSourceReletedSerial), "SendSourceReletedSerial"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldRspField, CurrencyID), sizeof(CFTDZenqAccountFieldRspField::CurrencyID), "CurrencyID"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldRspField, CustomerName), sizeof(CFTDZenqAccountFieldRspField::CustomerName), "CustomerName"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldRspField, IdCardType), sizeof(CFTDZenqAccountFieldRspField::IdCardType), "IdCardType"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldRspField, IdentifiedCardNo), sizeof(CFTDZenqAccountFieldRspField::IdentifiedCardNo), "IdentifiedCardNo"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldRspField, CustType), sizeof(CFTDZenqAccountFieldRspField::CustType), "CustType"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldRspField, OrganCustNo), sizeof(CFTDZenqAccountFieldRspField::OrganCustNo), "OrganCustNo"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldRspField, BankAccount), sizeof(CFTDZenqAccountFieldRspField::BankAccount), "BankAccount"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldRspField, BankAccountType), sizeof(CFTDZenqAccountFieldRspField::BankAccountType), "BankAccountType"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldRspField, BankBranchID), sizeof(CFTDZenqAccountFieldRspField::BankBranchID), "BankBranchID"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldRspField, BankAccountPwdType1), sizeof(CFTDZenqAccountFieldRspField::BankAccountPwdType1), "BankAccountPwdType1"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldRspField, BankAccountPwdEnc1), sizeof(CFTDZenqAccountFieldRspField::BankAccountPwdEnc1), "BankAccountPwdEnc1"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldRspField, BankAccountPwd1), sizeof(CFTDZenqAccountFieldRspField::BankAccountPwd1), "BankAccountPwd1"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldRspField, BankAccountPwdType2), sizeof(CFTDZenqAccountFieldRspField::BankAccountPwdType2), "BankAccountPwdType2"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldRspField, BankAccountPwdEnc2), sizeof(CFTDZenqAccountFieldRspField::BankAccountPwdEnc2), "BankAccountPwdEnc2"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldRspField, BankAccountPwd2), sizeof(CFTDZenqAccountFieldRspField::BankAccountPwd2), "BankAccountPwd2"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldRspField, AccountID), sizeof(CFTDZenqAccountFieldRspField::AccountID), "AccountID"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldRspField, AccountType), sizeof(CFTDZenqAccountFieldRspField::AccountType), "AccountType"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldRspField, AccountPwdType1), sizeof(CFTDZenqAccountFieldRspField::AccountPwdType1), "AccountPwdType1"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldRspField, AccountPwdEnc1), sizeof(CFTDZenqAccountFieldRspField::AccountPwdEnc1), "AccountPwdEnc1"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldRspField, AccountPwd1), sizeof(CFTDZenqAccountFieldRspField::AccountPwd1), "AccountPwd1"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldRspField, AccountPwdType2), sizeof(CFTDZenqAccountFieldRspField::AccountPwdType2), "AccountPwdType2"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldRspField, AccountPwdEnc2), sizeof(CFTDZenqAccountFieldRspField::AccountPwdEnc2), "AccountPwdEnc2"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldRspField, AccountPwd2), sizeof(CFTDZenqAccountFieldRspField::AccountPwd2), "AccountPwd2"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldRspField, Digest), sizeof(CFTDZenqAccountFieldRspField::Digest), "Digest"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldRspField, TradingDay), sizeof(CFTDZenqAccountFieldRspField::TradingDay), "TradingDay"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldRspField, LogBrokerID), sizeof(CFTDZenqAccountFieldRspField::LogBrokerID), "LogBrokerID"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldRspField, LogUserID), sizeof(CFTDZenqAccountFieldRspField::LogUserID), "LogUserID"},
    {MT_DOUBLE, offsetof(CFTDZenqAccountFieldRspField, CurrentBalance), sizeof(CFTDZenqAccountFieldRspField::CurrentBalance), "CurrentBalance"},
    {MT_DOUBLE, offsetof(CFTDZenqAccountFieldRspField, UsableBalance), sizeof(CFTDZenqAccountFieldRspField::UsableBalance), "UsableBalance"},
    {MT_DOUBLE, offsetof(CFTDZenqAccountFieldRspField, WithdrawableBalance), sizeof(CFTDZenqAccountFieldRspField::WithdrawableBalance), "WithdrawableBalance"},
    {MT_DOUBLE, offsetof(CFTDZenqAccountFieldRspField, FrozenBalance), sizeof(CFTDZenqAccountFieldRspField::FrozenBalance), "FrozenBalance"},
};
static_assert(sizeof(CFTDZenqAccountFieldRspField) == 712, "CFTDZenqAccountFieldRspField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqAccountFieldRspField) == 707, "CFTDZenqAccountFieldRspField wire size");
static_assert(offsetof(CFTDZenqAccountFieldRspField, TradeCode) == 0, "CFTDZenqAccountFieldRspField::TradeCode struct offset");
static_assert(offsetof(CFTDZenqAccountFieldRspField, TradeSource) == 3, "CFTDZenqAccountFieldRspField::TradeSource struct offset");
static_assert(offsetof(CFTDZenqAccountFieldRspField, BankType) == 6, "CFTDZenqAccountFieldRspField::BankType struct offset");
static_assert(offsetof(CFTDZenqAccountFieldRspField, BankID) == 9, "CFTDZenqAccountFieldRspField::BankID struct offset");
static_assert(offsetof(CFTDZenqAccountFieldRspField, BankBrchID) == 19, "CFTDZenqAccountFieldRspField::BankBrchID struct offset");
static_assert(offsetof(CFTDZenqAccountFieldRspField, BrokerType) == 29, "CFTDZenqAccountFieldRspField::BrokerType struct offset");
static_assert(offsetof(CFTDZenqAccountFieldRspField, BrokerID) == 32, "CFTDZenqAccountFieldRspField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqAccountFieldRspField, UserID) == 43, "CFTDZenqAccountFieldRspField::UserID struct offset");
static_assert(offsetof(CFTDZenqAccountFieldRspField, InvestorID) == 59, "CFTDZenqAccountFieldRspField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqAccountFieldRspField, BrokerBranchID) == 78, "CFTDZenqAccountFieldRspField::BrokerBranchID struct offset");
static_assert(offsetof(CFTDZenqAccountFieldRspField, TradeDate) == 88, "CFTDZenqAccountFieldRspField::TradeDate struct offset");
static_assert(offsetof(CFTDZenqAccountFieldRspField, TradeTime) == 98, "CFTDZenqAccountFieldRspField::TradeTime struct offset");
static_assert(offsetof(CFTDZenqAccountFieldRspField, SendSourceSerial) == 108, "CFTDZenqAccountFieldRspField::SendSourceSerial struct offset");
static_assert(offsetof(CFTDZenqAccountFieldRspField, SendSourceReletedSerial) == 142, "CFTDZenqAccountFieldRspField::SendSourceReletedSerial struct offset");
static_assert(offsetof(CFTDZenqAccountFieldRspField, CurrencyID) == 176, "CFTDZenqAccountFieldRspField::CurrencyID struct offset");
static_assert(offsetof(CFTDZenqAccountFieldRspField, CustomerName) == 181, "CFTDZenqAccountFieldRspField::CustomerName struct offset");
static_assert(offsetof(CFTDZenqAccountFieldRspField, IdCardType) == 215, "CFTDZenqAccountFieldRspField::IdCardType struct offset");
static_assert(offsetof(CFTDZenqAccountFieldRspField, IdentifiedCardNo) == 219, "CFTDZenqAccountFieldRspField::IdentifiedCardNo struct offset");
static_assert(offsetof(CFTDZenqAccountFieldRspField, CustType) == 253, "CFTDZenqAccountFieldRspField::CustType struct offset");
static_assert(offsetof(CFTDZenqAccountFieldRspField, OrganCustNo) == 256, "CFTDZenqAccountFieldRspField::OrganCustNo struct offset");
static_assert(offsetof(CFTDZenqAccountFieldRspField, BankAccount) == 283, "CFTDZenqAccountFieldRspField::BankAccount struct offset");
static_assert(offsetof(CFTDZenqAccountFieldRspField, BankAccountType) == 317, "CFTDZenqAccountFieldRspField::BankAccountType struct offset");
static_assert(offsetof(CFTDZenqAccountFieldRspField, BankBranchID) == 321, "CFTDZenqAccountFieldRspField::BankBranchID struct offset");
static_assert(offsetof(CFTDZenqAccountFieldRspField, BankAccountPwdType1) == 331, "CFTDZenqAccountFieldRspField::BankAccountPwdType1 struct offset");
static_assert(offsetof(CFTDZenqAccountFieldRspField, BankAccountPwdEnc1) == 334, "CFTDZenqAccountFieldRspField::BankAccountPwdEnc1 struct offset");
static_assert(offsetof(CFTDZenqAccountFieldRspField, BankAccountPwd1) == 337, "CFTDZenqAccountFieldRspField::BankAccountPwd1 struct offset");
static_assert(offsetof(CFTDZenqAccountFieldRspField, BankAccountPwdType2) == 371, "CFTDZenqAccountFieldRspField::BankAccountPwdType2 struct offset");
static_assert(offsetof(CFTDZenqAccountFieldRspField, BankAccountPwdEnc2) == 374, "CFTDZenqAccountFieldRspField::BankAccountPwdEnc2 struct offset");
static_assert(offsetof(CFTDZenqAccountFieldRspField, BankAccountPwd2) == 377, "CFTDZenqAccountFieldRspField::BankAccountPwd2 struct offset");
static_assert(offsetof(CFTDZenqAccountFieldRspField, AccountID) == 411, "CFTDZenqAccountFieldRspField::AccountID struct offset");
static_assert(offsetof(CFTDZenqAccountFieldRspField, AccountType) == 424, "CFTDZenqAccountFieldRspField::AccountType struct offset");
static_assert(offsetof(CFTDZenqAccountFieldRspField, AccountPwdType1) == 428, "CFTDZenqAccountFieldRspField::AccountPwdType1 struct offset");
static_assert(offsetof(CFTDZenqAccountFieldRspField, AccountPwdEnc1) == 431, "CFTDZenqAccountFieldRspField::AccountPwdEnc1 struct offset");
static_assert(offsetof(CFTDZenqAccountFieldRspField, AccountPwd1) == 434, "CFTDZenqAccountFieldRspField::AccountPwd1 struct offset");
static_assert(offsetof(CFTDZenqAccountFieldRspField, AccountPwdType2) == 468, "CFTDZenqAccountFieldRspField::AccountPwdType2 struct offset");
static_assert(offsetof(CFTDZenqAccountFieldRspField, AccountPwdEnc2) == 471, "CFTDZenqAccountFieldRspField::AccountPwdEnc2 struct offset");
static_assert(offsetof(CFTDZenqAccountFieldRspField, AccountPwd2) == 474, "CFTDZenqAccountFieldRspField::AccountPwd2 struct offset");
static_assert(offsetof(CFTDZenqAccountFieldRspField, Digest) == 508, "CFTDZenqAccountFieldRspField::Digest struct offset");
static_assert(offsetof(CFTDZenqAccountFieldRspField, TradingDay) == 638, "CFTDZenqAccountFieldRspField::TradingDay struct offset");
static_assert(offsetof(CFTDZenqAccountFieldRspField, LogBrokerID) == 648, "CFTDZenqAccountFieldRspField::LogBrokerID struct offset");
static_assert(offsetof(CFTDZenqAccountFieldRspField, LogUserID) == 659, "CFTDZenqAccountFieldRspField::LogUserID struct offset");
static_assert(offsetof(CFTDZenqAccountFieldRspField, CurrentBalance) == 680, "CFTDZenqAccountFieldRspField::CurrentBalance struct offset");
static_assert(offsetof(CFTDZenqAccountFieldRspField, UsableBalance) == 688, "CFTDZenqAccountFieldRspField::UsableBalance struct offset");
static_assert(offsetof(CFTDZenqAccountFieldRspField, WithdrawableBalance) == 696, "CFTDZenqAccountFieldRspField::WithdrawableBalance struct offset");
static_assert(offsetof(CFTDZenqAccountFieldRspField, FrozenBalance) == 704, "CFTDZenqAccountFieldRspField::FrozenBalance struct offset");

static void DescribeMembers_CFTDZenqAccountFieldRspField() {
  DescribeFtdMembers(CFTDZenqAccountFieldRspField::m_Describe, kMembers_CFTDZenqAccountFieldRspField);
  REGISTER_FIELD(CFTDZenqAccountFieldRspField);
}

void RegisterField_CFTDZenqAccountFieldRspField() {
  BuildFtdDescribe(&CFTDZenqAccountFieldRspField::m_Describe, 0x3362, sizeof(CFTDZenqAccountFieldRspField), "CFTDZenqAccountFieldRspField",
                   "\xB2\xE9\xD1\xAF\xD5\xCB\xBB\xA7\xD0\xC5\xCF\xA2\xC7\xEB\xC7\xF3\xD3\xA6\xB4\xF0", DescribeMembers_CFTDZenqAccountFieldRspField);
}

// ---- CFTDZenqAccountFieldRtnField (0x3363)
static constexpr TFtdMemberSpec kMembers_CFTDZenqAccountFieldRtnField[] = {
    {MT_CHARS, offsetof(CFTDZenqAccountFieldRtnField, TradeCode), sizeof(CFTDZenqAccountFieldRtnField::TradeCode), "TradeCode"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldRtnField, TradeSource), sizeof(CFTDZenqAccountFieldRtnField::TradeSource), "TradeSource"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldRtnField, BankType), sizeof(CFTDZenqAccountFieldRtnField::BankType), "BankType"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldRtnField, BankID), sizeof(CFTDZenqAccountFieldRtnField::BankID), "BankID"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldRtnField, BankBrchID), sizeof(CFTDZenqAccountFieldRtnField::BankBrchID), "BankBrchID"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldRtnField, BrokerType), sizeof(CFTDZenqAccountFieldRtnField::BrokerType), "BrokerType"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldRtnField, BrokerID), sizeof(CFTDZenqAccountFieldRtnField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldRtnField, UserID), sizeof(CFTDZenqAccountFieldRtnField::UserID), "UserID"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldRtnField, InvestorID), sizeof(CFTDZenqAccountFieldRtnField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldRtnField, BrokerBranchID), sizeof(CFTDZenqAccountFieldRtnField::BrokerBranchID), "BrokerBranchID"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldRtnField, TradeDate), sizeof(CFTDZenqAccountFieldRtnField::TradeDate), "TradeDate"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldRtnField, TradeTime), sizeof(CFTDZenqAccountFieldRtnField::TradeTime), "TradeTime"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldRtnField, SendSourceSerial), sizeof(CFTDZenqAccountFieldRtnField::SendSourceSerial), "SendSourceSerial"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldRtnField, SendSourceReletedSerial), sizeof(CFTDZenqAccountFieldRtnField::SendSourceReletedSerial), "SendSourceReletedSerial"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldRtnField, CurrencyID), sizeof(CFTDZenqAccountFieldRtnField::CurrencyID), "CurrencyID"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldRtnField, CustomerName), sizeof(CFTDZenqAccountFieldRtnField::CustomerName), "CustomerName"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldRtnField, IdCardType), sizeof(CFTDZenqAccountFieldRtnField::IdCardType), "IdCardType"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldRtnField, IdentifiedCardNo), sizeof(CFTDZenqAccountFieldRtnField::IdentifiedCardNo), "IdentifiedCardNo"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldRtnField, CustType), sizeof(CFTDZenqAccountFieldRtnField::CustType), "CustType"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldRtnField, OrganCustNo), sizeof(CFTDZenqAccountFieldRtnField::OrganCustNo), "OrganCustNo"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldRtnField, BankAccount), sizeof(CFTDZenqAccountFieldRtnField::BankAccount), "BankAccount"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldRtnField, BankAccountType), sizeof(CFTDZenqAccountFieldRtnField::BankAccountType), "BankAccountType"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldRtnField, BankBranchID), sizeof(CFTDZenqAccountFieldRtnField::BankBranchID), "BankBranchID"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldRtnField, BankAccountPwdType1), sizeof(CFTDZenqAccountFieldRtnField::BankAccountPwdType1), "BankAccountPwdType1"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldRtnField, BankAccountPwdEnc1), sizeof(CFTDZenqAccountFieldRtnField::BankAccountPwdEnc1), "BankAccountPwdEnc1"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldRtnField, BankAccountPwd1), sizeof(CFTDZenqAccountFieldRtnField::BankAccountPwd1), "BankAccountPwd1"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldRtnField, BankAccountPwdType2), sizeof(CFTDZenqAccountFieldRtnField::BankAccountPwdType2), "BankAccountPwdType2"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldRtnField, BankAccountPwdEnc2), sizeof(CFTDZenqAccountFieldRtnField::BankAccountPwdEnc2), "BankAccountPwdEnc2"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldRtnField, BankAccountPwd2), sizeof(CFTDZenqAccountFieldRtnField::BankAccountPwd2), "BankAccountPwd2"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldRtnField, AccountID), sizeof(CFTDZenqAccountFieldRtnField::AccountID), "AccountID"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldRtnField, AccountType), sizeof(CFTDZenqAccountFieldRtnField::AccountType), "AccountType"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldRtnField, AccountPwdType1), sizeof(CFTDZenqAccountFieldRtnField::AccountPwdType1), "AccountPwdType1"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldRtnField, AccountPwdEnc1), sizeof(CFTDZenqAccountFieldRtnField::AccountPwdEnc1), "AccountPwdEnc1"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldRtnField, AccountPwd1), sizeof(CFTDZenqAccountFieldRtnField::AccountPwd1), "AccountPwd1"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldRtnField, AccountPwdType2), sizeof(CFTDZenqAccountFieldRtnField::AccountPwdType2), "AccountPwdType2"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldRtnField, AccountPwdEnc2), sizeof(CFTDZenqAccountFieldRtnField::AccountPwdEnc2), "AccountPwdEnc2"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldRtnField, AccountPwd2), sizeof(CFTDZenqAccountFieldRtnField::AccountPwd2), "AccountPwd2"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldRtnField, Digest), sizeof(CFTDZenqAccountFieldRtnField::Digest), "Digest"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldRtnField, TradingDay), sizeof(CFTDZenqAccountFieldRtnField::TradingDay), "TradingDay"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldRtnField, LogBrokerID), sizeof(CFTDZenqAccountFieldRtnField::LogBrokerID), "LogBrokerID"},
    {MT_CHARS, offsetof(CFTDZenqAccountFieldRtnField, LogUserID), sizeof(CFTDZenqAccountFieldRtnField::LogUserID), "LogUserID"},
    {MT_DOUBLE, offsetof(CFTDZenqAccountFieldRtnField, BankUseAmount), sizeof(CFTDZenqAccountFieldRtnField::BankUseAmount), "BankUseAmount"},
    {MT_DOUBLE, offsetof(CFTDZenqAccountFieldRtnField, BankFetchAmount), sizeof(CFTDZenqAccountFieldRtnField::BankFetchAmount), "BankFetchAmount"},
};
static_assert(sizeof(CFTDZenqAccountFieldRtnField) == 696, "CFTDZenqAccountFieldRtnField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqAccountFieldRtnField) == 691, "CFTDZenqAccountFieldRtnField wire size");
static_assert(offsetof(CFTDZenqAccountFieldRtnField, TradeCode) == 0, "CFTDZenqAccountFieldRtnField::TradeCode struct offset");
static_assert(offsetof(CFTDZenqAccountFieldRtnField, TradeSource) == 3, "CFTDZenqAccountFieldRtnField::TradeSource struct offset");
static_assert(offsetof(CFTDZenqAccountFieldRtnField, BankType) == 6, "CFTDZenqAccountFieldRtnField::BankType struct offset");
static_assert(offsetof(CFTDZenqAccountFieldRtnField, BankID) == 9, "CFTDZenqAccountFieldRtnField::BankID struct offset");
static_assert(offsetof(CFTDZenqAccountFieldRtnField, BankBrchID) == 19, "CFTDZenqAccountFieldRtnField::BankBrchID struct offset");
static_assert(offsetof(CFTDZenqAccountFieldRtnField, BrokerType) == 29, "CFTDZenqAccountFieldRtnField::BrokerType struct offset");
static_assert(offsetof(CFTDZenqAccountFieldRtnField, BrokerID) == 32, "CFTDZenqAccountFieldRtnField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqAccountFieldRtnField, UserID) == 43, "CFTDZenqAccountFieldRtnField::UserID struct offset");
static_assert(offsetof(CFTDZenqAccountFieldRtnField, InvestorID) == 59, "CFTDZenqAccountFieldRtnField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqAccountFieldRtnField, BrokerBranchID) == 78, "CFTDZenqAccountFieldRtnField::BrokerBranchID struct offset");
static_assert(offsetof(CFTDZenqAccountFieldRtnField, TradeDate) == 88, "CFTDZenqAccountFieldRtnField::TradeDate struct offset");
static_assert(offsetof(CFTDZenqAccountFieldRtnField, TradeTime) == 98, "CFTDZenqAccountFieldRtnField::TradeTime struct offset");
static_assert(offsetof(CFTDZenqAccountFieldRtnField, SendSourceSerial) == 108, "CFTDZenqAccountFieldRtnField::SendSourceSerial struct offset");
static_assert(offsetof(CFTDZenqAccountFieldRtnField, SendSourceReletedSerial) == 142, "CFTDZenqAccountFieldRtnField::SendSourceReletedSerial struct offset");
static_assert(offsetof(CFTDZenqAccountFieldRtnField, CurrencyID) == 176, "CFTDZenqAccountFieldRtnField::CurrencyID struct offset");
static_assert(offsetof(CFTDZenqAccountFieldRtnField, CustomerName) == 181, "CFTDZenqAccountFieldRtnField::CustomerName struct offset");
static_assert(offsetof(CFTDZenqAccountFieldRtnField, IdCardType) == 215, "CFTDZenqAccountFieldRtnField::IdCardType struct offset");
static_assert(offsetof(CFTDZenqAccountFieldRtnField, IdentifiedCardNo) == 219, "CFTDZenqAccountFieldRtnField::IdentifiedCardNo struct offset");
static_assert(offsetof(CFTDZenqAccountFieldRtnField, CustType) == 253, "CFTDZenqAccountFieldRtnField::CustType struct offset");
static_assert(offsetof(CFTDZenqAccountFieldRtnField, OrganCustNo) == 256, "CFTDZenqAccountFieldRtnField::OrganCustNo struct offset");
static_assert(offsetof(CFTDZenqAccountFieldRtnField, BankAccount) == 283, "CFTDZenqAccountFieldRtnField::BankAccount struct offset");
static_assert(offsetof(CFTDZenqAccountFieldRtnField, BankAccountType) == 317, "CFTDZenqAccountFieldRtnField::BankAccountType struct offset");
static_assert(offsetof(CFTDZenqAccountFieldRtnField, BankBranchID) == 321, "CFTDZenqAccountFieldRtnField::BankBranchID struct offset");
static_assert(offsetof(CFTDZenqAccountFieldRtnField, BankAccountPwdType1) == 331, "CFTDZenqAccountFieldRtnField::BankAccountPwdType1 struct offset");
static_assert(offsetof(CFTDZenqAccountFieldRtnField, BankAccountPwdEnc1) == 334, "CFTDZenqAccountFieldRtnField::BankAccountPwdEnc1 struct offset");
static_assert(offsetof(CFTDZenqAccountFieldRtnField, BankAccountPwd1) == 337, "CFTDZenqAccountFieldRtnField::BankAccountPwd1 struct offset");
static_assert(offsetof(CFTDZenqAccountFieldRtnField, BankAccountPwdType2) == 371, "CFTDZenqAccountFieldRtnField::BankAccountPwdType2 struct offset");
static_assert(offsetof(CFTDZenqAccountFieldRtnField, BankAccountPwdEnc2) == 374, "CFTDZenqAccountFieldRtnField::BankAccountPwdEnc2 struct offset");
static_assert(offsetof(CFTDZenqAccountFieldRtnField, BankAccountPwd2) == 377, "CFTDZenqAccountFieldRtnField::BankAccountPwd2 struct offset");
static_assert(offsetof(CFTDZenqAccountFieldRtnField, AccountID) == 411, "CFTDZenqAccountFieldRtnField::AccountID struct offset");
static_assert(offsetof(CFTDZenqAccountFieldRtnField, AccountType) == 424, "CFTDZenqAccountFieldRtnField::AccountType struct offset");
static_assert(offsetof(CFTDZenqAccountFieldRtnField, AccountPwdType1) == 428, "CFTDZenqAccountFieldRtnField::AccountPwdType1 struct offset");
static_assert(offsetof(CFTDZenqAccountFieldRtnField, AccountPwdEnc1) == 431, "CFTDZenqAccountFieldRtnField::AccountPwdEnc1 struct offset");
static_assert(offsetof(CFTDZenqAccountFieldRtnField, AccountPwd1) == 434, "CFTDZenqAccountFieldRtnField::AccountPwd1 struct offset");
static_assert(offsetof(CFTDZenqAccountFieldRtnField, AccountPwdType2) == 468, "CFTDZenqAccountFieldRtnField::AccountPwdType2 struct offset");
static_assert(offsetof(CFTDZenqAccountFieldRtnField, AccountPwdEnc2) == 471, "CFTDZenqAccountFieldRtnField::AccountPwdEnc2 struct offset");
static_assert(offsetof(CFTDZenqAccountFieldRtnField, AccountPwd2) == 474, "CFTDZenqAccountFieldRtnField::AccountPwd2 struct offset");
static_assert(offsetof(CFTDZenqAccountFieldRtnField, Digest) == 508, "CFTDZenqAccountFieldRtnField::Digest struct offset");
static_assert(offsetof(CFTDZenqAccountFieldRtnField, TradingDay) == 638, "CFTDZenqAccountFieldRtnField::TradingDay struct offset");
static_assert(offsetof(CFTDZenqAccountFieldRtnField, LogBrokerID) == 648, "CFTDZenqAccountFieldRtnField::LogBrokerID struct offset");
static_assert(offsetof(CFTDZenqAccountFieldRtnField, LogUserID) == 659, "CFTDZenqAccountFieldRtnField::LogUserID struct offset");
static_assert(offsetof(CFTDZenqAccountFieldRtnField, BankUseAmount) == 680, "CFTDZenqAccountFieldRtnField::BankUseAmount struct offset");
static_assert(offsetof(CFTDZenqAccountFieldRtnField, BankFetchAmount) == 688, "CFTDZenqAccountFieldRtnField::BankFetchAmount struct offset");

static void DescribeMembers_CFTDZenqAccountFieldRtnField() {
  DescribeFtdMembers(CFTDZenqAccountFieldRtnField::m_Describe, kMembers_CFTDZenqAccountFieldRtnField);
  REGISTER_FIELD(CFTDZenqAccountFieldRtnField);
}

void RegisterField_CFTDZenqAccountFieldRtnField() {
  BuildFtdDescribe(&CFTDZenqAccountFieldRtnField::m_Describe, 0x3363, sizeof(CFTDZenqAccountFieldRtnField), "CFTDZenqAccountFieldRtnField",
                   "\xB2\xE9\xD1\xAF\xD5\xCB\xBB\xA7\xD0\xC5\xCF\xA2\xCD\xA8\xD6\xAA", DescribeMembers_CFTDZenqAccountFieldRtnField);
}

// ---- CFTDZenqSignUpOrCancleAccountReqFieldField (0x3365)
static constexpr TFtdMemberSpec kMembers_CFTDZenqSignUpOrCancleAccountReqFieldField[] = {
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, TradeCode), sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::TradeCode), "TradeCode"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, TradeSource), sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::TradeSource), "TradeSource"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, BankType), sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::BankType), "BankType"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, BankID), sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::BankID), "BankID"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, BankBrchID), sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::BankBrchID), "BankBrchID"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, BrokerType), sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::BrokerType), "BrokerType"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, BrokerID), sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, BrokerBranchID), sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::BrokerBranchID), "BrokerBranchID"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, TradeDate), sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::TradeDate), "TradeDate"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, TradeTime), sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::TradeTime), "TradeTime"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, SendSourceSerial), sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::SendSourceSerial), "SendSourceSerial"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, SendSourceReletedSerial), sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::SendSourceReletedSerial), "SendSourceReletedSerial"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, CurrencyID), sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::CurrencyID), "CurrencyID"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, CustomerName), sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::CustomerName), "CustomerName"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, IdCardType), sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::IdCardType), "IdCardType"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, IdentifiedCardNo), sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::IdentifiedCardNo), "IdentifiedCardNo"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, CustType), sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::CustType), "CustType"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, OrganCustNo), sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::OrganCustNo), "OrganCustNo"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, BankAccount), sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::BankAccount), "BankAccount"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, BankAccountType), sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::BankAccountType), "BankAccountType"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, BankBranchID), sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::BankBranchID), "BankBranchID"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, BankAccountPwdType1), sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::BankAccountPwdType1), "BankAccountPwdType1"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, BankAccountPwdEnc1), sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::BankAccountPwdEnc1), "BankAccountPwdEnc1"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, BankAccountPwd1), sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::BankAccountPwd1), "BankAccountPwd1"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, BankAccountPwdType2), sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::BankAccountPwdType2), "BankAccountPwdType2"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, BankAccountPwdEnc2), sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::BankAccountPwdEnc2), "BankAccountPwdEnc2"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, BankAccountPwd2), sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::BankAccountPwd2), "BankAccountPwd2"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, AccountID), sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::AccountID), "AccountID"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, AccountType), sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::AccountType), "AccountType"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, AccountPwdType1), sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::AccountPwdType1), "AccountPwdType1"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, AccountPwdEnc1), sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::AccountPwdEnc1), "AccountPwdEnc1"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, AccountPwd1), sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::AccountPwd1), "AccountPwd1"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, AccountPwdType2), sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::AccountPwdType2), "AccountPwdType2"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, AccountPwdEnc2), sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::AccountPwdEnc2), "AccountPwdEnc2"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, AccountPwd2), sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::AccountPwd2), "AccountPwd2"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, Digest), sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::Digest), "Digest"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, TradingDay), sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::TradingDay), "TradingDay"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, UserID), sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::UserID), "UserID"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, InvestorID), sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, Gender), sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::Gender), "Gender"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, CountryCode), sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::CountryCode), "CountryCode"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, Address), sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::Address), "Address"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, ZipCode), sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::ZipCode), "ZipCode"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, Telephone), sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::Telephone), "Telephone"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, MobilePhone), sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::MobilePhone), "MobilePhone"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, Fax), sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::Fax), "Fax"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, EMail), sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::EMail), "EMail"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, Bp), sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::Bp), "Bp"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, BankAccountName), sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::BankAccountName), "BankAccountName"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, BankAccountStatus), sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::BankAccountStatus), "BankAccountStatus"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, BankAccountRegisterDate), sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::BankAccountRegisterDate), "BankAccountRegisterDate"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, BankAccountValidDate), sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::BankAccountValidDate), "BankAccountValidDate"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, AccountName), sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::AccountName), "AccountName"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, AccountStatus), sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::AccountStatus), "AccountStatus"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, AccountRegisterDate), sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::AccountRegisterDate), "AccountRegisterDate"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, AccountValidDate), sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::AccountValidDate), "AccountValidDate"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, CashExCode), sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::CashExCode), "CashExCode"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, BookSeq), sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::BookSeq), "BookSeq"},
    {MT_DOUBLE, offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, CurrentBalance), sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::CurrentBalance), "CurrentBalance"},
};
static_assert(sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField) == 1096, "CFTDZenqSignUpOrCancleAccountReqFieldField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqSignUpOrCancleAccountReqFieldField) == 1093, "CFTDZenqSignUpOrCancleAccountReqFieldField wire size");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, TradeCode) == 0, "CFTDZenqSignUpOrCancleAccountReqFieldField::TradeCode struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, TradeSource) == 3, "CFTDZenqSignUpOrCancleAccountReqFieldField::TradeSource struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, BankType) == 6, "CFTDZenqSignUpOrCancleAccountReqFieldField::BankType struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, BankID) == 9, "CFTDZenqSignUpOrCancleAccountReqFieldField::BankID struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, BankBrchID) == 19, "CFTDZenqSignUpOrCancleAccountReqFieldField::BankBrchID struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, BrokerType) == 29, "CFTDZenqSignUpOrCancleAccountReqFieldField::BrokerType struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, BrokerID) == 32, "CFTDZenqSignUpOrCancleAccountReqFieldField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, BrokerBranchID) == 43, "CFTDZenqSignUpOrCancleAccountReqFieldField::BrokerBranchID struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, TradeDate) == 53, "CFTDZenqSignUpOrCancleAccountReqFieldField::TradeDate struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, TradeTime) == 63, "CFTDZenqSignUpOrCancleAccountReqFieldField::TradeTime struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, SendSourceSerial) == 73, "CFTDZenqSignUpOrCancleAccountReqFieldField::SendSourceSerial struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, SendSourceReletedSerial) == 107, "CFTDZenqSignUpOrCancleAccountReqFieldField::SendSourceReletedSerial struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, CurrencyID) == 141, "CFTDZenqSignUpOrCancleAccountReqFieldField::CurrencyID struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, CustomerName) == 146, "CFTDZenqSignUpOrCancleAccountReqFieldField::CustomerName struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, IdCardType) == 180, "CFTDZenqSignUpOrCancleAccountReqFieldField::IdCardType struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, IdentifiedCardNo) == 184, "CFTDZenqSignUpOrCancleAccountReqFieldField::IdentifiedCardNo struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, CustType) == 218, "CFTDZenqSignUpOrCancleAccountReqFieldField::CustType struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, OrganCustNo) == 221, "CFTDZenqSignUpOrCancleAccountReqFieldField::OrganCustNo struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, BankAccount) == 248, "CFTDZenqSignUpOrCancleAccountReqFieldField::BankAccount struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, BankAccountType) == 282, "CFTDZenqSignUpOrCancleAccountReqFieldField::BankAccountType struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, BankBranchID) == 286, "CFTDZenqSignUpOrCancleAccountReqFieldField::BankBranchID struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, BankAccountPwdType1) == 296, "CFTDZenqSignUpOrCancleAccountReqFieldField::BankAccountPwdType1 struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, BankAccountPwdEnc1) == 299, "CFTDZenqSignUpOrCancleAccountReqFieldField::BankAccountPwdEnc1 struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, BankAccountPwd1) == 302, "CFTDZenqSignUpOrCancleAccountReqFieldField::BankAccountPwd1 struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, BankAccountPwdType2) == 336, "CFTDZenqSignUpOrCancleAccountReqFieldField::BankAccountPwdType2 struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, BankAccountPwdEnc2) == 339, "CFTDZenqSignUpOrCancleAccountReqFieldField::BankAccountPwdEnc2 struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, BankAccountPwd2) == 342, "CFTDZenqSignUpOrCancleAccountReqFieldField::BankAccountPwd2 struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, AccountID) == 376, "CFTDZenqSignUpOrCancleAccountReqFieldField::AccountID struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, AccountType) == 389, "CFTDZenqSignUpOrCancleAccountReqFieldField::AccountType struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, AccountPwdType1) == 393, "CFTDZenqSignUpOrCancleAccountReqFieldField::AccountPwdType1 struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, AccountPwdEnc1) == 396, "CFTDZenqSignUpOrCancleAccountReqFieldField::AccountPwdEnc1 struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, AccountPwd1) == 399, "CFTDZenqSignUpOrCancleAccountReqFieldField::AccountPwd1 struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, AccountPwdType2) == 433, "CFTDZenqSignUpOrCancleAccountReqFieldField::AccountPwdType2 struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, AccountPwdEnc2) == 436, "CFTDZenqSignUpOrCancleAccountReqFieldField::AccountPwdEnc2 struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, AccountPwd2) == 439, "CFTDZenqSignUpOrCancleAccountReqFieldField::AccountPwd2 struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, Digest) == 473, "CFTDZenqSignUpOrCancleAccountReqFieldField::Digest struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, TradingDay) == 603, "CFTDZenqSignUpOrCancleAccountReqFieldField::TradingDay struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, UserID) == 613, "CFTDZenqSignUpOrCancleAccountReqFieldField::UserID struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, InvestorID) == 629, "CFTDZenqSignUpOrCancleAccountReqFieldField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, Gender) == 648, "CFTDZenqSignUpOrCancleAccountReqFieldField::Gender struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, CountryCode) == 651, "CFTDZenqSignUpOrCancleAccountReqFieldField::CountryCode struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, Address) == 656, "CFTDZenqSignUpOrCancleAccountReqFieldField::Address struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, ZipCode) == 722, "CFTDZenqSignUpOrCancleAccountReqFieldField::ZipCode struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, Telephone) == 732, "CFTDZenqSignUpOrCancleAccountReqFieldField::Telephone struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, MobilePhone) == 750, "CFTDZenqSignUpOrCancleAccountReqFieldField::MobilePhone struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, Fax) == 768, "CFTDZenqSignUpOrCancleAccountReqFieldField::Fax struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, EMail) == 786, "CFTDZenqSignUpOrCancleAccountReqFieldField::EMail struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, Bp) == 852, "CFTDZenqSignUpOrCancleAccountReqFieldField::Bp struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, BankAccountName) == 870, "CFTDZenqSignUpOrCancleAccountReqFieldField::BankAccountName struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, BankAccountStatus) == 936, "CFTDZenqSignUpOrCancleAccountReqFieldField::BankAccountStatus struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, BankAccountRegisterDate) == 939, "CFTDZenqSignUpOrCancleAccountReqFieldField::BankAccountRegisterDate struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, BankAccountValidDate) == 949, "CFTDZenqSignUpOrCancleAccountReqFieldField::BankAccountValidDate struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, AccountName) == 959, "CFTDZenqSignUpOrCancleAccountReqFieldField::AccountName struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, AccountStatus) == 1025, "CFTDZenqSignUpOrCancleAccountReqFieldField::AccountStatus struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, AccountRegisterDate) == 1028, "CFTDZenqSignUpOrCancleAccountReqFieldField::AccountRegisterDate struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, AccountValidDate) == 1038, "CFTDZenqSignUpOrCancleAccountReqFieldField::AccountValidDate struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, CashExCode) == 1048, "CFTDZenqSignUpOrCancleAccountReqFieldField::CashExCode struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, BookSeq) == 1051, "CFTDZenqSignUpOrCancleAccountReqFieldField::BookSeq struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, CurrentBalance) == 1088, "CFTDZenqSignUpOrCancleAccountReqFieldField::CurrentBalance struct offset");

static void DescribeMembers_CFTDZenqSignUpOrCancleAccountReqFieldField() {
  DescribeFtdMembers(CFTDZenqSignUpOrCancleAccountReqFieldField::m_Describe, kMembers_CFTDZenqSignUpOrCancleAccountReqFieldField);
  REGISTER_FIELD(CFTDZenqSignUpOrCancleAccountReqFieldField);
}

void RegisterField_CFTDZenqSignUpOrCancleAccountReqFieldField() {
  BuildFtdDescribe(&CFTDZenqSignUpOrCancleAccountReqFieldField::m_Describe, 0x3365, sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField), "CFTDZenqSignUpOrCancleAccountReqFieldField",
                   "\xD2\xF8\xC6\xDA\xBF\xAA\xCF\xFA\xBB\xA7\xC7\xEB\xC7\xF3\xD0\xC5\xCF\xA2", DescribeMembers_CFTDZenqSignUpOrCancleAccountReqFieldField);
}

// ---- CFTDZenqChangeAccountReqFieldField (0x3366)
static constexpr TFtdMemberSpec kMembers_CFTDZenqChangeAccountReqFieldField[] = {
    {MT_CHARS, offsetof(CFTDZenqChangeAccountReqFieldField, TradeCode), sizeof(CFTDZenqChangeAccountReqFieldField::TradeCode), "TradeCode"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountReqFieldField, TradeSource), sizeof(CFTDZenqChangeAccountReqFieldField::TradeSource), "TradeSource"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountReqFieldField, BankType), sizeof(CFTDZenqChangeAccountReqFieldField::BankType), "BankType"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountReqFieldField, BankID), sizeof(CFTDZenqChangeAccountReqFieldField::BankID), "BankID"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountReqFieldField, BankBrchID), sizeof(CFTDZenqChangeAccountReqFieldField::BankBrchID), "BankBrchID"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountReqFieldField, BrokerType), sizeof(CFTDZenqChangeAccountReqFieldField::BrokerType), "BrokerType"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountReqFieldField, BrokerID), sizeof(CFTDZenqChangeAccountReqFieldField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountReqFieldField, BrokerBranchID), sizeof(CFTDZenqChangeAccountReqFieldField::BrokerBranchID), "BrokerBranchID"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountReqFieldField, TradeDate), sizeof(CFTDZenqChangeAccountReqFieldField::TradeDate), "TradeDate"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountReqFieldField, TradeTime), sizeof(CFTDZenqChangeAccountReqFieldField::TradeTime), "TradeTime"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountReqFieldField, SendSourceSerial), sizeof(CFTDZenqChangeAccountReqFieldField::SendSourceSerial), "SendSourceSerial"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountReqFieldField, SendSourceReletedSerial), sizeof(CFTDZenqChangeAccountReqFieldField::SendSourceReletedSerial), "SendSourceReletedSerial"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountReqFieldField, CurrencyID), sizeof(CFTDZenqChangeAccountReqFieldField::CurrencyID), "CurrencyID"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountReqFieldField, CustomerName), sizeof(CFTDZenqChangeAccountReqFieldField::CustomerName), "CustomerName"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountReqFieldField, IdCardType), sizeof(CFTDZenqChangeAccountReqFieldField::IdCardType), "IdCardType"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountReqFieldField, IdentifiedCardNo), sizeof(CFTDZenqChangeAccountReqFieldField::IdentifiedCardNo), "IdentifiedCardNo"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountReqFieldField, CustType), sizeof(CFTDZenqChangeAccountReqFieldField::CustType), "CustType"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountReqFieldField, OrganCustNo), sizeof(CFTDZenqChangeAccountReqFieldField::OrganCustNo), "OrganCustNo"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountReqFieldField, OldBankAccount), sizeof(CFTDZenqChangeAccountReqFieldField::OldBankAccount), "OldBankAccount"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountReqFieldField, OldBankAccountType), sizeof(CFTDZenqChangeAccountReqFieldField::OldBankAccountType), "OldBankAccountType"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountReqFieldField, OldBankBranchID), sizeof(CFTDZenqChangeAccountReqFieldField::OldBankBranchID), "OldBankBranchID"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountReqFieldField, OldBankAccountPwdType1), sizeof(CFTDZenqChangeAccountReqFieldField::OldBankAccountPwdType1), "OldBankAccountPwdType1"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountReqFieldField, OldBankAccountPwdEnc1), sizeof(CFTDZenqChangeAccountReqFieldField::OldBankAccountPwdEnc1), "OldBankAccountPwdEnc1"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountReqFieldField, OldBankAccountPwd1), sizeof(CFTDZenqChangeAccountReqFieldField::OldBankAccountPwd1), "OldBankAccountPwd1"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountReqFieldField, OldBankAccountPwdType2), sizeof(CFTDZenqChangeAccountReqFieldField::OldBankAccountPwdType2), "OldBankAccountPwdType2"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountReqFieldField, OldBankAccountPwdEnc2), sizeof(CFTDZenqChangeAccountReqFieldField::OldBankAccountPwdEnc2), "OldBankAccountPwdEnc2"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountReqFieldField, OldBankAccountPwd2), sizeof(CFTDZenqChangeAccountReqFieldField::OldBankAccountPwd2), "OldBankAccountPwd2"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountReqFieldField, OldBankAccountName), sizeof(CFTDZenqChangeAccountReqFieldField::OldBankAccountName), "OldBankAccountName"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountReqFieldField, OldBankAccountStatus), sizeof(CFTDZenqChangeAccountReqFieldField::OldBankAccountStatus), "OldBankAccountStatus"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountReqFieldField, OldBankAccountRegisterDate), sizeof(CFTDZenqChangeAccountReqFieldField::OldBankAccountRegisterDate), "OldBankAccountRegisterDate"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountReqFieldField, OldBankAccountValidDate), sizeof(CFTDZenqChangeAccountReqFieldField::OldBankAccountValidDate), "OldBankAccountValidDate"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountReqFieldField, NewBankAccount), sizeof(CFTDZenqChangeAccountReqFieldField::NewBankAccount), "NewBankAccount"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountReqFieldField, NewBankAccountType), sizeof(CFTDZenqChangeAccountReqFieldField::NewBankAccountType), "NewBankAccountType"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountReqFieldField, NewBankBranchID), sizeof(CFTDZenqChangeAccountReqFieldField::NewBankBranchID), "NewBankBranchID"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountReqFieldField, NewBankAccountPwdType1), sizeof(CFTDZenqChangeAccountReqFieldField::NewBankAccountPwdType1), "NewBankAccountPwdType1"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountReqFieldField, NewBankAccountPwdEnc1), sizeof(CFTDZenqChangeAccountReqFieldField::NewBankAccountPwdEnc1), "NewBankAccountPwdEnc1"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountReqFieldField, NewBankAccountPwd1), sizeof(CFTDZenqChangeAccountReqFieldField::NewBankAccountPwd1), "NewBankAccountPwd1"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountReqFieldField, NewBankAccountPwdType2), sizeof(CFTDZenqChangeAccountReqFieldField::NewBankAccountPwdType2), "NewBankAccountPwdType2"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountReqFieldField, NewBankAccountPwdEnc2), sizeof(CFTDZenqChangeAccountReqFieldField::NewBankAccountPwdEnc2), "NewBankAccountPwdEnc2"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountReqFieldField, NewBankAccountPwd2), sizeof(CFTDZenqChangeAccountReqFieldField::NewBankAccountPwd2), "NewBankAccountPwd2"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountReqFieldField, NewBankAccountName), sizeof(CFTDZenqChangeAccountReqFieldField::NewBankAccountName), "NewBankAccountName"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountReqFieldField, NewBankAccountStatus), sizeof(CFTDZenqChangeAccountReqFieldField::NewBankAccountStatus), "NewBankAccountStatus"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountReqFieldField, NewBankAccountRegisterDate), sizeof(CFTDZenqChangeAccountReqFieldField::NewBankAccountRegisterDate), "NewBankAccountRegisterDate"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountReqFieldField, NewBankAccountValidDate), sizeof(CFTDZenqChangeAccountReqFieldField::NewBankAccountValidDate), "NewBankAccountValidDate"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountReqFieldField, AccountID), sizeof(CFTDZenqChangeAccountReqFieldField::AccountID), "AccountID"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountReqFieldField, AccountType), sizeof(CFTDZenqChangeAccountReqFieldField::AccountType), "AccountType"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountReqFieldField, AccountPwdType1), sizeof(CFTDZenqChangeAccountReqFieldField::AccountPwdType1), "AccountPwdType1"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountReqFieldField, AccountPwdEnc1), sizeof(CFTDZenqChangeAccountReqFieldField::AccountPwdEnc1), "AccountPwdEnc1"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountReqFieldField, AccountPwd1), sizeof(CFTDZenqChangeAccountReqFieldField::AccountPwd1), "AccountPwd1"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountReqFieldField, AccountPwdType2), sizeof(CFTDZenqChangeAccountReqFieldField::AccountPwdType2), "AccountPwdType2"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountReqFieldField, AccountPwdEnc2), sizeof(CFTDZenqChangeAccountReqFieldField::AccountPwdEnc2), "AccountPwdEnc2"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountReqFieldField, AccountPwd2), sizeof(CFTDZenqChangeAccountReqFieldField::AccountPwd2), "AccountPwd2"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountReqFieldField, TradingDay), sizeof(CFTDZenqChangeAccountReqFieldField::TradingDay), "TradingDay"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountReqFieldField, UserID), sizeof(CFTDZenqChangeAccountReqFieldField::UserID), "UserID"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountReqFieldField, InvestorID), sizeof(CFTDZenqChangeAccountReqFieldField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountReqFieldField, Gender), sizeof(CFTDZenqChangeAccountReqFieldField::Gender), "Gender"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountReqFieldField, CountryCode), sizeof(CFTDZenqChangeAccountReqFieldField::CountryCode), "CountryCode"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountReqFieldField, Address), sizeof(CFTDZenqChangeAccountReqFieldField::Address), "Address"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountReqFieldField, ZipCode), sizeof(CFTDZenqChangeAccountReqFieldField::ZipCode), "ZipCode"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountReqFieldField, Telephone), sizeof(CFTDZenqChangeAccountReqFieldField::Telephone), "Telephone"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountReqFieldField, MobilePhone), sizeof(CFTDZenqChangeAccountReqFieldField::MobilePhone), "MobilePhone"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountReqFieldField, Fax), sizeof(CFTDZenqChangeAccountReqFieldField::Fax), "Fax"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountReqFieldField, EMail), sizeof(CFTDZenqChangeAccountReqFieldField::EMail), "EMail"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountReqFieldField, Bp), sizeof(CFTDZenqChangeAccountReqFieldField::Bp), "Bp"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountReqFieldField, AccountName), sizeof(CFTDZenqChangeAccountReqFieldField::AccountName), "AccountName"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountReqFieldField, AccountStatus), sizeof(CFTDZenqChangeAccountReqFieldField::AccountStatus), "AccountStatus"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountReqFieldField, AccountRegisterDate), sizeof(CFTDZenqChangeAccountReqFieldField::AccountRegisterDate), "AccountRegisterDate"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountReqFieldField, AccountValidDate), sizeof(CFTDZenqChangeAccountReqFieldField::AccountValidDate), "AccountValidDate"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountReqFieldField, CashExCode), sizeof(CFTDZenqChangeAccountReqFieldField::CashExCode), "CashExCode"},
};
static_assert(sizeof(CFTDZenqChangeAccountReqFieldField) == 1138, "CFTDZenqChangeAccountReqFieldField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqChangeAccountReqFieldField) == 1138, "CFTDZenqChangeAccountReqFieldField wire size");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, TradeCode) == 0, "CFTDZenqChangeAccountReqFieldField::TradeCode struct offset");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, TradeSource) == 3, "CFTDZenqChangeAccountReqFieldField::TradeSource struct offset");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, BankType) == 6, "CFTDZenqChangeAccountReqFieldField::BankType struct offset");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, BankID) == 9, "CFTDZenqChangeAccountReqFieldField::BankID struct offset");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, BankBrchID) == 19, "CFTDZenqChangeAccountReqFieldField::BankBrchID struct offset");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, BrokerType) == 29, "CFTDZenqChangeAccountReqFieldField::BrokerType struct offset");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, BrokerID) == 32, "CFTDZenqChangeAccountReqFieldField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, BrokerBranchID) == 43, "CFTDZenqChangeAccountReqFieldField::BrokerBranchID struct offset");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, TradeDate) == 53, "CFTDZenqChangeAccountReqFieldField::TradeDate struct offset");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, TradeTime) == 63, "CFTDZenqChangeAccountReqFieldField::TradeTime struct offset");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, SendSourceSerial) == 73, "CFTDZenqChangeAccountReqFieldField::SendSourceSerial struct offset");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, SendSourceReletedSerial) == 107, "CFTDZenqChangeAccountReqFieldField::SendSourceReletedSerial struct offset");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, CurrencyID) == 141, "CFTDZenqChangeAccountReqFieldField::CurrencyID struct offset");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, CustomerName) == 146, "CFTDZenqChangeAccountReqFieldField::CustomerName struct offset");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, IdCardType) == 180, "CFTDZenqChangeAccountReqFieldField::IdCardType struct offset");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, IdentifiedCardNo) == 184, "CFTDZenqChangeAccountReqFieldField::IdentifiedCardNo struct offset");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, CustType) == 218, "CFTDZenqChangeAccountReqFieldField::CustType struct offset");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, OrganCustNo) == 221, "CFTDZenqChangeAccountReqFieldField::OrganCustNo struct offset");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, OldBankAccount) == 248, "CFTDZenqChangeAccountReqFieldField::OldBankAccount struct offset");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, OldBankAccountType) == 282, "CFTDZenqChangeAccountReqFieldField::OldBankAccountType struct offset");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, OldBankBranchID) == 286, "CFTDZenqChangeAccountReqFieldField::OldBankBranchID struct offset");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, OldBankAccountPwdType1) == 296, "CFTDZenqChangeAccountReqFieldField::OldBankAccountPwdType1 struct offset");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, OldBankAccountPwdEnc1) == 299, "CFTDZenqChangeAccountReqFieldField::OldBankAccountPwdEnc1 struct offset");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, OldBankAccountPwd1) == 302, "CFTDZenqChangeAccountReqFieldField::OldBankAccountPwd1 struct offset");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, OldBankAccountPwdType2) == 336, "CFTDZenqChangeAccountReqFieldField::OldBankAccountPwdType2 struct offset");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, OldBankAccountPwdEnc2) == 339, "CFTDZenqChangeAccountReqFieldField::OldBankAccountPwdEnc2 struct offset");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, OldBankAccountPwd2) == 342, "CFTDZenqChangeAccountReqFieldField::OldBankAccountPwd2 struct offset");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, OldBankAccountName) == 376, "CFTDZenqChangeAccountReqFieldField::OldBankAccountName struct offset");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, OldBankAccountStatus) == 442, "CFTDZenqChangeAccountReqFieldField::OldBankAccountStatus struct offset");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, OldBankAccountRegisterDate) == 445, "CFTDZenqChangeAccountReqFieldField::OldBankAccountRegisterDate struct offset");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, OldBankAccountValidDate) == 455, "CFTDZenqChangeAccountReqFieldField::OldBankAccountValidDate struct offset");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, NewBankAccount) == 465, "CFTDZenqChangeAccountReqFieldField::NewBankAccount struct offset");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, NewBankAccountType) == 499, "CFTDZenqChangeAccountReqFieldField::NewBankAccountType struct offset");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, NewBankBranchID) == 503, "CFTDZenqChangeAccountReqFieldField::NewBankBranchID struct offset");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, NewBankAccountPwdType1) == 513, "CFTDZenqChangeAccountReqFieldField::NewBankAccountPwdType1 struct offset");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, NewBankAccountPwdEnc1) == 516, "CFTDZenqChangeAccountReqFieldField::NewBankAccountPwdEnc1 struct offset");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, NewBankAccountPwd1) == 519, "CFTDZenqChangeAccountReqFieldField::NewBankAccountPwd1 struct offset");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, NewBankAccountPwdType2) == 553, "CFTDZenqChangeAccountReqFieldField::NewBankAccountPwdType2 struct offset");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, NewBankAccountPwdEnc2) == 556, "CFTDZenqChangeAccountReqFieldField::NewBankAccountPwdEnc2 struct offset");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, NewBankAccountPwd2) == 559, "CFTDZenqChangeAccountReqFieldField::NewBankAccountPwd2 struct offset");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, NewBankAccountName) == 593, "CFTDZenqChangeAccountReqFieldField::NewBankAccountName struct offset");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, NewBankAccountStatus) == 659, "CFTDZenqChangeAccountReqFieldField::NewBankAccountStatus struct offset");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, NewBankAccountRegisterDate) == 662, "CFTDZenqChangeAccountReqFieldField::NewBankAccountRegisterDate struct offset");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, NewBankAccountValidDate) == 672, "CFTDZenqChangeAccountReqFieldField::NewBankAccountValidDate struct offset");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, AccountID) == 682, "CFTDZenqChangeAccountReqFieldField::AccountID struct offset");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, AccountType) == 695, "CFTDZenqChangeAccountReqFieldField::AccountType struct offset");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, AccountPwdType1) == 699, "CFTDZenqChangeAccountReqFieldField::AccountPwdType1 struct offset");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, AccountPwdEnc1) == 702, "CFTDZenqChangeAccountReqFieldField::AccountPwdEnc1 struct offset");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, AccountPwd1) == 705, "CFTDZenqChangeAccountReqFieldField::AccountPwd1 struct offset");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, AccountPwdType2) == 739, "CFTDZenqChangeAccountReqFieldField::AccountPwdType2 struct offset");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, AccountPwdEnc2) == 742, "CFTDZenqChangeAccountReqFieldField::AccountPwdEnc2 struct offset");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, AccountPwd2) == 745, "CFTDZenqChangeAccountReqFieldField::AccountPwd2 struct offset");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, TradingDay) == 779, "CFTDZenqChangeAccountReqFieldField::TradingDay struct offset");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, UserID) == 789, "CFTDZenqChangeAccountReqFieldField::UserID struct offset");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, InvestorID) == 805, "CFTDZenqChangeAccountReqFieldField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, Gender) == 824, "CFTDZenqChangeAccountReqFieldField::Gender struct offset");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, CountryCode) == 827, "CFTDZenqChangeAccountReqFieldField::CountryCode struct offset");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, Address) == 832, "CFTDZenqChangeAccountReqFieldField::Address struct offset");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, ZipCode) == 898, "CFTDZenqChangeAccountReqFieldField::ZipCode struct offset");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, Telephone) == 908, "CFTDZenqChangeAccountReqFieldField::Telephone struct offset");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, MobilePhone) == 926, "CFTDZenqChangeAccountReqFieldField::MobilePhone struct offset");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, Fax) == 944, "CFTDZenqChangeAccountReqFieldField::Fax struct offset");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, EMail) == 962, "CFTDZenqChangeAccountReqFieldField::EMail struct offset");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, Bp) == 1028, "CFTDZenqChangeAccountReqFieldField::Bp struct offset");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, AccountName) == 1046, "CFTDZenqChangeAccountReqFieldField::AccountName struct offset");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, AccountStatus) == 1112, "CFTDZenqChangeAccountReqFieldField::AccountStatus struct offset");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, AccountRegisterDate) == 1115, "CFTDZenqChangeAccountReqFieldField::AccountRegisterDate struct offset");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, AccountValidDate) == 1125, "CFTDZenqChangeAccountReqFieldField::AccountValidDate struct offset");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, CashExCode) == 1135, "CFTDZenqChangeAccountReqFieldField::CashExCode struct offset");

static void DescribeMembers_CFTDZenqChangeAccountReqFieldField() {
  DescribeFtdMembers(CFTDZenqChangeAccountReqFieldField::m_Describe, kMembers_CFTDZenqChangeAccountReqFieldField);
  REGISTER_FIELD(CFTDZenqChangeAccountReqFieldField);
}

void RegisterField_CFTDZenqChangeAccountReqFieldField() {
  BuildFtdDescribe(&CFTDZenqChangeAccountReqFieldField::m_Describe, 0x3366, sizeof(CFTDZenqChangeAccountReqFieldField), "CFTDZenqChangeAccountReqFieldField",
                   "\xD2\xF8\xC6\xDA\xB1\xE4\xB8\xFC\xD2\xF8\xD0\xD0\xD5\xCB\xBA\xC5\xD0\xC5\xCF\xA2", DescribeMembers_CFTDZenqChangeAccountReqFieldField);
}

// ---- CFTDZenqChangeAccountRspFieldField (0x3367)
static constexpr TFtdMemberSpec kMembers_CFTDZenqChangeAccountRspFieldField[] = {
    {MT_CHARS, offsetof(CFTDZenqChangeAccountRspFieldField, TradeCode), sizeof(CFTDZenqChangeAccountRspFieldField::TradeCode), "TradeCode"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountRspFieldField, TradeSource), sizeof(CFTDZenqChangeAccountRspFieldField::TradeSource), "TradeSource"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountRspFieldField, BankType), sizeof(CFTDZenqChangeAccountRspFieldField::BankType), "BankType"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountRspFieldField, BankID), sizeof(CFTDZenqChangeAccountRspFieldField::BankID), "BankID"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountRspFieldField, BankBrchID), sizeof(CFTDZenqChangeAccountRspFieldField::BankBrchID), "BankBrchID"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountRspFieldField, BrokerType), sizeof(CFTDZenqChangeAccountRspFieldField::BrokerType), "BrokerType"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountRspFieldField, BrokerID), sizeof(CFTDZenqChangeAccountRspFieldField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountRspFieldField, BrokerBranchID), sizeof(CFTDZenqChangeAccountRspFieldField::BrokerBranchID), "BrokerBranchID"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountRspFieldField, TradeDate), sizeof(CFTDZenqChangeAccountRspFieldField::TradeDate), "TradeDate"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountRspFieldField, TradeTime), sizeof(CFTDZenqChangeAccountRspFieldField::TradeTime), "TradeTime"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountRspFieldField, SendSourceSerial), sizeof(CFTDZenqChangeAccountRspFieldField::SendSourceSerial), "SendSourceSerial"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountRspFieldField, SendSourceReletedSerial), sizeof(CFTDZenqChangeAccountRspFieldField::SendSourceReletedSerial), "SendSourceReletedSerial"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountRspFieldField, CurrencyID), sizeof(CFTDZenqChangeAccountRspFieldField::CurrencyID), "CurrencyID"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountRspFieldField, BankAccount), sizeof(CFTDZenqChangeAccountRspFieldField::BankAccount), "BankAccount"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountRspFieldField, BankAccountType), sizeof(CFTDZenqChangeAccountRspFieldField::BankAccountType), "BankAccountType"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountRspFieldField, BankBranchID), sizeof(CFTDZenqChangeAccountRspFieldField::BankBranchID), "BankBranchID"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountRspFieldField, BankAccountPwdType1), sizeof(CFTDZenqChangeAccountRspFieldField::BankAccountPwdType1), "BankAccountPwdType1"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountRspFieldField, BankAccountPwdEnc1), sizeof(CFTDZenqChangeAccountRspFieldField::BankAccountPwdEnc1), "BankAccountPwdEnc1"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountRspFieldField, BankAccountPwd1), sizeof(CFTDZenqChangeAccountRspFieldField::BankAccountPwd1), "BankAccountPwd1"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountRspFieldField, BankAccountPwdType2), sizeof(CFTDZenqChangeAccountRspFieldField::BankAccountPwdType2), "BankAccountPwdType2"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountRspFieldField, BankAccountPwdEnc2), sizeof(CFTDZenqChangeAccountRspFieldField::BankAccountPwdEnc2), "BankAccountPwdEnc2"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountRspFieldField, BankAccountPwd2), sizeof(CFTDZenqChangeAccountRspFieldField::BankAccountPwd2), "BankAccountPwd2"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountRspFieldField, AccountID), sizeof(CFTDZenqChangeAccountRspFieldField::AccountID), "AccountID"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountRspFieldField, AccountType), sizeof(CFTDZenqChangeAccountRspFieldField::AccountType), "AccountType"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountRspFieldField, AccountPwdType1), sizeof(CFTDZenqChangeAccountRspFieldField::AccountPwdType1), "AccountPwdType1"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountRspFieldField, AccountPwdEnc1), sizeof(CFTDZenqChangeAccountRspFieldField::AccountPwdEnc1), "AccountPwdEnc1"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountRspFieldField, AccountPwd1), sizeof(CFTDZenqChangeAccountRspFieldField::AccountPwd1), "AccountPwd1"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountRspFieldField, AccountPwdType2), sizeof(CFTDZenqChangeAccountRspFieldField::AccountPwdType2), "AccountPwdType2"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountRspFieldField, AccountPwdEnc2), sizeof(CFTDZenqChangeAccountRspFieldField::AccountPwdEnc2), "AccountPwdEnc2"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountRspFieldField, AccountPwd2), sizeof(CFTDZenqChangeAccountRspFieldField::AccountPwd2), "AccountPwd2"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountRspFieldField, Digest), sizeof(CFTDZenqChangeAccountRspFieldField::Digest), "Digest"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountRspFieldField, TradingDay), sizeof(CFTDZenqChangeAccountRspFieldField::TradingDay), "TradingDay"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountRspFieldField, UserID), sizeof(CFTDZenqChangeAccountRspFieldField::UserID), "UserID"},
    {MT_CHARS, offsetof(CFTDZenqChangeAccountRspFieldField, InvestorID), sizeof(CFTDZenqChangeAccountRspFieldField::InvestorID), "InvestorID"},
};
static_assert(sizeof(CFTDZenqChangeAccountRspFieldField) == 546, "CFTDZenqChangeAccountRspFieldField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqChangeAccountRspFieldField) == 546, "CFTDZenqChangeAccountRspFieldField wire size");
static_assert(offsetof(CFTDZenqChangeAccountRspFieldField, TradeCode) == 0, "CFTDZenqChangeAccountRspFieldField::TradeCode struct offset");
static_assert(offsetof(CFTDZenqChangeAccountRspFieldField, TradeSource) == 3, "CFTDZenqChangeAccountRspFieldField::TradeSource struct offset");
static_assert(offsetof(CFTDZenqChangeAccountRspFieldField, BankType) == 6, "CFTDZenqChangeAccountRspFieldField::BankType struct offset");
static_assert(offsetof(CFTDZenqChangeAccountRspFieldField, BankID) == 9, "CFTDZenqChangeAccountRspFieldField::BankID struct offset");
static_assert(offsetof(CFTDZenqChangeAccountRspFieldField, BankBrchID) == 19, "CFTDZenqChangeAccountRspFieldField::BankBrchID struct offset");
static_assert(offsetof(CFTDZenqChangeAccountRspFieldField, BrokerType) == 29, "CFTDZenqChangeAccountRspFieldField::BrokerType struct offset");
static_assert(offsetof(CFTDZenqChangeAccountRspFieldField, BrokerID) == 32, "CFTDZenqChangeAccountRspFieldField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqChangeAccountRspFieldField, BrokerBranchID) == 43, "CFTDZenqChangeAccountRspFieldField::BrokerBranchID struct offset");
static_assert(offsetof(CFTDZenqChangeAccountRspFieldField, TradeDate) == 53, "CFTDZenqChangeAccountRspFieldField::TradeDate struct offset");
static_assert(offsetof(CFTDZenqChangeAccountRspFieldField, TradeTime) == 63, "CFTDZenqChangeAccountRspFieldField::TradeTime struct offset");
static_assert(offsetof(CFTDZenqChangeAccountRspFieldField, SendSourceSerial) == 73, "CFTDZenqChangeAccountRspFieldField::SendSourceSerial struct offset");
static_assert(offsetof(CFTDZenqChangeAccountRspFieldField, SendSourceReletedSerial) == 107, "CFTDZenqChangeAccountRspFieldField::SendSourceReletedSerial struct offset");
static_assert(offsetof(CFTDZenqChangeAccountRspFieldField, CurrencyID) == 141, "CFTDZenqChangeAccountRspFieldField::CurrencyID struct offset");
static_assert(offsetof(CFTDZenqChangeAccountRspFieldField, BankAccount) == 146, "CFTDZenqChangeAccountRspFieldField::BankAccount struct offset");
static_assert(offsetof(CFTDZenqChangeAccountRspFieldField, BankAccountType) == 180, "CFTDZenqChangeAccountRspFieldField::BankAccountType struct offset");
static_assert(offsetof(CFTDZenqChangeAccountRspFieldField, BankBranchID) == 184, "CFTDZenqChangeAccountRspFieldField::BankBranchID struct offset");
static_assert(offsetof(CFTDZenqChangeAccountRspFieldField, BankAccountPwdType1) == 194, "CFTDZenqChangeAccountRspFieldField::BankAccountPwdType1 struct offset");
static_assert(offsetof(CFTDZenqChangeAccountRspFieldField, BankAccountPwdEnc1) == 197, "CFTDZenqChangeAccountRspFieldField::BankAccountPwdEnc1 struct offset");
static_assert(offsetof(CFTDZenqChangeAccountRspFieldField, BankAccountPwd1) == 200, "CFTDZenqChangeAccountRspFieldField::BankAccountPwd1 struct offset");
static_assert(offsetof(CFTDZenqChangeAccountRspFieldField, BankAccountPwdType2) == 234, "CFTDZenqChangeAccountRspFieldField::BankAccountPwdType2 struct offset");
static_assert(offsetof(CFTDZenqChangeAccountRspFieldField, BankAccountPwdEnc2) == 237, "CFTDZenqChangeAccountRspFieldField::BankAccountPwdEnc2 struct offset");
static_assert(offsetof(CFTDZenqChangeAccountRspFieldField, BankAccountPwd2) == 240, "CFTDZenqChangeAccountRspFieldField::BankAccountPwd2 struct offset");
static_assert(offsetof(CFTDZenqChangeAccountRspFieldField, AccountID) == 274, "CFTDZenqChangeAccountRspFieldField::AccountID struct offset");
static_assert(offsetof(CFTDZenqChangeAccountRspFieldField, AccountType) == 287, "CFTDZenqChangeAccountRspFieldField::AccountType struct offset");
static_assert(offsetof(CFTDZenqChangeAccountRspFieldField, AccountPwdType1) == 291, "CFTDZenqChangeAccountRspFieldField::AccountPwdType1 struct offset");
static_assert(offsetof(CFTDZenqChangeAccountRspFieldField, AccountPwdEnc1) == 294, "CFTDZenqChangeAccountRspFieldField::AccountPwdEnc1 struct offset");
static_assert(offsetof(CFTDZenqChangeAccountRspFieldField, AccountPwd1) == 297, "CFTDZenqChangeAccountRspFieldField::AccountPwd1 struct offset");
static_assert(offsetof(CFTDZenqChangeAccountRspFieldField, AccountPwdType2) == 331, "CFTDZenqChangeAccountRspFieldField::AccountPwdType2 struct offset");
static_assert(offsetof(CFTDZenqChangeAccountRspFieldField, AccountPwdEnc2) == 334, "CFTDZenqChangeAccountRspFieldField::AccountPwdEnc2 struct offset");
static_assert(offsetof(CFTDZenqChangeAccountRspFieldField, AccountPwd2) == 337, "CFTDZenqChangeAccountRspFieldField::AccountPwd2 struct offset");
static_assert(offsetof(CFTDZenqChangeAccountRspFieldField, Digest) == 371, "CFTDZenqChangeAccountRspFieldField::Digest struct offset");
static_assert(offsetof(CFTDZenqChangeAccountRspFieldField, TradingDay) == 501, "CFTDZenqChangeAccountRspFieldField::TradingDay struct offset");
static_assert(offsetof(CFTDZenqChangeAccountRspFieldField, UserID) == 511, "CFTDZenqChangeAccountRspFieldField::UserID struct offset");
static_assert(offsetof(CFTDZenqChangeAccountRspFieldField, InvestorID) == 527, "CFTDZenqChangeAccountRspFieldField::InvestorID struct offset");

static void DescribeMembers_CFTDZenqChangeAccountRspFieldField() {
  DescribeFtdMembers(CFTDZenqChangeAccountRspFieldField::m_Describe, kMembers_CFTDZenqChangeAccountRspFieldField);
  REGISTER_FIELD(CFTDZenqChangeAccountRspFieldField);
}

void RegisterField_CFTDZenqChangeAccountRspFieldField() {
  BuildFtdDescribe(&CFTDZenqChangeAccountRspFieldField::m_Describe, 0x3367, sizeof(CFTDZenqChangeAccountRspFieldField), "CFTDZenqChangeAccountRspFieldField",
                   "\xD2\xF8\xC6\xDA\xB1\xE4\xB8\xFC\xD2\xF8\xD0\xD0\xD5\xCB\xBA\xC5\xD3\xA6\xB4\xF0", DescribeMembers_CFTDZenqChangeAccountRspFieldField);
}

// ---- CFTDZenqTransferFieldRtnField (0x336A)
static constexpr TFtdMemberSpec kMembers_CFTDZenqTransferFieldRtnField[] = {
    {MT_CHARS, offsetof(CFTDZenqTransferFieldRtnField, TradeCode), sizeof(CFTDZenqTransferFieldRtnField::TradeCode), "TradeCode"},
    {MT_CHARS, offsetof(CFTDZenqTransferFieldRtnField, TradeSource), sizeof(CFTDZenqTransferFieldRtnField::TradeSource), "TradeSource"},
    {MT_CHARS, offsetof(CFTDZenqTransferFieldRtnField, BankType), sizeof(CFTDZenqTransferFieldRtnField::BankType), "BankType"},
    {MT_CHARS, offsetof(CFTDZenqTransferFieldRtnField, BankID), sizeof(CFTDZenqTransferFieldRtnField::BankID), "BankID"},
    {MT_CHARS, offsetof(CFTDZenqTransferFieldRtnField, BankBrchID), sizeof(CFTDZenqTransferFieldRtnField::BankBrchID), "BankBrchID"},
    {MT_CHARS, offsetof(CFTDZenqTransferFieldRtnField, BrokerType), sizeof(CFTDZenqTransferFieldRtnField::BrokerType), "BrokerType"},
    {MT_CHARS, offsetof(CFTDZenqTransferFieldRtnField, BrokerID), sizeof(CFTDZenqTransferFieldRtnField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqTransferFieldRtnField, BrokerBranchID), sizeof(CFTDZenqTransferFieldRtnField::BrokerBranchID), "BrokerBranchID"},
    {MT_CHARS, offsetof(CFTDZenqTransferFieldRtnField, TradeDate), sizeof(CFTDZenqTransferFieldRtnField::TradeDate), "TradeDate"},
    {MT_CHARS, offsetof(CFTDZenqTransferFieldRtnField, TradeTime), sizeof(CFTDZenqTransferFieldRtnField::TradeTime), "TradeTime"},
    {MT_CHARS, offsetof(CFTDZenqTransferFieldRtnField, SendSourceSerial), sizeof(CFTDZenqTransferFieldRtnField::SendSourceSerial), "SendSourceSerial"},
    {MT_CHARS, offsetof(CFTDZenqTransferFieldRtnField, SendSourceReletedSerial), sizeof(CFTDZenqTransferFieldRtnField::SendSourceReletedSerial), "SendSourceReletedSerial"},
    {MT_CHARS, offsetof(CFTDZenqTransferFieldRtnField, ResendFlag), sizeof(CFTDZenqTransferFieldRtnField::ResendFlag), "ResendFlag"},
    {MT_CHARS, offsetof(CFTDZenqTransferFieldRtnField, TransferDirFlag), sizeof(CFTDZenqTransferFieldRtnField::TransferDirFlag), "TransferDirFlag"},
    {MT_CHARS, offsetof(CFTDZenqTransferFieldRtnField, CurrencyID), sizeof(CFTDZenqTransferFieldRtnField::CurrencyID), "CurrencyID"},
    {MT_CHARS, offsetof(CFTDZenqTransferFieldRtnField, CustomerName), sizeof(CFTDZenqTransferFieldRtnField::CustomerName), "CustomerName"},
    {MT_CHARS, offsetof(CFTDZenqTransferFieldRtnField, IdCardType), sizeof(CFTDZenqTransferFieldRtnField::IdCardType), "IdCardType"},
    {MT_CHARS, offsetof(CFTDZenqTransferFieldRtnField, IdentifiedCardNo), sizeof(CFTDZenqTransferFieldRtnField::IdentifiedCardNo), "IdentifiedCardNo"},
    {MT_CHARS, offsetof(CFTDZenqTransferFieldRtnField, CustType), sizeof(CFTDZenqTransferFieldRtnField::CustType), "CustType"},
    {MT_CHARS, offsetof(CFTDZenqTransferFieldRtnField, OrganCustNo), sizeof(CFTDZenqTransferFieldRtnField::OrganCustNo), "OrganCustNo"},
    {MT_CHARS, offsetof(CFTDZenqTransferFieldRtnField, BankAccount), sizeof(CFTDZenqTransferFieldRtnField::BankAccount), "BankAccount"},
    {MT_CHARS, offsetof(CFTDZenqTransferFieldRtnField, BankAccountType), sizeof(CFTDZenqTransferFieldRtnField::BankAccountType), "BankAccountType"},
    {MT_CHARS, offsetof(CFTDZenqTransferFieldRtnField, BankBranchID), sizeof(CFTDZenqTransferFieldRtnField::BankBranchID), "BankBranchID"},
    {MT_CHARS, offsetof(CFTDZenqTransferFieldRtnField, BankAccountPwdType1), sizeof(CFTDZenqTransferFieldRtnField::BankAccountPwdType1), "BankAccountPwdType1"},
    {MT_CHARS, offsetof(CFTDZenqTransferFieldRtnField, BankAccountPwdEnc1), sizeof(CFTDZenqTransferFieldRtnField::BankAccountPwdEnc1), "BankAccountPwdEnc1"},
    {MT_CHARS, offsetof(CFTDZenqTransferFieldRtnField, BankAccountPwd1), sizeof(CFTDZenqTransferFieldRtnField::BankAccountPwd1), "BankAccountPwd1"},
    {MT_CHARS, offsetof(CFTDZenqTransferFieldRtnField, BankAccountPwdType2), sizeof(CFTDZenqTransferFieldRtnField::BankAccountPwdType2), "BankAccountPwdType2"},
    {MT_CHARS, offsetof(CFTDZenqTransferFieldRtnField, BankAccountPwdEnc2), sizeof(CFTDZenqTransferFieldRtnField::BankAccountPwdEnc2), "BankAccountPwdEnc2"},
    {MT_CHARS, offsetof(CFTDZenqTransferFieldRtnField, BankAccountPwd2), sizeof(CFTDZenqTransferFieldRtnField::BankAccountPwd2), "BankAccountPwd2"},
    {MT_CHARS, offsetof(CFTDZenqTransferFieldRtnField, AccountID), sizeof(CFTDZenqTransferFieldRtnField::AccountID), "AccountID"},
    {MT_CHARS, offsetof(CFTDZenqTransferFieldRtnField, AccountType), sizeof(CFTDZenqTransferFieldRtnField::AccountType), "AccountType"},
    {MT_CHARS, offsetof(CFTDZenqTransferFieldRtnField, AccountPwdType1), sizeof(CFTDZenqTransferFieldRtnField::AccountPwdType1), "AccountPwdType1"},
    {MT_CHARS, offsetof(CFTDZenqTransferFieldRtnField, AccountPwdEnc1), sizeof(CFTDZenqTransferFieldRtnField::AccountPwdEnc1), "AccountPwdEnc1"},
    {MT_CHARS, offsetof(CFTDZenqTransferFieldRtnField, AccountPwd1), sizeof(CFTDZenqTransferFieldRtnField::AccountPwd1), "AccountPwd1"},
    {MT_CHARS, offsetof(CFTDZenqTransferFieldRtnField, AccountPwdType2), sizeof(CFTDZenqTransferFieldRtnField::AccountPwdType2), "AccountPwdType2"},
    {MT_CHARS, offsetof(CFTDZenqTransferFieldRtnField, AccountPwdEnc2), sizeof(CFTDZenqTransferFieldRtnField::AccountPwdEnc2), "AccountPwdEnc2"},
    {MT_CHARS, offsetof(CFTDZenqTransferFieldRtnField, AccountPwd2), sizeof(CFTDZenqTransferFieldRtnField::AccountPwd2), "AccountPwd2"},
    {MT_CHARS, offsetof(CFTDZenqTransferFieldRtnField, Digest), sizeof(CFTDZenqTransferFieldRtnField::Digest), "Digest"},
    {MT_DOUBLE, offsetof(CFTDZenqTransferFieldRtnField, TradeAmount), sizeof(CFTDZenqTransferFieldRtnField::TradeAmount), "TradeAmount"},
    {MT_DOUBLE, offsetof(CFTDZenqTransferFieldRtnField, CurrentBalance), sizeof(CFTDZenqTransferFieldRtnField::CurrentBalance), "CurrentBalance"},
    {MT_DOUBLE, offsetof(CFTDZenqTransferFieldRtnField, UsableBalance), sizeof(CFTDZenqTransferFieldRtnField::UsableBalance), "UsableBalance"},
    {MT_DOUBLE, offsetof(CFTDZenqTransferFieldRtnField, WithdrawableBalance), sizeof(CFTDZenqTransferFieldRtnField::WithdrawableBalance), "WithdrawableBalance"},
    {MT_CHARS, offsetof(CFTDZenqTransferFieldRtnField, TradingDay), sizeof(CFTDZenqTransferFieldRtnField::TradingDay), "TradingDay"},
    {MT_CHARS, offsetof(CFTDZenqTransferFieldRtnField, UserID), sizeof(CFTDZenqTransferFieldRtnField::UserID), "UserID"},
    {MT_CHARS, offsetof(CFTDZenqTransferFieldRtnField, InvestorID), sizeof(CFTDZenqTransferFieldRtnField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqTransferFieldRtnField, RevReference), sizeof(CFTDZenqTransferFieldRtnField::RevReference), "RevReference"},
    {MT_CHARS, offsetof(CFTDZenqTransferFieldRtnField, LogBrokerID), sizeof(CFTDZenqTransferFieldRtnField::LogBrokerID), "LogBrokerID"},
    {MT_CHARS, offsetof(CFTDZenqTransferFieldRtnField, LogUserID), sizeof(CFTDZenqTransferFieldRtnField::LogUserID), "LogUserID"},
    {MT_CHARS, offsetof(CFTDZenqTransferFieldRtnField, SecondSerial), sizeof(CFTDZenqTransferFieldRtnField::SecondSerial), "SecondSerial"},
};
static_assert(sizeof(CFTDZenqTransferFieldRtnField) == 792, "CFTDZenqTransferFieldRtnField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqTransferFieldRtnField) == 781, "CFTDZenqTransferFieldRtnField wire size");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, TradeCode) == 0, "CFTDZenqTransferFieldRtnField::TradeCode struct offset");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, TradeSource) == 3, "CFTDZenqTransferFieldRtnField::TradeSource struct offset");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, BankType) == 6, "CFTDZenqTransferFieldRtnField::BankType struct offset");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, BankID) == 9, "CFTDZenqTransferFieldRtnField::BankID struct offset");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, BankBrchID) == 19, "CFTDZenqTransferFieldRtnField::BankBrchID struct offset");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, BrokerType) == 29, "CFTDZenqTransferFieldRtnField::BrokerType struct offset");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, BrokerID) == 32, "CFTDZenqTransferFieldRtnField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, BrokerBranchID) == 43, "CFTDZenqTransferFieldRtnField::BrokerBranchID struct offset");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, TradeDate) == 53, "CFTDZenqTransferFieldRtnField::TradeDate struct offset");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, TradeTime) == 63, "CFTDZenqTransferFieldRtnField::TradeTime struct offset");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, SendSourceSerial) == 73, "CFTDZenqTransferFieldRtnField::SendSourceSerial struct offset");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, SendSourceReletedSerial) == 107, "CFTDZenqTransferFieldRtnField::SendSourceReletedSerial struct offset");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, ResendFlag) == 141, "CFTDZenqTransferFieldRtnField::ResendFlag struct offset");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, TransferDirFlag) == 144, "CFTDZenqTransferFieldRtnField::TransferDirFlag struct offset");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, CurrencyID) == 147, "CFTDZenqTransferFieldRtnField::CurrencyID struct offset");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, CustomerName) == 152, "CFTDZenqTransferFieldRtnField::CustomerName struct offset");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, IdCardType) == 186, "CFTDZenqTransferFieldRtnField::IdCardType struct offset");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, IdentifiedCardNo) == 190, "CFTDZenqTransferFieldRtnField::IdentifiedCardNo struct offset");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, CustType) == 224, "CFTDZenqTransferFieldRtnField::CustType struct offset");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, OrganCustNo) == 227, "CFTDZenqTransferFieldRtnField::OrganCustNo struct offset");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, BankAccount) == 254, "CFTDZenqTransferFieldRtnField::BankAccount struct offset");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, BankAccountType) == 288, "CFTDZenqTransferFieldRtnField::BankAccountType struct offset");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, BankBranchID) == 292, "CFTDZenqTransferFieldRtnField::BankBranchID struct offset");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, BankAccountPwdType1) == 302, "CFTDZenqTransferFieldRtnField::BankAccountPwdType1 struct offset");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, BankAccountPwdEnc1) == 305, "CFTDZenqTransferFieldRtnField::BankAccountPwdEnc1 struct offset");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, BankAccountPwd1) == 308, "CFTDZenqTransferFieldRtnField::BankAccountPwd1 struct offset");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, BankAccountPwdType2) == 342, "CFTDZenqTransferFieldRtnField::BankAccountPwdType2 struct offset");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, BankAccountPwdEnc2) == 345, "CFTDZenqTransferFieldRtnField::BankAccountPwdEnc2 struct offset");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, BankAccountPwd2) == 348, "CFTDZenqTransferFieldRtnField::BankAccountPwd2 struct offset");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, AccountID) == 382, "CFTDZenqTransferFieldRtnField::AccountID struct offset");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, AccountType) == 395, "CFTDZenqTransferFieldRtnField::AccountType struct offset");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, AccountPwdType1) == 399, "CFTDZenqTransferFieldRtnField::AccountPwdType1 struct offset");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, AccountPwdEnc1) == 402, "CFTDZenqTransferFieldRtnField::AccountPwdEnc1 struct offset");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, AccountPwd1) == 405, "CFTDZenqTransferFieldRtnField::AccountPwd1 struct offset");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, AccountPwdType2) == 439, "CFTDZenqTransferFieldRtnField::AccountPwdType2 struct offset");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, AccountPwdEnc2) == 442, "CFTDZenqTransferFieldRtnField::AccountPwdEnc2 struct offset");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, AccountPwd2) == 445, "CFTDZenqTransferFieldRtnField::AccountPwd2 struct offset");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, Digest) == 479, "CFTDZenqTransferFieldRtnField::Digest struct offset");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, TradeAmount) == 616, "CFTDZenqTransferFieldRtnField::TradeAmount struct offset");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, CurrentBalance) == 624, "CFTDZenqTransferFieldRtnField::CurrentBalance struct offset");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, UsableBalance) == 632, "CFTDZenqTransferFieldRtnField::UsableBalance struct offset");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, WithdrawableBalance) == 640, "CFTDZenqTransferFieldRtnField::WithdrawableBalance struct offset");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, TradingDay) == 648, "CFTDZenqTransferFieldRtnField::TradingDay struct offset");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, UserID) == 658, "CFTDZenqTransferFieldRtnField::UserID struct offset");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, InvestorID) == 674, "CFTDZenqTransferFieldRtnField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, RevReference) == 693, "CFTDZenqTransferFieldRtnField::RevReference struct offset");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, LogBrokerID) == 727, "CFTDZenqTransferFieldRtnField::LogBrokerID struct offset");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, LogUserID) == 738, "CFTDZenqTransferFieldRtnField::LogUserID struct offset");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, SecondSerial) == 754, "CFTDZenqTransferFieldRtnField::SecondSerial struct offset");

static void DescribeMembers_CFTDZenqTransferFieldRtnField() {
  DescribeFtdMembers(CFTDZenqTransferFieldRtnField::m_Describe, kMembers_CFTDZenqTransferFieldRtnField);
  REGISTER_FIELD(CFTDZenqTransferFieldRtnField);
}

void RegisterField_CFTDZenqTransferFieldRtnField() {
  BuildFtdDescribe(&CFTDZenqTransferFieldRtnField::m_Describe, 0x336A, sizeof(CFTDZenqTransferFieldRtnField), "CFTDZenqTransferFieldRtnField",
                   "\xD7\xAA\xD5\xCB\xCD\xA8\xD6\xAA", DescribeMembers_CFTDZenqTransferFieldRtnField);
}

// ---- CFTDZenqJSDMoneyField (0x336B)
static constexpr TFtdMemberSpec kMembers_CFTDZenqJSDMoneyField[] = {
    {MT_CHARS, offsetof(CFTDZenqJSDMoneyField, UserID), sizeof(CFTDZenqJSDMoneyField::UserID), "UserID"},
    {MT_CHARS, offsetof(CFTDZenqJSDMoneyField, BrokerID), sizeof(CFTDZenqJSDMoneyField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqJSDMoneyField, InvestorID), sizeof(CFTDZenqJSDMoneyField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqJSDMoneyField, AccountID), sizeof(CFTDZenqJSDMoneyField::AccountID), "AccountID"},
    {MT_CHARS, offsetof(CFTDZenqJSDMoneyField, BankID), sizeof(CFTDZenqJSDMoneyField::BankID), "BankID"},
    {MT_DOUBLE, offsetof(CFTDZenqJSDMoneyField, TradeAmount), sizeof(CFTDZenqJSDMoneyField::TradeAmount), "TradeAmount"},
    {MT_CHARS, offsetof(CFTDZenqJSDMoneyField, FrozenRefrence), sizeof(CFTDZenqJSDMoneyField::FrozenRefrence), "FrozenRefrence"},
    {MT_INT32, offsetof(CFTDZenqJSDMoneyField, JSDSerial), sizeof(CFTDZenqJSDMoneyField::JSDSerial), "JSDSerial"},
};
static_assert(sizeof(CFTDZenqJSDMoneyField) == 104, "CFTDZenqJSDMoneyField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqJSDMoneyField) == 101, "CFTDZenqJSDMoneyField wire size");
static_assert(offsetof(CFTDZenqJSDMoneyField, UserID) == 0, "CFTDZenqJSDMoneyField::UserID struct offset");
static_assert(offsetof(CFTDZenqJSDMoneyField, BrokerID) == 16, "CFTDZenqJSDMoneyField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqJSDMoneyField, InvestorID) == 27, "CFTDZenqJSDMoneyField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqJSDMoneyField, AccountID) == 46, "CFTDZenqJSDMoneyField::AccountID struct offset");
static_assert(offsetof(CFTDZenqJSDMoneyField, BankID) == 59, "CFTDZenqJSDMoneyField::BankID struct offset");
static_assert(offsetof(CFTDZenqJSDMoneyField, TradeAmount) == 72, "CFTDZenqJSDMoneyField::TradeAmount struct offset");
static_assert(offsetof(CFTDZenqJSDMoneyField, FrozenRefrence) == 80, "CFTDZenqJSDMoneyField::FrozenRefrence struct offset");
static_assert(offsetof(CFTDZenqJSDMoneyField, JSDSerial) == 100, "CFTDZenqJSDMoneyField::JSDSerial struct offset");

static void DescribeMembers_CFTDZenqJSDMoneyField() {
  DescribeFtdMembers(CFTDZenqJSDMoneyField::m_Describe, kMembers_CFTDZenqJSDMoneyField);
  REGISTER_FIELD(CFTDZenqJSDMoneyField);
}

void RegisterField_CFTDZenqJSDMoneyField() {
  BuildFtdDescribe(&CFTDZenqJSDMoneyField::m_Describe, 0x336B, sizeof(CFTDZenqJSDMoneyField), "CFTDZenqJSDMoneyField",
                   "\xD7\xAA\xD5\xCB\xCD\xA8\xD6\xAA", DescribeMembers_CFTDZenqJSDMoneyField);
}

// ---- CFTDZenqSignUpOrCancleAccountRspFieldField (0x336C)
static constexpr TFtdMemberSpec kMembers_CFTDZenqSignUpOrCancleAccountRspFieldField[] = {
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, TradeCode), sizeof(CFTDZenqSignUpOrCancleAccountRspFieldField::TradeCode), "TradeCode"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, TradeSource), sizeof(CFTDZenqSignUpOrCancleAccountRspFieldField::TradeSource), "TradeSource"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, BankType), sizeof(CFTDZenqSignUpOrCancleAccountRspFieldField::BankType), "BankType"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, BankID), sizeof(CFTDZenqSignUpOrCancleAccountRspFieldField::BankID), "BankID"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, BankBrchID), sizeof(CFTDZenqSignUpOrCancleAccountRspFieldField::BankBrchID), "BankBrchID"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, BrokerType), sizeof(CFTDZenqSignUpOrCancleAccountRspFieldField::BrokerType), "BrokerType"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, BrokerID), sizeof(CFTDZenqSignUpOrCancleAccountRspFieldField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, BrokerBranchID), sizeof(CFTDZenqSignUpOrCancleAccountRspFieldField::BrokerBranchID), "BrokerBranchID"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, TradeDate), sizeof(CFTDZenqSignUpOrCancleAccountRspFieldField::TradeDate), "TradeDate"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, TradeTime), sizeof(CFTDZenqSignUpOrCancleAccountRspFieldField::TradeTime), "TradeTime"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, SendSourceSerial), sizeof(CFTDZenqSignUpOrCancleAccountRspFieldField::SendSourceSerial), "SendSourceSerial"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, SendSourceReletedSerial), sizeof(CFTDZenqSignUpOrCancleAccountRspFieldField::SendSourceReletedSerial), "SendSourceReletedSerial"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, CurrencyID), sizeof(CFTDZenqSignUpOrCancleAccountRspFieldField::CurrencyID), "CurrencyID"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, CustomerName), sizeof(CFTDZenqSignUpOrCancleAccountRspFieldField::CustomerName), "CustomerName"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, IdCardType), sizeof(CFTDZenqSignUpOrCancleAccountRspFieldField::IdCardType), "IdCardType"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, IdentifiedCardNo), sizeof(CFTDZenqSignUpOrCancleAccountRspFieldField::IdentifiedCardNo), "IdentifiedCardNo"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, CustType), sizeof(CFTDZenqSignUpOrCancleAccountRspFieldField::CustType), "CustType"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, OrganCustNo), sizeof(CFTDZenqSignUpOrCancleAccountRspFieldField::OrganCustNo), "OrganCustNo"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, BankAccount), sizeof(CFTDZenqSignUpOrCancleAccountRspFieldField::BankAccount), "BankAccount"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, BankAccountType), sizeof(CFTDZenqSignUpOrCancleAccountRspFieldField::BankAccountType), "BankAccountType"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, BankBranchID), sizeof(CFTDZenqSignUpOrCancleAccountRspFieldField::BankBranchID), "BankBranchID"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, BankAccountPwdType1), sizeof(CFTDZenqSignUpOrCancleAccountRspFieldField::BankAccountPwdType1), "BankAccountPwdType1"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, BankAccountPwdEnc1), sizeof(CFTDZenqSignUpOrCancleAccountRspFieldField::BankAccountPwdEnc1), "BankAccountPwdEnc1"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, BankAccountPwd1), sizeof(CFTDZenqSignUpOrCancleAccountRspFieldField::BankAccountPwd1), "BankAccountPwd1"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, BankAccountPwdType2), sizeof(CFTDZenqSignUpOrCancleAccountRspFieldField::BankAccountPwdType2), "BankAccountPwdType2"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, BankAccountPwdEnc2), sizeof(CFTDZenqSignUpOrCancleAccountRspFieldField::BankAccountPwdEnc2), "BankAccountPwdEnc2"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, BankAccountPwd2), sizeof(CFTDZenqSignUpOrCancleAccountRspFieldField::BankAccountPwd2), "BankAccountPwd2"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, AccountID), sizeof(CFTDZenqSignUpOrCancleAccountRspFieldField::AccountID), "AccountID"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, AccountType), sizeof(CFTDZenqSignUpOrCancleAccountRspFieldField::AccountType), "AccountType"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, AccountPwdType1), sizeof(CFTDZenqSignUpOrCancleAccountRspFieldField::AccountPwdType1), "AccountPwdType1"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, AccountPwdEnc1), sizeof(CFTDZenqSignUpOrCancleAccountRspFieldField::AccountPwdEnc1), "AccountPwdEnc1"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, AccountPwd1), sizeof(CFTDZenqSignUpOrCancleAccountRspFieldField::AccountPwd1), "AccountPwd1"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, AccountPwdType2), sizeof(CFTDZenqSignUpOrCancleAccountRspFieldField::AccountPwdType2), "AccountPwdType2"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, AccountPwdEnc2), sizeof(CFTDZenqSignUpOrCancleAccountRspFieldField::AccountPwdEnc2), "AccountPwdEnc2"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, AccountPwd2), sizeof(CFTDZenqSignUpOrCancleAccountRspFieldField::AccountPwd2), "AccountPwd2"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, Digest), sizeof(CFTDZenqSignUpOrCancleAccountRspFieldField::Digest), "Digest"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, TradingDay), sizeof(CFTDZenqSignUpOrCancleAccountRspFieldField::TradingDay), "TradingDay"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, UserID), sizeof(CFTDZenqSignUpOrCancleAccountRspFieldField::UserID), "UserID"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, InvestorID), sizeof(CFTDZenqSignUpOrCancleAccountRspFieldField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, CashExCode), sizeof(CFTDZenqSignUpOrCancleAccountRspFieldField::CashExCode), "CashExCode"},
    {MT_DOUBLE, offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, CurrentBalance), sizeof(CFTDZenqSignUpOrCancleAccountRspFieldField::CurrentBalance), "CurrentBalance"},
};
static_assert(sizeof(CFTDZenqSignUpOrCancleAccountRspFieldField) == 664, "CFTDZenqSignUpOrCancleAccountRspFieldField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqSignUpOrCancleAccountRspFieldField) == 659, "CFTDZenqSignUpOrCancleAccountRspFieldField wire size");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, TradeCode) == 0, "CFTDZenqSignUpOrCancleAccountRspFieldField::TradeCode struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, TradeSource) == 3, "CFTDZenqSignUpOrCancleAccountRspFieldField::TradeSource struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, BankType) == 6, "CFTDZenqSignUpOrCancleAccountRspFieldField::BankType struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, BankID) == 9, "CFTDZenqSignUpOrCancleAccountRspFieldField::BankID struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, BankBrchID) == 19, "CFTDZenqSignUpOrCancleAccountRspFieldField::BankBrchID struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, BrokerType) == 29, "CFTDZenqSignUpOrCancleAccountRspFieldField::BrokerType struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, BrokerID) == 32, "CFTDZenqSignUpOrCancleAccountRspFieldField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, BrokerBranchID) == 43, "CFTDZenqSignUpOrCancleAccountRspFieldField::BrokerBranchID struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, TradeDate) == 53, "CFTDZenqSignUpOrCancleAccountRspFieldField::TradeDate struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, TradeTime) == 63, "CFTDZenqSignUpOrCancleAccountRspFieldField::TradeTime struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, SendSourceSerial) == 73, "CFTDZenqSignUpOrCancleAccountRspFieldField::SendSourceSerial struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, SendSourceReletedSerial) == 107, "CFTDZenqSignUpOrCancleAccountRspFieldField::SendSourceReletedSerial struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, CurrencyID) == 141, "CFTDZenqSignUpOrCancleAccountRspFieldField::CurrencyID struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, CustomerName) == 146, "CFTDZenqSignUpOrCancleAccountRspFieldField::CustomerName struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, IdCardType) == 180, "CFTDZenqSignUpOrCancleAccountRspFieldField::IdCardType struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, IdentifiedCardNo) == 184, "CFTDZenqSignUpOrCancleAccountRspFieldField::IdentifiedCardNo struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, CustType) == 218, "CFTDZenqSignUpOrCancleAccountRspFieldField::CustType struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, OrganCustNo) == 221, "CFTDZenqSignUpOrCancleAccountRspFieldField::OrganCustNo struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, BankAccount) == 248, "CFTDZenqSignUpOrCancleAccountRspFieldField::BankAccount struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, BankAccountType) == 282, "CFTDZenqSignUpOrCancleAccountRspFieldField::BankAccountType struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, BankBranchID) == 286, "CFTDZenqSignUpOrCancleAccountRspFieldField::BankBranchID struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, BankAccountPwdType1) == 296, "CFTDZenqSignUpOrCancleAccountRspFieldField::BankAccountPwdType1 struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, BankAccountPwdEnc1) == 299, "CFTDZenqSignUpOrCancleAccountRspFieldField::BankAccountPwdEnc1 struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, BankAccountPwd1) == 302, "CFTDZenqSignUpOrCancleAccountRspFieldField::BankAccountPwd1 struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, BankAccountPwdType2) == 336, "CFTDZenqSignUpOrCancleAccountRspFieldField::BankAccountPwdType2 struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, BankAccountPwdEnc2) == 339, "CFTDZenqSignUpOrCancleAccountRspFieldField::BankAccountPwdEnc2 struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, BankAccountPwd2) == 342, "CFTDZenqSignUpOrCancleAccountRspFieldField::BankAccountPwd2 struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, AccountID) == 376, "CFTDZenqSignUpOrCancleAccountRspFieldField::AccountID struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, AccountType) == 389, "CFTDZenqSignUpOrCancleAccountRspFieldField::AccountType struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, AccountPwdType1) == 393, "CFTDZenqSignUpOrCancleAccountRspFieldField::AccountPwdType1 struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, AccountPwdEnc1) == 396, "CFTDZenqSignUpOrCancleAccountRspFieldField::AccountPwdEnc1 struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, AccountPwd1) == 399, "CFTDZenqSignUpOrCancleAccountRspFieldField::AccountPwd1 struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, AccountPwdType2) == 433, "CFTDZenqSignUpOrCancleAccountRspFieldField::AccountPwdType2 struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, AccountPwdEnc2) == 436, "CFTDZenqSignUpOrCancleAccountRspFieldField::AccountPwdEnc2 struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, AccountPwd2) == 439, "CFTDZenqSignUpOrCancleAccountRspFieldField::AccountPwd2 struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, Digest) == 473, "CFTDZenqSignUpOrCancleAccountRspFieldField::Digest struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, TradingDay) == 603, "CFTDZenqSignUpOrCancleAccountRspFieldField::TradingDay struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, UserID) == 613, "CFTDZenqSignUpOrCancleAccountRspFieldField::UserID struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, InvestorID) == 629, "CFTDZenqSignUpOrCancleAccountRspFieldField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, CashExCode) == 648, "CFTDZenqSignUpOrCancleAccountRspFieldField::CashExCode struct offset");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, CurrentBalance) == 656, "CFTDZenqSignUpOrCancleAccountRspFieldField::CurrentBalance struct offset");

static void DescribeMembers_CFTDZenqSignUpOrCancleAccountRspFieldField() {
  DescribeFtdMembers(CFTDZenqSignUpOrCancleAccountRspFieldField::m_Describe, kMembers_CFTDZenqSignUpOrCancleAccountRspFieldField);
  REGISTER_FIELD(CFTDZenqSignUpOrCancleAccountRspFieldField);
}

void RegisterField_CFTDZenqSignUpOrCancleAccountRspFieldField() {
  BuildFtdDescribe(&CFTDZenqSignUpOrCancleAccountRspFieldField::m_Describe, 0x336C, sizeof(CFTDZenqSignUpOrCancleAccountRspFieldField), "CFTDZenqSignUpOrCancleAccountRspFieldField",
                   "\xD2\xF8\xC6\xDA\xBF\xAA\xCF\xFA\xBB\xA7\xD3\xA6\xB4\xF0\xCD\xA8\xD6\xAA\xD0\xC5\xCF\xA2", DescribeMembers_CFTDZenqSignUpOrCancleAccountRspFieldField);
}

// ---- CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField (0x336D)
static constexpr TFtdMemberSpec kMembers_CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField[] = {
    {MT_CHARS, offsetof(CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField, UserID), sizeof(CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField::UserID), "UserID"},
    {MT_CHARS, offsetof(CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField, InvestorID), sizeof(CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField, BrokerID), sizeof(CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField, AccountID), sizeof(CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField::AccountID), "AccountID"},
    {MT_CHARS, offsetof(CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField, BankID), sizeof(CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField::BankID), "BankID"},
    {MT_CHARS, offsetof(CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField, BankAccount), sizeof(CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField::BankAccount), "BankAccount"},
    {MT_CHARS, offsetof(CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField, CurrencyID), sizeof(CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField::CurrencyID), "CurrencyID"},
};
static_assert(sizeof(CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField) == 108, "CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField) == 108, "CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField wire size");
static_assert(offsetof(CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField, UserID) == 0, "CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField::UserID struct offset");
static_assert(offsetof(CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField, InvestorID) == 16, "CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField, BrokerID) == 35, "CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField, AccountID) == 46, "CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField::AccountID struct offset");
static_assert(offsetof(CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField, BankID) == 59, "CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField::BankID struct offset");
static_assert(offsetof(CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField, BankAccount) == 69, "CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField::BankAccount struct offset");
static_assert(offsetof(CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField, CurrencyID) == 103, "CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField::CurrencyID struct offset");

static void DescribeMembers_CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField() {
  DescribeFtdMembers(CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField::m_Describe, kMembers_CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField);
  REGISTER_FIELD(CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField);
}

void RegisterField_CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField() {
  BuildFtdDescribe(&CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField::m_Describe, 0x336D, sizeof(CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField), "CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField",
                   "\xB2\xE9\xD1\xAF\xD2\xF8\xD0\xD0\xC7\xA9\xD4\xBC\xD7\xB4\xCC\xAC\xC7\xEB\xC7\xF3", DescribeMembers_CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField);
}

// ---- CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField (0x336E)
static constexpr TFtdMemberSpec kMembers_CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField[] = {
    {MT_CHARS, offsetof(CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField, UserID), sizeof(CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField::UserID), "UserID"},
    {MT_CHARS, offsetof(CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField, InvestorID), sizeof(CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField, BrokerID), sizeof(CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField, AccountID), sizeof(CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField::AccountID), "AccountID"},
    {MT_CHARS, offsetof(CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField, BankID), sizeof(CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField::BankID), "BankID"},
    {MT_CHARS, offsetof(CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField, BankAccount), sizeof(CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField::BankAccount), "BankAccount"},
    {MT_CHARS, offsetof(CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField, OpenAccountDate), sizeof(CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField::OpenAccountDate), "OpenAccountDate"},
    {MT_CHARS, offsetof(CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField, CancleAccountDate), sizeof(CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField::CancleAccountDate), "CancleAccountDate"},
    {MT_CHARS, offsetof(CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField, SignUPOrCancleStatus), sizeof(CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField::SignUPOrCancleStatus), "SignUPOrCancleStatus"},
    {MT_CHARS, offsetof(CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField, SignUPOrCancleRtnCode), sizeof(CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField::SignUPOrCancleRtnCode), "SignUPOrCancleRtnCode"},
    {MT_CHARS, offsetof(CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField, SignUPOrCancleRtnMsg), sizeof(CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField::SignUPOrCancleRtnMsg), "SignUPOrCancleRtnMsg"},
    {MT_CHARS, offsetof(CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField, CurrencyID), sizeof(CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField::CurrencyID), "CurrencyID"},
};
static_assert(sizeof(CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField) == 182, "CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField) == 182, "CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField wire size");
static_assert(offsetof(CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField, UserID) == 0, "CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField::UserID struct offset");
static_assert(offsetof(CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField, InvestorID) == 16, "CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField, BrokerID) == 35, "CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField, AccountID) == 46, "CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField::AccountID struct offset");
static_assert(offsetof(CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField, BankID) == 59, "CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField::BankID struct offset");
static_assert(offsetof(CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField, BankAccount) == 69, "CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField::BankAccount struct offset");
static_assert(offsetof(CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField, OpenAccountDate) == 103, "CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField::OpenAccountDate struct offset");
static_assert(offsetof(CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField, CancleAccountDate) == 113, "CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField::CancleAccountDate struct offset");
static_assert(offsetof(CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField, SignUPOrCancleStatus) == 123, "CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField::SignUPOrCancleStatus struct offset");
static_assert(offsetof(CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField, SignUPOrCancleRtnCode) == 133, "CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField::SignUPOrCancleRtnCode struct offset");
static_assert(offsetof(CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField, SignUPOrCancleRtnMsg) == 143, "CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField::SignUPOrCancleRtnMsg struct offset");
static_assert(offsetof(CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField, CurrencyID) == 177, "CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField::CurrencyID struct offset");

static void DescribeMembers_CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField() {
  DescribeFtdMembers(CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField::m_Describe, kMembers_CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField);
  REGISTER_FIELD(CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField);
}

void RegisterField_CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField() {
  BuildFtdDescribe(&CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField::m_Describe, 0x336E, sizeof(CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField), "CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField",
                   "\xB2\xE9\xD1\xAF\xD2\xF8\xD0\xD0\xC7\xA9\xD4\xBC\xD7\xB4\xCC\xAC\xD3\xA6\xB4\xF0", DescribeMembers_CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField);
}

// ---- CFTDZenqSyncMoneyTransferField (0x336F)
static constexpr TFtdMemberSpec kMembers_CFTDZenqSyncMoneyTransferField[] = {
    {MT_CHARS, offsetof(CFTDZenqSyncMoneyTransferField, BrokerID), sizeof(CFTDZenqSyncMoneyTransferField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqSyncMoneyTransferField, AccountID), sizeof(CFTDZenqSyncMoneyTransferField::AccountID), "AccountID"},
    {MT_CHARS, offsetof(CFTDZenqSyncMoneyTransferField, BankID), sizeof(CFTDZenqSyncMoneyTransferField::BankID), "BankID"},
    {MT_CHARS, offsetof(CFTDZenqSyncMoneyTransferField, BankAccount), sizeof(CFTDZenqSyncMoneyTransferField::BankAccount), "BankAccount"},
    {MT_CHARS, offsetof(CFTDZenqSyncMoneyTransferField, Currency), sizeof(CFTDZenqSyncMoneyTransferField::Currency), "Currency"},
    {MT_DOUBLE, offsetof(CFTDZenqSyncMoneyTransferField, Amount), sizeof(CFTDZenqSyncMoneyTransferField::Amount), "Amount"},
    {MT_CHARS, offsetof(CFTDZenqSyncMoneyTransferField, SyncTransMoneyEvent), sizeof(CFTDZenqSyncMoneyTransferField::SyncTransMoneyEvent), "SyncTransMoneyEvent"},
    {MT_CHARS, offsetof(CFTDZenqSyncMoneyTransferField, TradeCode), sizeof(CFTDZenqSyncMoneyTransferField::TradeCode), "TradeCode"},
    {MT_CHARS, offsetof(CFTDZenqSyncMoneyTransferField, TradeSource), sizeof(CFTDZenqSyncMoneyTransferField::TradeSource), "TradeSource"},
    {MT_CHARS, offsetof(CFTDZenqSyncMoneyTransferField, TransSerialNo), sizeof(CFTDZenqSyncMoneyTransferField::TransSerialNo), "TransSerialNo"},
    {MT_CHARS, offsetof(CFTDZenqSyncMoneyTransferField, SecondSerialNo), sizeof(CFTDZenqSyncMoneyTransferField::SecondSerialNo), "SecondSerialNo"},
    {MT_CHARS, offsetof(CFTDZenqSyncMoneyTransferField, UserID), sizeof(CFTDZenqSyncMoneyTransferField::UserID), "UserID"},
    {MT_CHARS, offsetof(CFTDZenqSyncMoneyTransferField, Date), sizeof(CFTDZenqSyncMoneyTransferField::Date), "Date"},
    {MT_CHARS, offsetof(CFTDZenqSyncMoneyTransferField, Time), sizeof(CFTDZenqSyncMoneyTransferField::Time), "Time"},
};
static_assert(sizeof(CFTDZenqSyncMoneyTransferField) == 200, "CFTDZenqSyncMoneyTransferField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqSyncMoneyTransferField) == 188, "CFTDZenqSyncMoneyTransferField wire size");
static_assert(offsetof(CFTDZenqSyncMoneyTransferField, BrokerID) == 0, "CFTDZenqSyncMoneyTransferField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqSyncMoneyTransferField, AccountID) == 11, "CFTDZenqSyncMoneyTransferField::AccountID struct offset");
static_assert(offsetof(CFTDZenqSyncMoneyTransferField, BankID) == 24, "CFTDZenqSyncMoneyTransferField::BankID struct offset");
static_assert(offsetof(CFTDZenqSyncMoneyTransferField, BankAccount) == 34, "CFTDZenqSyncMoneyTransferField::BankAccount struct offset");
static_assert(offsetof(CFTDZenqSyncMoneyTransferField, Currency) == 68, "CFTDZenqSyncMoneyTransferField::Currency struct offset");
static_assert(offsetof(CFTDZenqSyncMoneyTransferField, Amount) == 80, "CFTDZenqSyncMoneyTransferField::Amount struct offset");
static_assert(offsetof(CFTDZenqSyncMoneyTransferField, SyncTransMoneyEvent) == 88, "CFTDZenqSyncMoneyTransferField::SyncTransMoneyEvent struct offset");
static_assert(offsetof(CFTDZenqSyncMoneyTransferField, TradeCode) == 89, "CFTDZenqSyncMoneyTransferField::TradeCode struct offset");
static_assert(offsetof(CFTDZenqSyncMoneyTransferField, TradeSource) == 92, "CFTDZenqSyncMoneyTransferField::TradeSource struct offset");
static_assert(offsetof(CFTDZenqSyncMoneyTransferField, TransSerialNo) == 93, "CFTDZenqSyncMoneyTransferField::TransSerialNo struct offset");
static_assert(offsetof(CFTDZenqSyncMoneyTransferField, SecondSerialNo) == 127, "CFTDZenqSyncMoneyTransferField::SecondSerialNo struct offset");
static_assert(offsetof(CFTDZenqSyncMoneyTransferField, UserID) == 161, "CFTDZenqSyncMoneyTransferField::UserID struct offset");
static_assert(offsetof(CFTDZenqSyncMoneyTransferField, Date) == 177, "CFTDZenqSyncMoneyTransferField::Date struct offset");
static_assert(offsetof(CFTDZenqSyncMoneyTransferField, Time) == 186, "CFTDZenqSyncMoneyTransferField::Time struct offset");

static void DescribeMembers_CFTDZenqSyncMoneyTransferField() {
  DescribeFtdMembers(CFTDZenqSyncMoneyTransferField::m_Describe, kMembers_CFTDZenqSyncMoneyTransferField);
  REGISTER_FIELD(CFTDZenqSyncMoneyTransferField);
}

void RegisterField_CFTDZenqSyncMoneyTransferField() {
  BuildFtdDescribe(&CFTDZenqSyncMoneyTransferField::m_Describe, 0x336F, sizeof(CFTDZenqSyncMoneyTransferField), "CFTDZenqSyncMoneyTransferField",
                   "\xD7\xCA\xBD\xF0\xB1\xE4\xB6\xAF\xCD\xA8\xD6\xAA", DescribeMembers_CFTDZenqSyncMoneyTransferField);
}

// ---- CFTDZenqQryContractBankReqField (0x3370)
static constexpr TFtdMemberSpec kMembers_CFTDZenqQryContractBankReqField[] = {
    {MT_CHARS, offsetof(CFTDZenqQryContractBankReqField, BrokerID), sizeof(CFTDZenqQryContractBankReqField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqQryContractBankReqField, BankID), sizeof(CFTDZenqQryContractBankReqField::BankID), "BankID"},
};
static_assert(sizeof(CFTDZenqQryContractBankReqField) == 21, "CFTDZenqQryContractBankReqField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqQryContractBankReqField) == 21, "CFTDZenqQryContractBankReqField wire size");
static_assert(offsetof(CFTDZenqQryContractBankReqField, BrokerID) == 0, "CFTDZenqQryContractBankReqField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqQryContractBankReqField, BankID) == 11, "CFTDZenqQryContractBankReqField::BankID struct offset");

static void DescribeMembers_CFTDZenqQryContractBankReqField() {
  DescribeFtdMembers(CFTDZenqQryContractBankReqField::m_Describe, kMembers_CFTDZenqQryContractBankReqField);
  REGISTER_FIELD(CFTDZenqQryContractBankReqField);
}

void RegisterField_CFTDZenqQryContractBankReqField() {
  BuildFtdDescribe(&CFTDZenqQryContractBankReqField::m_Describe, 0x3370, sizeof(CFTDZenqQryContractBankReqField), "CFTDZenqQryContractBankReqField",
                   "\xB2\xE9\xD1\xAF\xC7\xA9\xD4\xBC\xD2\xF8\xD0\xD0\xC7\xEB\xC7\xF3", DescribeMembers_CFTDZenqQryContractBankReqField);
}

// ---- CFTDZenqQryContractBankRspField (0x3371)
static constexpr TFtdMemberSpec kMembers_CFTDZenqQryContractBankRspField[] = {
    {MT_CHARS, offsetof(CFTDZenqQryContractBankRspField, BrokerID), sizeof(CFTDZenqQryContractBankRspField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqQryContractBankRspField, BankID), sizeof(CFTDZenqQryContractBankRspField::BankID), "BankID"},
    {MT_CHARS, offsetof(CFTDZenqQryContractBankRspField, BankName), sizeof(CFTDZenqQryContractBankRspField::BankName), "BankName"},
};
static_assert(sizeof(CFTDZenqQryContractBankRspField) == 87, "CFTDZenqQryContractBankRspField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqQryContractBankRspField) == 87, "CFTDZenqQryContractBankRspField wire size");
static_assert(offsetof(CFTDZenqQryContractBankRspField, BrokerID) == 0, "CFTDZenqQryContractBankRspField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqQryContractBankRspField, BankID) == 11, "CFTDZenqQryContractBankRspField::BankID struct offset");
static_assert(offsetof(CFTDZenqQryContractBankRspField, BankName) == 21, "CFTDZenqQryContractBankRspField::BankName struct offset");

static void DescribeMembers_CFTDZenqQryContractBankRspField() {
  DescribeFtdMembers(CFTDZenqQryContractBankRspField::m_Describe, kMembers_CFTDZenqQryContractBankRspField);
  REGISTER_FIELD(CFTDZenqQryContractBankRspField);
}

void RegisterField_CFTDZenqQryContractBankRspField() {
  BuildFtdDescribe(&CFTDZenqQryContractBankRspField::m_Describe, 0x3371, sizeof(CFTDZenqQryContractBankRspField), "CFTDZenqQryContractBankRspField",
                   "\xB2\xE9\xD1\xAF\xC7\xA9\xD4\xBC\xD2\xF8\xD0\xD0\xD3\xA6\xB4\xF0", DescribeMembers_CFTDZenqQryContractBankRspField);
}

// ---- CFTDZenqInputExecOrderField (0x3429)
static constexpr TFtdMemberSpec kMembers_CFTDZenqInputExecOrderField[] = {
    {MT_CHARS, offsetof(CFTDZenqInputExecOrderField, BrokerID), sizeof(CFTDZenqInputExecOrderField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqInputExecOrderField, ExchangeID), sizeof(CFTDZenqInputExecOrderField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqInputExecOrderField, OrderSysID), sizeof(CFTDZenqInputExecOrderField::OrderSysID), "OrderSysID"},
    {MT_CHARS, offsetof(CFTDZenqInputExecOrderField, InvestorID), sizeof(CFTDZenqInputExecOrderField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqInputExecOrderField, UserID), sizeof(CFTDZenqInputExecOrderField::UserID), "UserID"},
    {MT_CHARS, offsetof(CFTDZenqInputExecOrderField, InstrumentID), sizeof(CFTDZenqInputExecOrderField::InstrumentID), "InstrumentID"},
    {MT_CHARS, offsetof(CFTDZenqInputExecOrderField, UserOrderLocalID), sizeof(CFTDZenqInputExecOrderField::UserOrderLocalID), "UserOrderLocalID"},
    {MT_CHARS, offsetof(CFTDZenqInputExecOrderField, OrderType), sizeof(CFTDZenqInputExecOrderField::OrderType), "OrderType"},
    {MT_CHARS, offsetof(CFTDZenqInputExecOrderField, DeliveryFlag), sizeof(CFTDZenqInputExecOrderField::DeliveryFlag), "DeliveryFlag"},
    {MT_CHARS, offsetof(CFTDZenqInputExecOrderField, HedgeFlag), sizeof(CFTDZenqInputExecOrderField::HedgeFlag), "HedgeFlag"},
    {MT_INT32, offsetof(CFTDZenqInputExecOrderField, Volume), sizeof(CFTDZenqInputExecOrderField::Volume), "Volume"},
    {MT_CHARS, offsetof(CFTDZenqInputExecOrderField, UserCustom), sizeof(CFTDZenqInputExecOrderField::UserCustom), "UserCustom"},
    {MT_CHARS, offsetof(CFTDZenqInputExecOrderField, ActionDay), sizeof(CFTDZenqInputExecOrderField::ActionDay), "ActionDay"},
    {MT_INT32, offsetof(CFTDZenqInputExecOrderField, BusinessLocalID), sizeof(CFTDZenqInputExecOrderField::BusinessLocalID), "BusinessLocalID"},
    {MT_CHARS, offsetof(CFTDZenqInputExecOrderField, BusinessUnit), sizeof(CFTDZenqInputExecOrderField::BusinessUnit), "BusinessUnit"},
    {MT_CHARS, offsetof(CFTDZenqInputExecOrderField, OffsetFlag), sizeof(CFTDZenqInputExecOrderField::OffsetFlag), "OffsetFlag"},
    {MT_INT32, offsetof(CFTDZenqInputExecOrderField, SessionID), sizeof(CFTDZenqInputExecOrderField::SessionID), "SessionID"},
    {MT_INT32, offsetof(CFTDZenqInputExecOrderField, FrontID), sizeof(CFTDZenqInputExecOrderField::FrontID), "FrontID"},
    {MT_CHARS, offsetof(CFTDZenqInputExecOrderField, ClientID), sizeof(CFTDZenqInputExecOrderField::ClientID), "ClientID"},
};
static_assert(sizeof(CFTDZenqInputExecOrderField) == 292, "CFTDZenqInputExecOrderField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqInputExecOrderField) == 284, "CFTDZenqInputExecOrderField wire size");
static_assert(offsetof(CFTDZenqInputExecOrderField, BrokerID) == 0, "CFTDZenqInputExecOrderField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqInputExecOrderField, ExchangeID) == 11, "CFTDZenqInputExecOrderField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqInputExecOrderField, OrderSysID) == 22, "CFTDZenqInputExecOrderField::OrderSysID struct offset");
static_assert(offsetof(CFTDZenqInputExecOrderField, InvestorID) == 53, "CFTDZenqInputExecOrderField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqInputExecOrderField, UserID) == 72, "CFTDZenqInputExecOrderField::UserID struct offset");
static_assert(offsetof(CFTDZenqInputExecOrderField, InstrumentID) == 88, "CFTDZenqInputExecOrderField::InstrumentID struct offset");
static_assert(offsetof(CFTDZenqInputExecOrderField, UserOrderLocalID) == 129, "CFTDZenqInputExecOrderField::UserOrderLocalID struct offset");
static_assert(offsetof(CFTDZenqInputExecOrderField, OrderType) == 150, "CFTDZenqInputExecOrderField::OrderType struct offset");
static_assert(offsetof(CFTDZenqInputExecOrderField, DeliveryFlag) == 151, "CFTDZenqInputExecOrderField::DeliveryFlag struct offset");
static_assert(offsetof(CFTDZenqInputExecOrderField, HedgeFlag) == 152, "CFTDZenqInputExecOrderField::HedgeFlag struct offset");
static_assert(offsetof(CFTDZenqInputExecOrderField, Volume) == 156, "CFTDZenqInputExecOrderField::Volume struct offset");
static_assert(offsetof(CFTDZenqInputExecOrderField, UserCustom) == 160, "CFTDZenqInputExecOrderField::UserCustom struct offset");
static_assert(offsetof(CFTDZenqInputExecOrderField, ActionDay) == 225, "CFTDZenqInputExecOrderField::ActionDay struct offset");
static_assert(offsetof(CFTDZenqInputExecOrderField, BusinessLocalID) == 236, "CFTDZenqInputExecOrderField::BusinessLocalID struct offset");
static_assert(offsetof(CFTDZenqInputExecOrderField, BusinessUnit) == 240, "CFTDZenqInputExecOrderField::BusinessUnit struct offset");
static_assert(offsetof(CFTDZenqInputExecOrderField, OffsetFlag) == 261, "CFTDZenqInputExecOrderField::OffsetFlag struct offset");
static_assert(offsetof(CFTDZenqInputExecOrderField, SessionID) == 264, "CFTDZenqInputExecOrderField::SessionID struct offset");
static_assert(offsetof(CFTDZenqInputExecOrderField, FrontID) == 268, "CFTDZenqInputExecOrderField::FrontID struct offset");
static_assert(offsetof(CFTDZenqInputExecOrderField, ClientID) == 272, "CFTDZenqInputExecOrderField::ClientID struct offset");

static void DescribeMembers_CFTDZenqInputExecOrderField() {
  DescribeFtdMembers(CFTDZenqInputExecOrderField::m_Describe, kMembers_CFTDZenqInputExecOrderField);
  REGISTER_FIELD(CFTDZenqInputExecOrderField);
}

void RegisterField_CFTDZenqInputExecOrderField() {
  BuildFtdDescribe(&CFTDZenqInputExecOrderField::m_Describe, 0x3429, sizeof(CFTDZenqInputExecOrderField), "CFTDZenqInputExecOrderField",
                   "\xCA\xE4\xC8\xEB\xD0\xD0\xC8\xA8", DescribeMembers_CFTDZenqInputExecOrderField);
}

// ---- CFTDZenqInputExecOrderActionField (0x342A)
static constexpr TFtdMemberSpec kMembers_CFTDZenqInputExecOrderActionField[] = {
    {MT_CHARS, offsetof(CFTDZenqInputExecOrderActionField, ExchangeID), sizeof(CFTDZenqInputExecOrderActionField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqInputExecOrderActionField, OrderSysID), sizeof(CFTDZenqInputExecOrderActionField::OrderSysID), "OrderSysID"},
    {MT_CHARS, offsetof(CFTDZenqInputExecOrderActionField, BrokerID), sizeof(CFTDZenqInputExecOrderActionField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqInputExecOrderActionField, InvestorID), sizeof(CFTDZenqInputExecOrderActionField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqInputExecOrderActionField, UserID), sizeof(CFTDZenqInputExecOrderActionField::UserID), "UserID"},
    {MT_CHARS, offsetof(CFTDZenqInputExecOrderActionField, UserOrderActionLocalID), sizeof(CFTDZenqInputExecOrderActionField::UserOrderActionLocalID), "UserOrderActionLocalID"},
    {MT_CHARS, offsetof(CFTDZenqInputExecOrderActionField, UserOrderLocalID), sizeof(CFTDZenqInputExecOrderActionField::UserOrderLocalID), "UserOrderLocalID"},
    {MT_CHARS, offsetof(CFTDZenqInputExecOrderActionField, ActionFlag), sizeof(CFTDZenqInputExecOrderActionField::ActionFlag), "ActionFlag"},
    {MT_INT32, offsetof(CFTDZenqInputExecOrderActionField, VolumeChange), sizeof(CFTDZenqInputExecOrderActionField::VolumeChange), "VolumeChange"},
    {MT_INT32, offsetof(CFTDZenqInputExecOrderActionField, BusinessLocalID), sizeof(CFTDZenqInputExecOrderActionField::BusinessLocalID), "BusinessLocalID"},
    {MT_CHARS, offsetof(CFTDZenqInputExecOrderActionField, OrderType), sizeof(CFTDZenqInputExecOrderActionField::OrderType), "OrderType"},
    {MT_INT32, offsetof(CFTDZenqInputExecOrderActionField, SessionID), sizeof(CFTDZenqInputExecOrderActionField::SessionID), "SessionID"},
    {MT_INT32, offsetof(CFTDZenqInputExecOrderActionField, FrontID), sizeof(CFTDZenqInputExecOrderActionField::FrontID), "FrontID"},
    {MT_CHARS, offsetof(CFTDZenqInputExecOrderActionField, ClientID), sizeof(CFTDZenqInputExecOrderActionField::ClientID), "ClientID"},
    {MT_CHARS, offsetof(CFTDZenqInputExecOrderActionField, InstrumentID), sizeof(CFTDZenqInputExecOrderActionField::InstrumentID), "InstrumentID"},
};
static_assert(sizeof(CFTDZenqInputExecOrderActionField) == 212, "CFTDZenqInputExecOrderActionField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqInputExecOrderActionField) == 208, "CFTDZenqInputExecOrderActionField wire size");
static_assert(offsetof(CFTDZenqInputExecOrderActionField, ExchangeID) == 0, "CFTDZenqInputExecOrderActionField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqInputExecOrderActionField, OrderSysID) == 11, "CFTDZenqInputExecOrderActionField::OrderSysID struct offset");
static_assert(offsetof(CFTDZenqInputExecOrderActionField, BrokerID) == 42, "CFTDZenqInputExecOrderActionField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqInputExecOrderActionField, InvestorID) == 53, "CFTDZenqInputExecOrderActionField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqInputExecOrderActionField, UserID) == 72, "CFTDZenqInputExecOrderActionField::UserID struct offset");
static_assert(offsetof(CFTDZenqInputExecOrderActionField, UserOrderActionLocalID) == 88, "CFTDZenqInputExecOrderActionField::UserOrderActionLocalID struct offset");
static_assert(offsetof(CFTDZenqInputExecOrderActionField, UserOrderLocalID) == 109, "CFTDZenqInputExecOrderActionField::UserOrderLocalID struct offset");
static_assert(offsetof(CFTDZenqInputExecOrderActionField, ActionFlag) == 130, "CFTDZenqInputExecOrderActionField::ActionFlag struct offset");
static_assert(offsetof(CFTDZenqInputExecOrderActionField, VolumeChange) == 132, "CFTDZenqInputExecOrderActionField::VolumeChange struct offset");
static_assert(offsetof(CFTDZenqInputExecOrderActionField, BusinessLocalID) == 136, "CFTDZenqInputExecOrderActionField::BusinessLocalID struct offset");
static_assert(offsetof(CFTDZenqInputExecOrderActionField, OrderType) == 140, "CFTDZenqInputExecOrderActionField::OrderType struct offset");
static_assert(offsetof(CFTDZenqInputExecOrderActionField, SessionID) == 144, "CFTDZenqInputExecOrderActionField::SessionID struct offset");
static_assert(offsetof(CFTDZenqInputExecOrderActionField, FrontID) == 148, "CFTDZenqInputExecOrderActionField::FrontID struct offset");
static_assert(offsetof(CFTDZenqInputExecOrderActionField, ClientID) == 152, "CFTDZenqInputExecOrderActionField::ClientID struct offset");
static_assert(offsetof(CFTDZenqInputExecOrderActionField, InstrumentID) == 171, "CFTDZenqInputExecOrderActionField::InstrumentID struct offset");

static void DescribeMembers_CFTDZenqInputExecOrderActionField() {
  DescribeFtdMembers(CFTDZenqInputExecOrderActionField::m_Describe, kMembers_CFTDZenqInputExecOrderActionField);
  REGISTER_FIELD(CFTDZenqInputExecOrderActionField);
}

void RegisterField_CFTDZenqInputExecOrderActionField() {
  BuildFtdDescribe(&CFTDZenqInputExecOrderActionField::m_Describe, 0x342A, sizeof(CFTDZenqInputExecOrderActionField), "CFTDZenqInputExecOrderActionField",
                   "\xCA\xE4\xC8\xEB\xD0\xD0\xC8\xA8\xB2\xD9\xD7\xF7", DescribeMembers_CFTDZenqInputExecOrderActionField);
}

// ---- CFTDZenqExecOrderField (0x342B)
static constexpr TFtdMemberSpec kMembers_CFTDZenqExecOrderField[] = {
    {MT_CHARS, offsetof(CFTDZenqExecOrderField, BrokerID), sizeof(CFTDZenqExecOrderField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqExecOrderField, ExchangeID), sizeof(CFTDZenqExecOrderField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqExecOrderField, OrderSysID), sizeof(CFTDZenqExecOrderField::OrderSysID), "OrderSysID"},
    {MT_CHARS, offsetof(CFTDZenqExecOrderField, InvestorID), sizeof(CFTDZenqExecOrderField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqExecOrderField, UserID), sizeof(CFTDZenqExecOrderField::UserID), "UserID"},
    {MT_CHARS, offsetof(CFTDZenqExecOrderField, InstrumentID), sizeof(CFTDZenqExecOrderField::InstrumentID), "InstrumentID"},
    {MT_CHARS, offsetof(CFTDZenqExecOrderField, UserOrderLocalID), sizeof(CFTDZenqExecOrderField::UserOrderLocalID), "UserOrderLocalID"},
    {MT_CHARS, offsetof(CFTDZenqExecOrderField, OrderType), sizeof(CFTDZenqExecOrderField::OrderType), "OrderType"},
    {MT_CHARS, offsetof(CFTDZenqExecOrderField, DeliveryFlag), sizeof(CFTDZenqExecOrderField::DeliveryFlag), "DeliveryFlag"},
    {MT_CHARS, offsetof(CFTDZenqExecOrderField, HedgeFlag), sizeof(CFTDZenqExecOrderField::HedgeFlag), "HedgeFlag"},
    {MT_INT32, offsetof(CFTDZenqExecOrderField, Volume), sizeof(CFTDZenqExecOrderField::Volume), "Volume"},
    {MT_CHARS, offsetof(CFTDZenqExecOrderField, UserCustom), sizeof(CFTDZenqExecOrderField::UserCustom), "UserCustom"},
    {MT_CHARS, offsetof(CFTDZenqExecOrderField, ActionDay), sizeof(CFTDZenqExecOrderField::ActionDay), "ActionDay"},
    {MT_INT32, offsetof(CFTDZenqExecOrderField, BusinessLocalID), sizeof(CFTDZenqExecOrderField::BusinessLocalID), "BusinessLocalID"},
    {MT_CHARS, offsetof(CFTDZenqExecOrderField, BusinessUnit), sizeof(CFTDZenqExecOrderField::BusinessUnit), "BusinessUnit"},
    {MT_CHARS, offsetof(CFTDZenqExecOrderField, TradingDay), sizeof(CFTDZenqExecOrderField::TradingDay), "TradingDay"},
    {MT_CHARS, offsetof(CFTDZenqExecOrderField, ParticipantID), sizeof(CFTDZenqExecOrderField::ParticipantID), "ParticipantID"},
    {MT_CHARS, offsetof(CFTDZenqExecOrderField, OrderUserID), sizeof(CFTDZenqExecOrderField::OrderUserID), "OrderUserID"},
    {MT_CHARS, offsetof(CFTDZenqExecOrderField, ClientID), sizeof(CFTDZenqExecOrderField::ClientID), "ClientID"},
    {MT_CHARS, offsetof(CFTDZenqExecOrderField, SeatID), sizeof(CFTDZenqExecOrderField::SeatID), "SeatID"},
    {MT_CHARS, offsetof(CFTDZenqExecOrderField, InsertTime), sizeof(CFTDZenqExecOrderField::InsertTime), "InsertTime"},
    {MT_CHARS, offsetof(CFTDZenqExecOrderField, OrderLocalID), sizeof(CFTDZenqExecOrderField::OrderLocalID), "OrderLocalID"},
    {MT_CHARS, offsetof(CFTDZenqExecOrderField, OrderSource), sizeof(CFTDZenqExecOrderField::OrderSource), "OrderSource"},
    {MT_CHARS, offsetof(CFTDZenqExecOrderField, OrderStatus), sizeof(CFTDZenqExecOrderField::OrderStatus), "OrderStatus"},
    {MT_CHARS, offsetof(CFTDZenqExecOrderField, CancelTime), sizeof(CFTDZenqExecOrderField::CancelTime), "CancelTime"},
    {MT_CHARS, offsetof(CFTDZenqExecOrderField, CancelUserID), sizeof(CFTDZenqExecOrderField::CancelUserID), "CancelUserID"},
    {MT_CHARS, offsetof(CFTDZenqExecOrderField, InsertTimeExchange), sizeof(CFTDZenqExecOrderField::InsertTimeExchange), "InsertTimeExchange"},
    {MT_CHARS, offsetof(CFTDZenqExecOrderField, OffsetFlag), sizeof(CFTDZenqExecOrderField::OffsetFlag), "OffsetFlag"},
    {MT_INT32, offsetof(CFTDZenqExecOrderField, SessionID), sizeof(CFTDZenqExecOrderField::SessionID), "SessionID"},
    {MT_INT32, offsetof(CFTDZenqExecOrderField, FrontID), sizeof(CFTDZenqExecOrderField::FrontID), "FrontID"},
};
static_assert(sizeof(CFTDZenqExecOrderField) == 396, "CFTDZenqExecOrderField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqExecOrderField) == 391, "CFTDZenqExecOrderField wire size");
static_assert(offsetof(CFTDZenqExecOrderField, BrokerID) == 0, "CFTDZenqExecOrderField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqExecOrderField, ExchangeID) == 11, "CFTDZenqExecOrderField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqExecOrderField, OrderSysID) == 22, "CFTDZenqExecOrderField::OrderSysID struct offset");
static_assert(offsetof(CFTDZenqExecOrderField, InvestorID) == 53, "CFTDZenqExecOrderField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqExecOrderField, UserID) == 72, "CFTDZenqExecOrderField::UserID struct offset");
static_assert(offsetof(CFTDZenqExecOrderField, InstrumentID) == 88, "CFTDZenqExecOrderField::InstrumentID struct offset");
static_assert(offsetof(CFTDZenqExecOrderField, UserOrderLocalID) == 129, "CFTDZenqExecOrderField::UserOrderLocalID struct offset");
static_assert(offsetof(CFTDZenqExecOrderField, OrderType) == 150, "CFTDZenqExecOrderField::OrderType struct offset");
static_assert(offsetof(CFTDZenqExecOrderField, DeliveryFlag) == 151, "CFTDZenqExecOrderField::DeliveryFlag struct offset");
static_assert(offsetof(CFTDZenqExecOrderField, HedgeFlag) == 152, "CFTDZenqExecOrderField::HedgeFlag struct offset");
static_assert(offsetof(CFTDZenqExecOrderField, Volume) == 156, "CFTDZenqExecOrderField::Volume struct offset");
static_assert(offsetof(CFTDZenqExecOrderField, UserCustom) == 160, "CFTDZenqExecOrderField::UserCustom struct offset");
static_assert(offsetof(CFTDZenqExecOrderField, ActionDay) == 225, "CFTDZenqExecOrderField::ActionDay struct offset");
static_assert(offsetof(CFTDZenqExecOrderField, BusinessLocalID) == 236, "CFTDZenqExecOrderField::BusinessLocalID struct offset");
static_assert(offsetof(CFTDZenqExecOrderField, BusinessUnit) == 240, "CFTDZenqExecOrderField::BusinessUnit struct offset");
static_assert(offsetof(CFTDZenqExecOrderField, TradingDay) == 261, "CFTDZenqExecOrderField::TradingDay struct offset");
static_assert(offsetof(CFTDZenqExecOrderField, ParticipantID) == 270, "CFTDZenqExecOrderField::ParticipantID struct offset");
static_assert(offsetof(CFTDZenqExecOrderField, OrderUserID) == 281, "CFTDZenqExecOrderField::OrderUserID struct offset");
static_assert(offsetof(CFTDZenqExecOrderField, ClientID) == 297, "CFTDZenqExecOrderField::ClientID struct offset");
static_assert(offsetof(CFTDZenqExecOrderField, SeatID) == 316, "CFTDZenqExecOrderField::SeatID struct offset");
static_assert(offsetof(CFTDZenqExecOrderField, InsertTime) == 329, "CFTDZenqExecOrderField::InsertTime struct offset");
static_assert(offsetof(CFTDZenqExecOrderField, OrderLocalID) == 338, "CFTDZenqExecOrderField::OrderLocalID struct offset");
static_assert(offsetof(CFTDZenqExecOrderField, OrderSource) == 351, "CFTDZenqExecOrderField::OrderSource struct offset");
static_assert(offsetof(CFTDZenqExecOrderField, OrderStatus) == 352, "CFTDZenqExecOrderField::OrderStatus struct offset");
static_assert(offsetof(CFTDZenqExecOrderField, CancelTime) == 353, "CFTDZenqExecOrderField::CancelTime struct offset");
static_assert(offsetof(CFTDZenqExecOrderField, CancelUserID) == 362, "CFTDZenqExecOrderField::CancelUserID struct offset");
static_assert(offsetof(CFTDZenqExecOrderField, InsertTimeExchange) == 378, "CFTDZenqExecOrderField::InsertTimeExchange struct offset");
static_assert(offsetof(CFTDZenqExecOrderField, OffsetFlag) == 387, "CFTDZenqExecOrderField::OffsetFlag struct offset");
static_assert(offsetof(CFTDZenqExecOrderField, SessionID) == 388, "CFTDZenqExecOrderField::SessionID struct offset");
static_assert(offsetof(CFTDZenqExecOrderField, FrontID) == 392, "CFTDZenqExecOrderField::FrontID struct offset");

static void DescribeMembers_CFTDZenqExecOrderField() {
  DescribeFtdMembers(CFTDZenqExecOrderField::m_Describe, kMembers_CFTDZenqExecOrderField);
  REGISTER_FIELD(CFTDZenqExecOrderField);
}

void RegisterField_CFTDZenqExecOrderField() {
  BuildFtdDescribe(&CFTDZenqExecOrderField::m_Describe, 0x342B, sizeof(CFTDZenqExecOrderField), "CFTDZenqExecOrderField",
                   "\xD0\xD0\xC8\xA8\xCD\xA8\xD6\xAA", DescribeMembers_CFTDZenqExecOrderField);
}

// ---- CFTDZenqReqQryMarginPrefParamField (0x342E)
static constexpr TFtdMemberSpec kMembers_CFTDZenqReqQryMarginPrefParamField[] = {
    {MT_CHARS, offsetof(CFTDZenqReqQryMarginPrefParamField, BrokerID), sizeof(CFTDZenqReqQryMarginPrefParamField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqReqQryMarginPrefParamField, ExchangeID), sizeof(CFTDZenqReqQryMarginPrefParamField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqReqQryMarginPrefParamField, HedgeFlag), sizeof(CFTDZenqReqQryMarginPrefParamField::HedgeFlag), "HedgeFlag"},
    {MT_CHARS, offsetof(CFTDZenqReqQryMarginPrefParamField, CombInstrumentID), sizeof(CFTDZenqReqQryMarginPrefParamField::CombInstrumentID), "CombInstrumentID"},
    {MT_CHARS, offsetof(CFTDZenqReqQryMarginPrefParamField, CombInstrumentName), sizeof(CFTDZenqReqQryMarginPrefParamField::CombInstrumentName), "CombInstrumentName"},
};
static_assert(sizeof(CFTDZenqReqQryMarginPrefParamField) == 185, "CFTDZenqReqQryMarginPrefParamField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqReqQryMarginPrefParamField) == 185, "CFTDZenqReqQryMarginPrefParamField wire size");
static_assert(offsetof(CFTDZenqReqQryMarginPrefParamField, BrokerID) == 0, "CFTDZenqReqQryMarginPrefParamField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqReqQryMarginPrefParamField, ExchangeID) == 11, "CFTDZenqReqQryMarginPrefParamField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqReqQryMarginPrefParamField, HedgeFlag) == 22, "CFTDZenqReqQryMarginPrefParamField::HedgeFlag struct offset");
static_assert(offsetof(CFTDZenqReqQryMarginPrefParamField, CombInstrumentID) == 23, "CFTDZenqReqQryMarginPrefParamField::CombInstrumentID struct offset");
static_assert(offsetof(CFTDZenqReqQryMarginPrefParamField, CombInstrumentName) == 104, "CFTDZenqReqQryMarginPrefParamField::CombInstrumentName struct offset");

static void DescribeMembers_CFTDZenqReqQryMarginPrefParamField() {
  DescribeFtdMembers(CFTDZenqReqQryMarginPrefParamField::m_Describe, kMembers_CFTDZenqReqQryMarginPrefParamField);
  REGISTER_FIELD(CFTDZenqReqQryMarginPrefParamField);
}

void RegisterField_CFTDZenqReqQryMarginPrefParamField() {
  BuildFtdDescribe(&CFTDZenqReqQryMarginPrefParamField::m_Describe, 0x342E, sizeof(CFTDZenqReqQryMarginPrefParamField), "CFTDZenqReqQryMarginPrefParamField",
                   "\xB2\xE9\xD1\xAF\xB1\xA3\xD6\xA4\xBD\xF0\xD3\xC5\xBB\xDD\xB2\xCE\xCA\xFD\xC7\xEB\xC7\xF3", DescribeMembers_CFTDZenqReqQryMarginPrefParamField);
}

// ---- CFTDZenqRspQryMarginPrefParamField (0x342F)
static constexpr TFtdMemberSpec kMembers_CFTDZenqRspQryMarginPrefParamField[] = {
    {MT_CHARS, offsetof(CFTDZenqRspQryMarginPrefParamField, BrokerID), sizeof(CFTDZenqRspQryMarginPrefParamField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqRspQryMarginPrefParamField, ExchangeID), sizeof(CFTDZenqRspQryMarginPrefParamField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqRspQryMarginPrefParamField, HedgeFlag), sizeof(CFTDZenqRspQryMarginPrefParamField::HedgeFlag), "HedgeFlag"},
    {MT_CHARS, offsetof(CFTDZenqRspQryMarginPrefParamField, CombInstrumentID), sizeof(CFTDZenqRspQryMarginPrefParamField::CombInstrumentID), "CombInstrumentID"},
    {MT_CHARS, offsetof(CFTDZenqRspQryMarginPrefParamField, CombInstrumentName), sizeof(CFTDZenqRspQryMarginPrefParamField::CombInstrumentName), "CombInstrumentName"},
    {MT_CHARS, offsetof(CFTDZenqRspQryMarginPrefParamField, CombType), sizeof(CFTDZenqRspQryMarginPrefParamField::CombType), "CombType"},
    {MT_CHARS, offsetof(CFTDZenqRspQryMarginPrefParamField, Leg1InstrumentID), sizeof(CFTDZenqRspQryMarginPrefParamField::Leg1InstrumentID), "Leg1InstrumentID"},
    {MT_CHARS, offsetof(CFTDZenqRspQryMarginPrefParamField, Leg1ProductID), sizeof(CFTDZenqRspQryMarginPrefParamField::Leg1ProductID), "Leg1ProductID"},
    {MT_CHARS, offsetof(CFTDZenqRspQryMarginPrefParamField, Leg1Direction), sizeof(CFTDZenqRspQryMarginPrefParamField::Leg1Direction), "Leg1Direction"},
    {MT_CHARS, offsetof(CFTDZenqRspQryMarginPrefParamField, Leg1HedgeFlag), sizeof(CFTDZenqRspQryMarginPrefParamField::Leg1HedgeFlag), "Leg1HedgeFlag"},
    {MT_DOUBLE, offsetof(CFTDZenqRspQryMarginPrefParamField, Leg1SettlementPrice), sizeof(CFTDZenqRspQryMarginPrefParamField::Leg1SettlementPrice), "Leg1SettlementPrice"},
    {MT_CHARS, offsetof(CFTDZenqRspQryMarginPrefParamField, Leg2InstrumentID), sizeof(CFTDZenqRspQryMarginPrefParamField::Leg2InstrumentID), "Leg2InstrumentID"},
    {MT_CHARS, offsetof(CFTDZenqRspQryMarginPrefParamField, Leg2ProductID), sizeof(CFTDZenqRspQryMarginPrefParamField::Leg2ProductID), "Leg2ProductID"},
    {MT_CHARS, offsetof(CFTDZenqRspQryMarginPrefParamField, Leg2Direction), sizeof(CFTDZenqRspQryMarginPrefParamField::Leg2Direction), "Leg2Direction"},
    {MT_CHARS, offsetof(CFTDZenqRspQryMarginPrefParamField, Leg2HedgeFlag), sizeof(CFTDZenqRspQryMarginPrefParamField::Leg2HedgeFlag), "Leg2HedgeFlag"},
    {MT_DOUBLE, offsetof(CFTDZenqRspQryMarginPrefParamField, Leg2SettlementPrice), sizeof(CFTDZenqRspQryMarginPrefParamField::Leg2SettlementPrice), "Leg2SettlementPrice"},
    {MT_INT32, offsetof(CFTDZenqRspQryMarginPrefParamField, Priority), sizeof(CFTDZenqRspQryMarginPrefParamField::Priority), "Priority"},
    {MT_CHARS, offsetof(CFTDZenqRspQryMarginPrefParamField, TradeEna), sizeof(CFTDZenqRspQryMarginPrefParamField::TradeEna), "TradeEna"},
    {MT_INT32, offsetof(CFTDZenqRspQryMarginPrefParamField, LegMultiple), sizeof(CFTDZenqRspQryMarginPrefParamField::LegMultiple), "LegMultiple"},
    {MT_DOUBLE, offsetof(CFTDZenqRspQryMarginPrefParamField, MarginAdjRatio), sizeof(CFTDZenqRspQryMarginPrefParamField::MarginAdjRatio), "MarginAdjRatio"},
    {MT_CHARS, offsetof(CFTDZenqRspQryMarginPrefParamField, Leg1ProductClass), sizeof(CFTDZenqRspQryMarginPrefParamField::Leg1ProductClass), "Leg1ProductClass"},
    {MT_CHARS, offsetof(CFTDZenqRspQryMarginPrefParamField, Leg2ProductClass), sizeof(CFTDZenqRspQryMarginPrefParamField::Leg2ProductClass), "Leg2ProductClass"},
};
static_assert(sizeof(CFTDZenqRspQryMarginPrefParamField) == 352, "CFTDZenqRspQryMarginPrefParamField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqRspQryMarginPrefParamField) == 333, "CFTDZenqRspQryMarginPrefParamField wire size");
static_assert(offsetof(CFTDZenqRspQryMarginPrefParamField, BrokerID) == 0, "CFTDZenqRspQryMarginPrefParamField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqRspQryMarginPrefParamField, ExchangeID) == 11, "CFTDZenqRspQryMarginPrefParamField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqRspQryMarginPrefParamField, HedgeFlag) == 22, "CFTDZenqRspQryMarginPrefParamField::HedgeFlag struct offset");
static_assert(offsetof(CFTDZenqRspQryMarginPrefParamField, CombInstrumentID) == 23, "CFTDZenqRspQryMarginPrefParamField::CombInstrumentID struct offset");
static_assert(offsetof(CFTDZenqRspQryMarginPrefParamField, CombInstrumentName) == 104, "CFTDZenqRspQryMarginPrefParamField::CombInstrumentName struct offset");
static_assert(offsetof(CFTDZenqRspQryMarginPrefParamField, CombType) == 185, "CFTDZenqRspQryMarginPrefParamField::CombType struct offset");
static_assert(offsetof(CFTDZenqRspQryMarginPrefParamField, Leg1InstrumentID) == 186, "CFTDZenqRspQryMarginPrefParamField::Leg1InstrumentID struct offset");
static_assert(offsetof(CFTDZenqRspQryMarginPrefParamField, Leg1ProductID) == 227, "CFTDZenqRspQryMarginPrefParamField::Leg1ProductID struct offset");
static_assert(offsetof(CFTDZenqRspQryMarginPrefParamField, Leg1Direction) == 240, "CFTDZenqRspQryMarginPrefParamField::Leg1Direction struct offset");
static_assert(offsetof(CFTDZenqRspQryMarginPrefParamField, Leg1HedgeFlag) == 241, "CFTDZenqRspQryMarginPrefParamField::Leg1HedgeFlag struct offset");
static_assert(offsetof(CFTDZenqRspQryMarginPrefParamField, Leg1SettlementPrice) == 248, "CFTDZenqRspQryMarginPrefParamField::Leg1SettlementPrice struct offset");
static_assert(offsetof(CFTDZenqRspQryMarginPrefParamField, Leg2InstrumentID) == 256, "CFTDZenqRspQryMarginPrefParamField::Leg2InstrumentID struct offset");
static_assert(offsetof(CFTDZenqRspQryMarginPrefParamField, Leg2ProductID) == 297, "CFTDZenqRspQryMarginPrefParamField::Leg2ProductID struct offset");
static_assert(offsetof(CFTDZenqRspQryMarginPrefParamField, Leg2Direction) == 310, "CFTDZenqRspQryMarginPrefParamField::Leg2Direction struct offset");
static_assert(offsetof(CFTDZenqRspQryMarginPrefParamField, Leg2HedgeFlag) == 311, "CFTDZenqRspQryMarginPrefParamField::Leg2HedgeFlag struct offset");
static_assert(offsetof(CFTDZenqRspQryMarginPrefParamField, Leg2SettlementPrice) == 312, "CFTDZenqRspQryMarginPrefParamField::Leg2SettlementPrice struct offset");
static_assert(offsetof(CFTDZenqRspQryMarginPrefParamField, Priority) == 320, "CFTDZenqRspQryMarginPrefParamField::Priority struct offset");
static_assert(offsetof(CFTDZenqRspQryMarginPrefParamField, TradeEna) == 324, "CFTDZenqRspQryMarginPrefParamField::TradeEna struct offset");
static_assert(offsetof(CFTDZenqRspQryMarginPrefParamField, LegMultiple) == 328, "CFTDZenqRspQryMarginPrefParamField::LegMultiple struct offset");
static_assert(offsetof(CFTDZenqRspQryMarginPrefParamField, MarginAdjRatio) == 336, "CFTDZenqRspQryMarginPrefParamField::MarginAdjRatio struct offset");
static_assert(offsetof(CFTDZenqRspQryMarginPrefParamField, Leg1ProductClass) == 344, "CFTDZenqRspQryMarginPrefParamField::Leg1ProductClass struct offset");
static_assert(offsetof(CFTDZenqRspQryMarginPrefParamField, Leg2ProductClass) == 345, "CFTDZenqRspQryMarginPrefParamField::Leg2ProductClass struct offset");

static void DescribeMembers_CFTDZenqRspQryMarginPrefParamField() {
  DescribeFtdMembers(CFTDZenqRspQryMarginPrefParamField::m_Describe, kMembers_CFTDZenqRspQryMarginPrefParamField);
  REGISTER_FIELD(CFTDZenqRspQryMarginPrefParamField);
}

void RegisterField_CFTDZenqRspQryMarginPrefParamField() {
  BuildFtdDescribe(&CFTDZenqRspQryMarginPrefParamField::m_Describe, 0x342F, sizeof(CFTDZenqRspQryMarginPrefParamField), "CFTDZenqRspQryMarginPrefParamField",
                   "\xB2\xE9\xD1\xAF\xB1\xA3\xD6\xA4\xBD\xF0\xD3\xC5\xBB\xDD\xB2\xCE\xCA\xFD\xD3\xA6\xB4\xF0", DescribeMembers_CFTDZenqRspQryMarginPrefParamField);
}

// ---- CFTDZenqDSUserInfoField (0x3430)
static constexpr TFtdMemberSpec kMembers_CFTDZenqDSUserInfoField[] = {
    {MT_CHARS, offsetof(CFTDZenqDSUserInfoField, AppID), sizeof(CFTDZenqDSUserInfoField::AppID), "AppID"},
    {MT_CHARS, offsetof(CFTDZenqDSUserInfoField, AuthCode), sizeof(CFTDZenqDSUserInfoField::AuthCode), "AuthCode"},
    {MT_CHARS, offsetof(CFTDZenqDSUserInfoField, EncryptType), sizeof(CFTDZenqDSUserInfoField::EncryptType), "EncryptType"},
};
static_assert(sizeof(CFTDZenqDSUserInfoField) == 49, "CFTDZenqDSUserInfoField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqDSUserInfoField) == 49, "CFTDZenqDSUserInfoField wire size");
static_assert(offsetof(CFTDZenqDSUserInfoField, AppID) == 0, "CFTDZenqDSUserInfoField::AppID struct offset");
static_assert(offsetof(CFTDZenqDSUserInfoField, AuthCode) == 31, "CFTDZenqDSUserInfoField::AuthCode struct offset");
static_assert(offsetof(CFTDZenqDSUserInfoField, EncryptType) == 48, "CFTDZenqDSUserInfoField::EncryptType struct offset");

static void DescribeMembers_CFTDZenqDSUserInfoField() {
  DescribeFtdMembers(CFTDZenqDSUserInfoField::m_Describe, kMembers_CFTDZenqDSUserInfoField);
  REGISTER_FIELD(CFTDZenqDSUserInfoField);
}

void RegisterField_CFTDZenqDSUserInfoField() {
  BuildFtdDescribe(&CFTDZenqDSUserInfoField::m_Describe, 0x3430, sizeof(CFTDZenqDSUserInfoField), "CFTDZenqDSUserInfoField",
                   "\xB4\xA9\xCD\xB8\xBC\xE0\xB9\xDC\xBF\xCD\xBB\xA7\xD0\xC5\xCF\xA2", DescribeMembers_CFTDZenqDSUserInfoField);
}

// ---- CFTDZenqDSUserCertReqDataField (0x3431)
static constexpr TFtdMemberSpec kMembers_CFTDZenqDSUserCertReqDataField[] = {
    {MT_CHARS, offsetof(CFTDZenqDSUserCertReqDataField, AppID), sizeof(CFTDZenqDSUserCertReqDataField::AppID), "AppID"},
    {MT_CHARS, offsetof(CFTDZenqDSUserCertReqDataField, UserCertReqData), sizeof(CFTDZenqDSUserCertReqDataField::UserCertReqData), "UserCertReqData"},
    {MT_INT32, offsetof(CFTDZenqDSUserCertReqDataField, TotalNum), sizeof(CFTDZenqDSUserCertReqDataField::TotalNum), "TotalNum"},
    {MT_INT32, offsetof(CFTDZenqDSUserCertReqDataField, CurrentNum), sizeof(CFTDZenqDSUserCertReqDataField::CurrentNum), "CurrentNum"},
};
static_assert(sizeof(CFTDZenqDSUserCertReqDataField) == 840, "CFTDZenqDSUserCertReqDataField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqDSUserCertReqDataField) == 840, "CFTDZenqDSUserCertReqDataField wire size");
static_assert(offsetof(CFTDZenqDSUserCertReqDataField, AppID) == 0, "CFTDZenqDSUserCertReqDataField::AppID struct offset");
static_assert(offsetof(CFTDZenqDSUserCertReqDataField, UserCertReqData) == 31, "CFTDZenqDSUserCertReqDataField::UserCertReqData struct offset");
static_assert(offsetof(CFTDZenqDSUserCertReqDataField, TotalNum) == 832, "CFTDZenqDSUserCertReqDataField::TotalNum struct offset");
static_assert(offsetof(CFTDZenqDSUserCertReqDataField, CurrentNum) == 836, "CFTDZenqDSUserCertReqDataField::CurrentNum struct offset");

static void DescribeMembers_CFTDZenqDSUserCertReqDataField() {
  DescribeFtdMembers(CFTDZenqDSUserCertReqDataField::m_Describe, kMembers_CFTDZenqDSUserCertReqDataField);
  REGISTER_FIELD(CFTDZenqDSUserCertReqDataField);
}

void RegisterField_CFTDZenqDSUserCertReqDataField() {
  BuildFtdDescribe(&CFTDZenqDSUserCertReqDataField::m_Describe, 0x3431, sizeof(CFTDZenqDSUserCertReqDataField), "CFTDZenqDSUserCertReqDataField",
                   "\xB4\xA9\xCD\xB8\xBC\xE0\xB9\xDC\xBF\xCD\xBB\xA7\xC8\xCF\xD6\xA4\xC7\xEB\xC7\xF3\xD0\xC5\xCF\xA2", DescribeMembers_CFTDZenqDSUserCertReqDataField);
}

// ---- CFTDZenqDSUserCertRspDataField (0x3432)
static constexpr TFtdMemberSpec kMembers_CFTDZenqDSUserCertRspDataField[] = {
    {MT_CHARS, offsetof(CFTDZenqDSUserCertRspDataField, AppID), sizeof(CFTDZenqDSUserCertRspDataField::AppID), "AppID"},
    {MT_CHARS, offsetof(CFTDZenqDSUserCertRspDataField, AppIDType), sizeof(CFTDZenqDSUserCertRspDataField::AppIDType), "AppIDType"},
    {MT_CHARS, offsetof(CFTDZenqDSUserCertRspDataField, UserCertRspData), sizeof(CFTDZenqDSUserCertRspDataField::UserCertRspData), "UserCertRspData"},
    {MT_INT32, offsetof(CFTDZenqDSUserCertRspDataField, TotalNum), sizeof(CFTDZenqDSUserCertRspDataField::TotalNum), "TotalNum"},
    {MT_INT32, offsetof(CFTDZenqDSUserCertRspDataField, CurrentNum), sizeof(CFTDZenqDSUserCertRspDataField::CurrentNum), "CurrentNum"},
};
static_assert(sizeof(CFTDZenqDSUserCertRspDataField) == 844, "CFTDZenqDSUserCertRspDataField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqDSUserCertRspDataField) == 841, "CFTDZenqDSUserCertRspDataField wire size");
static_assert(offsetof(CFTDZenqDSUserCertRspDataField, AppID) == 0, "CFTDZenqDSUserCertRspDataField::AppID struct offset");
static_assert(offsetof(CFTDZenqDSUserCertRspDataField, AppIDType) == 31, "CFTDZenqDSUserCertRspDataField::AppIDType struct offset");
static_assert(offsetof(CFTDZenqDSUserCertRspDataField, UserCertRspData) == 32, "CFTDZenqDSUserCertRspDataField::UserCertRspData struct offset");
static_assert(offsetof(CFTDZenqDSUserCertRspDataField, TotalNum) == 836, "CFTDZenqDSUserCertRspDataField::TotalNum struct offset");
static_assert(offsetof(CFTDZenqDSUserCertRspDataField, CurrentNum) == 840, "CFTDZenqDSUserCertRspDataField::CurrentNum struct offset");

static void DescribeMembers_CFTDZenqDSUserCertRspDataField() {
  DescribeFtdMembers(CFTDZenqDSUserCertRspDataField::m_Describe, kMembers_CFTDZenqDSUserCertRspDataField);
  REGISTER_FIELD(CFTDZenqDSUserCertRspDataField);
}

void RegisterField_CFTDZenqDSUserCertRspDataField() {
  BuildFtdDescribe(&CFTDZenqDSUserCertRspDataField::m_Describe, 0x3432, sizeof(CFTDZenqDSUserCertRspDataField), "CFTDZenqDSUserCertRspDataField",
                   "\xB4\xA9\xCD\xB8\xBC\xE0\xB9\xDC\xBF\xCD\xBB\xA7\xC8\xCF\xD6\xA4\xCF\xEC\xD3\xA6\xD0\xC5\xCF\xA2", DescribeMembers_CFTDZenqDSUserCertRspDataField);
}

// ---- CFTDZenqDSLocalSystemDataField (0x3433)
static constexpr TFtdMemberSpec kMembers_CFTDZenqDSLocalSystemDataField[] = {
    {MT_CHARS, offsetof(CFTDZenqDSLocalSystemDataField, AppID), sizeof(CFTDZenqDSLocalSystemDataField::AppID), "AppID"},
    {MT_CHARS, offsetof(CFTDZenqDSLocalSystemDataField, ExceptionFlag), sizeof(CFTDZenqDSLocalSystemDataField::ExceptionFlag), "ExceptionFlag"},
    {MT_CHARS, offsetof(CFTDZenqDSLocalSystemDataField, LocalSystemData), sizeof(CFTDZenqDSLocalSystemDataField::LocalSystemData), "LocalSystemData"},
};
static_assert(sizeof(CFTDZenqDSLocalSystemDataField) == 833, "CFTDZenqDSLocalSystemDataField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqDSLocalSystemDataField) == 833, "CFTDZenqDSLocalSystemDataField wire size");
static_assert(offsetof(CFTDZenqDSLocalSystemDataField, AppID) == 0, "CFTDZenqDSLocalSystemDataField::AppID struct offset");
static_assert(offsetof(CFTDZenqDSLocalSystemDataField, ExceptionFlag) == 31, "CFTDZenqDSLocalSystemDataField::ExceptionFlag struct offset");
static_assert(offsetof(CFTDZenqDSLocalSystemDataField, LocalSystemData) == 32, "CFTDZenqDSLocalSystemDataField::LocalSystemData struct offset");

static void DescribeMembers_CFTDZenqDSLocalSystemDataField() {
  DescribeFtdMembers(CFTDZenqDSLocalSystemDataField::m_Describe, kMembers_CFTDZenqDSLocalSystemDataField);
  REGISTER_FIELD(CFTDZenqDSLocalSystemDataField);
}

void RegisterField_CFTDZenqDSLocalSystemDataField() {
  BuildFtdDescribe(&CFTDZenqDSLocalSystemDataField::m_Describe, 0x3433, sizeof(CFTDZenqDSLocalSystemDataField), "CFTDZenqDSLocalSystemDataField",
                   "\xB4\xA9\xCD\xB8\xBC\xE0\xB9\xDC\xBF\xCD\xBB\xA7\xD0\xC5\xCF\xA2\xB2\xC9\xBC\xAF\xD0\xC5\xCF\xA2", DescribeMembers_CFTDZenqDSLocalSystemDataField);
}

// ---- CFTDZenqDSProxyCheckUserInfoField (0x3434)
static constexpr TFtdMemberSpec kMembers_CFTDZenqDSProxyCheckUserInfoField[] = {
    {MT_CHARS, offsetof(CFTDZenqDSProxyCheckUserInfoField, AppID), sizeof(CFTDZenqDSProxyCheckUserInfoField::AppID), "AppID"},
    {MT_CHARS, offsetof(CFTDZenqDSProxyCheckUserInfoField, AuthCode), sizeof(CFTDZenqDSProxyCheckUserInfoField::AuthCode), "AuthCode"},
    {MT_CHARS, offsetof(CFTDZenqDSProxyCheckUserInfoField, EncryptType), sizeof(CFTDZenqDSProxyCheckUserInfoField::EncryptType), "EncryptType"},
};
static_assert(sizeof(CFTDZenqDSProxyCheckUserInfoField) == 49, "CFTDZenqDSProxyCheckUserInfoField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqDSProxyCheckUserInfoField) == 49, "CFTDZenqDSProxyCheckUserInfoField wire size");
static_assert(offsetof(CFTDZenqDSProxyCheckUserInfoField, AppID) == 0, "CFTDZenqDSProxyCheckUserInfoField::AppID struct offset");
static_assert(offsetof(CFTDZenqDSProxyCheckUserInfoField, AuthCode) == 31, "CFTDZenqDSProxyCheckUserInfoField::AuthCode struct offset");
static_assert(offsetof(CFTDZenqDSProxyCheckUserInfoField, EncryptType) == 48, "CFTDZenqDSProxyCheckUserInfoField::EncryptType struct offset");

static void DescribeMembers_CFTDZenqDSProxyCheckUserInfoField() {
  DescribeFtdMembers(CFTDZenqDSProxyCheckUserInfoField::m_Describe, kMembers_CFTDZenqDSProxyCheckUserInfoField);
  REGISTER_FIELD(CFTDZenqDSProxyCheckUserInfoField);
}

void RegisterField_CFTDZenqDSProxyCheckUserInfoField() {
  BuildFtdDescribe(&CFTDZenqDSProxyCheckUserInfoField::m_Describe, 0x3434, sizeof(CFTDZenqDSProxyCheckUserInfoField), "CFTDZenqDSProxyCheckUserInfoField",
                   "\xB4\xA9\xCD\xB8\xBC\xE0\xB9\xDC\xD6\xD0\xBC\xCC\xD1\xE9\xD6\xA4\xBF\xCD\xBB\xA7\xD0\xC5\xCF\xA2", DescribeMembers_CFTDZenqDSProxyCheckUserInfoField);
}

// ---- CFTDZenqDSProxyUserCertInField (0x3436)
static constexpr TFtdMemberSpec kMembers_CFTDZenqDSProxyUserCertInField[] = {
    {MT_CHARS, offsetof(CFTDZenqDSProxyUserCertInField, UserCertReqInfo), sizeof(CFTDZenqDSProxyUserCertInField::UserCertReqInfo), "UserCertReqInfo"},
};
static_assert(sizeof(CFTDZenqDSProxyUserCertInField) == 4097, "CFTDZenqDSProxyUserCertInField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqDSProxyUserCertInField) == 4097, "CFTDZenqDSProxyUserCertInField wire size");
static_assert(offsetof(CFTDZenqDSProxyUserCertInField, UserCertReqInfo) == 0, "CFTDZenqDSProxyUserCertInField::UserCertReqInfo struct offset");

static void DescribeMembers_CFTDZenqDSProxyUserCertInField() {
  DescribeFtdMembers(CFTDZenqDSProxyUserCertInField::m_Describe, kMembers_CFTDZenqDSProxyUserCertInField);
  REGISTER_FIELD(CFTDZenqDSProxyUserCertInField);
}

void RegisterField_CFTDZenqDSProxyUserCertInField() {
  BuildFtdDescribe(&CFTDZenqDSProxyUserCertInField::m_Describe, 0x3436, sizeof(CFTDZenqDSProxyUserCertInField), "CFTDZenqDSProxyUserCertInField",
                   "\xB4\xA9\xCD\xB8\xBC\xE0\xB9\xDC\xD6\xD0\xBC\xCC\xB4\xA6\xBD\xD3\xCA\xD5\xB5\xBD\xB5\xC4\xD6\xD5\xB6\xCB\xC8\xCF\xD6\xA4\xD0\xC5\xCF\xA2", DescribeMembers_CFTDZenqDSProxyUserCertInField);
}

// ---- CFTDZenqDSProxyUserCertOutField (0x3437)
static constexpr TFtdMemberSpec kMembers_CFTDZenqDSProxyUserCertOutField[] = {
    {MT_CHARS, offsetof(CFTDZenqDSProxyUserCertOutField, UserCertRspInfo), sizeof(CFTDZenqDSProxyUserCertOutField::UserCertRspInfo), "UserCertRspInfo"},
    {MT_INT32, offsetof(CFTDZenqDSProxyUserCertOutField, UserCertRspInfoLen), sizeof(CFTDZenqDSProxyUserCertOutField::UserCertRspInfoLen), "UserCertRspInfoLen"},
};
static_assert(sizeof(CFTDZenqDSProxyUserCertOutField) == 4104, "CFTDZenqDSProxyUserCertOutField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqDSProxyUserCertOutField) == 4101, "CFTDZenqDSProxyUserCertOutField wire size");
static_assert(offsetof(CFTDZenqDSProxyUserCertOutField, UserCertRspInfo) == 0, "CFTDZenqDSProxyUserCertOutField::UserCertRspInfo struct offset");
static_assert(offsetof(CFTDZenqDSProxyUserCertOutField, UserCertRspInfoLen) == 4100, "CFTDZenqDSProxyUserCertOutField::UserCertRspInfoLen struct offset");

static void DescribeMembers_CFTDZenqDSProxyUserCertOutField() {
  DescribeFtdMembers(CFTDZenqDSProxyUserCertOutField::m_Describe, kMembers_CFTDZenqDSProxyUserCertOutField);
  REGISTER_FIELD(CFTDZenqDSProxyUserCertOutField);
}

void RegisterField_CFTDZenqDSProxyUserCertOutField() {
  BuildFtdDescribe(&CFTDZenqDSProxyUserCertOutField::m_Describe, 0x3437, sizeof(CFTDZenqDSProxyUserCertOutField), "CFTDZenqDSProxyUserCertOutField",
                   "\xB4\xA9\xCD\xB8\xBC\xE0\xB9\xDC\xD6\xD0\xBC\xCC\xB4\xA6\xBD\xD3\xD6\xD5\xB6\xCB\xC8\xCF\xD6\xA4\xB7\xB5\xBB\xD8\xD0\xC5\xCF\xA2", DescribeMembers_CFTDZenqDSProxyUserCertOutField);
}

// ---- CFTDZenqDSProxySubmitDataField (0x3435)
static constexpr TFtdMemberSpec kMembers_CFTDZenqDSProxySubmitDataField[] = {
    {MT_CHARS, offsetof(CFTDZenqDSProxySubmitDataField, AppID), sizeof(CFTDZenqDSProxySubmitDataField::AppID), "AppID"},
    {MT_CHARS, offsetof(CFTDZenqDSProxySubmitDataField, TerminalPubNetIP), sizeof(CFTDZenqDSProxySubmitDataField::TerminalPubNetIP), "TerminalPubNetIP"},
    {MT_CHARS, offsetof(CFTDZenqDSProxySubmitDataField, TerminalPubNetPort), sizeof(CFTDZenqDSProxySubmitDataField::TerminalPubNetPort), "TerminalPubNetPort"},
    {MT_CHARS, offsetof(CFTDZenqDSProxySubmitDataField, TerminalLoginTime), sizeof(CFTDZenqDSProxySubmitDataField::TerminalLoginTime), "TerminalLoginTime"},
    {MT_CHARS, offsetof(CFTDZenqDSProxySubmitDataField, ExceptionFlag), sizeof(CFTDZenqDSProxySubmitDataField::ExceptionFlag), "ExceptionFlag"},
    {MT_CHARS, offsetof(CFTDZenqDSProxySubmitDataField, RelayID), sizeof(CFTDZenqDSProxySubmitDataField::RelayID), "RelayID"},
    {MT_CHARS, offsetof(CFTDZenqDSProxySubmitDataField, TerminalSystemData), sizeof(CFTDZenqDSProxySubmitDataField::TerminalSystemData), "TerminalSystemData"},
};
static_assert(sizeof(CFTDZenqDSProxySubmitDataField) == 930, "CFTDZenqDSProxySubmitDataField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqDSProxySubmitDataField) == 930, "CFTDZenqDSProxySubmitDataField wire size");
static_assert(offsetof(CFTDZenqDSProxySubmitDataField, AppID) == 0, "CFTDZenqDSProxySubmitDataField::AppID struct offset");
static_assert(offsetof(CFTDZenqDSProxySubmitDataField, TerminalPubNetIP) == 31, "CFTDZenqDSProxySubmitDataField::TerminalPubNetIP struct offset");
static_assert(offsetof(CFTDZenqDSProxySubmitDataField, TerminalPubNetPort) == 71, "CFTDZenqDSProxySubmitDataField::TerminalPubNetPort struct offset");
static_assert(offsetof(CFTDZenqDSProxySubmitDataField, TerminalLoginTime) == 77, "CFTDZenqDSProxySubmitDataField::TerminalLoginTime struct offset");
static_assert(offsetof(CFTDZenqDSProxySubmitDataField, ExceptionFlag) == 97, "CFTDZenqDSProxySubmitDataField::ExceptionFlag struct offset");
static_assert(offsetof(CFTDZenqDSProxySubmitDataField, RelayID) == 98, "CFTDZenqDSProxySubmitDataField::RelayID struct offset");
static_assert(offsetof(CFTDZenqDSProxySubmitDataField, TerminalSystemData) == 129, "CFTDZenqDSProxySubmitDataField::TerminalSystemData struct offset");

static void DescribeMembers_CFTDZenqDSProxySubmitDataField() {
  DescribeFtdMembers(CFTDZenqDSProxySubmitDataField::m_Describe, kMembers_CFTDZenqDSProxySubmitDataField);
  REGISTER_FIELD(CFTDZenqDSProxySubmitDataField);
}

void RegisterField_CFTDZenqDSProxySubmitDataField() {
  BuildFtdDescribe(&CFTDZenqDSProxySubmitDataField::m_Describe, 0x3435, sizeof(CFTDZenqDSProxySubmitDataField), "CFTDZenqDSProxySubmitDataField",
                   "\xB4\xA9\xCD\xB8\xBC\xE0\xB9\xDC\xD6\xD0\xBC\xCC\xCC\xE1\xBD\xBB\xD0\xC5\xCF\xA2", DescribeMembers_CFTDZenqDSProxySubmitDataField);
}

// ---- CFTDZenqDSOfflineInfoField (0x3438)
static constexpr TFtdMemberSpec kMembers_CFTDZenqDSOfflineInfoField[] = {
    {MT_CHARS, offsetof(CFTDZenqDSOfflineInfoField, AppID), sizeof(CFTDZenqDSOfflineInfoField::AppID), "AppID"},
    {MT_CHARS, offsetof(CFTDZenqDSOfflineInfoField, InvestorID), sizeof(CFTDZenqDSOfflineInfoField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqDSOfflineInfoField, InvestorTel), sizeof(CFTDZenqDSOfflineInfoField::InvestorTel), "InvestorTel"},
};
static_assert(sizeof(CFTDZenqDSOfflineInfoField) == 71, "CFTDZenqDSOfflineInfoField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqDSOfflineInfoField) == 71, "CFTDZenqDSOfflineInfoField wire size");
static_assert(offsetof(CFTDZenqDSOfflineInfoField, AppID) == 0, "CFTDZenqDSOfflineInfoField::AppID struct offset");
static_assert(offsetof(CFTDZenqDSOfflineInfoField, InvestorID) == 31, "CFTDZenqDSOfflineInfoField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqDSOfflineInfoField, InvestorTel) == 50, "CFTDZenqDSOfflineInfoField::InvestorTel struct offset");

static void DescribeMembers_CFTDZenqDSOfflineInfoField() {
  DescribeFtdMembers(CFTDZenqDSOfflineInfoField::m_Describe, kMembers_CFTDZenqDSOfflineInfoField);
  REGISTER_FIELD(CFTDZenqDSOfflineInfoField);
}

void RegisterField_CFTDZenqDSOfflineInfoField() {
  BuildFtdDescribe(&CFTDZenqDSOfflineInfoField::m_Describe, 0x3438, sizeof(CFTDZenqDSOfflineInfoField), "CFTDZenqDSOfflineInfoField",
                   "\xB4\xA9\xCD\xB8\xBC\xE0\xB9\xDC\xCF\xDF\xCF\xC2\xCE\xAF\xCD\xD0\xBF\xCD\xBB\xA7\xD0\xC5\xCF\xA2", DescribeMembers_CFTDZenqDSOfflineInfoField);
}

// ---- CFTDZenqDSAppInfoField (0x3439)
static constexpr TFtdMemberSpec kMembers_CFTDZenqDSAppInfoField[] = {
    {MT_CHARS, offsetof(CFTDZenqDSAppInfoField, AppID), sizeof(CFTDZenqDSAppInfoField::AppID), "AppID"},
    {MT_CHARS, offsetof(CFTDZenqDSAppInfoField, AppIDType), sizeof(CFTDZenqDSAppInfoField::AppIDType), "AppIDType"},
    {MT_CHARS, offsetof(CFTDZenqDSAppInfoField, LocalInfoHash), sizeof(CFTDZenqDSAppInfoField::LocalInfoHash), "LocalInfoHash"},
    {MT_INT32, offsetof(CFTDZenqDSAppInfoField, IsToSubmitProxyDSLocalInfo), sizeof(CFTDZenqDSAppInfoField::IsToSubmitProxyDSLocalInfo), "IsToSubmitProxyDSLocalInfo"},
};
static_assert(sizeof(CFTDZenqDSAppInfoField) == 104, "CFTDZenqDSAppInfoField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqDSAppInfoField) == 101, "CFTDZenqDSAppInfoField wire size");
static_assert(offsetof(CFTDZenqDSAppInfoField, AppID) == 0, "CFTDZenqDSAppInfoField::AppID struct offset");
static_assert(offsetof(CFTDZenqDSAppInfoField, AppIDType) == 31, "CFTDZenqDSAppInfoField::AppIDType struct offset");
static_assert(offsetof(CFTDZenqDSAppInfoField, LocalInfoHash) == 32, "CFTDZenqDSAppInfoField::LocalInfoHash struct offset");
static_assert(offsetof(CFTDZenqDSAppInfoField, IsToSubmitProxyDSLocalInfo) == 100, "CFTDZenqDSAppInfoField::IsToSubmitProxyDSLocalInfo struct offset");

static void DescribeMembers_CFTDZenqDSAppInfoField() {
  DescribeFtdMembers(CFTDZenqDSAppInfoField::m_Describe, kMembers_CFTDZenqDSAppInfoField);
  REGISTER_FIELD(CFTDZenqDSAppInfoField);
}

void RegisterField_CFTDZenqDSAppInfoField() {
  BuildFtdDescribe(&CFTDZenqDSAppInfoField::m_Describe, 0x3439, sizeof(CFTDZenqDSAppInfoField), "CFTDZenqDSAppInfoField",
                   "\xB4\xA9\xCD\xB8\xBC\xE0\xB9\xDC\xD0\xC5\xCF\xA2\xA3\xAC\xD3\xC3\xD3\xDA\xD3\xC5\xBB\xAF\xB5\xC7\xC2\xBC\xC1\xF7\xB3\xCC", DescribeMembers_CFTDZenqDSAppInfoField);
}

// ---- CFTDZenqClientMarginCombTypeField (0x350A)
static constexpr TFtdMemberSpec kMembers_CFTDZenqClientMarginCombTypeField[] = {
    {MT_CHARS, offsetof(CFTDZenqClientMarginCombTypeField, ExchangeID), sizeof(CFTDZenqClientMarginCombTypeField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqClientMarginCombTypeField, BrokerID), sizeof(CFTDZenqClientMarginCombTypeField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqClientMarginCombTypeField, ParticipantID), sizeof(CFTDZenqClientMarginCombTypeField::ParticipantID), "ParticipantID"},
    {MT_CHARS, offsetof(CFTDZenqClientMarginCombTypeField, ClientID), sizeof(CFTDZenqClientMarginCombTypeField::ClientID), "ClientID"},
    {MT_CHARS, offsetof(CFTDZenqClientMarginCombTypeField, InstrumentGroupID), sizeof(CFTDZenqClientMarginCombTypeField::InstrumentGroupID), "InstrumentGroupID"},
    {MT_CHARS, offsetof(CFTDZenqClientMarginCombTypeField, MarginCombType), sizeof(CFTDZenqClientMarginCombTypeField::MarginCombType), "MarginCombType"},
};
static_assert(sizeof(CFTDZenqClientMarginCombTypeField) == 84, "CFTDZenqClientMarginCombTypeField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqClientMarginCombTypeField) == 84, "CFTDZenqClientMarginCombTypeField wire size");
static_assert(offsetof(CFTDZenqClientMarginCombTypeField, ExchangeID) == 0, "CFTDZenqClientMarginCombTypeField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqClientMarginCombTypeField, BrokerID) == 11, "CFTDZenqClientMarginCombTypeField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqClientMarginCombTypeField, ParticipantID) == 22, "CFTDZenqClientMarginCombTypeField::ParticipantID struct offset");
static_assert(offsetof(CFTDZenqClientMarginCombTypeField, ClientID) == 33, "CFTDZenqClientMarginCombTypeField::ClientID struct offset");
static_assert(offsetof(CFTDZenqClientMarginCombTypeField, InstrumentGroupID) == 52, "CFTDZenqClientMarginCombTypeField::InstrumentGroupID struct offset");
static_assert(offsetof(CFTDZenqClientMarginCombTypeField, MarginCombType) == 83, "CFTDZenqClientMarginCombTypeField::MarginCombType struct offset");

static void DescribeMembers_CFTDZenqClientMarginCombTypeField() {
  DescribeFtdMembers(CFTDZenqClientMarginCombTypeField::m_Describe, kMembers_CFTDZenqClientMarginCombTypeField);
  REGISTER_FIELD(CFTDZenqClientMarginCombTypeField);
}

void RegisterField_CFTDZenqClientMarginCombTypeField() {
  BuildFtdDescribe(&CFTDZenqClientMarginCombTypeField::m_Describe, 0x350A, sizeof(CFTDZenqClientMarginCombTypeField), "CFTDZenqClientMarginCombTypeField",
                   "\xBD\xBB\xD2\xD7\xB1\xE0\xC2\xEB\xD7\xE9\xBA\xCF\xB1\xA3\xD6\xA4\xBD\xF0\xC0\xE0\xD0\xCD", DescribeMembers_CFTDZenqClientMarginCombTypeField);
}

// ---- CFTDZenqComplianceParamField (0x350B)
static constexpr TFtdMemberSpec kMembers_CFTDZenqComplianceParamField[] = {
    {MT_CHARS, offsetof(CFTDZenqComplianceParamField, BrokerID), sizeof(CFTDZenqComplianceParamField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqComplianceParamField, InvestorID), sizeof(CFTDZenqComplianceParamField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqComplianceParamField, ExchangeID), sizeof(CFTDZenqComplianceParamField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqComplianceParamField, ClientID), sizeof(CFTDZenqComplianceParamField::ClientID), "ClientID"},
    {MT_INT32, offsetof(CFTDZenqComplianceParamField, DailyMaxOrder), sizeof(CFTDZenqComplianceParamField::DailyMaxOrder), "DailyMaxOrder"},
    {MT_INT32, offsetof(CFTDZenqComplianceParamField, DailyMaxOrderAction), sizeof(CFTDZenqComplianceParamField::DailyMaxOrderAction), "DailyMaxOrderAction"},
    {MT_INT32, offsetof(CFTDZenqComplianceParamField, DailyMaxErrorOrder), sizeof(CFTDZenqComplianceParamField::DailyMaxErrorOrder), "DailyMaxErrorOrder"},
    {MT_INT32, offsetof(CFTDZenqComplianceParamField, DailyMaxOrderVolume), sizeof(CFTDZenqComplianceParamField::DailyMaxOrderVolume), "DailyMaxOrderVolume"},
    {MT_INT32, offsetof(CFTDZenqComplianceParamField, DailyMaxOrderActionVolume), sizeof(CFTDZenqComplianceParamField::DailyMaxOrderActionVolume), "DailyMaxOrderActionVolume"},
};
static_assert(sizeof(CFTDZenqComplianceParamField) == 80, "CFTDZenqComplianceParamField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqComplianceParamField) == 80, "CFTDZenqComplianceParamField wire size");
static_assert(offsetof(CFTDZenqComplianceParamField, BrokerID) == 0, "CFTDZenqComplianceParamField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqComplianceParamField, InvestorID) == 11, "CFTDZenqComplianceParamField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqComplianceParamField, ExchangeID) == 30, "CFTDZenqComplianceParamField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqComplianceParamField, ClientID) == 41, "CFTDZenqComplianceParamField::ClientID struct offset");
static_assert(offsetof(CFTDZenqComplianceParamField, DailyMaxOrder) == 60, "CFTDZenqComplianceParamField::DailyMaxOrder struct offset");
static_assert(offsetof(CFTDZenqComplianceParamField, DailyMaxOrderAction) == 64, "CFTDZenqComplianceParamField::DailyMaxOrderAction struct offset");
static_assert(offsetof(CFTDZenqComplianceParamField, DailyMaxErrorOrder) == 68, "CFTDZenqComplianceParamField::DailyMaxErrorOrder struct offset");
static_assert(offsetof(CFTDZenqComplianceParamField, DailyMaxOrderVolume) == 72, "CFTDZenqComplianceParamField::DailyMaxOrderVolume struct offset");
static_assert(offsetof(CFTDZenqComplianceParamField, DailyMaxOrderActionVolume) == 76, "CFTDZenqComplianceParamField::DailyMaxOrderActionVolume struct offset");

static void DescribeMembers_CFTDZenqComplianceParamField() {
  DescribeFtdMembers(CFTDZenqComplianceParamField::m_Describe, kMembers_CFTDZenqComplianceParamField);
  REGISTER_FIELD(CFTDZenqComplianceParamField);
}

void RegisterField_CFTDZenqComplianceParamField() {
  BuildFtdDescribe(&CFTDZenqComplianceParamField::m_Describe, 0x350B, sizeof(CFTDZenqComplianceParamField), "CFTDZenqComplianceParamField",
                   "\xBD\xBB\xD2\xD7\xCB\xF9\xBA\xCF\xB9\xE6\xB2\xCE\xCA\xFD", DescribeMembers_CFTDZenqComplianceParamField);
}

// ---- CFTDZenqClientLegPositionField (0x350E)
static constexpr TFtdMemberSpec kMembers_CFTDZenqClientLegPositionField[] = {
    {MT_CHARS, offsetof(CFTDZenqClientLegPositionField, BrokerID), sizeof(CFTDZenqClientLegPositionField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqClientLegPositionField, ExchangeID), sizeof(CFTDZenqClientLegPositionField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqClientLegPositionField, InvestorID), sizeof(CFTDZenqClientLegPositionField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqClientLegPositionField, HedgeFlag), sizeof(CFTDZenqClientLegPositionField::HedgeFlag), "HedgeFlag"},
    {MT_CHARS, offsetof(CFTDZenqClientLegPositionField, ClientID), sizeof(CFTDZenqClientLegPositionField::ClientID), "ClientID"},
    {MT_CHARS, offsetof(CFTDZenqClientLegPositionField, InstrumentID), sizeof(CFTDZenqClientLegPositionField::InstrumentID), "InstrumentID"},
    {MT_INT32, offsetof(CFTDZenqClientLegPositionField, LongPosition), sizeof(CFTDZenqClientLegPositionField::LongPosition), "LongPosition"},
    {MT_INT32, offsetof(CFTDZenqClientLegPositionField, ShortPosition), sizeof(CFTDZenqClientLegPositionField::ShortPosition), "ShortPosition"},
    {MT_DOUBLE, offsetof(CFTDZenqClientLegPositionField, LongMargin), sizeof(CFTDZenqClientLegPositionField::LongMargin), "LongMargin"},
    {MT_DOUBLE, offsetof(CFTDZenqClientLegPositionField, ShortMargin), sizeof(CFTDZenqClientLegPositionField::ShortMargin), "ShortMargin"},
    {MT_INT32, offsetof(CFTDZenqClientLegPositionField, LongFrozenPosition), sizeof(CFTDZenqClientLegPositionField::LongFrozenPosition), "LongFrozenPosition"},
    {MT_INT32, offsetof(CFTDZenqClientLegPositionField, ShortFrozenPosition), sizeof(CFTDZenqClientLegPositionField::ShortFrozenPosition), "ShortFrozenPosition"},
    {MT_DOUBLE, offsetof(CFTDZenqClientLegPositionField, LongFrozenMargin), sizeof(CFTDZenqClientLegPositionField::LongFrozenMargin), "LongFrozenMargin"},
    {MT_DOUBLE, offsetof(CFTDZenqClientLegPositionField, ShortFrozenMargin), sizeof(CFTDZenqClientLegPositionField::ShortFrozenMargin), "ShortFrozenMargin"},
    {MT_DOUBLE, offsetof(CFTDZenqClientLegPositionField, LongMarginExchange), sizeof(CFTDZenqClientLegPositionField::LongMarginExchange), "LongMarginExchange"},
    {MT_DOUBLE, offsetof(CFTDZenqClientLegPositionField, ShortMarginExchange), sizeof(CFTDZenqClientLegPositionField::ShortMarginExchange), "ShortMarginExchange"},
};
static_assert(sizeof(CFTDZenqClientLegPositionField) == 168, "CFTDZenqClientLegPositionField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqClientLegPositionField) == 166, "CFTDZenqClientLegPositionField wire size");
static_assert(offsetof(CFTDZenqClientLegPositionField, BrokerID) == 0, "CFTDZenqClientLegPositionField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqClientLegPositionField, ExchangeID) == 11, "CFTDZenqClientLegPositionField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqClientLegPositionField, InvestorID) == 22, "CFTDZenqClientLegPositionField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqClientLegPositionField, HedgeFlag) == 41, "CFTDZenqClientLegPositionField::HedgeFlag struct offset");
static_assert(offsetof(CFTDZenqClientLegPositionField, ClientID) == 42, "CFTDZenqClientLegPositionField::ClientID struct offset");
static_assert(offsetof(CFTDZenqClientLegPositionField, InstrumentID) == 61, "CFTDZenqClientLegPositionField::InstrumentID struct offset");
static_assert(offsetof(CFTDZenqClientLegPositionField, LongPosition) == 104, "CFTDZenqClientLegPositionField::LongPosition struct offset");
static_assert(offsetof(CFTDZenqClientLegPositionField, ShortPosition) == 108, "CFTDZenqClientLegPositionField::ShortPosition struct offset");
static_assert(offsetof(CFTDZenqClientLegPositionField, LongMargin) == 112, "CFTDZenqClientLegPositionField::LongMargin struct offset");
static_assert(offsetof(CFTDZenqClientLegPositionField, ShortMargin) == 120, "CFTDZenqClientLegPositionField::ShortMargin struct offset");
static_assert(offsetof(CFTDZenqClientLegPositionField, LongFrozenPosition) == 128, "CFTDZenqClientLegPositionField::LongFrozenPosition struct offset");
static_assert(offsetof(CFTDZenqClientLegPositionField, ShortFrozenPosition) == 132, "CFTDZenqClientLegPositionField::ShortFrozenPosition struct offset");
static_assert(offsetof(CFTDZenqClientLegPositionField, LongFrozenMargin) == 136, "CFTDZenqClientLegPositionField::LongFrozenMargin struct offset");
static_assert(offsetof(CFTDZenqClientLegPositionField, ShortFrozenMargin) == 144, "CFTDZenqClientLegPositionField::ShortFrozenMargin struct offset");
static_assert(offsetof(CFTDZenqClientLegPositionField, LongMarginExchange) == 152, "CFTDZenqClientLegPositionField::LongMarginExchange struct offset");
static_assert(offsetof(CFTDZenqClientLegPositionField, ShortMarginExchange) == 160, "CFTDZenqClientLegPositionField::ShortMarginExchange struct offset");

static void DescribeMembers_CFTDZenqClientLegPositionField() {
  DescribeFtdMembers(CFTDZenqClientLegPositionField::m_Describe, kMembers_CFTDZenqClientLegPositionField);
  REGISTER_FIELD(CFTDZenqClientLegPositionField);
}

void RegisterField_CFTDZenqClientLegPositionField() {
  BuildFtdDescribe(&CFTDZenqClientLegPositionField::m_Describe, 0x350E, sizeof(CFTDZenqClientLegPositionField), "CFTDZenqClientLegPositionField",
                   "\xBD\xBB\xD2\xD7\xB1\xE0\xC2\xEB\xB5\xA5\xCD\xC8\xB3\xD6\xB2\xD6", DescribeMembers_CFTDZenqClientLegPositionField);
}

// ---- CFTDZenqPositionDealDetailsField (0x350F)
static constexpr TFtdMemberSpec kMembers_CFTDZenqPositionDealDetailsField[] = {
    {MT_CHARS, offsetof(CFTDZenqPositionDealDetailsField, BrokerID), sizeof(CFTDZenqPositionDealDetailsField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqPositionDealDetailsField, ExchangeID), sizeof(CFTDZenqPositionDealDetailsField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqPositionDealDetailsField, ClientID), sizeof(CFTDZenqPositionDealDetailsField::ClientID), "ClientID"},
    {MT_CHARS, offsetof(CFTDZenqPositionDealDetailsField, TradeID), sizeof(CFTDZenqPositionDealDetailsField::TradeID), "TradeID"},
    {MT_CHARS, offsetof(CFTDZenqPositionDealDetailsField, CombTradeID), sizeof(CFTDZenqPositionDealDetailsField::CombTradeID), "CombTradeID"},
    {MT_CHARS, offsetof(CFTDZenqPositionDealDetailsField, CombInstrumentID), sizeof(CFTDZenqPositionDealDetailsField::CombInstrumentID), "CombInstrumentID"},
    {MT_CHARS, offsetof(CFTDZenqPositionDealDetailsField, InstrumentID), sizeof(CFTDZenqPositionDealDetailsField::InstrumentID), "InstrumentID"},
    {MT_CHARS, offsetof(CFTDZenqPositionDealDetailsField, Direction), sizeof(CFTDZenqPositionDealDetailsField::Direction), "Direction"},
    {MT_CHARS, offsetof(CFTDZenqPositionDealDetailsField, InvestorID), sizeof(CFTDZenqPositionDealDetailsField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqPositionDealDetailsField, HedgeFlag), sizeof(CFTDZenqPositionDealDetailsField::HedgeFlag), "HedgeFlag"},
    {MT_INT32, offsetof(CFTDZenqPositionDealDetailsField, Position), sizeof(CFTDZenqPositionDealDetailsField::Position), "Position"},
    {MT_DOUBLE, offsetof(CFTDZenqPositionDealDetailsField, UsedMargin), sizeof(CFTDZenqPositionDealDetailsField::UsedMargin), "UsedMargin"},
    {MT_INT32, offsetof(CFTDZenqPositionDealDetailsField, FrozenPosition), sizeof(CFTDZenqPositionDealDetailsField::FrozenPosition), "FrozenPosition"},
    {MT_DOUBLE, offsetof(CFTDZenqPositionDealDetailsField, DealPrice), sizeof(CFTDZenqPositionDealDetailsField::DealPrice), "DealPrice"},
    {MT_CHARS, offsetof(CFTDZenqPositionDealDetailsField, ArbiType), sizeof(CFTDZenqPositionDealDetailsField::ArbiType), "ArbiType"},
    {MT_CHARS, offsetof(CFTDZenqPositionDealDetailsField, CombDirection), sizeof(CFTDZenqPositionDealDetailsField::CombDirection), "CombDirection"},
};
static_assert(sizeof(CFTDZenqPositionDealDetailsField) == 264, "CFTDZenqPositionDealDetailsField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqPositionDealDetailsField) == 252, "CFTDZenqPositionDealDetailsField wire size");
static_assert(offsetof(CFTDZenqPositionDealDetailsField, BrokerID) == 0, "CFTDZenqPositionDealDetailsField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqPositionDealDetailsField, ExchangeID) == 11, "CFTDZenqPositionDealDetailsField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqPositionDealDetailsField, ClientID) == 22, "CFTDZenqPositionDealDetailsField::ClientID struct offset");
static_assert(offsetof(CFTDZenqPositionDealDetailsField, TradeID) == 41, "CFTDZenqPositionDealDetailsField::TradeID struct offset");
static_assert(offsetof(CFTDZenqPositionDealDetailsField, CombTradeID) == 62, "CFTDZenqPositionDealDetailsField::CombTradeID struct offset");
static_assert(offsetof(CFTDZenqPositionDealDetailsField, CombInstrumentID) == 83, "CFTDZenqPositionDealDetailsField::CombInstrumentID struct offset");
static_assert(offsetof(CFTDZenqPositionDealDetailsField, InstrumentID) == 164, "CFTDZenqPositionDealDetailsField::InstrumentID struct offset");
static_assert(offsetof(CFTDZenqPositionDealDetailsField, Direction) == 205, "CFTDZenqPositionDealDetailsField::Direction struct offset");
static_assert(offsetof(CFTDZenqPositionDealDetailsField, InvestorID) == 206, "CFTDZenqPositionDealDetailsField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqPositionDealDetailsField, HedgeFlag) == 225, "CFTDZenqPositionDealDetailsField::HedgeFlag struct offset");
static_assert(offsetof(CFTDZenqPositionDealDetailsField, Position) == 228, "CFTDZenqPositionDealDetailsField::Position struct offset");
static_assert(offsetof(CFTDZenqPositionDealDetailsField, UsedMargin) == 232, "CFTDZenqPositionDealDetailsField::UsedMargin struct offset");
static_assert(offsetof(CFTDZenqPositionDealDetailsField, FrozenPosition) == 240, "CFTDZenqPositionDealDetailsField::FrozenPosition struct offset");
static_assert(offsetof(CFTDZenqPositionDealDetailsField, DealPrice) == 248, "CFTDZenqPositionDealDetailsField::DealPrice struct offset");
static_assert(offsetof(CFTDZenqPositionDealDetailsField, ArbiType) == 256, "CFTDZenqPositionDealDetailsField::ArbiType struct offset");
static_assert(offsetof(CFTDZenqPositionDealDetailsField, CombDirection) == 257, "CFTDZenqPositionDealDetailsField::CombDirection struct offset");

static void DescribeMembers_CFTDZenqPositionDealDetailsField() {
  DescribeFtdMembers(CFTDZenqPositionDealDetailsField::m_Describe, kMembers_CFTDZenqPositionDealDetailsField);
  REGISTER_FIELD(CFTDZenqPositionDealDetailsField);
}

void RegisterField_CFTDZenqPositionDealDetailsField() {
  BuildFtdDescribe(&CFTDZenqPositionDealDetailsField::m_Describe, 0x350F, sizeof(CFTDZenqPositionDealDetailsField), "CFTDZenqPositionDealDetailsField",
                   "\xB3\xD6\xB2\xD6\xB3\xC9\xBD\xBB\xC3\xF7\xCF\xB8", DescribeMembers_CFTDZenqPositionDealDetailsField);
}

// ---- CFTDZenqSystemStatusField (0x3510)
static constexpr TFtdMemberSpec kMembers_CFTDZenqSystemStatusField[] = {
    {MT_CHARS, offsetof(CFTDZenqSystemStatusField, ExchangeID), sizeof(CFTDZenqSystemStatusField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqSystemStatusField, TradingDay), sizeof(CFTDZenqSystemStatusField::TradingDay), "TradingDay"},
    {MT_CHARS, offsetof(CFTDZenqSystemStatusField, SystemStatus), sizeof(CFTDZenqSystemStatusField::SystemStatus), "SystemStatus"},
};
static_assert(sizeof(CFTDZenqSystemStatusField) == 21, "CFTDZenqSystemStatusField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqSystemStatusField) == 21, "CFTDZenqSystemStatusField wire size");
static_assert(offsetof(CFTDZenqSystemStatusField, ExchangeID) == 0, "CFTDZenqSystemStatusField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqSystemStatusField, TradingDay) == 11, "CFTDZenqSystemStatusField::TradingDay struct offset");
static_assert(offsetof(CFTDZenqSystemStatusField, SystemStatus) == 20, "CFTDZenqSystemStatusField::SystemStatus struct offset");

static void DescribeMembers_CFTDZenqSystemStatusField() {
  DescribeFtdMembers(CFTDZenqSystemStatusField::m_Describe, kMembers_CFTDZenqSystemStatusField);
  REGISTER_FIELD(CFTDZenqSystemStatusField);
}

void RegisterField_CFTDZenqSystemStatusField() {
  BuildFtdDescribe(&CFTDZenqSystemStatusField::m_Describe, 0x3510, sizeof(CFTDZenqSystemStatusField), "CFTDZenqSystemStatusField",
                   "\xCF\xB5\xCD\xB3\xD7\xB4\xCC\xAC", DescribeMembers_CFTDZenqSystemStatusField);
}

// ---- CFTDZenqQryPartAccountField (0x3512)
static constexpr TFtdMemberSpec kMembers_CFTDZenqQryPartAccountField[] = {
    {MT_CHARS, offsetof(CFTDZenqQryPartAccountField, ExchangeID), sizeof(CFTDZenqQryPartAccountField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqQryPartAccountField, ParticipantID), sizeof(CFTDZenqQryPartAccountField::ParticipantID), "ParticipantID"},
};
static_assert(sizeof(CFTDZenqQryPartAccountField) == 22, "CFTDZenqQryPartAccountField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqQryPartAccountField) == 22, "CFTDZenqQryPartAccountField wire size");
static_assert(offsetof(CFTDZenqQryPartAccountField, ExchangeID) == 0, "CFTDZenqQryPartAccountField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqQryPartAccountField, ParticipantID) == 11, "CFTDZenqQryPartAccountField::ParticipantID struct offset");

static void DescribeMembers_CFTDZenqQryPartAccountField() {
  DescribeFtdMembers(CFTDZenqQryPartAccountField::m_Describe, kMembers_CFTDZenqQryPartAccountField);
  REGISTER_FIELD(CFTDZenqQryPartAccountField);
}

void RegisterField_CFTDZenqQryPartAccountField() {
  BuildFtdDescribe(&CFTDZenqQryPartAccountField::m_Describe, 0x3512, sizeof(CFTDZenqQryPartAccountField), "CFTDZenqQryPartAccountField",
                   "\xBB\xE1\xD4\xB1\xD7\xCA\xBD\xF0\xB2\xE9\xD1\xAF", DescribeMembers_CFTDZenqQryPartAccountField);
}

// ---- CFTDZenqPartAccountField (0x3513)
static constexpr TFtdMemberSpec kMembers_CFTDZenqPartAccountField[] = {
    {MT_CHARS, offsetof(CFTDZenqPartAccountField, ExchangeID), sizeof(CFTDZenqPartAccountField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqPartAccountField, ParticipantID), sizeof(CFTDZenqPartAccountField::ParticipantID), "ParticipantID"},
    {MT_DOUBLE, offsetof(CFTDZenqPartAccountField, PreBalance), sizeof(CFTDZenqPartAccountField::PreBalance), "PreBalance"},
    {MT_DOUBLE, offsetof(CFTDZenqPartAccountField, CurrMargin), sizeof(CFTDZenqPartAccountField::CurrMargin), "CurrMargin"},
    {MT_DOUBLE, offsetof(CFTDZenqPartAccountField, CloseProfit), sizeof(CFTDZenqPartAccountField::CloseProfit), "CloseProfit"},
    {MT_DOUBLE, offsetof(CFTDZenqPartAccountField, Premium), sizeof(CFTDZenqPartAccountField::Premium), "Premium"},
    {MT_DOUBLE, offsetof(CFTDZenqPartAccountField, Deposit), sizeof(CFTDZenqPartAccountField::Deposit), "Deposit"},
    {MT_DOUBLE, offsetof(CFTDZenqPartAccountField, Withdraw), sizeof(CFTDZenqPartAccountField::Withdraw), "Withdraw"},
    {MT_DOUBLE, offsetof(CFTDZenqPartAccountField, Balance), sizeof(CFTDZenqPartAccountField::Balance), "Balance"},
    {MT_DOUBLE, offsetof(CFTDZenqPartAccountField, Available), sizeof(CFTDZenqPartAccountField::Available), "Available"},
    {MT_CHARS, offsetof(CFTDZenqPartAccountField, AccountID), sizeof(CFTDZenqPartAccountField::AccountID), "AccountID"},
    {MT_DOUBLE, offsetof(CFTDZenqPartAccountField, FrozenMargin), sizeof(CFTDZenqPartAccountField::FrozenMargin), "FrozenMargin"},
    {MT_DOUBLE, offsetof(CFTDZenqPartAccountField, FrozenPremium), sizeof(CFTDZenqPartAccountField::FrozenPremium), "FrozenPremium"},
    {MT_DOUBLE, offsetof(CFTDZenqPartAccountField, BaseReserve), sizeof(CFTDZenqPartAccountField::BaseReserve), "BaseReserve"},
};
static_assert(sizeof(CFTDZenqPartAccountField) == 128, "CFTDZenqPartAccountField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqPartAccountField) == 123, "CFTDZenqPartAccountField wire size");
static_assert(offsetof(CFTDZenqPartAccountField, ExchangeID) == 0, "CFTDZenqPartAccountField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqPartAccountField, ParticipantID) == 11, "CFTDZenqPartAccountField::ParticipantID struct offset");
static_assert(offsetof(CFTDZenqPartAccountField, PreBalance) == 24, "CFTDZenqPartAccountField::PreBalance struct offset");
static_assert(offsetof(CFTDZenqPartAccountField, CurrMargin) == 32, "CFTDZenqPartAccountField::CurrMargin struct offset");
static_assert(offsetof(CFTDZenqPartAccountField, CloseProfit) == 40, "CFTDZenqPartAccountField::CloseProfit struct offset");
static_assert(offsetof(CFTDZenqPartAccountField, Premium) == 48, "CFTDZenqPartAccountField::Premium struct offset");
static_assert(offsetof(CFTDZenqPartAccountField, Deposit) == 56, "CFTDZenqPartAccountField::Deposit struct offset");
static_assert(offsetof(CFTDZenqPartAccountField, Withdraw) == 64, "CFTDZenqPartAccountField::Withdraw struct offset");
static_assert(offsetof(CFTDZenqPartAccountField, Balance) == 72, "CFTDZenqPartAccountField::Balance struct offset");
static_assert(offsetof(CFTDZenqPartAccountField, Available) == 80, "CFTDZenqPartAccountField::Available struct offset");
static_assert(offsetof(CFTDZenqPartAccountField, AccountID) == 88, "CFTDZenqPartAccountField::AccountID struct offset");
static_assert(offsetof(CFTDZenqPartAccountField, FrozenMargin) == 104, "CFTDZenqPartAccountField::FrozenMargin struct offset");
static_assert(offsetof(CFTDZenqPartAccountField, FrozenPremium) == 112, "CFTDZenqPartAccountField::FrozenPremium struct offset");
static_assert(offsetof(CFTDZenqPartAccountField, BaseReserve) == 120, "CFTDZenqPartAccountField::BaseReserve struct offset");

static void DescribeMembers_CFTDZenqPartAccountField() {
  DescribeFtdMembers(CFTDZenqPartAccountField::m_Describe, kMembers_CFTDZenqPartAccountField);
  REGISTER_FIELD(CFTDZenqPartAccountField);
}

void RegisterField_CFTDZenqPartAccountField() {
  BuildFtdDescribe(&CFTDZenqPartAccountField::m_Describe, 0x3513, sizeof(CFTDZenqPartAccountField), "CFTDZenqPartAccountField",
                   "\xBB\xE1\xD4\xB1\xD7\xCA\xBD\xF0", DescribeMembers_CFTDZenqPartAccountField);
}

// ---- CFTDZenqQryCreditLimitField (0x3514)
static constexpr TFtdMemberSpec kMembers_CFTDZenqQryCreditLimitField[] = {
    {MT_CHARS, offsetof(CFTDZenqQryCreditLimitField, ExchangeID), sizeof(CFTDZenqQryCreditLimitField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqQryCreditLimitField, ParticipantID), sizeof(CFTDZenqQryCreditLimitField::ParticipantID), "ParticipantID"},
    {MT_CHARS, offsetof(CFTDZenqQryCreditLimitField, ClearingPartID), sizeof(CFTDZenqQryCreditLimitField::ClearingPartID), "ClearingPartID"},
};
static_assert(sizeof(CFTDZenqQryCreditLimitField) == 33, "CFTDZenqQryCreditLimitField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqQryCreditLimitField) == 33, "CFTDZenqQryCreditLimitField wire size");
static_assert(offsetof(CFTDZenqQryCreditLimitField, ExchangeID) == 0, "CFTDZenqQryCreditLimitField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqQryCreditLimitField, ParticipantID) == 11, "CFTDZenqQryCreditLimitField::ParticipantID struct offset");
static_assert(offsetof(CFTDZenqQryCreditLimitField, ClearingPartID) == 22, "CFTDZenqQryCreditLimitField::ClearingPartID struct offset");

static void DescribeMembers_CFTDZenqQryCreditLimitField() {
  DescribeFtdMembers(CFTDZenqQryCreditLimitField::m_Describe, kMembers_CFTDZenqQryCreditLimitField);
  REGISTER_FIELD(CFTDZenqQryCreditLimitField);
}

void RegisterField_CFTDZenqQryCreditLimitField() {
  BuildFtdDescribe(&CFTDZenqQryCreditLimitField::m_Describe, 0x3514, sizeof(CFTDZenqQryCreditLimitField), "CFTDZenqQryCreditLimitField",
                   "\xD0\xC5\xD3\xC3\xCF\xDE\xB6\xEE\xB2\xE9\xD1\xAF\xB2\xE9\xD1\xAF", DescribeMembers_CFTDZenqQryCreditLimitField);
}

// ---- CFTDZenqCreditLimitField (0x3515)
static constexpr TFtdMemberSpec kMembers_CFTDZenqCreditLimitField[] = {
    {MT_CHARS, offsetof(CFTDZenqCreditLimitField, ExchangeID), sizeof(CFTDZenqCreditLimitField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqCreditLimitField, TradingDay), sizeof(CFTDZenqCreditLimitField::TradingDay), "TradingDay"},
    {MT_CHARS, offsetof(CFTDZenqCreditLimitField, SettlementGroupID), sizeof(CFTDZenqCreditLimitField::SettlementGroupID), "SettlementGroupID"},
    {MT_INT32, offsetof(CFTDZenqCreditLimitField, SettlementID), sizeof(CFTDZenqCreditLimitField::SettlementID), "SettlementID"},
    {MT_DOUBLE, offsetof(CFTDZenqCreditLimitField, PreBalance), sizeof(CFTDZenqCreditLimitField::PreBalance), "PreBalance"},
    {MT_DOUBLE, offsetof(CFTDZenqCreditLimitField, CurrMargin), sizeof(CFTDZenqCreditLimitField::CurrMargin), "CurrMargin"},
    {MT_DOUBLE, offsetof(CFTDZenqCreditLimitField, CloseProfit), sizeof(CFTDZenqCreditLimitField::CloseProfit), "CloseProfit"},
    {MT_DOUBLE, offsetof(CFTDZenqCreditLimitField, Premium), sizeof(CFTDZenqCreditLimitField::Premium), "Premium"},
    {MT_DOUBLE, offsetof(CFTDZenqCreditLimitField, Deposit), sizeof(CFTDZenqCreditLimitField::Deposit), "Deposit"},
    {MT_DOUBLE, offsetof(CFTDZenqCreditLimitField, Withdraw), sizeof(CFTDZenqCreditLimitField::Withdraw), "Withdraw"},
    {MT_DOUBLE, offsetof(CFTDZenqCreditLimitField, Balance), sizeof(CFTDZenqCreditLimitField::Balance), "Balance"},
    {MT_DOUBLE, offsetof(CFTDZenqCreditLimitField, Available), sizeof(CFTDZenqCreditLimitField::Available), "Available"},
    {MT_CHARS, offsetof(CFTDZenqCreditLimitField, ParticipantID), sizeof(CFTDZenqCreditLimitField::ParticipantID), "ParticipantID"},
    {MT_CHARS, offsetof(CFTDZenqCreditLimitField, ClearingPartID), sizeof(CFTDZenqCreditLimitField::ClearingPartID), "ClearingPartID"},
    {MT_DOUBLE, offsetof(CFTDZenqCreditLimitField, FrozenMargin), sizeof(CFTDZenqCreditLimitField::FrozenMargin), "FrozenMargin"},
    {MT_DOUBLE, offsetof(CFTDZenqCreditLimitField, FrozenPremium), sizeof(CFTDZenqCreditLimitField::FrozenPremium), "FrozenPremium"},
};
static_assert(sizeof(CFTDZenqCreditLimitField) == 144, "CFTDZenqCreditLimitField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqCreditLimitField) == 135, "CFTDZenqCreditLimitField wire size");
static_assert(offsetof(CFTDZenqCreditLimitField, ExchangeID) == 0, "CFTDZenqCreditLimitField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqCreditLimitField, TradingDay) == 11, "CFTDZenqCreditLimitField::TradingDay struct offset");
static_assert(offsetof(CFTDZenqCreditLimitField, SettlementGroupID) == 20, "CFTDZenqCreditLimitField::SettlementGroupID struct offset");
static_assert(offsetof(CFTDZenqCreditLimitField, SettlementID) == 32, "CFTDZenqCreditLimitField::SettlementID struct offset");
static_assert(offsetof(CFTDZenqCreditLimitField, PreBalance) == 40, "CFTDZenqCreditLimitField::PreBalance struct offset");
static_assert(offsetof(CFTDZenqCreditLimitField, CurrMargin) == 48, "CFTDZenqCreditLimitField::CurrMargin struct offset");
static_assert(offsetof(CFTDZenqCreditLimitField, CloseProfit) == 56, "CFTDZenqCreditLimitField::CloseProfit struct offset");
static_assert(offsetof(CFTDZenqCreditLimitField, Premium) == 64, "CFTDZenqCreditLimitField::Premium struct offset");
static_assert(offsetof(CFTDZenqCreditLimitField, Deposit) == 72, "CFTDZenqCreditLimitField::Deposit struct offset");
static_assert(offsetof(CFTDZenqCreditLimitField, Withdraw) == 80, "CFTDZenqCreditLimitField::Withdraw struct offset");
static_assert(offsetof(CFTDZenqCreditLimitField, Balance) == 88, "CFTDZenqCreditLimitField::Balance struct offset");
static_assert(offsetof(CFTDZenqCreditLimitField, Available) == 96, "CFTDZenqCreditLimitField::Available struct offset");
static_assert(offsetof(CFTDZenqCreditLimitField, ParticipantID) == 104, "CFTDZenqCreditLimitField::ParticipantID struct offset");
static_assert(offsetof(CFTDZenqCreditLimitField, ClearingPartID) == 115, "CFTDZenqCreditLimitField::ClearingPartID struct offset");
static_assert(offsetof(CFTDZenqCreditLimitField, FrozenMargin) == 128, "CFTDZenqCreditLimitField::FrozenMargin struct offset");
static_assert(offsetof(CFTDZenqCreditLimitField, FrozenPremium) == 136, "CFTDZenqCreditLimitField::FrozenPremium struct offset");

static void DescribeMembers_CFTDZenqCreditLimitField() {
  DescribeFtdMembers(CFTDZenqCreditLimitField::m_Describe, kMembers_CFTDZenqCreditLimitField);
  REGISTER_FIELD(CFTDZenqCreditLimitField);
}

void RegisterField_CFTDZenqCreditLimitField() {
  BuildFtdDescribe(&CFTDZenqCreditLimitField::m_Describe, 0x3515, sizeof(CFTDZenqCreditLimitField), "CFTDZenqCreditLimitField",
                   "\xD0\xC5\xD3\xC3\xCF\xDE\xB6\xEE\xB2\xE9\xD1\xAF", DescribeMembers_CFTDZenqCreditLimitField);
}

// ---- CFTDZenqSimTradeAccountInfoField (0x3600)
static constexpr TFtdMemberSpec kMembers_CFTDZenqSimTradeAccountInfoField[] = {
    {MT_CHARS, offsetof(CFTDZenqSimTradeAccountInfoField, CustomerName), sizeof(CFTDZenqSimTradeAccountInfoField::CustomerName), "CustomerName"},
    {MT_CHARS, offsetof(CFTDZenqSimTradeAccountInfoField, IdentifiedCardNo), sizeof(CFTDZenqSimTradeAccountInfoField::IdentifiedCardNo), "IdentifiedCardNo"},
    {MT_CHARS, offsetof(CFTDZenqSimTradeAccountInfoField, MobilePhone), sizeof(CFTDZenqSimTradeAccountInfoField::MobilePhone), "MobilePhone"},
    {MT_CHARS, offsetof(CFTDZenqSimTradeAccountInfoField, EMail), sizeof(CFTDZenqSimTradeAccountInfoField::EMail), "EMail"},
    {MT_CHARS, offsetof(CFTDZenqSimTradeAccountInfoField, PassWord), sizeof(CFTDZenqSimTradeAccountInfoField::PassWord), "PassWord"},
    {MT_CHARS, offsetof(CFTDZenqSimTradeAccountInfoField, UserID), sizeof(CFTDZenqSimTradeAccountInfoField::UserID), "UserID"},
};
static_assert(sizeof(CFTDZenqSimTradeAccountInfoField) == 244, "CFTDZenqSimTradeAccountInfoField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqSimTradeAccountInfoField) == 244, "CFTDZenqSimTradeAccountInfoField wire size");
static_assert(offsetof(CFTDZenqSimTradeAccountInfoField, CustomerName) == 0, "CFTDZenqSimTradeAccountInfoField::CustomerName struct offset");
static_assert(offsetof(CFTDZenqSimTradeAccountInfoField, IdentifiedCardNo) == 52, "CFTDZenqSimTradeAccountInfoField::IdentifiedCardNo struct offset");
static_assert(offsetof(CFTDZenqSimTradeAccountInfoField, MobilePhone) == 103, "CFTDZenqSimTradeAccountInfoField::MobilePhone struct offset");
static_assert(offsetof(CFTDZenqSimTradeAccountInfoField, EMail) == 145, "CFTDZenqSimTradeAccountInfoField::EMail struct offset");
static_assert(offsetof(CFTDZenqSimTradeAccountInfoField, PassWord) == 187, "CFTDZenqSimTradeAccountInfoField::PassWord struct offset");
static_assert(offsetof(CFTDZenqSimTradeAccountInfoField, UserID) == 228, "CFTDZenqSimTradeAccountInfoField::UserID struct offset");

static void DescribeMembers_CFTDZenqSimTradeAccountInfoField() {
  DescribeFtdMembers(CFTDZenqSimTradeAccountInfoField::m_Describe, kMembers_CFTDZenqSimTradeAccountInfoField);
  REGISTER_FIELD(CFTDZenqSimTradeAccountInfoField);
}

void RegisterField_CFTDZenqSimTradeAccountInfoField() {
  BuildFtdDescribe(&CFTDZenqSimTradeAccountInfoField::m_Describe, 0x3600, sizeof(CFTDZenqSimTradeAccountInfoField), "CFTDZenqSimTradeAccountInfoField",
                   "\xB7\xC2\xD5\xE6\xBD\xBB\xD2\xD7\xD5\xCA\xBB\xA7\xD0\xC5\xCF\xA2", DescribeMembers_CFTDZenqSimTradeAccountInfoField);
}

// ---- CFTDZenqMsgNotifyField (0x3610)
static constexpr TFtdMemberSpec kMembers_CFTDZenqMsgNotifyField[] = {
    {MT_CHARS, offsetof(CFTDZenqMsgNotifyField, Range), sizeof(CFTDZenqMsgNotifyField::Range), "Range"},
    {MT_CHARS, offsetof(CFTDZenqMsgNotifyField, BrokerID), sizeof(CFTDZenqMsgNotifyField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqMsgNotifyField, UserID), sizeof(CFTDZenqMsgNotifyField::UserID), "UserID"},
    {MT_CHARS, offsetof(CFTDZenqMsgNotifyField, InvestorID), sizeof(CFTDZenqMsgNotifyField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqMsgNotifyField, ReSend), sizeof(CFTDZenqMsgNotifyField::ReSend), "ReSend"},
    {MT_CHARS, offsetof(CFTDZenqMsgNotifyField, Source), sizeof(CFTDZenqMsgNotifyField::Source), "Source"},
    {MT_CHARS, offsetof(CFTDZenqMsgNotifyField, MsgContent), sizeof(CFTDZenqMsgNotifyField::MsgContent), "MsgContent"},
    {MT_CHARS, offsetof(CFTDZenqMsgNotifyField, MsgNumber), sizeof(CFTDZenqMsgNotifyField::MsgNumber), "MsgNumber"},
    {MT_CHARS, offsetof(CFTDZenqMsgNotifyField, CommandDate), sizeof(CFTDZenqMsgNotifyField::CommandDate), "CommandDate"},
    {MT_CHARS, offsetof(CFTDZenqMsgNotifyField, CommandTime), sizeof(CFTDZenqMsgNotifyField::CommandTime), "CommandTime"},
    {MT_CHARS, offsetof(CFTDZenqMsgNotifyField, MsgSubject), sizeof(CFTDZenqMsgNotifyField::MsgSubject), "MsgSubject"},
};
static_assert(sizeof(CFTDZenqMsgNotifyField) == 660, "CFTDZenqMsgNotifyField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqMsgNotifyField) == 660, "CFTDZenqMsgNotifyField wire size");
static_assert(offsetof(CFTDZenqMsgNotifyField, Range) == 0, "CFTDZenqMsgNotifyField::Range struct offset");
static_assert(offsetof(CFTDZenqMsgNotifyField, BrokerID) == 1, "CFTDZenqMsgNotifyField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqMsgNotifyField, UserID) == 12, "CFTDZenqMsgNotifyField::UserID struct offset");
static_assert(offsetof(CFTDZenqMsgNotifyField, InvestorID) == 28, "CFTDZenqMsgNotifyField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqMsgNotifyField, ReSend) == 47, "CFTDZenqMsgNotifyField::ReSend struct offset");
static_assert(offsetof(CFTDZenqMsgNotifyField, Source) == 48, "CFTDZenqMsgNotifyField::Source struct offset");
static_assert(offsetof(CFTDZenqMsgNotifyField, MsgContent) == 49, "CFTDZenqMsgNotifyField::MsgContent struct offset");
static_assert(offsetof(CFTDZenqMsgNotifyField, MsgNumber) == 550, "CFTDZenqMsgNotifyField::MsgNumber struct offset");
static_assert(offsetof(CFTDZenqMsgNotifyField, CommandDate) == 577, "CFTDZenqMsgNotifyField::CommandDate struct offset");
static_assert(offsetof(CFTDZenqMsgNotifyField, CommandTime) == 586, "CFTDZenqMsgNotifyField::CommandTime struct offset");
static_assert(offsetof(CFTDZenqMsgNotifyField, MsgSubject) == 595, "CFTDZenqMsgNotifyField::MsgSubject struct offset");

static void DescribeMembers_CFTDZenqMsgNotifyField() {
  DescribeFtdMembers(CFTDZenqMsgNotifyField::m_Describe, kMembers_CFTDZenqMsgNotifyField);
  REGISTER_FIELD(CFTDZenqMsgNotifyField);
}

void RegisterField_CFTDZenqMsgNotifyField() {
  BuildFtdDescribe(&CFTDZenqMsgNotifyField::m_Describe, 0x3610, sizeof(CFTDZenqMsgNotifyField), "CFTDZenqMsgNotifyField",
                   "\xCF\xFB\xCF\xA2\xCD\xA8\xD6\xAA", DescribeMembers_CFTDZenqMsgNotifyField);
}

// ---- CFTDZenqQryHisOrderField (0x3611)
static constexpr TFtdMemberSpec kMembers_CFTDZenqQryHisOrderField[] = {
    {MT_CHARS, offsetof(CFTDZenqQryHisOrderField, BrokerID), sizeof(CFTDZenqQryHisOrderField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqQryHisOrderField, UserID), sizeof(CFTDZenqQryHisOrderField::UserID), "UserID"},
    {MT_CHARS, offsetof(CFTDZenqQryHisOrderField, ExchangeID), sizeof(CFTDZenqQryHisOrderField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqQryHisOrderField, InvestorID), sizeof(CFTDZenqQryHisOrderField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqQryHisOrderField, OrderSysID), sizeof(CFTDZenqQryHisOrderField::OrderSysID), "OrderSysID"},
    {MT_CHARS, offsetof(CFTDZenqQryHisOrderField, InstrumentID), sizeof(CFTDZenqQryHisOrderField::InstrumentID), "InstrumentID"},
    {MT_CHARS, offsetof(CFTDZenqQryHisOrderField, OrderStatus), sizeof(CFTDZenqQryHisOrderField::OrderStatus), "OrderStatus"},
    {MT_CHARS, offsetof(CFTDZenqQryHisOrderField, OrderType), sizeof(CFTDZenqQryHisOrderField::OrderType), "OrderType"},
    {MT_CHARS, offsetof(CFTDZenqQryHisOrderField, ClientID), sizeof(CFTDZenqQryHisOrderField::ClientID), "ClientID"},
    {MT_CHARS, offsetof(CFTDZenqQryHisOrderField, BeginDate), sizeof(CFTDZenqQryHisOrderField::BeginDate), "BeginDate"},
    {MT_CHARS, offsetof(CFTDZenqQryHisOrderField, EndDate), sizeof(CFTDZenqQryHisOrderField::EndDate), "EndDate"},
};
static_assert(sizeof(CFTDZenqQryHisOrderField) == 168, "CFTDZenqQryHisOrderField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqQryHisOrderField) == 168, "CFTDZenqQryHisOrderField wire size");
static_assert(offsetof(CFTDZenqQryHisOrderField, BrokerID) == 0, "CFTDZenqQryHisOrderField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqQryHisOrderField, UserID) == 11, "CFTDZenqQryHisOrderField::UserID struct offset");
static_assert(offsetof(CFTDZenqQryHisOrderField, ExchangeID) == 27, "CFTDZenqQryHisOrderField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqQryHisOrderField, InvestorID) == 38, "CFTDZenqQryHisOrderField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqQryHisOrderField, OrderSysID) == 57, "CFTDZenqQryHisOrderField::OrderSysID struct offset");
static_assert(offsetof(CFTDZenqQryHisOrderField, InstrumentID) == 88, "CFTDZenqQryHisOrderField::InstrumentID struct offset");
static_assert(offsetof(CFTDZenqQryHisOrderField, OrderStatus) == 129, "CFTDZenqQryHisOrderField::OrderStatus struct offset");
static_assert(offsetof(CFTDZenqQryHisOrderField, OrderType) == 130, "CFTDZenqQryHisOrderField::OrderType struct offset");
static_assert(offsetof(CFTDZenqQryHisOrderField, ClientID) == 131, "CFTDZenqQryHisOrderField::ClientID struct offset");
static_assert(offsetof(CFTDZenqQryHisOrderField, BeginDate) == 150, "CFTDZenqQryHisOrderField::BeginDate struct offset");
static_assert(offsetof(CFTDZenqQryHisOrderField, EndDate) == 159, "CFTDZenqQryHisOrderField::EndDate struct offset");

static void DescribeMembers_CFTDZenqQryHisOrderField() {
  DescribeFtdMembers(CFTDZenqQryHisOrderField::m_Describe, kMembers_CFTDZenqQryHisOrderField);
  REGISTER_FIELD(CFTDZenqQryHisOrderField);
}

void RegisterField_CFTDZenqQryHisOrderField() {
  BuildFtdDescribe(&CFTDZenqQryHisOrderField::m_Describe, 0x3611, sizeof(CFTDZenqQryHisOrderField), "CFTDZenqQryHisOrderField",
                   "\xC0\xFA\xCA\xB7\xB6\xA9\xB5\xA5\xB2\xE9\xD1\xAF", DescribeMembers_CFTDZenqQryHisOrderField);
}

// ---- CFTDZenqQryHisTradeField (0x3612)
static constexpr TFtdMemberSpec kMembers_CFTDZenqQryHisTradeField[] = {
    {MT_CHARS, offsetof(CFTDZenqQryHisTradeField, BrokerID), sizeof(CFTDZenqQryHisTradeField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqQryHisTradeField, UserID), sizeof(CFTDZenqQryHisTradeField::UserID), "UserID"},
    {MT_CHARS, offsetof(CFTDZenqQryHisTradeField, ExchangeID), sizeof(CFTDZenqQryHisTradeField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqQryHisTradeField, InvestorID), sizeof(CFTDZenqQryHisTradeField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqQryHisTradeField, TradeID), sizeof(CFTDZenqQryHisTradeField::TradeID), "TradeID"},
    {MT_CHARS, offsetof(CFTDZenqQryHisTradeField, InstrumentID), sizeof(CFTDZenqQryHisTradeField::InstrumentID), "InstrumentID"},
    {MT_CHARS, offsetof(CFTDZenqQryHisTradeField, ClientID), sizeof(CFTDZenqQryHisTradeField::ClientID), "ClientID"},
    {MT_CHARS, offsetof(CFTDZenqQryHisTradeField, BeginDate), sizeof(CFTDZenqQryHisTradeField::BeginDate), "BeginDate"},
    {MT_CHARS, offsetof(CFTDZenqQryHisTradeField, EndDate), sizeof(CFTDZenqQryHisTradeField::EndDate), "EndDate"},
};
static_assert(sizeof(CFTDZenqQryHisTradeField) == 156, "CFTDZenqQryHisTradeField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqQryHisTradeField) == 156, "CFTDZenqQryHisTradeField wire size");
static_assert(offsetof(CFTDZenqQryHisTradeField, BrokerID) == 0, "CFTDZenqQryHisTradeField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqQryHisTradeField, UserID) == 11, "CFTDZenqQryHisTradeField::UserID struct offset");
static_assert(offsetof(CFTDZenqQryHisTradeField, ExchangeID) == 27, "CFTDZenqQryHisTradeField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqQryHisTradeField, InvestorID) == 38, "CFTDZenqQryHisTradeField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqQryHisTradeField, TradeID) == 57, "CFTDZenqQryHisTradeField::TradeID struct offset");
static_assert(offsetof(CFTDZenqQryHisTradeField, InstrumentID) == 78, "CFTDZenqQryHisTradeField::InstrumentID struct offset");
static_assert(offsetof(CFTDZenqQryHisTradeField, ClientID) == 119, "CFTDZenqQryHisTradeField::ClientID struct offset");
static_assert(offsetof(CFTDZenqQryHisTradeField, BeginDate) == 138, "CFTDZenqQryHisTradeField::BeginDate struct offset");
static_assert(offsetof(CFTDZenqQryHisTradeField, EndDate) == 147, "CFTDZenqQryHisTradeField::EndDate struct offset");

static void DescribeMembers_CFTDZenqQryHisTradeField() {
  DescribeFtdMembers(CFTDZenqQryHisTradeField::m_Describe, kMembers_CFTDZenqQryHisTradeField);
  REGISTER_FIELD(CFTDZenqQryHisTradeField);
}

void RegisterField_CFTDZenqQryHisTradeField() {
  BuildFtdDescribe(&CFTDZenqQryHisTradeField::m_Describe, 0x3612, sizeof(CFTDZenqQryHisTradeField), "CFTDZenqQryHisTradeField",
                   "\xC0\xFA\xCA\xB7\xB3\xC9\xBD\xBB\xB2\xE9\xD1\xAF", DescribeMembers_CFTDZenqQryHisTradeField);
}

// ---- CFTDZenqInvestorAccountChangeField (0x3613)
static constexpr TFtdMemberSpec kMembers_CFTDZenqInvestorAccountChangeField[] = {
    {MT_CHARS, offsetof(CFTDZenqInvestorAccountChangeField, BrokerID), sizeof(CFTDZenqInvestorAccountChangeField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqInvestorAccountChangeField, InvestorID), sizeof(CFTDZenqInvestorAccountChangeField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqInvestorAccountChangeField, AccountID), sizeof(CFTDZenqInvestorAccountChangeField::AccountID), "AccountID"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorAccountChangeField, PreBalance), sizeof(CFTDZenqInvestorAccountChangeField::PreBalance), "PreBalance"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorAccountChangeField, Deposit), sizeof(CFTDZenqInvestorAccountChangeField::Deposit), "Deposit"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorAccountChangeField, Withdraw), sizeof(CFTDZenqInvestorAccountChangeField::Withdraw), "Withdraw"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorAccountChangeField, FrozenMargin), sizeof(CFTDZenqInvestorAccountChangeField::FrozenMargin), "FrozenMargin"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorAccountChangeField, FrozenFee), sizeof(CFTDZenqInvestorAccountChangeField::FrozenFee), "FrozenFee"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorAccountChangeField, FrozenPremium), sizeof(CFTDZenqInvestorAccountChangeField::FrozenPremium), "FrozenPremium"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorAccountChangeField, Fee), sizeof(CFTDZenqInvestorAccountChangeField::Fee), "Fee"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorAccountChangeField, CloseProfit), sizeof(CFTDZenqInvestorAccountChangeField::CloseProfit), "CloseProfit"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorAccountChangeField, PositionProfit), sizeof(CFTDZenqInvestorAccountChangeField::PositionProfit), "PositionProfit"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorAccountChangeField, Available), sizeof(CFTDZenqInvestorAccountChangeField::Available), "Available"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorAccountChangeField, LongFrozenMargin), sizeof(CFTDZenqInvestorAccountChangeField::LongFrozenMargin), "LongFrozenMargin"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorAccountChangeField, ShortFrozenMargin), sizeof(CFTDZenqInvestorAccountChangeField::ShortFrozenMargin), "ShortFrozenMargin"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorAccountChangeField, LongMargin), sizeof(CFTDZenqInvestorAccountChangeField::LongMargin), "LongMargin"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorAccountChangeField, ShortMargin), sizeof(CFTDZenqInvestorAccountChangeField::ShortMargin), "ShortMargin"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorAccountChangeField, ReleaseMargin), sizeof(CFTDZenqInvestorAccountChangeField::ReleaseMargin), "ReleaseMargin"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorAccountChangeField, DynamicRights), sizeof(CFTDZenqInvestorAccountChangeField::DynamicRights), "DynamicRights"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorAccountChangeField, TodayInOut), sizeof(CFTDZenqInvestorAccountChangeField::TodayInOut), "TodayInOut"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorAccountChangeField, Margin), sizeof(CFTDZenqInvestorAccountChangeField::Margin), "Margin"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorAccountChangeField, Premium), sizeof(CFTDZenqInvestorAccountChangeField::Premium), "Premium"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorAccountChangeField, Risk), sizeof(CFTDZenqInvestorAccountChangeField::Risk), "Risk"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorAccountChangeField, PreAvailable), sizeof(CFTDZenqInvestorAccountChangeField::PreAvailable), "PreAvailable"},
    {MT_INT32, offsetof(CFTDZenqInvestorAccountChangeField, TotalFrozenPos), sizeof(CFTDZenqInvestorAccountChangeField::TotalFrozenPos), "TotalFrozenPos"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorAccountChangeField, OtherFee), sizeof(CFTDZenqInvestorAccountChangeField::OtherFee), "OtherFee"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorAccountChangeField, Balance), sizeof(CFTDZenqInvestorAccountChangeField::Balance), "Balance"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorAccountChangeField, Mortgage), sizeof(CFTDZenqInvestorAccountChangeField::Mortgage), "Mortgage"},
    {MT_CHARS, offsetof(CFTDZenqInvestorAccountChangeField, Currency), sizeof(CFTDZenqInvestorAccountChangeField::Currency), "Currency"},
    {MT_CHARS, offsetof(CFTDZenqInvestorAccountChangeField, TradingStatus), sizeof(CFTDZenqInvestorAccountChangeField::TradingStatus), "TradingStatus"},
    {MT_CHARS, offsetof(CFTDZenqInvestorAccountChangeField, MoneyStatus), sizeof(CFTDZenqInvestorAccountChangeField::MoneyStatus), "MoneyStatus"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorAccountChangeField, PreCurrencyPledge), sizeof(CFTDZenqInvestorAccountChangeField::PreCurrencyPledge), "PreCurrencyPledge"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorAccountChangeField, CurrencyPledgeIn), sizeof(CFTDZenqInvestorAccountChangeField::CurrencyPledgeIn), "CurrencyPledgeIn"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorAccountChangeField, CurrencyPledgeOut), sizeof(CFTDZenqInvestorAccountChangeField::CurrencyPledgeOut), "CurrencyPledgeOut"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorAccountChangeField, CurrencyExchangeIn), sizeof(CFTDZenqInvestorAccountChangeField::CurrencyExchangeIn), "CurrencyExchangeIn"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorAccountChangeField, CurrencyExchangeOut), sizeof(CFTDZenqInvestorAccountChangeField::CurrencyExchangeOut), "CurrencyExchangeOut"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorAccountChangeField, FrozenMoney), sizeof(CFTDZenqInvestorAccountChangeField::FrozenMoney), "FrozenMoney"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorAccountChangeField, MinGuarntee), sizeof(CFTDZenqInvestorAccountChangeField::MinGuarntee), "MinGuarntee"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorAccountChangeField, WithdrawRatioAllowed), sizeof(CFTDZenqInvestorAccountChangeField::WithdrawRatioAllowed), "WithdrawRatioAllowed"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorAccountChangeField, DeliveryMargin), sizeof(CFTDZenqInvestorAccountChangeField::DeliveryMargin), "DeliveryMargin"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorAccountChangeField, WithdrawAllowed), sizeof(CFTDZenqInvestorAccountChangeField::WithdrawAllowed), "WithdrawAllowed"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorAccountChangeField, PreDepositEnd), sizeof(CFTDZenqInvestorAccountChangeField::PreDepositEnd), "PreDepositEnd"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorAccountChangeField, PreCurrencyPledgeOut), sizeof(CFTDZenqInvestorAccountChangeField::PreCurrencyPledgeOut), "PreCurrencyPledgeOut"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorAccountChangeField, CurrencyUnPledgeIn), sizeof(CFTDZenqInvestorAccountChangeField::CurrencyUnPledgeIn), "CurrencyUnPledgeIn"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorAccountChangeField, CurrencyUnPledgeOut), sizeof(CFTDZenqInvestorAccountChangeField::CurrencyUnPledgeOut), "CurrencyUnPledgeOut"},
    {MT_CHARS, offsetof(CFTDZenqInvestorAccountChangeField, UserID), sizeof(CFTDZenqInvestorAccountChangeField::UserID), "UserID"},
    {MT_CHARS, offsetof(CFTDZenqInvestorAccountChangeField, HasPosOrTrade), sizeof(CFTDZenqInvestorAccountChangeField::HasPosOrTrade), "HasPosOrTrade"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorAccountChangeField, PositionProfitByDeal), sizeof(CFTDZenqInvestorAccountChangeField::PositionProfitByDeal), "PositionProfitByDeal"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorAccountChangeField, CloseProfitByDeal), sizeof(CFTDZenqInvestorAccountChangeField::CloseProfitByDeal), "CloseProfitByDeal"},
    {MT_CHARS, offsetof(CFTDZenqInvestorAccountChangeField, MoneyCalcCfg), sizeof(CFTDZenqInvestorAccountChangeField::MoneyCalcCfg), "MoneyCalcCfg"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorAccountChangeField, ExchangeOutFrozenMoney), sizeof(CFTDZenqInvestorAccountChangeField::ExchangeOutFrozenMoney), "ExchangeOutFrozenMoney"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorAccountChangeField, ExchangeOpenFrozenMoney), sizeof(CFTDZenqInvestorAccountChangeField::ExchangeOpenFrozenMoney), "ExchangeOpenFrozenMoney"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorAccountChangeField, MarginExchange), sizeof(CFTDZenqInvestorAccountChangeField::MarginExchange), "MarginExchange"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorAccountChangeField, LongMarginExchange), sizeof(CFTDZenqInvestorAccountChangeField::LongMarginExchange), "LongMarginExchange"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorAccountChangeField, ShortMarginExchange), sizeof(CFTDZenqInvestorAccountChangeField::ShortMarginExchange), "ShortMarginExchange"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorAccountChangeField, ReleaseMarginExchange), sizeof(CFTDZenqInvestorAccountChangeField::ReleaseMarginExchange), "ReleaseMarginExchange"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorAccountChangeField, DeliveryMarginExchange), sizeof(CFTDZenqInvestorAccountChangeField::DeliveryMarginExchange), "DeliveryMarginExchange"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorAccountChangeField, LongOptionMarketValue), sizeof(CFTDZenqInvestorAccountChangeField::LongOptionMarketValue), "LongOptionMarketValue"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorAccountChangeField, ShortOptionMarketValue), sizeof(CFTDZenqInvestorAccountChangeField::ShortOptionMarketValue), "ShortOptionMarketValue"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorAccountChangeField, MarketValue), sizeof(CFTDZenqInvestorAccountChangeField::MarketValue), "MarketValue"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorAccountChangeField, TotalFrozen), sizeof(CFTDZenqInvestorAccountChangeField::TotalFrozen), "TotalFrozen"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorAccountChangeField, PremiumIn), sizeof(CFTDZenqInvestorAccountChangeField::PremiumIn), "PremiumIn"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorAccountChangeField, PremiumOut), sizeof(CFTDZenqInvestorAccountChangeField::PremiumOut), "PremiumOut"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorAccountChangeField, FrozenExecFee), sizeof(CFTDZenqInvestorAccountChangeField::FrozenExecFee), "FrozenExecFee"},
};
static_assert(sizeof(CFTDZenqInvestorAccountChangeField) == 544, "CFTDZenqInvestorAccountChangeField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqInvestorAccountChangeField) == 524, "CFTDZenqInvestorAccountChangeField wire size");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, BrokerID) == 0, "CFTDZenqInvestorAccountChangeField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, InvestorID) == 11, "CFTDZenqInvestorAccountChangeField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, AccountID) == 30, "CFTDZenqInvestorAccountChangeField::AccountID struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, PreBalance) == 48, "CFTDZenqInvestorAccountChangeField::PreBalance struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, Deposit) == 56, "CFTDZenqInvestorAccountChangeField::Deposit struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, Withdraw) == 64, "CFTDZenqInvestorAccountChangeField::Withdraw struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, FrozenMargin) == 72, "CFTDZenqInvestorAccountChangeField::FrozenMargin struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, FrozenFee) == 80, "CFTDZenqInvestorAccountChangeField::FrozenFee struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, FrozenPremium) == 88, "CFTDZenqInvestorAccountChangeField::FrozenPremium struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, Fee) == 96, "CFTDZenqInvestorAccountChangeField::Fee struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, CloseProfit) == 104, "CFTDZenqInvestorAccountChangeField::CloseProfit struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, PositionProfit) == 112, "CFTDZenqInvestorAccountChangeField::PositionProfit struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, Available) == 120, "CFTDZenqInvestorAccountChangeField::Available struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, LongFrozenMargin) == 128, "CFTDZenqInvestorAccountChangeField::LongFrozenMargin struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, ShortFrozenMargin) == 136, "CFTDZenqInvestorAccountChangeField::ShortFrozenMargin struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, LongMargin) == 144, "CFTDZenqInvestorAccountChangeField::LongMargin struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, ShortMargin) == 152, "CFTDZenqInvestorAccountChangeField::ShortMargin struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, ReleaseMargin) == 160, "CFTDZenqInvestorAccountChangeField::ReleaseMargin struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, DynamicRights) == 168, "CFTDZenqInvestorAccountChangeField::DynamicRights struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, TodayInOut) == 176, "CFTDZenqInvestorAccountChangeField::TodayInOut struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, Margin) == 184, "CFTDZenqInvestorAccountChangeField::Margin struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, Premium) == 192, "CFTDZenqInvestorAccountChangeField::Premium struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, Risk) == 200, "CFTDZenqInvestorAccountChangeField::Risk struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, PreAvailable) == 208, "CFTDZenqInvestorAccountChangeField::PreAvailable struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, TotalFrozenPos) == 216, "CFTDZenqInvestorAccountChangeField::TotalFrozenPos struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, OtherFee) == 224, "CFTDZenqInvestorAccountChangeField::OtherFee struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, Balance) == 232, "CFTDZenqInvestorAccountChangeField::Balance struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, Mortgage) == 240, "CFTDZenqInvestorAccountChangeField::Mortgage struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, Currency) == 248, "CFTDZenqInvestorAccountChangeField::Currency struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, TradingStatus) == 253, "CFTDZenqInvestorAccountChangeField::TradingStatus struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, MoneyStatus) == 254, "CFTDZenqInvestorAccountChangeField::MoneyStatus struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, PreCurrencyPledge) == 256, "CFTDZenqInvestorAccountChangeField::PreCurrencyPledge struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, CurrencyPledgeIn) == 264, "CFTDZenqInvestorAccountChangeField::CurrencyPledgeIn struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, CurrencyPledgeOut) == 272, "CFTDZenqInvestorAccountChangeField::CurrencyPledgeOut struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, CurrencyExchangeIn) == 280, "CFTDZenqInvestorAccountChangeField::CurrencyExchangeIn struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, CurrencyExchangeOut) == 288, "CFTDZenqInvestorAccountChangeField::CurrencyExchangeOut struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, FrozenMoney) == 296, "CFTDZenqInvestorAccountChangeField::FrozenMoney struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, MinGuarntee) == 304, "CFTDZenqInvestorAccountChangeField::MinGuarntee struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, WithdrawRatioAllowed) == 312, "CFTDZenqInvestorAccountChangeField::WithdrawRatioAllowed struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, DeliveryMargin) == 320, "CFTDZenqInvestorAccountChangeField::DeliveryMargin struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, WithdrawAllowed) == 328, "CFTDZenqInvestorAccountChangeField::WithdrawAllowed struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, PreDepositEnd) == 336, "CFTDZenqInvestorAccountChangeField::PreDepositEnd struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, PreCurrencyPledgeOut) == 344, "CFTDZenqInvestorAccountChangeField::PreCurrencyPledgeOut struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, CurrencyUnPledgeIn) == 352, "CFTDZenqInvestorAccountChangeField::CurrencyUnPledgeIn struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, CurrencyUnPledgeOut) == 360, "CFTDZenqInvestorAccountChangeField::CurrencyUnPledgeOut struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, UserID) == 368, "CFTDZenqInvestorAccountChangeField::UserID struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, HasPosOrTrade) == 384, "CFTDZenqInvestorAccountChangeField::HasPosOrTrade struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, PositionProfitByDeal) == 392, "CFTDZenqInvestorAccountChangeField::PositionProfitByDeal struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, CloseProfitByDeal) == 400, "CFTDZenqInvestorAccountChangeField::CloseProfitByDeal struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, MoneyCalcCfg) == 408, "CFTDZenqInvestorAccountChangeField::MoneyCalcCfg struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, ExchangeOutFrozenMoney) == 432, "CFTDZenqInvestorAccountChangeField::ExchangeOutFrozenMoney struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, ExchangeOpenFrozenMoney) == 440, "CFTDZenqInvestorAccountChangeField::ExchangeOpenFrozenMoney struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, MarginExchange) == 448, "CFTDZenqInvestorAccountChangeField::MarginExchange struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, LongMarginExchange) == 456, "CFTDZenqInvestorAccountChangeField::LongMarginExchange struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, ShortMarginExchange) == 464, "CFTDZenqInvestorAccountChangeField::ShortMarginExchange struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, ReleaseMarginExchange) == 472, "CFTDZenqInvestorAccountChangeField::ReleaseMarginExchange struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, DeliveryMarginExchange) == 480, "CFTDZenqInvestorAccountChangeField::DeliveryMarginExchange struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, LongOptionMarketValue) == 488, "CFTDZenqInvestorAccountChangeField::LongOptionMarketValue struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, ShortOptionMarketValue) == 496, "CFTDZenqInvestorAccountChangeField::ShortOptionMarketValue struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, MarketValue) == 504, "CFTDZenqInvestorAccountChangeField::MarketValue struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, TotalFrozen) == 512, "CFTDZenqInvestorAccountChangeField::TotalFrozen struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, PremiumIn) == 520, "CFTDZenqInvestorAccountChangeField::PremiumIn struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, PremiumOut) == 528, "CFTDZenqInvestorAccountChangeField::PremiumOut struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, FrozenExecFee) == 536, "CFTDZenqInvestorAccountChangeField::FrozenExecFee struct offset");

static void DescribeMembers_CFTDZenqInvestorAccountChangeField() {
  DescribeFtdMembers(CFTDZenqInvestorAccountChangeField::m_Describe, kMembers_CFTDZenqInvestorAccountChangeField);
  REGISTER_FIELD(CFTDZenqInvestorAccountChangeField);
}

void RegisterField_CFTDZenqInvestorAccountChangeField() {
  BuildFtdDescribe(&CFTDZenqInvestorAccountChangeField::m_Describe, 0x3613, sizeof(CFTDZenqInvestorAccountChangeField), "CFTDZenqInvestorAccountChangeField",
                   "\xD7\xCA\xBD\xF0\xB1\xE4\xBB\xAF", DescribeMembers_CFTDZenqInvestorAccountChangeField);
}

// ---- CFTDZenqClientPositionChangeField (0x3614)
static constexpr TFtdMemberSpec kMembers_CFTDZenqClientPositionChangeField[] = {
    {MT_CHARS, offsetof(CFTDZenqClientPositionChangeField, BrokerID), sizeof(CFTDZenqClientPositionChangeField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqClientPositionChangeField, ExchangeID), sizeof(CFTDZenqClientPositionChangeField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqClientPositionChangeField, InvestorID), sizeof(CFTDZenqClientPositionChangeField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqClientPositionChangeField, InstrumentID), sizeof(CFTDZenqClientPositionChangeField::InstrumentID), "InstrumentID"},
    {MT_CHARS, offsetof(CFTDZenqClientPositionChangeField, ClientID), sizeof(CFTDZenqClientPositionChangeField::ClientID), "ClientID"},
    {MT_CHARS, offsetof(CFTDZenqClientPositionChangeField, Direction), sizeof(CFTDZenqClientPositionChangeField::Direction), "Direction"},
    {MT_CHARS, offsetof(CFTDZenqClientPositionChangeField, HedgeFlag), sizeof(CFTDZenqClientPositionChangeField::HedgeFlag), "HedgeFlag"},
    {MT_DOUBLE, offsetof(CFTDZenqClientPositionChangeField, PreSettlementPrice), sizeof(CFTDZenqClientPositionChangeField::PreSettlementPrice), "PreSettlementPrice"},
    {MT_INT32, offsetof(CFTDZenqClientPositionChangeField, PrePosition), sizeof(CFTDZenqClientPositionChangeField::PrePosition), "PrePosition"},
    {MT_INT32, offsetof(CFTDZenqClientPositionChangeField, Position), sizeof(CFTDZenqClientPositionChangeField::Position), "Position"},
    {MT_INT32, offsetof(CFTDZenqClientPositionChangeField, OpenPosition), sizeof(CFTDZenqClientPositionChangeField::OpenPosition), "OpenPosition"},
    {MT_INT32, offsetof(CFTDZenqClientPositionChangeField, ClosePosition), sizeof(CFTDZenqClientPositionChangeField::ClosePosition), "ClosePosition"},
    {MT_INT32, offsetof(CFTDZenqClientPositionChangeField, LegPosition), sizeof(CFTDZenqClientPositionChangeField::LegPosition), "LegPosition"},
    {MT_INT32, offsetof(CFTDZenqClientPositionChangeField, CombPosition), sizeof(CFTDZenqClientPositionChangeField::CombPosition), "CombPosition"},
    {MT_INT32, offsetof(CFTDZenqClientPositionChangeField, YdPositionRemain), sizeof(CFTDZenqClientPositionChangeField::YdPositionRemain), "YdPositionRemain"},
    {MT_INT32, offsetof(CFTDZenqClientPositionChangeField, TodayPositionRemain), sizeof(CFTDZenqClientPositionChangeField::TodayPositionRemain), "TodayPositionRemain"},
    {MT_INT32, offsetof(CFTDZenqClientPositionChangeField, FrozenOpenPosition), sizeof(CFTDZenqClientPositionChangeField::FrozenOpenPosition), "FrozenOpenPosition"},
    {MT_INT32, offsetof(CFTDZenqClientPositionChangeField, FrozenClosingPosition), sizeof(CFTDZenqClientPositionChangeField::FrozenClosingPosition), "FrozenClosingPosition"},
    {MT_INT32, offsetof(CFTDZenqClientPositionChangeField, FrozenClosingYdPosition), sizeof(CFTDZenqClientPositionChangeField::FrozenClosingYdPosition), "FrozenClosingYdPosition"},
    {MT_INT32, offsetof(CFTDZenqClientPositionChangeField, FrozenClosingTodayPosition), sizeof(CFTDZenqClientPositionChangeField::FrozenClosingTodayPosition), "FrozenClosingTodayPosition"},
    {MT_INT32, offsetof(CFTDZenqClientPositionChangeField, FrozenExecPosition), sizeof(CFTDZenqClientPositionChangeField::FrozenExecPosition), "FrozenExecPosition"},
    {MT_INT32, offsetof(CFTDZenqClientPositionChangeField, FrozenAbandonExecPosition), sizeof(CFTDZenqClientPositionChangeField::FrozenAbandonExecPosition), "FrozenAbandonExecPosition"},
    {MT_DOUBLE, offsetof(CFTDZenqClientPositionChangeField, UsedMargin), sizeof(CFTDZenqClientPositionChangeField::UsedMargin), "UsedMargin"},
    {MT_DOUBLE, offsetof(CFTDZenqClientPositionChangeField, FrozenMargin), sizeof(CFTDZenqClientPositionChangeField::FrozenMargin), "FrozenMargin"},
    {MT_DOUBLE, offsetof(CFTDZenqClientPositionChangeField, LegUsedMargin), sizeof(CFTDZenqClientPositionChangeField::LegUsedMargin), "LegUsedMargin"},
    {MT_DOUBLE, offsetof(CFTDZenqClientPositionChangeField, LegFrozenMargin), sizeof(CFTDZenqClientPositionChangeField::LegFrozenMargin), "LegFrozenMargin"},
    {MT_DOUBLE, offsetof(CFTDZenqClientPositionChangeField, CombUsedMargin), sizeof(CFTDZenqClientPositionChangeField::CombUsedMargin), "CombUsedMargin"},
    {MT_DOUBLE, offsetof(CFTDZenqClientPositionChangeField, CombFrozenMargin), sizeof(CFTDZenqClientPositionChangeField::CombFrozenMargin), "CombFrozenMargin"},
    {MT_DOUBLE, offsetof(CFTDZenqClientPositionChangeField, UsedMarginExchange), sizeof(CFTDZenqClientPositionChangeField::UsedMarginExchange), "UsedMarginExchange"},
    {MT_DOUBLE, offsetof(CFTDZenqClientPositionChangeField, LegUsedMarginExchange), sizeof(CFTDZenqClientPositionChangeField::LegUsedMarginExchange), "LegUsedMarginExchange"},
    {MT_DOUBLE, offsetof(CFTDZenqClientPositionChangeField, CombUsedMarginExchange), sizeof(CFTDZenqClientPositionChangeField::CombUsedMarginExchange), "CombUsedMarginExchange"},
    {MT_DOUBLE, offsetof(CFTDZenqClientPositionChangeField, PositionCostByDeal), sizeof(CFTDZenqClientPositionChangeField::PositionCostByDeal), "PositionCostByDeal"},
    {MT_DOUBLE, offsetof(CFTDZenqClientPositionChangeField, PositionCostBySettl), sizeof(CFTDZenqClientPositionChangeField::PositionCostBySettl), "PositionCostBySettl"},
    {MT_DOUBLE, offsetof(CFTDZenqClientPositionChangeField, PositionProfitPrice), sizeof(CFTDZenqClientPositionChangeField::PositionProfitPrice), "PositionProfitPrice"},
    {MT_DOUBLE, offsetof(CFTDZenqClientPositionChangeField, CloseProfitBySettl), sizeof(CFTDZenqClientPositionChangeField::CloseProfitBySettl), "CloseProfitBySettl"},
    {MT_DOUBLE, offsetof(CFTDZenqClientPositionChangeField, CloseProfitByDeal), sizeof(CFTDZenqClientPositionChangeField::CloseProfitByDeal), "CloseProfitByDeal"},
    {MT_DOUBLE, offsetof(CFTDZenqClientPositionChangeField, PositionProfitBySettl), sizeof(CFTDZenqClientPositionChangeField::PositionProfitBySettl), "PositionProfitBySettl"},
    {MT_DOUBLE, offsetof(CFTDZenqClientPositionChangeField, PositionProfitByDeal), sizeof(CFTDZenqClientPositionChangeField::PositionProfitByDeal), "PositionProfitByDeal"},
    {MT_CHARS, offsetof(CFTDZenqClientPositionChangeField, Currency), sizeof(CFTDZenqClientPositionChangeField::Currency), "Currency"},
    {MT_DOUBLE, offsetof(CFTDZenqClientPositionChangeField, OptMarketValue), sizeof(CFTDZenqClientPositionChangeField::OptMarketValue), "OptMarketValue"},
    {MT_DOUBLE, offsetof(CFTDZenqClientPositionChangeField, TASPositionCost), sizeof(CFTDZenqClientPositionChangeField::TASPositionCost), "TASPositionCost"},
    {MT_INT32, offsetof(CFTDZenqClientPositionChangeField, TASPosition), sizeof(CFTDZenqClientPositionChangeField::TASPosition), "TASPosition"},
    {MT_DOUBLE, offsetof(CFTDZenqClientPositionChangeField, InOutTheMoneyValue), sizeof(CFTDZenqClientPositionChangeField::InOutTheMoneyValue), "InOutTheMoneyValue"},
    {MT_CHARS, offsetof(CFTDZenqClientPositionChangeField, UserID), sizeof(CFTDZenqClientPositionChangeField::UserID), "UserID"},
    {MT_INT32, offsetof(CFTDZenqClientPositionChangeField, TodayFrozenExecPosition), sizeof(CFTDZenqClientPositionChangeField::TodayFrozenExecPosition), "TodayFrozenExecPosition"},
    {MT_INT32, offsetof(CFTDZenqClientPositionChangeField, YdFrozenExecPosition), sizeof(CFTDZenqClientPositionChangeField::YdFrozenExecPosition), "YdFrozenExecPosition"},
    {MT_INT32, offsetof(CFTDZenqClientPositionChangeField, TodayFrozenAbandonExecPosition), sizeof(CFTDZenqClientPositionChangeField::TodayFrozenAbandonExecPosition), "TodayFrozenAbandonExecPosition"},
    {MT_INT32, offsetof(CFTDZenqClientPositionChangeField, YdFrozenAbandonExecPosition), sizeof(CFTDZenqClientPositionChangeField::YdFrozenAbandonExecPosition), "YdFrozenAbandonExecPosition"},
};
static_assert(sizeof(CFTDZenqClientPositionChangeField) == 368, "CFTDZenqClientPositionChangeField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqClientPositionChangeField) == 360, "CFTDZenqClientPositionChangeField wire size");
static_assert(offsetof(CFTDZenqClientPositionChangeField, BrokerID) == 0, "CFTDZenqClientPositionChangeField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqClientPositionChangeField, ExchangeID) == 11, "CFTDZenqClientPositionChangeField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqClientPositionChangeField, InvestorID) == 22, "CFTDZenqClientPositionChangeField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqClientPositionChangeField, InstrumentID) == 41, "CFTDZenqClientPositionChangeField::InstrumentID struct offset");
static_assert(offsetof(CFTDZenqClientPositionChangeField, ClientID) == 82, "CFTDZenqClientPositionChangeField::ClientID struct offset");
static_assert(offsetof(CFTDZenqClientPositionChangeField, Direction) == 101, "CFTDZenqClientPositionChangeField::Direction struct offset");
static_assert(offsetof(CFTDZenqClientPositionChangeField, HedgeFlag) == 102, "CFTDZenqClientPositionChangeField::HedgeFlag struct offset");
static_assert(offsetof(CFTDZenqClientPositionChangeField, PreSettlementPrice) == 104, "CFTDZenqClientPositionChangeField::PreSettlementPrice struct offset");
static_assert(offsetof(CFTDZenqClientPositionChangeField, PrePosition) == 112, "CFTDZenqClientPositionChangeField::PrePosition struct offset");
static_assert(offsetof(CFTDZenqClientPositionChangeField, Position) == 116, "CFTDZenqClientPositionChangeField::Position struct offset");
static_assert(offsetof(CFTDZenqClientPositionChangeField, OpenPosition) == 120, "CFTDZenqClientPositionChangeField::OpenPosition struct offset");
static_assert(offsetof(CFTDZenqClientPositionChangeField, ClosePosition) == 124, "CFTDZenqClientPositionChangeField::ClosePosition struct offset");
static_assert(offsetof(CFTDZenqClientPositionChangeField, LegPosition) == 128, "CFTDZenqClientPositionChangeField::LegPosition struct offset");
static_assert(offsetof(CFTDZenqClientPositionChangeField, CombPosition) == 132, "CFTDZenqClientPositionChangeField::CombPosition struct offset");
static_assert(offsetof(CFTDZenqClientPositionChangeField, YdPositionRemain) == 136, "CFTDZenqClientPositionChangeField::YdPositionRemain struct offset");
static_assert(offsetof(CFTDZenqClientPositionChangeField, TodayPositionRemain) == 140, "CFTDZenqClientPositionChangeField::TodayPositionRemain struct offset");
static_assert(offsetof(CFTDZenqClientPositionChangeField, FrozenOpenPosition) == 144, "CFTDZenqClientPositionChangeField::FrozenOpenPosition struct offset");
static_assert(offsetof(CFTDZenqClientPositionChangeField, FrozenClosingPosition) == 148, "CFTDZenqClientPositionChangeField::FrozenClosingPosition struct offset");
static_assert(offsetof(CFTDZenqClientPositionChangeField, FrozenClosingYdPosition) == 152, "CFTDZenqClientPositionChangeField::FrozenClosingYdPosition struct offset");
static_assert(offsetof(CFTDZenqClientPositionChangeField, FrozenClosingTodayPosition) == 156, "CFTDZenqClientPositionChangeField::FrozenClosingTodayPosition struct offset");
static_assert(offsetof(CFTDZenqClientPositionChangeField, FrozenExecPosition) == 160, "CFTDZenqClientPositionChangeField::FrozenExecPosition struct offset");
static_assert(offsetof(CFTDZenqClientPositionChangeField, FrozenAbandonExecPosition) == 164, "CFTDZenqClientPositionChangeField::FrozenAbandonExecPosition struct offset");
static_assert(offsetof(CFTDZenqClientPositionChangeField, UsedMargin) == 168, "CFTDZenqClientPositionChangeField::UsedMargin struct offset");
static_assert(offsetof(CFTDZenqClientPositionChangeField, FrozenMargin) == 176, "CFTDZenqClientPositionChangeField::FrozenMargin struct offset");
static_assert(offsetof(CFTDZenqClientPositionChangeField, LegUsedMargin) == 184, "CFTDZenqClientPositionChangeField::LegUsedMargin struct offset");
static_assert(offsetof(CFTDZenqClientPositionChangeField, LegFrozenMargin) == 192, "CFTDZenqClientPositionChangeField::LegFrozenMargin struct offset");
static_assert(offsetof(CFTDZenqClientPositionChangeField, CombUsedMargin) == 200, "CFTDZenqClientPositionChangeField::CombUsedMargin struct offset");
static_assert(offsetof(CFTDZenqClientPositionChangeField, CombFrozenMargin) == 208, "CFTDZenqClientPositionChangeField::CombFrozenMargin struct offset");
static_assert(offsetof(CFTDZenqClientPositionChangeField, UsedMarginExchange) == 216, "CFTDZenqClientPositionChangeField::UsedMarginExchange struct offset");
static_assert(offsetof(CFTDZenqClientPositionChangeField, LegUsedMarginExchange) == 224, "CFTDZenqClientPositionChangeField::LegUsedMarginExchange struct offset");
static_assert(offsetof(CFTDZenqClientPositionChangeField, CombUsedMarginExchange) == 232, "CFTDZenqClientPositionChangeField::CombUsedMarginExchange struct offset");
static_assert(offsetof(CFTDZenqClientPositionChangeField, PositionCostByDeal) == 240, "CFTDZenqClientPositionChangeField::PositionCostByDeal struct offset");
static_assert(offsetof(CFTDZenqClientPositionChangeField, PositionCostBySettl) == 248, "CFTDZenqClientPositionChangeField::PositionCostBySettl struct offset");
static_assert(offsetof(CFTDZenqClientPositionChangeField, PositionProfitPrice) == 256, "CFTDZenqClientPositionChangeField::PositionProfitPrice struct offset");
static_assert(offsetof(CFTDZenqClientPositionChangeField, CloseProfitBySettl) == 264, "CFTDZenqClientPositionChangeField::CloseProfitBySettl struct offset");
static_assert(offsetof(CFTDZenqClientPositionChangeField, CloseProfitByDeal) == 272, "CFTDZenqClientPositionChangeField::CloseProfitByDeal struct offset");
static_assert(offsetof(CFTDZenqClientPositionChangeField, PositionProfitBySettl) == 280, "CFTDZenqClientPositionChangeField::PositionProfitBySettl struct offset");
static_assert(offsetof(CFTDZenqClientPositionChangeField, PositionProfitByDeal) == 288, "CFTDZenqClientPositionChangeField::PositionProfitByDeal struct offset");
static_assert(offsetof(CFTDZenqClientPositionChangeField, Currency) == 296, "CFTDZenqClientPositionChangeField::Currency struct offset");
static_assert(offsetof(CFTDZenqClientPositionChangeField, OptMarketValue) == 304, "CFTDZenqClientPositionChangeField::OptMarketValue struct offset");
static_assert(offsetof(CFTDZenqClientPositionChangeField, TASPositionCost) == 312, "CFTDZenqClientPositionChangeField::TASPositionCost struct offset");
static_assert(offsetof(CFTDZenqClientPositionChangeField, TASPosition) == 320, "CFTDZenqClientPositionChangeField::TASPosition struct offset");
static_assert(offsetof(CFTDZenqClientPositionChangeField, InOutTheMoneyValue) == 328, "CFTDZenqClientPositionChangeField::InOutTheMoneyValue struct offset");
static_assert(offsetof(CFTDZenqClientPositionChangeField, UserID) == 336, "CFTDZenqClientPositionChangeField::UserID struct offset");
static_assert(offsetof(CFTDZenqClientPositionChangeField, TodayFrozenExecPosition) == 352, "CFTDZenqClientPositionChangeField::TodayFrozenExecPosition struct offset");
static_assert(offsetof(CFTDZenqClientPositionChangeField, YdFrozenExecPosition) == 356, "CFTDZenqClientPositionChangeField::YdFrozenExecPosition struct offset");
static_assert(offsetof(CFTDZenqClientPositionChangeField, TodayFrozenAbandonExecPosition) == 360, "CFTDZenqClientPositionChangeField::TodayFrozenAbandonExecPosition struct offset");
static_assert(offsetof(CFTDZenqClientPositionChangeField, YdFrozenAbandonExecPosition) == 364, "CFTDZenqClientPositionChangeField::YdFrozenAbandonExecPosition struct offset");

static void DescribeMembers_CFTDZenqClientPositionChangeField() {
  DescribeFtdMembers(CFTDZenqClientPositionChangeField::m_Describe, kMembers_CFTDZenqClientPositionChangeField);
  REGISTER_FIELD(CFTDZenqClientPositionChangeField);
}

void RegisterField_CFTDZenqClientPositionChangeField() {
  BuildFtdDescribe(&CFTDZenqClientPositionChangeField::m_Describe, 0x3614, sizeof(CFTDZenqClientPositionChangeField), "CFTDZenqClientPositionChangeField",
                   "\xB3\xD6\xB2\xD6\xB1\xE4\xBB\xAF", DescribeMembers_CFTDZenqClientPositionChangeField);
}

// ---- CFTDZenqEnableRtnMoneyPositoinChangeField (0x3615)
static constexpr TFtdMemberSpec kMembers_CFTDZenqEnableRtnMoneyPositoinChangeField[] = {
    {MT_INT32, offsetof(CFTDZenqEnableRtnMoneyPositoinChangeField, TradeMoneyChangeFlag), sizeof(CFTDZenqEnableRtnMoneyPositoinChangeField::TradeMoneyChangeFlag), "TradeMoneyChangeFlag"},
    {MT_INT32, offsetof(CFTDZenqEnableRtnMoneyPositoinChangeField, MDMoneyChangeFlag), sizeof(CFTDZenqEnableRtnMoneyPositoinChangeField::MDMoneyChangeFlag), "MDMoneyChangeFlag"},
    {MT_INT32, offsetof(CFTDZenqEnableRtnMoneyPositoinChangeField, TradePositiioinChangeFlag), sizeof(CFTDZenqEnableRtnMoneyPositoinChangeField::TradePositiioinChangeFlag), "TradePositiioinChangeFlag"},
    {MT_INT32, offsetof(CFTDZenqEnableRtnMoneyPositoinChangeField, MDPositiioinChangeFlag), sizeof(CFTDZenqEnableRtnMoneyPositoinChangeField::MDPositiioinChangeFlag), "MDPositiioinChangeFlag"},
};
static_assert(sizeof(CFTDZenqEnableRtnMoneyPositoinChangeField) == 16, "CFTDZenqEnableRtnMoneyPositoinChangeField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqEnableRtnMoneyPositoinChangeField) == 16, "CFTDZenqEnableRtnMoneyPositoinChangeField wire size");
static_assert(offsetof(CFTDZenqEnableRtnMoneyPositoinChangeField, TradeMoneyChangeFlag) == 0, "CFTDZenqEnableRtnMoneyPositoinChangeField::TradeMoneyChangeFlag struct offset");
static_assert(offsetof(CFTDZenqEnableRtnMoneyPositoinChangeField, MDMoneyChangeFlag) == 4, "CFTDZenqEnableRtnMoneyPositoinChangeField::MDMoneyChangeFlag struct offset");
static_assert(offsetof(CFTDZenqEnableRtnMoneyPositoinChangeField, TradePositiioinChangeFlag) == 8, "CFTDZenqEnableRtnMoneyPositoinChangeField::TradePositiioinChangeFlag struct offset");
static_assert(offsetof(CFTDZenqEnableRtnMoneyPositoinChangeField, MDPositiioinChangeFlag) == 12, "CFTDZenqEnableRtnMoneyPositoinChangeField::MDPositiioinChangeFlag struct offset");

static void DescribeMembers_CFTDZenqEnableRtnMoneyPositoinChangeField() {
  DescribeFtdMembers(CFTDZenqEnableRtnMoneyPositoinChangeField::m_Describe, kMembers_CFTDZenqEnableRtnMoneyPositoinChangeField);
  REGISTER_FIELD(CFTDZenqEnableRtnMoneyPositoinChangeField);
}

void RegisterField_CFTDZenqEnableRtnMoneyPositoinChangeField() {
  BuildFtdDescribe(&CFTDZenqEnableRtnMoneyPositoinChangeField::m_Describe, 0x3615, sizeof(CFTDZenqEnableRtnMoneyPositoinChangeField), "CFTDZenqEnableRtnMoneyPositoinChangeField",
                   "\xD4\xCA\xD0\xED\xB3\xD6\xB2\xD6\xB1\xE4\xBB\xAF\xCD\xA8\xD6\xAA", DescribeMembers_CFTDZenqEnableRtnMoneyPositoinChangeField);
}

// ---- CFTDZenqCurrencyPledgeField (0x3616)
static constexpr TFtdMemberSpec kMembers_CFTDZenqCurrencyPledgeField[] = {
    {MT_CHARS, offsetof(CFTDZenqCurrencyPledgeField, BrokerID), sizeof(CFTDZenqCurrencyPledgeField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqCurrencyPledgeField, AccountID), sizeof(CFTDZenqCurrencyPledgeField::AccountID), "AccountID"},
    {MT_CHARS, offsetof(CFTDZenqCurrencyPledgeField, AccountSeqNo), sizeof(CFTDZenqCurrencyPledgeField::AccountSeqNo), "AccountSeqNo"},
    {MT_CHARS, offsetof(CFTDZenqCurrencyPledgeField, SrcCurrency), sizeof(CFTDZenqCurrencyPledgeField::SrcCurrency), "SrcCurrency"},
    {MT_DOUBLE, offsetof(CFTDZenqCurrencyPledgeField, SrcAmount), sizeof(CFTDZenqCurrencyPledgeField::SrcAmount), "SrcAmount"},
    {MT_CHARS, offsetof(CFTDZenqCurrencyPledgeField, DestCurrency), sizeof(CFTDZenqCurrencyPledgeField::DestCurrency), "DestCurrency"},
    {MT_DOUBLE, offsetof(CFTDZenqCurrencyPledgeField, DestAmount), sizeof(CFTDZenqCurrencyPledgeField::DestAmount), "DestAmount"},
    {MT_CHARS, offsetof(CFTDZenqCurrencyPledgeField, Action), sizeof(CFTDZenqCurrencyPledgeField::Action), "Action"},
    {MT_CHARS, offsetof(CFTDZenqCurrencyPledgeField, TradingDay), sizeof(CFTDZenqCurrencyPledgeField::TradingDay), "TradingDay"},
    {MT_CHARS, offsetof(CFTDZenqCurrencyPledgeField, TradingTime), sizeof(CFTDZenqCurrencyPledgeField::TradingTime), "TradingTime"},
};
static_assert(sizeof(CFTDZenqCurrencyPledgeField) == 104, "CFTDZenqCurrencyPledgeField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqCurrencyPledgeField) == 90, "CFTDZenqCurrencyPledgeField wire size");
static_assert(offsetof(CFTDZenqCurrencyPledgeField, BrokerID) == 0, "CFTDZenqCurrencyPledgeField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqCurrencyPledgeField, AccountID) == 11, "CFTDZenqCurrencyPledgeField::AccountID struct offset");
static_assert(offsetof(CFTDZenqCurrencyPledgeField, AccountSeqNo) == 24, "CFTDZenqCurrencyPledgeField::AccountSeqNo struct offset");
static_assert(offsetof(CFTDZenqCurrencyPledgeField, SrcCurrency) == 45, "CFTDZenqCurrencyPledgeField::SrcCurrency struct offset");
static_assert(offsetof(CFTDZenqCurrencyPledgeField, SrcAmount) == 56, "CFTDZenqCurrencyPledgeField::SrcAmount struct offset");
static_assert(offsetof(CFTDZenqCurrencyPledgeField, DestCurrency) == 64, "CFTDZenqCurrencyPledgeField::DestCurrency struct offset");
static_assert(offsetof(CFTDZenqCurrencyPledgeField, DestAmount) == 72, "CFTDZenqCurrencyPledgeField::DestAmount struct offset");
static_assert(offsetof(CFTDZenqCurrencyPledgeField, Action) == 80, "CFTDZenqCurrencyPledgeField::Action struct offset");
static_assert(offsetof(CFTDZenqCurrencyPledgeField, TradingDay) == 81, "CFTDZenqCurrencyPledgeField::TradingDay struct offset");
static_assert(offsetof(CFTDZenqCurrencyPledgeField, TradingTime) == 90, "CFTDZenqCurrencyPledgeField::TradingTime struct offset");

static void DescribeMembers_CFTDZenqCurrencyPledgeField() {
  DescribeFtdMembers(CFTDZenqCurrencyPledgeField::m_Describe, kMembers_CFTDZenqCurrencyPledgeField);
  REGISTER_FIELD(CFTDZenqCurrencyPledgeField);
}

void RegisterField_CFTDZenqCurrencyPledgeField() {
  BuildFtdDescribe(&CFTDZenqCurrencyPledgeField::m_Describe, 0x3616, sizeof(CFTDZenqCurrencyPledgeField), "CFTDZenqCurrencyPledgeField",
                   "\xBB\xF5\xB1\xD2\xD6\xCA\xD1\xBA", DescribeMembers_CFTDZenqCurrencyPledgeField);
}

// ---- CFTDZenqQryOrderFailedField (0x3617)
static constexpr TFtdMemberSpec kMembers_CFTDZenqQryOrderFailedField[] = {
    {MT_CHARS, offsetof(CFTDZenqQryOrderFailedField, BrokerID), sizeof(CFTDZenqQryOrderFailedField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqQryOrderFailedField, UserID), sizeof(CFTDZenqQryOrderFailedField::UserID), "UserID"},
    {MT_CHARS, offsetof(CFTDZenqQryOrderFailedField, ExchangeID), sizeof(CFTDZenqQryOrderFailedField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqQryOrderFailedField, InvestorID), sizeof(CFTDZenqQryOrderFailedField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqQryOrderFailedField, UserOrderLocalID), sizeof(CFTDZenqQryOrderFailedField::UserOrderLocalID), "UserOrderLocalID"},
    {MT_CHARS, offsetof(CFTDZenqQryOrderFailedField, InstrumentID), sizeof(CFTDZenqQryOrderFailedField::InstrumentID), "InstrumentID"},
    {MT_CHARS, offsetof(CFTDZenqQryOrderFailedField, OrderType), sizeof(CFTDZenqQryOrderFailedField::OrderType), "OrderType"},
    {MT_CHARS, offsetof(CFTDZenqQryOrderFailedField, ClientID), sizeof(CFTDZenqQryOrderFailedField::ClientID), "ClientID"},
};
static_assert(sizeof(CFTDZenqQryOrderFailedField) == 139, "CFTDZenqQryOrderFailedField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqQryOrderFailedField) == 139, "CFTDZenqQryOrderFailedField wire size");
static_assert(offsetof(CFTDZenqQryOrderFailedField, BrokerID) == 0, "CFTDZenqQryOrderFailedField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqQryOrderFailedField, UserID) == 11, "CFTDZenqQryOrderFailedField::UserID struct offset");
static_assert(offsetof(CFTDZenqQryOrderFailedField, ExchangeID) == 27, "CFTDZenqQryOrderFailedField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqQryOrderFailedField, InvestorID) == 38, "CFTDZenqQryOrderFailedField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqQryOrderFailedField, UserOrderLocalID) == 57, "CFTDZenqQryOrderFailedField::UserOrderLocalID struct offset");
static_assert(offsetof(CFTDZenqQryOrderFailedField, InstrumentID) == 78, "CFTDZenqQryOrderFailedField::InstrumentID struct offset");
static_assert(offsetof(CFTDZenqQryOrderFailedField, OrderType) == 119, "CFTDZenqQryOrderFailedField::OrderType struct offset");
static_assert(offsetof(CFTDZenqQryOrderFailedField, ClientID) == 120, "CFTDZenqQryOrderFailedField::ClientID struct offset");

static void DescribeMembers_CFTDZenqQryOrderFailedField() {
  DescribeFtdMembers(CFTDZenqQryOrderFailedField::m_Describe, kMembers_CFTDZenqQryOrderFailedField);
  REGISTER_FIELD(CFTDZenqQryOrderFailedField);
}

void RegisterField_CFTDZenqQryOrderFailedField() {
  BuildFtdDescribe(&CFTDZenqQryOrderFailedField::m_Describe, 0x3617, sizeof(CFTDZenqQryOrderFailedField), "CFTDZenqQryOrderFailedField",
                   "\xB4\xED\xB5\xA5\xB2\xE9\xD1\xAF\xC7\xEB\xC7\xF3", DescribeMembers_CFTDZenqQryOrderFailedField);
}

// ---- CFTDZenqOrderInsertFailedField (0x3618)
static constexpr TFtdMemberSpec kMembers_CFTDZenqOrderInsertFailedField[] = {
    {MT_CHARS, offsetof(CFTDZenqOrderInsertFailedField, BrokerID), sizeof(CFTDZenqOrderInsertFailedField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqOrderInsertFailedField, ExchangeID), sizeof(CFTDZenqOrderInsertFailedField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqOrderInsertFailedField, OrderSysID), sizeof(CFTDZenqOrderInsertFailedField::OrderSysID), "OrderSysID"},
    {MT_CHARS, offsetof(CFTDZenqOrderInsertFailedField, InvestorID), sizeof(CFTDZenqOrderInsertFailedField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqOrderInsertFailedField, UserID), sizeof(CFTDZenqOrderInsertFailedField::UserID), "UserID"},
    {MT_INT32, offsetof(CFTDZenqOrderInsertFailedField, SeatNo), sizeof(CFTDZenqOrderInsertFailedField::SeatNo), "SeatNo"},
    {MT_CHARS, offsetof(CFTDZenqOrderInsertFailedField, InstrumentID), sizeof(CFTDZenqOrderInsertFailedField::InstrumentID), "InstrumentID"},
    {MT_CHARS, offsetof(CFTDZenqOrderInsertFailedField, UserOrderLocalID), sizeof(CFTDZenqOrderInsertFailedField::UserOrderLocalID), "UserOrderLocalID"},
    {MT_CHARS, offsetof(CFTDZenqOrderInsertFailedField, OrderPriceType), sizeof(CFTDZenqOrderInsertFailedField::OrderPriceType), "OrderPriceType"},
    {MT_CHARS, offsetof(CFTDZenqOrderInsertFailedField, Direction), sizeof(CFTDZenqOrderInsertFailedField::Direction), "Direction"},
    {MT_CHARS, offsetof(CFTDZenqOrderInsertFailedField, OffsetFlag), sizeof(CFTDZenqOrderInsertFailedField::OffsetFlag), "OffsetFlag"},
    {MT_CHARS, offsetof(CFTDZenqOrderInsertFailedField, HedgeFlag), sizeof(CFTDZenqOrderInsertFailedField::HedgeFlag), "HedgeFlag"},
    {MT_DOUBLE, offsetof(CFTDZenqOrderInsertFailedField, LimitPrice), sizeof(CFTDZenqOrderInsertFailedField::LimitPrice), "LimitPrice"},
    {MT_INT32, offsetof(CFTDZenqOrderInsertFailedField, Volume), sizeof(CFTDZenqOrderInsertFailedField::Volume), "Volume"},
    {MT_CHARS, offsetof(CFTDZenqOrderInsertFailedField, TimeCondition), sizeof(CFTDZenqOrderInsertFailedField::TimeCondition), "TimeCondition"},
    {MT_CHARS, offsetof(CFTDZenqOrderInsertFailedField, GTDDate), sizeof(CFTDZenqOrderInsertFailedField::GTDDate), "GTDDate"},
    {MT_CHARS, offsetof(CFTDZenqOrderInsertFailedField, VolumeCondition), sizeof(CFTDZenqOrderInsertFailedField::VolumeCondition), "VolumeCondition"},
    {MT_INT32, offsetof(CFTDZenqOrderInsertFailedField, MinVolume), sizeof(CFTDZenqOrderInsertFailedField::MinVolume), "MinVolume"},
    {MT_DOUBLE, offsetof(CFTDZenqOrderInsertFailedField, StopPrice), sizeof(CFTDZenqOrderInsertFailedField::StopPrice), "StopPrice"},
    {MT_CHARS, offsetof(CFTDZenqOrderInsertFailedField, ForceCloseReason), sizeof(CFTDZenqOrderInsertFailedField::ForceCloseReason), "ForceCloseReason"},
    {MT_INT32, offsetof(CFTDZenqOrderInsertFailedField, IsAutoSuspend), sizeof(CFTDZenqOrderInsertFailedField::IsAutoSuspend), "IsAutoSuspend"},
    {MT_CHARS, offsetof(CFTDZenqOrderInsertFailedField, BusinessUnit), sizeof(CFTDZenqOrderInsertFailedField::BusinessUnit), "BusinessUnit"},
    {MT_CHARS, offsetof(CFTDZenqOrderInsertFailedField, UserCustom), sizeof(CFTDZenqOrderInsertFailedField::UserCustom), "UserCustom"},
    {MT_INT32, offsetof(CFTDZenqOrderInsertFailedField, BusinessLocalID), sizeof(CFTDZenqOrderInsertFailedField::BusinessLocalID), "BusinessLocalID"},
    {MT_CHARS, offsetof(CFTDZenqOrderInsertFailedField, ActionDay), sizeof(CFTDZenqOrderInsertFailedField::ActionDay), "ActionDay"},
    {MT_CHARS, offsetof(CFTDZenqOrderInsertFailedField, ArbiType), sizeof(CFTDZenqOrderInsertFailedField::ArbiType), "ArbiType"},
    {MT_CHARS, offsetof(CFTDZenqOrderInsertFailedField, TradingDay), sizeof(CFTDZenqOrderInsertFailedField::TradingDay), "TradingDay"},
    {MT_CHARS, offsetof(CFTDZenqOrderInsertFailedField, ParticipantID), sizeof(CFTDZenqOrderInsertFailedField::ParticipantID), "ParticipantID"},
    {MT_CHARS, offsetof(CFTDZenqOrderInsertFailedField, OrderUserID), sizeof(CFTDZenqOrderInsertFailedField::OrderUserID), "OrderUserID"},
    {MT_CHARS, offsetof(CFTDZenqOrderInsertFailedField, ClientID), sizeof(CFTDZenqOrderInsertFailedField::ClientID), "ClientID"},
    {MT_CHARS, offsetof(CFTDZenqOrderInsertFailedField, SeatID), sizeof(CFTDZenqOrderInsertFailedField::SeatID), "SeatID"},
    {MT_CHARS, offsetof(CFTDZenqOrderInsertFailedField, InsertTime), sizeof(CFTDZenqOrderInsertFailedField::InsertTime), "InsertTime"},
    {MT_CHARS, offsetof(CFTDZenqOrderInsertFailedField, OrderLocalID), sizeof(CFTDZenqOrderInsertFailedField::OrderLocalID), "OrderLocalID"},
    {MT_CHARS, offsetof(CFTDZenqOrderInsertFailedField, OrderSource), sizeof(CFTDZenqOrderInsertFailedField::OrderSource), "OrderSource"},
    {MT_CHARS, offsetof(CFTDZenqOrderInsertFailedField, OrderStatus), sizeof(CFTDZenqOrderInsertFailedField::OrderStatus), "OrderStatus"},
    {MT_CHARS, offsetof(CFTDZenqOrderInsertFailedField, CancelTime), sizeof(CFTDZenqOrderInsertFailedField::CancelTime), "CancelTime"},
    {MT_CHARS, offsetof(CFTDZenqOrderInsertFailedField, CancelUserID), sizeof(CFTDZenqOrderInsertFailedField::CancelUserID), "CancelUserID"},
    {MT_INT32, offsetof(CFTDZenqOrderInsertFailedField, VolumeTraded), sizeof(CFTDZenqOrderInsertFailedField::VolumeTraded), "VolumeTraded"},
    {MT_INT32, offsetof(CFTDZenqOrderInsertFailedField, VolumeRemain), sizeof(CFTDZenqOrderInsertFailedField::VolumeRemain), "VolumeRemain"},
    {MT_CHARS, offsetof(CFTDZenqOrderInsertFailedField, OrderType), sizeof(CFTDZenqOrderInsertFailedField::OrderType), "OrderType"},
    {MT_CHARS, offsetof(CFTDZenqOrderInsertFailedField, DeliveryFlag), sizeof(CFTDZenqOrderInsertFailedField::DeliveryFlag), "DeliveryFlag"},
    {MT_CHARS, offsetof(CFTDZenqOrderInsertFailedField, ErrorMsg), sizeof(CFTDZenqOrderInsertFailedField::ErrorMsg), "ErrorMsg"},
};
static_assert(sizeof(CFTDZenqOrderInsertFailedField) == 520, "CFTDZenqOrderInsertFailedField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqOrderInsertFailedField) == 506, "CFTDZenqOrderInsertFailedField wire size");
static_assert(offsetof(CFTDZenqOrderInsertFailedField, BrokerID) == 0, "CFTDZenqOrderInsertFailedField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqOrderInsertFailedField, ExchangeID) == 11, "CFTDZenqOrderInsertFailedField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqOrderInsertFailedField, OrderSysID) == 22, "CFTDZenqOrderInsertFailedField::OrderSysID struct offset");
static_assert(offsetof(CFTDZenqOrderInsertFailedField, InvestorID) == 53, "CFTDZenqOrderInsertFailedField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqOrderInsertFailedField, UserID) == 72, "CFTDZenqOrderInsertFailedField::UserID struct offset");
static_assert(offsetof(CFTDZenqOrderInsertFailedField, SeatNo) == 88, "CFTDZenqOrderInsertFailedField::SeatNo struct offset");
static_assert(offsetof(CFTDZenqOrderInsertFailedField, InstrumentID) == 92, "CFTDZenqOrderInsertFailedField::InstrumentID struct offset");
static_assert(offsetof(CFTDZenqOrderInsertFailedField, UserOrderLocalID) == 133, "CFTDZenqOrderInsertFailedField::UserOrderLocalID struct offset");
static_assert(offsetof(CFTDZenqOrderInsertFailedField, OrderPriceType) == 154, "CFTDZenqOrderInsertFailedField::OrderPriceType struct offset");
static_assert(offsetof(CFTDZenqOrderInsertFailedField, Direction) == 155, "CFTDZenqOrderInsertFailedField::Direction struct offset");
static_assert(offsetof(CFTDZenqOrderInsertFailedField, OffsetFlag) == 156, "CFTDZenqOrderInsertFailedField::OffsetFlag struct offset");
static_assert(offsetof(CFTDZenqOrderInsertFailedField, HedgeFlag) == 157, "CFTDZenqOrderInsertFailedField::HedgeFlag struct offset");
static_assert(offsetof(CFTDZenqOrderInsertFailedField, LimitPrice) == 160, "CFTDZenqOrderInsertFailedField::LimitPrice struct offset");
static_assert(offsetof(CFTDZenqOrderInsertFailedField, Volume) == 168, "CFTDZenqOrderInsertFailedField::Volume struct offset");
static_assert(offsetof(CFTDZenqOrderInsertFailedField, TimeCondition) == 172, "CFTDZenqOrderInsertFailedField::TimeCondition struct offset");
static_assert(offsetof(CFTDZenqOrderInsertFailedField, GTDDate) == 173, "CFTDZenqOrderInsertFailedField::GTDDate struct offset");
static_assert(offsetof(CFTDZenqOrderInsertFailedField, VolumeCondition) == 182, "CFTDZenqOrderInsertFailedField::VolumeCondition struct offset");
static_assert(offsetof(CFTDZenqOrderInsertFailedField, MinVolume) == 184, "CFTDZenqOrderInsertFailedField::MinVolume struct offset");
static_assert(offsetof(CFTDZenqOrderInsertFailedField, StopPrice) == 192, "CFTDZenqOrderInsertFailedField::StopPrice struct offset");
static_assert(offsetof(CFTDZenqOrderInsertFailedField, ForceCloseReason) == 200, "CFTDZenqOrderInsertFailedField::ForceCloseReason struct offset");
static_assert(offsetof(CFTDZenqOrderInsertFailedField, IsAutoSuspend) == 204, "CFTDZenqOrderInsertFailedField::IsAutoSuspend struct offset");
static_assert(offsetof(CFTDZenqOrderInsertFailedField, BusinessUnit) == 208, "CFTDZenqOrderInsertFailedField::BusinessUnit struct offset");
static_assert(offsetof(CFTDZenqOrderInsertFailedField, UserCustom) == 229, "CFTDZenqOrderInsertFailedField::UserCustom struct offset");
static_assert(offsetof(CFTDZenqOrderInsertFailedField, BusinessLocalID) == 296, "CFTDZenqOrderInsertFailedField::BusinessLocalID struct offset");
static_assert(offsetof(CFTDZenqOrderInsertFailedField, ActionDay) == 300, "CFTDZenqOrderInsertFailedField::ActionDay struct offset");
static_assert(offsetof(CFTDZenqOrderInsertFailedField, ArbiType) == 309, "CFTDZenqOrderInsertFailedField::ArbiType struct offset");
static_assert(offsetof(CFTDZenqOrderInsertFailedField, TradingDay) == 310, "CFTDZenqOrderInsertFailedField::TradingDay struct offset");
static_assert(offsetof(CFTDZenqOrderInsertFailedField, ParticipantID) == 319, "CFTDZenqOrderInsertFailedField::ParticipantID struct offset");
static_assert(offsetof(CFTDZenqOrderInsertFailedField, OrderUserID) == 330, "CFTDZenqOrderInsertFailedField::OrderUserID struct offset");
static_assert(offsetof(CFTDZenqOrderInsertFailedField, ClientID) == 346, "CFTDZenqOrderInsertFailedField::ClientID struct offset");
static_assert(offsetof(CFTDZenqOrderInsertFailedField, SeatID) == 365, "CFTDZenqOrderInsertFailedField::SeatID struct offset");
static_assert(offsetof(CFTDZenqOrderInsertFailedField, InsertTime) == 378, "CFTDZenqOrderInsertFailedField::InsertTime struct offset");
static_assert(offsetof(CFTDZenqOrderInsertFailedField, OrderLocalID) == 387, "CFTDZenqOrderInsertFailedField::OrderLocalID struct offset");
static_assert(offsetof(CFTDZenqOrderInsertFailedField, OrderSource) == 400, "CFTDZenqOrderInsertFailedField::OrderSource struct offset");
static_assert(offsetof(CFTDZenqOrderInsertFailedField, OrderStatus) == 401, "CFTDZenqOrderInsertFailedField::OrderStatus struct offset");
static_assert(offsetof(CFTDZenqOrderInsertFailedField, CancelTime) == 402, "CFTDZenqOrderInsertFailedField::CancelTime struct offset");
static_assert(offsetof(CFTDZenqOrderInsertFailedField, CancelUserID) == 411, "CFTDZenqOrderInsertFailedField::CancelUserID struct offset");
static_assert(offsetof(CFTDZenqOrderInsertFailedField, VolumeTraded) == 428, "CFTDZenqOrderInsertFailedField::VolumeTraded struct offset");
static_assert(offsetof(CFTDZenqOrderInsertFailedField, VolumeRemain) == 432, "CFTDZenqOrderInsertFailedField::VolumeRemain struct offset");
static_assert(offsetof(CFTDZenqOrderInsertFailedField, OrderType) == 436, "CFTDZenqOrderInsertFailedField::OrderType struct offset");
static_assert(offsetof(CFTDZenqOrderInsertFailedField, DeliveryFlag) == 437, "CFTDZenqOrderInsertFailedField::DeliveryFlag struct offset");
static_assert(offsetof(CFTDZenqOrderInsertFailedField, ErrorMsg) == 438, "CFTDZenqOrderInsertFailedField::ErrorMsg struct offset");

static void DescribeMembers_CFTDZenqOrderInsertFailedField() {
  DescribeFtdMembers(CFTDZenqOrderInsertFailedField::m_Describe, kMembers_CFTDZenqOrderInsertFailedField);
  REGISTER_FIELD(CFTDZenqOrderInsertFailedField);
}

void RegisterField_CFTDZenqOrderInsertFailedField() {
  BuildFtdDescribe(&CFTDZenqOrderInsertFailedField::m_Describe, 0x3618, sizeof(CFTDZenqOrderInsertFailedField), "CFTDZenqOrderInsertFailedField",
                   "\xB4\xED\xB5\xA5\xB2\xE9\xD1\xAF\xCF\xEC\xD3\xA6", DescribeMembers_CFTDZenqOrderInsertFailedField);
}

// ---- CFTDZenqDropOrderField (0x3619)
static constexpr TFtdMemberSpec kMembers_CFTDZenqDropOrderField[] = {
    {MT_CHARS, offsetof(CFTDZenqDropOrderField, ExchangeID), sizeof(CFTDZenqDropOrderField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqDropOrderField, BrokerID), sizeof(CFTDZenqDropOrderField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqDropOrderField, InvestorID), sizeof(CFTDZenqDropOrderField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqDropOrderField, UserID), sizeof(CFTDZenqDropOrderField::UserID), "UserID"},
    {MT_CHARS, offsetof(CFTDZenqDropOrderField, OrderLocalID), sizeof(CFTDZenqDropOrderField::OrderLocalID), "OrderLocalID"},
    {MT_CHARS, offsetof(CFTDZenqDropOrderField, Direction), sizeof(CFTDZenqDropOrderField::Direction), "Direction"},
    {MT_CHARS, offsetof(CFTDZenqDropOrderField, SeatID), sizeof(CFTDZenqDropOrderField::SeatID), "SeatID"},
};
static_assert(sizeof(CFTDZenqDropOrderField) == 84, "CFTDZenqDropOrderField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqDropOrderField) == 84, "CFTDZenqDropOrderField wire size");
static_assert(offsetof(CFTDZenqDropOrderField, ExchangeID) == 0, "CFTDZenqDropOrderField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqDropOrderField, BrokerID) == 11, "CFTDZenqDropOrderField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqDropOrderField, InvestorID) == 22, "CFTDZenqDropOrderField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqDropOrderField, UserID) == 41, "CFTDZenqDropOrderField::UserID struct offset");
static_assert(offsetof(CFTDZenqDropOrderField, OrderLocalID) == 57, "CFTDZenqDropOrderField::OrderLocalID struct offset");
static_assert(offsetof(CFTDZenqDropOrderField, Direction) == 70, "CFTDZenqDropOrderField::Direction struct offset");
static_assert(offsetof(CFTDZenqDropOrderField, SeatID) == 71, "CFTDZenqDropOrderField::SeatID struct offset");

static void DescribeMembers_CFTDZenqDropOrderField() {
  DescribeFtdMembers(CFTDZenqDropOrderField::m_Describe, kMembers_CFTDZenqDropOrderField);
  REGISTER_FIELD(CFTDZenqDropOrderField);
}

void RegisterField_CFTDZenqDropOrderField() {
  BuildFtdDescribe(&CFTDZenqDropOrderField::m_Describe, 0x3619, sizeof(CFTDZenqDropOrderField), "CFTDZenqDropOrderField",
                   "\xD6\xC3\xB7\xCF\xB5\xA5\xB2\xD9\xD7\xF7", DescribeMembers_CFTDZenqDropOrderField);
}

// ---- CFTDZenqApiExQryOrderField (0x361A)
static constexpr TFtdMemberSpec kMembers_CFTDZenqApiExQryOrderField[] = {
    {MT_CHARS, offsetof(CFTDZenqApiExQryOrderField, BrokerID), sizeof(CFTDZenqApiExQryOrderField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqApiExQryOrderField, ExchangeID), sizeof(CFTDZenqApiExQryOrderField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqApiExQryOrderField, ParticipantID), sizeof(CFTDZenqApiExQryOrderField::ParticipantID), "ParticipantID"},
    {MT_CHARS, offsetof(CFTDZenqApiExQryOrderField, OrderSysID), sizeof(CFTDZenqApiExQryOrderField::OrderSysID), "OrderSysID"},
    {MT_CHARS, offsetof(CFTDZenqApiExQryOrderField, InstrumentID), sizeof(CFTDZenqApiExQryOrderField::InstrumentID), "InstrumentID"},
    {MT_CHARS, offsetof(CFTDZenqApiExQryOrderField, ClientID), sizeof(CFTDZenqApiExQryOrderField::ClientID), "ClientID"},
    {MT_CHARS, offsetof(CFTDZenqApiExQryOrderField, SeatID), sizeof(CFTDZenqApiExQryOrderField::SeatID), "SeatID"},
};
static_assert(sizeof(CFTDZenqApiExQryOrderField) == 137, "CFTDZenqApiExQryOrderField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqApiExQryOrderField) == 137, "CFTDZenqApiExQryOrderField wire size");
static_assert(offsetof(CFTDZenqApiExQryOrderField, BrokerID) == 0, "CFTDZenqApiExQryOrderField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqApiExQryOrderField, ExchangeID) == 11, "CFTDZenqApiExQryOrderField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqApiExQryOrderField, ParticipantID) == 22, "CFTDZenqApiExQryOrderField::ParticipantID struct offset");
static_assert(offsetof(CFTDZenqApiExQryOrderField, OrderSysID) == 33, "CFTDZenqApiExQryOrderField::OrderSysID struct offset");
static_assert(offsetof(CFTDZenqApiExQryOrderField, InstrumentID) == 64, "CFTDZenqApiExQryOrderField::InstrumentID struct offset");
static_assert(offsetof(CFTDZenqApiExQryOrderField, ClientID) == 105, "CFTDZenqApiExQryOrderField::ClientID struct offset");
static_assert(offsetof(CFTDZenqApiExQryOrderField, SeatID) == 124, "CFTDZenqApiExQryOrderField::SeatID struct offset");

static void DescribeMembers_CFTDZenqApiExQryOrderField() {
  DescribeFtdMembers(CFTDZenqApiExQryOrderField::m_Describe, kMembers_CFTDZenqApiExQryOrderField);
  REGISTER_FIELD(CFTDZenqApiExQryOrderField);
}

void RegisterField_CFTDZenqApiExQryOrderField() {
  BuildFtdDescribe(&CFTDZenqApiExQryOrderField::m_Describe, 0x361A, sizeof(CFTDZenqApiExQryOrderField), "CFTDZenqApiExQryOrderField",
                   "\xB2\xE9\xD1\xAF\xBD\xBB\xD2\xD7\xCB\xF9\xB1\xA8\xB5\xA5", DescribeMembers_CFTDZenqApiExQryOrderField);
}

// ---- CFTDZenqSyncFrozenInvestorField (0x361B)
static constexpr TFtdMemberSpec kMembers_CFTDZenqSyncFrozenInvestorField[] = {
    {MT_CHARS, offsetof(CFTDZenqSyncFrozenInvestorField, BrokerID), sizeof(CFTDZenqSyncFrozenInvestorField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqSyncFrozenInvestorField, UserID), sizeof(CFTDZenqSyncFrozenInvestorField::UserID), "UserID"},
    {MT_CHARS, offsetof(CFTDZenqSyncFrozenInvestorField, InvestorID), sizeof(CFTDZenqSyncFrozenInvestorField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqSyncFrozenInvestorField, PasswordType), sizeof(CFTDZenqSyncFrozenInvestorField::PasswordType), "PasswordType"},
    {MT_CHARS, offsetof(CFTDZenqSyncFrozenInvestorField, FrozenReason), sizeof(CFTDZenqSyncFrozenInvestorField::FrozenReason), "FrozenReason"},
    {MT_CHARS, offsetof(CFTDZenqSyncFrozenInvestorField, FrozenAction), sizeof(CFTDZenqSyncFrozenInvestorField::FrozenAction), "FrozenAction"},
    {MT_CHARS, offsetof(CFTDZenqSyncFrozenInvestorField, SeqNo), sizeof(CFTDZenqSyncFrozenInvestorField::SeqNo), "SeqNo"},
    {MT_CHARS, offsetof(CFTDZenqSyncFrozenInvestorField, OperateSource), sizeof(CFTDZenqSyncFrozenInvestorField::OperateSource), "OperateSource"},
    {MT_CHARS, offsetof(CFTDZenqSyncFrozenInvestorField, OperateDest), sizeof(CFTDZenqSyncFrozenInvestorField::OperateDest), "OperateDest"},
    {MT_CHARS, offsetof(CFTDZenqSyncFrozenInvestorField, Operator), sizeof(CFTDZenqSyncFrozenInvestorField::Operator), "Operator"},
    {MT_CHARS, offsetof(CFTDZenqSyncFrozenInvestorField, Date), sizeof(CFTDZenqSyncFrozenInvestorField::Date), "Date"},
    {MT_CHARS, offsetof(CFTDZenqSyncFrozenInvestorField, Time), sizeof(CFTDZenqSyncFrozenInvestorField::Time), "Time"},
};
static_assert(sizeof(CFTDZenqSyncFrozenInvestorField) == 192, "CFTDZenqSyncFrozenInvestorField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqSyncFrozenInvestorField) == 192, "CFTDZenqSyncFrozenInvestorField wire size");
static_assert(offsetof(CFTDZenqSyncFrozenInvestorField, BrokerID) == 0, "CFTDZenqSyncFrozenInvestorField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqSyncFrozenInvestorField, UserID) == 11, "CFTDZenqSyncFrozenInvestorField::UserID struct offset");
static_assert(offsetof(CFTDZenqSyncFrozenInvestorField, InvestorID) == 27, "CFTDZenqSyncFrozenInvestorField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqSyncFrozenInvestorField, PasswordType) == 46, "CFTDZenqSyncFrozenInvestorField::PasswordType struct offset");
static_assert(offsetof(CFTDZenqSyncFrozenInvestorField, FrozenReason) == 47, "CFTDZenqSyncFrozenInvestorField::FrozenReason struct offset");
static_assert(offsetof(CFTDZenqSyncFrozenInvestorField, FrozenAction) == 48, "CFTDZenqSyncFrozenInvestorField::FrozenAction struct offset");
static_assert(offsetof(CFTDZenqSyncFrozenInvestorField, SeqNo) == 49, "CFTDZenqSyncFrozenInvestorField::SeqNo struct offset");
static_assert(offsetof(CFTDZenqSyncFrozenInvestorField, OperateSource) == 80, "CFTDZenqSyncFrozenInvestorField::OperateSource struct offset");
static_assert(offsetof(CFTDZenqSyncFrozenInvestorField, OperateDest) == 101, "CFTDZenqSyncFrozenInvestorField::OperateDest struct offset");
static_assert(offsetof(CFTDZenqSyncFrozenInvestorField, Operator) == 122, "CFTDZenqSyncFrozenInvestorField::Operator struct offset");
static_assert(offsetof(CFTDZenqSyncFrozenInvestorField, Date) == 174, "CFTDZenqSyncFrozenInvestorField::Date struct offset");
static_assert(offsetof(CFTDZenqSyncFrozenInvestorField, Time) == 183, "CFTDZenqSyncFrozenInvestorField::Time struct offset");

static void DescribeMembers_CFTDZenqSyncFrozenInvestorField() {
  DescribeFtdMembers(CFTDZenqSyncFrozenInvestorField::m_Describe, kMembers_CFTDZenqSyncFrozenInvestorField);
  REGISTER_FIELD(CFTDZenqSyncFrozenInvestorField);
}

void RegisterField_CFTDZenqSyncFrozenInvestorField() {
  BuildFtdDescribe(&CFTDZenqSyncFrozenInvestorField::m_Describe, 0x361B, sizeof(CFTDZenqSyncFrozenInvestorField), "CFTDZenqSyncFrozenInvestorField",
                   "\xB6\xB3\xBD\xE1\xBD\xE2\xB6\xB3", DescribeMembers_CFTDZenqSyncFrozenInvestorField);
}

// ---- CFTDZenqReqQueryMaxOrderVolumeField (0x361C)
static constexpr TFtdMemberSpec kMembers_CFTDZenqReqQueryMaxOrderVolumeField[] = {
    {MT_CHARS, offsetof(CFTDZenqReqQueryMaxOrderVolumeField, BrokerID), sizeof(CFTDZenqReqQueryMaxOrderVolumeField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqReqQueryMaxOrderVolumeField, InvestorID), sizeof(CFTDZenqReqQueryMaxOrderVolumeField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqReqQueryMaxOrderVolumeField, ClientID), sizeof(CFTDZenqReqQueryMaxOrderVolumeField::ClientID), "ClientID"},
    {MT_CHARS, offsetof(CFTDZenqReqQueryMaxOrderVolumeField, ExchangeID), sizeof(CFTDZenqReqQueryMaxOrderVolumeField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqReqQueryMaxOrderVolumeField, InstrumentID), sizeof(CFTDZenqReqQueryMaxOrderVolumeField::InstrumentID), "InstrumentID"},
    {MT_CHARS, offsetof(CFTDZenqReqQueryMaxOrderVolumeField, Direction), sizeof(CFTDZenqReqQueryMaxOrderVolumeField::Direction), "Direction"},
    {MT_CHARS, offsetof(CFTDZenqReqQueryMaxOrderVolumeField, HedgeFlag), sizeof(CFTDZenqReqQueryMaxOrderVolumeField::HedgeFlag), "HedgeFlag"},
    {MT_CHARS, offsetof(CFTDZenqReqQueryMaxOrderVolumeField, OffsetFlag), sizeof(CFTDZenqReqQueryMaxOrderVolumeField::OffsetFlag), "OffsetFlag"},
    {MT_DOUBLE, offsetof(CFTDZenqReqQueryMaxOrderVolumeField, Price), sizeof(CFTDZenqReqQueryMaxOrderVolumeField::Price), "Price"},
};
static_assert(sizeof(CFTDZenqReqQueryMaxOrderVolumeField) == 112, "CFTDZenqReqQueryMaxOrderVolumeField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqReqQueryMaxOrderVolumeField) == 112, "CFTDZenqReqQueryMaxOrderVolumeField wire size");
static_assert(offsetof(CFTDZenqReqQueryMaxOrderVolumeField, BrokerID) == 0, "CFTDZenqReqQueryMaxOrderVolumeField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqReqQueryMaxOrderVolumeField, InvestorID) == 11, "CFTDZenqReqQueryMaxOrderVolumeField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqReqQueryMaxOrderVolumeField, ClientID) == 30, "CFTDZenqReqQueryMaxOrderVolumeField::ClientID struct offset");
static_assert(offsetof(CFTDZenqReqQueryMaxOrderVolumeField, ExchangeID) == 49, "CFTDZenqReqQueryMaxOrderVolumeField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqReqQueryMaxOrderVolumeField, InstrumentID) == 60, "CFTDZenqReqQueryMaxOrderVolumeField::InstrumentID struct offset");
static_assert(offsetof(CFTDZenqReqQueryMaxOrderVolumeField, Direction) == 101, "CFTDZenqReqQueryMaxOrderVolumeField::Direction struct offset");
static_assert(offsetof(CFTDZenqReqQueryMaxOrderVolumeField, HedgeFlag) == 102, "CFTDZenqReqQueryMaxOrderVolumeField::HedgeFlag struct offset");
static_assert(offsetof(CFTDZenqReqQueryMaxOrderVolumeField, OffsetFlag) == 103, "CFTDZenqReqQueryMaxOrderVolumeField::OffsetFlag struct offset");
static_assert(offsetof(CFTDZenqReqQueryMaxOrderVolumeField, Price) == 104, "CFTDZenqReqQueryMaxOrderVolumeField::Price struct offset");

static void DescribeMembers_CFTDZenqReqQueryMaxOrderVolumeField() {
  DescribeFtdMembers(CFTDZenqReqQueryMaxOrderVolumeField::m_Describe, kMembers_CFTDZenqReqQueryMaxOrderVolumeField);
  REGISTER_FIELD(CFTDZenqReqQueryMaxOrderVolumeField);
}

void RegisterField_CFTDZenqReqQueryMaxOrderVolumeField() {
  BuildFtdDescribe(&CFTDZenqReqQueryMaxOrderVolumeField::m_Describe, 0x361C, sizeof(CFTDZenqReqQueryMaxOrderVolumeField), "CFTDZenqReqQueryMaxOrderVolumeField",
                   "\xB2\xE9\xD1\xAF\xD7\xEE\xB4\xF3\xB1\xA8\xB5\xA5\xCA\xFD\xC1\xBF\xC7\xEB\xC7\xF3", DescribeMembers_CFTDZenqReqQueryMaxOrderVolumeField);
}

// ---- CFTDZenqRspQueryMaxOrderVolumeField (0x361D)
static constexpr TFtdMemberSpec kMembers_CFTDZenqRspQueryMaxOrderVolumeField[] = {
    {MT_CHARS, offsetof(CFTDZenqRspQueryMaxOrderVolumeField, BrokerID), sizeof(CFTDZenqRspQueryMaxOrderVolumeField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqRspQueryMaxOrderVolumeField, InvestorID), sizeof(CFTDZenqRspQueryMaxOrderVolumeField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqRspQueryMaxOrderVolumeField, ClientID), sizeof(CFTDZenqRspQueryMaxOrderVolumeField::ClientID), "ClientID"},
    {MT_CHARS, offsetof(CFTDZenqRspQueryMaxOrderVolumeField, ExchangeID), sizeof(CFTDZenqRspQueryMaxOrderVolumeField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqRspQueryMaxOrderVolumeField, InstrumentID), sizeof(CFTDZenqRspQueryMaxOrderVolumeField::InstrumentID), "InstrumentID"},
    {MT_CHARS, offsetof(CFTDZenqRspQueryMaxOrderVolumeField, Direction), sizeof(CFTDZenqRspQueryMaxOrderVolumeField::Direction), "Direction"},
    {MT_CHARS, offsetof(CFTDZenqRspQueryMaxOrderVolumeField, HedgeFlag), sizeof(CFTDZenqRspQueryMaxOrderVolumeField::HedgeFlag), "HedgeFlag"},
    {MT_CHARS, offsetof(CFTDZenqRspQueryMaxOrderVolumeField, OffsetFlag), sizeof(CFTDZenqRspQueryMaxOrderVolumeField::OffsetFlag), "OffsetFlag"},
    {MT_DOUBLE, offsetof(CFTDZenqRspQueryMaxOrderVolumeField, Price), sizeof(CFTDZenqRspQueryMaxOrderVolumeField::Price), "Price"},
    {MT_INT32, offsetof(CFTDZenqRspQueryMaxOrderVolumeField, MaxVolume), sizeof(CFTDZenqRspQueryMaxOrderVolumeField::MaxVolume), "MaxVolume"},
};
static_assert(sizeof(CFTDZenqRspQueryMaxOrderVolumeField) == 120, "CFTDZenqRspQueryMaxOrderVolumeField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqRspQueryMaxOrderVolumeField) == 116, "CFTDZenqRspQueryMaxOrderVolumeField wire size");
static_assert(offsetof(CFTDZenqRspQueryMaxOrderVolumeField, BrokerID) == 0, "CFTDZenqRspQueryMaxOrderVolumeField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqRspQueryMaxOrderVolumeField, InvestorID) == 11, "CFTDZenqRspQueryMaxOrderVolumeField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqRspQueryMaxOrderVolumeField, ClientID) == 30, "CFTDZenqRspQueryMaxOrderVolumeField::ClientID struct offset");
static_assert(offsetof(CFTDZenqRspQueryMaxOrderVolumeField, ExchangeID) == 49, "CFTDZenqRspQueryMaxOrderVolumeField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqRspQueryMaxOrderVolumeField, InstrumentID) == 60, "CFTDZenqRspQueryMaxOrderVolumeField::InstrumentID struct offset");
static_assert(offsetof(CFTDZenqRspQueryMaxOrderVolumeField, Direction) == 101, "CFTDZenqRspQueryMaxOrderVolumeField::Direction struct offset");
static_assert(offsetof(CFTDZenqRspQueryMaxOrderVolumeField, HedgeFlag) == 102, "CFTDZenqRspQueryMaxOrderVolumeField::HedgeFlag struct offset");
static_assert(offsetof(CFTDZenqRspQueryMaxOrderVolumeField, OffsetFlag) == 103, "CFTDZenqRspQueryMaxOrderVolumeField::OffsetFlag struct offset");
static_assert(offsetof(CFTDZenqRspQueryMaxOrderVolumeField, Price) == 104, "CFTDZenqRspQueryMaxOrderVolumeField::Price struct offset");
static_assert(offsetof(CFTDZenqRspQueryMaxOrderVolumeField, MaxVolume) == 112, "CFTDZenqRspQueryMaxOrderVolumeField::MaxVolume struct offset");

static void DescribeMembers_CFTDZenqRspQueryMaxOrderVolumeField() {
  DescribeFtdMembers(CFTDZenqRspQueryMaxOrderVolumeField::m_Describe, kMembers_CFTDZenqRspQueryMaxOrderVolumeField);
  REGISTER_FIELD(CFTDZenqRspQueryMaxOrderVolumeField);
}

void RegisterField_CFTDZenqRspQueryMaxOrderVolumeField() {
  BuildFtdDescribe(&CFTDZenqRspQueryMaxOrderVolumeField::m_Describe, 0x361D, sizeof(CFTDZenqRspQueryMaxOrderVolumeField), "CFTDZenqRspQueryMaxOrderVolumeField",
                   "\xB2\xE9\xD1\xAF\xD7\xEE\xB4\xF3\xB1\xA8\xB5\xA5\xCA\xFD\xC1\xBF\xCF\xEC\xD3\xA6", DescribeMembers_CFTDZenqRspQueryMaxOrderVolumeField);
}

// ---- CFTDAPIZenqQryInputMsgNotifyField (0x361E)
static constexpr TFtdMemberSpec kMembers_CFTDAPIZenqQryInputMsgNotifyField[] = {
    {MT_CHARS, offsetof(CFTDAPIZenqQryInputMsgNotifyField, BrokerID), sizeof(CFTDAPIZenqQryInputMsgNotifyField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDAPIZenqQryInputMsgNotifyField, InvestorID), sizeof(CFTDAPIZenqQryInputMsgNotifyField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDAPIZenqQryInputMsgNotifyField, MsgNumber), sizeof(CFTDAPIZenqQryInputMsgNotifyField::MsgNumber), "MsgNumber"},
};
static_assert(sizeof(CFTDAPIZenqQryInputMsgNotifyField) == 57, "CFTDAPIZenqQryInputMsgNotifyField struct size");
static_assert(FtdWireSize(kMembers_CFTDAPIZenqQryInputMsgNotifyField) == 57, "CFTDAPIZenqQryInputMsgNotifyField wire size");
static_assert(offsetof(CFTDAPIZenqQryInputMsgNotifyField, BrokerID) == 0, "CFTDAPIZenqQryInputMsgNotifyField::BrokerID struct offset");
static_assert(offsetof(CFTDAPIZenqQryInputMsgNotifyField, InvestorID) == 11, "CFTDAPIZenqQryInputMsgNotifyField::InvestorID struct offset");
static_assert(offsetof(CFTDAPIZenqQryInputMsgNotifyField, MsgNumber) == 30, "CFTDAPIZenqQryInputMsgNotifyField::MsgNumber struct offset");

static void DescribeMembers_CFTDAPIZenqQryInputMsgNotifyField() {
  DescribeFtdMembers(CFTDAPIZenqQryInputMsgNotifyField::m_Describe, kMembers_CFTDAPIZenqQryInputMsgNotifyField);
  REGISTER_FIELD(CFTDAPIZenqQryInputMsgNotifyField);
}

void RegisterField_CFTDAPIZenqQryInputMsgNotifyField() {
  BuildFtdDescribe(&CFTDAPIZenqQryInputMsgNotifyField::m_Describe, 0x361E, sizeof(CFTDAPIZenqQryInputMsgNotifyField), "CFTDAPIZenqQryInputMsgNotifyField",
                   "\xCF\xFB\xCF\xA2\xB2\xE9\xD1\xAF\xC7\xEB\xC7\xF3", DescribeMembers_CFTDAPIZenqQryInputMsgNotifyField);
}

// ---- CFTDZenqRspQryMsgNotifyField (0x361F)
static constexpr TFtdMemberSpec kMembers_CFTDZenqRspQryMsgNotifyField[] = {
    {MT_CHARS, offsetof(CFTDZenqRspQryMsgNotifyField, BrokerID), sizeof(CFTDZenqRspQryMsgNotifyField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqRspQryMsgNotifyField, UserID), sizeof(CFTDZenqRspQryMsgNotifyField::UserID), "UserID"},
    {MT_CHARS, offsetof(CFTDZenqRspQryMsgNotifyField, InvestorID), sizeof(CFTDZenqRspQryMsgNotifyField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqRspQryMsgNotifyField, MsgContent), sizeof(CFTDZenqRspQryMsgNotifyField::MsgContent), "MsgContent"},
    {MT_CHARS, offsetof(CFTDZenqRspQryMsgNotifyField, MsgNumber), sizeof(CFTDZenqRspQryMsgNotifyField::MsgNumber), "MsgNumber"},
};
static_assert(sizeof(CFTDZenqRspQryMsgNotifyField) == 574, "CFTDZenqRspQryMsgNotifyField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqRspQryMsgNotifyField) == 574, "CFTDZenqRspQryMsgNotifyField wire size");
static_assert(offsetof(CFTDZenqRspQryMsgNotifyField, BrokerID) == 0, "CFTDZenqRspQryMsgNotifyField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqRspQryMsgNotifyField, UserID) == 11, "CFTDZenqRspQryMsgNotifyField::UserID struct offset");
static_assert(offsetof(CFTDZenqRspQryMsgNotifyField, InvestorID) == 27, "CFTDZenqRspQryMsgNotifyField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqRspQryMsgNotifyField, MsgContent) == 46, "CFTDZenqRspQryMsgNotifyField::MsgContent struct offset");
static_assert(offsetof(CFTDZenqRspQryMsgNotifyField, MsgNumber) == 547, "CFTDZenqRspQryMsgNotifyField::MsgNumber struct offset");

static void DescribeMembers_CFTDZenqRspQryMsgNotifyField() {
  DescribeFtdMembers(CFTDZenqRspQryMsgNotifyField::m_Describe, kMembers_CFTDZenqRspQryMsgNotifyField);
  REGISTER_FIELD(CFTDZenqRspQryMsgNotifyField);
}

void RegisterField_CFTDZenqRspQryMsgNotifyField() {
  BuildFtdDescribe(&CFTDZenqRspQryMsgNotifyField::m_Describe, 0x361F, sizeof(CFTDZenqRspQryMsgNotifyField), "CFTDZenqRspQryMsgNotifyField",
                   "\xCF\xFB\xCF\xA2\xB2\xE9\xD1\xAF\xCF\xEC\xD3\xA6", DescribeMembers_CFTDZenqRspQryMsgNotifyField);
}

// ---- CFTDZenqReqQryInvestorPositionDetailField (0x3620)
static constexpr TFtdMemberSpec kMembers_CFTDZenqReqQryInvestorPositionDetailField[] = {
    {MT_CHARS, offsetof(CFTDZenqReqQryInvestorPositionDetailField, BrokerID), sizeof(CFTDZenqReqQryInvestorPositionDetailField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqReqQryInvestorPositionDetailField, ExchangeID), sizeof(CFTDZenqReqQryInvestorPositionDetailField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqReqQryInvestorPositionDetailField, UserID), sizeof(CFTDZenqReqQryInvestorPositionDetailField::UserID), "UserID"},
    {MT_CHARS, offsetof(CFTDZenqReqQryInvestorPositionDetailField, InvestorID), sizeof(CFTDZenqReqQryInvestorPositionDetailField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqReqQryInvestorPositionDetailField, InstrumentID), sizeof(CFTDZenqReqQryInvestorPositionDetailField::InstrumentID), "InstrumentID"},
    {MT_CHARS, offsetof(CFTDZenqReqQryInvestorPositionDetailField, ClientID), sizeof(CFTDZenqReqQryInvestorPositionDetailField::ClientID), "ClientID"},
};
static_assert(sizeof(CFTDZenqReqQryInvestorPositionDetailField) == 117, "CFTDZenqReqQryInvestorPositionDetailField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqReqQryInvestorPositionDetailField) == 117, "CFTDZenqReqQryInvestorPositionDetailField wire size");
static_assert(offsetof(CFTDZenqReqQryInvestorPositionDetailField, BrokerID) == 0, "CFTDZenqReqQryInvestorPositionDetailField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqReqQryInvestorPositionDetailField, ExchangeID) == 11, "CFTDZenqReqQryInvestorPositionDetailField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqReqQryInvestorPositionDetailField, UserID) == 22, "CFTDZenqReqQryInvestorPositionDetailField::UserID struct offset");
static_assert(offsetof(CFTDZenqReqQryInvestorPositionDetailField, InvestorID) == 38, "CFTDZenqReqQryInvestorPositionDetailField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqReqQryInvestorPositionDetailField, InstrumentID) == 57, "CFTDZenqReqQryInvestorPositionDetailField::InstrumentID struct offset");
static_assert(offsetof(CFTDZenqReqQryInvestorPositionDetailField, ClientID) == 98, "CFTDZenqReqQryInvestorPositionDetailField::ClientID struct offset");

static void DescribeMembers_CFTDZenqReqQryInvestorPositionDetailField() {
  DescribeFtdMembers(CFTDZenqReqQryInvestorPositionDetailField::m_Describe, kMembers_CFTDZenqReqQryInvestorPositionDetailField);
  REGISTER_FIELD(CFTDZenqReqQryInvestorPositionDetailField);
}

void RegisterField_CFTDZenqReqQryInvestorPositionDetailField() {
  BuildFtdDescribe(&CFTDZenqReqQryInvestorPositionDetailField::m_Describe, 0x3620, sizeof(CFTDZenqReqQryInvestorPositionDetailField), "CFTDZenqReqQryInvestorPositionDetailField",
                   "\xC7\xEB\xC7\xF3\xB2\xE9\xD1\xAF\xB3\xD6\xB2\xD6\xC3\xF7\xCF\xB8", DescribeMembers_CFTDZenqReqQryInvestorPositionDetailField);
}

// ---- CFTDZenqReqQryInvestorPositionCombDetailField (0x3621)
static constexpr TFtdMemberSpec kMembers_CFTDZenqReqQryInvestorPositionCombDetailField[] = {
    {MT_CHARS, offsetof(CFTDZenqReqQryInvestorPositionCombDetailField, BrokerID), sizeof(CFTDZenqReqQryInvestorPositionCombDetailField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqReqQryInvestorPositionCombDetailField, ExchangeID), sizeof(CFTDZenqReqQryInvestorPositionCombDetailField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqReqQryInvestorPositionCombDetailField, UserID), sizeof(CFTDZenqReqQryInvestorPositionCombDetailField::UserID), "UserID"},
    {MT_CHARS, offsetof(CFTDZenqReqQryInvestorPositionCombDetailField, InvestorID), sizeof(CFTDZenqReqQryInvestorPositionCombDetailField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqReqQryInvestorPositionCombDetailField, CombInstrumentID), sizeof(CFTDZenqReqQryInvestorPositionCombDetailField::CombInstrumentID), "CombInstrumentID"},
    {MT_CHARS, offsetof(CFTDZenqReqQryInvestorPositionCombDetailField, ClientID), sizeof(CFTDZenqReqQryInvestorPositionCombDetailField::ClientID), "ClientID"},
};
static_assert(sizeof(CFTDZenqReqQryInvestorPositionCombDetailField) == 157, "CFTDZenqReqQryInvestorPositionCombDetailField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqReqQryInvestorPositionCombDetailField) == 157, "CFTDZenqReqQryInvestorPositionCombDetailField wire size");
static_assert(offsetof(CFTDZenqReqQryInvestorPositionCombDetailField, BrokerID) == 0, "CFTDZenqReqQryInvestorPositionCombDetailField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqReqQryInvestorPositionCombDetailField, ExchangeID) == 11, "CFTDZenqReqQryInvestorPositionCombDetailField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqReqQryInvestorPositionCombDetailField, UserID) == 22, "CFTDZenqReqQryInvestorPositionCombDetailField::UserID struct offset");
static_assert(offsetof(CFTDZenqReqQryInvestorPositionCombDetailField, InvestorID) == 38, "CFTDZenqReqQryInvestorPositionCombDetailField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqReqQryInvestorPositionCombDetailField, CombInstrumentID) == 57, "CFTDZenqReqQryInvestorPositionCombDetailField::CombInstrumentID struct offset");
static_assert(offsetof(CFTDZenqReqQryInvestorPositionCombDetailField, ClientID) == 138, "CFTDZenqReqQryInvestorPositionCombDetailField::ClientID struct offset");

static void DescribeMembers_CFTDZenqReqQryInvestorPositionCombDetailField() {
  DescribeFtdMembers(CFTDZenqReqQryInvestorPositionCombDetailField::m_Describe, kMembers_CFTDZenqReqQryInvestorPositionCombDetailField);
  REGISTER_FIELD(CFTDZenqReqQryInvestorPositionCombDetailField);
}

void RegisterField_CFTDZenqReqQryInvestorPositionCombDetailField() {
  BuildFtdDescribe(&CFTDZenqReqQryInvestorPositionCombDetailField::m_Describe, 0x3621, sizeof(CFTDZenqReqQryInvestorPositionCombDetailField), "CFTDZenqReqQryInvestorPositionCombDetailField",
                   "\xC7\xEB\xC7\xF3\xB2\xE9\xD1\xAF\xD7\xE9\xBA\xCF\xB3\xD6\xB2\xD6\xC3\xF7\xCF\xB8", DescribeMembers_CFTDZenqReqQryInvestorPositionCombDetailField);
}

// ---- CFTDZenqRspQryInvestorPositionDetailField (0x3622)
static constexpr TFtdMemberSpec kMembers_CFTDZenqRspQryInvestorPositionDetailField[] = {
    {MT_CHARS, offsetof(CFTDZenqRspQryInvestorPositionDetailField, BrokerID), sizeof(CFTDZenqRspQryInvestorPositionDetailField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqRspQryInvestorPositionDetailField, ExchangeID), sizeof(CFTDZenqRspQryInvestorPositionDetailField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqRspQryInvestorPositionDetailField, ClientID), sizeof(CFTDZenqRspQryInvestorPositionDetailField::ClientID), "ClientID"},
    {MT_CHARS, offsetof(CFTDZenqRspQryInvestorPositionDetailField, InstrumentID), sizeof(CFTDZenqRspQryInvestorPositionDetailField::InstrumentID), "InstrumentID"},
    {MT_CHARS, offsetof(CFTDZenqRspQryInvestorPositionDetailField, PositionType), sizeof(CFTDZenqRspQryInvestorPositionDetailField::PositionType), "PositionType"},
    {MT_CHARS, offsetof(CFTDZenqRspQryInvestorPositionDetailField, CombInstrumentID), sizeof(CFTDZenqRspQryInvestorPositionDetailField::CombInstrumentID), "CombInstrumentID"},
    {MT_CHARS, offsetof(CFTDZenqRspQryInvestorPositionDetailField, CombType), sizeof(CFTDZenqRspQryInvestorPositionDetailField::CombType), "CombType"},
    {MT_INT32, offsetof(CFTDZenqRspQryInvestorPositionDetailField, Priority), sizeof(CFTDZenqRspQryInvestorPositionDetailField::Priority), "Priority"},
    {MT_CHARS, offsetof(CFTDZenqRspQryInvestorPositionDetailField, Direction), sizeof(CFTDZenqRspQryInvestorPositionDetailField::Direction), "Direction"},
    {MT_CHARS, offsetof(CFTDZenqRspQryInvestorPositionDetailField, HedgeFlag), sizeof(CFTDZenqRspQryInvestorPositionDetailField::HedgeFlag), "HedgeFlag"},
    {MT_CHARS, offsetof(CFTDZenqRspQryInvestorPositionDetailField, TradeID), sizeof(CFTDZenqRspQryInvestorPositionDetailField::TradeID), "TradeID"},
    {MT_CHARS, offsetof(CFTDZenqRspQryInvestorPositionDetailField, OpenDate), sizeof(CFTDZenqRspQryInvestorPositionDetailField::OpenDate), "OpenDate"},
    {MT_CHARS, offsetof(CFTDZenqRspQryInvestorPositionDetailField, OpenTime), sizeof(CFTDZenqRspQryInvestorPositionDetailField::OpenTime), "OpenTime"},
    {MT_DOUBLE, offsetof(CFTDZenqRspQryInvestorPositionDetailField, DealPrice), sizeof(CFTDZenqRspQryInvestorPositionDetailField::DealPrice), "DealPrice"},
    {MT_DOUBLE, offsetof(CFTDZenqRspQryInvestorPositionDetailField, PreSettlementPrice), sizeof(CFTDZenqRspQryInvestorPositionDetailField::PreSettlementPrice), "PreSettlementPrice"},
    {MT_CHARS, offsetof(CFTDZenqRspQryInvestorPositionDetailField, YestodayPosType), sizeof(CFTDZenqRspQryInvestorPositionDetailField::YestodayPosType), "YestodayPosType"},
    {MT_INT32, offsetof(CFTDZenqRspQryInvestorPositionDetailField, Position), sizeof(CFTDZenqRspQryInvestorPositionDetailField::Position), "Position"},
    {MT_DOUBLE, offsetof(CFTDZenqRspQryInvestorPositionDetailField, LegUsedMargin), sizeof(CFTDZenqRspQryInvestorPositionDetailField::LegUsedMargin), "LegUsedMargin"},
    {MT_DOUBLE, offsetof(CFTDZenqRspQryInvestorPositionDetailField, LegMarginToUse), sizeof(CFTDZenqRspQryInvestorPositionDetailField::LegMarginToUse), "LegMarginToUse"},
    {MT_INT32, offsetof(CFTDZenqRspQryInvestorPositionDetailField, LegID), sizeof(CFTDZenqRspQryInvestorPositionDetailField::LegID), "LegID"},
    {MT_CHARS, offsetof(CFTDZenqRspQryInvestorPositionDetailField, CombTradeID), sizeof(CFTDZenqRspQryInvestorPositionDetailField::CombTradeID), "CombTradeID"},
    {MT_INT32, offsetof(CFTDZenqRspQryInvestorPositionDetailField, ClosePosition), sizeof(CFTDZenqRspQryInvestorPositionDetailField::ClosePosition), "ClosePosition"},
    {MT_DOUBLE, offsetof(CFTDZenqRspQryInvestorPositionDetailField, CloseAmount), sizeof(CFTDZenqRspQryInvestorPositionDetailField::CloseAmount), "CloseAmount"},
    {MT_DOUBLE, offsetof(CFTDZenqRspQryInvestorPositionDetailField, LegUsedMarginExchange), sizeof(CFTDZenqRspQryInvestorPositionDetailField::LegUsedMarginExchange), "LegUsedMarginExchange"},
    {MT_DOUBLE, offsetof(CFTDZenqRspQryInvestorPositionDetailField, LegMarginToUseExchange), sizeof(CFTDZenqRspQryInvestorPositionDetailField::LegMarginToUseExchange), "LegMarginToUseExchange"},
    {MT_DOUBLE, offsetof(CFTDZenqRspQryInvestorPositionDetailField, CloseProfitBySettl), sizeof(CFTDZenqRspQryInvestorPositionDetailField::CloseProfitBySettl), "CloseProfitBySettl"},
    {MT_DOUBLE, offsetof(CFTDZenqRspQryInvestorPositionDetailField, CloseProfitByDeal), sizeof(CFTDZenqRspQryInvestorPositionDetailField::CloseProfitByDeal), "CloseProfitByDeal"},
    {MT_DOUBLE, offsetof(CFTDZenqRspQryInvestorPositionDetailField, PositionProfitBySettl), sizeof(CFTDZenqRspQryInvestorPositionDetailField::PositionProfitBySettl), "PositionProfitBySettl"},
    {MT_DOUBLE, offsetof(CFTDZenqRspQryInvestorPositionDetailField, PositionProfitByDeal), sizeof(CFTDZenqRspQryInvestorPositionDetailField::PositionProfitByDeal), "PositionProfitByDeal"},
};
static_assert(sizeof(CFTDZenqRspQryInvestorPositionDetailField) == 344, "CFTDZenqRspQryInvestorPositionDetailField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqRspQryInvestorPositionDetailField) == 332, "CFTDZenqRspQryInvestorPositionDetailField wire size");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionDetailField, BrokerID) == 0, "CFTDZenqRspQryInvestorPositionDetailField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionDetailField, ExchangeID) == 11, "CFTDZenqRspQryInvestorPositionDetailField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionDetailField, ClientID) == 22, "CFTDZenqRspQryInvestorPositionDetailField::ClientID struct offset");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionDetailField, InstrumentID) == 41, "CFTDZenqRspQryInvestorPositionDetailField::InstrumentID struct offset");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionDetailField, PositionType) == 82, "CFTDZenqRspQryInvestorPositionDetailField::PositionType struct offset");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionDetailField, CombInstrumentID) == 83, "CFTDZenqRspQryInvestorPositionDetailField::CombInstrumentID struct offset");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionDetailField, CombType) == 164, "CFTDZenqRspQryInvestorPositionDetailField::CombType struct offset");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionDetailField, Priority) == 168, "CFTDZenqRspQryInvestorPositionDetailField::Priority struct offset");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionDetailField, Direction) == 172, "CFTDZenqRspQryInvestorPositionDetailField::Direction struct offset");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionDetailField, HedgeFlag) == 173, "CFTDZenqRspQryInvestorPositionDetailField::HedgeFlag struct offset");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionDetailField, TradeID) == 174, "CFTDZenqRspQryInvestorPositionDetailField::TradeID struct offset");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionDetailField, OpenDate) == 195, "CFTDZenqRspQryInvestorPositionDetailField::OpenDate struct offset");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionDetailField, OpenTime) == 204, "CFTDZenqRspQryInvestorPositionDetailField::OpenTime struct offset");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionDetailField, DealPrice) == 216, "CFTDZenqRspQryInvestorPositionDetailField::DealPrice struct offset");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionDetailField, PreSettlementPrice) == 224, "CFTDZenqRspQryInvestorPositionDetailField::PreSettlementPrice struct offset");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionDetailField, YestodayPosType) == 232, "CFTDZenqRspQryInvestorPositionDetailField::YestodayPosType struct offset");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionDetailField, Position) == 236, "CFTDZenqRspQryInvestorPositionDetailField::Position struct offset");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionDetailField, LegUsedMargin) == 240, "CFTDZenqRspQryInvestorPositionDetailField::LegUsedMargin struct offset");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionDetailField, LegMarginToUse) == 248, "CFTDZenqRspQryInvestorPositionDetailField::LegMarginToUse struct offset");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionDetailField, LegID) == 256, "CFTDZenqRspQryInvestorPositionDetailField::LegID struct offset");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionDetailField, CombTradeID) == 260, "CFTDZenqRspQryInvestorPositionDetailField::CombTradeID struct offset");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionDetailField, ClosePosition) == 284, "CFTDZenqRspQryInvestorPositionDetailField::ClosePosition struct offset");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionDetailField, CloseAmount) == 288, "CFTDZenqRspQryInvestorPositionDetailField::CloseAmount struct offset");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionDetailField, LegUsedMarginExchange) == 296, "CFTDZenqRspQryInvestorPositionDetailField::LegUsedMarginExchange struct offset");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionDetailField, LegMarginToUseExchange) == 304, "CFTDZenqRspQryInvestorPositionDetailField::LegMarginToUseExchange struct offset");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionDetailField, CloseProfitBySettl) == 312, "CFTDZenqRspQryInvestorPositionDetailField::CloseProfitBySettl struct offset");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionDetailField, CloseProfitByDeal) == 320, "CFTDZenqRspQryInvestorPositionDetailField::CloseProfitByDeal struct offset");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionDetailField, PositionProfitBySettl) == 328, "CFTDZenqRspQryInvestorPositionDetailField::PositionProfitBySettl struct offset");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionDetailField, PositionProfitByDeal) == 336, "CFTDZenqRspQryInvestorPositionDetailField::PositionProfitByDeal struct offset");

static void DescribeMembers_CFTDZenqRspQryInvestorPositionDetailField() {
  DescribeFtdMembers(CFTDZenqRspQryInvestorPositionDetailField::m_Describe, kMembers_CFTDZenqRspQryInvestorPositionDetailField);
  REGISTER_FIELD(CFTDZenqRspQryInvestorPositionDetailField);
}

void RegisterField_CFTDZenqRspQryInvestorPositionDetailField() {
  BuildFtdDescribe(&CFTDZenqRspQryInvestorPositionDetailField::m_Describe, 0x3622, sizeof(CFTDZenqRspQryInvestorPositionDetailField), "CFTDZenqRspQryInvestorPositionDetailField",
                   "\xC7\xEB\xC7\xF3\xB2\xE9\xD1\xAF\xB3\xD6\xB2\xD6\xC3\xF7\xCF\xB8\xD3\xA6\xB4\xF0", DescribeMembers_CFTDZenqRspQryInvestorPositionDetailField);
}

// ---- CFTDZenqRspQryInvestorPositionCombDetailField (0x3623)
static constexpr TFtdMemberSpec kMembers_CFTDZenqRspQryInvestorPositionCombDetailField[] = {
    {MT_CHARS, offsetof(CFTDZenqRspQryInvestorPositionCombDetailField, BrokerID), sizeof(CFTDZenqRspQryInvestorPositionCombDetailField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqRspQryInvestorPositionCombDetailField, ExchangeID), sizeof(CFTDZenqRspQryInvestorPositionCombDetailField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqRspQryInvestorPositionCombDetailField, ClientID), sizeof(CFTDZenqRspQryInvestorPositionCombDetailField::ClientID), "ClientID"},
    {MT_CHARS, offsetof(CFTDZenqRspQryInvestorPositionCombDetailField, InstrumentID), sizeof(CFTDZenqRspQryInvestorPositionCombDetailField::InstrumentID), "InstrumentID"},
    {MT_CHARS, offsetof(CFTDZenqRspQryInvestorPositionCombDetailField, CombInstrumentID), sizeof(CFTDZenqRspQryInvestorPositionCombDetailField::CombInstrumentID), "CombInstrumentID"},
    {MT_INT32, offsetof(CFTDZenqRspQryInvestorPositionCombDetailField, LegID), sizeof(CFTDZenqRspQryInvestorPositionCombDetailField::LegID), "LegID"},
    {MT_CHARS, offsetof(CFTDZenqRspQryInvestorPositionCombDetailField, Direction), sizeof(CFTDZenqRspQryInvestorPositionCombDetailField::Direction), "Direction"},
    {MT_CHARS, offsetof(CFTDZenqRspQryInvestorPositionCombDetailField, HedgeFlag), sizeof(CFTDZenqRspQryInvestorPositionCombDetailField::HedgeFlag), "HedgeFlag"},
    {MT_CHARS, offsetof(CFTDZenqRspQryInvestorPositionCombDetailField, TradeID), sizeof(CFTDZenqRspQryInvestorPositionCombDetailField::TradeID), "TradeID"},
    {MT_CHARS, offsetof(CFTDZenqRspQryInvestorPositionCombDetailField, OpenDate), sizeof(CFTDZenqRspQryInvestorPositionCombDetailField::OpenDate), "OpenDate"},
    {MT_CHARS, offsetof(CFTDZenqRspQryInvestorPositionCombDetailField, OpenTime), sizeof(CFTDZenqRspQryInvestorPositionCombDetailField::OpenTime), "OpenTime"},
    {MT_DOUBLE, offsetof(CFTDZenqRspQryInvestorPositionCombDetailField, DealPrice), sizeof(CFTDZenqRspQryInvestorPositionCombDetailField::DealPrice), "DealPrice"},
    {MT_DOUBLE, offsetof(CFTDZenqRspQryInvestorPositionCombDetailField, PreSettlementPrice), sizeof(CFTDZenqRspQryInvestorPositionCombDetailField::PreSettlementPrice), "PreSettlementPrice"},
    {MT_CHARS, offsetof(CFTDZenqRspQryInvestorPositionCombDetailField, CombTradeID), sizeof(CFTDZenqRspQryInvestorPositionCombDetailField::CombTradeID), "CombTradeID"},
    {MT_CHARS, offsetof(CFTDZenqRspQryInvestorPositionCombDetailField, CombType), sizeof(CFTDZenqRspQryInvestorPositionCombDetailField::CombType), "CombType"},
    {MT_INT32, offsetof(CFTDZenqRspQryInvestorPositionCombDetailField, Priority), sizeof(CFTDZenqRspQryInvestorPositionCombDetailField::Priority), "Priority"},
    {MT_INT32, offsetof(CFTDZenqRspQryInvestorPositionCombDetailField, CombPosition), sizeof(CFTDZenqRspQryInvestorPositionCombDetailField::CombPosition), "CombPosition"},
    {MT_DOUBLE, offsetof(CFTDZenqRspQryInvestorPositionCombDetailField, CombUsedMargin), sizeof(CFTDZenqRspQryInvestorPositionCombDetailField::CombUsedMargin), "CombUsedMargin"},
    {MT_DOUBLE, offsetof(CFTDZenqRspQryInvestorPositionCombDetailField, CombMarginToUse), sizeof(CFTDZenqRspQryInvestorPositionCombDetailField::CombMarginToUse), "CombMarginToUse"},
    {MT_DOUBLE, offsetof(CFTDZenqRspQryInvestorPositionCombDetailField, CombUsedMarginExchange), sizeof(CFTDZenqRspQryInvestorPositionCombDetailField::CombUsedMarginExchange), "CombUsedMarginExchange"},
    {MT_DOUBLE, offsetof(CFTDZenqRspQryInvestorPositionCombDetailField, CombMarginToUseExchange), sizeof(CFTDZenqRspQryInvestorPositionCombDetailField::CombMarginToUseExchange), "CombMarginToUseExchange"},
    {MT_DOUBLE, offsetof(CFTDZenqRspQryInvestorPositionCombDetailField, CloseProfitBySettl), sizeof(CFTDZenqRspQryInvestorPositionCombDetailField::CloseProfitBySettl), "CloseProfitBySettl"},
    {MT_DOUBLE, offsetof(CFTDZenqRspQryInvestorPositionCombDetailField, CloseProfitByDeal), sizeof(CFTDZenqRspQryInvestorPositionCombDetailField::CloseProfitByDeal), "CloseProfitByDeal"},
    {MT_DOUBLE, offsetof(CFTDZenqRspQryInvestorPositionCombDetailField, PositionProfitBySettl), sizeof(CFTDZenqRspQryInvestorPositionCombDetailField::PositionProfitBySettl), "PositionProfitBySettl"},
    {MT_DOUBLE, offsetof(CFTDZenqRspQryInvestorPositionCombDetailField, PositionProfitByDeal), sizeof(CFTDZenqRspQryInvestorPositionCombDetailField::PositionProfitByDeal), "PositionProfitByDeal"},
};
static_assert(sizeof(CFTDZenqRspQryInvestorPositionCombDetailField) == 328, "CFTDZenqRspQryInvestorPositionCombDetailField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqRspQryInvestorPositionCombDetailField) == 318, "CFTDZenqRspQryInvestorPositionCombDetailField wire size");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionCombDetailField, BrokerID) == 0, "CFTDZenqRspQryInvestorPositionCombDetailField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionCombDetailField, ExchangeID) == 11, "CFTDZenqRspQryInvestorPositionCombDetailField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionCombDetailField, ClientID) == 22, "CFTDZenqRspQryInvestorPositionCombDetailField::ClientID struct offset");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionCombDetailField, InstrumentID) == 41, "CFTDZenqRspQryInvestorPositionCombDetailField::InstrumentID struct offset");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionCombDetailField, CombInstrumentID) == 82, "CFTDZenqRspQryInvestorPositionCombDetailField::CombInstrumentID struct offset");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionCombDetailField, LegID) == 164, "CFTDZenqRspQryInvestorPositionCombDetailField::LegID struct offset");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionCombDetailField, Direction) == 168, "CFTDZenqRspQryInvestorPositionCombDetailField::Direction struct offset");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionCombDetailField, HedgeFlag) == 169, "CFTDZenqRspQryInvestorPositionCombDetailField::HedgeFlag struct offset");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionCombDetailField, TradeID) == 170, "CFTDZenqRspQryInvestorPositionCombDetailField::TradeID struct offset");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionCombDetailField, OpenDate) == 191, "CFTDZenqRspQryInvestorPositionCombDetailField::OpenDate struct offset");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionCombDetailField, OpenTime) == 200, "CFTDZenqRspQryInvestorPositionCombDetailField::OpenTime struct offset");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionCombDetailField, DealPrice) == 216, "CFTDZenqRspQryInvestorPositionCombDetailField::DealPrice struct offset");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionCombDetailField, PreSettlementPrice) == 224, "CFTDZenqRspQryInvestorPositionCombDetailField::PreSettlementPrice struct offset");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionCombDetailField, CombTradeID) == 232, "CFTDZenqRspQryInvestorPositionCombDetailField::CombTradeID struct offset");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionCombDetailField, CombType) == 253, "CFTDZenqRspQryInvestorPositionCombDetailField::CombType struct offset");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionCombDetailField, Priority) == 256, "CFTDZenqRspQryInvestorPositionCombDetailField::Priority struct offset");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionCombDetailField, CombPosition) == 260, "CFTDZenqRspQryInvestorPositionCombDetailField::CombPosition struct offset");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionCombDetailField, CombUsedMargin) == 264, "CFTDZenqRspQryInvestorPositionCombDetailField::CombUsedMargin struct offset");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionCombDetailField, CombMarginToUse) == 272, "CFTDZenqRspQryInvestorPositionCombDetailField::CombMarginToUse struct offset");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionCombDetailField, CombUsedMarginExchange) == 280, "CFTDZenqRspQryInvestorPositionCombDetailField::CombUsedMarginExchange struct offset");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionCombDetailField, CombMarginToUseExchange) == 288, "CFTDZenqRspQryInvestorPositionCombDetailField::CombMarginToUseExchange struct offset");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionCombDetailField, CloseProfitBySettl) == 296, "CFTDZenqRspQryInvestorPositionCombDetailField::CloseProfitBySettl struct offset");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionCombDetailField, CloseProfitByDeal) == 304, "CFTDZenqRspQryInvestorPositionCombDetailField::CloseProfitByDeal struct offset");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionCombDetailField, PositionProfitBySettl) == 312, "CFTDZenqRspQryInvestorPositionCombDetailField::PositionProfitBySettl struct offset");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionCombDetailField, PositionProfitByDeal) == 320, "CFTDZenqRspQryInvestorPositionCombDetailField::PositionProfitByDeal struct offset");

static void DescribeMembers_CFTDZenqRspQryInvestorPositionCombDetailField() {
  DescribeFtdMembers(CFTDZenqRspQryInvestorPositionCombDetailField::m_Describe, kMembers_CFTDZenqRspQryInvestorPositionCombDetailField);
  REGISTER_FIELD(CFTDZenqRspQryInvestorPositionCombDetailField);
}

void RegisterField_CFTDZenqRspQryInvestorPositionCombDetailField() {
  BuildFtdDescribe(&CFTDZenqRspQryInvestorPositionCombDetailField::m_Describe, 0x3623, sizeof(CFTDZenqRspQryInvestorPositionCombDetailField), "CFTDZenqRspQryInvestorPositionCombDetailField",
                   "\xC7\xEB\xC7\xF3\xB2\xE9\xD1\xAF\xB3\xD6\xB2\xD6\xD7\xE9\xBA\xCF\xC3\xF7\xCF\xB8\xD3\xA6\xB4\xF0", DescribeMembers_CFTDZenqRspQryInvestorPositionCombDetailField);
}

// ---- CFTDZenqApiReqLimitField (0x3624)
static constexpr TFtdMemberSpec kMembers_CFTDZenqApiReqLimitField[] = {
    {MT_INT32, offsetof(CFTDZenqApiReqLimitField, TradeMaxPerSec), sizeof(CFTDZenqApiReqLimitField::TradeMaxPerSec), "TradeMaxPerSec"},
    {MT_INT32, offsetof(CFTDZenqApiReqLimitField, QueryMaxPerSec), sizeof(CFTDZenqApiReqLimitField::QueryMaxPerSec), "QueryMaxPerSec"},
    {MT_INT32, offsetof(CFTDZenqApiReqLimitField, TradeUnFinishPerSec), sizeof(CFTDZenqApiReqLimitField::TradeUnFinishPerSec), "TradeUnFinishPerSec"},
    {MT_INT32, offsetof(CFTDZenqApiReqLimitField, QueryUnFinishPerSec), sizeof(CFTDZenqApiReqLimitField::QueryUnFinishPerSec), "QueryUnFinishPerSec"},
    {MT_INT32, offsetof(CFTDZenqApiReqLimitField, TradeUnlimitSec), sizeof(CFTDZenqApiReqLimitField::TradeUnlimitSec), "TradeUnlimitSec"},
    {MT_INT32, offsetof(CFTDZenqApiReqLimitField, QueryUnlimitSec), sizeof(CFTDZenqApiReqLimitField::QueryUnlimitSec), "QueryUnlimitSec"},
    {MT_INT32, offsetof(CFTDZenqApiReqLimitField, TradeUnlimitNum), sizeof(CFTDZenqApiReqLimitField::TradeUnlimitNum), "TradeUnlimitNum"},
    {MT_INT32, offsetof(CFTDZenqApiReqLimitField, QueryUnlimitNum), sizeof(CFTDZenqApiReqLimitField::QueryUnlimitNum), "QueryUnlimitNum"},
};
static_assert(sizeof(CFTDZenqApiReqLimitField) == 32, "CFTDZenqApiReqLimitField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqApiReqLimitField) == 32, "CFTDZenqApiReqLimitField wire size");
static_assert(offsetof(CFTDZenqApiReqLimitField, TradeMaxPerSec) == 0, "CFTDZenqApiReqLimitField::TradeMaxPerSec struct offset");
static_assert(offsetof(CFTDZenqApiReqLimitField, QueryMaxPerSec) == 4, "CFTDZenqApiReqLimitField::QueryMaxPerSec struct offset");
static_assert(offsetof(CFTDZenqApiReqLimitField, TradeUnFinishPerSec) == 8, "CFTDZenqApiReqLimitField::TradeUnFinishPerSec struct offset");
static_assert(offsetof(CFTDZenqApiReqLimitField, QueryUnFinishPerSec) == 12, "CFTDZenqApiReqLimitField::QueryUnFinishPerSec struct offset");
static_assert(offsetof(CFTDZenqApiReqLimitField, TradeUnlimitSec) == 16, "CFTDZenqApiReqLimitField::TradeUnlimitSec struct offset");
static_assert(offsetof(CFTDZenqApiReqLimitField, QueryUnlimitSec) == 20, "CFTDZenqApiReqLimitField::QueryUnlimitSec struct offset");
static_assert(offsetof(CFTDZenqApiReqLimitField, TradeUnlimitNum) == 24, "CFTDZenqApiReqLimitField::TradeUnlimitNum struct offset");
static_assert(offsetof(CFTDZenqApiReqLimitField, QueryUnlimitNum) == 28, "CFTDZenqApiReqLimitField::QueryUnlimitNum struct offset");

static void DescribeMembers_CFTDZenqApiReqLimitField() {
  DescribeFtdMembers(CFTDZenqApiReqLimitField::m_Describe, kMembers_CFTDZenqApiReqLimitField);
  REGISTER_FIELD(CFTDZenqApiReqLimitField);
}

void RegisterField_CFTDZenqApiReqLimitField() {
  BuildFtdDescribe(&CFTDZenqApiReqLimitField::m_Describe, 0x3624, sizeof(CFTDZenqApiReqLimitField), "CFTDZenqApiReqLimitField",
                   "API\xCF\xDE\xC1\xF7\xB2\xCE\xCA\xFD", DescribeMembers_CFTDZenqApiReqLimitField);
}

// ---- CFTDZenqInputExecSelfCloseField (0x3625)
static constexpr TFtdMemberSpec kMembers_CFTDZenqInputExecSelfCloseField[] = {
    {MT_CHARS, offsetof(CFTDZenqInputExecSelfCloseField, BrokerID), sizeof(CFTDZenqInputExecSelfCloseField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqInputExecSelfCloseField, ExchangeID), sizeof(CFTDZenqInputExecSelfCloseField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqInputExecSelfCloseField, UserID), sizeof(CFTDZenqInputExecSelfCloseField::UserID), "UserID"},
    {MT_CHARS, offsetof(CFTDZenqInputExecSelfCloseField, InvestorID), sizeof(CFTDZenqInputExecSelfCloseField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqInputExecSelfCloseField, InstrumentID), sizeof(CFTDZenqInputExecSelfCloseField::InstrumentID), "InstrumentID"},
    {MT_CHARS, offsetof(CFTDZenqInputExecSelfCloseField, UserSelfCloseLocalID), sizeof(CFTDZenqInputExecSelfCloseField::UserSelfCloseLocalID), "UserSelfCloseLocalID"},
    {MT_CHARS, offsetof(CFTDZenqInputExecSelfCloseField, SelfCloseFlag), sizeof(CFTDZenqInputExecSelfCloseField::SelfCloseFlag), "SelfCloseFlag"},
    {MT_CHARS, offsetof(CFTDZenqInputExecSelfCloseField, HedgeFlag), sizeof(CFTDZenqInputExecSelfCloseField::HedgeFlag), "HedgeFlag"},
    {MT_INT32, offsetof(CFTDZenqInputExecSelfCloseField, Volume), sizeof(CFTDZenqInputExecSelfCloseField::Volume), "Volume"},
    {MT_CHARS, offsetof(CFTDZenqInputExecSelfCloseField, BusinessUnit), sizeof(CFTDZenqInputExecSelfCloseField::BusinessUnit), "BusinessUnit"},
    {MT_CHARS, offsetof(CFTDZenqInputExecSelfCloseField, Currency), sizeof(CFTDZenqInputExecSelfCloseField::Currency), "Currency"},
    {MT_CHARS, offsetof(CFTDZenqInputExecSelfCloseField, ClientID), sizeof(CFTDZenqInputExecSelfCloseField::ClientID), "ClientID"},
};
static_assert(sizeof(CFTDZenqInputExecSelfCloseField) == 176, "CFTDZenqInputExecSelfCloseField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqInputExecSelfCloseField) == 170, "CFTDZenqInputExecSelfCloseField wire size");
static_assert(offsetof(CFTDZenqInputExecSelfCloseField, BrokerID) == 0, "CFTDZenqInputExecSelfCloseField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqInputExecSelfCloseField, ExchangeID) == 11, "CFTDZenqInputExecSelfCloseField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqInputExecSelfCloseField, UserID) == 22, "CFTDZenqInputExecSelfCloseField::UserID struct offset");
static_assert(offsetof(CFTDZenqInputExecSelfCloseField, InvestorID) == 38, "CFTDZenqInputExecSelfCloseField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqInputExecSelfCloseField, InstrumentID) == 57, "CFTDZenqInputExecSelfCloseField::InstrumentID struct offset");
static_assert(offsetof(CFTDZenqInputExecSelfCloseField, UserSelfCloseLocalID) == 98, "CFTDZenqInputExecSelfCloseField::UserSelfCloseLocalID struct offset");
static_assert(offsetof(CFTDZenqInputExecSelfCloseField, SelfCloseFlag) == 119, "CFTDZenqInputExecSelfCloseField::SelfCloseFlag struct offset");
static_assert(offsetof(CFTDZenqInputExecSelfCloseField, HedgeFlag) == 120, "CFTDZenqInputExecSelfCloseField::HedgeFlag struct offset");
static_assert(offsetof(CFTDZenqInputExecSelfCloseField, Volume) == 124, "CFTDZenqInputExecSelfCloseField::Volume struct offset");
static_assert(offsetof(CFTDZenqInputExecSelfCloseField, BusinessUnit) == 128, "CFTDZenqInputExecSelfCloseField::BusinessUnit struct offset");
static_assert(offsetof(CFTDZenqInputExecSelfCloseField, Currency) == 149, "CFTDZenqInputExecSelfCloseField::Currency struct offset");
static_assert(offsetof(CFTDZenqInputExecSelfCloseField, ClientID) == 154, "CFTDZenqInputExecSelfCloseField::ClientID struct offset");

static void DescribeMembers_CFTDZenqInputExecSelfCloseField() {
  DescribeFtdMembers(CFTDZenqInputExecSelfCloseField::m_Describe, kMembers_CFTDZenqInputExecSelfCloseField);
  REGISTER_FIELD(CFTDZenqInputExecSelfCloseField);
}

void RegisterField_CFTDZenqInputExecSelfCloseField() {
  BuildFtdDescribe(&CFTDZenqInputExecSelfCloseField::m_Describe, 0x3625, sizeof(CFTDZenqInputExecSelfCloseField), "CFTDZenqInputExecSelfCloseField",
                   "\xC6\xDA\xC8\xA8\xB6\xD4\xB3\xE5\xC9\xE8\xD6\xC3\xC2\xBC\xC8\xEB\xC7\xEB\xC7\xF3", DescribeMembers_CFTDZenqInputExecSelfCloseField);
}

// ---- CFTDZenqExecSelfCloseField (0x3626)
static constexpr TFtdMemberSpec kMembers_CFTDZenqExecSelfCloseField[] = {
    {MT_CHARS, offsetof(CFTDZenqExecSelfCloseField, BrokerID), sizeof(CFTDZenqExecSelfCloseField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqExecSelfCloseField, ExchangeID), sizeof(CFTDZenqExecSelfCloseField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqExecSelfCloseField, UserID), sizeof(CFTDZenqExecSelfCloseField::UserID), "UserID"},
    {MT_CHARS, offsetof(CFTDZenqExecSelfCloseField, InvestorID), sizeof(CFTDZenqExecSelfCloseField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqExecSelfCloseField, InstrumentID), sizeof(CFTDZenqExecSelfCloseField::InstrumentID), "InstrumentID"},
    {MT_CHARS, offsetof(CFTDZenqExecSelfCloseField, UserSelfCloseLocalID), sizeof(CFTDZenqExecSelfCloseField::UserSelfCloseLocalID), "UserSelfCloseLocalID"},
    {MT_CHARS, offsetof(CFTDZenqExecSelfCloseField, SelfCloseFlag), sizeof(CFTDZenqExecSelfCloseField::SelfCloseFlag), "SelfCloseFlag"},
    {MT_CHARS, offsetof(CFTDZenqExecSelfCloseField, HedgeFlag), sizeof(CFTDZenqExecSelfCloseField::HedgeFlag), "HedgeFlag"},
    {MT_INT32, offsetof(CFTDZenqExecSelfCloseField, Volume), sizeof(CFTDZenqExecSelfCloseField::Volume), "Volume"},
    {MT_CHARS, offsetof(CFTDZenqExecSelfCloseField, BusinessUnit), sizeof(CFTDZenqExecSelfCloseField::BusinessUnit), "BusinessUnit"},
    {MT_CHARS, offsetof(CFTDZenqExecSelfCloseField, Currency), sizeof(CFTDZenqExecSelfCloseField::Currency), "Currency"},
    {MT_INT32, offsetof(CFTDZenqExecSelfCloseField, SessionID), sizeof(CFTDZenqExecSelfCloseField::SessionID), "SessionID"},
    {MT_INT32, offsetof(CFTDZenqExecSelfCloseField, FrontID), sizeof(CFTDZenqExecSelfCloseField::FrontID), "FrontID"},
    {MT_CHARS, offsetof(CFTDZenqExecSelfCloseField, SubmitStatus), sizeof(CFTDZenqExecSelfCloseField::SubmitStatus), "SubmitStatus"},
    {MT_CHARS, offsetof(CFTDZenqExecSelfCloseField, TradingDay), sizeof(CFTDZenqExecSelfCloseField::TradingDay), "TradingDay"},
    {MT_CHARS, offsetof(CFTDZenqExecSelfCloseField, SelfCloseSysID), sizeof(CFTDZenqExecSelfCloseField::SelfCloseSysID), "SelfCloseSysID"},
    {MT_CHARS, offsetof(CFTDZenqExecSelfCloseField, InsertDate), sizeof(CFTDZenqExecSelfCloseField::InsertDate), "InsertDate"},
    {MT_CHARS, offsetof(CFTDZenqExecSelfCloseField, InsertTime), sizeof(CFTDZenqExecSelfCloseField::InsertTime), "InsertTime"},
    {MT_CHARS, offsetof(CFTDZenqExecSelfCloseField, InsertTimeExchange), sizeof(CFTDZenqExecSelfCloseField::InsertTimeExchange), "InsertTimeExchange"},
    {MT_CHARS, offsetof(CFTDZenqExecSelfCloseField, CancelTime), sizeof(CFTDZenqExecSelfCloseField::CancelTime), "CancelTime"},
    {MT_CHARS, offsetof(CFTDZenqExecSelfCloseField, ExecResult), sizeof(CFTDZenqExecSelfCloseField::ExecResult), "ExecResult"},
    {MT_CHARS, offsetof(CFTDZenqExecSelfCloseField, ActiveFlag), sizeof(CFTDZenqExecSelfCloseField::ActiveFlag), "ActiveFlag"},
    {MT_CHARS, offsetof(CFTDZenqExecSelfCloseField, ClientID), sizeof(CFTDZenqExecSelfCloseField::ClientID), "ClientID"},
};
static_assert(sizeof(CFTDZenqExecSelfCloseField) == 252, "CFTDZenqExecSelfCloseField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqExecSelfCloseField) == 247, "CFTDZenqExecSelfCloseField wire size");
static_assert(offsetof(CFTDZenqExecSelfCloseField, BrokerID) == 0, "CFTDZenqExecSelfCloseField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqExecSelfCloseField, ExchangeID) == 11, "CFTDZenqExecSelfCloseField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqExecSelfCloseField, UserID) == 22, "CFTDZenqExecSelfCloseField::UserID struct offset");
static_assert(offsetof(CFTDZenqExecSelfCloseField, InvestorID) == 38, "CFTDZenqExecSelfCloseField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqExecSelfCloseField, InstrumentID) == 57, "CFTDZenqExecSelfCloseField::InstrumentID struct offset");
static_assert(offsetof(CFTDZenqExecSelfCloseField, UserSelfCloseLocalID) == 98, "CFTDZenqExecSelfCloseField::UserSelfCloseLocalID struct offset");
static_assert(offsetof(CFTDZenqExecSelfCloseField, SelfCloseFlag) == 119, "CFTDZenqExecSelfCloseField::SelfCloseFlag struct offset");
static_assert(offsetof(CFTDZenqExecSelfCloseField, HedgeFlag) == 120, "CFTDZenqExecSelfCloseField::HedgeFlag struct offset");
static_assert(offsetof(CFTDZenqExecSelfCloseField, Volume) == 124, "CFTDZenqExecSelfCloseField::Volume struct offset");
static_assert(offsetof(CFTDZenqExecSelfCloseField, BusinessUnit) == 128, "CFTDZenqExecSelfCloseField::BusinessUnit struct offset");
static_assert(offsetof(CFTDZenqExecSelfCloseField, Currency) == 149, "CFTDZenqExecSelfCloseField::Currency struct offset");
static_assert(offsetof(CFTDZenqExecSelfCloseField, SessionID) == 156, "CFTDZenqExecSelfCloseField::SessionID struct offset");
static_assert(offsetof(CFTDZenqExecSelfCloseField, FrontID) == 160, "CFTDZenqExecSelfCloseField::FrontID struct offset");
static_assert(offsetof(CFTDZenqExecSelfCloseField, SubmitStatus) == 164, "CFTDZenqExecSelfCloseField::SubmitStatus struct offset");
static_assert(offsetof(CFTDZenqExecSelfCloseField, TradingDay) == 165, "CFTDZenqExecSelfCloseField::TradingDay struct offset");
static_assert(offsetof(CFTDZenqExecSelfCloseField, SelfCloseSysID) == 174, "CFTDZenqExecSelfCloseField::SelfCloseSysID struct offset");
static_assert(offsetof(CFTDZenqExecSelfCloseField, InsertDate) == 195, "CFTDZenqExecSelfCloseField::InsertDate struct offset");
static_assert(offsetof(CFTDZenqExecSelfCloseField, InsertTime) == 204, "CFTDZenqExecSelfCloseField::InsertTime struct offset");
static_assert(offsetof(CFTDZenqExecSelfCloseField, InsertTimeExchange) == 213, "CFTDZenqExecSelfCloseField::InsertTimeExchange struct offset");
static_assert(offsetof(CFTDZenqExecSelfCloseField, CancelTime) == 222, "CFTDZenqExecSelfCloseField::CancelTime struct offset");
static_assert(offsetof(CFTDZenqExecSelfCloseField, ExecResult) == 231, "CFTDZenqExecSelfCloseField::ExecResult struct offset");
static_assert(offsetof(CFTDZenqExecSelfCloseField, ActiveFlag) == 232, "CFTDZenqExecSelfCloseField::ActiveFlag struct offset");
static_assert(offsetof(CFTDZenqExecSelfCloseField, ClientID) == 233, "CFTDZenqExecSelfCloseField::ClientID struct offset");

static void DescribeMembers_CFTDZenqExecSelfCloseField() {
  DescribeFtdMembers(CFTDZenqExecSelfCloseField::m_Describe, kMembers_CFTDZenqExecSelfCloseField);
  REGISTER_FIELD(CFTDZenqExecSelfCloseField);
}

void RegisterField_CFTDZenqExecSelfCloseField() {
  BuildFtdDescribe(&CFTDZenqExecSelfCloseField::m_Describe, 0x3626, sizeof(CFTDZenqExecSelfCloseField), "CFTDZenqExecSelfCloseField",
                   "\xC6\xDA\xC8\xA8\xB6\xD4\xB3\xE5\xC9\xE8\xD6\xC3\xC2\xBC\xC8\xEB\xD3\xA6\xB4\xF0", DescribeMembers_CFTDZenqExecSelfCloseField);
}

// ---- CFTDZenqInputExecSelfCloseActionField (0x3627)
static constexpr TFtdMemberSpec kMembers_CFTDZenqInputExecSelfCloseActionField[] = {
    {MT_CHARS, offsetof(CFTDZenqInputExecSelfCloseActionField, BrokerID), sizeof(CFTDZenqInputExecSelfCloseActionField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqInputExecSelfCloseActionField, ExchangeID), sizeof(CFTDZenqInputExecSelfCloseActionField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqInputExecSelfCloseActionField, UserID), sizeof(CFTDZenqInputExecSelfCloseActionField::UserID), "UserID"},
    {MT_CHARS, offsetof(CFTDZenqInputExecSelfCloseActionField, InvestorID), sizeof(CFTDZenqInputExecSelfCloseActionField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqInputExecSelfCloseActionField, InstrumentID), sizeof(CFTDZenqInputExecSelfCloseActionField::InstrumentID), "InstrumentID"},
    {MT_CHARS, offsetof(CFTDZenqInputExecSelfCloseActionField, HedgeFlag), sizeof(CFTDZenqInputExecSelfCloseActionField::HedgeFlag), "HedgeFlag"},
    {MT_CHARS, offsetof(CFTDZenqInputExecSelfCloseActionField, UserSelfCloseActionLocalID), sizeof(CFTDZenqInputExecSelfCloseActionField::UserSelfCloseActionLocalID), "UserSelfCloseActionLocalID"},
    {MT_CHARS, offsetof(CFTDZenqInputExecSelfCloseActionField, SelfCloseSysID), sizeof(CFTDZenqInputExecSelfCloseActionField::SelfCloseSysID), "SelfCloseSysID"},
    {MT_INT32, offsetof(CFTDZenqInputExecSelfCloseActionField, SessionID), sizeof(CFTDZenqInputExecSelfCloseActionField::SessionID), "SessionID"},
    {MT_INT32, offsetof(CFTDZenqInputExecSelfCloseActionField, FrontID), sizeof(CFTDZenqInputExecSelfCloseActionField::FrontID), "FrontID"},
    {MT_CHARS, offsetof(CFTDZenqInputExecSelfCloseActionField, UserSelfCloseLocalID), sizeof(CFTDZenqInputExecSelfCloseActionField::UserSelfCloseLocalID), "UserSelfCloseLocalID"},
    {MT_CHARS, offsetof(CFTDZenqInputExecSelfCloseActionField, SelfCloseFlag), sizeof(CFTDZenqInputExecSelfCloseActionField::SelfCloseFlag), "SelfCloseFlag"},
    {MT_CHARS, offsetof(CFTDZenqInputExecSelfCloseActionField, ClientID), sizeof(CFTDZenqInputExecSelfCloseActionField::ClientID), "ClientID"},
};
static_assert(sizeof(CFTDZenqInputExecSelfCloseActionField) == 196, "CFTDZenqInputExecSelfCloseActionField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqInputExecSelfCloseActionField) == 190, "CFTDZenqInputExecSelfCloseActionField wire size");
static_assert(offsetof(CFTDZenqInputExecSelfCloseActionField, BrokerID) == 0, "CFTDZenqInputExecSelfCloseActionField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqInputExecSelfCloseActionField, ExchangeID) == 11, "CFTDZenqInputExecSelfCloseActionField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqInputExecSelfCloseActionField, UserID) == 22, "CFTDZenqInputExecSelfCloseActionField::UserID struct offset");
static_assert(offsetof(CFTDZenqInputExecSelfCloseActionField, InvestorID) == 38, "CFTDZenqInputExecSelfCloseActionField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqInputExecSelfCloseActionField, InstrumentID) == 57, "CFTDZenqInputExecSelfCloseActionField::InstrumentID struct offset");
static_assert(offsetof(CFTDZenqInputExecSelfCloseActionField, HedgeFlag) == 98, "CFTDZenqInputExecSelfCloseActionField::HedgeFlag struct offset");
static_assert(offsetof(CFTDZenqInputExecSelfCloseActionField, UserSelfCloseActionLocalID) == 99, "CFTDZenqInputExecSelfCloseActionField::UserSelfCloseActionLocalID struct offset");
static_assert(offsetof(CFTDZenqInputExecSelfCloseActionField, SelfCloseSysID) == 120, "CFTDZenqInputExecSelfCloseActionField::SelfCloseSysID struct offset");
static_assert(offsetof(CFTDZenqInputExecSelfCloseActionField, SessionID) == 144, "CFTDZenqInputExecSelfCloseActionField::SessionID struct offset");
static_assert(offsetof(CFTDZenqInputExecSelfCloseActionField, FrontID) == 148, "CFTDZenqInputExecSelfCloseActionField::FrontID struct offset");
static_assert(offsetof(CFTDZenqInputExecSelfCloseActionField, UserSelfCloseLocalID) == 152, "CFTDZenqInputExecSelfCloseActionField::UserSelfCloseLocalID struct offset");
static_assert(offsetof(CFTDZenqInputExecSelfCloseActionField, SelfCloseFlag) == 173, "CFTDZenqInputExecSelfCloseActionField::SelfCloseFlag struct offset");
static_assert(offsetof(CFTDZenqInputExecSelfCloseActionField, ClientID) == 174, "CFTDZenqInputExecSelfCloseActionField::ClientID struct offset");

static void DescribeMembers_CFTDZenqInputExecSelfCloseActionField() {
  DescribeFtdMembers(CFTDZenqInputExecSelfCloseActionField::m_Describe, kMembers_CFTDZenqInputExecSelfCloseActionField);
  REGISTER_FIELD(CFTDZenqInputExecSelfCloseActionField);
}

void RegisterField_CFTDZenqInputExecSelfCloseActionField() {
  BuildFtdDescribe(&CFTDZenqInputExecSelfCloseActionField::m_Describe, 0x3627, sizeof(CFTDZenqInputExecSelfCloseActionField), "CFTDZenqInputExecSelfCloseActionField",
                   "\xC6\xDA\xC8\xA8\xB6\xD4\xB3\xE5\xC9\xE8\xD6\xC3\xC2\xBC\xC8\xEB\xB3\xB7\xCF\xFA\xC7\xEB\xC7\xF3", DescribeMembers_CFTDZenqInputExecSelfCloseActionField);
}

// ---- CFTDZenqExecSelfCloseActionField (0x3628)
static constexpr TFtdMemberSpec kMembers_CFTDZenqExecSelfCloseActionField[] = {
    {MT_CHARS, offsetof(CFTDZenqExecSelfCloseActionField, BrokerID), sizeof(CFTDZenqExecSelfCloseActionField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqExecSelfCloseActionField, ExchangeID), sizeof(CFTDZenqExecSelfCloseActionField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqExecSelfCloseActionField, UserID), sizeof(CFTDZenqExecSelfCloseActionField::UserID), "UserID"},
    {MT_CHARS, offsetof(CFTDZenqExecSelfCloseActionField, InvestorID), sizeof(CFTDZenqExecSelfCloseActionField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqExecSelfCloseActionField, InstrumentID), sizeof(CFTDZenqExecSelfCloseActionField::InstrumentID), "InstrumentID"},
    {MT_CHARS, offsetof(CFTDZenqExecSelfCloseActionField, HedgeFlag), sizeof(CFTDZenqExecSelfCloseActionField::HedgeFlag), "HedgeFlag"},
    {MT_CHARS, offsetof(CFTDZenqExecSelfCloseActionField, UserSelfCloseActionLocalID), sizeof(CFTDZenqExecSelfCloseActionField::UserSelfCloseActionLocalID), "UserSelfCloseActionLocalID"},
    {MT_CHARS, offsetof(CFTDZenqExecSelfCloseActionField, SelfCloseSysID), sizeof(CFTDZenqExecSelfCloseActionField::SelfCloseSysID), "SelfCloseSysID"},
    {MT_INT32, offsetof(CFTDZenqExecSelfCloseActionField, SessionID), sizeof(CFTDZenqExecSelfCloseActionField::SessionID), "SessionID"},
    {MT_INT32, offsetof(CFTDZenqExecSelfCloseActionField, FrontID), sizeof(CFTDZenqExecSelfCloseActionField::FrontID), "FrontID"},
    {MT_CHARS, offsetof(CFTDZenqExecSelfCloseActionField, UserSelfCloseLocalID), sizeof(CFTDZenqExecSelfCloseActionField::UserSelfCloseLocalID), "UserSelfCloseLocalID"},
    {MT_CHARS, offsetof(CFTDZenqExecSelfCloseActionField, SelfCloseFlag), sizeof(CFTDZenqExecSelfCloseActionField::SelfCloseFlag), "SelfCloseFlag"},
    {MT_INT32, offsetof(CFTDZenqExecSelfCloseActionField, Volume), sizeof(CFTDZenqExecSelfCloseActionField::Volume), "Volume"},
    {MT_CHARS, offsetof(CFTDZenqExecSelfCloseActionField, SubmitStatus), sizeof(CFTDZenqExecSelfCloseActionField::SubmitStatus), "SubmitStatus"},
    {MT_CHARS, offsetof(CFTDZenqExecSelfCloseActionField, TradingDay), sizeof(CFTDZenqExecSelfCloseActionField::TradingDay), "TradingDay"},
    {MT_CHARS, offsetof(CFTDZenqExecSelfCloseActionField, InsertDate), sizeof(CFTDZenqExecSelfCloseActionField::InsertDate), "InsertDate"},
    {MT_CHARS, offsetof(CFTDZenqExecSelfCloseActionField, InsertTime), sizeof(CFTDZenqExecSelfCloseActionField::InsertTime), "InsertTime"},
    {MT_CHARS, offsetof(CFTDZenqExecSelfCloseActionField, InsertTimeExchange), sizeof(CFTDZenqExecSelfCloseActionField::InsertTimeExchange), "InsertTimeExchange"},
    {MT_CHARS, offsetof(CFTDZenqExecSelfCloseActionField, CancelTime), sizeof(CFTDZenqExecSelfCloseActionField::CancelTime), "CancelTime"},
    {MT_CHARS, offsetof(CFTDZenqExecSelfCloseActionField, ExecResult), sizeof(CFTDZenqExecSelfCloseActionField::ExecResult), "ExecResult"},
    {MT_CHARS, offsetof(CFTDZenqExecSelfCloseActionField, ActiveFlag), sizeof(CFTDZenqExecSelfCloseActionField::ActiveFlag), "ActiveFlag"},
    {MT_CHARS, offsetof(CFTDZenqExecSelfCloseActionField, ClientID), sizeof(CFTDZenqExecSelfCloseActionField::ClientID), "ClientID"},
};
static_assert(sizeof(CFTDZenqExecSelfCloseActionField) == 248, "CFTDZenqExecSelfCloseActionField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqExecSelfCloseActionField) == 242, "CFTDZenqExecSelfCloseActionField wire size");
static_assert(offsetof(CFTDZenqExecSelfCloseActionField, BrokerID) == 0, "CFTDZenqExecSelfCloseActionField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqExecSelfCloseActionField, ExchangeID) == 11, "CFTDZenqExecSelfCloseActionField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqExecSelfCloseActionField, UserID) == 22, "CFTDZenqExecSelfCloseActionField::UserID struct offset");
static_assert(offsetof(CFTDZenqExecSelfCloseActionField, InvestorID) == 38, "CFTDZenqExecSelfCloseActionField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqExecSelfCloseActionField, InstrumentID) == 57, "CFTDZenqExecSelfCloseActionField::InstrumentID struct offset");
static_assert(offsetof(CFTDZenqExecSelfCloseActionField, HedgeFlag) == 98, "CFTDZenqExecSelfCloseActionField::HedgeFlag struct offset");
static_assert(offsetof(CFTDZenqExecSelfCloseActionField, UserSelfCloseActionLocalID) == 99, "CFTDZenqExecSelfCloseActionField::UserSelfCloseActionLocalID struct offset");
static_assert(offsetof(CFTDZenqExecSelfCloseActionField, SelfCloseSysID) == 120, "CFTDZenqExecSelfCloseActionField::SelfCloseSysID struct offset");
static_assert(offsetof(CFTDZenqExecSelfCloseActionField, SessionID) == 144, "CFTDZenqExecSelfCloseActionField::SessionID struct offset");
static_assert(offsetof(CFTDZenqExecSelfCloseActionField, FrontID) == 148, "CFTDZenqExecSelfCloseActionField::FrontID struct offset");
static_assert(offsetof(CFTDZenqExecSelfCloseActionField, UserSelfCloseLocalID) == 152, "CFTDZenqExecSelfCloseActionField::UserSelfCloseLocalID struct offset");
static_assert(offsetof(CFTDZenqExecSelfCloseActionField, SelfCloseFlag) == 173, "CFTDZenqExecSelfCloseActionField::SelfCloseFlag struct offset");
static_assert(offsetof(CFTDZenqExecSelfCloseActionField, Volume) == 176, "CFTDZenqExecSelfCloseActionField::Volume struct offset");
static_assert(offsetof(CFTDZenqExecSelfCloseActionField, SubmitStatus) == 180, "CFTDZenqExecSelfCloseActionField::SubmitStatus struct offset");
static_assert(offsetof(CFTDZenqExecSelfCloseActionField, TradingDay) == 181, "CFTDZenqExecSelfCloseActionField::TradingDay struct offset");
static_assert(offsetof(CFTDZenqExecSelfCloseActionField, InsertDate) == 190, "CFTDZenqExecSelfCloseActionField::InsertDate struct offset");
static_assert(offsetof(CFTDZenqExecSelfCloseActionField, InsertTime) == 199, "CFTDZenqExecSelfCloseActionField::InsertTime struct offset");
static_assert(offsetof(CFTDZenqExecSelfCloseActionField, InsertTimeExchange) == 208, "CFTDZenqExecSelfCloseActionField::InsertTimeExchange struct offset");
static_assert(offsetof(CFTDZenqExecSelfCloseActionField, CancelTime) == 217, "CFTDZenqExecSelfCloseActionField::CancelTime struct offset");
static_assert(offsetof(CFTDZenqExecSelfCloseActionField, ExecResult) == 226, "CFTDZenqExecSelfCloseActionField::ExecResult struct offset");
static_assert(offsetof(CFTDZenqExecSelfCloseActionField, ActiveFlag) == 227, "CFTDZenqExecSelfCloseActionField::ActiveFlag struct offset");
static_assert(offsetof(CFTDZenqExecSelfCloseActionField, ClientID) == 228, "CFTDZenqExecSelfCloseActionField::ClientID struct offset");

static void DescribeMembers_CFTDZenqExecSelfCloseActionField() {
  DescribeFtdMembers(CFTDZenqExecSelfCloseActionField::m_Describe, kMembers_CFTDZenqExecSelfCloseActionField);
  REGISTER_FIELD(CFTDZenqExecSelfCloseActionField);
}

void RegisterField_CFTDZenqExecSelfCloseActionField() {
  BuildFtdDescribe(&CFTDZenqExecSelfCloseActionField::m_Describe, 0x3628, sizeof(CFTDZenqExecSelfCloseActionField), "CFTDZenqExecSelfCloseActionField",
                   "\xC6\xDA\xC8\xA8\xB6\xD4\xB3\xE5\xC9\xE8\xD6\xC3\xC2\xBC\xC8\xEB\xB3\xB7\xCF\xFA\xD3\xA6\xB4\xF0", DescribeMembers_CFTDZenqExecSelfCloseActionField);
}

// ---- CFTDZenqQrySpotPrevClosePriceField (0x3629)
static constexpr TFtdMemberSpec kMembers_CFTDZenqQrySpotPrevClosePriceField[] = {
    {MT_CHARS, offsetof(CFTDZenqQrySpotPrevClosePriceField, BrokerID), sizeof(CFTDZenqQrySpotPrevClosePriceField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqQrySpotPrevClosePriceField, ExchangeID), sizeof(CFTDZenqQrySpotPrevClosePriceField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqQrySpotPrevClosePriceField, ProductID), sizeof(CFTDZenqQrySpotPrevClosePriceField::ProductID), "ProductID"},
    {MT_CHARS, offsetof(CFTDZenqQrySpotPrevClosePriceField, ProductClass), sizeof(CFTDZenqQrySpotPrevClosePriceField::ProductClass), "ProductClass"},
};
static_assert(sizeof(CFTDZenqQrySpotPrevClosePriceField) == 36, "CFTDZenqQrySpotPrevClosePriceField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqQrySpotPrevClosePriceField) == 36, "CFTDZenqQrySpotPrevClosePriceField wire size");
static_assert(offsetof(CFTDZenqQrySpotPrevClosePriceField, BrokerID) == 0, "CFTDZenqQrySpotPrevClosePriceField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqQrySpotPrevClosePriceField, ExchangeID) == 11, "CFTDZenqQrySpotPrevClosePriceField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqQrySpotPrevClosePriceField, ProductID) == 22, "CFTDZenqQrySpotPrevClosePriceField::ProductID struct offset");
static_assert(offsetof(CFTDZenqQrySpotPrevClosePriceField, ProductClass) == 35, "CFTDZenqQrySpotPrevClosePriceField::ProductClass struct offset");

static void DescribeMembers_CFTDZenqQrySpotPrevClosePriceField() {
  DescribeFtdMembers(CFTDZenqQrySpotPrevClosePriceField::m_Describe, kMembers_CFTDZenqQrySpotPrevClosePriceField);
  REGISTER_FIELD(CFTDZenqQrySpotPrevClosePriceField);
}

void RegisterField_CFTDZenqQrySpotPrevClosePriceField() {
  BuildFtdDescribe(&CFTDZenqQrySpotPrevClosePriceField::m_Describe, 0x3629, sizeof(CFTDZenqQrySpotPrevClosePriceField), "CFTDZenqQrySpotPrevClosePriceField",
                   "\xB2\xE9\xD1\xAF\xCF\xD6\xBB\xF5\xB1\xEA\xB5\xC4\xD7\xF2\xC8\xD5\xCA\xD5\xC5\xCC\xBC\xDB\xC7\xEB\xC7\xF3", DescribeMembers_CFTDZenqQrySpotPrevClosePriceField);
}

// ---- CFTDZenqSportClosePriceField (0x3630)
static constexpr TFtdMemberSpec kMembers_CFTDZenqSportClosePriceField[] = {
    {MT_CHARS, offsetof(CFTDZenqSportClosePriceField, BrokerID), sizeof(CFTDZenqSportClosePriceField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqSportClosePriceField, ExchangeID), sizeof(CFTDZenqSportClosePriceField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqSportClosePriceField, ProductID), sizeof(CFTDZenqSportClosePriceField::ProductID), "ProductID"},
    {MT_CHARS, offsetof(CFTDZenqSportClosePriceField, TradingDay), sizeof(CFTDZenqSportClosePriceField::TradingDay), "TradingDay"},
    {MT_CHARS, offsetof(CFTDZenqSportClosePriceField, UnderlyingInstrID), sizeof(CFTDZenqSportClosePriceField::UnderlyingInstrID), "UnderlyingInstrID"},
    {MT_DOUBLE, offsetof(CFTDZenqSportClosePriceField, PreClosePrice), sizeof(CFTDZenqSportClosePriceField::PreClosePrice), "PreClosePrice"},
    {MT_CHARS, offsetof(CFTDZenqSportClosePriceField, ProductClass), sizeof(CFTDZenqSportClosePriceField::ProductClass), "ProductClass"},
};
static_assert(sizeof(CFTDZenqSportClosePriceField) == 104, "CFTDZenqSportClosePriceField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqSportClosePriceField) == 94, "CFTDZenqSportClosePriceField wire size");
static_assert(offsetof(CFTDZenqSportClosePriceField, BrokerID) == 0, "CFTDZenqSportClosePriceField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqSportClosePriceField, ExchangeID) == 11, "CFTDZenqSportClosePriceField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqSportClosePriceField, ProductID) == 22, "CFTDZenqSportClosePriceField::ProductID struct offset");
static_assert(offsetof(CFTDZenqSportClosePriceField, TradingDay) == 35, "CFTDZenqSportClosePriceField::TradingDay struct offset");
static_assert(offsetof(CFTDZenqSportClosePriceField, UnderlyingInstrID) == 44, "CFTDZenqSportClosePriceField::UnderlyingInstrID struct offset");
static_assert(offsetof(CFTDZenqSportClosePriceField, PreClosePrice) == 88, "CFTDZenqSportClosePriceField::PreClosePrice struct offset");
static_assert(offsetof(CFTDZenqSportClosePriceField, ProductClass) == 96, "CFTDZenqSportClosePriceField::ProductClass struct offset");

static void DescribeMembers_CFTDZenqSportClosePriceField() {
  DescribeFtdMembers(CFTDZenqSportClosePriceField::m_Describe, kMembers_CFTDZenqSportClosePriceField);
  REGISTER_FIELD(CFTDZenqSportClosePriceField);
}

void RegisterField_CFTDZenqSportClosePriceField() {
  BuildFtdDescribe(&CFTDZenqSportClosePriceField::m_Describe, 0x3630, sizeof(CFTDZenqSportClosePriceField), "CFTDZenqSportClosePriceField",
                   "\xB2\xE9\xD1\xAF\xCF\xD6\xBB\xF5\xB1\xEA\xB5\xC4\xD7\xF2\xC8\xD5\xCA\xD5\xC5\xCC\xBC\xDB\xD3\xA6\xB4\xF0", DescribeMembers_CFTDZenqSportClosePriceField);
}

// ---- CFTDZenqQryOptionTradeCostField (0x3631)
static constexpr TFtdMemberSpec kMembers_CFTDZenqQryOptionTradeCostField[] = {
    {MT_CHARS, offsetof(CFTDZenqQryOptionTradeCostField, BrokerID), sizeof(CFTDZenqQryOptionTradeCostField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqQryOptionTradeCostField, UserID), sizeof(CFTDZenqQryOptionTradeCostField::UserID), "UserID"},
    {MT_CHARS, offsetof(CFTDZenqQryOptionTradeCostField, InvestorID), sizeof(CFTDZenqQryOptionTradeCostField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqQryOptionTradeCostField, ExchangeID), sizeof(CFTDZenqQryOptionTradeCostField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqQryOptionTradeCostField, InstrumentID), sizeof(CFTDZenqQryOptionTradeCostField::InstrumentID), "InstrumentID"},
    {MT_CHARS, offsetof(CFTDZenqQryOptionTradeCostField, HedgeFlag), sizeof(CFTDZenqQryOptionTradeCostField::HedgeFlag), "HedgeFlag"},
    {MT_DOUBLE, offsetof(CFTDZenqQryOptionTradeCostField, InputPrice), sizeof(CFTDZenqQryOptionTradeCostField::InputPrice), "InputPrice"},
    {MT_DOUBLE, offsetof(CFTDZenqQryOptionTradeCostField, UnderlyingPrice), sizeof(CFTDZenqQryOptionTradeCostField::UnderlyingPrice), "UnderlyingPrice"},
};
static_assert(sizeof(CFTDZenqQryOptionTradeCostField) == 120, "CFTDZenqQryOptionTradeCostField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqQryOptionTradeCostField) == 115, "CFTDZenqQryOptionTradeCostField wire size");
static_assert(offsetof(CFTDZenqQryOptionTradeCostField, BrokerID) == 0, "CFTDZenqQryOptionTradeCostField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqQryOptionTradeCostField, UserID) == 11, "CFTDZenqQryOptionTradeCostField::UserID struct offset");
static_assert(offsetof(CFTDZenqQryOptionTradeCostField, InvestorID) == 27, "CFTDZenqQryOptionTradeCostField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqQryOptionTradeCostField, ExchangeID) == 46, "CFTDZenqQryOptionTradeCostField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqQryOptionTradeCostField, InstrumentID) == 57, "CFTDZenqQryOptionTradeCostField::InstrumentID struct offset");
static_assert(offsetof(CFTDZenqQryOptionTradeCostField, HedgeFlag) == 98, "CFTDZenqQryOptionTradeCostField::HedgeFlag struct offset");
static_assert(offsetof(CFTDZenqQryOptionTradeCostField, InputPrice) == 104, "CFTDZenqQryOptionTradeCostField::InputPrice struct offset");
static_assert(offsetof(CFTDZenqQryOptionTradeCostField, UnderlyingPrice) == 112, "CFTDZenqQryOptionTradeCostField::UnderlyingPrice struct offset");

static void DescribeMembers_CFTDZenqQryOptionTradeCostField() {
  DescribeFtdMembers(CFTDZenqQryOptionTradeCostField::m_Describe, kMembers_CFTDZenqQryOptionTradeCostField);
  REGISTER_FIELD(CFTDZenqQryOptionTradeCostField);
}

void RegisterField_CFTDZenqQryOptionTradeCostField() {
  BuildFtdDescribe(&CFTDZenqQryOptionTradeCostField::m_Describe, 0x3631, sizeof(CFTDZenqQryOptionTradeCostField), "CFTDZenqQryOptionTradeCostField",
                   "\xC6\xDA\xC8\xA8\xB3\xC9\xBD\xBB\xB3\xC9\xB1\xBE\xB2\xE9\xD1\xAF\xC7\xEB\xC7\xF3", DescribeMembers_CFTDZenqQryOptionTradeCostField);
}

// ---- CFTDZenqOptionTradeCostField (0x3632)
static constexpr TFtdMemberSpec kMembers_CFTDZenqOptionTradeCostField[] = {
    {MT_CHARS, offsetof(CFTDZenqOptionTradeCostField, BrokerID), sizeof(CFTDZenqOptionTradeCostField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqOptionTradeCostField, UserID), sizeof(CFTDZenqOptionTradeCostField::UserID), "UserID"},
    {MT_CHARS, offsetof(CFTDZenqOptionTradeCostField, InvestorID), sizeof(CFTDZenqOptionTradeCostField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqOptionTradeCostField, ExchangeID), sizeof(CFTDZenqOptionTradeCostField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqOptionTradeCostField, InstrumentID), sizeof(CFTDZenqOptionTradeCostField::InstrumentID), "InstrumentID"},
    {MT_CHARS, offsetof(CFTDZenqOptionTradeCostField, HedgeFlag), sizeof(CFTDZenqOptionTradeCostField::HedgeFlag), "HedgeFlag"},
    {MT_DOUBLE, offsetof(CFTDZenqOptionTradeCostField, InputPrice), sizeof(CFTDZenqOptionTradeCostField::InputPrice), "InputPrice"},
    {MT_DOUBLE, offsetof(CFTDZenqOptionTradeCostField, UnderlyingPrice), sizeof(CFTDZenqOptionTradeCostField::UnderlyingPrice), "UnderlyingPrice"},
    {MT_DOUBLE, offsetof(CFTDZenqOptionTradeCostField, FixedMargin), sizeof(CFTDZenqOptionTradeCostField::FixedMargin), "FixedMargin"},
    {MT_DOUBLE, offsetof(CFTDZenqOptionTradeCostField, MiniMargin), sizeof(CFTDZenqOptionTradeCostField::MiniMargin), "MiniMargin"},
    {MT_DOUBLE, offsetof(CFTDZenqOptionTradeCostField, Premium), sizeof(CFTDZenqOptionTradeCostField::Premium), "Premium"},
    {MT_DOUBLE, offsetof(CFTDZenqOptionTradeCostField, FixedMarginExchange), sizeof(CFTDZenqOptionTradeCostField::FixedMarginExchange), "FixedMarginExchange"},
    {MT_DOUBLE, offsetof(CFTDZenqOptionTradeCostField, MiniMarginExchange), sizeof(CFTDZenqOptionTradeCostField::MiniMarginExchange), "MiniMarginExchange"},
};
static_assert(sizeof(CFTDZenqOptionTradeCostField) == 160, "CFTDZenqOptionTradeCostField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqOptionTradeCostField) == 155, "CFTDZenqOptionTradeCostField wire size");
static_assert(offsetof(CFTDZenqOptionTradeCostField, BrokerID) == 0, "CFTDZenqOptionTradeCostField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqOptionTradeCostField, UserID) == 11, "CFTDZenqOptionTradeCostField::UserID struct offset");
static_assert(offsetof(CFTDZenqOptionTradeCostField, InvestorID) == 27, "CFTDZenqOptionTradeCostField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqOptionTradeCostField, ExchangeID) == 46, "CFTDZenqOptionTradeCostField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqOptionTradeCostField, InstrumentID) == 57, "CFTDZenqOptionTradeCostField::InstrumentID struct offset");
static_assert(offsetof(CFTDZenqOptionTradeCostField, HedgeFlag) == 98, "CFTDZenqOptionTradeCostField::HedgeFlag struct offset");
static_assert(offsetof(CFTDZenqOptionTradeCostField, InputPrice) == 104, "CFTDZenqOptionTradeCostField::InputPrice struct offset");
static_assert(offsetof(CFTDZenqOptionTradeCostField, UnderlyingPrice) == 112, "CFTDZenqOptionTradeCostField::UnderlyingPrice struct offset");
static_assert(offsetof(CFTDZenqOptionTradeCostField, FixedMargin) == 120, "CFTDZenqOptionTradeCostField::FixedMargin struct offset");
static_assert(offsetof(CFTDZenqOptionTradeCostField, MiniMargin) == 128, "CFTDZenqOptionTradeCostField::MiniMargin struct offset");
static_assert(offsetof(CFTDZenqOptionTradeCostField, Premium) == 136, "CFTDZenqOptionTradeCostField::Premium struct offset");
static_assert(offsetof(CFTDZenqOptionTradeCostField, FixedMarginExchange) == 144, "CFTDZenqOptionTradeCostField::FixedMarginExchange struct offset");
static_assert(offsetof(CFTDZenqOptionTradeCostField, MiniMarginExchange) == 152, "CFTDZenqOptionTradeCostField::MiniMarginExchange struct offset");

static void DescribeMembers_CFTDZenqOptionTradeCostField() {
  DescribeFtdMembers(CFTDZenqOptionTradeCostField::m_Describe, kMembers_CFTDZenqOptionTradeCostField);
  REGISTER_FIELD(CFTDZenqOptionTradeCostField);
}

void RegisterField_CFTDZenqOptionTradeCostField() {
  BuildFtdDescribe(&CFTDZenqOptionTradeCostField::m_Describe, 0x3632, sizeof(CFTDZenqOptionTradeCostField), "CFTDZenqOptionTradeCostField",
                   "\xC6\xDA\xC8\xA8\xB3\xC9\xBD\xBB\xB3\xC9\xB1\xBE\xB2\xE9\xD1\xAF\xD3\xA6\xB4\xF0", DescribeMembers_CFTDZenqOptionTradeCostField);
}

// ---- CFTDZenqQryInputCombActionField (0x3633)
static constexpr TFtdMemberSpec kMembers_CFTDZenqQryInputCombActionField[] = {
    {MT_CHARS, offsetof(CFTDZenqQryInputCombActionField, BrokerID), sizeof(CFTDZenqQryInputCombActionField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqQryInputCombActionField, ExchangeID), sizeof(CFTDZenqQryInputCombActionField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqQryInputCombActionField, UserID), sizeof(CFTDZenqQryInputCombActionField::UserID), "UserID"},
    {MT_CHARS, offsetof(CFTDZenqQryInputCombActionField, InvestorID), sizeof(CFTDZenqQryInputCombActionField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqQryInputCombActionField, HedgeFlag), sizeof(CFTDZenqQryInputCombActionField::HedgeFlag), "HedgeFlag"},
    {MT_CHARS, offsetof(CFTDZenqQryInputCombActionField, CombInstrumentID), sizeof(CFTDZenqQryInputCombActionField::CombInstrumentID), "CombInstrumentID"},
    {MT_CHARS, offsetof(CFTDZenqQryInputCombActionField, CombDirection), sizeof(CFTDZenqQryInputCombActionField::CombDirection), "CombDirection"},
    {MT_CHARS, offsetof(CFTDZenqQryInputCombActionField, Direction), sizeof(CFTDZenqQryInputCombActionField::Direction), "Direction"},
    {MT_CHARS, offsetof(CFTDZenqQryInputCombActionField, ClientID), sizeof(CFTDZenqQryInputCombActionField::ClientID), "ClientID"},
};
static_assert(sizeof(CFTDZenqQryInputCombActionField) == 160, "CFTDZenqQryInputCombActionField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqQryInputCombActionField) == 160, "CFTDZenqQryInputCombActionField wire size");
static_assert(offsetof(CFTDZenqQryInputCombActionField, BrokerID) == 0, "CFTDZenqQryInputCombActionField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqQryInputCombActionField, ExchangeID) == 11, "CFTDZenqQryInputCombActionField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqQryInputCombActionField, UserID) == 22, "CFTDZenqQryInputCombActionField::UserID struct offset");
static_assert(offsetof(CFTDZenqQryInputCombActionField, InvestorID) == 38, "CFTDZenqQryInputCombActionField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqQryInputCombActionField, HedgeFlag) == 57, "CFTDZenqQryInputCombActionField::HedgeFlag struct offset");
static_assert(offsetof(CFTDZenqQryInputCombActionField, CombInstrumentID) == 58, "CFTDZenqQryInputCombActionField::CombInstrumentID struct offset");
static_assert(offsetof(CFTDZenqQryInputCombActionField, CombDirection) == 139, "CFTDZenqQryInputCombActionField::CombDirection struct offset");
static_assert(offsetof(CFTDZenqQryInputCombActionField, Direction) == 140, "CFTDZenqQryInputCombActionField::Direction struct offset");
static_assert(offsetof(CFTDZenqQryInputCombActionField, ClientID) == 141, "CFTDZenqQryInputCombActionField::ClientID struct offset");

static void DescribeMembers_CFTDZenqQryInputCombActionField() {
  DescribeFtdMembers(CFTDZenqQryInputCombActionField::m_Describe, kMembers_CFTDZenqQryInputCombActionField);
  REGISTER_FIELD(CFTDZenqQryInputCombActionField);
}

void RegisterField_CFTDZenqQryInputCombActionField() {
  BuildFtdDescribe(&CFTDZenqQryInputCombActionField::m_Describe, 0x3633, sizeof(CFTDZenqQryInputCombActionField), "CFTDZenqQryInputCombActionField",
                   "\xD7\xE9\xBA\xCF\xB2\xF0\xB7\xD6\xC9\xEA\xC7\xEB\xB2\xE9\xD1\xAF\xC7\xEB\xC7\xF3", DescribeMembers_CFTDZenqQryInputCombActionField);
}

// ---- CFTDZenqQryCombActionField (0x3634)
static constexpr TFtdMemberSpec kMembers_CFTDZenqQryCombActionField[] = {
    {MT_CHARS, offsetof(CFTDZenqQryCombActionField, BrokerID), sizeof(CFTDZenqQryCombActionField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqQryCombActionField, ExchangeID), sizeof(CFTDZenqQryCombActionField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqQryCombActionField, UserID), sizeof(CFTDZenqQryCombActionField::UserID), "UserID"},
    {MT_CHARS, offsetof(CFTDZenqQryCombActionField, InvestorID), sizeof(CFTDZenqQryCombActionField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqQryCombActionField, HedgeFlag), sizeof(CFTDZenqQryCombActionField::HedgeFlag), "HedgeFlag"},
    {MT_CHARS, offsetof(CFTDZenqQryCombActionField, CombInstrumentID), sizeof(CFTDZenqQryCombActionField::CombInstrumentID), "CombInstrumentID"},
    {MT_CHARS, offsetof(CFTDZenqQryCombActionField, CombDirection), sizeof(CFTDZenqQryCombActionField::CombDirection), "CombDirection"},
    {MT_CHARS, offsetof(CFTDZenqQryCombActionField, Direction), sizeof(CFTDZenqQryCombActionField::Direction), "Direction"},
    {MT_INT32, offsetof(CFTDZenqQryCombActionField, CombVolume), sizeof(CFTDZenqQryCombActionField::CombVolume), "CombVolume"},
    {MT_CHARS, offsetof(CFTDZenqQryCombActionField, ActionLocalID), sizeof(CFTDZenqQryCombActionField::ActionLocalID), "ActionLocalID"},
    {MT_CHARS, offsetof(CFTDZenqQryCombActionField, OrderSysID), sizeof(CFTDZenqQryCombActionField::OrderSysID), "OrderSysID"},
    {MT_CHARS, offsetof(CFTDZenqQryCombActionField, CombActionStatus), sizeof(CFTDZenqQryCombActionField::CombActionStatus), "CombActionStatus"},
    {MT_CHARS, offsetof(CFTDZenqQryCombActionField, ClientID), sizeof(CFTDZenqQryCombActionField::ClientID), "ClientID"},
};
static_assert(sizeof(CFTDZenqQryCombActionField) == 212, "CFTDZenqQryCombActionField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqQryCombActionField) == 209, "CFTDZenqQryCombActionField wire size");
static_assert(offsetof(CFTDZenqQryCombActionField, BrokerID) == 0, "CFTDZenqQryCombActionField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqQryCombActionField, ExchangeID) == 11, "CFTDZenqQryCombActionField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqQryCombActionField, UserID) == 22, "CFTDZenqQryCombActionField::UserID struct offset");
static_assert(offsetof(CFTDZenqQryCombActionField, InvestorID) == 38, "CFTDZenqQryCombActionField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqQryCombActionField, HedgeFlag) == 57, "CFTDZenqQryCombActionField::HedgeFlag struct offset");
static_assert(offsetof(CFTDZenqQryCombActionField, CombInstrumentID) == 58, "CFTDZenqQryCombActionField::CombInstrumentID struct offset");
static_assert(offsetof(CFTDZenqQryCombActionField, CombDirection) == 139, "CFTDZenqQryCombActionField::CombDirection struct offset");
static_assert(offsetof(CFTDZenqQryCombActionField, Direction) == 140, "CFTDZenqQryCombActionField::Direction struct offset");
static_assert(offsetof(CFTDZenqQryCombActionField, CombVolume) == 144, "CFTDZenqQryCombActionField::CombVolume struct offset");
static_assert(offsetof(CFTDZenqQryCombActionField, ActionLocalID) == 148, "CFTDZenqQryCombActionField::ActionLocalID struct offset");
static_assert(offsetof(CFTDZenqQryCombActionField, OrderSysID) == 161, "CFTDZenqQryCombActionField::OrderSysID struct offset");
static_assert(offsetof(CFTDZenqQryCombActionField, CombActionStatus) == 192, "CFTDZenqQryCombActionField::CombActionStatus struct offset");
static_assert(offsetof(CFTDZenqQryCombActionField, ClientID) == 193, "CFTDZenqQryCombActionField::ClientID struct offset");

static void DescribeMembers_CFTDZenqQryCombActionField() {
  DescribeFtdMembers(CFTDZenqQryCombActionField::m_Describe, kMembers_CFTDZenqQryCombActionField);
  REGISTER_FIELD(CFTDZenqQryCombActionField);
}

void RegisterField_CFTDZenqQryCombActionField() {
  BuildFtdDescribe(&CFTDZenqQryCombActionField::m_Describe, 0x3634, sizeof(CFTDZenqQryCombActionField), "CFTDZenqQryCombActionField",
                   "\xD7\xE9\xBA\xCF\xB2\xF0\xB7\xD6\xC9\xEA\xC7\xEB\xB2\xE9\xD1\xAF\xD3\xA6\xB4\xF0", DescribeMembers_CFTDZenqQryCombActionField);
}

// ---- CFTDZenqQryProductField (0x3635)
static constexpr TFtdMemberSpec kMembers_CFTDZenqQryProductField[] = {
    {MT_CHARS, offsetof(CFTDZenqQryProductField, BrokerID), sizeof(CFTDZenqQryProductField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqQryProductField, ExchangeID), sizeof(CFTDZenqQryProductField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqQryProductField, ProductID), sizeof(CFTDZenqQryProductField::ProductID), "ProductID"},
    {MT_CHARS, offsetof(CFTDZenqQryProductField, ProductClass), sizeof(CFTDZenqQryProductField::ProductClass), "ProductClass"},
    {MT_CHARS, offsetof(CFTDZenqQryProductField, ProductType), sizeof(CFTDZenqQryProductField::ProductType), "ProductType"},
};
static_assert(sizeof(CFTDZenqQryProductField) == 37, "CFTDZenqQryProductField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqQryProductField) == 37, "CFTDZenqQryProductField wire size");
static_assert(offsetof(CFTDZenqQryProductField, BrokerID) == 0, "CFTDZenqQryProductField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqQryProductField, ExchangeID) == 11, "CFTDZenqQryProductField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqQryProductField, ProductID) == 22, "CFTDZenqQryProductField::ProductID struct offset");
static_assert(offsetof(CFTDZenqQryProductField, ProductClass) == 35, "CFTDZenqQryProductField::ProductClass struct offset");
static_assert(offsetof(CFTDZenqQryProductField, ProductType) == 36, "CFTDZenqQryProductField::ProductType struct offset");

static void DescribeMembers_CFTDZenqQryProductField() {
  DescribeFtdMembers(CFTDZenqQryProductField::m_Describe, kMembers_CFTDZenqQryProductField);
  REGISTER_FIELD(CFTDZenqQryProductField);
}

void RegisterField_CFTDZenqQryProductField() {
  BuildFtdDescribe(&CFTDZenqQryProductField::m_Describe, 0x3635, sizeof(CFTDZenqQryProductField), "CFTDZenqQryProductField",
                   "\xB2\xFA\xC6\xB7\xD0\xC5\xCF\xA2\xB2\xE9\xD1\xAF\xC7\xEB\xC7\xF3", DescribeMembers_CFTDZenqQryProductField);
}

// ---- CFTDZenqProductField (0x3636)
static constexpr TFtdMemberSpec kMembers_CFTDZenqProductField[] = {
    {MT_CHARS, offsetof(CFTDZenqProductField, BrokerID), sizeof(CFTDZenqProductField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqProductField, ExchangeID), sizeof(CFTDZenqProductField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqProductField, ProductID), sizeof(CFTDZenqProductField::ProductID), "ProductID"},
    {MT_CHARS, offsetof(CFTDZenqProductField, ProductClass), sizeof(CFTDZenqProductField::ProductClass), "ProductClass"},
    {MT_CHARS, offsetof(CFTDZenqProductField, ProductType), sizeof(CFTDZenqProductField::ProductType), "ProductType"},
    {MT_CHARS, offsetof(CFTDZenqProductField, ProductName), sizeof(CFTDZenqProductField::ProductName), "ProductName"},
    {MT_CHARS, offsetof(CFTDZenqProductField, ProductStatus), sizeof(CFTDZenqProductField::ProductStatus), "ProductStatus"},
    {MT_CHARS, offsetof(CFTDZenqProductField, Currency), sizeof(CFTDZenqProductField::Currency), "Currency"},
    {MT_INT32, offsetof(CFTDZenqProductField, VolumeMultiple), sizeof(CFTDZenqProductField::VolumeMultiple), "VolumeMultiple"},
};
static_assert(sizeof(CFTDZenqProductField) == 88, "CFTDZenqProductField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqProductField) == 88, "CFTDZenqProductField wire size");
static_assert(offsetof(CFTDZenqProductField, BrokerID) == 0, "CFTDZenqProductField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqProductField, ExchangeID) == 11, "CFTDZenqProductField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqProductField, ProductID) == 22, "CFTDZenqProductField::ProductID struct offset");
static_assert(offsetof(CFTDZenqProductField, ProductClass) == 35, "CFTDZenqProductField::ProductClass struct offset");
static_assert(offsetof(CFTDZenqProductField, ProductType) == 36, "CFTDZenqProductField::ProductType struct offset");
static_assert(offsetof(CFTDZenqProductField, ProductName) == 37, "CFTDZenqProductField::ProductName struct offset");
static_assert(offsetof(CFTDZenqProductField, ProductStatus) == 78, "CFTDZenqProductField::ProductStatus struct offset");
static_assert(offsetof(CFTDZenqProductField, Currency) == 79, "CFTDZenqProductField::Currency struct offset");
static_assert(offsetof(CFTDZenqProductField, VolumeMultiple) == 84, "CFTDZenqProductField::VolumeMultiple struct offset");

static void DescribeMembers_CFTDZenqProductField() {
  DescribeFtdMembers(CFTDZenqProductField::m_Describe, kMembers_CFTDZenqProductField);
  REGISTER_FIELD(CFTDZenqProductField);
}

void RegisterField_CFTDZenqProductField() {
  BuildFtdDescribe(&CFTDZenqProductField::m_Describe, 0x3636, sizeof(CFTDZenqProductField), "CFTDZenqProductField",
                   "\xB2\xFA\xC6\xB7\xD0\xC5\xCF\xA2\xB2\xE9\xD1\xAF\xD3\xA6\xB4\xF0", DescribeMembers_CFTDZenqProductField);
}

// ---- CFTDZenqProductStatusField (0x3637)
static constexpr TFtdMemberSpec kMembers_CFTDZenqProductStatusField[] = {
    {MT_CHARS, offsetof(CFTDZenqProductStatusField, BrokerID), sizeof(CFTDZenqProductStatusField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqProductStatusField, ExchangeID), sizeof(CFTDZenqProductStatusField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqProductStatusField, ProductID), sizeof(CFTDZenqProductStatusField::ProductID), "ProductID"},
    {MT_CHARS, offsetof(CFTDZenqProductStatusField, ProductName), sizeof(CFTDZenqProductStatusField::ProductName), "ProductName"},
    {MT_CHARS, offsetof(CFTDZenqProductStatusField, ProductStatus), sizeof(CFTDZenqProductStatusField::ProductStatus), "ProductStatus"},
    {MT_CHARS, offsetof(CFTDZenqProductStatusField, Currency), sizeof(CFTDZenqProductStatusField::Currency), "Currency"},
    {MT_CHARS, offsetof(CFTDZenqProductStatusField, ProductClass), sizeof(CFTDZenqProductStatusField::ProductClass), "ProductClass"},
    {MT_INT32, offsetof(CFTDZenqProductStatusField, VolumeMultiple), sizeof(CFTDZenqProductStatusField::VolumeMultiple), "VolumeMultiple"},
    {MT_CHARS, offsetof(CFTDZenqProductStatusField, ProductType), sizeof(CFTDZenqProductStatusField::ProductType), "ProductType"},
};
static_assert(sizeof(CFTDZenqProductStatusField) == 92, "CFTDZenqProductStatusField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqProductStatusField) == 88, "CFTDZenqProductStatusField wire size");
static_assert(offsetof(CFTDZenqProductStatusField, BrokerID) == 0, "CFTDZenqProductStatusField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqProductStatusField, ExchangeID) == 11, "CFTDZenqProductStatusField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqProductStatusField, ProductID) == 22, "CFTDZenqProductStatusField::ProductID struct offset");
static_assert(offsetof(CFTDZenqProductStatusField, ProductName) == 35, "CFTDZenqProductStatusField::ProductName struct offset");
static_assert(offsetof(CFTDZenqProductStatusField, ProductStatus) == 76, "CFTDZenqProductStatusField::ProductStatus struct offset");
static_assert(offsetof(CFTDZenqProductStatusField, Currency) == 77, "CFTDZenqProductStatusField::Currency struct offset");
static_assert(offsetof(CFTDZenqProductStatusField, ProductClass) == 82, "CFTDZenqProductStatusField::ProductClass struct offset");
static_assert(offsetof(CFTDZenqProductStatusField, VolumeMultiple) == 84, "CFTDZenqProductStatusField::VolumeMultiple struct offset");
static_assert(offsetof(CFTDZenqProductStatusField, ProductType) == 88, "CFTDZenqProductStatusField::ProductType struct offset");

static void DescribeMembers_CFTDZenqProductStatusField() {
  DescribeFtdMembers(CFTDZenqProductStatusField::m_Describe, kMembers_CFTDZenqProductStatusField);
  REGISTER_FIELD(CFTDZenqProductStatusField);
}

void RegisterField_CFTDZenqProductStatusField() {
  BuildFtdDescribe(&CFTDZenqProductStatusField::m_Describe, 0x3637, sizeof(CFTDZenqProductStatusField), "CFTDZenqProductStatusField",
                   "\xB2\xFA\xC6\xB7\xD7\xB4\xCC\xAC\xCD\xC6\xCB\xCD\xBD\xD3\xBF\xDA", DescribeMembers_CFTDZenqProductStatusField);
}

// ---- CFTDZenqQryExecSelfCloseField (0x3638)
static constexpr TFtdMemberSpec kMembers_CFTDZenqQryExecSelfCloseField[] = {
    {MT_CHARS, offsetof(CFTDZenqQryExecSelfCloseField, BrokerID), sizeof(CFTDZenqQryExecSelfCloseField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqQryExecSelfCloseField, ExchangeID), sizeof(CFTDZenqQryExecSelfCloseField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqQryExecSelfCloseField, UserID), sizeof(CFTDZenqQryExecSelfCloseField::UserID), "UserID"},
    {MT_CHARS, offsetof(CFTDZenqQryExecSelfCloseField, InvestorID), sizeof(CFTDZenqQryExecSelfCloseField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqQryExecSelfCloseField, InstrumentID), sizeof(CFTDZenqQryExecSelfCloseField::InstrumentID), "InstrumentID"},
    {MT_CHARS, offsetof(CFTDZenqQryExecSelfCloseField, ActiveFlag), sizeof(CFTDZenqQryExecSelfCloseField::ActiveFlag), "ActiveFlag"},
    {MT_CHARS, offsetof(CFTDZenqQryExecSelfCloseField, SelfCloseFlag), sizeof(CFTDZenqQryExecSelfCloseField::SelfCloseFlag), "SelfCloseFlag"},
    {MT_CHARS, offsetof(CFTDZenqQryExecSelfCloseField, InsertTimeStart), sizeof(CFTDZenqQryExecSelfCloseField::InsertTimeStart), "InsertTimeStart"},
    {MT_CHARS, offsetof(CFTDZenqQryExecSelfCloseField, InsertTimeEnd), sizeof(CFTDZenqQryExecSelfCloseField::InsertTimeEnd), "InsertTimeEnd"},
    {MT_CHARS, offsetof(CFTDZenqQryExecSelfCloseField, ClientID), sizeof(CFTDZenqQryExecSelfCloseField::ClientID), "ClientID"},
};
static_assert(sizeof(CFTDZenqQryExecSelfCloseField) == 137, "CFTDZenqQryExecSelfCloseField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqQryExecSelfCloseField) == 137, "CFTDZenqQryExecSelfCloseField wire size");
static_assert(offsetof(CFTDZenqQryExecSelfCloseField, BrokerID) == 0, "CFTDZenqQryExecSelfCloseField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqQryExecSelfCloseField, ExchangeID) == 11, "CFTDZenqQryExecSelfCloseField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqQryExecSelfCloseField, UserID) == 22, "CFTDZenqQryExecSelfCloseField::UserID struct offset");
static_assert(offsetof(CFTDZenqQryExecSelfCloseField, InvestorID) == 38, "CFTDZenqQryExecSelfCloseField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqQryExecSelfCloseField, InstrumentID) == 57, "CFTDZenqQryExecSelfCloseField::InstrumentID struct offset");
static_assert(offsetof(CFTDZenqQryExecSelfCloseField, ActiveFlag) == 98, "CFTDZenqQryExecSelfCloseField::ActiveFlag struct offset");
static_assert(offsetof(CFTDZenqQryExecSelfCloseField, SelfCloseFlag) == 99, "CFTDZenqQryExecSelfCloseField::SelfCloseFlag struct offset");
static_assert(offsetof(CFTDZenqQryExecSelfCloseField, InsertTimeStart) == 100, "CFTDZenqQryExecSelfCloseField::InsertTimeStart struct offset");
static_assert(offsetof(CFTDZenqQryExecSelfCloseField, InsertTimeEnd) == 109, "CFTDZenqQryExecSelfCloseField::InsertTimeEnd struct offset");
static_assert(offsetof(CFTDZenqQryExecSelfCloseField, ClientID) == 118, "CFTDZenqQryExecSelfCloseField::ClientID struct offset");

static void DescribeMembers_CFTDZenqQryExecSelfCloseField() {
  DescribeFtdMembers(CFTDZenqQryExecSelfCloseField::m_Describe, kMembers_CFTDZenqQryExecSelfCloseField);
  REGISTER_FIELD(CFTDZenqQryExecSelfCloseField);
}

void RegisterField_CFTDZenqQryExecSelfCloseField() {
  BuildFtdDescribe(&CFTDZenqQryExecSelfCloseField::m_Describe, 0x3638, sizeof(CFTDZenqQryExecSelfCloseField), "CFTDZenqQryExecSelfCloseField",
                   "\xC6\xDA\xC8\xA8\xB6\xD4\xB3\xE5\xC9\xE8\xD6\xC3\xB2\xE9\xD1\xAF\xBD\xD3\xBF\xDA", DescribeMembers_CFTDZenqQryExecSelfCloseField);
}

// ---- CFTDZenqAPIInputMarginCombCancelField (0x3639)
static constexpr TFtdMemberSpec kMembers_CFTDZenqAPIInputMarginCombCancelField[] = {
    {MT_CHARS, offsetof(CFTDZenqAPIInputMarginCombCancelField, BrokerID), sizeof(CFTDZenqAPIInputMarginCombCancelField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqAPIInputMarginCombCancelField, ExchangeID), sizeof(CFTDZenqAPIInputMarginCombCancelField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqAPIInputMarginCombCancelField, OrderSysID), sizeof(CFTDZenqAPIInputMarginCombCancelField::OrderSysID), "OrderSysID"},
    {MT_CHARS, offsetof(CFTDZenqAPIInputMarginCombCancelField, InvestorID), sizeof(CFTDZenqAPIInputMarginCombCancelField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqAPIInputMarginCombCancelField, UserID), sizeof(CFTDZenqAPIInputMarginCombCancelField::UserID), "UserID"},
    {MT_CHARS, offsetof(CFTDZenqAPIInputMarginCombCancelField, CancelUserActionLocalID), sizeof(CFTDZenqAPIInputMarginCombCancelField::CancelUserActionLocalID), "CancelUserActionLocalID"},
    {MT_CHARS, offsetof(CFTDZenqAPIInputMarginCombCancelField, CombInstrumentID), sizeof(CFTDZenqAPIInputMarginCombCancelField::CombInstrumentID), "CombInstrumentID"},
    {MT_CHARS, offsetof(CFTDZenqAPIInputMarginCombCancelField, ClientID), sizeof(CFTDZenqAPIInputMarginCombCancelField::ClientID), "ClientID"},
};
static_assert(sizeof(CFTDZenqAPIInputMarginCombCancelField) == 209, "CFTDZenqAPIInputMarginCombCancelField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqAPIInputMarginCombCancelField) == 209, "CFTDZenqAPIInputMarginCombCancelField wire size");
static_assert(offsetof(CFTDZenqAPIInputMarginCombCancelField, BrokerID) == 0, "CFTDZenqAPIInputMarginCombCancelField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqAPIInputMarginCombCancelField, ExchangeID) == 11, "CFTDZenqAPIInputMarginCombCancelField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqAPIInputMarginCombCancelField, OrderSysID) == 22, "CFTDZenqAPIInputMarginCombCancelField::OrderSysID struct offset");
static_assert(offsetof(CFTDZenqAPIInputMarginCombCancelField, InvestorID) == 53, "CFTDZenqAPIInputMarginCombCancelField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqAPIInputMarginCombCancelField, UserID) == 72, "CFTDZenqAPIInputMarginCombCancelField::UserID struct offset");
static_assert(offsetof(CFTDZenqAPIInputMarginCombCancelField, CancelUserActionLocalID) == 88, "CFTDZenqAPIInputMarginCombCancelField::CancelUserActionLocalID struct offset");
static_assert(offsetof(CFTDZenqAPIInputMarginCombCancelField, CombInstrumentID) == 109, "CFTDZenqAPIInputMarginCombCancelField::CombInstrumentID struct offset");
static_assert(offsetof(CFTDZenqAPIInputMarginCombCancelField, ClientID) == 190, "CFTDZenqAPIInputMarginCombCancelField::ClientID struct offset");

static void DescribeMembers_CFTDZenqAPIInputMarginCombCancelField() {
  DescribeFtdMembers(CFTDZenqAPIInputMarginCombCancelField::m_Describe, kMembers_CFTDZenqAPIInputMarginCombCancelField);
  REGISTER_FIELD(CFTDZenqAPIInputMarginCombCancelField);
}

void RegisterField_CFTDZenqAPIInputMarginCombCancelField() {
  BuildFtdDescribe(&CFTDZenqAPIInputMarginCombCancelField::m_Describe, 0x3639, sizeof(CFTDZenqAPIInputMarginCombCancelField), "CFTDZenqAPIInputMarginCombCancelField",
                   "\xD7\xE9\xBA\xCF\xC9\xEA\xC7\xEB\xB3\xB7\xCF\xFA", DescribeMembers_CFTDZenqAPIInputMarginCombCancelField);
}

// ---- CFTDZenqAPIMarginCombCancelField (0x363A)
static constexpr TFtdMemberSpec kMembers_CFTDZenqAPIMarginCombCancelField[] = {
    {MT_CHARS, offsetof(CFTDZenqAPIMarginCombCancelField, BrokerID), sizeof(CFTDZenqAPIMarginCombCancelField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqAPIMarginCombCancelField, ExchangeID), sizeof(CFTDZenqAPIMarginCombCancelField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqAPIMarginCombCancelField, OrderSysID), sizeof(CFTDZenqAPIMarginCombCancelField::OrderSysID), "OrderSysID"},
    {MT_CHARS, offsetof(CFTDZenqAPIMarginCombCancelField, InvestorID), sizeof(CFTDZenqAPIMarginCombCancelField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqAPIMarginCombCancelField, UserID), sizeof(CFTDZenqAPIMarginCombCancelField::UserID), "UserID"},
    {MT_CHARS, offsetof(CFTDZenqAPIMarginCombCancelField, CancelUserActionLocalID), sizeof(CFTDZenqAPIMarginCombCancelField::CancelUserActionLocalID), "CancelUserActionLocalID"},
    {MT_CHARS, offsetof(CFTDZenqAPIMarginCombCancelField, CombInstrumentID), sizeof(CFTDZenqAPIMarginCombCancelField::CombInstrumentID), "CombInstrumentID"},
    {MT_CHARS, offsetof(CFTDZenqAPIMarginCombCancelField, ClientID), sizeof(CFTDZenqAPIMarginCombCancelField::ClientID), "ClientID"},
    {MT_CHARS, offsetof(CFTDZenqAPIMarginCombCancelField, HedgeFlag), sizeof(CFTDZenqAPIMarginCombCancelField::HedgeFlag), "HedgeFlag"},
    {MT_CHARS, offsetof(CFTDZenqAPIMarginCombCancelField, Direction), sizeof(CFTDZenqAPIMarginCombCancelField::Direction), "Direction"},
    {MT_CHARS, offsetof(CFTDZenqAPIMarginCombCancelField, CombDirection), sizeof(CFTDZenqAPIMarginCombCancelField::CombDirection), "CombDirection"},
    {MT_INT32, offsetof(CFTDZenqAPIMarginCombCancelField, CombVolume), sizeof(CFTDZenqAPIMarginCombCancelField::CombVolume), "CombVolume"},
    {MT_CHARS, offsetof(CFTDZenqAPIMarginCombCancelField, CombActionStatus), sizeof(CFTDZenqAPIMarginCombCancelField::CombActionStatus), "CombActionStatus"},
};
static_assert(sizeof(CFTDZenqAPIMarginCombCancelField) == 220, "CFTDZenqAPIMarginCombCancelField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqAPIMarginCombCancelField) == 217, "CFTDZenqAPIMarginCombCancelField wire size");
static_assert(offsetof(CFTDZenqAPIMarginCombCancelField, BrokerID) == 0, "CFTDZenqAPIMarginCombCancelField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqAPIMarginCombCancelField, ExchangeID) == 11, "CFTDZenqAPIMarginCombCancelField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqAPIMarginCombCancelField, OrderSysID) == 22, "CFTDZenqAPIMarginCombCancelField::OrderSysID struct offset");
static_assert(offsetof(CFTDZenqAPIMarginCombCancelField, InvestorID) == 53, "CFTDZenqAPIMarginCombCancelField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqAPIMarginCombCancelField, UserID) == 72, "CFTDZenqAPIMarginCombCancelField::UserID struct offset");
static_assert(offsetof(CFTDZenqAPIMarginCombCancelField, CancelUserActionLocalID) == 88, "CFTDZenqAPIMarginCombCancelField::CancelUserActionLocalID struct offset");
static_assert(offsetof(CFTDZenqAPIMarginCombCancelField, CombInstrumentID) == 109, "CFTDZenqAPIMarginCombCancelField::CombInstrumentID struct offset");
static_assert(offsetof(CFTDZenqAPIMarginCombCancelField, ClientID) == 190, "CFTDZenqAPIMarginCombCancelField::ClientID struct offset");
static_assert(offsetof(CFTDZenqAPIMarginCombCancelField, HedgeFlag) == 209, "CFTDZenqAPIMarginCombCancelField::HedgeFlag struct offset");
static_assert(offsetof(CFTDZenqAPIMarginCombCancelField, Direction) == 210, "CFTDZenqAPIMarginCombCancelField::Direction struct offset");
static_assert(offsetof(CFTDZenqAPIMarginCombCancelField, CombDirection) == 211, "CFTDZenqAPIMarginCombCancelField::CombDirection struct offset");
static_assert(offsetof(CFTDZenqAPIMarginCombCancelField, CombVolume) == 212, "CFTDZenqAPIMarginCombCancelField::CombVolume struct offset");
static_assert(offsetof(CFTDZenqAPIMarginCombCancelField, CombActionStatus) == 216, "CFTDZenqAPIMarginCombCancelField::CombActionStatus struct offset");

static void DescribeMembers_CFTDZenqAPIMarginCombCancelField() {
  DescribeFtdMembers(CFTDZenqAPIMarginCombCancelField::m_Describe, kMembers_CFTDZenqAPIMarginCombCancelField);
  REGISTER_FIELD(CFTDZenqAPIMarginCombCancelField);
}

void RegisterField_CFTDZenqAPIMarginCombCancelField() {
  BuildFtdDescribe(&CFTDZenqAPIMarginCombCancelField::m_Describe, 0x363A, sizeof(CFTDZenqAPIMarginCombCancelField), "CFTDZenqAPIMarginCombCancelField",
                   "\xD7\xE9\xBA\xCF\xC9\xEA\xC7\xEB\xB3\xB7\xCF\xFA\xD3\xA6\xB4\xF0", DescribeMembers_CFTDZenqAPIMarginCombCancelField);
}

// ---- CFTDZenqInvestorAccountProfitChangeField (0x363B)
static constexpr TFtdMemberSpec kMembers_CFTDZenqInvestorAccountProfitChangeField[] = {
    {MT_CHARS, offsetof(CFTDZenqInvestorAccountProfitChangeField, BrokerID), sizeof(CFTDZenqInvestorAccountProfitChangeField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqInvestorAccountProfitChangeField, InvestorID), sizeof(CFTDZenqInvestorAccountProfitChangeField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqInvestorAccountProfitChangeField, AccountID), sizeof(CFTDZenqInvestorAccountProfitChangeField::AccountID), "AccountID"},
    {MT_CHARS, offsetof(CFTDZenqInvestorAccountProfitChangeField, Currency), sizeof(CFTDZenqInvestorAccountProfitChangeField::Currency), "Currency"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorAccountProfitChangeField, Margin), sizeof(CFTDZenqInvestorAccountProfitChangeField::Margin), "Margin"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorAccountProfitChangeField, LongMargin), sizeof(CFTDZenqInvestorAccountProfitChangeField::LongMargin), "LongMargin"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorAccountProfitChangeField, ShortMargin), sizeof(CFTDZenqInvestorAccountProfitChangeField::ShortMargin), "ShortMargin"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorAccountProfitChangeField, LongOptionMarketValue), sizeof(CFTDZenqInvestorAccountProfitChangeField::LongOptionMarketValue), "LongOptionMarketValue"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorAccountProfitChangeField, ShortOptionMarketValue), sizeof(CFTDZenqInvestorAccountProfitChangeField::ShortOptionMarketValue), "ShortOptionMarketValue"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorAccountProfitChangeField, MarketValue), sizeof(CFTDZenqInvestorAccountProfitChangeField::MarketValue), "MarketValue"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorAccountProfitChangeField, WithdrawAllowed), sizeof(CFTDZenqInvestorAccountProfitChangeField::WithdrawAllowed), "WithdrawAllowed"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorAccountProfitChangeField, Risk), sizeof(CFTDZenqInvestorAccountProfitChangeField::Risk), "Risk"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorAccountProfitChangeField, DynamicRights), sizeof(CFTDZenqInvestorAccountProfitChangeField::DynamicRights), "DynamicRights"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorAccountProfitChangeField, Available), sizeof(CFTDZenqInvestorAccountProfitChangeField::Available), "Available"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorAccountProfitChangeField, PositionProfit), sizeof(CFTDZenqInvestorAccountProfitChangeField::PositionProfit), "PositionProfit"},
    {MT_DOUBLE, offsetof(CFTDZenqInvestorAccountProfitChangeField, PositionProfitByDeal), sizeof(CFTDZenqInvestorAccountProfitChangeField::PositionProfitByDeal), "PositionProfitByDeal"},
    {MT_CHARS, offsetof(CFTDZenqInvestorAccountProfitChangeField, UserID), sizeof(CFTDZenqInvestorAccountProfitChangeField::UserID), "UserID"},
};
static_assert(sizeof(CFTDZenqInvestorAccountProfitChangeField) == 160, "CFTDZenqInvestorAccountProfitChangeField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqInvestorAccountProfitChangeField) == 160, "CFTDZenqInvestorAccountProfitChangeField wire size");
static_assert(offsetof(CFTDZenqInvestorAccountProfitChangeField, BrokerID) == 0, "CFTDZenqInvestorAccountProfitChangeField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountProfitChangeField, InvestorID) == 11, "CFTDZenqInvestorAccountProfitChangeField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountProfitChangeField, AccountID) == 30, "CFTDZenqInvestorAccountProfitChangeField::AccountID struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountProfitChangeField, Currency) == 43, "CFTDZenqInvestorAccountProfitChangeField::Currency struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountProfitChangeField, Margin) == 48, "CFTDZenqInvestorAccountProfitChangeField::Margin struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountProfitChangeField, LongMargin) == 56, "CFTDZenqInvestorAccountProfitChangeField::LongMargin struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountProfitChangeField, ShortMargin) == 64, "CFTDZenqInvestorAccountProfitChangeField::ShortMargin struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountProfitChangeField, LongOptionMarketValue) == 72, "CFTDZenqInvestorAccountProfitChangeField::LongOptionMarketValue struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountProfitChangeField, ShortOptionMarketValue) == 80, "CFTDZenqInvestorAccountProfitChangeField::ShortOptionMarketValue struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountProfitChangeField, MarketValue) == 88, "CFTDZenqInvestorAccountProfitChangeField::MarketValue struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountProfitChangeField, WithdrawAllowed) == 96, "CFTDZenqInvestorAccountProfitChangeField::WithdrawAllowed struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountProfitChangeField, Risk) == 104, "CFTDZenqInvestorAccountProfitChangeField::Risk struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountProfitChangeField, DynamicRights) == 112, "CFTDZenqInvestorAccountProfitChangeField::DynamicRights struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountProfitChangeField, Available) == 120, "CFTDZenqInvestorAccountProfitChangeField::Available struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountProfitChangeField, PositionProfit) == 128, "CFTDZenqInvestorAccountProfitChangeField::PositionProfit struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountProfitChangeField, PositionProfitByDeal) == 136, "CFTDZenqInvestorAccountProfitChangeField::PositionProfitByDeal struct offset");
static_assert(offsetof(CFTDZenqInvestorAccountProfitChangeField, UserID) == 144, "CFTDZenqInvestorAccountProfitChangeField::UserID struct offset");

static void DescribeMembers_CFTDZenqInvestorAccountProfitChangeField() {
  DescribeFtdMembers(CFTDZenqInvestorAccountProfitChangeField::m_Describe, kMembers_CFTDZenqInvestorAccountProfitChangeField);
  REGISTER_FIELD(CFTDZenqInvestorAccountProfitChangeField);
}

void RegisterField_CFTDZenqInvestorAccountProfitChangeField() {
  BuildFtdDescribe(&CFTDZenqInvestorAccountProfitChangeField::m_Describe, 0x363B, sizeof(CFTDZenqInvestorAccountProfitChangeField), "CFTDZenqInvestorAccountProfitChangeField",
                   "\xD7\xCA\xBD\xF0\xB8\xA1\xB6\xAF\xD3\xAF\xBF\xF7\xB1\xE4\xBB\xAF", DescribeMembers_CFTDZenqInvestorAccountProfitChangeField);
}

// ---- CFTDZenqClientPositionProfitChangeField (0x363C)
static constexpr TFtdMemberSpec kMembers_CFTDZenqClientPositionProfitChangeField[] = {
    {MT_CHARS, offsetof(CFTDZenqClientPositionProfitChangeField, BrokerID), sizeof(CFTDZenqClientPositionProfitChangeField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqClientPositionProfitChangeField, InvestorID), sizeof(CFTDZenqClientPositionProfitChangeField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqClientPositionProfitChangeField, ClientID), sizeof(CFTDZenqClientPositionProfitChangeField::ClientID), "ClientID"},
    {MT_CHARS, offsetof(CFTDZenqClientPositionProfitChangeField, InstrumentID), sizeof(CFTDZenqClientPositionProfitChangeField::InstrumentID), "InstrumentID"},
    {MT_CHARS, offsetof(CFTDZenqClientPositionProfitChangeField, Direction), sizeof(CFTDZenqClientPositionProfitChangeField::Direction), "Direction"},
    {MT_CHARS, offsetof(CFTDZenqClientPositionProfitChangeField, HedgeFlag), sizeof(CFTDZenqClientPositionProfitChangeField::HedgeFlag), "HedgeFlag"},
    {MT_CHARS, offsetof(CFTDZenqClientPositionProfitChangeField, ExchangeID), sizeof(CFTDZenqClientPositionProfitChangeField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqClientPositionProfitChangeField, Currency), sizeof(CFTDZenqClientPositionProfitChangeField::Currency), "Currency"},
    {MT_DOUBLE, offsetof(CFTDZenqClientPositionProfitChangeField, UsedMargin), sizeof(CFTDZenqClientPositionProfitChangeField::UsedMargin), "UsedMargin"},
    {MT_DOUBLE, offsetof(CFTDZenqClientPositionProfitChangeField, LegUsedMargin), sizeof(CFTDZenqClientPositionProfitChangeField::LegUsedMargin), "LegUsedMargin"},
    {MT_DOUBLE, offsetof(CFTDZenqClientPositionProfitChangeField, CombUsedMargin), sizeof(CFTDZenqClientPositionProfitChangeField::CombUsedMargin), "CombUsedMargin"},
    {MT_DOUBLE, offsetof(CFTDZenqClientPositionProfitChangeField, PositionProfitBySettl), sizeof(CFTDZenqClientPositionProfitChangeField::PositionProfitBySettl), "PositionProfitBySettl"},
    {MT_DOUBLE, offsetof(CFTDZenqClientPositionProfitChangeField, PositionProfitByDeal), sizeof(CFTDZenqClientPositionProfitChangeField::PositionProfitByDeal), "PositionProfitByDeal"},
    {MT_DOUBLE, offsetof(CFTDZenqClientPositionProfitChangeField, OptMarketValue), sizeof(CFTDZenqClientPositionProfitChangeField::OptMarketValue), "OptMarketValue"},
    {MT_DOUBLE, offsetof(CFTDZenqClientPositionProfitChangeField, TASPositionCost), sizeof(CFTDZenqClientPositionProfitChangeField::TASPositionCost), "TASPositionCost"},
    {MT_INT32, offsetof(CFTDZenqClientPositionProfitChangeField, TASPosition), sizeof(CFTDZenqClientPositionProfitChangeField::TASPosition), "TASPosition"},
    {MT_DOUBLE, offsetof(CFTDZenqClientPositionProfitChangeField, InOutTheMoneyValue), sizeof(CFTDZenqClientPositionProfitChangeField::InOutTheMoneyValue), "InOutTheMoneyValue"},
    {MT_CHARS, offsetof(CFTDZenqClientPositionProfitChangeField, UserID), sizeof(CFTDZenqClientPositionProfitChangeField::UserID), "UserID"},
};
static_assert(sizeof(CFTDZenqClientPositionProfitChangeField) == 200, "CFTDZenqClientPositionProfitChangeField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqClientPositionProfitChangeField) == 192, "CFTDZenqClientPositionProfitChangeField wire size");
static_assert(offsetof(CFTDZenqClientPositionProfitChangeField, BrokerID) == 0, "CFTDZenqClientPositionProfitChangeField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqClientPositionProfitChangeField, InvestorID) == 11, "CFTDZenqClientPositionProfitChangeField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqClientPositionProfitChangeField, ClientID) == 30, "CFTDZenqClientPositionProfitChangeField::ClientID struct offset");
static_assert(offsetof(CFTDZenqClientPositionProfitChangeField, InstrumentID) == 49, "CFTDZenqClientPositionProfitChangeField::InstrumentID struct offset");
static_assert(offsetof(CFTDZenqClientPositionProfitChangeField, Direction) == 90, "CFTDZenqClientPositionProfitChangeField::Direction struct offset");
static_assert(offsetof(CFTDZenqClientPositionProfitChangeField, HedgeFlag) == 91, "CFTDZenqClientPositionProfitChangeField::HedgeFlag struct offset");
static_assert(offsetof(CFTDZenqClientPositionProfitChangeField, ExchangeID) == 92, "CFTDZenqClientPositionProfitChangeField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqClientPositionProfitChangeField, Currency) == 103, "CFTDZenqClientPositionProfitChangeField::Currency struct offset");
static_assert(offsetof(CFTDZenqClientPositionProfitChangeField, UsedMargin) == 112, "CFTDZenqClientPositionProfitChangeField::UsedMargin struct offset");
static_assert(offsetof(CFTDZenqClientPositionProfitChangeField, LegUsedMargin) == 120, "CFTDZenqClientPositionProfitChangeField::LegUsedMargin struct offset");
static_assert(offsetof(CFTDZenqClientPositionProfitChangeField, CombUsedMargin) == 128, "CFTDZenqClientPositionProfitChangeField::CombUsedMargin struct offset");
static_assert(offsetof(CFTDZenqClientPositionProfitChangeField, PositionProfitBySettl) == 136, "CFTDZenqClientPositionProfitChangeField::PositionProfitBySettl struct offset");
static_assert(offsetof(CFTDZenqClientPositionProfitChangeField, PositionProfitByDeal) == 144, "CFTDZenqClientPositionProfitChangeField::PositionProfitByDeal struct offset");
static_assert(offsetof(CFTDZenqClientPositionProfitChangeField, OptMarketValue) == 152, "CFTDZenqClientPositionProfitChangeField::OptMarketValue struct offset");
static_assert(offsetof(CFTDZenqClientPositionProfitChangeField, TASPositionCost) == 160, "CFTDZenqClientPositionProfitChangeField::TASPositionCost struct offset");
static_assert(offsetof(CFTDZenqClientPositionProfitChangeField, TASPosition) == 168, "CFTDZenqClientPositionProfitChangeField::TASPosition struct offset");
static_assert(offsetof(CFTDZenqClientPositionProfitChangeField, InOutTheMoneyValue) == 176, "CFTDZenqClientPositionProfitChangeField::InOutTheMoneyValue struct offset");
static_assert(offsetof(CFTDZenqClientPositionProfitChangeField, UserID) == 184, "CFTDZenqClientPositionProfitChangeField::UserID struct offset");

static void DescribeMembers_CFTDZenqClientPositionProfitChangeField() {
  DescribeFtdMembers(CFTDZenqClientPositionProfitChangeField::m_Describe, kMembers_CFTDZenqClientPositionProfitChangeField);
  REGISTER_FIELD(CFTDZenqClientPositionProfitChangeField);
}

void RegisterField_CFTDZenqClientPositionProfitChangeField() {
  BuildFtdDescribe(&CFTDZenqClientPositionProfitChangeField::m_Describe, 0x363C, sizeof(CFTDZenqClientPositionProfitChangeField), "CFTDZenqClientPositionProfitChangeField",
                   "\xB3\xD6\xB2\xD6\xB8\xA1\xB6\xAF\xD3\xAF\xBF\xF7\xB1\xE4\xBB\xAF", DescribeMembers_CFTDZenqClientPositionProfitChangeField);
}

// ---- CFTDZenqReqAdminOrderInsertField (0x363D)
static constexpr TFtdMemberSpec kMembers_CFTDZenqReqAdminOrderInsertField[] = {
    {MT_CHARS, offsetof(CFTDZenqReqAdminOrderInsertField, ExchangeID), sizeof(CFTDZenqReqAdminOrderInsertField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqReqAdminOrderInsertField, InstrumentID), sizeof(CFTDZenqReqAdminOrderInsertField::InstrumentID), "InstrumentID"},
    {MT_CHARS, offsetof(CFTDZenqReqAdminOrderInsertField, AdminOrderCommand), sizeof(CFTDZenqReqAdminOrderInsertField::AdminOrderCommand), "AdminOrderCommand"},
    {MT_CHARS, offsetof(CFTDZenqReqAdminOrderInsertField, ClearingPartID), sizeof(CFTDZenqReqAdminOrderInsertField::ClearingPartID), "ClearingPartID"},
    {MT_CHARS, offsetof(CFTDZenqReqAdminOrderInsertField, ParticipantID), sizeof(CFTDZenqReqAdminOrderInsertField::ParticipantID), "ParticipantID"},
    {MT_DOUBLE, offsetof(CFTDZenqReqAdminOrderInsertField, Amount), sizeof(CFTDZenqReqAdminOrderInsertField::Amount), "Amount"},
    {MT_CHARS, offsetof(CFTDZenqReqAdminOrderInsertField, SettlementGroupID), sizeof(CFTDZenqReqAdminOrderInsertField::SettlementGroupID), "SettlementGroupID"},
};
static_assert(sizeof(CFTDZenqReqAdminOrderInsertField) == 104, "CFTDZenqReqAdminOrderInsertField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqReqAdminOrderInsertField) == 92, "CFTDZenqReqAdminOrderInsertField wire size");
static_assert(offsetof(CFTDZenqReqAdminOrderInsertField, ExchangeID) == 0, "CFTDZenqReqAdminOrderInsertField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqReqAdminOrderInsertField, InstrumentID) == 11, "CFTDZenqReqAdminOrderInsertField::InstrumentID struct offset");
static_assert(offsetof(CFTDZenqReqAdminOrderInsertField, AdminOrderCommand) == 52, "CFTDZenqReqAdminOrderInsertField::AdminOrderCommand struct offset");
static_assert(offsetof(CFTDZenqReqAdminOrderInsertField, ClearingPartID) == 53, "CFTDZenqReqAdminOrderInsertField::ClearingPartID struct offset");
static_assert(offsetof(CFTDZenqReqAdminOrderInsertField, ParticipantID) == 64, "CFTDZenqReqAdminOrderInsertField::ParticipantID struct offset");
static_assert(offsetof(CFTDZenqReqAdminOrderInsertField, Amount) == 80, "CFTDZenqReqAdminOrderInsertField::Amount struct offset");
static_assert(offsetof(CFTDZenqReqAdminOrderInsertField, SettlementGroupID) == 88, "CFTDZenqReqAdminOrderInsertField::SettlementGroupID struct offset");

static void DescribeMembers_CFTDZenqReqAdminOrderInsertField() {
  DescribeFtdMembers(CFTDZenqReqAdminOrderInsertField::m_Describe, kMembers_CFTDZenqReqAdminOrderInsertField);
  REGISTER_FIELD(CFTDZenqReqAdminOrderInsertField);
}

void RegisterField_CFTDZenqReqAdminOrderInsertField() {
  BuildFtdDescribe(&CFTDZenqReqAdminOrderInsertField::m_Describe, 0x363D, sizeof(CFTDZenqReqAdminOrderInsertField), "CFTDZenqReqAdminOrderInsertField",
                   "\xB9\xDC\xC0\xED\xB1\xA8\xB5\xA5", DescribeMembers_CFTDZenqReqAdminOrderInsertField);
}

// ---- CFTDZenqRspAdminOrderInsertField (0x363E)
static constexpr TFtdMemberSpec kMembers_CFTDZenqRspAdminOrderInsertField[] = {
    {MT_CHARS, offsetof(CFTDZenqRspAdminOrderInsertField, ExchangeID), sizeof(CFTDZenqRspAdminOrderInsertField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqRspAdminOrderInsertField, InstrumentID), sizeof(CFTDZenqRspAdminOrderInsertField::InstrumentID), "InstrumentID"},
    {MT_CHARS, offsetof(CFTDZenqRspAdminOrderInsertField, AdminOrderCommand), sizeof(CFTDZenqRspAdminOrderInsertField::AdminOrderCommand), "AdminOrderCommand"},
    {MT_CHARS, offsetof(CFTDZenqRspAdminOrderInsertField, ClearingPartID), sizeof(CFTDZenqRspAdminOrderInsertField::ClearingPartID), "ClearingPartID"},
    {MT_CHARS, offsetof(CFTDZenqRspAdminOrderInsertField, ParticipantID), sizeof(CFTDZenqRspAdminOrderInsertField::ParticipantID), "ParticipantID"},
    {MT_DOUBLE, offsetof(CFTDZenqRspAdminOrderInsertField, Amount), sizeof(CFTDZenqRspAdminOrderInsertField::Amount), "Amount"},
    {MT_CHARS, offsetof(CFTDZenqRspAdminOrderInsertField, SettlementGroupID), sizeof(CFTDZenqRspAdminOrderInsertField::SettlementGroupID), "SettlementGroupID"},
};
static_assert(sizeof(CFTDZenqRspAdminOrderInsertField) == 104, "CFTDZenqRspAdminOrderInsertField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqRspAdminOrderInsertField) == 92, "CFTDZenqRspAdminOrderInsertField wire size");
static_assert(offsetof(CFTDZenqRspAdminOrderInsertField, ExchangeID) == 0, "CFTDZenqRspAdminOrderInsertField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqRspAdminOrderInsertField, InstrumentID) == 11, "CFTDZenqRspAdminOrderInsertField::InstrumentID struct offset");
static_assert(offsetof(CFTDZenqRspAdminOrderInsertField, AdminOrderCommand) == 52, "CFTDZenqRspAdminOrderInsertField::AdminOrderCommand struct offset");
static_assert(offsetof(CFTDZenqRspAdminOrderInsertField, ClearingPartID) == 53, "CFTDZenqRspAdminOrderInsertField::ClearingPartID struct offset");
static_assert(offsetof(CFTDZenqRspAdminOrderInsertField, ParticipantID) == 64, "CFTDZenqRspAdminOrderInsertField::ParticipantID struct offset");
static_assert(offsetof(CFTDZenqRspAdminOrderInsertField, Amount) == 80, "CFTDZenqRspAdminOrderInsertField::Amount struct offset");
static_assert(offsetof(CFTDZenqRspAdminOrderInsertField, SettlementGroupID) == 88, "CFTDZenqRspAdminOrderInsertField::SettlementGroupID struct offset");

static void DescribeMembers_CFTDZenqRspAdminOrderInsertField() {
  DescribeFtdMembers(CFTDZenqRspAdminOrderInsertField::m_Describe, kMembers_CFTDZenqRspAdminOrderInsertField);
  REGISTER_FIELD(CFTDZenqRspAdminOrderInsertField);
}

void RegisterField_CFTDZenqRspAdminOrderInsertField() {
  BuildFtdDescribe(&CFTDZenqRspAdminOrderInsertField::m_Describe, 0x363E, sizeof(CFTDZenqRspAdminOrderInsertField), "CFTDZenqRspAdminOrderInsertField",
                   "\xB9\xDC\xC0\xED\xB1\xA8\xB5\xA5\xC7\xEB\xC7\xF3", DescribeMembers_CFTDZenqRspAdminOrderInsertField);
}

// ---- CFTDZenqEnableRtnMoneyPositoinChangeOldField (0x363F)
static constexpr TFtdMemberSpec kMembers_CFTDZenqEnableRtnMoneyPositoinChangeOldField[] = {
    {MT_INT32, offsetof(CFTDZenqEnableRtnMoneyPositoinChangeOldField, Enable), sizeof(CFTDZenqEnableRtnMoneyPositoinChangeOldField::Enable), "Enable"},
};
static_assert(sizeof(CFTDZenqEnableRtnMoneyPositoinChangeOldField) == 4, "CFTDZenqEnableRtnMoneyPositoinChangeOldField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqEnableRtnMoneyPositoinChangeOldField) == 4, "CFTDZenqEnableRtnMoneyPositoinChangeOldField wire size");
static_assert(offsetof(CFTDZenqEnableRtnMoneyPositoinChangeOldField, Enable) == 0, "CFTDZenqEnableRtnMoneyPositoinChangeOldField::Enable struct offset");

static void DescribeMembers_CFTDZenqEnableRtnMoneyPositoinChangeOldField() {
  DescribeFtdMembers(CFTDZenqEnableRtnMoneyPositoinChangeOldField::m_Describe, kMembers_CFTDZenqEnableRtnMoneyPositoinChangeOldField);
  REGISTER_FIELD(CFTDZenqEnableRtnMoneyPositoinChangeOldField);
}

void RegisterField_CFTDZenqEnableRtnMoneyPositoinChangeOldField() {
  BuildFtdDescribe(&CFTDZenqEnableRtnMoneyPositoinChangeOldField::m_Describe, 0x363F, sizeof(CFTDZenqEnableRtnMoneyPositoinChangeOldField), "CFTDZenqEnableRtnMoneyPositoinChangeOldField",
                   "\xD4\xCA\xD0\xED\xB3\xD6\xB2\xD6\xB1\xE4\xBB\xAF\xCD\xA8\xD6\xAA", DescribeMembers_CFTDZenqEnableRtnMoneyPositoinChangeOldField);
}

// ---- CFTDZenqReqChangeCenterField (0x3640)
static constexpr TFtdMemberSpec kMembers_CFTDZenqReqChangeCenterField[] = {
    {MT_CHARS, offsetof(CFTDZenqReqChangeCenterField, BrokerID), sizeof(CFTDZenqReqChangeCenterField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqReqChangeCenterField, UserID), sizeof(CFTDZenqReqChangeCenterField::UserID), "UserID"},
    {MT_INT32, offsetof(CFTDZenqReqChangeCenterField, NewCenterID), sizeof(CFTDZenqReqChangeCenterField::NewCenterID), "NewCenterID"},
    {MT_INT32, offsetof(CFTDZenqReqChangeCenterField, OldCenterID), sizeof(CFTDZenqReqChangeCenterField::OldCenterID), "OldCenterID"},
    {MT_CHARS, offsetof(CFTDZenqReqChangeCenterField, InvestorID), sizeof(CFTDZenqReqChangeCenterField::InvestorID), "InvestorID"},
};
static_assert(sizeof(CFTDZenqReqChangeCenterField) == 56, "CFTDZenqReqChangeCenterField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqReqChangeCenterField) == 54, "CFTDZenqReqChangeCenterField wire size");
static_assert(offsetof(CFTDZenqReqChangeCenterField, BrokerID) == 0, "CFTDZenqReqChangeCenterField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqReqChangeCenterField, UserID) == 11, "CFTDZenqReqChangeCenterField::UserID struct offset");
static_assert(offsetof(CFTDZenqReqChangeCenterField, NewCenterID) == 28, "CFTDZenqReqChangeCenterField::NewCenterID struct offset");
static_assert(offsetof(CFTDZenqReqChangeCenterField, OldCenterID) == 32, "CFTDZenqReqChangeCenterField::OldCenterID struct offset");
static_assert(offsetof(CFTDZenqReqChangeCenterField, InvestorID) == 36, "CFTDZenqReqChangeCenterField::InvestorID struct offset");

static void DescribeMembers_CFTDZenqReqChangeCenterField() {
  DescribeFtdMembers(CFTDZenqReqChangeCenterField::m_Describe, kMembers_CFTDZenqReqChangeCenterField);
  REGISTER_FIELD(CFTDZenqReqChangeCenterField);
}

void RegisterField_CFTDZenqReqChangeCenterField() {
  BuildFtdDescribe(&CFTDZenqReqChangeCenterField::m_Describe, 0x3640, sizeof(CFTDZenqReqChangeCenterField), "CFTDZenqReqChangeCenterField",
                   "\xC7\xD0\xBB\xBB\xBD\xBB\xD2\xD7\xD6\xD0\xD0\xC4\xC7\xEB\xC7\xF3", DescribeMembers_CFTDZenqReqChangeCenterField);
}

// ---- CFTDZenqRspChangeCenterField (0x3641)
static constexpr TFtdMemberSpec kMembers_CFTDZenqRspChangeCenterField[] = {
    {MT_CHARS, offsetof(CFTDZenqRspChangeCenterField, BrokerID), sizeof(CFTDZenqRspChangeCenterField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqRspChangeCenterField, UserID), sizeof(CFTDZenqRspChangeCenterField::UserID), "UserID"},
    {MT_INT32, offsetof(CFTDZenqRspChangeCenterField, NewCenterID), sizeof(CFTDZenqRspChangeCenterField::NewCenterID), "NewCenterID"},
    {MT_INT32, offsetof(CFTDZenqRspChangeCenterField, OldCenterID), sizeof(CFTDZenqRspChangeCenterField::OldCenterID), "OldCenterID"},
    {MT_CHARS, offsetof(CFTDZenqRspChangeCenterField, InvestorID), sizeof(CFTDZenqRspChangeCenterField::InvestorID), "InvestorID"},
};
static_assert(sizeof(CFTDZenqRspChangeCenterField) == 56, "CFTDZenqRspChangeCenterField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqRspChangeCenterField) == 54, "CFTDZenqRspChangeCenterField wire size");
static_assert(offsetof(CFTDZenqRspChangeCenterField, BrokerID) == 0, "CFTDZenqRspChangeCenterField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqRspChangeCenterField, UserID) == 11, "CFTDZenqRspChangeCenterField::UserID struct offset");
static_assert(offsetof(CFTDZenqRspChangeCenterField, NewCenterID) == 28, "CFTDZenqRspChangeCenterField::NewCenterID struct offset");
static_assert(offsetof(CFTDZenqRspChangeCenterField, OldCenterID) == 32, "CFTDZenqRspChangeCenterField::OldCenterID struct offset");
static_assert(offsetof(CFTDZenqRspChangeCenterField, InvestorID) == 36, "CFTDZenqRspChangeCenterField::InvestorID struct offset");

static void DescribeMembers_CFTDZenqRspChangeCenterField() {
  DescribeFtdMembers(CFTDZenqRspChangeCenterField::m_Describe, kMembers_CFTDZenqRspChangeCenterField);
  REGISTER_FIELD(CFTDZenqRspChangeCenterField);
}

void RegisterField_CFTDZenqRspChangeCenterField() {
  BuildFtdDescribe(&CFTDZenqRspChangeCenterField::m_Describe, 0x3641, sizeof(CFTDZenqRspChangeCenterField), "CFTDZenqRspChangeCenterField",
                   "\xC7\xD0\xBB\xBB\xBD\xBB\xD2\xD7\xD6\xD0\xD0\xC4\xD3\xA6\xB4\xF0", DescribeMembers_CFTDZenqRspChangeCenterField);
}

// ---- CFTDZenqQryTradeCenterField (0x3642)
static constexpr TFtdMemberSpec kMembers_CFTDZenqQryTradeCenterField[] = {
    {MT_CHARS, offsetof(CFTDZenqQryTradeCenterField, BrokerID), sizeof(CFTDZenqQryTradeCenterField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqQryTradeCenterField, InvestorID), sizeof(CFTDZenqQryTradeCenterField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqQryTradeCenterField, UserID), sizeof(CFTDZenqQryTradeCenterField::UserID), "UserID"},
};
static_assert(sizeof(CFTDZenqQryTradeCenterField) == 46, "CFTDZenqQryTradeCenterField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqQryTradeCenterField) == 46, "CFTDZenqQryTradeCenterField wire size");
static_assert(offsetof(CFTDZenqQryTradeCenterField, BrokerID) == 0, "CFTDZenqQryTradeCenterField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqQryTradeCenterField, InvestorID) == 11, "CFTDZenqQryTradeCenterField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqQryTradeCenterField, UserID) == 30, "CFTDZenqQryTradeCenterField::UserID struct offset");

static void DescribeMembers_CFTDZenqQryTradeCenterField() {
  DescribeFtdMembers(CFTDZenqQryTradeCenterField::m_Describe, kMembers_CFTDZenqQryTradeCenterField);
  REGISTER_FIELD(CFTDZenqQryTradeCenterField);
}

void RegisterField_CFTDZenqQryTradeCenterField() {
  BuildFtdDescribe(&CFTDZenqQryTradeCenterField::m_Describe, 0x3642, sizeof(CFTDZenqQryTradeCenterField), "CFTDZenqQryTradeCenterField",
                   "\xB2\xE9\xD1\xAF\xBD\xBB\xD2\xD7\xD6\xD0\xD0\xC4\xC7\xEB\xC7\xF3", DescribeMembers_CFTDZenqQryTradeCenterField);
}

// ---- CFTDZenqRspTradeCenterField (0x3643)
static constexpr TFtdMemberSpec kMembers_CFTDZenqRspTradeCenterField[] = {
    {MT_CHARS, offsetof(CFTDZenqRspTradeCenterField, BrokerID), sizeof(CFTDZenqRspTradeCenterField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqRspTradeCenterField, InvestorID), sizeof(CFTDZenqRspTradeCenterField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqRspTradeCenterField, UserID), sizeof(CFTDZenqRspTradeCenterField::UserID), "UserID"},
    {MT_INT32, offsetof(CFTDZenqRspTradeCenterField, CenterID), sizeof(CFTDZenqRspTradeCenterField::CenterID), "CenterID"},
    {MT_INT32, offsetof(CFTDZenqRspTradeCenterField, IsBelonged), sizeof(CFTDZenqRspTradeCenterField::IsBelonged), "IsBelonged"},
    {MT_INT32, offsetof(CFTDZenqRspTradeCenterField, IsLoggedin), sizeof(CFTDZenqRspTradeCenterField::IsLoggedin), "IsLoggedin"},
    {MT_CHARS, offsetof(CFTDZenqRspTradeCenterField, CenterInfo), sizeof(CFTDZenqRspTradeCenterField::CenterInfo), "CenterInfo"},
};
static_assert(sizeof(CFTDZenqRspTradeCenterField) == 264, "CFTDZenqRspTradeCenterField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqRspTradeCenterField) == 259, "CFTDZenqRspTradeCenterField wire size");
static_assert(offsetof(CFTDZenqRspTradeCenterField, BrokerID) == 0, "CFTDZenqRspTradeCenterField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqRspTradeCenterField, InvestorID) == 11, "CFTDZenqRspTradeCenterField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqRspTradeCenterField, UserID) == 30, "CFTDZenqRspTradeCenterField::UserID struct offset");
static_assert(offsetof(CFTDZenqRspTradeCenterField, CenterID) == 48, "CFTDZenqRspTradeCenterField::CenterID struct offset");
static_assert(offsetof(CFTDZenqRspTradeCenterField, IsBelonged) == 52, "CFTDZenqRspTradeCenterField::IsBelonged struct offset");
static_assert(offsetof(CFTDZenqRspTradeCenterField, IsLoggedin) == 56, "CFTDZenqRspTradeCenterField::IsLoggedin struct offset");
static_assert(offsetof(CFTDZenqRspTradeCenterField, CenterInfo) == 60, "CFTDZenqRspTradeCenterField::CenterInfo struct offset");

static void DescribeMembers_CFTDZenqRspTradeCenterField() {
  DescribeFtdMembers(CFTDZenqRspTradeCenterField::m_Describe, kMembers_CFTDZenqRspTradeCenterField);
  REGISTER_FIELD(CFTDZenqRspTradeCenterField);
}

void RegisterField_CFTDZenqRspTradeCenterField() {
  BuildFtdDescribe(&CFTDZenqRspTradeCenterField::m_Describe, 0x3643, sizeof(CFTDZenqRspTradeCenterField), "CFTDZenqRspTradeCenterField",
                   "\xB2\xE9\xD1\xAF\xBD\xBB\xD2\xD7\xD6\xD0\xD0\xC4\xD3\xA6\xB4\xF0", DescribeMembers_CFTDZenqRspTradeCenterField);
}

// ---- CFTDZenqFirstPackageField (0x3645)
static constexpr TFtdMemberSpec kMembers_CFTDZenqFirstPackageField[] = {
    {MT_CHARS, offsetof(CFTDZenqFirstPackageField, IsFirstPackage), sizeof(CFTDZenqFirstPackageField::IsFirstPackage), "IsFirstPackage"},
};
static_assert(sizeof(CFTDZenqFirstPackageField) == 1, "CFTDZenqFirstPackageField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqFirstPackageField) == 1, "CFTDZenqFirstPackageField wire size");
static_assert(offsetof(CFTDZenqFirstPackageField, IsFirstPackage) == 0, "CFTDZenqFirstPackageField::IsFirstPackage struct offset");

static void DescribeMembers_CFTDZenqFirstPackageField() {
  DescribeFtdMembers(CFTDZenqFirstPackageField::m_Describe, kMembers_CFTDZenqFirstPackageField);
  REGISTER_FIELD(CFTDZenqFirstPackageField);
}

void RegisterField_CFTDZenqFirstPackageField() {
  BuildFtdDescribe(&CFTDZenqFirstPackageField::m_Describe, 0x3645, sizeof(CFTDZenqFirstPackageField), "CFTDZenqFirstPackageField",
                   "\xCA\xD7\xB0\xFC\xB1\xEA\xCA\xB6", DescribeMembers_CFTDZenqFirstPackageField);
}

// ---- CFTDZenqMarketExchangeIDField (0x3646)
static constexpr TFtdMemberSpec kMembers_CFTDZenqMarketExchangeIDField[] = {
    {MT_CHARS, offsetof(CFTDZenqMarketExchangeIDField, ExchangeID), sizeof(CFTDZenqMarketExchangeIDField::ExchangeID), "ExchangeID"},
};
static_assert(sizeof(CFTDZenqMarketExchangeIDField) == 11, "CFTDZenqMarketExchangeIDField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqMarketExchangeIDField) == 11, "CFTDZenqMarketExchangeIDField wire size");
static_assert(offsetof(CFTDZenqMarketExchangeIDField, ExchangeID) == 0, "CFTDZenqMarketExchangeIDField::ExchangeID struct offset");

static void DescribeMembers_CFTDZenqMarketExchangeIDField() {
  DescribeFtdMembers(CFTDZenqMarketExchangeIDField::m_Describe, kMembers_CFTDZenqMarketExchangeIDField);
  REGISTER_FIELD(CFTDZenqMarketExchangeIDField);
}

void RegisterField_CFTDZenqMarketExchangeIDField() {
  BuildFtdDescribe(&CFTDZenqMarketExchangeIDField::m_Describe, 0x3646, sizeof(CFTDZenqMarketExchangeIDField), "CFTDZenqMarketExchangeIDField",
                   "\xD0\xD0\xC7\xE9\xCB\xF9\xCA\xF4\xBD\xBB\xD2\xD7\xCB\xF9id", DescribeMembers_CFTDZenqMarketExchangeIDField);
}

// ---- CFTDZenqParkedOrderInsertField (0x3647)
static constexpr TFtdMemberSpec kMembers_CFTDZenqParkedOrderInsertField[] = {
    {MT_CHARS, offsetof(CFTDZenqParkedOrderInsertField, BrokerID), sizeof(CFTDZenqParkedOrderInsertField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqParkedOrderInsertField, ExchangeID), sizeof(CFTDZenqParkedOrderInsertField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqParkedOrderInsertField, InvestorID), sizeof(CFTDZenqParkedOrderInsertField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqParkedOrderInsertField, UserID), sizeof(CFTDZenqParkedOrderInsertField::UserID), "UserID"},
    {MT_INT32, offsetof(CFTDZenqParkedOrderInsertField, SeatNo), sizeof(CFTDZenqParkedOrderInsertField::SeatNo), "SeatNo"},
    {MT_CHARS, offsetof(CFTDZenqParkedOrderInsertField, InstrumentID), sizeof(CFTDZenqParkedOrderInsertField::InstrumentID), "InstrumentID"},
    {MT_CHARS, offsetof(CFTDZenqParkedOrderInsertField, UserOrderLocalID), sizeof(CFTDZenqParkedOrderInsertField::UserOrderLocalID), "UserOrderLocalID"},
    {MT_CHARS, offsetof(CFTDZenqParkedOrderInsertField, OrderPriceType), sizeof(CFTDZenqParkedOrderInsertField::OrderPriceType), "OrderPriceType"},
    {MT_CHARS, offsetof(CFTDZenqParkedOrderInsertField, Direction), sizeof(CFTDZenqParkedOrderInsertField::Direction), "Direction"},
    {MT_CHARS, offsetof(CFTDZenqParkedOrderInsertField, OffsetFlag), sizeof(CFTDZenqParkedOrderInsertField::OffsetFlag), "OffsetFlag"},
    {MT_CHARS, offsetof(CFTDZenqParkedOrderInsertField, HedgeFlag), sizeof(CFTDZenqParkedOrderInsertField::HedgeFlag), "HedgeFlag"},
    {MT_DOUBLE, offsetof(CFTDZenqParkedOrderInsertField, LimitPrice), sizeof(CFTDZenqParkedOrderInsertField::LimitPrice), "LimitPrice"},
    {MT_INT32, offsetof(CFTDZenqParkedOrderInsertField, Volume), sizeof(CFTDZenqParkedOrderInsertField::Volume), "Volume"},
    {MT_CHARS, offsetof(CFTDZenqParkedOrderInsertField, TimeCondition), sizeof(CFTDZenqParkedOrderInsertField::TimeCondition), "TimeCondition"},
    {MT_CHARS, offsetof(CFTDZenqParkedOrderInsertField, GTDDate), sizeof(CFTDZenqParkedOrderInsertField::GTDDate), "GTDDate"},
    {MT_CHARS, offsetof(CFTDZenqParkedOrderInsertField, VolumeCondition), sizeof(CFTDZenqParkedOrderInsertField::VolumeCondition), "VolumeCondition"},
    {MT_INT32, offsetof(CFTDZenqParkedOrderInsertField, MinVolume), sizeof(CFTDZenqParkedOrderInsertField::MinVolume), "MinVolume"},
    {MT_DOUBLE, offsetof(CFTDZenqParkedOrderInsertField, StopPrice), sizeof(CFTDZenqParkedOrderInsertField::StopPrice), "StopPrice"},
    {MT_CHARS, offsetof(CFTDZenqParkedOrderInsertField, ForceCloseReason), sizeof(CFTDZenqParkedOrderInsertField::ForceCloseReason), "ForceCloseReason"},
    {MT_INT32, offsetof(CFTDZenqParkedOrderInsertField, IsAutoSuspend), sizeof(CFTDZenqParkedOrderInsertField::IsAutoSuspend), "IsAutoSuspend"},
    {MT_CHARS, offsetof(CFTDZenqParkedOrderInsertField, BusinessUnit), sizeof(CFTDZenqParkedOrderInsertField::BusinessUnit), "BusinessUnit"},
    {MT_CHARS, offsetof(CFTDZenqParkedOrderInsertField, UserCustom), sizeof(CFTDZenqParkedOrderInsertField::UserCustom), "UserCustom"},
    {MT_INT32, offsetof(CFTDZenqParkedOrderInsertField, BusinessLocalID), sizeof(CFTDZenqParkedOrderInsertField::BusinessLocalID), "BusinessLocalID"},
    {MT_CHARS, offsetof(CFTDZenqParkedOrderInsertField, ActionDay), sizeof(CFTDZenqParkedOrderInsertField::ActionDay), "ActionDay"},
    {MT_CHARS, offsetof(CFTDZenqParkedOrderInsertField, ArbiType), sizeof(CFTDZenqParkedOrderInsertField::ArbiType), "ArbiType"},
    {MT_CHARS, offsetof(CFTDZenqParkedOrderInsertField, ClientID), sizeof(CFTDZenqParkedOrderInsertField::ClientID), "ClientID"},
    {MT_INT32, offsetof(CFTDZenqParkedOrderInsertField, SessionID), sizeof(CFTDZenqParkedOrderInsertField::SessionID), "SessionID"},
    {MT_INT32, offsetof(CFTDZenqParkedOrderInsertField, FrontID), sizeof(CFTDZenqParkedOrderInsertField::FrontID), "FrontID"},
    {MT_CHARS, offsetof(CFTDZenqParkedOrderInsertField, ParkedOrderStatus), sizeof(CFTDZenqParkedOrderInsertField::ParkedOrderStatus), "ParkedOrderStatus"},
};
static_assert(sizeof(CFTDZenqParkedOrderInsertField) == 320, "CFTDZenqParkedOrderInsertField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqParkedOrderInsertField) == 295, "CFTDZenqParkedOrderInsertField wire size");
static_assert(offsetof(CFTDZenqParkedOrderInsertField, BrokerID) == 0, "CFTDZenqParkedOrderInsertField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqParkedOrderInsertField, ExchangeID) == 11, "CFTDZenqParkedOrderInsertField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqParkedOrderInsertField, InvestorID) == 22, "CFTDZenqParkedOrderInsertField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqParkedOrderInsertField, UserID) == 41, "CFTDZenqParkedOrderInsertField::UserID struct offset");
static_assert(offsetof(CFTDZenqParkedOrderInsertField, SeatNo) == 60, "CFTDZenqParkedOrderInsertField::SeatNo struct offset");
static_assert(offsetof(CFTDZenqParkedOrderInsertField, InstrumentID) == 64, "CFTDZenqParkedOrderInsertField::InstrumentID struct offset");
static_assert(offsetof(CFTDZenqParkedOrderInsertField, UserOrderLocalID) == 105, "CFTDZenqParkedOrderInsertField::UserOrderLocalID struct offset");
static_assert(offsetof(CFTDZenqParkedOrderInsertField, OrderPriceType) == 126, "CFTDZenqParkedOrderInsertField::OrderPriceType struct offset");
static_assert(offsetof(CFTDZenqParkedOrderInsertField, Direction) == 127, "CFTDZenqParkedOrderInsertField::Direction struct offset");
static_assert(offsetof(CFTDZenqParkedOrderInsertField, OffsetFlag) == 128, "CFTDZenqParkedOrderInsertField::OffsetFlag struct offset");
static_assert(offsetof(CFTDZenqParkedOrderInsertField, HedgeFlag) == 129, "CFTDZenqParkedOrderInsertField::HedgeFlag struct offset");
static_assert(offsetof(CFTDZenqParkedOrderInsertField, LimitPrice) == 136, "CFTDZenqParkedOrderInsertField::LimitPrice struct offset");
static_assert(offsetof(CFTDZenqParkedOrderInsertField, Volume) == 144, "CFTDZenqParkedOrderInsertField::Volume struct offset");
static_assert(offsetof(CFTDZenqParkedOrderInsertField, TimeCondition) == 148, "CFTDZenqParkedOrderInsertField::TimeCondition struct offset");
static_assert(offsetof(CFTDZenqParkedOrderInsertField, GTDDate) == 149, "CFTDZenqParkedOrderInsertField::GTDDate struct offset");
static_assert(offsetof(CFTDZenqParkedOrderInsertField, VolumeCondition) == 158, "CFTDZenqParkedOrderInsertField::VolumeCondition struct offset");
static_assert(offsetof(CFTDZenqParkedOrderInsertField, MinVolume) == 160, "CFTDZenqParkedOrderInsertField::MinVolume struct offset");
static_assert(offsetof(CFTDZenqParkedOrderInsertField, StopPrice) == 168, "CFTDZenqParkedOrderInsertField::StopPrice struct offset");
static_assert(offsetof(CFTDZenqParkedOrderInsertField, ForceCloseReason) == 176, "CFTDZenqParkedOrderInsertField::ForceCloseReason struct offset");
static_assert(offsetof(CFTDZenqParkedOrderInsertField, IsAutoSuspend) == 180, "CFTDZenqParkedOrderInsertField::IsAutoSuspend struct offset");
static_assert(offsetof(CFTDZenqParkedOrderInsertField, BusinessUnit) == 184, "CFTDZenqParkedOrderInsertField::BusinessUnit struct offset");
static_assert(offsetof(CFTDZenqParkedOrderInsertField, UserCustom) == 205, "CFTDZenqParkedOrderInsertField::UserCustom struct offset");
static_assert(offsetof(CFTDZenqParkedOrderInsertField, BusinessLocalID) == 272, "CFTDZenqParkedOrderInsertField::BusinessLocalID struct offset");
static_assert(offsetof(CFTDZenqParkedOrderInsertField, ActionDay) == 276, "CFTDZenqParkedOrderInsertField::ActionDay struct offset");
static_assert(offsetof(CFTDZenqParkedOrderInsertField, ArbiType) == 285, "CFTDZenqParkedOrderInsertField::ArbiType struct offset");
static_assert(offsetof(CFTDZenqParkedOrderInsertField, ClientID) == 286, "CFTDZenqParkedOrderInsertField::ClientID struct offset");
static_assert(offsetof(CFTDZenqParkedOrderInsertField, SessionID) == 308, "CFTDZenqParkedOrderInsertField::SessionID struct offset");
static_assert(offsetof(CFTDZenqParkedOrderInsertField, FrontID) == 312, "CFTDZenqParkedOrderInsertField::FrontID struct offset");
static_assert(offsetof(CFTDZenqParkedOrderInsertField, ParkedOrderStatus) == 316, "CFTDZenqParkedOrderInsertField::ParkedOrderStatus struct offset");

static void DescribeMembers_CFTDZenqParkedOrderInsertField() {
  DescribeFtdMembers(CFTDZenqParkedOrderInsertField::m_Describe, kMembers_CFTDZenqParkedOrderInsertField);
  REGISTER_FIELD(CFTDZenqParkedOrderInsertField);
}

void RegisterField_CFTDZenqParkedOrderInsertField() {
  BuildFtdDescribe(&CFTDZenqParkedOrderInsertField::m_Describe, 0x3647, sizeof(CFTDZenqParkedOrderInsertField), "CFTDZenqParkedOrderInsertField",
                   "\xD4\xA4\xC2\xF1\xB5\xA5\xB1\xA8\xB5\xA5", DescribeMembers_CFTDZenqParkedOrderInsertField);
}

// ---- CFTDZenqConditionalOrderInsertField (0x3648)
static constexpr TFtdMemberSpec kMembers_CFTDZenqConditionalOrderInsertField[] = {
    {MT_CHARS, offsetof(CFTDZenqConditionalOrderInsertField, BrokerID), sizeof(CFTDZenqConditionalOrderInsertField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqConditionalOrderInsertField, ExchangeID), sizeof(CFTDZenqConditionalOrderInsertField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqConditionalOrderInsertField, InvestorID), sizeof(CFTDZenqConditionalOrderInsertField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqConditionalOrderInsertField, UserID), sizeof(CFTDZenqConditionalOrderInsertField::UserID), "UserID"},
    {MT_INT32, offsetof(CFTDZenqConditionalOrderInsertField, SeatNo), sizeof(CFTDZenqConditionalOrderInsertField::SeatNo), "SeatNo"},
    {MT_CHARS, offsetof(CFTDZenqConditionalOrderInsertField, InstrumentID), sizeof(CFTDZenqConditionalOrderInsertField::InstrumentID), "InstrumentID"},
    {MT_CHARS, offsetof(CFTDZenqConditionalOrderInsertField, UserOrderLocalID), sizeof(CFTDZenqConditionalOrderInsertField::UserOrderLocalID), "UserOrderLocalID"},
    {MT_CHARS, offsetof(CFTDZenqConditionalOrderInsertField, OrderPriceType), sizeof(CFTDZenqConditionalOrderInsertField::OrderPriceType), "OrderPriceType"},
    {MT_CHARS, offsetof(CFTDZenqConditionalOrderInsertField, Direction), sizeof(CFTDZenqConditionalOrderInsertField::Direction), "Direction"},
    {MT_CHARS, offsetof(CFTDZenqConditionalOrderInsertField, OffsetFlag), sizeof(CFTDZenqConditionalOrderInsertField::OffsetFlag), "OffsetFlag"},
    {MT_CHARS, offsetof(CFTDZenqConditionalOrderInsertField, HedgeFlag), sizeof(CFTDZenqConditionalOrderInsertField::HedgeFlag), "HedgeFlag"},
    {MT_DOUBLE, offsetof(CFTDZenqConditionalOrderInsertField, LimitPrice), sizeof(CFTDZenqConditionalOrderInsertField::LimitPrice), "LimitPrice"},
    {MT_INT32, offsetof(CFTDZenqConditionalOrderInsertField, Volume), sizeof(CFTDZenqConditionalOrderInsertField::Volume), "Volume"},
    {MT_CHARS, offsetof(CFTDZenqConditionalOrderInsertField, TimeCondition), sizeof(CFTDZenqConditionalOrderInsertField::TimeCondition), "TimeCondition"},
    {MT_CHARS, offsetof(CFTDZenqConditionalOrderInsertField, GTDDate), sizeof(CFTDZenqConditionalOrderInsertField::GTDDate), "GTDDate"},
    {MT_CHARS, offsetof(CFTDZenqConditionalOrderInsertField, VolumeCondition), sizeof(CFTDZenqConditionalOrderInsertField::VolumeCondition), "VolumeCondition"},
    {MT_INT32, offsetof(CFTDZenqConditionalOrderInsertField, MinVolume), sizeof(CFTDZenqConditionalOrderInsertField::MinVolume), "MinVolume"},
    {MT_DOUBLE, offsetof(CFTDZenqConditionalOrderInsertField, StopPrice), sizeof(CFTDZenqConditionalOrderInsertField::StopPrice), "StopPrice"},
    {MT_CHARS, offsetof(CFTDZenqConditionalOrderInsertField, ForceCloseReason), sizeof(CFTDZenqConditionalOrderInsertField::ForceCloseReason), "ForceCloseReason"},
    {MT_INT32, offsetof(CFTDZenqConditionalOrderInsertField, IsAutoSuspend), sizeof(CFTDZenqConditionalOrderInsertField::IsAutoSuspend), "IsAutoSuspend"},
    {MT_CHARS, offsetof(CFTDZenqConditionalOrderInsertField, BusinessUnit), sizeof(CFTDZenqConditionalOrderInsertField::BusinessUnit), "BusinessUnit"},
    {MT_CHARS, offsetof(CFTDZenqConditionalOrderInsertField, UserCustom), sizeof(CFTDZenqConditionalOrderInsertField::UserCustom), "UserCustom"},
    {MT_INT32, offsetof(CFTDZenqConditionalOrderInsertField, BusinessLocalID), sizeof(CFTDZenqConditionalOrderInsertField::BusinessLocalID), "BusinessLocalID"},
    {MT_CHARS, offsetof(CFTDZenqConditionalOrderInsertField, ActionDay), sizeof(CFTDZenqConditionalOrderInsertField::ActionDay), "ActionDay"},
    {MT_CHARS, offsetof(CFTDZenqConditionalOrderInsertField, ArbiType), sizeof(CFTDZenqConditionalOrderInsertField::ArbiType), "ArbiType"},
    {MT_CHARS, offsetof(CFTDZenqConditionalOrderInsertField, ClientID), sizeof(CFTDZenqConditionalOrderInsertField::ClientID), "ClientID"},
    {MT_INT32, offsetof(CFTDZenqConditionalOrderInsertField, SessionID), sizeof(CFTDZenqConditionalOrderInsertField::SessionID), "SessionID"},
    {MT_INT32, offsetof(CFTDZenqConditionalOrderInsertField, FrontID), sizeof(CFTDZenqConditionalOrderInsertField::FrontID), "FrontID"},
    {MT_CHARS, offsetof(CFTDZenqConditionalOrderInsertField, ConditionalOrderStatus), sizeof(CFTDZenqConditionalOrderInsertField::ConditionalOrderStatus), "ConditionalOrderStatus"},
};
static_assert(sizeof(CFTDZenqConditionalOrderInsertField) == 320, "CFTDZenqConditionalOrderInsertField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqConditionalOrderInsertField) == 295, "CFTDZenqConditionalOrderInsertField wire size");
static_assert(offsetof(CFTDZenqConditionalOrderInsertField, BrokerID) == 0, "CFTDZenqConditionalOrderInsertField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqConditionalOrderInsertField, ExchangeID) == 11, "CFTDZenqConditionalOrderInsertField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqConditionalOrderInsertField, InvestorID) == 22, "CFTDZenqConditionalOrderInsertField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqConditionalOrderInsertField, UserID) == 41, "CFTDZenqConditionalOrderInsertField::UserID struct offset");
static_assert(offsetof(CFTDZenqConditionalOrderInsertField, SeatNo) == 60, "CFTDZenqConditionalOrderInsertField::SeatNo struct offset");
static_assert(offsetof(CFTDZenqConditionalOrderInsertField, InstrumentID) == 64, "CFTDZenqConditionalOrderInsertField::InstrumentID struct offset");
static_assert(offsetof(CFTDZenqConditionalOrderInsertField, UserOrderLocalID) == 105, "CFTDZenqConditionalOrderInsertField::UserOrderLocalID struct offset");
static_assert(offsetof(CFTDZenqConditionalOrderInsertField, OrderPriceType) == 126, "CFTDZenqConditionalOrderInsertField::OrderPriceType struct offset");
static_assert(offsetof(CFTDZenqConditionalOrderInsertField, Direction) == 127, "CFTDZenqConditionalOrderInsertField::Direction struct offset");
static_assert(offsetof(CFTDZenqConditionalOrderInsertField, OffsetFlag) == 128, "CFTDZenqConditionalOrderInsertField::OffsetFlag struct offset");
static_assert(offsetof(CFTDZenqConditionalOrderInsertField, HedgeFlag) == 129, "CFTDZenqConditionalOrderInsertField::HedgeFlag struct offset");
static_assert(offsetof(CFTDZenqConditionalOrderInsertField, LimitPrice) == 136, "CFTDZenqConditionalOrderInsertField::LimitPrice struct offset");
static_assert(offsetof(CFTDZenqConditionalOrderInsertField, Volume) == 144, "CFTDZenqConditionalOrderInsertField::Volume struct offset");
static_assert(offsetof(CFTDZenqConditionalOrderInsertField, TimeCondition) == 148, "CFTDZenqConditionalOrderInsertField::TimeCondition struct offset");
static_assert(offsetof(CFTDZenqConditionalOrderInsertField, GTDDate) == 149, "CFTDZenqConditionalOrderInsertField::GTDDate struct offset");
static_assert(offsetof(CFTDZenqConditionalOrderInsertField, VolumeCondition) == 158, "CFTDZenqConditionalOrderInsertField::VolumeCondition struct offset");
static_assert(offsetof(CFTDZenqConditionalOrderInsertField, MinVolume) == 160, "CFTDZenqConditionalOrderInsertField::MinVolume struct offset");
static_assert(offsetof(CFTDZenqConditionalOrderInsertField, StopPrice) == 168, "CFTDZenqConditionalOrderInsertField::StopPrice struct offset");
static_assert(offsetof(CFTDZenqConditionalOrderInsertField, ForceCloseReason) == 176, "CFTDZenqConditionalOrderInsertField::ForceCloseReason struct offset");
static_assert(offsetof(CFTDZenqConditionalOrderInsertField, IsAutoSuspend) == 180, "CFTDZenqConditionalOrderInsertField::IsAutoSuspend struct offset");
static_assert(offsetof(CFTDZenqConditionalOrderInsertField, BusinessUnit) == 184, "CFTDZenqConditionalOrderInsertField::BusinessUnit struct offset");
static_assert(offsetof(CFTDZenqConditionalOrderInsertField, UserCustom) == 205, "CFTDZenqConditionalOrderInsertField::UserCustom struct offset");
static_assert(offsetof(CFTDZenqConditionalOrderInsertField, BusinessLocalID) == 272, "CFTDZenqConditionalOrderInsertField::BusinessLocalID struct offset");
static_assert(offsetof(CFTDZenqConditionalOrderInsertField, ActionDay) == 276, "CFTDZenqConditionalOrderInsertField::ActionDay struct offset");
static_assert(offsetof(CFTDZenqConditionalOrderInsertField, ArbiType) == 285, "CFTDZenqConditionalOrderInsertField::ArbiType struct offset");
static_assert(offsetof(CFTDZenqConditionalOrderInsertField, ClientID) == 286, "CFTDZenqConditionalOrderInsertField::ClientID struct offset");
static_assert(offsetof(CFTDZenqConditionalOrderInsertField, SessionID) == 308, "CFTDZenqConditionalOrderInsertField::SessionID struct offset");
static_assert(offsetof(CFTDZenqConditionalOrderInsertField, FrontID) == 312, "CFTDZenqConditionalOrderInsertField::FrontID struct offset");
static_assert(offsetof(CFTDZenqConditionalOrderInsertField, ConditionalOrderStatus) == 316, "CFTDZenqConditionalOrderInsertField::ConditionalOrderStatus struct offset");

static void DescribeMembers_CFTDZenqConditionalOrderInsertField() {
  DescribeFtdMembers(CFTDZenqConditionalOrderInsertField::m_Describe, kMembers_CFTDZenqConditionalOrderInsertField);
  REGISTER_FIELD(CFTDZenqConditionalOrderInsertField);
}

void RegisterField_CFTDZenqConditionalOrderInsertField() {
  BuildFtdDescribe(&CFTDZenqConditionalOrderInsertField::m_Describe, 0x3648, sizeof(CFTDZenqConditionalOrderInsertField), "CFTDZenqConditionalOrderInsertField",
                   "\xCC\xF5\xBC\xFE\xB5\xA5\xB1\xA8\xB5\xA5", DescribeMembers_CFTDZenqConditionalOrderInsertField);
}

// ---- CFTDZenqParkedOrderActionField (0x3649)
static constexpr TFtdMemberSpec kMembers_CFTDZenqParkedOrderActionField[] = {
    {MT_CHARS, offsetof(CFTDZenqParkedOrderActionField, ExchangeID), sizeof(CFTDZenqParkedOrderActionField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqParkedOrderActionField, BrokerID), sizeof(CFTDZenqParkedOrderActionField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqParkedOrderActionField, InvestorID), sizeof(CFTDZenqParkedOrderActionField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqParkedOrderActionField, UserID), sizeof(CFTDZenqParkedOrderActionField::UserID), "UserID"},
    {MT_CHARS, offsetof(CFTDZenqParkedOrderActionField, UserOrderActionLocalID), sizeof(CFTDZenqParkedOrderActionField::UserOrderActionLocalID), "UserOrderActionLocalID"},
    {MT_CHARS, offsetof(CFTDZenqParkedOrderActionField, UserOrderLocalID), sizeof(CFTDZenqParkedOrderActionField::UserOrderLocalID), "UserOrderLocalID"},
    {MT_INT32, offsetof(CFTDZenqParkedOrderActionField, BusinessLocalID), sizeof(CFTDZenqParkedOrderActionField::BusinessLocalID), "BusinessLocalID"},
    {MT_CHARS, offsetof(CFTDZenqParkedOrderActionField, ClientID), sizeof(CFTDZenqParkedOrderActionField::ClientID), "ClientID"},
    {MT_INT32, offsetof(CFTDZenqParkedOrderActionField, SessionID), sizeof(CFTDZenqParkedOrderActionField::SessionID), "SessionID"},
    {MT_INT32, offsetof(CFTDZenqParkedOrderActionField, FrontID), sizeof(CFTDZenqParkedOrderActionField::FrontID), "FrontID"},
    {MT_CHARS, offsetof(CFTDZenqParkedOrderActionField, InstrumentID), sizeof(CFTDZenqParkedOrderActionField::InstrumentID), "InstrumentID"},
};
static_assert(sizeof(CFTDZenqParkedOrderActionField) == 176, "CFTDZenqParkedOrderActionField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqParkedOrderActionField) == 171, "CFTDZenqParkedOrderActionField wire size");
static_assert(offsetof(CFTDZenqParkedOrderActionField, ExchangeID) == 0, "CFTDZenqParkedOrderActionField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqParkedOrderActionField, BrokerID) == 11, "CFTDZenqParkedOrderActionField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqParkedOrderActionField, InvestorID) == 22, "CFTDZenqParkedOrderActionField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqParkedOrderActionField, UserID) == 41, "CFTDZenqParkedOrderActionField::UserID struct offset");
static_assert(offsetof(CFTDZenqParkedOrderActionField, UserOrderActionLocalID) == 57, "CFTDZenqParkedOrderActionField::UserOrderActionLocalID struct offset");
static_assert(offsetof(CFTDZenqParkedOrderActionField, UserOrderLocalID) == 78, "CFTDZenqParkedOrderActionField::UserOrderLocalID struct offset");
static_assert(offsetof(CFTDZenqParkedOrderActionField, BusinessLocalID) == 100, "CFTDZenqParkedOrderActionField::BusinessLocalID struct offset");
static_assert(offsetof(CFTDZenqParkedOrderActionField, ClientID) == 104, "CFTDZenqParkedOrderActionField::ClientID struct offset");
static_assert(offsetof(CFTDZenqParkedOrderActionField, SessionID) == 124, "CFTDZenqParkedOrderActionField::SessionID struct offset");
static_assert(offsetof(CFTDZenqParkedOrderActionField, FrontID) == 128, "CFTDZenqParkedOrderActionField::FrontID struct offset");
static_assert(offsetof(CFTDZenqParkedOrderActionField, InstrumentID) == 132, "CFTDZenqParkedOrderActionField::InstrumentID struct offset");

static void DescribeMembers_CFTDZenqParkedOrderActionField() {
  DescribeFtdMembers(CFTDZenqParkedOrderActionField::m_Describe, kMembers_CFTDZenqParkedOrderActionField);
  REGISTER_FIELD(CFTDZenqParkedOrderActionField);
}

void RegisterField_CFTDZenqParkedOrderActionField() {
  BuildFtdDescribe(&CFTDZenqParkedOrderActionField::m_Describe, 0x3649, sizeof(CFTDZenqParkedOrderActionField), "CFTDZenqParkedOrderActionField",
                   "\xD4\xA4\xC2\xF1\xB5\xA5\xB3\xB7\xB5\xA5", DescribeMembers_CFTDZenqParkedOrderActionField);
}

// ---- CFTDZenqConditionalOrderActionField (0x364A)
static constexpr TFtdMemberSpec kMembers_CFTDZenqConditionalOrderActionField[] = {
    {MT_CHARS, offsetof(CFTDZenqConditionalOrderActionField, ExchangeID), sizeof(CFTDZenqConditionalOrderActionField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqConditionalOrderActionField, BrokerID), sizeof(CFTDZenqConditionalOrderActionField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqConditionalOrderActionField, InvestorID), sizeof(CFTDZenqConditionalOrderActionField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqConditionalOrderActionField, UserID), sizeof(CFTDZenqConditionalOrderActionField::UserID), "UserID"},
    {MT_CHARS, offsetof(CFTDZenqConditionalOrderActionField, UserOrderActionLocalID), sizeof(CFTDZenqConditionalOrderActionField::UserOrderActionLocalID), "UserOrderActionLocalID"},
    {MT_CHARS, offsetof(CFTDZenqConditionalOrderActionField, UserOrderLocalID), sizeof(CFTDZenqConditionalOrderActionField::UserOrderLocalID), "UserOrderLocalID"},
    {MT_INT32, offsetof(CFTDZenqConditionalOrderActionField, BusinessLocalID), sizeof(CFTDZenqConditionalOrderActionField::BusinessLocalID), "BusinessLocalID"},
    {MT_CHARS, offsetof(CFTDZenqConditionalOrderActionField, ClientID), sizeof(CFTDZenqConditionalOrderActionField::ClientID), "ClientID"},
    {MT_INT32, offsetof(CFTDZenqConditionalOrderActionField, SessionID), sizeof(CFTDZenqConditionalOrderActionField::SessionID), "SessionID"},
    {MT_INT32, offsetof(CFTDZenqConditionalOrderActionField, FrontID), sizeof(CFTDZenqConditionalOrderActionField::FrontID), "FrontID"},
    {MT_CHARS, offsetof(CFTDZenqConditionalOrderActionField, InstrumentID), sizeof(CFTDZenqConditionalOrderActionField::InstrumentID), "InstrumentID"},
};
static_assert(sizeof(CFTDZenqConditionalOrderActionField) == 176, "CFTDZenqConditionalOrderActionField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqConditionalOrderActionField) == 171, "CFTDZenqConditionalOrderActionField wire size");
static_assert(offsetof(CFTDZenqConditionalOrderActionField, ExchangeID) == 0, "CFTDZenqConditionalOrderActionField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqConditionalOrderActionField, BrokerID) == 11, "CFTDZenqConditionalOrderActionField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqConditionalOrderActionField, InvestorID) == 22, "CFTDZenqConditionalOrderActionField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqConditionalOrderActionField, UserID) == 41, "CFTDZenqConditionalOrderActionField::UserID struct offset");
static_assert(offsetof(CFTDZenqConditionalOrderActionField, UserOrderActionLocalID) == 57, "CFTDZenqConditionalOrderActionField::UserOrderActionLocalID struct offset");
static_assert(offsetof(CFTDZenqConditionalOrderActionField, UserOrderLocalID) == 78, "CFTDZenqConditionalOrderActionField::UserOrderLocalID struct offset");
static_assert(offsetof(CFTDZenqConditionalOrderActionField, BusinessLocalID) == 100, "CFTDZenqConditionalOrderActionField::BusinessLocalID struct offset");
static_assert(offsetof(CFTDZenqConditionalOrderActionField, ClientID) == 104, "CFTDZenqConditionalOrderActionField::ClientID struct offset");
static_assert(offsetof(CFTDZenqConditionalOrderActionField, SessionID) == 124, "CFTDZenqConditionalOrderActionField::SessionID struct offset");
static_assert(offsetof(CFTDZenqConditionalOrderActionField, FrontID) == 128, "CFTDZenqConditionalOrderActionField::FrontID struct offset");
static_assert(offsetof(CFTDZenqConditionalOrderActionField, InstrumentID) == 132, "CFTDZenqConditionalOrderActionField::InstrumentID struct offset");

static void DescribeMembers_CFTDZenqConditionalOrderActionField() {
  DescribeFtdMembers(CFTDZenqConditionalOrderActionField::m_Describe, kMembers_CFTDZenqConditionalOrderActionField);
  REGISTER_FIELD(CFTDZenqConditionalOrderActionField);
}

void RegisterField_CFTDZenqConditionalOrderActionField() {
  BuildFtdDescribe(&CFTDZenqConditionalOrderActionField::m_Describe, 0x364A, sizeof(CFTDZenqConditionalOrderActionField), "CFTDZenqConditionalOrderActionField",
                   "\xCC\xF5\xBC\xFE\xB5\xA5\xB3\xB7\xB5\xA5", DescribeMembers_CFTDZenqConditionalOrderActionField);
}

// ---- CFTDZenqQryParkedOrderField (0x364B)
static constexpr TFtdMemberSpec kMembers_CFTDZenqQryParkedOrderField[] = {
    {MT_CHARS, offsetof(CFTDZenqQryParkedOrderField, BrokerID), sizeof(CFTDZenqQryParkedOrderField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqQryParkedOrderField, UserID), sizeof(CFTDZenqQryParkedOrderField::UserID), "UserID"},
    {MT_CHARS, offsetof(CFTDZenqQryParkedOrderField, ExchangeID), sizeof(CFTDZenqQryParkedOrderField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqQryParkedOrderField, InvestorID), sizeof(CFTDZenqQryParkedOrderField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqQryParkedOrderField, UserOrderLocalID), sizeof(CFTDZenqQryParkedOrderField::UserOrderLocalID), "UserOrderLocalID"},
    {MT_CHARS, offsetof(CFTDZenqQryParkedOrderField, InstrumentID), sizeof(CFTDZenqQryParkedOrderField::InstrumentID), "InstrumentID"},
    {MT_CHARS, offsetof(CFTDZenqQryParkedOrderField, ParkedOrderStatus), sizeof(CFTDZenqQryParkedOrderField::ParkedOrderStatus), "ParkedOrderStatus"},
    {MT_CHARS, offsetof(CFTDZenqQryParkedOrderField, Direction), sizeof(CFTDZenqQryParkedOrderField::Direction), "Direction"},
    {MT_CHARS, offsetof(CFTDZenqQryParkedOrderField, ClientID), sizeof(CFTDZenqQryParkedOrderField::ClientID), "ClientID"},
    {MT_INT32, offsetof(CFTDZenqQryParkedOrderField, SessionID), sizeof(CFTDZenqQryParkedOrderField::SessionID), "SessionID"},
    {MT_INT32, offsetof(CFTDZenqQryParkedOrderField, FrontID), sizeof(CFTDZenqQryParkedOrderField::FrontID), "FrontID"},
};
static_assert(sizeof(CFTDZenqQryParkedOrderField) == 148, "CFTDZenqQryParkedOrderField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqQryParkedOrderField) == 148, "CFTDZenqQryParkedOrderField wire size");
static_assert(offsetof(CFTDZenqQryParkedOrderField, BrokerID) == 0, "CFTDZenqQryParkedOrderField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqQryParkedOrderField, UserID) == 11, "CFTDZenqQryParkedOrderField::UserID struct offset");
static_assert(offsetof(CFTDZenqQryParkedOrderField, ExchangeID) == 27, "CFTDZenqQryParkedOrderField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqQryParkedOrderField, InvestorID) == 38, "CFTDZenqQryParkedOrderField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqQryParkedOrderField, UserOrderLocalID) == 57, "CFTDZenqQryParkedOrderField::UserOrderLocalID struct offset");
static_assert(offsetof(CFTDZenqQryParkedOrderField, InstrumentID) == 78, "CFTDZenqQryParkedOrderField::InstrumentID struct offset");
static_assert(offsetof(CFTDZenqQryParkedOrderField, ParkedOrderStatus) == 119, "CFTDZenqQryParkedOrderField::ParkedOrderStatus struct offset");
static_assert(offsetof(CFTDZenqQryParkedOrderField, Direction) == 120, "CFTDZenqQryParkedOrderField::Direction struct offset");
static_assert(offsetof(CFTDZenqQryParkedOrderField, ClientID) == 121, "CFTDZenqQryParkedOrderField::ClientID struct offset");
static_assert(offsetof(CFTDZenqQryParkedOrderField, SessionID) == 140, "CFTDZenqQryParkedOrderField::SessionID struct offset");
static_assert(offsetof(CFTDZenqQryParkedOrderField, FrontID) == 144, "CFTDZenqQryParkedOrderField::FrontID struct offset");

static void DescribeMembers_CFTDZenqQryParkedOrderField() {
  DescribeFtdMembers(CFTDZenqQryParkedOrderField::m_Describe, kMembers_CFTDZenqQryParkedOrderField);
  REGISTER_FIELD(CFTDZenqQryParkedOrderField);
}

void RegisterField_CFTDZenqQryParkedOrderField() {
  BuildFtdDescribe(&CFTDZenqQryParkedOrderField::m_Describe, 0x364B, sizeof(CFTDZenqQryParkedOrderField), "CFTDZenqQryParkedOrderField",
                   "\xD4\xA4\xC2\xF1\xB5\xA5\xB2\xE9\xD1\xAF\xC7\xEB\xC7\xF3", DescribeMembers_CFTDZenqQryParkedOrderField);
}

// ---- CFTDZenqParkedOrderField (0x364C)
static constexpr TFtdMemberSpec kMembers_CFTDZenqParkedOrderField[] = {
    {MT_CHARS, offsetof(CFTDZenqParkedOrderField, BrokerID), sizeof(CFTDZenqParkedOrderField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqParkedOrderField, ExchangeID), sizeof(CFTDZenqParkedOrderField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqParkedOrderField, InvestorID), sizeof(CFTDZenqParkedOrderField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqParkedOrderField, UserID), sizeof(CFTDZenqParkedOrderField::UserID), "UserID"},
    {MT_INT32, offsetof(CFTDZenqParkedOrderField, SeatNo), sizeof(CFTDZenqParkedOrderField::SeatNo), "SeatNo"},
    {MT_CHARS, offsetof(CFTDZenqParkedOrderField, InstrumentID), sizeof(CFTDZenqParkedOrderField::InstrumentID), "InstrumentID"},
    {MT_CHARS, offsetof(CFTDZenqParkedOrderField, UserOrderLocalID), sizeof(CFTDZenqParkedOrderField::UserOrderLocalID), "UserOrderLocalID"},
    {MT_CHARS, offsetof(CFTDZenqParkedOrderField, OrderPriceType), sizeof(CFTDZenqParkedOrderField::OrderPriceType), "OrderPriceType"},
    {MT_CHARS, offsetof(CFTDZenqParkedOrderField, Direction), sizeof(CFTDZenqParkedOrderField::Direction), "Direction"},
    {MT_CHARS, offsetof(CFTDZenqParkedOrderField, OffsetFlag), sizeof(CFTDZenqParkedOrderField::OffsetFlag), "OffsetFlag"},
    {MT_CHARS, offsetof(CFTDZenqParkedOrderField, HedgeFlag), sizeof(CFTDZenqParkedOrderField::HedgeFlag), "HedgeFlag"},
    {MT_DOUBLE, offsetof(CFTDZenqParkedOrderField, LimitPrice), sizeof(CFTDZenqParkedOrderField::LimitPrice), "LimitPrice"},
    {MT_INT32, offsetof(CFTDZenqParkedOrderField, Volume), sizeof(CFTDZenqParkedOrderField::Volume), "Volume"},
    {MT_CHARS, offsetof(CFTDZenqParkedOrderField, TimeCondition), sizeof(CFTDZenqParkedOrderField::TimeCondition), "TimeCondition"},
    {MT_CHARS, offsetof(CFTDZenqParkedOrderField, GTDDate), sizeof(CFTDZenqParkedOrderField::GTDDate), "GTDDate"},
    {MT_CHARS, offsetof(CFTDZenqParkedOrderField, VolumeCondition), sizeof(CFTDZenqParkedOrderField::VolumeCondition), "VolumeCondition"},
    {MT_INT32, offsetof(CFTDZenqParkedOrderField, MinVolume), sizeof(CFTDZenqParkedOrderField::MinVolume), "MinVolume"},
    {MT_DOUBLE, offsetof(CFTDZenqParkedOrderField, StopPrice), sizeof(CFTDZenqParkedOrderField::StopPrice), "StopPrice"},
    {MT_CHARS, offsetof(CFTDZenqParkedOrderField, ForceCloseReason), sizeof(CFTDZenqParkedOrderField::ForceCloseReason), "ForceCloseReason"},
    {MT_INT32, offsetof(CFTDZenqParkedOrderField, IsAutoSuspend), sizeof(CFTDZenqParkedOrderField::IsAutoSuspend), "IsAutoSuspend"},
    {MT_CHARS, offsetof(CFTDZenqParkedOrderField, BusinessUnit), sizeof(CFTDZenqParkedOrderField::BusinessUnit), "BusinessUnit"},
    {MT_CHARS, offsetof(CFTDZenqParkedOrderField, UserCustom), sizeof(CFTDZenqParkedOrderField::UserCustom), "UserCustom"},
    {MT_INT32, offsetof(CFTDZenqParkedOrderField, BusinessLocalID), sizeof(CFTDZenqParkedOrderField::BusinessLocalID), "BusinessLocalID"},
    {MT_CHARS, offsetof(CFTDZenqParkedOrderField, ActionDay), sizeof(CFTDZenqParkedOrderField::ActionDay), "ActionDay"},
    {MT_CHARS, offsetof(CFTDZenqParkedOrderField, ArbiType), sizeof(CFTDZenqParkedOrderField::ArbiType), "ArbiType"},
    {MT_CHARS, offsetof(CFTDZenqParkedOrderField, ClientID), sizeof(CFTDZenqParkedOrderField::ClientID), "ClientID"},
    {MT_INT32, offsetof(CFTDZenqParkedOrderField, SessionID), sizeof(CFTDZenqParkedOrderField::SessionID), "SessionID"},
    {MT_INT32, offsetof(CFTDZenqParkedOrderField, FrontID), sizeof(CFTDZenqParkedOrderField::FrontID), "FrontID"},
    {MT_CHARS, offsetof(CFTDZenqParkedOrderField, ParkedOrderStatus), sizeof(CFTDZenqParkedOrderField::ParkedOrderStatus), "ParkedOrderStatus"},
    {MT_CHARS, offsetof(CFTDZenqParkedOrderField, UserOrderActionLocalID), sizeof(CFTDZenqParkedOrderField::UserOrderActionLocalID), "UserOrderActionLocalID"},
    {MT_CHARS, offsetof(CFTDZenqParkedOrderField, InsertTime), sizeof(CFTDZenqParkedOrderField::InsertTime), "InsertTime"},
    {MT_CHARS, offsetof(CFTDZenqParkedOrderField, CancelTime), sizeof(CFTDZenqParkedOrderField::CancelTime), "CancelTime"},
};
static_assert(sizeof(CFTDZenqParkedOrderField) == 360, "CFTDZenqParkedOrderField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqParkedOrderField) == 334, "CFTDZenqParkedOrderField wire size");
static_assert(offsetof(CFTDZenqParkedOrderField, BrokerID) == 0, "CFTDZenqParkedOrderField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqParkedOrderField, ExchangeID) == 11, "CFTDZenqParkedOrderField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqParkedOrderField, InvestorID) == 22, "CFTDZenqParkedOrderField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqParkedOrderField, UserID) == 41, "CFTDZenqParkedOrderField::UserID struct offset");
static_assert(offsetof(CFTDZenqParkedOrderField, SeatNo) == 60, "CFTDZenqParkedOrderField::SeatNo struct offset");
static_assert(offsetof(CFTDZenqParkedOrderField, InstrumentID) == 64, "CFTDZenqParkedOrderField::InstrumentID struct offset");
static_assert(offsetof(CFTDZenqParkedOrderField, UserOrderLocalID) == 105, "CFTDZenqParkedOrderField::UserOrderLocalID struct offset");
static_assert(offsetof(CFTDZenqParkedOrderField, OrderPriceType) == 126, "CFTDZenqParkedOrderField::OrderPriceType struct offset");
static_assert(offsetof(CFTDZenqParkedOrderField, Direction) == 127, "CFTDZenqParkedOrderField::Direction struct offset");
static_assert(offsetof(CFTDZenqParkedOrderField, OffsetFlag) == 128, "CFTDZenqParkedOrderField::OffsetFlag struct offset");
static_assert(offsetof(CFTDZenqParkedOrderField, HedgeFlag) == 129, "CFTDZenqParkedOrderField::HedgeFlag struct offset");
static_assert(offsetof(CFTDZenqParkedOrderField, LimitPrice) == 136, "CFTDZenqParkedOrderField::LimitPrice struct offset");
static_assert(offsetof(CFTDZenqParkedOrderField, Volume) == 144, "CFTDZenqParkedOrderField::Volume struct offset");
static_assert(offsetof(CFTDZenqParkedOrderField, TimeCondition) == 148, "CFTDZenqParkedOrderField::TimeCondition struct offset");
static_assert(offsetof(CFTDZenqParkedOrderField, GTDDate) == 149, "CFTDZenqParkedOrderField::GTDDate struct offset");
static_assert(offsetof(CFTDZenqParkedOrderField, VolumeCondition) == 158, "CFTDZenqParkedOrderField::VolumeCondition struct offset");
static_assert(offsetof(CFTDZenqParkedOrderField, MinVolume) == 160, "CFTDZenqParkedOrderField::MinVolume struct offset");
static_assert(offsetof(CFTDZenqParkedOrderField, StopPrice) == 168, "CFTDZenqParkedOrderField::StopPrice struct offset");
static_assert(offsetof(CFTDZenqParkedOrderField, ForceCloseReason) == 176, "CFTDZenqParkedOrderField::ForceCloseReason struct offset");
static_assert(offsetof(CFTDZenqParkedOrderField, IsAutoSuspend) == 180, "CFTDZenqParkedOrderField::IsAutoSuspend struct offset");
static_assert(offsetof(CFTDZenqParkedOrderField, BusinessUnit) == 184, "CFTDZenqParkedOrderField::BusinessUnit struct offset");
static_assert(offsetof(CFTDZenqParkedOrderField, UserCustom) == 205, "CFTDZenqParkedOrderField::UserCustom struct offset");
static_assert(offsetof(CFTDZenqParkedOrderField, BusinessLocalID) == 272, "CFTDZenqParkedOrderField::BusinessLocalID struct offset");
static_assert(offsetof(CFTDZenqParkedOrderField, ActionDay) == 276, "CFTDZenqParkedOrderField::ActionDay struct offset");
static_assert(offsetof(CFTDZenqParkedOrderField, ArbiType) == 285, "CFTDZenqParkedOrderField::ArbiType struct offset");
static_assert(offsetof(CFTDZenqParkedOrderField, ClientID) == 286, "CFTDZenqParkedOrderField::ClientID struct offset");
static_assert(offsetof(CFTDZenqParkedOrderField, SessionID) == 308, "CFTDZenqParkedOrderField::SessionID struct offset");
static_assert(offsetof(CFTDZenqParkedOrderField, FrontID) == 312, "CFTDZenqParkedOrderField::FrontID struct offset");
static_assert(offsetof(CFTDZenqParkedOrderField, ParkedOrderStatus) == 316, "CFTDZenqParkedOrderField::ParkedOrderStatus struct offset");
static_assert(offsetof(CFTDZenqParkedOrderField, UserOrderActionLocalID) == 317, "CFTDZenqParkedOrderField::UserOrderActionLocalID struct offset");
static_assert(offsetof(CFTDZenqParkedOrderField, InsertTime) == 338, "CFTDZenqParkedOrderField::InsertTime struct offset");
static_assert(offsetof(CFTDZenqParkedOrderField, CancelTime) == 347, "CFTDZenqParkedOrderField::CancelTime struct offset");

static void DescribeMembers_CFTDZenqParkedOrderField() {
  DescribeFtdMembers(CFTDZenqParkedOrderField::m_Describe, kMembers_CFTDZenqParkedOrderField);
  REGISTER_FIELD(CFTDZenqParkedOrderField);
}

void RegisterField_CFTDZenqParkedOrderField() {
  BuildFtdDescribe(&CFTDZenqParkedOrderField::m_Describe, 0x364C, sizeof(CFTDZenqParkedOrderField), "CFTDZenqParkedOrderField",
                   "\xD4\xA4\xC2\xF1\xB5\xA5\xB2\xE9\xD1\xAF\xCF\xEC\xD3\xA6", DescribeMembers_CFTDZenqParkedOrderField);
}

// ---- CFTDZenqQryConditionalOrderField (0x364D)
static constexpr TFtdMemberSpec kMembers_CFTDZenqQryConditionalOrderField[] = {
    {MT_CHARS, offsetof(CFTDZenqQryConditionalOrderField, BrokerID), sizeof(CFTDZenqQryConditionalOrderField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqQryConditionalOrderField, UserID), sizeof(CFTDZenqQryConditionalOrderField::UserID), "UserID"},
    {MT_CHARS, offsetof(CFTDZenqQryConditionalOrderField, ExchangeID), sizeof(CFTDZenqQryConditionalOrderField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqQryConditionalOrderField, InvestorID), sizeof(CFTDZenqQryConditionalOrderField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqQryConditionalOrderField, UserOrderLocalID), sizeof(CFTDZenqQryConditionalOrderField::UserOrderLocalID), "UserOrderLocalID"},
    {MT_CHARS, offsetof(CFTDZenqQryConditionalOrderField, InstrumentID), sizeof(CFTDZenqQryConditionalOrderField::InstrumentID), "InstrumentID"},
    {MT_CHARS, offsetof(CFTDZenqQryConditionalOrderField, ConditionalOrderStatus), sizeof(CFTDZenqQryConditionalOrderField::ConditionalOrderStatus), "ConditionalOrderStatus"},
    {MT_CHARS, offsetof(CFTDZenqQryConditionalOrderField, Direction), sizeof(CFTDZenqQryConditionalOrderField::Direction), "Direction"},
    {MT_CHARS, offsetof(CFTDZenqQryConditionalOrderField, ClientID), sizeof(CFTDZenqQryConditionalOrderField::ClientID), "ClientID"},
    {MT_INT32, offsetof(CFTDZenqQryConditionalOrderField, SessionID), sizeof(CFTDZenqQryConditionalOrderField::SessionID), "SessionID"},
    {MT_INT32, offsetof(CFTDZenqQryConditionalOrderField, FrontID), sizeof(CFTDZenqQryConditionalOrderField::FrontID), "FrontID"},
};
static_assert(sizeof(CFTDZenqQryConditionalOrderField) == 148, "CFTDZenqQryConditionalOrderField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqQryConditionalOrderField) == 148, "CFTDZenqQryConditionalOrderField wire size");
static_assert(offsetof(CFTDZenqQryConditionalOrderField, BrokerID) == 0, "CFTDZenqQryConditionalOrderField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqQryConditionalOrderField, UserID) == 11, "CFTDZenqQryConditionalOrderField::UserID struct offset");
static_assert(offsetof(CFTDZenqQryConditionalOrderField, ExchangeID) == 27, "CFTDZenqQryConditionalOrderField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqQryConditionalOrderField, InvestorID) == 38, "CFTDZenqQryConditionalOrderField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqQryConditionalOrderField, UserOrderLocalID) == 57, "CFTDZenqQryConditionalOrderField::UserOrderLocalID struct offset");
static_assert(offsetof(CFTDZenqQryConditionalOrderField, InstrumentID) == 78, "CFTDZenqQryConditionalOrderField::InstrumentID struct offset");
static_assert(offsetof(CFTDZenqQryConditionalOrderField, ConditionalOrderStatus) == 119, "CFTDZenqQryConditionalOrderField::ConditionalOrderStatus struct offset");
static_assert(offsetof(CFTDZenqQryConditionalOrderField, Direction) == 120, "CFTDZenqQryConditionalOrderField::Direction struct offset");
static_assert(offsetof(CFTDZenqQryConditionalOrderField, ClientID) == 121, "CFTDZenqQryConditionalOrderField::ClientID struct offset");
static_assert(offsetof(CFTDZenqQryConditionalOrderField, SessionID) == 140, "CFTDZenqQryConditionalOrderField::SessionID struct offset");
static_assert(offsetof(CFTDZenqQryConditionalOrderField, FrontID) == 144, "CFTDZenqQryConditionalOrderField::FrontID struct offset");

static void DescribeMembers_CFTDZenqQryConditionalOrderField() {
  DescribeFtdMembers(CFTDZenqQryConditionalOrderField::m_Describe, kMembers_CFTDZenqQryConditionalOrderField);
  REGISTER_FIELD(CFTDZenqQryConditionalOrderField);
}

void RegisterField_CFTDZenqQryConditionalOrderField() {
  BuildFtdDescribe(&CFTDZenqQryConditionalOrderField::m_Describe, 0x364D, sizeof(CFTDZenqQryConditionalOrderField), "CFTDZenqQryConditionalOrderField",
                   "\xCC\xF5\xBC\xFE\xB5\xA5\xB2\xE9\xD1\xAF\xC7\xEB\xC7\xF3", DescribeMembers_CFTDZenqQryConditionalOrderField);
}

// ---- CFTDZenqConditionalOrderField (0x364E)
static constexpr TFtdMemberSpec kMembers_CFTDZenqConditionalOrderField[] = {
    {MT_CHARS, offsetof(CFTDZenqConditionalOrderField, BrokerID), sizeof(CFTDZenqConditionalOrderField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqConditionalOrderField, ExchangeID), sizeof(CFTDZenqConditionalOrderField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqConditionalOrderField, InvestorID), sizeof(CFTDZenqConditionalOrderField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqConditionalOrderField, UserID), sizeof(CFTDZenqConditionalOrderField::UserID), "UserID"},
    {MT_INT32, offsetof(CFTDZenqConditionalOrderField, SeatNo), sizeof(CFTDZenqConditionalOrderField::SeatNo), "SeatNo"},
    {MT_CHARS, offsetof(CFTDZenqConditionalOrderField, InstrumentID), sizeof(CFTDZenqConditionalOrderField::InstrumentID), "InstrumentID"},
    {MT_CHARS, offsetof(CFTDZenqConditionalOrderField, UserOrderLocalID), sizeof(CFTDZenqConditionalOrderField::UserOrderLocalID), "UserOrderLocalID"},
    {MT_CHARS, offsetof(CFTDZenqConditionalOrderField, OrderPriceType), sizeof(CFTDZenqConditionalOrderField::OrderPriceType), "OrderPriceType"},
    {MT_CHARS, offsetof(CFTDZenqConditionalOrderField, Direction), sizeof(CFTDZenqConditionalOrderField::Direction), "Direction"},
    {MT_CHARS, offsetof(CFTDZenqConditionalOrderField, OffsetFlag), sizeof(CFTDZenqConditionalOrderField::OffsetFlag), "OffsetFlag"},
    {MT_CHARS, offsetof(CFTDZenqConditionalOrderField, HedgeFlag), sizeof(CFTDZenqConditionalOrderField::HedgeFlag), "HedgeFlag"},
    {MT_DOUBLE, offsetof(CFTDZenqConditionalOrderField, LimitPrice), sizeof(CFTDZenqConditionalOrderField::LimitPrice), "LimitPrice"},
    {MT_INT32, offsetof(CFTDZenqConditionalOrderField, Volume), sizeof(CFTDZenqConditionalOrderField::Volume), "Volume"},
    {MT_CHARS, offsetof(CFTDZenqConditionalOrderField, TimeCondition), sizeof(CFTDZenqConditionalOrderField::TimeCondition), "TimeCondition"},
    {MT_CHARS, offsetof(CFTDZenqConditionalOrderField, GTDDate), sizeof(CFTDZenqConditionalOrderField::GTDDate), "GTDDate"},
    {MT_CHARS, offsetof(CFTDZenqConditionalOrderField, VolumeCondition), sizeof(CFTDZenqConditionalOrderField::VolumeCondition), "VolumeCondition"},
    {MT_INT32, offsetof(CFTDZenqConditionalOrderField, MinVolume), sizeof(CFTDZenqConditionalOrderField::MinVolume), "MinVolume"},
    {MT_DOUBLE, offsetof(CFTDZenqConditionalOrderField, StopPrice), sizeof(CFTDZenqConditionalOrderField::StopPrice), "StopPrice"},
    {MT_CHARS, offsetof(CFTDZenqConditionalOrderField, ForceCloseReason), sizeof(CFTDZenqConditionalOrderField::ForceCloseReason), "ForceCloseReason"},
    {MT_INT32, offsetof(CFTDZenqConditionalOrderField, IsAutoSuspend), sizeof(CFTDZenqConditionalOrderField::IsAutoSuspend), "IsAutoSuspend"},
    {MT_CHARS, offsetof(CFTDZenqConditionalOrderField, BusinessUnit), sizeof(CFTDZenqConditionalOrderField::BusinessUnit), "BusinessUnit"},
    {MT_CHARS, offsetof(CFTDZenqConditionalOrderField, UserCustom), sizeof(CFTDZenqConditionalOrderField::UserCustom), "UserCustom"},
    {MT_INT32, offsetof(CFTDZenqConditionalOrderField, BusinessLocalID), sizeof(CFTDZenqConditionalOrderField::BusinessLocalID), "BusinessLocalID"},
    {MT_CHARS, offsetof(CFTDZenqConditionalOrderField, ActionDay), sizeof(CFTDZenqConditionalOrderField::ActionDay), "ActionDay"},
    {MT_CHARS, offsetof(CFTDZenqConditionalOrderField, ArbiType), sizeof(CFTDZenqConditionalOrderField::ArbiType), "ArbiType"},
    {MT_CHARS, offsetof(CFTDZenqConditionalOrderField, ClientID), sizeof(CFTDZenqConditionalOrderField::ClientID), "ClientID"},
    {MT_INT32, offsetof(CFTDZenqConditionalOrderField, SessionID), sizeof(CFTDZenqConditionalOrderField::SessionID), "SessionID"},
    {MT_INT32, offsetof(CFTDZenqConditionalOrderField, FrontID), sizeof(CFTDZenqConditionalOrderField::FrontID), "FrontID"},
    {MT_CHARS, offsetof(CFTDZenqConditionalOrderField, ConditionalOrderStatus), sizeof(CFTDZenqConditionalOrderField::ConditionalOrderStatus), "ConditionalOrderStatus"},
    {MT_CHARS, offsetof(CFTDZenqConditionalOrderField, UserOrderActionLocalID), sizeof(CFTDZenqConditionalOrderField::UserOrderActionLocalID), "UserOrderActionLocalID"},
    {MT_CHARS, offsetof(CFTDZenqConditionalOrderField, InsertTime), sizeof(CFTDZenqConditionalOrderField::InsertTime), "InsertTime"},
    {MT_CHARS, offsetof(CFTDZenqConditionalOrderField, CancelTime), sizeof(CFTDZenqConditionalOrderField::CancelTime), "CancelTime"},
};
static_assert(sizeof(CFTDZenqConditionalOrderField) == 360, "CFTDZenqConditionalOrderField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqConditionalOrderField) == 334, "CFTDZenqConditionalOrderField wire size");
static_assert(offsetof(CFTDZenqConditionalOrderField, BrokerID) == 0, "CFTDZenqConditionalOrderField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqConditionalOrderField, ExchangeID) == 11, "CFTDZenqConditionalOrderField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqConditionalOrderField, InvestorID) == 22, "CFTDZenqConditionalOrderField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqConditionalOrderField, UserID) == 41, "CFTDZenqConditionalOrderField::UserID struct offset");
static_assert(offsetof(CFTDZenqConditionalOrderField, SeatNo) == 60, "CFTDZenqConditionalOrderField::SeatNo struct offset");
static_assert(offsetof(CFTDZenqConditionalOrderField, InstrumentID) == 64, "CFTDZenqConditionalOrderField::InstrumentID struct offset");
static_assert(offsetof(CFTDZenqConditionalOrderField, UserOrderLocalID) == 105, "CFTDZenqConditionalOrderField::UserOrderLocalID struct offset");
static_assert(offsetof(CFTDZenqConditionalOrderField, OrderPriceType) == 126, "CFTDZenqConditionalOrderField::OrderPriceType struct offset");
static_assert(offsetof(CFTDZenqConditionalOrderField, Direction) == 127, "CFTDZenqConditionalOrderField::Direction struct offset");
static_assert(offsetof(CFTDZenqConditionalOrderField, OffsetFlag) == 128, "CFTDZenqConditionalOrderField::OffsetFlag struct offset");
static_assert(offsetof(CFTDZenqConditionalOrderField, HedgeFlag) == 129, "CFTDZenqConditionalOrderField::HedgeFlag struct offset");
static_assert(offsetof(CFTDZenqConditionalOrderField, LimitPrice) == 136, "CFTDZenqConditionalOrderField::LimitPrice struct offset");
static_assert(offsetof(CFTDZenqConditionalOrderField, Volume) == 144, "CFTDZenqConditionalOrderField::Volume struct offset");
static_assert(offsetof(CFTDZenqConditionalOrderField, TimeCondition) == 148, "CFTDZenqConditionalOrderField::TimeCondition struct offset");
static_assert(offsetof(CFTDZenqConditionalOrderField, GTDDate) == 149, "CFTDZenqConditionalOrderField::GTDDate struct offset");
static_assert(offsetof(CFTDZenqConditionalOrderField, VolumeCondition) == 158, "CFTDZenqConditionalOrderField::VolumeCondition struct offset");
static_assert(offsetof(CFTDZenqConditionalOrderField, MinVolume) == 160, "CFTDZenqConditionalOrderField::MinVolume struct offset");
static_assert(offsetof(CFTDZenqConditionalOrderField, StopPrice) == 168, "CFTDZenqConditionalOrderField::StopPrice struct offset");
static_assert(offsetof(CFTDZenqConditionalOrderField, ForceCloseReason) == 176, "CFTDZenqConditionalOrderField::ForceCloseReason struct offset");
static_assert(offsetof(CFTDZenqConditionalOrderField, IsAutoSuspend) == 180, "CFTDZenqConditionalOrderField::IsAutoSuspend struct offset");
static_assert(offsetof(CFTDZenqConditionalOrderField, BusinessUnit) == 184, "CFTDZenqConditionalOrderField::BusinessUnit struct offset");
static_assert(offsetof(CFTDZenqConditionalOrderField, UserCustom) == 205, "CFTDZenqConditionalOrderField::UserCustom struct offset");
static_assert(offsetof(CFTDZenqConditionalOrderField, BusinessLocalID) == 272, "CFTDZenqConditionalOrderField::BusinessLocalID struct offset");
static_assert(offsetof(CFTDZenqConditionalOrderField, ActionDay) == 276, "CFTDZenqConditionalOrderField::ActionDay struct offset");
static_assert(offsetof(CFTDZenqConditionalOrderField, ArbiType) == 285, "CFTDZenqConditionalOrderField::ArbiType struct offset");
static_assert(offsetof(CFTDZenqConditionalOrderField, ClientID) == 286, "CFTDZenqConditionalOrderField::ClientID struct offset");
static_assert(offsetof(CFTDZenqConditionalOrderField, SessionID) == 308, "CFTDZenqConditionalOrderField::SessionID struct offset");
static_assert(offsetof(CFTDZenqConditionalOrderField, FrontID) == 312, "CFTDZenqConditionalOrderField::FrontID struct offset");
static_assert(offsetof(CFTDZenqConditionalOrderField, ConditionalOrderStatus) == 316, "CFTDZenqConditionalOrderField::ConditionalOrderStatus struct offset");
static_assert(offsetof(CFTDZenqConditionalOrderField, UserOrderActionLocalID) == 317, "CFTDZenqConditionalOrderField::UserOrderActionLocalID struct offset");
static_assert(offsetof(CFTDZenqConditionalOrderField, InsertTime) == 338, "CFTDZenqConditionalOrderField::InsertTime struct offset");
static_assert(offsetof(CFTDZenqConditionalOrderField, CancelTime) == 347, "CFTDZenqConditionalOrderField::CancelTime struct offset");

static void DescribeMembers_CFTDZenqConditionalOrderField() {
  DescribeFtdMembers(CFTDZenqConditionalOrderField::m_Describe, kMembers_CFTDZenqConditionalOrderField);
  REGISTER_FIELD(CFTDZenqConditionalOrderField);
}

void RegisterField_CFTDZenqConditionalOrderField() {
  BuildFtdDescribe(&CFTDZenqConditionalOrderField::m_Describe, 0x364E, sizeof(CFTDZenqConditionalOrderField), "CFTDZenqConditionalOrderField",
                   "\xCC\xF5\xBC\xFE\xB5\xA5\xB2\xE9\xD1\xAF\xCF\xEC\xD3\xA6", DescribeMembers_CFTDZenqConditionalOrderField);
}

// ---- CFTDZenqQryExecOrderField (0x364F)
static constexpr TFtdMemberSpec kMembers_CFTDZenqQryExecOrderField[] = {
    {MT_CHARS, offsetof(CFTDZenqQryExecOrderField, BrokerID), sizeof(CFTDZenqQryExecOrderField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqQryExecOrderField, UserID), sizeof(CFTDZenqQryExecOrderField::UserID), "UserID"},
    {MT_CHARS, offsetof(CFTDZenqQryExecOrderField, ExchangeID), sizeof(CFTDZenqQryExecOrderField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqQryExecOrderField, InvestorID), sizeof(CFTDZenqQryExecOrderField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqQryExecOrderField, OrderSysID), sizeof(CFTDZenqQryExecOrderField::OrderSysID), "OrderSysID"},
    {MT_CHARS, offsetof(CFTDZenqQryExecOrderField, InstrumentID), sizeof(CFTDZenqQryExecOrderField::InstrumentID), "InstrumentID"},
    {MT_CHARS, offsetof(CFTDZenqQryExecOrderField, OrderStatus), sizeof(CFTDZenqQryExecOrderField::OrderStatus), "OrderStatus"},
    {MT_CHARS, offsetof(CFTDZenqQryExecOrderField, OrderType), sizeof(CFTDZenqQryExecOrderField::OrderType), "OrderType"},
    {MT_CHARS, offsetof(CFTDZenqQryExecOrderField, ClientID), sizeof(CFTDZenqQryExecOrderField::ClientID), "ClientID"},
};
static_assert(sizeof(CFTDZenqQryExecOrderField) == 150, "CFTDZenqQryExecOrderField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqQryExecOrderField) == 150, "CFTDZenqQryExecOrderField wire size");
static_assert(offsetof(CFTDZenqQryExecOrderField, BrokerID) == 0, "CFTDZenqQryExecOrderField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqQryExecOrderField, UserID) == 11, "CFTDZenqQryExecOrderField::UserID struct offset");
static_assert(offsetof(CFTDZenqQryExecOrderField, ExchangeID) == 27, "CFTDZenqQryExecOrderField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqQryExecOrderField, InvestorID) == 38, "CFTDZenqQryExecOrderField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqQryExecOrderField, OrderSysID) == 57, "CFTDZenqQryExecOrderField::OrderSysID struct offset");
static_assert(offsetof(CFTDZenqQryExecOrderField, InstrumentID) == 88, "CFTDZenqQryExecOrderField::InstrumentID struct offset");
static_assert(offsetof(CFTDZenqQryExecOrderField, OrderStatus) == 129, "CFTDZenqQryExecOrderField::OrderStatus struct offset");
static_assert(offsetof(CFTDZenqQryExecOrderField, OrderType) == 130, "CFTDZenqQryExecOrderField::OrderType struct offset");
static_assert(offsetof(CFTDZenqQryExecOrderField, ClientID) == 131, "CFTDZenqQryExecOrderField::ClientID struct offset");

static void DescribeMembers_CFTDZenqQryExecOrderField() {
  DescribeFtdMembers(CFTDZenqQryExecOrderField::m_Describe, kMembers_CFTDZenqQryExecOrderField);
  REGISTER_FIELD(CFTDZenqQryExecOrderField);
}

void RegisterField_CFTDZenqQryExecOrderField() {
  BuildFtdDescribe(&CFTDZenqQryExecOrderField::m_Describe, 0x364F, sizeof(CFTDZenqQryExecOrderField), "CFTDZenqQryExecOrderField",
                   "\xD0\xD0\xC8\xA8\xB2\xE9\xD1\xAF\xC7\xEB\xC7\xF3", DescribeMembers_CFTDZenqQryExecOrderField);
}

// ---- CFTDZenqQryQuoteField (0x3655)
static constexpr TFtdMemberSpec kMembers_CFTDZenqQryQuoteField[] = {
    {MT_CHARS, offsetof(CFTDZenqQryQuoteField, BrokerID), sizeof(CFTDZenqQryQuoteField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqQryQuoteField, UserID), sizeof(CFTDZenqQryQuoteField::UserID), "UserID"},
    {MT_CHARS, offsetof(CFTDZenqQryQuoteField, InvestorID), sizeof(CFTDZenqQryQuoteField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqQryQuoteField, ExchangeID), sizeof(CFTDZenqQryQuoteField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqQryQuoteField, InstrumentID), sizeof(CFTDZenqQryQuoteField::InstrumentID), "InstrumentID"},
    {MT_CHARS, offsetof(CFTDZenqQryQuoteField, QuoteStatus), sizeof(CFTDZenqQryQuoteField::QuoteStatus), "QuoteStatus"},
    {MT_CHARS, offsetof(CFTDZenqQryQuoteField, Direction), sizeof(CFTDZenqQryQuoteField::Direction), "Direction"},
    {MT_CHARS, offsetof(CFTDZenqQryQuoteField, QuoteSysID), sizeof(CFTDZenqQryQuoteField::QuoteSysID), "QuoteSysID"},
    {MT_CHARS, offsetof(CFTDZenqQryQuoteField, ClientID), sizeof(CFTDZenqQryQuoteField::ClientID), "ClientID"},
};
static_assert(sizeof(CFTDZenqQryQuoteField) == 150, "CFTDZenqQryQuoteField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqQryQuoteField) == 150, "CFTDZenqQryQuoteField wire size");
static_assert(offsetof(CFTDZenqQryQuoteField, BrokerID) == 0, "CFTDZenqQryQuoteField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqQryQuoteField, UserID) == 11, "CFTDZenqQryQuoteField::UserID struct offset");
static_assert(offsetof(CFTDZenqQryQuoteField, InvestorID) == 27, "CFTDZenqQryQuoteField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqQryQuoteField, ExchangeID) == 46, "CFTDZenqQryQuoteField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqQryQuoteField, InstrumentID) == 57, "CFTDZenqQryQuoteField::InstrumentID struct offset");
static_assert(offsetof(CFTDZenqQryQuoteField, QuoteStatus) == 98, "CFTDZenqQryQuoteField::QuoteStatus struct offset");
static_assert(offsetof(CFTDZenqQryQuoteField, Direction) == 99, "CFTDZenqQryQuoteField::Direction struct offset");
static_assert(offsetof(CFTDZenqQryQuoteField, QuoteSysID) == 100, "CFTDZenqQryQuoteField::QuoteSysID struct offset");
static_assert(offsetof(CFTDZenqQryQuoteField, ClientID) == 131, "CFTDZenqQryQuoteField::ClientID struct offset");

static void DescribeMembers_CFTDZenqQryQuoteField() {
  DescribeFtdMembers(CFTDZenqQryQuoteField::m_Describe, kMembers_CFTDZenqQryQuoteField);
  REGISTER_FIELD(CFTDZenqQryQuoteField);
}

void RegisterField_CFTDZenqQryQuoteField() {
  BuildFtdDescribe(&CFTDZenqQryQuoteField::m_Describe, 0x3655, sizeof(CFTDZenqQryQuoteField), "CFTDZenqQryQuoteField",
                   "\xB1\xA8\xBC\xDB\xB2\xE9\xD1\xAF\xC7\xEB\xC7\xF3", DescribeMembers_CFTDZenqQryQuoteField);
}

// ---- CFTDZenqQuoteField (0x3656)
static constexpr TFtdMemberSpec kMembers_CFTDZenqQuoteField[] = {
    {MT_CHARS, offsetof(CFTDZenqQuoteField, BrokerID), sizeof(CFTDZenqQuoteField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqQuoteField, ExchangeID), sizeof(CFTDZenqQuoteField::ExchangeID), "ExchangeID"},
    {MT_CHARS, offsetof(CFTDZenqQuoteField, InvestorID), sizeof(CFTDZenqQuoteField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqQuoteField, UserID), sizeof(CFTDZenqQuoteField::UserID), "UserID"},
    {MT_CHARS, offsetof(CFTDZenqQuoteField, InstrumentID), sizeof(CFTDZenqQuoteField::InstrumentID), "InstrumentID"},
    {MT_CHARS, offsetof(CFTDZenqQuoteField, Direction), sizeof(CFTDZenqQuoteField::Direction), "Direction"},
    {MT_CHARS, offsetof(CFTDZenqQuoteField, QuoteSysID), sizeof(CFTDZenqQuoteField::QuoteSysID), "QuoteSysID"},
    {MT_CHARS, offsetof(CFTDZenqQuoteField, UserQuoteLocalID), sizeof(CFTDZenqQuoteField::UserQuoteLocalID), "UserQuoteLocalID"},
    {MT_CHARS, offsetof(CFTDZenqQuoteField, QuoteLocalID), sizeof(CFTDZenqQuoteField::QuoteLocalID), "QuoteLocalID"},
    {MT_INT32, offsetof(CFTDZenqQuoteField, BidVolume), sizeof(CFTDZenqQuoteField::BidVolume), "BidVolume"},
    {MT_CHARS, offsetof(CFTDZenqQuoteField, BidOffsetFlag), sizeof(CFTDZenqQuoteField::BidOffsetFlag), "BidOffsetFlag"},
    {MT_CHARS, offsetof(CFTDZenqQuoteField, BidHedgeFlag), sizeof(CFTDZenqQuoteField::BidHedgeFlag), "BidHedgeFlag"},
    {MT_DOUBLE, offsetof(CFTDZenqQuoteField, BidPrice), sizeof(CFTDZenqQuoteField::BidPrice), "BidPrice"},
    {MT_INT32, offsetof(CFTDZenqQuoteField, AskVolume), sizeof(CFTDZenqQuoteField::AskVolume), "AskVolume"},
    {MT_CHARS, offsetof(CFTDZenqQuoteField, AskOffsetFlag), sizeof(CFTDZenqQuoteField::AskOffsetFlag), "AskOffsetFlag"},
    {MT_CHARS, offsetof(CFTDZenqQuoteField, AskHedgeFlag), sizeof(CFTDZenqQuoteField::AskHedgeFlag), "AskHedgeFlag"},
    {MT_DOUBLE, offsetof(CFTDZenqQuoteField, AskPrice), sizeof(CFTDZenqQuoteField::AskPrice), "AskPrice"},
    {MT_CHARS, offsetof(CFTDZenqQuoteField, BusinessUnit), sizeof(CFTDZenqQuoteField::BusinessUnit), "BusinessUnit"},
    {MT_CHARS, offsetof(CFTDZenqQuoteField, UserCustom), sizeof(CFTDZenqQuoteField::UserCustom), "UserCustom"},
    {MT_CHARS, offsetof(CFTDZenqQuoteField, BidUserOrderLocalID), sizeof(CFTDZenqQuoteField::BidUserOrderLocalID), "BidUserOrderLocalID"},
    {MT_CHARS, offsetof(CFTDZenqQuoteField, AskUserOrderLocalID), sizeof(CFTDZenqQuoteField::AskUserOrderLocalID), "AskUserOrderLocalID"},
    {MT_CHARS, offsetof(CFTDZenqQuoteField, BidOrderLocalID), sizeof(CFTDZenqQuoteField::BidOrderLocalID), "BidOrderLocalID"},
    {MT_CHARS, offsetof(CFTDZenqQuoteField, AskOrderLocalID), sizeof(CFTDZenqQuoteField::AskOrderLocalID), "AskOrderLocalID"},
    {MT_CHARS, offsetof(CFTDZenqQuoteField, ReqForQuoteID), sizeof(CFTDZenqQuoteField::ReqForQuoteID), "ReqForQuoteID"},
    {MT_INT32, offsetof(CFTDZenqQuoteField, StandByTime), sizeof(CFTDZenqQuoteField::StandByTime), "StandByTime"},
    {MT_CHARS, offsetof(CFTDZenqQuoteField, BidOrderSysID), sizeof(CFTDZenqQuoteField::BidOrderSysID), "BidOrderSysID"},
    {MT_CHARS, offsetof(CFTDZenqQuoteField, AskOrderSysID), sizeof(CFTDZenqQuoteField::AskOrderSysID), "AskOrderSysID"},
    {MT_CHARS, offsetof(CFTDZenqQuoteField, QuoteStatus), sizeof(CFTDZenqQuoteField::QuoteStatus), "QuoteStatus"},
    {MT_CHARS, offsetof(CFTDZenqQuoteField, InsertTime), sizeof(CFTDZenqQuoteField::InsertTime), "InsertTime"},
    {MT_CHARS, offsetof(CFTDZenqQuoteField, CancelTime), sizeof(CFTDZenqQuoteField::CancelTime), "CancelTime"},
    {MT_CHARS, offsetof(CFTDZenqQuoteField, TradeTime), sizeof(CFTDZenqQuoteField::TradeTime), "TradeTime"},
    {MT_CHARS, offsetof(CFTDZenqQuoteField, ClientID), sizeof(CFTDZenqQuoteField::ClientID), "ClientID"},
    {MT_CHARS, offsetof(CFTDZenqQuoteField, InsertTimeExchange), sizeof(CFTDZenqQuoteField::InsertTimeExchange), "InsertTimeExchange"},
    {MT_CHARS, offsetof(CFTDZenqQuoteField, ParticipantID), sizeof(CFTDZenqQuoteField::ParticipantID), "ParticipantID"},
    {MT_CHARS, offsetof(CFTDZenqQuoteField, SeatID), sizeof(CFTDZenqQuoteField::SeatID), "SeatID"},
    {MT_CHARS, offsetof(CFTDZenqQuoteField, AccountID), sizeof(CFTDZenqQuoteField::AccountID), "AccountID"},
    {MT_CHARS, offsetof(CFTDZenqQuoteField, TradingDay), sizeof(CFTDZenqQuoteField::TradingDay), "TradingDay"},
    {MT_CHARS, offsetof(CFTDZenqQuoteField, ClearingPartID), sizeof(CFTDZenqQuoteField::ClearingPartID), "ClearingPartID"},
    {MT_CHARS, offsetof(CFTDZenqQuoteField, IPAddress), sizeof(CFTDZenqQuoteField::IPAddress), "IPAddress"},
    {MT_CHARS, offsetof(CFTDZenqQuoteField, MacAddress), sizeof(CFTDZenqQuoteField::MacAddress), "MacAddress"},
    {MT_CHARS, offsetof(CFTDZenqQuoteField, UserProductInfo), sizeof(CFTDZenqQuoteField::UserProductInfo), "UserProductInfo"},
    {MT_INT32, offsetof(CFTDZenqQuoteField, SessionID), sizeof(CFTDZenqQuoteField::SessionID), "SessionID"},
    {MT_INT32, offsetof(CFTDZenqQuoteField, FrontID), sizeof(CFTDZenqQuoteField::FrontID), "FrontID"},
};
static_assert(sizeof(CFTDZenqQuoteField) == 688, "CFTDZenqQuoteField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqQuoteField) == 672, "CFTDZenqQuoteField wire size");
static_assert(offsetof(CFTDZenqQuoteField, BrokerID) == 0, "CFTDZenqQuoteField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqQuoteField, ExchangeID) == 11, "CFTDZenqQuoteField::ExchangeID struct offset");
static_assert(offsetof(CFTDZenqQuoteField, InvestorID) == 22, "CFTDZenqQuoteField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqQuoteField, UserID) == 41, "CFTDZenqQuoteField::UserID struct offset");
static_assert(offsetof(CFTDZenqQuoteField, InstrumentID) == 57, "CFTDZenqQuoteField::InstrumentID struct offset");
static_assert(offsetof(CFTDZenqQuoteField, Direction) == 98, "CFTDZenqQuoteField::Direction struct offset");
static_assert(offsetof(CFTDZenqQuoteField, QuoteSysID) == 99, "CFTDZenqQuoteField::QuoteSysID struct offset");
static_assert(offsetof(CFTDZenqQuoteField, UserQuoteLocalID) == 130, "CFTDZenqQuoteField::UserQuoteLocalID struct offset");
static_assert(offsetof(CFTDZenqQuoteField, QuoteLocalID) == 151, "CFTDZenqQuoteField::QuoteLocalID struct offset");
static_assert(offsetof(CFTDZenqQuoteField, BidVolume) == 164, "CFTDZenqQuoteField::BidVolume struct offset");
static_assert(offsetof(CFTDZenqQuoteField, BidOffsetFlag) == 168, "CFTDZenqQuoteField::BidOffsetFlag struct offset");
static_assert(offsetof(CFTDZenqQuoteField, BidHedgeFlag) == 169, "CFTDZenqQuoteField::BidHedgeFlag struct offset");
static_assert(offsetof(CFTDZenqQuoteField, BidPrice) == 176, "CFTDZenqQuoteField::BidPrice struct offset");
static_assert(offsetof(CFTDZenqQuoteField, AskVolume) == 184, "CFTDZenqQuoteField::AskVolume struct offset");
static_assert(offsetof(CFTDZenqQuoteField, AskOffsetFlag) == 188, "CFTDZenqQuoteField::AskOffsetFlag struct offset");
static_assert(offsetof(CFTDZenqQuoteField, AskHedgeFlag) == 189, "CFTDZenqQuoteField::AskHedgeFlag struct offset");
static_assert(offsetof(CFTDZenqQuoteField, AskPrice) == 192, "CFTDZenqQuoteField::AskPrice struct offset");
static_assert(offsetof(CFTDZenqQuoteField, BusinessUnit) == 200, "CFTDZenqQuoteField::BusinessUnit struct offset");
static_assert(offsetof(CFTDZenqQuoteField, UserCustom) == 221, "CFTDZenqQuoteField::UserCustom struct offset");
static_assert(offsetof(CFTDZenqQuoteField, BidUserOrderLocalID) == 286, "CFTDZenqQuoteField::BidUserOrderLocalID struct offset");
static_assert(offsetof(CFTDZenqQuoteField, AskUserOrderLocalID) == 307, "CFTDZenqQuoteField::AskUserOrderLocalID struct offset");
static_assert(offsetof(CFTDZenqQuoteField, BidOrderLocalID) == 328, "CFTDZenqQuoteField::BidOrderLocalID struct offset");
static_assert(offsetof(CFTDZenqQuoteField, AskOrderLocalID) == 341, "CFTDZenqQuoteField::AskOrderLocalID struct offset");
static_assert(offsetof(CFTDZenqQuoteField, ReqForQuoteID) == 354, "CFTDZenqQuoteField::ReqForQuoteID struct offset");
static_assert(offsetof(CFTDZenqQuoteField, StandByTime) == 388, "CFTDZenqQuoteField::StandByTime struct offset");
static_assert(offsetof(CFTDZenqQuoteField, BidOrderSysID) == 392, "CFTDZenqQuoteField::BidOrderSysID struct offset");
static_assert(offsetof(CFTDZenqQuoteField, AskOrderSysID) == 423, "CFTDZenqQuoteField::AskOrderSysID struct offset");
static_assert(offsetof(CFTDZenqQuoteField, QuoteStatus) == 454, "CFTDZenqQuoteField::QuoteStatus struct offset");
static_assert(offsetof(CFTDZenqQuoteField, InsertTime) == 455, "CFTDZenqQuoteField::InsertTime struct offset");
static_assert(offsetof(CFTDZenqQuoteField, CancelTime) == 464, "CFTDZenqQuoteField::CancelTime struct offset");
static_assert(offsetof(CFTDZenqQuoteField, TradeTime) == 473, "CFTDZenqQuoteField::TradeTime struct offset");
static_assert(offsetof(CFTDZenqQuoteField, ClientID) == 482, "CFTDZenqQuoteField::ClientID struct offset");
static_assert(offsetof(CFTDZenqQuoteField, InsertTimeExchange) == 501, "CFTDZenqQuoteField::InsertTimeExchange struct offset");
static_assert(offsetof(CFTDZenqQuoteField, ParticipantID) == 510, "CFTDZenqQuoteField::ParticipantID struct offset");
static_assert(offsetof(CFTDZenqQuoteField, SeatID) == 521, "CFTDZenqQuoteField::SeatID struct offset");
static_assert(offsetof(CFTDZenqQuoteField, AccountID) == 534, "CFTDZenqQuoteField::AccountID struct offset");
static_assert(offsetof(CFTDZenqQuoteField, TradingDay) == 547, "CFTDZenqQuoteField::TradingDay struct offset");
static_assert(offsetof(CFTDZenqQuoteField, ClearingPartID) == 556, "CFTDZenqQuoteField::ClearingPartID struct offset");
static_assert(offsetof(CFTDZenqQuoteField, IPAddress) == 567, "CFTDZenqQuoteField::IPAddress struct offset");
static_assert(offsetof(CFTDZenqQuoteField, MacAddress) == 613, "CFTDZenqQuoteField::MacAddress struct offset");
static_assert(offsetof(CFTDZenqQuoteField, UserProductInfo) == 634, "CFTDZenqQuoteField::UserProductInfo struct offset");
static_assert(offsetof(CFTDZenqQuoteField, SessionID) == 676, "CFTDZenqQuoteField::SessionID struct offset");
static_assert(offsetof(CFTDZenqQuoteField, FrontID) == 680, "CFTDZenqQuoteField::FrontID struct offset");

static void DescribeMembers_CFTDZenqQuoteField() {
  DescribeFtdMembers(CFTDZenqQuoteField::m_Describe, kMembers_CFTDZenqQuoteField);
  REGISTER_FIELD(CFTDZenqQuoteField);
}

void RegisterField_CFTDZenqQuoteField() {
  BuildFtdDescribe(&CFTDZenqQuoteField::m_Describe, 0x3656, sizeof(CFTDZenqQuoteField), "CFTDZenqQuoteField",
                   "\xB1\xA8\xBC\xDB\xB2\xE9\xD1\xAF\xD3\xA6\xB4\xF0", DescribeMembers_CFTDZenqQuoteField);
}

// ---- CFTDZenqQiltSymbolField (0x3700)
static constexpr TFtdMemberSpec kMembers_CFTDZenqQiltSymbolField[] = {
    {MT_CHARS, offsetof(CFTDZenqQiltSymbolField, QiltSymbol), sizeof(CFTDZenqQiltSymbolField::QiltSymbol), "QiltSymbol"},
};
static_assert(sizeof(CFTDZenqQiltSymbolField) == 51, "CFTDZenqQiltSymbolField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqQiltSymbolField) == 51, "CFTDZenqQiltSymbolField wire size");
static_assert(offsetof(CFTDZenqQiltSymbolField, QiltSymbol) == 0, "CFTDZenqQiltSymbolField::QiltSymbol struct offset");

static void DescribeMembers_CFTDZenqQiltSymbolField() {
  DescribeFtdMembers(CFTDZenqQiltSymbolField::m_Describe, kMembers_CFTDZenqQiltSymbolField);
  REGISTER_FIELD(CFTDZenqQiltSymbolField);
}

void RegisterField_CFTDZenqQiltSymbolField() {
  BuildFtdDescribe(&CFTDZenqQiltSymbolField::m_Describe, 0x3700, sizeof(CFTDZenqQiltSymbolField), "CFTDZenqQiltSymbolField",
                   "Qilt\xB1\xEA\xD6\xBE\xD0\xC5\xCF\xA2", DescribeMembers_CFTDZenqQiltSymbolField);
}

// ---- CFTDZenqMarketAppendField (0x3701)
static constexpr TFtdMemberSpec kMembers_CFTDZenqMarketAppendField[] = {
    {MT_DOUBLE, offsetof(CFTDZenqMarketAppendField, AvgPrice), sizeof(CFTDZenqMarketAppendField::AvgPrice), "AvgPrice"},
};
static_assert(sizeof(CFTDZenqMarketAppendField) == 8, "CFTDZenqMarketAppendField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqMarketAppendField) == 8, "CFTDZenqMarketAppendField wire size");
static_assert(offsetof(CFTDZenqMarketAppendField, AvgPrice) == 0, "CFTDZenqMarketAppendField::AvgPrice struct offset");

static void DescribeMembers_CFTDZenqMarketAppendField() {
  DescribeFtdMembers(CFTDZenqMarketAppendField::m_Describe, kMembers_CFTDZenqMarketAppendField);
  REGISTER_FIELD(CFTDZenqMarketAppendField);
}

void RegisterField_CFTDZenqMarketAppendField() {
  BuildFtdDescribe(&CFTDZenqMarketAppendField::m_Describe, 0x3701, sizeof(CFTDZenqMarketAppendField), "CFTDZenqMarketAppendField",
                   "\xD0\xD0\xC7\xE9\xB8\xBD\xBC\xD3\xD7\xD6\xB6\xCE", DescribeMembers_CFTDZenqMarketAppendField);
}

// ---- CFTDZenqHisTransferSerialFieldReqField (0x3702)
static constexpr TFtdMemberSpec kMembers_CFTDZenqHisTransferSerialFieldReqField[] = {
    {MT_CHARS, offsetof(CFTDZenqHisTransferSerialFieldReqField, BrokerID), sizeof(CFTDZenqHisTransferSerialFieldReqField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqHisTransferSerialFieldReqField, UserID), sizeof(CFTDZenqHisTransferSerialFieldReqField::UserID), "UserID"},
    {MT_CHARS, offsetof(CFTDZenqHisTransferSerialFieldReqField, AccountID), sizeof(CFTDZenqHisTransferSerialFieldReqField::AccountID), "AccountID"},
    {MT_CHARS, offsetof(CFTDZenqHisTransferSerialFieldReqField, BankID), sizeof(CFTDZenqHisTransferSerialFieldReqField::BankID), "BankID"},
    {MT_CHARS, offsetof(CFTDZenqHisTransferSerialFieldReqField, StartDay), sizeof(CFTDZenqHisTransferSerialFieldReqField::StartDay), "StartDay"},
    {MT_CHARS, offsetof(CFTDZenqHisTransferSerialFieldReqField, EndDay), sizeof(CFTDZenqHisTransferSerialFieldReqField::EndDay), "EndDay"},
};
static_assert(sizeof(CFTDZenqHisTransferSerialFieldReqField) == 69, "CFTDZenqHisTransferSerialFieldReqField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqHisTransferSerialFieldReqField) == 69, "CFTDZenqHisTransferSerialFieldReqField wire size");
static_assert(offsetof(CFTDZenqHisTransferSerialFieldReqField, BrokerID) == 0, "CFTDZenqHisTransferSerialFieldReqField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqHisTransferSerialFieldReqField, UserID) == 11, "CFTDZenqHisTransferSerialFieldReqField::UserID struct offset");
static_assert(offsetof(CFTDZenqHisTransferSerialFieldReqField, AccountID) == 27, "CFTDZenqHisTransferSerialFieldReqField::AccountID struct offset");
static_assert(offsetof(CFTDZenqHisTransferSerialFieldReqField, BankID) == 40, "CFTDZenqHisTransferSerialFieldReqField::BankID struct offset");
static_assert(offsetof(CFTDZenqHisTransferSerialFieldReqField, StartDay) == 51, "CFTDZenqHisTransferSerialFieldReqField::StartDay struct offset");
static_assert(offsetof(CFTDZenqHisTransferSerialFieldReqField, EndDay) == 60, "CFTDZenqHisTransferSerialFieldReqField::EndDay struct offset");

static void DescribeMembers_CFTDZenqHisTransferSerialFieldReqField() {
  DescribeFtdMembers(CFTDZenqHisTransferSerialFieldReqField::m_Describe, kMembers_CFTDZenqHisTransferSerialFieldReqField);
  REGISTER_FIELD(CFTDZenqHisTransferSerialFieldReqField);
}

void RegisterField_CFTDZenqHisTransferSerialFieldReqField() {
  BuildFtdDescribe(&CFTDZenqHisTransferSerialFieldReqField::m_Describe, 0x3702, sizeof(CFTDZenqHisTransferSerialFieldReqField), "CFTDZenqHisTransferSerialFieldReqField",
                   "\xB2\xE9\xD1\xAF\xC0\xFA\xCA\xB7\xD7\xAA\xD5\xCA\xC1\xF7\xCB\xAE\xC7\xEB\xC7\xF3", DescribeMembers_CFTDZenqHisTransferSerialFieldReqField);
}

// ---- CFTDZenqHisTransferSerialFieldRspField (0x3703)
static constexpr TFtdMemberSpec kMembers_CFTDZenqHisTransferSerialFieldRspField[] = {
    {MT_INT32, offsetof(CFTDZenqHisTransferSerialFieldRspField, PlateSerial), sizeof(CFTDZenqHisTransferSerialFieldRspField::PlateSerial), "PlateSerial"},
    {MT_CHARS, offsetof(CFTDZenqHisTransferSerialFieldRspField, TradeDate), sizeof(CFTDZenqHisTransferSerialFieldRspField::TradeDate), "TradeDate"},
    {MT_CHARS, offsetof(CFTDZenqHisTransferSerialFieldRspField, TradingDay), sizeof(CFTDZenqHisTransferSerialFieldRspField::TradingDay), "TradingDay"},
    {MT_CHARS, offsetof(CFTDZenqHisTransferSerialFieldRspField, TradeTime), sizeof(CFTDZenqHisTransferSerialFieldRspField::TradeTime), "TradeTime"},
    {MT_CHARS, offsetof(CFTDZenqHisTransferSerialFieldRspField, TradeCode), sizeof(CFTDZenqHisTransferSerialFieldRspField::TradeCode), "TradeCode"},
    {MT_INT32, offsetof(CFTDZenqHisTransferSerialFieldRspField, SessionID), sizeof(CFTDZenqHisTransferSerialFieldRspField::SessionID), "SessionID"},
    {MT_CHARS, offsetof(CFTDZenqHisTransferSerialFieldRspField, BankID), sizeof(CFTDZenqHisTransferSerialFieldRspField::BankID), "BankID"},
    {MT_CHARS, offsetof(CFTDZenqHisTransferSerialFieldRspField, BankBrchID), sizeof(CFTDZenqHisTransferSerialFieldRspField::BankBrchID), "BankBrchID"},
    {MT_CHARS, offsetof(CFTDZenqHisTransferSerialFieldRspField, BankAccType), sizeof(CFTDZenqHisTransferSerialFieldRspField::BankAccType), "BankAccType"},
    {MT_CHARS, offsetof(CFTDZenqHisTransferSerialFieldRspField, BankAccount), sizeof(CFTDZenqHisTransferSerialFieldRspField::BankAccount), "BankAccount"},
    {MT_CHARS, offsetof(CFTDZenqHisTransferSerialFieldRspField, BankSerial), sizeof(CFTDZenqHisTransferSerialFieldRspField::BankSerial), "BankSerial"},
    {MT_CHARS, offsetof(CFTDZenqHisTransferSerialFieldRspField, BrokerID), sizeof(CFTDZenqHisTransferSerialFieldRspField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqHisTransferSerialFieldRspField, BrokerBranchID), sizeof(CFTDZenqHisTransferSerialFieldRspField::BrokerBranchID), "BrokerBranchID"},
    {MT_CHARS, offsetof(CFTDZenqHisTransferSerialFieldRspField, FutureAccType), sizeof(CFTDZenqHisTransferSerialFieldRspField::FutureAccType), "FutureAccType"},
    {MT_CHARS, offsetof(CFTDZenqHisTransferSerialFieldRspField, AccountID), sizeof(CFTDZenqHisTransferSerialFieldRspField::AccountID), "AccountID"},
    {MT_CHARS, offsetof(CFTDZenqHisTransferSerialFieldRspField, InvestorID), sizeof(CFTDZenqHisTransferSerialFieldRspField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqHisTransferSerialFieldRspField, FutureSerial), sizeof(CFTDZenqHisTransferSerialFieldRspField::FutureSerial), "FutureSerial"},
    {MT_CHARS, offsetof(CFTDZenqHisTransferSerialFieldRspField, TransferSource), sizeof(CFTDZenqHisTransferSerialFieldRspField::TransferSource), "TransferSource"},
    {MT_CHARS, offsetof(CFTDZenqHisTransferSerialFieldRspField, TransferDirection), sizeof(CFTDZenqHisTransferSerialFieldRspField::TransferDirection), "TransferDirection"},
    {MT_CHARS, offsetof(CFTDZenqHisTransferSerialFieldRspField, IdCardType), sizeof(CFTDZenqHisTransferSerialFieldRspField::IdCardType), "IdCardType"},
    {MT_CHARS, offsetof(CFTDZenqHisTransferSerialFieldRspField, IdentifiedCardNo), sizeof(CFTDZenqHisTransferSerialFieldRspField::IdentifiedCardNo), "IdentifiedCardNo"},
    {MT_CHARS, offsetof(CFTDZenqHisTransferSerialFieldRspField, CurrencyID), sizeof(CFTDZenqHisTransferSerialFieldRspField::CurrencyID), "CurrencyID"},
    {MT_DOUBLE, offsetof(CFTDZenqHisTransferSerialFieldRspField, TradeAmount), sizeof(CFTDZenqHisTransferSerialFieldRspField::TradeAmount), "TradeAmount"},
    {MT_DOUBLE, offsetof(CFTDZenqHisTransferSerialFieldRspField, CustFee), sizeof(CFTDZenqHisTransferSerialFieldRspField::CustFee), "CustFee"},
    {MT_DOUBLE, offsetof(CFTDZenqHisTransferSerialFieldRspField, BrokerFee), sizeof(CFTDZenqHisTransferSerialFieldRspField::BrokerFee), "BrokerFee"},
    {MT_CHARS, offsetof(CFTDZenqHisTransferSerialFieldRspField, AvailabilityFlag), sizeof(CFTDZenqHisTransferSerialFieldRspField::AvailabilityFlag), "AvailabilityFlag"},
    {MT_CHARS, offsetof(CFTDZenqHisTransferSerialFieldRspField, OperatorCode), sizeof(CFTDZenqHisTransferSerialFieldRspField::OperatorCode), "OperatorCode"},
    {MT_CHARS, offsetof(CFTDZenqHisTransferSerialFieldRspField, BankNewAccount), sizeof(CFTDZenqHisTransferSerialFieldRspField::BankNewAccount), "BankNewAccount"},
    {MT_CHARS, offsetof(CFTDZenqHisTransferSerialFieldRspField, RtnCode), sizeof(CFTDZenqHisTransferSerialFieldRspField::RtnCode), "RtnCode"},
    {MT_CHARS, offsetof(CFTDZenqHisTransferSerialFieldRspField, RtnMsg), sizeof(CFTDZenqHisTransferSerialFieldRspField::RtnMsg), "RtnMsg"},
};
static_assert(sizeof(CFTDZenqHisTransferSerialFieldRspField) == 456, "CFTDZenqHisTransferSerialFieldRspField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqHisTransferSerialFieldRspField) == 446, "CFTDZenqHisTransferSerialFieldRspField wire size");
static_assert(offsetof(CFTDZenqHisTransferSerialFieldRspField, PlateSerial) == 0, "CFTDZenqHisTransferSerialFieldRspField::PlateSerial struct offset");
static_assert(offsetof(CFTDZenqHisTransferSerialFieldRspField, TradeDate) == 4, "CFTDZenqHisTransferSerialFieldRspField::TradeDate struct offset");
static_assert(offsetof(CFTDZenqHisTransferSerialFieldRspField, TradingDay) == 13, "CFTDZenqHisTransferSerialFieldRspField::TradingDay struct offset");
static_assert(offsetof(CFTDZenqHisTransferSerialFieldRspField, TradeTime) == 22, "CFTDZenqHisTransferSerialFieldRspField::TradeTime struct offset");
static_assert(offsetof(CFTDZenqHisTransferSerialFieldRspField, TradeCode) == 31, "CFTDZenqHisTransferSerialFieldRspField::TradeCode struct offset");
static_assert(offsetof(CFTDZenqHisTransferSerialFieldRspField, SessionID) == 40, "CFTDZenqHisTransferSerialFieldRspField::SessionID struct offset");
static_assert(offsetof(CFTDZenqHisTransferSerialFieldRspField, BankID) == 44, "CFTDZenqHisTransferSerialFieldRspField::BankID struct offset");
static_assert(offsetof(CFTDZenqHisTransferSerialFieldRspField, BankBrchID) == 55, "CFTDZenqHisTransferSerialFieldRspField::BankBrchID struct offset");
static_assert(offsetof(CFTDZenqHisTransferSerialFieldRspField, BankAccType) == 74, "CFTDZenqHisTransferSerialFieldRspField::BankAccType struct offset");
static_assert(offsetof(CFTDZenqHisTransferSerialFieldRspField, BankAccount) == 75, "CFTDZenqHisTransferSerialFieldRspField::BankAccount struct offset");
static_assert(offsetof(CFTDZenqHisTransferSerialFieldRspField, BankSerial) == 117, "CFTDZenqHisTransferSerialFieldRspField::BankSerial struct offset");
static_assert(offsetof(CFTDZenqHisTransferSerialFieldRspField, BrokerID) == 131, "CFTDZenqHisTransferSerialFieldRspField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqHisTransferSerialFieldRspField, BrokerBranchID) == 142, "CFTDZenqHisTransferSerialFieldRspField::BrokerBranchID struct offset");
static_assert(offsetof(CFTDZenqHisTransferSerialFieldRspField, FutureAccType) == 174, "CFTDZenqHisTransferSerialFieldRspField::FutureAccType struct offset");
static_assert(offsetof(CFTDZenqHisTransferSerialFieldRspField, AccountID) == 175, "CFTDZenqHisTransferSerialFieldRspField::AccountID struct offset");
static_assert(offsetof(CFTDZenqHisTransferSerialFieldRspField, InvestorID) == 188, "CFTDZenqHisTransferSerialFieldRspField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqHisTransferSerialFieldRspField, FutureSerial) == 207, "CFTDZenqHisTransferSerialFieldRspField::FutureSerial struct offset");
static_assert(offsetof(CFTDZenqHisTransferSerialFieldRspField, TransferSource) == 226, "CFTDZenqHisTransferSerialFieldRspField::TransferSource struct offset");
static_assert(offsetof(CFTDZenqHisTransferSerialFieldRspField, TransferDirection) == 230, "CFTDZenqHisTransferSerialFieldRspField::TransferDirection struct offset");
static_assert(offsetof(CFTDZenqHisTransferSerialFieldRspField, IdCardType) == 233, "CFTDZenqHisTransferSerialFieldRspField::IdCardType struct offset");
static_assert(offsetof(CFTDZenqHisTransferSerialFieldRspField, IdentifiedCardNo) == 234, "CFTDZenqHisTransferSerialFieldRspField::IdentifiedCardNo struct offset");
static_assert(offsetof(CFTDZenqHisTransferSerialFieldRspField, CurrencyID) == 285, "CFTDZenqHisTransferSerialFieldRspField::CurrencyID struct offset");
static_assert(offsetof(CFTDZenqHisTransferSerialFieldRspField, TradeAmount) == 296, "CFTDZenqHisTransferSerialFieldRspField::TradeAmount struct offset");
static_assert(offsetof(CFTDZenqHisTransferSerialFieldRspField, CustFee) == 304, "CFTDZenqHisTransferSerialFieldRspField::CustFee struct offset");
static_assert(offsetof(CFTDZenqHisTransferSerialFieldRspField, BrokerFee) == 312, "CFTDZenqHisTransferSerialFieldRspField::BrokerFee struct offset");
static_assert(offsetof(CFTDZenqHisTransferSerialFieldRspField, AvailabilityFlag) == 320, "CFTDZenqHisTransferSerialFieldRspField::AvailabilityFlag struct offset");
static_assert(offsetof(CFTDZenqHisTransferSerialFieldRspField, OperatorCode) == 321, "CFTDZenqHisTransferSerialFieldRspField::OperatorCode struct offset");
static_assert(offsetof(CFTDZenqHisTransferSerialFieldRspField, BankNewAccount) == 339, "CFTDZenqHisTransferSerialFieldRspField::BankNewAccount struct offset");
static_assert(offsetof(CFTDZenqHisTransferSerialFieldRspField, RtnCode) == 381, "CFTDZenqHisTransferSerialFieldRspField::RtnCode struct offset");
static_assert(offsetof(CFTDZenqHisTransferSerialFieldRspField, RtnMsg) == 402, "CFTDZenqHisTransferSerialFieldRspField::RtnMsg struct offset");

static void DescribeMembers_CFTDZenqHisTransferSerialFieldRspField() {
  DescribeFtdMembers(CFTDZenqHisTransferSerialFieldRspField::m_Describe, kMembers_CFTDZenqHisTransferSerialFieldRspField);
  REGISTER_FIELD(CFTDZenqHisTransferSerialFieldRspField);
}

void RegisterField_CFTDZenqHisTransferSerialFieldRspField() {
  BuildFtdDescribe(&CFTDZenqHisTransferSerialFieldRspField::m_Describe, 0x3703, sizeof(CFTDZenqHisTransferSerialFieldRspField), "CFTDZenqHisTransferSerialFieldRspField",
                   "\xB2\xE9\xD1\xAF\xC0\xFA\xCA\xB7\xD7\xAA\xD5\xCA\xC1\xF7\xCB\xAE\xCF\xEC\xD3\xA6\xCF\xEC\xD3\xA6", DescribeMembers_CFTDZenqHisTransferSerialFieldRspField);
}

void RegisterFtdFields() {
  RegisterField_CFTDZenqRspUserLoginField();
  RegisterField_CFTDZenqReqUserLogoutField();
  RegisterField_CFTDZenqRspUserLogoutField();
  RegisterField_CFTDZenqForceUserExitField();
  RegisterField_CFTDZenqUserPasswordUpdateField();
  RegisterField_CFTDZenqInputOrderField();
  RegisterField_CFTDZenqOrderActionField();
  RegisterField_CFTDZenqMemDbField();
  RegisterField_CFTDZenqRspInfoField();
  RegisterField_CFTDZenqQryOrderField();
  RegisterField_CFTDZenqQryTradeField();
  RegisterField_CFTDZenqQryInstrumentField();
  RegisterField_CFTDZenqRspInstrumentField();
  RegisterField_CFTDZenqInstrumentStatusField();
  RegisterField_CFTDZenqQryInvestorAccountField();
  RegisterField_CFTDZenqRspInvestorAccountField();
  RegisterField_CFTDZenqQryUserInvestorField();
  RegisterField_CFTDZenqRspUserInvestorField();
  RegisterField_CFTDZenqQryTradingCodeField();
  RegisterField_CFTDZenqRspTradingCodeField();
  RegisterField_CFTDZenqQryExchangeField();
  RegisterField_CFTDZenqRspExchangeField();
  RegisterField_CFTDZenqQryInvestorPositionField();
  RegisterField_CFTDZenqRspInvestorPositionField();
  RegisterField_CFTDZenqQryComplianceParamField();
  RegisterField_CFTDZenqRspComplianceParamField();
  RegisterField_CFTDZenqQryUserField();
  RegisterField_CFTDZenqUserField();
  RegisterField_CFTDZenqQryInvestorFeeField();
  RegisterField_CFTDZenqInvestorFeeField();
  RegisterField_CFTDZenqQryInvestorMarginField();
  RegisterField_CFTDZenqInvestorMarginField();
  RegisterField_CFTDZenqInputSettlementInfoConfirmField();
  RegisterField_CFTDZenqSettlementInfoConfirmField();
  RegisterField_CFTDZenqInputMsgNotifyConfirmField();
  RegisterField_CFTDZenqMsgNotifyConfirmField();
  RegisterField_CFTDZenqReqUserLoginField();
  RegisterField_CFTDZenqReqProxyUserLoginField();
  RegisterField_CFTDZenqTradeField();
  RegisterField_CFTDZenqOrderField();
  RegisterField_CFTDZenqFlowMessageCancelField();
  RegisterField_CFTDZenqDisseminationField();
  RegisterField_CFTDZenqInvestorAccountDepositResField();
  RegisterField_CFTDZenqInputQuoteField();
  RegisterField_CFTDZenqRtnQuoteField();
  RegisterField_CFTDZenqQuoteActionField();
  RegisterField_CFTDZenqReqForQuoteField();
  RegisterField_CFTDZenqMarketDataBaseField();
  RegisterField_CFTDZenqMarketDataStaticField();
  RegisterField_CFTDZenqMarketDataLastMatchField();
  RegisterField_CFTDZenqMarketDataBestPriceField();
  RegisterField_CFTDZenqMarketDataBid23Field();
  RegisterField_CFTDZenqMarketDataAsk23Field();
  RegisterField_CFTDZenqMarketDataBid45Field();
  RegisterField_CFTDZenqMarketDataAsk45Field();
  RegisterField_CFTDZenqMarketDataUpdateTimeField();
  RegisterField_CFTDZenqDepthMarketDataField();
  RegisterField_CFTDZenqSpecificInstrumentField();
  RegisterField_CFTDZenqMultiChannelHeartBeatField();
  RegisterField_CFTDZenqReqMarketTopicField();
  RegisterField_CFTDZenqRspMarketTopicField();
  RegisterField_CFTDZenqMarketDataBandingField();
  RegisterField_CFTDZenqInputMarginCombActionField();
  RegisterField_CFTDZenqQryInvestorCombPositionField();
  RegisterField_CFTDZenqRspInvestorCombPositionField();
  RegisterField_CFTDZenqMarginCombinationLegField();
  RegisterField_CFTDZenqQryInvestorLegPositionField();
  RegisterField_CFTDZenqRspInvestorLegPositionField();
  RegisterField_CFTDZenqQryZenqInstrumentGroupField();
  RegisterField_CFTDZenqRspInstrumentGroupField();
  RegisterField_CFTDZenqQryClientMarginCombTypeField();
  RegisterField_CFTDZenqRspClientMarginCombTypeField();
  RegisterField_CFTDZenqQryInvestorField();
  RegisterField_CFTDZenqRspInvestorField();
  RegisterField_CFTDZenqReqQrySystemTimeField();
  RegisterField_CFTDZenqRspQrySystemTimeField();
  RegisterField_CFTDQryZenqMarginCombinationLegField();
  RegisterField_CFTDZenqQryInvestorTradingRightField();
  RegisterField_CFTDZenqInvestorTradingRightField();
  RegisterField_CFTDZenqQrySeatAvailableMoneyField();
  RegisterField_CFTDZenqSeatAvailableMoneyField();
  RegisterField_CFTDZenqMarginTemplateChangeField();
  RegisterField_CFTDZenqInvestorMarginTemplateChangeField();
  RegisterField_CFTDZenqFeeTemplateChangeField();
  RegisterField_CFTDZenqInvestorFeeTemplateChangeField();
  RegisterField_CFTDZenqRiskWarningField();
  RegisterField_CFTDZenqRspRiskWarningField();
  RegisterField_CFTDZenqRiskWarningConfirmationField();
  RegisterField_CFTDZenqRiskNotifyField();
  RegisterField_CFTDZenqAgentBindInvestorField();
  RegisterField_CFTDZenqCFMMCTradingAccountKeyReqField();
  RegisterField_CFTDZenqCFMMCTradingAccountKeyRspField();
  RegisterField_CFTDZenqSettlementQryReqField();
  RegisterField_CFTDZenqSettlementRspField();
  RegisterField_CFTDZenqTradingAccountPasswordUpdateReqField();
  RegisterField_CFTDZenqTradingAccountPasswordUpdateRspField();
  RegisterField_CFTDZenqEWarrantOffsetFieldReqField();
  RegisterField_CFTDZenqEWarrantOffsetFieldRspField();
  RegisterField_CFTDZenqTransferSerialFieldReqField();
  RegisterField_CFTDZenqTransferSerialFieldRspField();
  RegisterField_CFTDZenqAccountregisterReqField();
  RegisterField_CFTDZenqAccountregisterRspField();
  RegisterField_CFTDZenqTransferFieldReqField();
  RegisterField_CFTDZenqAccountFieldReqField();
  RegisterField_CFTDZenqAccountFieldRspField();
  RegisterField_CFTDZenqAccountFieldRtnField();
  RegisterField_CFTDZenqSignUpOrCancleAccountReqFieldField();
  RegisterField_CFTDZenqChangeAccountReqFieldField();
  RegisterField_CFTDZenqChangeAccountRspFieldField();
  RegisterField_CFTDZenqTransferFieldRtnField();
  RegisterField_CFTDZenqJSDMoneyField();
  RegisterField_CFTDZenqSignUpOrCancleAccountRspFieldField();
  RegisterField_CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField();
  RegisterField_CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField();
  RegisterField_CFTDZenqSyncMoneyTransferField();
  RegisterField_CFTDZenqQryContractBankReqField();
  RegisterField_CFTDZenqQryContractBankRspField();
  RegisterField_CFTDZenqInputExecOrderField();
  RegisterField_CFTDZenqInputExecOrderActionField();
  RegisterField_CFTDZenqExecOrderField();
  RegisterField_CFTDZenqReqQryMarginPrefParamField();
  RegisterField_CFTDZenqRspQryMarginPrefParamField();
  RegisterField_CFTDZenqDSUserInfoField();
  RegisterField_CFTDZenqDSUserCertReqDataField();
  RegisterField_CFTDZenqDSUserCertRspDataField();
  RegisterField_CFTDZenqDSLocalSystemDataField();
  RegisterField_CFTDZenqDSProxyCheckUserInfoField();
  RegisterField_CFTDZenqDSProxyUserCertInField();
  RegisterField_CFTDZenqDSProxyUserCertOutField();
  RegisterField_CFTDZenqDSProxySubmitDataField();
  RegisterField_CFTDZenqDSOfflineInfoField();
  RegisterField_CFTDZenqDSAppInfoField();
  RegisterField_CFTDZenqClientMarginCombTypeField();
  RegisterField_CFTDZenqComplianceParamField();
  RegisterField_CFTDZenqClientLegPositionField();
  RegisterField_CFTDZenqPositionDealDetailsField();
  RegisterField_CFTDZenqSystemStatusField();
  RegisterField_CFTDZenqQryPartAccountField();
  RegisterField_CFTDZenqPartAccountField();
  RegisterField_CFTDZenqQryCreditLimitField();
  RegisterField_CFTDZenqCreditLimitField();
  RegisterField_CFTDZenqSimTradeAccountInfoField();
  RegisterField_CFTDZenqMsgNotifyField();
  RegisterField_CFTDZenqQryHisOrderField();
  RegisterField_CFTDZenqQryHisTradeField();
  RegisterField_CFTDZenqInvestorAccountChangeField();
  RegisterField_CFTDZenqClientPositionChangeField();
  RegisterField_CFTDZenqEnableRtnMoneyPositoinChangeField();
  RegisterField_CFTDZenqCurrencyPledgeField();
  RegisterField_CFTDZenqQryOrderFailedField();
  RegisterField_CFTDZenqOrderInsertFailedField();
  RegisterField_CFTDZenqDropOrderField();
  RegisterField_CFTDZenqApiExQryOrderField();
  RegisterField_CFTDZenqSyncFrozenInvestorField();
  RegisterField_CFTDZenqReqQueryMaxOrderVolumeField();
  RegisterField_CFTDZenqRspQueryMaxOrderVolumeField();
  RegisterField_CFTDAPIZenqQryInputMsgNotifyField();
  RegisterField_CFTDZenqRspQryMsgNotifyField();
  RegisterField_CFTDZenqReqQryInvestorPositionDetailField();
  RegisterField_CFTDZenqReqQryInvestorPositionCombDetailField();
  RegisterField_CFTDZenqRspQryInvestorPositionDetailField();
  RegisterField_CFTDZenqRspQryInvestorPositionCombDetailField();
  RegisterField_CFTDZenqApiReqLimitField();
  RegisterField_CFTDZenqInputExecSelfCloseField();
  RegisterField_CFTDZenqExecSelfCloseField();
  RegisterField_CFTDZenqInputExecSelfCloseActionField();
  RegisterField_CFTDZenqExecSelfCloseActionField();
  RegisterField_CFTDZenqQrySpotPrevClosePriceField();
  RegisterField_CFTDZenqSportClosePriceField();
  RegisterField_CFTDZenqQryOptionTradeCostField();
  RegisterField_CFTDZenqOptionTradeCostField();
  RegisterField_CFTDZenqQryInputCombActionField();
  RegisterField_CFTDZenqQryCombActionField();
  RegisterField_CFTDZenqQryProductField();
  RegisterField_CFTDZenqProductField();
  RegisterField_CFTDZenqProductStatusField();
  RegisterField_CFTDZenqQryExecSelfCloseField();
  RegisterField_CFTDZenqAPIInputMarginCombCancelField();
  RegisterField_CFTDZenqAPIMarginCombCancelField();
  RegisterField_CFTDZenqInvestorAccountProfitChangeField();
  RegisterField_CFTDZenqClientPositionProfitChangeField();
  RegisterField_CFTDZenqReqAdminOrderInsertField();
  RegisterField_CFTDZenqRspAdminOrderInsertField();
  RegisterField_CFTDZenqEnableRtnMoneyPositoinChangeOldField();
  RegisterField_CFTDZenqReqChangeCenterField();
  RegisterField_CFTDZenqRspChangeCenterField();
  RegisterField_CFTDZenqQryTradeCenterField();
  RegisterField_CFTDZenqRspTradeCenterField();
  RegisterField_CFTDZenqFirstPackageField();
  RegisterField_CFTDZenqMarketExchangeIDField();
  RegisterField_CFTDZenqParkedOrderInsertField();
  RegisterField_CFTDZenqConditionalOrderInsertField();
  RegisterField_CFTDZenqParkedOrderActionField();
  RegisterField_CFTDZenqConditionalOrderActionField();
  RegisterField_CFTDZenqQryParkedOrderField();
  RegisterField_CFTDZenqParkedOrderField();
  RegisterField_CFTDZenqQryConditionalOrderField();
  RegisterField_CFTDZenqConditionalOrderField();
  RegisterField_CFTDZenqQryExecOrderField();
  RegisterField_CFTDZenqQryQuoteField();
  RegisterField_CFTDZenqQuoteField();
  RegisterField_CFTDZenqQiltSymbolField();
  RegisterField_CFTDZenqMarketAppendField();
  RegisterField_CFTDZenqHisTransferSerialFieldReqField();
  RegisterField_CFTDZenqHisTransferSerialFieldRspField();
}
