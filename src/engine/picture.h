#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/geometry.h"

namespace mervaline {

// Picture files hold this many pixels per design unit.
constexpr int kPixelsPerUnit = 2;

struct Color {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;

  constexpr bool operator==(const Color&) const = default;
};

constexpr Color kWhite{};
constexpr Color kBlack{0, 0, 0};

struct Font {
  std::string file{};
  float size = 0;
  bool bold = false;
  bool italic = false;
};

struct Glyph {
  Font font;
  char character = ' ';
};

// A picture file, or one glyph of a font file. The renderer keeps the pixels.
struct Picture {
  std::string name{};
  std::filesystem::path path{};
  std::optional<Glyph> glyph{};
  Size size{};
  float advance = 0;  // From a glyph to the next.
};

using PictureRef = std::shared_ptr<const Picture>;

// One thing to draw.
struct Quad {
  const Picture* picture = nullptr;
  Rect region{};          // The part of the picture, in design units from its lower left.
  Transform transform{};  // From the region's lower-left corner to the screen.
  int opacity = 255;
  Color tint{};
};

}  // namespace mervaline
