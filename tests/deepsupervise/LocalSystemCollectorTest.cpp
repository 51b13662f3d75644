/*
 * Checks how CLocalSystemCollector turns what a system source reports into a
 * DS_WIN_LOCAL_SYSTEM_INFO record. Most tests build a SystemValues, change only the values under
 * test and call Collect. Collect wraps the values in a FakeSystemSource, fills the record with 'x'
 * and runs the collector, so any field the collector leaves unwritten shows up as stray bytes. The
 * cases cover a complete record, trimming and cutting to field widths, host names with two-byte
 * characters, adapter choice and the incomplete status. The last test runs CLinuxSystemSource on
 * the machine itself.
 */
#include "deepsupervise/LocalSystemCollector.h"

#include <gtest/gtest.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "FakeSystemSource.h"
#include "deepsupervise/LinuxSystemSource.h"

using namespace tavir_deep_supervise;
using dstest::SystemValues;

namespace {

DS_WIN_LOCAL_SYSTEM_INFO Collect(const SystemValues& values) {
  dstest::FakeSystemSource source(values);
  DS_WIN_LOCAL_SYSTEM_INFO record;
  memset(&record, 'x', sizeof(record));  // every field is cleared first
  CLocalSystemCollector(&source).CollectLocalSystemInfo(&record);
  return record;
}

// Six-byte MACs for the adapter cases. The records show their bytes as twelve uppercase hex
// digits, e.g. "001122334455".
const char kUpMac[] = "\x00\x11\x22\x33\x44\x55";
const char kDownMac[] = "\xAA\xBB\xCC\xDD\xEE\xFF";
const char kOtherMac[] = "\x02\x00\x00\x00\x00\x01";
const char kZeroMac[] = "\x00\x00\x00\x00\x00\x00";

}  // namespace

TEST(SystemCollector, CompleteRecordFromTheSource) {
  SystemValues values;
  DS_WIN_LOCAL_SYSTEM_INFO r = Collect(values);
  EXPECT_EQ(r.RecordType, '1');
  struct tm local;
  localtime_r(&values.now, &local);
  char time[32];
  strftime(time, sizeof(time), "%Y-%m-%d %H:%M:%S", &local);
  // CollectTime is the source's time in local time, in the form "YYYY-MM-DD HH:MM:SS", so the
  // expected text is built the same way rather than written out.
  EXPECT_STREQ(r.CollectTime, time);
  EXPECT_STREQ(r.IPAddress1, "10.1.2.3");
  EXPECT_STREQ(r.MacAddress1, "0A1B2C3D4E5F");
  EXPECT_STREQ(r.IPAddress2, "");
  EXPECT_STREQ(r.MacAddress2, "");
  EXPECT_STREQ(r.HostName, "host01");
  // The OS version field keeps five characters, so "6.1.0-18-amd64" becomes "6.1.0".
  EXPECT_STREQ(r.OsVersion, "6.1.0");
  EXPECT_STREQ(r.DiskSerial, "DISK-0001");
  EXPECT_STREQ(r.CpuID, "BFEBFBFF000906EA");
  EXPECT_STREQ(r.BiosSerial, "BIOS-0001");
  // The system disk is root, serial in uppercase hex, file system and size in units of 2^30 bytes,
  // so 100ull << 30 bytes reads as 100.
  EXPECT_STREQ(r.SystemDisk, "/,1A2B3C4D,ext4,100");
  EXPECT_EQ(r.CollectStatus, '0');
}

TEST(SystemCollector, ValuesAreTrimmedAndCutToTheirFields) {
  SystemValues values;
  values.bios = "  \r\nABCDEFGHIJKLMN \r\n";
  values.disk = " 0123456789abcdefXYZ";
  values.cpu = "0123456789ABCDEF0";
  values.systemDisk.FileSystem = "averyveryverylongfilesystemname";
  DS_WIN_LOCAL_SYSTEM_INFO r = Collect(values);
  // Whitespace, including \r and \n, is trimmed before the cut: the BIOS field keeps 10 of the 14
  // letters, and the disk and CPU fields keep 16 characters each.
  EXPECT_STREQ(r.BiosSerial, "ABCDEFGHIJ");
  EXPECT_STREQ(r.DiskSerial, "0123456789abcdef");
  EXPECT_STREQ(r.CpuID, "0123456789ABCDEF");
  // "/,1A2B3C4D," takes 11 characters, which leaves 13 for the file system name.
  EXPECT_STREQ(r.SystemDisk, "/,1A2B3C4D,averyveryvery");  // 24 characters
}

TEST(SystemCollector, HostNameDoesNotCutADoubleByteCharacter) {
  const struct {
    std::string name;
    std::string stored;
  } cases[] = {
      {"abcdefgh\xB4\xED", "abcdefgh"},          // the ninth byte opens a character
      {"abcdefghij", "abcdefghi"},               // ASCII: nine bytes
      {"abcdefg\xB4\xED" "xyz", "abcdefg\xB4\xED"},  // a whole character in the first nine
      {"ab", "ab"},
  };
  // HostName keeps at most nine bytes and never ends inside a two-byte character. In the first
  // case the ninth byte opens a character, so only eight bytes stay; in the third case the
  // character ends at the ninth byte and is kept whole.
  for (const auto& c : cases) {
    SystemValues values;
    values.hostName = c.name;
    EXPECT_EQ(std::string(Collect(values).HostName), c.stored) << c.name;
  }
}

