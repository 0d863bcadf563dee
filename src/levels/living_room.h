#pragma once

#include "levels/room_level.h"

namespace mervaline {

class LivingRoomView : public RoomLevel {
 public:
  static ScenePtr createScene() { return SceneOf<LivingRoomView>(); }
  LivingRoomView()
      : RoomLevel(
            {"LivingRoomView", "LivingRoomViewEnd", CoinPanal_LivingRoomView, livingroom_story}) {}
};

}  // namespace mervaline
