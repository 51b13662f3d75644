/*
 * Serves the name-server exchange from a reactor thread of its own, with CImpl acting as both the
 * listener's handler and the owner of every accepted connection. A connection appends what it
 * reads to its input, and OnInput cuts whole requests off the front with Parse. Each request is
 * answered, ignored or closed by the mode, and only then recorded. Counters and recorded requests
 * sit under one lock with a condition variable, so the test's threads can read them and wait on
 * them. Setters and piece releases go through Run, so they land on the reactor thread between two
 * requests.
 */
#include "testfront/TestNameServer.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>

#include "event/EventHandler.h"
#include "event/Reactor.h"
#include "network/Channel.h"
#include "network/ServiceName.h"
#include "tcpnetwork/TcpServer.h"
#include "testfront/TestReactorThread.h"

namespace tavir_wux {

namespace {

// This is the largest length Parse accepts. The length counts the NUL, so a text holds at most
// 4095 characters.
constexpr size_t kMaxText = 4096;

// Most significant byte first; for example, 0x2FFF0000 becomes the bytes 2F FF 00 00.
std::string Be32(uint32_t v) {
  return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                     static_cast<char>(v)};
}

// The caller must have checked that four bytes exist at the offset. Each byte goes through uint8_t
// so values above 0x7F do not sign-extend.
uint32_t ReadBe32(const std::string& s, size_t at) {
  return (static_cast<uint32_t>(static_cast<uint8_t>(s[at])) << 24) |
         (static_cast<uint32_t>(static_cast<uint8_t>(s[at + 1])) << 16) |
         (static_cast<uint32_t>(static_cast<uint8_t>(s[at + 2])) << 8) | static_cast<uint8_t>(s[at + 3]);
}

}  // namespace

// The reactor thread comes first among the bases: it outlives the handler part.
struct TNsThread {
  // As a base, the thread is built before CImpl's CEventHandler base takes its reactor, and it is
  // destroyed after that base.
  CTestReactorThread m_Thread;
};

// The reactor-thread part. Unless marked otherwise, members are touched on the reactor
// thread only (or by the owner before the thread starts and after it ended).
class CTestNameServer::CImpl : private TNsThread, public CEventHandler {
 public:
  // One accepted connection; stays (closed) until the server goes.
  class CConnection : public CEventHandler {
   public:
    // index is the acceptance number, starting at 1, that each request of this connection records.
    CConnection(CImpl* owner, CChannel* channel, int index)
        : CEventHandler(owner->GetReactor()), m_pOwner(owner), m_pChannel(channel), m_nIndex(index) {}
    ~CConnection() override {
      if (m_pChannel != nullptr) {
        m_pChannel->Disconnect();
        delete m_pChannel;
      }
    }

    // Reads until Read returns 0 (nothing more for now) or a negative value (closed or failed).
    int HandleInput() override {
      if (m_pChannel == nullptr) return 0;
      char buffer[4096];
      int n;
      while ((n = m_pChannel->Read(sizeof buffer, buffer)) > 0) m_Input.append(buffer, static_cast<size_t>(n));
      // What came before the peer closed is still a request.
      m_pOwner->OnInput(this);
      // The connection closes only after parsing, so the peer's last bytes are still recorded;
      // Close lowers the live count once.
      if (n < 0) Close();
      return 0;
    }
    int HandleOutput() override {
      Flush();
      return 0;
    }
    // Write readiness is asked for only while output is pending, which is the only time
    // HandleOutput has something to flush.
    void GetIds(int* readId, int* writeId) override {
      if (m_pChannel == nullptr) return;
      *readId = m_pChannel->GetId();
      if (!m_Output.empty()) *writeId = m_pChannel->GetId();
    }

    void Write(const std::string& bytes) {
      m_Output += bytes;
      Flush();
    }
    // A write that takes nothing leaves the rest in m_Output for HandleOutput; a failed write
    // closes the connection.
    void Flush() {
      while (m_pChannel != nullptr && !m_Output.empty()) {
        int n = m_pChannel->Write(static_cast<int>(m_Output.size()), m_Output.data());
        if (n < 0) {
          Close();
          return;
        }
        if (n == 0) return;  // the rest when the socket can take it
        m_Output.erase(0, static_cast<size_t>(n));
      }
    }
    // The null check makes Close run once, so OnClosed counts each connection down only once. The
    // object itself stays in m_Connections.
    void Close() {
      if (m_pChannel == nullptr) return;
      m_pChannel->Disconnect();
      delete m_pChannel;
      m_pChannel = nullptr;
      m_pReactor->RemoveIO(this);
      m_pOwner->OnClosed();
    }

    CImpl* m_pOwner;       // not owned; owns this connection
    CChannel* m_pChannel;  // owned; null once closed
    int m_nIndex;
    std::string m_Input;
    std::string m_Output;
    // Respond queues the pieces of a response here, and SendNextPiece writes them one per call.
    std::deque<std::string> m_Held;  // pieces the test has not released yet
  };

