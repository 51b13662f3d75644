/*
 * Reads each machine value straight from kernel interfaces and from files under /sys and /proc,
 * giving empty text or false when a value is unavailable. The disk serial lookup first maps the
 * root file system's device numbers to its disk under /sys/block and asks that disk for a serial;
 * failing that, it scans every physical disk. Adapters are built from getifaddrs, whose list holds
 * one entry per address, by merging the entries that share an interface name.
 */
#include "deepsupervise/LinuxSystemSource.h"

#include <dirent.h>
#include <ifaddrs.h>
#include <limits.h>
#include <net/if.h>
#include <netinet/in.h>
#include <netpacket/packet.h>
#include <arpa/inet.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/sysmacros.h>
#include <sys/utsname.h>
#include <unistd.h>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace tavir_deep_supervise {

namespace {

// Values under /sys and /proc are short; nothing longer is read.
const size_t kMaxValueFile = 4096;

// Reads at most kMaxValueFile bytes and cuts at the first zero byte. It then drops trailing
// newlines, carriage returns and spaces, then leading ones. A missing file gives empty text.
std::string ReadValueFile(const std::string& path) {
  FILE* file = fopen(path.c_str(), "rb");
  if (file == nullptr) return std::string();
  char buffer[kMaxValueFile];
  size_t n = fread(buffer, 1, sizeof(buffer), file);
  fclose(file);
  std::string value(buffer, n);
  value.resize(strnlen(value.c_str(), value.size()));
  while (!value.empty() && (value.back() == '\n' || value.back() == '\r' || value.back() == ' ')) value.pop_back();
  size_t start = value.find_first_not_of(" \r\n");
  return start == std::string::npos ? std::string() : value.substr(start);
}

// The serial number a block device under /sys/block reports, or empty.
std::string BlockDeviceSerial(const std::string& dir) {
  // The plain serial attributes are tried before the SCSI page, and the first non-empty value
  // wins.
  for (const char* name : {"/serial", "/device/serial"}) {
    std::string serial = ReadValueFile(dir + name);
    if (!serial.empty()) return serial;
  }
  // SCSI unit serial number page: a 4-byte header, then the serial.
  FILE* file = fopen((dir + "/device/vpd_pg80").c_str(), "rb");
  if (file == nullptr) return std::string();
  unsigned char page[260];
  size_t n = fread(page, 1, sizeof(page), file);
  fclose(file);
  if (n < 4) return std::string();
  // The length byte is capped at what was actually read, so a short read cannot copy past the
  // data. 260 bytes hold the header plus the largest length one byte can give (4 + 255).
  size_t length = std::min<size_t>(page[3], n - 4);
  std::string serial(reinterpret_cast<char*>(page) + 4, length);
  serial.resize(strnlen(serial.c_str(), serial.size()));
  size_t start = serial.find_first_not_of(' ');
  size_t end = serial.find_last_not_of(' ');
  // Spaces padding the serial on either side are removed, and an all-space serial gives empty
  // text.
  return start == std::string::npos ? std::string() : serial.substr(start, end - start + 1);
}

// The /sys/block directory of the disk holding the root file system, or empty.
std::string RootDiskDirectory() {
  struct stat st;
  if (stat("/", &st) != 0) return std::string();
  char link[64];
  // Example: a root on device 8:1 gives /sys/dev/block/8:1, a link that realpath resolves to that
  // block device's directory.
  snprintf(link, sizeof(link), "/sys/dev/block/%u:%u", major(st.st_dev), minor(st.st_dev));
  char resolved[PATH_MAX];
  if (realpath(link, resolved) == nullptr) return std::string();
  std::string dir = resolved;
  // A partition's directory has a partition file and sits inside its disk's directory. For a path
  // ending in .../sda/sda1 the parent .../sda is returned, while a whole disk is returned as is.
  if (access((dir + "/partition").c_str(), F_OK) == 0) dir = dir.substr(0, dir.rfind('/'));
  return dir;
}

}  // namespace

bool CLinuxSystemSource::GetCurrentTime(time_t* now) {
  *now = time(nullptr);
  return *now != static_cast<time_t>(-1);
}

std::string CLinuxSystemSource::GetHostName() {
  char name[256] = {0};
  // The buffer is zeroed and one byte is held back, so the name stays terminated even if
  // gethostname truncates without terminating.
  if (gethostname(name, sizeof(name) - 1) != 0) return std::string();
  return name;
}

