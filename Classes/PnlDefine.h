#pragma once

#include "Engine/SceneFiles/NodeLoader.h"

#include <string>
#include <typeinfo>

namespace engine {
class Node;
}

/// Loads one scene file into a panel. Every call reads afresh, so a list may load one file per row.
namespace PnlDefine {

/// The root of the file at `path`, made by `loader` for the root's class `className`, with `owner` taking the
/// members the file marks as the owner's; null when the file cannot be read.
engine::Node* createPnlNode(const char* className, engine::NodeLoader* loader, const char* path, engine::Object* owner);

/// The name a scene file gives a panel class: the class's own, `PnlNpcShop`, without its namespace.
std::string classNameOf(const std::type_info& type);

} // namespace PnlDefine
