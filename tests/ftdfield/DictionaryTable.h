// Test support for the FTD field dictionary: reads tools/ftdfield/dictionary.txt on its own
// (independently of the generator) and lays each record out by the layout rule, so tests
// compare the compiled records and their descriptions with the table. Also runs the
// dictionary's start-up steps once per test process. Test threads only.
#pragma once

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "ftdprotocol/FieldDescribe.h"

namespace ftdtest {

enum class Kind { Char, Int32, Double };

struct TableMember {
  std::string name;
  Kind kind;
  int width;          // 1 for char, n for char[n], 4, 8
  bool isText;        // char[n] rather than a single char
  bool hasDefault;
  int defaultValue;
  int structOffset;   // by the layout rule: natural alignment
  int wireOffset;     // by the layout rule: packed
};

struct TableField {
  std::string name;
  unsigned fieldId;
  std::string description;  // as written in the table (UTF-8)
  std::string typeName;
  int structSize;           // as the table states them
  int wireSize;
  bool legacy;
  std::vector<TableMember> members;
  int laidOutStructSize;    // by the layout rule
  int laidOutWireSize;
};

struct TableUse {
  std::string field;
  int minOccur;
  int maxOccur;
};

struct TablePackage {
  unsigned tid;
  std::string kind;
  std::vector<TableUse> uses;
};

struct DictionaryTable {
  std::vector<TableField> fields;  // in table (registration) order
  std::vector<TablePackage> packages;
  std::map<std::string, size_t> byName;  // index into fields
};

// The table, read once; a test fails (ADD_FAILURE) when it cannot be read.
const DictionaryTable& Table();
// GBK bytes of a UTF-8 text (iconv); empty when it has none.
std::string ToGbk(const std::string& utf8);

// The dictionary's start-up steps in their order, run once per process.
void LoadDictionary();

// Every compiled record type, in registration order.
struct RecordType {
  const char* name;
  tavir_wux::CFieldDescribe* describe;
  size_t size;
  void (*construct)(void* place);  // the default constructor, in place
};
const std::vector<RecordType>& RecordTypes();
// Names a record type in test output.
void PrintTo(const RecordType& type, std::ostream* os);

}  // namespace ftdtest
