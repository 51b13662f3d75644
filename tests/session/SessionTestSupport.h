// Test support for sessions: a reactor stepped on the test thread under a manual clock, a
// heartbeat clock the test moves, and a front written for the tests over raw loopback
// sockets (so that the bytes the client sends are checked against bytes written out by
// hand, not against the framework's own decoder). The tests record reports with the
// shared support/ReportRecorder.h. One test thread.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "event/ClockSource.h"
#include "event/SelectReactor.h"
#include "multinetwork/MultiNetworkFactory.h"
#include "network/NetworkFactory.h"
#include "session/StaticConnectReactor.h"
#include "support/ReportRecorder.h"
#include "support/SocketProbe.h"
#include "tcpnetwork/TcpNetworkFactory.h"
#include "udpnetwork/UdpNetworkFactory.h"
#include "xmpprotocol/XMPProtocol.h"

namespace wuxtest {

// The chain the libraries build at load, and every factory connecting on its own reactor,
// as the engine sets it. Once per test process.
inline void UseLibraryNetworkSetup() {
  static bool done = false;
  if (done) return;
  done = true;
  tavir_wux::CNetworkFactory::Register(tavir_wux::CTcpNetworkFactory::GetInstance());
  tavir_wux::CNetworkFactory::Register(tavir_wux::CUdpNetworkFactory::GetInstance());
  tavir_wux::CNetworkFactory::Register(tavir_wux::CMultiNetworkFactory::GetInstance());
  tavir_wux::SetStaticConnectReactor(false, false, -1);
}

// A reactor that the test steps, with a clock that moves only when the test says so.
struct SteppedReactor {
  tavir_wux::CManualClockSource clock;
  tavir_wux::CSelectReactor reactor{true, &clock};

  // Passes until done() holds; false after wallMs of real time (sockets take a moment).
  bool PumpUntil(const std::function<bool()>& done, int wallMs = 5000) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(wallMs);
    for (;;) {
      reactor.RunOnePass();
      if (done()) return true;
      if (std::chrono::steady_clock::now() > deadline) return false;
      poll(nullptr, 0, 1);
    }
  }
  void Pump(int passes = 3) {
    for (int i = 0; i < passes; ++i) reactor.RunOnePass();
  }
  // Moves the clock and runs one pass, so that timers due by then fire.
  void Advance(uint32_t milliseconds) {
    clock.Advance(milliseconds);
    reactor.RunOnePass();
  }
};

class TestHeartbeatClock : public tavir_wux::CHeartbeatClock {
 public:
  uint32_t GetSeconds() override { return seconds; }
  uint32_t seconds = 5000;
};

// A front: a loopback listener and the connections it accepted, read and written raw.
class FrontPeer {
 public:
  FrontPeer() {
    m_nListener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    bind(m_nListener, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(m_nListener, 16);
    getsockname(m_nListener, reinterpret_cast<sockaddr*>(&address), &length);
    m_nPort = ntohs(address.sin_port);
  }
  ~FrontPeer() {
    for (int fd : m_Connections) close(fd);
    if (m_nListener >= 0) close(m_nListener);
  }
  FrontPeer(const FrontPeer&) = delete;
  FrontPeer& operator=(const FrontPeer&) = delete;

  int Port() const { return m_nPort; }
  std::string Location() const { return "tcp://127.0.0.1:" + std::to_string(m_nPort); }

  // A waiting connection, or -1 when none waits now.
  int TryAccept() {
    pollfd entry = {m_nListener, POLLIN, 0};
    if (poll(&entry, 1, 0) != 1) return -1;
    int fd = accept(m_nListener, nullptr, nullptr);
    if (fd >= 0) m_Connections.push_back(fd);
    return fd;
  }
  // Appends what the connection holds now to *into; false once the client has closed it.
  static bool Drain(int fd, std::string* into) {
    for (;;) {
      pollfd entry = {fd, POLLIN, 0};
      if (poll(&entry, 1, 0) != 1) return true;
      char buffer[8192];
      ssize_t n = recv(fd, buffer, sizeof buffer, 0);
      if (n <= 0) return false;
      into->append(buffer, static_cast<size_t>(n));
    }
  }
  static void Send(int fd, const std::string& bytes) {
    ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
  }
  // Closes the accepted connection fd.
  void Close(int fd) {
    for (auto it = m_Connections.begin(); it != m_Connections.end(); ++it) {
      if (*it == fd) {
        m_Connections.erase(it);
        break;
      }
    }
    close(fd);
  }
  void CloseListener() {
    close(m_nListener);
    m_nListener = -1;
  }

 private:
  int m_nListener = -1;
  int m_nPort = 0;
  std::vector<int> m_Connections;
};

// Bytes written as hex pairs ("0a 00 20"), spaces ignored.
inline std::string Hex(const std::string& text) {
  std::string bytes;
  int high = -1;
  for (char c : text) {
    int v;
    if (c >= '0' && c <= '9') v = c - '0';
    else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
    else continue;
    if (high < 0) {
      high = v;
    } else {
      bytes.push_back(static_cast<char>(high * 16 + v));
      high = -1;
    }
  }
  return bytes;
}

}  // namespace wuxtest
