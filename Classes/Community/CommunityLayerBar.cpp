// The hub's button bars: the fold toggle with the development and mail buttons, the rows at the top right, the
// column on the left, the task button, the chat preview, the badges and the glows.

#include "Community/CommunityLayer.h"
#include "Community/StartServer/ServerStartJudgeNode.h"
#include "Controlls/KvScaleButton.h"
#include "Controlls/KvToggleButton.h"
#include "Engine/Actions/Composite.h"
#include "Engine/Actions/Instant.h"
#include "Engine/Actions/Interval.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/SceneFiles/SceneReader.h"
#include "Global.h"
#include "Network/Protocol/Records.h"
#include "Player/UserData.h"
#include "Player/UserDataEx.h"
#include "ResourcesManager/EffectResource.h"
#include "Tutorial/ControlTips.h"
#include "Util/CommonUtility.h"

#include <algorithm>
#include <array>
#include <map>

using namespace engine;

namespace {

constexpr const char* kFolder = "PnlCommunityResource/";
constexpr const char* kToggleImage = "PnlCommunityResource/community_btn.png";
constexpr const char* kTaskButtonImage = "PnlCommunityResource/task_unselect.png";
constexpr const char* kChatBackdropImage = "PnlCommunityResource/chat_bottom.png";
// The task button is created with this priority too, not only the toggle.
constexpr int kTogglePriority = -9;
constexpr int kToggleZOrder = 314;
constexpr int kChatButtonZOrder = 5;
constexpr float kPressedScale = 1.2f;
// One duration serves the sliding buttons, the chat fade and the toggle's turn, so that they end
// together.
constexpr float kSlideSeconds = 0.3f;
constexpr float kFoldedRotation = -90;
constexpr int kToggleActionTag = 10000;
constexpr float kRowStep = 80;
constexpr float kColumnStep = 90;
// Wide enough that the task hint, left of the task button, stands clear of the map button.
constexpr float kRowRightMargin = 240;
// Between the toggle and the first unfolded button, so that neither covers the other.
constexpr float kToggleClearance = 2;
// The drops are measured downwards from the top edge of the screen, while y grows upwards, so a
// position is the height less the drop.
constexpr float kTopRowDrop = 50;
constexpr float kSecondRowDrop = 140;
constexpr float kLeftColumnX = 60;
constexpr float kLeftColumnDrop = 240;
constexpr Point kChatButtonPosition{60, 44};
constexpr Point kChatBackdropPosition{0, 5};
// Measured inwards from the button's top right corner, where the badge is centred.
constexpr float kBadgeInset = 10;
constexpr float kBadgeFontSize = 16;
constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.5f;
constexpr uint32_t kTaskFrameEffect = 24;
constexpr uint32_t kEventGlowEffect = 19;
constexpr float kGlowRise = 25;
// Negative because the hint stands to the left of the task button and points right at it.
constexpr float kTaskTipsGap = -120;
constexpr const char* kDailyGlowFile = "effect/ui/FX_UI_2.ccbi";
// The cap on the claims that `showCommonTip` compares with the tasks, however many claims are
// left.
constexpr size_t kDailyTarget = 4;
constexpr size_t kPreviewLines = 2;
constexpr size_t kPreviewCharacters = 16;
constexpr float kPreviewFontSize = 24;
// The sender's name starts here, and the text follows directly after the name's own width.
constexpr float kPreviewLeft = 120;
constexpr float kPreviewLineHeight = 32;
constexpr float kPreviewBase = 13;
constexpr float kPreviewTextWidth = 450;
constexpr uint8_t kOpaque = 255;
constexpr uint8_t kClear = 0;

// How a menu button is drawn: `image` is a file name under `kFolder`, and `priority` is the one
// the button is created with, before `createMenuItem` sets the common one.
struct ButtonLook {
    int tag;
    const char* image;
    int priority;
};

// The bar asks for 101 to 110, 201 to 204, 251 to 254, 271 to 273, 301 to 305 and 5001 to 5009; 104 and 302 have
// no button.
constexpr ButtonLook kLooks[] = {
    {101, "role_unselect.png", -9},
    {102, "strengthen_unselect.png", -9},
    {103, "skill_unselect.png", -9},
    {105, "inforce_unselect.png", -9},
    {106, "knight_unselect.png", -9},
    {107, "tavern_btn.png", -9},
    {108, "prestige_unselect.png", -9},
    {109, "task_btn.png", -9},
    {110, "system_unselect.png", -9},
    {201, "ui_fuli_1.png", -9},
    {202, "ui_youjian_1.png", -9},
    {203, "ui_qiandao_1.png", -9},
    {204, "ui_haoyou_1.png", -9},
    {251, "hero_rank_unselect.png", -9},
    {252, "tree.png", -9},
    {253, "bonus_platform.png", -9},
    {254, "map_unselect.png", -8},
    {271, "daily_btn.png", -9},
    {272, "sports.png", -9},
    {273, "eliteboss.png", -9},
    {301, "chat_icon.png", -9},
    {303, "first_recharge.png", -8},
    {304, "startplatform.png", -8},
    {305, "store_unselect.png", -8},
    {307, "hero_rank_unselect.png", -9},
    {308, "top_pot_btn_hui.png", -9},
    {309, "top_attic_btn_hui.png", -9},
    {318, "bulletin_unselect.png", -9},
    {5001, "active.png", -9},
    {5002, "online_bonus.png", -9},
    {5003, "community_luckydial.png", -9},
    {5004, "dice.png", -9},
    {5005, "village_hui.png", -9},
    {5006, "gang_unselect.png", -9},
    {5007, "startplatform.png", -9},
    {5008, "sealedbonus.png", -9},
    {5009, "wanted_btn.png", -9},
};

// The event buttons whose screens the town has, shown on the left under the chat column; the others stay hidden.
constexpr int kShownEventButtons[] = {
    kMenuOnlineBonus, kMenuActiveCalendar, kMenuLuckyDial, kMenuDice, kMenuWanted, kMenuSealedBonus,
};
constexpr float kEventColumnX = 150;
constexpr float kEventColumnDrop = 240;
// The top of the chat strip, which the event buttons keep above; those that do not fit go on in the next column.
constexpr float kChatStripTop = 80;
constexpr float kEventColumnGap = 90;

/// How far the n-th unfolded button stands from the toggle: a step apart, the first at least clear of the toggle.
float unfoldedOffset(int index, float step, float toggleExtent, float buttonExtent) {
    // The first offset is the larger of the step and the two half extents plus the clearance. With
    // a step of 80, a toggle of 80 and a button of 80 it is max(80, 82) = 82, and the next button
    // stands at 162. With a step of 90 the same sizes give 90 and 180.
    const float first = std::max(step, (toggleExtent + buttonExtent) / 2 + kToggleClearance);
    return first + step * static_cast<float>(index);
}

// Null means that the tag has no button, which `createMenuItem` takes as a reason to skip it
// quietly. The pointer leads into the constant table, so it stays valid and is not to be freed.
const ButtonLook* lookOf(int tag) {
    for (const ButtonLook& look : kLooks) {
        if (look.tag == tag) {
            return &look;
        }
    }
    return nullptr;
}

// Both ends belong to the range.
bool inRange(int tag, int low, int high) {
    return tag >= low && tag <= high;
}

using Group = std::vector<Retained<KvScaleButton>>;

// Keeps the group ordered by tag, highest first, after each insertion. `placeMenuButtons` and the
// fold turn an index into a position, so this order decides where a button stands, whatever order
// the buttons were made in.
void insertSorted(Group& group, KvScaleButton* button) {
    group.emplace_back(button);
    std::stable_sort(
        group.begin(), group.end(),
        [](const Retained<KvScaleButton>& a, const Retained<KvScaleButton>& b) { return a->getTag() > b->getTag(); });
}

/// The screen in design points, or the hub's own size before the screen is known.
Size windowSize(const Node& hub) {
    // The width alone decides: while it is zero the screen counts as unknown and the hub's content
    // size is used for both dimensions.
    return Global::_ui_width > 0 ? Size{Global::_ui_width, Global::_ui_heigth} : hub.getContentSize();
}

} // namespace

