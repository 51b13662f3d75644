#include "vimboapi/zenquserapi/UserApiImpl.h"

#include <algorithm>
#include <cstring>

#include "ftdprotocol/FieldSet.h"
#include "vimboapi/zenquserapi/LoginResponseHook.h"
#include "vimboapi/zenquserapi/UserApiImplPaths.h"
#include "vimboapi/zenquserapi/UserFlow.h"
#include "vimboapi/zenquserapi/UserSubscriber.h"

namespace tavir_wux {

namespace {

const uint32_t TID_RSP_USER_LOGIN = 0x5002;
const uint32_t TID_RSP_QUERY_USER_LOGIN = 0x5040;
const uint32_t TID_DELTA_DEPTH_MARKET_DATA = 0x5070;
const uint32_t TID_DEPTH_MARKET_DATA = 0x5071;

// Market data outside a topic flow carries its topic in the low 16 bits of the
// request-id word.
uint16_t MarketDataTopic(const TFTDCHeader* header) { return static_cast<uint16_t>(header->GetRequestId()); }

}  // namespace

CFtdcUserApiImpl::CFtdcUserApiImpl(const char* flowPath, const char* apiKind, CReactor* reactor,
                                   bool submitLocalInfo)
    : CFtdcUserApiImplBase(flowPath, apiKind, reactor, submitLocalInfo) {}

CFtdcUserApiImpl::~CFtdcUserApiImpl() = default;

int CFtdcUserApiImpl::SendRecordRequest(const char* name, uint32_t tid, const void* record,
                                        const CFieldDescribe& describe, TRequestFlow flow, int nRequestID) {
  if (record == nullptr) {
    return -1;
  }
  CLockGuard guard(&m_ApiMutex);
  TFTDCHeader* header = m_ReqPackage.PreparePackage(tid, FTDC_CHAIN_LAST);
  header->SetRequestId(static_cast<uint32_t>(nRequestID));
  const bool raw = m_ReqPackage.IsRaw();
  char* body = m_ReqPackage.AddField(describe.m_FieldID,
                                     static_cast<uint16_t>(raw ? describe.m_nStructSize : describe.m_nStreamSize));
  int result = -1;
  if (body != nullptr) {
    describe.StructToStream(record, body, raw);
    switch (flow) {
      case REQUEST_FLOW_DIALOG:
        result = SendToDiaglogFlow();
        break;
      case REQUEST_FLOW_QUERY:
        result = SendToQueryFlow();
        break;
      case REQUEST_FLOW_YQFLOW:
        result = SendToNamedFlow("YQFLOW");
        break;
    }
  }
  WriteRequestLog(name, record, &describe, nRequestID, result);
  return result;
}

void CFtdcUserApiImpl::DispatchPackage(CFTDCPackage* package, uint16_t topic) {
  const uint32_t tid = package->GetFTDCHeader()->GetTransactionId();
  const TDispatchEntry* end = s_DispatchTable + s_DispatchTableSize;
  const TDispatchEntry* entry =
      std::lower_bound(s_DispatchTable, end, tid, [](const TDispatchEntry& e, uint32_t t) { return e.tid < t; });
  if (entry != end && entry->tid == tid) {
    (this->*(entry->handler))(package, topic);
  }
}

int CFtdcUserApiImpl::HandleResponse(CFTDCPackage* package, CFTDCSession* /*session*/) {
  const TFTDCHeader* header = package->GetFTDCHeader();
  const uint32_t tid = header->GetTransactionId();
  if (tid == TID_RSP_USER_LOGIN || tid == TID_RSP_QUERY_USER_LOGIN) {
    // A successful login moves the resume record and the topic phases; every login
    // answer, also one without its record or response information, is still dispatched.
    // Under the engine mutex, so that a market-data subscription judges its counts either
    // by the login's carried day before the move or by the moved record and phases after.
    CLockGuard guard(&m_ApiMutex);
    uint16_t phase = 0;
    if (ApplyLoginResponse(package, &m_ResumeRecord, m_Subscribers, &phase)) {
      m_nSessionPhase = phase;
    }
    m_bLoginAnswerAwaited = false;
  } else if (tid == TID_DEPTH_MARKET_DATA) {
    DispatchPackage(package, MarketDataTopic(header));
    return 0;
  } else if (tid == TID_DELTA_DEPTH_MARKET_DATA) {
    const uint16_t topic = MarketDataTopic(header);
    if (CFtdcUserSubscriber* subscriber = GetSubscriber(topic)) {
      subscriber->HandleMessage(package);
    } else {
      DispatchPackage(package, topic);
    }
    return 0;
  }
  DispatchPackage(package, header->GetSequenceSeries());
  return 0;
}

void CFtdcUserApiImpl::RespondInfoOnly(CFTDCPackage* package,
                                       void (CZenqFtdcUserSpi::*callback)(CFTDZenqRspInfoField*, int, bool)) {
  CFTDZenqRspInfoField info;
  const bool present = userapi_paths::FirstRspInfo(package, info);
  if (CZenqFtdcUserSpi* spi = m_pUserSpi) {
    (spi->*callback)(present ? &info : nullptr, static_cast<int>(package->GetFTDCHeader()->GetRequestId()), true);
  }
}

void CFtdcUserApiImpl::HandleDissemination(CFTDCPackage* package, uint16_t /*topic*/) {
  CFTDZenqDisseminationField record;
  CFieldSetIterator it;
  for (userapi_paths::FieldsOf(package, CFTDZenqDisseminationField::m_Describe, it); it.HasField(); it.Next()) {
    it.Retrieve(&record);
    CFtdcUserSubscriber* subscriber = GetSubscriber(static_cast<uint16_t>(record.SequenceSeries));
    if (subscriber == nullptr) {
      continue;
    }
    // A count of another run of the front is moved back to where this run's topic starts,
    // but never below a package this connection delivered: the front then sends again
    // what the application already has, and the duplicate check must drop it.
    if (subscriber->DeliveredOnConnection() && record.SequenceNo < subscriber->GetReceivedCount()) {
      continue;
    }
    if (CFlow* flow = subscriber->GetFlow()) {
      flow->Truncate(record.SequenceNo);
    }
    subscriber->SetReceivedCount(record.SequenceNo);
  }
}

}  // namespace tavir_wux
