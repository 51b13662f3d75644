/*
 * Checks FtdcPackageVersionTrans, which converts received packages up to version 10 and version-10
 * packages down to the early layout chosen by g_FTDCSettings.nEarlyRevision.
 * ExecUpFtdcPackageChange takes a package that ValidPackage has already accepted. It returns a
 * version-10 package as is; any other package comes back as a separate converted package with a
 * 32-byte header, and the received bytes stay untouched. A converter reports the first early or
 * newer package it meets but not repeats of the same kind. ExecDownFtdcPackageChange returns a
 * field set of fields only, whose MakePackage writes the early header; round trips check that
 * every field survives at any size.
 */
#include "ftdprotocol/early_revision/FtdcPackageVersionTransfer.h"

#include <gtest/gtest.h>

#include <string>

#include "../FtdcTestHelpers.h"
#include "support/ChildProcess.h"
#include "support/ReportRecorder.h"

using namespace tavir_wux;
using namespace ftdctest;

namespace {

// 6 + 7 bytes of fields, so a 20-byte early header gives 33 and the 32-byte header gives 45.
const Bytes kTwoFields = Join({Field(0x3001, "ab"), Field(0x3002, "cde")});  // 13 bytes
const uint32_t kTid = 0x00013001;
const uint32_t kRequestId = 0x0000BEEF;

// SessionId is the value passed to ExecUpFtdcPackageChange, here 7; the package's own session id
// is 0 because the ploxar header carries none.
const char kPloxarReport[] =
    "wux_frame 5 tavir_wux::FtdcPackageVersionTrans::ExecUpFtdcPackageChange, receive ploxar ftdc package. "
    "myVersion[10], pkg version[1], SessionId[0x00000007], pkg SessionId[0x00000000]";

// A received package, validated as the FTDC layer does.
void Receive(CFTDCPackage& package, const Bytes& bytes, int expected) {
  // The ASSERT in this void helper only returns from Receive; the calling test goes on with the
  // package as filled.
  Fill(package, bytes);
  ASSERT_EQ(package.ValidPackage(), expected);
}

// Fields of every id between begin and end, as (id, body).
std::vector<std::pair<int, std::string>> FieldsOf(const CFTDCPackage& package) {
  std::vector<std::pair<int, std::string>> fields;
  CFieldSetIterator it;
  // Starts after GetFieldSetHeaderLength bytes, so for a converted package the 32-byte header is
  // skipped and only the fields are listed.
  it.InitAll(package.Address() + package.GetFieldSetHeaderLength(), package.Address() + package.Length(), false);
  for (; it.HasField(); it.Next()) {
    fields.push_back({it.m_FieldID, std::string(it.m_pCurrent, it.m_nLength)});
  }
  return fields;
}

// count fields of id 0x3001 with bodyLength bytes each.
Bytes ManyFields(int count, int bodyLength) {
  // Each field is 4 + bodyLength bytes, and its body repeats one letter chosen by index from a to
  // z, so a lost or shifted field changes the compared bytes.
  Bytes all;
  for (int i = 0; i < count; ++i) {
    std::string body(bodyLength, static_cast<char>('a' + i % 26));
    Bytes f = Field(0x3001, body);
    all.insert(all.end(), f.begin(), f.end());
  }
  return all;
}

}  // namespace

// A version-10 package comes back as the same pointer, with no report.
TEST(FtdcPackageVersionTrans, VersionTenPassesUnchanged) {
  wuxtest::ReportRecorder recorder;
  FtdcPackageVersionTrans trans;
  CFTDCPackage received;
  Receive(received, Join({Header32(10, 'O', 32, 'L', 13, 4, kTid, 1, 2), kTwoFields}), 45);
  EXPECT_EQ(trans.ExecUpFtdcPackageChange(&received, 7), &received);
  EXPECT_TRUE(recorder.Reports().empty());
}

