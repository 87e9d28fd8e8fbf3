/*
 * Runs the training page: it builds the bars and tier options, asks the server for an offer of
 * changes, and shows that offer until it is kept or dropped. loadLayer fills m_bars, m_rows and
 * m_tiers; setHeroData then supplies the role on which prices, caps and requests depend. onTrain
 * sends a silver request at once but takes gold through a confirmation that ends in sendTrain. An
 * offer enters through onAttributeChange, which calls showTrain(true); onCancle and trainComplete
 * switch back to training. The trained counters are read here, not written.
 */
#include "Community/Hero/PnlHeroTrainLayer.h"

#include "Community/Hero/HeroFigures.h"
#include "Config/GameData.h"
#include "Controlls/KvSelectButton.h"
#include "Controlls/PnlGetGuideLayer.h"
#include "Controlls/PnlUtils.h"
#include "Controlls/RemindMessageBox.h"
#include "Controlls/SpendCheck.h"
#include "Controlls/TouchPriorities.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Core/Values.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/Messages/GrowthMessages.h"
#include "Notifications.h"
#include "Player/Formulas/EquipAttribute.h"
#include "Player/Formulas/LibFormula.h"
#include "Player/UserData.h"

using namespace engine;

namespace {

constexpr int kTrainingStep = 20;
// Subtracted from the page's touch priority for the buttons and the tier options alike, so both
// kinds share one value.
constexpr int kOptionsBelow = 9;
const Color kChosen{150, 255, 0};
const Color kPlain{255, 255, 255};
const Color kLoss{255, 0, 0};
constexpr float kArrowX = 60;
constexpr Rect kOptionTouch{-5, -5, 260, 40};
constexpr float kOptionX = -30;

/// The six values as the page lists them: their cap kind, their reply key and their place in the role's counters.
struct Trained {
    unsigned capKind;
    const char* replyKey;
    RoleData::TrainedValue counter;
};
// One index runs through this table, m_ratios, m_results and the bar tags counted up from
// kFirstBarTag, so their orders must agree: index 2 is outer attack, with the bar tagged 203.
constexpr std::array<Trained, PnlHeroTrainLayer::kValues> kTrained = {{
    {kEquipAttrHp, "hp", RoleData::kTrainedHp},
    {kEquipAttrToughness, "force", RoleData::kTrainedToughness},
    {kEquipAttrOutAttack, "outattack", RoleData::kTrainedOutAttack},
    {kEquipAttrInAttack, "inattack", RoleData::kTrainedInAttack},
    {kEquipAttrOutDefence, "outdef", RoleData::kTrainedOutDefence},
    {kEquipAttrInDefence, "indef", RoleData::kTrainedInDefence},
}};

/// The VIP function that opens each gold tier, and the row's text while it is shut.
constexpr std::array<int, PnlHeroTrainLayer::kTiers + 1> kTierVipFunction = {0, 0, 10, 11, 12, 13};
// Indexed by tier like the table above; slots 0 and 1 are blank because tier 1 has no locked text.
constexpr std::array<const char*, PnlHeroTrainLayer::kTiers + 1> kLockedRows = {
    "", "", "加强培养：VIP1开启", "白金培养：VIP3开启", "钻石培养：VIP5开启", "至尊培养：VIP7开启"};

/// The rows of tiers 3 to 5 start hidden; tier 2's shows, open or locked.
constexpr int kFirstHiddenTier = 3;

} // namespace

// The level notice is observed because the silver price follows the role's level.
PnlHeroTrainLayer::PnlHeroTrainLayer() : m_tiers(KvGroup::create()) {
    observe(note::LVCHANGE_NOTE, &PnlHeroTrainLayer::onLVChange);
}

