/*
 * Implements the process-wide adapter: one instance lives behind g_AdapterLock, and its
 * CGuardedApi view sends every component call through the adapter's m_Mutex. Three calls are
 * handled by the adapter rather than passed straight on. Certificate preparation and local system
 * information are cached in fixed buffers marked by flag bits, and a certificate answer sets the
 * certified bit once. The bits chain the calls: local information is fetched from the component
 * only after certification, and its MD5 digest is computed and published once, when that cache is
 * first filled. ReplaceDSApi clears all of this state together.
 */
#include "startup/DSUserApiAdapter.h"

#include <cstdio>
#include <cstring>
#include <mutex>

#include "datastruct/MD5.h"

using tavir_deep_supervise::CDeepSuperviseUserApi;
using tavir_deep_supervise::DS_ADDITIONAL_INFO;
using tavir_deep_supervise::DS_APP_INFO;
using tavir_deep_supervise::DS_ENCRYPT_TYPE;
using tavir_deep_supervise::DS_KEY_INFO;
using tavir_deep_supervise::DS_OFFLINE_INFO;
using tavir_deep_supervise::DS_SOURCE_PUB_KEY;

namespace {

std::mutex g_AdapterLock;                     // guards g_pAdapter itself
CDSUserApiAdapter* g_pAdapter = nullptr;  // owned; made by GetInstance, freed by DestroyInstance

}  // namespace

// The component behind the adapter's mutex. A certificate answer goes through the
// adapter, so that whoever registers one (the engines' response handler) certifies the
// process.
class CDSUserApiAdapter::CGuardedApi : public CDeepSuperviseUserApi {
 public:
  explicit CGuardedApi(CDSUserApiAdapter* adapter) : m_pAdapter(adapter) {}

  // The three calls that cache data or set the certified bit go to the adapter's own methods.
  // Those methods take m_Mutex themselves, so they are not wrapped in Call.
  int PrepareUserCertificate(const DS_APP_INFO* app, char* output, int outputLen, int* producedLen) override {
    return m_pAdapter->PrepareUserCertificate(app, output, outputLen, producedLen);
  }
  int RegisterRspUserCertificate(const char* response) override {
    return m_pAdapter->RegisterRspUserCertificate(response);
  }
  int GetUserLocalSystemInfo(char* output, int outputLen, int* producedLen, char* status) override {
    return m_pAdapter->GetUserLocalSystemInfo(output, outputLen, producedLen, status);
  }
  int GetOfflineInfo(char* output, int outputLen, int* producedLen, const char* firstText,
                     const char* secondText) override {
    // Every other call is passed on unchanged through Call, which holds m_Mutex for the whole
    // call.
    return Call(&CDeepSuperviseUserApi::GetOfflineInfo, output, outputLen, producedLen, firstText, secondText);
  }
  int GetUserLocalSystemInfoWithKeyInfo(char* output, int outputLen, int* producedLen, char* status,
                                        char keyFlag) override {
    return Call(&CDeepSuperviseUserApi::GetUserLocalSystemInfoWithKeyInfo, output, outputLen, producedLen, status,
                keyFlag);
  }
  int EncryptAdditionalInfo(const DS_ADDITIONAL_INFO* record, char* output, int outputLen,
                            int* producedLen) override {
    return Call(&CDeepSuperviseUserApi::EncryptAdditionalInfo, record, output, outputLen, producedLen);
  }
  int EncryptOfflineInfo(const DS_OFFLINE_INFO* record, char* output, int outputLen, int* producedLen) override {
    return Call(&CDeepSuperviseUserApi::EncryptOfflineInfo, record, output, outputLen, producedLen);
  }
  int SubmitInfoToStream(char* stream, int streamLen, const char* value, int valueLen) override {
    return Call(&CDeepSuperviseUserApi::SubmitInfoToStream, stream, streamLen, value, valueLen);
  }
  bool VerifyAdditionalEncryptedInfo(char* text, int* remainingLen, DS_KEY_INFO* keyInfo) override {
    return Call(&CDeepSuperviseUserApi::VerifyAdditionalEncryptedInfo, text, remainingLen, keyInfo);
  }
  int CheckProxyUserCertificate(const DS_APP_INFO* app, const char* request, char* output, int outputLen,
                                int* producedLen) override {
    return m_pAdapter->CheckProxyUserCertificate(app, request, output, outputLen, producedLen);
  }
  int CheckSourceEncryptCertificate(const DS_APP_INFO* app, const char* request, char* output, int outputLen,
                                    int* producedLen) override {
    return Call(&CDeepSuperviseUserApi::CheckSourceEncryptCertificate, app, request, output, outputLen,
                producedLen);
  }
  int RegisterSourcePubKey(const DS_SOURCE_PUB_KEY* key) override {
    return Call(&CDeepSuperviseUserApi::RegisterSourcePubKey, key);
  }
  int ReservedOperation() override { return Call(&CDeepSuperviseUserApi::ReservedOperation); }
  // EncryptData returns its produced length through a reference. Call takes its arguments by
  // value, so through Call the component would write into Call's own copy and the caller's
  // producedLen would never change; the lock is therefore taken here directly.
  int EncryptData(const char* data, int dataLen, DS_ENCRYPT_TYPE type, char* output, int outputLen,
                  int& producedLen) override {
    tavir_wux::CLockGuard guard(&m_pAdapter->m_Mutex);
    return m_pAdapter->m_pDSApi->EncryptData(data, dataLen, type, output, outputLen, producedLen);
  }
  int GetVersionInfo(char* output, int outputLen) override {
    return Call(&CDeepSuperviseUserApi::GetVersionInfo, output, outputLen);
  }
  bool DecryptData(const char* text, char* output, int outputLen) override {
    return Call(&CDeepSuperviseUserApi::DecryptData, text, output, outputLen);
  }

