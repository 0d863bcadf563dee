/*
 * Drives the garden and the terrace by touch and judges them by what the recorder heard and what
 * is in sight. A Player brings a room to the wanted stage, then the test makes its own gestures at
 * exact moments. PlayTo clears the recorder in between, so the counting helpers cover just what
 * the test did itself. The tests that take a Room run the same script in both rooms, with finger
 * points and totals from the table.
 */
#include <algorithm>
#include <utility>

#include "app/design.h"
#include "support/game_test.h"

namespace mervaline {
namespace {

using testing::Contains;
using testing::StartsWith;

constexpr int kGarden = 6;
constexpr int kTerrace = 7;

class OutdoorTest : public GameTest {
 protected:
  // Equal ends stand for a tap, and following the hand branches on that.
  struct Gesture {
    Vec2 from;
    Vec2 to;
  };

  static bool Shows(std::string_view pattern) { return Find(pattern, InSight) != nullptr; }
  int Heard(const std::string& sound) { return Count(Kind::kSound, sound); }
  int Hits() { return Heard("bubble_pop.mp3"); }
  int Picks() { return Heard("button_touch.mp3"); }
  // A rub writes one log line that begins with tmp_cnt, so counting those lines since the last
  // Clear gives the rubs.
  int Rubs() {
    return static_cast<int>(std::ranges::count_if(
        Texts(Kind::kLog), [](const std::string& line) { return line.starts_with("tmp_cnt"); }));
  }

  // Each call makes a new Player, which knows nothing of earlier tries or of a finger left down.
  // Tests that go on by hand after it therefore lift the finger first where that matters.
  void PlayUntil(const std::function<bool()>& goal) { Player(game).PlayUntil(goal); }
  // Running out of time is silent, so the expectations that follow have to notice it. A goal that
  // is already met costs no step.
  void WaitUntil(const std::function<bool()>& goal, double longest = 10) {
    for (const double end = game.now() + longest; !goal() && game.now() < end;) game.Step();
  }
  // Plays until the thing has come to rest, and forgets what was heard on the way.
  void PlayTo(int level, std::string_view thing) {
    game.OpenLevel(level);
    PlayUntilInSight(thing);
    game.Wait(1);
    game.recorder().Clear();
  }
  void Take(std::string_view thing) { game.Down(CentreOf(The(thing, InSight))); }
  // Takes the thing, and is at the point with the very next move.
  void Throw(std::string_view thing, Vec2 to) {
    Take(thing);
    game.Move(to);
    game.Up();
  }

