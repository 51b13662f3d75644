// Framework-internal. A set-up multicast socket (IPv4 or IPv6) as a datagram channel:
// reads take one datagram from the group, writes send one datagram to the destination
// resolved once at construction. Used on its session's reactor thread only. Owns its
// socket; the group membership ends when the socket is closed.
#pragma once

#include <sys/socket.h>

#include <cstdint>

#include "network/Channel.h"

namespace tavir_wux {

class CMultiChannel : public CChannel {
 public:
  // Non-blocking, 1 MB receive and send buffers, destination group:port; any of these
  // that cannot be had stops the process.
  CMultiChannel(int socket, const char* group, int port);
  ~CMultiChannel() override;

  // Copies the group text and builds the remote name "group:port". Texts longer than
  // their places are cut.
  void SetAddressTexts(const char* group);

  // "group:port" of the destination.
  const char* GetRemoteName() override { return m_RemoteName; }

 protected:
  // One datagram. An empty datagram or one larger than size is discarded (0) and the
  // channel stays usable.
  int ReadImp(int size, char* buffer) override;
  int WriteImp(int length, const char* data) override;
  bool AvailableImp() override { return true; }
  bool DisconnectImp() override;
  bool CheckConnectionImp() override { return true; }

 private:
  sockaddr_storage m_Destination;
  socklen_t m_nDestinationLength;
  char m_GroupText[100];
  char m_RemoteName[100];
  uint16_t m_nPort;
};

}  // namespace tavir_wux
