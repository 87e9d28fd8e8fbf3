/*
 * Hosts the partner pages behind four tabs and shows one at a time. Loading builds the tabs and
 * requests the partner and skill lists; the arrival of the skill list selects the first tab, and
 * from then on selectLayer swaps the page under m_frame. Pages are found again by the tag they get
 * there, which the tutorial code relies on. As the tutorial's delegate, the hub also turns a step
 * and sub-step into the control that the arrow points at.
 */
#include "Community/Partner/PnlMainPartnerLayer.h"

#include "Community/MenuTags.h"
#include "Community/PanelOpener.h"
#include "Community/Partner/PnlBattlePartnerLayer.h"
#include "Community/Partner/PnlEnlistLayer.h"
#include "Community/Partner/PnlExchangeLayer.h"
#include "Community/Partner/PnlPartnerInfoLayer.h"
#include "Community/Vip/PnlRechargeLayer.h"
#include "Config/GameData.h"
#include "Controlls/KvSelectButton.h"
#include "Controlls/PnlUtils.h"
#include "Controlls/TouchPriorities.h"
#include "Engine/Scene/NodeSearch.h"
#include "GameManager.h"
#include "Global.h"
#include "Network/OnlineManager.h"
#include "Player/UserData.h"
#include "Tutorial/KvTutorialLayer.h"
#include "Tutorial/TutorialManager.h"

#include <array>

using namespace engine;

namespace {

constexpr uint32_t kReserveList = 2;
constexpr int kTabPriorityBelow = 1;
constexpr float kTabCaptionSize = 21;
const Color kTabCaptionColour{255, 250, 0};
const Point kExchangePlace{11, 55};
/// Every tag a page may carry under the frame.
constexpr int32_t kFirstPageTag = 1;
// selectLayer clears the whole range from 1 to 5, so a page tag outside it would leave its page on
// the frame.
constexpr int32_t kLastPageTag = 5;
// The tutorial steps that the hub shows.
constexpr int kExchangeStep = 18;
constexpr int kTrainStep = 25;
constexpr int kTrainAgainStep = 46;
constexpr int kPointerType = 1;
constexpr int32_t kTakePillTag = 10005;

struct TabRow {
    int tab;
    const char* caption;
    float x;
};
constexpr std::array<TabRow, 4> kTabRows{{{PnlMainPartnerLayer::kDeployTab, "上阵", 0},
                                          {PnlMainPartnerLayer::kMyPartnersTab, "我的伙伴", 150},
                                          {PnlMainPartnerLayer::kExchangeTab, "伙伴兑换", 300},
                                          {PnlMainPartnerLayer::kRecallTab, "伙伴召回", 450}}};

TutorialManager* tutorial() {
    return TutorialManager::getInstance();
}

// Both must hold: the tutorial is waiting for the player, and at exactly this step and sub-step.
bool showing(int step, int subStep) {
    return tutorial()->getTutorialStatus() == kTutorialShow && tutorial()->isCurTutorial(step, subStep);
}

void confirmTutorial() {
    KvTutorialLayer::getInstance()->removeControlTip();
    tutorial()->setNextTutorialStatus(kTutorialConfirm);
}

/// The first shown control of that member name on a page, its first card's when the page lists cards; or null.
Node* firstCardButton(Node* page, const char* member) {
    return page ? search::findVisible(page, search::By::Member, member) : nullptr;
}

} // namespace

// The observers and the tab callback are set before loadLayer sends the requests whose answers
// they handle.
PnlMainPartnerLayer::PnlMainPartnerLayer() : m_tabs(KvGroup::create()) {
    m_tabs->setCallback({this, &PnlMainPartnerLayer::selectLayer});
    observe(note::SETUSERATTR_NOTE, &PnlMainPartnerLayer::refresh);
    observe(note::GET_SKILLLIST_NOTE, &PnlMainPartnerLayer::getSkillComplete);
    uiId = kUiPartners;
    tutorial()->setDelegate(this);
}

PnlMainPartnerLayer::~PnlMainPartnerLayer() {
    // Only while the hub is still in front: its close has given the tutorial back to the town already, and letting
    // go again would take it from the town.
    if (TutorialManager* manager = TutorialManager::existingInstance(); manager && manager->getDelegate() == this) {
        manager->setDelegate(nullptr);
    }
}

