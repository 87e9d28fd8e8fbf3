/*
 * Derives anchor points from the director's visible origin and size. Each call asks the director
 * again, so a result follows a changed window, but a stored point does not. All values include the
 * visible origin, which need not be zero.
 */
#include "VisibleRect.h"

#include "Engine/Scene/Director.h"

engine::Rect VisibleRect::getVisibleRect() {
    const engine::Director* director = engine::Director::sharedDirector();
    return {director->getVisibleOrigin(), director->getVisibleSize()};
}

engine::Point VisibleRect::leftTop() {
    const engine::Rect visible = getVisibleRect();
    // Heights grow upwards here, so the top edge is maxY and the bottom edge minY.
    return {visible.minX(), visible.maxY()};
}

engine::Point VisibleRect::leftBottom() {
    return getVisibleRect().origin;
}

engine::Point VisibleRect::rightTop() {
    const engine::Rect visible = getVisibleRect();
    return {visible.maxX(), visible.maxY()};
}

engine::Point VisibleRect::rightBottom() {
    const engine::Rect visible = getVisibleRect();
    return {visible.maxX(), visible.minY()};
}

engine::Point VisibleRect::center() {
    return getVisibleRect().center();
}
