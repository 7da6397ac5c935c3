/*
 * Builds a full-screen display in its constructor and answers left clicks with sparks and a sound.
 * The layers go in from back to front: the backdrop, a centred table of fixed size holding the
 * card grid and the text panel, and last a node for the bursts. Backdrop, table, cards and panel
 * ignore the mouse, so a click on them is left for gui_input. That hands the point to burst_at,
 * which copies an emitter prepared once during construction. Scene nodes are owned by their
 * parents, while the template and the click player belong to the screen itself.
 */
#include "screens/showcase/showcase_screen.h"

#include <algorithm>
#include <utility>

#include "engine/audio/audio_player.h"
#include "engine/canvas/center_container.h"
#include "engine/canvas/color_rect.h"
#include "engine/canvas/node_2d.h"
#include "engine/canvas/panel.h"
#include "engine/canvas/particle_emitter.h"
#include "engine/canvas/texture_rect.h"
#include "engine/canvas/viewport.h"
#include "engine/gfx/texture_cache.h"
#include "engine/input/input_event.h"
#include "media/stage/stage.h"
#include "rules/content/card_data.h"
#include "rules/content/game_data.h"
#include "screens/showcase/showcase_card.h"
#include "views/text/outlined_label.h"
#include "views/text/rich_text_label_custom_fx.h"

namespace {

using engine::Color;
using engine::MouseFilter;
using engine::Vec2;

// The table the screen is laid out on, centred in any canvas from aspect 1.6 up.
constexpr Vec2 kTableSize{1728.0f, 960.0f};
// Seven columns take 7 * 136 + 6 * 14 = 1036, which stays clear of the text panel at 1110.
constexpr int kCardColumns = 7;
constexpr float kCardGap = 14.0f;
// Rows step by 204 + 14 = 218 from here, so the fourth ends at 40 + 3 * 218 + 204 = 898 on a table
// 960 high. A fifth would reach 1116, so the grid has room for 28 cards, backs included.
constexpr Vec2 kCardsOrigin{0.0f, 40.0f};
// Chosen with the size below to end on the table's right edge, 1110 + 618 = 1728, and to leave 40
// above and below.
constexpr Vec2 kTextPanelOrigin{1110.0f, 40.0f};
constexpr Vec2 kTextPanelSize{618.0f, 880.0f};
constexpr float kTextPanelMargin = 32.0f;

const Color kBackdrop(0.99f, 0.80f, 0.62f);
const Color kBackdropTileTint(1.0f, 0.86f, 0.72f);

// A key the registry lacks is skipped by showcase_card_keys, so it leaves no gap in the grid.
const char* const kTrashKeys[] = {"c901", "c902", "c903", "c904", "c905"};
const char* const kBacks[] = {"cards/back/back_001.png", "cards/back/back_004.png"};

// Every markup the labels know, and every glyph effect by its tag, once each.
constexpr const char* kShowcaseText =
    "[center][font_size=56][b][pop_in]Showcase[/pop_in][/b][/font_size][/center]"
    "[hr color=#8c5633 height=4]"
    "[b]Bold[/b], [i]italic[/i], [color=firebrick]firebrick[/color], "
    "[color=#2f7fbf]#2f7fbf[/color] and [color=#1c8c3c99]#1c8c3c99[/color].[br]"
    "Win [img height=1em]icons/icon_coin.png[/img] [b]12[/b] and a "
    "[img height=1.5em]icons/icon_hat.png[/img] hat.[br]"
    "[wave]wave[/wave] [rainbow]rainbow[/rainbow] [shake]shake[/shake][br]"
    "[lift]lift[/lift] [match]match[/match] [slide]slide[/slide] [sticky]sticky[/sticky][br]"
    "[reveal]reveal[/reveal] [temp]temp[/temp] [bonus]bonus[/bonus] "
    "[bubble_once]bubble_once[/bubble_once][br]"
    "[pop_in]pop_in[/pop_in] [defeat]defeat[/defeat] [bar]bar[/bar] "
    "[identify]identify[/identify][br]"
    "[bubble]bubble[/bubble] [ignite]ignite[/ignite][br]"
    "[hr color=#8c563366 height=2]"
    "[font_size=26][i]Click anywhere for sparks.[/i][/font_size]";
const Color kShowcaseTextColor(0.30f, 0.18f, 0.10f);

std::string front_of(const std::string& key) {
  return "cards/front/" + key + ".png";
}

engine::StyleBox text_panel_style() {
  engine::StyleBox style;
  style.bg_color = Color(1.0f, 0.95f, 0.86f);
  style.border_color = Color(0.55f, 0.34f, 0.20f);
  style.set_border_width_all(4.0f).set_corner_radius_all(28.0f);
  style.shadow_color = Color(0.30f, 0.14f, 0.04f, 0.40f);
  style.shadow_size = 18.0f;
  style.shadow_offset = {0.0f, 8.0f};
  // The same number as kTextPanelMargin, which places the label by hand; change the two together.
  style.set_content_margin_all(32.0f);
  return style;
}

}  // namespace

