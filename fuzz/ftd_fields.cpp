// libFuzzer target: arbitrary bytes as the field list of a received package, read with
// every one of the dictionary's field types - iteration over all fields and over one
// type's, single-field lookup, conversion of each body into its record (whole, cut short
// or as a native image) and the dump of the record. Records and bodies sit in buffers of
// exactly their size, so a conversion past either end shows; a wire body read into a
// record and written back must give the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

#include "ftdfield/FtdData.h"
#include "ftdfield/OldFtdData.h"
#include "ftdprotocol/FieldDescribe.h"
#include "ftdprotocol/FieldSet.h"

using namespace tavir_wux;

namespace {

struct Dictionary {
  std::vector<const CFieldDescribe*> all;          // registration order
  std::map<uint16_t, const CFieldDescribe*> byId;  // the first registered of each id
  FILE* sink = nullptr;
};

Dictionary* g_pDictionary = nullptr;

void Check(bool condition) {
  if (!condition) abort();
}

// Whether every member is of a type the converters copy, so that the wire body and the
// record map onto each other completely.
bool Complete(const CFieldDescribe* describe) {
  for (int i = 0; i < describe->m_nMemberCount; ++i) {
    if (describe->m_Members[i].m_nType > MT_DOUBLE) return false;
  }
  return true;
}

// Converts one body as the field set does, dumps the record and checks the round trip.
void Convert(const CFieldDescribe* describe, const char* body, int length, bool raw) {
  char* record = static_cast<char*>(calloc(describe->m_nStructSize, 1));
  const int full = raw ? describe->m_nStructSize : describe->m_nStreamSize;
  if (length < full) {
    describe->StreamToStructPartial(record, body, raw, length);
  } else {
    describe->StreamToStruct(record, body, raw);
  }
  CFieldDescribe::DumpField(record, describe, g_pDictionary->sink);
  static const char* const blank[] = {"Password", "OldPassword", "NewPassword", nullptr};
  CFieldDescribe::DumpField(record, describe, g_pDictionary->sink, blank);

  char* again = static_cast<char*>(malloc(full > 0 ? full : 1));
  describe->StructToStream(record, again, raw);
  if (Complete(describe)) {
    // Bytes the body held come back; a short body's missing bytes come back as zeros.
    int present = length < full ? length : full;
    Check(memcmp(again, body, present) == 0);
    for (int i = present; i < full; ++i) Check(again[i] == 0);
  }
  free(again);
  free(record);
}

void Run(const uint8_t* data, size_t size) {
  const Dictionary& dictionary = *g_pDictionary;
  const CFieldDescribe* chosen = dictionary.all[data[0] % dictionary.all.size()];
  const bool raw = (data[1] & 1) != 0;
  const int length = static_cast<int>(size - 2);
  char* list = static_cast<char*>(malloc(length > 0 ? length : 1));
  memcpy(list, data + 2, length);
  const char* end = list + length;

  // Every field, each read with the type its id names.
  CFieldSetIterator all;
  all.InitAll(list, end, raw);
  for (; all.HasField(); all.Next()) {
    Check(all.m_pCurrent >= list && all.m_pCurrent + all.m_nLength <= end);
    auto found = dictionary.byId.find(all.m_FieldID);
    if (found != dictionary.byId.end()) Convert(found->second, all.m_pCurrent, all.m_nLength, raw);
  }

  // The chosen type's fields only, through the iterator's own conversion.
  char* record = static_cast<char*>(malloc(chosen->m_nStructSize));
  CFieldSetIterator some;
  some.Init(list, end, chosen, raw);
  const bool found = some.HasField();
  for (; some.HasField(); some.Next()) {
    Check(some.m_FieldID == chosen->m_FieldID);
    Check(some.Retrieve(record) == (raw ? chosen->m_nStructSize : chosen->m_nStreamSize));
  }

  // Single-field lookup (always the wire form) finds the same first field.
  CFieldSet set(0);
  set.BindData(list, length);
  Check(set.GetSingleField(chosen, record) == (found ? chosen->m_nStreamSize : 0));
  free(record);
  free(list);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  RegisterFtdFields();
  RegisterOldFtdFields();
  g_pDictionary = new Dictionary;
  for (TFtdDescribeSlot& slot : g_FtdDescribes) g_pDictionary->all.push_back(&slot.m_Describe);
  for (TFtdDescribeSlot& slot : g_OldFtdDescribes) g_pDictionary->all.push_back(&slot.m_Describe);
  for (const CFieldDescribe* describe : g_pDictionary->all) g_pDictionary->byId.emplace(describe->m_FieldID, describe);
  if (g_pDictionary->all.size() != 209) abort();
  g_pDictionary->sink = fopen("/dev/null", "w");
  if (g_pDictionary->sink == nullptr) abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  Run(data, size);
  return 0;
}
