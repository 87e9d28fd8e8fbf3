/*
 * Builds the farm screen and drives its plots through opening, sowing, speeding up and harvesting.
 * A tap on a plot checks the local state and, where it spends money, asks first; the request then
 * goes to OnlineManager. The plot's status changes only when the matching notification comes back.
 * Choosing a seed in the warehouse puts the opened plots into a sowing mode, which lasts until the
 * seed is cleared or no free plot is left. The count of opened plots bounds the loops over plots
 * and decides which plot can be opened next.
 */
#include "Community/Village/FarmlandLayer.h"

#include "Community/CommunityLayer.h"
#include "Community/Village/PlantTips.h"
#include "Community/Village/VegetablePlot.h"
#include "Community/Village/WareHouse.h"
#include "Config/GameData.h"
#include "Controlls/GoldGuideMessageBox.h"
#include "Controlls/KvButton.h"
#include "Controlls/KvListView.h"
#include "Controlls/KvMessageBox.h"
#include "Controlls/KvScrollView.h"
#include "Controlls/KvTopLayer.h"
#include "Controlls/PnlGetGuideLayer.h"
#include "Engine/Actions/Composite.h"
#include "Engine/Actions/Instant.h"
#include "Engine/Actions/Interval.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Core/Values.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Sprite.h"
#include "GameManager.h"
#include "Network/OnlineManager.h"
#include "Network/Protocol/Messages/FarmMessages.h"
#include "Notifications.h"
#include "Player/UserData.h"
#include "Tutorial/TutorialManager.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kScreenPriority = -22;
constexpr int kButtonPriority = -23;
constexpr int kListPriority = -24;
constexpr int kPlotPriority = -22;
// Seconds for one half of the warehouse icon's bob, so a full rise and fall takes one second.
constexpr float kBob = 0.5f;
const Color kPlainWhite{255, 255, 255};
const Color kFallRed{255, 0, 0};
const Color kRiseGreen{0, 255, 0};

// Unwraps a network reply from a notification. A null payload, or one that is not a
// NotificeObject, gives null, so handlers must test the result before they read it.
template <class Reply>
const Reply* replyIn(Object* payload) {
    const auto* delivered = dynamic_cast<NotificeObject*>(payload);
    return delivered ? delivered->message<Reply>() : nullptr;
}

} // namespace

FarmlandLayer* FarmlandLayer::create() {
    auto* farm = make<FarmlandLayer>();
    return farm->init() ? farm : nullptr;
}

// The plot id indexes the table directly, so entry 0 is only filler: plots 1 and 2 cost nothing,
// plot 3 costs 120000 and plot 4 costs 250000. Ids outside 1..kPlots give 0 without touching the
// table. The table has ten entries, so kPlots must not exceed 9 unless prices are added.
int FarmlandLayer::getRelaimPrice(int plotId) {
    static constexpr std::array<int, 10> kPrices{0, 0, 0, 120000, 250000, 450000, 735000, 1120000, 1620000, 2250000};
    return plotId >= 1 && plotId <= kPlots ? kPrices[static_cast<size_t>(plotId)] : 0;
}

// Subscribes before loadView() sends the villa info request, so the reply finds its handler in
// place. The layer also takes over as the tutorial's delegate here, and the destructor undoes
// both.
FarmlandLayer::FarmlandLayer() {
    NotificationCenter* centre = NotificationCenter::sharedInstance();
    centre->addObserver(note::SETUSERATTR_NOTE, {this, &FarmlandLayer::refreshInfo});
    centre->addObserver(note::GET_VILLA_INFO_NOTE, {this, &FarmlandLayer::loadFarmLandData});
    centre->addObserver(note::PLANT_SUCCESS_NOTE, {this, &FarmlandLayer::refreshPlantSuccess});
    centre->addObserver(note::PLANT_HAVEST_NOTE, {this, &FarmlandLayer::refreshPlantHavest});
    centre->addObserver(note::LAND_EXPAND_SUCCESS_NOTE, {this, &FarmlandLayer::refreshRelaimSuccess});
    centre->addObserver(note::SPEED_PLANT_NOTE, {this, &FarmlandLayer::refreshSpeedPlant});
    uiId = kUiFarm;
    TutorialManager::getInstance()->setDelegate(this);
}

