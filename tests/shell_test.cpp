/*
 * Walks through the screens around the rooms, from splash, menu, level select and loading to the
 * story and the exit pop-up, and checks which analytics and Java calls they make, in what order
 * and when. Open jumps straight to a screen, while Calls turns the recorder's reports into short
 * strings and empties it, so successive calls cover successive stretches of a test. Anything else
 * wanted from the recorder, such as sound counts or times, has to be read before Calls. SetReply
 * stands in for the Java side's answers and is usually set before the screen that asks.
 */
#include "app/game_state.h"
#include "app/velvorin.h"
#include "engine/application.h"
#include "screens/level_panel.h"
#include "screens/level_screen.h"
#include "screens/loading_screen.h"
#include "screens/main_screen.h"
#include "support/game_test.h"

namespace mervaline {
namespace {

using testing::Contains;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Two steps, with a little slack for rounding.
constexpr double kTwoSteps = 2.1 / kStepsPerSecond;
constexpr Vec2 kHome{54, 713};
constexpr Vec2 kNext{155, 711};

class Screens : public GameTest {
 protected:
  // Launches just once per test, then drops what was recorded so far. Switching the scene here,
  // without waiting for a step, means that Calls can follow at once and start with the new screen.
  void Open(ScenePtr (*create)()) {
    if (!game.launched()) game.Launch();
    game.recorder().Clear();
    director().ReplaceScene(create());
    director().SwitchScene();
  }

  // The analytics and Java calls since the last time, in order.
  std::vector<std::string> Calls() {
    std::vector<std::string> calls;
    for (const Report& report : game.recorder().reports()) {
      // A missing thing fails the test wherever Calls happens to meet it.
      if (report.kind == Kind::kMissing) ADD_FAILURE() << report.text;
      if (report.kind == Kind::kScreen) calls.push_back("screen " + report.text);
      if (report.kind == Kind::kEvent) calls.push_back("event " + report.text);
      // The banner height is left out of the list, so asking for it does not disturb the expected
      // order.
      if (report.kind != Kind::kJava || report.text == "bannerHeight") continue;
      calls.push_back(report.text);
      // Numbers are appended to the name, as in "showIconAd 60 100 200 200". An argument that is
      // not an int throws.
      for (const auto& number : report.arguments)
        calls.back() += ' ' + std::to_string(std::get<int>(number));
    }
    game.recorder().Clear();
    return calls;
  }

  std::vector<double> TimesOfScreen(const std::string& name) {
    return game.recorder().Times(Kind::kScreen, name);
  }

