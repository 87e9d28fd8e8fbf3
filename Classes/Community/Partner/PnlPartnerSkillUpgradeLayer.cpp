/*
 * Feeds free skills to one partner skill and previews the result before anything is sent. setSkill
 * fills the panel and builds the grid of candidates; a toggle adds or removes an instance id in
 * m_fodder, from which the expected experience, the level label and the preview bar are worked
 * out. onPour only sends the request; the records change in upgradeComplete when the reply
 * arrives, and the panel is then filled again. onToggle reads the shown level back from the
 * label's text, so the form LV.%d must be kept wherever that label is written.
 */
#include "Community/Partner/PnlPartnerSkillUpgradeLayer.h"

#include "Community/Partner/PnlPartnerInfoLayer.h"
#include "Config/GameData.h"
#include "Controlls/KvContainLayer.h"
#include "Controlls/KvListScrollView.h"
#include "Controlls/KvToggleButton.h"
#include "Controlls/PnlUtils.h"
#include "Engine/Actions/Composite.h"
#include "Engine/Actions/Instant.h"
#include "Engine/Actions/Interval.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Values.h"
#include "Engine/Scene/ProgressTimer.h"
#include "Global.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/Messages/PartnerMessages.h"
#include "Player/PartnerData.h"
#include "Player/PartnerSkill.h"
#include "Player/PartnersData.h"
#include "Player/UserData.h"
#include "QualityColors.h"

#include <algorithm>
#include <cstdio>

using namespace engine;

namespace {

constexpr int kLayerPriority = -30;
constexpr int kControlPriority = -31;
constexpr int kGridPriority = -33;
constexpr float kSlotStep = 110;
constexpr float kPageWidth = 340;
constexpr float kGridTop = 10;
constexpr int kColumns = 3;
const Point kPageDots{630, 105};
const Point kMark{60, 20};
constexpr float kIconScale = 0.9f;
constexpr float kSmallText = 16;
const Color kLevelColour{242, 190, 106};
const Color kBlinkColour{255, 0, 0};
constexpr float kBlinkSeconds = 1.0f;
constexpr uint32_t kBlinks = 3;
constexpr int kLevelZ = 2;
// Marks the running blink on the level label, so that onToggle can find it and does not start a
// second one.
constexpr int32_t kBlinkActionTag = 77;

const PartnerSkillConf_t* confOf(const PartnerSkill& skill) {
    return GameData::getPartnerSkillConf(static_cast<unsigned>(skill.skillId));
}

// Takes the experience apart from the record, so that an expected total can be looked up without
// changing the skill. A negative total counts as 0, since the cast to unsigned would turn it into
// a huge number.
int levelOf(const PartnerSkill& skill, int exp) {
    return static_cast<int>(GameData::getPartnerSkillLvByExp(static_cast<unsigned>(skill.skillId),
                                                             static_cast<unsigned>(std::max(exp, 0))));
}

int levelStart(const PartnerSkill& skill, int level) {
    return static_cast<int>(
        GameData::getPartnerSkillExpByLv(static_cast<unsigned>(skill.skillId), static_cast<unsigned>(level)));
}

} // namespace

PnlPartnerSkillUpgradeLayer::PnlPartnerSkillUpgradeLayer() {
    observe(note::PARTNER_SKILLUPGRADE_NOTE, &PnlPartnerSkillUpgradeLayer::upgradeComplete);
}

// Stands here because the header only forward-declares the types its smart pointers hold, while
// this file includes them.
PnlPartnerSkillUpgradeLayer::~PnlPartnerSkillUpgradeLayer() = default;

// The factor is 1 at level 1 and grows by a quarter with each level. With addHurt 100, level 1
// gives 100, level 2 gives 156 (156.25 cut) and level 10 gives 1056 (3.25 squared is 10.5625).
int PnlPartnerSkillUpgradeLayer::damageAt(int addHurt, int level) {
    const double factor = 0.75 + 0.25 * level;
    return static_cast<int>(addHurt * factor * factor);
}

// An exp of 150 between 100 and 300 gives 50 * 100 / 200 = 25. The result is not clamped: an exp
// of 350 there gives 125. The early return also keeps the divisor above zero.
int PnlPartnerSkillUpgradeLayer::levelPercent(int exp, int start, int nextStart) {
    if (nextStart <= start) {
        return 100;
    }
    return (exp - start) * 100 / (nextStart - start);
}

// Slots fill from left to right and then downwards, nine to a page. Index 0 lands at (55, 285) and
// index 8 at (275, 65); index 10 is column 1 of row 0 on page 1, so x is 1.5 * 110 + 340 = 505 and
// y is 285.
Point PnlPartnerSkillUpgradeLayer::slotOf(int index) {
    const int page = index / kSlotsPerPage;
    const int k = index % kSlotsPerPage;
    const int column = k % kColumns;
    const int row = k / kColumns;
    return {(static_cast<float>(column) + 0.5f) * kSlotStep + kPageWidth * static_cast<float>(page),
            (2.5f - static_cast<float>(row)) * kSlotStep + kGridTop};
}

