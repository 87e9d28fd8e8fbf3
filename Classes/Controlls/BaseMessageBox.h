#pragma once

#include "Controlls/TouchLayer.h"
#include "Engine/Core/Callback.h"
#include "Engine/Core/Geometry.h"
#include "Engine/Services/TextRasterizer.h"

namespace engine {
class LabelTTF;
class LayerColor;
class Sprite;
} // namespace engine
class KvButton;

/// The base of the game's modal dialogs: a window with a title, a message and one or two red buttons, whose press
/// reaches the owner's handler with the pressed button and then closes the box.
///
/// Boxes take touches at -129, over every screen; a box opened over another takes them first.
class BaseMessageBox : public TouchLayer {
public:
    using Handler = engine::Callback<engine::Node*>;
    static constexpr int kTouchPriority = -129;
    static constexpr const char* kFont = "Arial-BoldMT";
    static constexpr const char* kWindowImage = "public/public_window3.png";
    static constexpr const char* kRedImage = "public/public_btn_red.png";
    static constexpr const char* kRedPressedImage = "public/public_btn_red_light.png";
    static constexpr const char* kGreyImage = "public/public_btn_gray.png";
    static constexpr const char* kCloseImage = "public/public_close.png";
    static constexpr const char* kClosePressedImage = "public/public_close_light.png";

    /// A title or a message that is null is left out; an empty one is shown. With `cancel` there are two buttons.
    static BaseMessageBox* create(const char* title, const char* message, bool cancel, const Handler& ok,
                                  const Handler& cancelHandler);
    bool init(const char* title, const char* message, bool cancel, const Handler& ok, const Handler& cancelHandler);
    ~BaseMessageBox() override;

    /// The OK button's press: the owner's OK handler, then the box closes.
    virtual void onFunc1(engine::Node* sender);
    /// The cancel button's press: the owner's cancel handler, then the box closes.
    virtual void onFunc2(engine::Node* sender);

    void setTitle(const char* text, const char* font, float size);
    void setMsg(const char* text, const char* font, float size);
    void setMsgAlignment(engine::TextAlignment alignment);
    /// 1 is the OK button; anything else the cancel button, when there is one.
    void setBtnText(int which, const char* text);

    engine::Sprite* getWindow() const;
    engine::LabelTTF* getTitleLabel() const;
    engine::LabelTTF* getMsgLabel() const;
    KvButton* getOkButton() const;
    KvButton* getCancelButton() const;

protected:
    /// The window's size; everything on the box is placed from its lower left corner.
    engine::Size windowSize() const;
    /// A red button on the window with a caption.
    KvButton* addRedButton(engine::Point at, const char* caption, const Handler& pressed);
    /// The close button at the window's upper right corner.
    KvButton* addCloseButton(const Handler& pressed);
    /// A sprite of a picture on the window, placed by its centre.
    engine::Sprite* addPicture(const char* image, engine::Point at);
    /// The label plate ("public/public_lbl_bg.png") on the window, placed by its centre and cut in nine so that it
    /// stretches to `width` with its end caps whole: a row of words or amounts longer than the picture sits inside it.
    engine::Node* addPlate(engine::Point at, float width);
    /// A label on the window.
    engine::LabelTTF* addText(const char* text, float size, engine::Point at, engine::Point anchor);
    void setOkHandler(const Handler& ok) { m_ok = ok; }
    void setCancelHandler(const Handler& cancelHandler) { m_cancel = cancelHandler; }
    /// Removes everything and leaves the parent plainly: no return through the town's stack.
    void close();

private:
    engine::Retained<engine::LabelTTF> m_title;
    engine::Retained<engine::LabelTTF> m_message;
    engine::Retained<engine::Sprite> m_window;
    engine::Retained<KvButton> m_okButton;
    engine::Retained<KvButton> m_cancelButton;
    Handler m_ok;
    Handler m_cancel;
    engine::Retained<engine::LayerColor> m_dimmer;
};
