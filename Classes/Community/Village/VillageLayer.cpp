/*
 * Shows the village as a strip of land that scrolls sideways over a backdrop that moves along with
 * it, with badges at the money tree and the farm. VillageLand draws the land and sends touches on
 * either to GameManager; VillageLayer adds the backdrop, the scrolling list and the fixed header.
 * User data and farm state arrive as notifications: the constructor subscribes, loadView() asks
 * for the farm state, and refreshVillaState() passes it to the land's badge. The destructor gives
 * up both the subscriptions and the tutorial delegate.
 */
#include "Community/Village/VillageLayer.h"

#include "Community/CommunityLayer.h"
#include "Community/MenuTags.h"
#include "Config/GameData.h"
#include "Controlls/KvButton.h"
#include "Controlls/KvListView.h"
#include "Controlls/KvScrollView.h"
#include "Engine/Actions/Composite.h"
#include "Engine/Actions/Interval.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Core/Values.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/Scene/TextureCache.h"
#include "GameManager.h"
#include "Network/OnlineManager.h"
#include "Notifications.h"
#include "Player/UserData.h"
#include "Player/UserDataEx.h"
#include "TownHub.h"
#include "Tutorial/TutorialManager.h"

using namespace engine;

namespace {

constexpr int kScreenPriority = -20;
constexpr int kLeavePriority = -21;
constexpr int kListPriority = -22;
constexpr int kTopZ = 20;
constexpr int kBadgeY = 480;
constexpr int kCaptionY = 150;
constexpr int kMoneyTreeFunction = 7;
constexpr float kBob = 0.5f;

} // namespace

VillageLand* VillageLand::create(int priority) {
    auto* land = make<VillageLand>();
    land->m_priority = priority;
    if (!land->init()) {
        return nullptr;
    }
    land->loadView();
    return land;
}

void VillageLand::loadView() {
    Sprite* first = Sprite::create("village/village_land.png");
    first->setAnchorPoint({0, 0});
    addChild(first);
    const Size piece = first->getContentSize();
    Sprite* second = Sprite::create("village/village_land.png");
    second->setAnchorPoint({0, 0});
    second->setPosition(piece.width, 0);
    addChild(second);
    // The land picture is laid twice side by side, so the content is two pieces wide;
    // createNearBg() derives the scroll width from this size.
    setContentSize({piece.width * 2, piece.height});
    createNode(kTreeMoney, "village/tree_money.png", "village/tree_money_word.png", 0.5f, {180, 290},
               &VillageLand::onTreeMoneyClick);
    createNode(kFarmland, "village/farmland_icon.png", "village/farmland_word.png", 1.0f, {520, 280},
               &VillageLand::onFarmlandClick);
}

void VillageLand::bob(Node* badge) {
    // The moves are relative, so the badge must stand at kBadgeY when this starts, and an earlier
    // bob must be stopped first.
    badge->runAction(
        RepeatForever::create(Sequence::create({MoveBy::create(kBob, {0, 5}), MoveBy::create(kBob, {0, -5})})));
}

void VillageLand::createNode(int id, const char* image, const char* caption, float scale, Point point,
                             void (VillageLand::*callback)(Node*)) {
    KvButton* button = KvButton::create(image, m_priority - 1);
    button->setName(id == kTreeMoney ? "BtnTreeMoney" : "BtnFarmland");
    // The badge carries the plain id as its tag, so the button takes id + 1000 to keep
    // getChildByTag(id) finding the badge.
    button->setTag(id + 1000);
    button->setPosition(point);
    button->setScale(scale);
    const Size size = button->getContentSize();
    button->setTouchRect({0, 0, size.width, size.height + 200});
    button->setEndCallback({this, callback});
    addChild(button, 1);

    Sprite* badge = Sprite::create(id == kTreeMoney ? "village/can_get_silver.png" : "village/btn_harvest.png");
    badge->setPosition(point.x, kBadgeY);
    badge->setVisible(false);
    addChild(badge, 2, id);

    Sprite* word = Sprite::create(caption);
    word->setPosition(point.x, kCaptionY);
    addChild(word, 2);

    if (id == kTreeMoney) {
        const int allowance = GameData::getVipFunction(UserData::sharedInstance()->getVipLevel(), kMoneyTreeFunction);
        // The badge shows while shakes remain: an allowance of 5 with 3 used leaves 2. The cast
        // keeps the subtraction signed, so it can fall below zero. This is decided once, as
        // refresh() handles only the farm badge.
        if (allowance - static_cast<int>(UserDataEx::shareInstance()->moneyTreeShakes) > 0) {
            badge->setVisible(true);
            bob(badge);
        }
    } else {
        m_farmland = button;
        badge->setVisible(m_villaState != 0);
        if (m_villaState != 0) {
            bob(badge);
        }
    }
}

