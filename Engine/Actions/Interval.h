#pragma once

#include "Engine/Actions/Action.h"
#include "Engine/Core/Color.h"
#include "Engine/Core/Geometry.h"

namespace engine {

// Timed actions that change one property of their node.

/// Moves by an offset. Two at once add up: each moves the node by its own share, wherever the other put it.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, Point offset) { return engine::create<MoveBy>(duration, offset); }
    bool init(float duration, Point offset);
    void startWithTarget(Node* target) override;
    void update(float fraction) override;
    MoveBy* clone() const override { return create(m_duration, m_offset); }
    MoveBy* reverse() const override { return create(m_duration, -m_offset); }

protected:
    Point m_offset;
    Point m_start;
    Point m_previous;
};

/// Moves to a position; the offset is taken when it starts.
class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, Point position) { return engine::create<MoveTo>(duration, position); }
    bool init(float duration, Point position);
    void startWithTarget(Node* target) override;
    MoveTo* clone() const override { return create(m_duration, m_end); }

private:
    Point m_end;
};

/// Scales to a size, across and up.
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale) { return create(duration, scale, scale); }
    static ScaleTo* create(float duration, float scaleX, float scaleY) {
        return engine::create<ScaleTo>(duration, scaleX, scaleY);
    }
    bool init(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float fraction) override;
    ScaleTo* clone() const override { return create(m_duration, m_endX, m_endY); }

protected:
    float m_endX = 1;
    float m_endY = 1;
    float m_startX = 1;
    float m_startY = 1;
    float m_deltaX = 0;
    float m_deltaY = 0;
};

/// Multiplies the scale it finds.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float scale) { return create(duration, scale, scale); }
    static ScaleBy* create(float duration, float scaleX, float scaleY) {
        return engine::create<ScaleBy>(duration, scaleX, scaleY);
    }
    void startWithTarget(Node* target) override;
    ScaleBy* clone() const override { return create(m_duration, m_endX, m_endY); }
    ScaleBy* reverse() const override { return create(m_duration, 1 / m_endX, 1 / m_endY); }
};

/// Turns to an angle in degrees, clockwise, the short way round.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees) { return engine::create<RotateTo>(duration, degrees); }
    bool init(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float fraction) override;
    RotateTo* clone() const override { return create(m_duration, m_end); }

private:
    float m_end = 0;
    float m_start = 0;
    float m_delta = 0;
};

/// Turns by an angle in degrees, clockwise.
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees) { return engine::create<RotateBy>(duration, degrees); }
    bool init(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float fraction) override;
    RotateBy* clone() const override { return create(m_duration, m_delta); }
    RotateBy* reverse() const override { return create(m_duration, -m_delta); }

private:
    float m_delta = 0;
    float m_start = 0;
};

/// Changes the opacity from what it is to a value. Any node has an opacity, so fading a plain node is harmless.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity) { return engine::create<FadeTo>(duration, opacity); }
    bool init(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float fraction) override;
    FadeTo* clone() const override { return create(m_duration, m_end); }

protected:
    uint8_t m_end = 255;
    uint8_t m_start = 255;
};

/// From transparent to opaque: it starts from 0 whatever the opacity was.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration) { return engine::create<FadeIn>(duration); }
    bool init(float duration) { return FadeTo::init(duration, 255); }
    void startWithTarget(Node* target) override;
    FadeIn* clone() const override { return create(m_duration); }
    FadeTo* reverse() const override;
};

/// From what it is to transparent.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration) { return engine::create<FadeOut>(duration); }
    bool init(float duration) { return FadeTo::init(duration, 0); }
    FadeOut* clone() const override { return create(m_duration); }
    FadeTo* reverse() const override { return FadeIn::create(m_duration); }
};

/// Changes the colour from what it is to another.
class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
        return engine::create<TintTo>(duration, Color{red, green, blue});
    }
    bool init(float duration, Color color);
    void startWithTarget(Node* target) override;
    void update(float fraction) override;
    TintTo* clone() const override { return engine::create<TintTo>(m_duration, m_end); }

private:
    Color m_end;
    Color m_start;
};

/// Hides and shows the node `times` times; it ends visible.
class Blink : public ActionInterval {
public:
    static Blink* create(float duration, uint32_t times) { return engine::create<Blink>(duration, times); }
    bool init(float duration, uint32_t times);
    void update(float fraction) override;
    void stop() override;
    Blink* clone() const override { return create(m_duration, m_times); }

private:
    uint32_t m_times = 1;
};

/// Waits, as a step of a sequence.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration) { return engine::create<DelayTime>(duration); }
    bool init(float duration) { return initWithDuration(duration); }
    DelayTime* clone() const override { return create(m_duration); }
    DelayTime* reverse() const override { return create(m_duration); }
};

/// The two control points and the end of a cubic curve, relative to the start for `BezierBy`.
struct BezierConfig {
    Point controlPoint1;
    Point controlPoint2;
    Point endPosition;
};

/// Moves along a cubic curve; like `MoveBy`, it adds up with other moves.
class BezierBy : public ActionInterval {
public:
    static BezierBy* create(float duration, const BezierConfig& curve) {
        return engine::create<BezierBy>(duration, curve);
    }
    bool init(float duration, const BezierConfig& curve);
    void startWithTarget(Node* target) override;
    void update(float fraction) override;
    BezierBy* clone() const override { return create(m_duration, m_curve); }

protected:
    BezierConfig m_curve;
    Point m_start;
    Point m_previous;
};

/// Moves along a cubic curve through points given in the parent's space.
class BezierTo : public BezierBy {
public:
    static BezierTo* create(float duration, const BezierConfig& curve) {
        return engine::create<BezierTo>(duration, curve);
    }
    bool init(float duration, const BezierConfig& curve);
    void startWithTarget(Node* target) override;
    BezierTo* clone() const override { return create(m_duration, m_absolute); }

private:
    BezierConfig m_absolute;
};

/// Turns the node about the vertical axis, from `angleZ` by `deltaAngleZ` degrees; 90 shows it edge-on. The radius
/// and the tilt of a camera orbit have no effect on a flat picture.
class OrbitCamera : public ActionInterval {
public:
    static OrbitCamera* create(float duration, float radius, float deltaRadius, float angleZ, float deltaAngleZ,
                               float angleX, float deltaAngleX);
    bool init(float duration, float angleZ, float deltaAngleZ);
    void update(float fraction) override;
    OrbitCamera* clone() const override;

private:
    float m_angle = 0;
    float m_delta = 0;
};

} // namespace engine