  // One round of the hand's hint. A tap goes nowhere.
  Gesture WatchHand() {
    const Node& hand = The("hand_pointer.png");
    // The end of the path is read first: the hand stands there when it begins to fade. The next
    // other position it takes is the start. If it does not move within a second, both ends stay
    // equal and the gesture is a tap.
    WaitUntil([&] { return hand.opacity() < kOpaque; }, 1.5);
    Gesture gesture{hand.position(), hand.position()};
    WaitUntil([&] { return hand.position() != gesture.to; }, 1);
    gesture.from = hand.position();
    return gesture;
  }
};

// What both rooms do alike.
struct Room {
  int level;
  std::string dry_sponge;
  std::string soaped_sponge;
  // A point for the finger: one throw of the dry sponge to it brings the soap.
  Vec2 bucket;
  Vec2 stain;
  int rubs;
  int hints_for_the_tool;  // They show where the tool goes, which is not where the finger goes.
};

// PrintToStringParamName turns this text into the end of the test's name, so it must stay
// alphanumeric and differ between the rooms.
void PrintTo(const Room& room, std::ostream* out) {
  *out << (room.level == kGarden ? "Garden" : "Terrace");
}

class BothRooms : public OutdoorTest, public testing::WithParamInterface<Room> {};

// The rubs are spots times 251: 9 * 251 = 2259 in the garden and 6 * 251 = 1506 on the terrace.
INSTANTIATE_TEST_SUITE_P(OutdoorRoom, BothRooms,
                         testing::Values(Room{kGarden,
                                              "Gar_panel_tool_7.png",
                                              "Gar_usetool_7_1.png",
                                              {733, 100},
                                              {518, 40},
                                              9 * 251,
                                              0},
                                         Room{kTerrace,
                                              "Ter_panel_tool_5.png",
                                              "Ter_usetool_5_1.png",
                                              {562, 60},
                                              {61, 90},
                                              6 * 251,
                                              4}),
                         testing::PrintToStringParamName());

TEST_P(BothRooms, EverySpotTakes251RubsAndTheCountRunsOn) {
  game.OpenLevel(GetParam().level);
  Player(game).PlayToEnd();
  EXPECT_EQ(Rubs(), GetParam().rubs);
  // The number in the last line must equal the total, which it could not if the count began again
  // at each spot.
  EXPECT_EQ(Texts(Kind::kLog).back(), "tmp_cnt " + std::to_string(GetParam().rubs));
  EXPECT_THAT(Texts(Kind::kSound),
              Contains(StartsWith("magical_sound")).Times(Heard("tool_complete.mp3")));
}

TEST_P(BothRooms, ASpongeThatIsLetGoLosesItsSoapButNotItsWork) {
  const Room& room = GetParam();
  PlayTo(room.level, room.dry_sponge);
  Throw(room.dry_sponge, room.stain);
  EXPECT_EQ(Rubs(), 0);

  game.Wait(1);
  Throw(room.dry_sponge, room.bucket);
  game.Wait(1);
  Throw(room.soaped_sponge, room.stain);
  const int rubs = Rubs();
  EXPECT_GT(rubs, 0);

  game.Wait(1);
  Throw(room.dry_sponge, room.stain);
  // The dry sponge passes over the same stain again and adds nothing, so letting go took the soap
  // away.
  EXPECT_EQ(Rubs(), rubs);
  // A throw is a single move, so it takes one level of opacity from each stain it reaches. As many
  // stains at kOpaque - 1 as there were rubs means that none was rubbed twice and none recovered.
  EXPECT_EQ(std::ssize(FindAll("*_dirt_use_#.png", OpacityIs(kOpaque - 1))), rubs);
}

TEST_P(BothRooms, TheSpongeCannotBePickedOnItsLastWayBack) {
  constexpr const char* kStains = "Gar_Tool7_dirt_use_#.png|Ter_Tool5_dirt_use_#.png";
  game.OpenLevel(GetParam().level);
  // With one level lost to each rub, a stain at opacity 6 has had 249 of its 251 rubs, so the two
  // moves below are exactly the last two.
  PlayUntil([] { return FindAll(kStains, InSight).size() == 1 && Find(kStains, OpacityIs(6)); });
  // The last rub comes just before the end of the sound's cool-down, which also refuses picks.
  const Vec2 stain = CentreOf(The(kStains, InSight));
  for (const double pause : {1.0, 0.75}) {
    game.Wait(pause);
    game.Move(stain);
  }
  game.Wait(0.05);
  game.recorder().Clear();
  // The sponge's resting picture is hidden while it is away, so it is looked up by being
  // invisible; InSight would find nothing to aim at.
  game.Tap(
      CentreOf(The(GetParam().soaped_sponge, [](const Node& node) { return !node.visible(); })));
  game.Wait(3);
  EXPECT_EQ(Picks(), 0);
  EXPECT_TRUE(Shows("play_btn.png"));
}

TEST_P(BothRooms, TheBucketsBackCoversThePouringStream) {
  constexpr const char* kStream = "A_DropParticle.plist";
  game.OpenLevel(GetParam().level);
  // Waits for the moment when both have the same z, where z alone does not settle which is drawn
  // over the other.
  PlayUntil([] {
    const Node* stream = Find(kStream);
    return stream && stream->IsShown() && stream->z() == The("Ter_usetool_3_0.png").z();
  });
  const Nodes drawn = FindAll(std::string(kStream) + "|Ter_usetool_3_0.png",
                              [](const Node& node) { return node.IsShown(); });
  ASSERT_EQ(drawn.size(), 2U) << DescribeScene();
  // The list is read from back to front: the stream comes first, so the bucket's picture goes over
  // it.
  EXPECT_EQ(drawn.front()->name(), std::string_view(kStream));
}

TEST_P(BothRooms, AFingerThatFollowsTheHandGetsThere) {
  const auto hand_shows = [] { return Shows("hand_pointer.png"); };
  const auto follow = [this](Gesture gesture) {
    game.recorder().Clear();
    game.Down(gesture.from);
    if (gesture.from != gesture.to) {
      for (float part = 1; part <= 40; ++part)
        game.Move(gesture.from + (gesture.to - gesture.from) * (part / 40));
      // Stays at the goal for as long as a move adds rubs. Starting from -1, which no count
      // equals, ensures at least one move.
      for (int before = -1; std::exchange(before, Rubs()) != Rubs();) game.Move(gesture.to);
    }
    game.Up();
    game.Wait(1);
    if (gesture.from == gesture.to) return Picks() > 0;
    // Tools differ in the sound or log line that marks a success, so any one of these will do.
    return Hits() + Rubs() + Heard("DT_snd_liquidsuck.mp3") + Heard("DT_Dustbin_Catch.mp3") +
               Heard("garden_shovel.mp3") >
           0;
  };

  OpenAndSkipStory(GetParam().level);
  int misses = 0;
  for (PlayUntil(hand_shows); !Player::NextIsIn(); PlayUntil(hand_shows)) {
    // The player stops with the finger where it is, and a finger still down would disturb the
    // hint.
    game.Up();
    game.Wait(0.5);
    const Gesture hint = WatchHand();
    if (follow(hint)) continue;
    ASSERT_LE(++misses, GetParam().hints_for_the_tool) << hint.to.x << ", " << hint.to.y;
    // A miss is allowed when the hint shows the tool's goal instead of the finger's. The same drag
    // ending 80 lower must then succeed.
    ASSERT_TRUE(follow({hint.from, hint.to - Vec2{0, 80}})) << hint.to.x << ", " << hint.to.y;
  }
}

using Garden = OutdoorTest;

TEST_F(Garden, TheDustbinOpensWhenItHasComeAndClosesWhenItIsFull) {
  OpenAndSkipStory(kGarden);
  WaitUntil([] { return Shows("str_dustbin_close.png"); });
  game.recorder().Clear();
  // The bin is tapped as soon as it is in sight, still on its way in. Neither this tap nor the
  // throw after it may count as a pick.
  TapOn("str_dustbin_close.png");
  game.Wait(1);
  Throw("Gc_obj_7_use.png", {60, 130});
  EXPECT_EQ(Picks(), 0);

  TapOn("str_dustbin_close.png");
  game.Wait(1.1);
  for (int piece = 1; piece <= 10; ++piece) {
    // Before the tenth piece a tap on the open bin must leave it open; the same tap after the loop
    // sends it away.
    TapOn("str_dustbin_open.png");
    ASSERT_TRUE(Shows("str_dustbin_open.png")) << piece;
    Throw("Gc_obj_#_use.png", {60, 130});
    game.Wait(0.6);
  }
  EXPECT_EQ(Hits(), 10);
  TapOn("str_dustbin_open.png");
  game.Wait(3);
  EXPECT_FALSE(Shows("str_dustbin*"));
  EXPECT_TRUE(Shows("Gar_panel_tool_1.png"));
}

TEST_F(Garden, TheMowerCutsNothingBeforeItHasArrived) {
  game.OpenLevel(kGarden);
  const Node& mower = The("Gar_panel_tool_1.png");
  // The mower has set out but its right edge is still off the screen, so the touch takes hold of
  // it early.
  PlayUntil([&] { return mower.ScreenBox().right() > -200; });
  game.recorder().Clear();
  game.Down(CentreOf(mower));
  game.Move({585, 190});
  EXPECT_EQ(Hits(), 0);
  game.Wait(0.2);
  // One unit further is enough for a new move at the same grass. What has changed since the miss
  // is the 0.2 seconds.
  game.Move({585, 191});
  EXPECT_EQ(Hits(), 1);
}

TEST_F(Garden, ADirtyPlantOnItsWayBackIgnoresTheNextTouch) {
  game.OpenLevel(kGarden);
  PlayUntil([] { return Shows("str_dustbin_open.png") && !Shows("Gar_bee*"); });
  game.Up();
  game.Wait(1.5);
  game.recorder().Clear();
  const Node& plant = The("Gar_dirty_plant_2.png");
  const Vec2 home = plant.position();
  Throw("Gar_dirty_plant_2.png", {500, 500});
  // This touch comes while the plant is still travelling. If the plant were still tied to the
  // finger, it would land in the bin or miss its way home.
  Throw("str_dustbin_backpart.png", {845, 150});
  game.Wait(1);
  EXPECT_EQ(Hits(), 0);
  EXPECT_EQ(plant.position(), home);
}

TEST_F(Garden, TheCutterSparesThePlantThatHasNotCome) {
  PlayTo(kGarden, "Gar_panel_tool_9.png");
  // The negative x lies left of the screen, where the plant that has not come yet is waiting.
  Throw("Gar_panel_tool_9.png", {-380, 130});
  EXPECT_EQ(Hits(), 0);
}

TEST_F(Garden, ANewPlantCaughtOnItsWayBackStaysWithTheFinger) {
  PlayTo(kGarden, "Gar_Plant_3.png");
  game.Wait(1);
  const Node& plant = The("Gar_Plant_3.png");
  Throw("Gar_Plant_3.png", {700, 400});
  game.Wait(0.05);
  Take("Gar_Plant_3.png");
  game.Move({800, 300});
  game.Wait(0.5);
  // The plant hangs 100 above the finger, so a finger at y 300 puts it at 400. The half second
  // before gives a return that was still running time to pull it away.
  EXPECT_EQ(plant.position(), (Vec2{800, 400}));
  EXPECT_FALSE(Shows("hand_pointer.png"));
}

TEST_F(Garden, TheHandLeadsTheSecondPlantToThePotThatIsLeft) {
  PlayTo(kGarden, "Gar_Plant_3.png");
  game.Wait(1);
  Throw("Gar_Plant_3.png", {412, 156});
  game.Wait(2);
  Throw("Gar_panel_tool_9.png", {120, 130});
  game.Wait(3);
  // The first plant took the pot near x 412, so the hint has to end at the other one.
  EXPECT_EQ(WatchHand().to, (Vec2{56, 292}));
}

TEST_F(Garden, OneSpadeTakesOnePlace) {
  PlayTo(kGarden, "Gar_panel_tool_11.png");
  Throw("Gar_panel_tool_11.png", {834, 310});
  game.Wait(2);
  EXPECT_EQ(Hits(), 1);
  EXPECT_EQ(FindAll("Gar_usetool_11.png", InSight).size(), 1U);
}

using Terrace = OutdoorTest;

TEST_F(Terrace, OneSwatChasesOneBeeAndOneLoadCoversOneTile) {
  PlayTo(kTerrace, "Ter_panel_tool_1.png");
  WaitUntil([] { return !Shows("use_pop.png"); }, 30);
  game.Wait(1);
  Throw("Ter_panel_tool_1.png", {576, 130});
  game.Wait(4);
  EXPECT_EQ(FindAll("Ter_left_bee*", InSight).size(), 1U);

  PlayUntilInSight("Ter_usetool_6_1.png");
  Throw("Ter_usetool_6_1.png", {475, 30});
  game.Wait(3);
  EXPECT_EQ(FindAll("Ter_Tool6_dirt_use_#.png", InSight).size(), 1U);
  // The panel tool is back in sight with a tile still bare, so the load was used up by the one
  // tile.
  EXPECT_TRUE(Shows("Ter_panel_tool_6.png"));
}

TEST_F(Terrace, MashingThePopupBringsOneBoxThatOpensWhenItHasCome) {
  game.OpenLevel(kTerrace);
  PlayUntilInSight("play_btn.png");
  game.recorder().Clear();
  while (!Shows("str_close.png")) game.Tap({324, 156});
  game.Wait(0.3);
  TapOn("str_close.png");
  game.Wait(4);
  // One pick covers the whole mashing and the tap on the box too, which came while the box was
  // still moving.
  EXPECT_EQ(Picks(), 1);
  EXPECT_EQ(Heard("MacroTool_Come.mp3"), 1);
  EXPECT_TRUE(Shows("str_close.png"));
}

TEST_F(Terrace, TheBoxTakesOneToyAtATimeAndClosesOnTheNinth) {
  PlayTo(kTerrace, "str_close.png");
  Throw("Ter_carton_objects_use_1.png", {283, 100});
  EXPECT_EQ(Picks(), 0);

  TapOn("str_close.png");
  game.Wait(1.1);
  for (int toy = 1; toy <= 9; ++toy) {
    TapOn("str_open.png");
    ASSERT_TRUE(Shows("str_open.png")) << toy;
    Throw("Ter_carton_objects_use_#.png", {283, 100});
    game.Wait(1);
    // A second toy thrown while the first is still being put away must not score, so the hits stay
    // equal to the round. After the ninth there is none left to take.
    if (toy < 9) Throw("Ter_carton_objects_use_#.png", {283, 100});
    EXPECT_EQ(Hits(), toy);
    game.Wait(0.8);
  }
  TapOn("str_open.png");
  game.Wait(4);
  EXPECT_FALSE(Shows("str_close.png"));
  EXPECT_TRUE(Shows("Ter_panel_tool_6.png"));
}

TEST_F(Terrace, ALanternCaughtOnItsWayInEndsTheRoomOnceAndLeavesNoHint) {
  PlayTo(kTerrace, "Ter_panel_tool_14.png");
  Throw("Ter_panel_tool_14.png", {683, 350});
  const Node& second = The("Ter_panel_tool_15.png");
  WaitUntil([&] { return second.ScreenBox().right() > 0; });
  // Catches the second lantern while it is still sliding in, so its arrival and the hint that
  // would follow both meet a thing already in hand.
  game.Down(CentreOf(second));
  game.Move({60, 350});
  game.Wait(5);
  EXPECT_EQ(Count(Kind::kEvent, "TerraceCleaningViewEnd"), 1);
  EXPECT_EQ(FindAll("Ter_usetool_14.png", InSight).size(), 2U);
  EXPECT_EQ(The("hand_pointer.png").position(), ParkPos);
}

}  // namespace
}  // namespace mervaline
