// Test tooling, never linked into a library. CTestFront: a scriptable trading front on
// 127.0.0.1 built on the framework's server side. Every accepted connection is an FTDC
// session (XMP framing with keep-alives, the heartbeat tag answered, compression, FTDC);
// the front records every FTDC package it receives, answers requests by a per-TID script,
// and lets the test push packages, keep topic flows, drop connections and refuse new
// ones.
//
// Threads: the front runs its own reactor thread, started by the constructor and joined
// by the destructor. Every public method may be called from any thread (the test's);
// changes of connections and sends run on the reactor thread before the call returns, so
// a push has been written to the socket (or, when it is full, to the send cache) by then.
// Script functions run on the reactor thread and may call the front. Owns its reactor, listener, sessions and topics.
//
// Numbering: a package of a topic (PushTopic) carries its place in the topic, from the
// topic's first number; any other package carries 0 on series 0 and 1, 2, 3 ... per
// connection and series on the others (1 and 4: dialog and query answers). A package
// with a sequence number of its own keeps it (to make gaps). Connections are numbered 1,
// 2, 3 ... in order of acceptance. Topics live in memory only: a new front numbers them
// from their first number again.
//
// Memory: a topic keeps each package it was given, in its wire form, unless it starts at
// its end (then only its count); an ended connection's state goes with it, and so do its
// received packages and its reason unless the front keeps them (KeepEndedConnections, on
// by default for tests); received packages are kept only while KeepReceived is on (by
// default, for tests).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ftdprotocol/FieldDescribe.h"
#include "ftdprotocol/FtdcPackage.h"

struct CFTDZenqApiReqLimitField;

namespace tavir_wux {

// The response that announces the request limits (CFTDZenqApiReqLimitField).
constexpr uint32_t kTidRspApiReqLimit = 0x550B;
// The field that names a topic and the count a client has of it (in logins).
constexpr uint16_t kFieldIdDissemination = 0x3033;
// The reason the front records for a connection that the test dropped.
constexpr int kReasonDroppedByFront = 0x7E57;
// The package that tells a client where topics stand: dissemination fields, each a topic
// and its count (the number of its last package).
constexpr uint32_t kTidDissemination = 0x5031;

// Where a connection starts to follow a topic.
enum class TTopicStart {
  // After the count it names; a negative count: at the topic's end.
  kAfterCount,
  // At the topic's end whatever count it names: the topic carries changes to a state that
  // a connection is given whole by other means (market data: a snapshot with each
  // subscription), and the changes it missed belong to a state it no longer holds.
  kAtEnd,
  // As kAfterCount, but a count before the topic's first package or beyond its last (one
  // of another run of the front) starts at the first package, and the connection is first
  // sent a dissemination package with first - 1: the client counts on from there, without
  // a gap.
  kAfterCountFromFirst,
};

// One field: its description and a record image (the description's struct size).
struct TTestField {
  const CFieldDescribe* describe = nullptr;
  std::string record;

  template <class T>
  static TTestField Of(const T& record) {
    TTestField field;
    field.describe = &T::m_Describe;
    field.record.assign(reinterpret_cast<const char*>(&record), sizeof(T));
    return field;
  }
};

// A package the front sends: an answer of the script or a push.
struct TTestPackage {
  uint32_t tid = 0;
  uint16_t series = 0;
  uint8_t chain = FTDC_CHAIN_LAST;
  // An answer carries the request's id when set, else requestId.
  bool echoRequestId = true;
  uint32_t requestId = 0;
  // 0: numbered by the front (see above); otherwise sent as it is.
  uint32_t sequenceNo = 0;
  // An answer that goes to the topic of its series (as PushTopic) instead of to the
  // connection alone.
  bool onTopic = false;
  std::vector<TTestField> fields;

  TTestPackage() = default;
  TTestPackage(uint32_t t, uint16_t s, uint8_t c = FTDC_CHAIN_LAST) : tid(t), series(s), chain(c) {}
  template <class T>
  TTestPackage& Add(const T& record) {
    fields.push_back(TTestField::Of(record));
    return *this;
  }
};

// One field of a received package: its id and its wire body.
struct TReceivedField {
  uint16_t id = 0;
  std::string body;
};

// One FTDC package the front received.
struct TReceivedPackage {
  int connection = 0;
  uint32_t tid = 0;
  uint16_t series = 0;
  uint32_t sequenceNo = 0;
  uint32_t requestId = 0;
  uint8_t chain = 0;
  uint8_t type = 0;
  std::string raw;  // the FTDC package as decoded off the wire: header and content
  std::vector<TReceivedField> fields;

  // The nth field of the description's id converted into record (cleared first; a short
  // body fills what it covers). False when there is no such field.
  bool GetField(const CFieldDescribe& describe, void* record, int nth = 0) const;
  template <class T>
  bool Get(T* record, int nth = 0) const {
    return GetField(T::m_Describe, record, nth);
  }
  // How many fields of that id the package carries.
  int CountField(uint16_t fieldId) const;
};

class CTestFront {
 public:
  // Answers computed from the request; runs on the reactor thread.
  typedef std::function<std::vector<TTestPackage>(const TReceivedPackage&)> TScriptFunc;
  // The count a connection resumes a topic from, given the received package that names
  // count for series; runs on the reactor thread.
  typedef std::function<int32_t(const TReceivedPackage& request, uint16_t series, int32_t count)> TResumeFunc;
  // Told of a connection (by number) that ended; runs on the reactor thread.
  typedef std::function<void(int connection)> TEndFunc;
  // Whether the connection (by number) gets this field of a topic package; runs on the
  // reactor thread.
  typedef std::function<bool(int connection, const TTestField& field)> TFieldFilter;

