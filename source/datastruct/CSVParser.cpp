/*
 * Splits one line into tokens by walking it a character at a time with a one-character look-ahead,
 * so a doubled quote inside a quoted token can be told apart from the closing quote. Each
 * GetNextToken call copies one token into the parser's own buffer and sets the state that decides
 * whether later calls return anything.
 */
#include "datastruct/CSVParser.h"

#include "event/EventMonitor.h"

namespace tavir_wux {

CCSVParser::CCSVParser(const char* line) : m_nState(CSV_MORE), m_pLine(line ? line : ""), m_nPosition(0) {
  m_Token[0] = '\0';
  m_cCurrent = CharAt(0);
  // The look-ahead reads position 1 only when position 0 is not the end, so an empty line is never
  // read past its NUL.
  m_cNext = m_cCurrent == 0 ? 0 : CharAt(1);
}

char CCSVParser::CharAt(int position) const {
  char c = m_pLine[position];
  return (c == '\r' || c == '\n') ? 0 : c;
}

void CCSVParser::Advance() {
  if (m_cCurrent == 0) {
    return;
  }
  ++m_nPosition;
  m_cCurrent = m_cNext;
  m_cNext = m_cCurrent == 0 ? 0 : CharAt(m_nPosition + 1);
}

const char* CCSVParser::GetNextToken() {
  if (m_nState != CSV_MORE) {
    return nullptr;
  }
  int length = 0;
  if (m_cCurrent == '"') {
    Advance();
    while (m_cCurrent != 0 && length < MAX_TOKEN_LENGTH) {
      if (m_cCurrent == '"') {
        if (m_cNext != '"') {
          break;
        }
        Advance();  // a doubled quote stands for one
      }
      m_Token[length++] = m_cCurrent;
      Advance();
    }
    m_Token[length] = '\0';
    if (m_cCurrent != '"') {
      m_nState = CSV_UNCLOSED;
      return nullptr;
    }
    Advance();
  } else {
    // An unquoted token runs to a comma or the end of the line. The line "a," gives "a", then an
    // empty token with CSV_END; a token cut at MAX_TOKEN_LENGTH leaves a character that gives
    // CSV_BAD_SEPARATOR.
    while (m_cCurrent != ',' && m_cCurrent != 0 && length < MAX_TOKEN_LENGTH) {
      m_Token[length++] = m_cCurrent;
      Advance();
    }
    m_Token[length] = '\0';
  }

  if (m_cCurrent == ',') {
    m_nState = CSV_MORE;
    Advance();
    return m_Token;
  }
  if (m_cCurrent == 0) {
    m_nState = CSV_END;
    return m_Token;
  }
  m_nState = CSV_BAD_SEPARATOR;
  CEventMonitor::ReportEvent(LOG_ERROR, "wux_frame", "CCSVParser::%s, content too long. max support len [%d]",
                             "tavir_wux::CCSVParser::GetNextToken", MAX_TOKEN_LENGTH);
  return nullptr;
}

}  // namespace tavir_wux
