/*
 * Shows one role's pills and feeds them through the server. setRoleID builds the cards and asks
 * for the counts, getItem fills them in when the reply comes, and pour sends one pill.
 * partnerEatExpComplete then lowers the count and runs the bar and level animations, whose end
 * callbacks write the exact figures again. m_lastPill links a sent request to its reply, and
 * m_shownLevel holds the level on display, against which a rise is noticed.
 */
#include "Community/Hero/PnlExpMedicineLayer.h"

#include "Community/Hero/HeroFigures.h"
#include "Config/GameData.h"
#include "Controlls/KvButton.h"
#include "Controlls/KvTopLayer.h"
#include "Controlls/PnlUtils.h"
#include "Engine/Actions/Animate.h"
#include "Engine/Actions/Composite.h"
#include "Engine/Actions/Instant.h"
#include "Engine/Actions/Interval.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Scene/Sprite.h"
#include "Global.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/Messages/BagMessages.h"
#include "Notifications.h"
#include "Player/HeroData.h"
#include "Player/UserData.h"
#include "Tutorial/KvTutorialLayer.h"

#include <cmath>

using namespace engine;

namespace {

constexpr int kPanelPriority = -60;
constexpr int kItemCountKind = 3;
constexpr uint32_t kLastProfession = 3;
// One x for each entry of the pill arrays, 168 apart around the middle of the body.
constexpr std::array<float, PnlExpMedicineLayer::kPills> kCardX = {-336, -168, 0, 168, 336};
constexpr float kCardY = -80;
constexpr const char* kFont = "Arial-BoldMT";
const Color kGain{255, 250, 0};
const Color kLevelColour{242, 201, 128};
const Color kLevelUp{150, 255, 0};
constexpr const char* kDisabled = "public/reset_btn_bg_disable.png";
constexpr float kBlinkSeconds = 1;
constexpr uint32_t kBlinks = 2;
// The tutorial steps in which a pill is fed; pour confirms their sub-step 3, and onClose ends
// whichever of them is current.
constexpr std::array<int, 2> kFeedingSteps = {25, 46};
constexpr int kFeedingSubStep = 3;

} // namespace

PnlExpMedicineLayer::PnlExpMedicineLayer() {
    observe(note::GET_MEDICINE_COUNT_NOTE, &PnlExpMedicineLayer::getItem);
    observe(note::PARTNEREATEXP_NOTE, &PnlExpMedicineLayer::partnerEatExpComplete);
}

// Puts the bar where the placeholder sprite stands. Without that sprite m_bar stays empty, which
// is why each use of the bar checks it first.
TouchLayer* PnlExpMedicineLayer::loadLayer() {
    setPrority(kPanelPriority);
    if (auto* place = m_body->getChildByTag<Sprite>(kBarPlaceTag)) {
        m_bar = PnlUtils::createProcess(place);
    }
    // Z order 1 lifts the experience text above siblings at 0, so that the bar does not cover it.
    if (m_exp->getParent()) {
        m_exp->getParent()->reorderChild(m_exp, 1);
    }
    m_body->setPosition(Global::_ui_middle);
    return this;
}

// Fills the head, name, level and bar, then makes a card for each pill of the role's kind. A null
// role leaves the panel as it was loaded. The id is kept beside the role because pour looks the
// role up again by it.
void PnlExpMedicineLayer::setRoleID(RoleData* role) {
    if (!role) {
        return;
    }
    m_role = role;
    m_roleId = role->getRoleId();
    m_head->removeAllChildren();
    Sprite* head = Sprite::create(engine::format("headicon/headicon_%d.png", static_cast<int>(m_roleId)));
    m_head->addChild(head);
    // Ids 1 to 3 are the hero, who goes by the user's role name and takes the hero pills; other
    // ids take their own name and the partner pills.
    const bool hero = m_roleId >= 1 && m_roleId <= kLastProfession;
    m_name->setString(hero ? UserData::sharedInstance()->getRoleName() : role->base.name);
    m_shownLevel = role->getLV();
    m_level->setString(engine::format("%d", m_shownLevel));
    if (ProgressTimer* bar = m_bar.get()) {
        bar->setPercentage(HeroFigures::expPercent(role->getExp()));
    }
    m_exp->setString(HeroFigures::expText(role->getExp(), role->getLV()));
    m_title->setString(hero ? "您所拥有的经验丹" : "您所拥有的伙伴经验丹");
    const std::array<uint32_t, kPills>& pills = hero ? kHeroPills : kPartnerPills;
    std::vector<uint32_t> ids;
    for (size_t i = 0; i < pills.size(); ++i) {
        Node* card = makeCard(pills[i]);
        card->setPosition(kCardX[i], kCardY);
        m_body->addChild(card);
        m_cards[i] = card;
        ids.push_back(pills[i]);
    }
    // One request covers all five ids. Until getItem receives the answer the cards read 0 and
    // their buttons wear the disabled picture.
    OnlineManager::sharedManager()->userGetItemListCountToOnline(ids, kItemCountKind);
}

