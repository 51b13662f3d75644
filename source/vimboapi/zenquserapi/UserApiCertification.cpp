// Submission of the terminal's system information. Placeholder until certification is
// built: nothing is submitted.
#include "vimboapi/zenquserapi/UserApiImplBase.h"

namespace tavir_wux {

bool CFtdcUserApiImplBase::ReqDSSubmitLocalSystemInfo(int nRequestID) {
  (void)nRequestID;
  return false;
}

}  // namespace tavir_wux
