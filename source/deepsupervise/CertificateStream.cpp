/*
 * Serialises the certificate request and response records into a flat byte stream of items, and
 * parses such streams back. Each item is a two-byte little-endian length followed by that many
 * bytes. CStreamWriter appends items to a caller's vector, which it empties first. CStreamReader
 * walks a borrowed buffer with a position that every read checks against the end before moving.
 * Items carry no tags, so each Write and Read pair must keep the same field order.
 */
#include "deepsupervise/CertificateStream.h"

#include <cstdint>
#include <cstring>

namespace tavir_deep_supervise {

namespace {

class CStreamWriter {
 public:
  // Empties the vector at once, so each Write call replaces the stream rather than adding to it.
  explicit CStreamWriter(std::vector<unsigned char>* out) : m_pOut(out) { m_pOut->clear(); }
  void Item(const void* data, size_t length) {
    // The length goes out low byte first: an item of 300 bytes starts 0x2C 0x01.
    m_pOut->push_back(static_cast<unsigned char>(length));
    m_pOut->push_back(static_cast<unsigned char>(length >> 8));
    const unsigned char* p = static_cast<const unsigned char*>(data);
    m_pOut->insert(m_pOut->end(), p, p + length);
  }
  // Stops at the first NUL or at width, so a field filled to its end without a terminator still
  // gives at most width bytes.
  void Text(const char* text, size_t width) { Item(text, strnlen(text, width)); }

 private:
  std::vector<unsigned char>* m_pOut;  // not owned
};

class CStreamReader {
 public:
  CStreamReader(const unsigned char* data, size_t length) : m_pData(data), m_nLength(length), m_nPos(0) {}
  bool Length(size_t* length) {
    // m_nPos never passes m_nLength, because every advance is checked first, so this subtraction
    // cannot wrap.
    if (m_nLength - m_nPos < 2) return false;
    *length = m_pData[m_nPos] | (static_cast<size_t>(m_pData[m_nPos + 1]) << 8);
    m_nPos += 2;
    return true;
  }
  bool Bytes(void* out, size_t length) {
    if (m_nLength - m_nPos < length) return false;
    if (length > 0) memcpy(out, m_pData + m_nPos, length);
    m_nPos += length;
    return true;
  }
  // An item whose length may not exceed max.
  bool Item(void* out, size_t max, size_t* length) { return Length(length) && *length <= max && Bytes(out, *length); }
  bool Skip(size_t length) {
    if (m_nLength - m_nPos < length) return false;
    m_nPos += length;
    return true;
  }

 private:
  const unsigned char* m_pData;  // not owned
  size_t m_nLength;
  size_t m_nPos;
};

}  // namespace

void WriteRequestStream(const DS_USER_CERT_REQUEST& r, std::vector<unsigned char>* stream) {
  CStreamWriter w(stream);
  w.Text(r.PubKey, sizeof(r.PubKey) - 1);
  w.Item(&r.EncryptType, 1);
  w.Text(r.AppID, sizeof(r.AppID) - 1);
  // A DigestLen outside 0..16, such as 20 or -1, writes all 16 digest bytes.
  w.Item(r.Digest, r.DigestLen >= 0 && r.DigestLen <= 16 ? r.DigestLen : 16);
}

bool ReadRequestStream(const unsigned char* stream, size_t length, DS_USER_CERT_REQUEST* r) {
  // Zeroing first leaves every text NUL-terminated, since Item copies at most size-1 bytes into
  // it.
  memset(r, 0, sizeof(*r));
  CStreamReader in(stream, length);
  size_t n = 0;
  // The type is taken by position; its length field is not read.
  if (!in.Item(r->PubKey, sizeof(r->PubKey) - 1, &n) || !in.Skip(2) || !in.Bytes(&r->EncryptType, 1) ||
      !in.Item(r->AppID, sizeof(r->AppID) - 1, &n) || !in.Item(r->Digest, sizeof(r->Digest), &n)) {
    return false;
  }
  r->DigestLen = static_cast<int>(n);
  // Bytes left in the stream after the digest item are not examined.
  return true;
}

void WriteResponseStream(const DS_USER_CERT_RESPONSE& r, std::vector<unsigned char>* stream) {
  CStreamWriter w(stream);
  w.Text(r.AppID, sizeof(r.AppID) - 1);
  w.Item(&r.EncryptType, 1);
  w.Item(&r.KeyType, 1);
  w.Text(r.KeyID, sizeof(r.KeyID) - 1);
  w.Item(r.Digest, r.DigestLen >= 0 && r.DigestLen <= 16 ? r.DigestLen : 16);
  w.Item(&r.DigestType, 1);
  // A CipherLen outside 0..2048 writes an empty cipher item.
  w.Item(r.Cipher, r.CipherLen >= 0 && r.CipherLen <= 2048 ? r.CipherLen : 0);
}

bool ReadResponseStream(const unsigned char* stream, size_t length, DS_USER_CERT_RESPONSE* r) {
  memset(r, 0, sizeof(*r));
  CStreamReader in(stream, length);
  size_t n = 0;
  size_t one = 0;
  if (!in.Item(r->AppID, sizeof(r->AppID) - 1, &n)) return false;
  // Unlike the request reader, each one-byte field here must carry a length of exactly 1; an item
  // of length 0 is refused too.
  if (!in.Item(&r->EncryptType, 1, &one) || one != 1) return false;
  if (!in.Item(&r->KeyType, 1, &one) || one != 1) return false;
  if (!in.Item(r->KeyID, sizeof(r->KeyID) - 1, &n)) return false;
  if (!in.Item(r->Digest, sizeof(r->Digest), &n)) return false;
  r->DigestLen = static_cast<int>(n);
  if (!in.Item(&r->DigestType, 1, &one) || one != 1) return false;
  if (!in.Item(r->Cipher, sizeof(r->Cipher), &n)) return false;
  r->CipherLen = static_cast<int>(n);
  return true;
}

}  // namespace tavir_deep_supervise
