// The terminal-information requests: certification (the certificate request in pieces
// before the process is certified, one short package after), the local system
// information submitted before logins, a relay's submissions and checks, and the
// offline information. The certification state is the process-wide adapter's.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "deepsupervise/DeepSuperviseUserApi.h"
#include "startup/DSUserApiAdapter.h"
#include "vimboapi/zenquserapi/UserApiImpl.h"
#include "vimboapi/zenquserapi/UserApiImplBase.h"

namespace tavir_wux {

namespace {

// Transaction ids of the four packages built here; 0x5090 carries both the short request of a
// certified process and every piece of a certificate request.
const uint32_t kTidDSUserCertification = 0x5090;
const uint32_t kTidDSSubmitLocalSystemInfo = 0x5092;
const uint32_t kTidDSProxySubmitInfo = 0x5093;
const uint32_t kTidDSOfflineInfo = 0x5096;

// The certificate request travels in pieces of this many bytes (a piece's member holds
// one more, for its terminator).
const int kCertificatePieceSize = 800;
// Room for the prepared certificate request: 10240 bytes split at 800 make at most 13 pieces, the
// last of 640 bytes.
const int kCertificateBufferSize = 10240;
const int kLocalInfoBufferSize = 4096;
// The local system information goes out only when it fits this many bytes; a longer text is
// refused, not cut.
const int kLocalInfoMaxSize = 800;

// "看穿监管信息采集失败. 返回值 " and "看穿监管采集信息过大。长度 ", GBK.
const char kCollectFailedFormat[] =
    "%s, \xbf\xb4\xb4\xa9\xbc\xe0\xb9\xdc\xd0\xc5\xcf\xa2\xb2\xc9\xbc\xaf\xca\xa7\xb0\xdc. "
    "\xb7\xb5\xbb\xd8\xd6\xb5 %d\n";
const char kTooLargeFormat[] =
    "%s, \xbf\xb4\xb4\xa9\xbc\xe0\xb9\xdc\xb2\xc9\xbc\xaf\xd0\xc5\xcf\xa2\xb9\xfd\xb4\xf3\xa1\xa3"
    "\xb3\xa4\xb6\xc8 %d\n";

// Copies at most limit bytes of text, stopping at its first NUL, into a zeroed member.
template <size_t N>
void CopyText(char (&member)[N], const char* text, size_t limit) {
  // N is at least 1, so N - 1 below cannot wrap around.
  static_assert(N > 0, "member");
  std::memset(member, 0, N);
  // The member's last byte always stays NUL: for a 31-byte AppID with a limit of 30 or more, at
  // most 30 characters are copied.
  const size_t bound = limit < N - 1 ? limit : N - 1;
  // strnlen stops at the first NUL or at bound, so text is read no further than that.
  std::memcpy(member, text, strnlen(text, bound));
}

// The text of a fixed-width member: never read beyond its width.
template <size_t N>
const char* BoundedText(const char (&member)[N], char (&copy)[N + 1]) {
  // A member filled to its full width without a NUL still gives an N-character text, ended in the
  // extra byte.
  std::memcpy(copy, member, N);
  copy[N] = '\0';
  return copy;
}

// Raw packages carry the struct image and others the stream encoding, so the field's size follows
// the package's mode; false when AddField gives no room, and then nothing is encoded.
bool AppendRecord(CFTDCPackage* package, const CFieldDescribe& describe, const void* record) {
  const bool raw = package->IsRaw();
  char* body = package->AddField(describe.m_FieldID,
                                 static_cast<uint16_t>(raw ? describe.m_nStructSize : describe.m_nStreamSize));
  if (body == nullptr) {
    return false;
  }
  describe.StructToStream(record, body, raw);
  return true;
}

void PrintNotCertified(const char* operation) {
  // Flushed at once so the line shows even when standard output is buffered.
  std::printf("%s, local Api not certficate.\n", operation);
  std::fflush(stdout);
}

// A zeroed record whose texts are read no further than the application's members (31 and 17 bytes)
// and cut to the record's own widths.
tavir_deep_supervise::DS_APP_INFO AppInfoOf(const char (&appId)[31], const char (&authCode)[17], char encryptType) {
  tavir_deep_supervise::DS_APP_INFO app;
  std::memset(&app, 0, sizeof app);
  CopyText(app.AppID, appId, sizeof appId);
  CopyText(app.AuthCode, authCode, sizeof authCode);
  app.EncryptType = encryptType;
  return app;
}

}  // namespace

// Returns a bool, not a send result: false on a collection failure, an oversized text or a failed
// send, each but the last printed.
bool CFtdcUserApiImplBase::ReqDSSubmitLocalSystemInfo(int nRequestID) {
  const char* const name = "ReqDSSubmitLocalSystemInfo";
  CLockGuard guard(&m_ApiMutex);
  char buffer[kLocalInfoBufferSize] = {};
  int length = 0;
  // Starts as '0' and is passed on as the record's ExceptionFlag, whatever the adapter leaves in
  // it.
  char status = '0';
  const int result = m_pDSAdapter->GetUserLocalSystemInfo(buffer, sizeof buffer, &length, &status);
  if (result != 0) {
    std::printf(kCollectFailedFormat, name, result);
    std::fflush(stdout);
    return false;
  }
  // Exactly 800 bytes are still accepted; 801 or more are refused before any package is prepared.
  if (length > kLocalInfoMaxSize) {
    std::printf(kTooLargeFormat, name, length);
    std::fflush(stdout);
    return false;
  }
  CFTDZenqDSLocalSystemDataField record;
  std::memset(static_cast<void*>(&record), 0, sizeof record);
  CopyText(record.AppID, m_DSUserInfo, sizeof record.AppID - 1);
  record.ExceptionFlag = status;
  // The copy stops at the buffer's first NUL and at 800 bytes; the reported length only decides
  // the refusal above.
  CopyText(record.LocalSystemData, buffer, kLocalInfoMaxSize);
  m_ReqPackage.PreparePackage(kTidDSSubmitLocalSystemInfo, FTDC_CHAIN_LAST)
      ->SetRequestId(static_cast<uint32_t>(nRequestID));
  // -1 when the field found no room in the package, otherwise the dialog flow's result; the record
  // is logged in both cases.
  const int sent = AppendRecord(&m_ReqPackage, CFTDZenqDSLocalSystemDataField::m_Describe, &record)
                       ? SendToDiaglogFlow()
                       : -1;
  WriteRequestLog("CFtdcUserApiImplBase::ReqDSSubmitLocalSystemInfo", &record,
                  &CFTDZenqDSLocalSystemDataField::m_Describe, nRequestID, sent);
  // A submission that did not reach the dialog flow is a failure: the login reports it.
  return sent == 0;
}

int CFtdcUserApiImpl::ReqDSUserCertification(CFTDZenqDSUserInfoField* pDSUserInfo, int nRequestID) {
  const char* const name = "CFtdcUserApiImpl::ReqDSUserCertification";
  if (pDSUserInfo == nullptr) {
    return -1;
  }
  CLockGuard guard(&m_ApiMutex);
  // Only the AppID member: the authorisation code stands right behind it and stays out.
  static_assert(sizeof m_DSUserInfo >= sizeof pDSUserInfo->AppID, "AppID fits");
  // Cleared first so a shorter AppID leaves no tail of an earlier one; later submissions take
  // their AppID from here.
  std::memset(m_DSUserInfo, 0, sizeof m_DSUserInfo);
  std::memcpy(m_DSUserInfo, pDSUserInfo->AppID, strnlen(pDSUserInfo->AppID, sizeof pDSUserInfo->AppID));

  // A certified process sends one package with its AppID, certification mode and, when the adapter
  // has local information, that information's digest.
  if (m_pDSAdapter->IsCertified()) {
    m_ReqPackage.PreparePackage(kTidDSUserCertification, FTDC_CHAIN_LAST)
        ->SetRequestId(static_cast<uint32_t>(nRequestID));
    CFTDZenqDSAppInfoField appInfo;
    std::memset(static_cast<void*>(&appInfo), 0, sizeof appInfo);
    CopyText(appInfo.AppID, m_DSUserInfo, sizeof appInfo.AppID - 1);
    appInfo.AppIDType = m_pDSAdapter->GetCertificationMode();
    if (m_pDSAdapter->HasLocalSystemInfo()) {
      CopyText(appInfo.LocalInfoHash, m_pDSAdapter->GetLocalSystemInfoDigest().c_str(),
               sizeof appInfo.LocalInfoHash - 1);
    }
    // Always sent as 0; the response's own value of this member sets m_bSubmitLocalInfo.
    appInfo.IsToSubmitProxyDSLocalInfo = 0;
    const int result =
        AppendRecord(&m_ReqPackage, CFTDZenqDSAppInfoField::m_Describe, &appInfo) ? SendToDiaglogFlow() : -1;
    WriteRequestLog(name, &appInfo, &CFTDZenqDSAppInfoField::m_Describe, nRequestID, result);
    if (result != 0) {
      std::printf("UserApiImpl::ReqDSUserCertification, simple way, SendToDiaglogFlow failed. retVal[%d]\n", result);
      std::fflush(stdout);
    }
    return result;
  }

  const tavir_deep_supervise::DS_APP_INFO app =
      AppInfoOf(pDSUserInfo->AppID, pDSUserInfo->AuthCode, pDSUserInfo->EncryptType);
  char text[kCertificateBufferSize] = {};
  int length = 0;
  // A failure here returns -4 with nothing prepared or sent.
  const int prepared = m_pDSAdapter->PrepareUserCertificate(&app, text, sizeof text, &length);
  if (prepared != 0) {
    std::printf("UserApiImpl, call DS::PrepareUserCertificate failed. retVal[%d]\n", prepared);
    std::fflush(stdout);
    return -4;
  }
  // A length outside 0 to 10240 is replaced by the text's own length up to its first NUL.
  if (length < 0 || length > kCertificateBufferSize) {
    length = static_cast<int>(strnlen(text, sizeof text));
  }
  // Rounded up: a length of 1700 gives 3 pieces of 800, 800 and 100 bytes. A length of 0 gives no
  // pieces, nothing is sent and the result is 0.
  const int total = (length + kCertificatePieceSize - 1) / kCertificatePieceSize;
  // One request to flow control: the pieces go together or none of them does.
  std::vector<CFTDZenqDSUserCertReqDataField> pieces(static_cast<size_t>(total));
  bool whole = true;
  for (int current = 1; current <= total; ++current) {
    CFTDZenqDSUserCertReqDataField& piece = pieces[static_cast<size_t>(current - 1)];
    std::memset(static_cast<void*>(&piece), 0, sizeof piece);
    CopyText(piece.AppID, app.AppID, sizeof piece.AppID - 1);
    const int offset = (current - 1) * kCertificatePieceSize;
    // Every piece but the last is full; the last takes what remains.
    const int size = length - offset < kCertificatePieceSize ? length - offset : kCertificatePieceSize;
    std::memcpy(piece.UserCertReqData, text + offset, static_cast<size_t>(size));
    piece.TotalNum = total;
    piece.CurrentNum = current;
    // Every piece but the last is marked to continue the chain and the last ends it; each package
    // is held here, not sent.
    m_ReqPackage.PreparePackage(kTidDSUserCertification, current == total ? FTDC_CHAIN_LAST : FTDC_CHAIN_CONTINUE)
        ->SetRequestId(static_cast<uint32_t>(nRequestID));
    // AppendRecord runs for every piece even after a failure, and one failure keeps whole false
    // for the rest.
    whole = AppendRecord(&m_ReqPackage, CFTDZenqDSUserCertReqDataField::m_Describe, &piece) && whole;
    HoldRequestPackage();
  }
  int result = 0;
  if (!whole) {
    // The held packages are dropped, so no piece of an incomplete request is sent.
    m_HeldPackages.clear();
    result = -1;
  } else if (total > 0) {
    result = SendHeldRequest();
  }
  // Every piece is logged with the one shared result.
  for (const CFTDZenqDSUserCertReqDataField& piece : pieces) {
    WriteRequestLog(name, &piece, &CFTDZenqDSUserCertReqDataField::m_Describe, nRequestID, result);
  }
  if (result != 0) {
    std::printf(
        "UserApiImpl::ReqDSUserCertification,  SendToDiaglogFlow failed. Total Split[%d], current split[%d]. "
        "retVal[%d]\n",
        total, 1, result);
    std::fflush(stdout);
  }
  return result;
}

int CFtdcUserApiImpl::ReqDSProxySubmitInfo(CFTDZenqDSProxySubmitDataField* pDSProxySubmitData, int nRequestID) {
  const char* const name = "CFtdcUserApiImpl::ReqDSProxySubmitInfo";
  // Certification is checked before the null argument and before the lock, so an uncertified
  // process gets -4 even with a null record.
  if (!m_pDSAdapter->IsCertified()) {
    PrintNotCertified(name);
    return -4;
  }
  if (pDSProxySubmitData == nullptr) {
    return -1;
  }
  CLockGuard guard(&m_ApiMutex);
  // The application's record is encoded as it is, with no copy or normalisation.
  m_ReqPackage.PreparePackage(kTidDSProxySubmitInfo, FTDC_CHAIN_LAST)->SetRequestId(static_cast<uint32_t>(nRequestID));
  const int result = AppendRecord(&m_ReqPackage, CFTDZenqDSProxySubmitDataField::m_Describe, pDSProxySubmitData)
                         ? SendToDiaglogFlow()
                         : -1;
  WriteRequestLog(name, pDSProxySubmitData, &CFTDZenqDSProxySubmitDataField::m_Describe, nRequestID, result);
  if (result != 0) {
    std::printf("UserApiImpl::ReqDSProxySubmitInfo,  SendToDiaglogFlow failed. retVal[%d]\n", result);
    std::fflush(stdout);
  }
  return result;
}

int CFtdcUserApiImpl::ReqDSOfflineInfo(CFTDZenqDSOfflineInfoField* pDSOfflineInfo, int nRequestID) {
  // Goes through the shared request path; unlike the proxy calls it has no certification check of
  // its own.
  return SendRecordRequest("CFtdcUserApiImpl::ReqDSOfflineInfo", kTidDSOfflineInfo, pDSOfflineInfo,
                           CFTDZenqDSOfflineInfoField::m_Describe, REQUEST_FLOW_DIALOG, nRequestID);
}

int CFtdcUserApiImpl::RegisterDSProxyUserCert(CFTDZenqDSProxyCheckUserInfoField* pDSProxyCheckUserInfo,
                                              CFTDZenqDSProxyUserCertInField* pDSProxyUserCertIn,
                                              CFTDZenqDSProxyUserCertOutField* pDSProxyUserCertOut) {
  // Nothing is sent to the front: the adapter checks the relay's certificate request and answers
  // locally.
  if (!m_pDSAdapter->IsCertified()) {
    PrintNotCertified("CFtdcUserApiImpl::RegisterDSProxyUserCert");
    return -4;
  }
  if (pDSProxyCheckUserInfo == nullptr || pDSProxyUserCertIn == nullptr || pDSProxyUserCertOut == nullptr) {
    return -1;
  }
  CLockGuard guard(&m_ApiMutex);
  const tavir_deep_supervise::DS_APP_INFO app = AppInfoOf(
      pDSProxyCheckUserInfo->AppID, pDSProxyCheckUserInfo->AuthCode, pDSProxyCheckUserInfo->EncryptType);
  // The request is read within its member even when the application filled it whole.
  char request[sizeof pDSProxyUserCertIn->UserCertReqInfo + 1];
  // The adapter gets the response member's width and reports the written length in
  // UserCertRspInfoLen; its result is returned as it is.
  return m_pDSAdapter->CheckProxyUserCertificate(&app, BoundedText(pDSProxyUserCertIn->UserCertReqInfo, request),
                                                 pDSProxyUserCertOut->UserCertRspInfo,
                                                 sizeof pDSProxyUserCertOut->UserCertRspInfo,
                                                 &pDSProxyUserCertOut->UserCertRspInfoLen);
}

}  // namespace tavir_wux