std::vector<std::string> showcase_card_keys(const GameData& data) {
  std::vector<std::string> keys;
  // Keeps a key only at its first appearance, so a card found in two decks is shown with the
  // first. The search runs over the result itself, which preserves the order.
  auto add = [&](const std::string& key) {
    if (data.card_defs.has(key) && std::find(keys.begin(), keys.end(), key) == keys.end()) {
      keys.push_back(key);
    }
  };
  for (const char* key : kTrashKeys) add(key);
  for (const auto& cat : data.cat_defs) {
    // Every cat definition needs a prototype here; null entries in its deck are passed over.
    for (const CardDataPtr& card : cat.prototype->deck) {
      if (card) add(card->key);
    }
  }
  return keys;
}

ShowcaseScreen::ShowcaseScreen(Stage& stage, engine::AudioServer& audio, const GameData& data)
    : engine::Control("Showcase") {
  set_anchors_preset(engine::LayoutPreset::FULL_RECT);
  // Added first so that everything else lies over it.
  backdrop_add(stage);

  auto* centre = add_child(std::make_unique<engine::CenterContainer>("Centre"));
  centre->set_anchors_preset(engine::LayoutPreset::FULL_RECT);
  centre->set_mouse_filter(MouseFilter::IGNORE);
  auto* table = centre->add_child(std::make_unique<engine::Control>("Table"));
  table->set_custom_minimum_size(kTableSize);
  table->set_mouse_filter(MouseFilter::IGNORE);
  cards_add(stage, data, *table);
  text_panel_add(stage, *table);

  // Comes after the table so the sparks show above cards and panel. It hangs from the screen and
  // not from the table, so a click's point in the screen needs no conversion.
  parts_.bursts = add_child(std::make_unique<engine::Node2D>("Bursts"));
  // Must be done before the first click, as burst_at copies this template without testing it.
  burst_template_make(stage);
  click_sound_ = std::make_unique<engine::AudioPlayer>(audio);
  click_sound_->set_stream(kClickSound);
}

// Defined here because the header only forward-declares the emitter and the audio player, and
// destroying a unique_ptr needs the complete type.
ShowcaseScreen::~ShowcaseScreen() = default;

void ShowcaseScreen::backdrop_add(Stage& stage) {
  auto* fill = add_child(std::make_unique<engine::ColorRect>("Backdrop"));
  fill->set_anchors_preset(engine::LayoutPreset::FULL_RECT);
  fill->set_color(kBackdrop);
  fill->set_mouse_filter(MouseFilter::IGNORE);
  auto* tiles = add_child(std::make_unique<engine::TextureRect>("BackdropTiles"));
  tiles->set_anchors_preset(engine::LayoutPreset::FULL_RECT);
  tiles->set_expand(true);
  tiles->set_stretch(engine::TextureRect::Stretch::TILE);
  tiles->set_texture(stage.textures().get("gui/backdrop_tile.png"));
  tiles->set_self_modulate(kBackdropTileTint);
  tiles->set_mouse_filter(MouseFilter::IGNORE);
}

