/*
 * Replaces a button that is not available with a touchable look-alike. setButtonEnableState either
 * enables the button itself or hands over to setDisabledButton, which copies the title, position
 * and touch priority to a new button before hiding the old one.
 */
#include "Controlls/DisabledButton.h"

#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/Scale9Sprite.h"
#include "Engine/Scene/Sprite.h"

namespace CommonUtility {
namespace {

constexpr const char* kTitleFont = "Arial-BoldMT";

} // namespace

void setButtonEnableState(engine::Button* button, bool enabled, const char* image, int fontSize,
                          const engine::Button::Action& action) {
    if (button == nullptr) {
        return;
    }
    if (enabled) {
        button->setEnabled(true);
        return;
    }
    setDisabledButton(button, image, fontSize, action);
}

engine::Button* setDisabledButton(engine::Button* button, const char* image, int fontSize,
                                  const engine::Button::Action& action) {
    // Without a button, a parent or an image nothing is changed, and the button stays visible.
    if (button == nullptr || button->getParent() == nullptr || image == nullptr) {
        return nullptr;
    }
    engine::Scale9Sprite* background = engine::Scale9Sprite::create(image);
    // The nine-slice takes any size, so a plain sprite of the file says how large the picture is.
    const engine::Size imageSize = engine::Sprite::create(image)->getContentSize();
    engine::LabelTTF* title = engine::LabelTTF::create(button->getTitleForState(engine::Button::State::Disabled),
                                                       kTitleFont, static_cast<float>(fontSize));
    engine::Button* standIn = engine::Button::create(title, background);
    button->getParent()->addChild(standIn);
    // Set from the measured picture so that the nine-slice background is drawn at the picture's
    // own size instead of one derived from the title.
    standIn->setPreferredSize(imageSize);
    standIn->setPosition(button->getPosition());
    standIn->setTouchPriority(button->getTouchPriority());
    standIn->addTargetWithActionForControlEvents(action, engine::Button::TouchUpInside);
    // Hidden, not removed: the parent still holds the button, so the caller's pointer stays
    // usable.
    button->setVisible(false);
    return standIn;
}

} // namespace CommonUtility
