#include "vimboapi/zenquserapi/TopicDepthMarketDataStorage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "vimboapi/zenquserapi/TopicsFiles.h"

using namespace tavir_wux;

namespace {

class DepthStorage : public testing::Test {
 protected:
  static void SetUpTestSuite() { topicstest::StartFramework(); }

  static CFTDZenqDepthMarketDataField Snapshot(const char* id) {
    CFTDZenqDepthMarketDataField r;
    std::strcpy(r.InstrumentID, id);
    std::strcpy(r.TradingDay, "20261214");
    std::strcpy(r.ExchangeID, "SHFE");
    r.Volume = 0x1234;
    r.LastPrice = 4321.5;
    r.BidPrice1 = 4321.0;
    r.AskVolume5 = 9;
    r.ArbiType = '1';
    return r;
  }

  // The wire body of a record, as the front sends a delta field.
  static std::vector<char> Wire(const CFTDZenqDepthMarketDataField& r) {
    const CFieldDescribe& d = CFTDZenqDepthMarketDataField::m_Describe;
    std::vector<char> body(d.m_nStreamSize);
    d.StructToStream(&r, body.data(), false);
    return body;
  }

  static const unsigned char* Bytes(const void* p) { return static_cast<const unsigned char*>(p); }

  // Computed here byte by byte, independently of the store: base + delta modulo 256 per
  // byte, the delta's InstrumentID taking the key's place.
  static CFTDZenqDepthMarketDataField ExpectedMerge(const CFTDZenqDepthMarketDataField& base,
                                                    const CFTDZenqDepthMarketDataField& delta) {
    CFTDZenqDepthMarketDataField out;
    unsigned char* o = reinterpret_cast<unsigned char*>(&out);
    for (size_t k = 0; k < sizeof(out); ++k) {
      o[k] = static_cast<unsigned char>((Bytes(&base)[k] + Bytes(&delta)[k]) % 256);
    }
    std::memset(out.InstrumentID, 0, sizeof(out.InstrumentID));
    std::memcpy(out.InstrumentID, delta.InstrumentID, strnlen(delta.InstrumentID, 40));
    return out;
  }

  static void ExpectSameImage(const void* a, const void* b) {
    for (size_t k = 0; k < sizeof(CFTDZenqDepthMarketDataField); ++k) {
      ASSERT_EQ(Bytes(a)[k], Bytes(b)[k]) << "byte " << k;
    }
  }

  CTopicDepthMarketDataStorage store;
};

}  // namespace

TEST_F(DepthStorage, SnapshotIsStoredNormalisedWhileTheCallerKeepsItsValues) {
  CFTDZenqDepthMarketDataField r = Snapshot("cu2601");
  r.PreDelta = 5e-10;
  r.CurrDelta = -1e-9;                                      // on the band's edge: kept
  r.AvgPrice = -0.0;                                        // becomes +0.0
  r.ClosePrice = std::numeric_limits<double>::quiet_NaN();  // kept
  r.SettlementPrice = std::numeric_limits<double>::infinity();
  std::memset(r.ExchangeID, 'X', sizeof(r.ExchangeID));  // no terminator
  store.UpdateDepthMarketData(r, 3);

  CTopicDepthMarketDataField* s = store.Find(3, "cu2601");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Topic, 3);
  EXPECT_EQ(s->Field.PreDelta, 0.0);
  EXPECT_FALSE(std::signbit(s->Field.PreDelta));
  EXPECT_EQ(s->Field.CurrDelta, -1e-9);
  EXPECT_FALSE(std::signbit(s->Field.AvgPrice));
  EXPECT_TRUE(std::isnan(s->Field.ClosePrice));
  EXPECT_TRUE(std::isinf(s->Field.SettlementPrice));
  EXPECT_EQ(std::string(s->Field.ExchangeID), std::string(10, 'X'));
  EXPECT_EQ(s->Field.ArbiType, '1');
  EXPECT_EQ(r.PreDelta, 5e-10);

  // A second snapshot of the same pair replaces it in place.
  r.Volume = 7;
  store.UpdateDepthMarketData(r, 3);
  EXPECT_EQ(store.Find(3, "cu2601"), s);
  EXPECT_EQ(s->Field.Volume, 7);
  EXPECT_EQ(store.GetCount(), 1);
}

