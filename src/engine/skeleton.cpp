/*
 * Turns a skeleton file and its atlas into a SkeletonRig, and draws a figure from it. The atlas is
 * read first, because the figure's slots and slot keys name its regions. The helpers throw on bad
 * input, and Read catches in one place, reports the file it was reading and returns null. A
 * Skeleton keeps its rig and draws nothing until Loop has found an animation. From then on Update
 * only counts time, and Draw works out the whole pose afresh from that count.
 */
#include "engine/skeleton.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "engine/director.h"
#include "engine/files.h"

namespace mervaline {
namespace {

using Json = nlohmann::json;
using Regions = std::map<std::string, Rect>;

// Far longer than any figure or atlas.
constexpr std::uint64_t kLongestFile = std::uint64_t{16} << 20;
// Held as a double, so that results too large for a float can still be compared with it.
constexpr double kLargestFloat = std::numeric_limits<float>::max();

std::string Contents(Assets& assets, const std::string& file) {
  auto contents = ReadRegularFile(assets.Locate(file), kLongestFile);
  if (!contents) throw std::invalid_argument(file);
  return std::move(*contents);
}

// The numbers are read as doubles, and one beyond a float's range would be infinite in the figure.
void CheckNumbers(const Json& json) {
  // The negated comparison rejects NaN as well. Integers need no check: the parser keeps them in
  // 64 bits, at most about 1.8e19, far below a float's limit of about 3.4e38.
  if (json.is_number_float() && !(std::abs(json.get<double>()) <= kLargestFloat)) {
    throw std::out_of_range(json.dump());
  }
  if (json.is_structured()) {
    for (const Json& part : json) CheckNumbers(part);
  }
}

// Without keys this gives `absent`, the value that Sample falls back on. Sample stays between
// neighbouring keys, so the largest key bounds every moment: keys of -2 and 0.5 give 2.
double Largest(const SkeletonRig::Keyframes<float>& keys, double absent) {
  double largest = keys.empty() ? absent : 0;
  for (const auto& key : keys) largest = std::max(largest, std::abs(double{key.second}));
  return largest;
}

// Finite numbers can still multiply out of range along a chain of bones. Bounds how far from the
// root bone, and how much enlarged, each part can ever be drawn: turning changes neither.
void CheckReach(const SkeletonRig& rig, const SkeletonRig::Animation& animation) {
  const Size sheet = rig.sheet->size;
  std::vector<double> stretch(rig.bones.size());
  std::vector<double> reach(rig.bones.size());
  // One pass is enough, as a parent comes before its children. If the root has an offset of 10 and
  // a scale of 2, a child with an offset of 5 reaches 10 + 2 * 5 = 20.
  for (std::size_t i = 0; i < rig.bones.size(); ++i) {
    const SkeletonRig::Bone& bone = rig.bones[i];
    const SkeletonRig::BoneTrack& track = animation.bones[i];
    const bool root = bone.parent < 0;
    const double outer = root ? 1 : stretch[bone.parent];
    // The sum of both sides is never less than the straight distance, whatever the angle: 3 and 4
    // count as 7, not 5.
    const double offset =
        std::abs(bone.at.x) + std::abs(bone.at.y) + Largest(track.x, 0) + Largest(track.y, 0);
    reach[i] = (root ? 0 : reach[bone.parent]) + outer * offset;
    stretch[i] = outer * std::max(Largest(track.scale_x, 1), Largest(track.scale_y, 1));
  }
  for (const SkeletonRig::Slot& slot : rig.slots) {
    // Regions lie within the sheet, so its width and height cover whatever picture a slot key may
    // switch to.
    const double extent = std::abs(slot.at.x) + std::abs(slot.at.y) + sheet.width + sheet.height;
    // The doubles may themselves end up infinite, or NaN after infinity times 0. Written this way,
    // the test refuses both.
    if (!(reach[slot.bone] + stretch[slot.bone] * extent <= kLargestFloat)) {
      throw std::out_of_range(slot.name);
    }
  }
}

// Not empty, and within the sheet. False for whatever is not a number.
bool Fits(const Rect& region, Size sheet) {
  return region.width > 0 && region.height > 0 && region.x >= 0 && region.y >= 0 &&
         region.right() <= sheet.width && region.top() <= sheet.height;
}

// The readers below throw on whatever makes no sense; Read turns that into a report.
Regions ReadRegions(std::istream& lines, Size sheet) {
  Regions regions;
  std::string name;
  while (lines >> name) {
    Rect region;
    if (!(lines >> region.x >> region.y >> region.width >> region.height)) {
      throw std::invalid_argument(name);
    }
    // The atlas measures y from the top of the sheet, a Rect from the bottom. In a sheet 100 high,
    // y 10 with height 20 becomes 100 - 30 = 70.
    region.y = sheet.height - region.top();
    if (!Fits(region, sheet)) throw std::invalid_argument(name);
    // If a name comes twice, its last region counts.
    regions[name] = region;
  }
  if (regions.empty()) throw std::invalid_argument("no regions");
  return regions;
}

// The first match wins, and an unknown name throws, so a stored index is always within the list
// that was searched.
template <typename Named>
int IndexOf(const std::vector<Named>& list, const std::string& name) {
  const auto found = std::ranges::find(list, name, &Named::name);
  if (found == list.end()) throw std::invalid_argument(name);
  return static_cast<int>(found - list.begin());
}

// A missing coordinate counts as 0; one that is not a number throws.
Vec2 PointOf(const Json& json) { return {json.value("x", 0.F), json.value("y", 0.F)}; }

SkeletonRig::Animation ReadAnimation(const Json& json, const SkeletonRig& rig,
                                     const Regions& regions) {
  SkeletonRig::Animation animation;
  animation.duration = json.at("duration");
  // Draw takes the time modulo the duration, and a modulo of 0 would be NaN.
  if (animation.duration <= 0) throw std::invalid_argument("duration");
  // Full length from the start, because CheckReach and Draw use the rig's indices here. A bone
  // that the animation leaves out keeps empty tracks and so its resting pose.
  animation.bones.resize(rig.bones.size());
  animation.slots.resize(rig.slots.size());
  const Json bones = json.value("bones", Json::object());
  const Json slots = json.value("slots", Json::object());
  const SkeletonRig::Keyframes<float> none;
  for (const auto& bone : bones.items()) {
    const Json& keys = bone.value();
    animation.bones[IndexOf(rig.bones, bone.key())] = {
        keys.value("x", none), keys.value("y", none), keys.value("rotation", none),
        keys.value("scaleX", none), keys.value("scaleY", none)};
  }
  for (const auto& slot : slots.items()) {
    for (const Json& key : slot.value()) {
      animation.slots[IndexOf(rig.slots, slot.key())].emplace_back(key.at(0),
                                                                   regions.at(key.at(1)));
    }
  }
  return animation;
}

void ReadFigure(const Json& json, const Regions& regions, SkeletonRig& rig) {
  for (const Json& bone : json.at("bones")) {
    // Only the bones read so far are searched, so a parent must stand earlier in the file. This
    // rules out cycles and lets Draw and CheckReach go through the bones in one pass.
    const int parent = bone.contains("parent") ? IndexOf(rig.bones, bone.at("parent")) : -1;
    rig.bones.push_back({bone.at("name"), parent, PointOf(bone), bone.value("rotation", 0.F)});
  }
  for (const Json& slot : json.at("slots")) {
    rig.slots.push_back({slot.at("name"), IndexOf(rig.bones, slot.at("bone")),
                         regions.at(slot.at("region")), PointOf(slot)});
  }
  for (const auto& animation : json.at("animations").items()) {
    auto& read = rig.animations[animation.key()];
    read = ReadAnimation(animation.value(), rig, regions);
    CheckReach(rig, read);
  }
}

// The value at `time`, easing in and out of each keyframe.
float Sample(const SkeletonRig::Keyframes<float>& keys, float time, float absent) {
  if (keys.empty()) return absent;
  // Expects the keys in ascending order of time. Before the first key and after the last, the
  // nearest value holds; nothing blends from the end of a loop into its start.
  const auto next =
      std::ranges::find_if(keys, [time](const auto& key) { return key.first > time; });
  if (next == keys.begin()) return next->second;
  const auto last = next - 1;
  if (next == keys.end()) return last->second;
  // The divisor is above 0, since `next` is later than `time` and `last` is not.
  const float t = (time - last->first) / (next->first - last->first);
  // A quarter of the way from 0 to 10, t is 0.25, the eased share 0.156 and the value about 1.56
  // instead of 2.5.
  return std::lerp(last->second, next->second, t * t * (3 - 2 * t));
}

// Shifts and turns add to the bone's resting values, while the scale comes from the tracks alone.
Transform Pose(const SkeletonRig::Bone& bone, const SkeletonRig::BoneTrack& track, float time) {
  return Transform::Of(bone.at + Vec2{Sample(track.x, time, 0), Sample(track.y, time, 0)},
                       bone.rotation + Sample(track.rotation, time, 0),
                       {Sample(track.scale_x, time, 1), Sample(track.scale_y, time, 1)});
}

}  // namespace

std::shared_ptr<const SkeletonRig> SkeletonRig::Read(Assets& assets, const std::string& json,
                                                     const std::string& atlas) {
  auto rig = std::make_shared<SkeletonRig>();
  // Names the file to blame if something throws; it moves on to the figure once the atlas is done.
  const std::string* reading = &atlas;
  try {
    std::istringstream lines(Contents(assets, atlas));
    std::string sheet;
    if (!std::getline(lines, sheet) || !sheet.ends_with(".png")) throw std::invalid_argument(sheet);
    rig->sheet = assets.GetPicture(sheet);
    // Returns past the handler, so the atlas is not reported on account of its picture.
    if (!rig->sheet) return nullptr;
    const Regions regions = ReadRegions(lines, rig->sheet->size);
    reading = &json;
    const Json figure = Json::parse(Contents(assets, json));
    CheckNumbers(figure);
    ReadFigure(figure, regions, *rig);
  } catch (const std::exception&) {
    assets.ReportBad(*reading);
    return nullptr;
  }
  return rig;
}

// The parameter has been moved from when rig_ is set, so rig_ asks with json_, which is declared
// and set first.
Skeleton::Skeleton(std::string json, const std::string& atlas)
    : json_(std::move(json)), rig_(director().assets().GetSkeleton(json_, atlas)) {}

// Starts the animation from its beginning, even if it is already running. An unknown name is
// reported and leaves the current animation as it was.
void Skeleton::Loop(const std::string& animation, float time_scale) {
  if (!rig_) return;
  const auto found = rig_->animations.find(animation);
  if (found == rig_->animations.end()) return director().assets().ReportBad(json_);
  // Points into the rig's map, which lives as long as rig_ holds it.
  animation_ = &found->second;
  elapsed_ = 0;
  time_scale_ = time_scale;
}

void Skeleton::Draw(const Transform& to_screen, std::vector<Quad>& quads) const {
  if (!animation_) return;
  // Worked out in doubles, because a float would lose fractions of a second as the count grows. At
  // normal speed 1,500,000 ticks are 5 s, which is 1 s into an animation of 2 s.
  const double seconds = static_cast<double>(elapsed_) / kTicksPerSecond * time_scale_;
  const auto time = static_cast<float>(std::fmod(seconds, animation_->duration));

  std::vector<Transform> bones(rig_->bones.size());
  for (std::size_t i = 0; i < bones.size(); ++i) {
    const SkeletonRig::Bone& bone = rig_->bones[i];
    bones[i] =
        (bone.parent < 0 ? to_screen : bones[bone.parent]) * Pose(bone, animation_->bones[i], time);
  }
  for (std::size_t i = 0; i < rig_->slots.size(); ++i) {
    const SkeletonRig::Slot& slot = rig_->slots[i];
    Rect region = slot.region;
    // The last key in the list whose time has come wins; before that the slot shows its own
    // region.
    for (const auto& [from, shown] : animation_->slots[i]) {
      if (from <= time) region = shown;
    }
    // Centres the picture on the slot by the size of the region shown now, so a swap for a larger
    // one keeps its middle in place.
    const Vec2 corner = slot.at - Vec2{region.width / 2, region.height / 2};
    quads.push_back(
        {rig_->sheet.get(), region, bones[slot.bone] * Transform::Translation(corner), opacity()});
  }
}

}  // namespace mervaline