  void OpenFinishedStoreRoom() {
    OpenAndSkipStory(8);
    // Brings in the Next button directly, which spares the test from playing the room.
    CoinPanal_StoreRoomCleaning->Enter_Next_Btn();
  }
};

TEST_F(Screens, TheSplashLasts61SecondsWithoutAnInterstitial) {
  game.Launch();
  // A tap during the splash must not shorten it.
  game.Tap({674, 20});
  game.Wait(62);
  EXPECT_THAT(TimesOfScreen("MainScreen"), ElementsAre(61));
  EXPECT_EQ(Count(Kind::kJava, "AppOpenMethod"), 1);
  EXPECT_EQ(Count(Kind::kSound, "MM_Bg.mp3"), 1);
  EXPECT_FALSE(RateUsManage);
}

TEST_F(Screens, TheSplashHurriesOnceAnInterstitialHasLoaded) {
  game.recorder().SetReply("isLoadinterstitialAd", "YES");
  game.Launch();
  game.Wait(8);
  EXPECT_THAT(TimesOfScreen("MainScreen"), ElementsAre(DoubleNear(7, 0.1)));
}

TEST_F(Screens, TheBackgroundStopsTime) {
  game.Launch();
  Application::current()->OnBackground();
  game.Wait(100);
  Application::current()->OnForeground();
  game.Wait(62);
  // The recorder's clock runs on through the 100 seconds in the background while the splash stands
  // still, so its 61 seconds end at 161.
  EXPECT_THAT(TimesOfScreen("MainScreen"), ElementsAre(161));
}

TEST_F(Screens, MenusLeadToALevelWithTheirCallsInOrder) {
  game.recorder().SetReply("isIconLoaded", "YES");
  // At this window size the zero-sized icon call carries 1536, where later tests with the default
  // size expect 768.
  game.Launch({2048, 1536});
  Open(MainScreen::createScene);
  EXPECT_THAT(Calls(), ElementsAre("screen MainScreen", "event MainScreen", "hideBanner",
                                   "isIconLoaded", "showIconAd 60 100 200 200"));
  game.Wait(3);
  TapOn("Common_Channel_Button.png");
  TapOn("more_button.png");
  EXPECT_THAT(Calls(),
              ElementsAre("event MainScreenYoutubeClick", "showVideoSponsorAdsMethod", "moreApps"));
  TapOn("play_button_mszov.png");
  // The second tap comes while the first is already leading on, and must cause neither a second
  // sound nor a second screen.
  TapOn("play_button_mszov.png");
  game.Wait(1);
  // Counted before Calls, which empties the recorder.
  EXPECT_EQ(Count(Kind::kSound, "magical_sound_5.mp3"), 1);
  EXPECT_THAT(Calls(),
              ElementsAre("hideBanner", "showIconAd 0 1536 0 0", "screen LevelScreen",
                          "event LevelScreen", "isIconLoaded", "showIconAd 1780 58 200 200"));
  TapOn("candy_level_number_3.png");
  EXPECT_THAT(Calls(), ElementsAre("interstitialAd", "bannerAdTop", "showIconAd 0 1536 0 0",
                                   "screen KitchenView", "event KitchenViewStart"));
}

TEST_F(Screens, EachSignOpensItsRoom) {
  const std::string names[] = {"LivingRoomView",  "BedroomCleaningView", "KitchenView",
                               "ToiletView",      "LibraryView",         "GardenCleaning",
                               "TerraceCleaning", "StoreRoomCleaning"};
  for (int level = 1; level <= kLevelCount; ++level) {
    // The list starts at level 1, so it needs an entry for each level up to kLevelCount.
    const std::string& name = names[level - 1];
    Open(LevelScreen::createScene);
    TapOn(Numbered("candy_level_number_%d.png", level));
    EXPECT_THAT(Calls(), Contains("event " + name + "Start").Times(1));
    EXPECT_EQ(ExitName, name + "Exit");
    EXPECT_EQ(NextName, name + "Next");
  }
}

TEST_F(Screens, AKeyLeadsFromTheLevelSelectToTheMenuAndOut) {
  OpenAndSkipStory(1);
  // A key pressed in a room must not end the game. The check on ended() further down covers this
  // press too.
  game.Key();
  Open(LevelScreen::createScene);
  game.Key();
  EXPECT_EQ(Count(Kind::kScreen, "MainScreen"), 1);
  EXPECT_FALSE(director().ended());
  game.Key();
  EXPECT_TRUE(director().ended());
}

TEST_F(Screens, RepliesAreReadStrictly) {
  game.Launch();
  // Nothing but the exact text "YES" counts as yes.
  for (const auto& [reply, yes] :
       {std::pair{"YES", true}, {"yes", false}, {"YES ", false}, {"", false}}) {
    game.recorder().SetReply("isIconLoaded", reply);
    EXPECT_EQ(Velvorin::isIconADLoaded(), yes) << reply;
  }
  // A height is read from the leading number, after blanks and up to the first other character.
  // Without a number it is 0.
  for (const auto& [reply, height] : {std::pair{" 90", 90}, {"90px", 90}, {"tall", 0}, {"", 0}}) {
    game.recorder().SetReply("bannerHeight", reply);
    EXPECT_EQ(Velvorin::getBannerHeight(), height) << reply;
  }
}

TEST_F(Screens, NextLeadsOnceThroughTheLoadingScreenFromTheLastLevelToTheFirst) {
  OpenFinishedStoreRoom();
  RateUsManage = true;
  // Throws away the calls made while the room was opened.
  Calls();
  game.Tap(kNext);
  // A second tap on Next must not lead on twice, which would show up as repeated calls below.
  game.Tap(kNext);
  while (TimesOfScreen("LoadingScreen").empty()) game.Step();
  // Taken at the step in which the loading screen appears, and read before Calls clears the times.
  const double opened = game.now();
  EXPECT_THAT(Calls(), ElementsAre("screen LoadingScreen", "event LoadingScreen", "interstitialAd",
                                   "hideBanner", "isIconLoaded", "showIconAd 0 768 0 0"));
  game.Wait(4.9);
  EXPECT_TRUE(Find(" 42%"));
  game.Wait(6);
  EXPECT_THAT(game.recorder().Times(Kind::kJava, "Review_Popup"),
              ElementsAre(DoubleNear(opened + 5.9, 1e-6)));
  // The waits add up to 10.9 seconds, just past the 10.8 at which the first level opens.
  EXPECT_THAT(TimesOfScreen("LivingRoomView"), ElementsAre(DoubleNear(opened + 10.8, 1e-6)));
  EXPECT_THAT(Calls(), ElementsAre("Review_Popup", "bannerAdTop", "showIconAd 0 768 0 0",
                                   "screen LivingRoomView", "event LivingRoomViewStart"));
}

TEST_F(Screens, EachStoryFitsItsBoxBlocksTheRoomAndClosesOnTime) {
  for (int level = 1; level <= kLevelCount; ++level) {
    game.OpenLevel(level);
    const double opened = game.now();
    // The story is found by its form, as a text with at least two spaces.
    auto& label = const_cast<Label&>(dynamic_cast<const Label&>(The("* * *")));
    // The last letter must not hang below the box, so a story that has grown by a line too many
    // fails here.
    EXPECT_GT(label.GetLetter(label.length() - 1)->at.y, -2) << level;
    // The home button lies under the story, and open_check staying 0 shows that the tap did not
    // reach it.
    game.Tap(kHome);
    while (label.visible()) game.Step();
    // A story of 100 letters lasts 0.1 + 0.06 * 101 + 1 = 7.16 seconds. Longer text therefore
    // stays open longer.
    EXPECT_NEAR(game.now() - opened, 0.1 + 0.06 * (label.length() + 1) + 1, kTwoSteps) << level;
    EXPECT_EQ(open_check, 0);
  }
}

TEST_F(Screens, AStorySkippedAtOnceStaysClosedAndSilentAndTheMusicComesBack) {
  OpenAndSkipStory(1);
  // The music is silent right after the skip and has to be back within the second that follows.
  EXPECT_THAT(game.recorder().Loops(), IsEmpty());
  game.Wait(1);
  EXPECT_THAT(Texts(Kind::kSound), Not(Contains("candy_story_sound_1.mp3")));
  EXPECT_FALSE(Find("transperant_bg.png|use_pop.png", InSight));
  EXPECT_THAT(game.recorder().Loops(), ElementsAre("MM_Bg.mp3"));
}

// A finger that rests on the skip button, or slides over it, still skips once.
TEST_F(Screens, OneTouchOfSkipSoundsOnceAndCutsTheMusicOnce) {
  for (const double held : {0.0, 1.0}) {
    SCOPED_TRACE(held);
    game.OpenLevel(1);
    game.Wait(0.5);
    game.recorder().Clear();
    const Vec2 skip = CentreOf(The("skip_button.png", InSight));
    game.Down(skip);
    // A hold of 0 makes no moves and is a plain tap. Otherwise the finger sweeps up to 19 units to
    // the right and starts over.
    for (int step = 0; step < held * kStepsPerSecond; ++step)
      game.Move(skip + Vec2{static_cast<float>(step % 20), 0});
    game.Up();
    game.Wait(1.5);
    EXPECT_EQ(Count(Kind::kSound, "button_touch.mp3"), 1);
    EXPECT_EQ(Count(Kind::kSound, "MM_Bg.mp3"), 1) << "the music comes back once";
    EXPECT_THAT(game.recorder().Loops(), ElementsAre("MM_Bg.mp3"));
    EXPECT_FALSE(Find("transperant_bg.png|use_pop.png|skip_button.png", InSight));
  }
}

TEST_F(Screens, ABannerSqueezesALevelOnceAndTouchesStillLand) {
  game.Launch({1920, 1080});
  OpenAndSkipStory(1);
  for (const char* height : {"90", "300"}) {
    game.recorder().SetReply("bannerHeight", height);
    game.Wait(2);
    // The room shrinks from 768 to 768 * (1 - 90 / 1080) = 704 and keeps its foot at 0. The later
    // reply of 300 must not squeeze it again.
    EXPECT_NEAR(The("str_bg.png").ScreenBox().top(), 768 * (1 - 90. / 1080), 0.01);
    EXPECT_EQ(The("str_bg.png").ScreenBox().y, 0);
  }
  // The home button has moved down with the room, from 713 to about 653.6, so the tap is scaled
  // likewise.
  game.Tap({kHome.x, kHome.y * (1 - 90.F / 1080)});
  game.Wait(0.5);
  EXPECT_EQ(open_check, 1);
}

TEST_F(Screens, AnAbsurdBannerHeightLeavesTheLevelOnTheScreen) {
  // A negative height is ignored, and a huge one takes no more than half the screen.
  for (const auto& [reply, top] : {std::pair{"-90", 768.0}, {"5000", 384.0}}) {
    SCOPED_TRACE(reply);
    game.recorder().SetReply("bannerHeight", reply);
    OpenAndSkipStory(1);
    EXPECT_NEAR(The("str_bg.png").ScreenBox().top(), top, 0.01);
    EXPECT_EQ(The("str_bg.png").ScreenBox().y, 0);
  }
}

TEST_F(Screens, TheExitPopUpFreezesResumesAndLeavesALevel) {
  const auto boxes = [] {
    std::vector<Rect> all;
    for (const Node* node : director().Nodes()) all.push_back(node->ScreenBox());
    return all;
  };
  OpenAndSkipStory(3);
  Calls();
  game.Tap(kHome);
  game.Wait(0.5);
  EXPECT_THAT(Calls(), ElementsAre("screen ExitPopUpAdView", "event ExitPopUpAdViewStart",
                                   "showIconAd 0 768 0 0", "hideBanner", "showRectangleBanner 4"));
  const std::vector<Rect> frozen = boxes();
  // With the pop-up up, the button beneath must not answer. The unchanged boxes and the call list
  // below both show it.
  game.Tap(kHome);
  TapOn("more_button_epzov.png");
  game.Wait(5);
  EXPECT_TRUE(boxes() == frozen);
  EXPECT_TRUE(game.recorder().sounds_paused());
  TapOn("no_button_epzov.png");
  EXPECT_THAT(Calls(), ElementsAre("moreApps", "bannerAdTop", "rectangleBannerHide"));
  EXPECT_FALSE(director().paused() || game.recorder().sounds_paused());

  game.Tap(kHome);
  game.Wait(0.5);
  Calls();
  TapOn("yes_button_epzov.png");
  std::vector<std::string> calls = Calls();
  // Compares just the first seven calls. If there were fewer, resize would pad the list with empty
  // strings and the match would fail.
  calls.resize(7);
  EXPECT_THAT(calls, ElementsAre("interstitialAd", "rectangleBannerHide", "hideBanner",
                                 "event KitchenViewExit", "hideBanner", "showIconAd 0 768 0 0",
                                 "screen LevelScreen"));
  EXPECT_THAT(game.recorder().Loops(), ElementsAre("MM_Bg.mp3"));
}

TEST_F(Screens, HomeAndNextInOneStepNeverPauseTheGameWithoutThePopUp) {
  for (const auto& [first, second] : {std::pair{kHome, kNext}, {kNext, kHome}}) {
    OpenFinishedStoreRoom();
    // Both touches go to the director with no step in between, which game.Tap might not guarantee.
    director().TouchBegan(first);
    director().TouchBegan(second);
    game.Wait(1);
    // A paused game must offer its No button, or there would be no way back.
    if (director().paused()) TapOn("no_button_epzov.png");
    game.Wait(12);
    EXPECT_EQ(open_check, 0);
    // Next has to win in either order: after 12 seconds, more than loading takes, the first level
    // is open.
    EXPECT_EQ(ExitName, "LivingRoomViewExit");
  }
}

}  // namespace
}  // namespace mervaline
