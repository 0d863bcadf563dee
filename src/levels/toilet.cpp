#include "levels/toilet.h"

namespace mervaline {
namespace {

constexpr Vec2 kRoomToiletStains[] = {{756.87F, 316.42F}, {765.31F, 311.30F}, {756.87F, 316.42F}};
constexpr Vec2 kRoomBasinStains[] = {{324.70F, 412.67F}, {330.07F, 416.77F}};
constexpr Vec2 kRoomMirrorStains[] = {{310.12F, 557.06F}, {358.48F, 584.71F}};
constexpr Vec2 kItemPlaces[] = {{498.18F, 656.39F}, {555.75F, 655.36F}, {499.72F, 536.58F},
                                {551.92F, 537.60F}, {501.25F, 399.36F}, {556.52F, 412.67F}};
constexpr Vec2 kFloorItems[] = {{138.94F, 261.12F}, {861.27F, 195.58F}, {381.50F, 201.73F},
                                {310.88F, 101.38F}, {922.68F, 50.18F},  {95.95F, 64.51F}};
constexpr Vec2 kFloorDirt[] = {{172.71F, 203.78F}, {512, 157.70F}, {850.52F, 68.61F}};
constexpr Vec2 kFloorCentre{464.41F, 151.55F};

constexpr Vec2 kToiletStains[] = {{466.71F, 250.88F}, {493.58F, 258.05F}, {485.13F, 251.90F}};
constexpr Vec2 kToiletSplashes[] = {{478.99F, 256}, {478.22F, 249.86F}};
constexpr Vec2 kBowl{469.01F, 260.10F};

constexpr Vec2 kMirrorStains[] = {{445.98F, 550.91F}, {565.73F, 600.07F}};
constexpr Vec2 kMirrorDrops[] = {{449.82F, 555.01F}, {527.35F, 621.57F}};
constexpr Vec2 kBasinStains[] = {{495.88F, 192.51F}, {489.74F, 194.56F}};
constexpr Vec2 kBasinSplashes[] = {{497.42F, 204.80F}, {524.28F, 198.66F}};
constexpr Vec2 kBasin{492.04F, 199.68F};
constexpr Vec2 kUnderTap{494.34F, 201.73F};
constexpr Zone kTap{{550.38F, 274.43F}, 3};
constexpr Zone kMirror{{476.41F, 546.13F}, 3};

constexpr int kCloseUpZ = 5;
constexpr Placement kHidden{.z = kCloseUpZ, .visible = false};
constexpr Placement kClear{.z = kCloseUpZ, .opacity = 0};
constexpr Placement HiddenAt(Vec2 at) { return {.at = at, .z = kCloseUpZ, .visible = false}; }

constexpr Vec2 kToolRest{79.83F, 125};
constexpr Vec2 kMirrorToolRest{96.72F, 104.45F};
constexpr Grip kLongHandle{.held = {0, -40}, .contact = Vec2{0, -150}, .reach = 3};
constexpr char kOpenBottle[] = "cleaning-bottle_open_thumb_tvzov.png";

}  // namespace

Toilet_View::Toilet_View()
    : StepRoom({"ToiletView", "ToiletViewEnd", Coin_Toilet_View, toilet_story,
                RoomContract::Manner::kStepRoom},
               "toilet_bg_tvzov.png") {
  BuildRoom();
  BuildToiletCloseUp();
  BuildBasinCloseUp();
  BuildTools();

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
  Begin();
}

// The scene

void Toilet_View::BuildRoom() {
  RoomToiletStain = AddGroup(*this, "toilet_stain_1_tvzov_%d.png", kRoomToiletStains);
  RoomToiletDust = AddParticles("ToiletDust.plist", {.at = {753.03F, 307.20F}, .scale = 0.4F});
  RoomToiletDust->SetGrouped(true);
  RoomToiletFront = AddSprite("toilet_front_part_bg_tvzov_1.png", {.at = {751.50F, 262.14F}});
  RoomBasinStain = AddGroup(*this, "washbasin_stain_1_tvzov_%d.png", kRoomBasinStains);
  RoomMirrorStain = AddGroup(*this, "mirror_stain_bg_part_%d_tvzov.png", kRoomMirrorStains);
  RoomBasinFront = AddSprite("washbasin_front_part_bg_tvzov.png", {.at = {332.38F, 397.31F}});
  ItemShadow = AddGroup(*this, "item_shadow_%d_tvzov.png", kItemPlaces, {.opacity = 0});
  FloorDust = AddGroup(*this, "floor_dust_%d_tvzov.png", kFloorDirt);
  FloorWater = AddGroup(*this, "water_on_floor_%d_tvzov.png", kFloorDirt);
  FloorItem = AddGroup(*this, "item_fall_floor_%d_tvzov.png", kFloorItems, {.z = 10});
}

void Toilet_View::BuildToiletCloseUp() {
  ToiletZoomBg = AddSprite("toilet_zoom_bg_tvzov.png", HiddenAt(kScreenCentre));
  PullChain = AddSprite("pull_chain_tvzov.png", HiddenAt({246.40F, 745.47F}));
  ToiletStain = AddGroup(*this, "toilet_stain_%d_tvzov.png", kToiletStains, kHidden);
  ToiletSplash = AddGroup(*this, "drop_splash_in_toilet_%d_tvzov.png", kToiletSplashes, kClear);
  FlushWater =
      AddSprite("water_flsuh_in_toilet_zovr.png",
                {.at = {472.08F, 182.27F}, .z = kCloseUpZ, .scale = 0, .anchor = Vec2{0.5F, 0}});
  ZoomToiletDust = AddEffect(*this, "ToiletDust.plist", {471.32F, 224.26F}, kCloseUpZ);
  ToiletFront = AddSprite("toilet_front_part_bg_tvzov.png", HiddenAt({473.62F, 154.62F}));
}

void Toilet_View::BuildBasinCloseUp() {
  BasinZoomBg = AddSprite("washbasin_zoom_bg_tvzov.png", HiddenAt(kScreenCentre));
  MirrorStain = AddGroup(*this, "mirror_stain_%d_tvzov.png", kMirrorStains, kHidden);
  MirrorDrop = AddGroup(*this, "spray_drop_on_mirror_%d_tvzov.png", kMirrorDrops, kClear);
  BasinStain = AddGroup(*this, "washbasin_stain_%d_tvzov.png", kBasinStains, kHidden);
  BasinSplash = AddGroup(*this, "drop_splash_in_wash_basin_%d_tvzov.png", kBasinSplashes, kClear);
  TapWater = AddEffect(*this, "TapeWater_Particle.plist", {498.18F, 260.10F}, kCloseUpZ);
  BasinFront = AddSprite("washbasin_front_bg_part_tvzov.png", HiddenAt({494.34F, 159.74F}));
}

void Toilet_View::BuildTools() {
  WiperTool = AddTool("wiper_thumb_tvzov.png", kToolRest);
  MopTool = AddTool("mop_thumb_tvzov.png", kToolRest);
  MopDust = AddEffect(*MopTool, "broomdust_pl.plist", {69.32F, 7.82F}, 10);
  MopDust->SetDuration(ParticleSystem::kEndless);
  BottleTool = AddTool("cleaning-bottle_close_thumb_tvzov.png", kToolRest);
  BottleDrop = BottleTool->AddSprite("cleaning_bottle_drop_tvzov.png",
                                     {.at = {155.06F, 48.13F}, .z = 10, .visible = false});
  StainBrushTool = AddTool("stain_brush_thumb_tvzov.png", kToolRest);
  PolishBrushTool = AddTool("polishing_brush_thumb_tvzov.png", kToolRest);
  SprayTool = AddTool("spray_thumb_tvzov.png", kMirrorToolRest);
  SprayMist = AddEffect(*SprayTool, "Spray_ParticleWide.plist", {20.72F, 164.86F}, 10);
  MirrorWiperTool = AddTool("mirror_wiper_thumb_tvzov.png", kMirrorToolRest);
}

// The floor

void Toilet_View::PutItemsBack() {
  const std::string upright = "item_use_%d_tvzov.png";
  const PlaceTask task{
      .items = {.sprites = FloorItem, .in_hand = upright, .grip = {{0, 110}}, .dusty = true},
      .shadows = ItemShadow,
      .placed = upright,
      .container = RoomBackground,
      .then = Come(2)};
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
      .then = Come(3)};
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
      .then = Popup()};
  AddTask({.number = 3, .step = 6}, task);
  AfterPopup(Offer(4, 0.2F));
}

