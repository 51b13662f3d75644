/*
 * Checks how CFTDCPackage builds and validates FTDC packages. PreparePackage, AddField and
 * MakePackage lay out a big-endian 32-byte version-10 header in front of the fields. ValidPackage
 * sorts bytes placed by Fill into three outcomes: too short (-1), malformed (-2, with exactly one
 * report), or whole (the total length). Early versions (1 and 9 in the cases) are decoded with the
 * header layout chosen by g_FTDCSettings.nEarlyRevision, and newer versions pass only while
 * bAcceptNewerVersion is set. ReportRecorder captures reports; cases that end the process run in a
 * child, and the child's printed output is compared.
 */
#include "ftdprotocol/FtdcPackage.h"

#include <gtest/gtest.h>

#include <string>

#include "FtdcTestHelpers.h"
#include "support/ChildProcess.h"
#include "support/ReportRecorder.h"

using namespace tavir_wux;
using namespace ftdctest;

namespace {

// Builds a received version-10-style package: a 32-byte header with type 'O', chain 'L', series 4
// and the given content length, padded with 0xEE up to headerLength when that is above 32, then
// the content. A headerLength below 32 is only declared in byte 2 and the header still takes 32
// bytes, so V10(13, kTwoFields, 10, 31) is 45 bytes long.
Bytes V10(uint16_t contentLength, const Bytes& content, uint8_t version = 10, uint8_t headerLength = 32) {
  Bytes b = Header32(version, 'O', headerLength, 'L', contentLength, 4, 0x12345678, 9, 77);
  b.resize(headerLength < 32 ? 32 : headerLength, 0xEE);
  return Join({b, content});
}

// Precondition: n is at most bytes.size(); used to cut a valid package short.
Bytes Prefix(const Bytes& bytes, size_t n) { return Bytes(bytes.begin(), bytes.begin() + n); }

// Field 0x3001 with "ab" is 4 + 2 = 6 bytes and 0x3002 with "cde" is 4 + 3 = 7, which is the
// content length the V10 cases declare.
const Bytes kTwoFields = Join({Field(0x3001, "ab"), Field(0x3002, "cde")});  // 13 bytes

}  // namespace

// With no fields, MakePackage returns 0 and the package is only the header PreparePackage placed
// at Address(): type 0, content length 0, transaction id 0x3025 in bytes 8..11.
TEST(FTDCPackage, PreparedEmptyPackageIsAPlainHeader) {
  CFTDCPackage package;
  package.ConstructAllocate(4000, 1000);
  TFTDCHeader* header = package.PreparePackage(0x00003025, 'L');
  ASSERT_EQ(header, package.GetFTDCHeader());
  EXPECT_EQ(reinterpret_cast<char*>(header), package.Address());
  EXPECT_EQ(package.MakePackage(), 0);
  EXPECT_EQ(Content(package), Header32(10, 0, 32, 'L', 0, 0, 0x3025, 0, 0));
}

// AddField returns room for the body after a 4-byte id and length prefix; a 3-byte body ("ok" and
// its terminator) makes content length 4 + 3 = 7, and every multi-byte header member comes out
// big-endian, as the 0xA1B2C3D4 transaction id shows.
TEST(FTDCPackage, RequestBytesWithRequestIdAndField) {
  CFTDCPackage package;
  package.ConstructAllocate(4000, 1000);
  TFTDCHeader* header = package.PreparePackage(0xA1B2C3D4, 'C');
  header->SetRequestId(0x01020304);
  char* body = package.AddField(0x3001, 3);
  ASSERT_NE(body, nullptr);
  memcpy(body, "ok", 3);
  package.MakePackage();
  Bytes expected = {0x0A, 0x00, 0x20, 'C',  0x00, 0x07, 0x00, 0x00,  // version, type, length, chain, content, series
                    0xA1, 0xB2, 0xC3, 0xD4, 0x00, 0x00, 0x00, 0x00,  // TID, sequence number
                    0x01, 0x02, 0x03, 0x04, 0x00, 0x00, 0x00, 0x00,  // request id, session id
                    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // reserved
                    0x30, 0x01, 0x00, 0x03, 'o',  'k',  0x00};
  EXPECT_EQ(Content(package), expected);
  EXPECT_EQ(header->GetRequestId(), 0x01020304u);
  EXPECT_EQ(header->GetTransactionId(), 0xA1B2C3D4u);

  // Preparing again discards the field and the request id.
  package.PreparePackage(0x00000001, 'L');
  package.MakePackage();
  EXPECT_EQ(Content(package), Header32(10, 0, 32, 'L', 0, 0, 1, 0, 0));
}

