// The shop room from a context: its services, and the maker the run screen is given.
//
//   RunRoomMakers rooms{..., shop_room_maker(app)};
#pragma once

#include <functional>
#include <memory>

#include "screens/shop/shop_room.h"

class AppContext;

// It must have a stage.
ShopRoomServices shop_room_services(AppContext& app);
// A new shop room each call; `app` must outlive the maker.
std::function<std::unique_ptr<ShopRoomBase>()> shop_room_maker(AppContext& app);
