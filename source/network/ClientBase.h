// Framework-internal. The connector interface: turns a service name into a connected
// channel. A connector is made for one connect on the connecting thread and destroyed
// right after; it owns nothing once the channel is handed out.
#pragma once

namespace tavir_wux {

class CChannel;
class CServiceName;

class CClientBase {
 public:
  CClientBase() : m_pLastError(nullptr) {}
  virtual ~CClientBase() = default;
  CClientBase(const CClientBase&) = delete;
  CClientBase& operator=(const CClientBase&) = delete;

  // A connected channel owned by the caller, or null with GetLastError naming why.
  virtual CChannel* Connect(CServiceName* name) = 0;

  // Why the last connect failed; null before any and after a successful one. The text
  // lives at least as long as the connector.
  const char* GetLastError() const { return m_pLastError; }

 protected:
  const char* m_pLastError;  // not owned: a literal or a buffer of the connector
};

}  // namespace tavir_wux
