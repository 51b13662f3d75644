// Test helpers for the FTDC package tests: packages holding given bytes, byte builders
// for headers and fields, a scope that restores the FTDC settings, and a sink that prints
// reports in a child. One test thread.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "channelprotocol/Package.h"
#include "event/EventMonitor.h"
#include "ftdprotocol/FtdcPackage.h"

namespace ftdctest {

typedef std::vector<unsigned char> Bytes;

inline void Put16(Bytes& b, uint16_t v) {
  b.push_back(static_cast<unsigned char>(v >> 8));
  b.push_back(static_cast<unsigned char>(v));
}

inline void Put32(Bytes& b, uint32_t v) {
  Put16(b, static_cast<uint16_t>(v >> 16));
  Put16(b, static_cast<uint16_t>(v));
}

inline Bytes Field(uint16_t id, const std::string& body) {
  Bytes b;
  Put16(b, id);
  Put16(b, static_cast<uint16_t>(body.size()));
  b.insert(b.end(), body.begin(), body.end());
  return b;
}

inline Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts) {
    all.insert(all.end(), part.begin(), part.end());
  }
  return all;
}

// Version-10 style header with explicit members.
inline Bytes Header32(uint8_t version, uint8_t type, uint8_t headerLength, uint8_t chain, uint16_t contentLength,
                      uint16_t series, uint32_t tid, uint32_t number, uint32_t requestId, uint32_t sessionId = 0,
                      uint32_t reserved1 = 0, uint32_t reserved2 = 0) {
  Bytes b = {version, type, headerLength, chain};
  Put16(b, contentLength);
  Put16(b, series);
  Put32(b, tid);
  Put32(b, number);
  Put32(b, requestId);
  Put32(b, sessionId);
  Put32(b, reserved1);
  Put32(b, reserved2);
  return b;
}

// Early header: 20 bytes, or 24 with the extra word.
inline Bytes EarlyHeader(uint8_t version, uint8_t chain, uint16_t series, uint32_t tid, uint32_t number,
                         uint16_t fieldCount, uint16_t contentLength, uint32_t requestId, bool extra = false,
                         uint32_t extraWord = 0) {
  Bytes b = {version, chain};
  Put16(b, series);
  Put32(b, tid);
  Put32(b, number);
  Put16(b, fieldCount);
  Put16(b, contentLength);
  Put32(b, requestId);
  if (extra) {
    Put32(b, extraWord);
  }
  return b;
}

// Gives package a buffer holding exactly bytes as its content, with room in front.
inline void Fill(tavir_wux::CPackage& package, const Bytes& bytes, int room = 64) {
  package.ConstructAllocate(static_cast<int>(bytes.size()), room);
  package.AllocateMax();
  if (!bytes.empty()) {
    memcpy(package.Address(), bytes.data(), bytes.size());
  }
}

inline Bytes Content(const tavir_wux::CPackage& package) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(package.Address());
  return p == nullptr ? Bytes() : Bytes(p, p + package.Length());
}

// Restores the process-wide settings a test changed.
class SettingsScope {
 public:
  SettingsScope() : m_Saved(tavir_wux::g_FTDCSettings) {}
  ~SettingsScope() { tavir_wux::g_FTDCSettings = m_Saved; }

 private:
  tavir_wux::TFTDCSettings m_Saved;
};

// A sink for a child process: prints each report on standard output, one per line.
class PrintingSink : public tavir_wux::CEventSink {
 public:
  PrintingSink() : CEventSink("child", 0) {}

 protected:
  int Deliver(const char*, int, const char*, int level, const char* text, bool) override {
    printf("report %d %s\n", level, text);
    fflush(stdout);
    return 0;
  }
};

}  // namespace ftdctest