 private:
  // P is deduced from the member pointer and A separately from the actual arguments, so arguments
  // are converted only at the call itself, for example a char array to const char*.
  template <class R, class... P, class... A>
  R Call(R (CDeepSuperviseUserApi::*operation)(P...), A... arguments) {
    tavir_wux::CLockGuard guard(&m_pAdapter->m_Mutex);
    return (m_pAdapter->m_pDSApi.get()->*operation)(arguments...);
  }

  CDSUserApiAdapter* m_pAdapter;  // not owned; owns this object
};

// The check and the construction both run under g_AdapterLock, so two first callers on different
// threads get the same object.
CDSUserApiAdapter* CDSUserApiAdapter::GetInstance() {
  std::lock_guard<std::mutex> guard(g_AdapterLock);
  if (g_pAdapter == nullptr) {
    g_pAdapter = new CDSUserApiAdapter();
  }
  return g_pAdapter;
}

// The pointer is cleared under the lock but deleted outside it. Exists and GetInstance see null at
// once, and the destructor, which releases the component, runs without holding g_AdapterLock.
void CDSUserApiAdapter::DestroyInstance() {
  CDSUserApiAdapter* adapter;
  {
    std::lock_guard<std::mutex> guard(g_AdapterLock);
    adapter = g_pAdapter;
    g_pAdapter = nullptr;
  }
  delete adapter;
}

bool CDSUserApiAdapter::Exists() {
  std::lock_guard<std::mutex> guard(g_AdapterLock);
  return g_pAdapter != nullptr;
}

// The guarded view only stores this pointer, so handing it over before construction finishes is
// harmless. The flags start as DS_FLAG_CREATED alone.
CDSUserApiAdapter::CDSUserApiAdapter()
    : m_pDSApi(CDeepSuperviseUserApi::CreateDeepSuperviseUserApi()),
      m_pGuardedApi(new CGuardedApi(this)),
      m_nFlags(DS_FLAG_CREATED),
      m_nCertificatedLen(0),
      m_nLocalInfoLen(0),
      m_LocalInfoStatus('0'),
      m_bDigestReady(false),
      m_CertificationMode(DS_DEFAULT_CERTIFICATION_MODE) {
  // The flag bits, not these bytes, decide whether a cache is served; zeroing only gives the
  // buffers a known content.
  memset(m_mCertificatedData, 0, sizeof m_mCertificatedData);
  memset(m_mLocalInfoData, 0, sizeof m_mLocalInfoData);
  memset(&m_CachedAppInfo, 0, sizeof m_CachedAppInfo);
  memset(m_LocalInfoDigest, 0, sizeof m_LocalInfoDigest);
}

