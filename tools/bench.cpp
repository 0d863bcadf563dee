// mervaline-bench: plays every room through the real window, as fast as it draws, and compares
// time and memory with a bare loop that loads and draws one full-screen picture.

#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>

#include "app/game_app.h"
#include "app/game_state.h"
#include "platform/desktop/desktop_host.h"
#include "player/player.h"
#include "screens/level_screen.h"

namespace mervaline {
namespace {

constexpr int kKitchen = 3;

double MillisecondsFor(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

double Percentile(std::vector<double> values, double percent) {
  std::ranges::sort(values);
  return values[static_cast<std::size_t>(percent / 100 * static_cast<double>(values.size() - 1))];
}

// "VmRSS:" is the memory in use, and "VmHWM:" its peak.
double Megabytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  double kilobytes = 0;
  for (std::string word; status >> word;) {
    if (word == field) status >> kilobytes;
  }
  return kilobytes / 1024;
}

void ResetPeakMemory() { std::ofstream("/proc/self/clear_refs") << 5; }

struct Bare {
  double load = 0;
  double frame = 0;
  double peak = 0;
};

// Plain SDL, in a window like the game's. Times are medians.
Bare MeasureBareLoop() {
  Window window({.vsync = false});
  window.OpenView("bare loop", {.alpha_bits = 8, .depth_bits = 24, .stencil_bits = 8});
  SDL_Renderer* renderer = window.sdl_renderer();
  const std::filesystem::path file = FindAssets() / "lvr_living_room_cleaning_bg.png";
  TextureHandle picture;
  const auto draw = [&] {
    SDL_PumpEvents();
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, picture.get(), nullptr, nullptr);
    SDL_RenderPresent(renderer);
  };
  const auto load = [&] {
    picture.reset();
    picture.reset(IMG_LoadTexture(renderer, file.c_str()));
    SDL_SetTextureScaleMode(picture.get(), SDL_ScaleModeLinear);
    draw();
  };
  std::vector<double> loads(9);
  std::vector<double> frames(600);
  std::ranges::generate(loads, [&] { return MillisecondsFor(load); });
  std::ranges::generate(frames, [&] { return MillisecondsFor(draw); });
  return {Percentile(loads, 50), Percentile(frames, 50), Megabytes("VmHWM:")};
}

class TimedGame : public TouchScreen {
 public:
  explicit TimedGame(DesktopHost& host) : host_(host) {}

  void Step() override {
    CountStep();
    SDL_PumpEvents();
    const double update = MillisecondsFor([this] { host_.Step(); });
    if (director().steps() % draw_every != 0) return;
    updates.push_back(update);
    frames.push_back(update + MillisecondsFor([] { director().Draw(); }));
  }

  // Up to the room's first frame.
  double Open(int level) {
    LEVEL_NO = level;
    Forget();
    return MillisecondsFor([] {
      LevelScreen::openScene();
      director().SwitchScene();
      director().Draw();
    });
  }

  // Through the level select, as a room is never opened from another.
  void Leave() {
    director().ReplaceScene(LevelScreen::createScene());
    Wait(1);
  }

  double MedianFrameOver(double seconds) {
    Forget();
    Wait(seconds);
    return Percentile(frames, 50);
  }

  int draw_every = 1;
  std::vector<double> frames;
  std::vector<double> updates;

 private:
  void Forget() {
    frames.clear();
    updates.clear();
  }

  DesktopHost& host_;
};

void PlayRoom(TimedGame& game) {
  // The first second passes in real time: a room's later pictures are decoded meanwhile.
  for (int step = 0; step < kStepsPerSecond; ++step) {
    game.Step();
    SDL_Delay(1000 / kStepsPerSecond);
  }
  Player(game).PlayToEnd();
  game.Wait(5);  // The confetti.
}

void MeasureRooms(TimedGame& game, const Bare& bare) {
  std::puts("level  99% frame  99% update  opening     longest frame  peak memory");
  std::puts("       / bare     ms          / bare load / bare load    MB over bare");
  std::puts("limit  3.00       0.500       3.00        1.00           100");
  for (int level = 1; level <= kLevelCount; ++level) {
    ResetPeakMemory();
    const double opening = game.Open(level);
    PlayRoom(game);
    std::printf("%-6d %-10.2f %-11.3f %-11.2f %-14.2f %.0f\n", level,
                Percentile(game.frames, 99) / bare.frame, Percentile(game.updates, 99),
                opening / bare.load, Percentile(game.frames, 100) / bare.load,
                Megabytes("VmHWM:") - bare.peak);
    std::fflush(stdout);
    game.Leave();
  }
}

// These rounds are for memory alone, so they draw fewer frames.
void MeasureLaterRounds(TimedGame& game) {
  const double first = Megabytes("VmRSS:");
  game.draw_every = 12;
  for (int played = 0; played < 2 * kLevelCount; ++played) {
    game.Open(played % kLevelCount + 1);
    PlayRoom(game);
    game.Leave();
  }
  game.draw_every = 1;
  std::printf("memory after the third round / after the first: %.3f (limit 1.05)\n",
              Megabytes("VmRSS:") / first);
}

void MeasureIdleKitchen(TimedGame& game) {
  game.Open(kKitchen);
  Player(game).PlayUntil([] { return Find("dustbin_front_part_kvzov2.png", InSight) != nullptr; });
  const double before = game.MedianFrameOver(30);
  game.draw_every = 60;
  game.Wait(600);
  game.draw_every = 1;
  std::printf("kitchen frame after ten idle minutes / before: %.3f (limit 1.10)\n",
              game.MedianFrameOver(30) / before);
}

void Benchmark() {
  const Bare bare = MeasureBareLoop();
  std::printf("bare loop: frame %.2f ms, load %.1f ms, peak %.0f MB\n\n", bare.frame, bare.load,
              bare.peak);

  Console console(false);
  NoJava java(console);
  DesktopHost host({.window = {.vsync = false}, .settings = {}, .seed = 1}, console, java);
  NativeAppInit();
  director().Launch();
  TimedGame game(host);
  game.Wait(10);  // The splash and the main menu.
  game.Leave();
  MeasureRooms(game, bare);
  std::puts("");
  MeasureLaterRounds(game);
  MeasureIdleKitchen(game);
}

}  // namespace
}  // namespace mervaline

int main() {
  // Nothing here answers the window's quit event: let Ctrl-C end the program as usual.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  try {
    mervaline::Benchmark();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "mervaline-bench: %s\n", error.what());
    return 1;
  }
  return 0;
}