TEST(SystemCollector, AdapterSelection) {
  using A = tavir_deep_supervise::SNetworkAdapter;
  const struct {
    const char* what;
    std::vector<A> adapters;
    const char* ip1;
    const char* mac1;
    const char* ip2;
    const char* mac2;
  } cases[] = {
      {"up then down",
       {SystemValues::Adapter("10.0.0.9", kDownMac, false), SystemValues::Adapter("10.0.0.1", kUpMac, true)},
       "10.0.0.1", "001122334455", "10.0.0.9", "AABBCCDDEEFF"},
      {"only down adapters, in list order",
       {SystemValues::Adapter("10.0.0.7", kDownMac, false), SystemValues::Adapter("10.0.0.8", kOtherMac, false),
        SystemValues::Adapter("10.0.0.9", kUpMac, false)},
       "10.0.0.7", "AABBCCDDEEFF", "10.0.0.8", "020000000001"},
      {"an up adapter without a MAC is skipped",
       {SystemValues::Adapter("127.0.0.1", kZeroMac, true), SystemValues::Adapter("fe80::1", kUpMac, true)},
       "fe80::1", "001122334455", "", ""},
      {"a down adapter keeps even a zero MAC",
       {SystemValues::Adapter("127.0.0.1", kZeroMac, true), SystemValues::Adapter("", kZeroMac, false)},
       "", "000000000000", "", ""},
      {"at most two up adapters",
       {SystemValues::Adapter("1.1.1.1", kUpMac, true), SystemValues::Adapter("2.2.2.2", kOtherMac, true),
        SystemValues::Adapter("3.3.3.3", kDownMac, true)},
       "1.1.1.1", "001122334455", "2.2.2.2", "020000000001"},
      {"no adapters", {}, "", "", "", ""},
  };
  // Up adapters with a nonzero MAC take the two slots first, in list order, and a down adapter
  // takes a free slot whatever its MAC. An up adapter with an all-zero MAC is passed over, and
  // unfilled slots stay empty strings.
  for (const auto& c : cases) {
    SystemValues values;
    values.adapters = c.adapters;
    DS_WIN_LOCAL_SYSTEM_INFO r = Collect(values);
    EXPECT_STREQ(r.IPAddress1, c.ip1) << c.what;
    EXPECT_STREQ(r.MacAddress1, c.mac1) << c.what;
    EXPECT_STREQ(r.IPAddress2, c.ip2) << c.what;
    EXPECT_STREQ(r.MacAddress2, c.mac2) << c.what;
  }
}

TEST(SystemCollector, StatusIsIncompleteWhenARequiredValueIsMissing) {
  const struct {
    const char* what;
    void (*change)(SystemValues*);
  } cases[] = {
      {"time", [](SystemValues* v) { v->hasTime = false; }},
      {"host name", [](SystemValues* v) { v->hostName.clear(); }},
      {"adapters", [](SystemValues* v) { v->hasAdapters = false; }},
      {"address", [](SystemValues* v) { v->adapters[0].Address.clear(); }},
      {"os version", [](SystemValues* v) { v->osVersion = "   "; }},
      {"bios", [](SystemValues* v) { v->bios.clear(); }},
      {"disk", [](SystemValues* v) { v->disk = "\r\n"; }},
      {"cpu", [](SystemValues* v) { v->cpu.clear(); }},
      {"system disk", [](SystemValues* v) { v->hasDisk = false; }},
  };
  // Each case starts from complete values and removes one of them. A value made only of whitespace
  // counts as missing, and so does an empty address on the only adapter.
  for (const auto& c : cases) {
    SystemValues values;
    c.change(&values);
    EXPECT_EQ(Collect(values).CollectStatus, '3') << c.what;
  }
}

TEST(LinuxSource, ReportsThisMachine) {
  CLinuxSystemSource source;
  char host[256] = {0};
  // gethostname may leave a cut name unterminated, so one byte of the zeroed buffer is held back
  // as the terminator.
  ASSERT_EQ(gethostname(host, sizeof(host) - 1), 0);
  EXPECT_EQ(source.GetHostName(), host);
  struct utsname name;
  ASSERT_EQ(uname(&name), 0);
  EXPECT_EQ(source.GetOsVersion(), name.release);
  std::vector<SNetworkAdapter> adapters;
  ASSERT_TRUE(source.GetAdapters(&adapters));
  ASSERT_FALSE(adapters.empty());
  SSystemDisk disk;
  ASSERT_TRUE(source.GetSystemDisk(&disk));
  EXPECT_EQ(disk.Root, "/");
  EXPECT_GT(disk.SizeBytes, 0u);
  EXPECT_FALSE(disk.FileSystem.empty());
#if defined(__x86_64__) || defined(__i386__)
  // The CPU ID is checked only on x86, where it must be sixteen characters.
  EXPECT_EQ(source.GetCpuId().size(), 16u);
#endif

  DS_WIN_LOCAL_SYSTEM_INFO record;
  CLocalSystemCollector(&source).CollectLocalSystemInfo(&record);
  EXPECT_EQ(record.RecordType, '1');
  EXPECT_EQ(strlen(record.CollectTime), 19u);
  EXPECT_NE(record.HostName[0], '\0');
  // A real machine may lack a required value, so either the complete status '0' or the incomplete
  // status '3' passes.
  EXPECT_TRUE(record.CollectStatus == '0' || record.CollectStatus == '3');
}
