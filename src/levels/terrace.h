#pragma once

#include "levels/room_level.h"

namespace mervaline {

class TerraceCleaning : public RoomLevel {
 public:
  static ScenePtr createScene() { return SceneOf<TerraceCleaning>(); }
  TerraceCleaning()
      : RoomLevel({"TerraceCleaning", "TerraceCleaningViewEnd", CoinPanal_TerraceCleaning,
                   Terrace_story}) {}
};

}  // namespace mervaline
