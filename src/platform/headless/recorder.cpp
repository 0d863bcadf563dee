/*
 * Answers the game in place of a mixer, a Java side and analytics, and keeps a timed list of what
 * was asked. Add is the one way into that list; Texts and Times pick from it by kind. Looping
 * sounds are also tracked by id, so that Loops can tell which have started and not been stopped.
 */
#include "platform/headless/recorder.h"

#include "engine/files.h"
#include "platform/desktop/console.h"

namespace mervaline {
namespace {

// Decoding would be too slow here, so this only looks for the start of an MP3 or Ogg stream.
bool LooksLikeSound(const std::filesystem::path& file) {
  // A file shorter than 128 bytes does not count as a sound, whatever it starts with.
  const std::string head = RegularFile(file).Read(128);
  if (head.size() < 128) return false;
  // An MP3 frame starts with eleven set bits: ff, then a byte such as fb, whose top three bits
  // give e0 under the mask.
  const bool mp3_frame = head[0] == '\xff' && (head[1] & 0xe0) == 0xe0;
  return mp3_frame || head.starts_with("ID3") || head.starts_with("OggS");
}

}  // namespace

void Recorder::Add(Report report) {
  // Replaces any time the caller has set.
  report.time = clock_();
  reports_.push_back(std::move(report));
}

std::vector<std::string> Recorder::Texts(Report::Kind kind) const {
  std::vector<std::string> texts;
  for (const Report& report : reports_) {
    if (report.kind == kind) texts.push_back(report.text);
  }
  return texts;
}

std::vector<double> Recorder::Times(Report::Kind kind, const std::string& text) const {
  std::vector<double> times;
  for (const Report& report : reports_) {
    if (report.kind == kind && report.text == text) times.push_back(report.time);
  }
  return times;
}

std::vector<std::string> Recorder::Loops() const {
  std::vector<std::string> files;
  files.reserve(loops_.size());
  for (const auto& [id, file] : loops_) files.push_back(file);
  return files;
}

bool Recorder::Start(SoundId id, const std::filesystem::path& file, bool loop, float /*volume*/) {
  // Reported before the file is looked at, so a sound that fails to start is listed too. Only the
  // name is kept, without the folder.
  Add({.kind = Report::Kind::kSound, .text = file.filename(), .loop = loop});
  if (loop) loops_[id] = file.filename();
  return LooksLikeSound(file);
}

void Recorder::StopAll() {
  loops_.clear();
  sounds_paused_ = false;
}

std::string Recorder::Call(const JavaCall& call) {
  Add({.kind = Report::Kind::kJava, .text = call.method, .arguments = call.arguments});
  // A method with no reply set answers with an empty string.
  return replies_[call.method];
}

void Recorder::SetScreen(const std::string& name, const std::string& /*screen_class*/) {
  Add({.kind = Report::Kind::kScreen, .text = name});
}

void Recorder::LogEvent(const std::string& name) {
  Add({.kind = Report::Kind::kEvent, .text = name});
}

void Recorder::Debug(const std::string& /*tag*/, const std::string& text) {
  Add({.kind = Report::Kind::kLog, .text = text});
}

// Goes to the console only and leaves no report, unlike BadAsset, which does both.
void Recorder::Warn(const std::string& text) { Console(false).Warn(text); }

void Recorder::BadAsset(const std::string& file) {
  Console(false).BadAsset(file);
  Add({.kind = Report::Kind::kMissing, .text = file});
}

}  // namespace mervaline
