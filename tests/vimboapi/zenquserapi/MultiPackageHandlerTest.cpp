// Multicast market data of a whole engine from the test multicast sender, the heartbeat
// watch driven through its seam, and the delta packages of the depth store.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ftdprotocol/FtdcPackage.h"
#include "support/CallbackLog.h"
#include "support/TempDir.h"
#include "support/UdpProbe.h"
#include "testfront/TestFront.h"
#include "testfront/TestMulticastSender.h"
#include "vimboapi/zenquserapi/EngineTestSupport.h"
#include "vimboapi/zenquserapi/MultiPackageHandler.h"
#include "vimboapi/zenquserapi/TopicDepthMarketDataStorage.h"
#include "vimboapi/zenquserapi/TopicsFiles.h"

namespace {

using namespace enginetest;

// Logs each callback as one line in arrival order, with depth data shown by instrument and volume,
// and keeps a copy of every depth record in records under m_Mutex; the sequence numbers of the
// brackets are not logged.
class MarketSpi : public CZenqFtdcUserSpi {
 public:
  void OnFrontConnected() override { Record("connected"); }
  void OnHeartBeatWarning(int lapse) override { Record("warning " + std::to_string(lapse)); }
  void OnPackageStart(int topic, int) override { Record("start " + std::to_string(topic)); }
  void OnPackageEnd(int topic, int) override { Record("end " + std::to_string(topic)); }
  void OnRtnDepthMarketData(CFTDZenqDepthMarketDataField* data) override {
    Record("depth " + std::string(data->InstrumentID) + " " + std::to_string(data->Volume));
    std::lock_guard<std::mutex> lock(m_Mutex);
    records.push_back(*data);
  }
  bool WaitForEvents(size_t count, int timeoutMs = 5000) { return m_Log.WaitFor("", count, timeoutMs); }
  std::vector<std::string> Events() { return m_Log.Lines(); }
  std::vector<CFTDZenqDepthMarketDataField> records;

 private:
  void Record(const std::string& event) { m_Log.Add(event); }
  std::mutex m_Mutex;  // guards records
  wuxtest::CallbackLog m_Log;
};

// Only the instrument id and the volume are set; the id must be shorter than InstrumentID.
CFTDZenqDepthMarketDataField Depth(const char* id, int32_t volume) {
  CFTDZenqDepthMarketDataField r;
  std::strcpy(r.InstrumentID, id);
  r.Volume = volume;
  return r;
}

class MultiChannel : public ::testing::Test {
 protected:
  void SetUp() override {
    // Without loopback multicast the test is skipped before an engine exists, which is why
    // TearDown checks engine_ for null.
    group_ = wuxtest::ProcessGroup(93);
    if (!wuxtest::LoopbackMulticastWorks(group_)) GTEST_SKIP() << "no IPv4 multicast on the loopback interface here";
    engine_ = MakeEngine(dir_.Path() + "/", "MduserApi");
    engine_->RegisterSpi(&spi_);
  }
  void TearDown() override {
    if (engine_ != nullptr) engine_->Release();
  }
  // A fresh port on each call, so two calls give two separate multicast fronts on the same group.
  std::string Location() {
    int port = wuxtest::FreePortPair();
    return "multi://127.0.0.1@" + group_ + ":" + std::to_string(port);
  }