TEST_F(DepthStorage, DeltasAddEveryByteWithoutCarry) {
  struct Case {
    const char* what;
    int32_t volume;
    uint8_t lowDelta;
    int32_t expected;
  } cases[] = {
      {"plain", 0x1234, 1, 0x1235},
      {"lowest byte wraps, no carry", 0x12FF, 1, 0x1200},
      {"255 to 0", 0xFF, 1, 0},
  };
  uint16_t topic = 3;
  for (const Case& c : cases) {
    CFTDZenqDepthMarketDataField base = Snapshot("cu2601");
    base.Volume = c.volume;
    store.UpdateDepthMarketData(base, topic);
    CFTDZenqDepthMarketDataField expectedBase = store.Find(topic, "cu2601")->Field;

    CFTDZenqDepthMarketDataField delta;
    std::strcpy(delta.InstrumentID, "cu2601");
    delta.Volume = c.lowDelta;
    std::vector<char> body = Wire(delta);
    CFTDZenqDepthMarketDataField merged;
    store.MergeDelta(body.data(), static_cast<int>(body.size()), topic, &merged);
    EXPECT_EQ(merged.Volume, c.expected) << c.what;
    CFTDZenqDepthMarketDataField expected = ExpectedMerge(expectedBase, delta);
    ExpectSameImage(&merged, &expected);
    ++topic;
  }
}

TEST_F(DepthStorage, DoubleDifferencesAreBitPatternsMergedAsBytes) {
  CFTDZenqDepthMarketDataField base = Snapshot("IF2601");
  base.LastPrice = 3999.8;
  store.UpdateDepthMarketData(base, 5);
  CFTDZenqDepthMarketDataField stored = store.Find(5, "IF2601")->Field;

  // The difference of each byte of two prices: as a double it is no sensible number
  // (here a signalling NaN pattern), so it must never pass through a double.
  double target = 4012.6;
  CFTDZenqDepthMarketDataField delta;
  std::strcpy(delta.InstrumentID, "IF2601");
  unsigned char* d = reinterpret_cast<unsigned char*>(&delta.LastPrice);
  const unsigned char* from = Bytes(&stored.LastPrice);
  const unsigned char* to = Bytes(&target);
  for (int k = 0; k < 8; ++k) d[k] = static_cast<unsigned char>(to[k] - from[k]);
  uint64_t snan = 0x7FF0000000000001ULL;
  std::memcpy(&delta.HighestPrice, &snan, 8);  // added to 0 stays this exact pattern

  std::vector<char> body = Wire(delta);
  CFTDZenqDepthMarketDataField merged;
  store.MergeDelta(body.data(), static_cast<int>(body.size()), 5, &merged);
  EXPECT_EQ(merged.LastPrice, target);
  uint64_t highest;
  std::memcpy(&highest, &merged.HighestPrice, 8);
  EXPECT_EQ(highest, snan);
  CFTDZenqDepthMarketDataField expected = ExpectedMerge(stored, delta);
  ExpectSameImage(&merged, &expected);
  ExpectSameImage(&store.Find(5, "IF2601")->Field, &expected);
}

TEST_F(DepthStorage, ShortDeltaAddsNothingBeyondItsEnd) {
  // A full delta for one instrument, then a short one for another: the short one must
  // not inherit anything of the first (nor of any earlier buffer).
  CFTDZenqDepthMarketDataField full;
  std::memset(static_cast<void*>(&full), 0x11, sizeof(full));
  std::strcpy(full.InstrumentID, "a1");
  std::vector<char> fullBody = Wire(full);
  CFTDZenqDepthMarketDataField merged;
  store.MergeDelta(fullBody.data(), static_cast<int>(fullBody.size()), 3, &merged);

  CFTDZenqDepthMarketDataField base = Snapshot("b2");
  store.UpdateDepthMarketData(base, 3);
  CFTDZenqDepthMarketDataField stored = store.Find(3, "b2")->Field;

  // The body behind the cut is a full wire image with no zero byte: a decoder reading
  // past the cut would add it.
  CFTDZenqDepthMarketDataField delta;
  std::memset(static_cast<void*>(&delta), 0x22, sizeof(delta));
  std::strcpy(delta.TradingDay, "\x01");
  delta.SettlementID = 2;
  std::strcpy(delta.InstrumentID, "b2");
  std::vector<char> body = Wire(delta);
  // InstrumentID lies well inside the wire body; cut just past it.
  const CFieldDescribe& describe = CFTDZenqDepthMarketDataField::m_Describe;
  int cut = 0;
  for (int i = 0; i < describe.m_nMemberCount; ++i) {
    if (std::strcmp(describe.m_Members[i].m_szName, "InstrumentID") == 0) {
      cut = describe.m_Members[i].m_nStreamOffset + 41;
    }
  }
  ASSERT_GT(cut, 0);
  // The decoded short delta holds only what precedes the cut.
  CFTDZenqDepthMarketDataField decoded;
  describe.StreamToStructPartial(&decoded, body.data(), false, cut);
  store.MergeDelta(body.data(), cut, 3, &merged);
  CFTDZenqDepthMarketDataField expected = ExpectedMerge(stored, decoded);
  ExpectSameImage(&merged, &expected);
  EXPECT_EQ(merged.TradingDay[0], stored.TradingDay[0] + 1);
  EXPECT_EQ(merged.SettlementID, stored.SettlementID + 2);
  EXPECT_EQ(merged.ReferencePrice, stored.ReferencePrice);
  EXPECT_STREQ(merged.ExchangeID, "SHFE");
  // Every member behind the cut keeps its stored value, in the store too.
  int behind = 0;
  std::string changed;
  for (int i = 0; i < describe.m_nMemberCount; ++i) {
    const TFieldMember& member = describe.m_Members[i];
    if (member.m_nStreamOffset < cut) continue;
    ++behind;
    for (const void* image : {static_cast<const void*>(&merged), static_cast<const void*>(&store.Find(3, "b2")->Field)}) {
      if (std::memcmp(Bytes(image) + member.m_nStructOffset, Bytes(&stored) + member.m_nStructOffset,
                      static_cast<size_t>(member.m_nSize)) != 0) {
        changed += std::string(" ") + member.m_szName;
      }
    }
  }
  EXPECT_GT(behind, 10);
  EXPECT_EQ(changed, "");
}

