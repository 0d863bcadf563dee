/*
 * Feeds the engine pictures, fonts, particle files, skeletons, atlases and sounds, both sound and
 * broken, and checks what is drawn and what is reported. The fixture writes a small set of good
 * files into the scratch folder, and the tests add damaged ones made from these or from scratch.
 * Bad files must neither stop the game nor be reported twice, so the tests compare the recorder's
 * whole list of missing files after stepping and drawing. The helpers at the top patch bytes
 * inside PNG and TrueType files, which both store numbers with the highest byte first.
 */
#include <sys/resource.h>
#include <sys/stat.h>
#include <zlib.h>

#include <chrono>

#include "engine/engine_test.h"

namespace mervaline {
namespace {

using testing::UnorderedElementsAre;

// Overwrites bytes in place, so the string must already reach to at + width, and width may be at
// most 4 for the shift to stay in range. With width 4, the number 30000 (0x7530) becomes 00 00 75
// 30.
void PutBigEndian(std::string& bytes, std::size_t at, std::uint32_t number, int width) {
  for (int i = 0; i < width; ++i) {
    bytes[at + i] = static_cast<char>(number >> (8 * (width - 1 - i)));
  }
}

// Each char goes through an unsigned byte first, as a negative one would otherwise spread its sign
// over the higher bits.
std::uint32_t BigEndian16(const std::string& bytes, std::size_t at) {
  return static_cast<std::uint8_t>(bytes[at]) << 8 | static_cast<std::uint8_t>(bytes[at + 1]);
}

// The same PNG, with another size in its header and a checksum to match.
std::string Resized(std::string png, std::uint32_t width, std::uint32_t height) {
  constexpr std::size_t kHeader = 16;  // Signature, length and type.
  PutBigEndian(png, kHeader, width, 4);
  PutBigEndian(png, kHeader + 4, height, 4);
  const auto* type = reinterpret_cast<const Bytef*>(png.data() + kHeader - 4);
  // The checksum covers the four bytes of the type and the thirteen of the header data, seventeen
  // in all, and is stored right behind them at 16 + 13 = 29. It has to come after both sizes are
  // written, or the picture would be refused for its checksum and not for its size.
  PutBigEndian(png, kHeader + 13, crc32_z(0, type, 17), 4);
  return png;
}

// The same font, with neither ascender nor descender, in both of the tables that hold them.
std::string Flattened(std::string ttf) {
  constexpr std::size_t kTables = 12;
  constexpr std::size_t kRecord = 16;
  // The font's header holds the number of tables at byte 4, and the table records follow it from
  // byte 12.
  for (std::uint32_t i = 0; i < BigEndian16(ttf, 4); ++i) {
    const std::size_t record = kTables + kRecord * i;
    // The table's offset is a 32-bit number at byte 8 of its record, read here as two halves.
    const std::size_t table = BigEndian16(ttf, record + 8) << 16 | BigEndian16(ttf, record + 10);
    const std::string_view tag = std::string_view(ttf).substr(record, 4);
    // Ascender and descender are neighbours of two bytes each, so one write of four bytes clears
    // both.
    if (tag == "hhea") PutBigEndian(ttf, table + 4, 0, 4);
    if (tag == "OS/2") PutBigEndian(ttf, table + 68, 0, 4);
  }
  return ttf;
}

class Files : public EngineTest {
 protected:
  Files() {
    WriteParticles("dots.plist", "red.png", "60");
    folder.Write("figure.atlas", "red-blue.png\nred 0 0 20 20\nblue 20 0 20 20\n");
    folder.Write("figure.json", R"({
      "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 10}],
      "slots": [{"name": "hand", "bone": "arm", "region": "red", "y": 30}],
      "animations": {"wave": {"duration": 2, "bones": {"arm": {"rotation": [[0, 0], [1, 90]]}},
                              "slots": {"hand": [[1, "blue"]]}}}})");
    std::filesystem::copy_file(MERVALINE_ASSET_DIR "/foo.ttf", folder / "font.ttf");
  }

