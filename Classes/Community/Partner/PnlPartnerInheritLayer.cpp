/*
 * Shows what a seated partner would gain by taking over another partner's power, and writes the
 * result into both once the server has confirmed it. openFor checks the seat and calls setPos,
 * which builds the source buttons and fills in the target's side. Choosing a source or a mode ends
 * in addValue, which runs the static preview arithmetic and shows the differences. The selected
 * buttons of the two groups and m_seat are the state behind this: source() and target() look the
 * partners up afresh from them on each call. A server reply arrives as a notification, changes the
 * local data and closes the panel.
 */
#include "Community/Partner/PnlPartnerInheritLayer.h"

#include "Community/MenuTags.h"
#include "Community/Partner/PnlInheritLayer.h"
#include "Config/GameData.h"
#include "Controlls/KvListView.h"
#include "Controlls/KvSelectButton.h"
#include "Controlls/KvTopLayer.h"
#include "Controlls/PnlUtils.h"
#include "Engine/Core/Log.h"
#include "GameManager.h"
#include "Global.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/Messages/PartnerMessages.h"
#include "Player/Formulas/LibFormula.h"
#include "Player/HeroData.h"
#include "Player/PartnerData.h"
#include "Player/UserData.h"
#include "QualityColors.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

// Smaller numbers receive touches earlier, so the list at -33 comes before the controls at -31,
// and those before the panel at -30.
constexpr int kPanelPriority = -30;
constexpr int kControlPriority = -31;
constexpr int kListPriority = -33;
// With no source to choose, the way to the tavern comes before the panel's own controls.
constexpr int kTavernPriority = kPanelPriority - 9;
constexpr float kNormalRatio = 0.5f;
constexpr float kGoldRatio = 0.8f;
// The two flags are separate bits, so a partner can carry both: 1 | 2 gives 3.
constexpr uint32_t kSourceFlag = 1;
constexpr uint32_t kInheritedFlag = 2;
const Color kGain{150, 255, 0};
const Color kAptitudeColour{255, 250, 0};

// Zero counts as a gain and prints as "+0"; a negative number brings its own minus sign, so it
// needs no prefix.
std::string signedText(int value) {
    return format(value >= 0 ? "+%d" : "%d", value);
}

/// The six combat values in the order of the panel's labels.
std::array<int, 6> combatValues(const RoleData& role) {
    // This order must match the label lists m_sourceValues, m_targetValues and m_changes, because
    // they are all filled by index.
    return {role.getMaxHp(),     role.getOutAttack(),  role.getInAttack(),
            role.getToughness(), role.getOutDefence(), role.getInDefence()};
}

// Clears the holder before adding the new head, so repeated calls replace the picture instead of
// stacking sprites. The position is in the holder's own coordinates, hence half its content size.
void showHead(Sprite* holder, uint32_t partnerId) {
    holder->removeAllChildrenWithCleanup(true);
    Sprite* head = Sprite::create(format("headicon/headicon_%u.png", partnerId));
    const Size size = holder->getContentSize();
    head->setPosition(size.width / 2, size.height / 2);
    holder->addChild(head);
}

// Gives an empty name when the configuration has no row for the role.
std::string nameOf(const PartnerData& partner) {
    const PartnerConf_t* row = GameData::getPartnerConf(static_cast<int>(partner.getRoleId()));
    return row ? row->name : "";
}

} // namespace

uint32_t PnlPartnerInheritLayer::qualityFactor(uint32_t quality) {
    switch (quality) {
    case 2:
        return 10;
    case 3:
        return 20;
    case 4:
        return 40;
    case 5:
        return 60;
    // The fallback must stay above zero, because preview divides by the source's factor.
    default:
        return 10;
    }
}

