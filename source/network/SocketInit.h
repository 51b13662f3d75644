// Framework-internal. The sockets start-up holder: one per library, created and destroyed
// by the ordered start-up on the loading thread. On Linux sockets need no start-up; the
// holder keeps the step in its place in the order.
#pragma once

namespace tavir_wux {

class CSocketInit {
 public:
  CSocketInit();
  // Sockets are not cleaned up at unload.
  virtual ~CSocketInit();
  CSocketInit(const CSocketInit&) = delete;
  CSocketInit& operator=(const CSocketInit&) = delete;
};

}  // namespace tavir_wux
