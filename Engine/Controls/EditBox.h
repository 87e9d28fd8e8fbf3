#pragma once

#include "Engine/Input/TextInput.h"
#include "Engine/Scene/Layer.h"

#include <string>
#include <string_view>

namespace engine {

class EditBox;
class LabelTTF;
class Scale9Sprite;

/// Told what happens in an edit box.
class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin([[maybe_unused]] EditBox* box) {}
    virtual void editBoxEditingDidEnd([[maybe_unused]] EditBox* box) {}
    virtual void editBoxTextChanged([[maybe_unused]] EditBox* box, [[maybe_unused]] const std::string& text) {}
    virtual void editBoxReturn(EditBox* box) = 0;
};

/// A field of text on a background: a tap or code gives it the keyboard, typed and composed text shows in it, and a
/// password shows as stars. An empty box shows its placeholder.
class EditBox : public Layer, public TextReceiver {
public:
    enum class InputFlag { Text, Password };
    static constexpr int32_t kDefaultTouchPriority = 0;

    static EditBox* create(Size size, Scale9Sprite* background = nullptr) {
        return engine::create<EditBox>(size, background);
    }
    bool init(Size size, Scale9Sprite* background);
    bool init() { return init({200, 40}, nullptr); }
    ~EditBox() override;

    void setText(std::string_view text);
    const std::string& getText() const { return m_text; }
    void setPlaceHolder(std::string_view placeholder);
    const std::string& getPlaceHolder() const { return m_placeholder; }
    void setInputFlag(InputFlag flag);
    /// In characters; 0 is no limit.
    void setMaxLength(size_t characters) { m_maxLength = characters; }
    size_t getMaxLength() const { return m_maxLength; }
    void setFont(std::string_view fontName, float fontSize);
    void setFontColor(Color color);
    void setPlaceholderFontColor(Color color);
    void setDelegate(EditBoxDelegate* delegate) { m_delegate = delegate; }
    /// What the box shows: the text (starred for a password) with the composition, or the placeholder.
    std::string_view getDisplayedText() const override;
    LabelTTF* getLabel() const;

    /// Gives this box the keyboard, as a tap does.
    void attachWithIME();
    void detachWithIME();
    bool hasFocus() const;

    void insertText(std::string_view utf8) override;
    void deleteBackward() override;
    void setComposition(std::string_view utf8) override;
    void returnPressed() override;
    /// The box's rectangle on the screen.
    Rect inputRect() const override;

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(Touch* touch) override;
    void ccTouchEnded(Touch* touch) override;
    void onExit() override;

protected:
    /// The box took or gave up the keyboard; a box with a look for each overrides it.
    virtual void focusChanged([[maybe_unused]] bool focused) {}

private:
    void refresh();
    void changed();

    Retained<Scale9Sprite> m_background;
    Retained<LabelTTF> m_label;
    Weak<EditBoxDelegate> m_delegate;
    std::string m_text;
    std::string m_placeholder;
    std::string m_composition;
    std::string m_shown;
    Color m_fontColor = kWhite;
    Color m_placeholderColor{128, 128, 128};
    InputFlag m_flag = InputFlag::Text;
    size_t m_maxLength = 0;
};

} // namespace engine
