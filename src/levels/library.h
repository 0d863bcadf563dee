#pragma once

#include "levels/room_level.h"

namespace mervaline {

class Library_View : public RoomLevel {
 public:
  static ScenePtr createScene() { return SceneOf<Library_View>(); }
  Library_View()
      : RoomLevel({"LibraryView", "LibraryViewEnd", Coin_Library_View, library_story,
                   RoomContract::Manner::kStepRoom}) {}
};

}  // namespace mervaline
