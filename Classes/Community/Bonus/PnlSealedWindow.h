#pragma once

#include "Community/Bonus/BonusFrameDelegate.h"
#include "Community/Bonus/BonusPages.h"
#include "Controlls/Panel.h"
#include "Engine/Controls/Button.h"
#include "Engine/Scene/Sprite.h"

#include <array>

/// The sealed bonus window of the town: rewards for login days, level and fight-point targets, and a top-ten place
/// in the level and power rankings, on five pages.
class PnlSealedWindow : public Panel<PnlSealedWindow, TouchLayer>, public BonusFrameDelegate {
public:
    static constexpr const char* kFile = "BonusNew/SealedWindow.ccbi";
    enum Page { kLoginPage, kLevelPage, kPowerPage, kLevelRankingPage, kPowerRankingPage, kPages };
    static constexpr int kRowPriority = -49;

    PnlSealedWindow();

    void onGetBonusSucc(int kind) override;
    void onClose(engine::Node* sender);
    static constexpr Tap<PnlSealedWindow> kTaps[] = {{"onClose", &PnlSealedWindow::onClose}};

private:
    TouchLayer* loadLayer() override;
    void createOption();
    /// A page's tab in the holder, with its glow shown when the page has a reward to take.
    PressedButton* createOptionButton(const char* name, const char* normal, const char* selected,
                                      engine::Sprite* holder, const KvBaseTouchSprite::Handler& callback,
                                      bool glowVisible);
    void onOptionSelect(engine::Node* button);
    void showTargets(int kind, int firstExchange, const std::array<int, 7>& values, int page);
    void showExplanation(int page);
    void getUserRankSucc(engine::Object* payload);

    PartList<engine::Sprite, kPages> m_holders{
        this, {"LogInBonus", "LvBonus", "ForceBonus", "LvRankingBonus", "ForceRankingBonus"}};
    Part<engine::Sprite> m_arrowUp{this, "ArrowUp"};
    Part<engine::Sprite> m_arrowDown{this, "ArrowDown"};
    Part<engine::Button> m_close{this, "BtnClose"};

    BonusPages m_pages{this}; // its tabs made in code, one in each holder
    int m_rankingKind = 0;
};

using PnlSealedWindowLoader = PanelLoader<PnlSealedWindow>;