  // Listens on 127.0.0.1:port (0: a port the system chooses) and starts the reactor
  // thread. compressMethod: what the front compresses its packages with (0, 3 or 6).
  explicit CTestFront(int port = 0, uint8_t compressMethod = 0);
  // Closes every connection and the listener, then ends the reactor thread.
  ~CTestFront();
  CTestFront(const CTestFront&) = delete;
  CTestFront& operator=(const CTestFront&) = delete;

  // "tcp://127.0.0.1:PORT".
  std::string Location() const;
  int Port() const;

  // --- Script: answers sent, in order, for each received package of requestTid.
  void Answer(uint32_t requestTid, const std::vector<TTestPackage>& answers);
  void AnswerWith(uint32_t requestTid, TScriptFunc script);
  // Answers every received package whose TID has no script of its own (null: none).
  void AnswerOthers(TScriptFunc script);
  // Clears the per-TID scripts and the one for the others.
  void ClearScript();
  // The request-limit announcement as one package on series.
  static TTestPackage ReqLimitPackage(const CFTDZenqApiReqLimitField& limits, uint16_t series);

  // --- Pushes. connection 0: the latest live connection. False when that connection is
  // not live.
  bool Push(const TTestPackage& package, int connection = 0);
  // Makes series a topic whose first package is numbered firstSequenceNo (1 by default);
  // an existing topic of the series is emptied (its filter stays).
  void CreateTopic(uint16_t series, uint32_t firstSequenceNo = 1, TTopicStart start = TTopicStart::kAfterCount);
  // Appends to the topic (created from 1 when missing) and sends it to every connection
  // that follows the topic. Returns the package's sequence number.
  uint32_t PushTopic(const TTestPackage& package);
  // Packages the topic keeps for connections that follow it later.
  size_t TopicKept(uint16_t series);
  // The connection follows the topic from the package after count on (what it has not
  // yet got is sent at once). Started at the end (a negative count, or a topic that always
  // starts there), it is first sent a dissemination package with the topic's count, so
  // that the client counts on from there. A received package with dissemination fields
  // does this for each topic of the front it names, after the script's answers, from the
  // count resume gives (null: the count named).
  bool FollowTopic(uint16_t series, int32_t count, int connection = 0);
  void ResumeWith(TResumeFunc resume);
  // Each connection gets of every later package of the topic only the fields filter keeps
  // (null: every field, to followers only): a follower in the topic's numbering, the
  // package going also when it keeps nothing, so that the numbering has no gap; any other
  // connection, when the filter keeps a field for it, on the response path: series 0,
  // the package's request id and its number in the topic.
  void FilterTopic(uint16_t series, TFieldFilter filter);

  // Runs work on the reactor thread, between two received packages: a script sees all or
  // nothing of what work changes and pushes.
  void Run(const std::function<void()>& work);

  // --- Connections.
  // Drops the connection (0: the latest live one) at once, without flushing what the
  // socket has not taken yet; false when it is not live or already dropped. A dropped
  // connection takes no more pushes; it stops counting as live once its end is handled.
  bool Disconnect(int connection = 0);
  void DisconnectAll();
  // While refusing, accepted connections are closed at once and never count.
  void SetRefusing(bool refusing);
  // Closes the listener (connects are refused by the system) or opens it again on the
  // same port.
  void SetAccepting(bool accepting);
  // Connections accepted so far, and live now.
  int ConnectionCount() const;
  int LiveCount() const;
  // Bounded waits; false on time-out.
  bool WaitForConnections(int count, int timeoutMs = 5000);
  bool WaitForLive(int count, int timeoutMs = 5000);
  // The reason each ended connection gave, in order of ending (while keeping).
  std::vector<int> DisconnectReasons() const;
  // Whether the received packages and the reason of an ended connection stay (true by
  // default: tests read them after the end); false, they go at its end, so that a front
  // serving client after client does not grow.
  void KeepEndedConnections(bool keep);
  // Whether received packages are kept for Requests and the waits (true by default);
  // false, none is kept from then on, so that a front serving a long day does not grow
  // with what its clients send. Scripts get every package all the same.
  void KeepReceived(bool keep);
  // end runs after each connection's end, once it no longer counts as live (null: none).
  void AtConnectionEnd(TEndFunc end);
  // Connections whose state the front holds: live ones and those whose end is on the way.
  size_t ConnectionsHeld();

  // --- Received packages.
  bool WaitForRequests(size_t count, int timeoutMs = 5000);
  // Waits for a package of tid; true and a copy in package (may be null) when one came.
  bool WaitForTid(uint32_t tid, TReceivedPackage* package = nullptr, int timeoutMs = 5000);
  std::vector<TReceivedPackage> Requests() const;
  size_t RequestCount() const;
  void ClearRequests();

 private:
  class CImpl;
  std::unique_ptr<CImpl> m_pImpl;
};

}  // namespace tavir_wux
