// Generated from tools/ftdfield/dictionary.txt by tools/ftdfield/generate.py; do not edit.

#include "ftdfield/OldFtdData.h"

#include <cstddef>

#include "ftdfield/FtdFieldRegister.h"

using tavir_wux::CFieldDescribe;
using tavir_wux::MT_CHARS;
using tavir_wux::MT_DOUBLE;
using tavir_wux::MT_INT32;

TFtdDescribeSlot g_OldFtdDescribes[4];

// ---- CFTDZenqSettlementInfoConfirmOldField (0x9000)
static constexpr TFtdMemberSpec kMembers_CFTDZenqSettlementInfoConfirmOldField[] = {
    {MT_CHARS, offsetof(CFTDZenqSettlementInfoConfirmOldField, BrokerID), sizeof(CFTDZenqSettlementInfoConfirmOldField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqSettlementInfoConfirmOldField, InvestorID), sizeof(CFTDZenqSettlementInfoConfirmOldField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqSettlementInfoConfirmOldField, UserProductInfo), sizeof(CFTDZenqSettlementInfoConfirmOldField::UserProductInfo), "UserProductInfo"},
    {MT_CHARS, offsetof(CFTDZenqSettlementInfoConfirmOldField, ConfirmDate), sizeof(CFTDZenqSettlementInfoConfirmOldField::ConfirmDate), "ConfirmDate"},
    {MT_CHARS, offsetof(CFTDZenqSettlementInfoConfirmOldField, ConfirmTime), sizeof(CFTDZenqSettlementInfoConfirmOldField::ConfirmTime), "ConfirmTime"},
    {MT_CHARS, offsetof(CFTDZenqSettlementInfoConfirmOldField, IPAddress), sizeof(CFTDZenqSettlementInfoConfirmOldField::IPAddress), "IPAddress"},
    {MT_CHARS, offsetof(CFTDZenqSettlementInfoConfirmOldField, MacAddress), sizeof(CFTDZenqSettlementInfoConfirmOldField::MacAddress), "MacAddress"},
};
static_assert(sizeof(CFTDZenqSettlementInfoConfirmOldField) == 131, "CFTDZenqSettlementInfoConfirmOldField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqSettlementInfoConfirmOldField) == 131, "CFTDZenqSettlementInfoConfirmOldField wire size");
static_assert(offsetof(CFTDZenqSettlementInfoConfirmOldField, BrokerID) == 0, "CFTDZenqSettlementInfoConfirmOldField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqSettlementInfoConfirmOldField, InvestorID) == 11, "CFTDZenqSettlementInfoConfirmOldField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqSettlementInfoConfirmOldField, UserProductInfo) == 30, "CFTDZenqSettlementInfoConfirmOldField::UserProductInfo struct offset");
static_assert(offsetof(CFTDZenqSettlementInfoConfirmOldField, ConfirmDate) == 71, "CFTDZenqSettlementInfoConfirmOldField::ConfirmDate struct offset");
static_assert(offsetof(CFTDZenqSettlementInfoConfirmOldField, ConfirmTime) == 80, "CFTDZenqSettlementInfoConfirmOldField::ConfirmTime struct offset");
static_assert(offsetof(CFTDZenqSettlementInfoConfirmOldField, IPAddress) == 89, "CFTDZenqSettlementInfoConfirmOldField::IPAddress struct offset");
static_assert(offsetof(CFTDZenqSettlementInfoConfirmOldField, MacAddress) == 110, "CFTDZenqSettlementInfoConfirmOldField::MacAddress struct offset");

static void DescribeMembers_CFTDZenqSettlementInfoConfirmOldField() {
  DescribeFtdMembers(CFTDZenqSettlementInfoConfirmOldField::m_Describe, kMembers_CFTDZenqSettlementInfoConfirmOldField);
  REGISTER_FIELD(CFTDZenqSettlementInfoConfirmOldField);
}

void RegisterField_CFTDZenqSettlementInfoConfirmOldField() {
  BuildFtdDescribe(&CFTDZenqSettlementInfoConfirmOldField::m_Describe, 0x9000, sizeof(CFTDZenqSettlementInfoConfirmOldField), "CFTDZenqSettlementInfoConfirmField",
                   "\xBD\xE1\xCB\xE3\xB5\xA5\xC8\xB7\xC8\xCF\xCF\xEC\xD3\xA6", DescribeMembers_CFTDZenqSettlementInfoConfirmOldField);
}

