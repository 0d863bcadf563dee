/*
 * Drives levels 3, 4 and 5 with simulated fingers and checks when touches count, how scrubbing
 * fills the bar, and when sounds, tools and hints come. A test usually lets Player bring the room
 * to the point of interest, then takes over by hand: Take puts the finger down, Rub moves it so
 * that the tool meets its target, and Up lets go. Results are read back from the nodes on the
 * screen and from the recorder, whose times share the game's clock. Since the recorder keeps
 * adding up, tests compare counts or clear it first.
 */
#include <algorithm>

#include "engine/particles.h"
#include "engine/sprite.h"
#include "support/game_test.h"

namespace mervaline {

namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kKitchen = 3;
constexpr int kToilet = 4;
constexpr int kLibrary = 5;
constexpr char kTouchSound[] = "button_touch.mp3";
constexpr char kHand[] = "hand_pointer_kvzov.png";
// The tolerance in seconds for events whose time is read off while stepping.
constexpr double kAStepOrTwo = 0.04;

class StepRoomTest : public GameTest {
 protected:
  // Plays the level until the thing has come and can be taken.
  void PlayUntilReady(int level, std::string_view thing) {
    game.OpenLevel(level);
    PlayUntilInSight(thing);
    // Being in sight is not enough, since touches stay locked for a while after a tool arrives.
    // Two seconds outlast that lock.
    game.Wait(2);
  }
  // The finger stays down afterwards, so the caller has to end the hold with game.Up().
  void Take(std::string_view thing) { game.Down(CentreOf(The(thing, InSight))); }
  // Holds the working end, which is at `grip` from the finger, on the target.
  void Rub(const Node& target, Vec2 grip, int moves = 1) {
    // With a grip of {0, -150} and a target centred at y 200, the finger goes to y 350. Repeated
    // moves go to the same point and still count as contacts.
    const Vec2 finger = CentreOf(target) - grip;
    for (int move = 0; move < moves; ++move) game.Move(finger);
  }
  // Whether a tap there is taken.
  bool Takes(Vec2 point) {
    // This is a real tap with its effects, not a mere query: a tool that takes it is picked up and
    // let go again. Comparing counts keeps earlier touch sounds out of the answer.
    const int before = Count(Kind::kSound, kTouchSound);
    game.Tap(point);
    return Count(Kind::kSound, kTouchSound) > before;
  }
  std::vector<double> TimesOf(const std::string& sound) {
    return game.recorder().Times(Kind::kSound, sound);
  }
  // Seconds until the condition holds.
  double TimeUntil(const std::function<bool()>& condition) {
    // The wait is given up after 20 seconds, so a condition that fails to come yields about 20 and
    // the caller's comparison fails instead of the test hanging.
    const double start = game.now();
    while (!condition() && game.now() < start + 20) game.Step();
    return game.now() - start;
  }
  static float Progress() {
    return dynamic_cast<const ProgressTimer&>(The("progress_up.png")).percentage();
  }
};

TEST_F(StepRoomTest, TouchesAreLockedOutWhileAToolComesReturnsOrWorks) {
  constexpr Vec2 kSpray{80, 97};
  OpenAndSkipStory(kKitchen);
  // The lock on arrival ends between 1.05 and 1.25 seconds after the story is skipped.
  game.Wait(1.05);
  EXPECT_FALSE(Takes(kSpray)) << "it has come, but the hint has only just started";
  game.Wait(0.2);
  EXPECT_TRUE(Takes(kSpray));
  // The tap just taken sent the spray out and back, which locks touches for between 0.5 and 0.6
  // seconds.
  game.Wait(0.5);
  EXPECT_FALSE(Takes(kSpray)) << "it has only just returned";
  game.Wait(0.1);

  Take("spray_thumb_kvzov.png");
  // The first fly uses up this pick, so passing over the second one with the finger still down
  // must leave it untouched.
  Rub(The("flies_3_kvzov.png"), {0, 100});
  Rub(The("flies_2_kvzov.png"), {0, 100});
  game.Up();
  EXPECT_EQ(The("flies_2_kvzov.png").opacity(), 255) << "one hit per pick";
  // The work after a hit holds the lock far longer than a plain return: past 2.55 seconds, but not
  // past 2.65.
  game.Wait(2.55);
  EXPECT_FALSE(Takes(kSpray));
  game.Wait(0.1);
  EXPECT_TRUE(Takes(kSpray));
  EXPECT_FALSE(InSight(The("flies_3_kvzov.png")));
  EXPECT_EQ(FindAll("indicator_kvzov.png", InSight).size(), 5U);
}

TEST_F(StepRoomTest, EverySecondContactIsAStrokeAndLettingGoLosesNothing) {
  constexpr Vec2 kGrip{0, -150};
  PlayUntilReady(kToilet, "wiper_thumb_tvzov.png");
  const Node& puddle = The("water_on_floor_1_tvzov.png");
  Take("wiper_thumb_tvzov.png");
  // Three contacts make one stroke, worth 3 of opacity: 255 becomes 252. The odd third contact is
  // carried over.
  Rub(puddle, kGrip, 3);
  EXPECT_EQ(puddle.opacity(), 252);

  game.Up();
  game.Wait(1);
  Take("wiper_thumb_tvzov.png");
  // This is the fourth contact in all, so it completes the second stroke although the tool was put
  // down in between. Two strokes at 0.4 give the bar 0.8.
  Rub(puddle, kGrip);
  EXPECT_EQ(puddle.opacity(), 249);
  EXPECT_FLOAT_EQ(Progress(), 0.8F);
  EXPECT_NEAR(CentreOf(The("progress_down.png")).x, 35, 0.1) << "it slides in only once";

  // Now 163 contacts have made 81 strokes, and 255 - 81 * 3 = 12.
  Rub(puddle, kGrip, 159);
  EXPECT_EQ(puddle.opacity(), 12);
  // These 50 moves would make 25 more strokes, yet the bar expects one beyond the 81, or 32.8,
  // because the patch is clean after that.
  Rub(puddle, kGrip, 50);
  EXPECT_EQ(puddle.opacity(), 0);
  EXPECT_NEAR(Progress(), 82 * 0.4, 0.01) << "a clean patch earns nothing";
  EXPECT_EQ(FindAll("arrow_kvzov.png", InSight).size(), 2U);
}

TEST_F(StepRoomTest, EveryScrubEndsOnItsStroke) {
  struct Room {
    int level;
    std::vector<int> last_strokes;
  };
  // For each level, the number of the stroke that filled the bar, one entry per scrub in the order
  // played.
  const Room rooms[] = {{kKitchen, {243, 238, 238}},
                        {kToilet, {238, 238, 238, 238, 238}},
                        {kLibrary, {238, 238, 238, 238}}};
  for (const Room& room : rooms) {
    game.OpenLevel(room.level);
    std::vector<int> last_strokes;
    float before = 0;
    // The condition returns false throughout, so it serves as a probe that watches the bar while
    // the player carries on.
    Player(game).PlayUntil([&] {
      // A bar that jumps from 94.8 to 100 had 94.8 / 0.4 = 237 strokes, so number 238 filled it.
      // Rounding absorbs the float error, and the test on the former value records a full bar
      // once, however long it stays full.
      if (Progress() == 100 && before < 100) last_strokes.push_back(std::lround(before / 0.4F) + 1);
      before = Progress();
      return false;
    });
    EXPECT_EQ(last_strokes, room.last_strokes) << "level " << room.level;
  }
}

TEST_F(StepRoomTest, PraiseComesInOrderAndNeverOverlaps) {
  const std::vector<std::string> order{"amazing.mp3",
                                       "awesome.mp3",
                                       "perfect.mp3",
                                       "fantastic.mp3",
                                       "great.mp3",
                                       "welldone.mp3",
                                       "wonderful.mp3",
                                       "you_are_very_telented.mp3",
                                       "you_have_got_skills.mp3",
                                       "excellent.mp3"};
  game.OpenLevel(kKitchen);
  Player(game).PlayToEnd();
  int spoken = 0;
  double last = 0;
  for (const Report& report : game.recorder().reports()) {
    if (std::ranges::count(order, report.text) == 0) continue;
    // The praises run through the list in order and start over after the tenth.
    EXPECT_EQ(report.text, order[spoken++ % order.size()]);
    // For the first praise the gap is measured from time 0.
    EXPECT_GT(report.time - last, 1.59);
    last = report.time;
  }
  // More than 20 means that the list has wrapped round twice. Fewer praises than completion sounds
  // means that some completions pass without one.
  EXPECT_GT(spoken, 20);
  EXPECT_LT(spoken, Count(Kind::kSound, "tool_complete.mp3"));
}

TEST_F(StepRoomTest, TwoBurstsThatAreDueTogetherBothFire) {
  game.OpenLevel(kKitchen);
  Player(game).PlayUntil([this] { return Count(Kind::kSound, "Dustbin.mp3") == 10; });
  // The moment examined is 1.1 seconds after the tenth bin sound, when both bursts must have live
  // particles.
  game.Wait(1.1);
  for (const char* file : {"newParticles_4.plist", "Gen_Par.plist"}) {
    EXPECT_GT(dynamic_cast<const ParticleSystem&>(*FindAll(file).back()).particle_count(), 0)
        << file;
  }
}

TEST_F(StepRoomTest, OnlyLitterThatLiesAboutPuffs) {
  const auto puffs = [] { return FindAll("DustbinDust_Particle.plist").size(); };
  OpenAndSkipStory(kLibrary);
  game.Wait(2);
  Take("garbage_items_9_lvzov.png");
  // While a piece is held no puff may come, even over 10 seconds. The count starts again once it
  // is binned, and the first round follows 4 seconds later.
  game.Wait(10);
  EXPECT_EQ(puffs(), 0U);
  Rub(The("dustbin_back_part_kvzov2.png"), {0, 110});
  EXPECT_NEAR(TimeUntil([&] { return puffs() > 0; }), 4, kAStepOrTwo);
  EXPECT_EQ(puffs(), 9U);

  // The books puff in their turn, and the binned garbage no longer does.
  const Node& book = The("blue_book_lvzov_2.png");
  Player(game).PlayUntil([&] { return book.IsBusy(); });
  // Lets go of whatever the player still holds, since a held thing would keep the books from
  // puffing.
  game.Up();
  const std::size_t before = puffs();
  EXPECT_NEAR(TimeUntil([&] { return puffs() > before; }), 4, kAStepOrTwo);
  EXPECT_EQ(puffs(), before + 7);
  game.Down(CentreOf(book));
  game.Wait(10);
  Rub(The("blue_book_shadow_lvzov_2.png"), {0, 80});
  game.Wait(10.5);
  // After the round of seven, the total leaves room for two rounds of six: the book that was held
  // and then put in its place has dropped out.
  EXPECT_EQ(puffs(), before + 7 + 6 + 6);
}

TEST_F(StepRoomTest, AnItemFitsOnlyItsOwnPlaceAndReturnsAsItLay) {
  OpenAndSkipStory(kToilet);
  game.Wait(1);
  // The reference keeps hold of the same node, so its name can be checked at the end even if its
  // picture changes while it is carried.
  const Node& item = The("item_fall_floor_2_tvzov.png");
  const Vec2 home = item.position();
  Take("item_fall_floor_2_tvzov.png");
  EXPECT_THAT(FindAll("item_shadow_*", InSight), ElementsAre(&The("item_shadow_2_tvzov.png")));
  // Shadow 5 belongs to another item, so letting go here must send this one home.
  Rub(The("item_shadow_5_tvzov.png"), {0, 110});
  game.Up();
  game.Wait(1);
  EXPECT_EQ(item.position(), home);
  EXPECT_EQ(item.name(), "item_fall_floor_2_tvzov.png");
  EXPECT_THAT(FindAll("item_shadow_*", InSight), IsEmpty());
}

TEST_F(StepRoomTest, TheFridgeOpensOnlyAfterThePopupAndBehindTheFlash) {
  PlayUntilReady(kKitchen, "play_btn.png");
  EXPECT_FALSE(Takes({119, 170})) << "where the bin's zone still lies";
  TapOn("play_btn.png");
  game.Wait(2);
  // An assertion, because the next lines need the sound of this tap and its time.
  ASSERT_TRUE(Takes({945, 437}));

  const double tapped = TimesOf("dresup_change.mp3").at(0);
  TimeUntil([] { return InSight(The("fridge_open_bg_kvzov.png")); });
  // The open fridge must appear at the very moment the white flash is opaque, so that the change
  // of picture is hidden.
  EXPECT_NEAR(game.now() - tapped, 0.8, kAStepOrTwo);
  EXPECT_EQ(The("white_bg 2.png").opacity(), 255);
  game.Wait(1);
  EXPECT_NEAR(TimesOf("MacroTool_Come.mp3").back() - tapped, 1.5, kAStepOrTwo);
  EXPECT_EQ(The("white_bg 2.png").opacity(), 0);
}

TEST_F(StepRoomTest, AFaintPatchGoesWhenTheBarIsFull) {
  struct Scrub {
    int level;
    const char* tool;
    const char* dirt;
    const char* foam;
    Vec2 grip;
    int faint;  // So little that the other patches fill the bar.
  };
  const std::vector<Scrub> scrubs{
      {kKitchen, "mop_thumb_kvzov.png", "food_dirt_*", "liquid_drop_splash_*", {0, -110}, 15},
      {kKitchen, "towel_thumb_kvzov.png", "fridge_dirt_*", nullptr, {0, 120}, 30},
      {kKitchen, "sponge_thumb_kvzov.png", "dirt_on_kitchen_*", "sponge_bubble_*", {0, 70}, 25},
      {kToilet, "wiper_thumb_tvzov.png", "water_on_floor_*", nullptr, {0, -150}, 30},
      {kLibrary, "spider_web_thumb_lvzov.png", "spider_net_*", nullptr, {-25, 90}, 47}};
  for (const Scrub& scrub : scrubs) {
    SCOPED_TRACE(scrub.tool);
    PlayUntilReady(scrub.level, scrub.tool);
    // The patches are collected before the scrub begins, while they are still there to be found.
    const Nodes patches = FindAll(scrub.dirt);
    const Node& faint = *patches.front();
    Take(scrub.tool);
    while (faint.opacity() > scrub.faint) Rub(faint, scrub.grip);
    for (const Node* patch : std::span(patches).subspan(1)) {
      // The limit stops a scrub that has no effect. At 3 per stroke and two contacts per stroke, a
      // full patch takes about 164 moves.
      for (int move = 0; move < 400 && patch->opacity() > 0; ++move) {
        // The faint patch has to outlast the strokes on the others. If it went early, the full bar
        // would not be what removed it.
        ASSERT_GT(faint.opacity(), 0);
        Rub(*patch, scrub.grip);
      }
    }
    ASSERT_EQ(Progress(), 100);
    EXPECT_THAT(FindAll(scrub.dirt, InSight), IsEmpty());
    if (scrub.foam) {
      EXPECT_THAT(FindAll(scrub.foam, InSight), IsEmpty());
    }
    game.Up();
  }
}

TEST_F(StepRoomTest, PanelsCloseTheirGapsWhenTheLastButtonIsAlwaysTaken) {
  struct Queue {
    const char* buttons;
    const char* shadows;
    std::size_t count;
    std::size_t slots;
    Vec2 hidden_button;
  };
  const Queue queues[] = {
      {"panel_clean_veg_btn_*", "clean_veg_in_shadow_*", 10, 4, {87, 70}},
      {"panel_item_set_btn_*", "item_set_shadow_*", 8, 4, {87, 55}},
      {"panel_kitchen_utensil_btn_*", "kitchen_utensil_shadow_*", 14, 5, {880, 80}}};
  // Centres are rounded to whole units so that tiny float differences do not count as a moved
  // button.
  const auto centres = [](const char* buttons) {
    std::vector<std::pair<long, long>> points;
    for (const Node* button : FindAll(buttons, InSight)) {
      points.emplace_back(std::lround(CentreOf(*button).x), std::lround(CentreOf(*button).y));
    }
    return points;
  };
  // The level is opened once, and the three panels are met one after another in the same run.
  game.OpenLevel(kKitchen);
  for (const Queue& queue : queues) {
    SCOPED_TRACE(queue.buttons);
    PlayUntilInSight(queue.buttons);
    game.Wait(2);
    EXPECT_FALSE(Takes(queue.hidden_button));
    auto slots = centres(queue.buttons);
    for (std::size_t left = queue.count; left > 0; --left) {
      // Ten buttons in four slots keep all four filled until three are left. From then on the
      // first three places must be the ones in use.
      slots.resize(std::min(left, queue.slots));
      ASSERT_EQ(centres(queue.buttons), slots);
      game.Down(CentreOf(*FindAll(queue.buttons, InSight).back()));
      Rub(The(queue.shadows, InSight), {0, 80});
      game.Up();
      game.Wait(1.8);
    }
  }
  // Taking the buttons in this unusual order must still leave a room that can be finished.
  Player(game).PlayToEnd();
}

TEST_F(StepRoomTest, APourDripsTwiceAndTheNextToolFollows) {
  PlayUntilReady(kLibrary, "cleaning-bottle_close_thumb_tvzov.png");
  Take("cleaning-bottle_close_thumb_tvzov.png");
  game.Up();
  game.Wait(0.7);
  EXPECT_TRUE(InSight(The(kHand))) << "the hint is shown again";

  Take("cleaning-bottle_close_thumb_tvzov.png");
  // Drops the sounds of the earlier pick, so the exact lists below hold what this pour causes.
  game.recorder().Clear();
  const double start = game.now();
  const auto at = [start](double seconds) { return DoubleNear(start + seconds, kAStepOrTwo); };
  Rub(The("bucket_back_part_lvzov_3.png"), {0, 70});
  game.Wait(6);
  EXPECT_THAT(TimesOf("cream_drop.mp3"), ElementsAre(at(1), at(2)));
  EXPECT_THAT(TimesOf("tool_complete.mp3"), ElementsAre(at(3)));
  EXPECT_THAT(TimesOf("MacroTool_Come.mp3"), ElementsAre(at(3.5), at(4.5)));
  EXPECT_TRUE(InSight(The("bucket_back_part_lvzov_3.png")));
}

// A bottle sounds its contact, and drips to the step one and two seconds later.
TEST_F(StepRoomTest, EveryDripComesOneAndTwoSecondsAfterItsContact) {
  // Far tighter than elsewhere: an event that is a single step late fails.
  constexpr double kTenthOfAStep = 0.1 / kStepsPerSecond;
  for (const auto& [level, pours] : {std::pair{kKitchen, 5}, {kToilet, 2}, {kLibrary, 1}}) {
    SCOPED_TRACE(level);
    game.OpenLevel(level);
    game.recorder().Clear();
    Player(game).PlayToEnd();
    const std::vector<double> drips = TimesOf("cream_drop.mp3");
    // Ensures that the drips come in pairs, which the loop relies on when it reads drips[i + 1].
    ASSERT_EQ(std::ssize(drips), 2 * pours);
    for (std::size_t i = 0; i < drips.size(); i += 2) {
      EXPECT_THAT(TimesOf("open_the_popup.mp3"),
                  testing::Contains(DoubleNear(drips[i] - 1, kTenthOfAStep)));
      EXPECT_NEAR(drips[i + 1] - drips[i], 1, kTenthOfAStep);
    }
  }
}

TEST_F(StepRoomTest, TheWaterRunsFromOneTapToTheNext) {
  constexpr Vec2 kTap{550, 274};
  game.OpenLevel(kToilet);
  Player(game).PlayUntil([this] { return Count(Kind::kSound, "Effect_water.mp3") == 1; });
  // The tap does not take a touch yet at this point, and five seconds later the water must still
  // be running.
  game.Wait(1.3);
  EXPECT_FALSE(Takes(kTap));
  game.Wait(5);
  EXPECT_THAT(game.recorder().Loops(), testing::Contains("Effect_water.mp3"));
  EXPECT_TRUE(Takes(kTap));
  EXPECT_THAT(game.recorder().Loops(), ElementsAre("MM_Bg.mp3"));
  EXPECT_FALSE(The("TapeWater_Particle.plist").IsShown());
}

TEST_F(StepRoomTest, AHintLeadsToWhereTheBinHasComeToRest) {
  OpenAndSkipStory(kLibrary);
  game.Wait(2.2);
  // The positions must match exactly, so a hint aimed while the bin was still sliding in would
  // fail.
  EXPECT_EQ(The(kHand).position(), The("dustbin_back_part_kvzov2.png").position());
}

TEST_F(StepRoomTest, TheMopWorksWhereItsHintEnds) {
  PlayUntilReady(kKitchen, "mop_thumb_kvzov.png");
  Take("mop_thumb_kvzov.png");
  // The scrub test above holds this mop with a grip of {0, -110}. Here the finger stays 25 below
  // the dirt, and four contacts must still wear the splash down.
  Rub(The("food_dirt_1_kvzov.png"), {0, 25}, 4);
  EXPECT_LT(The("liquid_drop_splash_kvzov.png").opacity(), 255);
}

}  // namespace
}  // namespace mervaline
