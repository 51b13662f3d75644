/*
 * Tests CCSVParser one line at a time. ParseAll pulls tokens with GetNextToken until it returns
 * null, then reads the end state, and each case compares the token list and state with what it
 * expects. The fixture's ReportRecorder collects the report texts the parser produces, so a case
 * can count them. The Lines test clears it before each case because the fixture is built once per
 * test. The cases cover quoting, doubled quotes, line breaks that end the line, the two error
 * states and the 2048-character token limit.
 */
#include "datastruct/CSVParser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ReportRecorder.h"

using namespace tavir_wux;

namespace {

// The tokens handed out before the parser stopped, and the state it ended in: CSV_END,
// CSV_UNCLOSED or CSV_BAD_SEPARATOR.
struct Parsed {
  std::vector<std::string> tokens;
  int state;
};

Parsed ParseAll(const std::string& line) {
  // The parser reads straight from line's characters, and line lasts for the whole call.
  CCSVParser parser(line.c_str());
  Parsed result;
  // Each token is copied into a string at once, so the test does not depend on a token pointer
  // staying valid after the next call.
  while (const char* token = parser.GetNextToken()) {
    result.tokens.push_back(token);
  }
  // Only the state tells a clean end from an error, because an unclosed quote or a bad separator
  // also ends with null; the tokens handed out before it are kept.
  result.state = parser.GetState();
  // Once it has returned null it stays finished.
  EXPECT_EQ(parser.GetNextToken(), nullptr);
  return result;
}

class CSVParserTest : public ::testing::Test {
 protected:
  wuxtest::ReportRecorder sink;
};

}  // namespace

TEST_F(CSVParserTest, Lines) {
  struct Case {
    std::string line;
    std::vector<std::string> tokens;
    int state;
  } cases[] = {
      {"", {""}, CCSVParser::CSV_END},
      {"a,b", {"a", "b"}, CCSVParser::CSV_END},
      {"a,", {"a", ""}, CCSVParser::CSV_END},
      {",", {"", ""}, CCSVParser::CSV_END},
      {" a , b ", {" a ", " b "}, CCSVParser::CSV_END},
      {"\"x,y\",\"say \"\"hi\"\"\",z", {"x,y", "say \"hi\"", "z"}, CCSVParser::CSV_END},
      {"\"\"", {""}, CCSVParser::CSV_END},
      {"\"\"\"\"", {"\""}, CCSVParser::CSV_END},
      {"a,b\r\nc,d", {"a", "b"}, CCSVParser::CSV_END},
      {"a\nb", {"a"}, CCSVParser::CSV_END},
      {"1,20240102,7\r", {"1", "20240102", "7"}, CCSVParser::CSV_END},
      {"\"open", {}, CCSVParser::CSV_UNCLOSED},
      {"a,\"open, still\r\"", {"a"}, CCSVParser::CSV_UNCLOSED},
      {"\"q\"x,b", {}, CCSVParser::CSV_BAD_SEPARATOR},
      {"a,\"q\" ,b", {"a"}, CCSVParser::CSV_BAD_SEPARATOR},
  };
  // Example: "a,\"q\" ,b" gives "a"; then the blank after the closing quote is not a separator, so
  // parsing stops with CSV_BAD_SEPARATOR and exactly one report.
  for (const Case& c : cases) {
    sink.Clear();
    Parsed got = ParseAll(c.line);
    EXPECT_EQ(got.tokens, c.tokens) << c.line;
    EXPECT_EQ(got.state, c.state) << c.line;
    // Only a bad separator is reported.
    EXPECT_EQ(sink.Texts().size(), c.state == CCSVParser::CSV_BAD_SEPARATOR ? 1u : 0u) << c.line;
  }
}

// 2048 characters is the longest token taken, bare or quoted.
TEST_F(CSVParserTest, TokensUpTo2048Characters) {
  std::string exact(2048, 'x');
  Parsed got = ParseAll(exact + ",y");
  ASSERT_EQ(got.tokens.size(), 2u);
  EXPECT_EQ(got.tokens[0], exact);
  EXPECT_TRUE(sink.Texts().empty());

  got = ParseAll("\"" + exact + "\"");
  ASSERT_EQ(got.tokens.size(), 1u);
  EXPECT_EQ(got.tokens[0], exact);

  // 2049 bare characters give no token and a bad-separator state, with one report naming the
  // limit.
  got = ParseAll(exact + "x");
  EXPECT_TRUE(got.tokens.empty());
  EXPECT_EQ(got.state, CCSVParser::CSV_BAD_SEPARATOR);
  ASSERT_EQ(sink.Texts().size(), 1u);
  EXPECT_EQ(sink.Texts()[0],
            "wux_frame 3 CCSVParser::tavir_wux::CCSVParser::GetNextToken, content too long. max support len [2048]");

  // A quoted token that is still open after 2048 characters counts as unclosed.
  sink.Clear();
  got = ParseAll("\"" + exact + "x\"");
  EXPECT_TRUE(got.tokens.empty());
  EXPECT_EQ(got.state, CCSVParser::CSV_UNCLOSED);
  EXPECT_TRUE(sink.Texts().empty());
}
