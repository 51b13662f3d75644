#include "network/ServiceName.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "event/FatalError.h"

namespace tavir_wux {

namespace {

const char kEmptyText[] = "";

// The port at the start of text, read as atoi reads a number (leading blanks and a sign
// allowed, up to the first other character); 0 when there is no number or it lies outside
// 1-65535, so that a port is never taken modulo 65536.
int PortOf(const char* text) {
  errno = 0;
  long port = strtol(text, nullptr, 10);
  return errno == 0 && port >= 1 && port <= 65535 ? static_cast<int>(port) : 0;
}

char* CopyText(const char* text) {
  size_t size = strlen(text) + 1;
  char* copy = new char[size];
  memcpy(copy, text, size);
  return copy;
}

}  // namespace

CServiceName::CServiceName(const char* location, bool allowAnyPort)
    : m_pLocation(nullptr),
      m_pBuffer(nullptr),
      m_pChannel(kEmptyText),
      m_pHost(kEmptyText),
      m_nPort(0),
      m_pPath(kEmptyText),
      m_bIPv6(false) {
  if (location == nullptr || location[0] == '\0') {
    DesignError("empty location for service name");
  }
  int colons = 0;
  for (const char* p = location; *p != '\0'; ++p) {
    if (*p == ':') ++colons;
  }
  m_bIPv6 = colons >= 3;
  m_pLocation = CopyText(location);
  m_pBuffer = CopyText(location);
  m_pChannel = m_pBuffer;

  char* colon = strchr(m_pBuffer, ':');
  if (colon == nullptr) {
    return;  // the whole text is the channel name; no port is expected
  }
  *colon = '\0';
  if (colon[1] != '/' || colon[2] != '/') {
    RuntimeError("Invalid location");
  }
  char* host = colon + 3;
  if (m_bIPv6) {
    ParseIPv6(host);
  } else {
    ParsePlain(host);
  }
  if (m_nPort == 0 && !allowAnyPort) {
    // The full-width exclamation mark is GBK (A3 A1), as the system has always printed it.
    printf("Invalid port\xA3\xA1 ServiceName string: %s\n", m_pLocation);
    fflush(stdout);
  }
}

CServiceName::~CServiceName() {
  delete[] m_pLocation;
  delete[] m_pBuffer;
}

void CServiceName::ParsePlain(char* host) {
  m_pHost = host;
  char* p = host + strcspn(host, ":/");
  const char* portText = kEmptyText;
  if (*p == ':') {
    *p++ = '\0';
    portText = p;
    p += strcspn(p, "/");
  }
  if (*p == '/') {
    *p++ = '\0';
    m_pPath = p;
  }
  m_nPort = PortOf(portText);
}

void CServiceName::ParseIPv6(char* host) {
  // The host runs to the last ':'. A '/' met first from the end cuts there instead, so a
  // path is not carried in this form and the port text is what follows that '/'.
  m_pHost = host;
  char* p = host + strlen(host);
  while (p > host) {
    --p;
    if (*p == ':' || *p == '/') {
      *p = '\0';
      m_nPort = PortOf(p + 1);
      return;
    }
  }
  // Not reached: an IPv6 location holds at least two ':' after "//".
}

}  // namespace tavir_wux
