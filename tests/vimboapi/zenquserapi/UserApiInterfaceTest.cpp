// The two engine interfaces: their slots, reached through the table of virtual operations
// as the public interfaces reach them, and the generated headers against their table.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <type_traits>

#include "support/GeneratorCheck.h"
#include "support/TempDir.h"
#include "vimboapi/zenquserapi/EngineTestSupport.h"
#include "vimboapi/zenquserapi/ZenqFtdcUserApi.h"

namespace {

using namespace tavir_wux;

// An engine stand-in whose every operation records its own slot.
class SlotRecorder : public CZenqFtdcUserApi {
 public:
  int m_nSlot = -1;
  int m_nRequestID = 0;
  const void* m_pRecord = nullptr;

#define USERAPI_OPERATION(slot, R, name, types) \
  R name types override {                       \
    m_nSlot = slot;                             \
    using Result = R;                           \
    return Result();                            \
  }
#define USERAPI_REQUEST(slot, name, tid, record, flow, mode) \
  int name(record* pRecord, int nRequestID) override {      \
    m_nSlot = slot;                                         \
    m_pRecord = pRecord;                                    \
    m_nRequestID = nRequestID;                              \
    return -slot;                                           \
  }
#include "UserApiTable.inc"
};

class CallbackRecorder : public CZenqFtdcUserSpi {
 public:
  std::string m_Called;
  const void* m_pRecord = nullptr;
  int m_nRequestID = 0;
  bool m_bIsLast = false;

