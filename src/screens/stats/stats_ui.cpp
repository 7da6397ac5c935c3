/*
 * Builds all labels, rows and holders of the panel once, in the constructor, and then only refills
 * them page by page. on_ready() collects the page keys and shows the first; the arrows move stat_i
 * and pass the key found there to stats_set(). That call takes down the old favourites' views,
 * rewrites the title and counters from the key's bucket, hides every favourite row and lets
 * favourite_show() bring back those the bucket yields. Building and filling meet only through node
 * names, so the row names, "Value" and the holder names must stay the same on both sides.
 */
#include "screens/stats/stats_ui.h"

#include <utility>

#include "engine/gfx/texture_cache.h"
#include "engine/i18n/translation_server.h"
#include "media/stage/stage.h"
#include "rules/content/card_data.h"
#include "rules/content/game_data.h"
#include "rules/content/hat_data.h"
#include "rules/content/paint_data.h"
#include "rules/profile/player_profile.h"
#include "rules/text/rich_text.h"
#include "screens/stats/stats_counters.h"
#include "screens/stats/stats_pages.h"
#include "views/cards/card.h"
#include "views/hats/hat.h"
#include "views/paints/paint.h"
#include "views/text/outlined_label.h"
#include "views/text/rich_text_label_custom_fx.h"
#include "views/widgets/texture_button_ext.h"

namespace {

// Title and arrows along the top; counters on the left; the card and paint favourites in four
// columns on the right, the two hat favourites beneath them.
constexpr engine::Rect2 kTitleRect{200.0f, 10.0f, 1200.0f, 100.0f};
constexpr engine::Vec2 kPrevPosition{100.0f, 20.0f};
constexpr engine::Vec2 kNextPosition{1436.0f, 20.0f};
// Eight counter rows fill this height exactly: 8 * kCounterStep = 8 * 90 = 720. A ninth would run
// past the bottom edge.
constexpr engine::Rect2 kContentRect{0.0f, 140.0f, 560.0f, 720.0f};
constexpr float kCounterStep = 90.0f;
// The value gets what is left of the row: 560 - 390 = 170.
constexpr float kCounterNameWidth = 390.0f;
constexpr engine::Rect2 kCardsRect{620.0f, 120.0f, 980.0f, 440.0f};
// Four columns fill kCardsRect: 4 * 245 = 980.
constexpr float kCardColumn = 245.0f;
constexpr engine::Rect2 kHatsRect{620.0f, 570.0f, 980.0f, 390.0f};
// Two columns fill kHatsRect: 2 * 490 = 980.
constexpr float kHatColumn = 490.0f;
constexpr engine::Vec2 kHatHolderSize{400.0f, 300.0f};
constexpr int kTitleFont = 64;
constexpr int kRowFont = 32;
constexpr int kFavouriteFont = 22;

std::string tr(const std::string& key) {
  return engine::translation_server().tr(key);
}

std::string centred(const std::string& markup) {
  return "[center]" + markup + "[/center]";
}

// The parent owns the new area; the reference returned is good only while the area stays in the
// tree under it.
engine::Control& area_make(engine::Node& parent, const char* name, engine::Rect2 rect) {
  auto* area = parent.add_child(std::make_unique<engine::Control>(name));
  area->set_position(rect.position);
  area->set_size(rect.size);
  // Hats take the pointer by their shape: nothing of the panel may hide them.
  area->set_mouse_filter(engine::MouseFilter::IGNORE);
  return *area;
}

RichTextLabelCustomFX& label_make(engine::Node& parent, Stage& stage, const char* name,
                                  engine::Rect2 rect, int font_size) {
  return *outlined_label_add(parent, stage.text_services(), {font_size, 8}, rect, name);
}

// A favourite's column: its caption, its "Value" label and the holder of its view.
void favourite_row_make(engine::Control& area, Stage& stage, const StatsFavouriteRow& row,
                        engine::Rect2 rect, engine::Rect2 holder) {
  engine::Control& column = area_make(area, row.row, rect);
  label_make(column, stage, "Name", {0.0f, 0.0f, rect.size.x, 50.0f}, kFavouriteFont)
      .set_text(centred(RichText::process_all(tr(row.caption_key))));
  label_make(column, stage, "Value", {0.0f, 48.0f, rect.size.x, 45.0f}, kFavouriteFont);
  // favourite_show() looks the holder up by this same name, so a change here needs the matching
  // change in its switch.
  const char* holder_name = row.view == StatsView::CARD    ? "Card"
                            : row.view == StatsView::PAINT ? "Paint"
                                                           : "Hat";
  area_make(column, holder_name, holder);
  // A column starts hidden and stays so until a page has a favourite for it.
  column.hide();
}

// Takes a view out of its holder and clears the reference. An empty reference, from a page without
// that favourite or a view already gone, is simply cleared again, so the call can be repeated.
template <class View>
void view_remove(engine::ObjectRef<View>& view) {
  if (View* shown = view.get()) shown->get_parent()->remove_child(shown);
  view = nullptr;
}

}  // namespace

