/*
 * Runs the built mervaline-drive program as a separate process and checks the text that it prints.
 * A test hands Drive a script of commands, which becomes the program's input, and matches the
 * returned output. The program runs inside the test's scratch folder, so files with relative names
 * land there and last from one Drive call to the next within a test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/sdl/image.h"
#include "support/scratch.h"

namespace mervaline {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

class Driver : public testing::Test {
 protected:
  std::string Drive(const std::string& commands, const std::string& options = "") {
    folder.Write("commands", commands);
    const Outcome outcome =
        Shell("cd " + Quoted(folder.path()) + " && " +
              Quoted(MERVALINE_BUILD_DIR "/mervaline-drive") + ' ' + options + " <commands");
    EXPECT_EQ(outcome.status, 0) << outcome.output;
    return outcome.output;
  }

  Scratch folder;
};

TEST_F(Driver, PrintsOneObjectPerLine) {
  const std::string output = Drive(
      "reply isLoadinterstitialAd YES\nlaunch 800 600\nwait 8.5\nnodes\nshot a shot.png\nkey\n");
  for (
      const char* line : {
          R"({"t":0,"sound":"MM_Bg.mp3","loop":true})",
          R"({"t":0,"done":"launch"})",
          R"({"t":6.95,"screen":"MainScreen"})",
          R"({"t":6.95,"java":"showIconAd","args":[0,600,0,0]})",
          R"({"node":"main_screen_bg_mszov.png","box":[0,0,1024,768],"shown":true,"opacity":255,"tag":-1})",
          R"({"t":8.5,"quit":true})",
      }) {
    EXPECT_THAT(output, HasSubstr(std::string(line) + '\n'));
  }
  EXPECT_EQ(InspectPng(folder / "a shot.png"), (Size{800, 600}));
}

TEST_F(Driver, AnswersNonsenseWithAnErrorAndGoesOn) {
  // Of these thirteen lines only the plain launch and the last wait succeed, which leaves eleven
  // errors; the first wait fails because nothing is launched yet. Failed commands must not move
  // the clock, so the last wait ends at exactly 1.
  const std::string output = Drive(
      "wait 1\nlaunch 0 0\nlaunch\ndance\nwait -1\nwait nan\ndown 1\nup 3\nlevel 9\nplay\nshot "
      "/\n\xff\nwait 1\n");
  int errors = 0;
  for (std::size_t at = 0; (at = output.find("\"error\":", at + 1)) != std::string::npos;) ++errors;
  EXPECT_EQ(errors, 11) << output;
  EXPECT_THAT(output, EndsWith("{\"t\":1,\"done\":\"wait\"}\n"));
}

TEST_F(Driver, ASeedReplaysExactly) {
  const std::string commands = "level 6\nmonkey 5 20\nplay 40\nnodes\n";
  const std::string first = Drive(commands, "--seed 7");
  EXPECT_TRUE(first == Drive(commands, "--seed 7"));
  EXPECT_FALSE(first == Drive(commands, "--seed 8"));
}

TEST_F(Driver, TheReviewRequestComesFromTheSecondLaunchOn) {
  // The two runs below are identical, so only what the first leaves in the folder can make them
  // differ.
  const std::string commands = "launch\nwait 62\nlevel 1\nplay\ndown 155 711\nup\nwait 12\n";
  EXPECT_THAT(Drive(commands, "--settings here"), Not(HasSubstr("Review_Popup")));
  EXPECT_THAT(Drive(commands, "--settings here"), HasSubstr("Review_Popup"));
}

}  // namespace
}  // namespace mervaline
