// Internal to the framework. CProtocol is the base of every protocol layer: it cuts the
// bytes handed up by its lower layer into packages of its own kind and hands each to the
// upper layer the package names; on the way down it pushes its header in front of an
// upper layer's package, into the header room the package's buffer keeps, and sends the
// package into every lower layer. Layers are stacked by their session and run on the
// session's reactor thread only (or, once that thread has ended, on the thread that
// disconnects the session). A layer owns its receive and send packages; it owns neither
// its lowers, nor its uppers, nor the package callback, nor the session.
#pragma once

#include <vector>

#include "channelprotocol/Package.h"
#include "event/EventHandler.h"

namespace tavir_wux {

class CProtocol;

// Receives a package from a lower layer; implemented by every layer and by the sessions
// that sit on top of a stack.
class CProtocolCallback {
 public:
  // Negative results end the lower layer's receive pass with the package unconsumed.
  virtual int HandlePackage(CPackage* package, CProtocol* from) = 0;
  virtual ~CProtocolCallback() = default;
};

class CProtocol : public CProtocolCallback, public CEventHandler {
 public:
  // receivePackage and sendPackage: the layer's own package type, owned from here on
  // (null for a layer that never decodes or never frames).
  CProtocol(CReactor* reactor, int headerReserve, CPackage* receivePackage, CPackage* sendPackage);
  // Detaches from every lower and releases both packages.
  ~CProtocol() override;

  // The receive pass over the bytes a lower layer hands up: every whole package in the
  // view is decoded, handed up and consumed. Returns the last hand-up's result (0 when
  // there was none), the hand-up's negative result (that package stays unconsumed at the
  // head of the input), or the decoder's result below -1 for malformed bytes.
  int HandlePackage(CPackage* package, CProtocol* from) override;
  // Joins this layer on top of lower under protocolId; the lower's header reserve is
  // added to this layer's. A lower already attached is not added twice.
  virtual void AttachLower(CProtocol* lower, int protocolId);
  virtual void DetachLower(CProtocol* lower);
  // Completes the package's header (MakePackage) and pushes it into every lower layer;
  // negative only when MakePackage fails (the lowers' results are not examined).
  virtual int Send(CPackage* package, CProtocol* from);
  // Hands one decoded package up: to the attached layer whose protocol id the package
  // names (its header skipped), else to the package callback (header still in front),
  // else drops it with 0.
  virtual int Pop(CPackage* package);
  // Malformed input; the base does nothing.
  virtual int OnError(CPackage* package);
  // A package from the layer above; the base only sends it.
  virtual int Push(CPackage* package, CProtocol* upper);
  virtual int MakePackage(CPackage* package);

  // Receiver of the packages no upper layer claims (not owned); null drops them.
  void SetPackageCallback(CProtocolCallback* callback) { m_pPackageCallback = callback; }
  // Target of the layer's error events (not owned); null sends none.
  void SetSession(CEventHandler* session) { m_pSession = session; }
  CEventHandler* GetSession() const { return m_pSession; }

  // Room that this layer and all below it need in front of a package.
  int GetHeaderReserve() const { return m_nHeaderReserve; }
  // The id under which the lower knows this layer (0 until attached).
  int GetProtocolId() const { return m_nProtocolId; }
  const std::vector<CProtocol*>& GetLowers() const { return m_Lowers; }

 protected:
  CPackage* m_pRecvPackage;  // owned; released in the destructor only
  CPackage* m_pSendPackage;  // owned; released in the destructor only

 private:
  std::vector<CProtocol*> m_Lowers;  // not owned; attachment order, no duplicates
  // Not owned; layers attached on top, in attachment order. A list per layer rather than
  // a link inside each upper, so that a layer attached to two lowers is in both chains.
  std::vector<CProtocol*> m_Uppers;
  int m_nHeaderReserve;
  int m_nProtocolId;
  CProtocolCallback* m_pPackageCallback;  // not owned
  CEventHandler* m_pSession;              // not owned; the session outlives its layers
};

}  // namespace tavir_wux
