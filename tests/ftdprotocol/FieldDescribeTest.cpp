/*
 * Tests CFieldDescribe against hand-written records. The constructor runs a setup callback that
 * registers members through SetupMember, which packs them back to back into a stream layout.
 * StructToStream and StreamToStruct convert between the native struct and the big-endian wire
 * body, or copy the native image in raw mode. StreamToStructPartial reads a body that is shorter
 * or longer than expected. DumpField renders a record as one bracketed text line, and the tests
 * read it back from a temporary file. Design errors run in a child process, where they end that
 * process with status 1.
 */
#include "ftdprotocol/FieldDescribe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "support/ChildProcess.h"
#include "support/TempDir.h"

using namespace tavir_wux;

namespace {

// A record with every member kind, alignment gaps and one member of an unknown code.
struct TSample {
  char Text[6];
  char Flag;
  int16_t Short;
  int32_t Int;
  int64_t Long;
  float Real;
  double Price;
  int32_t Unknown;
};

// Declared ahead so the setup callback can name the describe it fills; the constructor at the
// definition below runs that callback.
extern CFieldDescribe g_SampleDescribe;

// Stream offsets follow from this order and these sizes, not from offsetof: Text's 6 bytes put
// Flag at 6, Flag's 1 byte puts Short at 7, and so on up to Unknown at 33, giving 37 bytes in all.
void DescribeSample() {
  g_SampleDescribe.SetupMember(MT_CHARS, offsetof(TSample, Text), 6, "Text");
  g_SampleDescribe.SetupMember(MT_CHARS, offsetof(TSample, Flag), 1, "Flag");
  g_SampleDescribe.SetupMember(MT_INT16, offsetof(TSample, Short), 2, "Short");
  g_SampleDescribe.SetupMember(MT_INT32, offsetof(TSample, Int), 4, "Int");
  g_SampleDescribe.SetupMember(MT_INT64, offsetof(TSample, Long), 8, "Long");
  g_SampleDescribe.SetupMember(MT_FLOAT, offsetof(TSample, Real), 4, "Real");
  g_SampleDescribe.SetupMember(MT_DOUBLE, offsetof(TSample, Price), 8, "Price");
  g_SampleDescribe.SetupMember(9, offsetof(TSample, Unknown), 4, "Unknown");
}

// sizeof(TSample) becomes m_nStructSize, while m_nStreamSize is summed from the member sizes, so
// the padded struct is larger than the 37-byte stream.
CFieldDescribe g_SampleDescribe(0x3999, sizeof(TSample), "CSampleField", "sample", DescribeSample);

// Stream offsets: Text 0, Flag 6, Short 7, Int 9, Long 13, Real 21, Price 25, Unknown 33.
const int kSampleStreamSize = 37;

TSample FilledSample() {
  TSample s;
  memset(&s, 0x5A, sizeof(s));  // gaps hold 0x5A
  // The literal's own terminator is the sixth byte, so Text holds a, b, c and three zeros.
  memcpy(s.Text, "abc\0\0", 6);
  s.Flag = 'Q';
  s.Short = 0x0102;
  s.Int = 0x03040506;
  s.Long = 0x0708090A0B0C0D0ELL;
  s.Real = 1.5f;       // 0x3FC00000
  s.Price = -2.25;     // 0xC002000000000000
  s.Unknown = 0x11223344;
  return s;
}

// The wire body of FilledSample, written out by hand.
std::vector<unsigned char> SampleWire() {
  // Each multi-byte member appears most significant byte first, so 0x0102 becomes 01 02. The last
  // four bytes are the 0xCC filler the StructToStream test starts from, because the unknown-code
  // member is never written.
  return {'a',  'b',  'c',  0,    0,    0,                                 // Text
          'Q',                                                            // Flag
          0x01, 0x02,                                                     // Short
          0x03, 0x04, 0x05, 0x06,                                         // Int
          0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E,                 // Long
          0x3F, 0xC0, 0x00, 0x00,                                         // Real
          0xC0, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,                 // Price
          0xCC, 0xCC, 0xCC, 0xCC};                                        // Unknown: not written
}

// The dump is written to a temporary file and read back whole, so the result is exactly the bytes
// DumpField wrote, with no line end added. A null blank selects the overload without a blank list.
std::string Dump(const void* record, const CFieldDescribe* describe, const char* const* blank = nullptr) {
  wuxtest::TempDir dir;
  std::string path = dir.File("dump.log");
  FILE* f = fopen(path.c_str(), "w+");
  if (f == nullptr) {
    return "<no file>";
  }
  if (blank == nullptr) {
    CFieldDescribe::DumpField(record, describe, f);
  } else {
    CFieldDescribe::DumpField(record, describe, f, blank);
  }
  // The file was opened w+, so the same handle reads back from the start after rewind.
  rewind(f);
  std::string text;
  int c;
  while ((c = fgetc(f)) != EOF) {
    text += static_cast<char>(c);
  }
  fclose(f);
  return text;
}

}  // namespace

