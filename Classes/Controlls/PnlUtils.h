#pragma once

namespace engine {
class Node;
class ProgressTimer;
class Sprite;
} // namespace engine

class KvDownButton;
class KvListScrollView;
class KvListView;
class KvScrollView;

/// Turns placeholder nodes of a scene file, which only mark a place and a size, into the toolkit's widgets: each
/// widget takes the placeholder's place in its parent, and the placeholder goes. Without a placeholder in a parent
/// there is no widget.
class PnlUtils {
public:
    /// A bar that fills from left to right, drawn with the placeholder's own picture.
    static engine::ProgressTimer* createProcess(engine::Sprite* sprite);
    static KvDownButton* createDownButton(const char* normal, const char* pressed, int priority, engine::Node* node);
    /// A list of the placeholder's size; the screen's first `resetarr` fills it.
    static KvListView* createListView(int priority, engine::Node* node);
    static KvScrollView* createScrollView(int priority, engine::Node* node);
    /// One page as wide as the placeholder, starting at the first.
    static KvListScrollView* createListScrollView(int priority, engine::Node* node);
    /// The first node below `root`, at any depth and in file order, that carries the tag: the frames and places that
    /// a scene file marks by tag inside a window.
    static engine::Node* findTagged(engine::Node* root, int tag);
};
