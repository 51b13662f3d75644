/*
 * Turns terminal records into one '@'-separated line in a caller's NUL-terminated buffer. Each
 * SerializeRecord overload builds a CFieldWriter on that buffer and chains the record's fields in
 * a fixed order, with WindowsHead and SevenTextsHead supplying the leading fields that several
 * record kinds share. Every append goes through AppendStreamField, which trims blanks, escapes '@'
 * with EscapeAt in a scratch string, then copies the field and its '@' behind the existing text.
 * Once one append fails, the writer skips the rest and reports that first code.
 */
#include "deepsupervise/RecordStream.h"

#include <cstring>
#include <string>

namespace tavir_deep_supervise {

namespace {

// Appends fields until one fails; keeps the first failure.
class CFieldWriter {
 public:
  CFieldWriter(char* text, int bufferLength) : m_pText(text), m_nBufferLength(bufferLength), m_nResult(0) {}

  template <size_t N>
  CFieldWriter& Text(const char (&field)[N]) {
    // N is the whole array, so a field with no NUL is read up to its width and a shorter one stops
    // at its NUL through strnlen.
    return Append(field, static_cast<int>(N));
  }
  CFieldWriter& Char(const char& c) { return Append(&c, 1); }
  // A field with no text, so only its '@' is written.
  CFieldWriter& Empty() { return Append("", 0); }
  int Result() const { return m_nResult; }

 private:
  CFieldWriter& Append(const char* value, int length) {
    // Fields appended before a failure stay in the buffer; only the later ones are skipped.
    if (m_nResult == 0) m_nResult = AppendStreamField(m_pText, m_nBufferLength, value, length);
    return *this;
  }