// The order matters. The bar comes first because the other parts are added to it, the toggle comes
// before the menu buttons because folding buttons start at its position, and the decorations come
// last because they look up buttons that must already exist.
void CommunityLayer::createUI() {
    m_buttonBar = Layer::create();
    m_buttonBar->setPosition(0, 0);
    addChild(m_buttonBar);
    createCornerButtons();
    createMenuButtons();
    createChatPreview();
    if (m_toggleButton) {
        m_toggleButton->setselect(true);
    }
    // Puts everything into the folded state at once, without a slide. The folding buttons were
    // created visible on the toggle's spot, and this call hides them there.
    showBottomAndRightBtnWithAction(true, false);
    decorateMenuButtons();

    startBonusTimer();
    // The count-downs are refreshed once a second from here on, after `startBonusTimer` has run.
    schedule({this, &CommunityLayer::updateTimer}, 1.0f);
    m_timerRunning = true;

    createTaskButtonTips();
    checkShowTaskTips(true);
    showCommonTip(nullptr);
}

// Places the toggle in the bottom right corner and the task button in the top right one, 10 points
// from both edges. On a screen of 960 by 640 a toggle of 80 by 80 is set at (920, 40) and a task
// button of 100 by 100 at (900, 580). Either may be missing when its creation fails, so later code
// tests both pointers.
void CommunityLayer::createCornerButtons() {
    const Size window = windowSize(*this);
    m_toggleButton = KvToggleButton::create(kToggleImage, kToggleImage, kTogglePriority);
    if (m_toggleButton) {
        m_toggleButton->setEndCallback({this, &CommunityLayer::onToggle});
        const Size size = m_toggleButton->getContentSize();
        m_toggleButton->setPosition(window.width - size.width / 2, size.height / 2);
        m_buttonBar->addChild(m_toggleButton, kToggleZOrder, kMenuToggle);
    }

    m_taskButton = KvScaleButton::create(kTaskButtonImage, kTogglePriority);
    if (m_taskButton) {
        const Size size = m_taskButton->getContentSize();
        m_taskButton->setTag(kMenuTaskButton);
        m_taskButton->setPosition(window.width - 10 - size.width / 2, window.height - 10 - size.height / 2);
        m_taskButton->setEndCallback({this, &CommunityLayer::onFindRoad});
        m_taskEffect = EffectResource::sharedInstance()->spriteWithEffect(kTaskFrameEffect, true, true);
        if (m_taskEffect) {
            // The effect is a sibling of the button, not its child, so it needs the button's
            // position and does not move with it.
            m_taskEffect->setPosition(m_taskButton->getPosition());
            m_buttonBar->addChild(m_taskEffect);
        }
        m_buttonBar->addChild(m_taskButton, 0, kMenuTaskButton);
    }
}

