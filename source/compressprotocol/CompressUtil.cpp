#include "compressprotocol/CompressUtil.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tavir_wux {

namespace {

// Assertions of the codecs stay on in every build: a failing one would otherwise write
// past the caller's buffer.
[[noreturn]] void AssertFailed(const char* expression, int line) {
  fprintf(stderr, "Assertion failed: %s, file %s, line %d\n", expression, WUX_FILE, line);
  fflush(stderr);
  abort();
}

#define CODEC_ASSERT(cond, text) \
  do {                           \
    if (!(cond)) AssertFailed(text, __LINE__); \
  } while (0)

const unsigned char kEscapeE0 = 0xE0;
const unsigned char kEscapeFF = 0xFF;
const unsigned int kMaxRunE0 = 15;
const unsigned int kMaxRunFF = 254;
const unsigned int kMinRunFF = 3;
// Room an expansion step must find free before it starts (more than its longest write).
const unsigned int kStepRoomE0 = kMaxRunE0;
const unsigned int kStepRoomFF = 10;

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the word scans take the lowest byte first");

// Writes value and then 15 zero bytes at out, in one store where the target has one.
inline void StoreByteAndZeros(unsigned char* out, unsigned char value) {
#if defined(__SSE2__)
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_cvtsi32_si128(value));
#else
  const uint64_t first = value;
  const uint64_t zeros = 0;
  memcpy(out, &first, 8);
  memcpy(out + 8, &zeros, 8);
#endif
}

// Per E0 code byte other than the escape: the bytes its step produces (1 for a plain
// byte, 1 to 15 for E1..EF) and the mask that keeps a plain byte and clears a run's.
struct TStepE0 {
  unsigned char produced[256];
  unsigned char keep[256];
  constexpr TStepE0() : produced(), keep() {
    for (int b = 0; b < 256; ++b) {
      bool run = b > kEscapeE0 && b <= kEscapeE0 + static_cast<int>(kMaxRunE0);
      produced[b] = static_cast<unsigned char>(run ? b - kEscapeE0 : 1);
      keep[b] = run ? 0 : 0xFF;
    }
  }
};
constexpr TStepE0 kStepE0;

// The step of a plain byte or of a run of 1 to 15 zeros (E1..EF), without a branch
// between them: the byte (or 0) and 15 zeros are written at *o, and *o moves by what the
// step produced. The 16 bytes from *o must be free.
inline void PlainOrRunE0(unsigned char* out, unsigned int* o, unsigned char b) {
  StoreByteAndZeros(out + *o, b & kStepE0.keep[b]);
  *o += kStepE0.produced[b];
}

// Number of leading bytes of in[0, n) that are neither 0 nor accepted by escaped.
template <class Escaped>
unsigned int LiteralRun(const unsigned char* in, unsigned int n, Escaped escaped) {
  unsigned int k = 0;
  while (k < n && in[k] != 0 && !escaped(in[k])) ++k;
  return k;
}

unsigned int ZeroRun(const unsigned char* in, unsigned int n) {
  unsigned int k = 0;
  for (; k + 8 <= n; k += 8) {
    uint64_t word;
    memcpy(&word, in + k, 8);
    if (word != 0) return k + static_cast<unsigned int>(__builtin_ctzll(word) >> 3);
  }
  while (k < n && in[k] == 0) ++k;
  return k;
}

}  // namespace

