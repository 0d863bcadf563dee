/*
 * Launches, steps and draws the current scene and passes touches and keys to its nodes. A new
 * scene waits in next_scene_ until SwitchScene, which comes after the nodes have had their turn,
 * so that no scene is replaced while its nodes are being called. Drawing and touch share
 * InDrawingOrder, touch from the top down.
 */
#include "engine/director.h"

#include <algorithm>
#include <utility>

#include "engine/application.h"

namespace mervaline {
namespace {

Director* the_director = nullptr;

}  // namespace

Director& director() { return *the_director; }

Director::Director(std::filesystem::path asset_folder, std::uint32_t seed)
    : assets_(std::move(asset_folder)), random_(seed), cosmetic_random_(~seed) {
  the_director = this;
}

Director::~Director() { the_director = nullptr; }

Rect Director::ToFramePixels(const Rect& box) const {
  // Design y grows upwards and frame y downwards, so the box's top edge gives the result's y: with
  // a design height of 768 and a frame height of 1536, a top of 434 becomes (768 - 434) * 2 = 668.
  const float across = frame_size().width / design_size_.width;
  const float down = frame_size().height / design_size_.height;
  return {box.x * across, (design_size_.height - box.top()) * down, box.width * across,
          box.height * down};
}

bool Director::Launch() {
  // An Application must exist by now. It gives its GL attributes before OnLaunch, which may open
  // the view.
  Application& application = *Application::current();
  gl_attributes_ = application.OnGlSetUp();
  if (!application.OnLaunch()) return false;
  SwitchScene();
  return true;
}

void Director::SwitchScene() {
  if (!next_scene_) return;
  // The claimants point into the outgoing scene, so they are dropped before it. Trim comes last,
  // when the new scene already holds the pictures that both use.
  touch_claimants_.clear();
  scene_ = std::exchange(next_scene_, nullptr);
  assets_.Trim();
}

void Director::Step() {
  SwitchScene();
  if (!Live() || paused_) return;
  scene_->Step(paused_, ++steps_);
  SwitchScene();
}

void Director::Draw() {
  quads_.clear();
  for (const Node* node : InDrawingOrder(false)) node->Draw(node->ToScreen(), quads_);
  const Rect screen{0, 0, design_size_.width, design_size_.height};
  std::erase_if(quads_, [&screen](const Quad& quad) {
    const Rect box = quad.transform.Bounds({quad.region.width, quad.region.height});
    return quad.opacity == 0 || box.width == 0 || box.height == 0 || !box.Intersects(screen);
  });
  ports().renderer->Draw(quads_, design_size_);
}

void Director::TouchBegan(Vec2 point) {
  TouchEnded();
  if (!Live()) return;
  touch_point_ = point;
  std::vector<Node*> nodes = InDrawingOrder(true);
  // Topmost first, so a swallowing node keeps the touch from those beneath it.
  std::ranges::reverse(nodes);
  for (Node* node : nodes) {
    if (node->listening_ == Node::Listening::kNone) continue;
    if (!node->OnTouchBegan(node->ToScreen().Undo(point))) continue;
    touch_claimants_.push_back(node);
    if (node->listening_ == Node::Listening::kSwallow) break;
  }
  SwitchScene();
}

void Director::TouchMoved(Vec2 point) {
  if (!Live()) return;
  touch_point_ = point;
  for (Node* node : touch_claimants_) node->OnTouchMoved(node->ToScreen().Undo(point));
  SwitchScene();
}

void Director::TouchEnded() {
  // The list is emptied before the calls, so each claim is ended once. The last known point is
  // used, as none is passed in.
  for (Node* node : std::exchange(touch_claimants_, {})) {
    node->OnTouchEnded(node->ToScreen().Undo(touch_point_));
  }
  SwitchScene();
}

void Director::KeyReleased() {
  if (!Live()) return;
  for (Node* node : InDrawingOrder(true)) node->OnKeyReleased();
  SwitchScene();
}

std::vector<const Node*> Director::Nodes() {
  const std::vector<Node*> nodes = InDrawingOrder(true);
  return {nodes.begin(), nodes.end()};
}

std::vector<Node*> Director::InDrawingOrder(bool hidden_too) {
  std::vector<Node*> nodes;
  if (scene_) scene_->Collect(nodes, hidden_too);
  // Stable, so nodes of equal global_z keep the order in which Collect gave them.
  std::ranges::stable_sort(nodes, {}, &Node::global_z);
  return nodes;
}

}  // namespace mervaline
