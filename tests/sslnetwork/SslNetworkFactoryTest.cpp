/*
 * Tests the TLS network factory, using a local test PKI (certificates and keys) and a scripted TLS
 * peer on loopback. The factory's SetCertificate only checks and stores the files, and each check
 * that fails is reported and returned as its own negative code. The OpenSSL context is made lazily
 * by the first client or server that needs it, and is shared by threads that connect at the same
 * time. Registering files again later replaces the context, while channels already open keep
 * working. The tests also cover the password callback's truncation, the passing of other channel
 * names down the factory chain, and the lifetime of the process-wide instance.
 */
#include "sslnetwork/SslNetworkFactory.h"

#include <gtest/gtest.h>
#include <openssl/ssl.h>
#include <poll.h>

#include <atomic>
#include <cstring>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "ClientAttempt.h"
#include "TestPki.h"
#include "TlsPeer.h"
#include "network/ServiceName.h"
#include "sslnetwork/SslClient.h"
#include "support/ReportRecorder.h"

using namespace tavir_wux;
using ssltest::ClientAttempt;
using ssltest::ConnectThrough;
using ssltest::PeerOptions;
using ssltest::Pki;
using ssltest::TestPki;
using ssltest::TlsPeer;

namespace {

// The files are pointers to TestPki members, so the case table can be built statically and then
// resolved against Pki(), which is generated at run time; expected is 0, or -1 to -4 for the CA,
// certificate, key and key-match step that fails first.
struct LoadCase {
  const char* name;
  std::string TestPki::*caFile;
  std::string TestPki::*certificateFile;
  std::string TestPki::*keyFile;
  const char* password;
  int expected;
  const char* report;           // the report's text before the file name, or null
  std::string TestPki::*named;  // the file the report names, or null
};

// gtest prints a parameter through PrintTo, so a failing case shows its name rather than the
// struct's raw bytes.
void PrintTo(const LoadCase& c, std::ostream* out) { *out << c.name; }

class SslCertificateLoad : public ::testing::TestWithParam<LoadCase> {};

// Before any connection the files are only checked: the steps stop at the first failure,
// which is reported with the file it concerns, and no context stays behind.
TEST_P(SslCertificateLoad, ChecksTheFilesInOrder) {
  const LoadCase& c = GetParam();
  const TestPki& pki = Pki();
  CSslNetworkFactory factory;
  wuxtest::ReportRecorder reports;
  // SetCertificate takes the certificate, then the key, then the CA file, then the password, which
  // is not the order of the LoadCase fields.
  EXPECT_EQ(c.expected, factory.SetCertificate(true, (pki.*c.certificateFile).c_str(), (pki.*c.keyFile).c_str(),
                                               (pki.*c.caFile).c_str(), c.password));
  // Failed and successful loads both leave PeekContext null, because SetCertificate never builds
  // the context itself.
  EXPECT_EQ(nullptr, factory.PeekContext());
  std::vector<std::string> failures = reports.Matching("wux_frame 2 SSL_CTX_");
  if (c.report == nullptr) {
    // The streamed message is evaluated only when the expectation fails, that is when failures is
    // not empty, so front() is never called on an empty vector.
    EXPECT_TRUE(failures.empty()) << failures.front();
  } else {
    ASSERT_EQ(1u, failures.size());
    std::string expected = std::string("wux_frame 2 ") + c.report;
    // A case that names a file expects, for example, "wux_frame 2 SSL_CTX_use_certificate_file
    // [<path of missing>] error\n". The key-mismatch case carries its whole line, including
    // "error\n", in report.
    if (c.named != nullptr) expected += " [" + pki.*c.named + "] error\n";
    EXPECT_EQ(expected, failures[0]);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ssl, SslCertificateLoad,
    ::testing::Values(
        LoadCase{"AllGood", &TestPki::caCert, &TestPki::clientCert, &TestPki::leafKey, "", 0, nullptr, nullptr},
        LoadCase{"EncryptedKeyWithItsPassword", &TestPki::caCert, &TestPki::clientCert, &TestPki::encryptedLeafKey,
                 ssltest::kKeyPassword, 0, nullptr, nullptr},
        LoadCase{"UnreadableCaFile", &TestPki::missing, &TestPki::clientCert, &TestPki::leafKey, "", -1,
                 "SSL_CTX_load_verify_locations", &TestPki::missing},
        LoadCase{"UnreadableCertificate", &TestPki::caCert, &TestPki::missing, &TestPki::leafKey, "", -2,
                 "SSL_CTX_use_certificate_file", &TestPki::missing},
        LoadCase{"WrongKeyPassword", &TestPki::caCert, &TestPki::clientCert, &TestPki::encryptedLeafKey, "wrong",
                 -3, "SSL_CTX_use_PrivateKey_file", &TestPki::encryptedLeafKey},
        LoadCase{"KeyOfAnotherCertificate", &TestPki::caCert, &TestPki::clientCert, &TestPki::caKey, "", -4,
                 "SSL_CTX_check_private_key error\n", nullptr}),
    [](const ::testing::TestParamInfo<LoadCase>& info) { return std::string(info.param.name); });

struct PasswordCase {
  const char* password;  // null: no provider
  int size;
  const char* expected;
};

// The callback must copy the password and a terminating NUL into a buffer of the given size. With
// size 7, "secret" fits whole (6 + 1); with size 6 it becomes "secre"; with size 1 only the NUL
// fits. The return value is the copied length.
TEST(SslNetworkFactory, PasswordCallbackCutsToTheBuffer) {
  const PasswordCase cases[] = {
      {nullptr, 16, ""},
      {"secret", 16, "secret"},
      {"secret", 7, "secret"},
      {"secret", 6, "secre"},
      {"secret", 1, ""},
  };
  for (const PasswordCase& c : cases) {
    CSslNetworkFactory factory;
    // Calling SetCertificate with empty file names here serves only to store the password that the
    // callback reads back through its last argument.
    if (c.password != nullptr) factory.SetCertificate(false, "", "", "", c.password);
    char buffer[32];
    // Filling the buffer with 'x' lets the test check that buffer[size] was never touched, and
    // that the NUL was written within the size.
    memset(buffer, 'x', sizeof buffer);
    // The arguments follow OpenSSL's password-callback shape: buffer, size, read/write flag, user
    // data. The factory is passed as the user data.
    int length = CSslNetworkFactory::PasswordCallback(buffer, c.size, 0, &factory);
    EXPECT_STREQ(c.expected, buffer) << c.password << " in " << c.size;
    EXPECT_EQ(static_cast<int>(strlen(c.expected)), length);
    EXPECT_EQ('x', buffer[c.size]) << "nothing written past the buffer";
  }
}

// Records what reaches it: the factory after the TLS one in the chain.
class NextFactory : public CNetworkFactory {
 public:
  // Returns null after recording the channel, so the test can see that the call reached this
  // factory.
  CClientBase* CreateClient(CServiceName* name) override {
    channels.push_back(name->GetChannel());
    return nullptr;
  }
  CServerBase* CreateServer(CServiceName* name) override {
    channels.push_back(name->GetChannel());
    return nullptr;
  }
  std::vector<std::string> channels;
};

TEST(SslNetworkFactory, ServesOnlyTheExactChannelName) {
  NextFactory next;
  CSslNetworkFactory factory;
  // Clearing the chain before and after the test keeps the registrations of these stack objects
  // from reaching other tests.
  CNetworkFactory::ResetChain();
  CNetworkFactory::Register(&next);
  CNetworkFactory::Register(&factory);
  // Each of these names differs from the served channel only in case or prefix, or is another
  // scheme altogether.
  const char* others[] = {"SSL://127.0.0.1:9", "Ssl://127.0.0.1:9", "ssl2://127.0.0.1:9", "tls://127.0.0.1:9",
                          "tcp://127.0.0.1:9"};
  std::vector<std::string> expected;
  for (const char* location : others) {
    CServiceName name(location);
    EXPECT_EQ(nullptr, factory.CreateClient(&name)) << location;
    EXPECT_EQ(nullptr, factory.CreateServer(&name)) << location;
    // Each name is expected twice in next.channels, once from CreateClient and once from
    // CreateServer, in call order.
    expected.push_back(name.GetChannel());
    expected.push_back(name.GetChannel());
  }
  EXPECT_EQ(expected, next.channels);
  EXPECT_EQ(nullptr, factory.PeekContext()) << "no context for names it does not serve";
  CNetworkFactory::ResetChain();
}

// The engines of one library connect on their own threads: the first connects of several
// threads at once make one context, and every handshake on it succeeds.
TEST(SslNetworkFactory, ConcurrentFirstConnectsShareOneContext) {
  constexpr int kThreads = 4;
  const TestPki& pki = Pki();
  PeerOptions options;
  options.certificate = pki.serverCert;
  options.key = pki.leafKey;
  // The peer accepts kThreads connections and writes one byte after each handshake that succeeds.
  TlsPeer peer(options, [](SSL* ssl, int, const std::atomic<bool>&) {
    if (ssl != nullptr) SSL_write(ssl, "x", 1);
  }, kThreads);
  CSslNetworkFactory factory;
  ASSERT_EQ(0, factory.SetCertificate(true, pki.clientCert.c_str(), pki.leafKey.c_str(), pki.caCert.c_str(), ""));
  // The context is still unmade here, so the threads below race to create it.
  ASSERT_EQ(nullptr, factory.PeekContext());

  std::mutex lock;  // guards ready and the results
  std::condition_variable start;
  int ready = 0;
  std::vector<SSL_CTX*> contexts;
  std::vector<std::string> results;
  std::vector<std::thread> threads;
  CServiceName name(peer.Location().c_str());
  for (int i = 0; i < kThreads; ++i) {
    threads.emplace_back([&] {
      {
        std::unique_lock<std::mutex> guard(lock);
        // A barrier: the last thread to arrive wakes the others, so every thread calls
        // CreateClient at about the same moment.
        if (++ready == kThreads) start.notify_all();
        start.wait(guard, [&] { return ready == kThreads; });
      }
      std::unique_ptr<CClientBase> client(factory.CreateClient(&name));
      // The context is read before Connect, so this checks the context the client was made with.
      SSL_CTX* context = static_cast<CSslClient*>(client.get())->GetContext();
      std::unique_ptr<CChannel> channel(client->Connect(&name));
      std::lock_guard<std::mutex> guard(lock);
      contexts.push_back(context);
      results.push_back(channel != nullptr ? "connected" : client->GetLastError());
    });
  }
  for (std::thread& thread : threads) thread.join();
  ASSERT_NE(nullptr, factory.PeekContext());
  // Every thread must have seen the one context the factory now holds, not a context of its own.
  EXPECT_EQ(std::vector<SSL_CTX*>(kThreads, factory.PeekContext()), contexts);
  EXPECT_EQ(std::vector<std::string>(kThreads, "connected"), results);
}

// Files registered after the first connection take effect for later handshakes through a
// new context; a connection already open keeps the context it was made on and goes on
// working.
TEST(SslNetworkFactory, LaterRegistrationReplacesTheContext) {
  const TestPki& pki = Pki();
  PeerOptions options;
  options.certificate = pki.serverCert;
  options.key = pki.leafKey;
  // An echo peer for two connections. It reads until the client closes and writes back whatever it
  // got.
  TlsPeer peer(options, [](SSL* ssl, int, const std::atomic<bool>&) {
    if (ssl == nullptr) return;
    char buffer[64];
    int n;
    while ((n = SSL_read(ssl, buffer, sizeof buffer)) > 0) SSL_write(ssl, buffer, n);
  }, 2);
  CSslNetworkFactory factory;
  ASSERT_EQ(0, factory.SetCertificate(true, pki.clientCert.c_str(), pki.leafKey.c_str(), pki.caCert.c_str(), ""));
  ClientAttempt first = ConnectThrough(factory, peer.Location());
  ASSERT_NE(nullptr, first.channel) << first.error;
  SSL_CTX* before = factory.PeekContext();

  // Now only the self-signed certificate is trusted, which the front does not present.
  ASSERT_EQ(0, factory.SetCertificate(true, pki.clientCert.c_str(), pki.leafKey.c_str(),
                                      pki.selfSignedCert.c_str(), ""));
  // Registering again swaps in a new context at once, without waiting for a connection.
  EXPECT_NE(before, factory.PeekContext());
  ClientAttempt second = ConnectThrough(factory, peer.Location());
  EXPECT_EQ(nullptr, second.channel);
  // The second handshake fails because the server's certificate chains to the root, which is no
  // longer trusted. The factory reports this with the text shown.
  EXPECT_EQ("client SSL_new error", second.error);

  ASSERT_EQ(4, first.channel->Write(4, "echo"));
  char buffer[8];
  int n;
  // Read returns 0 while no data has arrived yet, so the loop waits on the socket. The 20-second
  // poll only guards against a hang.
  while ((n = first.channel->Read(sizeof buffer, buffer)) == 0) {
    pollfd entry = {first.channel->GetId(), POLLIN, 0};
    ASSERT_GT(poll(&entry, 1, 20000), 0);
  }
  ASSERT_EQ(4, n);
  EXPECT_EQ("echo", std::string(buffer, 4));
}

// The process-wide instance lives from its first use to DestroyInstance.
TEST(SslNetworkFactory, InstanceLivesUntilDestroyed) {
  CSslNetworkFactory* instance = CSslNetworkFactory::GetInstance();
  EXPECT_EQ(instance, CSslNetworkFactory::GetInstance());
  // A fresh instance has no context, since none of its clients or servers have connected yet.
  EXPECT_EQ(nullptr, instance->PeekContext());
  CSslNetworkFactory::DestroyInstance();
}

}  // namespace
