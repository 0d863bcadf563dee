/*
 * Starts the room of a level by looking up its factory in a table, so that just the chosen scene
 * gets built.
 */
#include "levels/dispatch.h"

#include <array>

#include "levels/bedroom.h"
#include "levels/garden.h"
#include "levels/kitchen.h"
#include "levels/library.h"
#include "levels/living_room.h"
#include "levels/store_room.h"
#include "levels/terrace.h"
#include "levels/toilet.h"

namespace mervaline {

void OpenRoom(int level) {
  // The order is the level order: level 2 reads kRooms[1], the bedroom.
  static constexpr std::array<ScenePtr (*)(), kLevelCount> kRooms{
      LivingRoomView::createScene,  BedroomCleaningView::createScene, Kitchen_View::createScene,
      Toilet_View::createScene,     Library_View::createScene,        GardenCleaning::createScene,
      TerraceCleaning::createScene, StoreRoomCleaning::createScene,
  };
  if (level >= 1 && level <= kLevelCount) director().ReplaceScene(kRooms[level - 1]());
}

}  // namespace mervaline
