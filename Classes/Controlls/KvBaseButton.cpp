/*
 * Shows a touch sprite as a button by swapping its display frame between normal, pressed and
 * disabled pictures. Where no pressed or disabled picture was given, a light or grey copy is made
 * from the image name at first need and kept. Caption and icon are children found again by their
 * tags, so setting them twice does not pile them up. Touches go on to the base class, with a click
 * sound, only when a matching callback is set.
 */
#include "Controlls/KvBaseButton.h"

#include "Controlls/DxUtils.h"
#include "Controlls/Pictures.h"
#include "Engine/Scene/LabelTTF.h"
#include "Engine/Scene/SpriteFrame.h"
#include "ResourcesManager/AudioResource.h"

KvBaseButton* KvBaseButton::create(const char* image, int priority) {
    auto* button = engine::make<KvBaseButton>();
    return button->initWithFile(image, priority) ? button : nullptr;
}

KvBaseButton* KvBaseButton::createWithFileAndPriority(const char* normal, const char* pressed, const char* disabled,
                                                      int priority) {
    auto* button = engine::make<KvBaseButton>();
    return button->initWithFile(normal, pressed, disabled, priority) ? button : nullptr;
}

KvBaseButton::~KvBaseButton() = default;

bool KvBaseButton::initWithFile(const char* name, int priority) {
    // With no pressed or disabled picture, showPressed and showDisabled fall back on the copies.
    return initWithFile(name, nullptr, nullptr, priority);
}

bool KvBaseButton::initWithFile(const char* normal, const char* pressed, const char* disabled, int priority) {
    const bool made = KvBaseTouchSprite::initWithFile(normal, priority);
    // The base class has to load the picture first, because the normal frame is read back from
    // what the sprite now displays.
    m_normalFrame = displayFrame();
    if (pressed != nullptr) {
        m_pressedFrame = DxUtils::initSpriteFrameWithName(pressed);
    }
    if (disabled != nullptr) {
        m_disabledFrame = DxUtils::initSpriteFrameWithName(disabled);
    }
    return made;
}

engine::SpriteFrame* KvBaseButton::getNormalFrame() const {
    return m_normalFrame;
}

engine::SpriteFrame* KvBaseButton::getPressedFrame() const {
    return m_pressedFrame;
}

engine::SpriteFrame* KvBaseButton::getDisabledFrame() const {
    return m_disabledFrame;
}

void KvBaseButton::setEnable(bool enable) {
    // Repeating the current state leaves the shown picture as it is, so enabling an enabled button
    // does not undo its pressed look.
    if (enable == getEnable()) {
        return;
    }
    KvBaseTouchSprite::setEnable(enable);
    if (enable) {
        showNormal();
    } else {
        showDisabled();
    }
}

void KvBaseButton::playClick() const {
    if (m_sound) {
        AudioResource::shareAudioResource()->playEffect(kClickSound, false);
    }
}

void KvBaseButton::touchBegin() {
    // Without a begin callback the touch makes no sound and the base handler is not run; touchEnd
    // does the same with the end callback.
    if (getBeginCallback()) {
        playClick();
        KvBaseTouchSprite::touchBegin();
    }
}

void KvBaseButton::touchEnd() {
    if (getEndCallback()) {
        playClick();
        KvBaseTouchSprite::touchEnd();
    }
}

void KvBaseButton::showNormal() {
    if (m_normalFrame) {
        setDisplayFrame(m_normalFrame);
    }
}

void KvBaseButton::showPressed() {
    if (m_pressedFrame) {
        setDisplayFrame(m_pressedFrame);
        return;
    }
    // The copy is made once and reused. If none can be made, the current picture stays and the
    // next call tries again.
    if (!m_lightCopy) {
        m_lightCopy = DxUtils::getlightSpriteFrame(getImageName().c_str());
    }
    if (m_lightCopy) {
        setDisplayFrame(m_lightCopy);
    }
}

void KvBaseButton::showDisabled() {
    if (m_disabledFrame) {
        setDisplayFrame(m_disabledFrame);
        return;
    }
    // Kept like the light copy; setButtonBgImage drops both, as they belong to the old image name.
    if (!m_greyCopy) {
        m_greyCopy = DxUtils::getgaySpriteFrame(getImageName().c_str());
    }
    if (m_greyCopy) {
        setDisplayFrame(m_greyCopy);
    }
}

