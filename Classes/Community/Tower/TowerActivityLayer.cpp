/*
 * Runs the tower screen: it shows the current floor and its prizes, starts single fights, resets
 * the tower and plays back an automatic climb. Clicks mostly send requests, and the replies arrive
 * as notifications that update the floor, the best floor and the resets used, from which labels
 * and buttons are redrawn. In an automatic climb the server's rounds are stored first and then
 * revealed one at a time as the floor view reports floors left. The confirm button ends that mode,
 * books the silver and brings back the normal view. The controls must exist before the status is
 * set.
 */
#include "Community/Tower/TowerActivityLayer.h"

#include "BattleScene/BattleLayer.h"
#include "BattleScene/BattleTypes.h"
#include "Community/CmtHero.h"
#include "Community/Tower/FloorLayer.h"
#include "Community/Tower/FloorNode.h"
#include "Config/BattleMissionConf.h"
#include "Config/GameData.h"
#include "Config/ItemConfig.h"
#include "Controlls/ButtonLooks.h"
#include "Controlls/ColorLabelTTF.h"
#include "Controlls/DxUtils.h"
#include "Controlls/KvButton.h"
#include "Controlls/KvLblButton.h"
#include "Controlls/KvListView.h"
#include "Controlls/KvMessageBox.h"
#include "Controlls/KvTopLayer.h"
#include "Controlls/TouchPriorities.h"
#include "Engine/Actions/Composite.h"
#include "Engine/Actions/Instant.h"
#include "Engine/Actions/Interval.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Scene/Scale9Sprite.h"
#include "Engine/Scene/Sprite.h"
#include "GameManager.h"
#include "Global.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/Messages/TowerMessages.h"
#include "Notifications.h"
#include "Player/UserData.h"
#include "Player/UserDataEx.h"
#include "QualityColors.h"
#include "TownHub.h"
#include "Tutorial/TutorialTown.h"

using namespace engine;

namespace {

constexpr const char* kFont = "Arial-BoldMT";
constexpr const char* kRedButton = "public/public_btn_red.png";
constexpr const char* kGreyButton = "public/public_btn_gray.png";
constexpr const char* kResetImage = "public/reset_btn_bg.png";
constexpr const char* kResetGrey = "public/reset_btn_bg_disable.png";
constexpr Color kGreenText{0, 255, 0};
constexpr Color kRedText{255, 0, 0};
constexpr Color kYellowText{255, 255, 0};
constexpr Color kWhiteText{255, 255, 255};
// Depths from back to front: black fill and backdrop, cloud, floors, picture frame, then the
// controls.
constexpr int32_t kBackdropZ = -5;
constexpr int32_t kCloudZ = 32;
constexpr int32_t kFloorsZ = 64;
constexpr int32_t kFrameZ = 65;
constexpr int32_t kDecorZ = 128;
constexpr int32_t kMoneyLabelTag = 777;
constexpr float kCloudSeconds = 10;
constexpr float kRowHeight = 25;
constexpr float kListWidth = 280;
constexpr float kListHeight = 206;
constexpr float kPrizeWidth = 260;
constexpr float kWaitStep = 0.5f;
constexpr int kDotsShown = 3;
// The key under which the collected rewards hold silver; onConfirm looks it up to credit the
// player.
constexpr int kSilver = 0;

// Each axis gets its own factor, so the picture fills the target even if its proportions change:
// 960 by 640 stretched to 1200 by 640 gives 1.25 and 1. A picture without size is left alone,
// which avoids dividing by zero.
void stretch(Sprite* sprite, Size to) {
    const Size size = sprite->getContentSize();
    if (size.width > 0 && size.height > 0) {
        sprite->setScaleX(to.width / size.width);
        sprite->setScaleY(to.height / size.height);
    }
}

KvButton* redButton(const char* caption, int priority) {
    KvButton* button = KvButton::createWithFileAndPriority(kRedButton, nullptr, kGreyButton, priority);
    button->setLbl(caption, kFont, 20, 0);
    return button;
}

LabelTTF* makeLabel(const std::string& text, float size, Point anchor, Point position) {
    LabelTTF* label = LabelTTF::create(text, kFont, size);
    label->setAnchorPoint(anchor);
    label->setPosition(position);
    return label;
}

// An id without a table row gives an empty name, so its line in a prize list shows no name but
// does not fail.
std::string itemName(int id) {
    const item* row = GameData::getItem(static_cast<uint32_t>(id));
    return row ? row->item_name : std::string();
}

Color itemColour(int id) {
    const item* row = GameData::getItem(static_cast<uint32_t>(id));
    const int quality = row ? row->quarty : 0;
    // Qualities outside 0 to 5 fall back to 0, as does an item without a row; the test on
    // negatives comes before the cast to unsigned, which would turn -1 into a huge number.
    return qualityColor(quality > 5 || quality < 0 ? 0 : static_cast<uint32_t>(quality));
}

} // namespace

