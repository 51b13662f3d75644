/*
 * Checks every compiled FTD record against the independently read dictionary table. A
 * parameterized suite runs, for each RecordType, three checks: the description (offsets, sizes,
 * type codes, names, GBK text, registry entry and copy steps) against the table and layout rule;
 * the default constructor; and a struct-to-wire-to-struct round trip with distinct member values.
 * Hand-written tests then pin exact wire bytes, selected alignment gaps, non-zero defaults, stored
 * GBK texts, the legacy records, registry figures and order, and the dump format. Tests that read
 * descriptions or the registry call LoadDictionary first, so the start-up steps have run.
 */
#include "ftdfield/FtdData.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "DictionaryTable.h"
#include "ftdfield/OldFtdData.h"
#include "ftdprotocol/FieldDescribeMap.h"

using namespace ftdtest;
using tavir_wux::CFieldDescribe;
using tavir_wux::TFieldMember;

namespace {

// Both a single char and char[n] carry the code MT_CHARS; only the width tells them apart.
int TypeCode(Kind kind) {
  return kind == Kind::Char ? tavir_wux::MT_CHARS : kind == Kind::Int32 ? tavir_wux::MT_INT32 : tavir_wux::MT_DOUBLE;
}

// Distinct member values: member i of every record gets bytes no other member has.
void FillDistinct(const TableField& field, char* record) {
  // Member i's char bytes cycle through 90 printable values from '!' with a step of 7 per member:
  // member 2 byte 0 is '!' + 14 = '/'. Ints start at 0x81020300 + i, which is negative as int32
  // and has a different byte in each position, so a byte-order slip shows. Doubles are -1234.5 -
  // 0.0625*i, all exact in binary.
  for (size_t i = 0; i < field.members.size(); ++i) {
    const TableMember& m = field.members[i];
    char* at = record + m.structOffset;
    switch (m.kind) {
      case Kind::Char:
        for (int b = 0; b < m.width; ++b) {
          at[b] = static_cast<char>('!' + (i * 7 + b) % 90);
        }
        if (m.isText) {
          // A char[n] member keeps its last byte NUL, so it stays a terminated text. A single char
          // keeps its printable byte.
          at[m.width - 1] = '\0';
        }
        break;
      case Kind::Int32: {
        int32_t v = static_cast<int32_t>(0x81020300u + i);
        memcpy(at, &v, 4);
        break;
      }
      case Kind::Double: {
        double v = -1234.5 - 0.0625 * i;
        memcpy(at, &v, 8);
        break;
      }
    }
  }
}

// The member's bytes as the wire carries them: texts as they are, numbers big-endian.
std::string WireBytes(const TableMember& m, const char* record) {
  const char* at = record + m.structOffset;
  std::string bytes(at, m.width);
  if (m.kind != Kind::Char) {
    // The whole number is reversed, so int 0x81020301 is held as 01 03 02 81 and is expected on
    // the wire as 81 02 03 01.
    bytes.assign(bytes.rbegin(), bytes.rend());  // the host is little-endian
  }
  return bytes;
}

// SetUp finds the table entry named like the record. A fatal failure there skips the test body,
// which would otherwise read a null field_.
class EveryRecord : public ::testing::TestWithParam<RecordType> {
 protected:
  void SetUp() override {
    LoadDictionary();
    const DictionaryTable& table = Table();
    auto it = table.byName.find(GetParam().name);
    ASSERT_NE(it, table.byName.end()) << GetParam().name << " is not in the table";
    field_ = &table.fields[it->second];
  }
  const TableField* field_ = nullptr;
};

// Each instance is named after its record type, so a failure names the record.
std::string RecordName(const ::testing::TestParamInfo<RecordType>& info) { return info.param.name; }

// The compiled record, its description and the registry agree with the table and with
// the layout rule: offsets, sizes, codes, names, texts.
void CheckDescription(const RecordType& type, const TableField& f) {
  const CFieldDescribe& d = *type.describe;
  // The table's stated sizes must first agree with the layout rule; only then are they compared
  // with the compiled description.
  EXPECT_EQ(f.laidOutStructSize, f.structSize);
  EXPECT_EQ(f.laidOutWireSize, f.wireSize);
  EXPECT_EQ(type.size, static_cast<size_t>(f.structSize));
  EXPECT_EQ(d.m_FieldID, f.fieldId);
  EXPECT_STREQ(d.m_szTypeName, f.typeName.c_str());
  std::string gbk = ToGbk(f.description);
  // ToGbk gives an empty string when the text cannot be converted. Stopping here keeps an empty
  // string from being compared as the description.
  ASSERT_FALSE(gbk.empty());
  EXPECT_EQ(std::string(d.m_szDescription), gbk);
  EXPECT_EQ(d.m_nStructSize, f.structSize);
  EXPECT_EQ(d.m_nStreamSize, f.wireSize);
  ASSERT_EQ(d.m_nMemberCount, static_cast<int>(f.members.size()));
  for (size_t i = 0; i < f.members.size(); ++i) {
    const TableMember& m = f.members[i];
    const TFieldMember& dm = d.m_Members[i];
    SCOPED_TRACE(m.name);
    EXPECT_STREQ(dm.m_szName, m.name.c_str());
    EXPECT_EQ(dm.m_nType, TypeCode(m.kind));
    EXPECT_EQ(dm.m_nStructOffset, m.structOffset);
    EXPECT_EQ(dm.m_nStreamOffset, m.wireOffset);
    EXPECT_EQ(dm.m_nSize, m.width);
  }
  // Find returns a pointer to the stored entry, so the entry itself must be this very description
  // object.
  auto* registered = tavir_wux::GetFieldDescribeMap().Find(f.fieldId);
  ASSERT_NE(registered, nullptr);
  EXPECT_EQ(*registered, type.describe);
  // The generated conversion steps are those a description built member by member has.
  CFieldDescribe built(f.fieldId, f.structSize, d.m_szTypeName, d.m_szDescription);
  for (int i = 0; i < d.m_nMemberCount; ++i) {
    const TFieldMember& m = d.m_Members[i];
    built.SetupMember(m.m_nType, m.m_nStructOffset, m.m_nSize, m.m_szName);
  }
  ASSERT_EQ(built.m_nStreamSize, d.m_nStreamSize);
  ASSERT_EQ(built.m_nCopyCount, d.m_nCopyCount);
  for (int i = 0; i < d.m_nCopyCount; ++i) {
    const tavir_wux::TFieldCopy& a = built.m_pCopies[i];
    const tavir_wux::TFieldCopy& b = d.m_pCopies[i];
    EXPECT_EQ(std::vector<int>({a.m_nStructOffset, a.m_nStreamOffset, a.m_nSize, a.m_nWidth}),
              std::vector<int>({b.m_nStructOffset, b.m_nStreamOffset, b.m_nSize, b.m_nWidth}))
        << "step " << i;
  }
}

void CheckDefaults(const RecordType& type, const TableField& f) {
  // The storage is pre-filled with 0xA5, so any member the constructor leaves alone fails. For
  // text members only the first byte is checked, which is enough to prove the text is empty.
  std::vector<char> place(type.size, '\xA5');
  type.construct(place.data());
  for (const TableMember& m : f.members) {
    SCOPED_TRACE(m.name);
    const char* at = place.data() + m.structOffset;
    switch (m.kind) {
      case Kind::Char:
        EXPECT_EQ(at[0], '\0');
        break;
      case Kind::Int32: {
        int32_t v;
        memcpy(&v, at, 4);
        // Int defaults come from the table, so members such as DeliveryYear are checked against
        // their stated value and the others against 0. Doubles must be 0.0.
        EXPECT_EQ(v, m.defaultValue);
        break;
      }
      case Kind::Double: {
        double v;
        memcpy(&v, at, 8);
        EXPECT_EQ(v, 0.0);
        break;
      }
    }
  }
}

// Struct -> wire -> struct with every member distinct: the wire carries each member at
// its packed offset, numbers big-endian, and nothing beyond the wire size is written.
void CheckRoundTrip(const RecordType& type, const TableField& f) {
  const CFieldDescribe& d = *type.describe;
  std::vector<char> record(type.size);
  type.construct(record.data());
  FillDistinct(f, record.data());

  // Sixteen guard bytes of 0x7E sit past the wire size. If they survive, StructToStream wrote no
  // more than f.wireSize bytes.
  const int guard = 16;
  std::vector<char> wire(f.wireSize + guard, '\x7E');
  d.StructToStream(record.data(), wire.data(), false);
  for (const TableMember& m : f.members) {
    EXPECT_EQ(std::string(wire.data() + m.wireOffset, m.width), WireBytes(m, record.data())) << m.name;
  }
  EXPECT_EQ(std::string(wire.data() + f.wireSize, guard), std::string(guard, '\x7E'));

  // The back record is constructed fresh and then filled from the wire. Only member bytes are
  // compared, because padding in the struct has no place on the wire.
  std::vector<char> back(type.size);
  type.construct(back.data());
  d.StreamToStruct(back.data(), wire.data(), false);
  for (const TableMember& m : f.members) {
    EXPECT_EQ(memcmp(back.data() + m.structOffset, record.data() + m.structOffset, m.width), 0) << m.name;
  }
}

}  // namespace

