// mervaline-bench: plays every room through the real window, as fast as it draws, and compares
// time and memory with a bare loop that loads and draws one full-screen picture.

#include <SDL_image.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string_view>

#include "app/game_app.h"
#include "app/game_state.h"
#include "platform/desktop/desktop_host.h"
#include "player/player.h"
#include "screens/level_screen.h"
#include "support/scratch.h"

namespace mervaline {
namespace {

constexpr int kKitchen = 3;
constexpr std::string_view kFirstFrameOption = "--first-frame";
constexpr int kFreshStarts = 9;

using Clock = std::chrono::steady_clock;

double MillisecondsFor(const std::function<void()>& work) {
  const auto start = Clock::now();
  work();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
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

// A child tells its parent when it has shown its first frame. The clock is the same for both.
void ReportFirstFrame() {
  std::printf("%lld\n", static_cast<long long>(Clock::now().time_since_epoch().count()));
  std::fflush(stdout);
}

// Plain SDL, as a program that only shows the splash's backdrop would be written.
void ShowBareFirstFrame() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
  // The game asks for the same.
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  const Handle<SDL_Window, SDL_DestroyWindow> window(
      SDL_CreateWindow("bare loop", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1024, 768,
                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  const RendererHandle renderer(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_PRESENTVSYNC));
  if (!renderer) throw std::runtime_error(SDL_GetError());
  const TextureHandle picture(
      IMG_LoadTexture(renderer.get(), (FindAssets() / "Loding_Screen_Landscape_Bg.png").c_str()));
  SDL_SetTextureScaleMode(picture.get(), SDL_ScaleModeLinear);
  SDL_RenderClear(renderer.get());
  SDL_RenderCopy(renderer.get(), picture.get(), nullptr, nullptr);
  SDL_RenderPresent(renderer.get());
  ReportFirstFrame();
  SDL_Quit();
}

// The window's renderer, which ends the game once it has shown a frame.
class FirstFrameOnly : public Renderer {
 public:
  explicit FirstFrameOnly(Renderer& window) : window_(window) {}

  bool HasView() const override { return window_.HasView(); }
  void OpenView(const std::string& name, const GlAttributes& attributes) override {
    window_.OpenView(name, attributes);
  }
  Size FrameSize() const override { return window_.FrameSize(); }
  bool Load(Picture& picture) override { return window_.Load(picture); }
  void Unload(const Picture& picture) override { window_.Unload(picture); }
  void Draw(std::span<const Quad> quads, Size design) override {
    window_.Draw(quads, design);
    ReportFirstFrame();
    director().End();
  }

 private:
  Renderer& window_;
};

// As the game's own program starts, for a child that has never played.
void ShowGameFirstFrame(const std::filesystem::path& settings) {
  Console console(false);
  NoJava java(console);
  DesktopHost host({.settings = settings}, console, java);
  FirstFrameOnly renderer(host.window());
  ports().renderer = &renderer;
  NativeAppInit();
  host.Run();
}

// From just before this program starts a fresh copy of itself to that copy's first frame.
double MillisecondsToFirstFrame(const std::string& what, const std::string& settings) {
  std::array<int, 2> pipe_ends{};
  if (pipe(pipe_ends.data()) != 0) throw std::runtime_error("no pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
  std::string self = std::filesystem::canonical("/proc/self/exe");
  std::string option(kFirstFrameOption);
  std::array<char*, 5> arguments{self.data(), option.data(), const_cast<char*>(what.c_str()),
                                 const_cast<char*>(settings.c_str()), nullptr};
  pid_t child = 0;
  const auto start = Clock::now();
  const int failure =
      posix_spawn(&child, self.c_str(), &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipe_ends[1]);
  if (failure != 0) throw std::runtime_error("cannot start " + self);
  long long shown = 0;
  FILE* answer = fdopen(pipe_ends[0], "r");
  const bool answered = std::fscanf(answer, "%lld", &shown) == 1;
  std::fclose(answer);
  int status = 0;
  waitpid(child, &status, 0);
  if (!answered || status != 0) throw std::runtime_error("the " + what + " showed no frame");
  return std::chrono::duration<double, std::milli>(Clock::duration(shown) -
                                                   start.time_since_epoch())
      .count();
}

// Each from a fresh process, in turns, so that both meet the same machine.
void MeasureFirstFrames() {
  const Scratch settings;
  std::vector<double> bare;
  std::vector<double> game;
  for (int run = 0; run < kFreshStarts; ++run) {
    bare.push_back(MillisecondsToFirstFrame("bare", settings.path()));
    game.push_back(MillisecondsToFirstFrame("game", settings.path()));
  }
  const double bare_median = Percentile(bare, 50);
  const double game_median = Percentile(game, 50);
  std::printf(
      "first splash frame / bare first frame: %.2f (limit 1.20); from the start, %.0f ms "
      "and %.0f ms\n\n",
      game_median / bare_median, game_median, bare_median);
  std::fflush(stdout);
}

void Benchmark() {
  MeasureFirstFrames();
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

int main(int argc, char** argv) {
  // Nothing here answers the window's quit event: let Ctrl-C end the program as usual.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Where there is no sound card, the game's sounds must still count, here and in the fresh
  // processes that it starts. A driver that the user has chosen stays.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  try {
    const bool first_frame_only = argc > 1 && argv[1] == mervaline::kFirstFrameOption;
    if (first_frame_only && argc == 4) {
      const std::string_view what = argv[2];
      what == "game" ? mervaline::ShowGameFirstFrame(argv[3]) : mervaline::ShowBareFirstFrame();
    } else if (first_frame_only) {
      mervaline::MeasureFirstFrames();
    } else {
      mervaline::Benchmark();
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "mervaline-bench: %s\n", error.what());
    return 1;
  }
  return 0;
}
