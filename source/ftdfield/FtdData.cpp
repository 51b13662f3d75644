// Generated from tools/ftdfield/dictionary.txt by tools/ftdfield/generate.py; do not edit.

#include "ftdfield/FtdData.h"

#include <cstddef>

#include "ftdfield/FtdFieldRegister.h"

using tavir_wux::MT_CHARS;
using tavir_wux::MT_DOUBLE;
using tavir_wux::MT_INT32;
using tavir_wux::TFieldCopy;
using tavir_wux::TFieldMember;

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
static constexpr TFieldMember kMembers_CFTDZenqRspUserLoginField[] = {
    {MT_CHARS, 0, 0, 9, "TradingDay"},
    {MT_CHARS, 9, 9, 11, "BrokerID"},
    {MT_CHARS, 20, 20, 16, "UserID"},
    {MT_CHARS, 36, 36, 9, "LoginTime"},
    {MT_CHARS, 45, 45, 9, "ExchangeTime"},
    {MT_CHARS, 54, 54, 21, "MaxOrderLocalID"},
    {MT_CHARS, 75, 75, 61, "TradingSystemName"},
    {MT_INT32, 136, 136, 4, "DataCenterID"},
    {MT_INT32, 140, 140, 4, "PrivateFlowSize"},
    {MT_INT32, 144, 144, 4, "UserFlowSize"},
    {MT_CHARS, 148, 148, 9, "ActionDay"},
    {MT_CHARS, 157, 157, 21, "VimboVersion"},
    {MT_INT32, 180, 178, 4, "VimboLifeCycle"},
    {MT_INT32, 184, 182, 4, "SessionID"},
    {MT_INT32, 188, 186, 4, "FrontID"},
};
static constexpr TFieldCopy kCopies_CFTDZenqRspUserLoginField[] = {
    {0, 0, 136, 0},
    {136, 136, 4, 4},
    {140, 140, 4, 4},
    {144, 144, 4, 4},
    {148, 148, 30, 0},
    {180, 178, 4, 4},
    {184, 182, 4, 4},
    {188, 186, 4, 4},
};
static_assert(sizeof(CFTDZenqRspUserLoginField) == 192, "CFTDZenqRspUserLoginField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqRspUserLoginField) == 190, "CFTDZenqRspUserLoginField wire size");
static_assert(offsetof(CFTDZenqRspUserLoginField, TradingDay) == 0 && sizeof(CFTDZenqRspUserLoginField::TradingDay) == 9, "CFTDZenqRspUserLoginField::TradingDay layout");
static_assert(offsetof(CFTDZenqRspUserLoginField, BrokerID) == 9 && sizeof(CFTDZenqRspUserLoginField::BrokerID) == 11, "CFTDZenqRspUserLoginField::BrokerID layout");
static_assert(offsetof(CFTDZenqRspUserLoginField, UserID) == 20 && sizeof(CFTDZenqRspUserLoginField::UserID) == 16, "CFTDZenqRspUserLoginField::UserID layout");
static_assert(offsetof(CFTDZenqRspUserLoginField, LoginTime) == 36 && sizeof(CFTDZenqRspUserLoginField::LoginTime) == 9, "CFTDZenqRspUserLoginField::LoginTime layout");
static_assert(offsetof(CFTDZenqRspUserLoginField, ExchangeTime) == 45 && sizeof(CFTDZenqRspUserLoginField::ExchangeTime) == 9, "CFTDZenqRspUserLoginField::ExchangeTime layout");
static_assert(offsetof(CFTDZenqRspUserLoginField, MaxOrderLocalID) == 54 && sizeof(CFTDZenqRspUserLoginField::MaxOrderLocalID) == 21, "CFTDZenqRspUserLoginField::MaxOrderLocalID layout");
static_assert(offsetof(CFTDZenqRspUserLoginField, TradingSystemName) == 75 && sizeof(CFTDZenqRspUserLoginField::TradingSystemName) == 61, "CFTDZenqRspUserLoginField::TradingSystemName layout");
static_assert(offsetof(CFTDZenqRspUserLoginField, DataCenterID) == 136 && sizeof(CFTDZenqRspUserLoginField::DataCenterID) == 4, "CFTDZenqRspUserLoginField::DataCenterID layout");
static_assert(offsetof(CFTDZenqRspUserLoginField, PrivateFlowSize) == 140 && sizeof(CFTDZenqRspUserLoginField::PrivateFlowSize) == 4, "CFTDZenqRspUserLoginField::PrivateFlowSize layout");
static_assert(offsetof(CFTDZenqRspUserLoginField, UserFlowSize) == 144 && sizeof(CFTDZenqRspUserLoginField::UserFlowSize) == 4, "CFTDZenqRspUserLoginField::UserFlowSize layout");
static_assert(offsetof(CFTDZenqRspUserLoginField, ActionDay) == 148 && sizeof(CFTDZenqRspUserLoginField::ActionDay) == 9, "CFTDZenqRspUserLoginField::ActionDay layout");
static_assert(offsetof(CFTDZenqRspUserLoginField, VimboVersion) == 157 && sizeof(CFTDZenqRspUserLoginField::VimboVersion) == 21, "CFTDZenqRspUserLoginField::VimboVersion layout");
static_assert(offsetof(CFTDZenqRspUserLoginField, VimboLifeCycle) == 180 && sizeof(CFTDZenqRspUserLoginField::VimboLifeCycle) == 4, "CFTDZenqRspUserLoginField::VimboLifeCycle layout");
static_assert(offsetof(CFTDZenqRspUserLoginField, SessionID) == 184 && sizeof(CFTDZenqRspUserLoginField::SessionID) == 4, "CFTDZenqRspUserLoginField::SessionID layout");
static_assert(offsetof(CFTDZenqRspUserLoginField, FrontID) == 188 && sizeof(CFTDZenqRspUserLoginField::FrontID) == 4, "CFTDZenqRspUserLoginField::FrontID layout");

void RegisterField_CFTDZenqRspUserLoginField() {
  BuildFtdDescribe(&CFTDZenqRspUserLoginField::m_Describe, 0x3002, sizeof(CFTDZenqRspUserLoginField), 190, "CFTDZenqRspUserLoginField",
                   "\xCF\xB5\xCD\xB3\xD3\xC3\xBB\xA7\xB5\xC7\xC2\xBC\xD3\xA6\xB4\xF0", kMembers_CFTDZenqRspUserLoginField, kCopies_CFTDZenqRspUserLoginField);
  REGISTER_FIELD(CFTDZenqRspUserLoginField);
}

// ---- CFTDZenqReqUserLogoutField (0x3003)
static constexpr TFieldMember kMembers_CFTDZenqReqUserLogoutField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 16, "UserID"},
};
static constexpr TFieldCopy kCopies_CFTDZenqReqUserLogoutField[] = {
    {0, 0, 27, 0},
};
static_assert(sizeof(CFTDZenqReqUserLogoutField) == 27, "CFTDZenqReqUserLogoutField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqReqUserLogoutField) == 27, "CFTDZenqReqUserLogoutField wire size");
static_assert(offsetof(CFTDZenqReqUserLogoutField, BrokerID) == 0 && sizeof(CFTDZenqReqUserLogoutField::BrokerID) == 11, "CFTDZenqReqUserLogoutField::BrokerID layout");
static_assert(offsetof(CFTDZenqReqUserLogoutField, UserID) == 11 && sizeof(CFTDZenqReqUserLogoutField::UserID) == 16, "CFTDZenqReqUserLogoutField::UserID layout");

void RegisterField_CFTDZenqReqUserLogoutField() {
  BuildFtdDescribe(&CFTDZenqReqUserLogoutField::m_Describe, 0x3003, sizeof(CFTDZenqReqUserLogoutField), 27, "CFTDZenqReqUserLogoutField",
                   "\xD3\xC3\xBB\xA7\xB5\xC7\xB3\xF6\xC7\xEB\xC7\xF3", kMembers_CFTDZenqReqUserLogoutField, kCopies_CFTDZenqReqUserLogoutField);
  REGISTER_FIELD(CFTDZenqReqUserLogoutField);
}

// ---- CFTDZenqRspUserLogoutField (0x3004)
static constexpr TFieldMember kMembers_CFTDZenqRspUserLogoutField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 16, "UserID"},
};
static constexpr TFieldCopy kCopies_CFTDZenqRspUserLogoutField[] = {
    {0, 0, 27, 0},
};
static_assert(sizeof(CFTDZenqRspUserLogoutField) == 27, "CFTDZenqRspUserLogoutField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqRspUserLogoutField) == 27, "CFTDZenqRspUserLogoutField wire size");
static_assert(offsetof(CFTDZenqRspUserLogoutField, BrokerID) == 0 && sizeof(CFTDZenqRspUserLogoutField::BrokerID) == 11, "CFTDZenqRspUserLogoutField::BrokerID layout");
static_assert(offsetof(CFTDZenqRspUserLogoutField, UserID) == 11 && sizeof(CFTDZenqRspUserLogoutField::UserID) == 16, "CFTDZenqRspUserLogoutField::UserID layout");

void RegisterField_CFTDZenqRspUserLogoutField() {
  BuildFtdDescribe(&CFTDZenqRspUserLogoutField::m_Describe, 0x3004, sizeof(CFTDZenqRspUserLogoutField), 27, "CFTDZenqRspUserLogoutField",
                   "\xD3\xC3\xBB\xA7\xB5\xC7\xB3\xF6\xCF\xEC\xD3\xA6", kMembers_CFTDZenqRspUserLogoutField, kCopies_CFTDZenqRspUserLogoutField);
  REGISTER_FIELD(CFTDZenqRspUserLogoutField);
}

// ---- CFTDZenqForceUserExitField (0x3005)
static constexpr TFieldMember kMembers_CFTDZenqForceUserExitField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 16, "UserID"},
};
static constexpr TFieldCopy kCopies_CFTDZenqForceUserExitField[] = {
    {0, 0, 27, 0},
};
static_assert(sizeof(CFTDZenqForceUserExitField) == 27, "CFTDZenqForceUserExitField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqForceUserExitField) == 27, "CFTDZenqForceUserExitField wire size");
static_assert(offsetof(CFTDZenqForceUserExitField, BrokerID) == 0 && sizeof(CFTDZenqForceUserExitField::BrokerID) == 11, "CFTDZenqForceUserExitField::BrokerID layout");
static_assert(offsetof(CFTDZenqForceUserExitField, UserID) == 11 && sizeof(CFTDZenqForceUserExitField::UserID) == 16, "CFTDZenqForceUserExitField::UserID layout");

void RegisterField_CFTDZenqForceUserExitField() {
  BuildFtdDescribe(&CFTDZenqForceUserExitField::m_Describe, 0x3005, sizeof(CFTDZenqForceUserExitField), 27, "CFTDZenqForceUserExitField",
                   "\xC7\xBF\xD6\xC6\xD3\xC3\xBB\xA7\xCD\xCB\xB3\xF6", kMembers_CFTDZenqForceUserExitField, kCopies_CFTDZenqForceUserExitField);
  REGISTER_FIELD(CFTDZenqForceUserExitField);
}

// ---- CFTDZenqUserPasswordUpdateField (0x3006)
static constexpr TFieldMember kMembers_CFTDZenqUserPasswordUpdateField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 16, "UserID"},
    {MT_CHARS, 27, 27, 41, "OldPassword"},
    {MT_CHARS, 68, 68, 41, "NewPassword"},
};
static constexpr TFieldCopy kCopies_CFTDZenqUserPasswordUpdateField[] = {
    {0, 0, 109, 0},
};
static_assert(sizeof(CFTDZenqUserPasswordUpdateField) == 109, "CFTDZenqUserPasswordUpdateField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqUserPasswordUpdateField) == 109, "CFTDZenqUserPasswordUpdateField wire size");
static_assert(offsetof(CFTDZenqUserPasswordUpdateField, BrokerID) == 0 && sizeof(CFTDZenqUserPasswordUpdateField::BrokerID) == 11, "CFTDZenqUserPasswordUpdateField::BrokerID layout");
static_assert(offsetof(CFTDZenqUserPasswordUpdateField, UserID) == 11 && sizeof(CFTDZenqUserPasswordUpdateField::UserID) == 16, "CFTDZenqUserPasswordUpdateField::UserID layout");
static_assert(offsetof(CFTDZenqUserPasswordUpdateField, OldPassword) == 27 && sizeof(CFTDZenqUserPasswordUpdateField::OldPassword) == 41, "CFTDZenqUserPasswordUpdateField::OldPassword layout");
static_assert(offsetof(CFTDZenqUserPasswordUpdateField, NewPassword) == 68 && sizeof(CFTDZenqUserPasswordUpdateField::NewPassword) == 41, "CFTDZenqUserPasswordUpdateField::NewPassword layout");

void RegisterField_CFTDZenqUserPasswordUpdateField() {
  BuildFtdDescribe(&CFTDZenqUserPasswordUpdateField::m_Describe, 0x3006, sizeof(CFTDZenqUserPasswordUpdateField), 109, "CFTDZenqUserPasswordUpdateField",
                   "\xD3\xC3\xBB\xA7\xBF\xDA\xC1\xEE\xD0\xDE\xB8\xC4", kMembers_CFTDZenqUserPasswordUpdateField, kCopies_CFTDZenqUserPasswordUpdateField);
  REGISTER_FIELD(CFTDZenqUserPasswordUpdateField);
}

// ---- CFTDZenqInputOrderField (0x3007)
static constexpr TFieldMember kMembers_CFTDZenqInputOrderField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 11, "ExchangeID"},
    {MT_CHARS, 22, 22, 31, "OrderSysID"},
    {MT_CHARS, 53, 53, 19, "InvestorID"},
    {MT_CHARS, 72, 72, 16, "UserID"},
    {MT_INT32, 88, 88, 4, "SeatNo"},
    {MT_CHARS, 92, 92, 41, "InstrumentID"},
    {MT_CHARS, 133, 133, 21, "UserOrderLocalID"},
    {MT_CHARS, 154, 154, 1, "OrderPriceType"},
    {MT_CHARS, 155, 155, 1, "Direction"},
    {MT_CHARS, 156, 156, 1, "OffsetFlag"},
    {MT_CHARS, 157, 157, 1, "HedgeFlag"},
    {MT_DOUBLE, 160, 158, 8, "LimitPrice"},
    {MT_INT32, 168, 166, 4, "Volume"},
    {MT_CHARS, 172, 170, 1, "TimeCondition"},
    {MT_CHARS, 173, 171, 9, "GTDDate"},
    {MT_CHARS, 182, 180, 1, "VolumeCondition"},
    {MT_INT32, 184, 181, 4, "MinVolume"},
    {MT_DOUBLE, 192, 185, 8, "StopPrice"},
    {MT_CHARS, 200, 193, 1, "ForceCloseReason"},
    {MT_INT32, 204, 194, 4, "IsAutoSuspend"},
    {MT_CHARS, 208, 198, 21, "BusinessUnit"},
    {MT_CHARS, 229, 219, 65, "UserCustom"},
    {MT_INT32, 296, 284, 4, "BusinessLocalID"},
    {MT_CHARS, 300, 288, 9, "ActionDay"},
    {MT_CHARS, 309, 297, 1, "ArbiType"},
    {MT_CHARS, 310, 298, 19, "ClientID"},
    {MT_INT32, 332, 317, 4, "SessionID"},
    {MT_INT32, 336, 321, 4, "FrontID"},
};
static constexpr TFieldCopy kCopies_CFTDZenqInputOrderField[] = {
    {0, 0, 88, 0},
    {88, 88, 4, 4},
    {92, 92, 66, 0},
    {160, 158, 8, 8},
    {168, 166, 4, 4},
    {172, 170, 11, 0},
    {184, 181, 4, 4},
    {192, 185, 8, 8},
    {200, 193, 1, 0},
    {204, 194, 4, 4},
    {208, 198, 86, 0},
    {296, 284, 4, 4},
    {300, 288, 29, 0},
    {332, 317, 4, 4},
    {336, 321, 4, 4},
};
static_assert(sizeof(CFTDZenqInputOrderField) == 344, "CFTDZenqInputOrderField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqInputOrderField) == 325, "CFTDZenqInputOrderField wire size");
static_assert(offsetof(CFTDZenqInputOrderField, BrokerID) == 0 && sizeof(CFTDZenqInputOrderField::BrokerID) == 11, "CFTDZenqInputOrderField::BrokerID layout");
static_assert(offsetof(CFTDZenqInputOrderField, ExchangeID) == 11 && sizeof(CFTDZenqInputOrderField::ExchangeID) == 11, "CFTDZenqInputOrderField::ExchangeID layout");
static_assert(offsetof(CFTDZenqInputOrderField, OrderSysID) == 22 && sizeof(CFTDZenqInputOrderField::OrderSysID) == 31, "CFTDZenqInputOrderField::OrderSysID layout");
static_assert(offsetof(CFTDZenqInputOrderField, InvestorID) == 53 && sizeof(CFTDZenqInputOrderField::InvestorID) == 19, "CFTDZenqInputOrderField::InvestorID layout");
static_assert(offsetof(CFTDZenqInputOrderField, UserID) == 72 && sizeof(CFTDZenqInputOrderField::UserID) == 16, "CFTDZenqInputOrderField::UserID layout");
static_assert(offsetof(CFTDZenqInputOrderField, SeatNo) == 88 && sizeof(CFTDZenqInputOrderField::SeatNo) == 4, "CFTDZenqInputOrderField::SeatNo layout");
static_assert(offsetof(CFTDZenqInputOrderField, InstrumentID) == 92 && sizeof(CFTDZenqInputOrderField::InstrumentID) == 41, "CFTDZenqInputOrderField::InstrumentID layout");
static_assert(offsetof(CFTDZenqInputOrderField, UserOrderLocalID) == 133 && sizeof(CFTDZenqInputOrderField::UserOrderLocalID) == 21, "CFTDZenqInputOrderField::UserOrderLocalID layout");
static_assert(offsetof(CFTDZenqInputOrderField, OrderPriceType) == 154 && sizeof(CFTDZenqInputOrderField::OrderPriceType) == 1, "CFTDZenqInputOrderField::OrderPriceType layout");
static_assert(offsetof(CFTDZenqInputOrderField, Direction) == 155 && sizeof(CFTDZenqInputOrderField::Direction) == 1, "CFTDZenqInputOrderField::Direction layout");
static_assert(offsetof(CFTDZenqInputOrderField, OffsetFlag) == 156 && sizeof(CFTDZenqInputOrderField::OffsetFlag) == 1, "CFTDZenqInputOrderField::OffsetFlag layout");
static_assert(offsetof(CFTDZenqInputOrderField, HedgeFlag) == 157 && sizeof(CFTDZenqInputOrderField::HedgeFlag) == 1, "CFTDZenqInputOrderField::HedgeFlag layout");
static_assert(offsetof(CFTDZenqInputOrderField, LimitPrice) == 160 && sizeof(CFTDZenqInputOrderField::LimitPrice) == 8, "CFTDZenqInputOrderField::LimitPrice layout");
static_assert(offsetof(CFTDZenqInputOrderField, Volume) == 168 && sizeof(CFTDZenqInputOrderField::Volume) == 4, "CFTDZenqInputOrderField::Volume layout");
static_assert(offsetof(CFTDZenqInputOrderField, TimeCondition) == 172 && sizeof(CFTDZenqInputOrderField::TimeCondition) == 1, "CFTDZenqInputOrderField::TimeCondition layout");
static_assert(offsetof(CFTDZenqInputOrderField, GTDDate) == 173 && sizeof(CFTDZenqInputOrderField::GTDDate) == 9, "CFTDZenqInputOrderField::GTDDate layout");
static_assert(offsetof(CFTDZenqInputOrderField, VolumeCondition) == 182 && sizeof(CFTDZenqInputOrderField::VolumeCondition) == 1, "CFTDZenqInputOrderField::VolumeCondition layout");
static_assert(offsetof(CFTDZenqInputOrderField, MinVolume) == 184 && sizeof(CFTDZenqInputOrderField::MinVolume) == 4, "CFTDZenqInputOrderField::MinVolume layout");
static_assert(offsetof(CFTDZenqInputOrderField, StopPrice) == 192 && sizeof(CFTDZenqInputOrderField::StopPrice) == 8, "CFTDZenqInputOrderField::StopPrice layout");
static_assert(offsetof(CFTDZenqInputOrderField, ForceCloseReason) == 200 && sizeof(CFTDZenqInputOrderField::ForceCloseReason) == 1, "CFTDZenqInputOrderField::ForceCloseReason layout");
static_assert(offsetof(CFTDZenqInputOrderField, IsAutoSuspend) == 204 && sizeof(CFTDZenqInputOrderField::IsAutoSuspend) == 4, "CFTDZenqInputOrderField::IsAutoSuspend layout");
static_assert(offsetof(CFTDZenqInputOrderField, BusinessUnit) == 208 && sizeof(CFTDZenqInputOrderField::BusinessUnit) == 21, "CFTDZenqInputOrderField::BusinessUnit layout");
static_assert(offsetof(CFTDZenqInputOrderField, UserCustom) == 229 && sizeof(CFTDZenqInputOrderField::UserCustom) == 65, "CFTDZenqInputOrderField::UserCustom layout");
static_assert(offsetof(CFTDZenqInputOrderField, BusinessLocalID) == 296 && sizeof(CFTDZenqInputOrderField::BusinessLocalID) == 4, "CFTDZenqInputOrderField::BusinessLocalID layout");
static_assert(offsetof(CFTDZenqInputOrderField, ActionDay) == 300 && sizeof(CFTDZenqInputOrderField::ActionDay) == 9, "CFTDZenqInputOrderField::ActionDay layout");
static_assert(offsetof(CFTDZenqInputOrderField, ArbiType) == 309 && sizeof(CFTDZenqInputOrderField::ArbiType) == 1, "CFTDZenqInputOrderField::ArbiType layout");
static_assert(offsetof(CFTDZenqInputOrderField, ClientID) == 310 && sizeof(CFTDZenqInputOrderField::ClientID) == 19, "CFTDZenqInputOrderField::ClientID layout");
static_assert(offsetof(CFTDZenqInputOrderField, SessionID) == 332 && sizeof(CFTDZenqInputOrderField::SessionID) == 4, "CFTDZenqInputOrderField::SessionID layout");
static_assert(offsetof(CFTDZenqInputOrderField, FrontID) == 336 && sizeof(CFTDZenqInputOrderField::FrontID) == 4, "CFTDZenqInputOrderField::FrontID layout");

void RegisterField_CFTDZenqInputOrderField() {
  BuildFtdDescribe(&CFTDZenqInputOrderField::m_Describe, 0x3007, sizeof(CFTDZenqInputOrderField), 325, "CFTDZenqInputOrderField",
                   "\xCA\xE4\xC8\xEB\xB1\xA8\xB5\xA5", kMembers_CFTDZenqInputOrderField, kCopies_CFTDZenqInputOrderField);
  REGISTER_FIELD(CFTDZenqInputOrderField);
}

// ---- CFTDZenqOrderActionField (0x3008)
static constexpr TFieldMember kMembers_CFTDZenqOrderActionField[] = {
    {MT_CHARS, 0, 0, 11, "ExchangeID"},
    {MT_CHARS, 11, 11, 31, "OrderSysID"},
    {MT_CHARS, 42, 42, 11, "BrokerID"},
    {MT_CHARS, 53, 53, 19, "InvestorID"},
    {MT_CHARS, 72, 72, 16, "UserID"},
    {MT_CHARS, 88, 88, 21, "UserOrderActionLocalID"},
    {MT_CHARS, 109, 109, 21, "UserOrderLocalID"},
    {MT_CHARS, 130, 130, 1, "ActionFlag"},
    {MT_DOUBLE, 136, 131, 8, "LimitPrice"},
    {MT_INT32, 144, 139, 4, "VolumeChange"},
    {MT_INT32, 148, 143, 4, "BusinessLocalID"},
    {MT_CHARS, 152, 147, 19, "ClientID"},
    {MT_INT32, 172, 166, 4, "SessionID"},
    {MT_INT32, 176, 170, 4, "FrontID"},
    {MT_CHARS, 180, 174, 41, "InstrumentID"},
};
static constexpr TFieldCopy kCopies_CFTDZenqOrderActionField[] = {
    {0, 0, 131, 0},
    {136, 131, 8, 8},
    {144, 139, 4, 4},
    {148, 143, 4, 4},
    {152, 147, 19, 0},
    {172, 166, 4, 4},
    {176, 170, 4, 4},
    {180, 174, 41, 0},
};
static_assert(sizeof(CFTDZenqOrderActionField) == 224, "CFTDZenqOrderActionField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqOrderActionField) == 215, "CFTDZenqOrderActionField wire size");
static_assert(offsetof(CFTDZenqOrderActionField, ExchangeID) == 0 && sizeof(CFTDZenqOrderActionField::ExchangeID) == 11, "CFTDZenqOrderActionField::ExchangeID layout");
static_assert(offsetof(CFTDZenqOrderActionField, OrderSysID) == 11 && sizeof(CFTDZenqOrderActionField::OrderSysID) == 31, "CFTDZenqOrderActionField::OrderSysID layout");
static_assert(offsetof(CFTDZenqOrderActionField, BrokerID) == 42 && sizeof(CFTDZenqOrderActionField::BrokerID) == 11, "CFTDZenqOrderActionField::BrokerID layout");
static_assert(offsetof(CFTDZenqOrderActionField, InvestorID) == 53 && sizeof(CFTDZenqOrderActionField::InvestorID) == 19, "CFTDZenqOrderActionField::InvestorID layout");
static_assert(offsetof(CFTDZenqOrderActionField, UserID) == 72 && sizeof(CFTDZenqOrderActionField::UserID) == 16, "CFTDZenqOrderActionField::UserID layout");
static_assert(offsetof(CFTDZenqOrderActionField, UserOrderActionLocalID) == 88 && sizeof(CFTDZenqOrderActionField::UserOrderActionLocalID) == 21, "CFTDZenqOrderActionField::UserOrderActionLocalID layout");
static_assert(offsetof(CFTDZenqOrderActionField, UserOrderLocalID) == 109 && sizeof(CFTDZenqOrderActionField::UserOrderLocalID) == 21, "CFTDZenqOrderActionField::UserOrderLocalID layout");
static_assert(offsetof(CFTDZenqOrderActionField, ActionFlag) == 130 && sizeof(CFTDZenqOrderActionField::ActionFlag) == 1, "CFTDZenqOrderActionField::ActionFlag layout");
static_assert(offsetof(CFTDZenqOrderActionField, LimitPrice) == 136 && sizeof(CFTDZenqOrderActionField::LimitPrice) == 8, "CFTDZenqOrderActionField::LimitPrice layout");
static_assert(offsetof(CFTDZenqOrderActionField, VolumeChange) == 144 && sizeof(CFTDZenqOrderActionField::VolumeChange) == 4, "CFTDZenqOrderActionField::VolumeChange layout");
static_assert(offsetof(CFTDZenqOrderActionField, BusinessLocalID) == 148 && sizeof(CFTDZenqOrderActionField::BusinessLocalID) == 4, "CFTDZenqOrderActionField::BusinessLocalID layout");
static_assert(offsetof(CFTDZenqOrderActionField, ClientID) == 152 && sizeof(CFTDZenqOrderActionField::ClientID) == 19, "CFTDZenqOrderActionField::ClientID layout");
static_assert(offsetof(CFTDZenqOrderActionField, SessionID) == 172 && sizeof(CFTDZenqOrderActionField::SessionID) == 4, "CFTDZenqOrderActionField::SessionID layout");
static_assert(offsetof(CFTDZenqOrderActionField, FrontID) == 176 && sizeof(CFTDZenqOrderActionField::FrontID) == 4, "CFTDZenqOrderActionField::FrontID layout");
static_assert(offsetof(CFTDZenqOrderActionField, InstrumentID) == 180 && sizeof(CFTDZenqOrderActionField::InstrumentID) == 41, "CFTDZenqOrderActionField::InstrumentID layout");

void RegisterField_CFTDZenqOrderActionField() {
  BuildFtdDescribe(&CFTDZenqOrderActionField::m_Describe, 0x3008, sizeof(CFTDZenqOrderActionField), 215, "CFTDZenqOrderActionField",
                   "\xB1\xA8\xB5\xA5\xB2\xD9\xD7\xF7", kMembers_CFTDZenqOrderActionField, kCopies_CFTDZenqOrderActionField);
  REGISTER_FIELD(CFTDZenqOrderActionField);
}

// ---- CFTDZenqMemDbField (0x3009)
static constexpr TFieldMember kMembers_CFTDZenqMemDbField[] = {
    {MT_CHARS, 0, 0, 61, "MemTableName"},
};
static constexpr TFieldCopy kCopies_CFTDZenqMemDbField[] = {
    {0, 0, 61, 0},
};
static_assert(sizeof(CFTDZenqMemDbField) == 61, "CFTDZenqMemDbField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqMemDbField) == 61, "CFTDZenqMemDbField wire size");
static_assert(offsetof(CFTDZenqMemDbField, MemTableName) == 0 && sizeof(CFTDZenqMemDbField::MemTableName) == 61, "CFTDZenqMemDbField::MemTableName layout");

void RegisterField_CFTDZenqMemDbField() {
  BuildFtdDescribe(&CFTDZenqMemDbField::m_Describe, 0x3009, sizeof(CFTDZenqMemDbField), 61, "CFTDZenqMemDbField",
                   "\xC4\xDA\xB4\xE6\xB1\xED\xB5\xBC\xB3\xF6", kMembers_CFTDZenqMemDbField, kCopies_CFTDZenqMemDbField);
  REGISTER_FIELD(CFTDZenqMemDbField);
}

// ---- CFTDZenqRspInfoField (0x3001)
static constexpr TFieldMember kMembers_CFTDZenqRspInfoField[] = {
    {MT_INT32, 0, 0, 4, "ErrorID"},
    {MT_CHARS, 4, 4, 81, "ErrorMsg"},
};
static constexpr TFieldCopy kCopies_CFTDZenqRspInfoField[] = {
    {0, 0, 4, 4},
    {4, 4, 81, 0},
};
static_assert(sizeof(CFTDZenqRspInfoField) == 88, "CFTDZenqRspInfoField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqRspInfoField) == 85, "CFTDZenqRspInfoField wire size");
static_assert(offsetof(CFTDZenqRspInfoField, ErrorID) == 0 && sizeof(CFTDZenqRspInfoField::ErrorID) == 4, "CFTDZenqRspInfoField::ErrorID layout");
static_assert(offsetof(CFTDZenqRspInfoField, ErrorMsg) == 4 && sizeof(CFTDZenqRspInfoField::ErrorMsg) == 81, "CFTDZenqRspInfoField::ErrorMsg layout");

void RegisterField_CFTDZenqRspInfoField() {
  BuildFtdDescribe(&CFTDZenqRspInfoField::m_Describe, 0x3001, sizeof(CFTDZenqRspInfoField), 85, "CFTDZenqRspInfoField",
                   "\xCF\xEC\xD3\xA6\xD0\xC5\xCF\xA2", kMembers_CFTDZenqRspInfoField, kCopies_CFTDZenqRspInfoField);
  REGISTER_FIELD(CFTDZenqRspInfoField);
}

// ---- CFTDZenqQryOrderField (0x300A)
static constexpr TFieldMember kMembers_CFTDZenqQryOrderField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 16, "UserID"},
    {MT_CHARS, 27, 27, 11, "ExchangeID"},
    {MT_CHARS, 38, 38, 19, "InvestorID"},
    {MT_CHARS, 57, 57, 31, "OrderSysID"},
    {MT_CHARS, 88, 88, 41, "InstrumentID"},
    {MT_CHARS, 129, 129, 1, "OrderStatus"},
    {MT_CHARS, 130, 130, 1, "OrderType"},
    {MT_CHARS, 131, 131, 19, "ClientID"},
};
static constexpr TFieldCopy kCopies_CFTDZenqQryOrderField[] = {
    {0, 0, 150, 0},
};
static_assert(sizeof(CFTDZenqQryOrderField) == 150, "CFTDZenqQryOrderField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqQryOrderField) == 150, "CFTDZenqQryOrderField wire size");
static_assert(offsetof(CFTDZenqQryOrderField, BrokerID) == 0 && sizeof(CFTDZenqQryOrderField::BrokerID) == 11, "CFTDZenqQryOrderField::BrokerID layout");
static_assert(offsetof(CFTDZenqQryOrderField, UserID) == 11 && sizeof(CFTDZenqQryOrderField::UserID) == 16, "CFTDZenqQryOrderField::UserID layout");
static_assert(offsetof(CFTDZenqQryOrderField, ExchangeID) == 27 && sizeof(CFTDZenqQryOrderField::ExchangeID) == 11, "CFTDZenqQryOrderField::ExchangeID layout");
static_assert(offsetof(CFTDZenqQryOrderField, InvestorID) == 38 && sizeof(CFTDZenqQryOrderField::InvestorID) == 19, "CFTDZenqQryOrderField::InvestorID layout");
static_assert(offsetof(CFTDZenqQryOrderField, OrderSysID) == 57 && sizeof(CFTDZenqQryOrderField::OrderSysID) == 31, "CFTDZenqQryOrderField::OrderSysID layout");
static_assert(offsetof(CFTDZenqQryOrderField, InstrumentID) == 88 && sizeof(CFTDZenqQryOrderField::InstrumentID) == 41, "CFTDZenqQryOrderField::InstrumentID layout");
static_assert(offsetof(CFTDZenqQryOrderField, OrderStatus) == 129 && sizeof(CFTDZenqQryOrderField::OrderStatus) == 1, "CFTDZenqQryOrderField::OrderStatus layout");
static_assert(offsetof(CFTDZenqQryOrderField, OrderType) == 130 && sizeof(CFTDZenqQryOrderField::OrderType) == 1, "CFTDZenqQryOrderField::OrderType layout");
static_assert(offsetof(CFTDZenqQryOrderField, ClientID) == 131 && sizeof(CFTDZenqQryOrderField::ClientID) == 19, "CFTDZenqQryOrderField::ClientID layout");

void RegisterField_CFTDZenqQryOrderField() {
  BuildFtdDescribe(&CFTDZenqQryOrderField::m_Describe, 0x300A, sizeof(CFTDZenqQryOrderField), 150, "CFTDZenqQryOrderField",
                   "\xB1\xA8\xB5\xA5\xB2\xE9\xD1\xAF", kMembers_CFTDZenqQryOrderField, kCopies_CFTDZenqQryOrderField);
  REGISTER_FIELD(CFTDZenqQryOrderField);
}

// ---- CFTDZenqQryTradeField (0x300B)
static constexpr TFieldMember kMembers_CFTDZenqQryTradeField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 16, "UserID"},
    {MT_CHARS, 27, 27, 11, "ExchangeID"},
    {MT_CHARS, 38, 38, 19, "InvestorID"},
    {MT_CHARS, 57, 57, 21, "TradeID"},
    {MT_CHARS, 78, 78, 41, "InstrumentID"},
    {MT_CHARS, 119, 119, 19, "ClientID"},
};
static constexpr TFieldCopy kCopies_CFTDZenqQryTradeField[] = {
    {0, 0, 138, 0},
};
static_assert(sizeof(CFTDZenqQryTradeField) == 138, "CFTDZenqQryTradeField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqQryTradeField) == 138, "CFTDZenqQryTradeField wire size");
static_assert(offsetof(CFTDZenqQryTradeField, BrokerID) == 0 && sizeof(CFTDZenqQryTradeField::BrokerID) == 11, "CFTDZenqQryTradeField::BrokerID layout");
static_assert(offsetof(CFTDZenqQryTradeField, UserID) == 11 && sizeof(CFTDZenqQryTradeField::UserID) == 16, "CFTDZenqQryTradeField::UserID layout");
static_assert(offsetof(CFTDZenqQryTradeField, ExchangeID) == 27 && sizeof(CFTDZenqQryTradeField::ExchangeID) == 11, "CFTDZenqQryTradeField::ExchangeID layout");
static_assert(offsetof(CFTDZenqQryTradeField, InvestorID) == 38 && sizeof(CFTDZenqQryTradeField::InvestorID) == 19, "CFTDZenqQryTradeField::InvestorID layout");
static_assert(offsetof(CFTDZenqQryTradeField, TradeID) == 57 && sizeof(CFTDZenqQryTradeField::TradeID) == 21, "CFTDZenqQryTradeField::TradeID layout");
static_assert(offsetof(CFTDZenqQryTradeField, InstrumentID) == 78 && sizeof(CFTDZenqQryTradeField::InstrumentID) == 41, "CFTDZenqQryTradeField::InstrumentID layout");
static_assert(offsetof(CFTDZenqQryTradeField, ClientID) == 119 && sizeof(CFTDZenqQryTradeField::ClientID) == 19, "CFTDZenqQryTradeField::ClientID layout");

void RegisterField_CFTDZenqQryTradeField() {
  BuildFtdDescribe(&CFTDZenqQryTradeField::m_Describe, 0x300B, sizeof(CFTDZenqQryTradeField), 138, "CFTDZenqQryTradeField",
                   "\xB3\xC9\xBD\xBB\xB2\xE9\xD1\xAF", kMembers_CFTDZenqQryTradeField, kCopies_CFTDZenqQryTradeField);
  REGISTER_FIELD(CFTDZenqQryTradeField);
}

// ---- CFTDZenqQryInstrumentField (0x300C)
static constexpr TFieldMember kMembers_CFTDZenqQryInstrumentField[] = {
    {MT_CHARS, 0, 0, 11, "ExchangeID"},
    {MT_CHARS, 11, 11, 13, "ProductID"},
    {MT_CHARS, 24, 24, 41, "InstrumentID"},
    {MT_CHARS, 65, 65, 1, "ProductClass"},
};
static constexpr TFieldCopy kCopies_CFTDZenqQryInstrumentField[] = {
    {0, 0, 66, 0},
};
static_assert(sizeof(CFTDZenqQryInstrumentField) == 66, "CFTDZenqQryInstrumentField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqQryInstrumentField) == 66, "CFTDZenqQryInstrumentField wire size");
static_assert(offsetof(CFTDZenqQryInstrumentField, ExchangeID) == 0 && sizeof(CFTDZenqQryInstrumentField::ExchangeID) == 11, "CFTDZenqQryInstrumentField::ExchangeID layout");
static_assert(offsetof(CFTDZenqQryInstrumentField, ProductID) == 11 && sizeof(CFTDZenqQryInstrumentField::ProductID) == 13, "CFTDZenqQryInstrumentField::ProductID layout");
static_assert(offsetof(CFTDZenqQryInstrumentField, InstrumentID) == 24 && sizeof(CFTDZenqQryInstrumentField::InstrumentID) == 41, "CFTDZenqQryInstrumentField::InstrumentID layout");
static_assert(offsetof(CFTDZenqQryInstrumentField, ProductClass) == 65 && sizeof(CFTDZenqQryInstrumentField::ProductClass) == 1, "CFTDZenqQryInstrumentField::ProductClass layout");

void RegisterField_CFTDZenqQryInstrumentField() {
  BuildFtdDescribe(&CFTDZenqQryInstrumentField::m_Describe, 0x300C, sizeof(CFTDZenqQryInstrumentField), 66, "CFTDZenqQryInstrumentField",
                   "\xBA\xCF\xD4\xBC\xB2\xE9\xD1\xAF", kMembers_CFTDZenqQryInstrumentField, kCopies_CFTDZenqQryInstrumentField);
  REGISTER_FIELD(CFTDZenqQryInstrumentField);
}

// ---- CFTDZenqRspInstrumentField (0x300D)
static constexpr TFieldMember kMembers_CFTDZenqRspInstrumentField[] = {
    {MT_CHARS, 0, 0, 11, "ExchangeID"},
    {MT_CHARS, 11, 11, 13, "ProductID"},
    {MT_CHARS, 24, 24, 41, "ProductName"},
    {MT_CHARS, 65, 65, 41, "InstrumentID"},
    {MT_CHARS, 106, 106, 21, "InstrumentName"},
    {MT_INT32, 128, 127, 4, "DeliveryYear"},
    {MT_INT32, 132, 131, 4, "DeliveryMonth"},
    {MT_INT32, 136, 135, 4, "MaxLimitOrderVolume"},
    {MT_INT32, 140, 139, 4, "MinLimitOrderVolume"},
    {MT_INT32, 144, 143, 4, "MaxMarketOrderVolume"},
    {MT_INT32, 148, 147, 4, "MinMarketOrderVolume"},
    {MT_INT32, 152, 151, 4, "VolumeMultiple"},
    {MT_DOUBLE, 160, 155, 8, "PriceTick"},
    {MT_CHARS, 168, 163, 1, "Currency"},
    {MT_INT32, 172, 164, 4, "LongPosLimit"},
    {MT_INT32, 176, 168, 4, "ShortPosLimit"},
    {MT_DOUBLE, 184, 172, 8, "LowerLimitPrice"},
    {MT_DOUBLE, 192, 180, 8, "UpperLimitPrice"},
    {MT_DOUBLE, 200, 188, 8, "PreSettlementPrice"},
    {MT_CHARS, 208, 196, 1, "InstrumentStatus"},
    {MT_CHARS, 209, 197, 9, "CreateDate"},
    {MT_CHARS, 218, 206, 9, "OpenDate"},
    {MT_CHARS, 227, 215, 9, "ExpireDate"},
    {MT_CHARS, 236, 224, 9, "StartDelivDate"},
    {MT_CHARS, 245, 233, 9, "EndDelivDate"},
    {MT_DOUBLE, 256, 242, 8, "BasisPrice"},
    {MT_INT32, 264, 250, 4, "IsTrading"},
    {MT_CHARS, 268, 254, 41, "UnderlyingInstrID"},
    {MT_INT32, 312, 295, 4, "UnderlyingMultiple"},
    {MT_CHARS, 316, 299, 1, "PositionType"},
    {MT_DOUBLE, 320, 300, 8, "StrikePrice"},
    {MT_CHARS, 328, 308, 1, "OptionsType"},
    {MT_CHARS, 329, 309, 5, "CurrencyID"},
    {MT_CHARS, 334, 314, 1, "ArbiType"},
    {MT_CHARS, 335, 315, 41, "InstrumentID_1"},
    {MT_CHARS, 376, 356, 1, "Direction_1"},
    {MT_DOUBLE, 384, 357, 8, "Ratio_1"},
    {MT_CHARS, 392, 365, 41, "InstrumentID_2"},
    {MT_CHARS, 433, 406, 1, "Direction_2"},
    {MT_DOUBLE, 440, 407, 8, "Ratio_2"},
    {MT_INT32, 448, 415, 4, "AllowDelivPersonOpen"},
    {MT_CHARS, 452, 419, 1, "ProductClass"},
    {MT_CHARS, 453, 420, 31, "Serial"},
};
static constexpr TFieldCopy kCopies_CFTDZenqRspInstrumentField[] = {
    {0, 0, 127, 0},
    {128, 127, 4, 4},
    {132, 131, 4, 4},
    {136, 135, 4, 4},
    {140, 139, 4, 4},
    {144, 143, 4, 4},
    {148, 147, 4, 4},
    {152, 151, 4, 4},
    {160, 155, 8, 8},
    {168, 163, 1, 0},
    {172, 164, 4, 4},
    {176, 168, 4, 4},
    {184, 172, 8, 8},
    {192, 180, 8, 8},
    {200, 188, 8, 8},
    {208, 196, 46, 0},
    {256, 242, 8, 8},
    {264, 250, 4, 4},
    {268, 254, 41, 0},
    {312, 295, 4, 4},
    {316, 299, 1, 0},
    {320, 300, 8, 8},
    {328, 308, 49, 0},
    {384, 357, 8, 8},
    {392, 365, 42, 0},
    {440, 407, 8, 8},
    {448, 415, 4, 4},
    {452, 419, 32, 0},
};
static_assert(sizeof(CFTDZenqRspInstrumentField) == 488, "CFTDZenqRspInstrumentField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqRspInstrumentField) == 451, "CFTDZenqRspInstrumentField wire size");
static_assert(offsetof(CFTDZenqRspInstrumentField, ExchangeID) == 0 && sizeof(CFTDZenqRspInstrumentField::ExchangeID) == 11, "CFTDZenqRspInstrumentField::ExchangeID layout");
static_assert(offsetof(CFTDZenqRspInstrumentField, ProductID) == 11 && sizeof(CFTDZenqRspInstrumentField::ProductID) == 13, "CFTDZenqRspInstrumentField::ProductID layout");
static_assert(offsetof(CFTDZenqRspInstrumentField, ProductName) == 24 && sizeof(CFTDZenqRspInstrumentField::ProductName) == 41, "CFTDZenqRspInstrumentField::ProductName layout");
static_assert(offsetof(CFTDZenqRspInstrumentField, InstrumentID) == 65 && sizeof(CFTDZenqRspInstrumentField::InstrumentID) == 41, "CFTDZenqRspInstrumentField::InstrumentID layout");
static_assert(offsetof(CFTDZenqRspInstrumentField, InstrumentName) == 106 && sizeof(CFTDZenqRspInstrumentField::InstrumentName) == 21, "CFTDZenqRspInstrumentField::InstrumentName layout");
static_assert(offsetof(CFTDZenqRspInstrumentField, DeliveryYear) == 128 && sizeof(CFTDZenqRspInstrumentField::DeliveryYear) == 4, "CFTDZenqRspInstrumentField::DeliveryYear layout");
static_assert(offsetof(CFTDZenqRspInstrumentField, DeliveryMonth) == 132 && sizeof(CFTDZenqRspInstrumentField::DeliveryMonth) == 4, "CFTDZenqRspInstrumentField::DeliveryMonth layout");
static_assert(offsetof(CFTDZenqRspInstrumentField, MaxLimitOrderVolume) == 136 && sizeof(CFTDZenqRspInstrumentField::MaxLimitOrderVolume) == 4, "CFTDZenqRspInstrumentField::MaxLimitOrderVolume layout");
static_assert(offsetof(CFTDZenqRspInstrumentField, MinLimitOrderVolume) == 140 && sizeof(CFTDZenqRspInstrumentField::MinLimitOrderVolume) == 4, "CFTDZenqRspInstrumentField::MinLimitOrderVolume layout");
static_assert(offsetof(CFTDZenqRspInstrumentField, MaxMarketOrderVolume) == 144 && sizeof(CFTDZenqRspInstrumentField::MaxMarketOrderVolume) == 4, "CFTDZenqRspInstrumentField::MaxMarketOrderVolume layout");
static_assert(offsetof(CFTDZenqRspInstrumentField, MinMarketOrderVolume) == 148 && sizeof(CFTDZenqRspInstrumentField::MinMarketOrderVolume) == 4, "CFTDZenqRspInstrumentField::MinMarketOrderVolume layout");
static_assert(offsetof(CFTDZenqRspInstrumentField, VolumeMultiple) == 152 && sizeof(CFTDZenqRspInstrumentField::VolumeMultiple) == 4, "CFTDZenqRspInstrumentField::VolumeMultiple layout");
static_assert(offsetof(CFTDZenqRspInstrumentField, PriceTick) == 160 && sizeof(CFTDZenqRspInstrumentField::PriceTick) == 8, "CFTDZenqRspInstrumentField::PriceTick layout");
static_assert(offsetof(CFTDZenqRspInstrumentField, Currency) == 168 && sizeof(CFTDZenqRspInstrumentField::Currency) == 1, "CFTDZenqRspInstrumentField::Currency layout");
static_assert(offsetof(CFTDZenqRspInstrumentField, LongPosLimit) == 172 && sizeof(CFTDZenqRspInstrumentField::LongPosLimit) == 4, "CFTDZenqRspInstrumentField::LongPosLimit layout");
static_assert(offsetof(CFTDZenqRspInstrumentField, ShortPosLimit) == 176 && sizeof(CFTDZenqRspInstrumentField::ShortPosLimit) == 4, "CFTDZenqRspInstrumentField::ShortPosLimit layout");
static_assert(offsetof(CFTDZenqRspInstrumentField, LowerLimitPrice) == 184 && sizeof(CFTDZenqRspInstrumentField::LowerLimitPrice) == 8, "CFTDZenqRspInstrumentField::LowerLimitPrice layout");
static_assert(offsetof(CFTDZenqRspInstrumentField, UpperLimitPrice) == 192 && sizeof(CFTDZenqRspInstrumentField::UpperLimitPrice) == 8, "CFTDZenqRspInstrumentField::UpperLimitPrice layout");
static_assert(offsetof(CFTDZenqRspInstrumentField, PreSettlementPrice) == 200 && sizeof(CFTDZenqRspInstrumentField::PreSettlementPrice) == 8, "CFTDZenqRspInstrumentField::PreSettlementPrice layout");
static_assert(offsetof(CFTDZenqRspInstrumentField, InstrumentStatus) == 208 && sizeof(CFTDZenqRspInstrumentField::InstrumentStatus) == 1, "CFTDZenqRspInstrumentField::InstrumentStatus layout");
static_assert(offsetof(CFTDZenqRspInstrumentField, CreateDate) == 209 && sizeof(CFTDZenqRspInstrumentField::CreateDate) == 9, "CFTDZenqRspInstrumentField::CreateDate layout");
static_assert(offsetof(CFTDZenqRspInstrumentField, OpenDate) == 218 && sizeof(CFTDZenqRspInstrumentField::OpenDate) == 9, "CFTDZenqRspInstrumentField::OpenDate layout");
static_assert(offsetof(CFTDZenqRspInstrumentField, ExpireDate) == 227 && sizeof(CFTDZenqRspInstrumentField::ExpireDate) == 9, "CFTDZenqRspInstrumentField::ExpireDate layout");
static_assert(offsetof(CFTDZenqRspInstrumentField, StartDelivDate) == 236 && sizeof(CFTDZenqRspInstrumentField::StartDelivDate) == 9, "CFTDZenqRspInstrumentField::StartDelivDate layout");
static_assert(offsetof(CFTDZenqRspInstrumentField, EndDelivDate) == 245 && sizeof(CFTDZenqRspInstrumentField::EndDelivDate) == 9, "CFTDZenqRspInstrumentField::EndDelivDate layout");
static_assert(offsetof(CFTDZenqRspInstrumentField, BasisPrice) == 256 && sizeof(CFTDZenqRspInstrumentField::BasisPrice) == 8, "CFTDZenqRspInstrumentField::BasisPrice layout");
static_assert(offsetof(CFTDZenqRspInstrumentField, IsTrading) == 264 && sizeof(CFTDZenqRspInstrumentField::IsTrading) == 4, "CFTDZenqRspInstrumentField::IsTrading layout");
static_assert(offsetof(CFTDZenqRspInstrumentField, UnderlyingInstrID) == 268 && sizeof(CFTDZenqRspInstrumentField::UnderlyingInstrID) == 41, "CFTDZenqRspInstrumentField::UnderlyingInstrID layout");
static_assert(offsetof(CFTDZenqRspInstrumentField, UnderlyingMultiple) == 312 && sizeof(CFTDZenqRspInstrumentField::UnderlyingMultiple) == 4, "CFTDZenqRspInstrumentField::UnderlyingMultiple layout");
static_assert(offsetof(CFTDZenqRspInstrumentField, PositionType) == 316 && sizeof(CFTDZenqRspInstrumentField::PositionType) == 1, "CFTDZenqRspInstrumentField::PositionType layout");
static_assert(offsetof(CFTDZenqRspInstrumentField, StrikePrice) == 320 && sizeof(CFTDZenqRspInstrumentField::StrikePrice) == 8, "CFTDZenqRspInstrumentField::StrikePrice layout");
static_assert(offsetof(CFTDZenqRspInstrumentField, OptionsType) == 328 && sizeof(CFTDZenqRspInstrumentField::OptionsType) == 1, "CFTDZenqRspInstrumentField::OptionsType layout");
static_assert(offsetof(CFTDZenqRspInstrumentField, CurrencyID) == 329 && sizeof(CFTDZenqRspInstrumentField::CurrencyID) == 5, "CFTDZenqRspInstrumentField::CurrencyID layout");
static_assert(offsetof(CFTDZenqRspInstrumentField, ArbiType) == 334 && sizeof(CFTDZenqRspInstrumentField::ArbiType) == 1, "CFTDZenqRspInstrumentField::ArbiType layout");
static_assert(offsetof(CFTDZenqRspInstrumentField, InstrumentID_1) == 335 && sizeof(CFTDZenqRspInstrumentField::InstrumentID_1) == 41, "CFTDZenqRspInstrumentField::InstrumentID_1 layout");
static_assert(offsetof(CFTDZenqRspInstrumentField, Direction_1) == 376 && sizeof(CFTDZenqRspInstrumentField::Direction_1) == 1, "CFTDZenqRspInstrumentField::Direction_1 layout");
static_assert(offsetof(CFTDZenqRspInstrumentField, Ratio_1) == 384 && sizeof(CFTDZenqRspInstrumentField::Ratio_1) == 8, "CFTDZenqRspInstrumentField::Ratio_1 layout");
static_assert(offsetof(CFTDZenqRspInstrumentField, InstrumentID_2) == 392 && sizeof(CFTDZenqRspInstrumentField::InstrumentID_2) == 41, "CFTDZenqRspInstrumentField::InstrumentID_2 layout");
static_assert(offsetof(CFTDZenqRspInstrumentField, Direction_2) == 433 && sizeof(CFTDZenqRspInstrumentField::Direction_2) == 1, "CFTDZenqRspInstrumentField::Direction_2 layout");
static_assert(offsetof(CFTDZenqRspInstrumentField, Ratio_2) == 440 && sizeof(CFTDZenqRspInstrumentField::Ratio_2) == 8, "CFTDZenqRspInstrumentField::Ratio_2 layout");
static_assert(offsetof(CFTDZenqRspInstrumentField, AllowDelivPersonOpen) == 448 && sizeof(CFTDZenqRspInstrumentField::AllowDelivPersonOpen) == 4, "CFTDZenqRspInstrumentField::AllowDelivPersonOpen layout");
static_assert(offsetof(CFTDZenqRspInstrumentField, ProductClass) == 452 && sizeof(CFTDZenqRspInstrumentField::ProductClass) == 1, "CFTDZenqRspInstrumentField::ProductClass layout");
static_assert(offsetof(CFTDZenqRspInstrumentField, Serial) == 453 && sizeof(CFTDZenqRspInstrumentField::Serial) == 31, "CFTDZenqRspInstrumentField::Serial layout");

void RegisterField_CFTDZenqRspInstrumentField() {
  BuildFtdDescribe(&CFTDZenqRspInstrumentField::m_Describe, 0x300D, sizeof(CFTDZenqRspInstrumentField), 451, "CFTDZenqRspInstrumentField",
                   "\xBA\xCF\xD4\xBC\xB2\xE9\xD1\xAF\xD3\xA6\xB4\xF0", kMembers_CFTDZenqRspInstrumentField, kCopies_CFTDZenqRspInstrumentField);
  REGISTER_FIELD(CFTDZenqRspInstrumentField);
}

// ---- CFTDZenqInstrumentStatusField (0x300E)
static constexpr TFieldMember kMembers_CFTDZenqInstrumentStatusField[] = {
    {MT_CHARS, 0, 0, 11, "ExchangeID"},
    {MT_CHARS, 11, 11, 13, "ProductID"},
    {MT_CHARS, 24, 24, 41, "ProductName"},
    {MT_CHARS, 65, 65, 41, "InstrumentID"},
    {MT_CHARS, 106, 106, 21, "InstrumentName"},
    {MT_INT32, 128, 127, 4, "DeliveryYear"},
    {MT_INT32, 132, 131, 4, "DeliveryMonth"},
    {MT_INT32, 136, 135, 4, "MaxLimitOrderVolume"},
    {MT_INT32, 140, 139, 4, "MinLimitOrderVolume"},
    {MT_INT32, 144, 143, 4, "MaxMarketOrderVolume"},
    {MT_INT32, 148, 147, 4, "MinMarketOrderVolume"},
    {MT_INT32, 152, 151, 4, "VolumeMultiple"},
    {MT_DOUBLE, 160, 155, 8, "PriceTick"},
    {MT_CHARS, 168, 163, 1, "Currency"},
    {MT_INT32, 172, 164, 4, "LongPosLimit"},
    {MT_INT32, 176, 168, 4, "ShortPosLimit"},
    {MT_DOUBLE, 184, 172, 8, "LowerLimitPrice"},
    {MT_DOUBLE, 192, 180, 8, "UpperLimitPrice"},
    {MT_DOUBLE, 200, 188, 8, "PreSettlementPrice"},
    {MT_CHARS, 208, 196, 1, "InstrumentStatus"},
    {MT_CHARS, 209, 197, 9, "CreateDate"},
    {MT_CHARS, 218, 206, 9, "OpenDate"},
    {MT_CHARS, 227, 215, 9, "ExpireDate"},
    {MT_CHARS, 236, 224, 9, "StartDelivDate"},
    {MT_CHARS, 245, 233, 9, "EndDelivDate"},
    {MT_DOUBLE, 256, 242, 8, "BasisPrice"},
    {MT_INT32, 264, 250, 4, "IsTrading"},
    {MT_CHARS, 268, 254, 41, "UnderlyingInstrID"},
    {MT_INT32, 312, 295, 4, "UnderlyingMultiple"},
    {MT_CHARS, 316, 299, 1, "PositionType"},
    {MT_DOUBLE, 320, 300, 8, "StrikePrice"},
    {MT_CHARS, 328, 308, 1, "OptionsType"},
    {MT_CHARS, 329, 309, 5, "CurrencyID"},
    {MT_CHARS, 334, 314, 1, "ArbiType"},
    {MT_CHARS, 335, 315, 41, "InstrumentID_1"},
    {MT_CHARS, 376, 356, 1, "Direction_1"},
    {MT_DOUBLE, 384, 357, 8, "Ratio_1"},
    {MT_CHARS, 392, 365, 41, "InstrumentID_2"},
    {MT_CHARS, 433, 406, 1, "Direction_2"},
    {MT_DOUBLE, 440, 407, 8, "Ratio_2"},
    {MT_CHARS, 448, 415, 9, "EnterDate"},
    {MT_CHARS, 457, 424, 1, "ProductClass"},
};
static constexpr TFieldCopy kCopies_CFTDZenqInstrumentStatusField[] = {
    {0, 0, 127, 0},
    {128, 127, 4, 4},
    {132, 131, 4, 4},
    {136, 135, 4, 4},
    {140, 139, 4, 4},
    {144, 143, 4, 4},
    {148, 147, 4, 4},
    {152, 151, 4, 4},
    {160, 155, 8, 8},
    {168, 163, 1, 0},
    {172, 164, 4, 4},
    {176, 168, 4, 4},
    {184, 172, 8, 8},
    {192, 180, 8, 8},
    {200, 188, 8, 8},
    {208, 196, 46, 0},
    {256, 242, 8, 8},
    {264, 250, 4, 4},
    {268, 254, 41, 0},
    {312, 295, 4, 4},
    {316, 299, 1, 0},
    {320, 300, 8, 8},
    {328, 308, 49, 0},
    {384, 357, 8, 8},
    {392, 365, 42, 0},
    {440, 407, 8, 8},
    {448, 415, 10, 0},
};
static_assert(sizeof(CFTDZenqInstrumentStatusField) == 464, "CFTDZenqInstrumentStatusField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqInstrumentStatusField) == 425, "CFTDZenqInstrumentStatusField wire size");
static_assert(offsetof(CFTDZenqInstrumentStatusField, ExchangeID) == 0 && sizeof(CFTDZenqInstrumentStatusField::ExchangeID) == 11, "CFTDZenqInstrumentStatusField::ExchangeID layout");
static_assert(offsetof(CFTDZenqInstrumentStatusField, ProductID) == 11 && sizeof(CFTDZenqInstrumentStatusField::ProductID) == 13, "CFTDZenqInstrumentStatusField::ProductID layout");
static_assert(offsetof(CFTDZenqInstrumentStatusField, ProductName) == 24 && sizeof(CFTDZenqInstrumentStatusField::ProductName) == 41, "CFTDZenqInstrumentStatusField::ProductName layout");
static_assert(offsetof(CFTDZenqInstrumentStatusField, InstrumentID) == 65 && sizeof(CFTDZenqInstrumentStatusField::InstrumentID) == 41, "CFTDZenqInstrumentStatusField::InstrumentID layout");
static_assert(offsetof(CFTDZenqInstrumentStatusField, InstrumentName) == 106 && sizeof(CFTDZenqInstrumentStatusField::InstrumentName) == 21, "CFTDZenqInstrumentStatusField::InstrumentName layout");
static_assert(offsetof(CFTDZenqInstrumentStatusField, DeliveryYear) == 128 && sizeof(CFTDZenqInstrumentStatusField::DeliveryYear) == 4, "CFTDZenqInstrumentStatusField::DeliveryYear layout");
static_assert(offsetof(CFTDZenqInstrumentStatusField, DeliveryMonth) == 132 && sizeof(CFTDZenqInstrumentStatusField::DeliveryMonth) == 4, "CFTDZenqInstrumentStatusField::DeliveryMonth layout");
static_assert(offsetof(CFTDZenqInstrumentStatusField, MaxLimitOrderVolume) == 136 && sizeof(CFTDZenqInstrumentStatusField::MaxLimitOrderVolume) == 4, "CFTDZenqInstrumentStatusField::MaxLimitOrderVolume layout");
static_assert(offsetof(CFTDZenqInstrumentStatusField, MinLimitOrderVolume) == 140 && sizeof(CFTDZenqInstrumentStatusField::MinLimitOrderVolume) == 4, "CFTDZenqInstrumentStatusField::MinLimitOrderVolume layout");
static_assert(offsetof(CFTDZenqInstrumentStatusField, MaxMarketOrderVolume) == 144 && sizeof(CFTDZenqInstrumentStatusField::MaxMarketOrderVolume) == 4, "CFTDZenqInstrumentStatusField::MaxMarketOrderVolume layout");
static_assert(offsetof(CFTDZenqInstrumentStatusField, MinMarketOrderVolume) == 148 && sizeof(CFTDZenqInstrumentStatusField::MinMarketOrderVolume) == 4, "CFTDZenqInstrumentStatusField::MinMarketOrderVolume layout");
static_assert(offsetof(CFTDZenqInstrumentStatusField, VolumeMultiple) == 152 && sizeof(CFTDZenqInstrumentStatusField::VolumeMultiple) == 4, "CFTDZenqInstrumentStatusField::VolumeMultiple layout");
static_assert(offsetof(CFTDZenqInstrumentStatusField, PriceTick) == 160 && sizeof(CFTDZenqInstrumentStatusField::PriceTick) == 8, "CFTDZenqInstrumentStatusField::PriceTick layout");
static_assert(offsetof(CFTDZenqInstrumentStatusField, Currency) == 168 && sizeof(CFTDZenqInstrumentStatusField::Currency) == 1, "CFTDZenqInstrumentStatusField::Currency layout");
static_assert(offsetof(CFTDZenqInstrumentStatusField, LongPosLimit) == 172 && sizeof(CFTDZenqInstrumentStatusField::LongPosLimit) == 4, "CFTDZenqInstrumentStatusField::LongPosLimit layout");
static_assert(offsetof(CFTDZenqInstrumentStatusField, ShortPosLimit) == 176 && sizeof(CFTDZenqInstrumentStatusField::ShortPosLimit) == 4, "CFTDZenqInstrumentStatusField::ShortPosLimit layout");
static_assert(offsetof(CFTDZenqInstrumentStatusField, LowerLimitPrice) == 184 && sizeof(CFTDZenqInstrumentStatusField::LowerLimitPrice) == 8, "CFTDZenqInstrumentStatusField::LowerLimitPrice layout");
static_assert(offsetof(CFTDZenqInstrumentStatusField, UpperLimitPrice) == 192 && sizeof(CFTDZenqInstrumentStatusField::UpperLimitPrice) == 8, "CFTDZenqInstrumentStatusField::UpperLimitPrice layout");
static_assert(offsetof(CFTDZenqInstrumentStatusField, PreSettlementPrice) == 200 && sizeof(CFTDZenqInstrumentStatusField::PreSettlementPrice) == 8, "CFTDZenqInstrumentStatusField::PreSettlementPrice layout");
static_assert(offsetof(CFTDZenqInstrumentStatusField, InstrumentStatus) == 208 && sizeof(CFTDZenqInstrumentStatusField::InstrumentStatus) == 1, "CFTDZenqInstrumentStatusField::InstrumentStatus layout");
static_assert(offsetof(CFTDZenqInstrumentStatusField, CreateDate) == 209 && sizeof(CFTDZenqInstrumentStatusField::CreateDate) == 9, "CFTDZenqInstrumentStatusField::CreateDate layout");
static_assert(offsetof(CFTDZenqInstrumentStatusField, OpenDate) == 218 && sizeof(CFTDZenqInstrumentStatusField::OpenDate) == 9, "CFTDZenqInstrumentStatusField::OpenDate layout");
static_assert(offsetof(CFTDZenqInstrumentStatusField, ExpireDate) == 227 && sizeof(CFTDZenqInstrumentStatusField::ExpireDate) == 9, "CFTDZenqInstrumentStatusField::ExpireDate layout");
static_assert(offsetof(CFTDZenqInstrumentStatusField, StartDelivDate) == 236 && sizeof(CFTDZenqInstrumentStatusField::StartDelivDate) == 9, "CFTDZenqInstrumentStatusField::StartDelivDate layout");
static_assert(offsetof(CFTDZenqInstrumentStatusField, EndDelivDate) == 245 && sizeof(CFTDZenqInstrumentStatusField::EndDelivDate) == 9, "CFTDZenqInstrumentStatusField::EndDelivDate layout");
static_assert(offsetof(CFTDZenqInstrumentStatusField, BasisPrice) == 256 && sizeof(CFTDZenqInstrumentStatusField::BasisPrice) == 8, "CFTDZenqInstrumentStatusField::BasisPrice layout");
static_assert(offsetof(CFTDZenqInstrumentStatusField, IsTrading) == 264 && sizeof(CFTDZenqInstrumentStatusField::IsTrading) == 4, "CFTDZenqInstrumentStatusField::IsTrading layout");
static_assert(offsetof(CFTDZenqInstrumentStatusField, UnderlyingInstrID) == 268 && sizeof(CFTDZenqInstrumentStatusField::UnderlyingInstrID) == 41, "CFTDZenqInstrumentStatusField::UnderlyingInstrID layout");
static_assert(offsetof(CFTDZenqInstrumentStatusField, UnderlyingMultiple) == 312 && sizeof(CFTDZenqInstrumentStatusField::UnderlyingMultiple) == 4, "CFTDZenqInstrumentStatusField::UnderlyingMultiple layout");
static_assert(offsetof(CFTDZenqInstrumentStatusField, PositionType) == 316 && sizeof(CFTDZenqInstrumentStatusField::PositionType) == 1, "CFTDZenqInstrumentStatusField::PositionType layout");
static_assert(offsetof(CFTDZenqInstrumentStatusField, StrikePrice) == 320 && sizeof(CFTDZenqInstrumentStatusField::StrikePrice) == 8, "CFTDZenqInstrumentStatusField::StrikePrice layout");
static_assert(offsetof(CFTDZenqInstrumentStatusField, OptionsType) == 328 && sizeof(CFTDZenqInstrumentStatusField::OptionsType) == 1, "CFTDZenqInstrumentStatusField::OptionsType layout");
static_assert(offsetof(CFTDZenqInstrumentStatusField, CurrencyID) == 329 && sizeof(CFTDZenqInstrumentStatusField::CurrencyID) == 5, "CFTDZenqInstrumentStatusField::CurrencyID layout");
static_assert(offsetof(CFTDZenqInstrumentStatusField, ArbiType) == 334 && sizeof(CFTDZenqInstrumentStatusField::ArbiType) == 1, "CFTDZenqInstrumentStatusField::ArbiType layout");
static_assert(offsetof(CFTDZenqInstrumentStatusField, InstrumentID_1) == 335 && sizeof(CFTDZenqInstrumentStatusField::InstrumentID_1) == 41, "CFTDZenqInstrumentStatusField::InstrumentID_1 layout");
static_assert(offsetof(CFTDZenqInstrumentStatusField, Direction_1) == 376 && sizeof(CFTDZenqInstrumentStatusField::Direction_1) == 1, "CFTDZenqInstrumentStatusField::Direction_1 layout");
static_assert(offsetof(CFTDZenqInstrumentStatusField, Ratio_1) == 384 && sizeof(CFTDZenqInstrumentStatusField::Ratio_1) == 8, "CFTDZenqInstrumentStatusField::Ratio_1 layout");
static_assert(offsetof(CFTDZenqInstrumentStatusField, InstrumentID_2) == 392 && sizeof(CFTDZenqInstrumentStatusField::InstrumentID_2) == 41, "CFTDZenqInstrumentStatusField::InstrumentID_2 layout");
static_assert(offsetof(CFTDZenqInstrumentStatusField, Direction_2) == 433 && sizeof(CFTDZenqInstrumentStatusField::Direction_2) == 1, "CFTDZenqInstrumentStatusField::Direction_2 layout");
static_assert(offsetof(CFTDZenqInstrumentStatusField, Ratio_2) == 440 && sizeof(CFTDZenqInstrumentStatusField::Ratio_2) == 8, "CFTDZenqInstrumentStatusField::Ratio_2 layout");
static_assert(offsetof(CFTDZenqInstrumentStatusField, EnterDate) == 448 && sizeof(CFTDZenqInstrumentStatusField::EnterDate) == 9, "CFTDZenqInstrumentStatusField::EnterDate layout");
static_assert(offsetof(CFTDZenqInstrumentStatusField, ProductClass) == 457 && sizeof(CFTDZenqInstrumentStatusField::ProductClass) == 1, "CFTDZenqInstrumentStatusField::ProductClass layout");

void RegisterField_CFTDZenqInstrumentStatusField() {
  BuildFtdDescribe(&CFTDZenqInstrumentStatusField::m_Describe, 0x300E, sizeof(CFTDZenqInstrumentStatusField), 425, "CFTDZenqInstrumentStatusField",
                   "\xBA\xCF\xD4\xBC\xD7\xB4\xCC\xAC", kMembers_CFTDZenqInstrumentStatusField, kCopies_CFTDZenqInstrumentStatusField);
  REGISTER_FIELD(CFTDZenqInstrumentStatusField);
}

// ---- CFTDZenqQryInvestorAccountField (0x300F)
static constexpr TFieldMember kMembers_CFTDZenqQryInvestorAccountField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 16, "UserID"},
    {MT_CHARS, 27, 27, 19, "InvestorID"},
};
static constexpr TFieldCopy kCopies_CFTDZenqQryInvestorAccountField[] = {
    {0, 0, 46, 0},
};
static_assert(sizeof(CFTDZenqQryInvestorAccountField) == 46, "CFTDZenqQryInvestorAccountField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqQryInvestorAccountField) == 46, "CFTDZenqQryInvestorAccountField wire size");
static_assert(offsetof(CFTDZenqQryInvestorAccountField, BrokerID) == 0 && sizeof(CFTDZenqQryInvestorAccountField::BrokerID) == 11, "CFTDZenqQryInvestorAccountField::BrokerID layout");
static_assert(offsetof(CFTDZenqQryInvestorAccountField, UserID) == 11 && sizeof(CFTDZenqQryInvestorAccountField::UserID) == 16, "CFTDZenqQryInvestorAccountField::UserID layout");
static_assert(offsetof(CFTDZenqQryInvestorAccountField, InvestorID) == 27 && sizeof(CFTDZenqQryInvestorAccountField::InvestorID) == 19, "CFTDZenqQryInvestorAccountField::InvestorID layout");

void RegisterField_CFTDZenqQryInvestorAccountField() {
  BuildFtdDescribe(&CFTDZenqQryInvestorAccountField::m_Describe, 0x300F, sizeof(CFTDZenqQryInvestorAccountField), 46, "CFTDZenqQryInvestorAccountField",
                   "\xCD\xB6\xD7\xCA\xD5\xDF\xD7\xCA\xBD\xF0\xB2\xE9\xD1\xAF", kMembers_CFTDZenqQryInvestorAccountField, kCopies_CFTDZenqQryInvestorAccountField);
  REGISTER_FIELD(CFTDZenqQryInvestorAccountField);
}

// ---- CFTDZenqRspInvestorAccountField (0x3010)
static constexpr TFieldMember kMembers_CFTDZenqRspInvestorAccountField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 19, "InvestorID"},
    {MT_CHARS, 30, 30, 13, "AccountID"},
    {MT_DOUBLE, 48, 43, 8, "PreBalance"},
    {MT_DOUBLE, 56, 51, 8, "Deposit"},
    {MT_DOUBLE, 64, 59, 8, "Withdraw"},
    {MT_DOUBLE, 72, 67, 8, "FrozenMargin"},
    {MT_DOUBLE, 80, 75, 8, "FrozenFee"},
    {MT_DOUBLE, 88, 83, 8, "FrozenPremium"},
    {MT_DOUBLE, 96, 91, 8, "Fee"},
    {MT_DOUBLE, 104, 99, 8, "CloseProfit"},
    {MT_DOUBLE, 112, 107, 8, "PositionProfit"},
    {MT_DOUBLE, 120, 115, 8, "Available"},
    {MT_DOUBLE, 128, 123, 8, "LongFrozenMargin"},
    {MT_DOUBLE, 136, 131, 8, "ShortFrozenMargin"},
    {MT_DOUBLE, 144, 139, 8, "LongMargin"},
    {MT_DOUBLE, 152, 147, 8, "ShortMargin"},
    {MT_DOUBLE, 160, 155, 8, "ReleaseMargin"},
    {MT_DOUBLE, 168, 163, 8, "DynamicRights"},
    {MT_DOUBLE, 176, 171, 8, "TodayInOut"},
    {MT_DOUBLE, 184, 179, 8, "Margin"},
    {MT_DOUBLE, 192, 187, 8, "Premium"},
    {MT_DOUBLE, 200, 195, 8, "Risk"},
    {MT_DOUBLE, 208, 203, 8, "PreAvailable"},
    {MT_INT32, 216, 211, 4, "TotalFrozenPos"},
    {MT_DOUBLE, 224, 215, 8, "OtherFee"},
    {MT_DOUBLE, 232, 223, 8, "Balance"},
    {MT_DOUBLE, 240, 231, 8, "Mortgage"},
    {MT_CHARS, 248, 239, 5, "Currency"},
    {MT_CHARS, 253, 244, 1, "TradingStatus"},
    {MT_CHARS, 254, 245, 1, "MoneyStatus"},
    {MT_DOUBLE, 256, 246, 8, "PreCurrencyPledge"},
    {MT_DOUBLE, 264, 254, 8, "CurrencyPledgeIn"},
    {MT_DOUBLE, 272, 262, 8, "CurrencyPledgeOut"},
    {MT_DOUBLE, 280, 270, 8, "CurrencyExchangeIn"},
    {MT_DOUBLE, 288, 278, 8, "CurrencyExchangeOut"},
    {MT_DOUBLE, 296, 286, 8, "FrozenMoney"},
    {MT_DOUBLE, 304, 294, 8, "MinGuarntee"},
    {MT_DOUBLE, 312, 302, 8, "WithdrawRatioAllowed"},
    {MT_DOUBLE, 320, 310, 8, "DeliveryMargin"},
    {MT_DOUBLE, 328, 318, 8, "WithdrawAllowed"},
    {MT_DOUBLE, 336, 326, 8, "PreDepositEnd"},
    {MT_DOUBLE, 344, 334, 8, "PreCurrencyPledgeOut"},
    {MT_DOUBLE, 352, 342, 8, "CurrencyUnPledgeIn"},
    {MT_DOUBLE, 360, 350, 8, "CurrencyUnPledgeOut"},
    {MT_CHARS, 368, 358, 1, "HasPosOrTrade"},
    {MT_DOUBLE, 376, 359, 8, "PositionProfitByDeal"},
    {MT_DOUBLE, 384, 367, 8, "CloseProfitByDeal"},
    {MT_CHARS, 392, 375, 21, "MoneyCalcCfg"},
    {MT_DOUBLE, 416, 396, 8, "ExchangeOutFrozenMoney"},
    {MT_DOUBLE, 424, 404, 8, "ExchangeOpenFrozenMoney"},
    {MT_DOUBLE, 432, 412, 8, "MarginExchange"},
    {MT_DOUBLE, 440, 420, 8, "LongMarginExchange"},
    {MT_DOUBLE, 448, 428, 8, "ShortMarginExchange"},
    {MT_DOUBLE, 456, 436, 8, "ReleaseMarginExchange"},
    {MT_DOUBLE, 464, 444, 8, "DeliveryMarginExchange"},
    {MT_DOUBLE, 472, 452, 8, "LongOptionMarketValue"},
    {MT_DOUBLE, 480, 460, 8, "ShortOptionMarketValue"},
    {MT_DOUBLE, 488, 468, 8, "MarketValue"},
    {MT_DOUBLE, 496, 476, 8, "TotalFrozen"},
    {MT_DOUBLE, 504, 484, 8, "PremiumIn"},
    {MT_DOUBLE, 512, 492, 8, "PremiumOut"},
    {MT_DOUBLE, 520, 500, 8, "FrozenExecFee"},
};
static constexpr TFieldCopy kCopies_CFTDZenqRspInvestorAccountField[] = {
    {0, 0, 43, 0},
    {48, 43, 8, 8},
    {56, 51, 8, 8},
    {64, 59, 8, 8},
    {72, 67, 8, 8},
    {80, 75, 8, 8},
    {88, 83, 8, 8},
    {96, 91, 8, 8},
    {104, 99, 8, 8},
    {112, 107, 8, 8},
    {120, 115, 8, 8},
    {128, 123, 8, 8},
    {136, 131, 8, 8},
    {144, 139, 8, 8},
    {152, 147, 8, 8},
    {160, 155, 8, 8},
    {168, 163, 8, 8},
    {176, 171, 8, 8},
    {184, 179, 8, 8},
    {192, 187, 8, 8},
    {200, 195, 8, 8},
    {208, 203, 8, 8},
    {216, 211, 4, 4},
    {224, 215, 8, 8},
    {232, 223, 8, 8},
    {240, 231, 8, 8},
    {248, 239, 7, 0},
    {256, 246, 8, 8},
    {264, 254, 8, 8},
    {272, 262, 8, 8},
    {280, 270, 8, 8},
    {288, 278, 8, 8},
    {296, 286, 8, 8},
    {304, 294, 8, 8},
    {312, 302, 8, 8},
    {320, 310, 8, 8},
    {328, 318, 8, 8},
    {336, 326, 8, 8},
    {344, 334, 8, 8},
    {352, 342, 8, 8},
    {360, 350, 8, 8},
    {368, 358, 1, 0},
    {376, 359, 8, 8},
    {384, 367, 8, 8},
    {392, 375, 21, 0},
    {416, 396, 8, 8},
    {424, 404, 8, 8},
    {432, 412, 8, 8},
    {440, 420, 8, 8},
    {448, 428, 8, 8},
    {456, 436, 8, 8},
    {464, 444, 8, 8},
    {472, 452, 8, 8},
    {480, 460, 8, 8},
    {488, 468, 8, 8},
    {496, 476, 8, 8},
    {504, 484, 8, 8},
    {512, 492, 8, 8},
    {520, 500, 8, 8},
};
static_assert(sizeof(CFTDZenqRspInvestorAccountField) == 528, "CFTDZenqRspInvestorAccountField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqRspInvestorAccountField) == 508, "CFTDZenqRspInvestorAccountField wire size");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, BrokerID) == 0 && sizeof(CFTDZenqRspInvestorAccountField::BrokerID) == 11, "CFTDZenqRspInvestorAccountField::BrokerID layout");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, InvestorID) == 11 && sizeof(CFTDZenqRspInvestorAccountField::InvestorID) == 19, "CFTDZenqRspInvestorAccountField::InvestorID layout");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, AccountID) == 30 && sizeof(CFTDZenqRspInvestorAccountField::AccountID) == 13, "CFTDZenqRspInvestorAccountField::AccountID layout");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, PreBalance) == 48 && sizeof(CFTDZenqRspInvestorAccountField::PreBalance) == 8, "CFTDZenqRspInvestorAccountField::PreBalance layout");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, Deposit) == 56 && sizeof(CFTDZenqRspInvestorAccountField::Deposit) == 8, "CFTDZenqRspInvestorAccountField::Deposit layout");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, Withdraw) == 64 && sizeof(CFTDZenqRspInvestorAccountField::Withdraw) == 8, "CFTDZenqRspInvestorAccountField::Withdraw layout");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, FrozenMargin) == 72 && sizeof(CFTDZenqRspInvestorAccountField::FrozenMargin) == 8, "CFTDZenqRspInvestorAccountField::FrozenMargin layout");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, FrozenFee) == 80 && sizeof(CFTDZenqRspInvestorAccountField::FrozenFee) == 8, "CFTDZenqRspInvestorAccountField::FrozenFee layout");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, FrozenPremium) == 88 && sizeof(CFTDZenqRspInvestorAccountField::FrozenPremium) == 8, "CFTDZenqRspInvestorAccountField::FrozenPremium layout");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, Fee) == 96 && sizeof(CFTDZenqRspInvestorAccountField::Fee) == 8, "CFTDZenqRspInvestorAccountField::Fee layout");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, CloseProfit) == 104 && sizeof(CFTDZenqRspInvestorAccountField::CloseProfit) == 8, "CFTDZenqRspInvestorAccountField::CloseProfit layout");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, PositionProfit) == 112 && sizeof(CFTDZenqRspInvestorAccountField::PositionProfit) == 8, "CFTDZenqRspInvestorAccountField::PositionProfit layout");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, Available) == 120 && sizeof(CFTDZenqRspInvestorAccountField::Available) == 8, "CFTDZenqRspInvestorAccountField::Available layout");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, LongFrozenMargin) == 128 && sizeof(CFTDZenqRspInvestorAccountField::LongFrozenMargin) == 8, "CFTDZenqRspInvestorAccountField::LongFrozenMargin layout");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, ShortFrozenMargin) == 136 && sizeof(CFTDZenqRspInvestorAccountField::ShortFrozenMargin) == 8, "CFTDZenqRspInvestorAccountField::ShortFrozenMargin layout");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, LongMargin) == 144 && sizeof(CFTDZenqRspInvestorAccountField::LongMargin) == 8, "CFTDZenqRspInvestorAccountField::LongMargin layout");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, ShortMargin) == 152 && sizeof(CFTDZenqRspInvestorAccountField::ShortMargin) == 8, "CFTDZenqRspInvestorAccountField::ShortMargin layout");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, ReleaseMargin) == 160 && sizeof(CFTDZenqRspInvestorAccountField::ReleaseMargin) == 8, "CFTDZenqRspInvestorAccountField::ReleaseMargin layout");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, DynamicRights) == 168 && sizeof(CFTDZenqRspInvestorAccountField::DynamicRights) == 8, "CFTDZenqRspInvestorAccountField::DynamicRights layout");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, TodayInOut) == 176 && sizeof(CFTDZenqRspInvestorAccountField::TodayInOut) == 8, "CFTDZenqRspInvestorAccountField::TodayInOut layout");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, Margin) == 184 && sizeof(CFTDZenqRspInvestorAccountField::Margin) == 8, "CFTDZenqRspInvestorAccountField::Margin layout");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, Premium) == 192 && sizeof(CFTDZenqRspInvestorAccountField::Premium) == 8, "CFTDZenqRspInvestorAccountField::Premium layout");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, Risk) == 200 && sizeof(CFTDZenqRspInvestorAccountField::Risk) == 8, "CFTDZenqRspInvestorAccountField::Risk layout");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, PreAvailable) == 208 && sizeof(CFTDZenqRspInvestorAccountField::PreAvailable) == 8, "CFTDZenqRspInvestorAccountField::PreAvailable layout");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, TotalFrozenPos) == 216 && sizeof(CFTDZenqRspInvestorAccountField::TotalFrozenPos) == 4, "CFTDZenqRspInvestorAccountField::TotalFrozenPos layout");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, OtherFee) == 224 && sizeof(CFTDZenqRspInvestorAccountField::OtherFee) == 8, "CFTDZenqRspInvestorAccountField::OtherFee layout");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, Balance) == 232 && sizeof(CFTDZenqRspInvestorAccountField::Balance) == 8, "CFTDZenqRspInvestorAccountField::Balance layout");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, Mortgage) == 240 && sizeof(CFTDZenqRspInvestorAccountField::Mortgage) == 8, "CFTDZenqRspInvestorAccountField::Mortgage layout");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, Currency) == 248 && sizeof(CFTDZenqRspInvestorAccountField::Currency) == 5, "CFTDZenqRspInvestorAccountField::Currency layout");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, TradingStatus) == 253 && sizeof(CFTDZenqRspInvestorAccountField::TradingStatus) == 1, "CFTDZenqRspInvestorAccountField::TradingStatus layout");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, MoneyStatus) == 254 && sizeof(CFTDZenqRspInvestorAccountField::MoneyStatus) == 1, "CFTDZenqRspInvestorAccountField::MoneyStatus layout");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, PreCurrencyPledge) == 256 && sizeof(CFTDZenqRspInvestorAccountField::PreCurrencyPledge) == 8, "CFTDZenqRspInvestorAccountField::PreCurrencyPledge layout");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, CurrencyPledgeIn) == 264 && sizeof(CFTDZenqRspInvestorAccountField::CurrencyPledgeIn) == 8, "CFTDZenqRspInvestorAccountField::CurrencyPledgeIn layout");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, CurrencyPledgeOut) == 272 && sizeof(CFTDZenqRspInvestorAccountField::CurrencyPledgeOut) == 8, "CFTDZenqRspInvestorAccountField::CurrencyPledgeOut layout");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, CurrencyExchangeIn) == 280 && sizeof(CFTDZenqRspInvestorAccountField::CurrencyExchangeIn) == 8, "CFTDZenqRspInvestorAccountField::CurrencyExchangeIn layout");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, CurrencyExchangeOut) == 288 && sizeof(CFTDZenqRspInvestorAccountField::CurrencyExchangeOut) == 8, "CFTDZenqRspInvestorAccountField::CurrencyExchangeOut layout");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, FrozenMoney) == 296 && sizeof(CFTDZenqRspInvestorAccountField::FrozenMoney) == 8, "CFTDZenqRspInvestorAccountField::FrozenMoney layout");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, MinGuarntee) == 304 && sizeof(CFTDZenqRspInvestorAccountField::MinGuarntee) == 8, "CFTDZenqRspInvestorAccountField::MinGuarntee layout");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, WithdrawRatioAllowed) == 312 && sizeof(CFTDZenqRspInvestorAccountField::WithdrawRatioAllowed) == 8, "CFTDZenqRspInvestorAccountField::WithdrawRatioAllowed layout");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, DeliveryMargin) == 320 && sizeof(CFTDZenqRspInvestorAccountField::DeliveryMargin) == 8, "CFTDZenqRspInvestorAccountField::DeliveryMargin layout");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, WithdrawAllowed) == 328 && sizeof(CFTDZenqRspInvestorAccountField::WithdrawAllowed) == 8, "CFTDZenqRspInvestorAccountField::WithdrawAllowed layout");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, PreDepositEnd) == 336 && sizeof(CFTDZenqRspInvestorAccountField::PreDepositEnd) == 8, "CFTDZenqRspInvestorAccountField::PreDepositEnd layout");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, PreCurrencyPledgeOut) == 344 && sizeof(CFTDZenqRspInvestorAccountField::PreCurrencyPledgeOut) == 8, "CFTDZenqRspInvestorAccountField::PreCurrencyPledgeOut layout");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, CurrencyUnPledgeIn) == 352 && sizeof(CFTDZenqRspInvestorAccountField::CurrencyUnPledgeIn) == 8, "CFTDZenqRspInvestorAccountField::CurrencyUnPledgeIn layout");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, CurrencyUnPledgeOut) == 360 && sizeof(CFTDZenqRspInvestorAccountField::CurrencyUnPledgeOut) == 8, "CFTDZenqRspInvestorAccountField::CurrencyUnPledgeOut layout");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, HasPosOrTrade) == 368 && sizeof(CFTDZenqRspInvestorAccountField::HasPosOrTrade) == 1, "CFTDZenqRspInvestorAccountField::HasPosOrTrade layout");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, PositionProfitByDeal) == 376 && sizeof(CFTDZenqRspInvestorAccountField::PositionProfitByDeal) == 8, "CFTDZenqRspInvestorAccountField::PositionProfitByDeal layout");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, CloseProfitByDeal) == 384 && sizeof(CFTDZenqRspInvestorAccountField::CloseProfitByDeal) == 8, "CFTDZenqRspInvestorAccountField::CloseProfitByDeal layout");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, MoneyCalcCfg) == 392 && sizeof(CFTDZenqRspInvestorAccountField::MoneyCalcCfg) == 21, "CFTDZenqRspInvestorAccountField::MoneyCalcCfg layout");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, ExchangeOutFrozenMoney) == 416 && sizeof(CFTDZenqRspInvestorAccountField::ExchangeOutFrozenMoney) == 8, "CFTDZenqRspInvestorAccountField::ExchangeOutFrozenMoney layout");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, ExchangeOpenFrozenMoney) == 424 && sizeof(CFTDZenqRspInvestorAccountField::ExchangeOpenFrozenMoney) == 8, "CFTDZenqRspInvestorAccountField::ExchangeOpenFrozenMoney layout");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, MarginExchange) == 432 && sizeof(CFTDZenqRspInvestorAccountField::MarginExchange) == 8, "CFTDZenqRspInvestorAccountField::MarginExchange layout");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, LongMarginExchange) == 440 && sizeof(CFTDZenqRspInvestorAccountField::LongMarginExchange) == 8, "CFTDZenqRspInvestorAccountField::LongMarginExchange layout");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, ShortMarginExchange) == 448 && sizeof(CFTDZenqRspInvestorAccountField::ShortMarginExchange) == 8, "CFTDZenqRspInvestorAccountField::ShortMarginExchange layout");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, ReleaseMarginExchange) == 456 && sizeof(CFTDZenqRspInvestorAccountField::ReleaseMarginExchange) == 8, "CFTDZenqRspInvestorAccountField::ReleaseMarginExchange layout");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, DeliveryMarginExchange) == 464 && sizeof(CFTDZenqRspInvestorAccountField::DeliveryMarginExchange) == 8, "CFTDZenqRspInvestorAccountField::DeliveryMarginExchange layout");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, LongOptionMarketValue) == 472 && sizeof(CFTDZenqRspInvestorAccountField::LongOptionMarketValue) == 8, "CFTDZenqRspInvestorAccountField::LongOptionMarketValue layout");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, ShortOptionMarketValue) == 480 && sizeof(CFTDZenqRspInvestorAccountField::ShortOptionMarketValue) == 8, "CFTDZenqRspInvestorAccountField::ShortOptionMarketValue layout");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, MarketValue) == 488 && sizeof(CFTDZenqRspInvestorAccountField::MarketValue) == 8, "CFTDZenqRspInvestorAccountField::MarketValue layout");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, TotalFrozen) == 496 && sizeof(CFTDZenqRspInvestorAccountField::TotalFrozen) == 8, "CFTDZenqRspInvestorAccountField::TotalFrozen layout");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, PremiumIn) == 504 && sizeof(CFTDZenqRspInvestorAccountField::PremiumIn) == 8, "CFTDZenqRspInvestorAccountField::PremiumIn layout");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, PremiumOut) == 512 && sizeof(CFTDZenqRspInvestorAccountField::PremiumOut) == 8, "CFTDZenqRspInvestorAccountField::PremiumOut layout");
static_assert(offsetof(CFTDZenqRspInvestorAccountField, FrozenExecFee) == 520 && sizeof(CFTDZenqRspInvestorAccountField::FrozenExecFee) == 8, "CFTDZenqRspInvestorAccountField::FrozenExecFee layout");

void RegisterField_CFTDZenqRspInvestorAccountField() {
  BuildFtdDescribe(&CFTDZenqRspInvestorAccountField::m_Describe, 0x3010, sizeof(CFTDZenqRspInvestorAccountField), 508, "CFTDZenqRspInvestorAccountField",
                   "\xCD\xB6\xD7\xCA\xD5\xDF\xD7\xCA\xBD\xF0\xD3\xA6\xB4\xF0", kMembers_CFTDZenqRspInvestorAccountField, kCopies_CFTDZenqRspInvestorAccountField);
  REGISTER_FIELD(CFTDZenqRspInvestorAccountField);
}

// ---- CFTDZenqQryUserInvestorField (0x3011)
static constexpr TFieldMember kMembers_CFTDZenqQryUserInvestorField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 16, "UserID"},
};
static constexpr TFieldCopy kCopies_CFTDZenqQryUserInvestorField[] = {
    {0, 0, 27, 0},
};
static_assert(sizeof(CFTDZenqQryUserInvestorField) == 27, "CFTDZenqQryUserInvestorField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqQryUserInvestorField) == 27, "CFTDZenqQryUserInvestorField wire size");
static_assert(offsetof(CFTDZenqQryUserInvestorField, BrokerID) == 0 && sizeof(CFTDZenqQryUserInvestorField::BrokerID) == 11, "CFTDZenqQryUserInvestorField::BrokerID layout");
static_assert(offsetof(CFTDZenqQryUserInvestorField, UserID) == 11 && sizeof(CFTDZenqQryUserInvestorField::UserID) == 16, "CFTDZenqQryUserInvestorField::UserID layout");

void RegisterField_CFTDZenqQryUserInvestorField() {
  BuildFtdDescribe(&CFTDZenqQryUserInvestorField::m_Describe, 0x3011, sizeof(CFTDZenqQryUserInvestorField), 27, "CFTDZenqQryUserInvestorField",
                   "\xBF\xC9\xD3\xC3\xCD\xB6\xD7\xCA\xD5\xDF\xB2\xE9\xD1\xAF", kMembers_CFTDZenqQryUserInvestorField, kCopies_CFTDZenqQryUserInvestorField);
  REGISTER_FIELD(CFTDZenqQryUserInvestorField);
}

// ---- CFTDZenqRspUserInvestorField (0x3012)
static constexpr TFieldMember kMembers_CFTDZenqRspUserInvestorField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 16, "UserID"},
    {MT_CHARS, 27, 27, 19, "InvestorID"},
    {MT_CHARS, 46, 46, 1, "GrantFuncSet"},
    {MT_CHARS, 47, 47, 31, "InvestorName"},
    {MT_CHARS, 78, 78, 41, "InstituteCode"},
    {MT_CHARS, 119, 119, 41, "Department"},
    {MT_CHARS, 160, 160, 1, "ClientStatus"},
    {MT_CHARS, 161, 161, 51, "IdentifiedCardNo"},
    {MT_CHARS, 212, 212, 16, "IdentifiedCardType"},
    {MT_CHARS, 228, 228, 1, "TradingRight"},
    {MT_CHARS, 229, 229, 1, "InvestorType"},
    {MT_CHARS, 230, 230, 41, "DelegatePassword"},
    {MT_CHARS, 271, 271, 41, "TradePassword"},
    {MT_CHARS, 312, 312, 18, "MobilePhone"},
    {MT_CHARS, 330, 330, 9, "OpenAccountDate"},
    {MT_CHARS, 339, 339, 18, "Phone"},
    {MT_INT32, 360, 357, 4, "IsActive"},
    {MT_CHARS, 364, 361, 66, "Address"},
};
static constexpr TFieldCopy kCopies_CFTDZenqRspUserInvestorField[] = {
    {0, 0, 357, 0},
    {360, 357, 4, 4},
    {364, 361, 66, 0},
};
static_assert(sizeof(CFTDZenqRspUserInvestorField) == 432, "CFTDZenqRspUserInvestorField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqRspUserInvestorField) == 427, "CFTDZenqRspUserInvestorField wire size");
static_assert(offsetof(CFTDZenqRspUserInvestorField, BrokerID) == 0 && sizeof(CFTDZenqRspUserInvestorField::BrokerID) == 11, "CFTDZenqRspUserInvestorField::BrokerID layout");
static_assert(offsetof(CFTDZenqRspUserInvestorField, UserID) == 11 && sizeof(CFTDZenqRspUserInvestorField::UserID) == 16, "CFTDZenqRspUserInvestorField::UserID layout");
static_assert(offsetof(CFTDZenqRspUserInvestorField, InvestorID) == 27 && sizeof(CFTDZenqRspUserInvestorField::InvestorID) == 19, "CFTDZenqRspUserInvestorField::InvestorID layout");
static_assert(offsetof(CFTDZenqRspUserInvestorField, GrantFuncSet) == 46 && sizeof(CFTDZenqRspUserInvestorField::GrantFuncSet) == 1, "CFTDZenqRspUserInvestorField::GrantFuncSet layout");
static_assert(offsetof(CFTDZenqRspUserInvestorField, InvestorName) == 47 && sizeof(CFTDZenqRspUserInvestorField::InvestorName) == 31, "CFTDZenqRspUserInvestorField::InvestorName layout");
static_assert(offsetof(CFTDZenqRspUserInvestorField, InstituteCode) == 78 && sizeof(CFTDZenqRspUserInvestorField::InstituteCode) == 41, "CFTDZenqRspUserInvestorField::InstituteCode layout");
static_assert(offsetof(CFTDZenqRspUserInvestorField, Department) == 119 && sizeof(CFTDZenqRspUserInvestorField::Department) == 41, "CFTDZenqRspUserInvestorField::Department layout");
static_assert(offsetof(CFTDZenqRspUserInvestorField, ClientStatus) == 160 && sizeof(CFTDZenqRspUserInvestorField::ClientStatus) == 1, "CFTDZenqRspUserInvestorField::ClientStatus layout");
static_assert(offsetof(CFTDZenqRspUserInvestorField, IdentifiedCardNo) == 161 && sizeof(CFTDZenqRspUserInvestorField::IdentifiedCardNo) == 51, "CFTDZenqRspUserInvestorField::IdentifiedCardNo layout");
static_assert(offsetof(CFTDZenqRspUserInvestorField, IdentifiedCardType) == 212 && sizeof(CFTDZenqRspUserInvestorField::IdentifiedCardType) == 16, "CFTDZenqRspUserInvestorField::IdentifiedCardType layout");
static_assert(offsetof(CFTDZenqRspUserInvestorField, TradingRight) == 228 && sizeof(CFTDZenqRspUserInvestorField::TradingRight) == 1, "CFTDZenqRspUserInvestorField::TradingRight layout");
static_assert(offsetof(CFTDZenqRspUserInvestorField, InvestorType) == 229 && sizeof(CFTDZenqRspUserInvestorField::InvestorType) == 1, "CFTDZenqRspUserInvestorField::InvestorType layout");
static_assert(offsetof(CFTDZenqRspUserInvestorField, DelegatePassword) == 230 && sizeof(CFTDZenqRspUserInvestorField::DelegatePassword) == 41, "CFTDZenqRspUserInvestorField::DelegatePassword layout");
static_assert(offsetof(CFTDZenqRspUserInvestorField, TradePassword) == 271 && sizeof(CFTDZenqRspUserInvestorField::TradePassword) == 41, "CFTDZenqRspUserInvestorField::TradePassword layout");
static_assert(offsetof(CFTDZenqRspUserInvestorField, MobilePhone) == 312 && sizeof(CFTDZenqRspUserInvestorField::MobilePhone) == 18, "CFTDZenqRspUserInvestorField::MobilePhone layout");
static_assert(offsetof(CFTDZenqRspUserInvestorField, OpenAccountDate) == 330 && sizeof(CFTDZenqRspUserInvestorField::OpenAccountDate) == 9, "CFTDZenqRspUserInvestorField::OpenAccountDate layout");
static_assert(offsetof(CFTDZenqRspUserInvestorField, Phone) == 339 && sizeof(CFTDZenqRspUserInvestorField::Phone) == 18, "CFTDZenqRspUserInvestorField::Phone layout");
static_assert(offsetof(CFTDZenqRspUserInvestorField, IsActive) == 360 && sizeof(CFTDZenqRspUserInvestorField::IsActive) == 4, "CFTDZenqRspUserInvestorField::IsActive layout");
static_assert(offsetof(CFTDZenqRspUserInvestorField, Address) == 364 && sizeof(CFTDZenqRspUserInvestorField::Address) == 66, "CFTDZenqRspUserInvestorField::Address layout");

void RegisterField_CFTDZenqRspUserInvestorField() {
  BuildFtdDescribe(&CFTDZenqRspUserInvestorField::m_Describe, 0x3012, sizeof(CFTDZenqRspUserInvestorField), 427, "CFTDZenqRspUserInvestorField",
                   "\xBF\xC9\xD3\xC3\xCD\xB6\xD7\xCA\xD5\xDF", kMembers_CFTDZenqRspUserInvestorField, kCopies_CFTDZenqRspUserInvestorField);
  REGISTER_FIELD(CFTDZenqRspUserInvestorField);
}

// ---- CFTDZenqQryTradingCodeField (0x3013)
static constexpr TFieldMember kMembers_CFTDZenqQryTradingCodeField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 16, "UserID"},
    {MT_CHARS, 27, 27, 19, "InvestorID"},
    {MT_CHARS, 46, 46, 11, "ExchangeID"},
    {MT_CHARS, 57, 57, 19, "ClientID"},
};
static constexpr TFieldCopy kCopies_CFTDZenqQryTradingCodeField[] = {
    {0, 0, 76, 0},
};
static_assert(sizeof(CFTDZenqQryTradingCodeField) == 76, "CFTDZenqQryTradingCodeField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqQryTradingCodeField) == 76, "CFTDZenqQryTradingCodeField wire size");
static_assert(offsetof(CFTDZenqQryTradingCodeField, BrokerID) == 0 && sizeof(CFTDZenqQryTradingCodeField::BrokerID) == 11, "CFTDZenqQryTradingCodeField::BrokerID layout");
static_assert(offsetof(CFTDZenqQryTradingCodeField, UserID) == 11 && sizeof(CFTDZenqQryTradingCodeField::UserID) == 16, "CFTDZenqQryTradingCodeField::UserID layout");
static_assert(offsetof(CFTDZenqQryTradingCodeField, InvestorID) == 27 && sizeof(CFTDZenqQryTradingCodeField::InvestorID) == 19, "CFTDZenqQryTradingCodeField::InvestorID layout");
static_assert(offsetof(CFTDZenqQryTradingCodeField, ExchangeID) == 46 && sizeof(CFTDZenqQryTradingCodeField::ExchangeID) == 11, "CFTDZenqQryTradingCodeField::ExchangeID layout");
static_assert(offsetof(CFTDZenqQryTradingCodeField, ClientID) == 57 && sizeof(CFTDZenqQryTradingCodeField::ClientID) == 19, "CFTDZenqQryTradingCodeField::ClientID layout");

void RegisterField_CFTDZenqQryTradingCodeField() {
  BuildFtdDescribe(&CFTDZenqQryTradingCodeField::m_Describe, 0x3013, sizeof(CFTDZenqQryTradingCodeField), 76, "CFTDZenqQryTradingCodeField",
                   "\xBD\xBB\xD2\xD7\xB1\xE0\xC2\xEB\xB2\xE9\xD1\xAF", kMembers_CFTDZenqQryTradingCodeField, kCopies_CFTDZenqQryTradingCodeField);
  REGISTER_FIELD(CFTDZenqQryTradingCodeField);
}

// ---- CFTDZenqRspTradingCodeField (0x3014)
static constexpr TFieldMember kMembers_CFTDZenqRspTradingCodeField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 11, "ExchangeID"},
    {MT_CHARS, 22, 22, 19, "InvestorID"},
    {MT_CHARS, 41, 41, 19, "ClientID"},
    {MT_CHARS, 60, 60, 1, "ClientRight"},
    {MT_CHARS, 61, 61, 1, "ClientHedgeFlag"},
    {MT_CHARS, 62, 62, 1, "IsActive"},
};
static constexpr TFieldCopy kCopies_CFTDZenqRspTradingCodeField[] = {
    {0, 0, 63, 0},
};
static_assert(sizeof(CFTDZenqRspTradingCodeField) == 63, "CFTDZenqRspTradingCodeField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqRspTradingCodeField) == 63, "CFTDZenqRspTradingCodeField wire size");
static_assert(offsetof(CFTDZenqRspTradingCodeField, BrokerID) == 0 && sizeof(CFTDZenqRspTradingCodeField::BrokerID) == 11, "CFTDZenqRspTradingCodeField::BrokerID layout");
static_assert(offsetof(CFTDZenqRspTradingCodeField, ExchangeID) == 11 && sizeof(CFTDZenqRspTradingCodeField::ExchangeID) == 11, "CFTDZenqRspTradingCodeField::ExchangeID layout");
static_assert(offsetof(CFTDZenqRspTradingCodeField, InvestorID) == 22 && sizeof(CFTDZenqRspTradingCodeField::InvestorID) == 19, "CFTDZenqRspTradingCodeField::InvestorID layout");
static_assert(offsetof(CFTDZenqRspTradingCodeField, ClientID) == 41 && sizeof(CFTDZenqRspTradingCodeField::ClientID) == 19, "CFTDZenqRspTradingCodeField::ClientID layout");
static_assert(offsetof(CFTDZenqRspTradingCodeField, ClientRight) == 60 && sizeof(CFTDZenqRspTradingCodeField::ClientRight) == 1, "CFTDZenqRspTradingCodeField::ClientRight layout");
static_assert(offsetof(CFTDZenqRspTradingCodeField, ClientHedgeFlag) == 61 && sizeof(CFTDZenqRspTradingCodeField::ClientHedgeFlag) == 1, "CFTDZenqRspTradingCodeField::ClientHedgeFlag layout");
static_assert(offsetof(CFTDZenqRspTradingCodeField, IsActive) == 62 && sizeof(CFTDZenqRspTradingCodeField::IsActive) == 1, "CFTDZenqRspTradingCodeField::IsActive layout");

void RegisterField_CFTDZenqRspTradingCodeField() {
  BuildFtdDescribe(&CFTDZenqRspTradingCodeField::m_Describe, 0x3014, sizeof(CFTDZenqRspTradingCodeField), 63, "CFTDZenqRspTradingCodeField",
                   "\xBD\xBB\xD2\xD7\xB1\xE0\xC2\xEB\xB2\xE9\xD1\xAF", kMembers_CFTDZenqRspTradingCodeField, kCopies_CFTDZenqRspTradingCodeField);
  REGISTER_FIELD(CFTDZenqRspTradingCodeField);
}

// ---- CFTDZenqQryExchangeField (0x3015)
static constexpr TFieldMember kMembers_CFTDZenqQryExchangeField[] = {
    {MT_CHARS, 0, 0, 11, "ExchangeID"},
};
static constexpr TFieldCopy kCopies_CFTDZenqQryExchangeField[] = {
    {0, 0, 11, 0},
};
static_assert(sizeof(CFTDZenqQryExchangeField) == 11, "CFTDZenqQryExchangeField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqQryExchangeField) == 11, "CFTDZenqQryExchangeField wire size");
static_assert(offsetof(CFTDZenqQryExchangeField, ExchangeID) == 0 && sizeof(CFTDZenqQryExchangeField::ExchangeID) == 11, "CFTDZenqQryExchangeField::ExchangeID layout");

void RegisterField_CFTDZenqQryExchangeField() {
  BuildFtdDescribe(&CFTDZenqQryExchangeField::m_Describe, 0x3015, sizeof(CFTDZenqQryExchangeField), 11, "CFTDZenqQryExchangeField",
                   "\xBD\xBB\xD2\xD7\xCB\xF9\xB2\xE9\xD1\xAF\xC7\xEB\xC7\xF3", kMembers_CFTDZenqQryExchangeField, kCopies_CFTDZenqQryExchangeField);
  REGISTER_FIELD(CFTDZenqQryExchangeField);
}

// ---- CFTDZenqRspExchangeField (0x3016)
static constexpr TFieldMember kMembers_CFTDZenqRspExchangeField[] = {
    {MT_CHARS, 0, 0, 11, "ExchangeID"},
    {MT_CHARS, 11, 11, 31, "ExchangeName"},
};
static constexpr TFieldCopy kCopies_CFTDZenqRspExchangeField[] = {
    {0, 0, 42, 0},
};
static_assert(sizeof(CFTDZenqRspExchangeField) == 42, "CFTDZenqRspExchangeField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqRspExchangeField) == 42, "CFTDZenqRspExchangeField wire size");
static_assert(offsetof(CFTDZenqRspExchangeField, ExchangeID) == 0 && sizeof(CFTDZenqRspExchangeField::ExchangeID) == 11, "CFTDZenqRspExchangeField::ExchangeID layout");
static_assert(offsetof(CFTDZenqRspExchangeField, ExchangeName) == 11 && sizeof(CFTDZenqRspExchangeField::ExchangeName) == 31, "CFTDZenqRspExchangeField::ExchangeName layout");

void RegisterField_CFTDZenqRspExchangeField() {
  BuildFtdDescribe(&CFTDZenqRspExchangeField::m_Describe, 0x3016, sizeof(CFTDZenqRspExchangeField), 42, "CFTDZenqRspExchangeField",
                   "\xBD\xBB\xD2\xD7\xCB\xF9\xB2\xE9\xD1\xAF\xD3\xA6\xB4\xF0", kMembers_CFTDZenqRspExchangeField, kCopies_CFTDZenqRspExchangeField);
  REGISTER_FIELD(CFTDZenqRspExchangeField);
}

// ---- CFTDZenqQryInvestorPositionField (0x3017)
static constexpr TFieldMember kMembers_CFTDZenqQryInvestorPositionField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 16, "UserID"},
    {MT_CHARS, 27, 27, 11, "ExchangeID"},
    {MT_CHARS, 38, 38, 19, "InvestorID"},
    {MT_CHARS, 57, 57, 41, "InstrumentID"},
    {MT_CHARS, 98, 98, 19, "ClientID"},
};
static constexpr TFieldCopy kCopies_CFTDZenqQryInvestorPositionField[] = {
    {0, 0, 117, 0},
};
static_assert(sizeof(CFTDZenqQryInvestorPositionField) == 117, "CFTDZenqQryInvestorPositionField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqQryInvestorPositionField) == 117, "CFTDZenqQryInvestorPositionField wire size");
static_assert(offsetof(CFTDZenqQryInvestorPositionField, BrokerID) == 0 && sizeof(CFTDZenqQryInvestorPositionField::BrokerID) == 11, "CFTDZenqQryInvestorPositionField::BrokerID layout");
static_assert(offsetof(CFTDZenqQryInvestorPositionField, UserID) == 11 && sizeof(CFTDZenqQryInvestorPositionField::UserID) == 16, "CFTDZenqQryInvestorPositionField::UserID layout");
static_assert(offsetof(CFTDZenqQryInvestorPositionField, ExchangeID) == 27 && sizeof(CFTDZenqQryInvestorPositionField::ExchangeID) == 11, "CFTDZenqQryInvestorPositionField::ExchangeID layout");
static_assert(offsetof(CFTDZenqQryInvestorPositionField, InvestorID) == 38 && sizeof(CFTDZenqQryInvestorPositionField::InvestorID) == 19, "CFTDZenqQryInvestorPositionField::InvestorID layout");
static_assert(offsetof(CFTDZenqQryInvestorPositionField, InstrumentID) == 57 && sizeof(CFTDZenqQryInvestorPositionField::InstrumentID) == 41, "CFTDZenqQryInvestorPositionField::InstrumentID layout");
static_assert(offsetof(CFTDZenqQryInvestorPositionField, ClientID) == 98 && sizeof(CFTDZenqQryInvestorPositionField::ClientID) == 19, "CFTDZenqQryInvestorPositionField::ClientID layout");

void RegisterField_CFTDZenqQryInvestorPositionField() {
  BuildFtdDescribe(&CFTDZenqQryInvestorPositionField::m_Describe, 0x3017, sizeof(CFTDZenqQryInvestorPositionField), 117, "CFTDZenqQryInvestorPositionField",
                   "\xCD\xB6\xD7\xCA\xD5\xDF\xB3\xD6\xB2\xD6\xB2\xE9\xD1\xAF\xC7\xEB\xC7\xF3", kMembers_CFTDZenqQryInvestorPositionField, kCopies_CFTDZenqQryInvestorPositionField);
  REGISTER_FIELD(CFTDZenqQryInvestorPositionField);
}

// ---- CFTDZenqRspInvestorPositionField (0x3018)
static constexpr TFieldMember kMembers_CFTDZenqRspInvestorPositionField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 11, "ExchangeID"},
    {MT_CHARS, 22, 22, 19, "InvestorID"},
    {MT_CHARS, 41, 41, 41, "InstrumentID"},
    {MT_CHARS, 82, 82, 19, "ClientID"},
    {MT_CHARS, 101, 101, 1, "Direction"},
    {MT_CHARS, 102, 102, 1, "HedgeFlag"},
    {MT_DOUBLE, 104, 103, 8, "PreSettlementPrice"},
    {MT_INT32, 112, 111, 4, "PrePosition"},
    {MT_INT32, 116, 115, 4, "Position"},
    {MT_INT32, 120, 119, 4, "OpenPosition"},
    {MT_INT32, 124, 123, 4, "ClosePosition"},
    {MT_INT32, 128, 127, 4, "LegPosition"},
    {MT_INT32, 132, 131, 4, "CombPosition"},
    {MT_INT32, 136, 135, 4, "YdPositionRemain"},
    {MT_INT32, 140, 139, 4, "TodayPositionRemain"},
    {MT_INT32, 144, 143, 4, "FrozenOpenPosition"},
    {MT_INT32, 148, 147, 4, "FrozenClosingPosition"},
    {MT_INT32, 152, 151, 4, "FrozenClosingYdPosition"},
    {MT_INT32, 156, 155, 4, "FrozenClosingTodayPosition"},
    {MT_INT32, 160, 159, 4, "FrozenExecPosition"},
    {MT_INT32, 164, 163, 4, "FrozenAbandonExecPosition"},
    {MT_DOUBLE, 168, 167, 8, "UsedMargin"},
    {MT_DOUBLE, 176, 175, 8, "FrozenMargin"},
    {MT_DOUBLE, 184, 183, 8, "LegUsedMargin"},
    {MT_DOUBLE, 192, 191, 8, "LegFrozenMargin"},
    {MT_DOUBLE, 200, 199, 8, "CombUsedMargin"},
    {MT_DOUBLE, 208, 207, 8, "CombFrozenMargin"},
    {MT_DOUBLE, 216, 215, 8, "UsedMarginExchange"},
    {MT_DOUBLE, 224, 223, 8, "LegUsedMarginExchange"},
    {MT_DOUBLE, 232, 231, 8, "CombUsedMarginExchange"},
    {MT_DOUBLE, 240, 239, 8, "PositionCostByDeal"},
    {MT_DOUBLE, 248, 247, 8, "PositionCostBySettl"},
    {MT_DOUBLE, 256, 255, 8, "PositionProfitPrice"},
    {MT_DOUBLE, 264, 263, 8, "CloseProfitBySettl"},
    {MT_DOUBLE, 272, 271, 8, "CloseProfitByDeal"},
    {MT_DOUBLE, 280, 279, 8, "PositionProfitBySettl"},
    {MT_DOUBLE, 288, 287, 8, "PositionProfitByDeal"},
    {MT_CHARS, 296, 295, 5, "Currency"},
    {MT_DOUBLE, 304, 300, 8, "OptMarketValue"},
    {MT_DOUBLE, 312, 308, 8, "TASPositionCost"},
    {MT_INT32, 320, 316, 4, "TASPosition"},
    {MT_DOUBLE, 328, 320, 8, "InOutTheMoneyValue"},
    {MT_INT32, 336, 328, 4, "TodayFrozenExecPosition"},
    {MT_INT32, 340, 332, 4, "YdFrozenExecPosition"},
    {MT_INT32, 344, 336, 4, "TodayFrozenAbandonExecPosition"},
    {MT_INT32, 348, 340, 4, "YdFrozenAbandonExecPosition"},
};
static constexpr TFieldCopy kCopies_CFTDZenqRspInvestorPositionField[] = {
    {0, 0, 103, 0},
    {104, 103, 8, 8},
    {112, 111, 4, 4},
    {116, 115, 4, 4},
    {120, 119, 4, 4},
    {124, 123, 4, 4},
    {128, 127, 4, 4},
    {132, 131, 4, 4},
    {136, 135, 4, 4},
    {140, 139, 4, 4},
    {144, 143, 4, 4},
    {148, 147, 4, 4},
    {152, 151, 4, 4},
    {156, 155, 4, 4},
    {160, 159, 4, 4},
    {164, 163, 4, 4},
    {168, 167, 8, 8},
    {176, 175, 8, 8},
    {184, 183, 8, 8},
    {192, 191, 8, 8},
    {200, 199, 8, 8},
    {208, 207, 8, 8},
    {216, 215, 8, 8},
    {224, 223, 8, 8},
    {232, 231, 8, 8},
    {240, 239, 8, 8},
    {248, 247, 8, 8},
    {256, 255, 8, 8},
    {264, 263, 8, 8},
    {272, 271, 8, 8},
    {280, 279, 8, 8},
    {288, 287, 8, 8},
    {296, 295, 5, 0},
    {304, 300, 8, 8},
    {312, 308, 8, 8},
    {320, 316, 4, 4},
    {328, 320, 8, 8},
    {336, 328, 4, 4},
    {340, 332, 4, 4},
    {344, 336, 4, 4},
    {348, 340, 4, 4},
};
static_assert(sizeof(CFTDZenqRspInvestorPositionField) == 352, "CFTDZenqRspInvestorPositionField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqRspInvestorPositionField) == 344, "CFTDZenqRspInvestorPositionField wire size");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, BrokerID) == 0 && sizeof(CFTDZenqRspInvestorPositionField::BrokerID) == 11, "CFTDZenqRspInvestorPositionField::BrokerID layout");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, ExchangeID) == 11 && sizeof(CFTDZenqRspInvestorPositionField::ExchangeID) == 11, "CFTDZenqRspInvestorPositionField::ExchangeID layout");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, InvestorID) == 22 && sizeof(CFTDZenqRspInvestorPositionField::InvestorID) == 19, "CFTDZenqRspInvestorPositionField::InvestorID layout");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, InstrumentID) == 41 && sizeof(CFTDZenqRspInvestorPositionField::InstrumentID) == 41, "CFTDZenqRspInvestorPositionField::InstrumentID layout");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, ClientID) == 82 && sizeof(CFTDZenqRspInvestorPositionField::ClientID) == 19, "CFTDZenqRspInvestorPositionField::ClientID layout");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, Direction) == 101 && sizeof(CFTDZenqRspInvestorPositionField::Direction) == 1, "CFTDZenqRspInvestorPositionField::Direction layout");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, HedgeFlag) == 102 && sizeof(CFTDZenqRspInvestorPositionField::HedgeFlag) == 1, "CFTDZenqRspInvestorPositionField::HedgeFlag layout");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, PreSettlementPrice) == 104 && sizeof(CFTDZenqRspInvestorPositionField::PreSettlementPrice) == 8, "CFTDZenqRspInvestorPositionField::PreSettlementPrice layout");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, PrePosition) == 112 && sizeof(CFTDZenqRspInvestorPositionField::PrePosition) == 4, "CFTDZenqRspInvestorPositionField::PrePosition layout");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, Position) == 116 && sizeof(CFTDZenqRspInvestorPositionField::Position) == 4, "CFTDZenqRspInvestorPositionField::Position layout");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, OpenPosition) == 120 && sizeof(CFTDZenqRspInvestorPositionField::OpenPosition) == 4, "CFTDZenqRspInvestorPositionField::OpenPosition layout");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, ClosePosition) == 124 && sizeof(CFTDZenqRspInvestorPositionField::ClosePosition) == 4, "CFTDZenqRspInvestorPositionField::ClosePosition layout");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, LegPosition) == 128 && sizeof(CFTDZenqRspInvestorPositionField::LegPosition) == 4, "CFTDZenqRspInvestorPositionField::LegPosition layout");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, CombPosition) == 132 && sizeof(CFTDZenqRspInvestorPositionField::CombPosition) == 4, "CFTDZenqRspInvestorPositionField::CombPosition layout");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, YdPositionRemain) == 136 && sizeof(CFTDZenqRspInvestorPositionField::YdPositionRemain) == 4, "CFTDZenqRspInvestorPositionField::YdPositionRemain layout");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, TodayPositionRemain) == 140 && sizeof(CFTDZenqRspInvestorPositionField::TodayPositionRemain) == 4, "CFTDZenqRspInvestorPositionField::TodayPositionRemain layout");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, FrozenOpenPosition) == 144 && sizeof(CFTDZenqRspInvestorPositionField::FrozenOpenPosition) == 4, "CFTDZenqRspInvestorPositionField::FrozenOpenPosition layout");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, FrozenClosingPosition) == 148 && sizeof(CFTDZenqRspInvestorPositionField::FrozenClosingPosition) == 4, "CFTDZenqRspInvestorPositionField::FrozenClosingPosition layout");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, FrozenClosingYdPosition) == 152 && sizeof(CFTDZenqRspInvestorPositionField::FrozenClosingYdPosition) == 4, "CFTDZenqRspInvestorPositionField::FrozenClosingYdPosition layout");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, FrozenClosingTodayPosition) == 156 && sizeof(CFTDZenqRspInvestorPositionField::FrozenClosingTodayPosition) == 4, "CFTDZenqRspInvestorPositionField::FrozenClosingTodayPosition layout");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, FrozenExecPosition) == 160 && sizeof(CFTDZenqRspInvestorPositionField::FrozenExecPosition) == 4, "CFTDZenqRspInvestorPositionField::FrozenExecPosition layout");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, FrozenAbandonExecPosition) == 164 && sizeof(CFTDZenqRspInvestorPositionField::FrozenAbandonExecPosition) == 4, "CFTDZenqRspInvestorPositionField::FrozenAbandonExecPosition layout");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, UsedMargin) == 168 && sizeof(CFTDZenqRspInvestorPositionField::UsedMargin) == 8, "CFTDZenqRspInvestorPositionField::UsedMargin layout");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, FrozenMargin) == 176 && sizeof(CFTDZenqRspInvestorPositionField::FrozenMargin) == 8, "CFTDZenqRspInvestorPositionField::FrozenMargin layout");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, LegUsedMargin) == 184 && sizeof(CFTDZenqRspInvestorPositionField::LegUsedMargin) == 8, "CFTDZenqRspInvestorPositionField::LegUsedMargin layout");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, LegFrozenMargin) == 192 && sizeof(CFTDZenqRspInvestorPositionField::LegFrozenMargin) == 8, "CFTDZenqRspInvestorPositionField::LegFrozenMargin layout");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, CombUsedMargin) == 200 && sizeof(CFTDZenqRspInvestorPositionField::CombUsedMargin) == 8, "CFTDZenqRspInvestorPositionField::CombUsedMargin layout");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, CombFrozenMargin) == 208 && sizeof(CFTDZenqRspInvestorPositionField::CombFrozenMargin) == 8, "CFTDZenqRspInvestorPositionField::CombFrozenMargin layout");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, UsedMarginExchange) == 216 && sizeof(CFTDZenqRspInvestorPositionField::UsedMarginExchange) == 8, "CFTDZenqRspInvestorPositionField::UsedMarginExchange layout");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, LegUsedMarginExchange) == 224 && sizeof(CFTDZenqRspInvestorPositionField::LegUsedMarginExchange) == 8, "CFTDZenqRspInvestorPositionField::LegUsedMarginExchange layout");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, CombUsedMarginExchange) == 232 && sizeof(CFTDZenqRspInvestorPositionField::CombUsedMarginExchange) == 8, "CFTDZenqRspInvestorPositionField::CombUsedMarginExchange layout");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, PositionCostByDeal) == 240 && sizeof(CFTDZenqRspInvestorPositionField::PositionCostByDeal) == 8, "CFTDZenqRspInvestorPositionField::PositionCostByDeal layout");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, PositionCostBySettl) == 248 && sizeof(CFTDZenqRspInvestorPositionField::PositionCostBySettl) == 8, "CFTDZenqRspInvestorPositionField::PositionCostBySettl layout");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, PositionProfitPrice) == 256 && sizeof(CFTDZenqRspInvestorPositionField::PositionProfitPrice) == 8, "CFTDZenqRspInvestorPositionField::PositionProfitPrice layout");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, CloseProfitBySettl) == 264 && sizeof(CFTDZenqRspInvestorPositionField::CloseProfitBySettl) == 8, "CFTDZenqRspInvestorPositionField::CloseProfitBySettl layout");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, CloseProfitByDeal) == 272 && sizeof(CFTDZenqRspInvestorPositionField::CloseProfitByDeal) == 8, "CFTDZenqRspInvestorPositionField::CloseProfitByDeal layout");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, PositionProfitBySettl) == 280 && sizeof(CFTDZenqRspInvestorPositionField::PositionProfitBySettl) == 8, "CFTDZenqRspInvestorPositionField::PositionProfitBySettl layout");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, PositionProfitByDeal) == 288 && sizeof(CFTDZenqRspInvestorPositionField::PositionProfitByDeal) == 8, "CFTDZenqRspInvestorPositionField::PositionProfitByDeal layout");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, Currency) == 296 && sizeof(CFTDZenqRspInvestorPositionField::Currency) == 5, "CFTDZenqRspInvestorPositionField::Currency layout");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, OptMarketValue) == 304 && sizeof(CFTDZenqRspInvestorPositionField::OptMarketValue) == 8, "CFTDZenqRspInvestorPositionField::OptMarketValue layout");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, TASPositionCost) == 312 && sizeof(CFTDZenqRspInvestorPositionField::TASPositionCost) == 8, "CFTDZenqRspInvestorPositionField::TASPositionCost layout");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, TASPosition) == 320 && sizeof(CFTDZenqRspInvestorPositionField::TASPosition) == 4, "CFTDZenqRspInvestorPositionField::TASPosition layout");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, InOutTheMoneyValue) == 328 && sizeof(CFTDZenqRspInvestorPositionField::InOutTheMoneyValue) == 8, "CFTDZenqRspInvestorPositionField::InOutTheMoneyValue layout");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, TodayFrozenExecPosition) == 336 && sizeof(CFTDZenqRspInvestorPositionField::TodayFrozenExecPosition) == 4, "CFTDZenqRspInvestorPositionField::TodayFrozenExecPosition layout");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, YdFrozenExecPosition) == 340 && sizeof(CFTDZenqRspInvestorPositionField::YdFrozenExecPosition) == 4, "CFTDZenqRspInvestorPositionField::YdFrozenExecPosition layout");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, TodayFrozenAbandonExecPosition) == 344 && sizeof(CFTDZenqRspInvestorPositionField::TodayFrozenAbandonExecPosition) == 4, "CFTDZenqRspInvestorPositionField::TodayFrozenAbandonExecPosition layout");
static_assert(offsetof(CFTDZenqRspInvestorPositionField, YdFrozenAbandonExecPosition) == 348 && sizeof(CFTDZenqRspInvestorPositionField::YdFrozenAbandonExecPosition) == 4, "CFTDZenqRspInvestorPositionField::YdFrozenAbandonExecPosition layout");

void RegisterField_CFTDZenqRspInvestorPositionField() {
  BuildFtdDescribe(&CFTDZenqRspInvestorPositionField::m_Describe, 0x3018, sizeof(CFTDZenqRspInvestorPositionField), 344, "CFTDZenqRspInvestorPositionField",
                   "\xCD\xB6\xD7\xCA\xD5\xDF\xB3\xD6\xB2\xD6\xB2\xE9\xD1\xAF\xD3\xA6\xB4\xF0", kMembers_CFTDZenqRspInvestorPositionField, kCopies_CFTDZenqRspInvestorPositionField);
  REGISTER_FIELD(CFTDZenqRspInvestorPositionField);
}

// ---- CFTDZenqQryComplianceParamField (0x3019)
static constexpr TFieldMember kMembers_CFTDZenqQryComplianceParamField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 16, "UserID"},
    {MT_CHARS, 27, 27, 19, "InvestorID"},
    {MT_CHARS, 46, 46, 11, "ExchangeID"},
    {MT_CHARS, 57, 57, 19, "ClientID"},
};
static constexpr TFieldCopy kCopies_CFTDZenqQryComplianceParamField[] = {
    {0, 0, 76, 0},
};
static_assert(sizeof(CFTDZenqQryComplianceParamField) == 76, "CFTDZenqQryComplianceParamField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqQryComplianceParamField) == 76, "CFTDZenqQryComplianceParamField wire size");
static_assert(offsetof(CFTDZenqQryComplianceParamField, BrokerID) == 0 && sizeof(CFTDZenqQryComplianceParamField::BrokerID) == 11, "CFTDZenqQryComplianceParamField::BrokerID layout");
static_assert(offsetof(CFTDZenqQryComplianceParamField, UserID) == 11 && sizeof(CFTDZenqQryComplianceParamField::UserID) == 16, "CFTDZenqQryComplianceParamField::UserID layout");
static_assert(offsetof(CFTDZenqQryComplianceParamField, InvestorID) == 27 && sizeof(CFTDZenqQryComplianceParamField::InvestorID) == 19, "CFTDZenqQryComplianceParamField::InvestorID layout");
static_assert(offsetof(CFTDZenqQryComplianceParamField, ExchangeID) == 46 && sizeof(CFTDZenqQryComplianceParamField::ExchangeID) == 11, "CFTDZenqQryComplianceParamField::ExchangeID layout");
static_assert(offsetof(CFTDZenqQryComplianceParamField, ClientID) == 57 && sizeof(CFTDZenqQryComplianceParamField::ClientID) == 19, "CFTDZenqQryComplianceParamField::ClientID layout");

void RegisterField_CFTDZenqQryComplianceParamField() {
  BuildFtdDescribe(&CFTDZenqQryComplianceParamField::m_Describe, 0x3019, sizeof(CFTDZenqQryComplianceParamField), 76, "CFTDZenqQryComplianceParamField",
                   "\xBA\xCF\xB9\xE6\xB2\xCE\xCA\xFD\xB2\xE9\xD1\xAF\xC7\xEB\xC7\xF3", kMembers_CFTDZenqQryComplianceParamField, kCopies_CFTDZenqQryComplianceParamField);
  REGISTER_FIELD(CFTDZenqQryComplianceParamField);
}

// ---- CFTDZenqRspComplianceParamField (0x301A)
static constexpr TFieldMember kMembers_CFTDZenqRspComplianceParamField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 19, "InvestorID"},
    {MT_CHARS, 30, 30, 11, "ExchangeID"},
    {MT_CHARS, 41, 41, 19, "ClientID"},
    {MT_INT32, 60, 60, 4, "DailyMaxOrder"},
    {MT_INT32, 64, 64, 4, "DailyMaxOrderAction"},
    {MT_INT32, 68, 68, 4, "DailyMaxErrorOrder"},
    {MT_INT32, 72, 72, 4, "DailyMaxOrderVolume"},
    {MT_INT32, 76, 76, 4, "DailyMaxOrderActionVolume"},
};
static constexpr TFieldCopy kCopies_CFTDZenqRspComplianceParamField[] = {
    {0, 0, 60, 0},
    {60, 60, 4, 4},
    {64, 64, 4, 4},
    {68, 68, 4, 4},
    {72, 72, 4, 4},
    {76, 76, 4, 4},
};
static_assert(sizeof(CFTDZenqRspComplianceParamField) == 80, "CFTDZenqRspComplianceParamField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqRspComplianceParamField) == 80, "CFTDZenqRspComplianceParamField wire size");
static_assert(offsetof(CFTDZenqRspComplianceParamField, BrokerID) == 0 && sizeof(CFTDZenqRspComplianceParamField::BrokerID) == 11, "CFTDZenqRspComplianceParamField::BrokerID layout");
static_assert(offsetof(CFTDZenqRspComplianceParamField, InvestorID) == 11 && sizeof(CFTDZenqRspComplianceParamField::InvestorID) == 19, "CFTDZenqRspComplianceParamField::InvestorID layout");
static_assert(offsetof(CFTDZenqRspComplianceParamField, ExchangeID) == 30 && sizeof(CFTDZenqRspComplianceParamField::ExchangeID) == 11, "CFTDZenqRspComplianceParamField::ExchangeID layout");
static_assert(offsetof(CFTDZenqRspComplianceParamField, ClientID) == 41 && sizeof(CFTDZenqRspComplianceParamField::ClientID) == 19, "CFTDZenqRspComplianceParamField::ClientID layout");
static_assert(offsetof(CFTDZenqRspComplianceParamField, DailyMaxOrder) == 60 && sizeof(CFTDZenqRspComplianceParamField::DailyMaxOrder) == 4, "CFTDZenqRspComplianceParamField::DailyMaxOrder layout");
static_assert(offsetof(CFTDZenqRspComplianceParamField, DailyMaxOrderAction) == 64 && sizeof(CFTDZenqRspComplianceParamField::DailyMaxOrderAction) == 4, "CFTDZenqRspComplianceParamField::DailyMaxOrderAction layout");
static_assert(offsetof(CFTDZenqRspComplianceParamField, DailyMaxErrorOrder) == 68 && sizeof(CFTDZenqRspComplianceParamField::DailyMaxErrorOrder) == 4, "CFTDZenqRspComplianceParamField::DailyMaxErrorOrder layout");
static_assert(offsetof(CFTDZenqRspComplianceParamField, DailyMaxOrderVolume) == 72 && sizeof(CFTDZenqRspComplianceParamField::DailyMaxOrderVolume) == 4, "CFTDZenqRspComplianceParamField::DailyMaxOrderVolume layout");
static_assert(offsetof(CFTDZenqRspComplianceParamField, DailyMaxOrderActionVolume) == 76 && sizeof(CFTDZenqRspComplianceParamField::DailyMaxOrderActionVolume) == 4, "CFTDZenqRspComplianceParamField::DailyMaxOrderActionVolume layout");

void RegisterField_CFTDZenqRspComplianceParamField() {
  BuildFtdDescribe(&CFTDZenqRspComplianceParamField::m_Describe, 0x301A, sizeof(CFTDZenqRspComplianceParamField), 80, "CFTDZenqRspComplianceParamField",
                   "\xBA\xCF\xB9\xE6\xB2\xCE\xCA\xFD\xB2\xE9\xD1\xAF\xD3\xA6\xB4\xF0", kMembers_CFTDZenqRspComplianceParamField, kCopies_CFTDZenqRspComplianceParamField);
  REGISTER_FIELD(CFTDZenqRspComplianceParamField);
}

// ---- CFTDZenqQryUserField (0x301B)
static constexpr TFieldMember kMembers_CFTDZenqQryUserField[] = {
    {MT_CHARS, 0, 0, 16, "StartUserID"},
    {MT_CHARS, 16, 16, 16, "EndUserID"},
};
static constexpr TFieldCopy kCopies_CFTDZenqQryUserField[] = {
    {0, 0, 32, 0},
};
static_assert(sizeof(CFTDZenqQryUserField) == 32, "CFTDZenqQryUserField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqQryUserField) == 32, "CFTDZenqQryUserField wire size");
static_assert(offsetof(CFTDZenqQryUserField, StartUserID) == 0 && sizeof(CFTDZenqQryUserField::StartUserID) == 16, "CFTDZenqQryUserField::StartUserID layout");
static_assert(offsetof(CFTDZenqQryUserField, EndUserID) == 16 && sizeof(CFTDZenqQryUserField::EndUserID) == 16, "CFTDZenqQryUserField::EndUserID layout");

void RegisterField_CFTDZenqQryUserField() {
  BuildFtdDescribe(&CFTDZenqQryUserField::m_Describe, 0x301B, sizeof(CFTDZenqQryUserField), 32, "CFTDZenqQryUserField",
                   "\xD3\xC3\xBB\xA7\xB2\xE9\xD1\xAF", kMembers_CFTDZenqQryUserField, kCopies_CFTDZenqQryUserField);
  REGISTER_FIELD(CFTDZenqQryUserField);
}

// ---- CFTDZenqUserField (0x301C)
static constexpr TFieldMember kMembers_CFTDZenqUserField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 16, "UserID"},
    {MT_CHARS, 27, 27, 41, "Password"},
    {MT_CHARS, 68, 68, 1, "IsActive"},
    {MT_CHARS, 69, 69, 31, "UserName"},
    {MT_CHARS, 100, 100, 1, "UserType"},
    {MT_CHARS, 101, 101, 41, "Department"},
    {MT_CHARS, 142, 142, 1, "GrantFuncSet"},
    {MT_INT32, 144, 143, 4, "CenterNO"},
    {MT_CHARS, 148, 147, 1, "MultiPointEnable"},
    {MT_CHARS, 149, 148, 1, "FirstLoginFlag"},
    {MT_CHARS, 150, 149, 16, "SetUserID"},
    {MT_CHARS, 166, 165, 9, "CommandDate"},
    {MT_CHARS, 175, 174, 9, "CommandTime"},
};
static constexpr TFieldCopy kCopies_CFTDZenqUserField[] = {
    {0, 0, 143, 0},
    {144, 143, 4, 4},
    {148, 147, 36, 0},
};
static_assert(sizeof(CFTDZenqUserField) == 184, "CFTDZenqUserField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqUserField) == 183, "CFTDZenqUserField wire size");
static_assert(offsetof(CFTDZenqUserField, BrokerID) == 0 && sizeof(CFTDZenqUserField::BrokerID) == 11, "CFTDZenqUserField::BrokerID layout");
static_assert(offsetof(CFTDZenqUserField, UserID) == 11 && sizeof(CFTDZenqUserField::UserID) == 16, "CFTDZenqUserField::UserID layout");
static_assert(offsetof(CFTDZenqUserField, Password) == 27 && sizeof(CFTDZenqUserField::Password) == 41, "CFTDZenqUserField::Password layout");
static_assert(offsetof(CFTDZenqUserField, IsActive) == 68 && sizeof(CFTDZenqUserField::IsActive) == 1, "CFTDZenqUserField::IsActive layout");
static_assert(offsetof(CFTDZenqUserField, UserName) == 69 && sizeof(CFTDZenqUserField::UserName) == 31, "CFTDZenqUserField::UserName layout");
static_assert(offsetof(CFTDZenqUserField, UserType) == 100 && sizeof(CFTDZenqUserField::UserType) == 1, "CFTDZenqUserField::UserType layout");
static_assert(offsetof(CFTDZenqUserField, Department) == 101 && sizeof(CFTDZenqUserField::Department) == 41, "CFTDZenqUserField::Department layout");
static_assert(offsetof(CFTDZenqUserField, GrantFuncSet) == 142 && sizeof(CFTDZenqUserField::GrantFuncSet) == 1, "CFTDZenqUserField::GrantFuncSet layout");
static_assert(offsetof(CFTDZenqUserField, CenterNO) == 144 && sizeof(CFTDZenqUserField::CenterNO) == 4, "CFTDZenqUserField::CenterNO layout");
static_assert(offsetof(CFTDZenqUserField, MultiPointEnable) == 148 && sizeof(CFTDZenqUserField::MultiPointEnable) == 1, "CFTDZenqUserField::MultiPointEnable layout");
static_assert(offsetof(CFTDZenqUserField, FirstLoginFlag) == 149 && sizeof(CFTDZenqUserField::FirstLoginFlag) == 1, "CFTDZenqUserField::FirstLoginFlag layout");
static_assert(offsetof(CFTDZenqUserField, SetUserID) == 150 && sizeof(CFTDZenqUserField::SetUserID) == 16, "CFTDZenqUserField::SetUserID layout");
static_assert(offsetof(CFTDZenqUserField, CommandDate) == 166 && sizeof(CFTDZenqUserField::CommandDate) == 9, "CFTDZenqUserField::CommandDate layout");
static_assert(offsetof(CFTDZenqUserField, CommandTime) == 175 && sizeof(CFTDZenqUserField::CommandTime) == 9, "CFTDZenqUserField::CommandTime layout");

void RegisterField_CFTDZenqUserField() {
  BuildFtdDescribe(&CFTDZenqUserField::m_Describe, 0x301C, sizeof(CFTDZenqUserField), 183, "CFTDZenqUserField",
                   "\xD3\xC3\xBB\xA7", kMembers_CFTDZenqUserField, kCopies_CFTDZenqUserField);
  REGISTER_FIELD(CFTDZenqUserField);
}

// ---- CFTDZenqQryInvestorFeeField (0x301D)
static constexpr TFieldMember kMembers_CFTDZenqQryInvestorFeeField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 16, "UserID"},
    {MT_CHARS, 27, 27, 19, "InvestorID"},
    {MT_CHARS, 46, 46, 11, "ExchangeID"},
    {MT_CHARS, 57, 57, 41, "InstrumentID"},
    {MT_CHARS, 98, 98, 19, "ClientID"},
    {MT_CHARS, 117, 117, 1, "HedgeFlag"},
    {MT_CHARS, 118, 118, 1, "Direction"},
};
static constexpr TFieldCopy kCopies_CFTDZenqQryInvestorFeeField[] = {
    {0, 0, 119, 0},
};
static_assert(sizeof(CFTDZenqQryInvestorFeeField) == 119, "CFTDZenqQryInvestorFeeField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqQryInvestorFeeField) == 119, "CFTDZenqQryInvestorFeeField wire size");
static_assert(offsetof(CFTDZenqQryInvestorFeeField, BrokerID) == 0 && sizeof(CFTDZenqQryInvestorFeeField::BrokerID) == 11, "CFTDZenqQryInvestorFeeField::BrokerID layout");
static_assert(offsetof(CFTDZenqQryInvestorFeeField, UserID) == 11 && sizeof(CFTDZenqQryInvestorFeeField::UserID) == 16, "CFTDZenqQryInvestorFeeField::UserID layout");
static_assert(offsetof(CFTDZenqQryInvestorFeeField, InvestorID) == 27 && sizeof(CFTDZenqQryInvestorFeeField::InvestorID) == 19, "CFTDZenqQryInvestorFeeField::InvestorID layout");
static_assert(offsetof(CFTDZenqQryInvestorFeeField, ExchangeID) == 46 && sizeof(CFTDZenqQryInvestorFeeField::ExchangeID) == 11, "CFTDZenqQryInvestorFeeField::ExchangeID layout");
static_assert(offsetof(CFTDZenqQryInvestorFeeField, InstrumentID) == 57 && sizeof(CFTDZenqQryInvestorFeeField::InstrumentID) == 41, "CFTDZenqQryInvestorFeeField::InstrumentID layout");
static_assert(offsetof(CFTDZenqQryInvestorFeeField, ClientID) == 98 && sizeof(CFTDZenqQryInvestorFeeField::ClientID) == 19, "CFTDZenqQryInvestorFeeField::ClientID layout");
static_assert(offsetof(CFTDZenqQryInvestorFeeField, HedgeFlag) == 117 && sizeof(CFTDZenqQryInvestorFeeField::HedgeFlag) == 1, "CFTDZenqQryInvestorFeeField::HedgeFlag layout");
static_assert(offsetof(CFTDZenqQryInvestorFeeField, Direction) == 118 && sizeof(CFTDZenqQryInvestorFeeField::Direction) == 1, "CFTDZenqQryInvestorFeeField::Direction layout");

void RegisterField_CFTDZenqQryInvestorFeeField() {
  BuildFtdDescribe(&CFTDZenqQryInvestorFeeField::m_Describe, 0x301D, sizeof(CFTDZenqQryInvestorFeeField), 119, "CFTDZenqQryInvestorFeeField",
                   "\xCD\xB6\xD7\xCA\xD5\xDF\xCA\xD6\xD0\xF8\xB7\xD1\xC2\xCA\xB2\xE9\xD1\xAF", kMembers_CFTDZenqQryInvestorFeeField, kCopies_CFTDZenqQryInvestorFeeField);
  REGISTER_FIELD(CFTDZenqQryInvestorFeeField);
}

// ---- CFTDZenqInvestorFeeField (0x301E)
static constexpr TFieldMember kMembers_CFTDZenqInvestorFeeField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 19, "ClientID"},
    {MT_CHARS, 30, 30, 11, "ExchangeID"},
    {MT_CHARS, 41, 41, 41, "InstrumentID"},
    {MT_CHARS, 82, 82, 13, "ProductID"},
    {MT_DOUBLE, 96, 95, 8, "OpenFeeRate"},
    {MT_DOUBLE, 104, 103, 8, "OpenFeeAmt"},
    {MT_DOUBLE, 112, 111, 8, "OffsetFeeRate"},
    {MT_DOUBLE, 120, 119, 8, "OffsetFeeAmt"},
    {MT_DOUBLE, 128, 127, 8, "OTFeeRate"},
    {MT_DOUBLE, 136, 135, 8, "OTFeeAmt"},
    {MT_DOUBLE, 144, 143, 8, "ExecFeeRate"},
    {MT_DOUBLE, 152, 151, 8, "ExecFeeAmt"},
    {MT_DOUBLE, 160, 159, 8, "PerOrderAmt"},
    {MT_DOUBLE, 168, 167, 8, "PerCancelAmt"},
    {MT_CHARS, 176, 175, 1, "HedgeFlag"},
    {MT_DOUBLE, 184, 176, 8, "ShortOpenFeeRate"},
    {MT_DOUBLE, 192, 184, 8, "ShortOpenFeeAmt"},
    {MT_CHARS, 200, 192, 1, "Direction"},
};
static constexpr TFieldCopy kCopies_CFTDZenqInvestorFeeField[] = {
    {0, 0, 95, 0},
    {96, 95, 8, 8},
    {104, 103, 8, 8},
    {112, 111, 8, 8},
    {120, 119, 8, 8},
    {128, 127, 8, 8},
    {136, 135, 8, 8},
    {144, 143, 8, 8},
    {152, 151, 8, 8},
    {160, 159, 8, 8},
    {168, 167, 8, 8},
    {176, 175, 1, 0},
    {184, 176, 8, 8},
    {192, 184, 8, 8},
    {200, 192, 1, 0},
};
static_assert(sizeof(CFTDZenqInvestorFeeField) == 208, "CFTDZenqInvestorFeeField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqInvestorFeeField) == 193, "CFTDZenqInvestorFeeField wire size");
static_assert(offsetof(CFTDZenqInvestorFeeField, BrokerID) == 0 && sizeof(CFTDZenqInvestorFeeField::BrokerID) == 11, "CFTDZenqInvestorFeeField::BrokerID layout");
static_assert(offsetof(CFTDZenqInvestorFeeField, ClientID) == 11 && sizeof(CFTDZenqInvestorFeeField::ClientID) == 19, "CFTDZenqInvestorFeeField::ClientID layout");
static_assert(offsetof(CFTDZenqInvestorFeeField, ExchangeID) == 30 && sizeof(CFTDZenqInvestorFeeField::ExchangeID) == 11, "CFTDZenqInvestorFeeField::ExchangeID layout");
static_assert(offsetof(CFTDZenqInvestorFeeField, InstrumentID) == 41 && sizeof(CFTDZenqInvestorFeeField::InstrumentID) == 41, "CFTDZenqInvestorFeeField::InstrumentID layout");
static_assert(offsetof(CFTDZenqInvestorFeeField, ProductID) == 82 && sizeof(CFTDZenqInvestorFeeField::ProductID) == 13, "CFTDZenqInvestorFeeField::ProductID layout");
static_assert(offsetof(CFTDZenqInvestorFeeField, OpenFeeRate) == 96 && sizeof(CFTDZenqInvestorFeeField::OpenFeeRate) == 8, "CFTDZenqInvestorFeeField::OpenFeeRate layout");
static_assert(offsetof(CFTDZenqInvestorFeeField, OpenFeeAmt) == 104 && sizeof(CFTDZenqInvestorFeeField::OpenFeeAmt) == 8, "CFTDZenqInvestorFeeField::OpenFeeAmt layout");
static_assert(offsetof(CFTDZenqInvestorFeeField, OffsetFeeRate) == 112 && sizeof(CFTDZenqInvestorFeeField::OffsetFeeRate) == 8, "CFTDZenqInvestorFeeField::OffsetFeeRate layout");
static_assert(offsetof(CFTDZenqInvestorFeeField, OffsetFeeAmt) == 120 && sizeof(CFTDZenqInvestorFeeField::OffsetFeeAmt) == 8, "CFTDZenqInvestorFeeField::OffsetFeeAmt layout");
static_assert(offsetof(CFTDZenqInvestorFeeField, OTFeeRate) == 128 && sizeof(CFTDZenqInvestorFeeField::OTFeeRate) == 8, "CFTDZenqInvestorFeeField::OTFeeRate layout");
static_assert(offsetof(CFTDZenqInvestorFeeField, OTFeeAmt) == 136 && sizeof(CFTDZenqInvestorFeeField::OTFeeAmt) == 8, "CFTDZenqInvestorFeeField::OTFeeAmt layout");
static_assert(offsetof(CFTDZenqInvestorFeeField, ExecFeeRate) == 144 && sizeof(CFTDZenqInvestorFeeField::ExecFeeRate) == 8, "CFTDZenqInvestorFeeField::ExecFeeRate layout");
static_assert(offsetof(CFTDZenqInvestorFeeField, ExecFeeAmt) == 152 && sizeof(CFTDZenqInvestorFeeField::ExecFeeAmt) == 8, "CFTDZenqInvestorFeeField::ExecFeeAmt layout");
static_assert(offsetof(CFTDZenqInvestorFeeField, PerOrderAmt) == 160 && sizeof(CFTDZenqInvestorFeeField::PerOrderAmt) == 8, "CFTDZenqInvestorFeeField::PerOrderAmt layout");
static_assert(offsetof(CFTDZenqInvestorFeeField, PerCancelAmt) == 168 && sizeof(CFTDZenqInvestorFeeField::PerCancelAmt) == 8, "CFTDZenqInvestorFeeField::PerCancelAmt layout");
static_assert(offsetof(CFTDZenqInvestorFeeField, HedgeFlag) == 176 && sizeof(CFTDZenqInvestorFeeField::HedgeFlag) == 1, "CFTDZenqInvestorFeeField::HedgeFlag layout");
static_assert(offsetof(CFTDZenqInvestorFeeField, ShortOpenFeeRate) == 184 && sizeof(CFTDZenqInvestorFeeField::ShortOpenFeeRate) == 8, "CFTDZenqInvestorFeeField::ShortOpenFeeRate layout");
static_assert(offsetof(CFTDZenqInvestorFeeField, ShortOpenFeeAmt) == 192 && sizeof(CFTDZenqInvestorFeeField::ShortOpenFeeAmt) == 8, "CFTDZenqInvestorFeeField::ShortOpenFeeAmt layout");
static_assert(offsetof(CFTDZenqInvestorFeeField, Direction) == 200 && sizeof(CFTDZenqInvestorFeeField::Direction) == 1, "CFTDZenqInvestorFeeField::Direction layout");

void RegisterField_CFTDZenqInvestorFeeField() {
  BuildFtdDescribe(&CFTDZenqInvestorFeeField::m_Describe, 0x301E, sizeof(CFTDZenqInvestorFeeField), 193, "CFTDZenqInvestorFeeField",
                   "\xCD\xB6\xD7\xCA\xD5\xDF\xCA\xD6\xD0\xF8\xB7\xD1\xC2\xCA", kMembers_CFTDZenqInvestorFeeField, kCopies_CFTDZenqInvestorFeeField);
  REGISTER_FIELD(CFTDZenqInvestorFeeField);
}

// ---- CFTDZenqQryInvestorMarginField (0x301F)
static constexpr TFieldMember kMembers_CFTDZenqQryInvestorMarginField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 16, "UserID"},
    {MT_CHARS, 27, 27, 19, "InvestorID"},
    {MT_CHARS, 46, 46, 11, "ExchangeID"},
    {MT_CHARS, 57, 57, 41, "InstrumentID"},
    {MT_CHARS, 98, 98, 19, "ClientID"},
    {MT_CHARS, 117, 117, 1, "HedgeFlag"},
};
static constexpr TFieldCopy kCopies_CFTDZenqQryInvestorMarginField[] = {
    {0, 0, 118, 0},
};
static_assert(sizeof(CFTDZenqQryInvestorMarginField) == 118, "CFTDZenqQryInvestorMarginField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqQryInvestorMarginField) == 118, "CFTDZenqQryInvestorMarginField wire size");
static_assert(offsetof(CFTDZenqQryInvestorMarginField, BrokerID) == 0 && sizeof(CFTDZenqQryInvestorMarginField::BrokerID) == 11, "CFTDZenqQryInvestorMarginField::BrokerID layout");
static_assert(offsetof(CFTDZenqQryInvestorMarginField, UserID) == 11 && sizeof(CFTDZenqQryInvestorMarginField::UserID) == 16, "CFTDZenqQryInvestorMarginField::UserID layout");
static_assert(offsetof(CFTDZenqQryInvestorMarginField, InvestorID) == 27 && sizeof(CFTDZenqQryInvestorMarginField::InvestorID) == 19, "CFTDZenqQryInvestorMarginField::InvestorID layout");
static_assert(offsetof(CFTDZenqQryInvestorMarginField, ExchangeID) == 46 && sizeof(CFTDZenqQryInvestorMarginField::ExchangeID) == 11, "CFTDZenqQryInvestorMarginField::ExchangeID layout");
static_assert(offsetof(CFTDZenqQryInvestorMarginField, InstrumentID) == 57 && sizeof(CFTDZenqQryInvestorMarginField::InstrumentID) == 41, "CFTDZenqQryInvestorMarginField::InstrumentID layout");
static_assert(offsetof(CFTDZenqQryInvestorMarginField, ClientID) == 98 && sizeof(CFTDZenqQryInvestorMarginField::ClientID) == 19, "CFTDZenqQryInvestorMarginField::ClientID layout");
static_assert(offsetof(CFTDZenqQryInvestorMarginField, HedgeFlag) == 117 && sizeof(CFTDZenqQryInvestorMarginField::HedgeFlag) == 1, "CFTDZenqQryInvestorMarginField::HedgeFlag layout");

void RegisterField_CFTDZenqQryInvestorMarginField() {
  BuildFtdDescribe(&CFTDZenqQryInvestorMarginField::m_Describe, 0x301F, sizeof(CFTDZenqQryInvestorMarginField), 118, "CFTDZenqQryInvestorMarginField",
                   "\xCD\xB6\xD7\xCA\xD5\xDF\xB1\xA3\xD6\xA4\xBD\xF0\xC2\xCA\xB2\xE9\xD1\xAF", kMembers_CFTDZenqQryInvestorMarginField, kCopies_CFTDZenqQryInvestorMarginField);
  REGISTER_FIELD(CFTDZenqQryInvestorMarginField);
}

// ---- CFTDZenqInvestorMarginField (0x3020)
static constexpr TFieldMember kMembers_CFTDZenqInvestorMarginField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 19, "ClientID"},
    {MT_CHARS, 30, 30, 11, "ExchangeID"},
    {MT_CHARS, 41, 41, 41, "InstrumentID"},
    {MT_CHARS, 82, 82, 13, "ProductID"},
    {MT_DOUBLE, 96, 95, 8, "LongMarginRate"},
    {MT_DOUBLE, 104, 103, 8, "LongMarginAmt"},
    {MT_DOUBLE, 112, 111, 8, "ShortMarginRate"},
    {MT_DOUBLE, 120, 119, 8, "ShortMarginAmt"},
    {MT_CHARS, 128, 127, 1, "HedgeFlag"},
    {MT_DOUBLE, 136, 128, 8, "LongMarginRateExchange"},
    {MT_DOUBLE, 144, 136, 8, "LongMarginAmtExchange"},
    {MT_DOUBLE, 152, 144, 8, "ShortMarginRateExchange"},
    {MT_DOUBLE, 160, 152, 8, "ShortMarginAmtExchange"},
};
static constexpr TFieldCopy kCopies_CFTDZenqInvestorMarginField[] = {
    {0, 0, 95, 0},
    {96, 95, 8, 8},
    {104, 103, 8, 8},
    {112, 111, 8, 8},
    {120, 119, 8, 8},
    {128, 127, 1, 0},
    {136, 128, 8, 8},
    {144, 136, 8, 8},
    {152, 144, 8, 8},
    {160, 152, 8, 8},
};
static_assert(sizeof(CFTDZenqInvestorMarginField) == 168, "CFTDZenqInvestorMarginField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqInvestorMarginField) == 160, "CFTDZenqInvestorMarginField wire size");
static_assert(offsetof(CFTDZenqInvestorMarginField, BrokerID) == 0 && sizeof(CFTDZenqInvestorMarginField::BrokerID) == 11, "CFTDZenqInvestorMarginField::BrokerID layout");
static_assert(offsetof(CFTDZenqInvestorMarginField, ClientID) == 11 && sizeof(CFTDZenqInvestorMarginField::ClientID) == 19, "CFTDZenqInvestorMarginField::ClientID layout");
static_assert(offsetof(CFTDZenqInvestorMarginField, ExchangeID) == 30 && sizeof(CFTDZenqInvestorMarginField::ExchangeID) == 11, "CFTDZenqInvestorMarginField::ExchangeID layout");
static_assert(offsetof(CFTDZenqInvestorMarginField, InstrumentID) == 41 && sizeof(CFTDZenqInvestorMarginField::InstrumentID) == 41, "CFTDZenqInvestorMarginField::InstrumentID layout");
static_assert(offsetof(CFTDZenqInvestorMarginField, ProductID) == 82 && sizeof(CFTDZenqInvestorMarginField::ProductID) == 13, "CFTDZenqInvestorMarginField::ProductID layout");
static_assert(offsetof(CFTDZenqInvestorMarginField, LongMarginRate) == 96 && sizeof(CFTDZenqInvestorMarginField::LongMarginRate) == 8, "CFTDZenqInvestorMarginField::LongMarginRate layout");
static_assert(offsetof(CFTDZenqInvestorMarginField, LongMarginAmt) == 104 && sizeof(CFTDZenqInvestorMarginField::LongMarginAmt) == 8, "CFTDZenqInvestorMarginField::LongMarginAmt layout");
static_assert(offsetof(CFTDZenqInvestorMarginField, ShortMarginRate) == 112 && sizeof(CFTDZenqInvestorMarginField::ShortMarginRate) == 8, "CFTDZenqInvestorMarginField::ShortMarginRate layout");
static_assert(offsetof(CFTDZenqInvestorMarginField, ShortMarginAmt) == 120 && sizeof(CFTDZenqInvestorMarginField::ShortMarginAmt) == 8, "CFTDZenqInvestorMarginField::ShortMarginAmt layout");
static_assert(offsetof(CFTDZenqInvestorMarginField, HedgeFlag) == 128 && sizeof(CFTDZenqInvestorMarginField::HedgeFlag) == 1, "CFTDZenqInvestorMarginField::HedgeFlag layout");
static_assert(offsetof(CFTDZenqInvestorMarginField, LongMarginRateExchange) == 136 && sizeof(CFTDZenqInvestorMarginField::LongMarginRateExchange) == 8, "CFTDZenqInvestorMarginField::LongMarginRateExchange layout");
static_assert(offsetof(CFTDZenqInvestorMarginField, LongMarginAmtExchange) == 144 && sizeof(CFTDZenqInvestorMarginField::LongMarginAmtExchange) == 8, "CFTDZenqInvestorMarginField::LongMarginAmtExchange layout");
static_assert(offsetof(CFTDZenqInvestorMarginField, ShortMarginRateExchange) == 152 && sizeof(CFTDZenqInvestorMarginField::ShortMarginRateExchange) == 8, "CFTDZenqInvestorMarginField::ShortMarginRateExchange layout");
static_assert(offsetof(CFTDZenqInvestorMarginField, ShortMarginAmtExchange) == 160 && sizeof(CFTDZenqInvestorMarginField::ShortMarginAmtExchange) == 8, "CFTDZenqInvestorMarginField::ShortMarginAmtExchange layout");

void RegisterField_CFTDZenqInvestorMarginField() {
  BuildFtdDescribe(&CFTDZenqInvestorMarginField::m_Describe, 0x3020, sizeof(CFTDZenqInvestorMarginField), 160, "CFTDZenqInvestorMarginField",
                   "\xCD\xB6\xD7\xCA\xD5\xDF\xB1\xA3\xD6\xA4\xBD\xF0\xC2\xCA", kMembers_CFTDZenqInvestorMarginField, kCopies_CFTDZenqInvestorMarginField);
  REGISTER_FIELD(CFTDZenqInvestorMarginField);
}

// ---- CFTDZenqInputSettlementInfoConfirmField (0x3021)
static constexpr TFieldMember kMembers_CFTDZenqInputSettlementInfoConfirmField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 19, "InvestorID"},
};
static constexpr TFieldCopy kCopies_CFTDZenqInputSettlementInfoConfirmField[] = {
    {0, 0, 30, 0},
};
static_assert(sizeof(CFTDZenqInputSettlementInfoConfirmField) == 30, "CFTDZenqInputSettlementInfoConfirmField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqInputSettlementInfoConfirmField) == 30, "CFTDZenqInputSettlementInfoConfirmField wire size");
static_assert(offsetof(CFTDZenqInputSettlementInfoConfirmField, BrokerID) == 0 && sizeof(CFTDZenqInputSettlementInfoConfirmField::BrokerID) == 11, "CFTDZenqInputSettlementInfoConfirmField::BrokerID layout");
static_assert(offsetof(CFTDZenqInputSettlementInfoConfirmField, InvestorID) == 11 && sizeof(CFTDZenqInputSettlementInfoConfirmField::InvestorID) == 19, "CFTDZenqInputSettlementInfoConfirmField::InvestorID layout");

void RegisterField_CFTDZenqInputSettlementInfoConfirmField() {
  BuildFtdDescribe(&CFTDZenqInputSettlementInfoConfirmField::m_Describe, 0x3021, sizeof(CFTDZenqInputSettlementInfoConfirmField), 30, "CFTDZenqInputSettlementInfoConfirmField",
                   "\xBD\xE1\xCB\xE3\xB5\xA5\xC8\xB7\xC8\xCF\xC7\xEB\xC7\xF3", kMembers_CFTDZenqInputSettlementInfoConfirmField, kCopies_CFTDZenqInputSettlementInfoConfirmField);
  REGISTER_FIELD(CFTDZenqInputSettlementInfoConfirmField);
}

// ---- CFTDZenqSettlementInfoConfirmField (0x3022)
static constexpr TFieldMember kMembers_CFTDZenqSettlementInfoConfirmField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 19, "InvestorID"},
    {MT_CHARS, 30, 30, 41, "UserProductInfo"},
    {MT_CHARS, 71, 71, 9, "ConfirmDate"},
    {MT_CHARS, 80, 80, 9, "ConfirmTime"},
    {MT_CHARS, 89, 89, 46, "IPAddress"},
    {MT_CHARS, 135, 135, 21, "MacAddress"},
};
static constexpr TFieldCopy kCopies_CFTDZenqSettlementInfoConfirmField[] = {
    {0, 0, 156, 0},
};
static_assert(sizeof(CFTDZenqSettlementInfoConfirmField) == 156, "CFTDZenqSettlementInfoConfirmField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqSettlementInfoConfirmField) == 156, "CFTDZenqSettlementInfoConfirmField wire size");
static_assert(offsetof(CFTDZenqSettlementInfoConfirmField, BrokerID) == 0 && sizeof(CFTDZenqSettlementInfoConfirmField::BrokerID) == 11, "CFTDZenqSettlementInfoConfirmField::BrokerID layout");
static_assert(offsetof(CFTDZenqSettlementInfoConfirmField, InvestorID) == 11 && sizeof(CFTDZenqSettlementInfoConfirmField::InvestorID) == 19, "CFTDZenqSettlementInfoConfirmField::InvestorID layout");
static_assert(offsetof(CFTDZenqSettlementInfoConfirmField, UserProductInfo) == 30 && sizeof(CFTDZenqSettlementInfoConfirmField::UserProductInfo) == 41, "CFTDZenqSettlementInfoConfirmField::UserProductInfo layout");
static_assert(offsetof(CFTDZenqSettlementInfoConfirmField, ConfirmDate) == 71 && sizeof(CFTDZenqSettlementInfoConfirmField::ConfirmDate) == 9, "CFTDZenqSettlementInfoConfirmField::ConfirmDate layout");
static_assert(offsetof(CFTDZenqSettlementInfoConfirmField, ConfirmTime) == 80 && sizeof(CFTDZenqSettlementInfoConfirmField::ConfirmTime) == 9, "CFTDZenqSettlementInfoConfirmField::ConfirmTime layout");
static_assert(offsetof(CFTDZenqSettlementInfoConfirmField, IPAddress) == 89 && sizeof(CFTDZenqSettlementInfoConfirmField::IPAddress) == 46, "CFTDZenqSettlementInfoConfirmField::IPAddress layout");
static_assert(offsetof(CFTDZenqSettlementInfoConfirmField, MacAddress) == 135 && sizeof(CFTDZenqSettlementInfoConfirmField::MacAddress) == 21, "CFTDZenqSettlementInfoConfirmField::MacAddress layout");

void RegisterField_CFTDZenqSettlementInfoConfirmField() {
  BuildFtdDescribe(&CFTDZenqSettlementInfoConfirmField::m_Describe, 0x3022, sizeof(CFTDZenqSettlementInfoConfirmField), 156, "CFTDZenqSettlementInfoConfirmField",
                   "\xBD\xE1\xCB\xE3\xB5\xA5\xC8\xB7\xC8\xCF\xCF\xEC\xD3\xA6", kMembers_CFTDZenqSettlementInfoConfirmField, kCopies_CFTDZenqSettlementInfoConfirmField);
  REGISTER_FIELD(CFTDZenqSettlementInfoConfirmField);
}

// ---- CFTDZenqInputMsgNotifyConfirmField (0x3023)
static constexpr TFieldMember kMembers_CFTDZenqInputMsgNotifyConfirmField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 19, "InvestorID"},
    {MT_CHARS, 30, 30, 27, "MsgNumber"},
};
static constexpr TFieldCopy kCopies_CFTDZenqInputMsgNotifyConfirmField[] = {
    {0, 0, 57, 0},
};
static_assert(sizeof(CFTDZenqInputMsgNotifyConfirmField) == 57, "CFTDZenqInputMsgNotifyConfirmField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqInputMsgNotifyConfirmField) == 57, "CFTDZenqInputMsgNotifyConfirmField wire size");
static_assert(offsetof(CFTDZenqInputMsgNotifyConfirmField, BrokerID) == 0 && sizeof(CFTDZenqInputMsgNotifyConfirmField::BrokerID) == 11, "CFTDZenqInputMsgNotifyConfirmField::BrokerID layout");
static_assert(offsetof(CFTDZenqInputMsgNotifyConfirmField, InvestorID) == 11 && sizeof(CFTDZenqInputMsgNotifyConfirmField::InvestorID) == 19, "CFTDZenqInputMsgNotifyConfirmField::InvestorID layout");
static_assert(offsetof(CFTDZenqInputMsgNotifyConfirmField, MsgNumber) == 30 && sizeof(CFTDZenqInputMsgNotifyConfirmField::MsgNumber) == 27, "CFTDZenqInputMsgNotifyConfirmField::MsgNumber layout");

void RegisterField_CFTDZenqInputMsgNotifyConfirmField() {
  BuildFtdDescribe(&CFTDZenqInputMsgNotifyConfirmField::m_Describe, 0x3023, sizeof(CFTDZenqInputMsgNotifyConfirmField), 57, "CFTDZenqInputMsgNotifyConfirmField",
                   "\xCF\xFB\xCF\xA2\xC8\xB7\xC8\xCF\xC7\xEB\xC7\xF3", kMembers_CFTDZenqInputMsgNotifyConfirmField, kCopies_CFTDZenqInputMsgNotifyConfirmField);
  REGISTER_FIELD(CFTDZenqInputMsgNotifyConfirmField);
}

// ---- CFTDZenqMsgNotifyConfirmField (0x3024)
static constexpr TFieldMember kMembers_CFTDZenqMsgNotifyConfirmField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 19, "InvestorID"},
    {MT_CHARS, 30, 30, 27, "MsgNumber"},
    {MT_CHARS, 57, 57, 9, "ConfirmDate"},
    {MT_CHARS, 66, 66, 9, "ConfirmTime"},
    {MT_CHARS, 75, 75, 46, "IPAddress"},
    {MT_CHARS, 121, 121, 21, "MacAddress"},
};
static constexpr TFieldCopy kCopies_CFTDZenqMsgNotifyConfirmField[] = {
    {0, 0, 142, 0},
};
static_assert(sizeof(CFTDZenqMsgNotifyConfirmField) == 142, "CFTDZenqMsgNotifyConfirmField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqMsgNotifyConfirmField) == 142, "CFTDZenqMsgNotifyConfirmField wire size");
static_assert(offsetof(CFTDZenqMsgNotifyConfirmField, BrokerID) == 0 && sizeof(CFTDZenqMsgNotifyConfirmField::BrokerID) == 11, "CFTDZenqMsgNotifyConfirmField::BrokerID layout");
static_assert(offsetof(CFTDZenqMsgNotifyConfirmField, InvestorID) == 11 && sizeof(CFTDZenqMsgNotifyConfirmField::InvestorID) == 19, "CFTDZenqMsgNotifyConfirmField::InvestorID layout");
static_assert(offsetof(CFTDZenqMsgNotifyConfirmField, MsgNumber) == 30 && sizeof(CFTDZenqMsgNotifyConfirmField::MsgNumber) == 27, "CFTDZenqMsgNotifyConfirmField::MsgNumber layout");
static_assert(offsetof(CFTDZenqMsgNotifyConfirmField, ConfirmDate) == 57 && sizeof(CFTDZenqMsgNotifyConfirmField::ConfirmDate) == 9, "CFTDZenqMsgNotifyConfirmField::ConfirmDate layout");
static_assert(offsetof(CFTDZenqMsgNotifyConfirmField, ConfirmTime) == 66 && sizeof(CFTDZenqMsgNotifyConfirmField::ConfirmTime) == 9, "CFTDZenqMsgNotifyConfirmField::ConfirmTime layout");
static_assert(offsetof(CFTDZenqMsgNotifyConfirmField, IPAddress) == 75 && sizeof(CFTDZenqMsgNotifyConfirmField::IPAddress) == 46, "CFTDZenqMsgNotifyConfirmField::IPAddress layout");
static_assert(offsetof(CFTDZenqMsgNotifyConfirmField, MacAddress) == 121 && sizeof(CFTDZenqMsgNotifyConfirmField::MacAddress) == 21, "CFTDZenqMsgNotifyConfirmField::MacAddress layout");

void RegisterField_CFTDZenqMsgNotifyConfirmField() {
  BuildFtdDescribe(&CFTDZenqMsgNotifyConfirmField::m_Describe, 0x3024, sizeof(CFTDZenqMsgNotifyConfirmField), 142, "CFTDZenqMsgNotifyConfirmField",
                   "\xCF\xFB\xCF\xA2\xC8\xB7\xC8\xCF\xCF\xEC\xD3\xA6", kMembers_CFTDZenqMsgNotifyConfirmField, kCopies_CFTDZenqMsgNotifyConfirmField);
  REGISTER_FIELD(CFTDZenqMsgNotifyConfirmField);
}

// ---- CFTDZenqReqUserLoginField (0x3025)
static constexpr TFieldMember kMembers_CFTDZenqReqUserLoginField[] = {
    {MT_CHARS, 0, 0, 9, "TradingDay"},
    {MT_CHARS, 9, 9, 16, "UserID"},
    {MT_CHARS, 25, 25, 11, "BrokerID"},
    {MT_CHARS, 36, 36, 41, "Password"},
    {MT_CHARS, 77, 77, 41, "UserProductInfo"},
    {MT_CHARS, 118, 118, 41, "InterfaceProductInfo"},
    {MT_CHARS, 159, 159, 41, "ProtocolInfo"},
    {MT_CHARS, 200, 200, 46, "IPAddress"},
    {MT_CHARS, 246, 246, 21, "MacAddress"},
    {MT_INT32, 268, 267, 4, "DataCenterID"},
    {MT_INT32, 272, 271, 4, "UserProductFileSize"},
    {MT_CHARS, 276, 275, 1, "Authenticate2Type"},
    {MT_CHARS, 277, 276, 41, "Authenticate2Password"},
    {MT_CHARS, 318, 317, 41, "TerminalCode"},
};
static constexpr TFieldCopy kCopies_CFTDZenqReqUserLoginField[] = {
    {0, 0, 267, 0},
    {268, 267, 4, 4},
    {272, 271, 4, 4},
    {276, 275, 83, 0},
};
static_assert(sizeof(CFTDZenqReqUserLoginField) == 360, "CFTDZenqReqUserLoginField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqReqUserLoginField) == 358, "CFTDZenqReqUserLoginField wire size");
static_assert(offsetof(CFTDZenqReqUserLoginField, TradingDay) == 0 && sizeof(CFTDZenqReqUserLoginField::TradingDay) == 9, "CFTDZenqReqUserLoginField::TradingDay layout");
static_assert(offsetof(CFTDZenqReqUserLoginField, UserID) == 9 && sizeof(CFTDZenqReqUserLoginField::UserID) == 16, "CFTDZenqReqUserLoginField::UserID layout");
static_assert(offsetof(CFTDZenqReqUserLoginField, BrokerID) == 25 && sizeof(CFTDZenqReqUserLoginField::BrokerID) == 11, "CFTDZenqReqUserLoginField::BrokerID layout");
static_assert(offsetof(CFTDZenqReqUserLoginField, Password) == 36 && sizeof(CFTDZenqReqUserLoginField::Password) == 41, "CFTDZenqReqUserLoginField::Password layout");
static_assert(offsetof(CFTDZenqReqUserLoginField, UserProductInfo) == 77 && sizeof(CFTDZenqReqUserLoginField::UserProductInfo) == 41, "CFTDZenqReqUserLoginField::UserProductInfo layout");
static_assert(offsetof(CFTDZenqReqUserLoginField, InterfaceProductInfo) == 118 && sizeof(CFTDZenqReqUserLoginField::InterfaceProductInfo) == 41, "CFTDZenqReqUserLoginField::InterfaceProductInfo layout");
static_assert(offsetof(CFTDZenqReqUserLoginField, ProtocolInfo) == 159 && sizeof(CFTDZenqReqUserLoginField::ProtocolInfo) == 41, "CFTDZenqReqUserLoginField::ProtocolInfo layout");
static_assert(offsetof(CFTDZenqReqUserLoginField, IPAddress) == 200 && sizeof(CFTDZenqReqUserLoginField::IPAddress) == 46, "CFTDZenqReqUserLoginField::IPAddress layout");
static_assert(offsetof(CFTDZenqReqUserLoginField, MacAddress) == 246 && sizeof(CFTDZenqReqUserLoginField::MacAddress) == 21, "CFTDZenqReqUserLoginField::MacAddress layout");
static_assert(offsetof(CFTDZenqReqUserLoginField, DataCenterID) == 268 && sizeof(CFTDZenqReqUserLoginField::DataCenterID) == 4, "CFTDZenqReqUserLoginField::DataCenterID layout");
static_assert(offsetof(CFTDZenqReqUserLoginField, UserProductFileSize) == 272 && sizeof(CFTDZenqReqUserLoginField::UserProductFileSize) == 4, "CFTDZenqReqUserLoginField::UserProductFileSize layout");
static_assert(offsetof(CFTDZenqReqUserLoginField, Authenticate2Type) == 276 && sizeof(CFTDZenqReqUserLoginField::Authenticate2Type) == 1, "CFTDZenqReqUserLoginField::Authenticate2Type layout");
static_assert(offsetof(CFTDZenqReqUserLoginField, Authenticate2Password) == 277 && sizeof(CFTDZenqReqUserLoginField::Authenticate2Password) == 41, "CFTDZenqReqUserLoginField::Authenticate2Password layout");
static_assert(offsetof(CFTDZenqReqUserLoginField, TerminalCode) == 318 && sizeof(CFTDZenqReqUserLoginField::TerminalCode) == 41, "CFTDZenqReqUserLoginField::TerminalCode layout");

void RegisterField_CFTDZenqReqUserLoginField() {
  BuildFtdDescribe(&CFTDZenqReqUserLoginField::m_Describe, 0x3025, sizeof(CFTDZenqReqUserLoginField), 358, "CFTDZenqReqUserLoginField",
                   "\xCF\xB5\xCD\xB3\xD3\xC3\xBB\xA7\xB5\xC7\xC2\xBC\xC7\xEB\xC7\xF3", kMembers_CFTDZenqReqUserLoginField, kCopies_CFTDZenqReqUserLoginField);
  REGISTER_FIELD(CFTDZenqReqUserLoginField);
}

// ---- CFTDZenqReqProxyUserLoginField (0x3028)
static constexpr TFieldMember kMembers_CFTDZenqReqProxyUserLoginField[] = {
    {MT_CHARS, 0, 0, 9, "TradingDay"},
    {MT_CHARS, 9, 9, 16, "UserID"},
    {MT_CHARS, 25, 25, 11, "BrokerID"},
    {MT_CHARS, 36, 36, 41, "Password"},
    {MT_CHARS, 77, 77, 41, "UserProductInfo"},
    {MT_CHARS, 118, 118, 41, "InterfaceProductInfo"},
    {MT_CHARS, 159, 159, 41, "ProtocolInfo"},
    {MT_CHARS, 200, 200, 46, "IPAddress"},
    {MT_CHARS, 246, 246, 21, "MacAddress"},
    {MT_INT32, 268, 267, 4, "DataCenterID"},
    {MT_INT32, 272, 271, 4, "UserProductFileSize"},
    {MT_CHARS, 276, 275, 1, "Authenticate2Type"},
    {MT_CHARS, 277, 276, 41, "Authenticate2Password"},
    {MT_CHARS, 318, 317, 41, "TerminalCode"},
    {MT_CHARS, 359, 358, 31, "AppID"},
    {MT_CHARS, 390, 389, 40, "TerminalPubNetIP"},
    {MT_CHARS, 430, 429, 6, "TerminalPubNetPort"},
    {MT_CHARS, 436, 435, 20, "TerminalLoginTime"},
    {MT_CHARS, 456, 455, 1, "ExceptionFlag"},
    {MT_CHARS, 457, 456, 31, "RelayID"},
    {MT_CHARS, 488, 487, 801, "TerminalSystemData"},
};
static constexpr TFieldCopy kCopies_CFTDZenqReqProxyUserLoginField[] = {
    {0, 0, 267, 0},
    {268, 267, 4, 4},
    {272, 271, 4, 4},
    {276, 275, 1013, 0},
};
static_assert(sizeof(CFTDZenqReqProxyUserLoginField) == 1292, "CFTDZenqReqProxyUserLoginField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqReqProxyUserLoginField) == 1288, "CFTDZenqReqProxyUserLoginField wire size");
static_assert(offsetof(CFTDZenqReqProxyUserLoginField, TradingDay) == 0 && sizeof(CFTDZenqReqProxyUserLoginField::TradingDay) == 9, "CFTDZenqReqProxyUserLoginField::TradingDay layout");
static_assert(offsetof(CFTDZenqReqProxyUserLoginField, UserID) == 9 && sizeof(CFTDZenqReqProxyUserLoginField::UserID) == 16, "CFTDZenqReqProxyUserLoginField::UserID layout");
static_assert(offsetof(CFTDZenqReqProxyUserLoginField, BrokerID) == 25 && sizeof(CFTDZenqReqProxyUserLoginField::BrokerID) == 11, "CFTDZenqReqProxyUserLoginField::BrokerID layout");
static_assert(offsetof(CFTDZenqReqProxyUserLoginField, Password) == 36 && sizeof(CFTDZenqReqProxyUserLoginField::Password) == 41, "CFTDZenqReqProxyUserLoginField::Password layout");
static_assert(offsetof(CFTDZenqReqProxyUserLoginField, UserProductInfo) == 77 && sizeof(CFTDZenqReqProxyUserLoginField::UserProductInfo) == 41, "CFTDZenqReqProxyUserLoginField::UserProductInfo layout");
static_assert(offsetof(CFTDZenqReqProxyUserLoginField, InterfaceProductInfo) == 118 && sizeof(CFTDZenqReqProxyUserLoginField::InterfaceProductInfo) == 41, "CFTDZenqReqProxyUserLoginField::InterfaceProductInfo layout");
static_assert(offsetof(CFTDZenqReqProxyUserLoginField, ProtocolInfo) == 159 && sizeof(CFTDZenqReqProxyUserLoginField::ProtocolInfo) == 41, "CFTDZenqReqProxyUserLoginField::ProtocolInfo layout");
static_assert(offsetof(CFTDZenqReqProxyUserLoginField, IPAddress) == 200 && sizeof(CFTDZenqReqProxyUserLoginField::IPAddress) == 46, "CFTDZenqReqProxyUserLoginField::IPAddress layout");
static_assert(offsetof(CFTDZenqReqProxyUserLoginField, MacAddress) == 246 && sizeof(CFTDZenqReqProxyUserLoginField::MacAddress) == 21, "CFTDZenqReqProxyUserLoginField::MacAddress layout");
static_assert(offsetof(CFTDZenqReqProxyUserLoginField, DataCenterID) == 268 && sizeof(CFTDZenqReqProxyUserLoginField::DataCenterID) == 4, "CFTDZenqReqProxyUserLoginField::DataCenterID layout");
static_assert(offsetof(CFTDZenqReqProxyUserLoginField, UserProductFileSize) == 272 && sizeof(CFTDZenqReqProxyUserLoginField::UserProductFileSize) == 4, "CFTDZenqReqProxyUserLoginField::UserProductFileSize layout");
static_assert(offsetof(CFTDZenqReqProxyUserLoginField, Authenticate2Type) == 276 && sizeof(CFTDZenqReqProxyUserLoginField::Authenticate2Type) == 1, "CFTDZenqReqProxyUserLoginField::Authenticate2Type layout");
static_assert(offsetof(CFTDZenqReqProxyUserLoginField, Authenticate2Password) == 277 && sizeof(CFTDZenqReqProxyUserLoginField::Authenticate2Password) == 41, "CFTDZenqReqProxyUserLoginField::Authenticate2Password layout");
static_assert(offsetof(CFTDZenqReqProxyUserLoginField, TerminalCode) == 318 && sizeof(CFTDZenqReqProxyUserLoginField::TerminalCode) == 41, "CFTDZenqReqProxyUserLoginField::TerminalCode layout");
static_assert(offsetof(CFTDZenqReqProxyUserLoginField, AppID) == 359 && sizeof(CFTDZenqReqProxyUserLoginField::AppID) == 31, "CFTDZenqReqProxyUserLoginField::AppID layout");
static_assert(offsetof(CFTDZenqReqProxyUserLoginField, TerminalPubNetIP) == 390 && sizeof(CFTDZenqReqProxyUserLoginField::TerminalPubNetIP) == 40, "CFTDZenqReqProxyUserLoginField::TerminalPubNetIP layout");
static_assert(offsetof(CFTDZenqReqProxyUserLoginField, TerminalPubNetPort) == 430 && sizeof(CFTDZenqReqProxyUserLoginField::TerminalPubNetPort) == 6, "CFTDZenqReqProxyUserLoginField::TerminalPubNetPort layout");
static_assert(offsetof(CFTDZenqReqProxyUserLoginField, TerminalLoginTime) == 436 && sizeof(CFTDZenqReqProxyUserLoginField::TerminalLoginTime) == 20, "CFTDZenqReqProxyUserLoginField::TerminalLoginTime layout");
static_assert(offsetof(CFTDZenqReqProxyUserLoginField, ExceptionFlag) == 456 && sizeof(CFTDZenqReqProxyUserLoginField::ExceptionFlag) == 1, "CFTDZenqReqProxyUserLoginField::ExceptionFlag layout");
static_assert(offsetof(CFTDZenqReqProxyUserLoginField, RelayID) == 457 && sizeof(CFTDZenqReqProxyUserLoginField::RelayID) == 31, "CFTDZenqReqProxyUserLoginField::RelayID layout");
static_assert(offsetof(CFTDZenqReqProxyUserLoginField, TerminalSystemData) == 488 && sizeof(CFTDZenqReqProxyUserLoginField::TerminalSystemData) == 801, "CFTDZenqReqProxyUserLoginField::TerminalSystemData layout");

void RegisterField_CFTDZenqReqProxyUserLoginField() {
  BuildFtdDescribe(&CFTDZenqReqProxyUserLoginField::m_Describe, 0x3028, sizeof(CFTDZenqReqProxyUserLoginField), 1288, "CFTDZenqReqProxyUserLoginField",
                   "\xCF\xB5\xCD\xB3\xD3\xC3\xBB\xA7\xB5\xC7\xC2\xBC\xC7\xEB\xC7\xF3", kMembers_CFTDZenqReqProxyUserLoginField, kCopies_CFTDZenqReqProxyUserLoginField);
  REGISTER_FIELD(CFTDZenqReqProxyUserLoginField);
}

// ---- CFTDZenqTradeField (0x3030)
static constexpr TFieldMember kMembers_CFTDZenqTradeField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 11, "ExchangeID"},
    {MT_CHARS, 22, 22, 9, "TradingDay"},
    {MT_CHARS, 31, 31, 11, "ParticipantID"},
    {MT_CHARS, 42, 42, 13, "SeatID"},
    {MT_CHARS, 55, 55, 19, "InvestorID"},
    {MT_CHARS, 74, 74, 19, "ClientID"},
    {MT_CHARS, 93, 93, 16, "UserID"},
    {MT_CHARS, 109, 109, 16, "OrderUserID"},
    {MT_CHARS, 125, 125, 21, "TradeID"},
    {MT_CHARS, 146, 146, 31, "OrderSysID"},
    {MT_CHARS, 177, 177, 21, "UserOrderLocalID"},
    {MT_CHARS, 198, 198, 41, "InstrumentID"},
    {MT_CHARS, 239, 239, 1, "Direction"},
    {MT_CHARS, 240, 240, 1, "OffsetFlag"},
    {MT_CHARS, 241, 241, 1, "HedgeFlag"},
    {MT_DOUBLE, 248, 242, 8, "TradePrice"},
    {MT_INT32, 256, 250, 4, "TradeVolume"},
    {MT_CHARS, 260, 254, 9, "TradeTime"},
    {MT_CHARS, 269, 263, 11, "ClearingPartID"},
    {MT_DOUBLE, 280, 274, 8, "UsedFee"},
    {MT_DOUBLE, 288, 282, 8, "UsedMargin"},
    {MT_DOUBLE, 296, 290, 8, "Premium"},
    {MT_INT32, 304, 298, 4, "Position"},
    {MT_DOUBLE, 312, 302, 8, "PositionCost"},
    {MT_DOUBLE, 320, 310, 8, "Available"},
    {MT_DOUBLE, 328, 318, 8, "Margin"},
    {MT_DOUBLE, 336, 326, 8, "FrozenMargin"},
    {MT_INT32, 344, 334, 4, "BusinessLocalID"},
    {MT_CHARS, 348, 338, 9, "ActionDay"},
    {MT_CHARS, 357, 347, 1, "ArbiType"},
    {MT_CHARS, 358, 348, 41, "ArbiInstrumentID"},
    {MT_DOUBLE, 400, 389, 8, "CloseProfit"},
    {MT_DOUBLE, 408, 397, 8, "CloseProfitByDeal"},
    {MT_CHARS, 416, 405, 1, "TradeType"},
    {MT_CHARS, 417, 406, 13, "AccountID"},
    {MT_CHARS, 430, 419, 13, "OrderLocalID"},
    {MT_DOUBLE, 448, 432, 8, "UsedMarginExchange"},
    {MT_DOUBLE, 456, 440, 8, "MarginExchange"},
};
static constexpr TFieldCopy kCopies_CFTDZenqTradeField[] = {
    {0, 0, 242, 0},
    {248, 242, 8, 8},
    {256, 250, 4, 4},
    {260, 254, 20, 0},
    {280, 274, 8, 8},
    {288, 282, 8, 8},
    {296, 290, 8, 8},
    {304, 298, 4, 4},
    {312, 302, 8, 8},
    {320, 310, 8, 8},
    {328, 318, 8, 8},
    {336, 326, 8, 8},
    {344, 334, 4, 4},
    {348, 338, 51, 0},
    {400, 389, 8, 8},
    {408, 397, 8, 8},
    {416, 405, 27, 0},
    {448, 432, 8, 8},
    {456, 440, 8, 8},
};
static_assert(sizeof(CFTDZenqTradeField) == 464, "CFTDZenqTradeField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqTradeField) == 448, "CFTDZenqTradeField wire size");
static_assert(offsetof(CFTDZenqTradeField, BrokerID) == 0 && sizeof(CFTDZenqTradeField::BrokerID) == 11, "CFTDZenqTradeField::BrokerID layout");
static_assert(offsetof(CFTDZenqTradeField, ExchangeID) == 11 && sizeof(CFTDZenqTradeField::ExchangeID) == 11, "CFTDZenqTradeField::ExchangeID layout");
static_assert(offsetof(CFTDZenqTradeField, TradingDay) == 22 && sizeof(CFTDZenqTradeField::TradingDay) == 9, "CFTDZenqTradeField::TradingDay layout");
static_assert(offsetof(CFTDZenqTradeField, ParticipantID) == 31 && sizeof(CFTDZenqTradeField::ParticipantID) == 11, "CFTDZenqTradeField::ParticipantID layout");
static_assert(offsetof(CFTDZenqTradeField, SeatID) == 42 && sizeof(CFTDZenqTradeField::SeatID) == 13, "CFTDZenqTradeField::SeatID layout");
static_assert(offsetof(CFTDZenqTradeField, InvestorID) == 55 && sizeof(CFTDZenqTradeField::InvestorID) == 19, "CFTDZenqTradeField::InvestorID layout");
static_assert(offsetof(CFTDZenqTradeField, ClientID) == 74 && sizeof(CFTDZenqTradeField::ClientID) == 19, "CFTDZenqTradeField::ClientID layout");
static_assert(offsetof(CFTDZenqTradeField, UserID) == 93 && sizeof(CFTDZenqTradeField::UserID) == 16, "CFTDZenqTradeField::UserID layout");
static_assert(offsetof(CFTDZenqTradeField, OrderUserID) == 109 && sizeof(CFTDZenqTradeField::OrderUserID) == 16, "CFTDZenqTradeField::OrderUserID layout");
static_assert(offsetof(CFTDZenqTradeField, TradeID) == 125 && sizeof(CFTDZenqTradeField::TradeID) == 21, "CFTDZenqTradeField::TradeID layout");
static_assert(offsetof(CFTDZenqTradeField, OrderSysID) == 146 && sizeof(CFTDZenqTradeField::OrderSysID) == 31, "CFTDZenqTradeField::OrderSysID layout");
static_assert(offsetof(CFTDZenqTradeField, UserOrderLocalID) == 177 && sizeof(CFTDZenqTradeField::UserOrderLocalID) == 21, "CFTDZenqTradeField::UserOrderLocalID layout");
static_assert(offsetof(CFTDZenqTradeField, InstrumentID) == 198 && sizeof(CFTDZenqTradeField::InstrumentID) == 41, "CFTDZenqTradeField::InstrumentID layout");
static_assert(offsetof(CFTDZenqTradeField, Direction) == 239 && sizeof(CFTDZenqTradeField::Direction) == 1, "CFTDZenqTradeField::Direction layout");
static_assert(offsetof(CFTDZenqTradeField, OffsetFlag) == 240 && sizeof(CFTDZenqTradeField::OffsetFlag) == 1, "CFTDZenqTradeField::OffsetFlag layout");
static_assert(offsetof(CFTDZenqTradeField, HedgeFlag) == 241 && sizeof(CFTDZenqTradeField::HedgeFlag) == 1, "CFTDZenqTradeField::HedgeFlag layout");
static_assert(offsetof(CFTDZenqTradeField, TradePrice) == 248 && sizeof(CFTDZenqTradeField::TradePrice) == 8, "CFTDZenqTradeField::TradePrice layout");
static_assert(offsetof(CFTDZenqTradeField, TradeVolume) == 256 && sizeof(CFTDZenqTradeField::TradeVolume) == 4, "CFTDZenqTradeField::TradeVolume layout");
static_assert(offsetof(CFTDZenqTradeField, TradeTime) == 260 && sizeof(CFTDZenqTradeField::TradeTime) == 9, "CFTDZenqTradeField::TradeTime layout");
static_assert(offsetof(CFTDZenqTradeField, ClearingPartID) == 269 && sizeof(CFTDZenqTradeField::ClearingPartID) == 11, "CFTDZenqTradeField::ClearingPartID layout");
static_assert(offsetof(CFTDZenqTradeField, UsedFee) == 280 && sizeof(CFTDZenqTradeField::UsedFee) == 8, "CFTDZenqTradeField::UsedFee layout");
static_assert(offsetof(CFTDZenqTradeField, UsedMargin) == 288 && sizeof(CFTDZenqTradeField::UsedMargin) == 8, "CFTDZenqTradeField::UsedMargin layout");
static_assert(offsetof(CFTDZenqTradeField, Premium) == 296 && sizeof(CFTDZenqTradeField::Premium) == 8, "CFTDZenqTradeField::Premium layout");
static_assert(offsetof(CFTDZenqTradeField, Position) == 304 && sizeof(CFTDZenqTradeField::Position) == 4, "CFTDZenqTradeField::Position layout");
static_assert(offsetof(CFTDZenqTradeField, PositionCost) == 312 && sizeof(CFTDZenqTradeField::PositionCost) == 8, "CFTDZenqTradeField::PositionCost layout");
static_assert(offsetof(CFTDZenqTradeField, Available) == 320 && sizeof(CFTDZenqTradeField::Available) == 8, "CFTDZenqTradeField::Available layout");
static_assert(offsetof(CFTDZenqTradeField, Margin) == 328 && sizeof(CFTDZenqTradeField::Margin) == 8, "CFTDZenqTradeField::Margin layout");
static_assert(offsetof(CFTDZenqTradeField, FrozenMargin) == 336 && sizeof(CFTDZenqTradeField::FrozenMargin) == 8, "CFTDZenqTradeField::FrozenMargin layout");
static_assert(offsetof(CFTDZenqTradeField, BusinessLocalID) == 344 && sizeof(CFTDZenqTradeField::BusinessLocalID) == 4, "CFTDZenqTradeField::BusinessLocalID layout");
static_assert(offsetof(CFTDZenqTradeField, ActionDay) == 348 && sizeof(CFTDZenqTradeField::ActionDay) == 9, "CFTDZenqTradeField::ActionDay layout");
static_assert(offsetof(CFTDZenqTradeField, ArbiType) == 357 && sizeof(CFTDZenqTradeField::ArbiType) == 1, "CFTDZenqTradeField::ArbiType layout");
static_assert(offsetof(CFTDZenqTradeField, ArbiInstrumentID) == 358 && sizeof(CFTDZenqTradeField::ArbiInstrumentID) == 41, "CFTDZenqTradeField::ArbiInstrumentID layout");
static_assert(offsetof(CFTDZenqTradeField, CloseProfit) == 400 && sizeof(CFTDZenqTradeField::CloseProfit) == 8, "CFTDZenqTradeField::CloseProfit layout");
static_assert(offsetof(CFTDZenqTradeField, CloseProfitByDeal) == 408 && sizeof(CFTDZenqTradeField::CloseProfitByDeal) == 8, "CFTDZenqTradeField::CloseProfitByDeal layout");
static_assert(offsetof(CFTDZenqTradeField, TradeType) == 416 && sizeof(CFTDZenqTradeField::TradeType) == 1, "CFTDZenqTradeField::TradeType layout");
static_assert(offsetof(CFTDZenqTradeField, AccountID) == 417 && sizeof(CFTDZenqTradeField::AccountID) == 13, "CFTDZenqTradeField::AccountID layout");
static_assert(offsetof(CFTDZenqTradeField, OrderLocalID) == 430 && sizeof(CFTDZenqTradeField::OrderLocalID) == 13, "CFTDZenqTradeField::OrderLocalID layout");
static_assert(offsetof(CFTDZenqTradeField, UsedMarginExchange) == 448 && sizeof(CFTDZenqTradeField::UsedMarginExchange) == 8, "CFTDZenqTradeField::UsedMarginExchange layout");
static_assert(offsetof(CFTDZenqTradeField, MarginExchange) == 456 && sizeof(CFTDZenqTradeField::MarginExchange) == 8, "CFTDZenqTradeField::MarginExchange layout");

void RegisterField_CFTDZenqTradeField() {
  BuildFtdDescribe(&CFTDZenqTradeField::m_Describe, 0x3030, sizeof(CFTDZenqTradeField), 448, "CFTDZenqTradeField",
                   "\xB3\xC9\xBD\xBB", kMembers_CFTDZenqTradeField, kCopies_CFTDZenqTradeField);
  REGISTER_FIELD(CFTDZenqTradeField);
}

// ---- CFTDZenqOrderField (0x3031)
static constexpr TFieldMember kMembers_CFTDZenqOrderField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 11, "ExchangeID"},
    {MT_CHARS, 22, 22, 31, "OrderSysID"},
    {MT_CHARS, 53, 53, 19, "InvestorID"},
    {MT_CHARS, 72, 72, 16, "UserID"},
    {MT_INT32, 88, 88, 4, "SeatNo"},
    {MT_CHARS, 92, 92, 41, "InstrumentID"},
    {MT_CHARS, 133, 133, 21, "UserOrderLocalID"},
    {MT_CHARS, 154, 154, 1, "OrderPriceType"},
    {MT_CHARS, 155, 155, 1, "Direction"},
    {MT_CHARS, 156, 156, 1, "OffsetFlag"},
    {MT_CHARS, 157, 157, 1, "HedgeFlag"},
    {MT_DOUBLE, 160, 158, 8, "LimitPrice"},
    {MT_INT32, 168, 166, 4, "Volume"},
    {MT_CHARS, 172, 170, 1, "TimeCondition"},
    {MT_CHARS, 173, 171, 9, "GTDDate"},
    {MT_CHARS, 182, 180, 1, "VolumeCondition"},
    {MT_INT32, 184, 181, 4, "MinVolume"},
    {MT_DOUBLE, 192, 185, 8, "StopPrice"},
    {MT_CHARS, 200, 193, 1, "ForceCloseReason"},
    {MT_INT32, 204, 194, 4, "IsAutoSuspend"},
    {MT_CHARS, 208, 198, 21, "BusinessUnit"},
    {MT_CHARS, 229, 219, 65, "UserCustom"},
    {MT_INT32, 296, 284, 4, "BusinessLocalID"},
    {MT_CHARS, 300, 288, 9, "ActionDay"},
    {MT_CHARS, 309, 297, 1, "ArbiType"},
    {MT_CHARS, 310, 298, 9, "TradingDay"},
    {MT_CHARS, 319, 307, 11, "ParticipantID"},
    {MT_CHARS, 330, 318, 16, "OrderUserID"},
    {MT_CHARS, 346, 334, 19, "ClientID"},
    {MT_CHARS, 365, 353, 13, "SeatID"},
    {MT_CHARS, 378, 366, 9, "InsertTime"},
    {MT_CHARS, 387, 375, 13, "OrderLocalID"},
    {MT_CHARS, 400, 388, 1, "OrderSource"},
    {MT_CHARS, 401, 389, 1, "OrderStatus"},
    {MT_CHARS, 402, 390, 9, "CancelTime"},
    {MT_CHARS, 411, 399, 16, "CancelUserID"},
    {MT_INT32, 428, 415, 4, "VolumeTraded"},
    {MT_INT32, 432, 419, 4, "VolumeRemain"},
    {MT_CHARS, 436, 423, 1, "OrderType"},
    {MT_CHARS, 437, 424, 1, "DeliveryFlag"},
    {MT_CHARS, 438, 425, 9, "InsertTimeExchange"},
    {MT_INT32, 448, 434, 4, "SessionID"},
    {MT_INT32, 452, 438, 4, "FrontID"},
};
static constexpr TFieldCopy kCopies_CFTDZenqOrderField[] = {
    {0, 0, 88, 0},
    {88, 88, 4, 4},
    {92, 92, 66, 0},
    {160, 158, 8, 8},
    {168, 166, 4, 4},
    {172, 170, 11, 0},
    {184, 181, 4, 4},
    {192, 185, 8, 8},
    {200, 193, 1, 0},
    {204, 194, 4, 4},
    {208, 198, 86, 0},
    {296, 284, 4, 4},
    {300, 288, 127, 0},
    {428, 415, 4, 4},
    {432, 419, 4, 4},
    {436, 423, 11, 0},
    {448, 434, 4, 4},
    {452, 438, 4, 4},
};
static_assert(sizeof(CFTDZenqOrderField) == 456, "CFTDZenqOrderField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqOrderField) == 442, "CFTDZenqOrderField wire size");
static_assert(offsetof(CFTDZenqOrderField, BrokerID) == 0 && sizeof(CFTDZenqOrderField::BrokerID) == 11, "CFTDZenqOrderField::BrokerID layout");
static_assert(offsetof(CFTDZenqOrderField, ExchangeID) == 11 && sizeof(CFTDZenqOrderField::ExchangeID) == 11, "CFTDZenqOrderField::ExchangeID layout");
static_assert(offsetof(CFTDZenqOrderField, OrderSysID) == 22 && sizeof(CFTDZenqOrderField::OrderSysID) == 31, "CFTDZenqOrderField::OrderSysID layout");
static_assert(offsetof(CFTDZenqOrderField, InvestorID) == 53 && sizeof(CFTDZenqOrderField::InvestorID) == 19, "CFTDZenqOrderField::InvestorID layout");
static_assert(offsetof(CFTDZenqOrderField, UserID) == 72 && sizeof(CFTDZenqOrderField::UserID) == 16, "CFTDZenqOrderField::UserID layout");
static_assert(offsetof(CFTDZenqOrderField, SeatNo) == 88 && sizeof(CFTDZenqOrderField::SeatNo) == 4, "CFTDZenqOrderField::SeatNo layout");
static_assert(offsetof(CFTDZenqOrderField, InstrumentID) == 92 && sizeof(CFTDZenqOrderField::InstrumentID) == 41, "CFTDZenqOrderField::InstrumentID layout");
static_assert(offsetof(CFTDZenqOrderField, UserOrderLocalID) == 133 && sizeof(CFTDZenqOrderField::UserOrderLocalID) == 21, "CFTDZenqOrderField::UserOrderLocalID layout");
static_assert(offsetof(CFTDZenqOrderField, OrderPriceType) == 154 && sizeof(CFTDZenqOrderField::OrderPriceType) == 1, "CFTDZenqOrderField::OrderPriceType layout");
static_assert(offsetof(CFTDZenqOrderField, Direction) == 155 && sizeof(CFTDZenqOrderField::Direction) == 1, "CFTDZenqOrderField::Direction layout");
static_assert(offsetof(CFTDZenqOrderField, OffsetFlag) == 156 && sizeof(CFTDZenqOrderField::OffsetFlag) == 1, "CFTDZenqOrderField::OffsetFlag layout");
static_assert(offsetof(CFTDZenqOrderField, HedgeFlag) == 157 && sizeof(CFTDZenqOrderField::HedgeFlag) == 1, "CFTDZenqOrderField::HedgeFlag layout");
static_assert(offsetof(CFTDZenqOrderField, LimitPrice) == 160 && sizeof(CFTDZenqOrderField::LimitPrice) == 8, "CFTDZenqOrderField::LimitPrice layout");
static_assert(offsetof(CFTDZenqOrderField, Volume) == 168 && sizeof(CFTDZenqOrderField::Volume) == 4, "CFTDZenqOrderField::Volume layout");
static_assert(offsetof(CFTDZenqOrderField, TimeCondition) == 172 && sizeof(CFTDZenqOrderField::TimeCondition) == 1, "CFTDZenqOrderField::TimeCondition layout");
static_assert(offsetof(CFTDZenqOrderField, GTDDate) == 173 && sizeof(CFTDZenqOrderField::GTDDate) == 9, "CFTDZenqOrderField::GTDDate layout");
static_assert(offsetof(CFTDZenqOrderField, VolumeCondition) == 182 && sizeof(CFTDZenqOrderField::VolumeCondition) == 1, "CFTDZenqOrderField::VolumeCondition layout");
static_assert(offsetof(CFTDZenqOrderField, MinVolume) == 184 && sizeof(CFTDZenqOrderField::MinVolume) == 4, "CFTDZenqOrderField::MinVolume layout");
static_assert(offsetof(CFTDZenqOrderField, StopPrice) == 192 && sizeof(CFTDZenqOrderField::StopPrice) == 8, "CFTDZenqOrderField::StopPrice layout");
static_assert(offsetof(CFTDZenqOrderField, ForceCloseReason) == 200 && sizeof(CFTDZenqOrderField::ForceCloseReason) == 1, "CFTDZenqOrderField::ForceCloseReason layout");
static_assert(offsetof(CFTDZenqOrderField, IsAutoSuspend) == 204 && sizeof(CFTDZenqOrderField::IsAutoSuspend) == 4, "CFTDZenqOrderField::IsAutoSuspend layout");
static_assert(offsetof(CFTDZenqOrderField, BusinessUnit) == 208 && sizeof(CFTDZenqOrderField::BusinessUnit) == 21, "CFTDZenqOrderField::BusinessUnit layout");
static_assert(offsetof(CFTDZenqOrderField, UserCustom) == 229 && sizeof(CFTDZenqOrderField::UserCustom) == 65, "CFTDZenqOrderField::UserCustom layout");
static_assert(offsetof(CFTDZenqOrderField, BusinessLocalID) == 296 && sizeof(CFTDZenqOrderField::BusinessLocalID) == 4, "CFTDZenqOrderField::BusinessLocalID layout");
static_assert(offsetof(CFTDZenqOrderField, ActionDay) == 300 && sizeof(CFTDZenqOrderField::ActionDay) == 9, "CFTDZenqOrderField::ActionDay layout");
static_assert(offsetof(CFTDZenqOrderField, ArbiType) == 309 && sizeof(CFTDZenqOrderField::ArbiType) == 1, "CFTDZenqOrderField::ArbiType layout");
static_assert(offsetof(CFTDZenqOrderField, TradingDay) == 310 && sizeof(CFTDZenqOrderField::TradingDay) == 9, "CFTDZenqOrderField::TradingDay layout");
static_assert(offsetof(CFTDZenqOrderField, ParticipantID) == 319 && sizeof(CFTDZenqOrderField::ParticipantID) == 11, "CFTDZenqOrderField::ParticipantID layout");
static_assert(offsetof(CFTDZenqOrderField, OrderUserID) == 330 && sizeof(CFTDZenqOrderField::OrderUserID) == 16, "CFTDZenqOrderField::OrderUserID layout");
static_assert(offsetof(CFTDZenqOrderField, ClientID) == 346 && sizeof(CFTDZenqOrderField::ClientID) == 19, "CFTDZenqOrderField::ClientID layout");
static_assert(offsetof(CFTDZenqOrderField, SeatID) == 365 && sizeof(CFTDZenqOrderField::SeatID) == 13, "CFTDZenqOrderField::SeatID layout");
static_assert(offsetof(CFTDZenqOrderField, InsertTime) == 378 && sizeof(CFTDZenqOrderField::InsertTime) == 9, "CFTDZenqOrderField::InsertTime layout");
static_assert(offsetof(CFTDZenqOrderField, OrderLocalID) == 387 && sizeof(CFTDZenqOrderField::OrderLocalID) == 13, "CFTDZenqOrderField::OrderLocalID layout");
static_assert(offsetof(CFTDZenqOrderField, OrderSource) == 400 && sizeof(CFTDZenqOrderField::OrderSource) == 1, "CFTDZenqOrderField::OrderSource layout");
static_assert(offsetof(CFTDZenqOrderField, OrderStatus) == 401 && sizeof(CFTDZenqOrderField::OrderStatus) == 1, "CFTDZenqOrderField::OrderStatus layout");
static_assert(offsetof(CFTDZenqOrderField, CancelTime) == 402 && sizeof(CFTDZenqOrderField::CancelTime) == 9, "CFTDZenqOrderField::CancelTime layout");
static_assert(offsetof(CFTDZenqOrderField, CancelUserID) == 411 && sizeof(CFTDZenqOrderField::CancelUserID) == 16, "CFTDZenqOrderField::CancelUserID layout");
static_assert(offsetof(CFTDZenqOrderField, VolumeTraded) == 428 && sizeof(CFTDZenqOrderField::VolumeTraded) == 4, "CFTDZenqOrderField::VolumeTraded layout");
static_assert(offsetof(CFTDZenqOrderField, VolumeRemain) == 432 && sizeof(CFTDZenqOrderField::VolumeRemain) == 4, "CFTDZenqOrderField::VolumeRemain layout");
static_assert(offsetof(CFTDZenqOrderField, OrderType) == 436 && sizeof(CFTDZenqOrderField::OrderType) == 1, "CFTDZenqOrderField::OrderType layout");
static_assert(offsetof(CFTDZenqOrderField, DeliveryFlag) == 437 && sizeof(CFTDZenqOrderField::DeliveryFlag) == 1, "CFTDZenqOrderField::DeliveryFlag layout");
static_assert(offsetof(CFTDZenqOrderField, InsertTimeExchange) == 438 && sizeof(CFTDZenqOrderField::InsertTimeExchange) == 9, "CFTDZenqOrderField::InsertTimeExchange layout");
static_assert(offsetof(CFTDZenqOrderField, SessionID) == 448 && sizeof(CFTDZenqOrderField::SessionID) == 4, "CFTDZenqOrderField::SessionID layout");
static_assert(offsetof(CFTDZenqOrderField, FrontID) == 452 && sizeof(CFTDZenqOrderField::FrontID) == 4, "CFTDZenqOrderField::FrontID layout");

void RegisterField_CFTDZenqOrderField() {
  BuildFtdDescribe(&CFTDZenqOrderField::m_Describe, 0x3031, sizeof(CFTDZenqOrderField), 442, "CFTDZenqOrderField",
                   "\xB1\xA8\xB5\xA5", kMembers_CFTDZenqOrderField, kCopies_CFTDZenqOrderField);
  REGISTER_FIELD(CFTDZenqOrderField);
}

// ---- CFTDZenqFlowMessageCancelField (0x3032)
static constexpr TFieldMember kMembers_CFTDZenqFlowMessageCancelField[] = {
    {MT_INT32, 0, 0, 4, "SequenceSeries"},
    {MT_CHARS, 4, 4, 9, "TradingDay"},
    {MT_INT32, 16, 13, 4, "DataCenterID"},
    {MT_INT32, 20, 17, 4, "StartSequenceNo"},
    {MT_INT32, 24, 21, 4, "EndSequenceNo"},
};
static constexpr TFieldCopy kCopies_CFTDZenqFlowMessageCancelField[] = {
    {0, 0, 4, 4},
    {4, 4, 9, 0},
    {16, 13, 4, 4},
    {20, 17, 4, 4},
    {24, 21, 4, 4},
};
static_assert(sizeof(CFTDZenqFlowMessageCancelField) == 28, "CFTDZenqFlowMessageCancelField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqFlowMessageCancelField) == 25, "CFTDZenqFlowMessageCancelField wire size");
static_assert(offsetof(CFTDZenqFlowMessageCancelField, SequenceSeries) == 0 && sizeof(CFTDZenqFlowMessageCancelField::SequenceSeries) == 4, "CFTDZenqFlowMessageCancelField::SequenceSeries layout");
static_assert(offsetof(CFTDZenqFlowMessageCancelField, TradingDay) == 4 && sizeof(CFTDZenqFlowMessageCancelField::TradingDay) == 9, "CFTDZenqFlowMessageCancelField::TradingDay layout");
static_assert(offsetof(CFTDZenqFlowMessageCancelField, DataCenterID) == 16 && sizeof(CFTDZenqFlowMessageCancelField::DataCenterID) == 4, "CFTDZenqFlowMessageCancelField::DataCenterID layout");
static_assert(offsetof(CFTDZenqFlowMessageCancelField, StartSequenceNo) == 20 && sizeof(CFTDZenqFlowMessageCancelField::StartSequenceNo) == 4, "CFTDZenqFlowMessageCancelField::StartSequenceNo layout");
static_assert(offsetof(CFTDZenqFlowMessageCancelField, EndSequenceNo) == 24 && sizeof(CFTDZenqFlowMessageCancelField::EndSequenceNo) == 4, "CFTDZenqFlowMessageCancelField::EndSequenceNo layout");

void RegisterField_CFTDZenqFlowMessageCancelField() {
  BuildFtdDescribe(&CFTDZenqFlowMessageCancelField::m_Describe, 0x3032, sizeof(CFTDZenqFlowMessageCancelField), 25, "CFTDZenqFlowMessageCancelField",
                   "\xCA\xFD\xBE\xDD\xC1\xF7\xBB\xD8\xCD\xCB", kMembers_CFTDZenqFlowMessageCancelField, kCopies_CFTDZenqFlowMessageCancelField);
  REGISTER_FIELD(CFTDZenqFlowMessageCancelField);
}

// ---- CFTDZenqDisseminationField (0x3033)
static constexpr TFieldMember kMembers_CFTDZenqDisseminationField[] = {
    {MT_INT32, 0, 0, 4, "SequenceSeries"},
    {MT_INT32, 4, 4, 4, "SequenceNo"},
};
static constexpr TFieldCopy kCopies_CFTDZenqDisseminationField[] = {
    {0, 0, 4, 4},
    {4, 4, 4, 4},
};
static_assert(sizeof(CFTDZenqDisseminationField) == 8, "CFTDZenqDisseminationField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqDisseminationField) == 8, "CFTDZenqDisseminationField wire size");
static_assert(offsetof(CFTDZenqDisseminationField, SequenceSeries) == 0 && sizeof(CFTDZenqDisseminationField::SequenceSeries) == 4, "CFTDZenqDisseminationField::SequenceSeries layout");
static_assert(offsetof(CFTDZenqDisseminationField, SequenceNo) == 4 && sizeof(CFTDZenqDisseminationField::SequenceNo) == 4, "CFTDZenqDisseminationField::SequenceNo layout");

void RegisterField_CFTDZenqDisseminationField() {
  BuildFtdDescribe(&CFTDZenqDisseminationField::m_Describe, 0x3033, sizeof(CFTDZenqDisseminationField), 8, "CFTDZenqDisseminationField",
                   "\xD0\xC5\xCF\xA2\xB7\xD6\xB7\xA2", kMembers_CFTDZenqDisseminationField, kCopies_CFTDZenqDisseminationField);
  REGISTER_FIELD(CFTDZenqDisseminationField);
}

// ---- CFTDZenqInvestorAccountDepositResField (0x3034)
static constexpr TFieldMember kMembers_CFTDZenqInvestorAccountDepositResField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 16, "UserID"},
    {MT_CHARS, 27, 27, 19, "InvestorID"},
    {MT_CHARS, 46, 46, 13, "AccountID"},
    {MT_CHARS, 59, 59, 21, "AccountSeqNo"},
    {MT_DOUBLE, 80, 80, 8, "Amount"},
    {MT_CHARS, 88, 88, 1, "AmountDirection"},
    {MT_DOUBLE, 96, 89, 8, "Available"},
    {MT_DOUBLE, 104, 97, 8, "Balance"},
};
static constexpr TFieldCopy kCopies_CFTDZenqInvestorAccountDepositResField[] = {
    {0, 0, 80, 0},
    {80, 80, 8, 8},
    {88, 88, 1, 0},
    {96, 89, 8, 8},
    {104, 97, 8, 8},
};
static_assert(sizeof(CFTDZenqInvestorAccountDepositResField) == 112, "CFTDZenqInvestorAccountDepositResField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqInvestorAccountDepositResField) == 105, "CFTDZenqInvestorAccountDepositResField wire size");
static_assert(offsetof(CFTDZenqInvestorAccountDepositResField, BrokerID) == 0 && sizeof(CFTDZenqInvestorAccountDepositResField::BrokerID) == 11, "CFTDZenqInvestorAccountDepositResField::BrokerID layout");
static_assert(offsetof(CFTDZenqInvestorAccountDepositResField, UserID) == 11 && sizeof(CFTDZenqInvestorAccountDepositResField::UserID) == 16, "CFTDZenqInvestorAccountDepositResField::UserID layout");
static_assert(offsetof(CFTDZenqInvestorAccountDepositResField, InvestorID) == 27 && sizeof(CFTDZenqInvestorAccountDepositResField::InvestorID) == 19, "CFTDZenqInvestorAccountDepositResField::InvestorID layout");
static_assert(offsetof(CFTDZenqInvestorAccountDepositResField, AccountID) == 46 && sizeof(CFTDZenqInvestorAccountDepositResField::AccountID) == 13, "CFTDZenqInvestorAccountDepositResField::AccountID layout");
static_assert(offsetof(CFTDZenqInvestorAccountDepositResField, AccountSeqNo) == 59 && sizeof(CFTDZenqInvestorAccountDepositResField::AccountSeqNo) == 21, "CFTDZenqInvestorAccountDepositResField::AccountSeqNo layout");
static_assert(offsetof(CFTDZenqInvestorAccountDepositResField, Amount) == 80 && sizeof(CFTDZenqInvestorAccountDepositResField::Amount) == 8, "CFTDZenqInvestorAccountDepositResField::Amount layout");
static_assert(offsetof(CFTDZenqInvestorAccountDepositResField, AmountDirection) == 88 && sizeof(CFTDZenqInvestorAccountDepositResField::AmountDirection) == 1, "CFTDZenqInvestorAccountDepositResField::AmountDirection layout");
static_assert(offsetof(CFTDZenqInvestorAccountDepositResField, Available) == 96 && sizeof(CFTDZenqInvestorAccountDepositResField::Available) == 8, "CFTDZenqInvestorAccountDepositResField::Available layout");
static_assert(offsetof(CFTDZenqInvestorAccountDepositResField, Balance) == 104 && sizeof(CFTDZenqInvestorAccountDepositResField::Balance) == 8, "CFTDZenqInvestorAccountDepositResField::Balance layout");

void RegisterField_CFTDZenqInvestorAccountDepositResField() {
  BuildFtdDescribe(&CFTDZenqInvestorAccountDepositResField::m_Describe, 0x3034, sizeof(CFTDZenqInvestorAccountDepositResField), 105, "CFTDZenqInvestorAccountDepositResField",
                   "\xB3\xF6\xC8\xEB\xBD\xF0\xBD\xE1\xB9\xFB", kMembers_CFTDZenqInvestorAccountDepositResField, kCopies_CFTDZenqInvestorAccountDepositResField);
  REGISTER_FIELD(CFTDZenqInvestorAccountDepositResField);
}

// ---- CFTDZenqInputQuoteField (0x3035)
static constexpr TFieldMember kMembers_CFTDZenqInputQuoteField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 11, "ExchangeID"},
    {MT_CHARS, 22, 22, 19, "InvestorID"},
    {MT_CHARS, 41, 41, 16, "UserID"},
    {MT_CHARS, 57, 57, 41, "InstrumentID"},
    {MT_CHARS, 98, 98, 1, "Direction"},
    {MT_CHARS, 99, 99, 31, "QuoteSysID"},
    {MT_CHARS, 130, 130, 21, "UserQuoteLocalID"},
    {MT_CHARS, 151, 151, 13, "QuoteLocalID"},
    {MT_INT32, 164, 164, 4, "BidVolume"},
    {MT_CHARS, 168, 168, 1, "BidOffsetFlag"},
    {MT_CHARS, 169, 169, 1, "BidHedgeFlag"},
    {MT_DOUBLE, 176, 170, 8, "BidPrice"},
    {MT_INT32, 184, 178, 4, "AskVolume"},
    {MT_CHARS, 188, 182, 1, "AskOffsetFlag"},
    {MT_CHARS, 189, 183, 1, "AskHedgeFlag"},
    {MT_DOUBLE, 192, 184, 8, "AskPrice"},
    {MT_CHARS, 200, 192, 21, "BusinessUnit"},
    {MT_CHARS, 221, 213, 65, "UserCustom"},
    {MT_CHARS, 286, 278, 21, "BidUserOrderLocalID"},
    {MT_CHARS, 307, 299, 21, "AskUserOrderLocalID"},
    {MT_CHARS, 328, 320, 13, "BidOrderLocalID"},
    {MT_CHARS, 341, 333, 13, "AskOrderLocalID"},
    {MT_CHARS, 354, 346, 31, "ReqForQuoteID"},
    {MT_INT32, 388, 377, 4, "StandByTime"},
    {MT_CHARS, 392, 381, 19, "ClientID"},
    {MT_INT32, 412, 400, 4, "SessionID"},
    {MT_INT32, 416, 404, 4, "FrontID"},
};
static constexpr TFieldCopy kCopies_CFTDZenqInputQuoteField[] = {
    {0, 0, 164, 0},
    {164, 164, 4, 4},
    {168, 168, 2, 0},
    {176, 170, 8, 8},
    {184, 178, 4, 4},
    {188, 182, 2, 0},
    {192, 184, 8, 8},
    {200, 192, 185, 0},
    {388, 377, 4, 4},
    {392, 381, 19, 0},
    {412, 400, 4, 4},
    {416, 404, 4, 4},
};
static_assert(sizeof(CFTDZenqInputQuoteField) == 424, "CFTDZenqInputQuoteField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqInputQuoteField) == 408, "CFTDZenqInputQuoteField wire size");
static_assert(offsetof(CFTDZenqInputQuoteField, BrokerID) == 0 && sizeof(CFTDZenqInputQuoteField::BrokerID) == 11, "CFTDZenqInputQuoteField::BrokerID layout");
static_assert(offsetof(CFTDZenqInputQuoteField, ExchangeID) == 11 && sizeof(CFTDZenqInputQuoteField::ExchangeID) == 11, "CFTDZenqInputQuoteField::ExchangeID layout");
static_assert(offsetof(CFTDZenqInputQuoteField, InvestorID) == 22 && sizeof(CFTDZenqInputQuoteField::InvestorID) == 19, "CFTDZenqInputQuoteField::InvestorID layout");
static_assert(offsetof(CFTDZenqInputQuoteField, UserID) == 41 && sizeof(CFTDZenqInputQuoteField::UserID) == 16, "CFTDZenqInputQuoteField::UserID layout");
static_assert(offsetof(CFTDZenqInputQuoteField, InstrumentID) == 57 && sizeof(CFTDZenqInputQuoteField::InstrumentID) == 41, "CFTDZenqInputQuoteField::InstrumentID layout");
static_assert(offsetof(CFTDZenqInputQuoteField, Direction) == 98 && sizeof(CFTDZenqInputQuoteField::Direction) == 1, "CFTDZenqInputQuoteField::Direction layout");
static_assert(offsetof(CFTDZenqInputQuoteField, QuoteSysID) == 99 && sizeof(CFTDZenqInputQuoteField::QuoteSysID) == 31, "CFTDZenqInputQuoteField::QuoteSysID layout");
static_assert(offsetof(CFTDZenqInputQuoteField, UserQuoteLocalID) == 130 && sizeof(CFTDZenqInputQuoteField::UserQuoteLocalID) == 21, "CFTDZenqInputQuoteField::UserQuoteLocalID layout");
static_assert(offsetof(CFTDZenqInputQuoteField, QuoteLocalID) == 151 && sizeof(CFTDZenqInputQuoteField::QuoteLocalID) == 13, "CFTDZenqInputQuoteField::QuoteLocalID layout");
static_assert(offsetof(CFTDZenqInputQuoteField, BidVolume) == 164 && sizeof(CFTDZenqInputQuoteField::BidVolume) == 4, "CFTDZenqInputQuoteField::BidVolume layout");
static_assert(offsetof(CFTDZenqInputQuoteField, BidOffsetFlag) == 168 && sizeof(CFTDZenqInputQuoteField::BidOffsetFlag) == 1, "CFTDZenqInputQuoteField::BidOffsetFlag layout");
static_assert(offsetof(CFTDZenqInputQuoteField, BidHedgeFlag) == 169 && sizeof(CFTDZenqInputQuoteField::BidHedgeFlag) == 1, "CFTDZenqInputQuoteField::BidHedgeFlag layout");
static_assert(offsetof(CFTDZenqInputQuoteField, BidPrice) == 176 && sizeof(CFTDZenqInputQuoteField::BidPrice) == 8, "CFTDZenqInputQuoteField::BidPrice layout");
static_assert(offsetof(CFTDZenqInputQuoteField, AskVolume) == 184 && sizeof(CFTDZenqInputQuoteField::AskVolume) == 4, "CFTDZenqInputQuoteField::AskVolume layout");
static_assert(offsetof(CFTDZenqInputQuoteField, AskOffsetFlag) == 188 && sizeof(CFTDZenqInputQuoteField::AskOffsetFlag) == 1, "CFTDZenqInputQuoteField::AskOffsetFlag layout");
static_assert(offsetof(CFTDZenqInputQuoteField, AskHedgeFlag) == 189 && sizeof(CFTDZenqInputQuoteField::AskHedgeFlag) == 1, "CFTDZenqInputQuoteField::AskHedgeFlag layout");
static_assert(offsetof(CFTDZenqInputQuoteField, AskPrice) == 192 && sizeof(CFTDZenqInputQuoteField::AskPrice) == 8, "CFTDZenqInputQuoteField::AskPrice layout");
static_assert(offsetof(CFTDZenqInputQuoteField, BusinessUnit) == 200 && sizeof(CFTDZenqInputQuoteField::BusinessUnit) == 21, "CFTDZenqInputQuoteField::BusinessUnit layout");
static_assert(offsetof(CFTDZenqInputQuoteField, UserCustom) == 221 && sizeof(CFTDZenqInputQuoteField::UserCustom) == 65, "CFTDZenqInputQuoteField::UserCustom layout");
static_assert(offsetof(CFTDZenqInputQuoteField, BidUserOrderLocalID) == 286 && sizeof(CFTDZenqInputQuoteField::BidUserOrderLocalID) == 21, "CFTDZenqInputQuoteField::BidUserOrderLocalID layout");
static_assert(offsetof(CFTDZenqInputQuoteField, AskUserOrderLocalID) == 307 && sizeof(CFTDZenqInputQuoteField::AskUserOrderLocalID) == 21, "CFTDZenqInputQuoteField::AskUserOrderLocalID layout");
static_assert(offsetof(CFTDZenqInputQuoteField, BidOrderLocalID) == 328 && sizeof(CFTDZenqInputQuoteField::BidOrderLocalID) == 13, "CFTDZenqInputQuoteField::BidOrderLocalID layout");
static_assert(offsetof(CFTDZenqInputQuoteField, AskOrderLocalID) == 341 && sizeof(CFTDZenqInputQuoteField::AskOrderLocalID) == 13, "CFTDZenqInputQuoteField::AskOrderLocalID layout");
static_assert(offsetof(CFTDZenqInputQuoteField, ReqForQuoteID) == 354 && sizeof(CFTDZenqInputQuoteField::ReqForQuoteID) == 31, "CFTDZenqInputQuoteField::ReqForQuoteID layout");
static_assert(offsetof(CFTDZenqInputQuoteField, StandByTime) == 388 && sizeof(CFTDZenqInputQuoteField::StandByTime) == 4, "CFTDZenqInputQuoteField::StandByTime layout");
static_assert(offsetof(CFTDZenqInputQuoteField, ClientID) == 392 && sizeof(CFTDZenqInputQuoteField::ClientID) == 19, "CFTDZenqInputQuoteField::ClientID layout");
static_assert(offsetof(CFTDZenqInputQuoteField, SessionID) == 412 && sizeof(CFTDZenqInputQuoteField::SessionID) == 4, "CFTDZenqInputQuoteField::SessionID layout");
static_assert(offsetof(CFTDZenqInputQuoteField, FrontID) == 416 && sizeof(CFTDZenqInputQuoteField::FrontID) == 4, "CFTDZenqInputQuoteField::FrontID layout");

void RegisterField_CFTDZenqInputQuoteField() {
  BuildFtdDescribe(&CFTDZenqInputQuoteField::m_Describe, 0x3035, sizeof(CFTDZenqInputQuoteField), 408, "CFTDZenqInputQuoteField",
                   "\xB1\xA8\xBC\xDB\xC2\xBC\xC8\xEB", kMembers_CFTDZenqInputQuoteField, kCopies_CFTDZenqInputQuoteField);
  REGISTER_FIELD(CFTDZenqInputQuoteField);
}

// ---- CFTDZenqRtnQuoteField (0x3036)
static constexpr TFieldMember kMembers_CFTDZenqRtnQuoteField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 11, "ExchangeID"},
    {MT_CHARS, 22, 22, 19, "InvestorID"},
    {MT_CHARS, 41, 41, 16, "UserID"},
    {MT_CHARS, 57, 57, 41, "InstrumentID"},
    {MT_CHARS, 98, 98, 1, "Direction"},
    {MT_CHARS, 99, 99, 31, "QuoteSysID"},
    {MT_CHARS, 130, 130, 21, "UserQuoteLocalID"},
    {MT_CHARS, 151, 151, 13, "QuoteLocalID"},
    {MT_INT32, 164, 164, 4, "BidVolume"},
    {MT_CHARS, 168, 168, 1, "BidOffsetFlag"},
    {MT_CHARS, 169, 169, 1, "BidHedgeFlag"},
    {MT_DOUBLE, 176, 170, 8, "BidPrice"},
    {MT_INT32, 184, 178, 4, "AskVolume"},
    {MT_CHARS, 188, 182, 1, "AskOffsetFlag"},
    {MT_CHARS, 189, 183, 1, "AskHedgeFlag"},
    {MT_DOUBLE, 192, 184, 8, "AskPrice"},
    {MT_CHARS, 200, 192, 21, "BusinessUnit"},
    {MT_CHARS, 221, 213, 65, "UserCustom"},
    {MT_CHARS, 286, 278, 21, "BidUserOrderLocalID"},
    {MT_CHARS, 307, 299, 21, "AskUserOrderLocalID"},
    {MT_CHARS, 328, 320, 13, "BidOrderLocalID"},
    {MT_CHARS, 341, 333, 13, "AskOrderLocalID"},
    {MT_CHARS, 354, 346, 31, "ReqForQuoteID"},
    {MT_INT32, 388, 377, 4, "StandByTime"},
    {MT_CHARS, 392, 381, 31, "BidOrderSysID"},
    {MT_CHARS, 423, 412, 31, "AskOrderSysID"},
    {MT_CHARS, 454, 443, 1, "QuoteStatus"},
    {MT_CHARS, 455, 444, 9, "InsertTime"},
    {MT_CHARS, 464, 453, 9, "CancelTime"},
    {MT_CHARS, 473, 462, 9, "TradeTime"},
    {MT_CHARS, 482, 471, 19, "ClientID"},
    {MT_CHARS, 501, 490, 9, "InsertTimeExchange"},
    {MT_INT32, 512, 499, 4, "SessionID"},
    {MT_INT32, 516, 503, 4, "FrontID"},
};
static constexpr TFieldCopy kCopies_CFTDZenqRtnQuoteField[] = {
    {0, 0, 164, 0},
    {164, 164, 4, 4},
    {168, 168, 2, 0},
    {176, 170, 8, 8},
    {184, 178, 4, 4},
    {188, 182, 2, 0},
    {192, 184, 8, 8},
    {200, 192, 185, 0},
    {388, 377, 4, 4},
    {392, 381, 118, 0},
    {512, 499, 4, 4},
    {516, 503, 4, 4},
};
static_assert(sizeof(CFTDZenqRtnQuoteField) == 520, "CFTDZenqRtnQuoteField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqRtnQuoteField) == 507, "CFTDZenqRtnQuoteField wire size");
static_assert(offsetof(CFTDZenqRtnQuoteField, BrokerID) == 0 && sizeof(CFTDZenqRtnQuoteField::BrokerID) == 11, "CFTDZenqRtnQuoteField::BrokerID layout");
static_assert(offsetof(CFTDZenqRtnQuoteField, ExchangeID) == 11 && sizeof(CFTDZenqRtnQuoteField::ExchangeID) == 11, "CFTDZenqRtnQuoteField::ExchangeID layout");
static_assert(offsetof(CFTDZenqRtnQuoteField, InvestorID) == 22 && sizeof(CFTDZenqRtnQuoteField::InvestorID) == 19, "CFTDZenqRtnQuoteField::InvestorID layout");
static_assert(offsetof(CFTDZenqRtnQuoteField, UserID) == 41 && sizeof(CFTDZenqRtnQuoteField::UserID) == 16, "CFTDZenqRtnQuoteField::UserID layout");
static_assert(offsetof(CFTDZenqRtnQuoteField, InstrumentID) == 57 && sizeof(CFTDZenqRtnQuoteField::InstrumentID) == 41, "CFTDZenqRtnQuoteField::InstrumentID layout");
static_assert(offsetof(CFTDZenqRtnQuoteField, Direction) == 98 && sizeof(CFTDZenqRtnQuoteField::Direction) == 1, "CFTDZenqRtnQuoteField::Direction layout");
static_assert(offsetof(CFTDZenqRtnQuoteField, QuoteSysID) == 99 && sizeof(CFTDZenqRtnQuoteField::QuoteSysID) == 31, "CFTDZenqRtnQuoteField::QuoteSysID layout");
static_assert(offsetof(CFTDZenqRtnQuoteField, UserQuoteLocalID) == 130 && sizeof(CFTDZenqRtnQuoteField::UserQuoteLocalID) == 21, "CFTDZenqRtnQuoteField::UserQuoteLocalID layout");
static_assert(offsetof(CFTDZenqRtnQuoteField, QuoteLocalID) == 151 && sizeof(CFTDZenqRtnQuoteField::QuoteLocalID) == 13, "CFTDZenqRtnQuoteField::QuoteLocalID layout");
static_assert(offsetof(CFTDZenqRtnQuoteField, BidVolume) == 164 && sizeof(CFTDZenqRtnQuoteField::BidVolume) == 4, "CFTDZenqRtnQuoteField::BidVolume layout");
static_assert(offsetof(CFTDZenqRtnQuoteField, BidOffsetFlag) == 168 && sizeof(CFTDZenqRtnQuoteField::BidOffsetFlag) == 1, "CFTDZenqRtnQuoteField::BidOffsetFlag layout");
static_assert(offsetof(CFTDZenqRtnQuoteField, BidHedgeFlag) == 169 && sizeof(CFTDZenqRtnQuoteField::BidHedgeFlag) == 1, "CFTDZenqRtnQuoteField::BidHedgeFlag layout");
static_assert(offsetof(CFTDZenqRtnQuoteField, BidPrice) == 176 && sizeof(CFTDZenqRtnQuoteField::BidPrice) == 8, "CFTDZenqRtnQuoteField::BidPrice layout");
static_assert(offsetof(CFTDZenqRtnQuoteField, AskVolume) == 184 && sizeof(CFTDZenqRtnQuoteField::AskVolume) == 4, "CFTDZenqRtnQuoteField::AskVolume layout");
static_assert(offsetof(CFTDZenqRtnQuoteField, AskOffsetFlag) == 188 && sizeof(CFTDZenqRtnQuoteField::AskOffsetFlag) == 1, "CFTDZenqRtnQuoteField::AskOffsetFlag layout");
static_assert(offsetof(CFTDZenqRtnQuoteField, AskHedgeFlag) == 189 && sizeof(CFTDZenqRtnQuoteField::AskHedgeFlag) == 1, "CFTDZenqRtnQuoteField::AskHedgeFlag layout");
static_assert(offsetof(CFTDZenqRtnQuoteField, AskPrice) == 192 && sizeof(CFTDZenqRtnQuoteField::AskPrice) == 8, "CFTDZenqRtnQuoteField::AskPrice layout");
static_assert(offsetof(CFTDZenqRtnQuoteField, BusinessUnit) == 200 && sizeof(CFTDZenqRtnQuoteField::BusinessUnit) == 21, "CFTDZenqRtnQuoteField::BusinessUnit layout");
static_assert(offsetof(CFTDZenqRtnQuoteField, UserCustom) == 221 && sizeof(CFTDZenqRtnQuoteField::UserCustom) == 65, "CFTDZenqRtnQuoteField::UserCustom layout");
static_assert(offsetof(CFTDZenqRtnQuoteField, BidUserOrderLocalID) == 286 && sizeof(CFTDZenqRtnQuoteField::BidUserOrderLocalID) == 21, "CFTDZenqRtnQuoteField::BidUserOrderLocalID layout");
static_assert(offsetof(CFTDZenqRtnQuoteField, AskUserOrderLocalID) == 307 && sizeof(CFTDZenqRtnQuoteField::AskUserOrderLocalID) == 21, "CFTDZenqRtnQuoteField::AskUserOrderLocalID layout");
static_assert(offsetof(CFTDZenqRtnQuoteField, BidOrderLocalID) == 328 && sizeof(CFTDZenqRtnQuoteField::BidOrderLocalID) == 13, "CFTDZenqRtnQuoteField::BidOrderLocalID layout");
static_assert(offsetof(CFTDZenqRtnQuoteField, AskOrderLocalID) == 341 && sizeof(CFTDZenqRtnQuoteField::AskOrderLocalID) == 13, "CFTDZenqRtnQuoteField::AskOrderLocalID layout");
static_assert(offsetof(CFTDZenqRtnQuoteField, ReqForQuoteID) == 354 && sizeof(CFTDZenqRtnQuoteField::ReqForQuoteID) == 31, "CFTDZenqRtnQuoteField::ReqForQuoteID layout");
static_assert(offsetof(CFTDZenqRtnQuoteField, StandByTime) == 388 && sizeof(CFTDZenqRtnQuoteField::StandByTime) == 4, "CFTDZenqRtnQuoteField::StandByTime layout");
static_assert(offsetof(CFTDZenqRtnQuoteField, BidOrderSysID) == 392 && sizeof(CFTDZenqRtnQuoteField::BidOrderSysID) == 31, "CFTDZenqRtnQuoteField::BidOrderSysID layout");
static_assert(offsetof(CFTDZenqRtnQuoteField, AskOrderSysID) == 423 && sizeof(CFTDZenqRtnQuoteField::AskOrderSysID) == 31, "CFTDZenqRtnQuoteField::AskOrderSysID layout");
static_assert(offsetof(CFTDZenqRtnQuoteField, QuoteStatus) == 454 && sizeof(CFTDZenqRtnQuoteField::QuoteStatus) == 1, "CFTDZenqRtnQuoteField::QuoteStatus layout");
static_assert(offsetof(CFTDZenqRtnQuoteField, InsertTime) == 455 && sizeof(CFTDZenqRtnQuoteField::InsertTime) == 9, "CFTDZenqRtnQuoteField::InsertTime layout");
static_assert(offsetof(CFTDZenqRtnQuoteField, CancelTime) == 464 && sizeof(CFTDZenqRtnQuoteField::CancelTime) == 9, "CFTDZenqRtnQuoteField::CancelTime layout");
static_assert(offsetof(CFTDZenqRtnQuoteField, TradeTime) == 473 && sizeof(CFTDZenqRtnQuoteField::TradeTime) == 9, "CFTDZenqRtnQuoteField::TradeTime layout");
static_assert(offsetof(CFTDZenqRtnQuoteField, ClientID) == 482 && sizeof(CFTDZenqRtnQuoteField::ClientID) == 19, "CFTDZenqRtnQuoteField::ClientID layout");
static_assert(offsetof(CFTDZenqRtnQuoteField, InsertTimeExchange) == 501 && sizeof(CFTDZenqRtnQuoteField::InsertTimeExchange) == 9, "CFTDZenqRtnQuoteField::InsertTimeExchange layout");
static_assert(offsetof(CFTDZenqRtnQuoteField, SessionID) == 512 && sizeof(CFTDZenqRtnQuoteField::SessionID) == 4, "CFTDZenqRtnQuoteField::SessionID layout");
static_assert(offsetof(CFTDZenqRtnQuoteField, FrontID) == 516 && sizeof(CFTDZenqRtnQuoteField::FrontID) == 4, "CFTDZenqRtnQuoteField::FrontID layout");

void RegisterField_CFTDZenqRtnQuoteField() {
  BuildFtdDescribe(&CFTDZenqRtnQuoteField::m_Describe, 0x3036, sizeof(CFTDZenqRtnQuoteField), 507, "CFTDZenqRtnQuoteField",
                   "\xB1\xA8\xBC\xDB\xCD\xA8\xD6\xAA", kMembers_CFTDZenqRtnQuoteField, kCopies_CFTDZenqRtnQuoteField);
  REGISTER_FIELD(CFTDZenqRtnQuoteField);
}

// ---- CFTDZenqQuoteActionField (0x3037)
static constexpr TFieldMember kMembers_CFTDZenqQuoteActionField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 11, "ExchangeID"},
    {MT_CHARS, 22, 22, 19, "InvestorID"},
    {MT_CHARS, 41, 41, 16, "UserID"},
    {MT_CHARS, 57, 57, 31, "QuoteSysID"},
    {MT_CHARS, 88, 88, 21, "UserQuoteLocalID"},
    {MT_CHARS, 109, 109, 21, "UserQuoteActionLocalID"},
    {MT_CHARS, 130, 130, 1, "ActionFlag"},
    {MT_CHARS, 131, 131, 21, "BusinessUnit"},
    {MT_CHARS, 152, 152, 65, "UserCustom"},
    {MT_CHARS, 217, 217, 1, "Direction"},
    {MT_CHARS, 218, 218, 19, "ClientID"},
    {MT_INT32, 240, 237, 4, "SessionID"},
    {MT_INT32, 244, 241, 4, "FrontID"},
    {MT_CHARS, 248, 245, 41, "InstrumentID"},
};
static constexpr TFieldCopy kCopies_CFTDZenqQuoteActionField[] = {
    {0, 0, 237, 0},
    {240, 237, 4, 4},
    {244, 241, 4, 4},
    {248, 245, 41, 0},
};
static_assert(sizeof(CFTDZenqQuoteActionField) == 292, "CFTDZenqQuoteActionField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqQuoteActionField) == 286, "CFTDZenqQuoteActionField wire size");
static_assert(offsetof(CFTDZenqQuoteActionField, BrokerID) == 0 && sizeof(CFTDZenqQuoteActionField::BrokerID) == 11, "CFTDZenqQuoteActionField::BrokerID layout");
static_assert(offsetof(CFTDZenqQuoteActionField, ExchangeID) == 11 && sizeof(CFTDZenqQuoteActionField::ExchangeID) == 11, "CFTDZenqQuoteActionField::ExchangeID layout");
static_assert(offsetof(CFTDZenqQuoteActionField, InvestorID) == 22 && sizeof(CFTDZenqQuoteActionField::InvestorID) == 19, "CFTDZenqQuoteActionField::InvestorID layout");
static_assert(offsetof(CFTDZenqQuoteActionField, UserID) == 41 && sizeof(CFTDZenqQuoteActionField::UserID) == 16, "CFTDZenqQuoteActionField::UserID layout");
static_assert(offsetof(CFTDZenqQuoteActionField, QuoteSysID) == 57 && sizeof(CFTDZenqQuoteActionField::QuoteSysID) == 31, "CFTDZenqQuoteActionField::QuoteSysID layout");
static_assert(offsetof(CFTDZenqQuoteActionField, UserQuoteLocalID) == 88 && sizeof(CFTDZenqQuoteActionField::UserQuoteLocalID) == 21, "CFTDZenqQuoteActionField::UserQuoteLocalID layout");
static_assert(offsetof(CFTDZenqQuoteActionField, UserQuoteActionLocalID) == 109 && sizeof(CFTDZenqQuoteActionField::UserQuoteActionLocalID) == 21, "CFTDZenqQuoteActionField::UserQuoteActionLocalID layout");
static_assert(offsetof(CFTDZenqQuoteActionField, ActionFlag) == 130 && sizeof(CFTDZenqQuoteActionField::ActionFlag) == 1, "CFTDZenqQuoteActionField::ActionFlag layout");
static_assert(offsetof(CFTDZenqQuoteActionField, BusinessUnit) == 131 && sizeof(CFTDZenqQuoteActionField::BusinessUnit) == 21, "CFTDZenqQuoteActionField::BusinessUnit layout");
static_assert(offsetof(CFTDZenqQuoteActionField, UserCustom) == 152 && sizeof(CFTDZenqQuoteActionField::UserCustom) == 65, "CFTDZenqQuoteActionField::UserCustom layout");
static_assert(offsetof(CFTDZenqQuoteActionField, Direction) == 217 && sizeof(CFTDZenqQuoteActionField::Direction) == 1, "CFTDZenqQuoteActionField::Direction layout");
static_assert(offsetof(CFTDZenqQuoteActionField, ClientID) == 218 && sizeof(CFTDZenqQuoteActionField::ClientID) == 19, "CFTDZenqQuoteActionField::ClientID layout");
static_assert(offsetof(CFTDZenqQuoteActionField, SessionID) == 240 && sizeof(CFTDZenqQuoteActionField::SessionID) == 4, "CFTDZenqQuoteActionField::SessionID layout");
static_assert(offsetof(CFTDZenqQuoteActionField, FrontID) == 244 && sizeof(CFTDZenqQuoteActionField::FrontID) == 4, "CFTDZenqQuoteActionField::FrontID layout");
static_assert(offsetof(CFTDZenqQuoteActionField, InstrumentID) == 248 && sizeof(CFTDZenqQuoteActionField::InstrumentID) == 41, "CFTDZenqQuoteActionField::InstrumentID layout");

void RegisterField_CFTDZenqQuoteActionField() {
  BuildFtdDescribe(&CFTDZenqQuoteActionField::m_Describe, 0x3037, sizeof(CFTDZenqQuoteActionField), 286, "CFTDZenqQuoteActionField",
                   "\xB1\xA8\xBC\xDB\xB2\xD9\xD7\xF7", kMembers_CFTDZenqQuoteActionField, kCopies_CFTDZenqQuoteActionField);
  REGISTER_FIELD(CFTDZenqQuoteActionField);
}

// ---- CFTDZenqReqForQuoteField (0x3038)
static constexpr TFieldMember kMembers_CFTDZenqReqForQuoteField[] = {
    {MT_CHARS, 0, 0, 31, "ReqForQuoteID"},
    {MT_CHARS, 31, 31, 11, "BrokerID"},
    {MT_CHARS, 42, 42, 11, "ExchangeID"},
    {MT_CHARS, 53, 53, 19, "InvestorID"},
    {MT_CHARS, 72, 72, 16, "UserID"},
    {MT_CHARS, 88, 88, 41, "InstrumentID"},
    {MT_CHARS, 129, 129, 1, "Direction"},
    {MT_CHARS, 130, 130, 9, "TradingDay"},
    {MT_CHARS, 139, 139, 9, "ReqForQuoteTime"},
    {MT_CHARS, 148, 148, 19, "ClientID"},
};
static constexpr TFieldCopy kCopies_CFTDZenqReqForQuoteField[] = {
    {0, 0, 167, 0},
};
static_assert(sizeof(CFTDZenqReqForQuoteField) == 167, "CFTDZenqReqForQuoteField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqReqForQuoteField) == 167, "CFTDZenqReqForQuoteField wire size");
static_assert(offsetof(CFTDZenqReqForQuoteField, ReqForQuoteID) == 0 && sizeof(CFTDZenqReqForQuoteField::ReqForQuoteID) == 31, "CFTDZenqReqForQuoteField::ReqForQuoteID layout");
static_assert(offsetof(CFTDZenqReqForQuoteField, BrokerID) == 31 && sizeof(CFTDZenqReqForQuoteField::BrokerID) == 11, "CFTDZenqReqForQuoteField::BrokerID layout");
static_assert(offsetof(CFTDZenqReqForQuoteField, ExchangeID) == 42 && sizeof(CFTDZenqReqForQuoteField::ExchangeID) == 11, "CFTDZenqReqForQuoteField::ExchangeID layout");
static_assert(offsetof(CFTDZenqReqForQuoteField, InvestorID) == 53 && sizeof(CFTDZenqReqForQuoteField::InvestorID) == 19, "CFTDZenqReqForQuoteField::InvestorID layout");
static_assert(offsetof(CFTDZenqReqForQuoteField, UserID) == 72 && sizeof(CFTDZenqReqForQuoteField::UserID) == 16, "CFTDZenqReqForQuoteField::UserID layout");
static_assert(offsetof(CFTDZenqReqForQuoteField, InstrumentID) == 88 && sizeof(CFTDZenqReqForQuoteField::InstrumentID) == 41, "CFTDZenqReqForQuoteField::InstrumentID layout");
static_assert(offsetof(CFTDZenqReqForQuoteField, Direction) == 129 && sizeof(CFTDZenqReqForQuoteField::Direction) == 1, "CFTDZenqReqForQuoteField::Direction layout");
static_assert(offsetof(CFTDZenqReqForQuoteField, TradingDay) == 130 && sizeof(CFTDZenqReqForQuoteField::TradingDay) == 9, "CFTDZenqReqForQuoteField::TradingDay layout");
static_assert(offsetof(CFTDZenqReqForQuoteField, ReqForQuoteTime) == 139 && sizeof(CFTDZenqReqForQuoteField::ReqForQuoteTime) == 9, "CFTDZenqReqForQuoteField::ReqForQuoteTime layout");
static_assert(offsetof(CFTDZenqReqForQuoteField, ClientID) == 148 && sizeof(CFTDZenqReqForQuoteField::ClientID) == 19, "CFTDZenqReqForQuoteField::ClientID layout");

void RegisterField_CFTDZenqReqForQuoteField() {
  BuildFtdDescribe(&CFTDZenqReqForQuoteField::m_Describe, 0x3038, sizeof(CFTDZenqReqForQuoteField), 167, "CFTDZenqReqForQuoteField",
                   "\xD1\xAF\xBC\xDB\xC7\xEB\xC7\xF3", kMembers_CFTDZenqReqForQuoteField, kCopies_CFTDZenqReqForQuoteField);
  REGISTER_FIELD(CFTDZenqReqForQuoteField);
}

// ---- CFTDZenqMarketDataBaseField (0x3041)
static constexpr TFieldMember kMembers_CFTDZenqMarketDataBaseField[] = {
    {MT_CHARS, 0, 0, 9, "TradingDay"},
    {MT_CHARS, 9, 9, 9, "SettlementGroupID"},
    {MT_INT32, 20, 18, 4, "SettlementID"},
    {MT_DOUBLE, 24, 22, 8, "PreSettlementPrice"},
    {MT_DOUBLE, 32, 30, 8, "PreClosePrice"},
    {MT_DOUBLE, 40, 38, 8, "PreOpenInterest"},
    {MT_DOUBLE, 48, 46, 8, "PreDelta"},
};
static constexpr TFieldCopy kCopies_CFTDZenqMarketDataBaseField[] = {
    {0, 0, 18, 0},
    {20, 18, 4, 4},
    {24, 22, 8, 8},
    {32, 30, 8, 8},
    {40, 38, 8, 8},
    {48, 46, 8, 8},
};
static_assert(sizeof(CFTDZenqMarketDataBaseField) == 56, "CFTDZenqMarketDataBaseField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqMarketDataBaseField) == 54, "CFTDZenqMarketDataBaseField wire size");
static_assert(offsetof(CFTDZenqMarketDataBaseField, TradingDay) == 0 && sizeof(CFTDZenqMarketDataBaseField::TradingDay) == 9, "CFTDZenqMarketDataBaseField::TradingDay layout");
static_assert(offsetof(CFTDZenqMarketDataBaseField, SettlementGroupID) == 9 && sizeof(CFTDZenqMarketDataBaseField::SettlementGroupID) == 9, "CFTDZenqMarketDataBaseField::SettlementGroupID layout");
static_assert(offsetof(CFTDZenqMarketDataBaseField, SettlementID) == 20 && sizeof(CFTDZenqMarketDataBaseField::SettlementID) == 4, "CFTDZenqMarketDataBaseField::SettlementID layout");
static_assert(offsetof(CFTDZenqMarketDataBaseField, PreSettlementPrice) == 24 && sizeof(CFTDZenqMarketDataBaseField::PreSettlementPrice) == 8, "CFTDZenqMarketDataBaseField::PreSettlementPrice layout");
static_assert(offsetof(CFTDZenqMarketDataBaseField, PreClosePrice) == 32 && sizeof(CFTDZenqMarketDataBaseField::PreClosePrice) == 8, "CFTDZenqMarketDataBaseField::PreClosePrice layout");
static_assert(offsetof(CFTDZenqMarketDataBaseField, PreOpenInterest) == 40 && sizeof(CFTDZenqMarketDataBaseField::PreOpenInterest) == 8, "CFTDZenqMarketDataBaseField::PreOpenInterest layout");
static_assert(offsetof(CFTDZenqMarketDataBaseField, PreDelta) == 48 && sizeof(CFTDZenqMarketDataBaseField::PreDelta) == 8, "CFTDZenqMarketDataBaseField::PreDelta layout");

void RegisterField_CFTDZenqMarketDataBaseField() {
  BuildFtdDescribe(&CFTDZenqMarketDataBaseField::m_Describe, 0x3041, sizeof(CFTDZenqMarketDataBaseField), 54, "CFTDZenqMarketDataBaseField",
                   "\xD0\xD0\xC7\xE9\xBB\xF9\xB4\xA1\xCA\xF4\xD0\xD4", kMembers_CFTDZenqMarketDataBaseField, kCopies_CFTDZenqMarketDataBaseField);
  REGISTER_FIELD(CFTDZenqMarketDataBaseField);
}

// ---- CFTDZenqMarketDataStaticField (0x3042)
static constexpr TFieldMember kMembers_CFTDZenqMarketDataStaticField[] = {
    {MT_DOUBLE, 0, 0, 8, "OpenPrice"},
    {MT_DOUBLE, 8, 8, 8, "HighestPrice"},
    {MT_DOUBLE, 16, 16, 8, "LowestPrice"},
    {MT_DOUBLE, 24, 24, 8, "ClosePrice"},
    {MT_DOUBLE, 32, 32, 8, "UpperLimitPrice"},
    {MT_DOUBLE, 40, 40, 8, "LowerLimitPrice"},
    {MT_DOUBLE, 48, 48, 8, "SettlementPrice"},
    {MT_DOUBLE, 56, 56, 8, "CurrDelta"},
};
static constexpr TFieldCopy kCopies_CFTDZenqMarketDataStaticField[] = {
    {0, 0, 8, 8},
    {8, 8, 8, 8},
    {16, 16, 8, 8},
    {24, 24, 8, 8},
    {32, 32, 8, 8},
    {40, 40, 8, 8},
    {48, 48, 8, 8},
    {56, 56, 8, 8},
};
static_assert(sizeof(CFTDZenqMarketDataStaticField) == 64, "CFTDZenqMarketDataStaticField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqMarketDataStaticField) == 64, "CFTDZenqMarketDataStaticField wire size");
static_assert(offsetof(CFTDZenqMarketDataStaticField, OpenPrice) == 0 && sizeof(CFTDZenqMarketDataStaticField::OpenPrice) == 8, "CFTDZenqMarketDataStaticField::OpenPrice layout");
static_assert(offsetof(CFTDZenqMarketDataStaticField, HighestPrice) == 8 && sizeof(CFTDZenqMarketDataStaticField::HighestPrice) == 8, "CFTDZenqMarketDataStaticField::HighestPrice layout");
static_assert(offsetof(CFTDZenqMarketDataStaticField, LowestPrice) == 16 && sizeof(CFTDZenqMarketDataStaticField::LowestPrice) == 8, "CFTDZenqMarketDataStaticField::LowestPrice layout");
static_assert(offsetof(CFTDZenqMarketDataStaticField, ClosePrice) == 24 && sizeof(CFTDZenqMarketDataStaticField::ClosePrice) == 8, "CFTDZenqMarketDataStaticField::ClosePrice layout");
static_assert(offsetof(CFTDZenqMarketDataStaticField, UpperLimitPrice) == 32 && sizeof(CFTDZenqMarketDataStaticField::UpperLimitPrice) == 8, "CFTDZenqMarketDataStaticField::UpperLimitPrice layout");
static_assert(offsetof(CFTDZenqMarketDataStaticField, LowerLimitPrice) == 40 && sizeof(CFTDZenqMarketDataStaticField::LowerLimitPrice) == 8, "CFTDZenqMarketDataStaticField::LowerLimitPrice layout");
static_assert(offsetof(CFTDZenqMarketDataStaticField, SettlementPrice) == 48 && sizeof(CFTDZenqMarketDataStaticField::SettlementPrice) == 8, "CFTDZenqMarketDataStaticField::SettlementPrice layout");
static_assert(offsetof(CFTDZenqMarketDataStaticField, CurrDelta) == 56 && sizeof(CFTDZenqMarketDataStaticField::CurrDelta) == 8, "CFTDZenqMarketDataStaticField::CurrDelta layout");

void RegisterField_CFTDZenqMarketDataStaticField() {
  BuildFtdDescribe(&CFTDZenqMarketDataStaticField::m_Describe, 0x3042, sizeof(CFTDZenqMarketDataStaticField), 64, "CFTDZenqMarketDataStaticField",
                   "\xD0\xD0\xC7\xE9\xBE\xB2\xCC\xAC\xCA\xF4\xD0\xD4", kMembers_CFTDZenqMarketDataStaticField, kCopies_CFTDZenqMarketDataStaticField);
  REGISTER_FIELD(CFTDZenqMarketDataStaticField);
}

// ---- CFTDZenqMarketDataLastMatchField (0x3043)
static constexpr TFieldMember kMembers_CFTDZenqMarketDataLastMatchField[] = {
    {MT_DOUBLE, 0, 0, 8, "LastPrice"},
    {MT_INT32, 8, 8, 4, "Volume"},
    {MT_DOUBLE, 16, 12, 8, "Turnover"},
    {MT_DOUBLE, 24, 20, 8, "OpenInterest"},
};
static constexpr TFieldCopy kCopies_CFTDZenqMarketDataLastMatchField[] = {
    {0, 0, 8, 8},
    {8, 8, 4, 4},
    {16, 12, 8, 8},
    {24, 20, 8, 8},
};
static_assert(sizeof(CFTDZenqMarketDataLastMatchField) == 32, "CFTDZenqMarketDataLastMatchField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqMarketDataLastMatchField) == 28, "CFTDZenqMarketDataLastMatchField wire size");
static_assert(offsetof(CFTDZenqMarketDataLastMatchField, LastPrice) == 0 && sizeof(CFTDZenqMarketDataLastMatchField::LastPrice) == 8, "CFTDZenqMarketDataLastMatchField::LastPrice layout");
static_assert(offsetof(CFTDZenqMarketDataLastMatchField, Volume) == 8 && sizeof(CFTDZenqMarketDataLastMatchField::Volume) == 4, "CFTDZenqMarketDataLastMatchField::Volume layout");
static_assert(offsetof(CFTDZenqMarketDataLastMatchField, Turnover) == 16 && sizeof(CFTDZenqMarketDataLastMatchField::Turnover) == 8, "CFTDZenqMarketDataLastMatchField::Turnover layout");
static_assert(offsetof(CFTDZenqMarketDataLastMatchField, OpenInterest) == 24 && sizeof(CFTDZenqMarketDataLastMatchField::OpenInterest) == 8, "CFTDZenqMarketDataLastMatchField::OpenInterest layout");

void RegisterField_CFTDZenqMarketDataLastMatchField() {
  BuildFtdDescribe(&CFTDZenqMarketDataLastMatchField::m_Describe, 0x3043, sizeof(CFTDZenqMarketDataLastMatchField), 28, "CFTDZenqMarketDataLastMatchField",
                   "\xD0\xD0\xC7\xE9\xD7\xEE\xD0\xC2\xB3\xC9\xBD\xBB\xCA\xF4\xD0\xD4", kMembers_CFTDZenqMarketDataLastMatchField, kCopies_CFTDZenqMarketDataLastMatchField);
  REGISTER_FIELD(CFTDZenqMarketDataLastMatchField);
}

// ---- CFTDZenqMarketDataBestPriceField (0x3045)
static constexpr TFieldMember kMembers_CFTDZenqMarketDataBestPriceField[] = {
    {MT_DOUBLE, 0, 0, 8, "BidPrice1"},
    {MT_INT32, 8, 8, 4, "BidVolume1"},
    {MT_DOUBLE, 16, 12, 8, "AskPrice1"},
    {MT_INT32, 24, 20, 4, "AskVolume1"},
};
static constexpr TFieldCopy kCopies_CFTDZenqMarketDataBestPriceField[] = {
    {0, 0, 8, 8},
    {8, 8, 4, 4},
    {16, 12, 8, 8},
    {24, 20, 4, 4},
};
static_assert(sizeof(CFTDZenqMarketDataBestPriceField) == 32, "CFTDZenqMarketDataBestPriceField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqMarketDataBestPriceField) == 24, "CFTDZenqMarketDataBestPriceField wire size");
static_assert(offsetof(CFTDZenqMarketDataBestPriceField, BidPrice1) == 0 && sizeof(CFTDZenqMarketDataBestPriceField::BidPrice1) == 8, "CFTDZenqMarketDataBestPriceField::BidPrice1 layout");
static_assert(offsetof(CFTDZenqMarketDataBestPriceField, BidVolume1) == 8 && sizeof(CFTDZenqMarketDataBestPriceField::BidVolume1) == 4, "CFTDZenqMarketDataBestPriceField::BidVolume1 layout");
static_assert(offsetof(CFTDZenqMarketDataBestPriceField, AskPrice1) == 16 && sizeof(CFTDZenqMarketDataBestPriceField::AskPrice1) == 8, "CFTDZenqMarketDataBestPriceField::AskPrice1 layout");
static_assert(offsetof(CFTDZenqMarketDataBestPriceField, AskVolume1) == 24 && sizeof(CFTDZenqMarketDataBestPriceField::AskVolume1) == 4, "CFTDZenqMarketDataBestPriceField::AskVolume1 layout");

void RegisterField_CFTDZenqMarketDataBestPriceField() {
  BuildFtdDescribe(&CFTDZenqMarketDataBestPriceField::m_Describe, 0x3045, sizeof(CFTDZenqMarketDataBestPriceField), 24, "CFTDZenqMarketDataBestPriceField",
                   "\xD0\xD0\xC7\xE9\xD7\xEE\xD3\xC5\xBC\xDB\xCA\xF4\xD0\xD4", kMembers_CFTDZenqMarketDataBestPriceField, kCopies_CFTDZenqMarketDataBestPriceField);
  REGISTER_FIELD(CFTDZenqMarketDataBestPriceField);
}

// ---- CFTDZenqMarketDataBid23Field (0x3046)
static constexpr TFieldMember kMembers_CFTDZenqMarketDataBid23Field[] = {
    {MT_DOUBLE, 0, 0, 8, "BidPrice2"},
    {MT_INT32, 8, 8, 4, "BidVolume2"},
    {MT_DOUBLE, 16, 12, 8, "BidPrice3"},
    {MT_INT32, 24, 20, 4, "BidVolume3"},
};
static constexpr TFieldCopy kCopies_CFTDZenqMarketDataBid23Field[] = {
    {0, 0, 8, 8},
    {8, 8, 4, 4},
    {16, 12, 8, 8},
    {24, 20, 4, 4},
};
static_assert(sizeof(CFTDZenqMarketDataBid23Field) == 32, "CFTDZenqMarketDataBid23Field struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqMarketDataBid23Field) == 24, "CFTDZenqMarketDataBid23Field wire size");
static_assert(offsetof(CFTDZenqMarketDataBid23Field, BidPrice2) == 0 && sizeof(CFTDZenqMarketDataBid23Field::BidPrice2) == 8, "CFTDZenqMarketDataBid23Field::BidPrice2 layout");
static_assert(offsetof(CFTDZenqMarketDataBid23Field, BidVolume2) == 8 && sizeof(CFTDZenqMarketDataBid23Field::BidVolume2) == 4, "CFTDZenqMarketDataBid23Field::BidVolume2 layout");
static_assert(offsetof(CFTDZenqMarketDataBid23Field, BidPrice3) == 16 && sizeof(CFTDZenqMarketDataBid23Field::BidPrice3) == 8, "CFTDZenqMarketDataBid23Field::BidPrice3 layout");
static_assert(offsetof(CFTDZenqMarketDataBid23Field, BidVolume3) == 24 && sizeof(CFTDZenqMarketDataBid23Field::BidVolume3) == 4, "CFTDZenqMarketDataBid23Field::BidVolume3 layout");

void RegisterField_CFTDZenqMarketDataBid23Field() {
  BuildFtdDescribe(&CFTDZenqMarketDataBid23Field::m_Describe, 0x3046, sizeof(CFTDZenqMarketDataBid23Field), 24, "CFTDZenqMarketDataBid23Field",
                   "\xD0\xD0\xC7\xE9\xC9\xEA\xC2\xF2\xB6\xFE\xA1\xA2\xC8\xFD\xCA\xF4\xD0\xD4", kMembers_CFTDZenqMarketDataBid23Field, kCopies_CFTDZenqMarketDataBid23Field);
  REGISTER_FIELD(CFTDZenqMarketDataBid23Field);
}

// ---- CFTDZenqMarketDataAsk23Field (0x3047)
static constexpr TFieldMember kMembers_CFTDZenqMarketDataAsk23Field[] = {
    {MT_DOUBLE, 0, 0, 8, "AskPrice2"},
    {MT_INT32, 8, 8, 4, "AskVolume2"},
    {MT_DOUBLE, 16, 12, 8, "AskPrice3"},
    {MT_INT32, 24, 20, 4, "AskVolume3"},
};
static constexpr TFieldCopy kCopies_CFTDZenqMarketDataAsk23Field[] = {
    {0, 0, 8, 8},
    {8, 8, 4, 4},
    {16, 12, 8, 8},
    {24, 20, 4, 4},
};
static_assert(sizeof(CFTDZenqMarketDataAsk23Field) == 32, "CFTDZenqMarketDataAsk23Field struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqMarketDataAsk23Field) == 24, "CFTDZenqMarketDataAsk23Field wire size");
static_assert(offsetof(CFTDZenqMarketDataAsk23Field, AskPrice2) == 0 && sizeof(CFTDZenqMarketDataAsk23Field::AskPrice2) == 8, "CFTDZenqMarketDataAsk23Field::AskPrice2 layout");
static_assert(offsetof(CFTDZenqMarketDataAsk23Field, AskVolume2) == 8 && sizeof(CFTDZenqMarketDataAsk23Field::AskVolume2) == 4, "CFTDZenqMarketDataAsk23Field::AskVolume2 layout");
static_assert(offsetof(CFTDZenqMarketDataAsk23Field, AskPrice3) == 16 && sizeof(CFTDZenqMarketDataAsk23Field::AskPrice3) == 8, "CFTDZenqMarketDataAsk23Field::AskPrice3 layout");
static_assert(offsetof(CFTDZenqMarketDataAsk23Field, AskVolume3) == 24 && sizeof(CFTDZenqMarketDataAsk23Field::AskVolume3) == 4, "CFTDZenqMarketDataAsk23Field::AskVolume3 layout");

void RegisterField_CFTDZenqMarketDataAsk23Field() {
  BuildFtdDescribe(&CFTDZenqMarketDataAsk23Field::m_Describe, 0x3047, sizeof(CFTDZenqMarketDataAsk23Field), 24, "CFTDZenqMarketDataAsk23Field",
                   "\xD0\xD0\xC7\xE9\xC9\xEA\xC2\xF4\xB6\xFE\xA1\xA2\xC8\xFD\xCA\xF4\xD0\xD4", kMembers_CFTDZenqMarketDataAsk23Field, kCopies_CFTDZenqMarketDataAsk23Field);
  REGISTER_FIELD(CFTDZenqMarketDataAsk23Field);
}

// ---- CFTDZenqMarketDataBid45Field (0x3048)
static constexpr TFieldMember kMembers_CFTDZenqMarketDataBid45Field[] = {
    {MT_DOUBLE, 0, 0, 8, "BidPrice4"},
    {MT_INT32, 8, 8, 4, "BidVolume4"},
    {MT_DOUBLE, 16, 12, 8, "BidPrice5"},
    {MT_INT32, 24, 20, 4, "BidVolume5"},
};
static constexpr TFieldCopy kCopies_CFTDZenqMarketDataBid45Field[] = {
    {0, 0, 8, 8},
    {8, 8, 4, 4},
    {16, 12, 8, 8},
    {24, 20, 4, 4},
};
static_assert(sizeof(CFTDZenqMarketDataBid45Field) == 32, "CFTDZenqMarketDataBid45Field struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqMarketDataBid45Field) == 24, "CFTDZenqMarketDataBid45Field wire size");
static_assert(offsetof(CFTDZenqMarketDataBid45Field, BidPrice4) == 0 && sizeof(CFTDZenqMarketDataBid45Field::BidPrice4) == 8, "CFTDZenqMarketDataBid45Field::BidPrice4 layout");
static_assert(offsetof(CFTDZenqMarketDataBid45Field, BidVolume4) == 8 && sizeof(CFTDZenqMarketDataBid45Field::BidVolume4) == 4, "CFTDZenqMarketDataBid45Field::BidVolume4 layout");
static_assert(offsetof(CFTDZenqMarketDataBid45Field, BidPrice5) == 16 && sizeof(CFTDZenqMarketDataBid45Field::BidPrice5) == 8, "CFTDZenqMarketDataBid45Field::BidPrice5 layout");
static_assert(offsetof(CFTDZenqMarketDataBid45Field, BidVolume5) == 24 && sizeof(CFTDZenqMarketDataBid45Field::BidVolume5) == 4, "CFTDZenqMarketDataBid45Field::BidVolume5 layout");

void RegisterField_CFTDZenqMarketDataBid45Field() {
  BuildFtdDescribe(&CFTDZenqMarketDataBid45Field::m_Describe, 0x3048, sizeof(CFTDZenqMarketDataBid45Field), 24, "CFTDZenqMarketDataBid45Field",
                   "\xD0\xD0\xC7\xE9\xC9\xEA\xC2\xF2\xCB\xC4\xA1\xA2\xCE\xE5\xCA\xF4\xD0\xD4", kMembers_CFTDZenqMarketDataBid45Field, kCopies_CFTDZenqMarketDataBid45Field);
  REGISTER_FIELD(CFTDZenqMarketDataBid45Field);
}

// ---- CFTDZenqMarketDataAsk45Field (0x3049)
static constexpr TFieldMember kMembers_CFTDZenqMarketDataAsk45Field[] = {
    {MT_DOUBLE, 0, 0, 8, "AskPrice4"},
    {MT_INT32, 8, 8, 4, "AskVolume4"},
    {MT_DOUBLE, 16, 12, 8, "AskPrice5"},
    {MT_INT32, 24, 20, 4, "AskVolume5"},
};
static constexpr TFieldCopy kCopies_CFTDZenqMarketDataAsk45Field[] = {
    {0, 0, 8, 8},
    {8, 8, 4, 4},
    {16, 12, 8, 8},
    {24, 20, 4, 4},
};
static_assert(sizeof(CFTDZenqMarketDataAsk45Field) == 32, "CFTDZenqMarketDataAsk45Field struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqMarketDataAsk45Field) == 24, "CFTDZenqMarketDataAsk45Field wire size");
static_assert(offsetof(CFTDZenqMarketDataAsk45Field, AskPrice4) == 0 && sizeof(CFTDZenqMarketDataAsk45Field::AskPrice4) == 8, "CFTDZenqMarketDataAsk45Field::AskPrice4 layout");
static_assert(offsetof(CFTDZenqMarketDataAsk45Field, AskVolume4) == 8 && sizeof(CFTDZenqMarketDataAsk45Field::AskVolume4) == 4, "CFTDZenqMarketDataAsk45Field::AskVolume4 layout");
static_assert(offsetof(CFTDZenqMarketDataAsk45Field, AskPrice5) == 16 && sizeof(CFTDZenqMarketDataAsk45Field::AskPrice5) == 8, "CFTDZenqMarketDataAsk45Field::AskPrice5 layout");
static_assert(offsetof(CFTDZenqMarketDataAsk45Field, AskVolume5) == 24 && sizeof(CFTDZenqMarketDataAsk45Field::AskVolume5) == 4, "CFTDZenqMarketDataAsk45Field::AskVolume5 layout");

void RegisterField_CFTDZenqMarketDataAsk45Field() {
  BuildFtdDescribe(&CFTDZenqMarketDataAsk45Field::m_Describe, 0x3049, sizeof(CFTDZenqMarketDataAsk45Field), 24, "CFTDZenqMarketDataAsk45Field",
                   "\xD0\xD0\xC7\xE9\xC9\xEA\xC2\xF4\xCB\xC4\xA1\xA2\xCE\xE5\xCA\xF4\xD0\xD4", kMembers_CFTDZenqMarketDataAsk45Field, kCopies_CFTDZenqMarketDataAsk45Field);
  REGISTER_FIELD(CFTDZenqMarketDataAsk45Field);
}

// ---- CFTDZenqMarketDataUpdateTimeField (0x3050)
static constexpr TFieldMember kMembers_CFTDZenqMarketDataUpdateTimeField[] = {
    {MT_CHARS, 0, 0, 41, "InstrumentID"},
    {MT_CHARS, 41, 41, 9, "UpdateTime"},
    {MT_INT32, 52, 50, 4, "UpdateMillisec"},
    {MT_CHARS, 56, 54, 9, "ActionDay"},
};
static constexpr TFieldCopy kCopies_CFTDZenqMarketDataUpdateTimeField[] = {
    {0, 0, 50, 0},
    {52, 50, 4, 4},
    {56, 54, 9, 0},
};
static_assert(sizeof(CFTDZenqMarketDataUpdateTimeField) == 68, "CFTDZenqMarketDataUpdateTimeField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqMarketDataUpdateTimeField) == 63, "CFTDZenqMarketDataUpdateTimeField wire size");
static_assert(offsetof(CFTDZenqMarketDataUpdateTimeField, InstrumentID) == 0 && sizeof(CFTDZenqMarketDataUpdateTimeField::InstrumentID) == 41, "CFTDZenqMarketDataUpdateTimeField::InstrumentID layout");
static_assert(offsetof(CFTDZenqMarketDataUpdateTimeField, UpdateTime) == 41 && sizeof(CFTDZenqMarketDataUpdateTimeField::UpdateTime) == 9, "CFTDZenqMarketDataUpdateTimeField::UpdateTime layout");
static_assert(offsetof(CFTDZenqMarketDataUpdateTimeField, UpdateMillisec) == 52 && sizeof(CFTDZenqMarketDataUpdateTimeField::UpdateMillisec) == 4, "CFTDZenqMarketDataUpdateTimeField::UpdateMillisec layout");
static_assert(offsetof(CFTDZenqMarketDataUpdateTimeField, ActionDay) == 56 && sizeof(CFTDZenqMarketDataUpdateTimeField::ActionDay) == 9, "CFTDZenqMarketDataUpdateTimeField::ActionDay layout");

void RegisterField_CFTDZenqMarketDataUpdateTimeField() {
  BuildFtdDescribe(&CFTDZenqMarketDataUpdateTimeField::m_Describe, 0x3050, sizeof(CFTDZenqMarketDataUpdateTimeField), 63, "CFTDZenqMarketDataUpdateTimeField",
                   "\xD0\xD0\xC7\xE9\xB8\xFC\xD0\xC2\xCA\xB1\xBC\xE4\xCA\xF4\xD0\xD4", kMembers_CFTDZenqMarketDataUpdateTimeField, kCopies_CFTDZenqMarketDataUpdateTimeField);
  REGISTER_FIELD(CFTDZenqMarketDataUpdateTimeField);
}

// ---- CFTDZenqDepthMarketDataField (0x3051)
static constexpr TFieldMember kMembers_CFTDZenqDepthMarketDataField[] = {
    {MT_CHARS, 0, 0, 9, "TradingDay"},
    {MT_CHARS, 9, 9, 9, "SettlementGroupID"},
    {MT_INT32, 20, 18, 4, "SettlementID"},
    {MT_DOUBLE, 24, 22, 8, "PreSettlementPrice"},
    {MT_DOUBLE, 32, 30, 8, "PreClosePrice"},
    {MT_DOUBLE, 40, 38, 8, "PreOpenInterest"},
    {MT_DOUBLE, 48, 46, 8, "PreDelta"},
    {MT_DOUBLE, 56, 54, 8, "OpenPrice"},
    {MT_DOUBLE, 64, 62, 8, "HighestPrice"},
    {MT_DOUBLE, 72, 70, 8, "LowestPrice"},
    {MT_DOUBLE, 80, 78, 8, "ClosePrice"},
    {MT_DOUBLE, 88, 86, 8, "UpperLimitPrice"},
    {MT_DOUBLE, 96, 94, 8, "LowerLimitPrice"},
    {MT_DOUBLE, 104, 102, 8, "SettlementPrice"},
    {MT_DOUBLE, 112, 110, 8, "CurrDelta"},
    {MT_DOUBLE, 120, 118, 8, "LastPrice"},
    {MT_INT32, 128, 126, 4, "Volume"},
    {MT_DOUBLE, 136, 130, 8, "Turnover"},
    {MT_DOUBLE, 144, 138, 8, "OpenInterest"},
    {MT_DOUBLE, 152, 146, 8, "BidPrice1"},
    {MT_INT32, 160, 154, 4, "BidVolume1"},
    {MT_DOUBLE, 168, 158, 8, "AskPrice1"},
    {MT_INT32, 176, 166, 4, "AskVolume1"},
    {MT_DOUBLE, 184, 170, 8, "BidPrice2"},
    {MT_INT32, 192, 178, 4, "BidVolume2"},
    {MT_DOUBLE, 200, 182, 8, "BidPrice3"},
    {MT_INT32, 208, 190, 4, "BidVolume3"},
    {MT_DOUBLE, 216, 194, 8, "AskPrice2"},
    {MT_INT32, 224, 202, 4, "AskVolume2"},
    {MT_DOUBLE, 232, 206, 8, "AskPrice3"},
    {MT_INT32, 240, 214, 4, "AskVolume3"},
    {MT_DOUBLE, 248, 218, 8, "BidPrice4"},
    {MT_INT32, 256, 226, 4, "BidVolume4"},
    {MT_DOUBLE, 264, 230, 8, "BidPrice5"},
    {MT_INT32, 272, 238, 4, "BidVolume5"},
    {MT_DOUBLE, 280, 242, 8, "AskPrice4"},
    {MT_INT32, 288, 250, 4, "AskVolume4"},
    {MT_DOUBLE, 296, 254, 8, "AskPrice5"},
    {MT_INT32, 304, 262, 4, "AskVolume5"},
    {MT_CHARS, 308, 266, 41, "InstrumentID"},
    {MT_CHARS, 349, 307, 9, "UpdateTime"},
    {MT_INT32, 360, 316, 4, "UpdateMillisec"},
    {MT_CHARS, 364, 320, 9, "ActionDay"},
    {MT_DOUBLE, 376, 329, 8, "HisHighestPrice"},
    {MT_DOUBLE, 384, 337, 8, "HisLowestPrice"},
    {MT_INT32, 392, 345, 4, "LatestVolume"},
    {MT_INT32, 396, 349, 4, "InitVolume"},
    {MT_INT32, 400, 353, 4, "ChangeVolume"},
    {MT_INT32, 404, 357, 4, "BidImplyVolume"},
    {MT_INT32, 408, 361, 4, "AskImplyVolume"},
    {MT_DOUBLE, 416, 365, 8, "AvgPrice"},
    {MT_CHARS, 424, 373, 1, "ArbiType"},
    {MT_CHARS, 425, 374, 41, "InstrumentID_1"},
    {MT_CHARS, 466, 415, 41, "InstrumentID_2"},
    {MT_CHARS, 507, 456, 41, "InstrumentName"},
    {MT_INT32, 548, 497, 4, "TotalBidVolume"},
    {MT_INT32, 552, 501, 4, "TotalAskVolume"},
    {MT_DOUBLE, 560, 505, 8, "BandingUpperPrice"},
    {MT_DOUBLE, 568, 513, 8, "BandingLowerPrice"},
    {MT_DOUBLE, 576, 521, 8, "ReferencePrice"},
    {MT_CHARS, 584, 529, 11, "ExchangeID"},
};
static constexpr TFieldCopy kCopies_CFTDZenqDepthMarketDataField[] = {
    {0, 0, 18, 0},
    {20, 18, 4, 4},
    {24, 22, 8, 8},
    {32, 30, 8, 8},
    {40, 38, 8, 8},
    {48, 46, 8, 8},
    {56, 54, 8, 8},
    {64, 62, 8, 8},
    {72, 70, 8, 8},
    {80, 78, 8, 8},
    {88, 86, 8, 8},
    {96, 94, 8, 8},
    {104, 102, 8, 8},
    {112, 110, 8, 8},
    {120, 118, 8, 8},
    {128, 126, 4, 4},
    {136, 130, 8, 8},
    {144, 138, 8, 8},
    {152, 146, 8, 8},
    {160, 154, 4, 4},
    {168, 158, 8, 8},
    {176, 166, 4, 4},
    {184, 170, 8, 8},
    {192, 178, 4, 4},
    {200, 182, 8, 8},
    {208, 190, 4, 4},
    {216, 194, 8, 8},
    {224, 202, 4, 4},
    {232, 206, 8, 8},
    {240, 214, 4, 4},
    {248, 218, 8, 8},
    {256, 226, 4, 4},
    {264, 230, 8, 8},
    {272, 238, 4, 4},
    {280, 242, 8, 8},
    {288, 250, 4, 4},
    {296, 254, 8, 8},
    {304, 262, 4, 4},
    {308, 266, 50, 0},
    {360, 316, 4, 4},
    {364, 320, 9, 0},
    {376, 329, 8, 8},
    {384, 337, 8, 8},
    {392, 345, 4, 4},
    {396, 349, 4, 4},
    {400, 353, 4, 4},
    {404, 357, 4, 4},
    {408, 361, 4, 4},
    {416, 365, 8, 8},
    {424, 373, 124, 0},
    {548, 497, 4, 4},
    {552, 501, 4, 4},
    {560, 505, 8, 8},
    {568, 513, 8, 8},
    {576, 521, 8, 8},
    {584, 529, 11, 0},
};
static_assert(sizeof(CFTDZenqDepthMarketDataField) == 600, "CFTDZenqDepthMarketDataField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqDepthMarketDataField) == 540, "CFTDZenqDepthMarketDataField wire size");
static_assert(offsetof(CFTDZenqDepthMarketDataField, TradingDay) == 0 && sizeof(CFTDZenqDepthMarketDataField::TradingDay) == 9, "CFTDZenqDepthMarketDataField::TradingDay layout");
static_assert(offsetof(CFTDZenqDepthMarketDataField, SettlementGroupID) == 9 && sizeof(CFTDZenqDepthMarketDataField::SettlementGroupID) == 9, "CFTDZenqDepthMarketDataField::SettlementGroupID layout");
static_assert(offsetof(CFTDZenqDepthMarketDataField, SettlementID) == 20 && sizeof(CFTDZenqDepthMarketDataField::SettlementID) == 4, "CFTDZenqDepthMarketDataField::SettlementID layout");
static_assert(offsetof(CFTDZenqDepthMarketDataField, PreSettlementPrice) == 24 && sizeof(CFTDZenqDepthMarketDataField::PreSettlementPrice) == 8, "CFTDZenqDepthMarketDataField::PreSettlementPrice layout");
static_assert(offsetof(CFTDZenqDepthMarketDataField, PreClosePrice) == 32 && sizeof(CFTDZenqDepthMarketDataField::PreClosePrice) == 8, "CFTDZenqDepthMarketDataField::PreClosePrice layout");
static_assert(offsetof(CFTDZenqDepthMarketDataField, PreOpenInterest) == 40 && sizeof(CFTDZenqDepthMarketDataField::PreOpenInterest) == 8, "CFTDZenqDepthMarketDataField::PreOpenInterest layout");
static_assert(offsetof(CFTDZenqDepthMarketDataField, PreDelta) == 48 && sizeof(CFTDZenqDepthMarketDataField::PreDelta) == 8, "CFTDZenqDepthMarketDataField::PreDelta layout");
static_assert(offsetof(CFTDZenqDepthMarketDataField, OpenPrice) == 56 && sizeof(CFTDZenqDepthMarketDataField::OpenPrice) == 8, "CFTDZenqDepthMarketDataField::OpenPrice layout");
static_assert(offsetof(CFTDZenqDepthMarketDataField, HighestPrice) == 64 && sizeof(CFTDZenqDepthMarketDataField::HighestPrice) == 8, "CFTDZenqDepthMarketDataField::HighestPrice layout");
static_assert(offsetof(CFTDZenqDepthMarketDataField, LowestPrice) == 72 && sizeof(CFTDZenqDepthMarketDataField::LowestPrice) == 8, "CFTDZenqDepthMarketDataField::LowestPrice layout");
static_assert(offsetof(CFTDZenqDepthMarketDataField, ClosePrice) == 80 && sizeof(CFTDZenqDepthMarketDataField::ClosePrice) == 8, "CFTDZenqDepthMarketDataField::ClosePrice layout");
static_assert(offsetof(CFTDZenqDepthMarketDataField, UpperLimitPrice) == 88 && sizeof(CFTDZenqDepthMarketDataField::UpperLimitPrice) == 8, "CFTDZenqDepthMarketDataField::UpperLimitPrice layout");
static_assert(offsetof(CFTDZenqDepthMarketDataField, LowerLimitPrice) == 96 && sizeof(CFTDZenqDepthMarketDataField::LowerLimitPrice) == 8, "CFTDZenqDepthMarketDataField::LowerLimitPrice layout");
static_assert(offsetof(CFTDZenqDepthMarketDataField, SettlementPrice) == 104 && sizeof(CFTDZenqDepthMarketDataField::SettlementPrice) == 8, "CFTDZenqDepthMarketDataField::SettlementPrice layout");
static_assert(offsetof(CFTDZenqDepthMarketDataField, CurrDelta) == 112 && sizeof(CFTDZenqDepthMarketDataField::CurrDelta) == 8, "CFTDZenqDepthMarketDataField::CurrDelta layout");
static_assert(offsetof(CFTDZenqDepthMarketDataField, LastPrice) == 120 && sizeof(CFTDZenqDepthMarketDataField::LastPrice) == 8, "CFTDZenqDepthMarketDataField::LastPrice layout");
static_assert(offsetof(CFTDZenqDepthMarketDataField, Volume) == 128 && sizeof(CFTDZenqDepthMarketDataField::Volume) == 4, "CFTDZenqDepthMarketDataField::Volume layout");
static_assert(offsetof(CFTDZenqDepthMarketDataField, Turnover) == 136 && sizeof(CFTDZenqDepthMarketDataField::Turnover) == 8, "CFTDZenqDepthMarketDataField::Turnover layout");
static_assert(offsetof(CFTDZenqDepthMarketDataField, OpenInterest) == 144 && sizeof(CFTDZenqDepthMarketDataField::OpenInterest) == 8, "CFTDZenqDepthMarketDataField::OpenInterest layout");
static_assert(offsetof(CFTDZenqDepthMarketDataField, BidPrice1) == 152 && sizeof(CFTDZenqDepthMarketDataField::BidPrice1) == 8, "CFTDZenqDepthMarketDataField::BidPrice1 layout");
static_assert(offsetof(CFTDZenqDepthMarketDataField, BidVolume1) == 160 && sizeof(CFTDZenqDepthMarketDataField::BidVolume1) == 4, "CFTDZenqDepthMarketDataField::BidVolume1 layout");
static_assert(offsetof(CFTDZenqDepthMarketDataField, AskPrice1) == 168 && sizeof(CFTDZenqDepthMarketDataField::AskPrice1) == 8, "CFTDZenqDepthMarketDataField::AskPrice1 layout");
static_assert(offsetof(CFTDZenqDepthMarketDataField, AskVolume1) == 176 && sizeof(CFTDZenqDepthMarketDataField::AskVolume1) == 4, "CFTDZenqDepthMarketDataField::AskVolume1 layout");
static_assert(offsetof(CFTDZenqDepthMarketDataField, BidPrice2) == 184 && sizeof(CFTDZenqDepthMarketDataField::BidPrice2) == 8, "CFTDZenqDepthMarketDataField::BidPrice2 layout");
static_assert(offsetof(CFTDZenqDepthMarketDataField, BidVolume2) == 192 && sizeof(CFTDZenqDepthMarketDataField::BidVolume2) == 4, "CFTDZenqDepthMarketDataField::BidVolume2 layout");
static_assert(offsetof(CFTDZenqDepthMarketDataField, BidPrice3) == 200 && sizeof(CFTDZenqDepthMarketDataField::BidPrice3) == 8, "CFTDZenqDepthMarketDataField::BidPrice3 layout");
static_assert(offsetof(CFTDZenqDepthMarketDataField, BidVolume3) == 208 && sizeof(CFTDZenqDepthMarketDataField::BidVolume3) == 4, "CFTDZenqDepthMarketDataField::BidVolume3 layout");
static_assert(offsetof(CFTDZenqDepthMarketDataField, AskPrice2) == 216 && sizeof(CFTDZenqDepthMarketDataField::AskPrice2) == 8, "CFTDZenqDepthMarketDataField::AskPrice2 layout");
static_assert(offsetof(CFTDZenqDepthMarketDataField, AskVolume2) == 224 && sizeof(CFTDZenqDepthMarketDataField::AskVolume2) == 4, "CFTDZenqDepthMarketDataField::AskVolume2 layout");
static_assert(offsetof(CFTDZenqDepthMarketDataField, AskPrice3) == 232 && sizeof(CFTDZenqDepthMarketDataField::AskPrice3) == 8, "CFTDZenqDepthMarketDataField::AskPrice3 layout");
static_assert(offsetof(CFTDZenqDepthMarketDataField, AskVolume3) == 240 && sizeof(CFTDZenqDepthMarketDataField::AskVolume3) == 4, "CFTDZenqDepthMarketDataField::AskVolume3 layout");
static_assert(offsetof(CFTDZenqDepthMarketDataField, BidPrice4) == 248 && sizeof(CFTDZenqDepthMarketDataField::BidPrice4) == 8, "CFTDZenqDepthMarketDataField::BidPrice4 layout");
static_assert(offsetof(CFTDZenqDepthMarketDataField, BidVolume4) == 256 && sizeof(CFTDZenqDepthMarketDataField::BidVolume4) == 4, "CFTDZenqDepthMarketDataField::BidVolume4 layout");
static_assert(offsetof(CFTDZenqDepthMarketDataField, BidPrice5) == 264 && sizeof(CFTDZenqDepthMarketDataField::BidPrice5) == 8, "CFTDZenqDepthMarketDataField::BidPrice5 layout");
static_assert(offsetof(CFTDZenqDepthMarketDataField, BidVolume5) == 272 && sizeof(CFTDZenqDepthMarketDataField::BidVolume5) == 4, "CFTDZenqDepthMarketDataField::BidVolume5 layout");
static_assert(offsetof(CFTDZenqDepthMarketDataField, AskPrice4) == 280 && sizeof(CFTDZenqDepthMarketDataField::AskPrice4) == 8, "CFTDZenqDepthMarketDataField::AskPrice4 layout");
static_assert(offsetof(CFTDZenqDepthMarketDataField, AskVolume4) == 288 && sizeof(CFTDZenqDepthMarketDataField::AskVolume4) == 4, "CFTDZenqDepthMarketDataField::AskVolume4 layout");
static_assert(offsetof(CFTDZenqDepthMarketDataField, AskPrice5) == 296 && sizeof(CFTDZenqDepthMarketDataField::AskPrice5) == 8, "CFTDZenqDepthMarketDataField::AskPrice5 layout");
static_assert(offsetof(CFTDZenqDepthMarketDataField, AskVolume5) == 304 && sizeof(CFTDZenqDepthMarketDataField::AskVolume5) == 4, "CFTDZenqDepthMarketDataField::AskVolume5 layout");
static_assert(offsetof(CFTDZenqDepthMarketDataField, InstrumentID) == 308 && sizeof(CFTDZenqDepthMarketDataField::InstrumentID) == 41, "CFTDZenqDepthMarketDataField::InstrumentID layout");
static_assert(offsetof(CFTDZenqDepthMarketDataField, UpdateTime) == 349 && sizeof(CFTDZenqDepthMarketDataField::UpdateTime) == 9, "CFTDZenqDepthMarketDataField::UpdateTime layout");
static_assert(offsetof(CFTDZenqDepthMarketDataField, UpdateMillisec) == 360 && sizeof(CFTDZenqDepthMarketDataField::UpdateMillisec) == 4, "CFTDZenqDepthMarketDataField::UpdateMillisec layout");
static_assert(offsetof(CFTDZenqDepthMarketDataField, ActionDay) == 364 && sizeof(CFTDZenqDepthMarketDataField::ActionDay) == 9, "CFTDZenqDepthMarketDataField::ActionDay layout");
static_assert(offsetof(CFTDZenqDepthMarketDataField, HisHighestPrice) == 376 && sizeof(CFTDZenqDepthMarketDataField::HisHighestPrice) == 8, "CFTDZenqDepthMarketDataField::HisHighestPrice layout");
static_assert(offsetof(CFTDZenqDepthMarketDataField, HisLowestPrice) == 384 && sizeof(CFTDZenqDepthMarketDataField::HisLowestPrice) == 8, "CFTDZenqDepthMarketDataField::HisLowestPrice layout");
static_assert(offsetof(CFTDZenqDepthMarketDataField, LatestVolume) == 392 && sizeof(CFTDZenqDepthMarketDataField::LatestVolume) == 4, "CFTDZenqDepthMarketDataField::LatestVolume layout");
static_assert(offsetof(CFTDZenqDepthMarketDataField, InitVolume) == 396 && sizeof(CFTDZenqDepthMarketDataField::InitVolume) == 4, "CFTDZenqDepthMarketDataField::InitVolume layout");
static_assert(offsetof(CFTDZenqDepthMarketDataField, ChangeVolume) == 400 && sizeof(CFTDZenqDepthMarketDataField::ChangeVolume) == 4, "CFTDZenqDepthMarketDataField::ChangeVolume layout");
static_assert(offsetof(CFTDZenqDepthMarketDataField, BidImplyVolume) == 404 && sizeof(CFTDZenqDepthMarketDataField::BidImplyVolume) == 4, "CFTDZenqDepthMarketDataField::BidImplyVolume layout");
static_assert(offsetof(CFTDZenqDepthMarketDataField, AskImplyVolume) == 408 && sizeof(CFTDZenqDepthMarketDataField::AskImplyVolume) == 4, "CFTDZenqDepthMarketDataField::AskImplyVolume layout");
static_assert(offsetof(CFTDZenqDepthMarketDataField, AvgPrice) == 416 && sizeof(CFTDZenqDepthMarketDataField::AvgPrice) == 8, "CFTDZenqDepthMarketDataField::AvgPrice layout");
static_assert(offsetof(CFTDZenqDepthMarketDataField, ArbiType) == 424 && sizeof(CFTDZenqDepthMarketDataField::ArbiType) == 1, "CFTDZenqDepthMarketDataField::ArbiType layout");
static_assert(offsetof(CFTDZenqDepthMarketDataField, InstrumentID_1) == 425 && sizeof(CFTDZenqDepthMarketDataField::InstrumentID_1) == 41, "CFTDZenqDepthMarketDataField::InstrumentID_1 layout");
static_assert(offsetof(CFTDZenqDepthMarketDataField, InstrumentID_2) == 466 && sizeof(CFTDZenqDepthMarketDataField::InstrumentID_2) == 41, "CFTDZenqDepthMarketDataField::InstrumentID_2 layout");
static_assert(offsetof(CFTDZenqDepthMarketDataField, InstrumentName) == 507 && sizeof(CFTDZenqDepthMarketDataField::InstrumentName) == 41, "CFTDZenqDepthMarketDataField::InstrumentName layout");
static_assert(offsetof(CFTDZenqDepthMarketDataField, TotalBidVolume) == 548 && sizeof(CFTDZenqDepthMarketDataField::TotalBidVolume) == 4, "CFTDZenqDepthMarketDataField::TotalBidVolume layout");
static_assert(offsetof(CFTDZenqDepthMarketDataField, TotalAskVolume) == 552 && sizeof(CFTDZenqDepthMarketDataField::TotalAskVolume) == 4, "CFTDZenqDepthMarketDataField::TotalAskVolume layout");
static_assert(offsetof(CFTDZenqDepthMarketDataField, BandingUpperPrice) == 560 && sizeof(CFTDZenqDepthMarketDataField::BandingUpperPrice) == 8, "CFTDZenqDepthMarketDataField::BandingUpperPrice layout");
static_assert(offsetof(CFTDZenqDepthMarketDataField, BandingLowerPrice) == 568 && sizeof(CFTDZenqDepthMarketDataField::BandingLowerPrice) == 8, "CFTDZenqDepthMarketDataField::BandingLowerPrice layout");
static_assert(offsetof(CFTDZenqDepthMarketDataField, ReferencePrice) == 576 && sizeof(CFTDZenqDepthMarketDataField::ReferencePrice) == 8, "CFTDZenqDepthMarketDataField::ReferencePrice layout");
static_assert(offsetof(CFTDZenqDepthMarketDataField, ExchangeID) == 584 && sizeof(CFTDZenqDepthMarketDataField::ExchangeID) == 11, "CFTDZenqDepthMarketDataField::ExchangeID layout");

void RegisterField_CFTDZenqDepthMarketDataField() {
  BuildFtdDescribe(&CFTDZenqDepthMarketDataField::m_Describe, 0x3051, sizeof(CFTDZenqDepthMarketDataField), 540, "CFTDZenqDepthMarketDataField",
                   "\xC9\xEE\xB6\xC8\xD0\xD0\xC7\xE9", kMembers_CFTDZenqDepthMarketDataField, kCopies_CFTDZenqDepthMarketDataField);
  REGISTER_FIELD(CFTDZenqDepthMarketDataField);
}

// ---- CFTDZenqSpecificInstrumentField (0x3052)
static constexpr TFieldMember kMembers_CFTDZenqSpecificInstrumentField[] = {
    {MT_CHARS, 0, 0, 41, "InstrumentID"},
};
static constexpr TFieldCopy kCopies_CFTDZenqSpecificInstrumentField[] = {
    {0, 0, 41, 0},
};
static_assert(sizeof(CFTDZenqSpecificInstrumentField) == 41, "CFTDZenqSpecificInstrumentField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqSpecificInstrumentField) == 41, "CFTDZenqSpecificInstrumentField wire size");
static_assert(offsetof(CFTDZenqSpecificInstrumentField, InstrumentID) == 0 && sizeof(CFTDZenqSpecificInstrumentField::InstrumentID) == 41, "CFTDZenqSpecificInstrumentField::InstrumentID layout");

void RegisterField_CFTDZenqSpecificInstrumentField() {
  BuildFtdDescribe(&CFTDZenqSpecificInstrumentField::m_Describe, 0x3052, sizeof(CFTDZenqSpecificInstrumentField), 41, "CFTDZenqSpecificInstrumentField",
                   "\xB6\xA9\xD4\xC4\xBA\xCF\xD4\xBC\xB5\xC4\xCF\xE0\xB9\xD8\xD0\xC5\xCF\xA2", kMembers_CFTDZenqSpecificInstrumentField, kCopies_CFTDZenqSpecificInstrumentField);
  REGISTER_FIELD(CFTDZenqSpecificInstrumentField);
}

// ---- CFTDZenqMultiChannelHeartBeatField (0x3053)
static constexpr TFieldMember kMembers_CFTDZenqMultiChannelHeartBeatField[] = {
    {MT_INT32, 0, 0, 4, "ZenqMultiChannelHeartBeatTimeOut"},
};
static constexpr TFieldCopy kCopies_CFTDZenqMultiChannelHeartBeatField[] = {
    {0, 0, 4, 4},
};
static_assert(sizeof(CFTDZenqMultiChannelHeartBeatField) == 4, "CFTDZenqMultiChannelHeartBeatField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqMultiChannelHeartBeatField) == 4, "CFTDZenqMultiChannelHeartBeatField wire size");
static_assert(offsetof(CFTDZenqMultiChannelHeartBeatField, ZenqMultiChannelHeartBeatTimeOut) == 0 && sizeof(CFTDZenqMultiChannelHeartBeatField::ZenqMultiChannelHeartBeatTimeOut) == 4, "CFTDZenqMultiChannelHeartBeatField::ZenqMultiChannelHeartBeatTimeOut layout");

void RegisterField_CFTDZenqMultiChannelHeartBeatField() {
  BuildFtdDescribe(&CFTDZenqMultiChannelHeartBeatField::m_Describe, 0x3053, sizeof(CFTDZenqMultiChannelHeartBeatField), 4, "CFTDZenqMultiChannelHeartBeatField",
                   "\xB6\xE0\xB2\xA5\xCD\xA8\xB5\xC0\xD0\xC4\xCC\xF8", kMembers_CFTDZenqMultiChannelHeartBeatField, kCopies_CFTDZenqMultiChannelHeartBeatField);
  REGISTER_FIELD(CFTDZenqMultiChannelHeartBeatField);
}

// ---- CFTDZenqReqMarketTopicField (0x3054)
static constexpr TFieldMember kMembers_CFTDZenqReqMarketTopicField[] = {
    {MT_CHARS, 0, 0, 11, "ExchangeID"},
};
static constexpr TFieldCopy kCopies_CFTDZenqReqMarketTopicField[] = {
    {0, 0, 11, 0},
};
static_assert(sizeof(CFTDZenqReqMarketTopicField) == 11, "CFTDZenqReqMarketTopicField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqReqMarketTopicField) == 11, "CFTDZenqReqMarketTopicField wire size");
static_assert(offsetof(CFTDZenqReqMarketTopicField, ExchangeID) == 0 && sizeof(CFTDZenqReqMarketTopicField::ExchangeID) == 11, "CFTDZenqReqMarketTopicField::ExchangeID layout");

void RegisterField_CFTDZenqReqMarketTopicField() {
  BuildFtdDescribe(&CFTDZenqReqMarketTopicField::m_Describe, 0x3054, sizeof(CFTDZenqReqMarketTopicField), 11, "CFTDZenqReqMarketTopicField",
                   "\xBB\xF1\xC8\xA1\xD0\xD0\xC7\xE9\xB6\xA9\xD4\xC4\xBA\xC5\xC7\xEB\xC7\xF3", kMembers_CFTDZenqReqMarketTopicField, kCopies_CFTDZenqReqMarketTopicField);
  REGISTER_FIELD(CFTDZenqReqMarketTopicField);
}

// ---- CFTDZenqRspMarketTopicField (0x3055)
static constexpr TFieldMember kMembers_CFTDZenqRspMarketTopicField[] = {
    {MT_CHARS, 0, 0, 11, "ExchangeID"},
    {MT_INT32, 12, 11, 4, "TopicID"},
};
static constexpr TFieldCopy kCopies_CFTDZenqRspMarketTopicField[] = {
    {0, 0, 11, 0},
    {12, 11, 4, 4},
};
static_assert(sizeof(CFTDZenqRspMarketTopicField) == 16, "CFTDZenqRspMarketTopicField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqRspMarketTopicField) == 15, "CFTDZenqRspMarketTopicField wire size");
static_assert(offsetof(CFTDZenqRspMarketTopicField, ExchangeID) == 0 && sizeof(CFTDZenqRspMarketTopicField::ExchangeID) == 11, "CFTDZenqRspMarketTopicField::ExchangeID layout");
static_assert(offsetof(CFTDZenqRspMarketTopicField, TopicID) == 12 && sizeof(CFTDZenqRspMarketTopicField::TopicID) == 4, "CFTDZenqRspMarketTopicField::TopicID layout");

void RegisterField_CFTDZenqRspMarketTopicField() {
  BuildFtdDescribe(&CFTDZenqRspMarketTopicField::m_Describe, 0x3055, sizeof(CFTDZenqRspMarketTopicField), 15, "CFTDZenqRspMarketTopicField",
                   "\xBB\xF1\xC8\xA1\xD0\xD0\xC7\xE9\xB6\xA9\xD4\xC4\xBA\xC5\xD3\xA6\xB4\xF0", kMembers_CFTDZenqRspMarketTopicField, kCopies_CFTDZenqRspMarketTopicField);
  REGISTER_FIELD(CFTDZenqRspMarketTopicField);
}

// ---- CFTDZenqMarketDataBandingField (0x3056)
static constexpr TFieldMember kMembers_CFTDZenqMarketDataBandingField[] = {
    {MT_DOUBLE, 0, 0, 8, "BandingUpperPrice"},
    {MT_DOUBLE, 8, 8, 8, "BandingLowerPrice"},
    {MT_DOUBLE, 16, 16, 8, "ReferencePrice"},
};
static constexpr TFieldCopy kCopies_CFTDZenqMarketDataBandingField[] = {
    {0, 0, 8, 8},
    {8, 8, 8, 8},
    {16, 16, 8, 8},
};
static_assert(sizeof(CFTDZenqMarketDataBandingField) == 24, "CFTDZenqMarketDataBandingField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqMarketDataBandingField) == 24, "CFTDZenqMarketDataBandingField wire size");
static_assert(offsetof(CFTDZenqMarketDataBandingField, BandingUpperPrice) == 0 && sizeof(CFTDZenqMarketDataBandingField::BandingUpperPrice) == 8, "CFTDZenqMarketDataBandingField::BandingUpperPrice layout");
static_assert(offsetof(CFTDZenqMarketDataBandingField, BandingLowerPrice) == 8 && sizeof(CFTDZenqMarketDataBandingField::BandingLowerPrice) == 8, "CFTDZenqMarketDataBandingField::BandingLowerPrice layout");
static_assert(offsetof(CFTDZenqMarketDataBandingField, ReferencePrice) == 16 && sizeof(CFTDZenqMarketDataBandingField::ReferencePrice) == 8, "CFTDZenqMarketDataBandingField::ReferencePrice layout");

void RegisterField_CFTDZenqMarketDataBandingField() {
  BuildFtdDescribe(&CFTDZenqMarketDataBandingField::m_Describe, 0x3056, sizeof(CFTDZenqMarketDataBandingField), 24, "CFTDZenqMarketDataBandingField",
                   "\xB2\xA8\xB6\xAF\xB4\xF8\xCA\xF4\xD0\xD4", kMembers_CFTDZenqMarketDataBandingField, kCopies_CFTDZenqMarketDataBandingField);
  REGISTER_FIELD(CFTDZenqMarketDataBandingField);
}

// ---- CFTDZenqInputMarginCombActionField (0x3204)
static constexpr TFieldMember kMembers_CFTDZenqInputMarginCombActionField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 11, "ExchangeID"},
    {MT_CHARS, 22, 22, 16, "UserID"},
    {MT_CHARS, 38, 38, 19, "InvestorID"},
    {MT_CHARS, 57, 57, 1, "HedgeFlag"},
    {MT_CHARS, 58, 58, 21, "UserActionLocalID"},
    {MT_CHARS, 79, 79, 81, "CombInstrumentID"},
    {MT_INT32, 160, 160, 4, "CombVolume"},
    {MT_CHARS, 164, 164, 1, "CombDirection"},
    {MT_CHARS, 165, 165, 13, "ActionLocalID"},
    {MT_CHARS, 178, 178, 31, "OrderSysID"},
    {MT_CHARS, 209, 209, 1, "CombActionStatus"},
    {MT_CHARS, 210, 210, 1, "Direction"},
    {MT_CHARS, 211, 211, 19, "ClientID"},
};
static constexpr TFieldCopy kCopies_CFTDZenqInputMarginCombActionField[] = {
    {0, 0, 160, 0},
    {160, 160, 4, 4},
    {164, 164, 66, 0},
};
static_assert(sizeof(CFTDZenqInputMarginCombActionField) == 232, "CFTDZenqInputMarginCombActionField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqInputMarginCombActionField) == 230, "CFTDZenqInputMarginCombActionField wire size");
static_assert(offsetof(CFTDZenqInputMarginCombActionField, BrokerID) == 0 && sizeof(CFTDZenqInputMarginCombActionField::BrokerID) == 11, "CFTDZenqInputMarginCombActionField::BrokerID layout");
static_assert(offsetof(CFTDZenqInputMarginCombActionField, ExchangeID) == 11 && sizeof(CFTDZenqInputMarginCombActionField::ExchangeID) == 11, "CFTDZenqInputMarginCombActionField::ExchangeID layout");
static_assert(offsetof(CFTDZenqInputMarginCombActionField, UserID) == 22 && sizeof(CFTDZenqInputMarginCombActionField::UserID) == 16, "CFTDZenqInputMarginCombActionField::UserID layout");
static_assert(offsetof(CFTDZenqInputMarginCombActionField, InvestorID) == 38 && sizeof(CFTDZenqInputMarginCombActionField::InvestorID) == 19, "CFTDZenqInputMarginCombActionField::InvestorID layout");
static_assert(offsetof(CFTDZenqInputMarginCombActionField, HedgeFlag) == 57 && sizeof(CFTDZenqInputMarginCombActionField::HedgeFlag) == 1, "CFTDZenqInputMarginCombActionField::HedgeFlag layout");
static_assert(offsetof(CFTDZenqInputMarginCombActionField, UserActionLocalID) == 58 && sizeof(CFTDZenqInputMarginCombActionField::UserActionLocalID) == 21, "CFTDZenqInputMarginCombActionField::UserActionLocalID layout");
static_assert(offsetof(CFTDZenqInputMarginCombActionField, CombInstrumentID) == 79 && sizeof(CFTDZenqInputMarginCombActionField::CombInstrumentID) == 81, "CFTDZenqInputMarginCombActionField::CombInstrumentID layout");
static_assert(offsetof(CFTDZenqInputMarginCombActionField, CombVolume) == 160 && sizeof(CFTDZenqInputMarginCombActionField::CombVolume) == 4, "CFTDZenqInputMarginCombActionField::CombVolume layout");
static_assert(offsetof(CFTDZenqInputMarginCombActionField, CombDirection) == 164 && sizeof(CFTDZenqInputMarginCombActionField::CombDirection) == 1, "CFTDZenqInputMarginCombActionField::CombDirection layout");
static_assert(offsetof(CFTDZenqInputMarginCombActionField, ActionLocalID) == 165 && sizeof(CFTDZenqInputMarginCombActionField::ActionLocalID) == 13, "CFTDZenqInputMarginCombActionField::ActionLocalID layout");
static_assert(offsetof(CFTDZenqInputMarginCombActionField, OrderSysID) == 178 && sizeof(CFTDZenqInputMarginCombActionField::OrderSysID) == 31, "CFTDZenqInputMarginCombActionField::OrderSysID layout");
static_assert(offsetof(CFTDZenqInputMarginCombActionField, CombActionStatus) == 209 && sizeof(CFTDZenqInputMarginCombActionField::CombActionStatus) == 1, "CFTDZenqInputMarginCombActionField::CombActionStatus layout");
static_assert(offsetof(CFTDZenqInputMarginCombActionField, Direction) == 210 && sizeof(CFTDZenqInputMarginCombActionField::Direction) == 1, "CFTDZenqInputMarginCombActionField::Direction layout");
static_assert(offsetof(CFTDZenqInputMarginCombActionField, ClientID) == 211 && sizeof(CFTDZenqInputMarginCombActionField::ClientID) == 19, "CFTDZenqInputMarginCombActionField::ClientID layout");

void RegisterField_CFTDZenqInputMarginCombActionField() {
  BuildFtdDescribe(&CFTDZenqInputMarginCombActionField::m_Describe, 0x3204, sizeof(CFTDZenqInputMarginCombActionField), 230, "CFTDZenqInputMarginCombActionField",
                   "\xC9\xEA\xC7\xEB\xD7\xE9\xBA\xCF", kMembers_CFTDZenqInputMarginCombActionField, kCopies_CFTDZenqInputMarginCombActionField);
  REGISTER_FIELD(CFTDZenqInputMarginCombActionField);
}

// ---- CFTDZenqQryInvestorCombPositionField (0x3205)
static constexpr TFieldMember kMembers_CFTDZenqQryInvestorCombPositionField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 11, "ExchangeID"},
    {MT_CHARS, 22, 22, 19, "InvestorID"},
    {MT_CHARS, 41, 41, 1, "HedgeFlag"},
    {MT_CHARS, 42, 42, 41, "CombInstrumentID"},
    {MT_CHARS, 83, 83, 19, "ClientID"},
};
static constexpr TFieldCopy kCopies_CFTDZenqQryInvestorCombPositionField[] = {
    {0, 0, 102, 0},
};
static_assert(sizeof(CFTDZenqQryInvestorCombPositionField) == 102, "CFTDZenqQryInvestorCombPositionField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqQryInvestorCombPositionField) == 102, "CFTDZenqQryInvestorCombPositionField wire size");
static_assert(offsetof(CFTDZenqQryInvestorCombPositionField, BrokerID) == 0 && sizeof(CFTDZenqQryInvestorCombPositionField::BrokerID) == 11, "CFTDZenqQryInvestorCombPositionField::BrokerID layout");
static_assert(offsetof(CFTDZenqQryInvestorCombPositionField, ExchangeID) == 11 && sizeof(CFTDZenqQryInvestorCombPositionField::ExchangeID) == 11, "CFTDZenqQryInvestorCombPositionField::ExchangeID layout");
static_assert(offsetof(CFTDZenqQryInvestorCombPositionField, InvestorID) == 22 && sizeof(CFTDZenqQryInvestorCombPositionField::InvestorID) == 19, "CFTDZenqQryInvestorCombPositionField::InvestorID layout");
static_assert(offsetof(CFTDZenqQryInvestorCombPositionField, HedgeFlag) == 41 && sizeof(CFTDZenqQryInvestorCombPositionField::HedgeFlag) == 1, "CFTDZenqQryInvestorCombPositionField::HedgeFlag layout");
static_assert(offsetof(CFTDZenqQryInvestorCombPositionField, CombInstrumentID) == 42 && sizeof(CFTDZenqQryInvestorCombPositionField::CombInstrumentID) == 41, "CFTDZenqQryInvestorCombPositionField::CombInstrumentID layout");
static_assert(offsetof(CFTDZenqQryInvestorCombPositionField, ClientID) == 83 && sizeof(CFTDZenqQryInvestorCombPositionField::ClientID) == 19, "CFTDZenqQryInvestorCombPositionField::ClientID layout");

void RegisterField_CFTDZenqQryInvestorCombPositionField() {
  BuildFtdDescribe(&CFTDZenqQryInvestorCombPositionField::m_Describe, 0x3205, sizeof(CFTDZenqQryInvestorCombPositionField), 102, "CFTDZenqQryInvestorCombPositionField",
                   "\xBD\xBB\xD2\xD7\xB1\xE0\xC2\xEB\xD7\xE9\xBA\xCF\xB3\xD6\xB2\xD6\xB2\xE9\xD1\xAF", kMembers_CFTDZenqQryInvestorCombPositionField, kCopies_CFTDZenqQryInvestorCombPositionField);
  REGISTER_FIELD(CFTDZenqQryInvestorCombPositionField);
}

// ---- CFTDZenqRspInvestorCombPositionField (0x3206)
static constexpr TFieldMember kMembers_CFTDZenqRspInvestorCombPositionField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 11, "ExchangeID"},
    {MT_CHARS, 22, 22, 1, "Direction"},
    {MT_CHARS, 23, 23, 19, "InvestorID"},
    {MT_CHARS, 42, 42, 1, "HedgeFlag"},
    {MT_CHARS, 43, 43, 19, "ClientID"},
    {MT_CHARS, 62, 62, 41, "CombInstrumentID"},
    {MT_CHARS, 103, 103, 41, "Leg1InstrumentID"},
    {MT_CHARS, 144, 144, 41, "Leg2InstrumentID"},
    {MT_INT32, 188, 185, 4, "CombPosition"},
    {MT_INT32, 192, 189, 4, "CombFrozenPosition"},
    {MT_DOUBLE, 200, 193, 8, "CombFreeMargin"},
    {MT_DOUBLE, 208, 201, 8, "CombFreeMarginExchange"},
};
static constexpr TFieldCopy kCopies_CFTDZenqRspInvestorCombPositionField[] = {
    {0, 0, 185, 0},
    {188, 185, 4, 4},
    {192, 189, 4, 4},
    {200, 193, 8, 8},
    {208, 201, 8, 8},
};
static_assert(sizeof(CFTDZenqRspInvestorCombPositionField) == 216, "CFTDZenqRspInvestorCombPositionField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqRspInvestorCombPositionField) == 209, "CFTDZenqRspInvestorCombPositionField wire size");
static_assert(offsetof(CFTDZenqRspInvestorCombPositionField, BrokerID) == 0 && sizeof(CFTDZenqRspInvestorCombPositionField::BrokerID) == 11, "CFTDZenqRspInvestorCombPositionField::BrokerID layout");
static_assert(offsetof(CFTDZenqRspInvestorCombPositionField, ExchangeID) == 11 && sizeof(CFTDZenqRspInvestorCombPositionField::ExchangeID) == 11, "CFTDZenqRspInvestorCombPositionField::ExchangeID layout");
static_assert(offsetof(CFTDZenqRspInvestorCombPositionField, Direction) == 22 && sizeof(CFTDZenqRspInvestorCombPositionField::Direction) == 1, "CFTDZenqRspInvestorCombPositionField::Direction layout");
static_assert(offsetof(CFTDZenqRspInvestorCombPositionField, InvestorID) == 23 && sizeof(CFTDZenqRspInvestorCombPositionField::InvestorID) == 19, "CFTDZenqRspInvestorCombPositionField::InvestorID layout");
static_assert(offsetof(CFTDZenqRspInvestorCombPositionField, HedgeFlag) == 42 && sizeof(CFTDZenqRspInvestorCombPositionField::HedgeFlag) == 1, "CFTDZenqRspInvestorCombPositionField::HedgeFlag layout");
static_assert(offsetof(CFTDZenqRspInvestorCombPositionField, ClientID) == 43 && sizeof(CFTDZenqRspInvestorCombPositionField::ClientID) == 19, "CFTDZenqRspInvestorCombPositionField::ClientID layout");
static_assert(offsetof(CFTDZenqRspInvestorCombPositionField, CombInstrumentID) == 62 && sizeof(CFTDZenqRspInvestorCombPositionField::CombInstrumentID) == 41, "CFTDZenqRspInvestorCombPositionField::CombInstrumentID layout");
static_assert(offsetof(CFTDZenqRspInvestorCombPositionField, Leg1InstrumentID) == 103 && sizeof(CFTDZenqRspInvestorCombPositionField::Leg1InstrumentID) == 41, "CFTDZenqRspInvestorCombPositionField::Leg1InstrumentID layout");
static_assert(offsetof(CFTDZenqRspInvestorCombPositionField, Leg2InstrumentID) == 144 && sizeof(CFTDZenqRspInvestorCombPositionField::Leg2InstrumentID) == 41, "CFTDZenqRspInvestorCombPositionField::Leg2InstrumentID layout");
static_assert(offsetof(CFTDZenqRspInvestorCombPositionField, CombPosition) == 188 && sizeof(CFTDZenqRspInvestorCombPositionField::CombPosition) == 4, "CFTDZenqRspInvestorCombPositionField::CombPosition layout");
static_assert(offsetof(CFTDZenqRspInvestorCombPositionField, CombFrozenPosition) == 192 && sizeof(CFTDZenqRspInvestorCombPositionField::CombFrozenPosition) == 4, "CFTDZenqRspInvestorCombPositionField::CombFrozenPosition layout");
static_assert(offsetof(CFTDZenqRspInvestorCombPositionField, CombFreeMargin) == 200 && sizeof(CFTDZenqRspInvestorCombPositionField::CombFreeMargin) == 8, "CFTDZenqRspInvestorCombPositionField::CombFreeMargin layout");
static_assert(offsetof(CFTDZenqRspInvestorCombPositionField, CombFreeMarginExchange) == 208 && sizeof(CFTDZenqRspInvestorCombPositionField::CombFreeMarginExchange) == 8, "CFTDZenqRspInvestorCombPositionField::CombFreeMarginExchange layout");

void RegisterField_CFTDZenqRspInvestorCombPositionField() {
  BuildFtdDescribe(&CFTDZenqRspInvestorCombPositionField::m_Describe, 0x3206, sizeof(CFTDZenqRspInvestorCombPositionField), 209, "CFTDZenqRspInvestorCombPositionField",
                   "\xBD\xBB\xD2\xD7\xB1\xE0\xC2\xEB\xD7\xE9\xBA\xCF\xB3\xD6\xB2\xD6\xB2\xE9\xD1\xAF\xD3\xA6\xB4\xF0", kMembers_CFTDZenqRspInvestorCombPositionField, kCopies_CFTDZenqRspInvestorCombPositionField);
  REGISTER_FIELD(CFTDZenqRspInvestorCombPositionField);
}

// ---- CFTDZenqMarginCombinationLegField (0x3207)
static constexpr TFieldMember kMembers_CFTDZenqMarginCombinationLegField[] = {
    {MT_CHARS, 0, 0, 11, "ExchangeID"},
    {MT_CHARS, 11, 11, 41, "CombInstrumentID"},
    {MT_INT32, 52, 52, 4, "LegID"},
    {MT_CHARS, 56, 56, 41, "LegInstrumentID"},
    {MT_CHARS, 97, 97, 1, "Direction"},
    {MT_INT32, 100, 98, 4, "LegMultiple"},
    {MT_INT32, 104, 102, 4, "Priority"},
};
static constexpr TFieldCopy kCopies_CFTDZenqMarginCombinationLegField[] = {
    {0, 0, 52, 0},
    {52, 52, 4, 4},
    {56, 56, 42, 0},
    {100, 98, 4, 4},
    {104, 102, 4, 4},
};
static_assert(sizeof(CFTDZenqMarginCombinationLegField) == 108, "CFTDZenqMarginCombinationLegField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqMarginCombinationLegField) == 106, "CFTDZenqMarginCombinationLegField wire size");
static_assert(offsetof(CFTDZenqMarginCombinationLegField, ExchangeID) == 0 && sizeof(CFTDZenqMarginCombinationLegField::ExchangeID) == 11, "CFTDZenqMarginCombinationLegField::ExchangeID layout");
static_assert(offsetof(CFTDZenqMarginCombinationLegField, CombInstrumentID) == 11 && sizeof(CFTDZenqMarginCombinationLegField::CombInstrumentID) == 41, "CFTDZenqMarginCombinationLegField::CombInstrumentID layout");
static_assert(offsetof(CFTDZenqMarginCombinationLegField, LegID) == 52 && sizeof(CFTDZenqMarginCombinationLegField::LegID) == 4, "CFTDZenqMarginCombinationLegField::LegID layout");
static_assert(offsetof(CFTDZenqMarginCombinationLegField, LegInstrumentID) == 56 && sizeof(CFTDZenqMarginCombinationLegField::LegInstrumentID) == 41, "CFTDZenqMarginCombinationLegField::LegInstrumentID layout");
static_assert(offsetof(CFTDZenqMarginCombinationLegField, Direction) == 97 && sizeof(CFTDZenqMarginCombinationLegField::Direction) == 1, "CFTDZenqMarginCombinationLegField::Direction layout");
static_assert(offsetof(CFTDZenqMarginCombinationLegField, LegMultiple) == 100 && sizeof(CFTDZenqMarginCombinationLegField::LegMultiple) == 4, "CFTDZenqMarginCombinationLegField::LegMultiple layout");
static_assert(offsetof(CFTDZenqMarginCombinationLegField, Priority) == 104 && sizeof(CFTDZenqMarginCombinationLegField::Priority) == 4, "CFTDZenqMarginCombinationLegField::Priority layout");

void RegisterField_CFTDZenqMarginCombinationLegField() {
  BuildFtdDescribe(&CFTDZenqMarginCombinationLegField::m_Describe, 0x3207, sizeof(CFTDZenqMarginCombinationLegField), 106, "CFTDZenqMarginCombinationLegField",
                   "\xD7\xE9\xBA\xCF\xB9\xE6\xD4\xF2", kMembers_CFTDZenqMarginCombinationLegField, kCopies_CFTDZenqMarginCombinationLegField);
  REGISTER_FIELD(CFTDZenqMarginCombinationLegField);
}

// ---- CFTDZenqQryInvestorLegPositionField (0x3208)
static constexpr TFieldMember kMembers_CFTDZenqQryInvestorLegPositionField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 11, "ExchangeID"},
    {MT_CHARS, 22, 22, 19, "InvestorID"},
    {MT_CHARS, 41, 41, 1, "HedgeFlag"},
    {MT_CHARS, 42, 42, 41, "LegInstrumentID"},
    {MT_CHARS, 83, 83, 19, "ClientID"},
};
static constexpr TFieldCopy kCopies_CFTDZenqQryInvestorLegPositionField[] = {
    {0, 0, 102, 0},
};
static_assert(sizeof(CFTDZenqQryInvestorLegPositionField) == 102, "CFTDZenqQryInvestorLegPositionField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqQryInvestorLegPositionField) == 102, "CFTDZenqQryInvestorLegPositionField wire size");
static_assert(offsetof(CFTDZenqQryInvestorLegPositionField, BrokerID) == 0 && sizeof(CFTDZenqQryInvestorLegPositionField::BrokerID) == 11, "CFTDZenqQryInvestorLegPositionField::BrokerID layout");
static_assert(offsetof(CFTDZenqQryInvestorLegPositionField, ExchangeID) == 11 && sizeof(CFTDZenqQryInvestorLegPositionField::ExchangeID) == 11, "CFTDZenqQryInvestorLegPositionField::ExchangeID layout");
static_assert(offsetof(CFTDZenqQryInvestorLegPositionField, InvestorID) == 22 && sizeof(CFTDZenqQryInvestorLegPositionField::InvestorID) == 19, "CFTDZenqQryInvestorLegPositionField::InvestorID layout");
static_assert(offsetof(CFTDZenqQryInvestorLegPositionField, HedgeFlag) == 41 && sizeof(CFTDZenqQryInvestorLegPositionField::HedgeFlag) == 1, "CFTDZenqQryInvestorLegPositionField::HedgeFlag layout");
static_assert(offsetof(CFTDZenqQryInvestorLegPositionField, LegInstrumentID) == 42 && sizeof(CFTDZenqQryInvestorLegPositionField::LegInstrumentID) == 41, "CFTDZenqQryInvestorLegPositionField::LegInstrumentID layout");
static_assert(offsetof(CFTDZenqQryInvestorLegPositionField, ClientID) == 83 && sizeof(CFTDZenqQryInvestorLegPositionField::ClientID) == 19, "CFTDZenqQryInvestorLegPositionField::ClientID layout");

void RegisterField_CFTDZenqQryInvestorLegPositionField() {
  BuildFtdDescribe(&CFTDZenqQryInvestorLegPositionField::m_Describe, 0x3208, sizeof(CFTDZenqQryInvestorLegPositionField), 102, "CFTDZenqQryInvestorLegPositionField",
                   "\xBD\xBB\xD2\xD7\xB1\xE0\xC2\xEB\xB5\xA5\xCD\xC8\xB3\xD6\xB2\xD6\xB2\xE9\xD1\xAF", kMembers_CFTDZenqQryInvestorLegPositionField, kCopies_CFTDZenqQryInvestorLegPositionField);
  REGISTER_FIELD(CFTDZenqQryInvestorLegPositionField);
}

// ---- CFTDZenqRspInvestorLegPositionField (0x3209)
static constexpr TFieldMember kMembers_CFTDZenqRspInvestorLegPositionField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 11, "ExchangeID"},
    {MT_CHARS, 22, 22, 19, "InvestorID"},
    {MT_CHARS, 41, 41, 1, "HedgeFlag"},
    {MT_CHARS, 42, 42, 19, "ClientID"},
    {MT_CHARS, 61, 61, 41, "InstrumentID"},
    {MT_INT32, 104, 102, 4, "LongPosition"},
    {MT_INT32, 108, 106, 4, "ShortPosition"},
    {MT_DOUBLE, 112, 110, 8, "LongMargin"},
    {MT_DOUBLE, 120, 118, 8, "ShortMargin"},
    {MT_INT32, 128, 126, 4, "LongFrozenPosition"},
    {MT_INT32, 132, 130, 4, "ShortFrozenPosition"},
    {MT_DOUBLE, 136, 134, 8, "LongFrozenMargin"},
    {MT_DOUBLE, 144, 142, 8, "ShortFrozenMargin"},
    {MT_DOUBLE, 152, 150, 8, "LongMarginExchange"},
    {MT_DOUBLE, 160, 158, 8, "ShortMarginExchange"},
};
static constexpr TFieldCopy kCopies_CFTDZenqRspInvestorLegPositionField[] = {
    {0, 0, 102, 0},
    {104, 102, 4, 4},
    {108, 106, 4, 4},
    {112, 110, 8, 8},
    {120, 118, 8, 8},
    {128, 126, 4, 4},
    {132, 130, 4, 4},
    {136, 134, 8, 8},
    {144, 142, 8, 8},
    {152, 150, 8, 8},
    {160, 158, 8, 8},
};
static_assert(sizeof(CFTDZenqRspInvestorLegPositionField) == 168, "CFTDZenqRspInvestorLegPositionField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqRspInvestorLegPositionField) == 166, "CFTDZenqRspInvestorLegPositionField wire size");
static_assert(offsetof(CFTDZenqRspInvestorLegPositionField, BrokerID) == 0 && sizeof(CFTDZenqRspInvestorLegPositionField::BrokerID) == 11, "CFTDZenqRspInvestorLegPositionField::BrokerID layout");
static_assert(offsetof(CFTDZenqRspInvestorLegPositionField, ExchangeID) == 11 && sizeof(CFTDZenqRspInvestorLegPositionField::ExchangeID) == 11, "CFTDZenqRspInvestorLegPositionField::ExchangeID layout");
static_assert(offsetof(CFTDZenqRspInvestorLegPositionField, InvestorID) == 22 && sizeof(CFTDZenqRspInvestorLegPositionField::InvestorID) == 19, "CFTDZenqRspInvestorLegPositionField::InvestorID layout");
static_assert(offsetof(CFTDZenqRspInvestorLegPositionField, HedgeFlag) == 41 && sizeof(CFTDZenqRspInvestorLegPositionField::HedgeFlag) == 1, "CFTDZenqRspInvestorLegPositionField::HedgeFlag layout");
static_assert(offsetof(CFTDZenqRspInvestorLegPositionField, ClientID) == 42 && sizeof(CFTDZenqRspInvestorLegPositionField::ClientID) == 19, "CFTDZenqRspInvestorLegPositionField::ClientID layout");
static_assert(offsetof(CFTDZenqRspInvestorLegPositionField, InstrumentID) == 61 && sizeof(CFTDZenqRspInvestorLegPositionField::InstrumentID) == 41, "CFTDZenqRspInvestorLegPositionField::InstrumentID layout");
static_assert(offsetof(CFTDZenqRspInvestorLegPositionField, LongPosition) == 104 && sizeof(CFTDZenqRspInvestorLegPositionField::LongPosition) == 4, "CFTDZenqRspInvestorLegPositionField::LongPosition layout");
static_assert(offsetof(CFTDZenqRspInvestorLegPositionField, ShortPosition) == 108 && sizeof(CFTDZenqRspInvestorLegPositionField::ShortPosition) == 4, "CFTDZenqRspInvestorLegPositionField::ShortPosition layout");
static_assert(offsetof(CFTDZenqRspInvestorLegPositionField, LongMargin) == 112 && sizeof(CFTDZenqRspInvestorLegPositionField::LongMargin) == 8, "CFTDZenqRspInvestorLegPositionField::LongMargin layout");
static_assert(offsetof(CFTDZenqRspInvestorLegPositionField, ShortMargin) == 120 && sizeof(CFTDZenqRspInvestorLegPositionField::ShortMargin) == 8, "CFTDZenqRspInvestorLegPositionField::ShortMargin layout");
static_assert(offsetof(CFTDZenqRspInvestorLegPositionField, LongFrozenPosition) == 128 && sizeof(CFTDZenqRspInvestorLegPositionField::LongFrozenPosition) == 4, "CFTDZenqRspInvestorLegPositionField::LongFrozenPosition layout");
static_assert(offsetof(CFTDZenqRspInvestorLegPositionField, ShortFrozenPosition) == 132 && sizeof(CFTDZenqRspInvestorLegPositionField::ShortFrozenPosition) == 4, "CFTDZenqRspInvestorLegPositionField::ShortFrozenPosition layout");
static_assert(offsetof(CFTDZenqRspInvestorLegPositionField, LongFrozenMargin) == 136 && sizeof(CFTDZenqRspInvestorLegPositionField::LongFrozenMargin) == 8, "CFTDZenqRspInvestorLegPositionField::LongFrozenMargin layout");
static_assert(offsetof(CFTDZenqRspInvestorLegPositionField, ShortFrozenMargin) == 144 && sizeof(CFTDZenqRspInvestorLegPositionField::ShortFrozenMargin) == 8, "CFTDZenqRspInvestorLegPositionField::ShortFrozenMargin layout");
static_assert(offsetof(CFTDZenqRspInvestorLegPositionField, LongMarginExchange) == 152 && sizeof(CFTDZenqRspInvestorLegPositionField::LongMarginExchange) == 8, "CFTDZenqRspInvestorLegPositionField::LongMarginExchange layout");
static_assert(offsetof(CFTDZenqRspInvestorLegPositionField, ShortMarginExchange) == 160 && sizeof(CFTDZenqRspInvestorLegPositionField::ShortMarginExchange) == 8, "CFTDZenqRspInvestorLegPositionField::ShortMarginExchange layout");

void RegisterField_CFTDZenqRspInvestorLegPositionField() {
  BuildFtdDescribe(&CFTDZenqRspInvestorLegPositionField::m_Describe, 0x3209, sizeof(CFTDZenqRspInvestorLegPositionField), 166, "CFTDZenqRspInvestorLegPositionField",
                   "\xBD\xBB\xD2\xD7\xB1\xE0\xC2\xEB\xB5\xA5\xCD\xC8\xB3\xD6\xB2\xD6\xB2\xE9\xD1\xAF\xD3\xA6\xB4\xF0", kMembers_CFTDZenqRspInvestorLegPositionField, kCopies_CFTDZenqRspInvestorLegPositionField);
  REGISTER_FIELD(CFTDZenqRspInvestorLegPositionField);
}

// ---- CFTDZenqQryZenqInstrumentGroupField (0x320A)
static constexpr TFieldMember kMembers_CFTDZenqQryZenqInstrumentGroupField[] = {
    {MT_CHARS, 0, 0, 11, "ExchangeID"},
    {MT_CHARS, 11, 11, 11, "BrokerID"},
    {MT_CHARS, 22, 22, 41, "InstrumentID"},
};
static constexpr TFieldCopy kCopies_CFTDZenqQryZenqInstrumentGroupField[] = {
    {0, 0, 63, 0},
};
static_assert(sizeof(CFTDZenqQryZenqInstrumentGroupField) == 63, "CFTDZenqQryZenqInstrumentGroupField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqQryZenqInstrumentGroupField) == 63, "CFTDZenqQryZenqInstrumentGroupField wire size");
static_assert(offsetof(CFTDZenqQryZenqInstrumentGroupField, ExchangeID) == 0 && sizeof(CFTDZenqQryZenqInstrumentGroupField::ExchangeID) == 11, "CFTDZenqQryZenqInstrumentGroupField::ExchangeID layout");
static_assert(offsetof(CFTDZenqQryZenqInstrumentGroupField, BrokerID) == 11 && sizeof(CFTDZenqQryZenqInstrumentGroupField::BrokerID) == 11, "CFTDZenqQryZenqInstrumentGroupField::BrokerID layout");
static_assert(offsetof(CFTDZenqQryZenqInstrumentGroupField, InstrumentID) == 22 && sizeof(CFTDZenqQryZenqInstrumentGroupField::InstrumentID) == 41, "CFTDZenqQryZenqInstrumentGroupField::InstrumentID layout");

void RegisterField_CFTDZenqQryZenqInstrumentGroupField() {
  BuildFtdDescribe(&CFTDZenqQryZenqInstrumentGroupField::m_Describe, 0x320A, sizeof(CFTDZenqQryZenqInstrumentGroupField), 63, "CFTDZenqQryZenqInstrumentGroupField",
                   "\xB2\xE9\xD1\xAF\xBA\xCF\xD4\xBC\xD7\xE9\xD0\xC5\xCF\xA2", kMembers_CFTDZenqQryZenqInstrumentGroupField, kCopies_CFTDZenqQryZenqInstrumentGroupField);
  REGISTER_FIELD(CFTDZenqQryZenqInstrumentGroupField);
}

// ---- CFTDZenqRspInstrumentGroupField (0x320B)
static constexpr TFieldMember kMembers_CFTDZenqRspInstrumentGroupField[] = {
    {MT_CHARS, 0, 0, 11, "ExchangeID"},
    {MT_CHARS, 11, 11, 11, "BrokerID"},
    {MT_CHARS, 22, 22, 41, "InstrumentID"},
    {MT_CHARS, 63, 63, 31, "InstrumentGroupID"},
};
static constexpr TFieldCopy kCopies_CFTDZenqRspInstrumentGroupField[] = {
    {0, 0, 94, 0},
};
static_assert(sizeof(CFTDZenqRspInstrumentGroupField) == 94, "CFTDZenqRspInstrumentGroupField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqRspInstrumentGroupField) == 94, "CFTDZenqRspInstrumentGroupField wire size");
static_assert(offsetof(CFTDZenqRspInstrumentGroupField, ExchangeID) == 0 && sizeof(CFTDZenqRspInstrumentGroupField::ExchangeID) == 11, "CFTDZenqRspInstrumentGroupField::ExchangeID layout");
static_assert(offsetof(CFTDZenqRspInstrumentGroupField, BrokerID) == 11 && sizeof(CFTDZenqRspInstrumentGroupField::BrokerID) == 11, "CFTDZenqRspInstrumentGroupField::BrokerID layout");
static_assert(offsetof(CFTDZenqRspInstrumentGroupField, InstrumentID) == 22 && sizeof(CFTDZenqRspInstrumentGroupField::InstrumentID) == 41, "CFTDZenqRspInstrumentGroupField::InstrumentID layout");
static_assert(offsetof(CFTDZenqRspInstrumentGroupField, InstrumentGroupID) == 63 && sizeof(CFTDZenqRspInstrumentGroupField::InstrumentGroupID) == 31, "CFTDZenqRspInstrumentGroupField::InstrumentGroupID layout");

void RegisterField_CFTDZenqRspInstrumentGroupField() {
  BuildFtdDescribe(&CFTDZenqRspInstrumentGroupField::m_Describe, 0x320B, sizeof(CFTDZenqRspInstrumentGroupField), 94, "CFTDZenqRspInstrumentGroupField",
                   "\xBA\xCF\xD4\xBC\xD7\xE9\xD0\xC5\xCF\xA2\xB2\xE9\xD1\xAF\xD3\xA6\xB4\xF0", kMembers_CFTDZenqRspInstrumentGroupField, kCopies_CFTDZenqRspInstrumentGroupField);
  REGISTER_FIELD(CFTDZenqRspInstrumentGroupField);
}

// ---- CFTDZenqQryClientMarginCombTypeField (0x320C)
static constexpr TFieldMember kMembers_CFTDZenqQryClientMarginCombTypeField[] = {
    {MT_CHARS, 0, 0, 11, "ExchangeID"},
    {MT_CHARS, 11, 11, 11, "BrokerID"},
    {MT_CHARS, 22, 22, 19, "InvestorID"},
    {MT_CHARS, 41, 41, 1, "HedgeFlag"},
    {MT_CHARS, 42, 42, 31, "InstrumentGroupID"},
};
static constexpr TFieldCopy kCopies_CFTDZenqQryClientMarginCombTypeField[] = {
    {0, 0, 73, 0},
};
static_assert(sizeof(CFTDZenqQryClientMarginCombTypeField) == 73, "CFTDZenqQryClientMarginCombTypeField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqQryClientMarginCombTypeField) == 73, "CFTDZenqQryClientMarginCombTypeField wire size");
static_assert(offsetof(CFTDZenqQryClientMarginCombTypeField, ExchangeID) == 0 && sizeof(CFTDZenqQryClientMarginCombTypeField::ExchangeID) == 11, "CFTDZenqQryClientMarginCombTypeField::ExchangeID layout");
static_assert(offsetof(CFTDZenqQryClientMarginCombTypeField, BrokerID) == 11 && sizeof(CFTDZenqQryClientMarginCombTypeField::BrokerID) == 11, "CFTDZenqQryClientMarginCombTypeField::BrokerID layout");
static_assert(offsetof(CFTDZenqQryClientMarginCombTypeField, InvestorID) == 22 && sizeof(CFTDZenqQryClientMarginCombTypeField::InvestorID) == 19, "CFTDZenqQryClientMarginCombTypeField::InvestorID layout");
static_assert(offsetof(CFTDZenqQryClientMarginCombTypeField, HedgeFlag) == 41 && sizeof(CFTDZenqQryClientMarginCombTypeField::HedgeFlag) == 1, "CFTDZenqQryClientMarginCombTypeField::HedgeFlag layout");
static_assert(offsetof(CFTDZenqQryClientMarginCombTypeField, InstrumentGroupID) == 42 && sizeof(CFTDZenqQryClientMarginCombTypeField::InstrumentGroupID) == 31, "CFTDZenqQryClientMarginCombTypeField::InstrumentGroupID layout");

void RegisterField_CFTDZenqQryClientMarginCombTypeField() {
  BuildFtdDescribe(&CFTDZenqQryClientMarginCombTypeField::m_Describe, 0x320C, sizeof(CFTDZenqQryClientMarginCombTypeField), 73, "CFTDZenqQryClientMarginCombTypeField",
                   "\xB2\xE9\xD1\xAF\xD7\xE9\xBA\xCF\xB1\xA3\xD6\xA4\xBD\xF0\xC0\xE0\xD0\xCD", kMembers_CFTDZenqQryClientMarginCombTypeField, kCopies_CFTDZenqQryClientMarginCombTypeField);
  REGISTER_FIELD(CFTDZenqQryClientMarginCombTypeField);
}

// ---- CFTDZenqRspClientMarginCombTypeField (0x320D)
static constexpr TFieldMember kMembers_CFTDZenqRspClientMarginCombTypeField[] = {
    {MT_CHARS, 0, 0, 11, "ExchangeID"},
    {MT_CHARS, 11, 11, 11, "BrokerID"},
    {MT_CHARS, 22, 22, 11, "ParticipantID"},
    {MT_CHARS, 33, 33, 19, "ClientID"},
    {MT_CHARS, 52, 52, 31, "InstrumentGroupID"},
    {MT_CHARS, 83, 83, 1, "MarginCombType"},
};
static constexpr TFieldCopy kCopies_CFTDZenqRspClientMarginCombTypeField[] = {
    {0, 0, 84, 0},
};
static_assert(sizeof(CFTDZenqRspClientMarginCombTypeField) == 84, "CFTDZenqRspClientMarginCombTypeField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqRspClientMarginCombTypeField) == 84, "CFTDZenqRspClientMarginCombTypeField wire size");
static_assert(offsetof(CFTDZenqRspClientMarginCombTypeField, ExchangeID) == 0 && sizeof(CFTDZenqRspClientMarginCombTypeField::ExchangeID) == 11, "CFTDZenqRspClientMarginCombTypeField::ExchangeID layout");
static_assert(offsetof(CFTDZenqRspClientMarginCombTypeField, BrokerID) == 11 && sizeof(CFTDZenqRspClientMarginCombTypeField::BrokerID) == 11, "CFTDZenqRspClientMarginCombTypeField::BrokerID layout");
static_assert(offsetof(CFTDZenqRspClientMarginCombTypeField, ParticipantID) == 22 && sizeof(CFTDZenqRspClientMarginCombTypeField::ParticipantID) == 11, "CFTDZenqRspClientMarginCombTypeField::ParticipantID layout");
static_assert(offsetof(CFTDZenqRspClientMarginCombTypeField, ClientID) == 33 && sizeof(CFTDZenqRspClientMarginCombTypeField::ClientID) == 19, "CFTDZenqRspClientMarginCombTypeField::ClientID layout");
static_assert(offsetof(CFTDZenqRspClientMarginCombTypeField, InstrumentGroupID) == 52 && sizeof(CFTDZenqRspClientMarginCombTypeField::InstrumentGroupID) == 31, "CFTDZenqRspClientMarginCombTypeField::InstrumentGroupID layout");
static_assert(offsetof(CFTDZenqRspClientMarginCombTypeField, MarginCombType) == 83 && sizeof(CFTDZenqRspClientMarginCombTypeField::MarginCombType) == 1, "CFTDZenqRspClientMarginCombTypeField::MarginCombType layout");

void RegisterField_CFTDZenqRspClientMarginCombTypeField() {
  BuildFtdDescribe(&CFTDZenqRspClientMarginCombTypeField::m_Describe, 0x320D, sizeof(CFTDZenqRspClientMarginCombTypeField), 84, "CFTDZenqRspClientMarginCombTypeField",
                   "\xD7\xE9\xBA\xCF\xB1\xA3\xD6\xA4\xBD\xF0\xC0\xE0\xD0\xCD\xB2\xE9\xD1\xAF\xD3\xA6\xB4\xF0", kMembers_CFTDZenqRspClientMarginCombTypeField, kCopies_CFTDZenqRspClientMarginCombTypeField);
  REGISTER_FIELD(CFTDZenqRspClientMarginCombTypeField);
}

// ---- CFTDZenqQryInvestorField (0x320E)
static constexpr TFieldMember kMembers_CFTDZenqQryInvestorField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 16, "UserID"},
    {MT_CHARS, 27, 27, 19, "InvestorID"},
};
static constexpr TFieldCopy kCopies_CFTDZenqQryInvestorField[] = {
    {0, 0, 46, 0},
};
static_assert(sizeof(CFTDZenqQryInvestorField) == 46, "CFTDZenqQryInvestorField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqQryInvestorField) == 46, "CFTDZenqQryInvestorField wire size");
static_assert(offsetof(CFTDZenqQryInvestorField, BrokerID) == 0 && sizeof(CFTDZenqQryInvestorField::BrokerID) == 11, "CFTDZenqQryInvestorField::BrokerID layout");
static_assert(offsetof(CFTDZenqQryInvestorField, UserID) == 11 && sizeof(CFTDZenqQryInvestorField::UserID) == 16, "CFTDZenqQryInvestorField::UserID layout");
static_assert(offsetof(CFTDZenqQryInvestorField, InvestorID) == 27 && sizeof(CFTDZenqQryInvestorField::InvestorID) == 19, "CFTDZenqQryInvestorField::InvestorID layout");

void RegisterField_CFTDZenqQryInvestorField() {
  BuildFtdDescribe(&CFTDZenqQryInvestorField::m_Describe, 0x320E, sizeof(CFTDZenqQryInvestorField), 46, "CFTDZenqQryInvestorField",
                   "\xB2\xE9\xD1\xAF\xCD\xB6\xD7\xCA\xD5\xDF\xD0\xC5\xCF\xA2", kMembers_CFTDZenqQryInvestorField, kCopies_CFTDZenqQryInvestorField);
  REGISTER_FIELD(CFTDZenqQryInvestorField);
}

// ---- CFTDZenqRspInvestorField (0x320F)
static constexpr TFieldMember kMembers_CFTDZenqRspInvestorField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 19, "InvestorID"},
    {MT_CHARS, 30, 30, 31, "InvestorName"},
    {MT_CHARS, 61, 61, 41, "InstituteCode"},
    {MT_CHARS, 102, 102, 41, "Department"},
    {MT_CHARS, 143, 143, 1, "ClientStatus"},
    {MT_CHARS, 144, 144, 51, "IdentifiedCardNo"},
    {MT_CHARS, 195, 195, 16, "IdentifiedCardType"},
    {MT_CHARS, 211, 211, 1, "TradingRight"},
    {MT_CHARS, 212, 212, 1, "InvestorType"},
    {MT_CHARS, 213, 213, 41, "DelegatePassword"},
    {MT_CHARS, 254, 254, 41, "TradePassword"},
    {MT_CHARS, 295, 295, 18, "MobilePhone"},
    {MT_CHARS, 313, 313, 9, "OpenAccountDate"},
    {MT_CHARS, 322, 322, 18, "Phone"},
    {MT_INT32, 340, 340, 4, "IsActive"},
    {MT_CHARS, 344, 344, 66, "Address"},
};
static constexpr TFieldCopy kCopies_CFTDZenqRspInvestorField[] = {
    {0, 0, 340, 0},
    {340, 340, 4, 4},
    {344, 344, 66, 0},
};
static_assert(sizeof(CFTDZenqRspInvestorField) == 412, "CFTDZenqRspInvestorField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqRspInvestorField) == 410, "CFTDZenqRspInvestorField wire size");
static_assert(offsetof(CFTDZenqRspInvestorField, BrokerID) == 0 && sizeof(CFTDZenqRspInvestorField::BrokerID) == 11, "CFTDZenqRspInvestorField::BrokerID layout");
static_assert(offsetof(CFTDZenqRspInvestorField, InvestorID) == 11 && sizeof(CFTDZenqRspInvestorField::InvestorID) == 19, "CFTDZenqRspInvestorField::InvestorID layout");
static_assert(offsetof(CFTDZenqRspInvestorField, InvestorName) == 30 && sizeof(CFTDZenqRspInvestorField::InvestorName) == 31, "CFTDZenqRspInvestorField::InvestorName layout");
static_assert(offsetof(CFTDZenqRspInvestorField, InstituteCode) == 61 && sizeof(CFTDZenqRspInvestorField::InstituteCode) == 41, "CFTDZenqRspInvestorField::InstituteCode layout");
static_assert(offsetof(CFTDZenqRspInvestorField, Department) == 102 && sizeof(CFTDZenqRspInvestorField::Department) == 41, "CFTDZenqRspInvestorField::Department layout");
static_assert(offsetof(CFTDZenqRspInvestorField, ClientStatus) == 143 && sizeof(CFTDZenqRspInvestorField::ClientStatus) == 1, "CFTDZenqRspInvestorField::ClientStatus layout");
static_assert(offsetof(CFTDZenqRspInvestorField, IdentifiedCardNo) == 144 && sizeof(CFTDZenqRspInvestorField::IdentifiedCardNo) == 51, "CFTDZenqRspInvestorField::IdentifiedCardNo layout");
static_assert(offsetof(CFTDZenqRspInvestorField, IdentifiedCardType) == 195 && sizeof(CFTDZenqRspInvestorField::IdentifiedCardType) == 16, "CFTDZenqRspInvestorField::IdentifiedCardType layout");
static_assert(offsetof(CFTDZenqRspInvestorField, TradingRight) == 211 && sizeof(CFTDZenqRspInvestorField::TradingRight) == 1, "CFTDZenqRspInvestorField::TradingRight layout");
static_assert(offsetof(CFTDZenqRspInvestorField, InvestorType) == 212 && sizeof(CFTDZenqRspInvestorField::InvestorType) == 1, "CFTDZenqRspInvestorField::InvestorType layout");
static_assert(offsetof(CFTDZenqRspInvestorField, DelegatePassword) == 213 && sizeof(CFTDZenqRspInvestorField::DelegatePassword) == 41, "CFTDZenqRspInvestorField::DelegatePassword layout");
static_assert(offsetof(CFTDZenqRspInvestorField, TradePassword) == 254 && sizeof(CFTDZenqRspInvestorField::TradePassword) == 41, "CFTDZenqRspInvestorField::TradePassword layout");
static_assert(offsetof(CFTDZenqRspInvestorField, MobilePhone) == 295 && sizeof(CFTDZenqRspInvestorField::MobilePhone) == 18, "CFTDZenqRspInvestorField::MobilePhone layout");
static_assert(offsetof(CFTDZenqRspInvestorField, OpenAccountDate) == 313 && sizeof(CFTDZenqRspInvestorField::OpenAccountDate) == 9, "CFTDZenqRspInvestorField::OpenAccountDate layout");
static_assert(offsetof(CFTDZenqRspInvestorField, Phone) == 322 && sizeof(CFTDZenqRspInvestorField::Phone) == 18, "CFTDZenqRspInvestorField::Phone layout");
static_assert(offsetof(CFTDZenqRspInvestorField, IsActive) == 340 && sizeof(CFTDZenqRspInvestorField::IsActive) == 4, "CFTDZenqRspInvestorField::IsActive layout");
static_assert(offsetof(CFTDZenqRspInvestorField, Address) == 344 && sizeof(CFTDZenqRspInvestorField::Address) == 66, "CFTDZenqRspInvestorField::Address layout");

void RegisterField_CFTDZenqRspInvestorField() {
  BuildFtdDescribe(&CFTDZenqRspInvestorField::m_Describe, 0x320F, sizeof(CFTDZenqRspInvestorField), 410, "CFTDZenqRspInvestorField",
                   "\xCD\xB6\xD7\xCA\xD5\xDF\xD0\xC5\xCF\xA2\xB2\xE9\xD1\xAF\xD3\xA6\xB4\xF0", kMembers_CFTDZenqRspInvestorField, kCopies_CFTDZenqRspInvestorField);
  REGISTER_FIELD(CFTDZenqRspInvestorField);
}

// ---- CFTDZenqReqQrySystemTimeField (0x3250)
static constexpr TFieldMember kMembers_CFTDZenqReqQrySystemTimeField[] = {
    {MT_CHARS, 0, 0, 11, "ExchangeID"},
};
static constexpr TFieldCopy kCopies_CFTDZenqReqQrySystemTimeField[] = {
    {0, 0, 11, 0},
};
static_assert(sizeof(CFTDZenqReqQrySystemTimeField) == 11, "CFTDZenqReqQrySystemTimeField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqReqQrySystemTimeField) == 11, "CFTDZenqReqQrySystemTimeField wire size");
static_assert(offsetof(CFTDZenqReqQrySystemTimeField, ExchangeID) == 0 && sizeof(CFTDZenqReqQrySystemTimeField::ExchangeID) == 11, "CFTDZenqReqQrySystemTimeField::ExchangeID layout");

void RegisterField_CFTDZenqReqQrySystemTimeField() {
  BuildFtdDescribe(&CFTDZenqReqQrySystemTimeField::m_Describe, 0x3250, sizeof(CFTDZenqReqQrySystemTimeField), 11, "CFTDZenqReqQrySystemTimeField",
                   "\xCF\xB5\xCD\xB3\xCA\xB1\xBC\xE4", kMembers_CFTDZenqReqQrySystemTimeField, kCopies_CFTDZenqReqQrySystemTimeField);
  REGISTER_FIELD(CFTDZenqReqQrySystemTimeField);
}

// ---- CFTDZenqRspQrySystemTimeField (0x3251)
static constexpr TFieldMember kMembers_CFTDZenqRspQrySystemTimeField[] = {
    {MT_CHARS, 0, 0, 11, "ExchangeID"},
    {MT_CHARS, 11, 11, 9, "SystemTime"},
};
static constexpr TFieldCopy kCopies_CFTDZenqRspQrySystemTimeField[] = {
    {0, 0, 20, 0},
};
static_assert(sizeof(CFTDZenqRspQrySystemTimeField) == 20, "CFTDZenqRspQrySystemTimeField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqRspQrySystemTimeField) == 20, "CFTDZenqRspQrySystemTimeField wire size");
static_assert(offsetof(CFTDZenqRspQrySystemTimeField, ExchangeID) == 0 && sizeof(CFTDZenqRspQrySystemTimeField::ExchangeID) == 11, "CFTDZenqRspQrySystemTimeField::ExchangeID layout");
static_assert(offsetof(CFTDZenqRspQrySystemTimeField, SystemTime) == 11 && sizeof(CFTDZenqRspQrySystemTimeField::SystemTime) == 9, "CFTDZenqRspQrySystemTimeField::SystemTime layout");

void RegisterField_CFTDZenqRspQrySystemTimeField() {
  BuildFtdDescribe(&CFTDZenqRspQrySystemTimeField::m_Describe, 0x3251, sizeof(CFTDZenqRspQrySystemTimeField), 20, "CFTDZenqRspQrySystemTimeField",
                   "\xCF\xB5\xCD\xB3\xCA\xB1\xBC\xE4", kMembers_CFTDZenqRspQrySystemTimeField, kCopies_CFTDZenqRspQrySystemTimeField);
  REGISTER_FIELD(CFTDZenqRspQrySystemTimeField);
}

// ---- CFTDQryZenqMarginCombinationLegField (0x3252)
static constexpr TFieldMember kMembers_CFTDQryZenqMarginCombinationLegField[] = {
    {MT_CHARS, 0, 0, 11, "ExchangeID"},
    {MT_CHARS, 11, 11, 41, "CombInstrumentID"},
    {MT_INT32, 52, 52, 4, "LegID"},
    {MT_CHARS, 56, 56, 41, "LegInstrumentID"},
    {MT_CHARS, 97, 97, 1, "Direction"},
};
static constexpr TFieldCopy kCopies_CFTDQryZenqMarginCombinationLegField[] = {
    {0, 0, 52, 0},
    {52, 52, 4, 4},
    {56, 56, 42, 0},
};
static_assert(sizeof(CFTDQryZenqMarginCombinationLegField) == 100, "CFTDQryZenqMarginCombinationLegField struct size");
static_assert(FtdWireSize(kMembers_CFTDQryZenqMarginCombinationLegField) == 98, "CFTDQryZenqMarginCombinationLegField wire size");
static_assert(offsetof(CFTDQryZenqMarginCombinationLegField, ExchangeID) == 0 && sizeof(CFTDQryZenqMarginCombinationLegField::ExchangeID) == 11, "CFTDQryZenqMarginCombinationLegField::ExchangeID layout");
static_assert(offsetof(CFTDQryZenqMarginCombinationLegField, CombInstrumentID) == 11 && sizeof(CFTDQryZenqMarginCombinationLegField::CombInstrumentID) == 41, "CFTDQryZenqMarginCombinationLegField::CombInstrumentID layout");
static_assert(offsetof(CFTDQryZenqMarginCombinationLegField, LegID) == 52 && sizeof(CFTDQryZenqMarginCombinationLegField::LegID) == 4, "CFTDQryZenqMarginCombinationLegField::LegID layout");
static_assert(offsetof(CFTDQryZenqMarginCombinationLegField, LegInstrumentID) == 56 && sizeof(CFTDQryZenqMarginCombinationLegField::LegInstrumentID) == 41, "CFTDQryZenqMarginCombinationLegField::LegInstrumentID layout");
static_assert(offsetof(CFTDQryZenqMarginCombinationLegField, Direction) == 97 && sizeof(CFTDQryZenqMarginCombinationLegField::Direction) == 1, "CFTDQryZenqMarginCombinationLegField::Direction layout");

void RegisterField_CFTDQryZenqMarginCombinationLegField() {
  BuildFtdDescribe(&CFTDQryZenqMarginCombinationLegField::m_Describe, 0x3252, sizeof(CFTDQryZenqMarginCombinationLegField), 98, "CFTDQryZenqMarginCombinationLegField",
                   "\xD7\xE9\xBA\xCF\xB9\xE6\xD4\xF2\xB2\xE9\xD1\xAF\xC7\xEB\xC7\xF3", kMembers_CFTDQryZenqMarginCombinationLegField, kCopies_CFTDQryZenqMarginCombinationLegField);
  REGISTER_FIELD(CFTDQryZenqMarginCombinationLegField);
}

// ---- CFTDZenqQryInvestorTradingRightField (0x3305)
static constexpr TFieldMember kMembers_CFTDZenqQryInvestorTradingRightField[] = {
    {MT_CHARS, 0, 0, 19, "InvestorID"},
};
static constexpr TFieldCopy kCopies_CFTDZenqQryInvestorTradingRightField[] = {
    {0, 0, 19, 0},
};
static_assert(sizeof(CFTDZenqQryInvestorTradingRightField) == 19, "CFTDZenqQryInvestorTradingRightField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqQryInvestorTradingRightField) == 19, "CFTDZenqQryInvestorTradingRightField wire size");
static_assert(offsetof(CFTDZenqQryInvestorTradingRightField, InvestorID) == 0 && sizeof(CFTDZenqQryInvestorTradingRightField::InvestorID) == 19, "CFTDZenqQryInvestorTradingRightField::InvestorID layout");

void RegisterField_CFTDZenqQryInvestorTradingRightField() {
  BuildFtdDescribe(&CFTDZenqQryInvestorTradingRightField::m_Describe, 0x3305, sizeof(CFTDZenqQryInvestorTradingRightField), 19, "CFTDZenqQryInvestorTradingRightField",
                   "\xCD\xB6\xD7\xCA\xD5\xDF\xBD\xBB\xD2\xD7\xC8\xA8\xCF\xDE\xB2\xE9\xD1\xAF", kMembers_CFTDZenqQryInvestorTradingRightField, kCopies_CFTDZenqQryInvestorTradingRightField);
  REGISTER_FIELD(CFTDZenqQryInvestorTradingRightField);
}

// ---- CFTDZenqInvestorTradingRightField (0x3306)
static constexpr TFieldMember kMembers_CFTDZenqInvestorTradingRightField[] = {
    {MT_CHARS, 0, 0, 19, "InvestorID"},
    {MT_CHARS, 19, 19, 1, "TradingRight"},
};
static constexpr TFieldCopy kCopies_CFTDZenqInvestorTradingRightField[] = {
    {0, 0, 20, 0},
};
static_assert(sizeof(CFTDZenqInvestorTradingRightField) == 20, "CFTDZenqInvestorTradingRightField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqInvestorTradingRightField) == 20, "CFTDZenqInvestorTradingRightField wire size");
static_assert(offsetof(CFTDZenqInvestorTradingRightField, InvestorID) == 0 && sizeof(CFTDZenqInvestorTradingRightField::InvestorID) == 19, "CFTDZenqInvestorTradingRightField::InvestorID layout");
static_assert(offsetof(CFTDZenqInvestorTradingRightField, TradingRight) == 19 && sizeof(CFTDZenqInvestorTradingRightField::TradingRight) == 1, "CFTDZenqInvestorTradingRightField::TradingRight layout");

void RegisterField_CFTDZenqInvestorTradingRightField() {
  BuildFtdDescribe(&CFTDZenqInvestorTradingRightField::m_Describe, 0x3306, sizeof(CFTDZenqInvestorTradingRightField), 20, "CFTDZenqInvestorTradingRightField",
                   "\xCD\xB6\xD7\xCA\xD5\xDF\xBD\xBB\xD2\xD7\xC8\xA8\xCF\xDE", kMembers_CFTDZenqInvestorTradingRightField, kCopies_CFTDZenqInvestorTradingRightField);
  REGISTER_FIELD(CFTDZenqInvestorTradingRightField);
}

// ---- CFTDZenqQrySeatAvailableMoneyField (0x3307)
static constexpr TFieldMember kMembers_CFTDZenqQrySeatAvailableMoneyField[] = {
    {MT_CHARS, 0, 0, 11, "ExchangeID"},
    {MT_CHARS, 11, 11, 13, "SeatID"},
};
static constexpr TFieldCopy kCopies_CFTDZenqQrySeatAvailableMoneyField[] = {
    {0, 0, 24, 0},
};
static_assert(sizeof(CFTDZenqQrySeatAvailableMoneyField) == 24, "CFTDZenqQrySeatAvailableMoneyField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqQrySeatAvailableMoneyField) == 24, "CFTDZenqQrySeatAvailableMoneyField wire size");
static_assert(offsetof(CFTDZenqQrySeatAvailableMoneyField, ExchangeID) == 0 && sizeof(CFTDZenqQrySeatAvailableMoneyField::ExchangeID) == 11, "CFTDZenqQrySeatAvailableMoneyField::ExchangeID layout");
static_assert(offsetof(CFTDZenqQrySeatAvailableMoneyField, SeatID) == 11 && sizeof(CFTDZenqQrySeatAvailableMoneyField::SeatID) == 13, "CFTDZenqQrySeatAvailableMoneyField::SeatID layout");

void RegisterField_CFTDZenqQrySeatAvailableMoneyField() {
  BuildFtdDescribe(&CFTDZenqQrySeatAvailableMoneyField::m_Describe, 0x3307, sizeof(CFTDZenqQrySeatAvailableMoneyField), 24, "CFTDZenqQrySeatAvailableMoneyField",
                   "\xCF\xAF\xCE\xBB\xBF\xC9\xD3\xC3\xD7\xCA\xBD\xF0\xB2\xE9\xD1\xAF", kMembers_CFTDZenqQrySeatAvailableMoneyField, kCopies_CFTDZenqQrySeatAvailableMoneyField);
  REGISTER_FIELD(CFTDZenqQrySeatAvailableMoneyField);
}

// ---- CFTDZenqSeatAvailableMoneyField (0x3308)
static constexpr TFieldMember kMembers_CFTDZenqSeatAvailableMoneyField[] = {
    {MT_CHARS, 0, 0, 11, "ExchangeID"},
    {MT_CHARS, 11, 11, 13, "SeatID"},
    {MT_DOUBLE, 24, 24, 8, "Available"},
};
static constexpr TFieldCopy kCopies_CFTDZenqSeatAvailableMoneyField[] = {
    {0, 0, 24, 0},
    {24, 24, 8, 8},
};
static_assert(sizeof(CFTDZenqSeatAvailableMoneyField) == 32, "CFTDZenqSeatAvailableMoneyField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqSeatAvailableMoneyField) == 32, "CFTDZenqSeatAvailableMoneyField wire size");
static_assert(offsetof(CFTDZenqSeatAvailableMoneyField, ExchangeID) == 0 && sizeof(CFTDZenqSeatAvailableMoneyField::ExchangeID) == 11, "CFTDZenqSeatAvailableMoneyField::ExchangeID layout");
static_assert(offsetof(CFTDZenqSeatAvailableMoneyField, SeatID) == 11 && sizeof(CFTDZenqSeatAvailableMoneyField::SeatID) == 13, "CFTDZenqSeatAvailableMoneyField::SeatID layout");
static_assert(offsetof(CFTDZenqSeatAvailableMoneyField, Available) == 24 && sizeof(CFTDZenqSeatAvailableMoneyField::Available) == 8, "CFTDZenqSeatAvailableMoneyField::Available layout");

void RegisterField_CFTDZenqSeatAvailableMoneyField() {
  BuildFtdDescribe(&CFTDZenqSeatAvailableMoneyField::m_Describe, 0x3308, sizeof(CFTDZenqSeatAvailableMoneyField), 32, "CFTDZenqSeatAvailableMoneyField",
                   "\xCF\xAF\xCE\xBB\xBF\xC9\xD3\xC3\xD7\xCA\xBD\xF0", kMembers_CFTDZenqSeatAvailableMoneyField, kCopies_CFTDZenqSeatAvailableMoneyField);
  REGISTER_FIELD(CFTDZenqSeatAvailableMoneyField);
}

// ---- CFTDZenqMarginTemplateChangeField (0x3309)
static constexpr TFieldMember kMembers_CFTDZenqMarginTemplateChangeField[] = {
    {MT_CHARS, 0, 0, 101, "MarginTemplateNo"},
    {MT_CHARS, 101, 101, 41, "MarginTemplateName"},
    {MT_CHARS, 142, 142, 11, "ExchangeID"},
    {MT_CHARS, 153, 153, 13, "ProductID"},
    {MT_CHARS, 166, 166, 41, "InstrumentID"},
    {MT_CHARS, 207, 207, 1, "HedgeFlag"},
    {MT_DOUBLE, 208, 208, 8, "LongMarginRate"},
    {MT_DOUBLE, 216, 216, 8, "LongMarginAmt"},
    {MT_DOUBLE, 224, 224, 8, "ShortMarginRate"},
    {MT_DOUBLE, 232, 232, 8, "ShortMarginAmt"},
    {MT_DOUBLE, 240, 240, 8, "ExtraMarginRate"},
    {MT_DOUBLE, 248, 248, 8, "ExtraMarginAmt"},
    {MT_CHARS, 256, 256, 1, "ProductClass"},
};
static constexpr TFieldCopy kCopies_CFTDZenqMarginTemplateChangeField[] = {
    {0, 0, 208, 0},
    {208, 208, 8, 8},
    {216, 216, 8, 8},
    {224, 224, 8, 8},
    {232, 232, 8, 8},
    {240, 240, 8, 8},
    {248, 248, 8, 8},
    {256, 256, 1, 0},
};
static_assert(sizeof(CFTDZenqMarginTemplateChangeField) == 264, "CFTDZenqMarginTemplateChangeField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqMarginTemplateChangeField) == 257, "CFTDZenqMarginTemplateChangeField wire size");
static_assert(offsetof(CFTDZenqMarginTemplateChangeField, MarginTemplateNo) == 0 && sizeof(CFTDZenqMarginTemplateChangeField::MarginTemplateNo) == 101, "CFTDZenqMarginTemplateChangeField::MarginTemplateNo layout");
static_assert(offsetof(CFTDZenqMarginTemplateChangeField, MarginTemplateName) == 101 && sizeof(CFTDZenqMarginTemplateChangeField::MarginTemplateName) == 41, "CFTDZenqMarginTemplateChangeField::MarginTemplateName layout");
static_assert(offsetof(CFTDZenqMarginTemplateChangeField, ExchangeID) == 142 && sizeof(CFTDZenqMarginTemplateChangeField::ExchangeID) == 11, "CFTDZenqMarginTemplateChangeField::ExchangeID layout");
static_assert(offsetof(CFTDZenqMarginTemplateChangeField, ProductID) == 153 && sizeof(CFTDZenqMarginTemplateChangeField::ProductID) == 13, "CFTDZenqMarginTemplateChangeField::ProductID layout");
static_assert(offsetof(CFTDZenqMarginTemplateChangeField, InstrumentID) == 166 && sizeof(CFTDZenqMarginTemplateChangeField::InstrumentID) == 41, "CFTDZenqMarginTemplateChangeField::InstrumentID layout");
static_assert(offsetof(CFTDZenqMarginTemplateChangeField, HedgeFlag) == 207 && sizeof(CFTDZenqMarginTemplateChangeField::HedgeFlag) == 1, "CFTDZenqMarginTemplateChangeField::HedgeFlag layout");
static_assert(offsetof(CFTDZenqMarginTemplateChangeField, LongMarginRate) == 208 && sizeof(CFTDZenqMarginTemplateChangeField::LongMarginRate) == 8, "CFTDZenqMarginTemplateChangeField::LongMarginRate layout");
static_assert(offsetof(CFTDZenqMarginTemplateChangeField, LongMarginAmt) == 216 && sizeof(CFTDZenqMarginTemplateChangeField::LongMarginAmt) == 8, "CFTDZenqMarginTemplateChangeField::LongMarginAmt layout");
static_assert(offsetof(CFTDZenqMarginTemplateChangeField, ShortMarginRate) == 224 && sizeof(CFTDZenqMarginTemplateChangeField::ShortMarginRate) == 8, "CFTDZenqMarginTemplateChangeField::ShortMarginRate layout");
static_assert(offsetof(CFTDZenqMarginTemplateChangeField, ShortMarginAmt) == 232 && sizeof(CFTDZenqMarginTemplateChangeField::ShortMarginAmt) == 8, "CFTDZenqMarginTemplateChangeField::ShortMarginAmt layout");
static_assert(offsetof(CFTDZenqMarginTemplateChangeField, ExtraMarginRate) == 240 && sizeof(CFTDZenqMarginTemplateChangeField::ExtraMarginRate) == 8, "CFTDZenqMarginTemplateChangeField::ExtraMarginRate layout");
static_assert(offsetof(CFTDZenqMarginTemplateChangeField, ExtraMarginAmt) == 248 && sizeof(CFTDZenqMarginTemplateChangeField::ExtraMarginAmt) == 8, "CFTDZenqMarginTemplateChangeField::ExtraMarginAmt layout");
static_assert(offsetof(CFTDZenqMarginTemplateChangeField, ProductClass) == 256 && sizeof(CFTDZenqMarginTemplateChangeField::ProductClass) == 1, "CFTDZenqMarginTemplateChangeField::ProductClass layout");

void RegisterField_CFTDZenqMarginTemplateChangeField() {
  BuildFtdDescribe(&CFTDZenqMarginTemplateChangeField::m_Describe, 0x3309, sizeof(CFTDZenqMarginTemplateChangeField), 257, "CFTDZenqMarginTemplateChangeField",
                   "\xB1\xA3\xD6\xA4\xBD\xF0\xC4\xA3\xB0\xE5\xB1\xE4\xB8\xFC", kMembers_CFTDZenqMarginTemplateChangeField, kCopies_CFTDZenqMarginTemplateChangeField);
  REGISTER_FIELD(CFTDZenqMarginTemplateChangeField);
}

// ---- CFTDZenqInvestorMarginTemplateChangeField (0x330A)
static constexpr TFieldMember kMembers_CFTDZenqInvestorMarginTemplateChangeField[] = {
    {MT_CHARS, 0, 0, 19, "InvestorID"},
    {MT_CHARS, 19, 19, 101, "MarginTemplateNo"},
};
static constexpr TFieldCopy kCopies_CFTDZenqInvestorMarginTemplateChangeField[] = {
    {0, 0, 120, 0},
};
static_assert(sizeof(CFTDZenqInvestorMarginTemplateChangeField) == 120, "CFTDZenqInvestorMarginTemplateChangeField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqInvestorMarginTemplateChangeField) == 120, "CFTDZenqInvestorMarginTemplateChangeField wire size");
static_assert(offsetof(CFTDZenqInvestorMarginTemplateChangeField, InvestorID) == 0 && sizeof(CFTDZenqInvestorMarginTemplateChangeField::InvestorID) == 19, "CFTDZenqInvestorMarginTemplateChangeField::InvestorID layout");
static_assert(offsetof(CFTDZenqInvestorMarginTemplateChangeField, MarginTemplateNo) == 19 && sizeof(CFTDZenqInvestorMarginTemplateChangeField::MarginTemplateNo) == 101, "CFTDZenqInvestorMarginTemplateChangeField::MarginTemplateNo layout");

void RegisterField_CFTDZenqInvestorMarginTemplateChangeField() {
  BuildFtdDescribe(&CFTDZenqInvestorMarginTemplateChangeField::m_Describe, 0x330A, sizeof(CFTDZenqInvestorMarginTemplateChangeField), 120, "CFTDZenqInvestorMarginTemplateChangeField",
                   "\xCD\xB6\xD7\xCA\xD5\xDF\xB1\xA3\xD6\xA4\xBD\xF0\xC4\xA3\xB0\xE5\xB1\xE4\xB8\xFC", kMembers_CFTDZenqInvestorMarginTemplateChangeField, kCopies_CFTDZenqInvestorMarginTemplateChangeField);
  REGISTER_FIELD(CFTDZenqInvestorMarginTemplateChangeField);
}

// ---- CFTDZenqFeeTemplateChangeField (0x330B)
static constexpr TFieldMember kMembers_CFTDZenqFeeTemplateChangeField[] = {
    {MT_CHARS, 0, 0, 101, "FeeTemplateNo"},
    {MT_CHARS, 101, 101, 41, "FeeTemplateName"},
    {MT_CHARS, 142, 142, 11, "ExchangeID"},
    {MT_CHARS, 153, 153, 13, "ProductID"},
    {MT_CHARS, 166, 166, 41, "InstrumentID"},
    {MT_CHARS, 207, 207, 1, "HedgeFlag"},
    {MT_DOUBLE, 208, 208, 8, "OpenFeeRate"},
    {MT_DOUBLE, 216, 216, 8, "OpenFeeAmt"},
    {MT_DOUBLE, 224, 224, 8, "OffsetFeeRate"},
    {MT_DOUBLE, 232, 232, 8, "OffsetFeeAmt"},
    {MT_DOUBLE, 240, 240, 8, "OTFeeRate"},
    {MT_DOUBLE, 248, 248, 8, "OTFeeAmt"},
    {MT_DOUBLE, 256, 256, 8, "ExecFeeRate"},
    {MT_DOUBLE, 264, 264, 8, "ExecFeeAmt"},
    {MT_DOUBLE, 272, 272, 8, "PerOrderAmt"},
    {MT_DOUBLE, 280, 280, 8, "PerCancelAmt"},
    {MT_CHARS, 288, 288, 1, "ProductClass"},
};
static constexpr TFieldCopy kCopies_CFTDZenqFeeTemplateChangeField[] = {
    {0, 0, 208, 0},
    {208, 208, 8, 8},
    {216, 216, 8, 8},
    {224, 224, 8, 8},
    {232, 232, 8, 8},
    {240, 240, 8, 8},
    {248, 248, 8, 8},
    {256, 256, 8, 8},
    {264, 264, 8, 8},
    {272, 272, 8, 8},
    {280, 280, 8, 8},
    {288, 288, 1, 0},
};
static_assert(sizeof(CFTDZenqFeeTemplateChangeField) == 296, "CFTDZenqFeeTemplateChangeField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqFeeTemplateChangeField) == 289, "CFTDZenqFeeTemplateChangeField wire size");
static_assert(offsetof(CFTDZenqFeeTemplateChangeField, FeeTemplateNo) == 0 && sizeof(CFTDZenqFeeTemplateChangeField::FeeTemplateNo) == 101, "CFTDZenqFeeTemplateChangeField::FeeTemplateNo layout");
static_assert(offsetof(CFTDZenqFeeTemplateChangeField, FeeTemplateName) == 101 && sizeof(CFTDZenqFeeTemplateChangeField::FeeTemplateName) == 41, "CFTDZenqFeeTemplateChangeField::FeeTemplateName layout");
static_assert(offsetof(CFTDZenqFeeTemplateChangeField, ExchangeID) == 142 && sizeof(CFTDZenqFeeTemplateChangeField::ExchangeID) == 11, "CFTDZenqFeeTemplateChangeField::ExchangeID layout");
static_assert(offsetof(CFTDZenqFeeTemplateChangeField, ProductID) == 153 && sizeof(CFTDZenqFeeTemplateChangeField::ProductID) == 13, "CFTDZenqFeeTemplateChangeField::ProductID layout");
static_assert(offsetof(CFTDZenqFeeTemplateChangeField, InstrumentID) == 166 && sizeof(CFTDZenqFeeTemplateChangeField::InstrumentID) == 41, "CFTDZenqFeeTemplateChangeField::InstrumentID layout");
static_assert(offsetof(CFTDZenqFeeTemplateChangeField, HedgeFlag) == 207 && sizeof(CFTDZenqFeeTemplateChangeField::HedgeFlag) == 1, "CFTDZenqFeeTemplateChangeField::HedgeFlag layout");
static_assert(offsetof(CFTDZenqFeeTemplateChangeField, OpenFeeRate) == 208 && sizeof(CFTDZenqFeeTemplateChangeField::OpenFeeRate) == 8, "CFTDZenqFeeTemplateChangeField::OpenFeeRate layout");
static_assert(offsetof(CFTDZenqFeeTemplateChangeField, OpenFeeAmt) == 216 && sizeof(CFTDZenqFeeTemplateChangeField::OpenFeeAmt) == 8, "CFTDZenqFeeTemplateChangeField::OpenFeeAmt layout");
static_assert(offsetof(CFTDZenqFeeTemplateChangeField, OffsetFeeRate) == 224 && sizeof(CFTDZenqFeeTemplateChangeField::OffsetFeeRate) == 8, "CFTDZenqFeeTemplateChangeField::OffsetFeeRate layout");
static_assert(offsetof(CFTDZenqFeeTemplateChangeField, OffsetFeeAmt) == 232 && sizeof(CFTDZenqFeeTemplateChangeField::OffsetFeeAmt) == 8, "CFTDZenqFeeTemplateChangeField::OffsetFeeAmt layout");
static_assert(offsetof(CFTDZenqFeeTemplateChangeField, OTFeeRate) == 240 && sizeof(CFTDZenqFeeTemplateChangeField::OTFeeRate) == 8, "CFTDZenqFeeTemplateChangeField::OTFeeRate layout");
static_assert(offsetof(CFTDZenqFeeTemplateChangeField, OTFeeAmt) == 248 && sizeof(CFTDZenqFeeTemplateChangeField::OTFeeAmt) == 8, "CFTDZenqFeeTemplateChangeField::OTFeeAmt layout");
static_assert(offsetof(CFTDZenqFeeTemplateChangeField, ExecFeeRate) == 256 && sizeof(CFTDZenqFeeTemplateChangeField::ExecFeeRate) == 8, "CFTDZenqFeeTemplateChangeField::ExecFeeRate layout");
static_assert(offsetof(CFTDZenqFeeTemplateChangeField, ExecFeeAmt) == 264 && sizeof(CFTDZenqFeeTemplateChangeField::ExecFeeAmt) == 8, "CFTDZenqFeeTemplateChangeField::ExecFeeAmt layout");
static_assert(offsetof(CFTDZenqFeeTemplateChangeField, PerOrderAmt) == 272 && sizeof(CFTDZenqFeeTemplateChangeField::PerOrderAmt) == 8, "CFTDZenqFeeTemplateChangeField::PerOrderAmt layout");
static_assert(offsetof(CFTDZenqFeeTemplateChangeField, PerCancelAmt) == 280 && sizeof(CFTDZenqFeeTemplateChangeField::PerCancelAmt) == 8, "CFTDZenqFeeTemplateChangeField::PerCancelAmt layout");
static_assert(offsetof(CFTDZenqFeeTemplateChangeField, ProductClass) == 288 && sizeof(CFTDZenqFeeTemplateChangeField::ProductClass) == 1, "CFTDZenqFeeTemplateChangeField::ProductClass layout");

void RegisterField_CFTDZenqFeeTemplateChangeField() {
  BuildFtdDescribe(&CFTDZenqFeeTemplateChangeField::m_Describe, 0x330B, sizeof(CFTDZenqFeeTemplateChangeField), 289, "CFTDZenqFeeTemplateChangeField",
                   "\xCA\xD6\xD0\xF8\xB7\xD1\xC4\xA3\xB0\xE5\xB1\xE4\xB8\xFC", kMembers_CFTDZenqFeeTemplateChangeField, kCopies_CFTDZenqFeeTemplateChangeField);
  REGISTER_FIELD(CFTDZenqFeeTemplateChangeField);
}

// ---- CFTDZenqInvestorFeeTemplateChangeField (0x330C)
static constexpr TFieldMember kMembers_CFTDZenqInvestorFeeTemplateChangeField[] = {
    {MT_CHARS, 0, 0, 19, "InvestorID"},
    {MT_CHARS, 19, 19, 101, "FeeTemplateNo"},
};
static constexpr TFieldCopy kCopies_CFTDZenqInvestorFeeTemplateChangeField[] = {
    {0, 0, 120, 0},
};
static_assert(sizeof(CFTDZenqInvestorFeeTemplateChangeField) == 120, "CFTDZenqInvestorFeeTemplateChangeField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqInvestorFeeTemplateChangeField) == 120, "CFTDZenqInvestorFeeTemplateChangeField wire size");
static_assert(offsetof(CFTDZenqInvestorFeeTemplateChangeField, InvestorID) == 0 && sizeof(CFTDZenqInvestorFeeTemplateChangeField::InvestorID) == 19, "CFTDZenqInvestorFeeTemplateChangeField::InvestorID layout");
static_assert(offsetof(CFTDZenqInvestorFeeTemplateChangeField, FeeTemplateNo) == 19 && sizeof(CFTDZenqInvestorFeeTemplateChangeField::FeeTemplateNo) == 101, "CFTDZenqInvestorFeeTemplateChangeField::FeeTemplateNo layout");

void RegisterField_CFTDZenqInvestorFeeTemplateChangeField() {
  BuildFtdDescribe(&CFTDZenqInvestorFeeTemplateChangeField::m_Describe, 0x330C, sizeof(CFTDZenqInvestorFeeTemplateChangeField), 120, "CFTDZenqInvestorFeeTemplateChangeField",
                   "\xBF\xCD\xBB\xA7\xCA\xD6\xD0\xF8\xB7\xD1\xC4\xA3\xB0\xE5\xB1\xE4\xB8\xFC", kMembers_CFTDZenqInvestorFeeTemplateChangeField, kCopies_CFTDZenqInvestorFeeTemplateChangeField);
  REGISTER_FIELD(CFTDZenqInvestorFeeTemplateChangeField);
}

// ---- CFTDZenqRiskWarningField (0x330D)
static constexpr TFieldMember kMembers_CFTDZenqRiskWarningField[] = {
    {MT_CHARS, 0, 0, 16, "RiskWarningNo"},
    {MT_CHARS, 16, 16, 19, "InvestorID"},
    {MT_CHARS, 35, 35, 1, "RiskWarningType"},
    {MT_INT32, 36, 36, 4, "NeedConfirmation"},
    {MT_CHARS, 40, 40, 101, "Abstract"},
    {MT_CHARS, 141, 141, 501, "Content"},
};
static constexpr TFieldCopy kCopies_CFTDZenqRiskWarningField[] = {
    {0, 0, 36, 0},
    {36, 36, 4, 4},
    {40, 40, 602, 0},
};
static_assert(sizeof(CFTDZenqRiskWarningField) == 644, "CFTDZenqRiskWarningField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqRiskWarningField) == 642, "CFTDZenqRiskWarningField wire size");
static_assert(offsetof(CFTDZenqRiskWarningField, RiskWarningNo) == 0 && sizeof(CFTDZenqRiskWarningField::RiskWarningNo) == 16, "CFTDZenqRiskWarningField::RiskWarningNo layout");
static_assert(offsetof(CFTDZenqRiskWarningField, InvestorID) == 16 && sizeof(CFTDZenqRiskWarningField::InvestorID) == 19, "CFTDZenqRiskWarningField::InvestorID layout");
static_assert(offsetof(CFTDZenqRiskWarningField, RiskWarningType) == 35 && sizeof(CFTDZenqRiskWarningField::RiskWarningType) == 1, "CFTDZenqRiskWarningField::RiskWarningType layout");
static_assert(offsetof(CFTDZenqRiskWarningField, NeedConfirmation) == 36 && sizeof(CFTDZenqRiskWarningField::NeedConfirmation) == 4, "CFTDZenqRiskWarningField::NeedConfirmation layout");
static_assert(offsetof(CFTDZenqRiskWarningField, Abstract) == 40 && sizeof(CFTDZenqRiskWarningField::Abstract) == 101, "CFTDZenqRiskWarningField::Abstract layout");
static_assert(offsetof(CFTDZenqRiskWarningField, Content) == 141 && sizeof(CFTDZenqRiskWarningField::Content) == 501, "CFTDZenqRiskWarningField::Content layout");

void RegisterField_CFTDZenqRiskWarningField() {
  BuildFtdDescribe(&CFTDZenqRiskWarningField::m_Describe, 0x330D, sizeof(CFTDZenqRiskWarningField), 642, "CFTDZenqRiskWarningField",
                   "\xB7\xE7\xCF\xD5\xCC\xE1\xCA\xBE\xCF\xFB\xCF\xA2", kMembers_CFTDZenqRiskWarningField, kCopies_CFTDZenqRiskWarningField);
  REGISTER_FIELD(CFTDZenqRiskWarningField);
}

// ---- CFTDZenqRspRiskWarningField (0x330E)
static constexpr TFieldMember kMembers_CFTDZenqRspRiskWarningField[] = {
    {MT_CHARS, 0, 0, 16, "RiskWarningNo"},
    {MT_CHARS, 16, 16, 19, "InvestorID"},
};
static constexpr TFieldCopy kCopies_CFTDZenqRspRiskWarningField[] = {
    {0, 0, 35, 0},
};
static_assert(sizeof(CFTDZenqRspRiskWarningField) == 35, "CFTDZenqRspRiskWarningField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqRspRiskWarningField) == 35, "CFTDZenqRspRiskWarningField wire size");
static_assert(offsetof(CFTDZenqRspRiskWarningField, RiskWarningNo) == 0 && sizeof(CFTDZenqRspRiskWarningField::RiskWarningNo) == 16, "CFTDZenqRspRiskWarningField::RiskWarningNo layout");
static_assert(offsetof(CFTDZenqRspRiskWarningField, InvestorID) == 16 && sizeof(CFTDZenqRspRiskWarningField::InvestorID) == 19, "CFTDZenqRspRiskWarningField::InvestorID layout");

void RegisterField_CFTDZenqRspRiskWarningField() {
  BuildFtdDescribe(&CFTDZenqRspRiskWarningField::m_Describe, 0x330E, sizeof(CFTDZenqRspRiskWarningField), 35, "CFTDZenqRspRiskWarningField",
                   "\xB7\xE7\xCF\xD5\xCC\xE1\xCA\xBE\xCF\xFB\xCF\xA2\xD3\xA6\xB4\xF0", kMembers_CFTDZenqRspRiskWarningField, kCopies_CFTDZenqRspRiskWarningField);
  REGISTER_FIELD(CFTDZenqRspRiskWarningField);
}

// ---- CFTDZenqRiskWarningConfirmationField (0x330F)
static constexpr TFieldMember kMembers_CFTDZenqRiskWarningConfirmationField[] = {
    {MT_CHARS, 0, 0, 11, "ExchangeID"},
    {MT_CHARS, 11, 11, 11, "BrokerID"},
    {MT_CHARS, 22, 22, 16, "UserID"},
    {MT_CHARS, 38, 38, 19, "InvestorID"},
    {MT_CHARS, 57, 57, 16, "RiskWarningNo"},
    {MT_CHARS, 73, 73, 46, "IPAddress"},
    {MT_CHARS, 119, 119, 21, "MacAddress"},
};
static constexpr TFieldCopy kCopies_CFTDZenqRiskWarningConfirmationField[] = {
    {0, 0, 140, 0},
};
static_assert(sizeof(CFTDZenqRiskWarningConfirmationField) == 140, "CFTDZenqRiskWarningConfirmationField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqRiskWarningConfirmationField) == 140, "CFTDZenqRiskWarningConfirmationField wire size");
static_assert(offsetof(CFTDZenqRiskWarningConfirmationField, ExchangeID) == 0 && sizeof(CFTDZenqRiskWarningConfirmationField::ExchangeID) == 11, "CFTDZenqRiskWarningConfirmationField::ExchangeID layout");
static_assert(offsetof(CFTDZenqRiskWarningConfirmationField, BrokerID) == 11 && sizeof(CFTDZenqRiskWarningConfirmationField::BrokerID) == 11, "CFTDZenqRiskWarningConfirmationField::BrokerID layout");
static_assert(offsetof(CFTDZenqRiskWarningConfirmationField, UserID) == 22 && sizeof(CFTDZenqRiskWarningConfirmationField::UserID) == 16, "CFTDZenqRiskWarningConfirmationField::UserID layout");
static_assert(offsetof(CFTDZenqRiskWarningConfirmationField, InvestorID) == 38 && sizeof(CFTDZenqRiskWarningConfirmationField::InvestorID) == 19, "CFTDZenqRiskWarningConfirmationField::InvestorID layout");
static_assert(offsetof(CFTDZenqRiskWarningConfirmationField, RiskWarningNo) == 57 && sizeof(CFTDZenqRiskWarningConfirmationField::RiskWarningNo) == 16, "CFTDZenqRiskWarningConfirmationField::RiskWarningNo layout");
static_assert(offsetof(CFTDZenqRiskWarningConfirmationField, IPAddress) == 73 && sizeof(CFTDZenqRiskWarningConfirmationField::IPAddress) == 46, "CFTDZenqRiskWarningConfirmationField::IPAddress layout");
static_assert(offsetof(CFTDZenqRiskWarningConfirmationField, MacAddress) == 119 && sizeof(CFTDZenqRiskWarningConfirmationField::MacAddress) == 21, "CFTDZenqRiskWarningConfirmationField::MacAddress layout");

void RegisterField_CFTDZenqRiskWarningConfirmationField() {
  BuildFtdDescribe(&CFTDZenqRiskWarningConfirmationField::m_Describe, 0x330F, sizeof(CFTDZenqRiskWarningConfirmationField), 140, "CFTDZenqRiskWarningConfirmationField",
                   "\xB7\xE7\xCF\xD5\xCC\xE1\xCA\xBE\xCF\xFB\xCF\xA2\xC8\xB7\xC8\xCF", kMembers_CFTDZenqRiskWarningConfirmationField, kCopies_CFTDZenqRiskWarningConfirmationField);
  REGISTER_FIELD(CFTDZenqRiskWarningConfirmationField);
}

// ---- CFTDZenqRiskNotifyField (0x3310)
static constexpr TFieldMember kMembers_CFTDZenqRiskNotifyField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 31, "SerialNo"},
    {MT_CHARS, 42, 42, 16, "UserID"},
    {MT_CHARS, 58, 58, 19, "InvestorID"},
    {MT_CHARS, 77, 77, 1, "RiskStatus"},
    {MT_CHARS, 78, 78, 1, "RiskNotifyWay"},
    {MT_CHARS, 79, 79, 501, "RiskNotifyContent"},
    {MT_CHARS, 580, 580, 9, "CommandDate"},
    {MT_CHARS, 589, 589, 9, "CommandTime"},
};
static constexpr TFieldCopy kCopies_CFTDZenqRiskNotifyField[] = {
    {0, 0, 598, 0},
};
static_assert(sizeof(CFTDZenqRiskNotifyField) == 598, "CFTDZenqRiskNotifyField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqRiskNotifyField) == 598, "CFTDZenqRiskNotifyField wire size");
static_assert(offsetof(CFTDZenqRiskNotifyField, BrokerID) == 0 && sizeof(CFTDZenqRiskNotifyField::BrokerID) == 11, "CFTDZenqRiskNotifyField::BrokerID layout");
static_assert(offsetof(CFTDZenqRiskNotifyField, SerialNo) == 11 && sizeof(CFTDZenqRiskNotifyField::SerialNo) == 31, "CFTDZenqRiskNotifyField::SerialNo layout");
static_assert(offsetof(CFTDZenqRiskNotifyField, UserID) == 42 && sizeof(CFTDZenqRiskNotifyField::UserID) == 16, "CFTDZenqRiskNotifyField::UserID layout");
static_assert(offsetof(CFTDZenqRiskNotifyField, InvestorID) == 58 && sizeof(CFTDZenqRiskNotifyField::InvestorID) == 19, "CFTDZenqRiskNotifyField::InvestorID layout");
static_assert(offsetof(CFTDZenqRiskNotifyField, RiskStatus) == 77 && sizeof(CFTDZenqRiskNotifyField::RiskStatus) == 1, "CFTDZenqRiskNotifyField::RiskStatus layout");
static_assert(offsetof(CFTDZenqRiskNotifyField, RiskNotifyWay) == 78 && sizeof(CFTDZenqRiskNotifyField::RiskNotifyWay) == 1, "CFTDZenqRiskNotifyField::RiskNotifyWay layout");
static_assert(offsetof(CFTDZenqRiskNotifyField, RiskNotifyContent) == 79 && sizeof(CFTDZenqRiskNotifyField::RiskNotifyContent) == 501, "CFTDZenqRiskNotifyField::RiskNotifyContent layout");
static_assert(offsetof(CFTDZenqRiskNotifyField, CommandDate) == 580 && sizeof(CFTDZenqRiskNotifyField::CommandDate) == 9, "CFTDZenqRiskNotifyField::CommandDate layout");
static_assert(offsetof(CFTDZenqRiskNotifyField, CommandTime) == 589 && sizeof(CFTDZenqRiskNotifyField::CommandTime) == 9, "CFTDZenqRiskNotifyField::CommandTime layout");

void RegisterField_CFTDZenqRiskNotifyField() {
  BuildFtdDescribe(&CFTDZenqRiskNotifyField::m_Describe, 0x3310, sizeof(CFTDZenqRiskNotifyField), 598, "CFTDZenqRiskNotifyField",
                   "\xB7\xE7\xCF\xD5\xCD\xA8\xD6\xAA", kMembers_CFTDZenqRiskNotifyField, kCopies_CFTDZenqRiskNotifyField);
  REGISTER_FIELD(CFTDZenqRiskNotifyField);
}

// ---- CFTDZenqAgentBindInvestorField (0x3311)
static constexpr TFieldMember kMembers_CFTDZenqAgentBindInvestorField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 16, "UserID"},
    {MT_CHARS, 27, 27, 19, "InvestorID"},
    {MT_INT32, 48, 46, 4, "BindFlag"},
};
static constexpr TFieldCopy kCopies_CFTDZenqAgentBindInvestorField[] = {
    {0, 0, 46, 0},
    {48, 46, 4, 4},
};
static_assert(sizeof(CFTDZenqAgentBindInvestorField) == 52, "CFTDZenqAgentBindInvestorField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqAgentBindInvestorField) == 50, "CFTDZenqAgentBindInvestorField wire size");
static_assert(offsetof(CFTDZenqAgentBindInvestorField, BrokerID) == 0 && sizeof(CFTDZenqAgentBindInvestorField::BrokerID) == 11, "CFTDZenqAgentBindInvestorField::BrokerID layout");
static_assert(offsetof(CFTDZenqAgentBindInvestorField, UserID) == 11 && sizeof(CFTDZenqAgentBindInvestorField::UserID) == 16, "CFTDZenqAgentBindInvestorField::UserID layout");
static_assert(offsetof(CFTDZenqAgentBindInvestorField, InvestorID) == 27 && sizeof(CFTDZenqAgentBindInvestorField::InvestorID) == 19, "CFTDZenqAgentBindInvestorField::InvestorID layout");
static_assert(offsetof(CFTDZenqAgentBindInvestorField, BindFlag) == 48 && sizeof(CFTDZenqAgentBindInvestorField::BindFlag) == 4, "CFTDZenqAgentBindInvestorField::BindFlag layout");

void RegisterField_CFTDZenqAgentBindInvestorField() {
  BuildFtdDescribe(&CFTDZenqAgentBindInvestorField::m_Describe, 0x3311, sizeof(CFTDZenqAgentBindInvestorField), 50, "CFTDZenqAgentBindInvestorField",
                   "\xB4\xFA\xBF\xCD\xCF\xC2\xB5\xA5\xB0\xF3\xB6\xA8\xCD\xB6\xD7\xCA\xD5\xDF ", kMembers_CFTDZenqAgentBindInvestorField, kCopies_CFTDZenqAgentBindInvestorField);
  REGISTER_FIELD(CFTDZenqAgentBindInvestorField);
}

// ---- CFTDZenqCFMMCTradingAccountKeyReqField (0x3350)
static constexpr TFieldMember kMembers_CFTDZenqCFMMCTradingAccountKeyReqField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 19, "InvestorID"},
};
static constexpr TFieldCopy kCopies_CFTDZenqCFMMCTradingAccountKeyReqField[] = {
    {0, 0, 30, 0},
};
static_assert(sizeof(CFTDZenqCFMMCTradingAccountKeyReqField) == 30, "CFTDZenqCFMMCTradingAccountKeyReqField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqCFMMCTradingAccountKeyReqField) == 30, "CFTDZenqCFMMCTradingAccountKeyReqField wire size");
static_assert(offsetof(CFTDZenqCFMMCTradingAccountKeyReqField, BrokerID) == 0 && sizeof(CFTDZenqCFMMCTradingAccountKeyReqField::BrokerID) == 11, "CFTDZenqCFMMCTradingAccountKeyReqField::BrokerID layout");
static_assert(offsetof(CFTDZenqCFMMCTradingAccountKeyReqField, InvestorID) == 11 && sizeof(CFTDZenqCFMMCTradingAccountKeyReqField::InvestorID) == 19, "CFTDZenqCFMMCTradingAccountKeyReqField::InvestorID layout");

void RegisterField_CFTDZenqCFMMCTradingAccountKeyReqField() {
  BuildFtdDescribe(&CFTDZenqCFMMCTradingAccountKeyReqField::m_Describe, 0x3350, sizeof(CFTDZenqCFMMCTradingAccountKeyReqField), 30, "CFTDZenqCFMMCTradingAccountKeyReqField",
                   "\xB1\xA3\xD6\xA4\xBD\xF0\xBC\xE0\xB9\xDC\xCF\xB5\xCD\xB3\xBE\xAD\xBC\xCD\xB9\xAB\xCB\xBE\xD7\xCA\xBD\xF0\xD5\xCB\xBB\xA7\xC3\xDC\xD4\xBF\xC7\xEB\xC7\xF3", kMembers_CFTDZenqCFMMCTradingAccountKeyReqField, kCopies_CFTDZenqCFMMCTradingAccountKeyReqField);
  REGISTER_FIELD(CFTDZenqCFMMCTradingAccountKeyReqField);
}

// ---- CFTDZenqCFMMCTradingAccountKeyRspField (0x3351)
static constexpr TFieldMember kMembers_CFTDZenqCFMMCTradingAccountKeyRspField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 11, "ParticipantID"},
    {MT_CHARS, 22, 22, 13, "AccountID"},
    {MT_INT32, 36, 35, 4, "KeyID"},
    {MT_CHARS, 40, 39, 22, "CurrentKey"},
};
static constexpr TFieldCopy kCopies_CFTDZenqCFMMCTradingAccountKeyRspField[] = {
    {0, 0, 35, 0},
    {36, 35, 4, 4},
    {40, 39, 22, 0},
};
static_assert(sizeof(CFTDZenqCFMMCTradingAccountKeyRspField) == 64, "CFTDZenqCFMMCTradingAccountKeyRspField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqCFMMCTradingAccountKeyRspField) == 61, "CFTDZenqCFMMCTradingAccountKeyRspField wire size");
static_assert(offsetof(CFTDZenqCFMMCTradingAccountKeyRspField, BrokerID) == 0 && sizeof(CFTDZenqCFMMCTradingAccountKeyRspField::BrokerID) == 11, "CFTDZenqCFMMCTradingAccountKeyRspField::BrokerID layout");
static_assert(offsetof(CFTDZenqCFMMCTradingAccountKeyRspField, ParticipantID) == 11 && sizeof(CFTDZenqCFMMCTradingAccountKeyRspField::ParticipantID) == 11, "CFTDZenqCFMMCTradingAccountKeyRspField::ParticipantID layout");
static_assert(offsetof(CFTDZenqCFMMCTradingAccountKeyRspField, AccountID) == 22 && sizeof(CFTDZenqCFMMCTradingAccountKeyRspField::AccountID) == 13, "CFTDZenqCFMMCTradingAccountKeyRspField::AccountID layout");
static_assert(offsetof(CFTDZenqCFMMCTradingAccountKeyRspField, KeyID) == 36 && sizeof(CFTDZenqCFMMCTradingAccountKeyRspField::KeyID) == 4, "CFTDZenqCFMMCTradingAccountKeyRspField::KeyID layout");
static_assert(offsetof(CFTDZenqCFMMCTradingAccountKeyRspField, CurrentKey) == 40 && sizeof(CFTDZenqCFMMCTradingAccountKeyRspField::CurrentKey) == 22, "CFTDZenqCFMMCTradingAccountKeyRspField::CurrentKey layout");

void RegisterField_CFTDZenqCFMMCTradingAccountKeyRspField() {
  BuildFtdDescribe(&CFTDZenqCFMMCTradingAccountKeyRspField::m_Describe, 0x3351, sizeof(CFTDZenqCFMMCTradingAccountKeyRspField), 61, "CFTDZenqCFMMCTradingAccountKeyRspField",
                   "\xB1\xA3\xD6\xA4\xBD\xF0\xBC\xE0\xB9\xDC\xCF\xB5\xCD\xB3\xBE\xAD\xBC\xCD\xB9\xAB\xCB\xBE\xD7\xCA\xBD\xF0\xD5\xCB\xBB\xA7\xC3\xDC\xD4\xBF\xD3\xA6\xB4\xF0", kMembers_CFTDZenqCFMMCTradingAccountKeyRspField, kCopies_CFTDZenqCFMMCTradingAccountKeyRspField);
  REGISTER_FIELD(CFTDZenqCFMMCTradingAccountKeyRspField);
}

// ---- CFTDZenqSettlementQryReqField (0x3352)
static constexpr TFieldMember kMembers_CFTDZenqSettlementQryReqField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 19, "InvestorID"},
    {MT_CHARS, 30, 30, 9, "TradingDay"},
    {MT_CHARS, 39, 39, 1, "SettlementType"},
    {MT_CHARS, 40, 40, 9, "StartDay"},
    {MT_CHARS, 49, 49, 9, "EndDay"},
};
static constexpr TFieldCopy kCopies_CFTDZenqSettlementQryReqField[] = {
    {0, 0, 58, 0},
};
static_assert(sizeof(CFTDZenqSettlementQryReqField) == 58, "CFTDZenqSettlementQryReqField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqSettlementQryReqField) == 58, "CFTDZenqSettlementQryReqField wire size");
static_assert(offsetof(CFTDZenqSettlementQryReqField, BrokerID) == 0 && sizeof(CFTDZenqSettlementQryReqField::BrokerID) == 11, "CFTDZenqSettlementQryReqField::BrokerID layout");
static_assert(offsetof(CFTDZenqSettlementQryReqField, InvestorID) == 11 && sizeof(CFTDZenqSettlementQryReqField::InvestorID) == 19, "CFTDZenqSettlementQryReqField::InvestorID layout");
static_assert(offsetof(CFTDZenqSettlementQryReqField, TradingDay) == 30 && sizeof(CFTDZenqSettlementQryReqField::TradingDay) == 9, "CFTDZenqSettlementQryReqField::TradingDay layout");
static_assert(offsetof(CFTDZenqSettlementQryReqField, SettlementType) == 39 && sizeof(CFTDZenqSettlementQryReqField::SettlementType) == 1, "CFTDZenqSettlementQryReqField::SettlementType layout");
static_assert(offsetof(CFTDZenqSettlementQryReqField, StartDay) == 40 && sizeof(CFTDZenqSettlementQryReqField::StartDay) == 9, "CFTDZenqSettlementQryReqField::StartDay layout");
static_assert(offsetof(CFTDZenqSettlementQryReqField, EndDay) == 49 && sizeof(CFTDZenqSettlementQryReqField::EndDay) == 9, "CFTDZenqSettlementQryReqField::EndDay layout");

void RegisterField_CFTDZenqSettlementQryReqField() {
  BuildFtdDescribe(&CFTDZenqSettlementQryReqField::m_Describe, 0x3352, sizeof(CFTDZenqSettlementQryReqField), 58, "CFTDZenqSettlementQryReqField",
                   "\xB2\xE9\xD1\xAF\xCD\xB6\xD7\xCA\xD5\xDF\xBD\xE1\xCB\xE3\xBD\xE1\xB9\xFB\xC7\xEB\xC7\xF3", kMembers_CFTDZenqSettlementQryReqField, kCopies_CFTDZenqSettlementQryReqField);
  REGISTER_FIELD(CFTDZenqSettlementQryReqField);
}

// ---- CFTDZenqSettlementRspField (0x3353)
static constexpr TFieldMember kMembers_CFTDZenqSettlementRspField[] = {
    {MT_CHARS, 0, 0, 9, "TradingDay"},
    {MT_INT32, 12, 9, 4, "SettlementID"},
    {MT_CHARS, 16, 13, 11, "BrokerID"},
    {MT_CHARS, 27, 24, 19, "InvestorID"},
    {MT_INT32, 48, 43, 4, "SequenceNo"},
    {MT_CHARS, 52, 47, 501, "Content"},
};
static constexpr TFieldCopy kCopies_CFTDZenqSettlementRspField[] = {
    {0, 0, 9, 0},
    {12, 9, 4, 4},
    {16, 13, 30, 0},
    {48, 43, 4, 4},
    {52, 47, 501, 0},
};
static_assert(sizeof(CFTDZenqSettlementRspField) == 556, "CFTDZenqSettlementRspField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqSettlementRspField) == 548, "CFTDZenqSettlementRspField wire size");
static_assert(offsetof(CFTDZenqSettlementRspField, TradingDay) == 0 && sizeof(CFTDZenqSettlementRspField::TradingDay) == 9, "CFTDZenqSettlementRspField::TradingDay layout");
static_assert(offsetof(CFTDZenqSettlementRspField, SettlementID) == 12 && sizeof(CFTDZenqSettlementRspField::SettlementID) == 4, "CFTDZenqSettlementRspField::SettlementID layout");
static_assert(offsetof(CFTDZenqSettlementRspField, BrokerID) == 16 && sizeof(CFTDZenqSettlementRspField::BrokerID) == 11, "CFTDZenqSettlementRspField::BrokerID layout");
static_assert(offsetof(CFTDZenqSettlementRspField, InvestorID) == 27 && sizeof(CFTDZenqSettlementRspField::InvestorID) == 19, "CFTDZenqSettlementRspField::InvestorID layout");
static_assert(offsetof(CFTDZenqSettlementRspField, SequenceNo) == 48 && sizeof(CFTDZenqSettlementRspField::SequenceNo) == 4, "CFTDZenqSettlementRspField::SequenceNo layout");
static_assert(offsetof(CFTDZenqSettlementRspField, Content) == 52 && sizeof(CFTDZenqSettlementRspField::Content) == 501, "CFTDZenqSettlementRspField::Content layout");

void RegisterField_CFTDZenqSettlementRspField() {
  BuildFtdDescribe(&CFTDZenqSettlementRspField::m_Describe, 0x3353, sizeof(CFTDZenqSettlementRspField), 548, "CFTDZenqSettlementRspField",
                   "\xB2\xE9\xD1\xAF\xCD\xB6\xD7\xCA\xD5\xDF\xBD\xE1\xCB\xE3\xBD\xE1\xB9\xFB\xD3\xA6\xB4\xF0", kMembers_CFTDZenqSettlementRspField, kCopies_CFTDZenqSettlementRspField);
  REGISTER_FIELD(CFTDZenqSettlementRspField);
}

// ---- CFTDZenqTradingAccountPasswordUpdateReqField (0x3354)
static constexpr TFieldMember kMembers_CFTDZenqTradingAccountPasswordUpdateReqField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 19, "InvestorID"},
    {MT_CHARS, 30, 30, 41, "OldPassword"},
    {MT_CHARS, 71, 71, 41, "NewPassword"},
    {MT_CHARS, 112, 112, 11, "LogBrokerID"},
    {MT_CHARS, 123, 123, 16, "LogUserID"},
};
static constexpr TFieldCopy kCopies_CFTDZenqTradingAccountPasswordUpdateReqField[] = {
    {0, 0, 139, 0},
};
static_assert(sizeof(CFTDZenqTradingAccountPasswordUpdateReqField) == 139, "CFTDZenqTradingAccountPasswordUpdateReqField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqTradingAccountPasswordUpdateReqField) == 139, "CFTDZenqTradingAccountPasswordUpdateReqField wire size");
static_assert(offsetof(CFTDZenqTradingAccountPasswordUpdateReqField, BrokerID) == 0 && sizeof(CFTDZenqTradingAccountPasswordUpdateReqField::BrokerID) == 11, "CFTDZenqTradingAccountPasswordUpdateReqField::BrokerID layout");
static_assert(offsetof(CFTDZenqTradingAccountPasswordUpdateReqField, InvestorID) == 11 && sizeof(CFTDZenqTradingAccountPasswordUpdateReqField::InvestorID) == 19, "CFTDZenqTradingAccountPasswordUpdateReqField::InvestorID layout");
static_assert(offsetof(CFTDZenqTradingAccountPasswordUpdateReqField, OldPassword) == 30 && sizeof(CFTDZenqTradingAccountPasswordUpdateReqField::OldPassword) == 41, "CFTDZenqTradingAccountPasswordUpdateReqField::OldPassword layout");
static_assert(offsetof(CFTDZenqTradingAccountPasswordUpdateReqField, NewPassword) == 71 && sizeof(CFTDZenqTradingAccountPasswordUpdateReqField::NewPassword) == 41, "CFTDZenqTradingAccountPasswordUpdateReqField::NewPassword layout");
static_assert(offsetof(CFTDZenqTradingAccountPasswordUpdateReqField, LogBrokerID) == 112 && sizeof(CFTDZenqTradingAccountPasswordUpdateReqField::LogBrokerID) == 11, "CFTDZenqTradingAccountPasswordUpdateReqField::LogBrokerID layout");
static_assert(offsetof(CFTDZenqTradingAccountPasswordUpdateReqField, LogUserID) == 123 && sizeof(CFTDZenqTradingAccountPasswordUpdateReqField::LogUserID) == 16, "CFTDZenqTradingAccountPasswordUpdateReqField::LogUserID layout");

void RegisterField_CFTDZenqTradingAccountPasswordUpdateReqField() {
  BuildFtdDescribe(&CFTDZenqTradingAccountPasswordUpdateReqField::m_Describe, 0x3354, sizeof(CFTDZenqTradingAccountPasswordUpdateReqField), 139, "CFTDZenqTradingAccountPasswordUpdateReqField",
                   "\xD7\xCA\xBD\xF0\xD5\xCB\xBB\xA7\xBF\xDA\xC1\xEE\xB8\xFC\xD0\xC2\xC7\xEB\xC7\xF3", kMembers_CFTDZenqTradingAccountPasswordUpdateReqField, kCopies_CFTDZenqTradingAccountPasswordUpdateReqField);
  REGISTER_FIELD(CFTDZenqTradingAccountPasswordUpdateReqField);
}

// ---- CFTDZenqTradingAccountPasswordUpdateRspField (0x3355)
static constexpr TFieldMember kMembers_CFTDZenqTradingAccountPasswordUpdateRspField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 19, "InvestorID"},
    {MT_CHARS, 30, 30, 41, "OldPassword"},
    {MT_CHARS, 71, 71, 41, "NewPassword"},
    {MT_CHARS, 112, 112, 11, "LogBrokerID"},
    {MT_CHARS, 123, 123, 16, "LogUserID"},
};
static constexpr TFieldCopy kCopies_CFTDZenqTradingAccountPasswordUpdateRspField[] = {
    {0, 0, 139, 0},
};
static_assert(sizeof(CFTDZenqTradingAccountPasswordUpdateRspField) == 139, "CFTDZenqTradingAccountPasswordUpdateRspField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqTradingAccountPasswordUpdateRspField) == 139, "CFTDZenqTradingAccountPasswordUpdateRspField wire size");
static_assert(offsetof(CFTDZenqTradingAccountPasswordUpdateRspField, BrokerID) == 0 && sizeof(CFTDZenqTradingAccountPasswordUpdateRspField::BrokerID) == 11, "CFTDZenqTradingAccountPasswordUpdateRspField::BrokerID layout");
static_assert(offsetof(CFTDZenqTradingAccountPasswordUpdateRspField, InvestorID) == 11 && sizeof(CFTDZenqTradingAccountPasswordUpdateRspField::InvestorID) == 19, "CFTDZenqTradingAccountPasswordUpdateRspField::InvestorID layout");
static_assert(offsetof(CFTDZenqTradingAccountPasswordUpdateRspField, OldPassword) == 30 && sizeof(CFTDZenqTradingAccountPasswordUpdateRspField::OldPassword) == 41, "CFTDZenqTradingAccountPasswordUpdateRspField::OldPassword layout");
static_assert(offsetof(CFTDZenqTradingAccountPasswordUpdateRspField, NewPassword) == 71 && sizeof(CFTDZenqTradingAccountPasswordUpdateRspField::NewPassword) == 41, "CFTDZenqTradingAccountPasswordUpdateRspField::NewPassword layout");
static_assert(offsetof(CFTDZenqTradingAccountPasswordUpdateRspField, LogBrokerID) == 112 && sizeof(CFTDZenqTradingAccountPasswordUpdateRspField::LogBrokerID) == 11, "CFTDZenqTradingAccountPasswordUpdateRspField::LogBrokerID layout");
static_assert(offsetof(CFTDZenqTradingAccountPasswordUpdateRspField, LogUserID) == 123 && sizeof(CFTDZenqTradingAccountPasswordUpdateRspField::LogUserID) == 16, "CFTDZenqTradingAccountPasswordUpdateRspField::LogUserID layout");

void RegisterField_CFTDZenqTradingAccountPasswordUpdateRspField() {
  BuildFtdDescribe(&CFTDZenqTradingAccountPasswordUpdateRspField::m_Describe, 0x3355, sizeof(CFTDZenqTradingAccountPasswordUpdateRspField), 139, "CFTDZenqTradingAccountPasswordUpdateRspField",
                   "\xD7\xCA\xBD\xF0\xD5\xCB\xBB\xA7\xBF\xDA\xC1\xEE\xB8\xFC\xD0\xC2\xC7\xEB\xC7\xF3\xCF\xEC\xD3\xA6", kMembers_CFTDZenqTradingAccountPasswordUpdateRspField, kCopies_CFTDZenqTradingAccountPasswordUpdateRspField);
  REGISTER_FIELD(CFTDZenqTradingAccountPasswordUpdateRspField);
}

// ---- CFTDZenqEWarrantOffsetFieldReqField (0x3358)
static constexpr TFieldMember kMembers_CFTDZenqEWarrantOffsetFieldReqField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 19, "InvestorID"},
    {MT_CHARS, 30, 30, 11, "ExchangeID"},
    {MT_CHARS, 41, 41, 41, "InstrumentID"},
};
static constexpr TFieldCopy kCopies_CFTDZenqEWarrantOffsetFieldReqField[] = {
    {0, 0, 82, 0},
};
static_assert(sizeof(CFTDZenqEWarrantOffsetFieldReqField) == 82, "CFTDZenqEWarrantOffsetFieldReqField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqEWarrantOffsetFieldReqField) == 82, "CFTDZenqEWarrantOffsetFieldReqField wire size");
static_assert(offsetof(CFTDZenqEWarrantOffsetFieldReqField, BrokerID) == 0 && sizeof(CFTDZenqEWarrantOffsetFieldReqField::BrokerID) == 11, "CFTDZenqEWarrantOffsetFieldReqField::BrokerID layout");
static_assert(offsetof(CFTDZenqEWarrantOffsetFieldReqField, InvestorID) == 11 && sizeof(CFTDZenqEWarrantOffsetFieldReqField::InvestorID) == 19, "CFTDZenqEWarrantOffsetFieldReqField::InvestorID layout");
static_assert(offsetof(CFTDZenqEWarrantOffsetFieldReqField, ExchangeID) == 30 && sizeof(CFTDZenqEWarrantOffsetFieldReqField::ExchangeID) == 11, "CFTDZenqEWarrantOffsetFieldReqField::ExchangeID layout");
static_assert(offsetof(CFTDZenqEWarrantOffsetFieldReqField, InstrumentID) == 41 && sizeof(CFTDZenqEWarrantOffsetFieldReqField::InstrumentID) == 41, "CFTDZenqEWarrantOffsetFieldReqField::InstrumentID layout");

void RegisterField_CFTDZenqEWarrantOffsetFieldReqField() {
  BuildFtdDescribe(&CFTDZenqEWarrantOffsetFieldReqField::m_Describe, 0x3358, sizeof(CFTDZenqEWarrantOffsetFieldReqField), 82, "CFTDZenqEWarrantOffsetFieldReqField",
                   "\xB2\xE9\xD1\xAF\xB2\xD6\xB5\xA5\xD5\xDB\xB5\xD6\xD0\xC5\xCF\xA2\xC7\xEB\xC7\xF3", kMembers_CFTDZenqEWarrantOffsetFieldReqField, kCopies_CFTDZenqEWarrantOffsetFieldReqField);
  REGISTER_FIELD(CFTDZenqEWarrantOffsetFieldReqField);
}

// ---- CFTDZenqEWarrantOffsetFieldRspField (0x3359)
static constexpr TFieldMember kMembers_CFTDZenqEWarrantOffsetFieldRspField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 19, "InvestorID"},
    {MT_CHARS, 30, 30, 11, "ExchangeID"},
    {MT_CHARS, 41, 41, 41, "InstrumentID"},
    {MT_CHARS, 82, 82, 1, "Direction"},
    {MT_CHARS, 83, 83, 1, "HedgeFlag"},
    {MT_INT32, 84, 84, 4, "Volume"},
};
static constexpr TFieldCopy kCopies_CFTDZenqEWarrantOffsetFieldRspField[] = {
    {0, 0, 84, 0},
    {84, 84, 4, 4},
};
static_assert(sizeof(CFTDZenqEWarrantOffsetFieldRspField) == 88, "CFTDZenqEWarrantOffsetFieldRspField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqEWarrantOffsetFieldRspField) == 88, "CFTDZenqEWarrantOffsetFieldRspField wire size");
static_assert(offsetof(CFTDZenqEWarrantOffsetFieldRspField, BrokerID) == 0 && sizeof(CFTDZenqEWarrantOffsetFieldRspField::BrokerID) == 11, "CFTDZenqEWarrantOffsetFieldRspField::BrokerID layout");
static_assert(offsetof(CFTDZenqEWarrantOffsetFieldRspField, InvestorID) == 11 && sizeof(CFTDZenqEWarrantOffsetFieldRspField::InvestorID) == 19, "CFTDZenqEWarrantOffsetFieldRspField::InvestorID layout");
static_assert(offsetof(CFTDZenqEWarrantOffsetFieldRspField, ExchangeID) == 30 && sizeof(CFTDZenqEWarrantOffsetFieldRspField::ExchangeID) == 11, "CFTDZenqEWarrantOffsetFieldRspField::ExchangeID layout");
static_assert(offsetof(CFTDZenqEWarrantOffsetFieldRspField, InstrumentID) == 41 && sizeof(CFTDZenqEWarrantOffsetFieldRspField::InstrumentID) == 41, "CFTDZenqEWarrantOffsetFieldRspField::InstrumentID layout");
static_assert(offsetof(CFTDZenqEWarrantOffsetFieldRspField, Direction) == 82 && sizeof(CFTDZenqEWarrantOffsetFieldRspField::Direction) == 1, "CFTDZenqEWarrantOffsetFieldRspField::Direction layout");
static_assert(offsetof(CFTDZenqEWarrantOffsetFieldRspField, HedgeFlag) == 83 && sizeof(CFTDZenqEWarrantOffsetFieldRspField::HedgeFlag) == 1, "CFTDZenqEWarrantOffsetFieldRspField::HedgeFlag layout");
static_assert(offsetof(CFTDZenqEWarrantOffsetFieldRspField, Volume) == 84 && sizeof(CFTDZenqEWarrantOffsetFieldRspField::Volume) == 4, "CFTDZenqEWarrantOffsetFieldRspField::Volume layout");

void RegisterField_CFTDZenqEWarrantOffsetFieldRspField() {
  BuildFtdDescribe(&CFTDZenqEWarrantOffsetFieldRspField::m_Describe, 0x3359, sizeof(CFTDZenqEWarrantOffsetFieldRspField), 88, "CFTDZenqEWarrantOffsetFieldRspField",
                   "\xB2\xE9\xD1\xAF\xB2\xD6\xB5\xA5\xD5\xDB\xB5\xD6\xD0\xC5\xCF\xA2\xCF\xEC\xD3\xA6", kMembers_CFTDZenqEWarrantOffsetFieldRspField, kCopies_CFTDZenqEWarrantOffsetFieldRspField);
  REGISTER_FIELD(CFTDZenqEWarrantOffsetFieldRspField);
}

// ---- CFTDZenqTransferSerialFieldReqField (0x335A)
static constexpr TFieldMember kMembers_CFTDZenqTransferSerialFieldReqField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 16, "UserID"},
    {MT_CHARS, 27, 27, 13, "AccountID"},
    {MT_CHARS, 40, 40, 11, "BankID"},
    {MT_CHARS, 51, 51, 9, "StartDay"},
    {MT_CHARS, 60, 60, 9, "EndDay"},
};
static constexpr TFieldCopy kCopies_CFTDZenqTransferSerialFieldReqField[] = {
    {0, 0, 69, 0},
};
static_assert(sizeof(CFTDZenqTransferSerialFieldReqField) == 69, "CFTDZenqTransferSerialFieldReqField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqTransferSerialFieldReqField) == 69, "CFTDZenqTransferSerialFieldReqField wire size");
static_assert(offsetof(CFTDZenqTransferSerialFieldReqField, BrokerID) == 0 && sizeof(CFTDZenqTransferSerialFieldReqField::BrokerID) == 11, "CFTDZenqTransferSerialFieldReqField::BrokerID layout");
static_assert(offsetof(CFTDZenqTransferSerialFieldReqField, UserID) == 11 && sizeof(CFTDZenqTransferSerialFieldReqField::UserID) == 16, "CFTDZenqTransferSerialFieldReqField::UserID layout");
static_assert(offsetof(CFTDZenqTransferSerialFieldReqField, AccountID) == 27 && sizeof(CFTDZenqTransferSerialFieldReqField::AccountID) == 13, "CFTDZenqTransferSerialFieldReqField::AccountID layout");
static_assert(offsetof(CFTDZenqTransferSerialFieldReqField, BankID) == 40 && sizeof(CFTDZenqTransferSerialFieldReqField::BankID) == 11, "CFTDZenqTransferSerialFieldReqField::BankID layout");
static_assert(offsetof(CFTDZenqTransferSerialFieldReqField, StartDay) == 51 && sizeof(CFTDZenqTransferSerialFieldReqField::StartDay) == 9, "CFTDZenqTransferSerialFieldReqField::StartDay layout");
static_assert(offsetof(CFTDZenqTransferSerialFieldReqField, EndDay) == 60 && sizeof(CFTDZenqTransferSerialFieldReqField::EndDay) == 9, "CFTDZenqTransferSerialFieldReqField::EndDay layout");

void RegisterField_CFTDZenqTransferSerialFieldReqField() {
  BuildFtdDescribe(&CFTDZenqTransferSerialFieldReqField::m_Describe, 0x335A, sizeof(CFTDZenqTransferSerialFieldReqField), 69, "CFTDZenqTransferSerialFieldReqField",
                   "\xB2\xE9\xD1\xAF\xD7\xAA\xD5\xCA\xC1\xF7\xCB\xAE\xC7\xEB\xC7\xF3", kMembers_CFTDZenqTransferSerialFieldReqField, kCopies_CFTDZenqTransferSerialFieldReqField);
  REGISTER_FIELD(CFTDZenqTransferSerialFieldReqField);
}

// ---- CFTDZenqTransferSerialFieldRspField (0x335B)
static constexpr TFieldMember kMembers_CFTDZenqTransferSerialFieldRspField[] = {
    {MT_INT32, 0, 0, 4, "PlateSerial"},
    {MT_CHARS, 4, 4, 9, "TradeDate"},
    {MT_CHARS, 13, 13, 9, "TradingDay"},
    {MT_CHARS, 22, 22, 9, "TradeTime"},
    {MT_CHARS, 31, 31, 8, "TradeCode"},
    {MT_INT32, 40, 39, 4, "SessionID"},
    {MT_CHARS, 44, 43, 11, "BankID"},
    {MT_CHARS, 55, 54, 19, "BankBrchID"},
    {MT_CHARS, 74, 73, 1, "BankAccType"},
    {MT_CHARS, 75, 74, 42, "BankAccount"},
    {MT_CHARS, 117, 116, 14, "BankSerial"},
    {MT_CHARS, 131, 130, 11, "BrokerID"},
    {MT_CHARS, 142, 141, 32, "BrokerBranchID"},
    {MT_CHARS, 174, 173, 1, "FutureAccType"},
    {MT_CHARS, 175, 174, 13, "AccountID"},
    {MT_CHARS, 188, 187, 19, "InvestorID"},
    {MT_CHARS, 207, 206, 19, "FutureSerial"},
    {MT_CHARS, 226, 225, 4, "TransferSource"},
    {MT_CHARS, 230, 229, 3, "TransferDirection"},
    {MT_CHARS, 233, 232, 1, "IdCardType"},
    {MT_CHARS, 234, 233, 51, "IdentifiedCardNo"},
    {MT_CHARS, 285, 284, 5, "CurrencyID"},
    {MT_DOUBLE, 296, 289, 8, "TradeAmount"},
    {MT_DOUBLE, 304, 297, 8, "CustFee"},
    {MT_DOUBLE, 312, 305, 8, "BrokerFee"},
    {MT_CHARS, 320, 313, 1, "AvailabilityFlag"},
    {MT_CHARS, 321, 314, 18, "OperatorCode"},
    {MT_CHARS, 339, 332, 42, "BankNewAccount"},
    {MT_CHARS, 381, 374, 21, "RtnCode"},
    {MT_CHARS, 402, 395, 51, "RtnMsg"},
};
static constexpr TFieldCopy kCopies_CFTDZenqTransferSerialFieldRspField[] = {
    {0, 0, 4, 4},
    {4, 4, 35, 0},
    {40, 39, 4, 4},
    {44, 43, 246, 0},
    {296, 289, 8, 8},
    {304, 297, 8, 8},
    {312, 305, 8, 8},
    {320, 313, 133, 0},
};
static_assert(sizeof(CFTDZenqTransferSerialFieldRspField) == 456, "CFTDZenqTransferSerialFieldRspField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqTransferSerialFieldRspField) == 446, "CFTDZenqTransferSerialFieldRspField wire size");
static_assert(offsetof(CFTDZenqTransferSerialFieldRspField, PlateSerial) == 0 && sizeof(CFTDZenqTransferSerialFieldRspField::PlateSerial) == 4, "CFTDZenqTransferSerialFieldRspField::PlateSerial layout");
static_assert(offsetof(CFTDZenqTransferSerialFieldRspField, TradeDate) == 4 && sizeof(CFTDZenqTransferSerialFieldRspField::TradeDate) == 9, "CFTDZenqTransferSerialFieldRspField::TradeDate layout");
static_assert(offsetof(CFTDZenqTransferSerialFieldRspField, TradingDay) == 13 && sizeof(CFTDZenqTransferSerialFieldRspField::TradingDay) == 9, "CFTDZenqTransferSerialFieldRspField::TradingDay layout");
static_assert(offsetof(CFTDZenqTransferSerialFieldRspField, TradeTime) == 22 && sizeof(CFTDZenqTransferSerialFieldRspField::TradeTime) == 9, "CFTDZenqTransferSerialFieldRspField::TradeTime layout");
static_assert(offsetof(CFTDZenqTransferSerialFieldRspField, TradeCode) == 31 && sizeof(CFTDZenqTransferSerialFieldRspField::TradeCode) == 8, "CFTDZenqTransferSerialFieldRspField::TradeCode layout");
static_assert(offsetof(CFTDZenqTransferSerialFieldRspField, SessionID) == 40 && sizeof(CFTDZenqTransferSerialFieldRspField::SessionID) == 4, "CFTDZenqTransferSerialFieldRspField::SessionID layout");
static_assert(offsetof(CFTDZenqTransferSerialFieldRspField, BankID) == 44 && sizeof(CFTDZenqTransferSerialFieldRspField::BankID) == 11, "CFTDZenqTransferSerialFieldRspField::BankID layout");
static_assert(offsetof(CFTDZenqTransferSerialFieldRspField, BankBrchID) == 55 && sizeof(CFTDZenqTransferSerialFieldRspField::BankBrchID) == 19, "CFTDZenqTransferSerialFieldRspField::BankBrchID layout");
static_assert(offsetof(CFTDZenqTransferSerialFieldRspField, BankAccType) == 74 && sizeof(CFTDZenqTransferSerialFieldRspField::BankAccType) == 1, "CFTDZenqTransferSerialFieldRspField::BankAccType layout");
static_assert(offsetof(CFTDZenqTransferSerialFieldRspField, BankAccount) == 75 && sizeof(CFTDZenqTransferSerialFieldRspField::BankAccount) == 42, "CFTDZenqTransferSerialFieldRspField::BankAccount layout");
static_assert(offsetof(CFTDZenqTransferSerialFieldRspField, BankSerial) == 117 && sizeof(CFTDZenqTransferSerialFieldRspField::BankSerial) == 14, "CFTDZenqTransferSerialFieldRspField::BankSerial layout");
static_assert(offsetof(CFTDZenqTransferSerialFieldRspField, BrokerID) == 131 && sizeof(CFTDZenqTransferSerialFieldRspField::BrokerID) == 11, "CFTDZenqTransferSerialFieldRspField::BrokerID layout");
static_assert(offsetof(CFTDZenqTransferSerialFieldRspField, BrokerBranchID) == 142 && sizeof(CFTDZenqTransferSerialFieldRspField::BrokerBranchID) == 32, "CFTDZenqTransferSerialFieldRspField::BrokerBranchID layout");
static_assert(offsetof(CFTDZenqTransferSerialFieldRspField, FutureAccType) == 174 && sizeof(CFTDZenqTransferSerialFieldRspField::FutureAccType) == 1, "CFTDZenqTransferSerialFieldRspField::FutureAccType layout");
static_assert(offsetof(CFTDZenqTransferSerialFieldRspField, AccountID) == 175 && sizeof(CFTDZenqTransferSerialFieldRspField::AccountID) == 13, "CFTDZenqTransferSerialFieldRspField::AccountID layout");
static_assert(offsetof(CFTDZenqTransferSerialFieldRspField, InvestorID) == 188 && sizeof(CFTDZenqTransferSerialFieldRspField::InvestorID) == 19, "CFTDZenqTransferSerialFieldRspField::InvestorID layout");
static_assert(offsetof(CFTDZenqTransferSerialFieldRspField, FutureSerial) == 207 && sizeof(CFTDZenqTransferSerialFieldRspField::FutureSerial) == 19, "CFTDZenqTransferSerialFieldRspField::FutureSerial layout");
static_assert(offsetof(CFTDZenqTransferSerialFieldRspField, TransferSource) == 226 && sizeof(CFTDZenqTransferSerialFieldRspField::TransferSource) == 4, "CFTDZenqTransferSerialFieldRspField::TransferSource layout");
static_assert(offsetof(CFTDZenqTransferSerialFieldRspField, TransferDirection) == 230 && sizeof(CFTDZenqTransferSerialFieldRspField::TransferDirection) == 3, "CFTDZenqTransferSerialFieldRspField::TransferDirection layout");
static_assert(offsetof(CFTDZenqTransferSerialFieldRspField, IdCardType) == 233 && sizeof(CFTDZenqTransferSerialFieldRspField::IdCardType) == 1, "CFTDZenqTransferSerialFieldRspField::IdCardType layout");
static_assert(offsetof(CFTDZenqTransferSerialFieldRspField, IdentifiedCardNo) == 234 && sizeof(CFTDZenqTransferSerialFieldRspField::IdentifiedCardNo) == 51, "CFTDZenqTransferSerialFieldRspField::IdentifiedCardNo layout");
static_assert(offsetof(CFTDZenqTransferSerialFieldRspField, CurrencyID) == 285 && sizeof(CFTDZenqTransferSerialFieldRspField::CurrencyID) == 5, "CFTDZenqTransferSerialFieldRspField::CurrencyID layout");
static_assert(offsetof(CFTDZenqTransferSerialFieldRspField, TradeAmount) == 296 && sizeof(CFTDZenqTransferSerialFieldRspField::TradeAmount) == 8, "CFTDZenqTransferSerialFieldRspField::TradeAmount layout");
static_assert(offsetof(CFTDZenqTransferSerialFieldRspField, CustFee) == 304 && sizeof(CFTDZenqTransferSerialFieldRspField::CustFee) == 8, "CFTDZenqTransferSerialFieldRspField::CustFee layout");
static_assert(offsetof(CFTDZenqTransferSerialFieldRspField, BrokerFee) == 312 && sizeof(CFTDZenqTransferSerialFieldRspField::BrokerFee) == 8, "CFTDZenqTransferSerialFieldRspField::BrokerFee layout");
static_assert(offsetof(CFTDZenqTransferSerialFieldRspField, AvailabilityFlag) == 320 && sizeof(CFTDZenqTransferSerialFieldRspField::AvailabilityFlag) == 1, "CFTDZenqTransferSerialFieldRspField::AvailabilityFlag layout");
static_assert(offsetof(CFTDZenqTransferSerialFieldRspField, OperatorCode) == 321 && sizeof(CFTDZenqTransferSerialFieldRspField::OperatorCode) == 18, "CFTDZenqTransferSerialFieldRspField::OperatorCode layout");
static_assert(offsetof(CFTDZenqTransferSerialFieldRspField, BankNewAccount) == 339 && sizeof(CFTDZenqTransferSerialFieldRspField::BankNewAccount) == 42, "CFTDZenqTransferSerialFieldRspField::BankNewAccount layout");
static_assert(offsetof(CFTDZenqTransferSerialFieldRspField, RtnCode) == 381 && sizeof(CFTDZenqTransferSerialFieldRspField::RtnCode) == 21, "CFTDZenqTransferSerialFieldRspField::RtnCode layout");
static_assert(offsetof(CFTDZenqTransferSerialFieldRspField, RtnMsg) == 402 && sizeof(CFTDZenqTransferSerialFieldRspField::RtnMsg) == 51, "CFTDZenqTransferSerialFieldRspField::RtnMsg layout");

void RegisterField_CFTDZenqTransferSerialFieldRspField() {
  BuildFtdDescribe(&CFTDZenqTransferSerialFieldRspField::m_Describe, 0x335B, sizeof(CFTDZenqTransferSerialFieldRspField), 446, "CFTDZenqTransferSerialFieldRspField",
                   "\xB2\xE9\xD1\xAF\xD7\xAA\xD5\xCA\xC1\xF7\xCB\xAE\xCF\xEC\xD3\xA6\xCF\xEC\xD3\xA6", kMembers_CFTDZenqTransferSerialFieldRspField, kCopies_CFTDZenqTransferSerialFieldRspField);
  REGISTER_FIELD(CFTDZenqTransferSerialFieldRspField);
}

// ---- CFTDZenqAccountregisterReqField (0x335C)
static constexpr TFieldMember kMembers_CFTDZenqAccountregisterReqField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 16, "UserID"},
    {MT_CHARS, 27, 27, 19, "InvestorID"},
    {MT_CHARS, 46, 46, 11, "BankID"},
};
static constexpr TFieldCopy kCopies_CFTDZenqAccountregisterReqField[] = {
    {0, 0, 57, 0},
};
static_assert(sizeof(CFTDZenqAccountregisterReqField) == 57, "CFTDZenqAccountregisterReqField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqAccountregisterReqField) == 57, "CFTDZenqAccountregisterReqField wire size");
static_assert(offsetof(CFTDZenqAccountregisterReqField, BrokerID) == 0 && sizeof(CFTDZenqAccountregisterReqField::BrokerID) == 11, "CFTDZenqAccountregisterReqField::BrokerID layout");
static_assert(offsetof(CFTDZenqAccountregisterReqField, UserID) == 11 && sizeof(CFTDZenqAccountregisterReqField::UserID) == 16, "CFTDZenqAccountregisterReqField::UserID layout");
static_assert(offsetof(CFTDZenqAccountregisterReqField, InvestorID) == 27 && sizeof(CFTDZenqAccountregisterReqField::InvestorID) == 19, "CFTDZenqAccountregisterReqField::InvestorID layout");
static_assert(offsetof(CFTDZenqAccountregisterReqField, BankID) == 46 && sizeof(CFTDZenqAccountregisterReqField::BankID) == 11, "CFTDZenqAccountregisterReqField::BankID layout");

void RegisterField_CFTDZenqAccountregisterReqField() {
  BuildFtdDescribe(&CFTDZenqAccountregisterReqField::m_Describe, 0x335C, sizeof(CFTDZenqAccountregisterReqField), 57, "CFTDZenqAccountregisterReqField",
                   "\xB2\xE9\xD1\xAF\xD2\xF8\xC6\xDA\xC7\xA9\xD4\xBC\xB9\xD8\xCF\xB5", kMembers_CFTDZenqAccountregisterReqField, kCopies_CFTDZenqAccountregisterReqField);
  REGISTER_FIELD(CFTDZenqAccountregisterReqField);
}

// ---- CFTDZenqAccountregisterRspField (0x335D)
static constexpr TFieldMember kMembers_CFTDZenqAccountregisterRspField[] = {
    {MT_CHARS, 0, 0, 9, "TradeDate"},
    {MT_CHARS, 9, 9, 11, "BankID"},
    {MT_CHARS, 20, 20, 19, "BankBrchID"},
    {MT_CHARS, 39, 39, 42, "BankAccount"},
    {MT_CHARS, 81, 81, 11, "BrokerID"},
    {MT_CHARS, 92, 92, 19, "InvestorID"},
    {MT_CHARS, 111, 111, 13, "AccountID"},
    {MT_CHARS, 124, 124, 1, "IdCardType"},
    {MT_CHARS, 125, 125, 51, "IdentifiedCardNo"},
    {MT_CHARS, 176, 176, 52, "CustomerName"},
    {MT_CHARS, 228, 228, 5, "CurrencyID"},
    {MT_CHARS, 233, 233, 1, "OpenOrDestroy"},
    {MT_CHARS, 234, 234, 9, "RegDate"},
    {MT_CHARS, 243, 243, 9, "OutDate"},
    {MT_INT32, 252, 252, 4, "TID"},
    {MT_CHARS, 256, 256, 1, "CustType"},
    {MT_CHARS, 257, 257, 1, "BankAccType"},
};
static constexpr TFieldCopy kCopies_CFTDZenqAccountregisterRspField[] = {
    {0, 0, 252, 0},
    {252, 252, 4, 4},
    {256, 256, 2, 0},
};
static_assert(sizeof(CFTDZenqAccountregisterRspField) == 260, "CFTDZenqAccountregisterRspField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqAccountregisterRspField) == 258, "CFTDZenqAccountregisterRspField wire size");
static_assert(offsetof(CFTDZenqAccountregisterRspField, TradeDate) == 0 && sizeof(CFTDZenqAccountregisterRspField::TradeDate) == 9, "CFTDZenqAccountregisterRspField::TradeDate layout");
static_assert(offsetof(CFTDZenqAccountregisterRspField, BankID) == 9 && sizeof(CFTDZenqAccountregisterRspField::BankID) == 11, "CFTDZenqAccountregisterRspField::BankID layout");
static_assert(offsetof(CFTDZenqAccountregisterRspField, BankBrchID) == 20 && sizeof(CFTDZenqAccountregisterRspField::BankBrchID) == 19, "CFTDZenqAccountregisterRspField::BankBrchID layout");
static_assert(offsetof(CFTDZenqAccountregisterRspField, BankAccount) == 39 && sizeof(CFTDZenqAccountregisterRspField::BankAccount) == 42, "CFTDZenqAccountregisterRspField::BankAccount layout");
static_assert(offsetof(CFTDZenqAccountregisterRspField, BrokerID) == 81 && sizeof(CFTDZenqAccountregisterRspField::BrokerID) == 11, "CFTDZenqAccountregisterRspField::BrokerID layout");
static_assert(offsetof(CFTDZenqAccountregisterRspField, InvestorID) == 92 && sizeof(CFTDZenqAccountregisterRspField::InvestorID) == 19, "CFTDZenqAccountregisterRspField::InvestorID layout");
static_assert(offsetof(CFTDZenqAccountregisterRspField, AccountID) == 111 && sizeof(CFTDZenqAccountregisterRspField::AccountID) == 13, "CFTDZenqAccountregisterRspField::AccountID layout");
static_assert(offsetof(CFTDZenqAccountregisterRspField, IdCardType) == 124 && sizeof(CFTDZenqAccountregisterRspField::IdCardType) == 1, "CFTDZenqAccountregisterRspField::IdCardType layout");
static_assert(offsetof(CFTDZenqAccountregisterRspField, IdentifiedCardNo) == 125 && sizeof(CFTDZenqAccountregisterRspField::IdentifiedCardNo) == 51, "CFTDZenqAccountregisterRspField::IdentifiedCardNo layout");
static_assert(offsetof(CFTDZenqAccountregisterRspField, CustomerName) == 176 && sizeof(CFTDZenqAccountregisterRspField::CustomerName) == 52, "CFTDZenqAccountregisterRspField::CustomerName layout");
static_assert(offsetof(CFTDZenqAccountregisterRspField, CurrencyID) == 228 && sizeof(CFTDZenqAccountregisterRspField::CurrencyID) == 5, "CFTDZenqAccountregisterRspField::CurrencyID layout");
static_assert(offsetof(CFTDZenqAccountregisterRspField, OpenOrDestroy) == 233 && sizeof(CFTDZenqAccountregisterRspField::OpenOrDestroy) == 1, "CFTDZenqAccountregisterRspField::OpenOrDestroy layout");
static_assert(offsetof(CFTDZenqAccountregisterRspField, RegDate) == 234 && sizeof(CFTDZenqAccountregisterRspField::RegDate) == 9, "CFTDZenqAccountregisterRspField::RegDate layout");
static_assert(offsetof(CFTDZenqAccountregisterRspField, OutDate) == 243 && sizeof(CFTDZenqAccountregisterRspField::OutDate) == 9, "CFTDZenqAccountregisterRspField::OutDate layout");
static_assert(offsetof(CFTDZenqAccountregisterRspField, TID) == 252 && sizeof(CFTDZenqAccountregisterRspField::TID) == 4, "CFTDZenqAccountregisterRspField::TID layout");
static_assert(offsetof(CFTDZenqAccountregisterRspField, CustType) == 256 && sizeof(CFTDZenqAccountregisterRspField::CustType) == 1, "CFTDZenqAccountregisterRspField::CustType layout");
static_assert(offsetof(CFTDZenqAccountregisterRspField, BankAccType) == 257 && sizeof(CFTDZenqAccountregisterRspField::BankAccType) == 1, "CFTDZenqAccountregisterRspField::BankAccType layout");

void RegisterField_CFTDZenqAccountregisterRspField() {
  BuildFtdDescribe(&CFTDZenqAccountregisterRspField::m_Describe, 0x335D, sizeof(CFTDZenqAccountregisterRspField), 258, "CFTDZenqAccountregisterRspField",
                   "\xB2\xE9\xD1\xAF\xD2\xF8\xC6\xDA\xC7\xA9\xD4\xBC\xB9\xD8\xCF\xB5\xCF\xEC\xD3\xA6", kMembers_CFTDZenqAccountregisterRspField, kCopies_CFTDZenqAccountregisterRspField);
  REGISTER_FIELD(CFTDZenqAccountregisterRspField);
}

// ---- CFTDZenqTransferFieldReqField (0x3360)
static constexpr TFieldMember kMembers_CFTDZenqTransferFieldReqField[] = {
    {MT_CHARS, 0, 0, 3, "TradeCode"},
    {MT_CHARS, 3, 3, 3, "TradeSource"},
    {MT_CHARS, 6, 6, 3, "BankType"},
    {MT_CHARS, 9, 9, 10, "BankID"},
    {MT_CHARS, 19, 19, 10, "BankBrchID"},
    {MT_CHARS, 29, 29, 3, "BrokerType"},
    {MT_CHARS, 32, 32, 11, "BrokerID"},
    {MT_CHARS, 43, 43, 10, "BrokerBranchID"},
    {MT_CHARS, 53, 53, 10, "TradeDate"},
    {MT_CHARS, 63, 63, 10, "TradeTime"},
    {MT_CHARS, 73, 73, 34, "SendSourceSerial"},
    {MT_CHARS, 107, 107, 34, "SendSourceReletedSerial"},
    {MT_CHARS, 141, 141, 3, "ResendFlag"},
    {MT_CHARS, 144, 144, 3, "TransferDirFlag"},
    {MT_CHARS, 147, 147, 5, "CurrencyID"},
    {MT_CHARS, 152, 152, 34, "CustomerName"},
    {MT_CHARS, 186, 186, 4, "IdCardType"},
    {MT_CHARS, 190, 190, 34, "IdentifiedCardNo"},
    {MT_CHARS, 224, 224, 3, "CustType"},
    {MT_CHARS, 227, 227, 27, "OrganCustNo"},
    {MT_CHARS, 254, 254, 34, "BankAccount"},
    {MT_CHARS, 288, 288, 4, "BankAccountType"},
    {MT_CHARS, 292, 292, 10, "BankBranchID"},
    {MT_CHARS, 302, 302, 3, "BankAccountPwdType1"},
    {MT_CHARS, 305, 305, 3, "BankAccountPwdEnc1"},
    {MT_CHARS, 308, 308, 34, "BankAccountPwd1"},
    {MT_CHARS, 342, 342, 3, "BankAccountPwdType2"},
    {MT_CHARS, 345, 345, 3, "BankAccountPwdEnc2"},
    {MT_CHARS, 348, 348, 34, "BankAccountPwd2"},
    {MT_CHARS, 382, 382, 13, "AccountID"},
    {MT_CHARS, 395, 395, 4, "AccountType"},
    {MT_CHARS, 399, 399, 3, "AccountPwdType1"},
    {MT_CHARS, 402, 402, 3, "AccountPwdEnc1"},
    {MT_CHARS, 405, 405, 34, "AccountPwd1"},
    {MT_CHARS, 439, 439, 3, "AccountPwdType2"},
    {MT_CHARS, 442, 442, 3, "AccountPwdEnc2"},
    {MT_CHARS, 445, 445, 34, "AccountPwd2"},
    {MT_CHARS, 479, 479, 130, "Digest"},
    {MT_DOUBLE, 616, 609, 8, "TradeAmount"},
    {MT_DOUBLE, 624, 617, 8, "CurrentBalance"},
    {MT_DOUBLE, 632, 625, 8, "UsableBalance"},
    {MT_DOUBLE, 640, 633, 8, "WithdrawableBalance"},
    {MT_CHARS, 648, 641, 10, "TradingDay"},
    {MT_CHARS, 658, 651, 16, "UserID"},
    {MT_CHARS, 674, 667, 19, "InvestorID"},
    {MT_CHARS, 693, 686, 34, "RevReference"},
};
static constexpr TFieldCopy kCopies_CFTDZenqTransferFieldReqField[] = {
    {0, 0, 609, 0},
    {616, 609, 8, 8},
    {624, 617, 8, 8},
    {632, 625, 8, 8},
    {640, 633, 8, 8},
    {648, 641, 79, 0},
};
static_assert(sizeof(CFTDZenqTransferFieldReqField) == 728, "CFTDZenqTransferFieldReqField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqTransferFieldReqField) == 720, "CFTDZenqTransferFieldReqField wire size");
static_assert(offsetof(CFTDZenqTransferFieldReqField, TradeCode) == 0 && sizeof(CFTDZenqTransferFieldReqField::TradeCode) == 3, "CFTDZenqTransferFieldReqField::TradeCode layout");
static_assert(offsetof(CFTDZenqTransferFieldReqField, TradeSource) == 3 && sizeof(CFTDZenqTransferFieldReqField::TradeSource) == 3, "CFTDZenqTransferFieldReqField::TradeSource layout");
static_assert(offsetof(CFTDZenqTransferFieldReqField, BankType) == 6 && sizeof(CFTDZenqTransferFieldReqField::BankType) == 3, "CFTDZenqTransferFieldReqField::BankType layout");
static_assert(offsetof(CFTDZenqTransferFieldReqField, BankID) == 9 && sizeof(CFTDZenqTransferFieldReqField::BankID) == 10, "CFTDZenqTransferFieldReqField::BankID layout");
static_assert(offsetof(CFTDZenqTransferFieldReqField, BankBrchID) == 19 && sizeof(CFTDZenqTransferFieldReqField::BankBrchID) == 10, "CFTDZenqTransferFieldReqField::BankBrchID layout");
static_assert(offsetof(CFTDZenqTransferFieldReqField, BrokerType) == 29 && sizeof(CFTDZenqTransferFieldReqField::BrokerType) == 3, "CFTDZenqTransferFieldReqField::BrokerType layout");
static_assert(offsetof(CFTDZenqTransferFieldReqField, BrokerID) == 32 && sizeof(CFTDZenqTransferFieldReqField::BrokerID) == 11, "CFTDZenqTransferFieldReqField::BrokerID layout");
static_assert(offsetof(CFTDZenqTransferFieldReqField, BrokerBranchID) == 43 && sizeof(CFTDZenqTransferFieldReqField::BrokerBranchID) == 10, "CFTDZenqTransferFieldReqField::BrokerBranchID layout");
static_assert(offsetof(CFTDZenqTransferFieldReqField, TradeDate) == 53 && sizeof(CFTDZenqTransferFieldReqField::TradeDate) == 10, "CFTDZenqTransferFieldReqField::TradeDate layout");
static_assert(offsetof(CFTDZenqTransferFieldReqField, TradeTime) == 63 && sizeof(CFTDZenqTransferFieldReqField::TradeTime) == 10, "CFTDZenqTransferFieldReqField::TradeTime layout");
static_assert(offsetof(CFTDZenqTransferFieldReqField, SendSourceSerial) == 73 && sizeof(CFTDZenqTransferFieldReqField::SendSourceSerial) == 34, "CFTDZenqTransferFieldReqField::SendSourceSerial layout");
static_assert(offsetof(CFTDZenqTransferFieldReqField, SendSourceReletedSerial) == 107 && sizeof(CFTDZenqTransferFieldReqField::SendSourceReletedSerial) == 34, "CFTDZenqTransferFieldReqField::SendSourceReletedSerial layout");
static_assert(offsetof(CFTDZenqTransferFieldReqField, ResendFlag) == 141 && sizeof(CFTDZenqTransferFieldReqField::ResendFlag) == 3, "CFTDZenqTransferFieldReqField::ResendFlag layout");
static_assert(offsetof(CFTDZenqTransferFieldReqField, TransferDirFlag) == 144 && sizeof(CFTDZenqTransferFieldReqField::TransferDirFlag) == 3, "CFTDZenqTransferFieldReqField::TransferDirFlag layout");
static_assert(offsetof(CFTDZenqTransferFieldReqField, CurrencyID) == 147 && sizeof(CFTDZenqTransferFieldReqField::CurrencyID) == 5, "CFTDZenqTransferFieldReqField::CurrencyID layout");
static_assert(offsetof(CFTDZenqTransferFieldReqField, CustomerName) == 152 && sizeof(CFTDZenqTransferFieldReqField::CustomerName) == 34, "CFTDZenqTransferFieldReqField::CustomerName layout");
static_assert(offsetof(CFTDZenqTransferFieldReqField, IdCardType) == 186 && sizeof(CFTDZenqTransferFieldReqField::IdCardType) == 4, "CFTDZenqTransferFieldReqField::IdCardType layout");
static_assert(offsetof(CFTDZenqTransferFieldReqField, IdentifiedCardNo) == 190 && sizeof(CFTDZenqTransferFieldReqField::IdentifiedCardNo) == 34, "CFTDZenqTransferFieldReqField::IdentifiedCardNo layout");
static_assert(offsetof(CFTDZenqTransferFieldReqField, CustType) == 224 && sizeof(CFTDZenqTransferFieldReqField::CustType) == 3, "CFTDZenqTransferFieldReqField::CustType layout");
static_assert(offsetof(CFTDZenqTransferFieldReqField, OrganCustNo) == 227 && sizeof(CFTDZenqTransferFieldReqField::OrganCustNo) == 27, "CFTDZenqTransferFieldReqField::OrganCustNo layout");
static_assert(offsetof(CFTDZenqTransferFieldReqField, BankAccount) == 254 && sizeof(CFTDZenqTransferFieldReqField::BankAccount) == 34, "CFTDZenqTransferFieldReqField::BankAccount layout");
static_assert(offsetof(CFTDZenqTransferFieldReqField, BankAccountType) == 288 && sizeof(CFTDZenqTransferFieldReqField::BankAccountType) == 4, "CFTDZenqTransferFieldReqField::BankAccountType layout");
static_assert(offsetof(CFTDZenqTransferFieldReqField, BankBranchID) == 292 && sizeof(CFTDZenqTransferFieldReqField::BankBranchID) == 10, "CFTDZenqTransferFieldReqField::BankBranchID layout");
static_assert(offsetof(CFTDZenqTransferFieldReqField, BankAccountPwdType1) == 302 && sizeof(CFTDZenqTransferFieldReqField::BankAccountPwdType1) == 3, "CFTDZenqTransferFieldReqField::BankAccountPwdType1 layout");
static_assert(offsetof(CFTDZenqTransferFieldReqField, BankAccountPwdEnc1) == 305 && sizeof(CFTDZenqTransferFieldReqField::BankAccountPwdEnc1) == 3, "CFTDZenqTransferFieldReqField::BankAccountPwdEnc1 layout");
static_assert(offsetof(CFTDZenqTransferFieldReqField, BankAccountPwd1) == 308 && sizeof(CFTDZenqTransferFieldReqField::BankAccountPwd1) == 34, "CFTDZenqTransferFieldReqField::BankAccountPwd1 layout");
static_assert(offsetof(CFTDZenqTransferFieldReqField, BankAccountPwdType2) == 342 && sizeof(CFTDZenqTransferFieldReqField::BankAccountPwdType2) == 3, "CFTDZenqTransferFieldReqField::BankAccountPwdType2 layout");
static_assert(offsetof(CFTDZenqTransferFieldReqField, BankAccountPwdEnc2) == 345 && sizeof(CFTDZenqTransferFieldReqField::BankAccountPwdEnc2) == 3, "CFTDZenqTransferFieldReqField::BankAccountPwdEnc2 layout");
static_assert(offsetof(CFTDZenqTransferFieldReqField, BankAccountPwd2) == 348 && sizeof(CFTDZenqTransferFieldReqField::BankAccountPwd2) == 34, "CFTDZenqTransferFieldReqField::BankAccountPwd2 layout");
static_assert(offsetof(CFTDZenqTransferFieldReqField, AccountID) == 382 && sizeof(CFTDZenqTransferFieldReqField::AccountID) == 13, "CFTDZenqTransferFieldReqField::AccountID layout");
static_assert(offsetof(CFTDZenqTransferFieldReqField, AccountType) == 395 && sizeof(CFTDZenqTransferFieldReqField::AccountType) == 4, "CFTDZenqTransferFieldReqField::AccountType layout");
static_assert(offsetof(CFTDZenqTransferFieldReqField, AccountPwdType1) == 399 && sizeof(CFTDZenqTransferFieldReqField::AccountPwdType1) == 3, "CFTDZenqTransferFieldReqField::AccountPwdType1 layout");
static_assert(offsetof(CFTDZenqTransferFieldReqField, AccountPwdEnc1) == 402 && sizeof(CFTDZenqTransferFieldReqField::AccountPwdEnc1) == 3, "CFTDZenqTransferFieldReqField::AccountPwdEnc1 layout");
static_assert(offsetof(CFTDZenqTransferFieldReqField, AccountPwd1) == 405 && sizeof(CFTDZenqTransferFieldReqField::AccountPwd1) == 34, "CFTDZenqTransferFieldReqField::AccountPwd1 layout");
static_assert(offsetof(CFTDZenqTransferFieldReqField, AccountPwdType2) == 439 && sizeof(CFTDZenqTransferFieldReqField::AccountPwdType2) == 3, "CFTDZenqTransferFieldReqField::AccountPwdType2 layout");
static_assert(offsetof(CFTDZenqTransferFieldReqField, AccountPwdEnc2) == 442 && sizeof(CFTDZenqTransferFieldReqField::AccountPwdEnc2) == 3, "CFTDZenqTransferFieldReqField::AccountPwdEnc2 layout");
static_assert(offsetof(CFTDZenqTransferFieldReqField, AccountPwd2) == 445 && sizeof(CFTDZenqTransferFieldReqField::AccountPwd2) == 34, "CFTDZenqTransferFieldReqField::AccountPwd2 layout");
static_assert(offsetof(CFTDZenqTransferFieldReqField, Digest) == 479 && sizeof(CFTDZenqTransferFieldReqField::Digest) == 130, "CFTDZenqTransferFieldReqField::Digest layout");
static_assert(offsetof(CFTDZenqTransferFieldReqField, TradeAmount) == 616 && sizeof(CFTDZenqTransferFieldReqField::TradeAmount) == 8, "CFTDZenqTransferFieldReqField::TradeAmount layout");
static_assert(offsetof(CFTDZenqTransferFieldReqField, CurrentBalance) == 624 && sizeof(CFTDZenqTransferFieldReqField::CurrentBalance) == 8, "CFTDZenqTransferFieldReqField::CurrentBalance layout");
static_assert(offsetof(CFTDZenqTransferFieldReqField, UsableBalance) == 632 && sizeof(CFTDZenqTransferFieldReqField::UsableBalance) == 8, "CFTDZenqTransferFieldReqField::UsableBalance layout");
static_assert(offsetof(CFTDZenqTransferFieldReqField, WithdrawableBalance) == 640 && sizeof(CFTDZenqTransferFieldReqField::WithdrawableBalance) == 8, "CFTDZenqTransferFieldReqField::WithdrawableBalance layout");
static_assert(offsetof(CFTDZenqTransferFieldReqField, TradingDay) == 648 && sizeof(CFTDZenqTransferFieldReqField::TradingDay) == 10, "CFTDZenqTransferFieldReqField::TradingDay layout");
static_assert(offsetof(CFTDZenqTransferFieldReqField, UserID) == 658 && sizeof(CFTDZenqTransferFieldReqField::UserID) == 16, "CFTDZenqTransferFieldReqField::UserID layout");
static_assert(offsetof(CFTDZenqTransferFieldReqField, InvestorID) == 674 && sizeof(CFTDZenqTransferFieldReqField::InvestorID) == 19, "CFTDZenqTransferFieldReqField::InvestorID layout");
static_assert(offsetof(CFTDZenqTransferFieldReqField, RevReference) == 693 && sizeof(CFTDZenqTransferFieldReqField::RevReference) == 34, "CFTDZenqTransferFieldReqField::RevReference layout");

void RegisterField_CFTDZenqTransferFieldReqField() {
  BuildFtdDescribe(&CFTDZenqTransferFieldReqField::m_Describe, 0x3360, sizeof(CFTDZenqTransferFieldReqField), 720, "CFTDZenqTransferFieldReqField",
                   "\xD7\xAA\xD5\xCB\xC7\xEB\xC7\xF3", kMembers_CFTDZenqTransferFieldReqField, kCopies_CFTDZenqTransferFieldReqField);
  REGISTER_FIELD(CFTDZenqTransferFieldReqField);
}

// ---- CFTDZenqAccountFieldReqField (0x3361)
static constexpr TFieldMember kMembers_CFTDZenqAccountFieldReqField[] = {
    {MT_CHARS, 0, 0, 3, "TradeCode"},
    {MT_CHARS, 3, 3, 3, "TradeSource"},
    {MT_CHARS, 6, 6, 3, "BankType"},
    {MT_CHARS, 9, 9, 10, "BankID"},
    {MT_CHARS, 19, 19, 10, "BankBrchID"},
    {MT_CHARS, 29, 29, 3, "BrokerType"},
    {MT_CHARS, 32, 32, 11, "BrokerID"},
    {MT_CHARS, 43, 43, 16, "UserID"},
    {MT_CHARS, 59, 59, 19, "InvestorID"},
    {MT_CHARS, 78, 78, 10, "BrokerBranchID"},
    {MT_CHARS, 88, 88, 10, "TradeDate"},
    {MT_CHARS, 98, 98, 10, "TradeTime"},
    {MT_CHARS, 108, 108, 34, "SendSourceSerial"},
    {MT_CHARS, 142, 142, 34, "SendSourceReletedSerial"},
    {MT_CHARS, 176, 176, 5, "CurrencyID"},
    {MT_CHARS, 181, 181, 34, "CustomerName"},
    {MT_CHARS, 215, 215, 4, "IdCardType"},
    {MT_CHARS, 219, 219, 34, "IdentifiedCardNo"},
    {MT_CHARS, 253, 253, 3, "CustType"},
    {MT_CHARS, 256, 256, 27, "OrganCustNo"},
    {MT_CHARS, 283, 283, 34, "BankAccount"},
    {MT_CHARS, 317, 317, 4, "BankAccountType"},
    {MT_CHARS, 321, 321, 10, "BankBranchID"},
    {MT_CHARS, 331, 331, 3, "BankAccountPwdType1"},
    {MT_CHARS, 334, 334, 3, "BankAccountPwdEnc1"},
    {MT_CHARS, 337, 337, 34, "BankAccountPwd1"},
    {MT_CHARS, 371, 371, 3, "BankAccountPwdType2"},
    {MT_CHARS, 374, 374, 3, "BankAccountPwdEnc2"},
    {MT_CHARS, 377, 377, 34, "BankAccountPwd2"},
    {MT_CHARS, 411, 411, 13, "AccountID"},
    {MT_CHARS, 424, 424, 4, "AccountType"},
    {MT_CHARS, 428, 428, 3, "AccountPwdType1"},
    {MT_CHARS, 431, 431, 3, "AccountPwdEnc1"},
    {MT_CHARS, 434, 434, 34, "AccountPwd1"},
    {MT_CHARS, 468, 468, 3, "AccountPwdType2"},
    {MT_CHARS, 471, 471, 3, "AccountPwdEnc2"},
    {MT_CHARS, 474, 474, 34, "AccountPwd2"},
    {MT_CHARS, 508, 508, 130, "Digest"},
    {MT_CHARS, 638, 638, 10, "TradingDay"},
};
static constexpr TFieldCopy kCopies_CFTDZenqAccountFieldReqField[] = {
    {0, 0, 648, 0},
};
static_assert(sizeof(CFTDZenqAccountFieldReqField) == 648, "CFTDZenqAccountFieldReqField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqAccountFieldReqField) == 648, "CFTDZenqAccountFieldReqField wire size");
static_assert(offsetof(CFTDZenqAccountFieldReqField, TradeCode) == 0 && sizeof(CFTDZenqAccountFieldReqField::TradeCode) == 3, "CFTDZenqAccountFieldReqField::TradeCode layout");
static_assert(offsetof(CFTDZenqAccountFieldReqField, TradeSource) == 3 && sizeof(CFTDZenqAccountFieldReqField::TradeSource) == 3, "CFTDZenqAccountFieldReqField::TradeSource layout");
static_assert(offsetof(CFTDZenqAccountFieldReqField, BankType) == 6 && sizeof(CFTDZenqAccountFieldReqField::BankType) == 3, "CFTDZenqAccountFieldReqField::BankType layout");
static_assert(offsetof(CFTDZenqAccountFieldReqField, BankID) == 9 && sizeof(CFTDZenqAccountFieldReqField::BankID) == 10, "CFTDZenqAccountFieldReqField::BankID layout");
static_assert(offsetof(CFTDZenqAccountFieldReqField, BankBrchID) == 19 && sizeof(CFTDZenqAccountFieldReqField::BankBrchID) == 10, "CFTDZenqAccountFieldReqField::BankBrchID layout");
static_assert(offsetof(CFTDZenqAccountFieldReqField, BrokerType) == 29 && sizeof(CFTDZenqAccountFieldReqField::BrokerType) == 3, "CFTDZenqAccountFieldReqField::BrokerType layout");
static_assert(offsetof(CFTDZenqAccountFieldReqField, BrokerID) == 32 && sizeof(CFTDZenqAccountFieldReqField::BrokerID) == 11, "CFTDZenqAccountFieldReqField::BrokerID layout");
static_assert(offsetof(CFTDZenqAccountFieldReqField, UserID) == 43 && sizeof(CFTDZenqAccountFieldReqField::UserID) == 16, "CFTDZenqAccountFieldReqField::UserID layout");
static_assert(offsetof(CFTDZenqAccountFieldReqField, InvestorID) == 59 && sizeof(CFTDZenqAccountFieldReqField::InvestorID) == 19, "CFTDZenqAccountFieldReqField::InvestorID layout");
static_assert(offsetof(CFTDZenqAccountFieldReqField, BrokerBranchID) == 78 && sizeof(CFTDZenqAccountFieldReqField::BrokerBranchID) == 10, "CFTDZenqAccountFieldReqField::BrokerBranchID layout");
static_assert(offsetof(CFTDZenqAccountFieldReqField, TradeDate) == 88 && sizeof(CFTDZenqAccountFieldReqField::TradeDate) == 10, "CFTDZenqAccountFieldReqField::TradeDate layout");
static_assert(offsetof(CFTDZenqAccountFieldReqField, TradeTime) == 98 && sizeof(CFTDZenqAccountFieldReqField::TradeTime) == 10, "CFTDZenqAccountFieldReqField::TradeTime layout");
static_assert(offsetof(CFTDZenqAccountFieldReqField, SendSourceSerial) == 108 && sizeof(CFTDZenqAccountFieldReqField::SendSourceSerial) == 34, "CFTDZenqAccountFieldReqField::SendSourceSerial layout");
static_assert(offsetof(CFTDZenqAccountFieldReqField, SendSourceReletedSerial) == 142 && sizeof(CFTDZenqAccountFieldReqField::SendSourceReletedSerial) == 34, "CFTDZenqAccountFieldReqField::SendSourceReletedSerial layout");
static_assert(offsetof(CFTDZenqAccountFieldReqField, CurrencyID) == 176 && sizeof(CFTDZenqAccountFieldReqField::CurrencyID) == 5, "CFTDZenqAccountFieldReqField::CurrencyID layout");
static_assert(offsetof(CFTDZenqAccountFieldReqField, CustomerName) == 181 && sizeof(CFTDZenqAccountFieldReqField::CustomerName) == 34, "CFTDZenqAccountFieldReqField::CustomerName layout");
static_assert(offsetof(CFTDZenqAccountFieldReqField, IdCardType) == 215 && sizeof(CFTDZenqAccountFieldReqField::IdCardType) == 4, "CFTDZenqAccountFieldReqField::IdCardType layout");
static_assert(offsetof(CFTDZenqAccountFieldReqField, IdentifiedCardNo) == 219 && sizeof(CFTDZenqAccountFieldReqField::IdentifiedCardNo) == 34, "CFTDZenqAccountFieldReqField::IdentifiedCardNo layout");
static_assert(offsetof(CFTDZenqAccountFieldReqField, CustType) == 253 && sizeof(CFTDZenqAccountFieldReqField::CustType) == 3, "CFTDZenqAccountFieldReqField::CustType layout");
static_assert(offsetof(CFTDZenqAccountFieldReqField, OrganCustNo) == 256 && sizeof(CFTDZenqAccountFieldReqField::OrganCustNo) == 27, "CFTDZenqAccountFieldReqField::OrganCustNo layout");
static_assert(offsetof(CFTDZenqAccountFieldReqField, BankAccount) == 283 && sizeof(CFTDZenqAccountFieldReqField::BankAccount) == 34, "CFTDZenqAccountFieldReqField::BankAccount layout");
static_assert(offsetof(CFTDZenqAccountFieldReqField, BankAccountType) == 317 && sizeof(CFTDZenqAccountFieldReqField::BankAccountType) == 4, "CFTDZenqAccountFieldReqField::BankAccountType layout");
static_assert(offsetof(CFTDZenqAccountFieldReqField, BankBranchID) == 321 && sizeof(CFTDZenqAccountFieldReqField::BankBranchID) == 10, "CFTDZenqAccountFieldReqField::BankBranchID layout");
static_assert(offsetof(CFTDZenqAccountFieldReqField, BankAccountPwdType1) == 331 && sizeof(CFTDZenqAccountFieldReqField::BankAccountPwdType1) == 3, "CFTDZenqAccountFieldReqField::BankAccountPwdType1 layout");
static_assert(offsetof(CFTDZenqAccountFieldReqField, BankAccountPwdEnc1) == 334 && sizeof(CFTDZenqAccountFieldReqField::BankAccountPwdEnc1) == 3, "CFTDZenqAccountFieldReqField::BankAccountPwdEnc1 layout");
static_assert(offsetof(CFTDZenqAccountFieldReqField, BankAccountPwd1) == 337 && sizeof(CFTDZenqAccountFieldReqField::BankAccountPwd1) == 34, "CFTDZenqAccountFieldReqField::BankAccountPwd1 layout");
static_assert(offsetof(CFTDZenqAccountFieldReqField, BankAccountPwdType2) == 371 && sizeof(CFTDZenqAccountFieldReqField::BankAccountPwdType2) == 3, "CFTDZenqAccountFieldReqField::BankAccountPwdType2 layout");
static_assert(offsetof(CFTDZenqAccountFieldReqField, BankAccountPwdEnc2) == 374 && sizeof(CFTDZenqAccountFieldReqField::BankAccountPwdEnc2) == 3, "CFTDZenqAccountFieldReqField::BankAccountPwdEnc2 layout");
static_assert(offsetof(CFTDZenqAccountFieldReqField, BankAccountPwd2) == 377 && sizeof(CFTDZenqAccountFieldReqField::BankAccountPwd2) == 34, "CFTDZenqAccountFieldReqField::BankAccountPwd2 layout");
static_assert(offsetof(CFTDZenqAccountFieldReqField, AccountID) == 411 && sizeof(CFTDZenqAccountFieldReqField::AccountID) == 13, "CFTDZenqAccountFieldReqField::AccountID layout");
static_assert(offsetof(CFTDZenqAccountFieldReqField, AccountType) == 424 && sizeof(CFTDZenqAccountFieldReqField::AccountType) == 4, "CFTDZenqAccountFieldReqField::AccountType layout");
static_assert(offsetof(CFTDZenqAccountFieldReqField, AccountPwdType1) == 428 && sizeof(CFTDZenqAccountFieldReqField::AccountPwdType1) == 3, "CFTDZenqAccountFieldReqField::AccountPwdType1 layout");
static_assert(offsetof(CFTDZenqAccountFieldReqField, AccountPwdEnc1) == 431 && sizeof(CFTDZenqAccountFieldReqField::AccountPwdEnc1) == 3, "CFTDZenqAccountFieldReqField::AccountPwdEnc1 layout");
static_assert(offsetof(CFTDZenqAccountFieldReqField, AccountPwd1) == 434 && sizeof(CFTDZenqAccountFieldReqField::AccountPwd1) == 34, "CFTDZenqAccountFieldReqField::AccountPwd1 layout");
static_assert(offsetof(CFTDZenqAccountFieldReqField, AccountPwdType2) == 468 && sizeof(CFTDZenqAccountFieldReqField::AccountPwdType2) == 3, "CFTDZenqAccountFieldReqField::AccountPwdType2 layout");
static_assert(offsetof(CFTDZenqAccountFieldReqField, AccountPwdEnc2) == 471 && sizeof(CFTDZenqAccountFieldReqField::AccountPwdEnc2) == 3, "CFTDZenqAccountFieldReqField::AccountPwdEnc2 layout");
static_assert(offsetof(CFTDZenqAccountFieldReqField, AccountPwd2) == 474 && sizeof(CFTDZenqAccountFieldReqField::AccountPwd2) == 34, "CFTDZenqAccountFieldReqField::AccountPwd2 layout");
static_assert(offsetof(CFTDZenqAccountFieldReqField, Digest) == 508 && sizeof(CFTDZenqAccountFieldReqField::Digest) == 130, "CFTDZenqAccountFieldReqField::Digest layout");
static_assert(offsetof(CFTDZenqAccountFieldReqField, TradingDay) == 638 && sizeof(CFTDZenqAccountFieldReqField::TradingDay) == 10, "CFTDZenqAccountFieldReqField::TradingDay layout");

void RegisterField_CFTDZenqAccountFieldReqField() {
  BuildFtdDescribe(&CFTDZenqAccountFieldReqField::m_Describe, 0x3361, sizeof(CFTDZenqAccountFieldReqField), 648, "CFTDZenqAccountFieldReqField",
                   "\xB2\xE9\xD1\xAF\xD5\xCB\xBB\xA7\xD0\xC5\xCF\xA2\xC7\xEB\xC7\xF3", kMembers_CFTDZenqAccountFieldReqField, kCopies_CFTDZenqAccountFieldReqField);
  REGISTER_FIELD(CFTDZenqAccountFieldReqField);
}

// ---- CFTDZenqAccountFieldRspField (0x3362)
static constexpr TFieldMember kMembers_CFTDZenqAccountFieldRspField[] = {
    {MT_CHARS, 0, 0, 3, "TradeCode"},
    {MT_CHARS, 3, 3, 3, "TradeSource"},
    {MT_CHARS, 6, 6, 3, "BankType"},
    {MT_CHARS, 9, 9, 10, "BankID"},
    {MT_CHARS, 19, 19, 10, "BankBrchID"},
    {MT_CHARS, 29, 29, 3, "BrokerType"},
    {MT_CHARS, 32, 32, 11, "BrokerID"},
    {MT_CHARS, 43, 43, 16, "UserID"},
    {MT_CHARS, 59, 59, 19, "InvestorID"},
    {MT_CHARS, 78, 78, 10, "BrokerBranchID"},
    {MT_CHARS, 88, 88, 10, "TradeDate"},
    {MT_CHARS, 98, 98, 10, "TradeTime"},
    {MT_CHARS, 108, 108, 34, "SendSourceSerial"},
    {MT_CHARS, 142, 142, 34, "SendSourceReletedSerial"},
    {MT_CHARS, 176, 176, 5, "CurrencyID"},
    {MT_CHARS, 181, 181, 34, "CustomerName"},
    {MT_CHARS, 215, 215, 4, "IdCardType"},
    {MT_CHARS, 219, 219, 34, "IdentifiedCardNo"},
    {MT_CHARS, 253, 253, 3, "CustType"},
    {MT_CHARS, 256, 256, 27, "OrganCustNo"},
    {MT_CHARS, 283, 283, 34, "BankAccount"},
    {MT_CHARS, 317, 317, 4, "BankAccountType"},
    {MT_CHARS, 321, 321, 10, "BankBranchID"},
    {MT_CHARS, 331, 331, 3, "BankAccountPwdType1"},
    {MT_CHARS, 334, 334, 3, "BankAccountPwdEnc1"},
    {MT_CHARS, 337, 337, 34, "BankAccountPwd1"},
    {MT_CHARS, 371, 371, 3, "BankAccountPwdType2"},
    {MT_CHARS, 374, 374, 3, "BankAccountPwdEnc2"},
    {MT_CHARS, 377, 377, 34, "BankAccountPwd2"},
    {MT_CHARS, 411, 411, 13, "AccountID"},
    {MT_CHARS, 424, 424, 4, "AccountType"},
    {MT_CHARS, 428, 428, 3, "AccountPwdType1"},
    {MT_CHARS, 431, 431, 3, "AccountPwdEnc1"},
    {MT_CHARS, 434, 434, 34, "AccountPwd1"},
    {MT_CHARS, 468, 468, 3, "AccountPwdType2"},
    {MT_CHARS, 471, 471, 3, "AccountPwdEnc2"},
    {MT_CHARS, 474, 474, 34, "AccountPwd2"},
    {MT_CHARS, 508, 508, 130, "Digest"},
    {MT_CHARS, 638, 638, 10, "TradingDay"},
    {MT_CHARS, 648, 648, 11, "LogBrokerID"},
    {MT_CHARS, 659, 659, 16, "LogUserID"},
    {MT_DOUBLE, 680, 675, 8, "CurrentBalance"},
    {MT_DOUBLE, 688, 683, 8, "UsableBalance"},
    {MT_DOUBLE, 696, 691, 8, "WithdrawableBalance"},
    {MT_DOUBLE, 704, 699, 8, "FrozenBalance"},
};
static constexpr TFieldCopy kCopies_CFTDZenqAccountFieldRspField[] = {
    {0, 0, 675, 0},
    {680, 675, 8, 8},
    {688, 683, 8, 8},
    {696, 691, 8, 8},
    {704, 699, 8, 8},
};
static_assert(sizeof(CFTDZenqAccountFieldRspField) == 712, "CFTDZenqAccountFieldRspField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqAccountFieldRspField) == 707, "CFTDZenqAccountFieldRspField wire size");
static_assert(offsetof(CFTDZenqAccountFieldRspField, TradeCode) == 0 && sizeof(CFTDZenqAccountFieldRspField::TradeCode) == 3, "CFTDZenqAccountFieldRspField::TradeCode layout");
static_assert(offsetof(CFTDZenqAccountFieldRspField, TradeSource) == 3 && sizeof(CFTDZenqAccountFieldRspField::TradeSource) == 3, "CFTDZenqAccountFieldRspField::TradeSource layout");
static_assert(offsetof(CFTDZenqAccountFieldRspField, BankType) == 6 && sizeof(CFTDZenqAccountFieldRspField::BankType) == 3, "CFTDZenqAccountFieldRspField::BankType layout");
static_assert(offsetof(CFTDZenqAccountFieldRspField, BankID) == 9 && sizeof(CFTDZenqAccountFieldRspField::BankID) == 10, "CFTDZenqAccountFieldRspField::BankID layout");
static_assert(offsetof(CFTDZenqAccountFieldRspField, BankBrchID) == 19 && sizeof(CFTDZenqAccountFieldRspField::BankBrchID) == 10, "CFTDZenqAccountFieldRspField::BankBrchID layout");
static_assert(offsetof(CFTDZenqAccountFieldRspField, BrokerType) == 29 && sizeof(CFTDZenqAccountFieldRspField::BrokerType) == 3, "CFTDZenqAccountFieldRspField::BrokerType layout");
static_assert(offsetof(CFTDZenqAccountFieldRspField, BrokerID) == 32 && sizeof(CFTDZenqAccountFieldRspField::BrokerID) == 11, "CFTDZenqAccountFieldRspField::BrokerID layout");
static_assert(offsetof(CFTDZenqAccountFieldRspField, UserID) == 43 && sizeof(CFTDZenqAccountFieldRspField::UserID) == 16, "CFTDZenqAccountFieldRspField::UserID layout");
static_assert(offsetof(CFTDZenqAccountFieldRspField, InvestorID) == 59 && sizeof(CFTDZenqAccountFieldRspField::InvestorID) == 19, "CFTDZenqAccountFieldRspField::InvestorID layout");
static_assert(offsetof(CFTDZenqAccountFieldRspField, BrokerBranchID) == 78 && sizeof(CFTDZenqAccountFieldRspField::BrokerBranchID) == 10, "CFTDZenqAccountFieldRspField::BrokerBranchID layout");
static_assert(offsetof(CFTDZenqAccountFieldRspField, TradeDate) == 88 && sizeof(CFTDZenqAccountFieldRspField::TradeDate) == 10, "CFTDZenqAccountFieldRspField::TradeDate layout");
static_assert(offsetof(CFTDZenqAccountFieldRspField, TradeTime) == 98 && sizeof(CFTDZenqAccountFieldRspField::TradeTime) == 10, "CFTDZenqAccountFieldRspField::TradeTime layout");
static_assert(offsetof(CFTDZenqAccountFieldRspField, SendSourceSerial) == 108 && sizeof(CFTDZenqAccountFieldRspField::SendSourceSerial) == 34, "CFTDZenqAccountFieldRspField::SendSourceSerial layout");
static_assert(offsetof(CFTDZenqAccountFieldRspField, SendSourceReletedSerial) == 142 && sizeof(CFTDZenqAccountFieldRspField::SendSourceReletedSerial) == 34, "CFTDZenqAccountFieldRspField::SendSourceReletedSerial layout");
static_assert(offsetof(CFTDZenqAccountFieldRspField, CurrencyID) == 176 && sizeof(CFTDZenqAccountFieldRspField::CurrencyID) == 5, "CFTDZenqAccountFieldRspField::CurrencyID layout");
static_assert(offsetof(CFTDZenqAccountFieldRspField, CustomerName) == 181 && sizeof(CFTDZenqAccountFieldRspField::CustomerName) == 34, "CFTDZenqAccountFieldRspField::CustomerName layout");
static_assert(offsetof(CFTDZenqAccountFieldRspField, IdCardType) == 215 && sizeof(CFTDZenqAccountFieldRspField::IdCardType) == 4, "CFTDZenqAccountFieldRspField::IdCardType layout");
static_assert(offsetof(CFTDZenqAccountFieldRspField, IdentifiedCardNo) == 219 && sizeof(CFTDZenqAccountFieldRspField::IdentifiedCardNo) == 34, "CFTDZenqAccountFieldRspField::IdentifiedCardNo layout");
static_assert(offsetof(CFTDZenqAccountFieldRspField, CustType) == 253 && sizeof(CFTDZenqAccountFieldRspField::CustType) == 3, "CFTDZenqAccountFieldRspField::CustType layout");
static_assert(offsetof(CFTDZenqAccountFieldRspField, OrganCustNo) == 256 && sizeof(CFTDZenqAccountFieldRspField::OrganCustNo) == 27, "CFTDZenqAccountFieldRspField::OrganCustNo layout");
static_assert(offsetof(CFTDZenqAccountFieldRspField, BankAccount) == 283 && sizeof(CFTDZenqAccountFieldRspField::BankAccount) == 34, "CFTDZenqAccountFieldRspField::BankAccount layout");
static_assert(offsetof(CFTDZenqAccountFieldRspField, BankAccountType) == 317 && sizeof(CFTDZenqAccountFieldRspField::BankAccountType) == 4, "CFTDZenqAccountFieldRspField::BankAccountType layout");
static_assert(offsetof(CFTDZenqAccountFieldRspField, BankBranchID) == 321 && sizeof(CFTDZenqAccountFieldRspField::BankBranchID) == 10, "CFTDZenqAccountFieldRspField::BankBranchID layout");
static_assert(offsetof(CFTDZenqAccountFieldRspField, BankAccountPwdType1) == 331 && sizeof(CFTDZenqAccountFieldRspField::BankAccountPwdType1) == 3, "CFTDZenqAccountFieldRspField::BankAccountPwdType1 layout");
static_assert(offsetof(CFTDZenqAccountFieldRspField, BankAccountPwdEnc1) == 334 && sizeof(CFTDZenqAccountFieldRspField::BankAccountPwdEnc1) == 3, "CFTDZenqAccountFieldRspField::BankAccountPwdEnc1 layout");
static_assert(offsetof(CFTDZenqAccountFieldRspField, BankAccountPwd1) == 337 && sizeof(CFTDZenqAccountFieldRspField::BankAccountPwd1) == 34, "CFTDZenqAccountFieldRspField::BankAccountPwd1 layout");
static_assert(offsetof(CFTDZenqAccountFieldRspField, BankAccountPwdType2) == 371 && sizeof(CFTDZenqAccountFieldRspField::BankAccountPwdType2) == 3, "CFTDZenqAccountFieldRspField::BankAccountPwdType2 layout");
static_assert(offsetof(CFTDZenqAccountFieldRspField, BankAccountPwdEnc2) == 374 && sizeof(CFTDZenqAccountFieldRspField::BankAccountPwdEnc2) == 3, "CFTDZenqAccountFieldRspField::BankAccountPwdEnc2 layout");
static_assert(offsetof(CFTDZenqAccountFieldRspField, BankAccountPwd2) == 377 && sizeof(CFTDZenqAccountFieldRspField::BankAccountPwd2) == 34, "CFTDZenqAccountFieldRspField::BankAccountPwd2 layout");
static_assert(offsetof(CFTDZenqAccountFieldRspField, AccountID) == 411 && sizeof(CFTDZenqAccountFieldRspField::AccountID) == 13, "CFTDZenqAccountFieldRspField::AccountID layout");
static_assert(offsetof(CFTDZenqAccountFieldRspField, AccountType) == 424 && sizeof(CFTDZenqAccountFieldRspField::AccountType) == 4, "CFTDZenqAccountFieldRspField::AccountType layout");
static_assert(offsetof(CFTDZenqAccountFieldRspField, AccountPwdType1) == 428 && sizeof(CFTDZenqAccountFieldRspField::AccountPwdType1) == 3, "CFTDZenqAccountFieldRspField::AccountPwdType1 layout");
static_assert(offsetof(CFTDZenqAccountFieldRspField, AccountPwdEnc1) == 431 && sizeof(CFTDZenqAccountFieldRspField::AccountPwdEnc1) == 3, "CFTDZenqAccountFieldRspField::AccountPwdEnc1 layout");
static_assert(offsetof(CFTDZenqAccountFieldRspField, AccountPwd1) == 434 && sizeof(CFTDZenqAccountFieldRspField::AccountPwd1) == 34, "CFTDZenqAccountFieldRspField::AccountPwd1 layout");
static_assert(offsetof(CFTDZenqAccountFieldRspField, AccountPwdType2) == 468 && sizeof(CFTDZenqAccountFieldRspField::AccountPwdType2) == 3, "CFTDZenqAccountFieldRspField::AccountPwdType2 layout");
static_assert(offsetof(CFTDZenqAccountFieldRspField, AccountPwdEnc2) == 471 && sizeof(CFTDZenqAccountFieldRspField::AccountPwdEnc2) == 3, "CFTDZenqAccountFieldRspField::AccountPwdEnc2 layout");
static_assert(offsetof(CFTDZenqAccountFieldRspField, AccountPwd2) == 474 && sizeof(CFTDZenqAccountFieldRspField::AccountPwd2) == 34, "CFTDZenqAccountFieldRspField::AccountPwd2 layout");
static_assert(offsetof(CFTDZenqAccountFieldRspField, Digest) == 508 && sizeof(CFTDZenqAccountFieldRspField::Digest) == 130, "CFTDZenqAccountFieldRspField::Digest layout");
static_assert(offsetof(CFTDZenqAccountFieldRspField, TradingDay) == 638 && sizeof(CFTDZenqAccountFieldRspField::TradingDay) == 10, "CFTDZenqAccountFieldRspField::TradingDay layout");
static_assert(offsetof(CFTDZenqAccountFieldRspField, LogBrokerID) == 648 && sizeof(CFTDZenqAccountFieldRspField::LogBrokerID) == 11, "CFTDZenqAccountFieldRspField::LogBrokerID layout");
static_assert(offsetof(CFTDZenqAccountFieldRspField, LogUserID) == 659 && sizeof(CFTDZenqAccountFieldRspField::LogUserID) == 16, "CFTDZenqAccountFieldRspField::LogUserID layout");
static_assert(offsetof(CFTDZenqAccountFieldRspField, CurrentBalance) == 680 && sizeof(CFTDZenqAccountFieldRspField::CurrentBalance) == 8, "CFTDZenqAccountFieldRspField::CurrentBalance layout");
static_assert(offsetof(CFTDZenqAccountFieldRspField, UsableBalance) == 688 && sizeof(CFTDZenqAccountFieldRspField::UsableBalance) == 8, "CFTDZenqAccountFieldRspField::UsableBalance layout");
static_assert(offsetof(CFTDZenqAccountFieldRspField, WithdrawableBalance) == 696 && sizeof(CFTDZenqAccountFieldRspField::WithdrawableBalance) == 8, "CFTDZenqAccountFieldRspField::WithdrawableBalance layout");
static_assert(offsetof(CFTDZenqAccountFieldRspField, FrozenBalance) == 704 && sizeof(CFTDZenqAccountFieldRspField::FrozenBalance) == 8, "CFTDZenqAccountFieldRspField::FrozenBalance layout");

void RegisterField_CFTDZenqAccountFieldRspField() {
  BuildFtdDescribe(&CFTDZenqAccountFieldRspField::m_Describe, 0x3362, sizeof(CFTDZenqAccountFieldRspField), 707, "CFTDZenqAccountFieldRspField",
                   "\xB2\xE9\xD1\xAF\xD5\xCB\xBB\xA7\xD0\xC5\xCF\xA2\xC7\xEB\xC7\xF3\xD3\xA6\xB4\xF0", kMembers_CFTDZenqAccountFieldRspField, kCopies_CFTDZenqAccountFieldRspField);
  REGISTER_FIELD(CFTDZenqAccountFieldRspField);
}

// ---- CFTDZenqAccountFieldRtnField (0x3363)
static constexpr TFieldMember kMembers_CFTDZenqAccountFieldRtnField[] = {
    {MT_CHARS, 0, 0, 3, "TradeCode"},
    {MT_CHARS, 3, 3, 3, "TradeSource"},
    {MT_CHARS, 6, 6, 3, "BankType"},
    {MT_CHARS, 9, 9, 10, "BankID"},
    {MT_CHARS, 19, 19, 10, "BankBrchID"},
    {MT_CHARS, 29, 29, 3, "BrokerType"},
    {MT_CHARS, 32, 32, 11, "BrokerID"},
    {MT_CHARS, 43, 43, 16, "UserID"},
    {MT_CHARS, 59, 59, 19, "InvestorID"},
    {MT_CHARS, 78, 78, 10, "BrokerBranchID"},
    {MT_CHARS, 88, 88, 10, "TradeDate"},
    {MT_CHARS, 98, 98, 10, "TradeTime"},
    {MT_CHARS, 108, 108, 34, "SendSourceSerial"},
    {MT_CHARS, 142, 142, 34, "SendSourceReletedSerial"},
    {MT_CHARS, 176, 176, 5, "CurrencyID"},
    {MT_CHARS, 181, 181, 34, "CustomerName"},
    {MT_CHARS, 215, 215, 4, "IdCardType"},
    {MT_CHARS, 219, 219, 34, "IdentifiedCardNo"},
    {MT_CHARS, 253, 253, 3, "CustType"},
    {MT_CHARS, 256, 256, 27, "OrganCustNo"},
    {MT_CHARS, 283, 283, 34, "BankAccount"},
    {MT_CHARS, 317, 317, 4, "BankAccountType"},
    {MT_CHARS, 321, 321, 10, "BankBranchID"},
    {MT_CHARS, 331, 331, 3, "BankAccountPwdType1"},
    {MT_CHARS, 334, 334, 3, "BankAccountPwdEnc1"},
    {MT_CHARS, 337, 337, 34, "BankAccountPwd1"},
    {MT_CHARS, 371, 371, 3, "BankAccountPwdType2"},
    {MT_CHARS, 374, 374, 3, "BankAccountPwdEnc2"},
    {MT_CHARS, 377, 377, 34, "BankAccountPwd2"},
    {MT_CHARS, 411, 411, 13, "AccountID"},
    {MT_CHARS, 424, 424, 4, "AccountType"},
    {MT_CHARS, 428, 428, 3, "AccountPwdType1"},
    {MT_CHARS, 431, 431, 3, "AccountPwdEnc1"},
    {MT_CHARS, 434, 434, 34, "AccountPwd1"},
    {MT_CHARS, 468, 468, 3, "AccountPwdType2"},
    {MT_CHARS, 471, 471, 3, "AccountPwdEnc2"},
    {MT_CHARS, 474, 474, 34, "AccountPwd2"},
    {MT_CHARS, 508, 508, 130, "Digest"},
    {MT_CHARS, 638, 638, 10, "TradingDay"},
    {MT_CHARS, 648, 648, 11, "LogBrokerID"},
    {MT_CHARS, 659, 659, 16, "LogUserID"},
    {MT_DOUBLE, 680, 675, 8, "BankUseAmount"},
    {MT_DOUBLE, 688, 683, 8, "BankFetchAmount"},
};
static constexpr TFieldCopy kCopies_CFTDZenqAccountFieldRtnField[] = {
    {0, 0, 675, 0},
    {680, 675, 8, 8},
    {688, 683, 8, 8},
};
static_assert(sizeof(CFTDZenqAccountFieldRtnField) == 696, "CFTDZenqAccountFieldRtnField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqAccountFieldRtnField) == 691, "CFTDZenqAccountFieldRtnField wire size");
static_assert(offsetof(CFTDZenqAccountFieldRtnField, TradeCode) == 0 && sizeof(CFTDZenqAccountFieldRtnField::TradeCode) == 3, "CFTDZenqAccountFieldRtnField::TradeCode layout");
static_assert(offsetof(CFTDZenqAccountFieldRtnField, TradeSource) == 3 && sizeof(CFTDZenqAccountFieldRtnField::TradeSource) == 3, "CFTDZenqAccountFieldRtnField::TradeSource layout");
static_assert(offsetof(CFTDZenqAccountFieldRtnField, BankType) == 6 && sizeof(CFTDZenqAccountFieldRtnField::BankType) == 3, "CFTDZenqAccountFieldRtnField::BankType layout");
static_assert(offsetof(CFTDZenqAccountFieldRtnField, BankID) == 9 && sizeof(CFTDZenqAccountFieldRtnField::BankID) == 10, "CFTDZenqAccountFieldRtnField::BankID layout");
static_assert(offsetof(CFTDZenqAccountFieldRtnField, BankBrchID) == 19 && sizeof(CFTDZenqAccountFieldRtnField::BankBrchID) == 10, "CFTDZenqAccountFieldRtnField::BankBrchID layout");
static_assert(offsetof(CFTDZenqAccountFieldRtnField, BrokerType) == 29 && sizeof(CFTDZenqAccountFieldRtnField::BrokerType) == 3, "CFTDZenqAccountFieldRtnField::BrokerType layout");
static_assert(offsetof(CFTDZenqAccountFieldRtnField, BrokerID) == 32 && sizeof(CFTDZenqAccountFieldRtnField::BrokerID) == 11, "CFTDZenqAccountFieldRtnField::BrokerID layout");
static_assert(offsetof(CFTDZenqAccountFieldRtnField, UserID) == 43 && sizeof(CFTDZenqAccountFieldRtnField::UserID) == 16, "CFTDZenqAccountFieldRtnField::UserID layout");
static_assert(offsetof(CFTDZenqAccountFieldRtnField, InvestorID) == 59 && sizeof(CFTDZenqAccountFieldRtnField::InvestorID) == 19, "CFTDZenqAccountFieldRtnField::InvestorID layout");
static_assert(offsetof(CFTDZenqAccountFieldRtnField, BrokerBranchID) == 78 && sizeof(CFTDZenqAccountFieldRtnField::BrokerBranchID) == 10, "CFTDZenqAccountFieldRtnField::BrokerBranchID layout");
static_assert(offsetof(CFTDZenqAccountFieldRtnField, TradeDate) == 88 && sizeof(CFTDZenqAccountFieldRtnField::TradeDate) == 10, "CFTDZenqAccountFieldRtnField::TradeDate layout");
static_assert(offsetof(CFTDZenqAccountFieldRtnField, TradeTime) == 98 && sizeof(CFTDZenqAccountFieldRtnField::TradeTime) == 10, "CFTDZenqAccountFieldRtnField::TradeTime layout");
static_assert(offsetof(CFTDZenqAccountFieldRtnField, SendSourceSerial) == 108 && sizeof(CFTDZenqAccountFieldRtnField::SendSourceSerial) == 34, "CFTDZenqAccountFieldRtnField::SendSourceSerial layout");
static_assert(offsetof(CFTDZenqAccountFieldRtnField, SendSourceReletedSerial) == 142 && sizeof(CFTDZenqAccountFieldRtnField::SendSourceReletedSerial) == 34, "CFTDZenqAccountFieldRtnField::SendSourceReletedSerial layout");
static_assert(offsetof(CFTDZenqAccountFieldRtnField, CurrencyID) == 176 && sizeof(CFTDZenqAccountFieldRtnField::CurrencyID) == 5, "CFTDZenqAccountFieldRtnField::CurrencyID layout");
static_assert(offsetof(CFTDZenqAccountFieldRtnField, CustomerName) == 181 && sizeof(CFTDZenqAccountFieldRtnField::CustomerName) == 34, "CFTDZenqAccountFieldRtnField::CustomerName layout");
static_assert(offsetof(CFTDZenqAccountFieldRtnField, IdCardType) == 215 && sizeof(CFTDZenqAccountFieldRtnField::IdCardType) == 4, "CFTDZenqAccountFieldRtnField::IdCardType layout");
static_assert(offsetof(CFTDZenqAccountFieldRtnField, IdentifiedCardNo) == 219 && sizeof(CFTDZenqAccountFieldRtnField::IdentifiedCardNo) == 34, "CFTDZenqAccountFieldRtnField::IdentifiedCardNo layout");
static_assert(offsetof(CFTDZenqAccountFieldRtnField, CustType) == 253 && sizeof(CFTDZenqAccountFieldRtnField::CustType) == 3, "CFTDZenqAccountFieldRtnField::CustType layout");
static_assert(offsetof(CFTDZenqAccountFieldRtnField, OrganCustNo) == 256 && sizeof(CFTDZenqAccountFieldRtnField::OrganCustNo) == 27, "CFTDZenqAccountFieldRtnField::OrganCustNo layout");
static_assert(offsetof(CFTDZenqAccountFieldRtnField, BankAccount) == 283 && sizeof(CFTDZenqAccountFieldRtnField::BankAccount) == 34, "CFTDZenqAccountFieldRtnField::BankAccount layout");
static_assert(offsetof(CFTDZenqAccountFieldRtnField, BankAccountType) == 317 && sizeof(CFTDZenqAccountFieldRtnField::BankAccountType) == 4, "CFTDZenqAccountFieldRtnField::BankAccountType layout");
static_assert(offsetof(CFTDZenqAccountFieldRtnField, BankBranchID) == 321 && sizeof(CFTDZenqAccountFieldRtnField::BankBranchID) == 10, "CFTDZenqAccountFieldRtnField::BankBranchID layout");
static_assert(offsetof(CFTDZenqAccountFieldRtnField, BankAccountPwdType1) == 331 && sizeof(CFTDZenqAccountFieldRtnField::BankAccountPwdType1) == 3, "CFTDZenqAccountFieldRtnField::BankAccountPwdType1 layout");
static_assert(offsetof(CFTDZenqAccountFieldRtnField, BankAccountPwdEnc1) == 334 && sizeof(CFTDZenqAccountFieldRtnField::BankAccountPwdEnc1) == 3, "CFTDZenqAccountFieldRtnField::BankAccountPwdEnc1 layout");
static_assert(offsetof(CFTDZenqAccountFieldRtnField, BankAccountPwd1) == 337 && sizeof(CFTDZenqAccountFieldRtnField::BankAccountPwd1) == 34, "CFTDZenqAccountFieldRtnField::BankAccountPwd1 layout");
static_assert(offsetof(CFTDZenqAccountFieldRtnField, BankAccountPwdType2) == 371 && sizeof(CFTDZenqAccountFieldRtnField::BankAccountPwdType2) == 3, "CFTDZenqAccountFieldRtnField::BankAccountPwdType2 layout");
static_assert(offsetof(CFTDZenqAccountFieldRtnField, BankAccountPwdEnc2) == 374 && sizeof(CFTDZenqAccountFieldRtnField::BankAccountPwdEnc2) == 3, "CFTDZenqAccountFieldRtnField::BankAccountPwdEnc2 layout");
static_assert(offsetof(CFTDZenqAccountFieldRtnField, BankAccountPwd2) == 377 && sizeof(CFTDZenqAccountFieldRtnField::BankAccountPwd2) == 34, "CFTDZenqAccountFieldRtnField::BankAccountPwd2 layout");
static_assert(offsetof(CFTDZenqAccountFieldRtnField, AccountID) == 411 && sizeof(CFTDZenqAccountFieldRtnField::AccountID) == 13, "CFTDZenqAccountFieldRtnField::AccountID layout");
static_assert(offsetof(CFTDZenqAccountFieldRtnField, AccountType) == 424 && sizeof(CFTDZenqAccountFieldRtnField::AccountType) == 4, "CFTDZenqAccountFieldRtnField::AccountType layout");
static_assert(offsetof(CFTDZenqAccountFieldRtnField, AccountPwdType1) == 428 && sizeof(CFTDZenqAccountFieldRtnField::AccountPwdType1) == 3, "CFTDZenqAccountFieldRtnField::AccountPwdType1 layout");
static_assert(offsetof(CFTDZenqAccountFieldRtnField, AccountPwdEnc1) == 431 && sizeof(CFTDZenqAccountFieldRtnField::AccountPwdEnc1) == 3, "CFTDZenqAccountFieldRtnField::AccountPwdEnc1 layout");
static_assert(offsetof(CFTDZenqAccountFieldRtnField, AccountPwd1) == 434 && sizeof(CFTDZenqAccountFieldRtnField::AccountPwd1) == 34, "CFTDZenqAccountFieldRtnField::AccountPwd1 layout");
static_assert(offsetof(CFTDZenqAccountFieldRtnField, AccountPwdType2) == 468 && sizeof(CFTDZenqAccountFieldRtnField::AccountPwdType2) == 3, "CFTDZenqAccountFieldRtnField::AccountPwdType2 layout");
static_assert(offsetof(CFTDZenqAccountFieldRtnField, AccountPwdEnc2) == 471 && sizeof(CFTDZenqAccountFieldRtnField::AccountPwdEnc2) == 3, "CFTDZenqAccountFieldRtnField::AccountPwdEnc2 layout");
static_assert(offsetof(CFTDZenqAccountFieldRtnField, AccountPwd2) == 474 && sizeof(CFTDZenqAccountFieldRtnField::AccountPwd2) == 34, "CFTDZenqAccountFieldRtnField::AccountPwd2 layout");
static_assert(offsetof(CFTDZenqAccountFieldRtnField, Digest) == 508 && sizeof(CFTDZenqAccountFieldRtnField::Digest) == 130, "CFTDZenqAccountFieldRtnField::Digest layout");
static_assert(offsetof(CFTDZenqAccountFieldRtnField, TradingDay) == 638 && sizeof(CFTDZenqAccountFieldRtnField::TradingDay) == 10, "CFTDZenqAccountFieldRtnField::TradingDay layout");
static_assert(offsetof(CFTDZenqAccountFieldRtnField, LogBrokerID) == 648 && sizeof(CFTDZenqAccountFieldRtnField::LogBrokerID) == 11, "CFTDZenqAccountFieldRtnField::LogBrokerID layout");
static_assert(offsetof(CFTDZenqAccountFieldRtnField, LogUserID) == 659 && sizeof(CFTDZenqAccountFieldRtnField::LogUserID) == 16, "CFTDZenqAccountFieldRtnField::LogUserID layout");
static_assert(offsetof(CFTDZenqAccountFieldRtnField, BankUseAmount) == 680 && sizeof(CFTDZenqAccountFieldRtnField::BankUseAmount) == 8, "CFTDZenqAccountFieldRtnField::BankUseAmount layout");
static_assert(offsetof(CFTDZenqAccountFieldRtnField, BankFetchAmount) == 688 && sizeof(CFTDZenqAccountFieldRtnField::BankFetchAmount) == 8, "CFTDZenqAccountFieldRtnField::BankFetchAmount layout");

void RegisterField_CFTDZenqAccountFieldRtnField() {
  BuildFtdDescribe(&CFTDZenqAccountFieldRtnField::m_Describe, 0x3363, sizeof(CFTDZenqAccountFieldRtnField), 691, "CFTDZenqAccountFieldRtnField",
                   "\xB2\xE9\xD1\xAF\xD5\xCB\xBB\xA7\xD0\xC5\xCF\xA2\xCD\xA8\xD6\xAA", kMembers_CFTDZenqAccountFieldRtnField, kCopies_CFTDZenqAccountFieldRtnField);
  REGISTER_FIELD(CFTDZenqAccountFieldRtnField);
}

// ---- CFTDZenqSignUpOrCancleAccountReqFieldField (0x3365)
static constexpr TFieldMember kMembers_CFTDZenqSignUpOrCancleAccountReqFieldField[] = {
    {MT_CHARS, 0, 0, 3, "TradeCode"},
    {MT_CHARS, 3, 3, 3, "TradeSource"},
    {MT_CHARS, 6, 6, 3, "BankType"},
    {MT_CHARS, 9, 9, 10, "BankID"},
    {MT_CHARS, 19, 19, 10, "BankBrchID"},
    {MT_CHARS, 29, 29, 3, "BrokerType"},
    {MT_CHARS, 32, 32, 11, "BrokerID"},
    {MT_CHARS, 43, 43, 10, "BrokerBranchID"},
    {MT_CHARS, 53, 53, 10, "TradeDate"},
    {MT_CHARS, 63, 63, 10, "TradeTime"},
    {MT_CHARS, 73, 73, 34, "SendSourceSerial"},
    {MT_CHARS, 107, 107, 34, "SendSourceReletedSerial"},
    {MT_CHARS, 141, 141, 5, "CurrencyID"},
    {MT_CHARS, 146, 146, 34, "CustomerName"},
    {MT_CHARS, 180, 180, 4, "IdCardType"},
    {MT_CHARS, 184, 184, 34, "IdentifiedCardNo"},
    {MT_CHARS, 218, 218, 3, "CustType"},
    {MT_CHARS, 221, 221, 27, "OrganCustNo"},
    {MT_CHARS, 248, 248, 34, "BankAccount"},
    {MT_CHARS, 282, 282, 4, "BankAccountType"},
    {MT_CHARS, 286, 286, 10, "BankBranchID"},
    {MT_CHARS, 296, 296, 3, "BankAccountPwdType1"},
    {MT_CHARS, 299, 299, 3, "BankAccountPwdEnc1"},
    {MT_CHARS, 302, 302, 34, "BankAccountPwd1"},
    {MT_CHARS, 336, 336, 3, "BankAccountPwdType2"},
    {MT_CHARS, 339, 339, 3, "BankAccountPwdEnc2"},
    {MT_CHARS, 342, 342, 34, "BankAccountPwd2"},
    {MT_CHARS, 376, 376, 13, "AccountID"},
    {MT_CHARS, 389, 389, 4, "AccountType"},
    {MT_CHARS, 393, 393, 3, "AccountPwdType1"},
    {MT_CHARS, 396, 396, 3, "AccountPwdEnc1"},
    {MT_CHARS, 399, 399, 34, "AccountPwd1"},
    {MT_CHARS, 433, 433, 3, "AccountPwdType2"},
    {MT_CHARS, 436, 436, 3, "AccountPwdEnc2"},
    {MT_CHARS, 439, 439, 34, "AccountPwd2"},
    {MT_CHARS, 473, 473, 130, "Digest"},
    {MT_CHARS, 603, 603, 10, "TradingDay"},
    {MT_CHARS, 613, 613, 16, "UserID"},
    {MT_CHARS, 629, 629, 19, "InvestorID"},
    {MT_CHARS, 648, 648, 3, "Gender"},
    {MT_CHARS, 651, 651, 5, "CountryCode"},
    {MT_CHARS, 656, 656, 66, "Address"},
    {MT_CHARS, 722, 722, 10, "ZipCode"},
    {MT_CHARS, 732, 732, 18, "Telephone"},
    {MT_CHARS, 750, 750, 18, "MobilePhone"},
    {MT_CHARS, 768, 768, 18, "Fax"},
    {MT_CHARS, 786, 786, 66, "EMail"},
    {MT_CHARS, 852, 852, 18, "Bp"},
    {MT_CHARS, 870, 870, 66, "BankAccountName"},
    {MT_CHARS, 936, 936, 3, "BankAccountStatus"},
    {MT_CHARS, 939, 939, 10, "BankAccountRegisterDate"},
    {MT_CHARS, 949, 949, 10, "BankAccountValidDate"},
    {MT_CHARS, 959, 959, 66, "AccountName"},
    {MT_CHARS, 1025, 1025, 3, "AccountStatus"},
    {MT_CHARS, 1028, 1028, 10, "AccountRegisterDate"},
    {MT_CHARS, 1038, 1038, 10, "AccountValidDate"},
    {MT_CHARS, 1048, 1048, 3, "CashExCode"},
    {MT_CHARS, 1051, 1051, 34, "BookSeq"},
    {MT_DOUBLE, 1088, 1085, 8, "CurrentBalance"},
};
static constexpr TFieldCopy kCopies_CFTDZenqSignUpOrCancleAccountReqFieldField[] = {
    {0, 0, 1085, 0},
    {1088, 1085, 8, 8},
};
static_assert(sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField) == 1096, "CFTDZenqSignUpOrCancleAccountReqFieldField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqSignUpOrCancleAccountReqFieldField) == 1093, "CFTDZenqSignUpOrCancleAccountReqFieldField wire size");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, TradeCode) == 0 && sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::TradeCode) == 3, "CFTDZenqSignUpOrCancleAccountReqFieldField::TradeCode layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, TradeSource) == 3 && sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::TradeSource) == 3, "CFTDZenqSignUpOrCancleAccountReqFieldField::TradeSource layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, BankType) == 6 && sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::BankType) == 3, "CFTDZenqSignUpOrCancleAccountReqFieldField::BankType layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, BankID) == 9 && sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::BankID) == 10, "CFTDZenqSignUpOrCancleAccountReqFieldField::BankID layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, BankBrchID) == 19 && sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::BankBrchID) == 10, "CFTDZenqSignUpOrCancleAccountReqFieldField::BankBrchID layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, BrokerType) == 29 && sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::BrokerType) == 3, "CFTDZenqSignUpOrCancleAccountReqFieldField::BrokerType layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, BrokerID) == 32 && sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::BrokerID) == 11, "CFTDZenqSignUpOrCancleAccountReqFieldField::BrokerID layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, BrokerBranchID) == 43 && sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::BrokerBranchID) == 10, "CFTDZenqSignUpOrCancleAccountReqFieldField::BrokerBranchID layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, TradeDate) == 53 && sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::TradeDate) == 10, "CFTDZenqSignUpOrCancleAccountReqFieldField::TradeDate layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, TradeTime) == 63 && sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::TradeTime) == 10, "CFTDZenqSignUpOrCancleAccountReqFieldField::TradeTime layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, SendSourceSerial) == 73 && sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::SendSourceSerial) == 34, "CFTDZenqSignUpOrCancleAccountReqFieldField::SendSourceSerial layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, SendSourceReletedSerial) == 107 && sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::SendSourceReletedSerial) == 34, "CFTDZenqSignUpOrCancleAccountReqFieldField::SendSourceReletedSerial layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, CurrencyID) == 141 && sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::CurrencyID) == 5, "CFTDZenqSignUpOrCancleAccountReqFieldField::CurrencyID layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, CustomerName) == 146 && sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::CustomerName) == 34, "CFTDZenqSignUpOrCancleAccountReqFieldField::CustomerName layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, IdCardType) == 180 && sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::IdCardType) == 4, "CFTDZenqSignUpOrCancleAccountReqFieldField::IdCardType layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, IdentifiedCardNo) == 184 && sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::IdentifiedCardNo) == 34, "CFTDZenqSignUpOrCancleAccountReqFieldField::IdentifiedCardNo layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, CustType) == 218 && sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::CustType) == 3, "CFTDZenqSignUpOrCancleAccountReqFieldField::CustType layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, OrganCustNo) == 221 && sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::OrganCustNo) == 27, "CFTDZenqSignUpOrCancleAccountReqFieldField::OrganCustNo layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, BankAccount) == 248 && sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::BankAccount) == 34, "CFTDZenqSignUpOrCancleAccountReqFieldField::BankAccount layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, BankAccountType) == 282 && sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::BankAccountType) == 4, "CFTDZenqSignUpOrCancleAccountReqFieldField::BankAccountType layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, BankBranchID) == 286 && sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::BankBranchID) == 10, "CFTDZenqSignUpOrCancleAccountReqFieldField::BankBranchID layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, BankAccountPwdType1) == 296 && sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::BankAccountPwdType1) == 3, "CFTDZenqSignUpOrCancleAccountReqFieldField::BankAccountPwdType1 layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, BankAccountPwdEnc1) == 299 && sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::BankAccountPwdEnc1) == 3, "CFTDZenqSignUpOrCancleAccountReqFieldField::BankAccountPwdEnc1 layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, BankAccountPwd1) == 302 && sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::BankAccountPwd1) == 34, "CFTDZenqSignUpOrCancleAccountReqFieldField::BankAccountPwd1 layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, BankAccountPwdType2) == 336 && sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::BankAccountPwdType2) == 3, "CFTDZenqSignUpOrCancleAccountReqFieldField::BankAccountPwdType2 layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, BankAccountPwdEnc2) == 339 && sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::BankAccountPwdEnc2) == 3, "CFTDZenqSignUpOrCancleAccountReqFieldField::BankAccountPwdEnc2 layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, BankAccountPwd2) == 342 && sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::BankAccountPwd2) == 34, "CFTDZenqSignUpOrCancleAccountReqFieldField::BankAccountPwd2 layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, AccountID) == 376 && sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::AccountID) == 13, "CFTDZenqSignUpOrCancleAccountReqFieldField::AccountID layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, AccountType) == 389 && sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::AccountType) == 4, "CFTDZenqSignUpOrCancleAccountReqFieldField::AccountType layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, AccountPwdType1) == 393 && sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::AccountPwdType1) == 3, "CFTDZenqSignUpOrCancleAccountReqFieldField::AccountPwdType1 layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, AccountPwdEnc1) == 396 && sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::AccountPwdEnc1) == 3, "CFTDZenqSignUpOrCancleAccountReqFieldField::AccountPwdEnc1 layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, AccountPwd1) == 399 && sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::AccountPwd1) == 34, "CFTDZenqSignUpOrCancleAccountReqFieldField::AccountPwd1 layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, AccountPwdType2) == 433 && sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::AccountPwdType2) == 3, "CFTDZenqSignUpOrCancleAccountReqFieldField::AccountPwdType2 layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, AccountPwdEnc2) == 436 && sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::AccountPwdEnc2) == 3, "CFTDZenqSignUpOrCancleAccountReqFieldField::AccountPwdEnc2 layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, AccountPwd2) == 439 && sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::AccountPwd2) == 34, "CFTDZenqSignUpOrCancleAccountReqFieldField::AccountPwd2 layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, Digest) == 473 && sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::Digest) == 130, "CFTDZenqSignUpOrCancleAccountReqFieldField::Digest layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, TradingDay) == 603 && sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::TradingDay) == 10, "CFTDZenqSignUpOrCancleAccountReqFieldField::TradingDay layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, UserID) == 613 && sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::UserID) == 16, "CFTDZenqSignUpOrCancleAccountReqFieldField::UserID layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, InvestorID) == 629 && sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::InvestorID) == 19, "CFTDZenqSignUpOrCancleAccountReqFieldField::InvestorID layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, Gender) == 648 && sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::Gender) == 3, "CFTDZenqSignUpOrCancleAccountReqFieldField::Gender layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, CountryCode) == 651 && sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::CountryCode) == 5, "CFTDZenqSignUpOrCancleAccountReqFieldField::CountryCode layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, Address) == 656 && sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::Address) == 66, "CFTDZenqSignUpOrCancleAccountReqFieldField::Address layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, ZipCode) == 722 && sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::ZipCode) == 10, "CFTDZenqSignUpOrCancleAccountReqFieldField::ZipCode layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, Telephone) == 732 && sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::Telephone) == 18, "CFTDZenqSignUpOrCancleAccountReqFieldField::Telephone layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, MobilePhone) == 750 && sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::MobilePhone) == 18, "CFTDZenqSignUpOrCancleAccountReqFieldField::MobilePhone layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, Fax) == 768 && sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::Fax) == 18, "CFTDZenqSignUpOrCancleAccountReqFieldField::Fax layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, EMail) == 786 && sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::EMail) == 66, "CFTDZenqSignUpOrCancleAccountReqFieldField::EMail layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, Bp) == 852 && sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::Bp) == 18, "CFTDZenqSignUpOrCancleAccountReqFieldField::Bp layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, BankAccountName) == 870 && sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::BankAccountName) == 66, "CFTDZenqSignUpOrCancleAccountReqFieldField::BankAccountName layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, BankAccountStatus) == 936 && sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::BankAccountStatus) == 3, "CFTDZenqSignUpOrCancleAccountReqFieldField::BankAccountStatus layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, BankAccountRegisterDate) == 939 && sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::BankAccountRegisterDate) == 10, "CFTDZenqSignUpOrCancleAccountReqFieldField::BankAccountRegisterDate layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, BankAccountValidDate) == 949 && sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::BankAccountValidDate) == 10, "CFTDZenqSignUpOrCancleAccountReqFieldField::BankAccountValidDate layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, AccountName) == 959 && sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::AccountName) == 66, "CFTDZenqSignUpOrCancleAccountReqFieldField::AccountName layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, AccountStatus) == 1025 && sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::AccountStatus) == 3, "CFTDZenqSignUpOrCancleAccountReqFieldField::AccountStatus layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, AccountRegisterDate) == 1028 && sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::AccountRegisterDate) == 10, "CFTDZenqSignUpOrCancleAccountReqFieldField::AccountRegisterDate layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, AccountValidDate) == 1038 && sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::AccountValidDate) == 10, "CFTDZenqSignUpOrCancleAccountReqFieldField::AccountValidDate layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, CashExCode) == 1048 && sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::CashExCode) == 3, "CFTDZenqSignUpOrCancleAccountReqFieldField::CashExCode layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, BookSeq) == 1051 && sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::BookSeq) == 34, "CFTDZenqSignUpOrCancleAccountReqFieldField::BookSeq layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountReqFieldField, CurrentBalance) == 1088 && sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField::CurrentBalance) == 8, "CFTDZenqSignUpOrCancleAccountReqFieldField::CurrentBalance layout");

void RegisterField_CFTDZenqSignUpOrCancleAccountReqFieldField() {
  BuildFtdDescribe(&CFTDZenqSignUpOrCancleAccountReqFieldField::m_Describe, 0x3365, sizeof(CFTDZenqSignUpOrCancleAccountReqFieldField), 1093, "CFTDZenqSignUpOrCancleAccountReqFieldField",
                   "\xD2\xF8\xC6\xDA\xBF\xAA\xCF\xFA\xBB\xA7\xC7\xEB\xC7\xF3\xD0\xC5\xCF\xA2", kMembers_CFTDZenqSignUpOrCancleAccountReqFieldField, kCopies_CFTDZenqSignUpOrCancleAccountReqFieldField);
  REGISTER_FIELD(CFTDZenqSignUpOrCancleAccountReqFieldField);
}

// ---- CFTDZenqChangeAccountReqFieldField (0x3366)
static constexpr TFieldMember kMembers_CFTDZenqChangeAccountReqFieldField[] = {
    {MT_CHARS, 0, 0, 3, "TradeCode"},
    {MT_CHARS, 3, 3, 3, "TradeSource"},
    {MT_CHARS, 6, 6, 3, "BankType"},
    {MT_CHARS, 9, 9, 10, "BankID"},
    {MT_CHARS, 19, 19, 10, "BankBrchID"},
    {MT_CHARS, 29, 29, 3, "BrokerType"},
    {MT_CHARS, 32, 32, 11, "BrokerID"},
    {MT_CHARS, 43, 43, 10, "BrokerBranchID"},
    {MT_CHARS, 53, 53, 10, "TradeDate"},
    {MT_CHARS, 63, 63, 10, "TradeTime"},
    {MT_CHARS, 73, 73, 34, "SendSourceSerial"},
    {MT_CHARS, 107, 107, 34, "SendSourceReletedSerial"},
    {MT_CHARS, 141, 141, 5, "CurrencyID"},
    {MT_CHARS, 146, 146, 34, "CustomerName"},
    {MT_CHARS, 180, 180, 4, "IdCardType"},
    {MT_CHARS, 184, 184, 34, "IdentifiedCardNo"},
    {MT_CHARS, 218, 218, 3, "CustType"},
    {MT_CHARS, 221, 221, 27, "OrganCustNo"},
    {MT_CHARS, 248, 248, 34, "OldBankAccount"},
    {MT_CHARS, 282, 282, 4, "OldBankAccountType"},
    {MT_CHARS, 286, 286, 10, "OldBankBranchID"},
    {MT_CHARS, 296, 296, 3, "OldBankAccountPwdType1"},
    {MT_CHARS, 299, 299, 3, "OldBankAccountPwdEnc1"},
    {MT_CHARS, 302, 302, 34, "OldBankAccountPwd1"},
    {MT_CHARS, 336, 336, 3, "OldBankAccountPwdType2"},
    {MT_CHARS, 339, 339, 3, "OldBankAccountPwdEnc2"},
    {MT_CHARS, 342, 342, 34, "OldBankAccountPwd2"},
    {MT_CHARS, 376, 376, 66, "OldBankAccountName"},
    {MT_CHARS, 442, 442, 3, "OldBankAccountStatus"},
    {MT_CHARS, 445, 445, 10, "OldBankAccountRegisterDate"},
    {MT_CHARS, 455, 455, 10, "OldBankAccountValidDate"},
    {MT_CHARS, 465, 465, 34, "NewBankAccount"},
    {MT_CHARS, 499, 499, 4, "NewBankAccountType"},
    {MT_CHARS, 503, 503, 10, "NewBankBranchID"},
    {MT_CHARS, 513, 513, 3, "NewBankAccountPwdType1"},
    {MT_CHARS, 516, 516, 3, "NewBankAccountPwdEnc1"},
    {MT_CHARS, 519, 519, 34, "NewBankAccountPwd1"},
    {MT_CHARS, 553, 553, 3, "NewBankAccountPwdType2"},
    {MT_CHARS, 556, 556, 3, "NewBankAccountPwdEnc2"},
    {MT_CHARS, 559, 559, 34, "NewBankAccountPwd2"},
    {MT_CHARS, 593, 593, 66, "NewBankAccountName"},
    {MT_CHARS, 659, 659, 3, "NewBankAccountStatus"},
    {MT_CHARS, 662, 662, 10, "NewBankAccountRegisterDate"},
    {MT_CHARS, 672, 672, 10, "NewBankAccountValidDate"},
    {MT_CHARS, 682, 682, 13, "AccountID"},
    {MT_CHARS, 695, 695, 4, "AccountType"},
    {MT_CHARS, 699, 699, 3, "AccountPwdType1"},
    {MT_CHARS, 702, 702, 3, "AccountPwdEnc1"},
    {MT_CHARS, 705, 705, 34, "AccountPwd1"},
    {MT_CHARS, 739, 739, 3, "AccountPwdType2"},
    {MT_CHARS, 742, 742, 3, "AccountPwdEnc2"},
    {MT_CHARS, 745, 745, 34, "AccountPwd2"},
    {MT_CHARS, 779, 779, 10, "TradingDay"},
    {MT_CHARS, 789, 789, 16, "UserID"},
    {MT_CHARS, 805, 805, 19, "InvestorID"},
    {MT_CHARS, 824, 824, 3, "Gender"},
    {MT_CHARS, 827, 827, 5, "CountryCode"},
    {MT_CHARS, 832, 832, 66, "Address"},
    {MT_CHARS, 898, 898, 10, "ZipCode"},
    {MT_CHARS, 908, 908, 18, "Telephone"},
    {MT_CHARS, 926, 926, 18, "MobilePhone"},
    {MT_CHARS, 944, 944, 18, "Fax"},
    {MT_CHARS, 962, 962, 66, "EMail"},
    {MT_CHARS, 1028, 1028, 18, "Bp"},
    {MT_CHARS, 1046, 1046, 66, "AccountName"},
    {MT_CHARS, 1112, 1112, 3, "AccountStatus"},
    {MT_CHARS, 1115, 1115, 10, "AccountRegisterDate"},
    {MT_CHARS, 1125, 1125, 10, "AccountValidDate"},
    {MT_CHARS, 1135, 1135, 3, "CashExCode"},
};
static constexpr TFieldCopy kCopies_CFTDZenqChangeAccountReqFieldField[] = {
    {0, 0, 1138, 0},
};
static_assert(sizeof(CFTDZenqChangeAccountReqFieldField) == 1138, "CFTDZenqChangeAccountReqFieldField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqChangeAccountReqFieldField) == 1138, "CFTDZenqChangeAccountReqFieldField wire size");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, TradeCode) == 0 && sizeof(CFTDZenqChangeAccountReqFieldField::TradeCode) == 3, "CFTDZenqChangeAccountReqFieldField::TradeCode layout");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, TradeSource) == 3 && sizeof(CFTDZenqChangeAccountReqFieldField::TradeSource) == 3, "CFTDZenqChangeAccountReqFieldField::TradeSource layout");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, BankType) == 6 && sizeof(CFTDZenqChangeAccountReqFieldField::BankType) == 3, "CFTDZenqChangeAccountReqFieldField::BankType layout");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, BankID) == 9 && sizeof(CFTDZenqChangeAccountReqFieldField::BankID) == 10, "CFTDZenqChangeAccountReqFieldField::BankID layout");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, BankBrchID) == 19 && sizeof(CFTDZenqChangeAccountReqFieldField::BankBrchID) == 10, "CFTDZenqChangeAccountReqFieldField::BankBrchID layout");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, BrokerType) == 29 && sizeof(CFTDZenqChangeAccountReqFieldField::BrokerType) == 3, "CFTDZenqChangeAccountReqFieldField::BrokerType layout");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, BrokerID) == 32 && sizeof(CFTDZenqChangeAccountReqFieldField::BrokerID) == 11, "CFTDZenqChangeAccountReqFieldField::BrokerID layout");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, BrokerBranchID) == 43 && sizeof(CFTDZenqChangeAccountReqFieldField::BrokerBranchID) == 10, "CFTDZenqChangeAccountReqFieldField::BrokerBranchID layout");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, TradeDate) == 53 && sizeof(CFTDZenqChangeAccountReqFieldField::TradeDate) == 10, "CFTDZenqChangeAccountReqFieldField::TradeDate layout");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, TradeTime) == 63 && sizeof(CFTDZenqChangeAccountReqFieldField::TradeTime) == 10, "CFTDZenqChangeAccountReqFieldField::TradeTime layout");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, SendSourceSerial) == 73 && sizeof(CFTDZenqChangeAccountReqFieldField::SendSourceSerial) == 34, "CFTDZenqChangeAccountReqFieldField::SendSourceSerial layout");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, SendSourceReletedSerial) == 107 && sizeof(CFTDZenqChangeAccountReqFieldField::SendSourceReletedSerial) == 34, "CFTDZenqChangeAccountReqFieldField::SendSourceReletedSerial layout");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, CurrencyID) == 141 && sizeof(CFTDZenqChangeAccountReqFieldField::CurrencyID) == 5, "CFTDZenqChangeAccountReqFieldField::CurrencyID layout");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, CustomerName) == 146 && sizeof(CFTDZenqChangeAccountReqFieldField::CustomerName) == 34, "CFTDZenqChangeAccountReqFieldField::CustomerName layout");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, IdCardType) == 180 && sizeof(CFTDZenqChangeAccountReqFieldField::IdCardType) == 4, "CFTDZenqChangeAccountReqFieldField::IdCardType layout");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, IdentifiedCardNo) == 184 && sizeof(CFTDZenqChangeAccountReqFieldField::IdentifiedCardNo) == 34, "CFTDZenqChangeAccountReqFieldField::IdentifiedCardNo layout");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, CustType) == 218 && sizeof(CFTDZenqChangeAccountReqFieldField::CustType) == 3, "CFTDZenqChangeAccountReqFieldField::CustType layout");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, OrganCustNo) == 221 && sizeof(CFTDZenqChangeAccountReqFieldField::OrganCustNo) == 27, "CFTDZenqChangeAccountReqFieldField::OrganCustNo layout");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, OldBankAccount) == 248 && sizeof(CFTDZenqChangeAccountReqFieldField::OldBankAccount) == 34, "CFTDZenqChangeAccountReqFieldField::OldBankAccount layout");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, OldBankAccountType) == 282 && sizeof(CFTDZenqChangeAccountReqFieldField::OldBankAccountType) == 4, "CFTDZenqChangeAccountReqFieldField::OldBankAccountType layout");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, OldBankBranchID) == 286 && sizeof(CFTDZenqChangeAccountReqFieldField::OldBankBranchID) == 10, "CFTDZenqChangeAccountReqFieldField::OldBankBranchID layout");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, OldBankAccountPwdType1) == 296 && sizeof(CFTDZenqChangeAccountReqFieldField::OldBankAccountPwdType1) == 3, "CFTDZenqChangeAccountReqFieldField::OldBankAccountPwdType1 layout");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, OldBankAccountPwdEnc1) == 299 && sizeof(CFTDZenqChangeAccountReqFieldField::OldBankAccountPwdEnc1) == 3, "CFTDZenqChangeAccountReqFieldField::OldBankAccountPwdEnc1 layout");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, OldBankAccountPwd1) == 302 && sizeof(CFTDZenqChangeAccountReqFieldField::OldBankAccountPwd1) == 34, "CFTDZenqChangeAccountReqFieldField::OldBankAccountPwd1 layout");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, OldBankAccountPwdType2) == 336 && sizeof(CFTDZenqChangeAccountReqFieldField::OldBankAccountPwdType2) == 3, "CFTDZenqChangeAccountReqFieldField::OldBankAccountPwdType2 layout");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, OldBankAccountPwdEnc2) == 339 && sizeof(CFTDZenqChangeAccountReqFieldField::OldBankAccountPwdEnc2) == 3, "CFTDZenqChangeAccountReqFieldField::OldBankAccountPwdEnc2 layout");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, OldBankAccountPwd2) == 342 && sizeof(CFTDZenqChangeAccountReqFieldField::OldBankAccountPwd2) == 34, "CFTDZenqChangeAccountReqFieldField::OldBankAccountPwd2 layout");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, OldBankAccountName) == 376 && sizeof(CFTDZenqChangeAccountReqFieldField::OldBankAccountName) == 66, "CFTDZenqChangeAccountReqFieldField::OldBankAccountName layout");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, OldBankAccountStatus) == 442 && sizeof(CFTDZenqChangeAccountReqFieldField::OldBankAccountStatus) == 3, "CFTDZenqChangeAccountReqFieldField::OldBankAccountStatus layout");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, OldBankAccountRegisterDate) == 445 && sizeof(CFTDZenqChangeAccountReqFieldField::OldBankAccountRegisterDate) == 10, "CFTDZenqChangeAccountReqFieldField::OldBankAccountRegisterDate layout");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, OldBankAccountValidDate) == 455 && sizeof(CFTDZenqChangeAccountReqFieldField::OldBankAccountValidDate) == 10, "CFTDZenqChangeAccountReqFieldField::OldBankAccountValidDate layout");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, NewBankAccount) == 465 && sizeof(CFTDZenqChangeAccountReqFieldField::NewBankAccount) == 34, "CFTDZenqChangeAccountReqFieldField::NewBankAccount layout");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, NewBankAccountType) == 499 && sizeof(CFTDZenqChangeAccountReqFieldField::NewBankAccountType) == 4, "CFTDZenqChangeAccountReqFieldField::NewBankAccountType layout");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, NewBankBranchID) == 503 && sizeof(CFTDZenqChangeAccountReqFieldField::NewBankBranchID) == 10, "CFTDZenqChangeAccountReqFieldField::NewBankBranchID layout");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, NewBankAccountPwdType1) == 513 && sizeof(CFTDZenqChangeAccountReqFieldField::NewBankAccountPwdType1) == 3, "CFTDZenqChangeAccountReqFieldField::NewBankAccountPwdType1 layout");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, NewBankAccountPwdEnc1) == 516 && sizeof(CFTDZenqChangeAccountReqFieldField::NewBankAccountPwdEnc1) == 3, "CFTDZenqChangeAccountReqFieldField::NewBankAccountPwdEnc1 layout");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, NewBankAccountPwd1) == 519 && sizeof(CFTDZenqChangeAccountReqFieldField::NewBankAccountPwd1) == 34, "CFTDZenqChangeAccountReqFieldField::NewBankAccountPwd1 layout");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, NewBankAccountPwdType2) == 553 && sizeof(CFTDZenqChangeAccountReqFieldField::NewBankAccountPwdType2) == 3, "CFTDZenqChangeAccountReqFieldField::NewBankAccountPwdType2 layout");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, NewBankAccountPwdEnc2) == 556 && sizeof(CFTDZenqChangeAccountReqFieldField::NewBankAccountPwdEnc2) == 3, "CFTDZenqChangeAccountReqFieldField::NewBankAccountPwdEnc2 layout");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, NewBankAccountPwd2) == 559 && sizeof(CFTDZenqChangeAccountReqFieldField::NewBankAccountPwd2) == 34, "CFTDZenqChangeAccountReqFieldField::NewBankAccountPwd2 layout");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, NewBankAccountName) == 593 && sizeof(CFTDZenqChangeAccountReqFieldField::NewBankAccountName) == 66, "CFTDZenqChangeAccountReqFieldField::NewBankAccountName layout");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, NewBankAccountStatus) == 659 && sizeof(CFTDZenqChangeAccountReqFieldField::NewBankAccountStatus) == 3, "CFTDZenqChangeAccountReqFieldField::NewBankAccountStatus layout");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, NewBankAccountRegisterDate) == 662 && sizeof(CFTDZenqChangeAccountReqFieldField::NewBankAccountRegisterDate) == 10, "CFTDZenqChangeAccountReqFieldField::NewBankAccountRegisterDate layout");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, NewBankAccountValidDate) == 672 && sizeof(CFTDZenqChangeAccountReqFieldField::NewBankAccountValidDate) == 10, "CFTDZenqChangeAccountReqFieldField::NewBankAccountValidDate layout");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, AccountID) == 682 && sizeof(CFTDZenqChangeAccountReqFieldField::AccountID) == 13, "CFTDZenqChangeAccountReqFieldField::AccountID layout");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, AccountType) == 695 && sizeof(CFTDZenqChangeAccountReqFieldField::AccountType) == 4, "CFTDZenqChangeAccountReqFieldField::AccountType layout");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, AccountPwdType1) == 699 && sizeof(CFTDZenqChangeAccountReqFieldField::AccountPwdType1) == 3, "CFTDZenqChangeAccountReqFieldField::AccountPwdType1 layout");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, AccountPwdEnc1) == 702 && sizeof(CFTDZenqChangeAccountReqFieldField::AccountPwdEnc1) == 3, "CFTDZenqChangeAccountReqFieldField::AccountPwdEnc1 layout");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, AccountPwd1) == 705 && sizeof(CFTDZenqChangeAccountReqFieldField::AccountPwd1) == 34, "CFTDZenqChangeAccountReqFieldField::AccountPwd1 layout");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, AccountPwdType2) == 739 && sizeof(CFTDZenqChangeAccountReqFieldField::AccountPwdType2) == 3, "CFTDZenqChangeAccountReqFieldField::AccountPwdType2 layout");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, AccountPwdEnc2) == 742 && sizeof(CFTDZenqChangeAccountReqFieldField::AccountPwdEnc2) == 3, "CFTDZenqChangeAccountReqFieldField::AccountPwdEnc2 layout");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, AccountPwd2) == 745 && sizeof(CFTDZenqChangeAccountReqFieldField::AccountPwd2) == 34, "CFTDZenqChangeAccountReqFieldField::AccountPwd2 layout");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, TradingDay) == 779 && sizeof(CFTDZenqChangeAccountReqFieldField::TradingDay) == 10, "CFTDZenqChangeAccountReqFieldField::TradingDay layout");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, UserID) == 789 && sizeof(CFTDZenqChangeAccountReqFieldField::UserID) == 16, "CFTDZenqChangeAccountReqFieldField::UserID layout");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, InvestorID) == 805 && sizeof(CFTDZenqChangeAccountReqFieldField::InvestorID) == 19, "CFTDZenqChangeAccountReqFieldField::InvestorID layout");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, Gender) == 824 && sizeof(CFTDZenqChangeAccountReqFieldField::Gender) == 3, "CFTDZenqChangeAccountReqFieldField::Gender layout");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, CountryCode) == 827 && sizeof(CFTDZenqChangeAccountReqFieldField::CountryCode) == 5, "CFTDZenqChangeAccountReqFieldField::CountryCode layout");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, Address) == 832 && sizeof(CFTDZenqChangeAccountReqFieldField::Address) == 66, "CFTDZenqChangeAccountReqFieldField::Address layout");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, ZipCode) == 898 && sizeof(CFTDZenqChangeAccountReqFieldField::ZipCode) == 10, "CFTDZenqChangeAccountReqFieldField::ZipCode layout");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, Telephone) == 908 && sizeof(CFTDZenqChangeAccountReqFieldField::Telephone) == 18, "CFTDZenqChangeAccountReqFieldField::Telephone layout");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, MobilePhone) == 926 && sizeof(CFTDZenqChangeAccountReqFieldField::MobilePhone) == 18, "CFTDZenqChangeAccountReqFieldField::MobilePhone layout");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, Fax) == 944 && sizeof(CFTDZenqChangeAccountReqFieldField::Fax) == 18, "CFTDZenqChangeAccountReqFieldField::Fax layout");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, EMail) == 962 && sizeof(CFTDZenqChangeAccountReqFieldField::EMail) == 66, "CFTDZenqChangeAccountReqFieldField::EMail layout");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, Bp) == 1028 && sizeof(CFTDZenqChangeAccountReqFieldField::Bp) == 18, "CFTDZenqChangeAccountReqFieldField::Bp layout");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, AccountName) == 1046 && sizeof(CFTDZenqChangeAccountReqFieldField::AccountName) == 66, "CFTDZenqChangeAccountReqFieldField::AccountName layout");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, AccountStatus) == 1112 && sizeof(CFTDZenqChangeAccountReqFieldField::AccountStatus) == 3, "CFTDZenqChangeAccountReqFieldField::AccountStatus layout");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, AccountRegisterDate) == 1115 && sizeof(CFTDZenqChangeAccountReqFieldField::AccountRegisterDate) == 10, "CFTDZenqChangeAccountReqFieldField::AccountRegisterDate layout");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, AccountValidDate) == 1125 && sizeof(CFTDZenqChangeAccountReqFieldField::AccountValidDate) == 10, "CFTDZenqChangeAccountReqFieldField::AccountValidDate layout");
static_assert(offsetof(CFTDZenqChangeAccountReqFieldField, CashExCode) == 1135 && sizeof(CFTDZenqChangeAccountReqFieldField::CashExCode) == 3, "CFTDZenqChangeAccountReqFieldField::CashExCode layout");

void RegisterField_CFTDZenqChangeAccountReqFieldField() {
  BuildFtdDescribe(&CFTDZenqChangeAccountReqFieldField::m_Describe, 0x3366, sizeof(CFTDZenqChangeAccountReqFieldField), 1138, "CFTDZenqChangeAccountReqFieldField",
                   "\xD2\xF8\xC6\xDA\xB1\xE4\xB8\xFC\xD2\xF8\xD0\xD0\xD5\xCB\xBA\xC5\xD0\xC5\xCF\xA2", kMembers_CFTDZenqChangeAccountReqFieldField, kCopies_CFTDZenqChangeAccountReqFieldField);
  REGISTER_FIELD(CFTDZenqChangeAccountReqFieldField);
}

// ---- CFTDZenqChangeAccountRspFieldField (0x3367)
static constexpr TFieldMember kMembers_CFTDZenqChangeAccountRspFieldField[] = {
    {MT_CHARS, 0, 0, 3, "TradeCode"},
    {MT_CHARS, 3, 3, 3, "TradeSource"},
    {MT_CHARS, 6, 6, 3, "BankType"},
    {MT_CHARS, 9, 9, 10, "BankID"},
    {MT_CHARS, 19, 19, 10, "BankBrchID"},
    {MT_CHARS, 29, 29, 3, "BrokerType"},
    {MT_CHARS, 32, 32, 11, "BrokerID"},
    {MT_CHARS, 43, 43, 10, "BrokerBranchID"},
    {MT_CHARS, 53, 53, 10, "TradeDate"},
    {MT_CHARS, 63, 63, 10, "TradeTime"},
    {MT_CHARS, 73, 73, 34, "SendSourceSerial"},
    {MT_CHARS, 107, 107, 34, "SendSourceReletedSerial"},
    {MT_CHARS, 141, 141, 5, "CurrencyID"},
    {MT_CHARS, 146, 146, 34, "BankAccount"},
    {MT_CHARS, 180, 180, 4, "BankAccountType"},
    {MT_CHARS, 184, 184, 10, "BankBranchID"},
    {MT_CHARS, 194, 194, 3, "BankAccountPwdType1"},
    {MT_CHARS, 197, 197, 3, "BankAccountPwdEnc1"},
    {MT_CHARS, 200, 200, 34, "BankAccountPwd1"},
    {MT_CHARS, 234, 234, 3, "BankAccountPwdType2"},
    {MT_CHARS, 237, 237, 3, "BankAccountPwdEnc2"},
    {MT_CHARS, 240, 240, 34, "BankAccountPwd2"},
    {MT_CHARS, 274, 274, 13, "AccountID"},
    {MT_CHARS, 287, 287, 4, "AccountType"},
    {MT_CHARS, 291, 291, 3, "AccountPwdType1"},
    {MT_CHARS, 294, 294, 3, "AccountPwdEnc1"},
    {MT_CHARS, 297, 297, 34, "AccountPwd1"},
    {MT_CHARS, 331, 331, 3, "AccountPwdType2"},
    {MT_CHARS, 334, 334, 3, "AccountPwdEnc2"},
    {MT_CHARS, 337, 337, 34, "AccountPwd2"},
    {MT_CHARS, 371, 371, 130, "Digest"},
    {MT_CHARS, 501, 501, 10, "TradingDay"},
    {MT_CHARS, 511, 511, 16, "UserID"},
    {MT_CHARS, 527, 527, 19, "InvestorID"},
};
static constexpr TFieldCopy kCopies_CFTDZenqChangeAccountRspFieldField[] = {
    {0, 0, 546, 0},
};
static_assert(sizeof(CFTDZenqChangeAccountRspFieldField) == 546, "CFTDZenqChangeAccountRspFieldField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqChangeAccountRspFieldField) == 546, "CFTDZenqChangeAccountRspFieldField wire size");
static_assert(offsetof(CFTDZenqChangeAccountRspFieldField, TradeCode) == 0 && sizeof(CFTDZenqChangeAccountRspFieldField::TradeCode) == 3, "CFTDZenqChangeAccountRspFieldField::TradeCode layout");
static_assert(offsetof(CFTDZenqChangeAccountRspFieldField, TradeSource) == 3 && sizeof(CFTDZenqChangeAccountRspFieldField::TradeSource) == 3, "CFTDZenqChangeAccountRspFieldField::TradeSource layout");
static_assert(offsetof(CFTDZenqChangeAccountRspFieldField, BankType) == 6 && sizeof(CFTDZenqChangeAccountRspFieldField::BankType) == 3, "CFTDZenqChangeAccountRspFieldField::BankType layout");
static_assert(offsetof(CFTDZenqChangeAccountRspFieldField, BankID) == 9 && sizeof(CFTDZenqChangeAccountRspFieldField::BankID) == 10, "CFTDZenqChangeAccountRspFieldField::BankID layout");
static_assert(offsetof(CFTDZenqChangeAccountRspFieldField, BankBrchID) == 19 && sizeof(CFTDZenqChangeAccountRspFieldField::BankBrchID) == 10, "CFTDZenqChangeAccountRspFieldField::BankBrchID layout");
static_assert(offsetof(CFTDZenqChangeAccountRspFieldField, BrokerType) == 29 && sizeof(CFTDZenqChangeAccountRspFieldField::BrokerType) == 3, "CFTDZenqChangeAccountRspFieldField::BrokerType layout");
static_assert(offsetof(CFTDZenqChangeAccountRspFieldField, BrokerID) == 32 && sizeof(CFTDZenqChangeAccountRspFieldField::BrokerID) == 11, "CFTDZenqChangeAccountRspFieldField::BrokerID layout");
static_assert(offsetof(CFTDZenqChangeAccountRspFieldField, BrokerBranchID) == 43 && sizeof(CFTDZenqChangeAccountRspFieldField::BrokerBranchID) == 10, "CFTDZenqChangeAccountRspFieldField::BrokerBranchID layout");
static_assert(offsetof(CFTDZenqChangeAccountRspFieldField, TradeDate) == 53 && sizeof(CFTDZenqChangeAccountRspFieldField::TradeDate) == 10, "CFTDZenqChangeAccountRspFieldField::TradeDate layout");
static_assert(offsetof(CFTDZenqChangeAccountRspFieldField, TradeTime) == 63 && sizeof(CFTDZenqChangeAccountRspFieldField::TradeTime) == 10, "CFTDZenqChangeAccountRspFieldField::TradeTime layout");
static_assert(offsetof(CFTDZenqChangeAccountRspFieldField, SendSourceSerial) == 73 && sizeof(CFTDZenqChangeAccountRspFieldField::SendSourceSerial) == 34, "CFTDZenqChangeAccountRspFieldField::SendSourceSerial layout");
static_assert(offsetof(CFTDZenqChangeAccountRspFieldField, SendSourceReletedSerial) == 107 && sizeof(CFTDZenqChangeAccountRspFieldField::SendSourceReletedSerial) == 34, "CFTDZenqChangeAccountRspFieldField::SendSourceReletedSerial layout");
static_assert(offsetof(CFTDZenqChangeAccountRspFieldField, CurrencyID) == 141 && sizeof(CFTDZenqChangeAccountRspFieldField::CurrencyID) == 5, "CFTDZenqChangeAccountRspFieldField::CurrencyID layout");
static_assert(offsetof(CFTDZenqChangeAccountRspFieldField, BankAccount) == 146 && sizeof(CFTDZenqChangeAccountRspFieldField::BankAccount) == 34, "CFTDZenqChangeAccountRspFieldField::BankAccount layout");
static_assert(offsetof(CFTDZenqChangeAccountRspFieldField, BankAccountType) == 180 && sizeof(CFTDZenqChangeAccountRspFieldField::BankAccountType) == 4, "CFTDZenqChangeAccountRspFieldField::BankAccountType layout");
static_assert(offsetof(CFTDZenqChangeAccountRspFieldField, BankBranchID) == 184 && sizeof(CFTDZenqChangeAccountRspFieldField::BankBranchID) == 10, "CFTDZenqChangeAccountRspFieldField::BankBranchID layout");
static_assert(offsetof(CFTDZenqChangeAccountRspFieldField, BankAccountPwdType1) == 194 && sizeof(CFTDZenqChangeAccountRspFieldField::BankAccountPwdType1) == 3, "CFTDZenqChangeAccountRspFieldField::BankAccountPwdType1 layout");
static_assert(offsetof(CFTDZenqChangeAccountRspFieldField, BankAccountPwdEnc1) == 197 && sizeof(CFTDZenqChangeAccountRspFieldField::BankAccountPwdEnc1) == 3, "CFTDZenqChangeAccountRspFieldField::BankAccountPwdEnc1 layout");
static_assert(offsetof(CFTDZenqChangeAccountRspFieldField, BankAccountPwd1) == 200 && sizeof(CFTDZenqChangeAccountRspFieldField::BankAccountPwd1) == 34, "CFTDZenqChangeAccountRspFieldField::BankAccountPwd1 layout");
static_assert(offsetof(CFTDZenqChangeAccountRspFieldField, BankAccountPwdType2) == 234 && sizeof(CFTDZenqChangeAccountRspFieldField::BankAccountPwdType2) == 3, "CFTDZenqChangeAccountRspFieldField::BankAccountPwdType2 layout");
static_assert(offsetof(CFTDZenqChangeAccountRspFieldField, BankAccountPwdEnc2) == 237 && sizeof(CFTDZenqChangeAccountRspFieldField::BankAccountPwdEnc2) == 3, "CFTDZenqChangeAccountRspFieldField::BankAccountPwdEnc2 layout");
static_assert(offsetof(CFTDZenqChangeAccountRspFieldField, BankAccountPwd2) == 240 && sizeof(CFTDZenqChangeAccountRspFieldField::BankAccountPwd2) == 34, "CFTDZenqChangeAccountRspFieldField::BankAccountPwd2 layout");
static_assert(offsetof(CFTDZenqChangeAccountRspFieldField, AccountID) == 274 && sizeof(CFTDZenqChangeAccountRspFieldField::AccountID) == 13, "CFTDZenqChangeAccountRspFieldField::AccountID layout");
static_assert(offsetof(CFTDZenqChangeAccountRspFieldField, AccountType) == 287 && sizeof(CFTDZenqChangeAccountRspFieldField::AccountType) == 4, "CFTDZenqChangeAccountRspFieldField::AccountType layout");
static_assert(offsetof(CFTDZenqChangeAccountRspFieldField, AccountPwdType1) == 291 && sizeof(CFTDZenqChangeAccountRspFieldField::AccountPwdType1) == 3, "CFTDZenqChangeAccountRspFieldField::AccountPwdType1 layout");
static_assert(offsetof(CFTDZenqChangeAccountRspFieldField, AccountPwdEnc1) == 294 && sizeof(CFTDZenqChangeAccountRspFieldField::AccountPwdEnc1) == 3, "CFTDZenqChangeAccountRspFieldField::AccountPwdEnc1 layout");
static_assert(offsetof(CFTDZenqChangeAccountRspFieldField, AccountPwd1) == 297 && sizeof(CFTDZenqChangeAccountRspFieldField::AccountPwd1) == 34, "CFTDZenqChangeAccountRspFieldField::AccountPwd1 layout");
static_assert(offsetof(CFTDZenqChangeAccountRspFieldField, AccountPwdType2) == 331 && sizeof(CFTDZenqChangeAccountRspFieldField::AccountPwdType2) == 3, "CFTDZenqChangeAccountRspFieldField::AccountPwdType2 layout");
static_assert(offsetof(CFTDZenqChangeAccountRspFieldField, AccountPwdEnc2) == 334 && sizeof(CFTDZenqChangeAccountRspFieldField::AccountPwdEnc2) == 3, "CFTDZenqChangeAccountRspFieldField::AccountPwdEnc2 layout");
static_assert(offsetof(CFTDZenqChangeAccountRspFieldField, AccountPwd2) == 337 && sizeof(CFTDZenqChangeAccountRspFieldField::AccountPwd2) == 34, "CFTDZenqChangeAccountRspFieldField::AccountPwd2 layout");
static_assert(offsetof(CFTDZenqChangeAccountRspFieldField, Digest) == 371 && sizeof(CFTDZenqChangeAccountRspFieldField::Digest) == 130, "CFTDZenqChangeAccountRspFieldField::Digest layout");
static_assert(offsetof(CFTDZenqChangeAccountRspFieldField, TradingDay) == 501 && sizeof(CFTDZenqChangeAccountRspFieldField::TradingDay) == 10, "CFTDZenqChangeAccountRspFieldField::TradingDay layout");
static_assert(offsetof(CFTDZenqChangeAccountRspFieldField, UserID) == 511 && sizeof(CFTDZenqChangeAccountRspFieldField::UserID) == 16, "CFTDZenqChangeAccountRspFieldField::UserID layout");
static_assert(offsetof(CFTDZenqChangeAccountRspFieldField, InvestorID) == 527 && sizeof(CFTDZenqChangeAccountRspFieldField::InvestorID) == 19, "CFTDZenqChangeAccountRspFieldField::InvestorID layout");

void RegisterField_CFTDZenqChangeAccountRspFieldField() {
  BuildFtdDescribe(&CFTDZenqChangeAccountRspFieldField::m_Describe, 0x3367, sizeof(CFTDZenqChangeAccountRspFieldField), 546, "CFTDZenqChangeAccountRspFieldField",
                   "\xD2\xF8\xC6\xDA\xB1\xE4\xB8\xFC\xD2\xF8\xD0\xD0\xD5\xCB\xBA\xC5\xD3\xA6\xB4\xF0", kMembers_CFTDZenqChangeAccountRspFieldField, kCopies_CFTDZenqChangeAccountRspFieldField);
  REGISTER_FIELD(CFTDZenqChangeAccountRspFieldField);
}

// ---- CFTDZenqTransferFieldRtnField (0x336A)
static constexpr TFieldMember kMembers_CFTDZenqTransferFieldRtnField[] = {
    {MT_CHARS, 0, 0, 3, "TradeCode"},
    {MT_CHARS, 3, 3, 3, "TradeSource"},
    {MT_CHARS, 6, 6, 3, "BankType"},
    {MT_CHARS, 9, 9, 10, "BankID"},
    {MT_CHARS, 19, 19, 10, "BankBrchID"},
    {MT_CHARS, 29, 29, 3, "BrokerType"},
    {MT_CHARS, 32, 32, 11, "BrokerID"},
    {MT_CHARS, 43, 43, 10, "BrokerBranchID"},
    {MT_CHARS, 53, 53, 10, "TradeDate"},
    {MT_CHARS, 63, 63, 10, "TradeTime"},
    {MT_CHARS, 73, 73, 34, "SendSourceSerial"},
    {MT_CHARS, 107, 107, 34, "SendSourceReletedSerial"},
    {MT_CHARS, 141, 141, 3, "ResendFlag"},
    {MT_CHARS, 144, 144, 3, "TransferDirFlag"},
    {MT_CHARS, 147, 147, 5, "CurrencyID"},
    {MT_CHARS, 152, 152, 34, "CustomerName"},
    {MT_CHARS, 186, 186, 4, "IdCardType"},
    {MT_CHARS, 190, 190, 34, "IdentifiedCardNo"},
    {MT_CHARS, 224, 224, 3, "CustType"},
    {MT_CHARS, 227, 227, 27, "OrganCustNo"},
    {MT_CHARS, 254, 254, 34, "BankAccount"},
    {MT_CHARS, 288, 288, 4, "BankAccountType"},
    {MT_CHARS, 292, 292, 10, "BankBranchID"},
    {MT_CHARS, 302, 302, 3, "BankAccountPwdType1"},
    {MT_CHARS, 305, 305, 3, "BankAccountPwdEnc1"},
    {MT_CHARS, 308, 308, 34, "BankAccountPwd1"},
    {MT_CHARS, 342, 342, 3, "BankAccountPwdType2"},
    {MT_CHARS, 345, 345, 3, "BankAccountPwdEnc2"},
    {MT_CHARS, 348, 348, 34, "BankAccountPwd2"},
    {MT_CHARS, 382, 382, 13, "AccountID"},
    {MT_CHARS, 395, 395, 4, "AccountType"},
    {MT_CHARS, 399, 399, 3, "AccountPwdType1"},
    {MT_CHARS, 402, 402, 3, "AccountPwdEnc1"},
    {MT_CHARS, 405, 405, 34, "AccountPwd1"},
    {MT_CHARS, 439, 439, 3, "AccountPwdType2"},
    {MT_CHARS, 442, 442, 3, "AccountPwdEnc2"},
    {MT_CHARS, 445, 445, 34, "AccountPwd2"},
    {MT_CHARS, 479, 479, 130, "Digest"},
    {MT_DOUBLE, 616, 609, 8, "TradeAmount"},
    {MT_DOUBLE, 624, 617, 8, "CurrentBalance"},
    {MT_DOUBLE, 632, 625, 8, "UsableBalance"},
    {MT_DOUBLE, 640, 633, 8, "WithdrawableBalance"},
    {MT_CHARS, 648, 641, 10, "TradingDay"},
    {MT_CHARS, 658, 651, 16, "UserID"},
    {MT_CHARS, 674, 667, 19, "InvestorID"},
    {MT_CHARS, 693, 686, 34, "RevReference"},
    {MT_CHARS, 727, 720, 11, "LogBrokerID"},
    {MT_CHARS, 738, 731, 16, "LogUserID"},
    {MT_CHARS, 754, 747, 34, "SecondSerial"},
};
static constexpr TFieldCopy kCopies_CFTDZenqTransferFieldRtnField[] = {
    {0, 0, 609, 0},
    {616, 609, 8, 8},
    {624, 617, 8, 8},
    {632, 625, 8, 8},
    {640, 633, 8, 8},
    {648, 641, 140, 0},
};
static_assert(sizeof(CFTDZenqTransferFieldRtnField) == 792, "CFTDZenqTransferFieldRtnField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqTransferFieldRtnField) == 781, "CFTDZenqTransferFieldRtnField wire size");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, TradeCode) == 0 && sizeof(CFTDZenqTransferFieldRtnField::TradeCode) == 3, "CFTDZenqTransferFieldRtnField::TradeCode layout");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, TradeSource) == 3 && sizeof(CFTDZenqTransferFieldRtnField::TradeSource) == 3, "CFTDZenqTransferFieldRtnField::TradeSource layout");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, BankType) == 6 && sizeof(CFTDZenqTransferFieldRtnField::BankType) == 3, "CFTDZenqTransferFieldRtnField::BankType layout");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, BankID) == 9 && sizeof(CFTDZenqTransferFieldRtnField::BankID) == 10, "CFTDZenqTransferFieldRtnField::BankID layout");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, BankBrchID) == 19 && sizeof(CFTDZenqTransferFieldRtnField::BankBrchID) == 10, "CFTDZenqTransferFieldRtnField::BankBrchID layout");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, BrokerType) == 29 && sizeof(CFTDZenqTransferFieldRtnField::BrokerType) == 3, "CFTDZenqTransferFieldRtnField::BrokerType layout");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, BrokerID) == 32 && sizeof(CFTDZenqTransferFieldRtnField::BrokerID) == 11, "CFTDZenqTransferFieldRtnField::BrokerID layout");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, BrokerBranchID) == 43 && sizeof(CFTDZenqTransferFieldRtnField::BrokerBranchID) == 10, "CFTDZenqTransferFieldRtnField::BrokerBranchID layout");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, TradeDate) == 53 && sizeof(CFTDZenqTransferFieldRtnField::TradeDate) == 10, "CFTDZenqTransferFieldRtnField::TradeDate layout");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, TradeTime) == 63 && sizeof(CFTDZenqTransferFieldRtnField::TradeTime) == 10, "CFTDZenqTransferFieldRtnField::TradeTime layout");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, SendSourceSerial) == 73 && sizeof(CFTDZenqTransferFieldRtnField::SendSourceSerial) == 34, "CFTDZenqTransferFieldRtnField::SendSourceSerial layout");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, SendSourceReletedSerial) == 107 && sizeof(CFTDZenqTransferFieldRtnField::SendSourceReletedSerial) == 34, "CFTDZenqTransferFieldRtnField::SendSourceReletedSerial layout");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, ResendFlag) == 141 && sizeof(CFTDZenqTransferFieldRtnField::ResendFlag) == 3, "CFTDZenqTransferFieldRtnField::ResendFlag layout");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, TransferDirFlag) == 144 && sizeof(CFTDZenqTransferFieldRtnField::TransferDirFlag) == 3, "CFTDZenqTransferFieldRtnField::TransferDirFlag layout");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, CurrencyID) == 147 && sizeof(CFTDZenqTransferFieldRtnField::CurrencyID) == 5, "CFTDZenqTransferFieldRtnField::CurrencyID layout");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, CustomerName) == 152 && sizeof(CFTDZenqTransferFieldRtnField::CustomerName) == 34, "CFTDZenqTransferFieldRtnField::CustomerName layout");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, IdCardType) == 186 && sizeof(CFTDZenqTransferFieldRtnField::IdCardType) == 4, "CFTDZenqTransferFieldRtnField::IdCardType layout");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, IdentifiedCardNo) == 190 && sizeof(CFTDZenqTransferFieldRtnField::IdentifiedCardNo) == 34, "CFTDZenqTransferFieldRtnField::IdentifiedCardNo layout");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, CustType) == 224 && sizeof(CFTDZenqTransferFieldRtnField::CustType) == 3, "CFTDZenqTransferFieldRtnField::CustType layout");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, OrganCustNo) == 227 && sizeof(CFTDZenqTransferFieldRtnField::OrganCustNo) == 27, "CFTDZenqTransferFieldRtnField::OrganCustNo layout");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, BankAccount) == 254 && sizeof(CFTDZenqTransferFieldRtnField::BankAccount) == 34, "CFTDZenqTransferFieldRtnField::BankAccount layout");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, BankAccountType) == 288 && sizeof(CFTDZenqTransferFieldRtnField::BankAccountType) == 4, "CFTDZenqTransferFieldRtnField::BankAccountType layout");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, BankBranchID) == 292 && sizeof(CFTDZenqTransferFieldRtnField::BankBranchID) == 10, "CFTDZenqTransferFieldRtnField::BankBranchID layout");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, BankAccountPwdType1) == 302 && sizeof(CFTDZenqTransferFieldRtnField::BankAccountPwdType1) == 3, "CFTDZenqTransferFieldRtnField::BankAccountPwdType1 layout");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, BankAccountPwdEnc1) == 305 && sizeof(CFTDZenqTransferFieldRtnField::BankAccountPwdEnc1) == 3, "CFTDZenqTransferFieldRtnField::BankAccountPwdEnc1 layout");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, BankAccountPwd1) == 308 && sizeof(CFTDZenqTransferFieldRtnField::BankAccountPwd1) == 34, "CFTDZenqTransferFieldRtnField::BankAccountPwd1 layout");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, BankAccountPwdType2) == 342 && sizeof(CFTDZenqTransferFieldRtnField::BankAccountPwdType2) == 3, "CFTDZenqTransferFieldRtnField::BankAccountPwdType2 layout");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, BankAccountPwdEnc2) == 345 && sizeof(CFTDZenqTransferFieldRtnField::BankAccountPwdEnc2) == 3, "CFTDZenqTransferFieldRtnField::BankAccountPwdEnc2 layout");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, BankAccountPwd2) == 348 && sizeof(CFTDZenqTransferFieldRtnField::BankAccountPwd2) == 34, "CFTDZenqTransferFieldRtnField::BankAccountPwd2 layout");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, AccountID) == 382 && sizeof(CFTDZenqTransferFieldRtnField::AccountID) == 13, "CFTDZenqTransferFieldRtnField::AccountID layout");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, AccountType) == 395 && sizeof(CFTDZenqTransferFieldRtnField::AccountType) == 4, "CFTDZenqTransferFieldRtnField::AccountType layout");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, AccountPwdType1) == 399 && sizeof(CFTDZenqTransferFieldRtnField::AccountPwdType1) == 3, "CFTDZenqTransferFieldRtnField::AccountPwdType1 layout");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, AccountPwdEnc1) == 402 && sizeof(CFTDZenqTransferFieldRtnField::AccountPwdEnc1) == 3, "CFTDZenqTransferFieldRtnField::AccountPwdEnc1 layout");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, AccountPwd1) == 405 && sizeof(CFTDZenqTransferFieldRtnField::AccountPwd1) == 34, "CFTDZenqTransferFieldRtnField::AccountPwd1 layout");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, AccountPwdType2) == 439 && sizeof(CFTDZenqTransferFieldRtnField::AccountPwdType2) == 3, "CFTDZenqTransferFieldRtnField::AccountPwdType2 layout");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, AccountPwdEnc2) == 442 && sizeof(CFTDZenqTransferFieldRtnField::AccountPwdEnc2) == 3, "CFTDZenqTransferFieldRtnField::AccountPwdEnc2 layout");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, AccountPwd2) == 445 && sizeof(CFTDZenqTransferFieldRtnField::AccountPwd2) == 34, "CFTDZenqTransferFieldRtnField::AccountPwd2 layout");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, Digest) == 479 && sizeof(CFTDZenqTransferFieldRtnField::Digest) == 130, "CFTDZenqTransferFieldRtnField::Digest layout");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, TradeAmount) == 616 && sizeof(CFTDZenqTransferFieldRtnField::TradeAmount) == 8, "CFTDZenqTransferFieldRtnField::TradeAmount layout");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, CurrentBalance) == 624 && sizeof(CFTDZenqTransferFieldRtnField::CurrentBalance) == 8, "CFTDZenqTransferFieldRtnField::CurrentBalance layout");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, UsableBalance) == 632 && sizeof(CFTDZenqTransferFieldRtnField::UsableBalance) == 8, "CFTDZenqTransferFieldRtnField::UsableBalance layout");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, WithdrawableBalance) == 640 && sizeof(CFTDZenqTransferFieldRtnField::WithdrawableBalance) == 8, "CFTDZenqTransferFieldRtnField::WithdrawableBalance layout");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, TradingDay) == 648 && sizeof(CFTDZenqTransferFieldRtnField::TradingDay) == 10, "CFTDZenqTransferFieldRtnField::TradingDay layout");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, UserID) == 658 && sizeof(CFTDZenqTransferFieldRtnField::UserID) == 16, "CFTDZenqTransferFieldRtnField::UserID layout");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, InvestorID) == 674 && sizeof(CFTDZenqTransferFieldRtnField::InvestorID) == 19, "CFTDZenqTransferFieldRtnField::InvestorID layout");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, RevReference) == 693 && sizeof(CFTDZenqTransferFieldRtnField::RevReference) == 34, "CFTDZenqTransferFieldRtnField::RevReference layout");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, LogBrokerID) == 727 && sizeof(CFTDZenqTransferFieldRtnField::LogBrokerID) == 11, "CFTDZenqTransferFieldRtnField::LogBrokerID layout");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, LogUserID) == 738 && sizeof(CFTDZenqTransferFieldRtnField::LogUserID) == 16, "CFTDZenqTransferFieldRtnField::LogUserID layout");
static_assert(offsetof(CFTDZenqTransferFieldRtnField, SecondSerial) == 754 && sizeof(CFTDZenqTransferFieldRtnField::SecondSerial) == 34, "CFTDZenqTransferFieldRtnField::SecondSerial layout");

void RegisterField_CFTDZenqTransferFieldRtnField() {
  BuildFtdDescribe(&CFTDZenqTransferFieldRtnField::m_Describe, 0x336A, sizeof(CFTDZenqTransferFieldRtnField), 781, "CFTDZenqTransferFieldRtnField",
                   "\xD7\xAA\xD5\xCB\xCD\xA8\xD6\xAA", kMembers_CFTDZenqTransferFieldRtnField, kCopies_CFTDZenqTransferFieldRtnField);
  REGISTER_FIELD(CFTDZenqTransferFieldRtnField);
}

// ---- CFTDZenqJSDMoneyField (0x336B)
static constexpr TFieldMember kMembers_CFTDZenqJSDMoneyField[] = {
    {MT_CHARS, 0, 0, 16, "UserID"},
    {MT_CHARS, 16, 16, 11, "BrokerID"},
    {MT_CHARS, 27, 27, 19, "InvestorID"},
    {MT_CHARS, 46, 46, 13, "AccountID"},
    {MT_CHARS, 59, 59, 11, "BankID"},
    {MT_DOUBLE, 72, 70, 8, "TradeAmount"},
    {MT_CHARS, 80, 78, 19, "FrozenRefrence"},
    {MT_INT32, 100, 97, 4, "JSDSerial"},
};
static constexpr TFieldCopy kCopies_CFTDZenqJSDMoneyField[] = {
    {0, 0, 70, 0},
    {72, 70, 8, 8},
    {80, 78, 19, 0},
    {100, 97, 4, 4},
};
static_assert(sizeof(CFTDZenqJSDMoneyField) == 104, "CFTDZenqJSDMoneyField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqJSDMoneyField) == 101, "CFTDZenqJSDMoneyField wire size");
static_assert(offsetof(CFTDZenqJSDMoneyField, UserID) == 0 && sizeof(CFTDZenqJSDMoneyField::UserID) == 16, "CFTDZenqJSDMoneyField::UserID layout");
static_assert(offsetof(CFTDZenqJSDMoneyField, BrokerID) == 16 && sizeof(CFTDZenqJSDMoneyField::BrokerID) == 11, "CFTDZenqJSDMoneyField::BrokerID layout");
static_assert(offsetof(CFTDZenqJSDMoneyField, InvestorID) == 27 && sizeof(CFTDZenqJSDMoneyField::InvestorID) == 19, "CFTDZenqJSDMoneyField::InvestorID layout");
static_assert(offsetof(CFTDZenqJSDMoneyField, AccountID) == 46 && sizeof(CFTDZenqJSDMoneyField::AccountID) == 13, "CFTDZenqJSDMoneyField::AccountID layout");
static_assert(offsetof(CFTDZenqJSDMoneyField, BankID) == 59 && sizeof(CFTDZenqJSDMoneyField::BankID) == 11, "CFTDZenqJSDMoneyField::BankID layout");
static_assert(offsetof(CFTDZenqJSDMoneyField, TradeAmount) == 72 && sizeof(CFTDZenqJSDMoneyField::TradeAmount) == 8, "CFTDZenqJSDMoneyField::TradeAmount layout");
static_assert(offsetof(CFTDZenqJSDMoneyField, FrozenRefrence) == 80 && sizeof(CFTDZenqJSDMoneyField::FrozenRefrence) == 19, "CFTDZenqJSDMoneyField::FrozenRefrence layout");
static_assert(offsetof(CFTDZenqJSDMoneyField, JSDSerial) == 100 && sizeof(CFTDZenqJSDMoneyField::JSDSerial) == 4, "CFTDZenqJSDMoneyField::JSDSerial layout");

void RegisterField_CFTDZenqJSDMoneyField() {
  BuildFtdDescribe(&CFTDZenqJSDMoneyField::m_Describe, 0x336B, sizeof(CFTDZenqJSDMoneyField), 101, "CFTDZenqJSDMoneyField",
                   "\xD7\xAA\xD5\xCB\xCD\xA8\xD6\xAA", kMembers_CFTDZenqJSDMoneyField, kCopies_CFTDZenqJSDMoneyField);
  REGISTER_FIELD(CFTDZenqJSDMoneyField);
}

// ---- CFTDZenqSignUpOrCancleAccountRspFieldField (0x336C)
static constexpr TFieldMember kMembers_CFTDZenqSignUpOrCancleAccountRspFieldField[] = {
    {MT_CHARS, 0, 0, 3, "TradeCode"},
    {MT_CHARS, 3, 3, 3, "TradeSource"},
    {MT_CHARS, 6, 6, 3, "BankType"},
    {MT_CHARS, 9, 9, 10, "BankID"},
    {MT_CHARS, 19, 19, 10, "BankBrchID"},
    {MT_CHARS, 29, 29, 3, "BrokerType"},
    {MT_CHARS, 32, 32, 11, "BrokerID"},
    {MT_CHARS, 43, 43, 10, "BrokerBranchID"},
    {MT_CHARS, 53, 53, 10, "TradeDate"},
    {MT_CHARS, 63, 63, 10, "TradeTime"},
    {MT_CHARS, 73, 73, 34, "SendSourceSerial"},
    {MT_CHARS, 107, 107, 34, "SendSourceReletedSerial"},
    {MT_CHARS, 141, 141, 5, "CurrencyID"},
    {MT_CHARS, 146, 146, 34, "CustomerName"},
    {MT_CHARS, 180, 180, 4, "IdCardType"},
    {MT_CHARS, 184, 184, 34, "IdentifiedCardNo"},
    {MT_CHARS, 218, 218, 3, "CustType"},
    {MT_CHARS, 221, 221, 27, "OrganCustNo"},
    {MT_CHARS, 248, 248, 34, "BankAccount"},
    {MT_CHARS, 282, 282, 4, "BankAccountType"},
    {MT_CHARS, 286, 286, 10, "BankBranchID"},
    {MT_CHARS, 296, 296, 3, "BankAccountPwdType1"},
    {MT_CHARS, 299, 299, 3, "BankAccountPwdEnc1"},
    {MT_CHARS, 302, 302, 34, "BankAccountPwd1"},
    {MT_CHARS, 336, 336, 3, "BankAccountPwdType2"},
    {MT_CHARS, 339, 339, 3, "BankAccountPwdEnc2"},
    {MT_CHARS, 342, 342, 34, "BankAccountPwd2"},
    {MT_CHARS, 376, 376, 13, "AccountID"},
    {MT_CHARS, 389, 389, 4, "AccountType"},
    {MT_CHARS, 393, 393, 3, "AccountPwdType1"},
    {MT_CHARS, 396, 396, 3, "AccountPwdEnc1"},
    {MT_CHARS, 399, 399, 34, "AccountPwd1"},
    {MT_CHARS, 433, 433, 3, "AccountPwdType2"},
    {MT_CHARS, 436, 436, 3, "AccountPwdEnc2"},
    {MT_CHARS, 439, 439, 34, "AccountPwd2"},
    {MT_CHARS, 473, 473, 130, "Digest"},
    {MT_CHARS, 603, 603, 10, "TradingDay"},
    {MT_CHARS, 613, 613, 16, "UserID"},
    {MT_CHARS, 629, 629, 19, "InvestorID"},
    {MT_CHARS, 648, 648, 3, "CashExCode"},
    {MT_DOUBLE, 656, 651, 8, "CurrentBalance"},
};
static constexpr TFieldCopy kCopies_CFTDZenqSignUpOrCancleAccountRspFieldField[] = {
    {0, 0, 651, 0},
    {656, 651, 8, 8},
};
static_assert(sizeof(CFTDZenqSignUpOrCancleAccountRspFieldField) == 664, "CFTDZenqSignUpOrCancleAccountRspFieldField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqSignUpOrCancleAccountRspFieldField) == 659, "CFTDZenqSignUpOrCancleAccountRspFieldField wire size");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, TradeCode) == 0 && sizeof(CFTDZenqSignUpOrCancleAccountRspFieldField::TradeCode) == 3, "CFTDZenqSignUpOrCancleAccountRspFieldField::TradeCode layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, TradeSource) == 3 && sizeof(CFTDZenqSignUpOrCancleAccountRspFieldField::TradeSource) == 3, "CFTDZenqSignUpOrCancleAccountRspFieldField::TradeSource layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, BankType) == 6 && sizeof(CFTDZenqSignUpOrCancleAccountRspFieldField::BankType) == 3, "CFTDZenqSignUpOrCancleAccountRspFieldField::BankType layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, BankID) == 9 && sizeof(CFTDZenqSignUpOrCancleAccountRspFieldField::BankID) == 10, "CFTDZenqSignUpOrCancleAccountRspFieldField::BankID layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, BankBrchID) == 19 && sizeof(CFTDZenqSignUpOrCancleAccountRspFieldField::BankBrchID) == 10, "CFTDZenqSignUpOrCancleAccountRspFieldField::BankBrchID layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, BrokerType) == 29 && sizeof(CFTDZenqSignUpOrCancleAccountRspFieldField::BrokerType) == 3, "CFTDZenqSignUpOrCancleAccountRspFieldField::BrokerType layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, BrokerID) == 32 && sizeof(CFTDZenqSignUpOrCancleAccountRspFieldField::BrokerID) == 11, "CFTDZenqSignUpOrCancleAccountRspFieldField::BrokerID layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, BrokerBranchID) == 43 && sizeof(CFTDZenqSignUpOrCancleAccountRspFieldField::BrokerBranchID) == 10, "CFTDZenqSignUpOrCancleAccountRspFieldField::BrokerBranchID layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, TradeDate) == 53 && sizeof(CFTDZenqSignUpOrCancleAccountRspFieldField::TradeDate) == 10, "CFTDZenqSignUpOrCancleAccountRspFieldField::TradeDate layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, TradeTime) == 63 && sizeof(CFTDZenqSignUpOrCancleAccountRspFieldField::TradeTime) == 10, "CFTDZenqSignUpOrCancleAccountRspFieldField::TradeTime layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, SendSourceSerial) == 73 && sizeof(CFTDZenqSignUpOrCancleAccountRspFieldField::SendSourceSerial) == 34, "CFTDZenqSignUpOrCancleAccountRspFieldField::SendSourceSerial layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, SendSourceReletedSerial) == 107 && sizeof(CFTDZenqSignUpOrCancleAccountRspFieldField::SendSourceReletedSerial) == 34, "CFTDZenqSignUpOrCancleAccountRspFieldField::SendSourceReletedSerial layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, CurrencyID) == 141 && sizeof(CFTDZenqSignUpOrCancleAccountRspFieldField::CurrencyID) == 5, "CFTDZenqSignUpOrCancleAccountRspFieldField::CurrencyID layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, CustomerName) == 146 && sizeof(CFTDZenqSignUpOrCancleAccountRspFieldField::CustomerName) == 34, "CFTDZenqSignUpOrCancleAccountRspFieldField::CustomerName layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, IdCardType) == 180 && sizeof(CFTDZenqSignUpOrCancleAccountRspFieldField::IdCardType) == 4, "CFTDZenqSignUpOrCancleAccountRspFieldField::IdCardType layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, IdentifiedCardNo) == 184 && sizeof(CFTDZenqSignUpOrCancleAccountRspFieldField::IdentifiedCardNo) == 34, "CFTDZenqSignUpOrCancleAccountRspFieldField::IdentifiedCardNo layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, CustType) == 218 && sizeof(CFTDZenqSignUpOrCancleAccountRspFieldField::CustType) == 3, "CFTDZenqSignUpOrCancleAccountRspFieldField::CustType layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, OrganCustNo) == 221 && sizeof(CFTDZenqSignUpOrCancleAccountRspFieldField::OrganCustNo) == 27, "CFTDZenqSignUpOrCancleAccountRspFieldField::OrganCustNo layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, BankAccount) == 248 && sizeof(CFTDZenqSignUpOrCancleAccountRspFieldField::BankAccount) == 34, "CFTDZenqSignUpOrCancleAccountRspFieldField::BankAccount layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, BankAccountType) == 282 && sizeof(CFTDZenqSignUpOrCancleAccountRspFieldField::BankAccountType) == 4, "CFTDZenqSignUpOrCancleAccountRspFieldField::BankAccountType layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, BankBranchID) == 286 && sizeof(CFTDZenqSignUpOrCancleAccountRspFieldField::BankBranchID) == 10, "CFTDZenqSignUpOrCancleAccountRspFieldField::BankBranchID layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, BankAccountPwdType1) == 296 && sizeof(CFTDZenqSignUpOrCancleAccountRspFieldField::BankAccountPwdType1) == 3, "CFTDZenqSignUpOrCancleAccountRspFieldField::BankAccountPwdType1 layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, BankAccountPwdEnc1) == 299 && sizeof(CFTDZenqSignUpOrCancleAccountRspFieldField::BankAccountPwdEnc1) == 3, "CFTDZenqSignUpOrCancleAccountRspFieldField::BankAccountPwdEnc1 layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, BankAccountPwd1) == 302 && sizeof(CFTDZenqSignUpOrCancleAccountRspFieldField::BankAccountPwd1) == 34, "CFTDZenqSignUpOrCancleAccountRspFieldField::BankAccountPwd1 layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, BankAccountPwdType2) == 336 && sizeof(CFTDZenqSignUpOrCancleAccountRspFieldField::BankAccountPwdType2) == 3, "CFTDZenqSignUpOrCancleAccountRspFieldField::BankAccountPwdType2 layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, BankAccountPwdEnc2) == 339 && sizeof(CFTDZenqSignUpOrCancleAccountRspFieldField::BankAccountPwdEnc2) == 3, "CFTDZenqSignUpOrCancleAccountRspFieldField::BankAccountPwdEnc2 layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, BankAccountPwd2) == 342 && sizeof(CFTDZenqSignUpOrCancleAccountRspFieldField::BankAccountPwd2) == 34, "CFTDZenqSignUpOrCancleAccountRspFieldField::BankAccountPwd2 layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, AccountID) == 376 && sizeof(CFTDZenqSignUpOrCancleAccountRspFieldField::AccountID) == 13, "CFTDZenqSignUpOrCancleAccountRspFieldField::AccountID layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, AccountType) == 389 && sizeof(CFTDZenqSignUpOrCancleAccountRspFieldField::AccountType) == 4, "CFTDZenqSignUpOrCancleAccountRspFieldField::AccountType layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, AccountPwdType1) == 393 && sizeof(CFTDZenqSignUpOrCancleAccountRspFieldField::AccountPwdType1) == 3, "CFTDZenqSignUpOrCancleAccountRspFieldField::AccountPwdType1 layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, AccountPwdEnc1) == 396 && sizeof(CFTDZenqSignUpOrCancleAccountRspFieldField::AccountPwdEnc1) == 3, "CFTDZenqSignUpOrCancleAccountRspFieldField::AccountPwdEnc1 layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, AccountPwd1) == 399 && sizeof(CFTDZenqSignUpOrCancleAccountRspFieldField::AccountPwd1) == 34, "CFTDZenqSignUpOrCancleAccountRspFieldField::AccountPwd1 layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, AccountPwdType2) == 433 && sizeof(CFTDZenqSignUpOrCancleAccountRspFieldField::AccountPwdType2) == 3, "CFTDZenqSignUpOrCancleAccountRspFieldField::AccountPwdType2 layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, AccountPwdEnc2) == 436 && sizeof(CFTDZenqSignUpOrCancleAccountRspFieldField::AccountPwdEnc2) == 3, "CFTDZenqSignUpOrCancleAccountRspFieldField::AccountPwdEnc2 layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, AccountPwd2) == 439 && sizeof(CFTDZenqSignUpOrCancleAccountRspFieldField::AccountPwd2) == 34, "CFTDZenqSignUpOrCancleAccountRspFieldField::AccountPwd2 layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, Digest) == 473 && sizeof(CFTDZenqSignUpOrCancleAccountRspFieldField::Digest) == 130, "CFTDZenqSignUpOrCancleAccountRspFieldField::Digest layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, TradingDay) == 603 && sizeof(CFTDZenqSignUpOrCancleAccountRspFieldField::TradingDay) == 10, "CFTDZenqSignUpOrCancleAccountRspFieldField::TradingDay layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, UserID) == 613 && sizeof(CFTDZenqSignUpOrCancleAccountRspFieldField::UserID) == 16, "CFTDZenqSignUpOrCancleAccountRspFieldField::UserID layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, InvestorID) == 629 && sizeof(CFTDZenqSignUpOrCancleAccountRspFieldField::InvestorID) == 19, "CFTDZenqSignUpOrCancleAccountRspFieldField::InvestorID layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, CashExCode) == 648 && sizeof(CFTDZenqSignUpOrCancleAccountRspFieldField::CashExCode) == 3, "CFTDZenqSignUpOrCancleAccountRspFieldField::CashExCode layout");
static_assert(offsetof(CFTDZenqSignUpOrCancleAccountRspFieldField, CurrentBalance) == 656 && sizeof(CFTDZenqSignUpOrCancleAccountRspFieldField::CurrentBalance) == 8, "CFTDZenqSignUpOrCancleAccountRspFieldField::CurrentBalance layout");

void RegisterField_CFTDZenqSignUpOrCancleAccountRspFieldField() {
  BuildFtdDescribe(&CFTDZenqSignUpOrCancleAccountRspFieldField::m_Describe, 0x336C, sizeof(CFTDZenqSignUpOrCancleAccountRspFieldField), 659, "CFTDZenqSignUpOrCancleAccountRspFieldField",
                   "\xD2\xF8\xC6\xDA\xBF\xAA\xCF\xFA\xBB\xA7\xD3\xA6\xB4\xF0\xCD\xA8\xD6\xAA\xD0\xC5\xCF\xA2", kMembers_CFTDZenqSignUpOrCancleAccountRspFieldField, kCopies_CFTDZenqSignUpOrCancleAccountRspFieldField);
  REGISTER_FIELD(CFTDZenqSignUpOrCancleAccountRspFieldField);
}

// ---- CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField (0x336D)
static constexpr TFieldMember kMembers_CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField[] = {
    {MT_CHARS, 0, 0, 16, "UserID"},
    {MT_CHARS, 16, 16, 19, "InvestorID"},
    {MT_CHARS, 35, 35, 11, "BrokerID"},
    {MT_CHARS, 46, 46, 13, "AccountID"},
    {MT_CHARS, 59, 59, 10, "BankID"},
    {MT_CHARS, 69, 69, 34, "BankAccount"},
    {MT_CHARS, 103, 103, 5, "CurrencyID"},
};
static constexpr TFieldCopy kCopies_CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField[] = {
    {0, 0, 108, 0},
};
static_assert(sizeof(CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField) == 108, "CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField) == 108, "CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField wire size");
static_assert(offsetof(CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField, UserID) == 0 && sizeof(CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField::UserID) == 16, "CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField::UserID layout");
static_assert(offsetof(CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField, InvestorID) == 16 && sizeof(CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField::InvestorID) == 19, "CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField::InvestorID layout");
static_assert(offsetof(CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField, BrokerID) == 35 && sizeof(CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField::BrokerID) == 11, "CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField::BrokerID layout");
static_assert(offsetof(CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField, AccountID) == 46 && sizeof(CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField::AccountID) == 13, "CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField::AccountID layout");
static_assert(offsetof(CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField, BankID) == 59 && sizeof(CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField::BankID) == 10, "CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField::BankID layout");
static_assert(offsetof(CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField, BankAccount) == 69 && sizeof(CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField::BankAccount) == 34, "CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField::BankAccount layout");
static_assert(offsetof(CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField, CurrencyID) == 103 && sizeof(CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField::CurrencyID) == 5, "CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField::CurrencyID layout");

void RegisterField_CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField() {
  BuildFtdDescribe(&CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField::m_Describe, 0x336D, sizeof(CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField), 108, "CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField",
                   "\xB2\xE9\xD1\xAF\xD2\xF8\xD0\xD0\xC7\xA9\xD4\xBC\xD7\xB4\xCC\xAC\xC7\xEB\xC7\xF3", kMembers_CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField, kCopies_CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField);
  REGISTER_FIELD(CFTDZenqQuerySignUpOrCancleAccountStatusReqFieldField);
}

// ---- CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField (0x336E)
static constexpr TFieldMember kMembers_CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField[] = {
    {MT_CHARS, 0, 0, 16, "UserID"},
    {MT_CHARS, 16, 16, 19, "InvestorID"},
    {MT_CHARS, 35, 35, 11, "BrokerID"},
    {MT_CHARS, 46, 46, 13, "AccountID"},
    {MT_CHARS, 59, 59, 10, "BankID"},
    {MT_CHARS, 69, 69, 34, "BankAccount"},
    {MT_CHARS, 103, 103, 10, "OpenAccountDate"},
    {MT_CHARS, 113, 113, 10, "CancleAccountDate"},
    {MT_CHARS, 123, 123, 10, "SignUPOrCancleStatus"},
    {MT_CHARS, 133, 133, 10, "SignUPOrCancleRtnCode"},
    {MT_CHARS, 143, 143, 34, "SignUPOrCancleRtnMsg"},
    {MT_CHARS, 177, 177, 5, "CurrencyID"},
};
static constexpr TFieldCopy kCopies_CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField[] = {
    {0, 0, 182, 0},
};
static_assert(sizeof(CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField) == 182, "CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField) == 182, "CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField wire size");
static_assert(offsetof(CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField, UserID) == 0 && sizeof(CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField::UserID) == 16, "CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField::UserID layout");
static_assert(offsetof(CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField, InvestorID) == 16 && sizeof(CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField::InvestorID) == 19, "CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField::InvestorID layout");
static_assert(offsetof(CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField, BrokerID) == 35 && sizeof(CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField::BrokerID) == 11, "CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField::BrokerID layout");
static_assert(offsetof(CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField, AccountID) == 46 && sizeof(CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField::AccountID) == 13, "CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField::AccountID layout");
static_assert(offsetof(CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField, BankID) == 59 && sizeof(CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField::BankID) == 10, "CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField::BankID layout");
static_assert(offsetof(CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField, BankAccount) == 69 && sizeof(CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField::BankAccount) == 34, "CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField::BankAccount layout");
static_assert(offsetof(CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField, OpenAccountDate) == 103 && sizeof(CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField::OpenAccountDate) == 10, "CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField::OpenAccountDate layout");
static_assert(offsetof(CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField, CancleAccountDate) == 113 && sizeof(CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField::CancleAccountDate) == 10, "CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField::CancleAccountDate layout");
static_assert(offsetof(CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField, SignUPOrCancleStatus) == 123 && sizeof(CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField::SignUPOrCancleStatus) == 10, "CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField::SignUPOrCancleStatus layout");
static_assert(offsetof(CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField, SignUPOrCancleRtnCode) == 133 && sizeof(CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField::SignUPOrCancleRtnCode) == 10, "CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField::SignUPOrCancleRtnCode layout");
static_assert(offsetof(CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField, SignUPOrCancleRtnMsg) == 143 && sizeof(CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField::SignUPOrCancleRtnMsg) == 34, "CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField::SignUPOrCancleRtnMsg layout");
static_assert(offsetof(CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField, CurrencyID) == 177 && sizeof(CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField::CurrencyID) == 5, "CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField::CurrencyID layout");

void RegisterField_CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField() {
  BuildFtdDescribe(&CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField::m_Describe, 0x336E, sizeof(CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField), 182, "CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField",
                   "\xB2\xE9\xD1\xAF\xD2\xF8\xD0\xD0\xC7\xA9\xD4\xBC\xD7\xB4\xCC\xAC\xD3\xA6\xB4\xF0", kMembers_CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField, kCopies_CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField);
  REGISTER_FIELD(CFTDZenqQuerySignUpOrCancleAccountStatusRspFieldField);
}

// ---- CFTDZenqSyncMoneyTransferField (0x336F)
static constexpr TFieldMember kMembers_CFTDZenqSyncMoneyTransferField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 13, "AccountID"},
    {MT_CHARS, 24, 24, 10, "BankID"},
    {MT_CHARS, 34, 34, 34, "BankAccount"},
    {MT_CHARS, 68, 68, 5, "Currency"},
    {MT_DOUBLE, 80, 73, 8, "Amount"},
    {MT_CHARS, 88, 81, 1, "SyncTransMoneyEvent"},
    {MT_CHARS, 89, 82, 3, "TradeCode"},
    {MT_CHARS, 92, 85, 1, "TradeSource"},
    {MT_CHARS, 93, 86, 34, "TransSerialNo"},
    {MT_CHARS, 127, 120, 34, "SecondSerialNo"},
    {MT_CHARS, 161, 154, 16, "UserID"},
    {MT_CHARS, 177, 170, 9, "Date"},
    {MT_CHARS, 186, 179, 9, "Time"},
};
static constexpr TFieldCopy kCopies_CFTDZenqSyncMoneyTransferField[] = {
    {0, 0, 73, 0},
    {80, 73, 8, 8},
    {88, 81, 107, 0},
};
static_assert(sizeof(CFTDZenqSyncMoneyTransferField) == 200, "CFTDZenqSyncMoneyTransferField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqSyncMoneyTransferField) == 188, "CFTDZenqSyncMoneyTransferField wire size");
static_assert(offsetof(CFTDZenqSyncMoneyTransferField, BrokerID) == 0 && sizeof(CFTDZenqSyncMoneyTransferField::BrokerID) == 11, "CFTDZenqSyncMoneyTransferField::BrokerID layout");
static_assert(offsetof(CFTDZenqSyncMoneyTransferField, AccountID) == 11 && sizeof(CFTDZenqSyncMoneyTransferField::AccountID) == 13, "CFTDZenqSyncMoneyTransferField::AccountID layout");
static_assert(offsetof(CFTDZenqSyncMoneyTransferField, BankID) == 24 && sizeof(CFTDZenqSyncMoneyTransferField::BankID) == 10, "CFTDZenqSyncMoneyTransferField::BankID layout");
static_assert(offsetof(CFTDZenqSyncMoneyTransferField, BankAccount) == 34 && sizeof(CFTDZenqSyncMoneyTransferField::BankAccount) == 34, "CFTDZenqSyncMoneyTransferField::BankAccount layout");
static_assert(offsetof(CFTDZenqSyncMoneyTransferField, Currency) == 68 && sizeof(CFTDZenqSyncMoneyTransferField::Currency) == 5, "CFTDZenqSyncMoneyTransferField::Currency layout");
static_assert(offsetof(CFTDZenqSyncMoneyTransferField, Amount) == 80 && sizeof(CFTDZenqSyncMoneyTransferField::Amount) == 8, "CFTDZenqSyncMoneyTransferField::Amount layout");
static_assert(offsetof(CFTDZenqSyncMoneyTransferField, SyncTransMoneyEvent) == 88 && sizeof(CFTDZenqSyncMoneyTransferField::SyncTransMoneyEvent) == 1, "CFTDZenqSyncMoneyTransferField::SyncTransMoneyEvent layout");
static_assert(offsetof(CFTDZenqSyncMoneyTransferField, TradeCode) == 89 && sizeof(CFTDZenqSyncMoneyTransferField::TradeCode) == 3, "CFTDZenqSyncMoneyTransferField::TradeCode layout");
static_assert(offsetof(CFTDZenqSyncMoneyTransferField, TradeSource) == 92 && sizeof(CFTDZenqSyncMoneyTransferField::TradeSource) == 1, "CFTDZenqSyncMoneyTransferField::TradeSource layout");
static_assert(offsetof(CFTDZenqSyncMoneyTransferField, TransSerialNo) == 93 && sizeof(CFTDZenqSyncMoneyTransferField::TransSerialNo) == 34, "CFTDZenqSyncMoneyTransferField::TransSerialNo layout");
static_assert(offsetof(CFTDZenqSyncMoneyTransferField, SecondSerialNo) == 127 && sizeof(CFTDZenqSyncMoneyTransferField::SecondSerialNo) == 34, "CFTDZenqSyncMoneyTransferField::SecondSerialNo layout");
static_assert(offsetof(CFTDZenqSyncMoneyTransferField, UserID) == 161 && sizeof(CFTDZenqSyncMoneyTransferField::UserID) == 16, "CFTDZenqSyncMoneyTransferField::UserID layout");
static_assert(offsetof(CFTDZenqSyncMoneyTransferField, Date) == 177 && sizeof(CFTDZenqSyncMoneyTransferField::Date) == 9, "CFTDZenqSyncMoneyTransferField::Date layout");
static_assert(offsetof(CFTDZenqSyncMoneyTransferField, Time) == 186 && sizeof(CFTDZenqSyncMoneyTransferField::Time) == 9, "CFTDZenqSyncMoneyTransferField::Time layout");

void RegisterField_CFTDZenqSyncMoneyTransferField() {
  BuildFtdDescribe(&CFTDZenqSyncMoneyTransferField::m_Describe, 0x336F, sizeof(CFTDZenqSyncMoneyTransferField), 188, "CFTDZenqSyncMoneyTransferField",
                   "\xD7\xCA\xBD\xF0\xB1\xE4\xB6\xAF\xCD\xA8\xD6\xAA", kMembers_CFTDZenqSyncMoneyTransferField, kCopies_CFTDZenqSyncMoneyTransferField);
  REGISTER_FIELD(CFTDZenqSyncMoneyTransferField);
}

// ---- CFTDZenqQryContractBankReqField (0x3370)
static constexpr TFieldMember kMembers_CFTDZenqQryContractBankReqField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 10, "BankID"},
};
static constexpr TFieldCopy kCopies_CFTDZenqQryContractBankReqField[] = {
    {0, 0, 21, 0},
};
static_assert(sizeof(CFTDZenqQryContractBankReqField) == 21, "CFTDZenqQryContractBankReqField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqQryContractBankReqField) == 21, "CFTDZenqQryContractBankReqField wire size");
static_assert(offsetof(CFTDZenqQryContractBankReqField, BrokerID) == 0 && sizeof(CFTDZenqQryContractBankReqField::BrokerID) == 11, "CFTDZenqQryContractBankReqField::BrokerID layout");
static_assert(offsetof(CFTDZenqQryContractBankReqField, BankID) == 11 && sizeof(CFTDZenqQryContractBankReqField::BankID) == 10, "CFTDZenqQryContractBankReqField::BankID layout");

void RegisterField_CFTDZenqQryContractBankReqField() {
  BuildFtdDescribe(&CFTDZenqQryContractBankReqField::m_Describe, 0x3370, sizeof(CFTDZenqQryContractBankReqField), 21, "CFTDZenqQryContractBankReqField",
                   "\xB2\xE9\xD1\xAF\xC7\xA9\xD4\xBC\xD2\xF8\xD0\xD0\xC7\xEB\xC7\xF3", kMembers_CFTDZenqQryContractBankReqField, kCopies_CFTDZenqQryContractBankReqField);
  REGISTER_FIELD(CFTDZenqQryContractBankReqField);
}

// ---- CFTDZenqQryContractBankRspField (0x3371)
static constexpr TFieldMember kMembers_CFTDZenqQryContractBankRspField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 10, "BankID"},
    {MT_CHARS, 21, 21, 66, "BankName"},
};
static constexpr TFieldCopy kCopies_CFTDZenqQryContractBankRspField[] = {
    {0, 0, 87, 0},
};
static_assert(sizeof(CFTDZenqQryContractBankRspField) == 87, "CFTDZenqQryContractBankRspField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqQryContractBankRspField) == 87, "CFTDZenqQryContractBankRspField wire size");
static_assert(offsetof(CFTDZenqQryContractBankRspField, BrokerID) == 0 && sizeof(CFTDZenqQryContractBankRspField::BrokerID) == 11, "CFTDZenqQryContractBankRspField::BrokerID layout");
static_assert(offsetof(CFTDZenqQryContractBankRspField, BankID) == 11 && sizeof(CFTDZenqQryContractBankRspField::BankID) == 10, "CFTDZenqQryContractBankRspField::BankID layout");
static_assert(offsetof(CFTDZenqQryContractBankRspField, BankName) == 21 && sizeof(CFTDZenqQryContractBankRspField::BankName) == 66, "CFTDZenqQryContractBankRspField::BankName layout");

void RegisterField_CFTDZenqQryContractBankRspField() {
  BuildFtdDescribe(&CFTDZenqQryContractBankRspField::m_Describe, 0x3371, sizeof(CFTDZenqQryContractBankRspField), 87, "CFTDZenqQryContractBankRspField",
                   "\xB2\xE9\xD1\xAF\xC7\xA9\xD4\xBC\xD2\xF8\xD0\xD0\xD3\xA6\xB4\xF0", kMembers_CFTDZenqQryContractBankRspField, kCopies_CFTDZenqQryContractBankRspField);
  REGISTER_FIELD(CFTDZenqQryContractBankRspField);
}

// ---- CFTDZenqInputExecOrderField (0x3429)
static constexpr TFieldMember kMembers_CFTDZenqInputExecOrderField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 11, "ExchangeID"},
    {MT_CHARS, 22, 22, 31, "OrderSysID"},
    {MT_CHARS, 53, 53, 19, "InvestorID"},
    {MT_CHARS, 72, 72, 16, "UserID"},
    {MT_CHARS, 88, 88, 41, "InstrumentID"},
    {MT_CHARS, 129, 129, 21, "UserOrderLocalID"},
    {MT_CHARS, 150, 150, 1, "OrderType"},
    {MT_CHARS, 151, 151, 1, "DeliveryFlag"},
    {MT_CHARS, 152, 152, 1, "HedgeFlag"},
    {MT_INT32, 156, 153, 4, "Volume"},
    {MT_CHARS, 160, 157, 65, "UserCustom"},
    {MT_CHARS, 225, 222, 9, "ActionDay"},
    {MT_INT32, 236, 231, 4, "BusinessLocalID"},
    {MT_CHARS, 240, 235, 21, "BusinessUnit"},
    {MT_CHARS, 261, 256, 1, "OffsetFlag"},
    {MT_INT32, 264, 257, 4, "SessionID"},
    {MT_INT32, 268, 261, 4, "FrontID"},
    {MT_CHARS, 272, 265, 19, "ClientID"},
};
static constexpr TFieldCopy kCopies_CFTDZenqInputExecOrderField[] = {
    {0, 0, 153, 0},
    {156, 153, 4, 4},
    {160, 157, 74, 0},
    {236, 231, 4, 4},
    {240, 235, 22, 0},
    {264, 257, 4, 4},
    {268, 261, 4, 4},
    {272, 265, 19, 0},
};
static_assert(sizeof(CFTDZenqInputExecOrderField) == 292, "CFTDZenqInputExecOrderField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqInputExecOrderField) == 284, "CFTDZenqInputExecOrderField wire size");
static_assert(offsetof(CFTDZenqInputExecOrderField, BrokerID) == 0 && sizeof(CFTDZenqInputExecOrderField::BrokerID) == 11, "CFTDZenqInputExecOrderField::BrokerID layout");
static_assert(offsetof(CFTDZenqInputExecOrderField, ExchangeID) == 11 && sizeof(CFTDZenqInputExecOrderField::ExchangeID) == 11, "CFTDZenqInputExecOrderField::ExchangeID layout");
static_assert(offsetof(CFTDZenqInputExecOrderField, OrderSysID) == 22 && sizeof(CFTDZenqInputExecOrderField::OrderSysID) == 31, "CFTDZenqInputExecOrderField::OrderSysID layout");
static_assert(offsetof(CFTDZenqInputExecOrderField, InvestorID) == 53 && sizeof(CFTDZenqInputExecOrderField::InvestorID) == 19, "CFTDZenqInputExecOrderField::InvestorID layout");
static_assert(offsetof(CFTDZenqInputExecOrderField, UserID) == 72 && sizeof(CFTDZenqInputExecOrderField::UserID) == 16, "CFTDZenqInputExecOrderField::UserID layout");
static_assert(offsetof(CFTDZenqInputExecOrderField, InstrumentID) == 88 && sizeof(CFTDZenqInputExecOrderField::InstrumentID) == 41, "CFTDZenqInputExecOrderField::InstrumentID layout");
static_assert(offsetof(CFTDZenqInputExecOrderField, UserOrderLocalID) == 129 && sizeof(CFTDZenqInputExecOrderField::UserOrderLocalID) == 21, "CFTDZenqInputExecOrderField::UserOrderLocalID layout");
static_assert(offsetof(CFTDZenqInputExecOrderField, OrderType) == 150 && sizeof(CFTDZenqInputExecOrderField::OrderType) == 1, "CFTDZenqInputExecOrderField::OrderType layout");
static_assert(offsetof(CFTDZenqInputExecOrderField, DeliveryFlag) == 151 && sizeof(CFTDZenqInputExecOrderField::DeliveryFlag) == 1, "CFTDZenqInputExecOrderField::DeliveryFlag layout");
static_assert(offsetof(CFTDZenqInputExecOrderField, HedgeFlag) == 152 && sizeof(CFTDZenqInputExecOrderField::HedgeFlag) == 1, "CFTDZenqInputExecOrderField::HedgeFlag layout");
static_assert(offsetof(CFTDZenqInputExecOrderField, Volume) == 156 && sizeof(CFTDZenqInputExecOrderField::Volume) == 4, "CFTDZenqInputExecOrderField::Volume layout");
static_assert(offsetof(CFTDZenqInputExecOrderField, UserCustom) == 160 && sizeof(CFTDZenqInputExecOrderField::UserCustom) == 65, "CFTDZenqInputExecOrderField::UserCustom layout");
static_assert(offsetof(CFTDZenqInputExecOrderField, ActionDay) == 225 && sizeof(CFTDZenqInputExecOrderField::ActionDay) == 9, "CFTDZenqInputExecOrderField::ActionDay layout");
static_assert(offsetof(CFTDZenqInputExecOrderField, BusinessLocalID) == 236 && sizeof(CFTDZenqInputExecOrderField::BusinessLocalID) == 4, "CFTDZenqInputExecOrderField::BusinessLocalID layout");
static_assert(offsetof(CFTDZenqInputExecOrderField, BusinessUnit) == 240 && sizeof(CFTDZenqInputExecOrderField::BusinessUnit) == 21, "CFTDZenqInputExecOrderField::BusinessUnit layout");
static_assert(offsetof(CFTDZenqInputExecOrderField, OffsetFlag) == 261 && sizeof(CFTDZenqInputExecOrderField::OffsetFlag) == 1, "CFTDZenqInputExecOrderField::OffsetFlag layout");
static_assert(offsetof(CFTDZenqInputExecOrderField, SessionID) == 264 && sizeof(CFTDZenqInputExecOrderField::SessionID) == 4, "CFTDZenqInputExecOrderField::SessionID layout");
static_assert(offsetof(CFTDZenqInputExecOrderField, FrontID) == 268 && sizeof(CFTDZenqInputExecOrderField::FrontID) == 4, "CFTDZenqInputExecOrderField::FrontID layout");
static_assert(offsetof(CFTDZenqInputExecOrderField, ClientID) == 272 && sizeof(CFTDZenqInputExecOrderField::ClientID) == 19, "CFTDZenqInputExecOrderField::ClientID layout");

void RegisterField_CFTDZenqInputExecOrderField() {
  BuildFtdDescribe(&CFTDZenqInputExecOrderField::m_Describe, 0x3429, sizeof(CFTDZenqInputExecOrderField), 284, "CFTDZenqInputExecOrderField",
                   "\xCA\xE4\xC8\xEB\xD0\xD0\xC8\xA8", kMembers_CFTDZenqInputExecOrderField, kCopies_CFTDZenqInputExecOrderField);
  REGISTER_FIELD(CFTDZenqInputExecOrderField);
}

// ---- CFTDZenqInputExecOrderActionField (0x342A)
static constexpr TFieldMember kMembers_CFTDZenqInputExecOrderActionField[] = {
    {MT_CHARS, 0, 0, 11, "ExchangeID"},
    {MT_CHARS, 11, 11, 31, "OrderSysID"},
    {MT_CHARS, 42, 42, 11, "BrokerID"},
    {MT_CHARS, 53, 53, 19, "InvestorID"},
    {MT_CHARS, 72, 72, 16, "UserID"},
    {MT_CHARS, 88, 88, 21, "UserOrderActionLocalID"},
    {MT_CHARS, 109, 109, 21, "UserOrderLocalID"},
    {MT_CHARS, 130, 130, 1, "ActionFlag"},
    {MT_INT32, 132, 131, 4, "VolumeChange"},
    {MT_INT32, 136, 135, 4, "BusinessLocalID"},
    {MT_CHARS, 140, 139, 1, "OrderType"},
    {MT_INT32, 144, 140, 4, "SessionID"},
    {MT_INT32, 148, 144, 4, "FrontID"},
    {MT_CHARS, 152, 148, 19, "ClientID"},
    {MT_CHARS, 171, 167, 41, "InstrumentID"},
};
static constexpr TFieldCopy kCopies_CFTDZenqInputExecOrderActionField[] = {
    {0, 0, 131, 0},
    {132, 131, 4, 4},
    {136, 135, 4, 4},
    {140, 139, 1, 0},
    {144, 140, 4, 4},
    {148, 144, 4, 4},
    {152, 148, 60, 0},
};
static_assert(sizeof(CFTDZenqInputExecOrderActionField) == 212, "CFTDZenqInputExecOrderActionField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqInputExecOrderActionField) == 208, "CFTDZenqInputExecOrderActionField wire size");
static_assert(offsetof(CFTDZenqInputExecOrderActionField, ExchangeID) == 0 && sizeof(CFTDZenqInputExecOrderActionField::ExchangeID) == 11, "CFTDZenqInputExecOrderActionField::ExchangeID layout");
static_assert(offsetof(CFTDZenqInputExecOrderActionField, OrderSysID) == 11 && sizeof(CFTDZenqInputExecOrderActionField::OrderSysID) == 31, "CFTDZenqInputExecOrderActionField::OrderSysID layout");
static_assert(offsetof(CFTDZenqInputExecOrderActionField, BrokerID) == 42 && sizeof(CFTDZenqInputExecOrderActionField::BrokerID) == 11, "CFTDZenqInputExecOrderActionField::BrokerID layout");
static_assert(offsetof(CFTDZenqInputExecOrderActionField, InvestorID) == 53 && sizeof(CFTDZenqInputExecOrderActionField::InvestorID) == 19, "CFTDZenqInputExecOrderActionField::InvestorID layout");
static_assert(offsetof(CFTDZenqInputExecOrderActionField, UserID) == 72 && sizeof(CFTDZenqInputExecOrderActionField::UserID) == 16, "CFTDZenqInputExecOrderActionField::UserID layout");
static_assert(offsetof(CFTDZenqInputExecOrderActionField, UserOrderActionLocalID) == 88 && sizeof(CFTDZenqInputExecOrderActionField::UserOrderActionLocalID) == 21, "CFTDZenqInputExecOrderActionField::UserOrderActionLocalID layout");
static_assert(offsetof(CFTDZenqInputExecOrderActionField, UserOrderLocalID) == 109 && sizeof(CFTDZenqInputExecOrderActionField::UserOrderLocalID) == 21, "CFTDZenqInputExecOrderActionField::UserOrderLocalID layout");
static_assert(offsetof(CFTDZenqInputExecOrderActionField, ActionFlag) == 130 && sizeof(CFTDZenqInputExecOrderActionField::ActionFlag) == 1, "CFTDZenqInputExecOrderActionField::ActionFlag layout");
static_assert(offsetof(CFTDZenqInputExecOrderActionField, VolumeChange) == 132 && sizeof(CFTDZenqInputExecOrderActionField::VolumeChange) == 4, "CFTDZenqInputExecOrderActionField::VolumeChange layout");
static_assert(offsetof(CFTDZenqInputExecOrderActionField, BusinessLocalID) == 136 && sizeof(CFTDZenqInputExecOrderActionField::BusinessLocalID) == 4, "CFTDZenqInputExecOrderActionField::BusinessLocalID layout");
static_assert(offsetof(CFTDZenqInputExecOrderActionField, OrderType) == 140 && sizeof(CFTDZenqInputExecOrderActionField::OrderType) == 1, "CFTDZenqInputExecOrderActionField::OrderType layout");
static_assert(offsetof(CFTDZenqInputExecOrderActionField, SessionID) == 144 && sizeof(CFTDZenqInputExecOrderActionField::SessionID) == 4, "CFTDZenqInputExecOrderActionField::SessionID layout");
static_assert(offsetof(CFTDZenqInputExecOrderActionField, FrontID) == 148 && sizeof(CFTDZenqInputExecOrderActionField::FrontID) == 4, "CFTDZenqInputExecOrderActionField::FrontID layout");
static_assert(offsetof(CFTDZenqInputExecOrderActionField, ClientID) == 152 && sizeof(CFTDZenqInputExecOrderActionField::ClientID) == 19, "CFTDZenqInputExecOrderActionField::ClientID layout");
static_assert(offsetof(CFTDZenqInputExecOrderActionField, InstrumentID) == 171 && sizeof(CFTDZenqInputExecOrderActionField::InstrumentID) == 41, "CFTDZenqInputExecOrderActionField::InstrumentID layout");

void RegisterField_CFTDZenqInputExecOrderActionField() {
  BuildFtdDescribe(&CFTDZenqInputExecOrderActionField::m_Describe, 0x342A, sizeof(CFTDZenqInputExecOrderActionField), 208, "CFTDZenqInputExecOrderActionField",
                   "\xCA\xE4\xC8\xEB\xD0\xD0\xC8\xA8\xB2\xD9\xD7\xF7", kMembers_CFTDZenqInputExecOrderActionField, kCopies_CFTDZenqInputExecOrderActionField);
  REGISTER_FIELD(CFTDZenqInputExecOrderActionField);
}

// ---- CFTDZenqExecOrderField (0x342B)
static constexpr TFieldMember kMembers_CFTDZenqExecOrderField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 11, "ExchangeID"},
    {MT_CHARS, 22, 22, 31, "OrderSysID"},
    {MT_CHARS, 53, 53, 19, "InvestorID"},
    {MT_CHARS, 72, 72, 16, "UserID"},
    {MT_CHARS, 88, 88, 41, "InstrumentID"},
    {MT_CHARS, 129, 129, 21, "UserOrderLocalID"},
    {MT_CHARS, 150, 150, 1, "OrderType"},
    {MT_CHARS, 151, 151, 1, "DeliveryFlag"},
    {MT_CHARS, 152, 152, 1, "HedgeFlag"},
    {MT_INT32, 156, 153, 4, "Volume"},
    {MT_CHARS, 160, 157, 65, "UserCustom"},
    {MT_CHARS, 225, 222, 9, "ActionDay"},
    {MT_INT32, 236, 231, 4, "BusinessLocalID"},
    {MT_CHARS, 240, 235, 21, "BusinessUnit"},
    {MT_CHARS, 261, 256, 9, "TradingDay"},
    {MT_CHARS, 270, 265, 11, "ParticipantID"},
    {MT_CHARS, 281, 276, 16, "OrderUserID"},
    {MT_CHARS, 297, 292, 19, "ClientID"},
    {MT_CHARS, 316, 311, 13, "SeatID"},
    {MT_CHARS, 329, 324, 9, "InsertTime"},
    {MT_CHARS, 338, 333, 13, "OrderLocalID"},
    {MT_CHARS, 351, 346, 1, "OrderSource"},
    {MT_CHARS, 352, 347, 1, "OrderStatus"},
    {MT_CHARS, 353, 348, 9, "CancelTime"},
    {MT_CHARS, 362, 357, 16, "CancelUserID"},
    {MT_CHARS, 378, 373, 9, "InsertTimeExchange"},
    {MT_CHARS, 387, 382, 1, "OffsetFlag"},
    {MT_INT32, 388, 383, 4, "SessionID"},
    {MT_INT32, 392, 387, 4, "FrontID"},
};
static constexpr TFieldCopy kCopies_CFTDZenqExecOrderField[] = {
    {0, 0, 153, 0},
    {156, 153, 4, 4},
    {160, 157, 74, 0},
    {236, 231, 4, 4},
    {240, 235, 148, 0},
    {388, 383, 4, 4},
    {392, 387, 4, 4},
};
static_assert(sizeof(CFTDZenqExecOrderField) == 396, "CFTDZenqExecOrderField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqExecOrderField) == 391, "CFTDZenqExecOrderField wire size");
static_assert(offsetof(CFTDZenqExecOrderField, BrokerID) == 0 && sizeof(CFTDZenqExecOrderField::BrokerID) == 11, "CFTDZenqExecOrderField::BrokerID layout");
static_assert(offsetof(CFTDZenqExecOrderField, ExchangeID) == 11 && sizeof(CFTDZenqExecOrderField::ExchangeID) == 11, "CFTDZenqExecOrderField::ExchangeID layout");
static_assert(offsetof(CFTDZenqExecOrderField, OrderSysID) == 22 && sizeof(CFTDZenqExecOrderField::OrderSysID) == 31, "CFTDZenqExecOrderField::OrderSysID layout");
static_assert(offsetof(CFTDZenqExecOrderField, InvestorID) == 53 && sizeof(CFTDZenqExecOrderField::InvestorID) == 19, "CFTDZenqExecOrderField::InvestorID layout");
static_assert(offsetof(CFTDZenqExecOrderField, UserID) == 72 && sizeof(CFTDZenqExecOrderField::UserID) == 16, "CFTDZenqExecOrderField::UserID layout");
static_assert(offsetof(CFTDZenqExecOrderField, InstrumentID) == 88 && sizeof(CFTDZenqExecOrderField::InstrumentID) == 41, "CFTDZenqExecOrderField::InstrumentID layout");
static_assert(offsetof(CFTDZenqExecOrderField, UserOrderLocalID) == 129 && sizeof(CFTDZenqExecOrderField::UserOrderLocalID) == 21, "CFTDZenqExecOrderField::UserOrderLocalID layout");
static_assert(offsetof(CFTDZenqExecOrderField, OrderType) == 150 && sizeof(CFTDZenqExecOrderField::OrderType) == 1, "CFTDZenqExecOrderField::OrderType layout");
static_assert(offsetof(CFTDZenqExecOrderField, DeliveryFlag) == 151 && sizeof(CFTDZenqExecOrderField::DeliveryFlag) == 1, "CFTDZenqExecOrderField::DeliveryFlag layout");
static_assert(offsetof(CFTDZenqExecOrderField, HedgeFlag) == 152 && sizeof(CFTDZenqExecOrderField::HedgeFlag) == 1, "CFTDZenqExecOrderField::HedgeFlag layout");
static_assert(offsetof(CFTDZenqExecOrderField, Volume) == 156 && sizeof(CFTDZenqExecOrderField::Volume) == 4, "CFTDZenqExecOrderField::Volume layout");
static_assert(offsetof(CFTDZenqExecOrderField, UserCustom) == 160 && sizeof(CFTDZenqExecOrderField::UserCustom) == 65, "CFTDZenqExecOrderField::UserCustom layout");
static_assert(offsetof(CFTDZenqExecOrderField, ActionDay) == 225 && sizeof(CFTDZenqExecOrderField::ActionDay) == 9, "CFTDZenqExecOrderField::ActionDay layout");
static_assert(offsetof(CFTDZenqExecOrderField, BusinessLocalID) == 236 && sizeof(CFTDZenqExecOrderField::BusinessLocalID) == 4, "CFTDZenqExecOrderField::BusinessLocalID layout");
static_assert(offsetof(CFTDZenqExecOrderField, BusinessUnit) == 240 && sizeof(CFTDZenqExecOrderField::BusinessUnit) == 21, "CFTDZenqExecOrderField::BusinessUnit layout");
static_assert(offsetof(CFTDZenqExecOrderField, TradingDay) == 261 && sizeof(CFTDZenqExecOrderField::TradingDay) == 9, "CFTDZenqExecOrderField::TradingDay layout");
static_assert(offsetof(CFTDZenqExecOrderField, ParticipantID) == 270 && sizeof(CFTDZenqExecOrderField::ParticipantID) == 11, "CFTDZenqExecOrderField::ParticipantID layout");
static_assert(offsetof(CFTDZenqExecOrderField, OrderUserID) == 281 && sizeof(CFTDZenqExecOrderField::OrderUserID) == 16, "CFTDZenqExecOrderField::OrderUserID layout");
static_assert(offsetof(CFTDZenqExecOrderField, ClientID) == 297 && sizeof(CFTDZenqExecOrderField::ClientID) == 19, "CFTDZenqExecOrderField::ClientID layout");
static_assert(offsetof(CFTDZenqExecOrderField, SeatID) == 316 && sizeof(CFTDZenqExecOrderField::SeatID) == 13, "CFTDZenqExecOrderField::SeatID layout");
static_assert(offsetof(CFTDZenqExecOrderField, InsertTime) == 329 && sizeof(CFTDZenqExecOrderField::InsertTime) == 9, "CFTDZenqExecOrderField::InsertTime layout");
static_assert(offsetof(CFTDZenqExecOrderField, OrderLocalID) == 338 && sizeof(CFTDZenqExecOrderField::OrderLocalID) == 13, "CFTDZenqExecOrderField::OrderLocalID layout");
static_assert(offsetof(CFTDZenqExecOrderField, OrderSource) == 351 && sizeof(CFTDZenqExecOrderField::OrderSource) == 1, "CFTDZenqExecOrderField::OrderSource layout");
static_assert(offsetof(CFTDZenqExecOrderField, OrderStatus) == 352 && sizeof(CFTDZenqExecOrderField::OrderStatus) == 1, "CFTDZenqExecOrderField::OrderStatus layout");
static_assert(offsetof(CFTDZenqExecOrderField, CancelTime) == 353 && sizeof(CFTDZenqExecOrderField::CancelTime) == 9, "CFTDZenqExecOrderField::CancelTime layout");
static_assert(offsetof(CFTDZenqExecOrderField, CancelUserID) == 362 && sizeof(CFTDZenqExecOrderField::CancelUserID) == 16, "CFTDZenqExecOrderField::CancelUserID layout");
static_assert(offsetof(CFTDZenqExecOrderField, InsertTimeExchange) == 378 && sizeof(CFTDZenqExecOrderField::InsertTimeExchange) == 9, "CFTDZenqExecOrderField::InsertTimeExchange layout");
static_assert(offsetof(CFTDZenqExecOrderField, OffsetFlag) == 387 && sizeof(CFTDZenqExecOrderField::OffsetFlag) == 1, "CFTDZenqExecOrderField::OffsetFlag layout");
static_assert(offsetof(CFTDZenqExecOrderField, SessionID) == 388 && sizeof(CFTDZenqExecOrderField::SessionID) == 4, "CFTDZenqExecOrderField::SessionID layout");
static_assert(offsetof(CFTDZenqExecOrderField, FrontID) == 392 && sizeof(CFTDZenqExecOrderField::FrontID) == 4, "CFTDZenqExecOrderField::FrontID layout");

void RegisterField_CFTDZenqExecOrderField() {
  BuildFtdDescribe(&CFTDZenqExecOrderField::m_Describe, 0x342B, sizeof(CFTDZenqExecOrderField), 391, "CFTDZenqExecOrderField",
                   "\xD0\xD0\xC8\xA8\xCD\xA8\xD6\xAA", kMembers_CFTDZenqExecOrderField, kCopies_CFTDZenqExecOrderField);
  REGISTER_FIELD(CFTDZenqExecOrderField);
}

// ---- CFTDZenqReqQryMarginPrefParamField (0x342E)
static constexpr TFieldMember kMembers_CFTDZenqReqQryMarginPrefParamField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 11, "ExchangeID"},
    {MT_CHARS, 22, 22, 1, "HedgeFlag"},
    {MT_CHARS, 23, 23, 81, "CombInstrumentID"},
    {MT_CHARS, 104, 104, 81, "CombInstrumentName"},
};
static constexpr TFieldCopy kCopies_CFTDZenqReqQryMarginPrefParamField[] = {
    {0, 0, 185, 0},
};
static_assert(sizeof(CFTDZenqReqQryMarginPrefParamField) == 185, "CFTDZenqReqQryMarginPrefParamField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqReqQryMarginPrefParamField) == 185, "CFTDZenqReqQryMarginPrefParamField wire size");
static_assert(offsetof(CFTDZenqReqQryMarginPrefParamField, BrokerID) == 0 && sizeof(CFTDZenqReqQryMarginPrefParamField::BrokerID) == 11, "CFTDZenqReqQryMarginPrefParamField::BrokerID layout");
static_assert(offsetof(CFTDZenqReqQryMarginPrefParamField, ExchangeID) == 11 && sizeof(CFTDZenqReqQryMarginPrefParamField::ExchangeID) == 11, "CFTDZenqReqQryMarginPrefParamField::ExchangeID layout");
static_assert(offsetof(CFTDZenqReqQryMarginPrefParamField, HedgeFlag) == 22 && sizeof(CFTDZenqReqQryMarginPrefParamField::HedgeFlag) == 1, "CFTDZenqReqQryMarginPrefParamField::HedgeFlag layout");
static_assert(offsetof(CFTDZenqReqQryMarginPrefParamField, CombInstrumentID) == 23 && sizeof(CFTDZenqReqQryMarginPrefParamField::CombInstrumentID) == 81, "CFTDZenqReqQryMarginPrefParamField::CombInstrumentID layout");
static_assert(offsetof(CFTDZenqReqQryMarginPrefParamField, CombInstrumentName) == 104 && sizeof(CFTDZenqReqQryMarginPrefParamField::CombInstrumentName) == 81, "CFTDZenqReqQryMarginPrefParamField::CombInstrumentName layout");

void RegisterField_CFTDZenqReqQryMarginPrefParamField() {
  BuildFtdDescribe(&CFTDZenqReqQryMarginPrefParamField::m_Describe, 0x342E, sizeof(CFTDZenqReqQryMarginPrefParamField), 185, "CFTDZenqReqQryMarginPrefParamField",
                   "\xB2\xE9\xD1\xAF\xB1\xA3\xD6\xA4\xBD\xF0\xD3\xC5\xBB\xDD\xB2\xCE\xCA\xFD\xC7\xEB\xC7\xF3", kMembers_CFTDZenqReqQryMarginPrefParamField, kCopies_CFTDZenqReqQryMarginPrefParamField);
  REGISTER_FIELD(CFTDZenqReqQryMarginPrefParamField);
}

// ---- CFTDZenqRspQryMarginPrefParamField (0x342F)
static constexpr TFieldMember kMembers_CFTDZenqRspQryMarginPrefParamField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 11, "ExchangeID"},
    {MT_CHARS, 22, 22, 1, "HedgeFlag"},
    {MT_CHARS, 23, 23, 81, "CombInstrumentID"},
    {MT_CHARS, 104, 104, 81, "CombInstrumentName"},
    {MT_CHARS, 185, 185, 1, "CombType"},
    {MT_CHARS, 186, 186, 41, "Leg1InstrumentID"},
    {MT_CHARS, 227, 227, 13, "Leg1ProductID"},
    {MT_CHARS, 240, 240, 1, "Leg1Direction"},
    {MT_CHARS, 241, 241, 1, "Leg1HedgeFlag"},
    {MT_DOUBLE, 248, 242, 8, "Leg1SettlementPrice"},
    {MT_CHARS, 256, 250, 41, "Leg2InstrumentID"},
    {MT_CHARS, 297, 291, 13, "Leg2ProductID"},
    {MT_CHARS, 310, 304, 1, "Leg2Direction"},
    {MT_CHARS, 311, 305, 1, "Leg2HedgeFlag"},
    {MT_DOUBLE, 312, 306, 8, "Leg2SettlementPrice"},
    {MT_INT32, 320, 314, 4, "Priority"},
    {MT_CHARS, 324, 318, 1, "TradeEna"},
    {MT_INT32, 328, 319, 4, "LegMultiple"},
    {MT_DOUBLE, 336, 323, 8, "MarginAdjRatio"},
    {MT_CHARS, 344, 331, 1, "Leg1ProductClass"},
    {MT_CHARS, 345, 332, 1, "Leg2ProductClass"},
};
static constexpr TFieldCopy kCopies_CFTDZenqRspQryMarginPrefParamField[] = {
    {0, 0, 242, 0},
    {248, 242, 8, 8},
    {256, 250, 56, 0},
    {312, 306, 8, 8},
    {320, 314, 4, 4},
    {324, 318, 1, 0},
    {328, 319, 4, 4},
    {336, 323, 8, 8},
    {344, 331, 2, 0},
};
static_assert(sizeof(CFTDZenqRspQryMarginPrefParamField) == 352, "CFTDZenqRspQryMarginPrefParamField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqRspQryMarginPrefParamField) == 333, "CFTDZenqRspQryMarginPrefParamField wire size");
static_assert(offsetof(CFTDZenqRspQryMarginPrefParamField, BrokerID) == 0 && sizeof(CFTDZenqRspQryMarginPrefParamField::BrokerID) == 11, "CFTDZenqRspQryMarginPrefParamField::BrokerID layout");
static_assert(offsetof(CFTDZenqRspQryMarginPrefParamField, ExchangeID) == 11 && sizeof(CFTDZenqRspQryMarginPrefParamField::ExchangeID) == 11, "CFTDZenqRspQryMarginPrefParamField::ExchangeID layout");
static_assert(offsetof(CFTDZenqRspQryMarginPrefParamField, HedgeFlag) == 22 && sizeof(CFTDZenqRspQryMarginPrefParamField::HedgeFlag) == 1, "CFTDZenqRspQryMarginPrefParamField::HedgeFlag layout");
static_assert(offsetof(CFTDZenqRspQryMarginPrefParamField, CombInstrumentID) == 23 && sizeof(CFTDZenqRspQryMarginPrefParamField::CombInstrumentID) == 81, "CFTDZenqRspQryMarginPrefParamField::CombInstrumentID layout");
static_assert(offsetof(CFTDZenqRspQryMarginPrefParamField, CombInstrumentName) == 104 && sizeof(CFTDZenqRspQryMarginPrefParamField::CombInstrumentName) == 81, "CFTDZenqRspQryMarginPrefParamField::CombInstrumentName layout");
static_assert(offsetof(CFTDZenqRspQryMarginPrefParamField, CombType) == 185 && sizeof(CFTDZenqRspQryMarginPrefParamField::CombType) == 1, "CFTDZenqRspQryMarginPrefParamField::CombType layout");
static_assert(offsetof(CFTDZenqRspQryMarginPrefParamField, Leg1InstrumentID) == 186 && sizeof(CFTDZenqRspQryMarginPrefParamField::Leg1InstrumentID) == 41, "CFTDZenqRspQryMarginPrefParamField::Leg1InstrumentID layout");
static_assert(offsetof(CFTDZenqRspQryMarginPrefParamField, Leg1ProductID) == 227 && sizeof(CFTDZenqRspQryMarginPrefParamField::Leg1ProductID) == 13, "CFTDZenqRspQryMarginPrefParamField::Leg1ProductID layout");
static_assert(offsetof(CFTDZenqRspQryMarginPrefParamField, Leg1Direction) == 240 && sizeof(CFTDZenqRspQryMarginPrefParamField::Leg1Direction) == 1, "CFTDZenqRspQryMarginPrefParamField::Leg1Direction layout");
static_assert(offsetof(CFTDZenqRspQryMarginPrefParamField, Leg1HedgeFlag) == 241 && sizeof(CFTDZenqRspQryMarginPrefParamField::Leg1HedgeFlag) == 1, "CFTDZenqRspQryMarginPrefParamField::Leg1HedgeFlag layout");
static_assert(offsetof(CFTDZenqRspQryMarginPrefParamField, Leg1SettlementPrice) == 248 && sizeof(CFTDZenqRspQryMarginPrefParamField::Leg1SettlementPrice) == 8, "CFTDZenqRspQryMarginPrefParamField::Leg1SettlementPrice layout");
static_assert(offsetof(CFTDZenqRspQryMarginPrefParamField, Leg2InstrumentID) == 256 && sizeof(CFTDZenqRspQryMarginPrefParamField::Leg2InstrumentID) == 41, "CFTDZenqRspQryMarginPrefParamField::Leg2InstrumentID layout");
static_assert(offsetof(CFTDZenqRspQryMarginPrefParamField, Leg2ProductID) == 297 && sizeof(CFTDZenqRspQryMarginPrefParamField::Leg2ProductID) == 13, "CFTDZenqRspQryMarginPrefParamField::Leg2ProductID layout");
static_assert(offsetof(CFTDZenqRspQryMarginPrefParamField, Leg2Direction) == 310 && sizeof(CFTDZenqRspQryMarginPrefParamField::Leg2Direction) == 1, "CFTDZenqRspQryMarginPrefParamField::Leg2Direction layout");
static_assert(offsetof(CFTDZenqRspQryMarginPrefParamField, Leg2HedgeFlag) == 311 && sizeof(CFTDZenqRspQryMarginPrefParamField::Leg2HedgeFlag) == 1, "CFTDZenqRspQryMarginPrefParamField::Leg2HedgeFlag layout");
static_assert(offsetof(CFTDZenqRspQryMarginPrefParamField, Leg2SettlementPrice) == 312 && sizeof(CFTDZenqRspQryMarginPrefParamField::Leg2SettlementPrice) == 8, "CFTDZenqRspQryMarginPrefParamField::Leg2SettlementPrice layout");
static_assert(offsetof(CFTDZenqRspQryMarginPrefParamField, Priority) == 320 && sizeof(CFTDZenqRspQryMarginPrefParamField::Priority) == 4, "CFTDZenqRspQryMarginPrefParamField::Priority layout");
static_assert(offsetof(CFTDZenqRspQryMarginPrefParamField, TradeEna) == 324 && sizeof(CFTDZenqRspQryMarginPrefParamField::TradeEna) == 1, "CFTDZenqRspQryMarginPrefParamField::TradeEna layout");
static_assert(offsetof(CFTDZenqRspQryMarginPrefParamField, LegMultiple) == 328 && sizeof(CFTDZenqRspQryMarginPrefParamField::LegMultiple) == 4, "CFTDZenqRspQryMarginPrefParamField::LegMultiple layout");
static_assert(offsetof(CFTDZenqRspQryMarginPrefParamField, MarginAdjRatio) == 336 && sizeof(CFTDZenqRspQryMarginPrefParamField::MarginAdjRatio) == 8, "CFTDZenqRspQryMarginPrefParamField::MarginAdjRatio layout");
static_assert(offsetof(CFTDZenqRspQryMarginPrefParamField, Leg1ProductClass) == 344 && sizeof(CFTDZenqRspQryMarginPrefParamField::Leg1ProductClass) == 1, "CFTDZenqRspQryMarginPrefParamField::Leg1ProductClass layout");
static_assert(offsetof(CFTDZenqRspQryMarginPrefParamField, Leg2ProductClass) == 345 && sizeof(CFTDZenqRspQryMarginPrefParamField::Leg2ProductClass) == 1, "CFTDZenqRspQryMarginPrefParamField::Leg2ProductClass layout");

void RegisterField_CFTDZenqRspQryMarginPrefParamField() {
  BuildFtdDescribe(&CFTDZenqRspQryMarginPrefParamField::m_Describe, 0x342F, sizeof(CFTDZenqRspQryMarginPrefParamField), 333, "CFTDZenqRspQryMarginPrefParamField",
                   "\xB2\xE9\xD1\xAF\xB1\xA3\xD6\xA4\xBD\xF0\xD3\xC5\xBB\xDD\xB2\xCE\xCA\xFD\xD3\xA6\xB4\xF0", kMembers_CFTDZenqRspQryMarginPrefParamField, kCopies_CFTDZenqRspQryMarginPrefParamField);
  REGISTER_FIELD(CFTDZenqRspQryMarginPrefParamField);
}

// ---- CFTDZenqDSUserInfoField (0x3430)
static constexpr TFieldMember kMembers_CFTDZenqDSUserInfoField[] = {
    {MT_CHARS, 0, 0, 31, "AppID"},
    {MT_CHARS, 31, 31, 17, "AuthCode"},
    {MT_CHARS, 48, 48, 1, "EncryptType"},
};
static constexpr TFieldCopy kCopies_CFTDZenqDSUserInfoField[] = {
    {0, 0, 49, 0},
};
static_assert(sizeof(CFTDZenqDSUserInfoField) == 49, "CFTDZenqDSUserInfoField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqDSUserInfoField) == 49, "CFTDZenqDSUserInfoField wire size");
static_assert(offsetof(CFTDZenqDSUserInfoField, AppID) == 0 && sizeof(CFTDZenqDSUserInfoField::AppID) == 31, "CFTDZenqDSUserInfoField::AppID layout");
static_assert(offsetof(CFTDZenqDSUserInfoField, AuthCode) == 31 && sizeof(CFTDZenqDSUserInfoField::AuthCode) == 17, "CFTDZenqDSUserInfoField::AuthCode layout");
static_assert(offsetof(CFTDZenqDSUserInfoField, EncryptType) == 48 && sizeof(CFTDZenqDSUserInfoField::EncryptType) == 1, "CFTDZenqDSUserInfoField::EncryptType layout");

void RegisterField_CFTDZenqDSUserInfoField() {
  BuildFtdDescribe(&CFTDZenqDSUserInfoField::m_Describe, 0x3430, sizeof(CFTDZenqDSUserInfoField), 49, "CFTDZenqDSUserInfoField",
                   "\xB4\xA9\xCD\xB8\xBC\xE0\xB9\xDC\xBF\xCD\xBB\xA7\xD0\xC5\xCF\xA2", kMembers_CFTDZenqDSUserInfoField, kCopies_CFTDZenqDSUserInfoField);
  REGISTER_FIELD(CFTDZenqDSUserInfoField);
}

// ---- CFTDZenqDSUserCertReqDataField (0x3431)
static constexpr TFieldMember kMembers_CFTDZenqDSUserCertReqDataField[] = {
    {MT_CHARS, 0, 0, 31, "AppID"},
    {MT_CHARS, 31, 31, 801, "UserCertReqData"},
    {MT_INT32, 832, 832, 4, "TotalNum"},
    {MT_INT32, 836, 836, 4, "CurrentNum"},
};
static constexpr TFieldCopy kCopies_CFTDZenqDSUserCertReqDataField[] = {
    {0, 0, 832, 0},
    {832, 832, 4, 4},
    {836, 836, 4, 4},
};
static_assert(sizeof(CFTDZenqDSUserCertReqDataField) == 840, "CFTDZenqDSUserCertReqDataField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqDSUserCertReqDataField) == 840, "CFTDZenqDSUserCertReqDataField wire size");
static_assert(offsetof(CFTDZenqDSUserCertReqDataField, AppID) == 0 && sizeof(CFTDZenqDSUserCertReqDataField::AppID) == 31, "CFTDZenqDSUserCertReqDataField::AppID layout");
static_assert(offsetof(CFTDZenqDSUserCertReqDataField, UserCertReqData) == 31 && sizeof(CFTDZenqDSUserCertReqDataField::UserCertReqData) == 801, "CFTDZenqDSUserCertReqDataField::UserCertReqData layout");
static_assert(offsetof(CFTDZenqDSUserCertReqDataField, TotalNum) == 832 && sizeof(CFTDZenqDSUserCertReqDataField::TotalNum) == 4, "CFTDZenqDSUserCertReqDataField::TotalNum layout");
static_assert(offsetof(CFTDZenqDSUserCertReqDataField, CurrentNum) == 836 && sizeof(CFTDZenqDSUserCertReqDataField::CurrentNum) == 4, "CFTDZenqDSUserCertReqDataField::CurrentNum layout");

void RegisterField_CFTDZenqDSUserCertReqDataField() {
  BuildFtdDescribe(&CFTDZenqDSUserCertReqDataField::m_Describe, 0x3431, sizeof(CFTDZenqDSUserCertReqDataField), 840, "CFTDZenqDSUserCertReqDataField",
                   "\xB4\xA9\xCD\xB8\xBC\xE0\xB9\xDC\xBF\xCD\xBB\xA7\xC8\xCF\xD6\xA4\xC7\xEB\xC7\xF3\xD0\xC5\xCF\xA2", kMembers_CFTDZenqDSUserCertReqDataField, kCopies_CFTDZenqDSUserCertReqDataField);
  REGISTER_FIELD(CFTDZenqDSUserCertReqDataField);
}

// ---- CFTDZenqDSUserCertRspDataField (0x3432)
static constexpr TFieldMember kMembers_CFTDZenqDSUserCertRspDataField[] = {
    {MT_CHARS, 0, 0, 31, "AppID"},
    {MT_CHARS, 31, 31, 1, "AppIDType"},
    {MT_CHARS, 32, 32, 801, "UserCertRspData"},
    {MT_INT32, 836, 833, 4, "TotalNum"},
    {MT_INT32, 840, 837, 4, "CurrentNum"},
};
static constexpr TFieldCopy kCopies_CFTDZenqDSUserCertRspDataField[] = {
    {0, 0, 833, 0},
    {836, 833, 4, 4},
    {840, 837, 4, 4},
};
static_assert(sizeof(CFTDZenqDSUserCertRspDataField) == 844, "CFTDZenqDSUserCertRspDataField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqDSUserCertRspDataField) == 841, "CFTDZenqDSUserCertRspDataField wire size");
static_assert(offsetof(CFTDZenqDSUserCertRspDataField, AppID) == 0 && sizeof(CFTDZenqDSUserCertRspDataField::AppID) == 31, "CFTDZenqDSUserCertRspDataField::AppID layout");
static_assert(offsetof(CFTDZenqDSUserCertRspDataField, AppIDType) == 31 && sizeof(CFTDZenqDSUserCertRspDataField::AppIDType) == 1, "CFTDZenqDSUserCertRspDataField::AppIDType layout");
static_assert(offsetof(CFTDZenqDSUserCertRspDataField, UserCertRspData) == 32 && sizeof(CFTDZenqDSUserCertRspDataField::UserCertRspData) == 801, "CFTDZenqDSUserCertRspDataField::UserCertRspData layout");
static_assert(offsetof(CFTDZenqDSUserCertRspDataField, TotalNum) == 836 && sizeof(CFTDZenqDSUserCertRspDataField::TotalNum) == 4, "CFTDZenqDSUserCertRspDataField::TotalNum layout");
static_assert(offsetof(CFTDZenqDSUserCertRspDataField, CurrentNum) == 840 && sizeof(CFTDZenqDSUserCertRspDataField::CurrentNum) == 4, "CFTDZenqDSUserCertRspDataField::CurrentNum layout");

void RegisterField_CFTDZenqDSUserCertRspDataField() {
  BuildFtdDescribe(&CFTDZenqDSUserCertRspDataField::m_Describe, 0x3432, sizeof(CFTDZenqDSUserCertRspDataField), 841, "CFTDZenqDSUserCertRspDataField",
                   "\xB4\xA9\xCD\xB8\xBC\xE0\xB9\xDC\xBF\xCD\xBB\xA7\xC8\xCF\xD6\xA4\xCF\xEC\xD3\xA6\xD0\xC5\xCF\xA2", kMembers_CFTDZenqDSUserCertRspDataField, kCopies_CFTDZenqDSUserCertRspDataField);
  REGISTER_FIELD(CFTDZenqDSUserCertRspDataField);
}

// ---- CFTDZenqDSLocalSystemDataField (0x3433)
static constexpr TFieldMember kMembers_CFTDZenqDSLocalSystemDataField[] = {
    {MT_CHARS, 0, 0, 31, "AppID"},
    {MT_CHARS, 31, 31, 1, "ExceptionFlag"},
    {MT_CHARS, 32, 32, 801, "LocalSystemData"},
};
static constexpr TFieldCopy kCopies_CFTDZenqDSLocalSystemDataField[] = {
    {0, 0, 833, 0},
};
static_assert(sizeof(CFTDZenqDSLocalSystemDataField) == 833, "CFTDZenqDSLocalSystemDataField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqDSLocalSystemDataField) == 833, "CFTDZenqDSLocalSystemDataField wire size");
static_assert(offsetof(CFTDZenqDSLocalSystemDataField, AppID) == 0 && sizeof(CFTDZenqDSLocalSystemDataField::AppID) == 31, "CFTDZenqDSLocalSystemDataField::AppID layout");
static_assert(offsetof(CFTDZenqDSLocalSystemDataField, ExceptionFlag) == 31 && sizeof(CFTDZenqDSLocalSystemDataField::ExceptionFlag) == 1, "CFTDZenqDSLocalSystemDataField::ExceptionFlag layout");
static_assert(offsetof(CFTDZenqDSLocalSystemDataField, LocalSystemData) == 32 && sizeof(CFTDZenqDSLocalSystemDataField::LocalSystemData) == 801, "CFTDZenqDSLocalSystemDataField::LocalSystemData layout");

void RegisterField_CFTDZenqDSLocalSystemDataField() {
  BuildFtdDescribe(&CFTDZenqDSLocalSystemDataField::m_Describe, 0x3433, sizeof(CFTDZenqDSLocalSystemDataField), 833, "CFTDZenqDSLocalSystemDataField",
                   "\xB4\xA9\xCD\xB8\xBC\xE0\xB9\xDC\xBF\xCD\xBB\xA7\xD0\xC5\xCF\xA2\xB2\xC9\xBC\xAF\xD0\xC5\xCF\xA2", kMembers_CFTDZenqDSLocalSystemDataField, kCopies_CFTDZenqDSLocalSystemDataField);
  REGISTER_FIELD(CFTDZenqDSLocalSystemDataField);
}

// ---- CFTDZenqDSProxyCheckUserInfoField (0x3434)
static constexpr TFieldMember kMembers_CFTDZenqDSProxyCheckUserInfoField[] = {
    {MT_CHARS, 0, 0, 31, "AppID"},
    {MT_CHARS, 31, 31, 17, "AuthCode"},
    {MT_CHARS, 48, 48, 1, "EncryptType"},
};
static constexpr TFieldCopy kCopies_CFTDZenqDSProxyCheckUserInfoField[] = {
    {0, 0, 49, 0},
};
static_assert(sizeof(CFTDZenqDSProxyCheckUserInfoField) == 49, "CFTDZenqDSProxyCheckUserInfoField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqDSProxyCheckUserInfoField) == 49, "CFTDZenqDSProxyCheckUserInfoField wire size");
static_assert(offsetof(CFTDZenqDSProxyCheckUserInfoField, AppID) == 0 && sizeof(CFTDZenqDSProxyCheckUserInfoField::AppID) == 31, "CFTDZenqDSProxyCheckUserInfoField::AppID layout");
static_assert(offsetof(CFTDZenqDSProxyCheckUserInfoField, AuthCode) == 31 && sizeof(CFTDZenqDSProxyCheckUserInfoField::AuthCode) == 17, "CFTDZenqDSProxyCheckUserInfoField::AuthCode layout");
static_assert(offsetof(CFTDZenqDSProxyCheckUserInfoField, EncryptType) == 48 && sizeof(CFTDZenqDSProxyCheckUserInfoField::EncryptType) == 1, "CFTDZenqDSProxyCheckUserInfoField::EncryptType layout");

void RegisterField_CFTDZenqDSProxyCheckUserInfoField() {
  BuildFtdDescribe(&CFTDZenqDSProxyCheckUserInfoField::m_Describe, 0x3434, sizeof(CFTDZenqDSProxyCheckUserInfoField), 49, "CFTDZenqDSProxyCheckUserInfoField",
                   "\xB4\xA9\xCD\xB8\xBC\xE0\xB9\xDC\xD6\xD0\xBC\xCC\xD1\xE9\xD6\xA4\xBF\xCD\xBB\xA7\xD0\xC5\xCF\xA2", kMembers_CFTDZenqDSProxyCheckUserInfoField, kCopies_CFTDZenqDSProxyCheckUserInfoField);
  REGISTER_FIELD(CFTDZenqDSProxyCheckUserInfoField);
}

// ---- CFTDZenqDSProxyUserCertInField (0x3436)
static constexpr TFieldMember kMembers_CFTDZenqDSProxyUserCertInField[] = {
    {MT_CHARS, 0, 0, 4097, "UserCertReqInfo"},
};
static constexpr TFieldCopy kCopies_CFTDZenqDSProxyUserCertInField[] = {
    {0, 0, 4097, 0},
};
static_assert(sizeof(CFTDZenqDSProxyUserCertInField) == 4097, "CFTDZenqDSProxyUserCertInField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqDSProxyUserCertInField) == 4097, "CFTDZenqDSProxyUserCertInField wire size");
static_assert(offsetof(CFTDZenqDSProxyUserCertInField, UserCertReqInfo) == 0 && sizeof(CFTDZenqDSProxyUserCertInField::UserCertReqInfo) == 4097, "CFTDZenqDSProxyUserCertInField::UserCertReqInfo layout");

void RegisterField_CFTDZenqDSProxyUserCertInField() {
  BuildFtdDescribe(&CFTDZenqDSProxyUserCertInField::m_Describe, 0x3436, sizeof(CFTDZenqDSProxyUserCertInField), 4097, "CFTDZenqDSProxyUserCertInField",
                   "\xB4\xA9\xCD\xB8\xBC\xE0\xB9\xDC\xD6\xD0\xBC\xCC\xB4\xA6\xBD\xD3\xCA\xD5\xB5\xBD\xB5\xC4\xD6\xD5\xB6\xCB\xC8\xCF\xD6\xA4\xD0\xC5\xCF\xA2", kMembers_CFTDZenqDSProxyUserCertInField, kCopies_CFTDZenqDSProxyUserCertInField);
  REGISTER_FIELD(CFTDZenqDSProxyUserCertInField);
}

// ---- CFTDZenqDSProxyUserCertOutField (0x3437)
static constexpr TFieldMember kMembers_CFTDZenqDSProxyUserCertOutField[] = {
    {MT_CHARS, 0, 0, 4097, "UserCertRspInfo"},
    {MT_INT32, 4100, 4097, 4, "UserCertRspInfoLen"},
};
static constexpr TFieldCopy kCopies_CFTDZenqDSProxyUserCertOutField[] = {
    {0, 0, 4097, 0},
    {4100, 4097, 4, 4},
};
static_assert(sizeof(CFTDZenqDSProxyUserCertOutField) == 4104, "CFTDZenqDSProxyUserCertOutField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqDSProxyUserCertOutField) == 4101, "CFTDZenqDSProxyUserCertOutField wire size");
static_assert(offsetof(CFTDZenqDSProxyUserCertOutField, UserCertRspInfo) == 0 && sizeof(CFTDZenqDSProxyUserCertOutField::UserCertRspInfo) == 4097, "CFTDZenqDSProxyUserCertOutField::UserCertRspInfo layout");
static_assert(offsetof(CFTDZenqDSProxyUserCertOutField, UserCertRspInfoLen) == 4100 && sizeof(CFTDZenqDSProxyUserCertOutField::UserCertRspInfoLen) == 4, "CFTDZenqDSProxyUserCertOutField::UserCertRspInfoLen layout");

void RegisterField_CFTDZenqDSProxyUserCertOutField() {
  BuildFtdDescribe(&CFTDZenqDSProxyUserCertOutField::m_Describe, 0x3437, sizeof(CFTDZenqDSProxyUserCertOutField), 4101, "CFTDZenqDSProxyUserCertOutField",
                   "\xB4\xA9\xCD\xB8\xBC\xE0\xB9\xDC\xD6\xD0\xBC\xCC\xB4\xA6\xBD\xD3\xD6\xD5\xB6\xCB\xC8\xCF\xD6\xA4\xB7\xB5\xBB\xD8\xD0\xC5\xCF\xA2", kMembers_CFTDZenqDSProxyUserCertOutField, kCopies_CFTDZenqDSProxyUserCertOutField);
  REGISTER_FIELD(CFTDZenqDSProxyUserCertOutField);
}

// ---- CFTDZenqDSProxySubmitDataField (0x3435)
static constexpr TFieldMember kMembers_CFTDZenqDSProxySubmitDataField[] = {
    {MT_CHARS, 0, 0, 31, "AppID"},
    {MT_CHARS, 31, 31, 40, "TerminalPubNetIP"},
    {MT_CHARS, 71, 71, 6, "TerminalPubNetPort"},
    {MT_CHARS, 77, 77, 20, "TerminalLoginTime"},
    {MT_CHARS, 97, 97, 1, "ExceptionFlag"},
    {MT_CHARS, 98, 98, 31, "RelayID"},
    {MT_CHARS, 129, 129, 801, "TerminalSystemData"},
};
static constexpr TFieldCopy kCopies_CFTDZenqDSProxySubmitDataField[] = {
    {0, 0, 930, 0},
};
static_assert(sizeof(CFTDZenqDSProxySubmitDataField) == 930, "CFTDZenqDSProxySubmitDataField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqDSProxySubmitDataField) == 930, "CFTDZenqDSProxySubmitDataField wire size");
static_assert(offsetof(CFTDZenqDSProxySubmitDataField, AppID) == 0 && sizeof(CFTDZenqDSProxySubmitDataField::AppID) == 31, "CFTDZenqDSProxySubmitDataField::AppID layout");
static_assert(offsetof(CFTDZenqDSProxySubmitDataField, TerminalPubNetIP) == 31 && sizeof(CFTDZenqDSProxySubmitDataField::TerminalPubNetIP) == 40, "CFTDZenqDSProxySubmitDataField::TerminalPubNetIP layout");
static_assert(offsetof(CFTDZenqDSProxySubmitDataField, TerminalPubNetPort) == 71 && sizeof(CFTDZenqDSProxySubmitDataField::TerminalPubNetPort) == 6, "CFTDZenqDSProxySubmitDataField::TerminalPubNetPort layout");
static_assert(offsetof(CFTDZenqDSProxySubmitDataField, TerminalLoginTime) == 77 && sizeof(CFTDZenqDSProxySubmitDataField::TerminalLoginTime) == 20, "CFTDZenqDSProxySubmitDataField::TerminalLoginTime layout");
static_assert(offsetof(CFTDZenqDSProxySubmitDataField, ExceptionFlag) == 97 && sizeof(CFTDZenqDSProxySubmitDataField::ExceptionFlag) == 1, "CFTDZenqDSProxySubmitDataField::ExceptionFlag layout");
static_assert(offsetof(CFTDZenqDSProxySubmitDataField, RelayID) == 98 && sizeof(CFTDZenqDSProxySubmitDataField::RelayID) == 31, "CFTDZenqDSProxySubmitDataField::RelayID layout");
static_assert(offsetof(CFTDZenqDSProxySubmitDataField, TerminalSystemData) == 129 && sizeof(CFTDZenqDSProxySubmitDataField::TerminalSystemData) == 801, "CFTDZenqDSProxySubmitDataField::TerminalSystemData layout");

void RegisterField_CFTDZenqDSProxySubmitDataField() {
  BuildFtdDescribe(&CFTDZenqDSProxySubmitDataField::m_Describe, 0x3435, sizeof(CFTDZenqDSProxySubmitDataField), 930, "CFTDZenqDSProxySubmitDataField",
                   "\xB4\xA9\xCD\xB8\xBC\xE0\xB9\xDC\xD6\xD0\xBC\xCC\xCC\xE1\xBD\xBB\xD0\xC5\xCF\xA2", kMembers_CFTDZenqDSProxySubmitDataField, kCopies_CFTDZenqDSProxySubmitDataField);
  REGISTER_FIELD(CFTDZenqDSProxySubmitDataField);
}

// ---- CFTDZenqDSOfflineInfoField (0x3438)
static constexpr TFieldMember kMembers_CFTDZenqDSOfflineInfoField[] = {
    {MT_CHARS, 0, 0, 31, "AppID"},
    {MT_CHARS, 31, 31, 19, "InvestorID"},
    {MT_CHARS, 50, 50, 21, "InvestorTel"},
};
static constexpr TFieldCopy kCopies_CFTDZenqDSOfflineInfoField[] = {
    {0, 0, 71, 0},
};
static_assert(sizeof(CFTDZenqDSOfflineInfoField) == 71, "CFTDZenqDSOfflineInfoField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqDSOfflineInfoField) == 71, "CFTDZenqDSOfflineInfoField wire size");
static_assert(offsetof(CFTDZenqDSOfflineInfoField, AppID) == 0 && sizeof(CFTDZenqDSOfflineInfoField::AppID) == 31, "CFTDZenqDSOfflineInfoField::AppID layout");
static_assert(offsetof(CFTDZenqDSOfflineInfoField, InvestorID) == 31 && sizeof(CFTDZenqDSOfflineInfoField::InvestorID) == 19, "CFTDZenqDSOfflineInfoField::InvestorID layout");
static_assert(offsetof(CFTDZenqDSOfflineInfoField, InvestorTel) == 50 && sizeof(CFTDZenqDSOfflineInfoField::InvestorTel) == 21, "CFTDZenqDSOfflineInfoField::InvestorTel layout");

void RegisterField_CFTDZenqDSOfflineInfoField() {
  BuildFtdDescribe(&CFTDZenqDSOfflineInfoField::m_Describe, 0x3438, sizeof(CFTDZenqDSOfflineInfoField), 71, "CFTDZenqDSOfflineInfoField",
                   "\xB4\xA9\xCD\xB8\xBC\xE0\xB9\xDC\xCF\xDF\xCF\xC2\xCE\xAF\xCD\xD0\xBF\xCD\xBB\xA7\xD0\xC5\xCF\xA2", kMembers_CFTDZenqDSOfflineInfoField, kCopies_CFTDZenqDSOfflineInfoField);
  REGISTER_FIELD(CFTDZenqDSOfflineInfoField);
}

// ---- CFTDZenqDSAppInfoField (0x3439)
static constexpr TFieldMember kMembers_CFTDZenqDSAppInfoField[] = {
    {MT_CHARS, 0, 0, 31, "AppID"},
    {MT_CHARS, 31, 31, 1, "AppIDType"},
    {MT_CHARS, 32, 32, 65, "LocalInfoHash"},
    {MT_INT32, 100, 97, 4, "IsToSubmitProxyDSLocalInfo"},
};
static constexpr TFieldCopy kCopies_CFTDZenqDSAppInfoField[] = {
    {0, 0, 97, 0},
    {100, 97, 4, 4},
};
static_assert(sizeof(CFTDZenqDSAppInfoField) == 104, "CFTDZenqDSAppInfoField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqDSAppInfoField) == 101, "CFTDZenqDSAppInfoField wire size");
static_assert(offsetof(CFTDZenqDSAppInfoField, AppID) == 0 && sizeof(CFTDZenqDSAppInfoField::AppID) == 31, "CFTDZenqDSAppInfoField::AppID layout");
static_assert(offsetof(CFTDZenqDSAppInfoField, AppIDType) == 31 && sizeof(CFTDZenqDSAppInfoField::AppIDType) == 1, "CFTDZenqDSAppInfoField::AppIDType layout");
static_assert(offsetof(CFTDZenqDSAppInfoField, LocalInfoHash) == 32 && sizeof(CFTDZenqDSAppInfoField::LocalInfoHash) == 65, "CFTDZenqDSAppInfoField::LocalInfoHash layout");
static_assert(offsetof(CFTDZenqDSAppInfoField, IsToSubmitProxyDSLocalInfo) == 100 && sizeof(CFTDZenqDSAppInfoField::IsToSubmitProxyDSLocalInfo) == 4, "CFTDZenqDSAppInfoField::IsToSubmitProxyDSLocalInfo layout");

void RegisterField_CFTDZenqDSAppInfoField() {
  BuildFtdDescribe(&CFTDZenqDSAppInfoField::m_Describe, 0x3439, sizeof(CFTDZenqDSAppInfoField), 101, "CFTDZenqDSAppInfoField",
                   "\xB4\xA9\xCD\xB8\xBC\xE0\xB9\xDC\xD0\xC5\xCF\xA2\xA3\xAC\xD3\xC3\xD3\xDA\xD3\xC5\xBB\xAF\xB5\xC7\xC2\xBC\xC1\xF7\xB3\xCC", kMembers_CFTDZenqDSAppInfoField, kCopies_CFTDZenqDSAppInfoField);
  REGISTER_FIELD(CFTDZenqDSAppInfoField);
}

// ---- CFTDZenqClientMarginCombTypeField (0x350A)
static constexpr TFieldMember kMembers_CFTDZenqClientMarginCombTypeField[] = {
    {MT_CHARS, 0, 0, 11, "ExchangeID"},
    {MT_CHARS, 11, 11, 11, "BrokerID"},
    {MT_CHARS, 22, 22, 11, "ParticipantID"},
    {MT_CHARS, 33, 33, 19, "ClientID"},
    {MT_CHARS, 52, 52, 31, "InstrumentGroupID"},
    {MT_CHARS, 83, 83, 1, "MarginCombType"},
};
static constexpr TFieldCopy kCopies_CFTDZenqClientMarginCombTypeField[] = {
    {0, 0, 84, 0},
};
static_assert(sizeof(CFTDZenqClientMarginCombTypeField) == 84, "CFTDZenqClientMarginCombTypeField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqClientMarginCombTypeField) == 84, "CFTDZenqClientMarginCombTypeField wire size");
static_assert(offsetof(CFTDZenqClientMarginCombTypeField, ExchangeID) == 0 && sizeof(CFTDZenqClientMarginCombTypeField::ExchangeID) == 11, "CFTDZenqClientMarginCombTypeField::ExchangeID layout");
static_assert(offsetof(CFTDZenqClientMarginCombTypeField, BrokerID) == 11 && sizeof(CFTDZenqClientMarginCombTypeField::BrokerID) == 11, "CFTDZenqClientMarginCombTypeField::BrokerID layout");
static_assert(offsetof(CFTDZenqClientMarginCombTypeField, ParticipantID) == 22 && sizeof(CFTDZenqClientMarginCombTypeField::ParticipantID) == 11, "CFTDZenqClientMarginCombTypeField::ParticipantID layout");
static_assert(offsetof(CFTDZenqClientMarginCombTypeField, ClientID) == 33 && sizeof(CFTDZenqClientMarginCombTypeField::ClientID) == 19, "CFTDZenqClientMarginCombTypeField::ClientID layout");
static_assert(offsetof(CFTDZenqClientMarginCombTypeField, InstrumentGroupID) == 52 && sizeof(CFTDZenqClientMarginCombTypeField::InstrumentGroupID) == 31, "CFTDZenqClientMarginCombTypeField::InstrumentGroupID layout");
static_assert(offsetof(CFTDZenqClientMarginCombTypeField, MarginCombType) == 83 && sizeof(CFTDZenqClientMarginCombTypeField::MarginCombType) == 1, "CFTDZenqClientMarginCombTypeField::MarginCombType layout");

void RegisterField_CFTDZenqClientMarginCombTypeField() {
  BuildFtdDescribe(&CFTDZenqClientMarginCombTypeField::m_Describe, 0x350A, sizeof(CFTDZenqClientMarginCombTypeField), 84, "CFTDZenqClientMarginCombTypeField",
                   "\xBD\xBB\xD2\xD7\xB1\xE0\xC2\xEB\xD7\xE9\xBA\xCF\xB1\xA3\xD6\xA4\xBD\xF0\xC0\xE0\xD0\xCD", kMembers_CFTDZenqClientMarginCombTypeField, kCopies_CFTDZenqClientMarginCombTypeField);
  REGISTER_FIELD(CFTDZenqClientMarginCombTypeField);
}

// ---- CFTDZenqComplianceParamField (0x350B)
static constexpr TFieldMember kMembers_CFTDZenqComplianceParamField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 19, "InvestorID"},
    {MT_CHARS, 30, 30, 11, "ExchangeID"},
    {MT_CHARS, 41, 41, 19, "ClientID"},
    {MT_INT32, 60, 60, 4, "DailyMaxOrder"},
    {MT_INT32, 64, 64, 4, "DailyMaxOrderAction"},
    {MT_INT32, 68, 68, 4, "DailyMaxErrorOrder"},
    {MT_INT32, 72, 72, 4, "DailyMaxOrderVolume"},
    {MT_INT32, 76, 76, 4, "DailyMaxOrderActionVolume"},
};
static constexpr TFieldCopy kCopies_CFTDZenqComplianceParamField[] = {
    {0, 0, 60, 0},
    {60, 60, 4, 4},
    {64, 64, 4, 4},
    {68, 68, 4, 4},
    {72, 72, 4, 4},
    {76, 76, 4, 4},
};
static_assert(sizeof(CFTDZenqComplianceParamField) == 80, "CFTDZenqComplianceParamField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqComplianceParamField) == 80, "CFTDZenqComplianceParamField wire size");
static_assert(offsetof(CFTDZenqComplianceParamField, BrokerID) == 0 && sizeof(CFTDZenqComplianceParamField::BrokerID) == 11, "CFTDZenqComplianceParamField::BrokerID layout");
static_assert(offsetof(CFTDZenqComplianceParamField, InvestorID) == 11 && sizeof(CFTDZenqComplianceParamField::InvestorID) == 19, "CFTDZenqComplianceParamField::InvestorID layout");
static_assert(offsetof(CFTDZenqComplianceParamField, ExchangeID) == 30 && sizeof(CFTDZenqComplianceParamField::ExchangeID) == 11, "CFTDZenqComplianceParamField::ExchangeID layout");
static_assert(offsetof(CFTDZenqComplianceParamField, ClientID) == 41 && sizeof(CFTDZenqComplianceParamField::ClientID) == 19, "CFTDZenqComplianceParamField::ClientID layout");
static_assert(offsetof(CFTDZenqComplianceParamField, DailyMaxOrder) == 60 && sizeof(CFTDZenqComplianceParamField::DailyMaxOrder) == 4, "CFTDZenqComplianceParamField::DailyMaxOrder layout");
static_assert(offsetof(CFTDZenqComplianceParamField, DailyMaxOrderAction) == 64 && sizeof(CFTDZenqComplianceParamField::DailyMaxOrderAction) == 4, "CFTDZenqComplianceParamField::DailyMaxOrderAction layout");
static_assert(offsetof(CFTDZenqComplianceParamField, DailyMaxErrorOrder) == 68 && sizeof(CFTDZenqComplianceParamField::DailyMaxErrorOrder) == 4, "CFTDZenqComplianceParamField::DailyMaxErrorOrder layout");
static_assert(offsetof(CFTDZenqComplianceParamField, DailyMaxOrderVolume) == 72 && sizeof(CFTDZenqComplianceParamField::DailyMaxOrderVolume) == 4, "CFTDZenqComplianceParamField::DailyMaxOrderVolume layout");
static_assert(offsetof(CFTDZenqComplianceParamField, DailyMaxOrderActionVolume) == 76 && sizeof(CFTDZenqComplianceParamField::DailyMaxOrderActionVolume) == 4, "CFTDZenqComplianceParamField::DailyMaxOrderActionVolume layout");

void RegisterField_CFTDZenqComplianceParamField() {
  BuildFtdDescribe(&CFTDZenqComplianceParamField::m_Describe, 0x350B, sizeof(CFTDZenqComplianceParamField), 80, "CFTDZenqComplianceParamField",
                   "\xBD\xBB\xD2\xD7\xCB\xF9\xBA\xCF\xB9\xE6\xB2\xCE\xCA\xFD", kMembers_CFTDZenqComplianceParamField, kCopies_CFTDZenqComplianceParamField);
  REGISTER_FIELD(CFTDZenqComplianceParamField);
}

// ---- CFTDZenqClientLegPositionField (0x350E)
static constexpr TFieldMember kMembers_CFTDZenqClientLegPositionField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 11, "ExchangeID"},
    {MT_CHARS, 22, 22, 19, "InvestorID"},
    {MT_CHARS, 41, 41, 1, "HedgeFlag"},
    {MT_CHARS, 42, 42, 19, "ClientID"},
    {MT_CHARS, 61, 61, 41, "InstrumentID"},
    {MT_INT32, 104, 102, 4, "LongPosition"},
    {MT_INT32, 108, 106, 4, "ShortPosition"},
    {MT_DOUBLE, 112, 110, 8, "LongMargin"},
    {MT_DOUBLE, 120, 118, 8, "ShortMargin"},
    {MT_INT32, 128, 126, 4, "LongFrozenPosition"},
    {MT_INT32, 132, 130, 4, "ShortFrozenPosition"},
    {MT_DOUBLE, 136, 134, 8, "LongFrozenMargin"},
    {MT_DOUBLE, 144, 142, 8, "ShortFrozenMargin"},
    {MT_DOUBLE, 152, 150, 8, "LongMarginExchange"},
    {MT_DOUBLE, 160, 158, 8, "ShortMarginExchange"},
};
static constexpr TFieldCopy kCopies_CFTDZenqClientLegPositionField[] = {
    {0, 0, 102, 0},
    {104, 102, 4, 4},
    {108, 106, 4, 4},
    {112, 110, 8, 8},
    {120, 118, 8, 8},
    {128, 126, 4, 4},
    {132, 130, 4, 4},
    {136, 134, 8, 8},
    {144, 142, 8, 8},
    {152, 150, 8, 8},
    {160, 158, 8, 8},
};
static_assert(sizeof(CFTDZenqClientLegPositionField) == 168, "CFTDZenqClientLegPositionField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqClientLegPositionField) == 166, "CFTDZenqClientLegPositionField wire size");
static_assert(offsetof(CFTDZenqClientLegPositionField, BrokerID) == 0 && sizeof(CFTDZenqClientLegPositionField::BrokerID) == 11, "CFTDZenqClientLegPositionField::BrokerID layout");
static_assert(offsetof(CFTDZenqClientLegPositionField, ExchangeID) == 11 && sizeof(CFTDZenqClientLegPositionField::ExchangeID) == 11, "CFTDZenqClientLegPositionField::ExchangeID layout");
static_assert(offsetof(CFTDZenqClientLegPositionField, InvestorID) == 22 && sizeof(CFTDZenqClientLegPositionField::InvestorID) == 19, "CFTDZenqClientLegPositionField::InvestorID layout");
static_assert(offsetof(CFTDZenqClientLegPositionField, HedgeFlag) == 41 && sizeof(CFTDZenqClientLegPositionField::HedgeFlag) == 1, "CFTDZenqClientLegPositionField::HedgeFlag layout");
static_assert(offsetof(CFTDZenqClientLegPositionField, ClientID) == 42 && sizeof(CFTDZenqClientLegPositionField::ClientID) == 19, "CFTDZenqClientLegPositionField::ClientID layout");
static_assert(offsetof(CFTDZenqClientLegPositionField, InstrumentID) == 61 && sizeof(CFTDZenqClientLegPositionField::InstrumentID) == 41, "CFTDZenqClientLegPositionField::InstrumentID layout");
static_assert(offsetof(CFTDZenqClientLegPositionField, LongPosition) == 104 && sizeof(CFTDZenqClientLegPositionField::LongPosition) == 4, "CFTDZenqClientLegPositionField::LongPosition layout");
static_assert(offsetof(CFTDZenqClientLegPositionField, ShortPosition) == 108 && sizeof(CFTDZenqClientLegPositionField::ShortPosition) == 4, "CFTDZenqClientLegPositionField::ShortPosition layout");
static_assert(offsetof(CFTDZenqClientLegPositionField, LongMargin) == 112 && sizeof(CFTDZenqClientLegPositionField::LongMargin) == 8, "CFTDZenqClientLegPositionField::LongMargin layout");
static_assert(offsetof(CFTDZenqClientLegPositionField, ShortMargin) == 120 && sizeof(CFTDZenqClientLegPositionField::ShortMargin) == 8, "CFTDZenqClientLegPositionField::ShortMargin layout");
static_assert(offsetof(CFTDZenqClientLegPositionField, LongFrozenPosition) == 128 && sizeof(CFTDZenqClientLegPositionField::LongFrozenPosition) == 4, "CFTDZenqClientLegPositionField::LongFrozenPosition layout");
static_assert(offsetof(CFTDZenqClientLegPositionField, ShortFrozenPosition) == 132 && sizeof(CFTDZenqClientLegPositionField::ShortFrozenPosition) == 4, "CFTDZenqClientLegPositionField::ShortFrozenPosition layout");
static_assert(offsetof(CFTDZenqClientLegPositionField, LongFrozenMargin) == 136 && sizeof(CFTDZenqClientLegPositionField::LongFrozenMargin) == 8, "CFTDZenqClientLegPositionField::LongFrozenMargin layout");
static_assert(offsetof(CFTDZenqClientLegPositionField, ShortFrozenMargin) == 144 && sizeof(CFTDZenqClientLegPositionField::ShortFrozenMargin) == 8, "CFTDZenqClientLegPositionField::ShortFrozenMargin layout");
static_assert(offsetof(CFTDZenqClientLegPositionField, LongMarginExchange) == 152 && sizeof(CFTDZenqClientLegPositionField::LongMarginExchange) == 8, "CFTDZenqClientLegPositionField::LongMarginExchange layout");
static_assert(offsetof(CFTDZenqClientLegPositionField, ShortMarginExchange) == 160 && sizeof(CFTDZenqClientLegPositionField::ShortMarginExchange) == 8, "CFTDZenqClientLegPositionField::ShortMarginExchange layout");

void RegisterField_CFTDZenqClientLegPositionField() {
  BuildFtdDescribe(&CFTDZenqClientLegPositionField::m_Describe, 0x350E, sizeof(CFTDZenqClientLegPositionField), 166, "CFTDZenqClientLegPositionField",
                   "\xBD\xBB\xD2\xD7\xB1\xE0\xC2\xEB\xB5\xA5\xCD\xC8\xB3\xD6\xB2\xD6", kMembers_CFTDZenqClientLegPositionField, kCopies_CFTDZenqClientLegPositionField);
  REGISTER_FIELD(CFTDZenqClientLegPositionField);
}

// ---- CFTDZenqPositionDealDetailsField (0x350F)
static constexpr TFieldMember kMembers_CFTDZenqPositionDealDetailsField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 11, "ExchangeID"},
    {MT_CHARS, 22, 22, 19, "ClientID"},
    {MT_CHARS, 41, 41, 21, "TradeID"},
    {MT_CHARS, 62, 62, 21, "CombTradeID"},
    {MT_CHARS, 83, 83, 81, "CombInstrumentID"},
    {MT_CHARS, 164, 164, 41, "InstrumentID"},
    {MT_CHARS, 205, 205, 1, "Direction"},
    {MT_CHARS, 206, 206, 19, "InvestorID"},
    {MT_CHARS, 225, 225, 1, "HedgeFlag"},
    {MT_INT32, 228, 226, 4, "Position"},
    {MT_DOUBLE, 232, 230, 8, "UsedMargin"},
    {MT_INT32, 240, 238, 4, "FrozenPosition"},
    {MT_DOUBLE, 248, 242, 8, "DealPrice"},
    {MT_CHARS, 256, 250, 1, "ArbiType"},
    {MT_CHARS, 257, 251, 1, "CombDirection"},
};
static constexpr TFieldCopy kCopies_CFTDZenqPositionDealDetailsField[] = {
    {0, 0, 226, 0},
    {228, 226, 4, 4},
    {232, 230, 8, 8},
    {240, 238, 4, 4},
    {248, 242, 8, 8},
    {256, 250, 2, 0},
};
static_assert(sizeof(CFTDZenqPositionDealDetailsField) == 264, "CFTDZenqPositionDealDetailsField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqPositionDealDetailsField) == 252, "CFTDZenqPositionDealDetailsField wire size");
static_assert(offsetof(CFTDZenqPositionDealDetailsField, BrokerID) == 0 && sizeof(CFTDZenqPositionDealDetailsField::BrokerID) == 11, "CFTDZenqPositionDealDetailsField::BrokerID layout");
static_assert(offsetof(CFTDZenqPositionDealDetailsField, ExchangeID) == 11 && sizeof(CFTDZenqPositionDealDetailsField::ExchangeID) == 11, "CFTDZenqPositionDealDetailsField::ExchangeID layout");
static_assert(offsetof(CFTDZenqPositionDealDetailsField, ClientID) == 22 && sizeof(CFTDZenqPositionDealDetailsField::ClientID) == 19, "CFTDZenqPositionDealDetailsField::ClientID layout");
static_assert(offsetof(CFTDZenqPositionDealDetailsField, TradeID) == 41 && sizeof(CFTDZenqPositionDealDetailsField::TradeID) == 21, "CFTDZenqPositionDealDetailsField::TradeID layout");
static_assert(offsetof(CFTDZenqPositionDealDetailsField, CombTradeID) == 62 && sizeof(CFTDZenqPositionDealDetailsField::CombTradeID) == 21, "CFTDZenqPositionDealDetailsField::CombTradeID layout");
static_assert(offsetof(CFTDZenqPositionDealDetailsField, CombInstrumentID) == 83 && sizeof(CFTDZenqPositionDealDetailsField::CombInstrumentID) == 81, "CFTDZenqPositionDealDetailsField::CombInstrumentID layout");
static_assert(offsetof(CFTDZenqPositionDealDetailsField, InstrumentID) == 164 && sizeof(CFTDZenqPositionDealDetailsField::InstrumentID) == 41, "CFTDZenqPositionDealDetailsField::InstrumentID layout");
static_assert(offsetof(CFTDZenqPositionDealDetailsField, Direction) == 205 && sizeof(CFTDZenqPositionDealDetailsField::Direction) == 1, "CFTDZenqPositionDealDetailsField::Direction layout");
static_assert(offsetof(CFTDZenqPositionDealDetailsField, InvestorID) == 206 && sizeof(CFTDZenqPositionDealDetailsField::InvestorID) == 19, "CFTDZenqPositionDealDetailsField::InvestorID layout");
static_assert(offsetof(CFTDZenqPositionDealDetailsField, HedgeFlag) == 225 && sizeof(CFTDZenqPositionDealDetailsField::HedgeFlag) == 1, "CFTDZenqPositionDealDetailsField::HedgeFlag layout");
static_assert(offsetof(CFTDZenqPositionDealDetailsField, Position) == 228 && sizeof(CFTDZenqPositionDealDetailsField::Position) == 4, "CFTDZenqPositionDealDetailsField::Position layout");
static_assert(offsetof(CFTDZenqPositionDealDetailsField, UsedMargin) == 232 && sizeof(CFTDZenqPositionDealDetailsField::UsedMargin) == 8, "CFTDZenqPositionDealDetailsField::UsedMargin layout");
static_assert(offsetof(CFTDZenqPositionDealDetailsField, FrozenPosition) == 240 && sizeof(CFTDZenqPositionDealDetailsField::FrozenPosition) == 4, "CFTDZenqPositionDealDetailsField::FrozenPosition layout");
static_assert(offsetof(CFTDZenqPositionDealDetailsField, DealPrice) == 248 && sizeof(CFTDZenqPositionDealDetailsField::DealPrice) == 8, "CFTDZenqPositionDealDetailsField::DealPrice layout");
static_assert(offsetof(CFTDZenqPositionDealDetailsField, ArbiType) == 256 && sizeof(CFTDZenqPositionDealDetailsField::ArbiType) == 1, "CFTDZenqPositionDealDetailsField::ArbiType layout");
static_assert(offsetof(CFTDZenqPositionDealDetailsField, CombDirection) == 257 && sizeof(CFTDZenqPositionDealDetailsField::CombDirection) == 1, "CFTDZenqPositionDealDetailsField::CombDirection layout");

void RegisterField_CFTDZenqPositionDealDetailsField() {
  BuildFtdDescribe(&CFTDZenqPositionDealDetailsField::m_Describe, 0x350F, sizeof(CFTDZenqPositionDealDetailsField), 252, "CFTDZenqPositionDealDetailsField",
                   "\xB3\xD6\xB2\xD6\xB3\xC9\xBD\xBB\xC3\xF7\xCF\xB8", kMembers_CFTDZenqPositionDealDetailsField, kCopies_CFTDZenqPositionDealDetailsField);
  REGISTER_FIELD(CFTDZenqPositionDealDetailsField);
}

// ---- CFTDZenqSystemStatusField (0x3510)
static constexpr TFieldMember kMembers_CFTDZenqSystemStatusField[] = {
    {MT_CHARS, 0, 0, 11, "ExchangeID"},
    {MT_CHARS, 11, 11, 9, "TradingDay"},
    {MT_CHARS, 20, 20, 1, "SystemStatus"},
};
static constexpr TFieldCopy kCopies_CFTDZenqSystemStatusField[] = {
    {0, 0, 21, 0},
};
static_assert(sizeof(CFTDZenqSystemStatusField) == 21, "CFTDZenqSystemStatusField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqSystemStatusField) == 21, "CFTDZenqSystemStatusField wire size");
static_assert(offsetof(CFTDZenqSystemStatusField, ExchangeID) == 0 && sizeof(CFTDZenqSystemStatusField::ExchangeID) == 11, "CFTDZenqSystemStatusField::ExchangeID layout");
static_assert(offsetof(CFTDZenqSystemStatusField, TradingDay) == 11 && sizeof(CFTDZenqSystemStatusField::TradingDay) == 9, "CFTDZenqSystemStatusField::TradingDay layout");
static_assert(offsetof(CFTDZenqSystemStatusField, SystemStatus) == 20 && sizeof(CFTDZenqSystemStatusField::SystemStatus) == 1, "CFTDZenqSystemStatusField::SystemStatus layout");

void RegisterField_CFTDZenqSystemStatusField() {
  BuildFtdDescribe(&CFTDZenqSystemStatusField::m_Describe, 0x3510, sizeof(CFTDZenqSystemStatusField), 21, "CFTDZenqSystemStatusField",
                   "\xCF\xB5\xCD\xB3\xD7\xB4\xCC\xAC", kMembers_CFTDZenqSystemStatusField, kCopies_CFTDZenqSystemStatusField);
  REGISTER_FIELD(CFTDZenqSystemStatusField);
}

// ---- CFTDZenqQryPartAccountField (0x3512)
static constexpr TFieldMember kMembers_CFTDZenqQryPartAccountField[] = {
    {MT_CHARS, 0, 0, 11, "ExchangeID"},
    {MT_CHARS, 11, 11, 11, "ParticipantID"},
};
static constexpr TFieldCopy kCopies_CFTDZenqQryPartAccountField[] = {
    {0, 0, 22, 0},
};
static_assert(sizeof(CFTDZenqQryPartAccountField) == 22, "CFTDZenqQryPartAccountField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqQryPartAccountField) == 22, "CFTDZenqQryPartAccountField wire size");
static_assert(offsetof(CFTDZenqQryPartAccountField, ExchangeID) == 0 && sizeof(CFTDZenqQryPartAccountField::ExchangeID) == 11, "CFTDZenqQryPartAccountField::ExchangeID layout");
static_assert(offsetof(CFTDZenqQryPartAccountField, ParticipantID) == 11 && sizeof(CFTDZenqQryPartAccountField::ParticipantID) == 11, "CFTDZenqQryPartAccountField::ParticipantID layout");

void RegisterField_CFTDZenqQryPartAccountField() {
  BuildFtdDescribe(&CFTDZenqQryPartAccountField::m_Describe, 0x3512, sizeof(CFTDZenqQryPartAccountField), 22, "CFTDZenqQryPartAccountField",
                   "\xBB\xE1\xD4\xB1\xD7\xCA\xBD\xF0\xB2\xE9\xD1\xAF", kMembers_CFTDZenqQryPartAccountField, kCopies_CFTDZenqQryPartAccountField);
  REGISTER_FIELD(CFTDZenqQryPartAccountField);
}

// ---- CFTDZenqPartAccountField (0x3513)
static constexpr TFieldMember kMembers_CFTDZenqPartAccountField[] = {
    {MT_CHARS, 0, 0, 11, "ExchangeID"},
    {MT_CHARS, 11, 11, 11, "ParticipantID"},
    {MT_DOUBLE, 24, 22, 8, "PreBalance"},
    {MT_DOUBLE, 32, 30, 8, "CurrMargin"},
    {MT_DOUBLE, 40, 38, 8, "CloseProfit"},
    {MT_DOUBLE, 48, 46, 8, "Premium"},
    {MT_DOUBLE, 56, 54, 8, "Deposit"},
    {MT_DOUBLE, 64, 62, 8, "Withdraw"},
    {MT_DOUBLE, 72, 70, 8, "Balance"},
    {MT_DOUBLE, 80, 78, 8, "Available"},
    {MT_CHARS, 88, 86, 13, "AccountID"},
    {MT_DOUBLE, 104, 99, 8, "FrozenMargin"},
    {MT_DOUBLE, 112, 107, 8, "FrozenPremium"},
    {MT_DOUBLE, 120, 115, 8, "BaseReserve"},
};
static constexpr TFieldCopy kCopies_CFTDZenqPartAccountField[] = {
    {0, 0, 22, 0},
    {24, 22, 8, 8},
    {32, 30, 8, 8},
    {40, 38, 8, 8},
    {48, 46, 8, 8},
    {56, 54, 8, 8},
    {64, 62, 8, 8},
    {72, 70, 8, 8},
    {80, 78, 8, 8},
    {88, 86, 13, 0},
    {104, 99, 8, 8},
    {112, 107, 8, 8},
    {120, 115, 8, 8},
};
static_assert(sizeof(CFTDZenqPartAccountField) == 128, "CFTDZenqPartAccountField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqPartAccountField) == 123, "CFTDZenqPartAccountField wire size");
static_assert(offsetof(CFTDZenqPartAccountField, ExchangeID) == 0 && sizeof(CFTDZenqPartAccountField::ExchangeID) == 11, "CFTDZenqPartAccountField::ExchangeID layout");
static_assert(offsetof(CFTDZenqPartAccountField, ParticipantID) == 11 && sizeof(CFTDZenqPartAccountField::ParticipantID) == 11, "CFTDZenqPartAccountField::ParticipantID layout");
static_assert(offsetof(CFTDZenqPartAccountField, PreBalance) == 24 && sizeof(CFTDZenqPartAccountField::PreBalance) == 8, "CFTDZenqPartAccountField::PreBalance layout");
static_assert(offsetof(CFTDZenqPartAccountField, CurrMargin) == 32 && sizeof(CFTDZenqPartAccountField::CurrMargin) == 8, "CFTDZenqPartAccountField::CurrMargin layout");
static_assert(offsetof(CFTDZenqPartAccountField, CloseProfit) == 40 && sizeof(CFTDZenqPartAccountField::CloseProfit) == 8, "CFTDZenqPartAccountField::CloseProfit layout");
static_assert(offsetof(CFTDZenqPartAccountField, Premium) == 48 && sizeof(CFTDZenqPartAccountField::Premium) == 8, "CFTDZenqPartAccountField::Premium layout");
static_assert(offsetof(CFTDZenqPartAccountField, Deposit) == 56 && sizeof(CFTDZenqPartAccountField::Deposit) == 8, "CFTDZenqPartAccountField::Deposit layout");
static_assert(offsetof(CFTDZenqPartAccountField, Withdraw) == 64 && sizeof(CFTDZenqPartAccountField::Withdraw) == 8, "CFTDZenqPartAccountField::Withdraw layout");
static_assert(offsetof(CFTDZenqPartAccountField, Balance) == 72 && sizeof(CFTDZenqPartAccountField::Balance) == 8, "CFTDZenqPartAccountField::Balance layout");
static_assert(offsetof(CFTDZenqPartAccountField, Available) == 80 && sizeof(CFTDZenqPartAccountField::Available) == 8, "CFTDZenqPartAccountField::Available layout");
static_assert(offsetof(CFTDZenqPartAccountField, AccountID) == 88 && sizeof(CFTDZenqPartAccountField::AccountID) == 13, "CFTDZenqPartAccountField::AccountID layout");
static_assert(offsetof(CFTDZenqPartAccountField, FrozenMargin) == 104 && sizeof(CFTDZenqPartAccountField::FrozenMargin) == 8, "CFTDZenqPartAccountField::FrozenMargin layout");
static_assert(offsetof(CFTDZenqPartAccountField, FrozenPremium) == 112 && sizeof(CFTDZenqPartAccountField::FrozenPremium) == 8, "CFTDZenqPartAccountField::FrozenPremium layout");
static_assert(offsetof(CFTDZenqPartAccountField, BaseReserve) == 120 && sizeof(CFTDZenqPartAccountField::BaseReserve) == 8, "CFTDZenqPartAccountField::BaseReserve layout");

void RegisterField_CFTDZenqPartAccountField() {
  BuildFtdDescribe(&CFTDZenqPartAccountField::m_Describe, 0x3513, sizeof(CFTDZenqPartAccountField), 123, "CFTDZenqPartAccountField",
                   "\xBB\xE1\xD4\xB1\xD7\xCA\xBD\xF0", kMembers_CFTDZenqPartAccountField, kCopies_CFTDZenqPartAccountField);
  REGISTER_FIELD(CFTDZenqPartAccountField);
}

// ---- CFTDZenqQryCreditLimitField (0x3514)
static constexpr TFieldMember kMembers_CFTDZenqQryCreditLimitField[] = {
    {MT_CHARS, 0, 0, 11, "ExchangeID"},
    {MT_CHARS, 11, 11, 11, "ParticipantID"},
    {MT_CHARS, 22, 22, 11, "ClearingPartID"},
};
static constexpr TFieldCopy kCopies_CFTDZenqQryCreditLimitField[] = {
    {0, 0, 33, 0},
};
static_assert(sizeof(CFTDZenqQryCreditLimitField) == 33, "CFTDZenqQryCreditLimitField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqQryCreditLimitField) == 33, "CFTDZenqQryCreditLimitField wire size");
static_assert(offsetof(CFTDZenqQryCreditLimitField, ExchangeID) == 0 && sizeof(CFTDZenqQryCreditLimitField::ExchangeID) == 11, "CFTDZenqQryCreditLimitField::ExchangeID layout");
static_assert(offsetof(CFTDZenqQryCreditLimitField, ParticipantID) == 11 && sizeof(CFTDZenqQryCreditLimitField::ParticipantID) == 11, "CFTDZenqQryCreditLimitField::ParticipantID layout");
static_assert(offsetof(CFTDZenqQryCreditLimitField, ClearingPartID) == 22 && sizeof(CFTDZenqQryCreditLimitField::ClearingPartID) == 11, "CFTDZenqQryCreditLimitField::ClearingPartID layout");

void RegisterField_CFTDZenqQryCreditLimitField() {
  BuildFtdDescribe(&CFTDZenqQryCreditLimitField::m_Describe, 0x3514, sizeof(CFTDZenqQryCreditLimitField), 33, "CFTDZenqQryCreditLimitField",
                   "\xD0\xC5\xD3\xC3\xCF\xDE\xB6\xEE\xB2\xE9\xD1\xAF\xB2\xE9\xD1\xAF", kMembers_CFTDZenqQryCreditLimitField, kCopies_CFTDZenqQryCreditLimitField);
  REGISTER_FIELD(CFTDZenqQryCreditLimitField);
}

// ---- CFTDZenqCreditLimitField (0x3515)
static constexpr TFieldMember kMembers_CFTDZenqCreditLimitField[] = {
    {MT_CHARS, 0, 0, 11, "ExchangeID"},
    {MT_CHARS, 11, 11, 9, "TradingDay"},
    {MT_CHARS, 20, 20, 9, "SettlementGroupID"},
    {MT_INT32, 32, 29, 4, "SettlementID"},
    {MT_DOUBLE, 40, 33, 8, "PreBalance"},
    {MT_DOUBLE, 48, 41, 8, "CurrMargin"},
    {MT_DOUBLE, 56, 49, 8, "CloseProfit"},
    {MT_DOUBLE, 64, 57, 8, "Premium"},
    {MT_DOUBLE, 72, 65, 8, "Deposit"},
    {MT_DOUBLE, 80, 73, 8, "Withdraw"},
    {MT_DOUBLE, 88, 81, 8, "Balance"},
    {MT_DOUBLE, 96, 89, 8, "Available"},
    {MT_CHARS, 104, 97, 11, "ParticipantID"},
    {MT_CHARS, 115, 108, 11, "ClearingPartID"},
    {MT_DOUBLE, 128, 119, 8, "FrozenMargin"},
    {MT_DOUBLE, 136, 127, 8, "FrozenPremium"},
};
static constexpr TFieldCopy kCopies_CFTDZenqCreditLimitField[] = {
    {0, 0, 29, 0},
    {32, 29, 4, 4},
    {40, 33, 8, 8},
    {48, 41, 8, 8},
    {56, 49, 8, 8},
    {64, 57, 8, 8},
    {72, 65, 8, 8},
    {80, 73, 8, 8},
    {88, 81, 8, 8},
    {96, 89, 8, 8},
    {104, 97, 22, 0},
    {128, 119, 8, 8},
    {136, 127, 8, 8},
};
static_assert(sizeof(CFTDZenqCreditLimitField) == 144, "CFTDZenqCreditLimitField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqCreditLimitField) == 135, "CFTDZenqCreditLimitField wire size");
static_assert(offsetof(CFTDZenqCreditLimitField, ExchangeID) == 0 && sizeof(CFTDZenqCreditLimitField::ExchangeID) == 11, "CFTDZenqCreditLimitField::ExchangeID layout");
static_assert(offsetof(CFTDZenqCreditLimitField, TradingDay) == 11 && sizeof(CFTDZenqCreditLimitField::TradingDay) == 9, "CFTDZenqCreditLimitField::TradingDay layout");
static_assert(offsetof(CFTDZenqCreditLimitField, SettlementGroupID) == 20 && sizeof(CFTDZenqCreditLimitField::SettlementGroupID) == 9, "CFTDZenqCreditLimitField::SettlementGroupID layout");
static_assert(offsetof(CFTDZenqCreditLimitField, SettlementID) == 32 && sizeof(CFTDZenqCreditLimitField::SettlementID) == 4, "CFTDZenqCreditLimitField::SettlementID layout");
static_assert(offsetof(CFTDZenqCreditLimitField, PreBalance) == 40 && sizeof(CFTDZenqCreditLimitField::PreBalance) == 8, "CFTDZenqCreditLimitField::PreBalance layout");
static_assert(offsetof(CFTDZenqCreditLimitField, CurrMargin) == 48 && sizeof(CFTDZenqCreditLimitField::CurrMargin) == 8, "CFTDZenqCreditLimitField::CurrMargin layout");
static_assert(offsetof(CFTDZenqCreditLimitField, CloseProfit) == 56 && sizeof(CFTDZenqCreditLimitField::CloseProfit) == 8, "CFTDZenqCreditLimitField::CloseProfit layout");
static_assert(offsetof(CFTDZenqCreditLimitField, Premium) == 64 && sizeof(CFTDZenqCreditLimitField::Premium) == 8, "CFTDZenqCreditLimitField::Premium layout");
static_assert(offsetof(CFTDZenqCreditLimitField, Deposit) == 72 && sizeof(CFTDZenqCreditLimitField::Deposit) == 8, "CFTDZenqCreditLimitField::Deposit layout");
static_assert(offsetof(CFTDZenqCreditLimitField, Withdraw) == 80 && sizeof(CFTDZenqCreditLimitField::Withdraw) == 8, "CFTDZenqCreditLimitField::Withdraw layout");
static_assert(offsetof(CFTDZenqCreditLimitField, Balance) == 88 && sizeof(CFTDZenqCreditLimitField::Balance) == 8, "CFTDZenqCreditLimitField::Balance layout");
static_assert(offsetof(CFTDZenqCreditLimitField, Available) == 96 && sizeof(CFTDZenqCreditLimitField::Available) == 8, "CFTDZenqCreditLimitField::Available layout");
static_assert(offsetof(CFTDZenqCreditLimitField, ParticipantID) == 104 && sizeof(CFTDZenqCreditLimitField::ParticipantID) == 11, "CFTDZenqCreditLimitField::ParticipantID layout");
static_assert(offsetof(CFTDZenqCreditLimitField, ClearingPartID) == 115 && sizeof(CFTDZenqCreditLimitField::ClearingPartID) == 11, "CFTDZenqCreditLimitField::ClearingPartID layout");
static_assert(offsetof(CFTDZenqCreditLimitField, FrozenMargin) == 128 && sizeof(CFTDZenqCreditLimitField::FrozenMargin) == 8, "CFTDZenqCreditLimitField::FrozenMargin layout");
static_assert(offsetof(CFTDZenqCreditLimitField, FrozenPremium) == 136 && sizeof(CFTDZenqCreditLimitField::FrozenPremium) == 8, "CFTDZenqCreditLimitField::FrozenPremium layout");

void RegisterField_CFTDZenqCreditLimitField() {
  BuildFtdDescribe(&CFTDZenqCreditLimitField::m_Describe, 0x3515, sizeof(CFTDZenqCreditLimitField), 135, "CFTDZenqCreditLimitField",
                   "\xD0\xC5\xD3\xC3\xCF\xDE\xB6\xEE\xB2\xE9\xD1\xAF", kMembers_CFTDZenqCreditLimitField, kCopies_CFTDZenqCreditLimitField);
  REGISTER_FIELD(CFTDZenqCreditLimitField);
}

// ---- CFTDZenqSimTradeAccountInfoField (0x3600)
static constexpr TFieldMember kMembers_CFTDZenqSimTradeAccountInfoField[] = {
    {MT_CHARS, 0, 0, 52, "CustomerName"},
    {MT_CHARS, 52, 52, 51, "IdentifiedCardNo"},
    {MT_CHARS, 103, 103, 42, "MobilePhone"},
    {MT_CHARS, 145, 145, 42, "EMail"},
    {MT_CHARS, 187, 187, 41, "PassWord"},
    {MT_CHARS, 228, 228, 16, "UserID"},
};
static constexpr TFieldCopy kCopies_CFTDZenqSimTradeAccountInfoField[] = {
    {0, 0, 244, 0},
};
static_assert(sizeof(CFTDZenqSimTradeAccountInfoField) == 244, "CFTDZenqSimTradeAccountInfoField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqSimTradeAccountInfoField) == 244, "CFTDZenqSimTradeAccountInfoField wire size");
static_assert(offsetof(CFTDZenqSimTradeAccountInfoField, CustomerName) == 0 && sizeof(CFTDZenqSimTradeAccountInfoField::CustomerName) == 52, "CFTDZenqSimTradeAccountInfoField::CustomerName layout");
static_assert(offsetof(CFTDZenqSimTradeAccountInfoField, IdentifiedCardNo) == 52 && sizeof(CFTDZenqSimTradeAccountInfoField::IdentifiedCardNo) == 51, "CFTDZenqSimTradeAccountInfoField::IdentifiedCardNo layout");
static_assert(offsetof(CFTDZenqSimTradeAccountInfoField, MobilePhone) == 103 && sizeof(CFTDZenqSimTradeAccountInfoField::MobilePhone) == 42, "CFTDZenqSimTradeAccountInfoField::MobilePhone layout");
static_assert(offsetof(CFTDZenqSimTradeAccountInfoField, EMail) == 145 && sizeof(CFTDZenqSimTradeAccountInfoField::EMail) == 42, "CFTDZenqSimTradeAccountInfoField::EMail layout");
static_assert(offsetof(CFTDZenqSimTradeAccountInfoField, PassWord) == 187 && sizeof(CFTDZenqSimTradeAccountInfoField::PassWord) == 41, "CFTDZenqSimTradeAccountInfoField::PassWord layout");
static_assert(offsetof(CFTDZenqSimTradeAccountInfoField, UserID) == 228 && sizeof(CFTDZenqSimTradeAccountInfoField::UserID) == 16, "CFTDZenqSimTradeAccountInfoField::UserID layout");

void RegisterField_CFTDZenqSimTradeAccountInfoField() {
  BuildFtdDescribe(&CFTDZenqSimTradeAccountInfoField::m_Describe, 0x3600, sizeof(CFTDZenqSimTradeAccountInfoField), 244, "CFTDZenqSimTradeAccountInfoField",
                   "\xB7\xC2\xD5\xE6\xBD\xBB\xD2\xD7\xD5\xCA\xBB\xA7\xD0\xC5\xCF\xA2", kMembers_CFTDZenqSimTradeAccountInfoField, kCopies_CFTDZenqSimTradeAccountInfoField);
  REGISTER_FIELD(CFTDZenqSimTradeAccountInfoField);
}

// ---- CFTDZenqMsgNotifyField (0x3610)
static constexpr TFieldMember kMembers_CFTDZenqMsgNotifyField[] = {
    {MT_CHARS, 0, 0, 1, "Range"},
    {MT_CHARS, 1, 1, 11, "BrokerID"},
    {MT_CHARS, 12, 12, 16, "UserID"},
    {MT_CHARS, 28, 28, 19, "InvestorID"},
    {MT_CHARS, 47, 47, 1, "ReSend"},
    {MT_CHARS, 48, 48, 1, "Source"},
    {MT_CHARS, 49, 49, 501, "MsgContent"},
    {MT_CHARS, 550, 550, 27, "MsgNumber"},
    {MT_CHARS, 577, 577, 9, "CommandDate"},
    {MT_CHARS, 586, 586, 9, "CommandTime"},
    {MT_CHARS, 595, 595, 65, "MsgSubject"},
};
static constexpr TFieldCopy kCopies_CFTDZenqMsgNotifyField[] = {
    {0, 0, 660, 0},
};
static_assert(sizeof(CFTDZenqMsgNotifyField) == 660, "CFTDZenqMsgNotifyField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqMsgNotifyField) == 660, "CFTDZenqMsgNotifyField wire size");
static_assert(offsetof(CFTDZenqMsgNotifyField, Range) == 0 && sizeof(CFTDZenqMsgNotifyField::Range) == 1, "CFTDZenqMsgNotifyField::Range layout");
static_assert(offsetof(CFTDZenqMsgNotifyField, BrokerID) == 1 && sizeof(CFTDZenqMsgNotifyField::BrokerID) == 11, "CFTDZenqMsgNotifyField::BrokerID layout");
static_assert(offsetof(CFTDZenqMsgNotifyField, UserID) == 12 && sizeof(CFTDZenqMsgNotifyField::UserID) == 16, "CFTDZenqMsgNotifyField::UserID layout");
static_assert(offsetof(CFTDZenqMsgNotifyField, InvestorID) == 28 && sizeof(CFTDZenqMsgNotifyField::InvestorID) == 19, "CFTDZenqMsgNotifyField::InvestorID layout");
static_assert(offsetof(CFTDZenqMsgNotifyField, ReSend) == 47 && sizeof(CFTDZenqMsgNotifyField::ReSend) == 1, "CFTDZenqMsgNotifyField::ReSend layout");
static_assert(offsetof(CFTDZenqMsgNotifyField, Source) == 48 && sizeof(CFTDZenqMsgNotifyField::Source) == 1, "CFTDZenqMsgNotifyField::Source layout");
static_assert(offsetof(CFTDZenqMsgNotifyField, MsgContent) == 49 && sizeof(CFTDZenqMsgNotifyField::MsgContent) == 501, "CFTDZenqMsgNotifyField::MsgContent layout");
static_assert(offsetof(CFTDZenqMsgNotifyField, MsgNumber) == 550 && sizeof(CFTDZenqMsgNotifyField::MsgNumber) == 27, "CFTDZenqMsgNotifyField::MsgNumber layout");
static_assert(offsetof(CFTDZenqMsgNotifyField, CommandDate) == 577 && sizeof(CFTDZenqMsgNotifyField::CommandDate) == 9, "CFTDZenqMsgNotifyField::CommandDate layout");
static_assert(offsetof(CFTDZenqMsgNotifyField, CommandTime) == 586 && sizeof(CFTDZenqMsgNotifyField::CommandTime) == 9, "CFTDZenqMsgNotifyField::CommandTime layout");
static_assert(offsetof(CFTDZenqMsgNotifyField, MsgSubject) == 595 && sizeof(CFTDZenqMsgNotifyField::MsgSubject) == 65, "CFTDZenqMsgNotifyField::MsgSubject layout");

void RegisterField_CFTDZenqMsgNotifyField() {
  BuildFtdDescribe(&CFTDZenqMsgNotifyField::m_Describe, 0x3610, sizeof(CFTDZenqMsgNotifyField), 660, "CFTDZenqMsgNotifyField",
                   "\xCF\xFB\xCF\xA2\xCD\xA8\xD6\xAA", kMembers_CFTDZenqMsgNotifyField, kCopies_CFTDZenqMsgNotifyField);
  REGISTER_FIELD(CFTDZenqMsgNotifyField);
}

// ---- CFTDZenqQryHisOrderField (0x3611)
static constexpr TFieldMember kMembers_CFTDZenqQryHisOrderField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 16, "UserID"},
    {MT_CHARS, 27, 27, 11, "ExchangeID"},
    {MT_CHARS, 38, 38, 19, "InvestorID"},
    {MT_CHARS, 57, 57, 31, "OrderSysID"},
    {MT_CHARS, 88, 88, 41, "InstrumentID"},
    {MT_CHARS, 129, 129, 1, "OrderStatus"},
    {MT_CHARS, 130, 130, 1, "OrderType"},
    {MT_CHARS, 131, 131, 19, "ClientID"},
    {MT_CHARS, 150, 150, 9, "BeginDate"},
    {MT_CHARS, 159, 159, 9, "EndDate"},
};
static constexpr TFieldCopy kCopies_CFTDZenqQryHisOrderField[] = {
    {0, 0, 168, 0},
};
static_assert(sizeof(CFTDZenqQryHisOrderField) == 168, "CFTDZenqQryHisOrderField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqQryHisOrderField) == 168, "CFTDZenqQryHisOrderField wire size");
static_assert(offsetof(CFTDZenqQryHisOrderField, BrokerID) == 0 && sizeof(CFTDZenqQryHisOrderField::BrokerID) == 11, "CFTDZenqQryHisOrderField::BrokerID layout");
static_assert(offsetof(CFTDZenqQryHisOrderField, UserID) == 11 && sizeof(CFTDZenqQryHisOrderField::UserID) == 16, "CFTDZenqQryHisOrderField::UserID layout");
static_assert(offsetof(CFTDZenqQryHisOrderField, ExchangeID) == 27 && sizeof(CFTDZenqQryHisOrderField::ExchangeID) == 11, "CFTDZenqQryHisOrderField::ExchangeID layout");
static_assert(offsetof(CFTDZenqQryHisOrderField, InvestorID) == 38 && sizeof(CFTDZenqQryHisOrderField::InvestorID) == 19, "CFTDZenqQryHisOrderField::InvestorID layout");
static_assert(offsetof(CFTDZenqQryHisOrderField, OrderSysID) == 57 && sizeof(CFTDZenqQryHisOrderField::OrderSysID) == 31, "CFTDZenqQryHisOrderField::OrderSysID layout");
static_assert(offsetof(CFTDZenqQryHisOrderField, InstrumentID) == 88 && sizeof(CFTDZenqQryHisOrderField::InstrumentID) == 41, "CFTDZenqQryHisOrderField::InstrumentID layout");
static_assert(offsetof(CFTDZenqQryHisOrderField, OrderStatus) == 129 && sizeof(CFTDZenqQryHisOrderField::OrderStatus) == 1, "CFTDZenqQryHisOrderField::OrderStatus layout");
static_assert(offsetof(CFTDZenqQryHisOrderField, OrderType) == 130 && sizeof(CFTDZenqQryHisOrderField::OrderType) == 1, "CFTDZenqQryHisOrderField::OrderType layout");
static_assert(offsetof(CFTDZenqQryHisOrderField, ClientID) == 131 && sizeof(CFTDZenqQryHisOrderField::ClientID) == 19, "CFTDZenqQryHisOrderField::ClientID layout");
static_assert(offsetof(CFTDZenqQryHisOrderField, BeginDate) == 150 && sizeof(CFTDZenqQryHisOrderField::BeginDate) == 9, "CFTDZenqQryHisOrderField::BeginDate layout");
static_assert(offsetof(CFTDZenqQryHisOrderField, EndDate) == 159 && sizeof(CFTDZenqQryHisOrderField::EndDate) == 9, "CFTDZenqQryHisOrderField::EndDate layout");

void RegisterField_CFTDZenqQryHisOrderField() {
  BuildFtdDescribe(&CFTDZenqQryHisOrderField::m_Describe, 0x3611, sizeof(CFTDZenqQryHisOrderField), 168, "CFTDZenqQryHisOrderField",
                   "\xC0\xFA\xCA\xB7\xB6\xA9\xB5\xA5\xB2\xE9\xD1\xAF", kMembers_CFTDZenqQryHisOrderField, kCopies_CFTDZenqQryHisOrderField);
  REGISTER_FIELD(CFTDZenqQryHisOrderField);
}

// ---- CFTDZenqQryHisTradeField (0x3612)
static constexpr TFieldMember kMembers_CFTDZenqQryHisTradeField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 16, "UserID"},
    {MT_CHARS, 27, 27, 11, "ExchangeID"},
    {MT_CHARS, 38, 38, 19, "InvestorID"},
    {MT_CHARS, 57, 57, 21, "TradeID"},
    {MT_CHARS, 78, 78, 41, "InstrumentID"},
    {MT_CHARS, 119, 119, 19, "ClientID"},
    {MT_CHARS, 138, 138, 9, "BeginDate"},
    {MT_CHARS, 147, 147, 9, "EndDate"},
};
static constexpr TFieldCopy kCopies_CFTDZenqQryHisTradeField[] = {
    {0, 0, 156, 0},
};
static_assert(sizeof(CFTDZenqQryHisTradeField) == 156, "CFTDZenqQryHisTradeField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqQryHisTradeField) == 156, "CFTDZenqQryHisTradeField wire size");
static_assert(offsetof(CFTDZenqQryHisTradeField, BrokerID) == 0 && sizeof(CFTDZenqQryHisTradeField::BrokerID) == 11, "CFTDZenqQryHisTradeField::BrokerID layout");
static_assert(offsetof(CFTDZenqQryHisTradeField, UserID) == 11 && sizeof(CFTDZenqQryHisTradeField::UserID) == 16, "CFTDZenqQryHisTradeField::UserID layout");
static_assert(offsetof(CFTDZenqQryHisTradeField, ExchangeID) == 27 && sizeof(CFTDZenqQryHisTradeField::ExchangeID) == 11, "CFTDZenqQryHisTradeField::ExchangeID layout");
static_assert(offsetof(CFTDZenqQryHisTradeField, InvestorID) == 38 && sizeof(CFTDZenqQryHisTradeField::InvestorID) == 19, "CFTDZenqQryHisTradeField::InvestorID layout");
static_assert(offsetof(CFTDZenqQryHisTradeField, TradeID) == 57 && sizeof(CFTDZenqQryHisTradeField::TradeID) == 21, "CFTDZenqQryHisTradeField::TradeID layout");
static_assert(offsetof(CFTDZenqQryHisTradeField, InstrumentID) == 78 && sizeof(CFTDZenqQryHisTradeField::InstrumentID) == 41, "CFTDZenqQryHisTradeField::InstrumentID layout");
static_assert(offsetof(CFTDZenqQryHisTradeField, ClientID) == 119 && sizeof(CFTDZenqQryHisTradeField::ClientID) == 19, "CFTDZenqQryHisTradeField::ClientID layout");
static_assert(offsetof(CFTDZenqQryHisTradeField, BeginDate) == 138 && sizeof(CFTDZenqQryHisTradeField::BeginDate) == 9, "CFTDZenqQryHisTradeField::BeginDate layout");
static_assert(offsetof(CFTDZenqQryHisTradeField, EndDate) == 147 && sizeof(CFTDZenqQryHisTradeField::EndDate) == 9, "CFTDZenqQryHisTradeField::EndDate layout");

void RegisterField_CFTDZenqQryHisTradeField() {
  BuildFtdDescribe(&CFTDZenqQryHisTradeField::m_Describe, 0x3612, sizeof(CFTDZenqQryHisTradeField), 156, "CFTDZenqQryHisTradeField",
                   "\xC0\xFA\xCA\xB7\xB3\xC9\xBD\xBB\xB2\xE9\xD1\xAF", kMembers_CFTDZenqQryHisTradeField, kCopies_CFTDZenqQryHisTradeField);
  REGISTER_FIELD(CFTDZenqQryHisTradeField);
}

// ---- CFTDZenqInvestorAccountChangeField (0x3613)
static constexpr TFieldMember kMembers_CFTDZenqInvestorAccountChangeField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 19, "InvestorID"},
    {MT_CHARS, 30, 30, 13, "AccountID"},
    {MT_DOUBLE, 48, 43, 8, "PreBalance"},
    {MT_DOUBLE, 56, 51, 8, "Deposit"},
    {MT_DOUBLE, 64, 59, 8, "Withdraw"},
    {MT_DOUBLE, 72, 67, 8, "FrozenMargin"},
    {MT_DOUBLE, 80, 75, 8, "FrozenFee"},
    {MT_DOUBLE, 88, 83, 8, "FrozenPremium"},
    {MT_DOUBLE, 96, 91, 8, "Fee"},
    {MT_DOUBLE, 104, 99, 8, "CloseProfit"},
    {MT_DOUBLE, 112, 107, 8, "PositionProfit"},
    {MT_DOUBLE, 120, 115, 8, "Available"},
    {MT_DOUBLE, 128, 123, 8, "LongFrozenMargin"},
    {MT_DOUBLE, 136, 131, 8, "ShortFrozenMargin"},
    {MT_DOUBLE, 144, 139, 8, "LongMargin"},
    {MT_DOUBLE, 152, 147, 8, "ShortMargin"},
    {MT_DOUBLE, 160, 155, 8, "ReleaseMargin"},
    {MT_DOUBLE, 168, 163, 8, "DynamicRights"},
    {MT_DOUBLE, 176, 171, 8, "TodayInOut"},
    {MT_DOUBLE, 184, 179, 8, "Margin"},
    {MT_DOUBLE, 192, 187, 8, "Premium"},
    {MT_DOUBLE, 200, 195, 8, "Risk"},
    {MT_DOUBLE, 208, 203, 8, "PreAvailable"},
    {MT_INT32, 216, 211, 4, "TotalFrozenPos"},
    {MT_DOUBLE, 224, 215, 8, "OtherFee"},
    {MT_DOUBLE, 232, 223, 8, "Balance"},
    {MT_DOUBLE, 240, 231, 8, "Mortgage"},
    {MT_CHARS, 248, 239, 5, "Currency"},
    {MT_CHARS, 253, 244, 1, "TradingStatus"},
    {MT_CHARS, 254, 245, 1, "MoneyStatus"},
    {MT_DOUBLE, 256, 246, 8, "PreCurrencyPledge"},
    {MT_DOUBLE, 264, 254, 8, "CurrencyPledgeIn"},
    {MT_DOUBLE, 272, 262, 8, "CurrencyPledgeOut"},
    {MT_DOUBLE, 280, 270, 8, "CurrencyExchangeIn"},
    {MT_DOUBLE, 288, 278, 8, "CurrencyExchangeOut"},
    {MT_DOUBLE, 296, 286, 8, "FrozenMoney"},
    {MT_DOUBLE, 304, 294, 8, "MinGuarntee"},
    {MT_DOUBLE, 312, 302, 8, "WithdrawRatioAllowed"},
    {MT_DOUBLE, 320, 310, 8, "DeliveryMargin"},
    {MT_DOUBLE, 328, 318, 8, "WithdrawAllowed"},
    {MT_DOUBLE, 336, 326, 8, "PreDepositEnd"},
    {MT_DOUBLE, 344, 334, 8, "PreCurrencyPledgeOut"},
    {MT_DOUBLE, 352, 342, 8, "CurrencyUnPledgeIn"},
    {MT_DOUBLE, 360, 350, 8, "CurrencyUnPledgeOut"},
    {MT_CHARS, 368, 358, 16, "UserID"},
    {MT_CHARS, 384, 374, 1, "HasPosOrTrade"},
    {MT_DOUBLE, 392, 375, 8, "PositionProfitByDeal"},
    {MT_DOUBLE, 400, 383, 8, "CloseProfitByDeal"},
    {MT_CHARS, 408, 391, 21, "MoneyCalcCfg"},
    {MT_DOUBLE, 432, 412, 8, "ExchangeOutFrozenMoney"},
    {MT_DOUBLE, 440, 420, 8, "ExchangeOpenFrozenMoney"},
    {MT_DOUBLE, 448, 428, 8, "MarginExchange"},
    {MT_DOUBLE, 456, 436, 8, "LongMarginExchange"},
    {MT_DOUBLE, 464, 444, 8, "ShortMarginExchange"},
    {MT_DOUBLE, 472, 452, 8, "ReleaseMarginExchange"},
    {MT_DOUBLE, 480, 460, 8, "DeliveryMarginExchange"},
    {MT_DOUBLE, 488, 468, 8, "LongOptionMarketValue"},
    {MT_DOUBLE, 496, 476, 8, "ShortOptionMarketValue"},
    {MT_DOUBLE, 504, 484, 8, "MarketValue"},
    {MT_DOUBLE, 512, 492, 8, "TotalFrozen"},
    {MT_DOUBLE, 520, 500, 8, "PremiumIn"},
    {MT_DOUBLE, 528, 508, 8, "PremiumOut"},
    {MT_DOUBLE, 536, 516, 8, "FrozenExecFee"},
};
static constexpr TFieldCopy kCopies_CFTDZenqInvestorAccountChangeField[] = {
    {0, 0, 43, 0},
    {48, 43, 8, 8},
    {56, 51, 8, 8},
    {64, 59, 8, 8},
    {72, 67, 8, 8},
    {80, 75, 8, 8},
    {88, 83, 8, 8},
    {96, 91, 8, 8},
    {104, 99, 8, 8},
    {112, 107, 8, 8},
    {120, 115, 8, 8},
    {128, 123, 8, 8},
    {136, 131, 8, 8},
    {144, 139, 8, 8},
    {152, 147, 8, 8},
    {160, 155, 8, 8},
    {168, 163, 8, 8},
    {176, 171, 8, 8},
    {184, 179, 8, 8},
    {192, 187, 8, 8},
    {200, 195, 8, 8},
    {208, 203, 8, 8},
    {216, 211, 4, 4},
    {224, 215, 8, 8},
    {232, 223, 8, 8},
    {240, 231, 8, 8},
    {248, 239, 7, 0},
    {256, 246, 8, 8},
    {264, 254, 8, 8},
    {272, 262, 8, 8},
    {280, 270, 8, 8},
    {288, 278, 8, 8},
    {296, 286, 8, 8},
    {304, 294, 8, 8},
    {312, 302, 8, 8},
    {320, 310, 8, 8},
    {328, 318, 8, 8},
    {336, 326, 8, 8},
    {344, 334, 8, 8},
    {352, 342, 8, 8},
    {360, 350, 8, 8},
    {368, 358, 17, 0},
    {392, 375, 8, 8},
    {400, 383, 8, 8},
    {408, 391, 21, 0},
    {432, 412, 8, 8},
    {440, 420, 8, 8},
    {448, 428, 8, 8},
    {456, 436, 8, 8},
    {464, 444, 8, 8},
    {472, 452, 8, 8},
    {480, 460, 8, 8},
    {488, 468, 8, 8},
    {496, 476, 8, 8},
    {504, 484, 8, 8},
    {512, 492, 8, 8},
    {520, 500, 8, 8},
    {528, 508, 8, 8},
    {536, 516, 8, 8},
};
static_assert(sizeof(CFTDZenqInvestorAccountChangeField) == 544, "CFTDZenqInvestorAccountChangeField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqInvestorAccountChangeField) == 524, "CFTDZenqInvestorAccountChangeField wire size");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, BrokerID) == 0 && sizeof(CFTDZenqInvestorAccountChangeField::BrokerID) == 11, "CFTDZenqInvestorAccountChangeField::BrokerID layout");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, InvestorID) == 11 && sizeof(CFTDZenqInvestorAccountChangeField::InvestorID) == 19, "CFTDZenqInvestorAccountChangeField::InvestorID layout");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, AccountID) == 30 && sizeof(CFTDZenqInvestorAccountChangeField::AccountID) == 13, "CFTDZenqInvestorAccountChangeField::AccountID layout");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, PreBalance) == 48 && sizeof(CFTDZenqInvestorAccountChangeField::PreBalance) == 8, "CFTDZenqInvestorAccountChangeField::PreBalance layout");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, Deposit) == 56 && sizeof(CFTDZenqInvestorAccountChangeField::Deposit) == 8, "CFTDZenqInvestorAccountChangeField::Deposit layout");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, Withdraw) == 64 && sizeof(CFTDZenqInvestorAccountChangeField::Withdraw) == 8, "CFTDZenqInvestorAccountChangeField::Withdraw layout");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, FrozenMargin) == 72 && sizeof(CFTDZenqInvestorAccountChangeField::FrozenMargin) == 8, "CFTDZenqInvestorAccountChangeField::FrozenMargin layout");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, FrozenFee) == 80 && sizeof(CFTDZenqInvestorAccountChangeField::FrozenFee) == 8, "CFTDZenqInvestorAccountChangeField::FrozenFee layout");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, FrozenPremium) == 88 && sizeof(CFTDZenqInvestorAccountChangeField::FrozenPremium) == 8, "CFTDZenqInvestorAccountChangeField::FrozenPremium layout");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, Fee) == 96 && sizeof(CFTDZenqInvestorAccountChangeField::Fee) == 8, "CFTDZenqInvestorAccountChangeField::Fee layout");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, CloseProfit) == 104 && sizeof(CFTDZenqInvestorAccountChangeField::CloseProfit) == 8, "CFTDZenqInvestorAccountChangeField::CloseProfit layout");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, PositionProfit) == 112 && sizeof(CFTDZenqInvestorAccountChangeField::PositionProfit) == 8, "CFTDZenqInvestorAccountChangeField::PositionProfit layout");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, Available) == 120 && sizeof(CFTDZenqInvestorAccountChangeField::Available) == 8, "CFTDZenqInvestorAccountChangeField::Available layout");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, LongFrozenMargin) == 128 && sizeof(CFTDZenqInvestorAccountChangeField::LongFrozenMargin) == 8, "CFTDZenqInvestorAccountChangeField::LongFrozenMargin layout");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, ShortFrozenMargin) == 136 && sizeof(CFTDZenqInvestorAccountChangeField::ShortFrozenMargin) == 8, "CFTDZenqInvestorAccountChangeField::ShortFrozenMargin layout");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, LongMargin) == 144 && sizeof(CFTDZenqInvestorAccountChangeField::LongMargin) == 8, "CFTDZenqInvestorAccountChangeField::LongMargin layout");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, ShortMargin) == 152 && sizeof(CFTDZenqInvestorAccountChangeField::ShortMargin) == 8, "CFTDZenqInvestorAccountChangeField::ShortMargin layout");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, ReleaseMargin) == 160 && sizeof(CFTDZenqInvestorAccountChangeField::ReleaseMargin) == 8, "CFTDZenqInvestorAccountChangeField::ReleaseMargin layout");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, DynamicRights) == 168 && sizeof(CFTDZenqInvestorAccountChangeField::DynamicRights) == 8, "CFTDZenqInvestorAccountChangeField::DynamicRights layout");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, TodayInOut) == 176 && sizeof(CFTDZenqInvestorAccountChangeField::TodayInOut) == 8, "CFTDZenqInvestorAccountChangeField::TodayInOut layout");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, Margin) == 184 && sizeof(CFTDZenqInvestorAccountChangeField::Margin) == 8, "CFTDZenqInvestorAccountChangeField::Margin layout");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, Premium) == 192 && sizeof(CFTDZenqInvestorAccountChangeField::Premium) == 8, "CFTDZenqInvestorAccountChangeField::Premium layout");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, Risk) == 200 && sizeof(CFTDZenqInvestorAccountChangeField::Risk) == 8, "CFTDZenqInvestorAccountChangeField::Risk layout");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, PreAvailable) == 208 && sizeof(CFTDZenqInvestorAccountChangeField::PreAvailable) == 8, "CFTDZenqInvestorAccountChangeField::PreAvailable layout");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, TotalFrozenPos) == 216 && sizeof(CFTDZenqInvestorAccountChangeField::TotalFrozenPos) == 4, "CFTDZenqInvestorAccountChangeField::TotalFrozenPos layout");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, OtherFee) == 224 && sizeof(CFTDZenqInvestorAccountChangeField::OtherFee) == 8, "CFTDZenqInvestorAccountChangeField::OtherFee layout");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, Balance) == 232 && sizeof(CFTDZenqInvestorAccountChangeField::Balance) == 8, "CFTDZenqInvestorAccountChangeField::Balance layout");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, Mortgage) == 240 && sizeof(CFTDZenqInvestorAccountChangeField::Mortgage) == 8, "CFTDZenqInvestorAccountChangeField::Mortgage layout");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, Currency) == 248 && sizeof(CFTDZenqInvestorAccountChangeField::Currency) == 5, "CFTDZenqInvestorAccountChangeField::Currency layout");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, TradingStatus) == 253 && sizeof(CFTDZenqInvestorAccountChangeField::TradingStatus) == 1, "CFTDZenqInvestorAccountChangeField::TradingStatus layout");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, MoneyStatus) == 254 && sizeof(CFTDZenqInvestorAccountChangeField::MoneyStatus) == 1, "CFTDZenqInvestorAccountChangeField::MoneyStatus layout");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, PreCurrencyPledge) == 256 && sizeof(CFTDZenqInvestorAccountChangeField::PreCurrencyPledge) == 8, "CFTDZenqInvestorAccountChangeField::PreCurrencyPledge layout");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, CurrencyPledgeIn) == 264 && sizeof(CFTDZenqInvestorAccountChangeField::CurrencyPledgeIn) == 8, "CFTDZenqInvestorAccountChangeField::CurrencyPledgeIn layout");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, CurrencyPledgeOut) == 272 && sizeof(CFTDZenqInvestorAccountChangeField::CurrencyPledgeOut) == 8, "CFTDZenqInvestorAccountChangeField::CurrencyPledgeOut layout");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, CurrencyExchangeIn) == 280 && sizeof(CFTDZenqInvestorAccountChangeField::CurrencyExchangeIn) == 8, "CFTDZenqInvestorAccountChangeField::CurrencyExchangeIn layout");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, CurrencyExchangeOut) == 288 && sizeof(CFTDZenqInvestorAccountChangeField::CurrencyExchangeOut) == 8, "CFTDZenqInvestorAccountChangeField::CurrencyExchangeOut layout");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, FrozenMoney) == 296 && sizeof(CFTDZenqInvestorAccountChangeField::FrozenMoney) == 8, "CFTDZenqInvestorAccountChangeField::FrozenMoney layout");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, MinGuarntee) == 304 && sizeof(CFTDZenqInvestorAccountChangeField::MinGuarntee) == 8, "CFTDZenqInvestorAccountChangeField::MinGuarntee layout");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, WithdrawRatioAllowed) == 312 && sizeof(CFTDZenqInvestorAccountChangeField::WithdrawRatioAllowed) == 8, "CFTDZenqInvestorAccountChangeField::WithdrawRatioAllowed layout");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, DeliveryMargin) == 320 && sizeof(CFTDZenqInvestorAccountChangeField::DeliveryMargin) == 8, "CFTDZenqInvestorAccountChangeField::DeliveryMargin layout");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, WithdrawAllowed) == 328 && sizeof(CFTDZenqInvestorAccountChangeField::WithdrawAllowed) == 8, "CFTDZenqInvestorAccountChangeField::WithdrawAllowed layout");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, PreDepositEnd) == 336 && sizeof(CFTDZenqInvestorAccountChangeField::PreDepositEnd) == 8, "CFTDZenqInvestorAccountChangeField::PreDepositEnd layout");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, PreCurrencyPledgeOut) == 344 && sizeof(CFTDZenqInvestorAccountChangeField::PreCurrencyPledgeOut) == 8, "CFTDZenqInvestorAccountChangeField::PreCurrencyPledgeOut layout");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, CurrencyUnPledgeIn) == 352 && sizeof(CFTDZenqInvestorAccountChangeField::CurrencyUnPledgeIn) == 8, "CFTDZenqInvestorAccountChangeField::CurrencyUnPledgeIn layout");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, CurrencyUnPledgeOut) == 360 && sizeof(CFTDZenqInvestorAccountChangeField::CurrencyUnPledgeOut) == 8, "CFTDZenqInvestorAccountChangeField::CurrencyUnPledgeOut layout");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, UserID) == 368 && sizeof(CFTDZenqInvestorAccountChangeField::UserID) == 16, "CFTDZenqInvestorAccountChangeField::UserID layout");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, HasPosOrTrade) == 384 && sizeof(CFTDZenqInvestorAccountChangeField::HasPosOrTrade) == 1, "CFTDZenqInvestorAccountChangeField::HasPosOrTrade layout");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, PositionProfitByDeal) == 392 && sizeof(CFTDZenqInvestorAccountChangeField::PositionProfitByDeal) == 8, "CFTDZenqInvestorAccountChangeField::PositionProfitByDeal layout");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, CloseProfitByDeal) == 400 && sizeof(CFTDZenqInvestorAccountChangeField::CloseProfitByDeal) == 8, "CFTDZenqInvestorAccountChangeField::CloseProfitByDeal layout");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, MoneyCalcCfg) == 408 && sizeof(CFTDZenqInvestorAccountChangeField::MoneyCalcCfg) == 21, "CFTDZenqInvestorAccountChangeField::MoneyCalcCfg layout");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, ExchangeOutFrozenMoney) == 432 && sizeof(CFTDZenqInvestorAccountChangeField::ExchangeOutFrozenMoney) == 8, "CFTDZenqInvestorAccountChangeField::ExchangeOutFrozenMoney layout");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, ExchangeOpenFrozenMoney) == 440 && sizeof(CFTDZenqInvestorAccountChangeField::ExchangeOpenFrozenMoney) == 8, "CFTDZenqInvestorAccountChangeField::ExchangeOpenFrozenMoney layout");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, MarginExchange) == 448 && sizeof(CFTDZenqInvestorAccountChangeField::MarginExchange) == 8, "CFTDZenqInvestorAccountChangeField::MarginExchange layout");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, LongMarginExchange) == 456 && sizeof(CFTDZenqInvestorAccountChangeField::LongMarginExchange) == 8, "CFTDZenqInvestorAccountChangeField::LongMarginExchange layout");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, ShortMarginExchange) == 464 && sizeof(CFTDZenqInvestorAccountChangeField::ShortMarginExchange) == 8, "CFTDZenqInvestorAccountChangeField::ShortMarginExchange layout");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, ReleaseMarginExchange) == 472 && sizeof(CFTDZenqInvestorAccountChangeField::ReleaseMarginExchange) == 8, "CFTDZenqInvestorAccountChangeField::ReleaseMarginExchange layout");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, DeliveryMarginExchange) == 480 && sizeof(CFTDZenqInvestorAccountChangeField::DeliveryMarginExchange) == 8, "CFTDZenqInvestorAccountChangeField::DeliveryMarginExchange layout");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, LongOptionMarketValue) == 488 && sizeof(CFTDZenqInvestorAccountChangeField::LongOptionMarketValue) == 8, "CFTDZenqInvestorAccountChangeField::LongOptionMarketValue layout");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, ShortOptionMarketValue) == 496 && sizeof(CFTDZenqInvestorAccountChangeField::ShortOptionMarketValue) == 8, "CFTDZenqInvestorAccountChangeField::ShortOptionMarketValue layout");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, MarketValue) == 504 && sizeof(CFTDZenqInvestorAccountChangeField::MarketValue) == 8, "CFTDZenqInvestorAccountChangeField::MarketValue layout");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, TotalFrozen) == 512 && sizeof(CFTDZenqInvestorAccountChangeField::TotalFrozen) == 8, "CFTDZenqInvestorAccountChangeField::TotalFrozen layout");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, PremiumIn) == 520 && sizeof(CFTDZenqInvestorAccountChangeField::PremiumIn) == 8, "CFTDZenqInvestorAccountChangeField::PremiumIn layout");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, PremiumOut) == 528 && sizeof(CFTDZenqInvestorAccountChangeField::PremiumOut) == 8, "CFTDZenqInvestorAccountChangeField::PremiumOut layout");
static_assert(offsetof(CFTDZenqInvestorAccountChangeField, FrozenExecFee) == 536 && sizeof(CFTDZenqInvestorAccountChangeField::FrozenExecFee) == 8, "CFTDZenqInvestorAccountChangeField::FrozenExecFee layout");

void RegisterField_CFTDZenqInvestorAccountChangeField() {
  BuildFtdDescribe(&CFTDZenqInvestorAccountChangeField::m_Describe, 0x3613, sizeof(CFTDZenqInvestorAccountChangeField), 524, "CFTDZenqInvestorAccountChangeField",
                   "\xD7\xCA\xBD\xF0\xB1\xE4\xBB\xAF", kMembers_CFTDZenqInvestorAccountChangeField, kCopies_CFTDZenqInvestorAccountChangeField);
  REGISTER_FIELD(CFTDZenqInvestorAccountChangeField);
}

// ---- CFTDZenqClientPositionChangeField (0x3614)
static constexpr TFieldMember kMembers_CFTDZenqClientPositionChangeField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 11, "ExchangeID"},
    {MT_CHARS, 22, 22, 19, "InvestorID"},
    {MT_CHARS, 41, 41, 41, "InstrumentID"},
    {MT_CHARS, 82, 82, 19, "ClientID"},
    {MT_CHARS, 101, 101, 1, "Direction"},
    {MT_CHARS, 102, 102, 1, "HedgeFlag"},
    {MT_DOUBLE, 104, 103, 8, "PreSettlementPrice"},
    {MT_INT32, 112, 111, 4, "PrePosition"},
    {MT_INT32, 116, 115, 4, "Position"},
    {MT_INT32, 120, 119, 4, "OpenPosition"},
    {MT_INT32, 124, 123, 4, "ClosePosition"},
    {MT_INT32, 128, 127, 4, "LegPosition"},
    {MT_INT32, 132, 131, 4, "CombPosition"},
    {MT_INT32, 136, 135, 4, "YdPositionRemain"},
    {MT_INT32, 140, 139, 4, "TodayPositionRemain"},
    {MT_INT32, 144, 143, 4, "FrozenOpenPosition"},
    {MT_INT32, 148, 147, 4, "FrozenClosingPosition"},
    {MT_INT32, 152, 151, 4, "FrozenClosingYdPosition"},
    {MT_INT32, 156, 155, 4, "FrozenClosingTodayPosition"},
    {MT_INT32, 160, 159, 4, "FrozenExecPosition"},
    {MT_INT32, 164, 163, 4, "FrozenAbandonExecPosition"},
    {MT_DOUBLE, 168, 167, 8, "UsedMargin"},
    {MT_DOUBLE, 176, 175, 8, "FrozenMargin"},
    {MT_DOUBLE, 184, 183, 8, "LegUsedMargin"},
    {MT_DOUBLE, 192, 191, 8, "LegFrozenMargin"},
    {MT_DOUBLE, 200, 199, 8, "CombUsedMargin"},
    {MT_DOUBLE, 208, 207, 8, "CombFrozenMargin"},
    {MT_DOUBLE, 216, 215, 8, "UsedMarginExchange"},
    {MT_DOUBLE, 224, 223, 8, "LegUsedMarginExchange"},
    {MT_DOUBLE, 232, 231, 8, "CombUsedMarginExchange"},
    {MT_DOUBLE, 240, 239, 8, "PositionCostByDeal"},
    {MT_DOUBLE, 248, 247, 8, "PositionCostBySettl"},
    {MT_DOUBLE, 256, 255, 8, "PositionProfitPrice"},
    {MT_DOUBLE, 264, 263, 8, "CloseProfitBySettl"},
    {MT_DOUBLE, 272, 271, 8, "CloseProfitByDeal"},
    {MT_DOUBLE, 280, 279, 8, "PositionProfitBySettl"},
    {MT_DOUBLE, 288, 287, 8, "PositionProfitByDeal"},
    {MT_CHARS, 296, 295, 5, "Currency"},
    {MT_DOUBLE, 304, 300, 8, "OptMarketValue"},
    {MT_DOUBLE, 312, 308, 8, "TASPositionCost"},
    {MT_INT32, 320, 316, 4, "TASPosition"},
    {MT_DOUBLE, 328, 320, 8, "InOutTheMoneyValue"},
    {MT_CHARS, 336, 328, 16, "UserID"},
    {MT_INT32, 352, 344, 4, "TodayFrozenExecPosition"},
    {MT_INT32, 356, 348, 4, "YdFrozenExecPosition"},
    {MT_INT32, 360, 352, 4, "TodayFrozenAbandonExecPosition"},
    {MT_INT32, 364, 356, 4, "YdFrozenAbandonExecPosition"},
};
static constexpr TFieldCopy kCopies_CFTDZenqClientPositionChangeField[] = {
    {0, 0, 103, 0},
    {104, 103, 8, 8},
    {112, 111, 4, 4},
    {116, 115, 4, 4},
    {120, 119, 4, 4},
    {124, 123, 4, 4},
    {128, 127, 4, 4},
    {132, 131, 4, 4},
    {136, 135, 4, 4},
    {140, 139, 4, 4},
    {144, 143, 4, 4},
    {148, 147, 4, 4},
    {152, 151, 4, 4},
    {156, 155, 4, 4},
    {160, 159, 4, 4},
    {164, 163, 4, 4},
    {168, 167, 8, 8},
    {176, 175, 8, 8},
    {184, 183, 8, 8},
    {192, 191, 8, 8},
    {200, 199, 8, 8},
    {208, 207, 8, 8},
    {216, 215, 8, 8},
    {224, 223, 8, 8},
    {232, 231, 8, 8},
    {240, 239, 8, 8},
    {248, 247, 8, 8},
    {256, 255, 8, 8},
    {264, 263, 8, 8},
    {272, 271, 8, 8},
    {280, 279, 8, 8},
    {288, 287, 8, 8},
    {296, 295, 5, 0},
    {304, 300, 8, 8},
    {312, 308, 8, 8},
    {320, 316, 4, 4},
    {328, 320, 8, 8},
    {336, 328, 16, 0},
    {352, 344, 4, 4},
    {356, 348, 4, 4},
    {360, 352, 4, 4},
    {364, 356, 4, 4},
};
static_assert(sizeof(CFTDZenqClientPositionChangeField) == 368, "CFTDZenqClientPositionChangeField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqClientPositionChangeField) == 360, "CFTDZenqClientPositionChangeField wire size");
static_assert(offsetof(CFTDZenqClientPositionChangeField, BrokerID) == 0 && sizeof(CFTDZenqClientPositionChangeField::BrokerID) == 11, "CFTDZenqClientPositionChangeField::BrokerID layout");
static_assert(offsetof(CFTDZenqClientPositionChangeField, ExchangeID) == 11 && sizeof(CFTDZenqClientPositionChangeField::ExchangeID) == 11, "CFTDZenqClientPositionChangeField::ExchangeID layout");
static_assert(offsetof(CFTDZenqClientPositionChangeField, InvestorID) == 22 && sizeof(CFTDZenqClientPositionChangeField::InvestorID) == 19, "CFTDZenqClientPositionChangeField::InvestorID layout");
static_assert(offsetof(CFTDZenqClientPositionChangeField, InstrumentID) == 41 && sizeof(CFTDZenqClientPositionChangeField::InstrumentID) == 41, "CFTDZenqClientPositionChangeField::InstrumentID layout");
static_assert(offsetof(CFTDZenqClientPositionChangeField, ClientID) == 82 && sizeof(CFTDZenqClientPositionChangeField::ClientID) == 19, "CFTDZenqClientPositionChangeField::ClientID layout");
static_assert(offsetof(CFTDZenqClientPositionChangeField, Direction) == 101 && sizeof(CFTDZenqClientPositionChangeField::Direction) == 1, "CFTDZenqClientPositionChangeField::Direction layout");
static_assert(offsetof(CFTDZenqClientPositionChangeField, HedgeFlag) == 102 && sizeof(CFTDZenqClientPositionChangeField::HedgeFlag) == 1, "CFTDZenqClientPositionChangeField::HedgeFlag layout");
static_assert(offsetof(CFTDZenqClientPositionChangeField, PreSettlementPrice) == 104 && sizeof(CFTDZenqClientPositionChangeField::PreSettlementPrice) == 8, "CFTDZenqClientPositionChangeField::PreSettlementPrice layout");
static_assert(offsetof(CFTDZenqClientPositionChangeField, PrePosition) == 112 && sizeof(CFTDZenqClientPositionChangeField::PrePosition) == 4, "CFTDZenqClientPositionChangeField::PrePosition layout");
static_assert(offsetof(CFTDZenqClientPositionChangeField, Position) == 116 && sizeof(CFTDZenqClientPositionChangeField::Position) == 4, "CFTDZenqClientPositionChangeField::Position layout");
static_assert(offsetof(CFTDZenqClientPositionChangeField, OpenPosition) == 120 && sizeof(CFTDZenqClientPositionChangeField::OpenPosition) == 4, "CFTDZenqClientPositionChangeField::OpenPosition layout");
static_assert(offsetof(CFTDZenqClientPositionChangeField, ClosePosition) == 124 && sizeof(CFTDZenqClientPositionChangeField::ClosePosition) == 4, "CFTDZenqClientPositionChangeField::ClosePosition layout");
static_assert(offsetof(CFTDZenqClientPositionChangeField, LegPosition) == 128 && sizeof(CFTDZenqClientPositionChangeField::LegPosition) == 4, "CFTDZenqClientPositionChangeField::LegPosition layout");
static_assert(offsetof(CFTDZenqClientPositionChangeField, CombPosition) == 132 && sizeof(CFTDZenqClientPositionChangeField::CombPosition) == 4, "CFTDZenqClientPositionChangeField::CombPosition layout");
static_assert(offsetof(CFTDZenqClientPositionChangeField, YdPositionRemain) == 136 && sizeof(CFTDZenqClientPositionChangeField::YdPositionRemain) == 4, "CFTDZenqClientPositionChangeField::YdPositionRemain layout");
static_assert(offsetof(CFTDZenqClientPositionChangeField, TodayPositionRemain) == 140 && sizeof(CFTDZenqClientPositionChangeField::TodayPositionRemain) == 4, "CFTDZenqClientPositionChangeField::TodayPositionRemain layout");
static_assert(offsetof(CFTDZenqClientPositionChangeField, FrozenOpenPosition) == 144 && sizeof(CFTDZenqClientPositionChangeField::FrozenOpenPosition) == 4, "CFTDZenqClientPositionChangeField::FrozenOpenPosition layout");
static_assert(offsetof(CFTDZenqClientPositionChangeField, FrozenClosingPosition) == 148 && sizeof(CFTDZenqClientPositionChangeField::FrozenClosingPosition) == 4, "CFTDZenqClientPositionChangeField::FrozenClosingPosition layout");
static_assert(offsetof(CFTDZenqClientPositionChangeField, FrozenClosingYdPosition) == 152 && sizeof(CFTDZenqClientPositionChangeField::FrozenClosingYdPosition) == 4, "CFTDZenqClientPositionChangeField::FrozenClosingYdPosition layout");
static_assert(offsetof(CFTDZenqClientPositionChangeField, FrozenClosingTodayPosition) == 156 && sizeof(CFTDZenqClientPositionChangeField::FrozenClosingTodayPosition) == 4, "CFTDZenqClientPositionChangeField::FrozenClosingTodayPosition layout");
static_assert(offsetof(CFTDZenqClientPositionChangeField, FrozenExecPosition) == 160 && sizeof(CFTDZenqClientPositionChangeField::FrozenExecPosition) == 4, "CFTDZenqClientPositionChangeField::FrozenExecPosition layout");
static_assert(offsetof(CFTDZenqClientPositionChangeField, FrozenAbandonExecPosition) == 164 && sizeof(CFTDZenqClientPositionChangeField::FrozenAbandonExecPosition) == 4, "CFTDZenqClientPositionChangeField::FrozenAbandonExecPosition layout");
static_assert(offsetof(CFTDZenqClientPositionChangeField, UsedMargin) == 168 && sizeof(CFTDZenqClientPositionChangeField::UsedMargin) == 8, "CFTDZenqClientPositionChangeField::UsedMargin layout");
static_assert(offsetof(CFTDZenqClientPositionChangeField, FrozenMargin) == 176 && sizeof(CFTDZenqClientPositionChangeField::FrozenMargin) == 8, "CFTDZenqClientPositionChangeField::FrozenMargin layout");
static_assert(offsetof(CFTDZenqClientPositionChangeField, LegUsedMargin) == 184 && sizeof(CFTDZenqClientPositionChangeField::LegUsedMargin) == 8, "CFTDZenqClientPositionChangeField::LegUsedMargin layout");
static_assert(offsetof(CFTDZenqClientPositionChangeField, LegFrozenMargin) == 192 && sizeof(CFTDZenqClientPositionChangeField::LegFrozenMargin) == 8, "CFTDZenqClientPositionChangeField::LegFrozenMargin layout");
static_assert(offsetof(CFTDZenqClientPositionChangeField, CombUsedMargin) == 200 && sizeof(CFTDZenqClientPositionChangeField::CombUsedMargin) == 8, "CFTDZenqClientPositionChangeField::CombUsedMargin layout");
static_assert(offsetof(CFTDZenqClientPositionChangeField, CombFrozenMargin) == 208 && sizeof(CFTDZenqClientPositionChangeField::CombFrozenMargin) == 8, "CFTDZenqClientPositionChangeField::CombFrozenMargin layout");
static_assert(offsetof(CFTDZenqClientPositionChangeField, UsedMarginExchange) == 216 && sizeof(CFTDZenqClientPositionChangeField::UsedMarginExchange) == 8, "CFTDZenqClientPositionChangeField::UsedMarginExchange layout");
static_assert(offsetof(CFTDZenqClientPositionChangeField, LegUsedMarginExchange) == 224 && sizeof(CFTDZenqClientPositionChangeField::LegUsedMarginExchange) == 8, "CFTDZenqClientPositionChangeField::LegUsedMarginExchange layout");
static_assert(offsetof(CFTDZenqClientPositionChangeField, CombUsedMarginExchange) == 232 && sizeof(CFTDZenqClientPositionChangeField::CombUsedMarginExchange) == 8, "CFTDZenqClientPositionChangeField::CombUsedMarginExchange layout");
static_assert(offsetof(CFTDZenqClientPositionChangeField, PositionCostByDeal) == 240 && sizeof(CFTDZenqClientPositionChangeField::PositionCostByDeal) == 8, "CFTDZenqClientPositionChangeField::PositionCostByDeal layout");
static_assert(offsetof(CFTDZenqClientPositionChangeField, PositionCostBySettl) == 248 && sizeof(CFTDZenqClientPositionChangeField::PositionCostBySettl) == 8, "CFTDZenqClientPositionChangeField::PositionCostBySettl layout");
static_assert(offsetof(CFTDZenqClientPositionChangeField, PositionProfitPrice) == 256 && sizeof(CFTDZenqClientPositionChangeField::PositionProfitPrice) == 8, "CFTDZenqClientPositionChangeField::PositionProfitPrice layout");
static_assert(offsetof(CFTDZenqClientPositionChangeField, CloseProfitBySettl) == 264 && sizeof(CFTDZenqClientPositionChangeField::CloseProfitBySettl) == 8, "CFTDZenqClientPositionChangeField::CloseProfitBySettl layout");
static_assert(offsetof(CFTDZenqClientPositionChangeField, CloseProfitByDeal) == 272 && sizeof(CFTDZenqClientPositionChangeField::CloseProfitByDeal) == 8, "CFTDZenqClientPositionChangeField::CloseProfitByDeal layout");
static_assert(offsetof(CFTDZenqClientPositionChangeField, PositionProfitBySettl) == 280 && sizeof(CFTDZenqClientPositionChangeField::PositionProfitBySettl) == 8, "CFTDZenqClientPositionChangeField::PositionProfitBySettl layout");
static_assert(offsetof(CFTDZenqClientPositionChangeField, PositionProfitByDeal) == 288 && sizeof(CFTDZenqClientPositionChangeField::PositionProfitByDeal) == 8, "CFTDZenqClientPositionChangeField::PositionProfitByDeal layout");
static_assert(offsetof(CFTDZenqClientPositionChangeField, Currency) == 296 && sizeof(CFTDZenqClientPositionChangeField::Currency) == 5, "CFTDZenqClientPositionChangeField::Currency layout");
static_assert(offsetof(CFTDZenqClientPositionChangeField, OptMarketValue) == 304 && sizeof(CFTDZenqClientPositionChangeField::OptMarketValue) == 8, "CFTDZenqClientPositionChangeField::OptMarketValue layout");
static_assert(offsetof(CFTDZenqClientPositionChangeField, TASPositionCost) == 312 && sizeof(CFTDZenqClientPositionChangeField::TASPositionCost) == 8, "CFTDZenqClientPositionChangeField::TASPositionCost layout");
static_assert(offsetof(CFTDZenqClientPositionChangeField, TASPosition) == 320 && sizeof(CFTDZenqClientPositionChangeField::TASPosition) == 4, "CFTDZenqClientPositionChangeField::TASPosition layout");
static_assert(offsetof(CFTDZenqClientPositionChangeField, InOutTheMoneyValue) == 328 && sizeof(CFTDZenqClientPositionChangeField::InOutTheMoneyValue) == 8, "CFTDZenqClientPositionChangeField::InOutTheMoneyValue layout");
static_assert(offsetof(CFTDZenqClientPositionChangeField, UserID) == 336 && sizeof(CFTDZenqClientPositionChangeField::UserID) == 16, "CFTDZenqClientPositionChangeField::UserID layout");
static_assert(offsetof(CFTDZenqClientPositionChangeField, TodayFrozenExecPosition) == 352 && sizeof(CFTDZenqClientPositionChangeField::TodayFrozenExecPosition) == 4, "CFTDZenqClientPositionChangeField::TodayFrozenExecPosition layout");
static_assert(offsetof(CFTDZenqClientPositionChangeField, YdFrozenExecPosition) == 356 && sizeof(CFTDZenqClientPositionChangeField::YdFrozenExecPosition) == 4, "CFTDZenqClientPositionChangeField::YdFrozenExecPosition layout");
static_assert(offsetof(CFTDZenqClientPositionChangeField, TodayFrozenAbandonExecPosition) == 360 && sizeof(CFTDZenqClientPositionChangeField::TodayFrozenAbandonExecPosition) == 4, "CFTDZenqClientPositionChangeField::TodayFrozenAbandonExecPosition layout");
static_assert(offsetof(CFTDZenqClientPositionChangeField, YdFrozenAbandonExecPosition) == 364 && sizeof(CFTDZenqClientPositionChangeField::YdFrozenAbandonExecPosition) == 4, "CFTDZenqClientPositionChangeField::YdFrozenAbandonExecPosition layout");

void RegisterField_CFTDZenqClientPositionChangeField() {
  BuildFtdDescribe(&CFTDZenqClientPositionChangeField::m_Describe, 0x3614, sizeof(CFTDZenqClientPositionChangeField), 360, "CFTDZenqClientPositionChangeField",
                   "\xB3\xD6\xB2\xD6\xB1\xE4\xBB\xAF", kMembers_CFTDZenqClientPositionChangeField, kCopies_CFTDZenqClientPositionChangeField);
  REGISTER_FIELD(CFTDZenqClientPositionChangeField);
}

// ---- CFTDZenqEnableRtnMoneyPositoinChangeField (0x3615)
static constexpr TFieldMember kMembers_CFTDZenqEnableRtnMoneyPositoinChangeField[] = {
    {MT_INT32, 0, 0, 4, "TradeMoneyChangeFlag"},
    {MT_INT32, 4, 4, 4, "MDMoneyChangeFlag"},
    {MT_INT32, 8, 8, 4, "TradePositiioinChangeFlag"},
    {MT_INT32, 12, 12, 4, "MDPositiioinChangeFlag"},
};
static constexpr TFieldCopy kCopies_CFTDZenqEnableRtnMoneyPositoinChangeField[] = {
    {0, 0, 4, 4},
    {4, 4, 4, 4},
    {8, 8, 4, 4},
    {12, 12, 4, 4},
};
static_assert(sizeof(CFTDZenqEnableRtnMoneyPositoinChangeField) == 16, "CFTDZenqEnableRtnMoneyPositoinChangeField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqEnableRtnMoneyPositoinChangeField) == 16, "CFTDZenqEnableRtnMoneyPositoinChangeField wire size");
static_assert(offsetof(CFTDZenqEnableRtnMoneyPositoinChangeField, TradeMoneyChangeFlag) == 0 && sizeof(CFTDZenqEnableRtnMoneyPositoinChangeField::TradeMoneyChangeFlag) == 4, "CFTDZenqEnableRtnMoneyPositoinChangeField::TradeMoneyChangeFlag layout");
static_assert(offsetof(CFTDZenqEnableRtnMoneyPositoinChangeField, MDMoneyChangeFlag) == 4 && sizeof(CFTDZenqEnableRtnMoneyPositoinChangeField::MDMoneyChangeFlag) == 4, "CFTDZenqEnableRtnMoneyPositoinChangeField::MDMoneyChangeFlag layout");
static_assert(offsetof(CFTDZenqEnableRtnMoneyPositoinChangeField, TradePositiioinChangeFlag) == 8 && sizeof(CFTDZenqEnableRtnMoneyPositoinChangeField::TradePositiioinChangeFlag) == 4, "CFTDZenqEnableRtnMoneyPositoinChangeField::TradePositiioinChangeFlag layout");
static_assert(offsetof(CFTDZenqEnableRtnMoneyPositoinChangeField, MDPositiioinChangeFlag) == 12 && sizeof(CFTDZenqEnableRtnMoneyPositoinChangeField::MDPositiioinChangeFlag) == 4, "CFTDZenqEnableRtnMoneyPositoinChangeField::MDPositiioinChangeFlag layout");

void RegisterField_CFTDZenqEnableRtnMoneyPositoinChangeField() {
  BuildFtdDescribe(&CFTDZenqEnableRtnMoneyPositoinChangeField::m_Describe, 0x3615, sizeof(CFTDZenqEnableRtnMoneyPositoinChangeField), 16, "CFTDZenqEnableRtnMoneyPositoinChangeField",
                   "\xD4\xCA\xD0\xED\xB3\xD6\xB2\xD6\xB1\xE4\xBB\xAF\xCD\xA8\xD6\xAA", kMembers_CFTDZenqEnableRtnMoneyPositoinChangeField, kCopies_CFTDZenqEnableRtnMoneyPositoinChangeField);
  REGISTER_FIELD(CFTDZenqEnableRtnMoneyPositoinChangeField);
}

// ---- CFTDZenqCurrencyPledgeField (0x3616)
static constexpr TFieldMember kMembers_CFTDZenqCurrencyPledgeField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 13, "AccountID"},
    {MT_CHARS, 24, 24, 21, "AccountSeqNo"},
    {MT_CHARS, 45, 45, 5, "SrcCurrency"},
    {MT_DOUBLE, 56, 50, 8, "SrcAmount"},
    {MT_CHARS, 64, 58, 5, "DestCurrency"},
    {MT_DOUBLE, 72, 63, 8, "DestAmount"},
    {MT_CHARS, 80, 71, 1, "Action"},
    {MT_CHARS, 81, 72, 9, "TradingDay"},
    {MT_CHARS, 90, 81, 9, "TradingTime"},
};
static constexpr TFieldCopy kCopies_CFTDZenqCurrencyPledgeField[] = {
    {0, 0, 50, 0},
    {56, 50, 8, 8},
    {64, 58, 5, 0},
    {72, 63, 8, 8},
    {80, 71, 19, 0},
};
static_assert(sizeof(CFTDZenqCurrencyPledgeField) == 104, "CFTDZenqCurrencyPledgeField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqCurrencyPledgeField) == 90, "CFTDZenqCurrencyPledgeField wire size");
static_assert(offsetof(CFTDZenqCurrencyPledgeField, BrokerID) == 0 && sizeof(CFTDZenqCurrencyPledgeField::BrokerID) == 11, "CFTDZenqCurrencyPledgeField::BrokerID layout");
static_assert(offsetof(CFTDZenqCurrencyPledgeField, AccountID) == 11 && sizeof(CFTDZenqCurrencyPledgeField::AccountID) == 13, "CFTDZenqCurrencyPledgeField::AccountID layout");
static_assert(offsetof(CFTDZenqCurrencyPledgeField, AccountSeqNo) == 24 && sizeof(CFTDZenqCurrencyPledgeField::AccountSeqNo) == 21, "CFTDZenqCurrencyPledgeField::AccountSeqNo layout");
static_assert(offsetof(CFTDZenqCurrencyPledgeField, SrcCurrency) == 45 && sizeof(CFTDZenqCurrencyPledgeField::SrcCurrency) == 5, "CFTDZenqCurrencyPledgeField::SrcCurrency layout");
static_assert(offsetof(CFTDZenqCurrencyPledgeField, SrcAmount) == 56 && sizeof(CFTDZenqCurrencyPledgeField::SrcAmount) == 8, "CFTDZenqCurrencyPledgeField::SrcAmount layout");
static_assert(offsetof(CFTDZenqCurrencyPledgeField, DestCurrency) == 64 && sizeof(CFTDZenqCurrencyPledgeField::DestCurrency) == 5, "CFTDZenqCurrencyPledgeField::DestCurrency layout");
static_assert(offsetof(CFTDZenqCurrencyPledgeField, DestAmount) == 72 && sizeof(CFTDZenqCurrencyPledgeField::DestAmount) == 8, "CFTDZenqCurrencyPledgeField::DestAmount layout");
static_assert(offsetof(CFTDZenqCurrencyPledgeField, Action) == 80 && sizeof(CFTDZenqCurrencyPledgeField::Action) == 1, "CFTDZenqCurrencyPledgeField::Action layout");
static_assert(offsetof(CFTDZenqCurrencyPledgeField, TradingDay) == 81 && sizeof(CFTDZenqCurrencyPledgeField::TradingDay) == 9, "CFTDZenqCurrencyPledgeField::TradingDay layout");
static_assert(offsetof(CFTDZenqCurrencyPledgeField, TradingTime) == 90 && sizeof(CFTDZenqCurrencyPledgeField::TradingTime) == 9, "CFTDZenqCurrencyPledgeField::TradingTime layout");

void RegisterField_CFTDZenqCurrencyPledgeField() {
  BuildFtdDescribe(&CFTDZenqCurrencyPledgeField::m_Describe, 0x3616, sizeof(CFTDZenqCurrencyPledgeField), 90, "CFTDZenqCurrencyPledgeField",
                   "\xBB\xF5\xB1\xD2\xD6\xCA\xD1\xBA", kMembers_CFTDZenqCurrencyPledgeField, kCopies_CFTDZenqCurrencyPledgeField);
  REGISTER_FIELD(CFTDZenqCurrencyPledgeField);
}

// ---- CFTDZenqQryOrderFailedField (0x3617)
static constexpr TFieldMember kMembers_CFTDZenqQryOrderFailedField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 16, "UserID"},
    {MT_CHARS, 27, 27, 11, "ExchangeID"},
    {MT_CHARS, 38, 38, 19, "InvestorID"},
    {MT_CHARS, 57, 57, 21, "UserOrderLocalID"},
    {MT_CHARS, 78, 78, 41, "InstrumentID"},
    {MT_CHARS, 119, 119, 1, "OrderType"},
    {MT_CHARS, 120, 120, 19, "ClientID"},
};
static constexpr TFieldCopy kCopies_CFTDZenqQryOrderFailedField[] = {
    {0, 0, 139, 0},
};
static_assert(sizeof(CFTDZenqQryOrderFailedField) == 139, "CFTDZenqQryOrderFailedField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqQryOrderFailedField) == 139, "CFTDZenqQryOrderFailedField wire size");
static_assert(offsetof(CFTDZenqQryOrderFailedField, BrokerID) == 0 && sizeof(CFTDZenqQryOrderFailedField::BrokerID) == 11, "CFTDZenqQryOrderFailedField::BrokerID layout");
static_assert(offsetof(CFTDZenqQryOrderFailedField, UserID) == 11 && sizeof(CFTDZenqQryOrderFailedField::UserID) == 16, "CFTDZenqQryOrderFailedField::UserID layout");
static_assert(offsetof(CFTDZenqQryOrderFailedField, ExchangeID) == 27 && sizeof(CFTDZenqQryOrderFailedField::ExchangeID) == 11, "CFTDZenqQryOrderFailedField::ExchangeID layout");
static_assert(offsetof(CFTDZenqQryOrderFailedField, InvestorID) == 38 && sizeof(CFTDZenqQryOrderFailedField::InvestorID) == 19, "CFTDZenqQryOrderFailedField::InvestorID layout");
static_assert(offsetof(CFTDZenqQryOrderFailedField, UserOrderLocalID) == 57 && sizeof(CFTDZenqQryOrderFailedField::UserOrderLocalID) == 21, "CFTDZenqQryOrderFailedField::UserOrderLocalID layout");
static_assert(offsetof(CFTDZenqQryOrderFailedField, InstrumentID) == 78 && sizeof(CFTDZenqQryOrderFailedField::InstrumentID) == 41, "CFTDZenqQryOrderFailedField::InstrumentID layout");
static_assert(offsetof(CFTDZenqQryOrderFailedField, OrderType) == 119 && sizeof(CFTDZenqQryOrderFailedField::OrderType) == 1, "CFTDZenqQryOrderFailedField::OrderType layout");
static_assert(offsetof(CFTDZenqQryOrderFailedField, ClientID) == 120 && sizeof(CFTDZenqQryOrderFailedField::ClientID) == 19, "CFTDZenqQryOrderFailedField::ClientID layout");

void RegisterField_CFTDZenqQryOrderFailedField() {
  BuildFtdDescribe(&CFTDZenqQryOrderFailedField::m_Describe, 0x3617, sizeof(CFTDZenqQryOrderFailedField), 139, "CFTDZenqQryOrderFailedField",
                   "\xB4\xED\xB5\xA5\xB2\xE9\xD1\xAF\xC7\xEB\xC7\xF3", kMembers_CFTDZenqQryOrderFailedField, kCopies_CFTDZenqQryOrderFailedField);
  REGISTER_FIELD(CFTDZenqQryOrderFailedField);
}

// ---- CFTDZenqOrderInsertFailedField (0x3618)
static constexpr TFieldMember kMembers_CFTDZenqOrderInsertFailedField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 11, "ExchangeID"},
    {MT_CHARS, 22, 22, 31, "OrderSysID"},
    {MT_CHARS, 53, 53, 19, "InvestorID"},
    {MT_CHARS, 72, 72, 16, "UserID"},
    {MT_INT32, 88, 88, 4, "SeatNo"},
    {MT_CHARS, 92, 92, 41, "InstrumentID"},
    {MT_CHARS, 133, 133, 21, "UserOrderLocalID"},
    {MT_CHARS, 154, 154, 1, "OrderPriceType"},
    {MT_CHARS, 155, 155, 1, "Direction"},
    {MT_CHARS, 156, 156, 1, "OffsetFlag"},
    {MT_CHARS, 157, 157, 1, "HedgeFlag"},
    {MT_DOUBLE, 160, 158, 8, "LimitPrice"},
    {MT_INT32, 168, 166, 4, "Volume"},
    {MT_CHARS, 172, 170, 1, "TimeCondition"},
    {MT_CHARS, 173, 171, 9, "GTDDate"},
    {MT_CHARS, 182, 180, 1, "VolumeCondition"},
    {MT_INT32, 184, 181, 4, "MinVolume"},
    {MT_DOUBLE, 192, 185, 8, "StopPrice"},
    {MT_CHARS, 200, 193, 1, "ForceCloseReason"},
    {MT_INT32, 204, 194, 4, "IsAutoSuspend"},
    {MT_CHARS, 208, 198, 21, "BusinessUnit"},
    {MT_CHARS, 229, 219, 65, "UserCustom"},
    {MT_INT32, 296, 284, 4, "BusinessLocalID"},
    {MT_CHARS, 300, 288, 9, "ActionDay"},
    {MT_CHARS, 309, 297, 1, "ArbiType"},
    {MT_CHARS, 310, 298, 9, "TradingDay"},
    {MT_CHARS, 319, 307, 11, "ParticipantID"},
    {MT_CHARS, 330, 318, 16, "OrderUserID"},
    {MT_CHARS, 346, 334, 19, "ClientID"},
    {MT_CHARS, 365, 353, 13, "SeatID"},
    {MT_CHARS, 378, 366, 9, "InsertTime"},
    {MT_CHARS, 387, 375, 13, "OrderLocalID"},
    {MT_CHARS, 400, 388, 1, "OrderSource"},
    {MT_CHARS, 401, 389, 1, "OrderStatus"},
    {MT_CHARS, 402, 390, 9, "CancelTime"},
    {MT_CHARS, 411, 399, 16, "CancelUserID"},
    {MT_INT32, 428, 415, 4, "VolumeTraded"},
    {MT_INT32, 432, 419, 4, "VolumeRemain"},
    {MT_CHARS, 436, 423, 1, "OrderType"},
    {MT_CHARS, 437, 424, 1, "DeliveryFlag"},
    {MT_CHARS, 438, 425, 81, "ErrorMsg"},
};
static constexpr TFieldCopy kCopies_CFTDZenqOrderInsertFailedField[] = {
    {0, 0, 88, 0},
    {88, 88, 4, 4},
    {92, 92, 66, 0},
    {160, 158, 8, 8},
    {168, 166, 4, 4},
    {172, 170, 11, 0},
    {184, 181, 4, 4},
    {192, 185, 8, 8},
    {200, 193, 1, 0},
    {204, 194, 4, 4},
    {208, 198, 86, 0},
    {296, 284, 4, 4},
    {300, 288, 127, 0},
    {428, 415, 4, 4},
    {432, 419, 4, 4},
    {436, 423, 83, 0},
};
static_assert(sizeof(CFTDZenqOrderInsertFailedField) == 520, "CFTDZenqOrderInsertFailedField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqOrderInsertFailedField) == 506, "CFTDZenqOrderInsertFailedField wire size");
static_assert(offsetof(CFTDZenqOrderInsertFailedField, BrokerID) == 0 && sizeof(CFTDZenqOrderInsertFailedField::BrokerID) == 11, "CFTDZenqOrderInsertFailedField::BrokerID layout");
static_assert(offsetof(CFTDZenqOrderInsertFailedField, ExchangeID) == 11 && sizeof(CFTDZenqOrderInsertFailedField::ExchangeID) == 11, "CFTDZenqOrderInsertFailedField::ExchangeID layout");
static_assert(offsetof(CFTDZenqOrderInsertFailedField, OrderSysID) == 22 && sizeof(CFTDZenqOrderInsertFailedField::OrderSysID) == 31, "CFTDZenqOrderInsertFailedField::OrderSysID layout");
static_assert(offsetof(CFTDZenqOrderInsertFailedField, InvestorID) == 53 && sizeof(CFTDZenqOrderInsertFailedField::InvestorID) == 19, "CFTDZenqOrderInsertFailedField::InvestorID layout");
static_assert(offsetof(CFTDZenqOrderInsertFailedField, UserID) == 72 && sizeof(CFTDZenqOrderInsertFailedField::UserID) == 16, "CFTDZenqOrderInsertFailedField::UserID layout");
static_assert(offsetof(CFTDZenqOrderInsertFailedField, SeatNo) == 88 && sizeof(CFTDZenqOrderInsertFailedField::SeatNo) == 4, "CFTDZenqOrderInsertFailedField::SeatNo layout");
static_assert(offsetof(CFTDZenqOrderInsertFailedField, InstrumentID) == 92 && sizeof(CFTDZenqOrderInsertFailedField::InstrumentID) == 41, "CFTDZenqOrderInsertFailedField::InstrumentID layout");
static_assert(offsetof(CFTDZenqOrderInsertFailedField, UserOrderLocalID) == 133 && sizeof(CFTDZenqOrderInsertFailedField::UserOrderLocalID) == 21, "CFTDZenqOrderInsertFailedField::UserOrderLocalID layout");
static_assert(offsetof(CFTDZenqOrderInsertFailedField, OrderPriceType) == 154 && sizeof(CFTDZenqOrderInsertFailedField::OrderPriceType) == 1, "CFTDZenqOrderInsertFailedField::OrderPriceType layout");
static_assert(offsetof(CFTDZenqOrderInsertFailedField, Direction) == 155 && sizeof(CFTDZenqOrderInsertFailedField::Direction) == 1, "CFTDZenqOrderInsertFailedField::Direction layout");
static_assert(offsetof(CFTDZenqOrderInsertFailedField, OffsetFlag) == 156 && sizeof(CFTDZenqOrderInsertFailedField::OffsetFlag) == 1, "CFTDZenqOrderInsertFailedField::OffsetFlag layout");
static_assert(offsetof(CFTDZenqOrderInsertFailedField, HedgeFlag) == 157 && sizeof(CFTDZenqOrderInsertFailedField::HedgeFlag) == 1, "CFTDZenqOrderInsertFailedField::HedgeFlag layout");
static_assert(offsetof(CFTDZenqOrderInsertFailedField, LimitPrice) == 160 && sizeof(CFTDZenqOrderInsertFailedField::LimitPrice) == 8, "CFTDZenqOrderInsertFailedField::LimitPrice layout");
static_assert(offsetof(CFTDZenqOrderInsertFailedField, Volume) == 168 && sizeof(CFTDZenqOrderInsertFailedField::Volume) == 4, "CFTDZenqOrderInsertFailedField::Volume layout");
static_assert(offsetof(CFTDZenqOrderInsertFailedField, TimeCondition) == 172 && sizeof(CFTDZenqOrderInsertFailedField::TimeCondition) == 1, "CFTDZenqOrderInsertFailedField::TimeCondition layout");
static_assert(offsetof(CFTDZenqOrderInsertFailedField, GTDDate) == 173 && sizeof(CFTDZenqOrderInsertFailedField::GTDDate) == 9, "CFTDZenqOrderInsertFailedField::GTDDate layout");
static_assert(offsetof(CFTDZenqOrderInsertFailedField, VolumeCondition) == 182 && sizeof(CFTDZenqOrderInsertFailedField::VolumeCondition) == 1, "CFTDZenqOrderInsertFailedField::VolumeCondition layout");
static_assert(offsetof(CFTDZenqOrderInsertFailedField, MinVolume) == 184 && sizeof(CFTDZenqOrderInsertFailedField::MinVolume) == 4, "CFTDZenqOrderInsertFailedField::MinVolume layout");
static_assert(offsetof(CFTDZenqOrderInsertFailedField, StopPrice) == 192 && sizeof(CFTDZenqOrderInsertFailedField::StopPrice) == 8, "CFTDZenqOrderInsertFailedField::StopPrice layout");
static_assert(offsetof(CFTDZenqOrderInsertFailedField, ForceCloseReason) == 200 && sizeof(CFTDZenqOrderInsertFailedField::ForceCloseReason) == 1, "CFTDZenqOrderInsertFailedField::ForceCloseReason layout");
static_assert(offsetof(CFTDZenqOrderInsertFailedField, IsAutoSuspend) == 204 && sizeof(CFTDZenqOrderInsertFailedField::IsAutoSuspend) == 4, "CFTDZenqOrderInsertFailedField::IsAutoSuspend layout");
static_assert(offsetof(CFTDZenqOrderInsertFailedField, BusinessUnit) == 208 && sizeof(CFTDZenqOrderInsertFailedField::BusinessUnit) == 21, "CFTDZenqOrderInsertFailedField::BusinessUnit layout");
static_assert(offsetof(CFTDZenqOrderInsertFailedField, UserCustom) == 229 && sizeof(CFTDZenqOrderInsertFailedField::UserCustom) == 65, "CFTDZenqOrderInsertFailedField::UserCustom layout");
static_assert(offsetof(CFTDZenqOrderInsertFailedField, BusinessLocalID) == 296 && sizeof(CFTDZenqOrderInsertFailedField::BusinessLocalID) == 4, "CFTDZenqOrderInsertFailedField::BusinessLocalID layout");
static_assert(offsetof(CFTDZenqOrderInsertFailedField, ActionDay) == 300 && sizeof(CFTDZenqOrderInsertFailedField::ActionDay) == 9, "CFTDZenqOrderInsertFailedField::ActionDay layout");
static_assert(offsetof(CFTDZenqOrderInsertFailedField, ArbiType) == 309 && sizeof(CFTDZenqOrderInsertFailedField::ArbiType) == 1, "CFTDZenqOrderInsertFailedField::ArbiType layout");
static_assert(offsetof(CFTDZenqOrderInsertFailedField, TradingDay) == 310 && sizeof(CFTDZenqOrderInsertFailedField::TradingDay) == 9, "CFTDZenqOrderInsertFailedField::TradingDay layout");
static_assert(offsetof(CFTDZenqOrderInsertFailedField, ParticipantID) == 319 && sizeof(CFTDZenqOrderInsertFailedField::ParticipantID) == 11, "CFTDZenqOrderInsertFailedField::ParticipantID layout");
static_assert(offsetof(CFTDZenqOrderInsertFailedField, OrderUserID) == 330 && sizeof(CFTDZenqOrderInsertFailedField::OrderUserID) == 16, "CFTDZenqOrderInsertFailedField::OrderUserID layout");
static_assert(offsetof(CFTDZenqOrderInsertFailedField, ClientID) == 346 && sizeof(CFTDZenqOrderInsertFailedField::ClientID) == 19, "CFTDZenqOrderInsertFailedField::ClientID layout");
static_assert(offsetof(CFTDZenqOrderInsertFailedField, SeatID) == 365 && sizeof(CFTDZenqOrderInsertFailedField::SeatID) == 13, "CFTDZenqOrderInsertFailedField::SeatID layout");
static_assert(offsetof(CFTDZenqOrderInsertFailedField, InsertTime) == 378 && sizeof(CFTDZenqOrderInsertFailedField::InsertTime) == 9, "CFTDZenqOrderInsertFailedField::InsertTime layout");
static_assert(offsetof(CFTDZenqOrderInsertFailedField, OrderLocalID) == 387 && sizeof(CFTDZenqOrderInsertFailedField::OrderLocalID) == 13, "CFTDZenqOrderInsertFailedField::OrderLocalID layout");
static_assert(offsetof(CFTDZenqOrderInsertFailedField, OrderSource) == 400 && sizeof(CFTDZenqOrderInsertFailedField::OrderSource) == 1, "CFTDZenqOrderInsertFailedField::OrderSource layout");
static_assert(offsetof(CFTDZenqOrderInsertFailedField, OrderStatus) == 401 && sizeof(CFTDZenqOrderInsertFailedField::OrderStatus) == 1, "CFTDZenqOrderInsertFailedField::OrderStatus layout");
static_assert(offsetof(CFTDZenqOrderInsertFailedField, CancelTime) == 402 && sizeof(CFTDZenqOrderInsertFailedField::CancelTime) == 9, "CFTDZenqOrderInsertFailedField::CancelTime layout");
static_assert(offsetof(CFTDZenqOrderInsertFailedField, CancelUserID) == 411 && sizeof(CFTDZenqOrderInsertFailedField::CancelUserID) == 16, "CFTDZenqOrderInsertFailedField::CancelUserID layout");
static_assert(offsetof(CFTDZenqOrderInsertFailedField, VolumeTraded) == 428 && sizeof(CFTDZenqOrderInsertFailedField::VolumeTraded) == 4, "CFTDZenqOrderInsertFailedField::VolumeTraded layout");
static_assert(offsetof(CFTDZenqOrderInsertFailedField, VolumeRemain) == 432 && sizeof(CFTDZenqOrderInsertFailedField::VolumeRemain) == 4, "CFTDZenqOrderInsertFailedField::VolumeRemain layout");
static_assert(offsetof(CFTDZenqOrderInsertFailedField, OrderType) == 436 && sizeof(CFTDZenqOrderInsertFailedField::OrderType) == 1, "CFTDZenqOrderInsertFailedField::OrderType layout");
static_assert(offsetof(CFTDZenqOrderInsertFailedField, DeliveryFlag) == 437 && sizeof(CFTDZenqOrderInsertFailedField::DeliveryFlag) == 1, "CFTDZenqOrderInsertFailedField::DeliveryFlag layout");
static_assert(offsetof(CFTDZenqOrderInsertFailedField, ErrorMsg) == 438 && sizeof(CFTDZenqOrderInsertFailedField::ErrorMsg) == 81, "CFTDZenqOrderInsertFailedField::ErrorMsg layout");

void RegisterField_CFTDZenqOrderInsertFailedField() {
  BuildFtdDescribe(&CFTDZenqOrderInsertFailedField::m_Describe, 0x3618, sizeof(CFTDZenqOrderInsertFailedField), 506, "CFTDZenqOrderInsertFailedField",
                   "\xB4\xED\xB5\xA5\xB2\xE9\xD1\xAF\xCF\xEC\xD3\xA6", kMembers_CFTDZenqOrderInsertFailedField, kCopies_CFTDZenqOrderInsertFailedField);
  REGISTER_FIELD(CFTDZenqOrderInsertFailedField);
}

// ---- CFTDZenqDropOrderField (0x3619)
static constexpr TFieldMember kMembers_CFTDZenqDropOrderField[] = {
    {MT_CHARS, 0, 0, 11, "ExchangeID"},
    {MT_CHARS, 11, 11, 11, "BrokerID"},
    {MT_CHARS, 22, 22, 19, "InvestorID"},
    {MT_CHARS, 41, 41, 16, "UserID"},
    {MT_CHARS, 57, 57, 13, "OrderLocalID"},
    {MT_CHARS, 70, 70, 1, "Direction"},
    {MT_CHARS, 71, 71, 13, "SeatID"},
};
static constexpr TFieldCopy kCopies_CFTDZenqDropOrderField[] = {
    {0, 0, 84, 0},
};
static_assert(sizeof(CFTDZenqDropOrderField) == 84, "CFTDZenqDropOrderField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqDropOrderField) == 84, "CFTDZenqDropOrderField wire size");
static_assert(offsetof(CFTDZenqDropOrderField, ExchangeID) == 0 && sizeof(CFTDZenqDropOrderField::ExchangeID) == 11, "CFTDZenqDropOrderField::ExchangeID layout");
static_assert(offsetof(CFTDZenqDropOrderField, BrokerID) == 11 && sizeof(CFTDZenqDropOrderField::BrokerID) == 11, "CFTDZenqDropOrderField::BrokerID layout");
static_assert(offsetof(CFTDZenqDropOrderField, InvestorID) == 22 && sizeof(CFTDZenqDropOrderField::InvestorID) == 19, "CFTDZenqDropOrderField::InvestorID layout");
static_assert(offsetof(CFTDZenqDropOrderField, UserID) == 41 && sizeof(CFTDZenqDropOrderField::UserID) == 16, "CFTDZenqDropOrderField::UserID layout");
static_assert(offsetof(CFTDZenqDropOrderField, OrderLocalID) == 57 && sizeof(CFTDZenqDropOrderField::OrderLocalID) == 13, "CFTDZenqDropOrderField::OrderLocalID layout");
static_assert(offsetof(CFTDZenqDropOrderField, Direction) == 70 && sizeof(CFTDZenqDropOrderField::Direction) == 1, "CFTDZenqDropOrderField::Direction layout");
static_assert(offsetof(CFTDZenqDropOrderField, SeatID) == 71 && sizeof(CFTDZenqDropOrderField::SeatID) == 13, "CFTDZenqDropOrderField::SeatID layout");

void RegisterField_CFTDZenqDropOrderField() {
  BuildFtdDescribe(&CFTDZenqDropOrderField::m_Describe, 0x3619, sizeof(CFTDZenqDropOrderField), 84, "CFTDZenqDropOrderField",
                   "\xD6\xC3\xB7\xCF\xB5\xA5\xB2\xD9\xD7\xF7", kMembers_CFTDZenqDropOrderField, kCopies_CFTDZenqDropOrderField);
  REGISTER_FIELD(CFTDZenqDropOrderField);
}

// ---- CFTDZenqApiExQryOrderField (0x361A)
static constexpr TFieldMember kMembers_CFTDZenqApiExQryOrderField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 11, "ExchangeID"},
    {MT_CHARS, 22, 22, 11, "ParticipantID"},
    {MT_CHARS, 33, 33, 31, "OrderSysID"},
    {MT_CHARS, 64, 64, 41, "InstrumentID"},
    {MT_CHARS, 105, 105, 19, "ClientID"},
    {MT_CHARS, 124, 124, 13, "SeatID"},
};
static constexpr TFieldCopy kCopies_CFTDZenqApiExQryOrderField[] = {
    {0, 0, 137, 0},
};
static_assert(sizeof(CFTDZenqApiExQryOrderField) == 137, "CFTDZenqApiExQryOrderField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqApiExQryOrderField) == 137, "CFTDZenqApiExQryOrderField wire size");
static_assert(offsetof(CFTDZenqApiExQryOrderField, BrokerID) == 0 && sizeof(CFTDZenqApiExQryOrderField::BrokerID) == 11, "CFTDZenqApiExQryOrderField::BrokerID layout");
static_assert(offsetof(CFTDZenqApiExQryOrderField, ExchangeID) == 11 && sizeof(CFTDZenqApiExQryOrderField::ExchangeID) == 11, "CFTDZenqApiExQryOrderField::ExchangeID layout");
static_assert(offsetof(CFTDZenqApiExQryOrderField, ParticipantID) == 22 && sizeof(CFTDZenqApiExQryOrderField::ParticipantID) == 11, "CFTDZenqApiExQryOrderField::ParticipantID layout");
static_assert(offsetof(CFTDZenqApiExQryOrderField, OrderSysID) == 33 && sizeof(CFTDZenqApiExQryOrderField::OrderSysID) == 31, "CFTDZenqApiExQryOrderField::OrderSysID layout");
static_assert(offsetof(CFTDZenqApiExQryOrderField, InstrumentID) == 64 && sizeof(CFTDZenqApiExQryOrderField::InstrumentID) == 41, "CFTDZenqApiExQryOrderField::InstrumentID layout");
static_assert(offsetof(CFTDZenqApiExQryOrderField, ClientID) == 105 && sizeof(CFTDZenqApiExQryOrderField::ClientID) == 19, "CFTDZenqApiExQryOrderField::ClientID layout");
static_assert(offsetof(CFTDZenqApiExQryOrderField, SeatID) == 124 && sizeof(CFTDZenqApiExQryOrderField::SeatID) == 13, "CFTDZenqApiExQryOrderField::SeatID layout");

void RegisterField_CFTDZenqApiExQryOrderField() {
  BuildFtdDescribe(&CFTDZenqApiExQryOrderField::m_Describe, 0x361A, sizeof(CFTDZenqApiExQryOrderField), 137, "CFTDZenqApiExQryOrderField",
                   "\xB2\xE9\xD1\xAF\xBD\xBB\xD2\xD7\xCB\xF9\xB1\xA8\xB5\xA5", kMembers_CFTDZenqApiExQryOrderField, kCopies_CFTDZenqApiExQryOrderField);
  REGISTER_FIELD(CFTDZenqApiExQryOrderField);
}

// ---- CFTDZenqSyncFrozenInvestorField (0x361B)
static constexpr TFieldMember kMembers_CFTDZenqSyncFrozenInvestorField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 16, "UserID"},
    {MT_CHARS, 27, 27, 19, "InvestorID"},
    {MT_CHARS, 46, 46, 1, "PasswordType"},
    {MT_CHARS, 47, 47, 1, "FrozenReason"},
    {MT_CHARS, 48, 48, 1, "FrozenAction"},
    {MT_CHARS, 49, 49, 31, "SeqNo"},
    {MT_CHARS, 80, 80, 21, "OperateSource"},
    {MT_CHARS, 101, 101, 21, "OperateDest"},
    {MT_CHARS, 122, 122, 52, "Operator"},
    {MT_CHARS, 174, 174, 9, "Date"},
    {MT_CHARS, 183, 183, 9, "Time"},
};
static constexpr TFieldCopy kCopies_CFTDZenqSyncFrozenInvestorField[] = {
    {0, 0, 192, 0},
};
static_assert(sizeof(CFTDZenqSyncFrozenInvestorField) == 192, "CFTDZenqSyncFrozenInvestorField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqSyncFrozenInvestorField) == 192, "CFTDZenqSyncFrozenInvestorField wire size");
static_assert(offsetof(CFTDZenqSyncFrozenInvestorField, BrokerID) == 0 && sizeof(CFTDZenqSyncFrozenInvestorField::BrokerID) == 11, "CFTDZenqSyncFrozenInvestorField::BrokerID layout");
static_assert(offsetof(CFTDZenqSyncFrozenInvestorField, UserID) == 11 && sizeof(CFTDZenqSyncFrozenInvestorField::UserID) == 16, "CFTDZenqSyncFrozenInvestorField::UserID layout");
static_assert(offsetof(CFTDZenqSyncFrozenInvestorField, InvestorID) == 27 && sizeof(CFTDZenqSyncFrozenInvestorField::InvestorID) == 19, "CFTDZenqSyncFrozenInvestorField::InvestorID layout");
static_assert(offsetof(CFTDZenqSyncFrozenInvestorField, PasswordType) == 46 && sizeof(CFTDZenqSyncFrozenInvestorField::PasswordType) == 1, "CFTDZenqSyncFrozenInvestorField::PasswordType layout");
static_assert(offsetof(CFTDZenqSyncFrozenInvestorField, FrozenReason) == 47 && sizeof(CFTDZenqSyncFrozenInvestorField::FrozenReason) == 1, "CFTDZenqSyncFrozenInvestorField::FrozenReason layout");
static_assert(offsetof(CFTDZenqSyncFrozenInvestorField, FrozenAction) == 48 && sizeof(CFTDZenqSyncFrozenInvestorField::FrozenAction) == 1, "CFTDZenqSyncFrozenInvestorField::FrozenAction layout");
static_assert(offsetof(CFTDZenqSyncFrozenInvestorField, SeqNo) == 49 && sizeof(CFTDZenqSyncFrozenInvestorField::SeqNo) == 31, "CFTDZenqSyncFrozenInvestorField::SeqNo layout");
static_assert(offsetof(CFTDZenqSyncFrozenInvestorField, OperateSource) == 80 && sizeof(CFTDZenqSyncFrozenInvestorField::OperateSource) == 21, "CFTDZenqSyncFrozenInvestorField::OperateSource layout");
static_assert(offsetof(CFTDZenqSyncFrozenInvestorField, OperateDest) == 101 && sizeof(CFTDZenqSyncFrozenInvestorField::OperateDest) == 21, "CFTDZenqSyncFrozenInvestorField::OperateDest layout");
static_assert(offsetof(CFTDZenqSyncFrozenInvestorField, Operator) == 122 && sizeof(CFTDZenqSyncFrozenInvestorField::Operator) == 52, "CFTDZenqSyncFrozenInvestorField::Operator layout");
static_assert(offsetof(CFTDZenqSyncFrozenInvestorField, Date) == 174 && sizeof(CFTDZenqSyncFrozenInvestorField::Date) == 9, "CFTDZenqSyncFrozenInvestorField::Date layout");
static_assert(offsetof(CFTDZenqSyncFrozenInvestorField, Time) == 183 && sizeof(CFTDZenqSyncFrozenInvestorField::Time) == 9, "CFTDZenqSyncFrozenInvestorField::Time layout");

void RegisterField_CFTDZenqSyncFrozenInvestorField() {
  BuildFtdDescribe(&CFTDZenqSyncFrozenInvestorField::m_Describe, 0x361B, sizeof(CFTDZenqSyncFrozenInvestorField), 192, "CFTDZenqSyncFrozenInvestorField",
                   "\xB6\xB3\xBD\xE1\xBD\xE2\xB6\xB3", kMembers_CFTDZenqSyncFrozenInvestorField, kCopies_CFTDZenqSyncFrozenInvestorField);
  REGISTER_FIELD(CFTDZenqSyncFrozenInvestorField);
}

// ---- CFTDZenqReqQueryMaxOrderVolumeField (0x361C)
static constexpr TFieldMember kMembers_CFTDZenqReqQueryMaxOrderVolumeField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 19, "InvestorID"},
    {MT_CHARS, 30, 30, 19, "ClientID"},
    {MT_CHARS, 49, 49, 11, "ExchangeID"},
    {MT_CHARS, 60, 60, 41, "InstrumentID"},
    {MT_CHARS, 101, 101, 1, "Direction"},
    {MT_CHARS, 102, 102, 1, "HedgeFlag"},
    {MT_CHARS, 103, 103, 1, "OffsetFlag"},
    {MT_DOUBLE, 104, 104, 8, "Price"},
};
static constexpr TFieldCopy kCopies_CFTDZenqReqQueryMaxOrderVolumeField[] = {
    {0, 0, 104, 0},
    {104, 104, 8, 8},
};
static_assert(sizeof(CFTDZenqReqQueryMaxOrderVolumeField) == 112, "CFTDZenqReqQueryMaxOrderVolumeField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqReqQueryMaxOrderVolumeField) == 112, "CFTDZenqReqQueryMaxOrderVolumeField wire size");
static_assert(offsetof(CFTDZenqReqQueryMaxOrderVolumeField, BrokerID) == 0 && sizeof(CFTDZenqReqQueryMaxOrderVolumeField::BrokerID) == 11, "CFTDZenqReqQueryMaxOrderVolumeField::BrokerID layout");
static_assert(offsetof(CFTDZenqReqQueryMaxOrderVolumeField, InvestorID) == 11 && sizeof(CFTDZenqReqQueryMaxOrderVolumeField::InvestorID) == 19, "CFTDZenqReqQueryMaxOrderVolumeField::InvestorID layout");
static_assert(offsetof(CFTDZenqReqQueryMaxOrderVolumeField, ClientID) == 30 && sizeof(CFTDZenqReqQueryMaxOrderVolumeField::ClientID) == 19, "CFTDZenqReqQueryMaxOrderVolumeField::ClientID layout");
static_assert(offsetof(CFTDZenqReqQueryMaxOrderVolumeField, ExchangeID) == 49 && sizeof(CFTDZenqReqQueryMaxOrderVolumeField::ExchangeID) == 11, "CFTDZenqReqQueryMaxOrderVolumeField::ExchangeID layout");
static_assert(offsetof(CFTDZenqReqQueryMaxOrderVolumeField, InstrumentID) == 60 && sizeof(CFTDZenqReqQueryMaxOrderVolumeField::InstrumentID) == 41, "CFTDZenqReqQueryMaxOrderVolumeField::InstrumentID layout");
static_assert(offsetof(CFTDZenqReqQueryMaxOrderVolumeField, Direction) == 101 && sizeof(CFTDZenqReqQueryMaxOrderVolumeField::Direction) == 1, "CFTDZenqReqQueryMaxOrderVolumeField::Direction layout");
static_assert(offsetof(CFTDZenqReqQueryMaxOrderVolumeField, HedgeFlag) == 102 && sizeof(CFTDZenqReqQueryMaxOrderVolumeField::HedgeFlag) == 1, "CFTDZenqReqQueryMaxOrderVolumeField::HedgeFlag layout");
static_assert(offsetof(CFTDZenqReqQueryMaxOrderVolumeField, OffsetFlag) == 103 && sizeof(CFTDZenqReqQueryMaxOrderVolumeField::OffsetFlag) == 1, "CFTDZenqReqQueryMaxOrderVolumeField::OffsetFlag layout");
static_assert(offsetof(CFTDZenqReqQueryMaxOrderVolumeField, Price) == 104 && sizeof(CFTDZenqReqQueryMaxOrderVolumeField::Price) == 8, "CFTDZenqReqQueryMaxOrderVolumeField::Price layout");

void RegisterField_CFTDZenqReqQueryMaxOrderVolumeField() {
  BuildFtdDescribe(&CFTDZenqReqQueryMaxOrderVolumeField::m_Describe, 0x361C, sizeof(CFTDZenqReqQueryMaxOrderVolumeField), 112, "CFTDZenqReqQueryMaxOrderVolumeField",
                   "\xB2\xE9\xD1\xAF\xD7\xEE\xB4\xF3\xB1\xA8\xB5\xA5\xCA\xFD\xC1\xBF\xC7\xEB\xC7\xF3", kMembers_CFTDZenqReqQueryMaxOrderVolumeField, kCopies_CFTDZenqReqQueryMaxOrderVolumeField);
  REGISTER_FIELD(CFTDZenqReqQueryMaxOrderVolumeField);
}

// ---- CFTDZenqRspQueryMaxOrderVolumeField (0x361D)
static constexpr TFieldMember kMembers_CFTDZenqRspQueryMaxOrderVolumeField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 19, "InvestorID"},
    {MT_CHARS, 30, 30, 19, "ClientID"},
    {MT_CHARS, 49, 49, 11, "ExchangeID"},
    {MT_CHARS, 60, 60, 41, "InstrumentID"},
    {MT_CHARS, 101, 101, 1, "Direction"},
    {MT_CHARS, 102, 102, 1, "HedgeFlag"},
    {MT_CHARS, 103, 103, 1, "OffsetFlag"},
    {MT_DOUBLE, 104, 104, 8, "Price"},
    {MT_INT32, 112, 112, 4, "MaxVolume"},
};
static constexpr TFieldCopy kCopies_CFTDZenqRspQueryMaxOrderVolumeField[] = {
    {0, 0, 104, 0},
    {104, 104, 8, 8},
    {112, 112, 4, 4},
};
static_assert(sizeof(CFTDZenqRspQueryMaxOrderVolumeField) == 120, "CFTDZenqRspQueryMaxOrderVolumeField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqRspQueryMaxOrderVolumeField) == 116, "CFTDZenqRspQueryMaxOrderVolumeField wire size");
static_assert(offsetof(CFTDZenqRspQueryMaxOrderVolumeField, BrokerID) == 0 && sizeof(CFTDZenqRspQueryMaxOrderVolumeField::BrokerID) == 11, "CFTDZenqRspQueryMaxOrderVolumeField::BrokerID layout");
static_assert(offsetof(CFTDZenqRspQueryMaxOrderVolumeField, InvestorID) == 11 && sizeof(CFTDZenqRspQueryMaxOrderVolumeField::InvestorID) == 19, "CFTDZenqRspQueryMaxOrderVolumeField::InvestorID layout");
static_assert(offsetof(CFTDZenqRspQueryMaxOrderVolumeField, ClientID) == 30 && sizeof(CFTDZenqRspQueryMaxOrderVolumeField::ClientID) == 19, "CFTDZenqRspQueryMaxOrderVolumeField::ClientID layout");
static_assert(offsetof(CFTDZenqRspQueryMaxOrderVolumeField, ExchangeID) == 49 && sizeof(CFTDZenqRspQueryMaxOrderVolumeField::ExchangeID) == 11, "CFTDZenqRspQueryMaxOrderVolumeField::ExchangeID layout");
static_assert(offsetof(CFTDZenqRspQueryMaxOrderVolumeField, InstrumentID) == 60 && sizeof(CFTDZenqRspQueryMaxOrderVolumeField::InstrumentID) == 41, "CFTDZenqRspQueryMaxOrderVolumeField::InstrumentID layout");
static_assert(offsetof(CFTDZenqRspQueryMaxOrderVolumeField, Direction) == 101 && sizeof(CFTDZenqRspQueryMaxOrderVolumeField::Direction) == 1, "CFTDZenqRspQueryMaxOrderVolumeField::Direction layout");
static_assert(offsetof(CFTDZenqRspQueryMaxOrderVolumeField, HedgeFlag) == 102 && sizeof(CFTDZenqRspQueryMaxOrderVolumeField::HedgeFlag) == 1, "CFTDZenqRspQueryMaxOrderVolumeField::HedgeFlag layout");
static_assert(offsetof(CFTDZenqRspQueryMaxOrderVolumeField, OffsetFlag) == 103 && sizeof(CFTDZenqRspQueryMaxOrderVolumeField::OffsetFlag) == 1, "CFTDZenqRspQueryMaxOrderVolumeField::OffsetFlag layout");
static_assert(offsetof(CFTDZenqRspQueryMaxOrderVolumeField, Price) == 104 && sizeof(CFTDZenqRspQueryMaxOrderVolumeField::Price) == 8, "CFTDZenqRspQueryMaxOrderVolumeField::Price layout");
static_assert(offsetof(CFTDZenqRspQueryMaxOrderVolumeField, MaxVolume) == 112 && sizeof(CFTDZenqRspQueryMaxOrderVolumeField::MaxVolume) == 4, "CFTDZenqRspQueryMaxOrderVolumeField::MaxVolume layout");

void RegisterField_CFTDZenqRspQueryMaxOrderVolumeField() {
  BuildFtdDescribe(&CFTDZenqRspQueryMaxOrderVolumeField::m_Describe, 0x361D, sizeof(CFTDZenqRspQueryMaxOrderVolumeField), 116, "CFTDZenqRspQueryMaxOrderVolumeField",
                   "\xB2\xE9\xD1\xAF\xD7\xEE\xB4\xF3\xB1\xA8\xB5\xA5\xCA\xFD\xC1\xBF\xCF\xEC\xD3\xA6", kMembers_CFTDZenqRspQueryMaxOrderVolumeField, kCopies_CFTDZenqRspQueryMaxOrderVolumeField);
  REGISTER_FIELD(CFTDZenqRspQueryMaxOrderVolumeField);
}

// ---- CFTDAPIZenqQryInputMsgNotifyField (0x361E)
static constexpr TFieldMember kMembers_CFTDAPIZenqQryInputMsgNotifyField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 19, "InvestorID"},
    {MT_CHARS, 30, 30, 27, "MsgNumber"},
};
static constexpr TFieldCopy kCopies_CFTDAPIZenqQryInputMsgNotifyField[] = {
    {0, 0, 57, 0},
};
static_assert(sizeof(CFTDAPIZenqQryInputMsgNotifyField) == 57, "CFTDAPIZenqQryInputMsgNotifyField struct size");
static_assert(FtdWireSize(kMembers_CFTDAPIZenqQryInputMsgNotifyField) == 57, "CFTDAPIZenqQryInputMsgNotifyField wire size");
static_assert(offsetof(CFTDAPIZenqQryInputMsgNotifyField, BrokerID) == 0 && sizeof(CFTDAPIZenqQryInputMsgNotifyField::BrokerID) == 11, "CFTDAPIZenqQryInputMsgNotifyField::BrokerID layout");
static_assert(offsetof(CFTDAPIZenqQryInputMsgNotifyField, InvestorID) == 11 && sizeof(CFTDAPIZenqQryInputMsgNotifyField::InvestorID) == 19, "CFTDAPIZenqQryInputMsgNotifyField::InvestorID layout");
static_assert(offsetof(CFTDAPIZenqQryInputMsgNotifyField, MsgNumber) == 30 && sizeof(CFTDAPIZenqQryInputMsgNotifyField::MsgNumber) == 27, "CFTDAPIZenqQryInputMsgNotifyField::MsgNumber layout");

void RegisterField_CFTDAPIZenqQryInputMsgNotifyField() {
  BuildFtdDescribe(&CFTDAPIZenqQryInputMsgNotifyField::m_Describe, 0x361E, sizeof(CFTDAPIZenqQryInputMsgNotifyField), 57, "CFTDAPIZenqQryInputMsgNotifyField",
                   "\xCF\xFB\xCF\xA2\xB2\xE9\xD1\xAF\xC7\xEB\xC7\xF3", kMembers_CFTDAPIZenqQryInputMsgNotifyField, kCopies_CFTDAPIZenqQryInputMsgNotifyField);
  REGISTER_FIELD(CFTDAPIZenqQryInputMsgNotifyField);
}

// ---- CFTDZenqRspQryMsgNotifyField (0x361F)
static constexpr TFieldMember kMembers_CFTDZenqRspQryMsgNotifyField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 16, "UserID"},
    {MT_CHARS, 27, 27, 19, "InvestorID"},
    {MT_CHARS, 46, 46, 501, "MsgContent"},
    {MT_CHARS, 547, 547, 27, "MsgNumber"},
};
static constexpr TFieldCopy kCopies_CFTDZenqRspQryMsgNotifyField[] = {
    {0, 0, 574, 0},
};
static_assert(sizeof(CFTDZenqRspQryMsgNotifyField) == 574, "CFTDZenqRspQryMsgNotifyField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqRspQryMsgNotifyField) == 574, "CFTDZenqRspQryMsgNotifyField wire size");
static_assert(offsetof(CFTDZenqRspQryMsgNotifyField, BrokerID) == 0 && sizeof(CFTDZenqRspQryMsgNotifyField::BrokerID) == 11, "CFTDZenqRspQryMsgNotifyField::BrokerID layout");
static_assert(offsetof(CFTDZenqRspQryMsgNotifyField, UserID) == 11 && sizeof(CFTDZenqRspQryMsgNotifyField::UserID) == 16, "CFTDZenqRspQryMsgNotifyField::UserID layout");
static_assert(offsetof(CFTDZenqRspQryMsgNotifyField, InvestorID) == 27 && sizeof(CFTDZenqRspQryMsgNotifyField::InvestorID) == 19, "CFTDZenqRspQryMsgNotifyField::InvestorID layout");
static_assert(offsetof(CFTDZenqRspQryMsgNotifyField, MsgContent) == 46 && sizeof(CFTDZenqRspQryMsgNotifyField::MsgContent) == 501, "CFTDZenqRspQryMsgNotifyField::MsgContent layout");
static_assert(offsetof(CFTDZenqRspQryMsgNotifyField, MsgNumber) == 547 && sizeof(CFTDZenqRspQryMsgNotifyField::MsgNumber) == 27, "CFTDZenqRspQryMsgNotifyField::MsgNumber layout");

void RegisterField_CFTDZenqRspQryMsgNotifyField() {
  BuildFtdDescribe(&CFTDZenqRspQryMsgNotifyField::m_Describe, 0x361F, sizeof(CFTDZenqRspQryMsgNotifyField), 574, "CFTDZenqRspQryMsgNotifyField",
                   "\xCF\xFB\xCF\xA2\xB2\xE9\xD1\xAF\xCF\xEC\xD3\xA6", kMembers_CFTDZenqRspQryMsgNotifyField, kCopies_CFTDZenqRspQryMsgNotifyField);
  REGISTER_FIELD(CFTDZenqRspQryMsgNotifyField);
}

// ---- CFTDZenqReqQryInvestorPositionDetailField (0x3620)
static constexpr TFieldMember kMembers_CFTDZenqReqQryInvestorPositionDetailField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 11, "ExchangeID"},
    {MT_CHARS, 22, 22, 16, "UserID"},
    {MT_CHARS, 38, 38, 19, "InvestorID"},
    {MT_CHARS, 57, 57, 41, "InstrumentID"},
    {MT_CHARS, 98, 98, 19, "ClientID"},
};
static constexpr TFieldCopy kCopies_CFTDZenqReqQryInvestorPositionDetailField[] = {
    {0, 0, 117, 0},
};
static_assert(sizeof(CFTDZenqReqQryInvestorPositionDetailField) == 117, "CFTDZenqReqQryInvestorPositionDetailField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqReqQryInvestorPositionDetailField) == 117, "CFTDZenqReqQryInvestorPositionDetailField wire size");
static_assert(offsetof(CFTDZenqReqQryInvestorPositionDetailField, BrokerID) == 0 && sizeof(CFTDZenqReqQryInvestorPositionDetailField::BrokerID) == 11, "CFTDZenqReqQryInvestorPositionDetailField::BrokerID layout");
static_assert(offsetof(CFTDZenqReqQryInvestorPositionDetailField, ExchangeID) == 11 && sizeof(CFTDZenqReqQryInvestorPositionDetailField::ExchangeID) == 11, "CFTDZenqReqQryInvestorPositionDetailField::ExchangeID layout");
static_assert(offsetof(CFTDZenqReqQryInvestorPositionDetailField, UserID) == 22 && sizeof(CFTDZenqReqQryInvestorPositionDetailField::UserID) == 16, "CFTDZenqReqQryInvestorPositionDetailField::UserID layout");
static_assert(offsetof(CFTDZenqReqQryInvestorPositionDetailField, InvestorID) == 38 && sizeof(CFTDZenqReqQryInvestorPositionDetailField::InvestorID) == 19, "CFTDZenqReqQryInvestorPositionDetailField::InvestorID layout");
static_assert(offsetof(CFTDZenqReqQryInvestorPositionDetailField, InstrumentID) == 57 && sizeof(CFTDZenqReqQryInvestorPositionDetailField::InstrumentID) == 41, "CFTDZenqReqQryInvestorPositionDetailField::InstrumentID layout");
static_assert(offsetof(CFTDZenqReqQryInvestorPositionDetailField, ClientID) == 98 && sizeof(CFTDZenqReqQryInvestorPositionDetailField::ClientID) == 19, "CFTDZenqReqQryInvestorPositionDetailField::ClientID layout");

void RegisterField_CFTDZenqReqQryInvestorPositionDetailField() {
  BuildFtdDescribe(&CFTDZenqReqQryInvestorPositionDetailField::m_Describe, 0x3620, sizeof(CFTDZenqReqQryInvestorPositionDetailField), 117, "CFTDZenqReqQryInvestorPositionDetailField",
                   "\xC7\xEB\xC7\xF3\xB2\xE9\xD1\xAF\xB3\xD6\xB2\xD6\xC3\xF7\xCF\xB8", kMembers_CFTDZenqReqQryInvestorPositionDetailField, kCopies_CFTDZenqReqQryInvestorPositionDetailField);
  REGISTER_FIELD(CFTDZenqReqQryInvestorPositionDetailField);
}

// ---- CFTDZenqReqQryInvestorPositionCombDetailField (0x3621)
static constexpr TFieldMember kMembers_CFTDZenqReqQryInvestorPositionCombDetailField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 11, "ExchangeID"},
    {MT_CHARS, 22, 22, 16, "UserID"},
    {MT_CHARS, 38, 38, 19, "InvestorID"},
    {MT_CHARS, 57, 57, 81, "CombInstrumentID"},
    {MT_CHARS, 138, 138, 19, "ClientID"},
};
static constexpr TFieldCopy kCopies_CFTDZenqReqQryInvestorPositionCombDetailField[] = {
    {0, 0, 157, 0},
};
static_assert(sizeof(CFTDZenqReqQryInvestorPositionCombDetailField) == 157, "CFTDZenqReqQryInvestorPositionCombDetailField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqReqQryInvestorPositionCombDetailField) == 157, "CFTDZenqReqQryInvestorPositionCombDetailField wire size");
static_assert(offsetof(CFTDZenqReqQryInvestorPositionCombDetailField, BrokerID) == 0 && sizeof(CFTDZenqReqQryInvestorPositionCombDetailField::BrokerID) == 11, "CFTDZenqReqQryInvestorPositionCombDetailField::BrokerID layout");
static_assert(offsetof(CFTDZenqReqQryInvestorPositionCombDetailField, ExchangeID) == 11 && sizeof(CFTDZenqReqQryInvestorPositionCombDetailField::ExchangeID) == 11, "CFTDZenqReqQryInvestorPositionCombDetailField::ExchangeID layout");
static_assert(offsetof(CFTDZenqReqQryInvestorPositionCombDetailField, UserID) == 22 && sizeof(CFTDZenqReqQryInvestorPositionCombDetailField::UserID) == 16, "CFTDZenqReqQryInvestorPositionCombDetailField::UserID layout");
static_assert(offsetof(CFTDZenqReqQryInvestorPositionCombDetailField, InvestorID) == 38 && sizeof(CFTDZenqReqQryInvestorPositionCombDetailField::InvestorID) == 19, "CFTDZenqReqQryInvestorPositionCombDetailField::InvestorID layout");
static_assert(offsetof(CFTDZenqReqQryInvestorPositionCombDetailField, CombInstrumentID) == 57 && sizeof(CFTDZenqReqQryInvestorPositionCombDetailField::CombInstrumentID) == 81, "CFTDZenqReqQryInvestorPositionCombDetailField::CombInstrumentID layout");
static_assert(offsetof(CFTDZenqReqQryInvestorPositionCombDetailField, ClientID) == 138 && sizeof(CFTDZenqReqQryInvestorPositionCombDetailField::ClientID) == 19, "CFTDZenqReqQryInvestorPositionCombDetailField::ClientID layout");

void RegisterField_CFTDZenqReqQryInvestorPositionCombDetailField() {
  BuildFtdDescribe(&CFTDZenqReqQryInvestorPositionCombDetailField::m_Describe, 0x3621, sizeof(CFTDZenqReqQryInvestorPositionCombDetailField), 157, "CFTDZenqReqQryInvestorPositionCombDetailField",
                   "\xC7\xEB\xC7\xF3\xB2\xE9\xD1\xAF\xD7\xE9\xBA\xCF\xB3\xD6\xB2\xD6\xC3\xF7\xCF\xB8", kMembers_CFTDZenqReqQryInvestorPositionCombDetailField, kCopies_CFTDZenqReqQryInvestorPositionCombDetailField);
  REGISTER_FIELD(CFTDZenqReqQryInvestorPositionCombDetailField);
}

// ---- CFTDZenqRspQryInvestorPositionDetailField (0x3622)
static constexpr TFieldMember kMembers_CFTDZenqRspQryInvestorPositionDetailField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 11, "ExchangeID"},
    {MT_CHARS, 22, 22, 19, "ClientID"},
    {MT_CHARS, 41, 41, 41, "InstrumentID"},
    {MT_CHARS, 82, 82, 1, "PositionType"},
    {MT_CHARS, 83, 83, 81, "CombInstrumentID"},
    {MT_CHARS, 164, 164, 1, "CombType"},
    {MT_INT32, 168, 165, 4, "Priority"},
    {MT_CHARS, 172, 169, 1, "Direction"},
    {MT_CHARS, 173, 170, 1, "HedgeFlag"},
    {MT_CHARS, 174, 171, 21, "TradeID"},
    {MT_CHARS, 195, 192, 9, "OpenDate"},
    {MT_CHARS, 204, 201, 9, "OpenTime"},
    {MT_DOUBLE, 216, 210, 8, "DealPrice"},
    {MT_DOUBLE, 224, 218, 8, "PreSettlementPrice"},
    {MT_CHARS, 232, 226, 1, "YestodayPosType"},
    {MT_INT32, 236, 227, 4, "Position"},
    {MT_DOUBLE, 240, 231, 8, "LegUsedMargin"},
    {MT_DOUBLE, 248, 239, 8, "LegMarginToUse"},
    {MT_INT32, 256, 247, 4, "LegID"},
    {MT_CHARS, 260, 251, 21, "CombTradeID"},
    {MT_INT32, 284, 272, 4, "ClosePosition"},
    {MT_DOUBLE, 288, 276, 8, "CloseAmount"},
    {MT_DOUBLE, 296, 284, 8, "LegUsedMarginExchange"},
    {MT_DOUBLE, 304, 292, 8, "LegMarginToUseExchange"},
    {MT_DOUBLE, 312, 300, 8, "CloseProfitBySettl"},
    {MT_DOUBLE, 320, 308, 8, "CloseProfitByDeal"},
    {MT_DOUBLE, 328, 316, 8, "PositionProfitBySettl"},
    {MT_DOUBLE, 336, 324, 8, "PositionProfitByDeal"},
};
static constexpr TFieldCopy kCopies_CFTDZenqRspQryInvestorPositionDetailField[] = {
    {0, 0, 165, 0},
    {168, 165, 4, 4},
    {172, 169, 41, 0},
    {216, 210, 8, 8},
    {224, 218, 8, 8},
    {232, 226, 1, 0},
    {236, 227, 4, 4},
    {240, 231, 8, 8},
    {248, 239, 8, 8},
    {256, 247, 4, 4},
    {260, 251, 21, 0},
    {284, 272, 4, 4},
    {288, 276, 8, 8},
    {296, 284, 8, 8},
    {304, 292, 8, 8},
    {312, 300, 8, 8},
    {320, 308, 8, 8},
    {328, 316, 8, 8},
    {336, 324, 8, 8},
};
static_assert(sizeof(CFTDZenqRspQryInvestorPositionDetailField) == 344, "CFTDZenqRspQryInvestorPositionDetailField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqRspQryInvestorPositionDetailField) == 332, "CFTDZenqRspQryInvestorPositionDetailField wire size");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionDetailField, BrokerID) == 0 && sizeof(CFTDZenqRspQryInvestorPositionDetailField::BrokerID) == 11, "CFTDZenqRspQryInvestorPositionDetailField::BrokerID layout");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionDetailField, ExchangeID) == 11 && sizeof(CFTDZenqRspQryInvestorPositionDetailField::ExchangeID) == 11, "CFTDZenqRspQryInvestorPositionDetailField::ExchangeID layout");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionDetailField, ClientID) == 22 && sizeof(CFTDZenqRspQryInvestorPositionDetailField::ClientID) == 19, "CFTDZenqRspQryInvestorPositionDetailField::ClientID layout");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionDetailField, InstrumentID) == 41 && sizeof(CFTDZenqRspQryInvestorPositionDetailField::InstrumentID) == 41, "CFTDZenqRspQryInvestorPositionDetailField::InstrumentID layout");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionDetailField, PositionType) == 82 && sizeof(CFTDZenqRspQryInvestorPositionDetailField::PositionType) == 1, "CFTDZenqRspQryInvestorPositionDetailField::PositionType layout");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionDetailField, CombInstrumentID) == 83 && sizeof(CFTDZenqRspQryInvestorPositionDetailField::CombInstrumentID) == 81, "CFTDZenqRspQryInvestorPositionDetailField::CombInstrumentID layout");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionDetailField, CombType) == 164 && sizeof(CFTDZenqRspQryInvestorPositionDetailField::CombType) == 1, "CFTDZenqRspQryInvestorPositionDetailField::CombType layout");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionDetailField, Priority) == 168 && sizeof(CFTDZenqRspQryInvestorPositionDetailField::Priority) == 4, "CFTDZenqRspQryInvestorPositionDetailField::Priority layout");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionDetailField, Direction) == 172 && sizeof(CFTDZenqRspQryInvestorPositionDetailField::Direction) == 1, "CFTDZenqRspQryInvestorPositionDetailField::Direction layout");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionDetailField, HedgeFlag) == 173 && sizeof(CFTDZenqRspQryInvestorPositionDetailField::HedgeFlag) == 1, "CFTDZenqRspQryInvestorPositionDetailField::HedgeFlag layout");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionDetailField, TradeID) == 174 && sizeof(CFTDZenqRspQryInvestorPositionDetailField::TradeID) == 21, "CFTDZenqRspQryInvestorPositionDetailField::TradeID layout");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionDetailField, OpenDate) == 195 && sizeof(CFTDZenqRspQryInvestorPositionDetailField::OpenDate) == 9, "CFTDZenqRspQryInvestorPositionDetailField::OpenDate layout");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionDetailField, OpenTime) == 204 && sizeof(CFTDZenqRspQryInvestorPositionDetailField::OpenTime) == 9, "CFTDZenqRspQryInvestorPositionDetailField::OpenTime layout");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionDetailField, DealPrice) == 216 && sizeof(CFTDZenqRspQryInvestorPositionDetailField::DealPrice) == 8, "CFTDZenqRspQryInvestorPositionDetailField::DealPrice layout");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionDetailField, PreSettlementPrice) == 224 && sizeof(CFTDZenqRspQryInvestorPositionDetailField::PreSettlementPrice) == 8, "CFTDZenqRspQryInvestorPositionDetailField::PreSettlementPrice layout");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionDetailField, YestodayPosType) == 232 && sizeof(CFTDZenqRspQryInvestorPositionDetailField::YestodayPosType) == 1, "CFTDZenqRspQryInvestorPositionDetailField::YestodayPosType layout");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionDetailField, Position) == 236 && sizeof(CFTDZenqRspQryInvestorPositionDetailField::Position) == 4, "CFTDZenqRspQryInvestorPositionDetailField::Position layout");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionDetailField, LegUsedMargin) == 240 && sizeof(CFTDZenqRspQryInvestorPositionDetailField::LegUsedMargin) == 8, "CFTDZenqRspQryInvestorPositionDetailField::LegUsedMargin layout");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionDetailField, LegMarginToUse) == 248 && sizeof(CFTDZenqRspQryInvestorPositionDetailField::LegMarginToUse) == 8, "CFTDZenqRspQryInvestorPositionDetailField::LegMarginToUse layout");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionDetailField, LegID) == 256 && sizeof(CFTDZenqRspQryInvestorPositionDetailField::LegID) == 4, "CFTDZenqRspQryInvestorPositionDetailField::LegID layout");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionDetailField, CombTradeID) == 260 && sizeof(CFTDZenqRspQryInvestorPositionDetailField::CombTradeID) == 21, "CFTDZenqRspQryInvestorPositionDetailField::CombTradeID layout");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionDetailField, ClosePosition) == 284 && sizeof(CFTDZenqRspQryInvestorPositionDetailField::ClosePosition) == 4, "CFTDZenqRspQryInvestorPositionDetailField::ClosePosition layout");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionDetailField, CloseAmount) == 288 && sizeof(CFTDZenqRspQryInvestorPositionDetailField::CloseAmount) == 8, "CFTDZenqRspQryInvestorPositionDetailField::CloseAmount layout");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionDetailField, LegUsedMarginExchange) == 296 && sizeof(CFTDZenqRspQryInvestorPositionDetailField::LegUsedMarginExchange) == 8, "CFTDZenqRspQryInvestorPositionDetailField::LegUsedMarginExchange layout");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionDetailField, LegMarginToUseExchange) == 304 && sizeof(CFTDZenqRspQryInvestorPositionDetailField::LegMarginToUseExchange) == 8, "CFTDZenqRspQryInvestorPositionDetailField::LegMarginToUseExchange layout");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionDetailField, CloseProfitBySettl) == 312 && sizeof(CFTDZenqRspQryInvestorPositionDetailField::CloseProfitBySettl) == 8, "CFTDZenqRspQryInvestorPositionDetailField::CloseProfitBySettl layout");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionDetailField, CloseProfitByDeal) == 320 && sizeof(CFTDZenqRspQryInvestorPositionDetailField::CloseProfitByDeal) == 8, "CFTDZenqRspQryInvestorPositionDetailField::CloseProfitByDeal layout");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionDetailField, PositionProfitBySettl) == 328 && sizeof(CFTDZenqRspQryInvestorPositionDetailField::PositionProfitBySettl) == 8, "CFTDZenqRspQryInvestorPositionDetailField::PositionProfitBySettl layout");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionDetailField, PositionProfitByDeal) == 336 && sizeof(CFTDZenqRspQryInvestorPositionDetailField::PositionProfitByDeal) == 8, "CFTDZenqRspQryInvestorPositionDetailField::PositionProfitByDeal layout");

void RegisterField_CFTDZenqRspQryInvestorPositionDetailField() {
  BuildFtdDescribe(&CFTDZenqRspQryInvestorPositionDetailField::m_Describe, 0x3622, sizeof(CFTDZenqRspQryInvestorPositionDetailField), 332, "CFTDZenqRspQryInvestorPositionDetailField",
                   "\xC7\xEB\xC7\xF3\xB2\xE9\xD1\xAF\xB3\xD6\xB2\xD6\xC3\xF7\xCF\xB8\xD3\xA6\xB4\xF0", kMembers_CFTDZenqRspQryInvestorPositionDetailField, kCopies_CFTDZenqRspQryInvestorPositionDetailField);
  REGISTER_FIELD(CFTDZenqRspQryInvestorPositionDetailField);
}

// ---- CFTDZenqRspQryInvestorPositionCombDetailField (0x3623)
static constexpr TFieldMember kMembers_CFTDZenqRspQryInvestorPositionCombDetailField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 11, "ExchangeID"},
    {MT_CHARS, 22, 22, 19, "ClientID"},
    {MT_CHARS, 41, 41, 41, "InstrumentID"},
    {MT_CHARS, 82, 82, 81, "CombInstrumentID"},
    {MT_INT32, 164, 163, 4, "LegID"},
    {MT_CHARS, 168, 167, 1, "Direction"},
    {MT_CHARS, 169, 168, 1, "HedgeFlag"},
    {MT_CHARS, 170, 169, 21, "TradeID"},
    {MT_CHARS, 191, 190, 9, "OpenDate"},
    {MT_CHARS, 200, 199, 9, "OpenTime"},
    {MT_DOUBLE, 216, 208, 8, "DealPrice"},
    {MT_DOUBLE, 224, 216, 8, "PreSettlementPrice"},
    {MT_CHARS, 232, 224, 21, "CombTradeID"},
    {MT_CHARS, 253, 245, 1, "CombType"},
    {MT_INT32, 256, 246, 4, "Priority"},
    {MT_INT32, 260, 250, 4, "CombPosition"},
    {MT_DOUBLE, 264, 254, 8, "CombUsedMargin"},
    {MT_DOUBLE, 272, 262, 8, "CombMarginToUse"},
    {MT_DOUBLE, 280, 270, 8, "CombUsedMarginExchange"},
    {MT_DOUBLE, 288, 278, 8, "CombMarginToUseExchange"},
    {MT_DOUBLE, 296, 286, 8, "CloseProfitBySettl"},
    {MT_DOUBLE, 304, 294, 8, "CloseProfitByDeal"},
    {MT_DOUBLE, 312, 302, 8, "PositionProfitBySettl"},
    {MT_DOUBLE, 320, 310, 8, "PositionProfitByDeal"},
};
static constexpr TFieldCopy kCopies_CFTDZenqRspQryInvestorPositionCombDetailField[] = {
    {0, 0, 163, 0},
    {164, 163, 4, 4},
    {168, 167, 41, 0},
    {216, 208, 8, 8},
    {224, 216, 8, 8},
    {232, 224, 22, 0},
    {256, 246, 4, 4},
    {260, 250, 4, 4},
    {264, 254, 8, 8},
    {272, 262, 8, 8},
    {280, 270, 8, 8},
    {288, 278, 8, 8},
    {296, 286, 8, 8},
    {304, 294, 8, 8},
    {312, 302, 8, 8},
    {320, 310, 8, 8},
};
static_assert(sizeof(CFTDZenqRspQryInvestorPositionCombDetailField) == 328, "CFTDZenqRspQryInvestorPositionCombDetailField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqRspQryInvestorPositionCombDetailField) == 318, "CFTDZenqRspQryInvestorPositionCombDetailField wire size");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionCombDetailField, BrokerID) == 0 && sizeof(CFTDZenqRspQryInvestorPositionCombDetailField::BrokerID) == 11, "CFTDZenqRspQryInvestorPositionCombDetailField::BrokerID layout");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionCombDetailField, ExchangeID) == 11 && sizeof(CFTDZenqRspQryInvestorPositionCombDetailField::ExchangeID) == 11, "CFTDZenqRspQryInvestorPositionCombDetailField::ExchangeID layout");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionCombDetailField, ClientID) == 22 && sizeof(CFTDZenqRspQryInvestorPositionCombDetailField::ClientID) == 19, "CFTDZenqRspQryInvestorPositionCombDetailField::ClientID layout");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionCombDetailField, InstrumentID) == 41 && sizeof(CFTDZenqRspQryInvestorPositionCombDetailField::InstrumentID) == 41, "CFTDZenqRspQryInvestorPositionCombDetailField::InstrumentID layout");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionCombDetailField, CombInstrumentID) == 82 && sizeof(CFTDZenqRspQryInvestorPositionCombDetailField::CombInstrumentID) == 81, "CFTDZenqRspQryInvestorPositionCombDetailField::CombInstrumentID layout");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionCombDetailField, LegID) == 164 && sizeof(CFTDZenqRspQryInvestorPositionCombDetailField::LegID) == 4, "CFTDZenqRspQryInvestorPositionCombDetailField::LegID layout");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionCombDetailField, Direction) == 168 && sizeof(CFTDZenqRspQryInvestorPositionCombDetailField::Direction) == 1, "CFTDZenqRspQryInvestorPositionCombDetailField::Direction layout");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionCombDetailField, HedgeFlag) == 169 && sizeof(CFTDZenqRspQryInvestorPositionCombDetailField::HedgeFlag) == 1, "CFTDZenqRspQryInvestorPositionCombDetailField::HedgeFlag layout");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionCombDetailField, TradeID) == 170 && sizeof(CFTDZenqRspQryInvestorPositionCombDetailField::TradeID) == 21, "CFTDZenqRspQryInvestorPositionCombDetailField::TradeID layout");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionCombDetailField, OpenDate) == 191 && sizeof(CFTDZenqRspQryInvestorPositionCombDetailField::OpenDate) == 9, "CFTDZenqRspQryInvestorPositionCombDetailField::OpenDate layout");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionCombDetailField, OpenTime) == 200 && sizeof(CFTDZenqRspQryInvestorPositionCombDetailField::OpenTime) == 9, "CFTDZenqRspQryInvestorPositionCombDetailField::OpenTime layout");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionCombDetailField, DealPrice) == 216 && sizeof(CFTDZenqRspQryInvestorPositionCombDetailField::DealPrice) == 8, "CFTDZenqRspQryInvestorPositionCombDetailField::DealPrice layout");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionCombDetailField, PreSettlementPrice) == 224 && sizeof(CFTDZenqRspQryInvestorPositionCombDetailField::PreSettlementPrice) == 8, "CFTDZenqRspQryInvestorPositionCombDetailField::PreSettlementPrice layout");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionCombDetailField, CombTradeID) == 232 && sizeof(CFTDZenqRspQryInvestorPositionCombDetailField::CombTradeID) == 21, "CFTDZenqRspQryInvestorPositionCombDetailField::CombTradeID layout");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionCombDetailField, CombType) == 253 && sizeof(CFTDZenqRspQryInvestorPositionCombDetailField::CombType) == 1, "CFTDZenqRspQryInvestorPositionCombDetailField::CombType layout");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionCombDetailField, Priority) == 256 && sizeof(CFTDZenqRspQryInvestorPositionCombDetailField::Priority) == 4, "CFTDZenqRspQryInvestorPositionCombDetailField::Priority layout");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionCombDetailField, CombPosition) == 260 && sizeof(CFTDZenqRspQryInvestorPositionCombDetailField::CombPosition) == 4, "CFTDZenqRspQryInvestorPositionCombDetailField::CombPosition layout");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionCombDetailField, CombUsedMargin) == 264 && sizeof(CFTDZenqRspQryInvestorPositionCombDetailField::CombUsedMargin) == 8, "CFTDZenqRspQryInvestorPositionCombDetailField::CombUsedMargin layout");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionCombDetailField, CombMarginToUse) == 272 && sizeof(CFTDZenqRspQryInvestorPositionCombDetailField::CombMarginToUse) == 8, "CFTDZenqRspQryInvestorPositionCombDetailField::CombMarginToUse layout");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionCombDetailField, CombUsedMarginExchange) == 280 && sizeof(CFTDZenqRspQryInvestorPositionCombDetailField::CombUsedMarginExchange) == 8, "CFTDZenqRspQryInvestorPositionCombDetailField::CombUsedMarginExchange layout");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionCombDetailField, CombMarginToUseExchange) == 288 && sizeof(CFTDZenqRspQryInvestorPositionCombDetailField::CombMarginToUseExchange) == 8, "CFTDZenqRspQryInvestorPositionCombDetailField::CombMarginToUseExchange layout");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionCombDetailField, CloseProfitBySettl) == 296 && sizeof(CFTDZenqRspQryInvestorPositionCombDetailField::CloseProfitBySettl) == 8, "CFTDZenqRspQryInvestorPositionCombDetailField::CloseProfitBySettl layout");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionCombDetailField, CloseProfitByDeal) == 304 && sizeof(CFTDZenqRspQryInvestorPositionCombDetailField::CloseProfitByDeal) == 8, "CFTDZenqRspQryInvestorPositionCombDetailField::CloseProfitByDeal layout");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionCombDetailField, PositionProfitBySettl) == 312 && sizeof(CFTDZenqRspQryInvestorPositionCombDetailField::PositionProfitBySettl) == 8, "CFTDZenqRspQryInvestorPositionCombDetailField::PositionProfitBySettl layout");
static_assert(offsetof(CFTDZenqRspQryInvestorPositionCombDetailField, PositionProfitByDeal) == 320 && sizeof(CFTDZenqRspQryInvestorPositionCombDetailField::PositionProfitByDeal) == 8, "CFTDZenqRspQryInvestorPositionCombDetailField::PositionProfitByDeal layout");

void RegisterField_CFTDZenqRspQryInvestorPositionCombDetailField() {
  BuildFtdDescribe(&CFTDZenqRspQryInvestorPositionCombDetailField::m_Describe, 0x3623, sizeof(CFTDZenqRspQryInvestorPositionCombDetailField), 318, "CFTDZenqRspQryInvestorPositionCombDetailField",
                   "\xC7\xEB\xC7\xF3\xB2\xE9\xD1\xAF\xB3\xD6\xB2\xD6\xD7\xE9\xBA\xCF\xC3\xF7\xCF\xB8\xD3\xA6\xB4\xF0", kMembers_CFTDZenqRspQryInvestorPositionCombDetailField, kCopies_CFTDZenqRspQryInvestorPositionCombDetailField);
  REGISTER_FIELD(CFTDZenqRspQryInvestorPositionCombDetailField);
}

// ---- CFTDZenqApiReqLimitField (0x3624)
static constexpr TFieldMember kMembers_CFTDZenqApiReqLimitField[] = {
    {MT_INT32, 0, 0, 4, "TradeMaxPerSec"},
    {MT_INT32, 4, 4, 4, "QueryMaxPerSec"},
    {MT_INT32, 8, 8, 4, "TradeUnFinishPerSec"},
    {MT_INT32, 12, 12, 4, "QueryUnFinishPerSec"},
    {MT_INT32, 16, 16, 4, "TradeUnlimitSec"},
    {MT_INT32, 20, 20, 4, "QueryUnlimitSec"},
    {MT_INT32, 24, 24, 4, "TradeUnlimitNum"},
    {MT_INT32, 28, 28, 4, "QueryUnlimitNum"},
};
static constexpr TFieldCopy kCopies_CFTDZenqApiReqLimitField[] = {
    {0, 0, 4, 4},
    {4, 4, 4, 4},
    {8, 8, 4, 4},
    {12, 12, 4, 4},
    {16, 16, 4, 4},
    {20, 20, 4, 4},
    {24, 24, 4, 4},
    {28, 28, 4, 4},
};
static_assert(sizeof(CFTDZenqApiReqLimitField) == 32, "CFTDZenqApiReqLimitField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqApiReqLimitField) == 32, "CFTDZenqApiReqLimitField wire size");
static_assert(offsetof(CFTDZenqApiReqLimitField, TradeMaxPerSec) == 0 && sizeof(CFTDZenqApiReqLimitField::TradeMaxPerSec) == 4, "CFTDZenqApiReqLimitField::TradeMaxPerSec layout");
static_assert(offsetof(CFTDZenqApiReqLimitField, QueryMaxPerSec) == 4 && sizeof(CFTDZenqApiReqLimitField::QueryMaxPerSec) == 4, "CFTDZenqApiReqLimitField::QueryMaxPerSec layout");
static_assert(offsetof(CFTDZenqApiReqLimitField, TradeUnFinishPerSec) == 8 && sizeof(CFTDZenqApiReqLimitField::TradeUnFinishPerSec) == 4, "CFTDZenqApiReqLimitField::TradeUnFinishPerSec layout");
static_assert(offsetof(CFTDZenqApiReqLimitField, QueryUnFinishPerSec) == 12 && sizeof(CFTDZenqApiReqLimitField::QueryUnFinishPerSec) == 4, "CFTDZenqApiReqLimitField::QueryUnFinishPerSec layout");
static_assert(offsetof(CFTDZenqApiReqLimitField, TradeUnlimitSec) == 16 && sizeof(CFTDZenqApiReqLimitField::TradeUnlimitSec) == 4, "CFTDZenqApiReqLimitField::TradeUnlimitSec layout");
static_assert(offsetof(CFTDZenqApiReqLimitField, QueryUnlimitSec) == 20 && sizeof(CFTDZenqApiReqLimitField::QueryUnlimitSec) == 4, "CFTDZenqApiReqLimitField::QueryUnlimitSec layout");
static_assert(offsetof(CFTDZenqApiReqLimitField, TradeUnlimitNum) == 24 && sizeof(CFTDZenqApiReqLimitField::TradeUnlimitNum) == 4, "CFTDZenqApiReqLimitField::TradeUnlimitNum layout");
static_assert(offsetof(CFTDZenqApiReqLimitField, QueryUnlimitNum) == 28 && sizeof(CFTDZenqApiReqLimitField::QueryUnlimitNum) == 4, "CFTDZenqApiReqLimitField::QueryUnlimitNum layout");

void RegisterField_CFTDZenqApiReqLimitField() {
  BuildFtdDescribe(&CFTDZenqApiReqLimitField::m_Describe, 0x3624, sizeof(CFTDZenqApiReqLimitField), 32, "CFTDZenqApiReqLimitField",
                   "API\xCF\xDE\xC1\xF7\xB2\xCE\xCA\xFD", kMembers_CFTDZenqApiReqLimitField, kCopies_CFTDZenqApiReqLimitField);
  REGISTER_FIELD(CFTDZenqApiReqLimitField);
}

// ---- CFTDZenqInputExecSelfCloseField (0x3625)
static constexpr TFieldMember kMembers_CFTDZenqInputExecSelfCloseField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 11, "ExchangeID"},
    {MT_CHARS, 22, 22, 16, "UserID"},
    {MT_CHARS, 38, 38, 19, "InvestorID"},
    {MT_CHARS, 57, 57, 41, "InstrumentID"},
    {MT_CHARS, 98, 98, 21, "UserSelfCloseLocalID"},
    {MT_CHARS, 119, 119, 1, "SelfCloseFlag"},
    {MT_CHARS, 120, 120, 1, "HedgeFlag"},
    {MT_INT32, 124, 121, 4, "Volume"},
    {MT_CHARS, 128, 125, 21, "BusinessUnit"},
    {MT_CHARS, 149, 146, 5, "Currency"},
    {MT_CHARS, 154, 151, 19, "ClientID"},
};
static constexpr TFieldCopy kCopies_CFTDZenqInputExecSelfCloseField[] = {
    {0, 0, 121, 0},
    {124, 121, 4, 4},
    {128, 125, 45, 0},
};
static_assert(sizeof(CFTDZenqInputExecSelfCloseField) == 176, "CFTDZenqInputExecSelfCloseField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqInputExecSelfCloseField) == 170, "CFTDZenqInputExecSelfCloseField wire size");
static_assert(offsetof(CFTDZenqInputExecSelfCloseField, BrokerID) == 0 && sizeof(CFTDZenqInputExecSelfCloseField::BrokerID) == 11, "CFTDZenqInputExecSelfCloseField::BrokerID layout");
static_assert(offsetof(CFTDZenqInputExecSelfCloseField, ExchangeID) == 11 && sizeof(CFTDZenqInputExecSelfCloseField::ExchangeID) == 11, "CFTDZenqInputExecSelfCloseField::ExchangeID layout");
static_assert(offsetof(CFTDZenqInputExecSelfCloseField, UserID) == 22 && sizeof(CFTDZenqInputExecSelfCloseField::UserID) == 16, "CFTDZenqInputExecSelfCloseField::UserID layout");
static_assert(offsetof(CFTDZenqInputExecSelfCloseField, InvestorID) == 38 && sizeof(CFTDZenqInputExecSelfCloseField::InvestorID) == 19, "CFTDZenqInputExecSelfCloseField::InvestorID layout");
static_assert(offsetof(CFTDZenqInputExecSelfCloseField, InstrumentID) == 57 && sizeof(CFTDZenqInputExecSelfCloseField::InstrumentID) == 41, "CFTDZenqInputExecSelfCloseField::InstrumentID layout");
static_assert(offsetof(CFTDZenqInputExecSelfCloseField, UserSelfCloseLocalID) == 98 && sizeof(CFTDZenqInputExecSelfCloseField::UserSelfCloseLocalID) == 21, "CFTDZenqInputExecSelfCloseField::UserSelfCloseLocalID layout");
static_assert(offsetof(CFTDZenqInputExecSelfCloseField, SelfCloseFlag) == 119 && sizeof(CFTDZenqInputExecSelfCloseField::SelfCloseFlag) == 1, "CFTDZenqInputExecSelfCloseField::SelfCloseFlag layout");
static_assert(offsetof(CFTDZenqInputExecSelfCloseField, HedgeFlag) == 120 && sizeof(CFTDZenqInputExecSelfCloseField::HedgeFlag) == 1, "CFTDZenqInputExecSelfCloseField::HedgeFlag layout");
static_assert(offsetof(CFTDZenqInputExecSelfCloseField, Volume) == 124 && sizeof(CFTDZenqInputExecSelfCloseField::Volume) == 4, "CFTDZenqInputExecSelfCloseField::Volume layout");
static_assert(offsetof(CFTDZenqInputExecSelfCloseField, BusinessUnit) == 128 && sizeof(CFTDZenqInputExecSelfCloseField::BusinessUnit) == 21, "CFTDZenqInputExecSelfCloseField::BusinessUnit layout");
static_assert(offsetof(CFTDZenqInputExecSelfCloseField, Currency) == 149 && sizeof(CFTDZenqInputExecSelfCloseField::Currency) == 5, "CFTDZenqInputExecSelfCloseField::Currency layout");
static_assert(offsetof(CFTDZenqInputExecSelfCloseField, ClientID) == 154 && sizeof(CFTDZenqInputExecSelfCloseField::ClientID) == 19, "CFTDZenqInputExecSelfCloseField::ClientID layout");

void RegisterField_CFTDZenqInputExecSelfCloseField() {
  BuildFtdDescribe(&CFTDZenqInputExecSelfCloseField::m_Describe, 0x3625, sizeof(CFTDZenqInputExecSelfCloseField), 170, "CFTDZenqInputExecSelfCloseField",
                   "\xC6\xDA\xC8\xA8\xB6\xD4\xB3\xE5\xC9\xE8\xD6\xC3\xC2\xBC\xC8\xEB\xC7\xEB\xC7\xF3", kMembers_CFTDZenqInputExecSelfCloseField, kCopies_CFTDZenqInputExecSelfCloseField);
  REGISTER_FIELD(CFTDZenqInputExecSelfCloseField);
}

// ---- CFTDZenqExecSelfCloseField (0x3626)
static constexpr TFieldMember kMembers_CFTDZenqExecSelfCloseField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 11, "ExchangeID"},
    {MT_CHARS, 22, 22, 16, "UserID"},
    {MT_CHARS, 38, 38, 19, "InvestorID"},
    {MT_CHARS, 57, 57, 41, "InstrumentID"},
    {MT_CHARS, 98, 98, 21, "UserSelfCloseLocalID"},
    {MT_CHARS, 119, 119, 1, "SelfCloseFlag"},
    {MT_CHARS, 120, 120, 1, "HedgeFlag"},
    {MT_INT32, 124, 121, 4, "Volume"},
    {MT_CHARS, 128, 125, 21, "BusinessUnit"},
    {MT_CHARS, 149, 146, 5, "Currency"},
    {MT_INT32, 156, 151, 4, "SessionID"},
    {MT_INT32, 160, 155, 4, "FrontID"},
    {MT_CHARS, 164, 159, 1, "SubmitStatus"},
    {MT_CHARS, 165, 160, 9, "TradingDay"},
    {MT_CHARS, 174, 169, 21, "SelfCloseSysID"},
    {MT_CHARS, 195, 190, 9, "InsertDate"},
    {MT_CHARS, 204, 199, 9, "InsertTime"},
    {MT_CHARS, 213, 208, 9, "InsertTimeExchange"},
    {MT_CHARS, 222, 217, 9, "CancelTime"},
    {MT_CHARS, 231, 226, 1, "ExecResult"},
    {MT_CHARS, 232, 227, 1, "ActiveFlag"},
    {MT_CHARS, 233, 228, 19, "ClientID"},
};
static constexpr TFieldCopy kCopies_CFTDZenqExecSelfCloseField[] = {
    {0, 0, 121, 0},
    {124, 121, 4, 4},
    {128, 125, 26, 0},
    {156, 151, 4, 4},
    {160, 155, 4, 4},
    {164, 159, 88, 0},
};
static_assert(sizeof(CFTDZenqExecSelfCloseField) == 252, "CFTDZenqExecSelfCloseField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqExecSelfCloseField) == 247, "CFTDZenqExecSelfCloseField wire size");
static_assert(offsetof(CFTDZenqExecSelfCloseField, BrokerID) == 0 && sizeof(CFTDZenqExecSelfCloseField::BrokerID) == 11, "CFTDZenqExecSelfCloseField::BrokerID layout");
static_assert(offsetof(CFTDZenqExecSelfCloseField, ExchangeID) == 11 && sizeof(CFTDZenqExecSelfCloseField::ExchangeID) == 11, "CFTDZenqExecSelfCloseField::ExchangeID layout");
static_assert(offsetof(CFTDZenqExecSelfCloseField, UserID) == 22 && sizeof(CFTDZenqExecSelfCloseField::UserID) == 16, "CFTDZenqExecSelfCloseField::UserID layout");
static_assert(offsetof(CFTDZenqExecSelfCloseField, InvestorID) == 38 && sizeof(CFTDZenqExecSelfCloseField::InvestorID) == 19, "CFTDZenqExecSelfCloseField::InvestorID layout");
static_assert(offsetof(CFTDZenqExecSelfCloseField, InstrumentID) == 57 && sizeof(CFTDZenqExecSelfCloseField::InstrumentID) == 41, "CFTDZenqExecSelfCloseField::InstrumentID layout");
static_assert(offsetof(CFTDZenqExecSelfCloseField, UserSelfCloseLocalID) == 98 && sizeof(CFTDZenqExecSelfCloseField::UserSelfCloseLocalID) == 21, "CFTDZenqExecSelfCloseField::UserSelfCloseLocalID layout");
static_assert(offsetof(CFTDZenqExecSelfCloseField, SelfCloseFlag) == 119 && sizeof(CFTDZenqExecSelfCloseField::SelfCloseFlag) == 1, "CFTDZenqExecSelfCloseField::SelfCloseFlag layout");
static_assert(offsetof(CFTDZenqExecSelfCloseField, HedgeFlag) == 120 && sizeof(CFTDZenqExecSelfCloseField::HedgeFlag) == 1, "CFTDZenqExecSelfCloseField::HedgeFlag layout");
static_assert(offsetof(CFTDZenqExecSelfCloseField, Volume) == 124 && sizeof(CFTDZenqExecSelfCloseField::Volume) == 4, "CFTDZenqExecSelfCloseField::Volume layout");
static_assert(offsetof(CFTDZenqExecSelfCloseField, BusinessUnit) == 128 && sizeof(CFTDZenqExecSelfCloseField::BusinessUnit) == 21, "CFTDZenqExecSelfCloseField::BusinessUnit layout");
static_assert(offsetof(CFTDZenqExecSelfCloseField, Currency) == 149 && sizeof(CFTDZenqExecSelfCloseField::Currency) == 5, "CFTDZenqExecSelfCloseField::Currency layout");
static_assert(offsetof(CFTDZenqExecSelfCloseField, SessionID) == 156 && sizeof(CFTDZenqExecSelfCloseField::SessionID) == 4, "CFTDZenqExecSelfCloseField::SessionID layout");
static_assert(offsetof(CFTDZenqExecSelfCloseField, FrontID) == 160 && sizeof(CFTDZenqExecSelfCloseField::FrontID) == 4, "CFTDZenqExecSelfCloseField::FrontID layout");
static_assert(offsetof(CFTDZenqExecSelfCloseField, SubmitStatus) == 164 && sizeof(CFTDZenqExecSelfCloseField::SubmitStatus) == 1, "CFTDZenqExecSelfCloseField::SubmitStatus layout");
static_assert(offsetof(CFTDZenqExecSelfCloseField, TradingDay) == 165 && sizeof(CFTDZenqExecSelfCloseField::TradingDay) == 9, "CFTDZenqExecSelfCloseField::TradingDay layout");
static_assert(offsetof(CFTDZenqExecSelfCloseField, SelfCloseSysID) == 174 && sizeof(CFTDZenqExecSelfCloseField::SelfCloseSysID) == 21, "CFTDZenqExecSelfCloseField::SelfCloseSysID layout");
static_assert(offsetof(CFTDZenqExecSelfCloseField, InsertDate) == 195 && sizeof(CFTDZenqExecSelfCloseField::InsertDate) == 9, "CFTDZenqExecSelfCloseField::InsertDate layout");
static_assert(offsetof(CFTDZenqExecSelfCloseField, InsertTime) == 204 && sizeof(CFTDZenqExecSelfCloseField::InsertTime) == 9, "CFTDZenqExecSelfCloseField::InsertTime layout");
static_assert(offsetof(CFTDZenqExecSelfCloseField, InsertTimeExchange) == 213 && sizeof(CFTDZenqExecSelfCloseField::InsertTimeExchange) == 9, "CFTDZenqExecSelfCloseField::InsertTimeExchange layout");
static_assert(offsetof(CFTDZenqExecSelfCloseField, CancelTime) == 222 && sizeof(CFTDZenqExecSelfCloseField::CancelTime) == 9, "CFTDZenqExecSelfCloseField::CancelTime layout");
static_assert(offsetof(CFTDZenqExecSelfCloseField, ExecResult) == 231 && sizeof(CFTDZenqExecSelfCloseField::ExecResult) == 1, "CFTDZenqExecSelfCloseField::ExecResult layout");
static_assert(offsetof(CFTDZenqExecSelfCloseField, ActiveFlag) == 232 && sizeof(CFTDZenqExecSelfCloseField::ActiveFlag) == 1, "CFTDZenqExecSelfCloseField::ActiveFlag layout");
static_assert(offsetof(CFTDZenqExecSelfCloseField, ClientID) == 233 && sizeof(CFTDZenqExecSelfCloseField::ClientID) == 19, "CFTDZenqExecSelfCloseField::ClientID layout");

void RegisterField_CFTDZenqExecSelfCloseField() {
  BuildFtdDescribe(&CFTDZenqExecSelfCloseField::m_Describe, 0x3626, sizeof(CFTDZenqExecSelfCloseField), 247, "CFTDZenqExecSelfCloseField",
                   "\xC6\xDA\xC8\xA8\xB6\xD4\xB3\xE5\xC9\xE8\xD6\xC3\xC2\xBC\xC8\xEB\xD3\xA6\xB4\xF0", kMembers_CFTDZenqExecSelfCloseField, kCopies_CFTDZenqExecSelfCloseField);
  REGISTER_FIELD(CFTDZenqExecSelfCloseField);
}

// ---- CFTDZenqInputExecSelfCloseActionField (0x3627)
static constexpr TFieldMember kMembers_CFTDZenqInputExecSelfCloseActionField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 11, "ExchangeID"},
    {MT_CHARS, 22, 22, 16, "UserID"},
    {MT_CHARS, 38, 38, 19, "InvestorID"},
    {MT_CHARS, 57, 57, 41, "InstrumentID"},
    {MT_CHARS, 98, 98, 1, "HedgeFlag"},
    {MT_CHARS, 99, 99, 21, "UserSelfCloseActionLocalID"},
    {MT_CHARS, 120, 120, 21, "SelfCloseSysID"},
    {MT_INT32, 144, 141, 4, "SessionID"},
    {MT_INT32, 148, 145, 4, "FrontID"},
    {MT_CHARS, 152, 149, 21, "UserSelfCloseLocalID"},
    {MT_CHARS, 173, 170, 1, "SelfCloseFlag"},
    {MT_CHARS, 174, 171, 19, "ClientID"},
};
static constexpr TFieldCopy kCopies_CFTDZenqInputExecSelfCloseActionField[] = {
    {0, 0, 141, 0},
    {144, 141, 4, 4},
    {148, 145, 4, 4},
    {152, 149, 41, 0},
};
static_assert(sizeof(CFTDZenqInputExecSelfCloseActionField) == 196, "CFTDZenqInputExecSelfCloseActionField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqInputExecSelfCloseActionField) == 190, "CFTDZenqInputExecSelfCloseActionField wire size");
static_assert(offsetof(CFTDZenqInputExecSelfCloseActionField, BrokerID) == 0 && sizeof(CFTDZenqInputExecSelfCloseActionField::BrokerID) == 11, "CFTDZenqInputExecSelfCloseActionField::BrokerID layout");
static_assert(offsetof(CFTDZenqInputExecSelfCloseActionField, ExchangeID) == 11 && sizeof(CFTDZenqInputExecSelfCloseActionField::ExchangeID) == 11, "CFTDZenqInputExecSelfCloseActionField::ExchangeID layout");
static_assert(offsetof(CFTDZenqInputExecSelfCloseActionField, UserID) == 22 && sizeof(CFTDZenqInputExecSelfCloseActionField::UserID) == 16, "CFTDZenqInputExecSelfCloseActionField::UserID layout");
static_assert(offsetof(CFTDZenqInputExecSelfCloseActionField, InvestorID) == 38 && sizeof(CFTDZenqInputExecSelfCloseActionField::InvestorID) == 19, "CFTDZenqInputExecSelfCloseActionField::InvestorID layout");
static_assert(offsetof(CFTDZenqInputExecSelfCloseActionField, InstrumentID) == 57 && sizeof(CFTDZenqInputExecSelfCloseActionField::InstrumentID) == 41, "CFTDZenqInputExecSelfCloseActionField::InstrumentID layout");
static_assert(offsetof(CFTDZenqInputExecSelfCloseActionField, HedgeFlag) == 98 && sizeof(CFTDZenqInputExecSelfCloseActionField::HedgeFlag) == 1, "CFTDZenqInputExecSelfCloseActionField::HedgeFlag layout");
static_assert(offsetof(CFTDZenqInputExecSelfCloseActionField, UserSelfCloseActionLocalID) == 99 && sizeof(CFTDZenqInputExecSelfCloseActionField::UserSelfCloseActionLocalID) == 21, "CFTDZenqInputExecSelfCloseActionField::UserSelfCloseActionLocalID layout");
static_assert(offsetof(CFTDZenqInputExecSelfCloseActionField, SelfCloseSysID) == 120 && sizeof(CFTDZenqInputExecSelfCloseActionField::SelfCloseSysID) == 21, "CFTDZenqInputExecSelfCloseActionField::SelfCloseSysID layout");
static_assert(offsetof(CFTDZenqInputExecSelfCloseActionField, SessionID) == 144 && sizeof(CFTDZenqInputExecSelfCloseActionField::SessionID) == 4, "CFTDZenqInputExecSelfCloseActionField::SessionID layout");
static_assert(offsetof(CFTDZenqInputExecSelfCloseActionField, FrontID) == 148 && sizeof(CFTDZenqInputExecSelfCloseActionField::FrontID) == 4, "CFTDZenqInputExecSelfCloseActionField::FrontID layout");
static_assert(offsetof(CFTDZenqInputExecSelfCloseActionField, UserSelfCloseLocalID) == 152 && sizeof(CFTDZenqInputExecSelfCloseActionField::UserSelfCloseLocalID) == 21, "CFTDZenqInputExecSelfCloseActionField::UserSelfCloseLocalID layout");
static_assert(offsetof(CFTDZenqInputExecSelfCloseActionField, SelfCloseFlag) == 173 && sizeof(CFTDZenqInputExecSelfCloseActionField::SelfCloseFlag) == 1, "CFTDZenqInputExecSelfCloseActionField::SelfCloseFlag layout");
static_assert(offsetof(CFTDZenqInputExecSelfCloseActionField, ClientID) == 174 && sizeof(CFTDZenqInputExecSelfCloseActionField::ClientID) == 19, "CFTDZenqInputExecSelfCloseActionField::ClientID layout");

void RegisterField_CFTDZenqInputExecSelfCloseActionField() {
  BuildFtdDescribe(&CFTDZenqInputExecSelfCloseActionField::m_Describe, 0x3627, sizeof(CFTDZenqInputExecSelfCloseActionField), 190, "CFTDZenqInputExecSelfCloseActionField",
                   "\xC6\xDA\xC8\xA8\xB6\xD4\xB3\xE5\xC9\xE8\xD6\xC3\xC2\xBC\xC8\xEB\xB3\xB7\xCF\xFA\xC7\xEB\xC7\xF3", kMembers_CFTDZenqInputExecSelfCloseActionField, kCopies_CFTDZenqInputExecSelfCloseActionField);
  REGISTER_FIELD(CFTDZenqInputExecSelfCloseActionField);
}

// ---- CFTDZenqExecSelfCloseActionField (0x3628)
static constexpr TFieldMember kMembers_CFTDZenqExecSelfCloseActionField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 11, "ExchangeID"},
    {MT_CHARS, 22, 22, 16, "UserID"},
    {MT_CHARS, 38, 38, 19, "InvestorID"},
    {MT_CHARS, 57, 57, 41, "InstrumentID"},
    {MT_CHARS, 98, 98, 1, "HedgeFlag"},
    {MT_CHARS, 99, 99, 21, "UserSelfCloseActionLocalID"},
    {MT_CHARS, 120, 120, 21, "SelfCloseSysID"},
    {MT_INT32, 144, 141, 4, "SessionID"},
    {MT_INT32, 148, 145, 4, "FrontID"},
    {MT_CHARS, 152, 149, 21, "UserSelfCloseLocalID"},
    {MT_CHARS, 173, 170, 1, "SelfCloseFlag"},
    {MT_INT32, 176, 171, 4, "Volume"},
    {MT_CHARS, 180, 175, 1, "SubmitStatus"},
    {MT_CHARS, 181, 176, 9, "TradingDay"},
    {MT_CHARS, 190, 185, 9, "InsertDate"},
    {MT_CHARS, 199, 194, 9, "InsertTime"},
    {MT_CHARS, 208, 203, 9, "InsertTimeExchange"},
    {MT_CHARS, 217, 212, 9, "CancelTime"},
    {MT_CHARS, 226, 221, 1, "ExecResult"},
    {MT_CHARS, 227, 222, 1, "ActiveFlag"},
    {MT_CHARS, 228, 223, 19, "ClientID"},
};
static constexpr TFieldCopy kCopies_CFTDZenqExecSelfCloseActionField[] = {
    {0, 0, 141, 0},
    {144, 141, 4, 4},
    {148, 145, 4, 4},
    {152, 149, 22, 0},
    {176, 171, 4, 4},
    {180, 175, 67, 0},
};
static_assert(sizeof(CFTDZenqExecSelfCloseActionField) == 248, "CFTDZenqExecSelfCloseActionField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqExecSelfCloseActionField) == 242, "CFTDZenqExecSelfCloseActionField wire size");
static_assert(offsetof(CFTDZenqExecSelfCloseActionField, BrokerID) == 0 && sizeof(CFTDZenqExecSelfCloseActionField::BrokerID) == 11, "CFTDZenqExecSelfCloseActionField::BrokerID layout");
static_assert(offsetof(CFTDZenqExecSelfCloseActionField, ExchangeID) == 11 && sizeof(CFTDZenqExecSelfCloseActionField::ExchangeID) == 11, "CFTDZenqExecSelfCloseActionField::ExchangeID layout");
static_assert(offsetof(CFTDZenqExecSelfCloseActionField, UserID) == 22 && sizeof(CFTDZenqExecSelfCloseActionField::UserID) == 16, "CFTDZenqExecSelfCloseActionField::UserID layout");
static_assert(offsetof(CFTDZenqExecSelfCloseActionField, InvestorID) == 38 && sizeof(CFTDZenqExecSelfCloseActionField::InvestorID) == 19, "CFTDZenqExecSelfCloseActionField::InvestorID layout");
static_assert(offsetof(CFTDZenqExecSelfCloseActionField, InstrumentID) == 57 && sizeof(CFTDZenqExecSelfCloseActionField::InstrumentID) == 41, "CFTDZenqExecSelfCloseActionField::InstrumentID layout");
static_assert(offsetof(CFTDZenqExecSelfCloseActionField, HedgeFlag) == 98 && sizeof(CFTDZenqExecSelfCloseActionField::HedgeFlag) == 1, "CFTDZenqExecSelfCloseActionField::HedgeFlag layout");
static_assert(offsetof(CFTDZenqExecSelfCloseActionField, UserSelfCloseActionLocalID) == 99 && sizeof(CFTDZenqExecSelfCloseActionField::UserSelfCloseActionLocalID) == 21, "CFTDZenqExecSelfCloseActionField::UserSelfCloseActionLocalID layout");
static_assert(offsetof(CFTDZenqExecSelfCloseActionField, SelfCloseSysID) == 120 && sizeof(CFTDZenqExecSelfCloseActionField::SelfCloseSysID) == 21, "CFTDZenqExecSelfCloseActionField::SelfCloseSysID layout");
static_assert(offsetof(CFTDZenqExecSelfCloseActionField, SessionID) == 144 && sizeof(CFTDZenqExecSelfCloseActionField::SessionID) == 4, "CFTDZenqExecSelfCloseActionField::SessionID layout");
static_assert(offsetof(CFTDZenqExecSelfCloseActionField, FrontID) == 148 && sizeof(CFTDZenqExecSelfCloseActionField::FrontID) == 4, "CFTDZenqExecSelfCloseActionField::FrontID layout");
static_assert(offsetof(CFTDZenqExecSelfCloseActionField, UserSelfCloseLocalID) == 152 && sizeof(CFTDZenqExecSelfCloseActionField::UserSelfCloseLocalID) == 21, "CFTDZenqExecSelfCloseActionField::UserSelfCloseLocalID layout");
static_assert(offsetof(CFTDZenqExecSelfCloseActionField, SelfCloseFlag) == 173 && sizeof(CFTDZenqExecSelfCloseActionField::SelfCloseFlag) == 1, "CFTDZenqExecSelfCloseActionField::SelfCloseFlag layout");
static_assert(offsetof(CFTDZenqExecSelfCloseActionField, Volume) == 176 && sizeof(CFTDZenqExecSelfCloseActionField::Volume) == 4, "CFTDZenqExecSelfCloseActionField::Volume layout");
static_assert(offsetof(CFTDZenqExecSelfCloseActionField, SubmitStatus) == 180 && sizeof(CFTDZenqExecSelfCloseActionField::SubmitStatus) == 1, "CFTDZenqExecSelfCloseActionField::SubmitStatus layout");
static_assert(offsetof(CFTDZenqExecSelfCloseActionField, TradingDay) == 181 && sizeof(CFTDZenqExecSelfCloseActionField::TradingDay) == 9, "CFTDZenqExecSelfCloseActionField::TradingDay layout");
static_assert(offsetof(CFTDZenqExecSelfCloseActionField, InsertDate) == 190 && sizeof(CFTDZenqExecSelfCloseActionField::InsertDate) == 9, "CFTDZenqExecSelfCloseActionField::InsertDate layout");
static_assert(offsetof(CFTDZenqExecSelfCloseActionField, InsertTime) == 199 && sizeof(CFTDZenqExecSelfCloseActionField::InsertTime) == 9, "CFTDZenqExecSelfCloseActionField::InsertTime layout");
static_assert(offsetof(CFTDZenqExecSelfCloseActionField, InsertTimeExchange) == 208 && sizeof(CFTDZenqExecSelfCloseActionField::InsertTimeExchange) == 9, "CFTDZenqExecSelfCloseActionField::InsertTimeExchange layout");
static_assert(offsetof(CFTDZenqExecSelfCloseActionField, CancelTime) == 217 && sizeof(CFTDZenqExecSelfCloseActionField::CancelTime) == 9, "CFTDZenqExecSelfCloseActionField::CancelTime layout");
static_assert(offsetof(CFTDZenqExecSelfCloseActionField, ExecResult) == 226 && sizeof(CFTDZenqExecSelfCloseActionField::ExecResult) == 1, "CFTDZenqExecSelfCloseActionField::ExecResult layout");
static_assert(offsetof(CFTDZenqExecSelfCloseActionField, ActiveFlag) == 227 && sizeof(CFTDZenqExecSelfCloseActionField::ActiveFlag) == 1, "CFTDZenqExecSelfCloseActionField::ActiveFlag layout");
static_assert(offsetof(CFTDZenqExecSelfCloseActionField, ClientID) == 228 && sizeof(CFTDZenqExecSelfCloseActionField::ClientID) == 19, "CFTDZenqExecSelfCloseActionField::ClientID layout");

void RegisterField_CFTDZenqExecSelfCloseActionField() {
  BuildFtdDescribe(&CFTDZenqExecSelfCloseActionField::m_Describe, 0x3628, sizeof(CFTDZenqExecSelfCloseActionField), 242, "CFTDZenqExecSelfCloseActionField",
                   "\xC6\xDA\xC8\xA8\xB6\xD4\xB3\xE5\xC9\xE8\xD6\xC3\xC2\xBC\xC8\xEB\xB3\xB7\xCF\xFA\xD3\xA6\xB4\xF0", kMembers_CFTDZenqExecSelfCloseActionField, kCopies_CFTDZenqExecSelfCloseActionField);
  REGISTER_FIELD(CFTDZenqExecSelfCloseActionField);
}

// ---- CFTDZenqQrySpotPrevClosePriceField (0x3629)
static constexpr TFieldMember kMembers_CFTDZenqQrySpotPrevClosePriceField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 11, "ExchangeID"},
    {MT_CHARS, 22, 22, 13, "ProductID"},
    {MT_CHARS, 35, 35, 1, "ProductClass"},
};
static constexpr TFieldCopy kCopies_CFTDZenqQrySpotPrevClosePriceField[] = {
    {0, 0, 36, 0},
};
static_assert(sizeof(CFTDZenqQrySpotPrevClosePriceField) == 36, "CFTDZenqQrySpotPrevClosePriceField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqQrySpotPrevClosePriceField) == 36, "CFTDZenqQrySpotPrevClosePriceField wire size");
static_assert(offsetof(CFTDZenqQrySpotPrevClosePriceField, BrokerID) == 0 && sizeof(CFTDZenqQrySpotPrevClosePriceField::BrokerID) == 11, "CFTDZenqQrySpotPrevClosePriceField::BrokerID layout");
static_assert(offsetof(CFTDZenqQrySpotPrevClosePriceField, ExchangeID) == 11 && sizeof(CFTDZenqQrySpotPrevClosePriceField::ExchangeID) == 11, "CFTDZenqQrySpotPrevClosePriceField::ExchangeID layout");
static_assert(offsetof(CFTDZenqQrySpotPrevClosePriceField, ProductID) == 22 && sizeof(CFTDZenqQrySpotPrevClosePriceField::ProductID) == 13, "CFTDZenqQrySpotPrevClosePriceField::ProductID layout");
static_assert(offsetof(CFTDZenqQrySpotPrevClosePriceField, ProductClass) == 35 && sizeof(CFTDZenqQrySpotPrevClosePriceField::ProductClass) == 1, "CFTDZenqQrySpotPrevClosePriceField::ProductClass layout");

void RegisterField_CFTDZenqQrySpotPrevClosePriceField() {
  BuildFtdDescribe(&CFTDZenqQrySpotPrevClosePriceField::m_Describe, 0x3629, sizeof(CFTDZenqQrySpotPrevClosePriceField), 36, "CFTDZenqQrySpotPrevClosePriceField",
                   "\xB2\xE9\xD1\xAF\xCF\xD6\xBB\xF5\xB1\xEA\xB5\xC4\xD7\xF2\xC8\xD5\xCA\xD5\xC5\xCC\xBC\xDB\xC7\xEB\xC7\xF3", kMembers_CFTDZenqQrySpotPrevClosePriceField, kCopies_CFTDZenqQrySpotPrevClosePriceField);
  REGISTER_FIELD(CFTDZenqQrySpotPrevClosePriceField);
}

// ---- CFTDZenqSportClosePriceField (0x3630)
static constexpr TFieldMember kMembers_CFTDZenqSportClosePriceField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 11, "ExchangeID"},
    {MT_CHARS, 22, 22, 13, "ProductID"},
    {MT_CHARS, 35, 35, 9, "TradingDay"},
    {MT_CHARS, 44, 44, 41, "UnderlyingInstrID"},
    {MT_DOUBLE, 88, 85, 8, "PreClosePrice"},
    {MT_CHARS, 96, 93, 1, "ProductClass"},
};
static constexpr TFieldCopy kCopies_CFTDZenqSportClosePriceField[] = {
    {0, 0, 85, 0},
    {88, 85, 8, 8},
    {96, 93, 1, 0},
};
static_assert(sizeof(CFTDZenqSportClosePriceField) == 104, "CFTDZenqSportClosePriceField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqSportClosePriceField) == 94, "CFTDZenqSportClosePriceField wire size");
static_assert(offsetof(CFTDZenqSportClosePriceField, BrokerID) == 0 && sizeof(CFTDZenqSportClosePriceField::BrokerID) == 11, "CFTDZenqSportClosePriceField::BrokerID layout");
static_assert(offsetof(CFTDZenqSportClosePriceField, ExchangeID) == 11 && sizeof(CFTDZenqSportClosePriceField::ExchangeID) == 11, "CFTDZenqSportClosePriceField::ExchangeID layout");
static_assert(offsetof(CFTDZenqSportClosePriceField, ProductID) == 22 && sizeof(CFTDZenqSportClosePriceField::ProductID) == 13, "CFTDZenqSportClosePriceField::ProductID layout");
static_assert(offsetof(CFTDZenqSportClosePriceField, TradingDay) == 35 && sizeof(CFTDZenqSportClosePriceField::TradingDay) == 9, "CFTDZenqSportClosePriceField::TradingDay layout");
static_assert(offsetof(CFTDZenqSportClosePriceField, UnderlyingInstrID) == 44 && sizeof(CFTDZenqSportClosePriceField::UnderlyingInstrID) == 41, "CFTDZenqSportClosePriceField::UnderlyingInstrID layout");
static_assert(offsetof(CFTDZenqSportClosePriceField, PreClosePrice) == 88 && sizeof(CFTDZenqSportClosePriceField::PreClosePrice) == 8, "CFTDZenqSportClosePriceField::PreClosePrice layout");
static_assert(offsetof(CFTDZenqSportClosePriceField, ProductClass) == 96 && sizeof(CFTDZenqSportClosePriceField::ProductClass) == 1, "CFTDZenqSportClosePriceField::ProductClass layout");

void RegisterField_CFTDZenqSportClosePriceField() {
  BuildFtdDescribe(&CFTDZenqSportClosePriceField::m_Describe, 0x3630, sizeof(CFTDZenqSportClosePriceField), 94, "CFTDZenqSportClosePriceField",
                   "\xB2\xE9\xD1\xAF\xCF\xD6\xBB\xF5\xB1\xEA\xB5\xC4\xD7\xF2\xC8\xD5\xCA\xD5\xC5\xCC\xBC\xDB\xD3\xA6\xB4\xF0", kMembers_CFTDZenqSportClosePriceField, kCopies_CFTDZenqSportClosePriceField);
  REGISTER_FIELD(CFTDZenqSportClosePriceField);
}

// ---- CFTDZenqQryOptionTradeCostField (0x3631)
static constexpr TFieldMember kMembers_CFTDZenqQryOptionTradeCostField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 16, "UserID"},
    {MT_CHARS, 27, 27, 19, "InvestorID"},
    {MT_CHARS, 46, 46, 11, "ExchangeID"},
    {MT_CHARS, 57, 57, 41, "InstrumentID"},
    {MT_CHARS, 98, 98, 1, "HedgeFlag"},
    {MT_DOUBLE, 104, 99, 8, "InputPrice"},
    {MT_DOUBLE, 112, 107, 8, "UnderlyingPrice"},
};
static constexpr TFieldCopy kCopies_CFTDZenqQryOptionTradeCostField[] = {
    {0, 0, 99, 0},
    {104, 99, 8, 8},
    {112, 107, 8, 8},
};
static_assert(sizeof(CFTDZenqQryOptionTradeCostField) == 120, "CFTDZenqQryOptionTradeCostField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqQryOptionTradeCostField) == 115, "CFTDZenqQryOptionTradeCostField wire size");
static_assert(offsetof(CFTDZenqQryOptionTradeCostField, BrokerID) == 0 && sizeof(CFTDZenqQryOptionTradeCostField::BrokerID) == 11, "CFTDZenqQryOptionTradeCostField::BrokerID layout");
static_assert(offsetof(CFTDZenqQryOptionTradeCostField, UserID) == 11 && sizeof(CFTDZenqQryOptionTradeCostField::UserID) == 16, "CFTDZenqQryOptionTradeCostField::UserID layout");
static_assert(offsetof(CFTDZenqQryOptionTradeCostField, InvestorID) == 27 && sizeof(CFTDZenqQryOptionTradeCostField::InvestorID) == 19, "CFTDZenqQryOptionTradeCostField::InvestorID layout");
static_assert(offsetof(CFTDZenqQryOptionTradeCostField, ExchangeID) == 46 && sizeof(CFTDZenqQryOptionTradeCostField::ExchangeID) == 11, "CFTDZenqQryOptionTradeCostField::ExchangeID layout");
static_assert(offsetof(CFTDZenqQryOptionTradeCostField, InstrumentID) == 57 && sizeof(CFTDZenqQryOptionTradeCostField::InstrumentID) == 41, "CFTDZenqQryOptionTradeCostField::InstrumentID layout");
static_assert(offsetof(CFTDZenqQryOptionTradeCostField, HedgeFlag) == 98 && sizeof(CFTDZenqQryOptionTradeCostField::HedgeFlag) == 1, "CFTDZenqQryOptionTradeCostField::HedgeFlag layout");
static_assert(offsetof(CFTDZenqQryOptionTradeCostField, InputPrice) == 104 && sizeof(CFTDZenqQryOptionTradeCostField::InputPrice) == 8, "CFTDZenqQryOptionTradeCostField::InputPrice layout");
static_assert(offsetof(CFTDZenqQryOptionTradeCostField, UnderlyingPrice) == 112 && sizeof(CFTDZenqQryOptionTradeCostField::UnderlyingPrice) == 8, "CFTDZenqQryOptionTradeCostField::UnderlyingPrice layout");

void RegisterField_CFTDZenqQryOptionTradeCostField() {
  BuildFtdDescribe(&CFTDZenqQryOptionTradeCostField::m_Describe, 0x3631, sizeof(CFTDZenqQryOptionTradeCostField), 115, "CFTDZenqQryOptionTradeCostField",
                   "\xC6\xDA\xC8\xA8\xB3\xC9\xBD\xBB\xB3\xC9\xB1\xBE\xB2\xE9\xD1\xAF\xC7\xEB\xC7\xF3", kMembers_CFTDZenqQryOptionTradeCostField, kCopies_CFTDZenqQryOptionTradeCostField);
  REGISTER_FIELD(CFTDZenqQryOptionTradeCostField);
}

// ---- CFTDZenqOptionTradeCostField (0x3632)
static constexpr TFieldMember kMembers_CFTDZenqOptionTradeCostField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 16, "UserID"},
    {MT_CHARS, 27, 27, 19, "InvestorID"},
    {MT_CHARS, 46, 46, 11, "ExchangeID"},
    {MT_CHARS, 57, 57, 41, "InstrumentID"},
    {MT_CHARS, 98, 98, 1, "HedgeFlag"},
    {MT_DOUBLE, 104, 99, 8, "InputPrice"},
    {MT_DOUBLE, 112, 107, 8, "UnderlyingPrice"},
    {MT_DOUBLE, 120, 115, 8, "FixedMargin"},
    {MT_DOUBLE, 128, 123, 8, "MiniMargin"},
    {MT_DOUBLE, 136, 131, 8, "Premium"},
    {MT_DOUBLE, 144, 139, 8, "FixedMarginExchange"},
    {MT_DOUBLE, 152, 147, 8, "MiniMarginExchange"},
};
static constexpr TFieldCopy kCopies_CFTDZenqOptionTradeCostField[] = {
    {0, 0, 99, 0},
    {104, 99, 8, 8},
    {112, 107, 8, 8},
    {120, 115, 8, 8},
    {128, 123, 8, 8},
    {136, 131, 8, 8},
    {144, 139, 8, 8},
    {152, 147, 8, 8},
};
static_assert(sizeof(CFTDZenqOptionTradeCostField) == 160, "CFTDZenqOptionTradeCostField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqOptionTradeCostField) == 155, "CFTDZenqOptionTradeCostField wire size");
static_assert(offsetof(CFTDZenqOptionTradeCostField, BrokerID) == 0 && sizeof(CFTDZenqOptionTradeCostField::BrokerID) == 11, "CFTDZenqOptionTradeCostField::BrokerID layout");
static_assert(offsetof(CFTDZenqOptionTradeCostField, UserID) == 11 && sizeof(CFTDZenqOptionTradeCostField::UserID) == 16, "CFTDZenqOptionTradeCostField::UserID layout");
static_assert(offsetof(CFTDZenqOptionTradeCostField, InvestorID) == 27 && sizeof(CFTDZenqOptionTradeCostField::InvestorID) == 19, "CFTDZenqOptionTradeCostField::InvestorID layout");
static_assert(offsetof(CFTDZenqOptionTradeCostField, ExchangeID) == 46 && sizeof(CFTDZenqOptionTradeCostField::ExchangeID) == 11, "CFTDZenqOptionTradeCostField::ExchangeID layout");
static_assert(offsetof(CFTDZenqOptionTradeCostField, InstrumentID) == 57 && sizeof(CFTDZenqOptionTradeCostField::InstrumentID) == 41, "CFTDZenqOptionTradeCostField::InstrumentID layout");
static_assert(offsetof(CFTDZenqOptionTradeCostField, HedgeFlag) == 98 && sizeof(CFTDZenqOptionTradeCostField::HedgeFlag) == 1, "CFTDZenqOptionTradeCostField::HedgeFlag layout");
static_assert(offsetof(CFTDZenqOptionTradeCostField, InputPrice) == 104 && sizeof(CFTDZenqOptionTradeCostField::InputPrice) == 8, "CFTDZenqOptionTradeCostField::InputPrice layout");
static_assert(offsetof(CFTDZenqOptionTradeCostField, UnderlyingPrice) == 112 && sizeof(CFTDZenqOptionTradeCostField::UnderlyingPrice) == 8, "CFTDZenqOptionTradeCostField::UnderlyingPrice layout");
static_assert(offsetof(CFTDZenqOptionTradeCostField, FixedMargin) == 120 && sizeof(CFTDZenqOptionTradeCostField::FixedMargin) == 8, "CFTDZenqOptionTradeCostField::FixedMargin layout");
static_assert(offsetof(CFTDZenqOptionTradeCostField, MiniMargin) == 128 && sizeof(CFTDZenqOptionTradeCostField::MiniMargin) == 8, "CFTDZenqOptionTradeCostField::MiniMargin layout");
static_assert(offsetof(CFTDZenqOptionTradeCostField, Premium) == 136 && sizeof(CFTDZenqOptionTradeCostField::Premium) == 8, "CFTDZenqOptionTradeCostField::Premium layout");
static_assert(offsetof(CFTDZenqOptionTradeCostField, FixedMarginExchange) == 144 && sizeof(CFTDZenqOptionTradeCostField::FixedMarginExchange) == 8, "CFTDZenqOptionTradeCostField::FixedMarginExchange layout");
static_assert(offsetof(CFTDZenqOptionTradeCostField, MiniMarginExchange) == 152 && sizeof(CFTDZenqOptionTradeCostField::MiniMarginExchange) == 8, "CFTDZenqOptionTradeCostField::MiniMarginExchange layout");

void RegisterField_CFTDZenqOptionTradeCostField() {
  BuildFtdDescribe(&CFTDZenqOptionTradeCostField::m_Describe, 0x3632, sizeof(CFTDZenqOptionTradeCostField), 155, "CFTDZenqOptionTradeCostField",
                   "\xC6\xDA\xC8\xA8\xB3\xC9\xBD\xBB\xB3\xC9\xB1\xBE\xB2\xE9\xD1\xAF\xD3\xA6\xB4\xF0", kMembers_CFTDZenqOptionTradeCostField, kCopies_CFTDZenqOptionTradeCostField);
  REGISTER_FIELD(CFTDZenqOptionTradeCostField);
}

// ---- CFTDZenqQryInputCombActionField (0x3633)
static constexpr TFieldMember kMembers_CFTDZenqQryInputCombActionField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 11, "ExchangeID"},
    {MT_CHARS, 22, 22, 16, "UserID"},
    {MT_CHARS, 38, 38, 19, "InvestorID"},
    {MT_CHARS, 57, 57, 1, "HedgeFlag"},
    {MT_CHARS, 58, 58, 81, "CombInstrumentID"},
    {MT_CHARS, 139, 139, 1, "CombDirection"},
    {MT_CHARS, 140, 140, 1, "Direction"},
    {MT_CHARS, 141, 141, 19, "ClientID"},
};
static constexpr TFieldCopy kCopies_CFTDZenqQryInputCombActionField[] = {
    {0, 0, 160, 0},
};
static_assert(sizeof(CFTDZenqQryInputCombActionField) == 160, "CFTDZenqQryInputCombActionField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqQryInputCombActionField) == 160, "CFTDZenqQryInputCombActionField wire size");
static_assert(offsetof(CFTDZenqQryInputCombActionField, BrokerID) == 0 && sizeof(CFTDZenqQryInputCombActionField::BrokerID) == 11, "CFTDZenqQryInputCombActionField::BrokerID layout");
static_assert(offsetof(CFTDZenqQryInputCombActionField, ExchangeID) == 11 && sizeof(CFTDZenqQryInputCombActionField::ExchangeID) == 11, "CFTDZenqQryInputCombActionField::ExchangeID layout");
static_assert(offsetof(CFTDZenqQryInputCombActionField, UserID) == 22 && sizeof(CFTDZenqQryInputCombActionField::UserID) == 16, "CFTDZenqQryInputCombActionField::UserID layout");
static_assert(offsetof(CFTDZenqQryInputCombActionField, InvestorID) == 38 && sizeof(CFTDZenqQryInputCombActionField::InvestorID) == 19, "CFTDZenqQryInputCombActionField::InvestorID layout");
static_assert(offsetof(CFTDZenqQryInputCombActionField, HedgeFlag) == 57 && sizeof(CFTDZenqQryInputCombActionField::HedgeFlag) == 1, "CFTDZenqQryInputCombActionField::HedgeFlag layout");
static_assert(offsetof(CFTDZenqQryInputCombActionField, CombInstrumentID) == 58 && sizeof(CFTDZenqQryInputCombActionField::CombInstrumentID) == 81, "CFTDZenqQryInputCombActionField::CombInstrumentID layout");
static_assert(offsetof(CFTDZenqQryInputCombActionField, CombDirection) == 139 && sizeof(CFTDZenqQryInputCombActionField::CombDirection) == 1, "CFTDZenqQryInputCombActionField::CombDirection layout");
static_assert(offsetof(CFTDZenqQryInputCombActionField, Direction) == 140 && sizeof(CFTDZenqQryInputCombActionField::Direction) == 1, "CFTDZenqQryInputCombActionField::Direction layout");
static_assert(offsetof(CFTDZenqQryInputCombActionField, ClientID) == 141 && sizeof(CFTDZenqQryInputCombActionField::ClientID) == 19, "CFTDZenqQryInputCombActionField::ClientID layout");

void RegisterField_CFTDZenqQryInputCombActionField() {
  BuildFtdDescribe(&CFTDZenqQryInputCombActionField::m_Describe, 0x3633, sizeof(CFTDZenqQryInputCombActionField), 160, "CFTDZenqQryInputCombActionField",
                   "\xD7\xE9\xBA\xCF\xB2\xF0\xB7\xD6\xC9\xEA\xC7\xEB\xB2\xE9\xD1\xAF\xC7\xEB\xC7\xF3", kMembers_CFTDZenqQryInputCombActionField, kCopies_CFTDZenqQryInputCombActionField);
  REGISTER_FIELD(CFTDZenqQryInputCombActionField);
}

// ---- CFTDZenqQryCombActionField (0x3634)
static constexpr TFieldMember kMembers_CFTDZenqQryCombActionField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 11, "ExchangeID"},
    {MT_CHARS, 22, 22, 16, "UserID"},
    {MT_CHARS, 38, 38, 19, "InvestorID"},
    {MT_CHARS, 57, 57, 1, "HedgeFlag"},
    {MT_CHARS, 58, 58, 81, "CombInstrumentID"},
    {MT_CHARS, 139, 139, 1, "CombDirection"},
    {MT_CHARS, 140, 140, 1, "Direction"},
    {MT_INT32, 144, 141, 4, "CombVolume"},
    {MT_CHARS, 148, 145, 13, "ActionLocalID"},
    {MT_CHARS, 161, 158, 31, "OrderSysID"},
    {MT_CHARS, 192, 189, 1, "CombActionStatus"},
    {MT_CHARS, 193, 190, 19, "ClientID"},
};
static constexpr TFieldCopy kCopies_CFTDZenqQryCombActionField[] = {
    {0, 0, 141, 0},
    {144, 141, 4, 4},
    {148, 145, 64, 0},
};
static_assert(sizeof(CFTDZenqQryCombActionField) == 212, "CFTDZenqQryCombActionField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqQryCombActionField) == 209, "CFTDZenqQryCombActionField wire size");
static_assert(offsetof(CFTDZenqQryCombActionField, BrokerID) == 0 && sizeof(CFTDZenqQryCombActionField::BrokerID) == 11, "CFTDZenqQryCombActionField::BrokerID layout");
static_assert(offsetof(CFTDZenqQryCombActionField, ExchangeID) == 11 && sizeof(CFTDZenqQryCombActionField::ExchangeID) == 11, "CFTDZenqQryCombActionField::ExchangeID layout");
static_assert(offsetof(CFTDZenqQryCombActionField, UserID) == 22 && sizeof(CFTDZenqQryCombActionField::UserID) == 16, "CFTDZenqQryCombActionField::UserID layout");
static_assert(offsetof(CFTDZenqQryCombActionField, InvestorID) == 38 && sizeof(CFTDZenqQryCombActionField::InvestorID) == 19, "CFTDZenqQryCombActionField::InvestorID layout");
static_assert(offsetof(CFTDZenqQryCombActionField, HedgeFlag) == 57 && sizeof(CFTDZenqQryCombActionField::HedgeFlag) == 1, "CFTDZenqQryCombActionField::HedgeFlag layout");
static_assert(offsetof(CFTDZenqQryCombActionField, CombInstrumentID) == 58 && sizeof(CFTDZenqQryCombActionField::CombInstrumentID) == 81, "CFTDZenqQryCombActionField::CombInstrumentID layout");
static_assert(offsetof(CFTDZenqQryCombActionField, CombDirection) == 139 && sizeof(CFTDZenqQryCombActionField::CombDirection) == 1, "CFTDZenqQryCombActionField::CombDirection layout");
static_assert(offsetof(CFTDZenqQryCombActionField, Direction) == 140 && sizeof(CFTDZenqQryCombActionField::Direction) == 1, "CFTDZenqQryCombActionField::Direction layout");
static_assert(offsetof(CFTDZenqQryCombActionField, CombVolume) == 144 && sizeof(CFTDZenqQryCombActionField::CombVolume) == 4, "CFTDZenqQryCombActionField::CombVolume layout");
static_assert(offsetof(CFTDZenqQryCombActionField, ActionLocalID) == 148 && sizeof(CFTDZenqQryCombActionField::ActionLocalID) == 13, "CFTDZenqQryCombActionField::ActionLocalID layout");
static_assert(offsetof(CFTDZenqQryCombActionField, OrderSysID) == 161 && sizeof(CFTDZenqQryCombActionField::OrderSysID) == 31, "CFTDZenqQryCombActionField::OrderSysID layout");
static_assert(offsetof(CFTDZenqQryCombActionField, CombActionStatus) == 192 && sizeof(CFTDZenqQryCombActionField::CombActionStatus) == 1, "CFTDZenqQryCombActionField::CombActionStatus layout");
static_assert(offsetof(CFTDZenqQryCombActionField, ClientID) == 193 && sizeof(CFTDZenqQryCombActionField::ClientID) == 19, "CFTDZenqQryCombActionField::ClientID layout");

void RegisterField_CFTDZenqQryCombActionField() {
  BuildFtdDescribe(&CFTDZenqQryCombActionField::m_Describe, 0x3634, sizeof(CFTDZenqQryCombActionField), 209, "CFTDZenqQryCombActionField",
                   "\xD7\xE9\xBA\xCF\xB2\xF0\xB7\xD6\xC9\xEA\xC7\xEB\xB2\xE9\xD1\xAF\xD3\xA6\xB4\xF0", kMembers_CFTDZenqQryCombActionField, kCopies_CFTDZenqQryCombActionField);
  REGISTER_FIELD(CFTDZenqQryCombActionField);
}

// ---- CFTDZenqQryProductField (0x3635)
static constexpr TFieldMember kMembers_CFTDZenqQryProductField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 11, "ExchangeID"},
    {MT_CHARS, 22, 22, 13, "ProductID"},
    {MT_CHARS, 35, 35, 1, "ProductClass"},
    {MT_CHARS, 36, 36, 1, "ProductType"},
};
static constexpr TFieldCopy kCopies_CFTDZenqQryProductField[] = {
    {0, 0, 37, 0},
};
static_assert(sizeof(CFTDZenqQryProductField) == 37, "CFTDZenqQryProductField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqQryProductField) == 37, "CFTDZenqQryProductField wire size");
static_assert(offsetof(CFTDZenqQryProductField, BrokerID) == 0 && sizeof(CFTDZenqQryProductField::BrokerID) == 11, "CFTDZenqQryProductField::BrokerID layout");
static_assert(offsetof(CFTDZenqQryProductField, ExchangeID) == 11 && sizeof(CFTDZenqQryProductField::ExchangeID) == 11, "CFTDZenqQryProductField::ExchangeID layout");
static_assert(offsetof(CFTDZenqQryProductField, ProductID) == 22 && sizeof(CFTDZenqQryProductField::ProductID) == 13, "CFTDZenqQryProductField::ProductID layout");
static_assert(offsetof(CFTDZenqQryProductField, ProductClass) == 35 && sizeof(CFTDZenqQryProductField::ProductClass) == 1, "CFTDZenqQryProductField::ProductClass layout");
static_assert(offsetof(CFTDZenqQryProductField, ProductType) == 36 && sizeof(CFTDZenqQryProductField::ProductType) == 1, "CFTDZenqQryProductField::ProductType layout");

void RegisterField_CFTDZenqQryProductField() {
  BuildFtdDescribe(&CFTDZenqQryProductField::m_Describe, 0x3635, sizeof(CFTDZenqQryProductField), 37, "CFTDZenqQryProductField",
                   "\xB2\xFA\xC6\xB7\xD0\xC5\xCF\xA2\xB2\xE9\xD1\xAF\xC7\xEB\xC7\xF3", kMembers_CFTDZenqQryProductField, kCopies_CFTDZenqQryProductField);
  REGISTER_FIELD(CFTDZenqQryProductField);
}

// ---- CFTDZenqProductField (0x3636)
static constexpr TFieldMember kMembers_CFTDZenqProductField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 11, "ExchangeID"},
    {MT_CHARS, 22, 22, 13, "ProductID"},
    {MT_CHARS, 35, 35, 1, "ProductClass"},
    {MT_CHARS, 36, 36, 1, "ProductType"},
    {MT_CHARS, 37, 37, 41, "ProductName"},
    {MT_CHARS, 78, 78, 1, "ProductStatus"},
    {MT_CHARS, 79, 79, 5, "Currency"},
    {MT_INT32, 84, 84, 4, "VolumeMultiple"},
};
static constexpr TFieldCopy kCopies_CFTDZenqProductField[] = {
    {0, 0, 84, 0},
    {84, 84, 4, 4},
};
static_assert(sizeof(CFTDZenqProductField) == 88, "CFTDZenqProductField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqProductField) == 88, "CFTDZenqProductField wire size");
static_assert(offsetof(CFTDZenqProductField, BrokerID) == 0 && sizeof(CFTDZenqProductField::BrokerID) == 11, "CFTDZenqProductField::BrokerID layout");
static_assert(offsetof(CFTDZenqProductField, ExchangeID) == 11 && sizeof(CFTDZenqProductField::ExchangeID) == 11, "CFTDZenqProductField::ExchangeID layout");
static_assert(offsetof(CFTDZenqProductField, ProductID) == 22 && sizeof(CFTDZenqProductField::ProductID) == 13, "CFTDZenqProductField::ProductID layout");
static_assert(offsetof(CFTDZenqProductField, ProductClass) == 35 && sizeof(CFTDZenqProductField::ProductClass) == 1, "CFTDZenqProductField::ProductClass layout");
static_assert(offsetof(CFTDZenqProductField, ProductType) == 36 && sizeof(CFTDZenqProductField::ProductType) == 1, "CFTDZenqProductField::ProductType layout");
static_assert(offsetof(CFTDZenqProductField, ProductName) == 37 && sizeof(CFTDZenqProductField::ProductName) == 41, "CFTDZenqProductField::ProductName layout");
static_assert(offsetof(CFTDZenqProductField, ProductStatus) == 78 && sizeof(CFTDZenqProductField::ProductStatus) == 1, "CFTDZenqProductField::ProductStatus layout");
static_assert(offsetof(CFTDZenqProductField, Currency) == 79 && sizeof(CFTDZenqProductField::Currency) == 5, "CFTDZenqProductField::Currency layout");
static_assert(offsetof(CFTDZenqProductField, VolumeMultiple) == 84 && sizeof(CFTDZenqProductField::VolumeMultiple) == 4, "CFTDZenqProductField::VolumeMultiple layout");

void RegisterField_CFTDZenqProductField() {
  BuildFtdDescribe(&CFTDZenqProductField::m_Describe, 0x3636, sizeof(CFTDZenqProductField), 88, "CFTDZenqProductField",
                   "\xB2\xFA\xC6\xB7\xD0\xC5\xCF\xA2\xB2\xE9\xD1\xAF\xD3\xA6\xB4\xF0", kMembers_CFTDZenqProductField, kCopies_CFTDZenqProductField);
  REGISTER_FIELD(CFTDZenqProductField);
}

// ---- CFTDZenqProductStatusField (0x3637)
static constexpr TFieldMember kMembers_CFTDZenqProductStatusField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 11, "ExchangeID"},
    {MT_CHARS, 22, 22, 13, "ProductID"},
    {MT_CHARS, 35, 35, 41, "ProductName"},
    {MT_CHARS, 76, 76, 1, "ProductStatus"},
    {MT_CHARS, 77, 77, 5, "Currency"},
    {MT_CHARS, 82, 82, 1, "ProductClass"},
    {MT_INT32, 84, 83, 4, "VolumeMultiple"},
    {MT_CHARS, 88, 87, 1, "ProductType"},
};
static constexpr TFieldCopy kCopies_CFTDZenqProductStatusField[] = {
    {0, 0, 83, 0},
    {84, 83, 4, 4},
    {88, 87, 1, 0},
};
static_assert(sizeof(CFTDZenqProductStatusField) == 92, "CFTDZenqProductStatusField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqProductStatusField) == 88, "CFTDZenqProductStatusField wire size");
static_assert(offsetof(CFTDZenqProductStatusField, BrokerID) == 0 && sizeof(CFTDZenqProductStatusField::BrokerID) == 11, "CFTDZenqProductStatusField::BrokerID layout");
static_assert(offsetof(CFTDZenqProductStatusField, ExchangeID) == 11 && sizeof(CFTDZenqProductStatusField::ExchangeID) == 11, "CFTDZenqProductStatusField::ExchangeID layout");
static_assert(offsetof(CFTDZenqProductStatusField, ProductID) == 22 && sizeof(CFTDZenqProductStatusField::ProductID) == 13, "CFTDZenqProductStatusField::ProductID layout");
static_assert(offsetof(CFTDZenqProductStatusField, ProductName) == 35 && sizeof(CFTDZenqProductStatusField::ProductName) == 41, "CFTDZenqProductStatusField::ProductName layout");
static_assert(offsetof(CFTDZenqProductStatusField, ProductStatus) == 76 && sizeof(CFTDZenqProductStatusField::ProductStatus) == 1, "CFTDZenqProductStatusField::ProductStatus layout");
static_assert(offsetof(CFTDZenqProductStatusField, Currency) == 77 && sizeof(CFTDZenqProductStatusField::Currency) == 5, "CFTDZenqProductStatusField::Currency layout");
static_assert(offsetof(CFTDZenqProductStatusField, ProductClass) == 82 && sizeof(CFTDZenqProductStatusField::ProductClass) == 1, "CFTDZenqProductStatusField::ProductClass layout");
static_assert(offsetof(CFTDZenqProductStatusField, VolumeMultiple) == 84 && sizeof(CFTDZenqProductStatusField::VolumeMultiple) == 4, "CFTDZenqProductStatusField::VolumeMultiple layout");
static_assert(offsetof(CFTDZenqProductStatusField, ProductType) == 88 && sizeof(CFTDZenqProductStatusField::ProductType) == 1, "CFTDZenqProductStatusField::ProductType layout");

void RegisterField_CFTDZenqProductStatusField() {
  BuildFtdDescribe(&CFTDZenqProductStatusField::m_Describe, 0x3637, sizeof(CFTDZenqProductStatusField), 88, "CFTDZenqProductStatusField",
                   "\xB2\xFA\xC6\xB7\xD7\xB4\xCC\xAC\xCD\xC6\xCB\xCD\xBD\xD3\xBF\xDA", kMembers_CFTDZenqProductStatusField, kCopies_CFTDZenqProductStatusField);
  REGISTER_FIELD(CFTDZenqProductStatusField);
}

// ---- CFTDZenqQryExecSelfCloseField (0x3638)
static constexpr TFieldMember kMembers_CFTDZenqQryExecSelfCloseField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 11, "ExchangeID"},
    {MT_CHARS, 22, 22, 16, "UserID"},
    {MT_CHARS, 38, 38, 19, "InvestorID"},
    {MT_CHARS, 57, 57, 41, "InstrumentID"},
    {MT_CHARS, 98, 98, 1, "ActiveFlag"},
    {MT_CHARS, 99, 99, 1, "SelfCloseFlag"},
    {MT_CHARS, 100, 100, 9, "InsertTimeStart"},
    {MT_CHARS, 109, 109, 9, "InsertTimeEnd"},
    {MT_CHARS, 118, 118, 19, "ClientID"},
};
static constexpr TFieldCopy kCopies_CFTDZenqQryExecSelfCloseField[] = {
    {0, 0, 137, 0},
};
static_assert(sizeof(CFTDZenqQryExecSelfCloseField) == 137, "CFTDZenqQryExecSelfCloseField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqQryExecSelfCloseField) == 137, "CFTDZenqQryExecSelfCloseField wire size");
static_assert(offsetof(CFTDZenqQryExecSelfCloseField, BrokerID) == 0 && sizeof(CFTDZenqQryExecSelfCloseField::BrokerID) == 11, "CFTDZenqQryExecSelfCloseField::BrokerID layout");
static_assert(offsetof(CFTDZenqQryExecSelfCloseField, ExchangeID) == 11 && sizeof(CFTDZenqQryExecSelfCloseField::ExchangeID) == 11, "CFTDZenqQryExecSelfCloseField::ExchangeID layout");
static_assert(offsetof(CFTDZenqQryExecSelfCloseField, UserID) == 22 && sizeof(CFTDZenqQryExecSelfCloseField::UserID) == 16, "CFTDZenqQryExecSelfCloseField::UserID layout");
static_assert(offsetof(CFTDZenqQryExecSelfCloseField, InvestorID) == 38 && sizeof(CFTDZenqQryExecSelfCloseField::InvestorID) == 19, "CFTDZenqQryExecSelfCloseField::InvestorID layout");
static_assert(offsetof(CFTDZenqQryExecSelfCloseField, InstrumentID) == 57 && sizeof(CFTDZenqQryExecSelfCloseField::InstrumentID) == 41, "CFTDZenqQryExecSelfCloseField::InstrumentID layout");
static_assert(offsetof(CFTDZenqQryExecSelfCloseField, ActiveFlag) == 98 && sizeof(CFTDZenqQryExecSelfCloseField::ActiveFlag) == 1, "CFTDZenqQryExecSelfCloseField::ActiveFlag layout");
static_assert(offsetof(CFTDZenqQryExecSelfCloseField, SelfCloseFlag) == 99 && sizeof(CFTDZenqQryExecSelfCloseField::SelfCloseFlag) == 1, "CFTDZenqQryExecSelfCloseField::SelfCloseFlag layout");
static_assert(offsetof(CFTDZenqQryExecSelfCloseField, InsertTimeStart) == 100 && sizeof(CFTDZenqQryExecSelfCloseField::InsertTimeStart) == 9, "CFTDZenqQryExecSelfCloseField::InsertTimeStart layout");
static_assert(offsetof(CFTDZenqQryExecSelfCloseField, InsertTimeEnd) == 109 && sizeof(CFTDZenqQryExecSelfCloseField::InsertTimeEnd) == 9, "CFTDZenqQryExecSelfCloseField::InsertTimeEnd layout");
static_assert(offsetof(CFTDZenqQryExecSelfCloseField, ClientID) == 118 && sizeof(CFTDZenqQryExecSelfCloseField::ClientID) == 19, "CFTDZenqQryExecSelfCloseField::ClientID layout");

void RegisterField_CFTDZenqQryExecSelfCloseField() {
  BuildFtdDescribe(&CFTDZenqQryExecSelfCloseField::m_Describe, 0x3638, sizeof(CFTDZenqQryExecSelfCloseField), 137, "CFTDZenqQryExecSelfCloseField",
                   "\xC6\xDA\xC8\xA8\xB6\xD4\xB3\xE5\xC9\xE8\xD6\xC3\xB2\xE9\xD1\xAF\xBD\xD3\xBF\xDA", kMembers_CFTDZenqQryExecSelfCloseField, kCopies_CFTDZenqQryExecSelfCloseField);
  REGISTER_FIELD(CFTDZenqQryExecSelfCloseField);
}

// ---- CFTDZenqAPIInputMarginCombCancelField (0x3639)
static constexpr TFieldMember kMembers_CFTDZenqAPIInputMarginCombCancelField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 11, "ExchangeID"},
    {MT_CHARS, 22, 22, 31, "OrderSysID"},
    {MT_CHARS, 53, 53, 19, "InvestorID"},
    {MT_CHARS, 72, 72, 16, "UserID"},
    {MT_CHARS, 88, 88, 21, "CancelUserActionLocalID"},
    {MT_CHARS, 109, 109, 81, "CombInstrumentID"},
    {MT_CHARS, 190, 190, 19, "ClientID"},
};
static constexpr TFieldCopy kCopies_CFTDZenqAPIInputMarginCombCancelField[] = {
    {0, 0, 209, 0},
};
static_assert(sizeof(CFTDZenqAPIInputMarginCombCancelField) == 209, "CFTDZenqAPIInputMarginCombCancelField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqAPIInputMarginCombCancelField) == 209, "CFTDZenqAPIInputMarginCombCancelField wire size");
static_assert(offsetof(CFTDZenqAPIInputMarginCombCancelField, BrokerID) == 0 && sizeof(CFTDZenqAPIInputMarginCombCancelField::BrokerID) == 11, "CFTDZenqAPIInputMarginCombCancelField::BrokerID layout");
static_assert(offsetof(CFTDZenqAPIInputMarginCombCancelField, ExchangeID) == 11 && sizeof(CFTDZenqAPIInputMarginCombCancelField::ExchangeID) == 11, "CFTDZenqAPIInputMarginCombCancelField::ExchangeID layout");
static_assert(offsetof(CFTDZenqAPIInputMarginCombCancelField, OrderSysID) == 22 && sizeof(CFTDZenqAPIInputMarginCombCancelField::OrderSysID) == 31, "CFTDZenqAPIInputMarginCombCancelField::OrderSysID layout");
static_assert(offsetof(CFTDZenqAPIInputMarginCombCancelField, InvestorID) == 53 && sizeof(CFTDZenqAPIInputMarginCombCancelField::InvestorID) == 19, "CFTDZenqAPIInputMarginCombCancelField::InvestorID layout");
static_assert(offsetof(CFTDZenqAPIInputMarginCombCancelField, UserID) == 72 && sizeof(CFTDZenqAPIInputMarginCombCancelField::UserID) == 16, "CFTDZenqAPIInputMarginCombCancelField::UserID layout");
static_assert(offsetof(CFTDZenqAPIInputMarginCombCancelField, CancelUserActionLocalID) == 88 && sizeof(CFTDZenqAPIInputMarginCombCancelField::CancelUserActionLocalID) == 21, "CFTDZenqAPIInputMarginCombCancelField::CancelUserActionLocalID layout");
static_assert(offsetof(CFTDZenqAPIInputMarginCombCancelField, CombInstrumentID) == 109 && sizeof(CFTDZenqAPIInputMarginCombCancelField::CombInstrumentID) == 81, "CFTDZenqAPIInputMarginCombCancelField::CombInstrumentID layout");
static_assert(offsetof(CFTDZenqAPIInputMarginCombCancelField, ClientID) == 190 && sizeof(CFTDZenqAPIInputMarginCombCancelField::ClientID) == 19, "CFTDZenqAPIInputMarginCombCancelField::ClientID layout");

void RegisterField_CFTDZenqAPIInputMarginCombCancelField() {
  BuildFtdDescribe(&CFTDZenqAPIInputMarginCombCancelField::m_Describe, 0x3639, sizeof(CFTDZenqAPIInputMarginCombCancelField), 209, "CFTDZenqAPIInputMarginCombCancelField",
                   "\xD7\xE9\xBA\xCF\xC9\xEA\xC7\xEB\xB3\xB7\xCF\xFA", kMembers_CFTDZenqAPIInputMarginCombCancelField, kCopies_CFTDZenqAPIInputMarginCombCancelField);
  REGISTER_FIELD(CFTDZenqAPIInputMarginCombCancelField);
}

// ---- CFTDZenqAPIMarginCombCancelField (0x363A)
static constexpr TFieldMember kMembers_CFTDZenqAPIMarginCombCancelField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 11, "ExchangeID"},
    {MT_CHARS, 22, 22, 31, "OrderSysID"},
    {MT_CHARS, 53, 53, 19, "InvestorID"},
    {MT_CHARS, 72, 72, 16, "UserID"},
    {MT_CHARS, 88, 88, 21, "CancelUserActionLocalID"},
    {MT_CHARS, 109, 109, 81, "CombInstrumentID"},
    {MT_CHARS, 190, 190, 19, "ClientID"},
    {MT_CHARS, 209, 209, 1, "HedgeFlag"},
    {MT_CHARS, 210, 210, 1, "Direction"},
    {MT_CHARS, 211, 211, 1, "CombDirection"},
    {MT_INT32, 212, 212, 4, "CombVolume"},
    {MT_CHARS, 216, 216, 1, "CombActionStatus"},
};
static constexpr TFieldCopy kCopies_CFTDZenqAPIMarginCombCancelField[] = {
    {0, 0, 212, 0},
    {212, 212, 4, 4},
    {216, 216, 1, 0},
};
static_assert(sizeof(CFTDZenqAPIMarginCombCancelField) == 220, "CFTDZenqAPIMarginCombCancelField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqAPIMarginCombCancelField) == 217, "CFTDZenqAPIMarginCombCancelField wire size");
static_assert(offsetof(CFTDZenqAPIMarginCombCancelField, BrokerID) == 0 && sizeof(CFTDZenqAPIMarginCombCancelField::BrokerID) == 11, "CFTDZenqAPIMarginCombCancelField::BrokerID layout");
static_assert(offsetof(CFTDZenqAPIMarginCombCancelField, ExchangeID) == 11 && sizeof(CFTDZenqAPIMarginCombCancelField::ExchangeID) == 11, "CFTDZenqAPIMarginCombCancelField::ExchangeID layout");
static_assert(offsetof(CFTDZenqAPIMarginCombCancelField, OrderSysID) == 22 && sizeof(CFTDZenqAPIMarginCombCancelField::OrderSysID) == 31, "CFTDZenqAPIMarginCombCancelField::OrderSysID layout");
static_assert(offsetof(CFTDZenqAPIMarginCombCancelField, InvestorID) == 53 && sizeof(CFTDZenqAPIMarginCombCancelField::InvestorID) == 19, "CFTDZenqAPIMarginCombCancelField::InvestorID layout");
static_assert(offsetof(CFTDZenqAPIMarginCombCancelField, UserID) == 72 && sizeof(CFTDZenqAPIMarginCombCancelField::UserID) == 16, "CFTDZenqAPIMarginCombCancelField::UserID layout");
static_assert(offsetof(CFTDZenqAPIMarginCombCancelField, CancelUserActionLocalID) == 88 && sizeof(CFTDZenqAPIMarginCombCancelField::CancelUserActionLocalID) == 21, "CFTDZenqAPIMarginCombCancelField::CancelUserActionLocalID layout");
static_assert(offsetof(CFTDZenqAPIMarginCombCancelField, CombInstrumentID) == 109 && sizeof(CFTDZenqAPIMarginCombCancelField::CombInstrumentID) == 81, "CFTDZenqAPIMarginCombCancelField::CombInstrumentID layout");
static_assert(offsetof(CFTDZenqAPIMarginCombCancelField, ClientID) == 190 && sizeof(CFTDZenqAPIMarginCombCancelField::ClientID) == 19, "CFTDZenqAPIMarginCombCancelField::ClientID layout");
static_assert(offsetof(CFTDZenqAPIMarginCombCancelField, HedgeFlag) == 209 && sizeof(CFTDZenqAPIMarginCombCancelField::HedgeFlag) == 1, "CFTDZenqAPIMarginCombCancelField::HedgeFlag layout");
static_assert(offsetof(CFTDZenqAPIMarginCombCancelField, Direction) == 210 && sizeof(CFTDZenqAPIMarginCombCancelField::Direction) == 1, "CFTDZenqAPIMarginCombCancelField::Direction layout");
static_assert(offsetof(CFTDZenqAPIMarginCombCancelField, CombDirection) == 211 && sizeof(CFTDZenqAPIMarginCombCancelField::CombDirection) == 1, "CFTDZenqAPIMarginCombCancelField::CombDirection layout");
static_assert(offsetof(CFTDZenqAPIMarginCombCancelField, CombVolume) == 212 && sizeof(CFTDZenqAPIMarginCombCancelField::CombVolume) == 4, "CFTDZenqAPIMarginCombCancelField::CombVolume layout");
static_assert(offsetof(CFTDZenqAPIMarginCombCancelField, CombActionStatus) == 216 && sizeof(CFTDZenqAPIMarginCombCancelField::CombActionStatus) == 1, "CFTDZenqAPIMarginCombCancelField::CombActionStatus layout");

void RegisterField_CFTDZenqAPIMarginCombCancelField() {
  BuildFtdDescribe(&CFTDZenqAPIMarginCombCancelField::m_Describe, 0x363A, sizeof(CFTDZenqAPIMarginCombCancelField), 217, "CFTDZenqAPIMarginCombCancelField",
                   "\xD7\xE9\xBA\xCF\xC9\xEA\xC7\xEB\xB3\xB7\xCF\xFA\xD3\xA6\xB4\xF0", kMembers_CFTDZenqAPIMarginCombCancelField, kCopies_CFTDZenqAPIMarginCombCancelField);
  REGISTER_FIELD(CFTDZenqAPIMarginCombCancelField);
}

// ---- CFTDZenqInvestorAccountProfitChangeField (0x363B)
static constexpr TFieldMember kMembers_CFTDZenqInvestorAccountProfitChangeField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 19, "InvestorID"},
    {MT_CHARS, 30, 30, 13, "AccountID"},
    {MT_CHARS, 43, 43, 5, "Currency"},
    {MT_DOUBLE, 48, 48, 8, "Margin"},
    {MT_DOUBLE, 56, 56, 8, "LongMargin"},
    {MT_DOUBLE, 64, 64, 8, "ShortMargin"},
    {MT_DOUBLE, 72, 72, 8, "LongOptionMarketValue"},
    {MT_DOUBLE, 80, 80, 8, "ShortOptionMarketValue"},
    {MT_DOUBLE, 88, 88, 8, "MarketValue"},
    {MT_DOUBLE, 96, 96, 8, "WithdrawAllowed"},
    {MT_DOUBLE, 104, 104, 8, "Risk"},
    {MT_DOUBLE, 112, 112, 8, "DynamicRights"},
    {MT_DOUBLE, 120, 120, 8, "Available"},
    {MT_DOUBLE, 128, 128, 8, "PositionProfit"},
    {MT_DOUBLE, 136, 136, 8, "PositionProfitByDeal"},
    {MT_CHARS, 144, 144, 16, "UserID"},
};
static constexpr TFieldCopy kCopies_CFTDZenqInvestorAccountProfitChangeField[] = {
    {0, 0, 48, 0},
    {48, 48, 8, 8},
    {56, 56, 8, 8},
    {64, 64, 8, 8},
    {72, 72, 8, 8},
    {80, 80, 8, 8},
    {88, 88, 8, 8},
    {96, 96, 8, 8},
    {104, 104, 8, 8},
    {112, 112, 8, 8},
    {120, 120, 8, 8},
    {128, 128, 8, 8},
    {136, 136, 8, 8},
    {144, 144, 16, 0},
};
static_assert(sizeof(CFTDZenqInvestorAccountProfitChangeField) == 160, "CFTDZenqInvestorAccountProfitChangeField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqInvestorAccountProfitChangeField) == 160, "CFTDZenqInvestorAccountProfitChangeField wire size");
static_assert(offsetof(CFTDZenqInvestorAccountProfitChangeField, BrokerID) == 0 && sizeof(CFTDZenqInvestorAccountProfitChangeField::BrokerID) == 11, "CFTDZenqInvestorAccountProfitChangeField::BrokerID layout");
static_assert(offsetof(CFTDZenqInvestorAccountProfitChangeField, InvestorID) == 11 && sizeof(CFTDZenqInvestorAccountProfitChangeField::InvestorID) == 19, "CFTDZenqInvestorAccountProfitChangeField::InvestorID layout");
static_assert(offsetof(CFTDZenqInvestorAccountProfitChangeField, AccountID) == 30 && sizeof(CFTDZenqInvestorAccountProfitChangeField::AccountID) == 13, "CFTDZenqInvestorAccountProfitChangeField::AccountID layout");
static_assert(offsetof(CFTDZenqInvestorAccountProfitChangeField, Currency) == 43 && sizeof(CFTDZenqInvestorAccountProfitChangeField::Currency) == 5, "CFTDZenqInvestorAccountProfitChangeField::Currency layout");
static_assert(offsetof(CFTDZenqInvestorAccountProfitChangeField, Margin) == 48 && sizeof(CFTDZenqInvestorAccountProfitChangeField::Margin) == 8, "CFTDZenqInvestorAccountProfitChangeField::Margin layout");
static_assert(offsetof(CFTDZenqInvestorAccountProfitChangeField, LongMargin) == 56 && sizeof(CFTDZenqInvestorAccountProfitChangeField::LongMargin) == 8, "CFTDZenqInvestorAccountProfitChangeField::LongMargin layout");
static_assert(offsetof(CFTDZenqInvestorAccountProfitChangeField, ShortMargin) == 64 && sizeof(CFTDZenqInvestorAccountProfitChangeField::ShortMargin) == 8, "CFTDZenqInvestorAccountProfitChangeField::ShortMargin layout");
static_assert(offsetof(CFTDZenqInvestorAccountProfitChangeField, LongOptionMarketValue) == 72 && sizeof(CFTDZenqInvestorAccountProfitChangeField::LongOptionMarketValue) == 8, "CFTDZenqInvestorAccountProfitChangeField::LongOptionMarketValue layout");
static_assert(offsetof(CFTDZenqInvestorAccountProfitChangeField, ShortOptionMarketValue) == 80 && sizeof(CFTDZenqInvestorAccountProfitChangeField::ShortOptionMarketValue) == 8, "CFTDZenqInvestorAccountProfitChangeField::ShortOptionMarketValue layout");
static_assert(offsetof(CFTDZenqInvestorAccountProfitChangeField, MarketValue) == 88 && sizeof(CFTDZenqInvestorAccountProfitChangeField::MarketValue) == 8, "CFTDZenqInvestorAccountProfitChangeField::MarketValue layout");
static_assert(offsetof(CFTDZenqInvestorAccountProfitChangeField, WithdrawAllowed) == 96 && sizeof(CFTDZenqInvestorAccountProfitChangeField::WithdrawAllowed) == 8, "CFTDZenqInvestorAccountProfitChangeField::WithdrawAllowed layout");
static_assert(offsetof(CFTDZenqInvestorAccountProfitChangeField, Risk) == 104 && sizeof(CFTDZenqInvestorAccountProfitChangeField::Risk) == 8, "CFTDZenqInvestorAccountProfitChangeField::Risk layout");
static_assert(offsetof(CFTDZenqInvestorAccountProfitChangeField, DynamicRights) == 112 && sizeof(CFTDZenqInvestorAccountProfitChangeField::DynamicRights) == 8, "CFTDZenqInvestorAccountProfitChangeField::DynamicRights layout");
static_assert(offsetof(CFTDZenqInvestorAccountProfitChangeField, Available) == 120 && sizeof(CFTDZenqInvestorAccountProfitChangeField::Available) == 8, "CFTDZenqInvestorAccountProfitChangeField::Available layout");
static_assert(offsetof(CFTDZenqInvestorAccountProfitChangeField, PositionProfit) == 128 && sizeof(CFTDZenqInvestorAccountProfitChangeField::PositionProfit) == 8, "CFTDZenqInvestorAccountProfitChangeField::PositionProfit layout");
static_assert(offsetof(CFTDZenqInvestorAccountProfitChangeField, PositionProfitByDeal) == 136 && sizeof(CFTDZenqInvestorAccountProfitChangeField::PositionProfitByDeal) == 8, "CFTDZenqInvestorAccountProfitChangeField::PositionProfitByDeal layout");
static_assert(offsetof(CFTDZenqInvestorAccountProfitChangeField, UserID) == 144 && sizeof(CFTDZenqInvestorAccountProfitChangeField::UserID) == 16, "CFTDZenqInvestorAccountProfitChangeField::UserID layout");

void RegisterField_CFTDZenqInvestorAccountProfitChangeField() {
  BuildFtdDescribe(&CFTDZenqInvestorAccountProfitChangeField::m_Describe, 0x363B, sizeof(CFTDZenqInvestorAccountProfitChangeField), 160, "CFTDZenqInvestorAccountProfitChangeField",
                   "\xD7\xCA\xBD\xF0\xB8\xA1\xB6\xAF\xD3\xAF\xBF\xF7\xB1\xE4\xBB\xAF", kMembers_CFTDZenqInvestorAccountProfitChangeField, kCopies_CFTDZenqInvestorAccountProfitChangeField);
  REGISTER_FIELD(CFTDZenqInvestorAccountProfitChangeField);
}

// ---- CFTDZenqClientPositionProfitChangeField (0x363C)
static constexpr TFieldMember kMembers_CFTDZenqClientPositionProfitChangeField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 19, "InvestorID"},
    {MT_CHARS, 30, 30, 19, "ClientID"},
    {MT_CHARS, 49, 49, 41, "InstrumentID"},
    {MT_CHARS, 90, 90, 1, "Direction"},
    {MT_CHARS, 91, 91, 1, "HedgeFlag"},
    {MT_CHARS, 92, 92, 11, "ExchangeID"},
    {MT_CHARS, 103, 103, 5, "Currency"},
    {MT_DOUBLE, 112, 108, 8, "UsedMargin"},
    {MT_DOUBLE, 120, 116, 8, "LegUsedMargin"},
    {MT_DOUBLE, 128, 124, 8, "CombUsedMargin"},
    {MT_DOUBLE, 136, 132, 8, "PositionProfitBySettl"},
    {MT_DOUBLE, 144, 140, 8, "PositionProfitByDeal"},
    {MT_DOUBLE, 152, 148, 8, "OptMarketValue"},
    {MT_DOUBLE, 160, 156, 8, "TASPositionCost"},
    {MT_INT32, 168, 164, 4, "TASPosition"},
    {MT_DOUBLE, 176, 168, 8, "InOutTheMoneyValue"},
    {MT_CHARS, 184, 176, 16, "UserID"},
};
static constexpr TFieldCopy kCopies_CFTDZenqClientPositionProfitChangeField[] = {
    {0, 0, 108, 0},
    {112, 108, 8, 8},
    {120, 116, 8, 8},
    {128, 124, 8, 8},
    {136, 132, 8, 8},
    {144, 140, 8, 8},
    {152, 148, 8, 8},
    {160, 156, 8, 8},
    {168, 164, 4, 4},
    {176, 168, 8, 8},
    {184, 176, 16, 0},
};
static_assert(sizeof(CFTDZenqClientPositionProfitChangeField) == 200, "CFTDZenqClientPositionProfitChangeField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqClientPositionProfitChangeField) == 192, "CFTDZenqClientPositionProfitChangeField wire size");
static_assert(offsetof(CFTDZenqClientPositionProfitChangeField, BrokerID) == 0 && sizeof(CFTDZenqClientPositionProfitChangeField::BrokerID) == 11, "CFTDZenqClientPositionProfitChangeField::BrokerID layout");
static_assert(offsetof(CFTDZenqClientPositionProfitChangeField, InvestorID) == 11 && sizeof(CFTDZenqClientPositionProfitChangeField::InvestorID) == 19, "CFTDZenqClientPositionProfitChangeField::InvestorID layout");
static_assert(offsetof(CFTDZenqClientPositionProfitChangeField, ClientID) == 30 && sizeof(CFTDZenqClientPositionProfitChangeField::ClientID) == 19, "CFTDZenqClientPositionProfitChangeField::ClientID layout");
static_assert(offsetof(CFTDZenqClientPositionProfitChangeField, InstrumentID) == 49 && sizeof(CFTDZenqClientPositionProfitChangeField::InstrumentID) == 41, "CFTDZenqClientPositionProfitChangeField::InstrumentID layout");
static_assert(offsetof(CFTDZenqClientPositionProfitChangeField, Direction) == 90 && sizeof(CFTDZenqClientPositionProfitChangeField::Direction) == 1, "CFTDZenqClientPositionProfitChangeField::Direction layout");
static_assert(offsetof(CFTDZenqClientPositionProfitChangeField, HedgeFlag) == 91 && sizeof(CFTDZenqClientPositionProfitChangeField::HedgeFlag) == 1, "CFTDZenqClientPositionProfitChangeField::HedgeFlag layout");
static_assert(offsetof(CFTDZenqClientPositionProfitChangeField, ExchangeID) == 92 && sizeof(CFTDZenqClientPositionProfitChangeField::ExchangeID) == 11, "CFTDZenqClientPositionProfitChangeField::ExchangeID layout");
static_assert(offsetof(CFTDZenqClientPositionProfitChangeField, Currency) == 103 && sizeof(CFTDZenqClientPositionProfitChangeField::Currency) == 5, "CFTDZenqClientPositionProfitChangeField::Currency layout");
static_assert(offsetof(CFTDZenqClientPositionProfitChangeField, UsedMargin) == 112 && sizeof(CFTDZenqClientPositionProfitChangeField::UsedMargin) == 8, "CFTDZenqClientPositionProfitChangeField::UsedMargin layout");
static_assert(offsetof(CFTDZenqClientPositionProfitChangeField, LegUsedMargin) == 120 && sizeof(CFTDZenqClientPositionProfitChangeField::LegUsedMargin) == 8, "CFTDZenqClientPositionProfitChangeField::LegUsedMargin layout");
static_assert(offsetof(CFTDZenqClientPositionProfitChangeField, CombUsedMargin) == 128 && sizeof(CFTDZenqClientPositionProfitChangeField::CombUsedMargin) == 8, "CFTDZenqClientPositionProfitChangeField::CombUsedMargin layout");
static_assert(offsetof(CFTDZenqClientPositionProfitChangeField, PositionProfitBySettl) == 136 && sizeof(CFTDZenqClientPositionProfitChangeField::PositionProfitBySettl) == 8, "CFTDZenqClientPositionProfitChangeField::PositionProfitBySettl layout");
static_assert(offsetof(CFTDZenqClientPositionProfitChangeField, PositionProfitByDeal) == 144 && sizeof(CFTDZenqClientPositionProfitChangeField::PositionProfitByDeal) == 8, "CFTDZenqClientPositionProfitChangeField::PositionProfitByDeal layout");
static_assert(offsetof(CFTDZenqClientPositionProfitChangeField, OptMarketValue) == 152 && sizeof(CFTDZenqClientPositionProfitChangeField::OptMarketValue) == 8, "CFTDZenqClientPositionProfitChangeField::OptMarketValue layout");
static_assert(offsetof(CFTDZenqClientPositionProfitChangeField, TASPositionCost) == 160 && sizeof(CFTDZenqClientPositionProfitChangeField::TASPositionCost) == 8, "CFTDZenqClientPositionProfitChangeField::TASPositionCost layout");
static_assert(offsetof(CFTDZenqClientPositionProfitChangeField, TASPosition) == 168 && sizeof(CFTDZenqClientPositionProfitChangeField::TASPosition) == 4, "CFTDZenqClientPositionProfitChangeField::TASPosition layout");
static_assert(offsetof(CFTDZenqClientPositionProfitChangeField, InOutTheMoneyValue) == 176 && sizeof(CFTDZenqClientPositionProfitChangeField::InOutTheMoneyValue) == 8, "CFTDZenqClientPositionProfitChangeField::InOutTheMoneyValue layout");
static_assert(offsetof(CFTDZenqClientPositionProfitChangeField, UserID) == 184 && sizeof(CFTDZenqClientPositionProfitChangeField::UserID) == 16, "CFTDZenqClientPositionProfitChangeField::UserID layout");

void RegisterField_CFTDZenqClientPositionProfitChangeField() {
  BuildFtdDescribe(&CFTDZenqClientPositionProfitChangeField::m_Describe, 0x363C, sizeof(CFTDZenqClientPositionProfitChangeField), 192, "CFTDZenqClientPositionProfitChangeField",
                   "\xB3\xD6\xB2\xD6\xB8\xA1\xB6\xAF\xD3\xAF\xBF\xF7\xB1\xE4\xBB\xAF", kMembers_CFTDZenqClientPositionProfitChangeField, kCopies_CFTDZenqClientPositionProfitChangeField);
  REGISTER_FIELD(CFTDZenqClientPositionProfitChangeField);
}

// ---- CFTDZenqReqAdminOrderInsertField (0x363D)
static constexpr TFieldMember kMembers_CFTDZenqReqAdminOrderInsertField[] = {
    {MT_CHARS, 0, 0, 11, "ExchangeID"},
    {MT_CHARS, 11, 11, 41, "InstrumentID"},
    {MT_CHARS, 52, 52, 1, "AdminOrderCommand"},
    {MT_CHARS, 53, 53, 11, "ClearingPartID"},
    {MT_CHARS, 64, 64, 11, "ParticipantID"},
    {MT_DOUBLE, 80, 75, 8, "Amount"},
    {MT_CHARS, 88, 83, 9, "SettlementGroupID"},
};
static constexpr TFieldCopy kCopies_CFTDZenqReqAdminOrderInsertField[] = {
    {0, 0, 75, 0},
    {80, 75, 8, 8},
    {88, 83, 9, 0},
};
static_assert(sizeof(CFTDZenqReqAdminOrderInsertField) == 104, "CFTDZenqReqAdminOrderInsertField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqReqAdminOrderInsertField) == 92, "CFTDZenqReqAdminOrderInsertField wire size");
static_assert(offsetof(CFTDZenqReqAdminOrderInsertField, ExchangeID) == 0 && sizeof(CFTDZenqReqAdminOrderInsertField::ExchangeID) == 11, "CFTDZenqReqAdminOrderInsertField::ExchangeID layout");
static_assert(offsetof(CFTDZenqReqAdminOrderInsertField, InstrumentID) == 11 && sizeof(CFTDZenqReqAdminOrderInsertField::InstrumentID) == 41, "CFTDZenqReqAdminOrderInsertField::InstrumentID layout");
static_assert(offsetof(CFTDZenqReqAdminOrderInsertField, AdminOrderCommand) == 52 && sizeof(CFTDZenqReqAdminOrderInsertField::AdminOrderCommand) == 1, "CFTDZenqReqAdminOrderInsertField::AdminOrderCommand layout");
static_assert(offsetof(CFTDZenqReqAdminOrderInsertField, ClearingPartID) == 53 && sizeof(CFTDZenqReqAdminOrderInsertField::ClearingPartID) == 11, "CFTDZenqReqAdminOrderInsertField::ClearingPartID layout");
static_assert(offsetof(CFTDZenqReqAdminOrderInsertField, ParticipantID) == 64 && sizeof(CFTDZenqReqAdminOrderInsertField::ParticipantID) == 11, "CFTDZenqReqAdminOrderInsertField::ParticipantID layout");
static_assert(offsetof(CFTDZenqReqAdminOrderInsertField, Amount) == 80 && sizeof(CFTDZenqReqAdminOrderInsertField::Amount) == 8, "CFTDZenqReqAdminOrderInsertField::Amount layout");
static_assert(offsetof(CFTDZenqReqAdminOrderInsertField, SettlementGroupID) == 88 && sizeof(CFTDZenqReqAdminOrderInsertField::SettlementGroupID) == 9, "CFTDZenqReqAdminOrderInsertField::SettlementGroupID layout");

void RegisterField_CFTDZenqReqAdminOrderInsertField() {
  BuildFtdDescribe(&CFTDZenqReqAdminOrderInsertField::m_Describe, 0x363D, sizeof(CFTDZenqReqAdminOrderInsertField), 92, "CFTDZenqReqAdminOrderInsertField",
                   "\xB9\xDC\xC0\xED\xB1\xA8\xB5\xA5", kMembers_CFTDZenqReqAdminOrderInsertField, kCopies_CFTDZenqReqAdminOrderInsertField);
  REGISTER_FIELD(CFTDZenqReqAdminOrderInsertField);
}

// ---- CFTDZenqRspAdminOrderInsertField (0x363E)
static constexpr TFieldMember kMembers_CFTDZenqRspAdminOrderInsertField[] = {
    {MT_CHARS, 0, 0, 11, "ExchangeID"},
    {MT_CHARS, 11, 11, 41, "InstrumentID"},
    {MT_CHARS, 52, 52, 1, "AdminOrderCommand"},
    {MT_CHARS, 53, 53, 11, "ClearingPartID"},
    {MT_CHARS, 64, 64, 11, "ParticipantID"},
    {MT_DOUBLE, 80, 75, 8, "Amount"},
    {MT_CHARS, 88, 83, 9, "SettlementGroupID"},
};
static constexpr TFieldCopy kCopies_CFTDZenqRspAdminOrderInsertField[] = {
    {0, 0, 75, 0},
    {80, 75, 8, 8},
    {88, 83, 9, 0},
};
static_assert(sizeof(CFTDZenqRspAdminOrderInsertField) == 104, "CFTDZenqRspAdminOrderInsertField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqRspAdminOrderInsertField) == 92, "CFTDZenqRspAdminOrderInsertField wire size");
static_assert(offsetof(CFTDZenqRspAdminOrderInsertField, ExchangeID) == 0 && sizeof(CFTDZenqRspAdminOrderInsertField::ExchangeID) == 11, "CFTDZenqRspAdminOrderInsertField::ExchangeID layout");
static_assert(offsetof(CFTDZenqRspAdminOrderInsertField, InstrumentID) == 11 && sizeof(CFTDZenqRspAdminOrderInsertField::InstrumentID) == 41, "CFTDZenqRspAdminOrderInsertField::InstrumentID layout");
static_assert(offsetof(CFTDZenqRspAdminOrderInsertField, AdminOrderCommand) == 52 && sizeof(CFTDZenqRspAdminOrderInsertField::AdminOrderCommand) == 1, "CFTDZenqRspAdminOrderInsertField::AdminOrderCommand layout");
static_assert(offsetof(CFTDZenqRspAdminOrderInsertField, ClearingPartID) == 53 && sizeof(CFTDZenqRspAdminOrderInsertField::ClearingPartID) == 11, "CFTDZenqRspAdminOrderInsertField::ClearingPartID layout");
static_assert(offsetof(CFTDZenqRspAdminOrderInsertField, ParticipantID) == 64 && sizeof(CFTDZenqRspAdminOrderInsertField::ParticipantID) == 11, "CFTDZenqRspAdminOrderInsertField::ParticipantID layout");
static_assert(offsetof(CFTDZenqRspAdminOrderInsertField, Amount) == 80 && sizeof(CFTDZenqRspAdminOrderInsertField::Amount) == 8, "CFTDZenqRspAdminOrderInsertField::Amount layout");
static_assert(offsetof(CFTDZenqRspAdminOrderInsertField, SettlementGroupID) == 88 && sizeof(CFTDZenqRspAdminOrderInsertField::SettlementGroupID) == 9, "CFTDZenqRspAdminOrderInsertField::SettlementGroupID layout");

void RegisterField_CFTDZenqRspAdminOrderInsertField() {
  BuildFtdDescribe(&CFTDZenqRspAdminOrderInsertField::m_Describe, 0x363E, sizeof(CFTDZenqRspAdminOrderInsertField), 92, "CFTDZenqRspAdminOrderInsertField",
                   "\xB9\xDC\xC0\xED\xB1\xA8\xB5\xA5\xC7\xEB\xC7\xF3", kMembers_CFTDZenqRspAdminOrderInsertField, kCopies_CFTDZenqRspAdminOrderInsertField);
  REGISTER_FIELD(CFTDZenqRspAdminOrderInsertField);
}

// ---- CFTDZenqEnableRtnMoneyPositoinChangeOldField (0x363F)
static constexpr TFieldMember kMembers_CFTDZenqEnableRtnMoneyPositoinChangeOldField[] = {
    {MT_INT32, 0, 0, 4, "Enable"},
};
static constexpr TFieldCopy kCopies_CFTDZenqEnableRtnMoneyPositoinChangeOldField[] = {
    {0, 0, 4, 4},
};
static_assert(sizeof(CFTDZenqEnableRtnMoneyPositoinChangeOldField) == 4, "CFTDZenqEnableRtnMoneyPositoinChangeOldField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqEnableRtnMoneyPositoinChangeOldField) == 4, "CFTDZenqEnableRtnMoneyPositoinChangeOldField wire size");
static_assert(offsetof(CFTDZenqEnableRtnMoneyPositoinChangeOldField, Enable) == 0 && sizeof(CFTDZenqEnableRtnMoneyPositoinChangeOldField::Enable) == 4, "CFTDZenqEnableRtnMoneyPositoinChangeOldField::Enable layout");

void RegisterField_CFTDZenqEnableRtnMoneyPositoinChangeOldField() {
  BuildFtdDescribe(&CFTDZenqEnableRtnMoneyPositoinChangeOldField::m_Describe, 0x363F, sizeof(CFTDZenqEnableRtnMoneyPositoinChangeOldField), 4, "CFTDZenqEnableRtnMoneyPositoinChangeOldField",
                   "\xD4\xCA\xD0\xED\xB3\xD6\xB2\xD6\xB1\xE4\xBB\xAF\xCD\xA8\xD6\xAA", kMembers_CFTDZenqEnableRtnMoneyPositoinChangeOldField, kCopies_CFTDZenqEnableRtnMoneyPositoinChangeOldField);
  REGISTER_FIELD(CFTDZenqEnableRtnMoneyPositoinChangeOldField);
}

// ---- CFTDZenqReqChangeCenterField (0x3640)
static constexpr TFieldMember kMembers_CFTDZenqReqChangeCenterField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 16, "UserID"},
    {MT_INT32, 28, 27, 4, "NewCenterID"},
    {MT_INT32, 32, 31, 4, "OldCenterID"},
    {MT_CHARS, 36, 35, 19, "InvestorID"},
};
static constexpr TFieldCopy kCopies_CFTDZenqReqChangeCenterField[] = {
    {0, 0, 27, 0},
    {28, 27, 4, 4},
    {32, 31, 4, 4},
    {36, 35, 19, 0},
};
static_assert(sizeof(CFTDZenqReqChangeCenterField) == 56, "CFTDZenqReqChangeCenterField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqReqChangeCenterField) == 54, "CFTDZenqReqChangeCenterField wire size");
static_assert(offsetof(CFTDZenqReqChangeCenterField, BrokerID) == 0 && sizeof(CFTDZenqReqChangeCenterField::BrokerID) == 11, "CFTDZenqReqChangeCenterField::BrokerID layout");
static_assert(offsetof(CFTDZenqReqChangeCenterField, UserID) == 11 && sizeof(CFTDZenqReqChangeCenterField::UserID) == 16, "CFTDZenqReqChangeCenterField::UserID layout");
static_assert(offsetof(CFTDZenqReqChangeCenterField, NewCenterID) == 28 && sizeof(CFTDZenqReqChangeCenterField::NewCenterID) == 4, "CFTDZenqReqChangeCenterField::NewCenterID layout");
static_assert(offsetof(CFTDZenqReqChangeCenterField, OldCenterID) == 32 && sizeof(CFTDZenqReqChangeCenterField::OldCenterID) == 4, "CFTDZenqReqChangeCenterField::OldCenterID layout");
static_assert(offsetof(CFTDZenqReqChangeCenterField, InvestorID) == 36 && sizeof(CFTDZenqReqChangeCenterField::InvestorID) == 19, "CFTDZenqReqChangeCenterField::InvestorID layout");

void RegisterField_CFTDZenqReqChangeCenterField() {
  BuildFtdDescribe(&CFTDZenqReqChangeCenterField::m_Describe, 0x3640, sizeof(CFTDZenqReqChangeCenterField), 54, "CFTDZenqReqChangeCenterField",
                   "\xC7\xD0\xBB\xBB\xBD\xBB\xD2\xD7\xD6\xD0\xD0\xC4\xC7\xEB\xC7\xF3", kMembers_CFTDZenqReqChangeCenterField, kCopies_CFTDZenqReqChangeCenterField);
  REGISTER_FIELD(CFTDZenqReqChangeCenterField);
}

// ---- CFTDZenqRspChangeCenterField (0x3641)
static constexpr TFieldMember kMembers_CFTDZenqRspChangeCenterField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 16, "UserID"},
    {MT_INT32, 28, 27, 4, "NewCenterID"},
    {MT_INT32, 32, 31, 4, "OldCenterID"},
    {MT_CHARS, 36, 35, 19, "InvestorID"},
};
static constexpr TFieldCopy kCopies_CFTDZenqRspChangeCenterField[] = {
    {0, 0, 27, 0},
    {28, 27, 4, 4},
    {32, 31, 4, 4},
    {36, 35, 19, 0},
};
static_assert(sizeof(CFTDZenqRspChangeCenterField) == 56, "CFTDZenqRspChangeCenterField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqRspChangeCenterField) == 54, "CFTDZenqRspChangeCenterField wire size");
static_assert(offsetof(CFTDZenqRspChangeCenterField, BrokerID) == 0 && sizeof(CFTDZenqRspChangeCenterField::BrokerID) == 11, "CFTDZenqRspChangeCenterField::BrokerID layout");
static_assert(offsetof(CFTDZenqRspChangeCenterField, UserID) == 11 && sizeof(CFTDZenqRspChangeCenterField::UserID) == 16, "CFTDZenqRspChangeCenterField::UserID layout");
static_assert(offsetof(CFTDZenqRspChangeCenterField, NewCenterID) == 28 && sizeof(CFTDZenqRspChangeCenterField::NewCenterID) == 4, "CFTDZenqRspChangeCenterField::NewCenterID layout");
static_assert(offsetof(CFTDZenqRspChangeCenterField, OldCenterID) == 32 && sizeof(CFTDZenqRspChangeCenterField::OldCenterID) == 4, "CFTDZenqRspChangeCenterField::OldCenterID layout");
static_assert(offsetof(CFTDZenqRspChangeCenterField, InvestorID) == 36 && sizeof(CFTDZenqRspChangeCenterField::InvestorID) == 19, "CFTDZenqRspChangeCenterField::InvestorID layout");

void RegisterField_CFTDZenqRspChangeCenterField() {
  BuildFtdDescribe(&CFTDZenqRspChangeCenterField::m_Describe, 0x3641, sizeof(CFTDZenqRspChangeCenterField), 54, "CFTDZenqRspChangeCenterField",
                   "\xC7\xD0\xBB\xBB\xBD\xBB\xD2\xD7\xD6\xD0\xD0\xC4\xD3\xA6\xB4\xF0", kMembers_CFTDZenqRspChangeCenterField, kCopies_CFTDZenqRspChangeCenterField);
  REGISTER_FIELD(CFTDZenqRspChangeCenterField);
}

// ---- CFTDZenqQryTradeCenterField (0x3642)
static constexpr TFieldMember kMembers_CFTDZenqQryTradeCenterField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 19, "InvestorID"},
    {MT_CHARS, 30, 30, 16, "UserID"},
};
static constexpr TFieldCopy kCopies_CFTDZenqQryTradeCenterField[] = {
    {0, 0, 46, 0},
};
static_assert(sizeof(CFTDZenqQryTradeCenterField) == 46, "CFTDZenqQryTradeCenterField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqQryTradeCenterField) == 46, "CFTDZenqQryTradeCenterField wire size");
static_assert(offsetof(CFTDZenqQryTradeCenterField, BrokerID) == 0 && sizeof(CFTDZenqQryTradeCenterField::BrokerID) == 11, "CFTDZenqQryTradeCenterField::BrokerID layout");
static_assert(offsetof(CFTDZenqQryTradeCenterField, InvestorID) == 11 && sizeof(CFTDZenqQryTradeCenterField::InvestorID) == 19, "CFTDZenqQryTradeCenterField::InvestorID layout");
static_assert(offsetof(CFTDZenqQryTradeCenterField, UserID) == 30 && sizeof(CFTDZenqQryTradeCenterField::UserID) == 16, "CFTDZenqQryTradeCenterField::UserID layout");

void RegisterField_CFTDZenqQryTradeCenterField() {
  BuildFtdDescribe(&CFTDZenqQryTradeCenterField::m_Describe, 0x3642, sizeof(CFTDZenqQryTradeCenterField), 46, "CFTDZenqQryTradeCenterField",
                   "\xB2\xE9\xD1\xAF\xBD\xBB\xD2\xD7\xD6\xD0\xD0\xC4\xC7\xEB\xC7\xF3", kMembers_CFTDZenqQryTradeCenterField, kCopies_CFTDZenqQryTradeCenterField);
  REGISTER_FIELD(CFTDZenqQryTradeCenterField);
}

// ---- CFTDZenqRspTradeCenterField (0x3643)
static constexpr TFieldMember kMembers_CFTDZenqRspTradeCenterField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 19, "InvestorID"},
    {MT_CHARS, 30, 30, 16, "UserID"},
    {MT_INT32, 48, 46, 4, "CenterID"},
    {MT_INT32, 52, 50, 4, "IsBelonged"},
    {MT_INT32, 56, 54, 4, "IsLoggedin"},
    {MT_CHARS, 60, 58, 201, "CenterInfo"},
};
static constexpr TFieldCopy kCopies_CFTDZenqRspTradeCenterField[] = {
    {0, 0, 46, 0},
    {48, 46, 4, 4},
    {52, 50, 4, 4},
    {56, 54, 4, 4},
    {60, 58, 201, 0},
};
static_assert(sizeof(CFTDZenqRspTradeCenterField) == 264, "CFTDZenqRspTradeCenterField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqRspTradeCenterField) == 259, "CFTDZenqRspTradeCenterField wire size");
static_assert(offsetof(CFTDZenqRspTradeCenterField, BrokerID) == 0 && sizeof(CFTDZenqRspTradeCenterField::BrokerID) == 11, "CFTDZenqRspTradeCenterField::BrokerID layout");
static_assert(offsetof(CFTDZenqRspTradeCenterField, InvestorID) == 11 && sizeof(CFTDZenqRspTradeCenterField::InvestorID) == 19, "CFTDZenqRspTradeCenterField::InvestorID layout");
static_assert(offsetof(CFTDZenqRspTradeCenterField, UserID) == 30 && sizeof(CFTDZenqRspTradeCenterField::UserID) == 16, "CFTDZenqRspTradeCenterField::UserID layout");
static_assert(offsetof(CFTDZenqRspTradeCenterField, CenterID) == 48 && sizeof(CFTDZenqRspTradeCenterField::CenterID) == 4, "CFTDZenqRspTradeCenterField::CenterID layout");
static_assert(offsetof(CFTDZenqRspTradeCenterField, IsBelonged) == 52 && sizeof(CFTDZenqRspTradeCenterField::IsBelonged) == 4, "CFTDZenqRspTradeCenterField::IsBelonged layout");
static_assert(offsetof(CFTDZenqRspTradeCenterField, IsLoggedin) == 56 && sizeof(CFTDZenqRspTradeCenterField::IsLoggedin) == 4, "CFTDZenqRspTradeCenterField::IsLoggedin layout");
static_assert(offsetof(CFTDZenqRspTradeCenterField, CenterInfo) == 60 && sizeof(CFTDZenqRspTradeCenterField::CenterInfo) == 201, "CFTDZenqRspTradeCenterField::CenterInfo layout");

void RegisterField_CFTDZenqRspTradeCenterField() {
  BuildFtdDescribe(&CFTDZenqRspTradeCenterField::m_Describe, 0x3643, sizeof(CFTDZenqRspTradeCenterField), 259, "CFTDZenqRspTradeCenterField",
                   "\xB2\xE9\xD1\xAF\xBD\xBB\xD2\xD7\xD6\xD0\xD0\xC4\xD3\xA6\xB4\xF0", kMembers_CFTDZenqRspTradeCenterField, kCopies_CFTDZenqRspTradeCenterField);
  REGISTER_FIELD(CFTDZenqRspTradeCenterField);
}

// ---- CFTDZenqFirstPackageField (0x3645)
static constexpr TFieldMember kMembers_CFTDZenqFirstPackageField[] = {
    {MT_CHARS, 0, 0, 1, "IsFirstPackage"},
};
static constexpr TFieldCopy kCopies_CFTDZenqFirstPackageField[] = {
    {0, 0, 1, 0},
};
static_assert(sizeof(CFTDZenqFirstPackageField) == 1, "CFTDZenqFirstPackageField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqFirstPackageField) == 1, "CFTDZenqFirstPackageField wire size");
static_assert(offsetof(CFTDZenqFirstPackageField, IsFirstPackage) == 0 && sizeof(CFTDZenqFirstPackageField::IsFirstPackage) == 1, "CFTDZenqFirstPackageField::IsFirstPackage layout");

void RegisterField_CFTDZenqFirstPackageField() {
  BuildFtdDescribe(&CFTDZenqFirstPackageField::m_Describe, 0x3645, sizeof(CFTDZenqFirstPackageField), 1, "CFTDZenqFirstPackageField",
                   "\xCA\xD7\xB0\xFC\xB1\xEA\xCA\xB6", kMembers_CFTDZenqFirstPackageField, kCopies_CFTDZenqFirstPackageField);
  REGISTER_FIELD(CFTDZenqFirstPackageField);
}

// ---- CFTDZenqMarketExchangeIDField (0x3646)
static constexpr TFieldMember kMembers_CFTDZenqMarketExchangeIDField[] = {
    {MT_CHARS, 0, 0, 11, "ExchangeID"},
};
static constexpr TFieldCopy kCopies_CFTDZenqMarketExchangeIDField[] = {
    {0, 0, 11, 0},
};
static_assert(sizeof(CFTDZenqMarketExchangeIDField) == 11, "CFTDZenqMarketExchangeIDField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqMarketExchangeIDField) == 11, "CFTDZenqMarketExchangeIDField wire size");
static_assert(offsetof(CFTDZenqMarketExchangeIDField, ExchangeID) == 0 && sizeof(CFTDZenqMarketExchangeIDField::ExchangeID) == 11, "CFTDZenqMarketExchangeIDField::ExchangeID layout");

void RegisterField_CFTDZenqMarketExchangeIDField() {
  BuildFtdDescribe(&CFTDZenqMarketExchangeIDField::m_Describe, 0x3646, sizeof(CFTDZenqMarketExchangeIDField), 11, "CFTDZenqMarketExchangeIDField",
                   "\xD0\xD0\xC7\xE9\xCB\xF9\xCA\xF4\xBD\xBB\xD2\xD7\xCB\xF9id", kMembers_CFTDZenqMarketExchangeIDField, kCopies_CFTDZenqMarketExchangeIDField);
  REGISTER_FIELD(CFTDZenqMarketExchangeIDField);
}

// ---- CFTDZenqParkedOrderInsertField (0x3647)
static constexpr TFieldMember kMembers_CFTDZenqParkedOrderInsertField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 11, "ExchangeID"},
    {MT_CHARS, 22, 22, 19, "InvestorID"},
    {MT_CHARS, 41, 41, 16, "UserID"},
    {MT_INT32, 60, 57, 4, "SeatNo"},
    {MT_CHARS, 64, 61, 41, "InstrumentID"},
    {MT_CHARS, 105, 102, 21, "UserOrderLocalID"},
    {MT_CHARS, 126, 123, 1, "OrderPriceType"},
    {MT_CHARS, 127, 124, 1, "Direction"},
    {MT_CHARS, 128, 125, 1, "OffsetFlag"},
    {MT_CHARS, 129, 126, 1, "HedgeFlag"},
    {MT_DOUBLE, 136, 127, 8, "LimitPrice"},
    {MT_INT32, 144, 135, 4, "Volume"},
    {MT_CHARS, 148, 139, 1, "TimeCondition"},
    {MT_CHARS, 149, 140, 9, "GTDDate"},
    {MT_CHARS, 158, 149, 1, "VolumeCondition"},
    {MT_INT32, 160, 150, 4, "MinVolume"},
    {MT_DOUBLE, 168, 154, 8, "StopPrice"},
    {MT_CHARS, 176, 162, 1, "ForceCloseReason"},
    {MT_INT32, 180, 163, 4, "IsAutoSuspend"},
    {MT_CHARS, 184, 167, 21, "BusinessUnit"},
    {MT_CHARS, 205, 188, 65, "UserCustom"},
    {MT_INT32, 272, 253, 4, "BusinessLocalID"},
    {MT_CHARS, 276, 257, 9, "ActionDay"},
    {MT_CHARS, 285, 266, 1, "ArbiType"},
    {MT_CHARS, 286, 267, 19, "ClientID"},
    {MT_INT32, 308, 286, 4, "SessionID"},
    {MT_INT32, 312, 290, 4, "FrontID"},
    {MT_CHARS, 316, 294, 1, "ParkedOrderStatus"},
};
static constexpr TFieldCopy kCopies_CFTDZenqParkedOrderInsertField[] = {
    {0, 0, 57, 0},
    {60, 57, 4, 4},
    {64, 61, 66, 0},
    {136, 127, 8, 8},
    {144, 135, 4, 4},
    {148, 139, 11, 0},
    {160, 150, 4, 4},
    {168, 154, 8, 8},
    {176, 162, 1, 0},
    {180, 163, 4, 4},
    {184, 167, 86, 0},
    {272, 253, 4, 4},
    {276, 257, 29, 0},
    {308, 286, 4, 4},
    {312, 290, 4, 4},
    {316, 294, 1, 0},
};
static_assert(sizeof(CFTDZenqParkedOrderInsertField) == 320, "CFTDZenqParkedOrderInsertField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqParkedOrderInsertField) == 295, "CFTDZenqParkedOrderInsertField wire size");
static_assert(offsetof(CFTDZenqParkedOrderInsertField, BrokerID) == 0 && sizeof(CFTDZenqParkedOrderInsertField::BrokerID) == 11, "CFTDZenqParkedOrderInsertField::BrokerID layout");
static_assert(offsetof(CFTDZenqParkedOrderInsertField, ExchangeID) == 11 && sizeof(CFTDZenqParkedOrderInsertField::ExchangeID) == 11, "CFTDZenqParkedOrderInsertField::ExchangeID layout");
static_assert(offsetof(CFTDZenqParkedOrderInsertField, InvestorID) == 22 && sizeof(CFTDZenqParkedOrderInsertField::InvestorID) == 19, "CFTDZenqParkedOrderInsertField::InvestorID layout");
static_assert(offsetof(CFTDZenqParkedOrderInsertField, UserID) == 41 && sizeof(CFTDZenqParkedOrderInsertField::UserID) == 16, "CFTDZenqParkedOrderInsertField::UserID layout");
static_assert(offsetof(CFTDZenqParkedOrderInsertField, SeatNo) == 60 && sizeof(CFTDZenqParkedOrderInsertField::SeatNo) == 4, "CFTDZenqParkedOrderInsertField::SeatNo layout");
static_assert(offsetof(CFTDZenqParkedOrderInsertField, InstrumentID) == 64 && sizeof(CFTDZenqParkedOrderInsertField::InstrumentID) == 41, "CFTDZenqParkedOrderInsertField::InstrumentID layout");
static_assert(offsetof(CFTDZenqParkedOrderInsertField, UserOrderLocalID) == 105 && sizeof(CFTDZenqParkedOrderInsertField::UserOrderLocalID) == 21, "CFTDZenqParkedOrderInsertField::UserOrderLocalID layout");
static_assert(offsetof(CFTDZenqParkedOrderInsertField, OrderPriceType) == 126 && sizeof(CFTDZenqParkedOrderInsertField::OrderPriceType) == 1, "CFTDZenqParkedOrderInsertField::OrderPriceType layout");
static_assert(offsetof(CFTDZenqParkedOrderInsertField, Direction) == 127 && sizeof(CFTDZenqParkedOrderInsertField::Direction) == 1, "CFTDZenqParkedOrderInsertField::Direction layout");
static_assert(offsetof(CFTDZenqParkedOrderInsertField, OffsetFlag) == 128 && sizeof(CFTDZenqParkedOrderInsertField::OffsetFlag) == 1, "CFTDZenqParkedOrderInsertField::OffsetFlag layout");
static_assert(offsetof(CFTDZenqParkedOrderInsertField, HedgeFlag) == 129 && sizeof(CFTDZenqParkedOrderInsertField::HedgeFlag) == 1, "CFTDZenqParkedOrderInsertField::HedgeFlag layout");
static_assert(offsetof(CFTDZenqParkedOrderInsertField, LimitPrice) == 136 && sizeof(CFTDZenqParkedOrderInsertField::LimitPrice) == 8, "CFTDZenqParkedOrderInsertField::LimitPrice layout");
static_assert(offsetof(CFTDZenqParkedOrderInsertField, Volume) == 144 && sizeof(CFTDZenqParkedOrderInsertField::Volume) == 4, "CFTDZenqParkedOrderInsertField::Volume layout");
static_assert(offsetof(CFTDZenqParkedOrderInsertField, TimeCondition) == 148 && sizeof(CFTDZenqParkedOrderInsertField::TimeCondition) == 1, "CFTDZenqParkedOrderInsertField::TimeCondition layout");
static_assert(offsetof(CFTDZenqParkedOrderInsertField, GTDDate) == 149 && sizeof(CFTDZenqParkedOrderInsertField::GTDDate) == 9, "CFTDZenqParkedOrderInsertField::GTDDate layout");
static_assert(offsetof(CFTDZenqParkedOrderInsertField, VolumeCondition) == 158 && sizeof(CFTDZenqParkedOrderInsertField::VolumeCondition) == 1, "CFTDZenqParkedOrderInsertField::VolumeCondition layout");
static_assert(offsetof(CFTDZenqParkedOrderInsertField, MinVolume) == 160 && sizeof(CFTDZenqParkedOrderInsertField::MinVolume) == 4, "CFTDZenqParkedOrderInsertField::MinVolume layout");
static_assert(offsetof(CFTDZenqParkedOrderInsertField, StopPrice) == 168 && sizeof(CFTDZenqParkedOrderInsertField::StopPrice) == 8, "CFTDZenqParkedOrderInsertField::StopPrice layout");
static_assert(offsetof(CFTDZenqParkedOrderInsertField, ForceCloseReason) == 176 && sizeof(CFTDZenqParkedOrderInsertField::ForceCloseReason) == 1, "CFTDZenqParkedOrderInsertField::ForceCloseReason layout");
static_assert(offsetof(CFTDZenqParkedOrderInsertField, IsAutoSuspend) == 180 && sizeof(CFTDZenqParkedOrderInsertField::IsAutoSuspend) == 4, "CFTDZenqParkedOrderInsertField::IsAutoSuspend layout");
static_assert(offsetof(CFTDZenqParkedOrderInsertField, BusinessUnit) == 184 && sizeof(CFTDZenqParkedOrderInsertField::BusinessUnit) == 21, "CFTDZenqParkedOrderInsertField::BusinessUnit layout");
static_assert(offsetof(CFTDZenqParkedOrderInsertField, UserCustom) == 205 && sizeof(CFTDZenqParkedOrderInsertField::UserCustom) == 65, "CFTDZenqParkedOrderInsertField::UserCustom layout");
static_assert(offsetof(CFTDZenqParkedOrderInsertField, BusinessLocalID) == 272 && sizeof(CFTDZenqParkedOrderInsertField::BusinessLocalID) == 4, "CFTDZenqParkedOrderInsertField::BusinessLocalID layout");
static_assert(offsetof(CFTDZenqParkedOrderInsertField, ActionDay) == 276 && sizeof(CFTDZenqParkedOrderInsertField::ActionDay) == 9, "CFTDZenqParkedOrderInsertField::ActionDay layout");
static_assert(offsetof(CFTDZenqParkedOrderInsertField, ArbiType) == 285 && sizeof(CFTDZenqParkedOrderInsertField::ArbiType) == 1, "CFTDZenqParkedOrderInsertField::ArbiType layout");
static_assert(offsetof(CFTDZenqParkedOrderInsertField, ClientID) == 286 && sizeof(CFTDZenqParkedOrderInsertField::ClientID) == 19, "CFTDZenqParkedOrderInsertField::ClientID layout");
static_assert(offsetof(CFTDZenqParkedOrderInsertField, SessionID) == 308 && sizeof(CFTDZenqParkedOrderInsertField::SessionID) == 4, "CFTDZenqParkedOrderInsertField::SessionID layout");
static_assert(offsetof(CFTDZenqParkedOrderInsertField, FrontID) == 312 && sizeof(CFTDZenqParkedOrderInsertField::FrontID) == 4, "CFTDZenqParkedOrderInsertField::FrontID layout");
static_assert(offsetof(CFTDZenqParkedOrderInsertField, ParkedOrderStatus) == 316 && sizeof(CFTDZenqParkedOrderInsertField::ParkedOrderStatus) == 1, "CFTDZenqParkedOrderInsertField::ParkedOrderStatus layout");

void RegisterField_CFTDZenqParkedOrderInsertField() {
  BuildFtdDescribe(&CFTDZenqParkedOrderInsertField::m_Describe, 0x3647, sizeof(CFTDZenqParkedOrderInsertField), 295, "CFTDZenqParkedOrderInsertField",
                   "\xD4\xA4\xC2\xF1\xB5\xA5\xB1\xA8\xB5\xA5", kMembers_CFTDZenqParkedOrderInsertField, kCopies_CFTDZenqParkedOrderInsertField);
  REGISTER_FIELD(CFTDZenqParkedOrderInsertField);
}

// ---- CFTDZenqConditionalOrderInsertField (0x3648)
static constexpr TFieldMember kMembers_CFTDZenqConditionalOrderInsertField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 11, "ExchangeID"},
    {MT_CHARS, 22, 22, 19, "InvestorID"},
    {MT_CHARS, 41, 41, 16, "UserID"},
    {MT_INT32, 60, 57, 4, "SeatNo"},
    {MT_CHARS, 64, 61, 41, "InstrumentID"},
    {MT_CHARS, 105, 102, 21, "UserOrderLocalID"},
    {MT_CHARS, 126, 123, 1, "OrderPriceType"},
    {MT_CHARS, 127, 124, 1, "Direction"},
    {MT_CHARS, 128, 125, 1, "OffsetFlag"},
    {MT_CHARS, 129, 126, 1, "HedgeFlag"},
    {MT_DOUBLE, 136, 127, 8, "LimitPrice"},
    {MT_INT32, 144, 135, 4, "Volume"},
    {MT_CHARS, 148, 139, 1, "TimeCondition"},
    {MT_CHARS, 149, 140, 9, "GTDDate"},
    {MT_CHARS, 158, 149, 1, "VolumeCondition"},
    {MT_INT32, 160, 150, 4, "MinVolume"},
    {MT_DOUBLE, 168, 154, 8, "StopPrice"},
    {MT_CHARS, 176, 162, 1, "ForceCloseReason"},
    {MT_INT32, 180, 163, 4, "IsAutoSuspend"},
    {MT_CHARS, 184, 167, 21, "BusinessUnit"},
    {MT_CHARS, 205, 188, 65, "UserCustom"},
    {MT_INT32, 272, 253, 4, "BusinessLocalID"},
    {MT_CHARS, 276, 257, 9, "ActionDay"},
    {MT_CHARS, 285, 266, 1, "ArbiType"},
    {MT_CHARS, 286, 267, 19, "ClientID"},
    {MT_INT32, 308, 286, 4, "SessionID"},
    {MT_INT32, 312, 290, 4, "FrontID"},
    {MT_CHARS, 316, 294, 1, "ConditionalOrderStatus"},
};
static constexpr TFieldCopy kCopies_CFTDZenqConditionalOrderInsertField[] = {
    {0, 0, 57, 0},
    {60, 57, 4, 4},
    {64, 61, 66, 0},
    {136, 127, 8, 8},
    {144, 135, 4, 4},
    {148, 139, 11, 0},
    {160, 150, 4, 4},
    {168, 154, 8, 8},
    {176, 162, 1, 0},
    {180, 163, 4, 4},
    {184, 167, 86, 0},
    {272, 253, 4, 4},
    {276, 257, 29, 0},
    {308, 286, 4, 4},
    {312, 290, 4, 4},
    {316, 294, 1, 0},
};
static_assert(sizeof(CFTDZenqConditionalOrderInsertField) == 320, "CFTDZenqConditionalOrderInsertField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqConditionalOrderInsertField) == 295, "CFTDZenqConditionalOrderInsertField wire size");
static_assert(offsetof(CFTDZenqConditionalOrderInsertField, BrokerID) == 0 && sizeof(CFTDZenqConditionalOrderInsertField::BrokerID) == 11, "CFTDZenqConditionalOrderInsertField::BrokerID layout");
static_assert(offsetof(CFTDZenqConditionalOrderInsertField, ExchangeID) == 11 && sizeof(CFTDZenqConditionalOrderInsertField::ExchangeID) == 11, "CFTDZenqConditionalOrderInsertField::ExchangeID layout");
static_assert(offsetof(CFTDZenqConditionalOrderInsertField, InvestorID) == 22 && sizeof(CFTDZenqConditionalOrderInsertField::InvestorID) == 19, "CFTDZenqConditionalOrderInsertField::InvestorID layout");
static_assert(offsetof(CFTDZenqConditionalOrderInsertField, UserID) == 41 && sizeof(CFTDZenqConditionalOrderInsertField::UserID) == 16, "CFTDZenqConditionalOrderInsertField::UserID layout");
static_assert(offsetof(CFTDZenqConditionalOrderInsertField, SeatNo) == 60 && sizeof(CFTDZenqConditionalOrderInsertField::SeatNo) == 4, "CFTDZenqConditionalOrderInsertField::SeatNo layout");
static_assert(offsetof(CFTDZenqConditionalOrderInsertField, InstrumentID) == 64 && sizeof(CFTDZenqConditionalOrderInsertField::InstrumentID) == 41, "CFTDZenqConditionalOrderInsertField::InstrumentID layout");
static_assert(offsetof(CFTDZenqConditionalOrderInsertField, UserOrderLocalID) == 105 && sizeof(CFTDZenqConditionalOrderInsertField::UserOrderLocalID) == 21, "CFTDZenqConditionalOrderInsertField::UserOrderLocalID layout");
static_assert(offsetof(CFTDZenqConditionalOrderInsertField, OrderPriceType) == 126 && sizeof(CFTDZenqConditionalOrderInsertField::OrderPriceType) == 1, "CFTDZenqConditionalOrderInsertField::OrderPriceType layout");
static_assert(offsetof(CFTDZenqConditionalOrderInsertField, Direction) == 127 && sizeof(CFTDZenqConditionalOrderInsertField::Direction) == 1, "CFTDZenqConditionalOrderInsertField::Direction layout");
static_assert(offsetof(CFTDZenqConditionalOrderInsertField, OffsetFlag) == 128 && sizeof(CFTDZenqConditionalOrderInsertField::OffsetFlag) == 1, "CFTDZenqConditionalOrderInsertField::OffsetFlag layout");
static_assert(offsetof(CFTDZenqConditionalOrderInsertField, HedgeFlag) == 129 && sizeof(CFTDZenqConditionalOrderInsertField::HedgeFlag) == 1, "CFTDZenqConditionalOrderInsertField::HedgeFlag layout");
static_assert(offsetof(CFTDZenqConditionalOrderInsertField, LimitPrice) == 136 && sizeof(CFTDZenqConditionalOrderInsertField::LimitPrice) == 8, "CFTDZenqConditionalOrderInsertField::LimitPrice layout");
static_assert(offsetof(CFTDZenqConditionalOrderInsertField, Volume) == 144 && sizeof(CFTDZenqConditionalOrderInsertField::Volume) == 4, "CFTDZenqConditionalOrderInsertField::Volume layout");
static_assert(offsetof(CFTDZenqConditionalOrderInsertField, TimeCondition) == 148 && sizeof(CFTDZenqConditionalOrderInsertField::TimeCondition) == 1, "CFTDZenqConditionalOrderInsertField::TimeCondition layout");
static_assert(offsetof(CFTDZenqConditionalOrderInsertField, GTDDate) == 149 && sizeof(CFTDZenqConditionalOrderInsertField::GTDDate) == 9, "CFTDZenqConditionalOrderInsertField::GTDDate layout");
static_assert(offsetof(CFTDZenqConditionalOrderInsertField, VolumeCondition) == 158 && sizeof(CFTDZenqConditionalOrderInsertField::VolumeCondition) == 1, "CFTDZenqConditionalOrderInsertField::VolumeCondition layout");
static_assert(offsetof(CFTDZenqConditionalOrderInsertField, MinVolume) == 160 && sizeof(CFTDZenqConditionalOrderInsertField::MinVolume) == 4, "CFTDZenqConditionalOrderInsertField::MinVolume layout");
static_assert(offsetof(CFTDZenqConditionalOrderInsertField, StopPrice) == 168 && sizeof(CFTDZenqConditionalOrderInsertField::StopPrice) == 8, "CFTDZenqConditionalOrderInsertField::StopPrice layout");
static_assert(offsetof(CFTDZenqConditionalOrderInsertField, ForceCloseReason) == 176 && sizeof(CFTDZenqConditionalOrderInsertField::ForceCloseReason) == 1, "CFTDZenqConditionalOrderInsertField::ForceCloseReason layout");
static_assert(offsetof(CFTDZenqConditionalOrderInsertField, IsAutoSuspend) == 180 && sizeof(CFTDZenqConditionalOrderInsertField::IsAutoSuspend) == 4, "CFTDZenqConditionalOrderInsertField::IsAutoSuspend layout");
static_assert(offsetof(CFTDZenqConditionalOrderInsertField, BusinessUnit) == 184 && sizeof(CFTDZenqConditionalOrderInsertField::BusinessUnit) == 21, "CFTDZenqConditionalOrderInsertField::BusinessUnit layout");
static_assert(offsetof(CFTDZenqConditionalOrderInsertField, UserCustom) == 205 && sizeof(CFTDZenqConditionalOrderInsertField::UserCustom) == 65, "CFTDZenqConditionalOrderInsertField::UserCustom layout");
static_assert(offsetof(CFTDZenqConditionalOrderInsertField, BusinessLocalID) == 272 && sizeof(CFTDZenqConditionalOrderInsertField::BusinessLocalID) == 4, "CFTDZenqConditionalOrderInsertField::BusinessLocalID layout");
static_assert(offsetof(CFTDZenqConditionalOrderInsertField, ActionDay) == 276 && sizeof(CFTDZenqConditionalOrderInsertField::ActionDay) == 9, "CFTDZenqConditionalOrderInsertField::ActionDay layout");
static_assert(offsetof(CFTDZenqConditionalOrderInsertField, ArbiType) == 285 && sizeof(CFTDZenqConditionalOrderInsertField::ArbiType) == 1, "CFTDZenqConditionalOrderInsertField::ArbiType layout");
static_assert(offsetof(CFTDZenqConditionalOrderInsertField, ClientID) == 286 && sizeof(CFTDZenqConditionalOrderInsertField::ClientID) == 19, "CFTDZenqConditionalOrderInsertField::ClientID layout");
static_assert(offsetof(CFTDZenqConditionalOrderInsertField, SessionID) == 308 && sizeof(CFTDZenqConditionalOrderInsertField::SessionID) == 4, "CFTDZenqConditionalOrderInsertField::SessionID layout");
static_assert(offsetof(CFTDZenqConditionalOrderInsertField, FrontID) == 312 && sizeof(CFTDZenqConditionalOrderInsertField::FrontID) == 4, "CFTDZenqConditionalOrderInsertField::FrontID layout");
static_assert(offsetof(CFTDZenqConditionalOrderInsertField, ConditionalOrderStatus) == 316 && sizeof(CFTDZenqConditionalOrderInsertField::ConditionalOrderStatus) == 1, "CFTDZenqConditionalOrderInsertField::ConditionalOrderStatus layout");

void RegisterField_CFTDZenqConditionalOrderInsertField() {
  BuildFtdDescribe(&CFTDZenqConditionalOrderInsertField::m_Describe, 0x3648, sizeof(CFTDZenqConditionalOrderInsertField), 295, "CFTDZenqConditionalOrderInsertField",
                   "\xCC\xF5\xBC\xFE\xB5\xA5\xB1\xA8\xB5\xA5", kMembers_CFTDZenqConditionalOrderInsertField, kCopies_CFTDZenqConditionalOrderInsertField);
  REGISTER_FIELD(CFTDZenqConditionalOrderInsertField);
}

// ---- CFTDZenqParkedOrderActionField (0x3649)
static constexpr TFieldMember kMembers_CFTDZenqParkedOrderActionField[] = {
    {MT_CHARS, 0, 0, 11, "ExchangeID"},
    {MT_CHARS, 11, 11, 11, "BrokerID"},
    {MT_CHARS, 22, 22, 19, "InvestorID"},
    {MT_CHARS, 41, 41, 16, "UserID"},
    {MT_CHARS, 57, 57, 21, "UserOrderActionLocalID"},
    {MT_CHARS, 78, 78, 21, "UserOrderLocalID"},
    {MT_INT32, 100, 99, 4, "BusinessLocalID"},
    {MT_CHARS, 104, 103, 19, "ClientID"},
    {MT_INT32, 124, 122, 4, "SessionID"},
    {MT_INT32, 128, 126, 4, "FrontID"},
    {MT_CHARS, 132, 130, 41, "InstrumentID"},
};
static constexpr TFieldCopy kCopies_CFTDZenqParkedOrderActionField[] = {
    {0, 0, 99, 0},
    {100, 99, 4, 4},
    {104, 103, 19, 0},
    {124, 122, 4, 4},
    {128, 126, 4, 4},
    {132, 130, 41, 0},
};
static_assert(sizeof(CFTDZenqParkedOrderActionField) == 176, "CFTDZenqParkedOrderActionField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqParkedOrderActionField) == 171, "CFTDZenqParkedOrderActionField wire size");
static_assert(offsetof(CFTDZenqParkedOrderActionField, ExchangeID) == 0 && sizeof(CFTDZenqParkedOrderActionField::ExchangeID) == 11, "CFTDZenqParkedOrderActionField::ExchangeID layout");
static_assert(offsetof(CFTDZenqParkedOrderActionField, BrokerID) == 11 && sizeof(CFTDZenqParkedOrderActionField::BrokerID) == 11, "CFTDZenqParkedOrderActionField::BrokerID layout");
static_assert(offsetof(CFTDZenqParkedOrderActionField, InvestorID) == 22 && sizeof(CFTDZenqParkedOrderActionField::InvestorID) == 19, "CFTDZenqParkedOrderActionField::InvestorID layout");
static_assert(offsetof(CFTDZenqParkedOrderActionField, UserID) == 41 && sizeof(CFTDZenqParkedOrderActionField::UserID) == 16, "CFTDZenqParkedOrderActionField::UserID layout");
static_assert(offsetof(CFTDZenqParkedOrderActionField, UserOrderActionLocalID) == 57 && sizeof(CFTDZenqParkedOrderActionField::UserOrderActionLocalID) == 21, "CFTDZenqParkedOrderActionField::UserOrderActionLocalID layout");
static_assert(offsetof(CFTDZenqParkedOrderActionField, UserOrderLocalID) == 78 && sizeof(CFTDZenqParkedOrderActionField::UserOrderLocalID) == 21, "CFTDZenqParkedOrderActionField::UserOrderLocalID layout");
static_assert(offsetof(CFTDZenqParkedOrderActionField, BusinessLocalID) == 100 && sizeof(CFTDZenqParkedOrderActionField::BusinessLocalID) == 4, "CFTDZenqParkedOrderActionField::BusinessLocalID layout");
static_assert(offsetof(CFTDZenqParkedOrderActionField, ClientID) == 104 && sizeof(CFTDZenqParkedOrderActionField::ClientID) == 19, "CFTDZenqParkedOrderActionField::ClientID layout");
static_assert(offsetof(CFTDZenqParkedOrderActionField, SessionID) == 124 && sizeof(CFTDZenqParkedOrderActionField::SessionID) == 4, "CFTDZenqParkedOrderActionField::SessionID layout");
static_assert(offsetof(CFTDZenqParkedOrderActionField, FrontID) == 128 && sizeof(CFTDZenqParkedOrderActionField::FrontID) == 4, "CFTDZenqParkedOrderActionField::FrontID layout");
static_assert(offsetof(CFTDZenqParkedOrderActionField, InstrumentID) == 132 && sizeof(CFTDZenqParkedOrderActionField::InstrumentID) == 41, "CFTDZenqParkedOrderActionField::InstrumentID layout");

void RegisterField_CFTDZenqParkedOrderActionField() {
  BuildFtdDescribe(&CFTDZenqParkedOrderActionField::m_Describe, 0x3649, sizeof(CFTDZenqParkedOrderActionField), 171, "CFTDZenqParkedOrderActionField",
                   "\xD4\xA4\xC2\xF1\xB5\xA5\xB3\xB7\xB5\xA5", kMembers_CFTDZenqParkedOrderActionField, kCopies_CFTDZenqParkedOrderActionField);
  REGISTER_FIELD(CFTDZenqParkedOrderActionField);
}

// ---- CFTDZenqConditionalOrderActionField (0x364A)
static constexpr TFieldMember kMembers_CFTDZenqConditionalOrderActionField[] = {
    {MT_CHARS, 0, 0, 11, "ExchangeID"},
    {MT_CHARS, 11, 11, 11, "BrokerID"},
    {MT_CHARS, 22, 22, 19, "InvestorID"},
    {MT_CHARS, 41, 41, 16, "UserID"},
    {MT_CHARS, 57, 57, 21, "UserOrderActionLocalID"},
    {MT_CHARS, 78, 78, 21, "UserOrderLocalID"},
    {MT_INT32, 100, 99, 4, "BusinessLocalID"},
    {MT_CHARS, 104, 103, 19, "ClientID"},
    {MT_INT32, 124, 122, 4, "SessionID"},
    {MT_INT32, 128, 126, 4, "FrontID"},
    {MT_CHARS, 132, 130, 41, "InstrumentID"},
};
static constexpr TFieldCopy kCopies_CFTDZenqConditionalOrderActionField[] = {
    {0, 0, 99, 0},
    {100, 99, 4, 4},
    {104, 103, 19, 0},
    {124, 122, 4, 4},
    {128, 126, 4, 4},
    {132, 130, 41, 0},
};
static_assert(sizeof(CFTDZenqConditionalOrderActionField) == 176, "CFTDZenqConditionalOrderActionField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqConditionalOrderActionField) == 171, "CFTDZenqConditionalOrderActionField wire size");
static_assert(offsetof(CFTDZenqConditionalOrderActionField, ExchangeID) == 0 && sizeof(CFTDZenqConditionalOrderActionField::ExchangeID) == 11, "CFTDZenqConditionalOrderActionField::ExchangeID layout");
static_assert(offsetof(CFTDZenqConditionalOrderActionField, BrokerID) == 11 && sizeof(CFTDZenqConditionalOrderActionField::BrokerID) == 11, "CFTDZenqConditionalOrderActionField::BrokerID layout");
static_assert(offsetof(CFTDZenqConditionalOrderActionField, InvestorID) == 22 && sizeof(CFTDZenqConditionalOrderActionField::InvestorID) == 19, "CFTDZenqConditionalOrderActionField::InvestorID layout");
static_assert(offsetof(CFTDZenqConditionalOrderActionField, UserID) == 41 && sizeof(CFTDZenqConditionalOrderActionField::UserID) == 16, "CFTDZenqConditionalOrderActionField::UserID layout");
static_assert(offsetof(CFTDZenqConditionalOrderActionField, UserOrderActionLocalID) == 57 && sizeof(CFTDZenqConditionalOrderActionField::UserOrderActionLocalID) == 21, "CFTDZenqConditionalOrderActionField::UserOrderActionLocalID layout");
static_assert(offsetof(CFTDZenqConditionalOrderActionField, UserOrderLocalID) == 78 && sizeof(CFTDZenqConditionalOrderActionField::UserOrderLocalID) == 21, "CFTDZenqConditionalOrderActionField::UserOrderLocalID layout");
static_assert(offsetof(CFTDZenqConditionalOrderActionField, BusinessLocalID) == 100 && sizeof(CFTDZenqConditionalOrderActionField::BusinessLocalID) == 4, "CFTDZenqConditionalOrderActionField::BusinessLocalID layout");
static_assert(offsetof(CFTDZenqConditionalOrderActionField, ClientID) == 104 && sizeof(CFTDZenqConditionalOrderActionField::ClientID) == 19, "CFTDZenqConditionalOrderActionField::ClientID layout");
static_assert(offsetof(CFTDZenqConditionalOrderActionField, SessionID) == 124 && sizeof(CFTDZenqConditionalOrderActionField::SessionID) == 4, "CFTDZenqConditionalOrderActionField::SessionID layout");
static_assert(offsetof(CFTDZenqConditionalOrderActionField, FrontID) == 128 && sizeof(CFTDZenqConditionalOrderActionField::FrontID) == 4, "CFTDZenqConditionalOrderActionField::FrontID layout");
static_assert(offsetof(CFTDZenqConditionalOrderActionField, InstrumentID) == 132 && sizeof(CFTDZenqConditionalOrderActionField::InstrumentID) == 41, "CFTDZenqConditionalOrderActionField::InstrumentID layout");

void RegisterField_CFTDZenqConditionalOrderActionField() {
  BuildFtdDescribe(&CFTDZenqConditionalOrderActionField::m_Describe, 0x364A, sizeof(CFTDZenqConditionalOrderActionField), 171, "CFTDZenqConditionalOrderActionField",
                   "\xCC\xF5\xBC\xFE\xB5\xA5\xB3\xB7\xB5\xA5", kMembers_CFTDZenqConditionalOrderActionField, kCopies_CFTDZenqConditionalOrderActionField);
  REGISTER_FIELD(CFTDZenqConditionalOrderActionField);
}

// ---- CFTDZenqQryParkedOrderField (0x364B)
static constexpr TFieldMember kMembers_CFTDZenqQryParkedOrderField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 16, "UserID"},
    {MT_CHARS, 27, 27, 11, "ExchangeID"},
    {MT_CHARS, 38, 38, 19, "InvestorID"},
    {MT_CHARS, 57, 57, 21, "UserOrderLocalID"},
    {MT_CHARS, 78, 78, 41, "InstrumentID"},
    {MT_CHARS, 119, 119, 1, "ParkedOrderStatus"},
    {MT_CHARS, 120, 120, 1, "Direction"},
    {MT_CHARS, 121, 121, 19, "ClientID"},
    {MT_INT32, 140, 140, 4, "SessionID"},
    {MT_INT32, 144, 144, 4, "FrontID"},
};
static constexpr TFieldCopy kCopies_CFTDZenqQryParkedOrderField[] = {
    {0, 0, 140, 0},
    {140, 140, 4, 4},
    {144, 144, 4, 4},
};
static_assert(sizeof(CFTDZenqQryParkedOrderField) == 148, "CFTDZenqQryParkedOrderField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqQryParkedOrderField) == 148, "CFTDZenqQryParkedOrderField wire size");
static_assert(offsetof(CFTDZenqQryParkedOrderField, BrokerID) == 0 && sizeof(CFTDZenqQryParkedOrderField::BrokerID) == 11, "CFTDZenqQryParkedOrderField::BrokerID layout");
static_assert(offsetof(CFTDZenqQryParkedOrderField, UserID) == 11 && sizeof(CFTDZenqQryParkedOrderField::UserID) == 16, "CFTDZenqQryParkedOrderField::UserID layout");
static_assert(offsetof(CFTDZenqQryParkedOrderField, ExchangeID) == 27 && sizeof(CFTDZenqQryParkedOrderField::ExchangeID) == 11, "CFTDZenqQryParkedOrderField::ExchangeID layout");
static_assert(offsetof(CFTDZenqQryParkedOrderField, InvestorID) == 38 && sizeof(CFTDZenqQryParkedOrderField::InvestorID) == 19, "CFTDZenqQryParkedOrderField::InvestorID layout");
static_assert(offsetof(CFTDZenqQryParkedOrderField, UserOrderLocalID) == 57 && sizeof(CFTDZenqQryParkedOrderField::UserOrderLocalID) == 21, "CFTDZenqQryParkedOrderField::UserOrderLocalID layout");
static_assert(offsetof(CFTDZenqQryParkedOrderField, InstrumentID) == 78 && sizeof(CFTDZenqQryParkedOrderField::InstrumentID) == 41, "CFTDZenqQryParkedOrderField::InstrumentID layout");
static_assert(offsetof(CFTDZenqQryParkedOrderField, ParkedOrderStatus) == 119 && sizeof(CFTDZenqQryParkedOrderField::ParkedOrderStatus) == 1, "CFTDZenqQryParkedOrderField::ParkedOrderStatus layout");
static_assert(offsetof(CFTDZenqQryParkedOrderField, Direction) == 120 && sizeof(CFTDZenqQryParkedOrderField::Direction) == 1, "CFTDZenqQryParkedOrderField::Direction layout");
static_assert(offsetof(CFTDZenqQryParkedOrderField, ClientID) == 121 && sizeof(CFTDZenqQryParkedOrderField::ClientID) == 19, "CFTDZenqQryParkedOrderField::ClientID layout");
static_assert(offsetof(CFTDZenqQryParkedOrderField, SessionID) == 140 && sizeof(CFTDZenqQryParkedOrderField::SessionID) == 4, "CFTDZenqQryParkedOrderField::SessionID layout");
static_assert(offsetof(CFTDZenqQryParkedOrderField, FrontID) == 144 && sizeof(CFTDZenqQryParkedOrderField::FrontID) == 4, "CFTDZenqQryParkedOrderField::FrontID layout");

void RegisterField_CFTDZenqQryParkedOrderField() {
  BuildFtdDescribe(&CFTDZenqQryParkedOrderField::m_Describe, 0x364B, sizeof(CFTDZenqQryParkedOrderField), 148, "CFTDZenqQryParkedOrderField",
                   "\xD4\xA4\xC2\xF1\xB5\xA5\xB2\xE9\xD1\xAF\xC7\xEB\xC7\xF3", kMembers_CFTDZenqQryParkedOrderField, kCopies_CFTDZenqQryParkedOrderField);
  REGISTER_FIELD(CFTDZenqQryParkedOrderField);
}

// ---- CFTDZenqParkedOrderField (0x364C)
static constexpr TFieldMember kMembers_CFTDZenqParkedOrderField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 11, "ExchangeID"},
    {MT_CHARS, 22, 22, 19, "InvestorID"},
    {MT_CHARS, 41, 41, 16, "UserID"},
    {MT_INT32, 60, 57, 4, "SeatNo"},
    {MT_CHARS, 64, 61, 41, "InstrumentID"},
    {MT_CHARS, 105, 102, 21, "UserOrderLocalID"},
    {MT_CHARS, 126, 123, 1, "OrderPriceType"},
    {MT_CHARS, 127, 124, 1, "Direction"},
    {MT_CHARS, 128, 125, 1, "OffsetFlag"},
    {MT_CHARS, 129, 126, 1, "HedgeFlag"},
    {MT_DOUBLE, 136, 127, 8, "LimitPrice"},
    {MT_INT32, 144, 135, 4, "Volume"},
    {MT_CHARS, 148, 139, 1, "TimeCondition"},
    {MT_CHARS, 149, 140, 9, "GTDDate"},
    {MT_CHARS, 158, 149, 1, "VolumeCondition"},
    {MT_INT32, 160, 150, 4, "MinVolume"},
    {MT_DOUBLE, 168, 154, 8, "StopPrice"},
    {MT_CHARS, 176, 162, 1, "ForceCloseReason"},
    {MT_INT32, 180, 163, 4, "IsAutoSuspend"},
    {MT_CHARS, 184, 167, 21, "BusinessUnit"},
    {MT_CHARS, 205, 188, 65, "UserCustom"},
    {MT_INT32, 272, 253, 4, "BusinessLocalID"},
    {MT_CHARS, 276, 257, 9, "ActionDay"},
    {MT_CHARS, 285, 266, 1, "ArbiType"},
    {MT_CHARS, 286, 267, 19, "ClientID"},
    {MT_INT32, 308, 286, 4, "SessionID"},
    {MT_INT32, 312, 290, 4, "FrontID"},
    {MT_CHARS, 316, 294, 1, "ParkedOrderStatus"},
    {MT_CHARS, 317, 295, 21, "UserOrderActionLocalID"},
    {MT_CHARS, 338, 316, 9, "InsertTime"},
    {MT_CHARS, 347, 325, 9, "CancelTime"},
};
static constexpr TFieldCopy kCopies_CFTDZenqParkedOrderField[] = {
    {0, 0, 57, 0},
    {60, 57, 4, 4},
    {64, 61, 66, 0},
    {136, 127, 8, 8},
    {144, 135, 4, 4},
    {148, 139, 11, 0},
    {160, 150, 4, 4},
    {168, 154, 8, 8},
    {176, 162, 1, 0},
    {180, 163, 4, 4},
    {184, 167, 86, 0},
    {272, 253, 4, 4},
    {276, 257, 29, 0},
    {308, 286, 4, 4},
    {312, 290, 4, 4},
    {316, 294, 40, 0},
};
static_assert(sizeof(CFTDZenqParkedOrderField) == 360, "CFTDZenqParkedOrderField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqParkedOrderField) == 334, "CFTDZenqParkedOrderField wire size");
static_assert(offsetof(CFTDZenqParkedOrderField, BrokerID) == 0 && sizeof(CFTDZenqParkedOrderField::BrokerID) == 11, "CFTDZenqParkedOrderField::BrokerID layout");
static_assert(offsetof(CFTDZenqParkedOrderField, ExchangeID) == 11 && sizeof(CFTDZenqParkedOrderField::ExchangeID) == 11, "CFTDZenqParkedOrderField::ExchangeID layout");
static_assert(offsetof(CFTDZenqParkedOrderField, InvestorID) == 22 && sizeof(CFTDZenqParkedOrderField::InvestorID) == 19, "CFTDZenqParkedOrderField::InvestorID layout");
static_assert(offsetof(CFTDZenqParkedOrderField, UserID) == 41 && sizeof(CFTDZenqParkedOrderField::UserID) == 16, "CFTDZenqParkedOrderField::UserID layout");
static_assert(offsetof(CFTDZenqParkedOrderField, SeatNo) == 60 && sizeof(CFTDZenqParkedOrderField::SeatNo) == 4, "CFTDZenqParkedOrderField::SeatNo layout");
static_assert(offsetof(CFTDZenqParkedOrderField, InstrumentID) == 64 && sizeof(CFTDZenqParkedOrderField::InstrumentID) == 41, "CFTDZenqParkedOrderField::InstrumentID layout");
static_assert(offsetof(CFTDZenqParkedOrderField, UserOrderLocalID) == 105 && sizeof(CFTDZenqParkedOrderField::UserOrderLocalID) == 21, "CFTDZenqParkedOrderField::UserOrderLocalID layout");
static_assert(offsetof(CFTDZenqParkedOrderField, OrderPriceType) == 126 && sizeof(CFTDZenqParkedOrderField::OrderPriceType) == 1, "CFTDZenqParkedOrderField::OrderPriceType layout");
static_assert(offsetof(CFTDZenqParkedOrderField, Direction) == 127 && sizeof(CFTDZenqParkedOrderField::Direction) == 1, "CFTDZenqParkedOrderField::Direction layout");
static_assert(offsetof(CFTDZenqParkedOrderField, OffsetFlag) == 128 && sizeof(CFTDZenqParkedOrderField::OffsetFlag) == 1, "CFTDZenqParkedOrderField::OffsetFlag layout");
static_assert(offsetof(CFTDZenqParkedOrderField, HedgeFlag) == 129 && sizeof(CFTDZenqParkedOrderField::HedgeFlag) == 1, "CFTDZenqParkedOrderField::HedgeFlag layout");
static_assert(offsetof(CFTDZenqParkedOrderField, LimitPrice) == 136 && sizeof(CFTDZenqParkedOrderField::LimitPrice) == 8, "CFTDZenqParkedOrderField::LimitPrice layout");
static_assert(offsetof(CFTDZenqParkedOrderField, Volume) == 144 && sizeof(CFTDZenqParkedOrderField::Volume) == 4, "CFTDZenqParkedOrderField::Volume layout");
static_assert(offsetof(CFTDZenqParkedOrderField, TimeCondition) == 148 && sizeof(CFTDZenqParkedOrderField::TimeCondition) == 1, "CFTDZenqParkedOrderField::TimeCondition layout");
static_assert(offsetof(CFTDZenqParkedOrderField, GTDDate) == 149 && sizeof(CFTDZenqParkedOrderField::GTDDate) == 9, "CFTDZenqParkedOrderField::GTDDate layout");
static_assert(offsetof(CFTDZenqParkedOrderField, VolumeCondition) == 158 && sizeof(CFTDZenqParkedOrderField::VolumeCondition) == 1, "CFTDZenqParkedOrderField::VolumeCondition layout");
static_assert(offsetof(CFTDZenqParkedOrderField, MinVolume) == 160 && sizeof(CFTDZenqParkedOrderField::MinVolume) == 4, "CFTDZenqParkedOrderField::MinVolume layout");
static_assert(offsetof(CFTDZenqParkedOrderField, StopPrice) == 168 && sizeof(CFTDZenqParkedOrderField::StopPrice) == 8, "CFTDZenqParkedOrderField::StopPrice layout");
static_assert(offsetof(CFTDZenqParkedOrderField, ForceCloseReason) == 176 && sizeof(CFTDZenqParkedOrderField::ForceCloseReason) == 1, "CFTDZenqParkedOrderField::ForceCloseReason layout");
static_assert(offsetof(CFTDZenqParkedOrderField, IsAutoSuspend) == 180 && sizeof(CFTDZenqParkedOrderField::IsAutoSuspend) == 4, "CFTDZenqParkedOrderField::IsAutoSuspend layout");
static_assert(offsetof(CFTDZenqParkedOrderField, BusinessUnit) == 184 && sizeof(CFTDZenqParkedOrderField::BusinessUnit) == 21, "CFTDZenqParkedOrderField::BusinessUnit layout");
static_assert(offsetof(CFTDZenqParkedOrderField, UserCustom) == 205 && sizeof(CFTDZenqParkedOrderField::UserCustom) == 65, "CFTDZenqParkedOrderField::UserCustom layout");
static_assert(offsetof(CFTDZenqParkedOrderField, BusinessLocalID) == 272 && sizeof(CFTDZenqParkedOrderField::BusinessLocalID) == 4, "CFTDZenqParkedOrderField::BusinessLocalID layout");
static_assert(offsetof(CFTDZenqParkedOrderField, ActionDay) == 276 && sizeof(CFTDZenqParkedOrderField::ActionDay) == 9, "CFTDZenqParkedOrderField::ActionDay layout");
static_assert(offsetof(CFTDZenqParkedOrderField, ArbiType) == 285 && sizeof(CFTDZenqParkedOrderField::ArbiType) == 1, "CFTDZenqParkedOrderField::ArbiType layout");
static_assert(offsetof(CFTDZenqParkedOrderField, ClientID) == 286 && sizeof(CFTDZenqParkedOrderField::ClientID) == 19, "CFTDZenqParkedOrderField::ClientID layout");
static_assert(offsetof(CFTDZenqParkedOrderField, SessionID) == 308 && sizeof(CFTDZenqParkedOrderField::SessionID) == 4, "CFTDZenqParkedOrderField::SessionID layout");
static_assert(offsetof(CFTDZenqParkedOrderField, FrontID) == 312 && sizeof(CFTDZenqParkedOrderField::FrontID) == 4, "CFTDZenqParkedOrderField::FrontID layout");
static_assert(offsetof(CFTDZenqParkedOrderField, ParkedOrderStatus) == 316 && sizeof(CFTDZenqParkedOrderField::ParkedOrderStatus) == 1, "CFTDZenqParkedOrderField::ParkedOrderStatus layout");
static_assert(offsetof(CFTDZenqParkedOrderField, UserOrderActionLocalID) == 317 && sizeof(CFTDZenqParkedOrderField::UserOrderActionLocalID) == 21, "CFTDZenqParkedOrderField::UserOrderActionLocalID layout");
static_assert(offsetof(CFTDZenqParkedOrderField, InsertTime) == 338 && sizeof(CFTDZenqParkedOrderField::InsertTime) == 9, "CFTDZenqParkedOrderField::InsertTime layout");
static_assert(offsetof(CFTDZenqParkedOrderField, CancelTime) == 347 && sizeof(CFTDZenqParkedOrderField::CancelTime) == 9, "CFTDZenqParkedOrderField::CancelTime layout");

void RegisterField_CFTDZenqParkedOrderField() {
  BuildFtdDescribe(&CFTDZenqParkedOrderField::m_Describe, 0x364C, sizeof(CFTDZenqParkedOrderField), 334, "CFTDZenqParkedOrderField",
                   "\xD4\xA4\xC2\xF1\xB5\xA5\xB2\xE9\xD1\xAF\xCF\xEC\xD3\xA6", kMembers_CFTDZenqParkedOrderField, kCopies_CFTDZenqParkedOrderField);
  REGISTER_FIELD(CFTDZenqParkedOrderField);
}

// ---- CFTDZenqQryConditionalOrderField (0x364D)
static constexpr TFieldMember kMembers_CFTDZenqQryConditionalOrderField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 16, "UserID"},
    {MT_CHARS, 27, 27, 11, "ExchangeID"},
    {MT_CHARS, 38, 38, 19, "InvestorID"},
    {MT_CHARS, 57, 57, 21, "UserOrderLocalID"},
    {MT_CHARS, 78, 78, 41, "InstrumentID"},
    {MT_CHARS, 119, 119, 1, "ConditionalOrderStatus"},
    {MT_CHARS, 120, 120, 1, "Direction"},
    {MT_CHARS, 121, 121, 19, "ClientID"},
    {MT_INT32, 140, 140, 4, "SessionID"},
    {MT_INT32, 144, 144, 4, "FrontID"},
};
static constexpr TFieldCopy kCopies_CFTDZenqQryConditionalOrderField[] = {
    {0, 0, 140, 0},
    {140, 140, 4, 4},
    {144, 144, 4, 4},
};
static_assert(sizeof(CFTDZenqQryConditionalOrderField) == 148, "CFTDZenqQryConditionalOrderField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqQryConditionalOrderField) == 148, "CFTDZenqQryConditionalOrderField wire size");
static_assert(offsetof(CFTDZenqQryConditionalOrderField, BrokerID) == 0 && sizeof(CFTDZenqQryConditionalOrderField::BrokerID) == 11, "CFTDZenqQryConditionalOrderField::BrokerID layout");
static_assert(offsetof(CFTDZenqQryConditionalOrderField, UserID) == 11 && sizeof(CFTDZenqQryConditionalOrderField::UserID) == 16, "CFTDZenqQryConditionalOrderField::UserID layout");
static_assert(offsetof(CFTDZenqQryConditionalOrderField, ExchangeID) == 27 && sizeof(CFTDZenqQryConditionalOrderField::ExchangeID) == 11, "CFTDZenqQryConditionalOrderField::ExchangeID layout");
static_assert(offsetof(CFTDZenqQryConditionalOrderField, InvestorID) == 38 && sizeof(CFTDZenqQryConditionalOrderField::InvestorID) == 19, "CFTDZenqQryConditionalOrderField::InvestorID layout");
static_assert(offsetof(CFTDZenqQryConditionalOrderField, UserOrderLocalID) == 57 && sizeof(CFTDZenqQryConditionalOrderField::UserOrderLocalID) == 21, "CFTDZenqQryConditionalOrderField::UserOrderLocalID layout");
static_assert(offsetof(CFTDZenqQryConditionalOrderField, InstrumentID) == 78 && sizeof(CFTDZenqQryConditionalOrderField::InstrumentID) == 41, "CFTDZenqQryConditionalOrderField::InstrumentID layout");
static_assert(offsetof(CFTDZenqQryConditionalOrderField, ConditionalOrderStatus) == 119 && sizeof(CFTDZenqQryConditionalOrderField::ConditionalOrderStatus) == 1, "CFTDZenqQryConditionalOrderField::ConditionalOrderStatus layout");
static_assert(offsetof(CFTDZenqQryConditionalOrderField, Direction) == 120 && sizeof(CFTDZenqQryConditionalOrderField::Direction) == 1, "CFTDZenqQryConditionalOrderField::Direction layout");
static_assert(offsetof(CFTDZenqQryConditionalOrderField, ClientID) == 121 && sizeof(CFTDZenqQryConditionalOrderField::ClientID) == 19, "CFTDZenqQryConditionalOrderField::ClientID layout");
static_assert(offsetof(CFTDZenqQryConditionalOrderField, SessionID) == 140 && sizeof(CFTDZenqQryConditionalOrderField::SessionID) == 4, "CFTDZenqQryConditionalOrderField::SessionID layout");
static_assert(offsetof(CFTDZenqQryConditionalOrderField, FrontID) == 144 && sizeof(CFTDZenqQryConditionalOrderField::FrontID) == 4, "CFTDZenqQryConditionalOrderField::FrontID layout");

void RegisterField_CFTDZenqQryConditionalOrderField() {
  BuildFtdDescribe(&CFTDZenqQryConditionalOrderField::m_Describe, 0x364D, sizeof(CFTDZenqQryConditionalOrderField), 148, "CFTDZenqQryConditionalOrderField",
                   "\xCC\xF5\xBC\xFE\xB5\xA5\xB2\xE9\xD1\xAF\xC7\xEB\xC7\xF3", kMembers_CFTDZenqQryConditionalOrderField, kCopies_CFTDZenqQryConditionalOrderField);
  REGISTER_FIELD(CFTDZenqQryConditionalOrderField);
}

// ---- CFTDZenqConditionalOrderField (0x364E)
static constexpr TFieldMember kMembers_CFTDZenqConditionalOrderField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 11, "ExchangeID"},
    {MT_CHARS, 22, 22, 19, "InvestorID"},
    {MT_CHARS, 41, 41, 16, "UserID"},
    {MT_INT32, 60, 57, 4, "SeatNo"},
    {MT_CHARS, 64, 61, 41, "InstrumentID"},
    {MT_CHARS, 105, 102, 21, "UserOrderLocalID"},
    {MT_CHARS, 126, 123, 1, "OrderPriceType"},
    {MT_CHARS, 127, 124, 1, "Direction"},
    {MT_CHARS, 128, 125, 1, "OffsetFlag"},
    {MT_CHARS, 129, 126, 1, "HedgeFlag"},
    {MT_DOUBLE, 136, 127, 8, "LimitPrice"},
    {MT_INT32, 144, 135, 4, "Volume"},
    {MT_CHARS, 148, 139, 1, "TimeCondition"},
    {MT_CHARS, 149, 140, 9, "GTDDate"},
    {MT_CHARS, 158, 149, 1, "VolumeCondition"},
    {MT_INT32, 160, 150, 4, "MinVolume"},
    {MT_DOUBLE, 168, 154, 8, "StopPrice"},
    {MT_CHARS, 176, 162, 1, "ForceCloseReason"},
    {MT_INT32, 180, 163, 4, "IsAutoSuspend"},
    {MT_CHARS, 184, 167, 21, "BusinessUnit"},
    {MT_CHARS, 205, 188, 65, "UserCustom"},
    {MT_INT32, 272, 253, 4, "BusinessLocalID"},
    {MT_CHARS, 276, 257, 9, "ActionDay"},
    {MT_CHARS, 285, 266, 1, "ArbiType"},
    {MT_CHARS, 286, 267, 19, "ClientID"},
    {MT_INT32, 308, 286, 4, "SessionID"},
    {MT_INT32, 312, 290, 4, "FrontID"},
    {MT_CHARS, 316, 294, 1, "ConditionalOrderStatus"},
    {MT_CHARS, 317, 295, 21, "UserOrderActionLocalID"},
    {MT_CHARS, 338, 316, 9, "InsertTime"},
    {MT_CHARS, 347, 325, 9, "CancelTime"},
};
static constexpr TFieldCopy kCopies_CFTDZenqConditionalOrderField[] = {
    {0, 0, 57, 0},
    {60, 57, 4, 4},
    {64, 61, 66, 0},
    {136, 127, 8, 8},
    {144, 135, 4, 4},
    {148, 139, 11, 0},
    {160, 150, 4, 4},
    {168, 154, 8, 8},
    {176, 162, 1, 0},
    {180, 163, 4, 4},
    {184, 167, 86, 0},
    {272, 253, 4, 4},
    {276, 257, 29, 0},
    {308, 286, 4, 4},
    {312, 290, 4, 4},
    {316, 294, 40, 0},
};
static_assert(sizeof(CFTDZenqConditionalOrderField) == 360, "CFTDZenqConditionalOrderField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqConditionalOrderField) == 334, "CFTDZenqConditionalOrderField wire size");
static_assert(offsetof(CFTDZenqConditionalOrderField, BrokerID) == 0 && sizeof(CFTDZenqConditionalOrderField::BrokerID) == 11, "CFTDZenqConditionalOrderField::BrokerID layout");
static_assert(offsetof(CFTDZenqConditionalOrderField, ExchangeID) == 11 && sizeof(CFTDZenqConditionalOrderField::ExchangeID) == 11, "CFTDZenqConditionalOrderField::ExchangeID layout");
static_assert(offsetof(CFTDZenqConditionalOrderField, InvestorID) == 22 && sizeof(CFTDZenqConditionalOrderField::InvestorID) == 19, "CFTDZenqConditionalOrderField::InvestorID layout");
static_assert(offsetof(CFTDZenqConditionalOrderField, UserID) == 41 && sizeof(CFTDZenqConditionalOrderField::UserID) == 16, "CFTDZenqConditionalOrderField::UserID layout");
static_assert(offsetof(CFTDZenqConditionalOrderField, SeatNo) == 60 && sizeof(CFTDZenqConditionalOrderField::SeatNo) == 4, "CFTDZenqConditionalOrderField::SeatNo layout");
static_assert(offsetof(CFTDZenqConditionalOrderField, InstrumentID) == 64 && sizeof(CFTDZenqConditionalOrderField::InstrumentID) == 41, "CFTDZenqConditionalOrderField::InstrumentID layout");
static_assert(offsetof(CFTDZenqConditionalOrderField, UserOrderLocalID) == 105 && sizeof(CFTDZenqConditionalOrderField::UserOrderLocalID) == 21, "CFTDZenqConditionalOrderField::UserOrderLocalID layout");
static_assert(offsetof(CFTDZenqConditionalOrderField, OrderPriceType) == 126 && sizeof(CFTDZenqConditionalOrderField::OrderPriceType) == 1, "CFTDZenqConditionalOrderField::OrderPriceType layout");
static_assert(offsetof(CFTDZenqConditionalOrderField, Direction) == 127 && sizeof(CFTDZenqConditionalOrderField::Direction) == 1, "CFTDZenqConditionalOrderField::Direction layout");
static_assert(offsetof(CFTDZenqConditionalOrderField, OffsetFlag) == 128 && sizeof(CFTDZenqConditionalOrderField::OffsetFlag) == 1, "CFTDZenqConditionalOrderField::OffsetFlag layout");
static_assert(offsetof(CFTDZenqConditionalOrderField, HedgeFlag) == 129 && sizeof(CFTDZenqConditionalOrderField::HedgeFlag) == 1, "CFTDZenqConditionalOrderField::HedgeFlag layout");
static_assert(offsetof(CFTDZenqConditionalOrderField, LimitPrice) == 136 && sizeof(CFTDZenqConditionalOrderField::LimitPrice) == 8, "CFTDZenqConditionalOrderField::LimitPrice layout");
static_assert(offsetof(CFTDZenqConditionalOrderField, Volume) == 144 && sizeof(CFTDZenqConditionalOrderField::Volume) == 4, "CFTDZenqConditionalOrderField::Volume layout");
static_assert(offsetof(CFTDZenqConditionalOrderField, TimeCondition) == 148 && sizeof(CFTDZenqConditionalOrderField::TimeCondition) == 1, "CFTDZenqConditionalOrderField::TimeCondition layout");
static_assert(offsetof(CFTDZenqConditionalOrderField, GTDDate) == 149 && sizeof(CFTDZenqConditionalOrderField::GTDDate) == 9, "CFTDZenqConditionalOrderField::GTDDate layout");
static_assert(offsetof(CFTDZenqConditionalOrderField, VolumeCondition) == 158 && sizeof(CFTDZenqConditionalOrderField::VolumeCondition) == 1, "CFTDZenqConditionalOrderField::VolumeCondition layout");
static_assert(offsetof(CFTDZenqConditionalOrderField, MinVolume) == 160 && sizeof(CFTDZenqConditionalOrderField::MinVolume) == 4, "CFTDZenqConditionalOrderField::MinVolume layout");
static_assert(offsetof(CFTDZenqConditionalOrderField, StopPrice) == 168 && sizeof(CFTDZenqConditionalOrderField::StopPrice) == 8, "CFTDZenqConditionalOrderField::StopPrice layout");
static_assert(offsetof(CFTDZenqConditionalOrderField, ForceCloseReason) == 176 && sizeof(CFTDZenqConditionalOrderField::ForceCloseReason) == 1, "CFTDZenqConditionalOrderField::ForceCloseReason layout");
static_assert(offsetof(CFTDZenqConditionalOrderField, IsAutoSuspend) == 180 && sizeof(CFTDZenqConditionalOrderField::IsAutoSuspend) == 4, "CFTDZenqConditionalOrderField::IsAutoSuspend layout");
static_assert(offsetof(CFTDZenqConditionalOrderField, BusinessUnit) == 184 && sizeof(CFTDZenqConditionalOrderField::BusinessUnit) == 21, "CFTDZenqConditionalOrderField::BusinessUnit layout");
static_assert(offsetof(CFTDZenqConditionalOrderField, UserCustom) == 205 && sizeof(CFTDZenqConditionalOrderField::UserCustom) == 65, "CFTDZenqConditionalOrderField::UserCustom layout");
static_assert(offsetof(CFTDZenqConditionalOrderField, BusinessLocalID) == 272 && sizeof(CFTDZenqConditionalOrderField::BusinessLocalID) == 4, "CFTDZenqConditionalOrderField::BusinessLocalID layout");
static_assert(offsetof(CFTDZenqConditionalOrderField, ActionDay) == 276 && sizeof(CFTDZenqConditionalOrderField::ActionDay) == 9, "CFTDZenqConditionalOrderField::ActionDay layout");
static_assert(offsetof(CFTDZenqConditionalOrderField, ArbiType) == 285 && sizeof(CFTDZenqConditionalOrderField::ArbiType) == 1, "CFTDZenqConditionalOrderField::ArbiType layout");
static_assert(offsetof(CFTDZenqConditionalOrderField, ClientID) == 286 && sizeof(CFTDZenqConditionalOrderField::ClientID) == 19, "CFTDZenqConditionalOrderField::ClientID layout");
static_assert(offsetof(CFTDZenqConditionalOrderField, SessionID) == 308 && sizeof(CFTDZenqConditionalOrderField::SessionID) == 4, "CFTDZenqConditionalOrderField::SessionID layout");
static_assert(offsetof(CFTDZenqConditionalOrderField, FrontID) == 312 && sizeof(CFTDZenqConditionalOrderField::FrontID) == 4, "CFTDZenqConditionalOrderField::FrontID layout");
static_assert(offsetof(CFTDZenqConditionalOrderField, ConditionalOrderStatus) == 316 && sizeof(CFTDZenqConditionalOrderField::ConditionalOrderStatus) == 1, "CFTDZenqConditionalOrderField::ConditionalOrderStatus layout");
static_assert(offsetof(CFTDZenqConditionalOrderField, UserOrderActionLocalID) == 317 && sizeof(CFTDZenqConditionalOrderField::UserOrderActionLocalID) == 21, "CFTDZenqConditionalOrderField::UserOrderActionLocalID layout");
static_assert(offsetof(CFTDZenqConditionalOrderField, InsertTime) == 338 && sizeof(CFTDZenqConditionalOrderField::InsertTime) == 9, "CFTDZenqConditionalOrderField::InsertTime layout");
static_assert(offsetof(CFTDZenqConditionalOrderField, CancelTime) == 347 && sizeof(CFTDZenqConditionalOrderField::CancelTime) == 9, "CFTDZenqConditionalOrderField::CancelTime layout");

void RegisterField_CFTDZenqConditionalOrderField() {
  BuildFtdDescribe(&CFTDZenqConditionalOrderField::m_Describe, 0x364E, sizeof(CFTDZenqConditionalOrderField), 334, "CFTDZenqConditionalOrderField",
                   "\xCC\xF5\xBC\xFE\xB5\xA5\xB2\xE9\xD1\xAF\xCF\xEC\xD3\xA6", kMembers_CFTDZenqConditionalOrderField, kCopies_CFTDZenqConditionalOrderField);
  REGISTER_FIELD(CFTDZenqConditionalOrderField);
}

// ---- CFTDZenqQryExecOrderField (0x364F)
static constexpr TFieldMember kMembers_CFTDZenqQryExecOrderField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 16, "UserID"},
    {MT_CHARS, 27, 27, 11, "ExchangeID"},
    {MT_CHARS, 38, 38, 19, "InvestorID"},
    {MT_CHARS, 57, 57, 31, "OrderSysID"},
    {MT_CHARS, 88, 88, 41, "InstrumentID"},
    {MT_CHARS, 129, 129, 1, "OrderStatus"},
    {MT_CHARS, 130, 130, 1, "OrderType"},
    {MT_CHARS, 131, 131, 19, "ClientID"},
};
static constexpr TFieldCopy kCopies_CFTDZenqQryExecOrderField[] = {
    {0, 0, 150, 0},
};
static_assert(sizeof(CFTDZenqQryExecOrderField) == 150, "CFTDZenqQryExecOrderField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqQryExecOrderField) == 150, "CFTDZenqQryExecOrderField wire size");
static_assert(offsetof(CFTDZenqQryExecOrderField, BrokerID) == 0 && sizeof(CFTDZenqQryExecOrderField::BrokerID) == 11, "CFTDZenqQryExecOrderField::BrokerID layout");
static_assert(offsetof(CFTDZenqQryExecOrderField, UserID) == 11 && sizeof(CFTDZenqQryExecOrderField::UserID) == 16, "CFTDZenqQryExecOrderField::UserID layout");
static_assert(offsetof(CFTDZenqQryExecOrderField, ExchangeID) == 27 && sizeof(CFTDZenqQryExecOrderField::ExchangeID) == 11, "CFTDZenqQryExecOrderField::ExchangeID layout");
static_assert(offsetof(CFTDZenqQryExecOrderField, InvestorID) == 38 && sizeof(CFTDZenqQryExecOrderField::InvestorID) == 19, "CFTDZenqQryExecOrderField::InvestorID layout");
static_assert(offsetof(CFTDZenqQryExecOrderField, OrderSysID) == 57 && sizeof(CFTDZenqQryExecOrderField::OrderSysID) == 31, "CFTDZenqQryExecOrderField::OrderSysID layout");
static_assert(offsetof(CFTDZenqQryExecOrderField, InstrumentID) == 88 && sizeof(CFTDZenqQryExecOrderField::InstrumentID) == 41, "CFTDZenqQryExecOrderField::InstrumentID layout");
static_assert(offsetof(CFTDZenqQryExecOrderField, OrderStatus) == 129 && sizeof(CFTDZenqQryExecOrderField::OrderStatus) == 1, "CFTDZenqQryExecOrderField::OrderStatus layout");
static_assert(offsetof(CFTDZenqQryExecOrderField, OrderType) == 130 && sizeof(CFTDZenqQryExecOrderField::OrderType) == 1, "CFTDZenqQryExecOrderField::OrderType layout");
static_assert(offsetof(CFTDZenqQryExecOrderField, ClientID) == 131 && sizeof(CFTDZenqQryExecOrderField::ClientID) == 19, "CFTDZenqQryExecOrderField::ClientID layout");

void RegisterField_CFTDZenqQryExecOrderField() {
  BuildFtdDescribe(&CFTDZenqQryExecOrderField::m_Describe, 0x364F, sizeof(CFTDZenqQryExecOrderField), 150, "CFTDZenqQryExecOrderField",
                   "\xD0\xD0\xC8\xA8\xB2\xE9\xD1\xAF\xC7\xEB\xC7\xF3", kMembers_CFTDZenqQryExecOrderField, kCopies_CFTDZenqQryExecOrderField);
  REGISTER_FIELD(CFTDZenqQryExecOrderField);
}

// ---- CFTDZenqQryQuoteField (0x3655)
static constexpr TFieldMember kMembers_CFTDZenqQryQuoteField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 16, "UserID"},
    {MT_CHARS, 27, 27, 19, "InvestorID"},
    {MT_CHARS, 46, 46, 11, "ExchangeID"},
    {MT_CHARS, 57, 57, 41, "InstrumentID"},
    {MT_CHARS, 98, 98, 1, "QuoteStatus"},
    {MT_CHARS, 99, 99, 1, "Direction"},
    {MT_CHARS, 100, 100, 31, "QuoteSysID"},
    {MT_CHARS, 131, 131, 19, "ClientID"},
};
static constexpr TFieldCopy kCopies_CFTDZenqQryQuoteField[] = {
    {0, 0, 150, 0},
};
static_assert(sizeof(CFTDZenqQryQuoteField) == 150, "CFTDZenqQryQuoteField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqQryQuoteField) == 150, "CFTDZenqQryQuoteField wire size");
static_assert(offsetof(CFTDZenqQryQuoteField, BrokerID) == 0 && sizeof(CFTDZenqQryQuoteField::BrokerID) == 11, "CFTDZenqQryQuoteField::BrokerID layout");
static_assert(offsetof(CFTDZenqQryQuoteField, UserID) == 11 && sizeof(CFTDZenqQryQuoteField::UserID) == 16, "CFTDZenqQryQuoteField::UserID layout");
static_assert(offsetof(CFTDZenqQryQuoteField, InvestorID) == 27 && sizeof(CFTDZenqQryQuoteField::InvestorID) == 19, "CFTDZenqQryQuoteField::InvestorID layout");
static_assert(offsetof(CFTDZenqQryQuoteField, ExchangeID) == 46 && sizeof(CFTDZenqQryQuoteField::ExchangeID) == 11, "CFTDZenqQryQuoteField::ExchangeID layout");
static_assert(offsetof(CFTDZenqQryQuoteField, InstrumentID) == 57 && sizeof(CFTDZenqQryQuoteField::InstrumentID) == 41, "CFTDZenqQryQuoteField::InstrumentID layout");
static_assert(offsetof(CFTDZenqQryQuoteField, QuoteStatus) == 98 && sizeof(CFTDZenqQryQuoteField::QuoteStatus) == 1, "CFTDZenqQryQuoteField::QuoteStatus layout");
static_assert(offsetof(CFTDZenqQryQuoteField, Direction) == 99 && sizeof(CFTDZenqQryQuoteField::Direction) == 1, "CFTDZenqQryQuoteField::Direction layout");
static_assert(offsetof(CFTDZenqQryQuoteField, QuoteSysID) == 100 && sizeof(CFTDZenqQryQuoteField::QuoteSysID) == 31, "CFTDZenqQryQuoteField::QuoteSysID layout");
static_assert(offsetof(CFTDZenqQryQuoteField, ClientID) == 131 && sizeof(CFTDZenqQryQuoteField::ClientID) == 19, "CFTDZenqQryQuoteField::ClientID layout");

void RegisterField_CFTDZenqQryQuoteField() {
  BuildFtdDescribe(&CFTDZenqQryQuoteField::m_Describe, 0x3655, sizeof(CFTDZenqQryQuoteField), 150, "CFTDZenqQryQuoteField",
                   "\xB1\xA8\xBC\xDB\xB2\xE9\xD1\xAF\xC7\xEB\xC7\xF3", kMembers_CFTDZenqQryQuoteField, kCopies_CFTDZenqQryQuoteField);
  REGISTER_FIELD(CFTDZenqQryQuoteField);
}

// ---- CFTDZenqQuoteField (0x3656)
static constexpr TFieldMember kMembers_CFTDZenqQuoteField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 11, "ExchangeID"},
    {MT_CHARS, 22, 22, 19, "InvestorID"},
    {MT_CHARS, 41, 41, 16, "UserID"},
    {MT_CHARS, 57, 57, 41, "InstrumentID"},
    {MT_CHARS, 98, 98, 1, "Direction"},
    {MT_CHARS, 99, 99, 31, "QuoteSysID"},
    {MT_CHARS, 130, 130, 21, "UserQuoteLocalID"},
    {MT_CHARS, 151, 151, 13, "QuoteLocalID"},
    {MT_INT32, 164, 164, 4, "BidVolume"},
    {MT_CHARS, 168, 168, 1, "BidOffsetFlag"},
    {MT_CHARS, 169, 169, 1, "BidHedgeFlag"},
    {MT_DOUBLE, 176, 170, 8, "BidPrice"},
    {MT_INT32, 184, 178, 4, "AskVolume"},
    {MT_CHARS, 188, 182, 1, "AskOffsetFlag"},
    {MT_CHARS, 189, 183, 1, "AskHedgeFlag"},
    {MT_DOUBLE, 192, 184, 8, "AskPrice"},
    {MT_CHARS, 200, 192, 21, "BusinessUnit"},
    {MT_CHARS, 221, 213, 65, "UserCustom"},
    {MT_CHARS, 286, 278, 21, "BidUserOrderLocalID"},
    {MT_CHARS, 307, 299, 21, "AskUserOrderLocalID"},
    {MT_CHARS, 328, 320, 13, "BidOrderLocalID"},
    {MT_CHARS, 341, 333, 13, "AskOrderLocalID"},
    {MT_CHARS, 354, 346, 31, "ReqForQuoteID"},
    {MT_INT32, 388, 377, 4, "StandByTime"},
    {MT_CHARS, 392, 381, 31, "BidOrderSysID"},
    {MT_CHARS, 423, 412, 31, "AskOrderSysID"},
    {MT_CHARS, 454, 443, 1, "QuoteStatus"},
    {MT_CHARS, 455, 444, 9, "InsertTime"},
    {MT_CHARS, 464, 453, 9, "CancelTime"},
    {MT_CHARS, 473, 462, 9, "TradeTime"},
    {MT_CHARS, 482, 471, 19, "ClientID"},
    {MT_CHARS, 501, 490, 9, "InsertTimeExchange"},
    {MT_CHARS, 510, 499, 11, "ParticipantID"},
    {MT_CHARS, 521, 510, 13, "SeatID"},
    {MT_CHARS, 534, 523, 13, "AccountID"},
    {MT_CHARS, 547, 536, 9, "TradingDay"},
    {MT_CHARS, 556, 545, 11, "ClearingPartID"},
    {MT_CHARS, 567, 556, 46, "IPAddress"},
    {MT_CHARS, 613, 602, 21, "MacAddress"},
    {MT_CHARS, 634, 623, 41, "UserProductInfo"},
    {MT_INT32, 676, 664, 4, "SessionID"},
    {MT_INT32, 680, 668, 4, "FrontID"},
};
static constexpr TFieldCopy kCopies_CFTDZenqQuoteField[] = {
    {0, 0, 164, 0},
    {164, 164, 4, 4},
    {168, 168, 2, 0},
    {176, 170, 8, 8},
    {184, 178, 4, 4},
    {188, 182, 2, 0},
    {192, 184, 8, 8},
    {200, 192, 185, 0},
    {388, 377, 4, 4},
    {392, 381, 283, 0},
    {676, 664, 4, 4},
    {680, 668, 4, 4},
};
static_assert(sizeof(CFTDZenqQuoteField) == 688, "CFTDZenqQuoteField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqQuoteField) == 672, "CFTDZenqQuoteField wire size");
static_assert(offsetof(CFTDZenqQuoteField, BrokerID) == 0 && sizeof(CFTDZenqQuoteField::BrokerID) == 11, "CFTDZenqQuoteField::BrokerID layout");
static_assert(offsetof(CFTDZenqQuoteField, ExchangeID) == 11 && sizeof(CFTDZenqQuoteField::ExchangeID) == 11, "CFTDZenqQuoteField::ExchangeID layout");
static_assert(offsetof(CFTDZenqQuoteField, InvestorID) == 22 && sizeof(CFTDZenqQuoteField::InvestorID) == 19, "CFTDZenqQuoteField::InvestorID layout");
static_assert(offsetof(CFTDZenqQuoteField, UserID) == 41 && sizeof(CFTDZenqQuoteField::UserID) == 16, "CFTDZenqQuoteField::UserID layout");
static_assert(offsetof(CFTDZenqQuoteField, InstrumentID) == 57 && sizeof(CFTDZenqQuoteField::InstrumentID) == 41, "CFTDZenqQuoteField::InstrumentID layout");
static_assert(offsetof(CFTDZenqQuoteField, Direction) == 98 && sizeof(CFTDZenqQuoteField::Direction) == 1, "CFTDZenqQuoteField::Direction layout");
static_assert(offsetof(CFTDZenqQuoteField, QuoteSysID) == 99 && sizeof(CFTDZenqQuoteField::QuoteSysID) == 31, "CFTDZenqQuoteField::QuoteSysID layout");
static_assert(offsetof(CFTDZenqQuoteField, UserQuoteLocalID) == 130 && sizeof(CFTDZenqQuoteField::UserQuoteLocalID) == 21, "CFTDZenqQuoteField::UserQuoteLocalID layout");
static_assert(offsetof(CFTDZenqQuoteField, QuoteLocalID) == 151 && sizeof(CFTDZenqQuoteField::QuoteLocalID) == 13, "CFTDZenqQuoteField::QuoteLocalID layout");
static_assert(offsetof(CFTDZenqQuoteField, BidVolume) == 164 && sizeof(CFTDZenqQuoteField::BidVolume) == 4, "CFTDZenqQuoteField::BidVolume layout");
static_assert(offsetof(CFTDZenqQuoteField, BidOffsetFlag) == 168 && sizeof(CFTDZenqQuoteField::BidOffsetFlag) == 1, "CFTDZenqQuoteField::BidOffsetFlag layout");
static_assert(offsetof(CFTDZenqQuoteField, BidHedgeFlag) == 169 && sizeof(CFTDZenqQuoteField::BidHedgeFlag) == 1, "CFTDZenqQuoteField::BidHedgeFlag layout");
static_assert(offsetof(CFTDZenqQuoteField, BidPrice) == 176 && sizeof(CFTDZenqQuoteField::BidPrice) == 8, "CFTDZenqQuoteField::BidPrice layout");
static_assert(offsetof(CFTDZenqQuoteField, AskVolume) == 184 && sizeof(CFTDZenqQuoteField::AskVolume) == 4, "CFTDZenqQuoteField::AskVolume layout");
static_assert(offsetof(CFTDZenqQuoteField, AskOffsetFlag) == 188 && sizeof(CFTDZenqQuoteField::AskOffsetFlag) == 1, "CFTDZenqQuoteField::AskOffsetFlag layout");
static_assert(offsetof(CFTDZenqQuoteField, AskHedgeFlag) == 189 && sizeof(CFTDZenqQuoteField::AskHedgeFlag) == 1, "CFTDZenqQuoteField::AskHedgeFlag layout");
static_assert(offsetof(CFTDZenqQuoteField, AskPrice) == 192 && sizeof(CFTDZenqQuoteField::AskPrice) == 8, "CFTDZenqQuoteField::AskPrice layout");
static_assert(offsetof(CFTDZenqQuoteField, BusinessUnit) == 200 && sizeof(CFTDZenqQuoteField::BusinessUnit) == 21, "CFTDZenqQuoteField::BusinessUnit layout");
static_assert(offsetof(CFTDZenqQuoteField, UserCustom) == 221 && sizeof(CFTDZenqQuoteField::UserCustom) == 65, "CFTDZenqQuoteField::UserCustom layout");
static_assert(offsetof(CFTDZenqQuoteField, BidUserOrderLocalID) == 286 && sizeof(CFTDZenqQuoteField::BidUserOrderLocalID) == 21, "CFTDZenqQuoteField::BidUserOrderLocalID layout");
static_assert(offsetof(CFTDZenqQuoteField, AskUserOrderLocalID) == 307 && sizeof(CFTDZenqQuoteField::AskUserOrderLocalID) == 21, "CFTDZenqQuoteField::AskUserOrderLocalID layout");
static_assert(offsetof(CFTDZenqQuoteField, BidOrderLocalID) == 328 && sizeof(CFTDZenqQuoteField::BidOrderLocalID) == 13, "CFTDZenqQuoteField::BidOrderLocalID layout");
static_assert(offsetof(CFTDZenqQuoteField, AskOrderLocalID) == 341 && sizeof(CFTDZenqQuoteField::AskOrderLocalID) == 13, "CFTDZenqQuoteField::AskOrderLocalID layout");
static_assert(offsetof(CFTDZenqQuoteField, ReqForQuoteID) == 354 && sizeof(CFTDZenqQuoteField::ReqForQuoteID) == 31, "CFTDZenqQuoteField::ReqForQuoteID layout");
static_assert(offsetof(CFTDZenqQuoteField, StandByTime) == 388 && sizeof(CFTDZenqQuoteField::StandByTime) == 4, "CFTDZenqQuoteField::StandByTime layout");
static_assert(offsetof(CFTDZenqQuoteField, BidOrderSysID) == 392 && sizeof(CFTDZenqQuoteField::BidOrderSysID) == 31, "CFTDZenqQuoteField::BidOrderSysID layout");
static_assert(offsetof(CFTDZenqQuoteField, AskOrderSysID) == 423 && sizeof(CFTDZenqQuoteField::AskOrderSysID) == 31, "CFTDZenqQuoteField::AskOrderSysID layout");
static_assert(offsetof(CFTDZenqQuoteField, QuoteStatus) == 454 && sizeof(CFTDZenqQuoteField::QuoteStatus) == 1, "CFTDZenqQuoteField::QuoteStatus layout");
static_assert(offsetof(CFTDZenqQuoteField, InsertTime) == 455 && sizeof(CFTDZenqQuoteField::InsertTime) == 9, "CFTDZenqQuoteField::InsertTime layout");
static_assert(offsetof(CFTDZenqQuoteField, CancelTime) == 464 && sizeof(CFTDZenqQuoteField::CancelTime) == 9, "CFTDZenqQuoteField::CancelTime layout");
static_assert(offsetof(CFTDZenqQuoteField, TradeTime) == 473 && sizeof(CFTDZenqQuoteField::TradeTime) == 9, "CFTDZenqQuoteField::TradeTime layout");
static_assert(offsetof(CFTDZenqQuoteField, ClientID) == 482 && sizeof(CFTDZenqQuoteField::ClientID) == 19, "CFTDZenqQuoteField::ClientID layout");
static_assert(offsetof(CFTDZenqQuoteField, InsertTimeExchange) == 501 && sizeof(CFTDZenqQuoteField::InsertTimeExchange) == 9, "CFTDZenqQuoteField::InsertTimeExchange layout");
static_assert(offsetof(CFTDZenqQuoteField, ParticipantID) == 510 && sizeof(CFTDZenqQuoteField::ParticipantID) == 11, "CFTDZenqQuoteField::ParticipantID layout");
static_assert(offsetof(CFTDZenqQuoteField, SeatID) == 521 && sizeof(CFTDZenqQuoteField::SeatID) == 13, "CFTDZenqQuoteField::SeatID layout");
static_assert(offsetof(CFTDZenqQuoteField, AccountID) == 534 && sizeof(CFTDZenqQuoteField::AccountID) == 13, "CFTDZenqQuoteField::AccountID layout");
static_assert(offsetof(CFTDZenqQuoteField, TradingDay) == 547 && sizeof(CFTDZenqQuoteField::TradingDay) == 9, "CFTDZenqQuoteField::TradingDay layout");
static_assert(offsetof(CFTDZenqQuoteField, ClearingPartID) == 556 && sizeof(CFTDZenqQuoteField::ClearingPartID) == 11, "CFTDZenqQuoteField::ClearingPartID layout");
static_assert(offsetof(CFTDZenqQuoteField, IPAddress) == 567 && sizeof(CFTDZenqQuoteField::IPAddress) == 46, "CFTDZenqQuoteField::IPAddress layout");
static_assert(offsetof(CFTDZenqQuoteField, MacAddress) == 613 && sizeof(CFTDZenqQuoteField::MacAddress) == 21, "CFTDZenqQuoteField::MacAddress layout");
static_assert(offsetof(CFTDZenqQuoteField, UserProductInfo) == 634 && sizeof(CFTDZenqQuoteField::UserProductInfo) == 41, "CFTDZenqQuoteField::UserProductInfo layout");
static_assert(offsetof(CFTDZenqQuoteField, SessionID) == 676 && sizeof(CFTDZenqQuoteField::SessionID) == 4, "CFTDZenqQuoteField::SessionID layout");
static_assert(offsetof(CFTDZenqQuoteField, FrontID) == 680 && sizeof(CFTDZenqQuoteField::FrontID) == 4, "CFTDZenqQuoteField::FrontID layout");

void RegisterField_CFTDZenqQuoteField() {
  BuildFtdDescribe(&CFTDZenqQuoteField::m_Describe, 0x3656, sizeof(CFTDZenqQuoteField), 672, "CFTDZenqQuoteField",
                   "\xB1\xA8\xBC\xDB\xB2\xE9\xD1\xAF\xD3\xA6\xB4\xF0", kMembers_CFTDZenqQuoteField, kCopies_CFTDZenqQuoteField);
  REGISTER_FIELD(CFTDZenqQuoteField);
}

// ---- CFTDZenqQiltSymbolField (0x3700)
static constexpr TFieldMember kMembers_CFTDZenqQiltSymbolField[] = {
    {MT_CHARS, 0, 0, 51, "QiltSymbol"},
};
static constexpr TFieldCopy kCopies_CFTDZenqQiltSymbolField[] = {
    {0, 0, 51, 0},
};
static_assert(sizeof(CFTDZenqQiltSymbolField) == 51, "CFTDZenqQiltSymbolField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqQiltSymbolField) == 51, "CFTDZenqQiltSymbolField wire size");
static_assert(offsetof(CFTDZenqQiltSymbolField, QiltSymbol) == 0 && sizeof(CFTDZenqQiltSymbolField::QiltSymbol) == 51, "CFTDZenqQiltSymbolField::QiltSymbol layout");

void RegisterField_CFTDZenqQiltSymbolField() {
  BuildFtdDescribe(&CFTDZenqQiltSymbolField::m_Describe, 0x3700, sizeof(CFTDZenqQiltSymbolField), 51, "CFTDZenqQiltSymbolField",
                   "Qilt\xB1\xEA\xD6\xBE\xD0\xC5\xCF\xA2", kMembers_CFTDZenqQiltSymbolField, kCopies_CFTDZenqQiltSymbolField);
  REGISTER_FIELD(CFTDZenqQiltSymbolField);
}

// ---- CFTDZenqMarketAppendField (0x3701)
static constexpr TFieldMember kMembers_CFTDZenqMarketAppendField[] = {
    {MT_DOUBLE, 0, 0, 8, "AvgPrice"},
};
static constexpr TFieldCopy kCopies_CFTDZenqMarketAppendField[] = {
    {0, 0, 8, 8},
};
static_assert(sizeof(CFTDZenqMarketAppendField) == 8, "CFTDZenqMarketAppendField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqMarketAppendField) == 8, "CFTDZenqMarketAppendField wire size");
static_assert(offsetof(CFTDZenqMarketAppendField, AvgPrice) == 0 && sizeof(CFTDZenqMarketAppendField::AvgPrice) == 8, "CFTDZenqMarketAppendField::AvgPrice layout");

void RegisterField_CFTDZenqMarketAppendField() {
  BuildFtdDescribe(&CFTDZenqMarketAppendField::m_Describe, 0x3701, sizeof(CFTDZenqMarketAppendField), 8, "CFTDZenqMarketAppendField",
                   "\xD0\xD0\xC7\xE9\xB8\xBD\xBC\xD3\xD7\xD6\xB6\xCE", kMembers_CFTDZenqMarketAppendField, kCopies_CFTDZenqMarketAppendField);
  REGISTER_FIELD(CFTDZenqMarketAppendField);
}

// ---- CFTDZenqHisTransferSerialFieldReqField (0x3702)
static constexpr TFieldMember kMembers_CFTDZenqHisTransferSerialFieldReqField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 16, "UserID"},
    {MT_CHARS, 27, 27, 13, "AccountID"},
    {MT_CHARS, 40, 40, 11, "BankID"},
    {MT_CHARS, 51, 51, 9, "StartDay"},
    {MT_CHARS, 60, 60, 9, "EndDay"},
};
static constexpr TFieldCopy kCopies_CFTDZenqHisTransferSerialFieldReqField[] = {
    {0, 0, 69, 0},
};
static_assert(sizeof(CFTDZenqHisTransferSerialFieldReqField) == 69, "CFTDZenqHisTransferSerialFieldReqField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqHisTransferSerialFieldReqField) == 69, "CFTDZenqHisTransferSerialFieldReqField wire size");
static_assert(offsetof(CFTDZenqHisTransferSerialFieldReqField, BrokerID) == 0 && sizeof(CFTDZenqHisTransferSerialFieldReqField::BrokerID) == 11, "CFTDZenqHisTransferSerialFieldReqField::BrokerID layout");
static_assert(offsetof(CFTDZenqHisTransferSerialFieldReqField, UserID) == 11 && sizeof(CFTDZenqHisTransferSerialFieldReqField::UserID) == 16, "CFTDZenqHisTransferSerialFieldReqField::UserID layout");
static_assert(offsetof(CFTDZenqHisTransferSerialFieldReqField, AccountID) == 27 && sizeof(CFTDZenqHisTransferSerialFieldReqField::AccountID) == 13, "CFTDZenqHisTransferSerialFieldReqField::AccountID layout");
static_assert(offsetof(CFTDZenqHisTransferSerialFieldReqField, BankID) == 40 && sizeof(CFTDZenqHisTransferSerialFieldReqField::BankID) == 11, "CFTDZenqHisTransferSerialFieldReqField::BankID layout");
static_assert(offsetof(CFTDZenqHisTransferSerialFieldReqField, StartDay) == 51 && sizeof(CFTDZenqHisTransferSerialFieldReqField::StartDay) == 9, "CFTDZenqHisTransferSerialFieldReqField::StartDay layout");
static_assert(offsetof(CFTDZenqHisTransferSerialFieldReqField, EndDay) == 60 && sizeof(CFTDZenqHisTransferSerialFieldReqField::EndDay) == 9, "CFTDZenqHisTransferSerialFieldReqField::EndDay layout");

void RegisterField_CFTDZenqHisTransferSerialFieldReqField() {
  BuildFtdDescribe(&CFTDZenqHisTransferSerialFieldReqField::m_Describe, 0x3702, sizeof(CFTDZenqHisTransferSerialFieldReqField), 69, "CFTDZenqHisTransferSerialFieldReqField",
                   "\xB2\xE9\xD1\xAF\xC0\xFA\xCA\xB7\xD7\xAA\xD5\xCA\xC1\xF7\xCB\xAE\xC7\xEB\xC7\xF3", kMembers_CFTDZenqHisTransferSerialFieldReqField, kCopies_CFTDZenqHisTransferSerialFieldReqField);
  REGISTER_FIELD(CFTDZenqHisTransferSerialFieldReqField);
}

// ---- CFTDZenqHisTransferSerialFieldRspField (0x3703)
static constexpr TFieldMember kMembers_CFTDZenqHisTransferSerialFieldRspField[] = {
    {MT_INT32, 0, 0, 4, "PlateSerial"},
    {MT_CHARS, 4, 4, 9, "TradeDate"},
    {MT_CHARS, 13, 13, 9, "TradingDay"},
    {MT_CHARS, 22, 22, 9, "TradeTime"},
    {MT_CHARS, 31, 31, 8, "TradeCode"},
    {MT_INT32, 40, 39, 4, "SessionID"},
    {MT_CHARS, 44, 43, 11, "BankID"},
    {MT_CHARS, 55, 54, 19, "BankBrchID"},
    {MT_CHARS, 74, 73, 1, "BankAccType"},
    {MT_CHARS, 75, 74, 42, "BankAccount"},
    {MT_CHARS, 117, 116, 14, "BankSerial"},
    {MT_CHARS, 131, 130, 11, "BrokerID"},
    {MT_CHARS, 142, 141, 32, "BrokerBranchID"},
    {MT_CHARS, 174, 173, 1, "FutureAccType"},
    {MT_CHARS, 175, 174, 13, "AccountID"},
    {MT_CHARS, 188, 187, 19, "InvestorID"},
    {MT_CHARS, 207, 206, 19, "FutureSerial"},
    {MT_CHARS, 226, 225, 4, "TransferSource"},
    {MT_CHARS, 230, 229, 3, "TransferDirection"},
    {MT_CHARS, 233, 232, 1, "IdCardType"},
    {MT_CHARS, 234, 233, 51, "IdentifiedCardNo"},
    {MT_CHARS, 285, 284, 5, "CurrencyID"},
    {MT_DOUBLE, 296, 289, 8, "TradeAmount"},
    {MT_DOUBLE, 304, 297, 8, "CustFee"},
    {MT_DOUBLE, 312, 305, 8, "BrokerFee"},
    {MT_CHARS, 320, 313, 1, "AvailabilityFlag"},
    {MT_CHARS, 321, 314, 18, "OperatorCode"},
    {MT_CHARS, 339, 332, 42, "BankNewAccount"},
    {MT_CHARS, 381, 374, 21, "RtnCode"},
    {MT_CHARS, 402, 395, 51, "RtnMsg"},
};
static constexpr TFieldCopy kCopies_CFTDZenqHisTransferSerialFieldRspField[] = {
    {0, 0, 4, 4},
    {4, 4, 35, 0},
    {40, 39, 4, 4},
    {44, 43, 246, 0},
    {296, 289, 8, 8},
    {304, 297, 8, 8},
    {312, 305, 8, 8},
    {320, 313, 133, 0},
};
static_assert(sizeof(CFTDZenqHisTransferSerialFieldRspField) == 456, "CFTDZenqHisTransferSerialFieldRspField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqHisTransferSerialFieldRspField) == 446, "CFTDZenqHisTransferSerialFieldRspField wire size");
static_assert(offsetof(CFTDZenqHisTransferSerialFieldRspField, PlateSerial) == 0 && sizeof(CFTDZenqHisTransferSerialFieldRspField::PlateSerial) == 4, "CFTDZenqHisTransferSerialFieldRspField::PlateSerial layout");
static_assert(offsetof(CFTDZenqHisTransferSerialFieldRspField, TradeDate) == 4 && sizeof(CFTDZenqHisTransferSerialFieldRspField::TradeDate) == 9, "CFTDZenqHisTransferSerialFieldRspField::TradeDate layout");
static_assert(offsetof(CFTDZenqHisTransferSerialFieldRspField, TradingDay) == 13 && sizeof(CFTDZenqHisTransferSerialFieldRspField::TradingDay) == 9, "CFTDZenqHisTransferSerialFieldRspField::TradingDay layout");
static_assert(offsetof(CFTDZenqHisTransferSerialFieldRspField, TradeTime) == 22 && sizeof(CFTDZenqHisTransferSerialFieldRspField::TradeTime) == 9, "CFTDZenqHisTransferSerialFieldRspField::TradeTime layout");
static_assert(offsetof(CFTDZenqHisTransferSerialFieldRspField, TradeCode) == 31 && sizeof(CFTDZenqHisTransferSerialFieldRspField::TradeCode) == 8, "CFTDZenqHisTransferSerialFieldRspField::TradeCode layout");
static_assert(offsetof(CFTDZenqHisTransferSerialFieldRspField, SessionID) == 40 && sizeof(CFTDZenqHisTransferSerialFieldRspField::SessionID) == 4, "CFTDZenqHisTransferSerialFieldRspField::SessionID layout");
static_assert(offsetof(CFTDZenqHisTransferSerialFieldRspField, BankID) == 44 && sizeof(CFTDZenqHisTransferSerialFieldRspField::BankID) == 11, "CFTDZenqHisTransferSerialFieldRspField::BankID layout");
static_assert(offsetof(CFTDZenqHisTransferSerialFieldRspField, BankBrchID) == 55 && sizeof(CFTDZenqHisTransferSerialFieldRspField::BankBrchID) == 19, "CFTDZenqHisTransferSerialFieldRspField::BankBrchID layout");
static_assert(offsetof(CFTDZenqHisTransferSerialFieldRspField, BankAccType) == 74 && sizeof(CFTDZenqHisTransferSerialFieldRspField::BankAccType) == 1, "CFTDZenqHisTransferSerialFieldRspField::BankAccType layout");
static_assert(offsetof(CFTDZenqHisTransferSerialFieldRspField, BankAccount) == 75 && sizeof(CFTDZenqHisTransferSerialFieldRspField::BankAccount) == 42, "CFTDZenqHisTransferSerialFieldRspField::BankAccount layout");
static_assert(offsetof(CFTDZenqHisTransferSerialFieldRspField, BankSerial) == 117 && sizeof(CFTDZenqHisTransferSerialFieldRspField::BankSerial) == 14, "CFTDZenqHisTransferSerialFieldRspField::BankSerial layout");
static_assert(offsetof(CFTDZenqHisTransferSerialFieldRspField, BrokerID) == 131 && sizeof(CFTDZenqHisTransferSerialFieldRspField::BrokerID) == 11, "CFTDZenqHisTransferSerialFieldRspField::BrokerID layout");
static_assert(offsetof(CFTDZenqHisTransferSerialFieldRspField, BrokerBranchID) == 142 && sizeof(CFTDZenqHisTransferSerialFieldRspField::BrokerBranchID) == 32, "CFTDZenqHisTransferSerialFieldRspField::BrokerBranchID layout");
static_assert(offsetof(CFTDZenqHisTransferSerialFieldRspField, FutureAccType) == 174 && sizeof(CFTDZenqHisTransferSerialFieldRspField::FutureAccType) == 1, "CFTDZenqHisTransferSerialFieldRspField::FutureAccType layout");
static_assert(offsetof(CFTDZenqHisTransferSerialFieldRspField, AccountID) == 175 && sizeof(CFTDZenqHisTransferSerialFieldRspField::AccountID) == 13, "CFTDZenqHisTransferSerialFieldRspField::AccountID layout");
static_assert(offsetof(CFTDZenqHisTransferSerialFieldRspField, InvestorID) == 188 && sizeof(CFTDZenqHisTransferSerialFieldRspField::InvestorID) == 19, "CFTDZenqHisTransferSerialFieldRspField::InvestorID layout");
static_assert(offsetof(CFTDZenqHisTransferSerialFieldRspField, FutureSerial) == 207 && sizeof(CFTDZenqHisTransferSerialFieldRspField::FutureSerial) == 19, "CFTDZenqHisTransferSerialFieldRspField::FutureSerial layout");
static_assert(offsetof(CFTDZenqHisTransferSerialFieldRspField, TransferSource) == 226 && sizeof(CFTDZenqHisTransferSerialFieldRspField::TransferSource) == 4, "CFTDZenqHisTransferSerialFieldRspField::TransferSource layout");
static_assert(offsetof(CFTDZenqHisTransferSerialFieldRspField, TransferDirection) == 230 && sizeof(CFTDZenqHisTransferSerialFieldRspField::TransferDirection) == 3, "CFTDZenqHisTransferSerialFieldRspField::TransferDirection layout");
static_assert(offsetof(CFTDZenqHisTransferSerialFieldRspField, IdCardType) == 233 && sizeof(CFTDZenqHisTransferSerialFieldRspField::IdCardType) == 1, "CFTDZenqHisTransferSerialFieldRspField::IdCardType layout");
static_assert(offsetof(CFTDZenqHisTransferSerialFieldRspField, IdentifiedCardNo) == 234 && sizeof(CFTDZenqHisTransferSerialFieldRspField::IdentifiedCardNo) == 51, "CFTDZenqHisTransferSerialFieldRspField::IdentifiedCardNo layout");
static_assert(offsetof(CFTDZenqHisTransferSerialFieldRspField, CurrencyID) == 285 && sizeof(CFTDZenqHisTransferSerialFieldRspField::CurrencyID) == 5, "CFTDZenqHisTransferSerialFieldRspField::CurrencyID layout");
static_assert(offsetof(CFTDZenqHisTransferSerialFieldRspField, TradeAmount) == 296 && sizeof(CFTDZenqHisTransferSerialFieldRspField::TradeAmount) == 8, "CFTDZenqHisTransferSerialFieldRspField::TradeAmount layout");
static_assert(offsetof(CFTDZenqHisTransferSerialFieldRspField, CustFee) == 304 && sizeof(CFTDZenqHisTransferSerialFieldRspField::CustFee) == 8, "CFTDZenqHisTransferSerialFieldRspField::CustFee layout");
static_assert(offsetof(CFTDZenqHisTransferSerialFieldRspField, BrokerFee) == 312 && sizeof(CFTDZenqHisTransferSerialFieldRspField::BrokerFee) == 8, "CFTDZenqHisTransferSerialFieldRspField::BrokerFee layout");
static_assert(offsetof(CFTDZenqHisTransferSerialFieldRspField, AvailabilityFlag) == 320 && sizeof(CFTDZenqHisTransferSerialFieldRspField::AvailabilityFlag) == 1, "CFTDZenqHisTransferSerialFieldRspField::AvailabilityFlag layout");
static_assert(offsetof(CFTDZenqHisTransferSerialFieldRspField, OperatorCode) == 321 && sizeof(CFTDZenqHisTransferSerialFieldRspField::OperatorCode) == 18, "CFTDZenqHisTransferSerialFieldRspField::OperatorCode layout");
static_assert(offsetof(CFTDZenqHisTransferSerialFieldRspField, BankNewAccount) == 339 && sizeof(CFTDZenqHisTransferSerialFieldRspField::BankNewAccount) == 42, "CFTDZenqHisTransferSerialFieldRspField::BankNewAccount layout");
static_assert(offsetof(CFTDZenqHisTransferSerialFieldRspField, RtnCode) == 381 && sizeof(CFTDZenqHisTransferSerialFieldRspField::RtnCode) == 21, "CFTDZenqHisTransferSerialFieldRspField::RtnCode layout");
static_assert(offsetof(CFTDZenqHisTransferSerialFieldRspField, RtnMsg) == 402 && sizeof(CFTDZenqHisTransferSerialFieldRspField::RtnMsg) == 51, "CFTDZenqHisTransferSerialFieldRspField::RtnMsg layout");

void RegisterField_CFTDZenqHisTransferSerialFieldRspField() {
  BuildFtdDescribe(&CFTDZenqHisTransferSerialFieldRspField::m_Describe, 0x3703, sizeof(CFTDZenqHisTransferSerialFieldRspField), 446, "CFTDZenqHisTransferSerialFieldRspField",
                   "\xB2\xE9\xD1\xAF\xC0\xFA\xCA\xB7\xD7\xAA\xD5\xCA\xC1\xF7\xCB\xAE\xCF\xEC\xD3\xA6\xCF\xEC\xD3\xA6", kMembers_CFTDZenqHisTransferSerialFieldRspField, kCopies_CFTDZenqHisTransferSerialFieldRspField);
  REGISTER_FIELD(CFTDZenqHisTransferSerialFieldRspField);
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
