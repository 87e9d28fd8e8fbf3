/*
 * Loads a picture, draws it through the grey shader and, on each scheduled update, sets a tint
 * from the absolute sine of the elapsed time.
 */
#include "Controlls/TqGraySprite.h"

#include "Engine/Render/Shader.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/TextureCache.h"

#include <cmath>

namespace {

constexpr float kFull = 255;

} // namespace

TqGraySprite* TqGraySprite::create(const char* file) {
    auto* sprite = engine::make<TqGraySprite>();
    return sprite->initWithGrayFile(file) ? sprite : nullptr;
}

bool TqGraySprite::initWithGrayFile(const char* file) {
    engine::Texture* texture = file != nullptr ? engine::TextureCache::sharedTextureCache()->addImage(file) : nullptr;
    if (texture == nullptr) {
        return false;
    }
    setTexture(texture);
    setAnchorPoint(engine::kAnchorCenter);
    // The grey program greys the tinted picture, so a tint of t gives t times the grey.
    setShader(engine::Shader::grey());
    // Starts black, as the pulse does, since the sine of 0 is 0.
    setColor({0, 0, 0});
    scheduleUpdate();
    return true;
}

void TqGraySprite::update(float dt) {
    m_time += dt;
    m_pulse = std::fabs(std::sin(m_time));
    // A pulse of 0.5 gives 127.5, which rounds to 128; the pulse stays within 0 and 1, so the
    // level fits a byte.
    const auto level = static_cast<uint8_t>(std::lround(m_pulse * kFull));
    setColor({level, level, level});
}
