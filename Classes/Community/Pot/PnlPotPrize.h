#pragma once

#include "Controlls/Panel.h"
#include "Engine/Controls/Button.h"
#include "Engine/Core/Retained.h"

#include <cstdint>

class KvContainLayer;
class KvScrollView;

/// The prize table of the treasure board: a list from the top, one row for each jar level, each with what such a
/// jar can give.
class PnlPotPrize : public Panel<PnlPotPrize, TouchLayer> {
public:
    static constexpr const char* kFile = "Pot/PotPrize.ccbi";
    /// The placeholder whose size is the list's visible area.
    static constexpr int32_t kListTag = 1001;
    static constexpr int kLevels = 10;
    static constexpr float kRowHeight = 170;

    TouchLayer* loadLayer() override;

    void onClose(engine::Node* sender);
    static constexpr Tap<PnlPotPrize> kTaps[] = {{"onClose", &PnlPotPrize::onClose}};

private:
    Part<engine::Button> m_close{this, "BtnClose"};
    engine::Weak<KvContainLayer> m_container;
    engine::Weak<KvScrollView> m_scroll;
};

using PnlPotPrizeLoader = PanelLoader<PnlPotPrize>;
