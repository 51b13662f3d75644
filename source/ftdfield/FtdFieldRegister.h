// Internal to the FTD field dictionary: the steps the generated FtdData.cpp and
// OldFtdData.cpp use to build and register each field type's description. Loading thread
// only, during start-up, before any other thread of the library exists.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>

#include "ftdprotocol/FieldDescribe.h"

// One member as the describe function appends it: its type code and the compiler's offset
// and size of the member in the record.
struct TFtdMemberSpec {
  int32_t type;
  size_t structOffset;
  size_t size;
  const char* name;
};

template <size_t N>
constexpr size_t FtdWireSize(const TFtdMemberSpec (&members)[N]) {
  size_t size = 0;
  for (size_t i = 0; i < N; ++i) {
    size += members[i].size;
  }
  return size;
}

template <size_t N>
constexpr size_t FtdWireSize(const tavir_wux::TFieldMember (&members)[N]) {
  size_t size = 0;
  for (size_t i = 0; i < N; ++i) {
    size += static_cast<size_t>(members[i].m_nSize);
  }
  return size;
}

template <size_t N>
constexpr bool FtdFieldIdsDistinct(const uint16_t (&ids)[N]) {
  for (size_t i = 0; i < N; ++i) {
    for (size_t j = i + 1; j < N; ++j) {
      if (ids[i] == ids[j]) {
        return false;
      }
    }
  }
  return true;
}

// Builds the description in its slot: the constructor copies the texts, clears the member
// records and calls describe, which appends the members and registers the description.
void BuildFtdDescribe(tavir_wux::CFieldDescribe* place, uint16_t fieldId, int structSize, const char* typeName,
                      const char* description, tavir_wux::CFieldDescribe::TDescribeFunc describe);

// Builds the description in its slot over the generator's constant tables (read-only data
// of the library, shared between processes); nothing is copied. Register it after.
template <size_t M, size_t C>
void BuildFtdDescribe(tavir_wux::CFieldDescribe* place, uint16_t fieldId, int structSize, int streamSize,
                      const char* typeName, const char* description, const tavir_wux::TFieldMember (&members)[M],
                      const tavir_wux::TFieldCopy (&copies)[C]) {
  static_assert(M <= static_cast<size_t>(tavir_wux::MAX_FIELD_MEMBERS), "more members than a description holds");
  new (place) tavir_wux::CFieldDescribe(fieldId, structSize, streamSize, typeName, description, members,
                                        static_cast<int>(M), copies, static_cast<int>(C));
}

void AppendFtdMembers(tavir_wux::CFieldDescribe& describe, const TFtdMemberSpec* members, int count);

// Appends the members in declaration order (wire offsets follow from their sizes).
template <size_t N>
void DescribeFtdMembers(tavir_wux::CFieldDescribe& describe, const TFtdMemberSpec (&members)[N]) {
  static_assert(N <= static_cast<size_t>(tavir_wux::MAX_FIELD_MEMBERS), "more members than a description holds");
  AppendFtdMembers(describe, members, static_cast<int>(N));
}

// Enters the description in the field-description registry under its FieldID. A FieldID
// already there prints the duplicate line and stops the process with EmergencyExit, naming
// the given line and file; the description registered first stays.
void RegisterFtdDescribe(tavir_wux::CFieldDescribe* describe, int line, const char* file);

// The last step of a describe function: the fatal report names the generated source
// ("source/ftdfield/FtdData" or "source/ftdfield/OldFtdData") and this line.
#define REGISTER_FIELD(type) RegisterFtdDescribe(&type::m_Describe, __LINE__, WUX_FILE)