void CommunityLayer::createMenuButtons() {
    // The bars' tag ranges: the folding bottom and right rows, the top row, the events and the side column.
    constexpr std::array<std::pair<int, int>, 6> kTagRanges = {
        {{101, 110}, {201, 204}, {251, 254}, {271, 273}, {301, 305}, {5001, 5009}}};
    // Each tag of a range is asked for, gaps included; `createMenuItem` decides which of them get
    // a button.
    for (const auto& [first, last] : kTagRanges) {
        for (int tag = first; tag <= last; ++tag) {
            createMenuItem(tag);
        }
    }
    // Done once after the loops, because a place depends on the button's index in its finished,
    // sorted group.
    placeMenuButtons();
}

void CommunityLayer::createChatPreview() {
    Sprite* backdrop = Sprite::create(kChatBackdropImage);
    if (backdrop) {
        backdrop->setAnchorPoint({0, 0});
        backdrop->setPosition(kChatBackdropPosition);
        // The strip runs under the whole bottom row, whatever the screen's width.
        const float width = backdrop->getContentSize().width;
        // An image without width would make the scale a division by zero. Otherwise a strip 480
        // wide on a screen 960 wide is stretched by 2; its height stays as it is.
        if (width > 0) {
            backdrop->setScaleX(windowSize(*this).width / width);
        }
        m_buttonBar->addChild(backdrop, 0, kChatBackdropTag);
    }
    // The holder has to be in the bar before `refreshMessage` runs, which looks it up by tag and
    // does nothing without it.
    m_buttonBar->addChild(Node::create(), 0, kChatPreviewTag);
    refreshMessage(nullptr);
}