// Lines are laid from the bottom up, since y grows upwards: the second map comes first, then its
// heading, then the first map with its heading on top. With two entries in the first map and one
// in the second, the plain form uses rows 1 to 5 and is 6 rows, or 150, high. The accumulated form
// has no headings.
Node* TowerActivityLayer::createPrizeList(const Prizes& first, const Prizes& second, bool accumulated) {
    Node* list = Node::create();
    const auto k1 = static_cast<int>(first.size());
    const auto k2 = static_cast<int>(second.size());
    const int rows = accumulated ? k1 + k2 + 2 : k1 + k2 + 3;
    list->setContentSize({kPrizeWidth, static_cast<float>(rows) * kRowHeight});
    const float itemX = accumulated ? 15 : 45;
    const auto line = [&](const std::string& text, int row, float x, Color colour) {
        LabelTTF* label = makeLabel(text, 20, {0, 0.5f}, {x, static_cast<float>(row) * kRowHeight});
        label->setColor(colour);
        list->addChild(label);
    };
    int row = 1;
    for (const auto& [id, count] : second) {
        line(engine::format("%s X %d", itemName(id).c_str(), count), row++, itemX, itemColour(id));
    }
    if (!accumulated) {
        line("概率掉落:", row, 15, kYellowText);
    }
    // Steps over the heading just written, which did not advance the row. In the accumulated form
    // the same step leaves one blank row between the two groups.
    ++row;
    for (const auto& [id, count] : first) {
        line(accumulated ? engine::format("%s X %d", itemName(id).c_str(), count) : itemName(id), row++, itemX,
             itemColour(id));
    }
    if (!accumulated) {
        line("必定掉落:", row, 15, kYellowText);
    }
    return list;
}

// Subscribing in the constructor means the handlers are in place before loadView sends its
// request, so the reply cannot come too early.
TowerActivityLayer::TowerActivityLayer() {
    observe(note::SETUSERATTR_NOTE, &TowerActivityLayer::refreshUserInfo);
    observe(note::GET_TOWER_INFO_NOTE, &TowerActivityLayer::refreshTower);
    observe(note::AUTO_TOWER_BATTLE_NOTE, &TowerActivityLayer::startAutoBattle);
    observe(note::RESET_TOWER_INFO_NOTE, &TowerActivityLayer::resetTower);
    observe(note::BATTLESTART_NOTE, &TowerActivityLayer::onBeginFight);
}

TowerActivityLayer::~TowerActivityLayer() = default;

bool TowerActivityLayer::init() {
    if (!GrayLayer::init()) {
        return false;
    }
    // Must come before loadView, because the controls derive their own priorities from this value
    // when they are created.
    setPrority(priority::kScreen);
    loadView();
    return true;
}

// Turns an offset from the screen's centre into a position: on a 960 by 640 screen, (-120, -60)
// becomes (360, 260).
Point TowerActivityLayer::at(float x, float y) const {
    return {Global::_ui_width / 2 + x, Global::_ui_heigth / 2 + y};
}

