/*
 * Checks the package decoder and encoder on raw byte images. Viewed copies the bytes into a
 * package with no header room, so ValidPackage decodes them in place. Control packages are built
 * back to front: the extension first, then 4 header bytes pushed before it and encoded, then
 * MakePackage.
 */
#include "xmpprotocol/XMPPackage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tavir_wux;

namespace {

using Bytes = std::vector<unsigned char>;

// Header bytes: type, extension length, content length.
Bytes Header(unsigned char type, unsigned char ext, unsigned contentLength) {
  // Content length goes big-endian into the last two bytes: 4097 gives 0x10 then 0x01.
  return {type, ext, static_cast<unsigned char>(contentLength >> 8), static_cast<unsigned char>(contentLength)};
}

Bytes operator+(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

struct Viewed {
  // Allocate, AllocateMax, then Truncate(0) leaves an empty package with room for exactly these
  // bytes, which AppendData then fills.
  explicit Viewed(const Bytes& bytes) {
    package.ConstructAllocate(static_cast<int>(bytes.size()), 0);
    package.AllocateMax();
    package.Truncate(0);
    package.AppendData(bytes.data(), static_cast<int>(bytes.size()));
  }
  CXMPPackage package;
};

}  // namespace

TEST(XMPPackage, DecodingTable) {
  struct Case {
    const char* name;
    Bytes bytes;
    int result;
    int headerLength;  // when accepted
    bool extension;
  };
  // An accepted result is the whole package length: 4 header bytes plus extension plus content. So
  // 4096 of content gives 4100, and extension 127 gives header length 131. -1 means more bytes are
  // needed, -2 means content over 4096, and -3 means an extension length of 1 or over 127.
  const std::vector<Case> cases = {
      {"three bytes", {0, 0, 0}, -1, 0, false},
      {"ten announced, eight present", Header(2, 0, 10) + Bytes(8, 1), -1, 0, false},
      {"empty content", Header(2, 0, 0), 4, 4, false},
      {"content of 4096", Header(2, 0, 4096) + Bytes(4096, 1), 4100, 4, false},
      {"content of 4097", Header(2, 0, 4097) + Bytes(4097, 1), -2, 0, false},
      {"extension length 1", Header(0, 1, 0) + Bytes{5}, -3, 0, false},
      {"extension length 2", Header(0, 2, 0) + Bytes{5, 0}, 6, 6, true},
      {"extension length 127", Header(0, 127, 0) + Bytes(127, 0), 131, 131, true},
      {"extension length 128", Header(0, 128, 0) + Bytes(128, 0), -3, 0, false},
      {"extension not yet complete", Header(0, 6, 0) + Bytes{7, 4, 0}, -1, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Viewed v(c.bytes);
    EXPECT_EQ(v.package.ValidPackage(), c.result);
    if (c.result > 0) {
      EXPECT_EQ(v.package.GetHeaderLength(), c.headerLength);
      EXPECT_EQ(v.package.GetExtension() != nullptr, c.extension);
    }
  }
}

TEST(XMPPackage, DecodedViewEndsWithItsPackage) {
  // Only the first package counts (4 + 2 = 6), and the view is trimmed to it, leaving the 5-byte
  // second package out. The upper id is its type byte.
  Viewed v(Header(2, 0, 2) + Bytes{'a', 'b'} + Header(2, 0, 1) + Bytes{'c'});
  ASSERT_EQ(v.package.ValidPackage(), 6);
  EXPECT_EQ(v.package.Length(), 6);
  EXPECT_EQ(v.package.GetUpperId(), 2);
}

TEST(XMPPackage, ControlPackagesHaveTheirWireForm) {
  CXMPPackage keepAlive;
  keepAlive.ConstructAllocate(0, 32);
  keepAlive.EncodeExtHeader(XMP_TAG_KEEPALIVE, nullptr, 0);
  keepAlive.EncodeHeader(keepAlive.Push(4));
  keepAlive.MakePackage();
  const unsigned char* k = reinterpret_cast<const unsigned char*>(keepAlive.Address());
  EXPECT_EQ(Bytes(k, k + keepAlive.Length()), (Bytes{0x00, 0x02, 0x00, 0x00, 0x05, 0x00}));

  CXMPPackage timeout;
  timeout.ConstructAllocate(4, 32);
  const unsigned char seconds[4] = {0, 0, 0, 3};
  timeout.EncodeExtHeader(XMP_TAG_HEARTBEAT_TIMEOUT, seconds, 4);
  timeout.EncodeHeader(timeout.Push(4));
  timeout.MakePackage();
  const unsigned char* t = reinterpret_cast<const unsigned char*>(timeout.Address());
  EXPECT_EQ(Bytes(t, t + timeout.Length()), (Bytes{0x00, 0x06, 0x00, 0x00, 0x07, 0x04, 0x00, 0x00, 0x00, 0x03}));
}
