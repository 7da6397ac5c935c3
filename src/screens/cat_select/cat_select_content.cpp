/*
 * Builds and fills one cat's page: hats, name, starting deck, difficulty choice and the New game
 * button. The constructor makes the parts once and layout() places them on each resize; cat_set
 * then loads a cat and starts the intro animations. The difficulty arrows change difficulty_ and
 * go through difficulty_update, which rewrites the texts and rebuilds the dots. Pressing New game
 * emits the cat's key with the chosen difficulty and leaves starting the run to the listener. The
 * tween slots hold the latest animations so that a repeat can stop them first.
 */
#include "screens/cat_select/cat_select_content.h"

#include <algorithm>
#include <utility>

#include "engine/canvas/grid_container.h"
#include "engine/canvas/texture_rect.h"
#include "engine/canvas/viewport.h"
#include "engine/gfx/texture_cache.h"
#include "engine/i18n/translation_server.h"
#include "engine/scene/scene_tree.h"
#include "media/stage/stage.h"
#include "rules/content/cat_data.h"
#include "rules/content/game_data.h"
#include "rules/content/hat_data.h"
#include "rules/profile/player_profile.h"
#include "rules/text/rich_text.h"
#include "screens/cat_select/arrow_button.h"
#include "screens/cat_select/cat_select_services.h"
#include "screens/cat_select/difficulty_dots_layout.h"
#include "screens/cat_select/difficulty_texts.h"
#include "screens/cat_select/tween_slot.h"
#include "views/cards/card.h"
#include "views/hat_stack/hat_stack.h"
#include "views/motion/opacity_tween.h"
#include "views/text/outlined_label.h"
#include "views/text/rich_text_label_custom_fx.h"
#include "views/widgets/button_ext.h"
#include "views/widgets/caption.h"
#include "views/widgets/texture_button_ext.h"

namespace {

using engine::Vec2;

// y grows downward, so the rises are subtracted to start a text above its place, and the drop is
// added to start the button below its place.
constexpr float kNameRise = 100.0f;
constexpr float kFlavourRise = 200.0f;
constexpr double kTextFade = 0.5;
constexpr double kFlavourDelay = 0.2;
constexpr float kNewGameDrop = 300.0f;
constexpr double kNewGameRise = 0.8;
constexpr double kDotGrow = 0.5;
constexpr double kDotDelay = 0.1;

constexpr Vec2 kNewGameSize{420.0f, 90.0f};
constexpr Vec2 kArrowSize{64.0f, 64.0f};
constexpr float kDeckScale = 0.5f;
constexpr int kDeckColumns = 4;
// The grid is drawn at kDeckScale, so this gap shows as 48 * 0.5 = 24.
constexpr float kDeckSeparation = 48.0f;  // room for the cards' larger drawn size

engine::StyleBox button_style() {
  engine::StyleBox style;
  style.bg_color = engine::Color::from_rgba8(0xff, 0x69, 0xb4);
  style.set_corner_radius_all(18.0f);
  return style;
}

}  // namespace

CatSelectContent::CatSelectContent(Stage& stage, const CatSelectServices& services)
    : Control("CatSelectContent"), stage_(stage), services_(services) {
  // card_scene can be replaced like the screen's page factory; deck_fill calls it once for each
  // card in the deck.
  card_scene = [this] { return std::make_unique<Card>(stage_, *services_.audio, services_.cards); };
  set_mouse_filter(engine::MouseFilter::IGNORE);
  parts_make();
  // Connected after parts_make, because layout() uses the parts without checking them.
  resized.connect(this, [this] { layout(); });
}

CatSelectContent::~CatSelectContent() = default;

// A slot holds the place while the part inside moves relative to it. layout() can therefore move a
// slot during an animation without touching the part's own position.
engine::Control* CatSelectContent::slot_add(const std::string& name) {
  auto* slot = add_child(std::make_unique<engine::Control>(name));
  slot->set_mouse_filter(engine::MouseFilter::IGNORE);
  return slot;
}

engine::RichTextLabel* CatSelectContent::label_add(engine::Control& parent, const std::string& name,
                                                   int font_size) {
  auto* label = outlined_label_add(parent, stage_.text_services(), {font_size}, name);
  label->set_autowrap(true);
  return label;
}

