/*
 * Reads PNG files with strict checks and turns decoded pixels into images that can be drawn at
 * several scales. ReadPng vets a file chunk by chunk and keeps its bytes; InspectPng takes the
 * size from that, and DecodePng hands the same bytes to SDL_image. Image::From then finds the
 * inked box, reduces a picture of one colour to that colour, and otherwise builds a chain of
 * halved levels. The pixel helpers work on RGBA32 surfaces, so From converts its source first.
 */
#include "platform/sdl/image.h"

#include <SDL_image.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <span>
#include <string_view>

#include "engine/files.h"
#include "engine/picture.h"

namespace mervaline {
namespace {

// Needs at least four bytes and ignores the rest: 00 00 01 00 gives 256. Copying avoids a
// misaligned read.
std::uint32_t BigEndian(std::string_view bytes) {
  std::uint32_t number = 0;
  std::memcpy(&number, bytes.data(), sizeof number);
  return SDL_SwapBE32(number);
}

// Steps by pitch, since a row may be padded beyond its width. RGBA32 has the same byte order as
// SDL_Color, and the pixels can be written even though the surface is const.
std::span<SDL_Color> Row(const SDL_Surface& surface, int y) {
  return {reinterpret_cast<SDL_Color*>(static_cast<char*>(surface.pixels) +
                                       std::ptrdiff_t{y} * surface.pitch),
          static_cast<std::size_t>(surface.w)};
}

template <typename Test>
bool AllPixels(const SDL_Surface& surface, Test test) {
  for (int y = 0; y < surface.h; ++y) {
    if (!std::ranges::all_of(Row(surface, y), test)) return false;
  }
  return true;
}

// The box around all that is not clear, with room for the filter, on whole design units.
Rect InkOf(const SDL_Surface& surface) {
  constexpr int kMargin = 3;
  const auto inked = [](SDL_Color pixel) { return pixel.a != 0; };
  SDL_Rect box{};
  for (int y = 0; y < surface.h; ++y) {
    const auto row = Row(surface, y);
    const auto first = std::ranges::find_if(row, inked);
    // Searches from the right, but no further than the first inked pixel. In a clear row both ends
    // meet at the row's end, giving a width of 0, which SDL_UnionRect leaves out.
    const auto end = std::find_if(row.rbegin(), std::make_reverse_iterator(first), inked).base();
    // Heights count from the bottom here: in a surface 100 high, the top row gets 99.
    const SDL_Rect line{static_cast<int>(first - row.begin()), surface.h - 1 - y,
                        static_cast<int>(end - first), 1};
    SDL_UnionRect(&box, &line, &box);
  }
  // Rounding down can cost the left edge and the width almost a unit each, which the double margin
  // in the width makes up for. At 2 pixels a unit, ink from pixel 7 and 5 wide gives 0 and 8,
  // which covers its 3.5 to 6 units.
  const auto units = [](int pixels, int margin) {
    return std::floor(static_cast<float>(pixels + margin * kPixelsPerUnit) / kPixelsPerUnit);
  };
  return {units(box.x, -kMargin), units(box.y, -kMargin), units(box.w, 2 * kMargin),
          units(box.h, 2 * kMargin)};
}

// Weighted by opacity, so that the colour of clear pixels does not count.
SDL_Color Average(SDL_Color p, SDL_Color q, SDL_Color r, SDL_Color s) {
  const unsigned alpha = p.a + q.a + r.a + s.a;
  // Also keeps the weighted mean from dividing by zero.
  if (alpha == 0) return {};
  const auto mean = [&](Uint8 SDL_Color::*channel) {
    // Equal weights allow a plain, rounded mean. Otherwise one opaque pixel of 200 among three
    // clear ones stays 200, and only the alpha falls, to 64.
    if (alpha == 4 * 255)
      return static_cast<Uint8>((p.*channel + q.*channel + r.*channel + s.*channel + 2) / 4);
    return static_cast<Uint8>(
        (p.*channel * p.a + q.*channel * q.a + r.*channel * r.a + s.*channel * s.a) / alpha);
  };
  return {mean(&SDL_Color::r), mean(&SDL_Color::g), mean(&SDL_Color::b),
          static_cast<Uint8>((alpha + 2) / 4)};
}

// Filtering mixes in the colour of clear pixels, which is black and would show as a dark fringe.
// Give each the colour of a neighbour instead.
void BleedEdges(SDL_Surface& surface) {
  for (int y = 0; y < surface.h; ++y) {
    // At the border the nearest row stands in for the one outside, as the nearest column does
    // below.
    const std::array rows{Row(surface, std::max(y - 1, 0)), Row(surface, y),
                          Row(surface, std::min(y + 1, surface.h - 1))};
    for (int x = 0; x < surface.w; ++x) {
      if (rows[1][x].a != 0) continue;
      SDL_Color strongest{};
      for (const auto& row : rows) {
        for (const int near : {std::max(x - 1, 0), x, std::min(x + 1, surface.w - 1)}) {
          // Pixels filled in earlier still have an alpha of 0 and cannot win, so colour spreads by
          // one pixel only and the scan can work in place.
          if (row[near].a > strongest.a) strongest = row[near];
        }
      }
      rows[1][x] = {strongest.r, strongest.g, strongest.b, 0};
    }
  }
}

}  // namespace

// Collects the bytes as it checks them, up to and including IEND, so that decoding need not read
// the file again.
std::optional<Png> ReadPng(const std::filesystem::path& file) {
  // About five times the largest picture, the girl's sheet of 2012 x 1724: 64 MB once decoded.
  constexpr std::uint64_t kMostPixels = std::uint64_t{4096} * 4096;
  // Compressed, pixels take less than their four bytes each, but for a little framing.
  constexpr std::uint64_t kMostBytes = 5 * kMostPixels;
  constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
  constexpr std::size_t kFrame = 8;  // Length and type; the checksum follows the data.

  RegularFile source(file);
  if (!source) return std::nullopt;
  Png png{.pixels = {}, .bytes = source.Read(kSignature.size())};
  if (png.bytes != kSignature) return std::nullopt;
  bool measured = false;
  while (true) {
    const std::string frame = source.Read(kFrame);
    if (frame.size() != kFrame) return std::nullopt;
    const std::uint64_t length = BigEndian(frame);
    const std::uint64_t read = png.bytes.size() + kFrame;
    // Checked before reading, so a damaged length cannot ask for a huge buffer. The 4 is the
    // checksum: after the signature, a first chunk of 13 bytes needs 16 + 13 + 4 = 33 bytes in the
    // file.
    if (read + length + 4 > std::min(source.size(), kMostBytes)) return std::nullopt;
    const std::string data = source.Read(length + 4);
    if (data.size() != length + 4) return std::nullopt;
    const std::string_view type = std::string_view(frame).substr(4);
    // The checksum covers the type and the data, but not the length.
    const auto sum = crc32_z(crc32_z(0, reinterpret_cast<const Bytef*>(type.data()), type.size()),
                             reinterpret_cast<const Bytef*>(data.data()), length);
    if (sum != BigEndian(std::string_view(data).substr(length))) return std::nullopt;
    if (type == "IHDR" && length >= 8) {
      const std::uint32_t width = BigEndian(data);
      const std::uint32_t height = BigEndian(std::string_view(data).substr(4));
      // Multiplied in 64 bits, as 65536 x 65536 would wrap to 0 in 32.
      if (width == 0 || height == 0 || std::uint64_t{width} * height > kMostPixels) {
        return std::nullopt;
      }
      png.pixels = Size{static_cast<float>(width), static_cast<float>(height)};
      measured = true;
    }
    png.bytes += frame;
    png.bytes += data;
    // The only successful way out, and only if an IHDR has given a size.
    if (type == "IEND") return measured ? std::optional(std::move(png)) : std::nullopt;
  }
}

std::optional<Size> InspectPng(const std::filesystem::path& file) {
  const std::optional<Png> png = ReadPng(file);
  return png ? std::optional(png->pixels) : std::nullopt;
}

SurfaceHandle DecodePng(const std::filesystem::path& file) {
  const std::optional<Png> png = ReadPng(file);
  if (!png) return nullptr;
  // The source only points into the bytes, so png must live until the load is done. The 1 has
  // SDL_image close the source. The size fits an int, as ReadPng stops at 5 x 4096 x 4096 bytes.
  return SurfaceHandle(
      IMG_Load_RW(SDL_RWFromConstMem(png->bytes.data(), static_cast<int>(png->bytes.size())), 1));
}

SurfaceHandle Halve(const SDL_Surface& source) {
  // Odd sizes round up: 5 pixels become 3, the last being averaged with itself because the right
  // and lower neighbours are held to the edge. If no surface can be made, the result is null.
  SurfaceHandle half(SDL_CreateRGBSurfaceWithFormat(0, (source.w + 1) / 2, (source.h + 1) / 2, 32,
                                                    SDL_PIXELFORMAT_RGBA32));
  for (int y = 0; half && y < half->h; ++y) {
    const auto upper = Row(source, 2 * y);
    const auto lower = Row(source, std::min(2 * y + 1, source.h - 1));
    const auto row = Row(*half, y);
    for (int x = 0; x < half->w; ++x) {
      const int left = 2 * x;
      const int right = std::min(left + 1, source.w - 1);
      row[x] = Average(upper[left], upper[right], lower[left], lower[right]);
    }
  }
  return half;
}

Image Image::From(SurfaceHandle source, int finest) {
  Image image;
  if (source && source->format->format != SDL_PIXELFORMAT_RGBA32) {
    source.reset(SDL_ConvertSurfaceFormat(source.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!source || source->w <= 0 || source->h <= 0) return image;

  image.ink = InkOf(*source);
  const SDL_Color first = Row(*source, 0)[0];
  image.opaque = AllPixels(*source, [](SDL_Color pixel) { return pixel.a == 255; });
  // Compares alpha as well, so a wholly clear picture is flat too.
  if (AllPixels(*source, [first](SDL_Color pixel) {
        return std::memcmp(&pixel, &first, sizeof first) == 0;
      })) {
    image.flat = first;
    return image;
  }
  for (int level = 0; level < kLevels && source; ++level) {
    // Halved before the source is moved away below. With a finest of 1, level 0 only serves to
    // make level 1 and is dropped, so its entry stays null. If halving fails, the loop ends and
    // the coarser levels stay null.
    SurfaceHandle next = level + 1 < kLevels ? Halve(*source) : nullptr;
    if (level >= finest) {
      if (!image.opaque) BleedEdges(*source);
      image.levels[level] = std::move(source);
    }
    source = std::move(next);
  }
  return image;
}

}  // namespace mervaline
