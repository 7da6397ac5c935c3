/*
 * Checks the CSV code with tables of cases, where a row pairs a text with the records, or the
 * first problem, it must give. The same grammar is seen from three sides: csv_read_all reads a
 * whole text, CsvReader goes one record at a time, and csv_text_problem only judges. Backslash
 * escapes belong to a separate step, c_unescape, because the reader hands them on as written.
 */
#include "engine/i18n/csv.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Records = std::vector<std::vector<std::string>>;

TEST(CsvReader, ReadsRecordsAsTranslationFilesWriteThem) {
  struct Case {
    const char* name;
    std::string text;
    Records expected;
  };
  // A line break inside quotes stays in its field, and \r\n there becomes a plain \n. An empty
  // line is a record with one empty field, while an empty text, or one holding just a byte order
  // mark, gives no records.
  const Case cases[] = {
      {"plain", "key,en\nc001,Apple\n", {{"key", "en"}, {"c001", "Apple"}}},
      {"no final newline", "a,b", {{"a", "b"}}},
      {"crlf", "key,en\r\nc001,Apple\r\n", {{"key", "en"}, {"c001", "Apple"}}},
      {"byte order mark", "\xEF\xBB\xBFkey,en\n", {{"key", "en"}}},
      {"quoted comma", "c001,\"Apple, red\"\n", {{"c001", "Apple, red"}}},
      {"doubled quote", "c001,\"say \"\"hi\"\"\"\n", {{"c001", "say \"hi\""}}},
      {"newline in quotes", "c001,\"two\nlines\",x\n", {{"c001", "two\nlines", "x"}}},
      {"crlf in quotes", "c001,\"two\r\nlines\"\r\n", {{"c001", "two\nlines"}}},
      {"empty fields", ",,\n", {{"", "", ""}}},
      {"empty quoted field", "\"\",a\n", {{"", "a"}}},
      {"empty line", "a\n\nb\n", {{"a"}, {""}, {"b"}}},
      {"quote inside a plain field", "say \"hi\",x\n", {{"say \"hi\"", "x"}}},
      {"escapes stay as written", "c001,Apple\\nTree\n", {{"c001", "Apple\\nTree"}}},
      {"nothing", "", {}},
      {"only a mark", "\xEF\xBB\xBF", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine::csv_read_all(c.text), c.expected) << c.name;
  }
}

TEST(CsvTextProblem, NamesTheFirstProblemAndItsLine) {
  using engine::CsvProblem;
  struct Case {
    const char* name;
    std::string text;
    std::optional<CsvProblem> expected;
  };
  const std::string never_closed = "a quoted field is never closed";
  const Case cases[] = {
      {"plain", "key,en\nc001,Apple\n", std::nullopt},
      {"quotes, doubled quotes and lines in quotes", "key,en\nc001,\"a \"\"b\"\"\nc\"\n",
       std::nullopt},
      {"a quote inside a plain field", "key,en\nc001,say \"hi\n", std::nullopt},
      {"a mark and a quoted title", "\xEF\xBB\xBF\"key\",en\n", std::nullopt},
      {"other scripts", "key,zh_CN\nc001,苹果 🍎\n", std::nullopt},
      {"nothing", "", CsvProblem{1, "empty"}},
      {"only a mark", "\xEF\xBB\xBF", CsvProblem{1, "empty"}},
      {"a quote never closed", "key,en\nc001,\"Apple\nc002,Pear\n", CsvProblem{2, never_closed}},
      {"a closed quote and a lone one", "key,en\nc001,\"A\"\n\"c002,Pear",
       CsvProblem{3, never_closed}},
      {"a stray byte",
       "key,en\nc001,Apple\nc002,P\xFF"
       "ar\n",
       CsvProblem{3, "not UTF-8 text"}},
      {"a cut sequence at the end", "key,en\nc001,\xE8\x8B", CsvProblem{2, "not UTF-8 text"}},
      {"an overlong slash", "key,en\n\xC0\xAF\n", CsvProblem{2, "not UTF-8 text"}},
      {"a surrogate", "key,en\n\xED\xA0\x80\n", CsvProblem{2, "not UTF-8 text"}},
      {"past the last code point", "\xF4\x90\x80\x80", CsvProblem{1, "not UTF-8 text"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine::csv_text_problem(c.text), c.expected) << c.name;
  }
}

TEST(CsvReader, ReadsOneLineAtATime) {
  engine::CsvReader reader("key,en\n\"a\nb\",c\n");
  EXPECT_FALSE(reader.at_end());
  EXPECT_EQ(reader.read_line(), (std::vector<std::string>{"key", "en"}));
  // One call can span two lines of text, since the break lies inside quotes.
  EXPECT_EQ(reader.read_line(), (std::vector<std::string>{"a\nb", "c"}));
  EXPECT_TRUE(reader.at_end());
  EXPECT_TRUE(reader.read_line().empty());
}

TEST(CUnescape, ResolvesTheEscapesOfTranslationTexts) {
  struct Case {
    std::string written;
    std::string resolved;
  };
  // Pairs resolve from left to right, so a backslash used up by the one before it cannot start a
  // new escape. An unknown pair or a lone backslash at the end keeps its backslash.
  const Case cases[] = {
      {"Apple\\nTree", "Apple\nTree"},
      {"a\\tb", "a\tb"},
      {"back\\\\slash", "back\\slash"},
      {"\\\"quoted\\\"", "\"quoted\""},
      {"it\\'s", "it's"},
      {"\\\\n", "\\n"},  // an escaped backslash followed by n
      {"unknown \\q", "unknown \\q"},
      {"ends with \\", "ends with \\"},
      {"plain", "plain"},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine::c_unescape(c.written), c.resolved) << c.written;
  }
}

}  // namespace
