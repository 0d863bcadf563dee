#include "platform/desktop/desktop_host.h"

#include <dlfcn.h>
#include <malloc.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/application.h"
#include "platform/desktop/step_clock.h"

namespace mervaline {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr TouchFilter::Finger kMouse = -1;

double SecondsOf(Uint32 timestamp) { return timestamp / 1000.0; }

// A parent turning the volume down or switching windows must not end the game.
bool IsModifierOrMedia(SDL_Scancode key) {
  return key >= SDL_SCANCODE_LCTRL
             ? key != SDL_SCANCODE_AC_BACK
             : key == SDL_SCANCODE_CAPSLOCK || key == SDL_SCANCODE_NUMLOCKCLEAR ||
                   key == SDL_SCANCODE_SCROLLLOCK || key == SDL_SCANCODE_UNKNOWN ||
                   (key >= SDL_SCANCODE_MUTE && key <= SDL_SCANCODE_VOLUMEDOWN);
}

// Left to itself, the C library keeps the freed pixels of one room on its heaps, and the process
// grows from room to room. Large blocks that are mapped singly go back to the system at once.
void MapLargeBlocksSingly() {
#ifdef M_MMAP_THRESHOLD
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

// The folder of the library that holds this code, or else of the program.
fs::path OwnFolder() {
  Dl_info info{};
  dladdr(reinterpret_cast<const void*>(&FindAssets), &info);
  const bool library = info.dli_fname && fs::path(info.dli_fname).extension() == ".so";
  return fs::canonical(library ? info.dli_fname : "/proc/self/exe").parent_path();
}

}  // namespace

fs::path FindAssets() {
  const fs::path own = OwnFolder();
  for (const fs::path& folder : {own / "assets", own.parent_path() / "share/mervaline/assets"}) {
    if (fs::is_directory(folder)) return folder;
  }
  throw std::runtime_error("no asset folder: there should be one at " + (own / "assets").string());
}

DesktopHost::DesktopHost(const DesktopOptions& options, Console& console, JavaBridge& java)
    : window_(options.window),
      mixer_(options.assets, console),
      settings_(options.settings, console),
      director_(options.assets, options.seed) {
  MapLargeBlocksSingly();
  ports() = {&window_, &mixer_, &settings_, &java, &console, &console};
}

void DesktopHost::Run() {
  if (!director_.Launch()) throw std::runtime_error("the game could not start");
  StepClock steps;
  const auto interval = std::chrono::ceil<Clock::duration>(Seconds(director_.frame_interval()));
  // The first frame is due at once.
  Clock::time_point last_frame = Clock::now() - interval;
  while (!director_.ended()) {
    if (!director_.frame_loop_running()) {
      SDL_WaitEvent(nullptr);
      last_frame = Clock::now();
    }
    HandleEvents();
    if (!director_.frame_loop_running()) continue;

    // Whole frames keep the steps even; what is left of one is slept away below.
    const auto frames = (Clock::now() - last_frame) / interval;
    last_frame += frames * interval;
    const int due = steps.Advance(Seconds(frames * interval).count());
    for (int i = 0; i < due; ++i) Step();
    if (due > 0) director_.Draw();
    std::this_thread::sleep_until(last_frame + interval);
  }
}

void DesktopHost::Step() {
  touches_.BeforeStep();
  director_.Step();
}

void DesktopHost::HandleEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void DesktopHost::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: return director_.End();
    case SDL_WINDOWEVENT: return HandleWindow(event.window);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return HandleKey(event.key);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONUP: return HandleMouse(event);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return HandleFinger(event.tfinger);
    default: return;
  }
}

Vec2 DesktopHost::ToDesign(Vec2 normalised) const {
  const Size design = director_.design_size();
  return {normalised.x * design.width, (1 - normalised.y) * design.height};
}

void DesktopHost::HandleMouse(const SDL_Event& event) {
  const double time = SecondsOf(event.common.timestamp);
  if (event.type == SDL_MOUSEMOTION) {
    return touches_.Move(kMouse, ToDesign(window_.Normalise(event.motion.x, event.motion.y)), time);
  }
  if (event.button.button != SDL_BUTTON_LEFT) return;
  if (event.type == SDL_MOUSEBUTTONUP) return touches_.Up(kMouse);
  touches_.Down(kMouse, ToDesign(window_.Normalise(event.button.x, event.button.y)), time);
}

void DesktopHost::HandleFinger(const SDL_TouchFingerEvent& event) {
  // A touchpad reports fingers too, but it moves the mouse.
  const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(event.touchId);
  if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE)
    return;
  const Vec2 point = ToDesign({event.x, event.y});
  const double time = SecondsOf(event.timestamp);
  if (event.type == SDL_FINGERDOWN) touches_.Down(event.fingerId, point, time);
  if (event.type == SDL_FINGERMOTION) touches_.Move(event.fingerId, point, time);
  if (event.type == SDL_FINGERUP) touches_.Up(event.fingerId);
}

void DesktopHost::HandleKey(const SDL_KeyboardEvent& event) {
  const SDL_Scancode key = event.keysym.scancode;
  if (event.type == SDL_KEYDOWN) {
    if (!event.repeat && !IsModifierOrMedia(key)) pressed_keys_.insert(key);
    return;
  }
  // On losing focus SDL makes up a release for each key that is down; those do not count.
  const bool losing_focus = SDL_GetKeyboardFocus() == nullptr && event.windowID != 0;
  if (pressed_keys_.erase(key) > 0 && !losing_focus) director_.KeyReleased();
}

void DesktopHost::HandleWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST: pressed_keys_.clear(); return touches_.EndTouch();
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: touches_.EndTouch(); return Application::current()->OnBackground();
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: return Application::current()->OnForeground();
    default: return;
  }
}

}  // namespace mervaline
