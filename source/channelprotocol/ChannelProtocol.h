// Internal to the framework. CChannelProtocol is the bottom layer of every protocol
// stack: on input events it reads the session's channel and hands the bytes to the layer
// attached with id 0; what the layers above send it writes at once on a datagram channel
// and through a send cache of 32 KB blocks on a stream channel. Reactor thread of its
// session only. Owns its receive package and its send cache; does not own the channel
// (the session does).
#pragma once

#include <cstdint>

#include "channelprotocol/ChannelPackage.h"
#include "channelprotocol/Protocol.h"
#include "datastruct/CacheList.h"

namespace tavir_wux {

class CChannel;

// Events the layer sends to its session (the layer itself as parameter).
constexpr int32_t EVENT_CHANNEL_READ_ERROR = 0x1001;
constexpr int32_t EVENT_CHANNEL_WRITE_ERROR = 0x1002;

class CChannelProtocol : public CProtocol {
 public:
  // packageSize: the receive package's size (the largest unread input it holds).
  CChannelProtocol(CReactor* reactor, CChannel* channel, int packageSize);
  ~CChannelProtocol() override;

  // Datagram: writes the package at once (-1 on a short write). Stream: appends it to
  // the send cache (-1 when it is larger than a cache block and therefore not sent);
  // with no-delay also flushes and returns the flush's result.
  int Push(CPackage* package, CProtocol* upper) override;
  // Every later push is written at once.
  void EnableSendNoDelay() { m_bNoDelay = true; }
  // Writes cached bytes: at most 8 writes of at most 8 KB, ending at the first short
  // write. 0, or the negative write result after the write-error event.
  int Flush();

  // Reads the channel (at most 8 reads, more while the channel holds input the socket
  // does not show; on a plain stream socket a short read ends them) and hands the bytes
  // up. The read-error event on a failed read, and on
  // a receive package the layer above left full.
  int HandleInput() override;
  int HandleOutput() override;
  void OnTimer(int timerId) override;
  // Read id: the socket while the channel is available; write id: the socket while the
  // send cache holds bytes.
  void GetIds(int* readId, int* writeId) override;

  CChannel* GetChannel() const { return m_pChannel; }
  bool IsSendCacheEmpty() const { return m_SendCache.IsEmpty(); }

  // Pre-allocated send-cache blocks of layers created from now on (1000 at load; the
  // engine sets 10). Written before the reactors that create layers run.
  static void SetCacheBlockCount(int count);
  static int GetCacheBlockCount();

  static constexpr int kCacheBlockSize = 32768;
  static constexpr int kWriteSize = 8192;
  static constexpr int kWritesPerFlush = 8;
  static constexpr int kReadsPerInput = 8;

 private:
  void SendSessionEvent(int id);

  CChannelPackage m_RecvPackage;
  CCacheList m_SendCache;
  bool m_bNoDelay;
  int m_nWriteSize;
  int m_nWritesPerFlush;
  int m_nPackageSize;
  CChannel* m_pChannel;  // not owned; the session deletes it after this layer
};

}  // namespace tavir_wux
