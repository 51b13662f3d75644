// Internal to the user API engine. CFtdcUserDialogFlow: one request flow of a session (the
// dialog flow on series 1 or the query flow on series 4). Application threads append
// complete request packages under the engine mutex; the session's publisher reads them on
// the reactor thread, and each package read is dropped. Holds at most the node limit of
// unsent packages and refuses more. Any thread; the count is read without the lock. Owns
// its packages; does not own its observers (the engine's wake-up pipe).
#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "event/Mutex.h"
#include "flow/QueueCachedFlow.h"

namespace tavir_wux {

class CFtdcUserDialogFlow : public CQueueCachedFlow {
 public:
  CFtdcUserDialogFlow(bool popRead, int maxNodes, int blockSize, int preallocatedBlocks);
  ~CFtdcUserDialogFlow() override;

  // Lock-free: the publisher polls it on every reactor pass.
  int GetCount() override { return m_nCachedCount.load(); }
  int GetNodeAddress(int id, void** address) override;
  // Copies the package out, then drops the oldest kept one: the publisher reads in order,
  // so only unread packages stay in memory.
  int Get(int id, void* buffer, int size) override;
  bool Truncate(int count) override;
  // -1 when the node limit of unsent packages is reached; nothing stored is dropped then.
  int Append(const void* data, int length) override;
  // The packages of one request, all or none: -1 when the node limit leaves no room for
  // every one of them, 0 when all were appended in order.
  int AppendAll(const std::vector<std::string>& packages);

 private:
  // Whether count more packages fit under the node limit of unsent packages; under m_Mutex.
  bool HasRoomFor(int count);

  CMutex m_Mutex;                     // guards the cached flow under it
  std::atomic<int> m_nCachedCount;    // the cached flow's count; written under m_Mutex
};

}  // namespace tavir_wux
