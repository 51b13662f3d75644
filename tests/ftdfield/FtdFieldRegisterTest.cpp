/*
 * Builds a description into a separate slot for a two-member struct whose first member name is 200
 * characters long, to check how the name is cut and that the next member is laid out normally.
 */
#include "ftdfield/FtdFieldRegister.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ftdfield/FtdDescribeSlot.h"

using tavir_wux::CFieldDescribe;

namespace {

TFtdDescribeSlot g_Slot;
const std::string g_LongName(200, 'N');

struct TLongNamed {
  int32_t A;
  char B[3];
};

// Passed to BuildFtdDescribe as the callback that sets up the members. The specs give type,
// offset, size and name, taken from TLongNamed itself.
void DescribeLongNamed() {
  static const TFtdMemberSpec members[] = {
      {tavir_wux::MT_INT32, offsetof(TLongNamed, A), sizeof(TLongNamed::A), g_LongName.c_str()},
      {tavir_wux::MT_CHARS, offsetof(TLongNamed, B), sizeof(TLongNamed::B), "B"},
  };
  DescribeFtdMembers(g_Slot.m_Describe, members);
}

}  // namespace

// A member name longer than its 128-byte place is cut to 127 characters and stays
// terminated; the member after it is untouched.
TEST(FtdFieldRegister, OverlongMemberNameIsCutAndTerminated) {
  BuildFtdDescribe(&g_Slot.m_Describe, 0x7FFF, sizeof(TLongNamed), "TLongNamed", "", DescribeLongNamed);
  const CFieldDescribe& d = g_Slot.m_Describe;
  ASSERT_EQ(d.m_nMemberCount, 2);
  EXPECT_EQ(std::string(d.m_Members[0].m_szName), std::string(127, 'N'));
  EXPECT_EQ(d.m_Members[0].m_szName[127], '\0');
  EXPECT_STREQ(d.m_Members[1].m_szName, "B");
  // B follows the 4-byte A at offset 4 both in the struct and on the wire. The wire is 4 + 3 = 7
  // bytes, while the struct is padded to 8 by A's alignment.
  EXPECT_EQ(d.m_Members[1].m_nStructOffset, 4);
  EXPECT_EQ(d.m_Members[1].m_nStreamOffset, 4);
  EXPECT_EQ(d.m_nStreamSize, 7);
  EXPECT_EQ(d.m_nStructSize, 8);
}