Sprite* CommunityLayer::addEventGlow(KvScaleButton& button) {
    Sprite* glow = EffectResource::sharedInstance()->spriteWithEffect(kEventGlowEffect, true, false);
    if (glow) {
        const Size size = button.getContentSize();
        // Cut to whole points: a button of 75 by 75 gives (37, 62), from 37.5 and 37.5 + 25.
        glow->setPosition(std::trunc(size.width / 2), std::trunc(size.height / 2 + kGlowRise));
        button.addChild(glow);
    }
    return glow;
}

// Adds what belongs to single buttons: the count-down labels and the event glows. A button that
// was not created is simply passed over. The glow members are weak references, so the button that
// holds a glow as its child is what keeps it alive.
void CommunityLayer::decorateMenuButtons() {
    if (KvScaleButton* dial = menuButton(kMenuLuckyDial)) {
        createLuckyDialLabel(*dial);
    }
    if (KvScaleButton* bonus = menuButton(kMenuOnlineBonus)) {
        createOnlineBonusLabel(*bonus);
    }
    if (KvScaleButton* event = menuButton(kMenuStartEvent)) {
        if (Sprite* glow = addEventGlow(*event)) {
            m_startEventEffect = glow;
        }
        // Called after the member is set, since it works on the member and returns at once when
        // that is empty.
        setStartPlatformEffect();
        if (ServerStartJudgeNode* judge = ServerStartJudgeNode::create()) {
            // The judge node goes to the hub itself and not to the button bar, so hiding the bar
            // does not hide it.
            addChild(judge, 0, kMenuServerStartJudge);
        }
    }
    if (KvScaleButton* sealed = menuButton(kMenuSealedBonus)) {
        if (Sprite* glow = addEventGlow(*sealed)) {
            m_sealedBonusEffect = glow;
        }
        setSealedBonusPlatformEffect();
    }
}

void CommunityLayer::createTaskButtonTips() {
    if (!m_taskButton) {
        return;
    }
    ControlTips* tips = ControlTips::create();
    if (tips) {
        tips->pointToRight();
        tips->setText("引导任务");
        const Point at = m_taskButton->getPosition();
        tips->setPosition(at.x + kTaskTipsGap, at.y);
        // The hint shares the button's parent because its position was worked out from the
        // button's position in that parent.
        m_taskButton->getParent()->addChild(tips);
        setTaskTips(tips);
    }
}

