#pragma once

#include "Controlls/KvBaseTouchSprite.h"
#include "Engine/Core/Color.h"

namespace engine {
class LabelTTF;
class SpriteFrame;
} // namespace engine

/// The base of the game's buttons: normal, pressed and disabled pictures, a caption, an icon, and a click when it
/// calls its owner.
class KvBaseButton : public KvBaseTouchSprite {
public:
    static constexpr int32_t kCaptionTag = 20;
    static constexpr int32_t kCaptionZ = 2;
    static constexpr int32_t kIconTag = 21;
    static constexpr const char* kClickSound = "music/click.mp3";

    static KvBaseButton* create(const char* image, int priority);
    static KvBaseButton* createWithFileAndPriority(const char* normal, const char* pressed, const char* disabled,
                                                   int priority);
    static KvBaseButton* create() { return engine::create<KvBaseButton>(); }
    ~KvBaseButton() override;

    /// No pressed and no disabled picture.
    bool initWithFile(const char* name, int priority) override;
    /// Pressed and disabled may be null.
    virtual bool initWithFile(const char* normal, const char* pressed, const char* disabled, int priority);
    virtual bool getSound() const { return m_sound; }
    virtual void setSound(bool sound) { m_sound = sound; }

    /// Shows the normal picture, or the disabled one, or without one a grey copy of the normal picture.
    void setEnable(bool enable) override;
    void touchBegin() override;
    void touchEnd() override;

    /// Creates the caption, or only changes the text of the one there.
    engine::LabelTTF* setLbl(const char* text, const char* font, float size, float yOffset);
    engine::LabelTTF* getLbl() const;
    void setLblColor(engine::Color color);
    /// In fractions of the button's size.
    void setLblPosition(float fx, float fy);
    /// Replaces the icon, at the centre.
    void setImage(const char* name, int z);
    /// Replaces the icon, scaled, at fractions of the button's size.
    void setImage(const char* name, int z, float scale, float fx, float fy);
    /// Replaces the icon with a grey copy of the picture.
    void setGayImage(const char* name, int z);
    /// Adds another picture at the centre, removing nothing.
    void addImage(const char* name, int z, int tag);
    void addImage(const char* name, int z, float scale, float fx, float fy);
    /// Changes the three pictures; the normal one shows at once when given.
    void setButtonBgImage(const char* normal, const char* pressed, const char* disabled);

    engine::SpriteFrame* getNormalFrame() const;
    engine::SpriteFrame* getPressedFrame() const;
    engine::SpriteFrame* getDisabledFrame() const;

protected:
    /// The click, when the sound is on.
    void playClick() const;
    /// The normal picture, when there is one.
    void showNormal();
    /// The pressed picture, or a brightened copy of the normal one.
    void showPressed();
    /// The disabled picture, or a grey copy of the normal one.
    void showDisabled();
    void adoptScenePicture() override;

private:
    bool m_sound = true;
    engine::Retained<engine::SpriteFrame> m_pressedFrame;
    engine::Retained<engine::SpriteFrame> m_disabledFrame;
    engine::Retained<engine::SpriteFrame> m_normalFrame;
    // The copies made for a missing pressed or disabled picture, kept until the pictures change.
    engine::Retained<engine::SpriteFrame> m_lightCopy;
    engine::Retained<engine::SpriteFrame> m_greyCopy;
};
