// Test support for the protocol layers: a channel over one end of a local socket pair
// (stream or datagram), and the peer end as plain bytes. Header-only so that the tests of
// every layer can use it. One test thread.
#pragma once

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <string>
#include <vector>

#include "network/Channel.h"
#include "support/PairChannel.h"

namespace wuxtest {

using Bytes = std::vector<unsigned char>;

// A PairChannel that can cap each write (a short write) and records the read and write
// sizes asked for.
class SocketPairChannel : public PairChannel {
 public:
  SocketPairChannel(int type, int socket) : PairChannel(type, socket) {}

  int writeLimit = INT_MAX;
  std::vector<int> writesAsked;
  std::vector<int> readsAsked;
  std::vector<int> readResults;  // what each read returned, in order
  // When set, a read of 0 bytes answers 0 ("nothing now", as the TLS channel does) instead
  // of reaching the socket, where a stream's recv of 0 bytes reads as the peer closing.
  bool emptyReadIsNothing = false;
  // When set, the channel claims pending input while its socket holds unread bytes (as a
  // TLS channel does for decrypted bytes the socket no longer shows).
  bool reportPending = false;

  bool KeepsInput() const override { return reportPending; }

  bool HasPendingInput() override {
    if (!reportPending || !IsConnected()) return false;
    int available = 0;
    return ioctl(m_nSocket, FIONREAD, &available) == 0 && available > 0;
  }

 protected:
  int ReadImp(int size, char* buffer) override {
    readsAsked.push_back(size);
    int n = size == 0 && emptyReadIsNothing ? 0 : PairChannel::ReadImp(size, buffer);
    readResults.push_back(n);
    return n;
  }
  int WriteImp(int length, const char* data) override {
    writesAsked.push_back(length);
    return SendSome(length < writeLimit ? length : writeLimit, data);
  }
};

// A socket pair: the channel end (owned by whoever takes the channel) and the peer end.
class SocketPair {
 public:
  explicit SocketPair(int type) {
    int fds[2];
    socketpair(AF_UNIX, type == tavir_wux::CHANNEL_STREAM ? SOCK_STREAM : SOCK_DGRAM, 0, fds);
    m_nPeer = fds[1];
    fcntl(m_nPeer, F_SETFL, fcntl(m_nPeer, F_GETFL) | O_NONBLOCK);
    channel = new SocketPairChannel(type, fds[0]);
  }
  ~SocketPair() {
    delete channel;
    ClosePeer();
  }
  SocketPair(const SocketPair&) = delete;
  SocketPair& operator=(const SocketPair&) = delete;

  void ClosePeer() {
    if (m_nPeer != -1) close(m_nPeer);
    m_nPeer = -1;
  }
  // Writes all bytes (one datagram on a datagram pair).
  bool PeerWrite(const Bytes& bytes) {
    return send(m_nPeer, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
  }
  // Everything the peer can read now (one datagram per call on a datagram pair).
  Bytes PeerRead() {
    Bytes all;
    unsigned char buffer[65536];
    for (;;) {
      ssize_t n = recv(m_nPeer, buffer, sizeof(buffer), MSG_DONTWAIT);
      if (n <= 0) break;
      all.insert(all.end(), buffer, buffer + n);
      if (channel->GetType() != tavir_wux::CHANNEL_STREAM) break;
    }
    return all;
  }
  // Fills the socket's buffers from the channel side until a write would block; returns
  // the bytes written.
  size_t FillChannelSide() {
    std::vector<char> chunk(65536, 'x');
    size_t total = 0;
    for (;;) {
      ssize_t n = send(channel->GetId(), chunk.data(), chunk.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
      if (n <= 0) break;
      total += n;
    }
    return total;
  }
  int Peer() const { return m_nPeer; }

  SocketPairChannel* channel;  // owned until a test hands it on

 private:
  int m_nPeer;
};

}  // namespace wuxtest
