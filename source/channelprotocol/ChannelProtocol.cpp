#include "channelprotocol/ChannelProtocol.h"

#include <atomic>

#include "event/EventMonitor.h"
#include "network/Channel.h"

namespace tavir_wux {

namespace {

// Written by the engine on an application thread, read when a layer is created.
std::atomic<int> g_nCacheBlockCount{1000};

}  // namespace

void CChannelProtocol::SetCacheBlockCount(int count) { g_nCacheBlockCount.store(count); }

int CChannelProtocol::GetCacheBlockCount() { return g_nCacheBlockCount.load(); }

CChannelProtocol::CChannelProtocol(CReactor* reactor, CChannel* channel, int packageSize)
    : CProtocol(reactor, 0, nullptr, nullptr),
      m_RecvPackage(packageSize),
      m_SendCache(kCacheBlockSize, g_nCacheBlockCount.load()),
      m_bNoDelay(false),
      m_nWriteSize(kWriteSize),
      m_nWritesPerFlush(kWritesPerFlush),
      m_nPackageSize(packageSize),
      m_pChannel(channel) {
  if (m_pChannel != nullptr && m_pChannel->GetType() == CHANNEL_STREAM) {
    SetTimer(1, 1000);
  }
}

CChannelProtocol::~CChannelProtocol() = default;

void CChannelProtocol::SendSessionEvent(int id) {
  if (GetSession() != nullptr) GetSession()->SendEvent(id, 0, this);
}

int CChannelProtocol::HandleInput() {
  const bool stream = m_pChannel->GetType() == CHANNEL_STREAM;
  // A short read of a plain stream socket emptied it: another read would only return
  // EAGAIN, and bytes arriving meanwhile make the socket readable at the next wait.
  const bool shortReadEnds = stream && !m_pChannel->KeepsInput();
  // Input that the channel holds beyond the socket (decrypted TLS bytes) is never shown
  // by the socket again, so it is drained here past the usual eight reads; each read
  // takes some of it or ends the loop.
  for (int i = 0; i < kReadsPerInput || m_pChannel->HasPendingInput(); ++i) {
    if (stream && m_RecvPackage.Length() >= m_nPackageSize) {
      // The layer above left a whole receive package unconsumed: a read now would ask for
      // 0 bytes and could never make progress.
      CEventMonitor::ReportEvent(LOG_ERROR, "wux_frame", "CChannelProtocol::%s, receive package full, unread[%d]",
                                 "tavir_wux::CChannelProtocol::HandleInput", m_RecvPackage.Length());
      SendSessionEvent(EVENT_CHANNEL_READ_ERROR);
      return -1;
    }
    int asked = 0;
    int n = m_RecvPackage.ReadFromChannel(m_pChannel, &asked);
    if (n < 0) {
      SendSessionEvent(EVENT_CHANNEL_READ_ERROR);
      return -1;
    }
    if (n == 0) return 0;
    int r = CProtocol::Pop(&m_RecvPackage);
    if (r != 0) return r;
    if (shortReadEnds && n < asked) return 0;
  }
  return 0;
}

int CChannelProtocol::HandleOutput() { return Flush(); }

void CChannelProtocol::OnTimer(int /*timerId*/) { Flush(); }

int CChannelProtocol::Push(CPackage* package, CProtocol* /*upper*/) {
  if (m_pChannel->GetType() != CHANNEL_STREAM) {
    int n = m_pChannel->Write(package->Length(), package->Address());
    return n == package->Length() ? 0 : -1;
  }
  // The cache reports the loss itself ("Data lost"); the caller learns of it here.
  if (m_SendCache.PushBack(package->Address(), package->Length()) == nullptr) return -1;
  if (m_bNoDelay) return Flush();
  return 0;
}

int CChannelProtocol::Flush() {
  if (!m_pChannel->CheckConnection()) return 0;
  for (int i = 0; i < m_nWritesPerFlush; ++i) {
    int length = m_nWriteSize;
    char* data = m_SendCache.GetData(&length);
    if (data == nullptr) break;
    int n = m_pChannel->Write(length, data);
    if (n < 0) {
      SendSessionEvent(EVENT_CHANNEL_WRITE_ERROR);
      return n;
    }
    m_SendCache.PopFront(n, false);
    if (n != length) break;
  }
  return 0;
}

void CChannelProtocol::GetIds(int* readId, int* writeId) {
  if (m_pChannel != nullptr && !m_pChannel->Available()) {
    *readId = 0;
    *writeId = 0;
    return;
  }
  int id = m_pChannel != nullptr ? m_pChannel->GetId() : 0;
  *readId = id;
  *writeId = m_SendCache.IsEmpty() ? 0 : id;
}

}  // namespace tavir_wux
