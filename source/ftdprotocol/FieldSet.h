// Internal to the framework. A package whose content, after a header of fixed length, is
// a sequence of fields: 16-bit big-endian field id, 16-bit big-endian body length, body.
// Used by one thread at a time, like every package. CFieldSetIterator is a cursor over
// the fields of one byte range; it lives on one handler's stack and is valid while the
// package is not changed.
#pragma once

#include <cstdint>

#include "channelprotocol/Package.h"
#include "ftdprotocol/FieldDescribe.h"

namespace tavir_wux {

const int FIELD_HEADER_LENGTH = 4;

class CFieldSet : public CPackage {
 public:
  // headerLength: bytes of header in front of the first field.
  explicit CFieldSet(int headerLength);
  ~CFieldSet() override;

  // Appends a field header at the tail and returns the body room behind it (length
  // bytes, left for the caller to fill); the tail moves past the whole field. Null,
  // nothing written, unless the field ends strictly before the end of the buffer.
  char* AddField(uint16_t fieldId, uint16_t length);

  // Converts the first field of the describe's id into record; returns the struct size
  // when raw, else the stream size, and 0 when there is no such field (a truncated field
  // list ends the search).
  int GetSingleField(const CFieldDescribe* describe, void* record);

  // The first field starts at Address() + GetFieldSetHeaderLength().
  int GetFieldSetHeaderLength() const { return m_nFieldSetHeaderLength; }
  bool IsRaw() const { return m_bRaw; }

 protected:
  // When set, bodies carry each record's native image (struct size bytes) instead of the
  // wire form. Nothing in the libraries sets it; conversions are passed it.
  bool m_bRaw;
  int m_nFieldSetHeaderLength;
};

struct CFieldSetIterator {
  CFieldSetIterator() = default;
  // Positions on the first field in [begin, end) that matches filter (any field when
  // filter is null).
  CFieldSetIterator(const char* begin, const char* end, const CFieldDescribe* filter);
  void Init(const char* begin, const char* end, const CFieldDescribe* filter, bool raw);
  void InitAll(const char* begin, const char* end, bool raw);

  // Moves to the next field that matches the filter; none when the list ends or the next
  // field is truncated.
  void Next();
  bool HasField() const { return m_pCurrent != nullptr; }

  // Converts the current field into record (partly when its body is shorter than the
  // description's); returns the struct size when raw, else the stream size; 0, record
  // untouched, when there is no current field or no filter to describe it.
  int Retrieve(void* record);

  uint16_t m_FieldID = 0;   // id of the current field
  uint16_t m_nLength = 0;   // body length of the current field
  const CFieldDescribe* m_pFilter = nullptr;
  const char* m_pEnd = nullptr;
  const char* m_pCursor = nullptr;   // next field header to read
  const char* m_pCurrent = nullptr;  // body of the current field; null when none
  bool m_bRaw = false;

 private:
  void Scan();
};

}  // namespace tavir_wux