void CatSelectContent::parts_make() {
  parts_.hat_stack = add_child(std::make_unique<HatStack>(services_.hat_stack()));
  parts_.hat_stack->set_name("HatStack");

  parts_.name_slot = slot_add("CatNameSlot");
  parts_.cat_name = label_add(*parts_.name_slot, "CatName", 64);
  parts_.flavour_slot = slot_add("CatFlavourSlot");
  parts_.cat_flavour = label_add(*parts_.flavour_slot, "CatFlavour", 28);

  parts_.starting_deck = add_child(std::make_unique<engine::GridContainer>("StartingDeck"));
  parts_.starting_deck->set_columns(kDeckColumns);
  parts_.starting_deck->set_scale({kDeckScale, kDeckScale});
  parts_.starting_deck->set_h_separation(kDeckSeparation);
  parts_.starting_deck->set_v_separation(kDeckSeparation);

  parts_.difficulty_title = label_add(*this, "DifficultyTitle", 34);
  parts_.difficulty_desc = label_add(*this, "DifficultyDesc", 22);
  parts_.difficulty_prev = arrow_button_add(*this, *services_.audio, stage_.textures(),
                                            "DifficultyPrev", ArrowDirection::LEFT, kArrowSize);
  parts_.difficulty_next = arrow_button_add(*this, *services_.audio, stage_.textures(),
                                            "DifficultyNext", ArrowDirection::RIGHT, kArrowSize);
  parts_.difficulty_prev->pressed.connect(this, [this] { difficulty_down(); });
  parts_.difficulty_next->pressed.connect(this, [this] { difficulty_up(); });
  // The dots' box lies between the two arrows and is filled by difficulty_dots, not here.
  parts_.difficulty_dots_box = slot_add("DifficultyDots");
  parts_.difficulty_text = label_add(*this, "DifficultyText", 38);
  parts_.difficulty_details_text = label_add(*this, "DifficultyDetailsText", 26);
  parts_.unlock_conditions = label_add(*this, "UnlockConditions", 28);

  parts_.new_game_slot = slot_add("NewGameSlot");
  parts_.new_game_button = parts_.new_game_slot->add_child(std::make_unique<ButtonExt>(
      *services_.input_ext, *services_.audio, stage_.textures(), "NewGame"));
  parts_.new_game_button->set_custom_minimum_size(kNewGameSize);
  parts_.new_game_button->set_size(kNewGameSize);
  parts_.new_game_button->set_pivot_offset(kNewGameSize * 0.5f);
  parts_.new_game_button->set_style(engine::BaseButton::DrawMode::NORMAL, button_style());
  parts_.new_game_label = label_add(*parts_.new_game_button, "NewGameText", 40);
  parts_.new_game_button->pressed.connect(this, [this] { new_game_pressed(); });
}

// The cat on the left half; its name, deck and difficulties in a column on the right. Moving
// parts sit in slots, so that their animations move them about their places.
void CatSelectContent::layout() {
  const Vec2 size = get_size();
  parts_.hat_stack->set_position({0.0f, 0.0f});
  parts_.hat_stack->set_size({size.x * 0.42f, size.y});
  // The hat stack is told to adapt only after it has its new size.
  parts_.hat_stack->resize();

  // On a page 1000 wide the column starts at 450 and is 520 wide, which leaves 30 free at the
  // right edge.
  const float left = size.x * 0.45f;
  const float width = size.x * 0.52f;
  const auto place = [&](engine::Control& part, float y, float height) {
    part.set_position({left, y});
    part.set_size({width, height});
  };
  place(*parts_.name_slot, 40.0f, 80.0f);
  parts_.cat_name->set_size({width, 80.0f});
  place(*parts_.flavour_slot, 125.0f, 80.0f);
  parts_.cat_flavour->set_size({width, 80.0f});

  // Four cards and the three gaps between them, scaled down as drawn; the gaps alone give 3 * 48 *
  // 0.5 = 72. Positions are not scaled, so the centring needs this drawn width.
  const float deck_width =
      (kDeckColumns * CardLayout::kSize.x + (kDeckColumns - 1) * kDeckSeparation) * kDeckScale;
  parts_.starting_deck->set_position({left + (width - deck_width) * 0.5f, 220.0f});

  place(*parts_.difficulty_title, 585.0f, 44.0f);
  place(*parts_.difficulty_desc, 630.0f, 34.0f);
  parts_.difficulty_prev->set_position({left, 672.0f});
  parts_.difficulty_next->set_position({left + width - kArrowSize.x, 672.0f});
  parts_.difficulty_dots_box->set_position({left + kArrowSize.x + 16.0f, 672.0f});
  // Takes an arrow and a margin of 16 off both ends: 2 * (64 + 16) = 160 less than the column.
  parts_.difficulty_dots_box->set_size({width - 2.0f * (kArrowSize.x + 16.0f), kArrowSize.y});
  place(*parts_.difficulty_text, 745.0f, 48.0f);
  place(*parts_.difficulty_details_text, 795.0f, 90.0f);
  place(*parts_.unlock_conditions, size.y - 230.0f, 70.0f);
  // Measured from the bottom edge: on a page 1080 high the slot runs from 940 to 1030.
  parts_.new_game_slot->set_position({left + (width - kNewGameSize.x) * 0.5f, size.y - 140.0f});
  parts_.new_game_slot->set_size(kNewGameSize);
  dots_place();
}

