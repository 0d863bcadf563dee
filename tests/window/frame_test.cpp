// The desktop host's frame against what the X server shows of its window. Run it under xvfb-run,
// which starts no window manager, on a screen that is not the design size.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <sstream>

#include "app/game_app.h"
#include "app/game_state.h"
#include "platform/desktop/desktop_host.h"
#include "screens/level_screen.h"
#include "support/scratch.h"

namespace mervaline {

void PrintTo(const Size& size, std::ostream* out) { *out << size.width << 'x' << size.height; }

namespace {

struct Box {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const Box&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Box& box) {
  return out << box.width << 'x' << box.height << " at (" << box.x << ", " << box.y << ')';
}

std::string Xdotool(const std::string& arguments) {
  const Outcome outcome = Shell("xdotool " + arguments);
  EXPECT_EQ(outcome.status, 0) << arguments << ": " << outcome.output;
  return outcome.output;
}

// The window as the X server has it, whatever SDL believes.
Box Shown(const std::string& window) {
  Box box;
  std::istringstream lines(Xdotool("getwindowgeometry --shell " + window));
  for (std::string line; std::getline(lines, line);) {
    const std::string value = line.substr(line.find('=') + 1);
    if (line.starts_with("X=")) box.x = std::stoi(value);
    if (line.starts_with("Y=")) box.y = std::stoi(value);
    if (line.starts_with("WIDTH=")) box.width = std::stoi(value);
    if (line.starts_with("HEIGHT=")) box.height = std::stoi(value);
  }
  return box;
}

Box Screen() {
  Box box;
  std::istringstream(Xdotool("getdisplaygeometry")) >> box.width >> box.height;
  return box;
}

Size SizeOf(const Box& box) {
  return {static_cast<float>(box.width), static_cast<float>(box.height)};
}

std::string TheWindow() {
  const std::string found = Xdotool("search --sync --name '^mervaline$'");
  return found.substr(0, found.find('\n'));
}

// Clicks a point of the design space, stretched over the window as it is shown.
std::string Click(const std::string& window, Vec2 point) {
  const Box shown = Shown(window);
  const Size design = director().design_size();
  const std::string at =
      std::to_string(std::lround(point.x / design.width * static_cast<float>(shown.width))) + ' ' +
      std::to_string(std::lround((1 - point.y / design.height) * static_cast<float>(shown.height)));
  Xdotool("mousemove --window " + window + ' ' + at + " click 1");
  return "clicked at " + at + " of a window " + testing::PrintToString(shown);
}

// Runs the game a frame at a time until the condition holds, for at most ten seconds.
template <typename Condition>
void RunUntil(DesktopHost& host, Condition done) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done() && std::chrono::steady_clock::now() < end) {
    host.HandleEvents();
    host.Step();
    director().Draw();
  }
}

struct Case {
  const char* name;
  bool fullscreen;
  // What the window is resized to while the game runs; nothing if empty.
  Size resized{};
};

void PrintTo(const Case& given, std::ostream* out) { *out << given.name; }

// Resizes the window if the case says so, and checks that it is shown as the case has it.
void Arrange(const std::string& window, const Case& given) {
  if (given.resized.width > 0) {
    Xdotool("windowsize --sync " + window + ' ' + std::to_string(std::lround(given.resized.width)) +
            ' ' + std::to_string(std::lround(given.resized.height)));
    EXPECT_EQ(SizeOf(Shown(window)), given.resized);
  } else if (given.fullscreen) {
    EXPECT_EQ(Shown(window), Screen()) << "a full screen fills the screen";
  }
}

class Frame : public testing::TestWithParam<Case> {};

TEST_P(Frame, FollowsTheWindowAsShownAndAFarSignOpensItsRoom) {
  const Case& given = GetParam();
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  Console console(false);
  NoJava java(console);
  DesktopHost host({.window = {.fullscreen = given.fullscreen, .vsync = false}, .settings = {}},
                   console, java);
  NativeAppInit();
  ASSERT_TRUE(director().Launch());
  director().ReplaceScene(LevelScreen::createScene());
  director().SwitchScene();
  director().Draw();

  const std::string window = TheWindow();
  Arrange(window, given);
  const Size shown = SizeOf(Shown(window));
  RunUntil(host, [&] { return host.window().FrameSize() == shown; });
  EXPECT_EQ(host.window().FrameSize(), shown);

  // Room 8's sign is the farthest from the origin of the window.
  LEVEL_NO = 0;
  const std::string clicked = Click(window, {880, 170});
  RunUntil(host, [] { return LEVEL_NO != 0; });
  EXPECT_EQ(LEVEL_NO, 8) << clicked;
}

INSTANTIATE_TEST_SUITE_P(RealWindow, Frame,
                         testing::Values(Case{"FullScreen", true},
                                         Case{"ResizedWindow", false, {1200, 500}},
                                         Case{"ResizedFullScreen", true, {800, 700}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace mervaline