  char* m_pText;  // not owned
  int m_nBufferLength;
  int m_nResult;
};

// The first nine fields of the Windows record, with which the C and D kinds begin too.
template <class TRecord>
CFieldWriter& WindowsHead(CFieldWriter& writer, const TRecord* r) {
  return writer.Char(r->RecordType)
      .Text(r->CollectTime)
      .Text(r->IPAddress1)
      .Text(r->IPAddress2)
      .Text(r->MacAddress1)
      .Text(r->MacAddress2)
      .Text(r->HostName)
      .Text(r->OsVersion)
      .Text(r->DiskSerial);
}

// The record type and the seven texts with which the A and B kinds begin.
template <class TRecord>
CFieldWriter& SevenTextsHead(CFieldWriter& writer, const TRecord* r) {
  return writer.Char(r->RecordType)
      .Text(r->Text1)
      .Text(r->Text2)
      .Text(r->Text3)
      .Text(r->Text4)
      .Text(r->Text5)
      .Text(r->Text6)
      .Text(r->Text7);
}

}  // namespace

int EscapeAt(char* text, int capacity, int* newLength) {
  int length = static_cast<int>(strnlen(text, capacity > 0 ? capacity : 0));
  int ats = 0;
  // Each '@' becomes three characters, two more than before: "a@b" (3) needs 5 plus a terminator,
  // so capacity 6.
  for (int i = 0; i < length; ++i) ats += text[i] == '@';
  int escaped = length + 2 * ats;
  if (escaped + 1 > capacity) return -1;
  text[escaped] = '\0';
  // Copies from the end backwards so each source byte is read before the growing text overwrites
  // it: for "a@b", index 4 gets 'b', indexes 1..3 get "&at" and index 0 gets 'a'.
  for (int from = length - 1, to = escaped - 1; from >= 0; --from) {
    if (text[from] == '@') {
      text[to--] = 't';
      text[to--] = 'a';
      text[to--] = '&';
    } else {
      text[to--] = text[from];
    }
  }
  if (newLength != nullptr) *newLength = escaped;
  return 0;
}

int AppendStreamField(char* text, int bufferLength, const char* value, int valueLength) {
  if (valueLength < 0) return -1;
  if (text == nullptr || bufferLength <= 0) return -2;
  // When the buffer holds no NUL, used equals bufferLength and room is 0, so the call returns -2.
  int used = static_cast<int>(strnlen(text, bufferLength));
  int room = bufferLength - used;
  // Two bytes are the least any field needs: its '@' and the terminator.
  if (room < 2) return -2;

  size_t length = value != nullptr ? strnlen(value, valueLength) : 0;
  // Trim blanks at both ends; a run of blanks inside becomes one.
  std::string work;
  work.reserve(length * 3 + 1);
  bool pendingBlank = false;
  for (size_t i = 0; i < length; ++i) {
    if (value[i] == ' ') {
      // A blank is only marked as pending, and only after some text, so leading blanks are
      // dropped, trailing ones are never flushed and an inner run yields one blank: "  a  b "
      // gives "a b".
      pendingBlank = !work.empty();
      continue;
    }
    if (pendingBlank) work.push_back(' ');
    pendingBlank = false;
    work.push_back(value[i]);
  }
  int escapedLength = 0;
  // Three bytes per character plus one cover the case where every character is '@'.
  work.resize(work.size() * 3 + 1, '\0');
  if (EscapeAt(&work[0], static_cast<int>(work.size()), &escapedLength) != 0) escapedLength = 0;

  // Checked after escaping: "x@" needs 4 + 2 bytes of room, so with "ab" already in a 10-byte
  // buffer (room 8) it fits.
  if (room < escapedLength + 2) return -2;
  memcpy(text + used, work.data(), escapedLength);
  text[used + escapedLength] = '@';
  text[used + escapedLength + 1] = '\0';
  return 0;
}

int SerializeRecord(char* text, int bufferLength, const DS_WIN_LOCAL_SYSTEM_INFO* r) {
  CFieldWriter writer(text, bufferLength);
  return WindowsHead(writer, r).Text(r->CpuID).Text(r->BiosSerial).Text(r->SystemDisk).Result();
}

int SerializeRecord(char* text, int bufferLength, const DS_OFFLINE_INFO* r) {
  return CFieldWriter(text, bufferLength)
      .Char(r->RecordType)
      .Text(r->CollectTime)
      .Text(r->FirstText)
      .Text(r->SecondText)
      .Char(r->FinalChar)
      .Result();
}

int SerializeRecord(char* text, int bufferLength, const DS_SYSTEM_INFO_A* r) {
  CFieldWriter writer(text, bufferLength);
  return SevenTextsHead(writer, r).Text(r->LastText).Result();
}

int SerializeRecord(char* text, int bufferLength, const DS_SYSTEM_INFO_B* r) {
  CFieldWriter writer(text, bufferLength);
  return SevenTextsHead(writer, r)
      .Text(r->Text8)
      .Text(r->Text9)
      .Text(r->Text10)
      .Text(r->Text11)
      .Text(r->Text12)
      .Text(r->Text13)
      .Text(r->LastText)
      .Result();
}

int SerializeRecord(char* text, int bufferLength, const DS_SYSTEM_INFO_C* r) {
  CFieldWriter writer(text, bufferLength);
  return WindowsHead(writer, r).Text(r->LastText).Result();
}

int SerializeRecord(char* text, int bufferLength, const DS_SYSTEM_INFO_D* r) {
  CFieldWriter writer(text, bufferLength);
  return WindowsHead(writer, r).Text(r->CpuID).Text(r->LastText).Result();
}

int SerializeRecord(char* text, int bufferLength, const DS_ADDITIONAL_INFO* r) {
  CFieldWriter writer(text, bufferLength);
  writer.Char(r->RecordType).Text(r->Text2);
  if (r->LayoutSelector != 0) {
    writer.Text(r->Address1).Text(r->Port1).Text(r->Time1).Text(r->Text1).Text(r->Address3).Text(r->Port3).Text(
        r->Text3);
  } else {
    // Four empty fields take the places of Text1, Address3, Port3 and Text3, so both layouts write
    // the same eleven fields.
    writer.Text(r->Address2).Text(r->Port2).Text(r->Time2).Empty().Empty().Empty().Empty();
  }
  return writer.Text(r->Text4).Char(r->FinalChar).Result();
}

}  // namespace tavir_deep_supervise