engine::LabelTTF* KvBaseButton::setLbl(const char* text, const char* font, float size, float yOffset) {
    // An existing caption only gets the new text: font, size and offset count on the first call
    // alone. Use setLblColor and setLblPosition to change its looks later.
    if (engine::LabelTTF* caption = getLbl()) {
        caption->setString(text ? text : "");
        return caption;
    }
    engine::LabelTTF* caption = engine::LabelTTF::create(text ? text : "", font ? font : "Arial-BoldMT", size);
    const engine::Size own = getContentSize();
    caption->setPosition(own.width / 2, own.height / 2 + yOffset);
    addChild(caption, kCaptionZ, kCaptionTag);
    return caption;
}

engine::LabelTTF* KvBaseButton::getLbl() const {
    return getChildByTag<engine::LabelTTF>(kCaptionTag);
}

void KvBaseButton::setLblColor(engine::Color color) {
    if (engine::LabelTTF* caption = getLbl()) {
        caption->setColor(color);
    }
}

void KvBaseButton::setLblPosition(float fx, float fy) {
    if (engine::LabelTTF* caption = getLbl()) {
        // The position is given as fractions of the button: 0.25 on a 200-wide button is x 50, and
        // 0.5 with 0.5 is the centre.
        caption->setPosition(fx * getContentSize().width, fy * getContentSize().height);
    }
}

void KvBaseButton::setImage(const char* name, int z) {
    setImage(name, z, 1, 0.5f, 0.5f);
}

void KvBaseButton::setImage(const char* name, int z, float scale, float fx, float fy) {
    // The button has one icon at a time. setGayImage uses the same tag, so a grey icon replaces a
    // coloured one and the other way round.
    removeChildByTag(kIconTag);
    engine::Sprite* icon = centredSprite(DxUtils::initSpriteFrameWithName(name));
    icon->setScale(scale);
    icon->setPosition(fx * getContentSize().width, fy * getContentSize().height);
    addChild(icon, z, kIconTag);
}

void KvBaseButton::setGayImage(const char* name, int z) {
    removeChildByTag(kIconTag);
    engine::Sprite* icon = centredSprite(DxUtils::getgaySpriteFrame(name));
    icon->setPosition(getContentSize().center());
    addChild(icon, z, kIconTag);
}

// Nothing is removed first, so repeated calls stack pictures. A picture given kIconTag would be
// taken away by the next setImage.
void KvBaseButton::addImage(const char* name, int z, int tag) {
    engine::Sprite* picture = centredSprite(DxUtils::initSpriteFrameWithName(name));
    picture->setPosition(getContentSize().center());
    addChild(picture, z, tag);
}

void KvBaseButton::addImage(const char* name, int z, float scale, float fx, float fy) {
    engine::Sprite* picture = centredSprite(DxUtils::initSpriteFrameWithName(name));
    picture->setScale(scale);
    picture->setPosition(fx * getContentSize().width, fy * getContentSize().height);
    addChild(picture, z);
}

void KvBaseButton::setButtonBgImage(const char* normal, const char* pressed, const char* disabled) {
    // Both copies were made from the previous image; if kept, a press would bring the old picture
    // back.
    m_lightCopy = nullptr;
    m_greyCopy = nullptr;
    m_normalFrame = DxUtils::initSpriteFrameWithName(normal);
    m_pressedFrame = DxUtils::initSpriteFrameWithName(pressed);
    m_disabledFrame = DxUtils::initSpriteFrameWithName(disabled);
    if (normal != nullptr) {
        // The name has to change along with the frame, because later light and grey copies are
        // made from it. With a null name the sprite keeps showing what it shows now.
        setImageName(normal);
        showNormal();
    }
}

void KvBaseButton::adoptScenePicture() {
    // A button whose picture was set without initWithFile has no normal frame yet, and showNormal
    // would have nothing to go back to. A frame already set is kept.
    if (!m_normalFrame && displayFrame() != nullptr) {
        m_normalFrame = displayFrame();
    }
    KvBaseTouchSprite::adoptScenePicture();
}