// Every key face up, then one of each back face down, row after row.
void ShowcaseScreen::cards_add(Stage& stage, const GameData& data, engine::Control& table) {
  // Each entry pairs a picture path with whether the card lies face up.
  std::vector<std::pair<std::string, bool>> shown;
  for (const std::string& key : showcase_card_keys(data)) shown.emplace_back(front_of(key), true);
  for (const char* back : kBacks) shown.emplace_back(back, false);
  for (std::size_t i = 0; i < shown.size(); ++i) {
    auto card = std::make_unique<ShowcaseCard>(stage.textures(), shown[i].first, shown[i].second);
    // Card 9 falls in column 9 % 7 = 2 and row 9 / 7 = 1, so it sits at x = 2 * 150 = 300 and y =
    // 40 + 218 = 258.
    const int column = static_cast<int>(i) % kCardColumns;
    const int row = static_cast<int>(i) / kCardColumns;
    card->set_position(kCardsOrigin + Vec2((ShowcaseCard::kSize.x + kCardGap) * column,
                                           (ShowcaseCard::kSize.y + kCardGap) * row));
    // The table owns the card; `cards_` only keeps a plain pointer for cards(), valid as long as
    // the table holds it.
    cards_.push_back(table.add_child(std::move(card)));
  }
}

void ShowcaseScreen::text_panel_add(Stage& stage, engine::Control& table) {
  parts_.text_panel = table.add_child(std::make_unique<engine::Panel>("TextPanel"));
  parts_.text_panel->set_position(kTextPanelOrigin);
  parts_.text_panel->set_size(kTextPanelSize);
  parts_.text_panel->set_style(text_panel_style());
  parts_.text_panel->set_mouse_filter(MouseFilter::IGNORE);

  parts_.label = outlined_label_add(*parts_.text_panel, stage.text_services(),
                                    {34, 2, Color(1.0f, 1.0f, 1.0f, 0.6f)});
  parts_.label->set_position({kTextPanelMargin, kTextPanelMargin});
  // Leaves the margin on both sides: 618 - 64 = 554 wide and 880 - 64 = 816 high.
  parts_.label->set_size(kTextPanelSize - Vec2(kTextPanelMargin, kTextPanelMargin) * 2.0f);
  parts_.label->set_default_color(kShowcaseTextColor);
  parts_.label->set_fit_content(true);
  parts_.label->set_text(kShowcaseText);
}

// Warm sparks flung up and out, falling back and fading within a second.
void ShowcaseScreen::burst_template_make(Stage& stage) {
  // The template is never added to the scene; only its copies are seen.
  burst_template_ = std::make_unique<engine::ParticleEmitter>("Burst");
  engine::ParticleSettings& settings = burst_template_->settings();
  settings.amount = 28;
  settings.lifetime = 0.9;
  settings.one_shot = true;
  settings.explosiveness = 1.0f;
  settings.direction = {0.0f, -1.0f};
  settings.spread_degrees = 180.0f;
  settings.speed_min = 220.0f;
  settings.speed_max = 520.0f;
  // Pulls against the upward speed: the fastest spark going straight up, at 520, turns after 520 /
  // 700, about 0.74 s, and so starts falling within its 0.9 s life.
  settings.gravity = {0.0f, 700.0f};
  settings.scale_min = 0.6f;
  settings.scale_max = 1.3f;
  settings.color = Color(1.0f, 0.78f, 0.25f);
  settings.color_ramp.add_point(0.0f, engine::WHITE);
  // Holds full opacity for 70 % of the life, about 0.63 s, and leaves the last 0.27 s for the
  // fade.
  settings.color_ramp.add_point(0.7f, engine::WHITE);
  settings.color_ramp.add_point(1.0f, engine::WHITE.with_alpha(0.0f));
  burst_template_->set_texture(stage.textures().get("fx/spark.png"));
  burst_template_->set_blend_mode(engine::BlendMode::ADD);
}

// Only the press of the left button counts. Releases, other buttons and other events return before
// accept_event, so they are not marked as handled here.
void ShowcaseScreen::gui_input(const engine::InputEvent& event) {
  const auto* button = event.get_if<engine::MouseButtonEvent>();
  if (!button || !button->pressed || button->button != engine::MOUSE_BUTTON_LEFT) return;
  burst_at({button->position.x, button->position.y});
  click_sound_->play();
  accept_event();
}

// Gives each click an emitter of its own, so a new burst does not cut short one still running.
void ShowcaseScreen::burst_at(Vec2 point) {
  auto* burst = parts_.bursts->add_child(burst_template_->duplicate());
  burst->set_position(point);
  burst->restart();
  // Without this, spent emitters would pile up under the bursts node with every click.
  burst->finished.connect(burst, [burst] { burst->queue_free(); });
}
