/*
 * Shows a bundle of cards with a price button and carries the offer from sale to fade-out. A press
 * only emits cards_purchased; nothing here takes payment, and the offer counts as bought once
 * purchase_confirm is called. purchase_hide then fades it and frees the views. The price and free
 * flag setters rewrite the label but leave the button's state alone, so purchase_check has to
 * follow a change of price, flag or funds. The saved form is restored through the same setters.
 */
#include "views/shop/card_shop_item.h"

#include <string>
#include <utility>

#include "engine/scene/tween.h"
#include "media/stage/stage.h"
#include "rules/content/card_data.h"
#include "rules/content/dict_reader.h"
#include "rules/run/player_run.h"
#include "rules/shop/offer_rules.h"
#include "rules/text/rich_text.h"
#include "views/cards/card.h"
#include "views/motion/offer_spin.h"
#include "views/text/rich_text_label_custom_fx.h"
#include "views/widgets/button_ext.h"

namespace {

constexpr engine::Vec2 kSize{260.0f, 420.0f};
constexpr engine::Vec2 kCardsAt{30.0f, 20.0f};
constexpr engine::Vec2 kButtonAt{30.0f, 340.0f};
constexpr engine::Vec2 kButtonSize{200.0f, 64.0f};
constexpr double kHideSeconds = 0.2;
// The comparison in purchase is strict, so an opacity of exactly 0.95 already refuses the press.
constexpr float kShownOpacity = 0.95f;  // a fading offer takes no purchase

void opacity_set(engine::CanvasItem& item, float opacity) {
  engine::Color colour = item.get_modulate();
  colour.a = opacity;
  item.set_modulate(colour);
}

}  // namespace

CardShopItem::CardShopItem(Stage& stage, engine::AudioServer& audio, InputExt& input_ext,
                           const CardShopItemServices& services)
    : Control("CardShopItem"), stage_(stage), audio_(audio), services_(services) {
  set_size(kSize);
  set_mouse_filter(engine::MouseFilter::IGNORE);
  cards_ = add_child(std::make_unique<engine::Control>("Cards"));
  cards_->set_position(kCardsAt);
  cards_->set_mouse_filter(engine::MouseFilter::IGNORE);

  buy_button_ =
      add_child(std::make_unique<ButtonExt>(input_ext, audio, stage.textures(), "BuyButton"));
  buy_button_->set_position(kButtonAt);
  buy_button_->set_size(kButtonSize);
  price_label_ = buy_button_->add_child(
      std::make_unique<RichTextLabelCustomFX>(stage.text_services(), "Price"));
  price_label_->set_size(kButtonSize);
  price_label_->set_font_size(36);
  price_label_->set_mouse_filter(engine::MouseFilter::IGNORE);
  price_text_update();
  buy_button_->pressed.connect(this, &CardShopItem::purchase);
}

CardShopItem::~CardShopItem() = default;

void CardShopItem::on_ready() {
  // The button learns its labels' colours on entering the screen: the look of an offer
  // found too dear before that is put on again.
  if (buy_button_->too_expensive()) buy_button_->cash_disable();
}

std::vector<Card*> CardShopItem::card_views() const {
  std::vector<Card*> views;
  // References whose view is gone are skipped, so the result can be shorter than card_views_ and
  // its positions need not match spin_tweens_.
  for (const engine::ObjectRef<Card>& card : card_views_) {
    if (Card* view = card.get()) views.push_back(view);
  }
  return views;
}

// --- The offer ---