// Builds the scene from back to front. The status is set near the end because it writes to labels
// and buttons made by createDecorateView, and the server is asked last, when there is something to
// fill.
void TowerActivityLayer::loadView() {
    const float w = Global::_ui_width;
    const float h = Global::_ui_heigth;
    LayerColor* black = LayerColor::create({0, 0, 0, 255}, w, h);
    addChild(black, kBackdropZ);
    Sprite* backdrop = Sprite::create("tower/bg.png");
    backdrop->setAnchorPoint({0, 0});
    stretch(backdrop, {w, h});
    addChild(backdrop, kBackdropZ);
    Sprite* cloud = Sprite::create("tower/cloud.png");
    cloud->setAnchorPoint({1, 0});
    cloud->setPosition(at(-w / 2, 0));
    addChild(cloud, kCloudZ);
    m_cloud = cloud;
    // The first call starts the drift; after that the cloud's own action calls it again.
    resetCloud(nullptr);
    createDecorateView();
    // The later handlers test m_floors before using it, so the rest of the screen does not depend
    // on this view being created.
    if (FloorLayer* floors = FloorLayer::create()) {
        floors->setOwner({this, &TowerActivityLayer::floorLeft}, {this, &TowerActivityLayer::overAutoBattle});
        floors->setPosition(at(-120, -60));
        addChild(floors, kFloorsZ);
        m_floors = floors;
    }
    Sprite* frame = Sprite::create("Map/frame.png");
    frame->setAnchorPoint({0, 0});
    stretch(frame, {w, h});
    addChild(frame, kFrameZ);
    setTowerStatus(kNormal);
    OnlineManager::sharedManager()->userGetTowerInfo();
}

void TowerActivityLayer::resetCloud([[maybe_unused]] Node* sender) {
    Sprite* cloud = m_cloud.get();
    if (!cloud) {
        return;
    }
    cloud->setPosition(at(-Global::_ui_width / 2, 0));
    // The cloud is anchored at its right edge, so it starts just outside the left border and ends
    // when its left edge reaches the right one. With a screen 960 wide and a cloud 300 wide it
    // goes from 0 to 1260 in ten seconds, then starts over.
    const Point end(Global::_ui_width + cloud->getContentSize().width, cloud->getPositionY());
    cloud->runAction(Sequence::create(
        {MoveTo::create(kCloudSeconds, end), CallFunc::create({this, &TowerActivityLayer::resetCloud})}));
}

void TowerActivityLayer::createDecorateView() {
    const float w = Global::_ui_width;
    const float h = Global::_ui_heigth;
    // Lower by one than the layer's own priority; the buttons on the info panel take a value lower
    // by two.
    const int controls = getPrority() - 1;
    KvButton* close = KvButton::createWithFileAndPriority("public/public_close.png", "public/public_close_light.png",
                                                          nullptr, controls);
    close->setName("BtnTowerClose");
    close->setAnchorPoint({1, 1});
    close->setPosition(at(w / 2 + 10, h / 2 + 10));
    close->setEndCallback({this, &TowerActivityLayer::onClose});
    addChild(close, kDecorZ);
    m_close = close;

    Scale9Sprite* counterBg = Scale9Sprite::create("tower/txt_background.png");
    counterBg->setPreferredSize({280, 50});
    counterBg->setAnchorPoint({0, 0.5f});
    counterBg->setPosition(at(-w / 2 + 20, h / 2 - 50));
    addChild(counterBg, kDecorZ);
    // The dollar signs cut the text into a caption and a count; the count is the child with tag 1,
    // which refreshLabels rewrites after each change.
    ColorLabelTTF* counter = ColorLabelTTF::create("今日可重置次数: $1/1$", kWhiteText, {kGreenText}, kFont, 22);
    if (counter) {
        counter->setAnchorPoint({0.5f, 0.5f});
        counter->setPosition(140, 27);
        counterBg->addChild(counter);
        m_resetCounter = counter;
    }
    KvButton* reset = KvButton::createWithFileAndPriority(kResetImage, nullptr, kResetGrey, controls);
    reset->setName("BtnTowerReset");
    reset->setLbl("重置", kFont, 20, 0);
    reset->setPosition(at(-w / 2 + 350, h / 2 - 48));
    reset->setEndCallback({this, &TowerActivityLayer::onResetClick});
    addChild(reset, kDecorZ);
    m_reset = reset;
    createInfoPanel();
    createUserInfoPanel();
}

