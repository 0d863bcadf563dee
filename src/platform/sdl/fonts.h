#pragma once

#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>

#include "engine/picture.h"
#include "platform/sdl/handles.h"

namespace mervaline {

// Measures and draws the pictures that are glyphs.
class Fonts {
 public:
  Fonts() { TTF_Init(); }
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;
  ~Fonts();

  // False if the font file is unusable.
  bool Measure(Picture& glyph);
  // White on clear.
  SurfaceHandle Render(const Picture& glyph);

 private:
  TTF_Font* FontOf(const Picture& glyph);

  std::map<std::string, std::string> files_;  // Read once, as each size of a font draws on it.
  std::map<std::tuple<std::string, float, int>, Handle<TTF_Font, TTF_CloseFont>> open_;
};

}  // namespace mervaline