CDSUserApiAdapter::~CDSUserApiAdapter() = default;

CDeepSuperviseUserApi* CDSUserApiAdapter::GetDSApi() const { return m_pGuardedApi.get(); }

// Resetting the flags to DS_FLAG_CREATED drops the certified bit as well as both cache bits. The
// new component must therefore receive a certificate answer before GetUserLocalSystemInfo asks it
// for anything.
void CDSUserApiAdapter::ReplaceDSApi(CDeepSuperviseUserApi* api) {
  tavir_wux::CLockGuard guard(&m_Mutex);
  m_pDSApi.reset(api);
  m_nFlags = DS_FLAG_CREATED;
  m_nCertificatedLen = 0;
  m_nLocalInfoLen = 0;
  m_LocalInfoStatus = '0';
  memset(&m_CachedAppInfo, 0, sizeof m_CachedAppInfo);
  // The digest flag goes false before the bytes are zeroed, so an unlocked reader that sees it
  // false returns the empty text without touching the bytes.
  m_bDigestReady.store(false);
  memset(m_LocalInfoDigest, 0, sizeof m_LocalInfoDigest);
  m_CertificationMode.store(DS_DEFAULT_CERTIFICATION_MODE);
}

int CDSUserApiAdapter::PrepareUserCertificate(const DS_APP_INFO* app, char* output, int outputLen,
                                              int* producedLen) {
  tavir_wux::CLockGuard guard(&m_Mutex);
  // The cached application record is compared only once something was cached: a zeroed
  // record would otherwise match the empty cache.
  if ((m_nFlags & DS_FLAG_CERT_REQUEST_CACHED) != 0 && app != nullptr &&
      memcmp(app, &m_CachedAppInfo, sizeof m_CachedAppInfo) == 0) {
    // When the cached text does not fit, -2 is returned and neither output nor producedLen is
    // touched.
    if (outputLen < m_nCertificatedLen) {
      return -2;
    }
    memcpy(output, m_mCertificatedData, static_cast<size_t>(m_nCertificatedLen));
    // The NUL is written only when there is room past the text. With 100 cached bytes, outputLen
    // 100 gets no terminator, and outputLen 101 gets output[100] set to NUL.
    if (outputLen > m_nCertificatedLen) {
      output[m_nCertificatedLen] = '\0';
    }
    *producedLen = m_nCertificatedLen;
    return 0;
  }
  // On a miss the component writes straight into the caller's buffer; the copy kept below is taken
  // from that buffer.
  const int result = m_pDSApi->PrepareUserCertificate(app, output, outputLen, producedLen);
  if (result < 0) {
    return result;
  }
  // Text that is too long, or a negative length, still reaches the caller as produced but is not
  // cached. The next call with the same record asks the component again.
  if (*producedLen > DS_CACHE_SIZE || *producedLen < 0) {
    printf("Warning: m_mCertificatedData is too short. Will not optimize, data len [%d], my len[%d] !\n",
           *producedLen, DS_CACHE_SIZE);
    fflush(stdout);
    return 0;
  }
  // A call with a different record misses the cache and overwrites both the record and the text,
  // so only the last application's request is kept.
  memcpy(&m_CachedAppInfo, app, sizeof m_CachedAppInfo);
  memcpy(m_mCertificatedData, output, static_cast<size_t>(*producedLen));
  m_nCertificatedLen = *producedLen;
  m_nFlags |= DS_FLAG_CERT_REQUEST_CACHED;
  return 0;
}

