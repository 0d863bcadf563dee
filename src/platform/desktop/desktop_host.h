#pragma once

#include <filesystem>
#include <set>

#include "engine/director.h"
#include "platform/desktop/console.h"
#include "platform/desktop/file_settings.h"
#include "platform/desktop/touch_filter.h"
#include "platform/sdl/sdl_mixer.h"
#include "platform/sdl/window.h"

namespace mervaline {

// The asset folder beside this program or library, or in its prefix. Throws if there is none.
std::filesystem::path FindAssets();

struct DesktopOptions {
  WindowOptions window{};
  std::filesystem::path assets = FindAssets();
  std::filesystem::path settings = FileSettings::UserFolder();
  std::uint32_t seed = std::random_device{}();
};

// Runs the current application in a window. Throws std::runtime_error if it cannot.
class DesktopHost {
 public:
  DesktopHost(const DesktopOptions& options, Console& console, JavaBridge& java);

  // Launches, and returns when the game ends or the window is closed.
  void Run();

  // The pieces of Run, for a caller that keeps its own time.
  void HandleEvents();
  void Step();
  Window& window() { return window_; }

 private:
  void Handle(const SDL_Event& event);
  void HandleMouse(const SDL_Event& event);
  void HandleFinger(const SDL_TouchFingerEvent& event);
  void HandleKey(const SDL_KeyboardEvent& event);
  void HandleWindow(const SDL_WindowEvent& event);
  Vec2 ToDesign(Vec2 normalised) const;

  Window window_;
  SdlMixer mixer_;
  FileSettings settings_;
  Director director_;
  TouchFilter touches_{director_};
  std::set<SDL_Scancode> pressed_keys_;
};

}  // namespace mervaline
