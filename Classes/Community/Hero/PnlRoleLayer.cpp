/*
 * Builds the hero panel and switches its page by adding and removing children of m_frame. The page
 * tags are the only record of which page is open, so each opener removes the other two pages and
 * leaves its own alone when it is already there. Tab touches arrive through selectLayer, while
 * notifications reach the card or the training page through the observers set in the constructor.
 * The panel holds the tutorial from construction to destruction and points its tips at the
 * training controls.
 */
#include "Community/Hero/PnlRoleLayer.h"

#include "Community/Hero/HeroFigures.h"
#include "Community/Hero/PnlHeroDetailInfoLayer.h"
#include "Community/Hero/PnlHeroInfoLayer.h"
#include "Community/Hero/PnlHeroTrainLayer.h"
#include "Community/Shop/PnlBagLayer.h"
#include "Config/GameData.h"
#include "Config/TutorialConfig.h"
#include "Controlls/KvButton.h"
#include "Controlls/KvSelectButton.h"
#include "Controlls/TouchPriorities.h"
#include "Engine/Core/NotificationCenter.h"
#include "Global.h"
#include "Network/OnlineManager.h"
#include "Notifications.h"
#include "Player/HeroData.h"
#include "Player/UserData.h"
#include "Tutorial/KvTutorialLayer.h"
#include "Tutorial/TutorialManager.h"

#include <array>

using namespace engine;

namespace {

constexpr int kTrainingStep = 20;
// The config row type that gets a pointer tip; onShowTutorial passes over rows of other types.
constexpr int kTutorialPointer = 1;
constexpr int kTabsBelow = 9;
constexpr int kTabZ = 20;
constexpr int kPageZ = 1;
constexpr float kCaptionSize = 20;
const Color kCaptionColour{255, 250, 0};
// Kinds run from 0 to 3 inside the panel, while setShowParameter takes them as 1 to 4.
constexpr int kBagKinds = 4;

struct TabRow {
    const char* caption;
    Point place;
};
// The order is fixed: loadLayer takes index 0 as the details tab, 1 as the training tab and 2 as
// the bag tab.
constexpr std::array<TabRow, 3> kTabRows = {{{"详细信息", {119, 45}}, {"培养", {279, 45}}, {"背包", {439, 45}}}};

// The buttons of the battle roles: below the panel, a little smaller, the partners' captioned by their place.
constexpr int kRolesBelow = 7;
constexpr float kRoleScale = 0.9f;
constexpr int kPlaceCaptionZ = 10;
constexpr std::array kPlaceCaptions{"一号位", "二号位", "三号位"};

} // namespace

// Three of the notes share one handler because each asks for the same refresh of the hero card.
// The two training notes carry a payload that is passed on to the training page.
PnlRoleLayer::PnlRoleLayer() : m_roles(KvGroup::create()), m_tabs(KvGroup::create()) {
    HeroFigures::takeTutorial(this, kUiRole);
    observe(note::EQUIPCHANGE_NOTE, &PnlRoleLayer::heroInfoChange);
    observe(note::ATTRBITECHANGE_NOTE, &PnlRoleLayer::heroInfoChange);
    observe(note::SETUSERATTR_NOTE, &PnlRoleLayer::heroInfoChange);
    observe(note::HEROTRAIN_ADD_NOTE, &PnlRoleLayer::onAttributeChange);
    observe(note::HEROTRAIN_CONFIRM_NOTE, &PnlRoleLayer::trainComplete);
}

// Pairs with takeTutorial in the constructor, so the tutorial does not keep a panel that is gone.
PnlRoleLayer::~PnlRoleLayer() {
    HeroFigures::handTutorialBack(this);
}

// Builds the card first, then the tabs, and ends with the bag tab touched as the starting page.
// The frame owns the card and the tabs through addChild; the members only hold weak references to
// them.
TouchLayer* PnlRoleLayer::loadLayer() {
    setPrority(priority::kScreen);
    OnlineManager::sharedManager()->userGetPackageToOnline();
    m_frame->setPosition(Global::_ui_middle);
    if (PnlHeroInfoLayer* card = PnlHeroInfoLayer::open(this)) {
        m_frame->addChild(card);
        m_card = card;
    }
    m_role = UserData::sharedInstance()->getHero();
    if (PnlHeroInfoLayer* card = m_card.get()) {
        card->setHeroData(m_role.get());
    }
    // No page exists yet at this point, so this call only reaches m_role and the card.
    onSelectRole(nullptr);

    const int panel = getPrority();
    std::array<KvSelectButton*, kTabRows.size()> tabs{};
    for (size_t i = 0; i < kTabRows.size(); ++i) {
        KvSelectButton* tab = KvSelectButton::create("public/public_btn_red_small.png",
                                                     "public/public_btn_red_small_light.png", panel - kTabsBelow, true);
        tab->setLbl(kTabRows[i].caption, "Arial-BoldMT", kCaptionSize, 0);
        tab->setLblColor(kCaptionColour);
        tab->setPosition(kTabRows[i].place);
        m_frame->addChild(tab, kTabZ);
        m_tabs->addBtn(tab);
        tabs[i] = tab;
    }
    // selectLayer tells the tabs apart by comparing pointers with these members, so they are set
    // before the callback is connected and a tab is touched.
    m_detailTab = tabs[0];
    m_trainTab = tabs[1];
    m_bagTab = tabs[2];
    m_tabs->setCallback({this, &PnlRoleLayer::selectLayer});
    m_tabs->btnTouch(tabs[2]);
    tabs[2]->selet();
    return this;
}

