/*
 * Describes a level as data: fourteen numbered tasks and two view changes, which the constructor
 * registers after making the sprites. Groups laid out from one table of points share their
 * numbering, so a callback given one index can find the filling for the hole it is about. Some
 * things live across tasks: the bucket arrives with the bottle and leaves with the sponge, two
 * tasks later. The close view of the table is made in advance at a higher layer, shown behind one
 * flash and removed behind another.
 */
#include "levels/library.h"

namespace mervaline {
namespace {

constexpr Vec2 kTable{642.50F, 244.74F};
// Used for the gum and for the notes over it. The gum is there from the start and comes into view
// as SprayNotes lets the notes drop.
constexpr Points kStickyNotes = {{152.75F, 367.62F}, {264.83F, 371.71F}, {374.60F, 366.59F}};
constexpr Points kFloorGums = {{113.61F, 232.45F}, {400.70F, 273.41F}, {385.34F, 99.33F}};
constexpr Points kInkSpots = {{462.87F, 239.62F}, {556.52F, 82.94F}, {803.69F, 76.80F}};
constexpr Points kSpiderNets = {
    {92.11F, 613.38F}, {400.70F, 678.91F}, {769.15F, 606.21F}, {554.99F, 392.19F}};
constexpr Points kBookDust = {{644.03F, 681.99F}, {647.87F, 543.75F}, {294, 456.71F}};
// Seven slots for the seven books in the next table; ShelveBooks hands both groups over together,
// so the two tables need the same length.
constexpr Points kShelfSlots = {{483.60F, 537.60F}, {870.48F, 536.58F}, {460.57F, 675.84F},
                                {475.15F, 460.80F}, {140.47F, 472.07F}, {294, 605.19F},
                                {856.66F, 608.26F}};
constexpr Points kBooks = {{556.52F, 286.72F}, {960.29F, 41.98F}, {523.51F, 65.54F},
                           {324.70F, 151.55F}, {65.25F, 299.01F}, {220.31F, 236.54F},
                           {329.31F, 301.06F}};
constexpr Points kGarbage = {{437.54F, 311.30F}, {203.42F, 288.77F}, {319.33F, 244.74F},
                             {425.26F, 173.06F}, {273.27F, 90.11F},  {582.62F, 146.43F},
                             {401.46F, 40.96F},  {755.34F, 169.98F}, {884.29F, 355.33F},
                             {670.90F, 45.06F}};
constexpr Vec2 kShelvesCentre{448.287659F, 563.201782F};

// Both the holes and the fillings are laid out from these points, so FillHoles and ColourFillings
// can use one index for the two.
constexpr Points kHoles = {{382.27F, 476.16F}, {447.52F, 506.88F}, {568.04F, 494.59F},
                           {463.64F, 427.01F}, {390.72F, 304.13F}, {452.13F, 349.19F},
                           {451.36F, 206.85F}};
constexpr Points kTermites = {{558.82F, 529.41F}, {449.06F, 368.64F}, {449.82F, 234.50F}};

constexpr Vec2 kToolRest{79.83F, 125};
constexpr Points kBucketParts = {
    {92.88F, 98.30F}, {97.49F, 147.46F}, {97.49F, 147.46F}, {92.88F, 98.30F}};
// Index 2 is picture 3, since BuildBucket counts pictures from 1. Reordering kBucketParts would
// make another part fade in as the water.
constexpr int kWaterPart = 2;  // Its index in BucketPart.
// Shared by SoakSponge and WipeInk because the sponge stays out between them; with two different
// grips it would sit differently in the hand.
constexpr Grip kSpongeGrip{{0, 70}};
constexpr Grip kCanGrip{.held = {0, 80}, .reach = 3};

}  // namespace

Library_View::Library_View()
    : StepRoom({"LibraryView", "LibraryViewEnd", Coin_Library_View, library_story,
                RoomContract::Manner::kStepRoom},
               "library_cleaning_bg_lvzov.png") {
  // Sprites come before tasks because the task methods read the fields at once. FillBucket and
  // WipeInk, for example, copy the contents of BucketPart while they run, and an earlier copy
  // would be empty.
  BuildRoom();
  BuildTableView();
  BuildDusters();
  BuildBucket();
  BuildOtherTools();

  BinGarbage();
  ShelveBooks();
  DustBooks();
  SweepWebs();
  FillBucket();
  SoakSponge();
  WipeInk();
  ScrapeGum();
  SprayNotes();
  WipeStickyGum();
  OpenTable();
  SprayTermites();
  FillHoles();
  ColourFillings();
  CloseTable();
  Begin();
}

// The scene

void Library_View::BuildRoom() {
  LibraryTable = AddSprite("table_whole_lvzov.png", {.at = kTable});
  StickyGum = AddGroup(*this, "sticky_gum_%d_lvzov.png", kStickyNotes);
  StickyNote = AddGroup(*this, "sticky_note_%d_lvzov.png", kStickyNotes);
  FloorGum = AddGroup(*this, "gum_on_floor_%d_lvzov.png", kFloorGums);
  InkSpot = AddGroup(*this, "ink_on_floor_%d_lvzov.png", kInkSpots);
  SpiderNet = AddGroup(*this, "spider_net_%d_lvzov.png", kSpiderNets);
  BookDust = AddGroup(*this, "book_dust_%d_lvzov.png", kBookDust);
  ShelfSlot = AddGroup(*this, "blue_book_shadow_lvzov_%d.png", kShelfSlots, {.opacity = 0});
  BlueBook = AddGroup(*this, "blue_book_lvzov_%d.png", kBooks);
  RoomBin = AddRoomBin();
  GarbageItem = AddGroup(*this, "garbage_items_%d_lvzov.png", kGarbage);
}

void Library_View::BuildTableView() {
  const Placement hidden{.at = kScreenCentre, .z = 5, .visible = false};
  TableView = {AddSprite("transperant_bg_lvzov.png", hidden),
               AddSprite("popup_front_part_lvzov_1.png", hidden),
               AddSprite("popup_front_part_lvzov_2.png", hidden)};
  Hole = AddGroup(*this, "hole_%d_lvzov.png", kHoles, hidden);
  // Clear rather than invisible, since FillHoles brings the spots up with FadeIn, which works on
  // opacity. For the same reason TableViewOpen need not list them.
  FillerSpot = AddGroup(*this, "white_hole_filler_%d_lvzov.png", kHoles, {.z = 5, .opacity = 0});
  Termite = AddGroup(*this, "termite_%d_lvzov.png", kTermites, hidden);
}

void Library_View::BuildDusters() {
  HandyDuster = AddTool("handy_duster_thumb_lvzov.png", kToolRest);
  DusterDust = AddEffect(*HandyDuster, "broomdust_pl.plist", {60.48F, 113.07F}, -1);
  DusterDust->SetDuration(ParticleSystem::kEndless);
  WebDuster = AddTool("spider_web_thumb_lvzov.png", kToolRest);
  WebDust = AddEffect(*WebDuster, "broomdust_pl.plist", {46.06F, 132.27F}, -1);
  WebDust->SetDuration(ParticleSystem::kEndless);
}

void Library_View::BuildBucket() {
  // The number is raised within the loop body, so the four points become pictures 1 to 4 at
  // indexes 0 to 3.
  for (int number = 1; const Vec2 rest : kBucketParts) {
    BucketPart.push_back(AddTool(Numbered("bucket_back_part_lvzov_%d.png", number++), rest));
  }
  BucketPart[kWaterPart]->SetOpacity(0);
  // Added to the room and not to a bucket part, so it does not leave with the bucket by itself;
  // WipeInk adds it to the leaving list.
  BucketBubbles = AddEffect(*this, "Bubble_Particle.plist", {98.25F, 154.62F}, kToolZ);
  CleaningBottle = AddTool("cleaning-bottle_close_thumb_tvzov.png", {259.52F, 93.18F});
  CleaningBottle->SetFlipped(true);
  BottleDrop = CleaningBottle->AddSprite("cleaning_bottle_drop_tvzov.png",
                                         {.at = {6.14F, 47.10F}, .z = 10, .visible = false});
  Sponge = AddTool("sponge_use_lvzov.png", {259.52F, 63.18F});
}

void Library_View::BuildOtherTools() {
  Scraper = AddTool("scraper_thumb_lvzov.png", kToolRest);
  WaterSpray = AddTool("water_spray_thumb_lvzov.png", kToolRest);
  Towel = AddTool("towel_thumb_lvzov.png", kToolRest);
  TermiteSpray = AddTool("spray_use_1_lvzov.png", kToolRest);
  WhiteSprayMist = AddEffect(*TermiteSpray, "WhiteSpray_Particle.plist", {90.58F, 174.08F}, 0);
  WoodFiller = AddTool("wood_filler_use_lvzov.png", kToolRest);
  ColourSpray = AddTool("color_spray_use_1_lvzov.png", kToolRest);
  WoodColourMist = AddEffect(*ColourSpray, "WoodColor_Spray.plist", {54.50F, 157.70F}, 0);
}

// The shelves

void Library_View::BinGarbage() {
  const BinTask task{
      .items = {.sprites = GarbageItem, .grip = {{0, 110}}, .z = 0, .held_z = 5, .dusty = true},
      .bin = RoomBin,
      .then = NextTool(2)};
  AddTask({.number = 1, .step = 1}, task);
}

void Library_View::ShelveBooks() {
  const std::string upright = "blue_book_use_lvzov_%d.png";
  const PlaceTask task{.items = {.sprites = BlueBook, .in_hand = upright, .dusty = true},
                       .shadows = ShelfSlot,
                       .placed = upright,
                       .reward = {kToolBurst, 1, 1},
                       .container = RoomBackground,
                       .then = NextTool(3)};
  AddTask({.number = 2, .step = 4}, task);
}

void Library_View::DustBooks() {
  // As in the room's other scrub tasks, .fade is 0.98 for each patch: 3 x 0.98 = 2.94 here and 4 x
  // 0.98 = 3.92 for the webs. A longer table of points needs a new figure to keep the ratio.
  const ScrubTask task{
      .tool = {.sprite = HandyDuster,
               .in_hand = {"handy_duster_use_1_lvzov.png", "handy_duster_use_2_lvzov.png"},
               .grip = {.held = {30, 40}, .contact = Vec2{25, 90}, .reach = 3}},
      .dirt = BookDust,
      .marks = kRings,
      .sound = "towel.mp3",
      .dust = DusterDust,
      .fade = 2.94F,
      .finale_at = kShelvesCentre,
      .then = NextTool(4)};
  AddTask({.number = 3, .step = 7}, task);
}

void Library_View::SweepWebs() {
  const ScrubTask task{
      .tool = {.sprite = WebDuster,
               .in_hand = {"spider_web_use_1_lvzov.png", "spider_web_use_2_lvzov.png"},
               .grip = {.held = {-20, 40}, .contact = Vec2{-25, 90}, .reach = 3}},
      .dirt = SpiderNet,
      .marks = kRings,
      .sound = "broom.mp3",
      .cool_down = 4,
      .dust = WebDust,
      .fade = 3.92F,
      .finale_at = kShelvesCentre,
      .then = OpenPopup()};
  AddTask({.number = 4, .step = 9}, task);
  // Stands right behind the task whose pop-up it continues. AfterPopup is given no task number, so
  // the place of this call, and of the one in ScrapeGum, is what ties it to its pop-up.
  AfterPopup(NextTool(5));
}

// The floor

void Library_View::FillBucket() {
  const std::string open = "cleaning-bottle_open_thumb_tvzov.png";
  const auto BottleDone = [this] { BucketBubbles->SetVisible(true); };
  // The water starts to show after 2 seconds and is full after 3. The bubbles are left to
  // BottleDone, which follows the pour in the bottle's own sequence.
  const auto fill = [this] {
    BucketPart[kWaterPart]->After(2, FadeIn(1));
    ToolCompleteParticle({95.950844F, 153.600616F}, {kItemBurst, 0.5F, 3});
  };
  // The bucket comes in with the bottle through .comes_with, and nothing here sends it away, since
  // SoakSponge still needs it; WipeInk takes it out.
  const SingleHitTask task{
      .tool = {.sprite = CleaningBottle,
               .in_hand = {open},
               .grip = {{0, 70}},
               .hints_again = true,
               .drips = true,
               .comes_with = {BucketPart.begin(), BucketPart.end()}},
      .zone = {{95.95F, 156.67F}},
      .hop = {{70, 130}},
      .work = Sequence(BottlePour(*BottleDrop, "cleaning-bottle_use_tvzov.png", open), BottleDone),
      .react = fill,
      .then = NextTool(6)};
  AddTask({.number = 5, .step = 11}, task);
}

void Library_View::SoakSponge() {
  // The zone sits at the opening and the hop's offset is the difference of the two points, about
  // (2.3, 11.3), so the sponge comes to rest at kAfloat: 94.42 + 2.3 = 96.72 across.
  constexpr Vec2 kOpening{94.42F, 155.65F};
  constexpr Vec2 kAfloat{96.71846F, 166.912659F};
  const auto sparkle = [this] {
    ToolCompleteParticle({115.908897F, 165.888687F}, {kGenericBurst, 0.25F, 1});
  };
  const Action SpongeSoaked =
      Sequence(ChangePicture("sponge_use_1_lvzov.png"), Sound("water_Splash.mp3"));
  // .stays keeps the sponge out, so the next step is Offer and not NextTool: task 7 uses the same
  // sprite and names no .in_hand picture, which leaves it the soaked one it got here.
  const SingleHitTask task{.tool = {.sprite = Sponge, .grip = kSpongeGrip, .hints_again = true},
                           .zone = {kOpening},
                           .hop = {.beside = kAfloat - kOpening, .height = 200},
                           .work = SpongeSoaked,
                           .react = sparkle,
                           .stays = true,
                           .then = Offer(7)};
  AddTask({.number = 6, .step = 13}, task);
}

void Library_View::WipeInk() {
  // A list of Node pointers, because it mixes the bucket's sprites with the bubbles, a particle
  // system. Filling it copies pointers, not sprites.
  std::vector<Node*> bucket(BucketPart.begin(), BucketPart.end());
  bucket.push_back(BucketBubbles);
  const ScrubTask task{.tool = {.sprite = Sponge, .grip = kSpongeGrip, .leaves_with = bucket},
                       .dirt = InkSpot,
                       .marks = Arrows(50),
                       .sound = "brush.mp3",
                       .fade = 2.94F,
                       .gone_at = 15,
                       .finale_at = {480.527649F, 157.696609F},
                       .then = NextTool(8)};
  AddTask({.number = 7, .step = 15}, task);
}

void Library_View::ScrapeGum() {
  // Returns the actions for the scraper, which also handle the gum by pointer. From the hop's
  // offset of (80, -60) the push of (-60, 60) brings the scraper to (20, 0) from the gum; then the
  // gum is hidden and the scraper's picture changes in the same step.
  const auto scrape = [this](int i) {
    Sprite* gum = FloorGum[i];
    const Action ScrapeStart =
        Sequence(Sound("DT_cotton_rub.mp3"), [gum] { gum->SetZ(kToolZ + 1); });
    const Action ScrapeEnd =
        Sequence([gum] { gum->SetVisible(false); }, ChangePicture("scraper_use_1_lvzov.png"));
    return Sequence(ScrapeStart, MoveBy(0.5F, {-60, 60}), ScrapeEnd);
  };
  const HitTask task{.tool = {.sprite = Scraper,
                              .in_hand = {"scraper_use_lvzov.png"},
                              .grip = {.held = {0, 70}, .contact = Vec2{15, 70}}},
                     .targets = FloorGum,
                     .zones = HitTask::Zones::kLaid,
                     .marks = Arrows(50),
                     .hop = {{80, -60}},
                     .work = scrape,
                     .reward = {kToolBurst, 0.5F, 2},
                     .then = OpenPopup()};
  AddTask({.number = 8, .step = 17}, task);
  AfterPopup(NextTool(9));
}

// The sticky notes

void Library_View::SprayNotes() {
  const std::string ready = "water_spray_use_1_lvzov.png";
  const auto spray = [ready](int) {
    return Squirt({ready, "water_spray_use_2_lvzov.png", "water_spray_use_3_lvzov.png", ready});
  };
  // Three swings take 0.75 seconds and carry the note 300 down; the turns of -30, 30 and -30 leave
  // it at -30 degrees, where it is hidden. The wait of 2 seconds gives the spraying time to be
  // seen first.
  const auto flutter_down = [this](int i) {
    const auto swing = [](float degrees) {
      return Together(MoveBy(0.25F, {0, -100}), RotateBy(0.25F, degrees));
    };
    StickyNote[i]->After(2, swing(-30), swing(30), swing(-30), Hide());
  };
  const HitTask task{.tool = {.sprite = WaterSpray, .in_hand = {ready}, .grip = {{0, 110}}},
                     .targets = StickyNote,
                     .zones = HitTask::Zones::kLaid,
                     .marks = Arrows(50),
                     .hop = {{-25, -15}},
                     .work = spray,
                     .react = flutter_down,
                     .reward = {kItemBurst, 0.5F, 2},
                     .then = NextTool(10)};
  AddTask({.number = 9, .step = 20}, task);
}

void Library_View::WipeStickyGum() {
  // Needs the notes gone, since the gum lies at the very same points. It ends with Offer because
  // task 11 is a tap on the table and brings no tool.
  const ScrubTask task{
      .tool = {.sprite = Towel, .in_hand = {"towel_use_lvzov.png"}, .grip = {{0, 90}}},
      .dirt = StickyGum,
      .marks = Arrows(50),
      .sound = "Quilo_towel.mp3",
      .fade = 2.94F,
      .gone_at = 15,
      .finale_at = {267.12973F, 366.593262F},
      .finale_scale = 0.5F,
      .then = Offer(11)};
  AddTask({.number = 10, .step = 23}, task);
}

// The table

void Library_View::OpenTable() {
  const auto look_closer = [this] {
    LibraryTable->SetOpacity(kTaken);
    flash_effect_method();
  };
  AddTask({.number = 11, .step = 25},
          TapTask{.fixture = LibraryTable, .arrow = kTable + Vec2{0, 100}, .on_tap = look_closer});
  const auto TableViewOpen = [this] { SetAllVisible(Join({TableView, Hole, Termite}), true); };
  AddViewChange({.step = 26, .busy_step = 27, .behind_flash = TableViewOpen, .then = NextTool(12)});
}

void Library_View::SprayTermites() {
  const auto TermiteMist = [this](int) { return Spray("Quilo_spray.mp3", *WhiteSprayMist); };
  // Shrinking to nothing is what removes the termites, so CloseTable does not have to list them.
  const auto vanish = [this](int i) {
    Termite[i]->After(1, Together(ScaleTo(1, 0), RotateBy(1, 360)));
  };
  const HitTask task{.tool = {.sprite = TermiteSpray, .grip = kCanGrip},
                     .targets = Termite,
                     .zones = HitTask::Zones::kMet,
                     .marks = Arrows(90),
                     .hop = {{-110, -120}},
                     .work = TermiteMist,
                     .react = vanish,
                     .reward = {kToolBurst, 1, 2},
                     .then = NextTool(13)};
  AddTask({.number = 12, .step = 28}, task);
}

void Library_View::FillHoles() {
  // The squeeze ends on this picture, the one first put in the hand, so the next hole starts from
  // the same look.
  const std::string ready = "wood_filler_use_1_lvzov.png";
  const auto FillerSqueeze = [ready](int) {
    return Sequence(ChangePicture("wood_filler_use_2_lvzov.png"), Sound("P021_squeeze_cream.mp3"),
                    Delay(1), ChangePicture(ready));
  };
  // The fillings brought up here are the targets of ColourFillings, so this task has to come
  // before it.
  const HitTask task{
      .tool = {.sprite = WoodFiller, .in_hand = {ready}, .grip = {.held = {0, 130}, .reach = 3}},
      .targets = Hole,
      .zones = HitTask::Zones::kMet,
      .marks = kRings,
      .hop = {{0, 85}},
      .work = FillerSqueeze,
      .react = [this](int i) { FillerSpot[i]->After(1, FadeIn(1)); },
      .reward = {kItemBurst, 0.5F, 2},
      .then = NextTool(14)};
  AddTask({.number = 13, .step = 31}, task);
}

void Library_View::ColourFillings() {
  const auto ColourMist = [this](int) {
    return Sequence(ChangePicture("color_spray_use_2_lvzov.png"),
                    Spray("Quilo_spray.mp3", *WoodColourMist),
                    ChangePicture("color_spray_use_1_lvzov.png"));
  };
  // Filling and hole fade together. They lie at the same point, and fading the filling alone would
  // bare the hole again; both end clear, so TableViewClose leaves them out.
  const auto blend_in = [this](int i) {
    for (Sprite* flaw : {FillerSpot[i], Hole[i]}) flaw->After(1, FadeOut(1));
  };
  const HitTask task{.tool = {.sprite = ColourSpray, .grip = kCanGrip},
                     .targets = FillerSpot,
                     .zones = HitTask::Zones::kMet,
                     .marks = Arrows(70, 0.5F),
                     .hop = {{-110, -90}},
                     .work = ColourMist,
                     .react = blend_in,
                     .reward = {kGenericBurst, 0.25F, 2},
                     .then = StartFlash()};
  AddTask({.number = 14, .step = 34}, task);
}

void Library_View::CloseTable() {
  // The background has the mended table under the worm-eaten one.
  const auto TableViewClose = [this] { SetAllVisible(Join({TableView, {LibraryTable}}), false); };
  // Goes off where the removed table stood, as the first thing after the change of view; half a
  // second later LevelEnd(39) follows on from steps 37 and 38.
  const auto TableBurst = [this] { ToolCompleteParticle(kTable, {kGenericBurst, 0.5F}); };
  AddViewChange({.step = 37,
                 .busy_step = 38,
                 .behind_flash = TableViewClose,
                 .then = Sequence(TableBurst, Delay(0.5F), LevelEnd(39))});
}

}  // namespace mervaline