void TowerActivityLayer::createInfoPanel() {
    const int buttons = getPrority() - 2;
    Sprite* panel = Sprite::create("tower/info_bg.png");
    panel->setAnchorPoint({1, 0.5f});
    panel->setPosition(at(Global::_ui_width / 2, 0));
    addChild(panel, kDecorZ);
    const Size size = panel->getContentSize();
    panel->addChild(makeLabel("爬塔最高记录:", 24, {0, 0.5f}, {45, size.height - 60}));
    panel->addChild(makeLabel("当前挑战层数:", 24, {0, 0.5f}, {45, size.height - 95}));
    // Created empty, like the floor label and the prize title; the numbers come with
    // setTowerStatus and with the server's reply.
    LabelTTF* best = makeLabel("", 24, {1, 0.5f}, {290, size.height - 60});
    best->setColor(kGreenText);
    best->setName("LblTowerBest");
    panel->addChild(best);
    m_best = best;
    LabelTTF* current = makeLabel("", 24, {1, 0.5f}, {290, size.height - 95});
    current->setColor(kGreenText);
    current->setName("LblTowerFloor");
    panel->addChild(current);
    m_current = current;
    LabelTTF* title = makeLabel("", 20, {0, 0.5f}, {45, size.height - 150});
    panel->addChild(title);
    m_prizeTitle = title;

    KvButton* start = redButton("开始挑战", buttons);
    start->setName("BtnTowerStart");
    start->setPosition(120, 40);
    start->setEndCallback({this, &TowerActivityLayer::onStartBattle});
    panel->addChild(start);
    m_start = start;
    KvButton* autoClimb = redButton("自动挑战", buttons);
    autoClimb->setName("BtnTowerAuto");
    autoClimb->setPosition(size.width - 120, 40);
    autoClimb->setEndCallback({this, &TowerActivityLayer::onAutoBattle});
    panel->addChild(autoClimb);
    m_autoClimb = autoClimb;
    // Lies on the same spot as the automatic climb button. setTowerStatus shows one or the other
    // by VIP level, so the two are not visible together.
    if (KvLblButton* link = KvLblButton::create("VIP2开启自动挑战", kFont, 18, buttons)) {
        link->setColor(kYellowText);
        link->setLine(true);
        link->setPosition(size.width - 120, 40);
        link->setEndCallback({this, &TowerActivityLayer::onAutoBattleTip});
        panel->addChild(link);
        m_vipLink = link;
    }
    // Shares the bottom centre with the waiting picture below: the picture shows during a climb,
    // and the button replaces it when the climb is over.
    KvButton* confirm = redButton("确定", buttons);
    confirm->setName("BtnTowerConfirm");
    confirm->setPosition(size.width / 2, 40);
    confirm->setEndCallback({this, &TowerActivityLayer::onConfirm});
    confirm->setVisible(false);
    panel->addChild(confirm);
    m_confirm = confirm;
    Sprite* waiting = Sprite::create("tower/going.png");
    waiting->setPosition(size.width / 2, 40);
    waiting->setVisible(false);
    const Size waitingSize = waiting->getContentSize();
    // The tags 1 to 3 are what stepWaiting uses to find the dots, and they also space them 20, 40
    // and 60 to the right of the picture's middle.
    for (int tag = 1; tag <= kDotsShown; ++tag) {
        Sprite* dot = Sprite::create("tower/wait_point.png");
        dot->setPosition(waitingSize.width / 2 + 20 * static_cast<float>(tag), waitingSize.height / 2);
        waiting->addChild(dot, 0, tag);
    }
    panel->addChild(waiting);
    m_waiting = waiting;
    KvListView* list = KvListView::createWith(getPrority() - 1, {kListWidth, kListHeight}, nullptr);
    list->setPosition(40, 100);
    list->settopDistence(10);
    list->setleftDistence(10);
    panel->addChild(list);
    m_prizeList = list;
}

