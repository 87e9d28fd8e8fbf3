#pragma once

#include "Engine/Core/Geometry.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Node;

/// What a player can see of a node, and a way to find one the way a player would: by the text it shows, its class,
/// its scene file's member name or its picture. The journey driver and the tests share it.
namespace search {

/// The class of a node as a player-facing tree shows it, without namespaces.
std::string classNameOf(const Node& node);
/// A node's rectangle in design points.
Rect worldBoxOf(const Node& node);
/// The image a sprite shows, as the game named it; empty for text and for nodes that are no pictures.
std::string pictureOf(const Node& node);

/// Visits the node and every visible node below it, depth first, with its depth; a visit that returns false skips
/// what lies below that node. A hidden node hides all below it.
void walkVisible(Node* node, const std::function<bool(Node*, int depth)>& visit, int depth = 0);

enum class By { Text, ClassName, Member, Picture };

/// The first visible node under `root`, itself included, that matches.
Node* findVisible(Node* root, By by, std::string_view what);

} // namespace search
} // namespace engine
