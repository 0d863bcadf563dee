/*
 * Runs a terrace-cleaning level as a chain of tool steps. The constructor builds the scene, with
 * later props hidden, transparent or parked off their places, and brings in the swatter. From
 * there a touch goes through PickTool and UseActiveTool to a tool's action, which tests the
 * finger's contact box, plays a sequence on the carried sprite and ends by calling in the next
 * tool. Two steps hang on pop-ups instead: AfterPopup starts the toy box after the first and the
 * pail after the second. While the box is out, BoxState and TouchLock decide what a touch means.
 */
#include "levels/terrace.h"

#include <array>
#include <utility>

namespace mervaline {
namespace {

// The order matters twice. Tools() lists its rows in this order, counting from 1, and
// FinishPainting finds the next tool by adding 1, so brush, roller and first lantern must stay
// neighbours.
enum Task {
  kSwatter = 1,
  kPlunger,
  kBucket,
  kJug,
  kSponge,
  kShovel,
  kFirstTile,
  kSecondTile,
  kPail,
  kBirdBath,
  kPitcher,
  kBrush,
  kRoller,
  kFirstLantern,
  kSecondLantern,
};

constexpr auto kBeeHomes = std::to_array<Vec2>({{528.833F, 321.78F}, {623.758F, 336.604F}});
// Shares its index with kBeeHomes: bee 0 is struck at {530.88, 272}, about 50 below its home at
// {528.833, 321.78}. Keep both arrays in the same order and length.
constexpr auto kSwatPoints = std::to_array<Vec2>({{530.88F, 272}, {622.295F, 283.548F}});
constexpr Vec2 kDrain{106.48F, 289.869F};
constexpr auto kStainPoints = std::to_array<Vec2>(
    {{285.383F, 225.938F}, {61.306F, 207.137F}, {180.667F, 153.667F}, {418.333F, 189.167F}});

struct Toy {
  Vec2 at;
  int z;
};
// The row order picks the picture, counting from 1, so the first row is shown with
// Ter_carton_objects_use_1.png. The z values are all different, which fixes how overlapping toys
// cover each other.
constexpr auto kToys = std::to_array<Toy>({{{919.252F, 154.127F}, 2},
                                           {{616.563F, 228.255F}, 9},
                                           {{785.605F, 208.848F}, 4},
                                           {{712.09F, 196.731F}, 3},
                                           {{608.896F, 271.289F}, 5},
                                           {{787.835F, 254.376F}, 6},
                                           {{708.016F, 252.358F}, 7},
                                           {{713.562F, 324.761F}, 1},
                                           {{526.361F, 261.951F}, 8}});
constexpr Vec2 kBoxLid{286, 223};

constexpr Vec2 kCementBowlPoint{177.332F, 132.177F};
constexpr auto kTilePoints = std::to_array<Vec2>({{413.967F, 116.765F}, {556.407F, 76.207F}});
// Where the shovel lands for each tile, by the same index as kTilePoints: roughly 39 to the left
// of the tile point and a little over 50 above it.
constexpr auto kCementPoints = std::to_array<Vec2>({{374.5F, 171.167F}, {517, 127.834F}});
constexpr Vec2 kPailPoint{708.251F, 256.008F};
constexpr Vec2 kPitcherPoint{672.61F, 618.545F};
constexpr Vec2 kPaintPoint{880.032F, 264.92F};
constexpr auto kPlacePoints = std::to_array<Vec2>({{59.315F, 510.793F}, {682.837F, 512.008F}});

// The first turn is relative and the second absolute, so the sprite ends upright at 0 even if it
// started at another angle.
Action Shovelling() {
  return Sequence(Sound("garden_shovel.mp3"), RotateBy(0.3F, 25), RotateTo(0.3F, 0));
}

}  // namespace

// Called while the base class is still being constructed, so it must not rely on any member. The
// table is static because the returned span only points at it and would dangle over a local array.
std::span<const OutdoorRoom::Tool> TerraceCleaning::Tools() {
  static constexpr auto kTools = std::to_array<Tool>({
      {.rest = {76, 118.192F}, .grip = {0, 150}, .reach = {0, 50}},         // Swatter
      {.rest = {76, 110.873F}, .grip = {0, 100}, .reach = {0, 70}},         // Plunger
      {.rest = {561.775F, 116.083F}},                                       // Bucket
      {.rest = {394.989F, 108.277F}, .grip = {0, 100}, .reach = {0, 70}},   // Jug
      {.rest = {92.252F, 53.213F}, .grip = {0, 100}, .reach = {0, 20}},     // Sponge
      {.rest = {140.645F, 230.749F}, .grip = {0, 80}, .reach = {10, -10}},  // Shovel
      {.rest = {90.499F, 116.109F}, .grip = {0, 80}},                       // First tile
      {.rest = {90.499F, 116.109F}, .grip = {0, 80}},                       // Second tile
      {.rest = {80.432F, 167.089F}, .grip = {0, 80}},                       // Pail
      {.rest = {746.5F, 615.167F}},                                         // Bird bath
      {.rest = {80.467F, 99.202F}, .grip = {0, 80}},                        // Pitcher
      {.rest = {139.24F, 108.534F}, .grip = {40, 120}, .reach = {0, 30}},   // Brush
      {.rest = {114.92F, 134.057F}, .grip = {0, 120}, .reach = {0, 40}},    // Roller
      {.rest = {93.651F, 118.528F}, .grip = {0, 120}, .reach = {0, 40}},    // First lantern
      {.rest = {93.651F, 118.528F}, .grip = {0, 120}, .reach = {0, 40}},    // Second lantern
  });
  return kTools;
}

// The scene

TerraceCleaning::TerraceCleaning()
    : OutdoorRoom(
          {"TerraceCleaning", "TerraceCleaningViewEnd", CoinPanal_TerraceCleaning, Terrace_story},
          "Ter", Tools(),
          {.FixtureTool = kBucket,
           .jug = kJug,
           .sponge = kSponge,
           .pour_from = {484.657F, 226.89F},
           .stream_at = {558.136F, 245.55F},
           .stream_loops = true,
           .pouring_z = 14,
           .poured_z = 14,
           .dip_at = {571.115F, 193.85F},
           .scrub_hint_from = {564.765F, 173.386F},
           .bar_step = 0.099F,
           .bucket_leaves_by = -700}) {
  Background = AddSprite("terrace_cleaning_bg.png", {.at = kScreenCentre});
  wall_stain_ = AddSprite("Ter_Tool12_dirt_use_1.png", {.at = kPaintPoint});
  // These pictures stay hidden until HangUp reveals the one that was hit.
  ToolPlace = AddGroup(*this, "Ter_usetool_14.png", kPlacePoints, {.visible = false});
  AddBees();
  SpongeStain = AddGroup(*this, "Ter_Tool5_dirt_use_%d.png", kStainPoints, {.z = 1});
  AddDrain();
  AddTiles();
  // Lies over the wall stain at the same point and starts transparent. The brush raises its
  // opacity, then the roller lowers it together with the stain's.
  paint_ = AddSprite("Ter_Tool12_dirt_use_2.png", {.at = kPaintPoint, .z = 1, .opacity = 0});
  AddTools();
  // The tools come before the bird bath because AddBirdBath places the bath's panel and use
  // sprites.
  AddWashingThings();
  AddBirdBath();
  AddBoxAndToys();
  FingerBox = AddContactBox(2);
  AddFurniture();
  // The first pop-up may be closed as soon as it is open.
  popup().Arm();
  ToolCome(kSwatter, 1);
}

void TerraceCleaning::AddBees() {
  bees_ = AddGroup(*this, "Ter_left_bee_1_1.png", kBeeHomes, {.z = 1});
  for (Sprite* bee : bees_) {
    // The two bees start off in different directions and the second is mirrored, so they don't
    // move as a pair.
    const bool first = bee == bees_.front();
    Bee_Animation(*bee);
    bee->Run(Wandering(bee->position(), first ? Wander::kUpFirst : Wander::kRightFirst, 10, 20));
    bee->SetFlipped(!first);
  }
}

void TerraceCleaning::AddDrain() {
  // Anchored at its corner on {0, 276}, so when Tool2_Action scales it to 0 the water draws back
  // into that point and not into its own middle.
  standing_water_ = AddSprite("Ter_water.png", {.at = {0, 276}, .z = 1, .anchor = Vec2{0, 1}});
  drain_dirt_ = AddSprite("Ter_Tool2_dirt_use_1.png", {.at = kDrain, .z = 1});
  drain_dust_ = AddStoppedParticles(*this, "str_dust.plist", {.at = kDrain, .z = 1});
}

void TerraceCleaning::AddTiles() {
  // Starts one kWings away from its place; Box_Out slides it in along with the shovel.
  cement_bowl_ = AddSprite("Ter_cement_bowl_use.png", {.at = kCementBowlPoint - kWings, .z = 1});
  AddGroup(*this, "Ter_Dirty_Tile_%d.png", kTilePoints);
  // One layer per tile, in kTilePoints order. A layer fades in when the shovel spreads cement and
  // is made transparent again by LayTile once the tile lies on it.
  cement_layers_ =
      AddGroup(*this, "Ter_Tool6_dirt_use_%d.png", kTilePoints, {.z = 1, .opacity = 0});
  cement_ = AddStoppedParticles(*this, "str_cement.plist", {.at = ParkPos, .z = 12});
}

// The bird bath is a tool that hangs there from the start.
void TerraceCleaning::AddBirdBath() {
  PanelTool(kBirdBath).SetPosition(ToolRestPos(kBirdBath));
  // Waits under this tag until Tool9_Action has put the pail below and changes it to kPending.
  PanelTool(kBirdBath).SetTag(kWaiting);
  // Same spot as the panel sprite, so the picture doesn't jump when Tool10_Action swaps one for
  // the other.
  UseTool(kBirdBath).SetPosition(ToolRestPos(kBirdBath));
  dirty_water_ =
      AddStoppedParticles(*this, "A_Dirty_Water.plist", {.at = {720, 559.284F}, .z = 12});
  fresh_water_ =
      AddStoppedParticles(*this, "A_Pot_Water_1.plist", {.at = {698.619F, 644.553F}, .z = 12});
  water_in_pail_ =
      AddSprite("A_dirty_water_bucket.png", {.at = {713.333F, 300.585F}, .z = 11, .opacity = 0});
}

void TerraceCleaning::AddBoxAndToys() {
  BoxBackPart = AddSprite("str_carton_box_backpart.png", {.at = Vec2{283, 192} - kWings});
  BoxClosedLid = AddSprite("str_close.png", {.at = Vec2{280, 191} - kWings});
  // Placed at its final position, unlike the other parts, since it first shows after the box has
  // slid in.
  BoxOpenLid = AddSprite("str_open.png", {.at = {282, 191}, .visible = false});
  // Each toy gets two sprites under one index: the one lying on the terrace at its own z, and a
  // hidden twin that is carried and dropped. PickToy and ReleaseItem swap them.
  for (int number = 1; const Toy& toy : kToys) {
    const std::string picture = Numbered("Ter_carton_objects_use_%d.png", number++);
    CartonObject.push_back(AddSprite(picture, {.at = toy.at, .z = toy.z}));
    CarriedObject.push_back(AddSprite(picture, {.z = 10, .visible = false}));
  }
  // Its z of 2 is above the 1 that DropToy gives a falling toy, so the toy disappears behind the
  // front of the box.
  BoxTopPart = AddSprite("str_carton_box_toppart.png", {.at = Vec2{283, 191} - kWings, .z = 2});
}

// Hints

void TerraceCleaning::HintAt(int task) {
  const auto lead_to = [this, task](Vec2 to) { LeadHand(ToolRestPos(task), to); };
  switch (task) {
    case kSwatter:
      // Points at the first bee still pending, and shows nothing if none is left.
      if (const Index bee = FirstWhere(bees_, IsPending)) lead_to(kBeeHomes[*bee]);
      return;
    case kPlunger: return lead_to(kDrain);
    case kJug:
    case kSponge: return HintAtWashing(task);
    case kShovel:
      // An empty shovel must first be tapped to load it, so the hand taps on it; a loaded one is
      // led to the first open cement layer.
      return ShovelLoaded ? LeadHandToFirst(task, cement_layers_) : TapHand(ToolRestPos(task));
    case kFirstTile: return lead_to(kTilePoints[0]);
    case kSecondTile: return lead_to(kTilePoints[1]);
    case kPail: return lead_to(kPailPoint);
    case kPitcher: return lead_to(kPitcherPoint);
    case kBrush:
    case kRoller: return lead_to(kPaintPoint);
    case kFirstLantern:
    case kSecondLantern: return LeadHandToFirst(task, ToolPlace);
    // The bucket and the bird bath get no hint from here; Tool9_Action shows the bath's tapping
    // hand itself.
    default: return;
  }
}

void TerraceCleaning::MarkTargets(int task) {
  switch (task) {
    case kSwatter: return RingPending(bees_, kBeeHomes);
    case kPlunger: return ShowRing(0, kDrain);
    case kSponge: return MarkStains();
    case kShovel:
      // An empty shovel has nothing to spread yet, so no ring is shown for it.
      if (ShovelLoaded) RingPending(cement_layers_, kTilePoints);
      return;
    case kFirstTile: return ShowRing(0, kTilePoints[0]);
    case kSecondTile: return ShowRing(0, kTilePoints[1]);
    case kBrush:
    case kRoller: return ShowRing(0, kPaintPoint);
    default: return;
  }
}

// Touches

void TerraceCleaning::PickTool(int n) {
  // The bath and an empty shovel are worked by a tap where they are, so both return before
  // TakeInHand. The shovel comes through here again once it is loaded, and is then picked up.
  if (n == kBirdBath) return Tool10_Action();
  if (n == kShovel && !ShovelLoaded) return LoadShovel();
  TakeInHand(n);
  if (n == kShovel) UseTool(n).SetPicture("Ter_usetool_6_1.png");
  // A tile is carried upright; its own picture shows it lying in the floor.
  if (n == kFirstTile || n == kSecondTile) UseTool(n).SetPicture(PanelPicture(n));
  if (n == kBrush || n == kRoller) Enter_Progress_Bar();
}

void TerraceCleaning::UseActiveTool() {
  // The bucket and the bird bath have no case here and fall to the default; the bath has already
  // been handled in PickTool.
  switch (ActiveTool) {
    case kSwatter: return Tool1_Action();
    case kPlunger: return Tool2_Action();
    case kJug: return Tool4_Action();
    case kSponge: return SoapApplied ? Tool5_Action() : Tool5_Soap_apply_Action();
    case kShovel: return Tool6_Action();
    case kFirstTile: return Tool7_Action();
    case kSecondTile: return Tool8_Action();
    case kPail: return Tool9_Action();
    case kPitcher: return Tool11_Action();
    case kBrush: return Tool12_Action();
    case kRoller: return Tool13_Action();
    case kFirstLantern: return Tool14_Action();
    case kSecondLantern: return Tool15_Action();
    default: return;
  }
}

void TerraceCleaning::TouchItems() {
  // Each branch asks for its own state, so a touch during kMoving matches none of them and can't
  // disturb a running animation.
  if (BoxState == Container::kClosed && BoxClosedLid->Contains(TouchPos)) {
    OpenBox();
  } else if (BoxState == Container::kFull && BoxOpenLid->Contains(TouchPos)) {
    CloseBox();
  } else if (BoxState == Container::kOpened) {
    if (const Index toy = FirstUnderFinger(CartonObject)) PickToy(*toy);
  }
}

void TerraceCleaning::AfterPopup() {
  // The count tells the pop-ups apart: closing the first brings the box after a second, and
  // closing the second, opened after the last tile, brings the pail.
  if (PopupHideCount == 1) Background->After(1, [this] { Box_Come(); });
  if (PopupHideCount == 2) ToolCome(kPail, 1);
}

// The bees and the drain

void TerraceCleaning::Tool1_Action() {
  const Index hit = FirstHit(bees_, *FingerBox);
  if (!hit) return;
  Sprite& bee = *bees_[*hit];
  const Action swat = Sequence(Sound("ClothPutInBaskets.mp3"),
                               Animate(0.2F, {"Ter_usetool_1_1.png", "Ter_usetool_1.png"}));
  // Runs on the bee and not on the swatter, so the swatter's sequence goes on to the praise
  // without waiting for the one-second flight. The capture refers to the sprite itself, so it
  // stays valid after this method returns.
  const auto chase_off = [&bee] {
    bee.Run(Sequence(Sound("Geams_Kill.mp3"), MoveBy(1, {0, -600})));
  };
  HideRound1(*hit);
  Strike(kHit);
  StunBee(bee);
  UseTool(kSwatter).Run(Sequence(JumpTo(0.3F, kSwatPoints[*hit], 20), Repeat(3, swat), chase_off,
                                 Praise(kBeeHomes[*hit]), FlyBack(kSwatter, 0.5F, 0.1F),
                                 [this] { AfterBee(); }));
}

void TerraceCleaning::AfterBee() {
  // With two bees, a count of 1 offers the swatter again and a count of 2 ends the step. The
  // counter is then reset because AfterCement compares the same one with its layers.
  if (TaskCount < std::ssize(bees_)) return OfferTool(kSwatter);
  TaskCount = 0;
  ToolOut(kSwatter, 0);
  ToolCome(kPlunger, 1);
}

void TerraceCleaning::Tool2_Action() {
  if (!FingerBox->Touches(*drain_dirt_)) return;
  const auto loosen = [this] {
    drain_dust_->Fire();
    drain_dirt_->Run(FadeOut(1.2F));
  };
  const Action plunge =
      Sequence(loosen, Repeat(2, Sequence(Sound("put_price.mp3"), Squash())), Delay(0.1F));
  const Action drain =
      Sequence([this] { standing_water_->Run(Together(ScaleTo(1, 0), FadeOut(1))); },
               StartToolSound("add_water.mp3"), Praise(kDrain));
  const auto leave = [this] {
    ToolOut(kPlunger, 0);
    ToolCome(kBucket, 1);
    ToolCome(kJug, 2);
  };
  HideRound1(0);
  Strike(kHit);
  drain_dirt_->SetTag(kHit);
  // The water sound started in drain plays on through the praise and the flight back, and is
  // stopped just before the plunger leaves.
  UseTool(kPlunger).Run(Sequence(JumpTo(0.3F, {105.95F, 195.284F}, 20), plunge, drain,
                                 FlyBack(kPlunger, 0.3F, 0.1F), StopToolSound(), leave));
}

// The toys and the carton box

void TerraceCleaning::Box_Come() {
  for (Sprite* part : {BoxBackPart, BoxClosedLid, BoxTopPart}) part->Run(SlideBy(kWings));
  PlaySound("MacroTool_Come.mp3");
  TapHand({260, 240}, 1);
  // The state changes after 1.1 seconds, which gives the parts time to slide in before a tap on
  // the lid counts.
  Background->After(1.1F, [this] { SetBox(Container::kClosed); });
}

// Changes the state and the touch lock together. Setting BoxState directly would leave touches
// routed for the previous state.
void TerraceCleaning::SetBox(Container state) {
  BoxState = state;
  TouchLock = LockWhile(state);
}

void TerraceCleaning::OpenBox() {
  SetBox(Container::kMoving);
  Tap_Sound();
  BoxClosedLid->SetVisible(false);
  BoxOpenLid->SetVisible(true);
  for (Sprite* part : {BoxBackPart, BoxOpenLid, BoxTopPart}) part->Run(Squash());
  ToolCompleteParticle(kBoxLid, kLidBurst);
  Background->After(1, [this] {
    OneWayHand();
    SetBox(Container::kOpened);
  });
}

// Leads the next toy to the box.
void TerraceCleaning::OneWayHand() {
  const std::size_t next = OneWayHandCounter + 1;
  if (next == CartonObject.size() || !CartonObject[OneWayHandCounter]->visible()) return;
  OneWayHandCounter = next;
  LeadHand(CartonObject[next]->position() + Vec2{20, -40}, {284, 216});
}

void TerraceCleaning::PickToy(std::size_t toy) {
  Tap_Sound();
  SetBox(Container::kItemInHand);
  PickedObject = toy;
  // Remembered so that ReleaseItem can fly the toy back if it is let go before reaching the box.
  ToolHomePos = CartonObject[toy]->position();
  CartonObject[toy]->SetVisible(false);
  CarriedObject[toy]->SetPosition(ToolHomePos);
  CarriedObject[toy]->SetVisible(true);
  CarriedObject[toy]->SetZ(11);
}

void TerraceCleaning::DragItem() {
  // Carried 100 above the touch point so the finger doesn't cover it. The drop happens as soon as
  // the toy meets the box front, without waiting for a release.
  CarriedObject[PickedObject]->SetPosition(TouchPos + Vec2{0, 100});
  if (CarriedObject[PickedObject]->Touches(*BoxTopPart)) DropToy();
}

void TerraceCleaning::ReleaseItem() {
  Tool_Return_Sound();
  // Since TouchItems picks toys only in kOpened, PickedObject can't change during the half-second
  // flight, and the callback may still read it.
  SetBox(Container::kMoving);
  CarriedObject[PickedObject]->Run(
      Sequence(MoveTo(0.5F, ToolHomePos, Ease::kBackInOut), Hide(), [this] {
        CartonObject[PickedObject]->SetVisible(true);
        CarriedObject[PickedObject]->SetZ(0);
        SetBox(Container::kOpened);
      }));
}

void TerraceCleaning::DropToy() {
  Intersects_Sound();
  SetBox(Container::kMoving);
  Sprite& toy = *CarriedObject[PickedObject];
  toy.SetZ(1);
  // The toy arcs to the box mouth in 0.5 seconds, then sinks 100 behind the front in 0.3 and is
  // hidden. The box parts squash after the same 0.5 seconds, as it lands.
  toy.Run(
      Sequence(Together(JumpTo(0.5F, {295, 253}, 150), RotateBy(0.5F, 360), ScaleTo(0.5F, 0.8F)),
               MoveTo(0.3F, {295, 153}), Sound("Quilo_drop.mp3"), Hide()));
  for (Sprite* part : {BoxBackPart, BoxOpenLid, BoxTopPart}) part->After(0.5F, Squash());
  ToolCompleteParticle({284, 233}, kLidBurst);

  // The ninth of nine toys brings BoxCount to 9 and makes the box kFull, so the next tap on the
  // lid closes it; before that it returns to kOpened. Either way the change waits 1.7 seconds,
  // well past the 0.8 seconds of falling.
  const bool full = ++BoxCount == std::ssize(CartonObject);
  if (full) TapHand({260, 279}, 1.7F);
  Background->After(1.7F, [this, full] { SetBox(full ? Container::kFull : Container::kOpened); });
}

void TerraceCleaning::CloseBox() {
  SetBox(Container::kMoving);
  Tap_Sound();
  BoxOpenLid->SetVisible(false);
  BoxTopPart->SetVisible(false);
  BoxClosedLid->SetVisible(true);
  BoxBackPart->Run(Squash());
  BoxClosedLid->Run(Sequence(Squash(), [this] { Box_Out(); }));
  ToolCompleteParticle(kBoxLid, kLidBurst);
}

void TerraceCleaning::Box_Out() {
  const auto leave = [this] {
    // Undoes the slide from Box_Come. The front isn't moved, as CloseBox has already hidden it.
    for (Sprite* part : {BoxBackPart, BoxClosedLid, BoxOpenLid}) part->Run(SlideBy(-kWings));
  };
  Background->After(1, Sound("MacroTool_Come.mp3"), leave, Delay(1.1F), [this] {
    // Closing left the lock set for kMoving, so it has to be opened here, or the shovel could not
    // be handled as a tool.
    TouchLock = kOpen;
    ToolCome(kShovel, 0);
    cement_bowl_->Run(SlideTo(kCementBowlPoint));
  });
}

// The tiles

void TerraceCleaning::LoadShovel() {
  Sprite& shovel = PanelTool(kShovel);
  // Set at once, but the shovel is tagged kTaken and offered again only when the dip has finished.
  // The next pick then passes the check in PickTool and takes it in hand.
  ShovelLoaded = true;
  shovel.SetTag(kTaken);
  shovel.Run(Sequence(JumpBy(0.3F, {0, 0}, 20), Shovelling(), ChangePicture("Ter_usetool_6_1.png"),
                      [this] { OfferTool(kShovel); }));
}

void TerraceCleaning::Tool6_Action() {
  const Index hit = FirstHit(cement_layers_, *FingerBox);
  if (!hit) return;
  // Copies the index, because this runs in the middle of the sequence, when hit no longer exists.
  const auto spread = [this, tile = *hit] {
    cement_->SetPosition(kCementPoints[tile] + Vec2{26, -21});
    cement_->Fire();
    cement_layers_[tile]->Run(FadeIn(1));
  };
  ++TaskCount;
  HideRound1(*hit);
  // Cleared for each layer, so the shovel has to be dipped again before the second tile's bed.
  ShovelLoaded = false;
  ToolInHand = false;
  cement_layers_[*hit]->SetTag(kHit);
  PanelTool(kShovel).SetTag(kTaken);
  UseTool(kShovel).Run(Sequence(JumpTo(0.5F, kCementPoints[*hit], 100), spread, Shovelling(),
                                ChangePicture("Ter_usetool_6_2.png"), Praise(ToolRestPos(kBucket)),
                                Delay(0.2F), FlyBack(kShovel, 0.3F, 0.1F),
                                [this] { AfterCement(); }));
}

void TerraceCleaning::AfterCement() {
  // Both sprites go back to their unloaded pictures, since LoadShovel and PickTool changed them.
  // After one layer of two the shovel is pending again; after the second it leaves with the bowl
  // and the first tile comes.
  UseTool(kShovel).SetPicture(UsePicture(kShovel));
  PanelTool(kShovel).SetPicture(PanelPicture(kShovel));
  if (TaskCount < std::ssize(cement_layers_)) return PanelTool(kShovel).SetTag(kPending);
  TaskCount = 0;
  ToolOut(kShovel, 0);
  cement_bowl_->Run(MoveBy(0.5F, {-700, 0}, Ease::kBackIn));
  ToolCome(kFirstTile, 1);
}

void TerraceCleaning::Tool7_Action() {
  if (StrikeIn({413, 116, 100, 40})) LayTile(0, [this] { ToolCome(kSecondTile, 1); });
}

void TerraceCleaning::Tool8_Action() {
  if (!StrikeIn({556, 76, 100, 40})) return;
  // Closing the pop-up raised here is what leads on to the pail, through AfterPopup.
  LayTile(1, Sequence(Delay(1), [this] { appreciation_popup_method(); }));
}

// The carried sprite becomes the floor tile: it changes from the upright picture to the lying one
// and stays, so no ToolOut follows. The caller's action runs last, after the praise.
void TerraceCleaning::LayTile(std::size_t tile, Action then) {
  const auto cover_cement = [this, tile] { cement_layers_[tile]->SetOpacity(0); };
  Sprite& laid = UseTool(ActiveTool);
  laid.Run(Sequence(JumpTo(0.3F, kTilePoints[tile], 10), cover_cement,
                    ChangePicture(UsePicture(ActiveTool)), Delay(0.1F), Praise(kTilePoints[tile]),
                    std::move(then)));
}

// A miss returns false and changes nothing, so the tool stays in hand and can be tried again. A
// hit uses the tool up before the caller starts its animation.
bool TerraceCleaning::StrikeIn(const Rect& zone) {
  if (!FingerBox->Box().Intersects(zone)) return false;
  HideRound1(0);
  Strike(kUsedUp);
  return true;
}

// The bird bath: a pail goes under it, it is emptied, and a pitcher fills it again

void TerraceCleaning::Tool9_Action() {
  if (!StrikeIn({673, 216, 50, 40})) return;
  const auto offer_bath = [this] {
    PanelTool(kBirdBath).SetTag(kPending);
    TapHand({730.449F, 568.9F});
  };
  // The pail shrinks to three quarters and stays below the bath. Offering the bath comes last, so
  // it can't be emptied before the pail is there.
  UseTool(kPail).Run(Sequence(Together(JumpTo(0.3F, kPailPoint, 10), ScaleTo(0.3F, 0.75F)),
                              Delay(0.1F), Praise(kPailPoint), offer_bath));
}

void TerraceCleaning::Tool10_Action() {
  const auto start = [this] {
    water_in_pail_->Run(FadeIn(2));
    dirty_water_->Fire();
  };
  const Action empty = Sequence(
      StartToolSound("A_BucketWater.mp3"), start, Delay(2), [this] { StopAndHide(*dirty_water_); },
      StopToolSound());
  const auto take_pail_away = [this] {
    // The pail and the water in it are separate sprites, so both get the same move to leave as
    // one.
    for (Sprite* part : {&UseTool(kPail), water_in_pail_}) {
      part->Run(MoveBy(0.5F, {-1300, 0}, Ease::kBackIn));
    }
    ToolCome(kPitcher, 1);
  };
  // The panel sprite is swapped for the use sprite, which goes through the pictures: pouring
  // first, then emptied, and filled later by Tool11_Action.
  PanelTool(kBirdBath).SetVisible(false);
  PanelTool(kBirdBath).SetTag(kTapped);
  Sprite& bath = UseTool(kBirdBath);
  bath.SetVisible(true);
  bath.SetPicture("Ter_usetool_10_1.png");
  bath.Run(Sequence(empty, ChangePicture(UsePicture(kBirdBath)), Praise(ToolRestPos(kBirdBath)),
                    Delay(0.1F), Whoosh(), take_pail_away));
}

void TerraceCleaning::Tool11_Action() {
  if (!StrikeIn({698, 551, 100, 40})) return;
  const auto filled = [this] {
    StopAndHide(*fresh_water_);
    UseTool(kBirdBath).SetPicture("Ter_usetool_10_3.png");
  };
  const Action pour = Sequence(
      ChangePicture("Ter_usetool_11_1.png"), StartToolSound("A_BucketWater.mp3"),
      [this] { fresh_water_->Fire(); }, Delay(2), filled, StopToolSound(),
      ChangePicture("Ter_usetool_11_2.png"));
  const auto leave = [this] {
    // Gives the panel sprite the same tilt and picture that the use sprite flew back with, so the
    // pitcher doesn't change its look as it leaves.
    PanelTool(kPitcher).SetRotation(-40);
    PanelTool(kPitcher).SetPicture("Ter_usetool_11_2.png");
    ToolOut(kPitcher, 0);
    ToolCome(kBrush, 1);
  };
  UseTool(kPitcher).Run(Sequence(JumpTo(0.3F, kPitcherPoint, 10), pour, Praise(kPitcherPoint),
                                 Delay(0.1F), RotateTo(0.1F, -40), Delay(0.1F),
                                 FlyBack(kPitcher, 0.3F, 0.1F), leave));
}

// The hole in the wall: the brush paints it over, and the roller smooths both away

void TerraceCleaning::Tool12_Action() {
  if (!FingerBox->Touches(*paint_)) return;
  // Each call that touches the patch adds one step of opacity, so the paint builds up with
  // rubbing. Within kFaint of opaque it counts as done and is set to the full value.
  paint_->SetOpacity(paint_->opacity() + 1);
  PaintStep();
  if (paint_->opacity() >= kOpaque - kFaint) FinishPainting(kOpaque);
}

void TerraceCleaning::Tool13_Action() {
  if (!FingerBox->Touches(*paint_)) return;
  // Paint and stain fade in step, but the paint's opacity alone decides when the roller is
  // finished.
  for (Sprite* layer : {paint_, wall_stain_}) layer->SetOpacity(layer->opacity() - 1);
  PaintStep();
  if (paint_->opacity() <= kFaint) FinishPainting(0);
}

void TerraceCleaning::PaintStep() {
  HideRound1(0);
  ScrubStep({.sound = "AR_color_paint.mp3", .cool_down = 0.86F, .bar_step = 0.398F});
}

void TerraceCleaning::FinishPainting(int opacity) {
  paint_->SetOpacity(opacity);
  ToolCompleteParticle(kPaintPoint);
  // The next number is worked out now and kept in the callback, so a later change of ActiveTool
  // can't affect it. Brush 12 leads to roller 13, and roller 13 to the first lantern, 14.
  FinishScrub([this, next = ActiveTool + 1] { ToolCome(next, 1); });
}

// The lanterns

void TerraceCleaning::Tool14_Action() {
  HangUp([this] { ToolCome(kSecondLantern, 0); });
}

void TerraceCleaning::Tool15_Action() {
  HangUp(Sequence(Delay(0.5F), [this] { ViewCompleteParticle(); }));
}

// Either lantern may go to either place, since the place is chosen by where the finger is. The
// caller's action decides what follows: the second lantern, or the end of the level.
void TerraceCleaning::HangUp(Action then) {
  const Index hit = FirstHit(ToolPlace, *FingerBox);
  if (!hit) return;
  Sprite& place = *ToolPlace[*hit];
  Strike(kUsedUp);
  place.SetTag(kUsedUp);
  Sprite& lantern = UseTool(ActiveTool);
  // The carried lantern hides just as the place's own picture appears at the same point, so it
  // seems to stay hanging there.
  lantern.Run(Sequence(
      JumpTo(0.3F, place.position(), 10), Hide(), [&place] { place.SetVisible(true); },
      Praise(place.position()), std::move(then)));
}

}  // namespace mervaline
