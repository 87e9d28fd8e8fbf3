/*
 * Turns a value and a total into a percentage and animates a progress timer towards it, while a
 * label counts along. Both setValue forms end in setPercentage, which starts the tagged fill and
 * the label's blinking. While the fill runs, update rewrites the label from the bar's current
 * percentage; at its end runEnd writes the last figure and calls the callback. The stored total is
 * shared by all these steps, so it must be set before a value is given without one.
 */
#include "Controlls/ExpBar.h"

#include "Engine/Actions/Animate.h"
#include "Engine/Actions/Composite.h"
#include "Engine/Actions/Instant.h"
#include "Engine/Actions/Interval.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/ProgressTimer.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kLabelSize = 18;
constexpr float kFull = 100;
constexpr float kBlinkSeconds = 1;
constexpr uint32_t kBlinks = 3;
constexpr engine::Color kMoving{255, 0, 0};
constexpr engine::Color kResting{255, 255, 255};
// The picture under the filling is the bar's own, darkened into its empty track, so that the bar reads as a share.
constexpr engine::Color kTrackShade{70, 58, 46};
// A dark outline keeps the white and the red figures legible over a light filling.
constexpr engine::Color kLabelOutline{40, 24, 10};
constexpr float kLabelOutlineWidth = 2;

} // namespace

bool ExpBar::init(const char* barImage) {
    const std::string image = barImage ? barImage : "";
    if (engine::Sprite* own = engine::Sprite::create(image)) {
        // The bar takes the picture's frame itself, which gives the size that centres the filling
        // and the label below.
        setDisplayFrame(own->displayFrame());
    }
    setColor(kTrackShade);
    m_bar = engine::ProgressTimer::create(engine::Sprite::create(image));
    m_bar->setType(engine::ProgressTimer::Type::Bar);
    // Midpoint at the left and change along x only: the filling grows from left to right at full
    // height.
    m_bar->setMidpoint({0, 0});
    m_bar->setBarChangeRate({1, 0});
    const engine::Size size = getContentSize();
    m_bar->setPosition(size.width / 2, size.height / 2);
    addChild(m_bar);
    m_label = engine::LabelTTF::create("", "Arial", kLabelSize);
    m_label->enableStroke(kLabelOutline, kLabelOutlineWidth);
    m_label->setPosition(size.width / 2, size.height / 2);
    addChild(m_label);
    scheduleUpdate();
    return true;
}

void ExpBar::SetLabelStyle(engine::Color colour, float size) {
    m_label->setColor(colour);
    m_label->setFontSize(size);
}

void ExpBar::setValue(ExpValue value, ExpTotal total, ExpStart start) {
    // Stored before the check in the other setValue, so a total of zero replaces the old one even
    // though the bar does not move.
    m_total = total.value;
    setValue(value, start);
}

void ExpBar::setValue(ExpValue value, ExpStart start) {
    if (m_total <= 0) {
        // An empty total has no share to show; the bar stays as it is rather than dividing by it.
        engine::logAssertion("m_nTotal must greater than zero.");
        return;
    }
    // Divides in double, as a float would lose digits of large amounts; 30 of 120 gives 25.
    setPercentage(static_cast<float>(static_cast<double>(value.value) / static_cast<double>(m_total) * kFull), start);
}

void ExpBar::setPercentage(float percent, ExpStart start) {
    if (start == ExpStart::FromZero) {
        m_bar->setPercentage(0);
    }
    // Going from 20 to 80 takes 60 / 100 * 0.5 = 0.3 seconds. A lower target gives a negative
    // distance, cut to 0, so the bar drops at once.
    const float duration = std::max(0.0f, (percent - m_bar->getPercentage()) / kFull * kFullFillSeconds);
    // A fill that is replaced halfway never reaches its runEnd, so the callback comes only for the
    // fill that completes.
    m_bar->stopActionByTag(kFillActionTag);
    auto* fill = engine::Sequence::create(engine::ProgressTo::create(duration, percent),
                                          engine::CallFunc::create({this, &ExpBar::runEnd}));
    fill->setTag(kFillActionTag);
    m_bar->runAction(fill);

    m_label->stopAllActions();
    m_label->setColor(kMoving);
    m_label->runAction(engine::Sequence::create(engine::Blink::create(kBlinkSeconds, kBlinks),
                                                engine::CallFunc::create({this, &ExpBar::labelActionOver})));
}

void ExpBar::setLabel(int64_t value) {
    m_label->setString(engine::format("%lld/%lld", static_cast<long long>(value), static_cast<long long>(m_total)));
}

void ExpBar::update(float /*dt*/) {
    // Without a running fill the label is left alone, so a text from setLabel stays; during a fill
    // it is overwritten.
    if (m_bar->getActionByTag(kFillActionTag) != nullptr) {
        showPercentOfTotal();
    }
}

void ExpBar::showPercentOfTotal() {
    // Rounds to the nearest whole amount: 62.5 percent of 250 is 156.25, shown as 156.
    const double shown = static_cast<double>(m_total) * m_bar->getPercentage() / kFull;
    setLabel(static_cast<int64_t>(std::floor(shown + 0.5)));
}

void ExpBar::runEnd(engine::Node* /*sender*/) {
    showPercentOfTotal();
    if (m_callback) {
        m_callback(this);
    }
}

void ExpBar::labelActionOver(engine::Node* /*sender*/) {
    m_label->setColor(kResting);
    // Blinking works by hiding and showing the label, and a restart may stop it while hidden, so
    // it is made visible here explicitly.
    m_label->setVisible(true);
}
