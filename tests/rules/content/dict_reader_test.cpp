/*
 * Checks how a DictReader takes typed values out of parsed JSON, and what it gives back when an
 * entry is missing or has another type. Most cases wrap a small JSON text in a map, read one entry
 * through a getter and compare the result with the value or the default expected. Later tests
 * cover what readers share: containers are handed out by reference and converted inside the map
 * that was read, and a sub-reader reports its type errors to the reader it came from. The last
 * test goes through real files in a temporary folder.
 */
#include "rules/content/dict_reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "engine/io/files.h"
#include "engine/io/json.h"
#include "support/temp_dir.h"

namespace {

using engine::Json;

// Text that does not parse is recorded as a failure, and the test goes on with an empty map
// instead of reading a value that is not there.
DictReader reader_of(const std::string& text) {
  auto parsed = engine::json_parse(text);
  EXPECT_TRUE(parsed.has_value()) << text;
  return DictReader(parsed.value_or(Json::object()));
}

constexpr std::int64_t kInt64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kInt64Min = std::numeric_limits<std::int64_t>::min();

TEST(DictReader, GetIntCutsTowardZeroAndRefusesOtherTypes) {
  struct Case {
    const char* value;  // JSON text of the entry "v"
    std::int64_t expected;
  };
  // The default 99 is no case's real value, so an expected 99 can only mean that the entry was
  // refused. 9.3e18 lies just above the largest signed value, about 9.22e18, and checks the bound
  // more closely than 1e300 does.
  const Case cases[] = {
      {"2.9", 2},
      {"-2.9", -2},
      {"7", 7},
      {"-0.5", 0},
      {"\"3\"", 99},  // a string is not a number: the default
      {"true", 99},
      {"null", 99},
      {"[1]", 99},
      {"{}", 99},
      {"9007199254740993", 9007199254740993},  // 2^53 + 1: exact, not rounded to a real
      {"9223372036854775807", kInt64Max},
      {"-9223372036854775808", kInt64Min},
      {"1e300", kInt64Max},  // beyond the range: the nearest bound, no undefined cast
      {"99999999999999999999", kInt64Max},  // beyond 64 bits the parser gives a real
      {"-1e300", kInt64Min},
      {"9.3e18", kInt64Max},
      {"-9223372036854775808.0", kInt64Min},
  };
  for (const Case& c : cases) {
    const DictReader reader = reader_of(std::string("{\"v\": ") + c.value + "}");
    EXPECT_EQ(reader.get_int("v", 99), c.expected) << c.value;
  }
  // A missing entry gives the caller's default, or 0 when the caller names none.
  EXPECT_EQ(reader_of("{}").get_int("missing", 5), 5);
  EXPECT_EQ(reader_of("{}").get_int("missing"), 0);
}

TEST(DictReader, StateAboveTheSignedRangeKeepsItsBits) {
  // A generator state written as an unsigned 64-bit integer reads back with the same bits.
  const std::uint64_t state = 0xF123456789ABCDEFULL;
  Json saved = Json::object();
  saved["state"] = state;
  const DictReader reader = reader_of(engine::json_to_file_text(saved));
  // The state is above the largest signed value, so get_int hands it back as a negative number.
  // The cast to unsigned works modulo 2^64 and restores the written value.
  EXPECT_EQ(static_cast<std::uint64_t>(reader.get_int("state")), state);
}

// Where a getter should refuse an entry, the default passed differs from what a loose conversion
// would give, so the two cannot be confused. For example, "b" read as a float must give -1.0, not
// 1.0.
TEST(DictReader, PlainGettersCheckTheirType) {
  const DictReader reader = reader_of(
      R"({"s": "text", "f": 1.5, "i": 3, "b": true, "z": false, "n": null, "o": {}, "a": []})");
  EXPECT_EQ(reader.get_string("s"), "text");
  EXPECT_EQ(reader.get_string("i", "d"), "d");
  EXPECT_EQ(reader.get_string("missing"), "");
  EXPECT_DOUBLE_EQ(reader.get_float("f"), 1.5);
  EXPECT_DOUBLE_EQ(reader.get_float("i"), 3.0);  // integers are numbers too
  EXPECT_DOUBLE_EQ(reader.get_float("b", -1.0), -1.0);
  EXPECT_DOUBLE_EQ(reader.get_float("s", -1.0), -1.0);
  EXPECT_TRUE(reader.get_bool("b"));
  EXPECT_FALSE(reader.get_bool("z", true));
  EXPECT_TRUE(reader.get_bool("i", true));  // 3 is not a truth value
  EXPECT_TRUE(reader.get_bool("n", true));
  EXPECT_FALSE(reader.get_bool("missing"));
  // An entry that holds null is present for has, although the typed getters answer it with their
  // default.
  EXPECT_TRUE(reader.has("n"));
  EXPECT_FALSE(reader.has("missing"));
}

// The order matters because the flag is never cleared: the reads that must not raise it come
// first, then the one that does.
TEST(DictReader, TypeErrorIsStickyAndMissingEntriesDoNotCount) {
  DictReader reader = reader_of(R"({"i": 3, "s": "x", "inner": {"x": "y"}})");
  reader.get_int("missing");
  reader.get_dict("missing");
  reader.get_int("i");
  EXPECT_FALSE(reader.had_type_error());
  DictReader inner = reader.get_dict_reader("inner");
  inner.get_int("x");  // a mistyped entry of the inner map counts for the whole file
  EXPECT_TRUE(reader.had_type_error());
  // This read is correct and must not reset the flag, so a caller can read everything first and
  // ask once at the end.
  reader.get_string("s");
  EXPECT_TRUE(reader.had_type_error());
}

// A single element of the wrong type empties the result, even when the others are good: the two
// valid cards around the 5 are not given back. Reals in an INTEGER list are no error but are cut
// toward zero, so 1.9 becomes 1 and -1.9 becomes -1.
TEST(DictReader, GetArrayRefusesTheWholeListForOneWrongElement) {
  struct Case {
    const char* array;
    JsonType type;
    const char* expected;  // JSON text of the list given back
  };
  const Case cases[] = {
      {R"([{"key": "c001"}, 5, {"key": "c002"}])", JsonType::OBJECT, "[]"},
      {R"([{"key": "c001"}, {"key": "c002"}])", JsonType::OBJECT,
       R"([{"key":"c001"},{"key":"c002"}])"},
      {R"(["a", 1, null])", JsonType::ANY, R"(["a",1,null])"},
      {R"(["a", "b"])", JsonType::STRING, R"(["a","b"])"},
      {R"(["a", 2])", JsonType::STRING, "[]"},
      {R"([1.9, -1.9, 4])", JsonType::INTEGER, "[1,-1,4]"},
      {R"([1.9, "2"])", JsonType::INTEGER, "[]"},
      {R"([1.5, 2])", JsonType::NUMBER, "[1.5,2]"},
      {R"([true, 0])", JsonType::BOOL, "[]"},
      {R"([[1], []])", JsonType::ARRAY, "[[1],[]]"},
      {R"({"a": 1})", JsonType::ANY, "[]"},  // a map is not a list
      {R"("text")", JsonType::ANY, "[]"},
  };
  for (const Case& c : cases) {
    DictReader reader = reader_of(std::string("{\"deck\": ") + c.array + "}");
    // Comparing the dumped text also checks the number type, since a real 1.0 would be written as
    // 1.0 and not as 1.
    EXPECT_EQ(reader.get_array("deck", c.type).dump(), c.expected) << c.array;
  }
  DictReader reader = reader_of("{}");
  // The result is an empty list and not null, so callers can loop over it without a check.
  EXPECT_TRUE(reader.get_array("missing").is_array());
  EXPECT_TRUE(reader.get_array("missing").empty());
}

// The value type is held to the same rule as list elements: 2.7 is cut to 2, while the string "2"
// empties the whole map. The key type is checked as well, and only STRING can match a filled map.
TEST(DictReader, GetDictRefusesTheWholeMapForOneWrongValue) {
  struct Case {
    const char* map;
    JsonType key_type;
    JsonType value_type;
    const char* expected;
  };
  const Case cases[] = {
      {R"({"a": 1, "b": 2.7})", JsonType::STRING, JsonType::INTEGER, R"({"a":1,"b":2})"},
      {R"({"a": 1, "b": "2"})", JsonType::STRING, JsonType::INTEGER, "{}"},
      {R"({"a": 1, "b": "2"})", JsonType::STRING, JsonType::ANY, R"({"a":1,"b":"2"})"},
      {R"({"a": true})", JsonType::STRING, JsonType::BOOL, R"({"a":true})"},
      {R"({"a": {"x": 1}})", JsonType::STRING, JsonType::OBJECT, R"({"a":{"x":1}})"},
      {R"({"a": 1})", JsonType::INTEGER, JsonType::ANY, "{}"},  // JSON keys are strings
      {R"({})", JsonType::INTEGER, JsonType::ANY, "{}"},
      {R"([1, 2])", JsonType::STRING, JsonType::ANY, "{}"},
      {R"(3)", JsonType::STRING, JsonType::ANY, "{}"},
  };
  for (const Case& c : cases) {
    DictReader reader = reader_of(std::string("{\"stats\": ") + c.map + "}");
    const Json& map = reader.get_dict("stats", c.key_type, c.value_type);
    EXPECT_TRUE(map.is_object()) << c.map;
    EXPECT_EQ(map.dump(), c.expected) << c.map;
  }
}

TEST(DictReader, ContainersAreTheEntriesThemselvesConvertedInPlace) {
  DictReader reader = reader_of(R"({"stats": {"TOTAL": 2.5}, "list": [3.5], "bad": [1, "x"]})");
  Json& stats = reader.get_dict("stats", JsonType::STRING, JsonType::INTEGER);
  // Equal addresses prove that no copy was made. The conversion of 2.5 to an integer is therefore
  // visible in the root as well.
  EXPECT_EQ(&stats, &reader.root().at("stats"));
  EXPECT_TRUE(reader.root().at("stats").at("TOTAL").is_number_integer());
  stats["TOTAL"] = 9;  // a change through the map given back is a change of the read map
  EXPECT_EQ(reader.get_dict("stats").at("TOTAL"), 9);

  Json& list = reader.get_array("list", JsonType::INTEGER);
  EXPECT_EQ(&list, &reader.root().at("list"));
  EXPECT_EQ(reader.root().at("list").dump(), "[3]");

  // The refusal must not write the empty result over the entry, or saving the map again would lose
  // the data.
  reader.get_array("bad", JsonType::INTEGER);  // a refused list is left as it was
  EXPECT_EQ(reader.root().at("bad").dump(), R"([1,"x"])");
}

TEST(DictReader, ReaderOverABorrowedMapConvertsThatMap) {
  Json room_data = Json::parse(R"({"rng": {"seed": 4.0}, "count": 2})");
  DictReader reader = DictReader::over(room_data);
  EXPECT_EQ(reader.get_int("count"), 2);
  DictReader rng = reader.get_dict_reader("rng");
  EXPECT_EQ(rng.get_int("seed"), 4);
  // Reading below a missing entry must not insert anything into "rng". An added "nothing" map
  // would be a non-integer value, and the typed get_dict on the next line would then refuse the
  // whole map.
  rng.get_dict_reader("nothing").get_array("x", JsonType::INTEGER);
  Json& seed_holder = reader.get_dict("rng", JsonType::STRING, JsonType::INTEGER);
  EXPECT_EQ(&seed_holder, &room_data["rng"]);
  // The borrowed map itself changed: the seed was parsed as the real 4.0 and is now stored as an
  // integer.
  EXPECT_TRUE(room_data["rng"]["seed"].is_number_integer());

  Json not_a_map = Json::array();
  // A borrowed value that is no map is read as an empty one.
  EXPECT_EQ(DictReader::over(not_a_map).root().dump(), "{}");
}

// Sub-readers can be chained without checks, because a list in place of a map and a missing entry
// both give an empty map.
TEST(DictReader, SubReaderOfAMissingOrMistypedEntryIsEmpty) {
  DictReader reader = reader_of(R"({"room": [1], "shop": {"level": 3}})");
  EXPECT_EQ(reader.get_dict_reader("room").root().dump(), "{}");
  EXPECT_EQ(reader.get_dict_reader("missing").root().dump(), "{}");
  EXPECT_EQ(reader.get_dict_reader("shop").get_int("level"), 3);
  // The sub-reader keeps its map alive after the reader it came from is gone.
  DictReader shop = DictReader(Json::parse(R"({"shop": {"level": 4}})")).get_dict_reader("shop");
  EXPECT_EQ(shop.get_int("level"), 4);
}

TEST(DictReader, FromJsonGivesAReaderOnlyForAnObjectFile) {
  TempDir dir;
  struct Case {
    const char* text;
    bool reader;
  };
  const Case cases[] = {
      {R"({"save_version": 2})", true},
      {"{}\n", true},
      {"[1, 2]", false},
      {"3", false},
      {"\"text\"", false},
      {"null", false},
      {"", false},
      {"{\"a\": ", false},
      {"{} {}", false},
  };
  for (const Case& c : cases) {
    const std::string path = dir / "file.json";
    // Each case overwrites the same file, so a failed write has to stop the test; otherwise the
    // text of the case before would be judged.
    ASSERT_TRUE(engine::file_write_atomic(path, c.text));
    EXPECT_EQ(DictReader::from_json(path).has_value(), c.reader) << c.text;
  }
  EXPECT_FALSE(DictReader::from_json(dir / "missing.json").has_value());
  EXPECT_FALSE(DictReader::from_json(dir.path()).has_value());  // a folder cannot be read
  // 12345678901234567891 is above the signed range but below 2^64. It has to pass through the file
  // and get_int without turning into a rounded real.
  ASSERT_TRUE(engine::file_write_atomic(dir / "run.json", R"({"state": 12345678901234567891})"));
  const auto reader = DictReader::from_json(dir / "run.json");
  ASSERT_TRUE(reader.has_value());
  EXPECT_EQ(static_cast<std::uint64_t>(reader->get_int("state")), 12345678901234567891ULL);
}

}  // namespace
