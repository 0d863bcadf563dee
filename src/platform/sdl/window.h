#pragma once

#include "platform/sdl/sdl_renderer.h"

namespace mervaline {

struct WindowOptions {
  bool fullscreen = false;
  bool vsync = true;
};

// A resizable window.
class Window : public SdlRenderer {
 public:
  // Throws std::runtime_error without a display, as do OpenView and the first Draw.
  explicit Window(WindowOptions options);
  ~Window() override;

  bool HasView() const override { return window_ != nullptr; }
  void OpenView(const std::string& name, const GlAttributes& attributes) override;
  Size FrameSize() const override;
  void Draw(std::span<const Quad> quads, Size design) override;

  // A mouse position as shares of the window's width and height, from its top left.
  Vec2 Normalise(int x, int y) const;
  // Throws as the first Draw does.
  SDL_Renderer* sdl_renderer();

 private:
  WindowOptions options_;
  Handle<SDL_Window, SDL_DestroyWindow> window_;
  RendererHandle renderer_;
};

}  // namespace mervaline