  // The rate is text so that a test can write one that is no number, and more is put into the
  // dictionary as it stands, so it must consist of whole key and value pairs.
  void WriteParticles(const std::string& file, const std::string& picture, const std::string& rate,
                      const std::string& more = "") {
    folder.Write(file, "<plist><dict><key>picture</key><string>" + picture +
                           "</string><key>rate</key><real>" + rate +
                           "</real><key>fadeFrom</key><real>1</real>" + more + "</dict></plist>");
  }
};

TEST_F(Files, ParticlesEmitWhileHiddenBurnOutAndFireAgain) {
  ParticleSystem* particles = scene->AddParticles("dots.plist", {.visible = false});
  particles->SetDuration(0.5F);
  // At 60 particles a second, half a second gives about 30, though the system is hidden. They are
  // still alive after 45 steps (0.75 s) and gone by step 105, and Fire starts the emitting anew.
  Steps(45);
  EXPECT_NEAR(particles->particle_count(), 30, 1);
  Steps(60);
  EXPECT_EQ(particles->particle_count(), 0);
  particles->Fire();
  Steps(10);
  EXPECT_NEAR(particles->particle_count(), 10, 1);
}

TEST_F(Files, OnlyGroupedParticlesMoveWithTheirEmitter) {
  ParticleSystem* particles = scene->AddParticles("dots.plist", {.at = {20, 20}});
  Steps(5);
  // The particles already in the air stay at (20, 20) until grouping ties them to the emitter. No
  // step runs in between, so the change shows in the very next drawing.
  particles->SetPosition({70, 70});
  EXPECT_EQ(ColorAt(20, 20), kRed);
  particles->SetGrouped(true);
  EXPECT_EQ(ColorAt(20, 20), kBlack);
  EXPECT_EQ(ColorAt(70, 70), kRed);
}

TEST_F(Files, ASkeletonTurnsItsBonesSwitchesItsSlotsAndLoops) {
  // The arm stands at (20 + 10, 20) and the hand 30 above it, at (30, 50). After one second the
  // arm has turned 90 degrees clockwise, which takes the hand to (60, 20), and the slot has
  // changed to blue. Step 120 is the end of the two seconds, where the loop is back at its start.
  scene->Add<Skeleton>({.at = {20, 20}}, "figure.json", "figure.atlas")->Loop("wave");
  EXPECT_EQ(ColorAt(30, 50), kRed);
  Steps(90);
  EXPECT_EQ(ColorAt(30, 50), kBlack);
  EXPECT_EQ(ColorAt(60, 20), kBlue);
  Steps(30);
  EXPECT_EQ(ColorAt(30, 50), kRed);
}

TEST_F(Files, ALabelWrapsAtBlanksAndOneLetterCanBeRaised) {
  const TextStyle style{.font = {.file = "font.ttf", .size = 30}, .box = Size{100, 100}};
  auto* label = scene->Add<Label>({.at = {50, 50}, .opacity = 0}, "HHH HHH", style);
  const auto lit_rows = [this] {
    std::vector<int> rows;
    director().Draw();
    for (int i = 0; i < 100 * 100; ++i) {
      if (view.PixelAt(i % 100, i / 100).r > 128) rows.push_back(i / 100);
    }
    return rows;
  };
  EXPECT_THAT(lit_rows(), testing::IsEmpty());
  // Letters are counted with the blanks: number 3 is the blank itself, which has no node, and
  // number 4 is the first H of the second word. Raising it alone lights only rows below 35 from
  // the top, which shows that the word went to the second line.
  EXPECT_EQ(label->GetLetter(3), nullptr);
  label->GetLetter(4)->opacity = 255;
  EXPECT_THAT(lit_rows(),
              testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(testing::Gt(35))));
}

