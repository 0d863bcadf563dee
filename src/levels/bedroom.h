#pragma once

#include "levels/room_level.h"

namespace mervaline {

class BedroomCleaningView : public RoomLevel {
 public:
  static ScenePtr createScene() { return SceneOf<BedroomCleaningView>(); }
  BedroomCleaningView()
      : RoomLevel({"BedroomCleaningView", "BedroomCleaningViewEnd", CoinPanal_BedroomCleaningView,
                   bedroom_story}) {}
};

}  // namespace mervaline
