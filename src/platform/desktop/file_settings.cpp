/*
 * Holds the flags in a JSON document in memory, read once by the constructor and written out whole
 * at each WriteFlag. Reads are answered from memory, so a change made to the file meanwhile goes
 * unseen and is overwritten by the next write.
 */
#include "platform/desktop/file_settings.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <utility>

#include "engine/files.h"

namespace mervaline {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// Far longer than the game's few flags, and whatever else may be kept beside them.
constexpr std::uint64_t kLongestFile = std::uint64_t{16} << 20;

// The new content reaches the disk under another name, and only then takes the file's.
bool ReplaceFile(const fs::path& file, const std::string& content) {
  std::error_code error;
  // A failure here needs no check of its own, since mkstemp then fails for want of the folder.
  fs::create_directories(file.parent_path(), error);
  // The draft lies beside the file because a rename cannot cross file systems.
  std::string draft = file.string() + ".XXXXXX";
  const int descriptor = mkstemp(draft.data());
  if (descriptor < 0) return false;
  const bool written = write(descriptor, content.data(), content.size()) == std::ssize(content) &&
                       fsync(descriptor) == 0;
  // The close stands first so that it happens even after a failed write.
  if (close(descriptor) == 0 && written && std::rename(draft.c_str(), file.c_str()) == 0)
    return true;
  fs::remove(draft, error);
  return false;
}

}  // namespace

FileSettings::FileSettings(const fs::path& folder, Log& log) : log_(log) {
  if (folder.empty()) return;
  file_ = folder / "settings.json";
  std::error_code error;
  // Looks at the link itself, so a dangling link does not pass for a new player.
  if (!fs::exists(fs::symlink_status(file_, error))) return;  // A new player's.
  // Starts as null, so a file that cannot be read also ends up as damaged below.
  Json read;
  try {
    if (const auto text = ReadRegularFile(file_, kLongestFile)) read = Json::parse(*text);
  } catch (const Json::exception&) {
    read = nullptr;
  }
  if (read.is_object()) {
    document_ = std::move(read);
  } else {
    ReportDamage("it will be written anew");
  }
}

void FileSettings::ReportDamage(const std::string& what) const {
  if (!std::exchange(reported_, true)) log_.Warn("damaged: " + file_.string() + ", " + what);
}

fs::path FileSettings::UserFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  // An empty or relative path is passed over in favour of HOME.
  if (data && fs::path(data).is_absolute()) return fs::path(data) / "mervaline";
  const char* home = std::getenv("HOME");
  return home && *home ? fs::path(home) / ".local/share/mervaline" : fs::path();
}

bool FileSettings::ReadFlag(const std::string& key) const {
  const auto flag = document_.find(key);
  if (flag == document_.end()) return false;
  if (!flag->is_boolean()) ReportDamage(key + " is neither true nor false");
  return flag->is_boolean() && flag->get<bool>();
}

void FileSettings::WriteFlag(const std::string& key, bool value) {
  // Set in memory first, so the flag holds for this run even if the write fails.
  document_[key] = value;
  if (!file_.empty() && !ReplaceFile(file_, document_.dump(2) + '\n')) {
    log_.Warn("cannot write " + file_.string());
  }
}

}  // namespace mervaline
