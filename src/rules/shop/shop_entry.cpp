// The shop's entry: a new visit, stocking the packs and paints, prices, availability, the
// opening, tutorials, the exit and the shop's own timers and hook passes.
#include <algorithm>
#include <string>
#include <utility>

#include "engine/i18n/translation_server.h"
#include "engine/scene/time_epsilon.h"
#include "rules/content/card_data.h"
#include "rules/content/cat_data.h"
#include "rules/content/game_data.h"
#include "rules/content/hat_data.h"
#include "rules/content/paint_data.h"
#include "rules/content/utils.h"
#include "rules/profile/player_profile.h"
#include "rules/run/player_run.h"
#include "rules/shop/shop.h"
#include "rules/text/rich_text.h"

namespace {

// Counted in seconds on top of OPENING_DELAY, so the focus, tutorial and holding slots come one
// second after that delay has run out.
constexpr double TUTORIAL_AFTER_OPENING = 1.0;
constexpr double COIN_PITCH_LOW = 0.92;
constexpr double COIN_PITCH_HIGH = 1.08;

std::string tr(const char* key) {
  return engine::translation_server().tr(key);
}

// The turn increase or the removal: hidden under NONE, refused by its test, priced.
ServiceShown service_shown(int rule, int count, bool purchased, Money price, Money snacks) {
  // Any refusal disables the service, but only TOO_DEAR sets too_dear, so a service that is
  // refused for another reason doesn't get the too-expensive look. Visibility depends on the rule
  // alone.
  const ServiceRefusal refusal = service_refusal(rule, count, purchased, price, snacks);
  ServiceShown shown;
  shown.visible = rule != RepeatedPurchase::NONE;
  shown.disabled = refusal != ServiceRefusal::NONE;
  shown.too_dear = refusal == ServiceRefusal::TOO_DEAR;
  shown.price_text = RichText::get_snacks_str(price);
  return shown;
}

}  // namespace

// Null looks fall back to no_looks_, so the other methods call looks_ without a null test.
Shop::Shop(const ShopServices& services, ShopLooks* looks)
    : services_(services), looks_(looks ? *looks : no_looks_) {}

Shop::~Shop() = default;

// --- A new visit ---

void Shop::shop_new() {
  PlayerRun& player_run = run();
  player_run.room = GameRoom::SHOP;
  // booster_roll and paints_roll draw from this one generator in turn. Swapping them, or adding a
  // draw between them, changes the offers that the same generator state yields.
  rng = Utils::rng_new(player_run.rng);
  booster_roll();
  paints_roll([](int) { return false; });
  turn_increase_price_set();
  cards_remove_price_set();
  reroll_price_set();
  total_cat_snacks_spent = 0;
  // A null entry is an empty holding slot. There is at least one slot even when cards_per_match is
  // 0 or less; a value of 3 gives three.
  cards_remove_holding.assign(static_cast<std::size_t>(std::max(player_run.cards_per_match, 1)),
                              nullptr);
  unlock_event(UnlockEvent::SHOP_START);
  // The hats come first here, unlike most points of play.
  hats_pass([this](HatData& hat) { return hat.on_shop_enter(*this); });
  deck_pass([this](CardData& card) { card.on_shop_enter(*this); });
  deck_show();
  shop_save();
  // Comes after the hooks, so that snacks, prices or free purchases they changed are in what the
  // looks receive.
  money_update();
  shop_build_animation();
}

void Shop::booster_roll() {
  boosters_add(Utils::rng_randi_sum(booster_count, run().level, rng));
}

void Shop::boosters_add(const std::vector<Money>& shares) {
  // Appends one pack per share. Packs already in the list keep their slots.
  for (const Money share : shares) {
    auto booster = std::make_shared<BoosterData>();
    booster->rng = Utils::rng_new(rng);
    booster->budget_setup(share);
    boosters.push_back(booster);
    looks_.booster_add(*booster);
  }
}

