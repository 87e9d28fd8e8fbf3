#pragma once

#include "Community/Bonus/BonusFrameDelegate.h"
#include "Community/Bonus/BonusItem.h"
#include "Community/Bonus/BonusPages.h"
#include "Controlls/Panel.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Sprite.h"

#include <string>
#include <vector>

/// The bonus frame's list window: rewards for logins this week, for level targets and fight-point targets, and the
/// top ten of the level and power rankings, on five pages; the mall's gift boxes when their list arrives.
class PnlBonusWindow : public Panel<PnlBonusWindow, TouchLayer>, public PnlBonusItemDelegate {
public:
    static constexpr const char* kFile = "Bonus/BonusWindow.ccbi";
    enum Page { kLoginPage, kLevelPage, kLevelRankingPage, kPowerPage, kPowerRankingPage, kPages };

    PnlBonusWindow();

    void setListener(BonusFrameDelegate* listener) { m_listener = listener; }
    void setListView(int kind, const std::vector<std::string>& titles,
                     const std::vector<std::vector<ItemUnit_t>>& rewards, const std::vector<int>& states,
                     const std::vector<int>* tags = nullptr);
    void setListView(const std::vector<engine::Node*>& rows);
    void setTitle(const std::string& text, bool centred);
    void onBonusItemClick(int rowId) override;
    void onBonusItemUnitClick(int itemId, int count, engine::Point point, engine::Node* node) override;

private:
    TouchLayer* loadLayer() override;
    void createOption();
    void onOptionSelect(engine::Node* button);
    void showWeekLogins();
    void showLevelTargets();
    void showPowerTargets();
    void getBonusSucc(engine::Object* payload);
    void getGiftBoxSucc(engine::Object* payload);
    void recieveGiftSucc(engine::Object* payload);
    void getUserRankSucc(engine::Object* payload);

    PartList<engine::Sprite, kPages> m_holders{
        this, {"LogInBonus", "LvBonus", "LvRankBonus", "PowerTargetBonus", "PowerRankBonus"}};
    Part<engine::LabelTTF> m_title{this, "LblTitle"};

    BonusPages m_pages{this}; // its tabs made in code, one in each holder
    BonusFrameDelegate* m_listener = nullptr;
    int m_rankingKind = 0;
    int m_claimedRow = 0;
};

using PnlBonusWindowLoader = PanelLoader<PnlBonusWindow>;
