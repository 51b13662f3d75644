// The request operations that the login and the certification requests will define,
// until they are built: nothing is sent and each returns -1.
#include "vimboapi/zenquserapi/UserApiImpl.h"

namespace tavir_wux {

int CFtdcUserApiImpl::RegisterDSProxyUserCert(CFTDZenqDSProxyCheckUserInfoField*, CFTDZenqDSProxyUserCertInField*,
                                              CFTDZenqDSProxyUserCertOutField*) {
  return -1;
}

int CFtdcUserApiImpl::ReqDSUserCertification(CFTDZenqDSUserInfoField*, int) { return -1; }

int CFtdcUserApiImpl::ReqDSProxySubmitInfo(CFTDZenqDSProxySubmitDataField*, int) { return -1; }

int CFtdcUserApiImpl::ReqDSOfflineInfo(CFTDZenqDSOfflineInfoField*, int) { return -1; }

int CFtdcUserApiImpl::ReqProxyUserLogin(CFTDZenqReqProxyUserLoginField*, CFTDZenqDisseminationField*,
                                        CFTDZenqQiltSymbolField*, int) {
  return -1;
}

}  // namespace tavir_wux
