/*
 * Loads the field dictionary table from a text file under the source directory and lays out each
 * field's members, giving struct offsets with natural alignment and wire offsets packed. The table
 * is parsed once, on first use. The other helpers convert UTF-8 to GBK with iconv, register the
 * dictionary's fields and package map once per process, and build a list of record types from the
 * FtdFieldList.inc X-macro list.
 */
#include "DictionaryTable.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <cstdlib>
#include <fstream>
#include <new>
#include <sstream>

#include "ftdfield/FTDCPackageDefineMap.h"
#include "ftdfield/FtdData.h"
#include "ftdfield/OldFtdData.h"
#include "support/GeneratorCheck.h"

namespace ftdtest {

namespace {

const char TABLE_PATH[] = "/tools/ftdfield/dictionary.txt";

// char and char[n] align to 1, int32 to 4, and double to 8.
int Align(Kind kind) { return kind == Kind::Char ? 1 : kind == Kind::Int32 ? 4 : 8; }

// Example: members char, int32, char get struct offsets 0, 4 and 8 and wire offsets 0, 1 and 5.
// The struct size 9 rounds up to 12 (largest alignment 4), and the wire size is 6.
void LayOut(TableField& field) {
  int offset = 0;
  int wire = 0;
  int largest = 1;
  for (TableMember& m : field.members) {
    int align = Align(m.kind);
    offset = (offset + align - 1) / align * align;
    m.structOffset = offset;
    m.wireOffset = wire;
    offset += m.width;
    wire += m.width;
    largest = std::max(largest, align);
  }
  // largest starts at 1, so a field with no members gets size 0.
  field.laidOutStructSize = (offset + largest - 1) / largest * largest;
  field.laidOutWireSize = wire;
}

// "0x3001" -> 0x3001; -1 when the text is not hexadecimal.
long Hex(const std::string& text) {
  // Requires the "0x" prefix and at least one digit.
  if (text.size() < 3 || text.compare(0, 2, "0x") != 0) {
    return -1;
  }
  char* end = nullptr;
  long value = strtol(text.c_str() + 2, &end, 16);
  // Any character left over after the digits makes the text invalid.
  return *end == '\0' ? value : -1;
}

bool ReadField(const std::string& line, TableField& f) {
  // <field|legacy> <name> <id> "<description>" struct <n> wire <n> [typename <text>] [# ...]
  size_t open = line.find('"');
  size_t close = open == std::string::npos ? open : line.find('"', open + 1);
  if (close == std::string::npos) {
    return false;
  }
  std::istringstream head(line.substr(0, open));
  std::istringstream tail(line.substr(close + 1));
  std::string kind, id, structWord, wireWord, word;
  head >> kind >> f.name >> id;
  tail >> structWord >> f.structSize >> wireWord >> f.wireSize;
  f.legacy = kind == "legacy";
  // A bad id casts -1 to unsigned here, but the check on the return line still reports the line as
  // unreadable.
  f.fieldId = static_cast<unsigned>(Hex(id));
  f.description = line.substr(open + 1, close - open - 1);
  // The type name defaults to the field name unless a "typename" word follows.
  f.typeName = f.name;
  if (tail >> word && word == "typename") {
    tail >> f.typeName;
  }
  return !tail.bad() && Hex(id) >= 0 && structWord == "struct" && wireWord == "wire";
}

bool ReadMember(const std::string& line, TableMember& m) {
  // <name> <char|char[n]|int32|double> [= <default>]
  std::istringstream in(line);
  std::string kind, equals;
  if (!(in >> m.name >> kind)) {
    return false;
  }
  // For char[n], the width is n. A non-numeric or zero n gives width 0, which the final check
  // rejects.
  m.isText = kind.compare(0, 5, "char[") == 0 && kind.back() == ']';
  if (m.isText) {
    m.kind = Kind::Char;
    m.width = atoi(kind.c_str() + 5);
  } else if (kind == "char" || kind == "int32" || kind == "double") {
    m.kind = kind == "char" ? Kind::Char : kind == "int32" ? Kind::Int32 : Kind::Double;
    m.width = kind == "char" ? 1 : kind == "int32" ? 4 : 8;
  } else {
    return false;
  }
  // A default is kept only when an "=" word and a value both follow.
  m.hasDefault = static_cast<bool>(in >> equals >> m.defaultValue) && equals == "=";
  return m.width > 0;
}

bool ReadUse(const std::string& line, TableUse& use) {
  // <record> <min>..<max>
  std::istringstream in(line);
  std::string range;
  if (!(in >> use.field >> range)) {
    return false;
  }
  size_t dots = range.find("..");
  if (dots == std::string::npos) {
    return false;
  }
  use.minOccur = atoi(range.c_str());
  // Example: "0..3" gives a minimum of 0, read by atoi up to the dots, and a maximum of 3.
  use.maxOccur = atoi(range.c_str() + dots + 2);
  return true;
}

DictionaryTable Read() {
  DictionaryTable table;
  std::string path = wuxtest::SourceDir() + TABLE_PATH;
  std::ifstream in(path);
  if (!in) {
    ADD_FAILURE() << "cannot read " << path;
    return table;
  }
  std::string line;
  int number = 0;
  bool inPackages = false;
  while (std::getline(in, line)) {
    ++number;
    // Only a '#' in the first column makes a comment line; blank lines are skipped too.
    if (line.find_first_not_of(' ') == std::string::npos || line[0] == '#') {
      continue;
    }
    bool ok = false;
    // Indented lines hold members under the last field or uses under the last package; inPackages
    // decides which.
    bool indented = line[0] == ' ';
    if (!indented && (line.compare(0, 6, "field ") == 0 || line.compare(0, 7, "legacy ") == 0)) {
      TableField f{};
      ok = ReadField(line, f);
      // The entry is stored even if parsing fails, so its indented members still attach to it.
      // With a duplicate name, byName points at the later entry.
      table.byName[f.name] = table.fields.size();
      table.fields.push_back(f);
      inPackages = false;
    } else if (!indented && line.compare(0, 8, "package ") == 0) {
      std::istringstream words(line);
      std::string keyword, tid;
      TablePackage p{};
      words >> keyword >> tid >> p.kind;
      p.tid = static_cast<unsigned>(Hex(tid));
      ok = Hex(tid) >= 0;
      table.packages.push_back(p);
      inPackages = true;
    } else if (indented && !inPackages && !table.fields.empty()) {
      TableMember m{};
      ok = ReadMember(line, m);
      table.fields.back().members.push_back(m);
    } else if (indented && inPackages) {
      TableUse use{};
      ok = ReadUse(line, use);
      table.packages.back().uses.push_back(use);
    }
    if (!ok) {
      ADD_FAILURE() << path << ":" << number << ": cannot read \"" << line << "\"";
    }
  }
  // Layout waits until every member has been read.
  for (TableField& f : table.fields) {
    LayOut(f);
  }
  return table;
}

}  // namespace

const DictionaryTable& Table() {
  // A function-local static, so the file is read only on the first call.
  static const DictionaryTable table = Read();
  return table;
}

std::string ToGbk(const std::string& utf8) {
  iconv_t cd = iconv_open("GBK", "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    return "";
  }
  // Copied because iconv advances non-const char pointers through the input.
  std::string in = utf8;
  // The output room is twice the input plus four bytes, and the unused tail is trimmed after
  // conversion.
  std::string out(in.size() * 2 + 4, '\0');
  char* inPtr = &in[0];
  size_t inLeft = in.size();
  char* outPtr = &out[0];
  size_t outLeft = out.size();
  size_t done = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
  iconv_close(cd);
  // Any conversion failure, like a failure to open the converter, returns an empty string.
  if (done == static_cast<size_t>(-1)) {
    return "";
  }
  out.resize(out.size() - outLeft);
  return out;
}

void LoadDictionary() {
  // The flag makes the three registrations run once, in this order, however many tests call this.
  static bool loaded = false;
  if (!loaded) {
    loaded = true;
    RegisterFtdFields();
    InitPackageDefineMap();
    RegisterOldFtdFields();
  }
}

const std::vector<RecordType>& RecordTypes() {
// Each FTD_FIELD(type) line in the included list becomes an entry with the type's name, its
// m_Describe address, its size, and a function that constructs it in place.
#define FTD_FIELD(type) \
  {#type, &type::m_Describe, sizeof(type), [](void* place) { new (place) type(); }},
  static const std::vector<RecordType> types = {
#include "ftdfield/FtdFieldList.inc"
  };
#undef FTD_FIELD
  return types;
}

// Lets gtest print a record type by its name in test output.
void PrintTo(const RecordType& type, std::ostream* os) { *os << type.name; }

}  // namespace ftdtest
