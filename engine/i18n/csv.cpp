#include "engine/i18n/csv.h"

namespace engine {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

CsvReader::CsvReader(std::string_view text) : text_(text) {
  if (text_.compare(0, kByteOrderMark.size(), kByteOrderMark) == 0) {
    position_ = kByteOrderMark.size();
  }
}

std::vector<std::string> CsvReader::read_line() {
  std::vector<std::string> fields;
  if (at_end()) return fields;
  std::string field;
  bool quoted = false;
  while (position_ < text_.size()) {
    const char c = text_[position_++];
    if (quoted) {
      if (c == '"') {
        if (position_ < text_.size() && text_[position_] == '"') {
          field += '"';
          ++position_;
        } else {
          quoted = false;
        }
      } else if (c == '\r' && position_ < text_.size() && text_[position_] == '\n') {
        // the "\n" that follows is kept on the next turn
      } else {
        field += c;
      }
      continue;
    }
    if (c == '"' && field.empty()) {
      quoted = true;
    } else if (c == ',') {
      fields.push_back(std::move(field));
      field.clear();
    } else if (c == '\n') {
      break;
    } else if (c == '\r' && position_ < text_.size() && text_[position_] == '\n') {
      ++position_;
      break;
    } else {
      field += c;
    }
  }
  fields.push_back(std::move(field));
  return fields;
}

std::vector<std::vector<std::string>> csv_read_all(std::string_view text) {
  std::vector<std::vector<std::string>> records;
  CsvReader reader(text);
  while (!reader.at_end()) records.push_back(reader.read_line());
  return records;
}

std::string c_unescape(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\' || i + 1 == text.size()) {
      result += text[i];
      continue;
    }
    const char next = text[i + 1];
    char resolved = 0;
    switch (next) {
      case 'n':
        resolved = '\n';
        break;
      case 't':
        resolved = '\t';
        break;
      case 'r':
        resolved = '\r';
        break;
      case 'a':
        resolved = '\a';
        break;
      case 'b':
        resolved = '\b';
        break;
      case 'f':
        resolved = '\f';
        break;
      case 'v':
        resolved = '\v';
        break;
      case '\\':
        resolved = '\\';
        break;
      case '"':
        resolved = '"';
        break;
      case '\'':
        resolved = '\'';
        break;
      case '?':
        resolved = '?';
        break;
      default:
        break;
    }
    if (resolved == 0) {
      result += text[i];
      continue;
    }
    result += resolved;
    ++i;
  }
  return result;
}

}  // namespace engine