TEST(FieldDescribe, MembersLieBackToBackOnTheWire) {
  EXPECT_EQ(g_SampleDescribe.m_FieldID, 0x3999);
  EXPECT_EQ(g_SampleDescribe.m_nStructSize, static_cast<int>(sizeof(TSample)));
  EXPECT_EQ(g_SampleDescribe.m_nStreamSize, kSampleStreamSize);
  ASSERT_EQ(g_SampleDescribe.m_nMemberCount, 8);
  // Each stream offset is the previous offset plus the previous member's size: 0+6, 6+1, 7+2, 9+4,
  // 13+8, 21+4, 25+8.
  const int streamOffsets[] = {0, 6, 7, 9, 13, 21, 25, 33};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(g_SampleDescribe.m_Members[i].m_nStreamOffset, streamOffsets[i]) << i;
  }
  // The struct offset keeps the native padded position of Long, unlike its stream offset of 13.
  EXPECT_EQ(g_SampleDescribe.m_Members[4].m_nStructOffset, static_cast<int>(offsetof(TSample, Long)));
  EXPECT_STREQ(g_SampleDescribe.m_Members[6].m_szName, "Price");
  EXPECT_EQ(g_SampleDescribe.m_Members[8].m_nType, 0);  // records behind the last stay clear
  EXPECT_STREQ(g_SampleDescribe.m_szTypeName, "CSampleField");
  EXPECT_STREQ(g_SampleDescribe.m_szDescription, "sample");
}

TEST(FieldDescribe, StructToStreamWritesBigEndianAndSkipsUnknownCodes) {
  TSample s = FilledSample();
  // Three extra 0xCC bytes past the stream size show whether the writer stays within
  // m_nStreamSize.
  std::vector<unsigned char> wire(kSampleStreamSize + 3, 0xCC);
  // false selects the member-by-member big-endian layout rather than the raw native copy.
  g_SampleDescribe.StructToStream(&s, reinterpret_cast<char*>(wire.data()), false);
  std::vector<unsigned char> expected = SampleWire();
  expected.insert(expected.end(), 3, 0xCC);  // nothing written beyond the stream size
  EXPECT_EQ(wire, expected);
}

TEST(FieldDescribe, StreamToStructFillsMembersAndLeavesGapsAndUnknownCodes) {
  std::vector<unsigned char> wire = SampleWire();
  TSample s;
  // The 0x77 fill marks every byte the reader leaves alone: the unknown member and the padding
  // gaps.
  memset(&s, 0x77, sizeof(s));
  g_SampleDescribe.StreamToStruct(&s, reinterpret_cast<const char*>(wire.data()), false);
  TSample expected = FilledSample();
  EXPECT_STREQ(s.Text, "abc");
  EXPECT_EQ(s.Flag, 'Q');
  EXPECT_EQ(s.Short, expected.Short);
  EXPECT_EQ(s.Int, expected.Int);
  EXPECT_EQ(s.Long, expected.Long);
  EXPECT_EQ(s.Real, expected.Real);
  EXPECT_EQ(s.Price, expected.Price);
  EXPECT_EQ(s.Unknown, 0x77777777);
  // The gap between Flag and Short is untouched.
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&s);
  EXPECT_EQ(bytes[offsetof(TSample, Flag) + 1], 0x77);
}

