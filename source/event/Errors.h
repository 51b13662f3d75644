// Any thread. The two error types a framework thread's start routine catches; nothing in
// the framework throws them (fatal conditions use the forms of FatalError.h).
#pragma once

#include <string>

namespace tavir_wux {

class CRuntimeError {
 public:
  CRuntimeError(const char* msg, const char* file, int line) : m_pMsg(msg), m_pFile(file), m_nLine(line) {}
  const char* GetMsg() const { return m_pMsg; }
  const char* GetFile() const { return m_pFile; }
  int GetLine() const { return m_nLine; }

 private:
  const char* m_pMsg;   // not owned
  const char* m_pFile;  // not owned
  int m_nLine;
};

class CDesignError {
 public:
  // Keeps its own copy of the file name.
  CDesignError(const char* msg, const char* file, int line) : m_pMsg(msg), m_File(file ? file : ""), m_nLine(line) {}
  const char* GetMsg() const { return m_pMsg; }
  const char* GetFile() const { return m_File.c_str(); }
  int GetLine() const { return m_nLine; }

 private:
  const char* m_pMsg;  // not owned
  std::string m_File;  // owned copy
  int m_nLine;
};

}  // namespace tavir_wux