  wuxtest::TempDir dir_;
  std::string group_;
  MarketSpi spi_;
  CFtdcUserApiImplBase* engine_ = nullptr;
};

TEST_F(MultiChannel, SnapshotsAreDeliveredUnderTheirTopicAndOthersIgnored) {
  std::string location = Location();
  CTestMulticastSender sender(location);
  engine_->RegisterMultiChannelFront(location.c_str());  // not enabled: nothing
  EXPECT_EQ(engine_->GetMultiChannel(), nullptr);
  engine_->EnableMultiChannel(true);
  engine_->RegisterMultiChannelFront(location.c_str());
  engine_->Init();
  // The two single-record packages go out before the snapshot, yet the expected list holds only
  // the snapshot's start, depths and end, so neither of them reaches the callback object.
  CFTDZenqDepthMarketDataField delta = Depth("cu2601", 1);
  ASSERT_TRUE(sender.SendPackage(TTestPackage(0x5070, 0).Add(delta), 5));
  ASSERT_TRUE(sender.SendPackage(TTestPackage(0x5076, 0).Add(delta), 5));
  ASSERT_TRUE(sender.SendSnapshot(5, {Depth("cu2601", 7), Depth("al2601", 8)}));
  ASSERT_TRUE(spi_.WaitForEvents(4));
  std::vector<std::string> expected = {"start 5", "depth cu2601 7", "depth al2601 8", "end 5"};
  EXPECT_EQ(spi_.Events(), expected);
}

TEST_F(MultiChannel, SilenceRaisesTheWarningEveryCycleOnTheSeam) {
  std::string location = Location();
  CTestMulticastSender sender(location);
  engine_->EnableMultiChannel(true);
  engine_->RegisterMultiChannelFront(location.c_str());
  engine_->Init();
  CMDMultiPackageHandler* handler = engine_->GetMultiChannel();
  ASSERT_NE(handler, nullptr);
  // The engine has no trading front, so no connected event comes: the snapshot gives events 0 to
  // 2, and the warnings follow as events 3 and 4.
  ASSERT_TRUE(sender.SendHeartbeat());
  // Wait until the heartbeat has been read, by a snapshot sent after it.
  ASSERT_TRUE(sender.SendSnapshot(3, {Depth("x", 1)}));
  ASSERT_TRUE(spi_.WaitForEvents(3));
  handler->RunHeartbeatCheck();  // packages came in this cycle: no warning
  handler->RunHeartbeatCheck();  // a cycle of silence
  handler->RunHeartbeatCheck();  // and another
  // The five events include one warning for each of the two silent cycles; the size check shows
  // that the first check, after traffic, raised none.
  ASSERT_TRUE(spi_.WaitForEvents(5));
  std::vector<std::string> events = spi_.Events();
  EXPECT_EQ(events[3], "warning 60000");
  EXPECT_EQ(events[4], "warning 60000");
  EXPECT_EQ(events.size(), 5u);
}

TEST_F(MultiChannel, ASecondFrontReplacesTheFirstSession) {
  std::string first = Location();
  std::string second = Location();
  CTestMulticastSender oldSender(first);
  CTestMulticastSender newSender(second);
  engine_->EnableMultiChannel(true);
  engine_->EnableMultiChannel(true);  // still one handler
  // Taken before any front is registered, to show that registering fronts does not replace the
  // handler.
  CMDMultiPackageHandler* handler = engine_->GetMultiChannel();
  engine_->RegisterMultiChannelFront(first.c_str());
  engine_->RegisterMultiChannelFront(second.c_str());
  EXPECT_EQ(engine_->GetMultiChannel(), handler);
  engine_->Init();
  ASSERT_TRUE(oldSender.SendSnapshot(1, {Depth("old", 1)}));
  ASSERT_TRUE(newSender.SendSnapshot(2, {Depth("new", 2)}));
  ASSERT_TRUE(spi_.WaitForEvents(3));
  // Gives the old sender's packages time to arrive, so their absence is checked rather than raced.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  std::vector<std::string> expected = {"start 2", "depth new 2", "end 2"};
  EXPECT_EQ(spi_.Events(), expected);
}

// Fronts registered from the application's thread after Init, while the engine runs a
// session with its trading front: the first delivers, the replacement takes its place
// (the thread sanitizer build checks that the sessions are made and closed on the
// reactor thread only).
TEST_F(MultiChannel, FrontsRegisteredAfterInitOnAConnectedEngine) {
  CTestFront front;
  std::string first = Location();
  std::string second = Location();
  CTestMulticastSender oldSender(first);
  CTestMulticastSender newSender(second);
  engine_->RegisterFront(front.Location().c_str());
  engine_->Init();
  // Waits for the connected event and for the front to see the session live before any multicast
  // front is added.
  ASSERT_TRUE(spi_.WaitForEvents(1, 20000));
  ASSERT_TRUE(front.WaitForLive(1, 20000));
  engine_->EnableMultiChannel(true);
  engine_->RegisterMultiChannelFront(first.c_str());
  ASSERT_TRUE(oldSender.SendSnapshot(1, {Depth("old", 1)}));
  // Four events are connected plus the first snapshot's start, depth and end; waiting here puts
  // the replacement after the first session has delivered.
  ASSERT_TRUE(spi_.WaitForEvents(4, 20000));
  engine_->RegisterMultiChannelFront(second.c_str());
  // The first session is closed by now: what its sender sends reaches nobody.
  ASSERT_TRUE(oldSender.SendSnapshot(1, {Depth("old", 2)}));
  ASSERT_TRUE(newSender.SendSnapshot(2, {Depth("new", 3)}));
  ASSERT_TRUE(newSender.SendSnapshot(2, {Depth("new", 4)}));
  // Ten events are the four before plus two snapshots of three events each from the new sender; a
  // depth old 2 line would break the list.
  ASSERT_TRUE(spi_.WaitForEvents(10, 20000));
  std::vector<std::string> expected = {"connected", "start 1", "depth old 1", "end 1", "start 2",
                                       "depth new 3", "end 2", "start 2", "depth new 4", "end 2"};
  EXPECT_EQ(spi_.Events(), expected);
  // Replacing the multicast session leaves the single connection to the trading front in place.
  EXPECT_EQ(front.ConnectionCount(), 1);
}

// A delta package through the store: bracketed, each field merged and delivered.
TEST(DepthDeltaPackage, MergedRecordsBracketedByThePackage) {
  topicstest::StartFramework();
  CTopicDepthMarketDataStorage store;
  // Before the delta arrives, the store holds cu2601 under topic 3 with volume 0x10FF.
  store.UpdateDepthMarketData(Depth("cu2601", 0x10FF), 3);
  CFTDCPackage package;
  package.ConstructAllocate(4000, 100);
  package.PreparePackage(0x5070, FTDC_CHAIN_LAST)->SetSequenceNumber(9);
  const CFieldDescribe& d = CFTDZenqDepthMarketDataField::m_Describe;
  CFTDZenqDepthMarketDataField delta = Depth("cu2601", 1);
  d.StructToStream(&delta, package.AddField(d.m_FieldID, static_cast<uint16_t>(d.m_nStreamSize)), false);
  // A field of another kind sits between the two depth fields: it gives no callback and does not
  // stop the depth field after it.
  CFTDZenqDisseminationField other;
  const CFieldDescribe& o = CFTDZenqDisseminationField::m_Describe;
  o.StructToStream(&other, package.AddField(o.m_FieldID, static_cast<uint16_t>(o.m_nStreamSize)), false);
  // An instrument the store does not hold yet, delivered with the volume it was sent with.
  CFTDZenqDepthMarketDataField fresh = Depth("ag2602", 4);
  d.StructToStream(&fresh, package.AddField(d.m_FieldID, static_cast<uint16_t>(d.m_nStreamSize)), false);
  package.MakePackage();

  MarketSpi spi;
  // Handled on this thread, so the events can be read straight after without waiting.
  store.HandleDeltaMarketData(&package, 3, &spi);
  // The merged cu2601 volume is 0x1000, which is neither the 0x10FF held nor the 1 sent.
  std::vector<std::string> expected = {"start 3", "depth cu2601 " + std::to_string(0x1000), "depth ag2602 4",
                                       "end 3"};
  EXPECT_EQ(spi.Events(), expected);
  // Without a callback object the store still moves.
  store.HandleDeltaMarketData(&package, 3, nullptr);
  // The same delta merged again onto 0x1000 leaves 0x1001.
  EXPECT_EQ(store.Find(3, "cu2601")->Field.Volume, 0x1001);
}

}  // namespace
