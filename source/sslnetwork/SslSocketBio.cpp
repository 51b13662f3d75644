#include "sslnetwork/SslSocketBio.h"

#include <openssl/bio.h>
#include <openssl/ssl.h>
#include <sys/socket.h>

#include <cerrno>

#include "network/SocketOps.h"
#include "platform/Socket.h"

namespace tavir_wux {

namespace {

struct SocketBioState {
  int socket;
  bool eof;  // the peer closed its side: a read returned 0
};

SocketBioState* StateOf(BIO* bio) { return static_cast<SocketBioState*>(BIO_get_data(bio)); }

int SocketBioWrite(BIO* bio, const char* data, int length) {
  BIO_clear_retry_flags(bio);
  if (length <= 0) return 0;
  int sent = platform::SendNoSignal(StateOf(bio)->socket, data, static_cast<size_t>(length));
  if (sent < 0 && IsWouldBlock(platform::SocketError())) BIO_set_retry_write(bio);
  return sent;
}

int SocketBioRead(BIO* bio, char* buffer, int size) {
  BIO_clear_retry_flags(bio);
  if (size <= 0) return 0;
  SocketBioState* state = StateOf(bio);
  ssize_t got;
  do {
    got = recv(state->socket, buffer, static_cast<size_t>(size), 0);
  } while (got < 0 && errno == EINTR);
  if (got == 0) {
    state->eof = true;
  } else if (got < 0 && IsWouldBlock(platform::SocketError())) {
    BIO_set_retry_read(bio);
  }
  return static_cast<int>(got);
}

long SocketBioCtrl(BIO* bio, int command, long number, void* pointer) {
  (void)number;
  SocketBioState* state = StateOf(bio);
  switch (command) {
    case BIO_CTRL_FLUSH:
    case BIO_CTRL_DUP:
      return 1;
    case BIO_CTRL_EOF:
      // OpenSSL tells a peer that vanished without a closure alert by this.
      return state != nullptr && state->eof ? 1 : 0;
    case BIO_C_GET_FD:
      if (state == nullptr) return -1;
      if (pointer != nullptr) *static_cast<int*>(pointer) = state->socket;
      return state->socket;
    case BIO_CTRL_GET_CLOSE:
      return BIO_NOCLOSE;
    default:
      return 0;
  }
}

int SocketBioDestroy(BIO* bio) {
  delete StateOf(bio);
  BIO_set_data(bio, nullptr);
  BIO_set_init(bio, 0);
  return 1;
}

// Made once, on first use, and kept for the life of the process: every BIO made from it
// points at it, and channels may outlive the factory.
BIO_METHOD* SocketBioMethod() {
  static BIO_METHOD* const method = [] {
    BIO_METHOD* made = BIO_meth_new(BIO_get_new_index() | BIO_TYPE_SOURCE_SINK | BIO_TYPE_DESCRIPTOR,
                                    "wux no-signal socket");
    if (made != nullptr) {
      BIO_meth_set_write(made, SocketBioWrite);
      BIO_meth_set_read(made, SocketBioRead);
      BIO_meth_set_ctrl(made, SocketBioCtrl);
      BIO_meth_set_destroy(made, SocketBioDestroy);
    }
    return made;
  }();
  return method;
}

}  // namespace

BIO* CSslSocketBio::Create(int socket) {
  BIO_METHOD* method = SocketBioMethod();
  if (method == nullptr) return nullptr;
  BIO* bio = BIO_new(method);
  if (bio == nullptr) return nullptr;
  BIO_set_data(bio, new SocketBioState{socket, false});
  BIO_set_init(bio, 1);
  return bio;
}

bool CSslSocketBio::Attach(SSL* ssl, int socket) {
  BIO* bio = Create(socket);
  if (bio == nullptr) return false;
  // One BIO for both directions: SSL_set_bio takes over this single reference.
  SSL_set_bio(ssl, bio, bio);
  return true;
}

}  // namespace tavir_wux
