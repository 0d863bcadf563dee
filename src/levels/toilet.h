#pragma once

#include "levels/room_level.h"

namespace mervaline {

class Toilet_View : public RoomLevel {
 public:
  static ScenePtr createScene() { return SceneOf<Toilet_View>(); }
  Toilet_View()
      : RoomLevel({"ToiletView", "ToiletViewEnd", Coin_Toilet_View, toilet_story,
                   RoomContract::Manner::kStepRoom}) {}
};

}  // namespace mervaline
