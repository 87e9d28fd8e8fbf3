/*
 * Fills one row of the title ladder and handles its challenge button. setChallengeInfo writes a
 * title's needs from the config table into the labels and lets stateOf choose how the button
 * looks. A tap checks the player against those needs, asks for confirmation, then announces the
 * mission and requests the battle. The tap finds its title again through the node tag, so whoever
 * builds the row must set the tag to the title number.
 */
#include "Community/Prestige/PnlPrestigeTitleCell.h"

#include "Config/GameData.h"
#include "Config/PrestigeChallengeConfig.h"
#include "Controlls/ButtonLooks.h"
#include "Controlls/KvMessageBox.h"
#include "Controlls/KvTopLayer.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Core/Values.h"
#include "Network/OnlineManager.h"
#include "Player/UserData.h"

using namespace engine;

namespace {

constexpr int kPriority = -20;
constexpr uint32_t kHighlightEffect = 6;
const Size kCellSize{595, 65};

} // namespace

// With t = 3, titles 1 to 3 are passed, 4 is next and 5 onwards are locked; with t = 0, title 1 is
// next.
PnlPrestigeTitleCell::State PnlPrestigeTitleCell::stateOf(int n, int t) {
    if (n <= t) {
        return State::kPassed;
    }
    return n == t + 1 ? State::kNext : State::kLocked;
}

TouchLayer* PnlPrestigeTitleCell::loadLayer() {
    setPrority(kPriority);
    setContentSize(kCellSize);
    // Hidden until a state is set, since a title without a table row never reaches
    // setChallengeState.
    m_pass->setVisible(false);
    return this;
}

void PnlPrestigeTitleCell::setChallengeInfo(int n, int t) {
    const PrestigeChallenge_t* row =
        GameData::pPrestigeChallengeConfig ? GameData::pPrestigeChallengeConfig->getPrestigeChallenge(n) : nullptr;
    if (!row) {
        engine::logAssertion("error titleID");
        return;
    }
    m_title->setString(row->titleName);
    m_needPrestige->setString(format("%d", row->needPrestige));
    m_needLevel->setString(format("lv%d", row->needLevel));
    m_needSilver->setString(format("%d", row->needYxb));
    setChallengeState(stateOf(n, t));
}

void PnlPrestigeTitleCell::setChallengeState(State state) {
    m_pass->setVisible(state == State::kPassed);
    m_challenge->setVisible(state != State::kPassed);
    m_challenge->setEnabled(state == State::kNext);
    // Comes last because setBtnEffect reads the visible and enabled flags set just above.
    setBtnEffect(state == State::kNext);
}

void PnlPrestigeTitleCell::setBtnEffect(bool on) {
    buttonlook::glow(*m_challenge, on && m_challenge->isEnabled() && m_challenge->isVisible(), kHighlightEffect,
                     kEffectTag);
}

void PnlPrestigeTitleCell::onChallenge([[maybe_unused]] Node* sender) {
    const PrestigeChallenge_t* row = GameData::pPrestigeChallengeConfig
                                         ? GameData::pPrestigeChallengeConfig->getPrestigeChallenge(getTag())
                                         : nullptr;
    if (!row) {
        return;
    }
    m_mission = 0;
    const UserData* user = UserData::sharedInstance();
    if (user->getPrestige() >= static_cast<uint32_t>(row->needPrestige) && user->getLV() >= row->needLevel &&
        user->getyxb() >= static_cast<uint32_t>(row->needYxb)) {
        m_mission = row->missionID;
        // The 5 stamina and 1000 silver named in this text are literals; they do not follow
        // needYxb, which is only a threshold here.
        if (KvMessageBox* box =
                KvMessageBox::create(KvMessageBox::kConfirmOrCancel, "",
                                     "      本次挑战无论是否通过，你将会消耗5点体力和1000银两，确认挑战吗?",
                                     {this, &PnlPrestigeTitleCell::onChallengeOK}, {})) {
            KvTopLayer::getInstance()->addChild(box);
        }
        return;
    }
    KvTopLayer::getInstance()->ShowTip("挑战条件没有达到！");
}

void PnlPrestigeTitleCell::onChallengeOK([[maybe_unused]] Node* sender) {
    // Goes out before the battle request, so that PnlPrestigeTitleLayer already holds the mission
    // when BATTLESTART_NOTE comes; with none stored it ignores that note.
    engine::postNotification(note::SET_PRESTIGE_CHALLENGE_MISSION, Integer::create(m_mission));
    OnlineManager::sharedManager()->userBattleStart(static_cast<uint32_t>(m_mission));
}
