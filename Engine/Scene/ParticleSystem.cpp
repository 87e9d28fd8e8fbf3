/*
 * Simulates and draws particles that an emitter releases over time. Each frame update releases new
 * particles, moves the living ones and drops the expired; draw then turns each into a textured
 * quad. Particles are stored in world, parent or node space depending on m_positionType, so
 * emitterOrigin, which places them, and particleSpaceToNode, which brings them back for drawing,
 * must agree on each case. ParticleBatchNode hands its texture to the systems added to it, which
 * then draw themselves as ordinary children.
 */
#include "Engine/Scene/ParticleSystem.h"

#include "Engine/Core/Random.h"
#include "Engine/Render/Texture.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;
constexpr float kRandomHalfRange = 1 << 30;

/// From -1 to 1.
float spread() {
    // A draw of 0 gives -1, one of 2^30 gives 0, and one of 2^31 would give 1.
    return static_cast<float>(nextRandom()) / kRandomHalfRange - 1;
}

float varied(float value, float variance) {
    return value + variance * spread();
}

float unit(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

} // namespace

ParticleSystem::~ParticleSystem() = default;

bool ParticleSystem::init(uint32_t totalParticles) {
    // The reserved capacity is also the limit on living particles: update emits only while the
    // size is below it, so the vector does not reallocate.
    m_particles.reserve(totalParticles);
    setAnchorPoint(kAnchorCenter);
    return true;
}

void ParticleSystem::setTexture(Texture* texture) {
    m_texture = texture;
}

Texture* ParticleSystem::getTexture() const {
    return m_texture;
}

// Ends emission only. Particles already in the air live out their time, and auto-removal waits for
// the last of them.
void ParticleSystem::stopSystem() {
    m_active = false;
    m_elapsed = duration;
    m_emitCounter = 0;
}

void ParticleSystem::resetSystem() {
    m_active = true;
    m_elapsed = 0;
    // Clearing keeps the capacity, and with it the particle limit.
    m_particles.clear();
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    // After Node::onEnter, when the node counts as running, so the timer is not added paused.
    scheduleUpdate();
}

Point ParticleSystem::emitterOrigin() const {
    switch (m_positionType) {
    case PositionType::Free:
        return convertToWorldSpace(getAnchorPointInPoints());
    case PositionType::Relative:
        return getPosition();
    case PositionType::Grouped:
        break;
    }
    return getAnchorPointInPoints();
}

void ParticleSystem::emit() {
    Particle& p = m_particles.emplace_back();
    p.timeLeft = std::max(varied(life, lifeVar), 0.0f);
    const Point origin = emitterOrigin();
    // The start leaves out the random offset, so radial acceleration pushes a particle away from
    // the emitter's centre and not from its own first position.
    p.start = origin;
    p.position = origin + Point{posVar.x * spread(), posVar.y * spread()};
    const ColorRange start{unit(varied(startColor.r, startColorVar.r)), unit(varied(startColor.g, startColorVar.g)),
                           unit(varied(startColor.b, startColorVar.b)), unit(varied(startColor.a, startColorVar.a))};
    const ColorRange end{unit(varied(endColor.r, endColorVar.r)), unit(varied(endColor.g, endColorVar.g)),
                         unit(varied(endColor.b, endColorVar.b)), unit(varied(endColor.a, endColorVar.a))};
    p.color = start;
    // Keeps the steps below from dividing by zero when a particle is born with no time left.
    const float lifeTime = std::max(p.timeLeft, 1e-6f);
    p.colorStep = {(end.r - start.r) / lifeTime, (end.g - start.g) / lifeTime, (end.b - start.b) / lifeTime,
                   (end.a - start.a) / lifeTime};
    p.size = std::max(varied(startSize, startSizeVar), 0.0f);
    // A negative end size means that the particle keeps the size it started with.
    const float endsAt = endSize < 0 ? p.size : std::max(varied(endSize, endSizeVar), 0.0f);
    p.sizeStep = (endsAt - p.size) / lifeTime;
    p.rotation = varied(startSpin, startSpinVar);
    p.rotationStep = (varied(endSpin, endSpinVar) - p.rotation) / lifeTime;
    const float direction = varied(angle, angleVar) * kRadiansPerDegree;
    const float pace = varied(speed, speedVar);
    p.direction = Point{std::cos(direction), std::sin(direction)} * pace;
    p.radialAccel = varied(radialAccel, radialAccelVar);
    p.tangentialAccel = varied(tangentialAccel, tangentialAccelVar);
}

