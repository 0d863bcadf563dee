#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/ports.h"

namespace mervaline {

// Something that the game did to the world outside its scene.
struct Report {
  enum class Kind { kSound, kScreen, kEvent, kLog, kJava, kMissing, kQuit };

  double time = 0;
  Kind kind = Kind::kLog;
  std::string text{};
  bool loop = false;
  decltype(JavaCall::arguments) arguments{};
};

// The ports that only listen.
class Recorder : public Mixer, public JavaBridge, public Analytics, public Log {
 public:
  explicit Recorder(std::function<double()> clock) : clock_(std::move(clock)) {}

  const std::vector<Report>& reports() const { return reports_; }
  // The texts of one kind's reports, in order.
  std::vector<std::string> Texts(Report::Kind kind) const;
  // When each report of that kind and text came.
  std::vector<double> Times(Report::Kind kind, const std::string& text) const;
  void Clear() { reports_.clear(); }
  void Add(Report report);

  // What a Java method answers from now on.
  void SetReply(const std::string& method, const std::string& text) { replies_[method] = text; }
  // The files of the loops that are playing.
  std::vector<std::string> Loops() const;
  bool sounds_paused() const { return sounds_paused_; }

  bool Start(SoundId id, const std::filesystem::path& file, bool loop, float volume) override;
  void Stop(SoundId id) override { loops_.erase(id); }
  void StopAll() override;
  void SetPaused(bool paused) override { sounds_paused_ = paused; }

  std::string Call(const JavaCall& call) override;

  void Start() override {}
  void SetScreen(const std::string& name, const std::string& screen_class) override;
  void LogEvent(const std::string& name) override;

  void Debug(const std::string& tag, const std::string& text) override;
  void Warn(const std::string& text) override;
  void BadAsset(const std::string& file) override;

 private:
  std::function<double()> clock_;
  std::vector<Report> reports_;
  std::map<std::string, std::string> replies_;
  std::map<SoundId, std::string> loops_;
  bool sounds_paused_ = false;
};

}  // namespace mervaline
