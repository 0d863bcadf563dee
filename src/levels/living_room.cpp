/*
 * Runs a room cleaned with ten tools, then a closing poster scene. PanelRoom drives the tools, and
 * the overrides here step in for those that behave differently: the vacuum, dropper, jug, colour
 * brush and poster. ToolOut either calls the next tool or raises a popup; closing the first popup
 * offers the window, and closing the second offers the wall. Between tools, CurtainState and
 * WallState decide what a tap on FingerBox does. Many steps are joined only by matching delays, so
 * a change to one animation's length may need a change to the wait beside it.
 */
#include "levels/living_room.h"

#include <algorithm>
#include <array>

#include "levels/hints.h"

namespace mervaline {
namespace {

// Numbers start at 1 and follow the rows of Tools(); a tool added or moved in one place must be
// added or moved in the other.
enum ToolName {
  kVacuum = 1,
  kDropper,
  kScrubBrush,
  kSprayBottle,
  kWiper,
  kJug,
  kSponge,
  kPinkSpray,
  kColourBrush,
  kPoster
};
// Indexes into WindowPicture, so AddRoom must list the sprites in this order.
enum WindowPart { kWindowShadow, kWindowClosed, kWindowOpen };
// Indexes into CurtainPicture, which is filled from kCurtainParts; the two must keep the same
// order.
enum CurtainPart { kPane, kCurtainClosed, kCurtainOpen, kHandleDown, kHandleUp };

// clang-format off
constexpr auto kPaperWaste = std::to_array<Vec2>({
    {835, 278}, {666, 79}, {177, 97}, {432, 37}, {912, 231}, {806, 295}, {725, 239},
    {760, 165}, {179, 86}, {584, 37}, {740, 38}, {681, 109}, {265, 39}});
// clang-format on
constexpr auto kFoodStains = std::to_array<Vec2>({{406, 308}, {115, 290}, {239, 232}, {620, 186}});
constexpr auto kWindowDust =
    std::to_array<Vec2>({{529, 653}, {607, 379}, {470, 394}, {530, 561}, {453, 408}});
constexpr auto kCurtainParts =
    std::to_array<Vec2>({{535, 487}, {520, 499}, {528, 497}, {751, 657}, {753, 658}});
constexpr auto kWallDust = std::to_array<Vec2>({{576, 279}, {767, 524}, {535, 594}, {825, 251}});
constexpr auto kWallPaint = std::to_array<Vec2>({{327, 292}, {121, 366}, {268, 500}, {95, 504}});

// The first of the waste is ground into the carpet; the rest lies loose.
constexpr int kGroundInWaste = 4;
// ActiveTool, while the vacuum stands ready to be grabbed.
constexpr int kVacuumWaits = 300;
// FitTools parks the nozzle one kSlide away from here, and VacuumCome takes that kSlide off again,
// so the nozzle lands exactly on this point.
constexpr Vec2 kNozzleRest{876, 530};
// Any further left, and the end of the wand would show.
constexpr float kNozzleLeftmost = 217;
// The sponge's tag counts the pours, from kNoTag.
constexpr int kSpongeFull = 70;
// The tags of the nozzle and of the poster's place.
constexpr int kGrabbed = 1;
constexpr int kPosterHung = 1;

}  // namespace

// The scene

LivingRoomView::LivingRoomView()
    : PanelRoom({"LivingRoomView", "LivingRoomViewEnd", CoinPanal_LivingRoomView, livingroom_story},
                "lvr_living_room_cleaning_bg.png") {
  // The groups of targets must be filled before Tools() reads them, so the room and both close-ups
  // are built ahead of the tools.
  AddRoom();
  AddCurtainView();
  WallTexture = AddSprite("bg_wall_texture.png", {.at = {287, 479}, .visible = false});
  AddWallView();
  VacuumBody = AddSprite("lvr_vacuum_use_body.png", {.at = {1951, 215}});
  // One ring for each piece in the longest group, the 13 of kPaperWaste. A longer group would need
  // more.
  AddRings(13);
  AddTools("lvr_panel_tool_%d.png", "lvr_use_tool_%d.png", Tools());
  // Reaches into the tools through tool(), so it has to come after AddTools.
  FitTools();
  AddOverlays();
  FingerBox->SetZ(1);
  // Stays hidden, as it only marks the area that PullHandle tests the box against.
  TargetZone = AddSprite("CloseSelected.png", {.at = {301, 377}, .z = 100, .visible = false});
  // Virtual calls in a constructor stop at this class, and the qualified name makes that plain.
  LivingRoomView::ToolCome();
}

void LivingRoomView::AddRoom() {
  RoomWallDust = AddSprite("bg_wall_dust.png", {.at = {348, 488}});
  // Listed in WindowPart order. The open window stays hidden until OpenCurtainView swaps it with
  // the closed one.
  WindowPicture = {AddSprite("lvr_bg_window_curtain_shadow.png", {.at = {832, 545}}),
                   AddSprite("lvr_bg_window_curtain_close.png", {.at = {835, 548}}),
                   AddSprite("lvr_bg_window_open.png", {.at = {835, 549}, .visible = false})};
  PaperWaste = AddGroup(*this, "lvr_paper_waste_%d.png", kPaperWaste);
  FoodStain = AddGroup(*this, "lvr_food_dirt_%d.png", kFoodStains);
}

// A close-up, which opens by growing from nothing.
Layer* LivingRoomView::AddZoomView(const std::string& background) {
  auto* view = Add<Layer>({.scale = 0});
  view->AddSprite(background, {.at = kScreenCentre});
  return view;
}

void LivingRoomView::AddCurtainView() {
  CurtainView = AddZoomView("curtain_bg.png");
  // Added to the close-up rather than to the room, so the dust and the curtain grow and shrink
  // with it.
  WindowDust = AddGroup(*CurtainView, "lvr_window_dust_%d.png", kWindowDust);
  CurtainPicture = AddGroup(*CurtainView, "lvr_curtain_zoombg_curtain_%d.png", kCurtainParts);
  // The curtain starts closed with its handle down; PullHandle swaps both pairs.
  CurtainPicture[kCurtainOpen]->SetVisible(false);
  CurtainPicture[kHandleUp]->SetVisible(false);
}

void LivingRoomView::AddWallView() {
  WallView = AddZoomView("lvt_wall_cleaning_zoom_bg.png");
  WallDust = AddGroup(*WallView, "lvr_color_wall_dust_%d.png", kWallDust);
  WallText = WallView->AddSprite("lvr_wall_text.png", {.at = {237, 368}});
  // Hidden until HangPoster, yet it already serves as the target that the poster tool must touch.
  WallPoster = WallView->AddSprite("lvr_wall_poster.png", {.at = {529, 405}, .visible = false});
  WallPaint = AddGroup(*this, "lvr_wall_paint_%d.png", kWallPaint, {.opacity = 0});
}

// One row for each ToolName, in the same order. The jug and the poster name no targets but place a
// ring with ring_at, because UseToolInHand tests them against a single sprite of their own. The
// dropper has no sound here, since Drip starts and stops its loop itself.
std::vector<PanelRoom::ToolRow> LivingRoomView::Tools() const {
  // clang-format off
  return {
      // Vacuum
      {.panel_at = {112, 117}, .targets = PaperWaste, .reach = Vec2{-110, -150},
       .effect = {.step = -10, .limit = 10, .finished = 0},
       .sound = "Vaccume.mp3", .cool_down = 1, .bar_step = 0.9F,
       .spray = {.file = "vaccume_pl.plist", .at = {5, 40}}},
      // Dropper
      {.panel_at = {101, 70}, .targets = FoodStain, .carry = {0, 70}, .reach = Vec2{0, 70},
       .spray = {.file = "drop_liqued.plist", .at = {1, 15}, .z = 101}},
      // Scrub brush
      {.panel_at = {120, 63}, .targets = FoodStain, .carry = {30, 100}, .ring_done_at_once = true,
       .sound = "sponge.mp3", .cool_down = 0.79F, .bar_step = 0.2F, .shows_bar = true,
       .spray = {.file = "brush_dirt_pl.plist", .at = {10, 15}}},
      // Spray bottle
      {.panel_at = {139, 154}, .targets = WindowDust, .carry = {30, 70}, .reach = Vec2{-80, 50},
       .effect = kWet, .ring_done_at_once = true,
       .sound = "Quilo_spray.mp3", .cool_down = 1, .squeezed = "lvr_use_tool_41.png",
       .spray = {.file = "waterjug.plist", .at = {20, 190}, .z = 101}},
      // Wiper
      {.panel_at = {142, 117}, .targets = WindowDust, .carry = {0, 50},
       .sound = "sponge.mp3", .cool_down = 0.79F, .bar_step = 0.19F, .shows_bar = true,
       .spray = {.file = "broomdust_pl.plist", .at = {30, 20}, .survives_release = true}},
      // Water jug
      {.panel_at = {128, 151}, .ring_at = Vec2{299, 130}, .carry = {0, 40}, .reach = Vec2{-120, 30},
       .sound = "Quilo_spray.mp3", .cool_down = 0.34F, .squeezed = "lvr_use_tool_61.png",
       .spray = {.file = "waterjug.plist", .at = {17, 210}, .survives_release = true}},
      // Sponge
      {.panel_at = {298, 117}, .targets = WallDust, .carry = {30, 70},
       .sound = "sponge.mp3", .cool_down = 0.79F, .bar_step = 0.2F, .shows_bar = true,
       .spray = {.file = "broomdust_pl.plist", .at = {30, 20}, .survives_release = true}},
      // Pink spray
      {.panel_at = {129, 144}, .targets = WallPaint, .carry = {0, 50}, .reach = Vec2{-110, 130},
       .effect = {.step = 2, .limit = 245, .finished = kOpaque},
       .sound = "Quilo_spray.mp3", .cool_down = 0.34F, .bar_step = 0.2F,
       .spray = {.file = "pinkspray.plist", .at = {31, 225}, .survives_release = true}},
      // Colour brush
      {.panel_at = {132, 110}, .targets = WallPaint, .carry = {0, 50}, .reach = Vec2{0, 70},
       .sound = "AR_color_paint.mp3", .cool_down = 1, .bar_step = 0.2F,
       .spray = {.file = "paint_pl.plist", .at = {100, 140}, .survives_release = true}},
      // Poster
      {.panel_at = {90, 115}, .ring_at = Vec2{475, 461}, .carry = {0, 70}},
  };
  // clang-format on
}

void LivingRoomView::FitTools() {
  tool(kVacuum).UseTool->SetAnchor({0.1F, 0.4F});
  // Waits one kSlide off its resting place until VacuumCome brings it in.
  tool(kVacuum).UseTool->SetPosition(kNozzleRest + kSlide);
  // Lies on its side while carried. Drip turns it upright to let the drops fall, then back to 90
  // for the next pick.
  tool(kDropper).UseTool->SetRotation(90);
  tool(kJug).UseTool->SetZ(1);
  // A child of the brush, so it moves with it. It starts unseen, and LiftScribble brings it up.
  BrushColour =
      tool(kColourBrush)
          .UseTool->AddSprite("colot_brush_use_colour.png", {.at = {90, 142}, .opacity = 0});
}

// The order of things

void LivingRoomView::ToolCome() {
  PanelRoom::ToolCome();
  // The jug pours into the sponge, so the sponge must be on the panel during the jug's turn. This
  // looks at ToolNumber after the base call.
  if (ToolNumber == kJug) tool(kSponge).PanelTool->Run(SlideBy(kSlide));
}

void LivingRoomView::OneWayHand() {
  // The vacuum is called by a tap instead of being dragged off the panel, so the hint is a tap.
  if (ToolNumber == kVacuum) return HandTapEffect(*HandPointer, {126, 110});
  PanelRoom::OneWayHand();
}

void LivingRoomView::TakeToolInHand() {
  if (ToolNumber == kVacuum) return VacuumCome();
  PanelRoom::TakeToolInHand();
}

void LivingRoomView::UseToolInHand() {
  // The vacuum and dropper keep their own count of finished pieces, and the jug and poster each
  // work on one sprite. The other tools are left to the base class.
  switch (ToolNumber) {
    case kVacuum: return UseVacuum();
    case kDropper: return UseDropper();
    case kJug: return UseJug();
    case kPoster:
      if (ToolTouches(*WallPoster)) HangPoster();
      return;
    default: return PanelRoom::UseToolInHand();
  }
}

void LivingRoomView::WorkTarget(int index) {
  // Each stroke on the paint also moves some of the scribble to the brush, before the base class
  // works the target itself.
  if (ToolNumber == kColourBrush) LiftScribble();
  PanelRoom::WorkTarget(index);
}

void LivingRoomView::ReleaseTool() {
  if (ToolNumber == kVacuum) return ReleaseVacuum();
  PanelRoom::ReleaseTool();
}

void LivingRoomView::ToolOut() {
  StopSound(ToolSoundId);
  // Leaves before SendToolAway, because the nozzle and the body slide out together in VacuumOut.
  if (ToolNumber == kVacuum) return VacuumOut();
  SendToolAway();
  switch (ToolNumber) {
    // Ends the work on the floor. No tool is called here: the popup must close first, and
    // OnPopupClosed then offers the window.
    case kScrubBrush: return PopupAfter(1.1F);
    case kWiper:
      // Shrinks the close-up before asking for the popup, whose closing leads on to the wall.
      return CurtainView->After(1.5F, Sound("popup_close.mp3"), ScaleTo(0.5F, 0),
                                [this] { appreciation_popup_method(); });
    default: return ToolComeAfter(1.1F);
  }
}

void LivingRoomView::OnPopupClosed() {
  // The count tells which popup has just closed: the one after the scrub brush, then the one after
  // the wiper.
  if (PopupHideCount == 1) OfferWindow();
  if (PopupHideCount == 2) OfferWall();
}

// Between tools the FingerBox is the thing to tap: the window, the curtain's handle or the wall.
void LivingRoomView::OnTap() {
  // Checked ahead of FingerBox, since the waiting nozzle is tapped directly and the box may be
  // elsewhere.
  if (ActiveTool == kVacuumWaits && Tapped(*tool().UseTool)) return GrabVacuum();
  if (!FingerBox->Contains(TouchPos)) return;
  if (CurtainState == Curtain::kWindowWaits) return OpenCurtainView();
  if (CurtainState == Curtain::kHandleWaits) return Lift(CurtainState, *FingerBox);
  if (WallState == Wall::kWaits) OpenWallView();
}

void LivingRoomView::OnDrag() {
  if (CurtainState == Curtain::kHeld) PullHandle();
}

void LivingRoomView::OnRelease() {
  if (CurtainState == Curtain::kHeld) ReleaseHandle();
}

// The vacuum: a tap on the panel calls the real one in from the right

void LivingRoomView::VacuumCome() {
  TouchLock = kBusy;
  tool().UseTool->Run(MoveBy(1, -kSlide));
  VacuumBody->Run(MoveBy(1, -kSlide));
  OneWayHandMove(*HandPointer, kNozzleRest + Vec2{0, 100}, kPaperWaste[0], {.delay = 1});
  // Armed just after the one-second slide, so the nozzle can't be grabbed while it is still
  // moving.
  Later(1.1F, [this] { Arm(ActiveTool, kVacuumWaits); });
}

void LivingRoomView::GrabVacuum() {
  Tap_Sound();
  // Replaces kVacuumWaits, so a further tap no longer counts as a grab.
  ActiveTool = kVacuum;
  TouchLock = kInHand;
  ProgressPanel->SetVisible(true);
  tool().UseTool->SetTag(kGrabbed);
  ShowIndication();
}

void LivingRoomView::UseVacuum() {
  // Moved before the tests below, so they use the new position. A touch at x = 100 leaves the
  // nozzle at 217, while y follows the finger.
  tool().UseTool->SetPosition({std::max(TouchPos.x, kNozzleLeftmost), TouchPos.y});
  // Doesn't stop at the first hit, so one call can work on several pieces that lie close together.
  for (int i = 0; i < std::ssize(PaperWaste); ++i) {
    if (PaperWaste[i]->tag() != kDone && ToolTouches(*PaperWaste[i])) VacuumPaper(i);
  }
  if (TaskCount < std::ssize(PaperWaste)) return;

  Progress_Go();
  tool().ShowParticle(false);
  ToolOut();
  ToolCompleteParticle({450, 181}, 0, 2);
}

void LivingRoomView::VacuumPaper(int index) {
  Sprite& paper = *PaperWaste[index];
  const Effect& suction = tool().effect;
  ShowToolAtWork();
  RetireRing(index, /*opacity=*/0);
  if (index < kGroundInWaste) {
    // Ground-in paper takes many calls: an opacity of 200 becomes 190, then 180, and the piece
    // isn't counted while the effect is pending.
    paper.SetOpacity(paper.opacity() + suction.step);
    if (suction.IsPending(paper)) return;
  } else {
    // Loose paper is finished at the first touch. The tag set below keeps this action from being
    // started again.
    paper.Run(Together(MoveTo(0.2F, FingerBox->position()), ScaleTo(0.3F, 0)));
  }
  paper.SetTag(kDone);
  ++TaskCount;
}

// Letting go leaves TaskCount and the finished pieces as they are. The nozzle returns to its floor
// position, not to the panel, and can be grabbed again once the half-second move is over.
void LivingRoomView::ReleaseVacuum() {
  Lock();
  StopSound(ToolSoundId);
  ProgressPanel->SetVisible(false);
  tool().ShowParticle(false);
  tool().UseTool->Run(MoveTo(0.5F, kNozzleRest));
  Later(0.5F, [this] { Arm(ActiveTool, kVacuumWaits); });
}

void LivingRoomView::VacuumOut() {
  Lock();
  // Drip counts on from this value and compares with ==. Left at 13, the count would go to 14 and
  // never meet the four stains.
  TaskCount = 0;
  tool().UseTool->Run(MoveBy(1, kSlide));
  VacuumBody->Run(MoveBy(1, kSlide));
  ToolComeAfter(1.1F);
}

// The dropper: one stain for each pick

void LivingRoomView::UseDropper() {
  for (int i = 0; i < std::ssize(FoodStain); ++i) {
    // Returns at the first hit, so two stains under the dropper still cost two picks.
    if (FoodStain[i]->tag() != kDone && ToolTouches(*FoodStain[i])) return Drip(i);
  }
}

void LivingRoomView::Drip(int index) {
  Sprite& stain = *FoodStain[index];
  Sprite& dropper = *tool().UseTool;
  // Tagged and locked at once, so the same stain isn't dripped on twice while the animation runs.
  stain.SetTag(kDone);
  Lock();
  Intersects_Sound();
  RetireRing(index);

  const auto start = [this] {
    ToolSoundId = LoopSound("Quilo_drop.mp3");
    tool(kDropper).ShowParticle(true);
  };
  const auto stop = [this] {
    StopSound(ToolSoundId);
    tool(kDropper).ShowParticle(false);
  };
  // The jump and the turn take 0.3 + 0.2 = 0.5 seconds, which is when the stain starts to fade
  // below. The two-second drip matches that fade, so both end at 2.5.
  dropper.Run(Sequence(JumpTo(0.3F, stain.position() + Vec2{70, 150}, 10), RotateTo(0.2F, 0), start,
                       Delay(2), RotateTo(0, 90), stop));
  // Leaves the stain in view, because the scrub brush has the same targets.
  stain.After(0.5F, FadeTo(2, 245));
  ToolCompleteParticle(stain.position(), 2.5F);

  // The last stain sends the dropper off as the drip ends, skipping the return to the panel below.
  if (++TaskCount == std::ssize(FoodStain)) return Later(2.5F, [this] { ToolOut(); });
  // Starts home at 2.5 and arrives at 3, the moment the panel picture reappears and picking is
  // allowed again.
  dropper.After(2.5F, MoveTo(0.5F, ToolHomePos), Hide());
  tool().PanelTool->After(3, Show());
  Later(3, [this] { AllowPick(); });
}

// The window

void LivingRoomView::OfferWindow() {
  constexpr Vec2 kWindow{834, 540};
  FingerBox->SetPosition(kWindow);
  // Enlarged to cover the window as a tap area; OpenCurtainView makes it smaller for the handle.
  FingerBox->SetScale(5);
  HandTapEffect(*HandPointer, kWindow, {.delay = 1});
  ArmAfter(1.1F, CurtainState, Curtain::kWindowWaits);
}

void LivingRoomView::OpenCurtainView() {
  Tap_Sound();
  // Locked before the close-up grows, so a second tap can't open it again.
  Lock(CurtainState);
  PlaySound("pop_up_open.mp3");
  CurtainView->Run(ScaleTo(0.5F, 1));
  // The box keeps this size for the rest of the level.
  FingerBox->SetScale(2);
  FingerBox->SetPosition({747, 567});
  TargetZone->SetPosition({749, 672});
  HintAtHandle(0.5F);
  // Runs just after the half-second growth, so the handle can't be taken early and the room's
  // window changes while the close-up is open.
  Later(0.6F, [this] {
    Arm(CurtainState, Curtain::kHandleWaits);
    WindowPicture[kWindowClosed]->SetVisible(false);
    WindowPicture[kWindowOpen]->SetVisible(true);
  });
}

// The delay lets the hint wait for whatever moves first: the growing close-up or the returning
// box.
void LivingRoomView::HintAtHandle(float delay) {
  OneWayHandMove(*HandPointer, {745, 582}, {746, 710}, {.delay = delay});
}

void LivingRoomView::PullHandle() {
  // Only y follows the finger, which keeps the handle on its vertical line. With the box at {747,
  // 567}, a touch at {600, 640} moves it to {747, 640}.
  FingerBox->SetPosition({FingerBox->position().x, TouchPos.y});
  if (!FingerBox->Touches(*TargetZone)) return;

  PlaySound("Curtain.mp3");
  // Leaves kHeld, so later drags don't open the curtain again and a release no longer sends the
  // box back.
  Lock(CurtainState);
  CurtainPicture[kHandleDown]->SetVisible(false);
  CurtainPicture[kHandleUp]->SetVisible(true);
  CurtainPicture[kCurtainClosed]->SetVisible(false);
  CurtainPicture[kCurtainOpen]->SetVisible(true);
  ToolCompleteParticle({750, 649});
  ToolComeAfter(0.5F);
}

void LivingRoomView::ReleaseHandle() {
  Lock(CurtainState);
  // Rearmed only when the box is back, so the handle can't be caught on its way.
  FingerBox->Run(
      Sequence(MoveTo(0.2F, ToolHomePos), [this] { Arm(CurtainState, Curtain::kHandleWaits); }));
  HintAtHandle(0.2F);
}

// The wall

void LivingRoomView::OfferWall() {
  HandTapEffect(*HandPointer, {256, 490}, {.delay = 1});
  FingerBox->SetPosition({254, 479});
  ArmAfter(1.1F, WallState, Wall::kWaits);
}

void LivingRoomView::OpenWallView() {
  Tap_Sound();
  // Stops OnTap from opening the wall twice.
  WallState = Wall::kLocked;
  PlaySound("pop_up_open.mp3");
  WallView->Run(ScaleTo(0.5F, 1));
  // Waits until the close-up is full size, then calls the jug and removes the dust from the room
  // behind it.
  Later(0.5F, [this] {
    ToolCome();
    RoomWallDust->SetVisible(false);
  });
}

void LivingRoomView::UseJug() {
  Sprite& sponge = *tool(kSponge).PanelTool;
  FingerBox->SetGlobalZ(1);
  if (!ToolTouches(sponge)) return;
  // Counts calls that find the jug over the sponge, so filling depends on how long it is held
  // there. Going from 69 to 70 fills the sponge; moving away keeps the count.
  sponge.SetTag(sponge.tag() + 1);
  sponge.Run(Squash());
  HideRing(0);
  ShowToolAtWork();
  if (sponge.tag() < kSpongeFull) return;

  ToolCompleteParticle(sponge.position());
  StopSound(ToolSoundId);
  tool().ShowParticle(false);
  // Goes round ToolOut, which would schedule a ToolCome for a sponge that is already on the panel.
  SendToolAway();
  HandOverToSponge();
}

// The sponge is on the panel already, so its turn begins without a ToolCome.
void LivingRoomView::HandOverToSponge() {
  for (std::size_t i = 0; i < WallDust.size(); ++i) {
    RingMark[i]->SetPosition(WallDust[i]->position());
    RingMark[i]->After(1.5F, Spin());
  }
  OneWayHandMove(*HandPointer, {318, 116}, {735, 567}, {.delay = 1.5F});
  // ToolNumber still means the jug until this runs, shortly after the rings and the hint begin.
  Later(1.6F, [this] {
    ToolNumber = kSponge;
    AllowPick();
  });
}

// The scribble comes off the wall and onto the brush.
void LivingRoomView::LiftScribble() {
  // The same step is added to one opacity and taken from the other. With a step of -2, text at 200
  // drops to 198 while the brush goes from 50 to 52.
  if (kScrub.IsPending(*WallText)) {
    WallText->SetOpacity(WallText->opacity() + kScrub.step);
    BrushColour->SetOpacity(BrushColour->opacity() - kScrub.step);
  } else {
    // Settles both at their end values. Further strokes come here again and change nothing more.
    WallText->SetPosition(kOutOfSight);
    BrushColour->SetOpacity(kOpaque);
  }
}

void LivingRoomView::HangPoster() {
  // Locked first, so the poster isn't hung again while it hops into place.
  Lock();
  WallPoster->SetTag(kPosterHung);
  Intersects_Sound();
  HideRing(0);
  RingMark[0]->SetPosition(kOutOfSight);
  tool().UseTool->Run(HopOnto(*WallPoster));
  // Appears at 0.5 seconds. The close-up starts to shrink at 1.7 and needs half a second, which
  // leaves time to see the finished room before the level ends at 3.
  WallPoster->After(0.5F, Show());
  ToolCompleteParticle(WallPoster->position(), 1);
  WallTexture->SetVisible(true);
  WallView->After(1.7F, ScaleTo(0.5F, 0), Sound("popup_close.mp3"));
  EndLevelAfter(3);
}

}  // namespace mervaline
