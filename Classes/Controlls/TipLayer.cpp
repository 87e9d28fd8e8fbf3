/*
 * Stretches a frame image to a fixed size and hangs text labels in it from the top down.
 */
#include "Controlls/TipLayer.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Scale9Sprite.h"

namespace {

constexpr engine::Size kFrameSize{400, 300};
constexpr float kTextSize = 18;

} // namespace

bool TipLayer::init() {
    if (!Layer::init()) {
        engine::log("TipLayer::init() error!");
        return false;
    }
    m_frame = engine::Scale9Sprite::create("public/public_bottom_frame.png", {30, 30, 2, 2});
    m_frame->setPreferredSize(kFrameSize);
    // Read once the preferred size is set.
    m_size = m_frame->getContentSize();
    addChild(m_frame);
    setAnchorPoint({0, 0});
    return true;
}

void TipLayer::addString(const char* text, engine::Color colour) {
    engine::LabelTTF* label = engine::LabelTTF::create(text ? text : "", "Arial-BoldMT", kTextSize);
    label->setColor(colour);
    label->setAnchorPoint({0, 0});
    // The first line stands at 300 - 50 = 250, the second at 220; a null text still uses up a
    // line.
    label->setPosition(kLeftMargin, m_size.height - kTopMargin - static_cast<float>(m_lineCount) * kLineHeight);
    m_frame->addChild(label);
    ++m_lineCount;
}