void TowerActivityLayer::createUserInfoPanel() {
    Node* holder = Node::create();
    holder->setAnchorPoint({0, 0.5f});
    holder->setPosition(at(-Global::_ui_width / 2 + 25, -Global::_ui_heigth / 2 + 45));
    addChild(holder, kDecorZ);
    // Pairs of item id and horizontal place. The ids must match those in refreshUserInfo, which
    // finds the amount labels by them.
    const std::pair<int, float> boxes[] = {{2, 0}, {0, 160}, {4, 320}, {3, 480}};
    for (const auto& [id, x] : boxes) {
        Node* box = createUserInfoNode(id);
        box->setAnchorPoint({0, 0});
        box->setPosition(x, 0);
        holder->addChild(box);
    }
    // Comes after the boxes, because createUserInfoNode is what puts the labels into m_money.
    refreshUserInfo();
}

Node* TowerActivityLayer::createUserInfoNode(int itemId) {
    Sprite* box = Sprite::create("public/public_num_bg.png");
    const Size size = box->getContentSize();
    // Without the icon's frame the box still gets its amount label, so the number is shown on its
    // own.
    if (SpriteFrame* frame = DxUtils::initSpriteFrameWithName(engine::format("item_%d.png", itemId).c_str())) {
        Sprite* icon = Sprite::createWithSpriteFrame(frame);
        icon->setAnchorPoint({0, 0.5f});
        icon->setPosition(0, size.height / 2);
        icon->setScale(0.5f);
        box->addChild(icon);
    }
    LabelTTF* amount = makeLabel("", 18, {0.5f, 0.5f}, {74, size.height / 2});
    box->addChild(amount, 1, kMoneyLabelTag);
    m_money[itemId] = amount;
    return box;
}

// Runs while the panel is built, on the attribute notification and after a climb is confirmed.
// Values are read afresh from the user data each time, and an id whose label does not exist is
// passed over.
void TowerActivityLayer::refreshUserInfo() {
    const UserData* user = UserData::sharedInstance();
    const std::pair<int, std::string> amounts[] = {{2, UserData::getShortNum(user->getGold())},
                                                   {0, UserData::getShortNum(user->getyxb())},
                                                   {4, engine::format("%d", static_cast<int>(user->getNerveValue()))},
                                                   {3, engine::format("%d", static_cast<int>(user->getPower()))}};
    for (const auto& [id, text] : amounts) {
        if (LabelTTF* label = m_money[id].get()) {
            label->setString(text);
        }
    }
}

// Switches the controls between the normal view and the climb; a state other than kNormal counts
// as climbing. The confirm button is hidden either way, since overAutoBattle shows it at the end
// of the climb.
void TowerActivityLayer::setTowerStatus(int state) {
    m_state = state;
    const bool normal = state == kNormal;
    const bool canAuto = UserData::sharedInstance()->getVipLevel() >= kAutoClimbVip;
    m_prizeTitle->setString(normal ? engine::format("%d层挑战奖励:", m_floor) : "累计挑战奖励:");
    m_close->setVisible(normal);
    m_reset->setVisible(normal);
    m_start->setVisible(normal);
    m_autoClimb->setVisible(normal && canAuto);
    if (KvLblButton* link = m_vipLink.get()) {
        link->setVisible(normal && !canAuto);
    }
    m_confirm->setVisible(false);
    m_waiting->setVisible(!normal);
    // Stopping the timer first means that setting the climbing state twice still leaves one timer
    // running.
    unschedule({this, &TowerActivityLayer::stepWaiting});
    if (!normal) {
        m_dots = 1;
        // Draws the first dot at once; without it the dots would keep their old look for the first
        // half second.
        stepWaiting(0);
        schedule({this, &TowerActivityLayer::stepWaiting}, kWaitStep);
    }
}