// Works on plain values and changes neither partner. The experience has to be settled first, since
// the training limits further down depend on the level it leads to.
PnlPartnerInheritLayer::Preview PnlPartnerInheritLayer::preview(const PartnerData& source, const PartnerData& target,
                                                                bool goldMode, int heroLevel) {
    Preview next;
    const float ratio = goldMode ? kGoldRatio : kNormalRatio;
    // The cast drops the fraction: a source at level 25 passes on 12 levels in normal mode (12.5)
    // and 20 in gold mode. A level 1 source would give 0 in normal mode, so the result is raised
    // to 1.
    const int passed = std::max(static_cast<int>(static_cast<float>(source.getLV()) * ratio), 1);
    // The passed level is turned into experience and added to the target's own; the levels
    // themselves are not added together.
    next.exp = GameData::getLVExp(passed) + target.getExp();
    // A target may not outgrow the hero: experience beyond the hero's level is cut back to what
    // that level requires.
    if (GameData::getLV(next.exp) > heroLevel) {
        next.exp = GameData::getLVExp(heroLevel);
    }
    next.aptitude = target.aptitude;
    // A source with less aptitude than the target adds none. Otherwise its aptitude is scaled by
    // the two quality factors: 30 from a quality 3 source (20) to a quality 5 target (60) adds 30
    // * 60 / 20 = 90. Multiplying before dividing matters in integer arithmetic: 5 * 10 / 40 gives
    // 1, while 10 / 40 on its own would already be 0.
    if (source.aptitude >= target.aptitude) {
        next.aptitude += source.aptitude * qualityFactor(target.getQuality()) / qualityFactor(source.getQuality());
    }
    const auto level = static_cast<unsigned>(GameData::getLV(next.exp));
    for (size_t k = 0; k < next.trained.size(); ++k) {
        // The formula numbers the attributes from 1, the array from 0, hence k + 1.
        const float limit =
            LIB_FORMULA::get_role_max_train_attr(static_cast<unsigned>(k + 1), target.getRoleId(), level);
        const float value = static_cast<float>(source.trained[k]);
        // The source's training replaces the target's and is not added to it. With a limit of
        // 120.5, a trained value of 150 becomes 120 and one of 80 stays 80.
        next.trained[k] = static_cast<int32_t>(value > limit ? limit : value);
    }
    return next;
}

// The seat is checked before anything is opened, so a null parent or an empty seat costs nothing
// and gives null. setPos comes last because it fills parts of the opened panel.
PnlPartnerInheritLayer* PnlPartnerInheritLayer::openFor(Node* parent, int seat) {
    const auto& seats = UserData::sharedInstance()->battlePartners();
    const auto seated = seats.find(seat);
    if (!parent || seated == seats.end() || !seated->second) {
        return nullptr;
    }
    PnlPartnerInheritLayer* panel = open();
    if (panel) {
        parent->addChild(panel);
        panel->setPos(seat);
    }
    return panel;
}

// Both groups report here from the start, before loadLayer and createPartner put buttons into
// them.
PnlPartnerInheritLayer::PnlPartnerInheritLayer() {
    m_sources->setCallback({this, &PnlPartnerInheritLayer::onSelect});
    m_modes->setCallback({this, &PnlPartnerInheritLayer::onSort});
    observe(note::INHERIT_PARTNER_NOTE, &PnlPartnerInheritLayer::inheritPartnerSucc);
}

GrayLayer* PnlPartnerInheritLayer::loadLayer() {
    setPrority(kPanelPriority);
    // Without the list area m_list stays empty, and createPartner then skips the layout.
    if (Node* area = m_frame->getChildByTag(kListArea)) {
        m_list = PnlUtils::createListView(kListPriority, area);
    }
    const std::pair<int, Point> modes[] = {{kNormalMode, {40, 50}}, {kGoldMode, {385, 50}}};
    for (const auto& [mode, place] : modes) {
        KvSelectButton* button =
            KvSelectButton::create("public/ticket_frame.png", "public/ticket_green.png", kControlPriority, false);
        // The tag carries the mode, and addValue compares it with kGoldMode.
        button->setTag(mode);
        button->setName(mode == kNormalMode ? "ModeNormal" : "ModeGold");
        button->setPosition(place);
        m_frame->addChild(button);
        m_modes->addBtn(button);
    }
    // Normal mode was added first, so index 0 selects it and a mode is chosen before the first
    // preview.
    m_modes->setSelectButtonByIndex(0);
    return this;
}

