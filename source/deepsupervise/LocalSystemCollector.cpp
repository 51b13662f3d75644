/*
 * Turns the raw values of a CLocalSystemSource into the fixed-width fields of the terminal record,
 * one field per step, and then derives the collection status from which fields stayed empty. Every
 * value goes through StoreValue, which trims blanks and cuts the value to its field. The host name
 * gets its own cut, which keeps double-byte characters whole. Adapters are ranked so that
 * operational ones with a real hardware address fill the two slots first.
 */
#include "deepsupervise/LocalSystemCollector.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace tavir_deep_supervise {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\r' || c == '\n'; }

// Trims the value and copies at most the field's width less its terminator.
template <size_t N>
bool StoreValue(char (&field)[N], std::string value) {
  CLocalSystemCollector::TrimLeadingBlanks(&value);
  CLocalSystemCollector::TrimTrailingBlanks(&value);
  size_t n = value.size() < N - 1 ? value.size() : N - 1;
  memcpy(field, value.data(), n);
  field[n] = '\0';
  return n > 0;
}

std::string MacText(const unsigned char* mac) {
  char text[13];
  snprintf(text, sizeof(text), "%02X%02X%02X%02X%02X%02X", mac[0], mac[1], mac[2], mac[3], mac[4], mac[5]);
  return text;
}

}  // namespace

void CLocalSystemCollector::TrimLeadingBlanks(std::string* text) {
  size_t n = 0;
  while (n < text->size() && IsBlank((*text)[n])) ++n;
  text->erase(0, n);
}

void CLocalSystemCollector::TrimTrailingBlanks(std::string* text) {
  while (!text->empty() && IsBlank(text->back())) text->pop_back();
}

void CLocalSystemCollector::CollectLocalSystemInfo(DS_WIN_LOCAL_SYSTEM_INFO* record) {
  // The record is zeroed first, so each step that fails leaves its field empty.
  memset(record, 0, sizeof(*record));
  record->RecordType = '1';
  // The version is the kernel release's first five characters. The Windows-only version
  // gate on adapter collection has no counterpart here: adapters are always collected.
  StoreValue(record->OsVersion, m_pSource->GetOsVersion());
  GetCollectTime(record);
  QueryHostName(record);
  GetNetworkAdapters(record);
  GetBiosSerialNumber(record);
  GetDiskSerialNumber(record);
  GetCpuId(record);
  GetSystemDiskInfo(record);
  // The status runs last because it reads the fields filled by the steps above.
  SetCollectStatus(record);
}

bool CLocalSystemCollector::GetCollectTime(DS_WIN_LOCAL_SYSTEM_INFO* record) {
  time_t now = 0;
  struct tm local;
  if (!m_pSource->GetCurrentTime(&now) || localtime_r(&now, &local) == nullptr) return false;
  return strftime(record->CollectTime, sizeof(record->CollectTime), "%Y-%m-%d %H:%M:%S", &local) > 0;
}

bool CLocalSystemCollector::QueryHostName(DS_WIN_LOCAL_SYSTEM_INFO* record) {
  std::string name = m_pSource->GetHostName();
  size_t n = strnlen(name.c_str(), 9);
  // An odd number of high bytes in the first nine means the ninth byte opens a
  // double-byte character: it is not cut in half.
  int high = 0;
  for (size_t i = 0; i < n; ++i) high += static_cast<unsigned char>(name[i]) >= 0x80;
  // Example: if the first nine bytes are one ASCII byte and eight high bytes, the count is even
  // and all nine are kept. Nine high bytes give an odd count, so only eight are kept.
  if (n == 9 && high % 2 == 1) n = 8;
  memcpy(record->HostName, name.data(), n);
  record->HostName[n] = '\0';
  return n > 0;
}

bool CLocalSystemCollector::GetNetworkAdapters(DS_WIN_LOCAL_SYSTEM_INFO* record) {
  std::vector<SNetworkAdapter> adapters;
  // An unreadable adapter list is not treated as an error here; the address fields stay empty and
  // the status shows it.
  if (!m_pSource->GetAdapters(&adapters)) return true;
  std::vector<const SNetworkAdapter*> up;
  std::vector<const SNetworkAdapter*> other;
  for (const SNetworkAdapter& adapter : adapters) {
    if (adapter.Up) {
      // An operational adapter with an all-zero hardware address is dropped entirely, not moved to
      // the other list. Adapters that are not operational are kept whatever their address.
      if (up.size() < 2 && MacText(adapter.Mac) != "000000000000") up.push_back(&adapter);
    } else if (other.size() < 2) {
      other.push_back(&adapter);
    }
  }
  // Example: a loopback that is up with a zero MAC, eth0 down and eth1 up give slot 1 to eth1 and
  // slot 2 to eth0.
  up.insert(up.end(), other.begin(), other.end());
  if (up.size() > 0) {
    StoreValue(record->IPAddress1, up[0]->Address);
    StoreValue(record->MacAddress1, MacText(up[0]->Mac));
  }
  if (up.size() > 1) {
    StoreValue(record->IPAddress2, up[1]->Address);
    StoreValue(record->MacAddress2, MacText(up[1]->Mac));
  }
  return true;
}

bool CLocalSystemCollector::GetBiosSerialNumber(DS_WIN_LOCAL_SYSTEM_INFO* record) {
  return StoreValue(record->BiosSerial, m_pSource->GetBiosSerialNumber());
}

bool CLocalSystemCollector::GetDiskSerialNumber(DS_WIN_LOCAL_SYSTEM_INFO* record) {
  return StoreValue(record->DiskSerial, m_pSource->GetDiskSerialNumber());
}

bool CLocalSystemCollector::GetCpuId(DS_WIN_LOCAL_SYSTEM_INFO* record) {
  return StoreValue(record->CpuID, m_pSource->GetCpuId());
}

bool CLocalSystemCollector::GetSystemDiskInfo(DS_WIN_LOCAL_SYSTEM_INFO* record) {
  SSystemDisk disk;
  if (!m_pSource->GetSystemDisk(&disk)) return false;
  char text[256];
  snprintf(text, sizeof(text), "%s,%X,%s,%d", disk.Root.c_str(), static_cast<unsigned int>(disk.SerialNumber),
           disk.FileSystem.c_str(), static_cast<int>(disk.SizeBytes >> 30));
  return StoreValue(record->SystemDisk, text);
}

void CLocalSystemCollector::SetCollectStatus(DS_WIN_LOCAL_SYSTEM_INFO* r) {
  bool complete = r->BiosSerial[0] != '\0' && r->CpuID[0] != '\0' && r->HostName[0] != '\0' &&
                  r->DiskSerial[0] != '\0' && r->CollectTime[0] != '\0' && r->IPAddress1[0] != '\0' &&
                  r->MacAddress1[0] != '\0' && r->OsVersion[0] != '\0' && r->SystemDisk[0] != '\0';
  r->CollectStatus = complete ? '0' : '3';
}

}  // namespace tavir_deep_supervise
