#pragma once

#include <SDL_mixer.h>

#include <array>
#include <map>

#include "engine/ports.h"
#include "platform/sdl/handles.h"
#include "platform/sdl/workers.h"

namespace mervaline {

// Plays through SDL2_mixer. Without an audio device it warns once and stays silent.
class SdlMixer : public Mixer {
 public:
  // Starts decoding the folder's sounds in the background, but for its long tunes: those are
  // read as they play.
  SdlMixer(const std::filesystem::path& folder, Log& log);
  SdlMixer(const SdlMixer&) = delete;
  SdlMixer& operator=(const SdlMixer&) = delete;
  ~SdlMixer() override;

  bool Start(SoundId id, const std::filesystem::path& file, bool loop, float volume) override;
  void Stop(SoundId id) override;
  void StopAll() override;
  void SetPaused(bool paused) override;

 private:
  static constexpr int kChannels = 32;

  using Chunk = Handle<Mix_Chunk, Mix_FreeChunk>;
  using Music = Handle<Mix_Music, Mix_FreeMusic>;
  struct Clip {
    std::shared_ptr<Workers::Ticket<Chunk>> decoding;
    Chunk chunk;
  };
  struct Channel {
    SoundId id = 0;
    bool loop = false;
  };

  Clip& ClipOf(const std::filesystem::path& file);
  int ChooseChannel() const;
  bool StartTune(SoundId id, Mix_Music* tune, bool loop, float volume);
  void StopTune();

  bool open_ = false;
  std::array<Channel, kChannels> channels_;
  std::map<std::filesystem::path, Clip> clips_;
  // SDL_mixer streams one tune at a time.
  std::map<std::filesystem::path, Music> tunes_;
  SoundId tune_id_ = 0;
  std::optional<Workers> decoder_;
};

}  // namespace mervaline
