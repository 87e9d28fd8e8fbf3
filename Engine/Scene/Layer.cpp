/*
 * Keeps a layer's touch registration in step with its time on stage, and draws plain or gradient
 * rectangles. The setters store their value first and touch the dispatcher only while the layer is
 * running; off stage, onEnter later registers with whatever has been stored. A change of mode,
 * priority or swallowing removes the old registration and makes a new one. LayerColor adds no
 * touch handling and turns its size, colour and corners into one quad per draw.
 */
#include "Engine/Scene/Layer.h"

#include "Engine/Scene/Director.h"

namespace engine {

bool Layer::init() {
    ignoreAnchorPointForPosition(true);
    setAnchorPoint(kAnchorCenter);
    setContentSize(Director::sharedDirector()->getWinSize());
    return true;
}

void Layer::setTouchEnabled(bool enabled) {
    // Setting the same value twice must not register the layer a second time.
    if (m_touchEnabled == enabled) {
        return;
    }
    m_touchEnabled = enabled;
    // Off stage only the flag changes, and onEnter acts on it.
    if (isRunning()) {
        if (enabled) {
            registerWithTouchDispatcher();
        } else {
            unregisterFromTouchDispatcher();
        }
    }
}

void Layer::setTouchMode(TouchMode mode) {
    if (m_touchMode != mode) {
        m_touchMode = mode;
        reregister();
    }
}

void Layer::setTouchPriority(int32_t priority) {
    if (m_touchPriority != priority) {
        m_touchPriority = priority;
        reregister();
    }
}

void Layer::setSwallowsTouches(bool swallows) {
    if (m_swallows != swallows) {
        m_swallows = swallows;
        reregister();
    }
}

void Layer::reregister() {
    // Through the virtual routine, so that a subclass's own registration keeps winning.
    if (m_touchEnabled && isRunning()) {
        unregisterFromTouchDispatcher();
        registerWithTouchDispatcher();
    }
}

void Layer::registerWithTouchDispatcher() {
    TouchDispatcher* dispatcher = TouchDispatcher::sharedDispatcher();
    if (m_touchMode == TouchMode::AllAtOnce) {
        // Swallowing has no part in this mode, so m_swallows counts only for one-by-one touches.
        dispatcher->addStandardDelegate(this, m_touchPriority);
    } else {
        dispatcher->addTargetedDelegate(this, m_touchPriority, m_swallows);
    }
}

void Layer::unregisterFromTouchDispatcher() {
    // Through both interfaces, which is how the registration knows it whatever the subclass's bases.
    TouchDispatcher* dispatcher = TouchDispatcher::sharedDispatcher();
    dispatcher->removeDelegate(static_cast<TargetedTouchDelegate*>(this));
    dispatcher->removeDelegate(static_cast<StandardTouchDelegate*>(this));
}

bool Layer::ccTouchBegan([[maybe_unused]] Touch* touch) {
    // Claims nothing by default; a one-by-one layer has to override this to receive a touch.
    return false;
}

void Layer::onEnter() {
    // Before the children, so that at equal priority they are asked first.
    if (m_touchEnabled) {
        registerWithTouchDispatcher();
    }
    Node::onEnter();
}

void Layer::onExit() {
    if (m_touchEnabled) {
        unregisterFromTouchDispatcher();
    }
    Node::onExit();
}

bool LayerColor::init(Rgba color) {
    return init(color, Director::sharedDirector()->getWinSize());
}

bool LayerColor::init(Rgba color, Size size) {
    Layer::init();
    // Must follow Layer::init, which sets the window's size.
    setContentSize(size);
    Node::setColor({color.r, color.g, color.b});
    Node::setOpacity(color.a);
    return true;
}

void LayerColor::setColor(Color color) {
    Node::setColor(color);
}

void LayerColor::setOpacity(uint8_t opacity) {
    Node::setOpacity(opacity);
}

void LayerColor::draw(DrawList& list, const Transform& toWorld) {
    const Size size = getContentSize();
    const Color tint = getColor();
    // Multiplies two bytes as fractions of 255, and the 127 rounds to nearest: 50 * 50 gives 2627
    // / 255 = 10, where plain division would give 9.
    const auto times = [](uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * b + 127) / 255); };
    std::array<QuadVertex, 4> corners;
    // Same order as m_corners, since one index picks both the point and its colour.
    const Point points[] = {{0, 0}, {size.width, 0}, {0, size.height}, {size.width, size.height}};
    for (size_t i = 0; i < corners.size(); ++i) {
        const Rgba& own = m_corners[i];
        corners[i].position = toWorld.apply(points[i]);
        corners[i].color = {times(tint.r, own.r), times(tint.g, own.g), times(tint.b, own.b),
                            times(getOpacity(), own.a)};
    }
    list.addQuad(corners, nullptr, m_blend);
}

} // namespace engine