// ---- CFTDZenqMsgNotifyConfirmOldField (0x9001)
static constexpr TFtdMemberSpec kMembers_CFTDZenqMsgNotifyConfirmOldField[] = {
    {MT_CHARS, offsetof(CFTDZenqMsgNotifyConfirmOldField, BrokerID), sizeof(CFTDZenqMsgNotifyConfirmOldField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqMsgNotifyConfirmOldField, InvestorID), sizeof(CFTDZenqMsgNotifyConfirmOldField::InvestorID), "InvestorID"},
    {MT_CHARS, offsetof(CFTDZenqMsgNotifyConfirmOldField, MsgNumber), sizeof(CFTDZenqMsgNotifyConfirmOldField::MsgNumber), "MsgNumber"},
    {MT_CHARS, offsetof(CFTDZenqMsgNotifyConfirmOldField, ConfirmDate), sizeof(CFTDZenqMsgNotifyConfirmOldField::ConfirmDate), "ConfirmDate"},
    {MT_CHARS, offsetof(CFTDZenqMsgNotifyConfirmOldField, ConfirmTime), sizeof(CFTDZenqMsgNotifyConfirmOldField::ConfirmTime), "ConfirmTime"},
    {MT_CHARS, offsetof(CFTDZenqMsgNotifyConfirmOldField, IPAddress), sizeof(CFTDZenqMsgNotifyConfirmOldField::IPAddress), "IPAddress"},
    {MT_CHARS, offsetof(CFTDZenqMsgNotifyConfirmOldField, MacAddress), sizeof(CFTDZenqMsgNotifyConfirmOldField::MacAddress), "MacAddress"},
};
static_assert(sizeof(CFTDZenqMsgNotifyConfirmOldField) == 117, "CFTDZenqMsgNotifyConfirmOldField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqMsgNotifyConfirmOldField) == 117, "CFTDZenqMsgNotifyConfirmOldField wire size");
static_assert(offsetof(CFTDZenqMsgNotifyConfirmOldField, BrokerID) == 0, "CFTDZenqMsgNotifyConfirmOldField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqMsgNotifyConfirmOldField, InvestorID) == 11, "CFTDZenqMsgNotifyConfirmOldField::InvestorID struct offset");
static_assert(offsetof(CFTDZenqMsgNotifyConfirmOldField, MsgNumber) == 30, "CFTDZenqMsgNotifyConfirmOldField::MsgNumber struct offset");
static_assert(offsetof(CFTDZenqMsgNotifyConfirmOldField, ConfirmDate) == 57, "CFTDZenqMsgNotifyConfirmOldField::ConfirmDate struct offset");
static_assert(offsetof(CFTDZenqMsgNotifyConfirmOldField, ConfirmTime) == 66, "CFTDZenqMsgNotifyConfirmOldField::ConfirmTime struct offset");
static_assert(offsetof(CFTDZenqMsgNotifyConfirmOldField, IPAddress) == 75, "CFTDZenqMsgNotifyConfirmOldField::IPAddress struct offset");
static_assert(offsetof(CFTDZenqMsgNotifyConfirmOldField, MacAddress) == 96, "CFTDZenqMsgNotifyConfirmOldField::MacAddress struct offset");

static void DescribeMembers_CFTDZenqMsgNotifyConfirmOldField() {
  DescribeFtdMembers(CFTDZenqMsgNotifyConfirmOldField::m_Describe, kMembers_CFTDZenqMsgNotifyConfirmOldField);
  REGISTER_FIELD(CFTDZenqMsgNotifyConfirmOldField);
}

void RegisterField_CFTDZenqMsgNotifyConfirmOldField() {
  BuildFtdDescribe(&CFTDZenqMsgNotifyConfirmOldField::m_Describe, 0x9001, sizeof(CFTDZenqMsgNotifyConfirmOldField), "CFTDZenqMsgNotifyConfirmField",
                   "\xCF\xFB\xCF\xA2\xC8\xB7\xC8\xCF\xCF\xEC\xD3\xA6", DescribeMembers_CFTDZenqMsgNotifyConfirmOldField);
}

// ---- CFTDZenqReqUserLoginOldField (0x9002)
static constexpr TFtdMemberSpec kMembers_CFTDZenqReqUserLoginOldField[] = {
    {MT_CHARS, offsetof(CFTDZenqReqUserLoginOldField, TradingDay), sizeof(CFTDZenqReqUserLoginOldField::TradingDay), "TradingDay"},
    {MT_CHARS, offsetof(CFTDZenqReqUserLoginOldField, UserID), sizeof(CFTDZenqReqUserLoginOldField::UserID), "UserID"},
    {MT_CHARS, offsetof(CFTDZenqReqUserLoginOldField, BrokerID), sizeof(CFTDZenqReqUserLoginOldField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqReqUserLoginOldField, Password), sizeof(CFTDZenqReqUserLoginOldField::Password), "Password"},
    {MT_CHARS, offsetof(CFTDZenqReqUserLoginOldField, UserProductInfo), sizeof(CFTDZenqReqUserLoginOldField::UserProductInfo), "UserProductInfo"},
    {MT_CHARS, offsetof(CFTDZenqReqUserLoginOldField, InterfaceProductInfo), sizeof(CFTDZenqReqUserLoginOldField::InterfaceProductInfo), "InterfaceProductInfo"},
    {MT_CHARS, offsetof(CFTDZenqReqUserLoginOldField, ProtocolInfo), sizeof(CFTDZenqReqUserLoginOldField::ProtocolInfo), "ProtocolInfo"},
    {MT_CHARS, offsetof(CFTDZenqReqUserLoginOldField, IPAddress), sizeof(CFTDZenqReqUserLoginOldField::IPAddress), "IPAddress"},
    {MT_CHARS, offsetof(CFTDZenqReqUserLoginOldField, MacAddress), sizeof(CFTDZenqReqUserLoginOldField::MacAddress), "MacAddress"},
    {MT_INT32, offsetof(CFTDZenqReqUserLoginOldField, DataCenterID), sizeof(CFTDZenqReqUserLoginOldField::DataCenterID), "DataCenterID"},
    {MT_INT32, offsetof(CFTDZenqReqUserLoginOldField, UserProductFileSize), sizeof(CFTDZenqReqUserLoginOldField::UserProductFileSize), "UserProductFileSize"},
    {MT_CHARS, offsetof(CFTDZenqReqUserLoginOldField, Authenticate2Type), sizeof(CFTDZenqReqUserLoginOldField::Authenticate2Type), "Authenticate2Type"},
    {MT_CHARS, offsetof(CFTDZenqReqUserLoginOldField, Authenticate2Password), sizeof(CFTDZenqReqUserLoginOldField::Authenticate2Password), "Authenticate2Password"},
    {MT_CHARS, offsetof(CFTDZenqReqUserLoginOldField, TerminalCode), sizeof(CFTDZenqReqUserLoginOldField::TerminalCode), "TerminalCode"},
};
static_assert(sizeof(CFTDZenqReqUserLoginOldField) == 336, "CFTDZenqReqUserLoginOldField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqReqUserLoginOldField) == 333, "CFTDZenqReqUserLoginOldField wire size");
static_assert(offsetof(CFTDZenqReqUserLoginOldField, TradingDay) == 0, "CFTDZenqReqUserLoginOldField::TradingDay struct offset");
static_assert(offsetof(CFTDZenqReqUserLoginOldField, UserID) == 9, "CFTDZenqReqUserLoginOldField::UserID struct offset");
static_assert(offsetof(CFTDZenqReqUserLoginOldField, BrokerID) == 25, "CFTDZenqReqUserLoginOldField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqReqUserLoginOldField, Password) == 36, "CFTDZenqReqUserLoginOldField::Password struct offset");
static_assert(offsetof(CFTDZenqReqUserLoginOldField, UserProductInfo) == 77, "CFTDZenqReqUserLoginOldField::UserProductInfo struct offset");
static_assert(offsetof(CFTDZenqReqUserLoginOldField, InterfaceProductInfo) == 118, "CFTDZenqReqUserLoginOldField::InterfaceProductInfo struct offset");
static_assert(offsetof(CFTDZenqReqUserLoginOldField, ProtocolInfo) == 159, "CFTDZenqReqUserLoginOldField::ProtocolInfo struct offset");
static_assert(offsetof(CFTDZenqReqUserLoginOldField, IPAddress) == 200, "CFTDZenqReqUserLoginOldField::IPAddress struct offset");
static_assert(offsetof(CFTDZenqReqUserLoginOldField, MacAddress) == 221, "CFTDZenqReqUserLoginOldField::MacAddress struct offset");
static_assert(offsetof(CFTDZenqReqUserLoginOldField, DataCenterID) == 244, "CFTDZenqReqUserLoginOldField::DataCenterID struct offset");
static_assert(offsetof(CFTDZenqReqUserLoginOldField, UserProductFileSize) == 248, "CFTDZenqReqUserLoginOldField::UserProductFileSize struct offset");
static_assert(offsetof(CFTDZenqReqUserLoginOldField, Authenticate2Type) == 252, "CFTDZenqReqUserLoginOldField::Authenticate2Type struct offset");
static_assert(offsetof(CFTDZenqReqUserLoginOldField, Authenticate2Password) == 253, "CFTDZenqReqUserLoginOldField::Authenticate2Password struct offset");
static_assert(offsetof(CFTDZenqReqUserLoginOldField, TerminalCode) == 294, "CFTDZenqReqUserLoginOldField::TerminalCode struct offset");

static void DescribeMembers_CFTDZenqReqUserLoginOldField() {
  DescribeFtdMembers(CFTDZenqReqUserLoginOldField::m_Describe, kMembers_CFTDZenqReqUserLoginOldField);
  REGISTER_FIELD(CFTDZenqReqUserLoginOldField);
}

void RegisterField_CFTDZenqReqUserLoginOldField() {
  BuildFtdDescribe(&CFTDZenqReqUserLoginOldField::m_Describe, 0x9002, sizeof(CFTDZenqReqUserLoginOldField), "CFTDZenqReqUserLoginField",
                   "\xCF\xB5\xCD\xB3\xD3\xC3\xBB\xA7\xB5\xC7\xC2\xBC\xC7\xEB\xC7\xF3", DescribeMembers_CFTDZenqReqUserLoginOldField);
}

// ---- CFTDZenqReqProxyUserLoginOldField (0x9003)
static constexpr TFtdMemberSpec kMembers_CFTDZenqReqProxyUserLoginOldField[] = {
    {MT_CHARS, offsetof(CFTDZenqReqProxyUserLoginOldField, TradingDay), sizeof(CFTDZenqReqProxyUserLoginOldField::TradingDay), "TradingDay"},
    {MT_CHARS, offsetof(CFTDZenqReqProxyUserLoginOldField, UserID), sizeof(CFTDZenqReqProxyUserLoginOldField::UserID), "UserID"},
    {MT_CHARS, offsetof(CFTDZenqReqProxyUserLoginOldField, BrokerID), sizeof(CFTDZenqReqProxyUserLoginOldField::BrokerID), "BrokerID"},
    {MT_CHARS, offsetof(CFTDZenqReqProxyUserLoginOldField, Password), sizeof(CFTDZenqReqProxyUserLoginOldField::Password), "Password"},
    {MT_CHARS, offsetof(CFTDZenqReqProxyUserLoginOldField, UserProductInfo), sizeof(CFTDZenqReqProxyUserLoginOldField::UserProductInfo), "UserProductInfo"},
    {MT_CHARS, offsetof(CFTDZenqReqProxyUserLoginOldField, InterfaceProductInfo), sizeof(CFTDZenqReqProxyUserLoginOldField::InterfaceProductInfo), "InterfaceProductInfo"},
    {MT_CHARS, offsetof(CFTDZenqReqProxyUserLoginOldField, ProtocolInfo), sizeof(CFTDZenqReqProxyUserLoginOldField::ProtocolInfo), "ProtocolInfo"},
    {MT_CHARS, offsetof(CFTDZenqReqProxyUserLoginOldField, IPAddress), sizeof(CFTDZenqReqProxyUserLoginOldField::IPAddress), "IPAddress"},
    {MT_CHARS, offsetof(CFTDZenqReqProxyUserLoginOldField, MacAddress), sizeof(CFTDZenqReqProxyUserLoginOldField::MacAddress), "MacAddress"},
    {MT_INT32, offsetof(CFTDZenqReqProxyUserLoginOldField, DataCenterID), sizeof(CFTDZenqReqProxyUserLoginOldField::DataCenterID), "DataCenterID"},
    {MT_INT32, offsetof(CFTDZenqReqProxyUserLoginOldField, UserProductFileSize), sizeof(CFTDZenqReqProxyUserLoginOldField::UserProductFileSize), "UserProductFileSize"},
    {MT_CHARS, offsetof(CFTDZenqReqProxyUserLoginOldField, Authenticate2Type), sizeof(CFTDZenqReqProxyUserLoginOldField::Authenticate2Type), "Authenticate2Type"},
    {MT_CHARS, offsetof(CFTDZenqReqProxyUserLoginOldField, Authenticate2Password), sizeof(CFTDZenqReqProxyUserLoginOldField::Authenticate2Password), "Authenticate2Password"},
    {MT_CHARS, offsetof(CFTDZenqReqProxyUserLoginOldField, TerminalCode), sizeof(CFTDZenqReqProxyUserLoginOldField::TerminalCode), "TerminalCode"},
    {MT_CHARS, offsetof(CFTDZenqReqProxyUserLoginOldField, AppID), sizeof(CFTDZenqReqProxyUserLoginOldField::AppID), "AppID"},
    {MT_CHARS, offsetof(CFTDZenqReqProxyUserLoginOldField, TerminalPubNetIP), sizeof(CFTDZenqReqProxyUserLoginOldField::TerminalPubNetIP), "TerminalPubNetIP"},
    {MT_CHARS, offsetof(CFTDZenqReqProxyUserLoginOldField, TerminalPubNetPort), sizeof(CFTDZenqReqProxyUserLoginOldField::TerminalPubNetPort), "TerminalPubNetPort"},
    {MT_CHARS, offsetof(CFTDZenqReqProxyUserLoginOldField, TerminalLoginTime), sizeof(CFTDZenqReqProxyUserLoginOldField::TerminalLoginTime), "TerminalLoginTime"},
    {MT_CHARS, offsetof(CFTDZenqReqProxyUserLoginOldField, ExceptionFlag), sizeof(CFTDZenqReqProxyUserLoginOldField::ExceptionFlag), "ExceptionFlag"},
    {MT_CHARS, offsetof(CFTDZenqReqProxyUserLoginOldField, RelayID), sizeof(CFTDZenqReqProxyUserLoginOldField::RelayID), "RelayID"},
    {MT_CHARS, offsetof(CFTDZenqReqProxyUserLoginOldField, TerminalSystemData), sizeof(CFTDZenqReqProxyUserLoginOldField::TerminalSystemData), "TerminalSystemData"},
};
static_assert(sizeof(CFTDZenqReqProxyUserLoginOldField) == 1268, "CFTDZenqReqProxyUserLoginOldField struct size");
static_assert(FtdWireSize(kMembers_CFTDZenqReqProxyUserLoginOldField) == 1263, "CFTDZenqReqProxyUserLoginOldField wire size");
static_assert(offsetof(CFTDZenqReqProxyUserLoginOldField, TradingDay) == 0, "CFTDZenqReqProxyUserLoginOldField::TradingDay struct offset");
static_assert(offsetof(CFTDZenqReqProxyUserLoginOldField, UserID) == 9, "CFTDZenqReqProxyUserLoginOldField::UserID struct offset");
static_assert(offsetof(CFTDZenqReqProxyUserLoginOldField, BrokerID) == 25, "CFTDZenqReqProxyUserLoginOldField::BrokerID struct offset");
static_assert(offsetof(CFTDZenqReqProxyUserLoginOldField, Password) == 36, "CFTDZenqReqProxyUserLoginOldField::Password struct offset");
static_assert(offsetof(CFTDZenqReqProxyUserLoginOldField, UserProductInfo) == 77, "CFTDZenqReqProxyUserLoginOldField::UserProductInfo struct offset");
static_assert(offsetof(CFTDZenqReqProxyUserLoginOldField, InterfaceProductInfo) == 118, "CFTDZenqReqProxyUserLoginOldField::InterfaceProductInfo struct offset");
static_assert(offsetof(CFTDZenqReqProxyUserLoginOldField, ProtocolInfo) == 159, "CFTDZenqReqProxyUserLoginOldField::ProtocolInfo struct offset");
static_assert(offsetof(CFTDZenqReqProxyUserLoginOldField, IPAddress) == 200, "CFTDZenqReqProxyUserLoginOldField::IPAddress struct offset");
static_assert(offsetof(CFTDZenqReqProxyUserLoginOldField, MacAddress) == 221, "CFTDZenqReqProxyUserLoginOldField::MacAddress struct offset");
static_assert(offsetof(CFTDZenqReqProxyUserLoginOldField, DataCenterID) == 244, "CFTDZenqReqProxyUserLoginOldField::DataCenterID struct offset");
static_assert(offsetof(CFTDZenqReqProxyUserLoginOldField, UserProductFileSize) == 248, "CFTDZenqReqProxyUserLoginOldField::UserProductFileSize struct offset");
static_assert(offsetof(CFTDZenqReqProxyUserLoginOldField, Authenticate2Type) == 252, "CFTDZenqReqProxyUserLoginOldField::Authenticate2Type struct offset");
static_assert(offsetof(CFTDZenqReqProxyUserLoginOldField, Authenticate2Password) == 253, "CFTDZenqReqProxyUserLoginOldField::Authenticate2Password struct offset");
static_assert(offsetof(CFTDZenqReqProxyUserLoginOldField, TerminalCode) == 294, "CFTDZenqReqProxyUserLoginOldField::TerminalCode struct offset");
static_assert(offsetof(CFTDZenqReqProxyUserLoginOldField, AppID) == 335, "CFTDZenqReqProxyUserLoginOldField::AppID struct offset");
static_assert(offsetof(CFTDZenqReqProxyUserLoginOldField, TerminalPubNetIP) == 366, "CFTDZenqReqProxyUserLoginOldField::TerminalPubNetIP struct offset");
static_assert(offsetof(CFTDZenqReqProxyUserLoginOldField, TerminalPubNetPort) == 406, "CFTDZenqReqProxyUserLoginOldField::TerminalPubNetPort struct offset");
static_assert(offsetof(CFTDZenqReqProxyUserLoginOldField, TerminalLoginTime) == 412, "CFTDZenqReqProxyUserLoginOldField::TerminalLoginTime struct offset");
static_assert(offsetof(CFTDZenqReqProxyUserLoginOldField, ExceptionFlag) == 432, "CFTDZenqReqProxyUserLoginOldField::ExceptionFlag struct offset");
static_assert(offsetof(CFTDZenqReqProxyUserLoginOldField, RelayID) == 433, "CFTDZenqReqProxyUserLoginOldField::RelayID struct offset");
static_assert(offsetof(CFTDZenqReqProxyUserLoginOldField, TerminalSystemData) == 464, "CFTDZenqReqProxyUserLoginOldField::TerminalSystemData struct offset");

static void DescribeMembers_CFTDZenqReqProxyUserLoginOldField() {
  DescribeFtdMembers(CFTDZenqReqProxyUserLoginOldField::m_Describe, kMembers_CFTDZenqReqProxyUserLoginOldField);
  REGISTER_FIELD(CFTDZenqReqProxyUserLoginOldField);
}

void RegisterField_CFTDZenqReqProxyUserLoginOldField() {
  BuildFtdDescribe(&CFTDZenqReqProxyUserLoginOldField::m_Describe, 0x9003, sizeof(CFTDZenqReqProxyUserLoginOldField), "CFTDZenqReqProxyUserLoginField",
                   "\xCF\xB5\xCD\xB3\xD3\xC3\xBB\xA7\xB5\xC7\xC2\xBC\xC7\xEB\xC7\xF3", DescribeMembers_CFTDZenqReqProxyUserLoginOldField);
}

void RegisterOldFtdFields() {
  RegisterField_CFTDZenqSettlementInfoConfirmOldField();
  RegisterField_CFTDZenqMsgNotifyConfirmOldField();
  RegisterField_CFTDZenqReqUserLoginOldField();
  RegisterField_CFTDZenqReqProxyUserLoginOldField();
}
