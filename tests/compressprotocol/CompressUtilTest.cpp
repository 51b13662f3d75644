#include "compressprotocol/CompressUtil.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "support/ChildProcess.h"

using namespace tavir_wux;

namespace {

using Bytes = std::vector<unsigned char>;
using Codec = int (*)(const char*, unsigned int, char*, unsigned int*);

Bytes Zeros(size_t n) { return Bytes(n, 0); }

Bytes Apply(Codec codec, const Bytes& in, unsigned int capacity, int* result) {
  // One spare byte behind the capacity shows a write past it.
  Bytes out(capacity + 1, 0xAA);
  unsigned int length = capacity;
  *result = codec(reinterpret_cast<const char*>(in.data()), static_cast<unsigned int>(in.size()),
                  reinterpret_cast<char*>(out.data()), &length);
  EXPECT_EQ(out[capacity], 0xAA) << "wrote past the capacity";
  if (*result != 0) {
    EXPECT_EQ(length, capacity) << "a failed call keeps the capacity in the length";
    return {};
  }
  out.resize(length);
  return out;
}

Bytes Ok(Codec codec, const Bytes& in, unsigned int capacity) {
  int result = -99;
  Bytes out = Apply(codec, in, capacity, &result);
  EXPECT_EQ(result, 0);
  return out;
}

// A codec given too little room for its output.
struct CapacityCase {
  const char* name;
  Codec codec;
  Bytes in;
  unsigned int capacity;
};

struct Golden {
  const char* name;
  Bytes plain;
  Bytes e0;
  Bytes ff;
};

}  // namespace

// The worked examples, both codes, both directions.
TEST(CompressUtil, GoldenVectors) {
  const std::vector<Golden> cases = {
      {"three zeros between bytes", {0x41, 0, 0, 0, 0xE5}, {0x41, 0xE3, 0xE0, 0xE5}, {0x41, 0xFF, 0x03, 0xE5}},
      {"single zero", {0x41, 0, 0xE5}, {0x41, 0xE1, 0xE0, 0xE5}, {0x41, 0x00, 0xE5}},
      {"sixteen zeros", Zeros(16), {0xEF, 0xE1}, {0xFF, 16}},
      {"300 zeros", Zeros(300), {}, {0xFF, 0xFE, 0xFF, 0x2E}},
      {"escape byte E7", {0xE7}, {0xE0, 0xE7}, {0xE7}},
      {"escape byte FF", {0xFF}, {0xFF}, {0xFF, 0xFF}},
      {"two zeros stay plain in FF", {1, 0, 0, 2}, {1, 0xE2, 2}, {1, 0, 0, 2}},
      {"run of 256 leaves a plain rest", Zeros(256), {}, {0xFF, 0xFE, 0, 0}},
      {"empty", {}, {}, {}},
  };
  for (const Golden& c : cases) {
    SCOPED_TRACE(c.name);
    unsigned int capacity = static_cast<unsigned int>(2 * c.plain.size() + 16);
    if (!c.e0.empty() || c.plain.empty()) {
      EXPECT_EQ(Ok(CompressUtil::CompressZeroRunE0, c.plain, capacity), c.e0);
      EXPECT_EQ(Ok(CompressUtil::DecompressZeroRunE0, c.e0, capacity), c.plain);
    }
    EXPECT_EQ(Ok(CompressUtil::CompressZeroRunFF, c.plain, capacity), c.ff);
    EXPECT_EQ(Ok(CompressUtil::DecompressZeroRunFF, c.ff, capacity), c.plain);
  }
  // 300 zeros by E0: twenty runs of 15.
  EXPECT_EQ(Ok(CompressUtil::CompressZeroRunE0, Zeros(300), 600), Bytes(20, 0xEF));
}

