/*
 * Builds one character table per process from the configured characters, row starts and row steps,
 * and converts a password by passing each of its characters through table rows chosen by the bytes
 * of the user id. The constructor lays out every row, checks that each entry is printable and that
 * the entries add up to the configured checksum, and zeroes the first entry when either check
 * fails. InitPasswordConvertRule and ConvertPassword share the one rule that ProcessRule builds on
 * its first call. Convert checks its input before touching the table: readiness, empty or overlong
 * texts, the password type, and non-printable password bytes.
 */
#include "vimboapi/zenquserapi/PasswordConvert.h"

namespace tavir_wux {

namespace {

#ifdef WUX_PASSWORD_CONVERT_CONFIG
#include WUX_PASSWORD_CONVERT_CONFIG
#else
#include "vimboapi/zenquserapi/PasswordConvertConfig.inc"
#endif

const char FIRST_PRINTABLE = 0x21;
const char LAST_PRINTABLE = 0x7E;

// Compile-time proof that the configured characters hold exactly CHARACTER_COUNT bytes, end in a
// NUL there, and use each byte of 0x21..0x7E once. seen is indexed by c - 0x21, so a repeated byte
// or one outside the range fails.
constexpr bool IsEachPrintableOnce(const char* characters, int count) {
  if (count != CPasswordConvertRule::CHARACTER_COUNT || characters[count] != '\0') {
    return false;
  }
  bool seen[CPasswordConvertRule::CHARACTER_COUNT] = {};
  for (int i = 0; i < count; ++i) {
    const char c = characters[i];
    if (c < FIRST_PRINTABLE || c > LAST_PRINTABLE || seen[c - FIRST_PRINTABLE]) {
      return false;
    }
    seen[c - FIRST_PRINTABLE] = true;
  }
  return true;
}

// sizeof counts the literal's NUL, so subtracting one gives the text length that the check
// compares with CHARACTER_COUNT.
static_assert(IsEachPrintableOnce(PASSWORD_CHARACTERS,
                                  static_cast<int>(sizeof(PASSWORD_CHARACTERS)) - 1),
              "the password characters must hold each of 0x21..0x7E once");
static_assert(sizeof(PASSWORD_ROW_STARTS) / sizeof(PASSWORD_ROW_STARTS[0]) ==
                  CPasswordConvertRule::ROW_COUNT,
              "one start per row");
static_assert(sizeof(PASSWORD_ROW_STEPS) / sizeof(PASSWORD_ROW_STEPS[0]) ==
                  CPasswordConvertRule::ROW_COUNT,
              "one step per row");

// The messages, GBK-encoded.
const char ERROR_NOT_INITIALISED[] =  // "the conversion rules are not initialised"
    "\xC3\xDC\xC2\xEB\xD7\xAA\xBB\xBB\xB9\xE6\xD4\xF2\xCE\xB4\xBD\xF8\xD0\xD0\xB3\xF5\xCA\xBC"
    "\xBB\xAF";
const char ERROR_EMPTY[] =  // "user id or password empty"
    "\xBF\xCD\xBB\xA7\xBA\xC5\xBB\xF2\xC3\xDC\xC2\xEB\xC3\xF7\xCE\xC4\xCE\xAA\xBF\xD5";
const char ERROR_TOO_LONG[] =  // "user id or password too long"
    "\xBF\xCD\xBB\xA7\xBA\xC5\xBB\xF2\xC3\xDC\xC2\xEB\xC3\xF7\xCE\xC4\xCC\xAB\xB3\xA4";
const char ERROR_TYPE[] =  // "wrong password type"
    "\xC3\xDC\xC2\xEB\xC0\xE0\xD0\xCD\xB4\xED\xCE\xF3";
const char ERROR_NOT_PRINTABLE[] =  // "a password holds printable characters only"
    "\xBF\xCD\xBB\xA7\xC3\xDC\xC2\xEB\xD6\xBB\xC4\xDC\xB0\xFC\xBA\xAC\xBF\xC9\xBC\xFB\xD7\xD6"
    "\xB7\xFB";

bool IsPrintable(unsigned char c) {
  return c >= FIRST_PRINTABLE && c <= LAST_PRINTABLE;
}

// A decimal digit selects its own row; any other byte its value (0..255) modulo 10.
int RowOf(unsigned char keyByte) {
  // A digit key byte picks the row of the same number, whatever ROW_COUNT is.
  if (keyByte >= '0' && keyByte <= '9') {
    return keyByte - '0';
  }
  return keyByte % CPasswordConvertRule::ROW_COUNT;
}

}  // namespace

// Euclid's algorithm. Gcd(4, 6) runs through (6, 4), (4, 2) and (2, 0), and returns 2.
unsigned int Gcd(unsigned int a, unsigned int b) {
  while (b != 0) {
    const unsigned int rest = a % b;
    a = b;
    b = rest;
  }
  return a;
}

unsigned int Lcm(unsigned int a, unsigned int b) {
  const unsigned int divisor = Gcd(a, b);
  // Both 0: the divisor is 0 too.
  if (divisor == 0) {
    return 0;
  }
  // Divides before multiplying to keep the intermediate value small. For example, Lcm(4, 6) is 4 /
  // 2 * 6 = 12.
  return a / divisor * b;
}

CPasswordConvertRule::CPasswordConvertRule(const char* characters, const int* starts,
                                           const int* steps, int checksum) {
  long long sum = 0;
  bool printable = true;
  for (int row = 0; row < ROW_COUNT; ++row) {
    for (int column = 0; column < CHARACTER_COUNT; ++column) {
      // Wide and never negative, whatever the configured numbers.
      long long at = (static_cast<long long>(starts[row]) +
                      static_cast<long long>(column) * steps[row]) %
                     CHARACTER_COUNT;
      if (at < 0) {
        at += CHARACTER_COUNT;
      }
      m_Table[row][column] = static_cast<unsigned char>(characters[at]);
      sum += m_Table[row][column];
      // An entry outside the printable range could not be converted again.
      printable = printable && IsPrintable(m_Table[row][column]);
    }
  }
  if (!printable || sum != checksum) {
    m_Table[0][0] = 0;
  }
}

bool CPasswordConvertRule::Convert(const std::string& userId, const std::string& password,
                                   unsigned int passwordType, std::string& converted,
                                   std::string& error) const {
  converted.clear();
  error.clear();
  if (!IsReady()) {
    error = ERROR_NOT_INITIALISED;
    return false;
  }
  if (userId.empty() || password.empty()) {
    error = ERROR_EMPTY;
    return false;
  }
  // These bounds also keep the Lcm below small enough for the unsigned arithmetic.
  if (userId.size() > MAX_TEXT_LENGTH || password.size() > MAX_TEXT_LENGTH) {
    error = ERROR_TOO_LONG;
    return false;
  }
  if (passwordType >= PASSWORD_TYPE_COUNT) {
    error = ERROR_TYPE;
    return false;
  }
  for (char c : password) {
    if (!IsPrintable(static_cast<unsigned char>(c))) {
      error = ERROR_NOT_PRINTABLE;
      return false;
    }
  }
  const unsigned int keyLength = static_cast<unsigned int>(userId.size());
  const unsigned int length = static_cast<unsigned int>(password.size());
  std::string text = password;
  // Each position is replaced once for every key byte that falls on it, in turn.
  const unsigned int steps = Lcm(keyLength, length);
  for (unsigned int i = 0; i < steps; ++i) {
    const int row = RowOf(static_cast<unsigned char>(userId[i % keyLength]));
    char& c = text[i % length];
    // The password bytes were checked to be printable, and each step writes a table entry back, so
    // c - FIRST_PRINTABLE indexes a column of the row.
    c = static_cast<char>(m_Table[row][static_cast<unsigned char>(c) - FIRST_PRINTABLE]);
  }
  converted = text;
  return true;
}

namespace {

// The function-local static is built once, and C++ makes concurrent first callers wait for that
// build.
const CPasswordConvertRule& ProcessRule() {
  // Built by the first caller; others wait for the complete table (static initialisation).
  static const CPasswordConvertRule rule(PASSWORD_CHARACTERS, PASSWORD_ROW_STARTS,
                                         PASSWORD_ROW_STEPS, PASSWORD_CHECKSUM);
  return rule;
}

}  // namespace

bool InitPasswordConvertRule() {
  return ProcessRule().IsReady();
}

bool ConvertPassword(const std::string& userId, const std::string& password,
                     unsigned int passwordType, std::string& converted, std::string& error) {
  return ProcessRule().Convert(userId, password, passwordType, converted, error);
}

}  // namespace tavir_wux
