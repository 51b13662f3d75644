// Internal to the framework. CConnecter: one front of a session factory, its location and
// the channel made through it while that channel's session lives. Belongs to its
// connecter manager; used on the factory's and the manager's reactor threads, which the
// factory keeps apart (a front is connected only while the manager is on it). Owns its
// service name; does not own the channel (its session does).
#pragma once

#include "network/ServiceName.h"

namespace tavir_wux {

class CChannel;

class CConnecter {
 public:
  // A malformed location stops the process.
  CConnecter(const char* location, int value);
  ~CConnecter() = default;
  CConnecter(const CConnecter&) = delete;
  CConnecter& operator=(const CConnecter&) = delete;

  CServiceName* GetServiceName() { return &m_ServiceName; }
  CChannel* GetChannel() const { return m_pChannel; }
  void SetChannel(CChannel* channel) { m_pChannel = channel; }
  int GetValue() const { return m_nValue; }

 private:
  CServiceName m_ServiceName;
  CChannel* m_pChannel;  // not owned; null while the front has no session
  int m_nValue;          // the owner's value, handed to CreateSession
};

}  // namespace tavir_wux
