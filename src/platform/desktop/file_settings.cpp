#include "platform/desktop/file_settings.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

namespace mervaline {
namespace {

namespace fs = std::filesystem;

// The new content reaches the disk under another name, and only then takes the file's.
bool ReplaceFile(const fs::path& file, const std::string& content) {
  std::error_code error;
  fs::create_directories(file.parent_path(), error);
  std::string draft = file.string() + ".XXXXXX";
  const int descriptor = mkstemp(draft.data());
  if (descriptor < 0) return false;
  const bool written = write(descriptor, content.data(), content.size()) == std::ssize(content) &&
                       fsync(descriptor) == 0;
  if (close(descriptor) == 0 && written && std::rename(draft.c_str(), file.c_str()) == 0)
    return true;
  fs::remove(draft, error);
  return false;
}

}  // namespace

FileSettings::FileSettings(const fs::path& folder, Log& log) : log_(log) {
  if (folder.empty()) return;
  file_ = folder / "settings.json";
  try {
    flags_ = nlohmann::json::parse(std::ifstream(file_)).get<decltype(flags_)>();
  } catch (const std::exception&) {
    flags_.clear();
  }
}

fs::path FileSettings::UserFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && fs::path(data).is_absolute()) return fs::path(data) / "mervaline";
  const char* home = std::getenv("HOME");
  return home && *home ? fs::path(home) / ".local/share/mervaline" : fs::path();
}

bool FileSettings::ReadFlag(const std::string& key) const {
  const auto flag = flags_.find(key);
  return flag != flags_.end() && flag->second;
}

void FileSettings::WriteFlag(const std::string& key, bool value) {
  flags_[key] = value;
  if (!file_.empty() && !ReplaceFile(file_, nlohmann::json(flags_).dump(2) + '\n')) {
    log_.Warn("cannot write " + file_.string());
  }
}

}  // namespace mervaline