// One body for every record type: its layout and description, its default constructor
// and its wire round trip.
TEST_P(EveryRecord, LayoutDefaultsAndWireRoundTrip) {
  {
    SCOPED_TRACE("description");
    CheckDescription(GetParam(), *field_);
  }
  {
    SCOPED_TRACE("default constructor");
    CheckDefaults(GetParam(), *field_);
  }
  {
    SCOPED_TRACE("wire round trip");
    CheckRoundTrip(GetParam(), *field_);
  }
}

// ValuesIn creates one test instance per entry of RecordTypes().
INSTANTIATE_TEST_SUITE_P(FtdData, EveryRecord, ::testing::ValuesIn(RecordTypes()), RecordName);

// The bytes of one record written out by hand, so a fault shared by the description and
// the test's own layout does not go unseen.
TEST(FtdData, ResponseInformationWireBytesByHand) {
  LoadDictionary();
  CFTDZenqRspInfoField info;
  // ErrorID must appear big-endian as 01 02 03 04 at offset 0. "ok" and then zeros fill the rest
  // of the 85 wire bytes, which are 4 for ErrorID and 81 for ErrorMsg.
  info.ErrorID = 0x01020304;
  strcpy(info.ErrorMsg, "ok");
  char wire[85];
  CFTDZenqRspInfoField::m_Describe.StructToStream(&info, wire, false);
  std::string expected("\x01\x02\x03\x04" "ok", 6);
  expected.resize(85, '\0');
  EXPECT_EQ(std::string(wire, 85), expected);

  CFTDZenqMarketDataBandingField band;
  band.BandingUpperPrice = 1.0;   // 3F F0 00 00 00 00 00 00
  band.BandingLowerPrice = -2.5;  // C0 04 00 00 00 00 00 00
  band.ReferencePrice = 0.0;
  char bandWire[24];
  CFTDZenqMarketDataBandingField::m_Describe.StructToStream(&band, bandWire, false);
  // The three doubles are packed back to back at 0, 8 and 16, each big-endian. ReferencePrice 0.0
  // gives eight zero bytes.
  EXPECT_EQ(std::string(bandWire, 24), std::string("\x3F\xF0\0\0\0\0\0\0" "\xC0\x04\0\0\0\0\0\0" "\0\0\0\0\0\0\0\0", 24));
}

