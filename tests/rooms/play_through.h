#pragma once

#include "support/game_test.h"

namespace mervaline {

// What must hold in every room. The parameter is the level.
class PlayThrough : public GameTest, public testing::WithParamInterface<int> {
 protected:
  void ExpectFinishedCleanly();
};

}  // namespace mervaline