TEST(FieldDescribe, ShorterBodyFillsOnlyTheMembersItHolds) {
  std::vector<unsigned char> wire = SampleWire();
  // Each case lists what a body of the given length leaves in each member. At length 36 the body
  // stops one byte short of Unknown's end, yet Price, which ends at 33, is whole.
  struct Case {
    int length;
    const char* text;
    char flag;
    int16_t shortValue;
    int32_t intValue;
    int64_t longValue;
    double price;
  } cases[] = {
      {0, "", 0, 0, 0, 0, 0.0},
      {2, "ab", 0, 0, 0, 0, 0.0},               // a text cut short keeps the bytes present
      {6, "abc", 0, 0, 0, 0, 0.0},
      {7, "abc", 'Q', 0, 0, 0, 0.0},
      {8, "abc", 'Q', 0x0100, 0, 0, 0.0},       // Short cut after its high byte
      {11, "abc", 'Q', 0x0102, 0x03040000, 0, 0.0},
      {13, "abc", 'Q', 0x0102, 0x03040506, 0, 0.0},
      {25, "abc", 'Q', 0x0102, 0x03040506, 0x0708090A0B0C0D0ELL, 0.0},
      {26, "abc", 'Q', 0x0102, 0x03040506, 0x0708090A0B0C0D0ELL, -2.0},  // 0xC0 00 .. of Price
      {36, "abc", 'Q', 0x0102, 0x03040506, 0x0708090A0B0C0D0ELL, -2.25},
  };
  for (const Case& c : cases) {
    // The body sits at the end of an exact-size block: a read past it is caught by the
    // address sanitizer.
    char* exact = new char[c.length];
    std::copy(wire.begin(), wire.begin() + c.length, exact);
    TSample s = FilledSample();  // values from before must not survive
    // The whole struct ends up cleared and only bytes within the length are converted, so a member
    // cut short keeps its leading bytes. Length 8 gives Short only its high byte, 0x0100; length
    // 26 gives Price only 0xC0, which is -2.0.
    g_SampleDescribe.StreamToStructPartial(&s, exact, false, c.length);
    delete[] exact;
    // strnlen keeps the read inside Text's six bytes.
    EXPECT_EQ(std::string(s.Text, strnlen(s.Text, 6)), c.text) << c.length;
    EXPECT_EQ(s.Flag, c.flag) << c.length;
    EXPECT_EQ(s.Short, c.shortValue) << c.length;
    EXPECT_EQ(s.Int, c.intValue) << c.length;
    EXPECT_EQ(s.Long, c.longValue) << c.length;
    EXPECT_EQ(s.Price, c.price) << c.length;
    // Unknown is zero in every case, even at 36 bytes, because its code is skipped and the
    // clearing zeroed it.
    EXPECT_EQ(s.Unknown, 0) << c.length;
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&s);
    EXPECT_EQ(bytes[offsetof(TSample, Flag) + 1], 0) << "gaps are cleared too";
  }
}

TEST(FieldDescribe, RawModeCopiesTheNativeImage) {
  TSample s = FilledSample();
  // Raw mode copies sizeof(TSample) bytes, gaps included, so the image is the struct size rather
  // than the 37-byte stream size.
  std::vector<char> image(sizeof(TSample));
  g_SampleDescribe.StructToStream(&s, image.data(), true);
  EXPECT_EQ(memcmp(image.data(), &s, sizeof(s)), 0);

  TSample back;
  memset(&back, 0, sizeof(back));
  g_SampleDescribe.StreamToStruct(&back, image.data(), true);
  EXPECT_EQ(memcmp(&back, &s, sizeof(s)), 0);

  // A short raw body fills its bytes and clears the rest; a long one never overruns.
  memset(&back, 0x77, sizeof(back));
  // In raw mode the length counts native bytes: 4 fills Text's first four bytes, and everything
  // else is zeroed, Int included.
  g_SampleDescribe.StreamToStructPartial(&back, image.data(), true, 4);
  EXPECT_EQ(memcmp(back.Text, "abc\0", 4), 0);
  EXPECT_EQ(back.Int, 0);
  std::vector<char> longer(image);
  // The 16 trailing 'x' bytes must not reach the struct; only sizeof(TSample) bytes are taken.
  longer.resize(sizeof(TSample) + 16, 'x');
  g_SampleDescribe.StreamToStructPartial(&back, longer.data(), true, static_cast<int>(longer.size()));
  EXPECT_EQ(memcmp(&back, &s, sizeof(s)), 0);
}

