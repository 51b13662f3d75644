#include "sslnetwork/SslServer.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <ostream>
#include <string>
#include <thread>

#include "ClientAttempt.h"
#include "TestPki.h"
#include "network/ServiceName.h"
#include "platform/Signals.h"
#include "sslnetwork/SslNetworkFactory.h"
#include "support/ChildProcess.h"
#include "support/ReportRecorder.h"

using namespace tavir_wux;
using ssltest::Pki;
using ssltest::TestPki;

namespace {

constexpr int kSafetyMs = 20000;

int ConnectLoopback(int port) {
  int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  timeval limit = {kSafetyMs / 1000, 0};
  setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  if (connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    close(socket);
    return -1;
  }
  return socket;
}

struct RawClient {
  const char* certificate = nullptr;  // null: presents none
  bool tls12Only = false;
};

// A TLS client of the test's own on OpenSSL directly, on a thread: trusts the test root,
// sends "ping" and reads the answer.
class RawClientThread {
 public:
  RawClientThread(int port, RawClient options) {
    m_Thread = std::thread([this, port, options] {
      platform::BlockSigpipeInThisThread();
      SSL_CTX* context = SSL_CTX_new(TLS_client_method());
      SSL_CTX_load_verify_file(context, Pki().caCert.c_str());
      SSL_CTX_set_verify(context, SSL_VERIFY_PEER, nullptr);
      if (options.certificate != nullptr) {
        SSL_CTX_use_certificate_file(context, options.certificate, SSL_FILETYPE_PEM);
        SSL_CTX_use_PrivateKey_file(context, Pki().leafKey.c_str(), SSL_FILETYPE_PEM);
      }
      if (options.tls12Only) SSL_CTX_set_max_proto_version(context, TLS1_2_VERSION);
      int socket = ConnectLoopback(port);
      SSL* ssl = SSL_new(context);
      SSL_set_fd(ssl, socket);
      if (SSL_connect(ssl) == 1) {
        SSL_write(ssl, "ping", 4);
        char answer[16];
        int n = SSL_read(ssl, answer, sizeof answer);
        if (n > 0) answer_.assign(answer, static_cast<size_t>(n));
      }
      SSL_free(ssl);
      close(socket);
      SSL_CTX_free(context);
      ERR_clear_error();
    });
  }
  ~RawClientThread() {
    if (m_Thread.joinable()) m_Thread.join();
  }
  std::string Answer() {
    m_Thread.join();
    return answer_;
  }

 private:
  std::thread m_Thread;
  std::string answer_;
};

// The server's listener, on a port the system chooses.
struct Listening {
  std::unique_ptr<CServiceName> name{new CServiceName("ssl://127.0.0.1:0", true)};
  std::unique_ptr<CServerBase> server;

