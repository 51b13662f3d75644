// Internal to the framework. CMulticastSession: FTDC packages over a datagram channel, one
// package per datagram, with no framing and no compression: the FTDC layer sits directly
// on the channel protocol. Received packages go to the registered package handler while
// delivery is on. Reactor thread of the session only. Owns its FTDC layer (and, as a
// session, its channel); does not own the handler.
#pragma once

#include "channelprotocol/Protocol.h"
#include "session/MulticastApi.h"
#include "session/Session.h"

namespace tavir_wux {

class CFTDCProtocol;

class CMulticastSession : public CSession,
                          public CProtocolCallback,
                          public CMulticastClientApi,
                          public CMulticastServerApi {
 public:
  CMulticastSession(CReactor* reactor, CChannel* channel, int tag);
  ~CMulticastSession() override;

  // The handler's result, or 0 when the package is dropped (delivery off, no handler).
  int HandlePackage(CPackage* package, CProtocol* from) override;
  // Tells the session callback and the package handler, when set, before the session goes.
  void OnDisconnected(int reason) override;

  void RegisterPackageHandler(CMDMultiSessionCallback* handler) override { m_pPackageHandler = handler; }
  int SendPackage(CPackage* package) override;
  void SuspendDelivery() override { m_bDelivery = false; }
  void ResumeDelivery() override { m_bDelivery = true; }
  int GetTag() override { return m_nTag; }

  CFTDCProtocol* GetFTDCProtocol() const { return m_pFTDCProtocol; }

  // The channel protocol's receive buffer: one datagram.
  static constexpr int kPackageSize = 4352;

 protected:
  CFTDCProtocol* m_pFTDCProtocol;               // owned
  CMDMultiSessionCallback* m_pPackageHandler;  // not owned; null until registered
  int m_nTag;
  bool m_bDelivery;
};

}  // namespace tavir_wux
