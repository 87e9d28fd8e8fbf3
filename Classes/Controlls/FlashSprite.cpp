/*
 * Runs the same endless fade on two stacked pictures, the second shifted in time so that they take
 * turns. The first starts in init; a delayed call on the sprite itself starts the other.
 */
#include "Controlls/FlashSprite.h"

#include "Engine/Actions/Composite.h"
#include "Engine/Actions/Instant.h"
#include "Engine/Actions/Interval.h"

bool FlashSprite::init(const char* imageA, const char* imageB, float period, float pause) {
    m_period = period;
    m_pause = pause;
    const engine::Size size = getContentSize();
    m_first = engine::Sprite::create(imageA ? imageA : "");
    m_second = engine::Sprite::create(imageB ? imageB : "");
    for (engine::Sprite* picture : {m_first, m_second}) {
        // Keeps the second picture unseen until its delayed start.
        picture->setOpacity(0);
        picture->setPosition(size.width / 2, size.height / 2);
        addChild(picture);
    }
    m_first->runAction(createRepeatAction());
    // The delay is half a full cycle: with period 1 and pause 0.2 it is 0.4 + 0.2 = 0.6 of 1.2
    // seconds.
    runAction(engine::Sequence::create(engine::DelayTime::create(secondStart(period, pause)),
                                       engine::CallFunc::create({this, &FlashSprite::runSprite2Action})));
    return true;
}

// Builds a new action per call, since a running action belongs to one target.
engine::Action* FlashSprite::createRepeatAction() const {
    return engine::RepeatForever::create(engine::Sequence::create(engine::FadeIn::create(m_period / 2),
                                                                  engine::FadeOut::create(m_period / 2),
                                                                  engine::DelayTime::create(m_pause)));
}

void FlashSprite::runSprite2Action() {
    m_second->runAction(createRepeatAction());
}
