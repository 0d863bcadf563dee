#pragma once

#include <filesystem>

#include "engine/director.h"
#include "platform/desktop/file_settings.h"
#include "platform/headless/offscreen.h"
#include "platform/headless/recorder.h"

namespace mervaline {

// Where a stand-in for the child puts its finger. Points are screen points in design units, and
// each call takes one step.
class TouchScreen {
 public:
  virtual ~TouchScreen() = default;

  virtual void Down(Vec2 point);
  virtual void Move(Vec2 point);
  virtual void Up();
  void Tap(Vec2 point);
  void Key();
  void Wait(double seconds);
  virtual void Step() = 0;
  // Seconds since launch.
  double now() const { return static_cast<double>(steps_) / kStepsPerSecond; }

 protected:
  void CountStep() { ++steps_; }

 private:
  std::int64_t steps_ = 0;
};

struct HarnessOptions {
  std::filesystem::path assets{};
  std::filesystem::path settings{};  // Empty for a first launch.
  std::uint32_t seed = 1;
};

// The real game and the real assets without a window, on a virtual clock. One at a time.
class Harness : public TouchScreen {
 public:
  static constexpr Size kDefaultFrame{1024, 768};

  explicit Harness(const HarnessOptions& options);

  void Launch(Size frame = kDefaultFrame);
  bool launched() const { return launched_; }
  // Launches if need be, and opens the level through the dispatch.
  void OpenLevel(int level);
  void Step() override;

  Recorder& recorder() { return recorder_; }
  // Draws the current frame.
  const Offscreen& Draw();

 private:
  Recorder recorder_{[this] { return now(); }};
  Offscreen view_;
  FileSettings settings_;
  Director director_;
  bool launched_ = false;
  bool quit_ = false;
};

}  // namespace mervaline
