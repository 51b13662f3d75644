#include "testfront/TestFront.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>

#include "channelprotocol/ChannelProtocol.h"
#include "compressprotocol/CompressProtocol.h"
#include "event/EventHandler.h"
#include "event/Reactor.h"
#include "ftdfield/FtdData.h"
#include "ftdprotocol/FTDCProtocol.h"
#include "ftdprotocol/FtdcRspCallback.h"
#include "network/Channel.h"
#include "network/ServiceName.h"
#include "session/FTDCSession.h"
#include "session/SessionCallback.h"
#include "tcpnetwork/TcpServer.h"
#include "testfront/TestReactorThread.h"
#include "xmpprotocol/XMPProtocol.h"

namespace tavir_wux {

namespace {

// The room of one package the front sends, as the framework's publisher keeps it.
constexpr int kSendSize = 4032;
constexpr int kSendReserve = 1000;
// Packages of one answer or topic catch-up cached before a flush: a few writes carry many
// packages, as a real front's do, and the cache stays small.
constexpr int kPackagesPerFlush = 32;

}  // namespace

bool TReceivedPackage::GetField(const CFieldDescribe& describe, void* record, int nth) const {
  for (const TReceivedField& field : fields) {
    if (field.id != describe.m_FieldID) continue;
    if (nth-- > 0) continue;
    describe.StreamToStructPartial(record, field.body.data(), false, static_cast<int>(field.body.size()));
    return true;
  }
  return false;
}

int TReceivedPackage::CountField(uint16_t fieldId) const {
  int count = 0;
  for (const TReceivedField& field : fields) {
    if (field.id == fieldId) ++count;
  }
  return count;
}

// The reactor comes first among the bases: it outlives the handler part.
// The reactor thread comes first among the bases: it outlives the handler part.
struct TFrontThread {
  CTestReactorThread m_Thread;
};

// The reactor-thread part: listener, sessions, topics. Everything not marked otherwise
// is touched on the reactor thread only (or by the owner before the thread starts and
// after it ended).
class CTestFront::CImpl : private TFrontThread,
                         public CEventHandler, public CSessionCallback, public CFtdcRspCallback {
 public:
  struct TConnection {
    int index = 0;
    CFTDCSession* session = nullptr;  // not owned: deletes itself; null once ended
    bool dropped = false;             // the test dropped it; its end is on the way
    std::map<uint16_t, uint32_t> nextSequence;  // per non-topic series
    std::map<uint16_t, size_t> topicNext;       // followed topic -> next index to send
  };
  // A package a topic keeps, about as small as what it sends: each field is its
  // description's address and its wire body.
  struct TKeptPackage {
    uint32_t tid = 0;
    uint32_t requestId = 0;
    uint32_t sequenceNo = 0;
    uint16_t series = 0;
    uint8_t chain = FTDC_CHAIN_LAST;
    bool echoRequestId = true;
    std::string fields;

    explicit TKeptPackage(const TTestPackage& package)
        : tid(package.tid), requestId(package.requestId), sequenceNo(package.sequenceNo), series(package.series),
          chain(package.chain), echoRequestId(package.echoRequestId) {
      for (const TTestField& field : package.fields) {
        const CFieldDescribe* describe = field.describe;
        const size_t at = fields.size();
        fields.resize(at + sizeof describe + static_cast<size_t>(describe->m_nStreamSize));
        memcpy(&fields[at], &describe, sizeof describe);
        describe->StructToStream(field.record.data(), &fields[at + sizeof describe], false);
      }
      fields.shrink_to_fit();
    }
    TTestPackage Package() const {
      TTestPackage package(tid, series, chain);
      package.echoRequestId = echoRequestId;
      package.requestId = requestId;
      package.sequenceNo = sequenceNo;
      for (size_t at = 0; at < fields.size();) {
        TTestField field;
        memcpy(&field.describe, &fields[at], sizeof field.describe);
        at += sizeof field.describe;
        field.record.assign(static_cast<size_t>(field.describe->m_nStructSize), '\0');
        field.describe->StreamToStruct(&field.record[0], &fields[at], false);
        at += static_cast<size_t>(field.describe->m_nStreamSize);
        package.fields.push_back(std::move(field));
      }
      return package;
    }
  };
  struct TTopic {
    uint32_t first = 1;
    TTopicStart start = TTopicStart::kAfterCount;
    TFieldFilter filter;  // null: whole packages, to followers only
    size_t appended = 0;  // packages since the topic was made or emptied
    // The packages appended, for connections that follow the topic later; none for a
    // topic that starts at its end, since no connection can ask for them. A deque: a long
    // day's topic grows by small blocks, never copied whole.
    std::deque<TKeptPackage> packages;

    // The number of the last package (first - 1 while empty).
    int32_t Count() const { return static_cast<int32_t>(first - 1 + appended); }
    // Index (from the first package) of the first package still kept.
    size_t KeptFrom() const { return appended - packages.size(); }
  };

  CImpl(int port, uint8_t compressMethod)
      : CEventHandler(m_Thread.GetReactor()), m_nCompressMethod(compressMethod), m_pServer(nullptr) {
    char location[64];
    snprintf(location, sizeof location, "tcp://127.0.0.1:%d", port);
    m_pName = new CServiceName(location, true);
    m_pServer = new CTcpServer(m_pName);
    m_nPort = m_pName->GetPort();
    // Every connection would otherwise pre-allocate 1000 blocks of 32 KB; the engine
    // sets the same.
    CChannelProtocol::SetCacheBlockCount(10);
    m_pReactor->RegisterIO(this);
    m_Thread.Start("testfront");
  }

  ~CImpl() override {
    RunOnReactor([this] {
      // No callback follows a deletion: the connections simply end.
      for (auto& entry : m_Connections) {
        delete entry.second.session;
        entry.second.session = nullptr;
      }
      delete m_pServer;
      m_pServer = nullptr;
      m_pReactor->RemoveIO(this);
    });
    m_Thread.Stop();
    delete m_pName;
  }

  void RunOnReactor(const std::function<void()>& work) { m_Thread.Run(work); }

  void GetIds(int* readId, int*) override {
    if (m_pServer != nullptr) *readId = m_pServer->GetId();
  }

  int HandleInput() override {
    if (m_pServer == nullptr) return 0;
    while (CChannel* channel = m_pServer->Accept()) {
      if (m_bRefusing) {
        channel->Disconnect();
        delete channel;
        continue;
      }
      CFTDCSession* session = new CFTDCSession(m_pReactor, channel);
      session->GetXMPProtocol()->EnableNegotiation(true);
      if (m_nCompressMethod != 0) {
        // The FTDC layer sits on the compression layer under id 1.
        static_cast<CCompressProtocol*>(session->GetFTDCProtocol()->GetLowers().front())
            ->AddCompressMethod(m_nCompressMethod, 1);
      }
      // No no-delay: the front flushes at the end of every answer, push and catch-up
      // itself (Flush), so a drop never overtakes what was sent before it, while the
      // packages of one answer share their writes.
      session->RegisterRspHandler(this);
      session->SetCallback(this);
      m_pReactor->RegisterIO(session);
      std::lock_guard<std::mutex> guard(m_Lock);
      TConnection& connection = m_Connections[++m_nAccepted];
      connection.index = m_nAccepted;
      connection.session = session;
      m_nLive++;
      m_Changed.notify_all();
    }
    return 0;
  }

  void OnSessionConnected(CSession*) override {}

  void OnSessionDisconnected(CSession* session, int reason) override {
    int ended = 0;
    {
      std::lock_guard<std::mutex> guard(m_Lock);
      for (auto it = m_Connections.begin(); it != m_Connections.end(); ++it) {
        if (it->second.session != session) continue;
        ended = it->first;
        m_Connections.erase(it);
        m_nLive--;
        if (m_bKeepEnded) {
          m_Reasons.push_back(reason);
        } else {
          m_Requests.erase(std::remove_if(m_Requests.begin(), m_Requests.end(),
                                          [ended](const TReceivedPackage& r) { return r.connection == ended; }),
                           m_Requests.end());
        }
        break;
      }
      m_Changed.notify_all();
    }
    if (ended != 0 && m_End) m_End(ended);
  }

  void OnSessionWarning(CSession*, int, int) override {}

  int HandleResponse(CFTDCPackage* package, CFTDCSession* session) override {
    TConnection* connection = Find(session);
    if (connection == nullptr) return 0;
    TReceivedPackage received;
    const TFTDCHeader* header = package->GetFTDCHeader();
    received.connection = connection->index;
    received.tid = header->GetTransactionId();
    received.series = header->GetSequenceSeries();
    received.sequenceNo = header->GetSequenceNumber();
    received.requestId = header->GetRequestId();
    received.chain = header->Chain;
    received.type = header->Type;
    received.raw.assign(package->Address(), static_cast<size_t>(package->Length()));
    CFieldSetIterator it;
    it.InitAll(package->Address() + package->GetFieldSetHeaderLength(), package->Address() + package->Length(),
               false);
    for (; it.HasField(); it.Next()) {
      received.fields.push_back({it.m_FieldID, std::string(it.m_pCurrent, it.m_nLength)});
    }

    std::vector<TTestPackage> answers;
    TScriptFunc script;
    {
      std::lock_guard<std::mutex> guard(m_Lock);
      auto found = m_Script.find(received.tid);
      if (found != m_Script.end()) {
        answers = found->second.answers;
        script = found->second.script;
      } else {
        script = m_Others;
      }
    }
    if (script) answers = script(received);
    int cached = 0;
    for (const TTestPackage& answer : answers) {
      if (answer.onTopic) {
        Flush(connection);  // what the topic's followers get comes after the answers before it
        cached = 0;
        AppendTopic(answer);
      } else if (connection->session != nullptr) {
        Send(connection, answer, received.requestId);
        if (++cached == kPackagesPerFlush) {
          Flush(connection);
          cached = 0;
        }
      }
    }
    Flush(connection);
    for (int i = 0, n = received.CountField(kFieldIdDissemination); i < n; ++i) {
      CFTDZenqDisseminationField dissemination;
      received.Get(&dissemination, i);
      uint16_t series = static_cast<uint16_t>(dissemination.SequenceSeries);
      if (m_Topics.count(series) == 0) continue;
      int32_t count = dissemination.SequenceNo;
      if (m_Resume) count = m_Resume(received, series, count);
      Follow(connection, series, count);
    }

    // Recorded last: a test that saw the request also sees its answers on the wire.
    std::lock_guard<std::mutex> guard(m_Lock);
    if (!m_bKeepReceived) return 0;
    m_Requests.push_back(std::move(received));
    m_Changed.notify_all();
    return 0;
  }

  TConnection* Find(CSession* session) {
    for (auto& entry : m_Connections) {
      if (entry.second.session == session) return &entry.second;
    }
    return nullptr;
  }

  // connection 0: the latest live one.
  TConnection* Live(int index) {
    if (index == 0) {
      for (auto it = m_Connections.rbegin(); it != m_Connections.rend(); ++it) {
        if (it->second.session != nullptr && !it->second.dropped) return &it->second;
      }
      return nullptr;
    }
    auto found = m_Connections.find(index);
    if (found == m_Connections.end() || found->second.session == nullptr || found->second.dropped) return nullptr;
    return &found->second;
  }

  // Writes what the connection's send cache holds (what the socket takes now; the rest
  // goes on the reactor's write events).
  static void Flush(TConnection* connection) {
    if (connection->session != nullptr) connection->session->GetChannelProtocol()->Flush();
  }

  // Builds one package into the connection's send cache (written by Flush); sequenceNo 0
  // lets the front number it.
  bool Send(TConnection* connection, const TTestPackage& source, uint32_t requestId, uint32_t sequenceNo = 0) {
    CFTDCPackage package;
    package.ConstructAllocate(kSendSize, kSendReserve);
    TFTDCHeader* header = package.PreparePackage(source.tid, source.chain);
    header->SetSequenceSeries(source.series);
    header->SetRequestId(source.echoRequestId ? requestId : source.requestId);
    if (sequenceNo == 0) sequenceNo = source.sequenceNo;
    if (sequenceNo == 0 && source.series != 0) sequenceNo = ++connection->nextSequence[source.series];
    header->SetSequenceNumber(sequenceNo);
    for (const TTestField& field : source.fields) {
      char* body = package.AddField(field.describe->m_FieldID, static_cast<uint16_t>(field.describe->m_nStreamSize));
      if (body == nullptr) {
        fprintf(stderr, "test front: package 0x%08x too long for one send\n", source.tid);
        return false;
      }
      field.describe->StructToStream(field.record.data(), body, false);
    }
    connection->session->GetFTDCProtocol()->Send(&package, nullptr);
    return true;
  }

  // Appends to the topic of the package's series and sends it to every follower (and,
  // filtered, to the others); the package's sequence number.
  uint32_t AppendTopic(const TTestPackage& package) {
    TTopic& topic = m_Topics[package.series];
    if (topic.start != TTopicStart::kAtEnd) topic.packages.emplace_back(package);
    ++topic.appended;
    const uint32_t sequenceNo = static_cast<uint32_t>(topic.Count());
    for (auto& entry : m_Connections) {
      TConnection* connection = &entry.second;
      if (connection->session == nullptr) continue;
      auto next = connection->topicNext.find(package.series);
      if (next != connection->topicNext.end() && next->second + 1 == topic.appended) {
        // Up to date: the package goes as it is, not from what the topic keeps.
        SendTopicPackage(connection, topic, package, sequenceNo);
        Flush(connection);
        ++next->second;
      } else if (next != connection->topicNext.end()) {
        SendTopic(connection, package.series);
      } else if (topic.filter) {
        TTestPackage kept = Filtered(topic, package, connection->index);
        if (kept.fields.empty()) continue;
        kept.series = 0;
        Send(connection, kept, 0, sequenceNo);
        Flush(connection);
      }
    }
    return sequenceNo;
  }

  static TTestPackage Filtered(const TTopic& topic, const TTestPackage& package, int connection) {
    TTestPackage kept = package;
    kept.fields.clear();
    for (const TTestField& field : package.fields) {
      if (topic.filter(connection, field)) kept.fields.push_back(field);
    }
    return kept;
  }

  void Follow(TConnection* connection, uint16_t series, int32_t count) {
    TTopic& topic = m_Topics[series];
    size_t next = topic.appended;
    // A count outside the topic (before its first package or beyond its last) is of
    // another run: this one never handed it out.
    const bool fromFirst = topic.start == TTopicStart::kAfterCountFromFirst && count >= 0 &&
                           (static_cast<uint64_t>(count) + 1 < topic.first || count > topic.Count());
    if (count >= 0 && topic.start != TTopicStart::kAtEnd && !fromFirst) {
      uint64_t wanted = static_cast<uint64_t>(count) + 1;
      next = wanted > topic.first ? static_cast<size_t>(wanted - topic.first) : 0;
    } else {
      // The client counts on from its own count (0 for a new subscriber, or a count of an
      // earlier run of the front), not from where it starts: told nothing, it would take
      // the next package for a gap, or for one it already has.
      if (fromFirst) next = 0;
      CFTDZenqDisseminationField end;
      end.SequenceSeries = series;
      end.SequenceNo = fromFirst ? static_cast<int32_t>(topic.first - 1) : topic.Count();
      TTestPackage dissemination(kTidDissemination, 0);
      dissemination.echoRequestId = false;
      dissemination.Add(end);
      Send(connection, dissemination, 0);
    }
    connection->topicNext[series] = next;
    SendTopic(connection, series);
  }

  // A package of a topic to one of its followers, filtered for it where the topic filters.
  void SendTopicPackage(TConnection* connection, const TTopic& topic, const TTestPackage& package,
                        uint32_t sequenceNo) {
    Send(connection, topic.filter ? Filtered(topic, package, connection->index) : package, 0, sequenceNo);
  }

  void SendTopic(TConnection* connection, uint16_t series) {
    TTopic& topic = m_Topics[series];
    size_t& next = connection->topicNext[series];
    // Only a follower that missed a package of a topic starting at its end can be behind
    // what is kept: one whose send failed, which is ending.
    next = std::max(next, topic.KeptFrom());
    int cached = 0;
    while (next < topic.appended && connection->session != nullptr) {
      const uint32_t sequenceNo = topic.first + static_cast<uint32_t>(next);
      SendTopicPackage(connection, topic, topic.packages[next - topic.KeptFrom()].Package(), sequenceNo);
      ++next;
      if (++cached == kPackagesPerFlush) {
        Flush(connection);
        cached = 0;
      }
    }
    Flush(connection);
  }

  const uint8_t m_nCompressMethod;
  CServiceName* m_pName;  // owned; read by the listener when it is made again
  CTcpServer* m_pServer;  // owned; null while not accepting
  int m_nPort = 0;
  std::atomic<bool> m_bRefusing{false};
  std::map<uint16_t, TTopic> m_Topics;  // reactor thread only
  TResumeFunc m_Resume;                  // reactor thread only
  TEndFunc m_End;                        // reactor thread only

  struct TScriptEntry {
    std::vector<TTestPackage> answers;
    TScriptFunc script;
  };
  // Guards the members below it, shared with the test's threads.
  mutable std::mutex m_Lock;
  std::condition_variable m_Changed;
  std::map<int, TConnection> m_Connections;  // by index; written on the reactor thread
  int m_nAccepted = 0;
  int m_nLive = 0;
  std::vector<int> m_Reasons;
  bool m_bKeepEnded = true;
  bool m_bKeepReceived = true;
  std::map<uint32_t, TScriptEntry> m_Script;
  TScriptFunc m_Others;  // for the TIDs without an entry in m_Script
  std::vector<TReceivedPackage> m_Requests;
};

CTestFront::CTestFront(int port, uint8_t compressMethod) : m_pImpl(new CImpl(port, compressMethod)) {}

CTestFront::~CTestFront() = default;

std::string CTestFront::Location() const { return "tcp://127.0.0.1:" + std::to_string(m_pImpl->m_nPort); }

int CTestFront::Port() const { return m_pImpl->m_nPort; }

void CTestFront::Answer(uint32_t requestTid, const std::vector<TTestPackage>& answers) {
  std::lock_guard<std::mutex> guard(m_pImpl->m_Lock);
  m_pImpl->m_Script[requestTid] = {answers, nullptr};
}

void CTestFront::AnswerWith(uint32_t requestTid, TScriptFunc script) {
  std::lock_guard<std::mutex> guard(m_pImpl->m_Lock);
  m_pImpl->m_Script[requestTid] = {{}, std::move(script)};
}

void CTestFront::AnswerOthers(TScriptFunc script) {
  std::lock_guard<std::mutex> guard(m_pImpl->m_Lock);
  m_pImpl->m_Others = std::move(script);
}

void CTestFront::ClearScript() {
  std::lock_guard<std::mutex> guard(m_pImpl->m_Lock);
  m_pImpl->m_Script.clear();
  m_pImpl->m_Others = nullptr;
}

TTestPackage CTestFront::ReqLimitPackage(const CFTDZenqApiReqLimitField& limits, uint16_t series) {
  TTestPackage package(kTidRspApiReqLimit, series);
  package.Add(limits);
  return package;
}

bool CTestFront::Push(const TTestPackage& package, int connection) {
  bool sent = false;
  m_pImpl->RunOnReactor([&] {
    CImpl::TConnection* live = m_pImpl->Live(connection);
    if (live == nullptr) return;
    sent = m_pImpl->Send(live, package, package.requestId);
    CImpl::Flush(live);
  });
  return sent;
}

void CTestFront::CreateTopic(uint16_t series, uint32_t firstSequenceNo, TTopicStart start) {
  m_pImpl->RunOnReactor([&] {
    CImpl::TTopic& topic = m_pImpl->m_Topics[series];
    topic.first = firstSequenceNo;
    topic.start = start;
    topic.appended = 0;
    topic.packages.clear();
    for (auto& entry : m_pImpl->m_Connections) entry.second.topicNext.erase(series);
  });
}

uint32_t CTestFront::PushTopic(const TTestPackage& package) {
  uint32_t sequenceNo = 0;
  m_pImpl->RunOnReactor([&] { sequenceNo = m_pImpl->AppendTopic(package); });
  return sequenceNo;
}

bool CTestFront::FollowTopic(uint16_t series, int32_t count, int connection) {
  bool followed = false;
  m_pImpl->RunOnReactor([&] {
    CImpl::TConnection* live = m_pImpl->Live(connection);
    if (live == nullptr) return;
    m_pImpl->Follow(live, series, count);
    followed = true;
  });
  return followed;
}

size_t CTestFront::TopicKept(uint16_t series) {
  size_t kept = 0;
  m_pImpl->RunOnReactor([&] {
    auto found = m_pImpl->m_Topics.find(series);
    if (found != m_pImpl->m_Topics.end()) kept = found->second.packages.size();
  });
  return kept;
}

void CTestFront::ResumeWith(TResumeFunc resume) {
  m_pImpl->RunOnReactor([&] { m_pImpl->m_Resume = std::move(resume); });
}

void CTestFront::FilterTopic(uint16_t series, TFieldFilter filter) {
  m_pImpl->RunOnReactor([&] { m_pImpl->m_Topics[series].filter = std::move(filter); });
}

void CTestFront::Run(const std::function<void()>& work) { m_pImpl->RunOnReactor(work); }

bool CTestFront::Disconnect(int connection) {
  bool dropped = false;
  m_pImpl->RunOnReactor([&] {
    CImpl::TConnection* live = m_pImpl->Live(connection);
    if (live == nullptr) return;
    live->dropped = true;
    live->session->Disconnect(kReasonDroppedByFront);
    dropped = true;
  });
  return dropped;
}

void CTestFront::DisconnectAll() {
  m_pImpl->RunOnReactor([&] {
    for (auto& entry : m_pImpl->m_Connections) {
      if (entry.second.session != nullptr && !entry.second.dropped) {
        entry.second.dropped = true;
        entry.second.session->Disconnect(kReasonDroppedByFront);
      }
    }
  });
}

void CTestFront::SetRefusing(bool refusing) { m_pImpl->m_bRefusing = refusing; }

void CTestFront::SetAccepting(bool accepting) {
  m_pImpl->RunOnReactor([&] {
    if (accepting && m_pImpl->m_pServer == nullptr) {
      m_pImpl->m_pServer = new CTcpServer(m_pImpl->m_pName);
    } else if (!accepting && m_pImpl->m_pServer != nullptr) {
      delete m_pImpl->m_pServer;
      m_pImpl->m_pServer = nullptr;
    }
  });
}

int CTestFront::ConnectionCount() const {
  std::lock_guard<std::mutex> guard(m_pImpl->m_Lock);
  return m_pImpl->m_nAccepted;
}

int CTestFront::LiveCount() const {
  std::lock_guard<std::mutex> guard(m_pImpl->m_Lock);
  return m_pImpl->m_nLive;
}

bool CTestFront::WaitForConnections(int count, int timeoutMs) {
  std::unique_lock<std::mutex> lock(m_pImpl->m_Lock);
  return m_pImpl->m_Changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                     [&] { return m_pImpl->m_nAccepted >= count; });
}

