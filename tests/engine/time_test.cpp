/*
 * Checks how actions, schedules and scene changes share out time, counted in steps of a sixtieth
 * of a second. A test starts actions with Run or calls with Schedule, moves on with Steps and
 * looks at the nodes or at the step numbers that a Ticker wrote down. Much of it is about what may
 * happen within one step, such as stopping, pausing or replacing the scene from a callback.
 */
#include "engine/engine_test.h"

namespace mervaline {
namespace {

using testing::ElementsAre;
using Time = EngineTest;

// Writes down the steps in which its schedule calls.
class Ticker : public Node {
 public:
  void Tick() { calls.push_back(director().steps()); }
  std::vector<std::int64_t> calls;
};

TEST_F(Time, ChainsAndSchedulesDoNotDrift) {
  auto* scheduled = scene->Add<Ticker>();
  auto* repeated = scene->Add<Ticker>();
  scheduled->Schedule(&Ticker::Tick, {.interval = 0.6F});
  // Neither part is a whole number of steps.
  repeated->Run(
      Forever(Delay(0.04F), Together(Delay(0.01F), Delay(0.03F)), [&] { repeated->Tick(); }));
  Steps(4200);
  // The hundredth call: 100 x 0.6 s is 60 s, or 3600 steps.
  EXPECT_EQ(scheduled->calls.at(99), 60 * 60);
  // A round takes 0.04 s and the longer of the two parts, 0.07 s or 4.2 steps. A thousand rounds
  // make 4200 steps only if the fractions are carried over; rounding each part up would make 5000.
  EXPECT_EQ(repeated->calls.at(999), 70 * 60);
}

TEST_F(Time, SchedulesCallOnceMoreThanTheyRepeatAndStartAfresh) {
  auto* ticker = scene->Add<Ticker>();
  ticker->Schedule(&Ticker::Tick, {.interval = 1, .repeat = 2, .delay = 0.5F});
  Steps(20);
  ticker->Schedule(&Ticker::Tick, {.interval = 1, .repeat = 2, .delay = 0.5F});
  ticker->StopAllActions();
  EXPECT_FALSE(ticker->IsBusy());
  Steps(600);
  // The second Schedule replaces the first, so the count starts at step 20: 30 steps of delay,
  // then 60 between calls. StopAllActions does not touch schedules.
  EXPECT_THAT(ticker->calls, ElementsAre(50, 110, 170));
}

TEST_F(Time, EveryEasingEndsExactlyOnItsTarget) {
  for (const Ease ease : {Ease::kLinear, Ease::kBackIn, Ease::kBackOut, Ease::kBackInOut,
                          Ease::kElasticIn, Ease::kElasticOut, Ease::kElasticInOut}) {
    Node* node = scene->Add<Node>({.at = {0.1F, 7.3F}, .scale = 0.37F});
    node->Run(Together(ScaleTo(0.33F, 1, ease), MoveTo(0.33F, {33.3F, -1.7F}, ease)));
    float furthest = 0;
    while (node->IsBusy()) {
      Steps(1);
      // The middle between 0.37 and 1 is 0.685, and both ends lie 0.315 from it. More than 0.32
      // therefore means that the scale went past an end.
      furthest = std::max(furthest, std::abs(node->scale().x - 0.685F));
    }
    EXPECT_EQ(node->scale(), Scale{1});
    EXPECT_EQ(node->position(), (Vec2{33.3F, -1.7F}));
    EXPECT_EQ(furthest > 0.32F, ease != Ease::kLinear) << "only eased actions overshoot";
  }
}

TEST_F(Time, RelativeMovesAddUpAndJumpsComeDown) {
  Node* node = scene->Add<Node>();
  // Both run at the same time, so each has to add its own change to the position and not set it
  // outright.
  node->Run(MoveBy(1, {100, 0}, Ease::kBackInOut));
  node->Run(JumpBy(1, {10, 0}, 50));
  Steps(30);
  EXPECT_NEAR(node->position().y, 50, 0.01);
  Steps(30);
  EXPECT_NEAR((node->position() - Vec2{110, 0}).Length(), 0, 0.01);
}

TEST_F(Time, AnActionRunsFromItsCallAndFirstActsInTheNextStep) {
  Node* first = scene->Add<Node>();
  Node* later = scene->Add<Node>();
  // The later node comes after the first in the scene, yet its new action must wait for the next
  // step.
  first->Run([&] { later->Run(Hide()); });
  Steps(1);
  EXPECT_TRUE(later->IsBusy());
  EXPECT_TRUE(later->visible());
  Steps(1);
  EXPECT_FALSE(later->IsBusy());
  EXPECT_FALSE(later->visible());
}

TEST_F(Time, ACallbackMayStopItsOwnActionAndStartAnother) {
  Node* node = scene->Add<Node>();
  const auto change_plan = [&] {
    node->StopAllActions();
    node->Run(FadeTo(0, 7));
  };
  node->Run(Forever(Together(Sequence(change_plan, Hide()), Place({5, 5}))));
  Steps(3);
  // Neither Hide nor Place may act after the callback has stopped the action they belong to, but
  // the new fade must.
  EXPECT_TRUE(node->visible());
  EXPECT_EQ(node->position(), Vec2{});
  EXPECT_EQ(node->opacity(), 7);
}

TEST_F(Time, AnEndlessRoundOfNoTimeRunsOncePerStep) {
  int calls = 0;
  // Without a limit of one round per step, the first step would never end.
  scene->Run(Forever([&] { ++calls; }));
  Steps(5);
  EXPECT_EQ(calls, 5);
}

TEST_F(Time, AReplacedSceneLivesToTheEndOfTheStepAndTheNewOneStartsAfterIt) {
  Node* newcomer = nullptr;
  bool went_on = false;
  const auto replace = [&] {
    auto next = std::make_shared<Scene>();
    newcomer = next->Add<Node>();
    newcomer->Run(MoveBy(1, {60, 0}));
    director().ReplaceScene(next);
  };
  // The rest of the sequence still runs in the same step, on the scene that has just been
  // replaced, so that scene must still be alive.
  scene->Run(Sequence(replace, Hide(), [&] { went_on = !scene->visible(); }));
  Steps(1);
  EXPECT_TRUE(went_on);
  EXPECT_EQ(newcomer->position().x, 0);
  Steps(1);
  EXPECT_FLOAT_EQ(newcomer->position().x, 1);
}

TEST_F(Time, PauseFreezesAtOnceEvenWithinAStep) {
  Node* first = scene->Add<Node>();
  auto* second = scene->Add<Ticker>();
  first->Run(Sequence([] { director().Pause(); }, Hide()));
  second->ScheduleOnce(&Ticker::Tick, 0);
  Steps(10);
  EXPECT_TRUE(first->visible());
  // The pause holds back both the rest of the sequence and the other node's call due in the same
  // step.
  EXPECT_TRUE(second->calls.empty());
  director().Resume();
  Steps(1);
  EXPECT_FALSE(first->visible());
  EXPECT_EQ(second->calls.size(), 1);
}

TEST_F(Time, FramesChangeThePictureAndTheSize) {
  Paint("tall.png", {10, 30}, kRed, kRed);
  auto* sprite = scene->Add<Sprite>();
  EXPECT_EQ(sprite->size(), Size{});
  sprite->Run(Animate(0.5F, {"red.png", "tall.png"}));
  // Each frame lasts 30 steps, so the first is still shown after 29, and the last one stays after
  // the end.
  Steps(29);
  EXPECT_EQ(sprite->name(), "red.png");
  Steps(100);
  EXPECT_EQ(sprite->size(), (Size{10, 30}));
}

}  // namespace
}  // namespace mervaline
