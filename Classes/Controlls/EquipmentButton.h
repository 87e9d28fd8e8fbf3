#pragma once

#include "Controlls/PressedButton.h"

/// An equipment slot: a selectable button with the piece's icon, its quality frame, its name and its quality text.
class EquipmentButton : public PressedButton {
public:
    static constexpr int32_t kFrameTag = 101;
    static constexpr int32_t kIconTag = 102;
    static constexpr int32_t kNameTag = 103;
    static constexpr int32_t kQualityTag = 104;

    static EquipmentButton* create(const char* background, const char* selectedImage, const char* icon,
                                   const char* frame, const char* name, const char* qualityText, int priority);
    static EquipmentButton* create() { return engine::create<EquipmentButton>(); }

    bool initWithFile(const char* background, const char* selectedImage, const char* icon, const char* frame,
                      const char* name, const char* qualityText, int priority);
    /// Each part is optional: a null icon or frame hides it, a null text leaves it.
    void setItem(const char* icon, const char* frame, const char* name, const char* qualityText);
    void setBg(const char* image) override;

protected:
    using PressedButton::initWithFile;

private:
    void placeTexts();
};
