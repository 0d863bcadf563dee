/*
 * Plays the store room as one fixed chain of cleaning steps, from spider webs to white cloths.
 * PanelRoom works the plain rubbing tools that Tools() lists, while the carton, the spilt bucket,
 * the bin, the table tools and the cloths are handled here by tap and drag. Such a step has a
 * state that OnTap(), OnDrag() and OnRelease() test: a lift makes it held, a contact or a release
 * locks it, and a delayed call arms it again. The end of one step starts the next, so a path that
 * arms nothing and asks for no tool stops the room.
 */
#include "levels/store_room.h"

#include <array>

#include "levels/hints.h"

namespace mervaline {
namespace {

// Counts from 1 in the order of the rows in Tools(). ToolNumber is compared with these names, and
// ToolCome() relies on their being consecutive, so a row and its name have to move together.
enum ToolName { kDuster = 1, kSpray, kSponge, kBucket, kCotton, kVacuum, kBroom };

constexpr auto kHandyDust = std::to_array<Vec2>({{339, 380}, {360, 572}});
constexpr auto kVacuumDust = std::to_array<Vec2>({{279, 56}, {494, 192}, {706, 311}, {730, 86}});
// No tool has more targets than these five, which is the number passed to AddRings().
constexpr auto kSpiderWebs =
    std::to_array<Vec2>({{274, 657}, {274, 532}, {455, 381}, {905, 510}, {860, 400}});
constexpr auto kCdDirt = std::to_array<Vec2>({{141, 384}, {51, 429}, {161, 506}, {105, 594}});
constexpr auto kFloorStains = std::to_array<Vec2>({{506, 275}, {601, 259}, {537, 222}});
// clang-format off
constexpr auto kCartonItems = std::to_array<Vec2>({
    {777, 352}, {869, 327}, {857, 382}, {898, 274}, {794, 295}, {770, 247}, {767, 207},
    {898, 233}, {789, 143}, {885, 176}, {975, 231}});
// clang-format on
constexpr auto kWhiteCloths = std::to_array<Vec2>({{361, 577}, {350, 390}, {549, 360}, {798, 518}});

// The tool lies at `floor` until it is taken. It has to touch the picture at `shadow`, and its
// twin then pops up at `table`, a few points away.
struct TableToolPlaces {
  Vec2 floor;
  Vec2 table;
  Vec2 shadow;
};
constexpr auto kTableTools = std::to_array<TableToolPlaces>({{{267, 209}, {530, 350}, {525, 352}},
                                                             {{142, 238}, {305, 479}, {295, 482}},
                                                             {{41, 264}, {409, 454}, {406, 453}}});

// The toy from which the hand shows the way to the carton.
constexpr int CartonHintIndex = 1;
// The tag of the spilt bucket, once it is tapped.
constexpr int kRighted = 1;
// Where the hand taps, both to have the carton opened and to have it closed.
constexpr Vec2 kCartonLid{260, 279};
constexpr Vec2 kCartonMiddle{286, 223};
// Where the towel rests once it has slid in, and where the hint for a cloth starts.
constexpr Vec2 kTowelPanel{118, 90};
// Where a drag hint starts, from the thing to take.
constexpr Vec2 kHintStart{20, -40};
// From the finger to a table tool or a white cloth in hand.
constexpr Vec2 kCarry{0, 100};

// Starts one action on several sprites together, so that the separate parts of the carton or the
// bin move as one thing.
void RunOnEach(std::initializer_list<Node*> nodes, const Action& action) {
  for (Node* node : nodes) node->Run(action);
}

}  // namespace

// The scene

StoreRoomCleaning::StoreRoomCleaning()
    : PanelRoom({"StoreRoomCleaning", "StoreRoomCleaningViewEnd", CoinPanal_StoreRoomCleaning,
                 storeroom_story},
                "str_bg.png", 1.2F) {
  AddDirt();
  AddTableTools();
  CrossBucket = AddSprite("cross_color_bucket.png", {.at = {587, 330}});
  PlacedBucket = AddSprite("str_small_color_bucket.png", {.at = {855, 581}, .visible = false});
  FloorStain = AddGroup(*this, "str_floor_color_use_%d.png", kFloorStains);
  AddCarton();
  AddBin();
  AddWhiteCloths();
  AddRings(5);
  AddTools("str_panel_tool_%d.png", "str_usetool_%d.png", Tools());
  // The bucket does not slide in: it stands up where it was spilt.
  tool(kBucket).PanelTool->SetPosition(tool(kBucket).panel_at);
  // Hidden until RightBucket() shows it in place of CrossBucket, which lies at nearly the same
  // spot: {587, 330} against {600, 328}.
  tool(kBucket).PanelTool->SetVisible(false);
  AddOverlays();
  // The first pop-up may be closed as soon as it has grown.
  popup().Arm();
  // A virtual call made in a constructor stops at this class in any case; the qualified name makes
  // that plain.
  StoreRoomCleaning::ToolCome();
}

void StoreRoomCleaning::AddDirt() {
  HandyDust = AddGroup(*this, "str_handy_dust_use_%d.png", kHandyDust);
  VacuumDust = AddGroup(*this, "str_vacume_dust_use_%d.png", kVacuumDust);
  SpiderWeb = AddGroup(*this, "str_spider_use_%d.png", kSpiderWebs);
  // These four share one unnumbered picture, so they are added singly and not as a numbered group.
  for (const Vec2 at : kCdDirt) CdDirt.push_back(AddSprite("str_cd_dirt_use.png", {.at = at}));
}

// A table tool is three sprites under one index: the one on the floor that is dragged, the twin on
// the table, and the shadow that serves as the target.
void StoreRoomCleaning::AddTableTools() {
  int number = 0;
  for (const TableToolPlaces& places : kTableTools) {
    const std::string picture = Numbered("str_usetable_tool%d.png", ++number);
    TableTool.push_back(AddSprite(picture, {.at = places.floor}));
    // Scale 0 keeps the twin out of sight. PlaceTableTool() runs PopIn() on it without making it
    // visible first, so it must not be made invisible instead.
    TableToolPlaced.push_back(AddSprite(picture, {.at = places.table, .scale = 0}));
    TableToolShadow.push_back(AddSprite(Numbered("str_shdw_tool%d.png", number),
                                        {.at = places.shadow, .visible = false}));
  }
}

void StoreRoomCleaning::AddCarton() {
  CartonBack = AddSprite("str_carton_box_backpart.png", {.at = Vec2{283, 192} - kSlide});
  CartonClosed = AddSprite("str_close.png", {.at = Vec2{280, 191} - kSlide});
  // Made at its resting place, not a slide away from it, because CartonCome() moves just the parts
  // that show.
  CartonOpen = AddSprite("str_open.png", {.at = {282, 191}, .visible = false});
  int number = 0;
  for (const Vec2 at : kCartonItems) {
    // Lies on the floor and takes the tap. The sprite of the same index in CartonItemLifted is the
    // one that is carried.
    CartonItem.push_back(AddSprite(Numbered("carton_obj_shdw_%d.png", ++number), {.at = at}));
    CartonItemLifted.push_back(
        AddSprite(Numbered("str_carton_obj_use_%d.png", number), {.z = 1, .visible = false}));
  }
  // An arrow has the index of its item. OpenCarton() shows them all, 1 s after the lid is tapped.
  for (const Vec2 at : kCartonItems) BounceArrow(*ItemArrow.emplace_back(AddArrow()), at);
  // Its z is above the 1 of a carried item, so that an item dropping in at the end of
  // PackCartonItem() passes behind the carton's front.
  CartonTop = AddSprite("str_carton_box_toppart.png", {.at = Vec2{283, 191} - kSlide, .z = 2});
}

void StoreRoomCleaning::AddBin() {
  BinBack = AddSprite("str_dustbin_backpart.png", {.at = Vec2{75, 111} - kSlide});
  BinClosed = AddSprite("str_dustbin_close.png", {.at = Vec2{74, 179} - kSlide});
  // Like CartonOpen, the open lid and the front wait unseen where the bin will stand, since
  // BinCome() slides in the back and the closed lid alone.
  BinOpen = AddSprite("str_dustbin_open.png", {.at = {44, 252}, .visible = false});
  BinTop = AddSprite("str_dustbin_toppart.png", {.at = {75, 111}, .visible = false});
}

void StoreRoomCleaning::AddWhiteCloths() {
  TowelThumb = AddSprite("str_towel_thumb.png", {.at = kTowelPanel - kSlide});
  int number = 0;
  for (const Vec2 at : kWhiteCloths) {
    const std::string picture = Numbered("str_white_cloth_%d.png", ++number);
    WhiteClothPlaced.push_back(AddSprite(picture, {.at = at, .scale = 0}));
    // Needs no position yet: ShowInHand() gives it one when the towel is taken.
    WhiteCloth.push_back(AddSprite(picture, {.visible = false}));
  }
  WhiteClothPlaced[1]->SetZ(1);
}

// Reads the groups of dirt as they are at the call, so the constructor has to fill them first. The
// bucket's row names no targets, because UseToolInHand() tests it against PlacedBucket. The
// cotton's has no sound or effect, because RubStain() supplies its own.
std::vector<PanelRoom::ToolRow> StoreRoomCleaning::Tools() const {
  // clang-format off
  return {
      // Duster
      {.panel_at = {94, 142}, .targets = SpiderWeb, .carry = {-30, 80}, .reach = Vec2{-60, 100},
       .sound = "Quilo_broom1.mp3", .cool_down = 1,
       .spray = {.file = "spiderdust.plist", .at = {30, 100}}},
      // Spray
      {.panel_at = {95, 118}, .targets = CdDirt, .carry = {0, 100}, .reach = Vec2{-80, 160},
       .effect = kWet, .ring_done_at_once = true,
       .sound = "Quilo_spray.mp3", .cool_down = 0.34F, .squeezed = "str_usetool_21.png",
       .spray = {.file = "waterjug.plist", .at = {15, 125}}},
      // Sponge
      {.panel_at = {100, 89}, .targets = CdDirt, .carry = {-60, 80},
       .sound = "sponge.mp3", .cool_down = 0.79F, .bar_step = 0.2F, .shows_bar = true,
       .spray = {.file = "powderDust.plist", .at = {10, 10}}},
      // Colour bucket
      {.panel_at = {600, 328}, .carry = {20, 100}},
      // Cotton
      {.panel_at = {135, 75}, .targets = FloorStain, .carry = {0, 30}, .reach = Vec2{0, 50}},
      // Vacuum
      {.panel_at = {148, 186}, .targets = VacuumDust, .reach = Vec2{140, -70},
       .effect = {.step = -5, .limit = 10, .finished = 0},
       .sound = "Vaccume.mp3", .cool_down = 2.06F,
       .spray = {.file = "str_vaccume.plist", .at = {290, 40}, .scale = {1.1F, 1}}},
      // Broom
      {.panel_at = {99, 87}, .targets = HandyDust, .carry = {-50, 70}, .reach = Vec2{-80, 100},
       .sound = "Quilo_broom1.mp3", .cool_down = 0.84F},
  };
  // clang-format on
}

// The order of things

void StoreRoomCleaning::ToolCome() {
  // ToolNumber still names the tool before. Once the bucket is shelved it is 4, and 4 + 1 is
  // kCotton.
  if (ToolNumber + 1 != kCotton) return PanelRoom::ToolCome();
  // The cotton cannot be picked until the bin is open.
  SlideNextToolIn();
  BinCome();
}

void StoreRoomCleaning::OneWayHand() {
  // For the duster the hand starts at {94, 142} + {20, -40} = {114, 102}. It ends 20 below the
  // first ring, so there has to be one.
  OneWayHandMove(*HandPointer, tool().panel_at + kHintStart, RingMark[0]->position() - Vec2{0, 20});
}

// The bucket has a single place to go, and the cotton has to visit the bin after each stain, so
// neither follows the base class's way of rubbing targets.
void StoreRoomCleaning::UseToolInHand() {
  switch (ToolNumber) {
    case kBucket:
      if (ToolTouches(*PlacedBucket)) ShelveBucket();
      return;
    case kCotton: return UseCotton();
    default: return PanelRoom::UseToolInHand();
  }
}

// The bucket has no ringed target to which OneWayHand() could point, so it gets its own hint again
// after a miss.
void StoreRoomCleaning::ReleaseTool() {
  PanelRoom::ReleaseTool();
  if (ToolNumber == kBucket) HintAtShelf(0.6F);
}

// The broom leads to the table tools, the sponge and the vacuum to a pop-up, and others straight
// to the next tool. ShelveBucket() and BinOut() ask for the next tool themselves.
void StoreRoomCleaning::ToolOut() {
  if (ToolNumber == kBroom) return SendToolAway([this] { OfferTableTools(); });
  StopSound(ToolSoundId);
  SendToolAway();
  if (ToolNumber == kSponge || ToolNumber == kVacuum) return PopupAfter(1.5F);
  ToolComeAfter(1.5F);
}

void StoreRoomCleaning::Intersects_Sound() {
  PanelRoom::Intersects_Sound();
  PlaySound("jumping.mp3");
}

void StoreRoomCleaning::appreciation_popup_method() {
  popup().Open([this] { popup().Arm(); });
  touch_manage();
}

void StoreRoomCleaning::OnPopupClosed() {
  // The pop-up after the sponge leads to the carton; the one after the vacuum leads on to the
  // broom.
  if (PopupHideCount == 1) return Later(1, [this] { CartonCome(); });
  ToolComeAfter(1);
}

void StoreRoomCleaning::OnTap() {
  if (BoxState == Container::kMayOpen && TappedUnused(*CartonClosed)) return OpenCarton();
  if (BoxState == Container::kMayLift) {
    if (const auto item = FirstTapped(CartonItem)) return LiftCartonItem(*item);
  }
  if (BoxState == Container::kMayClose && TappedUnused(*CartonOpen)) return CloseCarton();
  if (BucketState == Thing::kWaits && TappedUnused(*CrossBucket)) return RightBucket();

  const Sprite& cotton = *tool(kCotton).UseTool;
  if (BinState == Container::kMayOpen && Tapped(*BinClosed)) return OpenBin();
  // The dirty cotton is lifted under BinState and not picked as a tool, so its drag goes to
  // DragDirtyCotton() and not to UseCotton().
  if (BinState == Container::kMayLift && TappedUnused(cotton)) return Lift(BinState, cotton);
  if (BinState == Container::kMayClose && Tapped(*BinOpen)) return CloseBin();

  // All three tools lie in view, but just the one at TableToolIndex can be taken, which keeps them
  // in the order of the hints.
  if (TableToolState == Thing::kWaits && TappedUnused(*TableTool[TableToolIndex]))
    return LiftTableTool();
  if (TowelState == Thing::kWaits && Tapped(*TowelThumb)) TakeWhiteCloth();
}

// Contact is tested at each move. The handler that finds it locks its state, so later moves and
// the release of the same touch no longer find anything held.
void StoreRoomCleaning::OnDrag() {
  if (BoxState == Container::kHeld) DragCartonItem();
  if (BinState == Container::kHeld) DragDirtyCotton();
  if (TableToolState == Thing::kHeld) DragTableTool();
  if (TowelState == Thing::kHeld) DragWhiteCloth();
}

// Whatever is still held here has missed its target. Its handler sends it home and arms the same
// step again, leaving TaskCount as it was.
void StoreRoomCleaning::OnRelease() {
  StopSound(ToolSoundId);
  Tool_Return_Sound();
  if (BoxState == Container::kHeld) ReleaseCartonItem();
  if (BinState == Container::kHeld) ReleaseDirtyCotton();
  if (TableToolState == Thing::kHeld) ReleaseTableTool();
  if (TowelState == Thing::kHeld) ReleaseWhiteCloth();
}

// Shows the twin that is carried in place of what was lifted.
void StoreRoomCleaning::ShowInHand(Node& twin, int z) {
  // The twin starts from ToolHomePos, so callers have to call Lift() on the original first.
  twin.SetPosition(ToolHomePos);
  twin.SetVisible(true);
  twin.SetZ(z);
}

// The carton

void StoreRoomCleaning::CartonCome() {
  RunOnEach({CartonBack, CartonClosed}, SlideBy(kSlide));
  CartonTop->Run(SlideWithSound(kSlide));
  HandTapEffect(*HandPointer, kCartonLid, {.delay = 1});
  // Taps count from just after the hand is due, at 1 s.
  ArmAfter(1.1F, BoxState, Container::kMayOpen);
}

void StoreRoomCleaning::OpenCarton() {
  Tap_Sound();
  Lock(BoxState);
  CartonClosed->SetTag(kDone);
  CartonClosed->SetVisible(false);
  CartonOpen->SetVisible(true);
  RunOnEach({CartonBack, CartonOpen, CartonTop}, Squash());
  ToolCompleteParticle(kCartonMiddle, 0.1F);
  for (Sprite* arrow : ItemArrow) arrow->After(1, Show());
  Later(1.1F, [this] {
    // The index counts from 0, so this is the second item: the hand starts at {869, 327} + {20,
    // -40} = {889, 287}.
    OneWayHandMove(*HandPointer, kCartonItems[CartonHintIndex] + kHintStart, {284, 216});
    Arm(BoxState, Container::kMayLift);
  });
}

void StoreRoomCleaning::LiftCartonItem(int index) {
  // Kept for the drag, the drop and the delayed part of a release. It cannot change meanwhile,
  // since another item can be lifted only after BoxState is armed again.
  CartonItemIndex = index;
  Lift(BoxState, *CartonItem[index]);
  CartonItem[index]->SetVisible(false);
  ShowInHand(*CartonItemLifted[index], 1);
  StopAndHide(*ItemArrow[index]);
}

void StoreRoomCleaning::DragCartonItem() {
  Sprite& item = *CartonItemLifted[CartonItemIndex];
  item.SetPosition(TouchPos + Vec2{-60, 100});
  if (item.Touches(*CartonTop)) PackCartonItem();
}

void StoreRoomCleaning::PackCartonItem() {
  Lock(BoxState);
  Intersects_Sound();
  CartonItem[CartonItemIndex]->SetTag(kDone);
  ItemArrow[CartonItemIndex]->SetOpacity(kMarkDone);
  // The item jumps to a point above the opening in 0.5 s, then sinks 100 behind the front. The
  // carton's squash is delayed by the same 0.5 s to answer the landing.
  CartonItemLifted[CartonItemIndex]->Run(
      Sequence(Together(JumpTo(0.5F, {295, 253}, 150), RotateBy(0.5F, 360), ScaleTo(0.5F, 0.8F)),
               MoveTo(0.3F, {295, 153}), Sound("Quilo_drop.mp3"), Hide()));
  RunOnEach({CartonBack, CartonOpen, CartonTop}, Sequence(Delay(0.5F), Squash()));
  ToolCompleteParticle({284, 233}, 1.5F);
  // The first ten of the eleven items arm the next lift. The last one clears the shared count and
  // asks for the lid to be closed.
  if (++TaskCount < std::ssize(CartonItem)) return ArmAfter(1.7F, BoxState, Container::kMayLift);

  TaskCount = 0;
  HandTapEffect(*HandPointer, kCartonLid, {.delay = 1.7F});
  ArmAfter(1.7F, BoxState, Container::kMayClose);
}

void StoreRoomCleaning::ReleaseCartonItem() {
  Lock(BoxState);
  CartonItemLifted[CartonItemIndex]->Run(Sequence(FlyHome(), Hide()));
  CartonItem[CartonItemIndex]->After(0.5F, Show());
  // Lifting stopped this arrow, so its bounce has to be started afresh, at the place to which the
  // item returns.
  BounceArrow(*ItemArrow[CartonItemIndex], ToolHomePos);
  Later(0.5F, [this] {
    CartonItemLifted[CartonItemIndex]->SetZ(0);
    ItemArrow[CartonItemIndex]->SetZ(2);
    ItemArrow[CartonItemIndex]->SetVisible(true);
    Arm(BoxState, Container::kMayLift);
  });
}

void StoreRoomCleaning::CloseCarton() {
  Tap_Sound();
  Lock(BoxState);
  CartonOpen->SetTag(kDone);
  CartonOpen->SetVisible(false);
  // CartonOut() does not slide the front away, so it would be left standing if it were not hidden
  // here.
  CartonTop->SetVisible(false);
  CartonClosed->SetVisible(true);
  RunOnEach({CartonBack, CartonClosed}, Squash());
  ToolCompleteParticle(kCartonMiddle, 0.1F);
  Later(1, [this] { CartonOut(); });
}

void StoreRoomCleaning::CartonOut() {
  PlaySound("MacroTool_Come.mp3");
  RunOnEach({CartonBack, CartonClosed, CartonOpen}, SlideBy(-kSlide));
  HandTapEffect(*HandPointer, {589, 416}, {.delay = 1});
  // Hands over to the spilt bucket, which ignores taps until now.
  ArmAfter(1.1F, BucketState, Thing::kWaits);
}

// The colour bucket

void StoreRoomCleaning::RightBucket() {
  Tap_Sound();
  Lock(BucketState);
  CrossBucket->SetTag(kRighted);
  CrossBucket->SetVisible(false);
  tool(kBucket).PanelTool->SetVisible(true);
  ToolCompleteParticle(tool(kBucket).panel_at);
  HintAtShelf(0.5F);
  Later(0.6F, [this] {
    // The bucket does not arrive through ToolCome(), so the number is set by hand. Without this,
    // tool() would not be the bucket, and the ToolCome() after it would not find the cotton next.
    ToolNumber = kBucket;
    AllowPick();
  });
}

void StoreRoomCleaning::HintAtShelf(float delay) {
  OneWayHandMove(*HandPointer, {609, 306}, {856, 589}, {.delay = delay});
}

void StoreRoomCleaning::ShelveBucket() {
  Lock();
  Intersects_Sound();
  tool().UseTool->Run(HopOnto(*PlacedBucket));
  PlacedBucket->After(0.5F, Show());
  ToolCompleteParticle(PlacedBucket->position(), 0.5F);
  ToolComeAfter(1);
}

// The bin and the cotton: each stain is rubbed up, and then carried to the bin

void StoreRoomCleaning::BinCome() {
  RunOnEach({BinBack, BinClosed}, SlideBy(kSlide));
  HandTapEffect(*HandPointer, {69, 233}, {.delay = 1});
  ArmAfter(1.2F, BinState, Container::kMayOpen);
}

void StoreRoomCleaning::OpenBin() {
  Tap_Sound();
  Lock(BinState);
  BinClosed->SetVisible(false);
  BinOpen->SetVisible(true);
  BinTop->SetVisible(true);
  RunOnEach({BinBack, BinOpen, BinTop}, Squash());
  ToolCompleteParticle(BinClosed->position(), 0.5F);
  OneWayHandMove(*HandPointer, {169, 86}, {579, 238}, {.delay = 0.7F});
  // The cotton slid in together with the bin, but can be picked only from here on.
  Later(0.8F, [this] { AllowPick(); });
}

void StoreRoomCleaning::UseCotton() {
  for (int i = 0; i < std::ssize(FloorStain); ++i) {
    // Rubbed stains are hidden, so none is counted twice. Returning at the first match keeps it to
    // one stain at a time, even if the cotton touches two.
    if (FloorStain[i]->visible() && ToolTouches(*FloorStain[i])) return RubStain(i);
  }
}

void StoreRoomCleaning::RubStain(int index) {
  Sprite& stain = *FloorStain[index];
  Sprite& cotton = *tool().UseTool;
  StainIndex = index;
  // Ends the cotton's use as a picked tool. Until DropStainInBin() allows picking again, BinState
  // governs it.
  Lock();
  RetireRing(index);
  PlaySound("DT_cotton_rub.mp3");
  cotton.SetPosition(stain.position() + Vec2{-70, -10});
  cotton.Run(Together(MoveTo(0.2F, stain.position() + Vec2{-60, -10}), Squash()));
  // The cotton turns dirty at the moment the stain vanishes, as if it had soaked it up.
  cotton.After(0.6F, ChangePicture("str_usetool_51.png"));
  stain.After(0.6F, Hide());
  ToolCompleteParticle(stain.position(), 0.8F);
  // The start is read now, at the beginning of the stroke: for the first stain {506, 275} + {-70,
  // -10} = {436, 265}.
  OneWayHandMove(*HandPointer, cotton.position(), {72, 184}, {.delay = 1});
  ArmAfter(1.1F, BinState, Container::kMayLift);
}

void StoreRoomCleaning::DragDirtyCotton() {
  Sprite& cotton = *tool().UseTool;
  cotton.SetPosition(TouchPos + Vec2{0, 50});
  if (cotton.Touches(*BinOpen)) DropStainInBin();
}

void StoreRoomCleaning::DropStainInBin() {
  Lock(BinState);
  BinTop->SetZ(2);
  // The front shows from 0.6 s to 1.1 s, while the stain falls. With z 2 against the stain's 1, it
  // covers the stain.
  BinTop->After(0.6F, Show(), Delay(0.5F), Hide());
  Sprite& stain = *FloorStain[StainIndex];
  stain.SetZ(1);
  // The floor's own stain sprite is used again for the fall. It can be moved unseen, because it
  // was hidden 0.6 s into the rub and the cotton could not be lifted before 1.1 s.
  stain.SetPosition({81, 231});
  stain.After(0.6F, Show(), MoveTo(0.5F, {81, 31}), Sound("Quilo_drop.mp3"), Hide());
  // The cotton is back to its resting picture soon after 0.5 s, about when the stain appears by
  // itself.
  tool().UseTool->Run(Sequence(MoveTo(0.5F, {38, 209}), ChangePicture(tool().at_rest), Squash(),
                               MoveTo(0.5F, {111, 69}), Hide()));
  tool().PanelTool->After(1.6F, Show());
  ToolCompleteParticle(BinBack->position(), 1);
  // The stain is hidden again by about 1.1 s, well before picking is allowed at 2 s, so
  // UseCotton() cannot meet it in the bin.
  if (++TaskCount < std::ssize(FloorStain)) return Later(2, [this] { AllowPick(); });

  tool().UseTool->SetTag(kDone);
  HandTapEffect(*HandPointer, {59, 224}, {.delay = 2});
  ArmAfter(2.1F, BinState, Container::kMayClose);
}

// The cotton keeps its dirty picture, and the stain does not count until a later drag reaches the
// bin.
void StoreRoomCleaning::ReleaseDirtyCotton() {
  Lock(BinState);
  tool().UseTool->Run(FlyHome());
  ArmAfter(1, BinState, Container::kMayLift);
}

// The front needs no hiding here: the last drop hid it at about 1.1 s, and the lid takes a tap
// only from 2.1 s.
void StoreRoomCleaning::CloseBin() {
  Tap_Sound();
  Lock(BinState);
  BinOpen->SetVisible(false);
  BinClosed->SetVisible(true);
  RunOnEach({BinBack, BinClosed, BinOpen}, Squash());
  ToolCompleteParticle(BinClosed->position(), 0.5F);
  Later(1, [this] { BinOut(); });
}

void StoreRoomCleaning::BinOut() {
  RunOnEach({BinBack, BinClosed, BinOpen}, SlideBy(-kSlide));
  // The cotton does not leave through ToolOut(), so its panel picture is sent off here along with
  // the bin.
  tool().PanelTool->Run(SlideWithSound(-kSlide));
  ToolComeAfter(1.1F);
}

// The table tools, one after the other

void StoreRoomCleaning::OfferTableTools() {
  OneWayHandMove(*HandPointer, {265, 201}, {538, 330});
  Arm(TableToolState, Thing::kWaits);
}

void StoreRoomCleaning::LiftTableTool() {
  Lift(TableToolState, *TableTool[TableToolIndex]);
  // Show() is needed the first time, as the shadow was made invisible. After a miss it is visible
  // but has opacity 0, and FadeIn() brings it back.
  TableToolShadow[TableToolIndex]->Run(Forever(Show(), FadeIn(0.5F), FadeTo(0.5F, 100)));
}

void StoreRoomCleaning::DragTableTool() {
  Sprite& held = *TableTool[TableToolIndex];
  held.SetPosition(TouchPos + kCarry);
  if (held.Touches(*TableToolShadow[TableToolIndex])) PlaceTableTool();
}

void StoreRoomCleaning::PlaceTableTool() {
  Sprite& placed = *TableToolPlaced[TableToolIndex];
  Lock(TableToolState);
  Intersects_Sound();
  StopAndHide(*TableToolShadow[TableToolIndex]);
  TableTool[TableToolIndex]->SetTag(kDone);
  TableTool[TableToolIndex]->Run(HopOnto(placed));
  placed.Run(PopIn());
  ToolCompleteParticle(placed.position(), 1);
  // The third tool clears the count, from which SpreadWhiteCloth() then counts the cloths.
  if (++TaskCount == std::ssize(TableTool)) {
    TaskCount = 0;
    return Later(1, [this] { TowelCome(); });
  }
  Later(1, [this] {
    // Reached after the first two tools alone, so the index ends at 2, the last entry. From 0 it
    // becomes 1, and the hand goes from {142, 238} to {295, 482}.
    const TableToolPlaces& next = kTableTools[++TableToolIndex];
    OneWayHandMove(*HandPointer, next.floor, next.shadow);
    Arm(TableToolState, Thing::kWaits);
  });
}

void StoreRoomCleaning::ReleaseTableTool() {
  Lock(TableToolState);
  TableTool[TableToolIndex]->Run(FlyHome());
  Later(1, [this] {
    // The endless fade has to stop first, or it would go on changing the opacity that is set next.
    TableToolShadow[TableToolIndex]->StopAllActions();
    TableToolShadow[TableToolIndex]->SetOpacity(0);
    Arm(TableToolState, Thing::kWaits);
  });
}

// The white cloths: the towel comes once for each

void StoreRoomCleaning::TowelCome() {
  // The slide is relative, so the towel must start from outside at each visit. Otherwise the
  // second slide would carry it past its place.
  TowelThumb->SetPosition(kTowelPanel - kSlide);
  TowelThumb->SetVisible(true);
  TowelThumb->Run(SlideWithSound(kSlide));
  Later(1.1F, [this] {
    HintAtWhiteCloth(0);
    Arm(TowelState, Thing::kWaits);
  });
}

void StoreRoomCleaning::HintAtWhiteCloth(float delay) {
  OneWayHandMove(*HandPointer, kTowelPanel, kWhiteCloths[WhiteClothIndex], {.delay = delay});
}

void StoreRoomCleaning::TakeWhiteCloth() {
  Lift(TowelState, *TowelThumb);
  TowelThumb->SetVisible(false);
  // Its z of 2 keeps it above the spread cloths, of which the second has z 1.
  ShowInHand(*WhiteCloth[WhiteClothIndex], 2);
}

void StoreRoomCleaning::DragWhiteCloth() {
  Sprite& cloth = *WhiteCloth[WhiteClothIndex];
  cloth.SetPosition(TouchPos + kCarry);
  // The target is the twin at scale 0 itself; the cloths have no shadows.
  if (cloth.Touches(*WhiteClothPlaced[WhiteClothIndex])) SpreadWhiteCloth();
}

void StoreRoomCleaning::SpreadWhiteCloth() {
  Sprite& placed = *WhiteClothPlaced[WhiteClothIndex];
  Lock(TowelState);
  placed.SetTag(kDone);
  WhiteCloth[WhiteClothIndex]->Run(HopOnto(placed));
  placed.Run(PopIn());
  ToolCompleteParticle(placed.position(), 1);
  // The fourth cloth ends the level before the index moves on, so WhiteClothIndex does not pass
  // the last cloth.
  if (++TaskCount == std::ssize(WhiteCloth)) return EndLevelAfter(1.1F);
  Later(1, [this] {
    ++WhiteClothIndex;
    TowelCome();
  });
}

void StoreRoomCleaning::ReleaseWhiteCloth() {
  Lock(TowelState);
  WhiteCloth[WhiteClothIndex]->Run(Sequence(FlyHome(), Hide()));
  // The towel was hidden but not moved, so showing it is enough and TowelCome() is not repeated.
  TowelThumb->After(0.5F, Show());
  HintAtWhiteCloth(0.7F);
  ArmAfter(0.7F, TowelState, Thing::kWaits);
}

}  // namespace mervaline
