/*
 * Base protocol layer logic, with data moving in two directions. On receipt, HandlePackage uses
 * the layer's own receive package as a moving view over the bytes from below: ValidPackage
 * measures one whole package, Pop routes it up by upper id, and the input is then advanced past
 * it. On send, Send completes the header and pushes the package into each lower; the base Push
 * just calls Send again, so the package collects each lower's header on its way down. AttachLower,
 * DetachLower and the destructor keep each lower's m_Uppers and each upper's m_Lowers pointing at
 * each other.
 */
#include "channelprotocol/Protocol.h"

#include <algorithm>

#include "event/EventMonitor.h"

namespace tavir_wux {

CProtocol::CProtocol(CReactor* reactor, int headerReserve, CPackage* receivePackage, CPackage* sendPackage)
    : CEventHandler(reactor),
      m_pRecvPackage(receivePackage),
      m_pSendPackage(sendPackage),
      m_nHeaderReserve(headerReserve),
      m_nProtocolId(0),
      m_pPackageCallback(nullptr),
      m_pSession(nullptr) {}

CProtocol::~CProtocol() {
  // DetachLower erases the entry it is given, so taking the front each time empties the list
  // without holding an iterator into it.
  while (!m_Lowers.empty()) {
    DetachLower(m_Lowers.front());
  }
  // Uppers still attached would keep a pointer to this layer.
  for (CProtocol* upper : m_Uppers) {
    // The upper's list is edited directly: calling upper->DetachLower(this) would erase from
    // m_Uppers while this loop iterates it.
    auto it = std::find(upper->m_Lowers.begin(), upper->m_Lowers.end(), this);
    if (it != upper->m_Lowers.end()) upper->m_Lowers.erase(it);
  }
  if (m_pRecvPackage != nullptr) m_pRecvPackage->Release();
  if (m_pSendPackage != nullptr) m_pSendPackage->Release();
}

void CProtocol::AttachLower(CProtocol* lower, int protocolId) {
  m_nProtocolId = protocolId;
  m_nHeaderReserve += lower->GetHeaderReserve();
  if (std::find(m_Lowers.begin(), m_Lowers.end(), lower) != m_Lowers.end()) return;
  m_Lowers.push_back(lower);
  // Both links are set together so that DetachLower and the destructor can find the back link.
  lower->m_Uppers.push_back(this);
}

void CProtocol::DetachLower(CProtocol* lower) {
  auto it = std::find(m_Lowers.begin(), m_Lowers.end(), lower);
  if (it == m_Lowers.end()) return;
  m_Lowers.erase(it);
  // This layer itself leaves the lower's chain, not merely some layer of the same id: a
  // destroyed layer must never stay reachable from below.
  auto up = std::find(lower->m_Uppers.begin(), lower->m_Uppers.end(), this);
  if (up != lower->m_Uppers.end()) lower->m_Uppers.erase(up);
}

int CProtocol::HandlePackage(CPackage* package, CProtocol* /*from*/) {
  int result = 0;
  // Example: 30 bytes holding packages of 10 and 20 bytes; the first pass gives n = 10 and pops
  // 10, the second gives n = 20, and the loop ends at length 0.
  while (package->Length() > 0) {
    m_pRecvPackage->Attach(package);
    // -1 means the package at the head is incomplete, below -1 malformed, and a positive value is
    // that package's length.
    int n = m_pRecvPackage->ValidPackage();
    if (n == -1) return result;  // the rest waits for more bytes
    if (n < -1) {
      OnError(package);
      return n;
    }
    if (n == 0) {
      // A decoder that claims an empty package would never move the input on.
      OnError(package);
      return -2;
    }
    // The package is handed up before the input is advanced, so a negative result leaves it at the
    // head for the next pass.
    result = Pop(m_pRecvPackage);
    if (result < 0) return result;
    if (package->Pop(n) == nullptr) {
      OnError(package);
      CEventMonitor::ReportEvent(LOG_CRITICAL, "protocol",
                                 "CProtocol::%s, Package pop failed, handle error package, len[%d], PackageLen[%d] !",
                                 "tavir_wux::CProtocol::HandlePackage", n, package->Length());
      return -2;
    }
    // The view is dropped before the next pass attaches it again to the shrunken input.
    m_pRecvPackage->ReleaseBuffer();
  }
  return result;
}

int CProtocol::Send(CPackage* package, CProtocol* /*from*/) {
  int result = MakePackage(package);
  if (result < 0) return result;
  for (CProtocol* lower : m_Lowers) {
    // Each lower's Push may add its own header and send on further down, so one package passes
    // through every layer below.
    lower->Push(package, this);
  }
  return 0;
}

int CProtocol::Pop(CPackage* package) {
  int id = package->GetUpperId();
  for (CProtocol* upper : m_Uppers) {
    // Only the first attached upper with the matching id gets the package; the rest are not tried.
    if (upper->GetProtocolId() == id) {
      package->Pop(package->GetHeaderLength());
      return upper->HandlePackage(package, this);
    }
  }
  if (m_pPackageCallback != nullptr) return m_pPackageCallback->HandlePackage(package, this);
  return 0;
}

int CProtocol::OnError(CPackage* /*package*/) { return 0; }

int CProtocol::Push(CPackage* package, CProtocol* upper) { return Send(package, upper); }

int CProtocol::MakePackage(CPackage* package) { return package->MakePackage(); }

}  // namespace tavir_wux
