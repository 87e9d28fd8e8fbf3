#pragma once

#include "Controlls/KvBaseButton.h"

/// A tick box: every touch turns its mark on or off and tells the owner.
class KvToggleButton : public KvBaseButton {
public:
    static constexpr int32_t kMarkTag = 2007;
    static constexpr int32_t kMarkZ = 5;

    static KvToggleButton* create(const char* base, const char* mark, int priority);
    static KvToggleButton* create() { return engine::create<KvToggleButton>(); }

    virtual bool getTurnOn() const { return m_on; }
    void setselect(bool on);
    void setMarkPosition(engine::Point position) { m_markPosition = position; }

    void touchEnd() override;

private:
    bool m_on = false;
    engine::Point m_markPosition;
};
