/*
 * Runs the cleaning of a bedroom, in which tools from the panel take turns with tasks done by
 * hand. ToolOut decides what follows a tool: the picture frames, the wardrobe, the end of the
 * level or simply the next tool. Opening the wardrobe leads on to the clothes, closing it to the
 * things on the floor. Each of these tasks has a state that is armed when the player may act and
 * locked while things move, and the touch methods go by these states. The tasks share TaskCount
 * and the arrows, so only one may be under way at a time.
 */
#include "levels/bedroom.h"

#include <array>

#include "levels/hints.h"

namespace mervaline {
namespace {

// Counts from 1 in the order of the rows in Tools(). ToolOut compares ToolNumber with these names,
// so a row moved there must move here too.
enum ToolName { kBroom = 1, kGlassTowel, kSpray, kSponge, kCarpetVacuum, kBedBlower, kWallTowel };

constexpr auto kCarpetDust = std::to_array<Vec2>({{594, 99}, {298, 116}, {449, 83}, {477, 139}});
constexpr auto kBedDust = std::to_array<Vec2>({{789, 313}, {596, 323}});
constexpr auto kWallDust = std::to_array<Vec2>({{566, 460}, {654, 460}, {650, 397}, {562, 386}});
constexpr auto kCurtainDust =
    std::to_array<Vec2>({{229, 356}, {254, 611}, {470, 592}, {488, 467}, {227, 481}});
constexpr auto kGlassDust = std::to_array<Vec2>({{774, 644}, {909, 546}, {754, 533}});
constexpr auto kWardrobeDirt =
    std::to_array<Vec2>({{128, 473}, {134, 565}, {123, 257}, {128, 362}});
// Entry i here and in kStraightFrames is the same frame, whose files carry the number i + 1.
// StraightenFrame swaps the two by index, so the lists must stay equally long.
constexpr auto kBowedFrames = std::to_array<Vec2>({{582, 621}, {657, 619}, {581, 546}, {655, 539}});
constexpr auto kStraightFrames =
    std::to_array<Vec2>({{585, 635}, {659, 635}, {585, 558}, {659, 558}});
// Where each piece lies at first; the same entry of kFoldedClothes is where it ends up. The cloth,
// its shadow, its folded picture and its arrow all go by this one index.
constexpr auto kClothes =
    std::to_array<Vec2>({{534, 152}, {510, 36}, {354, 178}, {891, 99}, {876, 343}});
constexpr auto kFoldedClothes =
    std::to_array<Vec2>({{64, 399}, {66, 565}, {72, 387}, {76, 477}, {68, 597}});

// These two share the wardrobe's top shelf.
constexpr int kLowerCloth = 1;
// Like kLowerCloth, an index that starts from 0.
constexpr int kUpperCloth = 4;

// The item and its floor shadow start at lies_at; the place shadow and the placed item wait at
// belongs_at. The rotation applies from the moment the item is lifted, and is taken back if it is
// let go elsewhere.
struct Belonging {
  Vec2 lies_at;
  Vec2 belongs_at;
  float carried_rotation = 0;
};
constexpr auto kFloorItems = std::to_array<Belonging>({{{706, 81}, {379, 385}, 90},
                                                       {{879, 195}, {290, 271}, -50},
                                                       {{324, 38}, {302, 249}},
                                                       {{949, 27}, {224, 212}},
                                                       {{209, 100}, {216, 238}}});

// Holds a carried thing 80 units above the touch, clear of the finger.
constexpr Vec2 kCarry{0, 80};
constexpr Vec2 kArrowAbove{0, 20};
// How long a drop keeps the next thing waiting.
constexpr float kDropPause = 1.8F;

}  // namespace

// The scene

BedroomCleaningView::BedroomCleaningView()
    : PanelRoom({"BedroomCleaningView", "BedroomCleaningViewEnd", CoinPanal_BedroomCleaningView,
                 bedroom_story},
                "bdr_bedroom_bg.png") {
  AddRoom();
  AddClothes();
  AddFloorItems();
  // PointAt and PointAgainAt give a thing the arrow with its own index. The clothes and the floor
  // items need all five, the frames the first four; a longer list would need more arrows here.
  for (int i = 0; i < 5; ++i) ArrowMark.push_back(AddArrow());
  AddRings(5);
  // Tools() hands over the lists of dirt as targets, which AddRoom has filled by now.
  AddTools("bdr_thumb_tool_%d.png", "bdr_usetool_%d.png", Tools());
  AddOverlays();
  FingerBox->SetScale(2);
  PanelRoom::ToolCome();
  PlaceRings();
}

void BedroomCleaningView::AddRoom() {
  Wardrobe = AddSprite("bdr_wardrobe_close.png", {.at = {138, 431}});
  CarpetDust = AddGroup(*this, "bdr_carpet_dust_%d.png", kCarpetDust);
  BedDust = AddGroup(*this, "bdr_bad_dust_%d.png", kBedDust);
  BedroomWallDust = AddGroup(*this, "bdr_wall_dust_%d.png", kWallDust);
  AddFrames();
  CurtainDust = AddGroup(*this, "bdr_curtain_dust_%d.png", kCurtainDust);
  GlassDust = AddGroup(*this, "bdr_glass_dust_%d.png", kGlassDust);
  WardrobeDirt = AddGroup(*this, "bdr_wardrobe_dirt_%d.png", kWardrobeDirt);
}

void BedroomCleaningView::AddFrames() {
  for (int i = 0; i < std::ssize(kBowedFrames); ++i) {
    BowedFrame.push_back(
        AddSprite(Numbered("bdr_bowed_frame_%d.png", i + 1), {.at = kBowedFrames[i]}));
    StraightFrame.push_back(AddSprite(Numbered("bdr_strait_frame_%d.png", i + 1),
                                      {.at = kStraightFrames[i], .visible = false}));
  }
}

void BedroomCleaningView::AddClothes() {
  ClothShadow = AddGroup(*this, "bdr_cloth_%d_shadow.png", kClothes);
  Cloth = AddGroup(*this, "bdr_cloth_%d.png", kClothes);
  FoldedCloth = AddGroup(*this, "bdr_fold_cloth_%d.png", kFoldedClothes, {.opacity = 0});
  // Keeps the lower cloth in front where the two overlap on the shelf, whichever is put away
  // first.
  FoldedCloth[kLowerCloth]->SetZ(1);
}

void BedroomCleaningView::AddFloorItems() {
  int number = 0;
  for (const Belonging& item : kFloorItems) {
    ++number;
    // Both pictures at the final place start hidden: the shadow shows when the item is lifted, the
    // item itself when it is dropped there.
    const Placement in_place{.at = item.belongs_at, .visible = false};
    const Placement on_floor{.at = item.lies_at};
    PlaceShadow.push_back(AddSprite(Numbered("bde_flrfix_shdw_tool_%d.png", number), in_place));
    PlacedItem.push_back(AddSprite(Numbered("bde_flrfix_tool_%d.png", number), in_place));
    FloorShadow.push_back(AddSprite(Numbered("bde_flrshdw_tool_%d.png", number), on_floor));
    FloorItem.push_back(AddSprite(Numbered("bde_flr_tool_%d.png", number), on_floor));
  }
}

// The spray and the sponge share WardrobeDirt. The spray comes first and has the effect kWet; the
// sponge then goes over the same spots with the default effect.
std::vector<PanelRoom::ToolRow> BedroomCleaningView::Tools() const {
  // clang-format off
  return {
      // Broom
      {.panel_at = {119, 84}, .targets = CurtainDust, .carry = {-50, -50}, .reach = Vec2{-70, -90},
       .sound = "Quilo_broom1.mp3", .cool_down = 0.84F, .bar_step = 0.15F, .shows_bar = true,
       .spray = {.file = "broomdust_pl.plist", .at = {40, 30}, .scale = {0.8F, 1}}},
      // Glass towel
      {.panel_at = {118, 76}, .targets = GlassDust, .carry = {-1, 90}, .reach = Vec2{-1, 90},
       .sound = "towel.mp3", .cool_down = 0.63F, .bar_step = 0.26F, .shows_bar = true,
       .spray = {.file = "broomdust_pl.plist", .at = {30, 20}, .scale = {0.8F, 1}}},
      // Spray
      {.panel_at = {103, 92}, .targets = WardrobeDirt, .carry = {0, 120}, .reach = Vec2{-80, 170},
       .effect = kWet, .ring_done_at_once = true,
       .sound = "Quilo_spray.mp3", .cool_down = 0.34F, .squeezed = "bdr_usetool_31.png",
       .spray = {.file = "waterjug.plist", .at = {16, 122}}},
      // Sponge
      {.panel_at = {103, 92}, .targets = WardrobeDirt, .carry = {-50, 80},
       .sound = "sponge.mp3", .cool_down = 0.79F, .bar_step = 0.2F, .shows_bar = true,
       .spray = {.file = "powderDust.plist", .at = {10, 10}}},
      // Carpet vacuum
      {.panel_at = {114, 62}, .targets = CarpetDust, .carry = {-50, -50}, .reach = Vec2{-180, -90},
       .sound = "Vaccume.mp3", .cool_down = 2, .bar_step = 0.2F, .shows_bar = true,
       .spray = {.file = "carpert_blower.plist", .at = {60, 45}}},
      // Bed blower
      {.panel_at = {128, 67}, .targets = BedDust, .carry = {-50, -50}, .reach = Vec2{-180, -90},
       .sound = "Vaccume.mp3", .cool_down = 2, .bar_step = 0.4F, .shows_bar = true,
       .spray = {.file = "bedblower.plist", .at = {30, 50}}},
      // Wall towel
      {.panel_at = {69, 63}, .targets = BedroomWallDust, .carry = {0, 120},
       .sound = "towel.mp3", .cool_down = 0.63F, .bar_step = 0.2F, .shows_bar = true,
       .spray = {.file = "broomdust_pl.plist", .at = {25, 20}, .scale = {0.8F, 1}}},
  };
  // clang-format on
}

// The order of things

// The hand shows the way again, to dirt that is still there.
void BedroomCleaningView::OnToolBack() {
  for (const Sprite* dirt : tool().targets) {
    // Stops at the first spot that the tool's own effect still counts as pending, so at most one
    // hint starts, and none when the work is done.
    if (tool().effect.IsPending(*dirt)) return HintFromPanelTo(dirt->position());
  }
}

void BedroomCleaningView::ToolOut() {
  SendToolAway();
  // The last tool leaves by itself: no woosh, and nothing more is offered.
  if (ToolNumber == kWallTowel) return EndLevelAfter(1.5F);
  PlaySound("woosh.mp3");
  StopSound(ToolSoundId);
  switch (ToolNumber) {
    // After these two tools the panel has to wait. The frames, and the floor items at the end of
    // the wardrobe's chain, finish with PopupAfter instead of ToolComeAfter.
    case kGlassTowel: return OfferFrames();
    case kSponge: return OfferWardrobe();
    default: return ToolComeAfter(1.5F);
  }
}

// The branches follow the order of play, and a tap sets off one of them at most. While a task is
// locked or something is held, its branch does not match, so taps during a pause have no effect
// here.
void BedroomCleaningView::OnTap() {
  if (FramesState == Things::kWait) {
    if (const auto frame = FirstTapped(BowedFrame)) StraightenFrame(*frame);
  } else if (WardrobeState == Door::kMayOpen) {
    if (Tapped(*Wardrobe)) OpenWardrobe();
  } else if (ClothState == Things::kWait) {
    if (const auto cloth = FirstTapped(Cloth)) LiftCloth(*cloth);
  } else if (WardrobeState == Door::kMayClose) {
    if (Tapped(*Wardrobe)) CloseWardrobe();
  } else if (FloorState == Things::kWait) {
    if (const auto item = FirstTapped(FloorItem)) LiftFloorItem(*item);
  }
}

void BedroomCleaningView::OnDrag() {
  if (ClothState == Things::kHeld) DragCloth();
  if (FloorState == Things::kHeld) DragFloorItem();
}

// A thing that reached its place during the drag has already locked its state. Lifting the finger
// then finds nothing held, and the thing is not sent home.
void BedroomCleaningView::OnRelease() {
  if (ClothState == Things::kHeld) ReleaseCloth();
  if (FloorState == Things::kHeld) ReleaseFloorItem();
}

void BedroomCleaningView::PointAt(const Sprites& things, float delay) {
  for (std::size_t i = 0; i < things.size(); ++i) {
    BounceArrow(*ArrowMark[i], things[i]->position() + kArrowAbove);
    // The arrow is set bouncing at once, but shows only after the delay.
    ArrowMark[i]->After(delay, Show());
  }
}

void BedroomCleaningView::PointAgainAt(const Sprites& things, int index) {
  Sprite& arrow = *ArrowMark[index];
  arrow.SetVisible(true);
  BounceArrow(arrow, things[index]->position() + kArrowAbove);
}

// The picture frames

void BedroomCleaningView::OfferFrames() {
  // The arrows appear at 1.4 s, just before taps begin to count at 1.5 s.
  PointAt(BowedFrame, 1.4F);
  ArmAfter(1.5F, FramesState, Things::kWait);
}

void BedroomCleaningView::StraightenFrame(int index) {
  Tap_Sound();
  // Keeps a second tap from counting until the state is armed again.
  Lock(FramesState);
  BowedFrame[index]->SetVisible(false);
  StraightFrame[index]->SetVisible(true);
  StraightFrame[index]->Run(Squash());
  StopAndHide(*ArrowMark[index]);
  // While frames are left, the next tap is armed after a second. After the last one the state
  // stays locked, which lets OnTap pass on to the wardrobe.
  if (++TaskCount < std::ssize(BowedFrame)) return ArmAfter(1, FramesState, Things::kWait);

  ToolCompleteParticle({621, 585}, 1);
  PopupAfter(1.5F);
}

// The wardrobe and the clothes

void BedroomCleaningView::OfferWardrobe() {
  HandTapEffect(*HandPointer, {109, 415}, {.delay = 1.4F});
  ArmAfter(1.5F, WardrobeState, Door::kMayOpen);
}

void BedroomCleaningView::OpenWardrobe() {
  Tap_Sound();
  Lock(WardrobeState);
  Wardrobe->SetPicture("bdr_wardrobe_open.png");
  ToolCompleteParticle({88, 400});
  PointAt(Cloth, 0);
  // The arrows show at once, but a cloth can be lifted only a second later.
  ArmAfter(1, ClothState, Things::kWait);
}

void BedroomCleaningView::LiftCloth(int index) {
  ClothIndex = index;
  Lift(ClothState, *Cloth[index]);
  ClothShadow[index]->SetVisible(false);
  // In front of the other clothes while it is carried; ReleaseCloth puts it back to 0.
  Cloth[index]->SetZ(1);
  StopAndHide(*ArrowMark[index]);
  // Pulses between opacities 100 and 170 to show where the cloth belongs. It has no end of its
  // own: PutClothAway or ReleaseCloth must stop it.
  FoldedCloth[index]->Run(Forever(Show(), FadeTo(0.5F, 100), FadeTo(0.5F, 170)));
}

void BedroomCleaningView::DragCloth() {
  Cloth[ClothIndex]->SetPosition(TouchPos + kCarry);
  // Touching the place is enough, without letting go. PutClothAway locks the state, so further
  // drags with the same touch do not get here.
  if (Cloth[ClothIndex]->Touches(*FoldedCloth[ClothIndex])) PutClothAway();
}

void BedroomCleaningView::PutClothAway() {
  Sprite& folded = *FoldedCloth[ClothIndex];
  Lock(ClothState);
  Intersects_Sound();
  ArrowMark[ClothIndex]->SetOpacity(kMarkDone);
  Cloth[ClothIndex]->Run(HopOnto(folded));
  // The pulse has to stop first, or it would go on to change the opacity set on the next line.
  folded.StopAllActions();
  folded.SetOpacity(kOpaque);
  FoldedCloth[kUpperCloth]->SetPosition({68, ClothIndex == kLowerCloth ? 585.0F : 570.0F});
  folded.Run(PopIn());
  ToolCompleteParticle(folded.position(), 1.2F);
  if (++TaskCount < std::ssize(Cloth)) return ArmAfter(kDropPause, ClothState, Things::kWait);

  // The floor items count with the same variable and must start from 0.
  TaskCount = 0;
  HandTapEffect(*HandPointer, {202, 439}, {.delay = 1.7F});
  ArmAfter(kDropPause, WardrobeState, Door::kMayClose);
}

void BedroomCleaningView::ReleaseCloth() {
  Tool_Return_Sound();
  Lock(ClothState);
  ArrowMark[ClothIndex]->SetZ(1);
  // The steps after the flight read ClothIndex only when it is over. The lock keeps it unchanged
  // until then, as no other cloth can be lifted before the last step arms the state again.
  Cloth[ClothIndex]->Run(Sequence(FlyHome(), [this] {
    ClothShadow[ClothIndex]->SetVisible(true);
    Cloth[ClothIndex]->SetZ(0);
    StopAndHide(*FoldedCloth[ClothIndex]);
    // LiftCloth stopped and hid this arrow, so it has to be shown and set bouncing anew.
    PointAgainAt(Cloth, ClothIndex);
    Arm(ClothState, Things::kWait);
  }));
}

void BedroomCleaningView::CloseWardrobe() {
  Tap_Sound();
  // This time for good: nothing later arms the wardrobe, so OnTap goes on to the floor items.
  WardrobeState = Door::kLocked;
  Wardrobe->SetPicture("bdr_wardrobe_close.png");
  // The folded clothes are sprites of their own and would still show in front of the closed door.
  for (Sprite* folded : FoldedCloth) folded->SetPosition(kOutOfSight);
  ToolCompleteParticle({82, 430}, 0.5F);
  PointAt(FloorItem, 0.5F);
  ArmAfter(0.5F, FloorState, Things::kWait);
}

// The things on the floor

void BedroomCleaningView::LiftFloorItem(int index) {
  FloorItemIndex = index;
  Lift(FloorState, *FloorItem[index]);
  // Turned for carrying, 90 for the first item and -50 for the second; the others stay upright.
  FloorItem[index]->SetRotation(kFloorItems[index].carried_rotation);
  FloorItem[index]->SetZ(1);
  FloorShadow[index]->SetVisible(false);
  StopAndHide(*ArrowMark[index]);
  // Unlike the pulse of a folded cloth, this runs once: the shadow dims to 100, then returns to
  // full strength within a second in all.
  PlaceShadow[index]->Run(Sequence(Show(), FadeTo(0.5F, 100), FadeIn(0.5F)));
}

void BedroomCleaningView::DragFloorItem() {
  FloorItem[FloorItemIndex]->SetPosition(TouchPos + kCarry);
  // As with the clothes, the item drops as soon as it touches its place, while the finger is still
  // down.
  if (FloorItem[FloorItemIndex]->Touches(*PlaceShadow[FloorItemIndex])) PlaceFloorItem();
}

void BedroomCleaningView::PlaceFloorItem() {
  Sprite& place = *PlaceShadow[FloorItemIndex];
  Lock(FloorState);
  Intersects_Sound();
  // An item brought here within a second of its lift finds the shadow still fading, and that fade
  // would override the full opacity set next.
  place.StopAllActions();
  place.SetOpacity(kOpaque);
  FloorItem[FloorItemIndex]->Run(HopOnto(place));
  PlacedItem[FloorItemIndex]->Run(PopIn());
  ToolCompleteParticle(place.position(), 1.5F);
  // Counts up to the five floor items. Until then the next one can be lifted after the pause;
  // after the last, the state stays locked.
  if (++TaskCount < std::ssize(FloorItem)) return ArmAfter(kDropPause, FloorState, Things::kWait);

  TaskCount = 0;
  PopupAfter(kDropPause);
}

void BedroomCleaningView::ReleaseFloorItem() {
  Tool_Return_Sound();
  Lock(FloorState);
  ArrowMark[FloorItemIndex]->SetZ(1);
  // Undoes the carrying turn before the flight, so the item lands as it first lay.
  FloorItem[FloorItemIndex]->SetRotation(0);
  // As in ReleaseCloth, the index is read after the flight and the state is armed last, so that no
  // other item can be lifted while this one is on its way.
  FloorItem[FloorItemIndex]->Run(Sequence(FlyHome(), [this] {
    FloorShadow[FloorItemIndex]->SetVisible(true);
    FloorItem[FloorItemIndex]->SetZ(0);
    StopAndHide(*PlaceShadow[FloorItemIndex]);
    PointAgainAt(FloorItem, FloorItemIndex);
    Arm(FloorState, Things::kWait);
  }));
}

}  // namespace mervaline
