#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace mervaline {

// A file opened for reading only if it is a regular one. A FIFO or a device in its place would
// block or never end; it is opened without waiting, found out, and closed again.
class RegularFile {
 public:
  explicit RegularFile(const std::filesystem::path& path);
  RegularFile(const RegularFile&) = delete;
  RegularFile& operator=(const RegularFile&) = delete;
  ~RegularFile();

  explicit operator bool() const { return descriptor_ >= 0; }
  // As it was when opened.
  std::uint64_t size() const { return size_; }

  // The next `count` bytes, or fewer at the end. Empty on an error.
  std::string Read(std::size_t count);
  // Hands the descriptor over to whoever closes it next.
  int Release();

 private:
  int descriptor_ = -1;
  std::uint64_t size_ = 0;
};

// The whole of a regular file, if it is not longer than `longest`.
std::optional<std::string> ReadRegularFile(const std::filesystem::path& path,
                                           std::uint64_t longest);

}  // namespace mervaline
