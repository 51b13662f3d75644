/*
 * Fills a channel layer's receive package from a channel, keeping a stream's partial package in
 * front of the new bytes so a later pop can complete it.
 */
#include "channelprotocol/ChannelPackage.h"

#include <cstring>

#include "channelprotocol/PackageBuffer.h"
#include "event/EventMonitor.h"
#include "network/Channel.h"
#include "platform/ProcessIds.h"

namespace tavir_wux {

CChannelPackage::CChannelPackage(int size) { ConstructAllocate(size, 0); }

CChannelPackage::~CChannelPackage() = default;

int CChannelPackage::ReadFromChannel(CChannel* channel, int* asked) {
  // With no buffer nothing is read; after the event the 0 result reads to the caller as nothing
  // available.
  if (m_pPackageBuffer == nullptr) {
    CEventMonitor::ReportEvent(LOG_INFO, "mouse", "CChannelPackage,CurrThreadID=[%d]",
                               static_cast<int>(platform::CurrentThreadId()));
    return 0;
  }
  char* start = m_pPackageBuffer->Data();
  const int size = m_pPackageBuffer->GetLength();
  if (channel->GetType() != CHANNEL_STREAM) {
    m_pHead = m_pTail = start;
  } else {
    int unread = Length();
    // Example: 100 unread bytes at offset 300 move to offset 0, so the read gets size minus 100
    // bytes of room.
    if (m_pHead != start && unread > 0) memmove(start, m_pHead, unread);
    m_pHead = start;
    m_pTail = start + unread;
  }
  m_pLimit = start + size;
  // Clearing the flag drops any earlier BindData view, so layers may push headers into this buffer
  // again.
  m_bBound = false;
  const int room = static_cast<int>(m_pLimit - m_pTail);
  if (asked != nullptr) *asked = room;
  int n = channel->Read(room, m_pTail);
  if (n > 0) m_pTail += n;
  return n;
}

}  // namespace tavir_wux
