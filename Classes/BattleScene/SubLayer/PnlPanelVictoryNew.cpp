/*
 * Plays the victory screen as a timed chain and then leaves the battle. loadLayer puts the parts
 * into their starting pose, hidden, transparent or enlarged; setResult must follow it, as it
 * starts the entry animations, credits the player and lays out the reward cells. Then
 * startCalculate turns the rings and starts two timers: update counts the figures up, and
 * countDown ends in onReturn, where m_kind decides between handing over to the battle layer and
 * going to the town.
 */
#include "BattleScene/SubLayer/PnlPanelVictoryNew.h"

#include "BattleScene/BattleLayer.h"
#include "BattleScene/BattleTypes.h"
#include "Controlls/EquipmentButton.h"
#include "Controlls/TouchPriorities.h"
#include "Engine/Actions/Composite.h"
#include "Engine/Actions/Ease.h"
#include "Engine/Actions/Instant.h"
#include "Engine/Actions/Interval.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/LabelAtlas.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/Services/AudioEngine.h"
#include "GameManager.h"
#include "Global.h"
#include "Notifications.h"
#include "Player/HeroData.h"
#include "Player/UserData.h"
#include "ResourcesManager/ShakeAction.h"

#include <algorithm>

namespace {

constexpr float kStarStep = 0.3f;
constexpr float kRingDelay = 0.4f;
constexpr float kCountInterval = 0.1f;
constexpr float kTickSeconds = 1.0f;
constexpr float kShakeTime = 0.1f;
constexpr int kShakeFrequency = 10;
constexpr float kShakeStrength = 5;
constexpr int kCellPriority = -89;
constexpr int kOtherTownPanel = 273;
constexpr int kSpecialTownPanel = 307;

std::string plus(int value) {
    return engine::format("X%d", value);
}

} // namespace

PnlPanelVictoryNew::PnlPanelVictoryNew() {
    observe(note::GET_ENERY_COUNT, &PnlPanelVictoryNew::onShowDialog);
}

PnlPanelVictoryNew::~PnlPanelVictoryNew() {
    unscheduleAllSelectors();
}

TouchLayer* PnlPanelVictoryNew::loadLayer() {
    setPrority(priority::kBattleResult);
    for (const auto& ring : m_circles) {
        ring->setVisible(false);
    }
    for (const auto& role : m_roles) {
        role->setVisible(false);
    }
    m_bonus->setVisible(false);
    const HeroData* hero = UserData::sharedInstance()->getHero();
    const uint32_t profession = hero ? hero->getRoleId() : 1;
    // Role ids start at 1 while the pictures are indexed from 0. An id outside the list shows no
    // picture, and a missing hero counts as id 1.
    if (profession >= 1 && profession <= m_roles.size()) {
        m_role = m_roles[profession - 1];
        m_role->setVisible(true);
        m_role->setScale(0);
    }
    m_bottom->setPositionX(Global::_screen_width + m_bottom->getContentSize().width / 2);
    m_bottomBlack->setOpacity(0);
    m_bottomBlack->setScale(2);
    for (const auto& star : m_stars) {
        star->setOpacity(0);
        star->setScale(15);
    }
    const BattleLayerBase* battle = GameManager::sharedInstance()->getBattleLayer();
    if (battle && battle->getBattleType() == kBattleEliteBoss) {
        m_renew->setVisible(false);
        m_renew->setEnabled(false);
    }
    return this;
}

void PnlPanelVictoryNew::showBonus(bool shown) {
    for (engine::Node* part : std::initializer_list<engine::Node*>{m_inforce, m_inforceIcon, m_inforceBg}) {
        part->setVisible(shown);
    }
}

// Centres a row of cells on the given x. Five cells start two steps to the left, which puts the
// third on the centre; four also go two steps left and then half a step back, to stand at -1.5,
// -0.5, 0.5 and 1.5 steps.
float PnlPanelVictoryNew::cellX(float centre, size_t index, size_t count) {
    float first = centre - kCellStep * static_cast<float>(count / 2);
    if (count % 2 == 0) {
        first += kCellStep / 2;
    }
    return first + kCellStep * static_cast<float>(index);
}

