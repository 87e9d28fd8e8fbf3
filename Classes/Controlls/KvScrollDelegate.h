#pragma once

/// What a screen that pages through a list hears from it.
class KvScrollDelegate {
public:
    virtual ~KvScrollDelegate() = default;
    /// The list now shows this page.
    virtual void scrollViewIndex(int /*index*/) {}
    /// The list reached its last page, or was swiped on from it.
    virtual void scrollToEnd() {}
};