// The dots follow their box when it changes size, without breaking their animation.
void CatSelectContent::dots_place() {
  // Image i belongs to place i, as difficulty_dots adds them in the order of the layout. Before
  // cat_set there are no images and the loop does nothing. Scale and opacity are left alone, since
  // a tween may be changing them.
  const std::vector<engine::TextureRect*> images = dots();
  const std::vector<DifficultyDot> places =
      difficulty_dots_layout(difficulty_, parts_.difficulty_dots_box->get_size());
  for (std::size_t i = 0; i < images.size() && i < places.size(); ++i) {
    images[i]->set_position(places[i].centre - images[i]->get_size() * 0.5f);
  }
}

std::string CatSelectContent::tr(const std::string& key) const {
  return engine::translation_server().tr(key);
}

void CatSelectContent::cat_set(const std::string& cat_key) {
  // An unknown key leaves cat_data null and the parts as they were; the press, focus and
  // difficulty methods check for that.
  cat_data = services_.game_data->cat_defs.get(cat_key);
  if (!cat_data) return;
  difficulty_ = CatDifficulty::of(*cat_data, services_.profile->cat_unlocks);
  // This draws the dots without animation; the call at the end of cat_set draws them again with
  // it. In the other order the plain redraw would stop the animation.
  difficulty_update();

  texts_intro();
  parts_.hat_stack->cat_data_set(cat_data);
  std::vector<std::shared_ptr<HatData>> hats;
  if (cat_data->hat) hats.push_back(cat_data->hat);
  // On the stage the drop is deferred. The hats are captured by copy, because the local vector is
  // gone by the time a deferred call runs.
  if (engine::SceneTree* tree = get_tree()) {
    tree->call_deferred(parts_.hat_stack,
                        [stack = parts_.hat_stack, hats] { stack->hats_initial_drop_set(hats); });
  } else {
    parts_.hat_stack->hats_initial_drop_set(hats);
  }
  deck_fill();
  new_game_show();

  parts_.difficulty_title->set_text("[center]" + RichText::process_all(tr("DIFFICULTY_TITLE")) +
                                    "[/center]");
  parts_.difficulty_desc->set_text("[center]" + RichText::process_all(tr("DIFFICULTY_DESC")) +
                                   "[/center]");
  difficulty_dots(true);
}

