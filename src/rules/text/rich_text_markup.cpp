// The three markup passes of RichText.
#include <algorithm>
#include <string>

#include "engine/i18n/translation_server.h"
#include "rules/text/keyword_tags.h"
#include "rules/text/markup_patterns.h"
#include "rules/text/rich_text.h"
#include "rules/text/rich_text_sources.h"

namespace {

// This must build the same path as RichText::get_icon(), or the existence test would check a
// different picture from the one inserted.
std::string icon_path(std::string_view name) {
  std::string path = "icons/icon_";
  path.append(name);
  path.append(".png");
  return path;
}

// A text shorter than the prefix is fine, since substr stops at its end and the comparison then
// fails.
bool starts_with(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// The rarity pips named by an icon beginning with "r_"; other such names give nothing.
std::string rarity_icon_pips(std::string_view name) {
  if (name == "r_common") return RichText::get_rarity_icons(RichText::rarity_common);
  if (name == "r_uncommon") return RichText::get_rarity_icons(RichText::rarity_uncommon);
  if (name == "r_rare") return RichText::get_rarity_icons(RichText::rarity_rare);
  return "";
}

// The pointer leads into the constant table, so it stays valid; null means that the tag is
// unknown.
const KeywordTag* keyword_tag_find(std::string_view tag) {
  const auto found = std::find_if(keyword_tags.begin(), keyword_tags.end(),
                                  [tag](const KeywordTag& entry) { return entry.tag == tag; });
  return found == keyword_tags.end() ? nullptr : &*found;
}

void append_or_separator(std::string_view markup, std::string& out) {
  // The markup must contain "%s": the position is used without a test, and the 2 skips the
  // placeholder itself.
  const std::size_t slot = markup.find("%s");
  out.append(markup.substr(0, slot));
  out.append(engine::translation_server().tr("OR"));
  out.append(markup.substr(slot + 2));
}

}  // namespace

// Amounts go first, because the icon pass would otherwise take ":coin:" out of "5:coin:" and leave
// the 5 without its joiner. Keywords go last, so the translated "OR" is not searched for icons.
std::string RichText::process_all(std::string_view text) {
  return process_keywords(process_icons(process_amount_icons(text)));
}

std::string RichText::process_amount_icons(std::string_view text) {
  return markup_patterns::replace_matches(
      text, markup_patterns::amount_icon_at,
      [](const markup_patterns::AmountIconMatch& match, std::string_view whole, std::string& out) {
        // An amount without an icon picture stays as written, which leaves its name to the icon
        // pass: "5:h012:" can still become a 5 followed by a hat.
        if (!rich_text_sources::image_exists(icon_path(match.name))) {
          out.append(whole);
          return;
        }
        out.append(match.amount);
        out.append(word_joiner);
        out.append(get_icon(match.name));
      });
}

std::string RichText::process_icons(std::string_view text) {
  return markup_patterns::replace_matches(
      text, markup_patterns::icon_at,
      [](const markup_patterns::IconMatch& match, std::string_view whole, std::string& out) {
        const std::string name(match.name);
        // The order decides which meaning wins: a name with an icon picture is shown as that icon
        // even if it starts with "t_" or is also a hat or card key.
        if (rich_text_sources::image_exists(icon_path(name))) {
          out.append(get_icon(name));
        } else if (starts_with(name, "t_")) {
          out.append(get_card_fronts_for_type(name));
        } else if (rich_text_sources::is_hat_key(name)) {
          // A known hat without a picture gives an empty string, so its markup disappears instead
          // of staying visible as an unknown name does.
          out.append(get_hat(name));
        } else if (starts_with(name, "r_")) {
          out.append(rarity_icon_pips(name));
        } else if (rich_text_sources::is_card_key(name)) {
          out.append(get_card_front(name));
        } else {
          out.append(whole);
        }
      });
}

std::string RichText::process_keywords(std::string_view text) {
  return markup_patterns::replace_matches(
      text, markup_patterns::keyword_tag_at,
      [](const markup_patterns::KeywordTagMatch& match, std::string_view, std::string& out) {
        const bool closing = starts_with(match.name, "/");
        const KeywordTag* entry = keyword_tag_find(closing ? match.name.substr(1) : match.name);
        // An unknown tag is dropped along with its brackets, while text such as "a < b" never
        // matches and is kept.
        if (entry == nullptr) return;
        if (closing) {
          out.append(entry->closing);
        } else if (entry->tag == keyword_tag_or) {
          append_or_separator(entry->opening, out);
        } else {
          out.append(entry->opening);
        }
      });
}
