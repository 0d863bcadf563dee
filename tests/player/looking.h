#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/node.h"

// Looking at the running scene from outside. Boxes and points are the screen's.
namespace mervaline {

using Nodes = std::vector<const Node*>;
using NodeTest = std::function<bool(const Node&)>;

// In a pattern, # stands for a number, * for anything, and | parts alternatives.
bool Matches(std::string_view pattern, std::string_view name);

// The nodes whose picture matches, hidden ones too, in drawing order.
Nodes FindAll(std::string_view pattern, const NodeTest& test = {});
// The first of them, or null.
const Node* Find(std::string_view pattern, const NodeTest& test = {});

// Its box, however small or faint, has its centre on the screen.
bool OnScreen(const Node& node);
// On the screen, shown, not clear and not shrunk to nothing.
bool InSight(const Node& node);
Vec2 CentreOf(const Node& node);

// Tests for FindAll and for chores.
NodeTest OpacityIs(int opacity);
NodeTest OpacityAbove(int opacity);
NodeTest OpacityBelow(int opacity);
NodeTest TagIs(int tag);
NodeTest Both(NodeTest first, NodeTest second);

// The names of all that is in sight, for a failure's message.
std::string DescribeScene();

}  // namespace mervaline
