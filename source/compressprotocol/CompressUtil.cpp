#include "compressprotocol/CompressUtil.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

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

const uint64_t kOnes = 0x0101010101010101ull;
const uint64_t kHighBits = 0x8080808080808080ull;

// Flags (high bit) the zero bytes of a word; the lowest flag is exact, those above it may
// not be, so only the first flagged byte is used.
inline uint64_t ZeroBytes(uint64_t word) { return (word - kOnes) & ~word & kHighBits; }

// Number of leading bytes of in[0, n) whose high nibble is not E (no E0 escape byte).
unsigned int PlainRunE0(const unsigned char* in, unsigned int n) {
  unsigned int k = 0;
  for (; k + 8 <= n; k += 8) {
    uint64_t word;
    memcpy(&word, in + k, 8);
    uint64_t flags = ZeroBytes((word & (0xF0 * kOnes)) ^ (0xE0 * kOnes));
    if (flags != 0) return k + static_cast<unsigned int>(__builtin_ctzll(flags) >> 3);
  }
  while (k < n && (in[k] & 0xF0) != 0xE0) ++k;
  return k;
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

// How many steps may still start at output position o: each needs more than room bytes
// free behind it.
inline unsigned int StepsLeft(unsigned int o, unsigned int capacity, unsigned int room) {
  return capacity > o + room ? capacity - o - room : 0;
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
    // Every step, a plain byte included, must find 15 bytes free: a run of plain bytes is
    // copied at once as far as that holds for each of them.
    unsigned int steps = StepsLeft(o, capacity, kStepRoomE0);
    unsigned int run = PlainRunE0(in + i, inputLength - i);
    if (run != 0) {
      if (run > steps) return -1;
      memcpy(out + o, in + i, run);
      o += run;
      i += run;
      continue;
    }
    if (steps == 0) return -1;
    unsigned char b = in[i++];
    if (b == kEscapeE0) {
      if (i >= inputLength) return -1;  // escape without its byte
      out[o++] = in[i++];
    } else {
      // E1..EF: 1 to 15 zeros. The 16 bytes from o are free, so one fixed-size clear
      // serves every run length.
      memset(out + o, 0, kMaxRunE0 + 1);
      o += b - kEscapeE0;
    }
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
    // Every step must find 10 bytes free (see DecompressZeroRunE0 for the plain runs).
    unsigned int steps = StepsLeft(o, capacity, kStepRoomFF);
    const void* escape = memchr(in + i, kEscapeFF, inputLength - i);
    unsigned int run = escape != nullptr ? static_cast<unsigned int>(static_cast<const unsigned char*>(escape) - in) - i
                                         : inputLength - i;
    if (run != 0) {
      if (run > steps) return -1;
      memcpy(out + o, in + i, run);
      o += run;
      i += run;
      continue;
    }
    if (steps == 0) return -1;
    ++i;  // the escape
    if (i >= inputLength) return -1;  // escape without its count
    unsigned char k = in[i++];
    if (k == kEscapeFF) {
      out[o++] = kEscapeFF;
    } else {
      if (o + k > capacity) return -1;
      memset(out + o, 0, k);
      o += k;
    }
  }
  *length = o;
  return 0;
}

}  // namespace CompressUtil

}  // namespace tavir_wux
