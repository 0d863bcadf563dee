#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/ports.h"

namespace mervaline {

// Flags in a JSON object, which is replaced atomically. Other keys are kept as they are. A damaged
// file, or a flag that is neither true nor false, is said once, and reads as absent.
class FileSettings : public Settings {
 public:
  // With an empty folder, the flags last only as long as this object.
  FileSettings(const std::filesystem::path& folder, Log& log);

  // The game's folder in the user's data folder; empty if the user has no home.
  static std::filesystem::path UserFolder();

  bool ReadFlag(const std::string& key) const override;
  void WriteFlag(const std::string& key, bool value) override;

 private:
  void ReportDamage(const std::string& what) const;

  std::filesystem::path file_;
  Log& log_;
  nlohmann::ordered_json document_ = nlohmann::ordered_json::object();
  mutable bool reported_ = false;
};

}  // namespace mervaline