TouchLayer* PnlPartnerSkillUpgradeLayer::loadLayer() {
    m_equipped->setVisible(false);
    setPrority(kLayerPriority);
    for (Button* button : {m_cancel.get(), m_pour.get(), m_close.get()}) {
        button->setTouchPriority(kControlPriority);
    }
    m_exp = PnlUtils::createProcess(m_expSlot);
    m_nextExp = PnlUtils::createProcess(m_nextExpSlot);
    m_grid = PnlUtils::createListScrollView(kGridPriority, m_frame->getChildByTag(kGridArea));
    return this;
}

void PnlPartnerSkillUpgradeLayer::onEnter() {
    Panel::onEnter();
    if (Node* parent = m_frame->getParent()) {
        m_frame->setPosition(parent->convertToNodeSpace(Global::_ui_middle));
    }
}

// Runs again after an upgrade, so it must replace what an earlier run left behind. For an unknown
// id, or a skill without a config row, it logs and leaves the display as it was.
void PnlPartnerSkillUpgradeLayer::setSkill(int instanceId) {
    m_instanceId = instanceId;
    const PartnerSkill* skill = PartnersData::sharedInstance()->getPartnerSkillByID(instanceId);
    const PartnerSkillConf_t* row = skill ? confOf(*skill) : nullptr;
    if (!skill || !row) {
        engine::log("partner skill %d is not the player's", instanceId);
        return;
    }
    m_name->setString(row->name);
    // The frame and the icon are added as children below, so those of the previous run have to go
    // first.
    m_picture->removeAllChildren();
    Sprite* frame = Sprite::create(format("public/public_frame_%d.png", row->quarty));
    frame->setAnchorPoint({0, 0});
    m_picture->addChild(frame);
    Sprite* icon = Sprite::create(format("skillicon/skillicon_%d.png", skill->skillId));
    icon->setPosition(m_picture->getContentSize().width / 2, m_picture->getContentSize().height / 2);
    m_picture->addChild(icon);
    const int level = levelOf(*skill, skill->exp);
    m_level->setString(format("LV.%d", level));
    m_currentDesc->setString(format("技能攻击增加%d伤害", damageAt(row->addHurt, level)));
    // At the top level there is no next level to describe, so its block is hidden and its text is
    // left alone.
    m_next->setVisible(level < kTopLevel);
    if (level < kTopLevel) {
        m_nextDesc->setString(format("技能攻击增加%d伤害", damageAt(row->addHurt, level + 1)));
    }
    // Kept for onToggle, which compares the preview with it to decide which bar goes on top.
    m_currentPercent = levelPercent(skill->exp, levelStart(*skill, level), levelStart(*skill, level + 1));
    if (ProgressTimer* bar = m_exp.get()) {
        bar->setPercentage(static_cast<float>(m_currentPercent));
    }
    showPreview(false);
    // An ownerId of 0 means that nobody wears the skill. In that case, or when the owner has no
    // config row, the caption is hidden and the name is emptied.
    const PartnerConf_t* owner = skill->ownerId != 0 ? GameData::getPartnerConf(skill->ownerId) : nullptr;
    m_equipped->setVisible(owner != nullptr);
    m_owner->setString(owner ? owner->name : "");
    if (owner) {
        m_owner->setColor(qualityColor(owner->quarty));
    }
    createSkills();
}

void PnlPartnerSkillUpgradeLayer::showPreview(bool shown) {
    if (ProgressTimer* bar = m_nextExp.get()) {
        bar->setVisible(shown);
    }
}

