/*
 * Hands out shared pictures, recipes and rigs, kept in maps so that equal requests share one
 * object. Pictures and glyphs both go through Load, which has the renderer load them; Trim later
 * unloads those that only the map still holds.
 */
#include "engine/assets.h"

#include "engine/particles.h"
#include "engine/ports.h"
#include "engine/skeleton.h"

namespace mervaline {

Assets::~Assets() {
  // Trim leaves skeletons alone, so they go first; pictures that only they held then count as
  // unused.
  skeletons_.clear();
  Trim();
}

PictureRef Assets::GetPicture(const std::string& file) { return Load(file, file, std::nullopt); }

PictureRef Assets::GetGlyph(const Glyph& glyph) {
  const Font& font = glyph.font;
  const std::string key = font.file + ' ' + std::to_string(font.size) + (font.bold ? "b" : "") +
                          (font.italic ? "i" : "") + ' ' + glyph.character;
  return Load(key, font.file, glyph);
}

PictureRef Assets::Load(const std::string& key, const std::string& file,
                        std::optional<Glyph> glyph) {
  if (const auto known = pictures_.find(key); known != pictures_.end()) return known->second;
  // Failures are kept by file, so one failed glyph turns away further new glyphs of that font,
  // while loaded ones are still found above.
  if (bad_.contains(file)) return nullptr;
  auto picture = std::make_shared<Picture>(
      Picture{.name = file, .path = Locate(file), .glyph = std::move(glyph)});
  if (!ports().renderer->Load(*picture)) {
    ReportBad(file);
    return nullptr;
  }
  return pictures_[key] = picture;
}

std::shared_ptr<const ParticleRecipe> Assets::GetParticles(const std::string& file) {
  auto& recipe = particles_[file];
  if (!recipe) recipe = ParticleRecipe::Read(*this, file);
  return recipe;
}

std::shared_ptr<const SkeletonRig> Assets::GetSkeleton(const std::string& json,
                                                       const std::string& atlas) {
  auto& rig = skeletons_[json + ' ' + atlas];
  if (!rig) rig = SkeletonRig::Read(*this, json, atlas);
  return rig;
}

std::filesystem::path Assets::Locate(const std::string& file) {
  asked_for_.insert(file);
  return folder_ / file;
}

void Assets::ReportBad(const std::string& file) {
  if (bad_.insert(file).second) ports().log->BadAsset(file);
}

void Assets::Trim() {
  // A count of 1 is the map's own hold; a null entry has 0.
  const auto unused = [](const auto& entry) { return entry.second.use_count() <= 1; };
  // Recipes go before pictures, so that a picture held only by a recipe is unloaded in the same
  // pass.
  std::erase_if(particles_, unused);
  for (const auto& entry : pictures_) {
    if (unused(entry)) ports().renderer->Unload(*entry.second);
  }
  std::erase_if(pictures_, unused);
}

}  // namespace mervaline