// Builds the tabs but opens no page; that waits for getSkillComplete.
TouchLayer* PnlMainPartnerLayer::loadLayer() {
    m_frame->setPosition(Global::_ui_middle);
    OnlineManager* online = OnlineManager::sharedManager();
    online->usergetPartnerList(kReserveList);
    online->usergetPartnerSkillList();
    // Set before the loop, because each tab derives its priority from getPrority() less 1.
    setPrority(priority::kScreen);
    Node* strip = m_frame->getChildByTag(kTabStripTag);
    for (const TabRow& row : kTabRows) {
        KvSelectButton* button =
            KvSelectButton::create("public/public_btn_menu.png", "public/public_btn_menu_sele.png",
                                   "public/public_btn_menu_disable.png", getPrority() - kTabPriorityBelow, true);
        if (!button) {
            continue;
        }
        button->setTag(row.tab);
        button->setAnchorPoint({0, 0});
        button->setPosition(row.x, 0);
        button->setLbl(row.caption, "Arial-BoldMT", kTabCaptionSize, 0);
        if (strip) {
            strip->addChild(button);
        }
        m_tabs->addBtn(button);
    }
    refresh();
    return this;
}

// Searches the group rather than the strip, and gives null for a tab whose button could not be
// created.
KvSelectButton* PnlMainPartnerLayer::tab(int tag) const {
    for (const Retained<KvSelectButton>& button : m_tabs->getButtons()) {
        if (button->getTag() == tag) {
            return button.get();
        }
    }
    return nullptr;
}

KvSelectButton* PnlMainPartnerLayer::getMyPartnersTab() const {
    return tab(kMyPartnersTab);
}

void PnlMainPartnerLayer::refresh() {
    UserData* user = UserData::sharedInstance();
    m_gold->setString(UserData::getShortNum(user->getGold()));
    m_silver->setString(UserData::getShortNum(user->getyxb()));
}

// Opens the first page once the skills are known. A tab held in m_seleBtn is preferred to the
// deploy tab. If the list arrives again while that tab's page is shown, selectLayer returns early
// and the page is not rebuilt.
void PnlMainPartnerLayer::getSkillComplete() {
    for (const Retained<KvSelectButton>& button : m_tabs->getButtons()) {
        button->setLblColor(kTabCaptionColour);
    }
    KvSelectButton* chosen = m_seleBtn ? m_seleBtn.get() : tab(kDeployTab);
    if (chosen) {
        m_tabs->btnTouch(chosen);
        chosen->selet();
    }
}

// Replaces the page shown by that of the tab pressed: old pages go first, then a matching tutorial
// step is confirmed, and finally the new page is opened, tagged and added.
void PnlMainPartnerLayer::selectLayer(Node* pressed) {
    if (!pressed || pressed->getTag() == m_shownTab) {
        return;
    }
    for (int32_t tag = kFirstPageTag; tag <= kLastPageTag; ++tag) {
        // Removal takes away one child by its tag, so it is repeated until none with that tag is
        // left.
        while (m_frame->getChildByTag(tag)) {
            m_frame->removeChildByTag(tag);
        }
    }
    m_shownTab = pressed->getTag();
    // These are the steps whose arrow points at the tab itself, as in tutorialTarget; pressing any
    // other tab leaves the tutorial waiting.
    if ((m_shownTab == kMyPartnersTab && (showing(kTrainStep, 1) || showing(kTrainAgainStep, 1))) ||
        (m_shownTab == kDeployTab && showing(kExchangeStep, 3)) ||
        (m_shownTab == kExchangeTab && showing(kExchangeStep, 1))) {
        confirmTutorial();
    }
    Node* page = nullptr;
    int32_t pageTag = 0;
    switch (m_shownTab) {
    case kDeployTab:
        page = PnlPartnerInfoLayer::open(this);
        pageTag = kDeployPage;
        break;
    case kMyPartnersTab:
        page = PnlBattlePartnerLayer::open(this);
        pageTag = kRosterPage;
        break;
    case kExchangeTab:
        page = PnlExchangeLayer::open(this);
        pageTag = kExchangePage;
        break;
    case kRecallTab:
        page = PnlEnlistLayer::open(this);
        pageTag = kRecallPage;
        break;
    default:
        return;
    }
    if (!page) {
        return;
    }
    // tutorialTarget and the clearing loop above look the page up by this tag, not by the tab's.
    page->setTag(pageTag);
    m_frame->addChild(page);
    // The exchange page alone is moved to a place of its own; the others keep the position they
    // were opened with.
    if (pageTag == kExchangePage) {
        page->setPosition(kExchangePlace);
    }
}