// The name and, a little later, the flavour drop into place as they fade in.
void CatSelectContent::texts_intro() {
  // The key forms the translation keys: a cat "tom" would use "cat_tom" and "cat_tom_flavour".
  const std::string key = cat_data->key;
  parts_.cat_name->set_text("[center]" + RichText::process_all(tr("cat_" + key)) + "[/center]");
  parts_.cat_flavour->set_text("[center]" + RichText::process_all(tr("cat_" + key + "_flavour")) +
                               "[/center]");
  tween_stop(intro_tween_);
  engine::Tween* tween = create_tween();
  // Leaving before drop_in matters: it hides and raises the labels, and without a tween nothing
  // would bring them back.
  if (!tween) return;  // off the stage: shown in place
  tween->set_parallel(true)->set_ease(engine::Ease::OUT)->set_trans(engine::Trans::QUAD);
  // The start values are set at once, so a label stays hidden during its delay. The name arrives
  // after 0.5 seconds, the flavour after 0.2 + 0.5 = 0.7.
  const auto drop_in = [tween](engine::RichTextLabel* label, float rise, double delay) {
    label->set_position({0.0f, -rise});
    opacity_set(*label, 0.0f);
    tween_opacity(*tween, label, 1.0f, kTextFade).set_delay(delay);
    tween
        ->tween_property(label, &engine::Control::get_position, &engine::Control::set_position,
                         Vec2(0.0f, 0.0f), kTextFade)
        .set_delay(delay);
  };
  drop_in(parts_.cat_name, kNameRise, 0.0);
  drop_in(parts_.cat_flavour, kFlavourRise, kFlavourDelay);
  intro_tween_ = tween;
}

// The starting deck face up, each card coming in after the one before; undiscovered while the
// cat is locked.
void CatSelectContent::deck_fill() {
  // The old cards are only queued for freeing and may still be children for a while;
  // starting_cards leaves them out.
  for (Card* card : starting_cards()) card->queue_free();
  int i = 0;
  for (const CardDataPtr& card_data : cat_data->deck) {
    if (!card_data) continue;
    std::unique_ptr<Card> made = card_scene();
    made->set_custom_minimum_size(CardLayout::kSize);
    made->reveal_always = true;
    made->mystery = locked();
    made->card_data_set(card_data);
    made->codex_set();
    Card* card = parts_.starting_deck->add_child(std::move(made));
    // i counts the cards really made, so an empty entry in the deck leaves no pause in the
    // sequence.
    card->fx_intro(i++);
  }
  // layout() gives the grid a position but no size, so the size is set here once the cards are in.
  parts_.starting_deck->set_size(parts_.starting_deck->get_combined_minimum_size());
}

void CatSelectContent::new_game_show() {
  // Hidden first and shown again only for a locked cat, so a page given another cat does not keep
  // the old conditions.
  parts_.unlock_conditions->hide();
  parts_.new_game_button->set_disabled(locked());
  caption_set(*parts_.new_game_label,
              RichText::process_all(tr(locked() ? "LOCKED" : "CAT_SELECT_NEW_GAME")), kNewGameSize);
  if (locked()) {
    parts_.unlock_conditions->set_text("[center]" + cat_data->unlock_str() + "[/center]");
    parts_.unlock_conditions->show();
  }
  tween_stop(new_game_tween_);
  // The button is lowered only when there is a tween to raise it; otherwise it stays in its slot,
  // ready to use.
  engine::Tween* tween = parts_.new_game_button->create_tween();
  if (!tween) return;
  parts_.new_game_button->set_position({0.0f, kNewGameDrop});
  // BACK with OUT carries the button slightly past its place before it settles.
  tween
      ->tween_property(parts_.new_game_button, &engine::Control::get_position,
                       &engine::Control::set_position, Vec2(0.0f, 0.0f), kNewGameRise)
      .set_trans(engine::Trans::BACK)
      .set_ease(engine::Ease::OUT);
  new_game_tween_ = tween;
}

// The limit is kept by CatDifficulty, so a call at the top leaves the choice unchanged and merely
// redraws it.
void CatSelectContent::difficulty_up() {
  difficulty_.up();
  difficulty_update();
}

void CatSelectContent::difficulty_down() {
  difficulty_.down();
  difficulty_update();
}

void CatSelectContent::difficulty_update() {
  if (!cat_data) return;
  parts_.difficulty_prev->button_set_disabled(difficulty_.prev_disabled());
  parts_.difficulty_next->button_set_disabled(difficulty_.next_disabled());
  // The translation is passed in as a function, so the texts are looked up through this page's
  // tr().
  const DifficultyTexts texts = difficulty_texts(
      cat_data->key, difficulty_, [this](const std::string& key) { return tr(key); });
  parts_.difficulty_text->set_text("[center]" + texts.text + "[/center]");
  // No details gives a truly empty text rather than a pair of centring tags around nothing.
  parts_.difficulty_details_text->set_text(
      texts.details.empty() ? "" : "[center]" + texts.details + "[/center]");
  difficulty_dots(false);
}

