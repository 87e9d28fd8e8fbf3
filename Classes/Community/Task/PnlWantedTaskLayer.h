#pragma once

#include "Controlls/GrayLayer.h"
#include "Controlls/KvGroup.h"
#include "Controlls/KvListView.h"
#include "Controlls/Panel.h"
#include "Engine/Controls/Button.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Sprite.h"

#include <string>

class KvLblButton;
class KvSelectButton;

/// The bounty board: four tasks from the server, accepted, advanced by play and claimed with a card for silver and
/// experience by their stars; gold raises an offered task to five stars or finishes an accepted one at once, and
/// silver buys a new set.
class PnlWantedTaskLayer : public Panel<PnlWantedTaskLayer, GrayLayer> {
public:
    static constexpr const char* kFile = "PnlTaskResource/PnlWantedTaskLayer.ccbi";
    static constexpr int kPriority = -20;
    static constexpr uint32_t kFullStarsGold = 100;
    static constexpr uint32_t kFinishNowGold = 50;
    static constexpr uint32_t kRefreshSilver = 20000;
    static constexpr int kFullStarsVip = 6;
    static constexpr uint32_t kFirstCard = 10055;
    static constexpr size_t kCards = 5;

    /// The VIP hint shown when no claims are left: the next tier's daily count.
    static const char* vipHint(int vipLevel);
    /// The reward multiplier of a card: 1 for the free card (0), else item id - 10053.
    static int cardMultiplier(uint32_t cardId);

    PnlWantedTaskLayer();

    void onEnter() override;

    void onClose(engine::Node* sender);
    void onLeftClick(engine::Node* sender);
    void onRightClick(engine::Node* sender);
    void onRefresh(engine::Node* sender);
    void onAddMoney(engine::Node* sender);
    static constexpr Tap<PnlWantedTaskLayer> kTaps[] = {{"onClose", &PnlWantedTaskLayer::onClose},
                                                        {"onLeftClick", &PnlWantedTaskLayer::onLeftClick},
                                                        {"onRightClick", &PnlWantedTaskLayer::onRightClick},
                                                        {"onRefresh", &PnlWantedTaskLayer::onRefresh},
                                                        {"onAddMoney", &PnlWantedTaskLayer::onAddMoney}};

private:
    TouchLayer* loadLayer() override;
    void refresh();
    void refreshTaskList();
    void onRefreshTaskInfo();
    void onFinishTask(engine::Object* lines);
    void selectTask(engine::Node* row);
    void selectCard(engine::Node* card);
    void buildCards(engine::Node* holder);
    void showRewards(int multiplier);
    void updateCountDown(float dt);
    void onUpVipClick(engine::Node* sender);
    void onConfirmUpVip(engine::Node* sender);
    void onShowVipTip(engine::Node* sender);
    void onConfirmUpgradeTask(engine::Node* sender);
    void onConfirmSetFinish(engine::Node* sender);
    void onConfirmRefresh(engine::Node* sender);
    /// The task of the selected row, or 0.
    int selectedTask() const;
    static void setCaption(engine::Button* button, const char* caption);

    Part<engine::Button> m_close{this, "btnClose"};
    Part<engine::Button> m_left{this, "btnLeft"};
    Part<engine::Button> m_right{this, "btnRight"};
    Part<engine::Button> m_refreshButton{this, "refreshBtn"};
    Part<engine::Node> m_frame{this, "sprBg"};
    Part<engine::LabelTTF> m_locale{this, "lblLocale"};
    Part<engine::LabelTTF> m_name{this, "lblName"};
    Part<engine::LabelTTF> m_exp{this, "lblExp"};
    Part<engine::LabelTTF> m_money{this, "lblMoney"};
    Part<engine::LabelTTF> m_silver{this, "lblYXB"};
    Part<engine::LabelTTF> m_gold{this, "lblGold"};
    Part<engine::Sprite> m_prestige{this, "spriPrestige"};
    Part<engine::LabelTTF> m_claimsLeft{this, "left_task_count"};
    Part<engine::LabelTTF> m_refreshTime{this, "refresh_time"};
    Part<engine::LabelTTF> m_leftTips{this, "left_tips"};
    Part<engine::Node> m_info{this, "info_panel"};
    Part<engine::Button> m_addMoney{this, "add_money"};
    Part<engine::LabelTTF> m_refreshTip{this, "refresh_tip"};
    Part<engine::Node> m_counters{this, "node_count"};

    engine::Retained<KvGroup> m_taskGroup = engine::make<KvGroup>();
    engine::Retained<KvGroup> m_cardGroup = engine::make<KvGroup>();
    engine::Retained<KvListView> m_list;
    engine::Retained<KvLblButton> m_vipLink;
    engine::Weak<KvSelectButton> m_card;
    int m_countDown = 0;
    int m_rowIndex = 0;
    /// The effect that the next list reply plays: 1 accepted, 2 claimed, 3 finished at once.
    int m_pendingEffect = 0;
    /// The "no claims left" hint and the counters' move are made once per board.
    bool m_noClaimsShown = false;
};

using PnlWantedTaskLayerLoader = PanelLoader<PnlWantedTaskLayer>;