void PnlPanelVictoryNew::shakeSelf() {
    runAction(ShakeAction::create(kShakeTime, getPosition(), kShakeFrequency, kShakeStrength, false));
}

void PnlPanelVictoryNew::onStarShown(engine::Node* /*star*/) {
    shakeSelf();
    engine::AudioEngine::sharedEngine()->playEffect("music/star.mp3");
}

void PnlPanelVictoryNew::onBannerShown(engine::Node* /*banner*/) {
    shakeSelf();
}

// Fades a star in while it shrinks from 15 times its size to 0.6; onStarShown runs after both, so
// the shake and the sound fall on the moment it lands.
void PnlPanelVictoryNew::showStar(engine::Node* star, float delay) {
    if (!star) {
        return;
    }
    star->runAction(engine::Sequence::create(
        {engine::DelayTime::create(delay),
         engine::Spawn::create({engine::FadeIn::create(kStarStep),
                                engine::EaseSineInOut::create(engine::ScaleTo::create(kStarStep, 0.6f))}),
         engine::CallFunc::create({this, &PnlPanelVictoryNew::onStarShown})}));
}

void PnlPanelVictoryNew::setResult(int kind, int stars, int bonus, int experience, int silver,
                                   const std::vector<std::string>& icons, const std::vector<std::string>& frames,
                                   const std::vector<int>& counts, int grantExp, int grantSilver) {
    m_kind = kind;
    if (m_role) {
        m_role->runAction(
            engine::Sequence::create({engine::ScaleTo::create(0.28f, 1.2f), engine::ScaleTo::create(0.02f, 1)}));
    }
    m_bottom->runAction(engine::MoveTo::create(0.3f, {585.3f, 336.3f}));
    m_bottomBlack->runAction(engine::Sequence::create(
        {engine::Spawn::create(
             {engine::FadeIn::create(kStarStep), engine::EaseSineInOut::create(engine::ScaleTo::create(kStarStep, 1))}),
         engine::CallFunc::create({this, &PnlPanelVictoryNew::onBannerShown})}));
    // One star uses the first picture, two use the second and third, and other values show the
    // whole list, one star every 0.3 seconds.
    switch (stars) {
    case 1:
        showStar(m_stars[0], kStarStep);
        break;
    case 2:
        showStar(m_stars[1], kStarStep);
        showStar(m_stars[2], 2 * kStarStep);
        break;
    default:
        for (size_t i = 0; i < m_stars.size(); ++i) {
            showStar(m_stars[i], kStarStep * static_cast<float>(i + 1));
        }
        break;
    }
    // Three stars give 0.9 + 0.4 = 1.3 seconds. The last star starts at 0.9 and lands at 1.2, so
    // the rings and the count-up begin just after it.
    const float start = kStarStep * static_cast<float>(std::clamp(stars, 1, 3)) + kRingDelay;
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(start), engine::CallFunc::create({this, &PnlPanelVictoryNew::startCalculate})}));

    m_expTarget = experience;
    m_silverTarget = silver;
    m_bonusTarget = bonus;
    // What was picked up in the fight is already the player's; only the reward list's share is new.
    UserData* user = UserData::sharedInstance();
    // A negative grant would wrap to a huge unsigned number, so it is raised to zero first.
    user->addExp(static_cast<uint64_t>(std::max(0, grantExp)));
    user->addYXB(grantSilver);
    for (engine::LabelTTF* label : {m_exp.get(), m_money.get(), m_inforce.get()}) {
        label->setString("+0");
    }
    showBonus(false);

    // m_bonus is hidden by loadLayer and only lends its position and parent to the cells. The
    // count-up targets and the delayed start are already set when this returns early.
    if (!m_bonus->getParent()) {
        return;
    }
    // Bounded by the shortest list, so the index is valid in all three.
    const size_t cells = std::min({icons.size(), frames.size(), counts.size(), kMostCells});
    for (size_t i = 0; i < cells; ++i) {
        // The icon lies over its quality frame, whose middle is the slot's dark recess.
        EquipmentButton* cell =
            EquipmentButton::create("public/public_bag_frame.png", "public/public_bag_frame.png", icons[i].c_str(),
                                    frames[i].c_str(), nullptr, nullptr, kCellPriority);
        // A cell that could not be created leaves a gap, since the others keep positions worked
        // out for the full count.
        if (!cell) {
            continue;
        }
        cell->setEnable(false);
        cell->setPosition(cellX(m_bonus->getPositionX(), i, cells), m_bonus->getPositionY());
        engine::LabelTTF* count = engine::LabelTTF::create(counts[i] == 1 ? "" : plus(counts[i]), "Arial-BoldMT", 18);
        count->setAnchorPoint({1, 0});
        count->setPosition(cell->getContentSize().width - 6, 4);
        cell->addChild(count);
        m_bonus->getParent()->addChild(cell);
    }
}

