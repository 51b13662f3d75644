/*
 * Sends one series' flow down the owner's stack in batches. PublishPackages reads each package
 * past the reader into one reused package and stamps its number and series. It converts the
 * package down when asked, then sends it through the owner. It stops after 40 sends, at the flow's
 * end, on a failed send, or when the owner retires it.
 */
#include "ftdprotocol/FTDCPubEndPoint.h"

#include "event/EventMonitor.h"
#include "flow/Flow.h"
#include "ftdprotocol/FTDCProtocol.h"

namespace tavir_wux {

std::atomic<bool> g_bFTDCDownConvert{false};

CFTDCPubEndPoint::CFTDCPubEndPoint(CFlow* flow, uint16_t sequenceSeries, int startId, bool oldSession,
                                   CFTDCProtocol* owner)
    : m_nSequenceSeries(sequenceSeries),
      m_pFlow(flow),
      m_pOwner(owner),
      m_bOldSession(oldSession),
      m_bRetired(false) {
  m_Package.ConstructAllocate(kPackageSize, kPackageReserve);
  m_Reader.AttachFlow(flow, startId);
}

CFTDCPubEndPoint::~CFTDCPubEndPoint() = default;

void CFTDCPubEndPoint::MoveTo(int id) {
  if (m_Reader.GetId() != id) m_Reader.SetId(id);
}

int CFTDCPubEndPoint::PublishPackages() {
  int count = 0;
  while (count < kPackagesPerPass && !m_bRetired) {
    m_Package.AllocateMax();
    if (!m_Reader.GetNext(&m_Package, false)) break;
    TFTDCHeader* header = m_Package.GetFTDCHeader();
    if (header == nullptr) {
      // Not an FTDC package: nothing can be stamped on it. The reader has moved past it.
      CEventMonitor::ReportEvent(LOG_ERROR, "wux_frame", "CFTDCPubEndPoint::%s, invalid package in flow, id[%d]",
                                 "tavir_wux::CFTDCPubEndPoint::PublishPackages", m_Reader.GetId() - 1);
      continue;
    }
    // After GetNext the reader's id is one past the package just read (the error above reports id
    // - 1), so the flow's node 0 goes out as number 1. This matches the subscriber's count + 1
    // rule.
    header->SetSequenceNumber(static_cast<uint32_t>(m_Reader.GetId()));
    header->SetSequenceSeries(m_nSequenceSeries);
    CPackage* package = &m_Package;
    if (m_bOldSession || g_bFTDCDownConvert.load()) {
      package = m_VersionTrans.ExecDownFtdcPackageChange(&m_Package);
    }
    // A failed send leaves the reader already past this package.
    if (m_pOwner->Send(package, nullptr) != 0) break;
    ++count;
  }
  return count;
}

}  // namespace tavir_wux
