// Internal to the framework. The receiver of one sequence series of an FTDC session: the
// FTDC layer hands it the packages of its series strictly in sequence. Implemented by the
// user API engine for each topic it follows; called on the session's reactor thread. The
// subscriber outlives the FTDC layer's end point: it is registered again with each new
// session and resumes from its count.
#pragma once

#include <cstdint>

namespace tavir_wux {

class CFTDCPackage;

class CFTDCSubscriber {
 public:
  virtual ~CFTDCSubscriber() {}
  // A new communication phase: the implementer starts its count again when it changes.
  virtual void SetCommPhaseNo(uint16_t phase) = 0;
  // The series it receives; the same for the subscriber's whole life.
  virtual uint16_t GetSequenceSeries() = 0;
  // Packages of the series received so far: the next one carries count + 1.
  virtual int GetReceivedCount() = 0;
  // One package in sequence; must raise the received count by exactly one. The package
  // is valid for the duration of the call only. The result is not examined.
  virtual int HandleMessage(CFTDCPackage* package) = 0;
};

}  // namespace tavir_wux