// Where struct and wire differ by alignment gaps, stated by hand for a few records.
TEST(FtdData, AlignmentGapsOfSelectedRecords) {
  LoadDictionary();
  struct Case {
    const CFieldDescribe* describe;
    const char* member;
    int structOffset;
    int wireOffset;
    int structSize;
    int wireSize;
  };
  // Each row gives one member's struct and wire offset and the record's two sizes. For example,
  // LimitPrice sits at 160 in the struct but at 158 on the wire, because the struct aligns it and
  // the wire does not. The last row has no gap at all: 11 and 11, 27 and 27.
  const Case cases[] = {
      {&CFTDZenqInputOrderField::m_Describe, "LimitPrice", 160, 158, 344, 325},
      {&CFTDZenqInputOrderField::m_Describe, "Volume", 168, 166, 344, 325},
      {&CFTDZenqDSProxyUserCertOutField::m_Describe, "UserCertRspInfoLen", 4100, 4097, 4104, 4101},
      {&CFTDZenqReqUserLoginField::m_Describe, "DataCenterID", 268, 267, 360, 358},
      {&CFTDZenqReqUserLoginOldField::m_Describe, "DataCenterID", 244, 242, 336, 333},
      {&CFTDZenqMarketDataBaseField::m_Describe, "SettlementID", 20, 18, 56, 54},
      {&CFTDZenqDepthMarketDataField::m_Describe, "PreSettlementPrice", 24, 22, 600, 540},
      {&CFTDZenqRspMarketTopicField::m_Describe, "TopicID", 12, 11, 16, 15},
      {&CFTDZenqSettlementRspField::m_Describe, "Content", 52, 47, 556, 548},
      {&CFTDZenqDSAppInfoField::m_Describe, "IsToSubmitProxyDSLocalInfo", 100, 97, 104, 101},
      {&CFTDZenqReqUserLogoutField::m_Describe, "UserID", 11, 11, 27, 27},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.describe->m_szTypeName) + "::" + c.member);
    EXPECT_EQ(c.describe->m_nStructSize, c.structSize);
    EXPECT_EQ(c.describe->m_nStreamSize, c.wireSize);
    const TFieldMember* found = nullptr;
    // Searches linearly by member name, and the last match wins. The ASSERT below catches a name
    // the description lacks.
    for (int i = 0; i < c.describe->m_nMemberCount; ++i) {
      if (strcmp(c.describe->m_Members[i].m_szName, c.member) == 0) {
        found = &c.describe->m_Members[i];
      }
    }
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->m_nStructOffset, c.structOffset);
    EXPECT_EQ(found->m_nStreamOffset, c.wireOffset);
  }
}

