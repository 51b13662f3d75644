// Test support: a local system source that reports the values a test gives it.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "deepsupervise/LocalSystemSource.h"

namespace dstest {

// The defaults make one complete record, so each test changes only the fields it is about. The
// has* flags make the matching source call report failure while it still hands back its value.
struct SystemValues {
  bool hasTime = true;
  time_t now = 1700000000;
  std::string hostName = "host01";
  bool hasAdapters = true;
  std::vector<tavir_deep_supervise::SNetworkAdapter> adapters;
  std::string osVersion = "6.1.0-18-amd64";
  std::string bios = "BIOS-0001";
  std::string disk = "DISK-0001";
  std::string cpu = "BFEBFBFF000906EA";
  bool hasDisk = true;
  tavir_deep_supervise::SSystemDisk systemDisk;

  // Starts with exactly one adapter, up and with a nonzero MAC, and a system disk of 100 << 30
  // bytes, so the default source lacks nothing.
  SystemValues() {
    adapters.push_back(Adapter("10.1.2.3", "\x0a\x1b\x2c\x3d\x4e\x5f", true));
    systemDisk.Root = "/";
    systemDisk.SerialNumber = 0x1A2B3C4D;
    systemDisk.FileSystem = "ext4";
    systemDisk.SizeBytes = 100ull << 30;
  }

  static tavir_deep_supervise::SNetworkAdapter Adapter(const char* address, const char* mac, bool up) {
    tavir_deep_supervise::SNetworkAdapter a;
    a.Address = address;
    // Copies exactly six bytes and does not stop at a zero byte, so a MAC literal may contain
    // zeros; mac must point to at least six bytes.
    memcpy(a.Mac, mac, 6);
    a.Up = up;
    return a;
  }
};

// Answers every query from its own copy of the values, so later changes to the caller's
// SystemValues do not reach it.
class FakeSystemSource : public tavir_deep_supervise::CLocalSystemSource {
 public:
  explicit FakeSystemSource(const SystemValues& values) : m_Values(values) {}
  bool GetCurrentTime(time_t* now) override {
    *now = m_Values.now;
    return m_Values.hasTime;
  }
  std::string GetHostName() override { return m_Values.hostName; }
  bool GetAdapters(std::vector<tavir_deep_supervise::SNetworkAdapter>* adapters) override {
    *adapters = m_Values.adapters;
    return m_Values.hasAdapters;
  }
  std::string GetOsVersion() override { return m_Values.osVersion; }
  std::string GetBiosSerialNumber() override { return m_Values.bios; }
  std::string GetDiskSerialNumber() override { return m_Values.disk; }
  std::string GetCpuId() override { return m_Values.cpu; }
  bool GetSystemDisk(tavir_deep_supervise::SSystemDisk* disk) override {
    *disk = m_Values.systemDisk;
    return m_Values.hasDisk;
  }

 private:
  SystemValues m_Values;
};

}  // namespace dstest
