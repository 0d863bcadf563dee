// mervaline-drive: runs the game without a window, one command per line. See the README.

#include <charconv>
#include <iostream>
#include <nlohmann/json.hpp>
#include <span>
#include <sstream>

#include "app/game_state.h"
#include "platform/desktop/desktop_host.h"
#include "platform/headless/harness.h"
#include "player/monkey.h"
#include "player/player.h"

namespace mervaline {
namespace {

using Json = nlohmann::ordered_json;

constexpr double kLongestWait = 1e6;
constexpr double kFurthestPoint = 1e6;
constexpr int kLargestFrame = 4096;

// The whole word must be a number: "12x" stops short of the end and is refused. The limits choose
// the type, so whole-number limits refuse "1.5". The range test is written as a negation so that
// "nan", which from_chars accepts for a double, fails it too.
template <typename Number>
Number Parse(const std::string& word, Number low, Number high) {
  Number number{};
  const char* end = word.data() + word.size();
  const auto result = std::from_chars(word.data(), end, number);
  if (result.ec != std::errc{} || result.ptr != end || !(number >= low && number <= high)) {
    throw std::invalid_argument("'" + word + "' is not a number from " +
                                std::to_string(std::llround(low)) + " to " +
                                std::to_string(std::llround(high)));
  }
  return number;
}

std::uint32_t ParseSeed(const std::string& word) {
  return Parse<std::uint32_t>(word, 0, UINT32_MAX);
}

// The words of a command after its name.
class Arguments {
 public:
  explicit Arguments(const std::string& line) : words_(line) {}

  // Skips blanks on the way, so a line of nothing but blanks is empty too. The next word can still
  // be read afterwards.
  bool empty() { return (words_ >> std::ws).eof(); }
  std::string Word() {
    std::string word;
    if (!(words_ >> word)) throw std::invalid_argument("too few arguments");
    return word;
  }
  // All that is left, after one blank.
  std::string Rest() {
    std::string rest;
    // Only the one separating blank is dropped. Further blanks belong to the text, which may also
    // be empty.
    words_.ignore(1);
    std::getline(words_, rest);
    return rest;
  }
  double Seconds() { return Parse(Word(), 0.0, kLongestWait); }
  float Coordinate() { return static_cast<float>(Parse(Word(), -kFurthestPoint, kFurthestPoint)); }
  float Pixels() { return static_cast<float>(Parse(Word(), 1, kLargestFrame)); }
  // Passes the last argument through, once it is sure to be the last.
  template <typename Value>
  Value Last(Value value) {
    // The value was already parsed as this call's argument, so whatever is left in the line now is
    // surplus. The check comes before the caller can act on the value.
    End();
    return value;
  }
  void End() {
    if (!empty()) throw std::invalid_argument("too many arguments");
  }

 private:
  std::istringstream words_;
};

Json Rounded(double number) {
  const double rounded = std::round(number * 1000) / 1000;
  return rounded == std::trunc(rounded) ? Json(static_cast<std::int64_t>(rounded)) : Json(rounded);
}

// Each object takes one line, as line breaks inside strings are escaped. Invalid UTF-8 is
// replaced, where the default handler would throw.
void Print(const Json& line) {
  std::cout << line.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
}

Json ToJson(const Report& report) {
  Json line{{"t", Rounded(report.time)}};
  switch (report.kind) {
    case Report::Kind::kSound: line.update({{"sound", report.text}, {"loop", report.loop}}); break;
    case Report::Kind::kScreen: line["screen"] = report.text; break;
    case Report::Kind::kEvent: line["event"] = report.text; break;
    case Report::Kind::kLog: line["log"] = report.text; break;
    case Report::Kind::kMissing: line["missing"] = report.text; break;
    case Report::Kind::kQuit: line["quit"] = true; break;
    case Report::Kind::kJava:
      line.update({{"java", report.text}, {"args", Json::array()}});
      // Each argument is added with the JSON type that fits the value it holds.
      for (const auto& argument : report.arguments) {
        std::visit([&line](const auto& value) { line["args"].push_back(value); }, argument);
      }
  }
  return line;
}

Json ToJson(const Node& node) {
  const Rect box = node.ScreenBox();
  return {{"node", node.name()},
          {"box", {Rounded(box.x), Rounded(box.y), Rounded(box.width), Rounded(box.height)}},
          {"shown", node.IsShown()},
          {"opacity", node.opacity()},
          {"tag", node.tag()}};
}

// Keeps one game for the whole run. Each command acts on the state that the earlier ones left.
class Driver {
 public:
  explicit Driver(const HarnessOptions& options) : game_(options) {}