StatsUI::StatsUI(Stage& stage, engine::AudioServer& audio, const StatsViewServices& views,
                 const PlayerProfile& profile, const GameData& game_data)
    : engine::Control("StatsUI"), stage_(stage), profile_(profile), game_data_(game_data) {
  set_size(kSize);
  set_mouse_filter(engine::MouseFilter::IGNORE);
  // The factories outlive the constructor call, so they copy their services out of `views` but
  // hold the stage and the sound server by reference. A caller may replace a factory afterwards;
  // favourite_show() calls whichever one is set when it needs a view.
  card_scene = [&stage, &audio, cards = views.cards] {
    return std::make_unique<Card>(stage, audio, cards);
  };
  hat_scene = [&stage, &audio, hats = views.hats] {
    return std::make_unique<Hat>(stage, audio, hats);
  };
  paint_scene = [&stage, paints = views.paints] { return std::make_unique<Paint>(stage, paints); };
  parts_make(audio);
}

StatsUI::~StatsUI() = default;

void StatsUI::parts_make(engine::AudioServer& audio) {
  parts_.title = &label_make(*this, stage_, "Title", kTitleRect, kTitleFont);
  parts_.prev_button = &arrow_make(audio, "StatPrev", kArrowLeft, kPrevPosition);
  parts_.prev_button->pressed.connect(this, [this] { stat_prev(); });
  parts_.next_button = &arrow_make(audio, "StatNext", kArrowRight, kNextPosition);
  parts_.next_button->pressed.connect(this, [this] { stat_next(); });

  parts_.content = &area_make(*this, "Content", kContentRect);
  // Rows stack downwards in table order, at 0, 90, 180 and so on.
  float top = 0.0f;
  for (const StatsCounterRow& counter : stats_counter_rows()) {
    engine::Control& line =
        area_make(*parts_.content, counter.row, {0.0f, top, kContentRect.size.x, kCounterStep});
    label_make(line, stage_, "Name", {0.0f, 0.0f, kCounterNameWidth, kCounterStep}, kRowFont)
        .set_text(RichText::process_all(tr(counter.caption_key)));
    label_make(line, stage_, "Value",
               {kCounterNameWidth, 0.0f, kContentRect.size.x - kCounterNameWidth, kCounterStep},
               kRowFont);
    top += kCounterStep;
  }

  parts_.cards = &area_make(*this, "Cards", kCardsRect);
  parts_.hats = &area_make(*this, "Hats", kHatsRect);
  // One table feeds two areas, so each keeps its own running offset: a hat row does not leave a
  // gap among the cards, nor a card row among the hats.
  float card_left = 0.0f;
  float hat_left = 0.0f;
  for (const StatsFavouriteRow& favourite : kStatsFavouriteRows) {
    if (favourite.view == StatsView::HAT) {
      const engine::Rect2 column{hat_left, 0.0f, kHatColumn, kHatsRect.size.y};
      // Centres the holder across its column: (490 - 400) * 0.5 = 45 on either side.
      const engine::Vec2 holder_at{(kHatColumn - kHatHolderSize.x) * 0.5f, 90.0f};
      favourite_row_make(*parts_.hats, stage_, favourite, column, {holder_at, kHatHolderSize});
      hat_left += kHatColumn;
      continue;
    }
    // The holder takes exactly the size of its view. For a card the height difference below is
    // zero and the holder starts at 100; a view 80 lower than a card would start at 100 + 40 =
    // 140.
    const engine::Vec2 view_size =
        favourite.view == StatsView::CARD ? CardLayout::kSize : PaintLayout::kSize;
    const engine::Rect2 column{card_left, 0.0f, kCardColumn, kCardsRect.size.y};
    // A paint's swatch sits level with the middle of the cards beside it.
    const engine::Vec2 holder_at{(kCardColumn - view_size.x) * 0.5f,
                                 100.0f + (CardLayout::kSize.y - view_size.y) * 0.5f};
    favourite_row_make(*parts_.cards, stage_, favourite, column, {holder_at, view_size});
    card_left += kCardColumn;
  }
}

TextureButtonExt& StatsUI::arrow_make(engine::AudioServer& audio, const char* name,
                                      const char* picture, engine::Vec2 position) {
  auto* arrow = add_child(std::make_unique<TextureButtonExt>(audio, name));
  arrow->set_texture(engine::BaseButton::DrawMode::NORMAL, stage_.textures().get(picture));
  arrow->set_position(position);
  // The size has to be set before the pivot, which is computed from it.
  arrow->set_size(arrow->get_minimum_size());
  arrow->set_pivot_offset(arrow->get_size() * 0.5f);  // it grows about its middle
  return *arrow;
}

// Becoming ready gathers the keys afresh and goes back to page 0. The list must hold at least one
// key, since front() is taken without a check.
void StatsUI::on_ready() {
  keys = stats_page_keys(game_data_.cat_defs.keys());
  stat_i = 0;
  stats_set(keys.front());
}

void StatsUI::stat_next() {
  const std::size_t next = stats_page_next(stat_i, keys.size());
  // An unchanged index means there is no further page; returning here avoids tearing down and
  // rebuilding the views of the page already shown.
  if (next == stat_i) return;
  stat_i = next;
  stats_set(keys[stat_i]);
}