// Creates one button, adds it to the bar and files it in the group of its tag range. It returns
// without a button for the cheat tag, for the first recharge while the offer is closed, for hidden
// tags, for tags without a look, for a dial without data and when the image fails. Only the groups
// with a range of their own are positioned by index; the events are placed by name in
// `placeMenuButtons`.
void CommunityLayer::createMenuItem(int tag) {
    if (tag == kMenuCheat || (tag == kMenuFirstRecharge && !m_firstRechargeOpen)) {
        return;
    }
    // These two ranges fold into the toggle. They are also the only ones checked for duplicates: a
    // second button of the same tag would take another index and shift the ones after it.
    const bool foldTag = inRange(tag, 101, 110) || inRange(tag, 201, 204);
    if (foldTag && std::any_of(m_foldButtons.begin(), m_foldButtons.end(),
                               [tag](const Retained<KvScaleButton>& b) { return b->getTag() == tag; })) {
        logAssertion("error mentTag when create UI menu ! %s function:%s line:%d", "Classes/Community/CommunityLayer",
                     "createMenuItem", 2035);
        return;
    }
    if (std::find(m_hiddenMenuTags.begin(), m_hiddenMenuTags.end(), tag) != m_hiddenMenuTags.end()) {
        return;
    }
    const ButtonLook* look = lookOf(tag);
    if (!look) {
        return;
    }
    if (tag == kMenuLuckyDial) {
        const UserDataEx* extra = UserData::sharedInstance()->getUserDataEx();
        // The dial is left out only when both values are zero; either one alone is enough for a
        // button.
        if (extra->dialKind == 0 && extra->dialSecondsAtLogin == 0) {
            return;
        }
    }
    KvScaleButton* button = KvScaleButton::create(format("%s%s", kFolder, look->image).c_str(), look->priority);
    if (!button) {
        return;
    }
    // Only these two buttons carry a badge. Both parts start hidden, and `setBadge` finds them by
    // their tags; the count lies one z order above its backdrop so that it is not covered.
    if (tag == kMenuFriend || tag == kMenuChat) {
        const Size size = button->getContentSize();
        const Point corner{size.width - kBadgeInset, size.height - kBadgeInset};
        if (Sprite* backdrop = Sprite::create("public/public_circle_bg.png")) {
            backdrop->setPosition(corner);
            backdrop->setVisible(false);
            button->addChild(backdrop, 0, kBadgeBackdropTag);
        }
        LabelTTF* count = LabelTTF::create("0", "Arial-BoldMT", kBadgeFontSize);
        count->setPosition(corner);
        count->setVisible(false);
        button->addChild(count, 1, kBadgeLabelTag);
    }
    // Replaces the priority from the look table, so all menu buttons end up with -16, while the
    // toggle and the task button keep -9.
    button->setProirity(kButtonPriority);
    button->setEndCallback({this, &CommunityLayer::onButtonClick});
    button->setTag(tag);
    button->setScaleValue(kPressedScale);
    m_buttonBar->addChild(button, 0, tag);

    if (foldTag) {
        if (m_toggleButton) {
            // Starting on the toggle makes the first unfolding slide out from it.
            button->setPosition(m_toggleButton->getPosition());
        }
        insertSorted(m_foldButtons, button);
    } else if (inRange(tag, 251, 254)) {
        insertSorted(m_topRowButtons, button);
    } else if (inRange(tag, 271, 273)) {
        insertSorted(m_secondRowButtons, button);
    } else if (inRange(tag, 301, 305)) {
        insertSorted(m_leftColumnButtons, button);
    }
    // Event buttons start hidden, and `placeMenuButtons` shows those listed in
    // `kShownEventButtons`. The others exist in the bar but stay invisible.
    if (inRange(tag, 5000, 5009)) {
        button->setVisible(false);
    }
    // The badge is brought up to date here because messages may have been counted before the
    // button existed. The button must already be in the bar with its tag, since both calls look it
    // up through `menuButton`.
    if (tag == kMenuFriend) {
        showChatNum(nullptr);
    } else if (tag == kMenuChat) {
        showTalkNum(nullptr);
    }
}

// Turns group order into positions. The top row's first button stands 240 points from the right
// edge and each further one 80 points to its left, so on a screen 960 wide tags 254, 253, 252 and
// 251 get x 720, 640, 560 and 480. The highest tag is therefore the rightmost.
void CommunityLayer::placeMenuButtons() {
    const float width = Global::_ui_width;
    const float height = Global::_ui_heigth;
    for (size_t i = 0; i < m_topRowButtons.size(); ++i) {
        m_topRowButtons[i]->setPosition(width - kRowRightMargin - kRowStep * static_cast<float>(i),
                                        height - kTopRowDrop);
    }
    for (size_t i = 0; i < m_secondRowButtons.size(); ++i) {
        m_secondRowButtons[i]->setPosition(width - kRowRightMargin - kRowStep * static_cast<float>(i),
                                           height - kSecondRowDrop);
    }
    for (size_t i = 0; i < m_leftColumnButtons.size(); ++i) {
        m_leftColumnButtons[i]->setPosition(kLeftColumnX,
                                            height - kLeftColumnDrop - kColumnStep * static_cast<float>(i));
    }
    // The last entry has the lowest tag, which is 301 when the chat button was made. It is taken
    // out of the column to the bottom left corner and raised above the chat strip, which has z
    // order 0. Being last, it leaves no gap in the column.
    if (!m_leftColumnButtons.empty()) {
        KvScaleButton* chat = m_leftColumnButtons.back().get();
        m_buttonBar->reorderChild(chat, kChatButtonZOrder);
        chat->setPosition(kChatButtonPosition);
    }
    // The event buttons whose screens exist stand in a column beside the left one, and in one more beside it on
    // screens too short for them all.
    float x = kEventColumnX;
    float drop = kEventColumnDrop;
    for (const int tag : kShownEventButtons) {
        if (KvScaleButton* button = menuButton(tag)) {
            // The first button of a column is placed even if it does not fit, so a very short
            // screen cannot push buttons sideways before any is set. On a height of 640 with
            // buttons 80 high and all of them present, the first three stand at drops 240, 354 and
            // 444; the fourth would have its lower edge at 640 - 558 - 40 = 42, below 80, so it
            // opens the next column at x 240.
            if (drop > kEventColumnDrop && height - drop - button->getContentSize().height / 2 < kChatStripTop) {
                x += kEventColumnGap;
                drop = kEventColumnDrop;
            }
            button->setVisible(true);
            button->setPosition(x, height - drop);
            // The extra room goes under the button just placed, and so moves the next one down,
            // because the count-down hangs below its own button.
            drop += kColumnStep + (tag == kMenuLuckyDial || tag == kMenuOnlineBonus ? kCountdownRoom : 0);
        }
    }
}

