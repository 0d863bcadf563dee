/*
 * Paints the quads on a canvas in memory and keeps a smaller RGB copy of the result. PixelAt and
 * SavePng read that copy, and PixelAt needs a Draw that succeeded before it.
 */
#include "platform/headless/offscreen.h"

#include <SDL_image.h>

namespace mervaline {

// The software renderer does not filter, so it draws at twice the size, which is then halved.
void Offscreen::Draw(std::span<const Quad> quads, Size design) {
  // Made at the first draw and then kept, so a frame size set later does not change the canvas.
  if (!canvas_) {
    canvas_.reset(SDL_CreateRGBSurfaceWithFormat(0, 2 * static_cast<int>(frame_.width),
                                                 2 * static_cast<int>(frame_.height), 32,
                                                 SDL_PIXELFORMAT_RGBA32));
    renderer_.reset(SDL_CreateSoftwareRenderer(canvas_.get()));
  }
  if (!renderer_) return;
  Paint(renderer_.get(), quads, design);
  // SDL may queue its drawing, so the canvas is complete only after the flush.
  SDL_RenderFlush(renderer_.get());
  last_frame_.reset(SDL_ConvertSurfaceFormat(Halve(*canvas_).get(), SDL_PIXELFORMAT_RGB24, 0));
}

Color Offscreen::PixelAt(int x, int y) const {
  // With a pitch of 3072, pixel (2, 1) starts at byte 3078.
  const int offset = y * last_frame_->pitch + x * 3;
  const Uint8* pixel = static_cast<const Uint8*>(last_frame_->pixels) + offset;
  return {pixel[0], pixel[1], pixel[2]};
}

bool Offscreen::SavePng(const std::filesystem::path& file) const {
  return last_frame_ && IMG_SavePNG(last_frame_.get(), file.c_str()) == 0;
}

}  // namespace mervaline
