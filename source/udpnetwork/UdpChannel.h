// Framework-internal. An IPv4 UDP socket as a datagram channel: every write is one
// datagram to the fixed peer, every read takes one datagram from whoever sent it and
// remembers that sender. Used on its session's reactor thread only. Owns its socket.
#pragma once

#include <netinet/in.h>

#include <cstdint>

#include "network/Channel.h"

namespace tavir_wux {

class CUdpChannel : public CChannel {
 public:
  // The peer is host (dotted IPv4 text, never resolved) and port. A socket that cannot be
  // made non-blocking stops the process.
  CUdpChannel(int socket, const char* host, int port);
  ~CUdpChannel() override;

  // The sender of the last datagram read (0.0.0.0 and 0 before the first).
  const char* GetRemoteName() override;
  int GetRemotePort() override { return m_nSenderPort; }
  uint32_t GetRemoteIp() override { return m_nSenderIp; }

 protected:
  // One datagram. An empty datagram or one larger than size is discarded (0) and the
  // channel stays usable.
  int ReadImp(int size, char* buffer) override;
  int WriteImp(int length, const char* data) override;
  bool AvailableImp() override { return true; }
  bool DisconnectImp() override;
  bool CheckConnectionImp() override { return true; }

 private:
  sockaddr_in m_Peer;
  uint32_t m_nSenderIp;     // network order
  uint16_t m_nSenderPort;   // host order
  char m_RemoteName[64];
};

}  // namespace tavir_wux
