#include "compressprotocol/CompressUtil.h"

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

unsigned int ZeroRun(const unsigned char* in, unsigned int pos, unsigned int end, unsigned int limit) {
  unsigned int k = 0;
  while (pos + k < end && k < limit && in[pos + k] == 0) ++k;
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
  while (i < inputLength) {
    unsigned char b = in[i];
    if (b == 0) {
      CODEC_ASSERT(o < capacity, "iteratorOut < nOutputNumBytes");
      unsigned int k = ZeroRun(in, i, inputLength, kMaxRunE0);
      out[o++] = static_cast<unsigned char>(kEscapeE0 + k);
      i += k;
    } else if (b >= 0xE0 && b <= 0xEF) {
      // The step writes two bytes, so both must fit.
      CODEC_ASSERT(o + 1 < capacity, "iteratorOut < nOutputNumBytes");
      out[o++] = kEscapeE0;
      out[o++] = b;
      ++i;
    } else {
      CODEC_ASSERT(o < capacity, "iteratorOut < nOutputNumBytes");
      out[o++] = b;
      ++i;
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
    // A step writes at most 15 bytes.
    if (o + kMaxRunE0 >= capacity) return -1;
    unsigned char b = in[i++];
    if (b == kEscapeE0) {
      if (i >= inputLength) return -1;  // escape without its byte
      out[o++] = in[i++];
    } else if (b > kEscapeE0 && b <= 0xEF) {
      unsigned int k = b - kEscapeE0;
      memset(out + o, 0, k);
      o += k;
    } else {
      out[o++] = b;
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
  while (i < inputLength) {
    unsigned char b = in[i];
    if (b == 0) {
      unsigned int k = ZeroRun(in, i, inputLength, kMaxRunFF);
      if (k >= kMinRunFF) {
        CODEC_ASSERT(o + 1 < capacity, "iteratorOut < nOutputNumBytes");
        out[o++] = kEscapeFF;
        out[o++] = static_cast<unsigned char>(k);
      } else {
        CODEC_ASSERT(o + k <= capacity, "iteratorOut < nOutputNumBytes");
        memset(out + o, 0, k);
        o += k;
      }
      i += k;
    } else if (b == kEscapeFF) {
      CODEC_ASSERT(o + 1 < capacity, "iteratorOut < nOutputNumBytes");
      out[o++] = kEscapeFF;
      out[o++] = kEscapeFF;
      ++i;
    } else {
      CODEC_ASSERT(o < capacity, "iteratorOut < nOutputNumBytes");
      out[o++] = b;
      ++i;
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
    if (o + 10 >= capacity) return -1;
    unsigned char b = in[i++];
    if (b == kEscapeFF) {
      if (i >= inputLength) return -1;  // escape without its count
      unsigned char k = in[i++];
      if (k == kEscapeFF) {
        out[o++] = kEscapeFF;
      } else {
        if (o + k > capacity) return -1;
        memset(out + o, 0, k);
        o += k;
      }
    } else {
      out[o++] = b;
    }
  }
  *length = o;
  return 0;
}

}  // namespace CompressUtil

}  // namespace tavir_wux
