#pragma once

#include "Config/TableRow.h"
#include "Engine/Scene/Node.h"

#include <string>
#include <vector>

class KvButton;
namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine

/// What a reward row tells the window that lists it.
class PnlBonusItemDelegate {
public:
    virtual ~PnlBonusItemDelegate() = default;
    virtual void onBonusItemClick([[maybe_unused]] int rowId) {}
    virtual void onBonusItemUnitClick([[maybe_unused]] int itemId, [[maybe_unused]] int count,
                                      [[maybe_unused]] engine::Point point, [[maybe_unused]] engine::Node* node) {}
};

/// One reward row of the bonus window: its title, up to six rewards a line, and the get button or the taken mark.
/// Its id is the claim kind x 100 + its row number.
class BonusItem : public engine::Node {
public:
    enum kBonusItemState { kLocked = 1, kClaimable = 2, kTaken = 3 };
    static constexpr int kIdsPerKind = 100;
    static constexpr int32_t kGlowTag = 2001;

    static BonusItem* create() { return engine::create<BonusItem>(); }
    bool init() { return true; }

    void loadData(int rowId, const std::string& title, const std::vector<ItemUnit_t>& rewards, int state);
    void setState(int state);
    int getState() const { return m_state; }
    int getRowId() const { return m_rowId; }
    int getPriority() const { return m_priority; }
    void setPriority(int priority) { m_priority = priority; }
    /// Null: the row is a gift box's, whose get button claims the box by the row's tag.
    void setListener(PnlBonusItemDelegate* listener) { m_listener = listener; }

private:
    void onGetBonus(engine::Node* sender);

    engine::Weak<engine::LabelTTF> m_title;
    engine::Weak<KvButton> m_get;
    engine::Weak<engine::Sprite> m_taken;
    PnlBonusItemDelegate* m_listener = nullptr;
    int m_rowId = 0;
    int m_state = kLocked;
    int m_priority = 0;
};
