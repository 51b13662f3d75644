// Any thread; one thread at a time per object. The framework's own MD5 digest (RFC 1321):
// a digest object takes data for as long as it lives and can be asked for the digest of
// everything added so far at any moment, without ending the message.
#pragma once

#include <cstdint>

namespace tavir_wux {

class CMD5 {
 public:
  // Starts a digest and adds data; length -1 takes data as a NUL-terminated text.
  explicit CMD5(const void* data = nullptr, int length = 0);

  void Update(const void* data, int length);

  // The 16-byte digest of all data added so far. The message can go on afterwards.
  // Points into this object; valid until the next call.
  const unsigned char* GetDigest();

 private:
  void AddBytes(const unsigned char* data, uint32_t length);

  uint32_t m_State[4];        // chaining values
  uint32_t m_Count[2];        // message length in bits, low word first
  unsigned char m_Block[64];  // pending bytes of the current block
  unsigned char m_Digest[16];
};

// Writes the MD5 of text1, text2, text3 and text4 joined (each without its terminator; a
// null text2..text4 is skipped) as 32 lowercase hexadecimal digits and a NUL into
// output, which holds 33 characters. Always true.
bool MD5HexOfStrings(char* output, const char* text1, const char* text2 = nullptr, const char* text3 = nullptr,
                     const char* text4 = nullptr);

}  // namespace tavir_wux
