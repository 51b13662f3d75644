// Internal to the framework. CCompressProtocol sits between XMP framing and the FTDC layer:
// each package gets a 2-byte header naming the upper layer and the compression method;
// received bodies compressed with a zero-run code are expanded before they go up, and
// packages sent for an upper layer with a configured method leave compressed when that
// is shorter. Reactor thread of its session only; its two work packages make it
// single-threaded by construction. Owns its packages and work packages.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "channelprotocol/Protocol.h"
#include "compressprotocol/CompressPackage.h"

namespace tavir_wux {

class CCompressProtocol : public CProtocol {
 public:
  explicit CCompressProtocol(CReactor* reactor);
  ~CCompressProtocol() override;

  // Expands a compressed package and hands it up; a package whose expansion fails is
  // dropped (consumed, 0) and never handed up. Other methods go up as they are.
  int Pop(CPackage* package) override;
  // Compresses with the upper layer's method when the result is strictly shorter,
  // otherwise sends the package with method 0.
  int Push(CPackage* package, CProtocol* upper) override;

  // Packages sent for the upper layer of upperId use method from now on (when not set
  // before for that id). Nothing in the libraries configures a method; peers of the
  // protocol and tests do.
  void AddCompressMethod(uint8_t method, uint8_t upperId) { m_Methods.emplace_back(method, upperId); }

  // Size of each work package: twice the largest content XMP carries.
  static constexpr int kWorkSize = 8192;
  static constexpr int kWorkReserve = 256;

 private:
  // {method, upper id}: the first pair of an upper id decides its method; empty, every
  // package leaves with method 0.
  std::vector<std::pair<uint8_t, uint8_t>> m_Methods;
  CCompressPackage m_ExpandPackage;
  CCompressPackage m_CompressPackage;
  CCompressPackage* m_pCompressSend;  // == m_pSendPackage, typed
};

}  // namespace tavir_wux