// Walks the tiers upwards and stops at the first whose VIP function is shut. With tiers 2 and 3
// open and 4 shut, rows 1 to 3 get an option, row 4 shows its locked text and row 5 stays hidden.
TouchLayer* PnlHeroTrainLayer::loadLayer() {
    setPrority(priority::kScreen);
    const int page = getPrority();
    for (Button* button : {m_save.get(), m_train.get(), m_cancel.get()}) {
        button->setTouchPriority(page - kOptionsBelow);
    }
    m_cost->setString("");
    for (size_t i = 0; i < kTrained.size(); ++i) {
        // A place that is missing or is no sprite leaves an empty slot, which showCurrentAttr
        // skips.
        auto* place = dynamic_cast<Sprite*>(PnlUtils::findTagged(this, kFirstBarTag + static_cast<int32_t>(i)));
        m_bars[i] = place ? PnlUtils::createProcess(place) : nullptr;
        if (m_ratios[i]->getParent()) {
            // Raised to order 1 so that siblings left at order 0 don't cover the ratio text.
            m_ratios[i]->getParent()->reorderChild(m_ratios[i], 1);
        }
    }
    for (int tier = 1; tier <= kTiers; ++tier) {
        // Slot 0 stays empty so that the tier number itself is the index; the tags run from 301 to
        // 305.
        m_rows[static_cast<size_t>(tier)] = PnlUtils::findTagged(this, kTierRowTag + tier);
    }
    for (int tier = kFirstHiddenTier; tier <= kTiers; ++tier) {
        if (Node* row = m_rows[static_cast<size_t>(tier)].get()) {
            row->setVisible(false);
        }
    }
    const int vip = UserData::sharedInstance()->getVipLevel();
    for (int tier = 1; tier <= kTiers; ++tier) {
        Node* row = m_rows[static_cast<size_t>(tier)].get();
        if (!row) {
            continue;
        }
        if (tier >= 2) {
            row->setVisible(true);
            // A shut tier gets its text but no option, so it can't become the selected one.
            if (GameData::getVipFunction(vip, kTierVipFunction[static_cast<size_t>(tier)]) == 0) {
                if (auto* text = dynamic_cast<LabelTTF*>(row)) {
                    text->setString(kLockedRows[static_cast<size_t>(tier)]);
                }
                break;
            }
        }
        KvSelectButton* option =
            KvSelectButton::create("public/option_empty.png", "public/option_orange.png", page - kOptionsBelow, true);
        // The tag carries the tier number to onSelectType and onTrain.
        option->setTag(tier);
        option->setTouchRect(kOptionTouch);
        option->setPosition(kOptionX, row->getContentSize().height / 2);
        row->addChild(option);
        m_tiers->addBtn(option);
    }
    // Set before the first option is touched below, so that a call made by that touch finds its
    // target.
    m_tiers->setCallback({this, &PnlHeroTrainLayer::onSelectType});
    if (!m_tiers->getButtons().empty()) {
        KvSelectButton* first = m_tiers->getButtons().front();
        first->selet();
        m_tiers->btnTouch(first);
    }
    return this;
}

// A role at level 30 pays 30 * 1000 = 30000 silver. Without a role the result is 0, and onTrain
// returns before it would use that.
uint32_t PnlHeroTrainLayer::silverCost() const {
    const RoleData* role = m_role.get();
    return role ? static_cast<uint32_t>(role->getLV()) * kSilverPerLevel : 0;
}

void PnlHeroTrainLayer::setHeroData(RoleData* role) {
    m_role = role;
    m_cost->setString(engine::format("%d", static_cast<int>(silverCost())));
    showCurrentAttr();
    // Hides an offer still on screen, so that changes offered for one role don't stand beside
    // another's values.
    showTrain(false);
}

void PnlHeroTrainLayer::onLVChange() {
    m_cost->setString(engine::format("%d", static_cast<int>(silverCost())));
}

// Lights the row whose number is in the option's tag. A null button gives 0, which matches no row,
// so they all turn plain. The price text holds the silver cost, hence it lights up with tier 1
// alone.
void PnlHeroTrainLayer::onSelectType(Node* button) {
    const int chosen = button ? button->getTag() : 0;
    for (int tier = 1; tier <= kTiers; ++tier) {
        if (Node* row = m_rows[static_cast<size_t>(tier)].get()) {
            row->setColor(tier == chosen ? kChosen : kPlain);
        }
    }
    m_cost->setColor(chosen == 1 ? kChosen : kPlain);
}

void PnlHeroTrainLayer::onTrain() {
    const KvSelectButton* option = m_tiers->getSelectBtn();
    RoleData* role = m_role.get();
    if (!option || !role) {
        return;
    }
    const auto tier = static_cast<uint32_t>(option->getTag());
    UserData* user = UserData::sharedInstance();
    if (tier == 1) {
        if (user->getyxb() < silverCost()) {
            PnlGetGuideLayer::showGetGuideLayer(kGuideSilver, "银两不足，无法进行培养");
            return;
        }
        OnlineManager::sharedManager()->userTrainToOnline(role->getRoleId(), 1);
        return;
    }
    // Keeps the index below within kTierGold. A negative tag becomes a huge unsigned number and
    // ends here too.
    if (tier > static_cast<uint32_t>(kTiers)) {
        return;
    }
    const uint32_t price = kTierGold[tier];
    if (!SpendCheck::requireGold(price, "您的黄金不足，无法进行黄金培养，是否充值？")) {
        return;
    }
    // The confirmation calls sendTrain later and passes no tier. Storing it ties the request to
    // the price in the question, even if another option is selected meanwhile.
    m_pendingTier = tier;
    SpendCheck::confirmGoldSpend(RemindMessageBox::kTrainingCoolDown,
                                 engine::format("是否花费%d黄金进行培养", static_cast<int>(price)),
                                 {this, &PnlHeroTrainLayer::sendTrain});
}