TEST(FtdData, DefaultsOfTheThreeExceptions) {
  // Only constructors run here, so the dictionary is not loaded. DeliveryYear 1900, DeliveryMonth
  // 1 and LegMultiple 1 are the non-zero int defaults checked, and VolumeMultiple shows the usual
  // 0.
  CFTDZenqRspInstrumentField instrument;
  CFTDZenqInstrumentStatusField status;
  CFTDZenqMarginCombinationLegField leg;
  CFTDZenqRspQryMarginPrefParamField pref;
  EXPECT_EQ(instrument.DeliveryYear, 1900);
  EXPECT_EQ(instrument.DeliveryMonth, 1);
  EXPECT_EQ(instrument.VolumeMultiple, 0);
  EXPECT_EQ(status.DeliveryYear, 1900);
  EXPECT_EQ(status.DeliveryMonth, 1);
  EXPECT_EQ(leg.LegMultiple, 1);
  EXPECT_EQ(pref.LegMultiple, 1);
  CFTDZenqDepthMarketDataField depth;
  EXPECT_EQ(depth.LastPrice, 0.0);
  EXPECT_EQ(depth.InstrumentID[0], '\0');
}

// Description texts are GBK bytes; a UTF-8 literal would be a different text.
TEST(FtdData, DescriptionTextsAreStoredInGbk) {
  LoadDictionary();
  struct Case {
    const CFieldDescribe* describe;
    const char* gbk;
  };
  const Case cases[] = {
      {&CFTDZenqRspInfoField::m_Describe, "\xCF\xEC\xD3\xA6\xD0\xC5\xCF\xA2"},
      {&CFTDZenqQiltSymbolField::m_Describe, "Qilt\xB1\xEA\xD6\xBE\xD0\xC5\xCF\xA2"},
      {&CFTDZenqAgentBindInvestorField::m_Describe,
       "\xB4\xFA\xBF\xCD\xCF\xC2\xB5\xA5\xB0\xF3\xB6\xA8\xCD\xB6\xD7\xCA\xD5\xDF "},
      {&CFTDZenqDSAppInfoField::m_Describe,
       "\xB4\xA9\xCD\xB8\xBC\xE0\xB9\xDC\xD0\xC5\xCF\xA2\xA3\xAC\xD3\xC3\xD3\xDA\xD3\xC5\xBB\xAF\xB5\xC7"
       "\xC2\xBC\xC1\xF7\xB3\xCC"},
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(c.describe->m_szDescription, c.gbk) << c.describe->m_szTypeName;
  }
  // strlen counts bytes: 4 for "Qilt" plus the 8 escaped bytes that follow make 12.
  EXPECT_EQ(strlen(CFTDZenqQiltSymbolField::m_Describe.m_szDescription), 12u);
}

