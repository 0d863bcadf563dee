/*
 * Builds a scene of sprites and effects, then registers fourteen tasks that are played in a fixed
 * order. The constructor does all the wiring, and what runs later are the actions and lambdas
 * stored in the tasks and view changes. Where one task leads to another, the closing action gives
 * the next number: NextTool for a task worked with a tool, Offer for one that is a tap. Those
 * numbers must agree with the ones given to AddTask. The ways into and out of a close-up go
 * through a flash, behind which a view change swaps the sprites.
 */
#include "levels/toilet.h"

namespace mervaline {
namespace {

// The first and the third stain share one spot, so two of the three pictures lie over each other.
constexpr Points kRoomToiletStains = {
    {756.8703F, 316.417084F}, {765.314087F, 311.297089F}, {756.8703F, 316.417084F}};
constexpr Points kRoomBasinStains = {{324.701111F, 412.67334F}, {330.074432F, 416.769379F}};
constexpr Points kRoomMirrorStains = {{310.116364F, 557.057739F}, {358.476349F, 584.705811F}};
// Six places for the six entries of kFloorItems: the shadows are built from this list and the
// items from that one, and PutItemsBack hands both groups to one task.
constexpr Points kItemPlaces = {{498.182892F, 656.385986F}, {555.754272F, 655.362061F},
                                {499.718109F, 536.577698F}, {551.916138F, 537.601746F},
                                {501.253387F, 399.361298F}, {556.521851F, 412.67334F}};
constexpr Points kFloorItems = {{138.937469F, 261.120911F}, {861.266357F, 195.584717F},
                                {381.504883F, 201.728775F}, {310.883972F, 101.376465F},
                                {922.675903F, 50.176353F},  {95.950844F, 64.512413F}};
// Serves the dust and the water alike, so the wiper and the mop work over the same three places.
constexpr Points kFloorDirt = {
    {172.712631F, 203.776794F}, {512, 157.696609F}, {850.519775F, 68.608353F}};
constexpr Vec2 kFloorCentre{464.407654F, 151.552628F};

constexpr Points kToiletStains = {
    {466.71051F, 250.880905F}, {493.577148F, 258.04895F}, {485.133331F, 251.904892F}};
constexpr Points kToiletSplashes = {{478.992432F, 256.000885F}, {478.224792F, 249.856903F}};
// Centre of the zone where the bottle pours and of the one where the brush scrubs, so moving it
// moves both tasks. kBasin does the same for the washbasin.
constexpr Vec2 kBowl{469.013367F, 260.096924F};

constexpr Points kMirrorStains = {{445.984833F, 550.913757F}, {565.733276F, 600.065918F}};
constexpr Points kMirrorDrops = {{449.822906F, 555.009766F}, {527.352356F, 621.569946F}};
constexpr Points kBasinStains = {{495.880035F, 192.512756F}, {489.739105F, 194.560745F}};
constexpr Points kBasinSplashes = {{497.415253F, 204.800766F}, {524.281921F, 198.656784F}};
constexpr Vec2 kBasin{492.041962F, 199.680756F};
constexpr Vec2 kUnderTap{494.344757F, 201.728775F};
constexpr Zone kTap{{550.38092F, 274.432983F}, 3};
constexpr Zone kMirror{{476.408386F, 546.134033F}, 3};

constexpr int kCloseUpZ = 5;
// For stains and scenery, which SetAllVisible switches on when a close-up opens. Splashes and
// drops take kClear instead: Wet brings them in by opacity alone, and a fade would not show on a
// sprite that is switched off.
constexpr Placement kHidden{.z = kCloseUpZ, .visible = false};
constexpr Placement kClear{.z = kCloseUpZ, .opacity = 0};
constexpr Placement HiddenAt(Vec2 at) { return {.at = at, .z = kCloseUpZ, .visible = false}; }

// Five tools share this resting place and the two mirror tools share the next one, as they are
// used one after another.
constexpr Vec2 kToolRest{79.830841F, 125};
constexpr Vec2 kMirrorToolRest{96.71846F, 104.448471F};
constexpr Grip kLongHandle{.held = {0, -40}, .contact = Vec2{0, -150}, .reach = 3};
// Bottle uses this as the picture in the hand and PourFromBottle passes it to BottlePour, so the
// two cannot drift apart.
constexpr const char* kOpenBottle = "cleaning-bottle_open_thumb_tvzov.png";

}  // namespace

Toilet_View::Toilet_View()
    : StepRoom({"ToiletView", "ToiletViewEnd", Coin_Toilet_View, toilet_story,
                RoomContract::Manner::kStepRoom},
               "toilet_bg_tvzov.png") {
  // The four build calls must come first. The task methods read the sprite members on the spot, so
  // a tool or group that is not built yet would go into its task as a null pointer or an empty
  // list.
  BuildRoom();
  BuildToiletCloseUp();
  BuildBasinCloseUp();
  BuildTools();

  // From here the calls follow the order of play. The two AfterPopup calls among them, in MopFloor
  // and then in Flush, also come in the order in which those popups open.
  PutItemsBack();
  WipeFloor();
  MopFloor();
  OpenToilet();
  PourIntoToilet();
  BrushToilet();
  Flush();
  CloseToilet();
  OpenBasin();
  PourIntoBasin();
  PolishBasin();
  RinseBasin();
  SprayMirror();
  WipeMirror();
  CloseBasin();
  // Comes last, when all tasks and view changes are registered.
  Begin();
}

// The scene

void Toilet_View::BuildRoom() {
  RoomToiletStain = AddGroup(*this, "toilet_stain_1_tvzov_%d.png", kRoomToiletStains);
  RoomToiletDust =
      AddParticles("ToiletDust.plist", {.at = {753.032166F, 307.20108F}, .scale = 0.4F});
  RoomToiletDust->SetGrouped(true);
  RoomToiletFront =
      AddSprite("toilet_front_part_bg_tvzov_1.png", {.at = {751.497009F, 262.144928F}});
  RoomBasinStain = AddGroup(*this, "washbasin_stain_1_tvzov_%d.png", kRoomBasinStains);
  RoomMirrorStain = AddGroup(*this, "mirror_stain_bg_part_%d_tvzov.png", kRoomMirrorStains);
  RoomBasinFront =
      AddSprite("washbasin_front_part_bg_tvzov.png", {.at = {332.377289F, 397.313324F}});
  ItemShadow = AddGroup(*this, "item_shadow_%d_tvzov.png", kItemPlaces, {.opacity = 0});
  FloorDust = AddGroup(*this, "floor_dust_%d_tvzov.png", kFloorDirt);
  FloorWater = AddGroup(*this, "water_on_floor_%d_tvzov.png", kFloorDirt);
  // Their z of 10 is above the close-ups' 5 as well, so the items have to be dealt with before a
  // close-up opens; they are the first task.
  FloorItem = AddGroup(*this, "item_fall_floor_%d_tvzov.png", kFloorItems, {.z = 10});
}

void Toilet_View::BuildToiletCloseUp() {
  // The whole close-up shares one z, which leaves the order of these calls to settle what covers
  // what: the background goes in first and the front of the bowl last.
  ToiletZoomBg = AddSprite("toilet_zoom_bg_tvzov.png", HiddenAt(kScreenCentre));
  PullChain = AddSprite("pull_chain_tvzov.png", HiddenAt({246.404037F, 745.474304F}));
  ToiletStain = AddGroup(*this, "toilet_stain_%d_tvzov.png", kToiletStains, kHidden);
  ToiletSplash = AddGroup(*this, "drop_splash_in_toilet_%d_tvzov.png", kToiletSplashes, kClear);
  // Scale 0 keeps the water out of sight until Flush makes it grow, and Flush shrinks it to 0
  // again. That is why neither opening nor closing the close-up has to switch it.
  FlushWater = AddSprite(
      "water_flsuh_in_toilet_zovr.png",
      {.at = {472.083862F, 182.27269F}, .z = kCloseUpZ, .scale = 0, .anchor = Vec2{0.5F, 0}});
  ZoomToiletDust = AddEffect(*this, "ToiletDust.plist", {471.316223F, 224.256821F}, kCloseUpZ);
  ToiletFront = AddSprite("toilet_front_part_bg_tvzov.png", HiddenAt({473.61908F, 154.624649F}));
}

void Toilet_View::BuildBasinCloseUp() {
  BasinZoomBg = AddSprite("washbasin_zoom_bg_tvzov.png", HiddenAt(kScreenCentre));
  MirrorStain = AddGroup(*this, "mirror_stain_%d_tvzov.png", kMirrorStains, kHidden);
  MirrorDrop = AddGroup(*this, "spray_drop_on_mirror_%d_tvzov.png", kMirrorDrops, kClear);
  BasinStain = AddGroup(*this, "washbasin_stain_%d_tvzov.png", kBasinStains, kHidden);
  BasinSplash = AddGroup(*this, "drop_splash_in_wash_basin_%d_tvzov.png", kBasinSplashes, kClear);
  TapWater = AddEffect(*this, "TapeWater_Particle.plist", {498.182892F, 260.096924F}, kCloseUpZ);
  BasinFront = AddSprite("washbasin_front_bg_part_tvzov.png", HiddenAt({494.344757F, 159.744659F}));
}

void Toilet_View::BuildTools() {
  WiperTool = AddTool("wiper_thumb_tvzov.png", kToolRest);
  MopTool = AddTool("mop_thumb_tvzov.png", kToolRest);
  // A child of the mop, like the drop on the bottle and the mist on the spray: its position is
  // relative to the tool, and it moves along with it.
  MopDust = AddEffect(*MopTool, "broomdust_pl.plist", {69.320953F, 7.822139F}, 10);
  // Replaces the duration from the effect's file, so the dust cannot run out while the player is
  // still mopping.
  MopDust->SetDuration(ParticleSystem::kEndless);
  BottleTool = AddTool("cleaning-bottle_close_thumb_tvzov.png", kToolRest);
  BottleDrop = BottleTool->AddSprite("cleaning_bottle_drop_tvzov.png",
                                     {.at = {155.057434F, 48.128326F}, .z = 10, .visible = false});
  StainBrushTool = AddTool("stain_brush_thumb_tvzov.png", kToolRest);
  PolishBrushTool = AddTool("polishing_brush_thumb_tvzov.png", kToolRest);
  SprayTool = AddTool("spray_thumb_tvzov.png", kMirrorToolRest);
  SprayMist = AddEffect(*SprayTool, "Spray_ParticleWide.plist", {20.724249F, 164.864655F}, 10);
  MirrorWiperTool = AddTool("mirror_wiper_thumb_tvzov.png", kMirrorToolRest);
}

// The floor

void Toilet_View::PutItemsBack() {
  // One pattern for an item in the hand and in its place, so its picture stays the same when it is
  // put down.
  const std::string upright = "item_use_%d_tvzov.png";
  const PlaceTask task{
      .items = {.sprites = FloorItem, .in_hand = upright, .grip = {{0, 110}}, .dusty = true},
      .shadows = ItemShadow,
      .placed = upright,
      .container = RoomBackground,
      .then = NextTool(2)};
  AddTask({.number = 1, .step = 1}, task);
}

void Toilet_View::WipeFloor() {
  const ScrubTask task{
      .tool = {.sprite = WiperTool, .in_hand = {"water_wiper_use_tvzov.png"}, .grip = kLongHandle},
      .dirt = FloorWater,
      .marks = Arrows(40),
      .sound = "mop.mp3",
      .fade = 2.94F,
      .patch_reward = {kToolBurst, 0.5F},
      .finale_at = kFloorCentre,
      .then = NextTool(3)};
  AddTask({.number = 2, .step = 4}, task);
}

void Toilet_View::MopFloor() {
  const ScrubTask task{
      .tool = {.sprite = MopTool, .in_hand = {"mop_use_tvzov.png"}, .grip = kLongHandle},
      .dirt = FloorDust,
      .marks = Arrows(40),
      .sound = "broom.mp3",
      .cool_down = 4,
      .dust = MopDust,
      .fade = 2.94F,
      .finale_at = kFloorCentre,
      .then = OpenPopup()};
  AddTask({.number = 3, .step = 6}, task);
  // The popup interrupts the chain from task to task, so the way on to task 4 is given here and
  // not in the task's closing action.
  AfterPopup(Offer(4, 0.2F));
}

// The toilet

void Toilet_View::OpenToilet() {
  // The tap does no more than start the flash. The new view comes from the view change at step 10,
  // right after this task's step 9.
  AddTask({.number = 4, .step = 9}, TapTask{.zone = {{753.799744F, 313.345062F}, 4},
                                            .on_tap = [this] { flash_effect_method(); }});
  const auto open = [this] {
    // The splashes and the flush water are left out because they are visible already, at opacity 0
    // and scale 0, and appear through their own actions.
    SetAllVisible(Join({{ToiletZoomBg, PullChain, ToiletFront}, ToiletStain}), true);
    ZoomToiletDust->SetVisible(true);
  };
  AddViewChange({.step = 10, .busy_step = 11, .behind_flash = open, .then = NextTool(5)});
}

void Toilet_View::PourIntoToilet() {
  const auto splash = [this] { Wet(ToiletSplash, 2, kItemBurst, {475.921936F, 257.024902F}); };
  // Runs in sequence after the pour, so the dust goes only when the bottle has done its work.
  // CloseToilet relies on this and does not hide the effect again.
  const auto freshen = [this] { ZoomToiletDust->SetVisible(false); };
  const SingleHitTask task{.tool = Bottle(),
                           .zone = {kBowl, 4},
                           .hop = {{-70, 150}},
                           .work = Sequence(PourFromBottle(), freshen),
                           .react = splash,
                           .then = NextTool(6)};
  AddTask({.number = 5, .step = 12}, task);
}

void Toilet_View::BrushToilet() {
  // The dirt takes in the splashes from the pour as well as the stains, 2 + 3 = 5 sprites.
  // CloseToilet hides neither group, so one left out here would still be showing over the room
  // afterwards.
  const ScrubTask task{.tool = {.sprite = StainBrushTool,
                                .in_hand = {"stain_brush_use_tvzov.png"},
                                .grip = kLongHandle,
                                .hints_again = true},
                       .dirt = Join({ToiletStain, ToiletSplash}),
                       .area = Zone{kBowl, 3},
                       .sound = "brush.mp3",
                       .fade = 0.98F,
                       .finale_at = {475.921936F, 259.072906F},
                       .finale_scale = 0.5F,
                       .then = Offer(7)};
  AddTask({.number = 6, .step = 14}, task);
}

void Toilet_View::Flush() {
  const auto flush = [this] {
    PlaySound("Toilet Flush.mp3");
    // Down by 100 and up by 100 again, so the chain ends exactly where it began, after 2.5
    // seconds.
    PullChain->Run(Sequence(MoveBy(0.5F, {0, -100}), MoveBy(2, {0, 100})));
    // The water grows for 1 second and shrinks for 3, so it is gone after 4 seconds, which is the
    // delay of the burst below. The popup opens half a second later, at 4.5.
    FlushWater->Run(Sequence(ScaleTo(1, 1), ScaleTo(3, 0), Delay(0.5F), OpenPopup()));
    ToolCompleteParticle({469.781006F, 253.952942F}, {kGenericBurst, 0.5F, 4});
  };
  AddTask({.number = 7, .step = 16},
          TapTask{.fixture = PullChain, .hand = Vec2{277.108765F, 421.889374F}, .on_tap = flush});
  AfterPopup(StartFlash());
}

void Toilet_View::CloseToilet() {
  const auto close = [this] {
    // Hides the stains in the room along with the close-up, so that the toilet is already clean
    // when the room comes back into view.
    SetAllVisible(Join({{ToiletZoomBg, PullChain, ToiletFront}, RoomToiletStain}), false);
    RoomToiletDust->SetVisible(false);
  };
  const auto sparkle = [this] {
    ToolCompleteParticle(RoomToiletFront->position(), {kGenericBurst, 0.5F});
  };
  AddViewChange({.step = 17,
                 .busy_step = 18,
                 .behind_flash = close,
                 .then = Sequence(sparkle, Offer(8, 0.2F))});
}

// The washbasin

void Toilet_View::OpenBasin() {
  AddTask({.number = 8, .step = 19}, TapTask{.zone = {{335.447754F, 410.625336F}, 4},
                                             .on_tap = [this] { flash_effect_method(); }});
  const auto open = [this] {
    SetAllVisible(Join({{BasinZoomBg, BasinFront}, MirrorStain, BasinStain}), true);
  };
  AddViewChange({.step = 20, .busy_step = 21, .behind_flash = open, .then = NextTool(9)});
}

void Toilet_View::PourIntoBasin() {
  // The splashes begin to fade in 2 seconds after this runs and are complete, with the burst,
  // after 3.
  const auto splash = [this] { Wet(BasinSplash, 2, kItemBurst, {500.485718F, 203.776794F}); };
  const SingleHitTask task{.tool = Bottle(),
                           .zone = {kBasin, 4},
                           .hop = {{-40, 150}},
                           .work = PourFromBottle(),
                           .react = splash,
                           .then = NextTool(10)};
  AddTask({.number = 9, .step = 22}, task);
}

void Toilet_View::PolishBasin() {
  const ScrubTask task{.tool = {.sprite = PolishBrushTool,
                                .in_hand = {"polishing_brush_use_tvzov.png"},
                                .grip = {.held = {0, 80}, .reach = 3},
                                .hints_again = true},
                       .dirt = Join({BasinStain, BasinSplash}),
                       .area = Zone{kBasin, {4, 2}},
                       .sound = "brush.mp3",
                       .fade = 0.98F,
                       .finale_at = {498.182892F, 207.872772F},
                       .finale_scale = 0.5F,
                       .then = Offer(11)};
  AddTask({.number = 10, .step = 24}, task);
}

void Toilet_View::RinseBasin() {
  const auto turn_on = [this] {
    // The sound loops until it is stopped by this id, so the id must stay untouched until turn_off
    // has run.
    ToolSoundId = LoopSound("Effect_water.mp3");
    // Both tap tasks use the zone kTap. Offering the second only after 1.5 seconds keeps one touch
    // from turning the water on and straight off again.
    TapWater->Run(Sequence(Show(), Delay(1.5F), Offer(12)));
    ToolCompleteParticle(kUnderTap, {kToolBurst, 1, 1});
  };
  const auto turn_off = [this] {
    StopSound(ToolSoundId);
    // The spray likewise waits 1.5 seconds after the water has stopped.
    TapWater->Run(Sequence(Hide(), Delay(1.5F), NextTool(13)));
    ToolCompleteParticle(kUnderTap, {kGenericBurst, 1, 1});
  };
  AddTask({.number = 11, .step = 26}, TapTask{.zone = kTap, .on_tap = turn_on});
  AddTask({.number = 12, .step = 28}, TapTask{.zone = kTap, .on_tap = turn_off});
}

void Toilet_View::SprayMirror() {
  const auto mist_over = [this] { Wet(MirrorDrop, 1, kToolBurst, {508.161896F, 593.921875F}); };
  const SingleHitTask task{.tool = {.sprite = SprayTool, .grip = {{0, 80}}, .hints_again = true},
                           .zone = kMirror,
                           .hop = {{115, -25}},
                           .work = Spray("Quilo_spray.mp3", *SprayMist),
                           .react = mist_over,
                           .then = NextTool(14)};
  AddTask({.number = 13, .step = 30}, task);
}

void Toilet_View::WipeMirror() {
  // Wipes the drops that the spray left together with the old stains, 2 + 2 = 4 sprites. As with
  // the toilet, CloseBasin does not hide them.
  const ScrubTask task{.tool = {.sprite = MirrorWiperTool,
                                .in_hand = {"mirror_wiper_use_tvzov.png"},
                                .grip = {.held = {0, 40}, .contact = Vec2{0, 80}, .reach = 3},
                                .hints_again = true},
                       .dirt = Join({MirrorDrop, MirrorStain}),
                       .area = kMirror,
                       .sound = "Quilo_towel.mp3",
                       .fade = 0.98F,
                       .finale_at = {508.161896F, 579.585876F},
                       .finale_scale = 0.5F,
                       .then = StartFlash()};
  AddTask({.number = 14, .step = 32}, task);
}

void Toilet_View::CloseBasin() {
  const auto close = [this] {
    // Mirror and washbasin are cleaned in the same close-up, so the room stains of both go at
    // once.
    SetAllVisible(Join({{BasinZoomBg, BasinFront}, RoomBasinStain, RoomMirrorStain}), false);
  };
  const auto sparkle = [this] {
    ToolCompleteParticle(RoomBasinFront->position(), {kGenericBurst, 0.5F});
  };
  // The last view change leads to no further task. It ends the level with 36, the number after its
  // own busy step.
  AddViewChange({.step = 34,
                 .busy_step = 35,
                 .behind_flash = close,
                 .then = Sequence(sparkle, LevelEnd(36))});
}

// What the two close-ups share

Tool Toilet_View::Bottle() const {
  // Read at the time of the call, so BuildTools must have run. Both pours use the same sprite,
  // which therefore has to serve again after the first.
  return {.sprite = BottleTool,
          .in_hand = {kOpenBottle},
          .grip = {{0, 70}},
          .hints_again = true,
          .drips = true};
}

Action Toilet_View::PourFromBottle() {
  return BottlePour(*BottleDrop, "cleaning-bottle_use_tvzov.png", kOpenBottle);
}

void Toilet_View::Wet(const Sprites& sprites, float delay, const std::string& burst,
                      Vec2 burst_at) {
  // All sprites fade together, each over 1 second, so the burst at delay + 1 meets the end of the
  // fade. With a delay of 1, as for the mirror, that is after 2 seconds. An empty list would still
  // give the burst.
  for (Sprite* sprite : sprites) sprite->After(delay, FadeIn(1));
  ToolCompleteParticle(burst_at, {burst, 1, delay + 1});
}

}  // namespace mervaline
