/*
 * Writes log lines to standard error, and answers calls meant for Java with fixed replies after
 * logging them.
 */
#include "platform/desktop/console.h"

#include <iostream>
#include <sstream>

namespace mervaline {

void Console::Debug(const std::string& tag, const std::string& text) {
  if (verbose_) std::cerr << tag + ": " + text + '\n';
}

void Console::Warn(const std::string& text) { std::cerr << "mervaline: " + text + '\n'; }

std::string NoJava::Call(const JavaCall& call) {
  std::ostringstream line;
  line << call.method;
  for (const auto& argument : call.arguments) {
    // Each argument follows after a space, whatever type it holds, so a call without arguments
    // logs as its bare name.
    std::visit([&line](const auto& value) { line << ' ' << value; }, argument);
  }
  log_.Debug("java", line.str());
  if (call.method == "isLoadinterstitialAd") return "YES";
  return call.method == "bannerHeight" ? "0" : "";
}

}  // namespace mervaline
