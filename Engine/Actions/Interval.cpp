/*
 * Changes a node's position, scale, angle, opacity, colour or visibility over time. Most of these
 * actions read a start value in `startWithTarget` and then write start plus change times fraction,
 * so errors do not build up from frame to frame. The straight and curved moves also compare the
 * node's position with the one they last wrote, which lets several of them run together. The
 * variants that go to a given value work out their change at the start, not in `init`.
 */
#include "Engine/Actions/Interval.h"

#include "Engine/Scene/Node.h"

#include <cmath>

namespace engine {
namespace {

float mix(float from, float to, float fraction) {
    return from + (to - from) * fraction;
}

// Mixes as floats, so a falling channel does not wrap, and rounds to the nearest: halfway from 0
// to 255 is 128.
uint8_t mixChannel(uint8_t from, uint8_t to, float fraction) {
    return static_cast<uint8_t>(std::lround(mix(from, to, fraction)));
}

// The four weights add up to 1; at 0.5 they are 0.125, 0.375, 0.375 and 0.125.
float bezier(float start, float control1, float control2, float end, float t) {
    const float u = 1 - t;
    return u * u * u * start + 3 * u * u * t * control1 + 3 * u * t * t * control2 + t * t * t * end;
}

} // namespace

bool MoveBy::init(float duration, Point offset) {
    m_offset = offset;
    return initWithDuration(duration);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = m_previous = target->getPosition();
}

void MoveBy::update(float fraction) {
    // Whatever else moved the node since the last step is kept.
    const Point current = m_target->getPosition();
    // Shifts the start by what others did. With an offset of 100 from 0, this wrote 50 at 0.5; if
    // the node is now at 60, the start becomes 10 and a fraction of 0.6 gives 70.
    m_start += current - m_previous;
    m_previous = m_start + m_offset * fraction;
    m_target->setPosition(m_previous);
}

bool MoveTo::init(float duration, Point position) {
    m_end = position;
    // The offset stays empty until the start, when the node's position is known.
    return MoveBy::init(duration, {});
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // Taken once, so another move running alongside shifts the place where this one ends.
    m_offset = m_end - target->getPosition();
}

bool ScaleTo::init(float duration, float scaleX, float scaleY) {
    m_endX = scaleX;
    m_endY = scaleY;
    return initWithDuration(duration);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_startX = target->getScaleX();
    m_startY = target->getScaleY();
    m_deltaX = m_endX - m_startX;
    m_deltaY = m_endY - m_startY;
}

void ScaleTo::update(float fraction) {
    m_target->setScaleX(m_startX + m_deltaX * fraction);
    m_target->setScaleY(m_startY + m_deltaY * fraction);
}

// Here the end values are factors. The base call reads the starting scale and sets changes meant
// for a target scale, so these must be replaced after it: from 2 with a factor of 3 the change is
// 4, ending at 6.
void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    m_deltaX = m_startX * m_endX - m_startX;
    m_deltaY = m_startY * m_endY - m_startY;
}

bool RotateTo::init(float duration, float degrees) {
    m_end = degrees;
    return initWithDuration(duration);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = std::fmod(target->getRotation(), 360.0f);
    // From 350 to 10 this gives -340, which becomes 20 below, so the node turns on to 370 rather
    // than back. The remainder lies within one turn, so a single correction is enough to bring it
    // between -180 and 180.
    m_delta = std::fmod(m_end - m_start, 360.0f);
    if (m_delta > 180) {
        m_delta -= 360;
    } else if (m_delta < -180) {
        m_delta += 360;
    }
}

void RotateTo::update(float fraction) {
    m_target->setRotation(m_start + m_delta * fraction);
}

bool RotateBy::init(float duration, float degrees) {
    m_delta = degrees;
    return initWithDuration(duration);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Kept without reducing it to one turn, and so is the change: 720 degrees turn the node twice.
    m_start = target->getRotation();
}

void RotateBy::update(float fraction) {
    m_target->setRotation(m_start + m_delta * fraction);
}

bool FadeTo::init(float duration, uint8_t opacity) {
    m_end = opacity;
    return initWithDuration(duration);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getOpacity();
}