// Each legacy record is its own object under its own 0x9000-range ID, with the current record's
// type name, text and member names and types. Only IPAddress differs in width, 21 in the legacy
// record. Since the wire packs members, the 25-byte smaller stream size is that width difference
// alone, so IPAddress is 46 wide in the current record.
TEST(FtdData, LegacyRecordsCarryTheirCurrentRecordsTextsUnderTheirOwnIds) {
  LoadDictionary();
  struct Case {
    const CFieldDescribe* legacy;
    const CFieldDescribe* current;
    unsigned legacyId;
  };
  const Case cases[] = {
      {&CFTDZenqSettlementInfoConfirmOldField::m_Describe, &CFTDZenqSettlementInfoConfirmField::m_Describe, 0x9000},
      {&CFTDZenqMsgNotifyConfirmOldField::m_Describe, &CFTDZenqMsgNotifyConfirmField::m_Describe, 0x9001},
      {&CFTDZenqReqUserLoginOldField::m_Describe, &CFTDZenqReqUserLoginField::m_Describe, 0x9002},
      {&CFTDZenqReqProxyUserLoginOldField::m_Describe, &CFTDZenqReqProxyUserLoginField::m_Describe, 0x9003},
  };
  auto& registry = tavir_wux::GetFieldDescribeMap();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.legacy->m_szTypeName);
    EXPECT_NE(c.legacy, c.current);
    EXPECT_EQ(c.legacy->m_FieldID, c.legacyId);
    EXPECT_STREQ(c.legacy->m_szTypeName, c.current->m_szTypeName);
    EXPECT_STREQ(c.legacy->m_szDescription, c.current->m_szDescription);
    EXPECT_EQ(c.legacy->m_nStreamSize, c.current->m_nStreamSize - 25);
    ASSERT_EQ(c.legacy->m_nMemberCount, c.current->m_nMemberCount);
    for (int i = 0; i < c.legacy->m_nMemberCount; ++i) {
      const TFieldMember& a = c.legacy->m_Members[i];
      const TFieldMember& b = c.current->m_Members[i];
      EXPECT_STREQ(a.m_szName, b.m_szName);
      EXPECT_EQ(a.m_nType, b.m_nType);
      EXPECT_EQ(a.m_nSize, strcmp(a.m_szName, "IPAddress") == 0 ? 21 : b.m_nSize) << a.m_szName;
    }
    ASSERT_NE(registry.Find(c.legacyId), nullptr);
    EXPECT_EQ(*registry.Find(c.legacyId), c.legacy);
    // Registering the legacy record under its own ID leaves the current record's entry in place.
    EXPECT_EQ(*registry.Find(c.current->m_FieldID), c.current);
  }
}

// The dictionary as a whole: one registry entry per record, the figures the dictionary
// is known by, and registration in the dictionary's order.
TEST(FtdData, RegistryHoldsEveryRecordOnceInDictionaryOrder) {
  LoadDictionary();
  const std::vector<RecordType>& types = RecordTypes();
  auto& registry = tavir_wux::GetFieldDescribeMap();
  EXPECT_EQ(types.size(), 209u);
  EXPECT_EQ(registry.GetCount(), 209);

  // gapped counts records whose wire is shorter than their struct, that is, records with alignment
  // padding. singles counts one-byte char members among the texts.
  int members = 0, texts = 0, singles = 0, ints = 0, doubles = 0, gapped = 0, most = 0;
  for (const RecordType& t : types) {
    const CFieldDescribe& d = *t.describe;
    members += d.m_nMemberCount;
    most = std::max(most, d.m_nMemberCount);
    gapped += d.m_nStreamSize < d.m_nStructSize;
    for (int i = 0; i < d.m_nMemberCount; ++i) {
      const TFieldMember& m = d.m_Members[i];
      if (m.m_nType == tavir_wux::MT_CHARS) {
        ++texts;
        singles += m.m_nSize == 1;
      }
      ints += m.m_nType == tavir_wux::MT_INT32;
      doubles += m.m_nType == tavir_wux::MT_DOUBLE;
    }
  }
  EXPECT_EQ(members, 2626);
  EXPECT_EQ(texts, 1899);
  EXPECT_EQ(singles, 302);
  EXPECT_EQ(ints, 309);
  EXPECT_EQ(doubles, 418);
  EXPECT_EQ(gapped, 97);
  EXPECT_EQ(most, 69);

  // Order: current records by ascending FieldID, except 0x3001 right after 0x3009 and
  // 0x3435 right after 0x3437; then the four legacy records.
  std::vector<unsigned> ids;
  // The first 205 entries are the current records. The last four, 205 to 208, are the legacy ones.
  for (size_t i = 0; i < 205; ++i) {
    ids.push_back(types[i].describe->m_FieldID);
  }
  std::vector<unsigned> expected = ids;
  std::sort(expected.begin(), expected.end());
  // Removes id from the sorted list and reinserts it right after 'after'. For example, 0x3001
  // leaves the head and lands just behind 0x3009.
  auto moveAfter = [&expected](unsigned id, unsigned after) {
    expected.erase(std::find(expected.begin(), expected.end(), id));
    expected.insert(std::find(expected.begin(), expected.end(), after) + 1, id);
  };
  moveAfter(0x3001, 0x3009);
  moveAfter(0x3435, 0x3437);
  EXPECT_EQ(ids, expected);
  for (size_t i = 205; i < types.size(); ++i) {
    // The legacy IDs follow in order: 0x9000, 0x9001, 0x9002 and 0x9003.
    EXPECT_EQ(types[i].describe->m_FieldID, 0x9000u + (i - 205));
  }

  // Each registry chain holds its entries in reverse registration order.
  std::map<const CFieldDescribe*, size_t> position;
  // Maps each description to its registration index, so entries met in the registry can be ranked.
  for (size_t i = 0; i < types.size(); ++i) {
    position[types[i].describe] = i;
  }
  std::map<unsigned long, size_t> lastInBucket;
  // The iteration runs bucket by bucket, keyed by FieldID mod 53. Within a bucket, each entry must
  // have been registered earlier than the one before it, so the newest entry comes first.
  for (auto it = registry.begin(); it != registry.end(); ++it) {
    unsigned long bucket = it.Key() % 53;
    size_t at = position.at(*it);
    auto last = lastInBucket.find(bucket);
    if (last != lastInBucket.end()) {
      EXPECT_LT(at, last->second) << "FieldID 0x" << std::hex << it.Key();
    }
    lastInBucket[bucket] = at;
  }
}

