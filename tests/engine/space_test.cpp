/*
 * Checks where nodes lie, in which order they are drawn and which of them a touch reaches.
 * Expected places are worked out by hand from pictures of 40 by 20 on a screen of 100 by 100, with
 * y going up and positive rotation going clockwise. Boxes are compared as numbers, while drawing
 * is checked through single pixels read back from the view.
 */
#include "engine/engine_test.h"

namespace mervaline {
namespace {

using testing::ElementsAre;
using Space = EngineTest;

TEST_F(Space, BoxesTakeInTheNodesOwnTransformOnly) {
  // The parent's position, scale and hiding must leave no trace in the boxes of its children.
  Node* parent = scene->Add<Layer>({.at = {7, 7}, .scale = 3, .visible = false});
  const struct {
    Placement placement;
    Rect box;
  } cases[] = {
      {{.at = {50, 50}, .opacity = 0}, {30, 40, 40, 20}},
      {{.at = {50, 50}, .scale = {-2, 1}}, {10, 40, 80, 20}},
      {{.at = {50, 50}, .scale = 0}, {50, 50, 0, 0}},
      {{.at = {50, 50}, .rotation = 90, .anchor = Vec2{0, 0}}, {50, 10, 20, 40}},
  };
  for (const auto& [placement, expected] : cases) {
    const Sprite* sprite = parent->AddSprite("red.png", placement);
    const Rect box = sprite->Box();
    EXPECT_NEAR((Vec2{box.x, box.y} - Vec2{expected.x, expected.y}).Length(), 0, 1e-3);
    // The corner and the centre together also fix the size.
    EXPECT_NEAR((box.centre() - expected.centre()).Length(), 0, 1e-3);
  }
  // This box is a single point on the upper right corner of the sprite at (50, 50), so edges count
  // as inside.
  const Sprite* point = parent->AddSprite("red.png", {.at = {70, 60}, .scale = 0});
  EXPECT_TRUE(point->Contains({70, 60}));
  EXPECT_TRUE(point->Touches(*parent->AddSprite("red.png", {.at = {50, 50}})));
}

TEST_F(Space, LayersArePlacedByTheirCornerAndChildrenCountFromIt) {
  Node* layer = scene->Add<Layer>({.at = {10, 0}, .scale = 0.5F});
  Node* sprite = layer->AddSprite("red.png", {.at = {50, 50}});
  // The position gives the corner before scaling, so the centre is at (60, 50). Scaling by half
  // about it leaves 35 to 85 across and 25 to 75 up.
  EXPECT_EQ(layer->Box(), (Rect{35, 25, 50, 50}));
  // The sprite's corner is at (30, 40) in the layer, so its child is at (70, 60) there. On the
  // screen that is 35 + 70 / 2 = 70 and 25 + 60 / 2 = 55.
  EXPECT_EQ(sprite->Add<Node>({.at = {40, 20}})->ScreenBox().centre(), (Vec2{70, 55}));
}

TEST_F(Space, DrawingGoesByGlobalZThenLocalZThenOrderOfAdding) {
  Node* raised = scene->Add<Node>({.z = -5, .global_z = 1});
  Node* not_inherited = raised->Add<Node>();
  Node* early = scene->Add<Node>({.z = 3});
  Node* late = scene->Add<Node>();
  Node* behind = late->Add<Node>({.z = -1});
  // A child with a negative z comes before its parent. The global z moves only the node that has
  // it: raised goes last, while its child stays where the z of -5 puts it.
  EXPECT_THAT(director().Nodes(), ElementsAre(not_inherited, scene, behind, late, early, raised));
  early->SetZ(0);
  EXPECT_THAT(director().Nodes(), ElementsAre(not_inherited, scene, early, behind, late, raised));
}

TEST_F(Space, PixelsFollowMirroringRotationAndTheBar) {
  scene->AddSprite("red-blue.png", {.at = {20, 10}});
  scene->AddSprite("red-blue.png", {.at = {20, 40}, .scale = {-1, 1}});
  scene->AddSprite("red-blue.png", {.at = {20, 70}})->SetFlipped(true);
  scene->AddSprite("red-blue.png", {.at = {80, 70}, .rotation = 90});
  scene->Add<ProgressTimer>({.at = {70, 20}}, "red-blue.png", ProgressTimer::Grows::kUp)
      ->SetPercentage(50);
  EXPECT_EQ(ColorAt(5, 10), kRed);
  EXPECT_EQ(ColorAt(5, 40), kBlue);
  EXPECT_EQ(ColorAt(5, 70), kBlue);
  EXPECT_EQ(ColorAt(80, 85), kRed);
  // The bar covers y from 10 to 30, and at 50 percent only the part below 20 is drawn.
  EXPECT_EQ(ColorAt(85, 15), kBlue);
  EXPECT_EQ(ColorAt(85, 25), kBlack);
}

TEST_F(Space, HidingIsInheritedOpacityIsNotAndNeverWraps) {
  Sprite* parent = scene->AddSprite("red.png", {.at = {20, 10}, .opacity = 128});
  parent->AddSprite("blue.png", {.at = {20, 50}});
  EXPECT_NEAR(ColorAt(20, 10).r, 128, 2);
  EXPECT_EQ(ColorAt(20, 50), kBlue);
  parent->SetVisible(false);
  EXPECT_EQ(ColorAt(20, 50), kBlack);
  parent->SetOpacity(-2);
  EXPECT_EQ(parent->opacity(), 0);
  parent->SetOpacity(256);
  EXPECT_EQ(parent->opacity(), 255);
}

TEST_F(Space, ClearPixelsTakeTheColourOfTheirNeighbours) {
  Paint("edge.png", {8, 8}, kWhite, kBlack, 0);
  const Image image = Image::From(SurfaceHandle(IMG_Load((folder / "edge.png").c_str())), 0);
  for (const SurfaceHandle& level : image.levels) {
    // The right half is clear, so the pixel at half the width is the first clear one of the top
    // row in each level. It was black and must now have the white of its neighbour.
    const SDL_Color first_clear = static_cast<const SDL_Color*>(level->pixels)[level->w / 2];
    EXPECT_EQ(first_clear.a, 0);
    EXPECT_EQ(first_clear.r, 255);
  }
}

TEST_F(Space, TouchesGoFromTheTopDownUntilOneIsSwallowed) {
  std::vector<std::string> heard;
  scene->Add<Listener>({}, "below", heard);
  auto* squeezed =
      scene->Add<Listener>({.scale = {1, 0.5F}, .anchor = Vec2{0.5F, 0}}, "swallows", heard, true);
  scene->Add<Listener>({.z = 2}, "shares", heard);
  scene->Add<Listener>({.z = 1}, "declines", heard, true, false);
  director().TouchBegan({1, 1});
  director().TouchMoved({10, 20});
  director().TouchEnded();
  // The one that declines hears no more of the touch and does not swallow it, although it asked
  // to. The lowest layer hears nothing.
  EXPECT_THAT(heard, ElementsAre("shares began", "declines began", "swallows began", "shares moved",
                                 "swallows moved", "shares ended", "swallows ended"));
  // Points arrive in the listener's own units: with the height halved from the bottom edge, 20 on
  // the screen is 40 in the layer.
  EXPECT_EQ(squeezed->last_point, (Vec2{10, 40}));
}

TEST_F(Space, OnlyAShownButtonSwallowsAndItWorksWhilePaused) {
  using Event = Button::Event;
  std::vector<std::string> heard;
  std::vector<Event> events;
  scene->Add<Listener>({}, "room", heard);
  auto* button = scene->Add<Button>({.at = {50, 50}}, "red.png",
                                    [&](Event event) { events.push_back(event); });
  director().Pause();
  director().TouchBegan({50, 50});
  director().TouchMoved({0, 0});
  director().TouchBegan({50, 50});  // The first touch's end was lost.
  director().TouchEnded();
  button->SetVisible(false);
  director().TouchBegan({50, 50});
  // A new touch cancels the one still open before it presses again, and a move outside the button
  // is still told to it.
  EXPECT_THAT(events, ElementsAre(Event::kPress, Event::kMove, Event::kCancel, Event::kPress,
                                  Event::kRelease));
  EXPECT_THAT(heard, ElementsAre("room began"));
}

}  // namespace
}  // namespace mervaline
