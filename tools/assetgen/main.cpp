// assetgen: draws the game's pictures and synthesizes its sounds into the build's assets
// folder, from the art tables of assets/art/. The build runs it whenever the tool or a table
// changes.
//
//   assetgen --art <assets/art folder> --out <build assets folder> [--font <emoji font>]
//            [--sheet]   also writes contact sheets of the cards and hats (for review)
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "tools/assetgen/art_tables.h"
#include "tools/assetgen/generators.h"
#include "tools/assetgen/media.h"
#include "tools/assetgen/style.h"

namespace {

// Runs the whole generation in one pass: it reads the command line, loads the three art tables,
// opens the font and checks the emojis, and only then lets the generators write. They share one
// Output, which is asked at the end for the number of files and for failures. The returned
// pictures are kept just for the optional contact sheets. The exit code is 2 for a bad command
// line, 1 for unusable input or failed output, and 0 otherwise.
struct Options {
  std::string art_dir;
  std::string out_dir;
  std::string font = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
  bool sheet = false;
};

bool parse_options(int argc, char** argv, Options& options) {
  // A flag that needs a value but stands last fails its has_value test and falls through to the
  // final else, so it is refused like an unknown argument. When a flag is repeated, the last value
  // wins.
  for (int i = 1; i < argc; ++i) {
    const bool has_value = i + 1 < argc;
    if (std::strcmp(argv[i], "--art") == 0 && has_value) {
      options.art_dir = argv[++i];
    } else if (std::strcmp(argv[i], "--out") == 0 && has_value) {
      options.out_dir = argv[++i];
    } else if (std::strcmp(argv[i], "--font") == 0 && has_value) {
      options.font = argv[++i];
    } else if (std::strcmp(argv[i], "--sheet") == 0) {
      options.sheet = true;
    } else {
      return false;
    }
  }
  return !options.art_dir.empty() && !options.out_dir.empty();
}

// Row is deduced from the parser and the table. Parse errors are all printed, and a single one
// fails the load. The file's text is gone when this returns, so rows must not keep views into it.
template <typename Row>
bool load(const std::string& path, assetgen::Table<Row> (*parse)(std::string_view),
          assetgen::Table<Row>& table) {
  std::string text;
  if (!assetgen::read_text_file(path, text)) {
    std::fprintf(stderr, "assetgen: cannot read %s\n", path.c_str());
    return false;
  }
  table = parse(text);
  for (const std::string& error : table.errors) {
    std::fprintf(stderr, "assetgen: %s: %s\n", path.c_str(), error.c_str());
  }
  return table.errors.empty();
}

// Every emoji the tables name must exist in the font, or the picture would be empty.
bool check_glyphs(assetgen::EmojiFont& font, const assetgen::Table<assetgen::TypeArt>& types,
                  const assetgen::Table<assetgen::CardArt>& cards,
                  const assetgen::Table<assetgen::HatArt>& hats) {
  bool ok = true;
  // A missing glyph only clears ok and the loops go on, so one run names all of them, each with
  // the key of its row.
  const auto check = [&](const std::string& key, char32_t emoji) {
    if (font.has(emoji)) return;
    std::fprintf(stderr, "assetgen: %s: the font has no glyph U+%X\n", key.c_str(),
                 static_cast<unsigned>(emoji));
    ok = false;
  };
  for (const auto& row : types.rows) check(row.key, row.emoji);
  for (const auto& row : cards.rows) check(row.key, row.emoji);
  for (const auto& row : hats.rows) check(row.key, row.emblem);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parse_options(argc, argv, options)) {
    std::fprintf(stderr,
                 "usage: assetgen --art <folder> --out <folder> [--font <file>] [--sheet]\n");
    return 2;
  }
  const auto started = std::chrono::steady_clock::now();

  assetgen::Table<assetgen::TypeArt> types;
  assetgen::Table<assetgen::CardArt> cards;
  assetgen::Table<assetgen::HatArt> hats;
  bool ok = load(options.art_dir + "/types.csv", assetgen::parse_type_table, types);
  // load stands to the left of && ok so that it runs even after an earlier table failed; one run
  // then reports the errors of all three tables.
  ok = load(options.art_dir + "/cards.csv", assetgen::parse_card_table, cards) && ok;
  ok = load(options.art_dir + "/hats.csv", assetgen::parse_hat_table, hats) && ok;
  assetgen::EmojiFont font(options.font);
  // Evaluated left to right, so glyphs are looked up only once the tables have loaded and the font
  // is usable.
  if (!ok || !font.ok() || !check_glyphs(font, types, cards, hats)) return 1;

  assetgen::Output out(options.out_dir);
  const std::vector<assetgen::Canvas> card_pictures = assetgen::make_card_fronts(cards, font, out);
  assetgen::make_card_faces(types, out);
  assetgen::make_card_backs(out);
  const std::vector<assetgen::Canvas> hat_pictures = assetgen::make_hats(hats, font, out);
  const std::vector<assetgen::Canvas> icon_pictures = assetgen::make_icons(types, font, out);
  const std::vector<assetgen::Canvas> button_pictures = assetgen::make_controller_buttons(out);
  const std::vector<assetgen::Canvas> interface_pictures = assetgen::make_interface(out);
  assetgen::make_cats(out);
  assetgen::make_sounds(out);
  assetgen::make_music(out);
  if (options.sheet) {
    // The leading ../ puts the sheets beside the output folder, which keeps them out of the game's
    // assets.
    out.png(assetgen::contact_sheet(card_pictures, 16, 0.5f), "../assetgen-sheets/cards.png");
    // At 64 px wide, the size at which every card must still read.
    out.png(assetgen::contact_sheet(card_pictures, 22, 0.32f), "../assetgen-sheets/cards_64px.png");
    out.png(assetgen::contact_sheet(hat_pictures, 12, 0.5f), "../assetgen-sheets/hats.png");
    out.png(assetgen::contact_sheet(icon_pictures, 12, 1.0f), "../assetgen-sheets/icons.png");
    out.png(assetgen::contact_sheet(button_pictures, 4, 1.0f), "../assetgen-sheets/buttons.png");
    out.png(assetgen::contact_sheet(interface_pictures, 8, 1.0f),
            "../assetgen-sheets/interface.png");
    // make_hats stores the picture of hats.rows[i] at index i, so the two arguments correspond by
    // position.
    out.png(assetgen::contact_sheet(assetgen::cat_previews(hat_pictures, hats), 3, 0.5f),
            "../assetgen-sheets/cats.png");
  }

  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("assetgen: wrote %zu files in %.1f s\n", out.written().size(), seconds);
  // The sheets went through the same Output, so a failure there also makes the run fail.
  return out.failed() ? 1 : 0;
}
