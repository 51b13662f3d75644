// One thread at a time per parser. Splits one line of comma-separated values into
// tokens, with double-quote quoting. The line is not copied: the caller keeps it alive
// while parsing. A parser does not reset; a new line needs a new parser.
#pragma once

namespace tavir_wux {

class CCSVParser {
 public:
  enum {
    CSV_MORE = 1,          // more tokens may follow
    CSV_END = 2,           // the last token of the line has been returned
    CSV_UNCLOSED = 3,      // a quoted token had no closing quote
    CSV_BAD_SEPARATOR = 4, // a token was followed by neither a comma nor the end of the line
  };
  static const int MAX_TOKEN_LENGTH = 2048;

  explicit CCSVParser(const char* line);
  virtual ~CCSVParser() = default;

  // The next token (valid until the next call) or null at the end of the line and on
  // errors. The line ends at the first NUL, CR or LF.
  const char* GetNextToken();

  int GetState() const { return m_nState; }

 private:
  void Advance();
  char CharAt(int position) const;

  int m_nState;
  const char* m_pLine;  // not owned
  char m_Token[MAX_TOKEN_LENGTH + 1];
  int m_nPosition;
  char m_cCurrent;  // 0 at the end of the line
  char m_cNext;     // look-ahead; 0 at the end of the line
};

}  // namespace tavir_wux
