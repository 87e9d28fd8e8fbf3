/*
 * Turns the scene's placeholder nodes into skill buttons and battle slots, and draws them from the
 * learned map and the hero's battle words. setSkill has to come first, since it builds the buttons
 * that the update calls walk over. A touch and a selection made by the code both end in
 * onSelectSkill, which hands the button's tag to the delegate, so the tag of a button must hold
 * its skill's id. The learned map is borrowed by pointer and must stay alive as long as the page
 * draws from it.
 */
#include "Community/Skill/SkillPage.h"

#include "Community/Skill/SkillDelegate.h"
#include "Config/GameData.h"
#include "Controlls/KvSelectButton.h"
#include "Controlls/TouchPriorities.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Sprite.h"
#include "Player/HeroData.h"
#include "Player/UserData.h"
#include "ResourcesManager/EffectResource.h"

#include <vector>

using namespace engine;

namespace {

// A skill's id is the profession times this, plus the tag of its place: profession 2 and tag 3
// give 2003.
constexpr int kSkillIdFactor = 1000;
// A battle word packs id and level in decimal: 200307 is skill 2003 at level 7, so a level has two
// digits at most.
constexpr int kSkillCodeFactor = 100;
constexpr uint32_t kFocusEffect = 23;
constexpr float kFocusSeconds = 5;
constexpr float kCaptionSize = 18;
constexpr float kStateSize = 18;
constexpr float kStateBelow = 10;
const Color kCaptionColour{255, 250, 0};
const Point kCaptionAtFoot{0.5f, 0.2f};

// Without a hero the answer is 1, so that skill ids can still be formed.
int profession() {
    const HeroData* hero = UserData::sharedInstance()->getHero();
    return hero ? static_cast<int>(hero->getRoleId()) : 1;
}

} // namespace

SkillPage::SkillPage() : m_group(KvGroup::create()) {}

TouchLayer* SkillPage::loadLayer() {
    setPrority(priority::kScreen);
    return this;
}

KvSelectButton* SkillPage::buttonOver(Node* placeholder, int32_t tag) {
    // Copied before the removal, which may destroy the placeholder.
    const Point at = placeholder->getPosition();
    placeholder->removeFromParent();
    KvSelectButton* button =
        KvSelectButton::create("public/circle_bg.png", "public/btn_circle_sele.png", getPrority() - 1, false);
    if (!button) {
        return nullptr;
    }
    button->setPosition(at);
    button->setTag(tag);
    addChild(button);
    m_group->addBtn(button);
    return button;
}

void SkillPage::setSkill(const Learned* learned) {
    m_learned = learned;
    const int base = profession() * kSkillIdFactor;
    for (int32_t tag = layout().firstSkillTag; tag <= layout().lastSkillTag; ++tag) {
        if (Node* placeholder = getChildByTag(tag)) {
            buttonOver(placeholder, base + tag);
        } else {
            logBadAsset("the skill page", "it has no place for skill " + std::to_string(tag));
        }
    }
    // The slots join the group after the skills, so the default selection at the end falls on a
    // skill button when there is one. Their tag stays 0 until updateRoleSkill finds a skill for
    // them, and a missing placeholder leaves the slot null.
    for (size_t slot = 0; slot < m_slots.size(); ++slot) {
        if (Node* placeholder = getChildByTag(layout().slotTags[slot])) {
            m_slots[slot] = buttonOver(placeholder, 0);
        }
    }
    updateSkill();
    updateRoleSkill();
    m_group->setCallback({this, &SkillPage::onSelectSkill});
    if (!m_group->getButtons().empty()) {
        press(*m_group->getButtons().front());
    }
}

void SkillPage::press(KvSelectButton& button) {
    m_group->setSelectButton(&button);
    onSelectSkill(&button);
}

// Compares pointers, because a filled slot carries the same tag as the button of its skill.
bool SkillPage::isSlot(const KvSelectButton* button) const {
    return std::ranges::any_of(m_slots, [button](const auto& slot) { return slot.get() == button; });
}

void SkillPage::putCaption(KvBaseButton& button, int level) const {
    button.setLbl(format("Lv.%d", level).c_str(), "Arial-BoldMT", kCaptionSize,
                  layout().captionAtFoot ? 0 : layout().captionOffset);
    button.setLblColor(kCaptionColour);
    if (layout().captionAtFoot) {
        button.setLblPosition(kCaptionAtFoot.x, kCaptionAtFoot.y);
    }
}

