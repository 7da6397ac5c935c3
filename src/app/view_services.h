// The services the game's item views get from a context: the cards, hats, paints, bundle
// offers and hat stacks that the screens make. Views never reach the context themselves: the
// screens hand them these.
//
//   auto* card = parent->add_child(
//       std::make_unique<Card>(app.stage(), app.audio_server(), card_services(app)));
#pragma once

#include "views/cards/card.h"
#include "views/hat_stack/hat_stack.h"
#include "views/hats/hat.h"
#include "views/paints/paint.h"
#include "views/shop/card_shop_item.h"
#include "views/tooltips/tooltips.h"

class AppContext;

// Each takes what it can from `app`; the tooltips' layer only when it has a stage.
TooltipsServices tooltips_services(AppContext& app);
CardServices card_services(AppContext& app);
HatServices hat_services(AppContext& app);
PaintServices paint_services(AppContext& app);
CardShopItemServices card_shop_item_services(AppContext& app);
// It must have a stage.
HatStackServices hat_stack_services(AppContext& app);
