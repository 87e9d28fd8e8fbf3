#pragma once

#include "Controlls/KvContainLayer.h"
#include "Engine/Controls/ScrollView.h"
#include "Engine/Core/Callback.h"

#include <cstdint>
#include <map>
#include <vector>

class BagItemButton;
class ControlTips;
class KvListView;
struct item_unit_t;

namespace engine {
class Sprite;
}

/// The seed warehouse: a panel that slides in from the farm's left edge with the player's seeds, ten slots at most.
/// Pressing a filled slot hands it to the farm, which then plants from it.
class WareHouse : public KvContainLayer, public engine::ScrollViewDelegate {
public:
    static constexpr int kSlots = 10;
    static constexpr int32_t kEmptySlot = -1;
    static constexpr int32_t kNameTag = 1000;
    static constexpr int32_t kCountTag = 101;
    static constexpr float kClosedX = -250;
    static constexpr float kOpenX = 0;
    static constexpr float kY = 30;
    using Handler = engine::Callback<engine::Node*>;

    static WareHouse* create(int priority);

    /// Slides in or out; a repeated call only re-shows the hint when asked to.
    void openWareHouse(bool open, bool hint);
    bool isOpen() const { return m_open; }
    void refresh(const std::vector<item_unit_t>& seeds);
    /// One seed of that kind was planted.
    void useItem(int seedId);
    /// Called with the chosen slot, or with nothing when the farm should leave plant mode.
    void setCallback(const Handler& callback) { m_callback = callback; }
    int seedCount(int seedId) const;

    void onItemClick(engine::Node* slot);
    void onCloseClick(engine::Node* sender);
    void scrollViewDidScroll(engine::ScrollView* view) override;
    bool ccTouchBegan(engine::Touch* touch) override;

private:
    void loadView();
    void refreshItems();
    void resetControlTips(engine::Node* sender = nullptr);
    static bool compareKey(int left, int right) { return left < right; }

    int m_priority = 0;
    bool m_open = false;
    std::map<int, int> m_seeds;
    std::vector<BagItemButton*> m_slots;
    ControlTips* m_hint = nullptr;
    engine::Sprite* m_arrow = nullptr;
    KvListView* m_list = nullptr;
    Handler m_callback;
};
