/*
 * Describes a whole level as data and hands it to the base class. The constructor makes the
 * sprites, then registers thirteen numbered tasks and two view changes; a task names its tool or
 * items, what they act on, how they move and what follows. Control passes along through the .then
 * actions, and callbacks reach matching sprites in parallel groups through one shared index. The
 * inside of the fridge is made at the start, out of sight, and a flash covers the moment it
 * appears and the moment it goes.
 */
#include "levels/kitchen.h"

namespace mervaline {
namespace {

// Spot i and bubble i in the next table belong together, ten of each: SprayDirt uses the number of
// the dirt it hit to pick the bubble. Add, drop or reorder points in both tables alike.
constexpr Points kKitchenDirt = {{100.56F, 393.22F}, {228.75F, 375.81F}, {280.18F, 456.71F},
                                 {387.65F, 473.09F}, {373.06F, 369.67F}, {475.15F, 447.49F},
                                 {578.78F, 483.33F}, {677.81F, 448.51F}, {808.30F, 448.51F},
                                 {700.07F, 325.63F}};
constexpr Points kSpongeBubbles = {{112.07F, 401.41F}, {231.05F, 380.93F}, {280.18F, 474.11F},
                                   {391.48F, 484.35F}, {382.27F, 387.07F}, {484.37F, 458.75F},
                                   {591.06F, 485.38F}, {692.39F, 462.85F}, {795.25F, 457.73F},
                                   {703.90F, 323.59F}};
constexpr Points kUtensilPlaces = {{607.95F, 663.55F}, {662.45F, 661.51F}, {708.51F, 663.55F},
                                   {751.50F, 664.58F}, {604.88F, 599.04F}, {678.57F, 599.04F},
                                   {746.12F, 600.07F}, {198.81F, 503.81F}, {276.34F, 497.67F},
                                   {348.50F, 505.86F}, {397.62F, 503.81F}, {492.81F, 523.27F},
                                   {693.16F, 504.83F}, {792.18F, 520.19F}};
// Serves twice, for the dirt and for the splashes that PourOnStains brings up over it, so the two
// groups share positions and numbering.
constexpr Points kFoodDirt = {{255.62F, 171.01F},
                              {414.51F, 246.78F},
                              {636.35F, 202.75F},
                              {458.27F, 103.42F},
                              {746.89F, 145.41F}};
constexpr Points kWaste = {{343.89F, 74.75F},  {802.93F, 496.64F}, {245.64F, 493.57F},
                           {646.33F, 135.17F}, {313.95F, 503.81F}, {283.25F, 244.74F},
                           {375.36F, 494.59F}, {531.19F, 243.71F}, {848.98F, 179.20F},
                           {716.95F, 484.35F}};
constexpr Points kFlies = {{323.17F, 529.41F}, {720.79F, 512},     {546.54F, 278.53F},
                           {353.87F, 108.54F}, {648.64F, 175.10F}, {848.98F, 200.70F}};

constexpr Points kFridgeDirt = {{395.32F, 633.86F}, {609.49F, 707.59F}, {548.85F, 532.48F},
                                {760.71F, 560.13F}, {766.85F, 487.43F}, {922.68F, 536.58F},
                                {398.39F, 440.32F}, {453.66F, 446.47F}, {937.26F, 425.99F},
                                {422.19F, 315.39F}, {635.59F, 342.02F}, {842.08F, 320.51F}};
constexpr Points kRottenVeg = {{474.39F, 86.02F},  {547.31F, 77.82F},  {663.22F, 91.14F},
                               {758.41F, 63.49F},  {858.96F, 82.94F},  {485.90F, 161.79F},
                               {604.88F, 131.07F}, {783.74F, 155.65F}, {476.69F, 631.81F},
                               {670.13F, 619.52F}, {830.56F, 641.03F}, {456.73F, 407.55F},
                               {673.20F, 423.94F}, {849.75F, 398.34F}};
// Ten places here and eight in kItemSetPlaces match the literal button counts in BuildFridgeTools;
// nothing derives one from the other.
constexpr Points kVegPlaces = {{439.84F, 76.80F},  {545.01F, 63.49F},  {642.50F, 76.80F},
                               {728.47F, 76.80F},  {816.74F, 66.56F},  {459.03F, 162.82F},
                               {548.85F, 147.46F}, {653.24F, 149.50F}, {783.74F, 136.19F},
                               {898.11F, 107.52F}};
constexpr Points kItemSetPlaces = {{461.34F, 643.07F}, {574.18F, 616.45F}, {720.02F, 620.55F},
                                   {860.50F, 629.76F}, {472.08F, 425.99F}, {621.77F, 390.15F},
                                   {680.11F, 391.17F}, {837.47F, 394.24F}};
constexpr Vec2 kBasket{666.29F, 132.10F};
// Base layer of the fridge view. The basket's front stands one above it, at 6, and rotten
// vegetables are lifted to 7 while held, so they pass over the basket.
constexpr int kFridgeZ = 5;

constexpr Vec2 kToolRest{79.83F, 97.28F};
constexpr Vec2 kSpongeRest{96.72F, 104.45F};
constexpr Vec2 kSlideUp{0, 1000};
constexpr Vec2 kVegSlot{0, 117};
constexpr Vec2 kItemSetSlot{0, 120};
constexpr Vec2 kUtensilSlot{-120, 0};
constexpr Vec2 kSidePanelEntry{87.51F, 125.95F};
constexpr Vec2 kSidePanelTop{120.51F, 493.57F};

// The TaskStep from the second pop-up until the fridge closes.
constexpr int kFridgeFilled = 260;

// Two rounds of 20 to the left and back take 4 x 0.25 = 1 second and end where they began, which
// lets SprayFlies run this beside a one-second fade.
Action Shake() { return Repeat(2, Sequence(MoveBy(0.25F, {-20, 0}), MoveBy(0.25F, {20, 0}))); }

}  // namespace

Kitchen_View::Kitchen_View()
    : StepRoom({"KitchenView", "KitchenViewEnd", Coin_Kitchen_View, kitchen_story,
                RoomContract::Manner::kStepRoom},
               "kitchen_bg_kvzov.png") {
  // The Build methods come first because the task methods read the sprite fields as they stand: a
  // tool or group made later would go into its task as null or empty.
  BuildRoom();
  BuildFridge();
  BuildFridgeTools();
  BuildRoomTools();

  SprayFlies();
  BinWaste();
  PourOnStains();
  MopFloor();
  OpenFridge();
  BinRottenVeg();
  WipeFridge();
  FillBasket();
  FillShelves();
  CloseFridge();
  SprayDirt();
  SpongeDirt();
  PlaceUtensils();
  SprayFragrance();
  Begin();
}

// The scene

void Kitchen_View::BuildRoom() {
  KitchenDirt = AddGroup(*this, "dirt_on_kitchen_%d_kvzov.png", kKitchenDirt);
  SpongeBubble = AddGroup(*this, "sponge_bubble_%d_kvzov.png", kSpongeBubbles, {.opacity = 0});
  UtensilShadow = AddGroup(*this, "kitchen_utensil_shadow_%d_kvzov.png", kUtensilPlaces,
                           {.z = 5, .opacity = 0});
  RoomBin = AddRoomBin();
  FoodDirt = AddGroup(*this, "food_dirt_%d_kvzov.png", kFoodDirt);
  DropSplash = AddGroup(*this, "liquid_drop_splash_kvzov.png", kFoodDirt, {.opacity = 0});
  WasteItem = AddGroup(*this, "items_in_dustbin_%d_kvzov.png", kWaste);
  Fly = AddGroup(*this, "flies_%d_kvzov.png", kFlies);
}

void Kitchen_View::BuildFridge() {
  // Two ways of being out of sight. Sprites with .visible = false appear together when OpenFridge
  // switches them on; the shadows count as visible but have zero opacity, so they need no entry in
  // that list.
  const Placement hidden{.z = kFridgeZ, .visible = false};
  const Placement clear{.z = kFridgeZ, .opacity = 0};
  const Placement bin{.at = Vec2{151.22F, 212.99F} - kSlideIn, .z = kFridgeZ};

  FridgeView =
      AddSprite("fridge_open_bg_kvzov.png", {.at = kScreenCentre, .z = kFridgeZ, .visible = false});
  FridgeBin = {.back = AddSprite("dustbin_back_part_kvzov.png", bin),
               .front = AddSprite("dustbin_front_part_kvzov.png", bin),
               .opening = {168.11F, 214.02F},
               .inside = {168.106964F, 214.016815F},
               .slide = Ease::kBackInOut};
  VegBasket = {
      AddSprite("veg_basket_back_part_kvzov.png", {.at = kBasket, .z = kFridgeZ, .visible = false}),
      AddSprite("veg_basket_front_part_kvzov.png",
                {.at = kBasket, .z = kFridgeZ + 1, .visible = false})};
  FridgeDirt = AddGroup(*this, "fridge_dirt_%d_kvzov.png", kFridgeDirt, hidden);
  RottenVeg = AddGroup(*this, "rotten_veg_%d_kvzov.png", kRottenVeg, hidden);
  VegShadow = AddGroup(*this, "clean_veg_in_shadow_%d_kvzov.png", kVegPlaces, clear);
  ItemSetShadow = AddGroup(*this, "item_set_shadow_%d_kvzov.png", kItemSetPlaces, clear);
}

void Kitchen_View::BuildFridgeTools() {
  Towel = AddTool("towel_thumb_kvzov.png", {145.85F, 137.22F});
  SidePanel = AddTool("side_panel_kvzov.png", {88.27F, 359.43F});
  VegButton =
      AddButtons("panel_clean_veg_btn_%d_kvzov.png", 10, 4, Vec2{86.74F, 538} - kSlideIn, kVegSlot);
  ItemSetButton = AddButtons("panel_item_set_btn_%d_kvzov.png", 8, 4, Vec2{86.74F, 535} - kSlideIn,
                             kItemSetSlot);
}

void Kitchen_View::BuildRoomTools() {
  FlySpray = AddTool("spray_thumb_kvzov.png", kToolRest);
  LiquidBottle = AddTool("liquid_bottle_thumb_kvzov_1.png", kToolRest);
  BottleDrop = LiquidBottle->AddSprite("liquid_bottle_thumb_kvzov_2.png",
                                       {.at = {91.35F, 14.34F}, .z = 10, .visible = false});
  Mop = AddTool("mop_thumb_kvzov.png", kToolRest);
  CleaningSpray = AddTool("cleaning_spray_thumb_kvzov.png", kToolRest);
  Sponge = AddTool("sponge_thumb_kvzov.png", kSpongeRest);
  SpongeFoam = AddEffect(*Sponge, "Spounge_Particle.plist", {36.08F, 63.49F}, -1);
  SpongeFoam->SetVisible(true);
  DownPanel = AddSprite("down_panel_kvzov.png", {.at = Vec2{512, 80} - kSlideUp, .z = kToolZ});
  UtensilButton = AddButtons("panel_kitchen_utensil_btn_%d_kvzov.png", 14, 5,
                             Vec2{280, 80} - kSlideUp, kUtensilSlot);
  FragranceSpray = AddTool("fragrance-spray_thumb_kvzov.png", kSpongeRest);
  SprayMist = AddEffect(*FragranceSpray, "spray_particle.plist", {55.27F, 139.26F}, 10);
}

// Lays the buttons out against the slot vector, so adding one slot to a button moves it exactly
// one place towards the first. Those past `shown` are made as well, already in line but invisible,
// and the returned order is the picture order.
Sprites Kitchen_View::AddButtons(const std::string& pattern, int count, int shown, Vec2 first,
                                 Vec2 slot) {
  Sprites buttons;
  for (int i = 0; i < count; ++i) {
    // For the vegetables, whose slot is 117, the fourth button lies 3 x 117 = 351 under the first:
    // at 187 against 538 once the slide is added back.
    const Vec2 at = first - slot * static_cast<float>(i);
    buttons.push_back(
        AddSprite(Numbered(pattern, i + 1), {.at = at, .z = kToolZ, .visible = i < shown}));
  }
  return buttons;
}

// The floor

void Kitchen_View::SprayFlies() {
  const auto spray = [](int) {
    return Squirt({"spray_use_1_kvzov.png", "spray_use_2_kvzov.png", "spray_use_3_kvzov.png",
                   "spray_use_4_kvzov.png"});
  };
  // The fly waits a second, then fades and shakes for the same one second; parking comes last so
  // that the jump is not seen.
  const auto vanish = [this](int i) {
    Fly[i]->After(1, Together(FadeOut(1), Shake()), Place(ParkPos));
  };
  const HitTask task{
      .tool = {.sprite = FlySpray, .in_hand = {"spray_use_1_kvzov.png"}, .grip = {{0, 100}}},
      .targets = Fly,
      .marks = kRings,
      .hop = {.beside = {-15, -35}, .seconds = 0.1F},
      .work = spray,
      .react = vanish,
      .reward = {kToolBurst, 0.5F, 2},
      .then = NextTool(2)};
  // Steps grow by more than one from task to task, here from 1 to 4. A gap does not prove that the
  // base class leaves the numbers between unused, so check there before filling one.
  AddTask({.number = 1, .step = 1}, task);
}

// PickIndex counts from 1 here, and 0 or a number beyond the group does nothing: with six flies, 6
// shakes Fly[5] and 7 is ignored.
void Kitchen_View::Flies_Method() {
  if (PickIndex >= 1 && PickIndex <= std::ssize(Fly)) Fly[PickIndex - 1]->Run(Shake());
}

void Kitchen_View::BinWaste() {
  const BinTask task{.items = {.sprites = WasteItem, .z = 0, .held_z = 5, .dusty = true},
                     .bin = RoomBin,
                     .finale_at = Vec2{538.866699F, 315.393066F},
                     .then = NextTool(3)};
  AddTask({.number = 2, .step = 4}, task);
}

void Kitchen_View::PourOnStains() {
  const std::string open = "liquid_bottle_thumb_empty_kvzov.png";
  const auto pour = [this, open](int) {
    return BottlePour(*BottleDrop, "liquid_bottle_use_kvzov.png", open);
  };
  // The splash over stain i waits 2 seconds and fades in for 1, so it is complete after 3, inside
  // the 3.5 given in .lasts.
  const HitTask task{
      .tool = {.sprite = LiquidBottle, .in_hand = {open}, .grip = {{0, 70}}, .drips = true},
      .targets = FoodDirt,
      .marks = Arrows(40),
      .hop = {{-40, 110}},
      .work = pour,
      .react = [this](int i) { DropSplash[i]->After(2, FadeIn(1)); },
      .reward = {kToolBurst, 1, 3},
      .lasts = 3.5F,
      .then = NextTool(4)};
  AddTask({.number = 3, .step = 7}, task);
}

void Kitchen_View::MopFloor() {
  // DropSplash serves as the foam and, through foam_is_zone, as the place to rub, so PourOnStains
  // must have brought the splashes up before. The .fade of 4.9 is 0.98 for each of the 5 stains;
  // the fridge's 12 spots with 11.76 and the worktop's 10 with 9.8 keep that ratio, which a longer
  // table of points would upset.
  const ScrubTask task{.tool = {.sprite = Mop,
                                .in_hand = {"mop_use_kvzov.png"},
                                .grip = {.held = {0, -40}, .contact = Vec2{0, -110}, .reach = 3}},
                       .dirt = FoodDirt,
                       .foam = DropSplash,
                       .foam_is_zone = true,
                       .marks = Arrows(40),
                       .sound = "towel.mp3",
                       .fade = 4.9F,
                       .done_above = 97,
                       .finale_at = {514.302856F, 178.176727F},
                       .then = OpenPopup()};
  AddTask({.number = 4, .step = 10}, task);
  // What goes on after the pop-up that task 4 opens. It is Offer and not NextTool because task 5
  // is a tap, with no tool to bring in.
  AfterPopup(Offer(5, 0.2F));
}

// The fridge

void Kitchen_View::OpenFridge() {
  // The tap starts the flash and nothing more. The change of scene is the separate entry below,
  // whose `open` runs behind the flash.
  AddTask({.number = 5, .step = 12}, TapTask{.zone = {{944.94F, 461.83F}, 4},
                                             .hand = Vec2{944.94F, 436.83F},
                                             .on_tap = [this] { flash_effect_method(); }});
  const auto open = [this] {
    SetAllVisible(Join({{FridgeView}, VegBasket, RottenVeg, FridgeDirt}), true);
  };
  AddViewChange({.step = 13, .busy_step = 14, .behind_flash = open, .then = NextTool(6)});
}

void Kitchen_View::BinRottenVeg() {
  const BinTask task{.items = {.sprites = RottenVeg, .z = kFridgeZ, .held_z = kFridgeZ + 2},
                     .bin = FridgeBin,
                     .sinks_back = true,
                     .shrink_to = 0.5F,
                     .reward = {kItemBurst, 1, 1},
                     .then = NextTool(7)};
  AddTask({.number = 6, .step = 15}, task);
}

void Kitchen_View::WipeFridge() {
  const ScrubTask task{.tool = {.sprite = Towel,
                                .in_hand = {"towel_use_kvzov.png"},
                                .grip = {.held = {0, 70}, .contact = Vec2{0, 120}}},
                       .dirt = FridgeDirt,
                       .marks = kRings,
                       .sound = "Quilo_towel.mp3",
                       .fade = 11.76F,
                       .gone_at = 15,
                       .patch_reward = {kToolBurst, 0.5F},
                       .finale_at = {673.967529F, 410.625336F},
                       .then = NextTool(8)};
  AddTask({.number = 7, .step = 18}, task);
}

void Kitchen_View::FillBasket() {
  // The 2 after %d is part of the file name: vegetable 3 gives clean_veg_in_basket_32_kvzov.png,
  // and vegetable 10 has 102 in that place.
  const std::string fresh = "clean_veg_in_basket_%d2_kvzov.png";
  const Panel panel{.sprite = SidePanel,
                    .slide = kSlideIn,
                    .slot = kVegSlot,
                    .entry = kSidePanelEntry,
                    .hint_from = kSidePanelTop,
                    .hint_to = {683.18F, 164.86F}};
  // back() is the last element of the vector, and BuildFridge puts the basket's front picture
  // there, so the container is the front part and not the back one.
  const PlaceTask task{.items = {.sprites = VegButton, .in_hand = fresh},
                       .shadows = VegShadow,
                       .placed = fresh,
                       .squash = false,
                       .container = VegBasket.back(),
                       .then = NextTool(9)};
  AddTask({.number = 8, .step = 20}, panel, task);
}

void Kitchen_View::FillShelves() {
  const std::string item_set = "item_set_use_%d_kvzov.png";
  const Panel panel{.sprite = SidePanel,
                    .slide = kSlideIn,
                    .slot = kItemSetSlot,
                    .entry = kSidePanelEntry,
                    .hint_from = kSidePanelTop,
                    .hint_to = {488.20F, 612.35F}};
  // TaskStep is set before the pop-up opens, so that the view change in CloseFridge already finds
  // its step when the flash begins after the pop-up.
  const PlaceTask task{.items = {.sprites = ItemSetButton, .in_hand = item_set},
                       .shadows = ItemSetShadow,
                       .placed = item_set,
                       .container = SidePanel,
                       .then = Sequence([this] { TaskStep = kFridgeFilled; }, OpenPopup())};
  AddTask({.number = 9, .step = 23}, panel, task);
  AfterPopup(StartFlash());
}

void Kitchen_View::CloseFridge() {
  // Not the mirror of OpenFridge's list: the shadow groups were visible but clear at first and may
  // have been filled since, so they must be switched off here, while the rotten vegetables went
  // into the bin earlier.
  const auto close = [this] {
    SetAllVisible(Join({{FridgeView}, VegBasket, VegShadow, ItemSetShadow, FridgeDirt}), false);
  };
  // The steps run 23, 260, 2600 and then 26 for task 10, so a larger TaskStep does not mean a
  // later stage.
  AddViewChange(
      {.step = kFridgeFilled, .busy_step = 2600, .behind_flash = close, .then = NextTool(10)});
}

// The worktop

void Kitchen_View::SprayDirt() {
  const std::string ready = "cleaning_spray_use_1_kvzov.png";
  const auto spray = [ready](int) {
    return Squirt(
        {ready, "cleaning_spray_use_2_kvzov.png", "cleaning_spray_use_3_kvzov.png", ready});
  };
  // The reaction does not touch the dirt; it fades in bubble i over it, from 1 to 2 seconds after
  // it starts. The reward is tied to the bubbles too.
  const HitTask task{.tool = {.sprite = CleaningSpray, .in_hand = {ready}, .grip = {{0, 110}}},
                     .targets = KitchenDirt,
                     .marks = kRings,
                     .hop = {{-25, -15}},
                     .work = spray,
                     .react = [this](int i) { SpongeBubble[i]->After(1, FadeIn(1)); },
                     .reward = {kGenericBurst, 0.25F, 2},
                     .reward_on = SpongeBubble,
                     .then = NextTool(11)};
  AddTask({.number = 10, .step = 26}, task);
}

void Kitchen_View::SpongeDirt() {
  // Dirt and bubbles are handed over as a pair of groups, so SprayDirt has to come first to bring
  // the bubbles up.
  const ScrubTask task{
      .tool = {.sprite = Sponge, .in_hand = {"sponge_use_kvzov.png"}, .grip = {{0, 70}}},
      .dirt = KitchenDirt,
      .foam = SpongeBubble,
      .marks = kRings,
      .sound = "towel.mp3",
      .fade = 9.8F,
      .gone_at = 15,
      .patch_reward = {kItemBurst, 0.35F},
      .finale_at = {487.436188F, 444.417419F},
      .then = NextTool(12)};
  AddTask({.number = 11, .step = 29}, task);
}

void Kitchen_View::PlaceUtensils() {
  // Unlike the fridge's panels this one comes from below, and its buttons run sideways; .slide and
  // .slot must repeat the vectors that BuildRoomTools used to lay them out.
  const Panel panel{.sprite = DownPanel,
                    .slide = kSlideUp,
                    .slot = kUtensilSlot,
                    .entry = {823.65F, 81.92F},
                    .hint_from = {313.95F, 53.25F},
                    .hint_to = {634.05F, 630.79F}};
  const PlaceTask task{.items = {.sprites = UtensilButton},
                       .shadows = UtensilShadow,
                       .placed = "kitchen_utensil_use_%d_kvzov.png",
                       .reward = {kGenericBurst, 0.25F, 1},
                       .container = DownPanel,
                       .then = NextTool(13)};
  AddTask({.number = 12, .step = 31}, panel, task);
}

void Kitchen_View::SprayFragrance() {
  const auto bloom = [this] { ScheduleOnce(&Kitchen_View::FlowerParticle_Method, 2); };
  const SingleHitTask task{
      .tool = {.sprite = FragranceSpray, .grip = {{0, 80}}, .hints_again = true},
      .zone = {{502.02F, 432.13F}, 4},
      .hop = {{-15, -35}},
      .work = Spray("HV_spray.mp3", *SprayMist),
      .react = bloom,
      .pause = 0,
      .then = LevelEnd(36)};
  AddTask({.number = 13, .step = 34}, task);
}

// A second call would add another particle system and lose the pointer to the first.
void Kitchen_View::FlowerParticle_Method() {
  FlowerBurst = AddParticles("Flower_Particle.plist", {.at = kScreenCentre});
  FlowerBurst->SetGrouped(true);
}

}  // namespace mervaline
