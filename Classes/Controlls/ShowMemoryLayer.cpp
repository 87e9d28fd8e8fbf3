/*
 * Puts one text label near the bottom-left corner and rewrites it with fresh memory figures on
 * each update.
 */
#include "Controlls/ShowMemoryLayer.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/LabelTTF.h"
#include "Util/MemoryProbe.h"

namespace {

constexpr float kTextSize = 32;
constexpr engine::Point kAt{20, 20};

} // namespace

bool ShowMemoryLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    m_label = engine::LabelTTF::create("", "Arial", kTextSize);
    m_label->setAnchorPoint({0, 0});
    m_label->setPosition(kAt);
    addChild(m_label);
    // Comes after the label exists, because update() writes to it without a check.
    scheduleUpdate();
    return true;
}

void ShowMemoryLayer::update(float /*dt*/) {
    m_label->setString(engine::format("used memory: %fM / %fM", usedMemory(), availableMemory()));
}
