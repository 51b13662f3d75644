// Internal to the library. CDSUserApiAdapter: the process-wide terminal-information adapter
// through which every engine of the library reaches the terminal-information component.
// The library's start-up creates it before any engine exists; the exit destroys it. Any
// thread: creation is guarded; the adapter's own state is guarded by its mutex. Owns the
// component's interface object.
#pragma once

#include <cstdint>

#include "event/Mutex.h"

namespace tavir_deep_supervise {
class CDeepSuperviseUserApi;
}

class CDSUserApiAdapter {
 public:
  // Flags: bit 1 is set at creation; the engine's certification state adds the others.
  enum : int32_t {
    DS_FLAG_CREATED = 1,
  };

  // The adapter, created on the first call.
  static CDSUserApiAdapter* GetInstance();
  // The exit step: destroys the adapter; a later GetInstance creates a new one.
  static void DestroyInstance();
  // Whether the adapter exists now (does not create it).
  static bool Exists();

  // Deletes the interface object.
  ~CDSUserApiAdapter();
  CDSUserApiAdapter(const CDSUserApiAdapter&) = delete;
  CDSUserApiAdapter& operator=(const CDSUserApiAdapter&) = delete;

  tavir_deep_supervise::CDeepSuperviseUserApi* GetDSApi() const { return m_pDSApi; }
  int32_t GetFlags() {
    tavir_wux::CLockGuard guard(&m_Mutex);
    return m_nFlags;
  }

 private:
  CDSUserApiAdapter();

  tavir_deep_supervise::CDeepSuperviseUserApi* m_pDSApi;  // owned; deleted in the destructor only
  tavir_wux::CMutex m_Mutex;                               // guards m_nFlags
  int32_t m_nFlags;
};