  // Answers a command with the reports that it caused, then one closing line with the game's time
  // and either "done" or "error". A reader can wait for that line, which is why the output is
  // flushed. A failed command does not end the program, and a blank line gets no answer.
  void Obey(const std::string& line) {
    Arguments arguments(line);
    if (arguments.empty()) return;
    const std::string command = arguments.Word();
    Json outcome{{"done", command}};
    try {
      Dispatch(command, arguments);
    } catch (const std::exception& error) {
      outcome = {{"error", error.what()}};
    }
    // What was recorded before a command failed is still printed. Clearing keeps it out of the
    // next command's answer.
    for (const Report& report : game_.recorder().reports()) Print(ToJson(report));
    game_.recorder().Clear();
    Json last{{"t", Rounded(game_.now())}};
    last.update(outcome);
    Print(last);
    std::cout.flush();
  }

 private:
  void Dispatch(const std::string& command, Arguments& in) {
    if (command == "reply") {
      // Read in a statement of its own, because the order in which a call's arguments are
      // evaluated is not fixed.
      const std::string method = in.Word();
      return game_.recorder().SetReply(method, in.Rest());
    }
    if (command == "launch") return Launch(in);
    if (command == "level") return game_.OpenLevel(in.Last(Parse(in.Word(), 1, kLevelCount)));
    if (command == "wait") return Launched().Wait(in.Last(in.Seconds()));
    // Braces evaluate from left to right, so the first number is x and the second y.
    if (command == "down") return Launched().Down(in.Last(Vec2{in.Coordinate(), in.Coordinate()}));
    if (command == "move") return Launched().Move(in.Last(Vec2{in.Coordinate(), in.Coordinate()}));
    // Last returns its value by copy, so it is given a pointer to the game and not the game
    // itself.
    if (command == "up") return in.Last(&Launched())->Up();
    if (command == "key") return in.Last(&Launched())->Key();
    if (command == "nodes") return PrintNodes(in);
    if (command == "shot") return Shoot(in);
    if (command == "play") return Play(in);
    if (command == "monkey") {
      // The seed comes first: "monkey 7 60" plays for 60 seconds with seed 7.
      Monkey monkey(Launched(), ParseSeed(in.Word()));
      return monkey.PlayFor(in.Last(in.Seconds()));
    }
    throw std::invalid_argument("unknown command '" + command + "'");
  }

  Harness& Launched() {
    if (!game_.launched()) throw std::invalid_argument("the game has not been launched");
    return game_;
  }

  void Launch(Arguments& in) {
    if (game_.launched()) throw std::invalid_argument("the game has been launched already");
    // Either no size or both numbers: "launch 1920" fails with too few arguments.
    game_.Launch(in.empty() ? Harness::kDefaultFrame : in.Last(Size{in.Pixels(), in.Pixels()}));
  }

  void PrintNodes(Arguments& in) {
    in.End();
    // Called only for its check that the game has been launched.
    Launched();
    for (const Node* node : director().Nodes()) Print(ToJson(*node));
  }

  void Shoot(Arguments& in) {
    // Takes the rest of the line, so the file name may contain blanks.
    const std::string file = in.Rest();
    if (!Launched().Draw().SavePng(file)) throw std::runtime_error("cannot write '" + file + "'");
  }

  void Play(Arguments& in) {
    Player player(Launched());
    // Without a number of seconds, the player plays to the end.
    in.empty() ? player.PlayToEnd() : player.PlayFor(in.Last(in.Seconds()));
  }

  Harness game_;
};

HarnessOptions ParseOptions(std::span<char*> words) {
  HarnessOptions options{.assets = FindAssets()};
  // Options come in pairs of name and value. The size is checked before the value is read, and a
  // repeated option takes its last value.
  for (; !words.empty(); words = words.subspan(2)) {
    const std::string option = words[0];
    if (words.size() < 2 || (option != "--seed" && option != "--settings")) {
      throw std::invalid_argument("usage: mervaline-drive [--seed N] [--settings DIR]");
    }
    if (option == "--seed") options.seed = ParseSeed(words[1]);
    if (option == "--settings") options.settings = words[1];
  }
  return options;
}

}  // namespace
}  // namespace mervaline

int main(int argc, char** argv) {
  try {
    mervaline::Driver driver(mervaline::ParseOptions({argv + 1, argv + argc}));
    for (std::string line; std::getline(std::cin, line);) driver.Obey(line);
  } catch (const std::exception& error) {
    // Reached when the options are wrong or the game cannot be set up. Errors in commands are
    // answered by Obey and leave the exit status at 0.
    std::cerr << "mervaline-drive: " << error.what() << '\n';
    return 2;
  }
  return 0;
}
