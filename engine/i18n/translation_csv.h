// Translation catalogues from comma-separated message files.
//
// The first record holds the column titles: one column titled "key", every other title a
// locale ("en", "zh_CN"). Each further record is one message key and its text per locale,
// with C-style escapes resolved ("\n" written as backslash-n becomes a line break). Records
// with an empty key, and empty cells, add no message.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Translation;

// One catalogue per locale column, in column order, named `resource_name`; none at all when
// the text has no "key" column.
std::vector<std::shared_ptr<Translation>> translation_csv_parse(std::string_view text,
                                                                const std::string& resource_name);

// The same for a file; the resource name is the file's name up to its first ".". None when
// the file cannot be read. `problem` (when given) gets what is wrong with the file, naming
// the line, or stays empty: the system's text when it cannot be read, else a problem of its
// text (csv_text_problem). What can be read of a damaged text is still given.
std::optional<std::vector<std::shared_ptr<Translation>>> translation_csv_load(
    const std::string& path, std::string* problem = nullptr);

// What is wrong with a message file's text as "line N: ...", or empty.
std::string translation_csv_problem(std::string_view text);

// A file's name without its folder and from its first "." on: "cards" for "a/cards.en.csv".
std::string resource_name_of(std::string_view path);

}  // namespace engine