// Fills the paint slots again, except those for which keep returns true and an offer exists.
// shop_new keeps none. Since the pool is shuffled and loses each paint it gives, one pool entry
// fills at most one slot per call.
void Shop::paints_roll(const std::function<bool(int)>& keep) {
  const PlayerRun& player_run = run();
  std::vector<PaintData*> pool;
  for (const auto& entry : game_data().paint_defs) {
    PaintData& paint = *entry.prototype;
    if (paint.spawn == Spawn::DISABLED) continue;
    // UNIQUE is tested as a flag among others, while DISABLED is compared with the whole value. A
    // unique paint leaves the pool only while some card in the run's deck wears it.
    if ((paint.spawn & Spawn::UNIQUE) != 0 &&
        std::any_of(player_run.deck.begin(), player_run.deck.end(),
                    [&](const CardDataPtr& c) { return c->paint && c->paint->key == entry.key; }))
      continue;
    pool.push_back(&paint);
  }
  Utils::array_shuffle_rng(pool, rng);

  // Without a cat in the run, a default CatData supplies the rarity odds and price ranges.
  const CatData fallback;
  const CatData& cat = player_run.cat ? *player_run.cat : fallback;
  const int slots = std::max(paint_shop_item_count, 0);
  std::vector<PaintOfferPtr> offers;
  for (int slot = 0; slot < slots; ++slot) {
    const auto at = static_cast<std::size_t>(slot);
    if (keep(slot) && at < paint_shop_items.size()) {
      offers.push_back(paint_shop_items[at]);
      continue;
    }
    if (pool.empty()) continue;
    const Rarity wanted = paint_rarity_wanted(cat, player_run.level, rng.randi_range(1, 100));
    // Searches from the back for the wanted rarity and settles for the last paint of the pool when
    // none matches, so a rarity that has run out still fills the slot.
    auto found = std::find_if(pool.rbegin(), pool.rend(),
                              [&](const PaintData* p) { return p->rarity == wanted; });
    // A reverse iterator's base lies one past its element, hence the std::next. In a pool of five
    // with the match at index 3, found.base() is index 4 and std::next(found).base() is index 3,
    // which erase needs.
    const auto taken = found == pool.rend() ? pool.end() - 1 : std::next(found).base();
    const PaintData* paint = *taken;
    pool.erase(taken);
    auto offer = std::make_shared<PaintOffer>();
    offer->paint_data = PaintData::from_key(paint->key);
    const auto& range = cat.paint_price_base[static_cast<std::size_t>(paint->rarity)];
    offer->price = rng.randi_range(range.first, range.second);
    if (!offer->paint_data) continue;
    offers.push_back(offer);
  }
  // Taken before the list is replaced, because both loops below compare the old length with the
  // new one.
  const std::size_t old_count = paint_shop_items.size();
  paint_shop_items = std::move(offers);
  for (std::size_t slot = 0; slot < paint_shop_items.size(); ++slot) {
    if (!keep(static_cast<int>(slot)) || slot >= old_count)
      looks_.paint_set(static_cast<int>(slot), *paint_shop_items[slot]);
  }
  // Goes from the highest slot down and does nothing unless the list shrank. From five offers to
  // three it removes slot 4, then slot 3.
  for (std::size_t slot = old_count; slot-- > paint_shop_items.size();)
    looks_.paint_remove(static_cast<int>(slot));
}

void Shop::deck_show() {
  deck_cards = run().deck;
  looks_.deck_show(deck_cards);
}

void Shop::shop_build_animation() {
  looks_.opening_animation(OPENING_DELAY);
  // The slot count is read when the timer fires, not when it is set.
  timer_start(OPENING_DELAY + TUTORIAL_AFTER_OPENING, [this] {
    focus_default();
    if (!tutorial_seen("shop")) tutorial_start("shop");
    looks_.cards_remove_slots_setup(static_cast<int>(cards_remove_holding.size()));
  });
}

// --- Prices ---

void Shop::turn_increase_price_set(Money price) {
  // Zero is a valid price; only a negative one asks for the rule's price. The same holds for the
  // removal and the reroll.
  turn_increase_price =
      price >= 0 ? price : service_price_rule(run().shop_turn_increase, run().difficulty);
}

