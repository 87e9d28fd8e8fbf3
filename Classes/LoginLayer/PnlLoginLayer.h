#pragma once

#include "Controlls/Panel.h"
#include "Engine/Controls/Button.h"
#include "Engine/Controls/EditBox.h"
#include "Engine/Scene/Sprite.h"

class KvEditBox;
class KvToggleButton;

/// The login server's own account login: a remembered name and password, a notice board, and the way to the
/// register screen.
class PnlLoginLayer : public Panel<PnlLoginLayer>, public engine::EditBoxDelegate {
public:
    static constexpr const char* kFile = "PnlLoginResource/PnlLoginLayer.ccbi";
    static constexpr int kNameTag = 101;
    static constexpr int kPasswordTag = 102;
    static constexpr int kToggleTag = 501;
    /// While a child of this tag is on the screen, its buttons do nothing.
    static constexpr int kBusyTag = 871;
    static constexpr int kNoticeTag = 7789;
    static constexpr int kNoticeZ = 100;

    PnlLoginLayer();

    void onBegin(engine::Node* sender);
    void onTry(engine::Node*) {}
    void onStart(engine::Node* sender);
    void onRegister(engine::Node* sender);
    static constexpr Tap<PnlLoginLayer> kTaps[] = {{"onBegin", &PnlLoginLayer::onBegin},
                                                   {"onTry", &PnlLoginLayer::onTry},
                                                   {"onStart", &PnlLoginLayer::onStart},
                                                   {"onRegister", &PnlLoginLayer::onRegister}};
    void editBoxEditingDidBegin(engine::EditBox* box) override;
    void editBoxReturn(engine::EditBox*) override {}
    /// Shows the notice board with the text, unless it is up already.
    void initNotice(const char* text);
    void createNoticeBox() {}
    void platformLoginSuccess(engine::Object*) {}

private:
    TouchLayer* loadLayer() override;
    void logInError(engine::Object*) {}
    void onPlatformLoading(engine::Object*) {}
    bool isBusy() const { return getChildByTag(kBusyTag) != nullptr; }

    Part<engine::Button> m_begin{this, "BtnBegin"};
    // The window's close button; it is hidden and does nothing.
    Part<engine::Button> m_try{this, "BtnTry", Need::kOptional};
    Part<engine::Button> m_start{this, "BtnStart"};
    Part<engine::Button> m_register{this, "BtnRegister"};
    // Where the remember-password tick stands.
    Part<engine::Sprite> m_ticket{this, "Ticket"};
    // Bound as the scene file names it; the screen draws nothing with it.
    Part<engine::Sprite> m_noticeBackground{this, "m_gonggaobg", Need::kOptional};
    engine::Weak<KvEditBox> m_name;
    engine::Weak<KvEditBox> m_password;
    engine::Weak<KvToggleButton> m_remember;
};
using PnlLoginLayerLoader = PanelLoader<PnlLoginLayer>;

/// The notice board over the account login screen.
class LoginNotice : public Panel<LoginNotice> {
public:
    static constexpr const char* kFile = "PnlLoginResource/PnlLoginNotice.ccbi";
    static constexpr int kScrollTag = 2;

    void onGonggao(engine::Node* sender);
    static constexpr Tap<LoginNotice> kTaps[] = {{"onGonggao", &LoginNotice::onGonggao}};
    /// Puts the text into the board's scroll view, scrolled to its top.
    void setText(const char* text);

private:
    TouchLayer* loadLayer() override;

    Part<engine::Button> m_close{this, "btnGonggao"};
};
using LoginNoticeLoader = PanelLoader<LoginNotice>;