// The converted header gets type 'E' and header length 32, and keeps chain, series, transaction
// id, sequence number and request id from the early bytes, so 20 + 13 = 33 received bytes become
// 32 + 13 = 45.
TEST(FtdcPackageVersionTrans, PloxarPackageReachesHandlersAsVersionTen) {
  wuxtest::ReportRecorder recorder;
  FtdcPackageVersionTrans trans;
  Bytes wire = Join({EarlyHeader(1, 'L', 3, kTid, 7, 2, 13, kRequestId), kTwoFields});
  CFTDCPackage received;
  Receive(received, wire, 33);
  CFTDCPackage* up = trans.ExecUpFtdcPackageChange(&received, 7);
  ASSERT_NE(up, nullptr);
  ASSERT_NE(up, &received);
  EXPECT_EQ(Content(*up), Join({Header32(10, 'E', 32, 'L', 13, 3, kTid, 7, kRequestId), kTwoFields}));
  EXPECT_EQ(up->GetFTDCHeader()->GetContentLength(), 13);
  EXPECT_EQ(Content(received), wire) << "the received package is left as it was";
  ASSERT_EQ(recorder.Reports().size(), 1u);
  EXPECT_EQ(recorder.Reports()[0].text, kPloxarReport);

  // The second early package is converted without a report.
  Bytes second = Join({EarlyHeader(1, 'C', 3, kTid, 8, 1, 6, kRequestId + 1), Field(0x3001, "zz")});
  // 20 + 6 = 26 bytes; with the same converter the report count stays at 1.
  Receive(received, second, 26);
  up = trans.ExecUpFtdcPackageChange(&received, 7);
  EXPECT_EQ(Content(*up), Join({Header32(10, 'E', 32, 'C', 6, 3, kTid, 8, kRequestId + 1), Field(0x3001, "zz")}));
  EXPECT_EQ(recorder.Reports().size(), 1u);

  // A new converter reports again.
  FtdcPackageVersionTrans other;
  // A second converter has its own once-only report, so the count rises to 2.
  other.ExecUpFtdcPackageChange(&received, 7);
  EXPECT_EQ(recorder.Reports().size(), 2u);
}

// The 24-byte early header's extra word lands in the session id for revision 2 and in the first
// reserved word for revision 3; both validate to 24 + 13 = 37.
TEST(FtdcPackageVersionTrans, StockAndMdCarryTheirExtraWord) {
  Bytes wire = Join({EarlyHeader(1, 'L', 5, kTid, 2, 2, 13, kRequestId, true, 0x0A0B0C0D), kTwoFields});
  struct Case {
    int revision;
    uint32_t sessionId;
    uint32_t reserved1;
  } cases[] = {{2, 0x0A0B0C0D, 0}, {3, 0, 0x0A0B0C0D}};
  for (const Case& c : cases) {
    SettingsScope settings;
    g_FTDCSettings.nEarlyRevision = c.revision;
    FtdcPackageVersionTrans trans;
    CFTDCPackage received;
    Receive(received, wire, 37);
    CFTDCPackage* up = trans.ExecUpFtdcPackageChange(&received, 0);
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(Content(*up),
              Join({Header32(10, 'E', 32, 'L', 13, 5, kTid, 2, kRequestId, c.sessionId, c.reserved1), kTwoFields}))
        << c.revision;
  }
}

// A version-12 package with a 40-byte header is received as 32 + 8 + 13 = 53 bytes. It becomes
// version 10 with a 32-byte header, and the 8 extra header bytes are dropped. Type 'O', session id
// 0x55 and both reserved words carry over.
TEST(FtdcPackageVersionTrans, NewerVersionIsRewrittenToVersionTen) {
  wuxtest::ReportRecorder recorder;
  FtdcPackageVersionTrans trans;
  Bytes header = Header32(12, 'O', 40, 'C', 13, 2, kTid, 9, kRequestId, 0x55, 0x66, 0x77);
  Bytes extra = {1, 2, 3, 4, 5, 6, 7, 8};  // header bytes beyond 32
  CFTDCPackage received;
  Receive(received, Join({header, extra, kTwoFields}), 53);
  CFTDCPackage* up = trans.ExecUpFtdcPackageChange(&received, 0x1234);
  ASSERT_NE(up, &received);
  EXPECT_EQ(Content(*up), Join({Header32(10, 'O', 32, 'C', 13, 2, kTid, 9, kRequestId, 0x55, 0x66, 0x77), kTwoFields}));
  EXPECT_EQ(up->GetHeaderLength(), 32);
  ASSERT_EQ(recorder.Reports().size(), 1u);
  EXPECT_EQ(recorder.Reports()[0].text,
            "wux_frame 5 tavir_wux::FtdcPackageVersionTrans::ExecUpFtdcPackageChange, receive newer ftdc package. "
            "myVersion[10], pkg version[12], SessionId[0x00001234], pkg SessionId[0x00000055]");
  // Converting the same received package again still yields both fields, and the newer version is
  // not reported a second time.
  up = trans.ExecUpFtdcPackageChange(&received, 0x1234);
  EXPECT_EQ(FieldsOf(*up).size(), 2u);
  EXPECT_EQ(recorder.Reports().size(), 1u) << "reported once per converter";
}