void CommunityLayer::onToggle(Node* sender) {
    auto* toggle = dynamic_cast<KvToggleButton*>(sender);
    // The toggle's state after the touch says whether to fold. A call from any other sender, or
    // from none, just reverses the present state.
    showBottomAndRightBtnWithAction(toggle ? toggle->getTurnOn() : !m_buttonsFolded, true);
}

// Folds the buttons into the toggle or spreads them out, and moves the chat preview the opposite
// way: its strip and lines fade in when the bar folds and out when it unfolds, since both use the
// bottom of the screen. Without a toggle nothing happens, because its position is the origin of
// the whole layout.
void CommunityLayer::showBottomAndRightBtnWithAction(bool fold, bool animate) {
    if (!m_toggleButton || !m_buttonBar) {
        return;
    }
    const Point home = m_toggleButton->getPosition();
    const Size toggleSize = m_toggleButton->getContentSize();
    int rowIndex = 0;
    int columnIndex = 0;
    for (const Retained<KvScaleButton>& button : m_foldButtons) {
        if (fold) {
            button->stopAllActions();
            if (animate) {
                // Hiding comes last in the sequence so that the button stays visible while it
                // slides home.
                button->runAction(Sequence::create(MoveTo::create(kSlideSeconds, home), Hide::create()));
            } else {
                button->setPosition(home);
                button->setVisible(false);
            }
            continue;
        }
        Point to = home;
        const Size size = button->getContentSize();
        // Tags up to `kMenuSettings` spread to the left, the higher ones upwards, each direction
        // with its own index. As the group runs from the highest tag down, the highest of each
        // direction stands next to the toggle. With the toggle at (920, 40) and all sizes 80, the
        // row gets x 838, 758 and so on, and the column y 130, 220 and so on.
        if (button->getTag() <= kMenuSettings) {
            to.x -= unfoldedOffset(rowIndex, kRowStep, toggleSize.width, size.width);
            ++rowIndex;
        } else {
            to.y += unfoldedOffset(columnIndex, kColumnStep, toggleSize.height, size.height);
            ++columnIndex;
        }
        button->setVisible(true);
        // Ends a folding slide that is still under way; its closing `Hide` would otherwise make
        // the button vanish after it was unfolded.
        button->stopAllActions();
        if (animate) {
            button->runAction(MoveTo::create(kSlideSeconds, to));
        } else {
            button->setPosition(to);
        }
    }
    m_buttonsFolded = fold;
    // The toggle follows the bar however it moved, so that the next touch on it turns the bar the other way.
    m_toggleButton->setselect(fold);

    const auto fade = [fold](Node* node) {
        // The strip is absent when its image could not be loaded.
        if (!node) {
            return;
        }
        // The casts give both branches one common type, which the conditional operator needs. The
        // fade runs over time even when the buttons are moved without animation.
        node->runAction(fold ? static_cast<FiniteTimeAction*>(FadeIn::create(kSlideSeconds))
                             : static_cast<FiniteTimeAction*>(FadeOut::create(kSlideSeconds)));
    };
    if (Node* preview = m_buttonBar->getChildByTag(kChatPreviewTag)) {
        for (const Retained<Node>& line : preview->getChildren()) {
            fade(line.get());
        }
    }
    fade(m_buttonBar->getChildByTag(kChatBackdropTag));

    const float angle = fold ? kFoldedRotation : 0;
    if (animate) {
        // A quick second touch must not leave two turns working on the rotation at once. Only the
        // tagged action is stopped, so other actions on the toggle go on.
        m_toggleButton->stopActionByTag(kToggleActionTag);
        Action* turn = RotateTo::create(kSlideSeconds, angle);
        turn->setTag(kToggleActionTag);
        m_toggleButton->runAction(turn);
    } else {
        m_toggleButton->setRotation(angle);
    }
}

