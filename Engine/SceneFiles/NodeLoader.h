#pragma once

#include "Engine/Core/Retained.h"

#include <map>
#include <string>
#include <string_view>

namespace engine {

class Node;

/// Makes the nodes of one class that scene files name by `class="..."`.
class NodeLoader : public Object {
public:
    virtual Node* createNode() = 0;
};

/// The loader of a class with a static `create()`.
template <class T>
class NodeLoaderOf : public NodeLoader {
public:
    static NodeLoaderOf* loader() { return make<NodeLoaderOf>(); }
    Node* createNode() override { return T::create(); }
};

/// The classes a reader can make, by name.
class NodeLoaderLibrary {
public:
    /// The classes every reader knows; a fresh library starts as a copy of it.
    static NodeLoaderLibrary& sharedLibrary();

    void registerNodeLoader(std::string_view className, NodeLoader* loader);
    NodeLoader* find(std::string_view className) const;

private:
    std::map<std::string, Retained<NodeLoader>, std::less<>> m_loaders;
};

} // namespace engine
