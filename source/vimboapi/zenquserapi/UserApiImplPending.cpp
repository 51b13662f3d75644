// The request operations that the login and the certification requests will define,
// until they are built: nothing is sent and each returns -1.
#include "vimboapi/zenquserapi/UserApiImpl.h"

namespace tavir_wux {

int CFtdcUserApiImpl::ReqProxyUserLogin(CFTDZenqReqProxyUserLoginField*, CFTDZenqDisseminationField*,
                                        CFTDZenqQiltSymbolField*, int) {
  return -1;
}

}  // namespace tavir_wux
