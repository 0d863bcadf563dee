#pragma once

#include "levels/room_level.h"

namespace mervaline {

class Kitchen_View : public RoomLevel {
 public:
  static ScenePtr createScene() { return SceneOf<Kitchen_View>(); }
  Kitchen_View()
      : RoomLevel({"KitchenView", "KitchenViewEnd", Coin_Kitchen_View, kitchen_story,
                   RoomContract::Manner::kStepRoom}) {}
};

}  // namespace mervaline
