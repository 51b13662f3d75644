// Test support: the far end of a connection under test, on 127.0.0.1 at a port the system
// chooses. Written on OpenSSL and sockets directly, not on the framework, so that a fault
// shared by the framework's client and server cannot hide itself. Each accepted connection
// runs on a thread of its own: the TLS server handshake (unless the peer is raw), then the
// test's script. Made and destroyed on the test's thread.
#pragma once

#include <openssl/types.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace ssltest {

struct PeerOptions {
  std::string certificate;  // empty: a raw TCP peer, no TLS at all
  std::string key;
  std::string caFile;            // trusted for client certificates
  bool requireClientCert = false;
  int receiveBuffer = 0;  // SO_RCVBUF of accepted sockets; 0 leaves the system's
};

// What the peer saw of one connection.
struct PeerConnection {
  bool handshakeDone = false;
  std::string clientCommonName;  // empty without a client certificate
};

class TlsPeer {
 public:
  // ssl is null for a raw peer and for a handshake that failed (the script still runs, so
  // that it can see the failure); socket is the accepted socket; stop turns true when the
  // peer is being destroyed.
  using Script = std::function<void(SSL* ssl, int socket, const std::atomic<bool>& stop)>;

  TlsPeer(const PeerOptions& options, Script script, int connections = 1);
  // Stops and joins every connection's thread.
  ~TlsPeer();
  TlsPeer(const TlsPeer&) = delete;
  TlsPeer& operator=(const TlsPeer&) = delete;

  int Port() const { return m_nPort; }
  // "ssl://<host>:<port>".
  std::string Location(const char* host = "127.0.0.1") const;

  // Waits for every expected connection's script to end, then what each one saw, in the
  // order they were accepted.
  std::vector<PeerConnection> Join();

 private:
  void AcceptLoop(int connections);
  void Serve(int socket, size_t index);

  PeerOptions m_Options;
  Script m_Script;
  SSL_CTX* m_pContext = nullptr;  // owned; null for a raw peer
  int m_nListener = -1;           // owned
  int m_nPort = 0;
  std::atomic<bool> m_bStop{false};
  std::thread m_Acceptor;
  std::mutex m_Lock;                     // guards the three members below
  std::vector<std::thread> m_Workers;
  std::vector<int> m_Sockets;            // accepted, owned
  std::vector<PeerConnection> m_Seen;
};

// Reads from ssl until total bytes have come or the connection ends; what was read.
std::string ReadExactly(SSL* ssl, size_t total);

}  // namespace ssltest