  // The port is read from the name after the listener is made, and it is fixed before the thread
  // starts.
  explicit CImpl(int port) : CEventHandler(m_Thread.GetReactor()) {
    char location[64];
    snprintf(location, sizeof location, "tcp://127.0.0.1:%d", port);
    m_pName = new CServiceName(location, true);
    m_pServer = new CTcpServer(m_pName);
    m_nPort = m_pName->GetPort();
    m_pReactor->RegisterIO(this);
    m_Thread.Start("testnameserver");
  }

  // Connections and the listener go on the reactor thread while it still runs. The name is deleted
  // only after the thread has ended.
  ~CImpl() override {
    m_Thread.Run([this] {
      m_Connections.clear();
      delete m_pServer;
      m_pServer = nullptr;
      m_pReactor->RemoveIO(this);
    });
    m_Thread.Stop();
    delete m_pName;
  }

  void Run(const std::function<void()>& work) { m_Thread.Run(work); }

  // While not accepting there is no listener, so no id is registered to read.
  void GetIds(int* readId, int*) override {
    if (m_pServer != nullptr) *readId = m_pServer->GetId();
  }

  // Accepts every pending connect; each one is numbered, registered and counted live under the
  // lock, and waiters are woken.
  int HandleInput() override {
    if (m_pServer == nullptr) return 0;
    while (CChannel* channel = m_pServer->Accept()) {
      std::lock_guard<std::mutex> guard(m_Lock);
      m_Connections.emplace_back(new CConnection(this, channel, ++m_nAccepted));
      m_pReactor->RegisterIO(m_Connections.back().get());
      m_nLive++;
      m_Changed.notify_all();
    }
    return 0;
  }

  void OnClosed() {
    std::lock_guard<std::mutex> guard(m_Lock);
    m_nLive--;
    m_Changed.notify_all();
  }

  // Takes every whole request off the connection's input.
  void OnInput(CConnection* connection) {
    // Several requests in one read are each handled. A request that closes the connection
    // (malformed or NS_CLOSE) ends the loop.
    while (connection->m_pChannel != nullptr) {
      TNsRequest request;
      request.connection = connection->m_nIndex;
      const std::string& input = connection->m_Input;
      size_t length = 0;
      int parsed = Parse(input, &request, &length);
      // The partial request stays in m_Input until more bytes arrive.
      if (parsed == 0) return;  // more bytes needed
      if (parsed < 0) {
        // A malformed request records everything received, keeps wellFormed false, and closes the
        // connection.
        request.raw = input;
        connection->Close();
      } else {
        request.raw = input.substr(0, length);
        request.wellFormed = true;
        connection->m_Input.erase(0, length);
        Respond(connection);
      }
      // Recorded last: a test that saw the request also sees its answer on the wire.
      std::lock_guard<std::mutex> guard(m_Lock);
      m_Requests.push_back(std::move(request));
      m_Changed.notify_all();
    }
  }

  // 1 with the texts and the length of a whole request, 0 when more bytes are needed, -1
  // when the bytes cannot be a request.
  static int Parse(const std::string& input, TNsRequest* request, size_t* length) {
    // For example, a product "p", client "c" and kind "k" each have length 2, giving a whole
    // request of 4 + 3 * (4 + 2) = 22 bytes.
    if (input.size() < 4) return 0;
    if (ReadBe32(input, 0) != kNsRequestMagic) return -1;
    std::string* texts[] = {&request->product, &request->client, &request->kind};
    size_t at = 4;
    for (std::string* text : texts) {
      if (input.size() < at + 4) return 0;
      size_t n = ReadBe32(input, at);
      // A bad length fails at once, without waiting for a body that may never come.
      if (n == 0 || n > kMaxText) return -1;
      if (input.size() < at + 4 + n) return 0;
      // Only the length's last byte is required to be the NUL; the stored text leaves that byte
      // out.
      if (input[at + 4 + n - 1] != '\0') return -1;
      text->assign(input, at + 4, n - 1);
      at += 4 + n;
    }
    *length = at;
    return 1;
  }

  // NS_SILENT writes nothing and keeps the connection. NS_CLOSE closes the connection, so OnInput
  // stops reading from it.
  void Respond(CConnection* connection) {
    switch (m_nMode) {
      case NS_SILENT:
        return;
      case NS_CLOSE:
        connection->Close();
        return;
      case NS_ANSWER:
        break;
    }
    size_t from = 0;
    // Cuts that do not advance or that reach past the response are skipped. For a 10-byte response
    // with cuts {3, 3, 12, 7}, the pieces are bytes 0-3, 3-7 and 7-10.
    for (size_t cut : m_Cuts) {
      if (cut <= from || cut >= m_Response.size()) continue;
      connection->m_Held.push_back(m_Response.substr(from, cut - from));
      from = cut;
    }
    // The last piece is always queued, so an empty response still queues one empty piece. Pieces
    // still held from an earlier response are written first.
    connection->m_Held.push_back(m_Response.substr(from));
    connection->Write(connection->m_Held.front());
    connection->m_Held.pop_front();
  }