void PnlPartnerInheritLayer::onEnter() {
    GrayLayer::onEnter();
    if (Node* parent = m_frame->getParent()) {
        // The middle of the screen is converted into the coordinates of the frame's parent, as
        // setPosition expects. This is done on entering, when the panel has its place in the
        // scene.
        m_frame->setPosition(parent->convertToNodeSpace(Global::_ui_middle));
    }
}

// Null when the seat has no entry or holds no partner; callers check for it.
PartnerData* PnlPartnerInheritLayer::target() const {
    const auto& seats = UserData::sharedInstance()->battlePartners();
    const auto seat = seats.find(m_seat);
    return seat == seats.end() ? nullptr : seat->second.get();
}

PartnerData* PnlPartnerInheritLayer::source() const {
    const KvSelectButton* chosen = m_sources->getSelectBtn();
    if (!chosen) {
        return nullptr;
    }
    // The button's tag is the role id set in createPartner. The cast gives null for an id that is
    // unknown or belongs to a role that is not a partner.
    return dynamic_cast<PartnerData*>(UserData::sharedInstance()->getRoleByID(static_cast<unsigned>(chosen->getTag())));
}

// The seat must be stored first, because both calls below find their partner through target().
void PnlPartnerInheritLayer::setPos(int seat) {
    m_seat = seat;
    createPartner();
    showPartnerValue();
}

void PnlPartnerInheritLayer::createPartner() {
    // Walks a copy of the button list, since removing buttons from the group while iterating over
    // its own list could invalidate the iteration.
    for (const auto& button : std::vector(m_sources->getButtons())) {
        m_sources->removeBtn(button);
    }
    PartnerData* goal = target();
    if (!goal) {
        return;
    }
    // The target's own role id is passed so that he is not offered as his own source.
    const UserData::Partners candidates =
        UserData::sharedInstance()->getAllPartner(static_cast<int>(goal->getRoleId()));
    if (candidates.empty()) {
        if (Node* note = m_frame->getChildByTag(kNoSourceNote)) {
            note->setVisible(true);
        }
        m_tavern->setTouchPriority(kTavernPriority);
        return;
    }
    std::vector<Node*> buttons;
    for (const auto& partner : candidates) {
        const uint32_t quality = partner->getQuality();
        KvSelectButton* button =
            KvSelectButton::create(format("PnlPartnerResource/inherit_cell_%d.png", static_cast<int>(quality)).c_str(),
                                   "PnlPartnerResource/inherit_sele.png", kControlPriority, false);
        // source() reads this role id back to find the chosen partner.
        button->setTag(static_cast<int32_t>(partner->getRoleId()));
        const Size size = button->getContentSize();
        Sprite* circle = Sprite::create("public/circle_bg.png");
        circle->setPosition(size.width / 2, 82);
        button->addChild(circle);
        // The name and head hang on the circle and are placed by its size, while the aptitude
        // texts hang on the button itself.
        const Size ring = circle->getContentSize();
        LabelTTF* name = LabelTTF::create(nameOf(*partner), "Arial-BoldMT", 20);
        name->setColor(qualityColor(quality));
        name->setAnchorPoint({0.5f, 0});
        name->setPosition(ring.width / 2, ring.height + 3);
        circle->addChild(name, 10);
        Sprite* head = Sprite::create(format("headicon/headicon_%u.png", partner->getRoleId()));
        head->setPosition(ring.width / 2, ring.height / 2);
        circle->addChild(head);
        Sprite* levelMark = Sprite::create("PnlPartnerResource/partner_small_circle.png");
        levelMark->setPosition(80, 10);
        head->addChild(levelMark);
        LabelTTF* level = LabelTTF::create(format("%d", partner->getLV()), "Arial-BoldMT", 16);
        level->setColor(kGain);
        level->setPosition(80, 10);
        head->addChild(level, 10);
        LabelTTF* aptitudeTitle = LabelTTF::create("资质", "Arial-BoldMT", 20);
        aptitudeTitle->setColor(kAptitudeColour);
        aptitudeTitle->setAnchorPoint({0, 0});
        aptitudeTitle->setPosition(50, 2);
        button->addChild(aptitudeTitle, 10);
        LabelTTF* aptitude = LabelTTF::create(format("+%u", partner->aptitude), "Arial-BoldMT", 20);
        aptitude->setAnchorPoint({0, 0});
        aptitude->setPosition(105, 2);
        button->addChild(aptitude, 10);
        // The group keeps track of which button is chosen; the list below only lays the same
        // buttons out.
        m_sources->addBtn(button);
        buttons.push_back(button);
    }
    if (KvListView* list = m_list.get()) {
        list->setleftDistence(3);
        list->settopDistence(5);
        list->setDistence(15);
        list->resetarr(buttons, KvListView::Axis::Horizontal, KvListView::Container::Drop);
    }
}

