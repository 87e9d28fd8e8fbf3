#pragma once

#include "Controlls/KvScaleButton.h"

/// A battle control that acts on press and on every release, also when the finger slid off it; each move off the
/// button reports a release as well, so its owner must take repeated calls.
class KvBattleButton : public KvScaleButton {
public:
    static KvBattleButton* create(const char* image, int priority);
    static KvBattleButton* createWithFileAndPriority(const char* normal, const char* pressed, const char* disabled,
                                                     int priority);
    static KvBattleButton* create() { return engine::create<KvBattleButton>(); }

    void ccTouchMoved(engine::Touch* touch) override;
    void ccTouchEnded(engine::Touch* touch) override;
    void ccTouchCancelled(engine::Touch* touch) override;
};
