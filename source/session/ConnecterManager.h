// Internal to the framework. CConnecterManager: the front list of one session factory and
// the connecting itself. A connect round walks the list from the current index, skipping
// fronts that hold a live channel; each attempt runs on the manager's reactor (the
// factory's own, or the process's static connect reactor) and blocks it for the length of
// the connect; the result goes back to the factory as a posted event.
//
// Threads: Restart, ConnectNext, Reset, SetCurrentChannel and ForgetChannel run on the
// factory's thread (or on the thread that starts the factory); the connect attempt runs
// on the manager's reactor thread. The front list has no lock: it is filled before the
// factory starts and changed later only while the manager is idle. Owns its fronts; does
// not own the factory.
#pragma once

#include <cstdint>
#include <vector>

#include "event/EventHandler.h"

namespace tavir_wux {

class CChannel;
class CConnecter;
class CSessionFactory;

class CConnecterManager : public CEventHandler {
 public:
  CConnecterManager(CReactor* reactor, CSessionFactory* factory);
  ~CConnecterManager() override;

  // Appends a front (owned from now on).
  void AddConnecter(CConnecter* connecter);
  // Deletes every front; the manager is idle afterwards.
  void Clear();
  // Idle: no round in progress.
  void Reset() { m_nCurrent = -1; }
  bool IsConnecting() const { return m_nCurrent != -1; }
  // Moves to the next front without a channel and posts the attempt for it; past the
  // last front goes idle and sends EVENT_CONNECT_ROUND_DONE to the factory. Returns the
  // new current index (-1 when the round ended).
  int ConnectNext();
  // A new round from the head of the list, rotated at random first when random is set.
  void Restart(bool random);
  // The last k fronts move to the head, keeping their order.
  void Rotate(int k);
  // Reseeds the thread's generator with the time and rotates by a random amount below
  // the number of fronts; the order stays for later rounds.
  void RotateAtRandom();

  // Stores the channel on the current front.
  void SetCurrentChannel(CChannel* channel);
  // Frees every front that holds the channel.
  void ForgetChannel(CChannel* channel);
  // ForgetChannel, then posts EVENT_CONNECT_ROUND_DONE to the factory.
  void OnChannelLost(CChannel* channel);

  // EVENT_TRY_CONNECT: one connect attempt. Other ids are ignored. Returns 0.
  int HandleEvent(int id, uint32_t dw, void* param) override;

  int GetConnecterCount() const { return static_cast<int>(m_Connecters.size()); }
  CConnecter* GetConnecter(int index) const { return m_Connecters[index]; }
  int GetCurrentIndex() const { return m_nCurrent; }

 private:
  void TryConnect(CConnecter* connecter);

  std::vector<CConnecter*> m_Connecters;  // owned, in connect order
  CSessionFactory* m_pFactory;            // not owned; owns this manager
  int m_nCurrent;                         // the front being connected; -1 idle
};

}  // namespace tavir_wux
