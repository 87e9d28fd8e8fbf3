/*
 * Runs one popup in two modes. With a step, the tutorial row's action decides the icon, the
 * caption and what the button does, and closing confirms the step. With step 0 there is no row, so
 * setTutorialInfo supplies the content and setTarget the callback that the button runs. Calling
 * show adds a mask and the popup to the same parent. The mask is a sibling, not a child, so the
 * popup has to remove it itself, on the button press or on destruction.
 */
#include "Tutorial/Controls/OperateTutorial.h"

#include "Community/CommunityLayer.h"
#include "Config/GameData.h"
#include "Config/ItemConfig.h"
#include "Config/TutorialConfig.h"
#include "Controlls/KvButton.h"
#include "Controlls/TouchLayer.h"
#include "Engine/Actions/Composite.h"
#include "Engine/Actions/Instant.h"
#include "Engine/Actions/Interval.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/TextureCache.h"
#include "GameManager.h"
#include "Network/OnlineManager.h"
#include "Player/HeroData.h"
#include "Player/UserData.h"
#include "Tutorial/Controls/LaunchTutorial.h"
#include "Tutorial/TutorialManager.h"

using namespace engine;

namespace {

// Values of a tutorial row's action. A popup without a row is treated as kCallOwner, and the last
// two are handled alike.
enum Action : int { kCallOwner = 0, kWear = 1, kUse = 2, kOpen = 3, kOpenToo = 4 };

constexpr float kLightRise = 70;
constexpr float kIconRise = 60;
constexpr float kLightScale = 1.5f;
constexpr float kShadeScale = 3.0f;
constexpr float kMessageY = 100;
constexpr float kButtonY = 40;
constexpr float kButtonScale = 0.8f;
constexpr float kFontSize = 24;
constexpr float kActionFontSize = 18;
constexpr float kStartScale = 0.5f;
constexpr float kEdgeMargin = 100;
constexpr int kBagStep = 9;
constexpr int kSlideStep = 12;
// Integer division that keeps the leading digits of an item id: 1020034 gives 102.
constexpr int kItemKindDivisor = 10000;

class Mask : public TouchLayer {
public:
    static Mask* create() { return engine::create<Mask>(); }
    bool init() { return TouchLayer::init(); }
};

} // namespace

int OperateTutorial::stepItem(int step) {
    const TutorialConfig_t* row = GameData::getTutorialConfByStep(step);
    const HeroData* hero = UserData::sharedInstance()->getHero();
    // Without a hero the profession is 0, so only items open to every profession can match.
    const int profession = hero ? static_cast<int>(hero->getRoleId()) : 0;
    if (!row) {
        return 0;
    }
    for (const int id : row->need_item_id) {
        const item* known = GameData::getItem(static_cast<uint32_t>(id));
        // Ids missing from the item table are skipped. With items for professions 1 and 2 in the
        // list, a hero of profession 2 gets the second.
        if (known && (known->profession == 0 || known->profession == profession)) {
            return id;
        }
    }
    return 0;
}

bool OperateTutorial::init(int step) {
    if (!Sprite::init()) {
        return false;
    }
    setTexture(TextureCache::sharedTextureCache()->addImage(kCard));
    m_step = step;
    const Size size = getContentSize();
    m_light = Sprite::create("public/light.png");
    m_light->setPosition(size.width / 2, size.height / 2 + kLightRise);
    m_light->setScale(kLightScale);
    m_light->setVisible(false);
    addChild(m_light);
    Sprite* stand = Sprite::create("Pot/pot_bottom.png");
    stand->setPosition(size.width / 2, size.height / 2 + kIconRise);
    addChild(stand);
    Sprite* shade = Sprite::create("public/public_label_shade.png");
    shade->setScale(kShadeScale);
    shade->setPosition(size.width / 2, kMessageY);
    addChild(shade);
    // Step 0 means no step, so no row is looked up and the message starts empty.
    const TutorialConfig_t* row = step != 0 ? GameData::getTutorialConfByStep(step) : nullptr;
    m_message = LabelTTF::create(row ? row->play_describe : std::string(), "Arial-BoldMT", kFontSize);
    m_message->setPosition(size.width / 2, kMessageY);
    addChild(m_message);

    m_button = KvButton::create("public/public_btn_menu_big_sele.png", kButtonPriority);
    if (m_button) {
        m_button->setScale(kButtonScale);
        m_button->setPosition(size.width / 2, kButtonY);
        // Default caption, kept when the action has none of its own. The button may be null, so
        // each use of it is guarded.
        m_button->setLbl("打开", "Arial-BoldMT", kFontSize, 0);
        m_button->setEndCallback({this, &OperateTutorial::fun1});
        addChild(m_button);
    }

    const int itemId = stepItem(step);
    std::string icon;
    bool frame = false;
    const char* caption = nullptr;
    switch (row ? row->action : kCallOwner) {
    case kWear:
        icon = format("item_%d.png", itemId);
        frame = true;
        caption = "一键装备";
        break;
    case kUse:
        icon = format("item_%d.png", itemId);
        frame = true;
        caption = "使用";
        break;
    case kOpen:
    case kOpenToo:
        // The row cannot be null here, as a missing row takes the kCallOwner path. A feature
        // without a town picture falls back to the item's icon.
        icon = LaunchTutorial::getFuncImg(row->func_id);
        if (icon.empty()) {
            icon = format("item_%d.png", itemId);
            frame = true;
        }
        caption = "打开";
        break;
    default:
        break;
    }
    if (caption && m_button) {
        m_button->setLbl(caption, "Arial-BoldMT", kActionFontSize, 0);
    }
    if (!icon.empty()) {
        // Item icons are frames of a loaded sheet and are looked up by frame name, while feature
        // pictures are separate files.
        Sprite* picture = frame ? Sprite::createWithSpriteFrameName(icon) : Sprite::create(icon);
        picture->setPosition(size.width / 2, size.height / 2 + kIconRise);
        addChild(picture);
    }
    return true;
}