// Shows or clears a button's badge. `count` only decides between the two; the player sees `text`,
// which is ignored when the count is zero. A missing button is accepted, so callers need not check
// whether it was created.
void CommunityLayer::setBadge(KvScaleButton* button, unsigned count, const std::string& text) {
    if (!button) {
        return;
    }
    Node* backdrop = button->getChildByTag(kBadgeBackdropTag);
    auto* label = button->getChildByTag<LabelTTF>(kBadgeLabelTag);
    if (count != 0) {
        // The pulse repeats for ever, so the old one is stopped before a new one starts; otherwise
        // each new message would add another. One beat takes a second, half up to 1.1 and half
        // back.
        button->stopAllActions();
        button->runAction(RepeatForever::create(
            Sequence::create(ScaleTo::create(kPulseSeconds, kPulseScale), ScaleTo::create(kPulseSeconds, 1.0f))));
        if (backdrop) {
            backdrop->setVisible(true);
        }
        if (label) {
            label->setVisible(true);
            label->setString(text);
        }
        return;
    }
    button->stopAllActions();
    // The pulse may have been stopped halfway, with the button still enlarged.
    button->setScale(1.0f);
    if (backdrop) {
        backdrop->setVisible(false);
    }
    if (label) {
        label->setVisible(false);
        label->setString("0");
    }
}

void CommunityLayer::showChatNum([[maybe_unused]] Object* note) {
    const UserDataEx* extra = UserData::sharedInstance()->getUserDataEx();
    // Unread messages and notices share one badge: 2 messages and 3 notices show as 5.
    const unsigned friends = extra->unreadFriendMessages + extra->friendNotices;
    setBadge(menuButton(kMenuFriend), friends, format("%u", friends));
}

void CommunityLayer::showTalkNum([[maybe_unused]] Object* note) {
    // The chat badge only says that something is waiting.
    const unsigned talks = UserData::sharedInstance()->getUserDataEx()->unreadTalks;
    setBadge(menuButton(kMenuChat), talks, "1");
}

// The counters are cleared first because the two badge calls read them again.
void CommunityLayer::resetChatNum() {
    UserDataEx* extra = UserData::sharedInstance()->getUserDataEx();
    extra->unreadFriendMessages = 0;
    extra->friendNotices = 0;
    extra->unreadTalks = 0;
    showChatNum(nullptr);
    showTalkNum(nullptr);
}

// Hides the badge but leaves the counters alone, so the next `showChatNum` shows it again if they
// are not zero.
void CommunityLayer::clearFriendBadge() {
    if (KvScaleButton* button = menuButton(kMenuFriend)) {
        if (Node* backdrop = button->getChildByTag(kBadgeBackdropTag)) {
            backdrop->setVisible(false);
        }
        if (auto* label = button->getChildByTag<LabelTTF>(kBadgeLabelTag)) {
            label->setVisible(false);
            label->setString("0");
        }
    }
}

