#pragma once

#include "Controlls/KvButton.h"

namespace engine {
class ProgressTimer;
}

/// A button that grows while pressed and can show a cool-down: a shade over it from which its icon comes back
/// round the clock.
class KvScaleButton : public KvButton {
public:
    static constexpr int32_t kPressActionTag = 50001;
    static constexpr float kPressTime = 0.05f;
    static constexpr float kPressScale = 1.1f;
    static constexpr int32_t kShadeTag = 201;
    static constexpr int32_t kShadeZ = 4;
    static constexpr int32_t kOverlayZ = 5;
    static constexpr int32_t kCoolDownActionTag = 10;
    static constexpr const char* kShadeImage = "BattleUI/skill_cd.png";

    /// The pressed look is the same picture: only the size changes.
    static KvScaleButton* create(const char* image, int priority);
    static KvScaleButton* createWithFileAndPriority(const char* normal, const char* pressed, const char* disabled,
                                                    int priority);
    static KvScaleButton* create() { return engine::create<KvScaleButton>(); }
    ~KvScaleButton() override;

    /// Acts also when the value is unchanged.
    virtual void setEnabled(bool enabled);
    virtual float getCD() const { return m_coolDown; }
    /// Prepares a cool-down of that many seconds over the icon the button has now.
    virtual void setCD(float seconds);
    void setScaleValue(float scale) { m_pressScale = scale; }
    float getScaleValue() const { return m_pressScale; }

    /// Starts the cool-down; a button that was enabled is locked until it ends.
    void showProgressSprite();
    void removeCDImg();
    bool isCoolingDown() const;
    bool isLocked() const { return m_locked; }
    engine::ProgressTimer* getCoolDownOverlay() const { return m_overlay; }

    void touchBegin() override;
    bool ccTouchBegan(engine::Touch* touch) override;
    void ccTouchMoved(engine::Touch* touch) override;
    void ccTouchEnded(engine::Touch* touch) override;
    void ccTouchCancelled(engine::Touch* touch) override;

protected:
    /// The normal picture and size again.
    void restoreLook();
    /// Grows to the press scale when an owner waits for the release.
    void startPressScale();
    void setLocked(bool locked) { m_locked = locked; }

private:
    float m_pressScale = kPressScale;
    bool m_locked = false;
    engine::ProgressTimer* m_overlay = nullptr;
    float m_coolDown = 0;
};
