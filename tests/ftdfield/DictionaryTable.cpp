#include "DictionaryTable.h"

#include <gtest/gtest.h>
#include <iconv.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <new>
#include <regex>
#include <sstream>

#include "ftdfield/FTDCPackageDefineMap.h"
#include "ftdfield/FtdData.h"
#include "ftdfield/OldFtdData.h"

namespace ftdtest {

namespace {

bool Exists(const std::string& path) { return access(path.c_str(), R_OK) == 0; }

const char TABLE_PATH[] = "/tools/ftdfield/dictionary.txt";

int Align(Kind kind) { return kind == Kind::Char ? 1 : kind == Kind::Int32 ? 4 : 8; }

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
  field.laidOutStructSize = (offset + largest - 1) / largest * largest;
  field.laidOutWireSize = wire;
}

DictionaryTable Read() {
  DictionaryTable table;
  std::string path = SourceDir() + TABLE_PATH;
  std::ifstream in(path);
  if (!in) {
    ADD_FAILURE() << "cannot read " << path;
    return table;
  }
  static const std::regex fieldRe(
      R"re(^(field|legacy) (\w+) 0x([0-9A-Fa-f]{4}) "([^"]*)" struct (\d+) wire (\d+)(?: typename (\w+))?\s*(#.*)?$)re");
  static const std::regex memberRe(R"re(^\s+(\w+) (char|char\[(\d+)\]|int32|double)(?: = (-?\d+))?\s*$)re");
  static const std::regex packageRe(R"re(^package 0x([0-9A-Fa-f]{4}) (\S+) (\S+)\s*$)re");
  static const std::regex useRe(R"re(^\s+(\w+) (\d+)\.\.(\d+)\s*$)re");
  std::string line;
  int number = 0;
  bool inPackages = false;
  while (std::getline(in, line)) {
    ++number;
    std::smatch m;
    if (line.empty() || line[0] == '#' || line.find_first_not_of(' ') == std::string::npos) {
      continue;
    }
    if (std::regex_match(line, m, fieldRe)) {
      TableField f;
      f.legacy = m[1] == "legacy";
      f.name = m[2];
      f.fieldId = static_cast<unsigned>(std::stoul(m[3], nullptr, 16));
      f.description = m[4];
      f.structSize = std::stoi(m[5]);
      f.wireSize = std::stoi(m[6]);
      f.typeName = m[7].matched ? std::string(m[7]) : f.name;
      table.byName[f.name] = table.fields.size();
      table.fields.push_back(f);
      inPackages = false;
    } else if (std::regex_match(line, m, packageRe)) {
      table.packages.push_back({static_cast<unsigned>(std::stoul(m[1], nullptr, 16)), m[2], {}});
      inPackages = true;
    } else if (!inPackages && !table.fields.empty() && std::regex_match(line, m, memberRe)) {
      TableMember member{};
      member.name = m[1];
      std::string kind = m[2];
      member.kind = kind == "int32" ? Kind::Int32 : kind == "double" ? Kind::Double : Kind::Char;
      member.isText = m[3].matched;
      member.width = member.isText ? std::stoi(m[3]) : kind == "char" ? 1 : kind == "int32" ? 4 : 8;
      member.hasDefault = m[4].matched;
      member.defaultValue = member.hasDefault ? std::stoi(m[4]) : 0;
      table.fields.back().members.push_back(member);
    } else if (inPackages && std::regex_match(line, m, useRe)) {
      table.packages.back().uses.push_back({m[1], std::stoi(m[2]), std::stoi(m[3])});
    } else {
      ADD_FAILURE() << path << ":" << number << ": cannot read \"" << line << "\"";
    }
  }
  for (TableField& f : table.fields) {
    LayOut(f);
  }
  return table;
}

}  // namespace

std::string SourceDir() {
  if (const char* build = getenv("WUX_BUILD_DIR")) {
    std::ifstream cache(std::string(build) + "/CMakeCache.txt");
    std::string line;
    const std::string key = "CMAKE_HOME_DIRECTORY:INTERNAL=";
    while (std::getline(cache, line)) {
      if (line.compare(0, key.size(), key) == 0) {
        return line.substr(key.size());
      }
    }
  }
  char cwd[4096];
  if (getcwd(cwd, sizeof(cwd)) == nullptr) {
    return ".";
  }
  std::string dir = cwd;
  while (!dir.empty()) {
    if (Exists(dir + TABLE_PATH)) {
      return dir;
    }
    size_t slash = dir.rfind('/');
    if (slash == std::string::npos) {
      break;
    }
    dir.resize(slash);
  }
  return ".";
}

const DictionaryTable& Table() {
  static const DictionaryTable table = Read();
  return table;
}

std::string ToGbk(const std::string& utf8) {
  iconv_t cd = iconv_open("GBK", "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    return "";
  }
  std::string in = utf8;
  std::string out(in.size() * 2 + 4, '\0');
  char* inPtr = &in[0];
  size_t inLeft = in.size();
  char* outPtr = &out[0];
  size_t outLeft = out.size();
  size_t done = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
  iconv_close(cd);
  if (done == static_cast<size_t>(-1)) {
    return "";
  }
  out.resize(out.size() - outLeft);
  return out;
}

void LoadDictionary() {
  static bool loaded = false;
  if (!loaded) {
    loaded = true;
    RegisterFtdFields();
    InitPackageDefineMap();
    RegisterOldFtdFields();
  }
}

const std::vector<RecordType>& RecordTypes() {
#define FTD_FIELD(type) \
  {#type, &type::m_Describe, sizeof(type), [](void* place) { new (place) type(); }},
  static const std::vector<RecordType> types = {
#include "ftdfield/FtdFieldList.inc"
  };
#undef FTD_FIELD
  return types;
}

void PrintTo(const RecordType& type, std::ostream* os) { *os << type.name; }

}  // namespace ftdtest
