#pragma once

#include "Engine/Render/DrawList.h"
#include "Engine/Scene/Node.h"

#include <vector>

namespace engine {

class Texture;

/// Sparks, smoke and glitter in gravity mode: particles leave the emitter at an angle and speed, fall with gravity,
/// and change size, colour and spin over their life. Every value has a variance, so that no two look alike.
///
/// The particles are kept in one reserved block, so a running system allocates nothing.
class ParticleSystem : public Node {
public:
    /// Where particles live once emitted: left behind in the world, following the emitter's parent, or moving with
    /// the emitter as one group.
    enum class PositionType { Free, Relative, Grouped };
    /// A duration that never ends.
    static constexpr float kDurationInfinity = -1;

    static ParticleSystem* create(uint32_t totalParticles) { return engine::create<ParticleSystem>(totalParticles); }
    bool init(uint32_t totalParticles);
    ~ParticleSystem() override;

    // What each particle starts with; `...Var` is the most either way.
    float duration = kDurationInfinity;
    float emissionRate = 10;
    float life = 1, lifeVar = 0;
    /// Degrees, counter-clockwise from the right.
    float angle = 90, angleVar = 0;
    float speed = 50, speedVar = 0;
    Point gravity;
    float radialAccel = 0, radialAccelVar = 0;
    float tangentialAccel = 0, tangentialAccelVar = 0;
    Point posVar;
    float startSize = 8, startSizeVar = 0;
    /// Negative keeps the start size.
    float endSize = -1, endSizeVar = 0;
    float startSpin = 0, startSpinVar = 0, endSpin = 0, endSpinVar = 0;
    struct ColorRange {
        float r = 1, g = 1, b = 1, a = 1;
    };
    ColorRange startColor, startColorVar{0, 0, 0, 0}, endColor, endColorVar{0, 0, 0, 0};

    void setTexture(Texture* texture);
    Texture* getTexture() const;
    void setBlendAdditive(bool additive) { m_blend = additive ? BlendMode::Additive : BlendMode::Premultiplied; }
    void setPositionType(PositionType type) { m_positionType = type; }
    PositionType getPositionType() const { return m_positionType; }
    /// Removes the system from its parent once it has stopped and its last particle died.
    void setAutoRemoveOnFinish(bool remove) { m_autoRemove = remove; }
    bool isAutoRemoveOnFinish() const { return m_autoRemove; }
    uint32_t getTotalParticles() const { return static_cast<uint32_t>(m_particles.capacity()); }
    uint32_t getParticleCount() const { return static_cast<uint32_t>(m_particles.size()); }
    bool isActive() const { return m_active; }
    void stopSystem();
    void resetSystem();

    void onEnter() override;
    void update(float dt) override;

protected:
    void draw(DrawList& list, const Transform& toWorld) override;

private:
    struct Particle {
        /// In the emitter's space, or the world's for free particles, or the parent's for relative ones.
        Point position;
        Point start;
        Point direction;
        float radialAccel = 0;
        float tangentialAccel = 0;
        ColorRange color;
        ColorRange colorStep;
        float size = 0;
        float sizeStep = 0;
        float rotation = 0;
        float rotationStep = 0;
        float timeLeft = 0;
    };

    void emit();
    /// Where new particles start, in the space that their type keeps them in.
    Point emitterOrigin() const;
    Transform particleSpaceToNode() const;

    std::vector<Particle> m_particles;
    Retained<Texture> m_texture;
    BlendMode m_blend = BlendMode::Premultiplied;
    PositionType m_positionType = PositionType::Free;
    float m_elapsed = 0;
    float m_emitCounter = 0;
    bool m_active = true;
    bool m_autoRemove = false;
};

/// A node for particle systems that share one texture, so that they draw together.
class ParticleBatchNode : public Node {
public:
    static ParticleBatchNode* create(Texture* texture) { return engine::create<ParticleBatchNode>(texture); }
    bool init(Texture* texture);
    ~ParticleBatchNode() override;
    /// A system added here takes the batch's texture.
    void addSystem(ParticleSystem* system, int32_t zOrder = 0);
    Texture* getTexture() const;

private:
    Retained<Texture> m_texture;
};

} // namespace engine