TEST(FtdData, DumpsNameEveryMemberWithItsValue) {
  LoadDictionary();
  // open_memstream collects DumpField's output in a malloc'd buffer. fclose sets text and size
  // before the copy, and the buffer is then freed.
  auto dump = [](const void* record, const CFieldDescribe& d) {
    char* text = nullptr;
    size_t size = 0;
    FILE* f = open_memstream(&text, &size);
    CFieldDescribe::DumpField(record, &d, f);
    fclose(f);
    std::string s(text, size);
    free(text);
    return s;
  };
  CFTDZenqRspInfoField info;
  strcpy(info.ErrorMsg, "ok");
  // The format is [type,name,value,...]. ErrorID prints its default 0.
  EXPECT_EQ(dump(&info, CFTDZenqRspInfoField::m_Describe), "[CFTDZenqRspInfoField,ErrorID,0,ErrorMsg,ok]");

  CFTDZenqDisseminationField dissemination;
  dissemination.SequenceSeries = 3;
  dissemination.SequenceNo = 42;
  EXPECT_EQ(dump(&dissemination, CFTDZenqDisseminationField::m_Describe),
            "[CFTDZenqDisseminationField,SequenceSeries,3,SequenceNo,42]");

  CFTDZenqMsgNotifyConfirmOldField confirm;
  strcpy(confirm.BrokerID, "B1");
  strcpy(confirm.IPAddress, "10.0.0.1");
  // The legacy record dumps under the current record's type name, which the two share. Empty texts
  // print as nothing between commas.
  EXPECT_EQ(dump(&confirm, CFTDZenqMsgNotifyConfirmOldField::m_Describe),
            "[CFTDZenqMsgNotifyConfirmField,BrokerID,B1,InvestorID,,MsgNumber,,ConfirmDate,,ConfirmTime,,"
            "IPAddress,10.0.0.1,MacAddress,]");

  CFTDZenqMarketDataBandingField band;
  band.BandingUpperPrice = 1.5;
  band.BandingLowerPrice = DBL_MAX;
  // Doubles print with six decimals. BandingLowerPrice at DBL_MAX prints as an empty value, and
  // ReferencePrice keeps its default 0.
  EXPECT_EQ(dump(&band, CFTDZenqMarketDataBandingField::m_Describe),
            "[CFTDZenqMarketDataBandingField,BandingUpperPrice,1.500000,BandingLowerPrice,,ReferencePrice,0.000000]");
}
