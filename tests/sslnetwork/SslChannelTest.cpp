#include "sslnetwork/SslChannel.h"

#include <gtest/gtest.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <vector>

#include "ClientAttempt.h"
#include "TestPki.h"
#include "TlsPeer.h"
#include "sslnetwork/SslNetworkFactory.h"
#include "support/ChildProcess.h"

using namespace tavir_wux;
using ssltest::ClientAttempt;
using ssltest::ConnectThrough;
using ssltest::PeerOptions;
using ssltest::Pki;
using ssltest::TlsPeer;

namespace {

// Only a guard against a broken test hanging; no result depends on it.
constexpr int kSafetyMs = 20000;

PeerOptions ServerOptions() {
  PeerOptions options;
  options.certificate = Pki().serverCert;
  options.key = Pki().leafKey;
  return options;
}

void RegisterTestRoot(CSslNetworkFactory& factory) {
  ASSERT_EQ(0, factory.SetCertificate(true, Pki().clientCert.c_str(), Pki().leafKey.c_str(),
                                      Pki().caCert.c_str(), ""));
}

bool SocketReadable(CChannel* channel, int timeoutMs) {
  pollfd entry = {channel->GetId(), POLLIN, 0};
  return poll(&entry, 1, timeoutMs) > 0;
}

// Reads until the channel gives something other than "nothing now".
int ReadWhenReady(CChannel* channel, char* buffer, int size) {
  for (;;) {
    int n = channel->Read(size, buffer);
    if (n != 0) return n;
    if (!SocketReadable(channel, kSafetyMs)) return 0;
  }
}

std::string Pattern(size_t offset, size_t length) {
  std::string bytes(length, '\0');
  for (size_t i = 0; i < length; ++i) bytes[i] = static_cast<char>((offset + i) % 251);
  return bytes;
}

// One record of 1000 bytes read 100 at a time: after the first read the rest is decrypted
// inside the connection and the socket has nothing more to report, so the reader must be
// told to read again.
TEST(SslChannel, ReportsDecryptedBytesTheSocketWillNotSignal) {
  const std::string record = Pattern(0, 1000);
  TlsPeer peer(ServerOptions(), [&](SSL* ssl, int, const std::atomic<bool>& stop) {
    if (ssl == nullptr) return;
    SSL_write(ssl, record.data(), static_cast<int>(record.size()));
    char drain[64];
    while (!stop && SSL_read(ssl, drain, sizeof drain) > 0) {
    }
  });
  CSslNetworkFactory factory;
  RegisterTestRoot(factory);
  ClientAttempt attempt = ConnectThrough(factory, peer.Location());
  ASSERT_NE(nullptr, attempt.channel) << attempt.error;
  CChannel* channel = attempt.channel.get();

  char buffer[100];
  ASSERT_EQ(100, ReadWhenReady(channel, buffer, sizeof buffer));
  std::string got(buffer, 100);
  EXPECT_FALSE(SocketReadable(channel, 0));
  while (channel->HasPendingInput()) {
    int n = channel->Read(sizeof buffer, buffer);
    ASSERT_GT(n, 0);
    got.append(buffer, static_cast<size_t>(n));
  }
  EXPECT_EQ(record, got);
  EXPECT_EQ(0, channel->Read(sizeof buffer, buffer));
}

enum PeerEnding { END_WITH_CLOSURE_ALERT, END_WITHOUT_ALERT };

class SslChannelEnd : public ::testing::TestWithParam<PeerEnding> {};

// Nothing to read is 0; the peer's end, with or without its closure alert, is -1.
TEST_P(SslChannelEnd, ReadsNothingAsZeroAndTheEndAsFailure) {
  PeerEnding ending = GetParam();
  std::atomic<bool> finish{false};
  TlsPeer peer(ServerOptions(), [&](SSL* ssl, int socket, const std::atomic<bool>& stop) {
    if (ssl == nullptr) return;
    while (!finish && !stop) {
      pollfd entry = {socket, 0, 0};
      poll(&entry, 1, 10);
    }
    if (ending == END_WITH_CLOSURE_ALERT) SSL_shutdown(ssl);
    shutdown(socket, SHUT_WR);
  });
  CSslNetworkFactory factory;
  RegisterTestRoot(factory);
  ClientAttempt attempt = ConnectThrough(factory, peer.Location());
  ASSERT_NE(nullptr, attempt.channel) << attempt.error;

  char buffer[64];
  EXPECT_EQ(0, attempt.channel->Read(sizeof buffer, buffer));
  finish = true;
  EXPECT_EQ(-1, ReadWhenReady(attempt.channel.get(), buffer, sizeof buffer));
}

INSTANTIATE_TEST_SUITE_P(Ssl, SslChannelEnd, ::testing::Values(END_WITH_CLOSURE_ALERT, END_WITHOUT_ALERT),
                         [](const ::testing::TestParamInfo<PeerEnding>& info) {
                           return std::string(info.param == END_WITH_CLOSURE_ALERT ? "ClosureAlert" : "NoAlert");
                         });

// A write the socket cannot take returns 0, and the channel protocol tries the same bytes
// again later from wherever its send cache keeps them: every byte arrives once, in order.
TEST(SslChannel, WriteThatWouldBlockIsRetriedFromAnotherBuffer) {
  constexpr size_t kChunk = 16384;
  std::atomic<bool> go{false};
  std::atomic<size_t> received{0};
  std::atomic<bool> inOrder{true};
  PeerOptions options = ServerOptions();
  options.receiveBuffer = 8192;
  TlsPeer peer(options, [&](SSL* ssl, int, const std::atomic<bool>& stop) {
    if (ssl == nullptr) return;
    while (!go && !stop) {
      pollfd none = {-1, 0, 0};
      poll(&none, 1, 10);
    }
    char buffer[kChunk];
    for (;;) {
      int n = SSL_read(ssl, buffer, sizeof buffer);
      if (n <= 0) return;
      if (std::string(buffer, static_cast<size_t>(n)) != Pattern(received, static_cast<size_t>(n))) inOrder = false;
      received += static_cast<size_t>(n);
    }
  });
  CSslNetworkFactory factory;
  RegisterTestRoot(factory);
  ClientAttempt attempt = ConnectThrough(factory, peer.Location());
  ASSERT_NE(nullptr, attempt.channel) << attempt.error;
  CChannel* channel = attempt.channel.get();
  int small = 8192;
  setsockopt(channel->GetId(), SOL_SOCKET, SO_SNDBUF, &small, sizeof small);

  size_t sent = 0;
  std::string chunk = Pattern(sent, kChunk);
  int n;
  while ((n = channel->Write(static_cast<int>(kChunk), chunk.data())) > 0) {
    ASSERT_EQ(static_cast<int>(kChunk), n);
    sent += kChunk;
    chunk = Pattern(sent, kChunk);
  }
  ASSERT_EQ(0, n) << "a write that cannot proceed is not a failure";
  go = true;
  for (int more = 0; more < 8; ++more) {
    std::vector<char> moved(chunk.begin(), chunk.end());  // same bytes, another address
    for (;;) {
      n = channel->Write(static_cast<int>(moved.size()), moved.data());
      if (n != 0) break;
      pollfd entry = {channel->GetId(), POLLOUT, 0};
      ASSERT_GT(poll(&entry, 1, kSafetyMs), 0);
    }
    ASSERT_EQ(static_cast<int>(kChunk), n);
    sent += kChunk;
    chunk = Pattern(sent, kChunk);
  }
  attempt.channel.reset();  // the peer reads to the end of the connection
  peer.Join();
  EXPECT_EQ(sent, received.load());
  EXPECT_TRUE(inOrder);
}

// Writing into a connection whose sending side is shut must fail, not raise SIGPIPE in the
// writing thread: the application's threads never block it.
TEST(SslChannel, WriteOnBrokenConnectionRaisesNoSignal) {
  wuxtest::ChildResult result = wuxtest::RunInChild([] {
    signal(SIGPIPE, SIG_DFL);
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_UNBLOCK, &pipe, nullptr);
    TlsPeer peer(ServerOptions(), [](SSL*, int, const std::atomic<bool>&) {});
    CSslNetworkFactory factory;
    RegisterTestRoot(factory);
    ClientAttempt attempt = ConnectThrough(factory, peer.Location());
    if (attempt.channel == nullptr) {
      printf("no channel: %s\n", attempt.error.c_str());
      return;
    }
    shutdown(attempt.channel->GetId(), SHUT_WR);
    printf("write=%d\n", attempt.channel->Write(5, "hello"));
  });
  EXPECT_TRUE(result.exited) << "ended by signal " << result.status;
  EXPECT_EQ("write=-1\n", result.out) << result.err;
}

// Destroying a channel closes its socket.
TEST(SslChannel, DestructionClosesTheSocket) {
  std::atomic<int> peerRead{1};
  TlsPeer peer(ServerOptions(), [&](SSL* ssl, int socket, const std::atomic<bool>&) {
    if (ssl == nullptr) return;
    char byte;
    peerRead = static_cast<int>(recv(socket, &byte, 1, 0));
  });
  CSslNetworkFactory factory;
  RegisterTestRoot(factory);
  ClientAttempt attempt = ConnectThrough(factory, peer.Location());
  ASSERT_NE(nullptr, attempt.channel) << attempt.error;
  attempt.channel.reset();
  peer.Join();
  EXPECT_EQ(0, peerRead.load()) << "the peer sees the end of the stream and no closure alert";
}

}  // namespace
