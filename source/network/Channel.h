// Framework-internal. A channel is one open socket seen as a byte channel, the bottom of a
// session's protocol stack. Made by a network client or server, handed to one session and
// used on that session's reactor thread only; nothing here locks. The channel owns its
// socket; it does not own the log file or the log flow attached to it.
#pragma once

#include <sys/socket.h>

#include <cstdint>
#include <cstdio>
#include <string>

namespace tavir_wux {

class CFlow;

// Channel kinds (CChannel::GetType).
enum : int {
  CHANNEL_STREAM = 0,    // TCP, TLS
  CHANNEL_DATAGRAM = 1,  // UDP, multicast
};

// Channel log record types.
enum : uint16_t {
  CHANNEL_LOG_READ = 1,
  CHANNEL_LOG_WRITE = 2,
  CHANNEL_LOG_READ_ERROR = 3,
  CHANNEL_LOG_WRITE_ERROR = 4,
  CHANNEL_LOG_DISCONNECT = 5,
  CHANNEL_LOG_READ_CLOSED = 6,
  CHANNEL_LOG_WRITE_CLOSED = 7,
};

// Size of a channel log record's header; the data follows it.
constexpr int CHANNEL_LOG_HEADER_SIZE = 16;

class CChannel {
 public:
  CChannel(int type, int socket);
  virtual ~CChannel();
  CChannel(const CChannel&) = delete;
  CChannel& operator=(const CChannel&) = delete;

  virtual const char* GetRemoteName();
  virtual int GetRemotePort();
  // IPv4 address (network order) of the sender of the last datagram received.
  virtual uint32_t GetRemoteIp();
  virtual const char* GetLocalName();
  // Common name of the peer's certificate (TLS only); null elsewhere.
  virtual const char* GetCommonName();
  // The socket: the descriptor the reactor watches.
  virtual int GetId();

  // Bytes read (> 0), 0 when nothing can be read now, -1 when closed or failed. A channel
  // that is no longer connected returns -1 without touching the socket.
  int Read(int size, char* buffer);
  // Bytes accepted (> 0, possibly fewer than length), 0 when the call would block, -1 when
  // closed or failed.
  int Write(int length, const char* data);
  // Closes the socket once; returns the connected state afterwards (false). A second call
  // does nothing and returns false.
  bool Disconnect();
  bool Available();
  bool CheckConnection();
  // Whether bytes already wait inside the channel that the socket will not report as
  // readable (decrypted TLS data): the reader reads again, without waiting for input,
  // while this holds. Plain sockets never hold any.
  virtual bool HasPendingInput();
  // Whether the channel keeps input of its own between the socket and its reader (TLS
  // records): a short read then says nothing about what is left, so the reader keeps
  // reading. On a plain socket a short stream read has taken everything there was.
  virtual bool KeepsInput() const;

  int GetType() const { return m_nType; }
  bool IsConnected() const { return m_bConnected; }

  // Channel log sinks; null detaches. The caller keeps ownership and keeps them alive while
  // attached.
  void AttachLogFile(FILE* file) { m_pLogFile = file; }
  void AttachLogFlow(CFlow* flow) { m_pLogFlow = flow; }
  // One record (16-byte big-endian header, then length data bytes) to the file, then to
  // the flow (as a header message and, when length is not 0, a data message).
  void WriteLog(uint16_t type, uint16_t length, const void* data);

 protected:
  virtual int ReadImp(int size, char* buffer) = 0;
  virtual int WriteImp(int length, const char* data) = 0;
  virtual bool AvailableImp() = 0;
  // Closes the socket; returns the connected state after closing (false).
  virtual bool DisconnectImp() = 0;
  virtual bool CheckConnectionImp() = 0;

 private:
  int m_nType;
  bool m_bConnected;
  int m_nSocket;       // owned through the derived class's DisconnectImp
  FILE* m_pLogFile;    // not owned
  CFlow* m_pLogFlow;   // not owned
};

// Printable IPv4 or IPv6 address and port of a socket address; an IPv4 address written in
// IPv6 form (::ffff:a.b.c.d) gives its dotted form. False for other families or when the
// address cannot be printed (the port is stored all the same).
bool SockAddrToText(const sockaddr* address, std::string* text, int* port);

}  // namespace tavir_wux
