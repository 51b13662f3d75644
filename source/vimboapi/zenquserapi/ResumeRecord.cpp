/*
 * Keeps a small resume record file, named from flowPath, apiKind and suffix, that holds one line
 * with the valid flag, the trading day and the data centre ID. The constructor loads the file and
 * writes the defaults back when the file is missing or malformed; Update saves only when the pair
 * changes. Every field is read and written under m_Lock, and each method ending in Locked expects
 * that lock to be held. Each trading day text is kept in m_TradingDays, and m_pTradingDay points
 * at the kept copy. The static helpers turn an eight-digit real date into its 16-bit day number,
 * which serves as a topic phase.
 */
#include "vimboapi/zenquserapi/ResumeRecord.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "datastruct/CSVParser.h"
#include "datastruct/DateUtil.h"
#include "datastruct/OpenFile.h"

namespace tavir_wux {

namespace {

const int kTradingDayLength = 8;
const int kReadLimit = 99;

// The first 8 characters of a text that may lack its NUL within 9 bytes.
std::string CutTradingDay(const char* day) {
  if (day == nullptr) {
    return std::string();
  }
  size_t n = 0;
  // Stops at eight bytes or at a NUL, so a 9-byte field without a NUL is never read past its end.
  while (n < static_cast<size_t>(kTradingDayLength) && day[n] != 0) {
    ++n;
  }
  return std::string(day, n);
}

// The day number (cut to 16 bits) of day when it is eight digits of a real date.
bool DayPhase(const std::string& day, uint16_t* phase) {
  // Only an eight-character all-digit text passes; "1234567" fails on its size.
  bool digits = day.size() == static_cast<size_t>(kTradingDayLength);
  for (char c : day) {
    digits = digits && c >= '0' && c <= '9';
  }
  if (!digits) {
    return false;
  }
  int year = std::atoi(day.substr(0, 4).c_str());
  int month = std::atoi(day.substr(4, 2).c_str());
  int dayOfMonth = std::atoi(day.substr(6, 2).c_str());
  // Day numbers count from 1980, so earlier years give no phase.
  if (year < 1980 || month < 1 || month > 12) {
    return false;
  }
  // DaysInMonth rejects day 31 of a 30-day month, for example.
  if (dayOfMonth < 1 || dayOfMonth > DaysInMonth(year, month)) {
    return false;
  }
  *phase = static_cast<uint16_t>(DateToDays(day.c_str()));
  return true;
}

}  // namespace

CResumeRecord::CResumeRecord(const char* flowPath, const char* apiKind, const char* suffix)
    : m_nValidFlag(1), m_nDataCenterID(0), m_pTradingDay(nullptr) {
  std::string path = flowPath == nullptr ? "" : flowPath;
  // A backslash is added as the separator when missing. An empty path stays empty, which leaves
  // the file name relative.
  if (!path.empty() && path.back() != '\\') {
    path += '\\';
  }
  m_FilePath = path + (apiKind == nullptr ? "" : apiKind) + (suffix == nullptr ? "" : suffix);
  // The lock is held during Load, because SetTradingDayLocked and SaveLocked expect it.
  CLockGuard guard(&m_Lock);
  SetTradingDayLocked("");
  Load();
}

void CResumeRecord::Load() {
  bool valid = false;
  FILE* file = OpenFileNormalized(m_FilePath.c_str(), "rb");
  if (file != nullptr) {
    char buffer[kReadLimit + 1];
    std::memset(buffer, 0, sizeof(buffer));
    // Reads at most 99 bytes into a zeroed buffer with one spare byte, so the parser always meets
    // a NUL.
    size_t read = std::fread(buffer, 1, kReadLimit, file);
    std::fclose(file);
    if (read > 0) {
      CCSVParser parser(buffer);
      int tokens = 0;
      int32_t flag = 0;
      int32_t dataCenter = 0;
      std::string day;
      for (const char* token = parser.GetNextToken(); token != nullptr; token = parser.GetNextToken()) {
        if (tokens == 0) {
          flag = static_cast<int32_t>(std::atoi(token));
        } else if (tokens == 1) {
          day = CutTradingDay(token);
        } else if (tokens == 2) {
          dataCenter = static_cast<int32_t>(std::atoi(token));
        }
        ++tokens;
      }
      // Only exactly three tokens with a flag of 1 are accepted; anything else falls through to
      // the defaults below.
      if (tokens == 3 && flag == 1) {
        valid = true;
        m_nValidFlag = flag;
        m_nDataCenterID = dataCenter;
        SetTradingDayLocked(day.c_str());
      }
    }
  }
  if (!valid) {
    m_nValidFlag = 1;
    m_nDataCenterID = 0;
    SetTradingDayLocked("");
    // Fails quietly while the flow directory does not exist yet.
    SaveLocked();
  }
}

bool CResumeRecord::Save() {
  CLockGuard guard(&m_Lock);
  return SaveLocked();
}

bool CResumeRecord::SaveLocked() {
  FILE* file = OpenFileNormalized(m_FilePath.c_str(), "wb");
  if (file == nullptr) {
    return false;
  }
  // With the defaults, the line written is "1,,0".
  int written = std::fprintf(file, "%d,%s,%d\n", m_nValidFlag, m_pTradingDay, m_nDataCenterID);
  bool closed = std::fclose(file) == 0;
  // Success needs both a written line and a clean close, because fclose flushes the buffered text.
  return written > 0 && closed;
}

void CResumeRecord::SetTradingDayLocked(const char* day) {
  std::string text = CutTradingDay(day);
  // An equal text reuses its stored copy, so repeated updates with the same days do not grow the
  // list.
  for (const std::string& known : m_TradingDays) {
    if (known == text) {
      m_pTradingDay = known.c_str();
      return;
    }
  }
  m_TradingDays.push_back(text);
  m_pTradingDay = m_TradingDays.back().c_str();
}

const char* CResumeRecord::GetTradingDay() const {
  CLockGuard guard(&m_Lock);
  return m_pTradingDay;
}

int32_t CResumeRecord::GetDataCenterID() const {
  CLockGuard guard(&m_Lock);
  return m_nDataCenterID;
}

int32_t CResumeRecord::GetValidFlag() const {
  CLockGuard guard(&m_Lock);
  return m_nValidFlag;
}

void CResumeRecord::Get(char* tradingDay, int32_t* dataCenterId) const {
  CLockGuard guard(&m_Lock);
  std::memset(tradingDay, 0, kTradingDayLength + 1);
  // tradingDay must hold 9 bytes: it is zeroed first and gets at most 8 copied bytes, so it always
  // ends in a NUL.
  std::strncpy(tradingDay, m_pTradingDay, kTradingDayLength);
  *dataCenterId = m_nDataCenterID;
}

bool CResumeRecord::Update(const char* tradingDay, int32_t dataCenterId) {
  std::string day = CutTradingDay(tradingDay);
  CLockGuard guard(&m_Lock);
  // An unchanged pair writes nothing and returns false.
  if (day == m_pTradingDay && dataCenterId == m_nDataCenterID) {
    return false;
  }
  SetTradingDayLocked(day.c_str());
  m_nDataCenterID = dataCenterId;
  SaveLocked();
  return true;
}

// Unlike DayPhaseOf, this prints a warning when the text is not a date.
bool CResumeRecord::TradingDayPhase(const char* tradingDay, uint16_t* phase) {
  std::string day = CutTradingDay(tradingDay);
  if (DayPhase(day, phase)) {
    return true;
  }
  std::printf("Warning: trading day [%s] is not a date, topic phases kept.\n", day.c_str());
  std::fflush(stdout);
  return false;
}

bool CResumeRecord::DayPhaseOf(const char* tradingDay, uint16_t* phase) {
  return DayPhase(CutTradingDay(tradingDay), phase);
}

}  // namespace tavir_wux
