// Internal to the library. CDSUserApiAdapter: the process-wide terminal-information adapter
// through which every engine of the library reaches the terminal-information component.
// The library's start-up creates it before any engine exists; the exit destroys it. It
// remembers for the whole process whether the application is certified, the certificate
// request prepared for it, the encrypted local system information and its digest, and
// the certification mode, so that the engines of one library share one certification.
//
// Any thread. Creation is guarded; the adapter's state is guarded by m_Mutex, which also
// serialises every call on the component (the component has no lock of its own). The
// digest and the certification mode are read without the lock. Owns the component's
// interface object and the guarded view of it.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "deepsupervise/DeepSuperviseUserApi.h"
#include "event/Mutex.h"

class CDSUserApiAdapter {
 public:
  // Flags only grow.
  enum : int32_t {
    DS_FLAG_CREATED = 1,
    DS_FLAG_CERT_REQUEST_CACHED = 2,
    DS_FLAG_CERTIFIED = 4,
    DS_FLAG_LOCAL_INFO_CACHED = 8,
  };
  // The size of each cache; longer texts are used once and not kept.
  static const int DS_CACHE_SIZE = 8192;
  // The mode of a process that no certification answer has set yet.
  static const char DS_DEFAULT_CERTIFICATION_MODE = '1';

  // The adapter, created on the first call.
  static CDSUserApiAdapter* GetInstance();
  // The exit step: destroys the adapter; a later GetInstance creates a new one. No engine
  // may still hold it.
  static void DestroyInstance();
  // Whether the adapter exists now (does not create it).
  static bool Exists();

  // Deletes the interface object.
  ~CDSUserApiAdapter();
  CDSUserApiAdapter(const CDSUserApiAdapter&) = delete;
  CDSUserApiAdapter& operator=(const CDSUserApiAdapter&) = delete;

  // The certificate request text for app into output: the cached one while the same
  // record (all 49 bytes) is given, else a new one. 0, -2 when output is too small for
  // the cached text, or the component's negative result.
  int PrepareUserCertificate(const tavir_deep_supervise::DS_APP_INFO* app, char* output, int outputLen,
                             int* producedLen);
  // Registers the joined certificate answer; certified from then on. 0, or -1 when the
  // component refuses it. Does nothing once certified.
  int RegisterRspUserCertificate(const char* response);
  // The encrypted local system information and its collection status: collected once,
  // after certification, then served from the cache. 0; -1 output too small for the
  // cache; -2 not certified; or the component's negative result.
  int GetUserLocalSystemInfo(char* output, int outputLen, int* producedLen, char* status);
  bool IsCertified();
  bool HasLocalSystemInfo();
  int32_t GetFlags();
  // MD5 of the cached local system information as 32 lower-case hexadecimal digits;
  // empty until it is cached. No lock: written once, published by an atomic flag.
  std::string GetLocalSystemInfoDigest() const;
  // The answering side of a relayed terminal's certificate request. Under the lock like
  // every call on the component: it reads the key that a certificate answer registers.
  int CheckProxyUserCertificate(const tavir_deep_supervise::DS_APP_INFO* app, const char* request, char* output,
                                int outputLen, int* producedLen);

  // The process-wide certification mode: '1' at load, then the application type of the
  // front's last certification answer. One value per access, any thread.
  char GetCertificationMode() const { return m_CertificationMode.load(); }
  void SetCertificationMode(char mode) { m_CertificationMode.store(mode); }

  // The component as the engines may use it: every call takes the adapter's mutex, and a
  // certificate answer registered through it makes the adapter certified.
  tavir_deep_supervise::CDeepSuperviseUserApi* GetDSApi() const;

  // Test seam: replaces the component (owned from now on) and forgets every cached state.
  // Before any engine uses the adapter.
  void ReplaceDSApi(tavir_deep_supervise::CDeepSuperviseUserApi* api);

 private:
  class CGuardedApi;

  CDSUserApiAdapter();

  std::unique_ptr<tavir_deep_supervise::CDeepSuperviseUserApi> m_pDSApi;  // owned; reached under m_Mutex only
  std::unique_ptr<CGuardedApi> m_pGuardedApi;                            // owned; forwards to m_pDSApi
  tavir_wux::CMutex m_Mutex;  // guards everything below except the atomics, and the component
  int32_t m_nFlags;
  char m_mCertificatedData[DS_CACHE_SIZE];
  int32_t m_nCertificatedLen;
  char m_mLocalInfoData[DS_CACHE_SIZE];
  int32_t m_nLocalInfoLen;
  char m_LocalInfoStatus;
  tavir_deep_supervise::DS_APP_INFO m_CachedAppInfo;
  // Written once under m_Mutex before m_bDigestReady is set (release); read after it is
  // seen set (acquire), never changed again.
  char m_LocalInfoDigest[33];
  std::atomic<bool> m_bDigestReady;
  std::atomic<char> m_CertificationMode;
};
