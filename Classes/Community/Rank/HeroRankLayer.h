#pragma once

#include "Controlls/GrayLayer.h"
#include "Controlls/KvGroup.h"
#include "Engine/Controls/ScrollView.h"

#include <string>

class ColorLabelTTF;
class KvListView;
class RankCell;

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine

/// The rankings of the zone by level and by battle power, as the server sends them, with the player's own place. A
/// tap on another player's row offers his details or a friend request. Built in code.
class HeroRankLayer : public GrayLayer, public engine::ScrollViewDelegate {
public:
    static constexpr int kPanelPriority = -20;
    static constexpr int kTabPriority = -22;
    static constexpr int kListPriority = -23;
    static constexpr int kClosePriority = -29;
    static constexpr const char* kNoRank = "200+";
    static constexpr int kLevelRanking = 1;
    static constexpr int kPowerRanking = 2;

    static HeroRankLayer* create() { return engine::create<HeroRankLayer>(); }
    HeroRankLayer();
    ~HeroRankLayer() override;
    bool init();

    void onSelectTab(engine::Node* button);
    void onItemClick(engine::Node* row);
    void onViewPlayerInfo(engine::Node* sender);
    void onAddFriend(engine::Node* sender);
    void onCloseClick(engine::Node* sender);

    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom([[maybe_unused]] engine::ScrollView* view) override {}

private:
    void loadView();
    void refreshRankList(engine::Object* note);
    void addFriendTips();
    void showOwnRank(const std::string& rank);
    /// Closes the card a button of it was pressed on, and unmarks the row.
    void closeTip(engine::Node* button);

    int m_type = kLevelRanking;
    engine::Retained<KvGroup> m_tabs;
    engine::Weak<engine::Sprite> m_window;
    engine::Weak<KvListView> m_list;
    engine::Weak<engine::Node> m_ownBar;
    engine::Weak<ColorLabelTTF> m_ownRank;
    engine::Weak<engine::LabelTTF> m_valueTitle;
    engine::Weak<engine::Sprite> m_arrow;
    engine::Weak<RankCell> m_selected;
};
