/*
 * Writes each byte as two lowercase hexadecimal digits, high half first. Encode and EncodedLength
 * resolve the input length the same way.
 */
#include "datastruct/HexEncoder.h"

#include <cstring>

namespace tavir_wux {

namespace {

const char kDigits[] = "0123456789abcdef";

int InputLength(const void* input, int inputLength) {
  // -1 means a NUL-terminated text, with null counting as empty; any other negative length counts
  // as 0.
  if (inputLength == -1) {
    return input == nullptr ? 0 : static_cast<int>(strlen(static_cast<const char*>(input)));
  }
  return inputLength < 0 ? 0 : inputLength;
}

}  // namespace

bool CHexEncoder::Encode(char* output, int outputSize, const void* input, int inputLength) {
  int length = InputLength(input, inputLength);
  // Compared in 64 bits: twice a length near INT_MAX must not wrap.
  if (output == nullptr || static_cast<long long>(outputSize) <= 2LL * length) {
    return false;
  }
  const unsigned char* bytes = static_cast<const unsigned char*>(input);
  for (int i = 0; i < length; ++i) {
    // The byte 0xA5 gives 'a' from its high half and '5' from its low half.
    output[2 * i] = kDigits[bytes[i] >> 4];
    output[2 * i + 1] = kDigits[bytes[i] & 0x0F];
  }
  output[2 * length] = '\0';
  return true;
}

int CHexEncoder::EncodedLength(const void* input, int inputLength) {
  return 2 * InputLength(input, inputLength) + 1;
}

}  // namespace tavir_wux