FarmlandLayer::~FarmlandLayer() {
    // The delegate goes back to the community layer only if this screen still holds it; otherwise
    // a delegate set later by someone else would be overwritten. With no community layer the cast
    // yields null and the delegate is cleared.
    if (TutorialManager* driver = TutorialManager::existingInstance(); driver && driver->getDelegate() == this) {
        driver->setDelegate(dynamic_cast<TutorialUIDelegate*>(GameManager::sharedInstance()->getCommunityLayer()));
    }
    // The observers are bound to this object, so they must go before it does, or a later
    // notification would call into a destroyed layer.
    NotificationCenter::sharedInstance()->removeAllObservers(this);
}

void FarmlandLayer::onShowTutorial([[maybe_unused]] int step, [[maybe_unused]] int subStep) {}

void FarmlandLayer::onConfirmTutorial([[maybe_unused]] int step, [[maybe_unused]] int subStep) {}

bool FarmlandLayer::init() {
    if (!TouchLayer::init()) {
        return false;
    }
    setPrority(kScreenPriority);
    loadView();
    return true;
}

void FarmlandLayer::loadView() {
    const Size window = Director::sharedDirector()->getWinSize();
    KvListView* list = KvListView::createWith(kListPriority, window, nullptr);
    list->setName("FarmLand");
    list->setPosition(0, 0);
    list->setDistence(0);
    list->settopDistence(0);
    list->setleftDistence(0);
    // The whole field is the list's single item, so the list serves purely as a horizontal
    // scroller. Bouncing is switched off below.
    list->resetarr({createFarmLand()}, KvListView::Axis::Horizontal, KvListView::Container::Drop);
    if (KvScrollView* view = list->getScrollView()) {
        view->setBounceable(false);
    }
    addChild(list);

    // createInfoPanel() fills m_labels, so it has to run before refreshInfo(), which writes the
    // amounts into them.
    Node* header = village::createInfoPanel(m_labels);
    header->setPosition(220, window.height - 60);
    addChild(header, 5);
    refreshInfo();

    KvButton* close = KvButton::create("public/public_leave.png", kButtonPriority);
    close->setName("BtnLeave");
    close->setAnchorPoint({1, 1});
    close->setPosition(window.width, window.height);
    close->setEndCallback({this, &FarmlandLayer::onCloseClick});
    addChild(close, 5);

    KvButton* store =
        KvButton::createWithFileAndPriority("village/icon_warehouse_normal.png", "village/icon_warehouse_press.png",
                                            "village/icon_warehouse_normal.png", kButtonPriority);
    store->setName("BtnWarehouse");
    store->setAnchorPoint({0.5f, 0});
    store->setPosition(100, window.height - store->getContentSize().height - 10);
    // The two moves cancel out, +5 then -5, so the icon does not drift however long the loop runs.
    store->runAction(
        RepeatForever::create(Sequence::create({MoveBy::create(kBob, {0, 5}), MoveBy::create(kBob, {0, -5})})));
    store->setEndCallback({this, &FarmlandLayer::onOpenWareHouseClick});
    addChild(store, 5);

    WareHouse* house = WareHouse::create(kButtonPriority);
    house->setName("WareHouse");
    house->setAnchorPoint({0, 0});
    house->setPosition(WareHouse::kClosedX, WareHouse::kY);
    house->setCallback({this, &FarmlandLayer::setPlotTutorialStatus});
    addChild(house, 6);
    m_wareHouse = house;

    // The frame stays without a parent until a seed is chosen; setPlotTutorialStatus() then moves
    // it from slot to slot.
    m_selectFrame = Sprite::create("public/public_bag_frame_sele.png");
    m_selectFrame->setName("SeedChosen");

    OnlineManager::sharedManager()->userGetVillaInfo(static_cast<int>(UserData::sharedInstance()->roleId));

    PlantTips* tip = PlantTips::create(kButtonPriority);
    // The tip panel is optional: if it cannot be created the screen still works, and each later
    // use tests m_plantTip first. Its order of 7 puts it above the warehouse at 6 and the buttons
    // at 5.
    if (tip) {
        tip->setName("PlantTips");
        tip->setCallback({this, &FarmlandLayer::setPlotTutorialStatus});
        tip->setAnchorPoint({0.5f, 1});
        tip->setPosition(window.width / 2, window.height - 80);
        tip->setVisible(false);
        addChild(tip, 7);
        m_plantTip = tip;
    }
}

