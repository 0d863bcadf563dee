#include "platform/sdl/sdl_renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <utility>

namespace mervaline {
namespace {

// SDL's software renderer copies upright rectangles, and draws all else as triangles. On a large
// triangle its arithmetic overflows and it reads outside the texture, so those are cut up.
int TilesAcross(const Transform& transform, const Rect& region) {
  constexpr float kLargestTile = 256;
  const Rect box = transform.Bounds({region.width, region.height});
  return 1 + static_cast<int>(std::max(box.width, box.height) / kLargestTile);
}

// The same quad, without what lies outside `ink`.
Quad Cropped(Quad quad, const Rect& ink) {
  const Rect whole = quad.region;
  const Vec2 corner{std::max(whole.x, ink.x), std::max(whole.y, ink.y)};
  quad.region = {corner.x, corner.y, std::max(std::min(whole.right(), ink.right()) - corner.x, 0.F),
                 std::max(std::min(whole.top(), ink.top()) - corner.y, 0.F)};
  quad.transform = quad.transform * Transform::Translation(corner - Vec2{whole.x, whole.y});
  return quad;
}

// Then there is nothing to filter, and drawing is cheaper without.
bool IsPixelForPixel(SDL_Texture* texture, const Quad& quad, const Transform& transform) {
  int width = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &width, nullptr);
  const float texels_per_unit = static_cast<float>(width) / quad.picture->size.width;
  const Vec2 at = transform.origin;
  return transform.x_axis == Vec2{texels_per_unit, 0} &&
         transform.y_axis == Vec2{0, -texels_per_unit} &&
         at == Vec2{std::round(at.x), std::round(at.y)};
}

void PaintTiles(SDL_Renderer* target, SDL_Texture* texture, SDL_Color color, const Quad& quad,
                const Transform& transform, int tiles) {
  const Rect& region = quad.region;
  const Size whole = quad.picture->size;
  const auto corner = [&](int column, int row) {
    const Vec2 point{region.width * static_cast<float>(column) / static_cast<float>(tiles),
                     region.height * static_cast<float>(row) / static_cast<float>(tiles)};
    const Vec2 at = transform.Apply(point);
    const SDL_FPoint texel{std::clamp((region.x + point.x) / whole.width, 0.F, 1.F),
                           std::clamp(1 - (region.y + point.y) / whole.height, 0.F, 1.F)};
    return SDL_Vertex{{at.x, at.y}, color, texel};
  };
  constexpr std::array kTriangles{0, 1, 2, 0, 2, 3};
  for (int y = 0; y < tiles; ++y) {
    for (int x = 0; x < tiles; ++x) {
      const std::array corners{corner(x, y + 1), corner(x + 1, y + 1), corner(x + 1, y),
                               corner(x, y)};
      SDL_RenderGeometry(target, texture, corners.data(), corners.size(), kTriangles.data(),
                         kTriangles.size());
    }
  }
}

}  // namespace

SdlRenderer::SdlRenderer(int decoding_threads) : workers_(decoding_threads) {
  IMG_Init(IMG_INIT_PNG);  // Before any thread needs it.
}

bool SdlRenderer::Load(Picture& picture) {
  if (picture.glyph) {
    if (!fonts_.Measure(picture)) return false;
  } else {
    const std::optional<Size> pixels = InspectPng(picture.path);
    if (!pixels) return false;
    picture.size = {pixels->width / kPixelsPerUnit, pixels->height / kPixelsPerUnit};
  }
  Decode(picture, entries_[&picture]);
  return true;
}

void SdlRenderer::Decode(const Picture& picture, Entry& entry) {
  entry = {};
  if (picture.glyph) {
    entry.image = Image::From(fonts_.Render(picture), finest_level_);
    return;
  }
  entry.decoding = Workers::Plan<Image>([path = picture.path, finest = finest_level_] {
    return Image::From(SurfaceHandle(IMG_Load(path.c_str())), finest);
  });
  not_submitted_.push_back(&picture);
}

// A view no larger than the design space has no use for the stored pictures' extra detail.
void SdlRenderer::FitDetailTo(Size view, Size design) {
  const int finest = view.width > design.width || view.height > design.height ? 0 : 1;
  if (finest == finest_level_) return;
  finest_level_ = finest;
  for (auto& [picture, entry] : entries_) Decode(*picture, entry);
}