void CardShopItem::cards_set(CardList card_data_list) {
  card_views_free();
  card_data_list_ = std::move(card_data_list);
  for (std::size_t i = 0; i < card_data_list_.size(); ++i) {
    auto view = std::make_unique<Card>(stage_, audio_, services_.cards);
    view->reveal_always = true;
    view->normal_scale = kCardScale;
    view->hover_scale = kCardHoverScale;
    view->card_data_set(card_data_list_[i]);
    // Card 0 sits at (-8, -8), card 1 at (8, 8) and card 2 at (24, 24), so each later card covers
    // the one before it but leaves its top left edge showing.
    view->set_position(kFirstCardOffset + kCardStep * static_cast<float>(i));
    if (i + 1 < card_data_list_.size()) view->disable();
    card_views_.emplace_back(cards_->add_child(std::move(view)));
  }
  // One empty slot per view: cards_spin uses the same index for both vectors, so they must keep
  // equal length.
  spin_tweens_.assign(card_views_.size(), {});
}

void CardShopItem::card_views_free() {
  for (const engine::ObjectRef<Card>& card : card_views_) {
    if (Card* view = card.get()) view->queue_free();
  }
  card_views_.clear();
  spin_tweens_.clear();
}

void CardShopItem::price_set(Money price) {
  price_ = price;
  price_text_update();
}

void CardShopItem::free_purchase_set(bool flag) {
  free_purchase_ = flag;
  price_text_update();
}

void CardShopItem::price_text_update() {
  price_label_->set_text("[center]" +
                         RichText::get_snacks_str(offer_price_shown(price_, free_purchase_)) +
                         "[/center]");
}

void CardShopItem::purchase_check() {
  const Money snacks = services_.run ? services_.run->cat_snacks : 0;
  if (offer_disabled(purchased_, free_purchase_, price_, snacks)) {
    buy_button_->cash_disable();
  } else {
    buy_button_->set_disabled(false);
  }
}

void CardShopItem::purchase() {
  // The flag stops a second sale after purchase_confirm, and the opacity stops one while
  // purchase_hide is fading the offer.
  if (purchased_ || get_modulate().a <= kShownOpacity) return;
  cards_purchased.emit(*this);
}

void CardShopItem::purchase_confirm() {
  purchased_ = true;
  buy_button_->cash_disable();
}

void CardShopItem::purchase_hide() {
  // Two running fades would both write the opacity, so the earlier one is stopped and the new one
  // starts from the opacity reached so far.
  if (engine::Tween* running = fade_tween_.get()) running->kill();
  // The card data goes at once, while the views stay until the fade ends so that there is
  // something left to fade.
  card_data_list_.clear();
  engine::Tween* tween = create_tween();
  // Without a tween the end state is set directly: invisible, with the views freed.
  if (!tween) {
    opacity_set(*this, 0.0f);
    card_views_free();
    return;
  }
  tween->tween_method<float>([this](float a) { opacity_set(*this, a); }, get_modulate().a, 0.0f,
                             kHideSeconds);
  tween->tween_callback([this] { card_views_free(); });
  fade_tween_ = tween;
}

void CardShopItem::cards_spin() {
  if (purchased_) return;
  for (std::size_t i = 0; i < card_views_.size(); ++i) {
    if (Card* view = card_views_[i].get()) offer_spin(*view->layout().visual, spin_tweens_[i]);
  }
}

// --- Saved form ---

engine::Json CardShopItem::to_dict() const {
  engine::Json dict{{"price", price_}};
  if (purchased_) {
    // A bought offer is saved without cards, and from_dict does not ask for them when the flag is
    // true.
    dict["purchased"] = true;
    return dict;
  }
  engine::Json cards = engine::Json::array();
  for (const CardDataPtr& card : card_data_list_) cards.push_back(CardData::to_dict(*card));
  dict["card_data_list"] = std::move(cards);
  return dict;
}

void CardShopItem::from_dict(const engine::Json& dict) {
  DictReader reader(dict);
  // The flag is read first because it decides whether cards are built at all.
  if (reader.has("purchased")) purchased_ = reader.get_bool("purchased");
  if (!purchased_) cards_set(reader.get_card_data_list("card_data_list"));
  if (reader.has("price")) price_set(reader.get_int("price"));
  // Needs both the flag and the price restored above, so it comes after them.
  purchase_check();
  // A bought offer comes back already hidden, with no fade.
  if (purchased_) opacity_set(*this, 0.0f);
}
