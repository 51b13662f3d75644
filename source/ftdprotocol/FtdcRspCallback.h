// Internal to the framework. The response handler of an FTDC session: receives every
// package of the session that no subscriber end point took, at version 10 with its header
// in front, on the session's reactor thread; the package is valid during the call only.
#pragma once

namespace tavir_wux {

class CFTDCPackage;
class CFTDCSession;

class CFtdcRspCallback {
 public:
  virtual ~CFtdcRspCallback() {}
  // 0 consumes the package; a negative result ends the receive pass with it unconsumed.
  virtual int HandleResponse(CFTDCPackage* package, CFTDCSession* session) = 0;
};

}  // namespace tavir_wux
