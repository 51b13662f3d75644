// Internal to the framework. A flow that can be written: phase changes, truncation,
// appends, a live count and observers told of every append. The in-memory flows lock
// nothing; an owner that appends on one thread and reads on another wraps count, node
// address, copy, truncate and append in its own lock.
#pragma once

#include <cstdint>

#include "flow/ReadOnlyFlow.h"

namespace tavir_wux {

class CPipeEventHandler;

class CFlow : public CReadOnlyFlow {
 public:
  // Starts a new communication phase.
  virtual void SetCommPhaseNo(uint16_t phase) = 0;
  // Keeps only the nodes below count.
  virtual bool Truncate(int count) = 0;
  // The new node's id, or -1 when refused.
  virtual int Append(const void* data, int length) = 0;
  // The live count, valid for the flow's life, for readers that watch it without a call.
  virtual const int* GetCountPointer() = 0;
  // Observers are told of every append on the appending thread. The base keeps none.
  virtual void AttachObserver(CPipeEventHandler* observer) { (void)observer; }
  virtual void DetachObserver(CPipeEventHandler* observer) { (void)observer; }
  virtual void ClearObservers() {}
  // Megabytes the flow holds; the base gives a process-wide counter that stays 0.
  virtual const int* GetMemoryCounter();
};

}  // namespace tavir_wux
