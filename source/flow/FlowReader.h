// Internal to the framework. A cursor over one flow: reads node after node and starts
// again at 0 when the flow's communication phase changes. Used on one thread (the
// publishing end point's reactor thread); the flow's owner locks the flow. Does not own
// the flow.
#pragma once

#include <cstdint>

namespace tavir_wux {

class CPackage;
class CReadOnlyFlow;

class CFlowReader {
 public:
  CFlowReader();

  // Reads flow from startId on, in the flow's current phase.
  void AttachFlow(CReadOnlyFlow* flow, int startId);
  // Reads the next node into package: with zeroCopy the package views the node's bytes,
  // otherwise the node is copied into the package's current content room (opened by
  // the caller with AllocateMax) and the package is cut to it; either way the package is
  // validated. False when there is nothing new or the node cannot be read; a node that
  // cannot be copied is tried again at the next call.
  bool GetNext(CPackage* package, bool zeroCopy);

  CReadOnlyFlow* GetFlow() const { return m_pFlow; }
  // The id of the next node to read: the number of nodes read in this phase.
  int GetId() const { return m_nNextId; }
  void SetId(int id) { m_nNextId = id; }

 private:
  CReadOnlyFlow* m_pFlow;  // not owned
  uint16_t m_nCommPhaseNo;  // the flow's phase seen last
  int m_nNextId;
  bool m_bReported;  // a failed copy has been reported; never cleared
};

}  // namespace tavir_wux
