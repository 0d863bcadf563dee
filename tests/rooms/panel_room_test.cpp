/*
 * Checks the living room, the bedroom and the store room contact by contact: how much a tool does,
 * when it sounds, and what a release or an early touch leaves behind. Reach plays up to a tool and
 * clears the recorder; then a test picks, rubs with one move per step, lets go, and compares
 * opacities, rings and sounds. Scrubbing tasks share one parameterised test, and FirstTool covers
 * tools that are caught while still coming in.
 */
#include "engine/sprite.h"
#include "support/game_test.h"

namespace mervaline {
namespace {

using testing::DoubleNear;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int kLivingRoom = 1;
constexpr int kBedroom = 2;
constexpr int kStoreRoom = 8;
constexpr Vec2 kFarFromDirt{1000, 750};

class PanelRoomTest : public GameTest {
 protected:
  // Plays until the thing comes into sight, and lets it settle.
  void Reach(int level, std::string_view pattern) {
    game.OpenLevel(level);
    PlayUntilInSight(pattern);
    game.Wait(10);
    game.recorder().Clear();
  }
  void Pick(std::string_view pattern) { game.Down(CentreOf(The(pattern, InSight))); }
  void Rub(Vec2 finger, int moves) {
    // Switches between two points one unit apart, so that no two moves in a row go to the same
    // place.
    for (int i = 0; i < moves; ++i) game.Move(finger + Vec2{static_cast<float>(i % 2), 0});
  }
  void LetGo() {
    game.Up();
    // Outlasts the tool's way back, during which picks are refused, so the next Pick can follow at
    // once.
    game.Wait(1.1);
  }
  int Sounds(const std::string& file) { return Count(Kind::kSound, file); }
  static bool Sees(std::string_view pattern) { return Find(pattern, InSight) != nullptr; }
  static Nodes Rings() { return FindAll("indicator.png", InSight); }
  static float Bar() {
    // The cast to a reference throws if the node is not a ProgressTimer, so the test fails there
    // instead of reading a wrong value.
    return dynamic_cast<const ProgressTimer&>(The("progress_up.png")).percentage();
  }
};

struct Scrubbing {
  int level;
  const char* tool;
  const char* target;
  // From the finger to the tool's working point; taking it from the target's centre gives the
  // place for the finger.
  Vec2 grip;
  // The move with this number finishes the target, and the one before must not.
  int contacts;
  // Zero where the target is rubbed away; sprays and paint leave it at a higher value.
  int opacity_after;
  const char* sound;
  double cool_down;
};

class PanelTools : public PanelRoomTest, public testing::WithParamInterface<Scrubbing> {};

TEST_P(PanelTools, TakeTheirCountOfContactsAndSoundOncePerCoolDown) {
  const Scrubbing& task = GetParam();
  Reach(task.level, task.tool);
  const Node& target = The(task.target);
  const Vec2 finger = CentreOf(target) - task.grip;
  Pick(task.tool);
  Rub(finger, task.contacts - 1);
  EXPECT_NE(target.opacity(), task.opacity_after);
  EXPECT_EQ(Sounds("tool_complete.mp3"), 0);

  const std::vector<double> times = game.recorder().Times(Kind::kSound, task.sound);
  // The moves so far span contacts - 2 steps of a sixtieth of a second, and the first one sounds
  // at once. For 118 contacts and 0.79 seconds, 116 / 60 / 0.79 is 2.4, which gives 1 + 2 = 3
  // sounds.
  EXPECT_THAT(times, SizeIs(1 + static_cast<int>((task.contacts - 2) / 60.0 / task.cool_down)));
  for (std::size_t i = 1; i < times.size(); ++i) {
    EXPECT_THAT(times[i] - times[i - 1], DoubleNear(task.cool_down, 0.04));
  }

  // The last contact goes to a point that Rub does not use, so it is a real move whichever of its
  // two points came last.
  game.Move(finger - Vec2{1, 0});
  EXPECT_EQ(target.opacity(), task.opacity_after);
  game.Wait(0.1);
  const int praises = Sounds("tool_complete.mp3");
  EXPECT_GE(praises, 1);
  // More rubbing on a finished target must neither change it nor earn praise again.
  Rub(finger, 20);
  EXPECT_EQ(target.opacity(), task.opacity_after);
  EXPECT_EQ(Sounds("tool_complete.mp3"), praises);
}

// clang-format off
constexpr Scrubbing kScrubbings[]{
    {kLivingRoom, "lvr_panel_tool_3.png", "lvr_food_dirt_4.png", {30, 100}, 118, 0, "sponge.mp3", 0.79},
    {kLivingRoom, "lvr_panel_tool_8.png", "lvr_wall_paint_1.png", {-110, 130}, 123, 255, "Quilo_spray.mp3", 0.34},
    {kBedroom, "bdr_thumb_tool_2.png", "bdr_glass_dust_2.png", {-1, 90}, 123, 0, "towel.mp3", 0.63},
    {kBedroom, "bdr_thumb_tool_3.png", "bdr_wardrobe_dirt_3.png", {-80, 170}, 15, 240, "Quilo_spray.mp3", 0.34},
    {kStoreRoom, "str_panel_tool_3.png", "str_cd_dirt_use.png", {-60, 80}, 115, 0, "sponge.mp3", 0.79},
    {kStoreRoom, "str_panel_tool_6.png", "str_vacume_dust_use_1.png", {140, -70}, 49, 0, "Vaccume.mp3", 2.06},
};
// clang-format on
INSTANTIATE_TEST_SUITE_P(PanelRoom, PanelTools, testing::ValuesIn(kScrubbings),
                         [](const testing::TestParamInfo<Scrubbing>& info) {
                           const std::string_view tool = info.param.tool;
                           // Test names may not hold a dot, so the file ending is cut off:
                           // lvr_panel_tool_3.png becomes lvr_panel_tool_3. Each row needs a tool
                           // of its own, or names would clash.
                           return std::string(tool.substr(0, tool.find('.')));
                         });

TEST_F(PanelRoomTest, AReleaseKeepsTheWorkAndLocksUntilTheToolIsBack) {
  Reach(kBedroom, "bdr_thumb_tool_2.png");
  Pick("bdr_thumb_tool_2.png");
  Rub({910, 456}, 123);  // All of one stain,
  Rub({775, 574}, 20);   // and a little of another.
  game.Up();
  EXPECT_THAT(Rings(), IsEmpty());
  EXPECT_FALSE(Sees("progress_down.png"));

  game.Wait(0.55);
  TapOn("bdr_thumb_tool_2.png");
  // The one sound is from the first pick: 0.55 seconds after the release the tool is still on its
  // way and refuses the tap.
  EXPECT_EQ(Sounds("button_touch.mp3"), 1);

  game.Wait(0.2);
  EXPECT_TRUE(Sees("hand_pointer.png"));
  Pick("bdr_thumb_tool_2.png");
  EXPECT_FALSE(Sees("hand_pointer.png"));
  EXPECT_TRUE(Sees("progress_down.png"));
  // The bar counts contacts on all stains together: 123 + 20 = 143, at 0.26 percent each, is
  // 37.18.
  EXPECT_NEAR(Bar(), 143 * 0.26, 0.01);
  // Twenty contacts at two levels each take 40 from 255.
  EXPECT_EQ(The("bdr_glass_dust_1.png").opacity(), 215);
  EXPECT_THAT(Rings(), SizeIs(2));
}

TEST_F(PanelRoomTest, AfterAReleaseTheHandLeadsToDirtThatIsLeft) {
  Reach(kBedroom, "bdr_thumb_tool_2.png");
  Pick("bdr_thumb_tool_2.png");
  Rub({775, 574}, 123);
  game.Up();
  game.Wait(1.9);
  // The finished stain was the first one, so the hand must not go back to it.
  EXPECT_EQ(The("hand_pointer.png").position(), The("bdr_glass_dust_2.png").position());
}

TEST_F(PanelRoomTest, ASprayMarksNoDirtTwiceAndSqueezesAgainAfterARelease) {
  Reach(kStoreRoom, "str_panel_tool_2.png");
  // The second pick shows one ring fewer, because the dirt sprayed in the first round is no longer
  // marked. The jug's stream has to be off again at each pick and start with the rubbing.
  for (const int rings : {4, 3}) {
    Pick("str_panel_tool_2.png");
    EXPECT_THAT(Rings(), SizeIs(rings));
    EXPECT_FALSE(The("waterjug.plist").IsShown());
    Rub({165, 470}, 3);
    EXPECT_TRUE(Sees("str_usetool_21.png"));
    EXPECT_TRUE(The("waterjug.plist").IsShown());
    LetGo();
  }
}

class FirstTool : public PanelRoomTest {
 protected:
  // The story covers the first second unless it is skipped at once.
  void CatchOnItsWayIn(int level, std::string_view pattern) {
    OpenAndSkipStory(level);
    while (!Sees(pattern)) game.Step();
    const Node& tool = The(pattern);
    // Touches the tool at its new place each time round until its picture hides, which means it is
    // in hand. If it comes to rest uncaught the loop ends too, and the assertion tells.
    while (tool.visible() && tool.IsBusy()) {
      game.Up();
      game.Down(CentreOf(tool));
    }
    ASSERT_FALSE(tool.visible()) << "it was never caught";
    // The finger stays down while the rest of the way in would have played, so the tests see
    // whether that takes the tool out of the hand.
    game.Wait(2);
  }
};

TEST_F(FirstTool, CaughtEarlyStaysInHandAndCanBePickedAgain) {
  CatchOnItsWayIn(kStoreRoom, "str_panel_tool_1.png");
  EXPECT_FALSE(Sees("hand_pointer.png"));
  EXPECT_THAT(Rings(), SizeIs(5));
  Rub({334, 557}, 5);
  EXPECT_EQ(The("str_spider_use_1.png").opacity(), 245);
  LetGo();
  EXPECT_EQ(CentreOf(The("str_usetool_1.png")), CentreOf(The("str_panel_tool_1.png")));
  EXPECT_TRUE(Sees("hand_pointer.png")) << "the hint that the early catch skipped";
  // Throws PlayerStuck if the early catch has left the room in a state that cannot be finished.
  Player(game).PlayToEnd();
}

TEST_F(FirstTool, TheVacuumCalledEarlyCanBeGrabbed) {
  CatchOnItsWayIn(kLivingRoom, "lvr_panel_tool_1.png");
  game.Down({876, 530});
  EXPECT_THAT(Rings(), SizeIs(13));
}

TEST_F(PanelRoomTest, TheVacuumReachesLeftOfItsNozzleAndItsRingsKeepTheirPace) {
  Reach(kLivingRoom, "lvr_vacuum_use_body.png");
  game.Down({876, 530});
  Rub({200, 247}, 24);
  // The finger is at x 200 but the nozzle stays at 217, and the paper is still caught after enough
  // moves.
  EXPECT_EQ(The("lvr_use_tool_1.png").position().x, 217);
  EXPECT_EQ(The("lvr_paper_waste_3.png").tag(), kNoTag);
  Rub({200, 247}, 10);
  EXPECT_EQ(The("lvr_paper_waste_3.png").opacity(), 5);
  LetGo();

  game.Down({876, 530});
  const Node& ring = *Rings().front();
  const float before = ring.rotation();
  game.Step();
  // The ring belongs to a second pick. Were the first pick's turning still added to it, one step
  // would turn it by more than 12 degrees.
  EXPECT_NEAR(ring.rotation() - before, 12, 0.1);
}

TEST_F(PanelRoomTest, TheDropperWetsOneStainForEachPick) {
  Reach(kLivingRoom, "lvr_panel_tool_2.png");
  Pick("lvr_panel_tool_2.png");
  game.Move({406, 238});
  game.Wait(1);
  EXPECT_THAT(game.recorder().Loops(), testing::Contains("Quilo_drop.mp3"));
  Rub({620, 116}, 180);
  // The finger was never lifted, yet the second stain stays untouched and the drop sound has
  // ended: one wetted stain sends the dropper home by itself.
  EXPECT_EQ(The("lvr_food_dirt_1.png").opacity(), 245);
  EXPECT_EQ(The("lvr_food_dirt_4.png").opacity(), kOpaque);
  EXPECT_THAT(game.recorder().Loops(), testing::ElementsAre("MM_Bg.mp3"));
  EXPECT_TRUE(Sees("lvr_panel_tool_2.png"));
}

TEST_F(PanelRoomTest, TheSpongeKeepsItsWaterAndWaitsUntilItIsFull) {
  Reach(kLivingRoom, "lvr_panel_tool_6.png");
  Pick("lvr_panel_tool_6.png");
  Rub({418, 87}, 70);
  LetGo();
  TapOn("lvr_panel_tool_7.png");
  EXPECT_EQ(Sounds("button_touch.mp3"), 1);

  Pick("lvr_panel_tool_6.png");
  // A single contact fills the sponge, which works only because the 70 from before the release
  // were kept.
  Rub({418, 87}, 1);
  game.Up();
  game.Wait(1.7);
  EXPECT_THAT(Rings(), SizeIs(4));
  Pick("lvr_panel_tool_7.png");
  EXPECT_TRUE(Sees("lvr_use_tool_7.png"));
}

TEST_F(PanelRoomTest, AClothFitsOnlyItsOwnShelfAndTheNextMustWait) {
  Reach(kBedroom, "bdr_wardrobe_open.png");
  const Vec2 home = CentreOf(The("bdr_cloth_2.png"));
  Pick("bdr_cloth_2.png");
  // This is the shelf of cloth 3, so cloth 2 has to go home and no folded cloth may appear.
  Rub({72, 307}, 2);
  LetGo();
  EXPECT_EQ(CentreOf(The("bdr_cloth_2.png")), home);
  EXPECT_FALSE(Sees("bdr_fold_cloth_#.png"));
  EXPECT_THAT(FindAll("arrow.png", InSight), SizeIs(5));

  Pick("bdr_cloth_3.png");
  Rub({72, 307}, 2);
  LetGo();
  EXPECT_TRUE(Sees("bdr_fold_cloth_3.png"));
  TapOn("bdr_cloth_2.png");
  // Two picks were heard, one for each cloth; the tap on cloth 2 right after cloth 3 was placed is
  // refused.
  EXPECT_EQ(Sounds("button_touch.mp3"), 2);
}

TEST_F(PanelRoomTest, AnArrowStaysOverItsThingHoweverOftenThatIsLifted) {
  const auto nearest_arrow = [](Vec2 thing) {
    // Without an arrow in sight the result stays huge, so the comparison fails instead of passing
    // by chance.
    float nearest = 1e6F;
    for (const Node* arrow : FindAll("arrow.png", InSight))
      nearest = std::min(nearest, (CentreOf(*arrow) - thing).Length());
    return nearest;
  };
  for (const auto& [level, reached, thing] :
       {std::tuple{kStoreRoom, "str_open.png", "carton_obj_shdw_9.png"},
        {kBedroom, "bdr_wardrobe_open.png", "bdr_cloth_2.png"}}) {
    SCOPED_TRACE(level);
    Reach(level, reached);
    const Vec2 at = CentreOf(The(thing));
    const float before = nearest_arrow(at);
    game.recorder().Clear();
    // Ten lifts let even a small shift per lift add up beyond the tolerance of 10, which is there
    // for the bounce.
    for (int i = 0; i < 10; ++i) {
      game.Tap(at);
      game.Wait(1.5);
    }
    EXPECT_EQ(Sounds("ToolsBack.mp3"), 10);
    EXPECT_NEAR(nearest_arrow(at), before, 10) << "it bounces there, and does not creep away";
  }
}

TEST_F(PanelRoomTest, TheCottonWaitsForTheBinAndStaysDirtyUntilItIsThere) {
  Reach(kStoreRoom, "str_panel_tool_5.png");
  game.Tap({170, 60});
  EXPECT_EQ(Sounds("button_touch.mp3"), 0);
  TapOn("str_dustbin_close.png");
  game.Wait(1);
  Pick("str_panel_tool_5.png");
  game.Move({601, 209});
  LetGo();

  const Vec2 rubbed_at = CentreOf(The("str_usetool_51.png"));
  game.Down(rubbed_at);
  game.Move({506, 225});  // Over another stain.
  LetGo();
  // Let go away from the bin, the cotton returns to where it had rubbed, not to its first place,
  // and the stain it was dragged over is still there.
  EXPECT_EQ(CentreOf(The("str_usetool_51.png", InSight)), rubbed_at);
  EXPECT_THAT(FindAll("str_floor_color_use_#.png", InSight), SizeIs(2));
}

TEST_F(PanelRoomTest, APopupAnswersWhenItsRoomSaysAndOnlyOnce) {
  // Mashes the button, and tells how long after its first appearance it answered.
  const auto seconds_to_answer = [this] {
    PlayUntilInSight("play_btn.png");
    game.recorder().Clear();
    const double opened = game.now();
    while (Sees("play_btn.png")) TapOn("play_btn.png");
    const std::vector<double> taps = game.recorder().Times(Kind::kSound, "button_touch.mp3");
    EXPECT_THAT(taps, SizeIs(1));
    return taps.at(0) - opened;
  };
  game.OpenLevel(kLivingRoom);
  EXPECT_NEAR(seconds_to_answer(), 2.2, 0.1);
  game.OpenLevel(kStoreRoom);
  EXPECT_NEAR(seconds_to_answer(), 0.5, 0.1);
  // Plays on in the same store room to its next popup, which answers after 2 seconds where the
  // first took 0.5.
  EXPECT_NEAR(seconds_to_answer(), 2, 0.1);
}

}  // namespace
}  // namespace mervaline