TEST_F(DepthStorage, DeltaWithoutSnapshotIsTheDecodedDeltaAndIsStored) {
  CFTDZenqDepthMarketDataField delta = Snapshot("ag2602");
  std::vector<char> body = Wire(delta);
  CFTDZenqDepthMarketDataField merged;
  store.MergeDelta(body.data(), static_cast<int>(body.size()), 3, &merged);
  ExpectSameImage(&merged, &delta);
  ASSERT_NE(store.Find(3, "ag2602"), nullptr);
  ExpectSameImage(&store.Find(3, "ag2602")->Field, &delta);

  // After the store is emptied (a disconnection) the next delta starts from zeros again.
  store.Clear();
  EXPECT_EQ(store.Find(3, "ag2602"), nullptr);
  store.MergeDelta(body.data(), static_cast<int>(body.size()), 3, &merged);
  ExpectSameImage(&merged, &delta);
}

TEST_F(DepthStorage, KeysAreTopicAndTheFirstFortyCharacters) {
  store.UpdateDepthMarketData(Snapshot("cu2601"), 3);
  CFTDZenqDepthMarketDataField other = Snapshot("cu2601");
  other.Volume = 99;
  store.UpdateDepthMarketData(other, 7);
  ASSERT_NE(store.Find(3, "cu2601"), store.Find(7, "cu2601"));
  EXPECT_EQ(store.Find(3, "cu2601")->Field.Volume, 0x1234);
  EXPECT_EQ(store.Find(7, "cu2601")->Field.Volume, 99);
  EXPECT_EQ(store.Find(4, "cu2601"), nullptr);
  EXPECT_EQ(store.Find(3, nullptr), nullptr);

  std::string forty(40, 'z');
  CFTDZenqDepthMarketDataField a;
  std::memset(a.InstrumentID, 'z', sizeof(a.InstrumentID));  // 41 bytes, no terminator
  store.UpdateDepthMarketData(a, 3);
  store.UpdateDepthMarketData(a, 3);
  EXPECT_EQ(store.Find(3, (forty + "a").c_str()), store.Find(3, (forty + "b").c_str()));
  ASSERT_NE(store.Find(3, forty.c_str()), nullptr);
  EXPECT_EQ(std::string(store.Find(3, forty.c_str())->Field.InstrumentID), forty);
  EXPECT_EQ(store.GetCount(), 3);
}

// The vectorised add against its definition, over random bytes (0xFF + 0x01 and 0x80 +
// 0x80 come up often), every length that ends in a different lane or word, and source
// and target starting off any alignment.
TEST(DepthStorageAdd, MatchesTheByteByByteSumForEveryLengthAndOffset) {
  std::mt19937 random(12345);
  std::vector<unsigned char> base(700);
  std::vector<unsigned char> add(700);
  for (size_t length : {size_t(0), size_t(1), size_t(7), size_t(8), size_t(9), size_t(15), size_t(16),
                        size_t(17), size_t(23), size_t(24), size_t(31), size_t(33), size_t(599), size_t(600)}) {
    for (size_t offset = 0; offset < 9; ++offset) {
      for (unsigned char& b : base) b = static_cast<unsigned char>(random());
      for (unsigned char& b : add) b = static_cast<unsigned char>(random());
      std::vector<unsigned char> expected = base;
      for (size_t k = 0; k < length; ++k) {
        expected[offset + k] = static_cast<unsigned char>((base[offset + k] + add[8 - offset + k]) % 256);
      }
      AddBytesModulo256(base.data() + offset, add.data() + 8 - offset, length);
      ASSERT_EQ(base, expected) << "length " << length << " offset " << offset;
    }
  }
  unsigned char all[600];
  unsigned char ones[600];
  std::memset(all, 0xFF, sizeof(all));
  std::memset(ones, 0x01, sizeof(ones));
  AddBytesModulo256(all, ones, sizeof(all));
  for (unsigned char b : all) ASSERT_EQ(b, 0);  // every byte wraps, none carries
}
