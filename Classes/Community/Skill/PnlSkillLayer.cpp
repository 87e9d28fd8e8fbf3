/*
 * Runs the skill screen: two tabs of skills, the details of the selected one, and the buttons that
 * learn, upgrade, equip or remove it. The server's list fills m_learned, which the shown page
 * reads through a pointer, and only then is a page built. Buttons check the conditions and send
 * requests; the displayed state changes when the notifications come back, through skillChange and
 * skillLoadComplete, which both redraw by calling selectIndex. The screen also serves as the
 * tutorial's delegate while it is open and points at its own buttons for two of the steps.
 */
#include "Community/Skill/PnlSkillLayer.h"

#include "Community/Skill/PnlAttackSkillLayer.h"
#include "Community/Skill/PnlBuffSkillLayer.h"
#include "Config/GameData.h"
#include "Config/TutorialConfig.h"
#include "Controlls/KvSelectButton.h"
#include "Controlls/KvTopLayer.h"
#include "Controlls/PnlGetGuideLayer.h"
#include "Controlls/TouchPriorities.h"
#include "Engine/Core/Values.h"
#include "Global.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/Messages/GrowthMessages.h"
#include "Notifications.h"
#include "Player/HeroData.h"
#include "Player/UserData.h"
#include "ResourcesManager/EffectResource.h"
#include "Tutorial/KvTutorialLayer.h"
#include "Tutorial/TutorialManager.h"
#include "Tutorial/TutorialSteps.h"

using namespace engine;

namespace {

// The rest of a skill id by this number is its place in the set: 1003 % 1000 = 3. Places up to
// kLastBattleSkill are battle skills, higher ones are passive.
constexpr int kSkillIdFactor = 1000;
// A battle slot stores skill and level in one number, id * 100 + level: skill 1003 at level 5 is
// 100305. Dividing by 100 gives the id back, which holds for levels below 100.
constexpr int kSkillCodeFactor = 100;
constexpr int kLastBattleSkill = 7;
// Sent in place of a slot number to take a skill out. Real slots therefore count from 1.
constexpr int kUnload = 0;
/// A tutorial step that the screen shows: the configuration's type of a screen's own steps.
constexpr int kScreenStep = 1;
// The sub-steps of this step are upgrade, equip and close, in that order. The second skill step
// has only upgrade and close.
constexpr int kSkillStep = 4;
constexpr int kSecondSkillStep = 22;
constexpr float kTabCaptionSize = 20;
constexpr float kSecondTabX = 150;
constexpr float kFirstTabX = -10;
// Two visible buttons stand left and right; a single one stands in the middle.
const Point kLeftButton{80, 30};
const Point kMiddleButton{145, 30};
const Point kRightButton{210, 30};
const Point kTitleAt{65, -10};
const Point kDescAt{0, -30};
const Size kDescBox{220, 60};
const Point kHintAt{40, -40};

} // namespace

// The tab group exists before loadLayer runs, since the tabs are added to it there.
PnlSkillLayer::PnlSkillLayer() : m_tabGroup(KvGroup::create()) {
    uiId = kUiSkill;
    m_tabGroup->setCallback({this, &PnlSkillLayer::onSelectType});
    observe(note::GETSKILLCOMPLETE_NOTE, &PnlSkillLayer::getSkillComplete);
    observe(note::SKILLCHANGE_NOTE, &PnlSkillLayer::skillChange);
    observe(note::SKILLLOADCOMPLETE_NOTE, &PnlSkillLayer::skillLoadComplete);
}

PnlSkillLayer::~PnlSkillLayer() {
    // The town takes the tutorial back while this screen is still whole.
    if (TutorialManager* driver = TutorialManager::existingInstance(); driver && driver->getDelegate() == this) {
        driver->setDelegate(nullptr);
    }
}

// For example, 1007 gives 7 and is a battle skill, while 1008 gives 8 and is passive.
bool PnlSkillLayer::isPassive(int skillId) {
    return skillId % kSkillIdFactor > kLastBattleSkill;
}

