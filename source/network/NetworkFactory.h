// Framework-internal. The chain of network factories: each serves one channel name and
// passes every other name to the next; the default factory at the end stops the process.
// The chain is built by the ordered start-up on the loading thread before any framework
// thread runs and only read afterwards, so a lookup takes no lock. Factories are not
// owned by the chain.
#pragma once

namespace tavir_wux {

class CChannel;
class CClientBase;
class CServerBase;
class CServiceName;

class CNetworkFactory {
 public:
  CNetworkFactory() : m_pNext(nullptr) {}
  // Does nothing; a destroyed factory is not taken out of the chain (see ResetChain).
  virtual ~CNetworkFactory() = default;
  CNetworkFactory(const CNetworkFactory&) = delete;
  CNetworkFactory& operator=(const CNetworkFactory&) = delete;

  // A new listener for the name, owned by the caller. The base passes the call to the
  // next factory; without one the process stops ("Unknown channel in CServiceName").
  virtual CServerBase* CreateServer(CServiceName* name);
  // A connected channel owned by the caller, or null when the connect failed: creates a
  // connector through CreateClient, connects it and destroys it.
  virtual CChannel* Connect(CServiceName* name);
  // A new connector for the name, owned by the caller; passed on as CreateServer is.
  virtual CClientBase* CreateClient(CServiceName* name);

  CNetworkFactory* GetNext() const { return m_pNext; }

  // The head of the chain; the default factory while nothing is registered. Never null.
  static CNetworkFactory* GetInstance();
  // Puts the factory at the head of the chain, in front of the former head.
  static void Register(CNetworkFactory* factory);
  // Forgets every registration: the default factory is the head again. For the exit of the
  // process-wide objects, once the registered factories are gone, and for tests.
  static void ResetChain();

 private:
  CNetworkFactory* m_pNext;  // not owned
};

}  // namespace tavir_wux
