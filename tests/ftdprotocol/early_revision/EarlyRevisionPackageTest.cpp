/*
 * Checks the three early-revision package classes directly. MakePackage writes a 20-byte (ploxar)
 * or 24-byte (stock, md) header into the room in front of the fields, counting fields and content
 * bytes itself. ValidPackage decodes that header into m_FTDCHeader and pops it, leaving only the
 * fields. Fill supplies both content and room, so the room size decides whether the header fits.
 */
#include <gtest/gtest.h>

#include "../FtdcTestHelpers.h"
#include "ftdprotocol/early_revision/MdRevisionPackage.h"
#include "ftdprotocol/early_revision/PloxarRevisionPackage.h"
#include "ftdprotocol/early_revision/StockRevisionPackage.h"

using namespace tavir_wux;
using namespace tavir_wux::early_revision;
using namespace ftdctest;

namespace {

// 6 + 4 + 7 = 17 bytes; the empty middle field checks that a zero-length body still counts as a
// field.
const Bytes kThreeFields = Join({Field(0x3001, "ab"), Field(0x3002, ""), Field(0x3001, "xyz")});  // 17 bytes

// Sets every header member through the public m_FTDCHeader; FieldCount and ContentLength get wrong
// values so the tests show MakePackage replaces them with 3 and 17.
template <class TPackage>
void FillHeader(TPackage& package) {
  package.m_FTDCHeader.Version = 1;
  package.m_FTDCHeader.Chain = 'C';
  package.m_FTDCHeader.SequenceSeries = 0x0102;
  package.m_FTDCHeader.TransactionId = 0x03040506;
  package.m_FTDCHeader.SequenceNumber = 0x0708090A;
  package.m_FTDCHeader.RequestId = 0x0B0C0D0E;
  package.m_FTDCHeader.ExtraWord = 0x0F101112;
  package.m_FTDCHeader.FieldCount = 99;    // recomputed
  package.m_FTDCHeader.ContentLength = 1;  // recomputed
}

}  // namespace

// A new package starts with version 0, chain 'L' and no field-set header ahead of its content.
TEST(EarlyRevisionPackage, ConstructionStartsWithChainLast) {
  ploxar_revision::CFTDCPackage ploxar;
  md_revision::CFTDCPackage md;
  EXPECT_EQ(ploxar.m_FTDCHeader.Version, 0);
  EXPECT_EQ(ploxar.m_FTDCHeader.Chain, 'L');
  EXPECT_EQ(md.m_FTDCHeader.Chain, 'L');
  EXPECT_EQ(ploxar.GetFieldSetHeaderLength(), 0);
}

TEST(EarlyRevisionPackage, MakePackageWritesTheHeaderWithFieldCountAndLength) {
  ploxar_revision::CFTDCPackage ploxar;
  Fill(ploxar, kThreeFields, 20);
  FillHeader(ploxar);
  ASSERT_EQ(ploxar.MakePackage(), 0);
  EXPECT_EQ(Content(ploxar), Join({EarlyHeader(1, 'C', 0x0102, 0x03040506, 0x0708090A, 3, 17, 0x0B0C0D0E),
                                   kThreeFields}));

  stock_revision::CFTDCPackage stock;
  Fill(stock, kThreeFields, 24);
  FillHeader(stock);
  ASSERT_EQ(stock.MakePackage(), 0);
  EXPECT_EQ(Content(stock), Join({EarlyHeader(1, 'C', 0x0102, 0x03040506, 0x0708090A, 3, 17, 0x0B0C0D0E, true,
                                              0x0F101112),
                                  kThreeFields}));

  md_revision::CFTDCPackage md;
  // With no content and default members, the md header still takes all 24 bytes, extra word
  // included, with every count zero.
  Fill(md, Bytes(), 24);
  ASSERT_EQ(md.MakePackage(), 0);
  EXPECT_EQ(Content(md), EarlyHeader(0, 'L', 0, 0, 0, 0, 0, 0, true, 0));
}

// One byte less room than the header needs (ploxar 20, stock 24): MakePackage returns -1 and the
// fields are left as they were.
TEST(EarlyRevisionPackage, MakePackageWithoutRoomFails) {
  ploxar_revision::CFTDCPackage ploxar;
  Fill(ploxar, kThreeFields, 19);
  EXPECT_EQ(ploxar.MakePackage(), -1);
  EXPECT_EQ(Content(ploxar), kThreeFields);
  stock_revision::CFTDCPackage stock;
  Fill(stock, kThreeFields, 20);
  EXPECT_EQ(stock.MakePackage(), -1);
}

// A 24-byte header plus 17 content bytes gives 41; afterwards Address() starts at the first field.
TEST(EarlyRevisionPackage, ValidPackageDecodesAndPopsTheHeader) {
  Bytes bytes = Join({EarlyHeader(1, 'C', 0x0102, 0x03040506, 0x0708090A, 3, 17, 0x0B0C0D0E, true, 0x0F101112),
                      kThreeFields});
  stock_revision::CFTDCPackage stock;
  Fill(stock, bytes);
  ASSERT_EQ(stock.ValidPackage(), 41);
  EXPECT_EQ(Content(stock), kThreeFields);
  EXPECT_EQ(stock.GetHeaderLength(), 0);
  EXPECT_EQ(stock.m_FTDCHeader.Chain, 'C');
  EXPECT_EQ(stock.m_FTDCHeader.SequenceSeries, 0x0102);
  EXPECT_EQ(stock.m_FTDCHeader.TransactionId, 0x03040506u);
  EXPECT_EQ(stock.m_FTDCHeader.SequenceNumber, 0x0708090Au);
  EXPECT_EQ(stock.m_FTDCHeader.FieldCount, 3);
  EXPECT_EQ(stock.m_FTDCHeader.RequestId, 0x0B0C0D0Eu);
  EXPECT_EQ(stock.m_FTDCHeader.ExtraWord, 0x0F101112u);

  // 23 bytes is one short of the stock header, so ValidPackage returns -1 before popping anything.
  stock_revision::CFTDCPackage shortOne;
  Fill(shortOne, Bytes(bytes.begin(), bytes.begin() + 23));
  EXPECT_EQ(shortOne.ValidPackage(), -1);
  EXPECT_EQ(shortOne.Length(), 23) << "nothing popped";
}