TEST(FtdcPackageVersionTrans, LargePackagesKeepEveryField) {
  // A package the compression layer expanded to its 8192-byte limit, and larger ones
  // still: no field may be lost in the conversion.
  struct Case {
    const char* name;
    int fields;
    int bodyLength;
    uint8_t version;
  } cases[] = {
      {"early, 8192 bytes", 86, 91, 1},      // 20 + 86 * 95 = 8190
      {"newer, 8192 bytes", 86, 91, 11},     // 32 + 8170
      {"early, 20 KB", 200, 96, 1},
      {"newer, 60 KB", 600, 96, 11},
      {"early, small after large", 2, 10, 1},
  };
  // One converter serves every case in the order given, so the final small case follows
  // conversions of up to 60000 bytes of fields.
  FtdcPackageVersionTrans trans;
  for (const Case& c : cases) {
    Bytes fields = ManyFields(c.fields, c.bodyLength);
    // Field totals are 86 * 95 = 8170, 200 * 100 = 20000 and 600 * 100 = 60000, all within the
    // 16-bit content length.
    uint16_t length = static_cast<uint16_t>(fields.size());
    Bytes wire = c.version < 10 ? Join({EarlyHeader(c.version, 'L', 1, kTid, 1, c.fields, length, 0), fields})
                                : Join({Header32(c.version, 'O', 32, 'L', length, 1, kTid, 1, 0), fields});
    CFTDCPackage received;
    // ValidPackage must accept the whole wire: 20 + length for early versions, 32 + length for
    // version 11.
    Receive(received, wire, static_cast<int>(wire.size()));
    CFTDCPackage* up = trans.ExecUpFtdcPackageChange(&received, 0);
    ASSERT_NE(up, nullptr) << c.name;
    // Whatever the input header, the result is a 32-byte header followed by the identical field
    // bytes.
    EXPECT_EQ(up->Length(), 32 + length) << c.name;
    EXPECT_EQ(up->GetFTDCHeader()->GetContentLength(), length) << c.name;
    EXPECT_EQ(static_cast<int>(FieldsOf(*up).size()), c.fields) << c.name;
    Bytes converted = Content(*up);
    EXPECT_EQ(Bytes(converted.begin() + 32, converted.end()), fields) << c.name;
  }
}

// Three fields of 6 + 5 + 4 = 15 bytes go down. The early header gets version 1, field count 3 and
// content length 15. Its extra word is the session id 0x51 for revision 2 and the first reserved
// word 0x61 for revision 3.
TEST(FtdcPackageVersionTrans, DownConversionGivesTheEarlyHeader) {
  struct Case {
    int revision;
    Bytes header;
  } cases[] = {
      {1, EarlyHeader(1, 'C', 6, kTid, 11, 3, 15, kRequestId)},
      {2, EarlyHeader(1, 'C', 6, kTid, 11, 3, 15, kRequestId, true, 0x51)},
      {3, EarlyHeader(1, 'C', 6, kTid, 11, 3, 15, kRequestId, true, 0x61)},
  };
  Bytes fields = Join({Field(0x3001, "ab"), Field(0x3002, "c"), Field(0x3001, "")});  // 6 + 5 + 4 = 15
  for (const Case& c : cases) {
    SettingsScope settings;
    g_FTDCSettings.nEarlyRevision = c.revision;
    FtdcPackageVersionTrans trans;
    CFTDCPackage v10;
    v10.ConstructAllocate(4032, 1000);
    TFTDCHeader* header = v10.PreparePackage(kTid, 'C');
    header->SetRequestId(kRequestId);
    header->SetSequenceSeries(6);
    header->SetSequenceNumber(11);
    header->SetSessionId(0x51);
    header->SetReserved1(0x61);
    v10.AppendData(fields.data(), static_cast<int>(fields.size()));
    v10.MakePackage();
    Bytes before = Content(v10);

    // The down result holds only the fields until its own MakePackage writes the early header in
    // front; the version-10 source is not altered.
    CFieldSet* down = trans.ExecDownFtdcPackageChange(&v10);
    ASSERT_NE(down, nullptr);
    EXPECT_EQ(Content(v10), before) << "the version-10 package is left as it was";
    EXPECT_EQ(Content(*down), fields) << c.revision;
    ASSERT_EQ(down->MakePackage(), 0);
    EXPECT_EQ(Content(*down), Join({c.header, fields})) << c.revision;

    // What an old peer sends back the same way comes up as the same package.
    CFTDCPackage received;
    Receive(received, Content(*down), static_cast<int>(Content(*down).size()));
    CFTDCPackage* up = trans.ExecUpFtdcPackageChange(&received, 0);
    // Coming back up, the type byte at offset 1 becomes 'E'. The session id (bytes 20..23) and the
    // first reserved word (24..27) survive only when the revision carries them in the extra word.
    Bytes expected = before;
    expected[1] = 'E';
    if (c.revision != 2) {
      std::fill(expected.begin() + 20, expected.begin() + 24, 0);  // session id not carried
    }
    if (c.revision != 3) {
      std::fill(expected.begin() + 24, expected.begin() + 28, 0);  // reserved word not carried
    }
    EXPECT_EQ(Content(*up), expected) << c.revision;
  }
}

