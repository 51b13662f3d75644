#include "vimboapi/zenquserapi/UserFlow.h"

#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>

#include "datastruct/OpenFile.h"
#include "event/FatalError.h"

namespace tavir_wux {

namespace {

// Room for the record "%5d,%10d\n" and far longer damaged texts.
const int kLineLimit = 256;

// One decimal number at text, leading blanks skipped as fscanf's %d does; false when none
// is there or it lies outside [0, max]. end: just after it.
bool ParseNumber(const char* text, int64_t max, int64_t* value, const char** end) {
  char* stop = nullptr;
  errno = 0;
  long long number = std::strtoll(text, &stop, 10);
  *end = stop;
  *value = number;
  return stop != text && errno == 0 && number >= 0 && number <= max;
}

// "<phase>,<count>": the phase is an unsigned 16-bit number, the count a non-negative
// 32-bit one; a negative or too wide number is damaged, as an unreadable one is. Sets
// phase when it is sound; true, with count, when both are.
bool ParseRecord(const char* line, uint16_t* phase, int* count) {
  int64_t value = 0;
  const char* end = nullptr;
  if (!ParseNumber(line, UINT16_MAX, &value, &end)) {
    return false;
  }
  *phase = static_cast<uint16_t>(value);
  if (*end != ',' || !ParseNumber(end + 1, INT32_MAX, &value, &end)) {
    return false;
  }
  *count = static_cast<int>(value);
  return true;
}

}  // namespace

CUserFlow::CUserFlow(const char* name, const char* flowPath, bool reuse, bool persist)
    : m_pFile(nullptr), m_nCount(0), m_nCommPhaseNo(0), m_bPersist(persist) {
  Open(name, flowPath, reuse);
}

CUserFlow::~CUserFlow() {
  if (m_pFile != nullptr) {
    std::fclose(m_pFile);
  }
}

void CUserFlow::Open(const char* name, const char* flowPath, bool reuse) {
  CLockGuard guard(&m_Lock);
  if (!m_bPersist) {
    return;
  }
  m_nCount = 0;
  if (m_pFile != nullptr) {
    std::fclose(m_pFile);
    m_pFile = nullptr;
  }
  // No separator is added: a flow path without one prefixes the file name.
  m_FileName = std::string(flowPath == nullptr ? "" : flowPath) + (name == nullptr ? "" : name) + ".con";
  m_pFile = OpenFileNormalized(m_FileName.c_str(), "r+b");
  if (m_pFile == nullptr) {
    m_pFile = OpenFileNormalized(m_FileName.c_str(), "w+b");
  }
  if (m_pFile == nullptr) {
    RuntimeError("can not open CFlow file");
  }
  std::fseek(m_pFile, 0, SEEK_SET);
  if (reuse) {
    // A damaged count starts the flow at 0 under the phase read; a damaged phase at 0, 0.
    char line[kLineLimit];
    int count = 0;
    if (std::fgets(line, sizeof(line), m_pFile) != nullptr && ParseRecord(line, &m_nCommPhaseNo, &count)) {
      m_nCount = count;
      return;
    }
  }
  // Written from the start, emptied first to drop whatever longer text a damaged file held
  // after the record.
  if (ftruncate(fileno(m_pFile), 0) != 0) {
    // Only tidying: a file that cannot be truncated (a link to /dev/null) is still written.
  }
  if (!WriteFile()) {
    std::fclose(m_pFile);
    m_pFile = nullptr;
    RuntimeError("can not init CFlow file");
  }
}

bool CUserFlow::WriteFile() {
  if (!m_bPersist || m_pFile == nullptr) {
    return true;
  }
  std::fseek(m_pFile, 0, SEEK_SET);
  int written = std::fprintf(m_pFile, "%5d,%10d\n", static_cast<int>(m_nCommPhaseNo), m_nCount);
  if (written > 0) {
    std::fflush(m_pFile);
    return true;
  }
  return false;
}

int CUserFlow::GetCount() {
  CLockGuard guard(&m_Lock);
  return m_nCount;
}

uint16_t CUserFlow::GetCommPhaseNo() {
  CLockGuard guard(&m_Lock);
  return m_nCommPhaseNo;
}

int CUserFlow::GetNodeAddress(int, void**) { RuntimeError("Can't use this function - CUserFlow::Get\n"); }

int CUserFlow::Get(int, void*, int) { RuntimeError("Can't use this function - CUserFlow::Get\n"); }

void CUserFlow::SetCommPhaseNo(uint16_t phase) {
  CLockGuard guard(&m_Lock);
  if (phase == m_nCommPhaseNo) {
    return;
  }
  m_nCommPhaseNo = phase;
  m_nCount = 0;
  WriteFile();
}

bool CUserFlow::Truncate(int count) {
  CLockGuard guard(&m_Lock);
  m_nCount = count;
  return WriteFile();
}

int CUserFlow::Append(const void*, int) {
  CLockGuard guard(&m_Lock);
  int id = m_nCount++;
  WriteFile();
  return id;
}

}  // namespace tavir_wux