void TowerActivityLayer::stepWaiting([[maybe_unused]] float dt) {
    for (int tag = 1; tag <= kDotsShown; ++tag) {
        if (Node* dot = m_waiting->getChildByTag(tag)) {
            dot->setVisible(tag <= m_dots);
        }
    }
    // Counts 1, 2, 3 and back to 1, as 3 % 3 + 1 is 1, so at least one dot is always lit.
    m_dots = m_dots % kDotsShown + 1;
}

void TowerActivityLayer::refreshTower(Object* payload) {
    const auto* delivered = dynamic_cast<NotificeObject*>(payload);
    const auto* reply = delivered ? delivered->message<cli_user_tower_out>() : nullptr;
    // A payload of another type, or none, leaves the screen as it was.
    if (!reply) {
        return;
    }
    m_floor = static_cast<int>(reply->floor);
    m_bestFloor = static_cast<int>(reply->highest_floor);
    m_resetsUsed = static_cast<int>(reply->resets_used);
    if (FloorLayer* floors = m_floors.get()) {
        floors->resetFloorLayer(m_floor);
    }
    // Prizes and labels are worked out from the three numbers stored above, so they have to follow
    // them.
    loadCurFloorPrize();
    refreshLabels();
}

void TowerActivityLayer::refreshLabels() {
    m_current->setString(engine::format("%d层", m_floor));
    m_best->setString(engine::format("%d层", m_bestFloor));
    if (ColorLabelTTF* counter = m_resetCounter.get()) {
        if (auto* part = dynamic_cast<LabelTTF*>(counter->getChildByTag(1))) {
            // With no reset used the text is "1/1", with one used "0/1"; the limit keeps the
            // number from going below zero.
            part->setString(engine::format("%d/1", 1 - std::min(m_resetsUsed, 1)));
            part->setColor(m_resetsUsed == 1 ? kRedText : kGreenText);
        }
    }
    buttonlook::set(*m_reset, m_resetsUsed != 1, kResetImage, kResetGrey);
    // Climbing automatically covers floors already beaten: with a best floor of 7 the button is
    // live on floor 5 and grey on floor 8.
    buttonlook::set(*m_autoClimb, m_bestFloor >= m_floor, kRedButton, kGreyButton);
}

// The prize list goes in as a single tall element, taking the place of what the view held before.
void TowerActivityLayer::showPrizes(Node* list) {
    if (KvListView* view = m_prizeList.get()) {
        view->resetarr({list}, KvListView::Axis::Vertical, KvListView::Container::Drop);
    }
}

// Shows what the current floor can give, or a message at the top. It writes the title and the
// start button in both cases, so going from the top floor back to the first, as after a reset,
// restores them.
void TowerActivityLayer::loadCurFloorPrize() {
    if (m_floor >= kTopFloor) {
        m_prizeTitle->setString("");
        Node* holder = Node::create();
        holder->setContentSize({kListWidth, 180});
        LabelTTF* top = makeLabel("恭喜您，您已在通天塔最高层了！", 24, {0.5f, 0.5f}, {kListWidth / 2, 90});
        top->setColor(kGreenText);
        // A fixed width with height 0 lets the message wrap inside the list.
        top->setDimensions({kListWidth - 20, 0});
        holder->addChild(top);
        showPrizes(holder);
        buttonlook::set(*m_start, false, kRedButton, kGreyButton);
        return;
    }
    m_prizeTitle->setString(engine::format("%d层挑战奖励:", m_floor));
    buttonlook::set(*m_start, true, kRedButton, kGreyButton);
    Prizes fixed;
    Prizes chance;
    // A floor's stage id is kFirstStage plus its number, the same sum that onStartBattle sends and
    // onBeginFight enters; the three must stay equal. Without a stage row both maps stay empty and
    // just the headings appear.
    if (const MissionConf_t* stage = GameData::getBattleMission(static_cast<unsigned>(kFirstStage + m_floor))) {
        for (const itemDrop_t& drop : stage->passPrize) {
            // Entries with a negative id or no amount are skipped. An item listed twice is added
            // up: amounts of 3 and 2 make one line of 5.
            if (drop.itemId >= 0 && drop.count > 0) {
                fixed[drop.itemId] += drop.count;
            }
        }
        for (const itemDrop_t& drop : stage->passChangePrize) {
            if (drop.itemId >= 0 && drop.count > 0) {
                chance[drop.itemId] += drop.count;
            }
        }
    }
    showPrizes(createPrizeList(fixed, chance, false));
}

