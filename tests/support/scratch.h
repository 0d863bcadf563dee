/*
 * Gives a test a temporary directory that is removed with everything in it when its owner goes,
 * and runs shell commands, handing back their exit status and output.
 */
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace mervaline {

// A folder that lasts for one test.
class Scratch {
 public:
  Scratch() {
    std::string pattern = std::filesystem::temp_directory_path() / "mervaline-XXXXXX";
    // mkdtemp writes the unique name over the X's in place, so it needs a buffer that it may
    // change.
    path_ = mkdtemp(pattern.data());
  }
  // Two owners of one path would each remove the folder.
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;
  ~Scratch() { std::filesystem::remove_all(path_); }

  const std::filesystem::path& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ / name; }
  void Write(const std::string& name, const std::string& content) const {
    std::ofstream(path_ / name, std::ios::binary) << content;
  }
  std::string Read(const std::string& name) const {
    std::ostringstream content;
    content << std::ifstream(path_ / name, std::ios::binary).rdbuf();
    return content.str();
  }

 private:
  std::filesystem::path path_;
};

struct Outcome {
  int status;
  std::string output;  // With standard error.
};

inline std::string Quoted(const std::string& path) { return "'" + path + "'"; }

inline Outcome Shell(const std::string& command) {
  // The brackets make the redirection cover the whole command, even a list of several.
  FILE* pipe = popen(("(" + command + ") 2>&1").c_str(), "r");
  std::string output;
  for (int byte = 0; (byte = fgetc(pipe)) != EOF;) output += static_cast<char>(byte);
  const int status = pclose(pipe);
  // A shell that did not exit by itself, such as one killed by a signal, counts as -1.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

}  // namespace mervaline
