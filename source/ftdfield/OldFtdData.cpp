// Generated from tools/ftdfield/dictionary.txt by tools/ftdfield/generate.py; do not edit.

#include "ftdfield/OldFtdData.h"

#include <cstddef>

#include "ftdfield/FtdFieldRegister.h"

using tavir_wux::MT_CHARS;
using tavir_wux::MT_DOUBLE;
using tavir_wux::MT_INT32;
using tavir_wux::TFieldCopy;
using tavir_wux::TFieldMember;

TFtdDescribeSlot g_OldFtdDescribes[4];

// ---- CFTDZenqSettlementInfoConfirmOldField (0x9000)
static constexpr TFieldMember kMembers_CFTDZenqSettlementInfoConfirmOldField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 19, "InvestorID"},
    {MT_CHARS, 30, 30, 41, "UserProductInfo"},
    {MT_CHARS, 71, 71, 9, "ConfirmDate"},
    {MT_CHARS, 80, 80, 9, "ConfirmTime"},
    {MT_CHARS, 89, 89, 21, "IPAddress"},
    {MT_CHARS, 110, 110, 21, "MacAddress"},
};
static constexpr TFieldCopy kCopies_CFTDZenqSettlementInfoConfirmOldField[] = {
    {0, 0, 131, 0},
};
static_assert(sizeof(CFTDZenqSettlementInfoConfirmOldField) == 131, "CFTDZenqSettlementInfoConfirmOldField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqSettlementInfoConfirmOldField) == 131, "CFTDZenqSettlementInfoConfirmOldField wire size");
static_assert(offsetof(CFTDZenqSettlementInfoConfirmOldField, BrokerID) == 0 && sizeof(CFTDZenqSettlementInfoConfirmOldField::BrokerID) == 11, "CFTDZenqSettlementInfoConfirmOldField::BrokerID layout");
static_assert(offsetof(CFTDZenqSettlementInfoConfirmOldField, InvestorID) == 11 && sizeof(CFTDZenqSettlementInfoConfirmOldField::InvestorID) == 19, "CFTDZenqSettlementInfoConfirmOldField::InvestorID layout");
static_assert(offsetof(CFTDZenqSettlementInfoConfirmOldField, UserProductInfo) == 30 && sizeof(CFTDZenqSettlementInfoConfirmOldField::UserProductInfo) == 41, "CFTDZenqSettlementInfoConfirmOldField::UserProductInfo layout");
static_assert(offsetof(CFTDZenqSettlementInfoConfirmOldField, ConfirmDate) == 71 && sizeof(CFTDZenqSettlementInfoConfirmOldField::ConfirmDate) == 9, "CFTDZenqSettlementInfoConfirmOldField::ConfirmDate layout");
static_assert(offsetof(CFTDZenqSettlementInfoConfirmOldField, ConfirmTime) == 80 && sizeof(CFTDZenqSettlementInfoConfirmOldField::ConfirmTime) == 9, "CFTDZenqSettlementInfoConfirmOldField::ConfirmTime layout");
static_assert(offsetof(CFTDZenqSettlementInfoConfirmOldField, IPAddress) == 89 && sizeof(CFTDZenqSettlementInfoConfirmOldField::IPAddress) == 21, "CFTDZenqSettlementInfoConfirmOldField::IPAddress layout");
static_assert(offsetof(CFTDZenqSettlementInfoConfirmOldField, MacAddress) == 110 && sizeof(CFTDZenqSettlementInfoConfirmOldField::MacAddress) == 21, "CFTDZenqSettlementInfoConfirmOldField::MacAddress layout");

void RegisterField_CFTDZenqSettlementInfoConfirmOldField() {
  BuildFtdDescribe(&CFTDZenqSettlementInfoConfirmOldField::m_Describe, 0x9000, sizeof(CFTDZenqSettlementInfoConfirmOldField), 131, "CFTDZenqSettlementInfoConfirmField",
                   "\xBD\xE1\xCB\xE3\xB5\xA5\xC8\xB7\xC8\xCF\xCF\xEC\xD3\xA6", kMembers_CFTDZenqSettlementInfoConfirmOldField, kCopies_CFTDZenqSettlementInfoConfirmOldField);
  REGISTER_FIELD(CFTDZenqSettlementInfoConfirmOldField);
}

// ---- CFTDZenqMsgNotifyConfirmOldField (0x9001)
static constexpr TFieldMember kMembers_CFTDZenqMsgNotifyConfirmOldField[] = {
    {MT_CHARS, 0, 0, 11, "BrokerID"},
    {MT_CHARS, 11, 11, 19, "InvestorID"},
    {MT_CHARS, 30, 30, 27, "MsgNumber"},
    {MT_CHARS, 57, 57, 9, "ConfirmDate"},
    {MT_CHARS, 66, 66, 9, "ConfirmTime"},
    {MT_CHARS, 75, 75, 21, "IPAddress"},
    {MT_CHARS, 96, 96, 21, "MacAddress"},
};
static constexpr TFieldCopy kCopies_CFTDZenqMsgNotifyConfirmOldField[] = {
    {0, 0, 117, 0},
};
static_assert(sizeof(CFTDZenqMsgNotifyConfirmOldField) == 117, "CFTDZenqMsgNotifyConfirmOldField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqMsgNotifyConfirmOldField) == 117, "CFTDZenqMsgNotifyConfirmOldField wire size");
static_assert(offsetof(CFTDZenqMsgNotifyConfirmOldField, BrokerID) == 0 && sizeof(CFTDZenqMsgNotifyConfirmOldField::BrokerID) == 11, "CFTDZenqMsgNotifyConfirmOldField::BrokerID layout");
static_assert(offsetof(CFTDZenqMsgNotifyConfirmOldField, InvestorID) == 11 && sizeof(CFTDZenqMsgNotifyConfirmOldField::InvestorID) == 19, "CFTDZenqMsgNotifyConfirmOldField::InvestorID layout");
static_assert(offsetof(CFTDZenqMsgNotifyConfirmOldField, MsgNumber) == 30 && sizeof(CFTDZenqMsgNotifyConfirmOldField::MsgNumber) == 27, "CFTDZenqMsgNotifyConfirmOldField::MsgNumber layout");
static_assert(offsetof(CFTDZenqMsgNotifyConfirmOldField, ConfirmDate) == 57 && sizeof(CFTDZenqMsgNotifyConfirmOldField::ConfirmDate) == 9, "CFTDZenqMsgNotifyConfirmOldField::ConfirmDate layout");
static_assert(offsetof(CFTDZenqMsgNotifyConfirmOldField, ConfirmTime) == 66 && sizeof(CFTDZenqMsgNotifyConfirmOldField::ConfirmTime) == 9, "CFTDZenqMsgNotifyConfirmOldField::ConfirmTime layout");
static_assert(offsetof(CFTDZenqMsgNotifyConfirmOldField, IPAddress) == 75 && sizeof(CFTDZenqMsgNotifyConfirmOldField::IPAddress) == 21, "CFTDZenqMsgNotifyConfirmOldField::IPAddress layout");
static_assert(offsetof(CFTDZenqMsgNotifyConfirmOldField, MacAddress) == 96 && sizeof(CFTDZenqMsgNotifyConfirmOldField::MacAddress) == 21, "CFTDZenqMsgNotifyConfirmOldField::MacAddress layout");

void RegisterField_CFTDZenqMsgNotifyConfirmOldField() {
  BuildFtdDescribe(&CFTDZenqMsgNotifyConfirmOldField::m_Describe, 0x9001, sizeof(CFTDZenqMsgNotifyConfirmOldField), 117, "CFTDZenqMsgNotifyConfirmField",
                   "\xCF\xFB\xCF\xA2\xC8\xB7\xC8\xCF\xCF\xEC\xD3\xA6", kMembers_CFTDZenqMsgNotifyConfirmOldField, kCopies_CFTDZenqMsgNotifyConfirmOldField);
  REGISTER_FIELD(CFTDZenqMsgNotifyConfirmOldField);
}

// ---- CFTDZenqReqUserLoginOldField (0x9002)
static constexpr TFieldMember kMembers_CFTDZenqReqUserLoginOldField[] = {
    {MT_CHARS, 0, 0, 9, "TradingDay"},
    {MT_CHARS, 9, 9, 16, "UserID"},
    {MT_CHARS, 25, 25, 11, "BrokerID"},
    {MT_CHARS, 36, 36, 41, "Password"},
    {MT_CHARS, 77, 77, 41, "UserProductInfo"},
    {MT_CHARS, 118, 118, 41, "InterfaceProductInfo"},
    {MT_CHARS, 159, 159, 41, "ProtocolInfo"},
    {MT_CHARS, 200, 200, 21, "IPAddress"},
    {MT_CHARS, 221, 221, 21, "MacAddress"},
    {MT_INT32, 244, 242, 4, "DataCenterID"},
    {MT_INT32, 248, 246, 4, "UserProductFileSize"},
    {MT_CHARS, 252, 250, 1, "Authenticate2Type"},
    {MT_CHARS, 253, 251, 41, "Authenticate2Password"},
    {MT_CHARS, 294, 292, 41, "TerminalCode"},
};
static constexpr TFieldCopy kCopies_CFTDZenqReqUserLoginOldField[] = {
    {0, 0, 242, 0},
    {244, 242, 4, 4},
    {248, 246, 4, 4},
    {252, 250, 83, 0},
};
static_assert(sizeof(CFTDZenqReqUserLoginOldField) == 336, "CFTDZenqReqUserLoginOldField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqReqUserLoginOldField) == 333, "CFTDZenqReqUserLoginOldField wire size");
static_assert(offsetof(CFTDZenqReqUserLoginOldField, TradingDay) == 0 && sizeof(CFTDZenqReqUserLoginOldField::TradingDay) == 9, "CFTDZenqReqUserLoginOldField::TradingDay layout");
static_assert(offsetof(CFTDZenqReqUserLoginOldField, UserID) == 9 && sizeof(CFTDZenqReqUserLoginOldField::UserID) == 16, "CFTDZenqReqUserLoginOldField::UserID layout");
static_assert(offsetof(CFTDZenqReqUserLoginOldField, BrokerID) == 25 && sizeof(CFTDZenqReqUserLoginOldField::BrokerID) == 11, "CFTDZenqReqUserLoginOldField::BrokerID layout");
static_assert(offsetof(CFTDZenqReqUserLoginOldField, Password) == 36 && sizeof(CFTDZenqReqUserLoginOldField::Password) == 41, "CFTDZenqReqUserLoginOldField::Password layout");
static_assert(offsetof(CFTDZenqReqUserLoginOldField, UserProductInfo) == 77 && sizeof(CFTDZenqReqUserLoginOldField::UserProductInfo) == 41, "CFTDZenqReqUserLoginOldField::UserProductInfo layout");
static_assert(offsetof(CFTDZenqReqUserLoginOldField, InterfaceProductInfo) == 118 && sizeof(CFTDZenqReqUserLoginOldField::InterfaceProductInfo) == 41, "CFTDZenqReqUserLoginOldField::InterfaceProductInfo layout");
static_assert(offsetof(CFTDZenqReqUserLoginOldField, ProtocolInfo) == 159 && sizeof(CFTDZenqReqUserLoginOldField::ProtocolInfo) == 41, "CFTDZenqReqUserLoginOldField::ProtocolInfo layout");
static_assert(offsetof(CFTDZenqReqUserLoginOldField, IPAddress) == 200 && sizeof(CFTDZenqReqUserLoginOldField::IPAddress) == 21, "CFTDZenqReqUserLoginOldField::IPAddress layout");
static_assert(offsetof(CFTDZenqReqUserLoginOldField, MacAddress) == 221 && sizeof(CFTDZenqReqUserLoginOldField::MacAddress) == 21, "CFTDZenqReqUserLoginOldField::MacAddress layout");
static_assert(offsetof(CFTDZenqReqUserLoginOldField, DataCenterID) == 244 && sizeof(CFTDZenqReqUserLoginOldField::DataCenterID) == 4, "CFTDZenqReqUserLoginOldField::DataCenterID layout");
static_assert(offsetof(CFTDZenqReqUserLoginOldField, UserProductFileSize) == 248 && sizeof(CFTDZenqReqUserLoginOldField::UserProductFileSize) == 4, "CFTDZenqReqUserLoginOldField::UserProductFileSize layout");
static_assert(offsetof(CFTDZenqReqUserLoginOldField, Authenticate2Type) == 252 && sizeof(CFTDZenqReqUserLoginOldField::Authenticate2Type) == 1, "CFTDZenqReqUserLoginOldField::Authenticate2Type layout");
static_assert(offsetof(CFTDZenqReqUserLoginOldField, Authenticate2Password) == 253 && sizeof(CFTDZenqReqUserLoginOldField::Authenticate2Password) == 41, "CFTDZenqReqUserLoginOldField::Authenticate2Password layout");
static_assert(offsetof(CFTDZenqReqUserLoginOldField, TerminalCode) == 294 && sizeof(CFTDZenqReqUserLoginOldField::TerminalCode) == 41, "CFTDZenqReqUserLoginOldField::TerminalCode layout");

void RegisterField_CFTDZenqReqUserLoginOldField() {
  BuildFtdDescribe(&CFTDZenqReqUserLoginOldField::m_Describe, 0x9002, sizeof(CFTDZenqReqUserLoginOldField), 333, "CFTDZenqReqUserLoginField",
                   "\xCF\xB5\xCD\xB3\xD3\xC3\xBB\xA7\xB5\xC7\xC2\xBC\xC7\xEB\xC7\xF3", kMembers_CFTDZenqReqUserLoginOldField, kCopies_CFTDZenqReqUserLoginOldField);
  REGISTER_FIELD(CFTDZenqReqUserLoginOldField);
}

// ---- CFTDZenqReqProxyUserLoginOldField (0x9003)
static constexpr TFieldMember kMembers_CFTDZenqReqProxyUserLoginOldField[] = {
    {MT_CHARS, 0, 0, 9, "TradingDay"},
    {MT_CHARS, 9, 9, 16, "UserID"},
    {MT_CHARS, 25, 25, 11, "BrokerID"},
    {MT_CHARS, 36, 36, 41, "Password"},
    {MT_CHARS, 77, 77, 41, "UserProductInfo"},
    {MT_CHARS, 118, 118, 41, "InterfaceProductInfo"},
    {MT_CHARS, 159, 159, 41, "ProtocolInfo"},
    {MT_CHARS, 200, 200, 21, "IPAddress"},
    {MT_CHARS, 221, 221, 21, "MacAddress"},
    {MT_INT32, 244, 242, 4, "DataCenterID"},
    {MT_INT32, 248, 246, 4, "UserProductFileSize"},
    {MT_CHARS, 252, 250, 1, "Authenticate2Type"},
    {MT_CHARS, 253, 251, 41, "Authenticate2Password"},
    {MT_CHARS, 294, 292, 41, "TerminalCode"},
    {MT_CHARS, 335, 333, 31, "AppID"},
    {MT_CHARS, 366, 364, 40, "TerminalPubNetIP"},
    {MT_CHARS, 406, 404, 6, "TerminalPubNetPort"},
    {MT_CHARS, 412, 410, 20, "TerminalLoginTime"},
    {MT_CHARS, 432, 430, 1, "ExceptionFlag"},
    {MT_CHARS, 433, 431, 31, "RelayID"},
    {MT_CHARS, 464, 462, 801, "TerminalSystemData"},
};
static constexpr TFieldCopy kCopies_CFTDZenqReqProxyUserLoginOldField[] = {
    {0, 0, 242, 0},
    {244, 242, 4, 4},
    {248, 246, 4, 4},
    {252, 250, 1013, 0},
};
static_assert(sizeof(CFTDZenqReqProxyUserLoginOldField) == 1268, "CFTDZenqReqProxyUserLoginOldField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqReqProxyUserLoginOldField) == 1263, "CFTDZenqReqProxyUserLoginOldField wire size");
static_assert(offsetof(CFTDZenqReqProxyUserLoginOldField, TradingDay) == 0 && sizeof(CFTDZenqReqProxyUserLoginOldField::TradingDay) == 9, "CFTDZenqReqProxyUserLoginOldField::TradingDay layout");
static_assert(offsetof(CFTDZenqReqProxyUserLoginOldField, UserID) == 9 && sizeof(CFTDZenqReqProxyUserLoginOldField::UserID) == 16, "CFTDZenqReqProxyUserLoginOldField::UserID layout");
static_assert(offsetof(CFTDZenqReqProxyUserLoginOldField, BrokerID) == 25 && sizeof(CFTDZenqReqProxyUserLoginOldField::BrokerID) == 11, "CFTDZenqReqProxyUserLoginOldField::BrokerID layout");
static_assert(offsetof(CFTDZenqReqProxyUserLoginOldField, Password) == 36 && sizeof(CFTDZenqReqProxyUserLoginOldField::Password) == 41, "CFTDZenqReqProxyUserLoginOldField::Password layout");
static_assert(offsetof(CFTDZenqReqProxyUserLoginOldField, UserProductInfo) == 77 && sizeof(CFTDZenqReqProxyUserLoginOldField::UserProductInfo) == 41, "CFTDZenqReqProxyUserLoginOldField::UserProductInfo layout");
static_assert(offsetof(CFTDZenqReqProxyUserLoginOldField, InterfaceProductInfo) == 118 && sizeof(CFTDZenqReqProxyUserLoginOldField::InterfaceProductInfo) == 41, "CFTDZenqReqProxyUserLoginOldField::InterfaceProductInfo layout");
static_assert(offsetof(CFTDZenqReqProxyUserLoginOldField, ProtocolInfo) == 159 && sizeof(CFTDZenqReqProxyUserLoginOldField::ProtocolInfo) == 41, "CFTDZenqReqProxyUserLoginOldField::ProtocolInfo layout");
static_assert(offsetof(CFTDZenqReqProxyUserLoginOldField, IPAddress) == 200 && sizeof(CFTDZenqReqProxyUserLoginOldField::IPAddress) == 21, "CFTDZenqReqProxyUserLoginOldField::IPAddress layout");
static_assert(offsetof(CFTDZenqReqProxyUserLoginOldField, MacAddress) == 221 && sizeof(CFTDZenqReqProxyUserLoginOldField::MacAddress) == 21, "CFTDZenqReqProxyUserLoginOldField::MacAddress layout");
static_assert(offsetof(CFTDZenqReqProxyUserLoginOldField, DataCenterID) == 244 && sizeof(CFTDZenqReqProxyUserLoginOldField::DataCenterID) == 4, "CFTDZenqReqProxyUserLoginOldField::DataCenterID layout");
static_assert(offsetof(CFTDZenqReqProxyUserLoginOldField, UserProductFileSize) == 248 && sizeof(CFTDZenqReqProxyUserLoginOldField::UserProductFileSize) == 4, "CFTDZenqReqProxyUserLoginOldField::UserProductFileSize layout");
static_assert(offsetof(CFTDZenqReqProxyUserLoginOldField, Authenticate2Type) == 252 && sizeof(CFTDZenqReqProxyUserLoginOldField::Authenticate2Type) == 1, "CFTDZenqReqProxyUserLoginOldField::Authenticate2Type layout");
static_assert(offsetof(CFTDZenqReqProxyUserLoginOldField, Authenticate2Password) == 253 && sizeof(CFTDZenqReqProxyUserLoginOldField::Authenticate2Password) == 41, "CFTDZenqReqProxyUserLoginOldField::Authenticate2Password layout");
static_assert(offsetof(CFTDZenqReqProxyUserLoginOldField, TerminalCode) == 294 && sizeof(CFTDZenqReqProxyUserLoginOldField::TerminalCode) == 41, "CFTDZenqReqProxyUserLoginOldField::TerminalCode layout");
static_assert(offsetof(CFTDZenqReqProxyUserLoginOldField, AppID) == 335 && sizeof(CFTDZenqReqProxyUserLoginOldField::AppID) == 31, "CFTDZenqReqProxyUserLoginOldField::AppID layout");
static_assert(offsetof(CFTDZenqReqProxyUserLoginOldField, TerminalPubNetIP) == 366 && sizeof(CFTDZenqReqProxyUserLoginOldField::TerminalPubNetIP) == 40, "CFTDZenqReqProxyUserLoginOldField::TerminalPubNetIP layout");
static_assert(offsetof(CFTDZenqReqProxyUserLoginOldField, TerminalPubNetPort) == 406 && sizeof(CFTDZenqReqProxyUserLoginOldField::TerminalPubNetPort) == 6, "CFTDZenqReqProxyUserLoginOldField::TerminalPubNetPort layout");
static_assert(offsetof(CFTDZenqReqProxyUserLoginOldField, TerminalLoginTime) == 412 && sizeof(CFTDZenqReqProxyUserLoginOldField::TerminalLoginTime) == 20, "CFTDZenqReqProxyUserLoginOldField::TerminalLoginTime layout");
static_assert(offsetof(CFTDZenqReqProxyUserLoginOldField, ExceptionFlag) == 432 && sizeof(CFTDZenqReqProxyUserLoginOldField::ExceptionFlag) == 1, "CFTDZenqReqProxyUserLoginOldField::ExceptionFlag layout");
static_assert(offsetof(CFTDZenqReqProxyUserLoginOldField, RelayID) == 433 && sizeof(CFTDZenqReqProxyUserLoginOldField::RelayID) == 31, "CFTDZenqReqProxyUserLoginOldField::RelayID layout");
static_assert(offsetof(CFTDZenqReqProxyUserLoginOldField, TerminalSystemData) == 464 && sizeof(CFTDZenqReqProxyUserLoginOldField::TerminalSystemData) == 801, "CFTDZenqReqProxyUserLoginOldField::TerminalSystemData layout");

void RegisterField_CFTDZenqReqProxyUserLoginOldField() {
  BuildFtdDescribe(&CFTDZenqReqProxyUserLoginOldField::m_Describe, 0x9003, sizeof(CFTDZenqReqProxyUserLoginOldField), 1263, "CFTDZenqReqProxyUserLoginField",
                   "\xCF\xB5\xCD\xB3\xD3\xC3\xBB\xA7\xB5\xC7\xC2\xBC\xC7\xEB\xC7\xF3", kMembers_CFTDZenqReqProxyUserLoginOldField, kCopies_CFTDZenqReqProxyUserLoginOldField);
  REGISTER_FIELD(CFTDZenqReqProxyUserLoginOldField);
}

void RegisterOldFtdFields() {
  RegisterField_CFTDZenqSettlementInfoConfirmOldField();
  RegisterField_CFTDZenqMsgNotifyConfirmOldField();
  RegisterField_CFTDZenqReqUserLoginOldField();
  RegisterField_CFTDZenqReqProxyUserLoginOldField();
}
