// Test support for the test front: a client written for the tests over a raw loopback
// socket, and the wire forms written out by hand (XMP framing, the compression header,
// the FTDC header), so that a misreading shared by the front and the framework is caught.
// One test thread per client; owns its socket.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <string>

namespace wuxtest {

inline std::string Hex(const std::string& text) {
  std::string bytes;
  int high = -1;
  for (char c : text) {
    int v = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : -1;
    if (v < 0) continue;
    if (high < 0) {
      high = v;
    } else {
      bytes += static_cast<char>(high * 16 + v);
      high = -1;
    }
  }
  return bytes;
}

inline std::string Be16(unsigned v) { return std::string{static_cast<char>(v >> 8), static_cast<char>(v)}; }
inline std::string Be32(uint32_t v) { return Be16(v >> 16) + Be16(v & 0xffff); }
inline uint32_t ReadBe32(const std::string& s, size_t at) {
  return (static_cast<uint32_t>(static_cast<uint8_t>(s[at])) << 24) |
         (static_cast<uint32_t>(static_cast<uint8_t>(s[at + 1])) << 16) |
         (static_cast<uint32_t>(static_cast<uint8_t>(s[at + 2])) << 8) | static_cast<uint8_t>(s[at + 3]);
}
inline uint16_t ReadBe16(const std::string& s, size_t at) {
  return static_cast<uint16_t>((static_cast<uint8_t>(s[at]) << 8) | static_cast<uint8_t>(s[at + 1]));
}

// One FTDC package: version 10, type, header length 32, chain, content length, series,
// TID, sequence number, request id, then 12 zero bytes (session id and reserved words).
inline std::string FtdcBytes(char type, char chain, uint16_t series, uint32_t tid, uint32_t sequenceNo,
                             uint32_t requestId, const std::string& content) {
  return std::string("\x0a", 1) + type + '\x20' + chain + Be16(static_cast<unsigned>(content.size())) +
         Be16(series) + Be32(tid) + Be32(sequenceNo) + Be32(requestId) + std::string(12, '\0') + content;
}

// A field: 16-bit id, 16-bit body length, body.
inline std::string FieldBytes(uint16_t id, const std::string& body) {
  return Be16(id) + Be16(static_cast<unsigned>(body.size())) + body;
}

// An FTDC package inside the compression header (upper layer 1, method) inside an XMP
// data frame (type 2, no extension).
inline std::string XmpFrame(const std::string& ftdc, char method = 0) {
  std::string compressed = std::string("\x01", 1) + method + ftdc;
  return std::string("\x02\x00", 2) + Be16(static_cast<unsigned>(compressed.size())) + compressed;
}

// One XMP frame cut off the wire.
struct WireFrame {
  uint8_t type = 0;
  std::string extension;
  std::string content;
};

// Cuts the first whole frame off wire; false when wire holds no whole frame.
inline bool NextFrame(std::string* wire, WireFrame* frame) {
  if (wire->size() < 4) return false;
  size_t extLength = static_cast<uint8_t>((*wire)[1]);
  size_t length = ReadBe16(*wire, 2);
  if (wire->size() < 4 + extLength + length) return false;
  frame->type = static_cast<uint8_t>((*wire)[0]);
  frame->extension = wire->substr(4, extLength);
  frame->content = wire->substr(4 + extLength, length);
  wire->erase(0, 4 + extLength + length);
  return true;
}

class RawClient {
 public:
  explicit RawClient(int port) {
    m_nSocket = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    m_bConnected = connect(m_nSocket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  }
  ~RawClient() { Close(); }
  RawClient(const RawClient&) = delete;
  RawClient& operator=(const RawClient&) = delete;

  bool Connected() const { return m_bConnected; }
  void Close() {
    if (m_nSocket >= 0) close(m_nSocket);
    m_nSocket = -1;
  }
  bool Send(const std::string& bytes) {
    return send(m_nSocket, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
  }
  // Reads until wire holds at least n bytes; false when the peer closed first or after
  // timeoutMs.
  bool ReadAtLeast(size_t n, int timeoutMs = 5000) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (wire.size() < n) {
      if (!ReadSome(deadline)) return false;
    }
    return true;
  }
  // Reads until the peer closes; false after timeoutMs.
  bool WaitClosed(int timeoutMs = 5000) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (ReadSome(deadline)) {
    }
    return m_bClosed;
  }
  // Reads what has arrived by now, without waiting; false when the peer has closed.
  bool ReadAvailable() {
    for (;;) {
      if (m_nSocket < 0 || m_bClosed) return false;
      pollfd p{m_nSocket, POLLIN, 0};
      if (poll(&p, 1, 0) <= 0) return true;
      if (!Receive()) return false;
    }
  }
  // Waits for the next whole frame, skipping keep-alives (type 0, tag 5).
  bool ReadFrame(WireFrame* frame, int timeoutMs = 5000) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
      while (NextFrame(&wire, frame)) {
        if (!(frame->type == 0 && frame->content.empty() && frame->extension.size() >= 1 &&
              frame->extension[0] == '\x05')) {
          return true;
        }
      }
      if (!ReadSome(deadline)) return false;
    }
  }

  std::string wire;

 private:
  // One bounded read into wire; false on close, error or the deadline.
  bool ReadSome(std::chrono::steady_clock::time_point deadline) {
    if (m_nSocket < 0 || m_bClosed) return false;
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd p{m_nSocket, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(left.count())) <= 0) return false;
    return Receive();
  }
  // One read of what the socket holds into wire; false, and closed, on end or error.
  bool Receive() {
    char buffer[65536];
    ssize_t n = recv(m_nSocket, buffer, sizeof buffer, 0);
    if (n <= 0) {
      m_bClosed = true;
      return false;
    }
    wire.append(buffer, static_cast<size_t>(n));
    return true;
  }

  int m_nSocket = -1;
  bool m_bConnected = false;
  bool m_bClosed = false;
};

}  // namespace wuxtest