TEST_F(Files, SoundIdsAreFreshAndOnlyLoopsLoop) {
  std::filesystem::copy_file(MERVALINE_ASSET_DIR "/mop.mp3", folder / "a.mp3");
  Audio& audio = director().audio();
  const SoundId effect = PlaySound("a.mp3");
  const SoundId loop = LoopSound("a.mp3");
  EXPECT_NE(effect, 0);
  EXPECT_FALSE(audio.IsLooping(effect));
  // Stopping no sound, a sound that does not loop or an id not yet given out must leave the loop
  // playing.
  for (const SoundId other : {0, effect, loop + 1}) StopSound(other);
  EXPECT_TRUE(audio.IsLooping(loop));
  audio.StopAll();
  EXPECT_FALSE(audio.IsLooping(loop));
  // Ids go on rising after StopAll, so an old id cannot stop a newer sound.
  EXPECT_GT(LoopSound("a.mp3"), loop);
}

TEST_F(Files, EachBadFileIsReportedOnceAndTheGameGoesOn) {
  std::string png = folder.Read("red-blue.png");
  // A PNG ends with an IEND chunk of 12 bytes, and the chunk before it ends with a checksum of 4.
  // Cutting 20 bytes therefore also takes the last 4 bytes of that chunk's data.
  folder.Write("cut.png", png.substr(0, png.size() - 20));
  // The flipped bit lies in those same data bytes, so the length is right and only a checksum can
  // tell.
  png[png.size() - 20] ^= 1;
  folder.Write("flipped-bit.png", png);
  for (const char* file : {"junk.plist", "junk.json", "junk.atlas", "junk.ttf", "junk.mp3"}) {
    folder.Write(file, std::string(300, '{'));
  }
  WriteParticles("no-number.plist", "red.png", "many");
  WriteParticles("no-picture.plist", "gone.png", "5");
  folder.Write("no-bone.json",
               R"({"bones": [], "slots": [{"name": "a", "bone": "b", "region": "red"}]})");
  // None of these is a regular file, and a FIFO would block whoever opened it to read.
  for (const char* file : {"pipe.png", "pipe.plist", "pipe.json", "pipe.ttf", "pipe.mp3"}) {
    ASSERT_EQ(mkfifo((folder / file).c_str(), 0600), 0);
  }
  for (const char* file : {"folder.png", "folder.plist", "folder.atlas", "folder.mp3"}) {
    std::filesystem::create_directory(folder / file);
  }
  std::filesystem::create_symlink(folder / "absent.png", folder / "dangling.png");
  std::filesystem::create_symlink(folder / "absent.json", folder / "dangling.json");
  const auto figure = [this](const char* json, const char* atlas) {
    scene->Add<Skeleton>({}, json, atlas)->Loop("wave");
  };

  // The second round asks for the same files again and must add nothing to the reports, as the
  // list at the end names each file once.
  for (int twice = 0; twice < 2; ++twice) {
    for (const char* file :
         {"absent.png", "cut.png", "flipped-bit.png", "pipe.png", "folder.png", "dangling.png"}) {
      EXPECT_EQ(scene->AddSprite(file)->size(), Size{});
    }
    // A good particle file with an absent picture is reported under the picture's name, so the
    // list holds gone.png and not no-picture.plist.
    for (const char* file :
         {"junk.plist", "no-number.plist", "no-picture.plist", "pipe.plist", "folder.plist"})
      scene->AddParticles(file)->Fire();
    for (const char* json : {"junk.json", "no-bone.json", "pipe.json", "dangling.json"}) {
      figure(json, "figure.atlas");
    }
    figure("figure.json", "junk.atlas");
    figure("figure.json", "folder.atlas");
    for (const char* font : {"junk.ttf", "pipe.ttf"}) {
      // The label keeps its four letters even when its font cannot be read.
      EXPECT_EQ(
          scene->Add<Label>({}, "text", TextStyle{.font = {.file = font, .size = 9}})->length(), 4);
    }
    for (const char* sound : {"junk.mp3", "absent.mp3", "pipe.mp3", "folder.mp3"}) {
      PlaySound(sound);
    }
    Steps(5);
    EXPECT_EQ(ColorAt(0, 0), kBlack);
  }
  EXPECT_THAT(
      recorder.Texts(Report::Kind::kMissing),
      UnorderedElementsAre("absent.png", "cut.png", "flipped-bit.png", "pipe.png", "folder.png",
                           "dangling.png", "junk.plist", "no-number.plist", "gone.png",
                           "pipe.plist", "folder.plist", "junk.json", "no-bone.json", "pipe.json",
                           "dangling.json", "junk.atlas", "folder.atlas", "junk.ttf", "pipe.ttf",
                           "junk.mp3", "absent.mp3", "pipe.mp3", "folder.mp3"));
}

