// Framework-internal. The listener interface: hands out channels for incoming connections
// (for datagram listeners, their single channel once). Used on the thread that made it;
// the channels it hands out belong to the caller.
#pragma once

namespace tavir_wux {

class CChannel;
class CServiceName;

class CServerBase {
 public:
  // Keeps the pointer; the caller keeps the service name alive as long as the derived
  // listener says it reads it.
  explicit CServerBase(CServiceName* name) : m_pName(name), m_pLastError(nullptr) {}
  virtual ~CServerBase() = default;
  CServerBase(const CServerBase&) = delete;
  CServerBase& operator=(const CServerBase&) = delete;

  // A channel for one waiting connection, owned by the caller; null when there is none.
  virtual CChannel* Accept() = 0;
  // The socket a reactor watches for incoming connections; -1 when there is none.
  virtual int GetId() = 0;

  const char* GetLastError() const { return m_pLastError; }

 protected:
  CServiceName* m_pName;     // not owned
  const char* m_pLastError;  // not owned: a literal or a buffer of the listener
};

}  // namespace tavir_wux
