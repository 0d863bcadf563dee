#include "engine/engine_test.h"
#include "platform/desktop/console.h"
#include "platform/desktop/file_settings.h"
#include "platform/desktop/step_clock.h"
#include "platform/desktop/touch_filter.h"
#include "platform/sdl/sdl_mixer.h"

namespace mervaline {
namespace {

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
  Listener* room = scene->Add<Listener>({}, "touch", heard);
  TouchFilter filter{engine};
};

TEST_F(Fingers, MovesAreMergedToOnePerStep) {
  filter.Down(1, {0, 0}, 0);
  for (const float x : {1.F, 2.F, 3.F}) filter.Move(1, {x, 0}, 0);
  filter.BeforeStep();
  filter.BeforeStep();
  EXPECT_THAT(heard, ElementsAre("touch began", "touch moved"));
  EXPECT_EQ(room->last_point, (Vec2{3, 0}));
}

TEST_F(Fingers, ASecondFingerCountsOnlyAfterTheFirstHasRested) {
  filter.Down(1, {0, 0}, 0);
  filter.Move(1, {50, 0}, 2);
  filter.BeforeStep();
  filter.Down(2, {9, 9}, 2.5);
  filter.Up(2);
  EXPECT_THAT(heard, ElementsAre("touch began", "touch moved"));
  heard.clear();
  filter.Down(3, {9, 9}, 3.1);
  filter.Up(1);
  EXPECT_THAT(heard, ElementsAre("touch ended", "touch began"));
}

TEST(StepClock, KeepsSixtyStepsASecondAndCatchesUpAQuarterSecondAtMost) {
  StepClock clock;
  int steps = 0;
  for (int frame = 0; frame < 1440; ++frame) steps += clock.Advance(1.0 / 144);
  EXPECT_NEAR(steps, 600, 1);
  EXPECT_EQ(clock.Advance(30), 15);
}

TEST(Settings, SurviveARestartAndReadAsEmptyWhenDamaged) {
  const Scratch home;
  Warnings log;
  FileSettings(home / "new", log).WriteFlag("a", true);
  EXPECT_TRUE(FileSettings(home / "new", log).ReadFlag("a"));
  for (const char* damage : {"", "{\"a\": tr", "[true]", "{\"a\": 7}"}) {
    home.Write("new/settings.json", damage);
    EXPECT_FALSE(FileSettings(home / "new", log).ReadFlag("a")) << damage;
  }
  EXPECT_TRUE(log.lines.empty());
}

TEST(Settings, AreNeverWrittenInPlaceAndWarnIfTheyCannotBeWritten) {
  const Scratch home;
  Warnings log;
  home.Write("settings.json", "{}");
  std::filesystem::create_hard_link(home / "settings.json", home / "old");
  FileSettings(home.path(), log).WriteFlag("a", true);
  EXPECT_EQ(home.Read("old"), "{}");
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
  for (SoundId id = 3; id < 200; ++id) mixer.Start(id, MERVALINE_ASSET_DIR "/cheer.mp3", false, 1);
  EXPECT_EQ(Mix_GetChunk(0), loop);
  EXPECT_TRUE(Mix_Playing(0));
}

TEST(Mixer, WarnsOnceWithoutADeviceAndStaysSilent) {
  SDL_setenv("SDL_AUDIODRIVER", "none-such", 1);
  Warnings log;
  SdlMixer mixer(MERVALINE_ASSET_DIR, log);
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
  folder.Write("bad one.svg", "<svg><g></svg>");
  const Outcome outcome = Shell(Quoted(MERVALINE_SOURCE_DIR "/tools/assets/picture.sh") + ' ' +
                                Quoted(folder / "bad one.svg") + ' ' + (folder / "out.png"));
  EXPECT_GT(outcome.status, 0);
  EXPECT_THAT(outcome.output, HasSubstr("bad one.svg"));
  EXPECT_FALSE(std::filesystem::exists(folder / "out.png"));
}

}  // namespace
}  // namespace mervaline
