// Internal to the framework. CFTDCProtocol is the top layer of every FTDC stack: it
// decodes FTDC packages, passes each package of a subscribed sequence series to that
// series' subscriber end point, strictly in sequence, hands every other package to its
// package callback (the session), and publishes flows through one publisher end point per
// series. Reactor thread of its session only. Owns its end points; owns neither the flows
// nor the subscribers.
#pragma once

#include <cstdint>
#include <vector>

#include "channelprotocol/Protocol.h"
#include "datastruct/HashMap.h"

namespace tavir_wux {

class CChannelProtocol;
class CFlow;
class CFTDCPubEndPoint;
class CFTDCSubEndPoint;
class CFTDCSubscriber;

// Sent to the session on malformed FTDC input and on a gap in a subscribed series.
constexpr int32_t EVENT_FTDC_PROTOCOL_ERROR = 0xA001;

class CFTDCProtocol : public CProtocol {
 public:
  explicit CFTDCProtocol(CReactor* reactor);
  ~CFTDCProtocol() override;

  // Publishes flow as sequenceSeries from startId: creates the series' end point when
  // there is none (flow and oldSession are used only then), and moves it to startId.
  void Publish(CFlow* flow, uint16_t sequenceSeries, int startId, bool oldSession);
  // Registers the subscriber under its series, unless the series already has one.
  void RegisterSubscriber(CFTDCSubscriber* subscriber);
  // One publish pass over every end point; with flush and a channel layer, the channel
  // layer is flushed after each end point that sent something.
  void PublishSend(bool flush, CChannelProtocol* channelProtocol);
  // Deletes every end point; subscribers and flows are left alone. Safe inside a receive
  // or publish pass (the end points then go when the pass ends).
  void Clear();

  // Routes a decoded package: to its series' subscriber end point, else up to the
  // callback. A gap in a subscribed series ends the connection: the protocol-error event
  // goes to the session and the pass ends (-2).
  int Pop(CPackage* package) override;
  // Sends the protocol-error event to the session; 0.
  int OnError(CPackage* package) override;

  CFTDCPubEndPoint* GetPubEndPoint(uint16_t sequenceSeries) const;
  CFTDCSubEndPoint* GetSubEndPoint(uint16_t sequenceSeries) const;

 private:
  // Keeps end points cleared during a pass alive until the outermost pass ends.
  class CPassGuard;
  void DeleteRetired();

  CHashMap<uint16_t, CFTDCSubEndPoint*, HashInt> m_SubEndPoints;  // values owned
  CHashMap<uint16_t, CFTDCPubEndPoint*, HashInt> m_PubEndPoints;  // values owned
  int m_nPassDepth;
  unsigned int m_nClearCount;  // Clear calls so far: a pass sees a clear under it
  std::vector<CFTDCSubEndPoint*> m_RetiredSub;  // owned; cleared during a pass
  std::vector<CFTDCPubEndPoint*> m_RetiredPub;  // owned; cleared during a pass
};

}  // namespace tavir_wux
