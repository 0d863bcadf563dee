/*
 * Numbers each sound and passes it to the mixer, while loops_ keeps the loops that were started
 * and not stopped.
 */
#include "engine/audio.h"

#include "engine/director.h"

namespace mervaline {

SoundId Audio::Play(const std::string& file, bool loop, float volume) {
  const SoundId id = ++last_id_;
  if (!ports().mixer->Start(id, assets_.Locate(file), loop, volume)) assets_.ReportBad(file);
  // Noted even if the mixer failed to start it, so KeepMusicPlaying does not try again at every
  // call.
  if (loop) loops_.insert(id);
  return id;
}

void Audio::Stop(SoundId id) {
  // Ids never given out, such as the initial 0 of soundbg, are ignored.
  if (id <= 0 || id > last_id_) return;
  loops_.erase(id);
  ports().mixer->Stop(id);
}

void Audio::StopAll() {
  loops_.clear();
  ports().mixer->StopAll();
}

void Audio::PauseAll() { ports().mixer->SetPaused(true); }
void Audio::ResumeAll() { ports().mixer->SetPaused(false); }

SoundId PlaySound(const std::string& file) { return director().audio().Play(file, false, 1); }

SoundId LoopSound(const std::string& file, float volume) {
  return director().audio().Play(file, true, volume);
}

void StopSound(SoundId id) { director().audio().Stop(id); }

}  // namespace mervaline
