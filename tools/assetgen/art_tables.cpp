/*
 * Turns the CSV texts for card types, cards and hats into tables of checked rows. Each parser
 * gives for_each_row its expected header and a lambda that checks one line's cells, then either
 * appends a row or records an error and drops the line. Errors collect in the table instead of
 * stopping the parse, so one run reports the faults of many lines. Duplicate keys are looked for
 * last, over the rows that were accepted. The cells are views into the caller's text, so whatever
 * a row keeps is copied or converted.
 */
#include "tools/assetgen/art_tables.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

namespace assetgen {

namespace {

// Carriage returns count as blanks, so files with Windows line ends parse the same.
std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r'))
    s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

// There is no quoting, so a comma always ends a cell. The result has at least one cell, and a
// trailing comma yields an empty last one: "a,b," gives three.
std::vector<std::string_view> split(std::string_view line) {
  std::vector<std::string_view> cells;
  size_t start = 0;
  while (true) {
    const size_t comma = line.find(',', start);
    cells.push_back(
        trim(line.substr(start, comma == std::string_view::npos ? line.npos : comma - start)));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return cells;
}

// Calls `row(line_number, cells)` for every data line after the header; reports a header
// that differs from the expected one.
template <typename RowFn>
void for_each_row(std::string_view text, std::string_view header, std::vector<std::string>& errors,
                  RowFn row) {
  bool header_seen = false;
  int line_number = 0;
  size_t start = 0;
  // The end may equal the size, so a last line without a newline is still read; setting the start
  // to size + 1 is what ends the loop.
  while (start <= text.size()) {
    const size_t end = text.find('\n', start);
    const std::string_view line =
        trim(text.substr(start, end == text.npos ? text.npos : end - start));
    // Counted before blank and comment lines are skipped, so that messages give the line number an
    // editor shows.
    ++line_number;
    start = end == text.npos ? text.size() + 1 : end + 1;
    if (line.empty() || line.front() == '#') continue;
    if (!header_seen) {
      header_seen = true;
      // A wrong header is only recorded; the lines after it are still parsed against the expected
      // columns.
      if (line != header) errors.push_back("header must be \"" + std::string(header) + "\"");
      continue;
    }
    row(line_number, split(line));
  }
  if (!header_seen) errors.push_back("no header line");
}

bool is_key(std::string_view cell, char letter) {
  if (cell.size() != 4 || cell[0] != letter) return false;
  for (size_t i = 1; i < 4; ++i) {
    if (cell[i] < '0' || cell[i] > '9') return false;
  }
  return true;
}

bool parse_float(std::string_view cell, float& out) {
  if (cell.empty()) return false;
  // from_chars ignores the locale, so the decimal sign is always a point. The end check below
  // refuses trailing text such as "20x".
  const auto result = std::from_chars(cell.data(), cell.data() + cell.size(), out);
  return result.ec == std::errc() && result.ptr == cell.data() + cell.size();
}

bool parse_cell_colour(std::string_view cell, Rgba& out) {
  // The copy supplies the terminating zero that a view into the middle of a line lacks.
  return parse_colour(std::string(cell).c_str(), out);
}

std::string at_line(int line, const std::string& message) {
  return "line " + std::to_string(line) + ": " + message;
}

// Decodes one UTF-8 sequence at s[i]; returns 0 on a malformed one.
char32_t decode(std::string_view s, size_t& i) {
  // Bytes are read as unsigned, since a plain char may be negative and would spoil the comparison
  // with 0x80. The index must lie inside the text.
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char lead = byte(i);
  int extra = 0;
  char32_t cp = 0;
  if (lead < 0x80) {
    cp = lead;
  } else if ((lead & 0xe0) == 0xc0) {
    extra = 1;
    cp = lead & 0x1f;
  } else if ((lead & 0xf0) == 0xe0) {
    extra = 2;
    cp = lead & 0x0f;
  } else if ((lead & 0xf8) == 0xf0) {
    extra = 3;
    cp = lead & 0x07;
  } else {
    return 0;
  }
  // Checked before any continuation byte is read, so a sequence cut short at the end of the cell
  // never reads past it.
  if (i + static_cast<size_t>(extra) >= s.size() && extra > 0) return 0;
  for (int k = 1; k <= extra; ++k) {
    const unsigned char next = byte(i + static_cast<size_t>(k));
    if ((next & 0xc0) != 0x80) return 0;
    // Each continuation byte adds six bits: e2 98 81 goes from 0x2 to 0x98 to 0x2601.
    cp = (cp << 6) | (next & 0x3f);
  }
  // The index moves only past a complete sequence. After a malformed one it stays put, so a caller
  // that loops must stop on 0.
  i += static_cast<size_t>(extra) + 1;
  return cp;
}

template <typename Row>
void reject_duplicates(Table<Row>& table) {
  // The later row is reported by key, without a line number, and both rows stay in the table.
  // Callers therefore have to look at the errors and not just the rows.
  std::set<std::string> seen;
  for (const Row& row : table.rows) {
    if (!seen.insert(row.key).second) table.errors.push_back("duplicate key " + row.key);
  }
}

}  // namespace

// Returns the code point, or 0 if the cell is not exactly one picture. Emoji built from several
// code points, such as flags or joined figures, are refused too.
char32_t single_emoji(std::string_view cell) {
  if (cell.empty()) return 0;
  size_t i = 0;
  const char32_t first = decode(cell, i);
  // This also catches the 0 that decode gives for malformed text.
  if (first < 0x2000) return 0;  // plain letters and punctuation are no pictures
  while (i < cell.size()) {
    const char32_t next = decode(cell, i);
    // A malformed tail decodes to 0 and leaves here as well, which keeps the loop from running
    // forever.
    if (next != 0xfe0f) return 0;  // only the emoji variation selector may follow
  }
  return first;
}

// Names must match exactly, including case; the output is left untouched when none does.
bool hat_family_from_name(std::string_view name, HatFamily& out) {
  static constexpr std::pair<std::string_view, HatFamily> kNames[] = {
      {"top_hat", HatFamily::top_hat},   {"bowler", HatFamily::bowler},
      {"cowboy", HatFamily::cowboy},     {"beanie", HatFamily::beanie},
      {"crown", HatFamily::crown},       {"witch", HatFamily::witch},
      {"cap", HatFamily::cap},           {"fez", HatFamily::fez},
      {"party", HatFamily::party},       {"helmet", HatFamily::helmet},
      {"chef", HatFamily::chef},         {"beret", HatFamily::beret},
      {"sombrero", HatFamily::sombrero}, {"bucket", HatFamily::bucket},
  };
  for (const auto& [text, family] : kNames) {
    if (text == name) {
      out = family;
      return true;
    }
  }
  return false;
}

Table<TypeArt> parse_type_table(std::string_view text) {
  Table<TypeArt> table;
  for_each_row(text, "type,colour,emoji", table.errors, [&](int line, const auto& cells) {
    // push_back returns void, so returning it records the error and leaves the lambda in one step.
    // Only the first fault of a line is reported. The count comes first because the cells are
    // indexed below.
    if (cells.size() != 3) return table.errors.push_back(at_line(line, "needs 3 cells"));
    TypeArt row;
    row.key = std::string(cells[0]);
    // The length check refuses a bare "t_" with no name after it.
    if (row.key.size() < 3 || row.key.rfind("t_", 0) != 0) {
      return table.errors.push_back(at_line(line, "type key must begin with t_"));
    }
    if (!parse_cell_colour(cells[1], row.colour)) {
      return table.errors.push_back(at_line(line, "bad colour"));
    }
    row.emoji = single_emoji(cells[2]);
    if (row.emoji == 0) return table.errors.push_back(at_line(line, "emoji must be one glyph"));
    table.rows.push_back(row);
  });
  reject_duplicates(table);
  return table;
}

Table<CardArt> parse_card_table(std::string_view text) {
  Table<CardArt> table;
  for_each_row(text, "key,emoji,hue,object", table.errors, [&](int line, const auto& cells) {
    if (cells.size() != 4) return table.errors.push_back(at_line(line, "needs 4 cells"));
    CardArt row;
    if (!is_key(cells[0], 'c')) return table.errors.push_back(at_line(line, "bad card key"));
    row.key = std::string(cells[0]);
    row.emoji = single_emoji(cells[1]);
    if (row.emoji == 0) return table.errors.push_back(at_line(line, "emoji must be one glyph"));
    // An empty hue cell is allowed and leaves the row's default hue. Both limits are included, so
    // 180 passes and 400 does not.
    if (!cells[2].empty() &&
        (!parse_float(cells[2], row.hue) || row.hue < -180.0f || row.hue > 180.0f)) {
      return table.errors.push_back(at_line(line, "hue must be -180 to 180"));
    }
    row.object = std::string(cells[3]);
    if (row.object.empty()) return table.errors.push_back(at_line(line, "object must be named"));
    table.rows.push_back(row);
  });
  reject_duplicates(table);
  return table;
}

Table<HatArt> parse_hat_table(std::string_view text) {
  Table<HatArt> table;
  const std::string_view header = "key,family,colour,band,emblem,lower_x,lower_y,upper_x,upper_y";
  for_each_row(text, header, table.errors, [&](int line, const auto& cells) {
    if (cells.size() != 9) return table.errors.push_back(at_line(line, "needs 9 cells"));
    HatArt row;
    if (!is_key(cells[0], 'h')) return table.errors.push_back(at_line(line, "bad hat key"));
    row.key = std::string(cells[0]);
    if (!hat_family_from_name(cells[1], row.family)) {
      return table.errors.push_back(at_line(line, "unknown family"));
    }
    if (!parse_cell_colour(cells[2], row.colour) || !parse_cell_colour(cells[3], row.band)) {
      return table.errors.push_back(at_line(line, "bad colour"));
    }
    row.emblem = single_emoji(cells[4]);
    if (row.emblem == 0) return table.errors.push_back(at_line(line, "emblem must be one glyph"));
    if (!parse_float(cells[5], row.lower.x) || !parse_float(cells[6], row.lower.y) ||
        !parse_float(cells[7], row.upper.x) || !parse_float(cells[8], row.upper.y)) {
      return table.errors.push_back(at_line(line, "bad anchor"));
    }
    // The hat must fit its picture: brim below the crown, both inside the image with room
    // for the outline.
    constexpr float half = kHatImageSize / 2.0f;
    // Anchors are measured from the picture's centre with y growing downwards, so the lower anchor
    // has the larger y and must clear the upper by more than 20. With lower y 50 and upper y 60
    // the test is 50 > 80, and the row is refused.
    const bool fits = row.lower.y > row.upper.y + 20.0f && row.lower.y <= half - 6.0f &&
                      row.upper.y >= -half + 16.0f && std::abs(row.lower.x) <= 60.0f &&
                      std::abs(row.upper.x) <= 60.0f;
    if (!fits) return table.errors.push_back(at_line(line, "anchors do not fit the picture"));
    table.rows.push_back(row);
  });
  reject_duplicates(table);
  return table;
}

// Reads the whole file unchanged in binary mode. If it cannot be opened the result is false and
// the output keeps its old text.
bool read_text_file(const std::string& path, std::string& out) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  std::ostringstream buffer;
  buffer << file.rdbuf();
  out = buffer.str();
  return true;
}

}  // namespace assetgen
