#pragma once

#include "Controlls/KvScrollDelegate.h"
#include "Controlls/Panel.h"
#include "Engine/Core/Retained.h"
#include "Engine/Scene/Sprite.h"

#include <string>
#include <vector>

class KvButton;
class KvListScrollView;

/// The VIP screen: the player's VIP level, the gold still to recharge for the next one, and a page for each level 1
/// to 12 with its privileges and a growth gift that is claimed once the level is reached.
class VipLayer : public Panel<VipLayer, TouchLayer>, public KvScrollDelegate {
public:
    static constexpr int kPriority = -40;
    static constexpr int kPages = 12;
    static constexpr float kPageWidth = 680;
    static constexpr float kPageHeight = 300;
    /// The platform bonus kind of the growth gifts; its argument is the level.
    static constexpr uint32_t kGrowthGiftKind = 1105;
    static constexpr int kTakenTag = -1;

    /// Where the bar stands: the gold still to recharge, the level's threshold and the next one's, and the filled
    /// share. At the top level the top threshold stands for the next one and the bar is full.
    struct Progress {
        int remaining = 0;
        int next = 0;
        float fill = 1;
    };
    static Progress progressOf(int level, int rechargedGold);
    /// The page shown first: the lowest reached level whose gift is still to claim, else the player's own level.
    static int startPage(int level, uint32_t takenMask);

    VipLayer();
    bool init();
    /// The gift slots take touches at the screen's own priority, whoever opened it at another.
    void onEnter() override;

    void scrollViewIndex(int page) override { m_page = page; }
    void onLeftClick(engine::Node* sender);
    void onRightClick(engine::Node* sender);
    void onGetGiftClick(engine::Node* button);
    void onShowTips(engine::Node* itemButton);
    void onRechargeClick(engine::Node* sender);
    void onCloseClick(engine::Node* sender);

private:
    void loadView();
    engine::Node* createVipProgressView();
    engine::Node* createVipInfoView();
    engine::Node* createScrollCellNode(int level);
    static engine::Sprite* createVipNum(int n);
    void getBonusSucc(engine::Object* payload);
    static void showTaken(KvButton* button);

    KvListScrollView* m_pages = nullptr; // a child, made in code
    int m_page = 0;
    /// The claim button whose request is on its way; set only once 620 went out.
    engine::Weak<KvButton> m_claiming;
};
