/*
 * Turns one tooltip dictionary and a snapshot of the run's deck into markup text. The lookup
 * helpers treat an entry that is absent or of the wrong JSON type as empty, so a malformed box
 * loses pieces instead of raising an error. The deck is first flattened into lists of type keys;
 * the captions then count sets from that copy and never touch the run again. Names and caption
 * patterns come from the translation server when the text is built.
 */
#include "views/tooltips/tooltip_box_content.h"

#include "engine/i18n/translation_server.h"
#include "rules/content/card_data.h"
#include "rules/content/utils.h"
#include "rules/run/player_run.h"
#include "rules/text/rich_text.h"

namespace {

constexpr const char* kTrashType = "t_trash";

// The type test comes before get<std::string>(), which throws on a value that is not a string.
std::string text_of(const engine::Json& box, const char* key) {
  const auto found = box.find(key);
  return found != box.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// The string entries of a list; a list that is missing or not a list gives none.
std::vector<std::string> keys_of(const engine::Json& box, const char* key) {
  std::vector<std::string> keys;
  const auto found = box.find(key);
  if (found == box.end() || !found->is_array()) return keys;
  for (const engine::Json& entry : *found) {
    if (entry.is_string()) keys.push_back(entry.get<std::string>());
  }
  return keys;
}

// Tells an empty list from an absent one, which keys_of() cannot: both give it no keys.
bool has_list(const engine::Json& box, const char* key) {
  const auto found = box.find(key);
  return found != box.end() && found->is_array();
}

std::string tr(const std::string& key) {
  return engine::translation_server().tr(key);
}

}  // namespace

TooltipDeck tooltip_deck_of(const PlayerRun* given) {
  TooltipDeck deck;
  // Without a run the defaults stay: not loaded, so captions leave out the count.
  if (!given) return deck;
  const PlayerRun& run = *given;
  deck.loaded = run.loaded;
  deck.cards_per_match = run.cards_per_match;
  deck.card_types.reserve(run.deck.size());
  for (const CardDataPtr& card : run.deck) {
    // Null card entries are skipped, so the list can be shorter than the run's deck.
    if (card) deck.card_types.push_back(card->types);
  }
  return deck;
}

// Counts cards, not type entries. With 2 cards per match, 7 matching cards give 7 / 2 = 3 sets.
int tooltip_sets_owned(const TooltipDeck& deck, const std::string& type_key) {
  // A set needs at least one card; a cat can never ask for fewer.
  if (deck.cards_per_match <= 0) return 0;
  int cards = 0;
  for (const std::vector<std::string>& types : deck.card_types) {
    for (const std::string& type : types) {
      if (type == type_key) {
        ++cards;
        // A card that lists the type twice still counts once.
        break;
      }
    }
  }
  return cards / deck.cards_per_match;
}

std::string tooltip_type_caption(const TooltipDeck& deck, const std::string& type_key) {
  const std::string name = tr(type_key);
  if (deck.loaded && type_key != kTrashType) {
    // The name is filled in first and the count second, into the result of the first fill;
    // swapping the calls would swap the two values.
    const std::string owned = Utils::placeholder_fill(tr("TOOLTIP_TYPE_ICONS_OWNED"), name);
    return Utils::placeholder_fill(owned, std::to_string(tooltip_sets_owned(deck, type_key)));
  }
  return Utils::placeholder_fill(tr("TOOLTIP_TYPE_ICONS"), name);
}

std::string tooltip_box_text(const engine::Json& box, const TooltipDeck& deck) {
  if (!box.is_object()) return {};
  std::vector<std::string> pieces;
  const std::string title = text_of(box, "title");
  if (!title.empty()) pieces.push_back("[b]" + title + "[/b]");
  const std::string body = text_of(box, "body");
  if (!body.empty()) pieces.push_back(body);
  // Tests for the list itself, so an empty "type_icons" list still draws the rule line, with
  // nothing under it.
  if (has_list(box, "type_icons")) {
    pieces.emplace_back("<hr>");
    for (const std::string& type_key : keys_of(box, "type_icons")) {
      pieces.push_back("[font_size=32]" + tooltip_type_caption(deck, type_key) + "[/font_size]");
      pieces.push_back("[font_size=32]" + RichText::get_card_fronts_for_type(type_key) +
                       "[/font_size]");
    }
  }
  const std::string flavour = text_of(box, "flavour");
  if (!flavour.empty()) {
    pieces.emplace_back("<hr>");
    pieces.push_back("[font_size=32][color=#666688][i]" + flavour + "[/i][/color][/font_size]");
  }
  std::string text;
  for (const std::string& piece : pieces) {
    // Breaks go only between pieces: a title and a body give one line break, a lone body none.
    if (!text.empty()) text.push_back('\n');
    text.append(piece);
  }
  return text;
}

std::string tooltip_types_tag_text(const engine::Json& box) {
  if (!box.is_object()) return {};
  std::string text;
  for (const std::string& type_key : keys_of(box, "types")) {
    if (!text.empty()) text.push_back(' ');
    text.append(RichText::get_type_icon(type_key, "1.5em"));
    text.append(tr(type_key));
  }
  return text;
}

bool tooltip_box_border(const engine::Json& box) {
  if (!box.is_object()) return false;
  const auto found = box.find("border");
  return found != box.end() && found->is_boolean() && found->get<bool>();
}
