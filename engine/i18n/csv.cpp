/*
 * Reads records by moving one position through the reader's own copy of the text, a character at a
 * time, with a flag for being inside quotes. csv_read_all repeats this until the text ends.
 * csv_text_problem makes two passes of its own, over the bytes and then over the quotes, and its
 * quote rules must stay in step with read_line. c_unescape is a separate step, which read_line
 * does not apply to its fields.
 */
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
    // A quote after other text is an ordinary character: ab"c stays ab"c. Text after a closing
    // quote is appended, so "a"b gives ab.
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
  // Also reached when the text runs out: a last line of a, gives "a" and an empty field, and an
  // unclosed quote gives what was gathered so far.
  fields.push_back(std::move(field));
  return fields;
}

namespace {

// The length of the UTF-8 sequence at `at`, or 0 when it is not one (overlong forms and
// surrogates included).
std::size_t utf8_sequence_length(std::string_view text, std::size_t at) {
  // char may be signed, so the bytes are compared as unsigned.
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  // The range allowed for the second byte. It is narrowed below to rule out overlong forms (E0,
  // F0), surrogates (ED) and code points above U+10FFFF (F4).
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // Checked before the following bytes are looked at: a sequence cut off by the end of the text is
  // not valid.
  if (at + length > text.size()) return 0;
  if (byte(at + 1) < low || byte(at + 1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) return 0;
  }
  return length;
}

}  // namespace

std::optional<CsvProblem> csv_text_problem(std::string_view text) {
  if (text.empty() || text == kByteOrderMark) return CsvProblem{1, "empty"};
  int line = 1;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = utf8_sequence_length(text, at);
    if (length == 0) return CsvProblem{line, "not UTF-8 text"};
    // Line breaks inside quotes count too, so the number is a line of the text, not a record.
    if (text[at] == '\n') ++line;
    at += length;
  }
  // Quotes as the reader takes them: one opens a field only at the field's start.
  line = 1;
  int opened_on = 0;
  bool quoted = false;
  bool field_start = true;
  const std::size_t first = text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
  for (std::size_t at = first; at < text.size(); ++at) {
    const char c = text[at];
    if (quoted) {
      if (c == '"') {
        if (at + 1 < text.size() && text[at + 1] == '"') {
          ++at;
        } else {
          quoted = false;
        }
      }
    } else if (c == '"' && field_start) {
      quoted = true;
      opened_on = line;
    }
    field_start = !quoted && (c == ',' || c == '\n');
    if (c == '\n') ++line;
  }
  if (quoted) return CsvProblem{opened_on, "a quoted field is never closed"};
  return std::nullopt;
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
    // Zero marks an unknown escape: the backslash is copied here and the next turn copies the
    // character after it. A known escape skips both, so two backslashes and an n give one
    // backslash and an n, not a line break.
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
