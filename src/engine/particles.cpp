/*
 * Reads particle recipes from property lists and runs the systems that use them.
 * ParticleRecipe::Read goes through a Dictionary, which gathers errors while values are fetched,
 * and gives null for a bad recipe. A ParticleSystem starts with Fire; each Update then moves the
 * living particles and emits new ones, and Draw works out their looks from their age. Birth fixes
 * all the random choices, so drawing changes no state.
 */
#include "engine/particles.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <numbers>
#include <pugixml.hpp>

#include "engine/director.h"
#include "engine/files.h"

namespace mervaline {
namespace {

constexpr std::size_t kMostParticles = 2000;
// A recipe is a few dozen lines.
constexpr std::uint64_t kLongestFile = std::uint64_t{1} << 20;
constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

// The dictionary of a property list. A value that makes no sense marks it as damaged.
class Dictionary {
 public:
  explicit Dictionary(pugi::xml_node dict) {
    // A property list puts each value right after its key. If a key occurs twice, the last one
    // counts.
    for (const pugi::xml_node key : dict.children("key")) {
      values_[key.child_value()] = key.next_sibling();
    }
  }

  bool damaged() const { return damaged_; }
  std::string Text(const std::string& key) { return values_[key].child_value(); }

  float Number(const std::string& key, float absent = 0) {
    // Looking up a missing key adds an empty node, which tests as false and is not damage.
    if (!values_[key]) return absent;
    const std::string text = Text(key);
    float number = absent;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars also accepts "inf" and "nan", so a parsed number must be checked for being
    // finite.
    damaged_ |= result.ec != std::errc{} || !std::isfinite(number);
    return number;
  }

  std::vector<Color> Colors(const std::string& key) {
    std::vector<Color> colors;
    for (const pugi::xml_node entry : values_[key].children("string")) {
      const std::string_view text = entry.child_value();
      unsigned rgb = 0;
      // Seven characters, the first of them skipped: "#ff8000" gives 255, 128, 0. The length is
      // tested first, so that text[1] is not touched in an empty string.
      damaged_ |=
          text.size() != 7 || std::from_chars(&text[1], text.end(), rgb, 16).ptr != text.end();
      colors.push_back({static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                        static_cast<std::uint8_t>(rgb)});
    }
    // Never empty, because NewParticle picks an entry without checking.
    if (colors.empty()) colors.push_back(kWhite);
    return colors;
  }

