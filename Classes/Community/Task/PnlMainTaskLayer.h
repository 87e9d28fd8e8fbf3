#pragma once

#include "Controlls/GrayLayer.h"
#include "Controlls/KvGroup.h"
#include "Controlls/Panel.h"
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
    static constexpr int kPanelPriority = -20;
    static constexpr int kCurrencyPriority = -30;
    static constexpr int kItemPriority = -20;
    static constexpr int32_t kTabStripTag = 501;
    static constexpr int32_t kListTag = 502;
    static constexpr int32_t kDetailTag = 1001;
    static constexpr int32_t kProgressTag = 1111;
    static constexpr int32_t kRewardTag = 1112;
    static constexpr int kAcceptedTab = 1;
    static constexpr int kAvailableTab = 2;

    PnlMainTaskLayer();
    ~PnlMainTaskLayer() override;
    void bind(engine::Bindings& scene) override;
    TouchLayer* loadLayer() override;

    void onClose(engine::Node* sender);
    void onGiveup(engine::Node* sender);
    void onFollow(engine::Node* sender);
    void onAddMoney(engine::Node* sender);
    void onAddGold(engine::Node* sender);
    void onShowTips(engine::Node* button);

    void selectLayer(engine::Node* tab);
    void selectTask(engine::Node* cell);
    void refresh();
    void refreshTaskList();
    void onDropTaskComplete();

    int currentTab() const { return m_tab; }
    int selectedTask() const { return m_selected; }
    KvGroup* taskGroup() const { return m_tasks.get(); }
    KvSelectButton* tabButton(int tab) const;
    engine::Node* detail() const;
    engine::Button* giveupButton() const { return m_giveup.get(); }
    engine::Button* followButton() const { return m_follow.get(); }
    engine::Button* moneyButton() const { return m_addMoney.get(); }
    engine::Button* goldButton() const { return m_addGold.get(); }
    engine::Sprite* noTask() const { return m_noTask.get(); }
    engine::LabelTTF* expLabel() const { return m_exp.get(); }
    engine::LabelTTF* moneyLabel() const { return m_money.get(); }
    engine::LabelTTF* silverLabel() const { return m_silver.get(); }
    engine::LabelTTF* goldLabel() const { return m_gold.get(); }
    /// The exchanges whose gains the panel shows, in slot order: slot 0 for everyone and the slot of the hero's
    /// profession, each when set.
    static std::vector<int> rewardExchanges(const std::array<int, 4>& swapIds, int profession);
    /// The item buttons of the selected task's rewards, in order.
    const std::vector<engine::Node*>& rewardButtons() const { return m_rewards; }

private:
    void showRewards(const std::array<int, 4>& swapIds);
    void showProgress(int progress, int goal);
    void press(KvGroup& group, KvSelectButton& button);
    void setDetailVisible(bool visible);

    engine::Retained<engine::Button> m_close;
    engine::Retained<engine::Button> m_giveup;
    engine::Retained<engine::Button> m_follow;
    engine::Retained<engine::Button> m_addMoney;
    engine::Retained<engine::Button> m_addGold;
    engine::Retained<engine::Sprite> m_frame;
    engine::Retained<engine::LabelTTF> m_desc;
    engine::Retained<engine::LabelTTF> m_exp;
    engine::Retained<engine::LabelTTF> m_money;
    engine::Retained<engine::LabelTTF> m_silver;
    engine::Retained<engine::LabelTTF> m_gold;
    engine::Retained<engine::Sprite> m_noTask;

    engine::Retained<KvGroup> m_tabGroup;
    engine::Retained<KvGroup> m_tasks;
    engine::Retained<KvSelectButton> m_acceptedTab;
    engine::Retained<KvSelectButton> m_availableTab;
    engine::Weak<KvListView> m_list;
    std::vector<engine::Node*> m_rewards;
    int m_tab = kAcceptedTab;
    int m_selected = 0;
};

using PnlMainTaskLayerLoader = PanelLoader<PnlMainTaskLayer>;
