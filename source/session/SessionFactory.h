// Internal to the framework. CSessionFactory: the base of a session owner (the user API
// engine). Keeps the owner's live sessions by id, connects to the owner's fronts in
// rounds until it holds its maximum of sessions, and starts the next round a reconnect
// interval (5000 ms) after a round that left it short or after a session ended. What a
// session is, the owner decides in CreateSession.
//
// Threads: events, the timer, the session callbacks and CreateSession run on the
// factory's reactor thread. Start and SetReconnect may run on another thread (the
// owner's): they send their work to the reactor thread and wait for it, so the connecter
// state and the timer are only ever touched there. Stop runs on the reactor
// thread, or on another thread once the reactor thread has ended. Fronts are registered
// before Start. Owns its connecter manager (and through it the fronts) and the sessions
// in its map until they delete themselves; does not own its reactor.
#pragma once

#include <atomic>
#include <cstdint>

#include "datastruct/HashMap.h"
#include "event/EventHandler.h"
#include "session/SessionCallback.h"

namespace tavir_wux {

class CChannel;
class CConnecterManager;
class CReactor;
class CSession;

// Events between a factory and its connecter manager.
constexpr int32_t EVENT_CHANNEL_ACCEPTED = 0x41901;    // dw: value, param: the channel
constexpr int32_t EVENT_CHANNEL_CONNECTED = 0x41902;   // dw: value, param: the channel or null
constexpr int32_t EVENT_TRY_CONNECT = 0x41903;         // param: the front
constexpr int32_t EVENT_CONNECT_ROUND_DONE = 0x41904;  // param: the manager
// Sent by the factory to itself from Start and SetReconnect.
constexpr int32_t EVENT_FACTORY_START_ROUND = 0x41905;
constexpr int32_t EVENT_FACTORY_SET_RECONNECT = 0x41906;  // dw: the new switch, 0 or 1

typedef CHashMap<unsigned long, CSession*, HashInt> CSessionMap;

class CSessionFactory : public CEventHandler, public CSessionCallback {
 public:
  // Connects on the static connect reactor when its switch is on now, else on reactor.
  CSessionFactory(CReactor* reactor, int maxSessions);
  // Disconnects every session (reason 0), deletes the fronts, then deletes the sessions
  // still in the map; no disconnection callback follows.
  ~CSessionFactory() override;

  // Appends a front; a malformed location stops the process.
  void RegisterFront(const char* location, int value = 0);
  void ClearFronts();
  void SetRandomStart(bool random) { m_bRandomStart = random; }
  // Turning it on starts a round at once when one may run; off kills a waiting round.
  void SetReconnect(bool reconnect);
  // The delay of the next round in milliseconds (5000). A test seam; set before Start.
  void SetReconnectInterval(int milliseconds) { m_nReconnectInterval = milliseconds; }

  // Starts the static connect reactor's thread when its switch is on, then the first round.
  virtual void Start();
  // No further round; every session is disconnected with reason 0.
  void Stop();

  // The owner's session for a new channel, prepared and owning the channel; null when no
  // session was made (the channel is then still the factory's, which closes it).
  virtual CSession* CreateSession(CChannel* channel, int value) = 0;
  // Makes, registers and reports the session for a new channel; a channel that finds the
  // reactor stopping or that CreateSession refuses is closed and its front freed.
  virtual void OnChannelCreated(CChannel* channel, int value);

  int HandleEvent(int id, uint32_t dw, void* param) override;
  // Timer 1: the connect round.
  void OnTimer(int timerId) override;
  // Never watched by select.
  void GetIds(int* readId, int* writeId) override {
    (void)readId;
    (void)writeId;
  }

  // An owner that overrides these calls them first: they keep the map and drive
  // reconnection.
  void OnSessionConnected(CSession* session) override;
  void OnSessionDisconnected(CSession* session, int reason) override;
  void OnSessionWarning(CSession* session, int event, int param) override {
    (void)session;
    (void)event;
    (void)param;
  }

  CSessionMap* GetSessionMap() { return &m_SessionMap; }
  int GetSessionCount() const { return m_SessionMap.GetCount(); }
  int GetMaxSessions() const { return m_nMaxSessions; }
  CConnecterManager* GetConnecterManager() const { return m_pConnecterManager; }
  CReactor* GetConnectReactor() const { return m_pConnectReactor; }

 protected:
  // A channel that will not become a session: its front is freed, then it is closed.
  void DiscardChannel(CChannel* channel);

  CConnecterManager* m_pConnecterManager;  // owned; deleted in the destructor only
  int m_nMaxSessions;
  // Set on the owner's thread, read on the reactor thread.
  std::atomic<bool> m_bRandomStart;
  std::atomic<bool> m_bReconnect;
  CReactor* m_pConnectReactor;  // not owned
  int m_nReconnectInterval;
  CSessionMap m_SessionMap;  // values owned until the session deletes itself
};

}  // namespace tavir_wux