void ParticleSystem::update(float dt) {
    if (m_active && emissionRate > 0) {
        const float every = 1 / emissionRate;
        m_emitCounter += dt;
        // At a rate of 10 a particle is due every 0.1 seconds, so a frame of 0.25 emits two and
        // carries 0.05 over to the next.
        while (m_particles.size() < m_particles.capacity() && m_emitCounter > every) {
            emit();
            m_emitCounter -= every;
        }
        // A full system does not save up particles for later.
        m_emitCounter = std::min(m_emitCounter, every);
        m_elapsed += dt;
        // A negative duration never runs out.
        if (duration >= 0 && m_elapsed > duration) {
            stopSystem();
        }
    }
    // Particles emitted just above are moved in this same frame too.
    for (Particle& p : m_particles) {
        p.timeLeft -= dt;
        if (p.timeLeft <= 0) {
            continue;
        }
        // Gravity, and accelerations away from and around where the particle started.
        const Point offset = p.position - p.start;
        const float distance = offset.length();
        // A particle still exactly at its start has no outward direction, and dividing by its
        // distance would give no usable number.
        const Point radial = distance > 0 ? offset / distance : Point{};
        const Point tangential{-radial.y, radial.x};
        // p.direction is a velocity, with the speed already multiplied in; it changes before the
        // position does, so the new velocity counts in this frame.
        p.direction += (radial * p.radialAccel + tangential * p.tangentialAccel + gravity) * dt;
        p.position += p.direction * dt;
        p.color = {unit(p.color.r + p.colorStep.r * dt), unit(p.color.g + p.colorStep.g * dt),
                   unit(p.color.b + p.colorStep.b * dt), unit(p.color.a + p.colorStep.a * dt)};
        p.size = std::max(p.size + p.sizeStep * dt, 0.0f);
        p.rotation += p.rotationStep * dt;
    }
    std::erase_if(m_particles, [](const Particle& p) { return p.timeLeft <= 0; });
    if (!m_active && m_particles.empty() && m_autoRemove) {
        // Has to stay the last step: the parent may hold the only reference, and the system would
        // then be destroyed inside this call.
        removeFromParentAndCleanup(true);
    }
}

Transform ParticleSystem::particleSpaceToNode() const {
    switch (m_positionType) {
    case PositionType::Free:
        // In draw this cancels the node's own world transform, so particles already released stay
        // put when the emitter moves.
        return nodeToWorldTransform().inverse();
    case PositionType::Relative:
        return nodeToParentTransform().inverse();
    case PositionType::Grouped:
        break;
    }
    return {};
}

void ParticleSystem::draw(DrawList& list, const Transform& toWorld) {
    if (m_particles.empty()) {
        return;
    }
    const Transform toScreen = toWorld * particleSpaceToNode();
    const auto opacity = static_cast<float>(getOpacity()) / 255;
    for (const Particle& p : m_particles) {
        const float half = p.size / 2;
        // Negated because spin is in clockwise degrees, while the sine and cosine turn the other
        // way.
        const float radians = -p.rotation * kRadiansPerDegree;
        const float c = std::cos(radians) * half;
        const float s = std::sin(radians) * half;
        // The corners of a square turned about its centre: size 10 without rotation gives c = 5
        // and s = 0, so they run (-5, -5), (5, -5), (-5, 5), (5, 5).
        const Point corners[] = {{-c + s, -s - c}, {c + s, s - c}, {-c - s, -s + c}, {c - s, s + c}};
        // The channels were clamped to 0 to 1, so the products fit a byte. The node's opacity
        // scales alpha alone.
        const Rgba color{static_cast<uint8_t>(p.color.r * 255), static_cast<uint8_t>(p.color.g * 255),
                         static_cast<uint8_t>(p.color.b * 255), static_cast<uint8_t>(p.color.a * opacity * 255)};
        // In corner order, with v running downwards: the lower corners take v = 1.
        const Point uv[] = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
        std::array<QuadVertex, 4> quad;
        for (size_t i = 0; i < 4; ++i) {
            quad[i] = {toScreen.apply(p.position + corners[i]), uv[i].x, uv[i].y, color};
        }
        list.addQuad(quad, m_texture, m_blend);
    }
}

ParticleBatchNode::~ParticleBatchNode() = default;

bool ParticleBatchNode::init(Texture* texture) {
    m_texture = texture;
    return true;
}

void ParticleBatchNode::addSystem(ParticleSystem* system, int32_t zOrder) {
    if (system) {
        // Replaces whatever texture the system had before.
        system->setTexture(m_texture);
        addChild(system, zOrder);
    }
}

Texture* ParticleBatchNode::getTexture() const {
    return m_texture;
}

} // namespace engine
