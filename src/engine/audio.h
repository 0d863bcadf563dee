#pragma once

#include <set>
#include <string>

#include "engine/assets.h"
#include "engine/ports.h"

namespace mervaline {

// Gives out the ids and knows the loops, so the game behaves alike with and without a sound card.
class Audio {
 public:
  explicit Audio(Assets& assets) : assets_(assets) {}

  // The id is never 0 and never reused.
  SoundId Play(const std::string& file, bool loop, float volume);
  bool IsLooping(SoundId id) const { return loops_.contains(id); }
  int loop_count() const { return static_cast<int>(loops_.size()); }
  void Stop(SoundId id);
  void StopAll();
  void PauseAll();
  void ResumeAll();

 private:
  Assets& assets_;
  SoundId last_id_ = 0;
  std::set<SoundId> loops_;
};

// Short forms, on the director's audio.
SoundId PlaySound(const std::string& file);
SoundId LoopSound(const std::string& file, float volume = 1);
void StopSound(SoundId id);

}  // namespace mervaline