void FadeTo::update(float fraction) {
    m_target->setOpacity(mixChannel(m_start, m_end, fraction));
}

void FadeIn::startWithTarget(Node* target) {
    // Must come before the base call, which reads the opacity as the start of the fade.
    target->setOpacity(0);
    FadeTo::startWithTarget(target);
}

// Defined here because the header declares `FadeOut` after `FadeIn`.
FadeTo* FadeIn::reverse() const {
    return FadeOut::create(m_duration);
}

bool TintTo::init(float duration, Color color) {
    m_end = color;
    return initWithDuration(duration);
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getColor();
}

void TintTo::update(float fraction) {
    m_target->setColor({mixChannel(m_start.r, m_end.r, fraction), mixChannel(m_start.g, m_end.g, fraction),
                        mixChannel(m_start.b, m_end.b, fraction)});
}

bool Blink::init(float duration, uint32_t times) {
    m_times = times;
    return initWithDuration(duration);
}

void Blink::update(float fraction) {
    // Catches zero times before the division below.
    if (fraction >= 1 || m_times == 0) {
        m_target->setVisible(true);
        return;
    }
    // Each blink is a hidden half and then a shown half.
    const float slice = 1.0f / static_cast<float>(m_times);
    // With 2 blinks a slice is 0.5: a fraction of 0.6 lies 0.1 into its slice and is hidden, 0.8
    // lies 0.3 into it and is shown.
    m_target->setVisible(std::fmod(fraction, slice) >= slice / 2);
}

// Shows the node again, as a stop in the middle of a blink would otherwise leave it hidden.
void Blink::stop() {
    if (m_target) {
        m_target->setVisible(true);
    }
    ActionInterval::stop();
}

bool BezierBy::init(float duration, const BezierConfig& curve) {
    m_curve = curve;
    return initWithDuration(duration);
}

void BezierBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = m_previous = target->getPosition();
}

void BezierBy::update(float fraction) {
    // The curve starts from 0 here because the result is an offset, added to a start that follows
    // other moves as in `MoveBy`.
    const Point offset{bezier(0, m_curve.controlPoint1.x, m_curve.controlPoint2.x, m_curve.endPosition.x, fraction),
                       bezier(0, m_curve.controlPoint1.y, m_curve.controlPoint2.y, m_curve.endPosition.y, fraction)};
    m_start += m_target->getPosition() - m_previous;
    m_previous = m_start + offset;
    m_target->setPosition(m_previous);
}

bool BezierTo::init(float duration, const BezierConfig& curve) {
    m_absolute = curve;
    return BezierBy::init(duration, curve);
}

void BezierTo::startWithTarget(Node* target) {
    BezierBy::startWithTarget(target);
    const Point start = target->getPosition();
    // `m_curve` is rewritten at each start from the untouched `m_absolute`, so a repeated run
    // still aims at the same points. From x 10 to an end at x 50, the relative end is 40.
    m_curve = {m_absolute.controlPoint1 - start, m_absolute.controlPoint2 - start, m_absolute.endPosition - start};
}

OrbitCamera* OrbitCamera::create(float duration, [[maybe_unused]] float radius, [[maybe_unused]] float deltaRadius,
                                 float angleZ, float deltaAngleZ, [[maybe_unused]] float angleX,
                                 [[maybe_unused]] float deltaAngleX) {
    return engine::create<OrbitCamera>(duration, angleZ, deltaAngleZ);
}

bool OrbitCamera::init(float duration, float angleZ, float deltaAngleZ) {
    m_angle = angleZ;
    m_delta = deltaAngleZ;
    return initWithDuration(duration);
}

void OrbitCamera::update(float fraction) {
    // Starts from the given angle, not from the one the node has.
    m_target->setOrbitAngle(m_angle + m_delta * fraction);
}

OrbitCamera* OrbitCamera::clone() const {
    // Calls the template directly, as the class's own `create` takes the orbit values that are not
    // kept.
    return engine::create<OrbitCamera>(m_duration, m_angle, m_delta);
}

} // namespace engine
