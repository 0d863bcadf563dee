#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/node.h"

namespace mervaline {

class Assets;

// A particle file. assets/README.md explains its keys.
struct ParticleRecipe {
  struct Range {
    float middle = 0;
    float variance = 0;
  };

  // Null, and reported, if the file is unusable.
  static std::shared_ptr<const ParticleRecipe> Read(Assets& assets, const std::string& file);

  PictureRef picture;
  std::vector<Color> colors;
  float rate = 0;
  float burst = 0;
  float duration = 0;
  Range life, x, y, angle, speed, size, rotation, spin;
  Vec2 gravity;
  float drag = 0;
  float growth = 1;  // The size at death, as a share of the size at birth.
  float tumble = 0;
  float opacity = 1;
  float fade_from = 0;
};

// Emits from the moment it is made, hidden or not, until it is stopped or its duration is over.
class ParticleSystem : public Node {
 public:
  static constexpr float kEndless = -1;

  explicit ParticleSystem(std::string file);

  std::string_view name() const override { return file_; }
  bool emitting() const { return emitting_; }
  int particle_count() const { return static_cast<int>(particles_.size()); }

  // Starts afresh, without the particles that were alive.
  void Fire();
  // Emits no more; the particles live on.
  void Stop() { emitting_ = false; }
  void SetDuration(float seconds) { duration_ = seconds; }
  // Grouped particles move with the emitter. Others stay where they were emitted.
  void SetGrouped(bool grouped) { grouped_ = grouped; }

 private:
  struct Particle {
    Vec2 emitted_at;  // On the screen.
    Vec2 offset;
    Vec2 velocity;
    float age;
    float life;
    float size;
    float rotation;
    float spin;
    float tumble_phase;
    Color color;
  };

  void Update() override;
  void Draw(const Transform& to_screen, std::vector<Quad>& quads) const override;
  void MoveParticles();
  void Emit();
  Particle NewParticle(Vec2 emitted_at) const;

  std::string file_;
  std::shared_ptr<const ParticleRecipe> recipe_;
  std::vector<Particle> particles_;
  float duration_ = kEndless;
  Ticks elapsed_ = 0;
  float due_ = 0;  // Particles owed; the fraction waits for the next step.
  bool emitting_ = false;
  bool grouped_ = false;
};

}  // namespace mervaline