// Rebuilds the preview from the two newest world messages, and can be called at any time: before
// the preview exists it does nothing, and an empty history leaves the preview empty.
void CommunityLayer::refreshMessage([[maybe_unused]] Object* note) {
    Node* preview = m_buttonBar ? m_buttonBar->getChildByTag(kChatPreviewTag) : nullptr;
    if (!preview) {
        return;
    }
    preview->removeAllChildren();
    // Holds pointers to the history's own entries, which are used only within this call.
    std::vector<const messageBody*> messages;
    for (const auto& [slot, message] : UserData::sharedInstance()->worldHistory) {
        messages.push_back(&message);
    }
    // Newest first; messages of the same time keep the order of the history.
    std::stable_sort(messages.begin(), messages.end(),
                     [](const messageBody* a, const messageBody* b) { return a->time > b->time; });
    // Lines made while the bar is unfolded start transparent, like the strip that has faded out,
    // and appear with the fade when the bar folds.
    const uint8_t opacity = m_buttonsFolded ? kOpaque : kClear;
    for (size_t i = 0; i < std::min(kPreviewLines, messages.size()); ++i) {
        // The newest message gets y 45 and the one before it 77, so the newest is at the bottom.
        // With the anchor at the top left, y is the upper edge of the line.
        const float y = kPreviewLineHeight * static_cast<float>(i + 1) + kPreviewBase;
        LabelTTF* name = LabelTTF::create(messages[i]->sender_name, "Arial-BoldMT", kPreviewFontSize);
        name->setAnchorPoint({0, 1});
        name->setHorizontalAlignment(TextAlignment::Left);
        name->setPosition(kPreviewLeft, y);
        name->setOpacity(opacity);
        preview->addChild(name);
        std::string text = messages[i]->text;
        LabelTTF* line =
            LabelTTF::create(":" + CommonUtility::getStringByLength(text, static_cast<int>(kPreviewCharacters)),
                             "Arial-BoldMT", kPreviewFontSize, Size{kPreviewTextWidth, 0});
        line->setAnchorPoint({0, 1});
        line->setHorizontalAlignment(TextAlignment::Left);
        // Placed after the name has been laid out: a name 90 wide puts the text at x 210.
        line->setPosition(kPreviewLeft + name->getContentSize().width, y);
        line->setOpacity(opacity);
        preview->addChild(line, 0, static_cast<int32_t>(i + 1));
    }
}

void CommunityLayer::setStartPlatformEffect() {
    Sprite* glow = m_startEventEffect.get();
    if (!glow) {
        return;
    }
    const UserDataEx* extra = UserData::sharedInstance()->getUserDataEx();
    // One open bonus of the four is enough to show the glow.
    glow->setVisible(extra->hasOpenTargetBonus() || extra->hasOpenVip6Bonus() || extra->hasOpenCountryBonus() ||
                     extra->hasOpenDoubleBonus());
}

void CommunityLayer::setSealedBonusPlatformEffect() {
    Sprite* glow = m_sealedBonusEffect.get();
    if (!glow) {
        return;
    }
    const UserDataEx* extra = UserData::sharedInstance()->getUserDataEx();
    glow->setVisible(extra->hasSealedLogInBonus() || extra->hasSealedLvBonus() || extra->hasSealedBattleValueBonus() ||
                     extra->hasSealedTopLevelBonus() || extra->hasSealedTopBattleBonus());
}

void CommunityLayer::setBonusPlatformEffect() {
    Sprite* glow = m_bonusPlatformEffect.get();
    if (!glow) {
        return;
    }
    const UserDataEx* extra = UserData::sharedInstance()->getUserDataEx();
    glow->setVisible(extra->hasBookedBonus() || extra->hasPlatformBonus() || extra->hasWelfareBonus());
}

void CommunityLayer::showCommonTip([[maybe_unused]] Object* note) {
    KvScaleButton* daily = menuButton(kMenuActivity);
    if (!daily) {
        return;
    }
    const UserDataEx* extra = UserData::sharedInstance()->getUserDataEx();
    // The day's bounty claims against the bounty tasks taken or done: the button glows while claims are unused.
    const size_t wanted = std::min<size_t>(extra->wantedClaimsLeft, kDailyTarget);
    size_t found = 0;
    for (const auto& [id, task] : extra->wantedTasks) {
        // Reaching the wanted number settles the answer, so the remaining tasks need not be looked
        // at.
        if (found >= wanted) {
            break;
        }
        if (task.state == 1 || task.state == 2) {
            ++found;
        }
    }
    if (found < wanted) {
        // The tag shows that a glow is already there, so repeated calls do not stack several on
        // the button.
        if (!daily->getChildByTag(kDailyGlowTag)) {
            if (Node* glow = SceneReader().readNodeGraphFromFile(kDailyGlowFile)) {
                const Size size = daily->getContentSize();
                glow->setPosition(size.width / 2, size.height / 2);
                daily->addChild(glow, 0, kDailyGlowTag);
            }
        }
    } else {
        daily->removeChildByTag(kDailyGlowTag);
    }
}
