/*
 * Lays the options out as page-wide labels in one scrolling container and keeps a row of dots in
 * step with it. Choices run through the dots: an arrow presses the neighbouring dot, whose end
 * callback, onOptionSelect, turns the page and marks the dot. When the list reports a page itself,
 * scrollViewIndex only marks the dot. No index is stored, as the selected dot is the state.
 */
#include "Controlls/ImproveTipPanel.h"

#include "Controlls/KvContainLayer.h"
#include "Controlls/KvListScrollView.h"
#include "Controlls/PressedButton.h"
#include "Engine/Controls/Button.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Scale9Sprite.h"

namespace {

constexpr engine::Point kPagesAt{0, 70};
constexpr float kOptionY = 103;
constexpr float kOptionSize = 30;
constexpr engine::Point kLeftArrow{-18, 175};
constexpr engine::Point kRightArrow{702, 175};
constexpr float kDotsY = 110;
constexpr float kDotsMiddle = 340;
constexpr float kDotStep = 60;

// The pressed picture comes first in the parameters, though the button is built from the second,
// its picture at rest.
engine::Button* arrow(const char* selected, const char* unselected) {
    engine::Button* button = engine::Button::create(engine::Scale9Sprite::create(unselected));
    button->setBackgroundSpriteForState(engine::Scale9Sprite::create(selected), engine::Button::State::Highlighted);
    button->setTouchPriority(ImproveTipPanel::kPriority);
    return button;
}

} // namespace

// An empty list still makes a panel, one without dots, on which the arrows do nothing.
ImproveTipPanel* ImproveTipPanel::create(const std::vector<std::string>* options) {
    if (options == nullptr) {
        return nullptr;
    }
    auto* panel = engine::make<ImproveTipPanel>();
    return panel->initWithConf(*options) ? panel : nullptr;
}

bool ImproveTipPanel::initWithConf(const std::vector<std::string>& options) {
    const int count = static_cast<int>(options.size());
    KvContainLayer* container = KvContainLayer::create(kPriority);
    container->setContentSize({kPageWidth * static_cast<float>(count), kPageHeight});
    for (int i = 0; i < count; ++i) {
        engine::LabelTTF* label = engine::LabelTTF::create(options[static_cast<size_t>(i)], "Arial", kOptionSize);
        // The half centres the label on its page: the second option stands at 1.5 * 680 = 1020.
        label->setPosition((static_cast<float>(i) + 0.5f) * kPageWidth, kOptionY);
        container->addChild(label);
    }
    m_pages = KvListScrollView::create(0, count, kPageWidth, kPriority, {kPageWidth, kPageHeight}, container);
    m_pages->setPosition(kPagesAt);
    m_pages->setDelegate(this);
    addChild(m_pages);

    engine::Button* left = arrow("Equipment/button_left_select.png", "Equipment/button_left_unselect.png");
    left->setPosition(kLeftArrow);
    left->addTargetWithActionForControlEvents({this, &ImproveTipPanel::onLeftClick}, engine::Button::TouchUpInside);
    addChild(left);
    engine::Button* right = arrow("Equipment/button_right_select.png", "Equipment/button_right_unselect.png");
    right->setPosition(kRightArrow);
    right->addTargetWithActionForControlEvents({this, &ImproveTipPanel::onRightClick}, engine::Button::TouchUpInside);
    addChild(right);

    // Centres the row on x 340. Three dots stand at 280, 340 and 400; an even count needs the
    // extra half step, so four stand at 250, 310, 370 and 430.
    float x = kDotsMiddle - static_cast<float>(count / 2) * kDotStep + (count % 2 == 0 ? kDotStep / 2 : 0);
    for (int i = 0; i < count; ++i) {
        PressedButton* button =
            PressedButton::create("Equipment/option_unselect.png", "Equipment/option_select.png", kPriority, true);
        // The tag carries the page index, which onOptionSelect gets back by subtracting the base:
        // the third dot has 100309.
        button->setTag(kFirstDotTag + i);
        button->setPosition(x, kDotsY);
        button->setEndCallback({this, &ImproveTipPanel::onOptionSelect});
        addChild(button);
        m_dots.push_back(button);
        x += kDotStep;
    }
    // Must come last, since selecting a dot uses both m_pages and the filled m_dots.
    touchDot(0);
    return true;
}

// Gives null for an index outside the row, so callers can pass one unchecked and test the result.
PressedButton* ImproveTipPanel::dot(int index) const {
    return index >= 0 && static_cast<size_t>(index) < m_dots.size() ? m_dots[static_cast<size_t>(index)] : nullptr;
}

void ImproveTipPanel::touchDot(int index) {
    if (PressedButton* button = dot(index)) {
        button->touchEnd();
    }
}

void ImproveTipPanel::onLeftClick(engine::Node* /*sender*/, uint32_t /*event*/) {
    const int selected = getSelectedOptionIndex();
    if (selected > 0) {
        touchDot(selected - 1);
    }
}

void ImproveTipPanel::onRightClick(engine::Node* /*sender*/, uint32_t /*event*/) {
    const int selected = getSelectedOptionIndex();
    // The row does not wrap round. With nothing selected the index is -1, and the first test stops
    // that from counting as a step to dot 0.
    if (selected >= 0 && selected + 1 < static_cast<int>(m_dots.size())) {
        touchDot(selected + 1);
    }
}

void ImproveTipPanel::onOptionSelect(engine::Node* button) {
    m_pages->setListIndex(button->getTag() - kFirstDotTag, true);
    setButtonState(button);
}

// Marks one dot and clears the others by comparing tags. It leaves the list alone, so
// scrollViewIndex can use it without starting another page turn.
void ImproveTipPanel::setButtonState(engine::Node* button) {
    for (PressedButton* each : m_dots) {
        each->setSelected(each->getTag() == button->getTag());
    }
}

void ImproveTipPanel::scrollViewIndex(int index) {
    if (PressedButton* button = dot(index)) {
        setButtonState(button);
    }
}

int ImproveTipPanel::getSelectedOptionIndex() const {
    for (size_t i = 0; i < m_dots.size(); ++i) {
        if (m_dots[i]->getSelected()) {
            return static_cast<int>(i);
        }
    }
    return -1;
}