void VillageLand::refresh() {
    auto* badge = dynamic_cast<Sprite*>(getChildByTag(kFarmland));
    if (!badge) {
        return;
    }
    // State 0 hides the badge; 1 and 3 show the harvest picture and 2 the sowing one. Any other
    // value shows it with the picture it already has.
    badge->setVisible(m_villaState != 0);
    badge->stopAllActions();
    // Stopping can catch the badge in mid-bob; without this reset, each refresh could shift its
    // path by up to 5 points.
    badge->setPositionY(kBadgeY);
    if (m_villaState == 1 || m_villaState == 3) {
        badge->setTexture(TextureCache::sharedTextureCache()->addImage("village/can_harvest.png"));
    } else if (m_villaState == 2) {
        badge->setTexture(TextureCache::sharedTextureCache()->addImage("village/can_sow.png"));
    }
    bob(badge);
}

void VillageLand::onFarmlandClick([[maybe_unused]] Node* sender) {
    GameManager::sharedInstance()->showLayerWithMenuType(kMenuFarm, kSubLayerOnTop);
}

void VillageLand::onTreeMoneyClick([[maybe_unused]] Node* sender) {
    GameManager::sharedInstance()->showLayerWithMenuType(kMenuMoneyTree, kSubLayerOnTop);
}

VillageLayer* VillageLayer::create() {
    auto* village = make<VillageLayer>();
    return village->init() ? village : nullptr;
}

VillageLayer::VillageLayer() {
    NotificationCenter* centre = NotificationCenter::sharedInstance();
    centre->addObserver(note::SETUSERATTR_NOTE, {this, &VillageLayer::refreshUserInfo});
    centre->addObserver(note::GET_VILLA_STATE, {this, &VillageLayer::refreshVillaState});
    uiId = kUiVillage;
    TutorialManager::getInstance()->setDelegate(this);
}

VillageLayer::~VillageLayer() {
    // The delegate is passed on only if it is still this layer, so a screen that took it over
    // meanwhile keeps it. The cast gives null when there is no community layer or it is not a
    // tutorial delegate, and then none is left set.
    if (TutorialManager* driver = TutorialManager::existingInstance(); driver && driver->getDelegate() == this) {
        driver->setDelegate(dynamic_cast<TutorialUIDelegate*>(GameManager::sharedInstance()->getCommunityLayer()));
    }
    // Without this the centre would keep callbacks into a destroyed object.
    NotificationCenter::sharedInstance()->removeAllObservers(this);
}

void VillageLayer::onShowTutorial([[maybe_unused]] int step, [[maybe_unused]] int subStep) {}

void VillageLayer::onConfirmTutorial([[maybe_unused]] int step, [[maybe_unused]] int subStep) {}

bool VillageLayer::init() {
    if (!TouchLayer::init()) {
        return false;
    }
    setPrority(kScreenPriority);
    loadView();
    return true;
}

