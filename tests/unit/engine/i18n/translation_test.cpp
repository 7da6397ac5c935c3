/*
 * Follows a translated text from a CSV table to its lookup. The CSV functions turn a table into
 * catalogues, one for each locale column, a Translation maps keys to texts, and a
 * TranslationServer searches the catalogues it was given for the current locale. The server shares
 * catalogues with the caller, so a change to one shows in the next lookup.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/i18n/translation.h"
#include "engine/i18n/translation_csv.h"
#include "engine/i18n/translation_server.h"
#include "engine/io/files.h"
#include "support/temp_dir.h"

namespace {

using engine::Translation;
using engine::TranslationServer;

// Makes a catalogue in shared ownership, so that a test can keep its handle and still change the
// messages after the server has been given it.
std::shared_ptr<Translation> catalogue(
    const std::string& locale,
    std::initializer_list<std::pair<std::string, std::string>> messages) {
  auto translation = std::make_shared<Translation>(locale);
  for (const auto& [key, text] : messages) translation->add_message(key, text);
  return translation;
}

TEST(Translation, AddsReplacesAndErasesMessages) {
  Translation cards("en", "cards");
  EXPECT_EQ(cards.get_locale(), "en");
  EXPECT_EQ(cards.resource_name(), "cards");
  EXPECT_FALSE(cards.has_message("c001"));
  // A missing key reads as an empty text, so it takes has_message to tell it from a message that
  // was stored empty, as c002 is below.
  EXPECT_EQ(cards.get_message("c001"), "");
  cards.add_message("c001", "Apple");
  cards.add_message("c001", "Green apple");
  EXPECT_EQ(cards.get_message("c001"), "Green apple");
  cards.add_message("c002", "");
  EXPECT_TRUE(cards.has_message("c002"));
  cards.erase_message("c001");
  // Erasing a key that is not there changes nothing, so the empty c002 is the one message left to
  // count.
  cards.erase_message("never there");
  EXPECT_FALSE(cards.has_message("c001"));
  EXPECT_EQ(cards.messages().size(), 1u);
}

TEST(TranslationServer, LooksUpTheLocaleThenItsLanguageThenGivesTheKey) {
  TranslationServer server;
  server.add_translation(catalogue("en", {{"PLAY", "Play"}, {"QUIT", "Quit"}}));
  server.add_translation(catalogue("pt", {{"PLAY", "Jogar"}, {"QUIT", "Sair"}}));
  server.add_translation(catalogue("pt_BR", {{"PLAY", "Jogar!"}}));
  struct Case {
    const char* locale;
    const char* key;
    const char* expected;
  };
  const Case cases[] = {
      {"en", "PLAY", "Play"},          {"pt_BR", "PLAY", "Jogar!"},
      {"pt_BR", "QUIT", "Sair"},  // from the language alone
      {"pt", "PLAY", "Jogar"},         {"pt_PT", "QUIT", "Sair"},
      {"de", "PLAY", "PLAY"},        // no catalogue: the key
      {"en", "MISSING", "MISSING"},  // no message: the key, not English or anything else
      {"pt_BR", "MISSING", "MISSING"},
  };
  for (const Case& c : cases) {
    server.set_locale(c.locale);
    EXPECT_EQ(server.get_locale(), c.locale);
    EXPECT_EQ(server.tr(c.key), c.expected) << c.locale << " " << c.key;
  }
}

TEST(TranslationServer, TheLastAddedCatalogueOfALocaleAnswersFirst) {
  TranslationServer server;
  auto game = catalogue("en", {{"c001", "Apple"}, {"c002", "Pear"}});
  auto mod = catalogue("en", {{"c001", "Modded apple"}});
  server.add_translation(game);
  server.add_translation(mod);
  server.add_translation(mod);  // kept once
  // Three additions leave two catalogues, in the order they were first added.
  ASSERT_EQ(server.get_translations().size(), 2u);
  EXPECT_EQ(server.get_translations()[1]->get_locale(), "en");
  EXPECT_EQ(server.tr("c001"), "Modded apple");
  EXPECT_EQ(server.tr("c002"), "Pear");
  mod->erase_message("c001");  // messages changed at run time count at once
  EXPECT_EQ(server.tr("c001"), "Apple");
  server.remove_translation(game);
  // The game catalogue was the last one with c002, so the key itself comes back.
  EXPECT_EQ(server.tr("c002"), "c002");
  server.set_locale("ja");
  server.clear();
  EXPECT_TRUE(server.get_translations().empty());
  // Clearing also puts the locale back from ja to en.
  EXPECT_EQ(server.get_locale(), "en");
}

TEST(TranslationCsv, MakesOneCatalogueForEachLocaleColumn) {
  // The key column may stand anywhere, here between the two locales, and the catalogues follow the
  // order of the locale columns. The quoted cell goes through both steps: the reader turns doubled
  // quotes into single ones, then the written \n becomes a real line break.
  const std::string text =
      "\xEF\xBB\xBF"
      "en,key,zh_CN\r\n"
      "Apple,c001,苹果\r\n"
      "\"Two\\nlines, \"\"quoted\"\"\",c002,\r\n"
      "Orphan,,孤儿\r\n"  // no key: skipped
      "Short\r\n";        // no key column: skipped
  const auto catalogues = engine::translation_csv_parse(text, "cards");
  ASSERT_EQ(catalogues.size(), 2u);
  const Translation& en = *catalogues[0];
  const Translation& zh = *catalogues[1];
  EXPECT_EQ(en.get_locale(), "en");
  EXPECT_EQ(zh.get_locale(), "zh_CN");
  EXPECT_EQ(en.resource_name(), "cards");
  EXPECT_EQ(en.get_message("c001"), "Apple");
  EXPECT_EQ(en.get_message("c002"), "Two\nlines, \"quoted\"");
  EXPECT_EQ(zh.get_message("c001"), "苹果");
  EXPECT_FALSE(zh.has_message("c002"));  // an empty cell is no translation
  // English keeps c001 and c002. Chinese keeps just c001, as its cell for c002 is empty and the
  // row with 孤儿 has no key.
  EXPECT_EQ(en.messages().size(), 2u);
  EXPECT_EQ(zh.messages().size(), 1u);
}

TEST(TranslationCsv, WithoutAKeyColumnThereIsNothing) {
  EXPECT_TRUE(engine::translation_csv_parse("id,en\nc001,Apple\n", "cards").empty());
  EXPECT_TRUE(engine::translation_csv_parse("", "cards").empty());
  EXPECT_TRUE(engine::translation_csv_parse("key\nc001\n", "cards").empty());  // no locale
}

TEST(TranslationCsv, LoadsAFileNamedByItsResourceName) {
  TempDir dir;
  ASSERT_TRUE(engine::file_write_atomic(dir / "hats.csv", "key,en\nh001,Top hat\n"));
  const auto catalogues = engine::translation_csv_load(dir / "hats.csv");
  ASSERT_TRUE(catalogues.has_value());
  ASSERT_EQ(catalogues->size(), 1u);
  EXPECT_EQ((*catalogues)[0]->resource_name(), "hats");
  EXPECT_EQ((*catalogues)[0]->get_message("h001"), "Top hat");
  // A file that cannot be read gives no value, which differs from a table that was read but holds
  // no catalogues.
  EXPECT_FALSE(engine::translation_csv_load(dir / "missing.csv").has_value());

  // The name is the last part of the path up to its first dot, so cards.en.translation gives
  // cards. Dots in folder names do not count, as folder.d/noext shows.
  EXPECT_EQ(engine::resource_name_of("assets/translations/cards.en.translation"), "cards");
  EXPECT_EQ(engine::resource_name_of("ui.csv"), "ui");
  EXPECT_EQ(engine::resource_name_of("folder.d/noext"), "noext");
}

}  // namespace
