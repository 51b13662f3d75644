// Generated from tools/ftdfield/dictionary.txt by tools/ftdfield/generate.py; do not edit.
//
// The legacy FTD field records: older forms of four current records (a 21-byte
// IPAddress), registered after the package catalogue under their own FieldIDs and the
// type-name and description texts of their current records. Same rules as FtdData.h.
#pragma once

#include <cstdint>
#include <cstring>

#include "ftdfield/FtdDescribeSlot.h"
#include "ftdprotocol/FieldDescribe.h"

// The descriptions of the records below, in registration order.
extern TFtdDescribeSlot g_OldFtdDescribes[4];

// Builds and registers the legacy descriptions; run after InitPackageDefineMap().
// Start-up only; a FieldID already registered stops the process.
void RegisterOldFtdFields();

// One registration step per record, called by RegisterOldFtdFields in this order.
void RegisterField_CFTDZenqSettlementInfoConfirmOldField();
void RegisterField_CFTDZenqMsgNotifyConfirmOldField();
void RegisterField_CFTDZenqReqUserLoginOldField();
void RegisterField_CFTDZenqReqProxyUserLoginOldField();

// 0x9000: settlement statement confirmation response (older form; type name "CFTDZenqSettlementInfoConfirmField")
struct CFTDZenqSettlementInfoConfirmOldField {
  CFTDZenqSettlementInfoConfirmOldField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_OldFtdDescribes[0].m_Describe;
  char BrokerID[11];
  char InvestorID[19];
  char UserProductInfo[41];
  char ConfirmDate[9];
  char ConfirmTime[9];
  char IPAddress[21];
  char MacAddress[21];
};

inline CFTDZenqSettlementInfoConfirmOldField::CFTDZenqSettlementInfoConfirmOldField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x9001: message confirmation response (older form; type name "CFTDZenqMsgNotifyConfirmField")
struct CFTDZenqMsgNotifyConfirmOldField {
  CFTDZenqMsgNotifyConfirmOldField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_OldFtdDescribes[1].m_Describe;
  char BrokerID[11];
  char InvestorID[19];
  char MsgNumber[27];
  char ConfirmDate[9];
  char ConfirmTime[9];
  char IPAddress[21];
  char MacAddress[21];
};

inline CFTDZenqMsgNotifyConfirmOldField::CFTDZenqMsgNotifyConfirmOldField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x9002: system user login request (older form; type name "CFTDZenqReqUserLoginField")
struct CFTDZenqReqUserLoginOldField {
  CFTDZenqReqUserLoginOldField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_OldFtdDescribes[2].m_Describe;
  char TradingDay[9];
  char UserID[16];
  char BrokerID[11];
  char Password[41];
  char UserProductInfo[41];
  char InterfaceProductInfo[41];
  char ProtocolInfo[41];
  char IPAddress[21];
  char MacAddress[21];
  int32_t DataCenterID;
  int32_t UserProductFileSize;
  char Authenticate2Type;
  char Authenticate2Password[41];
  char TerminalCode[41];
};

inline CFTDZenqReqUserLoginOldField::CFTDZenqReqUserLoginOldField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

// 0x9003: system user login request (older form; type name "CFTDZenqReqProxyUserLoginField")
struct CFTDZenqReqProxyUserLoginOldField {
  CFTDZenqReqProxyUserLoginOldField();
  static constexpr tavir_wux::CFieldDescribe& m_Describe = g_OldFtdDescribes[3].m_Describe;
  char TradingDay[9];
  char UserID[16];
  char BrokerID[11];
  char Password[41];
  char UserProductInfo[41];
  char InterfaceProductInfo[41];
  char ProtocolInfo[41];
  char IPAddress[21];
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

inline CFTDZenqReqProxyUserLoginOldField::CFTDZenqReqProxyUserLoginOldField() {
  std::memset(static_cast<void*>(this), 0, sizeof(*this));
}
