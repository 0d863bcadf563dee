// The desktop host in a real window. Run it under xvfb-run.

#include <gtest/gtest.h>

#include <cstring>
#include <numeric>
#include <thread>

#include "app/game_app.h"
#include "app/game_state.h"
#include "platform/desktop/desktop_host.h"
#include "player/player.h"
#include "screens/level_screen.h"
#include "support/scratch.h"

namespace mervaline {
namespace {

using Samples = std::vector<double>;

// The player's finger is the X server's mouse.
class RealMouse : public TouchScreen {
 public:
  explicit RealMouse(DesktopHost& host) : host_(host) {}

  // The button goes down wherever the pointer is, so the same command moves it there first.
  void Down(Vec2 point) override { Send(MoveTo(point) + " mousedown 1"); }
  void Move(Vec2 point) override { Send(MoveTo(point)); }
  void Up() override { Send("mouseup 1"); }
  void Step() override {
    host_.HandleEvents();
    host_.Step();
    CountStep();
    if (director().steps() % 4 == 0) director().Draw();
  }

 private:
  // Game points count up from the bottom of the window, while the screen counts down from its top.
  // In a window at (100, 50), the point (200, 168) is at x 100 + 200 = 300 and y 50 + 768 - 168 =
  // 650. This holds while the window is 768 pixels high, with one pixel to a unit.
  std::string MoveTo(Vec2 point) const {
    int left = 0;
    int top = 0;
    SDL_GetWindowPosition(SDL_RenderGetWindow(host_.window().sdl_renderer()), &left, &top);
    return "mousemove " + std::to_string(left + std::lround(point.x)) + ' ' +
           std::to_string(top + 768 - std::lround(point.y));
  }
  void Send(const std::string& command) {
    // A failed command returns from here at once, without a step. Otherwise each command is
    // followed by one step, in which the host handles its waiting events.
    ASSERT_EQ(Shell("xdotool " + command).status, 0);
    Step();
  }

  DesktopHost& host_;
};

// Reads the bytes as signed 16-bit samples; an odd last byte is dropped. The copy avoids unaligned
// reads, and doubles keep the later sums of products from overflowing.
Samples SamplesOf(const void* bytes, std::size_t size) {
  std::vector<Sint16> samples(size / 2);
  std::memcpy(samples.data(), bytes, samples.size() * 2);
  return {samples.begin(), samples.end()};
}

// The sound's first half second.
Samples StartOf(const std::string& file) {
  // Mix_LoadWAV converts the file to the format of the open audio device, so the device must be
  // open by now. The 44100 bytes are 22050 samples; a shorter sound is taken whole.
  const Handle<Mix_Chunk, Mix_FreeChunk> chunk(Mix_LoadWAV((FindAssets() / file).c_str()));
  return SamplesOf(chunk->abuf, std::min<std::size_t>(chunk->alen, 44100));
}

// The best correlation of the sound with the recording. The mixer starts sounds on whole buffers.
double Likeness(const Samples& sound, const Samples& recording) {
  const auto dot = [&sound](auto a, auto b) {
    return std::inner_product(a, a + std::ssize(sound), b, 0.0);
  };
  // Dividing by the energy of both sides makes the result independent of volume: an exact copy
  // scores about 1, even at half the loudness. The 1 added under the root keeps silence from
  // dividing by zero. A recording shorter than the sound scores 0.
  const double own = dot(sound.begin(), sound.begin());
  double best = 0;
  for (std::ptrdiff_t at = 0; at + sound.size() <= recording.size(); at += 1024) {
    const auto part = recording.begin() + at;
    best = std::max(best, dot(part, sound.begin()) / std::sqrt(own * dot(part, part) + 1));
  }
  return best;
}

TEST(RealWindow, TheMouseFinishesARoomAndTheRecordingHasMusicAndEffects) {
  // Declared before the host, so that the folder is removed only after the host is gone. The
  // driver settings must also be in place before the host is made.
  const Scratch folder;
  SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
  SDL_setenv("SDL_DISKAUDIOFILE", (folder / "sound.raw").c_str(), 1);
  Console console(false);
  NoJava java(console);
  DesktopHost host({.window = {.vsync = false}, .settings = {}, .seed = 1}, console, java);
  NativeAppInit();
  ASSERT_TRUE(director().Launch());
  std::this_thread::sleep_for(std::chrono::seconds(1));
  LEVEL_NO = 1;
  LevelScreen::openScene();
  director().SwitchScene();

  RealMouse mouse(host);
  Player(mouse).PlayToEnd();
  std::this_thread::sleep_for(std::chrono::seconds(2));

  const std::string raw = folder.Read("sound.raw");
  const Samples recording = SamplesOf(raw.data(), raw.size());
  EXPECT_GT(Likeness(StartOf("MM_Bg.mp3"), recording), 0.9);
  // The effect is heard over the music, which lowers its score, so its limit is lower than that of
  // the music. The sound that was never played shows that the measure can tell sounds apart.
  EXPECT_GT(Likeness(StartOf("Vaccume.mp3"), recording), 0.4);
  EXPECT_LT(Likeness(StartOf("Toilet Flush.mp3"), recording), 0.3) << "that was never played";
}

TEST(RealWindow, MinimisingStopsTheGameAndClosingEndsIt) {
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  Console console(false);
  NoJava java(console);
  DesktopHost host({.settings = {}}, console, java);
  NativeAppInit();
  const auto send = [](SDL_WindowEventID what) {
    SDL_Event event{.window = {SDL_WINDOWEVENT, 0, 0, static_cast<Uint8>(what), 0, 0, 0, 0, 0}};
    SDL_PushEvent(&event);
  };
  // The game is active for about 3 seconds before it is minimised and 1 second after it is
  // restored, out of some 9 in all. Fewer than 5 seconds' worth of steps therefore means that it
  // stood still meanwhile. The thread is joined before the host is destroyed.
  const std::jthread user([&] {
    SDL_Delay(3000);
    send(SDL_WINDOWEVENT_MINIMIZED);
    SDL_Delay(5000);
    send(SDL_WINDOWEVENT_RESTORED);
    SDL_Delay(1000);
    SDL_Event quit{SDL_QUIT};
    SDL_PushEvent(&quit);
  });
  host.Run();
  EXPECT_GT(director().steps(), 0);
  EXPECT_LT(director().steps(), 5 * kStepsPerSecond);
}

}  // namespace
}  // namespace mervaline