// Returns the slot counted from 1, or 0 when all are taken: {100305, 0, 0} gives 2.
int PnlSkillLayer::firstFreeSlot(const std::array<uint32_t, 3>& words) {
    for (size_t i = 0; i < words.size(); ++i) {
        if (words[i] == 0) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

TouchLayer* PnlSkillLayer::loadLayer() {
    m_bg->setPosition(Global::_ui_middle);
    // Must come before the tabs are created, as each takes its touch priority from this one, less
    // 1.
    setPrority(priority::kScreen);
    for (const auto& [tag, caption, x] :
         {std::tuple{kActivePage, "主动", kFirstTabX}, std::tuple{kPassivePage, "被动", kSecondTabX}}) {
        KvSelectButton* tab = KvSelectButton::create("public/public_btn_menu.png", "public/public_btn_menu_sele.png",
                                                     getPrority() - 1, true);
        if (!tab) {
            // A tab that could not be created is left out. Later code therefore tests both tab
            // pointers before it uses them.
            continue;
        }
        tab->setLbl(caption, "Arial-BoldMT", kTabCaptionSize, 0);
        tab->setTag(tag);
        tab->setAnchorPoint({0, 0.5f});
        tab->setPosition(x, 0);
        m_tabs->addChild(tab);
        m_tabGroup->addBtn(tab);
        (tag == kActivePage ? m_activeTab : m_passiveTab) = tab;
    }
    if (m_activeTab) {
        m_activeTab->selet();
    }
    setSource();
    // No page is shown by this method itself; getSkillComplete builds it when the list arrives.
    OnlineManager::sharedManager()->userGetSkillToOnline(UserData::sharedInstance()->roleId);
    return this;
}

void PnlSkillLayer::setSource() {
    const UserData* user = UserData::sharedInstance();
    m_silver->setString(UserData::getShortNum(user->getyxb()));
    m_power->setString(UserData::getShortNum(user->getPower()));
}

// Only notes the wish. getSkillComplete reads the page when the list arrives, so this has to be
// called before that; the focus goes to the next page that showPage builds.
void PnlSkillLayer::showTab(int page, int focus) {
    m_page = page;
    m_focus = focus;
}

void PnlSkillLayer::getSkillComplete(Object* reply) {
    const auto* note = dynamic_cast<NotificeObject*>(reply);
    const auto* list = note ? note->message<cli_user_get_skill_out>() : nullptr;
    if (!list) {
        return;
    }
    // The map is emptied and refilled in place because the shown page holds a pointer to it.
    m_learned.clear();
    for (const user_skill_t& skill : list->skills) {
        // A repeated id keeps its first entry.
        m_learned.try_emplace(static_cast<int>(skill.skill_id), skill);
    }
    const bool active = m_page == kActivePage;
    if (m_activeTab && m_passiveTab) {
        m_tabGroup->setSelectButton(active ? m_activeTab.get() : m_passiveTab.get());
    }
    active ? showAttackSkillLayer() : showBuffSkillLayer();
    // The tutorial gets this screen only now that the skills are known: before the list,
    // learnedLevel would report every skill as unlearned and the hints would be chosen wrongly.
    if (TutorialManager* driver = TutorialManager::existingInstance()) {
        driver->setDelegate(this);
    }
}

// Shows one page and removes the other, so at most one of the two is attached. Asking for the page
// that is already up changes nothing, so a repeated call does not rebuild it.
template <class Page>
void PnlSkillLayer::showPage(int32_t tag, int32_t otherTag) {
    if (m_pages->getChildByTag(tag)) {
        return;
    }
    m_pages->removeChildByTag(otherTag);
    Page* page = Page::open(this);
    if (!page) {
        return;
    }
    page->setTag(tag);
    page->setDelegate(this);
    m_pages->addChild(page);
    // The page gets the address of m_learned, not a copy, so later level changes reach it without
    // another call; it only needs telling to redraw.
    page->setSkill(&m_learned);
    // A focus of -1 means none. It is used once and cleared, so later tab changes do not jump back
    // to that skill.
    if (m_focus >= 0) {
        page->setSkillFocus(m_focus);
        m_focus = -1;
    }
}

void PnlSkillLayer::showAttackSkillLayer() {
    showPage<PnlAttackSkillLayer>(kActivePageTag, kPassivePageTag);
}

void PnlSkillLayer::showBuffSkillLayer() {
    showPage<PnlBuffSkillLayer>(kPassivePageTag, kActivePageTag);
}

// Gives null while neither page is up, as before the first list arrives; callers test for that.
SkillPage* PnlSkillLayer::shownPage() const {
    Node* page = m_pages->getChildByTag(kActivePageTag);
    return dynamic_cast<SkillPage*>(page ? page : m_pages->getChildByTag(kPassivePageTag));
}

void PnlSkillLayer::onSelectType(Node* tab) {
    // The old selection belongs to the other page. It is cleared before the page is built, so a
    // selection made during the building is not lost; until there is one, onUpgrade asks for a
    // skill.
    m_selected = 0;
    // A null tab counts as the passive one. The tutorial's tip is visible only on the active page.
    const bool active = tab && tab->getTag() == kActivePage;
    active ? showAttackSkillLayer() : showBuffSkillLayer();
    KvTutorialLayer::getInstance()->setControlTipVisible(active);
}

// Level 0 stands for a skill not yet learned, so the next level is always this plus 1, and
// learning is simply the step to level 1.
int PnlSkillLayer::learnedLevel(int skillId) const {
    const auto found = m_learned.find(skillId);
    return found == m_learned.end() ? 0 : static_cast<int>(found->second.level);
}

bool PnlSkillLayer::isEquipped(int skillId) const {
    const auto& words = UserData::sharedInstance()->battleSkills;
    // An empty slot is 0, and 0 / 100 = 0 would match skill id 0, so that id is ruled out first.
    return skillId != 0 && std::ranges::any_of(words, [skillId](uint32_t word) {
               return static_cast<int>(word) / kSkillCodeFactor == skillId;
           });
}

void PnlSkillLayer::setUpgradeTitle(const char* title) {
    m_upgrade->setTitleForState(title, Button::State::Normal);
    m_upgrade->setTitleForState(title, Button::State::Highlighted);
}

void PnlSkillLayer::skillDesc(const SkillLevel_t& row, bool passive) {
    // The area is emptied of both its own text and its children, or descriptions of skills viewed
    // earlier would pile up.
    m_effect->setString("");
    m_effect->removeAllChildren();
    LabelTTF* title = LabelTTF::create(passive ? "心法" : "武学攻击", "Arial-BoldMT", 20);
    title->setAnchorPoint({0, 0.5f});
    title->setPosition(kTitleAt);
    m_effect->addChild(title);
    LabelTTF* desc = LabelTTF::create(row.desc, "Arial-BoldMT", 16, kDescBox, TextAlignment::Left);
    desc->setAnchorPoint({0, 1});
    desc->setPosition(kDescAt);
    m_effect->addChild(desc);
}

// Redraws the whole detail area for one skill from the learned levels, the player's level, the
// balances and the battle slots. It sends nothing, so it can be called again whenever one of these
// changes. The button states are set in two passes: first by learned or not, then by whether a
// next level exists, and the second pass overrides the first.
void PnlSkillLayer::selectIndex(int skillId) {
    m_selected = skillId;
    const SkillConf_t* skill = GameData::getSkillConf(static_cast<unsigned>(skillId));
    const bool passive = isPassive(skillId);
    m_name->setString(skill ? skill->name : std::string());
    m_detail->setVisible(true);
    m_picture->removeAllChildren();
    for (const std::string& picture : {std::string("public/circle_bg.png"), std::string("public/btn_circle_sele.png"),
                                       format("skillicon/skillicon_%d.png", skillId)}) {
        m_picture->addChild(Sprite::create(picture));
    }
    m_upLoad->setPosition(kLeftButton);
    // The label for a finished skill is a child of the detail area and would otherwise stay for
    // the next skill.
    m_detail->removeChildByTag(kMaxedTag);

    const int held = learnedLevel(skillId);
    const bool learned = held > 0;
    // A skill not yet learned previews level 1. With level 3 held, the text describes level 3
    // while the costs below are those of level 4.
    const int shown = learned ? held : 1;
    const int next = held + 1;
    if (learned) {
        m_level->setString(format("LV.%d", held));
    }
    if (const SkillLevel_t* row =
            GameData::getSkillConf(static_cast<unsigned>(skillId), static_cast<unsigned>(shown))) {
        m_energy->setString(std::to_string(row->costEnergy));
        skillDesc(*row, passive);
    }

    const int level = UserData::sharedInstance()->getLV();
    if (!learned) {
        // Learning needs both the player's level and the prerequisites. The level is checked
        // first, so the hint names the level when both are lacking.
        const bool open = skill && level >= skill->unlockLevel;
        if (open && GameData::isEnableUnlockSkill(static_cast<unsigned>(skillId), &m_learned)) {
            m_upgrade->setVisible(true);
            m_upLoad->setVisible(false);
            m_upPanel->setVisible(true);
            setUpgradeTitle("激活");
            m_upgrade->setPosition(kMiddleButton);
        } else {
            const std::string hint =
                !open ? format("开启所需等级：lv%d", skill ? skill->unlockLevel : 0) : std::string("前置技能满级开启");
            LabelTTF* label = LabelTTF::create(hint, "Arial-BoldMT", 18);
            label->setColor(kRed);
            label->setAnchorPoint({0, 1});
            label->setPosition(kHintAt);
            m_picture->addChild(label);
            m_upgrade->setVisible(false);
            m_upLoad->setVisible(false);
        }
        // The level text is written only for learned skills, so the panel is hidden here rather
        // than left with another skill's number.
        m_info->setVisible(false);
    } else {
        m_info->setVisible(true);
        m_upLoad->setVisible(true);
        m_upgrade->setVisible(true);
        m_upPanel->setVisible(true);
        setUpgradeTitle("升级");
        m_upgrade->setPosition(kRightButton);
        m_upLoad->setTitleForState(isEquipped(skillId) ? "卸下" : "装备", Button::State::Normal);
        if (passive) {
            // Lasting skills are never put into a battle slot.
            m_upgrade->setPosition(kMiddleButton);
            m_upLoad->setVisible(false);
        }
    }

    const int cap = passive ? kTopPassiveShown : kTopLevel;
    const SkillLevel_t* nextRow =
        next <= cap ? GameData::getSkillConf(static_cast<unsigned>(skillId), static_cast<unsigned>(next)) : nullptr;
    // A skill is finished at the cap, or earlier when the table has no next row; a row whose level
    // is 0 counts as missing. At the cap itself, next is one above it and this branch is taken.
    if (next > cap || !nextRow || nextRow->skillLevel == 0) {
        m_costPower->setString("0");
        m_costPower->setColor(kWhite);
        m_costSilver->setString("0");
        m_costSilver->setColor(kWhite);
        m_upgrade->setVisible(false);
        m_upPanel->setVisible(false);
        // With the upgrade button gone, the equip button moves to the middle. Whether it is
        // visible was settled above and is not changed.
        m_upLoad->setPosition(kMiddleButton);
        LabelTTF* maxed = LabelTTF::create("已满级!", "Arial-BoldMT", 20);
        maxed->setColor(kYellow);
        maxed->setPosition(m_costSilver->getPosition());
        m_detail->addChild(maxed, 1, kMaxedTag);
    } else {
        const UserData* user = UserData::sharedInstance();
        m_costPower->setString(std::to_string(nextRow->costPower));
        m_costPower->setColor(static_cast<int64_t>(user->getPower()) < nextRow->costPower ? kRed : kWhite);
        m_costSilver->setString(std::to_string(nextRow->costYXB));
        m_costSilver->setColor(static_cast<int64_t>(user->getyxb()) < nextRow->costYXB ? kRed : kWhite);
        // Only captions and positions are set here, not visibility, so a locked skill's upgrade
        // button stays hidden.
        if (next == 1) {
            setUpgradeTitle("激活");
            m_upgrade->setPosition(kMiddleButton);
        } else {
            setUpgradeTitle("升级");
            m_upgrade->setPosition(passive ? kMiddleButton : kRightButton);
        }
        m_upLoad->setPosition(kLeftButton);
    }
    // Passive skills take no energy display, since only battle skills are used from a slot.
    m_skillCost->setVisible(!passive);
    m_energy->setVisible(!passive);
}

// Handles both learning and upgrading: a skill not held asks for level 1, one held at level 3 asks
// for level 4. The conditions are tested in the order prerequisites, top level, silver, internal
// force, and the first that fails gives its message and ends the call.
void PnlSkillLayer::onUpgrade([[maybe_unused]] Node* sender) {
    if (m_selected == 0) {
        KvTopLayer::getInstance()->ShowTip("请选择技能");
        return;
    }
    if (tutorial_steps::isCurrent(kSkillStep, 1) || tutorial_steps::isCurrent(kSecondSkillStep, 1)) {
        tutorial_steps::confirm();
    }
    if (const SkillConf_t* skill = GameData::getSkillConf(static_cast<unsigned>(m_selected))) {
        for (const unsigned prerequisite : skill->preSkill) {
            // A 0 in the list is an unused place, not a skill.
            if (prerequisite == 0) {
                continue;
            }
            const int level = learnedLevel(static_cast<int>(prerequisite));
            // A prerequisite not learned at all gets a general message; one learned but too low is
            // named in the tip.
            if (level == 0) {
                KvTopLayer::getInstance()->ShowTip("错误");
                return;
            }
            if (level < kPrerequisiteLevel) {
                const SkillConf_t* before = GameData::getSkillConf(prerequisite);
                KvTopLayer::getInstance()->ShowTip(
                    format("%s必须达到10级才能开启该技能", before ? before->name.c_str() : "").c_str());
                return;
            }
        }
    }
    const int next = learnedLevel(m_selected) + 1;
    if (next > kTopLevel) {
        KvTopLayer::getInstance()->ShowTip("技能已满级！");
        return;
    }
    const SkillLevel_t* row = GameData::getSkillConf(static_cast<unsigned>(m_selected), static_cast<unsigned>(next));
    if (!row || row->skillLevel == 0) {
        KvTopLayer::getInstance()->ShowTip("技能已满级！");
        return;
    }
    const UserData* user = UserData::sharedInstance();
    if (static_cast<int64_t>(user->getyxb()) < row->costYXB) {
        PnlGetGuideLayer::showGetGuideLayer(kGuideSilver, "银两不足，无法进行武学升级");
        return;
    }
    if (static_cast<int64_t>(user->getPower()) < row->costPower) {
        PnlGetGuideLayer::showGetGuideLayer(kGuideInternalForce, "内功不足，无法进行武学升级");
        return;
    }
    // Nothing is charged here: the reply says what the server took.
    OnlineManager::sharedManager()->userUpgradeSkillToOnline(static_cast<uint32_t>(m_selected),
                                                             static_cast<uint32_t>(next));
}

// One button both equips and removes. A skill in a slot is sent with kUnload, any other with the
// first free slot; with all three taken nothing is sent. The slots are not changed here, and
// skillLoadComplete redraws them after the answer.
void PnlSkillLayer::onUpLoad([[maybe_unused]] Node* sender) {
    if (tutorial_steps::isCurrent(kSkillStep, 2)) {
        tutorial_steps::confirm();
    }
    const auto& words = UserData::sharedInstance()->battleSkills;
    if (isEquipped(m_selected)) {
        OnlineManager::sharedManager()->userChangeSkillToOnline(static_cast<uint32_t>(m_selected), kUnload);
        return;
    }
    const int slot = firstFreeSlot(words);
    if (slot == 0) {
        KvTopLayer::getInstance()->ShowTip("装备槽已满");
        return;
    }
    OnlineManager::sharedManager()->userChangeSkillToOnline(static_cast<uint32_t>(m_selected),
                                                            static_cast<uint32_t>(slot));
}

// Applies the server's new level in a fixed order: first the learned map and the battle slots,
// then the detail area and the page, which read both. A note that lacks the id or the level is
// ignored.
void PnlSkillLayer::skillChange(Object* payload) {
    const auto* values = dynamic_cast<Dictionary*>(payload);
    if (!values) {
        return;
    }
    const auto* idText = values->get<String>("skill_id");
    const auto* levelText = values->get<String>("skill_level");
    if (!idText || !levelText) {
        return;
    }
    const int id = idText->intValue();
    const int level = levelText->intValue();
    setSource();
    const auto found = m_learned.find(id);
    if (found == m_learned.end()) {
        // A newly learned skill is added without the floating upgrade picture, which is for skills
        // already held.
        m_learned[id] = {static_cast<uint32_t>(id), static_cast<uint32_t>(level), 0};
    } else {
        found->second.level = static_cast<uint32_t>(level);
        if (Sprite* word =
                EffectResource::sharedInstance()->spriteWithActionFloat("effect/float_pic/upgrade_skill.png", true)) {
            word->setPosition(Global::_ui_middle);
            addChild(word, 10);
        }
    }
    // The screen writes the slots itself: a skill in a slot fights at its new level from the next battle on.
    for (uint32_t& word : UserData::sharedInstance()->battleSkills) {
        // With skill 1003 raised to 6, a slot holding 100305 becomes 100306; slots with other
        // skills and empty ones are untouched.
        if (static_cast<int>(word) / kSkillCodeFactor == id) {
            word = static_cast<uint32_t>(id * kSkillCodeFactor + level);
        }
    }
    selectIndex(m_selected);
    // This has to follow selectIndex, which makes the equip button visible for a skill just
    // learned. When the step was first shown, the button may still have been hidden and the hint
    // skipped.
    if (const TutorialManager* driver = TutorialManager::existingInstance();
        driver && driver->getTutorialStatus() == kTutorialShow && tutorial_steps::isCurrent(kSkillStep, 2)) {
        showEquipHint();
    }
    SkillPage* page = shownPage();
    if (page) {
        page->updateSkill();
        page->updateRoleSkill();
    }
    // Announced for the passive page only; a change made on the battle page does not post it.
    if (page && page->getTag() == kPassivePageTag) {
        postNotification(note::ATTRBITECHANGE_NOTE);
    }
}

void PnlSkillLayer::skillLoadComplete() {
    if (SkillPage* page = shownPage()) {
        page->updateRoleSkill();
    }
    // Needed for the caption of the equip button, which depends on whether the skill now sits in a
    // slot.
    selectIndex(m_selected);
}

// Places the hint for a step of type kScreenStep and ignores the others. The text index is the
// sub-step less 1, so sub-step 3 of the first skill step uses text 2.
void PnlSkillLayer::onShowTutorial(int step, int subStep) {
    const TutorialConfig_t* row = TutorialManager::row(step);
    if (!row || row->type != kScreenStep) {
        return;
    }
    KvTutorialLayer* overlay = KvTutorialLayer::getInstance();
    const bool upgradeHint = (step == kSkillStep || step == kSecondSkillStep) && subStep == 1;
    if (upgradeHint) {
        const int held = learnedLevel(m_selected);
        // A skill already at the top has no upgrade to press, so the sub-step is confirmed at once
        // instead of waiting for a tap that cannot come.
        if (held == 0 || held + 1 <= kTopLevel) {
            overlay->addControlTip(m_upgrade, tutorial_steps::operationText(step, 0), false, 0, 0, true);
            m_upgrade->setTouchPriority(priority::kTutorialLifted);
        } else {
            tutorial_steps::confirm();
        }
        return;
    }
    if (step == kSkillStep && subStep == 2) {
        return showEquipHint();
    }
    if (step == kSkillStep && subStep == 3) {
        overlay->addControlTip(m_close, tutorial_steps::operationText(step, 2), false, 0, 0, true);
    } else if (step == kSecondSkillStep && subStep == 2) {
        overlay->addControlTip(m_close, tutorial_steps::operationText(step, 1), false, 0, 0, true);
    }
}

void PnlSkillLayer::showEquipHint() {
    // A skill already in a slot makes this sub-step pointless, since a tap on the button would
    // take the skill out again.
    if (isEquipped(m_selected)) {
        return tutorial_steps::confirm();
    }
    // The equip button shows once the skill is learned; until the server says so there is nothing to point at.
    if (m_upLoad->isVisible()) {
        KvTutorialLayer::getInstance()->addControlTip(m_upLoad, tutorial_steps::operationText(kSkillStep, 1), false, 0,
                                                      0, true);
        m_upLoad->setTouchPriority(priority::kTutorialLifted);
    }
}

void PnlSkillLayer::onConfirmTutorial([[maybe_unused]] int step, [[maybe_unused]] int subStep) {
    KvTutorialLayer::getInstance()->removeControlTip();
}

// Adds an amount with its name to the right of it and moves x along for the next one. x is
// advanced before it is used: starting at 0 with dx 70, the first amount stands at 70 and the
// second at 140. With percent set, 12 is written as 12%.
LabelTTF* PnlSkillLayer::showAttri(const char* name, int value, float& x, bool percent, float dx) {
    constexpr float kEffectY = 65;
    constexpr float kEffectSize = 16;
    LabelTTF* amount = LabelTTF::create(format(percent ? "%d%%" : "%d", value), "Arial-BoldMT", kEffectSize);
    LabelTTF* label = LabelTTF::create(name, "Arial-BoldMT", kEffectSize);
    const Size size = amount->getContentSize();
    label->setAnchorPoint({0, 0.5f});
    label->setPosition(size.width, size.height / 2);
    // The name is a child of the amount, so both move together, and skillDesc removes both when it
    // empties the area.
    amount->addChild(label);
    x += dx;
    amount->setPosition(x, kEffectY);
    m_effect->addChild(amount);
    return amount;
}

void PnlSkillLayer::onClose([[maybe_unused]] Node* sender) {
    // Closing early skips whichever of the two skill steps can be skipped; the second is tried
    // only if the first was not.
    if (TutorialManager* driver = TutorialManager::existingInstance();
        driver && (driver->trySkipStep(kSkillStep) || driver->trySkipStep(kSecondSkillStep))) {
        KvTutorialLayer::getInstance()->removeControlTip();
        tutorial_steps::confirm();
    }
    // This comes last, as the screen may be destroyed once its parent lets go of it.
    removeFromParent();
}