void SkillPage::updateSkill() {
    const int level = UserData::sharedInstance()->getLV();
    for (const Retained<KvSelectButton>& button : m_group->getButtons()) {
        if (isSlot(button.get())) {
            continue;
        }
        const int id = button->getTag();
        // Taken off first on each pass: a redraw would otherwise stack a second label, and a skill
        // learned since the last pass has to lose both.
        button->removeChildByTag(kLockTag);
        button->removeChildByTag(kStateTag);
        const std::string icon = format("skillicon/skillicon_%d.png", id);
        // The empty iterator only fills the branch without a map; the test below looks at
        // m_learned first and so never compares it.
        const auto learned = m_learned ? m_learned->find(id) : Learned::const_iterator{};
        if (m_learned && learned != m_learned->end()) {
            button->setImage(icon.c_str(), 1);
            putCaption(*button, static_cast<int>(learned->second.level));
            continue;
        }
        button->setGayImage(icon.c_str(), 1);
        if (LabelTTF* old = button->getLbl()) {
            old->setString("");
        }
        const SkillConf_t* skill = GameData::getSkillConf(static_cast<unsigned>(id));
        if (!skill) {
            continue;
        }
        LabelTTF* state = nullptr;
        // The hero's level is tested before the other conditions: with an unlock level of 20, a
        // hero at 19 sees the lock, and one at 20 sees whether the skill can be activated.
        if (level < skill->unlockLevel) {
            button->addImage("public/public_lock.png", 2, kLockTag);
            state = LabelTTF::create(format("%d级开启", skill->unlockLevel), "Arial-BoldMT", kStateSize);
            state->setColor(kRed);
        } else if (GameData::isEnableUnlockSkill(static_cast<unsigned>(id), m_learned)) {
            state = LabelTTF::create("可激活", "Arial-BoldMT", kStateSize);
            state->setColor(kGreen);
        } else {
            state = LabelTTF::create("不可激活", "Arial-BoldMT", kStateSize);
            state->setColor(kRed);
        }
        state->setPosition(button->getContentSize().width / 2, -kStateBelow);
        button->addChild(state, 3, kStateTag);
    }
}

void SkillPage::updateRoleSkill() {
    const auto& words = UserData::sharedInstance()->battleSkills;
    for (size_t i = 0; i < m_slots.size(); ++i) {
        KvSelectButton* slot = m_slots[i].get();
        if (!slot) {
            continue;
        }
        const auto word = static_cast<int>(words[i]);
        // Noted before the slot changes, to decide below whether the screen must be told again
        // what is selected.
        const bool wasSelected = m_group->getSelectBtn() == slot;
        if (word != 0) {
            slot->setEnable(true);
            slot->setImage(format("skillicon/skillicon_%d.png", word / kSkillCodeFactor).c_str(), 1);
            slot->setTag(word / kSkillCodeFactor);
            putCaption(*slot, word % kSkillCodeFactor);
            if (wasSelected && layout().reselectFilledSlot) {
                press(*slot);
            }
            continue;
        }
        if (layout().turnOffEmptySlot) {
            slot->unselet();
        }
        // Icon and caption go together with the other children. A disabled slot should not stay
        // selected, so the selection moves to the group's first button.
        slot->removeAllChildren();
        slot->setEnable(false);
        if (wasSelected && !m_group->getButtons().empty()) {
            press(*m_group->getButtons().front());
        }
    }
}

void SkillPage::setSkillFocus(int skillId) {
    // Stops at the first match. Skill buttons were added before the slots, so an equipped skill
    // lights up on its own button.
    for (const Retained<KvSelectButton>& button : m_group->getButtons()) {
        if (button->getTag() != skillId) {
            continue;
        }
        press(*button);
        if (Sprite* glow = EffectResource::sharedInstance()->spriteWithEffect(kFocusEffect, kFocusSeconds, true)) {
            glow->setPosition(button->getContentSize().center());
            // A second focus within the glow's five seconds replaces it instead of laying another
            // on top.
            button->removeChildByTag(kFocusTag);
            button->addChild(glow, 4, kFocusTag);
        }
        return;
    }
}

void SkillPage::onSelectSkill(Node* button) {
    if (m_delegate && button) {
        m_delegate->selectIndex(button->getTag());
    }
}
