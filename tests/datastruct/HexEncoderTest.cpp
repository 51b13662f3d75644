/*
 * Tests CHexEncoder. Encode writes two lowercase digits per byte, high half first, then a
 * terminator, and EncodedLength gives the size this needs. A length of -1 takes the input as a
 * terminated string. When the output size is too small, Encode returns false and leaves the buffer
 * untouched.
 */
#include "datastruct/HexEncoder.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace tavir_wux;

TEST(HexEncoder, WritesLowercaseDigitsHighHalfFirst) {
  CHexEncoder encoder;
  const unsigned char bytes[] = {0x0A, 0xFF};
  char out[5];
  ASSERT_TRUE(encoder.Encode(out, 5, bytes, 2));
  EXPECT_STREQ(out, "0aff");

  const unsigned char all[] = {0x00, 0x01, 0x7F, 0x80, 0xC3, 0x5E};
  char wide[13];
  ASSERT_TRUE(encoder.Encode(wide, sizeof(wide), all, 6));
  EXPECT_STREQ(wide, "00017f80c35e");
}

TEST(HexEncoder, RefusesTooSmallOutputWritingNothing) {
  CHexEncoder encoder;
  const unsigned char bytes[] = {0x0A, 0xFF};
  char out[8];
  memset(out, '#', sizeof(out));
  // Two bytes need 2*2+1 = 5 characters, so a size of 4 is refused.
  EXPECT_FALSE(encoder.Encode(out, 4, bytes, 2));
  EXPECT_FALSE(encoder.Encode(out, 0, bytes, 2));
  for (char c : out) {
    EXPECT_EQ(c, '#');
  }
  // Only the terminator for an empty input.
  EXPECT_FALSE(encoder.Encode(out, 0, "", -1));
  ASSERT_TRUE(encoder.Encode(out, 1, "", -1));
  EXPECT_EQ(out[0], '\0');
}

TEST(HexEncoder, MinusOneTakesTextAndLengthCountsTerminator) {
  CHexEncoder encoder;
  char out[7];
  ASSERT_TRUE(encoder.Encode(out, sizeof(out), "abc", -1));
  EXPECT_STREQ(out, "616263");
  // Worked sizes: "abc" needs 3*2+1 = 7, two bytes need 5, and no bytes need 1.
  EXPECT_EQ(encoder.EncodedLength("abc", -1), 7);
  EXPECT_EQ(encoder.EncodedLength("abc", 2), 5);
  EXPECT_EQ(encoder.EncodedLength(nullptr, 0), 1);
}