// Rebuilds the role group from the current battle roles. Each button carries its role id as tag,
// which is how setShowParameter finds it again.
std::vector<engine::Retained<KvSelectButton>> PnlRoleLayer::createRoleList() {
    // Loops over a copy, because removeBtn changes the group's own list and would upset the
    // iteration.
    for (const Retained<KvSelectButton>& button : std::vector(m_roles->getButtons())) {
        m_roles->removeBtn(button);
    }
    std::vector<Retained<KvSelectButton>> buttons;
    const int priority = getPrority() - kRolesBelow;
    size_t place = 0;
    for (const Retained<RoleData>& role : UserData::sharedInstance()->getBattleRoleArray()) {
        KvSelectButton* button =
            KvSelectButton::create("public/circle_bg.png", "public/btn_circle_sele.png", priority, false);
        button->setScale(kRoleScale);
        button->setImage(format("headicon/headicon_%d.png", role->getRoleId()).c_str(), 1);
        button->setTag(static_cast<int>(role->getRoleId()));
        m_roles->addBtn(button);
        // Every role after the hero is a partner, captioned by the place he takes; the later ones share the last.
        if (!buttons.empty()) {
            KvButton* caption = KvButton::create("public/hero_font_bg.png", priority);
            // The index is capped at 2: with five roles, the four partners have places 0, 1, 2 and
            // 3, and the last two both read the third caption.
            caption->setLbl(kPlaceCaptions[std::min(place, kPlaceCaptions.size() - 1)], "Arial-BoldMT", kCaptionSize,
                            0);
            const Size size = button->getContentSize();
            caption->setPosition(size.width / 2, size.height);
            button->addChild(caption, kPlaceCaptionZ);
            ++place;
        }
        buttons.emplace_back(button);
    }
    return buttons;
}

// Needs the tabs built by loadLayer. A role id without a button in the group, or kAnyRole, leaves
// the role as it is.
void PnlRoleLayer::setShowParameter(int roleId, int tab, int bagKind) {
    if (roleId != kAnyRole) {
        for (const Retained<KvSelectButton>& button : m_roles->getButtons()) {
            if (button->getTag() == roleId) {
                m_roles->btnTouch(button);
                button->selet();
                break;
            }
        }
    }
    if (tab == kBagTab) {
        if (KvSelectButton* bagTab = m_bagTab.get()) {
            bagTab->selet();
        }
        // Callers count from 1, so bagKind 1 selects kind 0 and bagKind 4 selects kind 3. A
        // bagKind of 0 gives -1 and fails the range test, which leaves the bag's own selection.
        const int kind = bagKind - 1;
        auto* bag = m_frame->getChildByTag<PnlBagLayer>(kBagPage);
        if (bag && kind >= 0 && kind < kBagKinds) {
            bag->setBagSelectByType(kind);
        }
        return;
    }
    KvSelectButton* chosen = tab == kDetailTab ? m_detailTab.get() : m_trainTab.get();
    if (chosen) {
        m_tabs->btnTouch(chosen);
        chosen->selet();
    }
}

void PnlRoleLayer::setBagByType(int kind) {
    // Does nothing unless the bag page is the open one.
    if (auto* bag = m_frame->getChildByTag<PnlBagLayer>(kBagPage)) {
        bag->setBagSelectByType(kind);
    }
}

// Fetches the hero again and hands him to the card and to whichever page is open.
void PnlRoleLayer::onSelectRole([[maybe_unused]] Node* button) {
    // Only the player's own hero is shown, whatever was tapped.
    m_role = UserData::sharedInstance()->getHero();
    RoleData* role = m_role.get();
    if (PnlHeroInfoLayer* card = m_card.get()) {
        card->setHeroData(role);
    }
    // The training page is replaced by a new one for the role, while the bag and detail pages
    // below are refreshed in place. Testing for it first keeps a closed training page closed.
    if (m_frame->getChildByTag(kTrainPage)) {
        removePage(kTrainPage);
        buildTrainPage();
    }
    if (auto* bag = m_frame->getChildByTag<PnlBagLayer>(kBagPage)) {
        bag->setHeroData(role);
    }
    if (auto* detail = m_frame->getChildByTag<PnlHeroDetailInfoLayer>(kDetailPage)) {
        detail->refreshInfo(role);
    }
}

