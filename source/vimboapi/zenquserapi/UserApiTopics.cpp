// Topic subscriptions. Placeholders until the topic flows are built: nothing is subscribed.
#include "vimboapi/zenquserapi/UserApiImplBase.h"

namespace tavir_wux {

void CFtdcUserApiImplBase::SubscribeTopic(unsigned int nTopicID, TResumeType nResumeType) {
  (void)nTopicID;
  (void)nResumeType;
}

void CFtdcUserApiImplBase::SubscribePrivateTopic(TResumeType nResumeType) { (void)nResumeType; }

void CFtdcUserApiImplBase::SubscribePublicTopic(TResumeType nResumeType) { (void)nResumeType; }

void CFtdcUserApiImplBase::SubscribeUserTopic(TResumeType nResumeType) { (void)nResumeType; }

void CFtdcUserApiImplBase::SubscribeForQuote(TResumeType nResumeType) { (void)nResumeType; }

}  // namespace tavir_wux
