// Soak: a private topic subscribed in resume mode while the front pushes numbered returns
// and drops the connection at random moments; after every reconnection the engine logs in
// with its count and the front resumes after it. Every return must arrive exactly once and
// in order. WUX_SOAK_DROPS sets the number of drops (50 by default, the CI form; the long
// form is 1000); WUX_SOAK_SEED the random seed. Bounded: each wait is bounded, and the
// whole run stops after WUX_SOAK_SECONDS (120 by default).
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "support/TempDir.h"
#include "testfront/TestFront.h"
#include "vimboapi/zenquserapi/EngineTestSupport.h"

namespace {

using namespace enginetest;

const uint32_t kTidUserLogin = 0x5001;
const uint32_t kTidRspUserLogin = 0x5002;
const uint32_t kTidRtnTrade = 0x5032;
const uint16_t kPrivateTopic = 2;

int EnvInt(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? std::atoi(value) : fallback;
}

// Counts connections and checks every private return as it comes: the sequence numbers
// of the bracket and the record's own number must both be the next one.
class SoakSpi : public CZenqFtdcUserSpi {
 public:
  void OnFrontConnected() override {
    std::lock_guard<std::mutex> lock(m_Mutex);
    ++connections;
    m_Changed.notify_all();
  }
  void OnPackageStart(int topic, int sequenceNo) override {
    if (topic == kPrivateTopic) m_nBracket = sequenceNo;
  }
  void OnRtnTrade(CFTDZenqTradeField* trade) override {
    std::lock_guard<std::mutex> lock(m_Mutex);
    const int number = std::atoi(trade->TradeID);
    if (number != received + 1 || m_nBracket != number) ++outOfOrder;
    received = number > received ? number : received;
    ++deliveries;
    m_Changed.notify_all();
  }
  template <class Pred>
  bool WaitUntil(Pred done, int timeoutMs) {
    std::unique_lock<std::mutex> lock(m_Mutex);
    return m_Changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), done);
  }

  int connections = 0;  // under m_Mutex
  int received = 0;     // highest number delivered
  int deliveries = 0;   // every delivery, duplicates included
  int outOfOrder = 0;

 private:
  std::mutex m_Mutex;
  std::condition_variable m_Changed;
  int m_nBracket = 0;  // reactor thread only
};

TEST(TopicResumeSoak, EveryReturnExactlyOnceAndInOrderAcrossDrops) {
  const int drops = EnvInt("WUX_SOAK_DROPS", 50);
  const unsigned seed = static_cast<unsigned>(EnvInt("WUX_SOAK_SEED", 20261214));
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(EnvInt("WUX_SOAK_SECONDS", 120));
  std::mt19937 random(seed);

  wuxtest::TempDir dir;
  CTestFront front;
  front.CreateTopic(kPrivateTopic);
  CFTDZenqRspUserLoginField rsp;
  std::strcpy(rsp.TradingDay, "20261214");
  CFTDZenqRspInfoField info;
  front.Answer(kTidUserLogin, {TTestPackage(kTidRspUserLogin, 0).Add(rsp).Add(info)});

  SoakSpi spi;
  CFtdcUserApiImplBase* engine = MakeEngine(dir.Path() + "/", "TraderApi");
  engine->SetReconnectDelay(1);
  engine->RegisterSpi(&spi);
  engine->RegisterFront(front.Location().c_str());
  engine->SubscribePrivateTopic(1);
  engine->Init();

  CFTDZenqReqUserLoginField login;
  std::strcpy(login.UserID, "soak");
  std::strcpy(login.Password, "pw");
  int pushed = 0;
  int done = 0;
  const auto start = std::chrono::steady_clock::now();
  for (; done < drops && std::chrono::steady_clock::now() < deadline; ++done) {
    ASSERT_TRUE(spi.WaitUntil([&] { return spi.connections > done; }, 5000)) << "drop " << done;
    // The engine may hear of its connection before the front has counted it.
    ASSERT_TRUE(front.WaitForConnections(done + 1)) << "drop " << done;
    ASSERT_EQ(0, engine->ReqUserLogin(&login, done));
    // Some returns, then the drop at a random moment: before the login is answered, in
    // the middle of the returns, or after they were read.
    int count = static_cast<int>(random() % 20);
    for (int i = 0; i < count; ++i) {
      CFTDZenqTradeField trade;
      std::snprintf(trade.TradeID, sizeof(trade.TradeID), "%d", ++pushed);
      front.PushTopic(TTestPackage(kTidRtnTrade, kPrivateTopic).Add(trade));
    }
    int pause = static_cast<int>(random() % 4);
    if (pause > 0) std::this_thread::sleep_for(std::chrono::microseconds(200 * pause));
    ASSERT_TRUE(front.Disconnect(done + 1)) << "drop " << done;
  }
  // The last connection takes everything left.
  ASSERT_TRUE(spi.WaitUntil([&] { return spi.connections > done; }, 5000));
  ASSERT_EQ(0, engine->ReqUserLogin(&login, done));
  ASSERT_TRUE(spi.WaitUntil([&] { return spi.received >= pushed; }, 10000));
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  engine->Release();

  std::printf("soak: %d drops, %d returns pushed, %d delivered, %d out of order, %d connections, %.2f s\n", done,
              pushed, spi.deliveries, spi.outOfOrder, spi.connections, seconds);
  EXPECT_EQ(done, drops) << "the time bound ended the run early";
  EXPECT_EQ(spi.received, pushed);
  EXPECT_EQ(spi.deliveries, pushed);
  EXPECT_EQ(spi.outOfOrder, 0);
}

}  // namespace
