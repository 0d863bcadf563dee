/*
 * Plays the garden level as a chain of tasks, in which the callback at the end of one animation
 * starts the next task. It runs from litter to mowing, raking, bagging, the pipe, washing, bees
 * and plants, then to a second view and back. Touches come in through the tool and item methods,
 * which choose a handler from ActiveTool, BinState, BinPhase and DirtyPlantState. Sprite tags mark
 * which targets are still to be done, while TaskCount and BinCount tell when a step is over. The
 * dustbin comes three times, and BringBin counts the visits, so the order of calls matters.
 */
#include "levels/garden.h"

#include <array>
#include <utility>

namespace mervaline {
namespace {

// The tools, and the tasks that have none.
enum Task {
  // kLitter is 0, which makes the mower 1 and the spade 11. The rows of Tools() follow the same
  // order, so a new tool needs the same place in both.
  kLitter,
  kMower,
  kRake,
  kBag,
  kPipe,
  kBucket,
  kJug,
  kSponge,
  kSpray,
  kCutter,
  kTowel,
  kSpade,
  kDirtyPlants = 20,
  kViewSwitch = 21,
  kNewPlant = 49,
};

// The values of BinPhase: what the dustbin has come for.
enum Visit { kLitterVisit = 1, kGrassVisit, kPlantVisit };

// The tags of a new plant that may be carried, and of Background2 while the view may be switched.
constexpr int kTrimmed = 20;
constexpr int kSwitchArmed = 10;

constexpr auto kLitterPoints = std::to_array<Vec2>({{357.222F, 179.853F},
                                                    {637.667F, 224.508F},
                                                    {443.501F, 204.7F},
                                                    {535.743F, 240.166F},
                                                    {431.803F, 134.623F},
                                                    {490.52F, 160.457F},
                                                    {305.873F, 35.461F},
                                                    {248.056F, 104.169F},
                                                    {614.942F, 106.763F},
                                                    {402.701F, 76.935F}});

struct Tuft {
  Vec2 at;
  int picture;
};
// The order matters: the mower rows below are slices of this list, tufts 0 to 3, 4 to 11 and 12 to
// 14, and within a slice the tufts shrink in list order.
constexpr auto kTufts = std::to_array<Tuft>({{{675.506F, 251.636F}, 1},
                                             {{833.678F, 243.515F}, 2},
                                             {{918.922F, 236.688F}, 3},
                                             {{977.465F, 259.836F}, 4},
                                             {{655, 185.333F}, 4},
                                             {{711.795F, 181.076F}, 3},
                                             {{809.88F, 177.063F}, 2},
                                             {{949.144F, 190.503F}, 1},
                                             {{673.166F, 122}, 2},
                                             {{823.667F, 110.833F}, 1},
                                             {{922.501F, 130}, 3},
                                             {{980.334F, 119.167F}, 4},
                                             {{787.334F, 51.333F}, 4},
                                             {{866.667F, 52.667F}, 3},
                                             {{968.834F, 57.5F}, 2}});

// One pass of the mower. It starts when the mower meets the row's first tuft.
struct MowerRow {
  float seconds;
  std::size_t first_tuft;
  std::size_t tufts;
  float tuft_interval;
  float shrink_seconds;
  // An index into kTufts as a whole, not into the row: in the second row, which starts at 4, the
  // praise appears at tuft 7.
  std::size_t praised_tuft;
  // Set on all clumps when the pass ends, so the cut grass shows up in three stages: 70, 120, then
  // 255.
  int clump_opacity;
};
// Read with MowerPass - 1, like the two arrays below and kMowerRows, so a further pass needs an
// entry in each of the four.
constexpr auto MowerHintPoint =
    std::to_array<Vec2>({{667.06F, 257.02F}, {654.01F, 183.3F}, {786.04F, 47.1F}});
constexpr auto MowerRowStart =
    std::to_array<Vec2>({{456.096F, 288.682F}, {589.759F, 195.699F}, {767.589F, 102.716F}});
constexpr auto MowerRowEnd =
    std::to_array<Vec2>({{1177.527F, 288.682F}, {1177.527F, 195.699F}, {1177.527F, 102.716F}});
// The tufts shrink on a timer that should end before the drive does. In the first row the last of
// 4 tufts starts at 4 x 0.3 = 1.2 seconds and is gone at 1.4, within the 2 seconds of driving.
constexpr auto kMowerRows = std::to_array<MowerRow>({
    {.seconds = 2,
     .first_tuft = 0,
     .tufts = 4,
     .tuft_interval = 0.3F,
     .shrink_seconds = 0.2F,
     .praised_tuft = 1,
     .clump_opacity = 70},
    {.seconds = 2,
     .first_tuft = 4,
     .tufts = 8,
     .tuft_interval = 0.14F,
     .shrink_seconds = 0.19F,
     .praised_tuft = 7,
     .clump_opacity = 120},
    {.seconds = 1.5F,
     .first_tuft = 12,
     .tufts = 3,
     .tuft_interval = 0.2F,
     .shrink_seconds = 0.2F,
     .praised_tuft = 13,
     .clump_opacity = 255},
});

// Clumps 0 to 7 use picture 1, 8 to 15 picture 2 and so on; the 32 points end with picture 4. A
// 33rd point would ask for picture 5.
constexpr int kClumpsPerPicture = 8;
constexpr auto kClumpPoints = std::to_array<Vec2>(
    {{722.33F, 61.44F},  {776.83F, 123.9F},  {840.54F, 173.06F}, {941.87F, 22.53F},
     {924.21F, 83.97F},  {975.64F, 160.77F}, {906.56F, 181.25F}, {835.17F, 44.03F},
     {755.34F, 35.84F},  {727.7F, 111.62F},  {984.09F, 103.42F}, {941.1F, 215.04F},
     {846.68F, 218.11F}, {778.36F, 191.49F}, {869.71F, 109.57F}, {997.13F, 40.96F},
     {678.57F, 115.71F}, {713.88F, 169.98F}, {779.13F, 80.9F},   {822.12F, 122.88F},
     {902.72F, 140.29F}, {875.08F, 39.94F},  {796.02F, 13.31F},  {957.99F, 65.54F},
     {746.89F, 157.7F},  {688.55F, 81.92F},  {832.86F, 88.06F},  {948.01F, 128},
     {866.64F, 154.62F}, {808.3F, 212.99F},  {693.93F, 147.46F}, {799.09F, 164.86F}});

constexpr Vec2 PipePoint{941.88F, 382.226F};
constexpr auto kStainPoints = std::to_array<Vec2>({{335, 133},
                                                   {227, 210},
                                                   {374.6F, 174.08F},
                                                   {287.692F, 86.206F},
                                                   {518, 113},
                                                   {201.493F, 269.353F}});
constexpr auto BeeHome = std::to_array<Vec2>({{93.6F, 395.833F},
                                              {55.938F, 429.362F},
                                              {380.944F, 375.732F},
                                              {439.538F, 306.133F},
                                              {387.494F, 276.594F}});
// Goes with BeeHome by index. The spray stops to the right of the bee and below it, by about 81
// and 69 for the first, which roughly undoes the reach of {-70, 70} in Tools().
constexpr auto SprayPoint = std::to_array<Vec2>({{174.25F, 326.66F},
                                                 {125.12F, 362.5F},
                                                 {466.71F, 311.3F},
                                                 {518.14F, 237.57F},
                                                 {457.5F, 205.82F}});
constexpr auto kPotPoints = std::to_array<Vec2>({{61, 289}, {421.42F, 256}});
constexpr auto kPlantPoints = std::to_array<Vec2>({{56, 292}, {412, 256}});
constexpr Vec2 PlantHome{139.746F, 202.726F};
constexpr Vec2 CutterPoint{81.426F, 159.221F};
constexpr Rect kViewSwitchZone{630, 500, 100, 50};
constexpr auto kDustPoints =
    std::to_array<Vec2>({{132.913F, 425.773F}, {569.944F, 401.406F}, {812.833F, 367.366F}});
constexpr auto HangPoint =
    std::to_array<Vec2>({{276.945F, 381.872F}, {723.205F, 383.302F}, {944.693F, 380.996F}});
constexpr Vec2 kLeftLid{69, 186};

}  // namespace

// Where the parts stand once the bin has arrived, and where the hand taps to have it opened.
// BringBin takes kWings off the back and the closed lid to get their starting points.
struct GardenCleaning::BinPlace {
  Vec2 back;
  Vec2 closed_lid;
  Vec2 open_lid;
  Vec2 top;
  Vec2 hint;
};

// Called from the constructor's initialiser list, before the base class exists, so it must not
// touch any member of the object.
std::span<const OutdoorRoom::Tool> GardenCleaning::Tools() {
  static constexpr auto kTools = std::to_array<Tool>({
      {.rest = {108.509F, 114.213F}, .grip = {0, 100}, .reach = {90, -40}},              // Mower
      {.rest = {59.031F, 127.598F}, .grip = {0, 150}, .reach = {0, -120}},               // Rake
      {.rest = {963, 299.5F}, .grip = {0, 120}, .reach = {0, -30}, .from_right = true},  // Bag
      {.rest = {36.416F, 60.48F}, .grip = {0, 100}, .reach = {0, 70}},                   // Pipe
      {.rest = {733.317F, 163.253F}},                                                    // Bucket
      {.rest = {394.989F, 108.277F}, .grip = {0, 100}, .reach = {0, 70}},                // Jug
      {.rest = {92.252F, 53.213F}, .grip = {0, 80}, .reach = {0, 20}},                   // Sponge
      {.rest = {98.303F, 80.386F}, .grip = {0, 100}, .reach = {-70, 70}},                // Spray
      {.rest = {71.396F, 51.159F}, .grip = {0, 60}, .reach = {20, 10}},                  // Cutter
      {.rest = {102.565F, 141.645F}, .grip = {0, 60}},                                   // Towel
      {.rest = {91.422F, 140.397F}, .grip = {0, 60}, .reach = {0, 10}},                  // Spade
  });
  // The span only points at the table. The table is static, so it is still there after the return.
  return kTools;
}

// The scene

GardenCleaning::GardenCleaning()
    : OutdoorRoom(
          {"GardenCleaning", "GardenCleaningViewEnd", CoinPanal_GardenCleaning, Garden_story},
          "Gar", Tools(),
          {.FixtureTool = kBucket,
           .jug = kJug,
           .sponge = kSponge,
           .pour_from = {666.91F, 297.719F},
           .stream_at = {735.965F, 322.248F},
           .pouring_z = 10,
           .poured_z = 13,
           .dip_at = {739.167F, 228.667F},
           .scrub_hint_from = {733, 234},
           .bar_step = 0.0664F,
           .bucket_leaves_by = -900}) {
  Background = AddSprite("Gc_bg_1.png", {.at = kScreenCentre});
  // The whole screen turns into the shed in one frame: its picture is decoded ahead.
  ShedPicture = director().assets().GetPicture("A_Gar_bg_1.png");
  // Stays invisible until ReturnToGarden, but is in use long before: its tag tells whether the
  // view may be switched, and the timed steps of both view changes run on it.
  Background2 = AddSprite("Gc_bg_2.png", {.at = kScreenCentre, .visible = false});
  WaterPatch = AddSprite("Gar_water_img_use.png", {.at = {755.167F, 405.5F}});
  AddLawn();
  SpongeStain = AddGroup(*this, "Gar_Tool7_dirt_use_%d.png", kStainPoints, {.z = 1});
  AddBees();
  AddNewPlants();
  AddSecondView();
  AddTools();
  AddToolParticles();
  PanelTool(kBag).SetTag(kWaiting);
  CutGrassThumb =
      AddSprite("Gar_cutgrass_thumb.png", {.at = {148.71F, 188.942F}, .z = 11, .visible = false});
  AddWashingThings();
  Hose->SetTag(kWaiting);
  AddPots();
  AddDustbin();
  AddLitter();
  FingerBox = AddContactBox(1);
  PlantBox = AddContactBox(1);
  AddFurniture();
  FlashLayer =
      AddSprite("white_bg 2.png", {.at = kScreenCentre, .scale = 3, .opacity = 0, .global_z = 5});
  // Starts the play, so it comes last: it moves the parts that AddDustbin made.
  DustBin_Come();
}

void GardenCleaning::AddLawn() {
  for (const Tuft& tuft : kTufts) {
    GrassTuft.push_back(
        AddSprite(Numbered("GC_grass_use_%d.png", tuft.picture), {.at = tuft.at, .z = 1}));
  }
  for (int i = 0; const Vec2 point : kClumpPoints) {
    GrassClump.push_back(
        AddSprite(Numbered("Gar_cut_grass_use_%d.png", 1 + i++ / kClumpsPerPicture),
                  {.at = point, .z = 2, .opacity = 0}));
  }
}

void GardenCleaning::AddBees() {
  Bee = AddGroup(*this, "Gar_bee_use_%d.png", BeeHome, {.z = 2});
  for (Sprite* bee : Bee) {
    // Every bee draws its own timing and first direction, so the bees don't pulse and drift in
    // step.
    const float swell = director().random().Real(0.14F, 0.18F);
    const float shrink = director().random().Real(0.14F, 0.18F);
    const Wander way = SystemRandomBit() ? Wander::kRightFirst : Wander::kUpFirst;
    bee->Run(Forever(ScaleTo(swell, 1.07F), ScaleTo(shrink, 1)));
    bee->Run(Wandering(bee->position(), way, 2, 3));
  }
}

// Beating wings and a buzz. The garden's bees go without them at present.
void GardenCleaning::Bee_Animation(Node& bee) {
  bee.Run(Flapping());
  // exchange returns the old value and leaves true behind, so the first bee starts the sound loop
  // and later ones add none.
  if (!std::exchange(bees_buzz_, true)) Background->Run(Forever(Sound("HS_Fly_Bee.mp3")));
}

void GardenCleaning::AddNewPlants() {
  for (std::size_t i = 0; i < kPlantPoints.size(); ++i) {
    // The new plants all wait at the same point, 500 to the left of PlantHome at x = -360.254, and
    // HeldPlant tells which one comes in. The covers already lie at PlantHome, unseen until
    // Tool9_Action unwraps the plant.
    NewPlant.push_back(AddSprite("Gar_Plant_1.png", {.at = PlantHome - Vec2{500, 0}, .z = 2}));
    PlantCover.push_back(
        AddSprite("Gar_openside_cover.png", {.at = PlantHome, .z = 3, .visible = false}));
  }
}

void GardenCleaning::AddSecondView() {
  DustSpot = AddGroup(*this, "A_dust_use_%d.png", kDustPoints, {.z = 1, .opacity = 0});
  DustParticle = AddStoppedParticles(*this, "A_dirtDust.plist", {.at = ParkPos, .z = 1});
  // Targets as well as pictures: Tool11_Action looks for contact with these while they are
  // invisible, then shows the one that was met.
  HungTool = AddGroup(*this, "Gar_usetool_11.png", HangPoint, {.z = 1, .visible = false});
}

void GardenCleaning::AddToolParticles() {
  GrassParticle = UseTool(kMower).AddParticles(
      "DravGrassParticle2_v4.plist",
      {.at = {236.425F, 141.3126F}, .rotation = 120, .visible = false});
  // The emitter never runs out. StartMowing and FinishMowing merely show and hide it, so it serves
  // all three passes.
  GrassParticle->SetDuration(ParticleSystem::kEndless);
  SprayParticle =
      AddStoppedParticles(UseTool(kSpray), "A_sprayParticle.plist",
                          {.at = {36.63F, 135.72F}, .visible = false}, ParticleSystem::kEndless);
}

void GardenCleaning::AddPots() {
  for (std::size_t i = 0; i < kPotPoints.size(); ++i) {
    const int number = static_cast<int>(i) + 1;
    Pot.push_back(AddSprite(Numbered("Gar_port_%d.png", number), {.at = kPotPoints[i], .z = 1}));
    DirtyPlant.push_back(
        AddSprite(Numbered("Gar_dirty_plant_%d.png", number), {.at = kPlantPoints[i], .z = 1}));
    PottedPlant.push_back(
        AddSprite("Gar_panel_tool_9_1.png", {.at = kPlantPoints[i], .z = 1, .visible = false}));
  }
}

// Each visit puts the parts in their places.
void GardenCleaning::AddDustbin() {
  BinBackPart = AddSprite("str_dustbin_backpart.png", {.z = 1});
  BinClosedLid = AddSprite("str_dustbin_close.png", {.z = 1});
  BinOpenLid = AddSprite("str_dustbin_open.png", {.z = 1});
  BinTopPart = AddSprite("str_dustbin_toppart.png", {.z = 1});
}

void GardenCleaning::AddLitter() {
  GardenObject = AddGroup(*this, "Gc_obj_%d_use.png", kLitterPoints, {.z = 2});
  for (int number = 1; Sprite * piece : GardenObject) {
    // The shadow is a child of its piece and would follow it into the air, which is why PickLitter
    // hides it and ReturnLitter shows it again.
    const Vec2 middle{piece->size().width / 2, piece->size().height / 2};
    GardenObjectShadow.push_back(
        piece->AddSprite(Numbered("Gc_obj_%d_shadow.png", number++), {.at = middle, .z = -1}));
  }
}

// Hints

void GardenCleaning::HintAt(int task) {
  switch (task) {
    case kLitter:
      if (const Index piece = FirstWhere(GardenObject, IsPending)) {
        LeadHand(kLitterPoints[*piece], {79.06F, 182.27F});
      }
      break;
    case kMower:
      // Pass 0 means the mower has not arrived, and would give index -1.
      if (MowerPass > 0) LeadHand(ToolRestPos(kMower), MowerHintPoint[MowerPass - 1]);
      break;
    case kRake: LeadHandToFirst(kRake, GrassClump); break;
    case kBag: LeadHand(ToolRestPos(kBag), {79.83F, 177.15F}); break;
    case kPipe: LeadHand(ToolRestPos(kPipe), PipePoint); break;
    case kJug:
    case kSponge: HintAtWashing(task); break;
    case kSpray:
      if (const Index bee = FirstWhere(Bee, IsPending)) {
        LeadHand(ToolRestPos(kSpray), BeeHome[*bee]);
      }
      break;
    case kDirtyPlants:
      if (const Index plant = FirstWhere(DirtyPlant, IsPending)) {
        LeadHand(DirtyPlant[*plant]->position(), {848.22F, 206.85F});
      }
      break;
    case kCutter: HintAtNewPlant(); break;
    case kViewSwitch:
      // The hint is also the key: TouchTools ignores the zone until this tag is set, so the view
      // can't be switched before the hand has been shown.
      Background2->SetTag(kSwitchArmed);
      TapHand({694.675F, 514});
      break;
    case kTowel: LeadHandToFirst(kTowel, DustSpot, IsDirty); break;
    case kSpade: LeadHandToFirst(kSpade, HungTool); break;
    default: break;
  }
}

void GardenCleaning::MarkTargets(int task) {
  if (task == kLitter) {
    RingPending(GardenObject, kLitterPoints);
  } else if (task == kSponge) {
    MarkStains();
  } else if (task == kSpray) {
    if (const Index bee = FirstWhere(Bee, IsPending)) ShowRing(*bee, BeeHome[*bee]);
  }
}

// Touches

void GardenCleaning::ToolArrived(int n) {
  if (n == kMower) MowerPass = 1;
  // The bag's turn comes later, with the dustbin.
  if (n != kBag) OutdoorRoom::ToolArrived(n);
}

void GardenCleaning::TouchTools() {
  OutdoorRoom::TouchTools();
  // HeldPlant is used here as an index even after the last plant is potted, so it must stay in
  // range. AfterPotting keeps to that by leaving it on the last plant.
  const Sprite& plant = *NewPlant[HeldPlant];
  if (plant.tag() == kTrimmed && plant.Contains(TouchPos)) PickNewPlant();
  if (Background2->tag() == kSwitchArmed && kViewSwitchZone.Contains(TouchPos)) SwitchView();
}

void GardenCleaning::PickTool(int n) {
  CoolDownNode->Run(Delay(0.5F));
  TakeInHand(n);
  if (n == kRake) UseTool(n).Run(Forever(RotateBy(0.1F, 5), RotateBy(0.1F, -5)));
  if (n == kTowel) Enter_Progress_Bar();
  if (n == kSpray) {
    SpraySoundId = LoopSound("Quilo_spray.mp3");
    SprayParticle->SetVisible(true);
    SprayParticle->Fire();
  }
}

void GardenCleaning::DragTool() {
  if (ActiveTool == kNewPlant) return Tool_Plant_Action();
  // The mower widens the box, and every later tool keeps it that wide.
  if (ActiveTool == kMower) FingerBox->SetScale({4, 2});
  OutdoorRoom::DragTool();
}

void GardenCleaning::UseActiveTool() {
  switch (ActiveTool) {
    case kMower: return Tool1_Action();
    case kRake: return Tool2_Action();
    case kBag: return Tool3_Action();
    case kPipe: return Tool4_Action();
    case kJug: return Tool6_Action();
    case kSponge: return SoapApplied ? Tool7_Action() : Tool7_Soap_apply_Action();
    case kSpray: return Tool8_Action();
    case kCutter: return Tool9_Action();
    case kTowel: return Tool10_Action();
    case kSpade: return Tool11_Action();
    default: return;
  }
}

void GardenCleaning::ReleaseTool() {
  if (ActiveTool == kNewPlant) {
    // The plant keeps its kTrimmed tag, so it can be caught on the way home. PickNewPlant then
    // stops this sequence, and the hint at its end with it.
    return NewPlant[HeldPlant]->Run(
        Sequence(Whoosh(), MoveTo(0.2F, PlantHome), [this] { ShowHandHint(kCutter); }));
  }
  if (ActiveTool == kSpray) StopSpraying();
  if (ActiveTool == kTowel) StopAndHide(*DustParticle);
  OutdoorRoom::ReleaseTool();
}

void GardenCleaning::TouchItems() {
  // While the bin is kMoving none of the bin branches match, so a tap can't open or close it
  // twice. On the plant visit the third test fails by its phase, and the dirty plants get their
  // turn.
  if (BinState == Container::kClosed && BinClosedLid->Contains(TouchPos)) {
    OpenBin();
  } else if (BinState == Container::kFull && BinOpenLid->Contains(TouchPos)) {
    CloseBin();
  } else if (BinState == Container::kOpened && BinPhase == kLitterVisit) {
    if (const Index piece = FirstUnderFinger(GardenObject)) PickLitter(*piece);
  } else if (DirtyPlantState == Carrying::kPossible) {
    if (const Index plant = FirstUnderFinger(DirtyPlant)) PickDirtyPlant(*plant);
  }
}

void GardenCleaning::DragItem() {
  if (BinState == Container::kItemInHand) {
    GardenObject[PickIndex]->SetPosition(TouchPos + Vec2{0, 120});
    // DropLitter sets kMoving, so a further drag no longer comes in here and one piece isn't
    // counted twice.
    if (GardenObject[PickIndex]->Touches(*BinOpenLid)) DropLitter();
  } else if (DirtyPlantState == Carrying::kUnderWay) {
    DirtyPlant[DirtyPlantIndex]->SetPosition(TouchPos);
    if (DirtyPlant[DirtyPlantIndex]->Touches(*BinBackPart)) DropDirtyPlant();
  }
}

void GardenCleaning::ReleaseItem() {
  HideAllArrow();
  HideAllRound1();
  // What isn't litter is taken for a dirty plant, so this method may be called only with one of
  // the two in hand.
  BinState == Container::kItemInHand ? ReturnLitter() : ReturnDirtyPlant();
}

void GardenCleaning::AfterPopup() {
  // The count of closed popups picks the next task. Adding or removing a popup earlier in the
  // level would shift the tasks after it.
  if (PopupHideCount == 1) ToolCome(kPipe, 1);
  if (PopupHideCount == 2) ToolCome(kSpray, 1);
  if (PopupHideCount == 3) ShowHandHint(kViewSwitch);
}

// The dustbin

void GardenCleaning::DustBin_Come() {
  BringBin({.back = {75, 111},
            .closed_lid = {74, 179},
            .open_lid = {44, 252},
            .top = {75, 111},
            .hint = kLeftLid});
}

void GardenCleaning::Dustbin_Come_Plant() {
  BringBin({.back = {845, 145},
            .closed_lid = {848, 210},
            .open_lid = {818, 278},
            .top = {846, 145},
            .hint = {849, 220}});
}

void GardenCleaning::BringBin(const BinPlace& place) {
  // The visit isn't passed in but counted: the first call is for litter, the second for grass, the
  // third for plants. A call out of turn would make InviteToBin offer the wrong task.
  ++BinPhase;
  BinCount = 0;
  BinBackPart->SetPosition(place.back - kWings);
  BinClosedLid->SetPosition(place.closed_lid - kWings);
  BinOpenLid->SetPosition(place.open_lid);
  BinTopPart->SetPosition(place.top);
  for (Sprite* part : {BinOpenLid, BinTopPart}) part->SetVisible(false);
  for (Sprite* part : {BinBackPart, BinClosedLid}) part->Run(SlideBy(kWings));
  Background->After(1.2F, [this] { SetBin(Container::kClosed); });
  TapHand(place.hint, 1);
}

void GardenCleaning::SetBin(Container state) {
  // The state and the touch lock change together here. Setting BinState by itself would leave
  // touches locked, or let through, for the state before.
  BinState = state;
  TouchLock = LockWhile(state);
}

void GardenCleaning::OpenBin() {
  Tap_Sound();
  SetBin(Container::kMoving);
  BinClosedLid->SetVisible(false);
  for (Sprite* part : {BinOpenLid, BinTopPart, BinBackPart}) {
    part->SetVisible(true);
    part->Run(Squash());
  }
  ToolCompleteParticle(BinClosedLid->position(), kLidBurst);
  Background->After(1, [this] { InviteToBin(); });
}

// Also runs when a piece of litter or a dirty plant has flown back, which puts the lock, the state
// and the hint back to where they were before the pick.
void GardenCleaning::InviteToBin() {
  SetBin(Container::kOpened);
  if (BinPhase == kLitterVisit) {
    ShowHandHint(kLitter);
    show_arrow_indication(kLitter);
  } else if (BinPhase == kGrassVisit) {
    OfferTool(kBag);
  } else {
    DirtyPlantState = Carrying::kPossible;
    ShowHandHint(kDirtyPlants);
  }
}

void GardenCleaning::AskToCloseBin(Vec2 hint_at) {
  SetBin(Container::kFull);
  TapHand(hint_at);
}

void GardenCleaning::CloseBin() {
  Tap_Sound();
  SetBin(Container::kMoving);
  // BinTopPart needs no hiding here: DropLitter, EmptyBag and DropDirtyPlant have hidden it before
  // the bin counts as full.
  BinOpenLid->SetVisible(false);
  BinClosedLid->SetVisible(true);
  for (Sprite* part : {BinBackPart, BinClosedLid, BinOpenLid}) part->Run(Squash());
  ToolCompleteParticle(BinClosedLid->position(), kLidBurst);
  Background->After(1, [this] { BinPhase == kPlantVisit ? Dustbin_Out_Plant() : DustBin_Out(); });
}

void GardenCleaning::DustBin_Out() {
  for (Sprite* part : {BinBackPart, BinClosedLid, BinOpenLid}) part->Run(SlideBy(-kWings));
  Background->After(1.1F, [this] {
    if (BinPhase == kLitterVisit) return ToolCome(kMower, 0);
    TouchLock = kOpen;
    appreciation_popup_method();
  });
}

void GardenCleaning::Dustbin_Out_Plant() {
  for (Sprite* part : {BinBackPart, BinClosedLid, BinOpenLid, BinTopPart}) {
    part->Run(SlideBy(kWings));
  }
  Background->After(1.1F, [this] { BringNewPlant(); });
}

// The litter

void GardenCleaning::PickLitter(std::size_t piece) {
  Tap_Sound();
  PickIndex = piece;
  SetBin(Container::kItemInHand);
  HideRound1(piece);
  GardenObjectShadow[piece]->SetVisible(false);
  GardenObject[piece]->SetZ(10);
}

void GardenCleaning::DropLitter() {
  const auto landed = [this] {
    BinTopPart->SetVisible(false);
    // BinCount went up at the drop, so when the tenth piece lands it is 10 and the bin asks to be
    // closed.
    if (BinCount >= std::ssize(GardenObject)) return AskToCloseBin(kLeftLid);
    SetBin(Container::kOpened);
    ShowHandHint(kLitter);
  };
  Intersects_Sound();
  SetBin(Container::kMoving);
  ++BinCount;
  BinTopPart->SetVisible(true);
  // At z 2 the front of the bin covers the piece at z 1, so it seems to fall inside. The piece
  // drops 200 in half a second and is hidden at the bottom.
  BinTopPart->SetZ(2);
  Sprite& piece = *GardenObject[PickIndex];
  piece.SetTag(kHit);
  piece.SetZ(1);
  piece.SetPosition({81, 231});
  piece.Run(Sequence(Together(MoveTo(0.5F, {81, 31}), RotateBy(0.5F, 360)), Hide(), landed));
  ToolCompleteParticle(BinBackPart->position(), kLidBurst);
}

void GardenCleaning::ReturnLitter() {
  const auto landed = [this] {
    GardenObject[PickIndex]->SetZ(1);
    GardenObjectShadow[PickIndex]->SetVisible(true);
    InviteToBin();
  };
  Tool_Return_Sound();
  SetBin(Container::kMoving);
  GardenObject[PickIndex]->Run(
      Sequence(MoveTo(0.5F, kLitterPoints[PickIndex], Ease::kBackInOut), landed));
}

// The mower

void GardenCleaning::Tool1_Action() {
  if (MowerPass == 0) return;
  const int pass = MowerPass - 1;
  const MowerRow& row = kMowerRows[pass];
  // Only the row's first tuft is tested. The rest of the pass runs by time, so the player has to
  // begin at the left end of the row.
  Sprite& tuft = *GrassTuft[row.first_tuft];
  if (!FingerBox->Touches(tuft)) return;
  Strike(kHit);
  tuft.SetTag(kHit);
  const Action drive = Sequence(
      StartToolSound("RoadRollerSound.mp3"), [this] { StartMowing(); },
      MoveTo(row.seconds, MowerRowEnd[pass]), StopToolSound());
  UseTool(kMower).Run(Sequence(JumpTo(0.3F, MowerRowStart[pass], 20), drive,
                               Praise(kTufts[row.praised_tuft].at), [this] { FinishMowing(); }));
}

void GardenCleaning::StartMowing() {
  const MowerRow& row = kMowerRows[MowerPass - 1];
  // Adding before use makes the first tuft wait one interval too, while the mower is on its way to
  // it. In the second row the tufts start at 0.14, 0.28 and so on up to 1.12 seconds.
  float delay = 0;
  for (Sprite* tuft : std::span(GrassTuft).subspan(row.first_tuft, row.tufts)) {
    delay += row.tuft_interval;
    tuft->After(delay, ScaleTo(row.shrink_seconds, 0, Ease::kBackOut));
  }
  GrassParticle->SetVisible(true);
}

void GardenCleaning::FinishMowing() {
  GrassParticle->SetVisible(false);
  // Must read the row before MowerPass goes up, or it would take the next row's opacity.
  for (Sprite* clump : GrassClump) clump->SetOpacity(kMowerRows[MowerPass - 1].clump_opacity);
  if (MowerPass == std::ssize(kMowerRows)) {
    ToolCome(kRake, 0);
    return ToolCome(kBag, 1);
  }
  ++MowerPass;
  PanelTool(kMower).SetVisible(true);
  OfferTool(kMower);
}

// The rake and the grass bag

void GardenCleaning::Tool2_Action() {
  const Index hit = FirstHit(GrassClump, *FingerBox);
  if (!hit) return;
  ++TaskCount;
  // The background doubles as the cool-down of the sound.
  if (!Background->IsBusy()) {
    PlaySound("DT_Dustbin_Catch.mp3");
    Background->Run(Delay(0.76F));
  }
  const auto landed = [this] {
    if (TaskCount >= std::ssize(GrassClump)) FinishRaking();
  };
  Sprite& clump = *GrassClump[*hit];
  clump.SetTag(kTaken);
  clump.Run(Sequence(Together(JumpTo(0.3F, {965.334F, 279.333F}, 20), RotateTo(0.3F, 70)), landed));
}

void GardenCleaning::FinishRaking() {
  const auto fill_bag = [this] {
    for (Sprite* clump : GrassClump) clump->SetVisible(false);
    // Both sprites of the bag change, so it looks the same on the panel and in the hand. EmptyBag
    // and Tool3_Action change them back one at a time.
    for (Sprite* bag : {&PanelTool(kBag), &UseTool(kBag)}) bag->SetPicture("Gar_usetool_3_1.png");
    ToolOut(kRake, 0);
  };
  PanelTool(kRake).SetTag(kTaken);
  ToolInHand = false;
  // Clumps are counted at contact, and a few may be in the air at once. If the 31st lands after
  // the 32nd was met, it already finds 32 and ends the raking; with the count back at 0, the 32nd
  // lands without ending it again.
  TaskCount = 0;
  ToolCompleteParticle({800.5F, 134.5F});
  UseTool(kRake).Run(
      Sequence(FlyBack(kRake, 0.3F, 0.2F), fill_bag, Delay(1), [this] { DustBin_Come(); }));
}

void GardenCleaning::Tool3_Action() {
  if (!UseTool(kBag).Touches(*BinOpenLid)) return;
  const auto leave = [this] {
    PanelTool(kBag).SetPicture(UsePicture(kBag));
    ToolOut(kBag, 0);
    AskToCloseBin(kLeftLid);
  };
  Strike(kUsedUp);
  // The Delay of 1 second covers the fall in EmptyBag, so the bin is kOpened again before leave
  // sets kFull. The other way round, the landing would undo kFull and the lid could not be closed.
  UseTool(kBag).Run(Sequence(
      MoveTo(0.3F, {95, 222}), Squash(), [this] { EmptyBag(); }, Delay(1),
      Praise(BinClosedLid->position()), FlyBack(kBag, 0.3F, 0.2F), leave));
}

void GardenCleaning::EmptyBag() {
  const auto landed = [this] {
    BinTopPart->SetVisible(false);
    BinTopPart->SetZ(2);
    SetBin(Container::kOpened);
  };
  Intersects_Sound();
  UseTool(kBag).SetPicture(UsePicture(kBag));
  SetBin(Container::kMoving);
  BinTopPart->SetVisible(true);
  BinTopPart->SetZ(13);
  CutGrassThumb->SetVisible(true);
  CutGrassThumb->SetZ(12);
  CutGrassThumb->SetPosition({92, 210});
  CutGrassThumb->Run(Sequence(Together(MoveTo(1, {92, 83}), RotateBy(1, 360)), Hide(), landed));
}

// The pipe and the sponge

void GardenCleaning::Tool4_Action() {
  if (!FingerBox->Touches(*WaterPatch)) return;
  // Five beats of 0.4 seconds make 2 seconds, as long as the patch takes to fade.
  const Action pump = Sequence(
      StartToolSound("HV_pipe_water.mp3"), [this] { WaterPatch->Run(FadeOut(2)); },
      Repeat(5, Sequence(ScaleTo(0.2F, 1.02F), ScaleTo(0.2F, 1))), StopToolSound());
  const auto leave = [this] {
    ToolOut(kPipe, 0);
    ToolCome(kBucket, 1);
    ToolCome(kJug, 2);
  };
  Strike(kUsedUp);
  UseTool(kPipe).Run(Sequence(JumpTo(0.3F, PipePoint, 20), Delay(0.1F), pump,
                              Praise(WaterPatch->position()), FlyBack(kPipe, 0.3F, 0.2F), leave));
}

// Here the whole sponge scrubs, not the FingerBox.
void GardenCleaning::Tool7_Action() { ScrubWithSponge(UseTool(kSponge)); }

// The bees

void GardenCleaning::Tool8_Action() {
  const Index hit = FirstHit(Bee, *FingerBox);
  if (!hit) return;
  Sprite& bee = *Bee[*hit];
  // The captured bee is the sprite, not a local copy, so the reference holds after this method
  // returns. The bee takes 0.5 seconds to drop 600, and the Delay after chase_off waits that long
  // before the praise.
  const auto chase_off = [this, &bee] {
    bee.Run(Sequence(Sound("Geams_Kill.mp3"), MoveBy(0.5F, {0, -600})));
    StopSpraying();
  };
  HideRound1(*hit);
  Strike(kHit);
  StunBee(bee);
  UseTool(kSpray).Run(Sequence(MoveTo(0.3F, SprayPoint[*hit]), Delay(1), chase_off, Delay(0.5F),
                               Praise(BeeHome[*hit]), FlyBack(kSpray, 0.3F, 0.1F),
                               [this] { AfterBee(); }));
}

// Called when the bee leaves and also when the player lets go of the spray, so the sound loop ends
// either way.
void GardenCleaning::StopSpraying() {
  StopAndHide(*SprayParticle);
  StopSound(SpraySoundId);
}

void GardenCleaning::AfterBee() {
  if (TaskCount < std::ssize(Bee)) return OfferTool(kSpray);
  TaskCount = 0;
  ToolOut(kSpray, 0);
  Background->After(1, [this] { Dustbin_Come_Plant(); });
}

// The dirty plants

void GardenCleaning::PickDirtyPlant(std::size_t plant) {
  Tap_Sound();
  // BinState stays kOpened while a plant is carried, so the lock is set by hand here instead of
  // through SetBin. ToolHomePos keeps the way back for ReturnDirtyPlant.
  TouchLock = kInHand;
  DirtyPlantState = Carrying::kUnderWay;
  DirtyPlantIndex = plant;
  ToolHomePos = DirtyPlant[plant]->position();
  DirtyPlant[plant]->SetZ(10);
}

void GardenCleaning::DropDirtyPlant() {
  DirtyPlantState = Carrying::kNotNow;
  TouchLock = kBusy;
  Intersects_Sound();
  // Above the plant's z of 10, so the plant comes down behind the front of the bin.
  BinTopPart->SetZ(20);
  for (Sprite* part : {BinBackPart, BinClosedLid, BinOpenLid, BinTopPart}) {
    part->After(0.5F, Squash());
  }

  Sprite& plant = *DirtyPlant[DirtyPlantIndex];
  const Vec2 bin = BinBackPart->position();
  plant.SetTag(kTaken);
  plant.Run(Sequence(
      Together(JumpTo(0.5F, bin + Vec2{0, 10}, 100), RotateBy(0.5F, 360)),
      [&plant] { plant.SetZ(1); }, MoveTo(0.5F, bin - Vec2{0, 20}), Hide()));
  ToolCompleteParticle({842.08F, 221.18F});

  ++BinCount;
  // One second is the jump and the sinking together. After the first of two plants BinCount is 1
  // and the next may be picked; after the second the bin is to be closed.
  Background->After(1, [this] {
    TouchLock = kOpen;
    if (BinCount < std::ssize(DirtyPlant)) {
      DirtyPlantState = Carrying::kPossible;
    } else {
      BinTopPart->SetVisible(false);
      AskToCloseBin({832.1F, 267.26F});
    }
  });
}

void GardenCleaning::ReturnDirtyPlant() {
  // On its way back the plant must not follow the next touch.
  DirtyPlantState = Carrying::kNotNow;
  TouchLock = kBusy;
  Sprite& plant = *DirtyPlant[DirtyPlantIndex];
  plant.Run(Sequence(MoveTo(0.5F, ToolHomePos, Ease::kBackInOut), [this, &plant] {
    plant.SetZ(1);
    InviteToBin();
  }));
}

// The new plants

void GardenCleaning::BringNewPlant() {
  // The cutter is used once for each plant, so both of its sprites are made pending again before
  // it comes back.
  PanelTool(kCutter).SetTag(kPending);
  UseTool(kCutter).SetTag(kPending);
  ToolCome(kCutter, 0);
  NewPlant[HeldPlant]->Run(Sequence(Whoosh(), SlideTo(PlantHome)));
}

void GardenCleaning::HintAtNewPlant() {
  const Sprite& plant = *NewPlant[HeldPlant];
  const Index pot = FirstWhere(PottedPlant, IsPending);
  if (IsPending(plant)) LeadHand(ToolRestPos(kCutter), PlantHome);
  if (plant.tag() == kTrimmed && pot) LeadHand(PlantHome, kPlantPoints[*pot]);
}

// Only the plant that has come: one that was trimmed off the screen could never be picked.
void GardenCleaning::Tool9_Action() {
  Sprite& plant = *NewPlant[HeldPlant];
  if (!FingerBox->Touches(plant)) return;
  const auto unwrap = [this, &plant] {
    plant.SetPicture("Gar_Plant_3.png");
    PlantCover[HeldPlant]->SetVisible(true);
    PlantCover[HeldPlant]->Run(Sequence(Sound("DT_Dustbin_Catch.mp3"), MoveBy(0.5F, {0, -300})));
  };
  const Action cut = Sequence(
      Sound("CutterWhat.mp3"), MoveBy(0.5F, {0, -100}),
      [&plant] { plant.SetPicture("Gar_Plant_2.png"); }, Delay(0.1F), unwrap, Praise(PlantHome),
      Delay(0.1F));
  // The tag turns to kTrimmed only when the cutter has been sent out. Until then TouchTools won't
  // let the plant be picked, so it can't be dragged off in the middle of the cut.
  const auto offer_plant = [this, &plant] {
    plant.SetTag(kTrimmed);
    ShowHandHint(kCutter);
  };
  Strike(kHit);
  ++TaskCount;
  plant.SetTag(kHit);
  UseTool(kCutter).Run(Sequence(
      MoveTo(0.3F, CutterPoint), cut, FlyBack(kCutter, 0.3F, 0.1F), [this] { ToolOut(kCutter, 0); },
      Delay(0.5F), offer_plant));
}

void GardenCleaning::PickNewPlant() {
  Tap_Sound();
  // The plant isn't a tool of the panel, but these two lines send later drags to Tool_Plant_Action
  // and the release to the branch for kNewPlant.
  ToolInHand = true;
  ActiveTool = kNewPlant;
  // It may be on its way back from the last try.
  NewPlant[HeldPlant]->StopAllActions();
}

void GardenCleaning::Tool_Plant_Action() {
  Sprite& plant = *NewPlant[HeldPlant];
  plant.SetPosition(TouchPos + Vec2{0, 100});
  PlantBox->SetPosition(plant.position());
  const Index hit = FirstHit(PottedPlant, *PlantBox);
  if (!hit) return;
  Sprite& pot = *PottedPlant[*hit];
  ToolInHand = false;
  ++TaskCount;
  Intersects_Sound();
  plant.SetTag(kTaken);
  pot.SetTag(kHit);
  plant.Run(Sequence(
      MoveTo(0.3F, pot.position()), Delay(0.1F), [&pot] { pot.SetVisible(true); }, Hide(),
      Praise(pot.position()), Delay(0.1F), [this] { AfterPotting(); }));
}

void GardenCleaning::AfterPotting() {
  if (HeldPlant + 1 == NewPlant.size()) {
    return Background->After(1, [this] { appreciation_popup_method(); });
  }
  ++HeldPlant;
  BringNewPlant();
}

// The second view

void GardenCleaning::SwitchView() {
  Tap_Sound();
  // Disarms the zone, so a second tap doesn't start the change again.
  Background2->SetTag(kTapped);
  Flash(0);
  // The flash takes 0.5 seconds to turn white and stays so for another 0.5, so the swap at 0.7
  // can't be seen.
  Background2->After(0.7F, [this] {
    Background->SetPicture("A_Gar_bg_1.png");
    for (Sprite* spot : DustSpot) spot->SetOpacity(kOpaque);
    ShowPots(false);
    // Cutting and potting have raised the count, and the tasks of the second view start from zero.
    TaskCount = 0;
    ToolCome(kTowel, 1);
  });
}

void GardenCleaning::Flash(float delay) {
  FlashLayer->After(delay, FadeIn(0.5F), Delay(0.5F), FadeOut(0.5F));
}

void GardenCleaning::ShowPots(bool shown) {
  for (Sprite* pot : Pot) pot->SetVisible(shown);
  for (Sprite* plant : PottedPlant) plant->SetVisible(shown);
}

void GardenCleaning::Tool10_Action() {
  constexpr Scrub kWipe{.sound = "towel.mp3", .cool_down = 0.63F, .bar_step = 0.132F};
  DustParticle->SetPosition(UseTool(kTowel).position());
  if (!RubSpots(*FingerBox, DustSpot, kWipe, *DustParticle)) return;
  FinishScrub([this] { ToolCome(kSpade, 1); });
}

void GardenCleaning::Tool11_Action() {
  const Index hit = FirstHit(HungTool, *FingerBox);
  if (!hit) return;
  Sprite& hung = *HungTool[*hit];
  Strike(kHit);
  ++TaskCount;
  hung.SetTag(kHit);
  UseTool(kSpade).Run(Sequence(
      MoveTo(0.3F, hung.position()), Hide(), [&hung] { hung.SetVisible(true); }, StopToolSound(),
      Praise(hung.position()), [this] { AfterHanging(); }));
}

void GardenCleaning::AfterHanging() {
  // One panel sprite stands for all three tools to hang. It is made visible and pending again and
  // put a kWings away from its rest, so it can come in afresh until TaskCount reaches 3.
  Sprite& next = PanelTool(kSpade);
  next.SetVisible(true);
  next.SetTag(kPending);
  next.SetPosition(ToolRestPos(kSpade) - kWings);
  TaskCount < std::ssize(HungTool) ? ToolCome(kSpade, 0) : ReturnToGarden();
}

void GardenCleaning::ReturnToGarden() {
  const auto switch_back = [this] {
    for (Sprite* hung : HungTool) hung->SetVisible(false);
    Background->SetPicture("Gc_bg_1.png");
    Background2->SetVisible(true);
    ShowPots(true);
  };
  Flash(1);
  // Flash(1) is white from 1.5 to 2 seconds, so the swap at 1.7 is hidden. The level ends at 2.2,
  // while the white is still fading.
  Background2->After(1.7F, switch_back, Delay(0.5F), [this] { ViewCompleteParticle(); });
}

}  // namespace mervaline
