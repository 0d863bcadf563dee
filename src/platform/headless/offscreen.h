#pragma once

#include "platform/sdl/sdl_renderer.h"

namespace mervaline {

// A view in memory, drawn in software.
class Offscreen : public SdlRenderer {
 public:
  Offscreen() : SdlRenderer(0) {}
  ~Offscreen() override { UnloadAll(); }

  void SetFrameSize(Size frame) { frame_ = frame; }
  bool HasView() const override { return open_; }
  void OpenView(const std::string&, const GlAttributes&) override { open_ = true; }
  Size FrameSize() const override { return frame_; }
  void Draw(std::span<const Quad> quads, Size design) override;

  // Of the frame drawn last. Pixels count from the top left.
  Color PixelAt(int x, int y) const;
  bool SavePng(const std::filesystem::path& file) const;

 private:
  Size frame_;
  bool open_ = false;
  SurfaceHandle canvas_;
  RendererHandle renderer_;
  SurfaceHandle last_frame_;
};

}  // namespace mervaline
