// Internal to the user API engine. The trading day and data-centre id of an engine's last
// successful login, kept in "<flow path>[\]<kind>resume.con". The login response hook on
// the reactor thread replaces them; logins and GetTradingDay read them on application
// threads: every member that changes after construction sits under m_Lock. Owned by its
// engine; owns the trading-day texts it has handed out.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "event/Mutex.h"

namespace tavir_wux {

class CResumeRecord {
 public:
  // Builds the file name and loads the record; a missing or damaged file is replaced by
  // a fresh record (1, empty, 0), written at once when the directory allows it.
  CResumeRecord(const char* flowPath, const char* apiKind, const char* suffix);
  CResumeRecord(const CResumeRecord&) = delete;
  CResumeRecord& operator=(const CResumeRecord&) = delete;

  // Rewrites the file with the present record; false when it cannot be written.
  bool Save();

  // The trading day as a text that stays valid and unchanged for the record's life: a
  // new trading day is published as a new text, never written over the old one.
  const char* GetTradingDay() const;
  int32_t GetDataCenterID() const;
  // Both values as one consistent pair; tradingDay has room for 9 bytes.
  void Get(char* tradingDay, int32_t* dataCenterId) const;

  // A successful login's values: when either differs from the record, both are taken
  // (the trading day cut to 8 characters) and the file is rewritten. True when they
  // changed.
  bool Update(const char* tradingDay, int32_t dataCenterId);

  // The communication phase of a trading day: its day number (cut to 16 bits). False,
  // with a line on standard output, when the text is not eight digits of a real date.
  static bool TradingDayPhase(const char* tradingDay, uint16_t* phase);
  // The same, quietly.
  static bool DayPhaseOf(const char* tradingDay, uint16_t* phase);

  const std::string& GetFilePath() const { return m_FilePath; }
  int32_t GetValidFlag() const;

 private:
  void Load();
  bool SaveLocked();
  // Publishes day (8 characters at most) as the current trading day. Caller holds m_Lock.
  void SetTradingDayLocked(const char* day);

  std::string m_FilePath;
  mutable CMutex m_Lock;  // guards the members below and the file writes
  int32_t m_nValidFlag;
  int32_t m_nDataCenterID;
  const char* m_pTradingDay;  // points into m_TradingDays
  // Every trading-day text handed out, each kept for the record's life; a value seen
  // before is reused, so this grows by one entry per distinct trading day.
  std::deque<std::string> m_TradingDays;
};

}  // namespace tavir_wux
