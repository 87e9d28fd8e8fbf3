/*
 * Builds two endless particle effects, flakes rising from a planted spot and coins falling, and
 * returns each fully set up for the caller to add to a node. Each emission rate is the particle
 * count divided by the lifetime, which keeps about the full count in the air.
 */
#include "ResourcesManager/ParticleResource.h"

#include "Engine/Scene/ParticleSystem.h"

namespace {

constexpr uint32_t kPlantParticles = 10;
constexpr uint32_t kCoinParticles = 40;

} // namespace

engine::ParticleSystem* ParticleResource::createPlantEffect(engine::Point point) {
    // Soft flakes drifting up from the soil, as slowly as snow falls.
    engine::ParticleSystem* puff = engine::ParticleSystem::create(kPlantParticles);
    puff->duration = engine::ParticleSystem::kDurationInfinity;
    puff->setPosition(point);
    // Flakes start up to 40 to either side of the point, all at one height.
    puff->posVar = {40, 0};
    puff->gravity = {0, 1};
    puff->angle = 90;
    puff->angleVar = 5;
    puff->life = 3.0f;
    puff->lifeVar = 0.25f;
    puff->speed = 40;
    puff->speedVar = 15;
    puff->startSize = 6;
    puff->startSizeVar = 3;
    puff->endSize = -1;
    puff->startColor = {1, 1, 1, 1};
    puff->endColor = {1, 1, 1, 0};
    // Needs life to be set already. Here 10 / 3 gives about 3.3 flakes a second.
    puff->emissionRate = static_cast<float>(kPlantParticles) / puff->life;
    puff->setPositionType(engine::ParticleSystem::PositionType::Grouped);
    return puff;
}

engine::ParticleSystem* ParticleResource::createDropMoneyEffect(engine::Point point) {
    engine::ParticleSystem* coins = engine::ParticleSystem::create(kCoinParticles);
    coins->duration = engine::ParticleSystem::kDurationInfinity;
    coins->startColor = {1, 1, 1, 1};
    coins->startColorVar = {0, 0, 0, 1};
    coins->endColor = {1, 1, 1, 1};
    coins->endColorVar = {0, 0, 0, 1};
    coins->setBlendAdditive(false);
    coins->setPosition(point);
    // With an endless duration this takes effect only once the emission has been stopped.
    coins->setAutoRemoveOnFinish(true);
    coins->posVar = {150, 20};
    coins->gravity = {0, 1};
    // Straight down: at speed 200 and a life of about 1 s, a coin falls roughly 200.
    coins->angle = -90;
    coins->angleVar = 0;
    coins->life = 1.0f;
    coins->lifeVar = 0.05f;
    coins->speed = 200;
    coins->speedVar = 0;
    coins->startSize = 30;
    coins->startSizeVar = 0;
    coins->endSize = 30;
    coins->endSizeVar = 0;
    coins->setPositionType(engine::ParticleSystem::PositionType::Grouped);
    // The count is 40 and the life 1 s, so 40 coins a second.
    coins->emissionRate = static_cast<float>(coins->getTotalParticles()) / coins->life;
    return coins;
}
