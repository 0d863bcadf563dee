#include "platform/sdl/window.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace mervaline {
namespace {

constexpr int kFirstWidth = 1024;
constexpr int kFirstHeight = 768;

std::runtime_error Failure(const std::string& what) {
  return std::runtime_error(what + ": " + SDL_GetError());
}

// Without a display SDL falls back on a driver that shows nothing.
bool ShowsNothing() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

}  // namespace

Window::Window(WindowOptions options)
    : SdlRenderer(std::clamp(SDL_GetCPUCount() - 1, 1, 4)), options_(options) {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw Failure("no display");
  if (ShowsNothing()) throw std::runtime_error("no display to open a window on");
}

Window::~Window() {
  UnloadAll();
  renderer_.reset();
  window_.reset();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::OpenView(const std::string& name, const GlAttributes& attributes) {
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red_bits);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green_bits);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue_bits);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha_bits);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth_bits);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil_bits);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, attributes.multisamples);
  const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (options_.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  // With no window manager to make it fill the screen, the window keeps the size it was opened at,
  // while SDL takes it to be the screen's; so it is opened at the screen's size.
  SDL_Rect first{0, 0, kFirstWidth, kFirstHeight};
  if (options_.fullscreen && SDL_GetDisplayBounds(0, &first) != 0) {
    first = {0, 0, kFirstWidth, kFirstHeight};
  }
  window_.reset(SDL_CreateWindow(name.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 first.w, first.h, flags));
  if (!window_) throw Failure("cannot open a window");
  SDL_StopTextInput();
}

// Made on first use: starting OpenGL takes as long as decoding a full-screen picture.
SDL_Renderer* Window::sdl_renderer() {
  if (renderer_) return renderer_.get();
  renderer_.reset(
      SDL_CreateRenderer(window_.get(), -1, options_.vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
  if (!renderer_) throw Failure("cannot draw in the window");
  return renderer_.get();
}

Size Window::FrameSize() const {
  int width = 0;
  int height = 0;
  if (renderer_) {
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  } else {
    SDL_GetWindowSizeInPixels(window_.get(), &width, &height);
  }
  return {static_cast<float>(width), static_cast<float>(height)};
}

void Window::Draw(std::span<const Quad> quads, Size design) {
  // So the first frame's pictures decode while OpenGL starts.
  if (!renderer_) DecodeFirst(quads, FrameSize(), design);
  SDL_Renderer* target = sdl_renderer();
  Paint(target, quads, design);
  SDL_RenderPresent(target);
}

Vec2 Window::Normalise(int x, int y) const {
  int width = 1;
  int height = 1;
  SDL_GetWindowSize(window_.get(), &width, &height);
  return {static_cast<float>(x) / static_cast<float>(width),
          static_cast<float>(y) / static_cast<float>(height)};
}

}  // namespace mervaline