// The toilet

void Toilet_View::OpenToilet() {
  AddTask({.number = 4, .step = 9},
          TapTask{.zone = {{753.80F, 313.35F}, 4}, .on_tap = [this] { flash_effect_method(); }});
  const auto open = [this] {
    SetAllVisible(Join({{ToiletZoomBg, PullChain, ToiletFront}, ToiletStain}), true);
    ZoomToiletDust->SetVisible(true);
  };
  AddViewChange({.step = 10, .busy_step = 11, .behind_flash = open, .then = Come(5)});
}

void Toilet_View::PourIntoToilet() {
  const auto splash = [this] { Wet(ToiletSplash, 2, kItemBurst, {475.92F, 257.02F}); };
  const auto freshen = [this] { ZoomToiletDust->SetVisible(false); };
  const SingleHitTask task{.tool = Bottle(),
                           .zone = {kBowl, 4},
                           .hop = {{-70, 150}},
                           .work = Sequence(PourFromBottle(), freshen),
                           .react = splash,
                           .then = Come(6)};
  AddTask({.number = 5, .step = 12}, task);
}

void Toilet_View::BrushToilet() {
  const ScrubTask task{.tool = {.sprite = StainBrushTool,
                                .in_hand = {"stain_brush_use_tvzov.png"},
                                .grip = kLongHandle,
                                .hints_again = true},
                       .dirt = Join({ToiletStain, ToiletSplash}),
                       .area = Zone{kBowl, 3},
                       .sound = "brush.mp3",
                       .fade = 0.98F,
                       .finale_at = {475.92F, 259.07F},
                       .finale_scale = 0.5F,
                       .then = Offer(7)};
  AddTask({.number = 6, .step = 14}, task);
}