void CatSelectContent::difficulty_dots(bool animation) {
  // The tween is stopped before the images it animates are removed.
  tween_stop(dots_tween_);
  // Removing a child lowers the count, so taking the first one repeatedly empties the box. Unlike
  // the cards, the dots go at once, and dots() does not mix old with new.
  while (parts_.difficulty_dots_box->get_child_count() > 0)
    parts_.difficulty_dots_box->remove_child(parts_.difficulty_dots_box->get_child(0));
  engine::Tween* tween = nullptr;
  if (animation && (tween = parts_.difficulty_dots_box->create_tween())) {
    tween->set_parallel(true)->set_trans(engine::Trans::BACK)->set_ease(engine::Ease::OUT);
  }
  int i = 0;
  for (const DifficultyDot& dot :
       difficulty_dots_layout(difficulty_, parts_.difficulty_dots_box->get_size())) {
    auto* image = parts_.difficulty_dots_box->add_child(
        std::make_unique<engine::TextureRect>("Dot" + std::to_string(i)));
    image->set_texture(stage_.textures().get(dot.selected ? kDotBlue : kDotWhite));
    image->set_mouse_filter(engine::MouseFilter::IGNORE);
    // Measured after the texture is set, so that the picture can count in the size; the pivot and
    // the centring both depend on it.
    const Vec2 size = image->get_combined_minimum_size();
    image->set_size(size);
    image->set_pivot_offset(size * 0.5f);
    image->set_position(dot.centre - size * 0.5f);
    if (tween) {
      // The dots appear one after another: the fourth, with i at 3, waits 0.3 seconds and is fully
      // grown at 0.8.
      const double delay = kDotDelay * i;
      image->set_scale({0.0f, 0.0f});
      opacity_set(*image, 0.0f);
      tween_opacity(*tween, image, dot.opacity, kDotGrow).set_delay(delay);
      tween
          ->tween_property(image, &engine::Control::get_scale, &engine::Control::set_scale,
                           Vec2(dot.scale, dot.scale), kDotGrow)
          .set_delay(delay);
    } else {
      image->set_scale({dot.scale, dot.scale});
      opacity_set(*image, dot.opacity);
    }
    ++i;
  }
  // Without animation this stores null, so dots_tween() does not report a stopped tween.
  dots_tween_ = tween;
}

void CatSelectContent::new_game_pressed() {
  // Checked here as well as through the disabled button, so a locked cat is not emitted however
  // this is called.
  if (!cat_data || locked()) return;
  new_game.emit(cat_data->key, difficulty_.difficulty_selected);
}

void CatSelectContent::new_game_focus() {
  // On a locked page the focus stays where it was, as its button is disabled.
  if (cat_data && !locked()) parts_.new_game_button->grab_focus();
}

std::vector<Card*> CatSelectContent::starting_cards() const {
  std::vector<Card*> cards;
  for (int i = 0; i < parts_.starting_deck->get_child_count(); ++i) {
    auto* card = dynamic_cast<Card*>(parts_.starting_deck->get_child(i));
    // Cards waiting to be freed are skipped, so right after a refill the list holds the new deck
    // alone.
    if (card && !card->is_queued_for_deletion()) cards.push_back(card);
  }
  return cards;
}

// Keeps the order of the children, which dots_place relies on to match images with places.
std::vector<engine::TextureRect*> CatSelectContent::dots() const {
  std::vector<engine::TextureRect*> found;
  for (int i = 0; i < parts_.difficulty_dots_box->get_child_count(); ++i) {
    if (auto* dot = dynamic_cast<engine::TextureRect*>(parts_.difficulty_dots_box->get_child(i)))
      found.push_back(dot);
  }
  return found;
}

engine::Tween* CatSelectContent::intro_tween() const {
  return intro_tween_.get();
}
engine::Tween* CatSelectContent::new_game_tween() const {
  return new_game_tween_.get();
}
engine::Tween* CatSelectContent::dots_tween() const {
  return dots_tween_.get();
}