void StatsUI::stat_prev() {
  // No page count is needed in this direction, because the first page has index 0 whatever the
  // length of the list.
  const std::size_t prev = stats_page_prev(stat_i);
  if (prev == stat_i) return;
  stat_i = prev;
  stats_set(keys[stat_i]);
}

// The key is shown as given and stat_i is left alone, so after a direct call the arrows still
// count from the page stat_i names. Callers that page must set stat_i themselves, as stat_next()
// and stat_prev() do.
void StatsUI::stats_set(const std::string& key) {
  // The old views go first, so that each holder is empty before favourite_show() adds a new one to
  // it.
  views_remove();
  parts_.title->set_text(centred(RichText::process_all(tr(stats_title_key(key)))));
  const engine::Json& bucket = stats_bucket(profile_.stats, key);
  for (const StatsCounter& counter : stats_counters(bucket)) {
    // The label is used without a null check: each counter's row name must be one that
    // parts_make() built from stats_counter_rows().
    value_label(counter.row)->set_text(RichText::process_all(counter.text));
  }
  // Every row is hidden before any is shown, since the bucket may yield fewer favourites than the
  // page before and a leftover row would keep its old label.
  for (const StatsFavouriteRow& favourite : kStatsFavouriteRows) row(favourite.row)->hide();
  for (const StatsFavourite& favourite : stats_favourites(bucket)) favourite_show(favourite);
}

// Names each view reference by hand. A new favourite view needs its line here, or it would stay in
// its holder when the page changes.
void StatsUI::views_remove() {
  view_remove(most_matched_card);
  view_remove(most_revealed_card);
  view_remove(most_purchased_card);
  view_remove(most_purchased_paint);
  view_remove(fav_hat);
  view_remove(most_expensive_hat);
}

// The row and its label are finished before the view is tried, so each early return below still
// leaves a complete line of text. The favourite's row must exist, as `line` is used unchecked.
void StatsUI::favourite_show(const StatsFavourite& favourite) {
  engine::Control* line = row(favourite.row);
  line->show();
  value_label(favourite.row)
      ->set_text(
          centred(RichText::process_all(stats_favourite_label(favourite, tr(favourite.key)))));
  // A key the registry no longer has (a definition taken out of play) keeps its label and
  // gets no view.
  switch (favourite.view) {
    case StatsView::CARD: {
      CardDataPtr card_data = CardData::from_key(favourite.key);
      if (!card_data) return;
      std::unique_ptr<Card> view = card_scene();
      view->reveal_always = true;
      view->card_data_set(std::move(card_data));
      // The holder takes ownership of the view; the reference picked by row name only lets
      // views_remove() find it again.
      card_view_of(favourite.row) = line->find_child("Card")->add_child(std::move(view));
      return;
    }
    case StatsView::PAINT: {
      std::shared_ptr<PaintData> paint_data = PaintData::from_key(favourite.key);
      if (!paint_data) return;
      std::unique_ptr<Paint> view = paint_scene();
      view->paint_data_set(std::move(paint_data));
      // Paints have a single reference, so no choice by row name is needed as it is for cards.
      most_purchased_paint = line->find_child("Paint")->add_child(std::move(view));
      return;
    }
    case StatsView::HAT: {
      std::shared_ptr<HatData> hat_data = HatData::from_key(favourite.key);
      if (!hat_data) return;
      std::unique_ptr<Hat> view = hat_scene();
      view->my_scale = {kHatScale, kHatScale};
      view->set_position(kHatPosition);
      view->hat_data_set(std::move(hat_data));
      // Both hat rows pass through this case and are told apart by the price: a favourite with one
      // is kept in most_expensive_hat, one without in fav_hat.
      Hat* shown = line->find_child("Hat")->add_child(std::move(view));
      (favourite.price ? most_expensive_hat : fav_hat) = shown;
      return;
    }
  }
}

// Any name not tested here falls through to most_matched_card. A further card row needs its own
// test, or two views would share one reference and only the later could be removed.
engine::ObjectRef<Card>& StatsUI::card_view_of(const std::string& row_name) {
  if (row_name == "MostRevealedCard") return most_revealed_card;
  if (row_name == "MostPurchasedCard") return most_purchased_card;
  return most_matched_card;
}

// Searches the counters, then the cards, then the hats, and the first match wins, so row names
// must be unique across the three areas. An unknown name gives null.
engine::Control* StatsUI::row(const std::string& name) const {
  for (engine::Control* area : {parts_.content, parts_.cards, parts_.hats}) {
    if (auto* found = dynamic_cast<engine::Control*>(area->find_child(name))) return found;
  }
  return nullptr;
}

// Gives null when the row is unknown or has no "Value" label of this type.
RichTextLabelCustomFX* StatsUI::value_label(const std::string& name) const {
  engine::Control* line = row(name);
  return line ? dynamic_cast<RichTextLabelCustomFX*>(line->find_child("Value")) : nullptr;
}
