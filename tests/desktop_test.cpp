/*
 * Checks the desktop platform code: merging of touches, pacing of steps, the settings file, the
 * mixer, and the failures of the program and of a picture script. The tests work on real files in
 * Scratch folders, on SDL's dummy or disk audio driver and on shell commands. Warnings go to a
 * list, so a test can assert both a message and silence. SDL_AUDIODRIVER belongs to the whole
 * process, so it is set before a mixer is built and put back to dummy after other drivers.
 */
#include <sys/stat.h>

#include <cstring>
#include <functional>
#include <nlohmann/json.hpp>
#include <numeric>

#include "engine/engine_test.h"
#include "platform/desktop/console.h"
#include "platform/desktop/file_settings.h"
#include "platform/desktop/step_clock.h"
#include "platform/desktop/touch_filter.h"
#include "platform/sdl/sdl_mixer.h"

namespace mervaline {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class Warnings : public Console {
 public:
  Warnings() : Console(false) {}
  void Warn(const std::string& text) override { lines.push_back(text); }
  std::vector<std::string> lines;
};

class Fingers : public EngineTest {
 protected:
  std::vector<std::string> heard;
  // The listener writes into heard, so heard has to be declared, and thus constructed, before it.
  Listener* room = scene->Add<Listener>({}, "touch", heard);
  TouchFilter filter{engine};
};

TEST_F(Fingers, MovesAreMergedToOnePerStep) {
  filter.Down(1, {0, 0}, 0);
  for (const float x : {1.F, 2.F, 3.F}) filter.Move(1, {x, 0}, 0);
  filter.BeforeStep();
  // A second step without new moves must send nothing. Of x = 1, 2 and 3 only the last arrives.
  filter.BeforeStep();
  EXPECT_THAT(heard, ElementsAre("touch began", "touch moved"));
  EXPECT_EQ(room->last_point, (Vec2{3, 0}));
}

TEST_F(Fingers, ASecondFingerCountsOnlyAfterTheFirstHasRested) {
  filter.Down(1, {0, 0}, 0);
  filter.Move(1, {50, 0}, 2);
  filter.BeforeStep();
  // The first finger moved at 2, so it has rested for 0.5 here and for 1.1 at the next Down. The
  // first is too short, and the second is enough.
  filter.Down(2, {9, 9}, 2.5);
  filter.Up(2);
  EXPECT_THAT(heard, ElementsAre("touch began", "touch moved"));
  heard.clear();
  filter.Down(3, {9, 9}, 3.1);
  // Finger 3 has already ended the first touch, so this lift adds nothing.
  filter.Up(1);
  EXPECT_THAT(heard, ElementsAre("touch ended", "touch began"));
}

TEST(StepClock, KeepsSixtyStepsASecondAndCatchesUpAQuarterSecondAtMost) {
  StepClock clock;
  int steps = 0;
  for (int frame = 0; frame < 1440; ++frame) steps += clock.Advance(1.0 / 144);
  // 1440 frames of 1/144 s are 10 s, or 600 steps; rounding may shift one step over the edge.
  EXPECT_NEAR(steps, 600, 1);
  // Of 30 s only 0.25 s count: 0.25 x 60 = 15.
  EXPECT_EQ(clock.Advance(30), 15);
}

// A FIFO must not block the game before its first frame.
TEST(Settings, SurviveARestartAndADamagedFileIsNamedOnceAndReplaced) {
  namespace fs = std::filesystem;
  const Scratch home;
  Warnings log;
  // A new object for each access makes the value come from disk, as after a restart.
  FileSettings(home / "new", log).WriteFlag("a", true);
  EXPECT_TRUE(FileSettings(home / "new", log).ReadFlag("a"));
  const fs::path file = home / "new/settings.json";
  const auto text = [&home](const char* content) {
    return [&home, content] { home.Write("new/settings.json", content); };
  };
  const struct {
    const char* what;
    std::function<void()> damage;
    bool replaceable = true;
  } cases[] = {
      {"empty", text("")},
      {"cut short", text("{\"a\": tr")},
      {"not an object", text("[true]")},
      {"a flag that is a number", text("{\"a\": 7}")},
      {"a FIFO", [&file] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
      {"a dangling link", [&file] { fs::create_symlink(file.string() + ".gone", file); }},
      {"a folder", [&file] { fs::create_directory(file); }, false},
  };
  for (const auto& [what, damage, replaceable] : cases) {
    SCOPED_TRACE(what);
    fs::remove_all(file);
    damage();
    log.lines.clear();
    FileSettings settings(home / "new", log);
    EXPECT_FALSE(settings.ReadFlag("a"));
    // The second read must add no second warning.
    EXPECT_FALSE(settings.ReadFlag("a"));
    EXPECT_THAT(log.lines, ElementsAre(AllOf(HasSubstr("damaged"), HasSubstr(file.string()))));
    // A folder is not expected to give way to a file, so that case ends here.
    if (!replaceable) continue;
    settings.WriteFlag("a", true);
    EXPECT_TRUE(FileSettings(home / "new", log).ReadFlag("a"));
    EXPECT_EQ(log.lines.size(), 1);
  }
}

TEST(Settings, KeepWhatElseTheFileHolds) {
  const Scratch home;
  Warnings log;
  const char* others = R"({"b": {"c": [1, 2.5, "d", null]}, "e": "f", "g": -3})";
  home.Write("settings.json", others);
  FileSettings(home.path(), log).WriteFlag("a", true);
  nlohmann::json expected = nlohmann::json::parse(others);
  expected["a"] = true;
  // Parsed values are compared, so layout and key order do not matter.
  EXPECT_EQ(nlohmann::json::parse(home.Read("settings.json")), expected);
  EXPECT_TRUE(log.lines.empty());
}

TEST(Settings, AreNeverWrittenInPlaceAndWarnIfTheyCannotBeWritten) {
  const Scratch home;
  Warnings log;
  home.Write("settings.json", "{}");
  // Both names share one file. Writing in place would change old too, while a new file put under
  // the name leaves it alone.
  std::filesystem::create_hard_link(home / "settings.json", home / "old");
  FileSettings(home.path(), log).WriteFlag("a", true);
  EXPECT_EQ(home.Read("old"), "{}");
  // old is a file, so no folder can exist below it and the write must fail.
  FileSettings(home / "old/below-a-file", log).WriteFlag("a", true);
  EXPECT_THAT(log.lines, ElementsAre(HasSubstr("cannot write")));
}

TEST(Mixer, EffectsNeverCrowdOutALoop) {
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  const Scratch folder;
  folder.Write("junk.mp3", "not a sound");
  Warnings log;
  SdlMixer mixer(folder.path(), log);
  EXPECT_FALSE(mixer.Start(1, folder / "junk.mp3", false, 1));
  ASSERT_TRUE(mixer.Start(2, MERVALINE_ASSET_DIR "/A_drop.mp3", true, 1));
  const Mix_Chunk* loop = Mix_GetChunk(0);
  // 197 effects ask for channels while the loop holds channel 0.
  for (SoundId id = 3; id < 200; ++id) mixer.Start(id, MERVALINE_ASSET_DIR "/cheer.mp3", false, 1);
  EXPECT_EQ(Mix_GetChunk(0), loop);
  // A channel still names its last chunk after it has ended, so playing is checked as well.
  EXPECT_TRUE(Mix_Playing(0));
}

// Played, each is refused at once; the long tune behind a link is streamed.
TEST(Mixer, RefusesWhatIsNoRegularFileWithoutWaitingForIt) {
  namespace fs = std::filesystem;
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  const Scratch folder;
  fs::create_symlink(folder / "gone.mp3", folder / "dangling.mp3");
  fs::create_directory(folder / "folder.mp3");
  ASSERT_EQ(mkfifo((folder / "pipe.ogg").c_str(), 0600), 0);
  fs::create_symlink(MERVALINE_ASSET_DIR "/MM_Bg.mp3", folder / "tune.mp3");
  Warnings log;
  SdlMixer mixer(folder.path(), log);
  for (const char* file : {"dangling.mp3", "folder.mp3", "pipe.ogg"}) {
    EXPECT_FALSE(mixer.Start(1, folder / file, false, 1)) << file;
  }
  ASSERT_TRUE(mixer.Start(2, folder / "tune.mp3", true, 1));
  EXPECT_TRUE(Mix_PlayingMusic());
  EXPECT_TRUE(log.lines.empty());
}

std::vector<Sint16> SamplesOf(const std::string& bytes) {
  // Five bytes give two samples; an odd byte at the end is dropped.
  std::vector<Sint16> samples(bytes.size() / sizeof(Sint16));
  std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(Sint16));
  return samples;
}

// The music is not decoded ahead, but read as it plays: the device must still get the whole tune,
// and then its beginning again with not a sample between.
TEST(Mixer, StreamsTheMusicAndLoopsItWithoutAGap) {
  constexpr std::size_t kSide = 4410;  // A tenth of a second on either side of the join.
  const Scratch folder;
  std::filesystem::copy_file(MERVALINE_ASSET_DIR "/MM_Bg.mp3", folder / "MM_Bg.mp3");
  std::vector<Sint16> tune;
  // The disk driver writes to a file what a device would play, so the test can compare samples.
  SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
  SDL_setenv("SDL_DISKAUDIOFILE", (folder / "sound.raw").c_str(), 1);
  SDL_setenv("SDL_DISKAUDIODELAY", "0", 1);  // As fast as it can.
  {
    Warnings log;
    SdlMixer mixer(folder.path(), log);
    ASSERT_TRUE(mixer.Start(1, folder / "MM_Bg.mp3", true, 1));
    EXPECT_EQ(Mix_Playing(-1), 0) << "it plays on no channel";
    // Loading needs the open mixer, which also converts the tune to the device's format, and this
    // makes it comparable with the recording.
    const Handle<Mix_Chunk, Mix_FreeChunk> chunk(Mix_LoadWAV(MERVALINE_ASSET_DIR "/MM_Bg.mp3"));
    ASSERT_TRUE(chunk);
    tune = SamplesOf({reinterpret_cast<const char*>(chunk->abuf), chunk->alen});
    ASSERT_GT(tune.size(), 2 * kSide);
    const auto recorded = [&] { return std::filesystem::file_size(folder / "sound.raw") / 2; };
    // Waits for the tune and some of its repeat, but for 600 x 50 ms = 30 s at most.
    for (int waited = 0; recorded() < tune.size() + 4 * kSide && waited < 600; ++waited) {
      SDL_Delay(50);
    }
  }
  // The mixer is gone by now, so the recording is closed.
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);

