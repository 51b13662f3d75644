// The login requests and the trading day. Placeholders until the login is built: no login
// package is sent yet.
#include "vimboapi/zenquserapi/UserApiImplBase.h"

namespace tavir_wux {

const char* CFtdcUserApiImplBase::GetTradingDay() { return m_ResumeRecord.GetTradingDay(); }

int CFtdcUserApiImplBase::ReqUserLogin(CFTDZenqReqUserLoginField* pReqUserLogin, int nRequestID) {
  (void)pReqUserLogin;
  (void)nRequestID;
  return -1;
}

int CFtdcUserApiImplBase::ReqProxyUserLogin(CFTDZenqReqProxyUserLoginField* pReqProxyUserLogin, int nRequestID) {
  (void)pReqProxyUserLogin;
  (void)nRequestID;
  return -1;
}

int CFtdcUserApiImplBase::ReqQueryUserLogin(CFTDZenqReqUserLoginField* pReqUserLogin, int nRequestID) {
  (void)pReqUserLogin;
  (void)nRequestID;
  return -1;
}

}  // namespace tavir_wux
