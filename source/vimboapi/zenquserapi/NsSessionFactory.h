// Internal to the user API engine. CNsSessionFactory: the engine's session factory, a
// framework session factory that can ask name servers for the front list before a pass
// over the fronts. The name-server phase alternates with the passes over the fronts: each
// end of a pass switches it; with the phase on, timer 1 starts a pass over the name
// servers, whose first answer replaces the fronts and the symbol that logins carry.
//
// Threads: RegisterNameServer runs before Init on the application's thread; everything
// else on the reactor thread, but for GetNsSymbol and GetLocalAddress, which any thread
// may call (m_NsLock). Owns its name-server connecter manager, the name-server session in
// progress (which deletes itself once it has ended) and the multicast handler with its
// session; otherwise as CSessionFactory.
#pragma once

#include <string>
#include <vector>

#include "event/Mutex.h"
#include "session/SessionFactory.h"
#include "vimboapi/zenquserapi/NsPackage.h"
#include "vimboapi/zenquserapi/NsSession.h"

namespace tavir_wux {

class CMDMultiPackageHandler;

class CNsSessionFactory : public CSessionFactory, public CNsSessionCallback {
 public:
  // The random start of the front list is off; the engine switches it on again.
  CNsSessionFactory(CReactor* reactor, int maxSessions, const char* apiKind);
  ~CNsSessionFactory() override;

  // Before Init. Appends a name server (a malformed location stops the process, as for a
  // front) and keeps the client text for every request, cut so that the request fits
  // its package. The kinds "TraderApi", "QryApi" and "MduserApi" enter the phase.
  void RegisterNameServer(const char* location, const char* clientInfo, int value = 0);

  int HandleEvent(int id, uint32_t dw, void* param) override;
  // Timer 1 with the phase on: a pass over the name servers. The response timer: the
  // name server kept silent too long.
  void OnTimer(int timerId) override;
  void OnSessionConnected(CSession* session) override;
  void OnSessionDisconnected(CSession* session, int reason) override;

  // The name-server session's package: a response replaces the fronts and the symbol,
  // then the session is closed. Returns -1 after a response (no further bytes of it).
  int HandleNsPackage(CPackage* package, CNsSession* session) override;
  void OnNsSessionEnded(CNsSession* session, int reason) override;

  // Any thread: the symbol of the last response (empty when none), and the local address
  // text of the current session (empty when none).
  std::string GetNsSymbol() const;
  std::string GetLocalAddress() const;

  const std::string& GetNsApiKind() const { return m_NsApiKind; }
  bool IsNsPhase() const { return m_bNsPhase; }
  CConnecterManager* GetNsConnecterManager() const { return m_pNsConnecterManager; }

  // The engine's multicast market data and its session, owned from here on and deleted
  // with the factory (once the reactor's loop has ended). Set once.
  void SetMultiChannel(CMDMultiPackageHandler* handler) { m_pMultiChannel = handler; }
  CMDMultiPackageHandler* GetMultiChannel() const { return m_pMultiChannel; }

  // Test seam: how long a name server may take to answer, in milliseconds (5000).
  void SetNsResponseTimeout(int milliseconds) { m_nNsResponseTimeout = milliseconds; }

  static constexpr int kNsResponseTimer = 2;
  static constexpr int kNsResponseTimeoutMs = 5000;
  // The reason a silent name server's session is closed with.
  static constexpr int kNsTimeoutReason = 0xB002;

 protected:
  void SendNsRequest();
  void ParseNsResponse(CNsPackage* package);
  // The end of a name-server session without an answer: the entry is freed and the pass
  // ends, so the fronts are tried at once.
  void EndNsSession(CNsSession* session);

  CConnecterManager* m_pNsConnecterManager;  // owned; deleted in the destructor only
  CNsSession* m_pNsSession;                  // the exchange in progress; null when none
  bool m_bNsPhase;                           // reactor thread once started
  std::vector<std::string> m_NsFrontList;
  CNsPackage m_NsPackage;  // the request is built in it
  std::string m_NsApiKind;
  std::string m_NsClientInfo;
  int m_nNsResponseTimeout;
  CMDMultiPackageHandler* m_pMultiChannel;  // owned; deleted in the destructor only

 private:
  mutable CMutex m_NsLock;     // guards the two members below
  std::string m_NsSymbol;      // written on the reactor thread, read by logins
  std::string m_LocalAddress;  // of the current session
};

}  // namespace tavir_wux
