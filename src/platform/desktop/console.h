#pragma once

#include "engine/ports.h"

namespace mervaline {

// Standard error. Analytics and debug lines go there if verbose, and nowhere otherwise.
class Console : public Log, public Analytics {
 public:
  explicit Console(bool verbose) : verbose_(verbose) {}

  void Debug(const std::string& tag, const std::string& text) override;
  void Warn(const std::string& text) override;
  void BadAsset(const std::string& file) override { Warn("missing or damaged: " + file); }

  void Start() override { Debug("analytics", "start"); }
  void SetScreen(const std::string& name, const std::string& /*screen_class*/) override {
    Debug("screen", name);
  }
  void LogEvent(const std::string& name) override { Debug("event", name); }

 private:
  bool verbose_;
};

// Stands in for the Java side: there is nothing to wait for, and nothing to show.
class NoJava : public JavaBridge {
 public:
  explicit NoJava(Log& log) : log_(log) {}

  std::string Call(const JavaCall& call) override;

 private:
  Log& log_;
};

}  // namespace mervaline
