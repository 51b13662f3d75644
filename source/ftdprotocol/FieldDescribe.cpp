#include "ftdprotocol/FieldDescribe.h"

#include <cctype>
#include <cfloat>
#include <cstring>

#include "event/FatalError.h"

namespace tavir_wux {

namespace {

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

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "wire numbers are byte-reversed for a little-endian host");

// Wire numbers are big-endian; the host is little-endian.
void CopyReversed(char* to, const char* from, int width) {
  for (int i = 0; i < width; ++i) {
    to[i] = from[width - 1 - i];
  }
}

void ReadMember(const TFieldMember& member, char* record, const char* stream) {
  char* to = record + member.m_nStructOffset;
  const char* from = stream + member.m_nStreamOffset;
  if (member.m_nType == MT_CHARS) {
    memcpy(to, from, member.m_nSize);
  } else if (int width = NumberWidth(member.m_nType)) {
    CopyReversed(to, from, width);
  }
}

bool IsBlanked(const char* name, const char* const* blankMembers) {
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
      if (member.m_nSize == 1) {
        if (isprint(static_cast<unsigned char>(*at))) {
          fputc(*at, file);
        }
      } else {
        fwrite(at, 1, strnlen(at, member.m_nSize), file);
      }
      break;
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
    default:
      break;
  }
}

}  // namespace

CFieldDescribe::CFieldDescribe(uint16_t fieldId, int structSize, const char* typeName, const char* description,
                               TDescribeFunc describe)
    : m_FieldID(fieldId), m_nStructSize(structSize), m_nStreamSize(0), m_nMemberCount(0) {
  CopyName(m_szDescription, description);
  CopyName(m_szTypeName, typeName);
  memset(m_Members, 0, sizeof(m_Members));
  if (describe != nullptr) {
    describe();
  }
}

void CFieldDescribe::SetupMember(int32_t type, int32_t structOffset, int32_t size, const char* name) {
  if (m_nMemberCount >= MAX_FIELD_MEMBERS) {
    DesignError("too many members in a field description");
  }
  TFieldMember& member = m_Members[m_nMemberCount];
  member.m_nType = type;
  member.m_nStructOffset = structOffset;
  member.m_nStreamOffset = m_nStreamSize;
  member.m_nSize = size;
  CopyName(member.m_szName, name);
  m_nStreamSize += size;
  ++m_nMemberCount;
}

void CFieldDescribe::StructToStream(const void* record, char* stream, bool raw) const {
  if (raw) {
    memcpy(stream, record, m_nStructSize);
    return;
  }
  const char* from = static_cast<const char*>(record);
  for (int i = 0; i < m_nMemberCount; ++i) {
    const TFieldMember& member = m_Members[i];
    if (member.m_nType == MT_CHARS) {
      memcpy(stream + member.m_nStreamOffset, from + member.m_nStructOffset, member.m_nSize);
    } else if (int width = NumberWidth(member.m_nType)) {
      CopyReversed(stream + member.m_nStreamOffset, from + member.m_nStructOffset, width);
    }
  }
}

void CFieldDescribe::StreamToStruct(void* record, const char* stream, bool raw) const {
  if (raw) {
    memcpy(record, stream, m_nStructSize);
    return;
  }
  for (int i = 0; i < m_nMemberCount; ++i) {
    ReadMember(m_Members[i], static_cast<char*>(record), stream);
  }
}

void CFieldDescribe::StreamToStructPartial(void* record, const char* stream, bool raw, int streamLength) const {
  memset(record, 0, m_nStructSize);
  if (streamLength <= 0) {
    return;
  }
  if (raw) {
    memcpy(record, stream, streamLength < m_nStructSize ? streamLength : m_nStructSize);
    return;
  }
  char* to = static_cast<char*>(record);
  for (int i = 0; i < m_nMemberCount; ++i) {
    const TFieldMember& member = m_Members[i];
    if (member.m_nStreamOffset >= streamLength) {
      break;
    }
    int width = member.m_nType == MT_CHARS ? member.m_nSize : NumberWidth(member.m_nType);
    int present = streamLength - member.m_nStreamOffset;
    if (present >= width) {
      ReadMember(member, to, stream);
    } else if (member.m_nType == MT_CHARS) {
      memcpy(to + member.m_nStructOffset, stream + member.m_nStreamOffset, present);
    } else if (width > 0) {
      // A number cut by the end of the body: its missing low-order bytes read as 0.
      char padded[8] = {0};
      memcpy(padded, stream + member.m_nStreamOffset, present);
      CopyReversed(to + member.m_nStructOffset, padded, width);
    }
  }
}

void CFieldDescribe::DumpField(const void* record, const CFieldDescribe* describe, FILE* file) {
  DumpField(record, describe, file, nullptr);
}

void CFieldDescribe::DumpField(const void* record, const CFieldDescribe* describe, FILE* file,
                               const char* const* blankMembers) {
  fprintf(file, "[%s,", describe->m_szTypeName);
  const char* from = static_cast<const char*>(record);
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