void PnlHeroTrainLayer::sendTrain([[maybe_unused]] Node* sender) {
    // The role is held weakly and may have gone while the question was open, so it is looked up
    // again.
    if (RoleData* role = m_role.get(); role && m_pendingTier != 0) {
        OnlineManager::sharedManager()->userTrainToOnline(role->getRoleId(), m_pendingTier);
    }
}

// A key absent from the offer counts as 0. All six labels are rewritten, so no number of an
// earlier offer remains.
void PnlHeroTrainLayer::onAttributeChange(Object* payload) {
    const auto* offer = dynamic_cast<Dictionary*>(payload);
    if (!offer) {
        return;
    }
    for (size_t i = 0; i < kTrained.size(); ++i) {
        const auto* value = offer->get<String>(kTrained[i].replyKey);
        attribuChange(m_results[i], value ? value->intValue() : 0);
    }
    showTrain(true);
}

// Writes 12 as "+12" with the up arrow, -5 as "-5" with the down arrow, and 0 without an arrow.
// The arrow is a child of the label, so the children are cleared first; otherwise arrows would
// pile up with repeated offers.
void PnlHeroTrainLayer::attribuChange(LabelTTF* label, int value) {
    label->removeAllChildren();
    if (value == 0) {
        label->setString(engine::format("%d", value));
        return;
    }
    label->setString(engine::format(value > 0 ? "+%d" : "%d", value));
    label->setColor(value > 0 ? kChosen : kLoss);
    Sprite* arrow = Sprite::create(value > 0 ? "PnlHeroResource/up.png" : "PnlHeroResource/down.png");
    arrow->setPosition(kArrowX, label->getContentSize().height / 2);
    label->addChild(arrow);
}

// The page has two exclusive states: the results with save and cancel, or the train button alone.
void PnlHeroTrainLayer::showTrain(bool deciding) {
    for (const Retained<LabelTTF>& result : m_results) {
        result->setVisible(deciding);
    }
    m_save->setVisible(deciding);
    m_cancel->setVisible(deciding);
    m_train->setVisible(!deciding);
    if (deciding) {
        HeroFigures::confirmTutorial(kTrainingStep, 2);
    }
}

// Leaves the page in its deciding state; trainComplete ends that state when the server's answer
// arrives.
void PnlHeroTrainLayer::onSave() {
    OnlineManager::sharedManager()->userTrainConfirmToOnline();
    HeroFigures::confirmTutorial(kTrainingStep, 3);
}

// Sends nothing to the server: the offer is just hidden, and listeners are told to read the
// attributes again.
void PnlHeroTrainLayer::onCancle() {
    showTrain(false);
    postNotification(note::ATTRBITECHANGE_NOTE);
}

void PnlHeroTrainLayer::onClose() {
    removeFromParent();
}

void PnlHeroTrainLayer::trainComplete(Object* payload) {
    const auto* reply = dynamic_cast<NotificeObject*>(payload);
    if (!reply || !reply->message<cli_user_train_base_attr_out>()) {
        return;
    }
    // The reply handler has added the kept changes to the role's counters already.
    postNotification(note::ATTRBITECHANGE_NOTE);
    showTrain(false);
    showCurrentAttr();
}

void PnlHeroTrainLayer::processSetting(ProgressTimer* bar) {
    if (!bar) {
        return;
    }
    // A midpoint at x 0 with a change rate of 1 across and 0 upwards makes the bar grow from its
    // left edge at full height.
    bar->setType(ProgressTimer::Type::Bar);
    bar->setMidpoint({0, 0});
    bar->setBarChangeRate({1, 0});
    Sprite* track = Sprite::create("PnlHeroResource/herotrain_process_bg.png");
    track->setAnchorPoint(bar->getAnchorPoint());
    // Order -1 draws the track behind the bar that owns it.
    bar->addChild(track, -1);
}

// Caps depend on the role and its level, so they are fetched on each call. With 50 trained of a
// cap of 200 the label reads "50/200" and the bar stands at 25 percent.
void PnlHeroTrainLayer::showCurrentAttr() {
    const RoleData* role = m_role.get();
    if (!role) {
        return;
    }
    for (size_t i = 0; i < kTrained.size(); ++i) {
        const int cap = static_cast<int>(LIB_FORMULA::get_role_max_train_attr(kTrained[i].capKind, role->getRoleId(),
                                                                              static_cast<unsigned>(role->getLV())));
        const int trained = role->trained[kTrained[i].counter];
        m_ratios[i]->setString(engine::format("%d/%d", trained, cap));
        // A role without a cap row shows an empty bar.
        const float percent = cap > 0 ? static_cast<float>(trained) * 100.0f / static_cast<float>(cap) : 0;
        if (ProgressTimer* bar = m_bars[i].get()) {
            bar->setPercentage(percent);
        }
    }
}