TEST(FtdcPackageVersionTrans, LargePackagesGoDownWhole) {
  // Down to every early revision, well past 4000 bytes: nothing may be emptied or cut,
  // and what an old peer sends back the same way comes up the same.
  struct Size {
    int fields;  // of 96 bytes each
    const char* name;
  } sizes[] = {{53, "5 KB"}, {85, "8 KB"}, {192, "18 KB"}, {1, "small after large"}};
  for (int revision = 1; revision <= 3; ++revision) {
    SettingsScope settings;
    g_FTDCSettings.nEarlyRevision = revision;
    const size_t earlyHeader = revision == 1 ? 20 : 24;
    FtdcPackageVersionTrans trans;  // one converter: its packages are reused across sizes
    for (const Size& size : sizes) {
      SCOPED_TRACE(std::string("revision ") + std::to_string(revision) + ", " + size.name);
      // Each field is 4 + 92 = 96 bytes, so 53, 85, 192 and 1 fields make 5088, 8160, 18432 and 96
      // bytes.
      Bytes fields = ManyFields(size.fields, 92);
      CFTDCPackage v10;
      v10.ConstructAllocate(FTDC_HEADER_LENGTH + static_cast<int>(fields.size()), 1000);
      TFTDCHeader* header = v10.PreparePackage(kTid, 'L');
      header->SetRequestId(kRequestId);
      v10.AppendData(fields.data(), static_cast<int>(fields.size()));
      v10.MakePackage();

      CFieldSet* down = trans.ExecDownFtdcPackageChange(&v10);
      ASSERT_NE(down, nullptr);
      ASSERT_EQ(Content(*down), fields);
      ASSERT_EQ(down->MakePackage(), 0);
      Bytes wire = Content(*down);
      ASSERT_EQ(wire.size(), earlyHeader + fields.size());
      EXPECT_EQ(Bytes(wire.begin() + earlyHeader, wire.end()), fields);
      // Bytes 14 and 15 of every early header hold the content length, big-endian, after version,
      // chain, series, transaction id, sequence number and field count (1 + 1 + 2 + 4 + 4 + 2 =
      // 14).
      EXPECT_EQ(wire[14] * 256 + wire[15], static_cast<int>(fields.size())) << "content length";

      CFTDCPackage received;
      Receive(received, wire, static_cast<int>(wire.size()));
      // Converting the early wire back up must give the original fields after a 32-byte header.
      CFTDCPackage* up = trans.ExecUpFtdcPackageChange(&received, 0);
      ASSERT_NE(up, nullptr);
      Bytes back = Content(*up);
      EXPECT_EQ(Bytes(back.begin() + FTDC_HEADER_LENGTH, back.end()), fields);
    }
  }
}

// Revision 4 when converting up and 0 when converting down both end the process. The up case
// validates before changing the revision, so validation succeeds and only the converter meets the
// bad value.
TEST(FtdcPackageVersionTrans, UnknownEarlyRevisionStopsTheProcess) {
  auto up = [] {
    CFTDCPackage received;
    Receive(received, Join({EarlyHeader(1, 'L', 3, kTid, 7, 2, 13, kRequestId), kTwoFields}), 33);
    g_FTDCSettings.nEarlyRevision = 4;
    FtdcPackageVersionTrans trans;
    trans.ExecUpFtdcPackageChange(&received, 0);
  };
  auto down = [] {
    CFTDCPackage v10;
    v10.ConstructAllocate(100, 100);
    v10.PreparePackage(kTid, 'L');
    g_FTDCSettings.nEarlyRevision = 0;
    FtdcPackageVersionTrans trans;
    trans.ExecDownFtdcPackageChange(&v10);
  };
  struct Case {
    std::function<void()> body;
    int revision;
    int line;
  } cases[] = {{up, 4, 239}, {down, 0, 295}};
  for (const Case& c : cases) {
    // Each body runs in a child, so the settings it changes never reach the test process; the
    // level-3 error report and the level-1 emergency exit both pass the LOG_ERROR limit.
    wuxtest::ChildResult r = wuxtest::RunInChild([&c] {
      static PrintingSink sink;
      g_ReportSink = &sink;
      g_ReportSinkLevel = LOG_ERROR;
      c.body();
    });
    EXPECT_TRUE(r.exited);
    EXPECT_EQ(r.status, 1);
    // The exit text ends in its own newline, which together with PrintingSink's newline gives the
    // final blank line.
    EXPECT_EQ(r.out, "report 3 wux_frame 3 Error early revision [" + std::to_string(c.revision) +
                         "]!!\nreport 1 EmergencyExit 1 :Error early revision !! in line " + std::to_string(c.line) +
                         " of file source/ftdprotocol/early_revision/FtdcPackageVersionTransfer\n\n");
  }
}