// Builds the field and fills m_plots. The plots are children of the scaled land, so their
// positions are in the picture's own points and grow with it. The holder is given the scaled size
// because its child's scale does not change its own content size; a window 768 high gives a scale
// of 1.2.
Node* FarmlandLayer::createFarmLand() {
    Sprite* land = Sprite::create("village/farmland_bg.png");
    land->setAnchorPoint({0, 0});
    // A screen taller than the land's 640 points shows it enlarged, so that it still reaches the top edge.
    const Size window = Director::sharedDirector()->getWinSize();
    const float scale = std::max(1.0f, window.height / 640);
    land->setScale(scale);
    Node* holder = Node::create();
    holder->setContentSize({land->getContentSize().width * scale, land->getContentSize().height * scale});
    holder->addChild(land);
    for (int i = 0; i < kPlots; ++i) {
        VegetablePlot* plot = VegetablePlot::create(kPlotPriority);
        plot->setName(format("Plot%d", i + 1));
        plot->setPlotID(i + 1);
        plot->setAnchorPoint({0, 0});
        // Plots stand 180 points apart in one row: plot 1 at x 220, plot 2 at 400, plot 3 at 580.
        plot->setPosition(220 + 180 * static_cast<float>(i), 160);
        plot->setOnlineCallback({this, &FarmlandLayer::onRelaimClick}, {this, &FarmlandLayer::onOpenWarehouseClick},
                                {this, &FarmlandLayer::onPlantClick}, {this, &FarmlandLayer::onHarvestClick},
                                {this, &FarmlandLayer::onSpeedClick}, {this, &FarmlandLayer::onShowTips});
        land->addChild(plot);
        m_plots[static_cast<size_t>(i)] = plot;
    }
    return holder;
}

// Ids count from 1 while m_plots counts from 0. An id outside 1..kPlots is logged and gives null,
// which lets handlers pass ids from the server straight in and test just the result.
VegetablePlot* FarmlandLayer::plotOf(int plotId) const {
    if (plotId < 1 || plotId > kPlots) {
        log("FarmlandLayer: no plot %d", plotId);
        return nullptr;
    }
    return m_plots[static_cast<size_t>(plotId - 1)].get();
}

// Shows the current amounts and blinks those that changed since the last call, red for a fall and
// green for a rise. An amount going from 500 to 380 blinks red. The first call copies the amounts
// into m_last, so nothing blinks when the screen opens.
void FarmlandLayer::refreshInfo([[maybe_unused]] Object* payload) {
    const village::Amounts now = village::currentAmounts();
    if (m_firstRefresh) {
        m_firstRefresh = false;
        m_last = now;
    }
    village::showAmounts(m_labels, now);
    for (size_t i = 0; i < m_labels.size(); ++i) {
        LabelTTF* label = m_labels[i];
        if (!label || now[i] == m_last[i]) {
            continue;
        }
        // A blink still running is dropped first, so that two of them never fight over the label's
        // visibility.
        label->stopAllActions();
        label->setColor(now[i] < m_last[i] ? kFallRed : kRiseGreen);
        label->runAction(
            Sequence::create({Blink::create(1.0f, 3), CallFunc::create({this, &FarmlandLayer::resetInfo})}));
    }
    m_last = now;
}