void Shop::cards_remove_price_set(Money price) {
  cards_remove_price =
      price >= 0 ? price : service_price_rule(run().shop_cards_remove, run().difficulty);
  // The disabled flag depends on the price, so it is worked out again at once.
  cards_remove_check();
}

void Shop::reroll_price_set(Money price) {
  // The rule's price reflects reroll_count at the time of this call; changing the count alone
  // leaves the old price standing.
  reroll_price = price >= 0 ? price : reroll_price_rule(reroll_count, run().difficulty);
}

// --- Availability ---

bool Shop::paint_enabled(int slot) const {
  if (slot < 0 || static_cast<std::size_t>(slot) >= paint_shop_items.size()) return false;
  const PaintOffer& offer = *paint_shop_items[static_cast<std::size_t>(slot)];
  return offer.paint_data &&
         !offer_disabled(offer.purchased, paint_free_purchase > 0, offer.price, run().cat_snacks);
}

void Shop::cards_remove_check() {
  // card_drag_end reads this stored flag instead of testing again, so it must be refreshed
  // whenever the snacks, the price or the removal's count change.
  cards_remove_disabled =
      service_refusal(cards_remove_repeated_purchase, cards_remove_count, cards_remove_purchased,
                      cards_remove_price, run().cat_snacks) != ServiceRefusal::NONE;
}

ShopShown Shop::shown() const {
  const Money snacks = run().cat_snacks;
  ShopShown shown;
  shown.cat_snacks = snacks;
  // One free purchase left makes every paint show as free, though buying a paint uses up one. The
  // packs follow the same pattern with their own counter.
  const bool paint_free = paint_free_purchase > 0;
  for (const PaintOfferPtr& offer : paint_shop_items) {
    shown.paints.push_back({offer_price_shown(offer->price, paint_free), paint_free,
                            offer_disabled(offer->purchased, paint_free, offer->price, snacks),
                            offer->purchased});
  }
  const bool booster_free = booster_free_purchase > 0;
  for (const BoosterDataPtr& booster : boosters) {
    shown.boosters.push_back(
        {offer_price_shown(booster->price, booster_free), booster_free,
         offer_disabled(booster->purchased, booster_free, booster->price, snacks),
         booster->purchased});
  }

  shown.turn_increase = service_shown(turn_increase_repeated_purchase, turn_increase_count,
                                      turn_increase_purchased, turn_increase_price, snacks);
  shown.turn_increase.desc = RichText::process_all(
      Utils::placeholder_fill(tr("SHOP_TURNS_CURRENT"), std::to_string(run().turns)) + "\n" +
      tr("SHOP_TURNS_INCREASE"));

  shown.cards_remove = service_shown(cards_remove_repeated_purchase, cards_remove_count,
                                     cards_remove_purchased, cards_remove_price, snacks);

  // A negative limit means no cap. With a limit of 2, counts 0 and 1 pass and count 2 is capped.
  const bool reroll_capped =
      reroll_repeated_purchase >= 0 && reroll_count >= reroll_repeated_purchase;
  // A price of 0 is never too dear, whatever the balance.
  const bool reroll_dear = reroll_price > 0 && reroll_price > snacks;
  shown.reroll.visible = reroll_repeated_purchase != RepeatedPurchase::NONE;
  shown.reroll.disabled = reroll_capped || reroll_dear;
  shown.reroll.too_dear = reroll_dear;
  std::string price = RichText::get_snacks_str(reroll_price);
  if (reroll_dear) price = "[color=firebrick]" + price + "[/color]";
  shown.reroll.price_text = tr("SHOP_REROLL") + " " + price;
  return shown;
}

// Call it after changing snacks, prices or purchases: it refreshes the removal flag, hands the
// looks a new snapshot and then tells the listeners of run_info_update.
void Shop::money_update() {
  cards_remove_check();
  looks_.offers_update(shown());
  run_info_update.emit();
}

// --- Leaving ---

void Shop::shop_exit_pressed() {
  if (exited_ || animation_playing || dragging()) return;
  // Set before the event and the signal, so a second press arriving during either returns at once.
  exited_ = true;
  unlock_event(UnlockEvent::SHOP_END);
  shop_exit.emit();
}

