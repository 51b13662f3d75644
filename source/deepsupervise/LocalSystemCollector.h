// Internal to the terminal-information component. Runs on the caller's thread; keeps no
// state between calls. Fills the terminal record from a CLocalSystemSource: each value
// trimmed and cut to its field, the adapters chosen, the collection status set. A value
// that cannot be collected leaves its field empty and shows only in the status.
#pragma once

#include <string>

#include "deepsupervise/DeepSuperviseUserApi.h"
#include "deepsupervise/LocalSystemSource.h"

namespace tavir_deep_supervise {

class CLocalSystemCollector {
 public:
  explicit CLocalSystemCollector(CLocalSystemSource* source) : m_pSource(source) {}

  void CollectLocalSystemInfo(DS_WIN_LOCAL_SYSTEM_INFO* record);

  bool GetCollectTime(DS_WIN_LOCAL_SYSTEM_INFO* record);
  bool QueryHostName(DS_WIN_LOCAL_SYSTEM_INFO* record);
  bool GetNetworkAdapters(DS_WIN_LOCAL_SYSTEM_INFO* record);
  bool GetBiosSerialNumber(DS_WIN_LOCAL_SYSTEM_INFO* record);
  bool GetDiskSerialNumber(DS_WIN_LOCAL_SYSTEM_INFO* record);
  bool GetCpuId(DS_WIN_LOCAL_SYSTEM_INFO* record);
  bool GetSystemDiskInfo(DS_WIN_LOCAL_SYSTEM_INFO* record);

  // '0' when every required value is present, else '3'; the second adapter is optional.
  static void SetCollectStatus(DS_WIN_LOCAL_SYSTEM_INFO* record);
  // Remove spaces, CR and LF at the front or the end.
  static void TrimLeadingBlanks(std::string* text);
  static void TrimTrailingBlanks(std::string* text);

 private:
  CLocalSystemSource* m_pSource;  // not owned
};

}  // namespace tavir_deep_supervise
