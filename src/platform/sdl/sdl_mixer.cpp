#include "platform/sdl/sdl_mixer.h"

#include <unistd.h>

#include <cstdio>
#include <utility>

#include "engine/files.h"

namespace mervaline {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 1024;
// Cutting a sound dead would click.
constexpr int kFadeMilliseconds = 40;
// Decoded whole, a sound takes 88 kB a second: the music would hold 8 MB, and the first frame
// would wait for its decoding. Files longer than this are read as they play.
constexpr std::uintmax_t kLongestDecodedFile = std::uintmax_t{512} * 1024;
// Far longer than any sound of the game.
constexpr std::uint64_t kLongestFile = std::uint64_t{64} << 20;

// Mix_LoadWAV_RW would leave its source open if it does not know the format.
Mix_Chunk* Decode(const std::filesystem::path& file) {
  const std::optional<std::string> bytes = ReadRegularFile(file, kLongestFile);
  if (!bytes) return nullptr;
  const Handle<SDL_RWops, SDL_RWclose> source(
      SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())));
  return source ? Mix_LoadWAV_RW(source.get(), 0) : nullptr;
}

Mix_Music* Stream(const std::filesystem::path& file) {
  RegularFile source(file);
  if (!source) return nullptr;
  const int descriptor = source.Release();
  FILE* stream = fdopen(descriptor, "rb");
  if (!stream) {
    close(descriptor);
    return nullptr;
  }
  SDL_RWops* rw = SDL_RWFromFP(stream, SDL_TRUE);
  if (!rw) {
    std::fclose(stream);
    return nullptr;
  }
  return Mix_LoadMUS_RW(rw, 1);  // Closes the file, whether it reads or not.
}

}  // namespace

SdlMixer::SdlMixer(const std::filesystem::path& folder, Log& log) {
  // No format change is allowed, so that the decoded sounds stay mono and small.
  open_ = Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr, 0) == 0;
  if (!open_) {
    log.Warn(std::string("no audio device, so the game is silent: ") + Mix_GetError());
    return;
  }
  Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
  Mix_AllocateChannels(kChannels);
  decoder_.emplace(1);
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    if (file.path().extension() != ".mp3" && file.path().extension() != ".ogg") continue;
    // Anything else is found out, and reported, when it is played.
    std::error_code error;
    if (!file.is_regular_file(error)) continue;
    if (file.file_size(error) > kLongestDecodedFile && !error) {
      tunes_[file].reset(Stream(file));
    } else {
      ClipOf(file);
    }
  }
}

SdlMixer::~SdlMixer() {
  if (!open_) return;
  decoder_.reset();
  clips_.clear();
  Mix_HaltMusic();  // Freeing a tune that fades out would wait for the fade.
  tunes_.clear();
  Mix_CloseAudio();
  Mix_Quit();
}

SdlMixer::Clip& SdlMixer::ClipOf(const std::filesystem::path& file) {
  const auto [entry, is_new] = clips_.try_emplace(file);
  if (is_new) {
    entry->second.decoding = Workers::Plan<Chunk>([file] { return Chunk(Decode(file)); });
    decoder_->Submit(entry->second.decoding);
  }
  return entry->second;
}

// A free channel, or else the one with the oldest effect: never a loop's.
int SdlMixer::ChooseChannel() const {
  int oldest = -1;
  for (int i = 0; i < kChannels; ++i) {
    if (!Mix_Playing(i)) return i;
    if (!channels_[i].loop && (oldest < 0 || channels_[i].id < channels_[oldest].id)) oldest = i;
  }
  return oldest;
}

bool SdlMixer::Start(SoundId id, const std::filesystem::path& file, bool loop, float volume) {
  if (!open_) {
    std::error_code error;
    return std::filesystem::is_regular_file(file, error);
  }
  // A second tune at once, if ever there is one, is decoded like any other sound.
  const bool streaming = tune_id_ != 0 && Mix_PlayingMusic();
  if (const auto tune = tunes_.find(file); tune != tunes_.end() && !streaming) {
    return StartTune(id, tune->second.get(), loop, volume);
  }
  Clip& clip = ClipOf(file);
  if (clip.decoding) clip.chunk = std::exchange(clip.decoding, nullptr)->Take();
  if (!clip.chunk) return false;
  if (const int channel = ChooseChannel(); channel >= 0) {
    channels_[channel] = {id, loop};
    Mix_HaltChannel(channel);
    Mix_Volume(channel, static_cast<int>(volume * MIX_MAX_VOLUME));
    Mix_PlayChannel(channel, clip.chunk.get(), loop ? -1 : 0);
  }
  return true;
}

bool SdlMixer::StartTune(SoundId id, Mix_Music* tune, bool loop, float volume) {
  if (!tune) return false;
  // Else SDL_mixer would wait, a tenth of a second at a time, until the one before has faded.
  if (Mix_FadingMusic() == MIX_FADING_OUT) Mix_HaltMusic();
  tune_id_ = id;
  Mix_VolumeMusic(static_cast<int>(volume * MIX_MAX_VOLUME));
  Mix_PlayMusic(tune, loop ? -1 : 0);
  return true;
}

void SdlMixer::StopTune() {
  tune_id_ = 0;
  if (Mix_PausedMusic()) {
    Mix_HaltMusic();
  } else {
    Mix_FadeOutMusic(kFadeMilliseconds);
  }
}

void SdlMixer::Stop(SoundId id) {
  if (id != 0 && id == tune_id_) StopTune();
  for (int i = 0; i < kChannels; ++i) {
    if (channels_[i].id != id) continue;
    channels_[i] = {};
    if (Mix_Paused(i)) {
      Mix_HaltChannel(i);
    } else {
      Mix_FadeOutChannel(i, kFadeMilliseconds);
    }
  }
}

void SdlMixer::StopAll() {
  if (tune_id_ != 0) StopTune();
  for (const Channel& channel : channels_) {
    if (channel.id != 0) Stop(channel.id);
  }
}

void SdlMixer::SetPaused(bool paused) {
  if (!open_) return;
  paused ? Mix_Pause(-1) : Mix_Resume(-1);
  paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

}  // namespace mervaline
