/*
 * Provides the fixture that the engine tests share: a director whose pictures go to an offscreen
 * view and whose sounds and log go to a recorder. The constructor connects these, writes three
 * small pictures and installs an empty scene, so a test can add nodes at once. Time passes only
 * through Steps, and ColorAt draws the current state without moving it on.
 */
#pragma once

#include <SDL_image.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "platform/headless/offscreen.h"
#include "platform/headless/recorder.h"
#include "support/scratch.h"

namespace mervaline {

inline void PrintTo(Vec2 v, std::ostream* out) { *out << v.x << ", " << v.y; }
// The plus turns each byte into an int, which would otherwise be printed as a character.
inline void PrintTo(Color c, std::ostream* out) { *out << +c.r << ' ' << +c.g << ' ' << +c.b; }

// Writes down the touches that it is asked about.
class Listener : public Layer {
 public:
  // Several listeners may share one list, which then shows the order among them; it must outlive
  // them all. With claims false the listener turns down each touch after writing down its
  // beginning.
  Listener(std::string label, std::vector<std::string>& heard, bool swallows = false,
           bool claims = true)
      : label_(std::move(label)), heard_(heard), claims_(claims) {
    ListenForTouches(swallows ? Listening::kSwallow : Listening::kShare);
  }

  Vec2 last_point;

 private:
  bool OnTouchBegan(Vec2 point) override {
    Hear(" began", point);
    return claims_;
  }
  void OnTouchMoved(Vec2 point) override { Hear(" moved", point); }
  void OnTouchEnded(Vec2 point) override { Hear(" ended", point); }
  void Hear(const std::string& what, Vec2 point) {
    heard_.push_back(label_ + what);
    last_point = point;
  }

  std::string label_;
  std::vector<std::string>& heard_;
  bool claims_;
};

// The engine alone, on a screen of 100 x 100, with an asset folder of the test's own.
class EngineTest : public testing::Test {
 protected:
  static constexpr Color kRed{255, 0, 0};
  static constexpr Color kBlue{0, 0, 255};

  EngineTest() {
    ports() = {.renderer = &view, .mixer = &recorder, .log = &recorder};
    view.SetFrameSize({100, 100});
    director().SetDesignSize({100, 100});
    Paint("red.png", {40, 20}, kRed, kRed);
    Paint("blue.png", {40, 20}, kBlue, kBlue);
    Paint("red-blue.png", {40, 20}, kRed, kBlue);
    auto first = std::make_shared<Scene>();
    // A borrowed pointer, as the director takes over the scene in the next line.
    scene = first.get();
    director().ReplaceScene(std::move(first));
    // ReplaceScene alone leaves the change to the end of a step, so it is made here before the
    // first one.
    director().SwitchScene();
  }

  // A picture whose left and right halves each have one colour.
  void Paint(const std::string& file, Size size, Color left, Color right, Uint8 right_alpha = 255) {
    const int width = static_cast<int>(size.width) * kPixelsPerUnit;
    const int height = static_cast<int>(size.height) * kPixelsPerUnit;
    const SurfaceHandle surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    const SDL_Rect half{0, 0, width / 2, height};
    // The whole surface is filled first and the left half painted over it, so the order matters.
    // The left half is always opaque.
    SDL_FillRect(surface.get(), nullptr,
                 SDL_MapRGBA(surface->format, right.r, right.g, right.b, right_alpha));
    SDL_FillRect(surface.get(), &half, SDL_MapRGB(surface->format, left.r, left.g, left.b));
    IMG_SavePNG(surface.get(), (folder / file).c_str());
  }

  static void Steps(int count) {
    for (; count > 0; --count) director().Step();
  }

  Color ColorAt(int x, int y) {
    director().Draw();
    // The engine counts y from the bottom and the view counts rows from the top: y = 0 is row 99.
    return view.PixelAt(x, 99 - y);
  }

  Scratch folder;
  Recorder recorder{[] { return 0.0; }};
  Offscreen view;
  // Declared after the folder, whose path it needs, and therefore destroyed before the folder, the
  // recorder and the view.
  Director engine{folder.path(), 1};
  Node* scene = nullptr;
};

}  // namespace mervaline
