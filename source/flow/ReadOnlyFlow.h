// Internal to the framework. The read side of a flow: a numbered sequence of messages
// (nodes, ids from 0) in one communication phase. Implementations say which threads may
// call them; the in-memory flows lock nothing, and owners that share a flow between
// threads wrap these calls in their own lock.
#pragma once

#include <cstdint>

namespace tavir_wux {

class CReadOnlyFlow {
 public:
  virtual ~CReadOnlyFlow() = default;
  // The number of nodes: the id the next append gets.
  virtual int GetCount() = 0;
  virtual uint16_t GetCommPhaseNo() = 0;
  // Stores the address of node id's bytes and returns their length; negative when the
  // node cannot be given.
  virtual int GetNodeAddress(int id, void** address) = 0;
  // Copies node id into buffer (size bytes of room) and returns its length; negative
  // when the node cannot be given.
  virtual int Get(int id, void* buffer, int size) = 0;
};

}  // namespace tavir_wux