TEST_F(Files, AbsurdNumbersAreReportedOrDrawnInTheUsualTime) {
  const std::string png = folder.Read("red.png");
  // At four bytes a pixel this picture would take 3.6 GB, though the file itself stays small.
  folder.Write("vast.png", Resized(png, 30000, 30000));
  folder.Write("empty.png", Resized(png, 0, 20));
  folder.Write("flat.ttf", Flattened(folder.Read("font.ttf")));
  // A burst of three with no rate gives a few particles at once, and a life of 9 seconds keeps
  // them on the screen past the 90 steps that each case runs.
  for (const std::string size : {"2000", "1e5", "1e30"}) {
    WriteParticles("turned-" + size + ".plist", "red-blue.png", "0",
                   "<key>burst</key><real>3</real><key>life</key><real>9</real>"
                   "<key>rotationVariance</key><real>40</real><key>startSize</key><real>" +
                       size + "</real>");
  }
  WriteParticles("forever.plist", "red-blue.png", "60", "<key>duration</key><real>1e30</real>");
  // The largest float is about 3.4e38, so this speed does not fit in one.
  WriteParticles("beyond-a-float.plist", "red-blue.png", "60", "<key>speed</key><real>1e39</real>");
  // The sheet is 40 by 20, so the region in beyond.atlas, which runs from 30 to 50, sticks out on
  // the right. The blue region is good in each file, so only red can be at fault.
  for (const auto& [file, region] : {std::pair{"no-width.atlas", "0 0 0 20"},
                                     {"negative.atlas", "0 0 -20 20"},
                                     {"beyond.atlas", "30 0 20 20"},
                                     {"enormous.atlas", "0 0 1e30 1e30"}}) {
    folder.Write(file, std::string("red-blue.png\nblue 20 0 20 20\nred ") + region + "\n");
  }
  // A stretched bone whose child is turned shears what hangs on the child.
  folder.Write("stretched.json", R"({
      "bones": [{"name": "root"}, {"name": "arm", "parent": "root"},
                {"name": "hand", "parent": "arm", "rotation": 30}],
      "slots": [{"name": "a", "bone": "hand", "region": "red"}],
      "animations": {"wave": {"duration": 1, "bones": {"arm": {"scaleY": [[0, 10000]]}}}}})");
  // Builds the usual figure with other movements of its arm; the argument is the inside of the
  // arm's JSON object.
  const auto waving = [](const std::string& arm) {
    return R"({"bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 10}],
               "slots": [{"name": "hand", "bone": "arm", "region": "red", "y": 30}],
               "animations": {"wave": {"duration": 2, "bones": {"arm": {)" +
           arm + "}}}}}";
  };
  folder.Write("turned-too-far.json", waving(R"("rotation": [[0, 0], [1, 1e39]])"));
  // Each number fits in a float, but the hand would be drawn beyond one.
  folder.Write("overflowing.json", waving(R"("scaleX": [[0, -3e38]])"));

  using Show = std::function<void(Node&)>;
  const auto sprite = [](const char* file) -> Show {
    return [file](Node& stage) { EXPECT_EQ(stage.AddSprite(file)->size(), Size{}); };
  };
  const auto particles = [](const char* file) -> Show {
    return [file](Node& stage) { stage.AddParticles(file, {.at = {50, 50}}); };
  };
  const auto figure = [](const char* json, const char* atlas) -> Show {
    return [json, atlas](Node& stage) {
      stage.Add<Skeleton>({.at = {50, 50}}, json, atlas)->Loop("wave");
    };
  };
  const struct {
    const char* what;
    Show show;
    bool drawn;
  } cases[] = {
      {"a picture larger than any screen", sprite("vast.png"), false},
      {"a picture with no pixels", sprite("empty.png"), false},
      {"a font without height",
       [](Node& stage) {
         stage.Add<Label>({}, "a b", TextStyle{.font = {.file = "flat.ttf", .size = 30}});
       },
       false},
      {"large particles", particles("turned-2000.plist"), true},
      {"huge particles", particles("turned-1e5.plist"), true},
      {"particles too large to count in pixels", particles("turned-1e30.plist"), true},
      {"particles that last for ever", particles("forever.plist"), true},
      {"particles faster than a float holds", particles("beyond-a-float.plist"), false},
      {"an atlas region without width", figure("figure.json", "no-width.atlas"), false},
      {"an atlas region of negative width", figure("figure.json", "negative.atlas"), false},
      {"an atlas region outside its sheet", figure("figure.json", "beyond.atlas"), false},
      {"an enormous atlas region", figure("figure.json", "enormous.atlas"), false},
      {"a sheared skeleton part", figure("stretched.json", "figure.atlas"), true},
      {"a skeleton number beyond a float", figure("turned-too-far.json", "figure.atlas"), false},
      {"a skeleton part stretched beyond a float", figure("overflowing.json", "figure.atlas"),
       false},
  };
  for (const auto& [what, show, drawn] : cases) {
    SCOPED_TRACE(what);
    // Each case gets a node of its own, which is hidden at the end so that neither its pixels nor
    // its drawing time count in the next case.
    auto* stage = scene->Add<Node>();
    show(*stage);
    Steps(90);
    // Only drawing and reading back are timed, not the 90 steps before. The pixel is read inside
    // the timed part because ColorAt is what draws.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(ColorAt(50, 50) != kBlack, drawn);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(250));
    stage->SetVisible(false);
  }
  // Each case that draws nothing has one report here, and those that draw have none.
  EXPECT_THAT(recorder.Texts(Report::Kind::kMissing),
              UnorderedElementsAre("vast.png", "empty.png", "flat.ttf", "beyond-a-float.plist",
                                   "no-width.atlas", "negative.atlas", "beyond.atlas",
                                   "enormous.atlas", "turned-too-far.json", "overflowing.json"));
}

// The peak never falls while the process runs, so only the growth between two readings says
// anything about the work done between them. Linux gives it in kilobytes.
long PeakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// Pictures are read up to their last chunk, whatever follows.
TEST_F(Files, APicturePaddedFarPastItsEndCostsNoMoreMemory) {
  std::filesystem::copy_file(folder / "red.png", folder / "padded.png");
  // The padding is 1 GiB and the limit below 100 MiB, so reading the file whole would go far
  // beyond it.
  std::filesystem::resize_file(
      folder / "padded.png",
      std::filesystem::file_size(folder / "red.png") + (std::uintmax_t{1} << 30));
  const long before = PeakKilobytes();
  EXPECT_EQ(scene->AddSprite("padded.png", {.at = {50, 50}})->size(), (Size{40, 20}));
  EXPECT_EQ(ColorAt(50, 50), kRed);
  EXPECT_LT(PeakKilobytes() - before, 100 * 1024);
  EXPECT_THAT(recorder.Texts(Report::Kind::kMissing), testing::IsEmpty());
}

}  // namespace
}  // namespace mervaline
