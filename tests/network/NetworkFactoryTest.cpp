/*
 * Tests the chain of network factories that turns a service name into a server, a client or a
 * connected channel. Each stub factory serves one channel name and records in a shared Journal
 * every name it is offered. Names a stub does not serve go to the base class, which passes them on
 * along the chain. Register puts each new factory at the head, so the factory registered last is
 * asked first. A name no factory serves ends the process, so that case is checked in a child
 * process.
 */
#include "network/NetworkFactory.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "network/Channel.h"
#include "network/ClientBase.h"
#include "network/ServerBase.h"
#include "network/ServiceName.h"
#include "support/ChildProcess.h"

using namespace tavir_wux;

namespace {

class NullChannel : public CChannel {
 public:
  // Has no descriptor, and each hook reports success without doing anything.
  NullChannel() : CChannel(CHANNEL_STREAM, -1) {}
  ~NullChannel() override { Disconnect(); }

 protected:
  int ReadImp(int, char*) override { return 0; }
  int WriteImp(int, const char*) override { return 0; }
  bool AvailableImp() override { return true; }
  bool DisconnectImp() override { return false; }
  bool CheckConnectionImp() override { return true; }
};

struct Journal {
  std::vector<std::string> asked;  // factory names in the order they were offered a name
  // Counts StubClient destructions, showing that Connect deletes its client whether it succeeds or
  // fails.
  int clientsDestroyed = 0;
};

class StubClient : public CClientBase {
 public:
  StubClient(Journal* journal, bool succeed) : m_pJournal(journal), m_bSucceed(succeed) {}
  ~StubClient() override { ++m_pJournal->clientsDestroyed; }
  // Returns a new channel owned by the caller, or null with m_pLastError set when the stub is
  // built to fail.
  CChannel* Connect(CServiceName*) override {
    if (m_bSucceed) return new NullChannel();
    m_pLastError = "refused";
    return nullptr;
  }

 private:
  Journal* m_pJournal;
  bool m_bSucceed;
};

class StubServer : public CServerBase {
 public:
  explicit StubServer(CServiceName* name) : CServerBase(name) {}
  CChannel* Accept() override { return nullptr; }
  int GetId() override { return -1; }
};

// Serves one channel name, as the real factories do, and notes every name offered.
class StubFactory : public CNetworkFactory {
 public:
  StubFactory(const char* channel, Journal* journal, bool succeed = true)
      : m_pChannel(channel), m_pJournal(journal), m_bSucceed(succeed) {}
  CServerBase* CreateServer(CServiceName* name) override {
    m_pJournal->asked.push_back(m_pChannel);
    // Serves only an exact, case-sensitive match of its own channel name; any other name goes to
    // the base class.
    if (strcmp(name->GetChannel(), m_pChannel) == 0) return new StubServer(name);
    return CNetworkFactory::CreateServer(name);
  }
  CClientBase* CreateClient(CServiceName* name) override {
    m_pJournal->asked.push_back(m_pChannel);
    if (strcmp(name->GetChannel(), m_pChannel) == 0) return new StubClient(m_pJournal, m_bSucceed);
    return CNetworkFactory::CreateClient(name);
  }

 private:
  const char* m_pChannel;
  Journal* m_pJournal;
  bool m_bSucceed;
};

// Registers the four channel names in the start-up's order, so "multi" heads the chain.
class FactoryChain : public ::testing::Test {
 protected:
  // Resetting first drops factories registered by earlier tests; ssl is registered first and multi
  // last.
  void SetUp() override {
    CNetworkFactory::ResetChain();
    CNetworkFactory::Register(&ssl);
    CNetworkFactory::Register(&tcp);
    CNetworkFactory::Register(&udp);
    CNetworkFactory::Register(&multi);
  }
  // The factory members are destroyed after TearDown, so the chain is emptied before the objects
  // it points to go away.
  void TearDown() override { CNetworkFactory::ResetChain(); }

  Journal journal;
  StubFactory ssl{"ssl", &journal};
  // Clients from the tcp factory fail to connect.
  StubFactory tcp{"tcp", &journal, false};
  StubFactory udp{"udp", &journal};
  StubFactory multi{"multi", &journal};
};

}  // namespace

TEST(NetworkFactory, EmptyChainHeadIsTheDefaultFactory) {
  CNetworkFactory::ResetChain();
  // After ResetChain, the head is a default factory with nothing after it, and GetInstance returns
  // that same factory each time.
  CNetworkFactory* head = CNetworkFactory::GetInstance();
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(head->GetNext(), nullptr);
  EXPECT_EQ(CNetworkFactory::GetInstance(), head);
}

TEST_F(FactoryChain, NameIsOfferedFromTheHeadUntilOneServesIt) {
  struct Case {
    const char* location;
    std::vector<std::string> asked;
  };
  // Each row lists the factories asked, in order; ssl, registered first, is reached only after the
  // three later factories pass the name on.
  const Case cases[] = {
      {"multi://127.0.0.1@239.1.1.1:5000", {"multi"}},
      {"udp://127.0.0.1:5000", {"multi", "udp"}},
      {"ssl://127.0.0.1:5000", {"multi", "udp", "tcp", "ssl"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.location);
    CServiceName name(c.location);
    journal.asked.clear();
    CServerBase* server = CNetworkFactory::GetInstance()->CreateServer(&name);
    ASSERT_NE(server, nullptr);
    EXPECT_EQ(journal.asked, c.asked);
    delete server;
    journal.asked.clear();
    CClientBase* client = CNetworkFactory::GetInstance()->CreateClient(&name);
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(journal.asked, c.asked);
    delete client;
  }
}

TEST_F(FactoryChain, ConnectDestroysTheConnectorAndReturnsItsChannel) {
  CServiceName good("udp://127.0.0.1:5000");
  // The udp client connects; Connect deletes the client and hands its channel to the caller.
  CChannel* channel = CNetworkFactory::GetInstance()->Connect(&good);
  ASSERT_NE(channel, nullptr);
  EXPECT_EQ(journal.clientsDestroyed, 1);
  delete channel;

  CServiceName refused("tcp://127.0.0.1:5000");
  // The tcp client refuses, so Connect returns null and still deletes the client.
  EXPECT_EQ(CNetworkFactory::GetInstance()->Connect(&refused), nullptr);
  EXPECT_EQ(journal.clientsDestroyed, 2);
}

TEST_F(FactoryChain, NameNoFactoryServesStopsTheProcess) {
  // Channel names are compared byte for byte; a location without "://" is all channel.
  const char* locations[] = {"TCP://127.0.0.1:80", "127.0.0.1", "http://127.0.0.1:80"};
  for (const char* location : locations) {
    SCOPED_TRACE(location);
    for (int call = 0; call < 3; ++call) {
      // Each call runs in a child process, so ending the process does not end the test; the printf
      // shows if the call returned instead.
      wuxtest::ChildResult r = wuxtest::RunInChild([&] {
        CServiceName name(location);
        CNetworkFactory* head = CNetworkFactory::GetInstance();
        if (call == 0) head->Connect(&name);
        if (call == 1) head->CreateClient(&name);
        if (call == 2) head->CreateServer(&name);
        printf("not stopped\n");
      });
      EXPECT_TRUE(r.exited);
      EXPECT_NE(r.status, 0);
      EXPECT_NE(r.out.find("RuntimeError:Unknown channel in CServiceName in line "), std::string::npos) << r.out;
      EXPECT_NE(r.out.find(" of file source/network/NetworkFactory\n"), std::string::npos) << r.out;
      EXPECT_EQ(r.out.find("not stopped"), std::string::npos);
    }
  }
}