// Callback of the tab group. The sender is only compared, never cast, so an unknown or null button
// opens nothing as long as the tabs are alive.
void PnlRoleLayer::selectLayer(Node* button) {
    if (button == m_detailTab.get()) {
        onDetail();
    } else if (button == m_bagTab.get()) {
        onBagShow(0);
    } else if (button == m_trainTab.get()) {
        onTrain();
    }
}

// A missing page is fine here, so the openers can call this without knowing which page is up.
void PnlRoleLayer::removePage(int32_t tag) {
    if (Node* page = m_frame->getChildByTag(tag)) {
        page->removeFromParentAndCleanup(true);
    }
}

void PnlRoleLayer::onDetail() {
    removePage(kBagPage);
    removePage(kTrainPage);
    // Touching the tab of the open page keeps that page and its state.
    if (m_frame->getChildByTag(kDetailPage)) {
        return;
    }
    if (PnlHeroDetailInfoLayer* detail = PnlHeroDetailInfoLayer::open(this)) {
        detail->refreshInfo(m_role.get());
        m_frame->addChild(detail, kPageZ, kDetailPage);
    }
}

// Adds a page without looking for an old one, so callers make sure kTrainPage is free first.
// Otherwise two children would share the tag and getChildByTag would find just one of them.
void PnlRoleLayer::buildTrainPage() {
    if (PnlHeroTrainLayer* train = PnlHeroTrainLayer::open(this)) {
        train->setHeroData(m_role.get());
        m_frame->addChild(train, kPageZ, kTrainPage);
    }
}

void PnlRoleLayer::onTrain() {
    // Sub-step 1 of the training step points at this tab, so opening the page is what confirms it.
    HeroFigures::confirmTutorial(kTrainingStep, 1);
    removePage(kBagPage);
    removePage(kDetailPage);
    if (!m_frame->getChildByTag(kTrainPage)) {
        buildTrainPage();
    }
}

void PnlRoleLayer::onBagShow(int kind) {
    removePage(kDetailPage);
    removePage(kTrainPage);
    // An open bag stays as it is and kind is ignored; setBagByType changes the kind of an open
    // bag.
    if (m_frame->getChildByTag(kBagPage)) {
        return;
    }
    if (PnlBagLayer* bag = PnlBagLayer::open(this)) {
        bag->setHeroData(m_role.get());
        bag->setShopMode(false);
        m_frame->addChild(bag, kPageZ, kBagPage);
        if (kind >= 0 && kind < kBagKinds) {
            bag->setBagSelectByType(kind);
        }
    }
}

// If the running tutorial lets the training step be skipped, its tip is cleared and the status
// moved on before the panel goes.
void PnlRoleLayer::onClose() {
    if (TutorialManager* driver = TutorialManager::existingInstance(); driver && driver->trySkipStep(kTrainingStep)) {
        KvTutorialLayer::getInstance()->removeControlTip();
        driver->setNextTutorialStatus(kTutorialConfirm);
    }
    // Posted while the panel is still in the scene; removal comes last because it may release the
    // panel.
    postNotification(note::ATTRBITECHANGE_NOTE);
    removeFromParent();
}

void PnlRoleLayer::heroInfoChange() {
    if (PnlHeroInfoLayer* card = m_card.get()) {
        card->refreshHeroData();
    }
}

// Replies are dropped when the training page is not open, as the player may have changed tabs
// since sending the request.
void PnlRoleLayer::onAttributeChange(Object* payload) {
    if (auto* train = m_frame->getChildByTag<PnlHeroTrainLayer>(kTrainPage)) {
        train->onAttributeChange(payload);
    }
}

void PnlRoleLayer::trainComplete(Object* payload) {
    if (auto* train = m_frame->getChildByTag<PnlHeroTrainLayer>(kTrainPage)) {
        train->trainComplete(payload);
    }
}

// Maps the sub-steps to controls in the order of one training: open the tab, train, save, close.
void PnlRoleLayer::onShowTutorial(int step, int subStep) {
    const TutorialConfig_t* row = GameData::getTutorialConfByStep(step);
    if (!row || row->type != kTutorialPointer || step != kTrainingStep) {
        return;
    }
    auto* train = m_frame->getChildByTag<PnlHeroTrainLayer>(kTrainPage);
    Node* control = nullptr;
    switch (subStep) {
    case 1:
        control = m_trainTab.get();
        break;
    case 2:
        // The train and save buttons exist only with the training page; without it control stays
        // null and no tip is shown.
        control = train ? train->trainButton() : nullptr;
        break;
    case 3:
        control = train ? train->saveButton() : nullptr;
        break;
    case 4:
        control = m_close.get();
        break;
    default:
        return;
    }
    if (control) {
        // The switch lets only sub-steps 1 to 4 through, so the text index runs from 0 to 3 and
        // the cast never sees a negative number.
        KvTutorialLayer::getInstance()->addControlTip(
            control, HeroFigures::operateText(step, static_cast<size_t>(subStep - 1)), false, 0, 0, true);
    }
}

void PnlRoleLayer::onConfirmTutorial([[maybe_unused]] int step, [[maybe_unused]] int subStep) {
    KvTutorialLayer::getInstance()->removeControlTip();
}