  CServiceName* m_pName;  // owned; read by the listener when it is made again
  CTcpServer* m_pServer;  // owned; null while not accepting
  int m_nPort = 0;        // fixed before the thread starts
  std::string m_Response;
  TMode m_nMode = NS_ANSWER;
  std::vector<size_t> m_Cuts;
  std::vector<std::unique_ptr<CConnection>> m_Connections;  // in order of acceptance

  // Guards the members below it, shared with the test's threads.
  mutable std::mutex m_Lock;
  std::condition_variable m_Changed;
  // m_nAccepted only grows, while m_nLive falls as connections close.
  int m_nAccepted = 0;
  int m_nLive = 0;
  std::vector<TNsRequest> m_Requests;
};

CTestNameServer::CTestNameServer(int port) : m_pImpl(new CImpl(port)) {}

CTestNameServer::~CTestNameServer() = default;

// m_nPort is read without the lock because it never changes once the thread runs.
std::string CTestNameServer::Location() const { return "tcp://127.0.0.1:" + std::to_string(m_pImpl->m_nPort); }

int CTestNameServer::Port() const { return m_pImpl->m_nPort; }

// For a front text "ab" and an empty symbol, the response is the magic, length 3 with "ab" and its
// NUL, then length 1 with a lone NUL. An empty front text is length 0 with no NUL, but an empty
// symbol is not.
std::string CTestNameServer::Response(const std::string& frontText, const std::string& symbol) {
  std::string bytes = Be32(kNsResponseMagic);
  if (frontText.empty()) {
    bytes += Be32(0);
  } else {
    bytes += Be32(static_cast<uint32_t>(frontText.size() + 1)) + frontText + '\0';
  }
  return bytes + Be32(static_cast<uint32_t>(symbol.size() + 1)) + symbol + '\0';
}

// Run blocks until the reactor thread has applied the change, so capturing by reference is valid.
void CTestNameServer::SetResponse(const std::string& bytes) {
  m_pImpl->Run([&] { m_pImpl->m_Response = bytes; });
}

void CTestNameServer::SetMode(TMode mode) {
  m_pImpl->Run([&] { m_pImpl->m_nMode = mode; });
}

void CTestNameServer::SetSplit(const std::vector<size_t>& cuts) {
  m_pImpl->Run([&] { m_pImpl->m_Cuts = cuts; });
}

// Scans the newest connection first and skips closed ones, so at most one piece goes per call.
bool CTestNameServer::SendNextPiece() {
  bool sent = false;
  m_pImpl->Run([&] {
    auto& connections = m_pImpl->m_Connections;
    for (auto it = connections.rbegin(); it != connections.rend(); ++it) {
      CImpl::CConnection* connection = it->get();
      if (connection->m_pChannel == nullptr || connection->m_Held.empty()) continue;
      connection->Write(connection->m_Held.front());
      connection->m_Held.pop_front();
      sent = true;
      return;
    }
  });
  return sent;
}

void CTestNameServer::SetAccepting(bool accepting) {
  m_pImpl->Run([&] {
    if (accepting && m_pImpl->m_pServer == nullptr) {
      // The new listener is made from the same name, so it listens on the same port.
      m_pImpl->m_pServer = new CTcpServer(m_pImpl->m_pName);
    } else if (!accepting && m_pImpl->m_pServer != nullptr) {
      delete m_pImpl->m_pServer;
      m_pImpl->m_pServer = nullptr;
    }
  });
}

int CTestNameServer::ConnectionCount() const {
  std::lock_guard<std::mutex> guard(m_pImpl->m_Lock);
  return m_pImpl->m_nAccepted;
}

int CTestNameServer::LiveCount() const {
  std::lock_guard<std::mutex> guard(m_pImpl->m_Lock);
  return m_pImpl->m_nLive;
}

// The predicate is checked again under the lock after each notify, and at the time-out.
bool CTestNameServer::WaitForConnections(int count, int timeoutMs) {
  std::unique_lock<std::mutex> lock(m_pImpl->m_Lock);
  return m_pImpl->m_Changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                     [&] { return m_pImpl->m_nAccepted >= count; });
}

// This waits for the exact count, so it can also wait for connections to close down to a lower
// number, such as 0.
bool CTestNameServer::WaitForLive(int count, int timeoutMs) {
  std::unique_lock<std::mutex> lock(m_pImpl->m_Lock);
  return m_pImpl->m_Changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                     [&] { return m_pImpl->m_nLive == count; });
}

bool CTestNameServer::WaitForRequests(size_t count, int timeoutMs) {
  std::unique_lock<std::mutex> lock(m_pImpl->m_Lock);
  return m_pImpl->m_Changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                     [&] { return m_pImpl->m_Requests.size() >= count; });
}

// Returns a copy taken under the lock, so it can be read while requests keep arriving.
std::vector<TNsRequest> CTestNameServer::Requests() const {
  std::lock_guard<std::mutex> guard(m_pImpl->m_Lock);
  return m_pImpl->m_Requests;
}

}  // namespace tavir_wux