void PnlPartnerSkillUpgradeLayer::createSkills() {
    KvListScrollView* grid = m_grid.get();
    if (!grid) {
        return;
    }
    // onCancel walks this list, so it must hold only the toggles of the grid that is now being
    // built.
    m_toggles.clear();
    Array* candidates = PartnersData::sharedInstance()->getAUnloadPartnerSkill(m_instanceId);
    const int count = static_cast<int>(candidates->size());
    // Rounds up, with one page as the least: 0 skills give 1 page, 9 give 17 / 9 = 1 and 10 give
    // 18 / 9 = 2.
    const int pages = std::max(1, (count + kSlotsPerPage - 1) / kSlotsPerPage);
    KvContainLayer* container = KvContainLayer::create(kGridPriority);
    // createGrid empties the container first, so it must run before the toggles are added.
    createGrid(pages, container);
    for (int i = 0; i < count; ++i) {
        const PartnerSkill* skill = candidates->at<PartnerSkill>(static_cast<size_t>(i));
        const PartnerSkillConf_t* row = skill ? confOf(*skill) : nullptr;
        // A skill without a config row is left out. Since the position comes from i, its slot
        // stays empty and the later ones do not move up.
        if (!row) {
            continue;
        }
        KvToggleButton* toggle = KvToggleButton::create(format("public/public_frame_%d.png", row->quarty).c_str(),
                                                        "PnlPartnerResource/ticket_red.png", kControlPriority);
        if (!toggle) {
            continue;
        }
        toggle->setMarkPosition(kMark);
        toggle->setImage(format("skillicon/skillicon_%d.png", skill->skillId).c_str(), 1, kIconScale, 0.5f, 0.5f);
        const Size size = toggle->getContentSize();
        Sprite* shade = Sprite::create("public/public_label_shade.png");
        LabelTTF* level = LabelTTF::create(format("LV.%d", levelOf(*skill, skill->exp)), "Arial-BoldMT", kSmallText);
        level->setColor(kLevelColour);
        level->setAnchorPoint({0.5f, 1});
        level->setPosition(size.width / 2, size.height - 3);
        // The label hangs from its top edge, so its centre, where the shade belongs, lies half its
        // height lower.
        shade->setPosition(level->getPosition() - Point(0, level->getContentSize().height / 2));
        toggle->addChild(shade, kLevelZ - 1);
        toggle->addChild(level, kLevelZ);
        toggle->setLbl(row->name.c_str(), "Arial-BoldMT", kSmallText, 0);
        if (LabelTTF* caption = toggle->getLbl()) {
            caption->setAnchorPoint({0.5f, 1});
        }
        toggle->setLblPosition(0.5f, 0);
        // onToggle takes the id for m_fodder from this tag.
        toggle->setTag(skill->instanceId);
        toggle->setName(format("BtnFodder%d", i + 1));
        toggle->setEndCallback({this, &PnlPartnerSkillUpgradeLayer::onToggle});
        toggle->setPosition(slotOf(i));
        container->addChild(toggle);
        m_toggles.emplace_back(toggle);
    }
    grid->setPageNum(pages);
    // Two pages make the container 680 wide. slotOf shifts each page by the same kPageWidth, so
    // the two must stay in step.
    container->setContentSize({kPageWidth * static_cast<float>(pages), kPageWidth});
    grid->setContainer(container);
    grid->setScrollPage(kPageDots, nullptr);
}

void PnlPartnerSkillUpgradeLayer::createGrid(int pages, Node* container) {
    container->removeAllChildren();
    for (int i = 0; i < pages * kSlotsPerPage; ++i) {
        Sprite* slot = Sprite::create("public/public_bag_frame.png");
        slot->setPosition(slotOf(i));
        container->addChild(slot);
    }
}

// Each fodder skill is worth its level times its addHurt; its own experience counts only through
// that level. Starting from 100, one fodder of level 3 with addHurt 20 gives 100 + 3 * 20 = 160.
// An id that no longer leads to a skill adds nothing.
int PnlPartnerSkillUpgradeLayer::getExpectExp(int exp) const {
    int expected = exp;
    for (const int id : m_fodder) {
        const PartnerSkill* fodder = PartnersData::sharedInstance()->getPartnerSkillByID(id);
        const PartnerSkillConf_t* row = fodder ? confOf(*fodder) : nullptr;
        if (row) {
            expected += levelOf(*fodder, fodder->exp) * row->addHurt;
        }
    }
    return expected;
}