// A positive result is the whole package length, header plus content. -1 means there are too few
// bytes to hold the header. -2 means the header contradicts itself or the byte count.
TEST(FTDCPackage, ValidationResults) {
  struct Case {
    const char* name;
    Bytes bytes;
    int result;
    int headerLength;  // popped by the layer
    const char* report;  // expected start of the only report, or null for none
  } cases[] = {
      {"empty", Bytes(), -1, 0, nullptr},
      {"two bytes", Bytes{10, 0}, -1, 0, nullptr},
      {"shorter than its header", Prefix(V10(0, {}), 31), -1, 0, nullptr},
      {"header only", V10(0, {}), 32, 32, nullptr},
      {"two fields", V10(13, kTwoFields), 45, 32, nullptr},
      {"content one short", V10(12, kTwoFields), -2, 0,
       "wux_frame 4 FTDCPackage::tavir_wux::CFTDCPackage::ValidPackage...error body length. ContentLen [12], Len "
       "[45], HdrLen [32]"},
      {"content one over", V10(14, kTwoFields), -2, 0,
       "wux_frame 4 FTDCPackage::tavir_wux::CFTDCPackage::ValidPackage...error body length. ContentLen [14], Len "
       "[45], HdrLen [32]"},
      {"newer version", V10(13, kTwoFields, 11), 45, 32, nullptr},
      {"newer, longer header", V10(13, kTwoFields, 12, 40), 53, 40, nullptr},
      {"header length 31", V10(13, kTwoFields, 10, 31), -2, 0,
       "wux_frame 4 FTDCPackage::tavir_wux::CFTDCPackage::ValidPackage...error header length. HdrLen [31]"},
      {"newer with header length 0", Bytes{11, 'O', 0, 'L', 0, 0}, -2, 0,
       "wux_frame 4 FTDCPackage::tavir_wux::CFTDCPackage::ValidPackage...error header length. HdrLen [0]"},
  };
  // Each case gets a fresh recorder and package, so neither reports nor state carry between cases.
  // A 31-byte prefix of a 32-byte header gives -1 with no report. The 6-byte case with header
  // length 0 is rejected with -2, even though it is also too short.
  for (const Case& c : cases) {
    wuxtest::ReportRecorder recorder;
    CFTDCPackage package;
    Fill(package, c.bytes);
    EXPECT_EQ(package.ValidPackage(), c.result) << c.name;
    EXPECT_EQ(package.GetHeaderLength(), c.headerLength) << c.name;
    if (c.report == nullptr) {
      // The streamed message is built only when the expectation fails, that is when Reports() is
      // non-empty, so indexing [0] there stays in range.
      EXPECT_TRUE(recorder.Reports().empty()) << c.name << ": " << recorder.Reports()[0].text;
    } else {
      ASSERT_EQ(recorder.Reports().size(), 1u) << c.name;
      EXPECT_EQ(recorder.Reports()[0].text, c.report) << c.name;
    }
    // A whole package keeps its header at Address(), and GetUpperId returns that header's sequence
    // series, 4 in every V10 case.
    if (c.result > 0) {
      EXPECT_EQ(reinterpret_cast<char*>(package.GetFTDCHeader()), package.Address()) << c.name;
      EXPECT_EQ(package.GetUpperId(), 4) << c.name;
    } else if (c.result == -1) {
      EXPECT_EQ(package.GetFTDCHeader(), nullptr) << c.name;
    }
  }
}