void PnlPartnerInheritLayer::showPartnerValue() {
    PartnerData* goal = target();
    if (!goal) {
        return;
    }
    // The combat values are derived, so they are brought up to date before being read.
    goal->refreshBaseAttr();
    m_targetLevel->setString(format("%d", goal->getLV()));
    m_targetName->setString(nameOf(*goal));
    m_targetAptitude->setString(format("+%u", goal->aptitude));
    const std::array<int, 6> values = combatValues(*goal);
    for (size_t i = 0; i < values.size(); ++i) {
        m_targetValues[i]->setString(format("%d", values[i]));
    }
    showHead(m_targetPortrait, goal->getRoleId());
}

// Fills the source's side from the group's current selection, not from the button passed in, then
// renews the preview.
void PnlPartnerInheritLayer::onSelect([[maybe_unused]] Node* sourceButton) {
    PartnerData* from = source();
    if (!from) {
        return;
    }
    from->refreshBaseAttr();
    m_sourceName->setString(nameOf(*from));
    m_sourceName->setColor(qualityColor(from->getQuality()));
    m_sourceLevel->setString(format("%d", from->getLV()));
    m_sourceAptitude->setString(format("+%u", from->aptitude));
    const std::array<int, 6> values = combatValues(*from);
    for (size_t i = 0; i < values.size(); ++i) {
        m_sourceValues[i]->setString(format("%d", values[i]));
    }
    // Only the newly chosen source's head shows.
    showHead(m_sourcePortrait, from->getRoleId());
    addValue();
}

// A mode change matters only once a source is chosen; until then there is nothing to preview.
void PnlPartnerInheritLayer::onSort([[maybe_unused]] Node* modeButton) {
    if (source()) {
        addValue();
    }
}

// Calculates the outcome on a temporary partner of the target's role, so the real target keeps his
// data until the server replies.
void PnlPartnerInheritLayer::addValue() {
    PartnerData* from = source();
    PartnerData* goal = target();
    if (!from || !goal) {
        return;
    }
    from->refreshBaseAttr();
    goal->refreshBaseAttr();
    Retained<PartnerData> next = PartnerData::create(static_cast<int>(goal->getRoleId()));
    if (!next) {
        return;
    }
    const KvSelectButton* mode = m_modes->getSelectBtn();
    // With no mode button selected the preview falls back to normal mode.
    const Preview shown =
        preview(*from, *goal, mode && mode->getTag() == kGoldMode, UserData::sharedInstance()->getHero()->getLV());
    next->setExp(shown.exp);
    next->aptitude = shown.aptitude;
    next->trained = shown.trained;
    // The temporary partner gets the target's equipment too; otherwise the differences would
    // include its loss. The refresh has to follow all of these assignments to take them into
    // account.
    next->equipment() = goal->equipment();
    next->refreshBaseAttr();
    // Level and aptitude labels switch to the future values, while the target's combat labels keep
    // the present ones and the change labels show the difference: 500 before and 620 after reads
    // "+120".
    m_targetLevel->setString(format("%d", next->getLV()));
    m_targetAptitude->setString(format("+%u", next->aptitude));
    const std::array<int, 6> before = combatValues(*goal);
    const std::array<int, 6> after = combatValues(*next);
    for (size_t i = 0; i < before.size(); ++i) {
        m_changes[i]->setString(signedText(after[i] - before[i]));
        m_changes[i]->setColor(kGain);
    }
}

