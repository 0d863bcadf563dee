#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/node.h"
#include "engine/random.h"

namespace mervaline {

// Runs one scene at a time. The host makes one, after setting the ports, and feeds it input,
// steps and frames.
class Director {
 public:
  Director(std::filesystem::path asset_folder, std::uint32_t seed);
  Director(const Director&) = delete;
  Director& operator=(const Director&) = delete;
  ~Director();

  // For the game.

  Assets& assets() { return assets_; }
  Audio& audio() { return audio_; }
  Random& random() { return random_; }
  // For looks alone, so that changing a particle file never changes a replay.
  Random& cosmetic_random() { return cosmetic_random_; }

  bool HasView() const { return ports().renderer->HasView(); }
  void OpenView(const std::string& name) { ports().renderer->OpenView(name, gl_attributes_); }
  Size frame_size() const { return ports().renderer->FrameSize(); }
  Size design_size() const { return design_size_; }
  // The design space is stretched over the whole frame.
  void SetDesignSize(Size size) { design_size_ = size; }
  float frame_interval() const { return frame_interval_; }
  void SetFrameInterval(float seconds) { frame_interval_ = seconds; }
  // A box of the design space in device pixels, with the origin at the top left.
  Rect ToFramePixels(const Rect& box) const;

  // Takes effect between steps; until then the old scene stays valid.
  void ReplaceScene(ScenePtr scene) { next_scene_ = std::move(scene); }
  bool replacing_scene() const { return next_scene_ != nullptr; }
  // Freezes actions, schedules, particles and skeletons. Drawing and touches go on.
  void Pause() { paused_ = true; }
  void Resume() { paused_ = false; }
  bool paused() const { return paused_; }
  void StopFrameLoop() { frame_loop_running_ = false; }
  void StartFrameLoop() { frame_loop_running_ = true; }
  bool frame_loop_running() const { return frame_loop_running_; }
  void End() { ended_ = true; }
  bool ended() const { return ended_; }

  // For the host.

  // Launches the current application.
  bool Launch();
  // Lets 1/60 s pass.
  void Step();
  std::int64_t steps() const { return steps_; }
  void Draw();
  // Carries out a replacement that is waiting. Never call this from the game.
  void SwitchScene();

  // One touch at a time, in design units. A new touch ends one whose end was lost.
  void TouchBegan(Vec2 point);
  void TouchMoved(Vec2 point);
  void TouchEnded();
  void KeyReleased();

  // The running scene's nodes in drawing order, hidden ones too.
  std::vector<const Node*> Nodes();

 private:
  std::vector<Node*> InDrawingOrder(bool hidden_too);
  bool Live() const { return scene_ && frame_loop_running_ && !ended_; }

  Assets assets_;
  Audio audio_{assets_};
  Random random_;
  Random cosmetic_random_;
  GlAttributes gl_attributes_;
  Size design_size_;
  float frame_interval_ = kStepSeconds;
  ScenePtr scene_;
  ScenePtr next_scene_;
  std::vector<Node*> touch_claimants_;
  Vec2 touch_point_;
  std::vector<Quad> quads_;
  std::int64_t steps_ = 0;
  bool paused_ = false;
  bool frame_loop_running_ = true;
  bool ended_ = false;
};

// The one director that is alive.
Director& director();

}  // namespace mervaline
