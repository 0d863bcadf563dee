#pragma once

#include "levels/room_level.h"

namespace mervaline {

class GardenCleaning : public RoomLevel {
 public:
  static ScenePtr createScene() { return SceneOf<GardenCleaning>(); }
  GardenCleaning()
      : RoomLevel(
            {"GardenCleaning", "GardenCleaningViewEnd", CoinPanal_GardenCleaning, Garden_story}) {}
};

}  // namespace mervaline
