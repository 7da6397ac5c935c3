// Parsing JSON text: how deep a value may nest before the text is refused.
#include "engine/io/json.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string arrays(int levels) {
  return std::string(static_cast<std::size_t>(levels), '[') +
         std::string(static_cast<std::size_t>(levels), ']');
}

std::string objects(int levels) {
  std::string text;
  for (int i = 0; i < levels; ++i) text += R"({"a":)";
  text += "1";
  text += std::string(static_cast<std::size_t>(levels), '}');
  return text;
}

// `count` arrays of one level, side by side in one array.
std::string wide(int count) {
  std::string text = "[";
  for (int i = 0; i < count; ++i) text += "[1],";
  return text + "[1]]";
}

TEST(JsonParse, ValuesNestedPastTheLimitAreRefusedBeforeAnythingIsBuilt) {
  struct Case {
    const char* name;
    std::string text;
    bool parses;
    const char* error;
  };
  const Case cases[] = {
      {"arrays at the limit", arrays(engine::kJsonMaxDepth), true, ""},
      {"arrays one past the limit", arrays(engine::kJsonMaxDepth + 1), false,
       "nested more than 256 levels deep"},
      {"objects at the limit", objects(engine::kJsonMaxDepth), true, ""},
      {"objects one past the limit", objects(engine::kJsonMaxDepth + 1), false,
       "nested more than 256 levels deep"},
      // Thousands of levels overflow the stack of a reader that builds as it goes.
      {"a 24 KB file of arrays", arrays(12000), false, "nested more than 256 levels deep"},
      {"objects in a file", R"({"settings": )" + objects(12000) + "}", false,
       "nested more than 256 levels deep"},
      {"deep and unfinished", std::string(12000, '['), false, "nested more than 256 levels deep"},
      {"shallow and unfinished", "[[1, 2]", false, "not valid JSON"},
      {"many shallow values side by side", wide(5000), true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    const auto parsed = engine::json_parse(c.text, &error);
    EXPECT_EQ(parsed.has_value(), c.parses);
    EXPECT_EQ(error, c.error);
  }
}

}  // namespace
