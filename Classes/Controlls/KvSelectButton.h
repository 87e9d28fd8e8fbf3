#pragma once

#include "Controlls/KvBaseButton.h"

/// An on/off button of a tab row: on, it shows its selected picture, in place of its own or laid over it.
class KvSelectButton : public KvBaseButton {
public:
    static constexpr int32_t kOverlayTag = 23;
    static constexpr int32_t kOverlayZ = 1;

    static KvSelectButton* create(const char* normal, const char* selected, int priority, bool swapFrame);
    static KvSelectButton* create(const char* normal, const char* selected, const char* disabled, int priority,
                                  bool swapFrame);
    static KvSelectButton* create() { return engine::create<KvSelectButton>(); }

    using KvBaseButton::initWithFile;
    virtual bool initWithFile(const char* normal, const char* selected, const char* disabled, int priority,
                              bool swapFrame);
    virtual bool getTurnOn() const { return m_on; }
    void selet();
    void unselet();
    /// Where the laid-over picture goes; the centre unless changed.
    void setOverlayPosition(engine::Point position) { m_overlayPosition = position; }

    /// Turning on calls the owner, without a click; a touch on a button that is on calls nothing.
    void touchEnd() override;

protected:
    void setOn(bool on) { m_on = on; }

private:
    bool m_on = false;
    bool m_swapFrame = false;
    engine::Point m_overlayPosition;
};
