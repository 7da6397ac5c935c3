// Comma-separated text, read one record at a time, as translation files and mods use it.
//
// A field may be quoted with double quotes; inside quotes a doubled quote stands for one, and
// commas and line breaks belong to the field. Lines end with "\n" or "\r\n" (a CRLF inside
// quotes becomes "\n"). A UTF-8 byte order mark at the very start is skipped.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class CsvReader {
 public:
  explicit CsvReader(std::string_view text);

  // True when every record has been read.
  bool at_end() const { return position_ >= text_.size(); }

  // The fields of the next record; an empty line gives one empty field, and the end of the
  // text gives no field at all.
  std::vector<std::string> read_line();

 private:
  std::string text_;
  std::size_t position_ = 0;
};

// What makes a whole text unfit to be read as intended, and the line (from 1) where it shows.
struct CsvProblem {
  int line = 1;
  std::string what;
  bool operator==(const CsvProblem&) const = default;
};

// The first problem of a text: empty; bytes that are not UTF-8; a quoted field that never
// closes (the line it opens on). None when there is none. The reader itself reads any text.
std::optional<CsvProblem> csv_text_problem(std::string_view text);

// Every record of a whole text.
std::vector<std::vector<std::string>> csv_read_all(std::string_view text);

// Resolves C-style escapes as translation files write them: \n \t \r \a \b \f \v \\ \" \'
// and \?. An unknown escape, or a backslash at the end, stays as written.
std::string c_unescape(std::string_view text);

}  // namespace engine