void FarmlandLayer::resetInfo([[maybe_unused]] Node* sender) {
    for (LabelTTF* label : m_labels) {
        if (label) {
            label->setColor(kPlainWhite);
            // A blink that was cut short can leave its label hidden, so visibility is restored
            // along with the colour.
            label->setVisible(true);
        }
    }
}

// Applies the server's picture of the farm: the opened count first, then the plots it describes,
// then the warehouse's seeds.
void FarmlandLayer::loadFarmLandData(Object* payload) {
    const auto* reply = replyIn<cli_user_get_villa_info_out>(payload);
    if (!reply) {
        return;
    }
    // The count is capped while still unsigned, so a huge value cannot turn negative in the cast
    // and the loops up to m_openedCount stay within the existing plots.
    m_openedCount = static_cast<int>(std::min<uint32_t>(reply->opened_plots, kPlots));
    for (const villa_land_info_t& info : reply->plots) {
        if (static_cast<int64_t>(info.plot_id) > m_openedCount) {
            log("Server Error: land ID error.");
        }
        if (VegetablePlot* plot = plotOf(static_cast<int>(info.plot_id))) {
            plot->loadData(info);
        }
    }
    // Opened plots that are still locked after the loading above become empty. With 4 opened and
    // data for plots 1 and 3 only, plots 2 and 4 are unlocked here. This must follow loadData(),
    // which may change the status.
    for (int id = 1; id <= m_openedCount; ++id) {
        VegetablePlot* plot = plotOf(id);
        if (plot && plot->getPlotStatus() == VegetablePlot::kLocked) {
            plot->setPlotStatus(VegetablePlot::kEmpty);
        }
    }
    if (WareHouse* house = m_wareHouse.get()) {
        house->refresh(std::vector<item_unit_t>(reply->seeds.begin(), reply->seeds.end()));
    }
}

// Enters sowing mode when given a seed slot and leaves it when given null; the warehouse and the
// tip panel both call it. Empty plots turn to sowing and back, while plots in other states keep
// their status and only get the setNoOper() flag. Going straight from one seed to another leaves
// sowing plots as they are and moves the frame.
void FarmlandLayer::setPlotTutorialStatus(Node* seedSlot) {
    if (m_selectFrame && m_selectFrame->getParent()) {
        // The frame must leave its old slot before it is added to a new one, since a node can have
        // only one parent.
        m_selectFrame->removeFromParentAndCleanup(false);
    }
    for (int id = 1; id <= m_openedCount; ++id) {
        VegetablePlot* plot = plotOf(id);
        if (!plot) {
            continue;
        }
        plot->setNoOper(seedSlot != nullptr);
        if (seedSlot && plot->getPlotStatus() == VegetablePlot::kEmpty) {
            plot->setPlotStatus(VegetablePlot::kSowing);
        } else if (!seedSlot && plot->getPlotStatus() == VegetablePlot::kSowing) {
            plot->setPlotStatus(VegetablePlot::kEmpty);
        }
    }
    m_selectedSeed = seedSlot;
    if (seedSlot) {
        if (m_selectFrame) {
            m_selectFrame->setPosition(seedSlot->getContentSize().width / 2, seedSlot->getContentSize().height / 2);
            seedSlot->addChild(m_selectFrame, 5);
        }
        if (m_plantTip) {
            // The slot's tag is the plant id; onPlantClick() reads the same tag for the seed count
            // and the request.
            m_plantTip->setPlantInfo(seedSlot->getTag());
            m_plantTip->setVisible(true);
        }
    } else if (m_plantTip) {
        m_plantTip->setVisible(false);
    }
}

