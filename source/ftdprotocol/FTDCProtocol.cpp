/*
 * Routes decoded FTDC packages to per-series subscriber end points and drives per-series publisher
 * end points, keeping each kind in a hash map keyed by sequence series. Pop looks up the package's
 * series: a series with no subscriber goes to the base protocol, and a subscribed one goes to its
 * end point, where a gap logs a warning and raises the protocol-error event. That event, or a
 * channel flush, can reach the session and call Clear in the middle of a pass. So each pass holds
 * a CPassGuard, Clear parks end points in the retired lists instead of deleting them, and the
 * outermost guard frees them.
 */
#include "ftdprotocol/FTDCProtocol.h"

#include "channelprotocol/ChannelProtocol.h"
#include "event/EventMonitor.h"
#include "ftdprotocol/FTDCPubEndPoint.h"
#include "ftdprotocol/FTDCSubEndPoint.h"
#include "ftdprotocol/FTDCSubscriber.h"
#include "ftdprotocol/FtdcPackage.h"

namespace tavir_wux {

namespace {
// Bucket count handed to both end point maps.
const int kBuckets = 53;
}

// A pass can reach the session (an error event, a flush that fails), and the session's
// disconnection clears this layer's end points while one of them is still at work.
class CFTDCProtocol::CPassGuard {
 public:
  // A depth counter rather than a flag lets passes nest: with two guards alive, the inner one's
  // destruction leaves depth 1 and frees nothing, so only the outermost guard deletes the retired
  // end points.
  explicit CPassGuard(CFTDCProtocol* owner) : m_pOwner(owner) { ++m_pOwner->m_nPassDepth; }
  ~CPassGuard() {
    if (--m_pOwner->m_nPassDepth == 0) m_pOwner->DeleteRetired();
  }

 private:
  CFTDCProtocol* m_pOwner;
};

CFTDCProtocol::CFTDCProtocol(CReactor* reactor)
    : CProtocol(reactor, FTDC_HEADER_LENGTH, new CFTDCPackage(), new CFTDCPackage()),
      m_SubEndPoints(kBuckets),
      m_PubEndPoints(kBuckets),
      m_nPassDepth(0),
      m_nClearCount(0) {}

CFTDCProtocol::~CFTDCProtocol() {
  Clear();
  // Frees anything still parked by a Clear that ran during a pass.
  DeleteRetired();
}

void CFTDCProtocol::Publish(CFlow* flow, uint16_t sequenceSeries, int startId, bool oldSession) {
  CFTDCPubEndPoint** found = m_PubEndPoints.Find(sequenceSeries);
  CFTDCPubEndPoint* endPoint;
  if (found != nullptr) {
    endPoint = *found;
  } else {
    endPoint = new CFTDCPubEndPoint(flow, sequenceSeries, startId, oldSession, this);
    m_PubEndPoints.Insert(sequenceSeries, endPoint);
  }
  // A new end point's reader was already attached at startId, so this does nothing for it; an
  // existing one is repositioned.
  endPoint->MoveTo(startId);
}

void CFTDCProtocol::RegisterSubscriber(CFTDCSubscriber* subscriber) {
  uint16_t series = subscriber->GetSequenceSeries();
  // A later subscriber for a series that is already registered is not stored and receives none of
  // its packages.
  if (m_SubEndPoints.Find(series) != nullptr) return;
  m_SubEndPoints.Insert(series, new CFTDCSubEndPoint(subscriber));
}

void CFTDCProtocol::PublishSend(bool flush, CChannelProtocol* channelProtocol) {
  CPassGuard guard(this);
  // Snapshot of the clear counter. A change after a step means Clear emptied the map under the
  // walk; the guard keeps the end point itself alive, but the walk must stop.
  const unsigned int generation = m_nClearCount;
  for (auto it = m_PubEndPoints.begin(); it != m_PubEndPoints.end(); ++it) {
    int sent = (*it)->PublishPackages();
    // A failing send or flush may have cleared the map under the walk.
    if (m_nClearCount != generation) break;
    if (sent > 0 && flush && channelProtocol != nullptr) {
      channelProtocol->Flush();
      if (m_nClearCount != generation) break;
    }
  }
}

void CFTDCProtocol::Clear() {
  for (auto it = m_SubEndPoints.begin(); it != m_SubEndPoints.end(); ++it) {
    // Inside a pass the caller may still hold this pointer, so deletion waits for the outermost
    // guard.
    if (m_nPassDepth > 0) {
      m_RetiredSub.push_back(*it);
    } else {
      delete *it;
    }
  }
  for (auto it = m_PubEndPoints.begin(); it != m_PubEndPoints.end(); ++it) {
    if (m_nPassDepth > 0) {
      (*it)->Retire();
      m_RetiredPub.push_back(*it);
    } else {
      delete *it;
    }
  }
  m_SubEndPoints.Clear();
  m_PubEndPoints.Clear();
  ++m_nClearCount;
}

void CFTDCProtocol::DeleteRetired() {
  for (CFTDCSubEndPoint* endPoint : m_RetiredSub) delete endPoint;
  for (CFTDCPubEndPoint* endPoint : m_RetiredPub) delete endPoint;
  m_RetiredSub.clear();
  m_RetiredPub.clear();
}

int CFTDCProtocol::Pop(CPackage* package) {
  CFTDCPackage* ftdc = static_cast<CFTDCPackage*>(package);
  const TFTDCHeader* header = ftdc->GetFTDCHeader();
  const uint16_t series = header->GetSequenceSeries();
  CFTDCSubEndPoint** found = m_SubEndPoints.Find(series);
  // Packages of series no subscriber registered go up to the base protocol.
  if (found == nullptr) return CProtocol::Pop(package);
  // The guard starts only for subscribed packages, since the subscriber's handling can reach the
  // session and Clear.
  CPassGuard guard(this);
  // Read before handling so the warning reports the number that was awaited: with a count of 7,
  // expected is 8.
  const int64_t count = (*found)->GetSubscriber()->GetReceivedCount();
  if ((*found)->HandlePackage(ftdc) == 0) return 0;
  // Packages are missing: waiting for them would hold up the session for ever, and they
  // can only come again from a new login that resumes the series from its count.
  CEventMonitor::ReportEvent(LOG_WARNING, "wux_frame",
                             "CFTDCProtocol::%s, sequence gap, series[%d], expected[%lld], received[%u]",
                             "tavir_wux::CFTDCProtocol::Pop", series, static_cast<long long>(count + 1),
                             header->GetSequenceNumber());
  OnError(package);
  // The found pointer is not used after HandlePackage, so a Clear caused by the error event does
  // not disturb the return.
  return -2;
}

int CFTDCProtocol::OnError(CPackage* /*package*/) {
  if (GetSession() != nullptr) GetSession()->SendEvent(EVENT_FTDC_PROTOCOL_ERROR, 0, this);
  return 0;
}

CFTDCPubEndPoint* CFTDCProtocol::GetPubEndPoint(uint16_t sequenceSeries) const {
  CFTDCPubEndPoint** found = m_PubEndPoints.Find(sequenceSeries);
  return found != nullptr ? *found : nullptr;
}

CFTDCSubEndPoint* CFTDCProtocol::GetSubEndPoint(uint16_t sequenceSeries) const {
  CFTDCSubEndPoint** found = m_SubEndPoints.Find(sequenceSeries);
  return found != nullptr ? *found : nullptr;
}

}  // namespace tavir_wux
