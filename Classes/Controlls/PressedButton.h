#pragma once

#include "Controlls/KvBaseTouchSprite.h"

#include <string>

/// A button that stays selected once touched: it either swaps its own picture for the selected one, or lays the
/// selected picture over itself. A selected button ignores further touches until it is deselected in code.
class PressedButton : public KvBaseTouchSprite {
public:
    /// The overlay of the selected picture.
    static constexpr int32_t kSelectedTag = 201;

    static PressedButton* create(const char* normalImage, const char* selectedImage, int priority, bool swap);
    static PressedButton* create() { return engine::create<PressedButton>(); }

    virtual bool initWithFile(const char* normal, const char* selected, int priority, bool swap);
    /// Swap mode: the button shows the whole picture. Overlay mode: the overlay shows exactly for the selected
    /// picture.
    virtual void setBg(const char* image);
    void setSelected(bool selected);
    bool getSelected() const { return m_selected; }
    bool isSwap() const { return m_swap; }
    const std::string& getNormalImage() const { return m_normalImage; }
    const std::string& getSelectedImage() const { return m_selectedImage; }

    void touchEnd() override;

protected:
    using KvBaseTouchSprite::initWithFile;

private:
    std::string m_normalImage;
    std::string m_selectedImage;
    bool m_selected = false;
    bool m_swap = false;
};
