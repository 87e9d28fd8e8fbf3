/*
 * Shows one farm field and turns a touch on it into the action that fits its state. loadView()
 * creates the children once, and setPlotStatus() hides those that depend on the status and shows
 * the ones the new status needs. loadData() maps a land record to a status and starts a one-second
 * timer, which counts down and moves the plot to ripe by itself. Touches on the soil, the plant
 * and the tips all meet in onPlotClick(), which picks one of the handlers given through
 * setOnlineCallback().
 */
#include "Community/Village/VegetablePlot.h"

#include "Config/GameData.h"
#include "Controlls/KvScaleButton.h"
#include "Controlls/TipColours.h"
#include "Engine/Actions/Composite.h"
#include "Engine/Actions/Ease.h"
#include "Engine/Actions/Instant.h"
#include "Engine/Actions/Interval.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/ParticleSystem.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/Scene/TextureCache.h"
#include "Network/Protocol/Records.h"
#include "ResourcesManager/ParticleResource.h"

using namespace engine;

namespace {

const Size kPlotSize{240, 300};
const char* const kFont = "Arial-BoldMT";
const char* const kReclaim = "village/btn_reclaim.png";
const Color kNameStroke{38, 21, 38};
constexpr float kBob = 0.5f;
constexpr float kPulse = 0.6f;
constexpr float kBreath = 1.2f;

Action* bobbing() {
    return RepeatForever::create(Sequence::create({MoveBy::create(kBob, {0, 5}), MoveBy::create(kBob, {0, -5})}));
}

} // namespace

VegetablePlot* VegetablePlot::create(int priority) {
    auto* plot = make<VegetablePlot>();
    if (!plot->init()) {
        return nullptr;
    }
    // loadView() reads the priority while creating the buttons, so it has to be set first; setting
    // it later does not reach them.
    plot->setPriority(priority);
    plot->setContentSize(kPlotSize);
    plot->loadView();
    return plot;
}

int VegetablePlot::getPlantResID(int plantId) {
    if (plantId >= 10060 && plantId <= 10068) {
        // Integer division groups the ids in threes: 10064 gives 10060 + 4 / 3 * 3 = 10063, and
        // 10068 gives 10066.
        return 10060 + (plantId - 10060) / 3 * 3;
    }
    log("plant res error.");
    return 0;
}

void VegetablePlot::setOnlineCallback(const Handler& reclaim, const Handler& warehouse, const Handler& plant,
                                      const Handler& harvest, const Handler& speed, const Handler& tips) {
    m_reclaim = reclaim;
    m_warehouse = warehouse;
    m_plantSeed = plant;
    m_harvest = harvest;
    m_speed = speed;
    m_tips = tips;
}

void VegetablePlot::loadView() {
    KvScaleButton* plot = KvScaleButton::create("village/vegetable_plot.png", m_priority);
    plot->setName("PlotButton");
    plot->setAnchorPoint({0.5f, 0.5f});
    plot->setPosition(120, plot->getContentSize().height / 2);
    plot->setEndCallback({this, &VegetablePlot::onPlotClick});
    addChild(plot);
    m_plot = plot;

    KvScaleButton* plant = KvScaleButton::create("village/plant_10060.png", m_priority);
    plant->setName("PlantButton");
    // Anchored close to its foot, so the scale animations make the plant grow up from the soil and
    // not around its centre.
    plant->setAnchorPoint({0.5f, 0.08f});
    plant->setPosition(plot->getContentSize().width / 2, plot->getContentSize().height / 2);
    plant->setEndCallback({this, &VegetablePlot::onPlotClick});
    plot->addChild(plant, 1);
    m_plant = plant;

    Sprite* sign = Sprite::create("village/tip_press_sow.png");
    sign->setName("PlotSign");
    sign->setAnchorPoint({0.35f, 0.5f});
    sign->setPosition(120, plot->getContentSize().height);
    addChild(sign, 2);
    m_sign = sign;

    Node* sowTip = createSowTip(kSowing);
    sowTip->setAnchorPoint({0.35f, 0});
    sowTip->setPosition(130, 200);
    addChild(sowTip, 3);
    m_sowTip = sowTip;

    Node* harvestTip = createSowTip(kRipe);
    harvestTip->setPosition(120, 300);
    addChild(harvestTip, 3);
    m_harvestTip = harvestTip;

    Node* speed = createSpeedView();
    speed->setPosition(120, 240);
    addChild(speed, 3);
    m_speedView = speed;

    LabelTTF* name = LabelTTF::create("", kFont, 20);
    name->setName("PlantName");
    name->setAnchorPoint({0.5f, 1});
    name->setPosition(110, 10);
    addChild(name, 3);
    m_name = name;

    // Needs the child pointers above to be set, since setPlotStatus() uses them without a check.
    // Locked also leaves m_appearAni false, so a plant loaded next is drawn at full size at once.
    setPlotStatus(kLocked);
}

