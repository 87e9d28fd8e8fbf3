#pragma once

#include "Engine/Scene/Sprite.h"

/// A sprite of a frame, placed by its centre as the toolkit's pictures are; a missing frame gives an empty sprite.
inline engine::Sprite* centredSprite(engine::SpriteFrame* frame) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrame(frame);
    sprite->setAnchorPoint(engine::kAnchorCenter);
    return sprite;
}
