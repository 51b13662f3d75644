/*
 * Reads the name-server framing: ReadNsNumber decodes big-endian 32-bit numbers, and ValidPackage
 * walks the request or response layout, telling bytes still short (-1) from bytes that are
 * malformed (-2) and cutting the view to the whole package once one is found.
 */
#include "vimboapi/zenquserapi/NsPackage.h"

namespace tavir_wux {

uint32_t ReadNsNumber(const char* bytes) {
  const unsigned char* b = reinterpret_cast<const unsigned char*>(bytes);
  // Bytes 00 00 00 0A give 10.
  return (static_cast<uint32_t>(b[0]) << 24) | (static_cast<uint32_t>(b[1]) << 16) |
         (static_cast<uint32_t>(b[2]) << 8) | static_cast<uint32_t>(b[3]);
}

// Fewer than 4 bytes give 0, which matches neither magic.
uint32_t CNsPackage::GetMagic() const { return Length() >= 4 ? ReadNsNumber(Address()) : 0; }

int CNsPackage::ValidPackage() {
  m_nHeaderLength = 0;
  const char* bytes = Address();
  // Lengths are compared as 64-bit numbers: a received length near 2^32 must not wrap.
  const int64_t avail = Length();
  if (avail < 4) {
    return -1;
  }
  const uint32_t magic = ReadNsNumber(bytes);
  if (magic != NS_REQUEST_MAGIC && magic != NS_RESPONSE_MAGIC) {
    return -2;
  }
  if (avail < 9) {
    return -1;
  }
  int64_t length = 0;
  if (magic == NS_REQUEST_MAGIC) {
    // The shortest request is 19 bytes: the magic plus three texts, each a length word and at
    // least its NUL (4 + 3 × 5).
    if (avail < 19) {
      return -1;
    }
    int64_t offset = 4;
    for (int text = 0; text < 3; ++text) {
      if (offset + 4 > avail) {
        return -1;
      }
      const int64_t n = ReadNsNumber(bytes + offset);
      offset += 4;
      // A zero length is malformed, since the length counts the NUL. The size limit is checked
      // before availability, so a package that could never fit gives -2 instead of waiting for
      // bytes forever.
      if (n == 0 || offset + n > kMaxLength) {
        return -2;
      }
      if (offset + n > avail) {
        return -1;
      }
      // The text's last byte must be its NUL: "ab" has length 3 and bytes 'a', 'b', 0.
      if (bytes[offset + n - 1] != '\0') {
        return -2;
      }
      offset += n;
    }
    length = offset;
  } else {
    // The shortest response is 13 bytes: magic, an empty front text (length 0, no bytes), a symbol
    // length and a one-byte symbol.
    if (avail < 13) {
      return -1;
    }
    const int64_t len1 = ReadNsNumber(bytes + 4);
    if (len1 > kMaxFrontText) {
      return -2;
    }
    if (avail < 12 + len1) {
      return -1;
    }
    // The front text starts at byte 8, so its NUL sits at 7 + len1; an empty front text has none
    // to check.
    if (len1 > 0 && bytes[7 + len1] != '\0') {
      return -2;
    }
    const int64_t len2 = ReadNsNumber(bytes + 8 + len1);
    // len1 is at most kMaxFrontText here, so the subtraction cannot go below zero.
    if (len2 == 0 || len2 > kMaxFrontText - len1 || 12 + len1 + len2 > kMaxLength) {
      return -2;
    }
    if (avail < 12 + len1 + len2) {
      return -1;
    }
    // With len1 = 3 and len2 = 2 the package is 17 bytes and the symbol's NUL is byte 16.
    if (bytes[11 + len1 + len2] != '\0') {
      return -2;
    }
    length = 12 + len1 + len2;
  }
  Truncate(static_cast<int>(length));
  return static_cast<int>(length);
}

}  // namespace tavir_wux
