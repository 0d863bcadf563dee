/*
 * Plays a level to its end with plain touches, with the clumsy habit and with a banner reply of
 * 90, then holds the three runs to one shared end state.
 */
#include "rooms/play_through.h"

#include "player/monkey.h"

namespace mervaline {

// Without this, googletest reports a suite that no level list instantiates as a failure.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(PlayThrough);

void PlayThrough::ExpectFinishedCleanly() {
  game.Wait(10);
  EXPECT_TRUE(Player::NextIsIn());
  EXPECT_THAT(Texts(Kind::kEvent), testing::Contains(testing::EndsWith("ViewEnd")).Times(1));
  EXPECT_THAT(game.recorder().Loops(), testing::ElementsAre("MM_Bg.mp3"));
}

TEST_P(PlayThrough, TouchesAloneFinishTheRoom) {
  game.OpenLevel(GetParam());
  Player(game).PlayToEnd();
  ExpectFinishedCleanly();
}

TEST_P(PlayThrough, EverythingMayBeLetGoHalfway) {
  game.OpenLevel(GetParam());
  Player(game, {.clumsy = true}).PlayToEnd();
  ExpectFinishedCleanly();
}

TEST_P(PlayThrough, TouchesLandUnderABanner) {
  game.recorder().SetReply("bannerHeight", "90");
  game.OpenLevel(GetParam());
  Player(game).PlayToEnd();
  ExpectFinishedCleanly();
}

}  // namespace mervaline
