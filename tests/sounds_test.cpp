// Checks the rendered sounds as the game's mixer decodes them.

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

namespace {

// One channel at this rate, so 44100 entries of Samples make one second.
constexpr int kRate = 44100;
constexpr double kMusicVolume = 0.3;

using Samples = std::vector<double>;  // Full scale is 1.

double Seconds(const Samples& sound) { return static_cast<double>(sound.size()) / kRate; }

double Peak(const Samples& sound) {
  double peak = 0;
  for (double sample : sound) peak = std::max(peak, std::abs(sample));
  return peak;
}

// The level in dB of `count` samples from `first` on. The sound is silent after its end.
double Level(const Samples& sound, std::size_t first, std::size_t count) {
  // The tiny start value keeps the logarithm finite for pure silence.
  double energy = 1e-12;
  for (std::size_t i = first; i < std::min(first + count, sound.size()); ++i) {
    energy += sound[i] * sound[i];
  }
  // Dividing by the full count makes a stretch that runs past the end quieter. A steady 0.1 over
  // the whole stretch gives -20 dB.
  return 10 * std::log10(energy / static_cast<double>(count));
}

// The level of the loudest fifth of a second.
double Loudness(const Samples& sound) {
  double loudest = -std::numeric_limits<double>::infinity();
  // The windows start every twentieth of a second and overlap, so a loud moment is not split
  // between two. An empty sound leaves minus infinity, which fails the lower limits below.
  for (std::size_t first = 0; first < sound.size(); first += kRate / 20) {
    loudest = std::max(loudest, Level(sound, first, kRate / 5));
  }
  return loudest;
}

// The sharpest bend of the waveform from sample `first` up to `last`. A click is a sharp one.
double SharpestBend(const Samples& sound, std::size_t first, std::size_t last) {
  double bend = 0;
  for (std::size_t i = first; i + 2 < last; ++i) {
    // A straight slope gives 0, while a jump from 0, 0 to 0.2 gives 0.2. The range must lie within
    // the sound, as nothing here checks it.
    bend = std::max(bend, std::abs(sound[i] - 2 * sound[i + 1] + sound[i + 2]));
  }
  return bend;
}

std::vector<std::string> Numbered(const std::string& stem, int count) {
  std::vector<std::string> names;
  for (int n = 1; n <= count; ++n) names.push_back(stem + std::to_string(n) + ".mp3");
  return names;
}

std::vector<std::string> ShortPraises() {
  std::vector<std::string> names = Numbered("appreciation_sound_", 9);
  for (const char* stem :
       {"amazing", "awesome", "perfect", "fantastic", "great", "welldone", "wonderful",
        "you_are_very_telented", "you_have_got_skills", "excellent"}) {
    names.push_back(std::string(stem) + ".mp3");
  }
  return names;
}

class SoundsTest : public testing::Test {
 protected:
  void SetUp() override {
    // Has to be set before the audio system starts. The dummy driver lets the tests run without a
    // sound card.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    // Allowing no changes fixes the format at 16 bits and one channel, which Decode depends on.
    ASSERT_EQ(Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 1, 1024, nullptr, 0), 0) << Mix_GetError();
  }

