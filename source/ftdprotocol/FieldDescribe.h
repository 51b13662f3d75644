// Any thread once built. The description of one field type: its id, names, record and
// wire sizes and its members. With it a record (a plain struct) is converted to the
// packed big-endian wire body of its field and back, and dumped as one line of text.
// Each field type has one static description, made at library load over constant tables
// and read-only afterwards; a description built at run time owns copies of its tables.
#pragma once

#include <cstdint>
#include <cstdio>

namespace tavir_wux {

// Member type codes. Codes above MT_DOUBLE are skipped by every converter and the dump.
enum TFieldMemberType : int32_t {
  MT_CHARS = 0,   // char array of the member's size, copied as it is
  MT_INT16 = 1,   // 16-bit integer, big-endian on the wire
  MT_INT32 = 2,   // 32-bit integer, big-endian on the wire
  MT_INT64 = 3,   // 64-bit integer, big-endian on the wire
  MT_FLOAT = 4,   // float, big-endian on the wire
  MT_DOUBLE = 5,  // double, big-endian on the wire
};

const int FIELD_NAME_SIZE = 128;  // type name, description and member name places
const int MAX_FIELD_MEMBERS = 80;

struct TFieldMember {
  int32_t m_nType;          // a TFieldMemberType code
  int32_t m_nStructOffset;  // where the member lies in the record
  int32_t m_nStreamOffset;  // where it lies in the wire body
  int32_t m_nSize;          // size in bytes (the array size for texts)
  const char* m_szName;
};

// One step of the conversions between record and wire body, apart from the names that
// only the dump reads: a run of texts that lie next to each other in both the record and
// the body, copied as one, or one number, byte-reversed. Members of unknown type have
// none.
struct TFieldCopy {
  int32_t m_nStructOffset;
  int32_t m_nStreamOffset;
  int32_t m_nSize;   // bytes
  int32_t m_nWidth;  // 0: copied as it is; 2, 4 or 8: a number of that width
};

struct CFieldDescribe {
  // Appends the members of one field type (SetupMember) and registers the description.
  typedef void (*TDescribeFunc)();

  // A description over constant tables (the dictionary's, written by its generator):
  // nothing is copied, and the tables must outlive the description.
  CFieldDescribe(uint16_t fieldId, int structSize, int streamSize, const char* typeName, const char* description,
                 const TFieldMember* members, int memberCount, const TFieldCopy* copies, int copyCount);
  // A description built at run time: copies at most 127 characters of each text, clears
  // the member records and then calls describe (when given).
  CFieldDescribe(uint16_t fieldId, int structSize, const char* typeName, const char* description,
                 TDescribeFunc describe = nullptr);
  // The same for a describe function whose result nobody uses.
  template <class R>
  CFieldDescribe(uint16_t fieldId, int structSize, const char* typeName, const char* description,
                 R (*describe)())
      : CFieldDescribe(fieldId, structSize, typeName, description) {
    if (describe != nullptr) {
      describe();
    }
  }
  ~CFieldDescribe();
  CFieldDescribe(const CFieldDescribe&) = delete;
  CFieldDescribe& operator=(const CFieldDescribe&) = delete;

  // Appends the next member of a description built at run time: its wire offset is the
  // wire size reached so far, which then grows by size. The name is cut to 127
  // characters. More than 80 members, or a description over constant tables, is a
  // design error that stops the process.
  void SetupMember(int32_t type, int32_t structOffset, int32_t size, const char* name);

  // Writes the wire body (stream size bytes; the native image of struct size bytes when
  // raw) of record into stream.
  void StructToStream(const void* record, char* stream, bool raw) const;
  // Reads a whole wire body into record; record bytes no member covers stay as they were.
  void StreamToStruct(void* record, const char* stream, bool raw) const;
  // Clears the record, then reads a body of streamLength bytes that may be shorter than
  // the stream size: the members that begin inside it are filled (a member cut by its end
  // gets the bytes present, the missing ones read as 0), the rest stay 0.
  void StreamToStructPartial(void* record, const char* stream, bool raw, int streamLength) const;

  // Prints "[TypeName,Member,value,...,Member,value]" without a line end or a flush.
  static void DumpField(const void* record, const CFieldDescribe* describe, FILE* file);
  // The same, but a member whose name is in blankMembers (a null-terminated list) is
  // printed with an empty value, as logs do for passwords.
  static void DumpField(const void* record, const CFieldDescribe* describe, FILE* file,
                        const char* const* blankMembers);

  uint16_t m_FieldID;
  const char* m_szDescription;
  int32_t m_nStructSize;
  int32_t m_nStreamSize;
  int32_t m_nMemberCount;
  const char* m_szTypeName;
  const TFieldMember* m_Members;  // m_nMemberCount records (80 when built at run time)
  const TFieldCopy* m_pCopies;    // the conversion steps in wire order
  int32_t m_nCopyCount;

 private:
  struct TOwnTables;
  TOwnTables* m_pOwn;  // owned: the tables and texts of a description built at run time
};

}  // namespace tavir_wux
