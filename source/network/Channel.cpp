/*
 * Holds what every channel shares. Read, Write, Disconnect, Available and CheckConnection check
 * the connected flag, call the derived Imp method and log the outcome. The getters give empty
 * defaults that derived channels override. A log record is a 16-byte big-endian header of socket,
 * seconds, milliseconds, type and length, followed by the data, and goes to each sink that is
 * attached. SockAddrToText turns IPv4 and IPv6 socket addresses into text and a port.
 */
#include "network/Channel.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <time.h>

#include <cstring>

#include "flow/Flow.h"

namespace tavir_wux {

namespace {

// One shared empty text, so the name getters return a valid string instead of null.
const char kEmptyText[] = "";

// Most significant byte first: 0x01020304 is stored as 01 02 03 04.
void PutBig32(unsigned char* to, uint32_t value) {
  to[0] = static_cast<unsigned char>(value >> 24);
  to[1] = static_cast<unsigned char>(value >> 16);
  to[2] = static_cast<unsigned char>(value >> 8);
  to[3] = static_cast<unsigned char>(value);
}

void PutBig16(unsigned char* to, uint16_t value) {
  to[0] = static_cast<unsigned char>(value >> 8);
  to[1] = static_cast<unsigned char>(value);
}

// Bytes 0-3 hold the socket, 4-7 the seconds, 8-11 the milliseconds (0-999), 12-13 the type and
// 14-15 the length.
void FillLogHeader(unsigned char* header, int socket, uint16_t type, uint16_t length) {
  timespec now;
  clock_gettime(CLOCK_REALTIME, &now);
  PutBig32(header, static_cast<uint32_t>(socket));
  PutBig32(header + 4, static_cast<uint32_t>(now.tv_sec));
  PutBig32(header + 8, static_cast<uint32_t>(now.tv_nsec / 1000000));
  PutBig16(header + 12, type);
  PutBig16(header + 14, length);
}

}  // namespace

// Starts connected, since the socket passed in is taken to be open.
CChannel::CChannel(int type, int socket)
    : m_nType(type), m_bConnected(true), m_nSocket(socket), m_pLogFile(nullptr), m_pLogFlow(nullptr) {}

CChannel::~CChannel() = default;

const char* CChannel::GetRemoteName() { return kEmptyText; }
int CChannel::GetRemotePort() { return 0; }
uint32_t CChannel::GetRemoteIp() { return 0; }
const char* CChannel::GetLocalName() { return kEmptyText; }
const char* CChannel::GetCommonName() { return nullptr; }
int CChannel::GetId() { return m_nSocket; }
bool CChannel::HasPendingInput() { return false; }
bool CChannel::KeepsInput() const { return false; }

int CChannel::Read(int size, char* buffer) {
  if (!m_bConnected) {
    // A channel that is no longer connected logs a header without data and never reaches ReadImp.
    WriteLog(CHANNEL_LOG_READ_CLOSED, 0, nullptr);
    return -1;
  }
  int result = ReadImp(size, buffer);
  if (result >= 0) {
    // The length field is the byte count cut to 16 bits, and exactly that many bytes of buffer
    // follow it. A result of 0 logs a header only.
    WriteLog(CHANNEL_LOG_READ, static_cast<uint16_t>(result), buffer);
  } else {
    WriteLog(CHANNEL_LOG_READ_ERROR, 0, nullptr);
  }
  return result;
}

int CChannel::Write(int length, const char* data) {
  if (!m_bConnected) {
    WriteLog(CHANNEL_LOG_WRITE_CLOSED, 0, nullptr);
    return -1;
  }
  int result = WriteImp(length, data);
  if (result >= 0) {
    WriteLog(CHANNEL_LOG_WRITE, static_cast<uint16_t>(result), data);
  } else {
    WriteLog(CHANNEL_LOG_WRITE_ERROR, 0, nullptr);
  }
  return result;
}

bool CChannel::Disconnect() {
  if (!m_bConnected) return false;
  // DisconnectImp returns false after closing, so every later call stops at the check above. The
  // record is written after the close.
  m_bConnected = DisconnectImp();
  WriteLog(CHANNEL_LOG_DISCONNECT, 0, nullptr);
  return m_bConnected;
}

// When not connected, the check short-circuits and AvailableImp is not called.
bool CChannel::Available() { return m_bConnected && AvailableImp(); }

bool CChannel::CheckConnection() {
  if (!m_bConnected) return false;
  // Once false, the flag stays false: the early return means CheckConnectionImp is never called
  // again.
  m_bConnected = CheckConnectionImp();
  return m_bConnected;
}

void CChannel::WriteLog(uint16_t type, uint16_t length, const void* data) {
  if (m_pLogFile == nullptr && m_pLogFlow == nullptr) return;
  unsigned char header[CHANNEL_LOG_HEADER_SIZE];
  // Write failures are ignored: the log must never disturb the channel.
  if (m_pLogFile != nullptr) {
    // The header is filled again for each sink, so the two timestamps can differ.
    FillLogHeader(header, m_nSocket, type, length);
    fwrite(header, 1, sizeof header, m_pLogFile);
    if (length != 0) fwrite(data, 1, length, m_pLogFile);
    // Flushing each record keeps the file complete up to the last record if the process stops.
    fflush(m_pLogFile);
  }
  if (m_pLogFlow != nullptr) {
    FillLogHeader(header, m_nSocket, type, length);
    m_pLogFlow->Append(header, sizeof header);
    // The flow receives the header and the data as two separate appends.
    if (length != 0) m_pLogFlow->Append(data, length);
  }
}

bool SockAddrToText(const sockaddr* address, std::string* text, int* port) {
  const void* raw;
  if (address->sa_family == AF_INET) {
    const sockaddr_in* v4 = reinterpret_cast<const sockaddr_in*>(address);
    *port = ntohs(v4->sin_port);
    raw = &v4->sin_addr;
  } else if (address->sa_family == AF_INET6) {
    const sockaddr_in6* v6 = reinterpret_cast<const sockaddr_in6*>(address);
    *port = ntohs(v6->sin6_port);
    raw = &v6->sin6_addr;
  } else {
    return false;
  }
  // 512 bytes is well above the longest IPv6 text.
  char printed[512];
  if (inet_ntop(address->sa_family, raw, printed, sizeof printed) == nullptr) return false;
  const char* start = printed;
  if (address->sa_family == AF_INET6 && strchr(printed, '.') != nullptr) {
    start = strrchr(printed, ':') + 1;  // ::ffff:a.b.c.d: keep the dotted IPv4 address
  }
  text->assign(start);
  return true;
}

}  // namespace tavir_wux
