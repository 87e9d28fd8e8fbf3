#pragma once

#include "Controlls/KvScaleButton.h"

/// A battle control that acts only when pressed, disabled or not; the release does nothing but shrink it back.
class KvRollButton : public KvScaleButton {
public:
    static KvRollButton* createWithFileAndPriority(const char* normal, const char* pressed, const char* disabled,
                                                   int priority);
    static KvRollButton* create() { return engine::create<KvRollButton>(); }

    /// The owner's begin handler, unless a cool-down holds the button; no click and no pressed picture.
    void touchBegin() override;
    bool ccTouchBegan(engine::Touch* touch) override;
    void ccTouchMoved(engine::Touch* touch) override;
    void ccTouchEnded(engine::Touch* touch) override;
    void ccTouchCancelled(engine::Touch* touch) override;
};
