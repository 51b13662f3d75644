/*
 * Tests CFieldSet, whose content is a header of set length followed by fields. Each field is a
 * two-byte big-endian ID, a two-byte big-endian length and a body. AddField appends a header and a
 * body that is zero here. GetSingleField finds the first well-formed field with a describe's ID
 * and reads it through that describe. CFieldSetIterator walks the fields, either filtered by one
 * describe or all of them. TestFieldSet builds a set from given bytes behind a four-byte header,
 * with an optional raw flag.
 */
#include "ftdprotocol/FieldSet.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <string>

#include "FtdcTestHelpers.h"

using namespace tavir_wux;
using namespace ftdctest;

namespace {

struct TQuote {
  int32_t Volume;
  char Code[3];
  double Price;
};

extern CFieldDescribe g_QuoteDescribe;

void DescribeQuote() {
  g_QuoteDescribe.SetupMember(MT_INT32, offsetof(TQuote, Volume), 4, "Volume");
  g_QuoteDescribe.SetupMember(MT_CHARS, offsetof(TQuote, Code), 3, "Code");
  g_QuoteDescribe.SetupMember(MT_DOUBLE, offsetof(TQuote, Price), 8, "Price");
}

CFieldDescribe g_QuoteDescribe(0x3042, sizeof(TQuote), "CQuoteField", "quote", DescribeQuote);

// Wire bodies of the quote field: Volume, Code, Price (1.0 = 3FF0000000000000).
const std::string kQuoteBody("\x00\x00\x00\x07"
                             "ab\x00"
                             "\x3F\xF0\x00\x00\x00\x00\x00\x00",
                             15);
// The explicit length 15 keeps the embedded zero bytes in the string.
const std::string kOtherBody("\x00\x00\x00\x09zz\x00\x40\x00\x00\x00\x00\x00\x00\x00", 15);  // 9, "zz", 2.0

// A field set whose content is a 4-byte header and then the given bytes.
class TestFieldSet : public CFieldSet {
 public:
  // CFieldSet(4) sets a four-byte set header, which field lookups skip before reading fields.
  explicit TestFieldSet(const Bytes& fields, bool raw = false) : CFieldSet(4) {
    Bytes all = {'H', 'D', 'R', '!'};
    all.insert(all.end(), fields.begin(), fields.end());
    Fill(*this, all);
    // m_bRaw makes reads copy native images instead of decoding the big-endian layout.
    m_bRaw = raw;
  }
};

TQuote Marked() {
  TQuote q;
  // 0x55 marks bytes a read leaves alone, so 0x55555555 in the cases below means Volume was not
  // written.
  memset(&q, 0x55, sizeof(q));
  return q;
}

}  // namespace

// Volume sits at 0, Code at 4 to 6, one padding byte follows, and Price sits at 8: 16 native bytes
// against 15 on the wire.
static_assert(sizeof(TQuote) == 16, "a gap after Code");

TEST(FieldSet, AddFieldWritesHeaderAndMustEndBeforeTheBufferEnd) {
  CFieldSet set(0);
  set.ConstructAllocate(20, 8);
  set.AllocateMax();
  set.Truncate(0);
  // A 4-byte header plus a 16-byte body would end at byte 20, the buffer end, which AddField
  // refuses; with 15 bytes the field ends at 19 and fits.
  EXPECT_EQ(set.AddField(0x3001, 16), nullptr) << "a field ending exactly at the buffer end is refused";
  EXPECT_EQ(set.Length(), 0);
  char* body = set.AddField(0x3001, 15);
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body, set.Address() + 4);
  EXPECT_EQ(set.Length(), 19);
  EXPECT_EQ(Content(set), Join({Bytes{0x30, 0x01, 0x00, 0x0F}, Bytes(15, 0)}));
  // With 19 bytes used, even an empty field's 4 header bytes would reach 23, past the end.
  EXPECT_EQ(set.AddField(0x3001, 0), nullptr) << "4 more bytes do not fit before the end";

  CFieldSet none(0);
  EXPECT_EQ(none.AddField(0x3001, 1), nullptr) << "no buffer, no field";
}

TEST(FieldSet, AddedFieldIsFoundAgain) {
  CFieldSet set(0);
  set.ConstructAllocate(100, 0);
  set.AllocateMax();
  set.Truncate(0);
  TQuote q = {42, "xy", -0.5};
  char* body = set.AddField(g_QuoteDescribe.m_FieldID, static_cast<uint16_t>(g_QuoteDescribe.m_nStreamSize));
  ASSERT_NE(body, nullptr);
  g_QuoteDescribe.StructToStream(&q, body, false);
  TQuote back = Marked();
  // The return is the describe's expected body size, 15 in decoded mode, or 0 when no field
  // matched.
  EXPECT_EQ(set.GetSingleField(&g_QuoteDescribe, &back), 15);
  EXPECT_EQ(back.Volume, 42);
  EXPECT_STREQ(back.Code, "xy");
  EXPECT_EQ(back.Price, -0.5);
}

