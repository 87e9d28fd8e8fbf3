/*
 * Builds the framed panel that describes one seed and refills it when another seed is shown.
 * create() sets up the frame and makes the child labels once with sample text; setPlantInfo() then
 * looks the seed up in GameData and overwrites the picture, name, time and yield. The raw child
 * pointers rely on the children staying attached to the panel, and closing only hides it.
 */
#include "Community/Village/PlantTips.h"

#include "Config/GameData.h"
#include "Controlls/BagItemButton.h"
#include "Controlls/ColorLabelTTF.h"
#include "Controlls/KvButton.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/SpriteFrame.h"
#include "Engine/Scene/TextureCache.h"

using namespace engine;

namespace {

const Rect kFrameInsets{20, 20, 24, 24};
const Size kTipSize{340, 140};
const char* const kFont = "Arial-BoldMT";
const Color kTipWhite{255, 255, 255};
const Color kTipGreen{0, 255, 0};
const Color kTipYellow{255, 255, 0};

// Rewrites only the child tagged 1, here the coloured run between the $ marks of the label's text,
// so the plain words around it stay. A null label, or a child that is not a LabelTTF, is left
// alone.
void setMarkedPart(ColorLabelTTF* label, const std::string& text) {
    if (auto* part = dynamic_cast<LabelTTF*>(label ? label->getChildByTag(1) : nullptr)) {
        part->setString(text);
    }
}

} // namespace

PlantTips* PlantTips::create(int priority) {
    auto* tip = make<PlantTips>();
    Texture* frame = TextureCache::sharedTextureCache()->addImage("public/public_bottom_tips_frame.png");
    if (!frame || !tip->init(SpriteFrame::createWithTexture(frame, Rect{0, 0, 64, 64}), kFrameInsets)) {
        return nullptr;
    }
    // The priority must be stored before loadView(), which passes it to the icon as it is created.
    tip->setPriority(priority);
    tip->setPreferredSize(kTipSize);
    tip->loadView();
    return tip;
}

void PlantTips::loadView() {
    BagItemButton* icon = BagItemButton::create("public/public_bag_frame.png", m_priority);
    icon->setAnchorPoint({0, 0});
    icon->setPosition(15, 40);
    icon->setEnable(false);
    addChild(icon);
    m_icon = icon;

    LabelTTF* name = LabelTTF::create("初级银两种子", kFont, 24);
    name->setName("SeedName");
    name->setAnchorPoint({0, 0.5f});
    name->setPosition(105, 110);
    addChild(name);
    m_name = name;

    ColorLabelTTF* time = ColorLabelTTF::create("成熟时间:$10分钟$", kTipWhite, {kTipGreen}, kFont, 18);
    time->setName("SeedTime");
    time->setAnchorPoint({0, 0.5f});
    time->setPosition(105, 60);
    addChild(time);
    m_time = time;

    ColorLabelTTF* reward = ColorLabelTTF::create("成熟后可获得 $银两 + 15000$", kTipWhite, {kTipYellow}, kFont, 18);
    reward->setName("SeedReward");
    reward->setAnchorPoint({0, 0.5f});
    reward->setPosition(105, 30);
    addChild(reward);
    m_reward = reward;

    KvButton* close = KvButton::create("village/close.png", -25);
    close->setName("BtnTipClose");
    close->setAnchorPoint({1, 1});
    close->setPosition(335, 135);
    close->setTouchRect({-20, -20, 160, 90});
    close->setEndCallback({this, &PlantTips::onCloseClick});
    addChild(close, 1);
}

void PlantTips::setPlantInfo(int seedId) {
    m_icon->setImage(format("item_%d.png", seedId).c_str(), 1);
    const item* seed = GameData::getItem(static_cast<uint32_t>(seedId));
    if (!seed) {
        log("PlantTips: no item %d", seedId);
        return;
    }
    m_name->setString(seed->item_name);
    // The growing time is held in seconds and shown in whole minutes: 600 gives 10, and 650 gives
    // 10 as well.
    setMarkedPart(m_time, format("%d分钟", seed->last_val / 60));
    switch (seed->item_type) {
    case kNerveSeed:
        setMarkedPart(m_reward, format("真气 X %d", seed->effect));
        break;
    case kPowerSeed:
        setMarkedPart(m_reward, format("内功 X %d", seed->effect));
        break;
    case kSilverSeed:
        setMarkedPart(m_reward, format("银两 X %d", seed->effect));
        break;
    default:
        break;
    }
}

void PlantTips::onCloseClick([[maybe_unused]] Node* sender) {
    // Hidden before the callback runs, so a callback that shows the tip again is not undone.
    setVisible(false);
    if (m_callback) {
        m_callback(nullptr);
    }
}
