#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/picture.h"

// Everything that the engine asks of the machine. Each host in platform/ supplies these.
namespace mervaline {

struct GlAttributes {
  int red_bits = 8;
  int green_bits = 8;
  int blue_bits = 8;
  int alpha_bits = 0;
  int depth_bits = 0;
  int stencil_bits = 0;
  int multisamples = 0;
};

class Renderer {
 public:
  virtual ~Renderer() = default;

  virtual bool HasView() const = 0;
  virtual void OpenView(const std::string& name, const GlAttributes& attributes) = 0;
  // In device pixels.
  virtual Size FrameSize() const = 0;

  // Fills in the picture's measures and gets it ready to be drawn. False if its file is unusable.
  virtual bool Load(Picture& picture) = 0;
  virtual void Unload(const Picture& picture) = 0;
  // Shows one frame: the quads from back to front, with `design` stretched over the whole view.
  virtual void Draw(std::span<const Quad> quads, Size design) = 0;
};

using SoundId = int;

class Mixer {
 public:
  virtual ~Mixer() = default;

  // False if the file is unusable.
  virtual bool Start(SoundId id, const std::filesystem::path& file, bool loop, float volume) = 0;
  virtual void Stop(SoundId id) = 0;
  virtual void StopAll() = 0;
  virtual void SetPaused(bool paused) = 0;
};

class Settings {
 public:
  virtual ~Settings() = default;

  // False when absent.
  virtual bool ReadFlag(const std::string& key) const = 0;
  virtual void WriteFlag(const std::string& key, bool value) = 0;
};

// A call of a static Java method that returns nothing or a string.
struct JavaCall {
  std::string class_path;
  std::string method;
  std::string signature;
  std::vector<std::variant<int, std::string>> arguments{};
};

class JavaBridge {
 public:
  virtual ~JavaBridge() = default;

  // The returned text: empty if the method returns none, or cannot be found.
  virtual std::string Call(const JavaCall& call) = 0;
};

class Analytics {
 public:
  virtual ~Analytics() = default;

  virtual void Start() = 0;
  virtual void SetScreen(const std::string& name, const std::string& screen_class) = 0;
  virtual void LogEvent(const std::string& name) = 0;
};

class Log {
 public:
  virtual ~Log() = default;

  virtual void Debug(const std::string& tag, const std::string& text) = 0;
  virtual void Warn(const std::string& text) = 0;
  // An asset is missing or damaged.
  virtual void BadAsset(const std::string& file) = 0;
};

// The host owns these, and sets them before it starts the game.
struct Ports {
  Renderer* renderer = nullptr;
  Mixer* mixer = nullptr;
  Settings* settings = nullptr;
  JavaBridge* java = nullptr;
  Analytics* analytics = nullptr;
  Log* log = nullptr;
};

Ports& ports();

}  // namespace mervaline