  std::vector<Sint16> join(tune.end() - kSide, tune.end());
  join.insert(join.end(), tune.begin(), tune.begin() + kSide);
  const std::vector<Sint16> recording = SamplesOf(folder.Read("sound.raw"));
  const auto sounding = [](const std::vector<Sint16>& samples) {
    return std::ranges::find_if(samples, [](Sint16 sample) { return sample != 0; }) -
           samples.begin();
  };
  // Both may begin with silence. If the recording first sounds at sample 5000 and the tune at
  // 1200, the tune starts at 3800.
  const std::ptrdiff_t start = sounding(recording) - sounding(tune);
  ASSERT_GE(start, 0);
  ASSERT_GE(std::ssize(recording), start + std::ssize(tune) + std::ssize(join));
  const auto heard = recording.begin() + start + std::ssize(tune) - kSide;
  const auto off = [](Sint16 a, Sint16 b) { return std::abs(a - b) > 2; };
  // Counts the samples that are more than 2 apart.
  EXPECT_EQ(std::inner_product(join.begin(), join.end(), heard, 0, std::plus<>(), off), 0)
      << "samples of the join differ";
}

TEST(Mixer, WarnsOnceWithoutADeviceAndStaysSilent) {
  SDL_setenv("SDL_AUDIODRIVER", "none-such", 1);
  Warnings log;
  SdlMixer mixer(MERVALINE_ASSET_DIR, log);
  // A missing device is no failure of the sound, so Start still answers true.
  EXPECT_TRUE(mixer.Start(1, MERVALINE_ASSET_DIR "/A_drop.mp3", true, 1));
  mixer.SetPaused(true);
  mixer.Stop(1);
  mixer.StopAll();
  EXPECT_THAT(log.lines, ElementsAre(HasSubstr("no audio device")));
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
}