bool CTestFront::WaitForLive(int count, int timeoutMs) {
  std::unique_lock<std::mutex> lock(m_pImpl->m_Lock);
  return m_pImpl->m_Changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                     [&] { return m_pImpl->m_nLive == count; });
}

std::vector<int> CTestFront::DisconnectReasons() const {
  std::lock_guard<std::mutex> guard(m_pImpl->m_Lock);
  return m_pImpl->m_Reasons;
}

void CTestFront::KeepEndedConnections(bool keep) {
  std::lock_guard<std::mutex> guard(m_pImpl->m_Lock);
  m_pImpl->m_bKeepEnded = keep;
}

void CTestFront::KeepReceived(bool keep) {
  std::lock_guard<std::mutex> guard(m_pImpl->m_Lock);
  m_pImpl->m_bKeepReceived = keep;
}

void CTestFront::AtConnectionEnd(TEndFunc end) {
  m_pImpl->RunOnReactor([&] { m_pImpl->m_End = std::move(end); });
}

size_t CTestFront::ConnectionsHeld() {
  std::lock_guard<std::mutex> guard(m_pImpl->m_Lock);
  return m_pImpl->m_Connections.size();
}

bool CTestFront::WaitForRequests(size_t count, int timeoutMs) {
  std::unique_lock<std::mutex> lock(m_pImpl->m_Lock);
  return m_pImpl->m_Changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                     [&] { return m_pImpl->m_Requests.size() >= count; });
}

bool CTestFront::WaitForTid(uint32_t tid, TReceivedPackage* package, int timeoutMs) {
  std::unique_lock<std::mutex> lock(m_pImpl->m_Lock);
  const TReceivedPackage* found = nullptr;
  m_pImpl->m_Changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] {
    for (const TReceivedPackage& received : m_pImpl->m_Requests) {
      if (received.tid == tid) {
        found = &received;
        return true;
      }
    }
    return false;
  });
  if (found != nullptr && package != nullptr) *package = *found;
  return found != nullptr;
}

std::vector<TReceivedPackage> CTestFront::Requests() const {
  std::lock_guard<std::mutex> guard(m_pImpl->m_Lock);
  return m_pImpl->m_Requests;
}

size_t CTestFront::RequestCount() const {
  std::lock_guard<std::mutex> guard(m_pImpl->m_Lock);
  return m_pImpl->m_Requests.size();
}

void CTestFront::ClearRequests() {
  std::lock_guard<std::mutex> guard(m_pImpl->m_Lock);
  m_pImpl->m_Requests.clear();
}

}  // namespace tavir_wux
