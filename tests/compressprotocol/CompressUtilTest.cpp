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

namespace {

// The expansions one step at a time, as the codes define them: every step (a plain byte
// included) needs 15 (E0) or 10 (FF) bytes free before it starts.
int StepwiseE0(const Bytes& in, unsigned int capacity, Bytes* out) {
  size_t i = 0;
  while (i < in.size()) {
    if (out->size() + 15 >= capacity) return -1;
    unsigned char b = in[i++];
    if (b == 0xE0) {
      if (i >= in.size()) return -1;
      out->push_back(in[i++]);
    } else if (b > 0xE0 && b <= 0xEF) {
      out->insert(out->end(), b - 0xE0u, 0);
    } else {
      out->push_back(b);
    }
  }
  return 0;
}

int StepwiseFF(const Bytes& in, unsigned int capacity, Bytes* out) {
  if (capacity <= in.size()) return -1;
  size_t i = 0;
  while (i < in.size()) {
    if (out->size() + 10 >= capacity) return -1;
    unsigned char b = in[i++];
    if (b != 0xFF) {
      out->push_back(b);
      continue;
    }
    if (i >= in.size()) return -1;
    unsigned char k = in[i++];
    if (k == 0xFF) {
      out->push_back(0xFF);
    } else {
      if (out->size() + k > capacity) return -1;
      out->insert(out->end(), k, 0);
    }
  }
  return 0;
}

// The compressions one input step at a time: E0 writes runs of up to 15 zeros as E1..EF
// and escapes E0..EF; FF writes runs of 3 to 254 zeros as FF n, shorter ones plain, and
// escapes FF.
Bytes StepwiseCompressE0(const Bytes& in) {
  Bytes out;
  for (size_t i = 0; i < in.size();) {
    if (in[i] == 0) {
      size_t k = 0;
      while (i + k < in.size() && k < 15 && in[i + k] == 0) ++k;
      out.push_back(static_cast<unsigned char>(0xE0 + k));
      i += k;
      continue;
    }
    if (in[i] >= 0xE0 && in[i] <= 0xEF) out.push_back(0xE0);
    out.push_back(in[i++]);
  }
  return out;
}

Bytes StepwiseCompressFF(const Bytes& in) {
  Bytes out;
  for (size_t i = 0; i < in.size();) {
    if (in[i] == 0) {
      size_t k = 0;
      while (i + k < in.size() && k < 254 && in[i + k] == 0) ++k;
      if (k >= 3) {
        out.push_back(0xFF);
        out.push_back(static_cast<unsigned char>(k));
      } else {
        out.insert(out.end(), k, 0);
      }
      i += k;
      continue;
    }
    if (in[i] == 0xFF) out.push_back(0xFF);
    out.push_back(in[i++]);
  }
  return out;
}

}  // namespace

TEST(CompressUtil, CompressionAgreesWithTheStepwiseDefinition) {
  std::mt19937 rng(4242);
  for (int round = 0; round < 300; ++round) {
    Bytes plain(rng() % 1200);
    for (size_t i = 0; i < plain.size();) {
      // Zero runs of every length class (up to 600) between plain stretches and escapes.
      size_t run = rng() % 4 == 0 ? rng() % 600 : rng() % 6;
      for (size_t k = 0; k < run && i < plain.size(); ++k) plain[i++] = 0;
      if (i < plain.size()) {
        unsigned int pick = rng() % 4;
        plain[i++] = pick == 0 ? 0xFF : pick == 1 ? static_cast<unsigned char>(0xE0 + rng() % 16)
                                                  : static_cast<unsigned char>(1 + rng() % 0xDF);
      }
    }
    unsigned int capacity = static_cast<unsigned int>(2 * plain.size());
    ASSERT_EQ(Ok(CompressUtil::CompressZeroRunE0, plain, capacity), StepwiseCompressE0(plain)) << round;
    ASSERT_EQ(Ok(CompressUtil::CompressZeroRunFF, plain, capacity), StepwiseCompressFF(plain)) << round;
  }
}

// Long plain runs, escapes and zero runs around every capacity near the output's size:
// the run-at-once expansion fails and succeeds exactly where the stepwise one does.
TEST(CompressUtil, ExpansionAgreesWithTheStepwiseDefinitionAtEveryCapacity) {
  std::mt19937 rng(777);
  for (int round = 0; round < 300; ++round) {
    Bytes in(rng() % 120);
    for (auto& b : in) {
      unsigned int pick = rng() % 10;
      b = pick < 5 ? static_cast<unsigned char>(1 + rng() % 0xDF)        // plain in both codes
          : pick < 8 ? static_cast<unsigned char>(0xE0 + rng() % 16)  // E0 escapes and runs
                     : pick == 8 ? 0xFF : static_cast<unsigned char>(rng() % 256);
    }
    struct Code {
      Codec codec;
      int (*stepwise)(const Bytes&, unsigned int, Bytes*);
    };
    for (Code code : {Code{CompressUtil::DecompressZeroRunE0, StepwiseE0},
                      Code{CompressUtil::DecompressZeroRunFF, StepwiseFF}}) {
      Bytes unbounded;
      code.stepwise(in, 1u << 20, &unbounded);
      for (unsigned int capacity = 0; capacity < unbounded.size() + 40; ++capacity) {
        Bytes expected;
        int expectedResult = code.stepwise(in, capacity, &expected);
        int result = -99;
        Bytes out = Apply(code.codec, in, capacity, &result);
        ASSERT_EQ(result, expectedResult) << "round " << round << " capacity " << capacity;
        if (result == 0) {
          ASSERT_EQ(out, expected) << "round " << round << " capacity " << capacity;
        }
      }
    }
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
