// Internal to the user API engine. The flow of one subscribed topic: it keeps no packages,
// only the topic's count and communication phase, and a persisting flow writes both to
// its sequence file "<flow path><name>.con" after every change. Its subscriber moves it
// on the reactor thread; a login reads its count on an application thread: count, phase
// and file sit under m_Lock. Owned by its engine; owns its open file.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "event/Mutex.h"
#include "flow/Flow.h"

namespace tavir_wux {

class CUserFlow : public CFlow {
 public:
  // Opens (reuse: reads back) the sequence file of a persisting flow. A file whose phase is
  // not a number of 0-65535, or whose count is not one of 0-2147483647, is damaged: it is
  // rewritten with a count of 0 and the phase if that was sound, else 0. A file that can be
  // neither opened nor created, or not written when it is initialised, stops the process;
  // one that cannot be emptied first is written over from its start.
  CUserFlow(const char* name, const char* flowPath, bool reuse, bool persist);
  ~CUserFlow() override;
  CUserFlow(const CUserFlow&) = delete;
  CUserFlow& operator=(const CUserFlow&) = delete;

  int GetCount() override;
  uint16_t GetCommPhaseNo() override;
  // A topic flow keeps no packages: both reads stop the process.
  int GetNodeAddress(int id, void** address) override;
  int Get(int id, void* buffer, int size) override;
  // A new phase restarts the count at 0 and rewrites the file; an equal one does nothing.
  void SetCommPhaseNo(uint16_t phase) override;
  // Sets the count to count; false when the file could not be written.
  bool Truncate(int count) override;
  // Counts one package (not stored) and returns its id, the count before it.
  int Append(const void* data, int length) override;
  // For a watcher on the reactor thread; other threads read GetCount.
  const int* GetCountPointer() override { return &m_nCount; }

  bool IsPersistent() const { return m_bPersist; }
  const std::string& GetFileName() const { return m_FileName; }

 private:
  void Open(const char* name, const char* flowPath, bool reuse);
  // Caller holds m_Lock.
  bool WriteFile();

  CMutex m_Lock;   // guards the three members below and the file
  FILE* m_pFile;   // owned; open for the flow's life when it persists, else null
  int m_nCount;
  uint16_t m_nCommPhaseNo;
  const bool m_bPersist;
  std::string m_FileName;
};

}  // namespace tavir_wux