TEST(Program, SaysWhyItCannotStart) {
  const Scratch elsewhere;
  const std::string game = Quoted(MERVALINE_BUILD_DIR "/mervaline");
  std::filesystem::copy_file(MERVALINE_BUILD_DIR "/mervaline", elsewhere / "mervaline");
  const std::pair<std::string, const char*> cases[] = {
      {game + " --loud", "unknown option --loud"},
      {"SDL_VIDEODRIVER=x11 DISPLAY= " + game, "no display"},
      {elsewhere / "mervaline", "no asset folder"},
  };
  for (const auto& [command, message] : cases) {
    const Outcome outcome = Shell(command);
    EXPECT_GT(outcome.status, 0) << command;
    EXPECT_THAT(outcome.output, HasSubstr(message));
  }
}

TEST(AssetBuild, ABrokenPictureFailsWithItsName) {
  const Scratch folder;
  // The g element is never closed, and the name holds a space to test the quoting.
  folder.Write("bad one.svg", "<svg><g></svg>");
  const Outcome outcome = Shell(Quoted(MERVALINE_SOURCE_DIR "/tools/assets/picture.sh") + ' ' +
                                Quoted(folder / "bad one.svg") + ' ' + (folder / "out.png"));
  EXPECT_GT(outcome.status, 0);
  EXPECT_THAT(outcome.output, HasSubstr("bad one.svg"));
  EXPECT_FALSE(std::filesystem::exists(folder / "out.png"));
}

}  // namespace
}  // namespace mervaline
