#pragma once

#include "Controlls/BaseMessageBox.h"
#include "Engine/Core/Retained.h"

#include <vector>

class ItemView;
class KvButton;
struct item_unit_t;
namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine

/// The end of an ordinary tower battle. A win plays the prize roll: two columns of icons fall through a small window
/// and on the third pass the won item stops in the middle; then the silver and the item show with "领取奖励". A loss
/// says so with "确定". Either button leads back to the town, which opens the tower again.
class TowerBattleResult : public BaseMessageBox {
public:
    static constexpr int kTowerTag = 307;
    static constexpr float kTick = 0.2f;
    /// A roll stops on its third pass.
    static constexpr int kPassesBeforeStop = 2;

    static TowerBattleResult* create() { return engine::create<TowerBattleResult>(); }
    bool init();

    void setStatus(bool win);
    /// The prizes of the battle: the silver first, then the won item.
    void loadPrize(int stageId, const std::vector<item_unit_t>* prizes);
    void onFunc1(engine::Node* sender) override;
    int getBattleResultType() const { return m_resultType; }
    void setBattleResultType(int type) { m_resultType = type; }

private:
    void loadView();
    void startAni();
    void update(float dt) override;
    void sortArr(engine::Node* sender);
    void setTextVisible(engine::Node* sender);

    engine::Weak<engine::Sprite> m_picture;
    engine::Weak<engine::Sprite> m_prizeBg;
    engine::Weak<ItemView> m_window;
    std::vector<engine::Retained<KvButton>> m_left;
    std::vector<engine::Retained<KvButton>> m_right;
    engine::Weak<engine::LabelTTF> m_silver;
    engine::Weak<engine::LabelTTF> m_item;
    engine::Weak<engine::LabelTTF> m_rolling;
    int m_position = 0;
    int m_passes = 0;
    int m_wonItem = 0;
    bool m_finished = false;
    bool m_rollingNow = false;
    int m_resultType = 0;
};
