// Framework-internal. A location text ("tcp://127.0.0.1:8000") cut once, at construction,
// into channel name, host, port and path. Parsed on the thread that registers the location
// and read-only afterwards (but for the port a TCP listener on port 0 writes back while it
// is being constructed), so it needs no lock. Owns both copies of the text; the part texts
// point into its buffer and die with it.
#pragma once

namespace tavir_wux {

class CServiceName {
 public:
  // A null or empty location and a ':' not followed by "//" stop the process. A port that
  // is missing, not a number or outside 1-65535 reads 0; port 0 prints the invalid-port line
  // unless allowAnyPort is set, and the name stays valid.
  CServiceName(const char* location, bool allowAnyPort = false);
  virtual ~CServiceName();
  CServiceName(const CServiceName&) = delete;
  CServiceName& operator=(const CServiceName&) = delete;

  // The whole location, exactly as passed.
  const char* GetLocation() const { return m_pLocation; }
  const char* GetChannel() const { return m_pChannel; }
  const char* GetHost() const { return m_pHost; }
  int GetPort() const { return m_nPort; }
  const char* GetPath() const { return m_pPath; }
  // Three or more ':' in the location: the host runs to the last ':' and may be IPv6.
  bool IsIPv6() const { return m_bIPv6; }

  // The port a listener on port 0 was given by the system.
  void SetPort(int port) { m_nPort = port; }

 private:
  void ParsePlain(char* host);
  void ParseIPv6(char* host);

  char* m_pLocation;         // owned
  char* m_pBuffer;           // owned; cut in place by NULs
  const char* m_pChannel;    // into m_pBuffer
  const char* m_pHost;       // into m_pBuffer, or the shared empty text
  int m_nPort;
  const char* m_pPath;       // into m_pBuffer, or the shared empty text
  bool m_bIPv6;
};

}  // namespace tavir_wux