void SdlRenderer::FinishDecoding(std::span<const Quad> quads) {
  // The backdrop is the largest, so it ends up at the head of the queue.
  for (std::size_t i = quads.size(); i-- > 0;) {
    if (const auto& ticket = entries_.at(quads[i].picture).decoding)
      workers_.Submit(ticket, Workers::Priority::kFirst);
  }
  for (const Quad& quad : quads) {
    Entry& entry = entries_.at(quad.picture);
    if (!entry.decoding) continue;
    entry.image = std::exchange(entry.decoding, nullptr)->Take();
    if (!entry.image.flat && !entry.image.levels.back()) ports().log->BadAsset(quad.picture->name);
  }
}

// Only after a frame: what a new scene shows first must not wait for what it shows later.
void SdlRenderer::DecodeAhead() {
  for (const Picture* picture : std::exchange(not_submitted_, {})) {
    const auto entry = entries_.find(picture);
    if (entry != entries_.end() && entry->second.decoding) workers_.Submit(entry->second.decoding);
  }
}

bool SdlRenderer::HidesAllBehind(const Quad& quad, Size design) {
  const Rect box = quad.transform.Bounds({quad.region.width, quad.region.height});
  return quad.opacity == 255 && quad.transform.x_axis.y == 0 && box.Contains({0, 0}) &&
         box.Contains({design.width, design.height}) && entries_.at(quad.picture).image.opaque;
}

void SdlRenderer::Paint(SDL_Renderer* target, std::span<const Quad> quads, Size design) {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(target, &width, &height);
  const Size view{static_cast<float>(width), static_cast<float>(height)};
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(target, &info);
  in_software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  FitDetailTo(view, design);
  FinishDecoding(quads);

  const auto cover = std::find_if(quads.rbegin(), quads.rend(),
                                  [&](const Quad& quad) { return HidesAllBehind(quad, design); });
  if (cover == quads.rend()) {
    SDL_SetRenderDrawColor(target, 0, 0, 0, 255);
    SDL_RenderClear(target);
  } else {
    quads = quads.last(cover - quads.rbegin() + 1);
  }
  const Transform to_pixels =
      Transform::Of({0, view.height}, 0, {view.width / design.width, -view.height / design.height});
  for (const Quad& quad : quads) {
    PaintQuad(target, Cropped(quad, entries_.at(quad.picture).image.ink), to_pixels);
  }
  DecodeAhead();
}

// The coarsest level that still has about a pixel for each pixel of the view.
SDL_Texture* SdlRenderer::TextureFor(SDL_Renderer* target, Entry& entry,
                                     float pixels_per_unit) const {
  const int level = std::max(finest_level_, pixels_per_unit > 1.15F   ? 0
                                            : pixels_per_unit > 0.58F ? 1
                                                                      : 2);
  TextureHandle& texture = entry.textures[level];
  if (const SurfaceHandle pixels = std::move(entry.image.levels[level])) {
    texture.reset(SDL_CreateTextureFromSurface(target, pixels.get()));
  }
  return texture.get();
}

void SdlRenderer::PaintQuad(SDL_Renderer* target, const Quad& quad, const Transform& to_pixels) {
  Entry& entry = entries_.at(quad.picture);
  const Transform transform = to_pixels * quad.transform;
  const SDL_BlendMode blend =
      entry.image.opaque && quad.opacity == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  SDL_Color color{quad.tint.r, quad.tint.g, quad.tint.b, static_cast<Uint8>(quad.opacity)};
  SDL_Texture* texture = nullptr;
  if (const auto& flat = entry.image.flat) {
    const auto times = [](int a, int b) { return static_cast<Uint8>(a * b / 255); };
    color = {times(color.r, flat->r), times(color.g, flat->g), times(color.b, flat->b),
             times(color.a, flat->a)};
    SDL_SetRenderDrawBlendMode(target, blend);
  } else {
    texture =
        TextureFor(target, entry, std::max(transform.x_axis.Length(), transform.y_axis.Length()));
    if (!texture) return;
    SDL_SetTextureBlendMode(texture, blend);
    SDL_SetTextureScaleMode(texture, IsPixelForPixel(texture, quad, transform)
                                         ? SDL_ScaleModeNearest
                                         : SDL_ScaleModeLinear);
  }

  const bool upright = transform.x_axis.x > 0 && transform.x_axis.y == 0 && transform.y_axis.y < 0;
  const int tiles = in_software_ && !upright ? TilesAcross(transform, quad.region) : 1;
  PaintTiles(target, texture, color, quad, transform, tiles);
}

}  // namespace mervaline