OperateTutorial::~OperateTutorial() {
    // Covers a popup destroyed without its button being pressed; otherwise the mask would stay on
    // the parent and go on taking touches.
    if (m_mask) {
        m_mask->removeFromParentAndCleanup(true);
    }
}

void OperateTutorial::setTutorialInfo(const char* buttonText, const char* message, const char* picture) {
    if (m_button) {
        m_button->setLbl(buttonText, "Arial-BoldMT", kActionFontSize, 0);
    }
    m_message->setString(message);
    // A picture that cannot be made is left out, while the caption and the line are still set.
    if (Sprite* icon = Sprite::create(picture)) {
        const Size size = getContentSize();
        icon->setPosition(size.width / 2, size.height / 2 + kIconRise);
        addChild(icon);
    }
}

void OperateTutorial::setTarget(const Callback<Object*>& call, Object* argument) {
    m_call = call;
    // The argument is retained until the popup goes or another target is set, so the caller need
    // not keep it alive.
    m_argument = argument;
}

void OperateTutorial::show(Node* parent) {
    if (!parent) {
        return;
    }
    // A mask from an earlier call is removed first, so the popup never leaves one behind when the
    // pointer is overwritten.
    if (m_mask) {
        m_mask->removeFromParentAndCleanup(true);
    }
    const Size window = Director::sharedDirector()->getWinSize();
    Mask* mask = Mask::create();
    mask->setAnchorPoint({0, 0});
    mask->setPosition(0, 0);
    mask->setContentSize(window);
    mask->setPrority(kMaskPriority);
    parent->addChild(mask);
    m_mask = mask;
    const Size size = getContentSize();
    // Leaves 100 between the popup and the window's right and bottom edges. A 300 by 200 popup in
    // a window 960 wide goes to (710, 200).
    setPosition(window.width - size.width / 2 - kEdgeMargin, size.height / 2 + kEdgeMargin);
    parent->addChild(this);
    setScale(kStartScale);
    runAction(
        Sequence::create(ScaleTo::create(kGrowSeconds, 1.0f), CallFunc::create({this, &OperateTutorial::lightAction})));
}

void OperateTutorial::lightAction() {
    m_light->setVisible(true);
    m_light->runAction(RepeatForever::create(RotateBy::create(4.0f, 360)));
}

void OperateTutorial::fun1([[maybe_unused]] Node* sender) {
    // The callback or the removal below may drop the last other reference, and members are still
    // used after the callback, so the popup holds itself until the end.
    const Retained<OperateTutorial> self = this;
    const TutorialConfig_t* row = m_step != 0 ? GameData::getTutorialConfByStep(m_step) : nullptr;
    const int itemId = stepItem(m_step);
    // Only logged: the press goes on, and the popup still closes and confirms its step.
    if (row && itemId == 0) {
        logAssertion("Config data error: item ID");
    }
    CommunityLayer* town = GameManager::sharedInstance()->getCommunityLayer();
    switch (row ? row->action : kCallOwner) {
    case kCallOwner:
        m_call(m_argument.get());
        break;
    case kWear:
        // By its item: the piece was given by a reward, and the bag may not have been fetched since.
        if (itemId != 0) {
            OnlineManager::sharedManager()->equipmentWearToOnline(static_cast<uint32_t>(itemId));
        }
        break;
    case kUse:
        if (const item* known = GameData::getItem(static_cast<uint32_t>(itemId))) {
            // The request carries the item's effect value, not its id, and an item unknown to the
            // table sends nothing.
            OnlineManager::sharedManager()->userSwap(static_cast<uint32_t>(known->effect));
        }
        break;
    case kOpen:
    case kOpenToo:
        // Only steps 9 and 12 do something in the town, and only while the town exists. For other
        // steps opening just closes the popup and confirms.
        if (town && m_step == kBagStep) {
            town->showHeroPackage(itemId / kItemKindDivisor);
        } else if (town && m_step == kSlideStep) {
            town->showBottomAndRightBtnWithAction(false, false);
        }
        break;
    default:
        break;
    }
    if (m_mask) {
        m_mask->removeFromParentAndCleanup(true);
        // Cleared so that the destructor does not remove the mask a second time.
        m_mask = nullptr;
    }
    removeFromParentAndCleanup(true);
    // Popups without a row belong to no step, so they leave the tutorial's status alone. The
    // confirmation follows the removal, so the old popup and its mask are off the screen before
    // the tutorial moves on.
    if (row) {
        TutorialManager::getInstance()->setNextTutorialStatus(kTutorialConfirm);
    }
}
