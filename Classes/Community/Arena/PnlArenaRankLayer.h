#pragma once

#include "Controlls/GrayLayer.h"
#include "Controlls/KvListView.h"
#include "Controlls/Panel.h"
#include "Engine/Controls/Button.h"
#include "Network/Protocol/Records.h"

#include <vector>

/// The arena's hundred best, with their level, fight power and the daily prize of their rank. The list is asked for
/// twenty a page and drawn once, when a page comes short or the fifth has come.
class PnlArenaRankLayer : public Panel<PnlArenaRankLayer, GrayLayer> {
public:
    static constexpr const char* kFile = "PnlSportsResource/PnlArenaRankLayer.ccbi";
    static constexpr uint32_t kPages = 5;
    static constexpr int32_t kListTag = 501;
    static constexpr int32_t kOverListTag = 502;

    PnlArenaRankLayer();

    void onClose(engine::Node* sender);
    static constexpr Tap<PnlArenaRankLayer> kTaps[] = {{"onClose", &PnlArenaRankLayer::onClose}};

private:
    TouchLayer* loadLayer() override;
    void onGetAnenaRankComplete(engine::Object* reply);
    void createRankList();
    engine::Node* rankInfoCell(const user_arena_rank_info_t& row);
    void onGetUserInfo(engine::Node* button);

    Part<engine::Button> m_close{this, "btnClose"};
    Part<engine::Node> m_frame{this, "sprBg"};
    engine::Retained<KvListView> m_list;
    std::vector<user_arena_rank_info_t> m_rows;
    /// Pages asked for so far; the client stops at the fifth, whatever the replies say.
    uint32_t m_pagesAsked = 0;
};

using PnlArenaRankLayerLoader = PanelLoader<PnlArenaRankLayer>;