namespace CompressUtil {

int CompressZeroRunE0(const char* input, unsigned int inputLength, char* output, unsigned int* length) {
  CODEC_ASSERT(output != nullptr, "NULL != pOutputBuffer");
  const unsigned char* in = reinterpret_cast<const unsigned char*>(input);
  unsigned char* out = reinterpret_cast<unsigned char*>(output);
  const unsigned int capacity = *length;
  unsigned int o = 0;
  unsigned int i = 0;
  auto escaped = [](unsigned char b) { return b >= 0xE0 && b <= 0xEF; };
  while (i < inputLength) {
    unsigned char b = in[i];
    if (b == 0) {
      // Runs of 15 as EF, the rest as one E1..EE.
      unsigned int zeros = ZeroRun(in + i, inputLength - i);
      unsigned int full = zeros / kMaxRunE0;
      unsigned int rest = zeros % kMaxRunE0;
      unsigned int steps = full + (rest != 0 ? 1 : 0);
      CODEC_ASSERT(steps <= capacity - o, "iteratorOut < nOutputNumBytes");
      memset(out + o, kEscapeE0 + kMaxRunE0, full);
      o += full;
      if (rest != 0) out[o++] = static_cast<unsigned char>(kEscapeE0 + rest);
      i += zeros;
    } else if (escaped(b)) {
      // The step writes two bytes, so both must fit.
      CODEC_ASSERT(o + 1 < capacity, "iteratorOut < nOutputNumBytes");
      out[o++] = kEscapeE0;
      out[o++] = b;
      ++i;
    } else {
      unsigned int run = LiteralRun(in + i, inputLength - i, escaped);
      CODEC_ASSERT(run <= capacity - o, "iteratorOut < nOutputNumBytes");
      memcpy(out + o, in + i, run);
      o += run;
      i += run;
    }
  }
  *length = o;
  return 0;
}

int DecompressZeroRunE0(const char* input, unsigned int inputLength, char* output, unsigned int* length) {
  CODEC_ASSERT(output != nullptr, "NULL != pOutputBuffer");
  const unsigned char* in = reinterpret_cast<const unsigned char*>(input);
  unsigned char* out = reinterpret_cast<unsigned char*>(output);
  const unsigned int capacity = *length;
  unsigned int o = 0;
  unsigned int i = 0;
  while (i < inputLength) {
    // Four steps at once while none is an escape and the last of them (after at most 45
    // bytes) still finds its room, so that each would pass its own check.
    while (i + 4 <= inputLength && o + 3 * kMaxRunE0 + kStepRoomE0 < capacity) {
      uint32_t word;
      memcpy(&word, in + i, 4);
      uint32_t x = word ^ (kEscapeE0 * 0x01010101u);
      if (((x - 0x01010101u) & ~x & 0x80808080u) != 0) break;  // an E0 among them
      PlainOrRunE0(out, &o, in[i]);
      PlainOrRunE0(out, &o, in[i + 1]);
      PlainOrRunE0(out, &o, in[i + 2]);
      PlainOrRunE0(out, &o, in[i + 3]);
      i += 4;
    }
    if (i >= inputLength) break;
    // Every step, a plain byte included, must find 15 bytes free before it starts; so
    // the 16 bytes from o lie inside the capacity.
    if (o + kStepRoomE0 >= capacity) return -1;
    unsigned char b = in[i++];
    if (b == kEscapeE0) {
      if (i >= inputLength) return -1;  // escape without its byte
      out[o++] = in[i++];
      continue;
    }
    PlainOrRunE0(out, &o, b);
  }
  *length = o;
  return 0;
}

int CompressZeroRunFF(const char* input, unsigned int inputLength, char* output, unsigned int* length) {
  CODEC_ASSERT(output != nullptr, "NULL != pOutputBuffer");
  const unsigned char* in = reinterpret_cast<const unsigned char*>(input);
  unsigned char* out = reinterpret_cast<unsigned char*>(output);
  const unsigned int capacity = *length;
  unsigned int o = 0;
  unsigned int i = 0;
  auto escaped = [](unsigned char b) { return b == kEscapeFF; };
  while (i < inputLength) {
    unsigned char b = in[i];
    if (b == 0) {
      // Runs of 254 as FF FE; a rest of three or more as FF n, of one or two as plain zeros.
      unsigned int zeros = ZeroRun(in + i, inputLength - i);
      i += zeros;
      for (; zeros >= kMaxRunFF; zeros -= kMaxRunFF) {
        CODEC_ASSERT(o + 1 < capacity, "iteratorOut < nOutputNumBytes");
        out[o++] = kEscapeFF;
        out[o++] = static_cast<unsigned char>(kMaxRunFF);
      }
      if (zeros >= kMinRunFF) {
        CODEC_ASSERT(o + 1 < capacity, "iteratorOut < nOutputNumBytes");
        out[o++] = kEscapeFF;
        out[o++] = static_cast<unsigned char>(zeros);
      } else if (zeros != 0) {
        CODEC_ASSERT(o + zeros <= capacity, "iteratorOut < nOutputNumBytes");
        memset(out + o, 0, zeros);
        o += zeros;
      }
    } else if (b == kEscapeFF) {
      CODEC_ASSERT(o + 1 < capacity, "iteratorOut < nOutputNumBytes");
      out[o++] = kEscapeFF;
      out[o++] = kEscapeFF;
      ++i;
    } else {
      unsigned int run = LiteralRun(in + i, inputLength - i, escaped);
      CODEC_ASSERT(run <= capacity - o, "iteratorOut < nOutputNumBytes");
      memcpy(out + o, in + i, run);
      o += run;
      i += run;
    }
  }
  *length = o;
  return 0;
}

int DecompressZeroRunFF(const char* input, unsigned int inputLength, char* output, unsigned int* length) {
  CODEC_ASSERT(output != nullptr, "NULL != pOutputBuffer");
  const unsigned char* in = reinterpret_cast<const unsigned char*>(input);
  unsigned char* out = reinterpret_cast<unsigned char*>(output);
  const unsigned int capacity = *length;
  if (capacity <= inputLength) return -1;
  unsigned int o = 0;
  unsigned int i = 0;
  while (i < inputLength) {
    // Every step must find 10 bytes free before it starts: the 8 bytes from o are inside.
    if (o + kStepRoomFF >= capacity) return -1;
    unsigned char b = in[i++];
    if (b != kEscapeFF) {
      out[o++] = b;
      continue;
    }
    if (i >= inputLength) return -1;  // escape without its count
    unsigned char k = in[i++];
    // FF FF is one FF byte, FF n a run of n zeros; both start with one 8-byte store.
    bool literal = k == kEscapeFF;
    unsigned int produced = literal ? 1u : k;
    if (o + produced > capacity) return -1;
    uint64_t first = literal ? kEscapeFF : 0;
    memcpy(out + o, &first, 8);
    if (produced > 8) memset(out + o + 8, 0, produced - 8);
    o += produced;
  }
  *length = o;
  return 0;
}

}  // namespace CompressUtil

}  // namespace tavir_wux
