/*
 * Gives the shared random source its default, the lowest bit of arc4random, and resets shared
 * values for a relaunch.
 */
#include "app/game_state.h"

#include <cstdlib>

namespace mervaline {

std::function<bool()> SystemRandomBit = [] { return (arc4random() & 1) != 0; };

void ResetGameState() {
  LEVEL_NO = soundbg = open_check = 0;
  RateUsManage = LockManage = false;
  StoreiconadX = StoreiconadY = 0;
  ExitName = NextName = "";
  velVorinRewardListener = nullptr;
}

}  // namespace mervaline