// A sowing plot counts as free because it is an empty one shown in sowing mode. Without that, the
// first successful planting would end the mode while other plots were still waiting.
bool FarmlandLayer::hasEmptyPlot() const {
    for (int id = 1; id <= m_openedCount; ++id) {
        const VegetablePlot* plot = plotOf(id);
        if (plot &&
            (plot->getPlotStatus() == VegetablePlot::kEmpty || plot->getPlotStatus() == VegetablePlot::kSowing)) {
            return true;
        }
    }
    return false;
}

void FarmlandLayer::onRelaimClick(Node* plot) {
    auto* field = dynamic_cast<VegetablePlot*>(plot);
    if (!field || inPlantMode()) {
        return;
    }
    // The confirmation callback receives the box's sender and not the plot, so the plot is
    // remembered here for onConfirmRelaim().
    m_actingPlot = field;
    // Plots open strictly in order: with 3 opened, plot 4 brings up the price question and plot 5
    // only the hint.
    if (field->getPlotID() > m_openedCount + 1) {
        KvTopLayer::getInstance()->ShowTip("前一块地开垦后，此地才能开启！");
        return;
    }
    const std::string message = format("确定消耗%d银两开垦一块田地吗?", getRelaimPrice(field->getPlotID()));
    if (KvMessageBox* box = KvMessageBox::create(KvMessageBox::kConfirmOrCancel, "", message.c_str(),
                                                 {this, &FarmlandLayer::onConfirmRelaim}, {})) {
        KvTopLayer::getInstance()->addChild(box);
    }
}

void FarmlandLayer::onConfirmRelaim([[maybe_unused]] Node* sender) {
    VegetablePlot* plot = m_actingPlot.get();
    if (!plot) {
        return;
    }
    const auto price = static_cast<uint32_t>(getRelaimPrice(plot->getPlotID()));
    if (UserData::sharedInstance()->getyxb() < price) {
        PnlGetGuideLayer::showGetGuideLayer(kGuideSilver, "银两不足，无法进行开垦！");
        return;
    }
    // Checked again at confirmation, because the opened count may have moved on while the box was
    // up. The plot itself stays unchanged until refreshRelaimSuccess().
    if (plot->getPlotID() == m_openedCount + 1) {
        OnlineManager::sharedManager()->userExpandLand(plot->getPlotID());
    }
}

// Reached from a plot, and told whether a free plot exists. The handler below differs in name only
// by a capital H; it serves the warehouse icon and passes true regardless of the plots.
void FarmlandLayer::onOpenWarehouseClick([[maybe_unused]] Node* plot) {
    if (WareHouse* house = m_wareHouse.get()) {
        house->openWareHouse(true, hasEmptyPlot());
    }
}

void FarmlandLayer::onOpenWareHouseClick([[maybe_unused]] Node* sender) {
    if (WareHouse* house = m_wareHouse.get()) {
        house->openWareHouse(true, true);
    }
}

void FarmlandLayer::onPlantClick(Node* plot) {
    auto* field = dynamic_cast<VegetablePlot*>(plot);
    Node* seed = m_selectedSeed.get();
    WareHouse* house = m_wareHouse.get();
    if (!field || !seed || !house) {
        return;
    }
    m_actingPlot = field;
    // The count comes from the warehouse's local stock, which refreshPlantSuccess() lowers once
    // the server has confirmed.
    if (house->seedCount(seed->getTag()) > 0) {
        OnlineManager::sharedManager()->userPlant(seed->getTag(), field->getPlotID());
    } else {
        KvTopLayer::getInstance()->ShowTip("种子数量不足");
    }
}

void FarmlandLayer::onSpeedClick(Node* plot) {
    auto* field = dynamic_cast<VegetablePlot*>(plot);
    if (!field || inPlantMode()) {
        return;
    }
    m_actingPlot = field;
    const std::string message = format("确定消耗%d黄金拔苗助长吗?", kSpeedGold);
    if (KvMessageBox* box = KvMessageBox::create(KvMessageBox::kConfirmOrCancel, "", message.c_str(),
                                                 {this, &FarmlandLayer::onConfirmSpeed}, {})) {
        KvTopLayer::getInstance()->addChild(box);
    }
}