void PnlPartnerInheritLayer::onTavern([[maybe_unused]] Node* sender) {
    GameManager::sharedInstance()->showLayerWithMenuType(kMenuSkillMission, kSubLayerNewRoot);
}

void PnlPartnerInheritLayer::onClose([[maybe_unused]] Node* sender) {
    removeFromParent();
}

void PnlPartnerInheritLayer::onPnlCardConfirm(int sourceRoleId) {
    auto* from =
        dynamic_cast<PartnerData*>(UserData::sharedInstance()->getRoleByID(static_cast<unsigned>(sourceRoleId)));
    PartnerData* goal = target();
    // The dialog is opened only when both partners exist, so no unused dialog is left behind.
    PnlInheritLayer* dialog = from && goal ? PnlInheritLayer::open() : nullptr;
    if (!dialog) {
        return;
    }
    const Size size = dialog->getContentSize();
    // Half the leftover space goes before the dialog: a screen 640 wide and a dialog 500 wide give
    // x = 70.
    dialog->setPosition((Global::_ui_width - size.width) / 2, (Global::_ui_heigth - size.height) / 2);
    // The dialog hangs on the top layer and not on this panel, so it stays when the panel removes
    // itself below.
    KvTopLayer::getInstance()->addChild(dialog);
    dialog->setData(from, goal);
    removeFromParent();
}

void PnlPartnerInheritLayer::goldInherit([[maybe_unused]] Node* sender) {
    PartnerData* from = source();
    PartnerData* goal = target();
    if (from && goal) {
        OnlineManager::sharedManager()->userInheritPartner(static_cast<int>(from->getRoleId()),
                                                           static_cast<int>(goal->getRoleId()), kGoldPrice);
    }
}

// A payload of another type, or a source or target that can no longer be found, leaves all data
// and the panel untouched.
void PnlPartnerInheritLayer::inheritPartnerSucc(Object* payload) {
    const auto* delivered = dynamic_cast<NotificeObject*>(payload);
    const auto* reply = delivered ? delivered->message<cli_user_inherit_partner_out>() : nullptr;
    PartnerData* from = source();
    PartnerData* goal = target();
    if (!reply || !from || !goal) {
        return;
    }
    // The panel writes the inheritance into both partners, as the server has.
    UserData::sharedInstance()->addGold(-static_cast<int>(reply->gold_spent));
    goal->addExp(reply->exp_gained);
    // The trained values are replaced as a whole, while experience and aptitude are added. The
    // order here is that of the trained array, which differs from combatValues.
    goal->trained = {reply->hp,           reply->outer_attack,  reply->outer_defence,
                     reply->inner_attack, reply->inner_defence, reply->force};
    goal->aptitude += reply->aptitude_gained;
    from->inheritFlags |= kSourceFlag;
    goal->inheritFlags |= kInheritedFlag;
    // Built after the changes above, so the level and aptitude in the message are the new ones.
    KvTopLayer::getInstance()->ShowTip(format("您的伙伴%s成功继承了伙伴%s的毕生功力，等级提升到%d级，资质提升到X%d",
                                              nameOf(*goal).c_str(), nameOf(*from).c_str(), goal->getLV(),
                                              static_cast<int>(goal->aptitude))
                                           .c_str());
    // Leaving the parent may release the last reference to the panel. This one keeps it alive
    // until the notification below has been posted.
    Retained<PnlPartnerInheritLayer> self(this);
    removeFromParent();
    postNotification(note::PARTNER_INHERIT_NOTE);
}
