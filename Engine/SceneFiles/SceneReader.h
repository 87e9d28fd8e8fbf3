#pragma once

#include "Engine/SceneFiles/NodeLoader.h"

#include <string_view>

namespace engine {

class Node;

/// Reads a scene file (".ccbi", our own XML, described in docs/scene-files.md) into a tree of nodes.
///
/// Members and callbacks go to the file's root unless the file marks them as the owner's; each bound node is named
/// after its member, so the driver can find it. The root's loaded hook runs before it has a parent. A file that
/// cannot be read gives null and one line naming the file and the place.
class SceneReader {
public:
    explicit SceneReader(NodeLoaderLibrary library = NodeLoaderLibrary::sharedLibrary());

    /// The root, handed to the auto-release pool, or null.
    Node* readNodeGraphFromFile(std::string_view path, Object* owner = nullptr);

private:
    NodeLoaderLibrary m_library;
};

} // namespace engine
