#pragma once

#include <array>
#include <span>
#include <unordered_map>

#include "engine/ports.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/image.h"
#include "platform/sdl/workers.h"

namespace mervaline {

// Draws with an SDL renderer. The window and the headless host each supply their own view.
class SdlRenderer : public Renderer {
 public:
  // Without threads, a picture is decoded when it is first drawn.
  explicit SdlRenderer(int decoding_threads);

  bool Load(Picture& picture) override;
  void Unload(const Picture& picture) override { entries_.erase(&picture); }

 protected:
  void Paint(SDL_Renderer* target, std::span<const Quad> quads, Size design);
  // Sets the workers on what these quads show, ahead of all else, for a view of that size.
  void DecodeFirst(std::span<const Quad> quads, Size view, Size design);
  // Textures must go before their SDL renderer does.
  void UnloadAll() { entries_.clear(); }
  // Chooses how fine the kept pixels are, for a view of that many pixels.
  void FitDetailTo(Size view, Size design);

 private:
  struct Entry {
    std::shared_ptr<Workers::Ticket<Image>> decoding;
    Image image;
    std::array<TextureHandle, Image::kLevels> textures;
  };

  void Decode(const Picture& picture, Entry& entry);
  void Hurry(std::span<const Quad> quads);
  void FinishDecoding(std::span<const Quad> quads);
  void DecodeAhead();
  bool HidesAllBehind(const Quad& quad, Size design);
  SDL_Texture* TextureFor(SDL_Renderer* target, Entry& entry, float pixels_per_unit) const;
  void PaintQuad(SDL_Renderer* target, const Quad& quad, const Transform& to_pixels, Size view);

  Fonts fonts_;
  std::unordered_map<const Picture*, Entry> entries_;
  std::vector<const Picture*> not_submitted_;
  int finest_level_ = 0;
  bool in_software_ = false;
  Workers workers_;
};

}  // namespace mervaline