void Toilet_View::Flush() {
  const auto flush = [this] {
    PlaySound("Toilet Flush.mp3");
    PullChain->Run(Sequence(MoveBy(0.5F, {0, -100}), MoveBy(2, {0, 100})));
    FlushWater->Run(Sequence(ScaleTo(1, 1), ScaleTo(3, 0), Delay(0.5F), Popup()));
    ToolCompleteParticle({469.78F, 253.95F}, {kGenericBurst, 0.5F, 4});
  };
  AddTask({.number = 7, .step = 16},
          TapTask{.fixture = PullChain, .hand = Vec2{277.11F, 421.89F}, .on_tap = flush});
  AfterPopup(Flash());
}

void Toilet_View::CloseToilet() {
  const auto close = [this] {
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
  AddTask({.number = 8, .step = 19},
          TapTask{.zone = {{335.45F, 410.63F}, 4}, .on_tap = [this] { flash_effect_method(); }});
  const auto open = [this] {
    SetAllVisible(Join({{BasinZoomBg, BasinFront}, MirrorStain, BasinStain}), true);
  };
  AddViewChange({.step = 20, .busy_step = 21, .behind_flash = open, .then = Come(9)});
}

void Toilet_View::PourIntoBasin() {
  const auto splash = [this] { Wet(BasinSplash, 2, kItemBurst, {500.49F, 203.78F}); };
  const SingleHitTask task{.tool = Bottle(),
                           .zone = {kBasin, 4},
                           .hop = {{-40, 150}},
                           .work = PourFromBottle(),
                           .react = splash,
                           .then = Come(10)};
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
                       .finale_at = {498.18F, 207.87F},
                       .finale_scale = 0.5F,
                       .then = Offer(11)};
  AddTask({.number = 10, .step = 24}, task);
}

void Toilet_View::RinseBasin() {
  const auto turn_on = [this] {
    ToolSoundId = LoopSound("Effect_water.mp3");
    TapWater->Run(Sequence(Show(), Delay(1.5F), Offer(12)));
    ToolCompleteParticle(kUnderTap, {kToolBurst, 1, 1});
  };
  const auto turn_off = [this] {
    StopSound(ToolSoundId);
    TapWater->Run(Sequence(Hide(), Delay(1.5F), Come(13)));
    ToolCompleteParticle(kUnderTap, {kGenericBurst, 1, 1});
  };
  AddTask({.number = 11, .step = 26}, TapTask{.zone = kTap, .on_tap = turn_on});
  AddTask({.number = 12, .step = 28}, TapTask{.zone = kTap, .on_tap = turn_off});
}

void Toilet_View::SprayMirror() {
  const auto mist_over = [this] { Wet(MirrorDrop, 1, kToolBurst, {508.16F, 593.92F}); };
  const SingleHitTask task{.tool = {.sprite = SprayTool, .grip = {{0, 80}}, .hints_again = true},
                           .zone = kMirror,
                           .hop = {{115, -25}},
                           .work = Spray("Quilo_spray.mp3", *SprayMist),
                           .react = mist_over,
                           .then = Come(14)};
  AddTask({.number = 13, .step = 30}, task);
}

void Toilet_View::WipeMirror() {
  const ScrubTask task{.tool = {.sprite = MirrorWiperTool,
                                .in_hand = {"mirror_wiper_use_tvzov.png"},
                                .grip = {.held = {0, 40}, .contact = Vec2{0, 80}, .reach = 3},
                                .hints_again = true},
                       .dirt = Join({MirrorDrop, MirrorStain}),
                       .area = kMirror,
                       .sound = "Quilo_towel.mp3",
                       .fade = 0.98F,
                       .finale_at = {508.16F, 579.59F},
                       .finale_scale = 0.5F,
                       .then = Flash()};
  AddTask({.number = 14, .step = 32}, task);
}

void Toilet_View::CloseBasin() {
  const auto close = [this] {
    SetAllVisible(Join({{BasinZoomBg, BasinFront}, RoomBasinStain, RoomMirrorStain}), false);
  };
  const auto sparkle = [this] {
    ToolCompleteParticle(RoomBasinFront->position(), {kGenericBurst, 0.5F});
  };
  AddViewChange(
      {.step = 34, .busy_step = 35, .behind_flash = close, .then = Sequence(sparkle, Finish(36))});
}

// What the two close-ups share

Tool Toilet_View::Bottle() const {
  return {.sprite = BottleTool, .in_hand = {kOpenBottle}, .grip = {{0, 70}}, .hints_again = true};
}

Action Toilet_View::PourFromBottle() {
  return Pour(*BottleDrop, "cleaning-bottle_use_tvzov.png", kOpenBottle);
}

void Toilet_View::Wet(const Sprites& sprites, float delay, const std::string& burst,
                      Vec2 burst_at) {
  for (Sprite* sprite : sprites) sprite->After(delay, FadeIn(1));
  ToolCompleteParticle(burst_at, {burst, 1, delay + 1});
}

}  // namespace mervaline
