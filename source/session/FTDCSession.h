// Internal to the framework. CFTDCSession: the session of every trading and market-data
// connection: XMP framing, the compression layer and the FTDC layer with its published
// flows and subscribers. Packages that no subscriber takes go, at the current FTDC version,
// to the response handler. Reactor thread of the session only (Disconnect with reason 0
// also on the thread that stops the owner once the reactor thread has ended). Owns its
// layers and its version translator; owns neither the flows, nor the subscribers, nor
// the response handler.
#pragma once

#include <cstdint>

#include "channelprotocol/Protocol.h"
#include "ftdprotocol/early_revision/FtdcPackageVersionTransfer.h"
#include "session/XMPSession.h"

namespace tavir_wux {

class CCompressProtocol;
class CFTDCProtocol;
class CFTDCSubscriber;
class CFtdcRspCallback;
class CFlow;

// Flags of CFTDCSession::SetTcpSendNoDelayFlag.
enum : int {
  NO_DELAY_GROUP = 1,  // flush the send cache after each publish pass
  NO_DELAY_EACH = 2,   // write every push at once
};

class CFTDCSession : public CProtocolCallback, public CXMPSession {
 public:
  CFTDCSession(CReactor* reactor, CChannel* channel);
  ~CFTDCSession() override;

  // Protocol errors of the FTDC layer and the XMP events disconnect with the event id as
  // reason; the heartbeat warning goes to the callback's OnSessionWarning.
  int HandleEvent(int id, uint32_t dw, void* param) override;
  // Publishes waiting flow packages once per reactor pass while the send cache is empty.
  void GetIds(int* readId, int* writeId) override;
  // Reason 0 first sends what the published flows hold (one publish pass); then every
  // end point goes, then the session disconnects.
  int Disconnect(int reason) override;

  // From the FTDC layer: every package that no subscriber took.
  int HandlePackage(CPackage* package, CProtocol* from) override;

  // Creates the publisher of the series or moves it to startId.
  void Publish(CFlow* flow, uint16_t sequenceSeries, int startId);
  void RegisterSubscriber(CFTDCSubscriber* subscriber);
  // Replaces any earlier handler; not owned.
  void RegisterRspHandler(CFtdcRspCallback* handler) { m_pRspHandler = handler; }
  // NO_DELAY_EACH wins over NO_DELAY_GROUP; 0 changes nothing.
  void SetTcpSendNoDelayFlag(int flags);

  bool IsOldSession() const { return m_bOldSession; }
  bool IsGroupFlush() const { return m_bGroupFlush; }
  CFTDCProtocol* GetFTDCProtocol() const { return m_pFTDCProtocol; }

 private:
  void PublishSend();

  CFTDCProtocol* m_pFTDCProtocol;          // owned
  CCompressProtocol* m_pCompressProtocol;  // owned
  CFtdcRspCallback* m_pRspHandler;         // not owned; null until registered
  bool m_bOldSession;                      // a package of type 'E' arrived
  FtdcPackageVersionTrans m_VersionTrans;
  bool m_bGroupFlush;
};

}  // namespace tavir_wux
