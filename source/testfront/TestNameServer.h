// Test tooling, never linked into a library. CTestNameServer: a scriptable name server on
// 127.0.0.1 for the engine's name-server phase. The exchange is plain, without XMP or
// FTDC framing: a request of magic 0x1FFF0000 and three texts (product, client, kind),
// each behind its big-endian length that counts its NUL; a response of magic 0x2FFF0000,
// the front text and the symbol, laid out the same way.
//
// For each whole request the server records it and then, by its mode, sends the response
// (whole, or in pieces that the test releases one by one), stays silent, or closes the
// connection. The response is any bytes the test sets, so malformed ones are sent as
// easily as good ones. A request that cannot be one (another magic, a text longer than
// 4096 bytes) is recorded as malformed and its connection closed.
//
// Threads: runs its own reactor thread, started by the constructor and joined by the
// destructor; every public method may be called from any thread. Owns its listener and
// connections; connections stay open after the response until the client closes them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tavir_wux {

constexpr uint32_t kNsRequestMagic = 0x1FFF0000;
constexpr uint32_t kNsResponseMagic = 0x2FFF0000;

struct TNsRequest {
  int connection = 0;  // 1, 2, 3 ... in order of acceptance
  bool wellFormed = false;
  std::string raw;  // the request's bytes (for a malformed one, what had arrived)
  std::string product, client, kind;  // the texts without their NULs
};

class CTestNameServer {
 public:
  enum TMode {
    NS_ANSWER,  // sends the response (default)
    NS_SILENT,  // never answers; the connection stays open
    NS_CLOSE,   // closes the connection once the request is whole
  };

  // Listens on 127.0.0.1:port (0: a port the system chooses) and starts the reactor thread.
  explicit CTestNameServer(int port = 0);
  ~CTestNameServer();
  CTestNameServer(const CTestNameServer&) = delete;
  CTestNameServer& operator=(const CTestNameServer&) = delete;

  // "tcp://127.0.0.1:PORT".
  std::string Location() const;
  int Port() const;

  // A well-formed response: the magic, the front text and the symbol, each with its NUL
  // (an empty front text is sent as length 0, no text).
  static std::string Response(const std::string& frontText, const std::string& symbol);

  // The bytes sent for every later request.
  void SetResponse(const std::string& bytes);
  void SetMode(TMode mode);
  // Later responses go in pieces cut at these offsets (ascending): the first piece at once,
  // each further one when the test calls SendNextPiece. Empty: whole.
  void SetSplit(const std::vector<size_t>& cuts);
  // Sends the next held piece of the latest connection that holds one; false when none
  // holds one.
  bool SendNextPiece();
  // Closes the listener (connects are refused by the system) or opens it again on the
  // same port.
  void SetAccepting(bool accepting);

  int ConnectionCount() const;
  int LiveCount() const;
  // Bounded waits; false on time-out.
  bool WaitForConnections(int count, int timeoutMs = 5000);
  bool WaitForLive(int count, int timeoutMs = 5000);
  bool WaitForRequests(size_t count, int timeoutMs = 5000);
  std::vector<TNsRequest> Requests() const;

 private:
  class CImpl;
  std::unique_ptr<CImpl> m_pImpl;
};

}  // namespace tavir_wux
