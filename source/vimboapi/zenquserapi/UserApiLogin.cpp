// The login requests and the trading day. Each login goes out as one package: one
// dissemination field per subscriber in ascending topic order (topics 1 and 4 included),
// the name-server symbol, then the completed login record.
#include <ifaddrs.h>
#include <linux/if_packet.h>
#include <net/if.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <map>
#include <cstring>
#include <string>
#include <vector>

#include "platform/NetworkInterfaces.h"
#include "startup/DSUserApiAdapter.h"
#include "vimboapi/zenquserapi/PasswordConvert.h"
#include "vimboapi/zenquserapi/RequestFields.h"
#include "vimboapi/zenquserapi/SystemVersion.h"
#include "vimboapi/zenquserapi/UserApiImplBase.h"
#include "vimboapi/zenquserapi/UserSubscriber.h"

namespace tavir_wux {

namespace {

const uint32_t kTidUserLogin = 0x5001;
const uint32_t kTidQueryUserLogin = 0x503f;
const uint32_t kTidProxyUserLogin = 0x550c;
const char kPasswordMark[] = "<!C>";
const int kPasswordType = 1;

// Zeroes the whole member first, so that nothing the application left behind the old
// terminator (the tail of a longer password) goes out on the wire.
template <size_t N>
void SetText(char (&member)[N], const char* text) {
  std::memset(member, 0, N);
  if (text != nullptr) {
    std::memcpy(member, text, strnlen(text, N - 1));
  }
}

// "%02X:..." of the physical address of the interface that owns address; empty when none.
std::string MacAddressOf(const std::string& address) {
  std::string owner;
  if (address.empty()) {
    return owner;
  }
  for (int family : {AF_INET, AF_INET6}) {
    std::vector<platform::InterfaceAddress> list;
    if (!platform::GetInterfaceAddresses(family, &list)) {
      continue;
    }
    for (const platform::InterfaceAddress& entry : list) {
      if (owner.empty() && entry.address == address) {
        owner = entry.interfaceName;
      }
    }
  }
  if (owner.empty()) {
    return std::string();
  }
  std::string text;
  struct ifaddrs* all = nullptr;
  if (getifaddrs(&all) != 0) {
    return text;
  }
  for (struct ifaddrs* it = all; it != nullptr && text.empty(); it = it->ifa_next) {
    if (it->ifa_addr == nullptr || it->ifa_addr->sa_family != AF_PACKET || owner != it->ifa_name) {
      continue;
    }
    const struct sockaddr_ll* link = reinterpret_cast<const struct sockaddr_ll*>(it->ifa_addr);
    if (link->sll_halen >= 6) {
      char buffer[32];
      std::snprintf(buffer, sizeof(buffer), "%02X:%02X:%02X:%02X:%02X:%02X", link->sll_addr[0], link->sll_addr[1],
                    link->sll_addr[2], link->sll_addr[3], link->sll_addr[4], link->sll_addr[5]);
      text = buffer;
    }
  }
  freeifaddrs(all);
  return text;
}

// The size of the host program's file, its low 32 bits; 0 when it cannot be read.
int32_t HostProgramSize() {
  char path[4096];
  ssize_t n = readlink("/proc/self/exe", path, sizeof(path) - 1);
  if (n <= 0) {
    return 0;
  }
  path[n] = 0;
  FILE* file = std::fopen(path, "rb");
  if (file == nullptr) {
    return 0;
  }
  int32_t size = 0;
  if (std::fseek(file, 0, SEEK_END) == 0) {
    long end = std::ftell(file);
    size = end > 0 ? static_cast<int32_t>(static_cast<uint32_t>(end)) : 0;
  }
  std::fclose(file);
  return size;
}

// What a login takes from its engine, gathered by the request under m_ApiMutex.
struct TLoginContext {
  bool subscribed;
  const CResumeRecord* resumeRecord;
  CFTDCPackage* package;  // prepared with the login's TID
  const std::map<uint16_t, CFtdcUserSubscriber*>* subscribers;
  std::string macAddress;  // empty when unknown
  std::string symbol;
  char certificationMode;  // the process-wide mode; '3' and '4' keep the addresses
};

// Completes the login part of a login or proxy login record and adds the dissemination
// and symbol fields to the package. 0, or -1 when the password cannot be converted.
int PrepareUserLogin(const TLoginContext& context, CFTDZenqReqUserLoginField* login) {
  // The day by which the counts asked are judged; empty (none) without a subscription,
  // when only the request topics, which have no flow, are asked for.
  char tradingDay[9] = {0};
  if (context.subscribed) {
    int32_t dataCenter = 0;
    LoginTradingDay(*context.resumeRecord, *context.subscribers, tradingDay, &dataCenter);
    SetText(login->TradingDay, tradingDay);
    login->DataCenterID = dataCenter;
  }
  SetText(login->InterfaceProductInfo, kSystemVersion);
  char protocol[41];
  std::snprintf(protocol, sizeof(protocol), "FTDC %d", context.package->GetFTDCHeader()->Version);
  SetText(login->ProtocolInfo, protocol);
  const char mode = context.certificationMode;
  if (mode != '3' && mode != '4') {
    if (!context.macAddress.empty()) {
      SetText(login->MacAddress, context.macAddress.c_str());
    }
    SetText(login->IPAddress, "");
  }
  login->UserProductFileSize = HostProgramSize();

  char userId[sizeof(login->UserID) + 1] = {0};
  std::memcpy(userId, login->UserID, sizeof(login->UserID));
  char password[sizeof(login->Password) + 1] = {0};
  std::memcpy(password, login->Password, sizeof(login->Password));
  std::string converted;
  std::string error;
  if (!ConvertPassword(userId, password, kPasswordType, converted, error)) {
    return -1;
  }
  converted += kPasswordMark;
  SetText(login->Password, converted.c_str());

  AddDisseminationFields(context.package, *context.subscribers, tradingDay);
  CFTDZenqQiltSymbolField symbol;
  SetText(symbol.QiltSymbol, context.symbol.c_str());
  AddRecord(context.package, CFTDZenqQiltSymbolField::m_Describe, &symbol);
  return 0;
}

}  // namespace

const char* CFtdcUserApiImplBase::GetTradingDay() { return m_ResumeRecord.GetTradingDay(); }

int CFtdcUserApiImplBase::NoteLoginSent(const CFTDZenqReqUserLoginField& login, int result) {
  if (result == 0) {
    m_bLoginAnswerAwaited = true;
    SetText(m_AwaitedLoginDay, login.TradingDay);
  }
  return result;
}

// The local address is the one kept when the session connected: the session map and
// the session itself belong to the reactor thread.
#define WUX_LOGIN_CONTEXT                                                              \
  TLoginContext context{m_bSubscribed, &m_ResumeRecord, &m_ReqPackage, &m_Subscribers, \
                        MacAddressOf(GetLocalAddress()), GetNsSymbol(),                   \
                        m_pDSAdapter != nullptr ? m_pDSAdapter->GetCertificationMode()   \
                                                : CDSUserApiAdapter::DS_DEFAULT_CERTIFICATION_MODE}

int CFtdcUserApiImplBase::ReqUserLogin(CFTDZenqReqUserLoginField* pReqUserLogin, int nRequestID) {
  if (pReqUserLogin == nullptr) {
    return -1;  // nothing to send, nothing logged
  }
  CLockGuard guard(&m_ApiMutex);
  if (m_bSubmitLocalInfo && !ReqDSSubmitLocalSystemInfo(nRequestID)) {
    std::printf("Error: ReqDSSubmitLocalSystemInfo failed. \n");
    std::fflush(stdout);
  }
  m_ReqPackage.PreparePackage(kTidUserLogin, FTDC_CHAIN_LAST)->SetRequestId(static_cast<uint32_t>(nRequestID));
  CFTDZenqReqUserLoginField login = *pReqUserLogin;
  WUX_LOGIN_CONTEXT;
  if (PrepareUserLogin(context, &login) != 0) {
    return -1;
  }
  AddRecord(&m_ReqPackage, CFTDZenqReqUserLoginField::m_Describe, &login);
  return NoteLoginSent(login, SendToDiaglogFlow());
}

int CFtdcUserApiImplBase::ReqQueryUserLogin(CFTDZenqReqUserLoginField* pReqUserLogin, int nRequestID) {
  if (pReqUserLogin == nullptr) {
    return -1;  // nothing to send, nothing logged
  }
  CLockGuard guard(&m_ApiMutex);
  m_ReqPackage.PreparePackage(kTidQueryUserLogin, FTDC_CHAIN_LAST)
      ->SetRequestId(static_cast<uint32_t>(nRequestID));
  CFTDZenqReqUserLoginField login = *pReqUserLogin;
  WUX_LOGIN_CONTEXT;
  if (PrepareUserLogin(context, &login) != 0) {
    return -1;
  }
  AddRecord(&m_ReqPackage, CFTDZenqReqUserLoginField::m_Describe, &login);
  return NoteLoginSent(login, SendToQueryFlow());
}

int CFtdcUserApiImplBase::ReqProxyUserLogin(CFTDZenqReqProxyUserLoginField* pReqProxyUserLogin, int nRequestID) {
  if (pReqProxyUserLogin == nullptr) {
    return -1;  // nothing to send, nothing logged
  }
  // Asked under the adapter's own lock, before the engine mutex is taken.
  if (m_pDSAdapter == nullptr || !m_pDSAdapter->IsCertified()) {
    std::printf("%s, local Api not certficate.\n", "CFtdcUserApiImplBase::ReqProxyUserLogin");
    std::fflush(stdout);
    return -4;
  }
  CLockGuard guard(&m_ApiMutex);
  if (m_bSubmitLocalInfo && !ReqDSSubmitLocalSystemInfo(nRequestID)) {
    std::printf("Error: ReqDSSubmitLocalSystemInfo failed. \n");
    std::fflush(stdout);
  }
  m_ReqPackage.PreparePackage(kTidProxyUserLogin, FTDC_CHAIN_LAST)
      ->SetRequestId(static_cast<uint32_t>(nRequestID));
  CFTDZenqReqProxyUserLoginField proxy = *pReqProxyUserLogin;
  // The leading members of the proxy record are those of the login record, in the same
  // layout; the login part is completed through a copy of it.
  static_assert(sizeof(CFTDZenqReqUserLoginField) <= sizeof(CFTDZenqReqProxyUserLoginField), "login part");
  CFTDZenqReqUserLoginField login;
  std::memcpy(static_cast<void*>(&login), &proxy, sizeof(login));
  WUX_LOGIN_CONTEXT;
  if (PrepareUserLogin(context, &login) != 0) {
    return -1;
  }
  std::memcpy(static_cast<void*>(&proxy), &login, offsetof(CFTDZenqReqUserLoginField, TerminalCode) + sizeof(login.TerminalCode));
  AddRecord(&m_ReqPackage, CFTDZenqReqProxyUserLoginField::m_Describe, &proxy);
  return NoteLoginSent(login, SendToDiaglogFlow());
}

}  // namespace tavir_wux
