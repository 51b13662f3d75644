/*
 * Converts records to their packed big-endian wire bodies and back, using each description's list
 * of copy steps. A step is either a run of adjacent texts copied as bytes or one number that is
 * byte-reversed. The three converters walk the steps, while the dump walks the members.
 * Descriptions over constant tables only point at them. Run-time descriptions allocate TOwnTables,
 * and SetupMember fills it, deriving each member's wire offset and joining adjacent texts. Partial
 * reading accepts a body shorter than the full wire size.
 */
#include "ftdprotocol/FieldDescribe.h"

#include <cctype>
#include <cfloat>
#include <cstring>

#include "event/FatalError.h"

namespace tavir_wux {

namespace {

// Zero-fills the whole place and copies at most 127 characters, so the text always ends in a NUL;
// a null text leaves an empty name.
void CopyName(char* place, const char* text) {
  memset(place, 0, FIELD_NAME_SIZE);
  if (text != nullptr) {
    strncpy(place, text, FIELD_NAME_SIZE - 1);
  }
}

// Bytes a number of the member type occupies; 0 for texts and unknown codes.
int NumberWidth(int32_t type) {
  switch (type) {
    case MT_INT16:
      return 2;
    case MT_INT32:
    case MT_FLOAT:
      return 4;
    case MT_INT64:
    case MT_DOUBLE:
      return 8;
    default:
      return 0;
  }
}

// The swaps below turn host order into wire order only on a little-endian host, so any other host
// fails to build here.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "wire numbers are byte-reversed for a little-endian host");

// Wire numbers are big-endian; the host is little-endian.
inline void CopyReversed(char* to, const char* from, int width) {
  // Only widths 2, 4 and 8 reach this function, so the default case handles 8. For example, a host
  // int32 0x00000102, stored as bytes 02 01 00 00, goes to the wire as 00 00 01 02.
  switch (width) {
    case 2: {
      uint16_t v;
      memcpy(&v, from, 2);
      v = __builtin_bswap16(v);
      memcpy(to, &v, 2);
      break;
    }
    case 4: {
      uint32_t v;
      memcpy(&v, from, 4);
      v = __builtin_bswap32(v);
      memcpy(to, &v, 4);
      break;
    }
    default: {
      uint64_t v;
      memcpy(&v, from, 8);
      v = __builtin_bswap64(v);
      memcpy(to, &v, 8);
      break;
    }
  }
}

inline void Convert(const TFieldCopy& copy, char* to, const char* from) {
  // Width 0 marks a text run, copied for its full size, which may span several joined members.
  if (copy.m_nWidth == 0) {
    memcpy(to, from, copy.m_nSize);
  } else {
    CopyReversed(to, from, copy.m_nWidth);
  }
}

bool IsBlanked(const char* name, const char* const* blankMembers) {
  // No list means nothing is blanked; otherwise the list ends at its first null pointer.
  if (blankMembers == nullptr) {
    return false;
  }
  for (; *blankMembers != nullptr; ++blankMembers) {
    if (strcmp(name, *blankMembers) == 0) {
      return true;
    }
  }
  return false;
}

void DumpValue(const TFieldMember& member, const char* at, FILE* file) {
  switch (member.m_nType) {
    case MT_CHARS:
      // A one-character member prints only when printable, so a NUL prints nothing. Longer texts
      // print up to their first NUL or their size.
      if (member.m_nSize == 1) {
        if (isprint(static_cast<unsigned char>(*at))) {
          fputc(*at, file);
        }
      } else {
        fwrite(at, 1, strnlen(at, member.m_nSize), file);
      }
      break;
    // 16- and 32-bit members are read unsigned, so a stored -1 prints as 65535 or 4294967295; only
    // 64-bit members print signed.
    case MT_INT16: {
      uint16_t value;
      memcpy(&value, at, sizeof(value));
      fprintf(file, "%d", static_cast<int>(value));
      break;
    }
    case MT_INT32: {
      uint32_t value;
      memcpy(&value, at, sizeof(value));
      fprintf(file, "%u", value);
      break;
    }
    case MT_INT64: {
      long long value;
      memcpy(&value, at, sizeof(value));
      fprintf(file, "%lld", value);
      break;
    }
    case MT_FLOAT: {
      float value;
      memcpy(&value, at, sizeof(value));
      fprintf(file, "%f", static_cast<double>(value));
      break;
    }
    case MT_DOUBLE: {
      double value;
      memcpy(&value, at, sizeof(value));
      // The largest double marks a value that is not set.
      if (value != DBL_MAX) {
        fprintf(file, "%lf", value);
      }
      break;
    }
    // Unknown type codes print no value, only the member's name.
    default:
      break;
  }
}

}  // namespace

// Fixed store for a run-time description: each member adds at most one copy step, so 80 copy
// places always suffice.
struct CFieldDescribe::TOwnTables {
  TFieldMember members[MAX_FIELD_MEMBERS];
  TFieldCopy copies[MAX_FIELD_MEMBERS];
  char names[MAX_FIELD_MEMBERS][FIELD_NAME_SIZE];
  char typeName[FIELD_NAME_SIZE];
  char description[FIELD_NAME_SIZE];
};

CFieldDescribe::CFieldDescribe(uint16_t fieldId, int structSize, int streamSize, const char* typeName,
                               const char* description, const TFieldMember* members, int memberCount,
                               const TFieldCopy* copies, int copyCount)
    : m_FieldID(fieldId),
      m_szDescription(description),
      m_nStructSize(structSize),
      m_nStreamSize(streamSize),
      m_nMemberCount(memberCount),
      m_szTypeName(typeName),
      m_Members(members),
      m_pCopies(copies),
      m_nCopyCount(copyCount),
      m_pOwn(nullptr) {}

CFieldDescribe::CFieldDescribe(uint16_t fieldId, int structSize, const char* typeName, const char* description,
                               TDescribeFunc describe)
    : m_FieldID(fieldId),
      m_nStructSize(structSize),
      m_nStreamSize(0),
      m_nMemberCount(0),
      m_nCopyCount(0),
      m_pOwn(new TOwnTables()) {
  CopyName(m_pOwn->description, description);
  CopyName(m_pOwn->typeName, typeName);
  // Each member record points at its own name place once, so SetupMember only writes the text.
  for (int i = 0; i < MAX_FIELD_MEMBERS; ++i) {
    m_pOwn->members[i].m_szName = m_pOwn->names[i];
  }
  m_szDescription = m_pOwn->description;
  m_szTypeName = m_pOwn->typeName;
  m_Members = m_pOwn->members;
  m_pCopies = m_pOwn->copies;
  // Runs after the tables are wired, so its SetupMember calls can append.
  if (describe != nullptr) {
    describe();
  }
}

CFieldDescribe::~CFieldDescribe() { delete m_pOwn; }

void CFieldDescribe::SetupMember(int32_t type, int32_t structOffset, int32_t size, const char* name) {
  if (m_pOwn == nullptr) {
    DesignError("members added to a constant field description");
  }
  if (m_nMemberCount >= MAX_FIELD_MEMBERS) {
    DesignError("too many members in a field description");
  }
  TFieldMember& member = m_pOwn->members[m_nMemberCount];
  member.m_nType = type;
  member.m_nStructOffset = structOffset;
  // Members are packed back to back on the wire with no padding. For example, int32, char[9],
  // int16 get wire offsets 0, 4, 13.
  member.m_nStreamOffset = m_nStreamSize;
  member.m_nSize = size;
  CopyName(m_pOwn->names[m_nMemberCount], name);
  // The same steps the dictionary's generator writes: adjacent texts join into one copy.
  if (type == MT_CHARS) {
    TFieldCopy* last = m_nCopyCount > 0 ? &m_pOwn->copies[m_nCopyCount - 1] : nullptr;
    // Joins only when the last step is a text run ending exactly where this member begins in both
    // record and body. For example, char[4] at record 10 and wire 0 followed by char[6] at record
    // 14 and wire 4 becomes one 10-byte copy. A padding gap in the record starts a new step.
    if (last != nullptr && last->m_nWidth == 0 && last->m_nStructOffset + last->m_nSize == structOffset &&
        last->m_nStreamOffset + last->m_nSize == m_nStreamSize) {
      last->m_nSize += size;
    } else {
      m_pOwn->copies[m_nCopyCount++] = TFieldCopy{structOffset, m_nStreamSize, size, 0};
    }
  } else if (int width = NumberWidth(type)) {
    // The step's size is the type's width, whatever size was passed.
    m_pOwn->copies[m_nCopyCount++] = TFieldCopy{structOffset, m_nStreamSize, width, width};
  }
  m_nStreamSize += size;
  ++m_nMemberCount;
}

void CFieldDescribe::StructToStream(const void* record, char* stream, bool raw) const {
  // Raw copies the native record image of struct size bytes with no byte reversal.
  if (raw) {
    memcpy(stream, record, m_nStructSize);
    return;
  }
  const char* from = static_cast<const char*>(record);
  for (const TFieldCopy* copy = m_pCopies; copy != m_pCopies + m_nCopyCount; ++copy) {
    Convert(*copy, stream + copy->m_nStreamOffset, from + copy->m_nStructOffset);
  }
}

void CFieldDescribe::StreamToStruct(void* record, const char* stream, bool raw) const {
  if (raw) {
    memcpy(record, stream, m_nStructSize);
    return;
  }
  char* to = static_cast<char*>(record);
  for (const TFieldCopy* copy = m_pCopies; copy != m_pCopies + m_nCopyCount; ++copy) {
    Convert(*copy, to + copy->m_nStructOffset, stream + copy->m_nStreamOffset);
  }
}

void CFieldDescribe::StreamToStructPartial(void* record, const char* stream, bool raw, int streamLength) const {
  // Cleared first, so anything the body does not reach reads as zero.
  memset(record, 0, m_nStructSize);
  if (streamLength <= 0) {
    return;
  }
  if (raw) {
    // Copies no more than both the body and the record hold.
    memcpy(record, stream, streamLength < m_nStructSize ? streamLength : m_nStructSize);
    return;
  }
  char* to = static_cast<char*>(record);
  for (const TFieldCopy* copy = m_pCopies; copy != m_pCopies + m_nCopyCount; ++copy) {
    // Steps are in wire order, so once one begins at or past the end, every later one does too.
    if (copy->m_nStreamOffset >= streamLength) {
      break;
    }
    // For example, with a 10-byte body and an int32 step at wire offset 8, present is 2.
    int present = streamLength - copy->m_nStreamOffset;
    if (present >= copy->m_nSize) {
      Convert(*copy, to + copy->m_nStructOffset, stream + copy->m_nStreamOffset);
    } else if (copy->m_nWidth == 0) {
      // Texts cut by the end of the body: the bytes present (a joined run stops there,
      // as its members one by one would).
      memcpy(to + copy->m_nStructOffset, stream + copy->m_nStreamOffset, present);
    } else {
      // A number cut by the end of the body: its missing low-order bytes read as 0.
      char padded[8] = {0};
      // The bytes present are the wire's high-order ones. An int32 whose wire bytes begin 12 34
      // and are cut after two reads as 0x12340000.
      memcpy(padded, stream + copy->m_nStreamOffset, present);
      CopyReversed(to + copy->m_nStructOffset, padded, copy->m_nWidth);
    }
  }
}

void CFieldDescribe::DumpField(const void* record, const CFieldDescribe* describe, FILE* file) {
  // No blank list, so every value is printed.
  DumpField(record, describe, file, nullptr);
}

void CFieldDescribe::DumpField(const void* record, const CFieldDescribe* describe, FILE* file,
                               const char* const* blankMembers) {
  fprintf(file, "[%s,", describe->m_szTypeName);
  const char* from = static_cast<const char*>(record);
  // Members print in declaration order, not in copy-step order. A blanked member keeps its name
  // and separators with an empty value, as in [T,User,u1,Password,].
  for (int i = 0; i < describe->m_nMemberCount; ++i) {
    const TFieldMember& member = describe->m_Members[i];
    fprintf(file, "%s,", member.m_szName);
    if (!IsBlanked(member.m_szName, blankMembers)) {
      DumpValue(member, from + member.m_nStructOffset, file);
    }
    if (i + 1 < describe->m_nMemberCount) {
      fputc(',', file);
    }
  }
  fputc(']', file);
}

}  // namespace tavir_wux
