/*
 * Finds nodes of the running scene by picture name and state, for the player, the monkey and the
 * failure messages. FindAll takes the director's nodes and drops those that fail the pattern or
 * the test; Find and DescribeScene build on it. The small factories return tests that can be
 * combined and passed in. The pointers belong to the scene, so they hold only as long as their
 * nodes do.
 */
#include "player/looking.h"

#include <algorithm>

#include "app/design.h"
#include "engine/director.h"

namespace mervaline {
namespace {

bool MatchesOne(std::string_view pattern, std::string_view name) {
  if (pattern.empty()) return name.empty();
  if (pattern[0] == '*') {
    // The rest of the pattern is tried at each position, even at the end of the name, so a closing
    // * also matches nothing.
    while (!MatchesOne(pattern.substr(1), name)) {
      if (name.empty()) return false;
      name.remove_prefix(1);
    }
    return true;
  }
  if (pattern[0] == '#') {
    // A # takes the whole run of digits: it matches 12 in full, and so #2 cannot match 12.
    const std::size_t digits = std::min(name.find_first_not_of("0123456789"), name.size());
    return digits > 0 && MatchesOne(pattern.substr(1), name.substr(digits));
  }
  // starts_with comes first, since substr(1) of an empty name would throw.
  return name.starts_with(pattern[0]) && MatchesOne(pattern.substr(1), name.substr(1));
}

}  // namespace

bool Matches(std::string_view pattern, std::string_view name) {
  const std::size_t bar = pattern.find('|');
  return MatchesOne(pattern.substr(0, bar), name) ||
         (bar != std::string_view::npos && Matches(pattern.substr(bar + 1), name));
}

Nodes FindAll(std::string_view pattern, const NodeTest& test) {
  Nodes nodes = director().Nodes();
  std::erase_if(nodes, [&](const Node* node) {
    return !Matches(pattern, node->name()) || (test && !test(*node));
  });
  return nodes;
}

const Node* Find(std::string_view pattern, const NodeTest& test) {
  const Nodes nodes = FindAll(pattern, test);
  return nodes.empty() ? nullptr : nodes.front();
}

Vec2 CentreOf(const Node& node) { return node.ScreenBox().centre(); }

bool OnScreen(const Node& node) {
  return Rect{0, 0, kDesignSize.width, kDesignSize.height}.Contains(CentreOf(node));
}

bool InSight(const Node& node) {
  return node.IsShown() && node.opacity() > 0 && OnScreen(node) && node.ScreenBox().width > 0;
}

NodeTest OpacityIs(int opacity) {
  return [opacity](const Node& node) { return node.opacity() == opacity; };
}

NodeTest OpacityAbove(int opacity) {
  return [opacity](const Node& node) { return node.opacity() > opacity; };
}

NodeTest OpacityBelow(int opacity) {
  return [opacity](const Node& node) { return node.opacity() < opacity; };
}

NodeTest TagIs(int tag) {
  return [tag](const Node& node) { return node.tag() == tag; };
}

NodeTest Both(NodeTest first, NodeTest second) {
  // Both tests must be set, as calling an empty std::function throws. The second runs only if the
  // first holds.
  return [first = std::move(first), second = std::move(second)](const Node& node) {
    return first(node) && second(node);
  };
}

std::string DescribeScene() {
  std::string names;
  for (const Node* node : FindAll("*.png", InSight))
    names.append(names.empty() ? "" : ", ").append(node->name());
  return names;
}

}  // namespace mervaline
