#pragma once

#include "Controlls/Panel.h"
#include "Engine/Controls/Button.h"
#include "Engine/Controls/EditBox.h"
#include "Engine/Core/Retained.h"
#include "Engine/Scene/Sprite.h"

class KvEditBox;
class KvToggleButton;

/// The login server's own account login: a remembered name and password, a notice board, and the way to the
/// register screen.
class PnlLoginLayer : public Panel<PnlLoginLayer>, public engine::EditBoxDelegate {
public:
    static constexpr int kTouchPriority = -5;
    static constexpr int kControlPriority = -6;
    static constexpr int kNameTag = 101;
    static constexpr int kPasswordTag = 102;
    static constexpr int kToggleTag = 501;
    /// While a child of this tag is on the screen, its buttons do nothing.
    static constexpr int kBusyTag = 871;
    static constexpr int kNoticeTag = 7789;
    static constexpr int kNoticeZ = 100;

    PnlLoginLayer();

    TouchLayer* loadLayer() override;
    void onBegin(engine::Node* sender);
    void onTry(engine::Node*) {}
    void onStart(engine::Node* sender);
    void onRegister(engine::Node* sender);
    void editBoxEditingDidBegin(engine::EditBox* box) override;
    void editBoxReturn(engine::EditBox*) override {}
    /// Shows the notice board with the text, unless it is up already.
    void initNotice(const char* text);
    void createNoticeBox() {}
    void platformLoginSuccess(engine::Object*) {}

    KvEditBox* nameBox() const { return m_name.get(); }
    KvEditBox* passwordBox() const { return m_password.get(); }
    KvToggleButton* rememberToggle() const { return m_remember.get(); }

private:
    void bind(engine::Bindings& scene) override;
    void logInError(engine::Object*) {}
    void onPlatformLoading(engine::Object*) {}
    bool isBusy() const { return getChildByTag(kBusyTag) != nullptr; }

    engine::Retained<engine::Button> m_begin;
    engine::Retained<engine::Button> m_try;
    engine::Retained<engine::Button> m_start;
    engine::Retained<engine::Button> m_register;
    engine::Retained<engine::Sprite> m_ticket;
    engine::Retained<engine::Sprite> m_noticeBackground;
    engine::Weak<KvEditBox> m_name;
    engine::Weak<KvEditBox> m_password;
    engine::Weak<KvToggleButton> m_remember;
};
using PnlLoginLayerLoader = PanelLoader<PnlLoginLayer>;

/// The notice board over the account login screen.
class LoginNotice : public Panel<LoginNotice> {
public:
    static constexpr int kTouchPriority = -50;
    static constexpr int kScrollPriority = -51;
    static constexpr int kButtonPriority = -52;
    static constexpr int kScrollTag = 2;

    TouchLayer* loadLayer() override;
    void onGonggao(engine::Node* sender);
    /// Puts the text into the board's scroll view, scrolled to its top.
    void setText(const char* text);

private:
    void bind(engine::Bindings& scene) override;

    engine::Retained<engine::Button> m_close;
};
using LoginNoticeLoader = PanelLoader<LoginNotice>;
