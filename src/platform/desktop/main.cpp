/*
 * Runs the game from the command line: it reads the options, then builds the console, the Java
 * port and the host, and stays in the host's loop until that returns. The exit status is 0 after
 * help or a normal end, 1 on a standard exception and 2 for an unknown option.
 */
#include <iostream>
#include <span>
#include <string_view>

#include "app/game_app.h"
#include "platform/desktop/desktop_host.h"

namespace {

constexpr std::string_view kUsage = R"(Usage: mervaline [OPTION]...
Mervaline's Tidy House: clean eight rooms by dragging tools over the dirt.

  --fullscreen  fill the screen
  --verbose     print Java calls, analytics and debug lines to standard error
  --help        print this and exit
)";

}  // namespace

int main(int argc, char** argv) {
  using namespace mervaline;

  bool fullscreen = false;
  bool verbose = false;
  // Options are taken from left to right, so an unknown one ends the program before a later --help
  // is seen.
  for (const std::string_view option : std::span(argv + 1, argv + argc)) {
    if (option == "--fullscreen") {
      fullscreen = true;
    } else if (option == "--verbose") {
      verbose = true;
    } else if (option == "--help") {
      std::cout << kUsage;
      return 0;
    } else {
      std::cerr << "mervaline: unknown option " << option << "\n\n" << kUsage;
      return 2;
    }
  }

  Console console(verbose);
  NoJava java(console);
  try {
    DesktopHost host({.window = {.fullscreen = fullscreen}}, console, java);
    NativeAppInit();
    host.Run();
  } catch (const std::exception& error) {
    console.Warn(error.what());
    return 1;
  }
  return 0;
}