 private:
  std::map<std::string, pugi::xml_node> values_;
  bool damaged_ = false;
};

ParticleRecipe RecipeFrom(Dictionary& keys) {
  ParticleRecipe recipe;
  recipe.colors = keys.Colors("colors");
  // The negative default lets Read reject a recipe that has no rate.
  recipe.rate = keys.Number("rate", -1);
  recipe.burst = keys.Number("burst");
  recipe.duration = keys.Number("duration", ParticleSystem::kEndless);
  recipe.life = {keys.Number("life", 1), keys.Number("lifeVariance")};
  recipe.x = {0, keys.Number("spreadX")};
  recipe.y = {0, keys.Number("spreadY")};
  recipe.angle = {keys.Number("angle", 90), keys.Number("angleVariance")};
  recipe.speed = {keys.Number("speed"), keys.Number("speedVariance")};
  recipe.size = {keys.Number("startSize", 16), keys.Number("sizeVariance")};
  recipe.rotation = {0, keys.Number("rotationVariance")};
  recipe.spin = {0, keys.Number("spinVariance")};
  recipe.gravity = {keys.Number("gravityX"), keys.Number("gravityY")};
  recipe.drag = keys.Number("drag");
  // Must come before the next line, which divides by it. A start of 16 and an end of 8 give a
  // growth of 0.5.
  recipe.size.middle = std::max(recipe.size.middle, 1.F);
  recipe.growth = keys.Number("endSize", recipe.size.middle) / recipe.size.middle;
  recipe.tumble = keys.Number("tumble");
  recipe.opacity = keys.Number("opacity", 1);
  recipe.fade_from = keys.Number("fadeFrom", 0.6F);
  return recipe;
}

}  // namespace

std::shared_ptr<const ParticleRecipe> ParticleRecipe::Read(Assets& assets,
                                                           const std::string& file) {
  pugi::xml_document document;
  const auto text = ReadRegularFile(assets.Locate(file), kLongestFile);
  const bool parsed = text && document.load_buffer(text->data(), text->size());
  // If the file could not be read, the document is empty and the lookups only give defaults;
  // `parsed` rejects the recipe below.
  Dictionary keys(document.child("plist").child("dict"));
  auto recipe = std::make_shared<ParticleRecipe>(RecipeFrom(keys));
  const std::string picture = keys.Text("picture");
  // Damage shows only once the values have been fetched, so this test has to follow RecipeFrom.
  if (!parsed || keys.damaged() || recipe->rate < 0 || picture.empty()) {
    assets.ReportBad(file);
    return nullptr;
  }
  recipe->picture = assets.GetPicture(picture);
  return recipe->picture ? recipe : nullptr;
}

ParticleSystem::ParticleSystem(std::string file)
    : file_(std::move(file)), recipe_(director().assets().GetParticles(file_)) {
  if (recipe_) duration_ = recipe_->duration;
  Fire();
}

// Starts the system afresh, dropping the particles still in flight. The burst is only noted as
// due; the next Update emits it.
void ParticleSystem::Fire() {
  if (!recipe_) return;
  particles_.clear();
  elapsed_ = 0;
  due_ = recipe_->burst;
  emitting_ = true;
}

void ParticleSystem::Update() {
  // Moving comes first, so a new particle is drawn at its starting point before it ages.
  if (!particles_.empty()) MoveParticles();
  if (emitting_) Emit();
}

void ParticleSystem::MoveParticles() {
  // Drag is an exponential decay: 0 keeps all the speed, and 1 leaves 1/e of it after a second.
  const float kept_speed = std::exp(-recipe_->drag * kStepSeconds);
  for (Particle& particle : particles_) {
    particle.age += kStepSeconds;
    particle.velocity = (particle.velocity + recipe_->gravity * kStepSeconds) * kept_speed;
    particle.offset = particle.offset + particle.velocity * kStepSeconds;
  }
  // Whatever is left has an age below its life, so Draw sees a lived share under 1.
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
  // Burnt-out systems stay in the scene by the hundred.
  if (particles_.empty() && !emitting_) particles_.shrink_to_fit();
}

void ParticleSystem::Emit() {
  // Each particle remembers where the node was at its birth, so an ungrouped one stays behind when
  // the node moves on.
  const Vec2 emitted_at = ToScreen().origin;
  // Fractions carry over between steps. A burst of 5 and a rate of 30 make 5.5 due in the first
  // step: five particles appear and 0.5 remains.
  due_ += recipe_->rate * kStepSeconds;
  // At the limit the rest stays due, and is emitted as old particles die.
  while (due_ >= 1 && particles_.size() < kMostParticles) {
    particles_.push_back(NewParticle(emitted_at));
    due_ -= 1;
  }
  elapsed_ += kTicksPerStep;
  // A negative duration never ends. Ending stops only new particles; those in flight live out
  // their time.
  if (duration_ >= 0 && elapsed_ >= ToTicks(duration_)) emitting_ = false;
}

ParticleSystem::Particle ParticleSystem::NewParticle(Vec2 emitted_at) const {
  Random& random = director().cosmetic_random();
  const auto draw = [&random](ParticleRecipe::Range range) {
    // Evenly spread about the middle: 90 with a variance of 10 gives 80 to 100.
    return range.middle + range.variance * random.Real(-1, 1);
  };
  const float direction = draw(recipe_->angle) * kFullTurn / 360;
  const int last_color = static_cast<int>(recipe_->colors.size()) - 1;
  // Braces evaluate their entries in order, so reordering the fields would change which random
  // number each one gets. A life of at least one step keeps Draw from dividing by zero.
  return {.emitted_at = emitted_at,
          .offset = {draw(recipe_->x), draw(recipe_->y)},
          .velocity = Vec2{std::cos(direction), std::sin(direction)} * draw(recipe_->speed),
          .age = 0,
          .life = std::max(draw(recipe_->life), kStepSeconds),
          .size = std::max(draw(recipe_->size), 0.F),
          .rotation = draw(recipe_->rotation),
          .spin = draw(recipe_->spin),
          .tumble_phase = recipe_->tumble > 0 ? random.Real(0, kFullTurn) : 0,
          .color = recipe_->colors[random.Int(0, last_color)]};
}

void ParticleSystem::Draw(const Transform& to_screen, std::vector<Quad>& quads) const {
  if (particles_.empty()) return;
  const Size size = recipe_->picture->size;
  // Puts the picture's middle on the particle, so that it turns and flips about its centre.
  const Transform centring = Transform::Translation({-size.width / 2, -size.height / 2});
  Transform emitter = to_screen;
  for (const Particle& particle : particles_) {
    // Only the origin is replaced; the node's present turn and scale still apply to ungrouped
    // particles.
    if (!grouped_) emitter.origin = particle.emitted_at;
    const float lived = particle.age / particle.life;
    // Size is a width, and the height follows the picture's shape. A size of 16 with a growth of
    // 0.5 is 12 at half its life; for a picture 24 wide that is a scale of 0.5.
    const float scale = particle.size * std::lerp(1.F, recipe_->growth, lived) / size.width;
    // Squeezes the height through zero and mirrors it, like a turning leaf. A tumble of 1 is half
    // a turn per second.
    const float flip =
        std::cos(particle.tumble_phase + particle.age * recipe_->tumble * kFullTurn / 2);
    // With a fade from 0.6, a particle at 0.8 of its life has 0.2 / 0.4, half its opacity. At 1 it
    // never fades, and the division is not reached.
    const float fade = lived > recipe_->fade_from ? (1 - lived) / (1 - recipe_->fade_from) : 1;
    const float rotation = particle.rotation + particle.spin * particle.age;
    quads.push_back(
        {recipe_->picture.get(),
         {0, 0, size.width, size.height},
         emitter * Transform::Of(particle.offset, rotation, {scale, scale * flip}) * centring,
         static_cast<int>(kOpaque * std::clamp(recipe_->opacity * fade, 0.F, 1.F)),
         particle.color});
  }
}

}  // namespace mervaline
