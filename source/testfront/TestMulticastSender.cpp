/*
 * Sends test packages to a multicast group, one package per datagram, from a reactor thread of its
 * own. The constructor connects a channel to the location, wraps it in a multicast session
 * registered with that reactor, and only then starts the thread. Each public send hands its work
 * to the thread through Run and waits for the result. A package is encoded field by field into a
 * buffer of one datagram's size, with the topic carried in the request id. The session is deleted
 * on the reactor thread before the thread stops.
 */
#include "testfront/TestMulticastSender.h"

#include <cstdio>

#include "event/Reactor.h"
#include "ftdfield/FtdData.h"
#include "multinetwork/MultiClient.h"
#include "network/Channel.h"
#include "network/ServiceName.h"
#include "session/MulticastSessionExtend.h"
#include "testfront/TestReactorThread.h"

namespace tavir_wux {

namespace {

// A datagram the receivers take whole (their buffer is one datagram of 4352 bytes).
constexpr int kSendSize = 4032;
constexpr int kSendReserve = 1000;

}  // namespace

class CTestMulticastSender::CImpl {
 public:
  CImpl(const std::string& location, int cycleMs) {
    CServiceName name(location.c_str());
    CMultiClient connector;
    CChannel* channel = connector.Connect(&name);
    m_pSession = new CMulticastSessionExtend(m_Thread.GetReactor(), channel, true, 0, cycleMs);
    m_Thread.GetReactor()->RegisterIO(m_pSession);
    m_Thread.Start("testmulticast");
  }
  ~CImpl() {
    // The session ends without a report: no callback is set.
    m_Thread.Run([this] { delete m_pSession; });
    m_Thread.Stop();
  }

  // Reactor thread.
  bool Send(const TTestPackage& source, uint16_t topic) {
    CFTDCPackage package;
    package.ConstructAllocate(kSendSize, kSendReserve);
    TFTDCHeader* header = package.PreparePackage(source.tid, source.chain);
    header->SetSequenceSeries(source.series);
    header->SetSequenceNumber(source.sequenceNo);
    // The topic replaces the package's own request id; a 16-bit topic leaves the high bits 0.
    header->SetRequestId(topic);
    for (const TTestField& field : source.fields) {
      char* body = package.AddField(field.describe->m_FieldID, static_cast<uint16_t>(field.describe->m_nStreamSize));
      // A field that does not fit drops the whole package, so nothing partial is sent.
      if (body == nullptr) {
        fprintf(stderr, "test multicast sender: package 0x%08x too long for one datagram\n", source.tid);
        return false;
      }
      field.describe->StructToStream(field.record.data(), body, false);
    }
    return m_pSession->SendPackage(&package) >= 0;
  }

  CTestReactorThread m_Thread;            // declared first: outlives the session
  CMulticastSessionExtend* m_pSession;    // owned; deleted on the reactor thread
};

CTestMulticastSender::CTestMulticastSender(const std::string& location, int heartbeatCycleMs)
    : m_pImpl(new CImpl(location, heartbeatCycleMs)) {}

CTestMulticastSender::~CTestMulticastSender() = default;

bool CTestMulticastSender::SendSnapshot(uint16_t topic, const std::vector<CFTDZenqDepthMarketDataField>& records,
                                        uint32_t sequenceNo) {
  TTestPackage package(kTidRtnDepthMarketData, 0);
  package.sequenceNo = sequenceNo;
  for (const CFTDZenqDepthMarketDataField& record : records) package.Add(record);
  return SendPackage(package, topic);
}

bool CTestMulticastSender::SendPackage(const TTestPackage& package, uint16_t topic) {
  bool sent = false;
  // Run returns only after Send has run on the reactor thread, so the captures by reference stay
  // valid.
  m_pImpl->m_Thread.Run([&] { sent = m_pImpl->Send(package, topic); });
  return sent;
}

// A heartbeat carries only a header: no fields, topic 0, and sequence number 0.
bool CTestMulticastSender::SendHeartbeat() { return SendPackage(TTestPackage(FTDC_HEARTBEAT_TID, 0), 0); }

}  // namespace tavir_wux
