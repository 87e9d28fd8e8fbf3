#pragma once

#include "Controlls/GrayLayer.h"
#include "Controlls/Panel.h"
#include "Engine/Controls/Button.h"

/// The frame of the seven-day server-opening event: its targets, the VIP-6 gift, the rankings and the partner
/// aptitude gifts, each entry glowing while its reward waits.
class PnlStartFrame : public Panel<PnlStartFrame, GrayLayer> {
public:
    static constexpr const char* kFile = "StartServer/StartFrame.ccbi";
    static constexpr int32_t kGlowTag = 2000;

    /// One glow on each entry whose reward is open, none on the others.
    void refresh();

    void onSeven(engine::Node* sender);
    void onWho(engine::Node* sender);
    void onOne(engine::Node* sender);
    void onDouble(engine::Node* sender);
    void onClose(engine::Node* sender);
    static constexpr Tap<PnlStartFrame> kTaps[] = {{"onSeven", &PnlStartFrame::onSeven},
                                                   {"onWho", &PnlStartFrame::onWho},
                                                   {"onOne", &PnlStartFrame::onOne},
                                                   {"onDouble", &PnlStartFrame::onDouble},
                                                   {"onClose", &PnlStartFrame::onClose}};

private:
    TouchLayer* loadLayer() override;
    static void setGlow(engine::Button* button, bool on);
    void startAni1() { setGlow(m_seven, true); }
    void startAni2() { setGlow(m_who, true); }
    void startAni3() { setGlow(m_one, true); }
    void startAni4() { setGlow(m_double, true); }

    Part<engine::Button> m_seven{this, "BtnSeven"};
    Part<engine::Button> m_who{this, "BtnWho"};
    Part<engine::Button> m_one{this, "BtnOne"};
    Part<engine::Button> m_double{this, "BtnDouble"};
    Part<engine::Button> m_close{this, "BtnClose"};
};

using PnlStartFrameLoader = PanelLoader<PnlStartFrame>;