// With bAcceptNewerVersion cleared, a version-11 package with correct lengths is refused at
// critical level while version 10 still passes; SettingsScope restores the switch when the test
// ends.
TEST(FTDCPackage, NewerVersionRefusedWhenTheSwitchIsOff) {
  SettingsScope settings;
  g_FTDCSettings.bAcceptNewerVersion = false;
  wuxtest::ReportRecorder recorder;
  CFTDCPackage package;
  Fill(package, V10(13, kTwoFields, 11));
  EXPECT_EQ(package.ValidPackage(), -2);
  ASSERT_EQ(recorder.Reports().size(), 1u);
  EXPECT_EQ(recorder.Reports()[0].level, LOG_CRITICAL);
  EXPECT_EQ(recorder.Reports()[0].text,
            "wux_frame 2 FTDCPACKAGE::tavir_wux::CFTDCPackage::ValidPackage...receive newer package, verson [11], "
            "myVersion [10]");
  Fill(package, V10(13, kTwoFields));
  EXPECT_EQ(package.ValidPackage(), 45) << "version 10 is not affected";

  // The length is checked first: a newer package that is also malformed gets the length report.
  Fill(package, V10(12, kTwoFields, 11));
  EXPECT_EQ(package.ValidPackage(), -2);
  // The earlier critical report is still recorded, and the malformed newer package adds only the
  // warning about lengths, not a second version report.
  ASSERT_EQ(recorder.Reports().size(), 2u);
  EXPECT_EQ(recorder.Reports()[1].level, LOG_WARNING);
  EXPECT_EQ(recorder.Reports()[1].text,
            "wux_frame 4 FTDCPackage::tavir_wux::CFTDCPackage::ValidPackage...error body length. ContentLen [12], Len "
            "[45], HdrLen [32]");
}

