#include "platform/sdl/sdl_renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <utility>

namespace mervaline {
namespace {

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

// SDL's software renderer copies upright rectangles, and draws all else as triangles. On a large
// triangle its arithmetic overflows and it reads outside the texture, so those are cut up.
constexpr float kLargestTile = 256;

float TilesAcross(Size box) {
  return 1 + std::floor(std::max(box.width, box.height) / kLargestTile);
}

SDL_Vertex VertexAt(const Quad& quad, SDL_Color color, Vec2 at, Vec2 in_region) {
  const Rect& region = quad.region;
  const Size whole = quad.picture->size;
  const SDL_FPoint texel{std::clamp((region.x + in_region.x) / whole.width, 0.F, 1.F),
                         std::clamp(1 - (region.y + in_region.y) / whole.height, 0.F, 1.F)};
  return {{at.x, at.y}, color, texel};
}

void PaintTiles(SDL_Renderer* target, SDL_Texture* texture, SDL_Color color, const Quad& quad,
                const Transform& transform, int tiles) {
  const Rect& region = quad.region;
  const auto corner = [&](int column, int row) {
    const Vec2 point{region.width * static_cast<float>(column) / static_cast<float>(tiles),
                     region.height * static_cast<float>(row) / static_cast<float>(tiles)};
    return VertexAt(quad, color, transform.Apply(point), point);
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

// A point of what is drawn: where it is in the view, and where in the quad's region.
struct Corner {
  Vec2 at;
  Vec2 in_region;
};

// A quad, or the part of one within a tile. Being convex, it gains at most one corner from each
// edge of the tile; should rounding ever make more, they are left out.
class Polygon {
 public:
  static constexpr std::size_t kMostCorners = 8;

  void Add(const Corner& corner) {
    if (count_ < corners_.size()) corners_[count_++] = corner;
  }
  std::span<const Corner> corners() const { return {corners_.data(), count_}; }

 private:
  std::array<Corner, kMostCorners> corners_{};
  std::size_t count_ = 0;
};

// In double, so that the far corners of a vast quad cannot overflow.
Vec2 Between(Vec2 from, Vec2 to, double share) {
  return {static_cast<float>(from.x + (double{to.x} - from.x) * share),
          static_cast<float>(from.y + (double{to.y} - from.y) * share)};
}

// What of the polygon lies on one side of the line where the `axis` of a point is `bound`: the
// side of larger values if `side` is 1, of smaller ones if it is -1.
Polygon Clipped(const Polygon& polygon, float Vec2::*axis, float bound, double side) {
  Polygon kept;
  const auto corners = polygon.corners();
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Corner& from = corners[i];
    const Corner& to = corners[(i + 1) % corners.size()];
    const double from_depth = side * (double{from.at.*axis} - bound);
    const double to_depth = side * (double{to.at.*axis} - bound);
    if (from_depth >= 0) kept.Add(from);
    if ((from_depth < 0) == (to_depth < 0)) continue;
    const double share = from_depth / (from_depth - to_depth);
    Corner cut{Between(from.at, to.at, share), Between(from.in_region, to.in_region, share)};
    cut.at.*axis = bound;  // Exactly, so that neighbouring tiles meet.
    kept.Add(cut);
  }
  return kept;
}

void PaintPolygon(SDL_Renderer* target, SDL_Texture* texture, SDL_Color color, const Quad& quad,
                  const Polygon& polygon) {
  const auto corners = polygon.corners();
  if (corners.size() < 3) return;
  std::array<SDL_Vertex, Polygon::kMostCorners> vertices{};
  std::array<int, 3 * (Polygon::kMostCorners - 2)> triangles{};
  for (std::size_t i = 0; i < corners.size(); ++i) {
    vertices[i] = VertexAt(quad, color, corners[i].at, corners[i].in_region);
  }
  const int fan = static_cast<int>(corners.size()) - 2;
  for (int i = 0; i < fan; ++i) {
    triangles[3 * i + 1] = i + 1;
    triangles[3 * i + 2] = i + 2;
  }
  SDL_RenderGeometry(target, texture, vertices.data(), static_cast<int>(corners.size()),
                     triangles.data(), 3 * fan);
}

// Cuts the view, not the quad, into tiles, and draws in each what of the quad lies there.
void PaintShownTiles(SDL_Renderer* target, SDL_Texture* texture, SDL_Color color, const Quad& quad,
                     const Transform& transform, Size view) {
  const Rect& region = quad.region;
  Polygon whole;
  Vec2 low{view.width, view.height};
  Vec2 high{0, 0};
  for (const Vec2 point :
       {Vec2{}, Vec2{region.width, 0}, Vec2{region.width, region.height}, Vec2{0, region.height}}) {
    const Vec2 at = transform.Apply(point);
    if (!std::isfinite(at.x) || !std::isfinite(at.y)) return;
    whole.Add({at, point});
    low = {std::min(low.x, at.x), std::min(low.y, at.y)};
    high = {std::max(high.x, at.x), std::max(high.y, at.y)};
  }
  low = {std::max(low.x, 0.F), std::max(low.y, 0.F)};
  high = {std::min(high.x, view.width), std::min(high.y, view.height)};
  if (low.x >= high.x || low.y >= high.y) return;

  const int columns = 1 + static_cast<int>((high.x - low.x) / kLargestTile);
  const int rows = 1 + static_cast<int>((high.y - low.y) / kLargestTile);
  // Neighbouring tiles get the very same edge.
  const auto edge = [](float from, float to, int index, int count) {
    return from + (to - from) * static_cast<float>(index) / static_cast<float>(count);
  };
  for (int row = 0; row < rows; ++row) {
    const Polygon band = Clipped(Clipped(whole, &Vec2::y, edge(low.y, high.y, row, rows), 1),
                                 &Vec2::y, edge(low.y, high.y, row + 1, rows), -1);
    for (int column = 0; column < columns; ++column) {
      PaintPolygon(target, texture, color, quad,
                   Clipped(Clipped(band, &Vec2::x, edge(low.x, high.x, column, columns), 1),
                           &Vec2::x, edge(low.x, high.x, column + 1, columns), -1));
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
    return Image::From(DecodePng(path), finest);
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

void SdlRenderer::Hurry(std::span<const Quad> quads) {
  // The backdrop is the largest, so it ends up at the head of the queue.
  for (std::size_t i = quads.size(); i-- > 0;) {
    if (const auto& ticket = entries_.at(quads[i].picture).decoding)
      workers_.Submit(ticket, Workers::Priority::kFirst);
  }
}

void SdlRenderer::DecodeFirst(std::span<const Quad> quads, Size view, Size design) {
  FitDetailTo(view, design);
  Hurry(quads);
}

void SdlRenderer::FinishDecoding(std::span<const Quad> quads) {
  Hurry(quads);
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
    PaintQuad(target, Cropped(quad, entries_.at(quad.picture).image.ink), to_pixels, view);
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

void SdlRenderer::PaintQuad(SDL_Renderer* target, const Quad& quad, const Transform& to_pixels,
                            Size view) {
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
  if (!in_software_ || upright) return PaintTiles(target, texture, color, quad, transform, 1);
  // Once the quad is larger than the view, fewer tiles cover the view than the quad.
  const Rect box = transform.Bounds({quad.region.width, quad.region.height});
  const float tiles = TilesAcross({box.width, box.height});
  if (tiles <= TilesAcross(view)) {
    PaintTiles(target, texture, color, quad, transform, static_cast<int>(tiles));
  } else {
    PaintShownTiles(target, texture, color, quad, transform, view);
  }
}

}  // namespace mervaline
