// Test support for the request and handler tables: records filled with a pattern from
// their description, and a callback object that records every response, return,
// error-return and bracket call it receives. Callbacks arrive on the reactor thread; the
// test reads and waits from its own.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "ftdfield/FtdData.h"
#include "vimboapi/zenquserapi/ZenqFtdcUserSpi.h"

namespace enginetest {

using namespace tavir_wux;

// Every member of record set from seed: texts of letters filling all but their last
// byte, one-character members a letter, numbers that differ per member and per seed
// (negative ones included).
inline void FillRecord(const CFieldDescribe& describe, void* record, int seed) {
  char* base = static_cast<char*>(record);
  for (int m = 0; m < describe.m_nMemberCount; ++m) {
    const TFieldMember& member = describe.m_Members[m];
    char* at = base + member.m_nStructOffset;
    switch (member.m_nType) {
      case MT_CHARS: {
        int letters = member.m_nSize == 1 ? 1 : member.m_nSize - 1;
        for (int i = 0; i < letters; ++i) at[i] = static_cast<char>('A' + (seed + m + i) % 26);
        if (member.m_nSize > 1) at[letters] = '\0';
        break;
      }
      case MT_INT32: {
        int32_t value = (seed * 100 + m) * ((m % 2) != 0 ? -1 : 1);
        memcpy(at, &value, sizeof value);
        break;
      }
      case MT_DOUBLE: {
        double value = seed + m * 0.25;
        memcpy(at, &value, sizeof value);
        break;
      }
    }
  }
}

template <class T>
T Filled(int seed) {
  T record;
  FillRecord(T::m_Describe, &record, seed);
  return record;
}

// The image of a record, for comparison (records are all zero when constructed, so the
// padding compares equal too).
template <class T>
std::string Image(const T& record) {
  return std::string(reinterpret_cast<const char*>(&record), sizeof(T));
}

// One call the callback object received.
struct TCall {
  std::string name;
  bool hasRecord = false;
  std::string record;  // the record's image while the call ran
  bool hasInfo = false;
  int errorId = 0;
  std::string errorMsg;
  int requestId = 0;
  bool last = false;
  int topic = 0;  // OnPackageStart and OnPackageEnd
  int sequenceNo = 0;
};

class CallRecorder : public CZenqFtdcUserSpi {
 public:
  void OnFrontConnected() override { Add(Named("OnFrontConnected")); }
  void OnQryFrontConnected() override { Add(Named("OnQryFrontConnected")); }
  void OnPackageStart(int nTopicID, int nSequenceNo) override { Add(Bracket("OnPackageStart", nTopicID, nSequenceNo)); }
  void OnPackageEnd(int nTopicID, int nSequenceNo) override { Add(Bracket("OnPackageEnd", nTopicID, nSequenceNo)); }

#define USERSPI_RESPONSE(slot, name, tid, T, mode)                                           \
  void name(T* pRecord, CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override { \
    Add(Call(#name, pRecord, sizeof(T), pRspInfo, nRequestID, bIsLast));                   \
  }
#define USERSPI_INFO(slot, name, tid)                                           \
  void name(CFTDZenqRspInfoField* pRspInfo, int nRequestID, bool bIsLast) override { \
    Add(Call(#name, nullptr, 0, pRspInfo, nRequestID, bIsLast));               \
  }
#define USERSPI_RETURN(slot, name, tid, T, mode) \
  void name(T* pRecord) override { Add(Call(#name, pRecord, sizeof(T), nullptr, 0, false)); }
#define USERSPI_ERROR_RETURN(slot, name, tid, T) \
  void name(T* pRecord, CFTDZenqRspInfoField* pRspInfo) override { Add(Call(#name, pRecord, sizeof(T), pRspInfo, 0, false)); }
#include "UserApiTable.inc"

  // Waits until at least count calls were recorded; false on time-out.
  bool WaitForCalls(size_t count, int timeoutMs = 5000) {
    std::unique_lock<std::mutex> lock(m_Mutex);
    return m_Changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return m_Calls.size() >= count; });
  }
  std::vector<TCall> Calls() {
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Calls;
  }
  // The calls after the first skip ones.
  std::vector<TCall> CallsFrom(size_t skip) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    return std::vector<TCall>(m_Calls.begin() + static_cast<long>(std::min(skip, m_Calls.size())), m_Calls.end());
  }
  size_t Count() {
    std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Calls.size();
  }

  // hook runs inside every later call, on the reactor thread.
  void SetOnCall(std::function<void(const TCall&)> hook) {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_OnCall = std::move(hook);
  }

 private:
  static TCall Named(const char* name) {
    TCall call;
    call.name = name;
    return call;
  }
  static TCall Bracket(const char* name, int topic, int sequenceNo) {
    TCall call = Named(name);
    call.topic = topic;
    call.sequenceNo = sequenceNo;
    return call;
  }
  static TCall Call(const char* name, const void* record, size_t size, const CFTDZenqRspInfoField* info,
                    int requestId, bool last) {
    TCall call = Named(name);
    if (record != nullptr) {
      call.hasRecord = true;
      call.record.assign(static_cast<const char*>(record), size);
    }
    if (info != nullptr) {
      call.hasInfo = true;
      call.errorId = info->ErrorID;
      call.errorMsg.assign(info->ErrorMsg, strnlen(info->ErrorMsg, sizeof(info->ErrorMsg)));
    }
    call.requestId = requestId;
    call.last = last;
    return call;
  }
  // The hook runs before the call is counted, so that a test that waited for the call
  // sees everything the hook did.
  void Add(const TCall& call) {
    std::function<void(const TCall&)> hook;
    {
      std::lock_guard<std::mutex> lock(m_Mutex);
      hook = m_OnCall;
    }
    if (hook) hook(call);
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Calls.push_back(call);
    m_Changed.notify_all();
  }

  std::mutex m_Mutex;
  std::condition_variable m_Changed;
  std::vector<TCall> m_Calls;
  std::function<void(const TCall&)> m_OnCall;
};

}  // namespace enginetest