TEST(FieldSet, GetSingleFieldTakesTheFirstWellFormedMatch) {
  struct Case {
    const char* name;
    Bytes fields;
    int result;
    int32_t volume;
  } cases[] = {
      {"only field", Field(0x3042, kQuoteBody), 15, 7},
      {"skips other ids", Join({Field(0x3001, "xx"), Field(0x3042, kQuoteBody)}), 15, 7},
      {"first of two", Join({Field(0x3042, kOtherBody), Field(0x3042, kQuoteBody)}), 15, 9},
      {"absent", Field(0x3001, kQuoteBody), 0, 0x55555555},
      {"empty list", Bytes(), 0, 0x55555555},
      {"length runs past the end", Join({Field(0x3001, "x"), Bytes{0x30, 0x42, 0x00, 0x10}, Bytes(15, 1)}), 0,
       0x55555555},
      {"truncated field hides the rest",
       Join({Bytes{0x30, 0x01, 0x01, 0x00}, Field(0x3042, kQuoteBody)}), 0, 0x55555555},
      {"three trailing bytes ignored", Join({Field(0x3042, kQuoteBody), Bytes{0x30, 0x42, 0x00}}), 15, 7},
      {"shorter body: partial", Field(0x3042, kQuoteBody.substr(0, 6)), 15, 7},
      {"longer body: extra ignored", Field(0x3042, kQuoteBody + "tail"), 15, 7},
  };
  // A field whose declared length runs past the content ends the search, so a matching field after
  // it is never reached. For example, 0x0100 claims 256 bytes, and 0x0010 claims 16 against 15
  // present. Fewer than four trailing bytes are ignored.
  for (const Case& c : cases) {
    TestFieldSet set(c.fields);
    TQuote q = Marked();
    EXPECT_EQ(set.GetSingleField(&g_QuoteDescribe, &q), c.result) << c.name;
    EXPECT_EQ(q.Volume, c.volume) << c.name;
  }
}

TEST(FieldSet, PartialBodyClearsWhatItDoesNotHold) {
  TestFieldSet set(Field(0x3042, kQuoteBody.substr(0, 5)));  // Volume and one byte of Code
  TQuote q = Marked();
  // The five bytes give Volume 7 and Code's 'a'; the rest of the struct is cleared rather than
  // left at 0x55.
  ASSERT_EQ(set.GetSingleField(&g_QuoteDescribe, &q), 15);
  EXPECT_EQ(q.Volume, 7);
  EXPECT_EQ(q.Code[0], 'a');
  EXPECT_EQ(q.Code[1], 0);
  EXPECT_EQ(q.Price, 0.0);
}

TEST(FieldSetIterator, FilterYieldsEveryMatchInOrder) {
  Bytes fields = Join({Field(0x3042, kQuoteBody), Field(0x3001, "abc"), Field(0x3042, kOtherBody),
                       Field(0x3001, "")});
  TestFieldSet set(fields);
  // The iterator works on the field bytes directly, so its range starts after the set header.
  const char* begin = set.Address() + set.GetFieldSetHeaderLength();
  const char* end = set.Address() + set.Length();

  CFieldSetIterator it;
  // With a describe given, the iterator stops only at fields carrying that describe's ID.
  it.Init(begin, end, &g_QuoteDescribe, set.IsRaw());
  std::vector<int32_t> volumes;
  for (; it.HasField(); it.Next()) {
    TQuote q = Marked();
    EXPECT_EQ(it.Retrieve(&q), 15);
    volumes.push_back(q.Volume);
  }
  EXPECT_EQ(volumes, (std::vector<int32_t>{7, 9}));
  TQuote untouched = Marked();
  // Past the last match, Retrieve returns 0 and writes nothing.
  EXPECT_EQ(it.Retrieve(&untouched), 0);
  EXPECT_EQ(untouched.Volume, 0x55555555);

  // A null describe yields every field with its ID and body length, an empty body included.
  CFieldSetIterator all(begin, end, nullptr);
  std::vector<std::pair<int, int>> seen;
  for (; all.HasField(); all.Next()) {
    seen.push_back({all.m_FieldID, all.m_nLength});
  }
  EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{0x3042, 15}, {0x3001, 3}, {0x3042, 15}, {0x3001, 0}}));
}

TEST(FieldSetIterator, TruncatedFieldEndsTheIteration) {
  Bytes fields = Join({Field(0x3042, kQuoteBody), Bytes{0x30, 0x42, 0x00, 0x20, 'x'}});
  TestFieldSet set(fields);
  CFieldSetIterator it;
  // The second field claims 0x20 = 32 bytes with only one present, so it ends the iteration, and
  // Next after the end keeps it ended.
  it.InitAll(set.Address() + 4, set.Address() + set.Length(), false);
  ASSERT_TRUE(it.HasField());
  it.Next();
  EXPECT_FALSE(it.HasField());
  it.Next();
  EXPECT_FALSE(it.HasField());
}

TEST(FieldSet, RawBodiesAreNativeImagesOfStructSize) {
  TQuote q = {3, "r", 4.5};
  std::string image(reinterpret_cast<const char*>(&q), sizeof(q));
  TestFieldSet set(Field(0x3042, image), true);
  TQuote back = Marked();
  // In raw mode the result is the struct size, 16, and the body is copied unchanged.
  EXPECT_EQ(set.GetSingleField(&g_QuoteDescribe, &back), 16);
  EXPECT_EQ(memcmp(&back, &q, sizeof(q)), 0);

  // A raw body between the wire size and the struct size is read only as far as it goes.
  TestFieldSet shortRaw(Field(0x3042, image.substr(0, 15)), true);
  back = Marked();
  EXPECT_EQ(shortRaw.GetSingleField(&g_QuoteDescribe, &back), 16);
  EXPECT_EQ(back.Volume, 3);
  EXPECT_EQ(memcmp(&back, &q, 15), 0);
  // The 16th byte, which the 15-byte body lacks, is cleared.
  EXPECT_EQ(reinterpret_cast<unsigned char*>(&back)[15], 0);
}
