/*
 * Writes and reads the field list of a package. AddField appends a 4-byte big-endian header at the
 * tail and reserves the body room behind it. CFieldSetIterator walks a byte range header by header
 * and stops on each field that matches its filter. GetSingleField starts an iterator just behind
 * the package header and converts the first match through ConvertField. ConvertField picks full or
 * partial conversion by comparing the body length with the struct size when raw, and with the
 * stream size otherwise.
 */
#include "ftdprotocol/FieldSet.h"

#include "channelprotocol/PackageBuffer.h"

namespace tavir_wux {

namespace {

// Assembles the two bytes high byte first; for example, bytes 0x01 0x02 give 258.
uint16_t ReadBig16(const char* at) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(at);
  return static_cast<uint16_t>(p[0] << 8 | p[1]);
}

// Fills record from a field body of the given length by its description.
int ConvertField(const CFieldDescribe* describe, void* record, const char* body, int length, bool raw) {
  // A raw body is the native image; comparing it with the wire size would let a body
  // between the two sizes be read past its end.
  int full = raw ? describe->m_nStructSize : describe->m_nStreamSize;
  // A short body is converted only as far as it reaches. For example, a stream size of 12 and a
  // body of 8 give a partial conversion of 8 bytes.
  if (length < full) {
    describe->StreamToStructPartial(record, body, raw, length);
  } else {
    describe->StreamToStruct(record, body, raw);
  }
  // The full size is returned even after a partial conversion, so in the example above the result
  // is still 12.
  return full;
}

}  // namespace

CFieldSet::CFieldSet(int headerLength) : m_bRaw(false), m_nFieldSetHeaderLength(headerLength) {}

CFieldSet::~CFieldSet() = default;

// The writable end is the bound limit when bound, otherwise the end of the package buffer's data.
// Without either, nothing can be added.
char* CFieldSet::AddField(uint16_t fieldId, uint16_t length) {
  const char* end;
  if (m_bBound) {
    end = m_pLimit;
  } else if (m_pPackageBuffer != nullptr) {
    end = m_pPackageBuffer->Data() + m_pPackageBuffer->GetLength();
  } else {
    return nullptr;
  }
  // The test is `<=`, so a field that exactly fills the room is refused. For example, 10 bytes
  // left with length 6 gives 4 + 6 = 10, which is rejected. Length is 16-bit, so the int sum
  // cannot overflow.
  if (m_pTail == nullptr || end - m_pTail <= FIELD_HEADER_LENGTH + length) {
    return nullptr;
  }
  unsigned char* header = reinterpret_cast<unsigned char*>(m_pTail);
  header[0] = static_cast<unsigned char>(fieldId >> 8);
  header[1] = static_cast<unsigned char>(fieldId);
  header[2] = static_cast<unsigned char>(length >> 8);
  header[3] = static_cast<unsigned char>(length);
  char* body = m_pTail + FIELD_HEADER_LENGTH;
  m_pTail = body + length;
  // The limit only grows, so it always covers the furthest field written.
  if (m_pLimit < m_pTail) {
    m_pLimit = m_pTail;
  }
  return body;
}

// With no bytes there is no field, and the result is 0.
int CFieldSet::GetSingleField(const CFieldDescribe* describe, void* record) {
  if (m_pHead == nullptr) {
    return 0;
  }
  CFieldSetIterator it;
  // The search begins behind the fixed package header, so header bytes are never read as a field.
  it.Init(m_pHead + m_nFieldSetHeaderLength, m_pTail, describe, m_bRaw);
  return it.Retrieve(record);
}

CFieldSetIterator::CFieldSetIterator(const char* begin, const char* end, const CFieldDescribe* filter) {
  Init(begin, end, filter, false);
}

void CFieldSetIterator::Init(const char* begin, const char* end, const CFieldDescribe* filter, bool raw) {
  m_pFilter = filter;
  m_pEnd = end;
  m_pCursor = begin;
  m_pCurrent = nullptr;
  m_bRaw = raw;
  Scan();
}

void CFieldSetIterator::InitAll(const char* begin, const char* end, bool raw) { Init(begin, end, nullptr, raw); }

void CFieldSetIterator::Next() {
  m_pCurrent = nullptr;
  Scan();
}

void CFieldSetIterator::Scan() {
  m_pCurrent = nullptr;
  if (m_pCursor == nullptr || m_pEnd == nullptr) {
    return;
  }
  // A remainder shorter than a field header ends the scan with no current field.
  while (m_pEnd - m_pCursor >= FIELD_HEADER_LENGTH) {
    uint16_t id = ReadBig16(m_pCursor);
    uint16_t length = ReadBig16(m_pCursor + 2);
    const char* body = m_pCursor + FIELD_HEADER_LENGTH;
    if (m_pEnd - body < length) {
      // A truncated field ends the list; stay at it so that Next finds nothing either.
      return;
    }
    // The cursor moves past every complete field, matching or not, so Next resumes behind the one
    // just returned.
    m_pCursor = body + length;
    // A null filter makes every field match, which is how InitAll visits all fields.
    if (m_pFilter == nullptr || id == m_pFilter->m_FieldID) {
      m_FieldID = id;
      m_nLength = length;
      m_pCurrent = body;
      return;
    }
  }
}

int CFieldSetIterator::Retrieve(void* record) {
  // Without a filter there is no description to convert with, so the record is left untouched.
  if (m_pCurrent == nullptr || m_pFilter == nullptr) {
    return 0;
  }
  return ConvertField(m_pFilter, record, m_pCurrent, m_nLength, m_bRaw);
}

}  // namespace tavir_wux
