#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Scene/Layer.h"

#include <string>

namespace engine {
class Sprite;
}

/// A bag cell that shows one item's picture over its own, and tells its owner when a touch lands on it and when the
/// touch leaves or ends.
class CellButton : public engine::Layer {
public:
    /// The cell and the item it holds.
    using Handler = engine::Callback<CellButton*, int>;

    static CellButton* create(const char* file, const Handler& began, const Handler& ended);
    static CellButton* create(int uiResourceId, const Handler& began, const Handler& ended);
    bool initWithFile(const char* file, const Handler& began, const Handler& ended);

    /// Shows another item, 0 the cell's own picture; the previous item.
    int swapItem(int itemId);
    int removeItem() { return swapItem(0); }
    /// Only into an empty cell.
    bool appendItem(int itemId);
    int getItemId() const { return m_itemId; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

    bool ccTouchBegan(engine::Touch* touch) override;
    void ccTouchMoved(engine::Touch* touch) override;
    void ccTouchEnded(engine::Touch* touch) override;
    void registerWithTouchDispatcher() override;

private:
    bool contains(const engine::Touch* touch) const;

    engine::Sprite* m_picture = nullptr;
    std::string m_file;
    Handler m_began;
    Handler m_ended;
    int m_itemId = 0;
    bool m_enabled = true;
    bool m_inside = false;
};