// --- Tutorials ---

bool Shop::tutorial_seen(const std::string& key) const {
  // With no record of seen tutorials, all count as seen and none opens. An entry holding false
  // counts as unseen.
  if (!services_.tutorials_seen) return true;
  const auto found = services_.tutorials_seen->find(key);
  return found != services_.tutorials_seen->end() && found->second;
}

void Shop::tutorial_start(const std::string& key) {
  tutorial = key;
  looks_.tutorial_open(key);
}

void Shop::tutorial_close() {
  if (tutorial.empty()) return;
  // A tutorial is marked seen on closing, not on opening. The key must be used before tutorial is
  // cleared.
  if (services_.tutorials_seen) (*services_.tutorials_seen)[tutorial] = true;
  tutorial.clear();
}

// --- Timers ---

void Shop::timer_start(double seconds, std::function<void()> f) {
  timers_.push_back({seconds, std::move(f)});
}

void Shop::process(double delta) {
  // Due callbacks run only after the loop, because a callback may call timer_start, and growing
  // timers_ would invalidate the iterator. They run in the order they were started: with 0.3 s and
  // 0.1 s left and a delta of 0.3, the 0.3 s timer goes first.
  std::vector<std::function<void()>> due;
  for (auto it = timers_.begin(); it != timers_.end();) {
    it->left -= delta;
    if (it->left <= engine::TIME_EPSILON) {
      due.push_back(std::move(it->f));
      it = timers_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& f : due) f();
}

// --- Hook passes and bookings ---

void Shop::deck_pass(const std::function<void(CardData&)>& hook) {
  // By index: cards that a hook appends are visited too.
  const CardList& cards = run().deck;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    // A copy of the pointer, not a reference into the deck, since a hook that appends cards can
    // move the list's storage.
    const CardDataPtr card = cards[i];
    hook(*card);
  }
}

void Shop::hats_pass(const std::function<bool(HatData&)>& hook) {
  const HatList& hats = run().hats;
  for (std::size_t i = 0; i < hats.size(); ++i) {
    const HatDataPtr hat = hats[i];
    // A hat's hook returns whether it did something to show; only then does the hat signal
    // triggered.
    if (hook(*hat)) hat->triggered.emit();
  }
}

// Checks no balance. booster_purchase_pressed compares the price first, and both drags ask
// paint_enabled. With 10 snacks, a price of 3 leaves 7 and adds 3 to the visit's total.
void Shop::pay(Money price) {
  PlayerRun& player_run = run();
  player_run.cat_snacks = money_add(player_run.cat_snacks, -price);
  total_cat_snacks_spent = money_add(total_cat_snacks_spent, price);
}

void Shop::spent_stats(Money paid) {
  if (paid <= 0) return;
  stat_add("cat_snack_spent", paid);
  const std::string cat = run().cat ? run().cat->key : "orange";
  // Needs pay to have run, since the total must include this purchase. Payments of 4 and then 6
  // offer 4 and then 10 as the maximum, while cat_snack_spent grows by 4 and then 6.
  services_.profile->stat_max("most_shop_spent", cat, total_cat_snacks_spent);
}

void Shop::stat_add(const std::string& key, std::int64_t value) {
  const std::string cat = run().cat ? run().cat->key : "orange";
  services_.profile->stat_add(key, cat, value);
}

void Shop::stat_dict_add(const std::string& key, const std::string& dict_key) {
  const std::string cat = run().cat ? run().cat->key : "orange";
  services_.profile->stat_dict_add(key, dict_key, cat, 1);
}

void Shop::unlock_event(UnlockEvent event) {
  services_.profile->condition_unlock_event(event, nullptr, this);
}

void Shop::coin_sound() {
  // Uses the global generator, so playing a sound doesn't shift the shop's own rolls.
  looks_.sound_play("coin_spent",
                    engine::global_rng().randf_range(COIN_PITCH_LOW, COIN_PITCH_HIGH));
}