  void TearDown() override {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  // Fails the test and returns no samples if the file does not decode.
  static Samples Decode(const std::string& name) {
    // The mixer converts the file to the format of the open device, so this works only after
    // SetUp.
    Mix_Chunk* chunk = Mix_LoadWAV((std::string(MERVALINE_ASSET_DIR) + "/" + name).c_str());
    if (chunk == nullptr) {
      ADD_FAILURE() << name << ": " << Mix_GetError();
      return {};
    }
    const auto* data = reinterpret_cast<const Sint16*>(chunk->abuf);
    // The length is in bytes, two to a sample. The samples are copied here, before the chunk is
    // freed.
    Samples sound(data, data + chunk->alen / sizeof(Sint16));
    Mix_FreeChunk(chunk);
    for (double& sample : sound) sample /= 32768;
    return sound;
  }
};

TEST_F(SoundsTest, EverySoundDecodesAndIsNeitherTooLoudNorTooQuiet) {
  int sounds = 0;
  for (const auto& file : std::filesystem::directory_iterator(MERVALINE_ASSET_DIR)) {
    if (file.path().extension() != ".mp3" && file.path().extension() != ".ogg") continue;
    const std::string name = file.path().filename().string();
    const Samples sound = Decode(name);
    EXPECT_LT(Peak(sound), 0.55) << name;
    EXPECT_GT(Loudness(sound), -36) << name;
    ++sounds;
  }
  // Without this, a folder with no sounds in it would pass.
  EXPECT_GT(sounds, 0);
}

TEST_F(SoundsTest, SpeechEndsInTime) {
  // How long each story stays up, from level 1 on. A voice must end before its text closes.
  constexpr double kOverlaySeconds[] = {6.7, 9.7, 4.9, 5.3, 6.9, 7.7, 7.4, 8.3};
  // The room tests expect praises at least about this far apart, so a shorter clip cannot run into
  // the next.
  constexpr double kPraiseCoolDown = 1.6;
  const std::vector<std::string> stories = Numbered("candy_story_sound_", 8);
  for (std::size_t i = 0; i < std::size(kOverlaySeconds); ++i) {
    EXPECT_LT(Seconds(Decode(stories[i])), kOverlaySeconds[i]) << stories[i];
  }
  for (const std::string& name : ShortPraises()) {
    EXPECT_LT(Seconds(Decode(name)), kPraiseCoolDown) << name;
  }
}

TEST_F(SoundsTest, VoicesAreEquallyLoud) {
  constexpr double kVoiceLevel = -19;
  for (const auto& names : {ShortPraises(), Numbered("candy_appreciation_sound_", 3),
                            Numbered("candy_story_sound_", 8)}) {
    for (const std::string& name : names) {
      EXPECT_NEAR(Loudness(Decode(name)), kVoiceLevel, 2) << name;
    }
  }
}

TEST_F(SoundsTest, PraiseStandsClearOfTheChimesAndTogetherTheyCannotClip) {
  const Samples ding = Decode("tool_complete.mp3");
  double backing_peak = 0;
  double backing_loudness = -std::numeric_limits<double>::infinity();
  for (const std::string& name : Numbered("magical_sound_", 10)) {
    Samples both = Decode(name);
    // Pads with silence when the chime is shorter than the ding, so the sum below stays in range.
    both.resize(std::max(both.size(), ding.size()));
    for (std::size_t i = 0; i < ding.size(); ++i) both[i] += ding[i];
    backing_peak = std::max(backing_peak, Peak(both));
    backing_loudness = std::max(backing_loudness, Loudness(both));
  }
  // Adding the peaks assumes that they fall together, which is the worst case. If the sum stays
  // below 1, no actual timing can clip.
  backing_peak += kMusicVolume * Peak(Decode("MM_Bg.mp3"));

  for (const std::string& name : ShortPraises()) {
    const Samples praise = Decode(name);
    EXPECT_LT(Peak(praise) + backing_peak, 1) << name;
    // 6 dB is about twice the amplitude.
    EXPECT_GT(Loudness(praise), backing_loudness + 6) << name;
  }
}

TEST_F(SoundsTest, LoopsJoinWithoutGapOrClick) {
  constexpr std::size_t kSide = kRate / 10;    // How much is examined on each side of the join.
  constexpr std::size_t kSlice = kRate / 200;  // The shortest gap that counts.
  for (const char* name :
       {"MM_Bg.mp3", "Effect_water.mp3", "Quilo_drop.mp3", "Quilo_spray.mp3", "A_drop.mp3"}) {
    SCOPED_TRACE(name);
    const Samples sound = Decode(name);
    // Both sides of the join are cut from this sound, so it must be long enough to supply them
    // without overlap.
    ASSERT_GT(sound.size(), 2 * kSide);
    // The end is followed by the beginning, as in a loop, which puts the join at index kSide.
    Samples join(sound.end() - kSide, sound.end());
    join.insert(join.end(), sound.begin(), sound.begin() + kSide);

    const double lead_in = Level(join, 0, kSide);
    // Looks at eight slices of 220 samples, four before the join and four after it. One that drops
    // 15 dB below the lead-in counts as a gap.
    for (std::size_t first = kSide - 4 * kSlice; first < kSide + 4 * kSlice; first += kSlice) {
      EXPECT_GT(Level(join, first, kSlice), lead_in - 15) << "a gap";
    }
    // The limit comes from the sound itself, leaving out 8 samples on either side of the join, so
    // a rough sound such as running water may bend more there than a smooth one.
    const double nearby =
        std::max(SharpestBend(join, 0, kSide - 8), SharpestBend(join, kSide + 8, join.size()));
    EXPECT_LT(SharpestBend(join, kSide - 8, kSide + 8), 1.5 * nearby) << "a click";
  }
}

}  // namespace