// Any kind other than kSowing gives the harvest picture. Both buttons lead to onPlotClick(), so
// the plot's status, not the button, decides what a touch does.
Node* VegetablePlot::createSowTip(int32_t kind) {
    Node* tip = Node::create();
    Sprite* glow = Sprite::create("village/tip_btn_bg.png");
    glow->runAction(
        RepeatForever::create(Sequence::create({ScaleTo::create(kPulse, 1.1f), ScaleTo::create(kPulse, 1.0f)})));
    glow->setVisible(false);
    tip->addChild(glow);
    const char* picture = kind == kSowing ? "village/btn_sow.png" : "village/btn_harvest.png";
    KvScaleButton* button = KvScaleButton::create(picture, m_priority - 1);
    button->setName(kind == kSowing ? "BtnSow" : "BtnHarvest");
    button->setPosition(0, 0);
    button->setEndCallback({this, &VegetablePlot::onPlotClick});
    button->runAction(bobbing());
    tip->addChild(button, 1);
    return tip;
}

Node* VegetablePlot::createSpeedView() {
    Sprite* shade = Sprite::create("public/public_label_shade.png");
    const Size size = shade->getContentSize();
    LabelTTF* time = LabelTTF::create("正在载入...", kFont, 18);
    time->setName("PlotTime");
    time->setColor({255, 255, 255});
    time->enableStroke({0, 0, 0}, 1);
    time->setPosition(size.width / 2, size.height / 2);
    shade->addChild(time);
    m_timeLabel = time;
    KvButton* speed = KvButton::createWithFileAndPriority("village/btn_speed_normal.png", "village/btn_speed_press.png",
                                                          nullptr, m_priority - 1);
    speed->setName("BtnSpeed");
    speed->setTouchRect({-100, 0, 300, 50});
    speed->setPosition(size.width + 30, size.height / 2);
    speed->setEndCallback({this, &VegetablePlot::onSpeedClick});
    shade->addChild(speed);
    return shade;
}

// Clears what the old status left behind, then builds up the new one. For growing and ripe,
// m_plantId must be set beforehand, as the picture and the name come from it.
void VegetablePlot::setPlotStatus(int32_t status) {
    m_plant->stopAllActions();
    m_plant->setVisible(false);
    m_sign->setVisible(false);
    m_sowTip->setVisible(false);
    m_harvestTip->setVisible(false);
    m_speedView->setVisible(false);
    m_name->setVisible(false);
    m_status = status;
    // Ripe adds a particle effect under this tag; removing it here keeps effects from piling up
    // when ripe is set twice.
    m_plant->removeChildByTag(kParticleTag);
    // Leaving kGrowing ends the countdown. Going from growing to growing keeps the timer, and
    // m_counting then stops loadData() from scheduling a second one.
    if (status != kGrowing && m_counting) {
        unschedule({this, &VegetablePlot::updateTimer});
        m_counting = false;
    }
    // The other statuses draw no plant, so the lookup is skipped; a plant id of 0 would only log
    // an error.
    const int resId = status == kGrowing || status == kRipe ? getPlantResID(m_plantId) : 0;
    switch (status) {
    case kLocked:
        m_plant->setButtonBgImage(kReclaim, kReclaim, kReclaim);
        m_plant->setScale(1);
        m_plant->setVisible(true);
        break;
    case kEmpty:
        // Set again each time because kSowing puts another picture on the same sign.
        m_sign->setTexture(TextureCache::sharedTextureCache()->addImage("village/tip_press_sow.png"));
        m_sign->setVisible(true);
        m_plantId = 0;
        break;
    case kSowing:
        m_sowTip->setVisible(true);
        m_sign->setTexture(TextureCache::sharedTextureCache()->addImage("village/tip_tutorial_sow.png"));
        break;
    case kGrowing: {
        const std::string picture = format("village/plant_%d_small.png", resId);
        m_plant->setButtonBgImage(picture.c_str(), picture.c_str(), picture.c_str());
        if (m_appearAni) {
            setTreeAppearAni();
            m_plant->runAction(
                Sequence::create({DelayTime::create(1.0f), CallFunc::create({this, &VegetablePlot::startBreathing})}));
        } else {
            m_plant->setScale(1);
            setTreeGrowUpAni();
        }
        m_plant->setVisible(true);
        m_speedView->setVisible(!m_noOper);
        showName();
        break;
    }
    case kRipe: {
        const std::string picture = format("village/plant_%d.png", resId);
        m_plant->setButtonBgImage(picture.c_str(), picture.c_str(), picture.c_str());
        m_plant->setScale(1);
        if (m_appearAni) {
            setTreeAppearAni();
        }
        m_plant->setVisible(true);
        m_harvestTip->setVisible(!m_noOper);
        if (ParticleSystem* burst = ParticleResource::createPlantEffect({m_plant->getContentSize().width / 2, 20})) {
            m_plant->addChild(burst, 1, kParticleTag);
        }
        showName();
        break;
    }
    default:
        break;
    }
    // The first load of a fresh plot shows its plant without the appear animation, while a plant
    // that comes later springs up. Locked does not count as a first status, because loadView()
    // itself sets it.
    if (status != kLocked) {
        m_appearAni = true;
    }
}

