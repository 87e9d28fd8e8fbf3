/*
 * Turns touches on a sprite into two calls to its owner. A touch that ccTouchBegan claims runs
 * touchBegin, moves can only mark it as strayed, and ccTouchEnded runs touchEnd when the sprite is
 * enabled, the finger is inside the touch rectangle and the touch has not strayed. Subclasses hook
 * in by overriding touchBegin and touchEnd or the touch methods themselves. The dispatcher knows
 * the sprite only between onEnter and onExit.
 */
#include "Controlls/KvBaseTouchSprite.h"

#include "Controlls/DxUtils.h"
#include "Engine/Core/Log.h"

KvBaseTouchSprite* KvBaseTouchSprite::create(const char* image, int priority) {
    auto* sprite = engine::make<KvBaseTouchSprite>();
    return sprite->initWithFile(image, priority) ? sprite : nullptr;
}

bool KvBaseTouchSprite::initWithFile(const char* name, int priority) {
    if (name == nullptr) {
        return false;
    }
    setImageName(name);
    proirity = priority;
    engine::log("%s", name);
    // A missing picture leaves an empty sprite that the log has named; its user carries on.
    setDisplayFrame(DxUtils::initSpriteFrameWithName(name));
    const engine::Size size = getContentSize();
    m_touchRect = {0, 0, size.width, size.height};
    return true;
}

void KvBaseTouchSprite::setProirity(int priority) {
    proirity = priority;
    engine::TouchDispatcher* dispatcher = engine::TouchDispatcher::sharedDispatcher();
    // Off stage the dispatcher has no entry to change; the stored value is then used by onEnter.
    if (dispatcher->priorityOf(this) != nullptr) {
        dispatcher->setPriority(priority, this);
    }
}

void KvBaseTouchSprite::touchBegin() {
    if (m_beginCallback) {
        m_beginCallback(this);
    }
}

void KvBaseTouchSprite::touchEnd() {
    if (m_endCallback) {
        m_endCallback(this);
    }
}

bool KvBaseTouchSprite::isInTouchRect(const engine::Touch* touch) const {
    return m_touchRect.contains(convertToNodeSpace(touch->getLocation()));
}

bool KvBaseTouchSprite::isInOwnRect(const engine::Touch* touch) const {
    // The rectangle's offset is dropped: {-10, -10, 100, 44} is tested as {0, 0, 100, 44}.
    return engine::Rect{{}, m_touchRect.size}.contains(convertToNodeSpace(touch->getLocation()));
}

void KvBaseTouchSprite::noteMove(const engine::Touch* touch) {
    // The distance is taken from the start point, not the last move, and exactly 35 still counts
    // as a tap. Coming back does not clear the flag.
    if (touch->getLocation().distanceTo(m_startPoint) > kDragSlop) {
        m_moved = true;
    }
}

bool KvBaseTouchSprite::ccTouchBegan(engine::Touch* touch) {
    if (!isVisibleOnScreen()) {
        return false;
    }
    m_moved = false;
    if (!getEnable()) {
        return false;
    }
    m_startPoint = touch->getLocation();
    if (!isInTouchRect(touch)) {
        return false;
    }
    touchBegin();
    return true;
}

void KvBaseTouchSprite::ccTouchMoved(engine::Touch* touch) {
    noteMove(touch);
}

void KvBaseTouchSprite::ccTouchEnded(engine::Touch* touch) {
    if (getEnable() && isInTouchRect(touch) && !m_moved) {
        touchEnd();
    }
    m_moved = false;
}

void KvBaseTouchSprite::ccTouchCancelled(engine::Touch* /*touch*/) {}

void KvBaseTouchSprite::onEnter() {
    // Must come before the registration, so that the first touch already finds a measured
    // rectangle.
    adoptScenePicture();
    // Before the children, so that at equal priority a control inside this one is asked first.
    engine::TouchDispatcher::sharedDispatcher()->addTargetedDelegate(this, proirity, true);
    Sprite::onEnter();
}

void KvBaseTouchSprite::onExit() {
    engine::TouchDispatcher::sharedDispatcher()->removeDelegate(this);
    Sprite::onExit();
}

void KvBaseTouchSprite::adoptScenePicture() {
    // Only a rectangle without size is filled in, so one set by hand survives each return to the
    // stage.
    if (m_touchRect.size == engine::Size{}) {
        const engine::Size size = getContentSize();
        m_touchRect = {0, 0, size.width, size.height};
    }
}