  void OnFrontConnected() override { m_Called = "OnFrontConnected"; }
  void OnRspOrderInsert(CFTDZenqInputOrderField* pInputOrder, CFTDZenqRspInfoField*, int nRequestID,
                        bool bIsLast) override {
    m_Called = "OnRspOrderInsert";
    m_pRecord = pInputOrder;
    m_nRequestID = nRequestID;
    m_bIsLast = bIsLast;
  }
  void OnRspQryExecOrder(CFTDZenqExecOrderField* pExecOrder, CFTDZenqRspInfoField*, int nRequestID,
                         bool bIsLast) override {
    m_Called = "OnRspQryExecOrder";
    m_pRecord = pExecOrder;
    m_nRequestID = nRequestID;
    m_bIsLast = bIsLast;
  }
};

// The entry at a slot of an object's table of virtual operations, as a plain function
// that takes the object first (the calling convention of this platform's virtual calls).
template <typename Function>
Function SlotOf(void* object, int slot) {
  void** table = *static_cast<void***>(object);
  return reinterpret_cast<Function>(table[slot]);
}

TEST(UserApiInterface, SlotsReachTheirOperations) {
  SlotRecorder engine;
  CZenqFtdcUserApi* api = &engine;

  SlotOf<void (*)(CZenqFtdcUserApi*)>(api, 0)(api);
  EXPECT_EQ(engine.m_nSlot, 0);  // Release

  CFTDZenqInputOrderField order{};
  int result = SlotOf<int (*)(CZenqFtdcUserApi*, CFTDZenqInputOrderField*, int)>(api, 33)(api, &order, 4711);
  EXPECT_EQ(engine.m_nSlot, 33);  // ReqOrderInsert
  EXPECT_EQ(result, -33);
  EXPECT_EQ(engine.m_pRecord, &order);
  EXPECT_EQ(engine.m_nRequestID, 4711);

  CFTDZenqQryExecOrderField query{};
  result = SlotOf<int (*)(CZenqFtdcUserApi*, CFTDZenqQryExecOrderField*, int)>(api, 124)(api, &query, -5);
  EXPECT_EQ(engine.m_nSlot, 124);  // ReqQryExecOrder, the last slot
  EXPECT_EQ(engine.m_pRecord, &query);
  EXPECT_EQ(engine.m_nRequestID, -5);
}

// The engine continues the request interface's table: the dispatcher at 125 and the local
// system information request at 126, reached through the interface's pointer as the
// public libraries reach them.
class EngineSlotProbe : public CFtdcUserApiImpl {
 public:
  explicit EngineSlotProbe(const std::string& flowPath)
      : CFtdcUserApiImpl(flowPath.c_str(), "TraderApi", new CSelectReactor(false), false) {}
  void DispatchPackage(CFTDCPackage* package, uint16_t topic) override {
    m_pDispatched = package;
    m_nTopic = topic;
  }
  bool ReqDSSubmitLocalSystemInfo(int nRequestID) override {
    m_nSubmitRequestID = nRequestID;
    return true;
  }
  CFTDCPackage* m_pDispatched = nullptr;
  int m_nTopic = -1;
  int m_nSubmitRequestID = 0;
};

TEST(UserApiInterface, EngineSlotsAfterTheInterface) {
  wuxtest::TempDir dir;
  enginetest::StartUp();
  EngineSlotProbe* probe = new EngineSlotProbe(dir.Path() + "/");
  CZenqFtdcUserApi* api = probe;

  CFTDCPackage package;
  SlotOf<void (*)(CZenqFtdcUserApi*, CFTDCPackage*, uint16_t)>(api, 125)(api, &package, 7);
  EXPECT_EQ(probe->m_pDispatched, &package);
  EXPECT_EQ(probe->m_nTopic, 7);

  bool sent = SlotOf<bool (*)(CZenqFtdcUserApi*, int)>(api, 126)(api, 31);
  EXPECT_TRUE(sent);
  EXPECT_EQ(probe->m_nSubmitRequestID, 31);
  api->Release();
}

TEST(UserApiInterface, CallbackSlotsReachTheirCallbacks) {
  CallbackRecorder recorder;
  CZenqFtdcUserSpi* spi = &recorder;

  SlotOf<void (*)(CZenqFtdcUserSpi*)>(spi, 0)(spi);
  EXPECT_EQ(recorder.m_Called, "OnFrontConnected");

  CFTDZenqInputOrderField order{};
  SlotOf<void (*)(CZenqFtdcUserSpi*, CFTDZenqInputOrderField*, CFTDZenqRspInfoField*, int, bool)>(spi, 15)(
      spi, &order, nullptr, 8, true);
  EXPECT_EQ(recorder.m_Called, "OnRspOrderInsert");
  EXPECT_EQ(recorder.m_pRecord, &order);
  EXPECT_EQ(recorder.m_nRequestID, 8);
  EXPECT_TRUE(recorder.m_bIsLast);

  CFTDZenqExecOrderField exec{};
  SlotOf<void (*)(CZenqFtdcUserSpi*, CFTDZenqExecOrderField*, CFTDZenqRspInfoField*, int, bool)>(spi, 172)(
      spi, &exec, nullptr, 9, false);
  EXPECT_EQ(recorder.m_Called, "OnRspQryExecOrder");
  EXPECT_EQ(recorder.m_pRecord, &exec);
  EXPECT_FALSE(recorder.m_bIsLast);

  // A slot the recorder does not override keeps its empty body.
  recorder.m_Called.clear();
  SlotOf<void (*)(CZenqFtdcUserSpi*, int)>(spi, 2)(spi, 0x1001);
  EXPECT_EQ(recorder.m_Called, "");
}

// Neither interface can be deleted through its pointer: an engine ends with Release and
// the callback object belongs to whoever registered it.
static_assert(std::is_abstract<CZenqFtdcUserApi>::value, "every request operation is pure");
static_assert(!std::is_destructible<CZenqFtdcUserApi>::value, "an engine is never deleted through the interface");
static_assert(!std::has_virtual_destructor<CZenqFtdcUserApi>::value, "no destructor in the table");
static_assert(!std::is_abstract<CZenqFtdcUserSpi>::value, "every callback has a body");
static_assert(!std::is_destructible<CZenqFtdcUserSpi>::value, "the engine never deletes its callback object");
static_assert(!std::has_virtual_destructor<CZenqFtdcUserSpi>::value, "no destructor in the table");

TEST(UserApiInterface, GeneratedSourcesMatchTheTable) {
  if (!wuxtest::HavePython()) {
    GTEST_SKIP() << "python3 is not available";
  }
  std::string output;
  EXPECT_EQ(wuxtest::RunGeneratorCheck(wuxtest::SourceDir(), "tools/userapi/generate.py", &output), 0) << output;
}

}  // namespace