void VegetablePlot::showName() {
    const item* known = GameData::getItem(static_cast<uint32_t>(m_plantId));
    m_name->setString(known ? known->item_name : "");
    m_name->setColor(rewardColour(m_plantId));
    m_name->enableStroke(kNameStroke, -1.0f);
    m_name->setOpacity(255);
    m_name->setVisible(true);
}

// Starts at a tenth of the size, overshoots to 1.1, swings through 0.95 and 1.05 and ends at
// exactly 1 after 1.4 seconds.
void VegetablePlot::setTreeAppearAni() {
    m_plant->setScale(0.1f);
    m_plant->runAction(Sequence::create(
        {EaseSineInOut::create(ScaleTo::create(0.3f, 1.1f)), EaseSineInOut::create(ScaleTo::create(0.1f, 0.95f)),
         EaseSineInOut::create(ScaleTo::create(0.6f, 1.05f)), EaseSineInOut::create(ScaleTo::create(0.4f, 1.0f))}));
}

void VegetablePlot::setTreeGrowUpAni() {
    m_plant->runAction(
        RepeatForever::create(Sequence::create({ScaleTo::create(kBreath, 1, 1.1f), ScaleTo::create(kBreath, 1, 1)})));
}

void VegetablePlot::startBreathing([[maybe_unused]] Node* sender) {
    if (m_status == kGrowing) {
        setTreeGrowUpAni();
    }
}

// A plant id of 0 means empty whatever the time says; otherwise 0 seconds means ripe and more
// means growing. For example, plant 10062 with 90 seconds left grows and shows 00:01:30. The
// fields are stored first because setPlotStatus() reads m_plantId.
void VegetablePlot::loadData(const villa_land_info_t& info) {
    m_plantId = static_cast<int>(info.plant_id);
    m_leftTime = static_cast<int>(info.seconds_left);
    if (info.plant_id == 0) {
        setPlotStatus(kEmpty);
    } else if (info.seconds_left == 0) {
        setPlotStatus(kRipe);
    } else {
        setPlotStatus(kGrowing);
    }
    if (m_leftTime > 0 && m_status == kGrowing) {
        showLeftTime();
        if (!m_counting) {
            schedule({this, &VegetablePlot::updateTimer}, 1.0f);
            m_counting = true;
        }
    }
}

void VegetablePlot::updateTimer([[maybe_unused]] float dt) {
    // Ripens on the tick after zero was shown: from 1, one tick shows 00:00:00 and the next sets
    // kRipe, which also unschedules this timer.
    if (m_leftTime < 1) {
        setPlotStatus(kRipe);
        return;
    }
    m_leftTime -= 1;
    showLeftTime();
}

void VegetablePlot::showLeftTime() {
    // 3725 seconds become 01:02:05: one full hour, then 125 / 60 = 2 minutes, then 5 seconds.
    // Hours are not wrapped into days.
    m_timeLabel->setString(format("%02d:%02d:%02d", m_leftTime / 3600, m_leftTime % 3600 / 60, m_leftTime % 60));
}

// Changes only the view of the current status; otherwise the flag is just kept, and
// setPlotStatus() applies it when the plot next grows or ripens.
void VegetablePlot::setNoOper(bool flag) {
    m_noOper = flag;
    if (m_status == kGrowing) {
        m_speedView->setVisible(!flag);
    } else if (m_status == kRipe) {
        m_harvestTip->setVisible(!flag);
    }
}

void VegetablePlot::onPlotClick([[maybe_unused]] Node* sender) {
    const Handler* handler = nullptr;
    switch (m_status) {
    case kLocked:
        handler = &m_reclaim;
        break;
    case kEmpty:
        handler = &m_warehouse;
        break;
    case kSowing:
        handler = &m_plantSeed;
        break;
    case kGrowing:
        handler = &m_tips;
        break;
    case kRipe:
        handler = &m_harvest;
        break;
    default:
        break;
    }
    // A handler that was never set is skipped, so a plot without callbacks ignores touches.
    if (handler && *handler) {
        (*handler)(this);
    }
}

void VegetablePlot::onSpeedClick([[maybe_unused]] Node* sender) {
    if (m_speed) {
        m_speed(this);
    }
}