// Only asks for the fight; the battle scene opens in onBeginFight, when the start notification
// arrives. At the top floor a message takes the place of the request.
void TowerActivityLayer::onStartBattle([[maybe_unused]] Node* sender) {
    if (m_floor >= kTopFloor) {
        if (KvMessageBox* box = KvMessageBox::create(KvMessageBox::kConfirm, "",
                                                     "您已达到通天塔的最高层，可以选择重置再来挑战！", {}, {})) {
            box->setMsgAlignment(TextAlignment::Center);
            KvTopLayer::getInstance()->addChild(box);
        }
        return;
    }
    OnlineManager::sharedManager()->userBattleStart(static_cast<uint32_t>(kFirstStage + m_floor));
}

void TowerActivityLayer::onBeginFight() {
    GameManager* flow = GameManager::sharedInstance();
    // The town hero's place is stored before the battle scene is entered, while his node can still
    // be asked for it.
    if (TutorialTown* town = TutorialTown::running(); town && town->townHero()) {
        flow->setCommunityPos(town->townHero()->getPosition());
    }
    flow->enterBattleLayer(static_cast<unsigned short>(kFirstStage + m_floor));
    if (auto* battle = dynamic_cast<BattleLayer*>(flow->getBattleLayer())) {
        // Held by reference on purpose: the addresses passed on then point into the shared
        // UserDataEx object, whereas those of a local copy would be invalid once this method
        // returns.
        const UserDataEx::BattleTerms& terms = UserDataEx::shareInstance()->battleTerms;
        battle->setConfig(terms.valueA, terms.valueB, &terms.dropQuotas, &terms.secondDrops);
        battle->setBattleType(kBattleTower);
    }
}

void TowerActivityLayer::onResetClick([[maybe_unused]] Node* sender) {
    if (m_resetsUsed == 1) {
        return KvTopLayer::getInstance()->ShowTip("您已用完重置次数！");
    }
    OnlineManager::sharedManager()->userResetTower();
}

// Brings the stored numbers up to date without asking the server for the tower again. The best
// floor stays, so after a reset from floor 8 with a best of 7 the automatic climb is open again
// from floor 1.
void TowerActivityLayer::resetTower() {
    KvTopLayer::getInstance()->ShowTip("重置通天塔成功！");
    m_floor = 1;
    m_resetsUsed += 1;
    if (FloorLayer* floors = m_floors.get()) {
        floors->resetFloorLayer(1);
    }
    loadCurFloorPrize();
    refreshLabels();
}

void TowerActivityLayer::onAutoBattle([[maybe_unused]] Node* sender) {
    // The same limit that greys the button in refreshLabels, tested again before the request is
    // sent.
    if (m_floor > m_bestFloor) {
        return KvTopLayer::getInstance()->ShowTip("您已爬塔到最高层！");
    }
    OnlineManager::sharedManager()->userAutoTowerBattle();
}

void TowerActivityLayer::onAutoBattleTip([[maybe_unused]] Node* sender) {
    if (KvMessageBox* box =
            KvMessageBox::create(KvMessageBox::kConfirmOrCancel, "", "升级VIP2即可开通自动战斗功能，是否升级VIP？",
                                 {this, &TowerActivityLayer::onUpgradeVip}, {})) {
        box->setOKBtnText("升级VIP");
        box->setCancelBtnText("取消");
        box->setMsgAlignment(TextAlignment::Center);
        KvTopLayer::getInstance()->addChild(box);
    }
}