TEST(CompressUtil, RandomRoundTripsWithinTwiceTheInput) {
  std::mt19937 rng(12345);
  for (int round = 0; round < 200; ++round) {
    size_t n = rng() % 600;
    Bytes plain(n);
    for (auto& b : plain) {
      // Mostly zeros and escape bytes, the interesting values.
      unsigned int pick = rng() % 8;
      b = pick < 4 ? 0 : pick == 4 ? 0xFF : pick == 5 ? static_cast<unsigned char>(0xE0 + rng() % 16)
                                                      : static_cast<unsigned char>(rng());
    }
    unsigned int capacity = static_cast<unsigned int>(2 * n);
    Bytes e0 = Ok(CompressUtil::CompressZeroRunE0, plain, capacity);
    Bytes ff = Ok(CompressUtil::CompressZeroRunFF, plain, capacity);
    // Expansion needs headroom: E0 keeps 15 bytes free, FF 10 and more than the input.
    EXPECT_EQ(Ok(CompressUtil::DecompressZeroRunE0, e0, static_cast<unsigned int>(n + 16)), plain);
    EXPECT_EQ(Ok(CompressUtil::DecompressZeroRunFF, ff, static_cast<unsigned int>(n + ff.size() + 11)), plain);
  }
}

TEST(CompressUtil, ExpansionFailures) {
  const std::vector<CapacityCase> cases = {
      {"FF capacity equal to the input", CompressUtil::DecompressZeroRunFF, {1, 2, 3}, 3},
      {"FF capacity below the input", CompressUtil::DecompressZeroRunFF, {1, 2, 3}, 2},
      {"FF ten bytes of headroom are kept", CompressUtil::DecompressZeroRunFF, {1, 2}, 11},
      {"FF zero run past the capacity", CompressUtil::DecompressZeroRunFF, {0xFF, 200}, 100},
      {"FF escape as the last byte", CompressUtil::DecompressZeroRunFF, {1, 0xFF}, 100},
      {"E0 fifteen bytes of headroom are kept", CompressUtil::DecompressZeroRunE0, {1}, 15},
      {"E0 runs beyond the capacity", CompressUtil::DecompressZeroRunE0, Bytes(20, 0xEF), 100},
      {"E0 escape as the last byte", CompressUtil::DecompressZeroRunE0, {1, 0xE0}, 100},
  };
  for (const CapacityCase& c : cases) {
    SCOPED_TRACE(c.name);
    int result = 0;
    Apply(c.codec, c.in, c.capacity, &result);
    EXPECT_EQ(result, -1);
  }
  // The smallest capacities that do succeed.
  EXPECT_EQ(Ok(CompressUtil::DecompressZeroRunFF, {1, 2}, 12), Bytes({1, 2}));
  EXPECT_EQ(Ok(CompressUtil::DecompressZeroRunE0, {1}, 16), Bytes({1}));
  // An FF escape followed by 0 expands to nothing.
  EXPECT_EQ(Ok(CompressUtil::DecompressZeroRunFF, {1, 0xFF, 0, 2}, 100), Bytes({1, 2}));
}

TEST(CompressUtil, CompressorStopsBeforeWritingPastTheCapacity) {
  // Each leaves room for less than the last step: one byte short of a two-byte step.
  const std::vector<CapacityCase> cases = {
      {"E0 escape at the end", CompressUtil::CompressZeroRunE0, {1, 2, 0xE5}, 3},
      {"FF escape at the end", CompressUtil::CompressZeroRunFF, {1, 2, 0xFF}, 3},
      {"FF run at the end", CompressUtil::CompressZeroRunFF, {1, 2, 0, 0, 0}, 3},
      {"E0 plain byte past the end", CompressUtil::CompressZeroRunE0, {1, 2, 3}, 2},
  };
  for (const CapacityCase& c : cases) {
    SCOPED_TRACE(c.name);
    wuxtest::ChildResult r = wuxtest::RunInChild([&] {
      int result = 0;
      Apply(c.codec, c.in, c.capacity, &result);
    });
    EXPECT_FALSE(r.exited && r.status == 0);
    EXPECT_NE(r.err.find("iteratorOut < nOutputNumBytes"), std::string::npos) << r.err;
  }
  wuxtest::ChildResult r = wuxtest::RunInChild([] {
    unsigned int length = 10;
    CompressUtil::DecompressZeroRunE0("a", 1, nullptr, &length);
  });
  EXPECT_FALSE(r.exited && r.status == 0);
  EXPECT_NE(r.err.find("NULL != pOutputBuffer"), std::string::npos) << r.err;
}
