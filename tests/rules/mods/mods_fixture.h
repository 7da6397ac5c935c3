// ModsTest: a translation server of its own with English and Chinese card names, a mods
// loader over a temporary user data folder, and the errors it logs.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/i18n/translation.h"
#include "engine/i18n/translation_server.h"
#include "engine/io/files.h"
#include "rules/mods/mods.h"
#include "support/temp_dir.h"

class ModsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(user.path().empty());
    cards_en->add_message("c001", "Apple");
    cards_en->add_message("c002", "Pear");
    cards_zh->add_message("c001", "苹果");
    server.add_translation(cards_en);
    server.add_translation(cards_zh);
    engine::log_sink_set([this](engine::LogLevel level, std::string_view message) {
      if (level != engine::LogLevel::INFO) errors.emplace_back(message);
    });
  }
  void TearDown() override { engine::log_sink_set({}); }

  // Writes a file below the user data folder, making its folders.
  void write(const std::string& relative, const std::string& text) {
    const std::string path = user / relative;
    ASSERT_TRUE(engine::dir_make_recursive(path.substr(0, path.rfind('/'))));
    ASSERT_TRUE(engine::file_write_atomic(path, text));
  }
  std::string tr(const std::string& locale, const std::string& key) {
    server.set_locale(locale);
    return server.tr(key);
  }
  void start(bool load_mods = true, bool translator = false) {
    mods.start(ModsSettings{load_mods, translator});
  }

  TempDir user;
  engine::TranslationServer server;
  std::shared_ptr<engine::Translation> cards_en =
      std::make_shared<engine::Translation>("en", "cards");
  std::shared_ptr<engine::Translation> cards_zh =
      std::make_shared<engine::Translation>("zh_CN", "cards");
  Mods mods{server, user.path()};
  std::vector<std::string> errors;
};