namespace {

extern CFieldDescribe g_LongNamesDescribe;

std::string Repeat(char c, int n) { return std::string(n, c); }

// The names are 127 and 300 characters long. Each temporary string ends with its call, so the
// later checks show that the names were copied and cut to 127.
int DescribeLongNames() {
  g_LongNamesDescribe.SetupMember(MT_CHARS, 0, 1, Repeat('m', 127).c_str());
  g_LongNamesDescribe.SetupMember(MT_CHARS, 1, 1, Repeat('n', 300).c_str());
  return 0;
}

// The type name has 200 characters and the description 128, both above the limit. The constructor
// accepts this int-returning callback as well as the void one above.
CFieldDescribe g_LongNamesDescribe(0x3998, 2, Repeat('T', 200).c_str(), Repeat('D', 128).c_str(), DescribeLongNames);

}  // namespace

TEST(FieldDescribe, TextsAreCutTo127CharactersAndTerminated) {
  EXPECT_EQ(std::string(g_LongNamesDescribe.m_szTypeName), Repeat('T', 127));
  EXPECT_EQ(std::string(g_LongNamesDescribe.m_szDescription), Repeat('D', 127));
  EXPECT_EQ(std::string(g_LongNamesDescribe.m_Members[0].m_szName), Repeat('m', 127));
  EXPECT_EQ(std::string(g_LongNamesDescribe.m_Members[1].m_szName), Repeat('n', 127));
  // The terminator sits at index 127, right after the 127 kept characters.
  EXPECT_EQ(g_LongNamesDescribe.m_Members[1].m_szName[127], '\0');
  EXPECT_EQ(g_LongNamesDescribe.m_Members[2].m_szName[0], '\0');  // the next record is intact
}

TEST(FieldDescribe, MoreThan80MembersOrAMemberAddedToConstantTablesIsADesignError) {
  struct Case {
    const char* error;
    void (*body)();
  };
  const Case cases[] = {
      {"too many members in a field description",
       [] {
         // 81 one-byte members in an 81-byte struct exceed the 80-member limit.
         static CFieldDescribe many(0x3997, 81, "CManyField", "many");
         for (int i = 0; i < 81; ++i) {
           many.SetupMember(MT_CHARS, i, 1, "M");
         }
       }},
      {"members added to a constant field description",
       [] {
         static const TFieldMember members[] = {{MT_CHARS, 0, 0, 1, "A"}};
         static const TFieldCopy copies[] = {{0, 0, 1, 0}};
         // This constructor takes prebuilt member and copy tables with their counts, so the
         // describe is fixed and any later SetupMember is a design error.
         static CFieldDescribe fixed(0x3996, 1, 1, "CFixedField", "fixed", members, 1, copies, 1);
         fixed.SetupMember(MT_CHARS, 1, 1, "B");
       }},
  };
  for (const Case& c : cases) {
    // The body runs in a separate process so that the design error's exit does not end the test
    // runner; its exit status and captured output are then checked.
    wuxtest::ChildResult r = wuxtest::RunInChild(c.body);
    EXPECT_TRUE(r.exited);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find(std::string("DesignError:") + c.error + " in line "), std::string::npos) << r.out;
    // The message ends with the source file's path followed by a newline.
    EXPECT_NE(r.out.find("of file source/ftdprotocol/FieldDescribe\n"), std::string::npos) << r.out;
  }
}

