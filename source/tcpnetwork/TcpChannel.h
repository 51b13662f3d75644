// Framework-internal. A connected TCP socket as a stream channel: non-blocking, Nagle's
// algorithm off, with the peer's and its own address as text (read once, at
// construction). Used on its session's reactor thread only. Owns the socket from
// construction until Disconnect closes it; the TLS channel derives from it.
#pragma once

#include <cstdint>

#include "network/Channel.h"

namespace tavir_wux {

class CTcpChannel : public CChannel {
 public:
  // Takes over a connected socket; a socket that cannot be made non-blocking stops the
  // process.
  explicit CTcpChannel(int socket);
  ~CTcpChannel() override;

  const char* GetRemoteName() override { return m_RemoteName; }
  int GetRemotePort() override { return m_nRemotePort; }
  const char* GetLocalName() override { return m_LocalName; }

 protected:
  int ReadImp(int size, char* buffer) override;
  int WriteImp(int length, const char* data) override;
  bool AvailableImp() override { return true; }
  bool DisconnectImp() override;
  bool CheckConnectionImp() override { return true; }

 private:
  char m_LocalName[64];
  uint16_t m_nRemotePort;
  char m_RemoteName[64];
};

}  // namespace tavir_wux