void VillageLayer::loadView() {
    const Size window = Director::sharedDirector()->getWinSize();
    createFarBg();
    createNearBg();

    Sprite* decorate = Sprite::create("village/decorate.png");
    decorate->setAnchorPoint({0, 1});
    decorate->setPosition(0, window.height);
    addChild(decorate, kTopZ);

    Sprite* frame = Sprite::create("Map/frame.png");
    frame->setPosition(window.width / 2, window.height / 2);
    // A picture without a size would make the scale factors divide by zero.
    if (frame->getContentSize().width > 0 && frame->getContentSize().height > 0) {
        frame->setScaleX(window.width / frame->getContentSize().width);
        frame->setScaleY(window.height / frame->getContentSize().height);
    }
    addChild(frame, kTopZ);

    Node* header = village::createInfoPanel(m_labels);
    header->setAnchorPoint({0, 0.5f});
    header->setPosition(25, 45);
    addChild(header, kTopZ);

    KvButton* leave = KvButton::create("public/public_leave.png", kLeavePriority);
    leave->setName("BtnLeave");
    leave->setAnchorPoint({1, 1});
    leave->setPosition(window.width, window.height);
    leave->setEndCallback({this, &VillageLayer::onCloseClick});
    addChild(leave, kTopZ);

    Sprite* title = Sprite::create("village/village_title.png");
    title->setAnchorPoint({0.5f, 1});
    title->setPosition(window.width / 2, window.height - 25);
    addChild(title, kTopZ);

    // Must follow createInfoPanel(), which fills m_labels. The observer for the farm state is
    // already in place from the constructor when the request below goes out.
    refreshUserInfo();
    OnlineManager::sharedManager()->userGetVillaState();
}

void VillageLayer::createFarBg() {
    const Size window = Director::sharedDirector()->getWinSize();
    Sprite* far = Sprite::create("village/far_bg.png");
    far->setAnchorPoint({0, 1});
    far->setPosition(0, window.height);
    // Sized against a height of 640: a window 768 high scales by 1.2, and the land uses the same
    // factor, so the two match.
    far->setScale(window.height / 640);
    addChild(far, 1);
    m_farBg = far;
    m_parallaxRange = far->getContentSize().width - 600;
}

void VillageLayer::createNearBg() {
    const Size window = Director::sharedDirector()->getWinSize();
    VillageLand* land = VillageLand::create(kScreenPriority);
    land->setScale(window.height / 640);
    m_land = land;
    // The width after scaling: a land 2000 wide at 1.2 gives 2400. scrollViewDidScroll() divides
    // by it.
    m_landWidth = land->getContentSize().width * land->getScale();
    // The land is scaled inside its list: the list lays out a holder of the scaled size.
    Node* holder = Node::create();
    holder->setContentSize({m_landWidth, land->getContentSize().height * land->getScale()});
    land->setAnchorPoint({0, 0});
    holder->addChild(land);
    KvListView* list = KvListView::createWith(kListPriority, {window.width * 2, window.height}, nullptr);
    list->setName("VillageList");
    list->setAnchorPoint({0, 0});
    list->setPosition(0, 0);
    list->setDistence(0);
    list->settopDistence(0);
    list->setleftDistence(0);
    list->resetarr({holder}, KvListView::Axis::Horizontal, KvListView::Container::Drop);
    if (KvScrollView* view = list->getScrollView()) {
        view->setBounceable(false);
        view->setDelegate(this);
    }
    addChild(list, 10);
    m_list = list;
}

// Moves the backdrop by the change since the last call, times the parallax range over the land
// width. With a range of 900 and a land of 2400, a scroll of -240 shifts it by -240 * 900 / 2400 =
// -90. The last offset is kept even when the backdrop is gone, and a width of 0 is skipped to
// avoid dividing by it.
void VillageLayer::scrollViewDidScroll(ScrollView* view) {
    if (!view) {
        return;
    }
    const float offset = view->getContentOffset().x;
    const float moved = offset - m_lastOffset;
    m_lastOffset = offset;
    if (Sprite* far = m_farBg.get(); far && m_landWidth > 0) {
        far->setPositionX(far->getPositionX() + moved * m_parallaxRange / m_landWidth);
    }
}

void VillageLayer::refreshUserInfo([[maybe_unused]] Object* payload) {
    village::showAmounts(m_labels, village::currentAmounts());
}

void VillageLayer::refreshVillaState(Object* payload) {
    if (VillageLand* land = m_land.get()) {
        // The state is stored before refresh(), which reads it to choose the badge.
        land->setVillaState(static_cast<uint32_t>(intValueOf(payload)));
        land->refresh();
    }
}

void VillageLayer::onCloseClick([[maybe_unused]] Node* sender) {
    // Leaving the parent may destroy the layer, so nothing may touch its members after this call.
    removeFromParent();
}
