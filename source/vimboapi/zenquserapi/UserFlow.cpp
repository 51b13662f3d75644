#include "vimboapi/zenquserapi/UserFlow.h"

#include "datastruct/OpenFile.h"
#include "event/FatalError.h"

namespace tavir_wux {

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
    // The phase is written as an unsigned 16-bit value; read it wide so that a phase
    // above 32767 comes back whole.
    int phase = 0;
    int count = 0;
    int read = std::fscanf(m_pFile, "%d,%d\n", &phase, &count);
    if (read >= 1) {
      m_nCommPhaseNo = static_cast<uint16_t>(phase);
    }
    if (read == 2) {
      m_nCount = count;
      return;
    }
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
