#include <cstdlib>
#include <set>

#include "app/game_state.h"
#include "player/monkey.h"
#include "support/game_test.h"

namespace mervaline {
namespace {

class Rooms : public GameTest {
 protected:
  void Finish(Player::Habits habits = {}) {
    Player(game, habits).PlayToEnd();
    game.Wait(10);
    EXPECT_THAT(Texts(Kind::kEvent), testing::Contains(testing::EndsWith("ViewEnd")).Times(1));
    EXPECT_THAT(Texts(Kind::kEvent), testing::Not(testing::Contains(testing::EndsWith("Exit"))));
    EXPECT_THAT(game.recorder().Loops(), testing::ElementsAre("MM_Bg.mp3"));
    EXPECT_THAT(Texts(Kind::kMissing), testing::IsEmpty());
    game.recorder().Clear();
  }

  // A scrub may end with a trace of dirt left, which does not count.
  static std::multiset<std::string> PlainToSee() {
    std::multiset<std::string> pictures;
    for (const Node* node : FindAll("*.png", Both(InSight, OpacityAbove(127))))
      pictures.emplace(node->name());
    return pictures;
  }

  void PlayRoughly(std::uint32_t seed) {
    Monkey monkey(game, seed);
    Random stretch(seed);
    for (int round = 0; round < 300 && !Player::NextIsIn(); ++round) {
      monkey.PlayFor(stretch.Real(0.2F, 6));
      Player(game).PlayFor(stretch.Real(0.2F, 7));
    }
    monkey.PlayFor(5);
    game.Wait(0.5);
    if (director().paused()) TapOn("no_button_epzov.png");
  }
};

// What must hold in every room. The parameter is the level.
class PlayThrough : public Rooms, public testing::WithParamInterface<int> {};

TEST_P(PlayThrough, TouchesAloneFinishTheRoom) {
  game.OpenLevel(GetParam());
  Finish();
}

TEST_P(PlayThrough, EverythingMayBeLetGoHalfway) {
  game.OpenLevel(GetParam());
  Finish({.clumsy = true});
}

TEST_P(PlayThrough, TouchesLandUnderABanner) {
  game.recorder().SetReply("bannerHeight", "90");
  game.OpenLevel(GetParam());
  Finish();
}

// Set MERVALINE_MONKEYS for more seeds than the usual few.
TEST_P(PlayThrough, AToddlerFindsNoDeadEndAndLeavesNothingLying) {
  game.OpenLevel(GetParam());
  Finish();
  const auto tidy = PlainToSee();
  const char* wanted = std::getenv("MERVALINE_MONKEYS");
  const int seeds = wanted ? std::atoi(wanted) : 8;
  for (int seed = 1; seed <= seeds && !HasFailure(); ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    game.OpenLevel(GetParam());
    PlayRoughly(seed);
    Finish();
    EXPECT_THAT(PlainToSee(), testing::ContainerEq(tidy));
  }
}

// The exit pop-up came up while the player reached for a thing that then lay under Yes.
TEST_F(Rooms, ThePlayerLooksAgainBeforeItTouches) {
  constexpr int kKitchen = 3;
  game.OpenLevel(kKitchen);
  Finish();
  game.OpenLevel(kKitchen);
  PlayRoughly(373);
  Finish();
}

INSTANTIATE_TEST_SUITE_P(Level, PlayThrough, testing::Range(1, kLevelCount + 1),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace mervaline