// Builds a card whose tag is the item id, the key by which getItem and partnerEatExpComplete match
// it with m_counts. An item without a table row still gets a card, with an empty name and a gain
// of 0.
Node* PnlExpMedicineLayer::makeCard(uint32_t itemId) {
    Sprite* card = Sprite::create("PnlHeroResource/btn_expmed.png");
    card->setTag(static_cast<int32_t>(itemId));
    const float w = card->getContentSize().width;
    const item* row = GameData::getItem(itemId);
    LabelTTF* name = LabelTTF::create(row ? row->item_name : std::string(), kFont, 20);
    name->setPosition(w / 2, 230);
    card->addChild(name);
    LabelTTF* gain = LabelTTF::create(engine::format("+%d经验", row ? row->effect : 0), kFont, 18);
    gain->setColor(kGain);
    gain->setPosition(w / 2, 205);
    card->addChild(gain);
    KvButton* icon = KvButton::create("public/public_bag_frame.png", 0);
    icon->setImage(engine::format("item_%d.png", static_cast<int>(itemId)).c_str(), 1);
    icon->setPosition(w / 2, 140);
    card->addChild(icon);
    LabelTTF* caption = LabelTTF::create("剩余数量：", kFont, 18);
    caption->setAnchorPoint({0, 0});
    caption->setPosition(25, 65);
    card->addChild(caption);
    LabelTTF* count = LabelTTF::create("0", kFont, 18);
    count->setColor(kGain);
    count->setAnchorPoint({0, 0});
    count->setPosition(110, 65);
    card->addChild(count, 0, kCountTag);
    // The button's priority is one less than the panel's: -61 for a panel at -60. The later
    // picture changes pass the same value again.
    KvButton* take = KvButton::createWithFileAndPriority(kDisabled, kDisabled, kDisabled, getPrority() - 1);
    // The button repeats the item id in its own tag, because pour is handed the button and not the
    // card.
    take->setTag(static_cast<int32_t>(itemId));
    take->setLbl("服用", kFont, 20, 0);
    take->setEndCallback({this, &PnlExpMedicineLayer::pour});
    take->setPosition(w / 2, 30);
    card->addChild(take);
    // The user object leads from the card back to its button, so that the picture can be changed
    // without searching the children.
    card->setUserObject(take);
    return card;
}

void PnlExpMedicineLayer::showCount(Node* card, uint32_t count) {
    if (auto* label = card->getChildByTag<LabelTTF>(kCountTag)) {
        label->setString(engine::format("%d", static_cast<int>(count)));
    }
}

// Merges the counts of the reply into m_counts and refreshes the cards found there. A payload of
// another type is ignored.
void PnlExpMedicineLayer::getItem(Object* payload) {
    const auto* reply = dynamic_cast<NotificeObject*>(payload);
    const auto* counts = reply ? reply->message<cli_user_get_item_list_count_out>() : nullptr;
    if (!counts) {
        return;
    }
    for (const item_unit_t& unit : counts->items) {
        // A count already known is kept.
        m_counts.insert({unit.item_id, unit});
    }
    for (const Weak<Node>& weak : m_cards) {
        Node* card = weak.get();
        // A card that is gone takes the same way out as an item without a count: both end at
        // m_counts.end().
        const auto found = card ? m_counts.find(static_cast<uint32_t>(card->getTag())) : m_counts.end();
        if (found == m_counts.end()) {
            continue;
        }
        showCount(card, found->second.count);
        auto* take = dynamic_cast<KvButton*>(card->getUserObject());
        if (take && found->second.count > 0) {
            take->initWithFile("public/reset_btn_bg.png", "public/reset_btn_bg_light.png", kDisabled, getPrority() - 1);
        }
    }
}

// Checks the feeding locally before sending it: the role must still exist, a partner must stay
// behind the hero, and a pill must be left. The tutorial is confirmed first, so a refused feeding
// moves it on as well.
void PnlExpMedicineLayer::pour(Node* takeButton) {
    for (const int step : kFeedingSteps) {
        if (HeroFigures::tutorialShowing(step, kFeedingSubStep)) {
            KvTutorialLayer::getInstance()->removeControlTip();
            HeroFigures::confirmTutorial(step, kFeedingSubStep);
        }
    }
    const auto pill = static_cast<uint32_t>(takeButton->getTag());
    UserData* user = UserData::sharedInstance();
    RoleData* role = user->getRoleByID(m_roleId);
    if (!role) {
        return;
    }
    // Equality is refused too: with the hero at 5000, a partner at 5000 gets the tip and one at
    // 4999 may eat. The hero himself skips this test.
    if (m_roleId > kLastProfession && user->getHero() && user->getHero()->getExp() <= role->getExp()) {
        KvTopLayer::getInstance()->ShowTip("伙伴经验不能超过主角的经验！");
        return;
    }
    const auto found = m_counts.find(pill);
    if (found == m_counts.end() || found->second.count == 0) {
        KvTopLayer::getInstance()->ShowTip("经验丹不足，无法服用");
        return;
    }
    m_role = role;
    m_pillsPerFeeding = 1;
    // Ends animations still running from an earlier feeding and sets m_shownLevel to the level
    // before this one, so that the reply can tell whether the level rose.
    updateLV();
    currentExp();
    // The pill is remembered only when the send returns a positive value; otherwise a later note
    // would take a pill off the count for a request that never went.
    if (OnlineManager::sharedManager()->userPartnerEatExp(m_roleId, m_pillsPerFeeding, pill) > 0) {
        m_lastPill = pill;
    }
}

