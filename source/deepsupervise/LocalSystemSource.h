// Internal to the terminal-information component. What the local machine reports, as
// raw values; CLocalSystemCollector turns them into a terminal record. Implementations
// keep no state between calls and run on the caller's thread; tests supply their own.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

namespace tavir_deep_supervise {

struct SNetworkAdapter {
  std::string Address;        // its last unicast IPv4 or IPv6 address as text; empty: none
  unsigned char Mac[6] = {};  // hardware address; zeros when it has none
  bool Up = false;            // operational
};

struct SSystemDisk {
  std::string Root;            // what stands for the drive letter
  uint32_t SerialNumber = 0;   // volume serial number
  std::string FileSystem;      // file-system name
  uint64_t SizeBytes = 0;
};

class CLocalSystemSource {
 public:
  virtual ~CLocalSystemSource() = default;
  virtual bool GetCurrentTime(time_t* now) = 0;
  virtual std::string GetHostName() = 0;
  // Adapters in the system's order; false when the list cannot be read.
  virtual bool GetAdapters(std::vector<SNetworkAdapter>* adapters) = 0;
  virtual std::string GetOsVersion() = 0;
  // Empty when unknown or unreadable.
  virtual std::string GetBiosSerialNumber() = 0;
  virtual std::string GetDiskSerialNumber() = 0;
  virtual std::string GetCpuId() = 0;
  virtual bool GetSystemDisk(SSystemDisk* disk) = 0;
};

}  // namespace tavir_deep_supervise
