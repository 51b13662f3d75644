/*
 * The compression layer reads the method byte of each received package. Packages using either
 * zero-run method are expanded into a work package, which gets a fresh header and goes to the base
 * Pop; others go up unchanged. On send, the upper's configured method is tried into a second work
 * package. The plain send package serves as a view over the caller's package when compression is
 * not used or is not shorter.
 */
#include "compressprotocol/CompressProtocol.h"

#include "compressprotocol/CompressUtil.h"
#include "event/EventMonitor.h"

namespace tavir_wux {

CCompressProtocol::CCompressProtocol(CReactor* reactor)
    : CProtocol(reactor, 2, new CCompressPackage(), new CCompressPackage()) {
  m_pCompressSend = static_cast<CCompressPackage*>(m_pSendPackage);
  // Both work packages are allocated once here with front reserve, so that EncodeHeader can later
  // push the header before the body without copying.
  m_ExpandPackage.ConstructAllocate(kWorkSize, kWorkReserve);
  m_CompressPackage.ConstructAllocate(kWorkSize, kWorkReserve);
}

CCompressProtocol::~CCompressProtocol() = default;

int CCompressProtocol::Pop(CPackage* package) {
  CCompressPackage* received = static_cast<CCompressPackage*>(package);
  const uint8_t method = received->GetMethod();
  if (method != COMPRESS_METHOD_ZERO_RUN_E0 && method != COMPRESS_METHOD_ZERO_RUN_FF) {
    return CProtocol::Pop(package);
  }
  const uint8_t upperId = static_cast<uint8_t>(received->GetUpperId());
  // After AllocateMax the work package's length is passed to the codec as its output capacity.
  m_ExpandPackage.AllocateMax();
  unsigned int length = static_cast<unsigned int>(m_ExpandPackage.Length());
  // The method and upper id are read first; only the body after the header goes to the expander.
  received->Pop(COMPRESS_HEADER_LENGTH);
  int result = method == COMPRESS_METHOD_ZERO_RUN_E0
                   ? CompressUtil::DecompressZeroRunE0(received->Address(), received->Length(),
                                                       m_ExpandPackage.Address(), &length)
                   : CompressUtil::DecompressZeroRunFF(received->Address(), received->Length(),
                                                       m_ExpandPackage.Address(), &length);
  if (result != 0) {
    // Dropped as consumed: handing it up would deliver garbage, and refusing it would
    // leave it in front of every later package of the session.
    CEventMonitor::ReportEvent(LOG_WARNING, "protocol", "CCompressProtocol::%s, expansion failed, method[%d], len[%d]",
                               "tavir_wux::CCompressProtocol::Pop", method, received->Length());
    return 0;
  }
  // The view is cut to the expanded length, the header is written back in front, and ValidPackage
  // locates it again. This lets the base Pop read the upper id and skip the header.
  m_ExpandPackage.Truncate(static_cast<int>(length));
  m_ExpandPackage.EncodeHeader(upperId, method);
  m_ExpandPackage.ValidPackage();
  return CProtocol::Pop(&m_ExpandPackage);
}

int CCompressProtocol::Push(CPackage* package, CProtocol* upper) {
  // Without an upper layer, id 0 is used both for the method lookup and in the header.
  const uint8_t id = static_cast<uint8_t>(upper != nullptr ? upper->GetProtocolId() : 0);
  uint8_t method = COMPRESS_METHOD_NONE;
  for (const auto& entry : m_Methods) {
    if (entry.second == id) {
      method = entry.first;
      break;
    }
  }
  if (method == COMPRESS_METHOD_ZERO_RUN_E0 || method == COMPRESS_METHOD_ZERO_RUN_FF) {
    m_CompressPackage.AllocateMax();
    unsigned int length = static_cast<unsigned int>(m_CompressPackage.Length());
    // The codecs need up to twice the input; a larger package goes out plain.
    if (static_cast<unsigned int>(package->Length()) * 2 <= length) {
      if (method == COMPRESS_METHOD_ZERO_RUN_E0) {
        CompressUtil::CompressZeroRunE0(package->Address(), package->Length(), m_CompressPackage.Address(), &length);
      } else {
        CompressUtil::CompressZeroRunFF(package->Address(), package->Length(), m_CompressPackage.Address(), &length);
      }
      // A compressed form that is equal in length or longer is dropped, and the plain path below
      // is used.
      if (static_cast<int>(length) < package->Length()) {
        m_CompressPackage.Truncate(static_cast<int>(length));
        m_CompressPackage.EncodeHeader(id, method);
        return Send(&m_CompressPackage, upper);
      }
    }
  }
  // The send package becomes a view over the caller's bytes, so the header is pushed into the room
  // in front of them.
  m_pCompressSend->Attach(package);
  m_pCompressSend->EncodeHeader(id, COMPRESS_METHOD_NONE);
  int result = Send(m_pCompressSend, upper);
  // The view is released after Send so that the send package does not keep the caller's buffer.
  m_pCompressSend->ReleaseBuffer();
  return result;
}

}  // namespace tavir_wux
