/*
 * A session that stacks a compression layer and an FTDC layer on the XMP layer its base builds,
 * and routes what the FTDC layer delivers to one response handler. Heartbeat failures and protocol
 * errors end the session, a heartbeat warning goes to the session callback, and other events fall
 * through to CSession. Publishing is driven from GetIds: when the reactor collects ids and nothing
 * waits to be written, the FTDC layer gets a chance to fill the send cache.
 */
#include "session/FTDCSession.h"

#include "channelprotocol/ChannelProtocol.h"
#include "compressprotocol/CompressProtocol.h"
#include "event/EventMonitor.h"
#include "ftdprotocol/FTDCProtocol.h"
#include "ftdprotocol/FTDCSubscriber.h"
#include "ftdprotocol/FtdcPackage.h"
#include "ftdprotocol/FtdcRspCallback.h"
#include "session/SessionCallback.h"
#include "xmpprotocol/XMPProtocol.h"

namespace tavir_wux {

CFTDCSession::CFTDCSession(CReactor* reactor, CChannel* channel)
    : CXMPSession(reactor, channel), m_pRspHandler(nullptr), m_bOldSession(false), m_bGroupFlush(false) {
  // Built bottom up: the compress layer must exist before the FTDC layer can attach to it.
  m_pCompressProtocol = new CCompressProtocol(reactor);
  m_pCompressProtocol->AttachLower(m_pXMPProtocol, 2);
  m_pFTDCProtocol = new CFTDCProtocol(reactor);
  m_pFTDCProtocol->AttachLower(m_pCompressProtocol, 1);
  m_pFTDCProtocol->SetSession(this);
  m_pFTDCProtocol->SetPackageCallback(this);
}

CFTDCSession::~CFTDCSession() {
  // Deleted top down, the FTDC layer first, then the compress layer it sits on.
  delete m_pFTDCProtocol;
  delete m_pCompressProtocol;
}

int CFTDCSession::HandleEvent(int id, uint32_t dw, void* param) {
  switch (id) {
    case EVENT_XMP_HEARTBEAT_TIMEOUT:
    case EVENT_XMP_HEARTBEAT_SEND_ERROR:
    case EVENT_XMP_PROTOCOL_ERROR:
    case EVENT_FTDC_PROTOCOL_ERROR:
      // The event id is passed as the disconnect reason, and only a reason of 0 gets the last
      // PublishSend.
      Disconnect(id);
      return 0;
    case EVENT_XMP_HEARTBEAT_WARNING:
      if (m_pCallback != nullptr) {
        m_pCallback->OnSessionWarning(this, EVENT_XMP_HEARTBEAT_WARNING, static_cast<int>(dw));
      }
      return 0;
    default:
      return CSession::HandleEvent(id, dw, param);
  }
}

void CFTDCSession::PublishSend() { m_pFTDCProtocol->PublishSend(m_bGroupFlush, m_pChannelProtocol); }

void CFTDCSession::GetIds(int* readId, int* writeId) {
  CSession::GetIds(readId, writeId);
  if (*writeId == 0) {
    // Publishing rides on the reactor's id collection: a session whose send cache still
    // holds bytes is not asked for more until it has drained.
    PublishSend();
    // Asked again so that write interest created by PublishSend is reported in the same round.
    CSession::GetIds(readId, writeId);
  }
}

int CFTDCSession::Disconnect(int reason) {
  // With reason 0, whatever can still be published is flushed first. The FTDC layer's state is
  // then cleared before the base session disconnects.
  if (reason == 0) {
    PublishSend();
  }
  m_pFTDCProtocol->Clear();
  return CSession::Disconnect(reason);
}

int CFTDCSession::HandlePackage(CPackage* package, CProtocol* from) {
  // Packages arriving from layers other than the FTDC layer are ignored.
  if (from != m_pFTDCProtocol) {
    return 0;
  }
  CFTDCPackage* ftdc = m_VersionTrans.ExecUpFtdcPackageChange(static_cast<CFTDCPackage*>(package),
                                                              static_cast<int>(m_nSessionID));
  // The version translator may return null, and then the package is dropped without a report.
  if (ftdc == nullptr) {
    return 0;
  }
  const TFTDCHeader* header = ftdc->GetFTDCHeader();
  // The flag is set once per session on the first early-client package, is reported once, and is
  // handed to every later Publish call.
  if (header->Type == FTDC_TYPE_EARLY_CLIENT && !m_bOldSession) {
    m_bOldSession = true;
    CEventMonitor::ReportEvent(LOG_INFO, "wux_frame", "client using old ploxar api. sessionId [0x%08x]. Handler[%s]",
                               m_nSessionID, "RspHandler");
  }
  if (m_pRspHandler != nullptr) {
    // The handler's result is returned as is. Without a handler, the package is reported as lost
    // and 0 is returned.
    return m_pRspHandler->HandleResponse(ftdc, this);
  }
  CEventMonitor::ReportEvent(LOG_ERROR, "wux_frame", "CFTDCSession, no handler, data lost. Tid [0x%08x]",
                             header->GetTransactionId());
  return 0;
}

void CFTDCSession::Publish(CFlow* flow, uint16_t sequenceSeries, int startId) {
  m_pFTDCProtocol->Publish(flow, sequenceSeries, startId, m_bOldSession);
  CEventMonitor::ReportEvent(LOG_INFO, "FTDCSession",
                             "%s, sessionID[0x%08x], subjectId[0x%08x], startId[%d], isOldSession [%d]",
                             "tavir_wux::CFTDCSession::Publish", m_nSessionID, static_cast<unsigned>(sequenceSeries),
                             startId, m_bOldSession ? 1 : 0);
}

void CFTDCSession::RegisterSubscriber(CFTDCSubscriber* subscriber) {
  m_pFTDCProtocol->RegisterSubscriber(subscriber);
  CEventMonitor::ReportEvent(LOG_INFO, "FTDCSession", "%s, sessionID[0x%08x], subjectId[0x%08x], receive count[%d]",
                             "tavir_wux::CFTDCSession::RegisterSubscriber", m_nSessionID,
                             static_cast<unsigned>(subscriber->GetSequenceSeries()), subscriber->GetReceivedCount());
}

void CFTDCSession::SetTcpSendNoDelayFlag(int flags) {
  // NO_DELAY_EACH wins when both bits are set. NO_DELAY_GROUP only sets the flag handed to each
  // PublishSend, and with neither bit set nothing changes.
  if ((flags & NO_DELAY_EACH) != 0) {
    CEventMonitor::ReportEvent(LOG_INFO, "wux_frame", "FTDCSession::%s, Flag [%s]",
                               "tavir_wux::CFTDCSession::SetTcpSendNoDelayFlag", "NO_DELAY_EACH");
    EnableTcpSendNoDelay();
  } else if ((flags & NO_DELAY_GROUP) != 0) {
    m_bGroupFlush = true;
    CEventMonitor::ReportEvent(LOG_INFO, "wux_frame", "FTDCSession::%s, Flag [%s]",
                               "tavir_wux::CFTDCSession::SetTcpSendNoDelayFlag", "NO_DELAY_GROUP");
  }
}

}  // namespace tavir_wux
