#pragma once

#include "Controlls/GrayLayer.h"
#include "Controlls/KvListView.h"
#include "Controlls/Panel.h"
#include "Engine/Controls/Button.h"
#include "Network/Protocol/Records.h"

#include <string>
#include <utility>
#include <vector>

/// The player's recent arena battles, one sentence each: who challenged whom, how it ended and how the rank moved.
class PnlArenaReportLayer : public Panel<PnlArenaReportLayer, GrayLayer> {
public:
    static constexpr const char* kFile = "PnlSportsResource/PnlArenaReportLayer.ccbi";

    /// One piece of a report's sentence and its colour.
    struct Piece {
        std::string text;
        engine::Color colour;
        bool operator==(const Piece&) const = default;
    };
    /// The sentence of a report, piece by piece.
    static std::vector<Piece> sentenceOf(const user_arena_file_info_t& report);

    PnlArenaReportLayer();

    void onClose(engine::Node* sender);
    static constexpr Tap<PnlArenaReportLayer> kTaps[] = {{"onClose", &PnlArenaReportLayer::onClose}};

private:
    TouchLayer* loadLayer() override;
    void onGetReportComplete(engine::Object* reply);
    void createReport(const std::vector<user_arena_file_info_t>& reports);
    engine::Node* reportInfoCell(const user_arena_file_info_t& report);

    Part<engine::Button> m_close{this, "btnClose"};
    Part<engine::Node> m_frame{this, "sprBg"};
    engine::Retained<KvListView> m_list;
};

using PnlArenaReportLayerLoader = PanelLoader<PnlArenaReportLayer>;
