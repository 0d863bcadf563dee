#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/geometry.h"
#include "platform/sdl/handles.h"

namespace mervaline {

// A PNG file whose checksums are all right, if it has pixels and is not larger than the game could
// use. Whatever follows its last chunk is never read.
struct Png {
  Size pixels;  // In pixels.
  std::string bytes;
};
std::optional<Png> ReadPng(const std::filesystem::path& file);

// The size in pixels of such a file. Decodes nothing.
std::optional<Size> InspectPng(const std::filesystem::path& file);
// Its pixels; null if it has none or they are damaged.
SurfaceHandle DecodePng(const std::filesystem::path& file);

// A picture's pixels, ready to be drawn smoothly at any scale.
struct Image {
  static constexpr int kLevels = 3;

  // Keeps the levels from `finest` on. Without a source, every level is null.
  static Image From(SurfaceHandle source, int finest);

  std::array<SurfaceHandle, kLevels> levels;  // Each half as wide as the one before.
  Rect ink;  // What is worth drawing, in design units: many pictures have wide clear margins.
  bool opaque = false;
  std::optional<SDL_Color> flat;  // Set, in place of the levels, if all pixels are alike.
};

// Half as wide and high. Takes and gives RGBA32.
SurfaceHandle Halve(const SDL_Surface& source);

}  // namespace mervaline