// Early headers are 20 bytes for revision 1 and 24 for revisions 2 and 3, which add an extra word
// after the request id, so the same 13-byte content validates to 33 or 37.
TEST(FTDCPackage, EarlyRevisionValidation) {
  Bytes ploxar = Join({EarlyHeader(1, 'L', 3, 0x1001, 7, 2, 13, 5), kTwoFields});
  Bytes stock = Join({EarlyHeader(2, 'C', 6, 0x1001, 8, 2, 13, 5, true, 0xABCD), kTwoFields});
  struct Case {
    const char* name;
    int revision;
    Bytes bytes;
    int result;
    uint16_t series;
    uint32_t number;
    const char* report;
  } cases[] = {
      {"ploxar", 1, ploxar, 33, 3, 7, nullptr},
      {"version 9 is still early", 1, Join({EarlyHeader(9, 'L', 3, 0x1001, 7, 2, 13, 5), kTwoFields}), 33, 3, 7,
       nullptr},
      {"19 bytes", 1, Prefix(ploxar, 19), -1, 0, 0, nullptr},
      {"ploxar content one short", 1, Join({EarlyHeader(1, 'L', 3, 0x1001, 7, 2, 12, 5), kTwoFields}), -2, 0, 0,
       "wux_frame 5 FTDPackage Length Inconsistent: TransactionId=00001001,Length()-FTDCHLEN=13 "
       "m_FTDCHeader.ContentLength=12"},
      {"stock", 2, stock, 37, 6, 8, nullptr},
      {"md", 3, stock, 37, 6, 8, nullptr},
      {"stock bytes read as ploxar", 1, stock, -2, 0, 0,
       "wux_frame 5 FTDPackage Length Inconsistent: TransactionId=00001001,Length()-FTDCHLEN=17 "
       "m_FTDCHeader.ContentLength=13"},
      {"unknown revision", 4, ploxar, -2, 0, 0, nullptr},
  };
  // The revision is set inside a per-case SettingsScope, so it reverts before the next case.
  // Reading stock bytes as ploxar fails because a 20-byte header leaves 37 - 20 = 17 content bytes
  // against the declared 13. Revision 4 is refused with -2 and no report.
  for (const Case& c : cases) {
    SettingsScope settings;
    g_FTDCSettings.nEarlyRevision = c.revision;
    wuxtest::ReportRecorder recorder;
    CFTDCPackage package;
    Fill(package, c.bytes);
    Bytes before = Content(package);
    EXPECT_EQ(package.ValidPackage(), c.result) << c.name;
    // Early packages report header length 0 and keep the early header at the head, unlike the 32 a
    // version-10 package reports.
    EXPECT_EQ(package.GetHeaderLength(), 0) << c.name;
    EXPECT_EQ(Content(package), before) << c.name << ": the early header stays at the head";
    if (c.report == nullptr) {
      EXPECT_TRUE(recorder.Reports().empty()) << c.name;
    } else {
      ASSERT_EQ(recorder.Reports().size(), 1u) << c.name;
      EXPECT_EQ(recorder.Reports()[0].text, c.report) << c.name;
    }
    TFTDCHeader* header = package.GetFTDCHeader();
    if (c.result < 0) {
      EXPECT_EQ(header, nullptr) << c.name;
      continue;
    }
    ASSERT_NE(header, nullptr) << c.name;
    EXPECT_NE(reinterpret_cast<char*>(header), package.Address()) << c.name;
    // The decoded header sits apart from Address(). It copies version, series and number from the
    // early bytes and has header length 0. Transaction id and session id stay 0, although the
    // bytes hold transaction id 0x1001.
    EXPECT_EQ(header->Version, c.bytes[0]) << c.name;
    EXPECT_EQ(header->HeaderLength, 0) << c.name;
    EXPECT_EQ(header->GetSequenceSeries(), c.series) << c.name;
    EXPECT_EQ(header->GetSequenceNumber(), c.number) << c.name;
    EXPECT_EQ(header->GetTransactionId(), 0u) << c.name;
    EXPECT_EQ(header->GetSessionId(), 0u) << c.name;
    EXPECT_EQ(package.GetUpperId(), c.series) << c.name;
  }
}

// Without any buffer the header has no room, so PreparePackage and ValidPackage each end the
// process with status 1. Fill with empty bytes is different: it still allocates a buffer, and
// ValidPackage gives -1.
TEST(FTDCPackage, NullHeaderRoomStopsTheProcess) {
  struct Case {
    const char* name;
    void (*body)();
    const char* line;
  } cases[] = {
      {"encode",
       [] {
         CFTDCPackage package;  // no buffer: the push gives no room
         package.PreparePackage(1, 'L');
       },
       "EmergencyExit 1 :[uxw_frame] Error: EncodeHeader, pBuf is NULL ! in line 174 of file "
       "source/ftdprotocol/FtdcPackage\n"},
      {"decode",
       [] {
         CFTDCPackage package;
         package.ValidPackage();
       },
       "EmergencyExit 1 :[uxw_frame] Error: DecodeHeader, pBuf is NULL ! in line 186 of file "
       "source/ftdprotocol/FtdcPackage\n"},
  };
  for (const Case& c : cases) {
    // g_ReportSink and its level are changed only inside the child, so the test process keeps its
    // own sink; LOG_DEBUG lets reports of every level reach printf.
    wuxtest::ChildResult r = wuxtest::RunInChild([&c] {
      static PrintingSink sink;
      g_ReportSink = &sink;
      g_ReportSinkLevel = LOG_DEBUG;
      c.body();
    });
    EXPECT_TRUE(r.exited) << c.name;
    EXPECT_EQ(r.status, 1) << c.name;
    // The exit text already ends in a newline and PrintingSink adds another, hence the trailing
    // "\n"; the emergency exit is reported at level 1.
    EXPECT_EQ(r.out, std::string("report 1 ") + c.line + "\n") << c.name;
  }
}