  explicit Listening(CSslNetworkFactory& factory) : server(factory.CreateServer(name.get())) {}
  int Port() const { return name->GetPort(); }
  // Waits for a connection (guarding against a hang only) and accepts it.
  CChannel* Accept() {
    pollfd entry = {server->GetId(), POLLIN, 0};
    if (poll(&entry, 1, kSafetyMs) <= 0) return nullptr;
    return server->Accept();
  }
};

std::string ReadWhenReady(CChannel* channel) {
  char buffer[64];
  for (;;) {
    int n = channel->Read(sizeof buffer, buffer);
    if (n > 0) return std::string(buffer, static_cast<size_t>(n));
    if (n < 0) return "(failed)";
    pollfd entry = {channel->GetId(), POLLIN, 0};
    if (poll(&entry, 1, kSafetyMs) <= 0) return "(nothing)";
  }
}

struct ServerCase {
  const char* name;
  std::string TestPki::*clientCert;  // null: the client presents none
  const char* expectedError;         // null: served
  const char* expectedName;          // the client's common name, when served
};

void PrintTo(const ServerCase& c, std::ostream* out) { *out << c.name; }

class SslServerHandshake : public ::testing::TestWithParam<ServerCase> {};

// With peer verification on, the server demands a certificate that its CA file trusts and
// keeps its common name.
TEST_P(SslServerHandshake, DemandsATrustedClientCertificate) {
  const ServerCase& c = GetParam();
  const TestPki& pki = Pki();
  CSslNetworkFactory factory;
  ASSERT_EQ(0, factory.SetCertificate(true, pki.serverCert.c_str(), pki.leafKey.c_str(), pki.caCert.c_str(), ""));
  Listening listening(factory);
  RawClient options;
  if (c.clientCert != nullptr) options.certificate = (pki.*c.clientCert).c_str();
  RawClientThread client(listening.Port(), options);

  std::unique_ptr<CChannel> channel(listening.Accept());
  if (c.expectedError == nullptr) {
    ASSERT_NE(nullptr, channel) << listening.server->GetLastError();
    EXPECT_STREQ(c.expectedName, channel->GetCommonName());
    EXPECT_EQ("ping", ReadWhenReady(channel.get()));
    EXPECT_EQ(4, channel->Write(4, "pong"));
    EXPECT_EQ("pong", client.Answer());
  } else {
    EXPECT_EQ(nullptr, channel);
    EXPECT_STREQ(c.expectedError, listening.server->GetLastError());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ssl, SslServerHandshake,
    ::testing::Values(ServerCase{"TrustedClient", &TestPki::clientCert, nullptr, "trader-client"},
                      ServerCase{"NoClientCertificate", nullptr, "Get perr certificate error", nullptr},
                      ServerCase{"UntrustedClient", &TestPki::selfSignedCert, "client SSL_new error", nullptr}),
    [](const ::testing::TestParamInfo<ServerCase>& info) { return std::string(info.param.name); });

enum ClientBehaviour { CLIENT_SILENT, CLIENT_TRICKLING };

void PrintTo(ClientBehaviour behaviour, std::ostream* out) {
  *out << (behaviour == CLIENT_SILENT ? "silent" : "trickling");
}

class SslServerHandshakeBound : public ::testing::TestWithParam<ClientBehaviour> {
 protected:
  ssltest::ScopedHandshakeTimeout bound{300};
};

// A client that connects and says nothing, or that sends a record a byte at a time so
// that no single wait runs out, does not hold the accepting thread past the handshake's
// bound. Run in a child with a limit, so that a bound re-armed at every wait fails within
// seconds instead of hanging.
TEST_P(SslServerHandshakeBound, GivesUpOnAClientThatNeverFinishes) {
  const ClientBehaviour behaviour = GetParam();
  const TestPki& pki = Pki();
  wuxtest::ChildResult result = wuxtest::RunInChild(
      [&] {
        CSslNetworkFactory factory;
        if (factory.SetCertificate(false, pki.serverCert.c_str(), pki.leafKey.c_str(), pki.caCert.c_str(), "") != 0) {
          printf("no certificate\n");
          return;
        }
        Listening listening(factory);
        int client = ConnectLoopback(listening.Port());
        if (client < 0) {
          printf("no connection\n");
          return;
        }
        std::atomic<bool> stop{false};
        std::thread trickle;
        if (behaviour == CLIENT_TRICKLING) {
          trickle = std::thread([client, &stop] {
            // A handshake record announcing 16384 bytes, then its body a byte at a time.
            static const char header[] = {0x16, 0x03, 0x01, 0x40, 0x00};
            if (send(client, header, sizeof header, MSG_NOSIGNAL) != sizeof header) return;
            while (!stop) {
              char zero = 0;
              if (send(client, &zero, 1, MSG_NOSIGNAL) != 1) return;
              std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
          });
        }
        std::unique_ptr<CChannel> channel(listening.Accept());
        stop = true;
        if (trickle.joinable()) trickle.join();
        char byte;
        // The server closed the connection: the client reads its end (a reset, after
        // unread trickled bytes, also counts).
        bool closed = recv(client, &byte, 1, 0) <= 0;
        close(client);
        const char* error = listening.server->GetLastError();
        printf("%s: %s, %s\n", channel != nullptr ? "served" : "refused", error != nullptr ? error : "(none)",
               closed ? "closed" : "open");
      },
      ssltest::kBoundedHandshakeChildMs);
  ASSERT_TRUE(result.exited) << "still in the handshake after " << ssltest::kBoundedHandshakeChildMs << " ms";
  EXPECT_EQ("refused: Can not accpet SSL client due to timeout, closed\n", result.out) << result.err;
}

INSTANTIATE_TEST_SUITE_P(Ssl, SslServerHandshakeBound, ::testing::Values(CLIENT_SILENT, CLIENT_TRICKLING),
                         [](const ::testing::TestParamInfo<ClientBehaviour>& info) {
                           return std::string(info.param == CLIENT_SILENT ? "Silent" : "Trickling");
                         });

// The server side's cipher restriction cannot be met by this TLS library; the context then
// keeps the library's default list, so a TLS 1.2 client is still served.
TEST(SslServer, ServesTls12ClientsWithTheDefaultCiphers) {
  const TestPki& pki = Pki();
  CSslNetworkFactory factory;
  ASSERT_EQ(0, factory.SetCertificate(false, pki.serverCert.c_str(), pki.leafKey.c_str(), pki.caCert.c_str(), ""));
  Listening listening(factory);
  RawClient options;
  options.tls12Only = true;
  RawClientThread client(listening.Port(), options);
  wuxtest::ReportRecorder reports;
  std::unique_ptr<CChannel> channel(listening.Accept());
  ASSERT_NE(nullptr, channel) << listening.server->GetLastError();
  EXPECT_EQ(nullptr, channel->GetCommonName());
  EXPECT_EQ("ping", ReadWhenReady(channel.get()));
  EXPECT_EQ(4, channel->Write(4, "pong"));
  EXPECT_EQ("pong", client.Answer());
  EXPECT_EQ(1u, reports.Matching("tavir_wux::CSslServer::CreateChannel SSL Server Version[TLSv1.2]").size());
}

// The one context of the process is made by whichever side comes first; a server made
// after a client still serves on it.
TEST(SslServer, ServesOnTheContextAClientMadeFirst) {
  const TestPki& pki = Pki();
  CSslNetworkFactory factory;
  ASSERT_EQ(0, factory.SetCertificate(true, pki.serverCert.c_str(), pki.leafKey.c_str(), pki.caCert.c_str(), ""));
  CServiceName unused("ssl://127.0.0.1:1");
  std::unique_ptr<CClientBase> first(factory.CreateClient(&unused));
  SSL_CTX* context = factory.PeekContext();
  ASSERT_NE(nullptr, context);
  Listening listening(factory);
  EXPECT_EQ(context, factory.PeekContext());

  ssltest::ClientAttempt attempt;
  std::thread connecting([&] {
    attempt = ssltest::ConnectThrough(factory, "ssl://127.0.0.1:" + std::to_string(listening.Port()));
  });
  std::unique_ptr<CChannel> served(listening.Accept());
  connecting.join();
  ASSERT_NE(nullptr, served) << listening.server->GetLastError();
  ASSERT_NE(nullptr, attempt.channel) << attempt.error;
  EXPECT_STREQ("front.test", served->GetCommonName());
  EXPECT_STREQ("front.test", attempt.channel->GetCommonName());
  EXPECT_EQ(5, attempt.channel->Write(5, "hello"));
  EXPECT_EQ("hello", ReadWhenReady(served.get()));
}

TEST(SslServer, AcceptedSocketThatCannotBeNonBlockingStops) {
  const TestPki& pki = Pki();
  wuxtest::ChildResult result = wuxtest::RunInChild([&] {
    CSslNetworkFactory factory;
    factory.SetCertificate(false, pki.serverCert.c_str(), pki.leafKey.c_str(), pki.caCert.c_str(), "");
    Listening listening(factory);
    static_cast<CSslServer*>(listening.server.get())->CreateChannel(-1);
    printf("returned\n");
  });
  ASSERT_TRUE(result.exited);
  EXPECT_EQ(1, result.status);
  EXPECT_EQ(0u, result.out.find("RuntimeError:Can not set FIONBIO\n in line ")) << result.out;
  EXPECT_NE(std::string::npos, result.out.find(" of file source/sslnetwork/SslServer\n")) << result.out;
  EXPECT_EQ(std::string::npos, result.out.find("returned"));
}

}  // namespace
