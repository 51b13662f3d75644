// Test, benchmark and fuzz support: a CChannel over one end of a local socket pair (stream
// or datagram), non-blocking, with the framework's read and write result conventions.
// Header-only; one thread at a time.
#pragma once

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "network/Channel.h"

namespace wuxtest {

class PairChannel : public tavir_wux::CChannel {
 public:
  PairChannel(int type, int socket) : CChannel(type, socket), m_nSocket(socket) {
    fcntl(socket, F_SETFL, fcntl(socket, F_GETFL) | O_NONBLOCK);
  }
  ~PairChannel() override { Disconnect(); }

 protected:
  int ReadImp(int size, char* buffer) override {
    ssize_t n = recv(m_nSocket, buffer, size, MSG_DONTWAIT);
    if (n > 0) return static_cast<int>(n);
    if (n == 0) return GetType() == tavir_wux::CHANNEL_STREAM ? -1 : 0;
    return errno == EAGAIN || errno == EWOULDBLOCK ? 0 : -1;
  }
  // Sends at most length bytes: bytes sent, 0 when it would block, -1 on failure.
  int SendSome(int length, const char* data) {
    ssize_t n = send(m_nSocket, data, length, MSG_DONTWAIT | MSG_NOSIGNAL);
    if (n >= 0) return static_cast<int>(n);
    return errno == EAGAIN || errno == EWOULDBLOCK ? 0 : -1;
  }
  int WriteImp(int length, const char* data) override { return SendSome(length, data); }
  bool AvailableImp() override { return true; }
  bool DisconnectImp() override {
    close(m_nSocket);
    return false;
  }
  bool CheckConnectionImp() override { return true; }

  int m_nSocket;
};

}  // namespace wuxtest
