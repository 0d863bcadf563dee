/*
 * Opens fonts on demand and uses them to measure and draw single characters. Measure and Render
 * both go through FontOf, which keeps one open font for each file, size and style, and one copy of
 * each file's bytes for all of them. Sizes are in pixels inside SDL_ttf and in design units in the
 * picture.
 */
#include "platform/sdl/fonts.h"

#include "engine/files.h"

namespace mervaline {
namespace {

// Far longer than any font with the few letters the game needs.
constexpr std::uint64_t kLongestFile = std::uint64_t{32} << 20;

}  // namespace

Fonts::~Fonts() {
  // The fonts must be closed while SDL_ttf is still running; left to the member's own destructor,
  // they would be closed after TTF_Quit.
  open_.clear();
  TTF_Quit();
}

TTF_Font* Fonts::FontOf(const Picture& glyph) {
  const Font& font = glyph.glyph->font;
  const int style = (font.bold ? TTF_STYLE_BOLD : 0) | (font.italic ? TTF_STYLE_ITALIC : 0);
  auto& handle = open_[{font.file, font.size, style}];
  if (!handle) {
    // SDL_RWFromConstMem does not copy, and an open font goes on reading from its source, so the
    // bytes must stay in place as long as the font. Entries of a std::map do not move when others
    // are added.
    std::string& bytes = files_[font.file];
    if (bytes.empty()) bytes = ReadRegularFile(glyph.path, kLongestFile).value_or("");
    if (bytes.empty()) return nullptr;
    handle.reset(TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1,
                                static_cast<int>(font.size * kPixelsPerUnit)));
    if (handle) TTF_SetFontStyle(handle.get(), style);
  }
  return handle.get();
}

bool Fonts::Measure(Picture& glyph) {
  TTF_Font* font = FontOf(glyph);
  const std::string text(1, glyph.glyph->character);
  int width = 0;
  int height = 0;
  int advance = 0;
  if (!font || TTF_SizeText(font, text.c_str(), &width, &height) != 0) return false;
  // A font whose ascender and descender are both naught gives glyphs with no pixels.
  if (height <= 0) return false;
  // The cast keeps a character above 127 from turning negative and then into a wrong code.
  TTF_GlyphMetrics(font, static_cast<unsigned char>(text[0]), nullptr, nullptr, nullptr, nullptr,
                   &advance);
  glyph.size = {static_cast<float>(width) / kPixelsPerUnit,
                static_cast<float>(height) / kPixelsPerUnit};
  glyph.advance = static_cast<float>(advance) / kPixelsPerUnit;
  return true;
}

SurfaceHandle Fonts::Render(const Picture& glyph) {
  const std::string text(1, glyph.glyph->character);
  return SurfaceHandle(TTF_RenderText_Blended(FontOf(glyph), text.c_str(), {255, 255, 255, 255}));
}

}  // namespace mervaline