int CDSUserApiAdapter::RegisterRspUserCertificate(const char* response) {
  tavir_wux::CLockGuard guard(&m_Mutex);
  // Once certified, later answers get 0 and never reach the component.
  if ((m_nFlags & DS_FLAG_CERTIFIED) != 0) {
    return 0;
  }
  // Any negative component result becomes -1. The bit stays clear, so a later answer can still be
  // registered.
  if (m_pDSApi->RegisterRspUserCertificate(response) < 0) {
    return -1;
  }
  m_nFlags |= DS_FLAG_CERTIFIED;
  return 0;
}

int CDSUserApiAdapter::GetUserLocalSystemInfo(char* output, int outputLen, int* producedLen, char* status) {
  tavir_wux::CLockGuard guard(&m_Mutex);
  // The cache is checked before the certified bit, so once it is filled it is served without
  // asking the component.
  if ((m_nFlags & DS_FLAG_LOCAL_INFO_CACHED) != 0) {
    if (outputLen < m_nLocalInfoLen) {
      return -1;
    }
    memcpy(output, m_mLocalInfoData, static_cast<size_t>(m_nLocalInfoLen));
    if (outputLen > m_nLocalInfoLen) {
      output[m_nLocalInfoLen] = '\0';
    }
    *producedLen = m_nLocalInfoLen;
    *status = m_LocalInfoStatus;
    return 0;
  }
  // Without certification the component is not asked at all.
  if ((m_nFlags & DS_FLAG_CERTIFIED) == 0) {
    return -2;
  }
  const int result = m_pDSApi->GetUserLocalSystemInfo(output, outputLen, producedLen, status);
  if (result < 0) {
    return result;
  }
  // Text that is not cached also gets no digest, so GetLocalSystemInfoDigest stays empty.
  if (*producedLen > DS_CACHE_SIZE || *producedLen < 0) {
    printf("Warning: m_mLocalInfoData is too short. Will not optimize, data len [%d], my len[%d] !\n",
           *producedLen, DS_CACHE_SIZE);
    fflush(stdout);
    return 0;
  }
  memcpy(m_mLocalInfoData, output, static_cast<size_t>(*producedLen));
  m_nLocalInfoLen = *producedLen;
  m_LocalInfoStatus = *status;
  m_nFlags |= DS_FLAG_LOCAL_INFO_CACHED;
  // The digest covers the text up to its first NUL, as the text form is read.
  std::string text(m_mLocalInfoData, strnlen(m_mLocalInfoData, static_cast<size_t>(m_nLocalInfoLen)));
  tavir_wux::MD5HexOfStrings(m_LocalInfoDigest, text.c_str());
  // This line is reached only on the first fill, because the cached branch above returns early
  // until ReplaceDSApi. The digest therefore never changes while unlocked readers may use it.
  m_bDigestReady.store(true, std::memory_order_release);
  return 0;
}

bool CDSUserApiAdapter::IsCertified() {
  tavir_wux::CLockGuard guard(&m_Mutex);
  return (m_nFlags & DS_FLAG_CERTIFIED) != 0;
}

bool CDSUserApiAdapter::HasLocalSystemInfo() {
  tavir_wux::CLockGuard guard(&m_Mutex);
  return (m_nFlags & DS_FLAG_LOCAL_INFO_CACHED) != 0;
}

// A snapshot only: other threads may add bits as soon as the lock is released.
int32_t CDSUserApiAdapter::GetFlags() {
  tavir_wux::CLockGuard guard(&m_Mutex);
  return m_nFlags;
}

// Returns a copy, so the caller holds no pointer into the adapter. The acquire load pairs with the
// release store in GetUserLocalSystemInfo, which makes the digest bytes complete once the flag is
// seen.
std::string CDSUserApiAdapter::GetLocalSystemInfoDigest() const {
  if (!m_bDigestReady.load(std::memory_order_acquire)) {
    return std::string();
  }
  return std::string(m_LocalInfoDigest);
}

// Unlike the two cached calls, nothing is kept here; the only thing added is the lock.
int CDSUserApiAdapter::CheckProxyUserCertificate(const DS_APP_INFO* app, const char* request, char* output,
                                                 int outputLen, int* producedLen) {
  tavir_wux::CLockGuard guard(&m_Mutex);
  return m_pDSApi->CheckProxyUserCertificate(app, request, output, outputLen, producedLen);
}