void TowerActivityLayer::onUpgradeVip([[maybe_unused]] Node* sender) {
    GameManager::sharedInstance()->showLayerWithMenuType(kVipScreen, kSubLayerOnTop);
}

void TowerActivityLayer::startAutoBattle(Object* payload) {
    const auto* delivered = dynamic_cast<NotificeObject*>(payload);
    const auto* reply = delivered ? delivered->message<cli_user_auto_towerbattle_out>() : nullptr;
    if (!reply) {
        return;
    }
    m_battles.assign(reply->rounds.begin(), reply->rounds.end());
    // Counts the rounds not yet shown; floorLeft lowers it by one for each round it reveals.
    m_toReveal = static_cast<int>(m_battles.size());
    setTowerStatus(kAutoClimbing);
    if (FloorLayer* floors = m_floors.get()) {
        floors->setParam(1.0f);
        // The hero stops one above this goal, so a climb with a best floor of 3 ends on floor 4,
        // the next one to challenge.
        floors->runToFloor(m_bestFloor);
    }
}

// Called for each floor left and once more when the hero stops. Starting on floor 1 with a best of
// 3, the calls bring 1, 2, 3 and then 4.
void TowerActivityLayer::floorLeft(Node* floorLayer) {
    if (auto* floors = dynamic_cast<FloorLayer*>(floorLayer)) {
        m_floor = floors->getCurFloorNum();
    }
    // With three rounds the first three calls use them up; the last call, at the stop, just takes
    // over the new floor number.
    if (m_toReveal > 0) {
        --m_toReveal;
        // After the decrease, three rounds give the indexes 3 - 2 - 1 = 0, then 1, then 2, so they
        // are revealed in the order received.
        loadBattlePrize(m_battles[m_battles.size() - static_cast<size_t>(m_toReveal) - 1]);
        showPrizes(createPrizeList(m_clearRewards, m_drops, true));
    }
    refreshLabels();
}

// Adds a round to the running totals, so the list shows the gains of the whole climb so far. The
// totals live until onConfirm clears them.
void TowerActivityLayer::loadBattlePrize(const auto_battle_t& battle) {
    for (const item_unit_t& item : battle.clear_rewards) {
        m_clearRewards[static_cast<int>(item.item_id)] += static_cast<int>(item.count);
    }
    for (const item_unit_t& item : battle.drops) {
        m_drops[static_cast<int>(item.item_id)] += static_cast<int>(item.count);
    }
}

// Lets the player look at the total gains: the waiting picture and its timer stop, but the
// climbing state stays until the confirm button is pressed.
void TowerActivityLayer::overAutoBattle([[maybe_unused]] Node* floorLayer) {
    m_confirm->setVisible(true);
    m_waiting->setVisible(false);
    unschedule({this, &TowerActivityLayer::stepWaiting});
}

void TowerActivityLayer::onConfirm([[maybe_unused]] Node* sender) {
    setTowerStatus(kNormal);
    // The screen books the climb's silver itself; the other gains come with the next attributes.
    const auto silver = m_clearRewards.find(kSilver);
    // Searching, rather than indexing, leaves the map unchanged, and a climb without silver
    // credits nothing. It has to happen before the totals are cleared below.
    if (silver != m_clearRewards.end()) {
        UserData::sharedInstance()->addYXB(silver->second);
    }
    refreshUserInfo();
    m_clearRewards.clear();
    m_drops.clear();
    // Replaces the climb's totals with the prizes of the floor reached. It follows setTowerStatus
    // because that call writes a floor title, which must be blank on the top floor.
    loadCurFloorPrize();
    refreshUserInfo();
}

// The waiting timer may still be running if the screen goes away during a climb, so it is stopped
// before the base class leaves the scene.
void TowerActivityLayer::onExit() {
    unschedule({this, &TowerActivityLayer::stepWaiting});
    GrayLayer::onExit();
}

void TowerActivityLayer::onClose([[maybe_unused]] Node* sender) {
    removeFromParent();
}
