#include "sslnetwork/SslClient.h"

#include <gtest/gtest.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>
#include <thread>

#include "ClientAttempt.h"
#include "TestPki.h"
#include "TlsPeer.h"
#include "sslnetwork/SslNetworkFactory.h"
#include "support/ChildProcess.h"
#include "support/ReportRecorder.h"

using namespace tavir_wux;
using ssltest::ClientAttempt;
using ssltest::ConnectThrough;
using ssltest::Pki;
using ssltest::PeerOptions;
using ssltest::TlsPeer;
using ssltest::TestPki;

namespace {

const char kRefused[] = "client SSL_new error";

enum Registration { REGISTER_NOTHING, REGISTER_CA, REGISTER_UNREADABLE_CA };

struct HandshakeCase {
  const char* name;
  std::string TestPki::*serverCert;
  Registration registration;
  bool verifyPeer;              // the flag given with the certificate files
  const char* expectedError;    // null: the handshake succeeds
  const char* expectedName;     // common name the channel keeps, on success
  const char* host = nullptr;  // null: the peer's address; else a name the front is located by
};

void PrintTo(const HandshakeCase& c, std::ostream* out) { *out << c.name; }

class SslClientHandshake : public ::testing::TestWithParam<HandshakeCase> {};

// The client verifies the server's chain and that the certificate names the host it
// connected to, whatever the flag says; the common name is kept only when the flag asked
// for peer verification.
TEST_P(SslClientHandshake, VerifiesChainAndHostBeforeHandingOutAChannel) {
  const HandshakeCase& c = GetParam();
  const TestPki& pki = Pki();
  CSslNetworkFactory factory;
  if (c.registration == REGISTER_CA) {
    ASSERT_EQ(0, factory.SetCertificate(c.verifyPeer, pki.clientCert.c_str(), pki.leafKey.c_str(),
                                        pki.caCert.c_str(), ""));
  } else if (c.registration == REGISTER_UNREADABLE_CA) {
    ASSERT_EQ(-1, factory.SetCertificate(c.verifyPeer, pki.clientCert.c_str(), pki.leafKey.c_str(),
                                         pki.missing.c_str(), ""));
  }
  PeerOptions options;
  options.certificate = pki.*c.serverCert;
  options.key = pki.leafKey;
  TlsPeer peer(options, [](SSL*, int, const std::atomic<bool>&) {});

  wuxtest::ReportRecorder reports;
  ClientAttempt attempt = c.host == nullptr ? ConnectThrough(factory, peer.Location())
                                            : ssltest::HandshakeAsLocated(factory, peer.Location(c.host), peer.Port());

  if (c.expectedError == nullptr) {
    ASSERT_NE(nullptr, attempt.channel) << attempt.error;
    EXPECT_EQ(c.expectedName, ssltest::CommonNameOf(attempt.channel.get()));
    EXPECT_EQ(CHANNEL_STREAM, attempt.channel->GetType());
    EXPECT_STREQ("127.0.0.1", attempt.channel->GetRemoteName());
    EXPECT_EQ(peer.Port(), attempt.channel->GetRemotePort());
    EXPECT_EQ(1u, reports.Matching("tavir_wux::CSslClient::CreateChannel SSL Client Version[TLSv1.").size());
  } else {
    EXPECT_EQ(nullptr, attempt.channel);
    EXPECT_EQ(c.expectedError, attempt.error);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ssl, SslClientHandshake,
    ::testing::Values(
        HandshakeCase{"TrustedChainNamingTheHost", &TestPki::serverCert, REGISTER_CA, true, nullptr, "front.test"},
        HandshakeCase{"VerifyFlagOffKeepsNoName", &TestPki::serverCert, REGISTER_CA, false, nullptr, "(null)"},
        HandshakeCase{"UntrustedChain", &TestPki::selfSignedCert, REGISTER_CA, true, kRefused, nullptr},
        HandshakeCase{"UntrustedChainWithVerifyFlagOff", &TestPki::selfSignedCert, REGISTER_CA, false, kRefused,
                      nullptr},
        HandshakeCase{"CertificateForAnotherHost", &TestPki::wrongHostCert, REGISTER_CA, true, kRefused, nullptr},
        HandshakeCase{"DnsNameOfTheHost", &TestPki::serverCert, REGISTER_CA, true, nullptr, "front.test",
                      "localhost"},
        HandshakeCase{"CertificateForAnotherDnsName", &TestPki::wrongHostCert, REGISTER_CA, true, kRefused, nullptr,
                      "localhost"},
        HandshakeCase{"UnreadableCaFileTrustsNothing", &TestPki::serverCert, REGISTER_UNREADABLE_CA, true, kRefused,
                      nullptr},
        HandshakeCase{"NothingRegisteredTrustsOnlyTheSystemStore", &TestPki::serverCert, REGISTER_NOTHING, false,
                      kRefused, nullptr},
        HandshakeCase{"NoCommonNameWhileVerifying", &TestPki::noNameCert, REGISTER_CA, true,
                      "Get certificate common name error", nullptr},
        HandshakeCase{"NoCommonNameWithVerifyFlagOff", &TestPki::noNameCert, REGISTER_CA, false, nullptr,
                      "(null)"}),
    [](const ::testing::TestParamInfo<HandshakeCase>& info) { return std::string(info.param.name); });

// Without registered files the client trusts what the system trusts: a front whose root is
// in the default trust store (here pointed at the test root) connects, and the channel
// keeps no common name.
TEST(SslClient, WithoutRegistrationTrustsTheDefaultStore) {
  const TestPki& pki = Pki();
  wuxtest::ChildResult result = wuxtest::RunInChild([&] {
    setenv("SSL_CERT_FILE", pki.caCert.c_str(), 1);
    CSslNetworkFactory factory;
    PeerOptions options;
    options.certificate = pki.serverCert;
    options.key = pki.leafKey;
    TlsPeer peer(options, [](SSL*, int, const std::atomic<bool>&) {});
    ClientAttempt attempt = ConnectThrough(factory, peer.Location());
    if (attempt.channel != nullptr) {
      printf("connected name=%s\n", ssltest::CommonNameOf(attempt.channel.get()).c_str());
    } else {
      printf("refused: %s\n", attempt.error.c_str());
    }
  });
  ASSERT_TRUE(result.exited) << result.err;
  EXPECT_EQ("connected name=(null)\n", result.out) << result.err;
}

// A server that demands a certificate gets the registered one.
TEST(SslClient, PresentsTheRegisteredCertificate) {
  const TestPki& pki = Pki();
  CSslNetworkFactory factory;
  ASSERT_EQ(0, factory.SetCertificate(true, pki.clientCert.c_str(), pki.encryptedLeafKey.c_str(),
                                      pki.caCert.c_str(), ssltest::kKeyPassword));
  PeerOptions options;
  options.certificate = pki.serverCert;
  options.key = pki.leafKey;
  options.caFile = pki.caCert;
  options.requireClientCert = true;
  TlsPeer peer(options, [](SSL* ssl, int, const std::atomic<bool>&) {
    if (ssl != nullptr) SSL_write(ssl, "hello", 5);
  });
  ClientAttempt attempt = ConnectThrough(factory, peer.Location());
  ASSERT_NE(nullptr, attempt.channel) << attempt.error;
  std::vector<ssltest::PeerConnection> seen = peer.Join();
  ASSERT_EQ(1u, seen.size());
  EXPECT_TRUE(seen[0].handshakeDone);
  EXPECT_EQ("trader-client", seen[0].clientCommonName);
}

enum PeerBehaviour { PEER_SILENT, PEER_TRICKLING };

void PrintTo(PeerBehaviour behaviour, std::ostream* out) {
  *out << (behaviour == PEER_SILENT ? "silent" : "trickling");
}

class SslHandshakeBound : public ::testing::TestWithParam<PeerBehaviour> {
 protected:
  ssltest::ScopedHandshakeTimeout bound{300};
};

// The whole handshake is bounded, not each wait: a peer that keeps every wait short by
// sending a byte at a time (a record that would take minutes to complete) is given up on
// as one that says nothing. Run in a child with a limit, so that a bound re-armed at every
// wait fails within seconds instead of hanging.
TEST_P(SslHandshakeBound, GivesUpOnAPeerThatNeverFinishes) {
  PeerBehaviour behaviour = GetParam();
  const TestPki& pki = Pki();
  wuxtest::ChildResult result = wuxtest::RunInChild(
      [&] {
        TlsPeer peer(PeerOptions{}, [behaviour](SSL*, int socket, const std::atomic<bool>& stop) {
          char hello[4096];
          if (recv(socket, hello, sizeof hello, 0) <= 0) return;  // the client's first flight
          if (behaviour == PEER_TRICKLING) {
            // A handshake record announcing 16384 bytes, then its body a byte at a time.
            static const char header[] = {0x16, 0x03, 0x03, 0x40, 0x00};
            if (send(socket, header, sizeof header, MSG_NOSIGNAL) != sizeof header) return;
            while (!stop) {
              char zero = 0;
              if (send(socket, &zero, 1, MSG_NOSIGNAL) != 1) return;
              std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
          } else {
            while (!stop && recv(socket, hello, sizeof hello, 0) > 0) {
            }
          }
        });
        CSslNetworkFactory factory;
        if (factory.SetCertificate(true, pki.clientCert.c_str(), pki.leafKey.c_str(), pki.caCert.c_str(), "") != 0) {
          printf("no certificate\n");
          return;
        }
        ClientAttempt attempt = ConnectThrough(factory, peer.Location());
        printf("%s: %s\n", attempt.channel != nullptr ? "connected" : "refused", attempt.error.c_str());
      },
      ssltest::kBoundedHandshakeChildMs);
  ASSERT_TRUE(result.exited) << "still in the handshake after " << ssltest::kBoundedHandshakeChildMs << " ms";
  EXPECT_EQ("refused: Can not connect to SSL server due to timeout\n", result.out) << result.err;
}

INSTANTIATE_TEST_SUITE_P(Ssl, SslHandshakeBound, ::testing::Values(PEER_SILENT, PEER_TRICKLING),
                         [](const ::testing::TestParamInfo<PeerBehaviour>& info) {
                           return std::string(info.param == PEER_SILENT ? "Silent" : "Trickling");
                         });

// A front that closes the connection at once fails the handshake, leaving nothing open.
TEST(SslClient, PeerClosingDuringHandshakeFails) {
  TlsPeer peer(PeerOptions{}, [](SSL*, int socket, const std::atomic<bool>&) { shutdown(socket, SHUT_RDWR); });
  CSslNetworkFactory factory;
  ClientAttempt attempt = ConnectThrough(factory, peer.Location());
  EXPECT_EQ(nullptr, attempt.channel);
  EXPECT_EQ(kRefused, attempt.error);
}

}  // namespace
