#pragma once

#include "Controlls/PressedButton.h"

/// A material slot: the material's icon and frame over "owned/needed", green once enough is owned; an empty slot is
/// blank and takes no touch.
class MaterialButton : public PressedButton {
public:
    static constexpr int32_t kFrameTag = 101;
    static constexpr int32_t kIconTag = 102;
    static constexpr int32_t kOwnedTag = 103;
    static constexpr int32_t kSlashTag = 104;
    static constexpr int32_t kNeededTag = 105;

    static MaterialButton* create(const char* background, const char* selectedImage, const char* icon, int owned,
                                  int needed, int priority);
    static MaterialButton* create() { return engine::create<MaterialButton>(); }

    bool initWithFile(const char* background, const char* selectedImage, const char* icon, int owned, int needed,
                      int priority);
    void setItem(const char* icon, const char* frame, int owned, int needed);

protected:
    using PressedButton::initWithFile;
};
