// Any thread; an encoder has no state. Lowercase hexadecimal text of a byte string.
#pragma once

namespace tavir_wux {

class CHexEncoder {
 public:
  virtual ~CHexEncoder() = default;

  // Writes two lowercase digits per input byte, high half first, and a NUL. inputLength
  // -1 takes input as a NUL-terminated text. Returns false, writing nothing, when
  // outputSize is not greater than twice the input length.
  virtual bool Encode(char* output, int outputSize, const void* input, int inputLength);

  // Twice the input length plus one for the terminator.
  virtual int EncodedLength(const void* input, int inputLength);
};

}  // namespace tavir_wux
