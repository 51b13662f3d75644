// Market data: multicast and instrument subscriptions. Placeholders until they are built.
#include "vimboapi/zenquserapi/UserApiImplBase.h"

namespace tavir_wux {

void CFtdcUserApiImplBase::EnableMultiChannel(bool bEnable) { m_bMultiChannel = bEnable; }

void CFtdcUserApiImplBase::RegisterMultiChannelFront(const char* pszFrontAddress) { (void)pszFrontAddress; }

int CFtdcUserApiImplBase::SubMarketData(char* ppInstrumentID[], int nCount) {
  (void)ppInstrumentID;
  (void)nCount;
  return -1;
}

int CFtdcUserApiImplBase::UnSubMarketData(char* ppInstrumentID[], int nCount) {
  (void)ppInstrumentID;
  (void)nCount;
  return -1;
}

int CFtdcUserApiImplBase::GetMarketTopic(const char* pszExchangeID) {
  (void)pszExchangeID;
  return -1;
}

}  // namespace tavir_wux