bool CLinuxSystemSource::GetAdapters(std::vector<SNetworkAdapter>* adapters) {
  adapters->clear();
  struct ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  std::vector<std::string> names;
  for (struct ifaddrs* a = list; a != nullptr; a = a->ifa_next) {
    if (a->ifa_name == nullptr) continue;
    auto it = std::find(names.begin(), names.end(), a->ifa_name);
    // index is taken before push_back, so for a new name it equals the index of the adapter just
    // added.
    size_t index = it - names.begin();
    if (it == names.end()) {
      names.push_back(a->ifa_name);
      adapters->emplace_back();
    }
    SNetworkAdapter& adapter = (*adapters)[index];
    // Each entry of an interface rewrites Up, so the flags of its last entry are the ones kept;
    // both UP and RUNNING are needed.
    adapter.Up = (a->ifa_flags & IFF_UP) != 0 && (a->ifa_flags & IFF_RUNNING) != 0;
    if (a->ifa_addr == nullptr) continue;
    char text[INET6_ADDRSTRLEN] = {0};
    switch (a->ifa_addr->sa_family) {
      case AF_PACKET: {
        const struct sockaddr_ll* ll = reinterpret_cast<const struct sockaddr_ll*>(a->ifa_addr);
        // Only a hardware address of at least six bytes is copied; otherwise Mac stays zero.
        if (ll->sll_halen >= 6) memcpy(adapter.Mac, ll->sll_addr, 6);
        break;
      }
      case AF_INET:
        // The last address of the adapter's list is the one reported.
        if (inet_ntop(AF_INET, &reinterpret_cast<const struct sockaddr_in*>(a->ifa_addr)->sin_addr, text,
                      sizeof(text)) != nullptr) {
          adapter.Address = text;
        }
        break;
      case AF_INET6:
        if (inet_ntop(AF_INET6, &reinterpret_cast<const struct sockaddr_in6*>(a->ifa_addr)->sin6_addr, text,
                      sizeof(text)) != nullptr) {
          adapter.Address = text;
        }
        break;
      default:
        break;
    }
  }
  // The list is freed only after every value has been copied into owned storage.
  freeifaddrs(list);
  return true;
}

std::string CLinuxSystemSource::GetOsVersion() {
  struct utsname name;
  if (uname(&name) != 0) return std::string();
  return name.release;
}

std::string CLinuxSystemSource::GetBiosSerialNumber() { return ReadValueFile("/sys/class/dmi/id/product_serial"); }

std::string CLinuxSystemSource::GetDiskSerialNumber() {
  std::string root = RootDiskDirectory();
  if (!root.empty()) {
    std::string serial = BlockDeviceSerial(root);
    if (!serial.empty()) return serial;
  }
  DIR* dir = opendir("/sys/block");
  if (dir == nullptr) return std::string();
  std::vector<std::string> disks;
  while (struct dirent* entry = readdir(dir)) {
    if (entry->d_name[0] != '.') disks.push_back(entry->d_name);
  }
  closedir(dir);
  // readdir gives no fixed order, so sorting makes the fallback pick the same disk on each run.
  std::sort(disks.begin(), disks.end());
  for (const std::string& disk : disks) {
    std::string path = "/sys/block/" + disk;
    if (access((path + "/device").c_str(), F_OK) != 0) continue;  // virtual devices have none
    std::string serial = BlockDeviceSerial(path);
    if (!serial.empty()) return serial;
  }
  return std::string();
}

std::string CLinuxSystemSource::GetCpuId() {
#if defined(__x86_64__) || defined(__i386__)
  unsigned int eax = 0, ebx = 0, ecx = 0, edx = 0;
  // Leaf 1 returns the processor signature in EAX and the feature flags in EDX. __get_cpuid
  // returns 0 when the leaf is not supported.
  if (__get_cpuid(1, &eax, &ebx, &ecx, &edx) == 0) return std::string();
  char text[17];
  // EDX comes first, then EAX, with eight digits each; 16 digits plus the terminator fill the
  // 17-byte buffer.
  snprintf(text, sizeof(text), "%08X%08X", edx, eax);
  return text;
#else
  return std::string();
#endif
}

bool CLinuxSystemSource::GetSystemDisk(SSystemDisk* disk) {
  struct statvfs fs;
  if (statvfs("/", &fs) != 0) return false;
  disk->Root = "/";
  // Only the low 32 bits of the file-system id are kept.
  disk->SerialNumber = static_cast<uint32_t>(fs.f_fsid);
  // The size is the total block count times the fragment size; for example, 1,000,000 blocks of
  // 4096 bytes give 4,096,000,000 bytes.
  disk->SizeBytes = static_cast<uint64_t>(fs.f_blocks) * fs.f_frsize;
  disk->FileSystem.clear();
  FILE* mounts = fopen("/proc/self/mounts", "r");
  if (mounts != nullptr) {
    char line[1024];
    while (fgets(line, sizeof(line), mounts) != nullptr) {
      char device[256], point[256], type[64];
      // The last mount on "/" is the one in effect.
      if (sscanf(line, "%255s %255s %63s", device, point, type) == 3 && strcmp(point, "/") == 0) {
        disk->FileSystem = type;
      }
    }
    fclose(mounts);
  }
  // A missing or unreadable mounts file still returns true, with FileSystem left empty.
  return true;
}

}  // namespace tavir_deep_supervise