namespace {

// The 4-byte ID and 81-byte text pad to an 88-byte struct but pack to an 85-byte stream, as the
// dump test checks.
struct TRspInfo {
  int32_t ErrorID;
  char ErrorMsg[81];
};

extern CFieldDescribe g_RspInfoDescribe;

void DescribeRspInfo() {
  g_RspInfoDescribe.SetupMember(MT_INT32, offsetof(TRspInfo, ErrorID), 4, "ErrorID");
  g_RspInfoDescribe.SetupMember(MT_CHARS, offsetof(TRspInfo, ErrorMsg), 81, "ErrorMsg");
}

// The description is a non-ASCII byte string; only the type name appears in dumps.
CFieldDescribe g_RspInfoDescribe(0x3001, sizeof(TRspInfo), "CFTDZenqRspInfoField", "\xCF\xEC\xD3\xA6\xD0\xC5\xCF\xA2",
                                 DescribeRspInfo);

}  // namespace

TEST(FieldDescribe, DumpWritesOneBracketedLineWithoutLineEnd) {
  TRspInfo info = {};
  strcpy(info.ErrorMsg, "ok");
  // After the type name the members print as name,value pairs, all comma-separated inside one pair
  // of brackets, with no newline.
  EXPECT_EQ(Dump(&info, &g_RspInfoDescribe), "[CFTDZenqRspInfoField,ErrorID,0,ErrorMsg,ok]");
  EXPECT_EQ(g_RspInfoDescribe.m_nStructSize, 88);
  EXPECT_EQ(g_RspInfoDescribe.m_nStreamSize, 85);

  info.ErrorID = -1;  // printed unsigned
  memset(info.ErrorMsg, 'x', sizeof(info.ErrorMsg));  // no terminator: stops at the member's end
  EXPECT_EQ(Dump(&info, &g_RspInfoDescribe), "[CFTDZenqRspInfoField,ErrorID,4294967295,ErrorMsg," + Repeat('x', 81) + "]");
}

TEST(FieldDescribe, DumpValuesByKind) {
  TSample s = FilledSample();
  // -1 in the 16-bit member prints unsigned as 65535, like the 32-bit one, while the 64-bit member
  // prints signed as -5.
  s.Short = -1;
  s.Long = -5;
  EXPECT_EQ(Dump(&s, &g_SampleDescribe),
            "[CSampleField,Text,abc,Flag,Q,Short,65535,Int,50595078,Long,-5,Real,1.500000,Price,-2.250000,Unknown,]");

  s.Flag = '\x01';  // not printable
  // DBL_MAX prints as an empty value, as a non-printable char does.
  s.Price = DBL_MAX;
  EXPECT_EQ(Dump(&s, &g_SampleDescribe),
            "[CSampleField,Text,abc,Flag,,Short,65535,Int,50595078,Long,-5,Real,1.500000,Price,,Unknown,]");
  s.Flag = '\xB4';  // half of a GBK character: not printable either
  s.Price = -DBL_MAX;
  std::string dumped = Dump(&s, &g_SampleDescribe);
  EXPECT_NE(dumped.find(",Flag,,Short,"), std::string::npos) << dumped;
  EXPECT_EQ(dumped.find(",Price,,"), std::string::npos) << "only the largest double is blank: " << dumped;
}

TEST(FieldDescribe, DumpCanBlankNamedMembers) {
  TSample s = FilledSample();
  // Named members print with empty values. A name that matches no member has no effect, and the
  // nullptr ends the list.
  const char* const blank[] = {"Text", "Price", "NotAMember", nullptr};
  EXPECT_EQ(Dump(&s, &g_SampleDescribe, blank),
            "[CSampleField,Text,,Flag,Q,Short,258,Int,50595078,Long,506664896818842894,Real,1.500000,Price,,Unknown,]");
  const char* const none[] = {nullptr};
  // A list holding only the terminator dumps the same as passing no list.
  EXPECT_EQ(Dump(&s, &g_SampleDescribe, none), Dump(&s, &g_SampleDescribe));
}
