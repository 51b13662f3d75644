/*
 * Computes MD5 digests incrementally. AddBytes buffers input in a 64-byte block, runs Transform on
 * each full block and keeps a 64-bit bit count in two words. GetDigest pads a copy and appends the
 * bit count, so Update may still be called afterwards and each digest covers all bytes added so
 * far. MD5HexOfStrings chains four texts and writes the 32-digit lowercase hexadecimal digest.
 */
#include "datastruct/MD5.h"

#include <cstring>

#include "datastruct/HexEncoder.h"

namespace tavir_wux {

namespace {

const uint32_t kInitialState[4] = {0x67452301u, 0xefcdab89u, 0x98badcfeu, 0x10325476u};

// Per-step shift amounts and additive constants (floor(abs(sin(i + 1)) * 2^32)).
const int kShift[64] = {7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22,
                        5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
                        4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23,
                        6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};

const uint32_t kSine[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

inline uint32_t RotateLeft(uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }

void Transform(uint32_t state[4], const unsigned char block[64]) {
  uint32_t m[16];
  for (int i = 0; i < 16; ++i) {
    // Message words are read little-endian, with byte 0 as the lowest.
    m[i] = static_cast<uint32_t>(block[4 * i]) | static_cast<uint32_t>(block[4 * i + 1]) << 8 |
           static_cast<uint32_t>(block[4 * i + 2]) << 16 | static_cast<uint32_t>(block[4 * i + 3]) << 24;
  }
  uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
  for (int i = 0; i < 64; ++i) {
    uint32_t f;
    int g;
    // Each group of 16 steps uses its own mixing function; g picks the message word as i, then 5i
    // + 1, 3i + 5 and 7i, each modulo 16.
    if (i < 16) {
      f = (b & c) | (~b & d);
      g = i;
    } else if (i < 32) {
      f = (d & b) | (~d & c);
      g = (5 * i + 1) % 16;
    } else if (i < 48) {
      f = b ^ c ^ d;
      g = (3 * i + 5) % 16;
    } else {
      f = c ^ (b | ~d);
      g = (7 * i) % 16;
    }
    uint32_t next = b + RotateLeft(a + f + kSine[i] + m[g], kShift[i]);
    a = d;
    d = c;
    c = b;
    b = next;
  }
  // The block's result is added to the state word by word, wrapping modulo 2^32.
  state[0] += a;
  state[1] += b;
  state[2] += c;
  state[3] += d;
}

}  // namespace

CMD5::CMD5(const void* data, int length) {
  memcpy(m_State, kInitialState, sizeof(m_State));
  m_Count[0] = m_Count[1] = 0;
  memset(m_Block, 0, sizeof(m_Block));
  memset(m_Digest, 0, sizeof(m_Digest));
  Update(data, length);
}

void CMD5::Update(const void* data, int length) {
  if (data == nullptr) {
    return;
  }
  if (length == -1) {
    length = static_cast<int>(strlen(static_cast<const char*>(data)));
  }
  if (length <= 0) {
    return;
  }
  AddBytes(static_cast<const unsigned char*>(data), static_cast<uint32_t>(length));
}

void CMD5::AddBytes(const unsigned char* data, uint32_t length) {
  // pending is the number of bytes already in m_Block, taken from the bit count before it grows.
  uint32_t pending = (m_Count[0] >> 3) & 0x3F;
  uint32_t bitsLow = m_Count[0] + (length << 3);
  if (bitsLow < m_Count[0]) {
    ++m_Count[1];
  }
  m_Count[0] = bitsLow;
  // The low word gains length << 3 with a carry into the high word; length >> 29 adds the bits
  // shifted out of the low word.
  m_Count[1] += length >> 29;

  uint32_t offset = 0;
  // With 60 bytes pending and 10 added, 4 bytes complete the block, no further full block fits,
  // and the other 6 start the next block.
  if (pending + length >= 64) {
    uint32_t fill = 64 - pending;
    memcpy(m_Block + pending, data, fill);
    Transform(m_State, m_Block);
    offset = fill;
    for (; offset + 64 <= length; offset += 64) {
      Transform(m_State, data + offset);
    }
    pending = 0;
  }
  memcpy(m_Block + pending, data + offset, length - offset);
}

const unsigned char* CMD5::GetDigest() {
  // Finish on a copy so that the message can go on.
  CMD5 copy(*this);
  unsigned char lengthBytes[8];
  for (int i = 0; i < 4; ++i) {
    // The length bytes come from the count before padding, low word first, each word
    // little-endian.
    lengthBytes[i] = static_cast<unsigned char>(m_Count[0] >> (8 * i));
    lengthBytes[4 + i] = static_cast<unsigned char>(m_Count[1] >> (8 * i));
  }
  static const unsigned char kPadding[64] = {0x80};
  uint32_t pending = (m_Count[0] >> 3) & 0x3F;
  // Padding brings the byte count to 56 modulo 64 so that the 8 length bytes end a block: 60
  // pending takes 60 padding bytes to reach 120, and 56 pending takes a whole 64.
  uint32_t padLength = pending < 56 ? 56 - pending : 120 - pending;
  copy.AddBytes(kPadding, padLength);
  copy.AddBytes(lengthBytes, 8);
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      m_Digest[4 * i + j] = static_cast<unsigned char>(copy.m_State[i] >> (8 * j));
    }
  }
  return m_Digest;
}

bool MD5HexOfStrings(char* output, const char* text1, const char* text2, const char* text3, const char* text4) {
  CMD5 md5(text1, -1);
  md5.Update(text2, -1);
  md5.Update(text3, -1);
  md5.Update(text4, -1);
  CHexEncoder encoder;
  // output must hold 33 bytes, 32 digits and the NUL; a null text adds nothing to the digest.
  encoder.Encode(output, 33, md5.GetDigest(), 16);
  return true;
}

}  // namespace tavir_wux
