#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/picture.h"

namespace mervaline {

struct ParticleRecipe;
struct SkeletonRig;

// The asset folder. Each file is read once; a missing or damaged one is reported once and is null.
class Assets {
 public:
  explicit Assets(std::filesystem::path folder) : folder_(std::move(folder)) {}
  Assets(const Assets&) = delete;
  Assets& operator=(const Assets&) = delete;
  ~Assets();

  PictureRef GetPicture(const std::string& file);
  PictureRef GetGlyph(const Glyph& glyph);
  std::shared_ptr<const ParticleRecipe> GetParticles(const std::string& file);
  std::shared_ptr<const SkeletonRig> GetSkeleton(const std::string& json, const std::string& atlas);

  // Where to read a file. Notes that it was asked for.
  std::filesystem::path Locate(const std::string& file);
  void ReportBad(const std::string& file);
  const std::set<std::string>& asked_for() const { return asked_for_; }

  // Lets go of whatever no node uses any more, but for skeletons: they are large, and soon back.
  void Trim();

 private:
  PictureRef Load(const std::string& key, const std::string& file, std::optional<Glyph> glyph);

  std::filesystem::path folder_;
  std::map<std::string, PictureRef> pictures_;
  std::map<std::string, std::shared_ptr<const ParticleRecipe>> particles_;
  std::map<std::string, std::shared_ptr<const SkeletonRig>> skeletons_;
  std::set<std::string> asked_for_;
  std::set<std::string> bad_;
};

}  // namespace mervaline
