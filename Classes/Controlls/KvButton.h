#pragma once

#include "Controlls/KvBaseButton.h"

/// The ordinary push button: pressed look while the finger is on it, the owner's action on a release inside.
class KvButton : public KvBaseButton {
public:
    static KvButton* create(const char* image, int priority);
    static KvButton* createWithFileAndPriority(const char* normal, const char* pressed, const char* disabled,
                                               int priority);
    static KvButton* create() { return engine::create<KvButton>(); }

    /// Only with an owner: its begin handler without a click, then the pressed look.
    void touchBegin() override;
    void ccTouchMoved(engine::Touch* touch) override;
    void ccTouchEnded(engine::Touch* touch) override;
    void ccTouchCancelled(engine::Touch* touch) override;
};
