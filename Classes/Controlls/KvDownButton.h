#pragma once

#include "Controlls/KvBaseButton.h"

/// A stepper's button: held down, it calls its owner's begin handler at once, after half a second, and then ever
/// faster, down to ten times a second.
///
/// The pace belongs to the button: a later press starts where the earlier one left off.
class KvDownButton : public KvBaseButton {
public:
    static constexpr float kFirstInterval = 0.5f;
    static constexpr float kSpeedUp = 0.7f;
    static constexpr float kFastestInterval = 0.1f;

    static KvDownButton* create(const char* normal, const char* pressed, int priority);
    static KvDownButton* create() { return engine::create<KvDownButton>(); }

    void touchBegin() override;
    virtual void touchDown(float dt);
    float getInterval() const { return m_interval; }

    void ccTouchMoved(engine::Touch* touch) override;
    void ccTouchEnded(engine::Touch* touch) override;
    void ccTouchCancelled(engine::Touch* touch) override;

private:
    void stopRepeating();

    float m_interval = kFirstInterval;
};