void PnlPartnerSkillUpgradeLayer::onToggle(Node* node) {
    auto* toggle = dynamic_cast<KvToggleButton*>(node);
    const PartnerSkill* skill = PartnersData::sharedInstance()->getPartnerSkillByID(m_instanceId);
    if (!toggle || !skill) {
        return;
    }
    const int id = toggle->getTag();
    const auto chosen = std::ranges::find(m_fodder, id);
    // Adds only an absent id and removes only a present one, so no id stands twice and a repeated
    // callback in the same state changes nothing.
    if (toggle->getTurnOn() && chosen == m_fodder.end()) {
        m_fodder.push_back(id);
    } else if (!toggle->getTurnOn() && chosen != m_fodder.end()) {
        m_fodder.erase(chosen);
    }
    // With nothing chosen there is no gain to preview: the label falls back to the skill's own
    // level and the bar is hidden.
    if (m_fodder.empty()) {
        updateLv();
        showPreview(false);
        return;
    }
    const int expected = getExpectExp(skill->exp);
    const int level = std::min(levelOf(*skill, expected), kTopLevel);
    int shown = 0;
    std::sscanf(m_level->getString().c_str(), "LV.%d", &shown);
    // Blinks only when the expected level differs from the one on the label. While a blink runs no
    // second one starts; its closing call works the level out anew, so toggles made in the
    // meantime are counted.
    if (level != shown && !m_level->getActionByTag(kBlinkActionTag)) {
        m_level->setColor(kBlinkColour);
        Action* blink = Sequence::create({Blink::create(kBlinkSeconds, kBlinks),
                                          CallFunc::create({this, &PnlPartnerSkillUpgradeLayer::updateLvAfterBlink})});
        blink->setTag(kBlinkActionTag);
        m_level->runAction(blink);
    }
    // Measured inside the expected level, so after a level gain it can be smaller than the current
    // bar's share.
    const int percent = levelPercent(expected, levelStart(*skill, level), levelStart(*skill, level + 1));
    if (ProgressTimer* bar = m_nextExp.get()) {
        bar->setPercentage(static_cast<float>(std::clamp(percent, 0, 100)));
        bar->setVisible(true);
        // The shorter bar is drawn over the longer one.
        const bool longer = percent > m_currentPercent;
        if (Node* parent = bar->getParent()) {
            // With 40 percent now and 70 expected, the preview goes below at 1 and the current bar
            // above it at 2, so both ends can be seen. With 20 expected after a level gain the
            // order turns round.
            parent->reorderChild(bar, longer ? 1 : 2);
            if (ProgressTimer* current = m_exp.get()) {
                parent->reorderChild(current, longer ? 2 : 1);
            }
        }
    }
}

void PnlPartnerSkillUpgradeLayer::updateLvAfterBlink([[maybe_unused]] Node* label) {
    updateLv();
}

// Shows the level expected with the chosen fodder; with m_fodder empty that is the skill's own
// level.
void PnlPartnerSkillUpgradeLayer::updateLv() {
    const PartnerSkill* skill = PartnersData::sharedInstance()->getPartnerSkillByID(m_instanceId);
    if (!skill) {
        return;
    }
    m_level->setColor(kLevelColour);
    m_level->setString(format("LV.%d", std::min(levelOf(*skill, getExpectExp(skill->exp)), kTopLevel)));
}

void PnlPartnerSkillUpgradeLayer::onCancel([[maybe_unused]] Node* sender) {
    for (const Retained<KvToggleButton>& toggle : m_toggles) {
        toggle->setselect(false);
    }
    // Must be emptied before updateLv, which would otherwise still count the fodder.
    m_fodder.clear();
    updateLv();
    showPreview(false);
}

void PnlPartnerSkillUpgradeLayer::onPour([[maybe_unused]] Node* sender) {
    const PartnerSkill* skill = PartnersData::sharedInstance()->getPartnerSkillByID(m_instanceId);
    if (m_fodder.empty() || !skill) {
        return;
    }
    // Sends a copy, because upgradeComplete still needs m_fodder to remove the skills that were
    // used up.
    std::vector<uint32_t> fodder(m_fodder.begin(), m_fodder.end());
    OnlineManager::sharedManager()->userUpgradePartnerSkill(static_cast<uint32_t>(skill->instanceId),
                                                            static_cast<uint32_t>(skill->skillId), fodder);
}

void PnlPartnerSkillUpgradeLayer::upgradeComplete(Object* payload) {
    // The cast gives null for a null payload too, so a notification without this reply changes
    // nothing.
    const auto* delivered = dynamic_cast<NotificeObject*>(payload);
    const auto* reply = delivered ? delivered->message<cli_user_upgrade_partner_skill_out>() : nullptr;
    if (!reply) {
        return;
    }
    const partner_skill_t& upgraded = reply->skill;
    // A worn skill is held in two places, the partner's equippedSkill and the player's skill list;
    // both are brought up to date.
    for (auto& [seat, partner] : UserData::sharedInstance()->battlePartners()) {
        if (partner->equippedSkill.instance_id == upgraded.instance_id) {
            partner->equippedSkill = upgraded;
        }
    }
    PartnersData* skills = PartnersData::sharedInstance();
    if (PartnerSkill* record = skills->getPartnerSkillByID(static_cast<int>(upgraded.instance_id))) {
        record->skillId = static_cast<int32_t>(upgraded.skill_id);
        record->exp = static_cast<int32_t>(upgraded.exp);
        record->ownerId = static_cast<int32_t>(upgraded.owner_id);
    }
    // The used skills have to be gone before the grid is built again, or they would be offered
    // once more.
    for (const int id : m_fodder) {
        skills->removeSkill(id);
    }
    m_fodder.clear();
    createSkills();
    if (m_delegate) {
        m_delegate->refresh();
    }
    // Reads the new experience from the record updated above and redraws the level, the damage and
    // the bar.
    setSkill(m_instanceId);
}

void PnlPartnerSkillUpgradeLayer::onClose([[maybe_unused]] Node* sender) {
    removeFromParent();
}
