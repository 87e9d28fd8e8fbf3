#pragma once

#include "Controlls/Panel.h"
#include "Engine/Controls/Button.h"
#include "Engine/Scene/LabelTTF.h"

/// One title of the prestige ladder: its name, what challenging it needs, and its state for the player's current
/// title: passed, the next to challenge (highlighted), or locked.
class PnlPrestigeTitleCell : public Panel<PnlPrestigeTitleCell, TouchLayer> {
public:
    static constexpr const char* kFile = "PnlPrestigeResource/PnlPrestigeTitleCell.ccbi";
    enum class State { kPassed, kNext, kLocked };
    static constexpr int32_t kEffectTag = 4352;

    /// The state of title `n` for the current title `t` (0 for none).
    static State stateOf(int n, int t);

    /// Shows title `n` of the table for the current title `t`; a title the table lacks leaves the row blank.
    void setChallengeInfo(int n, int t);
    void setChallengeState(State state);
    void setBtnEffect(bool on);

    void onChallenge(engine::Node* sender);
    static constexpr Tap<PnlPrestigeTitleCell> kTaps[] = {{"onChallenge", &PnlPrestigeTitleCell::onChallenge}};

private:
    TouchLayer* loadLayer() override;
    void onChallengeOK(engine::Node* sender);

    Part<engine::LabelTTF> m_title{this, "lblTitle"};
    Part<engine::LabelTTF> m_needPrestige{this, "lblNeedPrestige"};
    Part<engine::LabelTTF> m_needLevel{this, "lblNeedLevel"};
    Part<engine::LabelTTF> m_needSilver{this, "lblNeedYxb"};
    Part<engine::LabelTTF> m_pass{this, "lblPass"};
    Part<engine::Button> m_challenge{this, "btnChallenge"};
    int m_mission = 0;
};

using PnlPrestigeTitleCellLoader = PanelLoader<PnlPrestigeTitleCell>;
