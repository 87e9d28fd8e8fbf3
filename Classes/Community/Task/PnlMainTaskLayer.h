#pragma once

#include "Controlls/GrayLayer.h"
#include "Controlls/KvGroup.h"
#include "Controlls/Panel.h"
#include "Controlls/TouchPriorities.h"
#include "Engine/Controls/Button.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Sprite.h"

#include <array>
#include <vector>

class KvListView;
class KvSelectButton;

/// The task panel: the main and branch tasks in two tabs, accepted and available, with the selected task's
/// description, progress and rewards; it gives up a branch task, follows a task, and shows the player's silver and
/// gold beside the ways to more of them.
class PnlMainTaskLayer : public Panel<PnlMainTaskLayer, GrayLayer> {
public:
    static constexpr const char* kFile = "PnlTaskResource/PnlMainTaskLayer.ccbi";
    static constexpr int kItemPriority = priority::kScreen;
    static constexpr int32_t kTabStripTag = 501;
    static constexpr int32_t kListTag = 502;
    static constexpr int32_t kDetailTag = 1001;
    static constexpr int32_t kProgressTag = 1111;
    static constexpr int32_t kRewardTag = 1112;
    static constexpr int kAcceptedTab = 1;
    static constexpr int kAvailableTab = 2;

    PnlMainTaskLayer();
    TouchLayer* loadLayer() override;

    void onClose(engine::Node* sender);
    void onGiveup(engine::Node* sender);
    void onFollow(engine::Node* sender);
    void onAddMoney(engine::Node* sender);
    void onAddGold(engine::Node* sender);
    static constexpr Tap<PnlMainTaskLayer> kTaps[] = {{"onClose", &PnlMainTaskLayer::onClose},
                                                      {"onGiveup", &PnlMainTaskLayer::onGiveup},
                                                      {"onFollow", &PnlMainTaskLayer::onFollow},
                                                      {"onAddMoney", &PnlMainTaskLayer::onAddMoney},
                                                      {"onAddGold", &PnlMainTaskLayer::onAddGold}};
    void onShowTips(engine::Node* button);

    void selectLayer(engine::Node* tab);
    void selectTask(engine::Node* cell);
    void refresh();
    void refreshTaskList();
    void onDropTaskComplete();

    /// The exchanges whose gains the panel shows, in slot order: slot 0 for everyone and the slot of the hero's
    /// profession, each when set.
    static std::vector<int> rewardExchanges(const std::array<int, 4>& swapIds, int profession);

private:
    void showRewards(const std::array<int, 4>& swapIds);
    void showProgress(int progress, int goal);
    void press(KvGroup& group, KvSelectButton& button);
    void setDetailVisible(bool visible);
    engine::Node* detail() const;

    Part<engine::Button> m_giveup{this, "btnGiveup"};
    Part<engine::Button> m_follow{this, "btnFollow"};
    Part<engine::Sprite> m_frame{this, "sprBg"};
    Part<engine::LabelTTF> m_desc{this, "lblName"};
    Part<engine::LabelTTF> m_exp{this, "lblExp"};
    Part<engine::LabelTTF> m_money{this, "lblMoney"};
    Part<engine::LabelTTF> m_silver{this, "lblYXB"};
    Part<engine::LabelTTF> m_gold{this, "lblGold"};
    Part<engine::Sprite> m_noTask{this, "noTask"};

    engine::Retained<KvGroup> m_tabGroup;
    engine::Retained<KvGroup> m_tasks;
    engine::Retained<KvSelectButton> m_acceptedTab;
    engine::Retained<KvSelectButton> m_availableTab;
    engine::Weak<KvListView> m_list;
    int m_tab = kAcceptedTab;
    int m_selected = 0;
};

using PnlMainTaskLayerLoader = PanelLoader<PnlMainTaskLayer>;
