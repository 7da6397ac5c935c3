// Comma-separated text, read one record at a time, as translation files and mods use it.
//
// A field may be quoted with double quotes; inside quotes a doubled quote stands for one, and
// commas and line breaks belong to the field. Lines end with "\n" or "\r\n" (a CRLF inside
// quotes becomes "\n"). A UTF-8 byte order mark at the very start is skipped.
#pragma once

#include <cstddef>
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

// Every record of a whole text.
std::vector<std::vector<std::string>> csv_read_all(std::string_view text);

// Resolves C-style escapes as translation files write them: \n \t \r \a \b \f \v \\ \" \'
// and \?. An unknown escape, or a backslash at the end, stays as written.
std::string c_unescape(std::string_view text);

}  // namespace engine
