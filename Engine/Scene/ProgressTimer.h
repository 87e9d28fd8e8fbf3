#pragma once

#include "Engine/Scene/Node.h"

namespace engine {

class Sprite;

/// Shows part of a sprite: a bar that grows from its midpoint, or a pie that sweeps clockwise from twelve o'clock.
/// The percentage stays within 0 to 100.
class ProgressTimer : public Node {
public:
    enum class Type { Radial, Bar };

    static ProgressTimer* create(Sprite* sprite) { return engine::create<ProgressTimer>(sprite); }
    bool init(Sprite* sprite);
    ~ProgressTimer() override;

    void setType(Type type) { m_type = type; }
    Type getType() const { return m_type; }
    void setPercentage(float percent);
    float getPercentage() const { return m_percentage; }
    void setSprite(Sprite* sprite);
    Sprite* getSprite() const;
    /// Where a bar grows from, or the centre of the pie, in fractions of the sprite.
    void setMidpoint(Point midpoint) { m_midpoint = midpoint; }
    Point getMidpoint() const { return m_midpoint; }
    /// How much each axis of a bar grows: (1, 0) grows across only.
    void setBarChangeRate(Point rate) { m_barChangeRate = rate; }
    Point getBarChangeRate() const { return m_barChangeRate; }
    /// Sweeps counter-clockwise instead.
    void setReverseDirection(bool reverse) { m_reverse = reverse; }
    bool isReverseDirection() const { return m_reverse; }

protected:
    void draw(DrawList& list, const Transform& toWorld) override;

private:
    void drawBar(DrawList& list, const Transform& toWorld);
    void drawRadial(DrawList& list, const Transform& toWorld);
    /// A triangle of points in fractions of the sprite, drawn with the sprite's texture.
    void addTriangle(DrawList& list, const Transform& toWorld, Point a, Point b, Point c);
    void addQuad(DrawList& list, const Transform& toWorld, Point lowerLeft, Point upperRight);

    Retained<Sprite> m_sprite;
    Type m_type = Type::Radial;
    float m_percentage = 0;
    Point m_midpoint{0.5f, 0.5f};
    Point m_barChangeRate{1, 1};
    bool m_reverse = false;
};

} // namespace engine