void FarmlandLayer::onConfirmSpeed([[maybe_unused]] Node* sender) {
    VegetablePlot* plot = m_actingPlot.get();
    if (!plot) {
        return;
    }
    // The same kSpeedGold is shown in the question, tested here and sent with the request, so the
    // three cannot disagree.
    if (UserData::sharedInstance()->getGold() >= static_cast<uint32_t>(kSpeedGold)) {
        OnlineManager::sharedManager()->userSpeedPlant(plot->getPlantID(), plot->getPlotID(), kSpeedGold);
    } else if (GoldGuideMessageBox* box =
                   GoldGuideMessageBox::create("您的黄金不足，无法消除当前种植时间，是否充值？")) {
        KvTopLayer::getInstance()->addChild(box);
    }
}

void FarmlandLayer::onHarvestClick(Node* plot) {
    auto* field = dynamic_cast<VegetablePlot*>(plot);
    if (!field || inPlantMode()) {
        return;
    }
    m_actingPlot = field;
    // Harvesting costs nothing, so no question is asked; the plot is emptied when
    // refreshPlantHavest() gets the reply.
    OnlineManager::sharedManager()->userHavestPlant(field->getPlantID(), field->getPlotID());
}

void FarmlandLayer::onShowTips(Node* plot) {
    auto* field = dynamic_cast<VegetablePlot*>(plot);
    if (!field || inPlantMode() || !m_plantTip) {
        return;
    }
    m_plantTip->setPlantInfo(field->getPlantID());
    m_plantTip->setVisible(true);
}

void FarmlandLayer::refreshPlantSuccess(Object* payload) {
    const auto* reply = replyIn<cli_user_plant_out>(payload);
    VegetablePlot* plot = reply ? plotOf(static_cast<int>(reply->plot_id)) : nullptr;
    if (!plot) {
        return;
    }
    // The plot must take the new data before hasEmptyPlot() is asked below, or it would still
    // count as free. With two sowing plots, the first planting keeps the mode and the second ends
    // it.
    plot->loadData(villa_land_info_t{reply->plot_id, reply->plant_id, reply->seconds_left});
    if (WareHouse* house = m_wareHouse.get()) {
        house->useItem(static_cast<int>(reply->plant_id));
    }
    if (!hasEmptyPlot()) {
        setPlotTutorialStatus(nullptr);
    }
}

void FarmlandLayer::refreshSpeedPlant(Object* payload) {
    if (VegetablePlot* plot = plotOf(intValueOf(payload))) {
        plot->setPlotStatus(VegetablePlot::kRipe);
    }
}

void FarmlandLayer::refreshPlantHavest(Object* payload) {
    const auto* reply = replyIn<cli_user_havest_plant_out>(payload);
    VegetablePlot* plot = reply ? plotOf(static_cast<int>(reply->plot_id)) : nullptr;
    if (!plot) {
        return;
    }
    // A reward type missing from the game data still shows its amount, with an empty name.
    const item* reward = GameData::getItem(reply->reward_type);
    Array* lines = Array::create();
    lines->add(String::create(format("%s X %u", reward ? reward->item_name.c_str() : "", reply->amount)));
    KvTopLayer::getInstance()->ShowTip(lines);
    plot->setPlotStatus(VegetablePlot::kEmpty);
    if (m_plantTip) {
        m_plantTip->setVisible(false);
    }
}

void FarmlandLayer::refreshRelaimSuccess(Object* payload) {
    VegetablePlot* plot = plotOf(intValueOf(payload));
    if (!plot) {
        return;
    }
    // The count grows by one for each confirmation, which relies on plots being opened one at a
    // time and in order; the cap keeps it within kPlots.
    m_openedCount = std::min(m_openedCount + 1, kPlots);
    plot->setPlotStatus(VegetablePlot::kEmpty);
}

void FarmlandLayer::onCloseClick([[maybe_unused]] Node* sender) {
    removeFromParent();
}
