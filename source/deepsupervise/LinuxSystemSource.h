// Internal to the terminal-information component. Any thread; no state. The local
// machine's values on Linux, read from the system (uname, getifaddrs, statvfs) and from
// files under /sys and /proc; no external command is run, so no collection can hang on a
// child process. A value the process may not read (serial numbers often need root) is
// reported empty.
#pragma once

#include "deepsupervise/LocalSystemSource.h"

namespace tavir_deep_supervise {

class CLinuxSystemSource : public CLocalSystemSource {
 public:
  bool GetCurrentTime(time_t* now) override;
  std::string GetHostName() override;
  bool GetAdapters(std::vector<SNetworkAdapter>* adapters) override;
  std::string GetOsVersion() override;
  // The SMBIOS system serial number.
  std::string GetBiosSerialNumber() override;
  // The serial number of the disk that holds the root file system, else of the first
  // physical disk that reports one.
  std::string GetDiskSerialNumber() override;
  // Processor signature and feature words as 16 hexadecimal digits (x86 only).
  std::string GetCpuId() override;
  // The root file system: "/", its file-system id, type and size.
  bool GetSystemDisk(SSystemDisk* disk) override;
};

}  // namespace tavir_deep_supervise
