#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/headless/harness.h"
#include "player/looking.h"
#include "player/player.h"

namespace mervaline {

// The real game with its real assets. A test fails if the game meets a bad asset.
class GameTest : public testing::Test {
 protected:
  using Kind = Report::Kind;

  explicit GameTest(std::uint32_t seed = 1) : game({.assets = MERVALINE_ASSET_DIR, .seed = seed}) {}
  void TearDown() override { EXPECT_THAT(Texts(Kind::kMissing), testing::IsEmpty()); }

  std::vector<std::string> Texts(Kind kind) { return game.recorder().Texts(kind); }
  int Count(Kind kind, const std::string& text) {
    return static_cast<int>(game.recorder().Times(kind, text).size());
  }
  // The first node whose picture matches. Throws if there is none.
  static const Node& The(std::string_view pattern, const NodeTest& test = {}) {
    const Node* node = Find(pattern, test);
    if (!node) throw std::runtime_error("no " + std::string(pattern) + " among " + DescribeScene());
    return *node;
  }
  void TapOn(std::string_view pattern) { game.Tap(CentreOf(The(pattern, InSight))); }
  void OpenAndSkipStory(int level) {
    game.OpenLevel(level);
    TapOn("skip_button.png");
  }
  // The automatic player plays until such a thing is in sight, and lifts its finger.
  void PlayUntilInSight(std::string_view pattern) {
    Player(game).PlayUntil([pattern] { return Find(pattern, InSight) != nullptr; });
    game.Up();
  }

  Harness game;
};

}  // namespace mervaline
