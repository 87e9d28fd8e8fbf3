#pragma once

#include "Community/Bonus/BonusFrameDelegate.h"
#include "Controlls/Panel.h"
#include "Engine/Controls/Button.h"
#include "Engine/Scene/Sprite.h"

#include <array>

class KvListView;
class PressedButton;

/// The sealed bonus window of the town: rewards for login days, level and fight-point targets, and a top-ten place
/// in the level and power rankings, on five pages.
class PnlSealedWindow : public Panel<PnlSealedWindow, TouchLayer>, public BonusFrameDelegate {
public:
    static constexpr const char* kFile = "BonusNew/SealedWindow.ccbi";
    enum Page { kLoginPage, kLevelPage, kPowerPage, kLevelRankingPage, kPowerRankingPage, kPages };
    static constexpr int32_t kListFrameTag = 520;
    static constexpr int32_t kGlowTag = 2048;
    static constexpr int kRowPriority = -49;
    static constexpr int kListPriority = -50;
    static constexpr int kBlockPriority = -51;

    PnlSealedWindow();

    void onGetBonusSucc(int kind) override;
    void onClose(engine::Node* sender);
    static constexpr Tap<PnlSealedWindow> kTaps[] = {{"onClose", &PnlSealedWindow::onClose}};

private:
    TouchLayer* loadLayer() override;
    void createOption();
    PressedButton* createOptionButton(const char* normal, const char* selected, engine::Sprite* holder,
                                      bool glowVisible);
    void onOptionSelect(engine::Node* button);
    void showTargets(int kind, int firstExchange, const std::array<int, 7>& values, int page);
    void setListView(const std::vector<engine::Node*>& rows);
    void showExplanation(int page);
    void setGlow(int page, bool visible);
    void getUserRankSucc(engine::Object* payload);

    PartList<engine::Sprite, kPages> m_holders{
        this, {"LogInBonus", "LvBonus", "ForceBonus", "LvRankingBonus", "ForceRankingBonus"}};
    Part<engine::Sprite> m_arrowUp{this, "ArrowUp"};
    Part<engine::Sprite> m_arrowDown{this, "ArrowDown"};
    Part<engine::Button> m_close{this, "BtnClose"};

    std::array<engine::Weak<PressedButton>, kPages> m_tabs; // made in code, one in each holder
    engine::Weak<KvListView> m_list;
    int m_rankingKind = 0;
};

using PnlSealedWindowLoader = PanelLoader<PnlSealedWindow>;