void PnlMainPartnerLayer::onClose([[maybe_unused]] Node* sender) {
    // The second step is tried only when the first was not skipped, and the tip is taken down only
    // if one of them was.
    if (tutorial()->trySkipStep(kExchangeStep) || tutorial()->trySkipStep(kTrainStep)) {
        confirmTutorial();
    }
    removeFromParent();
}

void PnlMainPartnerLayer::onAddYXB([[maybe_unused]] Node* sender) {
    // The money tree opens by its menu tag, once the town has it.
    if (PanelOpener::find(PanelOpener::table(), kMenuMoneyTree)) {
        GameManager::sharedInstance()->showLayerWithMenuType(kMenuMoneyTree, kSubLayerOnTop);
    }
}

void PnlMainPartnerLayer::onAddGold([[maybe_unused]] Node* sender) {
    if (PnlRechargeLayer* recharge = PnlRechargeLayer::open()) {
        m_frame->addChild(recharge);
    }
}

// Finds the control for a sub-step and sets the side for the arrow, left unless a case says
// otherwise. Step 18 has its own table; every other step uses the second one, which serves steps
// 25 and 46 alike. Null means that the control is not there, for instance because its page is not
// open.
Node* PnlMainPartnerLayer::tutorialTarget(int step, int subStep, bool& onLeft) const {
    onLeft = true;
    Node* deploy = m_frame->getChildByTag(kDeployPage);
    Node* roster = m_frame->getChildByTag(kRosterPage);
    if (step == kExchangeStep) {
        switch (subStep) {
        case 1:
            return tab(kExchangeTab);
        case 2:
            return firstCardButton(m_frame->getChildByTag(kExchangePage), "BtnExchange");
        case 3:
            onLeft = false;
            return tab(kDeployTab);
        case 4:
            return firstCardButton(deploy, "btnChange");
        case 5:
            // The picker is a child of the deploy page, so this target exists only once it has
            // been opened there.
            return firstCardButton(deploy ? deploy->getChildByTag(kPickerTag) : nullptr, "BtnEnlist");
        case 6:
            return m_close;
        default:
            return nullptr;
        }
    }
    switch (subStep) {
    case 1:
        return tab(kMyPartnersTab);
    case 2:
        onLeft = false;
        return firstCardButton(roster, "BtnRemove");
    case 3: {
        onLeft = false;
        // The first pill's card carries the pill's id as well as its take button: the arrow is for the button.
        Node* pills = roster ? roster->getChildByTag(kPillPanelTag) : nullptr;
        Node* card = pills ? PnlUtils::findTagged(pills, kTakePillTag) : nullptr;
        return card ? PnlUtils::findTagged(card, kTakePillTag) : nullptr;
    }
    case 4: {
        Node* pills = roster ? roster->getChildByTag(kPillPanelTag) : nullptr;
        return firstCardButton(pills, "btnClose");
    }
    default:
        return nullptr;
    }
}

// Points the tutorial arrow at the target of a pointer step. Steps of another type, or without a
// row, are left alone.
void PnlMainPartnerLayer::onShowTutorial(int step, int subStep) {
    const TutorialConfig_t* row = GameData::getTutorialConfByStep(step);
    if (!row || row->type != kPointerType || subStep < 1) {
        return;
    }
    bool onLeft = true;
    Node* target = tutorialTarget(step, subStep, onLeft);
    // A list to point into that holds no card, or a pill panel without its first cell: the sub-step is done.
    const bool listStep =
        (step == kExchangeStep && subStep == 5) || (step != kExchangeStep && (subStep == 2 || subStep == 3));
    if (!target) {
        // A missing target that is not in a list confirms nothing, so the sub-step stays as it is.
        if (listStep) {
            confirmTutorial();
        }
        return;
    }
    // Sub-steps count from 1 and operations from 0, so sub-step 3 reads operations[2]; the check
    // above that subStep is at least 1 keeps this from wrapping. Past the end the arrow is shown
    // with an empty text.
    const size_t index = static_cast<size_t>(subStep - 1);
    const std::string text = index < row->operations.size() ? row->operations[index].describe : std::string();
    KvTutorialLayer::getInstance()->addControlTip(target, text, false, 0, 0, onLeft);
}

void PnlMainPartnerLayer::onConfirmTutorial([[maybe_unused]] int step, [[maybe_unused]] int subStep) {
    KvTutorialLayer::getInstance()->removeControlTip();
}
