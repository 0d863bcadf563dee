#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/node.h"

namespace mervaline {

class Assets;

// A skeleton file with its atlas. assets/README.md explains both formats.
struct SkeletonRig {
  template <typename Value>
  using Keyframes = std::vector<std::pair<float, Value>>;

  struct Bone {
    std::string name;
    int parent;  // An earlier bone, or -1.
    Vec2 at;
    float rotation;
  };
  struct Slot {
    std::string name;
    int bone;
    Rect region;
    Vec2 at;
  };
  struct BoneTrack {
    Keyframes<float> x, y, rotation, scale_x, scale_y;
  };
  struct Animation {
    float duration = 0;
    std::vector<BoneTrack> bones;        // One per bone.
    std::vector<Keyframes<Rect>> slots;  // One per slot.
  };

  // Null, and reported, if a file is unusable.
  static std::shared_ptr<const SkeletonRig> Read(Assets& assets, const std::string& json,
                                                 const std::string& atlas);

  PictureRef sheet;
  std::vector<Bone> bones;
  std::vector<Slot> slots;
  std::map<std::string, Animation> animations;
};

// A figure of pictures on bones. Its origin is the root bone's.
class Skeleton : public Node {
 public:
  Skeleton(std::string json, const std::string& atlas);

  std::string_view name() const override { return json_; }
  void Loop(const std::string& animation, float time_scale = 1);

 private:
  void Update() override { elapsed_ += kTicksPerStep; }
  void Draw(const Transform& to_screen, std::vector<Quad>& quads) const override;

  std::string json_;
  std::shared_ptr<const SkeletonRig> rig_;
  const SkeletonRig::Animation* animation_ = nullptr;
  Ticks elapsed_ = 0;
  float time_scale_ = 1;
};

}  // namespace mervaline
