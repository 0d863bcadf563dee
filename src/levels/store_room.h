#pragma once

#include "levels/room_level.h"

namespace mervaline {

class StoreRoomCleaning : public RoomLevel {
 public:
  static ScenePtr createScene() { return SceneOf<StoreRoomCleaning>(); }
  StoreRoomCleaning()
      : RoomLevel({"StoreRoomCleaning", "StoreRoomCleaningViewEnd", CoinPanal_StoreRoomCleaning,
                   storeroom_story}) {}
};

}  // namespace mervaline
