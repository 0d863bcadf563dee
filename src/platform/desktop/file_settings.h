#pragma once

#include <filesystem>
#include <map>

#include "engine/ports.h"

namespace mervaline {

// Flags in a JSON file, which is replaced atomically. A damaged file reads as empty.
class FileSettings : public Settings {
 public:
  // With an empty folder, the flags last only as long as this object.
  FileSettings(const std::filesystem::path& folder, Log& log);

  // The game's folder in the user's data folder; empty if the user has no home.
  static std::filesystem::path UserFolder();

  bool ReadFlag(const std::string& key) const override;
  void WriteFlag(const std::string& key, bool value) override;

 private:
  std::filesystem::path file_;
  Log& log_;
  std::map<std::string, bool> flags_;
};

}  // namespace mervaline
