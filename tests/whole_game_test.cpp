/*
 * Plays the real game without a window, through all its levels, in two ways. The parameterised
 * test launches once per frame size, enters the first room by tapping, follows the next button
 * from room to room and compares the recorded events with the expected order. The other test opens
 * each level directly, then sets the asset folder against two lists: the files requested during
 * play and the names quoted in the sources. It looks both for files that nobody wants and for
 * names without a file.
 */
#include <cmath>
#include <fstream>
#include <set>

#include "app/game_state.h"
#include "support/game_test.h"

namespace mervaline {
namespace {

namespace fs = std::filesystem;
using Names = std::set<std::string>;

class FullRound : public GameTest, public testing::WithParamInterface<Size> {
 protected:
  // The level select is used just once. After that the next button opens each following room, and
  // after the last room it leads to the first again, which is why the expected events end with a
  // second LivingRoomViewStart.
  void PlayFromLaunchBackToTheFirstRoom() {
    game.recorder().SetReply("isLoadinterstitialAd", "YES");
    game.recorder().SetReply("bannerHeight", "90");
    game.Launch(GetParam());
    game.Wait(10);
    TapOn("play_button_mszov.png");
    game.Wait(1);
    TapOn("candy_level_number_1.png");
    for (int level = 1; level <= kLevelCount; ++level) {
      Player(game).PlayToEnd();
      game.Wait(3);
      TapOn("next_button.png");
      game.Wait(11.5);
    }
  }
};

TEST_P(FullRound, LeadsThroughAllEightRooms) {
  PlayFromLaunchBackToTheFirstRoom();
  std::vector<std::string> events = Texts(Kind::kEvent);
  // The erase returns how many it removed, so this checks the number of loading screens and also
  // keeps them out of the ordered list below.
  EXPECT_EQ(std::erase(events, "LoadingScreen"), kLevelCount);
  EXPECT_THAT(events,
              testing::ElementsAre(
                  "MainScreen", "LevelScreen", "LivingRoomViewStart", "LivingRoomViewEnd",
                  "BedroomCleaningViewStart", "BedroomCleaningViewEnd", "KitchenViewStart",
                  "KitchenViewEnd", "ToiletViewStart", "ToiletViewEnd", "LibraryViewStart",
                  "LibraryViewEnd", "GardenCleaningStart", "GardenCleaningViewEnd",
                  "TerraceCleaningStart", "TerraceCleaningViewEnd", "StoreRoomCleaningStart",
                  "StoreRoomCleaningViewEnd", "LivingRoomViewStart"));
  EXPECT_EQ(game.Draw().FrameSize(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Frames, FullRound,
                         testing::Values(Size{1024, 768}, Size{1920, 1080}, Size{2048, 1536}),
                         [](const testing::TestParamInfo<Size>& info) {
                           // Test names may hold only letters, digits and underscores, so the
                           // sizes are rounded to whole numbers first: 1024x768.
                           return std::to_string(std::lround(info.param.width)) + "x" +
                                  std::to_string(std::lround(info.param.height));
                         });

// The asset names that stand in the game's sources, with * for a number or a prefix.
Names NamesInTheCode() {
  Names names;
  for (const char* folder : {"app", "screens", "levels"}) {
    for (const auto& file :
         fs::directory_iterator(fs::path(MERVALINE_SOURCE_DIR) / "src" / folder)) {
      std::ifstream source(file.path());
      // Splitting at quote marks yields the code between literals as well as the literals. The
      // filter below keeps only pieces that end like an asset, and drops bare extensions such as
      // ".png".
      for (std::string text; std::getline(source, text, '"');) {
        if (text.starts_with('.') ||
            !Matches("*.png|*.mp3|*.ogg|*.plist|*.ttf|*.json|*.atlas", text))
          continue;
        // For example, "number_%d.png" becomes "number_*.png", which matches the file of any
        // number.
        if (const auto number = text.find("%d"); number != std::string::npos)
          text.replace(number, 2, "*");
        // A literal that starts with an underscore is taken as the end of a longer name, so
        // "_on.png" becomes "*_on.png".
        names.insert(text.starts_with('_') ? '*' + text : text);
      }
    }
  }
  return names;
}

using AssetFolder = GameTest;

// Playing shows most of what is asked for. The rest is left to chance, or to code that no play
// reaches.
TEST_F(AssetFolder, HoldsWhatTheCodeAsksForAndNothingElse) {
  game.Launch();
  game.Wait(62);
  for (int level = 1; level <= kLevelCount; ++level) {
    game.OpenLevel(level);
    Player(game).PlayToEnd();
    game.Wait(3);
  }
  const Names named = NamesInTheCode();
  // Names are struck from this copy as files meet them. The full set must stay whole, because one
  // pattern can match several files.
  Names unmet = named;
  for (const auto& entry : fs::directory_iterator(MERVALINE_ASSET_DIR)) {
    const std::string file = entry.path().filename();
    const auto names_it = [&file](const std::string& pattern) { return Matches(pattern, file); };
    EXPECT_TRUE(director().assets().asked_for().contains(file) ||
                std::ranges::any_of(named, names_it))
        << "nothing asks for " << file;
    std::erase_if(unmet, names_it);
  }
  EXPECT_THAT(unmet, testing::IsEmpty());
}

}  // namespace
}  // namespace mervaline
