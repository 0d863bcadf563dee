#pragma once

#include "engine/geometry.h"

namespace mervaline {

// Every position and size in the game is written for this space. The engine stretches it over the
// frame, so the game sees a window of exactly this size.
constexpr Size kDesignSize{1024, 768};
constexpr Vec2 kScreenCentre{512, 384};

// Where things wait that must neither be seen nor touched.
constexpr Vec2 ParkPos{10000, 10000};

// From design units to the units of a window. They change nothing for the game's own window, so
// screens and rooms write their numbers plainly.
constexpr float DesignX(float x, Size window = kDesignSize) {
  return x * window.width / (window.width < window.height ? kDesignSize.height : kDesignSize.width);
}
constexpr float DesignY(float y, Size window = kDesignSize) {
  return y * window.height /
         (window.width > window.height ? kDesignSize.height : kDesignSize.width);
}
constexpr float DesignScale(float factor) { return factor; }

}  // namespace mervaline