// Stopping a blink halfway can leave the label hidden and in the level-up colour, so colour and
// visibility are restored along with the text. Without a role the last shown level stays.
void PnlExpMedicineLayer::updateLV() {
    m_level->stopAllActions();
    if (const RoleData* role = m_role.get()) {
        m_shownLevel = role->getLV();
    }
    m_level->setString(engine::format("%d", m_shownLevel));
    m_level->setColor(kLevelColour);
    m_level->setVisible(true);
}

// Stops the bar's animation before setting it, as a running one would overwrite the percentage on
// its next step.
void PnlExpMedicineLayer::currentExp() {
    const RoleData* role = m_role.get();
    ProgressTimer* bar = m_bar.get();
    if (!role) {
        return;
    }
    if (bar) {
        bar->stopAllActions();
        bar->setPercentage(HeroFigures::expPercent(role->getExp()));
    }
    m_exp->setString(HeroFigures::expText(role->getExp(), role->getLV()));
}

// After a level-up the bar stands at 100; this drops it to the share reached within the new level.
void PnlExpMedicineLayer::afterBarRun([[maybe_unused]] Node* sender) {
    currentExp();
}

void PnlExpMedicineLayer::afterBlink([[maybe_unused]] Node* sender) {
    updateLV();
}

// Takes the fed pill off its count, greys the button at 0 and animates the gain. When no pill is
// pending the counts stay as they are, while the bar still runs to the role's present experience.
void PnlExpMedicineLayer::partnerEatExpComplete() {
    const uint32_t pill = m_lastPill;
    // Cleared at once, so that a second note for the same feeding does not lower the count again.
    m_lastPill = 0;
    if (const auto found = m_counts.find(pill); pill != 0 && found != m_counts.end()) {
        uint32_t& count = found->second.count;
        // The comparison stops the unsigned count at 0 instead of letting it wrap.
        count = count > m_pillsPerFeeding ? count - m_pillsPerFeeding : 0;
        for (const Weak<Node>& weak : m_cards) {
            Node* card = weak.get();
            if (!card || static_cast<uint32_t>(card->getTag()) != pill) {
                continue;
            }
            showCount(card, count);
            auto* take = dynamic_cast<KvButton*>(card->getUserObject());
            if (take && count == 0) {
                take->initWithFile(kDisabled, kDisabled, kDisabled, getPrority() - 1);
            }
        }
    }
    const RoleData* role = m_role.get();
    ProgressTimer* bar = m_bar.get();
    if (role && bar) {
        const float now = bar->getPercentage();
        // On a level-up the bar only fills to 100, and afterBarRun shows the rest. The time
        // follows the distance, one second for the full bar: from 40 to 100 takes 0.6 seconds.
        if (role->getLV() > m_shownLevel) {
            bar->runAction(Sequence::create(ProgressTo::create(std::fabs(now - 100) / 100, 100),
                                            CallFunc::create({this, &PnlExpMedicineLayer::afterBarRun})));
            m_level->setColor(kLevelUp);
            m_level->runAction(Sequence::create(Blink::create(kBlinkSeconds, kBlinks),
                                                CallFunc::create({this, &PnlExpMedicineLayer::afterBlink})));
        } else {
            // The target is rounded down for the run, and afterBarRun then sets the exact share.
            // From 40 towards 65.7 the bar runs to 65 in 0.25 seconds.
            const float target = std::floor(HeroFigures::expPercent(role->getExp()));
            bar->runAction(Sequence::create(ProgressTo::create(std::fabs(now - target) / 100, target),
                                            CallFunc::create({this, &PnlExpMedicineLayer::afterBarRun})));
        }
    }
    postNotification(note::update_partner_lv);
}

// Step 46 is tried only when step 25 was not current, so one closing ends at most one step.
void PnlExpMedicineLayer::onClose() {
    if (!HeroFigures::finishTutorialStep(kFeedingSteps[0])) {
        HeroFigures::finishTutorialStep(kFeedingSteps[1]);
    }
    removeFromParent();
}
