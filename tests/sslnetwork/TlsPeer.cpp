/*
 * A loopback TLS test peer that listens on a port the system picks. It runs a caller's script on
 * each connection it accepts, after a server-side handshake; with no certificate it skips TLS. The
 * constructor sets up the context and the listener, then starts an acceptor thread. That thread
 * accepts up to the given number of connections and gives each to a worker thread running Serve,
 * which records the handshake result in m_Seen at a slot reserved for that connection. Join waits
 * for the acceptor and the workers and returns those records. The destructor sets the stop flag,
 * shuts down every socket to wake blocked threads, joins, and then closes.
 */
#include "TlsPeer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

#include "platform/Signals.h"

namespace ssltest {

namespace {

// Only a guard against a test that went wrong hanging for ever; no result depends on it.
constexpr int kSafetySeconds = 20;

}  // namespace

TlsPeer::TlsPeer(const PeerOptions& options, Script script, int connections)
    : m_Options(options), m_Script(std::move(script)) {
  // An empty certificate leaves m_pContext null; Serve then hands each script the raw socket with
  // a null SSL.
  if (!m_Options.certificate.empty()) {
    m_pContext = SSL_CTX_new(TLS_server_method());
    if (SSL_CTX_use_certificate_file(m_pContext, m_Options.certificate.c_str(), SSL_FILETYPE_PEM) != 1 ||
        SSL_CTX_use_PrivateKey_file(m_pContext, m_Options.key.c_str(), SSL_FILETYPE_PEM) != 1) {
      throw std::runtime_error("test peer cannot load its certificate");
    }
    // Loading the CA file alone requests nothing from the client. A client certificate is demanded
    // only when requireClientCert is set.
    if (!m_Options.caFile.empty()) SSL_CTX_load_verify_file(m_pContext, m_Options.caFile.c_str());
    // No session tickets after the handshake: a test then knows every byte the peer sends.
    SSL_CTX_set_num_tickets(m_pContext, 0);
    if (m_Options.requireClientCert) {
      SSL_CTX_set_verify(m_pContext, SSL_VERIFY_PEER | SSL_VERIFY_FAIL_IF_NO_PEER_CERT, nullptr);
    }
  }
  m_nListener = socket(AF_INET, SOCK_STREAM, 0);
  if (m_Options.receiveBuffer > 0) {
    // Inherited by accepted sockets; set before listening so the window starts small.
    setsockopt(m_nListener, SOL_SOCKET, SO_RCVBUF, &m_Options.receiveBuffer, sizeof m_Options.receiveBuffer);
  }
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  // The address port is left at zero, so bind takes any free port and getsockname reads the chosen
  // port back.
  if (bind(m_nListener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      listen(m_nListener, 16) != 0 ||
      getsockname(m_nListener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    throw std::runtime_error("test peer cannot listen");
  }
  // The port is stored before the acceptor starts, so Location works as soon as the constructor
  // returns.
  m_nPort = ntohs(address.sin_port);
  m_Acceptor = std::thread(&TlsPeer::AcceptLoop, this, connections);
}

TlsPeer::~TlsPeer() {
  m_bStop = true;
  // The shutdown makes a pending poll or accept return, so the acceptor exits without waiting for
  // its 20-second guard.
  shutdown(m_nListener, SHUT_RDWR);  // wakes the acceptor when connections never came
  {
    std::lock_guard<std::mutex> guard(m_Lock);
    // Wakes scripts blocked on their socket.
    for (int socket : m_Sockets) shutdown(socket, SHUT_RDWR);
  }
  // Threads are joined before the sockets are closed, so no script uses a descriptor that has
  // already been closed.
  Join();
  for (int socket : m_Sockets) close(socket);
  close(m_nListener);
  SSL_CTX_free(m_pContext);
}

std::string TlsPeer::Location(const char* host) const {
  return std::string("ssl://") + host + ":" + std::to_string(m_nPort);
}

std::vector<PeerConnection> TlsPeer::Join() {
  if (m_Acceptor.joinable()) m_Acceptor.join();
  std::vector<std::thread> workers;
  {
    std::lock_guard<std::mutex> guard(m_Lock);
    // The workers are moved out under the lock and joined outside it, because Serve takes m_Lock
    // itself. Leaving m_Workers empty lets the destructor call Join again without joining anything
    // twice.
    workers.swap(m_Workers);
  }
  for (std::thread& worker : workers) worker.join();
  std::lock_guard<std::mutex> guard(m_Lock);
  return m_Seen;
}

void TlsPeer::AcceptLoop(int connections) {
  tavir_wux::platform::BlockSigpipeInThisThread();
  for (int i = 0; i < connections && !m_bStop; ++i) {
    pollfd entry = {m_nListener, POLLIN, 0};
    // A timeout or a poll error ends accepting early, so fewer than the requested connections may
    // be served.
    if (poll(&entry, 1, kSafetySeconds * 1000) <= 0) return;
    int socket = accept(m_nListener, nullptr, nullptr);
    if (socket < 0) return;
    timeval limit = {kSafetySeconds, 0};
    // Receive and send timeouts keep the handshake and script I/O on this socket from blocking for
    // ever.
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    std::lock_guard<std::mutex> guard(m_Lock);
    m_Sockets.push_back(socket);
    m_Seen.emplace_back();
    // The slot in m_Seen is added before the worker starts, so Serve can fill its own index even
    // while the vector is still growing; both sides use m_Lock.
    m_Workers.emplace_back(&TlsPeer::Serve, this, socket, m_Seen.size() - 1);
  }
}

void TlsPeer::Serve(int socket, size_t index) {
  tavir_wux::platform::BlockSigpipeInThisThread();
  if (m_pContext == nullptr) {
    m_Script(nullptr, socket, m_bStop);
    return;
  }
  SSL* ssl = SSL_new(m_pContext);
  SSL_set_fd(ssl, socket);
  // SSL_accept blocks on the socket until the handshake completes or fails, within the socket
  // timeouts.
  bool done = SSL_accept(ssl) == 1;
  PeerConnection seen;
  seen.handshakeDone = done;
  if (done) {
    X509* client = SSL_get1_peer_certificate(ssl);
    if (client != nullptr) {
      char name[256];
      // A non-negative result means a common name was found; names longer than the buffer are
      // truncated.
      if (X509_NAME_get_text_by_NID(X509_get_subject_name(client), NID_commonName, name, sizeof name) >= 0) {
        seen.clientCommonName = name;
      }
      X509_free(client);
    }
  }
  {
    std::lock_guard<std::mutex> guard(m_Lock);
    m_Seen[index] = seen;
  }
  // A failed handshake still runs the script, with a null SSL, so the test can act on the bare
  // socket.
  m_Script(done ? ssl : nullptr, socket, m_bStop);
  SSL_free(ssl);
  ERR_clear_error();
}

// Returns fewer than total bytes if the peer closes or a read fails. Each read asks for at most
// the bytes still missing, so total 20000 reads 16384 and then 3616, never more than total.
std::string ReadExactly(SSL* ssl, size_t total) {
  std::string got;
  char buffer[16384];
  while (got.size() < total) {
    int n = SSL_read(ssl, buffer, static_cast<int>(std::min(sizeof buffer, total - got.size())));
    if (n <= 0) break;
    got.append(buffer, static_cast<size_t>(n));
  }
  return got;
}

}  // namespace ssltest
