/*
 * Reads regular files through POSIX descriptors. The constructor opens and checks, Read loops
 * until it has its bytes, and ReadRegularFile joins both under a length limit. A descriptor of -1
 * marks a file that failed to open or was released, and the other methods go by that alone.
 */
#include "engine/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace mervaline {

RegularFile::RegularFile(const std::filesystem::path& path) {
  descriptor_ = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);  // NOLINT
  struct stat status {};
  // Asks the open descriptor, not the path, so the file checked is the one that is read.
  if (descriptor_ >= 0 && fstat(descriptor_, &status) == 0 && S_ISREG(status.st_mode)) {
    size_ = static_cast<std::uint64_t>(status.st_size);
    return;
  }
  if (descriptor_ >= 0) close(descriptor_);
  descriptor_ = -1;
}

RegularFile::~RegularFile() {
  if (descriptor_ >= 0) close(descriptor_);
}

std::string RegularFile::Read(std::size_t count) {
  std::string bytes(count, '\0');
  std::size_t done = 0;
  while (descriptor_ >= 0 && done < count) {
    const ssize_t got = read(descriptor_, bytes.data() + done, count - done);
    // A signal came before any byte did; ask again.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return {};
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  bytes.resize(done);
  return bytes;
}

int RegularFile::Release() { return std::exchange(descriptor_, -1); }

std::optional<std::string> ReadRegularFile(const std::filesystem::path& path,
                                           std::uint64_t longest) {
  RegularFile file(path);
  if (!file || file.size() > longest) return std::nullopt;
  std::string bytes = file.Read(file.size());
  // A shorter result means a read error, or a file that shrank after it was opened.
  if (bytes.size() != file.size()) return std::nullopt;
  return bytes;
}

}  // namespace mervaline