void PnlPanelVictoryNew::startCalculate(engine::Node* /*sender*/) {
    for (size_t i = 0; i < m_circles.size(); ++i) {
        // One entry per ring, so the tables must be at least as long as m_circles. The rings turn
        // in opposite directions, the second twice as fast.
        constexpr float kTurnSeconds[] = {20, 10};
        constexpr float kTurns[] = {-360, 360};
        m_circles[i]->setVisible(true);
        m_circles[i]->runAction(engine::RepeatForever::create(engine::RotateBy::create(kTurnSeconds[i], kTurns[i])));
    }
    // The count-up reaches the largest of the three, the bonus included.
    const int most = std::max({m_expTarget, m_silverTarget, m_bonusTarget});
    schedule({this, &PnlPanelVictoryNew::update}, kCountInterval, static_cast<uint32_t>(most / kCountStep));
    // The countdown starts only now, so the entry animations cost the player none of its seconds.
    m_digits = addCountDown(m_countDown, kCountDownSeconds);
    schedule({this, &PnlPanelVictoryNew::countDown}, kTickSeconds);
}

void PnlPanelVictoryNew::update(float /*dt*/) {
    // Adds a step and shows the target once it is passed: with a step of 10, a target of 25 would
    // read 10, 20, 25. Holding the counter at one step past the target keeps it from growing while
    // a larger figure is still counting.
    const auto step = [](engine::LabelTTF* label, int& shown, int target) {
        shown += kCountStep;
        label->setString(plus(shown <= target ? shown : target));
        shown = std::min(shown, target + kCountStep);
    };
    step(m_exp, m_expShown, m_expTarget);
    step(m_money, m_silverShown, m_silverTarget);
    step(m_inforce, m_bonusShown, m_bonusTarget);
    // The bonus parts appear with the first step, and not at all for a bonus of zero or less.
    if (m_bonusTarget > 0) {
        showBonus(true);
    }
}

void PnlPanelVictoryNew::countDown(float /*dt*/) {
    if (tickCountDown(m_digits)) {
        onReturn(nullptr);
    }
}

void PnlPanelVictoryNew::onReturn(engine::Node* /*sender*/) {
    // Stopped first, so a tap on the button is not followed by a second return when the time runs
    // out.
    unschedule({this, &PnlPanelVictoryNew::countDown});
    GameManager* flow = GameManager::sharedInstance();
    switch (m_kind) {
    case 1:
        // The cast yields null for another layer type or for none, and then the panel just closes.
        if (auto* battle = dynamic_cast<BattleLayer*>(flow->getBattleLayer())) {
            battle->onBattleFirstWin();
        }
        // Comes last, since the removal may release this panel.
        removeFromParent();
        break;
    case 2:
        flow->replaceScene(kSceneCommunity, true, kOtherTownPanel);
        break;
    case 4:
        flow->replaceScene(kSceneCommunity, true, kSpecialTownPanel);
        break;
    default:
        break;
    }
}

void PnlPanelVictoryNew::onRenew(engine::Node* /*sender*/) {
    if (renewOrAskEnergy()) {
        removeFromParent();
    }
}

void PnlPanelVictoryNew::onShowDialog(engine::Object* count) {
    showEnergyBox(count, {this, &PnlPanelVictoryNew::onAddConfirm}, {this, &PnlPanelVictoryNew::onCancel});
}

void PnlPanelVictoryNew::onAddConfirm(engine::Node* /*sender*/) {
    buyEnergy();
}

void PnlPanelVictoryNew::onCancel(engine::Node* sender) {
    // Declining the energy counts as leaving, so m_kind decides where it leads, as for the return
    // button.
    onReturn(sender);
}
